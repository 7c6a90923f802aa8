#include "documents/forms/MDFeDAEventoRL.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/VozuMDFeDAMDFeRL.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrmMDFeDAEventoRL::TfrmMDFeDAEventoRL() {
  Name = "RLMDFeEvento";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  Margins = {7, 7, 7, 7};
}

void TfrmMDFeDAEventoRL::DefinirInfoPDF() {
  // From the event alone, whether the manifest is known or not.
  const TRetInfEventoMDFe& r = fpEvento->RetInfEvento;
  RLPDFFilter1.DocumentInfo.Title = "DAMDFe EVENTO - MDFe " + r.chMDFe;
  RLPDFFilter1.DocumentInfo.KeyWords = "Número: " + NumeroNoveDigitosMDFe(r.nSeqEvento) + "; Data de emissão: " +
                                       foundation::FormatDateBr(r.dhRegEvento, "dd/mm/yyyy") +
                                       "; CNPJ: " + fpEvento->infEvento.CNPJCPF;
}

void TfrmMDFeDAEventoRL::Imprimir(std::unique_ptr<TfrmMDFeDAEventoRL> AForm, TVozuMDFeDAMDFeRL& ADAMDFe,
                                  const TEventoMDFeItem& AEvento, const TMDFe* AMDFe) {
  AForm->fpDAMDFe = &ADAMDFe;
  AForm->fpEvento = &AEvento;
  TRLPrinter printer(ADAMDFe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADAMDFe);
  TDFeReportFortes::AjustarMargem(*AForm, ADAMDFe);
  AForm->fpMDFe = AMDFe;
  printer.MostraPreview = ADAMDFe.MostraPreview();
  printer.Print(*AForm);
}

void TfrmMDFeDAEventoRL::SavePDF(std::vector<std::unique_ptr<TfrmMDFeDAEventoRL>>& AForms,
                                 TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<TEventoImpresso>& AEventos,
                                 const std::string& AFile) {
  if (AForms.empty()) return;
  for (std::size_t i = 0; i < AForms.size(); ++i) {
    TfrmMDFeDAEventoRL& f = *AForms[i];
    f.fpDAMDFe = &ADAMDFe;
    f.fpEvento = AEventos[i].Evento;
    f.fpMDFe = AEventos[i].MDFe;
    f.ResetPageNumber = true;
    TDFeReportFortes::AjustarMargem(f, ADAMDFe);
    if (i > 0) AForms[i - 1]->NextReport = &f;
  }
  TfrmMDFeDAEventoRL& primeiro = *AForms.front();
  TDFeReportFortes::AjustarFiltroPDF(primeiro.RLPDFFilter1, ADAMDFe, AFile);
  primeiro.DefinirInfoPDF();
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

void TfrmMDFeDAEventoRL::SavePDF(std::unique_ptr<TfrmMDFeDAEventoRL> AForm, TVozuMDFeDAMDFeRL& ADAMDFe,
                                 const TEventoMDFeItem& AEvento, std::ostream& AStream, const TMDFe* AMDFe) {
  AForm->fpDAMDFe = &ADAMDFe;
  AForm->fpEvento = &AEvento;
  AForm->fpMDFe = AMDFe;
  TDFeReportFortes::AjustarMargem(*AForm, ADAMDFe);
  AForm->DefinirInfoPDF();
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare(), AStream);
}

}  // namespace vero::documents::forms
