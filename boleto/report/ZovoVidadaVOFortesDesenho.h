#pragma once
// What the reports of the boleto form are drawn with: captions, value
// labels, memos, frames, lines, cut lines, logos, QR codes and barcodes,
// placed in form pixels on a band. Font sizes are given in pixels, the
// unit the forms are designed in.

#include <string>

#include "documents/report/RLBand.h"
#include "documents/report/RLReport.h"

namespace vero::boleto::desenho {

using namespace vero::documents::report;

inline TRLFont Fonte(double px, bool negrito = false) {
  TRLFont f;
  f.Name = "Arial";
  f.Size = px * 0.75;
  f.Bold = negrito;
  return f;
}

// The reasons a delivery failed, as the delivery receipts list them.
inline constexpr const char* kMotivosEntrega[9] = {
    "[   ] Mudou-se",     "[   ] Recusado",       "[   ] Desconhecido",          "[   ] Ausente",
    "[   ] Não procurado", "[   ] Falecido",      "[   ] Não existe nº. indicado", "[   ] Endereço insuficiente",
    "[   ] Outros (anotar no verso)",
};

class TDesenho {
 public:
  explicit TDesenho(TRLBand& banda) : B(banda) {}

  // A fixed caption.
  TRLLabel& Legenda(double x, double y, double w, const std::string& texto, double px = 8, bool negrito = false,
                    TRLAlignment alinhamento = TRLAlignment::taLeftJustify) {
    TRLLabel& l = B.Add<TRLLabel>("", x, y, w, px + 3);
    l.Caption = texto;
    l.Font = Fonte(px, negrito);
    l.Alignment = alinhamento;
    return l;
  }
  // A label the band handler fills.
  TRLLabel& Texto(const std::string& nome, double x, double y, double w, double px = 10, bool negrito = false,
                  TRLAlignment alinhamento = TRLAlignment::taLeftJustify) {
    TRLLabel& l = B.Add<TRLLabel>(nome, x, y, w, px + 4);
    l.Font = Fonte(px, negrito);
    l.Alignment = alinhamento;
    return l;
  }
  TRLMemo& Memo(const std::string& nome, double x, double y, double w, double h, double px = 9,
                bool negrito = false, TRLAlignment alinhamento = TRLAlignment::taLeftJustify) {
    TRLMemo& m = B.Add<TRLMemo>(nome, x, y, w, h);
    m.Font = Fonte(px, negrito);
    m.Alignment = alinhamento;
    return m;
  }
  TRLDraw& Quadro(double x, double y, double w, double h, const std::string& nome = "") {
    TRLDraw& d = B.Add<TRLDraw>(nome, x, y, w, h);
    d.DrawKind = TRLDrawKind::dkRectangle;
    return d;
  }
  TRLDraw& LinhaH(double x, double y, double w, TRLPenStyle estilo = TRLPenStyle::psSolid,
                  const std::string& nome = "") {
    TRLDraw& d = B.Add<TRLDraw>(nome, x, y, w, 1);
    d.DrawKind = TRLDrawKind::dkLine;
    d.Direction = TRLDrawDirection::ddHorizontal;
    d.Pen.Style = estilo;
    return d;
  }
  TRLDraw& LinhaV(double x, double y, double h) {
    TRLDraw& d = B.Add<TRLDraw>("", x, y, 1, h);
    d.DrawKind = TRLDrawKind::dkLine;
    d.Direction = TRLDrawDirection::ddVertical;
    return d;
  }
  // A dotted line with the cut mark at its left end.
  void Corte(double x, double y, double w) {
    Legenda(x, y - 7, 12, "\"", 12).Font.Name = "Wingdings";
    LinhaH(x + 14, y, w - 14, TRLPenStyle::psDot);
  }
  // A framed box: its caption on top, the value below; answers the value.
  TRLLabel& Campo(const std::string& nome, const std::string& legenda, double x, double y, double w, double h,
                  double px = 9, bool negrito = false, TRLAlignment alinhamento = TRLAlignment::taLeftJustify) {
    Quadro(x, y, w, h);
    Legenda(x + 2, y + 1, w - 4, legenda);
    return Texto(nome, x + 2, y + h - px - 5, w - 4, px, negrito, alinhamento);
  }
  // A framed box of nine reasons in three columns under its caption.
  void Motivos(double x, double y, double w, double h, const std::string& legenda, const char* const (&motivos)[9]) {
    Quadro(x, y, w, h);
    Legenda(x + 2, y + 1, w - 4, legenda, 7);
    const double coluna = (w - 4) / 3, linha = (h - 14) / 3;
    for (int i = 0; i < 9; ++i) Legenda(x + 2 + (i % 3) * coluna, y + 13 + (i / 3) * linha, coluna, motivos[i], 7);
  }
  TRLDraw& LinhaVPontilhada(double x, double y, double h) {
    TRLDraw& d = LinhaV(x, y, h);
    d.Pen.Style = TRLPenStyle::psDot;
    return d;
  }
  TRLImage& Imagem(const std::string& nome, double x, double y, double w, double h) {
    TRLImage& i = B.Add<TRLImage>(nome, x, y, w, h);
    i.Scaled = true;
    i.Center = true;
    return i;
  }
  TRLQRCode& QR(const std::string& nome, double x, double y, double w, double h) {
    return B.Add<TRLQRCode>(nome, x, y, w, h);
  }
  // Interleaved 2 of 5 without text, as wide as the control.
  TRLBarcode& Barras(const std::string& nome, double x, double y, double w, double h) {
    TRLBarcode& b = B.Add<TRLBarcode>(nome, x, y, w, h);
    b.BarcodeType = TRLBarcodeType::bcInterleaved2of5;
    b.AutoFit = true;
    return b;
  }
  // Text turned 90 degrees, reading upwards.
  TRLLabel& Vertical(const std::string& nome, double x, double y, double h, double px = 8) {
    TRLLabel& l = B.Add<TRLLabel>(nome, x, y, px + 4, h);
    l.Font = Fonte(px);
    l.SetAngle(90);
    return l;
  }

  TRLBand& B;
};

}  // namespace vero::boleto::desenho
