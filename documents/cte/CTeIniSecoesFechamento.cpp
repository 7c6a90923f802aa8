// INI sections of billing, substitution, the complemented CT-e, the
// closing groups, the CT-e OS, simplified CT-e and GTV-e groups, the
// protocol, the linked payments and IBS/CBS.

#include <cmath>
#include <string>

#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/cte/CTeCamposModais.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeIniCargaFechamento.h"
#include "documents/cte/CTeIniSecoes.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte::secoesini {

using namespace campos;

namespace {

// Reading and writing in these sections go through this pair, which hands a section name, a struct
// and its row table to the shared INI field code. A change here reaches nearly all groups below.
template <typename G>
void Ler(const Ini& ini, const std::string& secao, G& g, Tabela<G> t) {
  LerCamposIni(ini, secao, g, t);
}
// No call in these sections passes versao, so the shared writer gets 0. Version-dependent output
// is decided by the caller instead, as GravarInfCteSub does for tomaICMS.
template <typename G>
void Gravar(Ini& ini, const std::string& secao, const G& g, Tabela<G> t, double versao = 0) {
  GravarCamposIni(ini, secao, g, t, versao);
}

// Scales by 10000, rounds to the nearest whole number with halves going away from zero, and scales
// back: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double Arred4(double v) { return std::round(v * 10000.0) / 10000.0; }

// ---- INI-only rows ----

// Keys as stored (the XML rows write the key taken out of the text).
constexpr TDescricaoCampo<TInfCteSub> kInfCteSubIni[] = {
    CampoIni<TInfCteSub>("chCte|chCTe", T::Texto, Membro<&TInfCteSub::chCte>(), {}, 0, "chCTe"),
    kInfCteSub[2],
};
// The INI keeps the referenced invoice flat in one section, so most keys reach through TTomaICMS
// into its nested refNF. refCteAnu has no row here because it belongs to tomaNaoICMS, and
// LerInfCteSub reads it by hand.
constexpr TDescricaoCampo<TTomaICMS> kTomaICMSIni[] = {
    CampoIni<TTomaICMS>("refNFe", T::Texto, Membro<&TTomaICMS::refNFe>()),
    CampoIni<TTomaICMS>("CNPJ", T::Texto, Aninhado<&TTomaICMS::refNF, &TRefNF::CNPJCPF>()),
    CampoIni<TTomaICMS>("mod", T::Texto, Aninhado<&TTomaICMS::refNF, &TRefNF::mod>()),
    CampoIni<TTomaICMS>("serie", T::Inteiro, Aninhado<&TTomaICMS::refNF, &TRefNF::serie>(), "0"),
    CampoIni<TTomaICMS>("subserie", T::Inteiro, Aninhado<&TTomaICMS::refNF, &TRefNF::subserie>(), "0"),
    CampoIni<TTomaICMS>("nro", T::Inteiro, Aninhado<&TTomaICMS::refNF, &TRefNF::nro>(), "0"),
    CampoIni<TTomaICMS>("valor", T::Numero, Aninhado<&TTomaICMS::refNF, &TRefNF::valor>(), "0"),
    CampoIni<TTomaICMS>("dEmi", T::DataHora, DataAninhada<&TTomaICMS::refNF, &TRefNF::dEmi>(), "0"),
    CampoIni<TTomaICMS>("refCte", T::Texto, Membro<&TTomaICMS::refCte>()),
};

// Rows are borrowed by index from the shared tables, so reordering kInfRespTec or kInfRespTecSoIni
// silently changes what this section reads and writes. An index past the end of either table fails
// to compile.
constexpr TDescricaoCampo<TinfRespTec> kInfRespTecIni[] = {kInfRespTecSoIni[0], kInfRespTec[0], kInfRespTec[1],
                                                           kInfRespTec[2]};

// Fixes the first step of the path, enderToma, so that the address rows of kTomaIni need to name
// only the member inside TEndereco.
template <auto M>
constexpr TMembroCampo<TToma> Endereco() {
  return Aninhado<&TToma::enderToma, M>();
}
// Taker data and address share the single section "toma", so key names must stay unique across
// both. Rows marked miSoLeitura are taken from the file when reading but are left out by
// GravarToma.
constexpr TDescricaoCampo<TToma> kTomaIni[] = {
    CampoIni<TToma>("toma", T::Codigo, Codigo<&TToma::toma, &cv::TpTomadorToStr, &cv::StrToTpTomador>(), "0",
                    miSoLeitura),
    CampoIni<TToma>("indIEToma", T::Codigo, Codigo<&TToma::indIEToma, &dfe::indIEDestToStr, &dfe::StrToindIEDest>(),
                    "1", miSoLeitura),
    CampoIni<TToma>("CNPJCPF", T::Texto, Membro<&TToma::CNPJCPF>()),
    CampoIni<TToma>("IE", T::Texto, Membro<&TToma::IE>()),
    CampoIni<TToma>("xNome", T::Texto, Membro<&TToma::xNome>()),
    CampoIni<TToma>("xFant", T::Texto, Membro<&TToma::xFant>()),
    CampoIni<TToma>("ISUF", T::Texto, Membro<&TToma::ISUF>(), {}, miSoLeitura),
    CampoIni<TToma>("email", T::Texto, Membro<&TToma::email>(), {}, miSoLeitura),
    CampoIni<TToma>("fone", T::Texto, Membro<&TToma::fone>()),
    CampoIni<TToma>("xLgr", T::Texto, Endereco<&TEndereco::xLgr>()),
    CampoIni<TToma>("nro", T::Texto, Endereco<&TEndereco::nro>()),
    CampoIni<TToma>("xCpl", T::Texto, Endereco<&TEndereco::xCpl>()),
    CampoIni<TToma>("xBairro", T::Texto, Endereco<&TEndereco::xBairro>()),
    CampoIni<TToma>("cMun", T::Inteiro, Endereco<&TEndereco::cMun>(), "0"),
    CampoIni<TToma>("xMun", T::Texto, Endereco<&TEndereco::xMun>()),
    CampoIni<TToma>("CEP", T::Inteiro, Endereco<&TEndereco::CEP>(), "0"),
    CampoIni<TToma>("UF", T::Texto, Endereco<&TEndereco::UF>()),
    CampoIni<TToma>("cPais", T::Inteiro, Endereco<&TEndereco::cPais>(), "1058"),
    CampoIni<TToma>("xPais", T::Texto, Endereco<&TEndereco::xPais>()),
};

// One table serves both ends of the transport: LerOrigem and LerDestino use the same rows and
// differ only in the section name they pass. A key added here appears in both sections.
constexpr TDescricaoCampo<TEnderEmit> kLocalGTVeIni[] = {
    CampoIni<TEnderEmit>("xLgr", T::Texto, Membro<&TEnderEmit::xLgr>()),
    CampoIni<TEnderEmit>("nro", T::Texto, Membro<&TEnderEmit::nro>()),
    CampoIni<TEnderEmit>("xCpl", T::Texto, Membro<&TEnderEmit::xCpl>()),
    CampoIni<TEnderEmit>("xBairro", T::Texto, Membro<&TEnderEmit::xBairro>()),
    CampoIni<TEnderEmit>("cMun", T::Inteiro, Membro<&TEnderEmit::cMun>(), "0"),
    CampoIni<TEnderEmit>("xMun", T::Texto, Membro<&TEnderEmit::xMun>()),
    CampoIni<TEnderEmit>("CEP", T::Inteiro, Membro<&TEnderEmit::CEP>(), "0"),
    CampoIni<TEnderEmit>("UF", T::Texto, Membro<&TEnderEmit::UF>()),
    CampoIni<TEnderEmit>("fone", T::Texto, Membro<&TEnderEmit::fone>()),
};

// Money form: the value at four decimal places.
constexpr TDescricaoCampo<TdetGTV> kDetGTVIni[] = {
    CampoIni<TdetGTV>("qCarga", T::Numero,
                      {[](const TdetGTV& d) { return TVariant(Arred4(d.qCarga)); },
                       [](TdetGTV& d, const TVariant& v) { d.qCarga = v.AsDouble(); }},
                      "0"),
};
// vEspecie is also the key LerDetGTV looks at to decide whether another infEspecie section
// follows. Like qCarga, it is rounded to four places on writing and stored unrounded on reading.
constexpr TDescricaoCampo<TinfEspecieCollectionItem> kInfEspecieIni[] = {
    CampoIni<TinfEspecieCollectionItem>(
        "tpEspecie", T::Codigo, Codigo<&TinfEspecieCollectionItem::tpEspecie, &cv::EspecieToStr, &cv::StrToEspecie>(),
        "0"),
    CampoIni<TinfEspecieCollectionItem>(
        "vEspecie", T::Numero,
        {[](const TinfEspecieCollectionItem& e) { return TVariant(Arred4(e.vEspecie)); },
         [](TinfEspecieCollectionItem& e, const TVariant& v) { e.vEspecie = v.AsDouble(); }},
        "0"),
    CampoIni<TinfEspecieCollectionItem>(
        "tpNumerario", T::Codigo,
        Codigo<&TinfEspecieCollectionItem::tpNumerario, &cv::TpNumerarioToStr, &cv::StrToTpNumerario>(), "0"),
    CampoIni<TinfEspecieCollectionItem>("xMoedaEstr", T::Texto, Membro<&TinfEspecieCollectionItem::xMoedaEstr>()),
};

// chBPe and nDoc are write-only rows because LerInfDocRef must look at both before it can tell
// which kind of reference it has. It assigns them by hand, and Ler fills just the remaining keys.
constexpr TDescricaoCampo<TinfDocRefCollectionItem> kInfDocRefIni[] = {
    CampoIni<TinfDocRefCollectionItem>("chBPe", T::Texto, Membro<&TinfDocRefCollectionItem::chBPe>(), {}, miSoEscrita),
    CampoIni<TinfDocRefCollectionItem>("nDoc", T::Texto, Membro<&TinfDocRefCollectionItem::nDoc>(), {}, miSoEscrita),
    CampoIni<TinfDocRefCollectionItem>("serie", T::Texto, Membro<&TinfDocRefCollectionItem::serie>()),
    CampoIni<TinfDocRefCollectionItem>("subserie", T::Texto, Membro<&TinfDocRefCollectionItem::subserie>()),
    CampoIni<TinfDocRefCollectionItem>("dEmi", T::Data, Data<&TinfDocRefCollectionItem::dEmi>(), "0"),
    CampoIni<TinfDocRefCollectionItem>("vDoc", T::Numero, Membro<&TinfDocRefCollectionItem::vDoc>(), "0"),
};

// The writer walks kInfDocAnt whole: the key row as stored lives here.
constexpr TDescricaoCampo<TinfDocAntCollectionItem> kInfDocAntIni[] = {
    CampoIni<TinfDocAntCollectionItem>("chCTe", T::Texto, Membro<&TinfDocAntCollectionItem::chCTe>()),
    kInfDocAnt[1],
};

// This table drives both directions except for dhRecbto. LerProcCTe has to assign that field
// itself after the table has been read, or the receipt time would stay unset.
constexpr TDescricaoCampo<TProcCTe> kProcCTeIni[] = {
    CampoIni<TProcCTe>("tpAmb", T::Codigo, Codigo<&TProcCTe::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>()),
    CampoIni<TProcCTe>("verAplic", T::Texto, Membro<&TProcCTe::verAplic>()),
    CampoIni<TProcCTe>("chCTe", T::Texto, Membro<&TProcCTe::chCTe>()),
    // Read by hand: the INI's own date-time reading.
    CampoIni<TProcCTe>("dhRecbto", T::DataHora, Data<&TProcCTe::dhRecbto>(), {}, miSoEscrita),
    CampoIni<TProcCTe>("nProt", T::Texto, Membro<&TProcCTe::nProt>()),
    CampoIni<TProcCTe>("digVal", T::Texto, Membro<&TProcCTe::digVal>()),
    CampoIni<TProcCTe>("cStat", T::Inteiro, Membro<&TProcCTe::cStat>(), "0"),
    CampoIni<TProcCTe>("xMotivo", T::Texto, Membro<&TProcCTe::xMotivo>()),
};

// Two rows that exist only for the INI come first, followed by three shared with kPgto. The
// indexes depend on the order of those tables, so a row inserted there must be matched here.
constexpr TDescricaoCampo<TpgtoCollectionItem> kPgtoIni[] = {kPgtoSoIni[0], kPgtoSoIni[1], kPgto[0], kPgto[1],
                                                            kPgto[2]};

// Both the ordinary simplified type and its substitution type count. GravarIBSCBS uses this next
// to the model number when it decides whether to write the gIBSCBS group.
bool Simplificado(const TIde& ide) {
  return ide.tpCTe == cv::TvkteTipoCTe::tcCTeSimp || ide.tpCTe == cv::TvkteTipoCTe::tcSubstCTeSimpl;
}

// One tax group's section: its rate and value, then gDif, gDevTrib, gRed.
template <typename G>
void LerTributo(const Ini& ini, const std::string& secao, G& g, Tabela<G> t) {
  if (!ini.SectionExists(secao)) return;
  Ler(ini, secao, g, t);
  Ler(ini, secao, g.gDif, kGDif);
  Ler(ini, secao, g.gDevTrib, kGDevTrib);
  Ler(ini, secao, g.gRed, kGRed);
}
template <typename G>
void GravarTributo(Ini& ini, const std::string& secao, const G& g, Tabela<G> t) {
  Gravar(ini, secao, g, t);
  Gravar(ini, secao, g.gDif, kGDif);
  Gravar(ini, secao, g.gDevTrib, kGDevTrib);
  Gravar(ini, secao, g.gRed, kGRed);
}

}  // namespace

// ---- billing ----

void LerCobr(const Ini& ini, TCobr& cobr) {
  Ler(ini, "cobr", cobr.fat, kFat);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "dup" + Num(n);
    if (FimDeLista(Parada(ini, secao, "nDup"))) return;
    Ler(ini, secao, Novo(cobr.dup), kDup);
  }
}

// Numbers the sections from 1 with no gaps, whatever nDup holds, because the reader stops at the
// first missing number.
void GravarCobr(Ini& ini, const TCobr& cobr) {
  Gravar(ini, "cobr", cobr.fat, kFat);
  for (int i = 0; i < cobr.dup.Count(); ++i) Gravar(ini, "dup" + Num(i + 1), Item(cobr.dup, i), kDup);
}

// ---- substitution ----

void LerInfCteSub(const Ini& ini, TInfCteSub& sub) {
  if (ini.ReadString("infCteSub", "chCte", "").empty()) return;
  Ler(ini, "infCteSub", sub, kInfCteSubIni);
  if (!ini.SectionExists("tomaICMS")) return;
  Ler(ini, "tomaICMS", sub.tomaICMS, kTomaICMSIni);
  // The annulment key is kept in two places, under tomaNaoICMS and directly in sub. Both are set
  // from the one INI key, and a change to one must be made to the other. A missing key leaves both
  // empty.
  sub.tomaNaoICMS.refCteAnu = ini.ReadString("tomaICMS", "refCteAnu", "");
  sub.refCteAnu = sub.tomaNaoICMS.refCteAnu;
}

// An empty key means there is no substitution, and nothing is written. The tomaICMS section
// belongs to layout version kV300 only, and the comparison is exact, so versao must hold that very
// value.
void GravarInfCteSub(Ini& ini, const TInfCteSub& sub, double versao) {
  if (sub.chCte.empty()) return;
  Gravar(ini, "infCTeSub", sub, kInfCteSubIni);
  if (versao == kV300) Gravar(ini, "tomaICMS", sub.tomaICMS, kTomaICMSIni);
}

// The CT-e OS form carries the key alone, with no tomaICMS. The assignment is unconditional, so a
// file without the section clears whatever sub.chCte held before.
void LerInfCteSubOS(const Ini& ini, TInfCteSub& sub) { sub.chCte = ini.ReadString("infCteSub", "chCte", ""); }
void GravarInfCteSubOS(Ini& ini, const TInfCteSub& sub) { ini.WriteString("infCteSub", "chCte", sub.chCte); }

// An absent section keeps the struct as it was. The writer has no such test and writes its rows on
// each call.
void LerInfGlobalizado(const Ini& ini, TInfGlobalizado& glob) {
  if (ini.SectionExists("infGlobalizado")) Ler(ini, "infGlobalizado", glob, kInfGlobalizado);
}
void GravarInfGlobalizado(Ini& ini, const TInfGlobalizado& glob) { Gravar(ini, "infGlobalizado", glob, kInfGlobalizado); }

// ---- complemented CT-e ----

void LerInfCteComp(const Ini& ini, TCTe& cte) {
  if (ini.SectionExists("infCteComp01"))
    cte.infCteComp.chCTe = ini.ReadString("infCteComp01", "chCte", ini.ReadString("infCteComp01", "chave", ""));
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infCteComp" + Num(n, 2);
    // Same preference for chCte over chave, but here the last default is the end mark "FIM", so a
    // section with neither key, or no section at all, ends the loop.
    const std::string chave = ini.ReadString(secao, "chCte", ini.ReadString(secao, "chave", "FIM"));
    if (FimDeLista(chave)) return;
    Novo(cte.infCteCompLista).chCTe = chave;
  }
}

void GravarInfCteComp(Ini& ini, const TCTe& cte) {
  ini.WriteString("infCteComp01", "chave", cte.infCteComp.chCTe);
  for (int i = 0; i < cte.infCteCompLista.Count(); ++i)
    ini.WriteString("InfCteComp" + Num(i + 1, 2), "chCTe", Item(cte.infCteCompLista, i).chCTe);
}

// ---- readers, technical responsible, supplement ----

void LerAutXML(const Ini& ini, TautXMLCollection& lista) {
  for (int64_t n = 1;; ++n) {
    // The text is filtered before it is tested, so the end mark passes through the filter as well.
    // The empty test also stops on an entry made up only of punctuation, which would otherwise add
    // a blank reader.
    const std::string doc =
        vero::foundation::OnlyCPFCNPJAlphaNum(ini.ReadString("autXML" + Num(n, 2), "CNPJCPF", "FIM"));
    if (doc == "FIM" || doc.empty()) return;
    Novo(lista).CNPJCPF = doc;
  }
}

// Section numbers have two digits here, as in autXML01, and must match the width used in
// LerAutXML. The document is written as stored.
void GravarAutXML(Ini& ini, const TautXMLCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) ini.WriteString("autXML" + Num(i + 1, 2), "CNPJCPF", Item(lista, i).CNPJCPF);
}

void LerInfRespTec(const Ini& ini, TinfRespTec& resp) {
  if (ini.SectionExists("infRespTec")) Ler(ini, "infRespTec", resp, kInfRespTecIni);
}
void GravarInfRespTec(Ini& ini, const TinfRespTec& resp) { Gravar(ini, "infRespTec", resp, kInfRespTecIni); }

// A section without the key clears qrCodCTe, whereas a missing section leaves it alone.
void LerInfCTeSupl(const Ini& ini, TinfCTeSupl& supl) {
  if (ini.SectionExists("infCTeSupl")) supl.qrCodCTe = ini.ReadString("infCTeSupl", "qrCodCTe", "");
}
void GravarInfCTeSupl(Ini& ini, const TinfCTeSupl& supl) { ini.WriteString("infCTeSupl", "qrCodCTe", supl.qrCodCTe); }

// Bundles the three closing groups. They fill separate members of the CT-e and do not read one
// another, so their order has no effect on the result.
void LerFecho(const Ini& ini, TCTe& cte) {
  LerAutXML(ini, cte.autXML);
  LerInfRespTec(ini, cte.infRespTec);
  LerInfCTeSupl(ini, cte.infCTeSupl);
}

void GravarFecho(Ini& ini, const TCTe& cte) {
  GravarAutXML(ini, cte.autXML);
  GravarInfRespTec(ini, cte.infRespTec);
  GravarInfCTeSupl(ini, cte.infCTeSupl);
}

// ---- taker of the CT-e OS and the simplified CT-e ----

void LerToma(const Ini& ini, TToma& toma) {
  if (ini.ReadString("toma", "CNPJCPF", "").empty()) return;
  Ler(ini, "toma", toma, kTomaIni);
}
void GravarToma(Ini& ini, const TToma& toma) { Gravar(ini, "toma", toma, kTomaIni); }

// ---- deliveries and totals of the simplified CT-e ----

void LerDet(const Ini& ini, TdetCollection& det) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "det" + Num(n);
    if (FimDeLista(Parada(ini, secao, "cMunIni"))) return;
    // The reference stays in use through the inner loops. They add only to lists inside d, not to
    // det, so the item it refers to is not disturbed until the next pass.
    TdetCollectionItem& d = Novo(det);
    Ler(ini, secao, d, kDet);
    for (int64_t c = 1;; ++c) {
      const std::string s = "Comp" + Num(n) + Num(c);
      // This must be break and not return: the end of the components only moves on to the invoices
      // of the same delivery, and later deliveries are still to come.
      if (FimDeLista(Parada(ini, s, "xNome"))) break;
      Ler(ini, s, Novo(d.Comp), kComp);
    }
    for (int64_t k = 1;; ++k) {
      const std::string s = "infNFe" + Num(n) + Num(k);
      // The invoice key may be given as chave or as chNFe. Only when chave yields the end mark is
      // the second name tried, and the list ends when neither gives a value.
      std::string chave = Parada(ini, s, "chave");
      if (chave == "FIM") chave = Parada(ini, s, "chNFe");
      if (FimDeLista(chave)) break;
      // Takes the list itself and the combined number instead of a new item, so no Novo is called
      // here. The suffix, such as "002001" for invoice 1 of delivery 2, is the one used for the
      // invoice's own section.
      LerItemNFe(ini, s, Num(n) + Num(k), d.infNFe);
    }
    for (int64_t k = 1;; ++k) {
      const std::string s = "infDocAnt" + Num(n) + Num(k);
      if (FimDeLista(Parada(ini, s, "chCTe"))) break;
      TinfDocAntCollectionItem& a = Novo(d.infDocAnt);
      Ler(ini, s, a, kInfDocAntIni);
      for (int64_t p = 1;; ++p) {
        // The third level joins three numbers: partial invoice 4 under previous document 1 of
        // delivery 2 is "infNFeTranspParcial002001004". The order of delivery, document, invoice
        // must be the same as in GravarDet.
        const std::string sp = "infNFeTranspParcial" + Num(n) + Num(k) + Num(p);
        if (FimDeLista(Parada(ini, sp, "chNFe"))) break;
        Ler(ini, sp, Novo(a.infNFeTranspParcial), kInfNFeTranspParcial);
      }
    }
  }
}

// Builds the same joined section names as LerDet, turning the zero-based indexes into numbers from
// 1. Any change to a prefix or to the order of the numbers has to be made in both methods, or the
// nested items are lost on reading.
void GravarDet(Ini& ini, const TdetCollection& det) {
  for (int i = 0; i < det.Count(); ++i) {
    const TdetCollectionItem& d = Item(det, i);
    const std::string n = Num(i + 1);
    Gravar(ini, "det" + n, d, kDet);
    for (int c = 0; c < d.Comp.Count(); ++c) Gravar(ini, "Comp" + n + Num(c + 1), Item(d.Comp, c), kComp);
    for (int k = 0; k < d.infNFe.Count(); ++k) {
      const TInfNFeCollectionItem& nfe = Item(d.infNFe, k);
      Gravar(ini, "infNFe" + n + Num(k + 1), nfe, kInfNFe);
      // The transport and cargo units of an invoice take that invoice's combined number as the
      // start of their own section names, so the suffix must equal the one used for infNFe just
      // before.
      GravarUnidades(ini, n + Num(k + 1), nfe.infUnidTransp, nfe.infUnidCarga, false);
    }
    for (int k = 0; k < d.infDocAnt.Count(); ++k) {
      const TinfDocAntCollectionItem& a = Item(d.infDocAnt, k);
      Gravar(ini, "infDocAnt" + n + Num(k + 1), a, kInfDocAntIni);
      for (int p = 0; p < a.infNFeTranspParcial.Count(); ++p)
        Gravar(ini, "infNFeTranspParcial" + n + Num(k + 1) + Num(p + 1), Item(a.infNFeTranspParcial, p),
               kInfNFeTranspParcial);
    }
  }
}

void LerTotal(const Ini& ini, Ttotal& total) { Ler(ini, "total", total, kTotal); }
void GravarTotal(Ini& ini, const Ttotal& total) { Gravar(ini, "total", total, kTotal); }

// ---- CT-e OS ----

void LerInfPercurso(const Ini& ini, TinfPercursoCollection& lista) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infPercurso" + Num(n);
    if (FimDeLista(Parada(ini, secao, "UFPer"))) return;
    Ler(ini, secao, Novo(lista), kInfPercurso);
  }
}

void GravarInfPercurso(Ini& ini, const TinfPercursoCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) Gravar(ini, "infPercurso" + Num(i + 1), Item(lista, i), kInfPercurso);
}

// Two tables fill different parts of the same struct from one section. Their key names must stay
// distinct, because in GravarInfServico the second table would overwrite a key of the first.
void LerInfServico(const Ini& ini, TInfServico& serv) {
  Ler(ini, "infServico", serv, kInfServico);
  Ler(ini, "infServico", serv, kInfServicoQ);
}
void GravarInfServico(Ini& ini, const TInfServico& serv) {
  Gravar(ini, "infServico", serv, kInfServico);
  Gravar(ini, "infServico", serv, kInfServicoQ);
}

void LerInfDocRef(const Ini& ini, TinfDocRefCollection& lista) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infDocRef" + Num(n);
    const std::string chBPe = ini.ReadString(secao, "chBPe", "");
    // nDoc is preferred, then chBPe, then the end mark. A section with only chBPe therefore gives
    // its key as valor and continues, and one with neither gives "FIM" and ends the list.
    std::string valor = ini.ReadString(secao, "nDoc", ini.ReadString(secao, "chBPe", "FIM"));
    // A BP-e reference is written with an empty nDoc: its key goes on.
    if (valor.empty() && !chBPe.empty()) valor = chBPe;
    if (FimDeLista(valor)) return;
    TinfDocRefCollectionItem& d = Novo(lista);
    if (chBPe.empty()) {
      // nDoc is set by hand because its row is write-only. Ler then adds serie, subserie, dEmi and
      // vDoc, which are not read for a BP-e reference.
      d.nDoc = valor;
      Ler(ini, secao, d, kInfDocRefIni);
    } else {
      d.chBPe = valor;
    }
  }
}

void GravarInfDocRef(Ini& ini, const TinfDocRefCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) Gravar(ini, "infDocRef" + Num(i + 1), Item(lista, i), kInfDocRefIni);
}

// Chooses one section family for the whole list and does not mix them: a file holding both seg001
// and infSeg001 is read from "seg" alone. Only section 001 is examined for this choice.
void LerSeg(const Ini& ini, TSegCollection& lista) {
  // What the writer writes as "infSeg" is read when no "seg" is given.
  const bool escrito = !ini.SectionExists("seg001") && ini.SectionExists("infSeg001");
  const std::string prefixo = escrito ? "infSeg" : "seg";
  for (int64_t n = 1;; ++n) {
    const std::string secao = prefixo + Num(n);
    if (FimDeLista(Parada(ini, secao, "respSeg"))) return;
    TSegCollectionItem& s = Novo(lista);
    Ler(ini, secao, s, kSeg);
    // The kSegCTe rows are read only from the form GravarSeg produces. For "seg" sections those
    // fields keep the values a new item starts with.
    if (escrito) Ler(ini, secao, s, kSegCTe);
  }
}

void GravarSeg(Ini& ini, const TSegCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    // Both tables go into one section, so their keys must not overlap. LerSeg reads them back in
    // the same order, provided the file has no seg001.
    Gravar(ini, "infSeg" + Num(i + 1), Item(lista, i), kSeg);
    Gravar(ini, "infSeg" + Num(i + 1), Item(lista, i), kSegCTe);
  }
}

void LerInfGTVe(const Ini& ini, TinfGTVeCollection& lista) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infGTVe" + Num(n);
    if (FimDeLista(Parada(ini, secao, "chCTe"))) return;
    TinfGTVeCollectionItem& g = Novo(lista);
    Ler(ini, secao, g, kInfGTVe);
    // Components are numbered within their own GTV-e, as in "infGTVeComp002001" for the first one
    // of the second. The loop ends at the first number without vComp and then goes on to the next
    // GTV-e.
    for (int64_t c = 1;; ++c) {
      const std::string s = "infGTVeComp" + Num(n) + Num(c);
      if (FimDeLista(Parada(ini, s, "vComp"))) break;
      Ler(ini, s, Novo(g.Comp), kInfGTVeComp);
    }
  }
}

void GravarInfGTVe(Ini& ini, const TinfGTVeCollection& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    const TinfGTVeCollectionItem& g = Item(lista, i);
    Gravar(ini, "infGTVe" + Num(i + 1), g, kInfGTVe);
    for (int c = 0; c < g.Comp.Count(); ++c)
      Gravar(ini, "infGTVeComp" + Num(i + 1) + Num(c + 1), Item(g.Comp, c), kInfGTVeComp);
  }
}

// ---- GTV-e ----

void LerLocalGTVe(const Ini& ini, const std::string& secao, TEnderEmit& local) { Ler(ini, secao, local, kLocalGTVeIni); }
void GravarLocalGTVe(Ini& ini, const std::string& secao, const TEnderEmit& local) {
  Gravar(ini, secao, local, kLocalGTVeIni);
}

void LerDetGTV(const Ini& ini, TdetGTV& det) {
  Ler(ini, "detGTV", det, kDetGTVIni);
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infEspecie" + Num(n);
    // Leaving with break lets the vehicle list below be read even when there are no infEspecie
    // sections. The two lists are numbered independently, both from 1.
    if (FimDeLista(Parada(ini, secao, "vEspecie"))) break;
    Ler(ini, secao, Novo(det.infEspecie), kInfEspecieIni);
  }
  for (int64_t n = 1;; ++n) {
    const std::string secao = "infVeiculo" + Num(n);
    if (FimDeLista(Parada(ini, secao, "placa"))) break;
    Ler(ini, secao, Novo(det.infVeiculo), kInfVeiculo);
  }
}

void GravarDetGTV(Ini& ini, const TdetGTV& det) {
  Gravar(ini, "detGTV", det, kDetGTVIni);
  for (int i = 0; i < det.infEspecie.Count(); ++i)
    Gravar(ini, "infEspecie" + Num(i + 1), Item(det.infEspecie, i), kInfEspecieIni);
  for (int i = 0; i < det.infVeiculo.Count(); ++i)
    Gravar(ini, "infVeiculo" + Num(i + 1), Item(det.infVeiculo, i), kInfVeiculo);
}

// ---- protocol and linked payments ----

void LerProcCTe(const Ini& ini, TProcCTe& proc) {
  if (!ini.SectionExists("procCTe")) return;
  Ler(ini, "procCTe", proc, kProcCTeIni);
  // Has to be set here because the table only writes this field. A missing key gives 0.
  proc.dhRecbto = ini.ReadDateTime("procCTe", "dhRecbto", 0);
}

void GravarProcCTe(Ini& ini, const TProcCTe& proc) {
  // A status of 0 is taken as having no protocol yet, so no procCTe section is written and
  // LerProcCTe later leaves its struct untouched.
  if (proc.cStat != 0) Gravar(ini, "procCTe", proc, kProcCTeIni);
}

void LerPgtoVinc(const Ini& ini, TpgtoVinc& pgto) {
  for (int64_t n = 1;; ++n) {
    const std::string secao = "pgtoVinc" + Num(n, 2);
    // nPag must be present and not empty for the payment to count. Sections use two digits,
    // pgtoVinc01 onwards, and a gap in the numbering ends the list.
    const std::string nPag = ini.ReadString(secao, "nPag", "FIM");
    if (nPag == "FIM" || nPag.empty()) return;
    TpgtoCollectionItem& p = Novo(pgto.pgto);
    Ler(ini, secao, p, kPgtoIni);
    // Both documents are cleaned after the table has stored them, so the INI may give them with
    // punctuation. GravarPgtoVinc does no cleaning and writes what the struct holds.
    p.CNPJReceb = vero::foundation::OnlyCPFCNPJAlphaNum(p.CNPJReceb);
    p.CNPJBasePSP = vero::foundation::OnlyCPFCNPJAlphaNum(p.CNPJBasePSP);
  }
}

void GravarPgtoVinc(Ini& ini, const TpgtoVinc& pgto) {
  for (int i = 0; i < pgto.pgto.Count(); ++i) Gravar(ini, "pgtoVinc" + Num(i + 1, 2), Item(pgto.pgto, i), kPgtoIni);
}

// ---- IBS/CBS ----

void LerIBSCBS(const Ini& ini, TIBSCBS& ibscbs) {
  if (!ini.SectionExists("IBSCBS")) return;
  Ler(ini, "IBSCBS", ibscbs, kIBSCBS);
  Ler(ini, "IBSCBS", ibscbs, kIBSCBSSoIni);
  // The three tax groups and the two optional ones are looked for only when gIBSCBS exists.
  // gEstornoCred stands outside this block and is read even without it.
  if (ini.SectionExists("gIBSCBS")) {
    TgIBSCBS& g = ibscbs.gIBSCBS;
    Ler(ini, "gIBSCBS", g, kGIBSCBS);
    LerTributo(ini, "gIBSUF", g.gIBSUF, kGIBSUF);
    LerTributo(ini, "gIBSMun", g.gIBSMun, kGIBSMun);
    LerTributo(ini, "gCBS", g.gCBS, kGCBS);
    if (ini.SectionExists("gTribRegular")) Ler(ini, "gTribRegular", g.gTribRegular, kGTribRegular);
    if (ini.SectionExists("gTribCompraGov")) Ler(ini, "gTribCompraGov", g.gTribCompraGov, kGTribCompraGov);
  }
  if (ini.SectionExists("gEstornoCred")) Ler(ini, "gEstornoCred", ibscbs.gEstornoCred, kGEstornoCred);
}

void GravarIBSCBS(Ini& ini, const TIBSCBS& ibscbs, const TIde& ide) {
  using C = TCSTIBSCBS;
  const TgIBSCBS& g = ibscbs.gIBSCBS;
  // Also a group with no base, as the XML writer writes it: its CST and
  // class read back.
  const bool noXml = ibscbs.CST != C::cstNenhum && !ibscbs.cClassTrib.empty();
  // Nothing at all is written unless there is a positive base or both a CST and a class, and this
  // includes gEstornoCred further down. A base of 0 with cst000 and a class passes; the same base
  // without a class does not. Writing the test as a negated comparison also makes a NaN base count
  // as none.
  if (!(g.vBC > 0) && !noXml) return;
  Gravar(ini, "IBSCBS", ibscbs, kIBSCBS);
  Gravar(ini, "IBSCBS", ibscbs, kIBSCBSSoIni);
  const C cst = ibscbs.CST;
  // Decides which CSTs carry the detailed group. For model 57 with cst222 only the IBSCBS section
  // is written, while model 67 with cst222 also gets gIBSCBS; cst200 is the other way round.
  // cst000 has the group in both.
  const bool grupo = ((ide.mod == 57 || Simplificado(ide)) && (cst == C::cst000 || cst == C::cst200 || cst == C::cst400)) ||
                     (ide.mod == 67 && (cst == C::cst000 || cst == C::cst222 || cst == C::cst410));
  if (grupo) {
    Gravar(ini, "gIBSCBS", g, kGIBSCBS);
    GravarTributo(ini, "gIBSUF", g.gIBSUF, kGIBSUF);
    GravarTributo(ini, "gIBSMun", g.gIBSMun, kGIBSMun);
    GravarTributo(ini, "gCBS", g.gCBS, kGCBS);
    // Each of these two optional groups is judged by its UF rate: at 0 the section is left out,
    // and on reading the missing section leaves the struct as it was.
    if (g.gTribRegular.pAliqEfetRegIBSUF > 0) Gravar(ini, "gTribRegular", g.gTribRegular, kGTribRegular);
    if (g.gTribCompraGov.pAliqIBSUF > 0) Gravar(ini, "gTribCompraGov", g.gTribCompraGov, kGTribCompraGov);
  }
  const TgEstornoCred& e = ibscbs.gEstornoCred;
  // Does not depend on grupo, so a credit reversal is written for any CST that got past the first
  // test, as soon as one of the two amounts is positive.
  if (e.vIBSEstCred > 0 || e.vCBSEstCred > 0) Gravar(ini, "gEstornoCred", e, kGEstornoCred);
}

}  // namespace vero::documents::cte::secoesini

// ---- the steps the INI reader and writer call ----

namespace vero::documents::cte::ini {

namespace {
// The answer comes from cte.ide, so the identification must already be filled when the billing and
// substitution steps run; otherwise they would pick their target from unset data.
bool DoSimplificado(const TCTe& cte) { return TipoDocumentoIni(cte.ide) == TTipoDocumentoIni::Simplificado; }
}  // namespace

// These steps share one signature for reading and one for writing, and each hands the right member
// of the CT-e to its section function. The functions have the same names in both namespaces, hence
// the explicit secoesini qualifier. The reading options are accepted for the signature but not
// used.
void LerInfPercurso(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfPercurso(ini, cte.ide.infPercurso); }
void GravarInfPercurso(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfPercurso(ini, cte.ide.infPercurso); }
void LerToma(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerToma(ini, cte.toma); }
void GravarToma(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarToma(ini, cte.toma); }
void LerDet(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerDet(ini, cte.det); }
void GravarDet(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarDet(ini, cte.det); }
void LerTotal(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerTotal(ini, cte.total); }
void GravarTotal(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarTotal(ini, cte.total); }
void LerPgtoVinc(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerPgtoVinc(ini, cte.pgtoVinc); }
void GravarPgtoVinc(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarPgtoVinc(ini, cte.pgtoVinc); }
void LerInfServico(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfServico(ini, cte.infCTeNorm.infServico); }
void GravarInfServico(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfServico(ini, cte.infCTeNorm.infServico); }
void LerInfDocRef(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfDocRef(ini, cte.infCTeNorm.infDocRef); }
void GravarInfDocRef(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfDocRef(ini, cte.infCTeNorm.infDocRef); }
void LerSeg(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerSeg(ini, cte.infCTeNorm.seg); }
void GravarSeg(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarSeg(ini, cte.infCTeNorm.seg); }
void LerInfGTVe(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfGTVe(ini, cte.infCTeNorm.infGTVe); }
void GravarInfGTVe(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfGTVe(ini, cte.infCTeNorm.infGTVe); }
void LerDetGTV(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerDetGTV(ini, cte.detGTV); }
void GravarDetGTV(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarDetGTV(ini, cte.detGTV); }
void LerAutXML(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerAutXML(ini, cte.autXML); }
void GravarAutXML(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarAutXML(ini, cte.autXML); }
void LerInfRespTec(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfRespTec(ini, cte.infRespTec); }
void GravarInfRespTec(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfRespTec(ini, cte.infRespTec); }
void LerInfCTeSupl(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerInfCTeSupl(ini, cte.infCTeSupl); }
void GravarInfCTeSupl(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfCTeSupl(ini, cte.infCTeSupl); }
void LerProcCTe(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) { secoesini::LerProcCTe(ini, cte.procCTe); }
void GravarProcCTe(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarProcCTe(ini, cte.procCTe); }
void LerOrigem(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerLocalGTVe(ini, "origem", cte.origem);
}
void GravarOrigem(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarLocalGTVe(ini, "origem", cte.origem); }
void LerDestino(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerLocalGTVe(ini, "destino", cte.destino);
}
void GravarDestino(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarLocalGTVe(ini, "destino", cte.destino); }
// Passes the whole CT-e, not one member, since the section function fills both the single
// complemented key and the list.
void LerComplementados(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerInfCteComp(ini, cte);
}
void GravarComplementados(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarInfCteComp(ini, cte); }
void LerIBSCBS(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  secoesini::LerIBSCBS(ini, cte.imp.IBSCBS);
}
// The identification goes along because the model and the CT-e type decide whether the gIBSCBS
// group is written.
void GravarIBSCBS(TCustomIniFile& ini, const TCTe& cte) { secoesini::GravarIBSCBS(ini, cte.imp.IBSCBS, cte.ide); }
// The simplified CT-e's billing and substitution are its own; the CT-e
// OS's are in its normal contents.
void LerCobr(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  // The conditional yields a reference to one of the two members, not a copy, so the section
  // function fills the CT-e directly. GravarCobr must choose the same way, or it would write the
  // billing that was not read.
  secoesini::LerCobr(ini, DoSimplificado(cte) ? cte.cobr : cte.infCTeNorm.cobr);
}
void GravarCobr(TCustomIniFile& ini, const TCTe& cte) {
  secoesini::GravarCobr(ini, DoSimplificado(cte) ? cte.cobr : cte.infCTeNorm.cobr);
}
// The two forms differ in more than their target: the simplified one may also read tomaICMS, while
// the other takes only the key.
void LerInfCteSub(const TCustomIniFile& ini, TCTe& cte, const TOpcoesLeituraIni& /*o*/) {
  if (DoSimplificado(cte))
    secoesini::LerInfCteSub(ini, cte.infCteSub);
  else
    secoesini::LerInfCteSubOS(ini, cte.infCTeNorm.infCteSub);
}
// The layout version is passed only in the simplified case, where it controls tomaICMS. That
// branch writes nothing for an empty key, whereas the other writes the key even when it is empty.
void GravarInfCteSub(TCustomIniFile& ini, const TCTe& cte) {
  if (DoSimplificado(cte))
    secoesini::GravarInfCteSub(ini, cte.infCteSub, cte.infCte.versao);
  else
    secoesini::GravarInfCteSubOS(ini, cte.infCTeNorm.infCteSub);
}

}  // namespace vero::documents::cte::ini
