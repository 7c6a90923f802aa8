// The NF-e reader's document groups after the items: totals, transport,
// billing and payment, and the closing groups.

#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlReaderCampos.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

using namespace leitura;

namespace {

// xCampo of an observation: empty without the attribute.
std::string AtributoXCampo(const TVozuXmlNode* ANode) {
  // An attribute that is present but empty gives the same result as a missing one, so callers
  // cannot tell the two apart.
  const TVozuXmlAttribute* a = ANode->Attributes().Find("xCampo");
  return a == nullptr ? std::string() : a->Content();
}

}  // namespace

// Reads each subgroup into its own member of nfe_->total. Nothing is cleared first: when ICMSTot,
// ISSQNtot or retTrib is missing, that member keeps what it held before the call.
void TNFeXmlReader::LerTotal(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TTotal& t = nfe_->total;

  if (const TVozuXmlNode* n = Filho(ANode, "ICMSTot")) LerCampos(t.ICMSTot, n, campos::kICMSTot);

  if (const TVozuXmlNode* n = Filho(ANode, "ISSQNtot")) {
    TISSQNtot& s = t.ISSQNtot;
    LerCampos(s, n, campos::kISSQNtotValores);
    // These fields are looked for from 3.00 on. In a 2.00 note they keep their current values,
    // even if the tags are present.
    if (Versao() >= 3.0) {
      LerCampo(s, n, campos::kDCompet);
      LerCampos(s, n, campos::kISSQNtotDeducoes);
      LerCampo(s, n, campos::kCRegTrib);
    }
  }

  if (const TVozuXmlNode* n = Filho(ANode, "retTrib")) LerCampos(t.retTrib, n, campos::kRetTrib);

  // Filho's result is passed on without a test here, so both readers have to accept null for a
  // note that has no such group.
  LerISTot(t.ISTot, Filho(ANode, "ISTot"));
  LerIBSCBSTot(t.IBSCBSTot, Filho(ANode, "IBSCBSTot"));
  // Read from ANode itself: the field sits directly under total, beside the subgroups.
  LerCampo(t, ANode, campos::kVNFTot);
}

void TNFeXmlReader::LerTransp(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TTransp& t = nfe_->transp;
  LerCampo(t, ANode, campos::kModFrete);
  LerCampos(t, ANode, campos::kVagaoBalsa);

  if (const TVozuXmlNode* n = Filho(ANode, "transporta")) {
    t.transporta.CNPJCPF = LerCNPJCPFNode(n);
    t.transporta.xNome = vero::foundation::ParseText(Texto(n, "xNome"), true, true);
    LerCampos(t.transporta, n, campos::kTransporta);
  }
  if (const TVozuXmlNode* n = Filho(ANode, "retTransp")) LerCampos(t.retTransp, n, campos::kRetTransp);
  if (const TVozuXmlNode* n = Filho(ANode, "veicTransp")) LerCampos(t.veicTransp, n, campos::kVeicTransp.campos);

  // The list is emptied whether or not the tag occurs, so a note without reboque ends with none
  // and a second read does not add to the first. The same holds for vol below.
  t.reboque.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "reboque")) LerCampos(*t.reboque.New(), n, campos::kReboque.campos);

  t.vol.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "vol")) LerVol(n);
}

// Appends one volume to transp.vol and does not empty that list; LerTransp does so once before its
// loop. Clearing here would leave just the last volume.
void TNFeXmlReader::LerVol(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TVolCollectionItem& v = *nfe_->transp.vol.New();
  LerCampos(v, ANode, campos::kVol);
  v.lacres.Clear();
  for (const TVozuXmlNode* l : Filhos(ANode, "lacres")) LerCampos(*v.lacres.New(), l, campos::kLacres);
}

// Takes infNFe itself rather than a group, because cobr and pag are siblings below it and 3.x may
// repeat pag.
void TNFeXmlReader::LerCobrPag(const TVozuXmlNode* AInfNFe) {
  if (AInfNFe == nullptr) return;

  if (const TVozuXmlNode* cobr = FilhoLocal(AInfNFe, "cobr")) {
    TCobr& c = nfe_->cobr;
    if (const TVozuXmlNode* fat = FilhoLocal(cobr, "fat")) LerCampos(c.fat, fat, campos::kFat);
    c.dup.Clear();
    for (const TVozuXmlNode* d : Filhos(cobr, "dup")) LerCampos(*c.dup.New(), d, campos::kDup);
  }

  // Layouts before 3.00 have no payment group.
  if (Versao() < 3.0) return;
  TpagCollection& pag = nfe_->pag;
  pag.Clear();
  std::vector<TVozuXmlNode*> entradas;
  // Both branches only collect the elements that stand for one payment. One 4.00 pag with two
  // detPag and a 3.10 note with two pag both give two entries. A 4.00 note without pag leaves
  // entradas empty, and so the cleared list too.
  if (Versao() >= 4.0) {
    if (const TVozuXmlNode* grupo = FilhoLocal(AInfNFe, "pag")) {
      entradas = FilhosLocal(grupo, "detPag");
      // The change belongs to the whole group and not to one payment, so it is stored on the
      // collection.
      LerCampo(pag, grupo, campos::kVTroco);
    }
  } else {
    // 3.x repeats pag itself, one per means of payment.
    entradas = FilhosLocal(AInfNFe, "pag");
  }
  for (const TVozuXmlNode* n : entradas) {
    TpagCollectionItem& p = *pag.New();
    LerCampos(p, n, campos::kPag);
    LerCampos(p, n, campos::kPagCNPJ);
    // The card fields go into the payment item itself; there is no separate card object.
    if (const TVozuXmlNode* card = Filho(n, "card")) LerCampos(p, card, campos::kCard);
  }
}

void TNFeXmlReader::LerInfIntermed(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(nfe_->infIntermed, ANode, campos::kInfIntermed);
}

void TNFeXmlReader::LerInfAdic(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TInfAdic& a = nfe_->infAdic;
  LerCampos(a, ANode, campos::kInfAdic);

  a.obsCont.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "obsCont")) {
    TobsContCollectionItem& o = *a.obsCont.New();
    // The name is an attribute of the element while the text is a child, so the two are read in
    // separate ways. The obsFisco loop below does the same.
    o.xCampo = AtributoXCampo(n);
    LerCampo(o, n, campos::kObsCont.xTexto);
  }
  a.obsFisco.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "obsFisco")) {
    TobsFiscoCollectionItem& o = *a.obsFisco.New();
    o.xCampo = AtributoXCampo(n);
    LerCampo(o, n, campos::kObsFisco.xTexto);
  }
  a.procRef.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "procRef")) LerCampos(*a.procRef.New(), n, campos::kProcRef);
}

void TNFeXmlReader::LerExporta(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // Both spellings of every layout.
  LerCampos(nfe_->exporta, ANode, campos::kExporta);
}

void TNFeXmlReader::LerCompra(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(nfe_->compra, ANode, campos::kCompra);
}

void TNFeXmlReader::LerCana(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Tcana& c = nfe_->cana;
  LerCampos(c, ANode, campos::kCana);

  c.forDia.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "forDia")) {
    TForDiaCollectionItem& f = *c.forDia.New();
    // The layout requires the day; without it the empty text is refused
    // like any other text that is not a number.
    const TVozuXmlAttribute* dia = n->Attributes().Find("dia");
    f.dia = vero::rtl::StrToInt(dia == nullptr ? std::string() : dia->Content());
    LerCampo(f, n, campos::kQtdeForDia);
  }
  c.deduc.Clear();
  for (const TVozuXmlNode* n : Filhos(ANode, "deduc")) LerCampos(*c.deduc.New(), n, campos::kDeduc);
}

void TNFeXmlReader::LerInfRespTec(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(nfe_->infRespTec, ANode, campos::kInfRespTec);
}

void TNFeXmlReader::LerInfNFeSupl(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  std::string qr = Texto(ANode, "qrCode");
  // Some issuers escape the CDATA section, so its markers reach the text.
  if (auto p = qr.find("<![CDATA["); p != std::string::npos) qr.erase(p, 9);
  // The markers are searched for separately, so one without its partner is dropped as well; each
  // search removes the first occurrence only. The 9-character opener, abc and the 3-character
  // closer end as abc. Storing the bare text also matters to TNFeXmlWriter::GerarXml, which adds
  // the markers itself when the code has no "?p=".
  if (auto p = qr.find("]]>"); p != std::string::npos) qr.erase(p, 3);
  nfe_->infNFeSupl.qrCode = qr;
  nfe_->infNFeSupl.urlChave = Texto(ANode, "urlChave");
}

// Fills the record handed in by reference instead of a fixed member of nfe_. A missing
// PAASignature or RSAKeyValue leaves the fields below it as they were.
void TNFeXmlReader::LerInfPAA(const TVozuXmlNode* ANode, TinfPAA& InfPAA) {
  if (ANode == nullptr) return;
  InfPAA.CNPJPAA = Texto(ANode, "CNPJPAA");
  if (const TVozuXmlNode* sig = Filho(ANode, "PAASignature")) {
    InfPAA.SignatureValue = Texto(sig, "SignatureValue");
    if (const TVozuXmlNode* rsa = Filho(sig, "RSAKeyValue")) {
      InfPAA.Modulus = Texto(rsa, "Modulus");
      InfPAA.Exponent = Texto(rsa, "Exponent");
    }
  }
}

}  // namespace vero::documents::nfe
