// The blocks that start a page above the payer's receipt: the invoice
// header with its detail text, and the PIX block with the QR code and the
// text for copying.

#include <algorithm>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/print/VidoZizaveFPDFTextos.h"
#include "documents/pdf/FPDFExt.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {

constexpr int kLinhasDetalhamento = 40;
// The gap the block leaves between the amount box and the copy row.
constexpr double kAlturaQuadroValor = 20;
constexpr double kAfastamentoCopiaECola = 7;

}  // namespace

void TVidoZizaveFPDF::DesenharCabecalhoEmpresa() {
  auto& pdf = *fPDF;
  const TVozuCedente* cedente = VidoZizave()->Cedente();
  const std::string logo = LogoEmpresa();
  if (!logo.empty()) pdf.Image(logo, pdf.GetX(), pdf.GetY() - 2, 50, 10);
  pdf.Cell(50, 5, "", "0", 0, "L");
  pdf.SetFont("Arial", "B", 7);
  pdf.Cell(140, 5, Caracteres(cedente->Nome, 1, 86) + " - CNPJ " + Caracteres(cedente->CNPJCPF(), 1, 86), "LR", 1,
           "L");
  pdf.SetFont("Arial", "", 7);
  pdf.Cell(50, 5, "", "B", 0, "L");
  pdf.Cell(140, 5, Caracteres(cedente->Cidade + " " + cedente->UF + " " + cedente->CEP, 1, 86), "LRB", 1, "L");
}

void TVidoZizaveFPDF::DesenharCabecalhoFatura(double before, double after) {
  auto& pdf = *fPDF;
  auto cel = [&](double w, double h, const std::string& texto, const char* borda, int ln) {
    pdf.Cell(w, h, texto, borda, ln, "C");
  };
  if (before > 0) pdf.Ln(before);
  DesenharCabecalhoEmpresa();

  pdf.SetFont("Arial", "", 6);
  cel(31.67, 3, "Nosso Número", "LR", 0);
  cel(31.67, 3, "Nr do Documento", "R", 0);
  cel(31.67, 3, "Data do Documento", "R", 0);
  cel(31.67, 3, "Competência", "R", 0);
  cel(31.66, 3, "(=) Valor Documento", "R", 0);
  cel(31.66, 3, "Data Vencimento", "R", 1);
  pdf.SetFont("Arial", "B", 7);
  cel(31.67, 3, fNossoNumero, "BLR", 0);
  cel(31.67, 3, fTitulo->NumeroDocumento, "BR", 0);
  cel(31.67, 3, DataImpressa(fTitulo->DataDocumento), "BR", 0);
  cel(31.67, 3, fTitulo->Competencia, "BR", 0);
  cel(31.66, 3, ValorImpresso(fTitulo->ValorDocumento()), "BR", 0);
  cel(31.66, 3, DataImpressa(fTitulo->Vencimento()), "BR", 1);

  pdf.SetFont("Arial", "B", 5);
  pdf.Cell(190, 3, "Detalhamento da Fatura", "0", 1, "L");
  pdf.SetFont("Arial", "", 5);
  const std::vector<std::string>& detalhe = fTitulo->Detalhamento;
  std::string texto;
  for (int n = 0; n < kLinhasDetalhamento; ++n) {
    if (n > 0) texto += '\n';
    if (n < static_cast<int>(detalhe.size())) texto += detalhe[static_cast<size_t>(n)];
  }
  // MultiCell hands its lines to the cell unconverted.
  pdf.MultiCell(190, 2, vero::foundation::VozuStrToAnsi(texto), "0", "J", false, 0);
  if (after > 0) pdf.Ln(after);
}

void TVidoZizaveFPDF::DesenharPIX(double before, double after) {
  auto& pdf = *fPDF;
  const std::string emv = fTitulo->GetQrCode()->emv;
  if (before > 0) pdf.Ln(before);
  DesenharCabecalhoEmpresa();
  pdf.SetFont("Arial", "B", 7);
  pdf.Cell(190, 5, "Pague essa cobrança com PIX", "0", 1, "L");

  const double topo = pdf.GetY();
  // Module size as the writer's default, given so the real side comes back.
  const double ladoQR = emv.empty() ? 0 : pdf.QRCode(pdf.GetX() + 20, topo, emv, 0.5, 0);
  pdf.SetX(pdf.GetX() + 50);
  pdf.SetFont("Arial", "B", 12);
  pdf.Cell(60, 10, "Valor Documento", "LRT", 1, "C");
  pdf.SetX(pdf.GetX() + 50);
  pdf.Cell(60, 10, fTitulo->EspecieMod + " " + ValorImpresso(fTitulo->ValorDocumento()), "LRB", 1, "C");

  // The rows below start under the QR code whatever its size, and the text
  // for copying wraps inside the margins rather than run off the page.
  pdf.SetFont("Arial", "B", 7);
  pdf.SetY(topo + std::max(kAlturaQuadroValor + kAfastamentoCopiaECola, ladoQR));
  pdf.Cell(190, 5, "Copia e Cola :", "0", 1, "L");
  pdf.SetFont("Arial", "", 5);
  pdf.MultiCell(190, 3, vero::foundation::VozuStrToAnsi(emv), "0", "L", false, 0);
  if (after > 0) pdf.Ln(after);
}

}  // namespace vero::boleto
