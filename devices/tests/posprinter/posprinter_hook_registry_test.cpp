/*
 * Checks the registry of maker classes: shipped classes first, registration order kept, duplicates
 * ignored, and how the component picks a class from a DLL port. Two fake classes record the
 * component's calls in one shared list, and a flag decides whether their library counts as
 * available. The fixture resets the list and the flag but not the registry, so entries stay for
 * the life of the process, and the first test, which expects just the shipped classes, has to run
 * before the others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/posprinter/VozuPosPrinterHook.h"

namespace vero::devices {
namespace {

// A maker class of the test's own: it keeps what the component asked of it.
std::vector<std::string>& Chamadas() {
  static std::vector<std::string> c;
  return c;
}
// Read at each availability check, so a test can change it after the classes are registered.
bool gFakeDisponivel = false;

class TFakeHook : public TVozuPosPrinterHook {
 public:
  std::string Marca() const override { return "FAKE"; }
  TVozuPosPrinterModelo Modelo() const override { return TVozuPosPrinterModelo::ppEscPosEpson; }
  // Marca is virtual, so the derived fake logs its own name through this same method.
  void Inicializar() override { Chamadas().push_back("Inicializar(" + Marca() + ")"); }
  void Abrir(const std::string& APort, const std::string&) override { Chamadas().push_back("Abrir(" + APort + ")"); }
  void Fechar() override { Chamadas().push_back("Fechar"); }
  void Escrever(const std::string& cmd) override {
    // Initialisation and other bytes are left out of the list, which keeps the expected calls
    // independent of the dialect's commands.
    if (cmd.find("oi") != std::string::npos) Chamadas().push_back("Escrever(oi)");
  }
  std::string Ler(int, int) override { return ""; }

  static bool Disponivel() { return gFakeDisponivel; }
  static std::unique_ptr<TVozuPosPrinterHook> Criar() { return std::make_unique<TFakeHook>(); }
};

class TOutroHook : public TFakeHook {
 public:
  std::string Marca() const override { return "OUTRO"; }
  // Needed although the base has one: the inherited version would create a TFakeHook, and the two
  // entries could not be told apart.
  static std::unique_ptr<TVozuPosPrinterHook> Criar() { return std::make_unique<TOutroHook>(); }
};

const TVozuPosPrinterHookClasse kFake{"FAKE", &TFakeHook::Disponivel, &TFakeHook::Criar};
// Shares the availability check with FAKE, so both become available together and only their order
// can decide.
const TVozuPosPrinterHookClasse kOutro{"OUTRO", &TFakeHook::Disponivel, &TOutroHook::Criar};

std::vector<std::string> Marcas() {
  std::vector<std::string> m;
  for (const auto& c : PosPrinterHookClasses()) m.push_back(c.Marca);
  return m;
}

class HookRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    Chamadas().clear();
    gFakeDisponivel = false;
    // No maker library in the program's folder.
    setenv("VERO_HOME", "/nonexistent-vero-home", 1);
  }
  void TearDown() override { unsetenv("VERO_HOME"); }
};

TEST_F(HookRegistry, ShippedClassesComeFirstAndOrderIsKept) {
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"ELGIN", "EPSON"}));
  RegistrarPosPrinterHook(kFake);
  RegistrarPosPrinterHook(kOutro);
  RegistrarPosPrinterHook(kFake);
  EXPECT_EQ(Marcas(), (std::vector<std::string>{"ELGIN", "EPSON", "FAKE", "OUTRO"}));
}

TEST_F(HookRegistry, RegisteringTwiceKeepsOneEntry) {
  RegistrarPosPrinterHook(kFake);
  const auto n = PosPrinterHookClasses().size();
  RegistrarPosPrinterHook(kFake);
  EXPECT_EQ(PosPrinterHookClasses().size(), n);
  // The shipped classes are not added again either.
  RegistrarPosPrinterHook(PosPrinterHookClasses()[0]);
  EXPECT_EQ(PosPrinterHookClasses().size(), n);
}

TEST_F(HookRegistry, ComponentUsesARegisteredClassByName) {
  RegistrarPosPrinterHook(kFake);
  TVozuPosPrinter p;
  p.SetPorta("DLL:FAKE");
  p.Ativar();
  p.Imprimir("oi");
  p.Desativar();
  // The availability flag is still false here, so naming a brand does not depend on it. The whole
  // port text, DLL:FAKE, is handed to Abrir.
  EXPECT_EQ(Chamadas(), (std::vector<std::string>{"Inicializar(FAKE)", "Abrir(DLL:FAKE)", "Escrever(oi)", "Fechar"}));
}

TEST_F(HookRegistry, ComponentWalksTheRegistryInOrder) {
  RegistrarPosPrinterHook(kFake);
  RegistrarPosPrinterHook(kOutro);
  TVozuPosPrinter p;
  p.SetPorta("DLL");
  try {
    p.Ativar();
    ADD_FAILURE() << "no library is available";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Nenhuma biblioteca de modo USB encontrada");
  }
  // Both test classes now say their library is there: the first registered wins.
  gFakeDisponivel = true;
  TVozuPosPrinter q;
  q.SetPorta("DLL");
  q.Ativar();
  q.Desativar();
  ASSERT_FALSE(Chamadas().empty());
  // OUTRO is available as well, but the search stops at the first match.
  EXPECT_EQ(Chamadas()[0], "Inicializar(FAKE)");
  EXPECT_EQ(Chamadas()[1], "Abrir(DLL)");
}

}  // namespace
}  // namespace vero::devices
