#pragma once
// The main window on a desktop: the status view around the pages ("Janela")
// beside one tab per configuration page, every widget bound to its control.
// The close button asks the window (which minimises it while the program
// runs normally).

#include <QWidget>
#include <memory>

namespace vero::monitor {
class TFrmVeroRevaruz;
}

class QTabWidget;

namespace vero::monitor::janela {

class TVistaControles;

class TJanelaQt : public QWidget {
 public:
  explicit TJanelaQt(TFrmVeroRevaruz& janela);
  ~TJanelaQt() override;

  TVistaControles& Vista() { return *fVista; }
  // The tabs of the configuration pages, one per Pagina value.
  QTabWidget& Paginas() { return *fPaginas; }
  // The widget of one page (inside its tab's scroll area).
  QWidget* Pagina(const std::string& pagina) const;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  TFrmVeroRevaruz& fJanela;
  std::unique_ptr<TVistaControles> fVista;
  QTabWidget* fPaginas = nullptr;
};

}  // namespace vero::monitor::janela
