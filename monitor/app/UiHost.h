#pragma once
// What a person would see of the monitor: message and confirmation boxes,
// the input box, the window shown, minimised or restored, its caption and
// the tray icon. The main window talks to a host through this interface; a
// desktop layer draws it, the headless host below runs without a display.

#include <functional>
#include <string>
#include <vector>

#include "monitor/app/TabelaControles.h"

namespace vero::monitor {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum class TMsgDlgButtons { mbOK, mbOKCancel, mbYesNo, mbYesNoCancel };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

// An open or save dialog as the window sets it up before running it.
struct TDialogoArquivo {
  std::string Titulo;
  // As "*.ini".
  std::string ExtensaoPadrao;
  // Pairs of description and pattern, all separated by "|".
  std::string Filtro;
  std::string PastaInicial;
  // The name proposed.
  std::string NomeArquivo;
};

// A font as the font dialog shows it: name, size in points and style;
// the colour (a Windows colour value) goes through unchanged.
struct TFonteDialogo {
  std::string Nome;
  int Tamanho = 0;
  unsigned Cor = 0;
  bool Negrito = false;
  bool Italico = false;
  bool Sublinhado = false;
  bool Riscado = false;
};

// A dialog window of its own made of controls (serial settings, about box,
// certificate grid). Its buttons close it with their ModalResult; a layer
// that draws it binds its widgets to these controls as for the pages.
class TFormulario {
 public:
  explicit TFormulario(std::span<const TDefControle> tabela) : fControles(tabela) {}
  virtual ~TFormulario() = default;
  TFormulario(const TFormulario&) = delete;
  TFormulario& operator=(const TFormulario&) = delete;

  virtual std::string Caption() const = 0;
  // Runs as the form is shown and as it closes with the result it closes
  // with.
  virtual void AoMostrar() {}
  virtual void AoFechar(TModalResult) {}
  TControles& Controles() { return fControles; }
  const TControles& Controles() const { return fControles; }

 private:
  TControles fControles;
};

class TUiHost {
 public:
  virtual ~TUiHost() = default;

  // Shows a box and answers the button pressed; padrao is the default one.
  virtual TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                                  TMsgDlgButtons botoes, TModalResult padrao) = 0;
  // Asks for a text (hidden while typed when oculto); false when cancelled.
  virtual bool InputQuery(const std::string& titulo, const std::string& prompt, bool oculto,
                          std::string& valor) = 0;
  // The window in that state (shown), or hidden.
  virtual void MostrarJanela(TWindowState estado) = 0;
  virtual void OcultarJanela() = 0;
  // The application minimised as a whole (to the tray).
  virtual void MinimizarAplicacao() = 0;
  virtual void RestaurarAplicacao() = 0;
  virtual void TrazerParaFrente() = 0;
  virtual void AtualizarTitulo(const std::string& caption) = 0;
  // The screen's size in pixels; 0 when there is none.
  virtual void TamanhoTela(int& largura, int& altura) = 0;
  virtual void AtualizarBandeja(const std::string& hint, const std::string& tituloBalao,
                                const std::string& textoBalao) = 0;
  // The dialogs: true and the full name chosen when confirmed; a cancel
  // leaves nome as it was.
  virtual bool AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) = 0;
  virtual bool SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) = 0;
  virtual bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial,
                               std::string& pasta) = 0;
  // Shows the form modally (AoMostrar first, AoFechar last) and answers
  // the result it closed with; mrCancel when closed otherwise.
  virtual TModalResult MostrarFormulario(TFormulario& formulario) = 0;
  // The print dialog over the installed printers, on impressora at first;
  // true and the printer chosen when confirmed.
  virtual bool EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) = 0;
  // The font dialog on fonte at first; true and the font chosen when
  // confirmed.
  virtual bool EscolherFonte(TFonteDialogo& fonte) = 0;
  // Whether a person sees the boxes (a headless host writes them to
  // standard error, where the start-up's problems are already).
  virtual bool ComTela() const { return true; }
};

// Runs without a display: every box's text goes to standard error and to
// the monitor log, and the box answers its default button; input boxes are
// cancelled; window changes only have to be remembered by the window.
class THeadlessHost : public TUiHost {
 public:
  // Receives the box texts for the monitor log; set by the window.
  std::function<void(const std::string& texto)> OnLog;

  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                          TMsgDlgButtons botoes, TModalResult padrao) override;
  bool InputQuery(const std::string& titulo, const std::string& prompt, bool oculto,
                  std::string& valor) override;
  void MostrarJanela(TWindowState) override {}
  void OcultarJanela() override {}
  void MinimizarAplicacao() override {}
  void RestaurarAplicacao() override {}
  void TrazerParaFrente() override {}
  void AtualizarTitulo(const std::string&) override {}
  void TamanhoTela(int& largura, int& altura) override { largura = altura = 0; }
  bool ComTela() const override { return false; }
  void AtualizarBandeja(const std::string&, const std::string&, const std::string&) override {}
  // Without a display every dialog is cancelled (its title goes to
  // standard error).
  bool AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override;
  TModalResult MostrarFormulario(TFormulario& formulario) override;
  bool EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) override;
  bool EscolherFonte(TFonteDialogo& fonte) override;
};

}  // namespace vero::monitor
