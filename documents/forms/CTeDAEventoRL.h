#pragma once
// The base of the CT-e event form: the report and its PDF filter, the
// event, the CT-e it belongs to (when loaded) and the printer; one form per
// event, or a chain of them for one PDF.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/forms/DACTeDocumentos.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

class TRoraVEdOVIViRA;

class TfrmCTeDAEventoRL : public report::TRLReport {
 public:
  struct TEventoImpresso {
    const TEventoCTeItem* Evento;
    const TCTe* CTe;
  };

  TfrmCTeDAEventoRL();

  template <typename TForm>
  static void Imprimir(TRoraVEdOVIViRA& ADACTe, const TEventoCTeItem& AEvento, const TCTe* ACTe) {
    Imprimir(std::make_unique<TForm>(), ADACTe, AEvento, ACTe);
  }
  // The events chained into one file, each on its own page.
  template <typename TForm>
  static void SavePDF(TRoraVEdOVIViRA& ADACTe, const std::vector<TEventoImpresso>& AEventos,
                      const std::string& AFile) {
    std::vector<std::unique_ptr<TfrmCTeDAEventoRL>> forms;
    for (std::size_t i = 0; i < AEventos.size(); ++i) forms.push_back(std::make_unique<TForm>());
    SavePDF(forms, ADACTe, AEventos, AFile);
  }
  template <typename TForm>
  static void SavePDF(TRoraVEdOVIViRA& ADACTe, const TEventoCTeItem& AEvento, std::ostream& AStream,
                      const TCTe* ACTe) {
    SavePDF(std::make_unique<TForm>(), ADACTe, AEvento, AStream, ACTe);
  }

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  const TEventoCTeItem* fpEvento = nullptr;
  const TCTe* fpCTe = nullptr;
  TRoraVEdOVIViRA* fpDACTe = nullptr;

 private:
  static void Imprimir(std::unique_ptr<TfrmCTeDAEventoRL> AForm, TRoraVEdOVIViRA& ADACTe,
                       const TEventoCTeItem& AEvento, const TCTe* ACTe);
  static void SavePDF(std::vector<std::unique_ptr<TfrmCTeDAEventoRL>>& AForms, TRoraVEdOVIViRA& ADACTe,
                      const std::vector<TEventoImpresso>& AEventos, const std::string& AFile);
  static void SavePDF(std::unique_ptr<TfrmCTeDAEventoRL> AForm, TRoraVEdOVIViRA& ADACTe,
                      const TEventoCTeItem& AEvento, std::ostream& AStream, const TCTe* ACTe);
};

}  // namespace vero::documents::forms
