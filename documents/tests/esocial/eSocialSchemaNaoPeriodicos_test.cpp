// The non-periodic events held against the published schemas of S-1.2 and
// S-1.3: the walker of testsupport/esocial/percorrer_xsd.py lists every
// element path the schema allows, in order, with its occurrences and
// facets; a maximal event must write those paths in that order within
// their occurrences, and a minimal one exactly the required ones, apart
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

#include "documents/esocial/vkesS2190.h"
#include "documents/esocial/vkesS2200.h"
#include "documents/esocial/vkesS2205.h"
#include "documents/esocial/vkesS2206.h"
#include "documents/esocial/vkesS2210.h"
#include "documents/esocial/vkesS2220.h"
#include "documents/esocial/vkesS2221.h"
#include "documents/esocial/vkesS2230.h"
#include "documents/esocial/vkesS2231.h"
#include "documents/esocial/vkesS2240.h"
#include "documents/esocial/vkesS2298.h"
#include "documents/esocial/vkesS2299.h"
#include "documents/esocial/vkesS3000.h"
#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

using teste::LimiteDoSchema;
using teste::NomeVersao;
using teste::PercorrerXsd;
using teste::Schema;
using teste::Separar;
using teste::TEscrito;
using teste::TLinhaXsd;
// Every element written, with its place among its siblings and its parent.
inline std::vector<TEscrito> CaminhosEscritos(const std::string& xml) { return teste::ElementosEscritos(xml); }

// What one reading leaves behind, copied out as plain text so it survives the collection that
// produced it. An empty erro means that LerArqIni returned without throwing a std::exception; the
// tests use it as the sign that the event was accepted.
struct TLido {
  std::string xml, assinado, alertas, erro;
};

// One row per event: the two INI texts and the function that turns either into a TLido. raiz does
// triple duty: it picks the schema, it is the first segment of the element paths, and it is the
// key that joins a row to kDiferencas and to the length cases.
struct TEventoJulgado {
  const char* raiz;
  // Takes the owner from the caller, because the layout version has to be set on its configuration
  // before the event is read.
  std::function<TLido(teste::TDonoEventoDeTeste&, const std::string&)> ler;
  std::string maximo;
  std::string minimo;
};

// Hides the collection's type behind one signature, so that events of unrelated collection classes
// can share the table in Eventos. Lista must be constructible from a pointer to the owner, and its
// New() must give an item whose Evento() converts to TeSocialEvento&.
template <typename Lista>
std::function<TLido(teste::TDonoEventoDeTeste&, const std::string&)> Leitor() {
  return [](teste::TDonoEventoDeTeste& dono, const std::string& ini) {
    // The collection lives only for this call and e refers into it, so what the tests need is
    // copied into lido before the return.
    Lista lista{&dono};
    TeSocialEvento& e = lista.New().Evento();
    TLido lido;
    // A refusal is recorded instead of ending the test, since several tests expect one and then go
    // on to look at the XML that was refused.
    try {
      e.LerArqIni(ini);
    } catch (const std::exception& x) {
      lido.erro = x.what();
    }
    // Read after the catch on purpose: the order test of the leave and the S-1.2 dismissal both
    // examine the elements of an event whose reading threw. Moving these lines into the try block
    // would leave xml and alertas empty for them.
    lido.xml = e.XML();
    lido.assinado = e.XMLAssinado;
    lido.alertas = e.Gerador().ListaDeAlertas().Text();
    return lido;
  };
}

// ---------------------------------------------------------------- fixtures

// The fixtures of vkesS2190_test.cpp widened to every key and two items per list.
const char* const kS2190Maximo = teste::kS2190Completo;

const char* const kS2190Minimo = teste::kS2190Minimo;

// The fixtures of vkesS2200_test.cpp widened to every key and two items per list.
const std::string kS2200Maximo =
    teste::CabecalhoRetificacaoIni("evtAdmissao") +
    teste::kS2200Parte1 +
    "descrDep=Enteado\n" +
    teste::kS2200Parte2 +
    "nrProcTrab=12345678901234567890\n" +
    teste::kS2200Parte3 +
    "tpInsc=1\nnrInsc=44555666000172\n" +
    teste::kS2200Parte4 +
    "dtIngrCargo=02/01/2024\nnmFuncao=Analista fiscal\nCBOFuncao=252105\nacumCargo=N\n" +
    teste::kS2200Parte5 +
    R"(
[localTempDom]
tpLograd=R
dscLograd=Rua Um
nrLograd=10
complemento=Casa 2
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP
[treiCap02]
codTreiCap=1207
[transfDom]
cpfSubstituido=11144477735
matricAnt=DOM-1
dtTransf=01/12/2023
[mudancaCPF]
cpfAnt=52998224725
matricAnt=CPF-1
dtAltCPF=01/11/2023
observacao=Novo CPF
[desligamento]
dtDeslig=31/12/2024
[cessao]
dtIniCessao=10/01/2024
)";

// Starting from a std::string keeps the + a concatenation even when both parts are plain C
// strings.
const std::string kS2200Minimo = std::string(teste::kS2200MinimoInicio) + teste::kS2200MinimoFim;

// The fixtures of vkesS2205_test.cpp widened to every key and two items per list.
const std::string kS2205Maximo =
    teste::CabecalhoRetificacaoIni("evtAltCadastral") +
    teste::kS2205Alteracao +
    teste::kS2205Corpo +
    R"(
[dependente02]
tpDep=99
nmDep=Ana da Silva
dtNascto=01/06/2010
depIRRF=N
depSF=N
incTrab=N
descrDep=Sobrinha
)";

const char* const kS2205Minimo = teste::kS2205Minimo;

// The fixtures of vkesS2206_test.cpp widened to every key and two items per list.
const std::string kS2206Maximo =
    teste::CabecalhoRetificacaoIni("evtAltContratual") +
    teste::kS2206Vinculo +
    teste::kS2206Celetista +
    "tpInsc=1\nnrInsc=44555666000172\n" +
    teste::kS2206CeletistaContrato +
    R"(
[localTempDom]
tpLograd=R
dscLograd=Rua Um
nrLograd=10
complemento=Casa 2
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP
[treiCap02]
codTreiCap=1207
)";

// The fixtures of vkesS2210_test.cpp widened to every key and two items per list.
const std::string kS2210Maximo =
    teste::CabecalhoRetificacaoIni("evtCAT") +
    teste::kS2210Vinculo +
    "codCateg=101\n" +
    teste::kS2210Cat +
    "indCatObito=S\ndtObito=11/03/2024\n" +
    teste::kS2210Acidente +
    "pais=105\ncodPostal=01001-000\n" +
    teste::kS2210Demais;

const char* const kS2210Minimo = teste::kS2210Minimo;

// The fixtures of vkesS2220_test.cpp widened to every key and two items per list.
const std::string kS2220Maximo =
    teste::CabecalhoRetificacaoIni("evtMonit") +
    teste::kS2220Vinculo +
    "codCateg=101\n" +
    teste::kS2220Exame;

const char* const kS2220Minimo = teste::kS2220Minimo;

// The fixtures of vkesS2221_test.cpp widened to every key and two items per list.
const std::string kS2221Maximo =
    teste::CabecalhoRetificacaoIni("evtToxic") +
    teste::kS2221Corpo;

const char* const kS2221Minimo = teste::kS2221Minimo;

// The fixtures of vkesS2230_test.cpp widened to every key and two items per list.
const std::string kS2230Maximo =
    teste::CabecalhoRetificacaoIni("evtAfastTemp") +
    teste::kS2230Corpo;

const char* const kS2230Minimo = teste::kS2230Minimo;

// The fixtures of vkesS2231_test.cpp widened to every key and two items per list.
const std::string kS2231Maximo =
    teste::CabecalhoRetificacaoIni("evtCessao") +
    teste::kS2231Vinculo +
    teste::kS2231Corpo;

const char* const kS2231Minimo = teste::kS2231Minimo;

// The fixtures of vkesS2240_test.cpp widened to every key and two items per list.
const std::string kS2240Maximo =
    teste::CabecalhoRetificacaoIni("evtExpRisco") +
    teste::kS2240Vinculo +
    teste::kS2240Corpo +
    R"(
[infoAmb02]
localAmb=1
dscSetor=Almoxarifado
tpInsc=1
nrInsc=06157250000116
[infoAtiv02]
dscAtivDes=Conferencia de estoque
[epi0100102]
caEPI=67890
docAval=CA 67890
[respReg02]
cpfResp=52998224725
nmResp=Bia
ideOC=9
dscOC=Conselho X
nrOc=654321
ufOC=SP
)";

const char* const kS2240Minimo = teste::kS2240Minimo;

// The fixtures of vkesS2298_test.cpp widened to every key and two items per list.
const char* const kS2298Maximo = teste::kS2298Completo;

const char* const kS2298Minimo = teste::kS2298Minimo;

// The fixtures of vkesS2299_test.cpp widened to every key and two items per list.
const std::string kS2299Maximo =
    std::string(teste::kS2299Abertura) +
    "indRetif=2\n" +
    teste::kS2299Desligamento +
    "qtdRubr=2\nfatorRubr=1,5\n" +
    teste::kS2299Processos +
    R"(
[infoInterm02]
dia=16
hrsTrab=0400
[ideAdv0102]
tpInsc=1
nrInsc=11222333000181
vlrAdv=100
[detVerbas0101002]
codRubr=R003
ideTabRubr=TAB1
vrRubr=20
[ideEstabLot0102]
tpInsc=1
nrInsc=11222333000181
codLotacao=LOT03
[detVerbas0102001]
codRubr=R004
ideTabRubr=TAB1
vrRubr=30
[infoAgNocivo01100101]
grauExp=3
[infoSimples01100101]
indSimples=2
[detVerbas01100101002]
codRubr=R005
ideTabRubr=TAB1
vrRubr=40
[ideEstabLot01100102]
tpInsc=1
nrInsc=11222333000181
codLotacao=LOT04
[detVerbas01100102001]
codRubr=R006
ideTabRubr=TAB1
vrRubr=50
[idePeriodo011002]
perRef=2023-11
[ideEstabLot01100201]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT02
[detVerbas01100201001]
codRubr=R007
ideTabRubr=TAB1
vrRubr=60
[ideADC012]
dtAcConv=11/01/2024
tpAcConv=A
dsc=Acordo individual
[idePeriodo012001]
perRef=2023-10
[ideEstabLot01200101]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT02
[detVerbas01200101001]
codRubr=R008
ideTabRubr=TAB1
vrRubr=70
[dmDev02]
ideDmDev=DM2
[ideEstabLot0201]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT01
[detVerbas0201001]
codRubr=R009
ideTabRubr=TAB1
vrRubr=80
[procJudTrab02]
tpTrib=1
nrProcJud=09876543210987654321
codSusp=2
[remunOutrEmpr002]
tpInsc=1
nrInsc=11222333000181
codCateg=101
vlrRemunOE=500
[consigFGTS02]
insConsig=00002
nrContr=654321
)";

const char* const kS2299Minimo = teste::kS2299Minimo;

// The fixtures of vkesS3000_test.cpp widened to every key and two items per list.
const char* const kS3000Maximo = teste::kS3000Completo;

const char* const kS3000Minimo = teste::kS3000Minimo;

// A contract change with only what the schema requires.
const char* const kS2206Minimo = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[ideVinculo]
cpfTrab=12345678909
matricula=M-001
[altContratual]
dtAlteracao=01/06/2024
[vinculo]
tpRegPrev=1
[infoCeletista]
tpRegJor=2
cnpjSindCategProf=06157250000116
[infoContrato]
codCateg=101
[remuneracao]
vrSalFx=1500
undSalFixo=5
)";

// The table is built on the first call, which comes from a running test, so the std::string
// fixtures above are already initialised when they are copied into it. A new event needs a row
// here, and its known differences in kDiferencas, to be covered by the maximal and minimal tests.
const std::vector<TEventoJulgado>& Eventos() {
  static const std::vector<TEventoJulgado> eventos = {
      {"evtAdmPrelim", Leitor<s2190::TS2190Collection>(), kS2190Maximo, kS2190Minimo},
      {"evtAdmissao", Leitor<s2200::TS2200Collection>(), kS2200Maximo, kS2200Minimo},
      {"evtAltCadastral", Leitor<s2205::TS2205Collection>(), kS2205Maximo, kS2205Minimo},
      {"evtAltContratual", Leitor<s2206::TS2206Collection>(), kS2206Maximo, kS2206Minimo},
      {"evtCAT", Leitor<s2210::TS2210Collection>(), kS2210Maximo, kS2210Minimo},
      {"evtMonit", Leitor<s2220::TS2220Collection>(), kS2220Maximo, kS2220Minimo},
      {"evtToxic", Leitor<s2221::TS2221Collection>(), kS2221Maximo, kS2221Minimo},
      {"evtAfastTemp", Leitor<s2230::TS2230Collection>(), kS2230Maximo, kS2230Minimo},
      {"evtCessao", Leitor<s2231::TS2231Collection>(), kS2231Maximo, kS2231Minimo},
      {"evtExpRisco", Leitor<s2240::TS2240Collection>(), kS2240Maximo, kS2240Minimo},
      {"evtReintegr", Leitor<s2298::TS2298Collection>(), kS2298Maximo, kS2298Minimo},
      {"evtDeslig", Leitor<s2299::TS2299Collection>(), kS2299Maximo, kS2299Minimo},
      {"evtExclusao", Leitor<s3000::TS3000Collection>(), kS3000Maximo, kS3000Minimo},
  };
  // The rows stay alive until the program ends, so the tests may hold references to them.
  return eventos;
}

// ---------------------------------------------------------------- differences

enum class TLado {
  // Compared after the children of an unwritten group have been dropped, so an entry names the
  // group and not the elements directly inside it.
  NuncaEscrito,       // the schema allows it, the maximal event never writes it
  ForaDoSchema,       // written, though the schema has no such path
  OpcionalEscrito,    // optional in the schema, still written by the minimal event
  // The table has no entry of this kind, so the minimal test accepts no missing required path.
  ObrigatorioAusente,  // required by the schema, left out by the minimal event
  // The table has no entry of this kind either, so a repeatable path that the maximal event writes
  // has to reach two items somewhere.
  UmItem               // a list the maximal event writes with a single item
};

// One accepted departure from the schema. Esperadas picks the rows for an event, a layout and a
// side, and the tests compare what they found with the caminho values of those rows.
struct TDiferenca {
  const char* raiz;
  // Must equal the text that NomeVersao gives for the layout, or the row is never picked.
  const char* versao;  // "" for both
  TLado lado;
  // Written as Abaixo returns it: evtCAT/cat/ultDiaTrab is listed as cat/ultDiaTrab.
  const char* caminho;  // below the root
  // For the reader of the table; the comparisons use the other four fields.
  const char* motivo;
};

// The tests compare whole sets for equality, so the table is strict in both directions: a new
// difference that is not listed fails, and so does a row whose difference has gone away. A row
// must be removed once the generator or the schema no longer bears it out.
const std::vector<TDiferenca> kDiferencas = {
    // Branches the maximal events leave to another fixture or condition.
    {"evtAdmissao", "", TLado::NuncaEscrito, "trabalhador/endereco/exterior", "address choice: brasil taken"},
    {"evtAltCadastral", "", TLado::NuncaEscrito, "alteracao/dadosTrabalhador/endereco/exterior",
     "address choice: brasil taken"},
    {"evtAdmissao", "", TLado::NuncaEscrito, "vinculo/infoRegimeTrab/infoEstatutario", "regime choice: CLT taken"},
    {"evtAltContratual", "", TLado::NuncaEscrito, "altContratual/vinculo/infoRegimeTrab/infoEstatutario",
     "written instead of infoCeletista when the union CNPJ is empty"},
    {"evtAdmissao", "", TLado::NuncaEscrito, "vinculo/infoContrato/duracao/objDet", "written for tpContr 3 only"},
    {"evtAltContratual", "", TLado::NuncaEscrito, "altContratual/vinculo/infoContrato/duracao/objDet",
     "written for tpContr 3 only"},
    {"evtAfastTemp", "", TLado::NuncaEscrito, "infoAfastamento/iniAfastamento/infoMandElet",
     "written before infoCessao, out of the schema's order: its own test below"},
    {"evtCessao", "", TLado::NuncaEscrito, "infoCessao/fimCessao", "choice: the start of the cession taken"},
    {"evtReintegr", "", TLado::NuncaEscrito, "infoReintegr/nrLeiAnistia", "written for tpReint 2 only"},
    {"evtDeslig", "", TLado::NuncaEscrito, "infoDeslig/sucessaoVinc", "written for reasons 11, 12, 13, 25, 28 to 30"},
    {"evtDeslig", "", TLado::NuncaEscrito, "infoDeslig/transfTit", "written for reason 34"},
    {"evtDeslig", "", TLado::NuncaEscrito, "infoDeslig/mudancaCPF", "written for reason 36"},
    {"evtDeslig", "", TLado::NuncaEscrito,
     "infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/detVerbas/indApurIR",
     "not read from the INI at the earlier periods' level"},
    {"evtExclusao", "", TLado::NuncaEscrito, "infoExclusao/ideFolhaPagto",
     "written only for an excluded periodic event; an admission names the worker"},
    // Written in every layout, though S-1.2 has no such element.
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema, "infoDeslig/verbasResc/dmDev/notAFT",
     "the dismissal writes notAFT in every layout"},
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema,
     "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/descFolha",
     "the shared pay-item writer writes the deduction in every layout"},
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema,
     "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/descFolha/tpDesc", "its deduction"},
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema,
     "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/descFolha/nrDoc", "its deduction"},
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema,
     "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/descFolha/instFinanc", "its deduction"},
    {"evtDeslig", "v_S_01_02_00", TLado::ForaDoSchema,
     "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/descFolha/observacao", "its deduction"},
    // Written by minimal events from a default or an always-present group.
    {"evtAdmPrelim", "", TLado::OpcionalEscrito, "infoRegPrelim/natAtividade", "the INI default of natAtividade is 1"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "trabalhador/estCiv", "the INI default of estCiv is 1"},
    {"evtAltCadastral", "", TLado::OpcionalEscrito, "alteracao/dadosTrabalhador/estCiv",
     "the INI default of estCiv is 1"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "trabalhador/contato", "the contact group is always written"},
    {"evtAltCadastral", "", TLado::OpcionalEscrito, "alteracao/dadosTrabalhador/contato",
     "the contact group is always written"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "trabalhador/endereco", "the address is always written"},
    {"evtAltCadastral", "", TLado::OpcionalEscrito, "alteracao/dadosTrabalhador/endereco",
     "the address is always written"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "trabalhador/endereco/brasil/tpLograd",
     "the guard key of the address section"},
    {"evtAltCadastral", "", TLado::OpcionalEscrito, "alteracao/dadosTrabalhador/endereco/brasil/tpLograd",
     "the guard key of the address section"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "vinculo/infoContrato/localTrabalho",
     "the place of work is always written"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "vinculo/infoContrato/horContratual",
     "the working hours are always written; S-1.2 requires their dscJorn"},
    {"evtAdmissao", "", TLado::OpcionalEscrito, "vinculo/infoContrato/horContratual/horNoturno",
     "the INI default of horNoturno is S"},
    {"evtAltContratual", "", TLado::OpcionalEscrito, "altContratual/vinculo/infoRegimeTrab",
     "written unless tpRegTrab 2 with tpRegPrev other than 2"},
    {"evtAltContratual", "", TLado::OpcionalEscrito, "altContratual/vinculo/infoRegimeTrab/infoCeletista",
     "a union CNPJ marks a CLT employee; without it the statutory group is written"},
    {"evtAltContratual", "", TLado::OpcionalEscrito, "altContratual/vinculo/infoContrato/remuneracao",
     "written for a CLT employee"},
    {"evtAltContratual", "", TLado::OpcionalEscrito, "altContratual/vinculo/infoContrato/duracao",
     "written for a CLT employee"},
    {"evtCAT", "", TLado::OpcionalEscrito, "cat/ultDiaTrab",
     "written in homologation for accidents from 16/01/2022 on"},
    {"evtCAT", "", TLado::OpcionalEscrito, "cat/houveAfast",
     "written in homologation for accidents from 16/01/2022 on"},
    {"evtCAT", "", TLado::OpcionalEscrito, "cat/localAcidente/uf", "the INI default of uf is SP"},
    {"evtCAT", "", TLado::OpcionalEscrito, "cat/atestado/emitente/ufOC", "the INI default of ufOC is SP"},
    {"evtMonit", "", TLado::OpcionalEscrito, "exMedOcup/aso/resAso", "the INI default of resAso is 1"},
    {"evtMonit", "", TLado::OpcionalEscrito, "exMedOcup/aso/medico/ufCRM", "the INI default of ufCRM is SP"},
    {"evtMonit", "", TLado::OpcionalEscrito, "exMedOcup/aso/exame/ordExame", "the INI default of ordExame is 1"},
    {"evtMonit", "", TLado::OpcionalEscrito, "exMedOcup/aso/exame/indResult", "the INI default gives a result"},
    {"evtAfastTemp", "", TLado::OpcionalEscrito, "infoAfastamento/iniAfastamento",
     "the minimal leave is a start; the end has its own tests"},
    {"evtAfastTemp", "", TLado::OpcionalEscrito, "infoAfastamento/iniAfastamento/infoMesmoMtv",
     "written for codMotAfast 01, the first value the INI default gives; its default is S"},
};

// Cuts the root and its slash: evtCAT/cat/obsCAT becomes cat/obsCAT. A path that is the root alone
// gives an empty string.
std::string Abaixo(const std::string& caminho) {
  const auto barra = caminho.find('/');
  return barra == std::string::npos ? std::string() : caminho.substr(barra + 1);
}

// The listed differences of one event in one layout, for one side. For evtDeslig and ForaDoSchema
// it gives the notice number and the deduction paths under S-1.2 and an empty set under S-1.3; the
// maximal test and the length test both read a non-empty set as a sign that the layout refuses the
// maximal event.
std::set<std::string> Esperadas(const std::string& raiz, TVersaoeSocial versao, TLado lado) {
  std::set<std::string> esperadas;
  // raiz and the result of NomeVersao are std::string, so these comparisons are of the characters
  // and not of pointers.
  for (const TDiferenca& d : kDiferencas)
    if (raiz == d.raiz && lado == d.lado && (!*d.versao || NomeVersao(versao) == d.versao))
      esperadas.insert(d.caminho);
  return esperadas;
}

// Turns a set into one text, a path to a line in sorted order, so that a failed comparison prints
// both lists in full.
std::string Listar(const std::set<std::string>& s) {
  std::string t;
  for (const auto& x : s) t += "\n  " + x;
  // A non-empty list starts with a line break, so it can never equal the text used for an empty
  // one.
  return t.empty() ? " (none)" : t;
}

// Each test that loops over the layouts takes them from here; adding one also means revisiting the
// kDiferencas rows that name a single version.
const TVersaoeSocial kVersoes[] = {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00};

// Reads each maximal event in both layouts and compares the written elements with the walker's
// lines four ways: order and occurrences, paths never written, paths the schema lacks, and lists
// that stay at one item.
TEST(eSocialSchemaNaoPeriodicos, MaximalEventsWriteTheSchemaPathsInOrder) {
  for (const TEventoJulgado& ev : Eventos())
    for (const TVersaoeSocial versao : kVersoes) {
      // Names the event and the layout in each failure message, since one test covers all the
      // combinations.
      const std::string onde = std::string(ev.raiz) + " " + NomeVersao(versao);
      // A new owner for each combination, so that neither the layout nor alerts can carry over
      // from the previous one.
      teste::TDonoEventoDeTeste dono;
      dono.conf.VersaoDF = versao;
      const TLido lido = ev.ler(dono, ev.maximo);
      // A path the layout lacks fails the generator's own validation.
      const bool recusado = !Esperadas(ev.raiz, versao, TLado::ForaDoSchema).empty();
      // Checked in both directions: an event with paths outside the layout must be refused, and
      // the others must be accepted. With the present table only evtDeslig under S-1.2 is expected
      // to fail.
      EXPECT_EQ(lido.erro.empty(), !recusado) << onde << ": " << lido.erro;
      // Holds for the refused event too: its trouble is an unknown path, not a value that is too
      // long.
      EXPECT_EQ(lido.alertas, "") << onde;
      // A refused event is left out here because the paths it was refused for would fail this
      // judgement as well. The comparisons below still run on it.
      if (!recusado) {
        EXPECT_EQ(teste::JulgarEvento(lido.assinado, ev.raiz, Schema(versao, ev.raiz)), "") << onde;
      }

      // The position of a line in this list stands for the schema's order; the sibling check below
      // relies on nothing else.
      const auto& linhas = PercorrerXsd(versao, ev.raiz);
      // Index of each path in linhas. If a path came twice, the later index would stay.
      std::map<std::string, size_t> posicao;
      for (size_t i = 0; i < linhas.size(); ++i) posicao[linhas[i].caminho] = i;
      // The paths are taken from the text of XML(), while the judgement above is made on the
      // signed text.
      const auto escritos = CaminhosEscritos(lido.xml);

      std::set<std::string> escritosSet, foraDoSchema, nuncaEscritos;
      // For each parent element, the schema index of the child seen last. The key is the parent's
      // own number and not its path, so the second item of a list starts afresh instead of being
      // compared with the end of the first.
      std::map<int, size_t> ultimoDoPai;
      for (const TEscrito& e : escritos) {
        escritosSet.insert(e.caminho);
        auto l = posicao.find(e.caminho);
        // Without a schema line there is neither an index nor a maximum to check, so the path is
        // only collected for the comparison with ForaDoSchema.
        if (l == posicao.end()) {
          foraDoSchema.insert(Abaixo(e.caminho));
          continue;
        }
        EXPECT_LE(e.ordem, linhas[l->second].max) << onde << ": " << e.caminho << " past its maxOccurs";
        // Siblings follow the schema's order inside each parent.
        auto [ultimo, novo] = ultimoDoPai.emplace(e.pai, l->second);
        // emplace leaves an existing entry alone, so for a first child there is nothing to
        // compare, and for a later one ultimo still holds the previous sibling's index.
        if (!novo) {
          // Equality is allowed because the items of a list share one index. Siblings at 4, 7, 7,
          // 5 pass up to the second 7 and fail at 5.
          EXPECT_LE(ultimo->second, l->second) << onde << ": " << e.caminho << " out of order";
          // The mark moves even after a failure, so one misplaced element is reported once and the
          // siblings after it are measured from the new place.
          ultimo->second = l->second;
        }
      }
      for (const auto& l : linhas)
        if (!escritosSet.count(l.caminho)) nuncaEscritos.insert(Abaixo(l.caminho));
      // A group nobody writes hides its children: list the group alone.
      for (auto it = nuncaEscritos.begin(); it != nuncaEscritos.end();) {
        // A path without a slash is a direct child of the root. It has no group above it in this
        // set, so it is kept.
        const auto barra = it->rfind('/');
        if (barra != std::string::npos && nuncaEscritos.count(it->substr(0, barra)))
          it = nuncaEscritos.erase(it);
        else
          ++it;
      }
      // Paths the generator gained or lost both show up here: a newly written one leaves its row
      // in the table unmatched, and a lost one appears without a row.
      EXPECT_EQ(Listar(nuncaEscritos), Listar(Esperadas(ev.raiz, versao, TLado::NuncaEscrito)))
          << onde << ": schema paths never written";
      EXPECT_EQ(Listar(foraDoSchema), Listar(Esperadas(ev.raiz, versao, TLado::ForaDoSchema)))
          << onde << ": paths the schema lacks";

      // Lists of the maximal fixtures hold two items under each parent.
      std::set<std::string> comUmItem;
      for (const auto& l : linhas) {
        // Paths that were never written are skipped, as they have been compared just above.
        if (l.max < 2 || !escritosSet.count(l.caminho)) continue;
        // The highest place over the whole document, so it is enough that one parent holds two
        // items. The dismissal's second dmDev, for example, has a single ideEstabLot, and the
        // first one supplies the pair.
        int maior = 0;
        for (const TEscrito& e : escritos)
          if (e.caminho == l.caminho) maior = std::max(maior, e.ordem);
        if (maior < 2) comUmItem.insert(Abaixo(l.caminho));
      }
      EXPECT_EQ(Listar(comUmItem), Listar(Esperadas(ev.raiz, versao, TLado::UmItem))) << onde << ": lists of one item";
    }
}

// Reads each minimal event in both layouts and looks for two departures: optional paths that were
// written anyway, and required ones left out. Order and occurrences are left to the schema
// judgement.
TEST(eSocialSchemaNaoPeriodicos, MinimalEventsWriteTheRequiredPaths) {
  for (const TEventoJulgado& ev : Eventos())
    for (const TVersaoeSocial versao : kVersoes) {
      const std::string onde = std::string(ev.raiz) + " " + NomeVersao(versao);
      teste::TDonoEventoDeTeste dono;
      dono.conf.VersaoDF = versao;
      const TLido lido = ev.ler(dono, ev.minimo);
      // Stops the whole test, since comparing the paths of a refused event would only bury the
      // message that explains the refusal.
      ASSERT_EQ(lido.erro, "") << onde;
      // Runs in both layouts for all events, the dismissal included: its minimal form has no path
      // outside S-1.2 listed or tolerated.
      EXPECT_EQ(teste::JulgarEvento(lido.assinado, ev.raiz, Schema(versao, ev.raiz)), "") << onde;

      std::set<std::string> escritos;
      for (const TEscrito& e : CaminhosEscritos(lido.xml)) escritos.insert(e.caminho);
      std::set<std::string> opcionais, ausentes;
      for (const auto& l : PercorrerXsd(versao, ev.raiz)) {
        const auto barra = l.caminho.rfind('/');
        // The root has no slash and no parent, so it counts as reachable and is itself checked as
        // a required path.
        const bool paiEscrito = barra == std::string::npos || escritos.count(l.caminho.substr(0, barra));
        // A required child matters only inside a group that was written: leaving out an optional
        // group does not make its required children missing.
        if (!paiEscrito) continue;
        // A branch of a choice is required only when no other branch is taken.
        const bool obrigatorio = l.min >= 1 && l.escolha == "-";
        const bool escrito = escritos.count(l.caminho) > 0;
        // escolha is "-" for a path outside any choice. A branch of a choice enters neither set,
        // whether written or not; JulgarEvento above decides if the choice was met.
        if (escrito && !obrigatorio && l.escolha == "-") opcionais.insert(Abaixo(l.caminho));
        if (!escrito && obrigatorio) ausentes.insert(Abaixo(l.caminho));
      }
      EXPECT_EQ(Listar(opcionais), Listar(Esperadas(ev.raiz, versao, TLado::OpcionalEscrito)))
          << onde << ": optional paths written";
      EXPECT_EQ(Listar(ausentes), Listar(Esperadas(ev.raiz, versao, TLado::ObrigatorioAusente)))
          << onde << ": required paths left out";
    }
}

// Checks the walker itself on a type built by extension, because the other tests take its lines as
// the truth and a child it lost would go unnoticed or be blamed on the generator.
TEST(eSocialSchemaNaoPeriodicos, WalkerFollowsExtendedTypes) {
  // The S-1.3 dismissal's pay items of the current period extend the
  // earlier periods' type with the deduction; lines written from the schema.
  const auto& linhas = PercorrerXsd(TVersaoeSocial::veS01_03_00, "evtDeslig");
  // The closing slash keeps detVerbas itself out of the prefix match and lets the child names be
  // appended directly.
  const std::string apur = "evtDeslig/infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/detVerbas/";
  const std::string ant = "evtDeslig/infoDeslig/verbasResc/dmDev/infoPerAnt/ideADC/idePeriodo/ideEstabLot/detVerbas/";
  std::vector<std::string> filhos;
  // Keeps direct children only: the path must start with the prefix and have no slash after it, so
  // descFolha stays and descFolha/tpDesc does not.
  for (const auto& l : linhas)
    if (l.caminho.rfind(apur, 0) == 0 && l.caminho.find('/', apur.size()) == std::string::npos)
      filhos.push_back(l.caminho.substr(apur.size()));
  // The order is part of the check. In XSD an extension's elements come after those of its base
  // type, so descFolha has to be last.
  EXPECT_EQ(filhos, (std::vector<std::string>{"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrRubr", "indApurIR",
                                               "descFolha"}));
  // Points into linhas, which is declared earlier and so outlives this map.
  std::map<std::string, const TLinhaXsd*> por;
  for (const auto& l : linhas) por[l.caminho] = &l;
  // Must come before the lookups below: operator[] on an absent path would insert a null pointer,
  // which would then be dereferenced. The same holds for instFinanc.
  ASSERT_TRUE(por.count(apur + "descFolha"));
  EXPECT_EQ(por[apur + "descFolha"]->min, 0);
  // The walker gives this word in place of facets for an element that holds other elements; a text
  // element gets its base type and limits, as instFinanc does below.
  EXPECT_EQ(por[apur + "descFolha"]->facetas, "grupo");
  ASSERT_TRUE(por.count(apur + "descFolha/instFinanc"));
  EXPECT_EQ(por[apur + "descFolha/instFinanc"]->facetas, "base=xs:string pattern=\\d{3}");
  // Shows that the prefix for the earlier periods is spelled right; otherwise the absence of
  // descFolha on the next line would prove nothing.
  EXPECT_TRUE(por.count(ant + "vrRubr"));
  EXPECT_FALSE(por.count(ant + "descFolha"));
  // S-1.2 has no deduction at all.
  for (const auto& l : PercorrerXsd(TVersaoeSocial::veS01_02_00, "evtDeslig"))
    EXPECT_EQ(l.caminho.find("descFolha"), std::string::npos) << l.caminho;
}

// Pins the generator's order and the resulting refusal together. If the order is changed to the
// schema's, this test fails, and the infoMandElet row of kDiferencas and the maximal fixture
// should be looked at along with it.
TEST(eSocialSchemaNaoPeriodicos, LeaveWritesTheElectedMandateBeforeTheCession) {
  // The leave's table puts infoMandElet before infoCessao; both schemas put
  // it after infoMandSind, so a leave with both fails them.
  for (const TVersaoeSocial versao : kVersoes) {
    teste::TDonoEventoDeTeste dono;
    dono.conf.VersaoDF = versao;
    // The result is used without comparing it with end(), so the row evtAfastTemp has to stay in
    // Eventos under that name.
    const TEventoJulgado& ev = *std::find_if(Eventos().begin(), Eventos().end(),
                                             [](const auto& e) { return std::string(e.raiz) == "evtAfastTemp"; });
    // Adds the mandate section to the maximal leave. The fixture must end with a line break, or
    // the section header would run into its last value.
    const TLido lido =
        ev.ler(dono, std::string(ev.maximo) + "[infoMandElet]\ncnpjMandElet=11222333000181\nindRemunCargo=N\n");
    std::vector<std::string> grupos;
    for (const TEscrito& e : CaminhosEscritos(lido.xml)) {
      const std::string pai = "evtAfastTemp/infoAfastamento/iniAfastamento/";
      // Collects the direct children of iniAfastamento in the order written; elements inside the
      // groups are passed over.
      if (e.caminho.rfind(pai, 0) == 0 && e.caminho.find('/', pai.size()) == std::string::npos)
        grupos.push_back(e.caminho.substr(pai.size()));
    }
    // These paths come from the XML of a refused event, which Leitor still fills in after the
    // exception.
    EXPECT_EQ(grupos, (std::vector<std::string>{"dtIniAfast", "codMotAfast", "infoMesmoMtv", "tpAcidTransito",
                                                 "observacao", "perAquis", "infoMandElet", "infoCessao",
                                                 "infoMandSind"}))
        << NomeVersao(versao);
    // The complaint falls on infoCessao and not on infoMandElet: skipping optional groups to reach
    // the mandate is allowed, but going back to an earlier one is not.
    EXPECT_NE(lido.erro.find("infoCessao': This element is not expected"), std::string::npos)
        << NomeVersao(versao) << ": " << lido.erro;
  }
}

// Puts values of chosen lengths into one line of the maximal event and checks two separate limits:
// the generator's alert follows tabela, and acceptance follows schema.
TEST(eSocialSchemaNaoPeriodicos, LengthAlertsAgreeWithTheSchema) {
  // Bounds written from the published schemas and from the events' field
  // tables; where they differ the generator follows its own table.
  struct {
    const char* raiz;
    // Must occur exactly once in the maximal fixture. It may end in a line break to pin the end of
    // the value, as nmCargo=Analista does; the break is put back after the replacement.
    const char* linha;    // the line of the maximal fixture that gets the value
    const char* caminho;  // below the root
    // schema is the longest value the published schema accepts, tabela the longest one the
    // generator takes without an alert. They are kept apart because they differ for some fields.
    int schema, tabela;
    // The character that fills the test value. With a letter, a digits-only field would be refused
    // for its pattern and the length would not be what was tested.
    char letra = 'A';  // digits where the schema's pattern wants them
  } casos[] = {
      {"evtAdmissao", "nmTrab=Maria da Silva", "trabalhador/nmTrab", 70, 70},
      {"evtAdmissao", "nmCargo=Analista\n", "vinculo/infoContrato/nmCargo", 100, 100},
      {"evtAdmissao", "dscJorn=Segunda a sexta, 8h as 17h", "vinculo/infoContrato/horContratual/dscJorn", 999, 999},
      {"evtAdmissao", "justContr=Substituicao de pessoal em ferias",
       "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/justContr", 999, 999},
      // The changed CPF's registration and remark: 11 in the table, 30 and 255 in the schema.
      {"evtAdmissao", "matricAnt=CPF-1", "vinculo/mudancaCPF/matricAnt", 30, 11},
      {"evtAdmissao", "observacao=Novo CPF", "vinculo/mudancaCPF/observacao", 255, 11},
      // The report's remark: 255 in the table, 999 in the schema.
      {"evtCAT", "obsCAT=Queda de escada", "cat/obsCAT", 999, 255},
      {"evtCAT", "dscLograd=Rua das Flores", "cat/localAcidente/dscLograd", 100, 100},
      {"evtCAT", "nmEmit=Maria Souza", "cat/atestado/emitente/nmEmit", 70, 70},
      {"evtAfastTemp", "observacao=Queda na escada", "infoAfastamento/iniAfastamento/observacao", 255, 255},
      {"evtExpRisco", "dscSetor=Oficina", "infoExpRisco/infoAmb/dscSetor", 100, 100},
      // One description of the activities: the last numbered section gives it.
      {"evtExpRisco", "dscAtivDes=Conferencia de estoque", "infoExpRisco/infoAtiv/dscAtivDes", 999, 999},
      {"evtExpRisco", "dscOC=Conselho X", "infoExpRisco/respReg/dscOC", 20, 20},
      {"evtDeslig", "observacao=Primeira", "infoDeslig/observacoes/observacao", 255, 255},
      {"evtDeslig", "nrProcTrab=12345678901234567890", "infoDeslig/nrProcTrab", 20, 20, '1'},
      {"evtAdmPrelim", "matricula=MAT-001", "infoRegPrelim/matricula", 30, 30},
      {"evtAltCadastral", "nmSoc=Mari", "alteracao/dadosTrabalhador/nmSoc", 70, 70},
      {"evtAltCadastral", "emailPrinc=maria@exemplo.com.br", "alteracao/dadosTrabalhador/contato/emailPrinc", 60, 60},
      {"evtAltContratual", "dscAlt=Promocao", "altContratual/dscAlt", 150, 150},
      {"evtAltContratual", "justProrr=Demanda sazonal",
       "altContratual/vinculo/infoRegimeTrab/infoCeletista/trabTemporario/justProrr", 999, 999},
      {"evtAltContratual", "descComp=Matriz", "altContratual/vinculo/infoContrato/localTrabalho/localTrabGeral/descComp",
       80, 80},
      {"evtMonit", "obsProc=Audiometria", "exMedOcup/aso/exame/obsProc", 999, 999},
      {"evtMonit", "nmMed=Carla Dias", "exMedOcup/aso/medico/nmMed", 70, 70},
      {"evtToxic", "nmMed=Maria Souza", "toxicologico/nmMed", 70, 70},
      {"evtCessao", "cnpjCess=12345678000195", "infoCessao/iniCessao/cnpjCess", 14, 14, '1'},
      {"evtReintegr", "nrProcJud=00012345620245020001", "infoReintegr/nrProcJud", 20, 20, '1'},
  };
  for (const TVersaoeSocial versao : kVersoes)
    for (const auto& c : casos) {
      const TEventoJulgado& ev = *std::find_if(Eventos().begin(), Eventos().end(),
                                               [&](const auto& e) { return std::string(e.raiz) == c.raiz; });
      // The table omits the root while the walker's paths include it, so it is added back here.
      const std::string caminho = std::string(c.raiz) + "/" + c.caminho;
      const std::string onde = NomeVersao(versao) + " " + caminho;
      // The pointer is used after the loop, so PercorrerXsd has to return lines that last beyond
      // it.
      const TLinhaXsd* linha = nullptr;
      for (const auto& l : PercorrerXsd(versao, ev.raiz))
        if (l.caminho == caminho) linha = &l;
      // Catches a mistyped path in the table, or one a layout no longer has, before the pointer is
      // used.
      ASSERT_NE(linha, nullptr) << onde;
      // Compares the bound written by hand with the one in the walker's facets. It stands before
      // the skip below, so the dismissal's bounds are checked in S-1.2 as well.
      EXPECT_EQ(LimiteDoSchema(linha->facetas), c.schema) << onde << " " << linha->facetas;
      // S-1.2 refuses the dismissal's notice number and deduction whatever the length.
      if (versao == TVersaoeSocial::veS01_02_00 && !Esperadas(ev.raiz, versao, TLado::ForaDoSchema).empty()) continue;

      const std::string corpo = ev.maximo;
      const size_t p = corpo.find(c.linha);
      ASSERT_NE(p, std::string::npos) << onde;
      // With a second match, the replacement could land in another section and the test would
      // measure the wrong field.
      ASSERT_EQ(corpo.find(c.linha, p + 1), std::string::npos) << onde << ": line not unique";
      const std::string linhaTexto = c.linha;
      // Keeps the equals sign: nmTrab=Maria da Silva gives nmTrab=, to which the new value is
      // appended.
      const std::string chave = linhaTexto.substr(0, linhaTexto.find('=') + 1);
      // The alert names the element, so the tag is the last segment of the path:
      // evtAdmissao/trabalhador/nmTrab gives nmTrab.
      const std::string tag = caminho.substr(caminho.rfind('/') + 1);
      const size_t quebra = linhaTexto.find('\n');
      // The line break, if c.linha has one. Without it the following INI line would become part of
      // the long value.
      const std::string resto = quebra == std::string::npos ? "" : linhaTexto.substr(quebra);
      // Each limit and one past it; the set drops repeats. Equal limits of 70 give 70 and 71. For
      // mudancaCPF/matricAnt, with 11 and 30, the lengths are 11 (clean), 12 and 30 (alert, yet
      // accepted) and 31 (alert and refused).
      for (const int n : std::set<int>{c.tabela, c.tabela + 1, c.schema, c.schema + 1}) {
        const std::string valor(static_cast<size_t>(n), c.letra);
        std::string ini = corpo;
        // p was found in corpo, and ini is a fresh copy of it for each length, so the offset is
        // still right.
        ini.replace(p, linhaTexto.size(), chave + valor + resto);
        teste::TDonoEventoDeTeste dono;
        dono.conf.VersaoDF = versao;
        const TLido lido = ev.ler(dono, ini);
        // The full value in brackets ties the alert to this length. The accented text has to match
        // the generator's message byte for byte, so this source file must keep the same encoding.
        const std::string alerta = tag + ": Tamanho maior que o máximo permitido [" + valor + "]";
        // An equality of two conditions: a missing alert past the table's limit fails, and so does
        // an alert at or below it.
        EXPECT_EQ(lido.alertas.find(alerta) != std::string::npos, n > c.tabela)
            << onde << " length " << n << ": " << lido.alertas;
        // The alert alone must not refuse the event: between the two limits, such as obsCAT at 256
        // characters, reading succeeds although an alert is raised.
        EXPECT_EQ(lido.erro.empty(), n <= c.schema) << onde << " length " << n << ": " << lido.erro;
        // Accepted lengths are judged again on the signed text, so that the generator's own
        // acceptance is not the only evidence.
        if (lido.erro.empty()) {
          EXPECT_EQ(teste::JulgarEvento(lido.assinado, ev.raiz, Schema(versao, ev.raiz)), "")
              << onde << " length " << n;
        }
      }
    }
}

}  // namespace
