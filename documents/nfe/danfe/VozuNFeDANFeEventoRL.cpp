#include "documents/nfe/danfe/VozuNFeDANFeEventoRL.h"

#include <ostream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRL.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe::danfe {

TfrlDANFeEventoRL::TfrlDANFeEventoRL() {
  Name = "RLEvento";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrlDANFeEventoRL::DefinirInfoPDF() {
  if (fpNFe == nullptr) return;
  const std::string numero = TextoNumeroNota(*fpNFe, fpDANFe->FormatarNumeroDocumento);
  RLPDFFilter1.DocumentInfo.Title = "Evento - Nota fiscal nº " + numero;
  RLPDFFilter1.DocumentInfo.KeyWords = PalavrasChavePDF(*fpNFe, numero, true);
}

void TfrlDANFeEventoRL::Imprimir(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                                 const TInfEventoCollectionItem& AEvento, const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpEventoNFe = &AEvento;
  report::TRLPrinter printer(ADANFe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADANFe);
  AForm->fpNFe = ANFe;
  printer.MostraPreview = ADANFe.MostraPreview();
  // The preview offers the title as the file name.
  if (printer.MostraPreview && ANFe != nullptr) AForm->Title = ExtrairChaveAcesso(ANFe->infNFe.Id);
  printer.Print(*AForm);
}

void TfrlDANFeEventoRL::SalvarPDF(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                                  const TInfEventoCollectionItem& AEvento, const std::string& AFile,
                                  const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpEventoNFe = &AEvento;
  TDFeReportFortes::AjustarFiltroPDF(AForm->RLPDFFilter1, ADANFe, AFile);
  AForm->fpNFe = ANFe;
  AForm->DefinirInfoPDF();
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare());
}

void TfrlDANFeEventoRL::SalvarPDF(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                                  const TInfEventoCollectionItem& AEvento, std::ostream& AStream,
                                  const TNFe* ANFe) {
  AForm->fpDANFe = &ADANFe;
  AForm->fpEventoNFe = &AEvento;
  AForm->fpNFe = ANFe;
  AForm->DefinirInfoPDF();
  AForm->RLPDFFilter1.FilterPages(AForm->Prepare(), AStream);
}

}  // namespace vero::documents::nfe::danfe
