// Status, identification and cheque reading of the Epson dialect against a
// printer played by a TCP server on 127.0.0.1.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/TestBytes.h"

namespace vero::devices {
namespace {

using test::H;
using S = TVozuPosTipoStatus;

// Answers each known request with its bytes; requests it does not know,
// or that have no answer, get nothing.
class ImpressoraTCP {
 public:
  // The zeroed sin_port asks the system for a free port, which getsockname then reads back, so
  // tests running side by side do not collide. The socket already listens when the constructor
  // returns, so a client may connect at once.
  explicit ImpressoraTCP(std::map<std::string, std::string> respostas) : respostas_(std::move(respostas)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 4);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    porta_ = ntohs(a.sin_port);
    // Started last, in the body, when fd_ is ready and the members declared after thread_, such as
    // recebido_, are constructed.
    thread_ = std::thread([this] { Servir(); });
  }
  // The shutdown wakes a thread waiting in accept. A thread waiting in recv returns when its
  // client disconnects, so the printer under test must be deactivated before this runs, or the
  // join keeps waiting.
  ~ImpressoraTCP() {
    parar_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string Porta() const { return "TCP:127.0.0.1:" + std::to_string(porta_); }
  std::string Recebido() const { return recebido_; }

 private:
  // Serves one connection at a time and goes back to accept when the client leaves. That lets one
  // test open and close the port repeatedly.
  void Servir() {
    while (!parar_) {
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      std::string buf;
      char tmp[256];
      for (;;) {
        const ssize_t n = recv(c, tmp, sizeof tmp, 0);
        if (n <= 0) break;
        buf.append(tmp, std::size_t(n));
        recebido_ += std::string(tmp, std::size_t(n));
        bool mudou = true;
        // TCP may split or join requests, so buf is matched as a stream. The longest known request
        // at its start is answered and removed; if buf could still grow into a longer one, the
        // loop waits for more. With the answers of Normal, 1D 49 waits for its third byte, while
        // 10 04 05 matches nothing and is dropped byte by byte.
        while (!buf.empty() && mudou) {
          mudou = false;
          std::string melhor;
          bool prefixo = false;
          for (const auto& [pedido, resposta] : respostas_) {
            if (buf.compare(0, pedido.size(), pedido) == 0 && pedido.size() > melhor.size()) melhor = pedido;
            if (pedido.size() > buf.size() && pedido.compare(0, buf.size(), buf) == 0) prefixo = true;
          }
          if (!melhor.empty() && !(prefixo && melhor.size() < buf.size())) {
            const std::string& r = respostas_[melhor];
            // MSG_NOSIGNAL turns a write to a closed client into an error return, where SIGPIPE
            // would end the test process.
            if (!r.empty()) send(c, r.data(), r.size(), MSG_NOSIGNAL);
            buf.erase(0, melhor.size());
            mudou = true;
          } else if (!prefixo) {
            buf.erase(0, 1);
            mudou = true;
          }
        }
      }
      close(c);
    }
  }

  std::map<std::string, std::string> respostas_;
  int fd_ = -1;
  int porta_ = 0;
  // Atomic because the destructor sets it while the server thread reads it.
  std::atomic<bool> parar_{false};
  std::thread thread_;
  std::string recebido_;
};

const std::string EOT1 = H("10 04 01"), EOT2 = H("10 04 02"), EOT4 = H("10 04 04"), EOT5 = H("10 04 05"),
                  EOT8 = H("10 04 08 01"), GSI2 = H("1D 49 32");

// Answers of a printer with nothing to report. 16 is bits 1, 2 and 4, and the set bit 2 stands for
// a closed drawer. The strings carry explicit lengths so that their final zero is sent: _EPSON and
// the zero make 7 bytes.
std::map<std::string, std::string> Normal(char capacidades) {
  return {{EOT1, H("16")}, {EOT2, H("12")}, {EOT4, H("12")}, {GSI2, std::string(1, capacidades)},
          {H("1D 49 42"), std::string("_EPSON\0", 7)}, {H("1D 49 41"), std::string("_1.05\0", 6)},
          {H("1D 49 43"), std::string("_TM-T20\0", 8)}, {H("1D 49 44"), std::string("_X123\0", 6)}};
}

class EpsonStatusTest : public ::testing::Test {
 protected:
  // The server has to exist before SetPorta, since its port number is known only after the bind.
  void Iniciar(std::map<std::string, std::string> respostas) {
    printer = std::make_unique<ImpressoraTCP>(std::move(respostas));
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    p.SetPorta(printer->Porta());
  }
  // Closes the connection so that the server's recv ends and the join in its destructor can
  // return.
  void TearDown() override { p.Desativar(); }
  std::unique_ptr<ImpressoraTCP> printer;
  TVozuPosPrinter p;
};

TEST_F(EpsonStatusTest, FlagsFromTheRealTimeAnswers) {
  auto r = Normal('\0');
  r[EOT1] = H("68");  // bits 3, 5, 6 set, bit 2 clear
  r[EOT2] = H("24");  // bits 2, 5
  r[EOT4] = H("0C");  // bits 2, 3
  Iniciar(r);
  EXPECT_EQ(p.LerStatusImpressora(1), (TVozuPosPrinterStatus{S::stGavetaAberta, S::stOffLine, S::stErro,
                                                             S::stImprimindo, S::stTampaAberta, S::stSemPapel,
                                                             S::stPoucoPapel}));
  EXPECT_FALSE(p.Ativo());  // back as it was
  // The port is closed here, yet Imprimir must read the status and refuse to print. Of the several
  // flags set, the open cover is the one named in the message.
  p.SetVerificarImpressora(true);
  p.SetControlePorta(true);
  try {
    p.Imprimir("x");
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Impressora com Tampa Aberta");
  }
}

TEST_F(EpsonStatusTest, QuietPrinterAndInvertedDrawerSignal) {
  Iniciar(Normal('\0'));
  EXPECT_EQ(p.LerStatusImpressora(1), TVozuPosPrinterStatus{});
  // The same 16 answer now means an open drawer, since the setting reverses the sense of bit 2.
  p.ConfigGaveta().SinalInvertido = true;
  EXPECT_EQ(p.LerStatusImpressora(1), TVozuPosPrinterStatus{S::stGavetaAberta});
  EXPECT_EQ(p.TemCheque(), 0);
}

// Capability byte 08 has just bit 3 set, which announces both cheque and MICR but no cutter. With
// it the status reading also uses EOT5 and EOT8.
TEST_F(EpsonStatusTest, ChequeStatusWhenThePrinterHasACheque) {
  auto r = Normal('\x08');
  r[EOT5] = H("00");
  r[EOT8] = H("08");
  Iniciar(r);
  EXPECT_EQ(p.LerStatusImpressora(1),
            (TVozuPosPrinterStatus{S::stSlip, S::stTOF, S::stBOF, S::stMICR,
                                   S::stAguardandoSlip}));
  EXPECT_EQ(p.TemCheque(), 1);
  EXPECT_EQ(p.TemMICR(), 1);
  EXPECT_EQ(p.TemGuilhotina(), 0);
}

TEST_F(EpsonStatusTest, FailedReadingIsReportedInTheSet) {
  auto r = Normal('\0');
  r.erase(EOT2);  // no answer: the TCP read times out
  Iniciar(r);
  p.Device().SetTimeOutMilissegundos(100);
  const TVozuPosPrinterStatus st = p.LerStatusImpressora(2);
  EXPECT_TRUE(st.Has(S::stErroLeitura));
  EXPECT_FALSE(st.Has(S::stGavetaAberta));
  // Two attempts: the first request went out twice.
  const std::string rec = printer->Recebido();
  // Each attempt sends EOT1 and then EOT2, both starting with 10, so two attempts give at least
  // four such bytes.
  EXPECT_EQ(std::count(rec.begin(), rec.end(), '\x10') >= 4, true);
}

TEST_F(EpsonStatusTest, Identification) {
  Iniciar(Normal('\x4A'));  // bits 1, 3, 6
  // The leading underscore and the closing zero of each answer are stripped. The space before MICR
  // belongs to the expected text.
  EXPECT_EQ(p.LerInfoImpressora(),
            "Fabricante=EPSON\r\nFirmware=1.05\r\nModelo=TM-T20\r\nSerial=X123\r\nGuilhotina=1\r\nCheque=1\r\n"
            " MICR=1\r\nAutenticacao=1\r\n");
  EXPECT_EQ(p.TemAutenticacao(), 1);
}

// A literal with its embedded zero bytes (the closing one left out).
template <std::size_t N>
std::string Z(const char (&s)[N]) {
  // N counts the terminator the compiler adds, so N - 1 keeps a zero written in the literal
  // itself.
  return std::string(s, N - 1);
}

// The text returned starts at the first = or < and has no spaces or closing zero, so "= 1 2" gives
// "=12".
TEST(EpsonChequeTest, ChequeReading) {
  struct Caso {
    std::string Resposta;
    const char* Dados;
  };
  const Caso casos[] = {
      {Z("_\x01 12345 678=90\0"), "=90"},  // status byte second
      {Z("7*\x01 <1234<\0"), "<1234<"},    // status byte third
      {Z("_\x20 12345\0"), ""},             // status bit 5: no data
      {Z(" 4 5 =6\0"), ""},                  // unknown head
      {Z("= 1 2\0"), "=12"},                  // no status byte
  };
  for (const auto& c : casos) {
    ImpressoraTCP printer(std::map<std::string, std::string>{{H("1C 62"), c.Resposta}});
    TVozuPosPrinter p;
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    p.SetPorta(printer.Porta());
    p.Ativar();
    EXPECT_EQ(p.Dialeto().LeituraCheque(), c.Dados) << c.Resposta;
    // Must come before the server goes out of scope, for the same reason as in TearDown.
    p.Desativar();
  }
}

// With no known requests the server stays silent, so TxRx runs its full wait. The lower bound
// leaves 100 ms of slack for timers, and the upper one shows that the wait does end.
TEST_F(EpsonStatusTest, QuestionAndAnswerWaitsAtLeast1500msOnTCP) {
  Iniciar({});
  p.Ativar();
  const auto t0 = std::chrono::steady_clock::now();
  try {
    p.TxRx(H("10 04 01"));
  } catch (const std::exception&) {
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_GE(ms, 1400);
  EXPECT_LT(ms, 3000);
  EXPECT_EQ(p.Device().TimeOutMilissegundos(), 300);  // restored
}

}  // namespace
}  // namespace vero::devices
