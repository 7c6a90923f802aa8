// The EFD-Reinf answer builder over answers read by the return readers
// (testdata/xsd-reinf/retornos) and over hand-made models: section names and
// order, numbering widths, values, the three formats and the refusal of the
// R-9015 part before layout 2.01.01.

#include "monitor/reinf/VozuLibReinfRespostas.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "monitor/tests/reinf/ServicosReinfDeTeste.h"

namespace vero::monitor::reinf {
namespace {

namespace dr = vero::documents::reinf;
using teste::Ler;
using teste::TServicosDeTeste;
using dr::TVersaoReinf;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto XML = TVozuLibRespostaTipo::resXML;
constexpr auto JSON = TVozuLibRespostaTipo::resJSON;

// Collects the section names in text order and keeps duplicates, so a comparison with the result
// checks order, count and repetition at once. The name is what stands between the brackets of a
// line that holds nothing else.
std::vector<std::string> Secoes(const std::string& ini) {
  static const std::regex cSecao(R"(^\[([^\]]+)\]\r?$)", std::regex::multiline);
  std::vector<std::string> r;
  for (std::sregex_iterator i(ini.begin(), ini.end(), cSecao), fim; i != fim; ++i) r.push_back((*i)[1].str());
  return r;
}

// The lines of one section, up to the next section or the end.
std::string Secao(const std::string& ini, const std::string& nome) {
  // The brackets are part of the search, so asking for evento001 cannot stop inside
  // [ideEvento001]. When a name occurs more than once, as ideEvento does in the batch consult, the
  // first occurrence is the one returned.
  const std::string cabeca = "[" + nome + "]\r\n";
  const size_t ini0 = ini.find(cabeca);
  if (ini0 == std::string::npos) return "(no section " + nome + ")";
  // The search starts after the header and the cut keeps the CRLF that ends the last key. For
  // "[a]\r\nk=1\r\n[b]" the header takes 5 characters, the match is at 8, and the 10 characters up
  // to the second bracket are returned. The last section runs to the end of the text.
  const size_t fim = ini.find("\r\n[", ini0 + cabeca.size());
  return ini.substr(ini0, fim == std::string::npos ? std::string::npos : fim + 2 - ini0);
}

// The component under test owns the services holder, and the tests fill the holder's models
// directly before asking a builder for text. Each test gets a new component, so models and layout
// version do not carry over from one test to the next.
class RespostasReinf : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<TServicosDeTeste>(reinf);
    servicos = s.get();
    reinf.SetWebServices(std::move(s));
    // The tests start from a layout that accepts the R-9015 part, since one before 2.01.01 makes
    // RespostaConsulta raise. Tests about older layouts set their own version afterwards.
    reinf.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
  }
  std::string Envio(TVozuLibRespostaTipo tipo = INI, TVozuLibCodificacao cod = TVozuLibCodificacao::codUTF8) {
    TRespostas r(reinf, tipo, cod);
    r.RespostaEnvio();
    return r.Texto();
  }
  std::string Consulta() {
    TRespostas r(reinf, INI);
    r.RespostaConsulta();
    return r.Texto();
  }
  std::string ConsultaRecibo() {
    TRespostas r(reinf, INI);
    r.RespostaConsultaRecibo();
    return r.Texto();
  }

  dr::TVozuReinf reinf;
  // Not owned: it points at the holder that reinf took over in SetUp, and is valid as long as
  // reinf keeps that holder.
  TServicosDeTeste* servicos = nullptr;
};

TEST_F(RespostasReinf, WithoutAHolderTheBuilderRaisesTheComponentsMessage) {
  dr::TVozuReinf sem;
  TRespostas r(sem, INI);
  try {
    r.RespostaEnvio();
    FAIL() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Serviços do Reinf não associados.");
  }
}

TEST_F(RespostasReinf, AnEmptyBatchAnswerHasTheFourHeaderSectionsInEveryFormat) {
  servicos->Envio.ideTransmissor.IdTransmissor = "06157250000116";
  servicos->Envio.status.cdStatus = 101;
  servicos->Envio.status.descRetorno = "Lote em processamento";
  // Keys come out in byte order, capitals before small letters, which is why cdStatus follows
  // Mensagem. Fields without a value keep their key with nothing after the equals sign, and the
  // reception section has neither Codigo nor Mensagem.
  EXPECT_EQ(Envio(INI),
            "[retornoLoteEventos]\r\nCodigo=\r\nId=\r\nMensagem=\r\n"
            "[ideTransmissor]\r\nCodigo=\r\nIdTransmissor=06157250000116\r\nMensagem=\r\n"
            "[status]\r\nCodigo=\r\nMensagem=\r\ncdStatus=101\r\ndescRetorno=Lote em processamento\r\n"
            "[dadosRecepcaoLote]\r\ndhRecepcao=\r\nprotocoloEnvio=\r\nversaoAplicativoRecepcao=\r\n");
  // The other formats carry the same records, joined with nothing between.
  const std::string xml = Envio(XML);
  for (const char* parte : {"<retornoLoteEventos>", "<IdTransmissor>06157250000116</IdTransmissor>",
                            "<cdStatus>101</cdStatus>", "<dadosRecepcaoLote>"})
    EXPECT_NE(xml.find(parte), std::string::npos) << parte << " in " << xml;
  EXPECT_LT(xml.find("</retornoLoteEventos>"), xml.find("<ideTransmissor>"));
  const std::string json = Envio(JSON);
  for (const char* parte : {"\"retornoLoteEventos\"", "\"IdTransmissor\"", "\"cdStatus\"", "\"dadosRecepcaoLote\""})
    EXPECT_NE(json.find(parte), std::string::npos) << parte << " in " << json;
  // The reception record is the last one, so a search from its name to the end covers just that
  // record. Were the name absent, the search would start at npos and find nothing, so this check
  // relies on the loop above having found it.
  EXPECT_EQ(json.find("\"Codigo\"", json.find("\"dadosRecepcaoLote\"")), std::string::npos)
      << "the reception record has no Codigo: " << json;
}

TEST_F(RespostasReinf, OnlyTheHeadRecordTakesTheBuildersEncoding) {
  servicos->Envio.Id = "Lote\xC3\xA3";                          // ã in UTF-8
  servicos->Envio.ideTransmissor.IdTransmissor = "Jos\xC3\xA9";  // é
  const std::string texto = Envio(INI, TVozuLibCodificacao::codANSI);
  // In the ANSI text ã is the single byte E3, converted from C3 A3 in the model. The next record
  // keeps é as C3 A9 under the same builder, so one answer can hold both encodings.
  EXPECT_NE(texto.find("Id=Lote\xE3\r\n"), std::string::npos) << texto;
  EXPECT_NE(texto.find("IdTransmissor=Jos\xC3\xA9\r\n"), std::string::npos) << texto;
}

TEST_F(RespostasReinf, TheSoapBatchAnswerGivesEverySectionOfEachEventInOrder) {
  Ler(servicos->Envio, "retornoLoteEventos-v1_05_01.xml");
  const std::string texto = Envio();
  // In the sections of an event the first three digits are the event's position. A list inside the
  // event adds its own position, in three digits for regOcorrs and RRecRepAD and in one for
  // infoCRTom, RComl, RAquis and RCPRB: regOcorrs001002 is event 1, occurrence 2, and
  // infoCRTom0012 is event 1, item 2.
  const std::vector<std::string> esperadas = {
      "retornoLoteEventos", "ideTransmissor", "status", "dadosRecepcaoLote", "ocorrencias001", "ocorrencias002",
      "ocorrencias003", "evento001", "evtTotal001", "ideEvento001", "ideContri001", "ideStatus001",
      "regOcorrs001001", "regOcorrs001002", "regOcorrs001003", "infoRecEv001", "infoTotal001", "RTom001",
      "infoCRTom0011", "infoCRTom0012", "RPrest001", "RRecRepAD001001", "RRecRepAD001002", "RComl0011",
      "RComl0012", "RComl0013", "RAquis0011", "RCPRB0011", "RCPRB0012", "RRecEspetDesp001",
      // The second event carries an evtRet: its evtTotal sections come empty
      // and there is no withholding section.
      "evento002", "evtTotal002", "ideEvento002", "ideContri002", "ideStatus002", "infoRecEv002", "infoTotal002",
      "RTom002", "RPrest002", "RRecEspetDesp002"};
  EXPECT_EQ(Secoes(texto), esperadas);

  EXPECT_EQ(Secao(texto, "retornoLoteEventos"),
            "[retornoLoteEventos]\r\nCodigo=\r\nId=ID0000000000000000000000000000000001\r\nMensagem=\r\n");
  // INI keys are case-blind: the occurrence's codigo takes the place of
  // the empty Codigo written before it.
  EXPECT_EQ(Secao(texto, "ocorrencias003"),
            "[ocorrencias003]\r\nCodigo=77\r\nMensagem=\r\ndescricao=Terceira\r\nlocalizacaoErroAviso=/Reinf\r\n"
            "tipo=1\r\n");
  EXPECT_EQ(Secao(texto, "evento001"), "[evento001]\r\nCodigo=\r\nId=\r\nMensagem=\r\n");
  EXPECT_EQ(Secao(texto, "ideContri001"), "[ideContri001]\r\nCodigo=\r\nMensagem=\r\nnrInsc=06157250\r\ntpInsc=1\r\n");
  EXPECT_EQ(Secao(texto, "regOcorrs001002"),
            "[regOcorrs001002]\r\nCodigo=\r\nMensagem=\r\ncodResp=MS1002\r\ndscResp=Segunda\r\n"
            "localErroAviso=/Reinf/evtServTom/ideEstabObra\r\ntpOcorr=1\r\n");
  // Amounts use a decimal comma and are not padded with zeros: 10,5 here, 2000 and 4,4 in the
  // section below.
  EXPECT_EQ(Secao(texto, "infoCRTom0011"),
            "[infoCRTom0011]\r\nCRTom=116201\r\nCodigo=\r\nMensagem=\r\nVlrCRTom=165,03\r\nVlrCRTomSusp=10,5\r\n");
  EXPECT_EQ(Secao(texto, "RPrest001"),
            "[RPrest001]\r\nCodigo=\r\nMensagem=\r\nnrInscTomador=12345678901234\r\ntpInscTomador=4\r\n"
            "vlrTotalBaseRet=2000\r\nvlrTotalNRetAdic=4,4\r\nvlrTotalNRetPrinc=3,3\r\nvlrTotalRetAdic=11\r\n"
            "vlrTotalRetPrinc=220\r\n");
  EXPECT_EQ(Secao(texto, "RAquis0011"),
            "[RAquis0011]\r\nCRAquis=165601\r\nCodigo=\r\nMensagem=\r\nvlrCRAquis=7,77\r\nvlrCRAquisSusp=0,77\r\n");
  // An R-9001 event never has a batch protocol.
  EXPECT_NE(Secao(texto, "infoRecEv001").find("nrProtLote=\r\n"), std::string::npos);
  EXPECT_NE(Secao(texto, "infoRecEv001").find("nrProtEntr=1.2.201906.00000000000000000012345678901234567890\r\n"),
            std::string::npos);
  EXPECT_EQ(Secao(texto, "ideStatus002"), "[ideStatus002]\r\nCodigo=\r\nMensagem=\r\ncdRetorno=\r\ndescRetorno=\r\n");
}

TEST_F(RespostasReinf, TheBaseReceiptOfTheTotalsIsCopiedOnlyBeforeLayout2_01_01) {
  struct Caso {
    TVersaoReinf versao;
    // Includes the CRLF, so an expected empty value cannot match a line that has text after the
    // equals sign.
    const char* linha;
  };
  for (const Caso& c : {Caso{TVersaoReinf::v1_05_01, "nrRecArqBase=10011-01-2010-2405-10011\r\n"},
                        Caso{TVersaoReinf::v2_01_01, "nrRecArqBase=\r\n"},
                        Caso{TVersaoReinf::v2_01_02, "nrRecArqBase=\r\n"}}) {
    // The three passes share one model; emptying the list first makes infoTotal001 belong to the
    // file read in this pass, whether the reader appends or replaces.
    servicos->Envio.evento.Clear();
    Ler(servicos->Envio, "retornoLoteEventos-v1_05_01.xml");
    reinf.Configuracoes().Geral().SetVersaoDF(c.versao);
    const std::string secao = Secao(Envio(), "infoTotal001");
    EXPECT_NE(secao.find(c.linha), std::string::npos) << dr::VersaoReinfToStr(c.versao) << ": " << secao;
    EXPECT_NE(secao.find("indExistInfo=\r\n"), std::string::npos) << secao;
  }
}

// The last section of a list of n items under the event of position e.
struct CasoLargura {
  const char* lista;
  int eventos;
  int itens;
  const char* ultima;
};

// The widths are minimums. Item 10 of infoCRTom in event 1 gives 001 followed by 10,
// infoCRTom00110, and item 1000 of RRecRepAD gives 001 followed by 1000, with no digit cut. Event
// 1000 likewise takes four digits.
TEST_F(RespostasReinf, PositionsAreWrittenWithTheirWidthAndLongerNumbersWhole) {
  for (const CasoLargura& c : {
           CasoLargura{"infoCRTom", 1, 9, "infoCRTom0019"},
           CasoLargura{"infoCRTom", 1, 10, "infoCRTom00110"},
           CasoLargura{"RRecRepAD", 1, 12, "RRecRepAD001012"},
           CasoLargura{"RRecRepAD", 1, 1000, "RRecRepAD0011000"},
           CasoLargura{"regOcorrs", 12, 2, "regOcorrs012002"},
           CasoLargura{"RComl", 2, 3, "RComl0023"},
           CasoLargura{"RCPRB", 1, 11, "RCPRB00111"},
           CasoLargura{"evento", 1000, 0, "evento1000"},
       }) {
    auto& lote = servicos->Envio;
    lote.evento.Clear();
    for (int e = 0; e < c.eventos; ++e) lote.evento.New();
    auto& total = lote.evento.GetItem(c.eventos - 1)->evtTotal;
    const std::string lista = c.lista;
    for (int i = 0; i < c.itens; ++i) {
      if (lista == "infoCRTom") total.infoTotal.RTom.infoCRTom.New();
      if (lista == "RRecRepAD") total.infoTotal.RRecRepAD.New();
      if (lista == "regOcorrs") total.ideStatus.regOcorrs.New();
      if (lista == "RComl") total.infoTotal.RComl.New();
      if (lista == "RCPRB") total.infoTotal.RCPRB.New();
    }
    std::vector<std::string> nomes;
    for (const std::string& s : Secoes(Envio()))
      if (s.rfind(lista, 0) == 0) nomes.push_back(s);
    ASSERT_FALSE(nomes.empty()) << c.ultima;
    // Must come before the sort: in sorted order evento1000 stands ahead of evento101, and the
    // last name would no longer be the last section written.
    EXPECT_EQ(nomes.back(), c.ultima);
    // No two sections share a name.
    std::sort(nomes.begin(), nomes.end());
    // adjacent_find compares neighbours only, so equal names are found because the sort has put
    // them together.
    EXPECT_EQ(std::adjacent_find(nomes.begin(), nomes.end()), nomes.end()) << c.ultima;
  }
}

// RespostaConsulta joins three models into one text: the batch in ConsultaLote, then R9015, then
// TotalContrib. Each is filled here from its own file before the single call.
TEST_F(RespostasReinf, TheBatchConsultGivesEachPartInOrder) {
  Ler(servicos->ConsultaLote, "retornoLoteEventos-v1_05_01.xml");
  servicos->ConsultaLote.ideContribuinte.tpInsc = dr::TtpInscReinf::c1;
  servicos->ConsultaLote.ideContribuinte.nrInsc = "06157250";
  Ler(servicos->R9015, "r9015-v2_01_02.xml");
  Ler(servicos->TotalContrib, "r9011-v2_01_02.xml", dr::r9011::kLeituraR9011);
  const std::string texto = Consulta();
  const std::vector<std::string> nomes = Secoes(texto);

  // Within the batch, evtTotal, evtRet, ideEvento and ideContri have no number, while the sections
  // from ideStatus on carry the event's position. The R-9015 part starts again at 001, so
  // ideStatus001 and infoRecEv001 occur twice and Secao returns those of the batch.
  const std::vector<std::string> inicio = {
      "ideContribuinte", "dadosRecepcaoLote", "evtTotal", "ideEvento", "ideContri", "ideStatus001",
      "regOcorrs001001", "regOcorrs001002", "regOcorrs001003", "infoRecEv001", "infoTotal001", "RTom001",
      "infoCRTom0011", "infoCRTom0012", "RPrest001", "RRecRepAD001001", "RRecRepAD001002", "RComl0011",
      "RComl0012", "RComl0013", "RAquis0011", "RCPRB0011", "RCPRB0012", "RRecEspetDesp001",
      "evtRet", "ideEvento", "ideContri", "ideStatus002", "regOcorrs002001", "infoRecEv002", "infoTotal002",
      "ideEstab002", "totApurMen002001", "totApurTribMen002001", "totApurMen002002", "totApurTribMen002002",
      "totApurQui002001", "totApurTribQui002001", "totApurDec002001", "totApurTribDec002001",
      "totApurSem002001", "totApurTribSem002001", "totApurDia002001", "totApurTribDia002001",
      "evtRetCons", "ideEvento", "ideContri", "ideStatus001", "regOcorrs001", "infoRecEv001", "infoCR_CNR",
      "infoCR_CNR.totApurMen001", "infoCR_CNR.totApurMen002"};
  ASSERT_GE(nomes.size(), inicio.size()) << texto;
  EXPECT_EQ(std::vector<std::string>(nomes.begin(), nomes.begin() + inicio.size()), inicio);
  // A name that is missing gets nomes.size(). Each name below stands on the left of a comparison
  // at least once, so a missing one makes that comparison fail; the chain checks presence as well
  // as order.
  auto posicao = [&](const std::string& n) { return std::find(nomes.begin(), nomes.end(), n) - nomes.begin(); };
  EXPECT_LT(posicao("infoCR_CNR.totApurDia001"), posicao("infoTotalCR"));
  EXPECT_LT(posicao("infoTotalCR"), posicao("infoTotalCR.totApurMen001"));
  EXPECT_LT(posicao("infoTotalCR.totApurMen001"), posicao("evtTotalContrib"));
  EXPECT_LT(posicao("evtTotalContrib"), posicao("infoTotalContrib"));
  EXPECT_LT(posicao("infoTotalContrib"), nomes.size() - 1);

  // In the consult answer Codigo and Mensagem of the first section carry the batch's result; the
  // send answer leaves them empty and has a status section instead.
  EXPECT_EQ(Secao(texto, "ideContribuinte"),
            "[ideContribuinte]\r\nCodigo=201\r\nMensagem=Lote processado com ocorrências\r\nnrInsc=06157250\r\n"
            "tpInsc=1\r\n");
  EXPECT_EQ(Secao(texto, "totApurSem002001"),
            "[totApurSem002001]\r\nCRSem=056107\r\nnatRend=10005\r\nperApurSem=5\r\nvlrBaseCRSem=500\r\n"
            "vlrBaseCRSemSusp=3\r\n");
  EXPECT_EQ(Secao(texto, "totApurTribMen002002"),
            "[totApurTribMen002002]\r\nvlrCRMenCalc=20\r\nvlrCRMenInf=20\r\nvlrCRMenSuspCalc=2\r\n"
            "vlrCRMenSuspInf=1\r\n");
  EXPECT_EQ(Secao(texto, "ideEstab002"),
            "[ideEstab002]\r\nideEvtAdic=ADIC0001\r\nnmBenef=José da Silva\r\nnrInsc=06157250000116\r\n"
            "nrInscBenef=90483926086\r\ntpInsc=1\r\n");
  EXPECT_NE(Secao(texto, "infoRecEv002").find("nrProtLote=2.2.202406.0000000000001\r\n"), std::string::npos);
  EXPECT_EQ(Secao(texto, "infoTotal002"), "[infoTotal002]\r\nCodigo=\r\nMensagem=\r\n");
  EXPECT_EQ(Secao(texto, "infoCR_CNR"), "[infoCR_CNR]\r\nidentEscritDCTF=98765432109\r\nindExistInfo=3\r\n");
  EXPECT_EQ(Secao(texto, "infoTotalCR"), "[infoTotalCR]\r\nCodigo=\r\nMensagem=\r\n");
  // A consolidated item carries only its code and DCTF amounts.
  const std::string totalCR = Secao(texto, "infoTotalCR.totApurMen001");
  // Fields the item does not carry are still written, amounts as 0 and texts as nothing.
  for (const char* zero : {"vlrCRMenInf=0\r\n", "vlrCRMenCalc=0\r\n", "vlrCRMenSuspInf=0\r\n",
                           "vlrCRMenSuspCalc=0\r\n", "natRend=\r\n"})
    EXPECT_NE(totalCR.find(zero), std::string::npos) << zero << " in " << totalCR;
}

TEST_F(RespostasReinf, TheConsolidatedPartNumbersItsListsAndWritesTheAcquisitionsAfterTheSales) {
  auto& c = servicos->TotalContrib;
  // The Id is what makes the builder write this part; with an empty one it is left out however
  // full the lists are.
  c.Id = "ID9011";
  for (int i = 0; i < 12; ++i) c.infoTotalContrib.RTom.New()->cnpjPrestador = "P" + std::to_string(i + 1);
  // GetItem counts from 0 and section names from 1, so the item goes under RTom002: infoCRTom0021
  // is RTom 2, item 1, and is expected between RTom002 and RTom003.
  c.infoTotalContrib.RTom.GetItem(1)->infoCRTom.New()->CRTom = "116201";
  c.infoTotalContrib.RPrest.New();
  for (int i = 0; i < 3; ++i) c.infoTotalContrib.RComl.New();
  c.infoTotalContrib.RAquis.New()->CRAquis = "165601";
  c.infoTotalContrib.RCPRB.New();
  c.infoTotalContrib.indExistInfo = dr::TindExistInfoReinf::c2;
  c.infoTotalContrib.nrRecArqBase = "R-BASE";
  c.ideStatus.regOcorrs.New();
  const std::vector<std::string> nomes = Secoes(Consulta());
  const auto inicio = std::find(nomes.begin(), nomes.end(), "evtTotalContrib");
  ASSERT_NE(inicio, nomes.end());
  std::vector<std::string> parte(inicio, nomes.end());
  std::vector<std::string> esperadas = {"evtTotalContrib", "ideEvento", "ideContri", "ideStatus", "regOcorrs001",
                                        "infoRecEv", "infoTotalContrib", "RTom001", "RTom002", "infoCRTom0021"};
  for (int i = 3; i <= 12; ++i) esperadas.push_back("RTom" + std::string(i < 10 ? "00" : "0") + std::to_string(i));
  // These lists are not under an event, so apart from RPrest their names hold the item's position
  // alone, in one digit.
  for (const char* n : {"RPrest001", "RComl1", "RComl2", "RComl3", "RAquis1", "RCPRB1"}) esperadas.push_back(n);
  EXPECT_EQ(parte, esperadas);
  TRespostas r(reinf, INI);
  r.RespostaConsulta();
  EXPECT_NE(r.Texto().find("[infoTotalContrib]\r\nCodigo=\r\nMensagem=\r\nindExistInfo=2\r\nnrRecArqBase=R-BASE\r\n"),
            std::string::npos)
      << r.Texto();
}

TEST_F(RespostasReinf, EmptyIdsLeaveOutTheR9015AndConsolidatedParts) {
  servicos->ConsultaLote.status.cdStatus = 201;
  // Both models get content but no Id, which shows that the Id decides and not the lists.
  servicos->R9015.EvtRetCons.infoCR_CNR.totApurMen.New();
  servicos->TotalContrib.infoTotalContrib.RTom.New();
  EXPECT_EQ(Secoes(Consulta()), (std::vector<std::string>{"ideContribuinte", "dadosRecepcaoLote"}));
}

TEST_F(RespostasReinf, BeforeLayout2_01_01TheBatchConsultFailsAndTheReceiptConsultDoesNot) {
  reinf.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_01);
  // R9015 is left unread, so the error depends on the layout version and not on what that model
  // holds.
  Ler(servicos->ConsultaLote, "retornoLoteEventos-v1_05_01.xml");
  TRespostas r(reinf, INI);
  try {
    r.RespostaConsulta();
    FAIL() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), teste::cRecusa9015);
  }
  Ler(servicos->TotalContribRecibo, "retornoRecibosChaveEvento-v1_05_01.xml", dr::r9011::kLeituraR5011);
  const std::string texto = ConsultaRecibo();
  const std::vector<std::string> nomes = Secoes(texto);
  ASSERT_GE(nomes.size(), 3u) << texto;
  EXPECT_EQ(nomes[0], "ideStatus");
  EXPECT_EQ(nomes[1], "regOcorrs001");
  EXPECT_EQ(nomes[2], "ideEventoRecibo001");
  EXPECT_EQ(Secao(texto, "ideStatus"),
            "[ideStatus]\r\nCodigo=\r\nMensagem=\r\ncdRetorno=0\r\ndescRetorno=Consulta realizada\r\n");
  const std::string recibo = Secao(texto, "ideEventoRecibo001");
  for (const char* linha : {"Id=ID1061572500000002024061014200000001\r\n", "DataHoraReceb=20240610143000\r\n",
                            "NrRecibo=10011-01-2010-2405-10011\r\n", "SituacaoEvento=1\r\n", "Codigo=\r\n"})
    EXPECT_NE(recibo.find(linha), std::string::npos) << linha << " in " << recibo;
  // Looks for the key itself, with or without a value: in this answer it is not written at all,
  // unlike the empty Codigo.
  EXPECT_EQ(recibo.find("nrProtocolo"), std::string::npos) << recibo;
}

TEST_F(RespostasReinf, AReceiptConsultThatFindsNothingGivesTheStatusAndItsOccurrences) {
  auto& r = servicos->TotalContribRecibo;
  r.ideStatus.cdRetorno = "1";
  r.ideStatus.regOcorrs.New()->codResp = "MS0010";
  r.ideStatus.regOcorrs.New();
  EXPECT_EQ(Secoes(ConsultaRecibo()), (std::vector<std::string>{"ideStatus", "regOcorrs001", "regOcorrs002"}));
}


TEST_F(RespostasReinf, XmlAndJsonCarryTheSameKeysAsTheIni) {
  servicos->Envio.status.cdStatus = 201;
  servicos->Envio.status.descRetorno = "Lote processado";
  auto& o = *servicos->Envio.status.ocorrencias.New();
  o.codigo = 105;
  o.tipo = 2;
  o.descricao = "Segunda";
  servicos->Envio.evento.New()->Id = "E1";
  const std::vector<std::string> nomes = Secoes(Envio(INI));

  // XML: one document per section, in the same order; keys that differ in
  // case only stay apart here.
  const std::string xml = Envio(XML);
  EXPECT_NE(xml.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ocorrencias001><Codigo/><Mensagem/>"
                     "<codigo>105</codigo><descricao>Segunda</descricao><localizacaoErroAviso/><tipo>2</tipo>"
                     "</ocorrencias001>"),
            std::string::npos)
      << xml;
  size_t p = 0;
  for (const std::string& n : nomes) {
    // Each search starts where the last one ended, so a name found only earlier in the text fails:
    // this checks order as well as presence.
    p = xml.find("<" + n + ">", p);
    ASSERT_NE(p, std::string::npos) << n;
  }

  // JSON: one object per section, read one after the other.
  std::istringstream json(Envio(JSON));
  std::vector<std::string> objetos;
  nlohmann::json status, ocorrencia;
  // The text is a row of JSON objects with nothing between them, not one document, so parsing it
  // whole would fail. Each extraction reads one object and leaves the stream after it; skipping
  // white space first lets peek see the end.
  while ((json >> std::ws).peek() != EOF) {
    nlohmann::json j;
    json >> j;
    ASSERT_EQ(j.size(), 1u) << j.dump();
    objetos.push_back(j.begin().key());
    if (j.contains("status")) status = j["status"];
    if (j.contains("ocorrencias001")) ocorrencia = j["ocorrencias001"];
  }
  EXPECT_EQ(objetos, nomes);
  // Numbers have to be JSON numbers: "201" in quotes would not compare equal to 201. The order of
  // the keys does not matter to this comparison.
  EXPECT_EQ(status, nlohmann::json::parse(
                        R"({"Codigo":"","Mensagem":"","cdStatus":201,"descRetorno":"Lote processado"})"));
  EXPECT_EQ(ocorrencia["codigo"], 105);
  EXPECT_EQ(ocorrencia["Codigo"], "");
  EXPECT_EQ(ocorrencia["tipo"], 2);
}

}  // namespace
}  // namespace vero::monitor::reinf
