// The NF-e reader's tax-reform groups (IBS, CBS and the selective tax), per
// item and per document. Read in every layout version; all values double.

#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlReaderCampos.h"

namespace vero::documents::nfe {

using namespace leitura;

// Entry point for the item's IBS and CBS. The fields on the group itself come from the table, and
// each subgroup goes to its own routine, which returns at once on null. The subgroups are not
// treated as alternatives: whichever are present are read, and the others stay as the model had
// them.
void TNFeXmlReader::LerIBSCBS(TIBSCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kIBSCBS);
  LergIBSCBS(Grupo.gIBSCBS, Filho(ANode, "gIBSCBS"));
  LergIBSCBSMono(Grupo.gIBSCBSMono, Filho(ANode, "gIBSCBSMono"));
  LergTransfCred(Grupo.gTransfCred, Filho(ANode, "gTransfCred"));
  LergAjusteCompet(Grupo.gAjusteCompet, Filho(ANode, "gAjusteCompet"));
  LergEstornoCred(Grupo.gEstornoCred, Filho(ANode, "gEstornoCred"));
  LergCredPresOper(Grupo.gCredPresOper, Filho(ANode, "gCredPresOper"));
  LergCredPresIBSZFM(Grupo.gCredPresIBSZFM, Filho(ANode, "gCredPresIBSZFM"));
}

// The base and the IBS amount are single fields of this node, read by name around the State and
// municipal groups. The calls in between write to other members, so they do not disturb these two.
void TNFeXmlReader::LergIBSCBS(TgIBSCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampo(Grupo, ANode, campos::kGIBSCBSVBC);
  LergIBSUF(Grupo.gIBSUF, Filho(ANode, "gIBSUF"));
  LergIBSMun(Grupo.gIBSMun, Filho(ANode, "gIBSMun"));
  LerCampo(Grupo, ANode, campos::kGIBSCBSVIBS);
  LergCBS(Grupo.gCBS, Filho(ANode, "gCBS"));
  LergTribRegular(Grupo.gTribRegular, Filho(ANode, "gTribRegular"));
  LergTribCompraGov(Grupo.gTribCompraGov, Filho(ANode, "gTribCompraGov"));
}

// State IBS, municipal IBS and CBS have the same shape: a rate, three optional adjustment groups
// and an amount. Their types and layout rows differ, so there are three routines, and a new common
// subgroup has to be added to each of them.
void TNFeXmlReader::LergIBSUF(TgIBSUF& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampo(Grupo, ANode, campos::kFormaIBSUF.aliquota);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  LerCampo(Grupo, ANode, campos::kFormaIBSUF.valor);
}

void TNFeXmlReader::LergIBSMun(TgIBSMun& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampo(Grupo, ANode, campos::kFormaIBSMun.aliquota);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  LerCampo(Grupo, ANode, campos::kFormaIBSMun.valor);
}

void TNFeXmlReader::LergCBS(TgCBS& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // The rate and the amount are picked from kFormaCBS by member, not read as a table, because the
  // row also serves to name which field plays which part.
  LerCampo(Grupo, ANode, campos::kFormaCBS.aliquota);
  LergDif(Grupo.gDif, Filho(ANode, "gDif"));
  LergDevTrib(Grupo.gDevTrib, Filho(ANode, "gDevTrib"));
  LergRed(Grupo.gRed, Filho(ANode, "gRed"));
  LerCampo(Grupo, ANode, campos::kFormaCBS.valor);
}

// Used for the State, municipal and CBS groups alike, each time with that levy's own gDif. A
// change to kGDif therefore shows in all three; the same holds for the tables behind gDevTrib and
// gRed.
void TNFeXmlReader::LergDif(TgDif& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGDif);
}

void TNFeXmlReader::LergDevTrib(TgDevTrib& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGDevTrib);
}

void TNFeXmlReader::LergRed(TgRed& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGRed);
}

void TNFeXmlReader::LergTribRegular(TgTribRegular& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // Codes and values are described in two tables but lie side by side on the same node, so both
  // reads take ANode and both are needed for a complete group.
  LerCampos(Grupo, ANode, campos::kGTribRegularCodigos);
  LerCampos(Grupo, ANode, campos::kGTribRegularValores);
}

void TNFeXmlReader::LergTribCompraGov(TgTribCompraGov& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGTribCompraGov);
}

// The four single-phase forms are optional subgroups, while the totals are tags of this node. The
// totals are read even when no subgroup is present, and they are taken as written, not added up
// from the subgroups.
void TNFeXmlReader::LergIBSCBSMono(TgIBSCBSMono& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LergMonoPadrao(Grupo.gMonoPadrao, Filho(ANode, "gMonoPadrao"));
  LergMonoReten(Grupo.gMonoReten, Filho(ANode, "gMonoReten"));
  LergMonoRet(Grupo.gMonoRet, Filho(ANode, "gMonoRet"));
  LergMonoDif(Grupo.gMonoDif, Filho(ANode, "gMonoDif"));
  LerCampos(Grupo, ANode, campos::kGIBSCBSMonoTotais);
}

// This and the short routines like it put the null test around the single read instead of
// returning early; the effect is the same, and an absent group leaves its target unchanged.
void TNFeXmlReader::LergMonoPadrao(TgMonoPadrao& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGMonoPadrao);
}

void TNFeXmlReader::LergMonoReten(TgMonoReten& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGMonoReten);
}

void TNFeXmlReader::LergMonoRet(TgMonoRet& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGMonoRet);
}

void TNFeXmlReader::LergMonoDif(TgMonoDif& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGMonoDif);
}

void TNFeXmlReader::LergTransfCred(TgTransfCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGTransfCred);
}

void TNFeXmlReader::LergAjusteCompet(TgAjusteCompet& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // The assessment period has a field description of its own, apart from the table of amounts, so
  // leaving out either read would fill the group by halves.
  LerCampo(Grupo, ANode, campos::kCompetApurAjuste);
  LerCampos(Grupo, ANode, campos::kGAjusteCompetValores);
}

// Shares its type and its table with LergEstornoCredTot, so a field added to kGEstornoCred is
// looked for both in the item and in the document's totals.
void TNFeXmlReader::LergEstornoCred(TgEstornoCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGEstornoCred);
}

// The IBS and CBS credits use one type and one routine, told apart by the tag and the target
// member. If gCBSCredPres alone is present, gIBSCredPres keeps its initial values.
void TNFeXmlReader::LergCredPresOper(TgCredPresOper& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kGCredPresOper);
  LergIBSCBSCredPres(Grupo.gIBSCredPres, Filho(ANode, "gIBSCredPres"));
  LergIBSCBSCredPres(Grupo.gCBSCredPres, Filho(ANode, "gCBSCredPres"));
}

void TNFeXmlReader::LergIBSCBSCredPres(TgIBSCBSCredPres& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGIBSCBSCredPres);
}

void TNFeXmlReader::LergCredPresIBSZFM(TCredPresIBSZFM& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // As in the adjustment group, the period is read apart from the rest of the fields, from the
  // same node.
  LerCampo(Grupo, ANode, campos::kCompetApurZFM);
  LerCampos(Grupo, ANode, campos::kGCredPresIBSZFM);
}

// Selective-tax total of the document, a flat group with no subgroups.
void TNFeXmlReader::LerISTot(TISTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Grupo, ANode, campos::kISTot);
}

// Reads the document's IBS and CBS totals from the XML. Nothing is computed from the items or
// compared with them, so a note whose totals disagree with its items is loaded with both as they
// stand.
void TNFeXmlReader::LerIBSCBSTot(TIBSCBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampo(Grupo, ANode, campos::kVBCIBSCBS);
  LergIBSTot(Grupo.gIBS, Filho(ANode, "gIBS"));
  LergCBSTot(Grupo.gCBS, Filho(ANode, "gCBS"));
  LergMonoTot(Grupo.gMono, Filho(ANode, "gMono"));
  LergEstornoCredTot(Grupo.gEstornoCred, Filho(ANode, "gEstornoCred"));
}

// Goes one level deeper than the CBS total: the State and municipal parts have nodes of their own,
// while the sums for the whole IBS are tags of this node and are read last. If gIBSMun is missing,
// the State part and the sums are still filled.
void TNFeXmlReader::LergIBSTot(TgIBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LergIBSUFTot(Grupo.gIBSUF, Filho(ANode, "gIBSUF"));
  LergIBSMunTot(Grupo.gIBSMun, Filho(ANode, "gIBSMun"));
  LerCampos(Grupo, ANode, campos::kGIBSTotValores);
}

void TNFeXmlReader::LergIBSUFTot(TgIBSUFTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGIBSUFTot);
}

void TNFeXmlReader::LergIBSMunTot(TgIBSMunTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGIBSMunTot);
}

// Flat, unlike the IBS total, as CBS has no State and municipal parts to descend into.
void TNFeXmlReader::LergCBSTot(TgCBSTot& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGCBSTot);
}

void TNFeXmlReader::LergMonoTot(TgMono& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGMonoTot);
}

void TNFeXmlReader::LergEstornoCredTot(TgEstornoCred& Grupo, const TVozuXmlNode* ANode) {
  if (ANode != nullptr) LerCampos(Grupo, ANode, campos::kGEstornoCred);
}

}  // namespace vero::documents::nfe
