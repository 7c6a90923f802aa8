// R-2010 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the amounts, the invoice and
// process lists with their numbered sections and limits, and the
// retification's receipt.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2010.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// The same constant goes into the INI text and into the expected XML, so both sides of the receipt
// checks move together if it is changed.
const std::string kRecibo = "12345-12-1234-1234-12345";

std::string Fixture() { return teste::FixtureIni("r2010.ini"); }

using teste::Trocar;

// The replacement text carries its own line break, so nrRecibo becomes a new key right below
// indRetif, in the same section. A retification needs both: the code 2 and the receipt of the
// event it replaces.
std::string Retificacao() { return Trocar(Fixture(), "indRetif=1", "indRetif=2\nnrRecibo=" + kRecibo); }

using ReinfR2010 = teste::TEventoTeste<r2010::TR2010Collection, &r2010::TR2010CollectionItem::evtServTom>;

// Six events pass here: three layouts, each read as an original and as a retification. Every
// message carries the schema's name, because the loop would otherwise hide which layout failed.
TEST_F(ReinfR2010, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtTomadorServicos-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtTomadorServicos-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtTomadorServicos-v1_05_01.xsd"}};
  for (const auto& l : layouts)
    for (const std::string& ini : {Fixture(), Retificacao()}) {
      // The version must be set before Ler, since reading already builds the XML: e.XML() is used
      // below with no call to GerarXML in between.
      c.Configuracoes().Geral().SetVersaoDF(l.versao);
      r2010::TevtServTom& e = Ler(ini);
      EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtServTom", l.schema), "") << l.schema;
      EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtTomadorServicos); }), "") << l.schema;
      EXPECT_EQ(Alertas(e), "") << l.schema;
      // The id has the same length in each layout, and whether or not the event is a retification.
      EXPECT_EQ(e.Id.size(), 36u);
    }
  EXPECT_EQ(lista.GetItem(0).TipoEvento, TTipoEventoReinf::teR2010);
}

// Comparing whole stretches of text, rather than searching for single tags, also fixes the order
// of the groups and catches a tag that should not be there.
TEST_F(ReinfR2010, WritesTheGroupsInOrderWithTheAmountsAsTheLayoutWantsThem) {
  r2010::TevtServTom& e = Ler(Fixture());
  // Entre keeps both delimiters in what it returns, so the expected text starts and ends with
  // them. The contributor's nrInsc holds 06157250, the first eight digits of the establishment's
  // 06157250000116.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideContri>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideContri>");
  // Values change form between INI and XML: 20.5 becomes 20,50, 110 becomes 110,00 and the date
  // 02/05/2024 becomes 2024-05-02. In the last service type the base and the retention are written
  // even as 0,00, while a group's absent optional fields, such as obs in the second invoice, leave
  // no tag.
  EXPECT_EQ(teste::Entre(e.XML(), "<infoServTom>", "</infoServTom>"),
            "<infoServTom><ideEstabObra><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab>"
            "<indObra>0</indObra><idePrestServ><cnpjPrestador>11222333000181</cnpjPrestador>"
            "<vlrTotalBruto>1234,50</vlrTotalBruto><vlrTotalBaseRet>1000,00</vlrTotalBaseRet>"
            "<vlrTotalRetPrinc>110,00</vlrTotalRetPrinc><vlrTotalRetAdic>20,50</vlrTotalRetAdic>"
            "<indCPRB>0</indCPRB>"
            "<nfs><serie>1</serie><numDocto>1001</numDocto><dtEmissaoNF>2024-05-02</dtEmissaoNF>"
            "<vlrBruto>1000,00</vlrBruto><obs>Primeira nota</obs>"
            "<infoTpServ><tpServico>100000003</tpServico><vlrBaseRet>600,00</vlrBaseRet>"
            "<vlrRetencao>66,00</vlrRetencao><vlrAdicional>12,50</vlrAdicional></infoTpServ>"
            "<infoTpServ><tpServico>100000004</tpServico><vlrBaseRet>400,00</vlrBaseRet>"
            "<vlrRetencao>44,00</vlrRetencao><vlrServicos15>10,00</vlrServicos15></infoTpServ></nfs>"
            "<nfs><serie>A</serie><numDocto>1002</numDocto><dtEmissaoNF>2024-05-20</dtEmissaoNF>"
            "<vlrBruto>234,50</vlrBruto>"
            "<infoTpServ><tpServico>100000005</tpServico><vlrBaseRet>0,00</vlrBaseRet>"
            "<vlrRetencao>0,00</vlrRetencao></infoTpServ></nfs>"
            "<infoProcRetPr><tpProcRetPrinc>1</tpProcRetPrinc><nrProcRetPrinc>123456789</nrProcRetPrinc>"
            "<codSuspPrinc>12</codSuspPrinc><valorPrinc>5,25</valorPrinc></infoProcRetPr>"
            "<infoProcRetAd><tpProcRetAdic>2</tpProcRetAdic><nrProcRetAdic>98765432101234567890</nrProcRetAdic>"
            "<valorAdic>1,50</valorAdic></infoProcRetAd>"
            "</idePrestServ></ideEstabObra></infoServTom>");
}

TEST_F(ReinfR2010, ReceiptOnlyInARetification) {
  EXPECT_NE(Ler(Retificacao()).XML().find("<indRetif>2</indRetif><nrRecibo>" + kRecibo + "</nrRecibo><perApur>"),
            std::string::npos);
  // Here the key is present but indRetif stays 1. The receipt must still be left out, so writing
  // it depends on the retification code and not on whether a number was given.
  const std::string dado = Trocar(Fixture(), "indRetif=1", "indRetif=1\nnrRecibo=" + kRecibo);
  EXPECT_EQ(Ler(dado).XML().find("<nrRecibo>"), std::string::npos);
}

// vlrTotalRetPrinc is a required amount, so both 0 and an empty text come out as 0,00. The third
// row uses a decimal comma where the fixture uses a dot: 1234,5 is accepted and padded to 1234,50.
TEST_F(ReinfR2010, AmountTexts) {
  struct {
    const char* texto;
    const char* escrito;
  } casos[] = {{"vlrTotalRetPrinc=0", "<vlrTotalRetPrinc>0,00</vlrTotalRetPrinc><vlrTotalRetAdic>"},
               {"vlrTotalRetPrinc=", "<vlrTotalRetPrinc>0,00</vlrTotalRetPrinc><vlrTotalRetAdic>"},
               {"vlrTotalRetPrinc=1234,5", "<vlrTotalRetPrinc>1234,50</vlrTotalRetPrinc>"}};
  for (const auto& caso : casos)
    EXPECT_NE(Ler(Trocar(Fixture(), "vlrTotalRetPrinc=110", caso.texto)).XML().find(caso.escrito), std::string::npos)
        << caso.texto;
  // An optional amount of 0 is left out.
  EXPECT_EQ(Ler(Trocar(Fixture(), "vlrTotalRetAdic=20.5", "vlrTotalRetAdic=0")).XML().find("<vlrTotalRetAdic>"),
            std::string::npos);
  // A text that is no amount or no date raises; the event keeps what came before.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrBruto=1000", "vlrBruto=mil")); }), "");
  // The failed Ler had already added its event, which is therefore the last of the list. The
  // provider's CNPJ is still there because it is read before the invoices, where the bad amount
  // stopped the reading.
  EXPECT_EQ(lista.GetItem(lista.Count() - 1).evtServTom().infoServTom.ideEstabObra.idePrestServ.cnpjPrestador,
            "11222333000181");
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtEmissaoNF=02/05/2024", "dtEmissaoNF=maio")); }), "");
}

TEST_F(ReinfR2010, InvoiceAndServiceTypeSections) {
  // The second invoice's types come from its own numbered sections.
  r2010::TevtServTom& e = Ler(Fixture());
  // Each invoice owns its list of types, so the fixture's three types must split as two and one.
  const r2010::TnfsCollection& nfs = e.infoServTom.ideEstabObra.idePrestServ.nfs;
  ASSERT_EQ(nfs.Count(), 2);
  EXPECT_EQ(nfs.GetItem(0)->infoTpServ.Count(), 2);
  EXPECT_EQ(nfs.GetItem(1)->infoTpServ.GetItem(0)->tpServico, "100000005");
  // No invoice: no nfs group, no alert.
  std::string semNotas = Trocar(Trocar(Fixture(), "[nfs001]", "[notas001]"), "[nfs002]", "[notas002]");
  // Renaming both section headers hides the invoices from the reader without touching their keys.
  r2010::TevtServTom& vazio = Ler(semNotas);
  EXPECT_EQ(vazio.XML().find("<nfs>"), std::string::npos);
  // With the invoices gone, the process group follows indCPRB directly, so not even an empty nfs
  // tag is left between them.
  EXPECT_NE(vazio.XML().find("<indCPRB>0</indCPRB><infoProcRetPr>"), std::string::npos);
  EXPECT_EQ(Alertas(vazio), "");
  // Nine type sections are all the one-digit number names: the list ends
  // there, never reading an earlier section again.
  std::string nove = Fixture();
  // Section names are the prefix, the invoice in three digits and the type in one: infoTpServ0013
  // is type 3 of invoice 001. The loop starts at 3 because the fixture already gives that invoice
  // types 1 and 2.
  for (int i = 3; i <= 9; ++i)
    nove += "\n[infoTpServ001" + std::to_string(i) + "]\ntpServico=10000000" + std::to_string(i) +
            "\nvlrBaseRet=1\nvlrRetencao=1\n";
  nove += "\n[infoTpServ00110]\ntpServico=100000010\nvlrBaseRet=1\nvlrRetencao=1\n";
  // The fixture's 2 plus the 7 added make 9. The tenth section exists with valid keys and is still
  // not read.
  EXPECT_EQ(Ler(nove).infoServTom.ideEstabObra.idePrestServ.nfs.GetItem(0)->infoTpServ.Count(), 9);
}

// The limits raise alerts only; they neither cut the lists nor stop the writing. This format adds
// the description, so the whole alert text can be compared.
TEST_F(ReinfR2010, ListsAboveTheirLimitsAreWrittenWithOneAlertEach) {
  c.Configuracoes().Geral().SetFormatoAlerta("%TAG% (%DESCRICAO%): %MSG%");
  r2010::TevtServTom& e = Ler(Fixture());
  r2010::TidePrestServ& prest = e.infoServTom.ideEstabObra.idePrestServ;
  r2010::TinfoTpServCollection& tipos = prest.nfs.GetItem(0)->infoTpServ;
  while (tipos.Count() < 10) tipos.New()->tpServico = "100000009";
  while (prest.infoProcRetPr.Count() < 51) prest.infoProcRetPr.New()->nrProcRetPrinc = "1";
  // Ler has already generated the XML once. Clearing the alerts makes sure the text compared below
  // comes only from the GerarXML that follows.
  e.Gerador().ListaDeAlertas().Clear();
  e.GerarXML();
  // Ten types in the first invoice plus the one in the second give 11. Only the first invoice
  // passes its limit of 9, hence a single alert for this list.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoTpServ>"), 11);
  // The fixture's one process plus 50 added gives 51, just one above the limit.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProcRetPr>"), 51);
  EXPECT_EQ(Alertas(e),
            "infoTpServ (Lista de Informações sobre os tipos de serviços): Número de ocorrências maior que o máximo "
            "permitido - Máximo 9\r\n"
            "infoProcRetPr (Lista de Processos): Número de ocorrências maior que o máximo permitido - Máximo 50\r\n");
}

// In the first three rows valorPrinc follows the process number directly, which proves the code's
// tag is left out for 0, for an empty text and for one that is no number. The last row shows that
// 7 is written as it is, without a leading zero.
TEST_F(ReinfR2010, ProcessSuspensionCodes) {
  struct {
    const char* texto;
    const char* escrito;
  } casos[] = {{"codSuspPrinc=0", "<nrProcRetPrinc>123456789</nrProcRetPrinc><valorPrinc>"},
               {"codSuspPrinc=", "<nrProcRetPrinc>123456789</nrProcRetPrinc><valorPrinc>"},
               {"codSuspPrinc=x", "<nrProcRetPrinc>123456789</nrProcRetPrinc><valorPrinc>"},
               {"codSuspPrinc=7", "<codSuspPrinc>7</codSuspPrinc><valorPrinc>"}};
  for (const auto& caso : casos)
    EXPECT_NE(Ler(Trocar(Fixture(), "codSuspPrinc=12", caso.texto)).XML().find(caso.escrito), std::string::npos)
        << caso.texto;
  // An unknown process type is the first code; FIM ends the list.
  EXPECT_NE(Ler(Trocar(Fixture(), "tpProcRetAdic=2", "tpProcRetAdic=9")).XML().find("<tpProcRetAdic>1</tpProcRetAdic>"),
            std::string::npos);
  // FIM stands in the first section of the list, so no infoProcRetAd group is written at all.
  EXPECT_EQ(Ler(Trocar(Fixture(), "tpProcRetAdic=2", "tpProcRetAdic=FIM")).XML().find("<infoProcRetAd>"),
            std::string::npos);
}

}  // namespace
