#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "testsupport/PortaLivre.h"
#include "JanelaTeste.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/tests/net/TestClient.h"
#include "monitor/app/ObjetosComando.h"

namespace vero::monitor {
namespace {

using CicloJanela = teste::JanelaTeste;

using vero::testsupport::PortaLivre;

// A window destroyed while a client keeps sending commands: its connection
// threads end before the handlers that reach into the window go (under
// ThreadSanitizer, one still reading them is a reported race), and the
// client sees its connection closed.
TEST_F(CicloJanela, DestroyedWhileAClientSendsEndsTheConnectionFirst) {
  const int porta = PortaLivre();
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n");
  Janela().DoVozuTimer();
  ASSERT_TRUE(Janela().TcpServer().Ativo());

  vero::testing::TestClient cliente(porta);
  std::atomic<int> respostas{0};
  std::atomic<bool> fechada{false};
  std::thread conversa([&] {
    try {
      // The greeting, then one command after another.
      for (std::string c; c != "\x03";) {
        c = cliente.Receive(1);
        if (c.empty()) throw std::runtime_error("no greeting");
      }
      for (;;) {
        cliente.Send("VOZU.Ativo\r\n.\r\n");
        if (cliente.Receive(10) != "OK: ATIVO\x03") break;
        ++respostas;
      }
    } catch (const std::exception&) {
      // Sending on a connection the window closed.
    }
    fechada.store(cliente.ClosedByServer());
    vero::rtl::EventLoop::Main().WakeUp();
  });

  auto& laco = vero::rtl::EventLoop::Main();
  EXPECT_TRUE(laco.WaitFor([&] { return respostas.load() >= 3; }, std::chrono::seconds(20)));
  fJanela.reset();
  conversa.join();
  EXPECT_TRUE(fechada.load());
}

TEST_F(CicloJanela, CloseButtonMinimisesAShownWindowAndClosesAMinimisedOne) {
  Janela().Restaurar1Click();
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsNormal);
  EXPECT_FALSE(Janela().Close());
  EXPECT_EQ(Janela().WindowState(), TWindowState::wsMinimized);
  EXPECT_EQ(fHost.Minimizacoes, 1);
  EXPECT_TRUE(Janela().Close());
  EXPECT_TRUE(Janela().Fechada());
}

TEST_F(CicloJanela, EncerrarClosesAShownWindow) {
  Janela().Restaurar1Click();
  Janela().Encerrar1Click();
  EXPECT_TRUE(Janela().Fechada());
  EXPECT_TRUE(fHost.Caixas.empty());
}

TEST_F(CicloJanela, OneCommandObjectPerFamilyInEachTable) {
  ASSERT_EQ(FamiliasComando().size(), 28u);
  std::vector<int> ordens;
  for (const TFamiliaComando& familia : FamiliasComando()) {
    EXPECT_NE(Janela().ObjetoComando(familia.Nome), nullptr) << familia.Nome;
    EXPECT_TRUE(ObjetoPermitido(familia.Nome)) << familia.Nome;
    ordens.push_back(familia.OrdemLiberacao);
  }
  // Every object has its own place in the freeing order.
  std::sort(ordens.begin(), ordens.end());
  for (int i = 0; i < static_cast<int>(ordens.size()); ++i) EXPECT_EQ(ordens[static_cast<size_t>(i)], i);
  EXPECT_EQ(Janela().ObjetoComando("FOO"), nullptr);
}

TEST_F(CicloJanela, DocumentFamiliesByTheirPrefix) {
  for (const char* texto : {"BOLETO.x", "email.x", "NFE.x", "Sat.x", "MDFE.x", "GNRE.x", "ESOCIAL.x", "REINF.x",
                            "BPE.x", "CTE.x", "CNPJ.x", "NFSE.x", "CPF.x"}) {
    EXPECT_TRUE(IniciaComFamiliaDocumento(texto)) << texto;
  }
  for (const char* texto : {"ECF.x", "ESCPOS.x", "GTIN.x", "EXTRATOAPI.x", "VOZU.x", "BAL.x", "ativo"}) {
    EXPECT_FALSE(IniciaComFamiliaDocumento(texto)) << texto;
  }
}

}  // namespace
}  // namespace vero::monitor
