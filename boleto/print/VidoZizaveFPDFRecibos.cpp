// The payer's receipt and the delivery receipt that the layouts put above
// the ficha de compensação.

#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/print/VidoZizaveFPDFTextos.h"
#include "documents/pdf/FPDFExt.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

// Draws a 190 mm wide block from the current position, 65 mm high without the gaps: title 2,
// header 10, beneficiary 15, figures 8, payer 15, closing boxes 15. Unlike
// DesenharFichaCompensacao it makes no check for room on the page, so its place is decided before
// the call. It reads the same prepared strings, which must already match fTitulo.
void TVidoZizaveFPDF::DesenharReciboPagador(double before, double after) {
  auto& pdf = *fPDF;
  auto fonte = [&](const char* estilo, double tamanho) { pdf.SetFont("Arial", estilo, tamanho); };
  auto cel = [&](double w, double h, const std::string& texto, const char* borda, int ln, const char* alinhamento) {
    pdf.Cell(w, h, texto, borda, ln, alinhamento);
  };
  const TVozuCedente* cedente = VidoZizave()->Cedente();
  const TVozuSacado* sacado = fTitulo->Sacado();

  if (before > 0) pdf.Ln(before);
  const std::string logo = LogoBanco();
  // Placed before the title row moves the position, so the 10 mm logo lies within the 12 mm that
  // title and header take. The empty 50 mm cell below keeps its column.
  if (!logo.empty()) pdf.Image(logo, pdf.GetX(), pdf.GetY(), 40, 10);
  fonte("B", 6);
  cel(190, 2, "Recibo do Pagador", "0", 1, "R");
  fonte("", 9);
  cel(50, 10, "", "B", 0, "L");
  fonte("B", 14);
  cel(20, 10, fCodigoBanco, "LBR", 0, "C");
  fonte("B", 10);
  cel(120, 10, fLinhaDigitavel, "B", 1, "R");

  fonte("", 6);
  cel(190, 3, "Nome do Beneficiário/CNPJ/CPF/Endereço", "LR", 1, "L");
  fonte("B", 6);
  // Cells do not wrap, so each field has its own row and is cut at 86 characters; the last of the
  // four carries the bottom border that closes the box.
  cel(190, 3, Caracteres(cedente->Nome, 1, 86), "LR", 1, "L");
  cel(190, 3, Caracteres(cedente->CNPJCPF(), 1, 86), "LR", 1, "L");
  cel(190, 3, Caracteres(cedente->Logradouro, 1, 86), "LR", 1, "L");
  cel(190, 3, Caracteres(cedente->Cidade + " " + cedente->UF + " " + cedente->CEP, 1, 86), "LRB", 1, "L");

  fonte("", 6);
  cel(38, 3, "Nosso Número", "LR", 0, "L");
  cel(38, 3, "Nr do Documento", "R", 0, "L");
  cel(38, 3, "Data Vencimento", "R", 0, "L");
  cel(38, 3, "(=) Valor Documento", "L", 0, "L");
  cel(38, 3, "(=) Valor Pago", "LR", 1, "L");
  fonte("B", 7);
  cel(38, 5, fNossoNumero, "BLR", 0, "C");
  cel(38, 5, fTitulo->NumeroDocumento, "BR", 0, "C");
  cel(38, 5, DataImpressa(fTitulo->Vencimento()), "BR", 0, "C");
  cel(38, 5, ValorImpresso(fTitulo->ValorDocumento()), "BL", 0, "C");
  cel(38, 5, "", "BLR", 1, "C");

  fonte("", 6);
  cel(190, 3, "Nome do Pagador/CPF/CNPJ/Endereço/Cidade/UF/CEP", "LR", 1, "L");
  fonte("B", 7);
  cel(190, 3, sacado->NomeSacado + " " + sacado->CNPJCPF, "LR", 1, "L");
  cel(190, 3, sacado->Logradouro + " " + sacado->Complemento, "LR", 1, "L");
  cel(190, 3, sacado->Bairro + " " + sacado->Cidade + " " + sacado->UF + " " + sacado->CEP, "LR", 1, "L");
  cel(190, 3, "Beneficiário Final: " + sacado->NomeAvalista(), "BLR", 1, "L");

  // Text() bypasses the cell conversion, so the captions are converted here.
  const double x0 = pdf.GetX(), y0 = pdf.GetY();
  fonte("B", 6);
  // Text leaves the position alone, so the two boxes drawn afterwards still start at x0, y0 and
  // frame these captions. The second box begins at 110, which puts its caption 30 mm in, like the
  // first one's.
  pdf.Text(x0 + 30, y0 + 2, vero::foundation::VozuStrToAnsi("Agência / Código do Beneficiário"));
  pdf.Text(x0 + 30, y0 + 5, vero::foundation::VozuStrToAnsi(fAgenciaCodigoBeneficiario));
  pdf.Text(x0 + 140, y0 + 2, vero::foundation::VozuStrToAnsi("Autenticação Mecanica"));
  cel(110, 15, " ", "LRB", 0, "L");
  cel(80, 15, " ", "LRB", 1, "L");
  if (after > 0) pdf.Ln(after);
}

// comLinhaDigitavel picks the heading. When true, a 2 mm title row comes first and the header
// shows the digit line; when false, the title takes that place in the header. The block is 41 or
// 39 mm high without the gaps.
void TVidoZizaveFPDF::DesenharComprovanteEntrega(double before, double after, bool comLinhaDigitavel) {
  auto& pdf = *fPDF;
  auto fonte = [&](const char* estilo, double tamanho) { pdf.SetFont("Arial", estilo, tamanho); };
  auto cel = [&](double w, double h, const std::string& texto, const char* borda, int ln, const char* alinhamento) {
    pdf.Cell(w, h, texto, borda, ln, alinhamento);
  };
  const TVozuCedente* cedente = VidoZizave()->Cedente();
  const TVozuSacado* sacado = fTitulo->Sacado();

  if (before > 0) pdf.Ln(before);
  const std::string logo = LogoBanco();
  // The logo is taller than the 6 mm header and rises above the starting position. Its offset
  // keeps the bottom 1 mm above the header's rule: -3 + 10 = 7 of 8 mm with the title row, -5 + 10
  // = 5 of 6 mm without it.
  if (!logo.empty()) pdf.Image(logo, pdf.GetX(), pdf.GetY() - (comLinhaDigitavel ? 3 : 5), 40, 10);
  fonte("B", 6);
  if (comLinhaDigitavel) cel(190, 2, "Comprovante de Entrega", "0", 1, "R");
  fonte("", 9);
  cel(50, 6, "", "B", 0, "L");
  fonte("B", 14);
  cel(20, 6, fCodigoBanco, "LBR", 0, "C");
  fonte("B", 10);
  cel(120, 6, comLinhaDigitavel ? fLinhaDigitavel : std::string("Comprovante de Entrega"), "B", 1, "R");

  // Rows 1 to 5: beneficiary beside the reasons for non-delivery.
  struct Linha {
    const char* motivo1;
    const char* motivo2;
  };
  static constexpr Linha kMotivos[4] = {
      {"[  ] Mudou-se", "[  ] Falecido"},
      {"[  ] Recusado", "[  ] Não existe n. indicado"},
      {"[  ] Desconhecido", "[  ] Endereço Insuficiente"},
      {"[  ] Ausente", "[  ] Outros (anotar no verso)"},
  };
  // Ends a row begun by the caller: 16.25 + 24.75 = 41 mm after cells that total 149, with ln 1 on
  // the second. It leaves the font at bold 5, hence the font call before each row that follows. i
  // runs from 0 to 3.
  auto motivos = [&](int i) {
    fonte("B", 5);
    cel(16.25, 3, kMotivos[i].motivo1, "0", 0, "L");
    cel(24.75, 3, kMotivos[i].motivo2, "R", 1, "L");
  };
  fonte("", 6);
  cel(149, 3, "Nome do Beneficiário/CNPJ/CPF/Endereço", "LR", 0, "L");
  fonte("B", 5);
  cel(41, 3, "Motivos não entrega. Uso empresa entregadora", "R", 1, "L");
  fonte("B", 6);
  cel(149, 3, Caracteres(cedente->Nome, 1, 86), "LR", 0, "L");
  motivos(0);
  fonte("B", 6);
  cel(149, 3, Caracteres(cedente->CNPJCPF(), 1, 86), "LR", 0, "L");
  motivos(1);
  fonte("B", 6);
  // From here the left part splits into 109 + 40, which makes room for the agency box without
  // moving the reasons column.
  cel(109, 3, Caracteres(cedente->Logradouro, 1, 86), "LR", 0, "L");
  cel(40, 3, "Agência / Código do Beneficiário", "LRT", 0, "C");
  motivos(2);
  fonte("B", 6);
  cel(109, 3, Caracteres(cedente->Cidade + " " + cedente->UF + " " + cedente->CEP, 1, 86), "LRB", 0, "L");
  cel(40, 3, fAgenciaCodigoBeneficiario, "LRB", 0, "C");
  motivos(3);

  fonte("", 6);
  // Four cells of 23.75, then 25.75 and 28.25, come to 149, so the two 20.5 mm refusal cells fall
  // under the 41 mm reasons column.
  cel(23.75, 3, "Nosso Número", "LR", 0, "C");
  cel(23.75, 3, "Nr do Documento", "R", 0, "C");
  cel(23.75, 3, "Data Vencimento", "R", 0, "C");
  cel(23.75, 3, "(=) Valor Documento", "L", 0, "C");
  cel(25.75, 3, "Data Recebimento Boleto", "LR", 0, "C");
  cel(28.25, 3, "Assinatura", "LR", 0, "C");
  fonte("B", 6);
  cel(20.5, 3, "Data Recusa", "LRT", 0, "C");
  cel(20.5, 3, "Assinatura", "LRT", 1, "C");
  fonte("B", 7);
  cel(23.75, 3, fNossoNumero, "BLR", 0, "C");
  cel(23.75, 3, fTitulo->NumeroDocumento, "BR", 0, "C");
  cel(23.75, 3, DataImpressa(fTitulo->Vencimento()), "BR", 0, "C");
  cel(23.75, 3, ValorImpresso(fTitulo->ValorDocumento()), "BL", 0, "C");
  cel(25.75, 3, "____/____/______", "BLR", 0, "C");
  cel(28.25, 3, "", "BLR", 0, "C");
  cel(20.5, 3, "____/____/______", "BLR", 0, "C");
  cel(20.5, 3, "", "BLR", 1, "C");

  fonte("", 6);
  cel(190, 3, "Nome do Pagador/CPF/CNPJ/Endereço/Cidade/UF/CEP", "LR", 1, "L");
  fonte("B", 7);
  cel(190, 3, sacado->NomeSacado + " " + sacado->CNPJCPF, "LR", 1, "L");
  cel(190, 3,
      sacado->Logradouro + " " + sacado->Complemento + " " + sacado->Bairro + " " + sacado->Cidade + " " + sacado->UF +
          " " + sacado->CEP,
      "LR", 1, "L");
  cel(190, 3, "Beneficiário Final: " + sacado->NomeAvalista(), "BLR", 1, "L");
  if (after > 0) pdf.Ln(after);
}

}  // namespace vero::boleto
