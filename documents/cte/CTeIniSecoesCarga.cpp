// INI sections of the cargo, the documents with their units, the previous
// documents and the modals, on the rows of CTeCamposNormal.h and
// CTeCamposModais.h; keys the rows do not hold are INI-only rows here.

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/cte/CTeCamposModais.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeIniCargaFechamento.h"
#include "documents/cte/CTeIniSecoes.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::cte::secoesini {

using namespace campos;

std::string Num(int64_t n, int largura) { return ini::NumeroLista(static_cast<int>(n), largura); }

bool FimDeLista(const std::string& valor) { return ini::FimDeLista(valor); }

std::string Parada(const Ini& ini, const std::string& secao, std::string_view chave) {
  return ini.ReadString(secao, chave, "FIM");
}

namespace {

// FimDeLista(Parada(...)) without copying the value: asked once per item of
// a list that may run to hundreds.
bool FimNaParada(const Ini& ini, std::string_view secao, std::string_view chave) {
  std::string_view v;
  if (!ini.TryReadView(secao, chave, v) || v == "FIM") return true;
  for (const char c : v)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}

template <typename G>
void Ler(const Ini& ini, const std::string& secao, G& g, Tabela<G> t) {
  LerCamposIni(ini, secao, g, t);
}
template <typename G>
void Gravar(Ini& ini, const std::string& secao, const G& g, Tabela<G> t, double versao = 0) {
  GravarCamposIni(ini, secao, g, t, versao);
}

// A row read alone with a default known only while reading.
template <typename G>
void LerComPadrao(const Ini& ini, const std::string& secao, G& g, const TDescricaoCampo<G>& c,
                  const std::string& padrao) {
  TDescricaoCampo<G> linha = c;
  linha.Ini.Padrao = padrao;
  LerCampoIni(ini, secao, g, linha);
}

// ---- INI-only rows ----

constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kUnidTranspIni[] = {
    kInfUnidTransp[0], kInfUnidTransp[1], kInfUnidTranspRateio[0]};
constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kUnidCargaIni[] = {
    kInfUnidCarga[0], kInfUnidCarga[1], kInfUnidCargaRateio[0]};

// emiOcc in the layout's key order.
constexpr TDescricaoCampo<TEmiOCC> kEmiOccIni[] = {
    kEmiOccSoIni[0], kEmiOcc[0], kEmiOccSoIni[1], kEmiOcc[2], kEmiOccSoIni[2]};

// The road rows the writer writes with a filled RNTRC.
constexpr TDescricaoCampo<TRodo> kRodoIni[] = {kRodo[0], kRodo[1], kRodo[2], kRodo[3]};

constexpr TDescricaoCampo<TPeriCollectionItem> kPeriLidos[] = {
    CampoIni<TPeriCollectionItem>("nONU", T::Texto, Membro<&TPeriCollectionItem::nONU>()),
    CampoIni<TPeriCollectionItem>("xNomeAE", T::Texto, Membro<&TPeriCollectionItem::xNomeAE>()),
    CampoIni<TPeriCollectionItem>("xClaRisco", T::Texto, Membro<&TPeriCollectionItem::xClaRisco>()),
    CampoIni<TPeriCollectionItem>("grEmb", T::Texto, Membro<&TPeriCollectionItem::grEmb>()),
    CampoIni<TPeriCollectionItem>("qTotProd", T::Texto, Membro<&TPeriCollectionItem::qTotProd>()),
    CampoIni<TPeriCollectionItem>("qVolTipo", T::Texto, Membro<&TPeriCollectionItem::qVolTipo>()),
    CampoIni<TPeriCollectionItem>("pontoFulgor", T::Texto, Membro<&TPeriCollectionItem::pontoFulgor>()),
};
constexpr TDescricaoCampo<TPeriCollectionItem> kPeriGravados[] = {
    CampoIni<TPeriCollectionItem>("nONU", T::Texto, Membro<&TPeriCollectionItem::nONU>()),
    CampoIni<TPeriCollectionItem>("qTotEmb", T::Texto, Membro<&TPeriCollectionItem::qTotEmb>()),
};
constexpr TDescricaoCampo<TPeriCollectionItem> kInfTotAPIni[] = {
    CampoIni<TPeriCollectionItem>("qTotProd", T::Texto, Membro<&TPeriCollectionItem::qTotProd>()),
    CampoIni<TPeriCollectionItem>("uniAP", T::Codigo,
                                  Codigo<&TPeriCollectionItem::uniAP, &cv::TpUniMedToStr, &cv::StrToTpUniMed>()),
};

// ferrov in the layout's key order; the version windows are the writer's.
constexpr TDescricaoCampo<TFerrov> kFerrovIni[] = {
    CampoIni<TFerrov>("tpTraf", T::Codigo, Codigo<&TFerrov::tpTraf, &cv::TpTrafegoToStr, &cv::StrToTpTrafego>()),
    CampoIni<TFerrov>("fluxo", T::Texto, Membro<&TFerrov::fluxo>(), "0"),
    CampoIni<TFerrov>("idTrem", T::Texto, Membro<&TFerrov::idTrem>(), "0", 0, {}, nullptr, 0, kV300),
    CampoIni<TFerrov>("vFrete", T::Numero, Membro<&TFerrov::vFrete>(), "0"),
    CampoIni<TFerrov>("respFat", T::Codigo,
                      {[](const TFerrov& f) { return DaLinha(kTrafMut, "respFat").Valor(f.trafMut); },
                       [](TFerrov& f, const TVariant& v) { DaLinha(kTrafMut, "respFat").Atribuir(f.trafMut, v); }}),
    CampoIni<TFerrov>("ferrEmi", T::Codigo,
                      {[](const TFerrov& f) { return DaLinha(kTrafMut, "ferrEmi").Valor(f.trafMut); },
                       [](TFerrov& f, const TVariant& v) { DaLinha(kTrafMut, "ferrEmi").Atribuir(f.trafMut, v); }}),
    CampoIni<TFerrov>("chCTeFerroOrigem", T::Texto, Aninhado<&TFerrov::trafMut, &TTrafMut::chCTeFerroOrigem>(), {}, 0,
                      {}, nullptr, kV300, 0),
};

constexpr TDescricaoCampo<TFerroEnvCollectionItem> kFerroEnvIni[] = {
    kFerroEnvSoIni[0],
    CampoIni<TFerroEnvCollectionItem>("IE", T::Texto, Membro<&TFerroEnvCollectionItem::IE>()),
    CampoIni<TFerroEnvCollectionItem>("xNome", T::Texto, Membro<&TFerroEnvCollectionItem::xNome>()),
    CampoIni<TFerroEnvCollectionItem>("xLgr", T::Texto, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::xLgr>()),
    CampoIni<TFerroEnvCollectionItem>("nro", T::Texto, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::nro>()),
    CampoIni<TFerroEnvCollectionItem>("xCpl", T::Texto, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::xCpl>()),
    CampoIni<TFerroEnvCollectionItem>("xBairro", T::Texto,
                                      Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::xBairro>()),
    CampoIni<TFerroEnvCollectionItem>("cMun", T::Inteiro, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::cMun>(),
                                      "0"),
    CampoIni<TFerroEnvCollectionItem>("xMun", T::Texto, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::xMun>()),
    CampoIni<TFerroEnvCollectionItem>("CEP", T::Inteiro, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::CEP>(),
                                      "0"),
    CampoIni<TFerroEnvCollectionItem>("UF", T::Texto, Aninhado<&TFerroEnvCollectionItem::enderFerro, &TEnderFerro::UF>()),
};

// prop of the CT-e OS, in the writer's order.
constexpr TDescricaoCampo<TPropOS> kPropOSIni[] = {kPropOSSoIni[0], kPropOS[0], kPropOS[1], kPropOS[2],
                                                    kPropOSSoIni[1], kPropOSFim[0], kPropOSFim[1]};
constexpr TDescricaoCampo<TVeicOS> kVeicOSIni[] = {kVeicOS[0], kVeicOS[1], kVeicOSUF[0]};
constexpr TDescricaoCampo<TinfFretamento> kInfFretamentoIni[] = {kInfFretamento[0], kInfFretamentoSoIni[0]};

constexpr TDescricaoCampo<TAereo> kAereoIni[] = {kAereo[0], kAereo[1], kAereo[2], kAereo[3], kAereo[4]};

// ---- units ----

void LerLacres(const Ini& ini, const std::string& prefixo, TLacreCollection& lacres, Tabela<TLacreCollectionItem> t) {
  for (int64_t k = 1;; ++k) {
    const std::string secao = prefixo + Num(k);
    if (FimNaParada(ini, secao, "nLacre")) return;
    Ler(ini, secao, Novo(lacres), t);
  }
}

void LerCargas(const Ini& ini, const std::string& prefixo, TinfUnidCargaCollection& cargas) {
  for (int64_t j = 1;; ++j) {
    const std::string secao = "infUnidCarga" + prefixo + Num(j);
    if (FimNaParada(ini, secao, "idUnidCarga")) return;
    TinfUnidCargaCollectionItem& u = Novo(cargas);
    Ler(ini, secao, u, kUnidCargaIni);
    LerLacres(ini, "lacUnidCarga" + prefixo + Num(j), u.lacUnidCarga, kLacUnidCarga);
  }
}

void GravarCarga(Ini& ini, const std::string& sufixo, const TinfUnidCargaCollectionItem& u) {
  Gravar(ini, "infUnidCarga" + sufixo, u, kUnidCargaIni);
  for (int k = 0; k < u.lacUnidCarga.Count(); ++k)
    Gravar(ini, "lacUnidCarga" + sufixo + Num(k + 1), Item(u.lacUnidCarga, k), kLacUnidCarga);
}

template <typename Lista, typename It>
void LerDocs(const Ini& ini, const std::string& prefixo, std::string_view parada, Lista& lista,
             Tabela<It> t) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = prefixo + Num(n);
    if (FimNaParada(ini, secao, parada)) return;
    It& item = Novo(lista);
    Ler(ini, secao, item, t);
    LerUnidades(ini, Num(n), item.infUnidTransp, item.infUnidCarga);
  }
}

template <typename Lista, typename It>
void GravarDocs(Ini& ini, const std::string& prefixo, const Lista& lista, Tabela<It> t) {
  for (int i = 0; i < lista.Count(); ++i) {
    Gravar(ini, prefixo + Num(i + 1), Item(lista, i), t);
    GravarUnidades(ini, Num(i + 1), Item(lista, i).infUnidTransp, Item(lista, i).infUnidCarga, true);
  }
}

// ---- road ----

void LerVeiculos(const Ini& ini, TVeicCollection& veics) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "veic" + Num(n);
    if (FimNaParada(ini, secao, "RENAVAM")) return;
    TVeicCollectionItem& v = Novo(veics);
    Ler(ini, secao, v, kVeic);
    const std::string dono = ini.SectionExists("prop" + Num(n)) ? "prop" + Num(n) : secao;
    Ler(ini, dono, v.prop, kPropSoIni);
    Ler(ini, dono, v.prop, kPropRNTRC);
    LerComPadrao(ini, dono, v.prop, kProp[0], v.UF);
    LerCampoIni(ini, dono, v.prop, kProp[1]);
  }
}

}  // namespace

// ---- cargo ----

void LerInfCarga(const Ini& ini, TInfCarga& carga) {
  Ler(ini, "infCarga", carga, kInfCarga);
  Ler(ini, "infCarga", carga, kInfCargaAverb);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infQ" + Num(n);
    if (FimNaParada(ini, secao, "cUnid")) break;
    Ler(ini, secao, Novo(carga.infQ), kInfQ);
  }
}

void GravarInfCarga(Ini& ini, const TInfCarga& carga) {
  Gravar(ini, "infCarga", carga, kInfCarga);
  Gravar(ini, "infCarga", carga, kInfCargaAverb);
  for (int i = 0; i < carga.infQ.Count(); ++i) Gravar(ini, "infQ" + Num(i + 1), Item(carga.infQ, i), kInfQ);
}

// ---- documents ----

void LerUnidades(const Ini& ini, const std::string& prefixo, TinfUnidTranspCollection& transp,
                 TinfUnidCargaCollection& carga) {
  for (int64_t j = 1;; ++j) {
    const std::string secao = "infUnidTransp" + prefixo + Num(j);
    if (FimNaParada(ini, secao, "idUnidTransp")) break;
    TinfUnidTranspCollectionItem& u = Novo(transp);
    Ler(ini, secao, u, kUnidTranspIni);
    LerLacres(ini, "lacUnidTransp" + prefixo + Num(j), u.lacUnidTransp, kLacUnidTransp);
    LerCargas(ini, prefixo + Num(j), u.infUnidCarga);
  }
  LerCargas(ini, prefixo, carga);
}

void GravarUnidades(Ini& ini, const std::string& prefixo, const TinfUnidTranspCollection& transp,
                    const TinfUnidCargaCollection& carga, bool seJaExiste) {
  for (int j = 0; j < carga.Count(); ++j) {
    const std::string sufixo = prefixo + Num(j + 1);
    if (seJaExiste && ini.SectionExists("infUnidCarga" + sufixo)) continue;
    GravarCarga(ini, sufixo, Item(carga, j));
  }
  for (int j = 0; j < transp.Count(); ++j) {
    const std::string sufixo = prefixo + Num(j + 1);
    if (seJaExiste && ini.SectionExists("infUnidTransp" + sufixo)) continue;
    const TinfUnidTranspCollectionItem& u = Item(transp, j);
    Gravar(ini, "infUnidTransp" + sufixo, u, kUnidTranspIni);
    for (int k = 0; k < u.lacUnidTransp.Count(); ++k)
      Gravar(ini, "lacUnidTransp" + sufixo + Num(k + 1), Item(u.lacUnidTransp, k), kLacUnidTransp);
    for (int k = 0; k < u.infUnidCarga.Count(); ++k) GravarCarga(ini, sufixo + Num(k + 1), Item(u.infUnidCarga, k));
  }
}

void LerItemNFe(const Ini& ini, const std::string& secao, const std::string& prefixo, TInfNFeCollection& lista) {
  TInfNFeCollectionItem& item = Novo(lista);
  Ler(ini, secao, item, kInfNFe);
  if (item.chave.empty()) item.chave = ini.ReadString(secao, "chNFe", "");
  LerUnidades(ini, prefixo, item.infUnidTransp, item.infUnidCarga);
}

void LerInfDoc(const Ini& ini, TInfDoc& doc) {
  LerDocs<TInfNFCollection, TInfNFCollectionItem>(ini, "infNF", "mod", doc.infNF, kInfNF);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infNFe" + Num(n);
    if (FimNaParada(ini, secao, "chave")) break;
    LerItemNFe(ini, secao, Num(n), doc.infNFe);
  }
  LerDocs<TInfOutrosCollection, TInfOutrosCollectionItem>(ini, "infOutros", "tpDoc", doc.infOutros, kInfOutros);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infDCe" + Num(n);
    if (FimNaParada(ini, secao, "chave")) break;
    Ler(ini, secao, Novo(doc.infDCe), kInfDCe);
  }
}

void GravarInfDoc(Ini& ini, const TInfDoc& doc) {
  GravarDocs<TInfNFCollection, TInfNFCollectionItem>(ini, "infNF", doc.infNF, kInfNF);
  GravarDocs<TInfNFeCollection, TInfNFeCollectionItem>(ini, "infNFe", doc.infNFe, kInfNFe);
  GravarDocs<TInfOutrosCollection, TInfOutrosCollectionItem>(ini, "infOutros", doc.infOutros, kInfOutros);
  for (int i = 0; i < doc.infDCe.Count(); ++i) Gravar(ini, "infDCe" + Num(i + 1), Item(doc.infDCe, i), kInfDCe);
}

void LerRefCTeCanc(const Ini& ini, TInfCTeNorm& norm) { norm.refCTeCanc = ini.ReadString("infCTeNorm", "refCTeCanc", ""); }
void GravarRefCTeCanc(Ini& ini, const TInfCTeNorm& norm) { ini.WriteString("infCTeNorm", "refCTeCanc", norm.refCTeCanc); }

void LerConteudoNormal(const Ini& ini, TCTe& cte, TVersaoCTe versaoDF) {
  TInfCTeNorm& norm = cte.infCTeNorm;
  LerInfCarga(ini, norm.infCarga);
  LerInfDoc(ini, norm.infDoc);
  LerDocAnt(ini, norm.docAnt);
  LerModais(ini, norm, versaoDF);
  LerVeicNovos(ini, norm.veicNovos);
  LerCobr(ini, norm.cobr);
  LerInfCteSub(ini, norm.infCteSub);
  LerInfGlobalizado(ini, norm.infGlobalizado);
  LerInfCTeMultimodal(ini, norm.infServVinc);
}

void GravarConteudoNormal(Ini& ini, const TCTe& cte) {
  const TInfCTeNorm& norm = cte.infCTeNorm;
  GravarInfCarga(ini, norm.infCarga);
  GravarInfDoc(ini, norm.infDoc);
  GravarDocAnt(ini, norm.docAnt);
  GravarModal(ini, norm, cte.ide.modal, cte.infCte.versao);
  GravarVeicNovos(ini, norm.veicNovos);
  GravarCobr(ini, norm.cobr);
  GravarInfCteSub(ini, norm.infCteSub, cte.infCte.versao);
  GravarInfGlobalizado(ini, norm.infGlobalizado);
  GravarInfCTeMultimodal(ini, norm.infServVinc);
}

// ---- previous documents ----

void LerDocAnt(const Ini& ini, TDocAnt& docAnt) {
  for (int64_t n = 1;; ++n) {
    const std::string emi = ini.SectionExists("emiDocAnt" + Num(n)) ? "emiDocAnt" + Num(n) : "DocAnt" + Num(n);
    if (FimNaParada(ini, emi, "xNome")) return;
    TEmiDocAntCollectionItem& e = Novo(docAnt.emiDocAnt);
    Ler(ini, emi, e, kEmiDocAnt);
    auto prefixoPap = [&](int64_t k) {
      return ini.SectionExists("idDocAntPap" + Num(n) + Num(k)) ? std::string("idDocAntPap") : std::string("idDocAnt");
    };
    if (Parada(ini, prefixoPap(1) + Num(n) + "001", "nDoc") != "FIM") {
      TIdDocAntCollectionItem& id = Novo(e.idDocAnt);
      for (int64_t k = 1;; ++k) {
        const std::string secao = prefixoPap(k) + Num(n) + Num(k);
        if (FimNaParada(ini, secao, "nDoc")) break;
        Ler(ini, secao, Novo(id.idDocAntPap), kIdDocAntPap);
      }
    }
    if (Parada(ini, "idDocAntEle" + Num(n) + "001", "chCTe") != "FIM") {
      TIdDocAntCollectionItem& id = Novo(e.idDocAnt);
      for (int64_t k = 1;; ++k) {
        const std::string secao = "idDocAntEle" + Num(n) + Num(k);
        if (FimNaParada(ini, secao, "chCTe")) break;
        Ler(ini, secao, Novo(id.idDocAntEle), kIdDocAntEle);
      }
    }
  }
}

void GravarDocAnt(Ini& ini, const TDocAnt& docAnt) {
  for (int i = 0; i < docAnt.emiDocAnt.Count(); ++i) {
    const TEmiDocAntCollectionItem& e = Item(docAnt.emiDocAnt, i);
    Gravar(ini, "emiDocAnt" + Num(i + 1), e, kEmiDocAnt);
    for (int d = 0; d < e.idDocAnt.Count(); ++d) {
      const TIdDocAntCollectionItem& id = Item(e.idDocAnt, d);
      for (int k = 0; k < id.idDocAntPap.Count(); ++k)
        Gravar(ini, "idDocAntPap" + Num(i + 1) + Num(k + 1), Item(id.idDocAntPap, k), kIdDocAntPap);
      for (int k = 0; k < id.idDocAntEle.Count(); ++k)
        Gravar(ini, "idDocAntEle" + Num(i + 1) + Num(k + 1), Item(id.idDocAntEle, k), kIdDocAntEle);
    }
  }
}

// ---- modals ----

void LerModais(const Ini& ini, TInfCTeNorm& norm, TVersaoCTe versaoDF) {
  LerRodo(ini, norm.rodo);
  LerAereo(ini, norm.aereo);
  LerAquav(ini, norm.aquav);
  LerFerrov(ini, norm.ferrov, versaoDF);
  LerDuto(ini, norm.duto);
}

void GravarModal(Ini& ini, const TInfCTeNorm& norm, VozuDFeConversao::TModal modal, double versao) {
  using M = VozuDFeConversao::TModal;
  switch (modal) {
    case M::mdRodoviario: GravarRodo(ini, norm.rodo); break;
    case M::mdAereo: GravarAereo(ini, norm.aereo, versao); break;
    case M::mdAquaviario: GravarAquav(ini, norm.aquav); break;
    case M::mdFerroviario: GravarFerrov(ini, norm.ferrov, versao); break;
    case M::mdDutoviario: GravarDuto(ini, norm.duto); break;
    case M::mdMultimodal: break;
  }
}

void LerModaisSimplificado(const Ini& ini, TinfModal& modal) {
  LerRodo(ini, modal.rodo);
  LerAereo(ini, modal.aereo);
  LerAquav(ini, modal.aquav);
}

void GravarModaisSimplificado(Ini& ini, const TinfModal& modal, double versao) {
  GravarRodo(ini, modal.rodo);
  GravarAereo(ini, modal.aereo, versao);
  GravarAquav(ini, modal.aquav);
}

void LerRodo(const Ini& ini, TRodo& rodo) {
  if (ini.ReadString("Rodo", "RNTRC", "").empty()) return;
  Ler(ini, "Rodo", rodo, kRodoIni);
  // An empty "lota" keeps the field; a missing one reads as "0".
  if (!ini.ValueExists("Rodo", "lota")) {
    bool ok = false;
    rodo.lota = cv::StrToTpLotacao(ok, "0");
  }
  for (int64_t n = 1;; ++n) {
    const std::string secao = "Occ" + Num(n);
    if (FimNaParada(ini, secao, "nOcc")) break;
    TOccCollectionItem& o = Novo(rodo.occ);
    Ler(ini, secao, o, kOcc);
    Ler(ini, secao, o.emiOcc, kEmiOccIni);
  }
  for (int64_t n = 1;; ++n) {
    const std::string secao = "valePed" + Num(n);
    if (FimNaParada(ini, secao, "CNPJForn")) break;
    Ler(ini, secao, Novo(rodo.valePed), kValePed);
  }
  LerVeiculos(ini, rodo.veic);
  LerLacres(ini, "lacre", rodo.lacRodo, kLacRodo);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "moto" + Num(n);
    if (FimNaParada(ini, secao, "xNome")) break;
    Ler(ini, secao, Novo(rodo.moto), kMoto);
  }
}

void GravarRodo(Ini& ini, const TRodo& rodo) {
  if (!rodo.RNTRC.empty()) Gravar(ini, "Rodo", rodo, kRodoIni);
  for (int i = 0; i < rodo.occ.Count(); ++i) {
    Gravar(ini, "occ" + Num(i + 1), Item(rodo.occ, i), kOcc);
    Gravar(ini, "occ" + Num(i + 1), Item(rodo.occ, i).emiOcc, kEmiOccIni);
  }
}

void LerAereo(const Ini& ini, TAereo& aereo) {
  if (ini.ReadString("aereo", "CL", "").empty()) return;
  Ler(ini, "aereo", aereo, kAereoIni);
  Ler(ini, "aereo", aereo.tarifa, kTarifa);
  Ler(ini, "aereo", aereo.natCarga, kNatCarga);
  Ler(ini, "aereo", aereo.natCarga, kNatCargaCIMP);
  for (int64_t n = 1;; ++n) {
    const std::string codigo = Parada(ini, "aereo", "cInfManu" + Num(n));
    if (FimDeLista(codigo)) break;
    // Two-digit codes first; a one-digit code of the older layout where
    // the two-digit table does not have the text.
    bool ok = false;
    TpInfManu valor = cv::StrToTpInfManu(ok, codigo);
    if (!ok) valor = cv::StrToTpInfManuV2(ok, codigo);
    Novo(aereo.natCarga.cInfManu).cInfManu = valor;
  }
  for (int64_t n = 1;; ++n) {
    const std::string secao = "peri" + Num(n);
    if (FimNaParada(ini, secao, "nONU")) break;
    TPeriCollectionItem& p = Novo(aereo.peri);
    Ler(ini, secao, p, kPeriLidos);
    // What the writer puts in "peri" and "infTotAP" reads back too.
    if (ini.ValueExists(secao, "qTotEmb")) p.qTotEmb = ini.ReadString(secao, "qTotEmb", "");
    if (ini.SectionExists("infTotAP" + Num(n))) Ler(ini, "infTotAP" + Num(n), p, kInfTotAPIni);
  }
}

void GravarAereo(Ini& ini, const TAereo& aereo, double versao) {
  const double v = versao >= kV400 ? kV400 : versao >= kV300 ? kV300 : kV200;
  Gravar(ini, "aereo", aereo, kAereoIni, v);
  Gravar(ini, "aereo", aereo.tarifa, kTarifa);
  Gravar(ini, "aereo", aereo.natCarga, kNatCarga);
  Gravar(ini, "aereo", aereo.natCarga, kNatCargaCIMP);
  // Two digits from 3.00 on, as the layout's element takes them.
  for (int i = 0; i < aereo.natCarga.cInfManu.Count(); ++i) {
    const TpInfManu c = Item(aereo.natCarga.cInfManu, i).cInfManu;
    ini.WriteString("aereo", "cInfManu" + Num(i + 1), v >= kV300 ? TpInfManuDoisDigitos(c) : cv::TpInfManuToStr(c));
  }
  if (v < kV300) return;
  for (int i = 0; i < aereo.peri.Count(); ++i) {
    Gravar(ini, "peri" + Num(i + 1), Item(aereo.peri, i), kPeriGravados);
    Gravar(ini, "infTotAP" + Num(i + 1), Item(aereo.peri, i), kInfTotAPIni);
  }
}

void LerAquav(const Ini& ini, TAquav& aquav) {
  if (ini.ReadString("aquav", "xNavio", "").empty()) return;
  Ler(ini, "aquav", aquav, kAquav);
  Ler(ini, "aquav", aquav, kAquavViagem);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "balsa" + Num(n);
    if (FimNaParada(ini, secao, "xBalsa")) break;
    Ler(ini, secao, Novo(aquav.balsa), kBalsa);
  }
}

void GravarAquav(Ini& ini, const TAquav& aquav) {
  Gravar(ini, "aquav", aquav, kAquav);
  Gravar(ini, "aquav", aquav, kAquavViagem);
  for (int i = 0; i < aquav.balsa.Count(); ++i) Gravar(ini, "balsa" + Num(i + 1), Item(aquav.balsa, i), kBalsa);
}

void LerFerrov(const Ini& ini, TFerrov& ferrov, TVersaoCTe versaoDF) {
  if (ini.ReadString("ferrov", "tpTraf", "").empty()) return;
  const bool v200 = versaoDF == TVersaoCTe::ve200;
  for (const TDescricaoCampo<TFerrov>& c : kFerrovIni) {
    const bool so200 = c.VersaoLimite == kV300, depois200 = c.VersaoMinima == kV300;
    if ((so200 && !v200) || (depois200 && v200)) continue;
    LerCampoIni(ini, "ferrov", ferrov, c);
  }
  for (int64_t n = 1;; ++n) {
    const std::string secao = "ferroEnv" + Num(n);
    if (FimNaParada(ini, secao, "CNPJ")) break;
    Ler(ini, secao, Novo(ferrov.ferroEnv), kFerroEnvIni);
  }
  if (!v200) return;
  for (int64_t n = 1;; ++n) {
    const std::string secao = "detVag" + Num(n);
    if (FimNaParada(ini, secao, "nVag")) break;
    Ler(ini, secao, Novo(ferrov.detVag), kDetVag);
  }
}

void GravarFerrov(Ini& ini, const TFerrov& ferrov, double versao) {
  const double v = versao >= kV300 ? kV300 : kV200;
  Gravar(ini, "ferrov", ferrov, kFerrovIni, v);
  for (int i = 0; i < ferrov.ferroEnv.Count(); ++i)
    Gravar(ini, "ferroEnv" + Num(i + 1), Item(ferrov.ferroEnv, i), kFerroEnvIni);
  if (v >= kV300) return;
  for (int i = 0; i < ferrov.detVag.Count(); ++i) Gravar(ini, "detVag" + Num(i + 1), Item(ferrov.detVag, i), kDetVag);
}

void LerDuto(const Ini& ini, TDuto& duto) {
  if (ini.ReadString("duto", "dIni", "").empty()) return;
  Ler(ini, "duto", duto, kDuto);
}

void GravarDuto(Ini& ini, const TDuto& duto) { Gravar(ini, "duto", duto, kDuto); }

void LerVeicNovos(const Ini& ini, TVeicNovosCollection& lista) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "veicNovos" + Num(n);
    if (FimNaParada(ini, secao, "chassi")) return;
    Ler(ini, secao, Novo(lista), kVeicNovos);
  }
}

void GravarVeicNovos(Ini& ini, const TVeicNovosCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) Gravar(ini, "veicNovos" + Num(i + 1), Item(lista, i), kVeicNovos);
}

void LerRodoOS(const Ini& ini, TRodoOS& rodoOS) {
  if (ini.ReadString("RodoOS", "TAF", "").empty() && ini.ReadString("RodoOS", "NroRegEstadual", "").empty()) return;
  Ler(ini, "RodoOS", rodoOS, kRodoOS);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "veic" + Num(n);
    if (FimNaParada(ini, secao, "placa")) break;
    // One vehicle: a later section replaces what an earlier one set.
    Ler(ini, secao, rodoOS.veic, kVeicOSIni);
    const std::string dono = ini.SectionExists("prop" + Num(n)) ? "prop" + Num(n) : secao;
    Ler(ini, dono, rodoOS.veic.prop, kPropOSIni);
  }
  if (ini.SectionExists("infFretamento")) Ler(ini, "infFretamento", rodoOS.infFretamento, kInfFretamentoIni);
}

void GravarRodoOS(Ini& ini, const TRodoOS& rodoOS) {
  if (rodoOS.TAF.empty() && rodoOS.NroRegEstadual.empty()) return;
  Gravar(ini, "RodoOS", rodoOS, kRodoOS);
  if (!rodoOS.veic.placa.empty()) {
    Gravar(ini, "veic001", rodoOS.veic, kVeicOSIni);
    Gravar(ini, "prop001", rodoOS.veic.prop, kPropOSIni);
  }
  Gravar(ini, "infFretamento", rodoOS.infFretamento, kInfFretamentoIni);
}

void LerInfCTeMultimodal(const Ini& ini, TInfServVinc& serv) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infCTeMultimodal" + Num(n);
    if (FimNaParada(ini, secao, "chCTeMultimodal")) return;
    Ler(ini, secao, Novo(serv.infCTeMultimodal), kInfCTeMultimodal);
  }
}

void GravarInfCTeMultimodal(Ini& ini, const TInfServVinc& serv) {
  for (int i = 0; i < serv.infCTeMultimodal.Count(); ++i)
    Gravar(ini, "infCTeMultimodal" + Num(i + 1), Item(serv.infCTeMultimodal, i), kInfCTeMultimodal);
}

}  // namespace vero::documents::cte::secoesini

// ---- the steps the INI reader and writer call ----

namespace vero::documents::cte::ini {

void LerCargaSimplificado(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerInfCarga(ini, cte.infCarga);
}
void GravarCargaSimplificado(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfCarga(ini, cte.infCarga); }
void LerModaisSimplificado(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerModaisSimplificado(ini, cte.infModal);
}
void GravarModaisSimplificado(TCustomIniFile& ini, const TCTe& cte) {
  secoesini::GravarModaisSimplificado(ini, cte.infModal, cte.infCte.versao);
}
void LerConteudoNormal(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& o) {
  secoesini::LerConteudoNormal(ini, cte, o.VersaoDF);
}
void GravarConteudoNormal(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarConteudoNormal(ini, cte); }
void LerRefCTeCanc(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerRefCTeCanc(ini, cte.infCTeNorm);
}
void GravarRefCTeCanc(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarRefCTeCanc(ini, cte.infCTeNorm); }
void LerRodoOS(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerRodoOS(ini, cte.infCTeNorm.rodoOS);
}
void GravarRodoOS(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarRodoOS(ini, cte.infCTeNorm.rodoOS); }

}  // namespace vero::documents::cte::ini
