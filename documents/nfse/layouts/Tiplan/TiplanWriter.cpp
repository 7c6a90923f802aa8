#include "documents/nfse/layouts/Tiplan/TiplanWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

constexpr std::string_view kNameSpaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

}  // namespace

void TNFSeW_Tiplan203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::string TNFSeW_Tiplan203::DefinirNameSpaceDeclaracao() { return std::string(kNameSpaceABRASF); }

std::unique_ptr<TVozuXmlNode> TNFSeW_Tiplan203::GerarValores() {
  auto no = TNFSeW_ABRASFv2::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  const TCST cst = v.tribFed.CST;
  if (cst == TCST::cstVazio || cst == TCST::cst00 || cst == TCST::cst08 || cst == TCST::cst09) return no;
  Anexar(*no, AddCampo(F::fcTexto, "#", "SituacaoTributariaPISCOFINS", 2, 2, 0, conv::CSTToStr(cst), ""));
  Anexar(*no, AddCampo(F::fcDecimal2, "#15", "AliquotaPis", 1, 15, 0, v.AliquotaPis, "Alíquota"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#15", "AliquotaCofins", 1, 15, 0, v.AliquotaCofins, "Alíquota"));
  return no;
}

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows

void GerarIBSCBSServico(TNFSeW_ABRASFv2& w, TVozuXmlNode& no) {
  const TIBSCBSDPS& i = w.NFSe->IBSCBS;
  const TgIBSCBS& g = i.valores.trib.gIBSCBS;
  if (i.dest.RazaoSocial.empty() && g.cClassTrib.empty()) return;
  auto ibscbs = w.CreateElement("IBSCBS");
  ibscbs->AppendChild(w.AddCampo(F::fcTexto, "#", "OperacaoUsoConsumoPessoal", 1, 1, 1,
                                 std::string(i.ConsumoPessoal == TIndicador::tiSim ? "1" : "0"), ""));
  ibscbs->AppendChild(w.AddCampo(F::fcTexto, "#", "Operacao", 6, 6, 1, i.cIndOp, ""));
  auto tributos = w.CreateElement("ValoresTributos");
  tributos->AppendChild(
      w.AddCampo(F::fcTexto, "#", "SituacaoTributaria", 3, 3, 1, VozuDFeConversao::CSTIBSCBSToStr(g.CST), ""));
  tributos->AppendChild(w.AddCampo(F::fcTexto, "#", "ClassificacaoTributaria", 6, 6, 1, g.cClassTrib, ""));
  ibscbs->AppendChild(std::move(tributos));
  no.AppendChild(std::move(ibscbs));
}

// The shared group with the NBS code moved before the description and the
// IBS/CBS group before the item list.
constexpr TLinhaV2 kServicoTiplan[] = {
    kIssRetido,
    kResponsavelRetencao,
    kItemListaServico,
    kCodigoCnae,
    kCodigoTributacaoMunicipio,
    ComDescricao(kCodigoNbs, ""),
    kDiscriminacao,
    kCodigoMunicipio,
    kCodigoTributacaoMunicipioFinal,
    kCodigoServicoNacional,
    kDiscriminacaoFinal,
    kCodigoMunicipioFinal,
    kCodigoPaisServico,
    kExigibilidadeISS,
    kOutrasInformacoesServico,
    kMunicipioIncidencia,
    kNumeroProcesso,
    kInfAdicional,
    GrupoV2(GerarIBSCBSServico),
    kListaItensServico,
};

}  // namespace

TTabelaV2 TNFSeW_Tiplan203::LinhasServico() const { return kServicoTiplan; }

}  // namespace vero::documents::nfse
