// The Ginfes RPS; the reform-era element tables are in GinfesCampos.h.

#include "documents/nfse/layouts/Ginfes/GinfesWriter.h"

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/layouts/Comum/PisCofins.h"
#include "documents/nfse/layouts/Ginfes/GinfesCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace ginfes;  // NOLINT: the layout's tables
namespace fnd = vero::foundation;

constexpr int32_t kCodigoPaisBrasil = 1058;

}  // namespace

// SecoesSempre is added to, so sections already required stay. OrdemDoLayout is replaced outright,
// so an order set earlier is lost.
void TNFSeW_Ginfes::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesSempre.insert({"ComercioExterior", "tribFederal", "totTrib"});
  // The reform sections in the layout's order: foreign trade first.
  AEscritor.OrdemDoLayout = {"ComercioExterior", "tribFederal", "totTrib"};
}

bool TNFSeW_Ginfes::GerarXml() {
  // OcorrAliquota has to be set before the base call, which builds the document. A null note skips
  // this step but still reaches the base GerarXml.
  if (NFSe != nullptr && NFSe->OptanteSimplesNacional == TnfseSimNao::snSim) OcorrAliquota = 1;
  return TNFSeW_ABRASFv1::GerarXml();
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarServico() {
  auto no = TNFSeW_ABRASFv1::GerarServico();
  // The NBS code may be stored with its punctuation: 1.0101.10.00 goes out as 101011000, which
  // just fits the limit of 9 characters.
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#32", "CodigoNbs", 1, 9, 0,
                           fnd::OnlyNumber(NFSe->Servico.CodigoNBS), "Código NBS"));
  // A positive amount in foreign currency is what brings comExt. Other foreign-trade fields filled
  // without it write nothing.
  if (NFSe->Servico.ComExterior.vServMoeda > 0) no->AppendChild(GerarComExt());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarComExt() {
  return GerarGrupo(*this, "comExt", NFSe->Servico.ComExterior, kComExt);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarValores() {
  auto no = TNFSeW_ABRASFv1::GerarValores();
  const TtotTrib& t = NFSe->Servico.Valores.totTrib;
  // GerarTrib is reached when at least one of the four percentages is positive, so its totTrib has
  // a percentage to carry. trib goes before the IBS/CBS group.
  if (t.pTotTribFed > 0 || t.pTotTribEst > 0 || t.pTotTribMun > 0 || t.pTotTribSN > 0) no->AppendChild(GerarTrib());
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

// Builds trib from two independent parts: tribFed appears only with a PIS/COFINS CST, while
// totTrib is appended in every case.
std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarTrib() {
  const TValores& v = NFSe->Servico.Valores;
  auto trib = CreateElement("trib");
  const TtribFed& f = v.tribFed;
  if (f.CST != TCST::cstVazio) {
    auto fed = CreateElement("tribFed");
    fed->AppendChild(GerarPisCofins(*this, f,
                                    {"piscofins", "CST", "Situação tributária do PIS/COFINS", kPisCofins,
                                     "tpRetPisCofins", "Retenção do PIS/COFINS"}));
    trib->AppendChild(std::move(fed));
  }
  const TtotTrib& t = v.totTrib;
  auto tot = CreateElement("totTrib");
  // The three-way split wins over the Simples Nacional percentage. With pTotTribFed 13.45 and
  // pTotTribSN 6, the pTotTrib group is written and the 6 is left out; with the three at 0, the
  // kPTotTribSN fields go straight under totTrib.
  if (t.pTotTribFed > 0 || t.pTotTribEst > 0 || t.pTotTribMun > 0)
    tot->AppendChild(GerarGrupo(*this, "pTotTrib", t, kPTotTrib));
  else
    GerarCampos(*this, *tot, t, kPTotTribSN);
  trib->AppendChild(std::move(tot));
  return trib;
}

// The appended elements come from the note's infNFSe.IBSCBS, not from the argument, which feeds
// the base part alone.
std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarXMLValores(const Tvalorestrib& valores) {
  auto no = TNFSeW_ABRASFv1::GerarXMLValores(valores);
  const TIBSCBSNfse& i = NFSe->infNFSe.IBSCBS;
  no->AppendChild(AddCampo(TFormatoCampo::fcInteiro, "#1", "cLocalidadeIncid", 7, 7, 1, i.cLocalidadeIncid,
                           "Localidade de incidência"));
  no->AppendChild(AddCampo(TFormatoCampo::fcDecimal2, "#1", "pRedutor", 1, 7, 1, i.pRedutor, "Percentual redutor"));
  no->AppendChild(AddCampo(TFormatoCampo::fcDecimal2, "#1", "vBC", 1, 15, 0, i.valores.vBC, "Base de cálculo"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarTomador() {
  // Returns null for an empty taker unless GerarTomadorVazio asks for the element, so callers must
  // accept a null node.
  if (!GerarTomadorVazio && !TomadorPreenchido()) return nullptr;
  auto no = CreateElement("Tomador");
  no->AppendChild(GerarIdentificacaoTomador());
  no->AppendChild(AddCampo(TFormatoCampo::fcTexto, "#38", "RazaoSocial", 1, 115, 0, NFSe->Tomador.RazaoSocial,
                           "Razão social ou Nome"));
  // Any country but Brazil (also none) takes the foreign address.
  if (NFSe->Tomador.Endereco.CodigoPais == kCodigoPaisBrasil)
    no->AppendChild(GerarEnderecoTomador());
  else
    no->AppendChild(GerarEnderecoExteriorTomador());
  no->AppendChild(GerarContatoTomador());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Ginfes::GerarEnderecoExteriorTomador() {
  return GerarGrupo(*this, "EnderecoExterior", NFSe->Tomador.Endereco, kEnderecoExterior);
}

}  // namespace vero::documents::nfse
