#pragma once
// The main window on a desktop: the side menu beside either the status
// view (the command queue and the answers) or, while configuring, the
// configuration pages, as the window's panels say. The pages stand as the page
// table sets them: each page control a stack of its pages in table order,
// under a tab bar bound to the control (the tabs show when the control
// shows them), and a page's inner page controls below its own rows. Pages
// of the control table the page table does not place stand in one more
// tab set after them. The close button asks the window (which minimises
// it while the program runs normally).

#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vero::monitor {
class TControle;
class TFrmVeroRevaruz;
struct TDefPagina;
}

class QTabWidget;

namespace vero::monitor::janela {

class TVistaControles;

class TJanelaQt : public QWidget {
 public:
  explicit TJanelaQt(TFrmVeroRevaruz& janela);
  ~TJanelaQt() override;

  TVistaControles& Vista() { return *fVista; }
  // Every widget in step with its control, unless a command runs on
  // another thread (false): the window is not held up for it, and what the
  // command changes reaches the widgets as it does.
  bool SincronizarSeLivre();
  // The widget of one page (inside its scroll area).
  QWidget* Pagina(const std::string& pagina) const;
  // Every page holding the widget brought to the front, through the page
  // controls (so the window's page handlers run as when a person picks
  // the tab); false when the widget is in no page of this window.
  bool Mostrar(QWidget* widget);
  // The pages no page-table row places, one tab each; nullptr when none.
  QTabWidget* OutrasPaginas() const { return fOutras; }

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  QWidget* MontarPageControl(const std::string& nome, int profundidade);
  // The page follows its tab sheet's panel, when the code has one.
  void SeguirFolha(const TDefPagina& def, QWidget* folha);
  // The widget shown while the panel of that name is (hidden, with
  // inverso), from now on.
  void Seguir(QWidget* widget, std::string_view painel, bool inverso = false);

  TFrmVeroRevaruz& fJanela;
  std::unique_ptr<TVistaControles> fVista;
  QTabWidget* fOutras = nullptr;
  // Widgets of controls this layout does not show.
  QWidget* fGuardados = nullptr;
  // The control pages of each page-table row, and those placed.
  std::map<std::string, std::vector<std::string>, std::less<>> fLinhas;
  std::set<std::string, std::less<>> fColocadas;
  std::vector<std::pair<TControle*, int>> fSeguidos;
  // The window's focus requests already given.
  int fPedidosFoco = 0;
};

}  // namespace vero::monitor::janela
