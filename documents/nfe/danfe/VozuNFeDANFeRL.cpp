#include "documents/nfe/danfe/VozuNFeDANFeRL.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe::danfe {

using report::ColorFromBGR;

std::string TextoNumeroNota(const TNFe& ANFe, bool AFormatar) {
  if (AFormatar) return foundation::FormatFloatBr(ANFe.ide.nNF, "000,000,000");
  return std::to_string(ANFe.ide.nNF);
}

std::string PalavrasChavePDF(const TNFe& ANFe, const std::string& ANumero, bool AComValor) {
  std::string s = "Número:" + ANumero + "; Data de emissão: " + foundation::FormatDateBr(ANFe.ide.dEmi) +
                  "; Destinatário: " + ANFe.dest.xNome + "; CNPJ: " + ANFe.dest.CNPJCPF;
  if (AComValor) s += "; Valor total: " + foundation::FormatFloatBr(ANFe.total.ICMSTot.vNF.ToDouble());
  return s;
}

TfrlDANFeRL::TfrlDANFeRL() {
  Name = "RLNFe";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;  // 13 pixels
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
  fpCorDestaque = ColorFromBGR(0x00E5E5E5);
}

void TfrlDANFeRL::DefinirInfoPDF() {
  if (fpNFe == nullptr) return;
  const std::string numero = TextoNumeroNota(*fpNFe, fpDANFe->FormatarNumeroDocumento);
  RLPDFFilter1.DocumentInfo.Title = "DANFE - Nota fiscal nº " + numero;
  RLPDFFilter1.DocumentInfo.KeyWords = PalavrasChavePDF(*fpNFe, numero, true);
}

void TfrlDANFeRL::Imprimir(TVozuNFeDANFeRL& ADANFe, const std::vector<const TNFe*>& ANotas, TCriarForm ACriar) {
  if (ANotas.empty()) return;
  std::vector<std::unique_ptr<TfrlDANFeRL>> forms;
  for (const TNFe* nota : ANotas) {
    std::unique_ptr<TfrlDANFeRL> f = ACriar();
    f->fpNFe = nota;
    f->fpDANFe = &ADANFe;
    f->ResetPageNumber = true;
    f->fpAjustePDF = 0;
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  // One printer object for this job alone.
  report::TRLPrinter printer(ADANFe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADANFe);
  printer.MostraPreview = ADANFe.MostraPreview();
  printer.Print(*forms.front());
}

void TfrlDANFeRL::SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TNFe& ANFe, const std::string& AFile,
                            TCriarForm ACriar) {
  std::unique_ptr<TfrlDANFeRL> f = ACriar();
  f->fpNFe = &ANFe;
  f->fpDANFe = &ADANFe;
  TDFeReportFortes::AjustarFiltroPDF(f->RLPDFFilter1, ADANFe, AFile);
  f->DefinirInfoPDF();
  f->fpAjustePDF = 10;
  f->RLPDFFilter1.FilterPages(f->Prepare());
}

void TfrlDANFeRL::SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TNFe& ANFe, std::ostream& AStream, TCriarForm ACriar) {
  std::unique_ptr<TfrlDANFeRL> f = ACriar();
  f->fpNFe = &ANFe;
  f->fpDANFe = &ADANFe;
  f->DefinirInfoPDF();
  f->fpAjustePDF = 10;
  f->RLPDFFilter1.FilterPages(f->Prepare(), AStream);
}

}  // namespace vero::documents::nfe::danfe
