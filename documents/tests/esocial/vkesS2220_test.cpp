// The occupational health monitoring: INI text in, signed XML out, judged
// by xmllint against the layout's schemas and by xmlsec1; the codes that
// may be "not informed", the responsible physician, the numbered exams,
// and the event's own XML read back and generated again.

#include "documents/esocial/vkesS2220.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2220;

using teste::Entre;

// Header, worker and exam sections in one INI text; the event takes it as text, with no file
// involved.
const std::string kIniCompleto = teste::CabecalhoIni("evtMonit") + teste::kS2220Vinculo + teste::kS2220Exame;

// The schema asks for one exam at least.
const char* const kIniMinimo = teste::kS2220Minimo;

// Shared by the generation test and the read-back test. The exams stand in INI order, not sorted
// by ordExame: the first has 2 and the second has 1. The second has no obsProc, so that element is
// missing there.
const char* const kExMedOcupCompleto =
    "<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-12</dtAso><resAso>2</resAso><exame>"
    "<dtExm>2024-03-10</dtExm><procRealizado>0295</procRealizado><obsProc>Audiometria</obsProc>"
    "<ordExame>2</ordExame><indResult>3</indResult></exame><exame><dtExm>2024-03-11</dtExm>"
    "<procRealizado>0693</procRealizado><ordExame>1</ordExame><indResult>1</indResult></exame><medico>"
    "<nmMed>Carla Dias</nmMed><nrCRM>4567</nrCRM><ufCRM>PR</ufCRM></medico></aso><respMonit>"
    "<cpfResp>52998224725</cpfResp><nmResp>Paulo Reis</nmResp><nrCRM>9876</nrCRM><ufCRM>SC</ufCRM></respMonit>"
    "</exMedOcup>";

// The INI read alone, without signing.
using TevtMonitLido = teste::TLidoDoIni<TevtMonit>;

using eSocialS2220 = teste::TTesteNaoPeriodico<TS2220Collection>;

// A text canonicalized by xmllint, the Id attribute taken out (each
// generation makes its own).
std::string Canonico(const std::string& xml) {
  std::string texto = teste::Canonico(xml);
  // The leading space is part of the pattern, so an attribute whose name merely ends in Id is not
  // taken for it.
  const size_t i = texto.find(" Id=\"");
  // The pattern is 5 characters long, so the search for the closing quote starts at the value. In
  // ` Id="ID1"` with i = 0 that quote is at 8, and 8 + 1 - 0 = 9 characters go, the space
  // included.
  if (i != std::string::npos) texto.erase(i, texto.find('"', i + 5) + 1 - i);
  return texto;
}

// Compares the whole event element, Id and header included, and expects the same text under both
// layouts.
TEST_F(eSocialS2220, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtMonit-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtMonit-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    // The rounds share one configuration, so the version is set anew before each event is created
    // and must be the one v.schema describes.
    dono.conf.VersaoDF = v.versao;
    TS2220CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2220);
    TevtMonit& e = item.EvtMonit();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << v.schema;
    EXPECT_EQ(Entre(e.XML(), "<evtMonit ", "</evtMonit>"),
              std::string("<evtMonit Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
                          "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
                          "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo>"
                          "<cpfTrab>12345678909</cpfTrab><matricula>MAT-001</matricula></ideVinculo>") +
                  kExMedOcupCompleto + "</evtMonit>")
        << v.schema;
    // Alerts leave the return value true, so their absence needs a check of its own.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // Kept in the model, not written.
    EXPECT_EQ(e.exMedOcup.aso.medico.cpfMed, "11144477735");
    EXPECT_EQ(e.exMedOcup.aso.medico.nisMed, "12345678901");
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtMonit", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2220, MinimalIniFileTakesTheDefaults) {
  // Kept as a named object so that it is still alive when LerArqIni opens its path.
  const teste::TArquivoIni arquivo("s2220", kIniMinimo);
  TevtMonit& e = lista.New().EvtMonit();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // resAso "1", the first kind "0", the exam's "1"s and the State "SP".
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</exMedOcup>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><exMedOcup><tpExameOcup>0</tpExameOcup><aso>"
            "<dtAso>2024-02-01</dtAso><resAso>1</resAso><exame><dtExm>2024-02-01</dtExm>"
            "<procRealizado>0295</procRealizado><ordExame>1</ordExame><indResult>1</indResult></exame><medico>"
            "<nmMed>Joao</nmMed><ufCRM>SP</ufCRM></medico></aso></exMedOcup>");
  // An empty answer means accepted, so the defaults alone are enough for a valid event.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtMonit", "v_S_01_03_00/evtMonit-v_S_01_03_00.xsd"), "");
}

// A model filled by code does not get the INI reader's defaults: resAso, ordExame, indResult and
// the physician's ufCRM stay "not informed" and are omitted. tpExameOcup has no such state here
// and is written as 0.
TEST_F(eSocialS2220, ModelBuiltByTheProgramLeavesTheNotInformedCodesOut) {
  // Fixes the shape of an alert so that its whole text can be compared: tag "exame", description
  // "Lista de Exames", then the message.
  dono.conf.FormatoAlerta = "%TAG% %DESCRICAO%: %MSG%";
  TevtMonit& e = lista.New().EvtMonit();
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.verProc = "1";
  e.ideVinculo.cpfTrab = "12345678909";
  e.exMedOcup.aso.dtAso = vero::rtl::EncodeDate(2024, 5, 6);
  e.exMedOcup.aso.medico.nmMed = "Joao";
  // One exam more than the maximum of 99. All hundred are still written, and the excess shows as a
  // single alert.
  for (int i = 0; i < 100; ++i) {
    TExameCollectionItem& x = e.exMedOcup.aso.exame.New();
    x.dtExm = vero::rtl::EncodeDate(2024, 5, 6);
    x.procRealizado = "0295";
  }
  // Without its State the responsible physician is not written at all.
  e.exMedOcup.respMonit.nmResp = "Paulo";
  e.exMedOcup.respMonit.nrCRM = "9876";
  // True in spite of the excess exams and the incomplete responsible physician: neither one stops
  // generation.
  ASSERT_TRUE(e.GerarXML());
  const std::string exame = "<exame><dtExm>2024-05-06</dtExm><procRealizado>0295</procRealizado></exame>";
  std::string exames;
  for (int i = 0; i < 100; ++i) exames += exame;
  EXPECT_EQ(Entre(e.XML(), "<exMedOcup>", "</exMedOcup>"),
            "<exMedOcup><tpExameOcup>0</tpExameOcup><aso><dtAso>2024-05-06</dtAso>" + exames +
                "<medico><nmMed>Joao</nmMed></medico></aso></exMedOcup>");
  const vero::rtl::TStringList& alertas = e.Gerador().ListaDeAlertas();
  // Fatal on purpose, because the next check reads the first entry.
  ASSERT_EQ(alertas.Count(), 1) << alertas.Text();
  EXPECT_EQ(alertas.Strings(0),
            "exame Lista de Exames: Número de ocorrências maior que o máximo permitido - Máximo 99");
}

// The group needs all three values to be more than blanks. The default SP applies when the ufCRM
// key is absent; a key present with nothing after the equals sign stays empty and suppresses the
// group. The CPF is optional and drops out alone.
TEST_F(eSocialS2220, ResponsiblePhysicianIsWrittenOnlyWithNameRegistrationAndState) {
  struct {
    const char* caso;
    const char* ini;
    const char* esperado;
  } casos[] = {
      {"the State's default", "[respMonit]\nnmResp=Paulo\nnrCRM=9876\n",
       "<respMonit><nmResp>Paulo</nmResp><nrCRM>9876</nrCRM><ufCRM>SP</ufCRM></respMonit>"},
      {"an empty State", "[respMonit]\nnmResp=Paulo\nnrCRM=9876\nufCRM=\n", ""},
      {"blanks are no name", "[respMonit]\nnmResp=   \nnrCRM=9876\nufCRM=SC\n", ""},
      {"no registration", "[respMonit]\nnmResp=Paulo\nufCRM=SC\n", ""},
      {"a blank CPF is left out", "[respMonit]\ncpfResp=  \nnmResp=Paulo\nnrCRM=9876\nufCRM=SC\n",
       "<respMonit><nmResp>Paulo</nmResp><nrCRM>9876</nrCRM><ufCRM>SC</ufCRM></respMonit>"},
      {"no section", "", ""},
  };
  for (const auto& c : casos) {
    TevtMonitLido e(&dono);
    // LerIni fills the model from the parsed INI, and GerarXML is then called separately; nothing
    // is signed on this path.
    e.LerIni(*CarregarIniEvento(std::string("[aso]\ndtAso=01/02/2024\n") + c.ini));
    ASSERT_TRUE(e.GerarXML());
    const std::string xml = e.XML();
    // 6 is the length of "</aso>". The responsible physician would stand between that tag and
    // </exMedOcup>, so an empty slice means the group was not written.
    const size_t i = xml.find("</aso>") + 6;
    EXPECT_EQ(xml.substr(i, xml.find("</exMedOcup>") - i), c.esperado) << c.caso;
  }
}

// Reading begins at exame01 and goes up by one until a section is missing or its dtExm is empty;
// what lies beyond that point is ignored.
TEST_F(eSocialS2220, NumberedExamSections) {
  std::string cem;
  for (int n = 1; n <= 100; ++n) {
    const std::string num = n < 10 ? "0" + std::to_string(n) : std::to_string(n);
    // The code tells which section an exam came from: exame01 gives 1001 and exame99 gives 1099,
    // so a last code of 1099 shows that exame100 was not read.
    cem += "[exame" + num + "]\ndtExm=01/02/2024\nprocRealizado=" + std::to_string(1000 + n) + "\n";
  }
  struct {
    const char* caso;
    std::string ini;
    // Zero means that no exam is read, and ultimo is then not looked at.
    int exames;
    const char* ultimo;  // procRealizado of the last exam
  } casos[] = {
      {"first is exame02", "[exame02]\ndtExm=01/02/2024\nprocRealizado=0295\n", 0, ""},
      {"one digit is no counter here", "[exame1]\ndtExm=01/02/2024\n", 0, ""},
      {"a gap ends the list",
       "[exame01]\ndtExm=01/02/2024\nprocRealizado=0001\n[exame03]\ndtExm=01/02/2024\nprocRealizado=0003\n", 1,
       "0001"},
      {"an empty date ends the list",
       "[exame01]\ndtExm=01/02/2024\nprocRealizado=0001\n[exame02]\ndtExm=\nprocRealizado=0002\n", 1, "0001"},
      {"two digits end at 99", cem, 99, "1099"},
  };
  for (const auto& c : casos) {
    TevtMonitLido e(&dono);
    e.LerIni(*CarregarIniEvento(std::string("[aso]\ndtAso=01/02/2024\n") + c.ini));
    // This local name hides the fixture's event list for the rest of the loop body.
    const TExameCollection& lista = e.exMedOcup.aso.exame;
    ASSERT_EQ(lista.Count(), c.exames) << c.caso;
    // With no exams the index below would be -1.
    if (c.exames == 0) continue;
    const TExameCollectionItem& ultimo = lista.GetItem(c.exames - 1);
    EXPECT_EQ(ultimo.procRealizado, c.ultimo) << c.caso;
    // None of the cases gives ordExame or indResult, so both checks see the INI reader's defaults.
    EXPECT_EQ(ultimo.ordExame, tpOrdExame::oeReferencial) << c.caso;
    EXPECT_EQ(ultimo.indResult, tpIndResult::irNormal) << c.caso;
  }
}

TEST_F(eSocialS2220, OwnOutputReadBackGivesTheSameEvent) {
  TevtMonit& original = lista.New().EvtMonit();
  ASSERT_TRUE(original.LerArqIni(kIniCompleto));

  // As the container loads it: the signed text, then the reader.
  TevtMonit& lido = lista.New().EvtMonit();
  // Reading starts from the signed text, so the reader has to cope with the signature that follows
  // the event.
  lido.SetXML(original.XMLAssinado);
  ASSERT_TRUE(lido.LerXML());
  EXPECT_EQ(lido.Id, "ID1061572500000002024010112000000001");
  // The text carries the eight-digit form, and regeneration has to leave it as it is for the
  // comparison below to hold.
  EXPECT_EQ(lido.ideEmpregador.nrInsc, "06157250");
  ASSERT_EQ(lido.exMedOcup.aso.exame.Count(), 2);
  ASSERT_TRUE(lido.GerarXML());
  // The original's text is signed now: generate it again from its model.
  ASSERT_TRUE(original.GerarXML());
  // Both sides go through the local Canonico, so a differing Id cannot fail the comparison while
  // any other difference does.
  EXPECT_EQ(Canonico(lido.XML()), Canonico(original.XML()));
  // Checks against the fixed text as well, since two equal events could both have lost the same
  // element. The fragment can be searched for literally because it has no attributes or empty
  // elements for canonicalization to rewrite.
  EXPECT_NE(Canonico(lido.XML()).find(kExMedOcupCompleto), std::string::npos);
  // What the text does not carry is not read: the physician's CPF and NIS.
  EXPECT_EQ(lido.exMedOcup.aso.medico.cpfMed, "");
  EXPECT_EQ(lido.exMedOcup.aso.medico.nisMed, "");
}

TEST_F(eSocialS2220, ReadingFillsTheMissingCodesWithTheirFirstValue) {
  // No resAso, no ordExame, no indResult, no respMonit: read back as the
  // first codes, and a second generation writes them.
  const std::string xml =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00\"><evtMonit Id=\"ID1\">"
      "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
      "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>101</codCateg></ideVinculo>"
      "<exMedOcup><tpExameOcup>4</tpExameOcup><aso><dtAso>2024-02-01</dtAso>"
      "<exame><dtExm>2024-02-01</dtExm><procRealizado>0295</procRealizado></exame>"
      "<exame><dtExm>2024-02-02</dtExm><procRealizado>0296</procRealizado><indResult>4</indResult></exame>"
      "<medico><nmMed>Joao</nmMed></medico></aso></exMedOcup></evtMonit></eSocial>";
  // The text unsigned: the reader alone, no signing.
  struct TComTexto : TevtMonitLido {
    using TevtMonitLido::TevtMonitLido;
    // Hands text to DefinirXML from inside a derived type, which lets the test load XML that has
    // no signature.
    void Texto(const std::string& t) { DefinirXML(t); }
  } lido(&dono);
  // The text goes in first; LerXML takes no argument and works on what the event holds.
  lido.Texto(xml);
  ASSERT_TRUE(lido.LerXML());
  // A code present in the text is kept: 4 is read as its own value and not replaced by the first
  // one.
  EXPECT_EQ(lido.exMedOcup.tpExameOcup, tpTpExameOcup::teoMonitoracaoPontual);
  EXPECT_EQ(lido.ideVinculo.codCateg, 101);
  ASSERT_TRUE(lido.GerarXML());
  // In the second exam the missing ordExame becomes 1 while the given indResult stays 4, so the
  // filling works per element. The physician still has no ufCRM: the INI reader's default SP is
  // not applied when reading XML.
  EXPECT_EQ(Entre(lido.XML(), "<aso>", "</aso>"),
            "<aso><dtAso>2024-02-01</dtAso><resAso>1</resAso><exame><dtExm>2024-02-01</dtExm>"
            "<procRealizado>0295</procRealizado><ordExame>1</ordExame><indResult>1</indResult></exame><exame>"
            "<dtExm>2024-02-02</dtExm><procRealizado>0296</procRealizado><ordExame>1</ordExame>"
            "<indResult>4</indResult></exame><medico><nmMed>Joao</nmMed></medico></aso>");

  // Without the root nothing is read.
  TComTexto outro(&dono);
  outro.Texto("<eSocial><evtAdmissao/></eSocial>");
  // A wrong root gives false without an exception, and the exam list stays empty.
  EXPECT_FALSE(outro.LerXML());
  EXPECT_EQ(outro.exMedOcup.aso.exame.Count(), 0);
}

}  // namespace
