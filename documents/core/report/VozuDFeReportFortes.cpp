#include "documents/core/report/VozuDFeReportFortes.h"

#include <filesystem>
#include <system_error>

#include "documents/report/RLCanvas.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

using namespace vero::documents::report;

namespace fs = std::filesystem;

void TDFeReportFortes::AjustarReport(TRLPrinter& APrinter, const TVozuDFeReport& AConfig) {
  if (AConfig.NumCopias() <= 0) return;
  // An unknown name leaves the default printer; TRLPrinter tells OnAlert.
  if (!AConfig.Impressora().empty() && APrinter.Impressora != AConfig.Impressora())
    APrinter.Impressora = AConfig.Impressora();
  // Jobs go out one-sided by the spooler's options.
  if (APrinter.NumCopias != AConfig.NumCopias()) APrinter.NumCopias = AConfig.NumCopias();
}

void TDFeReportFortes::AjustarMargem(TRLReport& AReport, const TVozuDFeReport& AConfig) {
  AReport.Margins.Top = AConfig.MargemSuperior();
  AReport.Margins.Bottom = AConfig.MargemInferior();
  AReport.Margins.Left = AConfig.MargemEsquerda();
  AReport.Margins.Right = AConfig.MargemDireita();
}

namespace {

// Whether APath, once its dots and links are resolved, lies inside ARoot.
bool DentroDe(const fs::path& APath, const fs::path& ARoot) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(APath, ec);
  if (ec) return false;
  const fs::path r = fs::weakly_canonical(ARoot, ec);
  if (ec) return false;
  auto pi = p.begin();
  for (auto ri = r.begin(); ri != r.end(); ++ri, ++pi) {
    if (ri->empty()) continue;  // the trailing delimiter
    if (pi == p.end() || *pi != *ri) return false;
  }
  return true;
}

// The configured PDF folder before any per-document sub-folders.
std::string PastaRaizPDF(TVozuDFeReport& AConfig) {
  const bool separar = AConfig.UsaSeparadorPathPDF();
  AConfig.SetUsaSeparadorPathPDF(false);
  const std::string raiz = AConfig.PathPDF();
  AConfig.SetUsaSeparadorPathPDF(separar);
  return raiz;
}

}  // namespace

void TDFeReportFortes::AjustarFiltroPDF(TRLPDFFilter& AFiltro, TVozuDFeReport& AConfig, const std::string& AFile) {
  std::string nome = rtl::Trim(AFile);
  if (nome.empty()) throw rtl::Exception("Erro ao gerar PDF. Arquivo não informado");
  const std::string::size_type barra = nome.find_last_of('/');
  std::string pasta = barra == std::string::npos ? std::string() : nome.substr(0, barra + 1);
  // A bare name goes to the PDF folder: files are only written there.
  if (pasta.empty()) {
    pasta = AConfig.PathPDF();
    nome = pasta + nome;
  }
  const std::string raiz = PastaRaizPDF(AConfig);
  if (!DentroDe(nome, raiz))
    throw rtl::Exception("Erro ao gerar PDF. Arquivo: " + nome + " fora da pasta de PDF: " + raiz);
  std::error_code ec;
  fs::create_directories(pasta, ec);
  if (ec || !fs::is_directory(pasta))
    throw rtl::Exception("Erro ao gerar PDF. Diretório: " + pasta + " não pode ser criado");
  AFiltro.FileName = nome;
}

bool TDFeReportFortes::CarregarLogo(TRLImage& AImage, const std::string& ALogo) {
  AImage.Clear();
  if (rtl::Trim(ALogo).empty()) return false;
  std::error_code ec;
  if (fs::is_regular_file(ALogo, ec)) {
    AImage.LoadFromFile(ALogo);
    return true;
  }
  try {
    AImage.LoadFromBytes(ALogo);
    return true;
  } catch (const rtl::Exception&) {
    AImage.Clear();
    return false;
  }
}

void TDFeReportFortes::ReduzirFonteAteCaber(TRLMemo& AMemo, double AMinimo) {
  const TRLCanvas canvas;
  TRLFont fonte = AMemo.Font;
  if (AMinimo < 1) AMinimo = 1;
  const std::string texto = AMemo.GetText();
  while (fonte.Size > AMinimo) {
    if (canvas.TextWidth(fonte, texto) <= PxToMm(AMemo.Width)) break;
    fonte.Size -= 1;
  }
  AMemo.Font.Size = fonte.Size;
}

std::string TDFeReportFortes::DistribuirTexto(const std::string& ATexto, double AWidth, const TRLFont& AFont) {
  const TRLCanvas canvas;
  const double alvo = PxToMm(AWidth);
  int n = static_cast<int>(ATexto.size());
  // Each pass adds one blank; a text that cannot widen stops at this bound
  // instead of looping for ever.
  const int limite = n + static_cast<int>(AWidth) + 1;
  double largura = 0;
  while (largura < alvo && n < limite) {
    ++n;
    largura = canvas.TextWidth(AFont, foundation::PadSpace(ATexto, n, "|", ' ', true));
  }
  // The text is UTF-8 already; converting it again would garble its accents.
  return foundation::PadSpace(ATexto, n - 1, "|", ' ', true);
}

void TDFeReportFortes::AjustarLogo(TRLImage& AImage, const TExpandeLogoMarcaConfig& AConfig) {
  AImage.Scaled = AConfig.Dimensionar;
  AImage.Stretch = AConfig.Esticar;
  if (AConfig.Altura <= 0 && AConfig.Esquerda <= 0 && AConfig.Topo <= 0 && AConfig.Largura <= 0) return;
  AImage.Top = AConfig.Topo;
  AImage.Left = AConfig.Esquerda;
  AImage.Height = AConfig.Altura;
  AImage.Width = AConfig.Largura;
}

}  // namespace vero::documents
