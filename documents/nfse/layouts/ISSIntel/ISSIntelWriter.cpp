/*
 * Builds the ISSIntel form of the RPS on top of the inherited ABRASF writer. GerarXml adjusts the
 * inherited OcorrAliquota before handing over to the base. GerarServico assembles its element from
 * scratch and starts it with GerarValores, which in turn extends the base's element instead of
 * replacing it. The order of the AppendChild calls is the order of the elements in the document.
 */
#include "documents/nfse/layouts/ISSIntel/ISSIntelWriter.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

}  // namespace

bool TNFSeW_ISSIntel::GerarXml() {
  // Either condition is enough. A null note skips the test and goes to the base call as it is.
  if (NFSe != nullptr &&
      (NFSe->OptanteSimplesNacional == TnfseSimNao::snSim || NFSe->NaturezaOperacao == TnfseNaturezaOperacao::no4))
    OcorrAliquota = 1;
  // The flag has to be set before this call, because the base builds the document inside it.
  return TNFSeW_ABRASFv1::GerarXml();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSIntel::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  no->AppendChild(AddCampo(F::fcTexto, "#29", "ItemListaServico", 1, 5, OcorrenciasItemListaServico,
                           FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                           "Código do Item da Lista Prestação de Serviços"));
  no->AppendChild(AddCampo(F::fcTexto, "#29", "CodigoServicoNacional", 1, 12, 0, s.CodigoServicoNacional, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#29", "CodigoNbs", 1, 12, 0, s.CodigoNBS, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#30", "CodigoCnae", 1, 7, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae),
                           "Classificação Nacional de Atividades Econômicas"));
  no->AppendChild(AddCampo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                           s.CodigoTributacaoMunicipio, "Codigo de tributação pelo ISSQN do municipio"));
  no->AppendChild(AddCampo(F::fcTexto, "#32", "Discriminacao", 1, 2000, 1, ComQuebraDoProvedor(s.Discriminacao),
                           "Discriminação do Serviço"));
  no->AppendChild(AddCampo(F::fcTexto, "#", "InformacoesComplementares", 1, 255, OcorrInformacoesComplementares,
                           ComQuebraDoProvedor(NFSe->InformacoesComplementares), ""));
  no->AppendChild(GerarMunicipioPrestacaoServico());
  // Takes the element itself and adds to it, unlike the calls above, which return a node to
  // append.
  GerarItensServico(*no);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSIntel::GerarValores() {
  // The base element comes first, so the five fields below follow whatever it wrote.
  auto no = TNFSeW_ABRASFv1::GerarValores();
  const TtribFed& f = NFSe->Servico.Valores.tribFed;
  // Occurrence 1 keeps this field and the CST in the document in every case, while the three
  // amounts below carry 0 and are optional.
  no->AppendChild(
      AddCampo(F::fcTexto, "#", "TpRetPisCofins", 1, 1, 1, conv::tpRetPisCofinsToStr(f.tpRetPisCofins), ""));
  no->AppendChild(AddCampo(F::fcTexto, "#", "PisCofinsCst", 2, 2, 1, conv::CSTToStr(f.CST), ""));
  no->AppendChild(AddCampo(F::fcDecimal2, "#", "BcPisCofins", 1, 15, 0, f.vBCPisCofins, ""));
  no->AppendChild(AddCampo(FormatoAliquota, "#", "AliquotaPis", 1, 5, 0, f.pAliqPis, ""));
  no->AppendChild(AddCampo(FormatoAliquota, "#", "AliquotaCofins", 1, 5, 0, f.pAliqCofins, ""));
  return no;
}

}  // namespace vero::documents::nfse
