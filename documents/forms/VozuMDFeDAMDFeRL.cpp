/*
 * Turns a list of manifests into a chain of forms and sends the chain to a printer or a PDF
 * filter. Encadear makes the forms through the ACriar callback, gives them their manifest and
 * settings, and links them; Imprimir and the file export start from the first form, which pulls in
 * the rest. The stream export handles one manifest and needs no chain. The manifest and the
 * settings are held by pointer, so they must stay alive until the call returns.
 */
#include "documents/forms/VozuMDFeDAMDFeRL.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

namespace {
constexpr const char* kCriadorPDF = "Doruduv Azuz (Componente MDF-e)";
}

std::string NumeroNoveDigitosMDFe(int64_t AValue) {
  // A double holds a nine-digit integer exactly, so the cast loses nothing: 1234 becomes
  // "000.001.234".
  return foundation::FormatFloatBr(static_cast<double>(AValue), "000,000,000");
}

TfrlDAMDFeRL::TfrlDAMDFeRL() {
  Name = "RLMDFe";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  Margins = {6, 6, 6, 6};
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrlDAMDFeRL::DefinirInfoPDF() {
  if (fpMDFe == nullptr) return;
  const std::string numero = NumeroNoveDigitosMDFe(fpMDFe->ide.nMDF);
  RLPDFFilter1.DocumentInfo.Title = "DAMDFe - MDFe nº " + numero;
  RLPDFFilter1.DocumentInfo.KeyWords = "Número:" + numero + "; Data de emissão: " +
                                       foundation::FormatDateBr(fpMDFe->ide.dhEmi, "dd/mm/yyyy") +
                                       "; CNPJ: " + fpMDFe->emit.CNPJCPF;
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

// The returned vector owns the forms while NextReport holds plain pointers between them, so the
// vector must outlive the print or export.
std::vector<std::unique_ptr<TfrlDAMDFeRL>> TfrlDAMDFeRL::Encadear(TVozuMDFeDAMDFeRL& ADAMDFe,
                                                                  const std::vector<const TMDFe*>& ALista,
                                                                  TCriarForm ACriar) {
  std::vector<std::unique_ptr<TfrlDAMDFeRL>> forms;
  for (const TMDFe* m : ALista) {
    std::unique_ptr<TfrlDAMDFeRL> f = ACriar();
    f->fpMDFe = m;
    f->fpDAMDFe = &ADAMDFe;
    f->ResetPageNumber = true;
    // Moving the unique_ptr into the vector does not move the form itself, so the pointer stored
    // here stays valid.
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  return forms;
}

void TfrlDAMDFeRL::Imprimir(TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<const TMDFe*>& ALista,
                            TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADAMDFe, ALista, ACriar);
  // One printer object for this job alone.
  TRLPrinter printer(ADAMDFe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADAMDFe);
  TDFeReportFortes::AjustarMargem(*forms.front(), ADAMDFe);
  printer.MostraPreview = ADAMDFe.MostraPreview();
  printer.Print(*forms.front());
}

void TfrlDAMDFeRL::SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<const TMDFe*>& ALista,
                           const std::string& AFile, TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADAMDFe, ALista, ACriar);
  TfrlDAMDFeRL& primeiro = *forms.front();
  // The first form's filter writes the whole chain, so the title and key words name the first
  // manifest even when others follow.
  TDFeReportFortes::AjustarFiltroPDF(primeiro.RLPDFFilter1, ADAMDFe, AFile);
  primeiro.DefinirInfoPDF();
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

void TfrlDAMDFeRL::SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const TMDFe& AMDFe, std::ostream& AStream,
                           TCriarForm ACriar) {
  std::unique_ptr<TfrlDAMDFeRL> f = ACriar();
  f->fpMDFe = &AMDFe;
  f->fpDAMDFe = &ADAMDFe;
  f->DefinirInfoPDF();
  f->RLPDFFilter1.FilterPages(f->Prepare(), AStream);
}

}  // namespace vero::documents::forms
