// R-4040 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then its layout gates, list
// limits and numbering.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR4040.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// The swaps in these tests depend on neighbouring lines of this text, such as vlrBaseIR directly
// above descr in the second payment, so the order of its lines matters as well as their values.
std::string Fixture4040() { return teste::FixtureIni("r4040-benef-nao-identificado.ini"); }

using teste::Tem;
using teste::Trocar;

// Pads to the three digits that the section numbers use: 3 gives 003, 32 gives 032 and 100 stays
// as it is. The number is not cut, so 1000 would give four digits.
std::string Tres(int n) { return std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n); }

using ReinfR4040 = teste::TEventoTeste<r4040::TR4040Collection, &r4040::TR4040CollectionItem::evtBenefNId>;

TEST_F(ReinfR4040, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evt4040PagtoBenefNaoIdentificado-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evt4040PagtoBenefNaoIdentificado-v2_01_01.xsd"}};
  for (const auto& l : layouts) {
    // Set before each Ler, since the fields of 2.01.02 are skipped while reading and not just
    // while writing.
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r4040::TevtBenefNId& e = Ler(Fixture4040());
    // An empty verdict means that the signed text was accepted; anything else is the complaint,
    // printed beside the schema's name.
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtBenefNId", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt4040PagtoBenefNaoIdentificado); }), "");
    EXPECT_EQ(Alertas(e), "");
  }
}

// The first case gives the complete ideEstab, with two payments under one nature and a second
// nature after it. The second case stops at the first infoProcRet, which is far enough to show
// that ideEvtAdic and dtEscrCont are gone. The full text also shows that a payment without vlrIR
// has no such tag.
TEST_F(ReinfR4040, WritesTheNaturesInOrderAndGatesTheFieldsOf20102) {
  struct {
    TVersaoReinf versao;
    const char* ideEstab;
  } casos[] = {
      {TVersaoReinf::v2_01_02,
       "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab><ideEvtAdic>ADIC03"
       "</ideEvtAdic><ideNat><natRend>19001</natRend><infoPgto><dtFG>2024-05-10</dtFG><vlrLiq>850,00</vlrLiq>"
       "<vlrBaseIR>1000,00</vlrBaseIR><vlrIR>150,00</vlrIR><dtEscrCont>2024-05-11</dtEscrCont><descr>Pagamento "
       "sem identificacao</descr><infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>123456</nrProcRet><codSusp>7"
       "</codSusp><vlrBaseSuspIR>200,00</vlrBaseSuspIR><vlrNIR>30,00</vlrNIR></infoProcRet></infoPgto><infoPgto>"
       "<dtFG>2024-05-20</dtFG><vlrLiq>100,00</vlrLiq><vlrBaseIR>100,00</vlrBaseIR><descr>Segundo pagamento"
       "</descr><infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>654321</nrProcRet><vlrDepIR>5,00</vlrDepIR>"
       "</infoProcRet></infoPgto></ideNat><ideNat><natRend>19009</natRend><infoPgto><dtFG>2024-05-25</dtFG>"
       "<vlrLiq>10,00</vlrLiq><vlrBaseIR>10,00</vlrBaseIR><descr>Outra natureza</descr></infoPgto></ideNat>"
       "</ideEstab>"},
      {TVersaoReinf::v2_01_01,
       "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab><ideNat><natRend>19001"
       "</natRend><infoPgto><dtFG>2024-05-10</dtFG><vlrLiq>850,00</vlrLiq><vlrBaseIR>1000,00</vlrBaseIR><vlrIR>"
       "150,00</vlrIR><descr>Pagamento sem identificacao</descr><infoProcRet>"},
  };
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    r4040::TevtBenefNId& e = Ler(Fixture4040());
    EXPECT_TRUE(Tem(e.XML(), caso.ideEstab)) << teste::Entre(e.XML(), "<ideEstab>", "</ideEstab>");
    EXPECT_TRUE(Tem(e.XML(), "</ideContri><ideEstab>"));
    // Checks the object too, so that a gate in the writer alone would not pass. A dtEscrCont of 0
    // is a date that was never filled.
    if (caso.versao == TVersaoReinf::v2_01_01) {
      EXPECT_EQ(e.ideEstab.ideEvtAdic, "");
      EXPECT_EQ(e.ideEstab.ideNat.GetItem(0)->infoPgto.GetItem(0)->dtEscrCont, 0);
    }
  }
}

TEST_F(ReinfR4040, RequiredAmountsAndTextsAlwaysWritten) {
  // The inner swap removes two lines of the second payment at once. The outer one makes the second
  // nature the end of the list, which leaves one nature to look at.
  r4040::TevtBenefNId& e =
      Ler(Trocar(Trocar(Fixture4040(), "vlrBaseIR=100,00\ndescr=Segundo pagamento", ""), "natRend=19009", "natRend=FIM"));
  // Unlike vlrIR, an absent vlrBaseIR is written as 0,00 and an absent descr as an empty tag, but
  // just the text brings an alert.
  EXPECT_TRUE(Tem(e.XML(), "<vlrLiq>100,00</vlrLiq><vlrBaseIR>0,00</vlrBaseIR><descr></descr><infoProcRet>"))
      << e.XML();
  EXPECT_TRUE(Tem(Alertas(e), "descr: Nenhum valor informado")) << Alertas(e);
  EXPECT_EQ(e.ideEstab.ideNat.Count(), 1);
}

// The maximum is 2 natures in 2.01.01 and 3 in 2.01.02, so three natures pass in one layout and
// give an alert in the other. Each layout is tried at its limit and one above it.
TEST_F(ReinfR4040, NatureLimitFollowsTheLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    int naturezas;
    bool alerta;
    const char* maximo;
  } casos[] = {{TVersaoReinf::v2_01_01, 2, false, ""},
               {TVersaoReinf::v2_01_01, 3, true, "Máximo 2"},
               {TVersaoReinf::v2_01_02, 3, false, ""},
               {TVersaoReinf::v2_01_02, 4, true, "Máximo 3"}};
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    std::string ini = Fixture4040();
    // Starts at 3 because the fixture already has natures 001 and 002; the case with two natures
    // adds nothing. The payment's section joins both numbers, as in infoPgto003001 for the first
    // payment of nature 003.
    for (int i = 3; i <= caso.naturezas; ++i)
      ini += "\n[ideNat" + Tres(i) + "]\nnatRend=19001\n[infoPgto" + Tres(i) +
             "001]\ndtFG=01/05/2024\nvlrLiq=1\nvlrBaseIR=1\ndescr=x\n";
    r4040::TevtBenefNId& e = Ler(ini);
    // Natures above the maximum are still written; the limit gives an alert and does not cut the
    // list.
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<ideNat>"), caso.naturezas);
    EXPECT_EQ(Tem(Alertas(e), "ideNat"), caso.alerta) << Alertas(e);
    if (caso.alerta) {
      EXPECT_TRUE(Tem(Alertas(e), caso.maximo)) << Alertas(e);
    }
  }
}

TEST_F(ReinfR4040, PaymentsOverTheirLimitAreWrittenWithOneAlert) {
  // Puts the description into each alert, since the text expected below includes it.
  c.Configuracoes().Geral().SetFormatoAlerta("%TAG%(%DESCRICAO%): %MSG%");
  std::string ini = Fixture4040();
  // Thirty more payments beside the fixture's two make 32, one above the maximum of 31. They all
  // belong to nature 001, the first half of the section number.
  for (int j = 3; j <= 32; ++j)
    ini += "\n[infoPgto001" + Tres(j) + "]\ndtFG=01/05/2024\nvlrLiq=1\nvlrBaseIR=1\ndescr=x\n";
  r4040::TevtBenefNId& e = Ler(ini);
  EXPECT_EQ(e.ideEstab.ideNat.GetItem(0)->infoPgto.Count(), 32);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e),
                               "infoPgto(Informações de pagamentos a beneficiários não indentificados): Número de "
                               "ocorrências maior que o máximo permitido - Máximo 31"),
            1)
      << Alertas(e);
  // A missing process key ends that payment's list at once.
  r4040::TevtBenefNId& sem = Ler(Trocar(Fixture4040(), "tpProcRet=1\n", ""));
  // The swap matches just the first payment, because the second has tpProcRet=2. Each payment
  // reads its own list, so ending one leaves the other's process in place.
  EXPECT_EQ(sem.ideEstab.ideNat.GetItem(0)->infoPgto.GetItem(0)->infoProcRet.Count(), 0);
  EXPECT_EQ(sem.ideEstab.ideNat.GetItem(0)->infoPgto.GetItem(1)->infoProcRet.Count(), 1);
}

}  // namespace
