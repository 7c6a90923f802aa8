#include "documents/report/RLPDFFilter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "documents/pdf/FPDFExt.h"
#include "documents/report/raster/ModuloRaster.h"
#include "foundation/runtime/Modulo.h"
#include "foundation/runtime/ArquivoComum.h"

// poppler finds the core fonts' substitutes through fontconfig, whose
// process-wide configuration is never freed: not a leak of ours.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace vero::documents::report {

namespace {

class TWriter : public pdf::TFPDFExt {
 public:
  explicit TWriter(rtl::TDateTime ANow)
      : TFPDFExt(pdf::TFPDFOrientation::poPortrait, pdf::TFPDFUnit::puMM, pdf::TFPDFPageFormat::pfA4), FNow(ANow) {}

 protected:
  rtl::TDateTime _now() const override { return FNow; }

 private:
  rtl::TDateTime FNow;
};

int R(TRLColor c) { return static_cast<int>((c >> 16) & 0xFF); }
int G(TRLColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(TRLColor c) { return static_cast<int>(c & 0xFF); }

void ApplyStroke(pdf::TFPDFExt& APdf, const TRLStroke& AStroke) {
  APdf.SetDrawColor(R(AStroke.Color), G(AStroke.Color), B(AStroke.Color));
  APdf.SetLineWidth(AStroke.Width);
  // The writer's lines have projecting caps, which lengthen each dash by
  // the pen's width: the pattern gives that back so gaps stay visible.
  const double w = AStroke.Width, unit = std::max(w, 0.2);
  switch (AStroke.Style) {
    case TRLPenStyle::psDash: APdf.SetDash(std::max(3 * unit - w, 0.0), 1.5 * unit + w); break;
    case TRLPenStyle::psDot: APdf.SetDash(std::max(unit - w, 0.0), unit + w); break;
    default: APdf.SetDash(); break;
  }
}

struct TPainter {
  pdf::TFPDFExt& Pdf;
  void operator()(const TRLTextRun& t) const {
    if (t.Text.empty()) return;
    Pdf.SetFont(t.Font, std::string(t.Bold ? "B" : "") + (t.Italic ? "I" : ""), t.Size);
    Pdf.SetTextColor(R(t.Color), G(t.Color), B(t.Color));
    if (t.Angle != 0) Pdf.Rotate(t.Angle, t.X, t.Y);
    Pdf.Text(t.X, t.Y, t.Text);
    if (t.Angle != 0) Pdf.Rotate(0);
  }
  void operator()(const TRLRectItem& r) const {
    if (r.Stroked) ApplyStroke(Pdf, r.Stroke);
    if (r.Filled) Pdf.SetFillColor(R(r.Fill), G(r.Fill), B(r.Fill));
    Pdf.Rect(r.X, r.Y, r.W, r.H, r.Stroked && r.Filled ? "DF" : r.Filled ? "F" : "D");
  }
  void operator()(const TRLLineItem& l) const {
    ApplyStroke(Pdf, l.Stroke);
    Pdf.Line(l.X1, l.Y1, l.X2, l.Y2);
  }
  void operator()(const TRLImageItem& i) const {
    if (i.Data) Pdf.ImageFromBytes(*i.Data, i.Key, i.X, i.Y, i.W, i.H);
  }
};

const std::string& Pick(const std::string& AOwn, const std::string& AList) { return AOwn.empty() ? AList : AOwn; }

}  // namespace

std::string TRLPDFFilter::Render(const TRLDisplayList& AList) const {
  TWriter pdf(Now());
  pdf.SetCharFallback(true);
  pdf.OnAlert = OnAlert;
  pdf.SetAutoPageBreak(false);
  pdf.SetMargins(0, 0, 0);
  const std::string title = Pick(DocumentInfo.Title, AList.Info.Title.empty() ? AList.JobName : AList.Info.Title);
  if (!title.empty()) pdf.SetTitle(title);
  if (const auto& v = Pick(DocumentInfo.Subject, AList.Info.Subject); !v.empty()) pdf.SetSubject(v);
  if (const auto& v = Pick(DocumentInfo.KeyWords, AList.Info.KeyWords); !v.empty()) pdf.SetKeywords(v);
  if (const auto& v = Pick(DocumentInfo.Creator, AList.Info.Creator); !v.empty()) pdf.SetCreator(v);
  if (const auto& v = Pick(DocumentInfo.Author, AList.Info.Author); !v.empty()) pdf.SetAuthor(v);
  for (const TRLPage& page : AList.Pages) {
    const bool landscape = page.Width > page.Height;
    pdf.AddPage(landscape ? pdf::TFPDFOrientation::poLandscape : pdf::TFPDFOrientation::poPortrait,
                {std::min(page.Width, page.Height), std::max(page.Width, page.Height)}, pdf::TFPDFRotation::ro0);
    TPainter painter{pdf};
    for (const TRLItem& item : page.Items) std::visit(painter, item);
  }
  std::ostringstream out;
  pdf.SaveToStream(out);
  return out.str();
}

void TRLPDFFilter::FilterPages(const TRLDisplayList& AList) const {
  const std::string bytes = Render(AList);
  try {
    rtl::ReplaceFile(FileName, bytes);
  } catch (const rtl::EFCreateError&) {
    throw rtl::EFCreateError("Cannot create file \"" + FileName + "\"");
  }
}

void TRLPDFFilter::FilterPages(const TRLDisplayList& AList, std::ostream& AStream) const {
  const std::string bytes = Render(AList);
  AStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!AStream) throw rtl::EWriteError("Stream write error");
}

std::vector<std::string> RenderJPEG(const std::string& APdf, int ADpi, int AQuality) {
  // poppler and libjpeg are opened at the first page drawn, not at start.
  static const VeroRasterApi* api =
      static_cast<const VeroRasterApi*>(rtl::SimboloDoModulo(VERO_RASTER_MODULO, VERO_RASTER_SIMBOLO));
  std::vector<std::string> pages;
  char erro[1024] = "";
  const auto pagina = [](void* AContexto, const char* AJpeg, size_t ATamanho) {
    static_cast<std::vector<std::string>*>(AContexto)->emplace_back(AJpeg, ATamanho);
  };
  if (!api->PdfParaJpeg(APdf.data(), APdf.size(), ADpi, AQuality, pagina, &pages, erro, sizeof erro))
    throw ERLReportError(erro);
  return pages;
}

}  // namespace vero::documents::report
