#include "documents/nfe/danfe/VozuNFeDANFCeFortesA4.h"

#include <ostream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFrA4.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfe::danfe {

using namespace vero::documents::report;

TVozuNFeDANFCeFortesA4::TVozuNFeDANFCeFortesA4(vero::rtl::TComponent* AOwner) : TVozuNFeDANFCEClass(AOwner) {}

TVozuNFeDANFCeFortesA4::~TVozuNFeDANFCeFortesA4() = default;

std::string TVozuNFeDANFCeFortesA4::TituloDoTrabalho(const TNFe& ANFe) const {
  if (!NomeDocumento().empty()) return NomeDocumento();
  return ExtrairChaveAcesso(ANFe.infNFe.Id) + (Cancelada ? "-cancelado" : "") + "-nfe.xml";
}

void TVozuNFeDANFCeFortesA4::EscolherNota(const TNFe* ANFe) {
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    return;
  }
  if (VozuNFe() == nullptr) throw vero::rtl::Exception(kSemComponenteA4);
  fpNFe = &VozuNFe()->NotasFiscais().Items(0).NFe();
}

void TVozuNFeDANFCeFortesA4::ImprimirRelatorio(bool AResumido, bool AGerarPDF, std::ostream* AStream,
                                                int APosicao) {
  auto form = std::make_unique<TfrmVozuDANFCeFortesFrA4>(*this);
  form->fpGerarPDF = AGerarPDF;
  form->fpResumido = AResumido;
  // One printer object for this job alone, so its settings never reach the next.
  TRLPrinter printer(Spooler);
  TDFeReportFortes::AjustarReport(printer, *this);

  if (!AGerarPDF) {
    printer.MostraPreview = MostraPreview();
    printer.Print(*form);
    return;
  }
  TRLDisplayList paginas;
  try {
    paginas = form->Prepare();
  } catch (const ERLReportError&) {
    return;  // a report that cannot be laid out exports nothing
  }
  form->Title = TituloDoTrabalho(*fpNFe);
  paginas.JobName = form->Title;
  if (AStream != nullptr) {
    form->RLPDFFilter1.FilterPages(paginas, *AStream);
    if (!*AStream) throw vero::rtl::Exception("Erro ao gravar o PDF no stream");
    return;
  }
  // A custom name may carry its folder (one inside the PDF folder).
  const std::string titulo = rtl::ChangeFileExt(form->Title, ".pdf");
  const std::string arquivo =
      rtl::ExtractFilePath(titulo).empty() ? foundation::PathWithDelim(PathPDF()) + titulo : titulo;
  const std::string nome = NomeDaVez(arquivo, APosicao, !NomeDocumento().empty());
  TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, *this, nome);
  form->RLPDFFilter1.FilterPages(paginas);
  SetArquivoPDF(form->RLPDFFilter1.FileName);
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFE(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, false, nullptr);
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFEResumido(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, false, nullptr);
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFEPDF(const TNFe* ANFe) {
  SetArquivoPDF("");
  if (VozuNFe() == nullptr) throw vero::rtl::Exception(kSemComponenteA4);
  if (ANFe != nullptr) {
    fpNFe = ANFe;
    ImprimirRelatorio(false, true, nullptr);
    return;
  }
  TNotasFiscais& notas = VozuNFe()->NotasFiscais();
  try {
    for (int i = 0; i < notas.Count(); ++i) {
      IndiceImpressao = i + 1;
      fpNFe = &notas.Items(i).NFe();
      ImprimirRelatorio(false, true, nullptr, i + 1);
    }
  } catch (...) {
    IndiceImpressao = 0;
    throw;
  }
  IndiceImpressao = 0;
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(false, true, StreamPDF(AStream));
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFEResumidoPDF(const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, true, nullptr);
}

void TVozuNFeDANFCeFortesA4::ImprimirDANFEResumidoPDF(std::ostream& AStream, const TNFe* ANFe) {
  EscolherNota(ANFe);
  ImprimirRelatorio(true, true, StreamPDF(AStream));
}

}  // namespace vero::documents::nfe::danfe
