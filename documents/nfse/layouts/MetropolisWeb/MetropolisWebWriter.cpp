#include "documents/nfse/layouts/MetropolisWeb/MetropolisWebWriter.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_MetropolisWeb::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Código do Item da Lista Prestação de Serviços"));
  no->AppendChild(AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 7, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae),
                           "Classificação Nacional de Atividades Econômicas"));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, 0, s.CodigoTributacaoMunicipio,
                           "Codigo de tributação pelo ISSQN do municipio"));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoNbs", 1, 9, 0, s.CodigoNBS, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "IndOp", 6, 6, 1, NFSe->IBSCBS.cIndOp, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "CclassTrib", 6, 6, 1, NFSe->IBSCBS.valores.trib.gIBSCBS.cClassTrib, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, ComQuebraDoProvedor(s.Discriminacao),
                           "Discriminação do Serviço"));
  no->AppendChild(AddCampo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, 1, fnd::OnlyNumber(s.CodigoMunicipio),
                           "Código IBGE do município"));
  return no;
}

}  // namespace vero::documents::nfse
