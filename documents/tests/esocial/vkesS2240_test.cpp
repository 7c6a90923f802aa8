// The exposure to risk agents: INI text in, signed XML out, judged by
// xmllint against the layout's schemas and by xmlsec1; the conditions of
// the agents, the equipment and the persons as case tables; the numbered
// INI sections as a table of section names; the XML read back and written
// again.
//
// Where the writer and the schemas part: an EPI's dscEPI is written when
// filled, though the schemas' epi holds docAval alone; the list alerts
// count 99 environments and 9 persons where the schemas allow 9 and 99.

#include "documents/esocial/vkesS2240.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2240;

using teste::Entre;

// Every INI case in this file begins with these header and bond sections and appends its own from
// [infoExpRisco] or [respReg] on. Those cases therefore say nothing about the employer or the
// worker.
const std::string kCabecalho = teste::CabecalhoIni("evtExpRisco") + teste::kS2240Vinculo;

const char* const kIniCompleto = teste::kS2240Corpo;

// The whole group, compared as exact text, so the order of the tags counts as much as their
// values. Measurements come out with four decimals, as 85.5000, and dates in the XML order, as
// 2023-02-01. The second agent has tpAval 2 and no intConc, limTol or unMed. With both uses at 0
// its epcEpi ends without efficiencies.
const char* const kInfoCompleto =
    "<infoExpRisco><dtIniCondicao>2023-02-01</dtIniCondicao><dtFimCondicao>2024-06-30</dtFimCondicao>"
    "<infoAmb><localAmb>1</localAmb><dscSetor>Oficina</dscSetor><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
    "</infoAmb><infoAtiv><dscAtivDes>Solda de chapas</dscAtivDes></infoAtiv>"
    "<agNoc><codAgNoc>02.01.001</codAgNoc><dscAgNoc>Ruido continuo</dscAgNoc><tpAval>1</tpAval>"
    "<intConc>85.5000</intConc><limTol>85.0000</limTol><unMed>19</unMed><tecMedicao>NHO-01</tecMedicao>"
    "<epcEpi><utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi>"
    "<epi><docAval>CA 12345</docAval></epi><epiCompl><medProtecao>S</medProtecao><condFuncto>S</condFuncto>"
    "<usoInint>N</usoInint><przValid>S</przValid><periodicTroca>S</periodicTroca><higienizacao>S</higienizacao>"
    "</epiCompl></epcEpi></agNoc>"
    "<agNoc><codAgNoc>05.01.001</codAgNoc><tpAval>2</tpAval><nrProcJud>12345678901234567890</nrProcJud>"
    "<epcEpi><utilizEPC>0</utilizEPC><utilizEPI>0</utilizEPI></epcEpi></agNoc>"
    "<respReg><cpfResp>98765432100</cpfResp><ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>RJ</ufOC></respReg>"
    "<obs><obsCompl>Medido em jornada normal</obsCompl></obs></infoExpRisco>";

// The least the schema takes, as a file: one environment, the agent that
// stands for none.
const char* const kIniMinimo = teste::kS2240Minimo;

// One path for each layout version the writer is tried with. The version set in the owner and the
// path given to JulgarEvento have to agree, because the version is part of the names.
const char* const kSchema13 = "v_S_01_03_00/evtExpRisco-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtExpRisco-v_S_01_02_00.xsd";

using TEvtExpRiscoLida = teste::TLidoDoIni<TEvtExpRisco>;

// The base supplies dono, the owner with the settings, and lista, the event collection. Tests that
// need a signed event take it from lista. Those that only look at the generated text use Ler.
struct eSocialS2240 : teste::TTesteNaoPeriodico<TS2240Collection> {
  // The INI read and generated without signing.
  std::unique_ptr<TEvtExpRiscoLida> Ler(const std::string& AIni) {
    // The event is made outside lista, so each call gives a fresh one with nothing left from an
    // earlier case. It is built on the address of dono.
    auto e = std::make_unique<TEvtExpRiscoLida>(&dono);
    // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which does
    // not compile in a function that returns the event. A failed reading is reported and the
    // caller still gets an object to look at.
    EXPECT_TRUE(teste::LerSemAssinar(*e, AIni));
    return e;
  }
};

// Entre keeps both markers in what it returns, so the expected texts start with the opening tag
// and end with the closing one.
std::string Info(const TEvtExpRisco& e) { return Entre(e.XML(), "<infoExpRisco>", "</infoExpRisco>"); }

// The same INI must give the same infoExpRisco text under both versions. kInfoCompleto is
// therefore one constant and only the schema changes between the two rounds.
TEST_F(eSocialS2240, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema casos[] = {{TVersaoeSocial::veS01_03_00, kSchema13}, {TVersaoeSocial::veS01_02_00, kSchema12}};
  for (const auto& c : casos) {
    // The version goes into the settings before the event is created, read and signed, so the
    // whole round runs under it. Set after LerArqIni it would leave the text generated for the
    // earlier version.
    dono.conf.VersaoDF = c.versao;
    TS2240CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2240);
    TEvtExpRisco& e = item.EvtExpRisco();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kIniCompleto)) << c.schema;
    // The bond group is checked apart because Info starts later, at infoExpRisco.
    EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</ideVinculo>"),
              "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-001</matricula><codCateg>101</codCateg>"
              "</ideVinculo>");
    // The case goes on after a mismatch here, so one run shows the text difference and the verdict
    // of the schema together.
    EXPECT_EQ(Info(e), kInfoCompleto) << c.schema;
    // Kept from the INI only.
    const TAgNocCollectionItem& ag = e.infoExpRisco.agNoc.Items(0);
    // caEPI holds 12345 in the model, while the XML above shows only docAval, CA 12345. The same
    // goes for nmResp: Ana is read and appears nowhere in the text. Looking at the XML alone would
    // not show that these keys are read.
    EXPECT_EQ(ag.epcEpi().epi().Items(0).caEPI, "12345");
    EXPECT_EQ(e.infoExpRisco.GetRespReg().Items(0).nmResp, "Ana");
    // The count is compared with zero and the text is printed on failure, so the message names the
    // alert that came up.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // JulgarEvento returns its complaint as text, and an empty string means that the event was
    // accepted. It gets XMLAssinado and not XML, since the signature is judged too.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtExpRisco", c.schema), "") << c.schema;
  }
}

TEST_F(eSocialS2240, MinimalIniFileIsValid) {
  const teste::TArquivoIni arquivo("s2240", kIniMinimo);
  TEvtExpRisco& e = lista.New().EvtExpRisco();
  // LerArqIni is given a path here and the INI text itself in the other tests. Both ways lead
  // through the same generation and signing.
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // No end before 16 January 2023; the agent for none has no kind and no
  // equipment; a person without a council gives the number alone.
  EXPECT_EQ(Info(e),
            "<infoExpRisco><dtIniCondicao>2023-01-10</dtIniCondicao>"
            "<infoAmb><localAmb>1</localAmb><dscSetor>Escritorio</dscSetor><tpInsc>1</tpInsc>"
            "<nrInsc>06157250000116</nrInsc></infoAmb><infoAtiv><dscAtivDes>Administracao</dscAtivDes></infoAtiv>"
            "<agNoc><codAgNoc>09.01.001</codAgNoc></agNoc>"
            "<respReg><cpfResp>98765432100</cpfResp></respReg></infoExpRisco>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtExpRisco", kSchema13), "");
}

TEST_F(eSocialS2240, IniCasesGiveTheirNodes) {
  // The shared environment leaves tpInsc out, and its nrInsc of twelve digits is taken as it
  // stands. Agent sections are read only under an environment, so the agent cases below need this
  // text in front of them.
  const std::string amb = "[infoAmb01]\nlocalAmb=2\ndscSetor=S\nnrInsc=061572500001\n";
  const std::string ambXml =
      "<infoAmb><localAmb>2</localAmb><dscSetor>S</dscSetor><tpInsc>1</tpInsc><nrInsc>061572500001</nrInsc></infoAmb>";
  // Each row is one rule of the reader or the writer. The two rows around the cut-off differ by
  // one day: a start on 15/01/2023 loses its end date, a start on 16/01/2023 keeps it. The two
  // rows on the activity show that each environment read replaces the single dscAtivDes, with an
  // empty value when its own infoAtiv section is absent.
  struct {
    const char* caso;
    std::string ini;
    // Absence is shown by neighbours. When </dtIniCondicao> is followed at once by <infoAtiv>,
    // neither an end date nor an environment was written between them. Shortening such a text to
    // one tag would lose the check.
    std::string esperado;  // a text infoExpRisco must hold
  } casos[] = {
      {"end left out the day before the cut-off", "[infoExpRisco]\ndtIniCondicao=15/01/2023\ndtFimCondicao=01/01/2024\n",
       "<dtIniCondicao>2023-01-15</dtIniCondicao><infoAtiv>"},
      {"end written from the cut-off", "[infoExpRisco]\ndtIniCondicao=16/01/2023\ndtFimCondicao=01/01/2024\n",
       "<dtIniCondicao>2023-01-16</dtIniCondicao><dtFimCondicao>2024-01-01</dtFimCondicao><infoAtiv>"},
      {"no end date", "[infoExpRisco]\ndtIniCondicao=16/01/2023\n",
       "<dtIniCondicao>2023-01-16</dtIniCondicao><infoAtiv>"},
      {"no agent, no equipment",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=09.01.001\ntpAval=2\nutilizEPC=2\nutilizEPI=2\n",
       "<agNoc><codAgNoc>09.01.001</codAgNoc></agNoc>"},
      {"process agent without its number",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb + "[agNoc01001]\ncodAgNoc=05.01.001\n",
       "<agNoc><codAgNoc>05.01.001</codAgNoc><tpAval>1</tpAval><epcEpi><utilizEPC>0</utilizEPC>"
       "<utilizEPI>0</utilizEPI></epcEpi></agNoc>"},
      {"another agent keeps its number out",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\nnrProcJud=12345678901234567890\n",
       "<agNoc><codAgNoc>01.01.001</codAgNoc><tpAval>1</tpAval><epcEpi>"},
      // The efficiency of each kind only when it is used.
      {"efficiencies by use",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\nutilizEPC=1\neficEpc=N\nutilizEPI=1\neficEpi=N\n",
       "<epcEpi><utilizEPC>1</utilizEPC><utilizEPI>1</utilizEPI></epcEpi>"},
      {"eficEpc unknown code is S, eficEpi empty is left out",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\nutilizEPC=2\nutilizEPI=2\neficEpi=\n",
       "<epcEpi><utilizEPC>2</utilizEPC><eficEpc>S</eficEpc><utilizEPI>2</utilizEPI></epcEpi>"},
      {"complement without any EPI is not written",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\nutilizEPI=2\n[epiCompl01001]\nmedProtecao=N\n",
       "<epcEpi><utilizEPC>0</utilizEPC><utilizEPI>2</utilizEPI><eficEpi>S</eficEpi></epcEpi>"},
      {"EPI counted by its document, its description written",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\nutilizEPI=1\n[epi0100101]\ndocAval=Laudo\ndscEPI=Luva\n",
       "<utilizEPI>1</utilizEPI><epi><docAval>Laudo</docAval><dscEPI>Luva</dscEPI></epi></epcEpi>"},
      {"activity from the last environment",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[infoAtiv01]\ndscAtivDes=Um\n[infoAmb02]\nlocalAmb=1\ndscSetor=T\nnrInsc=061572500001\n"
           "[infoAtiv02]\ndscAtivDes=Dois\n",
       "</infoAmb><infoAtiv><dscAtivDes>Dois</dscAtivDes></infoAtiv>"},
      {"activity emptied by an environment without its section",
       "[infoExpRisco]\ndtIniCondicao=16/01/2023\n" + amb +
           "[infoAtiv01]\ndscAtivDes=Um\n[infoAmb02]\nlocalAmb=1\ndscSetor=T\nnrInsc=061572500001\n",
       "</infoAmb><infoAtiv><dscAtivDes/></infoAtiv>"},
      {"no start date: environments unread, persons and remark read",
       "[infoExpRisco]\ndtFimCondicao=01/01/2024\n" + amb +
           "[agNoc01001]\ncodAgNoc=01.01.001\n[respReg01]\ncpfResp=98765432100\n[obs]\nobsCompl=Nota\n",
       "<infoExpRisco><dtIniCondicao/><infoAtiv><dscAtivDes/></infoAtiv>"
       "<respReg><cpfResp>98765432100</cpfResp></respReg><obs><obsCompl>Nota</obsCompl></obs></infoExpRisco>"},
      {"one-digit person section when the two-digit one is absent",
       "[respReg1]\ncpfResp=11111111111\n[respReg02]\ncpfResp=22222222222\n[respReg3]\ncpfResp=33333333333\n",
       "<respReg><cpfResp>11111111111</cpfResp></respReg><respReg><cpfResp>22222222222</cpfResp></respReg>"
       "<respReg><cpfResp>33333333333</cpfResp></respReg><"},
      {"other council writes its description; uf defaults to SP",
       "[respReg01]\ncpfResp=11111111111\nideOC=9\ndscOC=CRQ\nnrOc=77\n",
       "<respReg><cpfResp>11111111111</cpfResp><ideOC>9</ideOC><dscOC>CRQ</dscOC><nrOC>77</nrOC><ufOC>SP</ufOC>"
       "</respReg>"},
      {"empty council is none: nothing of it written",
       "[respReg01]\ncpfResp=11111111111\nideOC=\ndscOC=CRQ\nnrOc=77\n",
       "<respReg><cpfResp>11111111111</cpfResp></respReg>"},
  };
  for (const auto& c : casos) {
    // Ler does not sign, and the event is not judged by a schema. Rows may therefore stop short of
    // a complete event, such as a start date without agents.
    const auto e = Ler(std::string(kCabecalho) + c.ini);
    const std::string info = Info(*e);
    // Only a part is searched for, so a row does not have to spell out the groups it is not about.
    // The whole group is printed on failure to show what came instead.
    EXPECT_NE(info.find(c.esperado), std::string::npos) << c.caso << "\n" << info;
  }
}

// A council code outside the table raises, while an empty one is read as none and an unknown
// eficEpc falls back to S. The measurement row carries a start date and an environment because
// without them the agent section would not be read and abc would never be converted.
TEST_F(eSocialS2240, UnconvertibleValuesRaise) {
  struct {
    const char* ini;
    const char* erro;
  } casos[] = {
      {"[respReg01]\ncpfResp=11111111111\nideOC=7\n", "Valor string inválido para tpIdeOC: 7"},
      {"[respReg01]\ncpfResp=11111111111\nideOC=CRM\n", "Valor string inválido para tpIdeOC: CRM"},
      // A measurement that is no number stops the reading.
      {"[infoExpRisco]\ndtIniCondicao=16/01/2023\n[infoAmb01]\nlocalAmb=1\n[agNoc01001]\ncodAgNoc=A\nintConc=abc\n",
       "\"abc\" is an invalid float"},
  };
  for (const auto& c : casos) {
    // The event comes from lista and is read with LerArqIni, the full path with signing, so the
    // exception is seen to pass through all of it.
    TEvtExpRisco& e = lista.New().EvtExpRisco();
    try {
      e.LerArqIni(std::string(kCabecalho) + c.ini);
      // Without this line a reading that succeeds would leave the try block quietly and the case
      // would pass. The failure it adds is not fatal, so the remaining rows still run.
      ADD_FAILURE() << "no exception for " << c.ini;
    } catch (const std::exception& err) {
      // The whole message is compared, since it carries the field and the rejected value.
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
  }
}

// Section name -> where its item lands, with gaps, "FIM", empty stop keys
// and the last number each width can name.
TEST_F(eSocialS2240, NumberedSectionNames) {
  // The start date opens the reading of environments, and through them that of agents and EPIs.
  // Rows about persons leave this text out because persons are read without it.
  const std::string inicio = "[infoExpRisco]\ndtIniCondicao=16/01/2023\n";
  // Pads the number to two digits and fills the stop key localAmb, so amb(3) gives [infoAmb03].
  // From 100 on the number would simply take three digits, which is why the row past the limit
  // writes its section by hand.
  const auto amb = [](int i) {
    return "[infoAmb" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
           "]\nlocalAmb=1\ndscSetor=S\nnrInsc=061572500001\n";
  };
  struct TContagem {
    // The agents of all environments land in one list, so the EPI counts go by position in it:
    // first, second and third agent. The field names match the sections only for the nested case,
    // where the third agent is 02001.
    int amb, agentes, epi01001, epi01002, epi02001, pessoas;
  };
  std::string nomes;
  // Two environments, agents 01001 01002 and 02001, with EPIs.
  nomes += amb(1) + amb(2);
  // The number of an agent is its environment in two digits and its own in three. Here 02001 is
  // agent 001 of environment 02, and the count starts again at 001 for it.
  nomes += "[agNoc01001]\ncodAgNoc=A1\n[agNoc01002]\ncodAgNoc=A2\n[agNoc02001]\ncodAgNoc=B1\n";
  // An EPI adds two digits to the number of its agent, so 0100102 is EPI 02 of agent 01001. Each
  // caEPI has a different value, which lets the checks at the end of the loop tell where an item
  // landed.
  nomes += "[epi0100101]\ncaEPI=1\n[epi0100102]\ncaEPI=2\n[epi0100201]\ncaEPI=3\n[epi0200101]\ncaEPI=4\n";
  std::string cheia99;
  for (int k = 1; k <= 99; ++k) cheia99 += "[epi01001" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "]\ncaEPI=x\n";
  // The hundredth name has three digits where the reader builds two, so the section is present in
  // the text and still not counted: 99 are expected, not 100.
  cheia99 += "[epi01001100]\ncaEPI=x\n";
  std::string agentes999;
  for (int j = 1; j <= 999; ++j) {
    std::string n = std::to_string(j);
    // Three digits with leading zeros, as 7 gives 007 and the section agNoc01007.
    agentes999 += "[agNoc01" + std::string(3 - n.size(), '0') + n + "]\ncodAgNoc=A\n";
  }
  // One more digit than the width, to show that the list ends at 999 although the text goes on.
  agentes999 += "[agNoc011000]\ncodAgNoc=A\n";
  std::string pessoas99;
  for (int n = 1; n <= 99; ++n)
    pessoas99 += "[respReg" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "]\ncpfResp=11111111111\n";
  // Persons have a number of their own, with no environment or agent in front.
  pessoas99 += "[respReg100]\ncpfResp=11111111111\n";
  std::string amb99;
  for (int i = 1; i <= 99; ++i) amb99 += amb(i);
  // Filled with its stop key, so it is left out for its width and not for being empty.
  amb99 += "[infoAmb100]\nlocalAmb=1\n";

  struct {
    const char* caso;
    std::string ini;
    // The six numbers follow the order of TContagem. In the row with FIM as certificate the first
    // EPI still counts, because its docAval is D. The second has an empty caEPI and no document,
    // and that ends the list: one EPI in all.
    TContagem esperado;
  } casos[] = {
      {"nested by every enclosing number", inicio + nomes, {2, 3, 2, 1, 1, 0}},
      {"gap in the agents ends them",
       inicio + amb(1) + "[agNoc01001]\ncodAgNoc=A1\n[agNoc01003]\ncodAgNoc=A3\n", {1, 1, 0, 0, 0, 0}},
      {"FIM ends the environments",
       inicio + amb(1) + "[infoAmb02]\nlocalAmb=FIM\n" + amb(3), {1, 0, 0, 0, 0, 0}},
      {"empty stop key ends the agents",
       inicio + amb(1) + "[agNoc01001]\ncodAgNoc=\n[agNoc01002]\ncodAgNoc=A2\n", {1, 0, 0, 0, 0, 0}},
      {"EPI by document when the certificate is FIM",
       inicio + amb(1) + "[agNoc01001]\ncodAgNoc=A1\n[epi0100101]\ncaEPI=FIM\ndocAval=D\n[epi0100102]\ncaEPI=\n",
       {1, 1, 1, 0, 0, 0}},
      {"two-digit EPIs end at 99", inicio + amb(1) + "[agNoc01001]\ncodAgNoc=A1\n" + cheia99, {1, 1, 99, 0, 0, 0}},
      {"three-digit agents end at 999", inicio + amb(1) + agentes999, {1, 999, 0, 0, 0, 0}},
      {"two-digit environments end at 99", inicio + amb99, {99, 0, 0, 0, 0, 0}},
      {"persons end at 99", pessoas99, {0, 0, 0, 0, 0, 99}},
      {"person gap ends them", "[respReg01]\ncpfResp=1\n[respReg03]\ncpfResp=3\n", {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : casos) {
    TEvtExpRiscoLida e(&dono);
    const auto ini = CarregarIniEvento(std::string(kCabecalho) + c.ini);
    // LerIni fills the model only, without generating XML. Sections may thus hold no more than
    // their stop key, and the counts speak of the reading alone.
    e.LerIni(*ini);
    const TinfoExpRisco& ie = e.infoExpRisco;
    const auto epis = [&](int agente) {
      // Many rows have fewer than three agents. A position past the end counts as zero, so the
      // same three checks serve each row without reading beyond the list.
      if (agente >= ie.agNoc.Count()) return 0;
      const TEpcEpi& ep = ie.agNoc.Items(agente).epcEpi();
      // The EPI list may not have been created for an agent, so its presence is asked before its
      // count.
      return ep.EpiInst() ? ep.epi().Count() : 0;
    };
    EXPECT_EQ(ie.infoAmb.Count(), c.esperado.amb) << c.caso;
    EXPECT_EQ(ie.agNoc.Count(), c.esperado.agentes) << c.caso;
    EXPECT_EQ(epis(0), c.esperado.epi01001) << c.caso;
    EXPECT_EQ(epis(1), c.esperado.epi01002) << c.caso;
    EXPECT_EQ(epis(2), c.esperado.epi02001) << c.caso;
    EXPECT_EQ(e.infoExpRisco.GetRespReg().Count(), c.esperado.pessoas) << c.caso;
    // Counts alone would not notice an EPI hung on the wrong agent, so values are checked for this
    // row. The row is found by its text: renaming the case without changing this line would drop
    // the checks without a failure.
    if (std::string(c.caso) == "nested by every enclosing number") {
      EXPECT_EQ(ie.agNoc.Items(2).codAgNoc, "B1");
      EXPECT_EQ(ie.agNoc.Items(2).epcEpi().epi().Items(0).caEPI, "4");
      EXPECT_EQ(ie.agNoc.Items(0).epcEpi().epi().Items(1).caEPI, "2");
    }
  }
}

// Each row goes one past the bound of its list. Generation must succeed, write every item and name
// the bound in a single alert, not one for each item.
TEST_F(eSocialS2240, ListsOverTheirBoundsAreWrittenWithOneAlertEach) {
  struct {
    const char* tag;
    int quantos;
    const char* alerta;
  } casos[] = {
      {"infoAmb", 100, "infoAmb: Número de ocorrências maior que o máximo permitido - Máximo 99"},
      {"agNoc", 1000, "agNoc: Número de ocorrências maior que o máximo permitido - Máximo 999"},
      {"epi", 51, "epi: Número de ocorrências maior que o máximo permitido - Máximo 50"},
      {"respReg", 10, "respReg: Número de ocorrências maior que o máximo permitido - Máximo 9"},
  };
  for (const auto& c : casos) {
    // The lists are filled in memory, since two-digit sections cannot name a hundredth
    // environment.
    TEvtExpRisco e(&dono);
    TinfoExpRisco& ie = e.infoExpRisco;
    const std::string tag = c.tag;
    for (int i = 0; i < c.quantos; ++i) {
      if (tag == "infoAmb") ie.infoAmb.New();
      if (tag == "agNoc") ie.agNoc.New();
      if (tag == "respReg") ie.GetRespReg().New();
    }
    // The EPI list belongs to one agent, so all 51 go into the same epcEpi. Spread over several
    // agents, no single list would pass 50.
    if (tag == "epi") {
      TEpcEpi& ep = ie.agNoc.New().GetEpcEpi();
      for (int i = 0; i < c.quantos; ++i) ep.GetEpi().New().docAval = "D";
    }
    ASSERT_TRUE(e.GerarXML());
    size_t n = 0;
    // The search text includes the closing bracket, so <epi> does not also count <epiCompl>.
    // Starting again at p + 1 moves past the match just found.
    for (size_t p = e.XML().find("<" + tag + ">"); p != std::string::npos; p = e.XML().find("<" + tag + ">", p + 1)) ++n;
    EXPECT_EQ(n, static_cast<size_t>(c.quantos)) << c.tag;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    size_t vezes = 0;
    // The alert is counted within the whole text, so other alerts that the bare items may raise do
    // not disturb the result.
    for (size_t p = alertas.find(c.alerta); p != std::string::npos; p = alertas.find(c.alerta, p + 1)) ++vezes;
    // The text is cut at 2000 characters because a list of a thousand items could otherwise flood
    // the failure message.
    EXPECT_EQ(vezes, 1u) << c.tag << "\n" << alertas.substr(0, 2000);
  }
}

TEST_F(eSocialS2240, ReadXmlGivesBackTheSameEvent) {
  TEvtExpRisco& origem = lista.New().EvtExpRisco();
  // The added person uses a one-digit section and council 9, the one that writes dscOC. The round
  // trip therefore covers a second item and a field that the complete INI does not use.
  ASSERT_TRUE(origem.LerArqIni(std::string(kCabecalho) + kIniCompleto +
                               "[respReg2]\ncpfResp=22222222222\nideOC=9\ndscOC=CRQ\nnrOc=88\nufOC=MG\n"));
  TEvtExpRisco& lido = lista.New().EvtExpRisco();
  lido.SetXML(origem.XMLAssinado);
  ASSERT_TRUE(lido.LerXML());
  // Read into the model: what the XML carries, not the INI-only values.
  EXPECT_EQ(lido.ideVinculo.codCateg, 101);
  // The text holds 85.5000 and must come back as the number, with nothing lost through the four
  // decimals.
  EXPECT_DOUBLE_EQ(lido.infoExpRisco.agNoc.Items(0).intConc, 85.5);
  EXPECT_EQ(lido.infoExpRisco.GetRespReg().Count(), 2);
  EXPECT_EQ(lido.infoExpRisco.GetRespReg().Items(1).ideOC, tpIdeOC::idOutros);
  // caEPI is empty after reading because it was never in the XML. This is the one value here that
  // must differ from the origin.
  EXPECT_EQ(lido.infoExpRisco.agNoc.Items(0).epcEpi().epi().Items(0).caEPI, "");

  // The Id is an attribute inside the compared text, so both events have to carry the same one or
  // the comparison at the end fails on it alone.
  lido.Id = origem.Id;
  ASSERT_TRUE(lido.GerarXML());
  // The signed text without its signature against the regenerated one.
  std::string assinado = origem.XMLAssinado;
  // The search text has no closing bracket because the tag carries attributes. The first match is
  // the outer element, which comes before tags such as SignatureValue that start alike.
  const size_t ass = assinado.find("<Signature");
  ASSERT_NE(ass, std::string::npos);
  // The 12 is the length of </Signature>, so the erased range runs from the start of the opening
  // tag through the end of the closing one. The assertion above matters: erasing from a position
  // that was not found would throw.
  assinado.erase(ass, assinado.find("</Signature>") + 12 - ass);
  const std::string a = teste::Canonico(assinado), b = teste::Canonico(lido.XML());
  // Equality alone would also hold if the second person were missing from both texts, so its
  // presence is checked first.
  EXPECT_NE(a.find("<respReg><cpfResp>22222222222</cpfResp><ideOC>9</ideOC><dscOC>CRQ</dscOC>"), std::string::npos)
      << a;
  EXPECT_EQ(a, b);
}

// The XML carries two environments and the model keeps one, the first. The activity, the agent and
// the person that follow them must still be read, which shows that the skipped environment does
// not end the reading.
TEST_F(eSocialS2240, ReadXmlKeepsTheFirstEnvironment) {
  const std::string xml =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExpRisco/v_S_01_03_00\"><evtExpRisco Id=\"ID1\">"
      "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><infoExpRisco><dtIniCondicao>2023-02-01</dtIniCondicao>"
      "<infoAmb><localAmb>2</localAmb><dscSetor>Um</dscSetor><tpInsc>1</tpInsc><nrInsc>061572500001</nrInsc></infoAmb>"
      "<infoAmb><localAmb>1</localAmb><dscSetor>Dois</dscSetor><tpInsc>1</tpInsc><nrInsc>061572500001</nrInsc>"
      "</infoAmb><infoAtiv><dscAtivDes>X</dscAtivDes></infoAtiv>"
      "<agNoc><codAgNoc>09.01.001</codAgNoc></agNoc>"
      "<respReg><cpfResp>1</cpfResp></respReg></infoExpRisco></evtExpRisco></eSocial>";
  // The using declarations open DefinirXML to the test and inherit the constructors. The text can
  // thus be put in directly, unsigned and without the groups this reading does not need.
  struct TEvtComXML : TEvtExpRisco {
    using TEvtExpRisco::DefinirXML;
    using TEvtExpRisco::TEvtExpRisco;
  } e(&dono);
  e.DefinirXML(xml);
  ASSERT_TRUE(e.LerXML());
  const TinfoExpRisco& ie = e.infoExpRisco;
  ASSERT_EQ(ie.infoAmb.Count(), 1);
  EXPECT_EQ(ie.infoAmb.Items(0).dscSetor, "Um");
  // Both fields come from the first environment. The second has localAmb 1 and Dois, so a reader
  // that overwrote the item would show up in either check.
  EXPECT_EQ(ie.infoAmb.Items(0).localAmb, tpLocalAmb::lamb2);
  ASSERT_EQ(ie.agNoc.Count(), 1);
  // An agent read without epcEpi keeps the one its constructor made.
  EXPECT_TRUE(ie.agNoc.Items(0).EpcEpiInst());
  ASSERT_EQ(e.infoExpRisco.GetRespReg().Count(), 1);
  // A person without ideOC in the XML has no council, the same result as an empty ideOC key in the
  // INI.
  EXPECT_EQ(e.infoExpRisco.GetRespReg().Items(0).ideOC, tpIdeOC::idNenhum);

  // A council code outside the table raises in the reading too.
  std::string ruim = xml;
  // The 20 is the length of the replaced text: nine characters of opening tag, one digit and ten
  // of closing tag. The new text repeats it and adds the council code behind it.
  ruim.replace(ruim.find("<cpfResp>1</cpfResp>"), 20, "<cpfResp>1</cpfResp><ideOC>7</ideOC>");
  // A second event, so that the exception cannot depend on what the first reading left behind.
  TEvtComXML f(&dono);
  f.DefinirXML(ruim);
  try {
    f.LerXML();
    ADD_FAILURE() << "no exception for ideOC 7";
  } catch (const std::exception& err) {
    EXPECT_EQ(std::string(err.what()), "Valor string inválido para tpIdeOC: 7");
  }
}

}  // namespace
