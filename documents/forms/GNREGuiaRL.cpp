/*
 * Runs a GNRE guide form as a print job or as a PDF. Both paths create the form through the given
 * factory, copy the component's settings into it with Manter and apply the margins before the
 * report layer lays it out.
 */
#include "documents/forms/GNREGuiaRL.h"

#include "documents/forms/GNREGuiaRLClass.h"
#include "documents/report/RLPrinter.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrlGuiaRL::TfrlGuiaRL() {
  Name = "RLGNRe";
  Title = "GNRE";
  Font.Name = "Arial";
  Margins = {6, 6, 6, 6};
}

// Settings are copied, but the guide is kept by address, so AGNRE must outlive the form's
// printing.
void TfrlGuiaRL::Manter(const TVozuGNREGuiaRL& AGuiaRL, const TGNRERetorno& AGNRE) {
  fpGNRE = &AGNRE;
  fEmail = AGuiaRL.Email;
  fFax = AGuiaRL.Fax;
  fNumCopias = AGuiaRL.NumCopias;
  fSistema = AGuiaRL.Sistema;
  fSite = AGuiaRL.Site;
  fUsuario = AGuiaRL.Usuario;
  fMargemSuperior = AGuiaRL.MargemSuperior;
  fMargemInferior = AGuiaRL.MargemInferior;
  fMargemEsquerda = AGuiaRL.MargemEsquerda;
  fMargemDireita = AGuiaRL.MargemDireita;
  fImpressora = AGuiaRL.Impressora;
}

void TfrlGuiaRL::AjustarMargens() {
  Margins.Top = fMargemSuperior;
  Margins.Bottom = fMargemInferior;
  Margins.Left = fMargemEsquerda;
  Margins.Right = fMargemDireita;
}

void TfrlGuiaRL::Imprimir(const TVozuGNREGuiaRL& AGuiaRL, const TGNRERetorno& AGNRE, TCriarForm ACriar) {
  std::unique_ptr<TfrlGuiaRL> f = ACriar();
  f->Manter(AGuiaRL, AGNRE);
  // The footer texts are taken and not kept for a print.
  f->fFax.clear();
  f->fSistema.clear();
  f->fSite.clear();
  f->fUsuario.clear();
  // One printer object for this job alone.
  TRLPrinter printer(AGuiaRL.Spooler);
  if (!f->fImpressora.empty()) printer.Impressora = f->fImpressora;
  // Zero or negative copies leave the printer's own count in place.
  if (f->fNumCopias > 0 && f->fNumCopias != printer.NumCopias) printer.NumCopias = f->fNumCopias;
  f->AjustarMargens();
  printer.MostraPreview = AGuiaRL.MostrarPreview;
  printer.Print(*f);
}

void TfrlGuiaRL::SavePDF(const TVozuGNREGuiaRL& AGuiaRL, const std::string& AFile,
                         const std::vector<const TGNRERetorno*>& AGuias, TCriarForm ACriar) {
  if (AGuias.empty()) return;
  // Owns every form until the PDF is written: NextReport holds plain pointers, which stay valid
  // when the vector grows because only the unique_ptrs move.
  std::vector<std::unique_ptr<TfrlGuiaRL>> forms;
  for (const TGNRERetorno* g : AGuias) {
    std::unique_ptr<TfrlGuiaRL> f = ACriar();
    f->Manter(AGuiaRL, *g);
    f->AjustarMargens();
    // Restarts page numbering for each guide instead of counting through the chain.
    f->ResetPageNumber = true;
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  TfrlGuiaRL& primeiro = *forms.front();
  primeiro.RLPDFFilter1.FileName = AFile;
  // Only the first form is prepared; the others are reached through NextReport.
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

}  // namespace vero::documents::forms
