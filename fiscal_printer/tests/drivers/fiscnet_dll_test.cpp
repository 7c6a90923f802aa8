// The FiscNET files written through the makers' libraries, against the
// stand-in libraries: the library chosen by brand, the calls and their
// arguments, the checks of results and files, the retry with the library's
// INI file, and the port always taken back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fiscal_printer/tests/drivers/FiscNETFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;
using Fin = TVozuECFFinalizaArqMFD;

// TearDown unsets these names so that one test's forced codes do not reach the next. A test that
// sets another variable must add it here.
const char* const kVariaveis[] = {"FAKE_FISCNET_LOG",
                                  "FAKE_FISCNET_PORTA",
                                  "FAKE_FISCNET_SEMARQUIVO",
                                  "FAKE_FISCNET_RET_Elgin_AbrePortaSerial",
                                  "FAKE_FISCNET_RET_Elgin_LeMemoriasBinario",
                                  "FAKE_FISCNET_RET_Elgin_DownloadMFD",
                                  "FAKE_FISCNET_RET_DLLATO17GeraArquivo",
                                  "FAKE_FISCNET_RET_DLLReadLeMemorias",
                                  "FAKE_FISCNET_RET_Gera_PAF",
                                  "VERO_HOME"};

class FiscNETDLL : public ::testing::Test {
 protected:
  // The brand the printer reports decides the library.
  void Ativa(const std::string& AMarca) {
    dll = f.box.Dir() / "dll";
    saida = f.box.Dir() / "saida";
    home = f.box.Dir() / "home";
    // The folders must exist before the copies below, because copy_file does not create them.
    for (const auto& d : {dll, saida, home}) fs::create_directories(d);
    // A copy per test: each test loads libraries of its own.
    for (const char* nome : {"libElgin.so", "libDLLG2_Gerador.so", "libLeitura.so", "libATO17.so"})
      fs::copy_file(fs::path(VERO_FAKE_FISCNET_DIR) / nome, dll / nome);
    f.Driver().PathDLL = dll.string();
    log = (f.box.Dir() / "fiscnet.log").string();
    ::setenv("FAKE_FISCNET_LOG", log.c_str(), 1);
    ::setenv("FAKE_FISCNET_PORTA", f.par.A().c_str(), 1);
    ::setenv("VERO_HOME", home.c_str(), 1);
    // The brand has to be in the simulator before Ativar, as the driver learns it from the
    // printer.
    f.sim->SetTexto("Marca", AMarca);
    f.ecf.Ativar();
  }
  void TearDown() override {
    for (const char* v : kVariaveis) ::unsetenv(v);
  }
  // A missing log gives an empty list, so a test may delete the file and then expect that no
  // library call was made.
  std::vector<std::string> Log() const {
    vero::rtl::TStringList l;
    if (fs::exists(log)) l.LoadFromFile(log);
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
    return r;
  }
  // The driver has its port again and talks to the printer.
  void PortaDeVolta() {
    EXPECT_TRUE(f.ecf.Ativo());
    EXPECT_NO_THROW(f.ecf.NumCupom());
  }
  // The trailing slash lets tests append a file name directly, and also serves where the driver is
  // given a folder instead of a file.
  std::string Pasta() const { return saida.string() + "/"; }

  FiscNETFixture f;
  fs::path dll, saida, home;
  std::string log;
  // The two dates differ in day only, and the libraries receive them in different forms: 1 March
  // appears as 010326, 20260301 or 01/03/2026.
  const vero::rtl::TDateTime d1 = vero::rtl::EncodeDate(2026, 3, 1), d2 = vero::rtl::EncodeDate(2026, 3, 11);
};

// The mirror takes two steps: the library downloads to a temporary file, then formats that file
// into the output. Dates go with type 1 and a null user, receipts with type 2, user "1" and
// numbers padded to six digits, so 3 becomes 000003.
TEST_F(FiscNETDLL, ElginStripJournalMirrorByDatesAndByReceipts) {
  Ativa("Elgin");
  const std::string arq = Pasta() + "espelho.txt", temp = Pasta() + ".mfd";
  f.Driver().EspelhoMFD_DLL(d1, d2, arq, 0);
  f.Driver().EspelhoMFD_DLL(3, 12, arq, 0);
  // Comparing the whole log fixes the order open, download, format, close. The second "livre" also
  // shows that the driver let its port go again for the second export.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Elgin:Elgin_AbrePortaSerial|livre",
                       "Elgin:Elgin_DownloadMFD|" + temp + "|1|010326|110326|(null)",
                       "Elgin:Elgin_FormatoDadosMFD|" + temp + "|" + arq + "|0|1|010326|110326|(null)",
                       "Elgin:Elgin_FechaPortaSerial",
                       "Elgin:Elgin_AbrePortaSerial|livre",
                       "Elgin:Elgin_DownloadMFD|" + temp + "|2|000003|000012|1",
                       "Elgin:Elgin_FormatoDadosMFD|" + temp + "|" + arq + "|0|2|000003|000012|1",
                       "Elgin:Elgin_FechaPortaSerial"}));
  std::ifstream in(arq);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ESPELHO\nMFD BINARIO 000003-000012\n");
  EXPECT_FALSE(fs::exists(temp));
  PortaDeVolta();
}

// The brand is given in lower case here and capitalised in the test above, and both reach the same
// library.
TEST_F(FiscNETDLL, ElginCotepeFileKeepsTheMemoryImage) {
  Ativa("elgin");
  const std::string arq = Pasta() + "ato17.txt", mem = Pasta() + "Memoria.tdm";
  f.Driver().ArquivoMFD_DLL(d1, d2, arq, 0, Fin::finTDM);
  f.Driver().ArquivoMFD_DLL(5, 9, arq, 0, Fin::finNFPTDM, 0);
  const auto l = Log();
  // Two exports of four calls each: open, read the memory, generate, close. The assertion stops
  // the test before the indexes below could run past the end.
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[1], "Elgin:Elgin_LeMemoriasBinario|" + mem + "|FN0110BR000000054321|true");
  EXPECT_EQ(l[2], "Elgin:Elgin_GeraArquivoATO17Binario|" + mem + "|" + arq + "|20260301|20260311|D|1|TDM");
  // For receipts the range letter is C and the numbers are padded. finNFPTDM asks for type MFD
  // here, while finTDM by dates asked for TDM.
  EXPECT_EQ(l[6], "Elgin:Elgin_GeraArquivoATO17Binario|" + mem + "|" + arq + "|000005|000009|C|1|MFD");
  // The memory image stays beside the output, unlike the temporary file of the mirror, which is
  // deleted.
  EXPECT_TRUE(fs::exists(mem));
  EXPECT_TRUE(fs::exists(arq));
  PortaDeVolta();
}

TEST_F(FiscNETDLL, ElginPortRetriedOnceAfterWritingItsIniFile) {
  Ativa("elgin");
  ::setenv("FAKE_FISCNET_RET_Elgin_AbrePortaSerial", "-4,1", 1);
  // The list "-4,1" makes the first opening fail and the second succeed, so the export completes
  // only if the driver tries again.
  f.Driver().ArquivoMF_Binario_DLL(Pasta() + "mf.bin");
  // The INI file goes to the folder in VERO_HOME, which Ativa points at the test's own directory.
  const fs::path ini = home / "ELGIN.ini";
  ASSERT_TRUE(fs::exists(ini));
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(ini.string());
  std::string t;
  // The lines are trimmed and joined with bars so that one comparison checks the content and the
  // order of the keys.
  for (int i = 0; i < linhas.Count(); ++i) t += vero::rtl::Trim(linhas[i]) + "|";
  EXPECT_EQ(t, "[Sistema]|Porta=" + f.par.A() + "|Path=" + Pasta() + "|PathRFD=" + Pasta() + "|Gera_RFD_REDZ=1|");
  EXPECT_TRUE(fs::exists(Pasta() + "mf.bin"));

  fs::remove(log);  // the stand-in counts its calls from the log
  ::setenv("FAKE_FISCNET_RET_Elgin_AbrePortaSerial", "-4,-4", 1);
  // When the second opening fails too, the driver gives up with the library's code in the message,
  // and still takes its port back.
  EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMF_Binario_DLL(Pasta() + "mf.bin"); }),
            "Erro: -4 ao abrir a Porta com:\r\nElgin_AbrePortaSerial()");
  PortaDeVolta();
}

TEST_F(FiscNETDLL, ElginFailuresRaiseAndTheLibraryLetsThePortGo) {
  Ativa("elgin");
  const std::string arq = Pasta() + "saida.txt";
  // The cases cover both ways to fail: a code other than 1, and a success code with no file
  // written. The second kind shows that the driver looks for the file and does not rely on the
  // return code.
  const struct {
    const char* variavel;
    const char* valor;
    std::function<void()> op;
    std::string erro;
  } casos[] = {
      {"FAKE_FISCNET_RET_Elgin_LeMemoriasBinario", "-3", [&] { f.Driver().ArquivoMFD_DLL(d1, d2, arq, 0, Fin::finMFD); },
       "Erro ao executar Elgin_LeMemoriasBinario.\r\nCod.: -3"},
      {"FAKE_FISCNET_SEMARQUIVO", "Elgin_LeMemoriasBinario",
       [&] { f.Driver().ArquivoMFD_DLL(d1, d2, arq, 0, Fin::finMFD); },
       "Erro na execução de Elgin_LeMemoriasBinario.\r\nArquivo binário não gerado!"},
      {"FAKE_FISCNET_RET_Elgin_DownloadMFD", "0", [&] { f.Driver().EspelhoMFD_DLL(d1, d2, arq, 0); },
       "Erro ao executar Elgin_DownloadMFD.\r\nCod.: 0"},
      {"FAKE_FISCNET_SEMARQUIVO", "Elgin_FormatoDadosMFD", [&] { f.Driver().EspelhoMFD_DLL(d1, d2, arq, 0); },
       "Erro na execução de Elgin_FormatoDadosMFD.\r\nArquivo: \"" + arq + "\" não gerado"},
  };
  for (const auto& k : casos) {
    // The log is removed so that its last line belongs to this case, and the output so that a file
    // left by an earlier case cannot hide a missing one.
    fs::remove(log);
    fs::remove(arq);
    ::setenv(k.variavel, k.valor, 1);
    EXPECT_EQ(MensagemDe(k.op), k.erro);
    ::unsetenv(k.variavel);
    const auto l = Log();
    ASSERT_FALSE(l.empty());
    // The library must be told to close even when an earlier step failed, otherwise it would keep
    // the port that the driver needs back.
    EXPECT_EQ(l.back(), "Elgin:Elgin_FechaPortaSerial") << k.erro;
    PortaDeVolta();
  }
}

// These brands use two libraries: one reads the memory into a file, the other turns that file into
// the report. In both, 0 is success.
TEST_F(FiscNETDLL, OtherBrandsUseTheReadingAndCotepeLibraries) {
  Ativa("Urano");
  const std::string arq = Pasta() + "ato17.txt", mem = Pasta() + "Vozu.TDM";
  // An old output is put in place so that the test can follow what the driver does with an
  // existing file.
  std::ofstream(arq) << "antigo";
  f.Driver().ArquivoMFD_DLL(d1, d2, arq, 0, Fin::finNFPTDM);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "Leitura:DLLReadLeMemorias|" + f.par.A() + "|" + mem + "|FN0110BR000000054321|1|livre",
                       "ATO17:DLLATO17GeraArquivo|" + mem + "|" + arq + "|20260301|20260311|M|1|TDM"}));
  // The driver adds a text to the codes it knows. -20 has none, so its message ends after the
  // dash.
  const struct {
    const char* codigo;
    std::string erro;
  } casos[] = {{"-20", "Erro ao executar DLLATO17GeraArquivo.\r\nCod.: -20 - "},
               {"-6", "Erro ao executar DLLATO17GeraArquivo.\r\nCod.: -6 - Erro ao acessar o arquivo."}};
  for (const auto& k : casos) {
    ::setenv("FAKE_FISCNET_RET_DLLATO17GeraArquivo", k.codigo, 1);
    EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMFD_DLL(1, 2, arq, 0, Fin::finMF, 0); }), k.erro);
    PortaDeVolta();
  }
  EXPECT_FALSE(fs::exists(arq));  // deleted before the library writes it
  // A range of reductions is no range of receipts: refused before any call.
  fs::remove(log);
  // The last argument selects the kind of counter: 0 was accepted above as receipts, 1 is refused.
  EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMFD_DLL(1, 2, arq, 0, Fin::finMF, 1); }),
            "Tipo de contador não suportado por " + f.Driver().ModeloStr + ", tipo válido: COO");
  EXPECT_TRUE(Log().empty());
}

// The entry point depends on the request: finMF by dates uses the MF one, finNFPTDM by dates the
// MFD one, and a receipt range goes to Gera_PAF.
TEST_F(FiscNETDLL, DataRegisByDatesByReceiptsAndTheCat52Name) {
  Ativa("DataRegis");
  const std::string arq = Pasta() + "cotepe.txt";
  f.Driver().ArquivoMFD_DLL(d1, d2, arq, 0, Fin::finMF);
  // The output is a folder here, so the driver has to build the file name itself.
  f.Driver().ArquivoMFD_DLL(d1, d2, Pasta(), 0, Fin::finNFPTDM);
  f.Driver().ArquivoMFD_DLL(7, 8, arq, 0, Fin::finMFD, 0);
  // The expected name comes from the same NomeArqCAT52 call, with the serial number and the first
  // day of the period.
  const std::string cat52 = Pasta() + f.ecf.NomeArqCAT52(f.Driver().RFDID, "FN0110BR000000054321", d1);
  const std::string porta = f.par.A();
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "DLLG2_Gerador:Gera_AtoCotepe1704_Periodo_MF|" + porta + "|ELGIN FIT|" + arq +
                           "|01/03/2026|11/03/2026|livre",
                       "DLLG2_Gerador:Gera_AtoCotepe1704_Periodo_MFD|" + porta + "|ELGIN FIT|" + cat52 +
                           "|01/03/2026|11/03/2026|livre",
                       "DLLG2_Gerador:Gera_PAF|" + porta + "|ELGIN FIT|" + arq + "|000007|000008|livre"}));
  EXPECT_TRUE(fs::exists(cat52));

  ::setenv("FAKE_FISCNET_SEMARQUIVO", "Gera_PAF", 1);
  // The earlier exports left this file behind. Without removing it, the check for a missing output
  // would find the old one.
  fs::remove(arq);
  EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMFD_DLL(7, 8, arq, 0, Fin::finMFD, 0); }),
            "Erro na execução de Gera_PAF.\r\n: \"" + arq + "\" não gerado");
  ::unsetenv("FAKE_FISCNET_SEMARQUIVO");
  ::setenv("FAKE_FISCNET_RET_Gera_PAF", "-9", 1);
  EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMFD_DLL(7, 8, arq, 0, Fin::finMFD, 0); }),
            "Erro ao executar Gera_PAF.\r\nCod.: -9 - Modelo não permitido.");
  PortaDeVolta();
}

TEST_F(FiscNETDLL, RawImagesGoThroughATemporaryFileCopiedToTheOutput) {
  Ativa("termoprinter");
  f.Driver().ArquivoMF_Binario_DLL(Pasta() + "mf.bin");
  f.Driver().ArquivoMFD_Binario_DLL(1, Pasta() + "mfd.bin", "01032026", "11032026");
  // This name differs from the temporary one in case alone. The driver treats them as the same
  // file and skips the copy, so on a case-sensitive file system the requested name does not
  // appear.
  f.Driver().ArquivoMF_Binario_DLL(Pasta() + "VOZUMF.MF");  // the temporary name in other case
  const std::string porta = f.par.A();
  // The MF image has no range of its own and asks for 000001 to 999999, while the dates of the MFD
  // image are passed on as given.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "DLLG2_Gerador:Gera_PAF|" + porta + "|ELGIN FIT|" + Pasta() + "VozuMF.MF|000001|999999|livre",
                       "DLLG2_Gerador:Gera_PAF|" + porta + "|ELGIN FIT|" + Pasta() + "VozuMFD.MFD|01032026|11032026|livre",
                       "DLLG2_Gerador:Gera_PAF|" + porta + "|ELGIN FIT|" + Pasta() + "VozuMF.MF|000001|999999|livre"}));
  std::ifstream in(Pasta() + "mfd.bin");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "E01 Gera_PAF\n");
  EXPECT_TRUE(fs::exists(Pasta() + "mf.bin"));
  EXPECT_FALSE(fs::exists(Pasta() + "VOZUMF.MF"));  // nothing copied
  PortaDeVolta();
}

TEST_F(FiscNETDLL, MissingLibraryIsALoadingErrorAndNothingIsHandedOver) {
  Ativa("elgin");
  const fs::path vazia = f.box.Dir() / "vazia";
  fs::create_directories(vazia);
  // The folder is changed after activation and still takes effect, so the library is loaded when
  // an export needs it.
  f.Driver().PathDLL = vazia.string();
  EXPECT_EQ(MensagemDe([&] { f.Driver().ArquivoMF_Binario_DLL(Pasta() + "mf.bin"); }),
            "Erro ao carregar a função:Elgin_AbrePortaSerial de: " + vazia.string() + "/Elgin.dll");
  EXPECT_TRUE(Log().empty());
  PortaDeVolta();
}

TEST_F(FiscNETDLL, OtherBrandsMirrorTheStripJournalFromTheSerialReading) {
  Ativa("zpm");
  // The text comes from the simulated printer over the serial line. Its final line break adds no
  // third line to the saved file.
  f.sim->SetTextoLeitura("LINHA 1\r\nLINHA 2\r\n");
  const std::string arq = Pasta() + "espelho.txt";
  f.Driver().EspelhoMFD_DLL(d1, d2, arq, DocSet(TVozuECFTipoDocumento::docCF));
  vero::rtl::TStringList l;
  l.LoadFromFile(arq);
  ASSERT_EQ(l.Count(), 2);
  EXPECT_EQ(l[1], "LINHA 2");
  EXPECT_TRUE(Log().empty());  // no library
  // The last command being the reading shows that the data came from the printer itself.
  EXPECT_EQ(f.sim->Comandos().back().Nome, "LeImpressao");
}

// Checks both ends of the table: -1 and -17 have texts, while 0 and -18 lie just outside and give
// an empty string.
TEST(FiscNETCotepe, ReturnCodeTexts) {
  EXPECT_EQ(TVozuECFFiscNET::GetErroAtoCotepe1704(-1), "Erro ao executar comando EmiteLeituraX.");
  EXPECT_EQ(TVozuECFFiscNET::GetErroAtoCotepe1704(-11), "Biblioteca não foi encontrada.");
  EXPECT_EQ(TVozuECFFiscNET::GetErroAtoCotepe1704(-17), "Erro Desconhecido.");
  EXPECT_EQ(TVozuECFFiscNET::GetErroAtoCotepe1704(0), "");
  EXPECT_EQ(TVozuECFFiscNET::GetErroAtoCotepe1704(-18), "");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// The signed file's body and its signature bytes, split at the EAD line.
std::pair<std::string, std::string> Assinatura(const std::string& ATexto) {
  // The last EAD line is the one that counts, so similar text earlier in the file does no harm.
  // The hex digits start four characters after the match, past the line break and the three
  // letters.
  const size_t ead = ATexto.rfind("\nEAD");
  if (ead == std::string::npos) return {};
  std::string hex = ATexto.substr(ead + 4);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  std::string bytes;
  // Two digits make one byte: "0A1F" gives 0x0A and 0x1F. A single digit left at the end is
  // ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  // The body keeps the line break before EAD, since the signature covers it. Without that byte
  // openssl would reject the file.
  return {ATexto.substr(0, ead + 1), bytes};
}

// The readings and library files as the application files them: signed with
// its key, judged by openssl against the public half.
TEST_F(FiscNETDLL, ReadingsAndLibraryFilesSignedByEAD) {
  f.box.Must("openssl genrsa -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem 2>/dev/null");
  const std::string chave = f.box.Read("pri.pem");
  // The application supplies the private key through this callback, so it must be set before the
  // files are produced.
  f.ecf.OnPAFGetKeyRSA = [&](std::string& c) { c = chave; };
  Ativa("urano");
  f.sim->SetTextoLeitura("LEITURA DA MEMORIA FISCAL\r\nCRZ 0001\r\n");
  const auto d1 = vero::rtl::EncodeDate(2026, 3, 1), d2 = vero::rtl::EncodeDate(2026, 3, 11);
  const std::string lmfc = Pasta() + "lmfc.txt", mfd = Pasta() + "mfd.txt", cotepe = Pasta() + "cotepe.txt";
  f.ecf.PafMf_Lmfc_Espelho(1, 1, lmfc);
  // The simulated reading is replaced between the two exports, so each file can be recognised by
  // its own text.
  f.sim->SetTextoLeitura("FITA DETALHE\r\nCOO 000001\r\n");
  f.ecf.PafMf_Mfd_Espelho(1, 1, mfd);
  f.ecf.PafMf_Mfd_Cotepe1704Data(d1, d2, cotepe);
  for (const auto& [arquivo, conteudo] : {std::pair{lmfc, std::string("CRZ 0001")}, std::pair{mfd, std::string("COO 000001")},
                                          std::pair{cotepe, std::string("E01MFD")}}) {
    // Binary mode keeps the line endings as written, because the signature is over exact bytes.
    std::ifstream in(arquivo, std::ios::binary);
    const auto [corpo, assinatura] = Assinatura(std::string(std::istreambuf_iterator<char>(in), {}));
    // A 1024-bit RSA key gives a signature of 1024 / 8 = 128 bytes. A file with no EAD line yields
    // an empty one and stops here.
    ASSERT_EQ(assinatura.size(), 128u) << arquivo;
    EXPECT_NE(corpo.find(conteudo), std::string::npos) << arquivo;
    f.box.Write("corpo.txt", corpo);
    f.box.Write("assinatura.bin", assinatura);
    EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin corpo.txt"), "Verified OK\n")
        << arquivo;
  }
  PortaDeVolta();
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
