/*
 * Runs the serial side of TVozuDevice over a pair of linked pseudo-terminals: the device opens one
 * end and the test reads and writes the other. Settings are checked where they take effect, by
 * asking the kernel for the line state, and modem lines are replaced by a hand-set object where a
 * pseudo-terminal has none. Input passes through the kernel queue and a buffer in the stream, so
 * the counting and purging tests cover both. The last tests need no open port and check value
 * ranges, flow rules and port names.
 */
#include "devices/transport/VozuDeviceSerial.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "TransportTestSupport.h"
#include "devices/transport/VozuDevice.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;
using namespace vero::devices::testing;

// Modem lines a test sets by hand.
class TLinhasFalsas : public IModemLines {
 public:
  // cts and dsr are what the device reads; rts and dtr keep the last state it asked for.
  bool cts = false, dsr = false, rts = false, dtr = false;
  bool CTS(int) override { return cts; }
  bool DSR(int) override { return dsr; }
  void SetRTS(int, bool v) override { rts = v; }
  void SetDTR(int, bool v) override { dtr = v; }
};

class SerialTest : public ::testing::Test {
 protected:
  // The order of the members matters: par creates its links in the folder of box, and dev,
  // declared last, is destroyed before both.
  SerialTest() : box("vero-serial"), par(box.Dir().string()) {}
  TToolSandbox box;
  TParPty par;
  TVozuDevice dev;

  // The other end, opened raw.
  int AbrirOutraPonta() {
    // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
    int fd = ::open(par.B().c_str(), O_RDWR | O_NOCTTY);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns int.
    EXPECT_GE(fd, 0);
    return fd;
  }
  // Blocks until at least n bytes have come, with no time limit, and stops short on end or error.
  // It may return more than n, since each read takes whatever is there up to 256 bytes.
  std::string Ler(int fd, size_t n) {
    std::string r;
    char buf[256];
    while (r.size() < n) {
      ssize_t k = ::read(fd, buf, sizeof buf);
      if (k <= 0) break;
      r.append(buf, static_cast<size_t>(k));
    }
    return r;
  }
};

TEST_F(SerialTest, WritesAndReadsThroughAPseudoTerminal) {
  dev.SetPorta(par.A());
  ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtSerial);
  dev.Ativar();
  int outra = AbrirOutraPonta();
  const std::string bytes("\x1b@Teste\x00\xff\n", 10);
  dev.EnviaString(bytes);
  EXPECT_EQ(Ler(outra, bytes.size()), bytes);

  ASSERT_EQ(::write(outra, "OK\r\nresto", 9), 9);
  // The terminator is consumed but not returned. Of "resto" the next calls take "re" by count,
  // then 's', and a call with neither count nor terminator gets what is left, "to".
  EXPECT_EQ(dev.LeString(1000, 0, "\r\n"), "OK");
  EXPECT_EQ(dev.LeString(1000, 2), "re");
  EXPECT_EQ(dev.LeByte(1000), 's');
  EXPECT_EQ(dev.LeString(1000), "to");
  // Nothing more: the serial platform's time-out.
  try {
    // Everything was consumed above, so waiting for one more byte must end in the error after 100
    // ms.
    dev.LeString(100, 1);
    FAIL();
  } catch (const EBlockStreamError& e) {
    EXPECT_EQ(e.Message(), "Tempo de espera esgotado");
  }
  ::close(outra);
  dev.Desativar();
}

TEST_F(SerialTest, InputPurgeKeepsWhatIsOnItsWayOut) {
  dev.SetPorta(par.A());
  dev.Ativar();
  int outra = AbrirOutraPonta();
  ASSERT_EQ(::write(outra, "ABCDEF", 6), 6);
  EXPECT_EQ(dev.LeByte(1000), 'A');  // the rest may wait in the stream's buffer
  // All of it in before the purge, or a late byte would be read for the "Z".
  const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (dev.BytesParaLer() < 5 && std::chrono::steady_clock::now() < fim) std::this_thread::yield();
  // Six bytes written less the one read. The count must include bytes already moved to the
  // stream's buffer as well as those still in the kernel.
  ASSERT_EQ(dev.BytesParaLer(), 5);
  // Sent right before the purge, as a reply is before the next packet.
  dev.Serial().SendByte(0x06);
  dev.Serial().PurgeEntrada();
  // The byte sent just before the purge must still come out: only the input side may be dropped.
  EXPECT_EQ(Ler(outra, 1), "\x06");
  ASSERT_EQ(::write(outra, "Z", 1), 1);
  // Any leftover of "BCDEF", in either buffer, would be read before the 'Z'.
  EXPECT_EQ(dev.LeByte(1000), 'Z');
  ::close(outra);
  dev.Desativar();
}

TEST_F(SerialTest, ChunksFollowSendBytesCount) {
  TToolSandbox logbox("vero-serial-log");
  dev.SetArqLOG(logbox.Path("t.log"));
  dev.SetPorta(par.A());
  dev.Ativar();
  int outra = AbrirOutraPonta();
  dev.SendBytesCount = 10;
  dev.EnviaString(std::string(25, 'x'));
  EXPECT_EQ(Ler(outra, 25), std::string(25, 'x'));
  std::string log = logbox.Read("t.log");
  dev.SetArqLOG("");
  size_t n = 0;
  // Counts the log entries. Each carries the limit of 10, even the one for the last 5 bytes, so 25
  // bytes give three matches.
  for (size_t p = log.find("  BytesToSend:10"); p != std::string::npos; p = log.find("  BytesToSend:10", p + 1)) ++n;
  EXPECT_EQ(n, 3u);  // 10, 10 and the last 5 bytes
  ::close(outra);
}

// The line settings as the kernel holds them, read by python through
// TCGETS2 (stty knows no rate outside the standard table).
struct TLinha {
  // Both stay 0 if the output of python cannot be scanned, and the rate checks then fail.
  unsigned cflag = 0, velocidade = 0;
};

TEST_F(SerialTest, NonStandardRatesAndMarkParityReachTheLine) {
  // The 44 bytes are the kernel's termios2 structure, and the size is also encoded in the request
  // number (0x2C = 44). The control flags are the third 32-bit word, at offset 8, and the output
  // speed is the last, at offset 40.
  auto ler = [this] {
    auto r = box.Python(
        "import fcntl,struct\n"
        "fd=open('" + par.A() + "','rb+',buffering=0)\n"
        "b=bytearray(44)\n"
        "fcntl.ioctl(fd,0x802C542A,b)\n"
        "print(struct.unpack('I',b[8:12])[0], struct.unpack('I',b[40:44])[0])\n");
    TLinha l;
    std::sscanf(r.output.c_str(), "%u %u", &l.cflag, &l.velocidade);
    return l;
  };
  // Linux termios flag values, written in octal.
  constexpr unsigned kPARENB = 0400, kPARODD = 01000, kCMSPAR = 010000000000, kCSIZE = 060, kCS7 = 040,
                     kCSTOPB = 0100, kCRTSCTS = 020000000000;
  dev.SetPorta(par.A());
  dev.Ativar();
  // The port is already open, so each setter has to reconfigure the line at once, without a new
  // activation.
  dev.SetBaud(14400);
  dev.SetParity(TVozuSerialParity::pMark);
  dev.SetData(7);
  dev.SetStop(TVozuSerialStop::s2);
  // A pseudo-terminal forces 8 data bits and no parity generation
  // (PARENB, CSIZE): only the other bits can be judged here.
  (void)kPARENB;
  (void)kCSIZE;
  (void)kCS7;
  TLinha l = ler();
  EXPECT_EQ(l.velocidade, 14400u);
  // Mark parity is CMSPAR together with PARODD. Space parity, checked further down, is CMSPAR
  // alone.
  EXPECT_EQ(l.cflag & (kPARODD | kCMSPAR), kPARODD | kCMSPAR);
  EXPECT_TRUE(l.cflag & kCSTOPB);
  EXPECT_FALSE(l.cflag & kCRTSCTS);
  dev.SetBaud(56000);
  dev.SetParity(TVozuSerialParity::pSpace);
  dev.SetHandShake(TVozuHandShake::hsRTS_CTS);
  l = ler();
  EXPECT_EQ(l.velocidade, 56000u);
  EXPECT_EQ(l.cflag & (kPARODD | kCMSPAR), kCMSPAR);
  EXPECT_TRUE(l.cflag & kCRTSCTS);
  dev.SetBaud(19200);
  dev.SetParity(TVozuSerialParity::pNone);
  l = ler();
  EXPECT_EQ(l.velocidade, 19200u);
  EXPECT_EQ(l.cflag & (kPARODD | kCMSPAR), 0u);
}

// A pseudo-terminal has no modem lines: with hardware flow it is still ready
// (the real lines, not the fake ones).
TEST_F(SerialTest, PortWithoutModemLinesIsReadyUnderEveryHandshake) {
  dev.SetPorta(par.A());
  dev.Ativar();
  for (auto h : {TVozuHandShake::hsRTS_CTS, TVozuHandShake::hsDTR_DSR}) {
    dev.SetHandShake(h);
    EXPECT_TRUE(dev.EmLinha(1)) << static_cast<int>(h);
  }
  int outra = AbrirOutraPonta();
  dev.EnviaString("ok");
  EXPECT_EQ(Ler(outra, 2), "ok");
  ::close(outra);
}

TEST_F(SerialTest, HandshakeLinesAndEmLinha) {
  auto linhas = std::make_shared<TLinhasFalsas>();
  // Installed before activation, so the port does not use the real lines at any time in this test.
  dev.Serial().SetModemLines(linhas);
  dev.SetPorta(par.A());
  EXPECT_FALSE(dev.EmLinha(1));  // closed port
  dev.Ativar();
  EXPECT_TRUE(dev.EmLinha(1));   // no handshake
  dev.SetHandShake(TVozuHandShake::hsRTS_CTS);
  EXPECT_TRUE(linhas->rts);
  // The device has raised RTS, but the far end has not answered with CTS yet.
  EXPECT_FALSE(dev.EmLinha(1));
  linhas->cts = true;
  EXPECT_TRUE(dev.EmLinha(1));
  dev.SetHandShake(TVozuHandShake::hsDTR_DSR);
  EXPECT_TRUE(linhas->dtr);
  // cts is still true from the step before, yet under this handshake only DSR counts.
  EXPECT_FALSE(dev.EmLinha(1));
  linhas->dsr = true;
  EXPECT_TRUE(dev.EmLinha(1));
  // Cleared by hand so that a line raised by the next call would show.
  linhas->rts = linhas->dtr = false;
  dev.SetHandShake(TVozuHandShake::hsNenhum);  // reconfigures, raises no line
  EXPECT_FALSE(linhas->rts);
  EXPECT_FALSE(linhas->dtr);
}

// A pseudo-terminal has no modem lines: with a handshake set it must still
// take data, or no printer on a pty pair could ever be reached.
TEST_F(SerialTest, PseudoTerminalWithoutModemLinesIsReady) {
  dev.SetPorta(par.A());
  dev.Ativar();
  // Tells apart a line that is low from one that does not exist; only the first may hold back
  // sending.
  EXPECT_FALSE(dev.Serial().TemLinhasModem());
  for (auto hs : {TVozuHandShake::hsRTS_CTS, TVozuHandShake::hsDTR_DSR}) {
    dev.SetHandShake(hs);
    EXPECT_TRUE(dev.EmLinha(1));
  }
  dev.Desativar();
  EXPECT_FALSE(dev.EmLinha(1));
}

TEST_F(SerialTest, MissingPortMessage) {
  dev.SetPorta("COM200");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    // The message repeats the name as the user gave it, not the device path it maps to.
    EXPECT_EQ(e.Message(), "Porta COM200 não encontrada");
  }
  EXPECT_FALSE(dev.Ativo());
}

TEST(SerialSettings, RangesAndFlowRules) {
  TVozuDevice dev;
  struct {
    int32_t baud;
    bool ok;
  } casos[] = {{49, false}, {4000001, false}, {50, true}, {4000000, true}};
  for (const auto& c : casos) {
    // A known value before each case. A rejected rate must leave 1200 in place, and both limits,
    // 50 and 4000000, are themselves accepted.
    dev.SetBaud(1200);
    if (c.ok) {
      dev.SetBaud(c.baud);
      EXPECT_EQ(dev.Baud(), c.baud);
    } else {
      try {
        dev.SetBaud(c.baud);
        FAIL() << c.baud;
      } catch (const vero::rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600");
      }
      EXPECT_EQ(dev.Baud(), 1200);
    }
  }
  try {
    dev.SetData(9);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8");
  }
  dev.SetHardFlow(true);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsRTS_CTS);
  EXPECT_FALSE(dev.SoftFlow());
  // Switching software flow off must not disturb a handshake that is not XON/XOFF.
  dev.SetSoftFlow(false);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsRTS_CTS);
  EXPECT_TRUE(dev.HardFlow());
  dev.SetHardFlow(false);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsNenhum);
  // There is a single handshake value, so choosing XON/XOFF makes HardFlow false without a
  // separate call.
  dev.SetSoftFlow(true);
  EXPECT_EQ(dev.HandShake(), TVozuHandShake::hsXON_XOFF);
  EXPECT_TRUE(dev.SoftFlow());
  EXPECT_FALSE(dev.HardFlow());
}

TEST(SerialPorts, ListingWithZeroListsNothing) {
  TVozuDevice dev;
  vero::rtl::TStringList lista;
  dev.AcharPortasSeriais(lista, 0);
  EXPECT_EQ(lista.Count(), 0);
  dev.AcharPortasSeriais(lista, 64);
  // The ports found depend on the machine, so only the form of each name is checked, and an empty
  // list passes.
  for (int i = 0; i < lista.Count(); ++i) {
    const std::string& p = lista[i];
    EXPECT_TRUE(p.rfind("COM", 0) == 0 || p.rfind("/dev/tty", 0) == 0) << p;
  }
  // COM names count from 1 and ttyS devices from 0, so COM3 is ttyS2. A device path passes
  // unchanged.
  EXPECT_EQ(TSerialPort::NomeDispositivo("COM3"), "/dev/ttyS2");
  EXPECT_EQ(TSerialPort::NomeDispositivo("/dev/ttyACM0"), "/dev/ttyACM0");
}

}  // namespace
}  // namespace vero::devices
