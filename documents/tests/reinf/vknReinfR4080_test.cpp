// R-4080 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then its layout gate, list limits
// and numbering.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR4080.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Holds two incomes, 20001 and 20002, of which the second has a receipt with no tax retained; the
// tests below build on both.
std::string Fixture4080() { return teste::FixtureIni("r4080-retencao-recebimento.ini"); }

using teste::Tem;
using teste::Trocar;

// Gives the three digits of a section number: 3 becomes 003, 99 becomes 099, and 100 and 101 need
// no padding.
std::string Tres(int n) { return std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n); }

using ReinfR4080 = teste::TEventoTeste<r4080::TR4080Collection, &r4080::TR4080CollectionItem::evtRetRec>;

TEST_F(ReinfR4080, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evt4080RetencaoRecebimento-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evt4080RetencaoRecebimento-v2_01_01.xsd"}};
  for (const auto& l : layouts) {
    // Comes before Ler because the receipt's observ is read or skipped according to the layout.
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r4080::TevtRetRec& e = Ler(Fixture4080());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtRetRec", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt4080RetencaoRecebimento); }), "");
    EXPECT_EQ(Alertas(e), "");
  }
}

// Two groups have an observ. The one of ideRend is expected in both layouts and so is part of the
// common text; the receipt's own is the one that depends on the layout.
TEST_F(ReinfR4080, WritesTheSourceAndGatesTheReceiptsObservation) {
  struct {
    TVersaoReinf versao;
    const char* recibo;
  } casos[] = {{TVersaoReinf::v2_01_02, "<vlrIR>45,00</vlrIR><observ>Recibo 1</observ><infoProcRet>"},
               {TVersaoReinf::v2_01_01, "<vlrIR>45,00</vlrIR><infoProcRet>"}};
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    r4080::TevtRetRec& e = Ler(Fixture4080());
    EXPECT_TRUE(Tem(e.XML(),
                    "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab>"
                    "<ideFont><cnpjFont>11222333000181</cnpjFont><ideRend><natRend>20001</natRend><observ>"
                    "Rendimento recebido</observ><infoRec><dtFG>2024-06-05</dtFG><vlrBruto>3000,00</vlrBruto>"
                    "<vlrBaseIR>3000,00</vlrBaseIR>"))
        << e.XML();
    EXPECT_TRUE(Tem(e.XML(), caso.recibo)) << e.XML();
    // One comparison covers both directions: the field must be empty in 2.01.01 and filled in
    // 2.01.02.
    EXPECT_EQ(e.ideEstab.ideFont.ideRend.GetItem(0)->infoRec.GetItem(0)->observ.empty(),
              caso.versao == TVersaoReinf::v2_01_01);
  }
  // The configuration keeps the layout of the loop's last turn, so this reading is done under
  // 2.01.01.
  r4080::TevtRetRec& e = Ler(Fixture4080());
  // The second income's receipt: a zero retained tax is still written.
  EXPECT_TRUE(Tem(e.XML(),
                  "<ideRend><natRend>20002</natRend><infoRec><dtFG>2024-06-06</dtFG><vlrBruto>10,00</vlrBruto>"
                  "<vlrBaseIR>10,00</vlrBaseIR><vlrIR>0,00</vlrIR><infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>"
                  "445566</nrProcRet></infoProcRet></infoRec></ideRend></ideFont></ideEstab></evtRetRec>"))
      << e.XML();
}

TEST_F(ReinfR4080, SourceAloneAndShortCNPJ) {
  // Emptying the key of the first income ends the list there, so the second income is not read and
  // the source stands alone. The other swap leaves the CNPJ with 13 digits instead of 14.
  r4080::TevtRetRec& e =
      Ler(Trocar(Trocar(Fixture4080(), "natRend=20001", "natRend="), "cnpjFont=11222333000181", "cnpjFont=1122233300018"));
  // The short number is written as it was read, neither padded nor dropped; the alert is the sole
  // sign of it.
  EXPECT_TRUE(Tem(e.XML(), "<ideFont><cnpjFont>1122233300018</cnpjFont></ideFont>")) << e.XML();
  EXPECT_TRUE(Tem(Alertas(e), "cnpjFont")) << Alertas(e);
}

TEST_F(ReinfR4080, IncomesOverTheirLimitAreWrittenWithOneAlert) {
  std::string ini = Fixture4080();
  // Adds 99 incomes to the fixture's two, which makes 101 against a maximum of 100. Each has one
  // receipt, in a section such as infoRec003001.
  for (int i = 3; i <= 101; ++i)
    ini += "\n[ideRend" + Tres(i) + "]\nnatRend=20001\n[infoRec" + Tres(i) +
           "001]\ndtFG=01/06/2024\nvlrBruto=1\nvlrBaseIR=1\nvlrIR=0\n";
  r4080::TevtRetRec& e = Ler(ini);
  // Counting the tags shows that the income above the maximum is written too, while the whole list
  // gives a single alert.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<ideRend>"), 101);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 100"), 1)
      << Alertas(e);
  // Text in an amount raises during the reading, so no event is left to collect alerts.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture4080(), "vlrIR=45,00", "vlrIR=x")); }), "");
}

}  // namespace
