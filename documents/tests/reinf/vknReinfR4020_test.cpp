// R-4020 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the writer's conditions and
// the reader's numbering against variations of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR4020.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Supplies the INI text that the tests read, either whole or with a piece swapped by Trocar. The
// search strings in those swaps are copied from its lines, including their order and number
// format, so an edit to the fixture has to be carried into them.
std::string Fixture() { return teste::FixtureIni("r4020-pagamento-pj.ini"); }

using teste::Tem;
using teste::Trocar;

using ReinfR4020 = teste::TEventoTeste<r4020::TR4020Collection, &r4020::TR4020CollectionItem::evtRetPJ>;

TEST_F(ReinfR4020, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evt4020PagtoBeneficiarioPJ-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evt4020PagtoBeneficiarioPJ-v2_01_01.xsd"}};
  for (const auto& l : layouts) {
    // The layout has to be set before Ler, because the reader as well as the writer chooses its
    // fields by it.
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r4020::TevtRetPJ& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtRetPJ", l.schema), "") << l.schema;
    // Erro turns a raised exception into its message, so an empty result means that Validar
    // accepted the event.
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt4020PagtoBeneficiarioPJ); }), "");
    EXPECT_EQ(Alertas(e), "");
    // Joining the closing and the opening tag proves that nothing is written between the two
    // groups.
    EXPECT_TRUE(Tem(e.XML(), "</ideContri><ideEstab><tpInscEstab>1</tpInscEstab>")) << e.XML();
  }
}

// Compares the whole group as one string, so a missing, extra or misplaced tag fails just as a
// wrong value does. It also fixes the conversions: vlrBruto=5.000,00 in the INI comes out as
// 5000,00, dtFG=15/04/2024 as 2024-04-15, and percSCP has one decimal where the amounts have two.
TEST_F(ReinfR4020, WritesEveryGroupInTheLayoutsOrder) {
  r4020::TevtRetPJ& e = Ler(Fixture());
  EXPECT_EQ(teste::Entre(e.XML(), "<ideBenef>", "</ideBenef>"),
            "<ideBenef><cnpjBenef>11222333000181</cnpjBenef><nmBenef>Fornecedor Ltda</nmBenef><isenImun>2</isenImun>"
            "<ideEvtAdic>ADIC02</ideEvtAdic><idePgto><natRend>17001</natRend><observ>Servicos</observ><infoPgto>"
            "<dtFG>2024-04-15</dtFG><vlrBruto>5000,00</vlrBruto><indFciScp>1</indFciScp><nrInscFciScp>44555666000190"
            "</nrInscFciScp><percSCP>10,0</percSCP><indJud>S</indJud><paisResidExt>105</paisResidExt><dtEscrCont>"
            "2024-04-16</dtEscrCont><observ>Nota 123</observ><retencoes><vlrBaseIR>5000,00</vlrBaseIR><vlrIR>75,00"
            "</vlrIR><vlrBaseCSLL>5000,00</vlrBaseCSLL><vlrCSLL>50,00</vlrCSLL><vlrBasePP>5000,00</vlrBasePP><vlrPP>"
            "10,00</vlrPP></retencoes><infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>12345</nrProcRet><codSusp>99"
            "</codSusp><vlrBaseSuspIR>100,00</vlrBaseSuspIR><vlrNIR>1,50</vlrNIR><vlrDepPP>3,00</vlrDepPP>"
            "</infoProcRet><infoProcJud><nrProc>98765</nrProc><indOrigRec>1</indOrigRec><desc>Recurso proprio</desc>"
            "<despProcJud><vlrDespCustas>10,00</vlrDespCustas><vlrDespAdvogados>20,00</vlrDespAdvogados><ideAdv>"
            "<tpInscAdv>1</tpInscAdv><nrInscAdv>44555666000190</nrInscAdv><vlrAdv>20,00</vlrAdv></ideAdv>"
            "</despProcJud></infoProcJud><infoPgtoExt><indNIF>2</indNIF><relFontPg>500</relFontPg><frmTribut>41"
            "</frmTribut><endExt><codPostal>12345678</codPostal></endExt></infoPgtoExt></infoPgto></idePgto>"
            "<idePgto><natRend>17002</natRend><infoPgto><dtFG>2024-04-20</dtFG><vlrBruto>100,00</vlrBruto>"
            "</infoPgto></idePgto></ideBenef>");
  // Only bases: no retencoes in the second payment; its lawyer is read
  // from its own numbered section but has no process to go in.
  const r4020::TinfoPgtoCollectionItem& segundo = *e.ideEstab.ideBenef.idePgto.GetItem(1)->infoPgto.GetItem(0);
  // The base is present in the object although the XML has no retencoes for this payment, so the
  // group is dropped by the writer and not by the reader.
  EXPECT_DOUBLE_EQ(segundo.retencoes.vlrBaseIR, 100);
  ASSERT_EQ(segundo.infoProcJud.despProcJud.ideAdv.Count(), 1);
  EXPECT_EQ(segundo.infoProcJud.despProcJud.ideAdv.GetItem(0)->nrInscAdv, "11122233344");
}

TEST_F(ReinfR4020, FieldsOf20102NeitherReadNorWrittenBefore) {
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_01);
  r4020::TevtRetPJ& e = Ler(Fixture());
  EXPECT_EQ(e.ideEstab.ideBenef.ideEvtAdic, "");
  // The last entry carries the start of its text because two groups have an observ: the payment's
  // "Nota 123" must go, while the one under idePgto stays.
  for (const char* tag : {"<ideEvtAdic>", "<dtEscrCont>", "<observ>Nota"}) EXPECT_FALSE(Tem(e.XML(), tag)) << tag;
  EXPECT_TRUE(Tem(e.XML(), "<observ>Servicos</observ>"));
}

// Particular fields decide whether a group is written. vlrPP=10,00 alone keeps retencoes,
// vlrDespCustas=0 removes despProcJud together with its lawyer, and cidade=Roma without codPostal
// does not bring endExt in. An isenImun of 9 is treated like an empty one, while 3 is written.
TEST_F(ReinfR4020, ConditionsOfTheGroups) {
  struct {
    const char* de;
    const char* por;
    const char* ausente;
    // Often spans the place where the dropped group stood, so that the gap itself is checked: with
    // frmTribut empty, the end of infoProcJud must be followed at once by the end of infoPgto.
    const char* presente;
  } casos[] = {
      {"isenImun=2", "isenImun=", "<isenImun>", "</nmBenef><ideEvtAdic>"},
      {"isenImun=2", "isenImun=9", "<isenImun>", "</nmBenef><ideEvtAdic>"},
      {"isenImun=2", "isenImun=3", "<isenImun>2", "<isenImun>3</isenImun>"},
      // Retained amounts all zero: the bases go with them.
      {"vlrIR=75,00\nvlrBaseCSLL=5000\nvlrCSLL=50,00\nvlrBasePP=5000\nvlrPP=10,00", "", "<retencoes>", "<infoProcRet>"},
      {"vlrBaseIR=5000\nvlrIR=75,00\nvlrBaseCSLL=5000\nvlrCSLL=50,00\nvlrBasePP=5000\n", "",
       "<vlrBaseIR>5000", "<retencoes><vlrPP>10,00</vlrPP></retencoes>"},
      {"vlrDespCustas=10,00", "vlrDespCustas=0", "<despProcJud>", "<desc>Recurso proprio</desc></infoProcJud>"},
      {"nrProc=98765", "nrProc=", "<infoProcJud>", "</infoProcRet><infoPgtoExt>"},
      {"frmTribut=41", "frmTribut=", "<infoPgtoExt>", "</infoProcJud></infoPgto>"},
      {"codPostal=12345678", "cidade=Roma", "<endExt>", "<frmTribut>41</frmTribut></infoPgtoExt>"},
  };
  for (const auto& caso : casos) {
    r4020::TevtRetPJ& e = Ler(Trocar(Fixture(), caso.de, caso.por));
    EXPECT_FALSE(Tem(e.XML(), caso.ausente)) << caso.por;
    EXPECT_TRUE(Tem(e.XML(), caso.presente)) << caso.por;
  }
  // relFontPg is required beside frmTribut.
  r4020::TevtRetPJ& e = Ler(Trocar(Fixture(), "relFontPg=500", ""));
  EXPECT_TRUE(Tem(e.XML(), "<indNIF>2</indNIF><relFontPg></relFontPg><frmTribut>41</frmTribut>"));
  // A missing required field is written as an empty tag and reported as an alert; it does not stop
  // the generation.
  EXPECT_TRUE(Tem(Alertas(e), "relFontPg: Nenhum valor informado")) << Alertas(e);
}

TEST_F(ReinfR4020, ListsAndTheirLimits) {
  // FIM in the key field ends the list at that item, so idePgto002 is not reached either.
  EXPECT_EQ(Ler(Trocar(Fixture(), "natRend=17001", "natRend=FIM")).ideEstab.ideBenef.idePgto.Count(), 0);
  // The numbering may not have gaps: after 001 the reader looks for 002, does not find it and
  // stops before 003.
  EXPECT_EQ(Ler(Trocar(Fixture(), "[idePgto002]", "[idePgto003]")).ideEstab.ideBenef.idePgto.Count(), 1);
  std::string ini = Fixture();
  // The section number joins idePgto 001, infoPgto 001 and the process's own three digits, so i =
  // 2 gives infoProcRet001001002. These 50 sections and the fixture's own make 51, one over the
  // maximum.
  for (int i = 2; i <= 51; ++i)
    ini += "\n[infoProcRet001001" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + "]\ntpProcRet=1\n"
           "nrProcRet=123\n";
  r4020::TevtRetPJ& e = Ler(ini);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProcRet>"), 51);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 50"), 1)
      << Alertas(e);
}

TEST_F(ReinfR4020, ReadingErrorsRaise) {
  // A value that cannot be converted raises, unlike a missing one, which gives an alert.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrBruto=5.000,00", "vlrBruto=cinco")); }), "");
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtFG=15/04/2024", "dtFG=quinze")); }), "");
  EXPECT_EQ(teste::Erro([&] { Ler("/nao/existe/r4020.ini"); }), "Arquivo: /nao/existe/r4020.ini não encontrado.");
}

}  // namespace
