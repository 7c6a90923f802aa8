// The status service end to end against the stand-in of the tax
// authorities: request, saved files, answer, the component's status, and
// the stand-in's faults.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ComponenteNFeTeste.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe::testes {
namespace {

using Status = ComponenteNFe;

TEST_F(Status, AnswersInOperationAndSavesRequestAndAnswer) {
  std::vector<TStatusNFe> mudancas;
  nfe.OnStatusChange = [&](vero::rtl::TComponent* ASender) {
    EXPECT_EQ(ASender, &nfe);
    mudancas.push_back(nfe.Status());
  };
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };

  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  ASSERT_TRUE(status.Executar());
  EXPECT_EQ(status.cStat, 107);
  EXPECT_EQ(status.xMotivo, "Servico em Operacao");
  EXPECT_EQ(status.versao, "4.00");
  EXPECT_EQ(status.cUF, 35);
  EXPECT_EQ(status.TMed, 1);
  EXPECT_NE(status.dhRecbto, 0);
  EXPECT_EQ(status.Msg, "Servico em Operacao\r\n");
  EXPECT_EQ(mudancas, (std::vector<TStatusNFe>{TStatusNFe::snStatusServico, TStatusNFe::snOcioso}));
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Inicio TNFeStatusServico");
  EXPECT_EQ(log[1].rfind("Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: SP_NFE_PL009_V4 \r\n"
                         "Status Código: 107\r\nStatus Descrição: Servico em Operacao\r\nUF: SP\r\nRecebimento: ",
                         0),
            0u)
      << log[1];

  // The stand-in took a valid SOAP 1.2 request of layout 4.00: no header,
  // the body element in the service's namespace.
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDadosMsg");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
  const std::string corpo = pedidos[0]["corpo"];
  EXPECT_EQ(corpo.find("Header"), std::string::npos);
  bool soap12 = false;
  for (const auto& c : pedidos[0]["cabecalhos"])
    soap12 = soap12 || c.get<std::string>().find("application/soap+xml") != std::string::npos;
  EXPECT_TRUE(soap12);

  EXPECT_EQ(Salvo("ped-sta.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
  EXPECT_NE(Salvo("sta.xml").find("<cStat>107</cStat>"), std::string::npos);
  EXPECT_NE(Salvo("ped-sta-soap.xml").find("<soap12:Envelope"), std::string::npos);
  EXPECT_NE(Salvo("sta-soap.xml").find("nfeResultMsg"), std::string::npos);
  EXPECT_EQ(Salvos().size(), 4u);
}

TEST_F(Status, NFCeGoesToItsOwnSection) {
  nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(nfe.WebServices().StatusServico().URL, servidor.URL("NFeStatusServico4"));
}

TEST_F(Status, MeanTimeSetsTheReceiptWaitOnlyWhenAsked) {
  auto& ws = nfe.Configuracoes().WebServices();
  ws.SetAguardarConsultaRet(250);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_EQ(ws.AguardarConsultaRet(), 250u);
  ws.SetAjustaAguardaConsultaRet(true);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_EQ(ws.AguardarConsultaRet(), 1000u);
}

TEST_F(Status, AnswerWithoutEnvironmentIsNotInOperation) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "semTpAmb"}}}});
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  EXPECT_FALSE(status.Executar());
  EXPECT_EQ(status.versao, "4.00");
  EXPECT_EQ(status.cStat, 0);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

// Each fault is an error, never an answer, and leaves the component idle.
struct Falha {
  const char* modo;
  const char* trecho;  // in the error's message
};

class StatusFalha : public ComponenteNFe, public ::testing::WithParamInterface<Falha> {};

TEST_P(StatusFalha, IsAnErrorWithTheTransportsMessage) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", GetParam().modo}, {"segundos", 8}}}});
  if (std::string(GetParam().modo) == "atraso") nfe.Configuracoes().WebServices().SetTimeOut(1500);
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  try {
    status.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_NE(e.Message().find(GetParam().trecho), std::string::npos) << e.Message();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "ERRO: " + e.Message()) != log.end());
  }
  EXPECT_EQ(status.cStat, 0);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

INSTANTIATE_TEST_SUITE_P(Falhas, StatusFalha,
                         ::testing::Values(Falha{"vazio", "Erro ao obter resposta do webservice."},
                                           Falha{"http500", "Erro HTTP: 500"},
                                           Falha{"atraso", "Time Out"},
                                           Falha{"reset", "Erro Interno: "}),
                         [](const auto& info) { return std::string(info.param.modo); });

TEST_F(Status, WrongServerCertificateIsRefusedBeforeAnyRequest) {
  TVozuNFe outra;
  Configurar(outra, servidor.TabelaServicos(true));
  EXPECT_THROW(outra.WebServices().StatusServico().Executar(), EVozuDFeException);
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_EQ(outra.Status(), TStatusNFe::snOcioso);
}

TEST_F(Status, EveryCallPresentsTheClientCertificate) {
  nfe.SSL().SetUseCertificateHTTP(false);
  // Clear presents the certificate again: the service always does.
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_TRUE(nfe.SSL().UseCertificateHTTP());
}

// ---- the service's names and header by layout ----

// A table naming the stand-in for Bahia in layout 3.10 and 4.00.
std::string TabelaBahia(vero::testsupport::TServidorSefaz& AServidor) {
  const std::string url = AServidor.URL("NFeStatusServico4");
  return "[NFe_BA_H]\nNfeStatusServico_3.10=" + url + "\nNfeStatusServico_4.00=" + url + "\n";
}

struct Nomes {
  const char* nome;
  TvknVersaoDF versao;
  VozuDFeConversao::TVozuTipoEmissao emissao;
  const char* servico;   // after the WSDL prefix
  const char* acao;      // the SOAP action
  bool cabecalho;        // the SOAP header is sent
};

class StatusNomes : public ComponenteNFe, public ::testing::WithParamInterface<Nomes> {};

TEST_P(StatusNomes, ServiceActionAndHeaderFollowTheLayout) {
  const Nomes& n = GetParam();
  auto& conf = nfe.Configuracoes();
  conf.Arquivos().SetIniServicos(pasta.Write("bahia.ini", TabelaBahia(servidor)));
  conf.WebServices().SetUF("BA");
  conf.Geral().SetVersaoDF(n.versao);
  conf.Geral().SetFormaEmissao(n.emissao);
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  const std::string cabecalhoAntes = status.HeaderElement;
  ASSERT_TRUE(status.Executar()) << status.Msg;
  const std::string wsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";
  EXPECT_EQ(status.Servico, wsdl + n.servico);
  EXPECT_EQ(status.SoapAction, wsdl + n.acao);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& pedido = pedidos[0];
  EXPECT_TRUE(pedido["valido"].get<bool>()) << pedido["erro"];
  if (n.cabecalho) {
    ASSERT_TRUE(pedido.contains("cabecalho")) << pedido["corpo"];
    EXPECT_EQ(pedido["cabecalho"]["cUF"], "29");
    EXPECT_EQ(pedido["cabecalho"]["versaoDados"], "3.10");
  } else {
    EXPECT_FALSE(pedido.contains("cabecalho")) << pedido["corpo"];
    EXPECT_EQ(pedido["corpo"].get<std::string>().find("Header"), std::string::npos);
  }
  // The header element emptied for 4.00 is back after the call.
  EXPECT_EQ(status.HeaderElement, cabecalhoAntes);
  EXPECT_EQ(status.HeaderElement, "nfeCabecMsg");
}

using E = VozuDFeConversao::TVozuTipoEmissao;
INSTANTIATE_TEST_SUITE_P(
    Leiautes, StatusNomes,
    ::testing::Values(
        Nomes{"Bahia310Normal", TvknVersaoDF::ve310, E::teNormal, "NfeStatusServico",
              "NfeStatusServico/NfeStatusServicoNF", true},
        Nomes{"Bahia310Contingencia", TvknVersaoDF::ve310, E::teContingencia, "NfeStatusServico2", "NfeStatusServico2",
              true},
        Nomes{"Bahia310FSDA", TvknVersaoDF::ve310, E::teFSDA, "NfeStatusServico2", "NfeStatusServico2", true},
        Nomes{"Bahia400", TvknVersaoDF::ve400, E::teNormal, "NFeStatusServico4", "NFeStatusServico4/nfeStatusServicoNF",
              false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Status, NFCeOfBahiaIn310KeepsTheGeneralNames) {
  auto& conf = nfe.Configuracoes();
  conf.Arquivos().SetIniServicos(
      pasta.Write("bahia-nfce.ini", "[NFCe_BA_H]\nNfeStatusServico_3.10=" + servidor.URL("NFeStatusServico4") + "\n"));
  conf.WebServices().SetUF("BA");
  conf.Geral().SetModeloDF(TvknModeloDF::moNFCe);
  conf.Geral().SetVersaoDF(TvknVersaoDF::ve310);
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  ASSERT_TRUE(status.Executar()) << status.Msg;
  EXPECT_EQ(status.Servico, "http://www.portalfiscal.inf.br/nfe/wsdl/NfeStatusServico2");
  EXPECT_EQ(status.SoapAction, status.Servico);
}

// ---- an integrator linked to the component ----

class StatusIntegrador : public ComponenteNFe {
 protected:
  void SetUp() override {
    ComponenteNFe::SetUp();
    integrador.SetPastaInput(pasta.Path("integrador/input"));
    integrador.SetPastaOutput(pasta.Path("integrador/output"));
    std::filesystem::create_directories(pasta.Path("integrador/input"));
    std::filesystem::create_directories(pasta.Path("integrador/output"));
    // Nobody answers: the waits run at once on a clock of their own.
    integrador.ComandoIntegrador().Relogio().Agora = [this] { return relogio; };
    integrador.ComandoIntegrador().Relogio().Esperar = [this](int ms) { relogio = vero::rtl::IncMilliSecond(relogio, ms); };
    nfe.SetIntegrador(&integrador);
  }
  void TearDown() override {
    nfe.SetIntegrador(nullptr);
    ComponenteNFe::TearDown();
  }

  size_t PedidosAoIntegrador() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pasta.Path("integrador/input"))) ++n;
    return n;
  }

  TVozuIntegrador integrador;
  double relogio = vero::rtl::EncodeDateTime(2026, 3, 7, 10, 0, 0, 0);
};

TEST_F(StatusIntegrador, NFeGoesOverHTTPAndTheIntegratorStaysLinked) {
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  ASSERT_TRUE(status.Executar());
  EXPECT_EQ(status.cStat, 107);
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(PedidosAoIntegrador(), 0u);
  EXPECT_EQ(nfe.Integrador(), &integrador);
  // The integrator was still set up for the call.
  EXPECT_EQ(integrador.Componente, "NFE");
  EXPECT_EQ(integrador.Parametros().Values("versaoDados"), "4.00");
  EXPECT_EQ(integrador.NomeMetodo, "HNfeStatusServico2Soap12");
}

TEST_F(StatusIntegrador, AFailedNFeCallLeavesTheIntegratorLinked) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "http500"}}}});
  EXPECT_THROW(nfe.WebServices().StatusServico().Executar(), EVozuDFeException);
  EXPECT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(nfe.Integrador(), &integrador);
}

// The other model takes the integrator: nothing goes over HTTP.
TEST_F(StatusIntegrador, NFCeGoesToTheIntegrator) {
  nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  EXPECT_ANY_THROW(nfe.WebServices().StatusServico().Executar());
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_EQ(integrador.Componente, "NFCE");
  EXPECT_EQ(nfe.Integrador(), &integrador);
}

// ---- the hour of the shared authority of Rio Grande do Sul ----

// The process's zone for one test, put back afterwards.
class FusoDoProcesso {
 public:
  explicit FusoDoProcesso(const char* AFuso) {
    if (const char* tz = std::getenv("TZ")) fAnterior = tz;
    ::setenv("TZ", AFuso, 1);
  }
  ~FusoDoProcesso() {
    if (fAnterior)
      ::setenv("TZ", fAnterior->c_str(), 1);
    else
      ::unsetenv("TZ");
  }

 private:
  std::optional<std::string> fAnterior;
};

// Now plus some minutes, written in a zone of AFuso minutes off UTC, and
// the wall-clock time that text names.
struct Instante {
  std::string texto;
  vero::rtl::TDateTime relogio;
};
Instante AgoraEm(int AMinutos, int AFuso) {
  const int64_t segundos =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() +
      (AMinutos + AFuso) * 60;
  const std::time_t t = static_cast<std::time_t>(segundos);
  std::tm campos{};
  gmtime_r(&t, &campos);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%dT%H:%M:%S", &campos);
  char fuso[16];
  std::snprintf(fuso, sizeof fuso, "%c%02d:%02d", AFuso < 0 ? '-' : '+', std::abs(AFuso) / 60, std::abs(AFuso) % 60);
  return {std::string(texto) + fuso, vero::rtl::UnixToDateTime(segundos)};
}

std::string Hora(vero::rtl::TDateTime AValor) { return vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", AValor); }

struct CasoHora {
  const char* nome;
  bool svrs;          // the address names the shared authority
  int minutos;        // the answer's time from now
  int fuso;           // the answer's zone, minutes off UTC
  bool umaHoraAMenos; // the hour is taken off
};

struct Hospedeiro {
  const char* fuso;
  int minutosUTC;  // the host's offset, as the C library must see it
};

class StatusSVRS : public ComponenteNFe {
 protected:
  // The stand-in's table with the status address under the shared
  // authority's host name.
  void AoSVRS() {
    Configurar(nfe, vero::rtl::StringReplace(servidor.TabelaServicos(), "/ws/NFeStatusServico4.asmx",
                                             "/svrs.rs.gov.br/ws/NFeStatusServico4.asmx", vero::rtl::rfReplaceAll));
  }
};

class StatusHora : public StatusSVRS, public ::testing::WithParamInterface<std::tuple<Hospedeiro, CasoHora>> {};

TEST_P(StatusHora, TheCorrectionComparesInstants) {
  const auto& [hospedeiro, caso] = GetParam();
  FusoDoProcesso fuso(hospedeiro.fuso);
  ASSERT_EQ(vero::rtl::LocalUTCOffsetMinutes(), hospedeiro.minutosUTC) << hospedeiro.fuso;
  if (caso.svrs) AoSVRS();
  const Instante resposta = AgoraEm(caso.minutos, caso.fuso);
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "dhRecbto"}, {"texto", resposta.texto}}}});
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  ASSERT_TRUE(status.Executar());
  EXPECT_EQ(status.URL.find("svrs.rs.gov.br") != std::string::npos, caso.svrs) << status.URL;
  const vero::rtl::TDateTime esperado =
      caso.umaHoraAMenos ? vero::rtl::IncHour(resposta.relogio, -1) : resposta.relogio;
  EXPECT_EQ(Hora(status.dhRecbto), Hora(esperado)) << resposta.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Fusos, StatusHora,
    ::testing::Combine(::testing::Values(Hospedeiro{"UTC", 0}, Hospedeiro{"America/Sao_Paulo", -180}),
                       ::testing::Values(CasoHora{"BrasiliaAgora", true, 0, -180, false},
                                         CasoHora{"UTCAgora", true, 0, 0, false},
                                         CasoHora{"ManausAgora", true, 0, -240, false},
                                         CasoHora{"UmaHoraAFrente", true, 60, -180, true},
                                         CasoHora{"UmaHoraAtras", true, -60, -180, true},
                                         CasoHora{"QuarentaMinutos", true, 40, -180, false},
                                         CasoHora{"OutraAutoridade", false, 60, -180, false})),
    [](const auto& info) {
      std::string fuso = std::get<0>(info.param).fuso;
      for (char& c : fuso)
        if (c == '/') c = '_';
      return fuso + "_" + std::get<1>(info.param).nome;
    });

// Far from now, inside and outside the last daylight-saving season.
TEST_F(StatusSVRS, DaylightSavingTimeKeepsTheHour) {
  FusoDoProcesso fuso("UTC");
  AoSVRS();
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"2019-01-10T10:00:00-02:00", "2019-01-10 10:00:00"},
                        Caso{"2019-03-10T10:00:00-03:00", "2019-03-10 09:00:00"}}) {
    servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "dhRecbto"}, {"texto", c.texto}}}});
    TNFeStatusServico& status = nfe.WebServices().StatusServico();
    ASSERT_TRUE(status.Executar());
    EXPECT_EQ(Hora(status.dhRecbto), c.esperado) << c.texto;
  }
}

}  // namespace
}  // namespace vero::documents::nfe::testes
