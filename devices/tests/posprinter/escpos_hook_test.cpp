/*
 * Runs the Epson and Elgin maker-library classes against fake C libraries compiled into a sandbox
 * folder. The fakes are steered through FAKE_ environment variables and log the calls they receive
 * to a file, which the tests compare with expected text. A printer has to be initialised, then
 * connected, before data is written or read; calls out of that order and forced failures are
 * checked by their exact message. One test drives the Epson class through the component instead,
 * with the port name DLL.
 */
#include "devices/posprinter/VozuEscPosHookDLL.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/FakeMakerLibs.h"
#include "devices/tests/posprinter/TestBytes.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using S = TVozuPosTipoStatus;

// Environment variables outlive a test within the process, so these are cleared both before and
// after each one. A new FAKE_ variable belongs in this list, or its value leaks into the next
// test.
const char* kVariaveis[] = {"FAKE_LOG",  "FAKE_INICIA", "FAKE_FECHA", "FAKE_TX",    "FAKE_STATUS", "FAKE_GAVETA",
                            "FAKE_SLIP", "FAKE_MODELO", "FAKE_SERIE", "FAKE_CRIAR", "FAKE_ABRIR",  "FAKE_FECHAR",
                            "FAKE_LER"};

// The program folder is a sandbox holding the fake libraries.
class HookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVariaveis) unsetenv(v);
    setenv("VERO_HOME", sb.Dir().c_str(), 1);
    setenv("FAKE_LOG", sb.Path("chamadas.txt").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VERO_HOME");
    for (const char* v : kVariaveis) unsetenv(v);
  }
  // The library name is relative because the compiler runs in the sandbox, which VERO_HOME names
  // as the program folder. It has to run before Inicializar, which loads the library from there.
  void Compilar(const char* fonte, const std::string& biblioteca) {
    sb.Write("fake.c", fonte);
    const auto r = sb.Run("cc -shared -fPIC -o " + biblioteca + " fake.c");
    ASSERT_EQ(r.exitCode, 0);
  }
  // The log does not exist until a fake writes to it, so a failed read counts as no calls yet.
  std::string Chamadas() {
    try {
      return sb.Read("chamadas.txt");
    } catch (...) {
      return "";
    }
  }
  testsupport::TToolSandbox sb{"vero-hook"};
};

TEST_F(HookTest, MissingLibrary) {
  EXPECT_FALSE(TEpsonUSBPrinter::BibliotecaDisponivel());
  EXPECT_FALSE(TElginUSBPrinter::BibliotecaDisponivel());
  TEpsonUSBPrinter h;
  try {
    h.Inicializar();
    ADD_FAILURE();
  } catch (const EVozuPosPrinterHook& e) {
    EXPECT_EQ(e.Message(), "Erro ao carregar a função: IniciaPorta na Biblioteca: InterfaceEpsonNF.dll");
  }
  EXPECT_FALSE(h.Inicializada());
  try {
    // The failed Inicializar left h uninitialised, so Conectar is refused with the class name in
    // the message, before any library function is needed.
    h.Conectar("USB");
    ADD_FAILURE();
  } catch (const EVozuPosPrinterHook& e) {
    EXPECT_EQ(e.Message(), "TEpsonUSBPrinter não foi inicializada");
  }
}

TEST_F(HookTest, EpsonPortNamesAndErrors) {
  Compilar(test::kFakeEpsonC, "libInterfaceEpsonNF.so");
  EXPECT_TRUE(TEpsonUSBPrinter::BibliotecaDisponivel());
  TEpsonUSBPrinter h;
  h.Inicializar();
  try {
    h.WriteData("x");
    ADD_FAILURE();
  } catch (const EVozuPosPrinterHook& e) {
    EXPECT_EQ(e.Message(), "Não conectado a impressora EPSON");
  }
  // Names beginning with usb or DLL both become the port USB, whatever follows; COM3 is kept. The
  // log below shows that the library receives the translated name.
  const struct {
    const char* Porta;
    const char* Esperada;
  } casos[] = {{"usb:qualquer", "USB"}, {"DLL01", "USB"}, {"COM3", "COM3"}};
  for (const auto& c : casos) {
    h.Conectar(c.Porta);
    EXPECT_EQ(h.Porta, c.Esperada);
    h.Desconectar();
  }
  EXPECT_EQ(Chamadas(), "IniciaPorta(USB)\nFechaPorta\nIniciaPorta(USB)\nFechaPorta\nIniciaPorta(COM3)\nFechaPorta\n");

  setenv("FAKE_INICIA", "0", 1);
  try {
    h.Conectar("USB");
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao Abrir porta USB da impressora EPSON");
  }
  unsetenv("FAKE_INICIA");
  // Stands outside a try block: disconnecting after a failed open must not throw, and the port can
  // then be opened normally.
  h.Desconectar();
  h.Conectar("USB");
  setenv("FAKE_TX", "0", 1);
  try {
    h.WriteData("abc");
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao Enviar Dados para porta USB da impressora EPSON");
  }
  setenv("FAKE_FECHA", "0", 1);
  try {
    h.Desconectar();
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao Fechar a porta USB da impressora EPSON");
  }
  // Lifted before h goes out of scope, so the forced close failure no longer applies there.
  unsetenv("FAKE_FECHA");
}

TEST_F(HookTest, EpsonAnswersTheDialectsRequests) {
  Compilar(test::kFakeEpsonC, "libInterfaceEpsonNF.so");
  TEpsonUSBPrinter h;
  h.Inicializar();
  h.Conectar("USB");
  // Each row gives a request, the variable that sets the fake's state, its value and the reply
  // expected. The same state can answer differently by request: status 32 gives 20 for 10 04 02
  // but 40 for 10 04 04. The serial number comes back without its surrounding spaces, and 1C 62
  // has an empty answer.
  const struct {
    const char* Pedido;
    const char* Variavel;
    const char* Valor;
    const char* Resposta;
  } casos[] = {
      {"10 04 01", "FAKE_GAVETA", "2", "04"}, {"10 04 01", "FAKE_GAVETA", "1", "00"},
      {"10 04 02", "FAKE_STATUS", "0", "40"}, {"10 04 02", "FAKE_STATUS", "9", "04"},
      {"10 04 02", "FAKE_STATUS", "32", "20"}, {"10 04 02", "FAKE_STATUS", "7", "00"},
      {"10 04 04", "FAKE_STATUS", "5", "04"}, {"10 04 04", "FAKE_STATUS", "32", "40"},
      {"10 04 04", "FAKE_STATUS", "9", "00"}, {"10 04 05", "FAKE_SLIP", "111", "0E"},
      {"10 04 05", "FAKE_SLIP", "000", "66"}, {"10 04 08 01", "FAKE_STATUS", "0", "00"},
      {"1D 49 32", "FAKE_MODELO", "TM-H6000IV", "0A"}, {"1D 49 41", "FAKE_MODELO", "x", "41"},
      {"1D 49 42", "FAKE_MODELO", "x", "'_EPSON'"}, {"1D 49 44", "FAKE_SERIE", "  K9X  ", "'K9X'"},
      {"1C 62", "FAKE_SERIE", "x", ""},
  };
  for (const auto& c : casos) {
    setenv(c.Variavel, c.Valor, 1);
    // The log grows over the whole loop, so the search below starts at its old end and judges this
    // request alone: it must be answered by the class and not be sent on as printer data.
    const std::string antes = Chamadas();
    h.WriteData(H(c.Pedido));
    EXPECT_EQ(Hex(h.ReadData(1, 0)), Hex(H(c.Resposta))) << c.Pedido << " " << c.Valor;
    // The first read takes the prepared reply away; a reply left behind would be mistaken for the
    // answer to a later request.
    EXPECT_EQ(h.ReadData(1, 0), "") << "second read";
    EXPECT_EQ(Chamadas().find("ComandoTX", antes.size()), std::string::npos);
  }
  // Ordinary data does go to the library, logged in hex: "ok" is 6F 6B.
  h.WriteData("ok");
  EXPECT_NE(Chamadas().find("ComandoTX(6F6B)"), std::string::npos);
}

TEST_F(HookTest, EpsonThroughTheComponent) {
  Compilar(test::kFakeEpsonC, "libInterfaceEpsonNF.so");
  setenv("FAKE_MODELO", "TM-H6000IV", 1);
  setenv("FAKE_GAVETA", "2", 1);
  setenv("FAKE_STATUS", "32", 1);
  setenv("FAKE_SLIP", "111", 1);
  TVozuPosPrinter p;
  p.SetPorta("DLL");
  p.Ativar();
  EXPECT_EQ(p.Modelo(), TVozuPosPrinterModelo::ppEscPosEpson);
  p.Device().SetTimeOutMilissegundos(50);
  p.Imprimir("oi");
  // The cheque capability comes from the model's identification answer.
  EXPECT_EQ(p.TemCheque(), 1);
  const auto st = p.LerStatusImpressora(1);
  EXPECT_TRUE(st.Has(S::stSemPapel));
  EXPECT_TRUE(st.Has(S::stAguardandoSlip));
  EXPECT_FALSE(st.Has(S::stGavetaAberta));
  p.Desativar();
  const std::string chamadas = Chamadas();
  EXPECT_EQ(chamadas.rfind("IniciaPorta(USB)\n", 0), 0u) << chamadas;
  // The first text carries the initialisation in front: 1B 32, 1B 74 02, then 6F 69 for "oi", all
  // in one send.
  EXPECT_NE(chamadas.find("ComandoTX(1B321B74026F69)"), std::string::npos) << chamadas;
  EXPECT_NE(chamadas.find("FechaPorta"), std::string::npos);
  EXPECT_EQ(chamadas.find("LeMICR"), std::string::npos);
}

TEST_F(HookTest, Elgin) {
  Compilar(test::kFakeElginC, "libHprtPrinter.so");
  EXPECT_TRUE(TElginUSBPrinter::BibliotecaDisponivel());
  {
    // The inner scope ends h before the log is compared, so calls made while it is destroyed are
    // included.
    TElginUSBPrinter h;
    EXPECT_FALSE(h.Inicializada());
    h.Inicializar();
    EXPECT_TRUE(h.Inicializada());
    h.Conectar("usb:");
    h.WriteData(H("1B 40"));
    // One read returns at most 1024 bytes, even with 2000 on offer and 5000 asked for. With 3 on
    // offer all three arrive although the argument is 1, so that argument does not cap the answer.
    setenv("FAKE_LER", "2000", 1);
    EXPECT_EQ(h.ReadData(5000, 0), std::string(1024, 'r'));
    setenv("FAKE_LER", "3", 1);
    EXPECT_EQ(h.ReadData(1, 0), "rrr");
    setenv("FAKE_ABRIR", "5", 1);
    h.Desconectar();
    try {
      h.Conectar("COM3");
      ADD_FAILURE();
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Erro ao Abrir porta COM3 da impressora ELGIN");
    }
  }
  EXPECT_EQ(Chamadas(), "PrtPrinterCreatorW(i7)\nPrtPortOpenW(1,USB)\nEscrita(1B40)\nPrtPortClose\nPrtPortOpenW(1,COM3)\n"
                        "PrtPortClose\n");

  // A non-zero result from the creation call makes Inicializar fail, and the code, here 7, ends
  // the message.
  setenv("FAKE_CRIAR", "7", 1);
  TElginUSBPrinter h;
  try {
    h.Inicializar();
    ADD_FAILURE();
  } catch (const EVozuPosPrinterHook& e) {
    EXPECT_EQ(e.Message(), "Erro ao criar instância do Objeto da impressora ELGIN: 7");
  }
}

}  // namespace
}  // namespace vero::devices
