#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/vozu/EnviaTeclas.h"

namespace vero::monitor {
namespace {

// A desktop without windows that writes down the keys it gets.
class DesktopTeclas : public IDesktopTeclas {
 public:
  std::vector<std::string> eventos;
  int CodigoDoCaractere(char32_t c) override { return c >= 'a' && c <= 'z' ? static_cast<int>(c - 'a' + 'A') : -1; }
  void EventoTecla(std::uint8_t vk, bool solta, bool) override {
    eventos.push_back((solta ? "U" : "D") + std::to_string(vk));
  }
  void AlternarNumLock() override {}
  void ProcessarTeclado() override {}
  std::vector<TJanela> Janelas() override { return {}; }
  bool AtivarJanela(std::uint64_t) override { return false; }
};

class EnviaTeclasJanela : public teste::JanelaTeste {
 protected:
  // The command run by the window's VOZU object: its answer, or "ERRO: "
  // and the message.
  std::string Executar(const std::string& linha) {
    TVozuCmd cmd;
    try {
      cmd.SetComando(linha);
      Janela().ObjetoComando("VOZU")->Executar(cmd);
      return cmd.Resposta();
    } catch (const std::exception& e) {
      return std::string("ERRO: ") + e.what();
    }
  }
};

TEST_F(EnviaTeclasJanela, KeyCommandsReachTheSenderTheWindowLayerSets) {
  EXPECT_EQ(Janela().EnviaTeclas(), nullptr);
  EXPECT_EQ(Executar("VOZU.SendKeys(ab)"), "ERRO: Envio de teclas não disponível nesta plataforma");

  DesktopTeclas desktop;
  Janela().DefinirEnviaTeclas(
      std::make_unique<TEnviaTeclas>(desktop, [this](const std::string& texto) { Janela().AvisoEnviaTeclas(texto); }));
  EXPECT_EQ(Executar("VOZU.SendKeys(\"a{ENTR}b{TAB\")"), "");
  EXPECT_EQ(desktop.eventos, (std::vector<std::string>{"D65", "U65", "D66", "U66"}));
  ASSERT_EQ(fHost.Caixas.size(), 2u);
  EXPECT_EQ(fHost.Caixas[0].Texto, "Invalid Key Name");
  EXPECT_EQ(fHost.Caixas[0].Titulo, "SendKeys");
  EXPECT_EQ(fHost.Caixas[1].Texto, "No Close");
  EXPECT_EQ(Executar("VOZU.AppExists(Calculadora)"), "False");
}

}  // namespace
}  // namespace vero::monitor
