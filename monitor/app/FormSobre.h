#pragma once
// The about box: the program's name and version, the credits scrolling up
// like film credits, the help and the project's web pages.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/EnderecosWeb.h"
#include "monitor/app/UiHost.h"

namespace vero::monitor {

class TFormSobre : public TFormulario {
 public:
  explicit TFormSobre(TEnderecosWeb enderecos);
  ~TFormSobre() override;

  std::string Caption() const override { return "Sobre o VeroRevaruz"; }
  // The credits start moving as the box shows and stop as it closes.
  void AoMostrar() override;
  void AoFechar(TModalResult) override;

  // One tick of Timer1: every label a pixel up; one at -60 or above it
  // comes back a pixel below the bottom of its panel.
  void Timer1Timer();
  vero::rtl::TTimer& Timer1() { return *fTimer1; }

  void bAjudaClick();
  // F1 and Help press bAjuda.
  void TeclaPressionada(int tecla);
  void bDoarClick();
  void bDUDClick();
  void lVozuClick();
  void lDesenvolvedoresClick();
  void imgBiblioteca1Click();
  void imgBiblioteca2Click();

  // Opens an address with the desktop's program for it; a test replaces it.
  std::function<bool(std::string_view endereco)> Abrir;

 private:
  TEnderecosWeb fEnderecos;
  std::unique_ptr<vero::rtl::TTimer> fTimer1;
};

}  // namespace vero::monitor
