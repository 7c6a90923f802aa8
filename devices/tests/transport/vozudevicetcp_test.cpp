/*
 * Puts TVozuDevice in front of a small server thread on the loopback that acts as a network
 * printer. The device connects on activation to the address and port in its port text, sends
 * through the socket and reads replies from it. The server records what arrives under a mutex and
 * answers two kinds of status request, so a test can check both directions. Since it runs in its
 * own thread, a test that checks the record has to wait for it to catch up.
 */
#include "devices/transport/VozuDeviceTCP.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {
namespace {

// A network printer on 127.0.0.1: keeps what it receives and answers the
// status requests DLE EOT n (one status byte) and GS I n (its model name).
class TImpressoraRede {
 public:
  // The port is left at 0, so the kernel picks a free one and getsockname reads it back. Listening
  // starts before the thread, so a client can connect as soon as the constructor returns.
  TImpressoraRede() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    porta_ = ntohs(a.sin_port);
    ::listen(fd_, 4);
    thread_ = std::thread([this] { Atender(); });
  }
  // Shutting the socket down wakes an accept that is waiting, and Atender returns. A client
  // connection must have ended by then, because the join also waits for a read in progress.
  ~TImpressoraRede() {
    parar_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  int Porta() const { return porta_; }
  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }

 private:
  void Atender() {
    while (!parar_) {
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      // Holds bytes not yet examined, apart from the full record, because one request may arrive
      // split over several reads.
      std::string pendente;
      char buf[1024];
      ssize_t n;
      while ((n = ::read(c, buf, sizeof buf)) > 0) {
        pendente.append(buf, static_cast<size_t>(n));
        {
          std::lock_guard<std::mutex> l(m_);
          recebido_.append(buf, static_cast<size_t>(n));
        }
        size_t p;
        // A request is three bytes, so it waits until they are all in. For "\x1b@Ola\n" followed
        // by "\x10\x04\x01" the match is at 6 and 9 bytes are needed.
        while ((p = pendente.find_first_of("\x10\x1d")) != std::string::npos && pendente.size() >= p + 3) {
          if (pendente[p] == '\x10' && pendente[p + 1] == '\x04') {
            ::write(c, "\x16", 1);  // online, no error
          } else if (pendente[p] == '\x1d' && pendente[p + 1] == 'I') {
            ::write(c, "_TM-T20\0", 8);
          }
          // Drops the request together with the text before it, so it is answered only once.
          pendente.erase(0, p + 3);
        }
      }
      ::close(c);
    }
  }
  int fd_;
  int porta_ = 0;
  std::atomic<bool> parar_{false};
  std::mutex m_;
  std::string recebido_;
  std::thread thread_;
};

TEST(TCPTransport, TalksToANetworkPrinterAndReadsItsStatus) {
  TImpressoraRede impressora;
  TVozuDevice dev;
  dev.SetPorta("tcp:127.0.0.1:" + std::to_string(impressora.Porta()));
  ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtTCP);
  dev.Ativar();
  dev.EnviaString("\x1b@Ola\n");
  dev.EnviaString("\x10\x04\x01");
  EXPECT_EQ(dev.LeByte(2000), 0x16);
  dev.EnviaString(std::string("\x1dI\x43", 3));
  // The server sends 8 bytes; the closing NUL ends the read and is not part of the result.
  EXPECT_EQ(dev.LeString(2000, 0, std::string(1, '\0')), "_TM-T20");
  dev.SendBytesCount = 3;
  // Eight bytes under a limit of 3 cannot go out in one piece, yet they must arrive in order.
  dev.EnviaString("abcdefgh");
  dev.Desativar();
  // Up to 200 x 5 ms = 1 s for the server thread to read what is still on its way.
  for (int i = 0; i < 200 && impressora.Recebido().find("abcdefgh") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(impressora.Recebido(), std::string("\x1b@Ola\n\x10\x04\x01\x1dI\x43") + "abcdefgh");
}

TEST(TCPTransport, ReadTimeOutIsThePlatformError) {
  TImpressoraRede impressora;
  TVozuDevice dev;
  dev.SetPorta("TCP:127.0.0.1:" + std::to_string(impressora.Porta()));
  dev.Ativar();
  try {
    // The server answers only requests and none was sent, so the connection stays open and silent
    // until the 100 ms run out.
    dev.LeString(100, 4);
    FAIL();
  } catch (const EBlockStreamError& e) {
    EXPECT_EQ(e.Message(), "Tempo de espera esgotado");
  }
}

TEST(TCPTransport, HostAndPortOfThePortText) {
  // A missing or empty port gives 9100, and a longer number is cut to five digits, so "1234567"
  // becomes "12345".
  struct {
    const char* porta;
    const char* ip;
    const char* tcp;
  } casos[] = {
      {"TCP:127.0.0.1", "127.0.0.1", "9100"},
      {"TCP:127.0.0.1:", "127.0.0.1", "9100"},
      {"TCP:127.0.0.1:9", "127.0.0.1", "9"},
      {"TCP:127.0.0.1:1234567", "127.0.0.1", "12345"},
  };
  for (const auto& c : casos) {
    TVozuDevice dev;
    dev.SetTimeOutMilissegundos(500);
    dev.SetPorta(c.porta);
    // Nothing listens there on the loopback: the connection is refused,
    // after the address and port were taken from the text.
    EXPECT_THROW(dev.Ativar(), EBlockStreamError) << c.porta;
    // The cast to a reference throws if the port text selected another kind of device. The parsed
    // values stay readable after the failed activation.
    auto& tcp = dynamic_cast<TVozuDeviceTCP&>(dev.DeviceAtual());
    EXPECT_EQ(tcp.IP(), c.ip);
    EXPECT_EQ(tcp.PortaTCP(), c.tcp);
    EXPECT_FALSE(dev.Ativo());
  }
}

}  // namespace
}  // namespace vero::devices
