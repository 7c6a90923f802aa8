// R-2020 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then what differs from its twin
// R-2010 (the establishment and the taker) and what it shares with it
// (the invoice and process lists read and written alike).

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2010.h"
#include "documents/reinf/events/vknReinfR2020.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;


std::string Fixture() { return teste::FixtureIni("r2020.ini"); }

using teste::Trocar;

using ReinfR2020 = teste::TEventoTeste<r2020::TR2020Collection, &r2020::TR2020CollectionItem::evtServPrest>;

// The order inside the loop matters: the version is set first, because Ler builds the XML and the
// layout must be chosen by then. The event is then judged both by the test's own helper and by its
// Validar method.
TEST_F(ReinfR2020, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtPrestadorServicos-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtPrestadorServicos-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtPrestadorServicos-v1_05_01.xsd"}};
  for (const auto& l : layouts) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2020::TevtServPrest& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtServPrest", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtPrestadorServicos); }), "") << l.schema;
    EXPECT_EQ(Alertas(e), "") << l.schema;
  }
  // The list item itself knows its event type, whatever layout was in force when it was read.
  EXPECT_EQ(lista.GetItem(0).TipoEvento, TTipoEventoReinf::teR2020);
}

TEST_F(ReinfR2020, EstablishmentAndTakerWithoutIndCPRB) {
  r2020::TevtServPrest& e = Ler(Fixture());
  // The stretch runs up to the first invoice, so it fixes the order of all that comes before it.
  // Unlike in R-2010, indObra stands after the other party's number, not in the establishment.
  EXPECT_EQ(teste::Entre(e.XML(), "<infoServPrest>", "<nfs>"),
            "<infoServPrest><ideEstabPrest><tpInscEstabPrest>1</tpInscEstabPrest>"
            "<nrInscEstabPrest>06157250000116</nrInscEstabPrest><ideTomador><tpInscTomador>1</tpInscTomador>"
            "<nrInscTomador>11222333000181</nrInscTomador><indObra>2</indObra>"
            "<vlrTotalBruto>1234,50</vlrTotalBruto><vlrTotalBaseRet>1000,00</vlrTotalBaseRet>"
            "<vlrTotalRetPrinc>110,00</vlrTotalRetPrinc><vlrTotalRetAdic>20,50</vlrTotalRetAdic>"
            "<vlrTotalNRetPrinc>3,00</vlrTotalNRetPrinc><nfs>");
  // The fixture gives indCPRB under ideTomador: the taker has none.
  EXPECT_EQ(e.XML().find("indCPRB"), std::string::npos);
  // The closing tags follow one another with nothing between them, so the additional process is
  // the last thing written in the taker.
  EXPECT_NE(e.XML().find("</infoProcRetAd></ideTomador></ideEstabPrest></infoServPrest></evtServPrest>"),
            std::string::npos);
}

// Type and number are changed together: code 2 goes with the 11 digits of a CPF. The number must
// be checked by its type, or a valid CPF would raise an alert for not being a CNPJ.
TEST_F(ReinfR2020, TakerByCpfHasNoAlert) {
  r2020::TevtServPrest& e =
      Ler(Trocar(Trocar(Fixture(), "tpInscTomador=1", "tpInscTomador=2"), "nrInscTomador=11222333000181",
                 "nrInscTomador=12345678909"));
  EXPECT_NE(e.XML().find("<tpInscTomador>2</tpInscTomador><nrInscTomador>12345678909</nrInscTomador>"),
            std::string::npos);
  EXPECT_EQ(Alertas(e), "");
}

TEST_F(ReinfR2020, DefaultsOfTheEstablishmentAndTaker) {
  // The replaced texts include the line break, so the keys vanish entirely instead of staying with
  // an empty value.
  const std::string semCodigos = Trocar(Trocar(Trocar(Fixture(), "tpInscEstabPrest=1\n", ""), "tpInscTomador=1\n", ""),
                                        "indObra=2\n", "");
  EXPECT_NE(Ler(semCodigos).XML().find("<tpInscEstabPrest>1</tpInscEstabPrest>"), std::string::npos);
  // Item 0 is the event that the line above has just read. A missing indObra becomes 1, the first
  // code, although the fixture had 2.
  EXPECT_NE(lista.GetItem(0).evtServPrest().XML().find("<tpInscTomador>1</tpInscTomador><nrInscTomador>"
                                                       "11222333000181</nrInscTomador><indObra>1</indObra>"),
            std::string::npos);
}

TEST_F(ReinfR2020, SameListsAsR2010) {
  r2020::TevtServPrest& prest = Ler(Fixture());
  // Ler serves only R-2020 events, so the R-2010 one is made by hand in its own collection, on the
  // same component and thus with the same settings.
  r2010::TR2010Collection tomados(&c);
  r2010::TevtServTom& tom = tomados.New().evtServTom();
  // LerArqIni also builds the XML, which is why tom.XML() can be compared below without a call to
  // GerarXML.
  tom.LerArqIni(teste::FixtureIni("r2010.ini"));
  const std::string listas = teste::Entre(prest.XML(), "<nfs>", "</infoProcRetAd>");
  // These counts guard the comparison below: two empty stretches would be equal as well. The three
  // types are the two of the first invoice and the one of the second.
  EXPECT_EQ(teste::Ocorrencias(listas, "<nfs>"), 2);
  EXPECT_EQ(teste::Ocorrencias(listas, "<infoTpServ>"), 3);
  EXPECT_EQ(teste::Ocorrencias(listas, "<infoProcRetPr>"), 1);
  // This holds only while r2010.ini and r2020.ini carry the same invoices and processes. A change
  // to these sections in one fixture must be repeated in the other.
  EXPECT_EQ(listas, teste::Entre(tom.XML(), "<nfs>", "</infoProcRetAd>"));
  EXPECT_EQ(prest.infoServPrest.ideEstabPrest.ideTomador.nfs.GetItem(1)->infoTpServ.Count(), 1);
}

}  // namespace
