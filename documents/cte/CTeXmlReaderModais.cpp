// The CT-e XML reader's transport contents: cargo, documents, previous
// documents, insurance, the modals, billing, substitution, the simplified
// CT-e's items and the GTV-e's details.

#include <string>

#include "documents/cte/CTeXmlReaderLeitura.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte::leitura {

namespace {

template <typename Lista, typename G>
void LerLista(Lista& lista, const TVozuXmlNode* pai, std::string_view tag, std::span<const TDescricaoCampo<G>> tabela) {
  lista.Clear();
  for (const TVozuXmlNode* n : Filhos(pai, tag)) Ler(*lista.New(), n, tabela);
}

// The cargo measure is the code's number, 0 to 5; any other whole number
// has no unit to stand for.
TUnidMed UnidMedDoTexto(const std::string& texto) {
  const int n = vero::rtl::StrToInt(texto);
  if (n < 0 || n > static_cast<int>(TUnidMed::uMMBTU))
    throw vero::foundation::EVozuException("Valor string inválido para TUnidMed: " + texto);
  return static_cast<TUnidMed>(n);
}

void LerInfUnidCarga(TinfUnidCargaCollection& lista, const TVozuXmlNode* pai) {
  for (const TVozuXmlNode* u : Filhos(pai, "infUnidCarga")) {
    TinfUnidCargaCollectionItem& item = *lista.New();
    Ler(item, u, campos::kInfUnidCarga);
    for (const TVozuXmlNode* l : Filhos(u, "lacUnidCarga")) Ler(*item.lacUnidCarga.New(), l, campos::kLacUnidCarga);
    Ler(item, u, campos::kInfUnidCargaRateio);
  }
}

template <typename Item>
void LerUnidades(Item& item, const TVozuXmlNode* no) {
  for (const TVozuXmlNode* t : Filhos(no, "infUnidTransp")) {
    TinfUnidTranspCollectionItem& u = *item.infUnidTransp.New();
    Ler(u, t, campos::kInfUnidTransp);
    for (const TVozuXmlNode* l : Filhos(t, "lacUnidTransp")) Ler(*u.lacUnidTransp.New(), l, campos::kLacUnidTransp);
    LerInfUnidCarga(u.infUnidCarga, t);
    Ler(u, t, campos::kInfUnidTranspRateio);
  }
  LerInfUnidCarga(item.infUnidCarga, no);
}

// The key under "chave", or under "chNFe" when that is empty.
void LerInfNFe(TInfNFeCollection& lista, const TVozuXmlNode* pai) {
  lista.Clear();
  for (const TVozuXmlNode* n : Filhos(pai, "infNFe")) {
    TInfNFeCollectionItem& item = *lista.New();
    LerSem(item, n, Tabela<TInfNFeCollectionItem>(campos::kInfNFe), {"chNFe"});
    if (item.chave.empty()) item.chave = Texto(n, "chNFe");
    LerUnidades(item, n);
  }
}

void LerInfDoc(TInfDoc& d, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  d.infNF.Clear();
  for (const TVozuXmlNode* n : Filhos(no, "infNF")) {
    TInfNFCollectionItem& item = *d.infNF.New();
    Ler(item, n, campos::kInfNF);
    LerUnidades(item, n);
  }
  LerInfNFe(d.infNFe, no);
  d.infOutros.Clear();
  for (const TVozuXmlNode* n : Filhos(no, "infOutros")) {
    TInfOutrosCollectionItem& item = *d.infOutros.New();
    Ler(item, n, campos::kInfOutros);
    LerUnidades(item, n);
  }
  LerLista(d.infDCe, no, "infDCe", Tabela<TInfDCeCollectionItem>(campos::kInfDCe));
}

void LerDocAnt(TDocAnt& d, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  d.emiDocAnt.Clear();
  for (const TVozuXmlNode* e : Filhos(no, "emiDocAnt")) {
    TEmiDocAntCollectionItem& item = *d.emiDocAnt.New();
    item.CNPJCPF = LerCNPJCPFNode(e);
    item.IE = Texto(e, "IE");
    Ler(item, e, campos::kEmiDocAnt);
    for (const TVozuXmlNode* i : Filhos(e, "idDocAnt")) {
      TIdDocAntCollectionItem& id = *item.idDocAnt.New();
      for (const TVozuXmlNode* p : Filhos(i, "idDocAntPap")) Ler(*id.idDocAntPap.New(), p, campos::kIdDocAntPap);
      // The older layout's "chave" is left alone.
      for (const TVozuXmlNode* p : Filhos(i, "idDocAntEle"))
        LerSem(*id.idDocAntEle.New(), p, Tabela<TIdDocAntEleCollectionItem>(campos::kIdDocAntEle), {"chave"});
    }
  }
}

void LerRodo(TRodo& r, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(r, no, campos::kRodo);
  r.occ.Clear();
  for (const TVozuXmlNode* o : Filhos(no, "occ")) {
    TOccCollectionItem& item = *r.occ.New();
    Ler(item, o, campos::kOcc);
    if (const TVozuXmlNode* e = Filho(o, "emiOcc")) {
      item.emiOcc.CNPJ = Texto(e, "CNPJ");
      Ler(item.emiOcc, e, campos::kEmiOcc);
    }
  }
  LerLista(r.valePed, no, "valePed", Tabela<TValePedCollectionItem>(campos::kValePed));
  r.veic.Clear();
  for (const TVozuXmlNode* v : Filhos(no, "veic")) {
    TVeicCollectionItem& item = *r.veic.New();
    LerSem(item, v, Tabela<TVeicCollectionItem>(campos::kVeic), {"cInt"});
    item.cInt = std::to_string(LerConteudoTag(Filho(v, "cInt"), TFormatoCampo::fcInteiro).AsInteger());
    if (const TVozuXmlNode* p = Filho(v, "prop")) {
      item.prop.CNPJCPF = LerCNPJCPFNode(p);
      Ler(item.prop, p, campos::kPropRNTRC);
      item.prop.IE = Texto(p, "IE");
      Ler(item.prop, p, campos::kProp);
    }
  }
  LerLista(r.lacRodo, no, "lacRodo", Tabela<TLacreCollectionItem>(campos::kLacRodo));
  LerLista(r.moto, no, "moto", Tabela<TMotoCollectionItem>(campos::kMoto));
}

void LerRodoOS(TRodoOS& r, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(r, no, campos::kRodoOS);
  if (const TVozuXmlNode* v = Filho(no, "veic")) {
    Ler(r.veic, v, campos::kVeicOS);
    Ler(r.veic, v, campos::kVeicOSUF);
    if (const TVozuXmlNode* p = Filho(v, "prop")) {
      r.veic.prop.CNPJCPF = LerCNPJCPFNode(p);
      Ler(r.veic.prop, p, campos::kPropOS);
      r.veic.prop.IE = Texto(p, "IE");
      Ler(r.veic.prop, p, campos::kPropOSFim);
    }
  }
  if (const TVozuXmlNode* f = Filho(no, "infFretamento")) {
    Ler(r.infFretamento, f, campos::kInfFretamento);
    r.infFretamento.dhViagem = DataHora(f, "dhViagem");
  }
}

void LerAereo(TAereo& a, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(a, no, campos::kAereo);
  if (const TVozuXmlNode* t = Filho(no, "tarifa")) Ler(a.tarifa, t, campos::kTarifa);
  if (const TVozuXmlNode* n = Filho(no, "natCarga")) {
    Ler(a.natCarga, n, campos::kNatCarga);
    Ler(a.natCarga, n, campos::kNatCargaCIMP);
    a.natCarga.cInfManu.Clear();
    // One item per child, through the later layouts' two-digit row (an
    // unknown code gives its first value).
    const TDescricaoCampo<TpInfManuCollectionItem>& linha = campos::kCInfManu[1];
    for (const TVozuXmlNode* c : n->ChildNodes())
      if (c->Name() == "cInfManu") linha.Membro.Atribuir(*a.natCarga.cInfManu.New(), LerConteudoTag(c, linha.Formato));
  }
  a.peri.Clear();
  for (const TVozuXmlNode* p : Filhos(no, "peri")) {
    TPeriCollectionItem& item = *a.peri.New();
    Ler(item, p, campos::kPeri);
    Ler(item, Filho(p, "infTotAP"), campos::kInfTotAP);
  }
}

void LerAquav(TAquav& a, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(a, no, campos::kAquav);
  LerSem(a, no, Tabela<TAquav>(campos::kAquavViagem), {"tpNav"});
  if (const std::string t = Texto(no, "tpNav"); !t.empty()) a.tpNav = VozuDFeConversao::StrToTipoNavegacao(t);
  LerLista(a.balsa, no, "balsa", Tabela<TBalsaCollectionItem>(campos::kBalsa));
  a.detCont.Clear();
  for (const TVozuXmlNode* d : Filhos(no, "detCont")) {
    TdetContCollectionItem& item = *a.detCont.New();
    Ler(item, d, campos::kDetCont);
    LerLista(item.lacre, d, "lacre", Tabela<TLacreCollectionItem>(campos::kLacreAquav));
    if (const TVozuXmlNode* i = Filho(d, "infDoc")) {
      for (const TVozuXmlNode* n : Filhos(i, "infNF")) Ler(*item.infDoc.infNF.New(), n, campos::kInfNFAquav);
      for (const TVozuXmlNode* n : Filhos(i, "infNFe")) Ler(*item.infDoc.infNFe.New(), n, campos::kInfNFeAquav);
    }
  }
}

void LerFerrov(TFerrov& f, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(f, no, campos::kFerrovTpTraf);
  Ler(f, no, campos::kFerrov);
  if (const TVozuXmlNode* t = Filho(no, "trafMut")) {
    Ler(f.trafMut, t, campos::kTrafMut);
    f.ferroEnv.Clear();
    for (const TVozuXmlNode* e : Filhos(t, "ferroEnv")) {
      TFerroEnvCollectionItem& item = *f.ferroEnv.New();
      item.CNPJ = Texto(e, "CNPJ");
      Ler(item, e, campos::kFerroEnv);
      Ler(item.enderFerro, Filho(e, "enderFerro"), campos::kEnderecoLinhas<TEnderFerro>);
    }
  }
}

void LerMultimodal(TMultimodal& m, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(m, no, campos::kMultimodal);
  if (const TVozuXmlNode* s = Filho(no, "seg")) {
    if (const TVozuXmlNode* i = Filho(s, "infSeg")) {
      Ler(m, i, campos::kInfSeg);
      m.CNPJ = Texto(i, "CNPJ");
    }
    Ler(m, s, campos::kSegMultimodal);
  }
}

}  // namespace

void LerComp(TCompCollection& lista, const TVozuXmlNode* pai) {
  LerLista(lista, pai, "Comp", Tabela<TCompCollectionItem>(campos::kComp));
}

void LerInfCarga(TInfCarga& c, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(c, no, campos::kInfCarga);
  Ler(c, no, campos::kInfCargaAverb);
  c.infQ.Clear();
  for (const TVozuXmlNode* q : Filhos(no, "infQ")) {
    TInfQCollectionItem& item = *c.infQ.New();
    item.cUnid = UnidMedDoTexto(Texto(q, "cUnid"));
    LerSem(item, q, Tabela<TInfQCollectionItem>(campos::kInfQ), {"cUnid"});
  }
}

void LerCobr(TCobr& c, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  if (const TVozuXmlNode* f = Filho(no, "fat")) Ler(c.fat, f, campos::kFat);
  LerLista(c.dup, no, "dup", Tabela<TDupCollectionItem>(campos::kDup));
}

void LerInfCteSub(TInfCteSub& s, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  LerSem(s, no, Tabela<TInfCteSub>(campos::kInfCteSub), {"indAlteraToma"});
  if (const std::string i = Texto(no, "indAlteraToma"); !i.empty())
    s.indAlteraToma = VozuDFeConversao::StrToIndicador(i);
  if (const TVozuXmlNode* t = Filho(no, "tomaICMS")) {
    Ler(s.tomaICMS, t, campos::kTomaICMS);
    if (const TVozuXmlNode* r = Filho(t, "refNF")) {
      s.tomaICMS.refNF.CNPJCPF = LerCNPJCPFNode(r);
      Ler(s.tomaICMS.refNF, r, campos::kRefNF);
    }
  }
  if (const TVozuXmlNode* t = Filho(no, "tomaNaoICMS")) Ler(s.tomaNaoICMS, t, campos::kTomaNaoICMS);
}

void LerInfCTeNorm(TInfCTeNorm& n, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(n, no, campos::kRefCTeCanc);
  if (const TVozuXmlNode* s = Filho(no, "infServico")) {
    Ler(n.infServico, s, campos::kInfServico);
    Ler(n.infServico, Filho(s, "infQ"), campos::kInfServicoQ);
  }
  n.infDocRef.Clear();
  for (const TVozuXmlNode* r : Filhos(no, "infDocRef")) {
    TinfDocRefCollectionItem& item = *n.infDocRef.New();
    Ler(item, r, campos::kInfDocRef);
    Ler(item, r, campos::kInfDocRefBPe);
  }
  LerInfCarga(n.infCarga, Filho(no, "infCarga"));
  LerInfDoc(n.infDoc, Filho(no, "infDoc"));
  LerDocAnt(n.docAnt, Filho(no, "docAnt"));
  for (const TVozuXmlNode* s : Filhos(no, "seg")) {
    TSegCollectionItem& item = *n.seg.New();
    Ler(item, s, campos::kSeg);
    Ler(item, s, campos::kSegCTe);
  }
  if (const TVozuXmlNode* m = Filho(no, "infModal")) {
    LerRodo(n.rodo, Filho(m, "rodo"));
    LerRodoOS(n.rodoOS, Filho(m, "rodoOS"));
    LerAereo(n.aereo, Filho(m, "aereo"));
    LerAquav(n.aquav, Filho(m, "aquav"));
    LerFerrov(n.ferrov, Filho(m, "ferrov"));
    if (const TVozuXmlNode* d = Filho(m, "duto")) Ler(n.duto, d, campos::kDuto);
    LerMultimodal(n.multimodal, Filho(m, "multimodal"));
  }
  LerLista(n.veicNovos, no, "veicNovos", Tabela<TVeicNovosCollectionItem>(campos::kVeicNovos));
  LerCobr(n.cobr, Filho(no, "cobr"));
  for (const TVozuXmlNode* g : Filhos(no, "infGTVe")) {
    TinfGTVeCollectionItem& item = *n.infGTVe.New();
    Ler(item, g, campos::kInfGTVe);
    for (const TVozuXmlNode* c : Filhos(g, "Comp")) Ler(*item.Comp.New(), c, campos::kInfGTVeComp);
  }
  LerInfCteSub(n.infCteSub, Filho(no, "infCteSub"));
  if (const TVozuXmlNode* g = Filho(no, "infGlobalizado")) Ler(n.infGlobalizado, g, campos::kInfGlobalizado);
  if (const TVozuXmlNode* v = Filho(no, "infServVinc"))
    LerLista(n.infServVinc.infCTeMultimodal, v, "infCTeMultimodal",
             Tabela<TInfCTeMultimodalCollectionItem>(campos::kInfCTeMultimodal));
}

void LerInfCteComp(TCTe& cte, const TVozuXmlNode* infCte) {
  // The older layout's "chave" is left alone.
  const std::vector<TVozuXmlNode*> lista = Filhos(infCte, "infCteComp");
  if (cte.infCte.versao > 3) {
    cte.infCteCompLista.Clear();
    for (const TVozuXmlNode* c : lista) Ler(*cte.infCteCompLista.New(), c, campos::kInfCteCompLista);
  } else if (!lista.empty()) {
    LerSem(cte.infCteComp, lista.front(), Tabela<TInfCteComp>(campos::kInfCteComp), {"chave"});
  }
}

void LerInfCteAnu(TInfCteAnu& a, const TVozuXmlNode* no) {
  if (no != nullptr) Ler(a, no, campos::kInfCteAnu);
}

void LerDet(TdetCollection& det, const TVozuXmlNode* infCte) {
  det.Clear();
  for (const TVozuXmlNode* d : Filhos(infCte, "det")) {
    TdetCollectionItem& item = *det.New();
    Ler(item, d, campos::kDet);
    LerComp(item.Comp, d);
    LerInfNFe(item.infNFe, d);
    item.infDocAnt.Clear();
    for (const TVozuXmlNode* a : Filhos(d, "infDocAnt")) {
      TinfDocAntCollectionItem& ant = *item.infDocAnt.New();
      Ler(ant, a, campos::kInfDocAnt);
      LerLista(ant.infNFeTranspParcial, a, "infNFeTranspParcial",
               Tabela<TinfNFeTranspParcialCollectionItem>(campos::kInfNFeTranspParcial));
    }
  }
}

void LerInfModalSimp(TinfModal& m, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  LerRodo(m.rodo, Filho(no, "rodo"));
  LerAereo(m.aereo, Filho(no, "aereo"));
  LerAquav(m.aquav, Filho(no, "aquav"));
}

void LerDetGTV(TdetGTV& d, const TVozuXmlNode* no) {
  if (no == nullptr) return;
  Ler(d, no, campos::kDetGTV);
  LerLista(d.infEspecie, no, "infEspecie", Tabela<TinfEspecieCollectionItem>(campos::kInfEspecie));
  LerLista(d.infVeiculo, no, "infVeiculo", Tabela<TinfVeiculoCollectionItem>(campos::kInfVeiculo));
}

}  // namespace vero::documents::cte::leitura
