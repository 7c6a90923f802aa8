// The R-9015 reader over the event of testdata/xsd-reinf/retornos compared
// with libxml2's XPath, and over small texts for the closing mark, the
// protocols, the receipts and the failure paths.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/vknReinfRetConsulta_R9015.h"
#include "documents/tests/reinf/ReinfRetornoTeste.h"

namespace vero::documents::reinf::r9015 {
namespace {

using namespace teste;

// The text has to be set on Leitor before LerXml runs, because LerXml takes no argument and reads
// what Leitor holds. The reader comes in by reference and is not reset here, so a test can read
// twice into the same object.
bool Ler(TRetConsulta_R9015& r, const std::string& texto) {
  r.Leitor.SetArquivo(texto);
  return r.LerXml();
}

TEST(ReinfR9015, EventoLidoComoOXPathComOsDoisGrupos) {
  const std::string texto = Retorno("r9015-v2_01_02.xml");
  const TXPath x(texto);
  TRetConsulta_R9015 r;
  // A failed read stops the test here, since the comparisons below would only run over a
  // half-filled model.
  ASSERT_TRUE(Ler(r, texto));
  const TevtRetCons& e = r.EvtRetCons;
  EXPECT_EQ(r.XML, texto);
  EXPECT_EQ(e.Id, x.Campo("evtRetCons/@id"));
  EXPECT_EQ(e.ideEvento.perApur, x.Campo("evtRetCons/ideEvento/perApur"));
  EXPECT_EQ(e.ideContri.nrInsc, x.Campo("evtRetCons/ideContri/nrInsc"));
  // Written out rather than taken from the XPath, so that a path matching nothing cannot make both
  // sides agree as empty text.
  EXPECT_EQ(e.ideStatus.cdRetorno, "1");
  EXPECT_EQ(e.ideStatus.descRetorno, "Divergência");
  ASSERT_EQ(e.ideStatus.regOcorrs.Count(), 1);
  EXPECT_EQ(e.ideStatus.regOcorrs.GetItem(0)->localErroAviso, "");
  EXPECT_EQ(e.infoRecEv.nrProtLote, x.Campo("evtRetCons/infoRecEv/nrProtLote"));
  EXPECT_EQ(e.infoRecEv.nrRecArqBase, x.Campo("evtRetCons/infoRecEv/nrRecArqBase"));
  EXPECT_EQ(AteSegundos(e.infoRecEv.dhProcess), "2024-06-10T16:00:00");
  EXPECT_EQ(e.infoRecEv.fechRet, TfechRetReinf::c0);  // absent

  const TinfoCR_CNR& cnr = e.infoCR_CNR;
  const std::string c = "evtRetCons/infoCR_CNR/";
  EXPECT_EQ(cnr.indExistInfo, TindExistInfoReinf::c3);
  EXPECT_EQ(cnr.identEscritDCTF, x.Campo(c + "identEscritDCTF"));
  // The count is asserted first because the loop indexes GetItem without checking. GetItem counts
  // from 0 and XPath from 1, so item 0 is compared with totApurMen[1] and item 1 with
  // totApurMen[2].
  ASSERT_EQ(cnr.totApurMen.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const auto& m = *cnr.totApurMen.GetItem(i);
    const std::string p = c + "totApurMen[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(m.CRMen, x.Campo(p + "CRMen"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenInf, x.Valor(p + "vlrCRMenInf"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenCalc, x.Valor(p + "vlrCRMenCalc"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenDCTF, x.Valor(p + "vlrCRMenDCTF"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenSuspInf, x.Valor(p + "vlrCRMenSuspInf"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenSuspCalc, x.Valor(p + "vlrCRMenSuspCalc"));
    EXPECT_DOUBLE_EQ(m.vlrCRMenSuspDCTF, x.Valor(p + "vlrCRMenSuspDCTF"));
    EXPECT_EQ(m.natRend, x.Campo(p + "natRend"));
  }
  ASSERT_EQ(cnr.totApurQui.Count(), 1);
  EXPECT_EQ(cnr.totApurQui.GetItem(0)->perApurQui, x.Campo(c + "totApurQui/perApurQui"));
  EXPECT_DOUBLE_EQ(cnr.totApurQui.GetItem(0)->vlrCRQuiDCTF, x.Valor(c + "totApurQui/vlrCRQuiDCTF"));
  EXPECT_DOUBLE_EQ(cnr.totApurQui.GetItem(0)->vlrCRQuiSuspCalc, 0);
  ASSERT_EQ(cnr.totApurDec.Count(), 1);
  EXPECT_EQ(cnr.totApurDec.GetItem(0)->perApurDec, x.Campo(c + "totApurDec/perApurDec"));
  ASSERT_EQ(cnr.totApurSem.Count(), 1);
  EXPECT_DOUBLE_EQ(cnr.totApurSem.GetItem(0)->vlrCRSemSuspCalc, x.Valor(c + "totApurSem/vlrCRSemSuspCalc"));
  ASSERT_EQ(cnr.totApurDia.Count(), 1);
  EXPECT_EQ(cnr.totApurDia.GetItem(0)->perApurDia, x.Campo(c + "totApurDia/perApurDia"));
  EXPECT_EQ(cnr.totApurDia.GetItem(0)->CRDia, x.Campo(c + "totApurDia/CRDia"));

  // Under infoTotalCR only the period, the code and the declared amounts.
  const TinfoTotalCR& tcr = e.infoTotalCR;
  const std::string t = "evtRetCons/infoTotalCR/";
  ASSERT_EQ(tcr.totApurMen.Count(), 1);
  const auto& m = *tcr.totApurMen.GetItem(0);
  EXPECT_EQ(m.CRMen, x.Campo(t + "totApurMen/CRMen"));
  EXPECT_DOUBLE_EQ(m.vlrCRMenDCTF, x.Valor(t + "totApurMen/vlrCRMenDCTF"));
  EXPECT_DOUBLE_EQ(m.vlrCRMenSuspDCTF, x.Valor(t + "totApurMen/vlrCRMenSuspDCTF"));
  // infoCR_CNR has totApurMen items too, with these members filled. Zero and empty text here show
  // that nothing from that group ends up in the items of infoTotalCR.
  EXPECT_DOUBLE_EQ(m.vlrCRMenInf, 0);
  EXPECT_EQ(m.natRend, "");
  ASSERT_EQ(tcr.totApurDia.Count(), 1);
  EXPECT_EQ(tcr.totApurDia.GetItem(0)->perApurDia, "30");
  EXPECT_DOUBLE_EQ(tcr.totApurDia.GetItem(0)->vlrCRDiaDCTF, 1599.0);
  // infoCR_CNR has one totApurQui in the same event, so a count of 0 shows that the two groups
  // keep separate lists.
  EXPECT_EQ(tcr.totApurQui.Count(), 0);
}

TEST(ReinfR9015, FechamentoProtocolosEDiaSemNatureza) {
  TRetConsulta_R9015 r;
  ASSERT_TRUE(Ler(r,
                  "<Reinf><evtRetCons id=\"C\"><infoRecEv><nrProtEntr>ENTR</nrProtEntr><nrProtLote>LOTE</nrProtLote>"
                  "<fechRet>1</fechRet></infoRecEv><infoCR_CNR><indExistInfo>9</indExistInfo>"
                  "<totApurDia><perApurDia>5</perApurDia><CRDia>1</CRDia></totApurDia></infoCR_CNR></evtRetCons></Reinf>"));
  const TevtRetCons& e = r.EvtRetCons;
  EXPECT_EQ(e.infoRecEv.fechRet, TfechRetReinf::c1);
  EXPECT_EQ(e.infoRecEv.nrProtLote, "LOTE");
  // The text does carry ENTR in nrProtEntr, yet the field stays empty: for this event the reader
  // takes the batch protocol only.
  EXPECT_EQ(e.infoRecEv.nrProtEntr, "");
  // A code outside the known ones is no failure. The "9" of the text becomes c1 and LerXml still
  // gives true.
  EXPECT_EQ(e.infoCR_CNR.indExistInfo, TindExistInfoReinf::c1);
  ASSERT_EQ(e.infoCR_CNR.totApurDia.Count(), 1);
  EXPECT_EQ(e.infoCR_CNR.totApurDia.GetItem(0)->natRend, "");
  // Anything tried here other than "1" reads as c0, the empty element included. These texts also
  // have no Reinf root, which shows that evtRetCons is found without it.
  for (const char* codigo : {"0", "7", ""}) {
    // A new reader for each code, otherwise the c0 expected for "7" could be a leftover from "0".
    TRetConsulta_R9015 s;
    ASSERT_TRUE(Ler(s, std::string("<evtRetCons id=\"C\"><infoRecEv><fechRet>") + codigo +
                           "</fechRet></infoRecEv></evtRetCons>"));
    EXPECT_EQ(s.EvtRetCons.infoRecEv.fechRet, TfechRetReinf::c0) << codigo;
  }
}

TEST(ReinfR9015, RecibosDaRaizReinfComOitoCampos) {
  const std::string texto = Retorno("retornoRecibosChaveEvento-v1_05_01.xml");
  const TXPath x(texto);
  TRetConsulta_R9015 r;
  ASSERT_TRUE(Ler(r, texto));
  const TevtRetCons& e = r.EvtRetCons;
  // In this answer ideStatus sits directly under the root, so the paths have no evtRetCons in
  // front. For the same reason the event's Id stays empty below.
  EXPECT_EQ(e.ideStatus.cdRetorno, x.Campo("ideStatus/cdRetorno"));
  EXPECT_EQ(e.ideStatus.regOcorrs.Count(), 1);
  EXPECT_EQ(e.Id, "");
  ASSERT_EQ(e.retornoEventos.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const auto& ev = *e.retornoEventos.GetItem(i);
    const std::string p = "retornoEventos/evento[" + std::to_string(i + 1) + "]/";
    EXPECT_EQ(ev.Id, x.Campo(p + "@id"));
    EXPECT_EQ(ev.nrRecibo, x.Campo(p + "nrRecibo"));
    // The receipt time is kept as text and compared whole, unlike dhProcess, which is a date-time
    // and is compared only to the second.
    EXPECT_EQ(ev.dtHoraRecebimento, x.Campo(p + "dtHoraRecebimento"));
    EXPECT_EQ(ev.situacaoEvento, x.Campo(p + "situacaoEvento"));
    EXPECT_EQ(ev.aplicacaoRecepcao, x.Campo(p + "aplicacaoRecepcao"));
    EXPECT_EQ(ev.iniValid, x.Campo(p + "iniValid"));
    EXPECT_EQ(ev.fimValid, x.Campo(p + "fimValid"));
    EXPECT_EQ(ev.nrProtocolo, x.Campo(p + "nrProtocolo"));
  }
}

TEST(ReinfR9015, LeiturasSeguidasAcrescentamEErrosDaoFalso) {
  const std::string texto = Retorno("r9015-v2_01_02.xml");
  TRetConsulta_R9015 r;
  ASSERT_TRUE(Ler(r, texto));
  ASSERT_TRUE(Ler(r, texto));
  // One reading gives two totApurMen and one totApurDia, so after two readings there are 4 and 2.
  // A caller that wants one answer alone needs a new reader.
  EXPECT_EQ(r.EvtRetCons.infoCR_CNR.totApurMen.Count(), 4);
  EXPECT_EQ(r.EvtRetCons.infoTotalCR.totApurDia.Count(), 2);

  // The id is what the model must hold after the call, whether or not the reading succeeded.
  struct TCaso {
    std::string texto;
    bool resultado;
    const char* id;
  };
  // Finding no evtRetCons is not an error: the empty text and the evtRet one give true with an
  // empty model. False comes from a value that does not convert, here "x" as a date-time and "?"
  // as an amount, and the Id read before it stays.
  const TCaso casos[] = {
      {"", true, ""},
      {"<evtRet id=\"R\"></evtRet>", true, ""},
      {"<Reinf><evtRetCons id=\"E\"><infoRecEv><dhProcess>x</dhProcess></infoRecEv></evtRetCons></Reinf>", false, "E"},
      {"<Reinf><evtRetCons id=\"F\"><infoCR_CNR><totApurMen><vlrCRMenInf>?</vlrCRMenInf></totApurMen></infoCR_CNR>"
       "</evtRetCons></Reinf>",
       false, "F"},
  };
  for (const TCaso& c : casos) {
    TRetConsulta_R9015 s;
    EXPECT_EQ(Ler(s, c.texto), c.resultado) << c.texto;
    // The XML member holds the text given even when the reading fails.
    EXPECT_EQ(s.XML, c.texto);
    EXPECT_EQ(s.EvtRetCons.Id, c.id) << c.texto;
  }
}

}  // namespace
}  // namespace vero::documents::reinf::r9015
