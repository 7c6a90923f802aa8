#pragma once
// The base of the MDF-e event form: the report and its PDF filter, the
// event, the manifest it belongs to (when loaded) and the printer; one form per
// event, or a chain of them for one PDF.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/forms/DAMDFeDocumentos.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

class TVozuMDFeDAMDFeRL;

class TfrmMDFeDAEventoRL : public report::TRLReport {
 public:
  struct TEventoImpresso {
    const TEventoMDFeItem* Evento;
    const TMDFe* MDFe;
  };

  TfrmMDFeDAEventoRL();

  template <typename TForm>
  static void Imprimir(TVozuMDFeDAMDFeRL& ADAMDFe, const TEventoMDFeItem& AEvento, const TMDFe* AMDFe) {
    Imprimir(std::make_unique<TForm>(), ADAMDFe, AEvento, AMDFe);
  }
  // The events chained into one file, each on its own page.
  template <typename TForm>
  static void SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<TEventoImpresso>& AEventos,
                      const std::string& AFile) {
    std::vector<std::unique_ptr<TfrmMDFeDAEventoRL>> forms;
    for (std::size_t i = 0; i < AEventos.size(); ++i) forms.push_back(std::make_unique<TForm>());
    SavePDF(forms, ADAMDFe, AEventos, AFile);
  }
  template <typename TForm>
  static void SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const TEventoMDFeItem& AEvento, std::ostream& AStream,
                      const TMDFe* AMDFe) {
    SavePDF(std::make_unique<TForm>(), ADAMDFe, AEvento, AStream, AMDFe);
  }

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  void DefinirInfoPDF();

  const TEventoMDFeItem* fpEvento = nullptr;
  const TMDFe* fpMDFe = nullptr;
  TVozuMDFeDAMDFeRL* fpDAMDFe = nullptr;

 private:
  static void Imprimir(std::unique_ptr<TfrmMDFeDAEventoRL> AForm, TVozuMDFeDAMDFeRL& ADAMDFe,
                       const TEventoMDFeItem& AEvento, const TMDFe* AMDFe);
  static void SavePDF(std::vector<std::unique_ptr<TfrmMDFeDAEventoRL>>& AForms, TVozuMDFeDAMDFeRL& ADAMDFe,
                      const std::vector<TEventoImpresso>& AEventos, const std::string& AFile);
  static void SavePDF(std::unique_ptr<TfrmMDFeDAEventoRL> AForm, TVozuMDFeDAMDFeRL& ADAMDFe,
                      const TEventoMDFeItem& AEvento, std::ostream& AStream, const TMDFe* AMDFe);
};

}  // namespace vero::documents::forms
