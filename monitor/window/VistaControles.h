#pragma once
// Widgets made from the rows of a control table, one per control and of its
// kind, laid out one page per Pagina value (a form: the caption, or the
// control's name when it has none, beside the widget), and bound both ways:
// an edit in a widget sets its control, which runs its OnChange; a change
// of the control by code shows in its widget. The focus or the mouse
// arriving and leaving run the control's OnEnter and OnExit, a typed
// character goes through its OnKeyPress first, a click on a picture runs
// its OnClick, and its hint is the widget's tooltip. No widget reads
// anything but its control.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "monitor/app/TabelaControles.h"

class QObject;
class QWidget;

namespace vero::monitor::janela {

class TVistaControles {
 public:
  // The controls must outlive the view.
  explicit TVistaControles(TControles& controles);
  ~TVistaControles();
  TVistaControles(const TVistaControles&) = delete;
  TVistaControles& operator=(const TVistaControles&) = delete;

  // The Pagina values in the order of their first row.
  const std::vector<std::string>& Paginas() const { return fPaginas; }
  // The widget holding one page's rows; whoever puts it into a window
  // owns it from then on (one left unplaced goes with the view).
  QWidget* Pagina(std::string_view pagina) const;
  // A control's widget (its object name is the control's); nullptr when
  // there is none.
  QWidget* Widget(std::string_view nome) const;
  // Every widget in step with its control: what code changed without the
  // control telling (item lists edited in place).
  void Sincronizar();
  // How long a tooltip stays, in milliseconds, asked as it is shown
  // (the window lengthens it for some controls); unset: Qt's own.
  void DefinirTempoDica(std::function<int()> tempo) { fTempoDica = std::move(tempo); }

  struct TVinculo;

 private:
  TControles& fControles;
  std::vector<std::string> fPaginas;
  std::vector<std::unique_ptr<TVinculo>> fVinculos;
  struct TPaginas;
  std::unique_ptr<TPaginas> fWidgetsPaginas;
  std::function<int()> fTempoDica;
  // The widgets' focus, mouse, key and tooltip events.
  std::unique_ptr<QObject> fFiltro;
};

// Commands run on the threads that read them, one at a time under the
// window's command lock; the widgets live on the GUI thread.
// What every call from the GUI into the controls runs under (the command
// lock), set by the program before its window exists.
void DefinirGuardaTela(std::function<void(const std::function<void()>&)> guarda);
// f under that guard; what it raises leaves through the application's
// exception handler, never through Qt's loop.
void Proteger(const std::function<void()>& f);
// f where the widgets live: at once on the GUI thread; from a command on
// another thread handed to the GUI thread, which runs it in the command's
// name while the command waits. Once the loop is closed, or the display
// gone, nothing runs.
void NaTela(const std::function<void()>& f);
// The display is gone: the widgets are never touched again.
void TelaPerdida();

// A Windows colour value (red in the low byte) as 0xRRGGBB.
unsigned CorRGB(unsigned corWindows);

}  // namespace vero::monitor::janela
