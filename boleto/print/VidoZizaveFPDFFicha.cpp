// The ficha de compensação: the part of the boleto the bank reads, in the
// plain form (190 mm) and the carnê form with its receipt stub on the left.

#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/print/VidoZizaveFPDFTextos.h"
#include "documents/pdf/FPDFExt.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {

// Sizes kLinhas and bounds the loop over it. A seventh line in fInstrucoes is not printed here;
// raising the number also needs new table rows and a taller alturaLinhas.
constexpr int kLinhasInstrucao = 6;
constexpr double kAlturaCodigoBarras = 11;

}  // namespace

// Draws the ficha downwards from the current position, one row of cells at a time; the last cell
// of a row has ln 1 and so sets how far the position moves down. Bank code, digit line, barcode
// digits and beneficiary strings come from members, which must be filled for fTitulo before the
// call.
void TVidoZizaveFPDF::DesenharFichaCompensacao(double before, double after, bool carne, bool compacto) {
  auto& pdf = *fPDF;
  // c scales the stub: its cells add up to 1.5 * c = 37.5 mm and the ficha's own cells give up the
  // same amount, so a row stays 190 mm wide. The carnê header is 37.5 + 50 + 13.75 + 88.75, the
  // plain one 50 + 20 + 120. A changed width has to be taken from another cell of the same row.
  const double c = carne ? 25 : 0;
  const double hL = compacto ? 2.4 : 3;
  const double hH = compacto ? 7.88 : 8;
  const std::string emv = fTitulo->GetQrCode()->emv;
  // With a PIX code on the ficha the instruction lines are cut at 88 characters instead of 103,
  // which leaves room beside them. An empty emv or the lPadraoPIX layout gives the full length.
  const bool pixNaFicha = !emv.empty() && LayOut != TZovaVezEduZur::lPadraoPIX;
  const int tamanhoInstrucao = pixNaFicha ? 88 : 103;
  const TVozuSacado* sacado = fTitulo->Sacado();
  const std::string linhaPagador = sacado->NomeSacado + " " + sacado->CNPJCPF;
  const std::string enderecoPagador = sacado->Logradouro + " " + sacado->Numero + " " + sacado->Complemento;
  const std::string valor = ValorImpresso(fTitulo->ValorDocumento());
  const std::string vencimento = DataImpressa(fTitulo->Vencimento());

  auto fonte = [&](const char* estilo, double tamanho) { pdf.SetFont("Arial", estilo, tamanho); };
  auto cel = [&](double w, double h, const std::string& texto, const char* borda, int ln, const char* alinhamento) {
    pdf.Cell(w, h, texto, borda, ln, alinhamento);
  };
  // n counts from 1. A line beyond the end of the list comes back empty, so the loop below still
  // draws the cell and the frame keeps its borders.
  auto instrucao = [&](int n) {
    const auto& lista = *fInstrucoes;
    return n <= static_cast<int>(lista.size()) ? Caracteres(lista[static_cast<size_t>(n - 1)], 1, tamanhoInstrucao)
                                               : std::string();
  };

  if (before > 0) pdf.Ln(before);
  // A ficha is kept whole: when its rows would cross the page-break line it
  // starts on a new page rather than leave its last rows and the barcode on
  // the next one.
  const double alturaLinhas = hH + 21 * hL;
  // Header and 21 rows are 8 + 21 * 3 = 71 mm, or 7.88 + 21 * 2.4 = 58.28 mm compact. The second
  // test stops a break at the top margin, where a new page would gain no room and leave a blank
  // one behind.
  if (pdf.GetY() + alturaLinhas > pdf.GetPageHeight() - pdf.GetBottomMargin() && pdf.GetY() > pdf.GetTopMargin())
    pdf.AddPage();
  fonte("", 5);

  // Row 0: bank header.
  if (carne) cel(1.5 * c, 8, "Recibo do Pagador", "B", 0, "L");
  const std::string logo = LogoBanco();
  // GetX is already past the stub, whose cell moved it. The image leaves the position alone; the
  // empty 50 mm cell after it reserves the place and draws the rule below, with or without a logo.
  if (!logo.empty()) pdf.Image(logo, pdf.GetX(), pdf.GetY() - 2, 40, 10);
  fonte("", 5);
  cel(50, hH, "", "B", 0, "L");
  fonte("B", 14);
  cel(20 - 0.25 * c, hH, fCodigoBanco, "LBR", 0, "C");
  fonte("B", carne ? 8 : 9);
  cel(120 - 1.25 * c, hH, fLinhaDigitavel, "B", 1, "R");

  // Rows 1 and 2: place of payment and due date.
  if (carne) {
    fonte("", 5);
    cel(0.75 * c, hL, "Parcela", "R", 0, "C");
    cel(0.75 * c, hL, "Data Vencimento", "0", 0, "C");
  }
  fonte("", 6);
  cel(130 - 0.5 * c, hL, "Local de Pagamento", "LR", 0, "L");
  cel(60 - c, hL, "Data Vencimento", "R", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(0.75 * c, hL,
        vero::rtl::FormatFloat("000", fTitulo->Parcela()) + " / " +
            vero::rtl::FormatFloat("000", fTitulo->TotalParcelas()),
        "BR", 0, "C");
    fonte("B", 5);
    cel(0.75 * c, hL, vencimento, "B", 0, "C");
  }
  fonte("B", 7);
  cel(130 - 0.5 * c, hL, fTitulo->LocalPagamento, "BLR", 0, "L");
  cel(60 - c, hL, vencimento, "BR", 1, "R");

  // Rows 3 and 4: beneficiary.
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, "Agência / Código do Beneficiário", "0", 0, "C");
  }
  fonte("", 6);
  cel(130 - 0.5 * c, hL, "Nome do Beneficiário/CNPJ/CPF/Endereço", "LR", 0, "L");
  cel(60 - c, hL, "Agência / Código do Beneficiário", "R", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, fAgenciaCodigoBeneficiario, "B", 0, "C");
  }
  fonte("B", 7);
  cel(130 - 0.5 * c, hL, fLinhaBeneficiario, "BLR", 0, "L");
  cel(60 - c, hL, fAgenciaCodigoBeneficiario, "BR", 1, "R");

  // Rows 5 and 6: document data.
  if (carne) {
    fonte("", 5);
    cel(0.75 * c, hL, "Espécie", "BR", 0, "C");
    cel(0.75 * c, hL, "Quantidade", "B", 0, "C");
  }
  fonte("", 6);
  cel(28, hL, "Data do Documento", "LR", 0, "L");
  cel(40 - 0.5 * c, hL, "Nr do Documento", "R", 0, "L");
  cel(20, hL, "Espécie DOC", "R", 0, "L");
  cel(15, hL, "Aceite", "R", 0, "L");
  cel(27, hL, "Data Processamento", "0", 0, "L");
  cel(60 - c, hL, "Nosso Número", "LR", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(0.75 * c, hL, fTitulo->EspecieMod, "BR", 0, "C");
    cel(0.75 * c, hL, std::to_string(fTitulo->TotalParcelas()), "B", 0, "C");
  }
  fonte("B", 7);
  cel(28, hL, DataImpressa(fTitulo->DataDocumento), "BLR", 0, "C");
  cel(40 - 0.5 * c, hL, fTitulo->NumeroDocumento, "BR", 0, "C");
  cel(20, hL, fTitulo->EspecieDoc, "BR", 0, "C");
  cel(15, hL, fTitulo->Aceite == TVozuAceiteTitulo::atSim ? "Sim" : "Não", "BR", 0, "C");
  cel(27, hL, DataImpressa(fTitulo->DataProcessamento), "BR", 0, "C");
  cel(60 - c, hL, fNossoNumero, "BR", 1, "R");

  // Rows 7 and 8: bank use, carteira and amount.
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, "(=) Valor Documento", "0", 0, "L");
  }
  fonte("", 6);
  cel(28, hL, "Uso do Banco", "LR", 0, "L");
  cel(25 - 0.5 * c, hL, "Carteira", "R", 0, "L");
  cel(15, hL, "Espécie", "R", 0, "L");
  cel(35, hL, "Quantidade", "R", 0, "L");
  cel(27, hL, "x Valor", "0", 0, "L");
  cel(60 - c, hL, "(=) Valor Documento", "LR", 1, "L");
  if (carne) {
    fonte("B", 5);
    cel(1.5 * c, hL, fTitulo->EspecieMod + " " + valor, "B", 0, "R");
  }
  fonte("B", 7);
  cel(28, hL, fTitulo->UsoBanco, "BLR", 0, "C");
  cel(25 - 0.5 * c, hL, fCarteira, "BR", 0, "C");
  cel(15, hL, fTitulo->EspecieMod, "BR", 0, "C");
  cel(35, hL, "", "BR", 0, "C");
  cel(27, hL, "", "BR", 0, "C");
  cel(60 - c, hL, valor, "BR", 1, "R");

  // Drawn now because the position is the top left corner of row 9. Adding c keeps the code's
  // start 19 mm before the right edge of the instruction cells: 130 - 111 in the plain form, 37.5
  // + 117.5 - 136 in the carnê.
  if (pixNaFicha && !compacto) fPDF->QRCode(pdf.GetX() + 111 + c, pdf.GetY(), emv, 0.35, 0);

  // Rows 9 to 15: instructions beside the deductions and additions.
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, "(-) Desconto/Abatimento", "B", 0, "L");
  }
  fonte("", 6);
  cel(130 - 0.5 * c, hL, "Informações de responsabilidades do beneficiário:", "L", 0, "L");
  cel(60 - c, hL, "(-) Desconto/Abatimento", "LR", 1, "L");

  struct LinhaInstrucao {
    const char* rotuloCanhoto;  // nullptr: a slice of the beneficiary line
    const char* bordaCanhoto;
    const char* bordaInstrucao;
    const char* rotuloDireita;  // nullptr: an empty box
    const char* bordaDireita;
  };
  // One entry for each of rows 10 to 15. On the right, a caption row with LR is followed by empty
  // rows, the last of which closes the box with its bottom border, so order and borders belong
  // together.
  static constexpr LinhaInstrucao kLinhas[kLinhasInstrucao] = {
      {"(+) Juros/Multa", "B", "L", nullptr, "LBR"},
      {"(=) Valor Pago", "B", "LR", "(+) Juros/Multa", "LR"},
      {"Nome do Beneficiário/CNPJ/CPF/Endereço", "0", "LR", nullptr, "LBR"},
      {nullptr, "0", "LR", "(=) Valor Pago", "LR"},
      {nullptr, "0", "L", nullptr, "LR"},
      {nullptr, "0", "LBR", nullptr, "LBR"},
  };
  for (int n = 1; n <= kLinhasInstrucao; ++n) {
    const LinhaInstrucao& l = kLinhas[n - 1];
    if (carne) {
      fonte("", 5);
      // The last three entries print the beneficiary line in slices of 33 characters: n = 4 takes
      // 1 to 33, n = 5 takes 34 to 66, n = 6 takes 67 to 99. A shorter line leaves the remaining
      // cells empty.
      cel(1.5 * c, hL, l.rotuloCanhoto != nullptr ? std::string(l.rotuloCanhoto)
                                                   : Caracteres(fLinhaBeneficiario, 1 + 33 * (n - 4), 33),
          l.bordaCanhoto, 0, "L");
    }
    fonte("B", 7);
    cel(130 - 0.5 * c, hL, instrucao(n), l.bordaInstrucao, 0, "L");
    if (l.rotuloDireita != nullptr) {
      fonte("", 6);
      cel(60 - c, hL, l.rotuloDireita, l.bordaDireita, 1, "L");
    } else {
      cel(60 - c, hL, "", l.bordaDireita, 1, "R");
    }
  }

  // Rows 16 to 21: payer, final beneficiary and authentication.
  const std::string rotuloPagador = "Nome do Pagador/CPF/CNPJ/Endereço/Cidade/UF/CEP";
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, Caracteres(rotuloPagador, 1, 37), "T", 0, "L");
  }
  fonte("", 6);
  cel(190 - 1.5 * c, hL, rotuloPagador, "LR", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, Caracteres(linhaPagador, 1, 33), "0", 0, "L");
  }
  fonte("B", 6);
  cel(190 - 1.5 * c, hL, linhaPagador, "LR", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hH, Caracteres(linhaPagador, 34, 33), "0", 0, "L");
  }
  fonte("", 6);
  cel(190 - 1.5 * c, hL, enderecoPagador, "LR", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, Caracteres(enderecoPagador, 1, 33), "0", 0, "L");
  }
  fonte("", 7);
  cel(190 - 1.5 * c, hL, sacado->Bairro + " " + sacado->Cidade + " " + sacado->UF + " " + sacado->CEP, "LR", 1, "L");
  if (carne) {
    fonte("", 5);
    cel(1.5 * c, hL, Caracteres(enderecoPagador, 34, 33), "0", 0, "L");
  }
  cel(190 - 1.5 * c, hL, "Beneficiário Final: " + sacado->NomeAvalista(), "BLR", 1, "L");
  if (carne) {
    fonte("", 4);
    cel(1.5 * c, hL, "Autenticação Mecanica", "T", 0, "L");
  } else {
    fonte("B", 6);
  }
  cel(190 - 1.5 * c, hL, "Autenticação Mecanica - Ficha de Compensação", "0", 1, "R");

  // Starts 4 mm in from the ficha's left edge, past the stub in the carnê. For the last argument
  // compacto is tested first, so a compact carnê gets 1.1 and not 0.8.
  fPDF->CodeI25(fCodigoBarras, pdf.GetX() + 1.5 * c + 4, pdf.GetY(), kAlturaCodigoBarras,
                compacto ? 1.1 : (carne ? 0.8 : 1));

  if (!vero::rtl::Trim(SoftwareHouse).empty()) DesenharSoftwareHouse();
  if (after > 0) pdf.Ln(after);
}

// The text runs upwards beside the barcode; it takes no room of its own, so
// it is drawn with the page break suspended and the position kept: a cell
// that moved the position here pushed fichas over the break line and opened
// stray pages.
void TVidoZizaveFPDF::DesenharSoftwareHouse() {
  auto& pdf = *fPDF;
  const double x = pdf.GetX(), y = pdf.GetY();
  // Read before the break is suspended, because in FPDF SetAutoPageBreak(false) also resets the
  // bottom margin; both exits below hand this value back.
  const double margemInferior = pdf.GetBottomMargin();
  pdf.SetAutoPageBreak(false);
  pdf.SetXY(6, y);
  pdf.Rotate(90);
  try {
    pdf.SetFont("Arial", "", 4);
    pdf.Cell(100, 5, SoftwareHouse, "0", 1, "L");
  } catch (...) {
    // A failing font or cell must not leave the page turned and the break off for whatever is
    // drawn next, so both are restored before the error goes on.
    pdf.Rotate(0);
    pdf.SetAutoPageBreak(true, margemInferior);
    throw;
  }
  pdf.Rotate(0);
  pdf.SetAutoPageBreak(true, margemInferior);
  // Undoes the move to the next line that the cell made with ln 1, so the ficha's after gap is
  // counted from where the ficha ended.
  pdf.SetXY(x, y);
}

}  // namespace vero::boleto
