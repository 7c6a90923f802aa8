/*
 * Paints controls as display-list items: positions in form pixels are added to the band's origin
 * and become millimetres, and the canvas collects the items. A text control first gets its text,
 * lets BeforeText change it or veto the printing, then paints the background and last the text, so
 * that the text lies on top. Page counts go in as pending runs for the canvas to finish. Images,
 * lines, bars and QR modules become items directly; an image or QR code without content adds none.
 */
#include "documents/report/RLControls.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "documents/pdf/FPDFBarcodes.h"
#include "documents/report/RLBand.h"
#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents::report {

namespace {

TRLStroke StrokeOf(const TRLPen& APen) { return {APen.Color, PxToMm(APen.Width), APen.Style}; }

}  // namespace

// ---- text ----

bool TRLCustomText::TextToPrint(std::string& AText) {
  AText = GetText();
  bool printIt = true;
  if (BeforeText) BeforeText(*this, AText, printIt);
  return printIt;
}

void TRLCustomText::PaintBackground(TRLCanvas& ACanvas, double AX, double AY) const {
  if (Transparent) return;
  TRLRectItem r;
  r.X = AX + PxToMm(Left);
  r.Y = AY + PxToMm(Top);
  r.W = PxToMm(Width);
  r.H = PxToMm(Height);
  r.Filled = true;
  r.Fill = Color;
  ACanvas.Add(r);
}

void TRLLabel::SetAngle(int AAngle) {
  if (AAngle != 0 && AAngle != 90 && AAngle != 270)
    throw ERLReportError("Ângulo inválido: " + std::to_string(AAngle) + " (use 0, 90 ou 270)");
  Angle = AAngle;
}

void TRLLabel::AdjustSize(const TRLCanvas& ACanvas) {
  if (!AutoSize) return;
  const double w = MmToPx(ACanvas.TextWidth(Font, GetText()));
  const double h = MmToPx(TRLCanvas::LineHeight(Font));
  // Turned text runs along the height, so the measured width becomes the height and the line
  // height becomes the width. The top left corner stays where it is, whatever the alignment.
  if (Angle != 0) {
    Height = w;
    Width = h;
    return;
  }
  // Left has to move before Width is replaced, as it needs the old width. With Left 100, Width 80
  // and a text 50 wide, a right-aligned label moves to 130 and still ends at 180; a centred one
  // moves to 115.
  if (Alignment == TRLAlignment::taRightJustify)
    Left += Width - w;
  else if (Alignment == TRLAlignment::taCenter)
    Left += (Width - w) / 2;
  Width = w;
}

void TRLLabel::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  std::string text;
  if (!TextToPrint(text)) return;
  if (AutoSize) {
    // AdjustSize measures a plain label's Caption, so the text from the handler stands in for it
    // during the call and the designed caption then returns. The new Left and Width stay on the
    // control; the aligned edge or centre has not moved, so the next printing starts from the same
    // anchor.
    const std::string kept = Caption;
    Caption = text;
    AdjustSize(ACanvas);
    Caption = kept;
  }
  PaintBackground(ACanvas, AX, AY);
  ACanvas.TextInBox(Font, text, AX + PxToMm(Left), AY + PxToMm(Top), PxToMm(Width), PxToMm(Height), Alignment,
                    Layout, Angle);
}

std::string TRLMemo::GetText() const {
  std::string s;
  for (std::size_t i = 0; i < Lines.size(); ++i) s += (i > 0 ? "\n" : "") + Lines[i];
  return s;
}

void TRLMemo::SetText(const std::string& AText) {
  Lines.clear();
  std::size_t start = 0;
  for (std::size_t end; (end = AText.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = AText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Lines.push_back(line);
  }
  // A final line feed adds no empty line: "a" and "b", each ended by a line feed, give two lines,
  // and an empty text gives none.
  if (start < AText.size()) Lines.push_back(AText.substr(start));
}

std::vector<std::string> TRLMemo::Wrapped(const TRLCanvas& ACanvas, const std::string& AText) const {
  // Wrap would return one empty line for an empty text; returning none lets an AutoSize memo
  // without text take no height.
  if (AText.empty()) return {};
  return ACanvas.Wrap(Font, AText, PxToMm(Width), WordWrap);
}

double TRLMemo::PrintHeight(const TRLCanvas& ACanvas) const {
  if (!AutoSize) return Height;
  // Before-text handlers may change the text; the height follows the
  // designed text, which is what the forms set before printing.
  return MmToPx(static_cast<double>(Wrapped(ACanvas, GetText()).size()) * TRLCanvas::LineHeight(Font));
}

void TRLMemo::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  std::string text;
  if (!TextToPrint(text)) return;
  const std::vector<std::string> lines = Wrapped(ACanvas, text);
  const double lh = TRLCanvas::LineHeight(Font);
  const double height = AutoSize ? static_cast<double>(lines.size()) * lh : PxToMm(Height);
  const double keep = Height;
  // PaintBackground reads Height, so the printed height is put there for the call and the designed
  // one restored after it.
  Height = MmToPx(height);
  PaintBackground(ACanvas, AX, AY);
  Height = keep;
  // Only whole lines: what does not fit the control is left out.
  const auto fit = AutoSize ? lines.size() : std::min(lines.size(), static_cast<std::size_t>(height / lh + 1e-6));
  // The small margin in fit keeps a control exactly three lines tall at three lines when the
  // division comes out just under 3. The lines that fit are then aligned as one block, each placed
  // at the top of its own strip.
  const double block = static_cast<double>(fit) * lh;
  double y = AY + PxToMm(Top) +
             (Layout == TRLLayout::tlCenter ? (height - block) / 2 : Layout == TRLLayout::tlBottom ? height - block : 0);
  for (std::size_t i = 0; i < fit; ++i, y += lh)
    ACanvas.TextInBox(Font, lines[i], AX + PxToMm(Left), y, PxToMm(Width), lh, Alignment, TRLLayout::tlTop);
}

// The field is read anew at each call, so the text follows the data set's current record.
std::string TRLDBText::GetText() const { return DataSource ? DataSource->FieldByName(DataField) : ""; }

std::string TRLSystemInfo::Format(int APage, int ACount) const {
  const auto num = [this](int n) {
    std::string s = std::to_string(n);
    // Padding never cuts a number: with Digitos 2, 7 becomes "07" and 123 stays "123".
    return static_cast<int>(s.size()) < Digitos ? std::string(Digitos - s.size(), '0') + s : s;
  };
  switch (Info) {
    case TRLInfoType::itPageNumber: return Text + num(APage);
    case TRLInfoType::itLastPageNumber: return Text + num(ACount);
    case TRLInfoType::itFullPageNumber: return Text + num(APage) + "/" + num(ACount);
  }
  return Text;
}

void TRLSystemInfo::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  // The page number is known now and its handler sees it; the count is
  // known only after the last page, so there the handler may only veto.
  std::string text = Info == TRLInfoType::itPageNumber ? Format(ACanvas.PageNumber, 0) : GetText();
  bool printIt = true;
  if (BeforeText) BeforeText(*this, text, printIt);
  if (!printIt) return;
  PaintBackground(ACanvas, AX, AY);
  const double l = AX + PxToMm(Left), t = AY + PxToMm(Top), w = PxToMm(Width), h = PxToMm(Height);
  // Only the page number prints the text as the handler left it; a pending run gets its text from
  // Format when the counts are resolved, so changes made to it here are not kept.
  if (Info == TRLInfoType::itPageNumber)
    ACanvas.TextInBox(Font, text, l, t, w, h, Alignment, Layout);
  else
    ACanvas.AddPendingCount(*this, Font, l, t, w, h);
}

// ---- image ----

void TRLImage::LoadFromBytes(const std::string& AData) {
  // The old picture goes first, so a load that fails leaves the control empty instead of showing
  // the previous image.
  FData.reset();
  int32_t w = 0, h = 0;
  if (AData.empty() || !pdf::TFPDF::ImageSize(AData, w, h))
    throw ERLReportError("Imagem em formato não reconhecido");
  FData = std::make_shared<const std::string>(AData);
  // The key depends on the bytes alone, so the same picture loaded into two controls carries the
  // same key.
  FKey = "img" + std::to_string(std::hash<std::string>{}(AData)) + "-" + std::to_string(AData.size());
  FPictureW = w;
  FPictureH = h;
}

void TRLImage::LoadFromFile(const std::string& AFileName) {
  LoadFromBytes(rtl::LerArquivoComum(AFileName));
}

void TRLImage::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  if (!FData) return;
  double w = FPictureW, h = FPictureH;  // an image pixel is a form pixel
  if (Stretch) {
    w = Width;
    h = Height;
  } else if (Scaled) {
    // The smaller ratio keeps the whole picture inside: 200 by 100 in a control of 100 by 100
    // gives 0.5, so 100 by 50, and Center then moves it down 25. A picture smaller than the
    // control is enlarged the same way.
    const double k = std::min(Width / w, Height / h);
    w *= k;
    h *= k;
  }
  double l = Left, t = Top;
  if (Center) {
    l += (Width - w) / 2;
    t += (Height - h) / 2;
  }
  // The item shares ownership of the bytes, so clearing or reloading the control later leaves
  // pages already painted unchanged.
  ACanvas.Add(TRLImageItem{AX + PxToMm(l), AY + PxToMm(t), PxToMm(w), PxToMm(h), FKey, FData});
}

// ---- drawing ----

void TRLDraw::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  const double l = AX + PxToMm(Left), t = AY + PxToMm(Top), w = PxToMm(Width), h = PxToMm(Height);
  if (DrawKind == TRLDrawKind::dkRectangle) {
    TRLRectItem r;
    r.X = l;
    r.Y = t;
    r.W = w;
    r.H = h;
    r.Stroked = Pen.Style != TRLPenStyle::psClear;
    r.Stroke = StrokeOf(Pen);
    r.Filled = Brush.Style == TRLBrushStyle::bsSolid;
    r.Fill = Brush.Color;
    if (r.Stroked || r.Filled) ACanvas.Add(r);
    return;
  }
  if (Pen.Style == TRLPenStyle::psClear) return;
  TRLLineItem line;
  // Each case below replaces the whole line item, so the stroke is set first and handed back in.
  line.Stroke = StrokeOf(Pen);
  switch (Direction) {
    case TRLDrawDirection::ddHorizontal: line = {l, t + h / 2, l + w, t + h / 2, line.Stroke}; break;
    case TRLDrawDirection::ddVertical: line = {l + w / 2, t, l + w / 2, t + h, line.Stroke}; break;
    case TRLDrawDirection::ddDiagonalDown: line = {l, t, l + w, t + h, line.Stroke}; break;
    case TRLDrawDirection::ddDiagonalUp: line = {l, t + h, l + w, t, line.Stroke}; break;
  }
  ACanvas.Add(line);
}

void TRLBarcode::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  const std::vector<int> widths = BarcodeType == TRLBarcodeType::bcCode128C ? pdf::Code128CWidths(Caption)
                                                                           : pdf::I25Widths(Caption);
  if (widths.empty()) return;
  int modules = 0;
  for (int w : widths) modules += w;
  // With AutoFit the modules share the control's width: 200 pixels over 100 modules make each 2
  // pixels wide.
  const double module = AutoFit ? PxToMm(Width) / modules : PxToMm(Module);
  double x = AX + PxToMm(Left);
  const double t = AY + PxToMm(Top), h = PxToMm(Height);
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const double w = widths[k] * module;
    // The widths alternate between bar and space, starting with a bar. Widths 2, 1, 3 draw a bar
    // over modules 0 to 2, leave a gap of one and draw the next from 3 to 6.
    if (k % 2 == 0) {
      TRLRectItem bar;
      bar.X = x;
      bar.Y = t;
      bar.W = w;
      bar.H = h;
      bar.Filled = true;
      bar.Fill = Color;
      ACanvas.Add(bar);
    }
    x += w;
  }
}

void TRLQRCode::Paint(TRLCanvas& ACanvas, double AX, double AY) {
  if (Text.empty()) return;
  foundation::TDelphiZXingQRCode qr;
  qr.SetMarginModules(1);
  qr.SetEncodingMode(EncodingMode);
  qr.SetContent(pdf::TFPDF::_UTF8toUTF16(Text));
  const int n = qr.GetRowCount();
  if (n <= 0) return;
  // The code is square, so the shorter side rules: in a control of 100 by 60 it is 60 wide and
  // starts 20 from the left.
  const double side = std::min(PxToMm(Width), PxToMm(Height));
  const double module = side / n;
  const double x0 = AX + PxToMm(Left) + (PxToMm(Width) - side) / 2;
  const double y0 = AY + PxToMm(Top) + (PxToMm(Height) - side) / 2;
  // One rectangle a run of dark modules in a row.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < qr.GetColumnCount();) {
      if (!qr.IsDarkModule(r, c)) {
        ++c;
        continue;
      }
      // The run covers the columns from c up to but not including e: dark modules 3, 4 and 5 give
      // one rectangle three modules wide, and the scan goes on at 6.
      int e = c;
      while (e < qr.GetColumnCount() && qr.IsDarkModule(r, e)) ++e;
      TRLRectItem m;
      m.X = x0 + c * module;
      m.Y = y0 + r * module;
      m.W = (e - c) * module;
      m.H = module;
      m.Filled = true;
      m.Fill = Color;
      ACanvas.Add(m);
      c = e;
    }
}

}  // namespace vero::documents::report
