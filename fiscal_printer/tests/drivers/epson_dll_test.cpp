// The Epson maker's library: the printer reached through it end to end (the
// stand-in library relays every command to the simulated printer), its
// answer layout, and the memory files it writes while it holds the port.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fiscal_printer/drivers/VozuECFEpson.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/drivers/EpsonFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;
using V = std::vector<std::string>;

std::string Hex4(uint16_t v) {
  char b[5];
  std::snprintf(b, sizeof b, "%04X", v);
  return b;
}

// The library's side of a command: the text split at "|", the simulated
// printer's answer laid out as the status and data buffers.
int32_t Relay(void* ctx, const char* cmd, char* status, char* dados) {
  auto* sim = static_cast<sim::TSimEpson*>(ctx);
  V campos;
  std::stringstream ss(cmd);
  for (std::string c; std::getline(ss, c, '|');) campos.push_back(c);
  if (std::string(cmd).back() == '|') campos.emplace_back();
  const auto r = sim->Executa(campos.at(0), campos.at(1), V(campos.begin() + 2, campos.end()));
  const std::string st = "0000" "0000" + Hex4(r.StatusImpressora) + Hex4(r.StatusFiscal) + Hex4(r.Retorno);
  std::memcpy(status, st.c_str(), st.size() + 1);
  std::string d;
  for (const auto& c : r.Campos) d += c + "|";
  std::snprintf(dados, 4097, "%s", d.c_str());
  return 0;
}

std::vector<std::string> Linhas(const std::string& AArquivo) {
  V r;
  std::ifstream in(AArquivo);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class EpsonDLL : public ::testing::Test {
 protected:
  EpsonDLL() {
    log = (f.box.Dir() / "dll.log").string();
    ::setenv("FAKE_EPSON_LOG", log.c_str(), 1);
    f.Driver().PathDLL = VERO_FAKE_EPSON_DIR;
    void* h = ::dlopen(VERO_FAKE_EPSON_DIR "/libInterfaceEpson.so", RTLD_NOW);
    EXPECT_NE(h, nullptr) << ::dlerror();
    using TLiga = void (*)(void*, int32_t (*)(void*, const char*, char*, char*));
    reinterpret_cast<TLiga>(::dlsym(h, "FakeEpson_Liga"))(f.sim.get(), &Relay);
  }
  ~EpsonDLL() override {
    for (const char* n : {"FAKE_EPSON_LOG", "FAKE_EPSON_SEMARQUIVO", "FAKE_EPSON_RET_EPSON_Send_From_FileEXX",
                          "FAKE_EPSON_RET_EPSON_Serial_Abrir_Porta", "FAKE_EPSON_RET_EPSON_Obter_Dados_MF_MFD"})
      ::unsetenv(n);
  }
  // The library calls since the last look.
  V Chamadas() {
    V r = Linhas(log);
    std::remove(log.c_str());
    return r;
  }
  std::string Erro(const std::function<void()>& AOp) {
    try {
      AOp();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  EpsonFixture f;
  std::string log;
};

TEST_F(EpsonDLL, PrinterOnTheLibraryEndToEnd) {
  f.ecf.SetPorta("DLL3");
  f.ecf.Ativar();
  EXPECT_TRUE(f.Driver().UsaDLL);
  EXPECT_EQ(f.Driver().PaginaDeCodigo, 852);
  const V abertura = Chamadas();
  ASSERT_GE(abertura.size(), 6u);
  EXPECT_EQ(V(abertura.begin(), abertura.begin() + 6),
            (V{"EPSON_Serial_Abrir_Porta|38400|3", "EPSON_Config_Habilita_EAD|0", "EPSON_Send_From_FileEXX|0905|0000",
               "EPSON_Send_From_FileEXX|0585|0000", "EPSON_Send_From_FileEXX|090A|0000",
               "EPSON_Send_From_FileEXX|0402|0000"}));
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Caneta A|B", "T01", 2, 1.50);
  f.ecf.EfetuaPagamento("1", 5.00);
  f.ecf.FechaCupom();
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Dia.Troco, 200);
    EXPECT_EQ(e.Itens()[0].Descricao, "Caneta A/B");  // "|" cannot travel in a library field
    return 0;
  });
  EXPECT_EQ(f.ecf.NumCupom(), "000001");
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 3.00);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  // The printer's refusal comes back with its text.
  f.sim->RetornoNoProximo(0x0A17);
  EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("0A0A"); }),
            "Erro retornado pela Impressora: Epson\r\n\r\nErro: 0A17 - Operação somente permitida após subtotalização.");
  // A library error of its own.
  ::setenv("FAKE_EPSON_RET_EPSON_Send_From_FileEXX", "5", 1);
  EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("0A0A"); }), "Erro ao enviar comandos para a Impressora Epson ");
  ::unsetenv("FAKE_EPSON_RET_EPSON_Send_From_FileEXX");
  // The tags know the printer is on the library.
  EXPECT_EQ(f.Driver().TraduzirTag("</n>"), std::string("\x1B\x20"));
  Chamadas();
  f.ecf.Desativar();
  EXPECT_EQ(Chamadas(), V{"EPSON_Serial_Fechar_Porta"});
}

TEST_F(EpsonDLL, LoadingAndOpeningErrors) {
  f.ecf.SetPorta("DLL");
  f.Driver().PathDLL = VERO_FAKE_EPSON_INCOMPLETA_DIR;
  EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }),
            "Erro ao carregar a função:EPSON_Config_Habilita_EAD de: InterfaceEpson.dll");
  EXPECT_FALSE(f.Driver().Ativo());
  TVozuECF outro;
  outro.SetModelo(TVozuECFModelo::ecfEpson);
  outro.SetPorta("DLL");
  outro.ECF().PathDLL = (f.box.Dir() / "nada").string();
  EXPECT_EQ(Erro([&] { outro.Ativar(); }), "Erro ao carregar a função:EPSON_Obter_Dados_MF_MFD de: InterfaceEpson.dll");

  f.Driver().PathDLL = VERO_FAKE_EPSON_DIR;
  ::setenv("FAKE_EPSON_RET_EPSON_Serial_Abrir_Porta", "7", 1);
  EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }), "Erro: 7 ao abrir a Porta com:\r\nEPSON_Serial_Abrir_Porta(38400, 0)");
  // A port that is neither serial nor the library is refused.
  TVozuECF tcp;
  tcp.SetModelo(TVozuECFModelo::ecfEpson);
  tcp.SetPorta("TCP:127.0.0.1:9");
  EXPECT_EQ(Erro([&] { tcp.Ativar(); }), "A impressora: Epson requer\r\nPorta Serial:  (COM1, COM2, COM3, ...)");
}

TEST(EpsonBiblioteca, AnswerLayoutCommandTextAndPaths) {
  TVozuECFEpsonResposta r;
  r.SetResposta("00000000000003000304|:|a||b|");
  EXPECT_EQ(r.StatusImpressora, 0);
  EXPECT_EQ(r.StatusFiscal, 0x0300);
  EXPECT_EQ(r.Retorno, "0304");
  EXPECT_EQ(r.Params, (V{"a", "", "b"}));
  r.SetResposta("000000000000c0000a17|:|");
  EXPECT_EQ(r.StatusFiscal, 0xC000);
  EXPECT_EQ(r.Retorno, "0A17");
  EXPECT_TRUE(r.Params.empty());
  // A status shorter than 20 characters is no library answer.
  EXPECT_THROW(r.SetResposta("0000000000000300030|:|a"), EVozuECFErro);
  EXPECT_THROW(r.SetResposta("00000000zzzz03000304|:|a"), EVozuECFErro);

  TVozuECFEpsonComando c;
  c.SetComando("0802");
  EXPECT_EQ(c.FrameEnvioDLL(), "0802|0000");
  c.SetComando("0A22");
  c.AddParamString("A|B");
  c.AddParamString("");
  c.AddParamString("x\x1C" "y");
  EXPECT_EQ(c.FrameEnvioDLL(), "0A22|0000|A/B||x\x1Cy");

  const std::pair<std::string, std::string> caminhos[] = {
      {"C:\\dados\\mfd", "C:\\\\dados\\\\mfd"}, {"C:\\\\dados\\\\mfd", "C:\\\\dados\\\\mfd"}, {"mfd.txt", "mfd.txt"}};
  for (const auto& [de, para] : caminhos) EXPECT_EQ(AjustarPathParaDLL(de), para) << de;
}

// Readings while the printer is on its serial port: the library takes the
// port for the reading and the driver comes back on the serial port.
TEST_F(EpsonDLL, MirrorByCOOIsCopiedAndTheSerialLinkComesBack) {
  f.ecf.Ativar();
  const std::string pasta = f.box.Dir().string();
  f.box.Write("Vozu_OLD.txt", "velho");
  f.box.Write("Vozu_keep.dat", "fica");
  Chamadas();
  const std::string arquivo = pasta + "/espelho.txt";
  f.Driver().EspelhoMFD_DLL(1, 250, arquivo,
                            DocSet(TVozuECFTipoDocumento::docCF) | DocSet(TVozuECFTipoDocumento::docRZ));
  const V chamadas = Chamadas();
  ASSERT_GE(chamadas.size(), 4u);
  EXPECT_EQ(V(chamadas.begin(), chamadas.begin() + 4),
            (V{"EPSON_Serial_Abrir_Porta|38400|" + vero::foundation::OnlyNumber(f.par.A()), "EPSON_Config_Habilita_EAD|0",
               "EPSON_Obter_Dados_MF_MFD|000001|000250|2|3|0|0|" + pasta + "/Vozu", "EPSON_Serial_Fechar_Porta"}));
  EXPECT_EQ(Linhas(arquivo).at(0), "EPSON_Obter_Dados_MF_MFD|000001|000250|2|3|0|0|" + pasta + "/Vozu\r");
  EXPECT_FALSE(std::filesystem::exists(pasta + "/Vozu_OLD.txt"));
  EXPECT_TRUE(std::filesystem::exists(pasta + "/Vozu_keep.dat"));
  EXPECT_TRUE(f.Driver().Ativo());
  EXPECT_EQ(f.ecf.NumCupom(), "000000");  // the serial link answers again
}

TEST_F(EpsonDLL, FilesByDateAndCounterAndTheirErrors) {
  f.ecf.Ativar();
  const std::string pasta = f.box.Dir().string();
  const std::string arquivo = pasta + "/ctp.txt";
  Chamadas();
  f.Driver().ArquivoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), arquivo, 0,
                            TVozuECFFinalizaArqMFD::finSPED);
  EXPECT_EQ(Chamadas().at(2), "EPSON_Obter_Dados_MF_MFD|01032026|15032026|0|0|3|256|" + pasta + "/Vozu");
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  // By counter only the Z number is known to these printers.
  EXPECT_EQ(Erro([&] { f.Driver().ArquivoMFD_DLL(1, 2, arquivo, 0, TVozuECFFinalizaArqMFD::finMF, 0); }),
            "Função não suportada pelo modelo de ECF utilizado");
  EXPECT_TRUE(Chamadas().empty());
  ::setenv("FAKE_EPSON_SEMARQUIVO", "1", 1);
  EXPECT_EQ(Erro([&] { f.Driver().ArquivoMFD_DLL(1, 2, arquivo, 0, TVozuECFFinalizaArqMFD::finMF, 1); }),
            "Erro na execução de EPSON_Obter_Dados_MF_MFD.\r\nArquivo: \"" + pasta + "/Vozu_CTP.txt\" não gerado");
  EXPECT_EQ(Chamadas().at(2), "EPSON_Obter_Dados_MF_MFD|0001|0002|1|0|1|0|" + pasta + "/Vozu");
  ::unsetenv("FAKE_EPSON_SEMARQUIVO");
  ::setenv("FAKE_EPSON_RET_EPSON_Obter_Dados_MF_MFD", "9", 1);
  EXPECT_EQ(Erro([&] {
              f.Driver().EspelhoMFD_DLL(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 2), arquivo, 0);
            }),
            "Erro ao executar EPSON_Obter_Dados_MF_MFD.\r\nCod.: 9");
  // The port is given back also after a failure.
  const V c = Chamadas();
  EXPECT_EQ(c.at(2), "EPSON_Obter_Dados_MF_MFD|01032026|02032026|0|65535|0|0|" + pasta + "/Vozu");
  EXPECT_EQ(c.at(3), "EPSON_Serial_Fechar_Porta");
  EXPECT_TRUE(f.Driver().Ativo());
}

TEST_F(EpsonDLL, BinaryDumps) {
  f.ecf.SetPorta("DLL");
  f.ecf.Ativar();
  const std::string pasta = f.box.Dir().string();
  Chamadas();
  f.Driver().ArquivoMF_Binario_DLL(pasta + "/mf.bin");
  f.Driver().ArquivoMFD_Binario_DLL(0, pasta + "/mfd.bin", "", "");
  f.Driver().ArquivoMFD_Binario_DLL(1, pasta + "/mfd2.bin", "01032026", "15032026");
  f.Driver().ArquivoMFD_Binario_DLL(2, pasta + "/mfd3.bin", "1", "9");
  // On the library the port stays open: no closing between the dumps.
  EXPECT_EQ(Chamadas(), (V{"EPSON_Obter_Arquivo_Binario_MF|" + pasta + "/mf.bin",
                           "EPSON_Obter_Arquivo_Binario_MFD|" + pasta + "/mfd.bin",
                           "EPSON_Obter_Arquivos_Binarios|01032026|15032026|0|" + pasta + "/MF.bin|" + pasta + "/mfd2.bin",
                           "EPSON_Obter_Arquivos_Binarios|1|9|2|" + pasta + "/MF.bin|" + pasta + "/mfd3.bin"}));
  EXPECT_EQ(f.box.Must("cat mfd.bin | od -An -tx1 | tr -d ' \\n'"), "4d46440002");
  ::setenv("FAKE_EPSON_SEMARQUIVO", "1", 1);
  EXPECT_EQ(Erro([&] { f.Driver().ArquivoMF_Binario_DLL(pasta + "/mf.bin"); }),
            "Erro na execução de EPSON_Obter_Arquivo_Binario_MF.\r\nArquivo: \"" + pasta + "/mf.bin\" não gerado");
}

TEST_F(EpsonDLL, MirrorThroughTheComponentSignedByEad) {
  f.box.Must(
      "openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem "
      "2>/dev/null");
  const std::string pri = f.box.Must("cat pri.pem");
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
  f.ecf.SetEAD(&ead);
  f.ecf.SetPorta("DLL");
  f.ecf.Ativar();
  const std::string arquivo = (f.box.Dir() / "espelho.txt").string();
  f.ecf.EspelhoMFD_DLL(5, 9, arquivo, 0);
  f.ecf.AssinaArquivo(arquivo);
  const std::string texto = f.box.Must("cat espelho.txt");
  EXPECT_EQ(texto.rfind("EPSON_Obter_Dados_MF_MFD|000005|000009|2|65535|0|0|", 0), 0u) << texto;
  const size_t p = texto.rfind("\nEAD") + 1;
  ASSERT_NE(p, 0u);
  std::string hex = texto.substr(p + 3);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  std::string assinatura;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    assinatura += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  f.box.Write("conteudo.bin", texto.substr(0, p));
  f.box.Write("assinatura.bin", assinatura);
  EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
