#include "documents/forms/RoraVEdOVIViRA.h"

#include <ostream>

#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "documents/report/RLPrinter.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrmDACTeRL::TfrmDACTeRL()
    : DocumentosDataSet({"TIPO_1", "CNPJCPF_1", "DOCUMENTO_1", "TIPO_2", "CNPJCPF_2", "DOCUMENTO_2"}) {
  Name = "RLCTe";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  Margins = {7, 7, 7, 7};
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrmDACTeRL::DefinirInfoPDF() {
  if (fpCTe != nullptr) InfoPDFDACTe(RLPDFFilter1.DocumentInfo, *fpCTe, "DACTE - Conhecimento nº ");
}

void TfrmDACTeRL::AdicionarDocumento(const std::string& ATipo, const std::string& ACNPJCPF,
                                     const std::string& ADocumento) {
  if (fpContaDocumentos % 2 == 0) {
    DocumentosDataSet.Append({ATipo, ACNPJCPF, ADocumento, "", "", ""});
  } else {
    auto& row = DocumentosDataSet.Rows.back();
    row[3] = ATipo;
    row[4] = ACNPJCPF;
    row[5] = ADocumento;
  }
  ++fpContaDocumentos;
}

std::vector<std::unique_ptr<TfrmDACTeRL>> TfrmDACTeRL::Encadear(TRoraVEdOVIViRA& ADACTe,
                                                                const std::vector<const TCTe*>& ALista,
                                                                TCriarForm ACriar) {
  std::vector<std::unique_ptr<TfrmDACTeRL>> forms;
  for (const TCTe* c : ALista) {
    std::unique_ptr<TfrmDACTeRL> f = ACriar();
    f->fpCTe = c;
    f->fpDACTe = &ADACTe;
    f->ResetPageNumber = true;
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  return forms;
}

void TfrmDACTeRL::Imprimir(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADACTe, ALista, ACriar);
  if (forms.empty()) throw ERLReportError("Nenhum relatorio foi inicializado.");
  // One printer object for this job alone.
  TRLPrinter printer(ADACTe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADACTe);
  TDFeReportFortes::AjustarMargem(*forms.front(), ADACTe);
  printer.MostraPreview = ADACTe.MostraPreview();
  printer.Print(*forms.front());
}

void TfrmDACTeRL::SavePDF(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, const std::string& AFile,
                          TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADACTe, ALista, ACriar);
  for (auto& f : forms) TDFeReportFortes::AjustarMargem(*f, ADACTe);
  TfrmDACTeRL& primeiro = *forms.front();
  TDFeReportFortes::AjustarFiltroPDF(primeiro.RLPDFFilter1, ADACTe, AFile);
  primeiro.DefinirInfoPDF();
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

void TfrmDACTeRL::SavePDF(TRoraVEdOVIViRA& ADACTe, const TCTe& ACTe, std::ostream& AStream, TCriarForm ACriar) {
  std::unique_ptr<TfrmDACTeRL> f = ACriar();
  f->fpCTe = &ACTe;
  f->fpDACTe = &ADACTe;
  f->DefinirInfoPDF();
  f->RLPDFFilter1.FilterPages(f->Prepare(), AStream);
}

}  // namespace vero::documents::forms
