#include "documents/nfse/layouts/Futurize/FuturizeWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows

// Fixed occurrences, no item code (its national code at the end instead).
constexpr TLinhaV2 kServicoFuturize[] = {
    Ocorrendo(ComID(kIssRetido, "#20"), 1),
    Ocorrendo(ComID(kResponsavelRetencao, "#21"), 0),
    Ocorrendo(ComTamanho(kCodigoCnae, 1, 9), 0),
    Ocorrendo(kCodigoTributacaoMunicipio, 0),
    Ocorrendo(kDiscriminacao, 1),
    Ocorrendo(kCodigoMunicipio, 1),
    Linha({"CodigoPais", "#35", F::fcInteiro, 4, 4, 0, {}, {[](const W& w) { return TVariant(Servico(w).CodigoPais); }},
           "Código do País"}),
    Linha({"ExigibilidadeISS", "#36", F::fcInteiro, 1, 1, 1, {}, {ExigibilidadeISS}, "Exigibilidade ISS"}),
    Ocorrendo(ComID(kMunicipioIncidencia, "#37"), 0),
    Ocorrendo(ComID(kNumeroProcesso, "#38"), 0),
    Linha({"cTribNac", "#38", F::fcTexto, 6, 6, 1, {},
           {[](const W& w) { return TVariant(Servico(w).ItemListaServico); }}, "Código de Tributação Nacional"}),
    Linha({"cNBS", "#32", F::fcTexto, 1, 9, 1, {}, {[](const W& w) { return TVariant(Servico(w).CodigoNBS); }},
           "Código NBS"}),
};

}  // namespace

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_Futurize202::GerarServico() {
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  GerarLinhas(*no, kServicoFuturize);
  return no;
}

}  // namespace vero::documents::nfse
