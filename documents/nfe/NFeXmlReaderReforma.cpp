// The NF-e reader's tax-reform groups (IBS, CBS and the selective tax), per
// item and per document. Read in every layout version; all values double.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlReaderCampos.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::nfe {

using namespace leitura;
namespace core = VozuDFeConversao;

namespace {

constexpr F D2 = F::fcDecimal2;
constexpr F D4 = F::fcDecimal4;

// A month of assessment "YYYY-MM": the first day of that month. Anything
// else, no text included, is refused by the date conversion.
vero::rtl::TDateTime Competencia(const TVozuXmlNode* Pai) {
  return vero::foundation::TextoParaDataHora(Texto(Pai, "competApur") + "-01", "YYYY-MM-DD");
}

const TCampoDecimal<TgTribRegular> kTribRegular[] = {
    {"pAliqEfetRegIBSUF", &TgTribRegular::pAliqEfetRegIBSUF, D4},
    {"vTribRegIBSUF", &TgTribRegular::vTribRegIBSUF, D2},
    {"pAliqEfetRegIBSMun", &TgTribRegular::pAliqEfetRegIBSMun, D4},
    {"vTribRegIBSMun", &TgTribRegular::vTribRegIBSMun, D2},
    {"pAliqEfetRegCBS", &TgTribRegular::pAliqEfetRegCBS, D4},
    {"vTribRegCBS", &TgTribRegular::vTribRegCBS, D2},
};
const TCampoDecimal<TgTribCompraGov> kTribCompraGov[] = {
    {"pAliqIBSUF", &TgTribCompraGov::pAliqIBSUF, D4},   {"vTribIBSUF", &TgTribCompraGov::vTribIBSUF, D2},
    {"pAliqIBSMun", &TgTribCompraGov::pAliqIBSMun, D4}, {"vTribIBSMun", &TgTribCompraGov::vTribIBSMun, D2},
    {"pAliqCBS", &TgTribCompraGov::pAliqCBS, D4},       {"vTribCBS", &TgTribCompraGov::vTribCBS, D2},
};
const TCampoDecimal<TgMonoPadrao> kMonoPadrao[] = {
    {"qBCMono", &TgMonoPadrao::qBCMono, D4},   {"adRemIBS", &TgMonoPadrao::adRemIBS, D4},
    {"adRemCBS", &TgMonoPadrao::adRemCBS, D4}, {"vIBSMono", &TgMonoPadrao::vIBSMono, D2},
    {"vCBSMono", &TgMonoPadrao::vCBSMono, D2},
};
const TCampoDecimal<TgMonoReten> kMonoReten[] = {
    {"qBCMonoReten", &TgMonoReten::qBCMonoReten, D4},   {"adRemIBSReten", &TgMonoReten::adRemIBSReten, D4},
    {"vIBSMonoReten", &TgMonoReten::vIBSMonoReten, D2}, {"adRemCBSReten", &TgMonoReten::adRemCBSReten, D4},
    {"vCBSMonoReten", &TgMonoReten::vCBSMonoReten, D2},
};
const TCampoDecimal<TgMonoRet> kMonoRet[] = {
    {"qBCMonoRet", &TgMonoRet::qBCMonoRet, D4},   {"adRemIBSRet", &TgMonoRet::adRemIBSRet, D4},
    {"vIBSMonoRet", &TgMonoRet::vIBSMonoRet, D2}, {"adRemCBSRet", &TgMonoRet::adRemCBSRet, D4},
    {"vCBSMonoRet", &TgMonoRet::vCBSMonoRet, D2},
};
const TCampoDecimal<TgMonoDif> kMonoDif[] = {
    {"pDifIBS", &TgMonoDif::pDifIBS, D4},
    {"vIBSMonoDif", &TgMonoDif::vIBSMonoDif, D2},
    {"pDifCBS", &TgMonoDif::pDifCBS, D4},
    {"vCBSMonoDif", &TgMonoDif::vCBSMonoDif, D2},
};
const TCampoDecimal<TgIBSCBSCredPres> kIBSCBSCredPres[] = {
    {"pCredPres", &TgIBSCBSCredPres::pCredPres, D4},
    {"vCredPres", &TgIBSCBSCredPres::vCredPres, D2},
    {"vCredPresCondSus", &TgIBSCBSCredPres::vCredPresCondSus, D2},
};
const TCampoDecimal<TgIBSUFTot> kIBSUFTot[] = {
    {"vDif", &TgIBSUFTot::vDif}, {"vDevTrib", &TgIBSUFTot::vDevTrib}, {"vIBSUF", &TgIBSUFTot::vIBSUF}};
const TCampoDecimal<TgIBSMunTot> kIBSMunTot[] = {
    {"vDif", &TgIBSMunTot::vDif}, {"vDevTrib", &TgIBSMunTot::vDevTrib}, {"vIBSMun", &TgIBSMunTot::vIBSMun}};
const TCampoDecimal<TgCBSTot> kCBSTot[] = {
    {"vDif", &TgCBSTot::vDif},           {"vDevTrib", &TgCBSTot::vDevTrib},
    {"vCBS", &TgCBSTot::vCBS},           {"vCredPres", &TgCBSTot::vCredPres},
    {"vCredPresCondSus", &TgCBSTot::vCredPresCondSus},
};
const TCampoDecimal<TgMono> kMonoTot[] = {
    {"vIBSMono", &TgMono::vIBSMono},           {"vCBSMono", &TgMono::vCBSMono},
    {"vIBSMonoReten", &TgMono::vIBSMonoReten}, {"vCBSMonoReten", &TgMono::vCBSMonoReten},
    {"vIBSMonoRet", &TgMono::vIBSMonoRet},     {"vCBSMonoRet", &TgMono::vCBSMonoRet},
};
const TCampoDecimal<TgEstornoCred> kEstornoCred[] = {
    {"vIBSEstCred", &TgEstornoCred::vIBSEstCred}, {"vCBSEstCred", &TgEstornoCred::vCBSEstCred}};

}  // namespace

void TNFeXmlReader::LerIBSCBS(TIBSCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.CST = core::StrToCSTIBSCBS(Texto(ANode, "CST"));
  Grupo.cClassTrib = Texto(ANode, "cClassTrib");
  Grupo.indDoacao = Codigo(vknConversao::StrToIndicadorExFlag, ANode, "indDoacao");
  LergIBSCBS(Grupo.gIBSCBS, Filho(ANode, "gIBSCBS"));
  LergIBSCBSMono(Grupo.gIBSCBSMono, Filho(ANode, "gIBSCBSMono"));
  LergTransfCred(Grupo.gTransfCred, Filho(ANode, "gTransfCred"));
  LergAjusteCompet(Grupo.gAjusteCompet, Filho(ANode, "gAjusteCompet"));
  LergEstornoCred(Grupo.gEstornoCred, Filho(ANode, "gEstornoCred"));
  LergCredPresOper(Grupo.gCredPresOper, Filho(ANode, "gCredPresOper"));
  LergCredPresIBSZFM(Grupo.gCredPresIBSZFM, Filho(ANode, "gCredPresIBSZFM"));
}

void TNFeXmlReader::LergIBSCBS(TgIBSCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vBC = Decimal(ANode, "vBC", D4);
  LergIBSUF(Grupo.gIBSUF, Filho(ANode, "gIBSUF"));
  LergIBSMun(Grupo.gIBSMun, Filho(ANode, "gIBSMun"));
  Grupo.vIBS = Decimal(ANode, "vIBS", D2);
  LergCBS(Grupo.gCBS, Filho(ANode, "gCBS"));
  LergTribRegular(Grupo.gTribRegular, Filho(ANode, "gTribRegular"));
  LergTribCompraGov(Grupo.gTribCompraGov, Filho(ANode, "gTribCompraGov"));
}

void TNFeXmlReader::LergIBSUF(TgIBSUF& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.pIBSUF = Decimal(ANode, "pIBSUF", D4);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  Grupo.vIBSUF = Decimal(ANode, "vIBSUF", D2);
}

void TNFeXmlReader::LergIBSMun(TgIBSMun& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.pIBSMun = Decimal(ANode, "pIBSMun", D4);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  Grupo.vIBSMun = Decimal(ANode, "vIBSMun", D2);
}

void TNFeXmlReader::LergCBS(TgCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.pCBS = Decimal(ANode, "pCBS", D4);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  Grupo.vCBS = Decimal(ANode, "vCBS", D2);
}

void TNFeXmlReader::LergDif(TgDif& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.pDif = Decimal(ANode, "pDif", D4);
  Grupo.vDif = Decimal(ANode, "vDif", D2);
}

void TNFeXmlReader::LergDevTrib(TgDevTrib& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vDevTrib = Decimal(ANode, "vDevTrib", D2);
}

void TNFeXmlReader::LergRed(TgRed& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.pRedAliq = Decimal(ANode, "pRedAliq", D4);
  Grupo.pAliqEfet = Decimal(ANode, "pAliqEfet", D4);
}

void TNFeXmlReader::LergTribRegular(TgTribRegular& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.CSTReg = core::StrToCSTIBSCBS(Texto(ANode, "CSTReg"));
  Grupo.cClassTribReg = Texto(ANode, "cClassTribReg");
  LerDecimais(Grupo, ANode, kTribRegular);
}

void TNFeXmlReader::LergTribCompraGov(TgTribCompraGov& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerDecimais(Grupo, ANode, kTribCompraGov);
}

void TNFeXmlReader::LergIBSCBSMono(TgIBSCBSMono& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LergMonoPadrao(Grupo.gMonoPadrao, Filho(ANode, "gMonoPadrao"));
  LergMonoReten(Grupo.gMonoReten, Filho(ANode, "gMonoReten"));
  LergMonoRet(Grupo.gMonoRet, Filho(ANode, "gMonoRet"));
  LergMonoDif(Grupo.gMonoDif, Filho(ANode, "gMonoDif"));
  Grupo.vTotIBSMonoItem = Decimal(ANode, "vTotIBSMonoItem", D2);
  Grupo.vTotCBSMonoItem = Decimal(ANode, "vTotCBSMonoItem", D2);
}

void TNFeXmlReader::LergMonoPadrao(TgMonoPadrao& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kMonoPadrao);
}

void TNFeXmlReader::LergMonoReten(TgMonoReten& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kMonoReten);
}

void TNFeXmlReader::LergMonoRet(TgMonoRet& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kMonoRet);
}

void TNFeXmlReader::LergMonoDif(TgMonoDif& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kMonoDif);
}

void TNFeXmlReader::LergTransfCred(TgTransfCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vIBS = Decimal(ANode, "vIBS", D2);
  Grupo.vCBS = Decimal(ANode, "vCBS", D2);
}

void TNFeXmlReader::LergAjusteCompet(TgAjusteCompet& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.competApur = Competencia(ANode);
  Grupo.vIBS = Decimal(ANode, "vIBS", D2);
  Grupo.vCBS = Decimal(ANode, "vCBS", D2);
}

void TNFeXmlReader::LergEstornoCred(TgEstornoCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kEstornoCred);
}

void TNFeXmlReader::LergCredPresOper(TgCredPresOper& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vBCCredPres = Decimal(ANode, "vBCCredPres", D2);
  Grupo.cCredPres = core::StrTocCredPres(Texto(ANode, "cCredPres"));
  LergIBSCBSCredPres(Grupo.gIBSCredPres, Filho(ANode, "gIBSCredPres"));
  LergIBSCBSCredPres(Grupo.gCBSCredPres, Filho(ANode, "gCBSCredPres"));
}

void TNFeXmlReader::LergIBSCBSCredPres(TgIBSCBSCredPres& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kIBSCBSCredPres);
}

void TNFeXmlReader::LergCredPresIBSZFM(TCredPresIBSZFM& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.competApur = Competencia(ANode);
  Grupo.tpCredPresIBSZFM = vknConversaoNFe::StrToTpCredPresIBSZFM(Texto(ANode, "tpCredPresIBSZFM"));
  Grupo.vCredPresIBSZFM = Decimal(ANode, "vCredPresIBSZFM", D2);
}

void TNFeXmlReader::LerISTot(TISTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vIS = Decimal(ANode, "vIS", D2);
}

void TNFeXmlReader::LerIBSCBSTot(TIBSCBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Grupo.vBCIBSCBS = Decimal(ANode, "vBCIBSCBS", D2);
  LergIBSTot(Grupo.gIBS, Filho(ANode, "gIBS"));
  LergCBSTot(Grupo.gCBS, Filho(ANode, "gCBS"));
  LergMonoTot(Grupo.gMono, Filho(ANode, "gMono"));
  LergEstornoCredTot(Grupo.gEstornoCred, Filho(ANode, "gEstornoCred"));
}

void TNFeXmlReader::LergIBSTot(TgIBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LergIBSUFTot(Grupo.gIBSUF, Filho(ANode, "gIBSUF"));
  LergIBSMunTot(Grupo.gIBSMun, Filho(ANode, "gIBSMun"));
  Grupo.vIBS = Decimal(ANode, "vIBS", D2);
  Grupo.vCredPres = Decimal(ANode, "vCredPres", D2);
  Grupo.vCredPresCondSus = Decimal(ANode, "vCredPresCondSus", D2);
}

void TNFeXmlReader::LergIBSUFTot(TgIBSUFTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kIBSUFTot);
}

void TNFeXmlReader::LergIBSMunTot(TgIBSMunTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kIBSMunTot);
}

void TNFeXmlReader::LergCBSTot(TgCBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kCBSTot);
}

void TNFeXmlReader::LergMonoTot(TgMono& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kMonoTot);
}

void TNFeXmlReader::LergEstornoCredTot(TgEstornoCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerDecimais(Grupo, ANode, kEstornoCred);
}

}  // namespace vero::documents::nfe
