// Writing the file: objects, page tree, resources, information dictionary,
// catalog, cross-reference table and trailer, in one pass at Close.

#include <zlib.h>

#include <charconv>

#include "documents/pdf/FPDF.h"
#include "foundation/compress/ZStream.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::pdf {

namespace {

// Cross-reference entries have a fixed width, so offsets are padded with zeros: 1234 becomes
// 0000001234.
std::string Pad10(int64_t value) {
  std::string s = std::to_string(value);
  if (s.size() < 10) s.insert(0, 10 - s.size(), '0');
  return s;
}

// The whole string must be a number: "12" passes, while "12a", "-1" and a value too large for 64
// bits fail. It separates internal link indexes from addresses, and value is meaningful only on
// true.
bool ReadsAsNonNegativeInt(const std::string& s, int64_t& value) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, value);
  return r.ec == std::errc() && r.ptr == end && value >= 0;
}

}  // namespace

std::string GzCompress(const std::string& s) {
  // compressBound gives the worst-case size for the buffer; compress2 then replaces size with the
  // real length, which the resize below cuts to.
  uLongf size = compressBound(static_cast<uLong>(s.size()));
  std::string out(size, '\0');
  const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(s.data()),
                           static_cast<uLong>(s.size()), Z_BEST_COMPRESSION);
  if (rc != Z_OK) throw rtl::Exception(std::string("zlib: ") + zError(rc));
  out.resize(size);
  return out;
}

std::string GzDecompress(const std::string& s, std::size_t ALimite) { return vero::foundation::Inflar(s, false, ALimite); }

void TFPDF::_put(const std::string& s) { FBuffer.append(s).push_back('\n'); }

// A negative n takes the next free number. An explicit n is for objects 1 and 2, the page tree and
// the resources, which pages refer to before they are written; it leaves Fn unchanged.
void TFPDF::_newobj(int32_t n) {
  if (n < 0) {
    n = Fn + 1;
    Fn = n;
  }
  if (FOffsets.size() < static_cast<std::size_t>(n)) FOffsets.resize(static_cast<std::size_t>(n));
  // The offset must be taken before the "n 0 obj" line goes out, since the cross-reference table
  // points at the start of that line.
  FOffsets[static_cast<std::size_t>(n - 1)] = _getoffset();
  _put(std::to_string(n) + " 0 obj");
}

// The line break added after the data is not part of it, so the /Length that callers write counts
// AData alone.
void TFPDF::_putstream(const std::string& AData) {
  _put("stream");
  _put(AData);
  _put("endstream");
}

// Writes AData as an object of its own, numbered Fn + 1 at the time of the call; callers announce
// that number beforehand. Compression comes first because /Length stands ahead of the data.
void TFPDF::_putstreamobject(const std::string& AData) {
  std::string entries;
  std::string data;
  if (FCompress) {
    entries = "/Filter /FlateDecode ";
    data = GzCompress(AData);
  } else {
    data = AData;
  }
  entries += "/Length " + std::to_string(data.size());
  _newobj();
  _put("<<" + entries + ">>");
  _putstream(data);
  _put("endobj");
}

void TFPDF::_putheader() { _put("%PDF-" + FloatToStrPoint(FPDFVersion)); }

// Works out object numbers before writing anything, because a link may point to a later page. Each
// page takes one number for itself, one for its content and one per link: starting from Fn = 2, a
// first page with two links takes 3 to 6 and the second page starts at 7. _putpage must create its
// objects in exactly this order.
void TFPDF::_putpages() {
  int32_t n = Fn;
  for (int32_t i = 1; i <= FPage; ++i) {
    FPageInfo[static_cast<std::size_t>(i - 1)]["n"] = std::to_string(++n);
    ++n;
    for (TFPDFPageLink& pl : FPageLinks[static_cast<std::size_t>(i - 1)]) pl.n = ++n;
  }
  // The alias must be replaced while the page content is still plain text, before _putstreamobject
  // compresses it. The search resumes behind the inserted total, so a total that contains the
  // alias can't loop forever.
  if (!FAliasNbPages.empty()) {
    const std::string total = std::to_string(FPage);
    for (std::string& content : FPages)
      for (std::size_t at = content.find(FAliasNbPages); at != std::string::npos;
           at = content.find(FAliasNbPages, at + total.size()))
        content.replace(at, FAliasNbPages.size(), total);
  }
  for (int32_t i = 1; i <= FPage; ++i) _putpage(i);

  // Uses the fixed number that every page names as its /Parent, and comes after the pages although
  // its number is lower.
  _newobj(1);
  _put("<</Type /Pages");
  std::string kids = "/Kids [";
  for (int32_t i = 1; i <= FPage; ++i) kids += FPageInfo[static_cast<std::size_t>(i - 1)]["n"] + " 0 R ";
  _put(kids + "]");
  _put("/Count " + std::to_string(FPage));
  double w = FDefPageSize.w, h = FDefPageSize.h;
  if (FDefOrientation == TFPDFOrientation::poLandscape) std::swap(w, h);
  // Pages without a size of their own inherit this box.
  _put("/MediaBox [0 0 " + FormatFixed(w * Fk, 2) + " " + FormatFixed(h * Fk, 2) + "]");
  _put(">>");
  _put("endobj");
}

void TFPDF::_putpage(int32_t i) {
  TFPDFPageInfo& info = FPageInfo[static_cast<std::size_t>(i - 1)];
  _newobj();
  _put("<</Type /Page");
  _put("/Parent 1 0 R");
  if (auto it = info.find("size"); it != info.end()) {
    const std::string& v = it->second;
    // "size" holds width and height in points, separated by one space: "595.28 841.89" gives the
    // box 0 0 595.28 841.89.
    const std::size_t sp = v.find(' ');
    if (sp != std::string::npos) _put("/MediaBox [0 0 " + v.substr(0, sp) + " " + v.substr(sp + 1) + "]");
  }
  if (auto it = info.find("rotation"); it != info.end() && it->second != "0") _put("/Rotate " + it->second);
  _put("/Resources 2 0 R");
  const TFPDFPageLinks& links = FPageLinks[static_cast<std::size_t>(i - 1)];
  if (!links.empty()) {
    std::string annots = "/Annots [";
    for (const TFPDFPageLink& pl : links) annots += std::to_string(pl.n) + " 0 R ";
    _put(annots + "]");
  }
  // The flag belongs to the document, so one image with alpha adds the group to every page.
  if (FWithAlpha) _put("/Group <</Type /Group /S /Transparency /CS /DeviceRGB>>");
  // Fn + 1 is right only because _putstreamobject is the next call to create an object; nothing
  // that does so may come between.
  _put("/Contents " + std::to_string(Fn + 1) + " 0 R>>");
  _put("endobj");
  _putstreamobject(FPages[static_cast<std::size_t>(i - 1)]);
  _putlinks(i);
}

void TFPDF::_putlinks(int32_t i) {
  for (const TFPDFPageLink& pl : FPageLinks[static_cast<std::size_t>(i - 1)]) {
    _newobj();
    // Link stored these values in points, measured from the bottom, with y as the top edge, so the
    // lower edge is y - h.
    std::string s = "<</Type /Annot /Subtype /Link /Rect [" + FormatFixed(pl.x, 2) + " " + FormatFixed(pl.y, 2) + " " +
                    FormatFixed(pl.x + pl.w, 2) + " " + FormatFixed(pl.y - pl.h, 2) + "] /Border [0 0 0] ";
    int64_t index = 0;
    // A link that is a plain number is an index into FLinks; other text is written as a URI.
    if (ReadsAsNonNegativeInt(pl.Link, index)) {
      // Internal targets are never created here; one that was never placed
      // (page 0) still gets a valid annotation pointing at page 1.
      const TFPDFLink& target = FLinks.at(static_cast<std::size_t>(index));
      const int32_t p = target.Page > 0 ? target.Page : 1;
      const TFPDFPageInfo& info = FPageInfo.at(static_cast<std::size_t>(p - 1));
      // -1 means the target page has no readable size of its own; the default page height is then
      // used, which for landscape is the default width.
      double height = -1;
      if (auto it = info.find("size"); it != info.end()) {
        const std::size_t sp = it->second.find(' ');
        if (sp != std::string::npos) {
          const std::string second = it->second.substr(sp + 1);
          double v = 0;
          auto r = std::from_chars(second.data(), second.data() + second.size(), v);
          if (r.ec == std::errc()) height = v;
        }
      }
      if (height == -1) height = FDefOrientation == TFPDFOrientation::poLandscape ? FDefPageSize.w * Fk : FDefPageSize.h * Fk;
      // target.y is measured from the top and /XYZ from the bottom, hence the subtraction: a
      // height of 841.89 and a target 100 points down give 741.89. The final null keeps the
      // reader's zoom.
      s += "/Dest [" + info.at("n") + " 0 R /XYZ 0 " + FormatFixed(height - target.y * Fk, 2) + " null]>>";
    } else {
      s += "/A <</S /URI /URI " + _textstring(pl.Link) + ">>>>";
    }
    _put(s);
    _put("endobj");
  }
}

// Fonts and images go first because the dictionary lists their object numbers; the images get
// theirs only in _putimage.
void TFPDF::_putresources() {
  _putfonts();
  _putimages();
  _newobj(2);
  _put("<<");
  _putresourcedict();
  _put(">>");
  _put("endobj");
}

void TFPDF::_putresourcedict() {
  _put("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI]");
  _put("/Font <<");
  for (std::size_t i = 0; i < FUsedFonts.size(); ++i)
    _put("/F" + std::to_string(i + 1) + " " + std::to_string(FUsedFonts[i].ObjectNumber) + " 0 R");
  _put(">>");
  _put("/XObject <<");
  _putxobjectdict();
  _put(">>");
}

void TFPDF::_putxobjectdict() {
  // The names must match those _placeimage wrote into the pages. Unnumbered records were never
  // written, so they are left out.
  for (const TFPDFImageInfo& img : FImages)
    if (img.i != 0) _put("/I" + std::to_string(img.i) + " " + std::to_string(img.n) + " 0 R");
}

void TFPDF::_putinfo() {
  const std::string date = "D:" + rtl::FormatDateTime("yyyymmddhhnnss", FCreationDate) + "Z";
  bool found = false;
  // A CreationDate already present in the metadata is overwritten rather than written twice.
  for (auto& [name, value] : FMetadata)
    if (name == "CreationDate") {
      value = date;
      found = true;
    }
  if (!found) FMetadata.emplace_back("CreationDate", date);
  for (const auto& [name, value] : FMetadata) _put("/" + name + " " + _textstring(value));
}

void TFPDF::_putcatalog() {
  _put("/Type /Catalog");
  _put("/Pages 1 0 R");
  const std::string p = FPageInfo.empty() ? "3" : FPageInfo[0]["n"];
  switch (FZoomMode) {
    case TFPDFZoomMode::zmDefault: break;
    case TFPDFZoomMode::zmFullPage: _put("/OpenAction [" + p + " 0 R /Fit]"); break;
    case TFPDFZoomMode::zmFullWidth: _put("/OpenAction [" + p + " 0 R /FitH null]"); break;
    case TFPDFZoomMode::zmReal: _put("/OpenAction [" + p + " 0 R /XYZ null null 1]"); break;
    case TFPDFZoomMode::zmCustom:
      // The zoom is a percentage while PDF wants a factor: 150 becomes 1.50. Zero or less writes
      // no action at all.
      if (FZoomValue > 0) _put("/OpenAction [" + p + " 0 R /XYZ null null " + FormatFixed(FZoomValue / 100.0, 2) + "]");
      break;
  }
  switch (FLayoutMode) {
    case TFPDFLayoutMode::lmSingle: _put("/PageLayout /SinglePage"); break;
    case TFPDFLayoutMode::lmContinuous: _put("/PageLayout /OneColumn"); break;
    case TFPDFLayoutMode::lmTwo: _put("/PageLayout /TwoColumnLeft"); break;
    case TFPDFLayoutMode::lmDefault: break;
  }
}

// Counts on the catalog being the last object and the information dictionary the one before it:
// with Fn = 12, the root is 12, the info 11 and the size 13, as entry 0 counts too.
void TFPDF::_puttrailer() {
  _put("/Size " + std::to_string(Fn + 1));
  _put("/Root " + std::to_string(Fn) + " 0 R");
  _put("/Info " + std::to_string(Fn - 1) + " 0 R");
}

// The order matters: pages fix their numbers first, resources follow, then info and catalog as the
// last two objects, as _puttrailer expects. Another object added after the catalog would break the
// trailer.
void TFPDF::_enddoc() {
  _putheader();
  _putpages();
  _putresources();
  FCreationDate = _now();
  _newobj();
  _put("<<");
  _putinfo();
  _put(">>");
  _put("endobj");
  _newobj();
  _put("<<");
  _putcatalog();
  _put(">>");
  _put("endobj");
  // Taken before the word "xref" is written, because startxref must give the position of that
  // word.
  const int64_t offset = _getoffset();
  _put("xref");
  _put("0 " + std::to_string(Fn + 1));
  // Entry 0 heads the list of free objects. The space at the end is needed: with the line break it
  // brings each entry to the required 20 bytes.
  _put("0000000000 65535 f ");
  for (int32_t i = 1; i <= Fn; ++i) _put(Pad10(FOffsets[static_cast<std::size_t>(i - 1)]) + " 00000 n ");
  _put("trailer");
  _put("<<");
  _puttrailer();
  _put(">>");
  _put("startxref");
  _put(std::to_string(offset));
  _put("%%EOF");
  FState = 3;
  // Everything here has been written into FBuffer. It can't be cleared earlier, since _putlinks
  // reads FLinks and _putcatalog still reads the first page's number from FPageInfo.
  FPageInfo.clear();
  FEncodings.clear();
  FCMaps.clear();
  FPages.clear();
  FPageLinks.clear();
  FLinks.clear();
}

}  // namespace vero::documents::pdf
