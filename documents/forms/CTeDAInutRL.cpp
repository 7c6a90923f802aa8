/*
 * Runs one voiding form from setup to output, either through the printer or into a PDF. Both
 * routes take ownership of the form, lend it the component and the voiding record, apply the
 * component's settings and then render. The pointers must be set before rendering, because the
 * form's print handlers read them. The form is destroyed on return, while the records stay the
 * caller's.
 */
#include "documents/forms/CTeDAInutRL.h"

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "documents/report/RLPrinter.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrmCTeDAInutRL::TfrmCTeDAInutRL() {
  Name = "RLCTeInut";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrmCTeDAInutRL::Imprimir(std::unique_ptr<TfrmCTeDAInutRL> AForm, TRoraVEdOVIViRA& ADACTe,
                               const TinutCTe& AInut, const TCTe* ACTe) {
  AForm->fpDACTe = &ADACTe;
  AForm->fpInutCTe = &AInut;
  TRLPrinter printer(ADACTe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADACTe);
  TDFeReportFortes::AjustarMargem(*AForm, ADACTe);
  AForm->fpCTe = ACTe;
  // Set after AjustarReport, so the component's preview choice is the one in force when Print
  // runs.
  printer.MostraPreview = ADACTe.MostraPreview();
  printer.Print(*AForm);
}

void TfrmCTeDAInutRL::SavePDF(std::unique_ptr<TfrmCTeDAInutRL> AForm, TRoraVEdOVIViRA& ADACTe,
                              const TinutCTe& AInut, const std::string& AFile, const TCTe* ACTe) {
  AForm->fpDACTe = &ADACTe;
  AForm->fpInutCTe = &AInut;
  TDFeReportFortes::AjustarMargem(*AForm, ADACTe);
  TDFeReportFortes::AjustarFiltroPDF(AForm->RLPDFFilter1, ADACTe, AFile);
  // The PDF's frames are one pixel wide whatever the design says.
  for (const auto& b : AForm->Bands())
    if (auto* band = dynamic_cast<TRLBand*>(b.get()))
      for (const auto& c : band->Controls())
        if (auto* d = dynamic_cast<TRLDraw*>(c.get()); d && d->DrawKind == TRLDrawKind::dkRectangle) d->Pen.Width = 1;
  // The CT-e is optional: without one, fpCTe stays null and this step is skipped. With number 1234
  // the title becomes "Inutilização - Conhecimento nº 000.001.234".
  if (ACTe != nullptr) {
    AForm->fpCTe = ACTe;
    InfoPDFDACTe(AForm->RLPDFFilter1.DocumentInfo, *ACTe, "Inutilização - Conhecimento nº ");
  }
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare());
}

}  // namespace vero::documents::forms
