/*
 * Builds the Giss RPS on top of the ABRASF 2.0x writer. GerarServico, GerarValores,
 * GerarXMLValores and GerarEnderecoExterior let the base create the node and then append to it, so
 * the new elements follow the base ones. The XML groups use the tables of the Ginfes layout, while
 * the INI sections use those of GissCampos.h. A change to a Ginfes table therefore shows up in
 * this layout too.
 */
#include "documents/nfse/layouts/Comum/PisCofins.h"
#include "documents/nfse/layouts/Giss/GissWriter.h"

#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Ginfes/GinfesCampos.h"
#include "documents/nfse/layouts/Giss/GissCampos.h"

namespace vero::documents::nfse {

namespace {
using F = TFormatoCampo;
namespace cv = VozuNFSeXConversao;
}  // namespace

void TNFSeW_Giss204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  // Applied after the base configuration so that the layout's own settings win. The row is looked
  // up by ClassName(), which is virtual: a derived class would look for its own name.
  AplicarAjustesABRASFv2(*this, ClassName());
}

void TNFSeW_Giss204::PrepararIni(TNFSeIniWriter& AEscritor) {
  AEscritor.SecoesSempre.insert({"ComercioExterior", "tribFederal", "totTrib"});
  // Valores has a place in the order but is not among the sections forced above. The sequence
  // matches the calls in GerarINIValores.
  AEscritor.OrdemDoLayout = {"ComercioExterior", "Valores", "tribFederal", "totTrib"};
}

// The note's country code becomes an ISO numeric one, 1058 giving 76 for Brazil.
// LerCodigoPaisServico undoes this.
std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarCodigoPaisServico() {
  return Campo(F::fcInteiro, "#35", "CodigoPais", 4, 4, OcorrCodigoPaisServico,
               cv::CodigoPaisToISONumerico(NFSe->Servico.CodigoPais), "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarCodigoPaisTomador() {
  return Campo(F::fcInteiro, "#44", "CodigoPais", 4, 4, OcorrCodigoPaisTomador,
               cv::CodigoPaisToISONumerico(NFSe->Tomador.Endereco.CodigoPais), "Código do País");
}

// Occurrence is fixed at 0 here, while the service and taker codes take theirs from the
// configuration.
std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarCodigoPaisTomadorExterior() {
  return Campo(F::fcInteiro, "#38", "CodigoPais", 4, 4, 0, cv::CodigoPaisToISONumerico(NFSe->Tomador.Endereco.CodigoPais),
               "Código do País");
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarServico() {
  auto no = TNFSeW_ABRASFv2::GerarServico();
  // The condition rests on the foreign-currency amount alone; at 0 no comExt is written.
  if (NFSe->Servico.ComExterior.vServMoeda > 0) no->AppendChild(GerarComExt());
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarComExt() {
  return GerarGrupo(*this, "comExt", NFSe->Servico.ComExterior, ginfes::kComExt);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarEnderecoExterior() {
  auto no = TNFSeW_ABRASFv2::GerarEnderecoExterior();
  const TEndereco& e = NFSe->Tomador.Endereco;
  // The base may return no node, and the extra elements also need a postal code. subspan(2) skips
  // the first two rows of the shared table, so adding or moving rows at its head changes what is
  // written here.
  if (no && !e.CEP.empty())
    GerarCampos(*this, *no, e, std::span(ginfes::kEnderecoExterior).subspan(2));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarValores() {
  auto no = TNFSeW_ABRASFv2::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  // Either CST is enough. With just the IBS/CBS one, trib still goes out and its tribFed stays
  // empty.
  if (v.tribFed.CST != TCST::cstVazio || NFSe->IBSCBS.valores.trib.gIBSCBS.CST != TCSTIBSCBS::cstNenhum)
    no->AppendChild(GerarTrib());
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

// The "trib" group: tribFed always (written also when empty), with the
// shared PIS/COFINS group only for a CST; then totTrib.
std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarTrib() {
  const TValores& v = NFSe->Servico.Valores;
  const TtribFed& f = v.tribFed;
  auto trib = CreateElement("trib");
  auto fed = CreateElement("tribFed");
  static constexpr TLeiautePisCofins kPisCofinsGiss{"piscofins", "CST", "Situação tributária do PIS/COFINS",
                                                    ginfes::kPisCofins, "tpRetPisCofins", "Retenção do PIS/COFINS"};
  if (f.CST != TCST::cstVazio) fed->AppendChild(GerarPisCofins(*this, f, kPisCofinsGiss));
  trib->AppendChild(std::move(fed));
  const TtotTrib& t = v.totTrib;
  auto tot = CreateElement("totTrib");
  // One positive percentage selects the group: pTotTribMun 2.5 with the others at 0 writes
  // pTotTrib. With all three at 0, the kPTotTribSN fields go directly under totTrib, where
  // LerTotTrib looks for pTotTribSN.
  if (t.pTotTribFed > 0 || t.pTotTribEst > 0 || t.pTotTribMun > 0)
    tot->AppendChild(GerarGrupo(*this, "pTotTrib", t, ginfes::kPTotTrib));
  else
    GerarCampos(*this, *tot, t, ginfes::kPTotTribSN);
  trib->AppendChild(std::move(tot));
  return trib;
}

// The argument serves the base part; the place of incidence, the reducer and the base amount are
// taken from the note's infNFSe.IBSCBS.
std::unique_ptr<TVozuXmlNode> TNFSeW_Giss204::GerarXMLValores(const Tvalorestrib& valores) {
  auto no = TNFSeW_ABRASFv2::GerarXMLValores(valores);
  const TIBSCBSNfse& i = NFSe->infNFSe.IBSCBS;
  no->AppendChild(AddCampo(F::fcInteiro, "#1", "cLocalidadeIncid", 7, 7, 1, i.cLocalidadeIncid,
                           "Localidade de incidência"));
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "pRedutor", 1, 7, 1, i.pRedutor, "Percentual redutor"));
  no->AppendChild(AddCampo(F::fcDecimal2, "#1", "vBC", 1, 15, 0, i.valores.vBC, "Base de cálculo"));
  return no;
}

void TNFSeW_Giss204::GerarINIValores(vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  const TValores& v = NFSe->Servico.Valores;
  // Written before the base call so that foreign trade precedes the base's sections. GrupoIni
  // pairs the record with the provider context that the table's converters may need.
  GravarCamposIniNFSe<TComExterior>(AINIRec, "ComercioExterior", GrupoIni(NFSe->Servico.ComExterior, contexto),
                                    giss::kComercioExterior);
  TNFSeW_ABRASFv2::GerarINIValores(AINIRec);
  GravarCamposIniNFSe<TtribFed>(AINIRec, "tribFederal", GrupoIni(v.tribFed, contexto), giss::kTribFederal);
  GravarCamposIniNFSe<TtotTrib>(AINIRec, "totTrib", GrupoIni(v.totTrib, contexto), giss::kTotTrib);
  // Unlike the sections above, the IBS/CBS ones depend on the group being filled, the same test
  // GerarValores uses for the XML.
  if (GrupoIBSCBSPreenchido(NFSe->IBSCBS)) GerarINIIBSCBS(AINIRec, NFSe->IBSCBS);
}

}  // namespace vero::documents::nfse
