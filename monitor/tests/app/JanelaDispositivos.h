#pragma once
// The main window for the device pages' tests: a fake key sender behind
// EnviaTeclas, the documents it would open recorded, pseudo-terminal pairs
// in the test's folder and helpers that act as a person on the controls.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "foundation/runtime/EventLoop.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::teste {

class TTeclasFalsas : public IVozuEnviaTeclas {
 public:
  std::vector<std::string> Enviadas;
  bool SendKeys(const std::string& texto, bool) override {
    Enviadas.push_back(texto);
    return true;
  }
  bool AppActivate(const std::string&) override { return false; }
  bool AppExists(const std::string&) override { return false; }
};

class TJanelaComTeclas : public TFrmVeroRevaruz {
 public:
  using TFrmVeroRevaruz::TFrmVeroRevaruz;
  IVozuEnviaTeclas* EnviaTeclas() override { return Teclas; }
  IVozuEnviaTeclas* Teclas = nullptr;
};

class JanelaDispositivos : public JanelaTeste {
 protected:
  TFrmVeroRevaruz& J() {
    if (!fJanela) {
      auto janela = std::make_unique<TJanelaComTeclas>(fHost);
      janela->Teclas = &fTeclas;
      janela->Timer1().SetEnabled(false);
      janela->AoAbrirEndereco = [this](const std::string& e) {
        fAbertos.push_back(e);
        return true;
      };
      fJanela = std::move(janela);
    }
    return *fJanela;
  }

  TComboBox& Combo(const char* nome) { return J().Controles().Obter<TComboBox>(nome); }
  TButton& Botao(const char* nome) { return J().Controles().Obter<TButton>(nome); }
  TControle& Ctl(const char* nome) { return J().Controles().Obter<TControle>(nome); }
  template <class T>
  T& C(const char* nome) {
    return J().Controles().Obter<T>(nome);
  }

  // A pair of linked pseudo-terminals under the test's folder; they live
  // as long as the test.
  vero::testsupport::TParPty& Pty() {
    fPtys.push_back(std::make_unique<vero::testsupport::TParPty>(fPasta.string()));
    return *fPtys.back();
  }

  // Serves the main loop until the condition holds (timers included).
  static bool Aguardar(const std::function<bool()>& feito,
                       std::chrono::seconds prazo = std::chrono::seconds(20)) {
    const auto fim = std::chrono::steady_clock::now() + prazo;
    while (!feito()) {
      if (std::chrono::steady_clock::now() > fim) return false;
      vero::rtl::EventLoop::Main().HandleMessage(std::chrono::milliseconds(20));
    }
    return true;
  }

  // The window's fiscal printer on its software printer, ready to activate.
  void ECFVirtual() {
    Combo("cbECFModelo").SetItemIndex(18);
    Combo("cbECFPorta").SetText("/dev/null");
  }

  TTeclasFalsas fTeclas;
  std::vector<std::string> fAbertos;
  std::vector<std::unique_ptr<vero::testsupport::TParPty>> fPtys;
};

}  // namespace vero::monitor::teste
