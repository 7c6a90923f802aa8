// The barcode reader over a socat pseudo-terminal pair: the test writes
// what a reader would send on the far end.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/tests/transport/TransportTestSupport.h"

namespace vero::devices {
namespace {

using testing::TParPty;

// Gives each test a pseudo-terminal pair: lcb_ uses end A as its port, the test writes to end B
// through fd_, and every code reported lands in codigos_.
class LeitorSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep the directories of tests running side by side apart.
    dir_ = std::filesystem::temp_directory_path() / ("vero-lcb-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    pty_ = std::make_unique<TParPty>(dir_.string());
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    fd_ = ::open(pty_->B().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd_, 0);
    lcb_.SetPorta(pty_->A());
    lcb_.OnLeCodigo = [this](TVozuLCB& l) { codigos_.push_back(l.UltimoCodigo()); };
  }
  void TearDown() override {
    // The reader lets go of its port before the pair behind it is taken down.
    lcb_.Desativar();
    ::close(fd_);
    pty_.reset();
    std::filesystem::remove_all(dir_);
  }
  void Ler(const std::string& s) { ASSERT_EQ(::write(fd_, s.data(), s.size()), ssize_t(s.size())); }
  // Runs the main loop until n readings arrived (or a generous deadline).
  void Aguardar(std::size_t n) {
    // Running out of time is no failure here, so the tests check the number of codes afterwards.
    // The steady clock keeps the deadline free of changes to the system time.
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (codigos_.size() < n && std::chrono::steady_clock::now() < fim)
      vero::rtl::EventLoop::Main().HandleMessage(std::chrono::milliseconds(50));
  }

  std::filesystem::path dir_;
  std::unique_ptr<TParPty> pty_;
  int fd_ = -1;
  TVozuLCB lcb_;
  std::vector<std::string> codigos_;
};

// The last reading keeps the bytes as they came, while the code loses both the excluded prefix and
// the suffix.
TEST_F(LeitorSerial, PrefixoESufixoRetirados) {
  lcb_.SetSufixo("#13");
  lcb_.SetPrefixoAExcluir("]C1");
  lcb_.SetIntervalo(50);
  lcb_.Ativar();
  Ler("]C1ABC\r");
  Aguardar(1);
  ASSERT_EQ(codigos_.size(), 1u);
  EXPECT_EQ(lcb_.UltimaLeitura(), "]C1ABC\r");
  EXPECT_EQ(lcb_.UltimoCodigo(), "ABC");
}

// The suffix is two characters written as "#13,#10". The code arrives in two writes and must be
// reported once, whole.
TEST_F(LeitorSerial, LeituraEmPedacosEsperaOTerminador) {
  lcb_.SetSufixo("#13,#10");
  lcb_.SetIntervalo(50);
  lcb_.Ativar();
  Ler("7891");
  // Poll past several ticks: half a code is no reading.
  const auto ate = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
  while (std::chrono::steady_clock::now() < ate) vero::rtl::EventLoop::Main().HandleMessage(std::chrono::milliseconds(50));
  EXPECT_TRUE(codigos_.empty());
  Ler("234\r\n");
  Aguardar(1);
  ASSERT_EQ(codigos_.size(), 1u);
  EXPECT_EQ(codigos_[0], "7891234");
}

// With room for two, the arrival of C pushes out A, the oldest.
TEST_F(LeitorSerial, FilaLimitadaGuardaAsUltimas) {
  lcb_.SetSufixo("#13");
  lcb_.SetUsarFila(true);
  EXPECT_EQ(lcb_.FilaMaxItens, 100);
  lcb_.FilaMaxItens = 2;
  lcb_.SetIntervalo(50);
  lcb_.Ativar();
  for (const char* c : {"A\r", "B\r", "C\r"}) {
    Ler(c);
    // Waits for one code more than already received, so each is read before the next is written
    // and two cannot merge into one reading.
    Aguardar(codigos_.size() + 1);
  }
  ASSERT_EQ(codigos_.size(), 3u);
  EXPECT_EQ(lcb_.FilaCount(), 2);
  int lidas = 0;
  lcb_.OnLeFila = [&](TVozuLCB&) { ++lidas; };
  EXPECT_EQ(lcb_.LerFila(), "B");
  EXPECT_EQ(lcb_.LerFila(), "C");
  EXPECT_EQ(lcb_.LerFila(), "");
  // The third LerFila found the queue drained and did not fire the event.
  EXPECT_EQ(lidas, 2);
  // Taking codes from the queue leaves the last reading at the latest arrival, suffix included.
  EXPECT_EQ(lcb_.UltimaLeitura(), "C\r");
}

TEST_F(LeitorSerial, FilaComCapacidadeReduzidaOuZeroNaoFalha) {
  lcb_.SetSufixo("#13");
  lcb_.SetUsarFila(true);
  lcb_.SetIntervalo(50);
  lcb_.Ativar();
  for (const char* c : {"A\r", "B\r", "C\r"}) {
    Ler(c);
    Aguardar(codigos_.size() + 1);
  }
  // The queue holds A, B and C at this point; when D arrives they all go and only D stays.
  lcb_.FilaMaxItens = 1;
  Ler("D\r");
  Aguardar(4);
  EXPECT_EQ(lcb_.FilaCount(), 1);
  EXPECT_EQ(lcb_.LerFila(), "D");
  // D has been taken, so the queue is empty. Even with a limit of 0 the new reading E is kept.
  lcb_.FilaMaxItens = 0;
  Ler("E\r");
  Aguardar(5);
  EXPECT_EQ(lcb_.FilaCount(), 1);
}

// No suffix is set, so each write counts as a reading by itself. The prefix to include is used up
// by the first one.
TEST_F(LeitorSerial, PrefixoAIncluirSoNaProximaLeitura) {
  lcb_.SetIntervalo(50);
  lcb_.PrefixoAIncluir = "X";
  lcb_.Ativar();
  Ler("A");
  Aguardar(1);
  Ler("B");
  Aguardar(2);
  ASSERT_EQ(codigos_.size(), 2u);
  EXPECT_EQ(codigos_[0], "XA");
  EXPECT_EQ(codigos_[1], "B");
}

TEST_F(LeitorSerial, EnviarStringChegaAoLeitor) {
  lcb_.Ativar();
  lcb_.EnviarString("PING");
  char buf[8] = {};
  // The condition holds only when a single read returns all four bytes.
  ASSERT_TRUE(testing::Esperar([&] { return ::read(fd_, buf, 4) == 4; }));
  EXPECT_EQ(std::string(buf, 4), "PING");
}

// A port name such as "teclado USB" can be activated without a serial device; "LPT1" is refused
// and the component stays inactive.
TEST(LeitorLCB, AtivacaoPorTipoDePorta) {
  TVozuLCB lcb;
  lcb.SetPorta("teclado USB");
  lcb.SetIntervalo(0);
  EXPECT_NO_THROW(lcb.Ativar());
  EXPECT_TRUE(lcb.Ativo());
  // The interval of 0 given above reads back as 200.
  EXPECT_EQ(lcb.Intervalo(), 200);
  // Setting 0 again while active must not switch the reader off.
  lcb.SetIntervalo(0);
  EXPECT_TRUE(lcb.Ativo());
  lcb.Desativar();
  lcb.SetPorta("LPT1");
  try {
    lcb.Ativar();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "O VozuLCB foi projetado para Leitores de\n Código de Barras ligados a Portas Seriais.");
  }
  EXPECT_FALSE(lcb.Ativo());
}

TEST(LeitorLCB, FilaSemSufixoERecusasInativo) {
  TVozuLCB lcb;
  try {
    lcb.SetUsarFila(true);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "É necessário definir um Sufixo \r\npara manipular Filas... Ex: #13");
  }
  lcb.SetSufixo("");
  EXPECT_EQ(lcb.Sufixo(), " ");
  // Accepted now that a suffix has been set, although the component is not active.
  EXPECT_NO_THROW(lcb.SetUsarFila(true));
  // The unary plus turns each lambda into a plain function pointer, giving both list elements the
  // same type.
  for (auto f : {+[](TVozuLCB& l) { l.EnviarString("X"); }, +[](TVozuLCB& l) { l.LerString(); }}) {
    try {
      f(lcb);
      FAIL();
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Componente VozuLCB não está ATIVO");
    }
  }
}

}  // namespace
}  // namespace vero::devices
