// The consolidation of a labour process: INI in, signed XML out, judged
// against the S-1.3 schema; the length alerts of its two fields.

#include "documents/esocial/vkesS2555.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2555;

const std::string kSchema13 = "v_S_01_03_00/evtConsolidContProc-v_S_01_03_00.xsd";

// dono is declared before lista because the collection is built from its address. Members are
// destroyed in reverse order, so the collection goes first, while its owner still exists.
struct eSocialS2555 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2555Collection lista{&dono};
};

TEST_F(eSocialS2555, IniGivesSignedEventValidAgainstItsSchema) {
  // The version is set on the owner before the item is created, and it has to agree with
  // kSchema13, the schema the signed XML is judged against at the end.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  TS2555CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2555);
  TEvtConsolidContProc& e = item.EvtConsolidContProc();
  // No ideEmpregador tpInsc and an indRetif the event has no place for.
  ASSERT_TRUE(e.LerArqIni("[evtConsolidContProc]\nSequencial=1\n[ideEvento]\nindRetif=2\nverProc=V1\n"
                          "[ideEmpregador]\nnrInsc=06157250000116\n"
                          "[ideProc]\nnrProcTrab=000123420245010\nperApurPgto=2024-03\n"));
  // Entre keeps both marks in its result, so the expected text starts and ends with them. The
  // missing tpInsc comes out as 1, and of the 14 digits of nrInsc only the first eight, 06157250,
  // are written.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideProc>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>V1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideProc><nrProcTrab>000123420245010</nrProcTrab><perApurPgto>2024-03</perApurPgto></ideProc>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtConsolidContProc", kSchema13), "");
}

TEST_F(eSocialS2555, FieldLengthsDrawTheGeneratorsAlerts) {
  struct Caso {
    std::string nrProcTrab, perApurPgto, alertas;
  };
  // The process number passes at 15 and at 20 characters and draws an alert at 14 and at 21. For
  // the period a single character is enough, and the eight of 2024-03X are too many.
  const std::vector<Caso> casos = {
      {"000123420245010", "2", ""},
      {"00012342024501000001", "2024-03", ""},
      {"00012342024501", "2024-03", "nrProcTrab: Tamanho menor que o mínimo permitido [00012342024501]\r\n"},
      {"000123420245010000012", "2024-03", "nrProcTrab: Tamanho maior que o máximo permitido [000123420245010000012]\r\n"},
      {"000123420245010", "2024-03X", "perApurPgto: Tamanho maior que o máximo permitido [2024-03X]\r\n"},
      {"", "", "nrProcTrab: Nenhum valor informado\r\nperApurPgto: Nenhum valor informado\r\n"},
  };
  for (const Caso& c : casos) {
    // Each case takes a new item, so the alerts of an earlier case cannot mix with the text
    // compared below.
    TEvtConsolidContProc& e = lista.New().EvtConsolidContProc();
    e.ideEvento.verProc = "V1";
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideProc = {c.nrProcTrab, c.perApurPgto};
    // Alerts do not make GerarXML fail. Even with both fields empty it returns true and the
    // ideProc group is opened.
    ASSERT_TRUE(e.GerarXML());
    EXPECT_TRUE(e.XML().find("<ideProc>") != std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(), c.alertas) << c.nrProcTrab << " " << c.perApurPgto;
  }
}

}  // namespace
