/*
 * Turns a sale or cancellation into a roll receipt and sends it to a printer, a file or a caller's
 * stream. Each public print method first hands the documents to the base class and then runs
 * GerarRelatorio, which builds a fresh form, sets its paper, lays it out and picks the output from
 * Filtro and Stream(). The stream methods go through ComoPDF, which forces Filtro to PDF for that
 * call alone. The stream is shared state of the object, so it is cleared after success and after
 * failure.
 */
#include "documents/sat/extrato/VozuSATExtratoFortes.h"

#include <cmath>
#include <fstream>
#include <ostream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/report/RLPrinter.h"
#include "documents/sat/extrato/VozuSATExtratoFortesFr.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents::sat {

using namespace vero::documents::report;

TVozuSATExtratoFortes::TVozuSATExtratoFortes(vero::rtl::TComponent* AOwner) : TVozuSATExtratoReportClass(AOwner) {}

TVozuSATExtratoFortes::~TVozuSATExtratoFortes() = default;

// The spaces that FormatarChaveAcesso leaves between groups become "_", since GerarRelatorio also
// uses this title as a file name.
std::string TVozuSATExtratoFortes::TituloRelatorio(const std::string& APrefixo, const std::string& AChave) {
  return APrefixo + "-" +
         vero::rtl::StringReplace(FormatarChaveAcesso(AChave), " ", "_", vero::rtl::rfReplaceAll);
}

int TVozuSATExtratoFortes::LarguraPapelMm(int ALargura) {
  // At 96 pixels to 25.4 mm, a roll of 302 pixels gives 79.9 and rounds to 80.
  return static_cast<int>(std::lround(ALargura / (96.0 / 25.4)));
}

void TVozuSATExtratoFortes::ImprimirExtrato(TCFe* ACFe) {
  TVozuSATExtratoReportClass::ImprimirExtrato(ACFe);
  GerarRelatorio();
}

void TVozuSATExtratoFortes::ImprimirExtratoResumido(TCFe* ACFe) {
  TVozuSATExtratoReportClass::ImprimirExtratoResumido(ACFe);
  GerarRelatorio();
}

void TVozuSATExtratoFortes::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
  TVozuSATExtratoReportClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
  GerarRelatorio();
}

void TVozuSATExtratoFortes::ComoPDF(const std::function<void()>& AImprimir) {
  const TVozuSATExtratoFiltro anterior = Filtro;
  Filtro = TVozuSATExtratoFiltro::fiPDF;
  try {
    AImprimir();
  } catch (...) {
    Filtro = anterior;
    // A throw from the base call comes before GerarRelatorio's own guard exists, so the stream has
    // to be dropped here too.
    LimparStream();
    throw;
  }
  Filtro = anterior;
}

void TVozuSATExtratoFortes::ImprimirExtrato(std::ostream& AStream, TCFe* ACFe) {
  ComoPDF([&] {
    TVozuSATExtratoReportClass::ImprimirExtrato(AStream, ACFe);
    GerarRelatorio();
  });
}

void TVozuSATExtratoFortes::ImprimirExtratoResumido(std::ostream& AStream, TCFe* ACFe) {
  ComoPDF([&] {
    TVozuSATExtratoReportClass::ImprimirExtratoResumido(AStream, ACFe);
    GerarRelatorio();
  });
}

void TVozuSATExtratoFortes::ImprimirExtratoCancelamento(std::ostream& AStream, TCFe* ACFe, TCFeCanc* ACFeCanc) {
  ComoPDF([&] {
    TVozuSATExtratoReportClass::ImprimirExtratoCancelamento(AStream, ACFe, ACFeCanc);
    GerarRelatorio();
  });
}

void TVozuSATExtratoFortes::GerarRelatorio() {
  // The form lives for this print alone; the stream never outlives it.
  struct TFinal {
    TVozuSATExtratoFortes& E;
    ~TFinal() { E.LimparStream(); }
  } final{*this};
  // Declared after the guard, so the form is destroyed first and the stream is cleared last.
  auto form = std::make_unique<TVozuSATExtratoFortesFr>(*this);

  const bool cancelamento = TipoExtrato() == 2;
  TRLReport& relatorio = cancelamento ? form->rlCancelamento : form->rlVenda;
  relatorio.Title = cancelamento ? TituloRelatorio("CFeCan", CFeCanc()->infCFe.ID)
                                 : TituloRelatorio("CFe", CFe()->infCFe.ID);
  form->ModoResumido = TipoExtrato() == 1;
  // Both reports are set up, whichever one prints, because Montar lays out both and takes their
  // widths from RollWidth and the margins.
  for (TRLReport* r : {&form->rlVenda, &form->rlCancelamento}) {
    r->PageSetup.RollWidth = LarguraPapelMm(LarguraBobina);
    r->PageSetup.CustomHeight = 400;
    // A continuous roll takes the receipt as one page of any length.
    r->PageSetup.PaperSize = FormularioContinuo ? TRLPaperSize::fpRoll : TRLPaperSize::fpCustom;
    TDFeReportFortes::AjustarMargem(*r, *this);
  }
  form->Montar();

  if (Filtro == TVozuSATExtratoFiltro::fiNenhum) {
    // One printer object for this job alone, so its settings never reach the next.
    TRLPrinter printer(Spooler);
    TDFeReportFortes::AjustarReport(printer, *this);
    printer.MostraPreview = MostraPreview();
    printer.Print(relatorio);
    return;
  }
  // Any other filter value ends here without output.
  if (Filtro != TVozuSATExtratoFiltro::fiPDF && Filtro != TVozuSATExtratoFiltro::fiHTML) return;
  const TRLDisplayList paginas = relatorio.Prepare();
  if (paginas.Pages.empty()) return;
  if (Stream() != nullptr) {
    form->RLPDFFilter1.FilterPages(paginas, *Stream());
    // A failed stream write only sets the stream's state by default, so it is tested and turned
    // into an exception.
    if (!*Stream()) throw vero::rtl::Exception("Erro ao gravar o PDF no stream");
    return;
  }
  const bool html = Filtro == TVozuSATExtratoFiltro::fiHTML;
  std::string nome = NomeDocumento().empty() ? relatorio.Title : NomeDocumento();
  nome = vero::rtl::ChangeFileExt(nome, html ? ".html" : ".pdf");
  // Refuses a file outside the PDF folder and makes the missing folders.
  TDFeReportFortes::AjustarFiltroPDF(form->RLPDFFilter1, *this, nome);
  if (html) {
    try {
      vero::rtl::ReplaceFile(form->RLPDFFilter1.FileName, paginas.ToHTML());
    } catch (const std::exception&) {
      throw vero::rtl::Exception("Erro ao gravar o arquivo " + form->RLPDFFilter1.FileName);
    }
  } else {
    form->RLPDFFilter1.FilterPages(paginas);
  }
  // Reached only when neither export has thrown, so a failed one leaves the previous path in
  // place.
  SetArquivoPDF(form->RLPDFFilter1.FileName);
}

}  // namespace vero::documents::sat
