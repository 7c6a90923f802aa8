// The consolidated-totals readers (R-5011 and R-9011: one reading, three
// flags) over the answers of testdata/xsd-reinf/retornos compared with
// libxml2's XPath, and over small texts for the appending and failure paths.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/vknReinfRetConsulta.h"
#include "documents/reinf/vknReinfRetConsulta_R9011.h"
#include "documents/tests/reinf/ReinfRetornoTeste.h"

namespace vero::documents::reinf {
namespace {

using namespace teste;
using r9011::TRetConsulta_R9011;
using r9011::TRetConsultaTotalContrib;
using retConsulta::TRetConsulta_R5011;

// Takes the base class, so the same helper serves the R-9011 and the R-5011 readers. Leitor must
// have its text before LerXml is called.
bool Ler(TRetConsultaTotalContrib& r, const std::string& texto) {
  r.Leitor.SetArquivo(texto);
  return r.LerXml();
}

// The fields both readers take, against the file read by XPath.
void ComumIgualAoArquivo(const r9011::TEvtTotalContrib& e, const TXPath& x) {
  const std::string t = "evtTotalContrib/";
  EXPECT_EQ(e.Id, x.Campo(t + "@id"));
  EXPECT_EQ(e.ideEvento.perApur, x.Campo(t + "ideEvento/perApur"));
  // The model holds an enum, so it is turned back into its code to be compared with the text in
  // the file.
  EXPECT_EQ(TpInscReinfToStr(e.ideContri.tpInsc), x.Campo(t + "ideContri/tpInsc"));
  EXPECT_EQ(e.ideContri.nrInsc, x.Campo(t + "ideContri/nrInsc"));
  EXPECT_EQ(e.ideStatus.cdRetorno, x.Campo(t + "ideRecRetorno/ideStatus/cdRetorno"));
  EXPECT_EQ(e.ideStatus.descRetorno, x.Campo(t + "ideRecRetorno/ideStatus/descRetorno"));
  EXPECT_EQ(e.infoRecEv.nrProtEntr, x.Campo(t + "infoRecEv/nrProtEntr"));
  // The first 19 characters are the date and time to the second, as in 2024-06-10T14:30:00.
  // Cutting the file's text there leaves out a fraction or an offset, which AteSegundos does not
  // give either.
  EXPECT_EQ(AteSegundos(e.infoRecEv.dhProcess), x.Campo(t + "infoRecEv/dhProcess").substr(0, 19));
  EXPECT_EQ(e.infoRecEv.tpEv, x.Campo(t + "infoRecEv/tpEv"));
  EXPECT_EQ(e.infoRecEv.hash, x.Campo(t + "infoRecEv/hash"));
  const auto& info = e.infoTotalContrib;
  const std::string i = t + "infoTotalContrib/";
  EXPECT_EQ(IndExistInfoReinfToStr(info.indExistInfo), x.Campo(i + "indExistInfo"));
  // The counts must agree before the loop indexes the list. In a helper, a failed ASSERT leaves
  // only this function: the calling test goes on with its next line.
  ASSERT_EQ(info.RTom.Count(), x.Conta(i + "RTom"));
  for (int n = 0; n < info.RTom.Count(); ++n) {
    const auto& tom = *info.RTom.GetItem(n);
    // XPath positions start at 1, so item n is compared with RTom[n+1].
    const std::string p = i + "RTom[" + std::to_string(n + 1) + "]/";
    EXPECT_EQ(tom.cnpjPrestador, x.Campo(p + "cnpjPrestador"));
    EXPECT_DOUBLE_EQ(tom.vlrTotalBaseRet, x.Valor(p + "vlrTotalBaseRet"));
    ASSERT_EQ(tom.infoCRTom.Count(), x.Conta(p + "infoCRTom"));
    for (int k = 0; k < tom.infoCRTom.Count(); ++k) {
      const auto& cr = *tom.infoCRTom.GetItem(k);
      const std::string q = p + "infoCRTom[" + std::to_string(k + 1) + "]/";
      EXPECT_EQ(cr.CRTom, x.Campo(q + "CRTom"));
      // The layouts spell this tag with a small or a capital first letter. A path that is absent
      // counts as 0, so the sum is the amount under whichever spelling the file uses.
      EXPECT_DOUBLE_EQ(cr.vlrCRTom, x.Valor(q + "vlrCRTom") + x.Valor(q + "VlrCRTom"));
      EXPECT_DOUBLE_EQ(cr.vlrCRTomSusp, x.Valor(q + "vlrCRTomSusp") + x.Valor(q + "VlrCRTomSusp"));
    }
  }
  ASSERT_EQ(info.RPrest.Count(), x.Conta(i + "RPrest"));
  for (int n = 0; n < info.RPrest.Count(); ++n) {
    const auto& prest = *info.RPrest.GetItem(n);
    const std::string p = i + "RPrest[" + std::to_string(n + 1) + "]/";
    EXPECT_EQ(TpInscReinfToStr(prest.tpInscTomador), x.Campo(p + "tpInscTomador"));
    EXPECT_EQ(prest.nrInscTomador, x.Campo(p + "nrInscTomador"));
    EXPECT_DOUBLE_EQ(prest.vlrTotalRetPrinc, x.Valor(p + "vlrTotalRetPrinc"));
    EXPECT_DOUBLE_EQ(prest.vlrTotalNRetAdic, x.Valor(p + "vlrTotalNRetAdic"));
  }
  // A file without RCPRB gives 0 on both sides and the loop does not run.
  ASSERT_EQ(info.RCPRB.Count(), x.Conta(i + "RCPRB"));
  for (int n = 0; n < info.RCPRB.Count(); ++n) {
    EXPECT_EQ(info.RCPRB.GetItem(n)->CRCPRB, x.Campo(i + "RCPRB[" + std::to_string(n + 1) + "]/CRCPRB"));
    EXPECT_DOUBLE_EQ(info.RCPRB.GetItem(n)->vlrCRCPRB, x.Valor(i + "RCPRB[" + std::to_string(n + 1) + "]/vlrCRCPRB"));
  }
}

// The three points the two layouts differ in, over the same texts.
TEST(ReinfRetConsulta, OsDoisLeitoresDiferemNasTresMarcas) {
  struct TCaso {
    const char* arquivo;
    bool r9011;
    const char* cno;              // the first RTom's
    const char* identEscritDCTF;  // infoTotalContrib's
  };
  // Each file goes through both readers. The R-5011 reader fills cno and leaves identEscritDCTF
  // empty, the R-9011 reader does the opposite, whichever layout the text was written in. The
  // third difference, the link to a process, is tested with the receipts below.
  const TCaso casos[] = {
      {"r9011-v2_01_02.xml", true, "", "1234567890123"},
      {"r9011-v2_01_02.xml", false, "123456789012", ""},
      // The 1.05.01 answer writes CNO; the reading does not mind the case.
      {"retornoTotalizadorContribuinte-v1_05_01.xml", false, "123456789012", ""},
      {"retornoTotalizadorContribuinte-v1_05_01.xml", true, "", "555"},
  };
  for (const TCaso& c : casos) {
    // The comparisons run in a shared helper, so without the trace a failure there would not tell
    // which file and reader it came from.
    SCOPED_TRACE(std::string(c.arquivo) + (c.r9011 ? " R-9011" : " R-5011"));
    const std::string texto = Retorno(c.arquivo);
    TRetConsulta_R9011 r9011;
    TRetConsulta_R5011 r5011;
    // The two readers are different classes, so one side is cast to the base to give the
    // conditional a common type. The result is a reference to one of the two objects above, not a
    // copy.
    TRetConsultaTotalContrib& r = c.r9011 ? static_cast<TRetConsultaTotalContrib&>(r9011) : r5011;
    ASSERT_TRUE(Ler(r, texto));
    EXPECT_EQ(r.XML, texto);
    ComumIgualAoArquivo(r.EvtTotalContrib, TXPath(texto));
    EXPECT_EQ(r.EvtTotalContrib.infoTotalContrib.RTom.GetItem(0)->cno, c.cno);
    EXPECT_EQ(r.EvtTotalContrib.infoTotalContrib.identEscritDCTF, c.identEscritDCTF);
    // An event answer has no list of receipts, so this list must stay empty.
    EXPECT_EQ(r.EvtTotalContrib.retornoEventos.Count(), 0);
  }
}

TEST(ReinfRetConsulta, RecibosDaRaizReinfEmOrdemComLigacaoSoNoR9011) {
  const std::string texto = Retorno("retornoRecibosChaveEvento-v1_05_01.xml");
  const TXPath x(texto);
  for (const bool r9011 : {true, false}) {
    SCOPED_TRACE(r9011 ? "R-9011" : "R-5011");
    TRetConsulta_R9011 a;
    TRetConsulta_R5011 b;
    TRetConsultaTotalContrib& r = r9011 ? static_cast<TRetConsultaTotalContrib&>(a) : b;
    ASSERT_TRUE(Ler(r, texto));
    const auto& e = r.EvtTotalContrib;
    // The status is taken from the root here, while in an event it comes from ideRecRetorno. Both
    // end up in the same ideStatus member.
    EXPECT_EQ(e.ideStatus.cdRetorno, x.Campo("ideStatus/cdRetorno"));
    EXPECT_EQ(e.ideStatus.descRetorno, x.Campo("ideStatus/descRetorno"));
    ASSERT_EQ(e.ideStatus.regOcorrs.Count(), 1);
    EXPECT_EQ(e.ideStatus.regOcorrs.GetItem(0)->dscResp, x.Campo("ideStatus/regOcorrs/dscResp"));
    EXPECT_EQ(e.Id, "");
    EXPECT_EQ(e.infoTotalContrib.RTom.Count(), 0);
    // The receipts must keep the order of the file, since each item is compared with the evento at
    // its own position.
    ASSERT_EQ(e.retornoEventos.Count(), 3);
    for (int i = 0; i < 3; ++i) {
      const auto& ev = *e.retornoEventos.GetItem(i);
      const std::string p = "retornoEventos/evento[" + std::to_string(i + 1) + "]/";
      EXPECT_EQ(ev.Id, x.Campo(p + "@id"));
      EXPECT_EQ(ev.nrRecibo, x.Campo(p + "nrRecibo"));
      EXPECT_EQ(ev.dtHoraRecebimento, x.Campo(p + "dtHoraRecebimento"));
      EXPECT_EQ(ev.situacaoEvento, x.Campo(p + "situacaoEvento"));
      EXPECT_EQ(ev.aplicacaoRecepcao, x.Campo(p + "aplicacaoRecepcao"));
      EXPECT_EQ(ev.iniValid, x.Campo(p + "iniValid"));
      EXPECT_EQ(ev.fimValid, x.Campo(p + "fimValid"));
      EXPECT_EQ(ev.nrProtocolo, x.Campo(p + "nrProtocolo"));
      // The process type and number are filled by the R-9011 reader only. With the R-5011 reader
      // they must stay empty even where the file has them.
      EXPECT_EQ(ev.tpProc, r9011 ? x.Campo(p + "tpProc") : "");
      EXPECT_EQ(ev.nrProc, r9011 ? x.Campo(p + "nrProc") : "");
    }
    // The second receipt does carry a tpProc. The literal "1" makes sure the comparisons above did
    // not pass with empty text on both sides.
    EXPECT_EQ(e.retornoEventos.GetItem(1)->tpProc, r9011 ? "1" : "");
  }
}

TEST(ReinfRetConsulta, EventosLidosUmAposOutroAcrescentamAsListas) {
  const std::string primeiro = Retorno("r9011-v2_01_02.xml");
  // This text leaves out ideEvento on purpose and adds a single RTom, to show apart what a second
  // reading replaces, keeps and appends.
  const std::string segundo =
      "<Reinf><evtTotalContrib id=\"ID2\"><infoTotalContrib><indExistInfo>7</indExistInfo>"
      "<RTom><cnpjPrestador>99888777000166</cnpjPrestador></RTom></infoTotalContrib></evtTotalContrib></Reinf>";
  TRetConsulta_R9011 r;
  ASSERT_TRUE(Ler(r, primeiro));
  ASSERT_TRUE(Ler(r, segundo));
  const auto& e = r.EvtTotalContrib;
  // XML and Id are replaced by the second reading, while the RTom list below grows.
  EXPECT_EQ(r.XML, segundo);
  EXPECT_EQ(e.Id, "ID2");
  // Single fields the second text does not carry keep the first's.
  EXPECT_EQ(e.ideEvento.perApur, "2024-05");
  EXPECT_EQ(e.infoTotalContrib.indExistInfo, TindExistInfoReinf::c1);  // "7" is no code
  // Two items from the first file and one from the second, in reading order.
  ASSERT_EQ(e.infoTotalContrib.RTom.Count(), 3);
  EXPECT_EQ(e.infoTotalContrib.RTom.GetItem(0)->cnpjPrestador, "11222333000181");
  EXPECT_EQ(e.infoTotalContrib.RTom.GetItem(1)->cnpjPrestador, "44555666000103");
  EXPECT_EQ(e.infoTotalContrib.RTom.GetItem(2)->cnpjPrestador, "99888777000166");
}

TEST(ReinfRetConsulta, TextosSemRaizEErrosDeLeitura) {
  struct TCaso {
    std::string texto;
    bool resultado;
    const char* id;
  };
  // A text in which the event is not found gives true and an empty model, so a true result alone
  // does not mean that an event was read. Only the values that do not convert give false, here
  // "data" as a date-time and "um" as an amount.
  const TCaso casos[] = {
      {"", true, ""},
      {"sem XML nenhum", true, ""},
      {"<retorno><outro/></retorno>", true, ""},
      // A date-time that does not convert ends the reading; the Id read stays.
      {"<Reinf><evtTotalContrib id=\"X\"><infoRecEv><dhProcess>data</dhProcess></infoRecEv></evtTotalContrib></Reinf>",
       false, "X"},
      {"<Reinf><evtTotalContrib id=\"Y\"><infoTotalContrib><RTom><vlrTotalBaseRet>um</vlrTotalBaseRet></RTom>"
       "</infoTotalContrib></evtTotalContrib></Reinf>",
       false, "Y"},
  };
  for (const TCaso& c : casos) {
    for (const bool r9011 : {true, false}) {
      // New readers for each case, because values and list items from an earlier reading would
      // stay in the object.
      TRetConsulta_R9011 a;
      TRetConsulta_R5011 b;
      TRetConsultaTotalContrib& r = r9011 ? static_cast<TRetConsultaTotalContrib&>(a) : b;
      EXPECT_EQ(Ler(r, c.texto), c.resultado) << c.texto;
      // The text is kept in XML even when the reading fails.
      EXPECT_EQ(r.XML, c.texto);
      EXPECT_EQ(r.EvtTotalContrib.Id, c.id) << c.texto;
    }
  }
  // Codes 2 and 3 have values of their own; an unknown or empty code gives c1 and is not an error.
  const struct {
    const char* codigo;
    TindExistInfoReinf valor;
  } codigos[] = {{"2", TindExistInfoReinf::c2}, {"3", TindExistInfoReinf::c3}, {"7", TindExistInfoReinf::c1},
                 {"", TindExistInfoReinf::c1}};
  for (const auto& c : codigos) {
    TRetConsulta_R9011 r;
    // The event is found here without a Reinf root around it.
    ASSERT_TRUE(Ler(r, std::string("<evtTotalContrib id=\"Z\"><infoTotalContrib><indExistInfo>") + c.codigo +
                           "</indExistInfo></infoTotalContrib></evtTotalContrib>"));
    EXPECT_EQ(r.EvtTotalContrib.infoTotalContrib.indExistInfo, c.valor) << c.codigo;
  }
}

}  // namespace
}  // namespace vero::documents::reinf
