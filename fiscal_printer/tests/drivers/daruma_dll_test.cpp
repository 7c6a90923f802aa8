// The Daruma files of the detail memory through a stand-in of the maker's
// library built in the test tree: the configuration it receives, the port
// handed over and given back, the fixed-name file copied to the one asked
// for, and the loading and result errors.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;
using sim::TDialetoDaruma;

std::string Le(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

using ComDLL = DarumaComDLL;

TEST(DarumaDLL, MirrorByCooIsCopiedToTheFileAskedForAndThePortComesBack) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  ComDLL d(f);
  const fs::path destino = f.box.Dir() / "saida" / "espelho.txt";
  fs::create_directories(destino.parent_path());
  f.Driver().EspelhoMFD_DLL(1, 25, destino.string(), DocSet(TVozuECFTipoDocumento::docTodos));
  EXPECT_EQ(Le(destino), "ESPELHO 2 000001 000025\n");
  EXPECT_FALSE(fs::exists(destino.parent_path() / "Espelho_MFD.txt"));  // the library's file is removed
  const std::string c = d.Chamadas();
  EXPECT_NE(c.find("eDefinirModoRegistro_Daruma|2"), std::string::npos);
  EXPECT_NE(c.find("regAlterarValor_Daruma|ECF\\PortaSerial|" + f.par.A()), std::string::npos);
  EXPECT_NE(c.find("regAlterarValor_Daruma|START\\LocalArquivos|" + destino.parent_path().string() + "/"), std::string::npos);
  EXPECT_NE(c.find("rGerarEspelhoMFD_ECF_Daruma|2|000001|000025"), std::string::npos);
  EXPECT_TRUE(f.ecf.Ativo());
  EXPECT_EQ(f.ecf.NumCupom(), "000000");  // the driver talks to the printer again
}

TEST(DarumaDLL, FileOfTheLibrarysOwnNameStaysInPlace) {
  DarumaFixture f(TDialetoDaruma::MFD);
  ComDLL d(f);
  const fs::path proprio = f.box.Dir() / "Espelho_MFD.txt";
  f.Driver().EspelhoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 2), proprio.string(),
                            0);
  EXPECT_EQ(Le(proprio), "ESPELHO 1 010326 020326\n");
  // a name that differs only in case is another file here: it gets the copy
  const fs::path outro = f.box.Dir() / "ESPELHO_MFD.TXT";
  fs::remove(proprio);
  f.Driver().EspelhoMFD_DLL(3, 4, outro.string(), 0);
  EXPECT_EQ(Le(outro), "ESPELHO 2 000003 000004\n");
  EXPECT_FALSE(fs::exists(proprio));
}

TEST(DarumaDLL, ReportFilesOnLineAndOffLine) {
  DarumaFixture f(TDialetoDaruma::MFD);
  ComDLL d(f);
  const fs::path destino = f.box.Dir() / "ato.txt";
  // inactive: off-line, with the memory files of the folder
  f.Driver().ArquivoMFD_DLL(10, 12, destino.string(), 0, TVozuECFFinalizaArqMFD::finMFD, 1);
  EXPECT_EQ(Le(destino), "OFFLINE CRZ\n");
  EXPECT_NE(d.Chamadas().find("rGerarRelatorioOffline_ECF_Daruma|MFD|CRZ|000010|000012|" +
                              (f.box.Dir() / "Daruma.mf").string()),
            std::string::npos);
  f.ecf.Ativar();
  f.Driver().ArquivoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 2), destino.string(), 0,
                            TVozuECFFinalizaArqMFD::finMF);
  EXPECT_EQ(Le(destino), "ATO DATAM\n");
  EXPECT_NE(d.Chamadas().find("rGerarRelatorio_ECF_Daruma|MF|DATAM|01032026|02032026"), std::string::npos);
  EXPECT_TRUE(f.ecf.Ativo());
}

TEST(DarumaDLL, RefusalsAndFailures) {
  DarumaFixture f(TDialetoDaruma::MFD);
  ComDLL d(f);
  const std::string destino = (f.box.Dir() / "x.txt").string();
  struct Caso {
    TVozuECFFinalizaArqMFD fin;
    int tipo;
    const char* msg;
  } casos[] = {
      {TVozuECFFinalizaArqMFD::finSPED, 0, "Finalidades SINTEGRA e SPED somente podem ser utilizadas por DATA DE MOVIMENTO"},
      {TVozuECFFinalizaArqMFD::finRZ, 0, "Finalidade não reconhecida, finalidades válidas: MF, MFD, TDM, NFP, NFPTDM"},
      {TVozuECFFinalizaArqMFD::finMF, 7, "Tipo de contador desconhecido, tipos válidos: CRZ, COO"},
  };
  for (const auto& k : casos) {
    try {
      f.Driver().ArquivoMFD_DLL(1, 2, destino, 0, k.fin, k.tipo);
      ADD_FAILURE() << k.msg;
    } catch (const EVozuECFErro& e) {
      EXPECT_EQ(e.what(), std::string(k.msg));
    }
  }
  EXPECT_EQ(d.Chamadas(), "");  // refused before the library was loaded

  ::setenv("FAKE_DARUMA_RET_rGerarEspelhoMFD_ECF_Daruma", "-6", 1);
  try {
    f.Driver().EspelhoMFD_DLL(1, 2, destino, 0);
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.what(), std::string(
                            "Erro ao executar rGerarEspelhoMFD_ECF_Daruma.\r\nCod.: -6 Impressora Desligada."));
  }
  ::unsetenv("FAKE_DARUMA_RET_rGerarEspelhoMFD_ECF_Daruma");
  ::setenv("FAKE_DARUMA_SEMARQUIVO", "1", 1);
  try {
    f.Driver().ArquivoMFD_DLL(1, 2, destino, 0, TVozuECFFinalizaArqMFD::finTDM, 0);
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.what(), std::string("Erro na execução de xrGerarRelatorio_ECF_Daruma.\r\nCod: 1 "
                                                  "Operação realizada com sucesso.\r\nModo: Off-Line\r\nArquivo: "
                                                  "\"ATO_TDM_COO.TXT\" não gerado"));
  }
  // NFP by date needs no file
  EXPECT_NO_THROW(f.Driver().ArquivoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 2),
                                            destino, 0, TVozuECFFinalizaArqMFD::finNFP));
}

TEST(DarumaDLL, MissingEntryPointIsALoadingError) {
  DarumaFixture f(TDialetoDaruma::MFD);
  ComDLL d(f, VERO_FAKE_DARUMA_INCOMPLETA_DIR);
  try {
    f.Driver().EspelhoMFD_DLL(1, 2, (f.box.Dir() / "x.txt").string(), 0);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.what(), std::string(
                            "Erro ao carregar a função: rEfetuarDownloadMF_ECF_Daruma de: DarumaFrameWork.dll"));
  }
}

TEST(DarumaDLL, RawDownloadsBitmapAndApplicationIdentity) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  ComDLL d(f);
  const fs::path destino = f.box.Dir() / "mfd.bin";
  std::ofstream(destino) << "velho";
  f.Driver().ArquivoMFD_Binario_DLL(0, destino.string(), "000100", "000200");
  EXPECT_NE(d.Chamadas().find("rEfetuarDownloadMFD_ECF_Daruma|COO|000001|999999|mfd.bin"), std::string::npos);
  EXPECT_FALSE(fs::exists(destino));  // the old file is deleted before the library writes its own
  EXPECT_TRUE(f.ecf.Ativo());

  EXPECT_THROW(f.Driver().ProgramarBitmapPromocional(6, "x.bmp"), EVozuECFErro);
  EXPECT_THROW(f.Driver().ProgramarBitmapPromocional(1, "  "), EVozuECFErro);
  const fs::path png = f.box.Dir() / "logo.png";
  std::ofstream(png) << "x";
  try {
    f.Driver().ProgramarBitmapPromocional(1, png.string());
    ADD_FAILURE();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.what(), std::string("Arquivo \"" + png.string() + "\", deve ser um arquivo do tipo bitmap."));
  }
  const fs::path bmp = f.box.Dir() / "logo.bmp";
  std::ofstream(bmp) << "BM";
  f.Driver().ProgramarBitmapPromocional(0, bmp.string(), 2);
  EXPECT_NE(d.Chamadas().find("eCarregarBitmapPromocional_ECF_Daruma|" + bmp.string() + "|00|000"), std::string::npos);

  f.Novos();
  f.Driver().IdentificaPAF("PAF 1.0", "0123456789abcdef");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0], "\x1c" "C\xd6" + vero::foundation::PadRight("0123456789abcdef", 42) +
                      vero::foundation::PadRight("PAF 1.0", 42));
  EXPECT_NE(d.Chamadas().find("regAlterarValor_Daruma|ECF\\MensagemApl2|PAF 1.0"), std::string::npos);
}

TEST(DarumaDLL, DetailMemoryReadThroughTheSerialPort) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  vero::rtl::TStringList l;
  f.Driver().LeituraMFDSerial(100, 110, l, DocSet(TVozuECFTipoDocumento::docRZ));
  EXPECT_NE(l.Text().find("MFD 12 000100-000110\r\n1" + std::string(17, '0') + std::string(13, '1')),
            std::string::npos)
      << l.Text();
  EXPECT_EQ(l.Text().find('\x1b'), std::string::npos);
}

TEST(DarumaDLL, DocumentSetText) {
  using D = TVozuECFTipoDocumento;
  EXPECT_EQ(TVozuECFDaruma::DocumentosToStr(DocSet(D::docTodos)), std::string(31, '1'));
  EXPECT_EQ(TVozuECFDaruma::DocumentosToStr(0), std::string(31, '1'));
  EXPECT_EQ(TVozuECFDaruma::DocumentosToStr(DocSet(D::docRZ) | DocSet(D::docLX)),
            "11" + std::string(16, '0') + std::string(13, '1'));
  // docTodos with another type: the types are listed one by one
  EXPECT_EQ(TVozuECFDaruma::DocumentosToStr(DocSet(D::docTodos) | DocSet(D::docLX)),
            "01" + std::string(16, '0') + std::string(13, '1'));
  EXPECT_EQ(TVozuECFDaruma::GetDescricaoErroDLL(-102), "Erro ao LER ou ESCREVER arquivo.");
  EXPECT_EQ(TVozuECFDaruma::GetDescricaoErroDLL(-11), "Erro desconhecido.");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
