// The reopening of the periodic events, the contributions and the
// consolidation of a labour process and the exclusion of labour-process
// events held against their S-1.2 and S-1.3 schemas path by path: an
// independent walk of the schema (testsupport/esocial/percorrer_xsd_atributos.py,
// elements and attributes alike, since the contributions carry their data in
// attributes) against the paths an XML reader finds in the signed event.
// From a full INI the written paths are the schema's, in its order, or differ
// by the listed differences; from a minimal INI they are the schema's
// required paths. Each event is also validated by xmllint and xmlsec1.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "documents/esocial/vkesS1298.h"
#include "documents/esocial/vkesS2501.h"
#include "documents/esocial/vkesS2555.h"
#include "documents/esocial/vkesS3500.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

using teste::Juntar;
using teste::TLinhaXsd;

// ---------------------------------------------------------------- schema side

// The walk with attributes ("evtContProc/ideTrab/@cpfTrab"), once per
// schema and root.
const std::vector<TLinhaXsd>& WalkDoSchema(const std::string& schema, const std::string& raiz) {
  static std::map<std::string, std::vector<TLinhaXsd>> lidos;
  const std::string chave = schema + "\t" + raiz;
  auto achado = lidos.find(chave);
  if (achado != lidos.end()) return achado->second;
  vero::testsupport::TToolSandbox pasta("esocial-xsd-atributos");
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd_atributos.py' '" + teste::kSchemasEvento +
                                       schema + "' " + raiz);
  std::vector<TLinhaXsd> linhas;
  for (const std::string& l : teste::Linhas(saida)) {
    const auto c = teste::Separar(l, '\t');
    if (c.size() != 5) throw std::runtime_error("walker line: " + l);
    linhas.push_back({c[0], std::stoi(c[1]), c[2] == "unbounded" ? 1 << 20 : std::stoi(c[2]), c[3], c[4]});
  }
  return lidos.emplace(chave, std::move(linhas)).first->second;
}

// The schema's paths but those listed as differences; only the required
// ones (the path and everything above it at least once) when asked.
std::vector<std::string> PathsDoSchema(const std::string& schema, const std::string& raiz, bool soObrigatorios,
                                       const std::set<std::string>& fora = {}) {
  std::vector<std::string> caminhos;
  std::set<std::string> opcionais;
  for (const TLinhaXsd& l : WalkDoSchema(schema, raiz)) {
    bool dentroDeOpcional = l.min == 0;
    for (const std::string& o : opcionais)
      if (l.caminho.rfind(o + "/", 0) == 0) dentroDeOpcional = true;
    if (l.min == 0) opcionais.insert(l.caminho);
    if (soObrigatorios && dentroDeOpcional) continue;
    if (fora.count(l.caminho) == 0) caminhos.push_back(l.caminho);
  }
  return caminhos;
}

// ---------------------------------------------------------------- written side

// Each element and attribute path of the event once, in the order it first
// appears; an element's attributes right after it, in the order written.
// The signature and the envelope left out.
std::vector<std::string> PathsEscritos(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-atributos-escritos");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Python(R"(
import xml.etree.ElementTree as ET
def nome(e): return e.tag.split('}')[-1]
vistos = set()
def mostrar(c):
    if c not in vistos:
        vistos.add(c)
        print(c)
def andar(e, caminho):
    mostrar(caminho)
    for a in e.attrib:
        mostrar(caminho + '/@' + a.split('}')[-1])
    for f in e:
        if nome(f) != 'Signature':
            andar(f, caminho + '/' + nome(f))
raiz = ET.parse('evento.xml').getroot()
if nome(raiz) == 'eSocial': raiz = raiz[0]
andar(raiz, nome(raiz))
)");
  if (r.exitCode != 0) return {"(XML ilegível) " + r.output};
  return teste::Linhas(r.output);
}

std::string Schema(TVersaoeSocial v, const std::string& arquivo) {
  return teste::NomeVersao(v) + "/" + arquivo + "-" + teste::NomeVersao(v) + ".xsd";
}

const TVersaoeSocial kVersoes[] = {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00};

struct eSocialSchemaPeriodicos : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
};

// ---------------------------------------------------------------- S-1298

const char* const kIni1298Completo = R"([evtReabreEvPer]
Id=ID1061572500000002021010112000000001

[ideEvento]
indApuracao=1
perApur=2023-04
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
)";

const char* const kIni1298Minimo = "[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n";

TEST_F(eSocialSchemaPeriodicos, ReopeningWritesTheSchemasPaths) {
  for (TVersaoeSocial versao : kVersoes) {
    dono.conf.VersaoDF = versao;
    const std::string schema = Schema(versao, "evtReabreEvper");
    s1298::TS1298Collection lista{&dono};
    for (const bool completo : {true, false}) {
      s1298::TEvtReabreEvPer& e = lista.New().EvtReabreEvPer();
      ASSERT_TRUE(e.LerArqIni(completo ? kIni1298Completo : kIni1298Minimo)) << schema;
      EXPECT_EQ(Juntar(PathsEscritos(e.XMLAssinado)),
                Juntar(PathsDoSchema(schema, "evtReabreEvPer", !completo)))
          << schema << (completo ? " completo" : " mínimo");
      EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReabreEvPer", schema), "") << schema;
    }
  }
}

// ---------------------------------------------------------------- S-2501

// Every element and attribute the S-1.3 layout has, one item per list (the
// schema allows a single infoIR per tax code).
const char* const kIni2501Completo = R"([evtContProc]
Id=ID1061572500000002024010112000000001

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000001
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideProc]
nrProcTrab=000123420245010
perApurPgto=2024-03
ideSeqProc=5
obs=Acordo

[ideTrab0001]
cpfTrab=12345678909

[calcTrib0001001]
perRef=2023-01
vrBcCpMensal=3500.25
vrBcCp13=291.69

[infoCRContrib000100101]
tpCR=113851
vrCR=700.05

[infoCRIRRF000101]
tpCR=593656
vrCR=150.10
vrCR13=10.5

[infoIR0001011]
vrRendTrib=1
vrRendTrib13=2
vrRendMoleGrave=3
vrRendMoleGrave13=4
vrRendIsen65=5
vrRendIsen65Dec=6
vrJurosMora=7
vrJurosMora13=8
vrRendIsenNTrib=9
descIsenNTrib=Indenização
vrPrevOficial=10
vrPrevOficial13=11

[rendISen05610001011]
vlrDiarias=1
vlrAjudaCusto=2
vlrIndResContrato=3
vlrAbonoPec=4
vlrAuxMoradia=5

[infoRRA000101]
descRRA=Ação trabalhista
qtdMesesRRA=12
vlrDespCustas=300,5
vlrDespAdvogados=1000

[ideAdv00010101]
tpInsc=1
nrInsc=11222333000181
vlrAdv=1000

[dedDepen000101001]
tpRend=11
cpfDep=98765432100
vlrDeducao=189.59

[penAlim00010101]
tpRend=11
cpfDep=98765432100
vlrPensao=500

[infoProcRet00010101]
tpProcRet=2
nrProcRet=00012342024501000001
codSusp=12345678901234

[infoValores000101011]
indApuracao=1
vlrNRetido=20
vlrDepJud=21
vlrCmpAnoCal=22
vlrCmpAnoAnt=23
vlrRendSusp=24

[dedSusp00010101101]
indTpDeducao=5
vlrDedSusp=30

[benefPen0001010110101]
cpfDep=98765432100
vlrDepenSusp=30

[infoIRComplem0001]
dtLaudo=10/01/2020

[infoDep0001001]
cpfDep=98765432100
dtNascto=01/05/2010
nome=João
depIRRF=S
tpDep=99
descrDep=Sobrinho
)";

const char* const kIni2501Minimo = R"([ideEvento]
verProc=V1

[ideEmpregador]
nrInsc=06157250000116

[ideProc]
nrProcTrab=000123420245010
perApurPgto=2024-03

[ideTrab0001]
cpfTrab=12345678909
)";

// The same full INI in S-1.2 leaves out, by itself, what only S-1.3 has
// (ideSeqProc, vrCR13, the four 13th-salary income values, rendIsen0561):
// both versions equal their own schema with no difference listed.
TEST_F(eSocialSchemaPeriodicos, ContributionsWriteTheSchemasElementsAndAttributes) {
  for (TVersaoeSocial versao : kVersoes) {
    dono.conf.VersaoDF = versao;
    const std::string schema = Schema(versao, "evtContProc");
    s2501::TS2501Collection lista{&dono};
    for (const bool completo : {true, false}) {
      s2501::TEvtContProc& e = lista.New().EvtContProc();
      ASSERT_TRUE(e.LerArqIni(completo ? kIni2501Completo : kIni2501Minimo)) << schema;
      EXPECT_EQ(Juntar(PathsEscritos(e.XMLAssinado)), Juntar(PathsDoSchema(schema, "evtContProc", !completo)))
          << schema << (completo ? " completo" : " mínimo");
      EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContProc", schema), "") << schema;
    }
  }
}

// ---------------------------------------------------------------- S-2555

TEST_F(eSocialSchemaPeriodicos, ConsolidationWritesTheSchemasPaths) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  const std::string schema = Schema(TVersaoeSocial::veS01_03_00, "evtConsolidContProc");
  // Every path of this schema is required: the full and the minimal INI
  // write the same paths.
  ASSERT_EQ(PathsDoSchema(schema, "evtConsolidContProc", false), PathsDoSchema(schema, "evtConsolidContProc", true));
  struct {
    const char* caso;
    const char* ini;
  } casos[] = {
      {"completo",
       "[evtConsolidContProc]\nId=ID1061572500000002024010112000000001\nSequencial=1\n"
       "[ideEvento]\nprocEmi=1\nverProc=Vero 1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n"
       "[ideProc]\nnrProcTrab=00012342024501000001\nperApurPgto=2024-03\n"},
      {"mínimo", "[ideEvento]\nverProc=V1\n[ideEmpregador]\nnrInsc=06157250000116\n"
                 "[ideProc]\nnrProcTrab=000123420245010\nperApurPgto=2024-03\n"},
  };
  s2555::TS2555Collection lista{&dono};
  for (const auto& c : casos) {
    s2555::TEvtConsolidContProc& e = lista.New().EvtConsolidContProc();
    ASSERT_TRUE(e.LerArqIni(c.ini)) << c.caso;
    EXPECT_EQ(Juntar(PathsEscritos(e.XMLAssinado)), Juntar(PathsDoSchema(schema, "evtConsolidContProc", true)))
        << c.caso;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtConsolidContProc", schema), "") << c.caso;
  }
}

// ---------------------------------------------------------------- S-3500

TEST_F(eSocialSchemaPeriodicos, ExclusionOfLabourProcessEventsWritesTheSchemasPaths) {
  const std::string cpf = "evtExcProcTrab/infoExclusao/ideProcTrab/cpfTrab";
  const std::string per = "evtExcProcTrab/infoExclusao/ideProcTrab/perApurPgto";
  struct {
    const char* tpEvento;
    std::set<std::string> fora;  // schema paths the event leaves out, and why
  } casos[] = {
      // The worker names an excluded S-2500, the period an excluded S-2501:
      // never both, so each full event lacks the other one.
      {"S-2500", {per}},
      {"S-2501", {cpf}},
  };
  for (TVersaoeSocial versao : kVersoes) {
    dono.conf.VersaoDF = versao;
    const std::string schema = Schema(versao, "evtExcProcTrab");
    s3500::TS3500Collection lista{&dono};
    for (const auto& c : casos) {
      s3500::TEvtExcProcTrab& e = lista.New().EvtExcProcTrab();
      ASSERT_TRUE(e.LerArqIni(std::string("[evtExcProcTrab]\nId=ID1061572500000002024010112000000001\n"
                                          "[ideEvento]\nprocEmi=1\nverProc=Vero 1.0\n"
                                          "[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n"
                                          "[infoExclusao]\ntpEvento=") +
                              c.tpEvento +
                              "\nnrRecEvt=1.2.0000000000000000001\n"
                              "[ideProcTrab]\ncpfTrab=12345678909\nnrProcTrab=00012342024501000001\n"
                              "perApurPgto=2024-05\nideSeqProc=2\n"))
          << schema << " " << c.tpEvento;
      EXPECT_EQ(Juntar(PathsEscritos(e.XMLAssinado)), Juntar(PathsDoSchema(schema, "evtExcProcTrab", false, c.fora)))
          << schema << " " << c.tpEvento;
      EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtExcProcTrab", schema), "") << schema << " " << c.tpEvento;
    }
    // An excluded S-2555 names its process alone.
    s3500::TEvtExcProcTrab& m = lista.New().EvtExcProcTrab();
    ASSERT_TRUE(m.LerArqIni("[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
                            "[infoExclusao]\ntpEvento=S-2555\nnrRecEvt=1.2.0000000000000000002\n"
                            "[ideProcTrab]\nnrProcTrab=00012342024501000001\n"))
        << schema;
    EXPECT_EQ(Juntar(PathsEscritos(m.XMLAssinado)), Juntar(PathsDoSchema(schema, "evtExcProcTrab", true))) << schema;
    EXPECT_EQ(teste::JulgarEvento(m.XMLAssinado, "evtExcProcTrab", schema), "") << schema;
  }
}

}  // namespace
