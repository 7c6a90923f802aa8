// Our code tables against the official schema packages: where a package
// lists the values a field allows, the codes we write must be those values.
// The layouts the converters follow differ from the packages in a few
// places (a code kept for an older layout, a code a newer package added);
// each such difference is recorded below as expected, and any other
// disagreement fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <initializer_list>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "LeitorXsd.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"

namespace vero::documents::teste {
namespace {

namespace core = vero::documents::VozuDFeConversao;
namespace vkn = vero::documents::vknConversao;
namespace nfe = vero::documents::vknConversaoNFe;

using Codigos = std::set<std::string>;

// Schema packages, relative to the test data.
constexpr const char* kNFe009 = "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4";
// Besides being one of kNFe400 and kNFeEventos, this package is used alone for indAceitacao and as
// the one whose file list must hold the NF-e event schemas.
constexpr const char* kNFe010 = "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30";
constexpr const char* kNFe010d = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010d_NT2026.004_v1.02";
constexpr const char* kNFe010e = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010e_NT2025.002_v1.01";
constexpr const char* kNFeAtor = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_AtorInteressado_PL_v1.02";
constexpr const char* kNFeEPEC = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_EPEC_PL_v1.01";
constexpr const char* kNFeEntrega = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/Evento_EntregaNFe_PL_v1.01";
constexpr const char* kNFeDist = "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_NFeDistDFe_102";
constexpr const char* kCTe400 = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400";
constexpr const char* kCTeRTC = "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC";
constexpr const char* kCTeNT = "xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTe_400_NT2026.002 RTC_1.00";
constexpr const char* kMDFe300a = "xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a";
constexpr const char* kMDFe300b = "xsd-mdfe/wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03";

// Compara merges the packages of a list: a code passes when one of them allows it, and a value
// that one of them lists has to be in our table or be recorded as lacking.
const std::vector<const char*> kNFe400 = {kNFe009, kNFe010, kNFe010d, kNFe010e};
// Only the first two are shared with kNFe400. NFeEventCodes sees an event only through a package
// in this list, so a new event package has to be added here.
const std::vector<const char*> kNFeEventos = {kNFe009, kNFe010, kNFeAtor, kNFeEPEC, kNFeEntrega};
const std::vector<const char*> kCTe = {kCTe400, kCTeRTC, kCTeNT};
const std::vector<const char*> kMDFe = {kMDFe300a, kMDFe300b};

// One place where a code table is used: a field looked up in several packages. A comparison can
// take several of these when different tags share a table, and their domains are then joined into
// one.
struct TFonte {
  std::vector<const char*> Pacotes;
  const char* Campo;
  // May be null, which Compara turns into an empty string for the lookup. It is needed where a tag
  // name occurs in several groups with different codes, as "mod" does in ide and in refECF.
  const char* Dentro;
};

// Turns a set into text so that a failed comparison shows both sets whole. The set is sorted, so
// equal sets give equal text: "02" and "01" give "{01 02}", and no codes give "{}". A size above 1
// means that something already follows the brace and a space is due.
std::string Lista(const Codigos& c) {
  std::string r = "{";
  for (const auto& s : c) r += (r.size() > 1 ? " " : "") + s;
  return r + "}";
}

// Codes that a to-text converter writes for ordinals 0..n-1 (and 255 where
// the type has it); the empty code is an absent tag and is left out.
template <typename E>
Codigos Escritos(std::string (*toStr)(E), int n, bool com255 = false) {
  // A set, because several ordinals may share a code and only the distinct codes matter. n has to
  // follow the enumeration when it grows: an ordinal past n-1 is not visited, so its code goes
  // unchecked or is reported as lacking if a package lists it.
  Codigos r;
  for (int i = 0; i < n; ++i) r.insert(toStr(static_cast<E>(i)));
  // An enumerator with the value 255 lies far outside the 0..n-1 run, so the loop cannot reach it.
  if (com255) r.insert(toStr(static_cast<E>(255)));
  // Left in, the empty code would be compared with the schema values like a real one.
  r.erase("");
  return r;
}

// Codes a from-text converter accepts among the candidates.
template <typename E>
Codigos Aceitos(E (*strTo)(bool&, std::string_view), const Codigos& candidatos) {
  // Starts from given candidates because a reader cannot list what it knows; a code outside the
  // candidates goes unnoticed.
  Codigos r;
  for (const auto& c : candidatos) {
    // Reset for each candidate so that an earlier success cannot carry over. Only this flag
    // decides; the converted value is dropped.
    bool ok = false;
    strTo(ok, c);
    if (ok && !c.empty()) r.insert(c);
  }
  return r;
}

// Both ends are included, and shorter numbers get leading zeros: Digitos(8, 10, 2) gives "08",
// "09" and "10". A number wider than largura is kept whole.
Codigos Digitos(int de, int ate, int largura) {
  Codigos r;
  for (int i = de; i <= ate; ++i) {
    std::string s = std::to_string(i);
    // The widths are compared as int before subtracting, because largura - s.size() is unsigned
    // and would wrap to a huge count for a number longer than largura.
    r.insert(std::string(largura > static_cast<int>(s.size()) ? largura - s.size() : 0, '0') + s);
  }
  return r;
}

// Compares our codes with what the packages allow: `aMais` are codes we
// write that no package allows, `aMenos` codes a package allows that we
// lack.
void Compara(const char* nome, const Codigos& nossos, std::initializer_list<TFonte> fontes, const Codigos& aMais,
             const Codigos& aMenos) {
  // Puts the table's name into each failure message below, since the same assertions serve all the
  // tables.
  SCOPED_TRACE(nome);
  // A schema restricts a field by listing values or by a pattern. Both kinds are gathered over all
  // sources before judging, so a code needs only one of them to admit it.
  Codigos valores;
  std::vector<std::string> padroes;
  for (const auto& f : fontes) {
    // Counted per source and not per package: a field absent from some packages passes, while one
    // found in none of them, as after a misspelt name, stops the comparison.
    int ocorrencias = 0;  // a field may exist only in the newer packages
    for (const char* p : f.Pacotes) {
      const TDominioXsd d = TPacoteXsd::De(p).Dominio(f.Campo, f.Dentro ? f.Dentro : "");
      ocorrencias += d.Ocorrencias;
      valores.insert(d.Valores.begin(), d.Valores.end());
      padroes.insert(padroes.end(), d.Padroes.begin(), d.Padroes.end());
    }
    // A failed ASSERT returns from Compara only, so the test goes on with its next table. That
    // return is also why the function has to be void.
    ASSERT_GT(ocorrencias, 0) << f.Campo << " in " << (f.Dentro ? f.Dentro : "") << " not found";
  }
  // With neither values nor patterns every code of ours would count as extra, which would hide the
  // real cause: the lookup hit a field without restrictions.
  ASSERT_FALSE(valores.empty() && padroes.empty()) << "the schemas restrict nothing";
  Codigos extra, falta;
  // A code is extra only if no listed value equals it and no pattern matches it.
  for (const auto& c : nossos) {
    bool permitido = valores.count(c) > 0;
    for (const auto& p : padroes) permitido = permitido || CasaPadraoXsd(p, c);
    if (!permitido) extra.insert(c);
  }
  // Only listed values can be lacking. A pattern does not enumerate its codes, so a field
  // restricted by patterns alone reports nothing here.
  for (const auto& v : valores)
    if (!nossos.count(v)) falta.insert(v);
  // The sets must be equal, not merely contained: a recorded difference that has disappeared fails
  // as well, so the lists in the tests cannot go stale unnoticed.
  EXPECT_EQ(Lista(extra), Lista(aMais)) << "codes no package allows";
  EXPECT_EQ(Lista(falta), Lista(aMenos)) << "codes the packages allow that we lack";
  // Leaves a trace of the accepted differences in the output of a passing run; tables that agree
  // fully print nothing.
  if (!aMais.empty() || !aMenos.empty())
    std::cout << "[recorded] " << nome << ": not in the schemas " << Lista(aMais) << ", only in the schemas "
              << Lista(aMenos) << "\n";
}

// ---- common codes ----

TEST(EsquemasOficiais, CommonIdentificationCodes) {
  // The three families are joined into one domain here, so this checks the shared table against
  // what they allow together, not against each family apart.
  Compara("tpAmb", Escritos(vkn::TpAmbToStr, 2),
          {{kNFe400, "tpAmb", nullptr}, {kCTe, "tpAmb", nullptr}, {kMDFe, "tpAmb", nullptr}}, {}, {});
  Compara("tpEmis", Escritos(vkn::TpEmisToStr, 9),
          {{kNFe400, "tpEmis", "ide"}, {kCTe, "tpEmis", "ide"}, {kMDFe, "tpEmis", "ide"}}, {}, {});
  // The packages list "6", which none of the table's six ordinals writes. Once the converter
  // learns it, this record has to go or the test fails.
  Compara("tpImp", Escritos(vkn::TpImpToStr, 6), {{kNFe400, "tpImp", "ide"}}, {}, {"6"});
  Compara("procEmi", Escritos(vkn::ProcEmiToStr, 5), {{kNFe400, "procEmi", "ide"}}, {}, {});
  Compara("tpNF", Escritos(vkn::TpNFToStr, 2), {{kNFe400, "tpNF", "ide"}}, {}, {});
  // One table serves two tag names: indIEDest in the NF-e and indIEToma in the CT-e.
  Compara("indIEDest", Escritos(vkn::IndIEDestToStr, 3),
          {{kNFe400, "indIEDest", "dest"}, {kCTe, "indIEToma", nullptr}}, {}, {});
  // Checks the reader instead of the writer: of the digits "0" to "9" it must accept those listed
  // for resNFe, plus the recorded "4". The inner braces make a package list of one.
  Compara("cSitNFe", Aceitos(vkn::StrToSituacaoDFe, Digitos(0, 9, 1)), {{{kNFeDist}, "cSitNFe", "resNFe"}}, {"4"}, {});
  // The table has two ordinals, and its "0" is allowed by none of these five tags.
  Compara("indicador", Escritos(vkn::IndicadorFlagToStr, 2),
          {{kMDFe, "indCanalVerde", nullptr}, {kMDFe, "indCarregaPosterior", nullptr},
           {kMDFe, "indAntecipaAdiant", nullptr}, {kMDFe, "indEncPorTerceiro", nullptr},
           {kCTe, "indAlteraToma", nullptr}},
          {"0"}, {});
  // Unlike the two-state table above, this one has three ordinals and must agree with its tags
  // without any recorded difference.
  Compara("indicadorEx", Escritos(vkn::IndicadorExFlagToStr, 3),
          {{kNFe400, "indBemMovelUsado", nullptr}, {kNFe400, "indDeduzDeson", nullptr},
           {kNFe400, "indDoacao", nullptr}, {kMDFe, "indPrestacaoParcial", nullptr}},
          {}, {});
}

TEST(EsquemasOficiais, CommonTaxCodes) {
  // Eleven ordinals are written, and "9" is the one code the ICMS group does not list.
  Compara("orig", Escritos(vkn::OrigToStr, 11), {{kNFe400, "orig", "ICMS"}}, {"9"}, {});
  Compara("CSOSN", Escritos(vkn::CSOSNToStr, 11), {{kNFe400, "CSOSN", "ICMS"}}, {}, {});
  // The joined domain covers the NF-e group and two CT-e types, so a CST used by only one of them
  // is still accepted. The four recorded codes are in none of the three.
  Compara("CST ICMS (common unit)", Escritos(vkn::ICMSCSTToStr, 34),
          {{kNFe400, "CST", "ICMS"}, {kCTe, "CST", "TImp"}, {kCTe, "CST", "TImpOS"}}, {"45", "80", "81", "SN"}, {});
  // A second CST table, kept in another unit but checked against the same sources. It has the four
  // extras of the common table and eight more. Neither table may lack a listed CST, so a code
  // added by a package has to go into both.
  Compara("CST ICMS (core)", Escritos(core::CSTICMSToStr, 34), {{kNFe400, "CST", "ICMS"}, {kCTe, "CST", "TImp"}, {kCTe, "CST", "TImpOS"}},
          {"01", "12", "13", "14", "21", "45", "72", "73", "74", "80", "81", "SN"}, {});
  Compara("CST PIS", Escritos(vkn::PISCSTToStr, 33), {{kNFe400, "CST", "PIS"}}, {}, {});
  Compara("CST COFINS", Escritos(vkn::COFINSCSTToStr, 33), {{kNFe400, "CST", "COFINS"}}, {}, {});
  // The field is again named CST, but the enclosing type TTribNFe selects a domain apart from
  // those of ICMS, PIS, COFINS and IPI.
  Compara("CST IBS/CBS", Escritos(core::CSTIBSCBSToStr, 19), {{kNFe400, "CST", "TTribNFe"}}, {}, {});
  Compara("cCredPres", Escritos(core::cCredPresToStr, 14), {{kNFe400, "cCredPres", nullptr}}, {}, {});
  Compara("tpEnteGov", Escritos(core::tpEnteGovToStr, 7), {{kNFe400, "tpEnteGov", nullptr}}, {}, {});
  Compara("tpOperGov", Escritos(core::tpOperGovToStr, 5), {{kNFe400, "tpOperGov", nullptr}}, {}, {});
  // Looked up in this single package, so what the other NF-e packages say about the field has no
  // influence.
  Compara("indAceitacao", Escritos(core::IndAceitacaoToStr, 2), {{{kNFe010}, "indAceitacao", nullptr}}, {}, {});
}

TEST(EsquemasOficiais, CommonTransportCodes) {
  Compara("modal", Escritos(vkn::ModalToStr, 6), {{kCTe, "modal", "ide"}}, {}, {});
  Compara("tpRod", Escritos(vkn::TpRodadoToStr, 7), {{kMDFe, "tpRod", nullptr}}, {"00"}, {});
  Compara("tpCar", Escritos(vkn::TpCarroceriaToStr, 6), {{kMDFe, "tpCar", nullptr}}, {}, {});
  Compara("tpProp", Escritos(vkn::TpPropToStr, 3), {{kMDFe, "tpProp", nullptr}, {kCTe, "tpProp", nullptr}}, {}, {});
  // MDF-e and CT-e share this table and the one for cargo units below, and neither has a recorded
  // difference.
  Compara("tpUnidTransp", Escritos(vkn::UnidTranspToStr, 7),
          {{kMDFe, "tpUnidTransp", nullptr}, {kCTe, "tpUnidTransp", nullptr}}, {}, {});
  Compara("tpUnidCarga", Escritos(vkn::UnidCargaToStr, 4),
          {{kMDFe, "tpUnidCarga", nullptr}, {kCTe, "tpUnidCarga", nullptr}}, {}, {});
  // Four of the codes from the six ordinals are recorded as extra, so at most two are left that
  // the MDF-e totals allow.
  Compara("cUnid", Escritos(vkn::UnidMedToStr, 6), {{kMDFe, "cUnid", "tot"}}, {"00", "03", "04", "05"}, {});
  Compara("tpNav", Escritos(vkn::TpNavegacaoToStr, 2), {{kMDFe, "tpNav", nullptr}, {kCTe, "tpNav", nullptr}}, {}, {});
  Compara("tpIntegra", Escritos(vkn::TpIntegraToStr, 3), {{kNFe400, "tpIntegra", "card"}}, {}, {});
}

// ---- NF-e codes ----

TEST(EsquemasOficiais, NFeDocumentCodes) {
  // "2.00" and "3.00" belong to older layouts: the table still writes them, while these packages
  // fix the version of infNFe without them.
  Compara("versao", Escritos(nfe::VersaoDFToStr, 4), {{kNFe400, "versao", "infNFe"}}, {"2.00", "3.00"}, {});
  // The tag mod occurs twice in an NF-e with different domains: here under ide, and under refECF
  // further down, which has its own table.
  Compara("mod", Escritos(nfe::ModeloDFToStr, 2), {{kNFe400, "mod", "/ide"}}, {}, {});
  Compara("finNFe", Escritos(nfe::FinalidadeNFeToStr, 6), {{kNFe400, "finNFe", "ide"}}, {}, {});
  Compara("idDest", Escritos(nfe::DestinoOperacaoToStr, 3), {{kNFe400, "idDest", "ide"}}, {}, {});
  Compara("indFinal", Escritos(nfe::ConsumidorFinalToStr, 2), {{kNFe400, "indFinal", "ide"}}, {}, {});
  Compara("indPres", Escritos(nfe::PresencaCompradorToStr, 7), {{kNFe400, "indPres", "ide"}}, {}, {});
  Compara("indIntermed", Escritos(nfe::IndIntermedToStr, 3), {{kNFe400, "indIntermed", "ide"}}, {}, {});
  Compara("refECF/mod", Escritos(nfe::ECFModRefToStr, 4), {{kNFe400, "mod", "refECF"}}, {}, {});
  Compara("CRT", Escritos(nfe::CRTToStr, 4), {{kNFe400, "CRT", "emit"}}, {}, {});
  Compara("indProc", Escritos(nfe::IndProcToStr, 6), {{kNFe400, "indProc", "procRef"}}, {}, {});
  Compara("tpAto", Escritos(nfe::TpAtoToStr, 6), {{kNFe400, "tpAto", "procRef"}}, {}, {});
}

TEST(EsquemasOficiais, NFeItemCodes) {
  Compara("indTot", Escritos(nfe::IndTotToStr, 2), {{kNFe400, "indTot", "prod"}}, {}, {});
  Compara("indEscala", Escritos(nfe::IndEscalaToStr, 3), {{kNFe400, "indEscala", "prod"}}, {}, {});
  Compara("modBC", Escritos(nfe::ModBCToStr, 5), {{kNFe400, "modBC", "ICMS"}}, {}, {});
  // The extra argument adds the enumerator with ordinal 255 to the seven counted from 0; without
  // it that code would go unchecked.
  Compara("modBCST", Escritos(nfe::ModBCSTToStr, 7, true), {{kNFe400, "modBCST", "ICMS"}}, {}, {});
  // The same table fills motDesICMS and motDesICMSST, so their domains are joined. "2" is in
  // neither.
  Compara("motDesICMS", Escritos(nfe::MotDesICMSToStr, 14, true),
          {{kNFe400, "motDesICMS", "ICMS"}, {kNFe400, "motDesICMSST", "ICMS"}}, {"2"}, {});
  Compara("CST IPI", Escritos(nfe::CSTIPIToStr, 14), {{kNFe400, "CST", "TIpi"}}, {}, {});
  Compara("indISS", Escritos(nfe::IndISSToStr, 7), {{kNFe400, "indISS", "ISSQN"}}, {}, {});
  Compara("indSomaPISST", Escritos(nfe::IndSomaPISSTToStr, 3), {{kNFe400, "indSomaPISST", nullptr}}, {}, {});
  Compara("indSomaCOFINSST", Escritos(nfe::IndSomaCOFINSSTToStr, 3), {{kNFe400, "indSomaCOFINSST", nullptr}}, {},
          {});
  Compara("motRedAdRem", Escritos(nfe::MotRedAdRemToStr, 2), {{kNFe400, "motRedAdRem", nullptr}}, {}, {});
  Compara("indImport", Escritos(nfe::indImportToStr, 2), {{kNFe400, "indImport", nullptr}}, {}, {});
  Compara("tpViaTransp", Escritos(nfe::TipoViaTranspToStr, 13), {{kNFe400, "tpViaTransp", "DI"}}, {}, {});
  Compara("tpIntermedio", Escritos(nfe::TipoIntermedioToStr, 3), {{kNFe400, "tpIntermedio", "DI"}}, {}, {});
  Compara("modFrete", Escritos(nfe::ModalidadeFreteToStr, 6), {{kNFe400, "modFrete", "transp"}}, {}, {});
  Compara("tpOp", Escritos(nfe::TipoOperacaoToStr, 4), {{kNFe400, "tpOp", "veicProd"}}, {}, {});
  Compara("condVeic", Escritos(nfe::CondicaoVeiculoToStr, 3), {{kNFe400, "condVeic", "veicProd"}}, {}, {});
  Compara("tpArma", Escritos(nfe::TipoArmaToStr, 2), {{kNFe400, "tpArma", "arma"}}, {}, {});
}

TEST(EsquemasOficiais, NFePaymentCodes) {
  // Four ordinals, of which the code "2" is not among the values of detPag.
  Compara("indPag (exact pair)", Escritos(nfe::IndicadorPagamentoToStr, 4), {{kNFe400, "indPag", "detPag"}}, {"2"}, {});
  Compara("tPag", Escritos(nfe::FormaPagamentoToStr, 24), {{kNFe400, "tPag", "detPag"}}, {}, {});
  // Covers ordinals 0 to 27 and 255.
  Compara("tBand", Escritos(nfe::BandeiraCartaoToStr, 28, true), {{kNFe400, "tBand", "card"}}, {}, {});
}

TEST(EsquemasOficiais, NFeTaxReformCodes) {
  Compara("tpNFDebito", Escritos(nfe::TpNFDebitoToStr, 9), {{kNFe400, "tpNFDebito", "ide"}}, {}, {});
  Compara("tpNFCredito", Escritos(nfe::TpNFCreditoToStr, 7), {{kNFe400, "tpNFCredito", "ide"}}, {}, {});
  Compara("tpCredPresIBSZFM", Escritos(nfe::TpCredPresIBSZFMToStr, 6), {{kNFe400, "tpCredPresIBSZFM", nullptr}}, {},
          {});
  Compara("tpGuia", Escritos(nfe::TpGuiaToStr, 8), {{kNFe400, "tpGuia", "guiaTransito"}}, {}, {});
}

TEST(EsquemasOficiais, NFeEventCodes) {
  // Compara does not fit here, because the package side comes partly from file names. Both sets
  // are built by hand and compared at the end.
  Codigos lidos;  // codes the NF-e reader knows: each event's own code
  // The bound has to be the last enumerator of the common event table; an event added after it
  // would not be visited.
  for (int i = 0; i <= static_cast<int>(vkn::TvknTpEvento::teCancVinculoPgto); ++i) {
    // Each code goes from the common table into the NF-e reader, so the set holds the events both
    // know.
    const std::string codigo = vkn::TpEventoToStr(static_cast<vkn::TvknTpEvento>(i));
    bool ok = false;
    nfe::StrToTpEventoNFe(ok, codigo);
    if (ok) lidos.insert(codigo);
  }
  // The event codes of the NF-e packages: those their event layouts list
  // and those with a detail schema of their own (eNNNNNN_v*.xsd). The
  // generic envelope's pattern of six digits would admit anything.
  Codigos pacotes;
  for (const char* p : kNFeEventos) {
    const auto& pacote = TPacoteXsd::De(p);
    // Only the listed values are taken from d; its patterns are left aside for the reason given
    // above.
    const auto d = pacote.Dominio("tpEvento", "infEvento");
    pacotes.insert(d.Valores.begin(), d.Valores.end());
    // Takes the code out of a name such as e110110_v1.00.xsd: after the "e", the first character
    // that is not a digit must be at index 7, which means exactly six digits at 1 to 6, here
    // "110110". A name with five or seven digits is passed over.
    for (const auto& arquivo : pacote.Arquivos())
      if (arquivo.size() > 8 && arquivo[0] == 'e' && arquivo.find_first_not_of("0123456789", 1) == 7)
        pacotes.insert(arquivo.substr(1, 6));
  }
  Codigos extra, falta;
  // set_difference needs sorted ranges, which std::set provides. This call keeps what the reader
  // knows and no package has; the next one swaps the sides.
  std::set_difference(lidos.begin(), lidos.end(), pacotes.begin(), pacotes.end(), std::inserter(extra, extra.end()));
  std::set_difference(pacotes.begin(), pacotes.end(), lidos.begin(), lidos.end(), std::inserter(falta, falta.end()));
  // "-99999" marks an unmapped event; the fisco's answers to extension
  // requests (4115xx) and two newer fisco events (4121xx) are not read.
  EXPECT_EQ(Lista(extra), Lista({"-99999", "110180", "510630", "610500", "610510", "610514", "610554", "610600",
                                 "610601", "610615"}));
  // The literals become sets before they are printed, so the order in which codes are written here
  // does not matter.
  EXPECT_EQ(Lista(falta), Lista({"411500", "411501", "411502", "411503", "412120", "412130"}));
  std::cout << "[recorded] tpEvento (NF-e): not in the schemas " << Lista(extra) << ", only in the schemas "
            << Lista(falta) << "\n";
  // Seven ordinals are written, and "9" is not listed in the detail of any of these event
  // packages.
  Compara("tpAutor", Escritos(nfe::TipoAutorToStr, 7), {{kNFeEventos, "tpAutor", "detEvento"}}, {"9"}, {});
  Compara("tpAutorizacao", Escritos(nfe::AutorizacaoToStr, 3), {{kNFeEventos, "tpAutorizacao", nullptr}}, {}, {});
  Compara("tpMotivo", Escritos(nfe::MotivoInsucessoToStr, 4), {{kNFeEventos, "tpMotivo", nullptr}}, {}, {});
}

// Each event detail schema the NF-e names must exist in the package that
// holds every event.
TEST(EsquemasOficiais, NFeEventSchemaFiles) {
  const auto& arquivos = TPacoteXsd::De(kNFe010).Arquivos();
  Codigos semArquivo;
  int nomes = 0;
  // The bound is the last schema that names an event; later enumerators are not checked.
  for (int i = 0; i <= static_cast<int>(nfe::TSchemaNFe::schAtualizacaoDataPrevisaoEntrega); ++i) {
    const std::string nome = nfe::SchemaEventoToStr(static_cast<nfe::TSchemaNFe>(i));
    // An empty name means the ordinal has no event schema of its own, so there is no file to look
    // for.
    if (nome.empty()) continue;
    ++nomes;
    // A prefix test that leaves the version open. The "_v" is needed so that a name does not match
    // a longer one starting with the same letters.
    const bool existe = std::any_of(arquivos.begin(), arquivos.end(),
                                    [&](const std::string& a) { return a.rfind(nome + "_v", 0) == 0; });
    if (!existe) semArquivo.insert(nome);
  }
  // Guards the check itself: if the converter began to return empty names, they would all be
  // skipped and the list below would still be empty. A new event schema changes this number.
  EXPECT_EQ(nomes, 34);
  EXPECT_EQ(Lista(semArquivo), Lista({}));
}

// The schema names of distributed documents against the packages' files.
TEST(EsquemasOficiais, DistributedDocumentSchemaFiles) {
  // Distributed documents come from several families, so their packages are searched together,
  // including the distribution packages.
  const std::vector<const char*> pacotes = {kNFeDist, kNFe010, kNFe010e, kCTe400, kCTeNT, kMDFe300a, kMDFe300b,
                                            "xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTeDistDFe_100",
                                            "xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFeDistDFe_100",
                                            "xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b"};
  Codigos semArquivo;
  for (int i = 0; i <= static_cast<int>(core::TSchemaDFe::schprocCTeSimp); ++i) {
    const auto valor = static_cast<core::TSchemaDFe>(i);
    const std::string nome = core::SchemaDFeToStr(valor);
    bool existe = false;
    for (const char* p : pacotes)
      for (const auto& a : TPacoteXsd::De(p).Arquivos())
        if (a.rfind(nome + "_v", 0) == 0) {
          // The search goes on after the first hit, so that the file names of all versions in all
          // packages are tried below.
          existe = true;
          // The converter gets the whole file name, version included, and has to return the very
          // ordinal the name was made from.
          EXPECT_EQ(vkn::StrToSchemaDFe(a), valor) << a;  // the docZip attribute reads back
        }
    if (!existe) semArquivo.insert(nome);
  }
  // The summaries of CT-e, MDF-e and BP-e have no schema in these packages.
  EXPECT_EQ(Lista(semArquivo), Lista({"resBPe", "resCTe", "resMDFe"}));
  std::cout << "[recorded] TSchemaDFe: no schema file for " << Lista(semArquivo) << "\n";
}

}  // namespace
}  // namespace vero::documents::teste
