// The Sweda library outputs against the stand-in library: the calls and
// their arguments, the checks of results and files, and the port always
// taken back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fiscal_printer/tests/drivers/SwedaFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;

class SwedaDLL : public ::testing::Test {
 protected:
  void SetUp() override {
    dll = f.box.Dir() / "dll";
    saida = f.box.Dir() / "saida";
    fs::create_directories(dll);
    fs::create_directories(saida);
    fs::copy_file(fs::path(VERO_FAKE_CONVECF_DIR) / "libCONVECF.so", dll / "libCONVECF.so");
    std::ofstream(dll / "Swmfd.dll") << "";
    std::ofstream(dll / "SWC.INI") << "antigo";
    f.Driver().PathDLL = dll.string();
    log = (f.box.Dir() / "convecf.log").string();
    ::setenv("FAKE_CONVECF_LOG", log.c_str(), 1);
    ::setenv("FAKE_CONVECF_DIR", saida.c_str(), 1);
    ::setenv("FAKE_CONVECF_PORTA", f.par.A().c_str(), 1);
    f.ecf.Ativar();
  }
  void TearDown() override {
    for (const char* v : {"FAKE_CONVECF_LOG", "FAKE_CONVECF_DIR", "FAKE_CONVECF_PORTA", "FAKE_CONVECF_SEMARQUIVO",
                          "FAKE_CONVECF_RET_ECF_DownloadMFD", "FAKE_CONVECF_RET_ECF_AbrePortaSerial"})
      ::unsetenv(v);
  }
  std::string Log() const {
    std::ifstream in(log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  SwedaFixture f{'G', "1.0"};
  fs::path dll, saida;
  std::string log;
};

TEST_F(SwedaDLL, EspelhoPorDataEPorCOOComPortaDevolvida) {
  const std::string arq = (saida / "espelho.txt").string();
  f.Driver().EspelhoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), arq, {});
  f.Driver().EspelhoMFD_DLL(12, 345, arq, {});
  EXPECT_TRUE(fs::exists(arq));
  EXPECT_FALSE(fs::exists(dll / "SWC.INI"));
  const std::string l = Log();
  EXPECT_NE(l.find("ECF_AbrePortaSerial|livre"), std::string::npos) << l;
  EXPECT_NE(l.find("ECF_DownloadMFD|" + arq + "|1|01/03/26|15/03/26|0"), std::string::npos) << l;
  EXPECT_NE(l.find("ECF_DownloadMFD|" + arq + "|2|000012|000345|0"), std::string::npos) << l;
  EXPECT_EQ(l.find("ocupada"), std::string::npos) << l;
  EXPECT_TRUE(f.Driver().Ativo());
  EXPECT_NO_THROW(f.Driver().GetNumCupom());
}

TEST_F(SwedaDLL, ArquivoPorContadorBaixaMFEReproduz) {
  const std::string arq = (saida / "mfd.txt").string();
  f.Driver().ArquivoMFD_DLL(3, 9, arq, {}, TVozuECFFinalizaArqMFD::finMFD, 1);
  const std::string l = Log();
  const std::string mf = (saida / "MF.BIN").string();
  EXPECT_NE(l.find("ECF_DownloadMF|" + mf), std::string::npos) << l;
  EXPECT_NE(l.find("ECF_ReproduzirMemoriaFiscalMFD|2|0003|0009|" + arq + "|" + mf), std::string::npos) << l;
  EXPECT_LT(l.find("ECF_DownloadMF|"), l.find("ECF_Reproduzir"));
  EXPECT_TRUE(fs::exists(arq));
}

TEST_F(SwedaDLL, FalhasLevantamEDevolvemAPorta) {
  const std::string arq = (saida / "x.txt").string();
  EXPECT_THROW(f.Driver().ArquivoMFD_DLL(1, 2, arq, {}, TVozuECFFinalizaArqMFD::finMFD, 7), EVozuECFErro);
  EXPECT_TRUE(f.Driver().Ativo());
  EXPECT_NE(Log().find("ECF_FechaPortaSerial"), std::string::npos);

  ::setenv("FAKE_CONVECF_RET_ECF_DownloadMFD", "-5", 1);
  try {
    f.Driver().EspelhoMFD_DLL(1, 2, arq, {});
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Erro ao executar ECF_DownloadMFD.\r\nCod.: -5");
  }
  EXPECT_TRUE(f.Driver().Ativo());
  ::unsetenv("FAKE_CONVECF_RET_ECF_DownloadMFD");

  ::setenv("FAKE_CONVECF_SEMARQUIVO", "1", 1);
  try {
    f.Driver().EspelhoMFD_DLL(1, 2, arq, {});
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Erro na execução de ECF_DownloadMFD.\r\nArquivo: \"" + arq + "\" não gerado");
  }
  ::unsetenv("FAKE_CONVECF_SEMARQUIVO");

  ::setenv("FAKE_CONVECF_RET_ECF_AbrePortaSerial", "0", 1);
  EXPECT_THROW(f.Driver().ArquivoMF_Binario_DLL(arq), EVozuECFErro);
  EXPECT_TRUE(f.Driver().Ativo());
}

TEST_F(SwedaDLL, SemAuxiliarNaoTocaAPorta) {
  fs::remove(dll / "Swmfd.dll");
  try {
    f.Driver().ArquivoMF_Binario_DLL((saida / "mf.bin").string());
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Não foi encontrada a dll auxiliar Swmfd.dll.");
  }
  EXPECT_EQ(Log().find("ECF_AbrePortaSerial"), std::string::npos);
}

TEST_F(SwedaDLL, BinarioDaMFPeloNomeSemPasta) {
  const std::string arq = (saida / "mf.bin").string();
  f.Driver().ArquivoMF_Binario_DLL(arq);
  EXPECT_NE(Log().find("ECF_DownloadMF|mf.bin"), std::string::npos);
  EXPECT_TRUE(fs::exists(arq));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
