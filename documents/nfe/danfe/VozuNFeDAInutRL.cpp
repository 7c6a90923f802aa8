#include "documents/nfe/danfe/VozuNFeDAInutRL.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRL.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

TfrmNFeDAInutRL::TfrmNFeDAInutRL() {
  Name = "RLNFeInut";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrmNFeDAInutRL::Imprimir(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe,
                               const TinutNFe& AInut, const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpInutNFe = &AInut;
  TRLPrinter printer(ADANFe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADANFe);
  if (ANFe != nullptr) AForm->fpNFe = ANFe;
  printer.MostraPreview = ADANFe.MostraPreview();
  printer.Print(*AForm);
}

void TfrmNFeDAInutRL::PrepararPDF(const TNFe* ANFe) {
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    // The number always in its nine-digit form here.
    const std::string numero = TextoNumeroNota(*ANFe, true);
    RLPDFFilter1.DocumentInfo.Title = "Inutilização - Nota fiscal nº " + numero;
    RLPDFFilter1.DocumentInfo.KeyWords = PalavrasChavePDF(*ANFe, numero, false);
  }
  // The PDF's frames are one pixel wide whatever the design says.
  for (const auto& b : Bands())
    if (auto* band = dynamic_cast<TRLBand*>(b.get()))
      for (const auto& c : band->Controls())
        if (auto* d = dynamic_cast<TRLDraw*>(c.get()); d && d->DrawKind == TRLDrawKind::dkRectangle) {
          d->DrawKind = TRLDrawKind::dkRectangle;
          d->Pen.Width = 1;
        }
}

void TfrmNFeDAInutRL::SalvarPDF(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe,
                                const TinutNFe& AInut, const std::string& AFile, const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpInutNFe = &AInut;
  TDFeReportFortes::AjustarFiltroPDF(AForm->RLPDFFilter1, ADANFe, AFile);
  AForm->PrepararPDF(ANFe);
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare());
}

void TfrmNFeDAInutRL::SalvarPDF(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe,
                                const TinutNFe& AInut, std::ostream& AStream, const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpInutNFe = &AInut;
  AForm->PrepararPDF(ANFe);
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare(), AStream);
}

}  // namespace vero::documents::nfe::danfe
