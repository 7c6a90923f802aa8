/*
 * Adds the Giss groups to a note that the ABRASF 2.0x reader fills. For XML, LerValores runs the
 * base reading, hands each part of trib to its own method and then reads the IBS/CBS group. Those
 * methods fill the detailed tax records and also update the older flat fields of Valores, so they
 * must run after the base. For INI, the sections are read through the tables of GissCampos.h.
 */
#include "documents/nfse/layouts/Giss/GissReader.h"

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/Giss/GissCampos.h"

namespace vero::documents::nfse {

namespace {

using F = TFormatoCampo;
namespace cv = VozuNFSeXConversao;

double Decimal(const TVozuXmlNode* pai, std::string_view nome) {
  return LerConteudoTag(FilhoLocal(pai, nome), F::fcDecimal2).AsDouble();
}

}  // namespace

// Brazil, for example, arrives as ISO 76 and is kept in the note as 1058. The writer makes the
// opposite conversion.
int32_t TNFSeR_Giss204::LerCodigoPaisServico(const TVozuXmlNode* ANode) {
  return cv::ISONumericoToCodigoPais(LerInteiroFilho(ANode, "CodigoPais"));
}

int32_t TNFSeR_Giss204::LerCodigoPaisTomador(const TVozuXmlNode* ANode) {
  return cv::ISONumericoToCodigoPais(LerInteiroFilho(ANode, "CodigoPais"));
}

void TNFSeR_Giss204::LerValores(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerValores(ANode);
  const TVozuXmlNode* valores = FilhoLocal(ANode, "Valores");
  if (valores == nullptr) return;
  // Any of the three parts may be missing: each method returns at once on a null node and leaves
  // its record as it was.
  if (const TVozuXmlNode* trib = FilhoLocal(valores, "trib")) {
    LerTribMun(FilhoLocal(trib, "tribMun"));
    LerTribFed(FilhoLocal(trib, "tribFed"));
    LerTotTrib(FilhoLocal(trib, "totTrib"));
  }
  // IBSCBS stands beside trib, not inside it, so it is read even when there is no trib.
  LerXMLIBSCBS(FilhoLocal(valores, "IBSCBS"), NFSe->IBSCBS);
}

void TNFSeR_Giss204::LerTribMun(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  TValores& v = NFSe->Servico.Valores;
  TtribMun& m = v.tribMun;
  m.tribISSQN = cv::StrTotribISSQN(ok, LerTextoFilho(ANode, "tribISSQN"));
  // This country is a two-letter ISO code such as US, not the numeric code used in CodigoPais,
  // hence the other converter.
  m.cPaisResult = cv::ISOAlfa2ToCodigoPais(LerTextoFilho(ANode, "cPaisResult"));
  if (const TVozuXmlNode* bm = FilhoLocal(ANode, "BM")) {
    m.nBM = LerTextoFilho(bm, "nBM");
    m.vRedBCBM = Decimal(bm, "vRedBCBM");
    m.pRedBCBM = Decimal(bm, "pRedBCBM");
  }
  if (const TVozuXmlNode* susp = FilhoLocal(ANode, "exigSusp")) {
    m.tpSusp = cv::StrTotpSusp(ok, LerTextoFilho(susp, "tpSusp"));
    m.nProcesso = LerTextoFilho(susp, "nProcesso");
  }
  m.tpImunidade = cv::StrTotpImunidade(ok, LerTextoFilho(ANode, "tpImunidade"));
  m.tpRetISSQN = cv::StrTotpRetISSQN(ok, LerTextoFilho(ANode, "tpRetISSQN"));
  m.pAliq = Decimal(ANode, "pAliq");
  // Replaces the flat withholding fields. The withheld amount is the ISS of the NFS-e values,
  // which must have been read by then: with ValorIss 50 and a withholding code, ValorIssRetido
  // becomes 50; with trNaoRetido it becomes 0.
  if (m.tpRetISSQN != TtpRetISSQN::trNaoRetido) {
    v.IssRetido = TnfseIssRetido::stRetencao;
    v.ValorIssRetido = NFSe->infNFSe.valores.ValorIss;
  } else {
    v.IssRetido = TnfseIssRetido::stNormal;
    v.ValorIssRetido = 0;
  }
}

void TNFSeR_Giss204::LerTribFed(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  TValores& v = NFSe->Servico.Valores;
  TtribFed& f = v.tribFed;
  if (const TVozuXmlNode* pc = FilhoLocal(ANode, "piscofins")) {
    f.CST = cv::StrToCST(ok, LerTextoFilho(pc, "CST"));
    f.vBCPisCofins = Decimal(pc, "vBCPisCofins");
    f.pAliqPis = Decimal(pc, "pAliqPis");
    f.pAliqCofins = Decimal(pc, "pAliqCofins");
    f.vPis = Decimal(pc, "vPis");
    f.vCofins = Decimal(pc, "vCofins");
    f.tpRetPisCofins = cv::StrTotpRetPisCofins(ok, LerTextoFilho(pc, "tpRetPisCofins"));
    // Copied whenever piscofins is present, even as 0. Without the group the flat PIS and COFINS
    // keep what they held.
    v.ValorPis = f.vPis;
    v.ValorCofins = f.vCofins;
  }
  f.vRetCP = Decimal(ANode, "vRetCP");
  f.vRetIRRF = Decimal(ANode, "vRetIRRF");
  f.vRetCSLL = Decimal(ANode, "vRetCSLL");
  // Here only a positive amount replaces the flat field. If ValorIr already holds 15 and vRetIRRF
  // is 0, the 15 stays; a vRetCP of 110 makes ValorInss 110.
  if (f.vRetIRRF > 0) v.ValorIr = f.vRetIRRF;
  if (f.vRetCSLL > 0) v.ValorCsll = f.vRetCSLL;
  if (f.vRetCP > 0) v.ValorInss = f.vRetCP;
}

void TNFSeR_Giss204::LerTotTrib(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  bool ok = false;
  TtotTrib& t = NFSe->Servico.Valores.totTrib;
  if (const TVozuXmlNode* vt = FilhoLocal(ANode, "vTotTrib")) {
    t.vTotTribFed = Decimal(vt, "vTotTribFed");
    t.vTotTribEst = Decimal(vt, "vTotTribEst");
    t.vTotTribMun = Decimal(vt, "vTotTribMun");
  }
  if (const TVozuXmlNode* pt = FilhoLocal(ANode, "pTotTrib")) {
    t.pTotTribFed = Decimal(pt, "pTotTribFed");
    t.pTotTribEst = Decimal(pt, "pTotTribEst");
    t.pTotTribMun = Decimal(pt, "pTotTribMun");
  }
  std::string ind = LerTextoFilho(ANode, "indTotTrib");
  // An absent or empty indicator counts as code 1, set before the conversion so that
  // StrToindTotTrib never receives an empty text.
  if (ind.empty()) ind = "1";
  t.indTotTrib = cv::StrToindTotTrib(ok, ind);
  t.pTotTribSN = Decimal(ANode, "pTotTribSN");
}

// Reads foreign trade before the base values and the tax sections after them, the order in which
// the writer puts them. A section that is absent is skipped whole, so its table defaults are not
// applied by this method.
void TNFSeR_Giss204::LerINIValores(const vero::rtl::TCustomIniFile& AINIRec) {
  const TContextoIni contexto{&Provider};
  TValores& v = NFSe->Servico.Valores;
  if (AINIRec.SectionExists("ComercioExterior"))
    LerCamposIniNFSe<TComExterior>(AINIRec, "ComercioExterior", NFSe->Servico.ComExterior, contexto,
                                   giss::kComercioExterior);
  TNFSeR_ABRASFv2::LerINIValores(AINIRec);
  if (AINIRec.SectionExists("tribFederal"))
    LerCamposIniNFSe<TtribFed>(AINIRec, "tribFederal", v.tribFed, contexto, giss::kTribFederal);
  if (AINIRec.SectionExists("totTrib")) LerCamposIniNFSe<TtotTrib>(AINIRec, "totTrib", v.totTrib, contexto, giss::kTotTrib);
}

}  // namespace vero::documents::nfse
