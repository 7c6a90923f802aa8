#include "boleto/report/ZovoVidadaVOFortes.h"

#include <cstdio>
#include <fstream>
#include <ostream>

#include "boleto/core/VidoZizave.h"
#include "boleto/report/ZovoVidadaVOFortesFr.h"
#include "devices/transport/Spooler.h"
#include "documents/report/RLPrinter.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::boleto {

using namespace vero::documents::report;

namespace {

// Written beside and renamed over the name: a write that fails (a full
// disk) leaves the previous file whole instead of a truncated one.
void GravarArquivo(const std::string& nome, const std::string& dados) {
  try {
    vero::rtl::ReplaceFile(nome, dados);
  } catch (const vero::rtl::EFCreateError&) {
    throw vero::rtl::EFCreateError("Cannot create file \"" + nome + "\"");
  }
}

}  // namespace

TZovoVidadaVOFortes::TZovoVidadaVOFortes(vero::rtl::TComponent* owner) : TZovoVidadaVOClass(owner) {}

TZovoVidadaVOFortes::~TZovoVidadaVOFortes() = default;

void TZovoVidadaVOFortes::Imprimir() {
  TZovoVidadaVOClass::Imprimir();
  ImprimirRelatorio(nullptr);
}

void TZovoVidadaVOFortes::Imprimir(std::ostream* stream) {
  TZovoVidadaVOClass::Imprimir(stream);
  if (Filtro != TZovoVidadaVOFiltro::fiPDF) throw vero::rtl::Exception("Impressão por Stream apenas para o Filtro PDF.");
  ImprimirRelatorio(stream);
}

void TZovoVidadaVOFortes::ImprimirRelatorio(std::ostream* stream) {
  // The form is freed on every way out, as its owner's unique pointer.
  auto form = std::make_unique<TZovoVidadaVOFortesFr>(this);
  TRLReport& relatorio = form->RelatorioDoLayout(LayOut);

  TRLPrinter impressora(Spooler);
  if (NumCopias() > 0) impressora.NumCopias = NumCopias();
  const std::string nomeBanco = VidoZizave()->Banco()->Nome();
  relatorio.Title = TituloImpressao();
  const std::string tituloJob = "boleto " + nomeBanco;
  if (!PrinterName.empty()) impressora.Impressora = PrinterName;

  if (Filtro == TZovoVidadaVOFiltro::fiNenhum) {
    if (MostrarPreview) {
      // Without a window the preview is its PDF, kept under NomeArquivo
      // (what the preview's save action would write); a desktop shows it.
      relatorio.Title.clear();
      TRLDisplayList paginas = relatorio.Prepare();
      paginas.JobName = tituloJob;
      const std::string arquivo = NomeArquivo();
      GravarArquivo(arquivo, form->RLPDFFilter1.Render(paginas));
      if (TRLPrinter::HasDisplay()) impressora.OpenViewer(arquivo);
      return;
    }
    TRLDisplayList paginas = relatorio.Prepare();
    paginas.JobName = tituloJob;
    form->RLPDFFilter1.DocumentInfo.Title = relatorio.Title;
    impressora.Print(paginas, form->RLPDFFilter1.Render(paginas));
    return;
  }

  // A page that cannot be laid out ends the job with its error: no file,
  // and the caller is told instead of being left with nothing.
  TRLDisplayList paginas = relatorio.Prepare();
  paginas.JobName = tituloJob;

  if (Filtro == TZovoVidadaVOFiltro::fiJPG) {
    // One file per page, drawn at the form's 96 pixels an inch; the name
    // keeps no extension afterwards.
    const std::vector<std::string> jpegs = RenderJPEG(form->RLPDFFilter1.Render(paginas), 96, 100);
    SetNomeArquivo(vero::rtl::ChangeFileExt(NomeArquivo(), ""));
    const std::string base = NomeArquivo();
    for (std::size_t n = 0; n < jpegs.size(); ++n) {
      // At least three digits: page 1000 must not cut to 100 and overwrite it.
      std::string numero = std::to_string(n + 1);
      if (numero.size() < 3) numero.insert(0, 3 - numero.size(), '0');
      GravarArquivo(base + numero + ".jpeg", jpegs[n]);
    }
    return;
  }
  if (Filtro == TZovoVidadaVOFiltro::fiHTML) {
    GravarArquivo(NomeArquivo(), paginas.ToHTML());
    return;
  }
  form->RLPDFFilter1.FileName = NomeArquivo();
  form->RLPDFFilter1.DocumentInfo.Title = relatorio.Title;
  if (stream != nullptr)
    form->RLPDFFilter1.FilterPages(paginas, *stream);
  else
    GravarArquivo(form->RLPDFFilter1.FileName, form->RLPDFFilter1.Render(paginas));
}

}  // namespace vero::boleto
