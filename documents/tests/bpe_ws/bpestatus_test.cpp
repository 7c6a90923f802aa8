// The BP-e status query against the stand-in of the authorities: the
// request as the stand-in recorded it (no SOAP header, the body element
// and its namespace, a message valid under the schema), the answer fields,
// the settings the call borrows and gives back, and the shared
// authoriser's one-hour correction.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/tests/bpe_ws/ComponenteBPeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

class StatusBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    ConfigurarParaStandIn(conf);
    conf.WebServices().SetTimeOut(60000);
    Enderecos("/ws/BPeStatusServico.asmx");
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // Sections of the stand-in: SP homologation (the metropolitan model
  // through Usar) and the contingency servers with no address.
  void Enderecos(const std::string& ACaminho) {
    const std::string url = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + ACaminho;
    bpe.ConfiguracoesBPe().Arquivos().SetIniServicos(
        pasta.Write("enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + url +
                                         "\n\n[BPeTM_SP_H]\nUsar=BPe_SP_H\n\n[BPe_SVC-AN_H]\nBPeStatusServico_1.00=\n"));
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "bpestatusservico") r.push_back(p);
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-ws"};
  TComponenteBPe bpe;
};

TEST_F(StatusBPe, SendsTheBodyWithoutHeaderAndReadsTheAnswer) {
  std::vector<std::string> log;
  bpe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  bpe.ConfiguracoesBPe().WebServices().SetAjustaAguardaConsultaRet(true);
  bpe.SSL().SetSSLType(TSSLType::LT_TLSv1_1);
  TBPeStatusServico s(bpe);
  const std::string cabecalho = s.HeaderElement;

  ASSERT_TRUE(s.Executar()) << s.Msg;
  EXPECT_EQ(s.versao, "1.00");
  EXPECT_EQ(s.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(s.verAplic, "RS20240801BPe");
  EXPECT_EQ(s.cStat, 107);
  EXPECT_EQ(s.xMotivo, "Servico em Operacao");
  EXPECT_EQ(s.cUF, 43);
  EXPECT_EQ(s.TMed, 3);
  EXPECT_EQ(s.xObs, "");
  EXPECT_NE(s.dhRecbto, 0);
  // Without xObs the message still ends with the line break.
  EXPECT_EQ(s.Msg, "Servico em Operacao\r\n");
  EXPECT_EQ(bpe.ConfiguracoesBPe().WebServices().AguardarConsultaRet(), 3000u);
  EXPECT_EQ(s.Servico, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeStatusServico");
  EXPECT_EQ(s.SoapAction, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeStatusServico/bpeStatusServicoBP");
  EXPECT_EQ(s.VersaoServico, "1.00");
  EXPECT_EQ(s.ArqEnv, "ped-sta");
  EXPECT_EQ(s.ArqResp, "sta");
  // Status 4 while it runs, idle after; the TLS version and the header
  // element it borrowed are given back.
  EXPECT_EQ(bpe.Estados, (std::vector<uint8_t>{4, 0}));
  EXPECT_EQ(bpe.SSL().SSLType(), TSSLType::LT_TLSv1_1);
  EXPECT_EQ(s.HeaderElement, cabecalho);
  bool achou = false;
  for (const auto& l : log)
    if (l.rfind("Versão Layout: 1.00 \r\nAmbiente: 2\r\nVersão Aplicativo: RS20240801BPe \r\nStatus Código: 107\r\n"
                "Status Descrição: Servico em Operacao\r\nUF: RS\r\nRecebimento: ",
                0) == 0 &&
        l.find("\r\nTempo Médio: 3\r\nRetorno: \r\nObservação: \r\n") != std::string::npos)
      achou = true;
  EXPECT_TRUE(achou);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_FALSE(p.value("cabecalho", true));
  EXPECT_EQ(p.value("elemento", ""), "bpeDadosMsg");
  EXPECT_EQ(p.value("namespace", ""), "http://www.portalfiscal.inf.br/bpe/wsdl/BPeStatusServico");
  EXPECT_EQ(p.value("mensagem", ""), "consStatServBPe");
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  const std::string corpo = p.value("corpo", "");
  EXPECT_NE(corpo.find("<consStatServBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                       "<xServ>STATUS</xServ></consStatServBPe>"),
            std::string::npos)
      << corpo;
  EXPECT_EQ(corpo.find("cUF"), std::string::npos) << corpo;
  bool acao = false;
  for (const auto& h : p["cabecalhos"])
    if (h.get<std::string>().find("bpeStatusServicoBP") != std::string::npos) acao = true;
  EXPECT_TRUE(acao) << p["cabecalhos"].dump();
}

TEST_F(StatusBPe, OtherCodeIsFalseAndKeepsTheAnswer) {
  servidor.DefinirFalhas({{"bpestatusservico", {{"modo", "paralisado"}}}});
  TBPeStatusServico s(bpe);
  EXPECT_FALSE(s.Executar());
  EXPECT_EQ(s.cStat, 108);
  EXPECT_EQ(s.xMotivo, "Servico Paralisado Momentaneamente");
  EXPECT_EQ(s.xObs, "Manutencao programada");
  EXPECT_EQ(s.Msg, "Servico Paralisado Momentaneamente\r\nManutencao programada");
}

TEST_F(StatusBPe, MetropolitanModelFollowsItsRedirection) {
  bpe.ConfiguracoesBPe().Geral().SetModeloDF(TModeloBPe::moBPeTM);
  TBPeStatusServico s(bpe);
  ASSERT_TRUE(s.Executar()) << s.Msg;
  EXPECT_EQ(s.URL, "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/BPeStatusServico.asmx");
  EXPECT_EQ(Pedidos().size(), 1u);
}

// A failed call leaves the borrowed settings as they were and the
// component idle.
TEST_F(StatusBPe, FailuresGiveTheSettingsBack) {
  bpe.SSL().SetSSLType(TSSLType::LT_TLSv1_3);
  servidor.DefinirFalhas({{"bpestatusservico", {{"modo", "http500"}}}});
  TBPeStatusServico s(bpe);
  const std::string cabecalho = s.HeaderElement;
  try {
    s.Executar();
    ADD_FAILURE() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Erro HTTP: 500"), std::string::npos) << e.what();
  }
  // The text the base raises for a failure it does not word itself.
  EXPECT_EQ(s.GerarMsgErro(std::runtime_error("x")),
            "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
  EXPECT_EQ(bpe.SSL().SSLType(), TSSLType::LT_TLSv1_3);
  EXPECT_EQ(s.HeaderElement, cabecalho);
  EXPECT_EQ(bpe.Estados.back(), 0);

  // The contingency section has no address: refused before sending.
  bpe.ConfiguracoesBPe().Geral().SetFormaEmissao(VozuDFeConversao::TVozuTipoEmissao::teSVCAN);
  servidor.Reiniciar();
  try {
    s.Executar();
    ADD_FAILURE() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("URL para o serviço \"BPeStatusServico\" não encontrada na sessão \"BPe_SVC-AN_H\""), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Pedidos().empty());
  EXPECT_EQ(bpe.SSL().SSLType(), TSSLType::LT_TLSv1_3);
}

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
  bool svrs;           // the address names the shared authoriser's host
  int minutos;         // the answer's time from now
  bool umaHoraAMenos;  // the hour is taken off
};

void PrintTo(const CasoHora& ACaso, std::ostream* AOut) { *AOut << ACaso.nome; }

class StatusHora : public StatusBPe, public ::testing::WithParamInterface<CasoHora> {};

TEST_P(StatusHora, SharedAuthoriserAnswersLoseAnHour) {
  const CasoHora& caso = GetParam();
  if (caso.svrs) Enderecos("/bpe-homologacao.svrs.rs.gov.br/ws/BPeStatusServico.asmx");
  const Instante resposta = AgoraEm(caso.minutos, -180);
  servidor.DefinirFalhas({{"bpestatusservico", {{"modo", "dhRecbto"}, {"texto", resposta.texto}}}});
  TBPeStatusServico s(bpe);
  ASSERT_TRUE(s.Executar()) << s.Msg;
  EXPECT_EQ(s.URL.find(cHostSVRS) != std::string::npos, caso.svrs) << s.URL;
  const vero::rtl::TDateTime esperado =
      caso.umaHoraAMenos ? vero::rtl::IncHour(resposta.relogio, -1) : resposta.relogio;
  EXPECT_EQ(Hora(s.dhRecbto), Hora(esperado)) << resposta.texto;
}

INSTANTIATE_TEST_SUITE_P(Casos, StatusHora,
                         ::testing::Values(CasoHora{"Agora", true, 0, false},
                                           CasoHora{"SessentaEUmAFrente", true, 61, true},
                                           CasoHora{"SessentaEUmAtras", true, -61, true},
                                           CasoHora{"QuarentaMinutos", true, 40, false},
                                           CasoHora{"OutroServidor", false, 61, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The built-in table's shared-authoriser status addresses carry the host
// the correction looks for.
TEST(StatusBPeTabela, SharedAuthoriserSectionsNameTheCorrectedHost) {
  TComponenteBPe c;
  c.ConfiguracoesBPe().Arquivos().SetIniServicos("/nao/existe/enderecos.ini");
  for (bool homologacao : {false, true})
    EXPECT_NE(c.ObterURLServico("BPe", "SVRS", homologacao, "BPeStatusServico", 1.0).find("svrs.rs.gov.br"),
              std::string::npos);
}

}  // namespace
}  // namespace vero::documents::bpe
