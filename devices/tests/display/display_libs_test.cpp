// The displays behind the makers' libraries, against fake libraries
// compiled into the program folder that record every call.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/display/DaruDAR.h"
#include "devices/tests/display/FakeDisplayLibs.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using M = TDaruDARModelo;

class DisplayBiblioteca : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VERO_HOME", sb.Dir().c_str(), 1);
    setenv("FAKE_LOG", sb.Path("chamadas.txt").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VERO_HOME");
    unsetenv("FAKE_LOG");
  }
  void Compilar(const char* fonte, const std::string& biblioteca, const std::string& opcoes) {
    sb.Write("fake.c", fonte);
    ASSERT_EQ(sb.Run("cc -shared -fPIC " + opcoes + " -o " + biblioteca + " fake.c").exitCode, 0);
  }
  // The calls since the last look, one a line.
  std::string Chamadas() {
    std::string t;
    try {
      t = sb.Read("chamadas.txt");
    } catch (...) {
    }
    sb.Write("chamadas.txt", "");
    return t;
  }
  testsupport::TToolSandbox sb{"vero-display"};
};

struct CasoBiblioteca {
  const char* Nome;
  M Modelo;
  const char* Fonte;
  const char* Arquivo;
  const char* Opcoes;
  // Each driver call and the library calls it makes, in order.
  std::vector<std::pair<std::function<void(TDaruDARClass&)>, std::string>> Passos;
};

class DisplayBibliotecas : public DisplayBiblioteca, public ::testing::WithParamInterface<CasoBiblioteca> {};

TEST_P(DisplayBibliotecas, ChamadasEArgumentos) {
  const CasoBiblioteca& c = GetParam();
  Compilar(c.Fonte, c.Arquivo, c.Opcoes);
  TDaruDAR dis;
  dis.SetModelo(c.Modelo);
  for (const auto& [acao, esperado] : c.Passos) {
    acao(dis.DAR());
    EXPECT_EQ(Chamadas(), esperado);
  }
  EXPECT_FALSE(dis.DAR().Ativo);
}

const auto Ativar = [](TDaruDARClass& d) { d.Ativar(); };
const auto Desativar = [](TDaruDARClass& d) { d.Desativar(); };
const auto Limpar = [](TDaruDARClass& d) { d.LimparDisplay(); };
const auto Posicionar = [](TDaruDARClass& d) { d.PosicionarCursor(2, 300); };
const auto EscreverAcento = [](TDaruDARClass& d) { d.Escrever("Olá"); };
const auto EscreverVazio = [](TDaruDARClass& d) { d.Escrever(""); };

INSTANTIATE_TEST_SUITE_P(
    Modelos, DisplayBibliotecas,
    ::testing::Values(
        CasoBiblioteca{"Tec65", M::disGertec65Lib, test::kFakeTecC, "libtec65_32.so",
                       "-DABRIR=OpenTec65 -DFECHAR=CloseTec65",
                       {{Limpar, ""},  // nothing loaded yet: nothing called
                        {Ativar, "OpenTec65\n"},
                        {Limpar, "FormFeed\n"},
                        {Posicionar, "GoToXY(2,300)\n"},
                        {EscreverAcento, "DispStr(4F6CE1)\n"},
                        {EscreverVazio, "DispStr()\n"},
                        {Desativar, "CloseTec65\n"},
                        {Limpar, ""},
                        {Ativar, "OpenTec65\n"},
                        {Desativar, "CloseTec65\n"}}},
        CasoBiblioteca{"Tec55", M::disGertec55Lib, test::kFakeTecC, "tec55.so", "-DABRIR=OpenTec55 -DFECHAR=CloseTec55",
                       {{Ativar, "OpenTec55\n"}, {Posicionar, "GoToXY(2,300)\n"}, {Desativar, "CloseTec55\n"}}},
        CasoBiblioteca{"Smak", M::disSmakTecladoLib, test::kFakeSmakC, "libsk_access.so", "",
                       {{Ativar, "Reset_Interface\n"},
                        {Limpar, "Clear_Disp\n"},
                        {[](TDaruDARClass& d) { d.LimparLinha(1); }, "Clear_L1\n"},
                        {[](TDaruDARClass& d) { d.LimparLinha(2); }, "Clear_L2\n"},
                        // Column, then line, a byte each.
                        {Posicionar, "Gotoxy(44,2)\n"},
                        {EscreverAcento, "Disp(4F6CE1)\n"},
                        {Desativar, "Free_Sk_Access\n"},
                        {EscreverAcento, ""}}}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The first function missing stops the activation before the open call.
TEST_F(DisplayBiblioteca, FuncaoAusenteNaoAtiva) {
  Compilar(test::kFakeSmakC, "libsk_access.so", "-DSEM_CLEAR_L2");
  TDaruDAR dis;
  dis.SetModelo(M::disSmakTecladoLib);
  try {
    dis.Ativar();
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Erro ao carregar a função: Clear_L2 na Biblioteca: sk_access.dll");
  }
  EXPECT_FALSE(dis.Ativo());
  EXPECT_EQ(Chamadas(), "");
}

// Through the component: a line shown on the library display ends with the
// text written from the line's start.
TEST_F(DisplayBiblioteca, ComponenteEscrevePelaBiblioteca) {
  Compilar(test::kFakeTecC, "libtec65_32.so", "-DABRIR=OpenTec65 -DFECHAR=CloseTec65");
  TDaruDAR dis;
  dis.SetModelo(M::disGertec65Lib);
  dis.Ativar();
  EXPECT_EQ(Chamadas(), "OpenTec65\n");
  dis.ExibirLinha(2, "PROMO");
  const std::string chamadas = Chamadas();
  EXPECT_TRUE(chamadas.ends_with("GoToXY(2,1)\nDispStr(50524F4D4F)\n")) << chamadas;
  dis.Desativar();
  EXPECT_EQ(Chamadas(), "CloseTec65\n");
}

}  // namespace
}  // namespace vero::devices
