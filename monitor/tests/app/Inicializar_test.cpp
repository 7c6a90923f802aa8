#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <regex>
#include <string>

#include "testsupport/PortaLivre.h"
#include "JanelaTeste.h"
#include "foundation/runtime/EventLoop.h"
#include "monitor/app/AvisosConfiguracao.h"

namespace vero::monitor {
namespace {

// A listening socket on a free loopback port; the port stays taken while it lives.
class PortaOcupada {
 public:
  PortaOcupada() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    ::listen(fd, 1);
    socklen_t n = sizeof(a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    porta = ntohs(a.sin_port);
  }
  ~PortaOcupada() { ::close(fd); }
  int fd;
  int porta;
};

using vero::testsupport::PortaLivre;

class Inicializar : public teste::JanelaTeste {
 protected:
  void TearDown() override {
    if (fJanela) fJanela->DesativarEquipamentos();
    teste::JanelaTeste::TearDown();
  }
};

TEST_F(Inicializar, FirstStartWithoutIniWelcomesAndOpensTheConfiguration) {
  Janela().DoVozuTimer();
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Titulo, "Bem vindo ao VeroRevaruz");
  EXPECT_EQ(fHost.Caixas[0].Texto,
            "Bem vindo ao VeroRevaruz,\r\n\r\nPor favor configure o VeroRevaruz, \r\ninformando o Método de "
            "Monitoramento, e a configuração \r\ndos Equipamentos de Automação ligados a essa máquina.\r\n\r\n"
            "IMPORTANTE: Após configurar o Método de Monitoramento\r\n o VeroRevaruz deve ser reiniciado");
  EXPECT_TRUE(Controle<TPanel>("pConfig").Visible());
  EXPECT_EQ(Controle<TButton>("bConfig").Text(), "&Salvar");
  EXPECT_FALSE(Janela().TcpServer().Ativo());
  EXPECT_FALSE(Janela().Timer1().Enabled());
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsNormal);
  EXPECT_EQ(fHost.Minimizacoes, 0);
}

TEST_F(Inicializar, ConfigurationPanelRefusesToClose) {
  Janela().DoVozuTimer();
  fHost.Caixas.clear();
  EXPECT_FALSE(Janela().Close());
  EXPECT_FALSE(Janela().Fechada());
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Texto,
            "Por favor \"Salve\" ou \"Cancele\" as configurações efetuadas antes de fechar o programa");
}

TEST_F(Inicializar, TcpChannelLogsItsOpeningLines) {
  const int porta = PortaLivre();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n");
  Janela().DoVozuTimer();
  EXPECT_TRUE(Janela().TcpServer().Ativo());
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsMinimized);
  auto log = LinhasLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0], "ZariDozuzezORUR Ver." + VersaoMonitor);
  EXPECT_EQ(log[1], "Aguardando comandos Vozu");
  EXPECT_TRUE(std::regex_match(log[2], std::regex(R"(Endereço Local: \[.+\],   IP: (   [0-9.]+)*)"))) << log[2];
  EXPECT_EQ(log[3], "Porta: [" + std::to_string(porta) + "]");
  EXPECT_EQ(log[4], "Log de comandos será gravado em: " + Pasta() + "LOG.TXT");
  EXPECT_EQ(Janela().TextoStatusMonitor(), "Monitorando Porta: " + std::to_string(porta));
}

// The start-up's log lines serve no message: a client's command (the
// server is on half way through) or a channel tick would run on a window
// still starting. What was handed over runs once the start-up is over.
TEST_F(Inicializar, NothingHandedOverRunsInsideTheStartUp) {
  const int porta = PortaLivre();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n");
  bool iniciando = false;
  bool rodou = false;
  bool rodouIniciando = false;
  vero::rtl::EventLoop::Main().Post([&] {
    rodou = true;
    rodouIniciando = iniciando;
  });
  iniciando = true;
  Janela().DoVozuTimer();
  iniciando = false;
  ASSERT_TRUE(Janela().TcpServer().Ativo());
  EXPECT_GE(LinhasLog().size(), 5u) << "the start-up wrote its log lines";
  EXPECT_FALSE(rodou);
  vero::rtl::EventLoop::Main().ProcessMessages();
  EXPECT_TRUE(rodou);
  EXPECT_FALSE(rodouIniciando);
}

TEST_F(Inicializar, PortInUseIsAProblemAndTheChannelStaysOff) {
  PortaOcupada ocupada;
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(ocupada.porta) + "\r\n");
  try {
    Janela().Inicializar();
    FAIL() << "no problem reported";
  } catch (const std::exception& e) {
    std::string m = e.what();
    EXPECT_EQ(m.rfind("\r\nErro: ", 0), 0u) << m;
    EXPECT_NE(m.find("Não foi possível criar serviço na porta: " + std::to_string(ocupada.porta)), std::string::npos);
  }
  EXPECT_FALSE(Janela().TcpServer().Ativo());
  for (const std::string& l : LinhasLog()) EXPECT_EQ(l.rfind("Porta:", 0), std::string::npos) << l;
}

TEST_F(Inicializar, EqualFoldersInWatchedModeAreReportedAndNotWatched) {
  std::filesystem::create_directories(Pasta() + "io");
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTXT_Entrada=" + Pasta() +
              "io/ENT.TXT\r\nTXT_Saida=" + Pasta() + "io/SAI.TXT\r\n");
  try {
    Janela().Inicializar();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "\r\nUse diretórios diferentes para entrada e saída.");
  }
  EXPECT_FALSE(Janela().Timer1().Enabled());
  auto log = LinhasLog();
  ASSERT_GE(log.size(), 5u);
  EXPECT_EQ(log[2], "Monitorando Arquivos em: " + Pasta() + "io/");
  EXPECT_EQ(log[3], "Respostas gravadas em: " + Pasta() + "io/");
  EXPECT_EQ(log[4], "ATENÇÃO: Use diretórios diferentes para entrada e saída.");
}

TEST_F(Inicializar, ProblemsOfSeveralStepsComeTogether) {
  const int porta = PortaLivre();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n");
  Janela().Inicializar();
  ASSERT_TRUE(Janela().TcpServer().Ativo());
  // Again without switching the server off: its port cannot change now.
  std::filesystem::create_directories(Pasta() + "io");
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTCP_Porta=" + std::to_string(porta + 1) +
              "\r\nTXT_Entrada=" + Pasta() + "io/ENT.TXT\r\nTXT_Saida=" + Pasta() + "io/SAI.TXT\r\n");
  try {
    Janela().Inicializar();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "\r\nNão é possível modificar as propriedades com o componente Ativo"
                 "\r\nUse diretórios diferentes para entrada e saída.");
  }
}

TEST_F(Inicializar, FailedStartUpReachesTheExceptionHandler) {
  std::filesystem::create_directories(Pasta() + "io");
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTXT_Entrada=" + Pasta() +
              "io/ENT.TXT\r\nTXT_Saida=" + Pasta() + "io/SAI.TXT\r\n");
  EXPECT_THROW(Janela().DoVozuTimer(), std::exception);
  EXPECT_EQ(fHost.Minimizacoes, 0) << "the window is not minimised after a failed start";
  Janela().ApplicationProperties1Exception(std::make_exception_ptr(vero::rtl::Exception("falhou")));
  EXPECT_EQ(Controle<TStatusBar>("StatusBar1").Panel(0), "Exception");
  EXPECT_EQ(LinhasLog().back(), "falhou");
}

// A start-up that fails says why where a person looks: the status bar in
// one line and a box with a line per problem, not "Exception"; a failure of
// something else afterwards is "Exception" again, and a good start clears
// the reason.
TEST_F(Inicializar, FailedStartUpShowsItsReasonInTheStatusBarAndABox) {
  PortaOcupada ocupada;
  const int livre = PortaLivre();
  std::filesystem::create_directories(Pasta() + "io");
  struct Caso {
    std::string nome;
    std::string ini;
    std::string status;  // a text the status bar holds (the whole of it when exato)
    bool exato;
    std::string caixa;
  };
  const std::string porta = std::to_string(ocupada.porta);
  const Caso casos[] = {
      {"porta em uso", "[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + porta + "\r\n",
       "Não foi possível criar serviço na porta: " + porta, false,
       "Não foi possível criar serviço na porta: " + porta},
      {"pastas iguais", "[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTXT_Entrada=" + Pasta() +
           "io/ENT.TXT\r\nTXT_Saida=" + Pasta() + "io/SAI.TXT\r\n",
       "Use diretórios diferentes para entrada e saída.", true, "Use diretórios diferentes para entrada e saída."},
  };
  auto& status = Controle<TStatusBar>("StatusBar1");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    EscreverIni(caso.ini);
    std::exception_ptr erro;
    try {
      Janela().Inicializar();
    } catch (...) {
      erro = std::current_exception();
    }
    ASSERT_TRUE(erro);
    fHost.Caixas.clear();
    Janela().ApplicationProperties1Exception(erro);
    const std::string painel = status.Panel(0);
    if (caso.exato) {
      EXPECT_EQ(painel, caso.status);
    } else {
      EXPECT_NE(painel.find(caso.status), std::string::npos) << painel;
    }
    EXPECT_EQ(painel.find_first_of("\r\n"), std::string::npos) << painel;
    ASSERT_EQ(fHost.Caixas.size(), 1u);
    EXPECT_EQ(fHost.Caixas[0].Titulo, "VeroRevaruz");
    EXPECT_NE(fHost.Caixas[0].Texto.find(caso.caixa), std::string::npos) << fHost.Caixas[0].Texto;
    EXPECT_NE(fHost.Caixas[0].Texto.rfind('\n', 0), 0u) << "no blank line first";
    Janela().DesativarEquipamentos();
  }

  // Two problems: one line in the bar, a line each in the box.
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(livre) + "\r\n");
  Janela().Inicializar();
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nMonitorarPasta=1\r\nTCP_Porta=" + std::to_string(livre + 1) +
              "\r\nTXT_Entrada=" + Pasta() + "io/ENT.TXT\r\nTXT_Saida=" + Pasta() + "io/SAI.TXT\r\n");
  std::exception_ptr erro;
  try {
    Janela().Inicializar();
  } catch (...) {
    erro = std::current_exception();
  }
  ASSERT_TRUE(erro);
  fHost.Caixas.clear();
  Janela().ApplicationProperties1Exception(erro);
  EXPECT_EQ(status.Panel(0),
            "Não é possível modificar as propriedades com o componente Ativo; "
            "Use diretórios diferentes para entrada e saída.");
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Texto,
            "Não é possível modificar as propriedades com o componente Ativo\n"
            "Use diretórios diferentes para entrada e saída.");

  // Anything else is the handler's "Exception", with no box.
  fHost.Caixas.clear();
  Janela().ApplicationProperties1Exception(std::make_exception_ptr(vero::rtl::Exception("outra falha")));
  EXPECT_EQ(status.Panel(0), "Exception");
  EXPECT_TRUE(fHost.Caixas.empty());

  // A good start after a failed one clears the reason.
  Janela().DesativarEquipamentos();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + porta + "\r\n");
  try {
    Janela().Inicializar();
  } catch (...) {
    erro = std::current_exception();
  }
  Janela().ApplicationProperties1Exception(erro);
  ASSERT_NE(status.Panel(0).find(porta), std::string::npos);
  Janela().DesativarEquipamentos();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(PortaLivre()) + "\r\n");
  Janela().Inicializar();
  EXPECT_EQ(status.Panel(0), "");
}

// Warnings of the shown marks come before the command in the log.
TEST_F(Inicializar, ConfigurationWarningsBeforeTheCommand) {
  std::filesystem::create_directories(Pasta() + "in");
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nTXT_Entrada=" + Pasta() + "in/ENT.TXT\r\nTXT_Saida=" + Pasta() +
              "in/SAI.TXT\r\n");
  Janela().DoVozuTimer();
  Controle<TImage>("imgErrCertificado").SetVisible(true);
  Controle<TImage>("imgErrWebServer").SetVisible(true);
  Controle<TImage>("imgErrSAT").SetVisible(true);
  std::ofstream(Pasta() + "in/ENT.TXT", std::ios::binary) << "ECF.Ativar\r\nNFE.StatusServico\r\n";
  Janela().DoVozuTimer();
  auto log = LinhasLog();
  auto nfe = std::find(log.begin(), log.end(), "NFE.StatusServico");
  ASSERT_NE(nfe, log.end());
  ASSERT_GE(nfe - log.begin(), 2);
  EXPECT_EQ(*(nfe - 2), "ALERTA: - Certificado não configurado (Menu: DFE / CERTIFICADOS)");
  EXPECT_EQ(*(nfe - 1), "- WebService não configurado (Menu: DFE / WEBSERVICES)");
  auto ecf = std::find(log.begin(), log.end(), "ECF.Ativar");
  ASSERT_NE(ecf, log.end());
  EXPECT_EQ((ecf - 1)->rfind("ALERTA", 0), std::string::npos) << "no warning for a device family";
}

struct CasoAviso {
  const char* familia;
  std::vector<std::string> visiveis;
  const char* aviso;
};

class Avisos : public ::testing::TestWithParam<CasoAviso> {};

TEST_P(Avisos, LinesOfTheVisibleMarks) {
  const CasoAviso& c = GetParam();
  auto visivel = [&](std::string_view m) {
    return std::find(c.visiveis.begin(), c.visiveis.end(), std::string(m)) != c.visiveis.end();
  };
  EXPECT_EQ(TextoAvisoConfiguracao(c.familia, visivel), c.aviso);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Avisos,
    ::testing::Values(
        CasoAviso{"CTE", {"imgErrWebServer"}, "ALERTA: - WebService não configurado (Menu: DFE / WEBSERVICES)"},
        CasoAviso{"GTIN", {}, ""},
        CasoAviso{"SAT", {"imgErrSAT", "imgErrCertificado"}, "ALERTA: - Falha nas configurações SAT (Menu: SAT)"},
        CasoAviso{"EMAIL", {"imgErrEmail"}, "ALERTA: - Falha nas configurações de e-mail (Menu: E-MAIL)"},
        CasoAviso{"BOLETO", {"imgErrCNPJBoleto"},
                  "ALERTA: - Falha nas configurações de Boleto (Menu: BOLETO / CEDENTE)"},
        CasoAviso{"ECF", {"imgErrCertificado", "imgErrSAT"}, ""}));

}  // namespace
}  // namespace vero::monitor
