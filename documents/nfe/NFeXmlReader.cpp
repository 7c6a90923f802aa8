/*
 * Turns the XML text held by Arquivo into a filled TNFe, starting at the document root and handing
 * each group's node to a routine of its own. LerXml parses the text, takes the protocol from a
 * wrapper if there is one, stores Id and version, and then lets LerInfNFe walk the groups. The
 * routines share two things: the note behind nfe_, which they write in place, and the version
 * stored in it, which decides the fields looked for. Version must therefore be set before any
 * group is read, and ide before the items. Fields with a plain mapping go through the tables in
 * campos, and the rest are assigned by hand.
 */
#include "documents/nfe/NFeXmlReader.h"

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/NFeXmlReaderCampos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

using namespace leitura;
namespace conv = vknConversao;

namespace {

// The signature is known by its namespace, whatever prefix it was written
// with; an unqualified Signature, as older files may hold, still counts.
const TVozuXmlNode* AssinaturaDe(const TVozuXmlNode* ANFe) {
  if (ANFe == nullptr) return nullptr;
  if (const TVozuXmlNode* s = ANFe->ChildNodes().FindLocal("Signature", cDSigNamespace)) return s;
  // Reached when no child Signature sits in the XML-DSig namespace. Filho compares the name as
  // written, so this finds a bare Signature but not a prefixed one. With neither, null is handed
  // on to LerSignature.
  return Filho(ANFe, "Signature");
}

// Names of firms and persons come escaped twice from some issuers.
std::string Nome(const TVozuXmlNode* Pai, std::string_view Tag) {
  return vero::foundation::ParseText(Texto(Pai, Tag), true, true);
}

// Shared by the issuer's and the recipient's address. The defaults have to follow LerCampos, which
// writes an empty value for an absent tag and would wipe them if they were set first. Code and
// name are tested apart: an address with cPais 1058 and no xPais still gets BRASIL.
template <typename TEndereco>
void LerEndereco(TEndereco& Ender, const TVozuXmlNode* ANode, Tabela<TEndereco> Campos) {
  LerCampos(Ender, ANode, Campos);
  // The layout lets a Brazilian address leave the country out.
  if (Ender.cPais == 0) Ender.cPais = 1058;
  if (Ender.xPais.empty()) Ender.xPais = "BRASIL";
}

// Shared by the pick-up and delivery places. Document number and name are read outside the table,
// the name because it needs the extra unescaping of Nome. Unlike LerEndereco it fills in no
// country, so an absent one stays empty.
template <typename TLocal>
void LerLocal(TLocal& Local, const TVozuXmlNode* ANode, Tabela<TLocal> Campos) {
  Local.CNPJCPF = LerCNPJCPFNode(ANode);
  Local.xNome = Nome(ANode, "xNome");
  LerCampos(Local, ANode, Campos);
}

}  // namespace

TNFeXmlReader::TNFeXmlReader(TNFe* ANFe) : nfe_(ANFe) {}

bool TNFeXmlReader::LerXml() {
  using vero::rtl::Exception;
  if (nfe_ == nullptr) throw Exception("Destino não informado, informe a classe [TNFe] de destino.");
  if (Arquivo().empty()) throw Exception("Arquivo xml da Nfe não carregado.");

  // The parsed tree belongs to the reader, and the node pointers used from here on point into it,
  // so Document must not be cleared or reloaded until the reading ends.
  Document().Clear();
  Document().LoadFromXml(Arquivo());

  const TVozuXmlNode* raiz = Document().Root();
  // Without a wrapper the root itself is taken as the note, whatever its name. A foreign document
  // is refused further down, when infNFe is not found in it.
  const TVozuXmlNode* nfeNode = raiz;
  const std::string nomeRaiz = raiz->Name();
  if (nomeRaiz == "nfeProc" || nomeRaiz == "procNFe") {
    // Read before the note is looked for, so a wrapper holding nothing but protNFe still fills
    // procNFe and the call returns true. If the note then proves faulty, the protocol already read
    // stays in the model.
    LerProtNFe(Filho(raiz, "protNFe"));
    nfeNode = Filho(raiz, "NFe");
  }
  // A wrapper without the note: only the protocol was there to read.
  if (nfeNode == nullptr) return true;

  const TVozuXmlNode* infNFe = Filho(nfeNode, "infNFe");
  if (infNFe == nullptr) throw Exception("Arquivo xml incorreto.");

  const TVozuXmlAttribute* id = infNFe->Attributes().Find("Id");
  if (id == nullptr) throw Exception("Não encontrei o atributo: Id");
  nfe_->infNFe.Id = id->Content();

  // Both attributes are mandatory and nothing is guessed: a missing versao ends the reading after
  // Id was stored and before any group was touched.
  const TVozuXmlAttribute* versao = infNFe->Attributes().Find("versao");
  if (versao == nullptr) throw Exception("Não encontrei o atributo: versao");
  // Every group routine tests the layout by this number.
  nfe_->infNFe.versao = vero::foundation::TextoParaFloat(versao->Content());

  // Needs the version just stored. With 4.00, LerIde and LerProd take their 4.0 fields as well;
  // with 2.00, LerIde goes to the older date fields and LerDest skips three of its own.
  LerInfNFe(infNFe);

  // These three groups are children of NFe beside infNFe, not inside it, hence nfeNode as the
  // parent.
  LerInfNFeSupl(Filho(nfeNode, "infNFeSupl"));
  LerInfPAA(Filho(nfeNode, "infPAA"), nfe_->infPAA);
  LerSignature(AssinaturaDe(nfeNode), nfe_->Signature);
  return true;
}

void TNFeXmlReader::LerProtNFe(const TVozuXmlNode* ANode) {
  // The inner group is found by local name, but its fields are then looked up by their names as
  // written. Without infProt the whole of procNFe stays as it was.
  const TVozuXmlNode* inf = FilhoLocal(ANode, "infProt");
  if (inf == nullptr) return;
  TProcNFe& p = nfe_->procNFe;
  p.tpAmb = Codigo(conv::StrToTpAmb, inf, "tpAmb");
  p.verAplic = Texto(inf, "verAplic");
  p.chNFe = Texto(inf, "chNFe");
  p.dhRecbto = DataHora(inf, "dhRecbto");
  p.nProt = Texto(inf, "nProt");
  p.digVal = Texto(inf, "digVal");
  p.cStat = Inteiro(inf, "cStat");
  p.xMotivo = Texto(inf, "xMotivo");
  p.cMsg = Inteiro(inf, "cMsg");
  p.xMsg = Texto(inf, "xMsg");
}

void TNFeXmlReader::LerInfNFe(const TVozuXmlNode* ANode) {
  // A fixed order, whatever the document's: the items use what ide gave.
  LerIde(Filho(ANode, "ide"));
  LerEmit(Filho(ANode, "emit"));
  LerAvulsa(Filho(ANode, "avulsa"));
  LerDest(Filho(ANode, "dest"));
  LerRetirada(Filho(ANode, "retirada"));
  LerEntrega(Filho(ANode, "entrega"));
  // Groups that may repeat are walked with Filhos, which gives an empty list when there are none.
  // Each autXML adds one entry, and each det one item, in document order.
  for (const TVozuXmlNode* aut : Filhos(ANode, "autXML")) nfe_->autXML.New()->CNPJCPF = LerCNPJCPFNode(aut);
  for (const TVozuXmlNode* det : Filhos(ANode, "det")) LerDet(det);
  LerTotal(Filho(ANode, "total"));
  LerTransp(Filho(ANode, "transp"));
  // Receives infNFe itself rather than a child, so this routine has to find its own groups below
  // it.
  LerCobrPag(ANode);
  LerInfIntermed(Filho(ANode, "infIntermed"));
  LerInfAdic(Filho(ANode, "infAdic"));
  LerExporta(Filho(ANode, "exporta"));
  LerCompra(Filho(ANode, "compra"));
  LerCana(Filho(ANode, "cana"));
  LerInfRespTec(Filho(ANode, "infRespTec"));
  LerAgropecuario(Filho(ANode, "agropecuario"));
}

void TNFeXmlReader::LerIde(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TIde& ide = nfe_->ide;
  const double versao = Versao();

  LerCampos(ide, ANode, campos::kIde);
  // The branches exclude each other, while the 4.0 test below adds to the first: 2.00 reads
  // kIde200, 3.10 reads the two date-times and kIde300, and 4.00 reads these plus kIde400.
  if (versao >= 3.0) {
    // Written as text with the State's offset; read back as date-times.
    ide.dEmi = DataHora(ANode, "dhEmi");
    ide.dSaiEnt = DataHora(ANode, "dhSaiEnt");
    LerCampos(ide, ANode, campos::kIde300);
  } else {
    LerCampos(ide, ANode, campos::kIde200);
  }
  if (versao >= 4.0) LerCampos(ide, ANode, campos::kIde400);
  ide.dhCont = DataHora(ANode, "dhCont");

  for (const TVozuXmlNode* ref : Filhos(ANode, "NFref")) LerNFref(ref);
  LergCompraGov(Filho(ANode, "gCompraGov"));
  // An absent gPagAntecipado needs no test: Filho gives null, Filhos turns null into an empty
  // list, and the loop does not run.
  for (const TVozuXmlNode* ref : Filhos(Filho(ANode, "gPagAntecipado"), "refNFe")) LergPagAntecipado(ref);
}

void TNFeXmlReader::LerNFref(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // One NFref makes one entry, whichever kind of document it names. The simple references are tags
  // directly under NFref, and those with several fields are groups with a structure of their own,
  // left untouched when absent.
  TNFrefCollectionItem& ref = *nfe_->ide.NFref.New();
  LerCampo(ref, ANode, campos::kRefNFe);
  LerCampo(ref, ANode, campos::kRefNFeSig);
  if (const TVozuXmlNode* nf = Filho(ANode, "refNF")) LerCampos(ref.refNF, nf, campos::kRefNF);
  if (const TVozuXmlNode* nfp = Filho(ANode, "refNFP")) {
    LerCampos(ref.refNFP, nfp, campos::kRefNFP);
    ref.refNFP.CNPJCPF = LerCNPJCPFNode(nfp);
    // The model is kept as text of its number.
    ref.refNFP.mod = vero::rtl::IntToStr(Inteiro(nfp, "mod"));
  }
  LerCampo(ref, ANode, campos::kRefCTe);
  if (const TVozuXmlNode* ecf = Filho(ANode, "refECF")) {
    LerCampo(ref.refECF, ecf, campos::kRefECFMod);
    ref.refECF.nECF = Texto(ecf, "nECF");
    ref.refECF.nCOO = Texto(ecf, "nCOO");
  }
}

void TNFeXmlReader::LergCompraGov(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TgCompraGov& g = nfe_->ide.gCompraGov;
  LerCampos(g, ANode, campos::kGCompraGov);
}

void TNFeXmlReader::LergPagAntecipado(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  // The node handed in is the refNFe tag itself, so its content is read directly instead of
  // through Texto, which would look for a child.
  nfe_->ide.gPagAntecipado.New()->refNFe = LerConteudoTag(ANode, F::fcTexto).AsString();
}

void TNFeXmlReader::LerEmit(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  TEmit& emit = nfe_->emit;
  emit.CNPJCPF = LerCNPJCPFNode(ANode);
  emit.xNome = Nome(ANode, "xNome");
  emit.xFant = Nome(ANode, "xFant");
  LerCampos(emit, ANode, campos::kEmit);
  LerEnderEmit(Filho(ANode, "enderEmit"));
}

void TNFeXmlReader::LerEnderEmit(const TVozuXmlNode* ANode) {
  // The country defaults are applied inside LerEndereco, so they reach an address that is present
  // but incomplete, not one that is missing altogether.
  if (ANode == nullptr) return;
  LerEndereco(nfe_->emit.enderEmit, ANode, campos::kEnderEmit);
}

void TNFeXmlReader::LerAvulsa(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerCampos(nfe_->avulsa, ANode, campos::kAvulsa);
}

void TNFeXmlReader::LerDest(const TVozuXmlNode* ANode) {
  TDest& dest = nfe_->dest;
  // No recipient (an NFC-e to an unnamed consumer) means no State
  // registration.
  if (ANode == nullptr) {
    dest.indIEDest = VozuDFeConversao::TindIEDest::inNaoContribuinte;
    return;
  }
  using campos::kDest;
  const bool v3 = Versao() >= 3.0;
  dest.CNPJCPF = LerCNPJCPFNode(ANode);
  dest.xNome = Nome(ANode, "xNome");
  // Rows without a setter are skipped. The three fields that came with 3.0 are recognised by the
  // address of their table row, so c must stay a reference: with a copy no address would match and
  // the fields would be read in older layouts too. In a 2.00 note they are not read and keep the
  // model's value.
  for (const TDescricaoCampo<TDest>& c : kDest) {
    const bool desde300 = &c == &CampoDe(kDest, "idEstrangeiro") || &c == &CampoDe(kDest, "indIEDest") ||
                          &c == &CampoDe(kDest, "IM");
    if (c.Membro.Atribuir != nullptr && (v3 || !desde300)) LerCampo(dest, ANode, c);
  }
  LerEnderDest(Filho(ANode, "enderDest"));
}

void TNFeXmlReader::LerEnderDest(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerEndereco(nfe_->dest.enderDest, ANode, campos::kEnderDest);
}

void TNFeXmlReader::LerRetirada(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerLocal(nfe_->retirada, ANode, campos::kRetirada);
}

void TNFeXmlReader::LerEntrega(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  LerLocal(nfe_->entrega, ANode, campos::kEntrega);
}

void TNFeXmlReader::LerAgropecuario(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return;
  Tagropecuario& agro = nfe_->agropecuario;
  for (const TVozuXmlNode* d : Filhos(ANode, "defensivo"))
    LerCampos(*agro.defensivo.New(), d, campos::kDefensivo, TBuscaCampo::NomeLocal);
  if (const TVozuXmlNode* guia = FilhoLocal(ANode, "guiaTransito")) {
    TguiaTransito& g = agro.guiaTransito;
    LerCampos(g, guia, campos::kGuiaTransito, TBuscaCampo::NomeLocal);
    // The number is read as an integer and stored as text, after the table so that this form is
    // the one that remains.
    g.nGuia = vero::rtl::IntToStr(LerConteudoTag(FilhoLocal(guia, "nGuia"), F::fcInteiro).AsInteger());
  }
}

}  // namespace vero::documents::nfe
