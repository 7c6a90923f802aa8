/*
 * Checks raw printing at two levels: against an in-memory spooler that records its jobs, and
 * against a private CUPS scheduler whose queues end in a file. The device takes its spooler
 * through SetSpooler before activation, because Ativar resolves the port text to a printer from
 * the spooler's list and fails there if none fits. EnviaString then hands over the text as one job
 * with a title. The tests change the spooler between these steps to see which step notices.
 */
#include "devices/transport/VozuDeviceRaw.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "TransportTestSupport.h"
#include "devices/transport/Spooler.h"
#include "devices/transport/VozuDevice.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;
using namespace vero::devices::testing;

// Answers from public fields that a test may change while the device is using the object, and
// keeps each job for inspection.
class TSpoolerFalso : public ISpooler {
 public:
  bool disponivel = true;
  std::vector<std::string> impressoras;
  // Index into impressoras, or -1 when there is no default. In SetUp the value 2 selects "Caixa".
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
    // Reports the whole text as accepted, so a short write is not simulated.
    return d.size();
  }
};

class RawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The middle name reads \\servidor\Balcao once the escapes are resolved: a network share with
    // the printer name as its last part.
    spooler->impressoras = {"Cozinha", "\\\\servidor\\Balcao", "Caixa"};
    spooler->padrao = 2;
    dev.DeviceRaw().SetSpooler(spooler);
  }
  // Shared with the device, so a field changed here is seen at its next call.
  std::shared_ptr<TSpoolerFalso> spooler = std::make_shared<TSpoolerFalso>();
  TVozuDevice dev;
};

TEST_F(RawTest, DefaultPrinterByStarWithAndWithoutPrefix) {
  for (const char* porta : {"*", "RAW:*"}) {
    // Emptied on each pass so that the count of 1 and index 0 refer to this pass alone.
    spooler->jobs.clear();
    dev.SetPorta(porta);
    ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtRawPrinter);
    dev.Ativar();
    dev.EnviaString("abc");
    ASSERT_EQ(spooler->jobs.size(), 1u);
    EXPECT_EQ(spooler->jobs[0].impressora, "Caixa");
    // No document name was set, so the title falls back to this text.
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
    // The port text is unchanged since the last success. The failure shows that each activation
    // reads the printer list again.
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
}

TEST_F(RawTest, ShareNamesOnlyWithThePrefix) {
  // Lower case on purpose: both the prefix and the name match without regard to case, and "balcao"
  // finds the share by its last part.
  dev.SetPorta("raw:balcao");
  dev.SetNomeDocumento("Pedido 7");
  dev.Ativar();
  dev.EnviaString("1");
  EXPECT_EQ(spooler->jobs.back().impressora, "\\\\servidor\\Balcao");
  EXPECT_EQ(spooler->jobs.back().titulo, "Pedido 7");
  dev.Desativar();
  // Without the prefix only a whole listed name counts as a printer. The short name of a share
  // does not, although the same name works after "RAW:".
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
  // The spooler goes away after a successful activation, so the send itself has to notice and
  // raise.
  spooler->disponivel = false;
  try {
    dev.EnviaString("perdido?");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
  EXPECT_TRUE(spooler->jobs.empty());
  vero::rtl::TStringList lista;
  // The fake still holds three names; the list stays empty because availability decides first.
  dev.AcharPortasRAW(lista);
  EXPECT_EQ(lista.Count(), 0);
  spooler->disponivel = true;
  dev.AcharPortasRAW(lista);
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[0], "RAW:Cozinha");
  EXPECT_EQ(lista[1], "RAW:\\\\servidor\\Balcao");
}

using vero::testsupport::PodeRodarCupsd;
using vero::testsupport::TCupsdPrivado;

TEST(RawCups, RawJobsReachTheQueueDeviceUnchanged) {
  if (!PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  TToolSandbox box("vero-cups");
  TCupsdPrivado cupsd(box);
  const int porta = vero::testsupport::PortaLivre();
  // socat accepts on the loopback port and copies one way into the file. With fork each connection
  // opens the file anew, so append is needed to keep what earlier ones wrote.
  TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                  "OPEN:" + box.Path("sink.bin") + ",creat,append"});
  // An empty connection appends nothing: it only shows the sink listens.
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  // Both queues lead to the same sink, so the bytes arrive whichever of them carries the job.
  cupsd.Fila("Balcao", porta, true);
  cupsd.Fila("Cozinha", porta, false);

  // Bound to the private scheduler's socket, so the printers of the machine do not enter the list.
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
  // The length is explicit because of the NUL inside. Control bytes, NUL and 0xff would show any
  // filtering or text conversion on the way.
  const std::string bytes("\x1b@\x1b!\x08Cupom\n\x00\xff\x1dV\x01", 15);
  dev.EnviaString(bytes);
  std::string recebido;
  // The job reaches the sink some time after the send returns, so the file is read again from the
  // start on each try. The result of the wait is not checked because the comparison below fails
  // with the actual bytes.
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
  // Nothing listens at this path. The object is still created, and the missing scheduler shows
  // only in its answers.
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
    // Although a printer was named, the error is the one for no printer at all, not "Impressora
    // não encontrada [Balcao]".
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
}

}  // namespace
}  // namespace vero::devices
