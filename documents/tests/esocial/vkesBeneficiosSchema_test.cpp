// The four benefit events held against the published S-1.2 and S-1.3
// schemas: an independent walker (testsupport/esocial/percorrer_xsd.py)
// lists every element path the schema allows, in order, with its
// occurrences; a maximal event must write exactly those paths in that
// order and a minimal one exactly the required ones, apart from the
// differences listed here with their reasons.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/esocial/vkesS2410.h"
#include "documents/esocial/vkesS2416.h"
#include "documents/esocial/vkesS2418.h"
#include "documents/esocial/vkesS2420.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

using teste::CaminhosSchema;
using teste::NomeVersao;

// The element paths an event wrote, in document order.
std::vector<std::string> CaminhosEscritos(const std::string& xml) { return teste::TodosOsCaminhos(xml); }

// indRetif=2 together with a receipt number makes each case a rectification, so ideEvento/nrRecibo
// is written in all of them and the minimal test has to take that path out again. The text ends
// inside [ideEmpregador], so whatever is appended must open a section of its own or its keys land
// there.
const std::string kCabecalho =
    "[ideEvento]\nindRetif=2\nnrRecibo=1.2.0000000000000000001\nverProc=1\n"
    "[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n";

// The using-declaration gives LerIni public access whatever its access in the event class, so a
// test can fill the event without LerArqIni, which also signs and validates. The inherited
// constructors build it from an owner like the event itself; it adds no state.
template <typename TEvento>
struct TEventoLido : TEvento {
  using TEvento::LerIni;
  using TEvento::TEvento;
};

// Reads the text into a fresh event and generates it (not signed).
template <typename TEvento>
std::string Gerar(teste::TDonoEventoDeTeste& dono, const std::string& ini) {
  TEventoLido<TEvento> e(&dono);
  e.LerIni(*CarregarIniEvento(kCabecalho + ini));
  e.GerarXML();
  // Returned by value, since the event holding the text ends with this call.
  return e.XML();
}

// One event kind. raiz serves twice: every compared path starts with it, and it picks the schema
// the walker reads.
struct TCaso {
  const char* raiz;
  // Hides the event type, so that the instantiations of Gerar for four different classes fit in
  // one array.
  std::function<std::string(teste::TDonoEventoDeTeste&, const std::string&)> gerar;
  const char* maximo;
  // Null when the event has no optional element of its own; the minimal test then reads maximo
  // instead.
  const char* minimo;
};

// The maximal texts must fill every optional element and the minimal ones none. A path the schema
// allows but maximo leaves empty fails the maximal test, so a field added to an event needs its
// key in maximo, and a required one in minimo too.
const TCaso kCasos[] = {
    {"evtCdBenIn", Gerar<s2410::TEvtCdBenIn>,
     "[beneficiario]\ncpfBenef=12345678909\nmatricula=M\ncnpjOrigem=12345678000195\n"
     "[infoBenInicio]\ncadIni=N\nindSitBenef=1\nnrBeneficio=B1\ndtIniBeneficio=01/03/2024\ndtPublic=05/03/2024\n"
     "[dadosBeneficio]\ntpBeneficio=601\ntpPlanRP=1\ndsc=D\nindDecJud=S\n"
     "[infoPenMorte]\ntpPenMorte=1\n"
     "[instPenMorte]\ncpfInst=98765432100\ndtInst=10/02/2024\ntpDepInst=99\ndescrDepInst=X\n"
     "[infoHomolog]\nsitHomolog=1\ndtHomolog=01/04/2024\n"
     "[sucessaoBenef]\ncnpjOrgaoAnt=11222333000181\nnrBeneficioAnt=20230000000000000009\ndtTransf=15/01/2024\n"
     "observacao=O\n"
     "[mudancaCPF]\ncpfAnt=11144477735\nnrBeneficioAnt=20230000000000000008\ndtAltCPF=20/01/2024\nobservacao=O\n"
     "[infoBemTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=01\n",
     "[beneficiario]\ncpfBenef=12345678909\n[infoBenInicio]\ncadIni=S\nnrBeneficio=B1\ndtIniBeneficio=01/03/2024\n"
     "[dadosBeneficio]\ntpBeneficio=101\ntpPlanRP=0\n"},
    {"evtCdBenAlt", Gerar<s2416::TEvtCdBenAlt>,
     "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=B1\n[infoBenAlteracao]\ndtAltBeneficio=01/06/2024\n"
     "[dadosBeneficio]\ntpBeneficio=123\ntpPlanRP=2\ndsc=D\nindSuspensao=S\n"
     "[infoPenMorte]\ntpPenMorte=2\n[instPenMorte]\ntpDepInst=99\ndescrDepInst=X\n"
     "[suspensao]\nmtvSuspensao=01\ndscSuspensao=S\n",
     "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=B1\n[infoBenAlteracao]\ndtAltBeneficio=01/06/2024\n"
     "[dadosBeneficio]\ntpBeneficio=123\ntpPlanRP=2\nindSuspensao=N\n"},
    {"evtReativBen", Gerar<s2418::TEvtReativBen>,
     "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=20240000000000000001\n"
     "[infoReativ]\ndtEfetReativ=10/07/2024\ndtEfeito=01/07/2024\n",
     nullptr},
    {"evtCdBenTerm", Gerar<s2420::TEvtCdBenTerm>,
     "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=20240000000000000001\n"
     "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=10\ncnpjOrgaoSuc=11222333000181\nnovoCPF=11144477735\n",
     "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=20240000000000000001\n"
     "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=01\n"},
};

// What the writers put in every version although S-1.2 has no place for
// it: the layout of these events has no version rule.
const std::set<std::string> kSoNoS13 = {
    "evtCdBenIn/infoBenInicio/dadosBeneficio/infoPenMorte/instPenMorte/tpDepInst",
    "evtCdBenIn/infoBenInicio/dadosBeneficio/infoPenMorte/instPenMorte/descrDepInst",
    "evtCdBenIn/infoBenInicio/dadosBeneficio/infoHomolog",
    "evtCdBenIn/infoBenInicio/dadosBeneficio/infoHomolog/sitHomolog",
    "evtCdBenIn/infoBenInicio/dadosBeneficio/infoHomolog/dtHomolog",
    "evtCdBenAlt/infoBenAlteracao/dadosBeneficio/infoPenMorte/instPenMorte",
    "evtCdBenAlt/infoBenAlteracao/dadosBeneficio/infoPenMorte/instPenMorte/tpDepInst",
    "evtCdBenAlt/infoBenAlteracao/dadosBeneficio/infoPenMorte/instPenMorte/descrDepInst",
};

// Whole vectors are compared, so a missing path, an extra one and one out of place all fail. The
// S-1.3 round compares the written paths untouched; only the S-1.2 round goes through the list of
// known differences.
TEST(eSocialBeneficiosSchema, MaximalEventsWriteEveryPathOfTheSchemaInOrder) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    teste::TDonoEventoDeTeste dono;
    // Set before any event is built from this owner, so that the event and the walker work on the
    // same layout.
    dono.conf.VersaoDF = versao;
    for (const TCaso& c : kCasos) {
      std::vector<std::string> escritos = CaminhosEscritos(c.gerar(dono, c.maximo));
      // The extras are taken out of what was written, not added to the schema's list, and erase_if
      // keeps the order of the rest. In evtCdBenIn the group instPenMorte stays and only tpDepInst
      // and descrDepInst below it go; in evtCdBenAlt the group itself goes too, which is why each
      // child is listed beside its parent.
      if (versao == TVersaoeSocial::veS01_02_00) std::erase_if(escritos, [](const std::string& p) { return kSoNoS13.contains(p); });
      EXPECT_EQ(escritos, CaminhosSchema(versao, c.raiz, false)) << c.raiz << " " << NomeVersao(versao);
    }
  }
}

// Derives the S-1.3 paths absent from S-1.2 from the schemas alone, without generating an event.
// This holds kSoNoS13 to the schemas, so the filter in the maximal test cannot hide a difference
// nobody listed.
TEST(eSocialBeneficiosSchema, TheOnlyPathsS12LacksAreTheListedOnes) {
  teste::TDonoEventoDeTeste dono;
  std::set<std::string> faltam;
  for (const TCaso& c : kCasos) {
    const auto v12 = CaminhosSchema(TVersaoeSocial::veS01_02_00, c.raiz, false);
    const std::set<std::string> em12(v12.begin(), v12.end());
    for (const std::string& p : CaminhosSchema(TVersaoeSocial::veS01_03_00, c.raiz, false))
      if (!em12.contains(p)) faltam.insert(p);
  }
  // Equality works both ways: a listed path that S-1.2 does have fails just like an unlisted one
  // it lacks. Paths found only in S-1.2 are not looked for here.
  EXPECT_EQ(faltam, kSoNoS13);
}

// kSoNoS13 is not needed in this test: no minimal text fills a listed group, and evtReativBen,
// which uses its maximal text, has no listed path.
TEST(eSocialBeneficiosSchema, MinimalEventsWriteOnlyTheRequiredPaths) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    teste::TDonoEventoDeTeste dono;
    dono.conf.VersaoDF = versao;
    for (const TCaso& c : kCasos) {
      // evtReativBen is the one row with a null here. Both of its dates and its whole ideBeneficio
      // are required, so one text serves as maximum and minimum.
      const char* minimo = c.minimo != nullptr ? c.minimo : c.maximo;
      std::vector<std::string> escritos = CaminhosEscritos(c.gerar(dono, std::string(minimo)));
      // The receipt of the rectifying header is the only optional path left.
      std::erase(escritos, std::string(c.raiz) + "/ideEvento/nrRecibo");
      // The true asks the walker for the required paths only, where the maximal test passes false
      // for all of them.
      EXPECT_EQ(escritos, CaminhosSchema(versao, c.raiz, true)) << c.raiz << " " << NomeVersao(versao);
    }
  }
}

// Reads and generates, then signs without the event's own validation, so
// that xmllint alone judges the text.
template <typename TEvento>
std::pair<std::string, std::string> GerarAssinado(teste::TDonoEventoDeTeste& dono, const std::string& raiz,
                                                  const std::string& ini) {
  TEventoLido<TEvento> e(&dono);
  e.LerIni(*CarregarIniEvento(kCabecalho + ini));
  e.GerarXML();
  // The alerts belong to the generator inside the event, so they are copied out beside the signed
  // text before the event ends. They are there to read only because GerarXML has run.
  return {e.Assinar(e.XML(), raiz), e.Gerador().ListaDeAlertas().Text()};
}

// At the length bounds the generator's alert and the schema agree, apart
// from the bounds the layout of these events sets otherwise (marked).
TEST(eSocialBeneficiosSchema, LengthBoundsAgainstTheSchema) {
  // Each pair sits on a bound and one past it: 20 and 21 for the benefit number, 255 and 256 for
  // the long texts, 100 and 101 for descrDepInst.
  const std::string b20(20, '7'), b21(21, '7'), t255(255, 'a'), t256(256, 'a'), t100(100, 'a'), t101(101, 'a');
  // Ends inside [infoBenInicio] on purpose of the cases below: they append nrBeneficio there first
  // and only then dados2410, which opens the next section. In the other order the number would be
  // read as a key of [dadosBeneficio].
  const std::string ben2410 = "[beneficiario]\ncpfBenef=12345678909\n[infoBenInicio]\ncadIni=S\ndtIniBeneficio=01/03/2024\n";
  const std::string dados2410 = "[dadosBeneficio]\ntpBeneficio=101\ntpPlanRP=0\n";
  const std::string ide = "[ideBeneficio]\ncpfBenef=12345678909\n";
  // Opens sections of its own, so a case must append nrBeneficio to ide before this text. The case
  // named empty appends it straight away and so leaves the number out.
  const std::string alt2416 =
      "[infoBenAlteracao]\ndtAltBeneficio=01/06/2024\n[dadosBeneficio]\ntpBeneficio=123\ntpPlanRP=2\nindSuspensao=N\n";
  const std::string reativ = "[infoReativ]\ndtEfetReativ=10/07/2024\ndtEfeito=01/07/2024\n";
  const std::string term = "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=01\n";
  using G = std::function<std::pair<std::string, std::string>(teste::TDonoEventoDeTeste&, const std::string&,
                                                              const std::string&)>;
  // One std::function type for the four instantiations lets the table below hold the generator of
  // each case.
  const G g2410 = GerarAssinado<s2410::TEvtCdBenIn>, g2416 = GerarAssinado<s2416::TEvtCdBenAlt>,
          g2418 = GerarAssinado<s2418::TEvtReativBen>, g2420 = GerarAssinado<s2420::TEvtCdBenTerm>;
  struct {
    const char* caso;
    const char* raiz;
    G gerar;
    std::string ini;
    // Independent of valido, because the generator and the schema may disagree: nrBeneficioAnt
    // with 5 characters raises an alert yet validates, while an S-2416 number of 21 raises none
    // and is refused.
    const char* alerta;  // the alert expected, or empty for none
    bool valido;         // what xmllint says
  } casos[] = {
      {"S-2410 nrBeneficio 20", "evtCdBenIn", g2410, ben2410 + "nrBeneficio=" + b20 + "\n" + dados2410, "", true},
      {"S-2410 nrBeneficio 21", "evtCdBenIn", g2410, ben2410 + "nrBeneficio=" + b21 + "\n" + dados2410,
       "nrBeneficio: Tamanho maior que o máximo permitido", false},
      {"S-2410 dsc 255", "evtCdBenIn", g2410, ben2410 + "nrBeneficio=B1\n" + dados2410 + "dsc=" + t255 + "\n", "", true},
      {"S-2410 dsc 256", "evtCdBenIn", g2410, ben2410 + "nrBeneficio=B1\n" + dados2410 + "dsc=" + t256 + "\n",
       "dsc: Tamanho maior que o máximo permitido", false},
      {"S-2410 descrDepInst 100", "evtCdBenIn", g2410,
       ben2410 + "nrBeneficio=B1\n" + dados2410 +
           "[infoPenMorte]\ntpPenMorte=1\n[instPenMorte]\ncpfInst=98765432100\ndtInst=10/02/2024\ndescrDepInst=" + t100 +
           "\n",
       "", true},
      {"S-2410 descrDepInst 101", "evtCdBenIn", g2410,
       ben2410 + "nrBeneficio=B1\n" + dados2410 +
           "[infoPenMorte]\ntpPenMorte=1\n[instPenMorte]\ncpfInst=98765432100\ndtInst=10/02/2024\ndescrDepInst=" + t101 +
           "\n",
       "descrDepInst: Tamanho maior que o máximo permitido", false},
      // The layout asks 20 characters of the former number; the schema takes 1 to 20.
      {"S-2410 nrBeneficioAnt 5 (marked)", "evtCdBenIn", g2410,
       ben2410 + "nrBeneficio=B1\n" + dados2410 +
           "[sucessaoBenef]\ncnpjOrgaoAnt=11222333000181\nnrBeneficioAnt=77777\ndtTransf=15/01/2024\n",
       "nrBeneficioAnt: Tamanho menor que o mínimo permitido", true},
      // The layout takes up to 30 characters and an empty number; the schema 1 to 20.
      {"S-2416 nrBeneficio empty (marked)", "evtCdBenAlt", g2416, ide + alt2416, "", false},
      {"S-2416 nrBeneficio 21 (marked)", "evtCdBenAlt", g2416, ide + "nrBeneficio=" + b21 + "\n" + alt2416, "", false},
      {"S-2416 dscSuspensao 256", "evtCdBenAlt", g2416,
       ide + "nrBeneficio=B1\n" + alt2416 + "[suspensao]\nmtvSuspensao=01\ndscSuspensao=" + t256 + "\n",
       "dscSuspensao: Tamanho maior que o máximo permitido", false},
      // The layout asks 20 characters; the schema takes 1 to 20.
      {"S-2418 nrBeneficio 10 (marked)", "evtReativBen", g2418, ide + "nrBeneficio=7777777777\n" + reativ,
       "nrBeneficio: Tamanho menor que o mínimo permitido", true},
      {"S-2418 nrBeneficio 21", "evtReativBen", g2418, ide + "nrBeneficio=" + b21 + "\n" + reativ,
       "nrBeneficio: Tamanho maior que o máximo permitido", false},
      {"S-2420 cnpjOrgaoSuc 13", "evtCdBenTerm", g2420,
       ide + "nrBeneficio=" + b20 + "\n" + term + "cnpjOrgaoSuc=1122233300018\n",
       "cnpjOrgaoSuc: Tamanho menor que o mínimo permitido", false},
      {"S-2420 novoCPF 12", "evtCdBenTerm", g2420, ide + "nrBeneficio=" + b20 + "\n" + term + "novoCPF=111444777350\n",
       "novoCPF: Tamanho maior que o máximo permitido", false},
  };
  // VersaoDF is not set here, so the test relies on the owner's default layout going with the
  // S-1.3 schema named below.
  teste::TDonoEventoDeTeste dono;
  for (const auto& c : casos) {
    const auto [assinado, alertas] = c.gerar(dono, c.raiz, c.ini);
    if (*c.alerta == '\0')
      EXPECT_EQ(alertas, "") << c.caso;
    else {
      // One alert, the text followed by the value in brackets.
      EXPECT_TRUE(alertas.starts_with(std::string(c.alerta) + " [")) << c.caso << ": " << alertas;
      // Each alert ends its line, so one newline means exactly one alert; a second one would pass
      // the prefix check above unnoticed.
      EXPECT_EQ(std::count(alertas.begin(), alertas.end(), '\n'), 1) << c.caso << ": " << alertas;
    }
    // For evtCdBenIn this gives v_S_01_03_00/evtCdBenIn-v_S_01_03_00.xsd, below the copied
    // schemas.
    const std::string schema = std::string("v_S_01_03_00/") + c.raiz + "-v_S_01_03_00.xsd";
    const std::string falhas = teste::JulgarEvento(assinado, c.raiz, schema);
    if (c.valido) {
      EXPECT_EQ(falhas, "") << c.caso;
    } else {
      // An invalid case must fail for the right reason: this is xmllint's wording for a document
      // its schema refuses, so a missing schema file would not count as a refusal.
      EXPECT_NE(falhas.find("fails to validate"), std::string::npos) << c.caso << ": " << falhas;
      // The upper-case word is xmlsec1's verdict on a signature that does not verify. The search
      // is case-sensitive, so the "fails" of xmllint does not match, and the signature must hold
      // even where the schema refuses the content.
      EXPECT_EQ(falhas.find("FAIL"), std::string::npos) << c.caso << ": " << falhas;
    }
  }
}

}  // namespace
