// The R-9005 reader over the event of testdata/xsd-reinf/retornos compared
// with libxml2's XPath over the same text, and over small texts for its
// edges: positions refilled on a second reading, the tax values found with
// or without their wrapper, conversions that raise.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/vknReinfR9005.h"
#include "documents/tests/reinf/ReinfRetornoTeste.h"
#include "documents/tests/reinf/ReinfTeste.h"

namespace vero::documents::reinf::r9005 {
namespace {

using namespace teste;

// Hands the text to the object's own reader and then parses it. The object comes from the caller,
// so it can be read twice or inspected after an error.
bool Ler(TevtRet& e, const std::string& texto) {
  e.Leitor.SetArquivo(texto);
  return e.LerXml();
}

// Wraps the body in the smallest text that the reader takes as an event. The fixed ID9 lets a test
// see that the reading had begun.
std::string Ret(const std::string& corpo) { return "<Reinf><evtRet id=\"ID9\">" + corpo + "</evtRet></Reinf>"; }

// Expected texts and amounts come from XPath over the same file, so they follow the fixture when
// it changes. Enumerations, dates and counts of one are written out, because there the reader
// converts the text.
TEST(ReinfR9005, EventoLidoCampoACampoComoOXPath) {
  const std::string texto = Retorno("r9005-v2_01_02.xml");
  const TXPath x(texto);
  TevtRet e;
  ASSERT_TRUE(Ler(e, texto));
  EXPECT_EQ(e.XML, texto);
  EXPECT_EQ(e.Id, x.Campo("evtRet/@id"));
  EXPECT_EQ(e.ideEvento.perApur, x.Campo("evtRet/ideEvento/perApur"));
  EXPECT_EQ(e.ideContri.tpInsc, TtpInscReinf::c2);
  EXPECT_EQ(e.ideContri.nrInsc, x.Campo("evtRet/ideContri/nrInsc"));
  // The object holds ideStatus directly, although the XML has it inside ideRecRetorno; the path
  // shows the level that the reader skips.
  EXPECT_EQ(e.ideStatus.cdRetorno, x.Campo("evtRet/ideRecRetorno/ideStatus/cdRetorno"));
  EXPECT_EQ(e.ideStatus.descRetorno, x.Campo("evtRet/ideRecRetorno/ideStatus/descRetorno"));
  // Stops the test when the count is wrong, since the next lines take item 0.
  ASSERT_EQ(e.ideStatus.regOcorrs.Count(), 1);
  EXPECT_EQ(e.ideStatus.regOcorrs.GetItem(0)->tpOcorr, 3);
  EXPECT_EQ(e.ideStatus.regOcorrs.GetItem(0)->codResp, x.Campo("evtRet/ideRecRetorno/ideStatus/regOcorrs/codResp"));
  const std::string rec = "evtRet/infoRecEv/";
  EXPECT_EQ(e.infoRecEv.nrRecArqBase, x.Campo(rec + "nrRecArqBase"));
  EXPECT_EQ(e.infoRecEv.nrProtLote, x.Campo(rec + "nrProtLote"));
  EXPECT_EQ(e.infoRecEv.nrProtEntr, "");
  EXPECT_EQ(AteSegundos(e.infoRecEv.dhProcess), "2024-06-10T14:30:00");
  EXPECT_EQ(e.infoRecEv.tpEv, x.Campo(rec + "tpEv"));
  EXPECT_EQ(e.infoRecEv.idEv, x.Campo(rec + "idEv"));
  EXPECT_EQ(e.infoRecEv.hash, x.Campo(rec + "hash"));

  const TideEstab& es = e.infoTotal.ideEstab;
  const std::string p = "evtRet/infoTotal/ideEstab/";
  EXPECT_EQ(es.tpInsc, TtpInscReinf::c1);
  EXPECT_EQ(es.nrInsc, x.Campo(p + "nrInsc"));
  EXPECT_EQ(es.nrInscBenef, x.Campo(p + "nrInscBenef"));
  // Written out to show that the accented letter comes through the reading unchanged.
  EXPECT_EQ(es.nmBenef, "José da Silva");
  EXPECT_EQ(es.ideEvtAdic, x.Campo(p + "ideEvtAdic"));

  ASSERT_EQ(es.totApurMen.Count(), x.Conta(p + "totApurMen"));
  for (int i = 0; i < es.totApurMen.Count(); ++i) {
    const auto& m = *es.totApurMen.GetItem(i);
    // XPath counts from 1 and the collection from 0, so item 0 is compared with totApurMen[1].
    const std::string q = p + "totApurMen[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(m.CRMen, x.Campo(q + "CRMen"));
    EXPECT_DOUBLE_EQ(m.vlrBaseCRMen, x.Valor(q + "vlrBaseCRMen"));
    EXPECT_DOUBLE_EQ(m.vlrBaseCRMenSusp, x.Valor(q + "vlrBaseCRMenSusp"));
    EXPECT_EQ(m.natRend, x.Campo(q + "natRend"));
    EXPECT_DOUBLE_EQ(m.totApurTribMen.vlrCRMenInf, x.Valor(q + "totApurTribMen/vlrCRMenInf"));
    EXPECT_DOUBLE_EQ(m.totApurTribMen.vlrCRMenCalc, x.Valor(q + "totApurTribMen/vlrCRMenCalc"));
    EXPECT_DOUBLE_EQ(m.totApurTribMen.vlrCRMenSuspInf, x.Valor(q + "totApurTribMen/vlrCRMenSuspInf"));
    EXPECT_DOUBLE_EQ(m.totApurTribMen.vlrCRMenSuspCalc, x.Valor(q + "totApurTribMen/vlrCRMenSuspCalc"));
  }
  ASSERT_EQ(es.totApurQui.Count(), 1);
  EXPECT_EQ(es.totApurQui.GetItem(0)->perApurQui, TperApurQuiReinf::c2);
  // The tax values sit one level down, in totApurTribQui; the base amounts belong to the item
  // itself.
  EXPECT_DOUBLE_EQ(es.totApurQui.GetItem(0)->totApurTribQui.vlrCRQuiInf, x.Valor(p + "totApurQui/totApurTribQui/vlrCRQuiInf"));
  ASSERT_EQ(es.totApurDec.Count(), 1);
  EXPECT_EQ(es.totApurDec.GetItem(0)->perApurDec, TperApurDecReinf::c3);
  EXPECT_DOUBLE_EQ(es.totApurDec.GetItem(0)->vlrBaseCRDec, x.Valor(p + "totApurDec/vlrBaseCRDec"));
  ASSERT_EQ(es.totApurSem.Count(), 1);
  EXPECT_EQ(es.totApurSem.GetItem(0)->perApurSem, TperApurSemReinf::c5);
  EXPECT_DOUBLE_EQ(es.totApurSem.GetItem(0)->totApurTribSem.vlrCRSemSuspCalc,
                   x.Valor(p + "totApurSem/totApurTribSem/vlrCRSemSuspCalc"));
  ASSERT_EQ(es.totApurDia.Count(), 1);
  EXPECT_EQ(es.totApurDia.GetItem(0)->perApurDia, x.Campo(p + "totApurDia/perApurDia"));
  EXPECT_EQ(es.totApurDia.GetItem(0)->natRend, x.Campo(p + "totApurDia/natRend"));
  EXPECT_DOUBLE_EQ(es.totApurDia.GetItem(0)->totApurTribDia.vlrCRDiaCalc, x.Valor(p + "totApurDia/totApurTribDia/vlrCRDiaCalc"));
}

// LerXml returns true even when there is nothing to read, so a caller cannot take that as proof
// that an event was found and has to look at Id. The third text has evtRetCons, whose name starts
// with evtRet, to show that the tag is matched whole.
TEST(ReinfR9005, TextoSemEvtRetDaVerdadeiroEMembrosVazios) {
  for (const std::string& texto : {std::string(), std::string("<Reinf><evtTotal id=\"X\"/></Reinf>"),
                                  std::string("<Reinf><evtRetCons id=\"X\"></evtRetCons></Reinf>")}) {
    TevtRet e;
    EXPECT_TRUE(Ler(e, texto));
    EXPECT_EQ(e.XML, texto);
    EXPECT_EQ(e.Id, "");
    EXPECT_EQ(e.ideContri.nrInsc, "");
    EXPECT_EQ(e.infoTotal.ideEstab.totApurMen.Count(), 0);
  }
}

// Reading again into the same object does not clear its lists. The fixture has two totApurMen, so
// the second reading makes four: it fills positions 0 and 1 and leaves the two new ones blank at
// the end. After a second reading, Count() is therefore not the number of items in the text.
TEST(ReinfR9005, SegundaLeituraRepreencheAsPosicoesEDeixaItensVaziosNoFim) {
  const std::string texto = Retorno("r9005-v2_01_02.xml");
  TevtRet e;
  ASSERT_TRUE(Ler(e, texto));
  // The changed code tells a position that was filled again from one that just kept its first
  // value.
  ASSERT_TRUE(Ler(e, Trocar(texto, "<CRMen>056107</CRMen>", "<CRMen>999999</CRMen>")));
  const auto& men = e.infoTotal.ideEstab.totApurMen;
  ASSERT_EQ(men.Count(), 4);
  EXPECT_EQ(men.GetItem(0)->CRMen, "999999");
  EXPECT_EQ(men.GetItem(1)->CRMen, "058806");
  EXPECT_EQ(men.GetItem(2)->CRMen, "");
  EXPECT_EQ(men.GetItem(3)->CRMen, "");
  EXPECT_DOUBLE_EQ(men.GetItem(3)->vlrBaseCRMen, 0);
  // The same happens in the status: the one occurrence becomes two, and the second is blank.
  EXPECT_EQ(e.ideStatus.regOcorrs.Count(), 2);
  EXPECT_EQ(e.ideStatus.regOcorrs.GetItem(1)->codResp, "");
}

TEST(ReinfR9005, CasosDosGrupos) {
  // The tax values without their wrapper; point or comma; an unknown fortnight.
  TevtRet e;
  ASSERT_TRUE(Ler(e, Ret("<infoTotal><nrRecArqBase>REC</nrRecArqBase>"
                         "<ideEstab><tpInsc>7</tpInsc><nrInsc>1</nrInsc>"
                         "<totApurMen><CRMen>1</CRMen><vlrBaseCRMen>1500.25</vlrBaseCRMen><vlrCRMenInf>1,50</vlrCRMenInf></totApurMen>"
                         "<totApurMen><CRMen>2</CRMen><vlrBaseCRMen>1500,25</vlrBaseCRMen></totApurMen>"
                         "<totApurQui><perApurQui>7</perApurQui></totApurQui>"
                         "</ideEstab><ideEstab><nrInsc>2</nrInsc></ideEstab></infoTotal>"
                         "<ideRecRetorno><cdRetorno>fora</cdRetorno></ideRecRetorno>")));
  const TideEstab& es = e.infoTotal.ideEstab;
  EXPECT_EQ(e.infoTotal.nrRecArqBase, "REC");
  // An unknown code does not raise: the 7 of tpInsc becomes c1, and so does the 7 of perApurQui
  // further down. The result cannot be told from a real first value.
  EXPECT_EQ(es.tpInsc, TtpInscReinf::c1);
  EXPECT_EQ(es.nrInsc, "1");  // the first ideEstab only
  ASSERT_EQ(es.totApurMen.Count(), 2);
  EXPECT_DOUBLE_EQ(es.totApurMen.GetItem(0)->vlrBaseCRMen, 1500.25);
  EXPECT_DOUBLE_EQ(es.totApurMen.GetItem(1)->vlrBaseCRMen, 1500.25);
  // The amount stood directly in totApurMen, yet it is stored in totApurTribMen, so callers find
  // it in one place for both forms of the text.
  EXPECT_DOUBLE_EQ(es.totApurMen.GetItem(0)->totApurTribMen.vlrCRMenInf, 1.5);
  EXPECT_EQ(es.totApurQui.GetItem(0)->perApurQui, TperApurQuiReinf::c1);
  // ideRecRetorno without ideStatus leaves the status empty.
  EXPECT_EQ(e.ideStatus.cdRetorno, "");
}

// The reader fills the object as it goes and undoes nothing when it fails. The Id, the period and
// the receipt come before the bad date and stay, so a caller that catches the error holds a partly
// filled event.
TEST(ReinfR9005, ConteudoInvalidoLevantaEGuardaOLido) {
  // Declared outside the lambda so that what was read before the error can still be checked.
  TevtRet e;
  const std::string erro = Erro([&] {
    Ler(e, Ret("<ideEvento><perApur>2024-05</perApur></ideEvento>"
               "<infoRecEv><nrRecArqBase>R</nrRecArqBase><dhProcess>data</dhProcess></infoRecEv>"));
  });
  EXPECT_NE(erro, "");
  EXPECT_EQ(e.Id, "ID9");
  EXPECT_EQ(e.ideEvento.perApur, "2024-05");
  EXPECT_EQ(e.infoRecEv.nrRecArqBase, "R");
}

}  // namespace
}  // namespace vero::documents::reinf::r9005
