// ESC/ECF behind a "DLL" port: the driver hands its commands to the maker's
// interface library, here a stand-in that relays them to the simulated
// printer, so the library transport runs end to end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fiscal_printer/tests/drivers/EscECFFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

namespace fs = std::filesystem;
using sim::TEstadoFiscal;

// A log that does not exist gives an empty list, so tests that index the result check its size
// first.
std::vector<std::string> Linhas(const std::string& ANome) {
  std::vector<std::string> r;
  std::ifstream in(ANome);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class EscECFDLL {
 public:
  explicit EscECFDLL(const std::string& AFabricante = "ESCECF SIMULADA") : f(AFabricante) {
    // The log lies in the fixture's own directory, so its first lines come from this test's
    // activation.
    log = (f.box.Dir() / "epson.log").string();
    ::setenv("FAKE_EPSON_LOG", log.c_str(), 1);
    ::setenv("FAKE_EPSON_PORTA", f.par.A().c_str(), 1);
    f.ecf.SetPorta("DLL");
    f.Driver().PathDLL = VERO_FAKE_INTERFACEEPSON_DIR;
  }
  ~EscECFDLL() {
    for (const char* v : {"FAKE_EPSON_LOG", "FAKE_EPSON_PORTA", "FAKE_EPSON_RET_Abrir", "FAKE_EPSON_RET_Send",
                          "FAKE_EPSON_RET_Fechar"})
      ::unsetenv(v);
  }
  EscECFFixture f;
  std::string log;
};

TEST(EscECFDLL, SaleRunsThroughTheLibrary) {
  EscECFDLL t;
  t.f.ecf.Ativar();
  // The cast shows which kind of link the port name selected; a serial link would give null here.
  auto* dll = dynamic_cast<TVozuECFEscECFProtocoloEpsonDLL*>(&t.f.Driver().EscECFProtocolo());
  ASSERT_NE(dll, nullptr);
  EXPECT_EQ(t.f.Driver().PaginaDeCodigo, 852);
  t.f.Novos();
  t.f.ecf.AbreCupom();
  t.f.ecf.VendeItem("1", "Arroz", "18", 1, 10.00);
  t.f.ecf.EfetuaPagamento("1", 10.00);
  t.f.ecf.FechaCupom("Obrigado\nVolte");
  const auto cmds = t.f.Novos();
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[1], "2|001|Arroz|T01|UN|1000|3|10000|3|T|");
  // On the library port the closing text gets CR LF line ends.
  EXPECT_EQ(cmds[3].substr(0, 6), "5|0|1|");
  EXPECT_NE(cmds[3].find("Obrigado\r\nVolte"), std::string::npos) << cmds[3];
  t.f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.GT, 1000);
    EXPECT_FALSE(e.CupomAberto());
    return 0;
  });
  const auto linhas = Linhas(t.log);
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(linhas[0], "Abrir 115200 0");
  // The library takes the command as text, with the number in hexadecimal: 26 becomes 1A, followed
  // by the parameters, each closed by "|".
  EXPECT_EQ(linhas[1], "Send 1A|15|0|");
  // Read last, because the two checks below look at the answer to the most recent command. Five
  // numbers stand in front of the data in that answer, and only what follows them becomes Params.
  EXPECT_EQ(t.f.Driver().GetNumSerie(), "EE0123456789");
  EXPECT_EQ(t.f.Driver().RespostaComando, "0|1|0|0|0|EE0123456789");
  EXPECT_EQ(t.f.Driver().EscECFResposta().Params, (std::vector<std::string>{"EE0123456789"}));
}

TEST(EscECFDLL, CommandTextAndAnswerFields) {
  EscECFDLL t;
  t.f.ecf.Ativar();
  auto& d = t.f.Driver();
  auto& dll = dynamic_cast<TVozuECFEscECFProtocoloEpsonDLL&>(d.EscECFProtocolo());
  d.EscECFComando().SetCMD(26);
  d.EscECFComando().AddParamString("15|0");
  EXPECT_EQ(dll.TextoComando(), "1A|15|0|");
  d.EscECFComando().SetCMD(9);
  // The length is given so that the zero byte stays in the string. In the text form it is written
  // as [NULL], since the byte itself would end the text.
  d.EscECFComando().AddParamString(std::string("A\0B", 3));
  EXPECT_EQ(dll.TextoComando(), "09|A[NULL]B|");

  // Text over the frame's limit is refused here too, never cut.
  d.EscECFComando().SetCMD(9);
  d.EscECFComando().AddParamString(std::string(600, 'x'));
  EXPECT_THROW(d.EnviaRecord(), EVozuECFCMDInvalido);

  // An empty register is a valid answer: no fields and a data size of 0, without an exception.
  t.f.sim->SetRegistro("15|4", "");
  EXPECT_EQ(d.GetNumSerie(), "");
  EXPECT_TRUE(d.EscECFResposta().Params.empty());
  EXPECT_EQ(d.EscECFResposta().TBR, 0);
  t.f.sim->SetRegistro("15|4", "A|B|");
  d.RetornaInfoECF("15|4");
  EXPECT_EQ(d.EscECFResposta().BRS, "A|B|");
  // The final "|" closes field B and does not open a third, empty one, while BRS keeps the text
  // with its bars.
  EXPECT_EQ(d.EscECFResposta().Params, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(d.EscECFResposta().RET.Motivo, 1);

  // A refusal arrives as its category and reason.
  t.f.sim->ErroNoProximo(8, 1);
  try {
    // The refusal is set for the next command, so no other call may come between it and this one.
    d.AbreGaveta();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: ESCECF SIMULADA\r\n\r\nCategoria: 8-Erro em "
                                     "Redução Z\r\nMotivo: 1-Redução Z pendente ou já realizada na data");
  }
}

// Each block builds its own fixture, as a failed opening or a forced return code would otherwise
// carry over. The numbers 7, 5 and 3 differ so that each message can be traced to its call.
TEST(EscECFDLL, LibraryFailuresCarryTheirCodes) {
  {
    EscECFDLL t;
    ::setenv("FAKE_EPSON_RET_Abrir", "7", 1);
    try {
      t.f.ecf.Ativar();
      FAIL();
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), "Erro: 7 ao abrir a Porta: DLL, usando: InterfaceEpson.dll");
    }
  }
  {
    EscECFDLL t;
    t.f.ecf.Ativar();
    ::setenv("FAKE_EPSON_RET_Send", "5", 1);
    try {
      t.f.Driver().AbreGaveta();
      FAIL();
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), "Erro: 5 ao executar EPSON_Send_From_FileEX");
    }
    ::unsetenv("FAKE_EPSON_RET_Send");
    // Closing goes through the library only from the link object itself.
    t.f.Driver().EscECFProtocolo().Desativar();
    EXPECT_EQ(Linhas(t.log).back(), "Fechar");
    ::setenv("FAKE_EPSON_RET_Fechar", "3", 1);
    try {
      // The link was already closed above. It still calls the library a second time, which is how
      // the forced code 3 arrives.
      t.f.Driver().EscECFProtocolo().Desativar();
      FAIL();
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), "Erro: 3 ao Fechar a PortaPorta: DLL, usando: InterfaceEpson.dll");
    }
  }
  {
    EscECFDLL t;
    const fs::path vazia = t.f.box.Dir() / "vazia";
    fs::create_directories(vazia);
    // Has to be set before activation, since that is when the library is looked up. In the empty
    // directory the first function needed, the one that opens the port, can't be loaded.
    t.f.Driver().PathDLL = vazia.string();
    try {
      t.f.ecf.Ativar();
      FAIL();
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), "Erro ao carregar a função:EPSON_Serial_Abrir_Porta de: InterfaceEpson.dll");
    }
  }
}

TEST(EscECFDLL, BackToTheSerialPortSwapsTheLinkBack) {
  EscECFDLL t;
  t.f.ecf.Ativar();
  t.f.ecf.Desativar();
  // Deactivating the component does not close the library's port. The link is closed by hand
  // before the serial port, which is the same line, is opened again.
  t.f.Driver().EscECFProtocolo().Desativar();
  t.f.ecf.SetPorta(t.f.par.A());
  t.f.ecf.Ativar();
  EXPECT_EQ(dynamic_cast<TVozuECFEscECFProtocoloEpsonDLL*>(&t.f.Driver().EscECFProtocolo()), nullptr);
  EXPECT_EQ(t.f.Driver().GetNumSerie(), "EE0123456789");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
