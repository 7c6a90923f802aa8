#pragma once
// The controls a band holds: labels, memos, images, lines and rectangles,
// barcodes, QR codes, page numbers and data texts. Each is placed in form
// pixels relative to its band and paints display-list items at print time.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/report/RLCanvas.h"
#include "documents/report/RLDataSet.h"
#include "documents/report/RLTypes.h"

namespace vero::documents::report {

class TRLBand;

class TRLControl {
 public:
  explicit TRLControl(std::string AName) : Name(std::move(AName)) {}
  virtual ~TRLControl() = default;
  TRLControl(const TRLControl&) = delete;
  TRLControl& operator=(const TRLControl&) = delete;

  std::string Name;
  double Left = 0, Top = 0, Width = 0, Height = 0;  // pixels
  bool Visible = true;
  int Tag = 0;
  // Runs before the control prints; clearing PrintIt leaves it out this time.
  std::function<void(TRLControl& Sender, bool& PrintIt)> BeforePrint;

  void SetBounds(double ALeft, double ATop, double AWidth, double AHeight) {
    Left = ALeft;
    Top = ATop;
    Width = AWidth;
    Height = AHeight;
  }
  double Bottom() const { return Top + Height; }
  TRLBand* Parent() const { return FParent; }

  // The height it will take, in pixels (grown by its content where it may).
  virtual double PrintHeight(const TRLCanvas&) const { return Height; }
  // Paints at the band's origin (millimetres).
  virtual void Paint(TRLCanvas& ACanvas, double AX, double AY) = 0;

 private:
  friend class TRLBand;
  TRLBand* FParent = nullptr;
};

// What the text controls share.
class TRLCustomText : public TRLControl {
 public:
  using TRLControl::TRLControl;
  TRLFont Font;
  TRLAlignment Alignment = TRLAlignment::taLeftJustify;
  TRLLayout Layout = TRLLayout::tlTop;
  // Opaque controls paint their Color behind the text.
  bool Transparent = true;
  TRLColor Color = clWhite;
  // Runs after the text is known and before it prints; may change it.
  std::function<void(TRLCustomText& Sender, std::string& Text, bool& PrintIt)> BeforeText;

  virtual std::string GetText() const = 0;

 protected:
  // The text after BeforeText; false when the control is not to print.
  bool TextToPrint(std::string& AText);
  void PaintBackground(TRLCanvas& ACanvas, double AX, double AY) const;
};

class TRLLabel : public TRLCustomText {
 public:
  using TRLCustomText::TRLCustomText;
  std::string Caption;
  // The width follows the text, the left edge staying (right-aligned
  // labels keep their right edge, centred ones their centre).
  bool AutoSize = false;
  int Angle = 0;  // 0, 90 or 270

  std::string GetText() const override { return Caption; }
  void SetAngle(int AAngle);
  // Applies AutoSize now, as the forms do after changing a font.
  void AdjustSize(const TRLCanvas& ACanvas);
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;
};

class TRLMemo : public TRLCustomText {
 public:
  using TRLCustomText::TRLCustomText;
  std::vector<std::string> Lines;
  bool WordWrap = true;
  // The height grows or shrinks to whole lines of its text.
  bool AutoSize = false;

  std::string GetText() const override;
  void SetText(const std::string& AText);
  double PrintHeight(const TRLCanvas& ACanvas) const override;
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;

 private:
  std::vector<std::string> Wrapped(const TRLCanvas& ACanvas, const std::string& AText) const;
};

// Text from a field of a data set's current record.
class TRLDBText : public TRLLabel {
 public:
  using TRLLabel::TRLLabel;
  TRLDataSet* DataSource = nullptr;
  std::string DataField;
  std::string GetText() const override;
};

enum class TRLInfoType { itPageNumber, itLastPageNumber, itFullPageNumber };

// Page number, page count or both ("1/3"), after Text as a prefix. The
// page number's BeforeText sees the finished text; with the count it can
// only leave the control out (the count is known after the last page).
class TRLSystemInfo : public TRLCustomText {
 public:
  using TRLCustomText::TRLCustomText;
  TRLInfoType Info = TRLInfoType::itPageNumber;
  std::string Text;
  // Numbers zero-filled to this many digits ("01/02" with 2).
  int Digitos = 0;
  std::string GetText() const override { return Text; }
  std::string Format(int APage, int ACount) const;
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;
};

class TRLImage : public TRLControl {
 public:
  using TRLControl::TRLControl;
  // The image's own bytes (PNG, JPEG or BMP); empty: nothing prints.
  void LoadFromBytes(const std::string& AData);
  // False, with the picture left empty, when the file is no image we read.
  void LoadFromFile(const std::string& AFileName);
  void Clear() { FData.reset(); }
  bool Empty() const { return !FData; }
  int PictureWidth() const { return FPictureW; }
  int PictureHeight() const { return FPictureH; }

  bool Center = false;
  bool Scaled = false;   // fit inside the control, keeping the proportions
  bool Stretch = false;  // fill the control
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;

 private:
  std::shared_ptr<const std::string> FData;
  std::string FKey;
  int FPictureW = 0, FPictureH = 0;
};

enum class TRLDrawKind { dkRectangle, dkLine };
enum class TRLDrawDirection { ddHorizontal, ddVertical, ddDiagonalDown, ddDiagonalUp };

// A rectangle with pen and fill, or a line across the control.
class TRLDraw : public TRLControl {
 public:
  using TRLControl::TRLControl;
  TRLDrawKind DrawKind = TRLDrawKind::dkRectangle;
  TRLDrawDirection Direction = TRLDrawDirection::ddHorizontal;
  TRLPen Pen;
  TRLBrush Brush;
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;
};

enum class TRLBarcodeType { bcInterleaved2of5, bcCode128C };

// Bars over the whole height of the control, from its left edge; Module is
// the narrow bar in pixels (I25 wide bars are three of it).
class TRLBarcode : public TRLControl {
 public:
  using TRLControl::TRLControl;
  TRLBarcodeType BarcodeType = TRLBarcodeType::bcCode128C;
  std::string Caption;
  double Module = 1;
  TRLColor Color = clBlack;
  // Bars as wide as the control, whatever Module says.
  bool AutoFit = false;
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;
};

// A QR code as big as fits the control, centred in it, with a quiet zone of
// one module.
class TRLQRCode : public TRLControl {
 public:
  using TRLControl::TRLControl;
  std::string Text;
  TRLColor Color = clBlack;
  // The encoder's mode: 0 chooses by the text; 5 is UTF-8 bytes without the
  // byte-order mark that mode 4 puts in front.
  uint8_t EncodingMode = 0;
  void Paint(TRLCanvas& ACanvas, double AX, double AY) override;
};

}  // namespace vero::documents::report
