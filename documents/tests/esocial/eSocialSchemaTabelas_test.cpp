// The table events held against the published schemas of S-1.2 and S-1.3:
// an independent walker (testsupport/esocial/percorrer_xsd.py) lists every
// element path the schema allows, in order, with its occurrences and
// facets; a maximal event of every operation must write exactly those
// paths in that order, and a minimal one exactly the required ones, apart
// from the differences listed here with their reasons; at each length
// bound the generator's alert and xmllint must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/esocial/eSocialS1000.h"
#include "documents/esocial/eSocialS1005.h"
#include "documents/esocial/eSocialS1010.h"
#include "documents/esocial/eSocialS1020.h"
#include "documents/esocial/eSocialS1070.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

using teste::LimiteDoSchema;
using teste::NomeVersao;
using teste::PercorrerXsd;
using teste::Separar;
using teste::TEscrito;
using teste::TLinhaXsd;

// The paths of one operation: the other branches of the operation choice
// inside the information group are left out.
std::vector<TLinhaXsd> RamoDaOperacao(const std::vector<TLinhaXsd>& todas, const std::string& informacao,
                                      const std::string& operacao) {
  // The order of the walk is kept, since MaximalEventsWriteTheSchemaPathsInOrder compares it with
  // the order written.
  std::vector<TLinhaXsd> ramo;
  for (const TLinhaXsd& l : todas) {
    const auto nomes = Separar(l.caminho, '/');
    // For inclusao, evtTabProcesso/infoProcesso/alteracao/novaValidade is dropped because its
    // third name is another operation. Paths with fewer than three names, such as the information
    // group itself, and paths of other groups, such as evtTabProcesso/ideEvento/verProc, belong to
    // every operation and stay.
    if (nomes.size() >= 3 && nomes[1] == informacao && nomes[2] != operacao) continue;
    ramo.push_back(l);
  }
  return ramo;
}

// Every element written, with its place among its siblings.
inline std::vector<TEscrito> CaminhosEscritos(const std::string& xml) { return teste::ElementosEscritos(xml); }

// What one reading leaves behind. An empty erro means LerArqIni did not throw; the other three are
// filled in either case.
struct TLido {
  std::string xml, assinado, alertas, erro;
};

// One table event: how to read an INI text into a fresh event of its list.
struct TEventoJulgado {
  // This one name serves as the INI's first section, the root element of the paths and the stem of
  // the schema's file name, so the three have to agree.
  const char* raiz;
  const char* informacao;  // the information group
  // The std::function hides the collection type, so events of unrelated classes can share one
  // vector and one loop.
  std::function<TLido(teste::TDonoEventoDeTeste&, const std::string&)> ler;
  const char* corpoMaximo;  // every section after the root one
  const char* corpoMinimo;
};

// Lista cannot be deduced and is named by the caller; Acesso is deduced from the lambda that picks
// the event out of a new list item.
template <typename Lista, typename Acesso>
std::function<TLido(teste::TDonoEventoDeTeste&, const std::string&)> Leitor(Acesso acesso) {
  // The list is built inside the call and dies with it, so each reading starts from an empty list
  // and everything a test needs has to be copied into TLido before returning.
  return [acesso](teste::TDonoEventoDeTeste& dono, const std::string& ini) {
    Lista lista{&dono};
    auto& e = acesso(lista.New());
    TLido lido;
    try {
      e.LerArqIni(ini);
    } catch (const std::exception& x) {
      // The exception is kept as text instead of ending the reading:
      // LengthAlertsAgreeWithTheSchema feeds values that make LerArqIni throw and still needs the
      // alerts and the signed XML gathered below.
      lido.erro = x.what();
    }
    lido.xml = e.XML();
    lido.assinado = e.XMLAssinado;
    lido.alertas = e.Gerador().ListaDeAlertas().Text();
    return lido;
  };
}

// Each process list has two items, the count the maximal test demands of every list it finds
// written. Lines named in the length cases must match at one place only: the first CP number has
// 17 digits and is a prefix of the second, so its case includes the line break to tell them apart.
const char* const kS1010Maximo = R"([ideEvento]
procEmi=1
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[ideRubrica]
codRubr=SAL-BASE
ideTabRubr=TAB01
iniValid=2024-01
fimValid=2024-12
[dadosRubrica]
dscRubr=Salario base
natRubr=1000
tpRubr=1
codIncCP=11
codIncIRRF=11
codIncFGTS=11
codIncCPRP=11
codIncPisPasep=11
tetoRemun=S
observacao=Conforme convencao
[ideProcessoCP01]
tpProc=2
nrProc=12345678901234567
extDecisao=2
codSusp=101
[ideProcessoCP02]
tpProc=1
nrProc=12345678901234567890
codSusp=102
[ideProcessoIRRF01]
nrProc=11111111111111111111
codSusp=201
[ideProcessoIRRF02]
nrProc=11111111111111111112
codSusp=202
[ideProcessoFGTS01]
nrProc=22222222222222222221
[ideProcessoFGTS02]
nrProc=22222222222222222222
[ideProcessoPisPasep01]
nrProc=33333333333333333331
codSusp=401
[ideProcessoPisPasep02]
nrProc=33333333333333333332
codSusp=402
)";

// Only the sections after the root one; IniDaOperacao puts the root section in front. Keys left
// out here, such as procEmi and both tpInsc, fall to the reader's defaults, and the event must
// still satisfy the schema.
const char* const kS1020Minimo = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[ideLotacao]
codLotacao=L1
iniValid=2024-01
[dadosLotacao]
tpLotacao=01
[fpasLotacao]
fpas=507
codTercs=0079
)";

// The reference matters: LengthAlertsAgreeWithTheSchema takes begin and end from two separate
// calls, which form a valid range only because both see the same static vector.
const std::vector<TEventoJulgado>& Eventos() {
  // Each lambda states auto& as its return type, since a plain auto would return the event by
  // value and the reference in Leitor could not bind to it.
  static const std::vector<TEventoJulgado> eventos = {
      {"evtInfoEmpregador", "infoEmpregador",
       Leitor<s1000::TS1000Collection>([](auto& i) -> auto& { return i.EvtInfoEmpregador(); }), teste::kS1000Maximo,
       teste::kS1000Minimo},
      {"evtTabEstab", "infoEstab",
       Leitor<s1005::TS1005Collection>([](auto& i) -> auto& { return i.EvtTabEstab(); }), teste::kS1005Maximo,
       teste::kS1005Minimo},
      {"evtTabRubrica", "infoRubrica",
       Leitor<s1010::TS1010Collection>([](auto& i) -> auto& { return i.EvtTabRubrica(); }), kS1010Maximo,
       teste::kS1010Minimo},
      {"evtTabLotacao", "infoLotacao",
       Leitor<s1020::TS1020Collection>([](auto& i) -> auto& { return i.EvtTabLotacao(); }), teste::kS1020Maximo,
       kS1020Minimo},
      {"evtTabProcesso", "infoProcesso",
       Leitor<s1070::TS1070Collection>([](auto& i) -> auto& { return i.EvtTabProcesso(); }), teste::kS1070Maximo,
       teste::kS1070Minimo},
  };
  // Built on the first call and constant from then on, so the tests share it without affecting one
  // another.
  return eventos;
}

// The maximal alteration carries a new validity; the minimal one none.
std::string IniDaOperacao(const TEventoJulgado& ev, const std::string& operacao, const std::string& corpo) {
  // The operation name is written as the value of ModoLancamento, and the body follows directly,
  // so it has to begin with a section header of its own.
  std::string ini = "[" + std::string(ev.raiz) + "]\nId=ID1061572500000002024010112000000001\nSequencial=1\n" +
                    "ModoLancamento=" + operacao + "\n" + corpo;
  // The comparison is of text, not of pointers, so a body edited by the length test no longer
  // counts as the maximal one. The body must end in a line break, or the new header would be glued
  // to its last line.
  if (operacao == "alteracao" && corpo == ev.corpoMaximo)
    ini += "[novaValidade]\niniValid=2025-01\nfimValid=2025-12\n";
  return ini;
}

// ---------------------------------------------------------------- differences

enum class TLado {
  NuncaEscrito,      // the schema allows it, the maximal event never writes it
  ForaDoSchema,      // written, though the schema has no such path
  OpcionalEscrito,   // optional in the schema, still written by the minimal event
  ObrigatorioAusente  // required by the schema, left out by the minimal event
};

// An entry is an exact expectation and not a tolerance: the tests compare whole sets, so a listed
// difference that stops happening fails just as an unlisted one does.
struct TDiferenca {
  const char* raiz;
  const char* versao;    // "" for both
  const char* operacao;  // "" for every operation that has the path
  TLado lado;
  const char* caminho;  // below the operation ("infoCadastro/dtTrans11096")
  // For the reader of the table only; Esperadas does not look at it when it selects entries.
  const char* motivo;
};

// No entry uses ForaDoSchema or ObrigatorioAusente, so for every event the sets of paths the
// schema lacks and of required paths left out must be empty.
const TDiferenca kDiferencas[] = {
    {"evtInfoEmpregador", "", "", TLado::NuncaEscrito, "infoCadastro/dtTrans11096",
     "no INI key fills the transition date"},
    {"evtTabProcesso", "", "", TLado::NuncaEscrito, "dadosProc/observacao", "the INI layout has no observacao key"},
    {"evtInfoEmpregador", "", "", TLado::OpcionalEscrito, "infoCadastro",
     "written unless S-1.2 on, classTrib 00 and procEmi 8"},
    {"evtInfoEmpregador", "", "", TLado::OpcionalEscrito, "infoCadastro/indCoop",
     "written for an employer of tpInsc 1; the INI default is 0"},
    {"evtInfoEmpregador", "", "", TLado::OpcionalEscrito, "infoCadastro/indConstr",
     "written for an employer of tpInsc 1; the INI default is 0"},
    {"evtInfoEmpregador", "", "", TLado::OpcionalEscrito, "infoCadastro/indPorte", "the INI default of indPorte is S"},
    {"evtTabEstab", "", "", TLado::OpcionalEscrito, "dadosEstab/infoTrab",
     "infoApr exists after any INI input, so infoTrab is written"},
    {"evtTabEstab", "", "", TLado::OpcionalEscrito, "dadosEstab/infoTrab/infoApr",
     "read through its getter, written even empty"},
    {"evtTabRubrica", "v_S_01_03_00", "", TLado::OpcionalEscrito, "dadosRubrica/codIncPisPasep",
     "from S-1.3 on written unless none; the INI default is 00"},
    {"evtTabProcesso", "", "", TLado::OpcionalEscrito, "dadosProc/indAutoria", "a required integer, always written"},
};

// Lets one entry of kDiferencas serve all operations:
// evtTabProcesso/infoProcesso/inclusao/dadosProc/observacao becomes dadosProc/observacao, and so
// does its alteracao twin.
std::string Relativo(const std::string& caminho) {
  // root/info/operation/rest
  size_t p = 0;
  // Each turn moves p to the next slash, so after three turns it stands before the fourth name. A
  // path of three names or fewer runs out of slashes and gives an empty string.
  for (int i = 0; i < 3 && p != std::string::npos; ++i) p = caminho.find('/', p + 1);
  return p == std::string::npos ? std::string() : caminho.substr(p + 1);
}

// Simply the third name, whatever the group: evtTabProcesso/ideEvento/verProc gives verProc. The
// result therefore means something only when compared with a known operation name.
std::string Operacao(const std::string& caminho) {
  const auto nomes = Separar(caminho, '/');
  return nomes.size() >= 3 ? nomes[2] : std::string();
}

// The listed differences of an event; those of schema paths only where the
// operation's branch has the path.
std::set<std::string> Esperadas(const std::string& raiz, TVersaoeSocial versao, const std::string& operacao,
                                TLado lado, const std::set<std::string>& doRamo) {
  std::set<std::string> esperadas;
  for (const TDiferenca& d : kDiferencas) {
    if (raiz != d.raiz || lado != d.lado) continue;
    // An entry for dadosProc/observacao is expected only where the operation's branch has that
    // path. ForaDoSchema is exempt because its paths are by definition absent from the branch, and
    // this test would discard them all.
    if (lado != TLado::ForaDoSchema && !doRamo.count(d.caminho)) continue;
    // An empty versao or operacao matches everything; otherwise the text must equal what
    // NomeVersao returns, as v_S_01_03_00 does for codIncPisPasep.
    if (*d.versao && NomeVersao(versao) != d.versao) continue;
    if (*d.operacao && operacao != d.operacao) continue;
    esperadas.insert(d.caminho);
  }
  return esperadas;
}

// Paths below the operation, with those outside it kept whole.
std::string Chave(const std::string& caminho) {
  // A path such as evtTabEstab/ideEvento/verProc has nothing below its third name, so it stays
  // whole instead of collapsing into an empty key shared with others.
  const std::string r = Relativo(caminho);
  return r.empty() ? caminho : r;
}

// The tests compare these texts rather than the sets, so a failure shows one path per line. Two
// empty sets both give " (none)" and are equal.
std::string Listar(const std::set<std::string>& s) {
  std::string t;
  for (const auto& x : s) t += "\n  " + x;
  return t.empty() ? " (none)" : t;
}

const TVersaoeSocial kVersoes[] = {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00};
// The same words are the ModoLancamento values of the INI and the element names under the
// information group, which is why one string can drive both the writing and the choice of schema
// branch.
const char* const kOperacoes[] = {"inclusao", "alteracao", "exclusao"};

// Checks the walker itself, on which the other tests of this suite rely for their expected paths,
// occurrences and limits.
TEST(eSocialSchemaTabelas, WalkerReadsTheSchemaAsPublished) {
  // A few lines written from the S-1.3 processes schema by hand.
  const auto& linhas = PercorrerXsd(TVersaoeSocial::veS01_03_00, "evtTabProcesso");
  std::map<std::string, const TLinhaXsd*> por;
  // The map holds pointers into linhas, so it is usable only while that list lives unchanged.
  for (const auto& l : linhas) por[l.caminho] = &l;
  // The alteracao row has min 1 although it is one branch of a choice, so min alone does not tell
  // whether a path is required; the minimal test looks at escolha as well.
  struct {
    const char* caminho;
    int min, max;
    const char* escolha;
    const char* facetas;
  } casos[] = {
      {"evtTabProcesso/ideEvento/verProc", 1, 1, "-", "base=xs:string minLength=1 maxLength=20 pattern=.*[^\\s].*"},
      {"evtTabProcesso/infoProcesso/alteracao", 1, 1, "c1:b2", "grupo"},
      {"evtTabProcesso/infoProcesso/inclusao/ideProcesso/iniValid", 1, 1, "-",
       "base=xs:string length=7 pattern=([2]\\d{3}|19[6-9]\\d)-(1[0-2]|0[1-9])"},
      {"evtTabProcesso/infoProcesso/inclusao/dadosProc/indAutoria", 0, 1, "-", "base=xs:byte enum=1,2"},
      {"evtTabProcesso/infoProcesso/inclusao/dadosProc/infoSusp", 0, 99, "-", "grupo"},
      {"evtTabProcesso/infoProcesso/inclusao/dadosProc/dadosProcJud/idVara", 1, 1, "-",
       "base=xs:integer pattern=\\d{1,4}"},
      {"evtTabProcesso/infoProcesso/alteracao/novaValidade", 0, 1, "-", "grupo"},
  };
  for (const auto& c : casos) {
    // Has to stop the test here: operator[] on a path not in the map would insert a null pointer,
    // and the next line would dereference it.
    ASSERT_TRUE(por.count(c.caminho)) << c.caminho;
    const TLinhaXsd& l = *por[c.caminho];
    EXPECT_EQ(l.min, c.min) << c.caminho;
    EXPECT_EQ(l.max, c.max) << c.caminho;
    EXPECT_EQ(l.escolha, c.escolha) << c.caminho;
    EXPECT_EQ(l.facetas, c.facetas) << c.caminho;
  }
  // Schema order: the identification before the data, the data's own order kept.
  auto pos = [&](const std::string& c) {
    // Gives the index of the first exact match; a path that is not found gets the size of the
    // list, which is past every real index.
    return std::find_if(linhas.begin(), linhas.end(), [&](const TLinhaXsd& l) { return l.caminho == c; }) -
           linhas.begin();
  };
  EXPECT_LT(pos("evtTabProcesso/infoProcesso/inclusao/ideProcesso"),
            pos("evtTabProcesso/infoProcesso/inclusao/dadosProc"));
  EXPECT_LT(pos("evtTabProcesso/infoProcesso/inclusao/dadosProc/dadosProcJud"),
            pos("evtTabProcesso/infoProcesso/inclusao/dadosProc/infoSusp"));
  // The S-1.2 pay-items schema has no PIS/PASEP incidence, S-1.3 has.
  const auto tem = [](TVersaoeSocial v, const std::string& c) {
    for (const auto& l : PercorrerXsd(v, "evtTabRubrica"))
      if (l.caminho == c) return true;
    return false;
  };
  // This is why the difference for codIncPisPasep names S-1.3 only. The maximal INI sets the key
  // in both versions, and in S-1.2 writing it would show up as a path the schema lacks.
  EXPECT_FALSE(tem(TVersaoeSocial::veS01_02_00, "evtTabRubrica/infoRubrica/inclusao/dadosRubrica/codIncPisPasep"));
  EXPECT_TRUE(tem(TVersaoeSocial::veS01_03_00, "evtTabRubrica/infoRubrica/inclusao/dadosRubrica/codIncPisPasep"));
}

TEST(eSocialSchemaTabelas, MaximalEventsWriteTheSchemaPathsInOrder) {
  // Five events, two versions and three operations make 30 cases, each with its own owner and its
  // own reading.
  for (const TEventoJulgado& ev : Eventos())
    for (const TVersaoeSocial versao : kVersoes)
      for (const char* operacao : kOperacoes) {
        const std::string onde = std::string(ev.raiz) + " " + NomeVersao(versao) + " " + operacao;
        teste::TDonoEventoDeTeste dono;
        // Must come before ler, which reads the INI and collects the XML in one go; a version set
        // later would not reach the event being judged.
        dono.conf.VersaoDF = versao;
        const TLido lido = ev.ler(dono, IniDaOperacao(ev, operacao, ev.corpoMaximo));
        // Being an ASSERT, a failed reading ends the whole test, so the cases after it do not run;
        // the EXPECT checks below let the loop go on.
        ASSERT_EQ(lido.erro, "") << onde;
        // Asked of the maximal event alone: its values are meant to lie within the generator's own
        // limits, so one alert is already a failure.
        EXPECT_EQ(lido.alertas, "") << onde;
        EXPECT_EQ(teste::JulgarEvento(lido.assinado, ev.raiz, NomeVersao(versao) + "/" + ev.raiz + "-" +
                                                                   NomeVersao(versao) + ".xsd"),
                  "")
            << onde;

        const auto ramo = RamoDaOperacao(PercorrerXsd(versao, ev.raiz), ev.informacao, operacao);
        std::set<std::string> chavesDoRamo;
        // Keys in the short form of kDiferencas, so that Esperadas can tell which entries apply to
        // this operation.
        for (const auto& l : ramo) chavesDoRamo.insert(Chave(l.caminho));
        const auto escritos = CaminhosEscritos(lido.xml);
        std::map<std::string, const TLinhaXsd*> doSchema;
        // Keyed by the full path, unlike chavesDoRamo, and pointing into ramo, which must not
        // change from here on.
        for (const auto& l : ramo) doSchema[l.caminho] = &l;

        std::vector<std::string> ordemEscrita;
        std::set<std::string> escritosSet, foraDoSchema, nuncaEscritos;
        for (const TEscrito& e : escritos) {
          // insert reports true only the first time, so a path repeated by a second list item
          // keeps the place of its first appearance and enters the order check once.
          if (escritosSet.insert(e.caminho).second) ordemEscrita.push_back(e.caminho);
          // find is used because operator[] would add the unknown path to the map, and the order
          // check below would then take it for a schema path.
          auto l = doSchema.find(e.caminho);
          if (l == doSchema.end())
            foraDoSchema.insert(Chave(e.caminho));
          else
            EXPECT_LE(e.ordem, l->second->max) << onde << ": " << e.caminho << " past its maxOccurs";
        }
        for (const auto& l : ramo)
          if (!escritosSet.count(l.caminho)) nuncaEscritos.insert(Chave(l.caminho));
        // A path nobody writes hides its children: list the group alone.
        for (auto it = nuncaEscritos.begin(); it != nuncaEscritos.end();) {
          // erase returns the following iterator, so the loop steps forward by itself only when
          // the key stays. A key directly below the operation has no slash and is never removed
          // here.
          const std::string& c = *it;
          const auto barra = c.rfind('/');
          if (barra != std::string::npos && nuncaEscritos.count(c.substr(0, barra)))
            it = nuncaEscritos.erase(it);
          else
            ++it;
        }
        EXPECT_EQ(Listar(nuncaEscritos),
                  Listar(Esperadas(ev.raiz, versao, operacao, TLado::NuncaEscrito, chavesDoRamo)))
            << onde << ": schema paths never written";
        EXPECT_EQ(Listar(foraDoSchema),
                  Listar(Esperadas(ev.raiz, versao, operacao, TLado::ForaDoSchema, chavesDoRamo)))
            << onde << ": paths the schema lacks";

        // The written paths the schema knows, in the schema's order.
        std::vector<std::string> noSchema;
        // Paths the schema lacks were reported above; leaving them out here keeps this comparison
        // about order alone.
        for (const auto& c : ordemEscrita)
          if (doSchema.count(c)) noSchema.push_back(c);
        // The schema's list cut down to what was written. Both vectors then hold the same paths,
        // and a mismatch means that some element came out before one it should follow.
        std::vector<std::string> esperadaOrdem;
        for (const auto& l : ramo)
          if (escritosSet.count(l.caminho)) esperadaOrdem.push_back(l.caminho);
        EXPECT_EQ(noSchema, esperadaOrdem) << onde << ": order";

        // Lists of the maximal fixtures hold two items.
        for (const auto& l : ramo)
          if (l.max > 1 && escritosSet.count(l.caminho)) {
            // The count runs over the whole event and not per parent, so a list nested inside the
            // items of another list must also come to two in total.
            const auto n = std::count_if(escritos.begin(), escritos.end(),
                                         [&](const TEscrito& e) { return e.caminho == l.caminho; });
            EXPECT_EQ(n, 2) << onde << ": " << l.caminho;
          }
      }
}

// Works in both directions, as an optional path written and a required one left out are each a
// difference to be listed. Alerts are not checked here.
TEST(eSocialSchemaTabelas, MinimalEventsWriteTheRequiredPaths) {
  for (const TEventoJulgado& ev : Eventos())
    for (const TVersaoeSocial versao : kVersoes)
      for (const char* operacao : kOperacoes) {
        const std::string onde = std::string(ev.raiz) + " " + NomeVersao(versao) + " " + operacao;
        teste::TDonoEventoDeTeste dono;
        dono.conf.VersaoDF = versao;
        const TLido lido = ev.ler(dono, IniDaOperacao(ev, operacao, ev.corpoMinimo));
        ASSERT_EQ(lido.erro, "") << onde;
        EXPECT_EQ(teste::JulgarEvento(lido.assinado, ev.raiz, NomeVersao(versao) + "/" + ev.raiz + "-" +
                                                                   NomeVersao(versao) + ".xsd"),
                  "")
            << onde;

        const auto ramo = RamoDaOperacao(PercorrerXsd(versao, ev.raiz), ev.informacao, operacao);
        std::set<std::string> chavesDoRamo;
        for (const auto& l : ramo) chavesDoRamo.insert(Chave(l.caminho));
        std::set<std::string> escritos;
        // A set is enough, because this test asks whether a path was written and not how often or
        // in which order.
        for (const TEscrito& e : CaminhosEscritos(lido.xml)) escritos.insert(e.caminho);
        std::set<std::string> opcionais, ausentes;
        for (const auto& l : ramo) {
          const auto barra = l.caminho.rfind('/');
          // The root has no slash and no parent, so it is always judged.
          const bool paiEscrito = barra == std::string::npos || escritos.count(l.caminho.substr(0, barra));
          // The head of the operation choice is the branch this event takes.
          const bool obrigatorio = l.min >= 1 && (l.escolha == "-" || Operacao(l.caminho) == operacao);
          const bool escrito = escritos.count(l.caminho) > 0;
          // Children are judged only inside a group that was written. idVara has min 1, yet it is
          // not missing when dadosProcJud itself was left out; without this line every absent
          // optional group would report its required children.
          if (!paiEscrito) continue;
          // dadosProc/indAutoria has min 0 in the schema and is written all the same, so it lands
          // here and is matched by its entry in kDiferencas. An optional path that is absent, as
          // novaValidade in a minimal alteration, lands in neither set.
          if (escrito && !obrigatorio) opcionais.insert(Chave(l.caminho));
          if (!escrito && obrigatorio) ausentes.insert(Chave(l.caminho));
        }
        EXPECT_EQ(Listar(opcionais),
                  Listar(Esperadas(ev.raiz, versao, operacao, TLado::OpcionalEscrito, chavesDoRamo)))
            << onde << ": optional paths written";
        EXPECT_EQ(Listar(ausentes),
                  Listar(Esperadas(ev.raiz, versao, operacao, TLado::ObrigatorioAusente, chavesDoRamo)))
            << onde << ": required paths left out";
      }
}

TEST(eSocialSchemaTabelas, LengthAlertsAgreeWithTheSchema) {
  // Bounds written from the published schemas and from the events' field
  // tables; where they differ the generator follows its own table.
  struct {
    const char* raiz;
    const char* linha;    // the line of the maximal fixture that gets the value
    const char* caminho;  // below the operation, or from the root
    // schema is the longest value the XSD accepts, tabela the longest the generator takes without
    // an alert. They are kept apart because each predicts a different outcome below.
    int schema, tabela;
    // Chooses the filler: digits for numeric fields, where letters could be refused for their kind
    // and hide the effect of the length.
    bool digitos;
  } casos[] = {
      {"evtInfoEmpregador", "verProc=Vero 1.0", "evtInfoEmpregador/ideEvento/verProc", 20, 20, false},
      {"evtInfoEmpregador", "ideMinLei=Ministerio da Saude", "infoCadastro/dadosIsencao/ideMinLei", 70, 70, false},
      {"evtInfoEmpregador", "nrCertif=CERT-2023/77", "infoCadastro/dadosIsencao/nrCertif", 40, 40, false},
      {"evtInfoEmpregador", "nrProtRenov=PR-991", "infoCadastro/dadosIsencao/nrProtRenov", 40, 40, false},
      {"evtInfoEmpregador", "pagDou=42", "infoCadastro/dadosIsencao/pagDou", 5, 5, true},
      {"evtInfoEmpregador", "cnpjEFR=11222333000181", "infoCadastro/cnpjEFR", 14, 14, true},
      {"evtTabEstab", "cnaePrep=4751201", "dadosEstab/cnaePrep", 7, 7, true},
      {"evtTabEstab", "nrProcJud=12345678901234567890", "dadosEstab/infoTrab/infoApr/nrProcJud", 20, 20, true},
      // The RAT process number: 21 digits in the schema, 20 in the writer's table.
      {"evtTabEstab", "nrProc=12345678901234567", "dadosEstab/aliqGilrat/procAdmJudRat/nrProc", 21, 20, true},
      {"evtTabEstab", "nrProc=1234567890123456\n", "dadosEstab/aliqGilrat/procAdmJudFap/nrProc", 21, 20, true},
      // Registration numbers: 14 characters in the schema, 15 in the tables.
      {"evtTabEstab", "nrInsc=06157250000116\niniValid", "ideEstab/nrInsc", 14, 15, true},
      {"evtTabEstab", "nrInsc=44555666000172", "dadosEstab/infoTrab/infoApr/infoEntEduc/nrInsc", 14, 15, true},
      {"evtTabRubrica", "codRubr=SAL-BASE", "ideRubrica/codRubr", 30, 30, false},
      {"evtTabRubrica", "ideTabRubr=TAB01", "ideRubrica/ideTabRubr", 8, 8, false},
      {"evtTabRubrica", "dscRubr=Salario base", "dadosRubrica/dscRubr", 100, 100, false},
      {"evtTabRubrica", "natRubr=1000", "dadosRubrica/natRubr", 4, 4, true},
      {"evtTabRubrica", "observacao=Conforme convencao", "dadosRubrica/observacao", 255, 255, false},
      {"evtTabRubrica", "codSusp=101", "dadosRubrica/ideProcessoCP/codSusp", 14, 14, true},
      {"evtTabRubrica", "nrProc=12345678901234567\n", "dadosRubrica/ideProcessoCP/nrProc", 21, 21, true},
      // The suspension writer allows 21; the IRRF and FGTS lists take exactly 20.
      {"evtTabRubrica", "nrProc=11111111111111111111", "dadosRubrica/ideProcessoIRRF/nrProc", 20, 21, true},
      {"evtTabRubrica", "nrProc=22222222222222222221", "dadosRubrica/ideProcessoFGTS/nrProc", 20, 21, true},
      {"evtTabLotacao", "codLotacao=LOT-01", "ideLotacao/codLotacao", 30, 30, false},
      {"evtTabLotacao", "nrInsc=06157250000116\n[fpas", "dadosLotacao/nrInsc", 14, 15, true},
      {"evtTabLotacao", "fpas=507", "dadosLotacao/fpasLotacao/fpas", 3, 3, true},
      {"evtTabLotacao", "codTercs=0079", "dadosLotacao/fpasLotacao/codTercs", 4, 4, true},
      {"evtTabLotacao", "nrProcJud=09876543210987654321",
       "dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/nrProcJud", 20, 20, true},
      {"evtTabLotacao", "codSusp=98765432109876",
       "dadosLotacao/fpasLotacao/infoProcJudTerceiros/procJudTerceiro/codSusp", 14, 14, true},
      {"evtTabProcesso", "nrProc=00012345620234036100", "ideProcesso/nrProc", 21, 21, true},
      {"evtTabProcesso", "idVara=12", "dadosProc/dadosProcJud/idVara", 4, 4, true},
      {"evtTabProcesso", "codSusp=2\n", "dadosProc/infoSusp/codSusp", 14, 14, true},
  };
  for (const TVersaoeSocial versao : kVersoes)
    for (const auto& c : casos) {
      // The result is dereferenced unchecked, so each raiz in the cases must be one of those in
      // Eventos.
      const TEventoJulgado& ev = *std::find_if(Eventos().begin(), Eventos().end(),
                                               [&](const auto& e) { return std::string(e.raiz) == c.raiz; });
      // rfind with position 0 tests for a prefix. evtInfoEmpregador/ideEvento/verProc is taken as
      // it is, while ideProcesso/nrProc becomes
      // evtTabProcesso/infoProcesso/inclusao/ideProcesso/nrProc.
      const std::string caminho = std::string(c.caminho).rfind(std::string(c.raiz) + "/", 0) == 0
                                      ? c.caminho
                                      : std::string(ev.raiz) + "/" + ev.informacao + "/inclusao/" + c.caminho;
      const std::string onde = std::string(c.raiz) + " " + NomeVersao(versao) + " " + caminho;
      // Keeps an address inside the walker's list after the loop ends, which relies on
      // PercorrerXsd returning a reference to a list that outlives the call.
      const TLinhaXsd* linha = nullptr;
      for (const auto& l : PercorrerXsd(versao, ev.raiz))
        if (l.caminho == caminho) linha = &l;
      ASSERT_NE(linha, nullptr) << onde;
      // Ties the hand-written bound to the published facets, so a changed schema fails here rather
      // than as a puzzling result at some length.
      EXPECT_EQ(LimiteDoSchema(linha->facetas), c.schema) << onde << " " << linha->facetas;

      const std::string corpo = ev.corpoMaximo;
      // A plain substring search: the 16-digit nrProc of evtTabEstab would also match inside the
      // 17-digit one, so its case ends in a line break.
      const size_t p = corpo.find(c.linha);
      ASSERT_NE(p, std::string::npos) << onde;
      // With a second match the value could go into another field than the one caminho names, and
      // the results would be about the wrong element.
      ASSERT_EQ(corpo.find(c.linha, p + 1), std::string::npos) << onde << ": line not unique";
      // Everything up to and including the equals sign. The line nrInsc=06157250000116 followed by
      // iniValid splits into nrInsc= here and the line break with iniValid in resto.
      const std::string chave = std::string(c.linha).substr(0, std::string(c.linha).find('=') + 1);
      const std::string tag = caminho.substr(caminho.rfind('/') + 1);
      // What follows the value in the line picks it among equal lines and stays.
      const size_t quebra = std::string(c.linha).find('\n');
      const std::string resto = quebra == std::string::npos ? "" : std::string(c.linha).substr(quebra);
      // The set drops repeated lengths: bounds 20 and 20 give 20 and 21, schema 21 with table 20
      // gives 20, 21 and 22, and schema 14 with table 15 gives 14, 15 and 16.
      for (const int n : std::set<int>{c.tabela, c.tabela + 1, c.schema, c.schema + 1}) {
        const std::string valor(static_cast<size_t>(n), c.digitos ? '1' : 'A');
        // A new copy for every length, so p and the size of the original line stay right for the
        // replacement.
        std::string ini = corpo;
        ini.replace(p, std::string(c.linha).size(), chave + valor + resto);
        teste::TDonoEventoDeTeste dono;
        dono.conf.VersaoDF = versao;
        // Always inclusao, the branch that caminho was completed with above.
        const TLido lido = ev.ler(dono, IniDaOperacao(ev, "inclusao", ini));
        const std::string alerta = tag + ": Tamanho maior que o máximo permitido [" + valor + "]";
        // The alert follows the generator's table and not the schema: a 21-digit RAT process
        // number raises it though the schema accepts 21, and a 15-digit nrInsc does not though the
        // schema stops at 14.
        EXPECT_EQ(lido.alertas.find(alerta) != std::string::npos, n > c.tabela)
            << onde << " length " << n << ": " << lido.alertas;
        const std::string juizo = teste::JulgarEvento(
            lido.assinado, ev.raiz, NomeVersao(versao) + "/" + ev.raiz + "-" + NomeVersao(versao) + ".xsd");
        EXPECT_EQ(juizo.empty(), n <= c.schema) << onde << " length " << n << ": " << juizo;
        // Unlike the alert, the exception from LerArqIni follows the schema's bound: the same
        // 21-digit number is read without error, while the 15-digit nrInsc throws.
        EXPECT_EQ(lido.erro.empty(), n <= c.schema) << onde << " length " << n << ": " << lido.erro;
      }
    }
}

}  // namespace
