// The cash drawer: model changes, the early-opening rule, the modem-line
// drivers through recorded lines on a pseudo-terminal, the ordinary-printer
// driver through a socat pair and the fiscal-printer link through a fake.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/drawer/VozuECFGaveta.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/tests/transport/TransportTestSupport.h"
#include "devices/transport/SerialPort.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

using Relogio = std::chrono::steady_clock;
using std::chrono::milliseconds;
using vero::devices::testing::TParPty;
using M = TVozuGAVModelo;
using A = TVozuGAVAberturaAntecipada;

// Only vero::rtl::Exception becomes text; any other exception type leaves through here and fails
// the test. The marker "(sem erro)" differs from the expected messages, so an action that wrongly
// succeeds shows up in the comparison.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

// Every line change with its time; the status inputs as the test sets them.
class TLinhasGravadas : public IModemLines {
 public:
  struct Evento {
    std::string Linha;
    bool Valor;
    Relogio::time_point Quando;
  };
  bool CTS(int) override { return Cts; }
  bool DSR(int) override { return Dsr; }
  // A write is recorded even when the level stays the same, so a repeated DTR+ in a driver's
  // sequence is visible to the tests.
  void SetRTS(int, bool v) override { Eventos.push_back({"RTS", v, Relogio::now()}); }
  void SetDTR(int, bool v) override { Eventos.push_back({"DTR", v, Relogio::now()}); }
  // Each event ends in a space, the last one too, so expected strings can be joined: "DTR+ RTS+ "
  // followed by "RTS- DTR+ RTS+ ". With desde the events before that index are skipped.
  std::string Sequencia(std::size_t desde = 0) const {
    std::string s;
    for (std::size_t i = desde; i < Eventos.size(); ++i)
      s += Eventos[i].Linha + (Eventos[i].Valor ? "+ " : "- ");
    return s;
  }
  // The indexes go straight into Eventos without a bounds check, so callers first assert the
  // sequence. The cast cuts fractions: 399.9 ms counts as 399.
  long long MsEntre(std::size_t a, std::size_t b) const {
    return std::chrono::duration_cast<milliseconds>(Eventos[b].Quando - Eventos[a].Quando).count();
  }
  bool Cts = false, Dsr = false;
  std::vector<Evento> Eventos;
};

// Stands in for the fiscal printer: it counts opening requests and leaves Aberta to the test, so
// an opening does not change the reported state. ComandoNaoFiscal starts as "(nunca)" to tell a
// command never handed over from an empty one.
class TECFFalso : public TVozuECFGaveta {
 public:
  bool Ativo() const override { return EstaAtivo; }
  void AbreGaveta() override { ++Aberturas; }
  bool GavetaAberta() override { return Aberta; }
  bool DriverNaoFiscal() const override { return NaoFiscal; }
  void SetComandoAbreGavetaNaoFiscal(const std::string& c) override { ComandoNaoFiscal = c; }
  bool EstaAtivo = true, Aberta = false, NaoFiscal = false;
  int Aberturas = 0;
  std::string ComandoNaoFiscal = "(nunca)";
};

// What arrives at the far end of a pseudo-terminal, read until n bytes or a deadline.
std::string LerPty(int fd, std::size_t n, milliseconds prazo = milliseconds(5000)) {
  std::string r;
  const auto fim = Relogio::now() + prazo;
  // Polling in 50 ms slices keeps the deadline in force when nothing arrives. A read takes up to
  // 64 bytes, so the result can be longer than n, and surplus bytes then break the caller's
  // comparison.
  while (r.size() < n && Relogio::now() < fim) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 50) > 0) {
      char buf[64];
      const ssize_t k = ::read(fd, buf, sizeof buf);
      if (k > 0) r.append(buf, std::size_t(k));
    }
  }
  return r;
}

TEST(GavetaComponente, ModelosEConfiguracaoCarregada) {
  TVozuGAV gav;
  EXPECT_EQ(gav.Porta(), "COM1");
  EXPECT_EQ(gav.ModeloStr(), "Não Definida");
  EXPECT_EQ(gav.AberturaIntervalo(), 300);
  EXPECT_EQ(gav.AberturaAntecipada(), A::aaAguardar);
  EXPECT_EQ(Mensagem([&] { gav.Ativar(); }), "Modelo não definido");
  EXPECT_EQ(Mensagem([&] { gav.GavetaAberta(); }), "Modelo não definido");
  EXPECT_EQ(Mensagem([&] { gav.AbreGaveta(); }), "Modelo não definido");

  struct Caso {
    M Modelo;
    const char* Nome;
    int32_t Intervalo;
  };
  const Caso casos[] = {{M::gavSerialMenno, "Menno Serial", 5000},
                        {M::gavSerialGerbo, "Gerbo Serial", 5000},
                        {M::gavImpressoraECF, "Conectada a ECF", 300},
                        {M::gavImpressoraComum, "Conectada a Imp.Comum", 300},
                        {M::gavNenhuma, "Não Definida", 300}};
  // Set once before the loop: a model change rewrites the interval but has to leave the
  // early-opening rule alone.
  gav.SetAberturaAntecipada(A::aaException);
  for (const Caso& c : casos) {
    // The value 1 is no model's default, so the check below proves that SetModelo wrote the
    // interval, even where the result is the usual 300.
    gav.SetAberturaIntervalo(1);
    gav.SetModelo(c.Modelo);
    EXPECT_EQ(gav.ModeloStr(), c.Nome);
    EXPECT_EQ(gav.AberturaIntervalo(), c.Intervalo) << c.Nome;
    EXPECT_EQ(gav.AberturaAntecipada(), A::aaException) << c.Nome;
  }
}

// A change to a serial model empties StrComando, while a change to the ordinary printer keeps what
// is there. So "#7", set under Menno, survives the step to gavImpressoraComum and is lost on the
// detour through Gerbo.
TEST(GavetaComponente, StrComandoSoSobreviveNaImpressoraComum) {
  TVozuGAV gav;
  gav.SetModelo(M::gavImpressoraComum);
  gav.SetStrComando("#27,#112");
  gav.SetModelo(M::gavSerialMenno);
  EXPECT_EQ(gav.StrComando(), "");
  gav.SetStrComando("#7");
  gav.SetModelo(M::gavImpressoraComum);
  EXPECT_EQ(gav.StrComando(), "#7");
  gav.SetModelo(M::gavSerialGerbo);
  gav.SetModelo(M::gavImpressoraComum);
  EXPECT_EQ(gav.StrComando(), "");
}

TEST(GavetaComponente, ErrosDaImpressoraComumEDaPortaSerial) {
  TVozuGAV gav;
  gav.SetModelo(M::gavImpressoraComum);
  gav.SetPorta("");
  gav.SetStrComando("#7");
  EXPECT_EQ(Mensagem([&] { gav.Ativar(); }),
            "Para usar Gaveta \"gavImpressoraComum\" deve ser definida uma Porta Paralela ou Serial");
  // A plain file path is enough of a port for the ordinary printer, so only the empty command is
  // left to complain about. The serial models below refuse the same path.
  gav.SetPorta(::testing::TempDir() + "gaveta.prn");
  gav.SetStrComando("");
  EXPECT_EQ(Mensagem([&] { gav.Ativar(); }),
            "Para usar Gaveta \"gavImpressoraComum\" deve ser definido uma String de comando em StrComando");
  EXPECT_FALSE(gav.Ativo());
  for (M m : {M::gavSerialMenno, M::gavSerialGerbo}) {
    gav.SetModelo(m);
    gav.SetPorta(::testing::TempDir() + "gaveta.prn");
    // No Ativar comes first: AbreGaveta activates the component itself, so the activation error
    // surfaces here and the drawer stays inactive.
    EXPECT_EQ(Mensagem([&] { gav.AbreGaveta(); }), "Esse modelo de Gaveta requer\nPorta Serial: (COM1, COM2, COM3, ...)");
    EXPECT_FALSE(gav.Ativo());
  }
}

TEST(GavetaECF, LigacaoAoECFEAbertura) {
  TVozuGAV gav;
  gav.SetModelo(M::gavImpressoraECF);
  EXPECT_EQ(Mensagem([&] { gav.Ativar(); }),
            "Para Gaveta \"gavImpressoraECF\", VozuGAV deve estar ligado a um componente VozuECF");
  // Starting from another model with a command set shows what SetECF does by itself: it switches
  // the model to gavImpressoraECF and empties the port, and a later SetPorta has no effect.
  gav.SetModelo(M::gavImpressoraComum);
  gav.SetStrComando("#27,#112,#0 | gaveta");
  auto ecf = std::make_unique<TECFFalso>();
  ecf->NaoFiscal = true;
  gav.SetECF(ecf.get());
  EXPECT_EQ(gav.Modelo(), M::gavImpressoraECF);
  EXPECT_EQ(gav.Porta(), "");
  gav.SetPorta("COM2");
  EXPECT_EQ(gav.Porta(), "");
  EXPECT_EQ(ecf->ComandoNaoFiscal, "");  // the model change emptied StrComando and handed it over
  gav.SetStrComando("#27,#118");
  EXPECT_EQ(ecf->ComandoNaoFiscal, "#27,#118");

  // An inactive fiscal printer has to be refused before the request reaches it, which the zero
  // count confirms.
  ecf->EstaAtivo = false;
  EXPECT_EQ(Mensagem([&] { gav.AbreGaveta(); }), "Para usar Gaveta \"gavImpressoraECF\", VozuECF deve estar Ativo");
  EXPECT_EQ(ecf->Aberturas, 0);
  ecf->EstaAtivo = true;
  // With the exception rule the first opening still goes through, so the implicit activation does
  // not start the recharge time here. The second call falls within the model's 300 ms and is
  // refused, although the component went inactive in between.
  gav.SetAberturaAntecipada(A::aaException);
  gav.AbreGaveta();
  EXPECT_EQ(ecf->Aberturas, 1);
  EXPECT_FALSE(gav.Ativo());
  const std::string erro = Mensagem([&] { gav.AbreGaveta(); });
  EXPECT_EQ(erro, "Carregando o Capacitor. Aguarde  segundos");  // under half a second left
  EXPECT_EQ(ecf->Aberturas, 1);
  ecf->Aberta = true;
  EXPECT_TRUE(gav.GavetaAberta());

  // A freed fiscal printer is forgotten.
  ecf.reset();
  EXPECT_EQ(gav.ECF(), nullptr);
  EXPECT_EQ(Mensagem([&] { gav.Ativar(); }),
            "Para Gaveta \"gavImpressoraECF\", VozuGAV deve estar ligado a um componente VozuECF");

  TECFFalso outro;
  gav.SetECF(&outro);
  // Changing to a model other than the fiscal one drops the link, so gav no longer points to outro
  // when that local is destroyed first at the end of the scope.
  gav.SetModelo(M::gavSerialMenno);
  EXPECT_EQ(gav.ECF(), nullptr);
}

// The modem-line drivers on a real pseudo-terminal with recorded lines.
class GavetaSerial : public ::testing::Test {
 protected:
  void SetUp() override {
    pty = std::make_unique<TParPty>(::testing::TempDir());
    linhas = std::make_shared<TLinhasGravadas>();
    // The port itself opens on the pseudo-terminal, which has no modem lines of its own, so the
    // recorder takes their place before a test activates the drawer.
    gav.Device().Serial().SetModemLines(linhas);
  }
  std::unique_ptr<TParPty> pty;
  std::shared_ptr<TLinhasGravadas> linhas;
  // Declared last and therefore destroyed first, while the pseudo-terminal it may still have open
  // exists.
  TVozuGAV gav;
};

TEST_F(GavetaSerial, LinhasDeCadaFabricante) {
  struct Caso {
    M Modelo;
    const char* Ativar;
    const char* Abrir;
    long long PulsoMs;
  };
  const Caso casos[] = {{M::gavSerialMenno, "DTR+ RTS+ ", "RTS- DTR+ RTS+ ", 200},
                        {M::gavSerialGerbo, "DTR+ RTS- ", "RTS+ DTR+ RTS- ", 300}};
  for (const Caso& c : casos) {
    // Besides choosing the driver, this restores the 5000 ms interval that the previous round
    // lowered to 400; the "5 segundos" message depends on it. It works only because each round
    // ends with Desativar.
    gav.SetModelo(c.Modelo);
    gav.SetPorta(pty->A());
    gav.SetAberturaAntecipada(A::aaException);
    linhas->Eventos.clear();
    gav.Ativar();
    EXPECT_EQ(linhas->Sequencia(), c.Ativar);
    // The activation counts as an opening: the full interval must pass.
    EXPECT_EQ(Mensagem([&] { gav.AbreGaveta(); }), "Carregando o Capacitor. Aguarde 5 segundos");
    // The refused opening must not have touched a line, so the sequence is still that of the
    // activation.
    EXPECT_EQ(linhas->Sequencia(), c.Ativar);
    gav.Desativar();
    gav.SetAberturaIntervalo(400);
    gav.SetAberturaAntecipada(A::aaAguardar);
    linhas->Eventos.clear();
    gav.Ativar();
    gav.AbreGaveta();
    // Fatal on a mismatch because the indexes below rely on it: events 0 and 1 are the activation,
    // 2 starts the pulse and 3 follows its end. For Menno, 1 to 2 is the 400 ms wait and 2 to 3
    // the 200 ms pulse.
    ASSERT_EQ(linhas->Sequencia(), std::string(c.Ativar) + c.Abrir);
    EXPECT_GE(linhas->MsEntre(1, 2), 400);
    EXPECT_GE(linhas->MsEntre(2, 3), c.PulsoMs);
    gav.Desativar();
  }
}

TEST_F(GavetaSerial, EstadoDaGaveta) {
  gav.SetModelo(M::gavSerialMenno);
  gav.SetPorta(pty->A());
  struct Caso {
    bool Dsr, Aberta;
  };
  // Menno reads inverted: DSR low means open, DSR high means closed. Gerbo, further down, takes
  // CTS as it is, high meaning open.
  for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
    linhas->Dsr = c.Dsr;
    linhas->Eventos.clear();
    // The question is asked on an inactive drawer, so it activates, asks and deactivates again.
    // That puts the two activation events ahead of the DTR drop.
    EXPECT_EQ(gav.GavetaAberta(), c.Aberta);
    // Activation, then the DSR question with DTR dropped for 300 ms.
    ASSERT_EQ(linhas->Sequencia(2), "DTR- DTR+ ");
    EXPECT_GE(linhas->MsEntre(2, 3), 300);
    EXPECT_FALSE(gav.Ativo());
  }
  gav.SetModelo(M::gavSerialGerbo);
  gav.SetPorta(pty->A());
  for (bool cts : {true, false}) {
    linhas->Cts = cts;
    EXPECT_EQ(gav.GavetaAberta(), cts);
  }
}

// The ordinary printer's bytes through a socat pair, and the three answers to an early request.
TEST(GavetaImpressoraComum, BytesEAberturaAntecipada) {
  TParPty pty(::testing::TempDir());
  // O_NONBLOCK keeps a read from hanging the test, and O_NOCTTY keeps the terminal from becoming
  // the process's controlling one.
  const int fd = ::open(pty.B().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  ASSERT_GE(fd, 0);
  TVozuGAV gav;
  gav.SetModelo(M::gavImpressoraComum);
  gav.SetPorta(pty.A());
  gav.SetStrComando("#27,#112,#0,#25,#250 | abre a gaveta");
  // The explicit length keeps the zero byte, at which a plain literal would end. The bytes are 27,
  // 112, 0, 25 and 250 in hexadecimal; the text after the bar in StrComando is not sent.
  const std::string pulso("\x1b\x70\x00\x19\xfa", 5);
  EXPECT_FALSE(gav.GavetaAberta());

  struct Caso {
    A Antecipada;
    long long MinMs, MaxMs;
    bool Falha;
  };
  // The interval is 300 ms: waiting must take at least that long, while ignoring the rule must
  // finish within 250 ms, sooner than a wait could.
  const Caso casos[] = {{A::aaAguardar, 300, 100000, false}, {A::aaIgnorar, 0, 250, false}, {A::aaException, 0, 250, true}};
  for (const Caso& c : casos) {
    gav.SetAberturaAntecipada(c.Antecipada);
    gav.Ativar();
    // Taken before the first opening, so the measured time also covers the first read and the 100
    // ms pause, and a driver that waits out the interval cannot come in under 300.
    const auto primeira = Relogio::now();
    gav.AbreGaveta();
    EXPECT_EQ(LerPty(fd, 5), pulso);
    std::this_thread::sleep_for(milliseconds(100));
    std::string erro;
    try {
      gav.AbreGaveta();
    } catch (const vero::rtl::Exception& e) {
      erro = e.what();
    }
    const long long ms = std::chrono::duration_cast<milliseconds>(Relogio::now() - primeira).count();
    if (c.Falha) {
      // The number of seconds depends on how long the first round took, so only the text before
      // and after it is compared.
      EXPECT_EQ(erro.rfind("Carregando o Capacitor. Aguarde ", 0), 0u) << erro;
      EXPECT_EQ(erro.substr(erro.size() - 9), " segundos");
      // A refused opening must send nothing, so 200 ms of silence is the expected result.
      EXPECT_EQ(LerPty(fd, 1, milliseconds(200)), "");
    } else {
      EXPECT_EQ(erro, "");
      EXPECT_EQ(LerPty(fd, 5), pulso);
      EXPECT_GE(ms, c.MinMs);
      EXPECT_LE(ms, c.MaxMs);
    }
    EXPECT_EQ(Mensagem([&] { gav.SetStrComando("#1"); }), "Não é possível mudar StrComando com VozuGAV Ativo");
    EXPECT_EQ(Mensagem([&] { gav.SetModelo(M::gavSerialMenno); }), "Não é possível mudar o Modelo com VozuGAV Ativo");
    gav.Desativar();
    // A new activation starts with the recharge time already passed.
    std::this_thread::sleep_for(milliseconds(300));
  }
  ::close(fd);
}

}  // namespace
}  // namespace vero::devices
