#pragma once
// The system's own PDF writer: one document held in memory page by page,
// drawn with the 14 standard fonts, text cells, rectangles and JPEG or PNG
// images, and written out in one pass when it is closed.
//
// Coordinates are in user units from the top left corner; the operators are
// written in points from the bottom left. Numbers always use a decimal point,
// whatever the process's locale.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::pdf {

enum class TFPDFOrientation { poPortrait, poLandscape, poDefault };
enum class TFPDFUnit { puPT, puMM, puCM, puIN, puPX };
enum class TFPDFPageFormat { pfA3, pfA4, pfA5, pfLetter, pfLegal };
enum class TFPDFRotation { ro0, ro90, ro180, ro270 };
enum class TFPDFZoomMode { zmDefault, zmFullPage, zmFullWidth, zmReal, zmCustom };
enum class TFPDFLayoutMode { lmDefault, lmSingle, lmContinuous, lmTwo };

// Width and height in user units, always for the portrait position.
struct TFPDFPageSize {
  double w = 0;
  double h = 0;
  bool operator==(const TFPDFPageSize&) const = default;
};

class EFPDFError : public rtl::Exception {
  using Exception::Exception;
};

enum class TFPDFFontEncode { encNone, encCP1252 };
enum class TFPDFFontType { ftCore, ftTrueType, ftType1 };

class TFPDFFont {
 public:
  TFPDFFont();

  const std::string& GetKey() const { return FKey; }
  void SetKey(const std::string& AValue);
  const std::string& GetName() const { return FName; }
  void SetName(const std::string& AValue);

  std::array<int32_t, 256> Widths{};
  TFPDFFontEncode Encoding = TFPDFFontEncode::encCP1252;
  TFPDFFontType Type = TFPDFFontType::ftCore;
  // Unicode value of each code (-1 unmapped) and the length of the run of
  // consecutive values that starts there (-1 a single code).
  std::array<int32_t, 256> UnicodeStart{};
  std::array<int32_t, 256> UnicodeCount{};
  double UnderlinePosition = -100;
  double UnderlineThickness = 50;
  bool Subsetted = false;
  std::string Differences;

 private:
  std::string FKey;
  std::string FName;
};

class TFPDFFonts {
 public:
  TFPDFFont* FindFont(const std::string& AKey) const;
  TFPDFFont* NewFont();
  void Clear() { FItems.clear(); }
  std::size_t Count() const { return FItems.size(); }
  TFPDFFont* operator[](std::size_t i) const { return FItems[i].get(); }

 private:
  std::vector<std::unique_ptr<TFPDFFont>> FItems;
};

struct TFPDFUsedFont {
  std::string Key;
  int32_t ObjectNumber = 0;
};

struct TFPDFImageInfo {
  int32_t n = 0;
  int32_t i = 0;
  std::string FileName;
  std::string Data;
  int32_t w = 0;
  int32_t h = 0;
  std::string cs;
  int32_t bpc = 0;
  std::string f;
  std::string dp;
  std::string pal;
  std::vector<int32_t> trns;
  std::string smask;
};

// One link area of a page, in points, (x, y) its top left corner measured
// from the bottom left of the page.
struct TFPDFPageLink {
  double x = 0, y = 0, w = 0, h = 0;
  std::string Link;
  int32_t n = 0;
};
using TFPDFPageLinks = std::vector<TFPDFPageLink>;

struct TFPDFLink {
  int32_t Page = 0;
  double y = 0;
};

// Name=value entries of one page ("size", "rotation", "n").
using TFPDFPageInfo = std::map<std::string, std::string>;

// zlib streams with their header and Adler-32 check; compression at level 9.
// Unpacking stops past ALimite bytes (foundation::ELimiteDescompactacao).
std::string GzCompress(const std::string& s);
std::string GzDecompress(const std::string& s, std::size_t ALimite = SIZE_MAX);

// A BMP image (1, 4, 8, 24 or 32 bits, uncompressed) as PNG bytes (RGB, 8
// bits a channel).
std::string BmpToPng(const std::string& ABmp);

// "%.Nf" with a decimal point; "FloatToStr": shortest form, 15 digits.
std::string FormatFixed(double value, int decimals);
std::string FloatToStrPoint(double value);

class TFPDF {
 public:
  TFPDF(TFPDFOrientation AOrientation, TFPDFUnit AUnit, TFPDFPageSize ASize);
  TFPDF(TFPDFOrientation AOrientation = TFPDFOrientation::poPortrait, TFPDFUnit AUnit = TFPDFUnit::puMM,
        TFPDFPageFormat AFormat = TFPDFPageFormat::pfA4);
  virtual ~TFPDF();
  TFPDF(const TFPDF&) = delete;
  TFPDF& operator=(const TFPDF&) = delete;

  // ---- settings ----
  void SetMargins(double ALeft, double ATop, double ARight = -1);
  void SetAutoPageBreak(bool AAuto, double AMargin = 0);
  void SetDisplayMode(TFPDFZoomMode AZoom, TFPDFLayoutMode ALayout = TFPDFLayoutMode::lmDefault,
                      int16_t AZoomValue = 0);
  void SetCompression(bool ACompress) { FCompress = ACompress; }
  void SetUTF8(bool AUTF8) { FUTF8 = AUTF8; }

  // ---- pages and position ----
  void AddPage();
  void AddPage(TFPDFOrientation AOrientation, TFPDFPageSize ASize, TFPDFRotation ARotation);
  int32_t PageNo() const { return FPage; }
  double GetX() const { return Fx; }
  double GetY() const { return Fy; }
  void SetX(double x);
  void SetY(double y, bool AResetX = true);
  void SetXY(double x, double y);
  void Ln(double h = -1);
  void Rect(double x, double y, double w, double h, const std::string& AStyle = "");
  void Line(double x1, double y1, double x2, double y2);

  // ---- colours and pen (components 0 to 255; one value alone is a grey) ----
  void SetDrawColor(int r, int g = -1, int b = -1);
  void SetFillColor(int r, int g = -1, int b = -1);
  void SetTextColor(int r, int g = -1, int b = -1);
  void SetLineWidth(double AWidth);

  // ---- document information ----
  void SetTitle(const std::string& ATitle);
  void SetSubject(const std::string& ASubject);
  void SetKeywords(const std::string& AKeywords);
  void SetCreator(const std::string& ACreator);
  void SetAuthor(const std::string& AAuthor);
  // Text replaced by the number of pages in every page's content when the
  // document is closed.
  void AliasNbPages(const std::string& AAlias = "{nb}");

  // ---- fonts ----
  void SetFont(const std::string& AFamily, const std::string& AStyle = "", double ASize = 0);
  double GetStringWidth(const std::string& s) const;
  std::string ConvertTextToAnsi(const std::string& s) const;
  // Off: a character Windows-1252 lacks is dropped. On: it becomes its base
  // letter (\u0141 -> L), else "?", and OnAlert is told.
  void SetCharFallback(bool AOn) { FCharFallback = AOn; }
  std::function<void(const std::string&)> OnAlert;

  // ---- text ----
  virtual void Cell(double w, double h = 0, const std::string& txt = "", const std::string& border = "0",
                    int ln = 0, const std::string& align = "", bool fill = false, const std::string& link = "");
  void MultiCell(double w, double h, const std::string& txt, const std::string& border = "0",
                 const std::string& align = "J", bool fill = false, double indent = 0);
  void Text(double x, double y, const std::string& txt);
  void Link(double x, double y, double w, double h, const std::string& link);

  // ---- images ----
  virtual void Image(const std::string& AFile, double x = -9999, double y = -9999, double w = 0, double h = 0,
                     const std::string& ALink = "");
  void ImageFromStream(std::istream& AStream, const std::string& AType, double x = -9999, double y = -9999,
                       double w = 0, double h = 0, const std::string& ALink = "");
  // "PNG", "JPG", "BMP" from the first bytes of an image, empty otherwise.
  static std::string SniffImageType(const std::string& AData);
  // The pixel size of PNG, JPEG or BMP bytes; false when they are none.
  static bool ImageSize(const std::string& AData, int32_t& AWidth, int32_t& AHeight);
  // An image whose kind is read from its bytes; a BMP goes in as PNG.
  // AKey names it for reuse on later pages.
  void ImageFromBytes(const std::string& AData, const std::string& AKey, double x = -9999, double y = -9999,
                      double w = 0, double h = 0);

  // ---- output ----
  void Close();
  void SaveToFile(const std::string& AFileName);
  void SaveToStream(std::ostream& AStream);
  [[noreturn]] void Error(const std::string& AMsg, const std::exception* AInner = nullptr) const;

  // ---- state read by the layouts and the tests ----
  double GetK() const { return Fk; }
  double GetPageWidth() const { return Fw; }
  double GetPageHeight() const { return Fh; }
  double GetLeftMargin() const { return FlMargin; }
  double GetTopMargin() const { return FtMargin; }
  double GetRightMargin() const { return FrMargin; }
  double GetBottomMargin() const { return FbMargin; }
  double GetCellMargin() const { return FcMargin; }
  double GetLineWidth() const { return FLineWidth; }
  double GetFontSizePt() const { return FFontSizePt; }
  double GetFontSize() const { return FFontSize; }
  const std::string& GetFontFamily() const { return FFontFamily; }
  const std::string& GetFontStyle() const { return FFontStyle; }
  bool GetUnderline() const { return FUnderline; }
  const TFPDFFont* GetCurrentFont() const { return FCurrentFont; }
  const std::vector<TFPDFUsedFont>& GetUsedFonts() const { return FUsedFonts; }
  const std::vector<TFPDFImageInfo>& GetImages() const { return FImages; }
  const std::string& GetBuffer() const { return FBuffer; }
  int32_t GetState() const { return FState; }
  double GetPDFVersion() const { return FPDFVersion; }
  const TFPDFPageInfo& GetPageInfo(int32_t APage) const { return FPageInfo.at(static_cast<std::size_t>(APage - 1)); }
  const std::string& GetPageContent(int32_t APage) const { return FPages.at(static_cast<std::size_t>(APage - 1)); }

  std::string _escape(const std::string& s) const;
  static bool _isascii(const std::string& s);
  static std::u16string _UTF8toUTF16(const std::string& s);
  // The bytes of a text string before escaping: ASCII as it is; text whose
  // characters all have the same single byte in Windows-1252 and in
  // PDFDocEncoding (the encoding readers apply to such a string) in that
  // byte; anything else as UTF-16BE after the byte-order mark FE FF.
  static std::string _textbytes(const std::string& s);
  static std::string _tounicodecmap(const std::array<int32_t, 256>& AStart, const std::array<int32_t, 256>& ACount);

 protected:
  // ---- virtual operations ----
  virtual void _setcorefonts();
  virtual void _beginpage(TFPDFOrientation AOrientation, TFPDFPageSize ASize, TFPDFRotation ARotation);
  virtual void _endpage();
  virtual std::string _textstring(const std::string& s);
  virtual void _putstream(const std::string& AData);
  virtual void _putresourcedict();
  virtual void _putresources();
  virtual void _putcatalog();
  virtual void _puttrailer();
  virtual void _enddoc();
  virtual void _initialize() {}
  virtual void Header() {}
  virtual void Footer() {}
  virtual bool AcceptPageBreak() { return FAutoPageBreak; }
  // The clock read for the creation date.
  virtual rtl::TDateTime _now() const;

  // ---- steps ----
  void _out(const std::string& s);
  void _put(const std::string& s);
  int64_t _getoffset() const { return static_cast<int64_t>(FBuffer.size()); }
  void _newobj(int32_t n = -1);
  void _putstreamobject(const std::string& AData);
  void _putheader();
  void _putpages();
  void _putpage(int32_t i);
  void _putlinks(int32_t i);
  void _putxobjectdict();
  void _putinfo();
  void _putfonts();
  void _putimages();
  void _putimage(TFPDFImageInfo& AInfo);
  std::string _dounderline(double x, double y, const std::string& txt) const;
  TFPDFImageInfo _findimage(const std::string& AFile) const;
  void _parseimage(TFPDFImageInfo& AInfo, const std::string& AStream, const std::string& AType);
  void _parsejpg(TFPDFImageInfo& AInfo, const std::string& AStream);
  void _parsepng(TFPDFImageInfo& AInfo, const std::string& AStream);
  void _setmetadata(const std::string& AName, const std::string& AValue);
  void _placeimage(const TFPDFImageInfo& AInfo, double x, double y, double w, double h, const std::string& ALink);
  TFPDFPageSize _getpagesize(TFPDFPageFormat AFormat) const;

  // ---- document ----
  int32_t FPage = 0;
  int32_t Fn = 2;
  std::vector<int64_t> FOffsets;
  std::string FBuffer;
  std::vector<std::string> FPages;
  int32_t FState = 0;
  bool FCompress = true;
  double Fk = 1;
  TFPDFOrientation FDefOrientation = TFPDFOrientation::poPortrait;
  TFPDFOrientation FCurOrientation = TFPDFOrientation::poPortrait;
  TFPDFPageSize FDefPageSize;
  TFPDFPageSize FCurPageSize;
  TFPDFRotation FCurRotation = TFPDFRotation::ro0;
  std::vector<TFPDFPageInfo> FPageInfo;
  double FwPt = 0, FhPt = 0;
  double Fw = 0, Fh = 0;
  double FlMargin = 0, FtMargin = 0, FrMargin = 0, FbMargin = 0;
  double FcMargin = 0;
  double Fx = 0, Fy = 0;
  double Flasth = 0;
  double FLineWidth = 0;
  TFPDFFonts FFonts;
  std::vector<TFPDFUsedFont> FUsedFonts;
  std::map<std::string, int32_t> FEncodings;
  std::map<std::string, int32_t> FCMaps;
  std::string FFontFamily;
  std::string FFontStyle;
  bool FUnderline = false;
  TFPDFFont* FCurrentFont = nullptr;
  double FFontSizePt = 12;
  double FFontSize = 12;
  std::string FDrawColor = "0 G";
  std::string FFillColor = "0 g";
  std::string FTextColor = "0 g";
  bool FColorFlag = false;
  bool FWithAlpha = false;
  double Fws = 0;
  std::vector<TFPDFImageInfo> FImages;
  std::vector<TFPDFPageLinks> FPageLinks;
  std::vector<TFPDFLink> FLinks;
  bool FAutoPageBreak = true;
  double FPageBreakTrigger = 0;
  bool FInHeader = false;
  bool FInFooter = false;
  TFPDFZoomMode FZoomMode = TFPDFZoomMode::zmDefault;
  int32_t FZoomValue = 0;
  TFPDFLayoutMode FLayoutMode = TFPDFLayoutMode::lmDefault;
  std::vector<std::pair<std::string, std::string>> FMetadata;
  rtl::TDateTime FCreationDate = 0;
  double FPDFVersion = 1.3;
  bool FUTF8 = true;
  // Set while MultiCell draws its lines: their bytes are already in the
  // fonts' encoding and must not be converted again by a descendant's Cell.
  bool FTextIsAnsi = false;
  bool FCharFallback = false;
  std::string FAliasNbPages;

 private:
  void Construct(TFPDFOrientation AOrientation, TFPDFUnit AUnit, TFPDFPageSize ASize);
  void OutLineWidth();
};

// The producer entry of every document.
extern const char* const FPDF_PRODUCER;

}  // namespace vero::documents::pdf
