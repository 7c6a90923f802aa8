#pragma once
// What a person sees of the monitor on a desktop, drawn with Qt: the boxes,
// the input box, the window's states and caption, the tray icon where the
// desktop has a tray (without one, minimising keeps the window on the
// taskbar), the file and folder dialogs and the dialogs made of a form's
// own controls, the printer list and the font dialog.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "monitor/app/UiHost.h"

class QWidget;

namespace vero::monitor::janela {

class TQtUiHost : public TUiHost {
 public:
  // A QApplication must exist.
  TQtUiHost();
  ~TQtUiHost() override;

  // The main window the host shows, hides and minimises; nullptr before it
  // is made and after it is gone. Its caption is the one last asked for.
  void DefinirJanela(QWidget* janela);
  // The tray menu's items ("Restaurar" also on a double click).
  std::function<void()> OnRestaurar;
  std::function<void()> OnOcultar;
  std::function<void()> OnEncerrar;
  bool TemBandeja() const;

  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                          TMsgDlgButtons botoes, TModalResult padrao) override;
  bool InputQuery(const std::string& titulo, const std::string& prompt, bool oculto, std::string& valor) override;
  void MostrarJanela(TWindowState estado) override;
  void OcultarJanela() override;
  void MinimizarAplicacao() override;
  void RestaurarAplicacao() override;
  void TrazerParaFrente() override;
  void AtualizarTitulo(const std::string& caption) override;
  void TamanhoTela(int& largura, int& altura) override;
  void AtualizarBandeja(const std::string& hint, const std::string& tituloBalao,
                        const std::string& textoBalao) override;
  bool AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override;
  TModalResult MostrarFormulario(TFormulario& formulario) override;
  // A list of the printers (QListWidget "impressoras"); OK only with one
  // chosen.
  bool EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) override;
  // Qt's own font dialog (not the desktop's, whose choices may differ).
  bool EscolherFonte(TFonteDialogo& fonte) override;

 private:
  struct TDados;
  std::unique_ptr<TDados> d;
};

// "Desc|*.a;*.b|Other|*.c" as a Qt name filter ("Desc (*.a *.b);;Other (*.c)").
std::string FiltroQt(const std::string& filtro);

// Another host's calls made where the widgets live: at once on the GUI
// thread, else handed to it and waited for (in the name of the command
// that calls, which holds the command lock). What a call raises is raised
// again to the caller; once the loop is closed a call raises.
class TUiHostNaTela : public TUiHost {
 public:
  explicit TUiHostNaTela(TUiHost& host) : fHost(host) {}

  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                          TMsgDlgButtons botoes, TModalResult padrao) override;
  bool InputQuery(const std::string& titulo, const std::string& prompt, bool oculto, std::string& valor) override;
  void MostrarJanela(TWindowState estado) override;
  void OcultarJanela() override;
  void MinimizarAplicacao() override;
  void RestaurarAplicacao() override;
  void TrazerParaFrente() override;
  void AtualizarTitulo(const std::string& caption) override;
  void TamanhoTela(int& largura, int& altura) override;
  void AtualizarBandeja(const std::string& hint, const std::string& tituloBalao,
                        const std::string& textoBalao) override;
  bool AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) override;
  bool SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) override;
  TModalResult MostrarFormulario(TFormulario& formulario) override;
  bool EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) override;
  bool EscolherFonte(TFonteDialogo& fonte) override;
  bool ComTela() const override {
    const TUiHost* outro = fSemTela.load();
    return outro != nullptr ? outro->ComTela() : fHost.ComTela();
  }
  // The display is gone: from now on every call goes to semTela, on the
  // caller's thread.
  void SemTela(TUiHost& semTela) { fSemTela.store(&semTela); }

 private:
  template <class F>
  auto Chamar(F&& f) -> decltype(f(std::declval<TUiHost&>()));

  TUiHost& fHost;
  std::atomic<TUiHost*> fSemTela{nullptr};
};

}  // namespace vero::monitor::janela
