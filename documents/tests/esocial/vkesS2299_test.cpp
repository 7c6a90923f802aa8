// The dismissal: INI text in, signed XML out, judged by xmllint against the
// S-1.2 and S-1.3 schemas and by xmlsec1; the reason rules, the numbered
// and nested INI sections, the raising codes and the list bounds as case
// tables.

#include "documents/esocial/vkesS2299.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2299;

using teste::Entre;

// The order of the pieces matters: indRetif=1 has no header of its own and falls into whatever
// section the opening text ends in. It is kept apart from the shared pieces, so that other texts
// can be built from them with another value.
const std::string kIniCompleto =
    std::string(teste::kS2299Abertura) + "indRetif=1\n" + teste::kS2299Desligamento + teste::kS2299Processos;

// Expected text of the whole event under S-1.3, from the event element to its end tag. It pins the
// order of the groups inside infoDeslig and inside each statement, and how numbers are written:
// two decimals for amounts, one for qtdMesesRRA. Fields that are read but not written are missing
// here and are checked in the model instead.
const char* const kEsperadoCompleto =
    "<evtDeslig Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
    "<indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
    "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>MAT-001</matricula></ideVinculo>"
    "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-01-31</dtDeslig><dtAvPrv>2024-01-02</dtAvPrv>"
    "<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2024-03-01</dtProjFimAPI><pensAlim>3</pensAlim>"
    "<percAliment>10.00</percAliment><vrAlim>250.50</vrAlim><nrProcTrab>12345678901234567890</nrProcTrab>"
    "<indPDV>S</indPDV><infoInterm><dia>15</dia><hrsTrab>0800</hrsTrab></infoInterm>"
    "<observacoes><observacao>Primeira</observacao></observacoes>"
    "<observacoes><observacao>Segunda</observacao></observacoes>"
    "<verbasResc><dmDev><ideDmDev>DM1</ideDmDev><indRRA>S</indRRA><notAFT>AB1234567</notAFT>"
    "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA><descRRA>Acordo</descRRA>"
    "<qtdMesesRRA>3.0</qtdMesesRRA><despProcJud><vlrDespCustas>100.50</vlrDespCustas>"
    "<vlrDespAdvogados>200.00</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><vlrAdv>200.00</vlrAdv></ideAdv></infoRRA>"
    "<infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><codLotacao>LOT01</codLotacao>"
    "<detVerbas><codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr><qtdRubr>1.00</qtdRubr>"
    "<fatorRubr>2.00</fatorRubr><vrRubr>1500.25</vrRubr><indApurIR>1</indApurIR><descFolha><tpDesc>1</tpDesc>"
    "<instFinanc>001</instFinanc><nrDoc>DOC01</nrDoc><observacao>Consignado</observacao></descFolha></detVerbas>"
    "<infoAgNocivo><grauExp>2</grauExp></infoAgNocivo><infoSimples><indSimples>1</indSimples></infoSimples>"
    "</ideEstabLot></infoPerApur>"
    "<infoPerAnt><ideADC><dtAcConv>2024-01-10</dtAcConv><tpAcConv>B</tpAcConv><dsc>Acordo coletivo</dsc>"
    "<idePeriodo><perRef>2023-12</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
    "<codLotacao>LOT02</codLotacao><detVerbas><codRubr>R002</codRubr><ideTabRubr>TAB1</ideTabRubr>"
    "<vrRubr>10.00</vrRubr></detVerbas></ideEstabLot></idePeriodo></ideADC></infoPerAnt></dmDev>"
    "<procJudTrab><tpTrib>2</tpTrib><nrProcJud>12345678901234567890</nrProcJud><codSusp>1</codSusp></procJudTrab>"
    "<infoMV><indMV>2</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
    "<codCateg>101</codCateg><vlrRemunOE>1000.00</vlrRemunOE></remunOutrEmpr></infoMV>"
    "<procCS><nrProcJud>98765432109876543210</nrProcJud></procCS></verbasResc>"
    "<remunAposDeslig><indRemun>1</indRemun><dtFimRemun>2024-03-31</dtFimRemun></remunAposDeslig>"
    "<consigFGTS><insConsig>00001</insConsig><nrContr>123456</nrContr></consigFGTS></infoDeslig></evtDeslig>";

const char* const kIniMinimo = teste::kS2299Minimo;

// The folder and the file name both carry the layout version, which has to be the one set in
// VersaoDF when the event is read.
const char* const kSchema13 = "v_S_01_03_00/evtDeslig-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtDeslig-v_S_01_02_00.xsd";

// The INI read and generated without signing, for the cases the schema
// refuses and for looking at the model.
struct TEvtDesligLido : TEvtDeslig {
  using TEvtDeslig::LerIni;
  using TEvtDeslig::TEvtDeslig;
  // Fills the model and does nothing else, so a test calls GerarXML itself when it needs the XML.
  // The loaded INI is a temporary that lives until this statement ends.
  void Ler(const std::string& AIni) { LerIni(*CarregarIniEvento(AIni)); }
};

// Replaces the first occurrence only. A text that is not found is returned unchanged and without
// an error, so a renamed fixture key would make the replacement pass unnoticed.
std::string Substituir(std::string texto, const std::string& de, const std::string& por) {
  const size_t i = texto.find(de);
  if (i != std::string::npos) texto.replace(i, de.size(), por);
  return texto;
}

using eSocialS2299 = teste::TTesteNaoPeriodico<TS2299Collection>;

TEST_F(eSocialS2299, FullIniGivesSignedEventValidUnderS13) {
  TS2299CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2299);
  TEvtDeslig& e = item.EvtDeslig();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // The event goes through reading, generating, signing and schema check before the text is
  // compared.
  EXPECT_EQ(Entre(e.XML(), "<evtDeslig ", "</evtDeslig>"), kEsperadoCompleto);
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_03_00\""),
            std::string::npos);
  // An empty answer means that xmllint and xmlsec1 both accepted the signed text.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtDeslig", kSchema13), "");

  // What the XML does not carry stays in the model.
  const TInfoDeslig& d = e.infoDeslig;
  EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
  // These fields are read from the INI but have no element in the expected text, so the model is
  // the only place where a lost key would show.
  EXPECT_EQ(d.nrCertObito, "123456");
  EXPECT_EQ(d.indCumprParc, tpIndCumprParc::icprParcialEmpregador);
  EXPECT_EQ(d.qtdDiasInterm, 5);
  EXPECT_EQ(d.observacao, "so no modelo");
  // Walks from the statement to its assessment period, establishment and pay item; the unit value
  // is read there, although detVerbas in the expected text goes from fatorRubr straight to vrRubr.
  EXPECT_DOUBLE_EQ(d.verbasResc().dmDev.Items(0).infoPerApur().ideEstabLot.Items(0).detVerbas.Items(0).vrUnit, 9);
}

TEST_F(eSocialS2299, S12LayoutWithoutTheNoticeNumberIsValid) {
  // The S-1.2 layout has no notAFT and no hrsTrab; the writer leaves out
  // only the hours by itself.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtDeslig& e = lista.New().EvtDeslig();
  // Nor a payroll deduction in the pay items: the shared writer writes it
  // in every layout, so the fixture leaves it out.
  ASSERT_TRUE(e.LerArqIni(Substituir(Substituir(kIniCompleto, "notAFT=AB1234567\n", ""), "tpDesc=1\n", "")));
  // The namespace follows VersaoDF, so the same INI gives another one than in the S-1.3 test.
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtDeslig/v_S_01_02_00\""),
            std::string::npos);
  // The INI still holds the hours; under S-1.3 the same item is written with hrsTrab 0800.
  EXPECT_EQ(Entre(e.XML(), "<infoInterm>", "</infoInterm>"), "<infoInterm><dia>15</dia></infoInterm>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtDeslig", kSchema12), "");
}

TEST_F(eSocialS2299, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2299", kIniMinimo);
  TEvtDeslig& e = lista.New().EvtDeslig();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // No Id in the INI, so the event builds the 36 characters itself.
  EXPECT_EQ(e.Id.size(), 36u);
  // indPagtoAPI defaults to "S" and has no projected end; no alimony, no
  // indPDV, no amounts.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoDeslig>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>1</matricula></ideVinculo>"
            "<infoDeslig><mtvDeslig>01</mtvDeslig><dtDeslig>2024-01-31</dtDeslig><indPagtoAPI>S</indPagtoAPI>"
            "</infoDeslig>");
  // An absent number of days is kept as -1, which leaves 0 free to be a value.
  EXPECT_EQ(e.infoDeslig.qtdDiasInterm, -1);
  // The Inst questions tell whether an optional group exists. The plain accessor, as in
  // verbasResc(), hands out the group even on a fresh event, so it cannot be used to ask this.
  EXPECT_FALSE(e.infoDeslig.verbasRescInst());
  EXPECT_FALSE(e.infoDeslig.infoIntermInst());
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtDeslig", kSchema13), "");
}

// The infoDeslig group of a reason and a few sections.
TEST_F(eSocialS2299, ReasonAndFlagRulesDecideTheGroups) {
  // Put into many cases as bait: the reasons that must not write the amounts get a statement
  // anyway, so their absence comes from the rule and not from missing data.
  const std::string dmDev = "[dmDev01]\nideDmDev=DM1\n";
  // Used in the same way for the successor, which reason 02 must leave out although the section is
  // there.
  const std::string sucessor = "[sucessaoVinc]\ntpInsc=1\nnrInsc=11222333000181\n";
  // The reason is compared as a number in some rules and as text in others. Take mtvDeslig=011: as
  // a number it is 11, so the successor is written; as text it is not "11", so the amounts are not
  // held back and appear too. With plain 11 only the successor is written. A reason such as AB
  // counts as 0.
  struct {
    const char* nome;
    std::string infoDeslig;  // keys of the section after mtvDeslig
    std::string secoes;
    std::string esperado;  // infoDeslig after indPagtoAPI (or after dtDeslig when it is N)
  } casos[] = {
      {"reason 11 writes the successor and never the amounts", "mtvDeslig=11\n", dmDev + sucessor,
       "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></sucessaoVinc></infoDeslig>"},
      {"reason 02 writes the amounts and no successor", "mtvDeslig=02\n", dmDev + sucessor,
       "<verbasResc><dmDev><ideDmDev>DM1</ideDmDev></dmDev></verbasResc></infoDeslig>"},
      {"successor without number writes nothing", "mtvDeslig=13\n", "[sucessaoVinc]\ntpInsc=2\n", "</infoDeslig>"},
      {"older successor keys serve when the newer are absent", "mtvDeslig=12\n",
       "[sucessaoVinc]\ntpInscSuc=2\ncnpjSucessora=12345678909\n",
       "<sucessaoVinc><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></sucessaoVinc></infoDeslig>"},
      {"newer successor keys win over the older", "mtvDeslig=12\n",
       "[sucessaoVinc]\ntpInscSuc=2\ncnpjSucessora=12345678909\nnrInsc=11222333000181\n",
       "<sucessaoVinc><tpInsc>2</tpInsc><nrInsc>11222333000181</nrInsc></sucessaoVinc></infoDeslig>"},
      {"reason 34 with the new holder", "mtvDeslig=34\n",
       "[transfTit]\ncpfSubstituto=12345678909\ndtNascto=01/02/1980\n",
       "<transfTit><cpfSubstituto>12345678909</cpfSubstituto><dtNascto>1980-02-01</dtNascto></transfTit>"
       "</infoDeslig>"},
      {"reason 34 without the new holder", "mtvDeslig=34\n", dmDev + "[transfTit]\ncpfSubstituto=\n", "</infoDeslig>"},
      {"new holder under another reason", "mtvDeslig=33\n", "[transfTit]\ncpfSubstituto=12345678909\n",
       "</infoDeslig>"},
      {"reason 36 writes the new CPF and no amounts", "mtvDeslig=36\n", dmDev + "[mudancaCPF]\nnovoCPF=98765432100\n",
       "<mudancaCPF><novoCPF>98765432100</novoCPF></mudancaCPF></infoDeslig>"},
      {"reason 12 with indPDV writes no indPDV", "mtvDeslig=12\nindPDV=S\n", "", "</infoDeslig>"},
      {"reason 01 with indPDV writes it", "mtvDeslig=01\nindPDV=S\n", "", "<indPDV>S</indPDV></infoDeslig>"},
      {"indPDV N is never written", "mtvDeslig=01\nindPDV=N\n", "", "</infoDeslig>"},
      {"a reason that is no number counts as 0", "mtvDeslig=AB\nindPDV=S\n", dmDev + sucessor,
       "<indPDV>S</indPDV><verbasResc><dmDev><ideDmDev>DM1</ideDmDev></dmDev></verbasResc></infoDeslig>"},
      {"reason 2 as one digit matches the number and not the text", "mtvDeslig=2\n", dmDev,
       "<verbasResc><dmDev><ideDmDev>DM1</ideDmDev></dmDev></verbasResc></infoDeslig>"},
      {"011 is reason number 11 but not the text 11", "mtvDeslig=011\n", dmDev + sucessor,
       "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></sucessaoVinc>"
       "<verbasResc><dmDev><ideDmDev>DM1</ideDmDev></dmDev></verbasResc></infoDeslig>"},
      {"no alimony", "mtvDeslig=01\npensAlim=0\n", "", "<pensAlim>0</pensAlim></infoDeslig>"},
      {"empty alimony is not informed", "mtvDeslig=01\npensAlim=\n", "", "</infoDeslig>"},
      {"notice not paid has no projected end", "mtvDeslig=01\nindPagtoAPI=N\ndtProjFimAPI=01/03/2024\n", "",
       "<indPagtoAPI>N</indPagtoAPI></infoDeslig>"},
      {"remuneration after the end with code 0 is left out", "mtvDeslig=01\n",
       "[remunAposDeslig]\nindRemun=0\ndtFimRemun=01/03/2024\n", "</infoDeslig>"},
  };
  for (const auto& c : casos) {
    TEvtDesligLido e(&dono);
    // The keys of c.infoDeslig continue the section opened here, so they have to come before
    // c.secoes, which opens sections of its own.
    e.Ler("[infoDeslig]\ndtDeslig=31/01/2024\n" + c.infoDeslig + c.secoes);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    const std::string grupo = Entre(e.XML(), "<infoDeslig>", "</infoDeslig>");
    // With the default flag S the comparison starts behind indPagtoAPI. When the flag is N that
    // text is not found, so it starts behind dtDeslig and the flag itself becomes part of the
    // expected text.
    const std::string apos = grupo.find("<indPagtoAPI>S</indPagtoAPI>") != std::string::npos
                                 ? "<indPagtoAPI>S</indPagtoAPI>"
                                 : "<dtDeslig>2024-01-31</dtDeslig>";
    // Everything up to and including the chosen mark is cut off, and the rest must match to the
    // end of the group. The message prints the whole group, since the cut text alone hides what
    // came before.
    EXPECT_EQ(grupo.substr(grupo.find(apos) + apos.size()), c.esperado) << c.nome << "\n" << grupo;
  }
}

TEST_F(eSocialS2299, AgreementWithDateZeroStillReadsAndWritesItsMonth) {
  // dtAcConv is the loop key: "0" is a value, the zero date is left out.
  TEvtDesligLido e(&dono);
  // The numbers in the names are counters joined together: ideADC011 is statement 01, agreement 1,
  // and idePeriodo011001 adds the three-digit period 001.
  e.Ler("[infoDeslig]\nmtvDeslig=01\n[dmDev01]\nideDmDev=DM1\n[ideADC011]\ndtAcConv=0\ntpAcConv=C\n"
        "compAcConv=2023-11\ndsc=X\n[idePeriodo011001]\nperRef=2023-10\n");
  ASSERT_TRUE(e.GerarXML());
  // The agreement stays, with its month 2023-11, and only the dtAcConv element is missing.
  EXPECT_EQ(Entre(e.XML(), "<infoPerAnt>", "</infoPerAnt>"),
            "<infoPerAnt><ideADC><tpAcConv>C</tpAcConv><compAcConv>2023-11</compAcConv><dsc>X</dsc>"
            "<idePeriodo><perRef>2023-10</perRef></idePeriodo></ideADC></infoPerAnt>");
}

TEST_F(eSocialS2299, StatementFlagWithoutItsGroupWritesNeither) {
  TEvtDeslig e(&dono);
  e.infoDeslig.mtvDeslig = "01";
  TDMDevCollectionItemS2299& sem = e.infoDeslig.verbasResc().dmDev.New();
  sem.ideDmDev = "A";
  // The flag is set but infoRRA() is not called, so this statement has no group to go with it.
  sem.indRRA = tpSimNaoFacultativo::snfSim;
  // Read from the INI every statement has its group; without the flag it
  // is not written.
  TDMDevCollectionItemS2299& semFlag = e.infoDeslig.verbasResc().dmDev.New();
  semFlag.ideDmDev = "B";
  // Calling infoRRA() creates the group; here it is the flag that is missing. The writer needs
  // both, so the two statements come out with nothing but their names.
  semFlag.infoRRA().descRRA = "x";
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<verbasResc>", "</verbasResc>"),
            "<verbasResc><dmDev><ideDmDev>A</ideDmDev></dmDev><dmDev><ideDmDev>B</ideDmDev></dmDev></verbasResc>");
}

// Section names to the item they fill: gaps, "FIM", empty stop keys, the
// widths of each level and their last number.
TEST_F(eSocialS2299, NestedSectionNamesReachTheirItems) {
  // Builds a run of numbered sections, each with one key that holds its own number. For example
  // repetir("dmDev", 1, 100, 2, "ideDmDev") gives [dmDev01] with ideDmDev=1 up to [dmDev99] and
  // then [dmDev100], one more than two digits can hold.
  auto repetir = [](const std::string& base, int de, int ate, int digitos, const std::string& chave) {
    std::string t;
    for (int i = de; i <= ate; ++i) {
      std::string n = std::to_string(i);
      // Pads with zeros up to the width. The min keeps the unsigned subtraction from going below
      // zero: for 100 with a width of 2 it is 2 - 2 = 0 and nothing is inserted, where 2 - 3 would
      // wrap to a huge count.
      n.insert(0, static_cast<size_t>(digitos) - std::min<size_t>(n.size(), digitos), '0');
      t += "[" + base + n + "]\n" + chave + "=" + std::to_string(i) + "\n";
    }
    return t;
  };
  using Sonda = std::function<std::string(TEvtDeslig&)>;
  // Items counts from 0 and the section names from 1, so dm(e, 0) is the statement of [dmDev01].
  auto dm = [](TEvtDeslig& e, int i) -> TDMDevCollectionItemS2299& { return e.infoDeslig.verbasResc().dmDev.Items(i); };
  auto n = [](int v) { return std::to_string(v); };
  const std::string dm1 = "[dmDev01]\nideDmDev=D1\n";
  // The digits are two counters of two digits each: statement 01, establishment 01.
  const std::string est = "[ideEstabLot0101]\ntpInsc=1\nnrInsc=1\ncodLotacao=E1\n";
  // Already contains dm1, so a case that uses it must not add the statement again. It opens
  // agreement 1 of statement 01 and the agreement's first period, on which the longer names build.
  const std::string ant = dm1 + "[ideADC011]\ndtAcConv=01/01/2024\n[idePeriodo011001]\nperRef=2023-01\n";
  // Each case gives the sections, a probe that turns the model into a short text, and the text
  // expected. A numbered list is read from 1 upward and ends at the first number whose section or
  // key is missing, empty or FIM, so later sections are not reached.
  struct {
    const char* nome;
    std::string ini;
    Sonda valor;
    std::string esperado;
  } casos[] = {
      {"a gap ends the statements", dm1 + "[dmDev03]\nideDmDev=D3\n",
       [&](TEvtDeslig& e) { return n(e.infoDeslig.verbasResc().dmDev.Count()); }, "1"},
      {"FIM ends the statements", dm1 + "[dmDev02]\nideDmDev=FIM\n[dmDev03]\nideDmDev=D3\n",
       [&](TEvtDeslig& e) { return n(e.infoDeslig.verbasResc().dmDev.Count()); }, "1"},
      {"an empty stop key ends the statements", dm1 + "[dmDev02]\nideDmDev=\n[dmDev03]\nideDmDev=D3\n",
       [&](TEvtDeslig& e) { return n(e.infoDeslig.verbasResc().dmDev.Count()); }, "1"},
      {"two digits end at 99", repetir("dmDev", 1, 100, 2, "ideDmDev"),
       [&](TEvtDeslig& e) { return n(e.infoDeslig.verbasResc().dmDev.Count()) + " " + dm(e, 98).ideDmDev; },
       "99 99"},
      {"ideEstabLot0101: first establishment of the period of assessment", dm1 + est,
       [&](TEvtDeslig& e) { return dm(e, 0).infoPerApur().ideEstabLot.Items(0).codLotacao; }, "E1"},
      {"detVerbas0101001: first pay item there",
       dm1 + est + "[detVerbas0101001]\ncodRubr=R1\n[detVerbas010100]\ncodRubr=R0\n",
       [&](TEvtDeslig& e) {
         // The pay item's counter has three digits after the establishment's four.
         // [detVerbas010100] does not fit this pattern and is not read, so only R1 arrives.
         const auto& v = dm(e, 0).infoPerApur().ideEstabLot.Items(0).detVerbas;
         return n(v.Count()) + " " + v.Items(0).codRubr;
       },
       "1 R1"},
      {"three digits end at 999", dm1 + est + repetir("detVerbas0101", 1, 1000, 3, "codRubr"),
       [&](TEvtDeslig& e) {
         // 1000 sections are offered and 999 are read. The last item stands at index 998 and holds
         // the number 999.
         const auto& v = dm(e, 0).infoPerApur().ideEstabLot.Items(0).detVerbas;
         return n(v.Count()) + " " + v.Items(998).codRubr;
       },
       "999 999"},
      {"a blank tpDesc reads no payroll deduction",
       dm1 + est + "[detVerbas0101001]\ncodRubr=R1\n[descFolha0101001]\ntpDesc= \nnrDoc=X\n",
       [&](TEvtDeslig& e) {
         // The blank tpDesc counts as empty, so nrDoc=X in the same section is not read either:
         // the kind stays 0 and the number is empty between the brackets.
         const auto& r = dm(e, 0).infoPerApur().ideEstabLot.Items(0).detVerbas.Items(0);
         return n(static_cast<int>(r.descFolha.tpDesc)) + "[" + r.descFolha.nrDoc + "]";
       },
       "0[]"},
      {"detOper010101 and detPlano01010101: the operator and its dependant",
       dm1 + est + "[detOper010101]\ncnpjOper=11222333000181\nvrPgTit=1,5\n[detPlano01010101]\ntpDep=03\nnmDep=Ana\n",
       [&](TEvtDeslig& e) {
         // Four pairs of digits in detPlano01010101: statement, establishment, operator,
         // dependant. The amount 1,5 is given with a decimal comma and must be read without
         // raising.
         const auto& op = dm(e, 0).infoPerApur().ideEstabLot.Items(0).infoSaudeColet().detOper.Items(0);
         return op.cnpjOper + " " + op.detPlano.Items(0).nmDep;
       },
       "11222333000181 Ana"},
      {"infoAgNocivo0101 and infoSimples0101 of the establishment",
       dm1 + est + "[infoAgNocivo0101]\ngrauExp=3\n[infoSimples0101]\nindSimples=2\n",
       [&](TEvtDeslig& e) {
         // The expected 32 is two codes side by side, grauExp 3 and indSimples 2.
         auto& el = dm(e, 0).infoPerApur().ideEstabLot.Items(0);
         return GrauExpToStr(el.infoAgNocivo().grauExp) + IndSimplesToStr(el.infoSimples().indSimples);
       },
       "32"},
      {"infoRRA01, despProcJud01, ideAdv0102",
       dm1 + "[infoRRA01]\ndescRRA=R\nqtdMesesRRA=abc\n[despProcJud01]\nvlrDespCustas=7\n[ideAdv0101]\ntpInsc=1\n"
             "[ideAdv0102]\ntpInsc=2\nnrInsc=12345678909\n",
       [&](TEvtDeslig& e) {
         // The text abc in qtdMesesRRA becomes 0 without an error, unlike vrAlim=abc, which raises
         // in the test of bad decimals. The second lawyer, ideAdv0102, is at index 1.
         TInfoRRA& r = dm(e, 0).infoRRA();
         return r.descRRA + " " + n(static_cast<int>(r.qtdMesesRRA)) + " " +
                n(static_cast<int>(r.despProcJud().vlrDespCustas)) + " " + r.ideAdv().Items(1).nrInsc;
       },
       "R 0 7 12345678909"},
      {"ideADC011 to 019: one digit ends at 9", dm1 + repetir("ideADC01", 1, 10, 1, "dtAcConv"),
       [&](TEvtDeslig& e) { return n(dm(e, 0).infoPerAnt().ideADC.Count()); }, "9"},
      {"ideEstabLot01100101: first establishment of the first earlier period",
       ant + "[ideEstabLot01100101]\ntpInsc=1\ncodLotacao=E2\n[detVerbas01100101001]\ncodRubr=R2\nindApurIR=1\n"
             "[descFolha01100101001]\ntpDesc=1\n[infoSimples01100101]\nindSimples=3\n",
       [&](TEvtDeslig& e) {
         // The name ideEstabLot01100101 splits into statement 01, agreement 1, period 001 and
         // establishment 01, and the pay item adds three digits more. In the result the pair 00
         // means that indApurIR=1 and tpDesc=1 were both ignored here, and the last 0 that no
         // group for the period of assessment was made.
         auto& el = dm(e, 0).infoPerAnt().ideADC.Items(0).idePeriodo.Items(0).ideEstabLot.Items(0);
         const auto& r = el.detVerbas.Items(0);
         // No indApurIR and no deduction at this level.
         return el.codLotacao + " " + r.codRubr + " " + n(static_cast<int>(r.indApurIR)) +
                n(static_cast<int>(r.descFolha.tpDesc)) + " " + IndSimplesToStr(el.infoSimples().indSimples) + " " +
                n(dm(e, 0).infoPerApurInst());
       },
       "E2 R2 00 3 0"},
      {"idePeriodo011002 and ideEstabLot01100201: the second earlier period and its establishment",
       ant + "[idePeriodo011002]\nperRef=2023-02\n[ideEstabLot01100201]\ntpInsc=1\ncodLotacao=E3\n"
             "[detVerbas01100201001]\ncodRubr=R3\n[detVerbas01100201002]\ncodRubr=R4\n"
             "[infoAgNocivo01100201]\ngrauExp=4\n[ideEstabLot01100202]\ntpInsc=FIM\n",
       [&](TEvtDeslig& e) {
         // The non-const references are needed for the accessors that can create a group. The
         // result reads: two periods, the second being 2023-02, no establishment in the first and
         // one in the second because FIM ends the list, then its second pay item R4 and exposure
         // degree 4.
         auto& per = dm(e, 0).infoPerAnt().ideADC.Items(0).idePeriodo;
         auto& el = per.Items(1).ideEstabLot.Items(0);
         return n(per.Count()) + " " + per.Items(1).perRef + " " + n(per.Items(0).ideEstabLot.Count()) + " " +
                n(per.Items(1).ideEstabLot.Count()) + " " + el.detVerbas.Items(1).codRubr + " " +
                GrauExpToStr(el.infoAgNocivo().grauExp);
       },
       "2 2023-02 0 1 R4 4"},
      {"the second statement's sections carry its own counter",
       dm1 + "[dmDev02]\nideDmDev=D2\n[infoRRA02]\ndescRRA=R2\n[ideEstabLot0201]\ntpInsc=1\ncodLotacao=E9\n"
             "[ideADC021]\ndtAcConv=01/01/2024\n",
       [&](TEvtDeslig& e) {
         // The sections of statement 02 must not reach statement 01: the closing 00 says that the
         // first statement has neither an assessment nor an earlier-period group.
         return dm(e, 1).infoRRA().descRRA + " " + dm(e, 1).infoPerApur().ideEstabLot.Items(0).codLotacao + " " +
                n(dm(e, 1).infoPerAnt().ideADC.Count()) + " " + n(dm(e, 0).infoPerApurInst()) +
                n(dm(e, 0).infoPerAntInst());
       },
       "R2 E9 1 00"},
      {"the earlier period's and the assessment's establishments never clash",
       ant + est + "[ideEstabLot01100101]\ntpInsc=1\ncodLotacao=E2\n",
       [&](TEvtDeslig& e) {
         // The two names share the prefix ideEstabLot and differ only in length, four digits
         // against eight, so each has to be looked up by its full name.
         return dm(e, 0).infoPerApur().ideEstabLot.Items(0).codLotacao + " " +
                dm(e, 0).infoPerAnt().ideADC.Items(0).idePeriodo.Items(0).ideEstabLot.Items(0).codLotacao + " " +
                n(dm(e, 0).infoPerApur().ideEstabLot.Count());
       },
       "E1 E2 1"},
      {"infoTrabInterm0101", dm1 + "[infoTrabInterm0101]\ncodConv=C1\n[infoTrabInterm0102]\ncodConv=FIM\n",
       [&](TEvtDeslig& e) {
         // Numbered by statement and item; FIM in the second codConv ends the list after C1.
         return n(dm(e, 0).infoTrabInterm.Count()) + " " + dm(e, 0).infoTrabInterm.Items(0).codConv;
       },
       "1 C1"},
      {"procJudTrab01 without statements makes the amounts", "[procJudTrab01]\ntpTrib=3\nnrProcJud=P\n",
       [&](TEvtDeslig& e) {
         // The accessor would hand out a group in any case, so the proof that the section was read
         // lies in the one lawsuit and its tpTrib 3, next to zero statements.
         auto& v = e.infoDeslig.verbasResc();
         return n(v.dmDev.Count()) + " " + n(v.procJudTrab().Count()) + " " +
                TpTribToStr(v.procJudTrab().Items(0).tpTrib);
       },
       "0 1 3"},
      {"remunOutrEmpr001 is ignored without indMV", "[infoMV]\nindMV=\n[remunOutrEmpr001]\ntpInsc=1\n",
       [&](TEvtDeslig& e) { return n(e.infoDeslig.verbasRescInst()); }, "0"},
      {"ProcCS alone makes the amounts", "[ProcCS]\nnrProcJud=X\n",
       [&](TEvtDeslig& e) { return e.infoDeslig.verbasResc().procCS.nrProcJud; }, "X"},
      {"observacoes and consigFGTS", "[observacoes01]\nobservacao=A\n[observacoes02]\nobservacao=\n"
                                     "[consigFGTS01]\ninsConsig=1\nnrContr=2\n[consigFGTS03]\ninsConsig=3\n",
       [&](TEvtDeslig& e) {
         // The second remark is empty and ends its list; the loans skip number 02, so number 03 is
         // not reached. Both lists hold one item.
         return n(e.infoDeslig.observacoes.Count()) + " " + n(e.infoDeslig.consigFGTS.Count()) + " " +
                e.infoDeslig.consigFGTS.Items(0).nrContr;
       },
       "1 1 2"},
      {"infoInterm01 makes the list", "[infoInterm01]\ndia=x\n",
       [&](TEvtDeslig& e) {
         // A day that is no number becomes 0, yet the item is still made, because the key itself
         // is not empty.
         return n(e.infoDeslig.infoInterm().Count()) + " " + n(e.infoDeslig.infoInterm().Items(0).dia);
       },
       "1 0"},
  };
  for (const auto& c : casos) {
    TEvtDesligLido e(&dono);
    // [infoDeslig] comes first and is closed by the case's own section headers. No XML is
    // generated here; the probes look only at what the reading left in the model.
    e.Ler("[infoDeslig]\nmtvDeslig=01\n" + c.ini);
    EXPECT_EQ(c.valor(e), c.esperado) << c.nome;
  }
}

TEST_F(eSocialS2299, RaisingCodesAndBadDecimalsStopTheReading) {
  // Not every code falls back to a default: pensAlim and tpDesc refuse a value outside their
  // tables, and so does an amount that is no number. The whole message is compared, so the name
  // and the value quoted in it count too.
  struct {
    const char* nome;
    std::string ini;
    std::string erro;
  } casos[] = {
      {"alimony code 4", "[infoDeslig]\nmtvDeslig=07\npensAlim=4\n", "Valor string inválido para tpPensaoAlim: 4"},
      {"deduction kind 2",
       "[infoDeslig]\nmtvDeslig=07\n[dmDev01]\nideDmDev=D\n[ideEstabLot0101]\ntpInsc=1\n[detVerbas0101001]\n"
       "codRubr=R\n[descFolha0101001]\ntpDesc=2\n",
       "Valor string inválido para TtpDesc: 2"},
      {"a decimal that is no number", "[infoDeslig]\nmtvDeslig=07\nvrAlim=abc\n", "\"abc\" is an invalid float"},
  };
  for (const auto& c : casos) {
    TEvtDeslig& e = lista.New().EvtDeslig();
    // LerArqIni would also generate and sign, but the error comes while the INI is being read, so
    // the steps after it do not run.
    try {
      e.LerArqIni(c.ini);
      ADD_FAILURE() << c.nome << ": no error";
    } catch (const std::exception& x) {
      EXPECT_EQ(std::string(x.what()), c.erro) << c.nome;
    }
    // What was read before the error stays; nothing was generated.
    EXPECT_EQ(e.infoDeslig.mtvDeslig, "07") << c.nome;
    EXPECT_TRUE(e.XML().empty()) << c.nome;
  }
}

TEST_F(eSocialS2299, ListsOverTheirBoundAreWrittenWithOneAlert) {
  // Each case puts one item more than the bound into a list: 51 against 50, 9 against 8, 181
  // against 180 and 100 against 99. The lists are filled in code, so the numbering limits of the
  // INI sections play no part.
  struct {
    const char* nome;
    std::function<void(TInfoDeslig&)> encher;
    const char* tag;
    int itens;
    std::string alerta;
  } casos[] = {
      {"51 statements",
       [](TInfoDeslig& d) {
         for (int i = 0; i < 51; ++i) d.verbasResc().dmDev.New().ideDmDev = "D";
       },
       "<dmDev>", 51, "dmDev: Número de ocorrências maior que o máximo permitido - Máximo 50"},
      {"9 agreements",
       [](TInfoDeslig& d) {
         // The reference keeps all nine agreements in one statement; calling dmDev.New() inside
         // the loop would spread them over nine statements and stay within the bound.
         auto& ant = d.verbasResc().dmDev.New().infoPerAnt();
         for (int i = 0; i < 9; ++i) ant.ideADC.New().dsc = "A";
       },
       "<ideADC>", 9, "ideADC: Número de ocorrências maior que o máximo permitido - Máximo 8"},
      {"181 periods",
       [](TInfoDeslig& d) {
         // All periods go into the same agreement, since the bound counts per agreement.
         auto& adc = d.verbasResc().dmDev.New().infoPerAnt().ideADC.New();
         for (int i = 0; i < 181; ++i) adc.idePeriodo.New().perRef = "2023-01";
       },
       "<idePeriodo>", 181, "idePeriodo: Número de ocorrências maior que o máximo permitido - Máximo 180"},
      {"100 payroll loans",
       [](TInfoDeslig& d) {
         for (int i = 0; i < 100; ++i) d.consigFGTS.New().insConsig = "1";
       },
       "<consigFGTS>", 100, "consigFGTS: Número de ocorrências maior que o máximo permitido - Máximo 99"},
  };
  for (const auto& c : casos) {
    TEvtDeslig e(&dono);
    e.infoDeslig.mtvDeslig = "01";
    e.infoDeslig.dtDeslig = 45322;
    e.ideVinculo.cpfTrab = "12345678909";
    c.encher(e.infoDeslig);
    // Exceeding a bound is only reported: generation succeeds and no item is dropped.
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    int vistos = 0;
    // Counts the start tags. The tag is searched with its angle brackets, so neither the end tags
    // nor longer names such as ideDmDev are counted, and i + 1 moves the search past the last hit.
    for (size_t i = e.XML().find(c.tag); i != std::string::npos; i = e.XML().find(c.tag, i + 1)) ++vistos;
    EXPECT_EQ(vistos, c.itens) << c.nome;
    const auto& alertas = e.Gerador().ListaDeAlertas();
    int iguais = 0;
    // Adds 1 for each alert equal to the expected one. Other alerts may be present, because these
    // events are filled only in part; the bound has to be reported once for the list and not once
    // for each extra item.
    for (int i = 0; i < alertas.Count(); ++i) iguais += alertas[i] == c.alerta;
    EXPECT_EQ(iguais, 1) << c.nome << ": " << alertas.Text();
  }
}

TEST_F(eSocialS2299, LayoutVersionsDecideQuarantineAndHours) {
  // The same text serves all versions, so whatever differs between the results comes from VersaoDF
  // alone.
  const std::string ini =
      "[infoDeslig]\nmtvDeslig=01\ndtDeslig=31/01/2024\n[infoInterm01]\ndia=3\nhrsTrab=0400\n"
      "[quarentena]\ndtFimQuar=30/04/2024\n";
  // The quarantine is written up to S-1.0 and dropped from S-1.1 on, while hrsTrab appears only
  // under S-1.3. The text "(sem <quarentena>)" is what Entre returns when the opening mark is not
  // found, so it stands for an absent group.
  struct {
    TVersaoeSocial versao;
    std::string interm;
    std::string quarentena;
  } casos[] = {
      {TVersaoeSocial::ve02_05_00, "<infoInterm><dia>3</dia></infoInterm>",
       "<quarentena><dtFimQuar>2024-04-30</dtFimQuar></quarentena>"},
      {TVersaoeSocial::veS01_00_00, "<infoInterm><dia>3</dia></infoInterm>",
       "<quarentena><dtFimQuar>2024-04-30</dtFimQuar></quarentena>"},
      {TVersaoeSocial::veS01_01_00, "<infoInterm><dia>3</dia></infoInterm>", "(sem <quarentena>)"},
      {TVersaoeSocial::veS01_02_00, "<infoInterm><dia>3</dia></infoInterm>", "(sem <quarentena>)"},
      {TVersaoeSocial::veS01_03_00, "<infoInterm><dia>3</dia><hrsTrab>0400</hrsTrab></infoInterm>",
       "(sem <quarentena>)"},
  };
  for (const auto& c : casos) {
    // Set before the event is made, so that its reading and writing both run under this version.
    dono.conf.VersaoDF = c.versao;
    TEvtDesligLido e(&dono);
    e.Ler(ini);
    ASSERT_TRUE(e.GerarXML());
    // The version is shown as a number in the message, because a scoped enum has no stream output
    // of its own.
    EXPECT_EQ(Entre(e.XML(), "<infoInterm>", "</infoInterm>"), c.interm) << static_cast<int>(c.versao);
    EXPECT_EQ(Entre(e.XML(), "<quarentena>", "</quarentena>"), c.quarentena) << static_cast<int>(c.versao);
  }
}

}  // namespace
