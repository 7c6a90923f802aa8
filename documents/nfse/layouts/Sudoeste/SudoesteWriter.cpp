#include "documents/nfse/layouts/Sudoeste/SudoesteWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows

TVariant CSTIBSCBS(const W& w) {
  return TVariant(VozuDFeConversao::CSTIBSCBSToStr(w.NFSe->IBSCBS.valores.trib.gIBSCBS.CST));
}

// Its own ids and sizes, no second places, and the reform's codes at the end.
constexpr TLinhaV2 kServicoSudoeste[] = {
    ComID(kIssRetido, "#20"),
    ComID(kResponsavelRetencao, "#21"),
    kItemListaServico,
    ComTamanho(kCodigoCnae, 1, 9),
    kCodigoTributacaoMunicipio,
    kDiscriminacao,
    kCodigoMunicipio,
    ComTamanho(kCodigoServicoNacional, 1, 20),
    kCodigoPaisServico,
    ComID(kExigibilidadeISS, "#36"),
    ComID(kMunicipioIncidencia, "#37"),
    ComID(kNumeroProcesso, "#38"),
    Linha({"cNBS", "#32", F::fcTexto, 1, 9, 0, {}, {[](const W& w) { return TVariant(Servico(w).CodigoNBS); }}, ""}),
    Linha({"CST", "#39", F::fcTexto, 3, 3, 0, {}, {CSTIBSCBS}, ""}),
    Linha({"cClassTrib", "#39", F::fcTexto, 6, 6, 0, {},
           {[](const W& w) { return TVariant(w.NFSe->IBSCBS.valores.trib.gIBSCBS.cClassTrib); }}, ""}),
    Linha({"cIndOp", "#39", F::fcTexto, 1, 1, 0, {}, {[](const W& w) { return TVariant(w.NFSe->IBSCBS.cIndOp); }},
           ""}),
};

}  // namespace

void TNFSeW_Sudoeste302::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, "TNFSeW_Sudoeste202");
}

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_Sudoeste302::GerarServico() {
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  GerarLinhas(*no, kServicoSudoeste);
  return no;
}

}  // namespace vero::documents::nfse
