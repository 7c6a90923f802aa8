// What the ESC/ECF driver does differently by the maker the printer
// reports: registers of its own, tag translation, the repeated Daruma
// refusal, voucher reversals and the hand-over to the maker's own driver
// for library readings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/EscECFFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

TEST(EscECFFabricantes, MakerRegisters) {
  const struct {
    const char* Fabricante;
    const char* Registro;
    const char* Dados;
    const char* Loja;
  } casos[] = {
      {"BEMATECH", "99|5", "1|0042|", "0042"},
      {"EPSON", "99|15", "1|2|3|4|5|6|7|8|9|0077|", "0077"},
      {"DARUMA", "200|129", "0099", "0099"},
      {"OUTRA", "99|5", "1|0042|", ""},
  };
  for (const auto& k : casos) {
    EscECFFixture f(k.Fabricante);
    f.sim->SetRegistro(k.Registro, k.Dados);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().GetNumLoja(), k.Loja) << k.Fabricante;
  }
  EscECFFixture f("EPSON");
  f.sim->SetRegistro("99|09", "27|");
  f.sim->SetRegistro("99|03", "12|");
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().GetTipoUltimoDocumento(), TVozuECFTipoDocumento::docCCD);
  EXPECT_EQ(f.Driver().GetNumUltimoItem(), 12);
  f.sim->SetRegistro("99|09", "4|");
  EXPECT_EQ(f.Driver().GetTipoUltimoDocumento(), TVozuECFTipoDocumento::docNenhum);
  f.sim->SetRegistro("99|09", "");
  EXPECT_THROW(f.Driver().GetTipoUltimoDocumento(), EVozuECFErro);  // a short answer is no document kind
}

TEST(EscECFFabricantes, OperatorIsSentOnlyWhenItChanges) {
  EscECFFixture f("BEMATECH");
  f.sim->SetRegistro("99|05", "1|2|JOSE|");
  f.ecf.Ativar();
  f.Novos();
  f.Driver().IdentificaOperador("JOSE");
  EXPECT_TRUE(f.Novos().empty());
  f.Driver().IdentificaOperador("MARIA DA SILVA SAURO PEREIRA");  // cut to 20, the blank dropped
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"154|MARIA DA SILVA SAURO|"}));
}

TEST(EscECFFabricantes, TagBlocksKeepTheirControlBytesEscaped) {
  const std::string ean = "7891234567895";
  for (const std::string fabricante : {"BEMATECH", "DARUMA", "EPSON", "OUTRA"}) {
    EscECFFixture f(fabricante);
    f.ecf.Ativar();
    auto& d = f.Driver();
    const std::string r = d.TraduzirTagBloco("<ean13>", ean);
    std::string cru;
    if (fabricante == "BEMATECH") {
      cru = BematechTraduzirTagBloco("<ean13>", ean, d);
      EXPECT_EQ(d.TraduzirTag("<n>"), BematechTraduzirTag("<n>"));
    } else if (fabricante == "DARUMA") {
      cru = DarumaTraduzirTagBloco("<ean13>", ean, d);
      EXPECT_EQ(d.TraduzirTag("<n>"), DarumaTraduzirTag("<n>"));
    } else if (fabricante == "EPSON") {
      cru = EpsonTraduzirTagBloco("<ean13>", ean, d, true);
      // The attributes accumulate in the driver: bold, then bold and
      // expanded, then expanded alone.
      TEpsonTags t;
      EXPECT_EQ(d.TraduzirTag("<n>"), EpsonTraduzirTag("<n>", d, t));
      EXPECT_EQ(d.TraduzirTag("<e>"), EpsonTraduzirTag("<e>", d, t));
      EXPECT_EQ(d.TraduzirTag("</n>"), EpsonTraduzirTag("</n>", d, t));
      EXPECT_FALSE(t.Negrito);
      EXPECT_TRUE(t.Expandido);
      EXPECT_NE(d.TraduzirTag("<s>"), d.TVozuECFClass::TraduzirTag("<s>"));
    } else {
      cru = d.TVozuECFClass::TraduzirTagBloco("<ean13>", ean);
    }
    if (fabricante == "DARUMA") {
      EXPECT_EQ(r, cru);
      continue;
    }
    const auto controles = std::count(cru.begin(), cru.end(), '\0') + std::count(cru.begin(), cru.end(), '\n') +
                           (fabricante == "EPSON" ? std::count(cru.begin(), cru.end(), '\r') : 0);
    EXPECT_EQ(r.size(), cru.size() + static_cast<size_t>(controles)) << fabricante;
    for (size_t i = 0; i < r.size(); ++i)
      if (r[i] == '\0' || r[i] == '\n' || (fabricante == "EPSON" && r[i] == '\r')) {
        ASSERT_GT(i, 0u);
        EXPECT_EQ(r[i - 1], '\x1b') << fabricante << " at " << i;
      }
  }
}

TEST(EscECFFabricantes, DarumaBusyRefusalIsRepeated) {
  {
    EscECFFixture f("DARUMA AUTOMACAO");
    f.ecf.Ativar();
    f.sim->ErroNoProximo(16, 140);
    f.Driver().AbreGaveta();
    EXPECT_TRUE(f.sim->GavetaAberta());
  }
  EscECFFixture f("OUTRA");
  f.ecf.Ativar();
  f.sim->ErroNoProximo(16, 140);
  EXPECT_THROW(f.Driver().AbreGaveta(), EVozuECFSemResposta);
  EXPECT_FALSE(f.sim->GavetaAberta());
}

TEST(EscECFFabricantes, VouchersAreReversedBeforeTheCouponIsCancelled) {
  EscECFFixture f("EPSON");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 100.00);
  f.ecf.EfetuaPagamento("2", 60.00);
  f.ecf.EfetuaPagamento("2", 40.00);
  f.ecf.FechaCupom();
  for (double v : {60.0, 40.0}) {
    f.Driver().AbreCupomVinculado("", "2", "", v);
    f.Driver().FechaRelatorio();
  }
  f.sim->SetRegistro("99|09", "27|");  // the last document is a voucher
  f.Novos();
  f.ecf.CancelaCupom();
  const auto cmds = f.Novos();
  // Two reversals backwards from the current COO, each closed, then the
  // coupon two numbers below.
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_EQ(cmds[0], "13|3||||");
  EXPECT_EQ(cmds[1], "10|1|");
  EXPECT_EQ(cmds[2], "13|2||||");
  EXPECT_EQ(cmds[4], "13|1||||");  // the third finds nothing and is dropped
  EXPECT_EQ(cmds[5], "7|1|");
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Dia.Cancelamentos, 10000);
    return 0;
  });
  // Nothing left to reverse: the printer's refusal reaches the caller.
  try {
    f.Driver().EstornaCCD();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_NE(std::string(e.what()).find("Não existe CCD para o pagamento especificado."), std::string::npos);
  }
}

TEST(EscECFFabricantes, ReversalCountsWhatWasReversed) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 30.00);
  for (int i = 0; i < 3; ++i) f.ecf.EfetuaPagamento("2", 10.00);
  f.ecf.FechaCupom();
  for (int i = 0; i < 3; ++i) {
    f.Driver().AbreCupomVinculado("", "2", "", 10.00);
    f.Driver().FechaRelatorio();
  }
  EXPECT_EQ(f.Driver().EstornaCCD(), 3);
  EXPECT_FALSE(f.Driver().EmPagamento());
}

// A reading that needs the maker's library runs on the maker's driver; the
// shared device gets its port and line settings back even when it fails.
TEST(EscECFFabricantes, MakerDriverHandOverRestoresTheDevice) {
  for (const std::string fabricante : {"EPSON", "BEMATECH"}) {
    EscECFFixture f(fabricante);
    f.ecf.Ativar();
    auto& dev = *f.Driver().Device();
    dev.SetBaud(19200);
    const std::string porta = dev.Porta();
    const std::string params = dev.GetParamsString();
    f.Driver().PathDLL = (f.box.Dir() / "sem_biblioteca").string();
    EXPECT_THROW(f.Driver().ArquivoMF_Binario_DLL((f.box.Dir() / "mf.bin").string()), std::exception) << fabricante;
    EXPECT_EQ(dev.Porta(), porta) << fabricante;
    EXPECT_EQ(dev.GetParamsString(), params) << fabricante;
    EXPECT_TRUE(f.Driver().Ativo()) << fabricante;
    EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789") << fabricante;
  }
  // Other makers: the base class's own answer, without a hand-over.
  EscECFFixture f("OUTRA");
  f.ecf.Ativar();
  EXPECT_THROW(f.Driver().ArquivoMF_Binario_DLL("x"), EVozuECFErro);
  EXPECT_TRUE(f.Driver().Ativo());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// A Bematech unit's detail-memory mirror runs through the Bematech driver
// and its library (the stand-in of the test tree), on the same port.
TEST(EscECFFabricantes, DetailMirrorThroughTheMakersLibrary) {
  namespace fs = std::filesystem;
  EscECFFixture f("BEMATECH");
  const fs::path dll = f.box.Dir() / "dll";
  fs::create_directories(dll);
  fs::copy_file(fs::path(VERO_FAKE_BEMAFI_DIR) / "libBemafi64.so", dll / "libBemafi64.so");
  const fs::path log = f.box.Dir() / "fake.log";
  ::setenv("FAKE_BEMAFI_LOG", log.c_str(), 1);
  ::setenv("FAKE_BEMAFI_INI", (dll / "BemaFi64.INI").c_str(), 1);
  std::ofstream(dll / "BemaFi64.INI") << "[Sistema]\n";  // configured only when present
  f.ecf.Ativar();
  f.Driver().PathDLL = dll.string();
  const fs::path saida = f.box.Dir() / "espelho.txt";
  f.Driver().EspelhoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 2), saida.string(), 0);
  std::ifstream in(saida);
  std::string conteudo((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(conteudo, "FAKE EspelhoMFD\n");
  std::ifstream l(log);
  std::string linhas((std::istreambuf_iterator<char>(l)), {});
  EXPECT_NE(linhas.find("EspelhoMFD|" + saida.string() + "|01/03/2026|02/03/2026|"), std::string::npos) << linhas;
  std::ifstream i(dll / "BemaFi64.INI");
  std::string ini((std::istreambuf_iterator<char>(i)), {});
  // The library is told it talks to a unit in the single protocol, on our port.
  EXPECT_NE(ini.find("ProtocoloUnico=1"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Porta=" + f.par.A()), std::string::npos) << ini;
  // The ESC/ECF driver is back on its port.
  EXPECT_TRUE(f.Driver().Ativo());
  EXPECT_EQ(f.Driver().GetNumSerie(), "EE0123456789");
  ::unsetenv("FAKE_BEMAFI_LOG");
  ::unsetenv("FAKE_BEMAFI_INI");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
