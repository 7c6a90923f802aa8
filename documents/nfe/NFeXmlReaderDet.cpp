// The NF-e reader's items: product, specific products and item taxes.

#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlReaderCampos.h"

namespace vero::documents::nfe {

using namespace leitura;

namespace {

// The variant elements of ICMS, in reading order: a later one overwrites.
constexpr std::string_view kVariantesICMS[] = {
    "ICMS00",    "ICMS02",    "ICMS10",    "ICMS15",    "ICMS20",    "ICMS30",    "ICMS40",
    "ICMS51",    "ICMS53",    "ICMS60",    "ICMS61",    "ICMS70",    "ICMS90",    "ICMSSN101",
    "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500", "ICMSSN900", "ICMSPart", "ICMSST",
};

// PIS and COFINS share their layout: each form present is read with the
// fields it carries.
template <typename G>
void LerPISCOFINS(G& grupo, const TVozuXmlNode* ANode, const campos::TLeiautePISCOFINS<G>& l) {
  // The forms are tried one after another, not as alternatives, so if two were present the later
  // would overwrite the fields they share. The untaxed form sets the CST alone and leaves bases
  // and amounts as they were. The last form reads both ways of calculating, by percentage and by
  // quantity; the tags of the way not used come out empty.
  if (ANode == nullptr) return;
  if (const TVozuXmlNode* g = Filho(ANode, l.aliq))
    for (const auto* c : {&l.CST, &l.vBC, &l.aliquota, &l.valor}) LerCampo(grupo, g, *c);
  if (const TVozuXmlNode* g = Filho(ANode, l.qtde))
    for (const auto* c : {&l.CST, &l.qBCProd, &l.vAliqProd, &l.valor}) LerCampo(grupo, g, *c);
  if (const TVozuXmlNode* g = Filho(ANode, l.nt)) LerCampo(grupo, g, l.CST);
  if (const TVozuXmlNode* g = Filho(ANode, l.outr))
    for (const auto* c : {&l.CST, &l.vBC, &l.aliquota, &l.qBCProd, &l.vAliqProd, &l.valor}) LerCampo(grupo, g, *c);
}

// The substitution groups have no inner form element and no CST: their fields hang directly on the
// node. PISST and COFINSST differ in their layout table alone.
template <typename G>
void LerST(G& grupo, const TVozuXmlNode* ANode, const campos::TLeiauteST<G>& l) {
  if (ANode == nullptr) return;
  for (const auto* c : {&l.vBC, &l.aliquota, &l.qBCProd, &l.vAliqProd, &l.valor, &l.indSoma})
    LerCampo(grupo, ANode, *c);
}

}  // namespace

void TNFeXmlReader::LerDet(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // The item is added before it is read, so Count already includes it and the first item gets 1.
  // Items whose nItem says 1, 3 and 4 are numbered 1, 2 and 3. If a routine below raises, the
  // half-read item stays in the note.
  TDetCollectionItem& item = *nfe_->det.New();
  // Numbered by position; the nItem attribute is not trusted.
  item.prod.nItem = nfe_->det.Count();

  LerCampo(item, ANode, campos::kInfAdProd);
  LerProd(item, Filho(ANode, "prod"));
  LerImposto(item, Filho(ANode, "imposto"));
  // The returned percentage sits on impostoDevol itself, the IPI amount one level deeper, so a
  // group without IPI still gives its percentage.
  if (const TVozuXmlNode* devol = Filho(ANode, "impostoDevol")) {
    LerCampo(item, devol, campos::kPDevol);
    if (const TVozuXmlNode* ipi = Filho(devol, "IPI")) LerCampo(item, ipi, campos::kVIPIDevol);
  }
  LerObsItem(item, Filho(ANode, "obsItem"));
  LerCampo(item, ANode, campos::kVItem);
  LerDFeReferenciado(item, Filho(ANode, "DFeReferenciado"));
}

// Expects the item LerDet has just added, and reads the product's own fields first and then the
// nested lists. Fields of kProd400 and the gCred groups are looked for from layout 4.0 on; in a
// 3.10 note they keep the model's values even if the tags are there.
void TNFeXmlReader::LerProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TProd& p = Item.prod;
  const bool v4 = Versao() >= 4.0;

  LerCampos(p, ANode, campos::kProd);
  if (v4) {
    LerCampos(p, ANode, campos::kProd400);
    // The credit's fields are found by local name, prefixed or not.
    for (const TVozuXmlNode* g : Filhos(ANode, "gCred"))
      LerCampos(*p.gCred.New(), g, campos::kGCred, TBuscaCampo::NomeLocal);
  }

  for (const TVozuXmlNode* nve : Filhos(ANode, "NVE")) p.NVE.New()->NVE = LerConteudoTag(nve, F::fcTexto).AsString();

  // LerDI and the other list routines append with New, so each Clear must stand before its loop;
  // inside the loop it would leave only the last element.
  p.DI.Clear();
  for (const TVozuXmlNode* di : Filhos(ANode, "DI")) LerDI(Item, di);
  p.detExport.Clear();
  for (const TVozuXmlNode* e : Filhos(ANode, "detExport")) LerDetExport(Item, e);
  p.rastro.Clear();
  for (const TVozuXmlNode* r : Filhos(ANode, "rastro")) LerRastro(Item, r);
  LerVeicProd(Item, Filho(ANode, "veicProd"));
  p.med.Clear();
  for (const TVozuXmlNode* m : Filhos(ANode, "med")) LerMed(Item, m);
  p.arma.Clear();
  for (const TVozuXmlNode* a : Filhos(ANode, "arma")) LerArma(Item, a);
  LerComb(Item, Filho(ANode, "comb"));
}

// Appends one import declaration to the product. Its additions form a second list that belongs to
// this declaration, so the adi nodes are searched below the DI node and not below prod.
void TNFeXmlReader::LerDI(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TDICollectionItem& di = *Item.prod.DI.New();
  LerCampos(di, ANode, campos::kDI);
  di.CNPJCPF = LerCNPJCPFNode(ANode);
  di.adi.Clear();
  for (const TVozuXmlNode* a : Filhos(ANode, "adi")) LerCampos(*di.adi.New(), a, campos::kAdi);
}

void TNFeXmlReader::LerDetExport(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TdetExportCollectionItem& e = *Item.prod.detExport.New();
  LerCampo(e, ANode, campos::kNDrawExport);
  // The exportInd group is optional. Without it the entry exists with its drawback number alone,
  // and the fields of indirect export keep their initial values.
  if (const TVozuXmlNode* ind = Filho(ANode, "exportInd")) LerCampos(e, ind, campos::kExportInd);
}

void TNFeXmlReader::LerRastro(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(*Item.prod.rastro.New(), ANode, campos::kRastro);
}

void TNFeXmlReader::LerVeicProd(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // A product has one vehicle and one fuel group, so these are filled in place, while batches,
  // medicines and weapons add an entry per element.
  LerCampos(Item.prod.veicProd, ANode, campos::kVeicProd);
}

void TNFeXmlReader::LerMed(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(*Item.prod.med.New(), ANode, campos::kMed);
}

void TNFeXmlReader::LerArma(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(*Item.prod.arma.New(), ANode, campos::kArma);
}

// The order matters for ICMSCons. UFcons at the fuel level is stored first, as empty text when the
// tag is absent, and the ICMSCons group is read last, so whatever its table covers replaces the
// earlier value.
void TNFeXmlReader::LerComb(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TComb& c = Item.prod.comb;
  LerCampos(c, ANode, campos::kComb);
  // The lower-case spelling some issuers use at the fuel group's level.
  c.ICMSCons.UFCons = Texto(ANode, "UFcons");
  if (const TVozuXmlNode* cide = Filho(ANode, "CIDE")) LerCampos(c.CIDE, cide, campos::kCIDE);
  if (const TVozuXmlNode* enc = Filho(ANode, "encerrante")) LerCampos(c.encerrante, enc, campos::kEncerrante);
  for (const TVozuXmlNode* o : Filhos(ANode, "origComb")) LerCampos(*c.origComb.New(), o, campos::kOrigComb);
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSComb")) LerCampos(c.ICMSComb, n, campos::kICMSComb);
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSInter")) LerCampos(c.ICMSInter, n, campos::kICMSInter);
  if (const TVozuXmlNode* n = Filho(ANode, "ICMSCons")) LerCampos(c.ICMSCons, n, campos::kICMSCons);
}

// Reads the taxes of one item, each from its own child group. It relies on the identification
// being loaded already, because the IPI default depends on the note's direction. Absent groups
// leave their part of the model alone.
void TNFeXmlReader::LerImposto(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TImposto& imp = Item.imposto;
  LerCampo(imp, ANode, campos::kVTotTrib);

  if (const TVozuXmlNode* icms = Filho(ANode, "ICMS")) {
    // Every variant name is tried, and LerICMS returns at once for those not there. Normally one
    // matches; the order of the table decides if there are more.
    for (std::string_view variante : kVariantesICMS) LerICMS(imp.ICMS, icms, variante);
    // The sharing and pass-on situations have no codes of their own: the
    // variant element tells them apart.
    using VozuDFeConversao::TCSTIcms;
    TCSTIcms& cst = imp.ICMS.CST;
    // Must come after the loop, which puts the plain code into CST. ICMSPart with code 90 first
    // gives cst90 and then cstPart90, while ICMS90 with the same code stays cst90. ICMSST with 41
    // becomes cstRep41. Any other code is left as read.
    if (FilhoLocal(icms, "ICMSPart") != nullptr) {
      if (cst == TCSTIcms::cst10) cst = TCSTIcms::cstPart10;
      else if (cst == TCSTIcms::cst90) cst = TCSTIcms::cstPart90;
    } else if (FilhoLocal(icms, "ICMSST") != nullptr) {
      if (cst == TCSTIcms::cst41) cst = TCSTIcms::cstRep41;
      else if (cst == TCSTIcms::cst60) cst = TCSTIcms::cstRep60;
    }
  }

  if (const TVozuXmlNode* n = Filho(ANode, "ICMSUFDest")) LerCampos(imp.ICMSUFDest, n, campos::kICMSUFDest);

  if (const TVozuXmlNode* ipi = Filho(ANode, "IPI")) {
    using campos::kIPI;
    TIPI& i = imp.IPI;
    // Only these fields sit on the IPI group itself; the CST and the amounts belong to IPITrib or
    // IPINT below.
    for (const auto* c : {&kIPI.clEnq, &kIPI.CNPJProd, &kIPI.cSelo, &kIPI.qSelo, &kIPI.cEnq}) LerCampo(i, ipi, *c);
    // Without a CST the untaxed situation of the note's direction.
    if (nfe_->ide.tpNF == VozuDFeConversao::TTipoNFe::tnEntrada) i.CST = TvknCSTIpi::ipi53;
    else i.CST = TvknCSTIpi::ipi03;
    if (const TVozuXmlNode* trib = Filho(ipi, "IPITrib"))
      for (const auto* c : {&kIPI.CST, &kIPI.vBC, &kIPI.qUnid, &kIPI.vUnid, &kIPI.pIPI, &kIPI.vIPI})
        LerCampo(i, trib, *c);
    // Takes the CST alone, since the untaxed form has no amounts to read.
    if (const TVozuXmlNode* nt = Filho(ipi, "IPINT")) LerCampo(i, nt, kIPI.CST);
  }

  if (const TVozuXmlNode* n = Filho(ANode, "II")) LerCampos(imp.II, n, campos::kII);

  LerPISCOFINS(imp.PIS, Filho(ANode, "PIS"), campos::kPIS);
  LerST(imp.PISST, Filho(ANode, "PISST"), campos::kPISST);
  LerPISCOFINS(imp.COFINS, Filho(ANode, "COFINS"), campos::kCOFINS);
  LerST(imp.COFINSST, Filho(ANode, "COFINSST"), campos::kCOFINSST);

  if (const TVozuXmlNode* g = Filho(ANode, "ISSQN")) {
    using campos::kISSQN;
    // Both spellings of the service item share the member: one read.
    for (const auto* c : {&kISSQN.vBC, &kISSQN.vAliq, &kISSQN.vISSQN, &kISSQN.cMunFG, &kISSQN.cListServ,
                          &kISSQN.cSitTrib, &kISSQN.vDeducao, &kISSQN.vOutro, &kISSQN.vDescIncond,
                          &kISSQN.vDescCond, &kISSQN.vISSRet, &kISSQN.indISS, &kISSQN.cServico, &kISSQN.cMun,
                          &kISSQN.cPais, &kISSQN.nProcesso, &kISSQN.indIncentivo})
      LerCampo(imp.ISSQN, g, *c);
  }

  // The tax-reform groups are read with no test of the version; their presence in the XML decides.
  LerIS(imp.IS, Filho(ANode, "IS"));
  LerIBSCBS(imp.IBSCBS, Filho(ANode, "IBSCBS"));
}

void TNFeXmlReader::LerICMS(TICMS& ICMS, const TVozuXmlNode* AICMS, std::string_view Variante) {
  const TVozuXmlNode* n = Filho(AICMS, Variante);
  if (n == nullptr) return;
  // LerCampos overwrites the reason along with everything else in the table, so the former one is
  // kept aside. With pRedAdRem absent or 0 the reason read from the variant is dropped and the
  // former comes back; with 1.50 the one read stays. All variants share one table, so a tag the
  // variant does not carry empties its field.
  const TmotRedAdRem motivo = ICMS.motRedAdRem;
  LerCampos(ICMS, n, campos::kICMS);
  // The reason only means something with a reduction.
  if (ICMS.pRedAdRem == vero::rtl::Currency()) ICMS.motRedAdRem = motivo;
}

void TNFeXmlReader::LerIS(TgIS& IS, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(IS, ANode, campos::kIS);
}

void TNFeXmlReader::LerObsItem(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  for (const campos::TLeiauteObs& l : campos::kObsItem) {
    const TVozuXmlNode* n = Filho(ANode, l.grupo);
    if (n == nullptr) continue;
    // The layout row names the target through a pointer to member, so one loop serves every
    // observation group of the item. A new group needs a row in kObsItem and no code here.
    TobsItem& obs = Item.*l.origem;
    // An attribute, not a tag, hence outside the field table. When it is absent xCampo keeps its
    // value, whereas an absent text tag empties its field.
    if (const TVozuXmlAttribute* campo = n->Attributes().Find("xCampo")) obs.xCampo = campo->Content();
    LerCampo(obs, n, l.xTexto);
  }
}

void TNFeXmlReader::LerDFeReferenciado(TDetCollectionItem& Item, const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(Item.DFeReferenciado, ANode, campos::kDFeReferenciado);
}

}  // namespace vero::documents::nfe
