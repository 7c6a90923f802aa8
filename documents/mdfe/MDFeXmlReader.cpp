// The MDF-e XML reader: children are found by their exact name, so an
// element with a prefix is not the element of the layout. Rows the writer
// only writes, or that read by another rule, are read by hand.

#include "documents/mdfe/MDFeXmlReader.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/mdfe/MDFeCampos.h"
#include "documents/mdfe/MDFeCamposModais.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::mdfe {

namespace {

using vero::rtl::Exception;
namespace conv = vknConversao;
namespace cv = vkmdfeConversaoMDFe;
using No = TVozuXmlNode;

// A null parent gives a null child, so lookups chain without a test at each step: LerProtocolo can
// be handed a missing protMDFe, and its own lookup of infProt then ends the read.
const No* Filho(const No* pai, std::string_view tag) { return pai == nullptr ? nullptr : pai->ChildNodes().Find(tag); }
std::vector<No*> Filhos(const No* pai, std::string_view tag) {
  return pai == nullptr ? std::vector<No*>{} : pai->ChildNodes().FindAll(tag);
}
std::string Texto(const No* pai, std::string_view tag) {
  return LerConteudoTag(Filho(pai, tag), TFormatoCampo::fcTexto).AsString();
}

template <typename G>
void Ler(G& g, const No* no, Tabela<G> tabela) {
  LerCampos(g, no, tabela, TBuscaCampo::Nome);
}
// Only the named rows of the table.
template <typename G>
void LerSo(G& g, const No* no, Tabela<G> tabela, std::initializer_list<std::string_view> tags) {
  // A row is read only when its tag is among the names given and it has an Atribuir; a row without
  // one has no way to store a value in the model. Names that match no row are passed over
  // silently.
  for (const TDescricaoCampo<G>& c : tabela) {
    bool dentro = false;
    for (std::string_view t : tags) dentro = dentro || c.Tag == t;
    if (dentro && c.Membro.Atribuir != nullptr) LerCampo(g, no, c, TBuscaCampo::Nome);
  }
}
// The table's rows but the named ones.
template <typename G>
void LerSem(G& g, const No* no, Tabela<G> tabela, std::initializer_list<std::string_view> fora) {
  for (const TDescricaoCampo<G>& c : tabela) {
    // Rows without a tag or without an Atribuir are skipped along with the named ones. The callers
    // name the fields whose absence has a meaning of its own and read those by hand afterwards.
    bool pular = c.Tag.empty() || c.Membro.Atribuir == nullptr;
    for (std::string_view f : fora) pular = pular || c.Tag == f;
    if (!pular) LerCampo(g, no, c, TBuscaCampo::Nome);
  }
}

// The list is emptied, then gets one item per child of the tag.
template <typename TLista, typename FItem>
void LerLista(TLista& lista, const No* pai, std::string_view tag, FItem lerItem) {
  // Emptying comes first, so a second read replaces the items instead of adding to them. A null
  // parent or a parent without the tag leaves the list empty. This differs from the single groups,
  // which return early and keep what the model already held.
  lista.Clear();
  for (const No* f : Filhos(pai, tag)) lerItem(*lista.New(), f);
}

template <typename TItem>
auto ComTabela(Tabela<TItem> tabela) {
  // Returns the item reader that LerLista expects, for items that are one flat table with nothing
  // nested. Items with lists or groups below them pass their own lambda instead.
  return [tabela](TItem& item, const No* no) { Ler(item, no, tabela); };
}

// ---- identification and issuer ----

void LerIde(TIde& ide, const No* no, double versao) {
  // Without the element nothing in ide changes, its two lists included, because the return comes
  // before LerLista could empty them.
  if (no == nullptr) return;
  Ler(ide, no, campos::kIde);
  LerLista(ide.infMunCarrega, no, "infMunCarrega", ComTabela<TinfMunCarregaCollectionItem>(campos::kInfMunCarrega));
  LerLista(ide.infPercurso, no, "infPercurso", ComTabela<TinfPercursoCollectionItem>(campos::kInfPercurso));
  // The two indicators are kept out of the table read because their absence has to mean No, which
  // the lines below set.
  LerSem(ide, no, campos::kIdeViagem, {"indCanalVerde", "indCarregaPosterior"});
  // Yes only for "1"; the older layout has neither.
  if (versao >= campos::kV300) {
    // Under the newer layout a missing tag overwrites the model with No. The writer relies on
    // this: it writes each indicator only when it is Yes, so No travels as an absent element.
    ide.indCanalVerde = Texto(no, "indCanalVerde") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
    ide.indCarregaPosterior = Texto(no, "indCarregaPosterior") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
  }
}

void LerEmit(Temit& e, const No* no) {
  if (no == nullptr) return;
  e.CNPJCPF = LerCNPJCPFNode(no);
  Ler(e, no, campos::kEmit);
  if (const No* ender = Filho(no, "enderEmit")) Ler(e.enderEmit, ender, campos::kEnderEmit);
}

// ---- road modal ----

void LerProp(Tprop& p, const No* no) {
  if (no == nullptr) return;
  p.CNPJCPF = LerCNPJCPFNode(no);
  Ler(p, no, campos::kProp);
}

void LerDisp(TdispCollection& lista, const No* valePed) {
  LerLista(lista, valePed, "disp", [](TdispCollectionItem& d, const No* no) {
    Ler(d, no, campos::kDisp);
    // A person pays under another tag into the same field.
    if (d.CNPJPg.empty()) d.CNPJPg = Texto(no, "CPFPg");
  });
}

void LerInfPag(TinfPagCollectionItem& p, const No* no) {
  Ler(p, no, campos::kInfPag);
  p.CNPJCPF = LerCNPJCPFNode(no);
  LerLista(p.Comp, no, "Comp", ComTabela<TCompCollectionItem>(campos::kComp));
  // The advance indicator is left out here so that the test below can tell an absent or empty
  // element from a given one.
  LerSem(p, no, campos::kInfPagValores, {"indAntecipaAdiant"});
  // Absent or empty keeps the item's own value.
  if (const std::string a = Texto(no, "indAntecipaAdiant"); !a.empty()) {
    bool ok = false;
    p.indAntecipaAdiant = conv::StrToIndicadorFlag(ok, a);
  }
  LerLista(p.infPrazo, no, "infPrazo", ComTabela<TInfPrazoCollectionItem>(campos::kInfPrazo));
  Ler(p, no, campos::kInfPagAntecip);
  if (const No* banco = Filho(no, "infBanc")) Ler(p.infBanc, banco, campos::kInfBanc);
}

void LerInfANTT(TinfANTT& a, const No* no) {
  if (no == nullptr) return;
  Ler(a, no, campos::kInfANTT);
  LerLista(a.infCIOT, no, "infCIOT", [](TinfCIOTCollectionItem& i, const No* f) {
    Ler(i, f, campos::kInfCIOT);
    i.CNPJCPF = LerCNPJCPFNode(f);
  });
  // When the voucher group is absent, its disp list is not emptied either, since LerDisp is never
  // reached.
  if (const No* vale = Filho(no, "valePed")) {
    Ler(a.valePed, vale, campos::kValePed);
    LerDisp(a.valePed.disp, vale);
  }
  LerLista(a.infContratante, no, "infContratante", [](TinfContratanteCollectionItem& i, const No* f) {
    Ler(i, f, campos::kInfContratante);
    i.CNPJCPF = LerCNPJCPFNode(f);
    if (const No* contrato = Filho(f, "infContrato")) Ler(i.infContrato, contrato, campos::kInfContrato);
  });
  LerLista(a.infPag, no, "infPag", LerInfPag);
}

void LerVeicTracao(TveicTracao& v, const No* no) {
  if (no == nullptr) return;
  Ler(v, no, campos::kVeicTracao);
  // Filho may return null here; LerProp then leaves the owner untouched, so a vehicle without a
  // separate owner needs no test at this point.
  LerProp(v.prop, Filho(no, "prop"));
  LerLista(v.condutor, no, "condutor", ComTabela<TcondutorCollectionItem>(campos::kCondutor));
  Ler(v, no, campos::kVeicTracaoFim);
}

void LerRodo(Trodo& r, const No* no) {
  if (no == nullptr) return;
  Ler(r, no, campos::kRodo);
  LerInfANTT(r.infANTT, Filho(no, "infANTT"));
  // The older layout's name of the same vehicle.
  LerVeicTracao(r.veicTracao, Filho(no, "veicTracao"));
  // Both names fill the same object. If this element is absent, LerVeicTracao returns at once and
  // what was read from veicTracao stays. If both were present, the drivers of this one would
  // replace those of the first, because the list is emptied again.
  LerVeicTracao(r.veicTracao, Filho(no, "veicPrincipal"));
  LerLista(r.veicReboque, no, "veicReboque", [](TveicReboqueCollectionItem& v, const No* f) {
    Ler(v, f, campos::kVeicReboque);
    LerProp(v.prop, Filho(f, "prop"));
    Ler(v, f, campos::kVeicReboqueFim);
  });
  Ler(r, no, campos::kRodoCodAgPorto);
  // The 1.00 voucher under rodo has three fields.
  if (const No* vale = Filho(no, "valePed")) {
    // These items go to the voucher list of rodo itself, not to the one inside infANTT that
    // LerDisp fills. Only the three named rows are taken from the shared table, and CPFPg is not
    // looked for.
    LerLista(r.valePed.disp, vale, "disp", [](TdispCollectionItem& d, const No* f) {
      LerSo(d, f, campos::kDisp, {"CNPJForn", "CNPJPg", "nCompra"});
    });
  }
  LerLista(r.lacRodo, no, "lacRodo", ComTabela<TlacresCollectionItem>(campos::kLacRodo));
}

// ---- air, waterway and rail ----

void LerAereo(Taereo& a, const No* no) {
  if (no != nullptr) Ler(a, no, campos::kAereo);
}

void LerAquav(Taquav& a, const No* no) {
  if (no == nullptr) return;
  Ler(a, no, campos::kAquav);
  Ler(a, no, campos::kAquavMMSI);
  LerLista(a.infTermCarreg, no, "infTermCarreg", ComTabela<TinfTermCarregCollectionItem>(campos::kInfTermCarreg));
  LerLista(a.infTermDescarreg, no, "infTermDescarreg",
           ComTabela<TinfTermDescarregCollectionItem>(campos::kInfTermDescarreg));
  LerLista(a.infEmbComb, no, "infEmbComb", ComTabela<TinfEmbCombCollectionItem>(campos::kInfEmbComb));
  LerLista(a.infUnidCargaVazia, no, "infUnidCargaVazia",
           ComTabela<TinfUnidCargaVaziaCollectionItem>(campos::kInfUnidCargaVazia));
  LerLista(a.infUnidTranspVazia, no, "infUnidTranspVazia",
           ComTabela<TinfUnidTranspVaziaCollectionItem>(campos::kInfUnidTranspVazia));
}

void LerFerrov(Tferrov& f, const No* no) {
  if (no == nullptr) return;
  // The train's fields sit one level down, inside trem, while the wagons are direct children of
  // ferrov. A missing trem therefore does not stop the wagons from being read.
  if (const No* trem = Filho(no, "trem")) Ler(f, trem, campos::kTrem);
  LerLista(f.vag, no, "vag", ComTabela<TvagCollectionItem>(campos::kVag));
}

void LerInfModal(TMDFe& m, const No* no) {
  if (no == nullptr) return;
  // The choice rests on ide.modal, so LerIde must have run before this. If the document has no
  // ide, the modal already in the model decides. A group of another modal is ignored: with
  // moAereo, a rodo element is not read.
  switch (m.ide.modal) {
    case TModalMDFe::moRodoviario: LerRodo(m.rodo, Filho(no, "rodo")); break;
    case TModalMDFe::moAereo: LerAereo(m.aereo, Filho(no, "aereo")); break;
    case TModalMDFe::moAquaviario: LerAquav(m.aquav, Filho(no, "aquav")); break;
    case TModalMDFe::moFerroviario: LerFerrov(m.ferrov, Filho(no, "ferrov")); break;
  }
}

// ---- documents ----

void LerUnidades(TinfUnidTranspCTeCollection& lista, const No* doc) {
  // Shared by the five kinds of document that infDoc can hold. It reads three levels, from
  // transport units to their cargo units to the seals of each, and every level empties its list
  // before filling it.
  LerLista(lista, doc, "infUnidTransp", [](TinfUnidTranspCollectionItem& u, const No* no) {
    Ler(u, no, campos::kInfUnidTransp);
    LerLista(u.lacUnidTransp, no, "lacUnidTransp", ComTabela<TlacresCollectionItem>(campos::kLacUnidTransp));
    LerLista(u.infUnidCarga, no, "infUnidCarga", [](TinfUnidCargaCollectionItem& k, const No* c) {
      Ler(k, c, campos::kInfUnidCarga);
      LerLista(k.lacUnidCarga, c, "lacUnidCarga", ComTabela<TlacresCollectionItem>(campos::kLacUnidCarga));
      // The prorated quantity has a table of its own because the writer places it after the seals.
      // Reading goes by name, so the order matters only for the writer, but both tables must be
      // read to get every field.
      Ler(k, c, campos::kInfUnidCargaQtdRat);
    });
    Ler(u, no, campos::kInfUnidTranspQtdRat);
  });
}

void LerPeri(TPeriCTeCollection& lista, const No* doc) {
  LerLista(lista, doc, "peri", ComTabela<TPeriCollectionItem>(campos::kPeri));
}

void LerInfDoc(TinfDoc& d, const No* no) {
  if (no == nullptr) return;
  // All five kinds of document are read wherever they occur, whatever ide.tpEmit or the modal
  // says. The writer is stricter and picks the kinds by issuer type and modal, so a document read
  // here may be left out when the manifest is written again.
  LerLista(d.infMunDescarga, no, "infMunDescarga", [](TinfMunDescargaCollectionItem& m, const No* mun) {
    Ler(m, mun, campos::kInfMunDescarga);
    LerLista(m.infCTe, mun, "infCTe", [](TinfCTeCollectionItem& c, const No* f) {
      Ler(c, f, campos::kInfCTe);
      LerUnidades(c.infUnidTransp, f);
      LerPeri(c.peri, f);
      if (const No* parcial = Filho(f, "infEntregaParcial"))
        Ler(c.infEntregaParcial, parcial, campos::kInfEntregaParcial);
      Ler(c, f, campos::kInfCTePrestParcial);
      LerLista(c.infNFePrestParcial, f, "infNFePrestParcial",
               ComTabela<TinfNFePrestParcialCollectionItem>(campos::kInfNFePrestParcial));
    });
    LerLista(m.infCT, mun, "infCT", [](TinfCTCollectionItem& c, const No* f) {
      Ler(c, f, campos::kInfCT);
      LerUnidades(c.infUnidTransp, f);
    });
    LerLista(m.infNFe, mun, "infNFe", [](TinfNFeCollectionItem& c, const No* f) {
      Ler(c, f, campos::kInfNFe);
      LerUnidades(c.infUnidTransp, f);
      LerPeri(c.peri, f);
    });
    LerLista(m.infNF, mun, "infNF", [](TinfNFCollectionItem& c, const No* f) {
      Ler(c, f, campos::kInfNF);
      LerUnidades(c.infUnidTransp, f);
    });
    LerLista(m.infMDFeTransp, mun, "infMDFeTransp", [](TinfMDFeTranspCollectionItem& c, const No* f) {
      Ler(c, f, campos::kInfMDFeTransp);
      LerUnidades(c.infUnidTransp, f);
      LerPeri(c.peri, f);
    });
  });
}

// ---- insurance, product, totals and the closing groups ----

void LerSeg(TSegCollectionItem& s, const No* no) {
  // The group holds two registrations that must not be mixed: the one of the responsible party
  // goes to CNPJCPF, the insurer's to CNPJ. Each is looked up inside its own subgroup.
  if (const No* resp = Filho(no, "infResp")) {
    Ler(s, resp, campos::kInfResp);
    s.CNPJCPF = LerCNPJCPFNode(resp);
  }
  if (const No* seg = Filho(no, "infSeg")) {
    Ler(s, seg, campos::kInfSeg);
    s.CNPJ = Texto(seg, "CNPJ");
  }
  Ler(s, no, campos::kSeg);
  LerLista(s.aver, no, "nAver", [](TAverCollectionItem& a, const No* f) {
    // nAver repeats directly under seg with no element around it, so the item's text is that of
    // the node itself, not of a child.
    a.nAver = LerConteudoTag(f, TFormatoCampo::fcTexto).AsString();
  });
}

void LerProdPred(TprodPred& p, const No* no) {
  if (no == nullptr) return;
  Ler(p, no, campos::kProdPred);
  const No* lotacao = Filho(no, "infLotacao");
  if (lotacao == nullptr) return;
  // Reads one of the two places. Both the postal code table and the coordinates table are tried,
  // since the document may use either; the writer puts out only one of them.
  const auto local = [lotacao](TinfLocal& l, std::string_view tag) {
    const No* f = Filho(lotacao, tag);
    if (f == nullptr) return;
    Ler(l, f, campos::kInfLocalCEP);
    Ler(l, f, campos::kInfLocalCoordenadas);
  };
  local(p.infLocalCarrega, "infLocalCarrega");
  local(p.infLocalDescarrega, "infLocalDescarrega");
}

void LerInfRespTec(TinfRespTec& r, const No* no) {
  if (no == nullptr) return;
  // The registration is not left to the tables, as the writer also puts it out by hand before the
  // rows of kInfRespTec.
  r.CNPJ = Texto(no, "CNPJ");
  Ler(r, no, campos::kInfRespTec);
  Ler(r, no, campos::kInfRespTecCSRT);
}

void LerSupl(TinfMDFeSupl& s, const No* no) {
  if (no == nullptr) return;
  Ler(s, no, campos::kInfMDFeSupl);
  // A text that carries the markers literally.
  std::string& qr = s.qrCodMDFe;
  // The lengths 9 and 3 are those of the opening and closing markers. A text of 15 characters with
  // abc between them loses the first nine, then the last three, and abc remains. The writer adds
  // both markers itself, so keeping them here would double them on the next write. Only the first
  // occurrence of each is removed.
  if (const size_t i = qr.find("<![CDATA["); i != std::string::npos) qr.erase(i, 9);
  if (const size_t i = qr.find("]]>"); i != std::string::npos) qr.erase(i, 3);
}

void LerProtocolo(TProcDFe& p, const No* prot) {
  const No* inf = Filho(prot, "infProt");
  // Without infProt the model keeps the protocol it had. That matters beyond this reader, because
  // the writer takes a filled nProt as the sign that the manifest is processed and wraps it in
  // mdfeProc.
  if (inf == nullptr) return;
  p.tpAmb = VozuDFeConversao::StrToTipoAmbiente(Texto(inf, "tpAmb"));
  p.verAplic = Texto(inf, "verAplic");
  p.chDFe = Texto(inf, "chMDFe");
  p.dhRecbto = LerConteudoTag(Filho(inf, "dhRecbto"), TFormatoCampo::fcDataHora).AsDateTime();
  p.nProt = Texto(inf, "nProt");
  p.digVal = Texto(inf, "digVal");
  p.cStat = LerConteudoTag(Filho(inf, "cStat"), TFormatoCampo::fcInteiro).AsInteger();
  p.xMotivo = Texto(inf, "xMotivo");
  p.cMsg = LerConteudoTag(Filho(inf, "cMsg"), TFormatoCampo::fcInteiro).AsInteger();
  p.xMsg = Texto(inf, "xMsg");
}

}  // namespace

bool TMDFeXmlReader::LerXml() {
  if (mdfe_ == nullptr) throw Exception("Destino não informado, informe a classe [TMDFe] de destino.");
  if (Arquivo().empty()) throw Exception("Arquivo xml da MDFe não carregado.");
  Document().Clear();
  Document().LoadFromXml(Arquivo());
  TMDFe& m = *mdfe_;

  const No* raiz = Document().Root();
  const No* manifesto = raiz;
  // Both spellings of the processed root are accepted, though the writer only produces mdfeProc.
  // The protocol is read before the manifest, so it is already in the model if a later check
  // raises.
  if (raiz != nullptr && (raiz->Name() == "MDFeProc" || raiz->Name() == "mdfeProc")) {
    LerProtocolo(m.procMDFe, Filho(raiz, "protMDFe"));
    manifesto = Filho(raiz, "MDFe");
  }
  // Reached with null when there is no root or when a processed root holds no MDFe. This counts as
  // success: the protocol, if there was one, has been read and the rest of the model is unchanged.
  if (manifesto == nullptr) return true;

  const No* inf = Filho(manifesto, "infMDFe");
  // A root of some other name has been taken as the manifest up to here; lacking infMDFe, it is
  // refused at this point.
  if (inf == nullptr) throw Exception("Arquivo xml incorreto.");
  const TVozuXmlAttribute* id = inf->Attributes().Find("Id");
  if (id == nullptr) throw Exception("Não encontrei o atributo: Id");
  m.infMDFe.Id = id->Content();
  const TVozuXmlAttribute* versao = inf->Attributes().Find("versao");
  if (versao == nullptr) throw Exception("Não encontrei o atributo: versao");
  // Kept as a number because LerIde compares it with kV300. Id was stored just before, so a
  // manifest without versao raises with the new Id already in the model.
  m.infMDFe.versao = vero::foundation::TextoParaFloat(versao->Content());

  // ide goes first because LerInfModal depends on the modal it brings. The other groups do not
  // depend on each other.
  LerIde(m.ide, Filho(inf, "ide"), m.infMDFe.versao);
  LerEmit(m.emit, Filho(inf, "emit"));
  LerInfModal(m, Filho(inf, "infModal"));
  LerInfDoc(m.infDoc, Filho(inf, "infDoc"));
  // Lists that hang directly from infMDFe are emptied even when the document has none of them,
  // while an absent single group such as tot or infAdic keeps the model's earlier values. Reading
  // into a fresh model avoids a mix of two manifests.
  LerLista(m.seg, inf, "seg", LerSeg);
  LerProdPred(m.prodPred, Filho(inf, "prodPred"));
  if (const No* tot = Filho(inf, "tot")) Ler(m.tot, tot, campos::kTot);
  LerLista(m.lacres, inf, "lacres", ComTabela<TlacresCollectionItem>(campos::kLacres));
  LerLista(m.autXML, inf, "autXML", [](TautXMLCollectionItem& a, const No* f) { a.CNPJCPF = LerCNPJCPFNode(f); });
  if (const No* adic = Filho(inf, "infAdic")) Ler(m.infAdic, adic, campos::kInfAdic);
  LerInfRespTec(m.infRespTec, Filho(inf, "infRespTec"));

  // The supplement and the signature are siblings of infMDFe, not children, so they are looked up
  // under the manifest element.
  LerSupl(m.infMDFeSupl, Filho(manifesto, "infMDFeSupl"));
  LerSignature(Filho(manifesto, "Signature"), m.signature);
  return true;
}

}  // namespace vero::documents::mdfe
