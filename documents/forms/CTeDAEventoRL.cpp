/*
 * Runs the event forms through the printer or the PDF filter. Each path first hands the form its
 * event, its CT-e and the print settings, because the band handlers read them while pages are
 * being built. The forms only borrow these objects, so the caller must keep them alive until the
 * call returns.
 */
#include "documents/forms/CTeDAEventoRL.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrmCTeDAEventoRL::TfrmCTeDAEventoRL() {
  Name = "RLCTeEvento";
  Title = "DACTe CC";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  Margins = {7, 7, 7, 7};
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

// Takes over the form and destroys it on return.
void TfrmCTeDAEventoRL::Imprimir(std::unique_ptr<TfrmCTeDAEventoRL> AForm, TRoraVEdOVIViRA& ADACTe,
                                 const TEventoCTeItem& AEvento, const TCTe* ACTe) {
  AForm->fpDACTe = &ADACTe;
  AForm->fpEvento = &AEvento;
  TRLPrinter printer(ADACTe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADACTe);
  TDFeReportFortes::AjustarMargem(*AForm, ADACTe);
  AForm->fpCTe = ACTe;
  printer.MostraPreview = ADACTe.MostraPreview();
  printer.Print(*AForm);
}

// AForms and AEventos are matched by index, so they must have the same length.
void TfrmCTeDAEventoRL::SavePDF(std::vector<std::unique_ptr<TfrmCTeDAEventoRL>>& AForms, TRoraVEdOVIViRA& ADACTe,
                                const std::vector<TEventoImpresso>& AEventos, const std::string& AFile) {
  if (AForms.empty()) return;
  for (std::size_t i = 0; i < AForms.size(); ++i) {
    TfrmCTeDAEventoRL& f = *AForms[i];
    f.fpDACTe = &ADACTe;
    f.fpEvento = AEventos[i].Evento;
    f.fpCTe = AEventos[i].CTe;
    f.ResetPageNumber = true;
    TDFeReportFortes::AjustarMargem(f, ADACTe);
    // Links each form to the one before it, so preparing the first form covers the whole chain.
    if (i > 0) AForms[i - 1]->NextReport = &f;
  }
  TfrmCTeDAEventoRL& primeiro = *AForms.front();
  // The filter settings and document information are taken from the first form only, so they
  // describe the first event's CT-e.
  TDFeReportFortes::AjustarFiltroPDF(primeiro.RLPDFFilter1, ADACTe, AFile);
  if (primeiro.fpCTe != nullptr) InfoPDFDACTe(primeiro.RLPDFFilter1.DocumentInfo, *primeiro.fpCTe,
                                              "DACTE - Conhecimento nº ");
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

void TfrmCTeDAEventoRL::SavePDF(std::unique_ptr<TfrmCTeDAEventoRL> AForm, TRoraVEdOVIViRA& ADACTe,
                                const TEventoCTeItem& AEvento, std::ostream& AStream, const TCTe* ACTe) {
  AForm->fpDACTe = &ADACTe;
  AForm->fpEvento = &AEvento;
  // Without a CT-e, fpCTe stays null and the document information keeps what the constructor set.
  if (ACTe != nullptr) {
    AForm->fpCTe = ACTe;
    InfoPDFDACTe(AForm->RLPDFFilter1.DocumentInfo, *ACTe, "Evento - Nota fiscal nº ");
  }
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare(), AStream);
}

}  // namespace vero::documents::forms
