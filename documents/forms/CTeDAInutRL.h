#pragma once
// The base of the CT-e number-voiding form: the report and its PDF filter,
// the voiding record, an optional CT-e (for the PDF's information) and the
// printer; one form per call.

#include <memory>
#include <string>

#include "documents/forms/DACTeDocumentos.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

class TRoraVEdOVIViRA;

class TfrmCTeDAInutRL : public report::TRLReport {
 public:
  TfrmCTeDAInutRL();

  template <typename TForm>
  static void Imprimir(TRoraVEdOVIViRA& ADACTe, const TinutCTe& AInut, const TCTe* ACTe) {
    Imprimir(std::make_unique<TForm>(), ADACTe, AInut, ACTe);
  }
  template <typename TForm>
  static void SavePDF(TRoraVEdOVIViRA& ADACTe, const TinutCTe& AInut, const std::string& AFile, const TCTe* ACTe) {
    SavePDF(std::make_unique<TForm>(), ADACTe, AInut, AFile, ACTe);
  }

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  const TinutCTe* fpInutCTe = nullptr;
  const TCTe* fpCTe = nullptr;
  TRoraVEdOVIViRA* fpDACTe = nullptr;

 private:
  static void Imprimir(std::unique_ptr<TfrmCTeDAInutRL> AForm, TRoraVEdOVIViRA& ADACTe, const TinutCTe& AInut,
                       const TCTe* ACTe);
  static void SavePDF(std::unique_ptr<TfrmCTeDAInutRL> AForm, TRoraVEdOVIViRA& ADACTe, const TinutCTe& AInut,
                      const std::string& AFile, const TCTe* ACTe);
};

}  // namespace vero::documents::forms
