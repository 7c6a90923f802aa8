// The memory exports through the maker's library, against a stand-in
// library built in the test tree: the calls and their arguments, the port
// handed over and given back, the configuration file, the loading errors,
// the failure codes and the file checks.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "fiscal_printer/tests/drivers/BematechFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;

std::string Ler(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::string> Linhas(const fs::path& p) {
  std::vector<std::string> r;
  std::ifstream f(p);
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

class BematechDLL : public ::testing::Test {
 protected:
  BematechDLL() : f(true) {
    // A copy of its own: the library writes its configuration beside itself.
    dll = f.box.Dir() / "dll";
    fs::create_directories(dll);
    fs::copy_file(fs::path(VERO_FAKE_BEMAFI_DIR) / "libBemafi64.so", dll / "libBemafi64.so");
    log = f.box.Dir() / "fake.log";
    ::setenv("FAKE_BEMAFI_LOG", log.c_str(), 1);
    ::setenv("FAKE_BEMAFI_INI", (dll / "BemaFi64.INI").c_str(), 1);
    f.ecf.Ativar();
    f.Driver().PathDLL = dll.string();
    f.Driver().ChaveDLL1 = std::string(256, 'A');
    f.Driver().ChaveDLL2 = std::string(256, 'B');
  }
  ~BematechDLL() override {
    for (const char* v : {"FAKE_BEMAFI_LOG", "FAKE_BEMAFI_INI", "FAKE_BEMAFI_VERSAO", "FAKE_BEMAFI_SEMARQUIVO",
                          "FAKE_BEMAFI_RET_AbrePortaSerial", "FAKE_BEMAFI_RET_ArquivoMFDPath",
                          "FAKE_BEMAFI_RET_GeraRegistrosCAT52MFD"})
      ::unsetenv(v);
  }
  std::string Erro(const std::function<void()>& AFuncao) {
    try {
      AFuncao();
    } catch (const EVozuECFErro& e) {
      return e.what();
    }
    return "";
  }

  BematechFixture f;
  fs::path dll, log;
};

TEST_F(BematechDLL, MirrorByDatesHandsThePortOverAndTakesItBack) {
  ::setenv("FAKE_BEMAFI_RET_AbrePortaSerial", "-4,1", 1);  // first without a configuration file
  const fs::path saida = f.box.Dir() / "espelho.txt";
  std::ofstream(saida) << "velho";
  f.ecf.ECF().EspelhoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 2), saida.string(), 0);

  const std::string porta = f.par.A();
  EXPECT_EQ(Linhas(log), (std::vector<std::string>{
                             "VersaoDll", "ReloadINIFile", "AbrePortaSerial|", "AbrePortaSerial|" + porta,
                             "EspelhoMFD|" + saida.string() + "|01/03/2026|02/03/2026|D|1|256|256",
                             "FechaPortaSerial"}));
  EXPECT_EQ(Ler(saida), "FAKE EspelhoMFD\n");
  const std::string ini = Ler(dll / "BemaFi64.INI");
  EXPECT_NE(ini.find("[Sistema]"), std::string::npos);
  EXPECT_NE(ini.find("Porta=" + porta), std::string::npos);
  EXPECT_NE(ini.find("ControlePorta=1"), std::string::npos);
  EXPECT_NE(ini.find("Path=" + f.box.Dir().string()), std::string::npos);
  EXPECT_NE(ini.find("ProtocoloUnico=0"), std::string::npos);
  // The driver let the port go and has it again.
  const std::string registro = f.Log();
  EXPECT_LT(registro.find("   Desativando VozuECF"), registro.find("   xBematech_FI_AbrePortaSerial"));
  EXPECT_NE(registro.find("   Ativar Vozu: SIM"), std::string::npos);
  EXPECT_TRUE(f.ecf.ECF().Ativo());
  EXPECT_EQ(f.ecf.NumCupom().size(), 6u);
}

TEST_F(BematechDLL, CountersAndPurposesChooseKindAndGeneration) {
  const std::string saida = (f.box.Dir() / "arq.txt").string();
  using F = TVozuECFFinalizaArqMFD;
  f.ecf.ECF().ArquivoMFD_DLL(3, 7, saida, 0, F::finRZ, 1);
  f.ecf.ECF().ArquivoMFD_DLL(10, 20, saida, 0, F::finMFD, 0);
  f.ecf.ECF().ArquivoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 31), saida, 0, F::finTDM);
  f.ecf.ECF().ArquivoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 31), saida, 0, F::finSintegra);
  f.ecf.ECF().ArquivoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 5), saida, 0, F::finSPED);
  std::vector<std::string> chamadas;
  for (const auto& l : Linhas(log))
    if (l.rfind("ArquivoMFDPath", 0) == 0 || l.rfind("Relatorio", 0) == 0 || l.rfind("GeraRegistros", 0) == 0)
      chamadas.push_back(l);
  EXPECT_EQ(chamadas, (std::vector<std::string>{
                          "ArquivoMFDPath||" + saida + "|0003|0007|Z|1|3|1",
                          "ArquivoMFDPath||" + saida + "|000010|000020|C|1|1|1",
                          "ArquivoMFDPath||" + saida + "|01/03/2026|31/03/2026|D|1|2|1",
                          "RelatorioSintegraMFD|63|" + saida +
                              "|03|2026|RAZAOSOCIAL|ENDERECO|12345|COMP|BAIRRO|CIDADE|12345678|12345678|12345678|CONTATO",
                          "GeraRegistrosSpedCompleto|0|" + saida + "|01/03/2026|05/03/2026|T|5102| |00,00|00,00|TESTE|1234567",
                      }));
}

TEST_F(BematechDLL, PurposesTheLibraryLacksAndTwoMonthsAreRefused) {
  const std::string saida = (f.box.Dir() / "arq.txt").string();
  using F = TVozuECFFinalizaArqMFD;
  EXPECT_THROW(f.ecf.ECF().ArquivoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 2), saida, 0, F::finNFP),
               EVozuECFCMDInvalido);
  EXPECT_EQ(Erro([&] {
              f.ecf.ECF().ArquivoMFD_DLL(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 4, 1), saida, 0,
                                         F::finSintegra);
            }),
            "Permitido somente o período de um mês.");
  EXPECT_FALSE(fs::exists(log));  // the library was never called
  EXPECT_TRUE(f.ecf.ECF().Ativo());
}

TEST_F(BematechDLL, FailureCodesAndMissingFiles) {
  const std::string saida = (f.box.Dir() / "arq.txt").string();
  ::setenv("FAKE_BEMAFI_RET_ArquivoMFDPath", "-6", 1);
  EXPECT_EQ(Erro([&] { f.ecf.ECF().ArquivoMFD_DLL(1, 2, saida, 0, TVozuECFFinalizaArqMFD::finMFD, 0); }),
            "Erro ao executar xBematech_FI_ArquivoMFDPath.\r\nCod.: -6 - Impressora Desligada ou Desconectada");
  EXPECT_TRUE(f.ecf.ECF().Ativo());  // given back after the failure too
  ::unsetenv("FAKE_BEMAFI_RET_ArquivoMFDPath");
  ::setenv("FAKE_BEMAFI_SEMARQUIVO", "1", 1);
  EXPECT_EQ(Erro([&] { f.ecf.ECF().EspelhoMFD_DLL(1, 9, saida, 0); }),
            "Erro na execução de Bematech_FI_EspelhoMFD.\r\nArquivo: \"" + saida + "\" não gerado");
  // The binary downloads check no file.
  EXPECT_NO_THROW(f.ecf.ECF().ArquivoMF_Binario_DLL(saida));
  ::setenv("FAKE_BEMAFI_RET_AbrePortaSerial", "-5", 1);
  EXPECT_EQ(Erro([&] { f.ecf.ECF().ArquivoMF_Binario_DLL(saida); }),
            "Erro em Bematech_FI_AbrePortaSerial\r\nCod.: -5 - Erro ao Abrir a Porta de Comunicação");
  EXPECT_EQ(f.ecf.NumCupom().size(), 6u);
  EXPECT_EQ(TVozuECFBematech::AnalisarRetornoDll(-9), "Cod.: -9");
}

TEST_F(BematechDLL, LibraryVersions) {
  struct Caso {
    const char* versao;
    bool aceita;
  } casos[] = {{"6,1,1,5", false}, {"6.1.1.6", true}, {"6.2", true}, {"6,1,1,10", true}};
  for (const auto& c : casos) {
    ::setenv("FAKE_BEMAFI_VERSAO", c.versao, 1);
    const std::string e = Erro([&] { f.ecf.ECF().ArquivoMF_Binario_DLL((f.box.Dir() / "mf.bin").string()); });
    if (c.aceita)
      EXPECT_EQ(e, "") << c.versao;
    else
      EXPECT_EQ(e, "A versão de Bemafi64.dll é: 6.1.1.5\r\nVocê deve atualizar para no mímimo: 6.1.1.6");
    EXPECT_TRUE(f.ecf.ECF().Ativo());
  }
}

TEST_F(BematechDLL, MissingLibraryOrEntryPoint) {
  f.Driver().PathDLL = (f.box.Dir() / "vazia").string();
  fs::create_directories(f.Driver().PathDLL);
  EXPECT_EQ(Erro([&] { f.ecf.ECF().ArquivoMF_Binario_DLL((f.box.Dir() / "mf.bin").string()); }),
            "Erro ao carregar a função:Bematech_FI_VersaoDll de: Bemafi64.dll");
  EXPECT_EQ(f.ecf.NumCupom().size(), 6u);

  const fs::path incompleta = f.box.Dir() / "incompleta";
  fs::create_directories(incompleta);
  fs::copy_file(fs::path(VERO_FAKE_BEMAFI_INCOMPLETA_DIR) / "libBemafi64.so", incompleta / "libBemafi64.so");
  f.Driver().PathDLL = incompleta.string();
  EXPECT_EQ(Erro([&] { f.ecf.ECF().ArquivoMF_Binario_DLL((f.box.Dir() / "mf.bin").string()); }),
            "Erro ao carregar a função:Bematech_FI_DownloadMF de: Bemafi64.dll");
  EXPECT_TRUE(f.ecf.ECF().Ativo());
}

TEST_F(BematechDLL, Cat52DownloadsOnceAndGeneratesEveryDay) {
  const fs::path pasta = f.box.Dir() / "cat52";
  fs::create_directories(pasta);
  f.ecf.ECF().PafMf_GerarCat52(rtl::EncodeDate(2026, 3, 30), rtl::EncodeDate(2026, 4, 1), pasta.string());
  f.ecf.ECF().PafMf_GerarCat52(rtl::EncodeDate(2026, 3, 5), rtl::EncodeDate(2026, 3, 4), pasta.string());
  std::vector<std::string> chamadas;
  for (const auto& l : Linhas(log))
    if (l.rfind("DownloadMFD", 0) == 0 || l.rfind("GeraRegistrosCAT52MFD", 0) == 0) chamadas.push_back(l);
  const std::string mfd = (pasta / "download.mfd").string();
  EXPECT_EQ(chamadas, (std::vector<std::string>{
                          "DownloadMFD|" + mfd + "|1|30/03/2026|01/04/2026|1",
                          "GeraRegistrosCAT52MFD|" + mfd + "|30/03/2026",
                          "GeraRegistrosCAT52MFD|" + mfd + "|31/03/2026",
                          "GeraRegistrosCAT52MFD|" + mfd + "|01/04/2026",
                          "DownloadMFD|" + mfd + "|1|05/03/2026|04/03/2026|1",
                          "GeraRegistrosCAT52MFD|" + mfd + "|05/03/2026",  // the first date at least
                      }));
  ::setenv("FAKE_BEMAFI_RET_GeraRegistrosCAT52MFD", "-2", 1);
  EXPECT_EQ(Erro([&] {
              f.ecf.ECF().PafMf_GerarCat52(rtl::EncodeDate(2026, 3, 5), rtl::EncodeDate(2026, 3, 5), pasta.string());
            }),
            "Erro ao executar xBematech_FI_GeraRegistrosCAT52MFD.\r\nCod.: -2 - Parâmetro Inválido !\r\n"
            "Para a data de: \"05/03/2026\"");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
