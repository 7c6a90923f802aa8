#include "devices/transport/VozuDeviceRaw.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "TransportTestSupport.h"
#include "devices/transport/Spooler.h"
#include "devices/transport/VozuDevice.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;
using namespace vero::devices::testing;

class TSpoolerFalso : public ISpooler {
 public:
  bool disponivel = true;
  std::vector<std::string> impressoras;
  int padrao = -1;
  struct TJob {
    std::string impressora, titulo, dados;
  };
  std::vector<TJob> jobs;
  bool Disponivel() override { return disponivel; }
  std::vector<std::string> Impressoras() override { return impressoras; }
  int ImpressoraPadrao() override { return padrao; }
  size_t ImprimirRaw(const std::string& i, const std::string& t, const std::string& d) override {
    jobs.push_back({i, t, d});
    return d.size();
  }
};

class RawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spooler->impressoras = {"Cozinha", "\\\\servidor\\Balcao", "Caixa"};
    spooler->padrao = 2;
    dev.DeviceRaw().SetSpooler(spooler);
  }
  std::shared_ptr<TSpoolerFalso> spooler = std::make_shared<TSpoolerFalso>();
  TVozuDevice dev;
};

TEST_F(RawTest, DefaultPrinterByStarWithAndWithoutPrefix) {
  for (const char* porta : {"*", "RAW:*"}) {
    spooler->jobs.clear();
    dev.SetPorta(porta);
    ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtRawPrinter);
    dev.Ativar();
    dev.EnviaString("abc");
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_EQ(spooler->jobs[0].impressora, "Caixa");
    EXPECT_EQ(spooler->jobs[0].titulo, "TVozuDevice");
    EXPECT_EQ(spooler->jobs[0].dados, "abc");
    dev.Desativar();
  }
  // No default: the first printer; no printer at all: the error.
  spooler->padrao = -1;
  dev.SetPorta("*");
  dev.Ativar();
  dev.EnviaString("x");
  EXPECT_EQ(spooler->jobs.back().impressora, "Cozinha");
  dev.Desativar();
  spooler->impressoras.clear();
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
}

TEST_F(RawTest, ShareNamesOnlyWithThePrefix) {
  dev.SetPorta("raw:balcao");
  dev.SetNomeDocumento("Pedido 7");
  dev.Ativar();
  dev.EnviaString("1");
  EXPECT_EQ(spooler->jobs.back().impressora, "\\\\servidor\\Balcao");
  EXPECT_EQ(spooler->jobs.back().titulo, "Pedido 7");
  dev.Desativar();
  EXPECT_EQ(dev.DeduzirTipoPorta("Balcao"), TVozuDeviceType::dtNenhum);
  EXPECT_EQ(dev.DeduzirTipoPorta("Cozinha"), TVozuDeviceType::dtRawPrinter);
  dev.SetPorta("RAW:Sala");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Impressora não encontrada [Sala]");
  }
}

TEST_F(RawTest, NoSpoolerFailsInsteadOfDroppingTheText) {
  dev.SetPorta("RAW:Caixa");
  dev.Ativar();
  spooler->disponivel = false;
  try {
    dev.EnviaString("perdido?");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
  EXPECT_TRUE(spooler->jobs.empty());
  vero::rtl::TStringList lista;
  dev.AcharPortasRAW(lista);
  EXPECT_EQ(lista.Count(), 0);
  spooler->disponivel = true;
  dev.AcharPortasRAW(lista);
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[0], "RAW:Cozinha");
  EXPECT_EQ(lista[1], "RAW:\\\\servidor\\Balcao");
}

// A private scheduler: its own folders, a Unix socket only, a raw queue
// whose device is a socat TCP sink on the loopback.
class TCupsdPrivado {
 public:
  explicit TCupsdPrivado(const TToolSandbox& ABox) : box_(ABox) {
    const std::string d = box_.Dir().string();
    for (const char* sub : {"spool", "cache", "state", "tmp", "log"}) std::filesystem::create_directories(d + "/" + sub);
    box_.Write("cupsd.conf",
               "Listen " + d + "/cups.sock\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    box_.Write("cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " + d +
                                      "/cache\nStateDir " + d + "/state\nTempDir " + d + "/tmp\nErrorLog " + d +
                                      "/log/error_log\nAccessLog " + d + "/log/access_log\nPageLog " + d +
                                      "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                      "User lp\nGroup lp\n");
    // The scheduler runs its backends as lp: they must reach our folder.
    box_.Must("chgrp -R lp . && chmod -R g+rwX . && chmod o+x " + d);
    Socket = d + "/cups.sock";
    cupsd_ = std::make_unique<TProcesso>(
        std::vector<std::string>{"cupsd", "-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
    // The socket file appears before the scheduler answers requests: wait
    // until it says it runs.
    if (!EsperarArquivo(Socket) || !Esperar([&] { return box_.Run(Cliente("lpstat -r")).output.find("is running") != std::string::npos; }))
      throw std::runtime_error("cupsd did not start");
  }
  std::string Socket;
  void Fila(const std::string& ANome, int APortaSink, bool APadrao) {
    box_.Must(Cliente("lpadmin -p " + ANome + " -E -v socket://127.0.0.1:" + std::to_string(APortaSink) +
                      " -m raw 2>/dev/null"));
    if (APadrao) box_.Must(Cliente("lpadmin -d " + ANome));
  }
  std::string Cliente(const std::string& AComando) const { return "CUPS_SERVER='" + Socket + "' " + AComando; }

 private:
  const TToolSandbox& box_;
  std::unique_ptr<TProcesso> cupsd_;
};

bool PodeRodarCupsd() { return ::geteuid() == 0 && ::access("/usr/sbin/cupsd", X_OK) == 0; }

TEST(RawCups, RawJobsReachTheQueueDeviceUnchanged) {
  if (!PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  TToolSandbox box("vero-cups");
  TCupsdPrivado cupsd(box);
  const int porta = 20000 + ::getpid() % 20000;
  TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                  "OPEN:" + box.Path("sink.bin") + ",creat,append"});
  // An empty connection appends nothing: it only shows the sink listens.
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Balcao", porta, true);
  cupsd.Fila("Cozinha", porta, false);

  auto spooler = CriarSpoolerCUPS(cupsd.Socket);
  ASSERT_TRUE(spooler->Disponivel());
  TVozuDevice dev;
  dev.DeviceRaw().SetSpooler(spooler);
  vero::rtl::TStringList lista;
  dev.AcharPortasRAW(lista);
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[0], "RAW:Balcao");
  EXPECT_EQ(lista[1], "RAW:Cozinha");
  EXPECT_EQ(dev.DeduzirTipoPorta("Cozinha"), TVozuDeviceType::dtRawPrinter);

  dev.SetPorta("*");
  dev.Ativar();
  const std::string bytes("\x1b@\x1b!\x08Cupom\n\x00\xff\x1dV\x01", 15);
  dev.EnviaString(bytes);
  std::string recebido;
  Esperar([&] {
    std::ifstream in(box.Path("sink.bin"), std::ios::binary);
    recebido.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return recebido.size() >= bytes.size();
  });
  EXPECT_EQ(recebido, bytes);

  dev.Desativar();
  dev.SetPorta("RAW:Sala");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Impressora não encontrada [Sala]");
  }
}

TEST(RawCups, UnreachableSchedulerMeansNoPrinter) {
  TToolSandbox box("vero-cups-none");
  auto spooler = CriarSpoolerCUPS(box.Path("nada.sock"));
  EXPECT_FALSE(spooler->Disponivel());
  TVozuDevice dev;
  dev.DeviceRaw().SetSpooler(spooler);
  EXPECT_EQ(dev.DeduzirTipoPorta("Balcao"), TVozuDeviceType::dtNenhum);
  dev.SetPorta("RAW:Balcao");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
}

}  // namespace
}  // namespace vero::devices
