// The cheque printers on a pseudo-terminal pair: the escape-code drivers'
// presence probes and the PertoCheck exchange (frames, ACK and NAK, status
// answers, stray bytes, answers split over writes).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "devices/cheque/ReviRIV.h"
#include "devices/cheque/ReviRIVPerto.h"
#include "devices/tests/cheque/SimuladorCheque.h"
#include "devices/tests/transport/TransportTestSupport.h"
#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {
namespace {

using testing::TParPty;
using testing::TSimuladorCheque;
using Relogio = std::chrono::steady_clock;

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "(sem erro)";
}

// Answers the request, whenever it arrives complete, with one byte.
TSimuladorCheque::TTratador ResponderA(std::string pedido, std::string resposta) {
  return [pedido, resposta](const std::string& p) -> std::pair<std::size_t, std::string> {
    const auto i = p.find(pedido);
    if (i == std::string::npos) return {0, ""};
    return {i + pedido.size(), resposta};
  };
}

TEST(ChequeSerial, SondasDePresenca) {
  using M = TReviRIVModelo;
  const std::string nul(1, '\0');
  struct {
    M modelo;
    std::string pedido, resposta;
    bool pronto;
  } const casos[] = {
      {M::chqChronos, nul, std::string(1, '\0'), true},
      {M::chqChronos, nul, "\x04", false},
      {M::chqSotomaq, nul, "\xFB", true},  // every bit but bit 2
      {M::chqSotomaq, nul, "\x0C", false},
      {M::chqMenno, "\x1B\x3F", "1", true},
      {M::chqMenno, "\x1B\x3F", "0", false},
      {M::chqUrano, "\xAA\x06\x80", std::string(1, '\0'), true},
      {M::chqUrano, "\xAA\x06\x80", "\x02", false},
  };
  for (const auto& c : casos) {
    TParPty pty(::testing::TempDir());
    TSimuladorCheque sim(pty.B(), ResponderA(c.pedido, c.resposta));
    TReviRIV chq;
    chq.SetModelo(c.modelo);
    chq.SetPorta(pty.A());
    EXPECT_EQ(chq.ChequePronto(), c.pronto) << chq.ModeloStr() << " " << int(uint8_t(c.resposta[0]));
    EXPECT_EQ(sim.Recebido(), c.pedido) << chq.ModeloStr();
    EXPECT_FALSE(chq.Ativo());
  }
}

// A printer that does not answer the probe: the read failure reaches the
// caller and the port is closed again.
TEST(ChequeSerial, SondaSemRespostaFalha) {
  for (auto modelo : {TReviRIVModelo::chqChronos, TReviRIVModelo::chqUrano}) {
    TParPty pty(::testing::TempDir());
    TSimuladorCheque sim(pty.B(), [](const std::string&) { return std::pair<std::size_t, std::string>{0, ""}; });
    TReviRIV chq;
    chq.SetModelo(modelo);
    chq.SetPorta(pty.A());
    EXPECT_THROW(chq.ChequePronto(), std::exception) << chq.ModeloStr();
    EXPECT_FALSE(chq.Device().Ativo());
  }
}

TEST(ChequeSerial, LinhaEVersoDosDriversDeEscape) {
  TParPty pty(::testing::TempDir());
  TSimuladorCheque sim(pty.B(), [](const std::string&) { return std::pair<std::size_t, std::string>{0, ""}; });
  TReviRIV chq;
  chq.SetModelo(TReviRIVModelo::chqUrano);
  chq.SetPorta(pty.A());
  chq.ImprimirLinha("Pague-se  ");
  vero::rtl::TStringList verso;
  verso.Add("Endosso");
  chq.SetModelo(TReviRIVModelo::chqSchalter);
  chq.SetPorta(pty.A());
  chq.ImprimirVerso(verso);
  const std::string esperado = "\x1B\x67Pague-se\x0A$" + std::string(20, ' ') + "Endosso\x0A\x0C";
  ASSERT_TRUE(testing::Esperar([&] { return sim.Recebido().size() >= esperado.size(); }, std::chrono::seconds(5)));
  EXPECT_EQ(sim.Recebido(), esperado);
}

// ---- PertoCheck ----

constexpr char STX = '\x02', ETX = '\x03', ACK = '\x06', NAK = '\x15';

std::string Quadro(const std::string& texto) {
  std::string f = std::string(1, STX) + "r" + texto + ETX;
  char bcc = 0;
  for (char c : f) bcc ^= c;
  return f + bcc;
}

// The PertoCheck at the far end: each complete frame (STX … ETX + check)
// is noted and answered by the handler's text; "NAK" refuses it.
class PertoSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    pty = std::make_unique<TParPty>(::testing::TempDir());
    sim = std::make_unique<TSimuladorCheque>(pty->B(), [this](const std::string& p) -> std::pair<std::size_t, std::string> {
      const auto ini = p.find(STX);
      if (ini == std::string::npos) return {p.size(), ""};
      const auto fim = p.find(ETX, ini);
      if (fim == std::string::npos || fim + 1 >= p.size()) return {0, ""};
      const std::string cmd = p.substr(ini + 1, fim - ini - 1);
      std::lock_guard<std::mutex> l(m);
      comandos.push_back(cmd);
      const std::string r = responder(cmd);
      if (r == "NAK") return {fim + 2, std::string(1, NAK)};
      return {fim + 2, antesDoAck + ACK + Quadro(r)};
    });
    chq.SetModelo(TReviRIVModelo::chqPerto);
    chq.SetPorta(pty->A());
    // Pseudo-terminals have no modem lines: DSR is up.
    chq.Device().Serial().SetModemLines(linhas);
  }
  std::vector<std::string> Comandos() {
    std::lock_guard<std::mutex> l(m);
    return comandos;
  }
  TReviRIVPerto& Perto() { return dynamic_cast<TReviRIVPerto&>(chq.RIV()); }

  struct TLinhas : IModemLines {
    bool CTS(int) override { return true; }
    bool DSR(int) override { return Dsr; }
    void SetRTS(int, bool) override {}
    void SetDTR(int, bool) override {}
    bool Dsr = true;
  };
  std::shared_ptr<TLinhas> linhas = std::make_shared<TLinhas>();
  std::unique_ptr<TParPty> pty;
  std::unique_ptr<TSimuladorCheque> sim;
  std::mutex m;
  std::vector<std::string> comandos;
  std::function<std::string(const std::string&)> responder = [](const std::string&) { return std::string("000"); };
  std::string antesDoAck;
  TReviRIV chq;
};

TEST_F(PertoSerial, ChequeLidoEPreenchido) {
  const std::string cmc7 = "000" "237" "1234" "0000567890" "000123" "456";
  responder = [&](const std::string& c) { return c == "=" ? cmc7 : std::string("000"); };
  chq.SetBanco("237");
  chq.SetValor(1234.56);
  // The setters already took the accents off (no code page).
  chq.SetFavorecido("Ana Lúcia");
  chq.SetCidade("lapa");
  chq.SetData(vero::rtl::EncodeDate(2026, 3, 5));
  chq.ImprimirCheque();
  EXPECT_EQ(Comandos(), (std::vector<std::string>{"=", "%ANA LUCIA", "#LAPA", "!05032026", ";0000000123456237"}));
  EXPECT_EQ(chq.CMC7(), cmc7);
  EXPECT_EQ(Perto().LidoBanco(), "237");
  EXPECT_EQ(Perto().LidoAgencia(), "1234");
  EXPECT_EQ(Perto().LidoConta(), "0000567890");
  EXPECT_EQ(Perto().LidoNumeroCheque(), "000123");
  EXPECT_EQ(Perto().LidoFinal(), "456");
  EXPECT_FALSE(Perto().Ocupado());
  EXPECT_FALSE(chq.Ativo());
  // Every frame carries its check byte.
  EXPECT_EQ(sim->Recebido().substr(0, 4), TReviRIVPerto::PreparaCmd("="));
}

TEST_F(PertoSerial, VersoEmDuasLinhasDe60) {
  vero::rtl::TStringList linhas3;
  for (const char* l : {"um", "dois", "tres"}) linhas3.Add(l);
  chq.ImprimirVerso(linhas3);
  const std::string primeira = "UM / DOIS / TRES / " + std::string(60 - 19, ' ');
  ASSERT_EQ(Comandos().size(), 1u);
  EXPECT_EQ(Comandos()[0], "\"" + primeira + "\xFF" + std::string(60, ' ') + "\xFF");
  vero::rtl::TStringList vazia;
  chq.ImprimirVerso(vazia);
  EXPECT_EQ(Comandos().size(), 1u);
}

TEST_F(PertoSerial, RecusasEStatusDeErro) {
  responder = [](const std::string& c) { return c == ">" ? std::string("NAK") : std::string("009 banco"); };
  EXPECT_EQ(Mensagem([&] { chq.DestravarCheque(); }), "PertoCheck não reconheceu o comando");
  EXPECT_EQ(Mensagem([&] { chq.TravarCheque(); }), "PertoCheck retorno erro: 009\n Banco diferente do solicitado.");
  EXPECT_FALSE(chq.Ativo());
  EXPECT_FALSE(Perto().Ocupado());
}

// Bytes before the ACK send the frame again; the answer may come in pieces.
TEST_F(PertoSerial, BytesPerdidosReenviamOQuadro) {
  int vezes = 0;
  sim.reset();
  sim = std::make_unique<TSimuladorCheque>(pty->B(), [&](const std::string& p) -> std::pair<std::size_t, std::string> {
    const auto fim = p.find(ETX);
    if (fim == std::string::npos || fim + 1 >= p.size()) return {0, ""};
    if (++vezes == 1) return {fim + 2, "\x11"};
    const std::string r = Quadro("000");
    sim->Escrever(std::string(1, ACK) + r.substr(0, 3));
    return {fim + 2, r.substr(3)};
  });
  chq.Ativar();
  chq.DestravarCheque();
  chq.Desativar();
  EXPECT_EQ(vezes, 2);
  EXPECT_EQ(sim->Recebido(), TReviRIVPerto::PreparaCmd(">") + TReviRIVPerto::PreparaCmd(">"));
  EXPECT_EQ(Perto().ComandoEnviado(), TReviRIVPerto::PreparaCmd(">"));
}

// Stray bytes that never stop end with the command's time-out instead of
// resending for ever.
TEST_F(PertoSerial, BytesPerdidosSemFimParamNoTempoLimite) {
  sim.reset();
  sim = std::make_unique<TSimuladorCheque>(pty->B(), [](const std::string& p) -> std::pair<std::size_t, std::string> {
    return {p.size(), "\x11"};
  });
  chq.Ativar();
  const auto inicio = Relogio::now();
  EXPECT_EQ(Mensagem([&] { chq.SetBomPara(vero::rtl::EncodeDate(2026, 4, 1)); }),
            "PertoCheck não responde\r\nTempo esgotado");
  EXPECT_LT(Relogio::now() - inicio, std::chrono::seconds(10));
  chq.Desativar();
}

TEST_F(PertoSerial, SemDSRNaoEstaPronta) {
  linhas->Dsr = false;
  EXPECT_EQ(Mensagem([&] { chq.DestravarCheque(); }), "A impressora de Cheques Perto não está pronta.");
  EXPECT_TRUE(Comandos().empty());
}

TEST_F(PertoSerial, ExigePortaSerial) {
  TReviRIV outro;
  outro.SetModelo(TReviRIVModelo::chqPerto);
  outro.SetPorta("FILE:/tmp/perto.prn");
  EXPECT_EQ(Mensagem([&] { outro.TravarCheque(); }), "Impressora de Cheques Perto requer\nPorta Serial (COMn)");
}

}  // namespace
}  // namespace vero::devices
