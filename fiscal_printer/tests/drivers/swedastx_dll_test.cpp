// The Sweda STX files made by the maker's library, against a stand-in
// library built in the test tree: the configuration file it finds, the
// calls in order with their arguments, the port handed over and taken back,
// and the errors of a missing library, a failed call and a missing file.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/tests/drivers/SwedaSTXFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;
using vero::rtl::EncodeDate;
using V = std::vector<std::string>;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A file that does not exist reads as an empty string, so a record with no calls needs no special
// case.
std::string Ler(const std::string& AArquivo) {
  std::ifstream in(AArquivo);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the driver against the library of the test tree. The library is steered and observed
// through environment variables: one names the log it writes, others give serial numbers, force
// return values or suppress the output file.
class SwedaSTXDLL : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final slash matters, because file names are appended to this string directly.
    pasta = f.box.Dir().string() + "/";
    log = pasta + "dll.log";
    ::setenv("FAKE_SWEDASTX_LOG", log.c_str(), 1);
    ::setenv("FAKE_SWEDASTX_SERIE", "SW031300000000000123", 1);
    ::setenv("FAKE_SWEDASTX_SERIEMFD", "SW031300000000000456", 1);
    // Switches left in the environment would make calls fail in tests that expect success, so they
    // are cleared before each one.
    for (const char* v : {"FAKE_SWEDASTX_SEMARQUIVO", "FAKE_SWEDASTX_RET_ECF_DownloadMFD",
                          "FAKE_SWEDASTX_RET_ECF_AbreConnectC", "FAKE_SWEDASTX_RET_ECF_GeraRegistrosCAT52MFD"})
      ::unsetenv(v);
    f.Driver().PathDLL = VERO_FAKE_CONVECF_STX_DIR;
  }
  void TearDown() override {
    // The environment belongs to the whole process. Clearing it here also covers a test that
    // stopped at an ASSERT before undoing its own setting.
    for (const char* v : {"FAKE_SWEDASTX_LOG", "FAKE_SWEDASTX_SERIE", "FAKE_SWEDASTX_SERIEMFD",
                          "FAKE_SWEDASTX_SEMARQUIVO", "FAKE_SWEDASTX_RET_ECF_DownloadMFD",
                          "FAKE_SWEDASTX_RET_ECF_AbreConnectC", "FAKE_SWEDASTX_RET_ECF_GeraRegistrosCAT52MFD"})
      ::unsetenv(v);
  }
  // Kept out of SetUp because one test needs the driver inactive. DiretorioDLL points to the
  // sandbox, so the files the library makes land there.
  void Ativa() {
    f.ecf.Ativar();
    f.Driver().DiretorioDLL = pasta;
  }
  // The calls logged since the last look, without the connection's line.
  V Chamadas() {
    V r;
    std::istringstream in(Ler(log));
    for (std::string l; std::getline(in, l);)
      if (l.rfind("ECF_AbreConnectC", 0) != 0) r.push_back(l);
    // Removing a file that is not there is no error, so this also works when nothing was logged.
    fs::remove(log);
    return r;
  }

  SwedaSTXFixture f;
  std::string pasta, log;
};

TEST_F(SwedaSTXDLL, MirrorHandsThePortOverAndTakesItBack) {
  Ativa();
  const std::string arq = pasta + "espelho.txt";
  f.Driver().EspelhoMFD_DLL(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 15), arq, 0);
  // The connection line is read straight from the log, and before Chamadas, which leaves that line
  // out and removes the file.
  const std::string conexao = Ler(log).substr(0, Ler(log).find('\n'));
  // "ECF_AbreConnectC|0|" has 19 characters, so the comparison covers the function, its first
  // argument and the folder, and ignores what follows.
  EXPECT_EQ(conexao.substr(0, 19 + pasta.size()), "ECF_AbreConnectC|0|" + pasta);
  // A range of dates goes as mode 1 with two-digit years. The counter range further down goes as
  // mode 2 with six digits, so 12 becomes 000012.
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMFD|" + arq + "|1|01/03/26|15/03/26|0", "ECF_FechaPortaSerial"}));
  EXPECT_TRUE(fs::exists(arq));
  EXPECT_TRUE(f.Driver().Ativo());
  EXPECT_EQ(f.Driver().GetNumCRZ(), "0000");  // the port works again

  vero::rtl::TIniFile ini(pasta + "SWC.INI");
  std::string digitos;
  for (char c : f.par.A())
    if (c >= '0' && c <= '9') digitos += c;
  // The expected port is built from the digits in the device name, and passing through a number
  // drops leading zeros.
  EXPECT_EQ(ini.ReadString("COMUNICAÇÃO", "PORTA", ""), std::to_string(std::stoi(digitos)));
  EXPECT_EQ(ini.ReadString("COMUNICAÇÃO", "VELOCIDADE", ""), std::to_string(f.ecf.Device()->Baud()));
  EXPECT_EQ(ini.ReadString("COMUNICAÇÃO", "LOG", ""), pasta + "LogDLLSweda.txt");
  EXPECT_EQ(ini.ReadString("SWEDA", "DIRETORIO", ""), pasta);

  f.Driver().EspelhoMFD_DLL(12, 345, arq, 0);
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMFD|" + arq + "|2|000012|000345|0", "ECF_FechaPortaSerial"}));
}

// The driver was never activated, so lending the port must not leave it active afterwards. The
// port has to be found in the name alone: COM12 gives 12.
TEST_F(SwedaSTXDLL, InactiveDriverStaysInactiveAndThePortNumberIsItsDigits) {
  f.ecf.SetPorta("COM12");
  f.Driver().DiretorioDLL = pasta;
  f.Driver().EspelhoMFD_DLL(1, 2, pasta + "e.txt", 0);
  EXPECT_FALSE(f.Driver().Ativo());
  vero::rtl::TIniFile ini(pasta + "SWC.INI");
  EXPECT_EQ(ini.ReadString("COMUNICAÇÃO", "PORTA", ""), "12");
}

// finTDM changes the leading 2 of the call to 3, both by counters and by dates. The calls ending
// in 1 send four-digit counters and the one ending in 0 sends seven digits. finMF first downloads
// the memory to MF.BIN and then passes that path as the last argument.
TEST_F(SwedaSTXDLL, MemoryFilesByCountersAndDates) {
  Ativa();
  const std::string arq = pasta + "mfd.txt";
  const std::string mf = pasta + "MF.BIN";
  f.Driver().ArquivoMFD_DLL(1, 12, arq, 0, TVozuECFFinalizaArqMFD::finMFD, 1);
  f.Driver().ArquivoMFD_DLL(1, 12, arq, 0, TVozuECFFinalizaArqMFD::finTDM, 0);
  f.Driver().ArquivoMFD_DLL(1, 12, arq, 0, TVozuECFFinalizaArqMFD::finMF, 1);
  EXPECT_EQ(Chamadas(), (V{"ECF_ReproduzirMemoriaFiscalMFD|2|0001|0012|" + arq + "|", "ECF_FechaPortaSerial",
                           "ECF_ReproduzirMemoriaFiscalMFD|3|0000001|0000012|" + arq + "|", "ECF_FechaPortaSerial",
                           "ECF_DownloadMF|" + mf, "ECF_ReproduzirMemoriaFiscalMFD|2|0001|0012|" + arq + "|" + mf,
                           "ECF_FechaPortaSerial"}));
  const auto ini = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 2);
  // By dates finTDM needs a download before the reproduction, which it did not by counters, while
  // finMFD goes straight to it. Each request still closes the port once.
  f.Driver().ArquivoMFD_DLL(ini, fim, arq, 0, TVozuECFFinalizaArqMFD::finTDM);
  f.Driver().ArquivoMFD_DLL(ini, fim, arq, 0, TVozuECFFinalizaArqMFD::finMFD);
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMF|Vozu.MF", "ECF_ReproduzirMemoriaFiscalMFD|3|01/03/26|02/03/26|" + arq + "|TMP.MF",
                           "ECF_FechaPortaSerial", "ECF_ReproduzirMemoriaFiscalMFD|2|01/03/26|02/03/26|" + arq + "|",
                           "ECF_FechaPortaSerial"}));
}

// The library receives only the bare file name and writes in its own folder. The driver then
// copies the result to the full path, so the target folder must exist beforehand.
TEST_F(SwedaSTXDLL, BinariesAreCopiedFromTheLibrarysFolder) {
  Ativa();
  const std::string mf = pasta + "saida/memoria.bin";
  fs::create_directories(pasta + "saida");
  f.Driver().ArquivoMF_Binario_DLL(mf);
  EXPECT_EQ(Ler(mf), "BINARIO .MF\n");
  const std::string mfd = pasta + "saida/fita.bin";
  // These dates are already text and reach the library unchanged, without the slashes used for
  // typed dates.
  f.Driver().ArquivoMFD_Binario_DLL(1, mfd, "01032026", "15032026");
  EXPECT_EQ(Ler(mfd), "BINARIO .MFD\n");
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMF|memoria.bin", "ECF_FechaPortaSerial",
                           "ECF_DownloadMFD|fita.bin|1|01032026|15032026|0", "ECF_FechaPortaSerial"}));
}

// One download serves the whole period, followed by one call per day: 30/03, 31/03 and 01/04,
// across the end of the month.
TEST_F(SwedaSTXDLL, Cat52OneCallPerDayAndAtLeastOne) {
  Ativa();
  f.Driver().PafMf_GerarCat52(EncodeDate(2026, 3, 30), EncodeDate(2026, 4, 1), pasta);
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMF|Vozu.MF", "ECF_GeraRegistrosCAT52MFD|Vozu.MF|30/03/2026",
                           "ECF_GeraRegistrosCAT52MFD|Vozu.MF|31/03/2026",
                           "ECF_GeraRegistrosCAT52MFD|Vozu.MF|01/04/2026", "ECF_FechaPortaSerial"}));
  // The end lies before the start, yet the first day is still generated, so the period never
  // produces zero calls.
  f.Driver().PafMf_GerarCat52(EncodeDate(2026, 3, 30), EncodeDate(2026, 3, 1), pasta);
  EXPECT_EQ(Chamadas(), (V{"ECF_DownloadMF|Vozu.MF", "ECF_GeraRegistrosCAT52MFD|Vozu.MF|30/03/2026",
                           "ECF_FechaPortaSerial"}));
  ::setenv("FAKE_SWEDASTX_RET_ECF_GeraRegistrosCAT52MFD", "-1", 1);
  // The error text ends with the day being generated when the call failed, which tells the user
  // where a long period stopped.
  EXPECT_EQ(Erro([&] { f.Driver().PafMf_GerarCat52(EncodeDate(2026, 3, 30), EncodeDate(2026, 3, 30), pasta); }),
            "Erro ao executar ECF_DownloadMF.\r\nCod.: -1 - Falta movimento em um dos arquivos binários.\r\n"
            "Para a data de: \"30/03/2026\"");
}

TEST_F(SwedaSTXDLL, FailuresCloseTheLibrarysPortAndRestoreTheDriver) {
  Ativa();
  const std::string arq = pasta + "espelho.txt";
  // A known code adds its description and an unknown one, such as 5, shows only the number. The
  // third row has a successful call that leaves no file, and the fourth fails at the connection
  // itself.
  struct {
    const char* variavel;
    const char* valor;
    std::string erro;
  } casos[] = {
      {"FAKE_SWEDASTX_RET_ECF_DownloadMFD", "-3", "Erro ao executar ECF_DownloadMFD.\r\nCod.: -3 - Não existe movimento"},
      {"FAKE_SWEDASTX_RET_ECF_DownloadMFD", "5", "Erro ao executar ECF_DownloadMFD.\r\nCod.: 5"},
      {"FAKE_SWEDASTX_SEMARQUIVO", "1", "Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + arq + "\" não gerado"},
      {"FAKE_SWEDASTX_RET_ECF_AbreConnectC", "0", "Erro: 0 ao abrir a Porta com:\r\nECF_AbrePortaSerial"},
  };
  for (const auto& c : casos) {
    // An output left by an earlier row would hide the absent file that the third one has to
    // report.
    fs::remove(arq);
    ::setenv(c.variavel, c.valor, 1);
    EXPECT_EQ(Erro([&] { f.Driver().EspelhoMFD_DLL(1, 2, arq, 0); }), c.erro);
    ::unsetenv(c.variavel);
    const V chamadas = Chamadas();
    ASSERT_FALSE(chamadas.empty());
    // The port is closed last in every row, even when opening the connection failed. Otherwise the
    // driver could not count on getting it back.
    EXPECT_EQ(chamadas.back(), "ECF_FechaPortaSerial");
    EXPECT_TRUE(f.Driver().Ativo());
  }
  // A real reading after the four failures shows that the port works again, which Ativo alone
  // would not prove.
  EXPECT_EQ(f.Driver().GetNumCRZ(), "0000");
}

// The limit is the width of the field: seven digits do not fit in six, nor five in four, and a
// negative number is refused as well. Cutting the value would silently ask for another range.
TEST_F(SwedaSTXDLL, CountersThatDoNotFitAreRefusedBeforeTheLibraryIsCalled) {
  Ativa();
  const std::string arq = pasta + "x.txt";
  EXPECT_EQ(Erro([&] { f.Driver().EspelhoMFD_DLL(1, 1234567, arq, 0); }), "Valor 1234567 não cabe em 6 dígitos");
  EXPECT_EQ(Erro([&] { f.Driver().ArquivoMFD_DLL(1, 12345, arq, 0, TVozuECFFinalizaArqMFD::finMFD, 1); }),
            "Valor 12345 não cabe em 4 dígitos");
  EXPECT_EQ(Erro([&] { f.Driver().EspelhoMFD_DLL(-1, 2, arq, 0); }), "Valor -1 não cabe em 6 dígitos");
  // The log does not exist at all, so not even the connection was tried.
  EXPECT_FALSE(fs::exists(log));
  EXPECT_TRUE(f.Driver().Ativo());
}

// PathDLL points to a folder that holds no library, and the error names the first function wanted,
// ECF_AbreConnectC. The codes checked after it need no library: known ones carry a description and
// 7 stays a bare number.
TEST(SwedaSTXDLLAusente, MissingLibraryNamesTheEntryPoint) {
  SwedaSTXFixture f;
  f.Driver().PathDLL = f.box.Dir().string();
  EXPECT_EQ(Erro([&] { f.Driver().EspelhoMFD_DLL(1, 2, f.box.Dir().string() + "/x.txt", 0); }),
            "Erro ao carregar a função:ECF_AbreConnectC de: CONVECF.DLL");
  EXPECT_EQ(TVozuECFSwedaSTX::DescricaoErroDLL(-30), "Cod.: -30 - Não implementado no modelo conectado.");
  EXPECT_EQ(TVozuECFSwedaSTX::DescricaoErroDLL(0), "Cod.: 0 - Erro de comunicação.");
  EXPECT_EQ(TVozuECFSwedaSTX::DescricaoErroDLL(7), "Cod.: 7");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
