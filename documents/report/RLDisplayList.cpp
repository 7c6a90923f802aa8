#include "documents/report/RLDisplayList.h"

#include <cmath>
#include <cstdio>

#include "documents/pdf/FPDF.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::report {

namespace {

std::string Num(double v) {
  const double r = std::round(v * 100) / 100;
  return pdf::FormatFixed(r == 0 ? 0 : r, 2);
}

std::string Hex(TRLColor c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%06X", c & 0xFFFFFF);
  return buf;
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string HtmlText(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

const char* PenName(TRLPenStyle s) {
  switch (s) {
    case TRLPenStyle::psSolid: return "solid";
    case TRLPenStyle::psDash: return "dash";
    case TRLPenStyle::psDot: return "dot";
    case TRLPenStyle::psClear: return "clear";
  }
  return "solid";
}

std::string StrokeJson(const TRLStroke& s) {
  return "{\"color\":\"" + Hex(s.Color) + "\",\"width\":" + Num(s.Width) + ",\"style\":\"" + PenName(s.Style) + "\"}";
}

struct TJsonItem {
  std::string operator()(const TRLTextRun& t) const {
    return "{\"text\":" + JsonString(t.Text) + ",\"x\":" + Num(t.X) + ",\"y\":" + Num(t.Y) + ",\"font\":\"" + t.Font +
           (t.Bold ? "-B" : "") + (t.Italic ? "-I" : "") + "\",\"size\":" + Num(t.Size) + ",\"color\":\"" +
           Hex(t.Color) + "\",\"angle\":" + std::to_string(t.Angle) + "}";
  }
  std::string operator()(const TRLRectItem& r) const {
    std::string s = "{\"rect\":[" + Num(r.X) + "," + Num(r.Y) + "," + Num(r.W) + "," + Num(r.H) + "]";
    if (r.Stroked) s += ",\"stroke\":" + StrokeJson(r.Stroke);
    if (r.Filled) s += ",\"fill\":\"" + Hex(r.Fill) + "\"";
    return s + "}";
  }
  std::string operator()(const TRLLineItem& l) const {
    return "{\"line\":[" + Num(l.X1) + "," + Num(l.Y1) + "," + Num(l.X2) + "," + Num(l.Y2) +
           "],\"stroke\":" + StrokeJson(l.Stroke) + "}";
  }
  std::string operator()(const TRLImageItem& i) const {
    return "{\"image\":[" + Num(i.X) + "," + Num(i.Y) + "," + Num(i.W) + "," + Num(i.H) +
           "],\"bytes\":" + std::to_string(i.Data ? i.Data->size() : 0) + "}";
  }
};

}  // namespace

std::string TRLDisplayList::ToJSON() const {
  std::string s = "{\"job\":" + JsonString(JobName) + ",\"pages\":[\n";
  for (std::size_t p = 0; p < Pages.size(); ++p) {
    const TRLPage& page = Pages[p];
    s += " {\"size\":[" + Num(page.Width) + "," + Num(page.Height) + "],\"number\":" + std::to_string(page.Number) +
         ",\"count\":" + std::to_string(page.Count) + ",\"items\":[\n";
    for (std::size_t i = 0; i < page.Items.size(); ++i)
      s += "  " + std::visit(TJsonItem{}, page.Items[i]) + (i + 1 < page.Items.size() ? ",\n" : "\n");
    s += std::string(" ]}") + (p + 1 < Pages.size() ? ",\n" : "\n");
  }
  return s + "]}\n";
}

std::string TRLDisplayList::ToHTML() const {
  std::string s = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + HtmlText(JobName) +
                  "</title></head>\n<body style=\"margin:0;background:#ccc\">\n";
  for (const TRLPage& page : Pages) {
    s += "<div class=\"page\" style=\"position:relative;overflow:hidden;background:#fff;margin:4mm auto;width:" +
         Num(page.Width) + "mm;height:" + Num(page.Height) + "mm\">\n";
    for (const TRLItem& item : page.Items) {
      if (const auto* t = std::get_if<TRLTextRun>(&item)) {
        const char* family = t->Font == "Times" ? "Times New Roman,serif" : t->Font == "Courier" ? "Courier New,monospace"
                                                                                                : "Arial,sans-serif";
        // The run's point is its baseline start; alphabetic baseline at
        // the bottom of a line box of zero height.
        s += "<span style=\"position:absolute;white-space:pre;line-height:0;left:" + Num(t->X) + "mm;top:" + Num(t->Y) +
             "mm;font-family:" + family + ";font-size:" + Num(t->Size) + "pt;color:#" + Hex(t->Color) +
             (t->Bold ? ";font-weight:bold" : "") + (t->Italic ? ";font-style:italic" : "") +
             (t->Angle != 0 ? ";transform-origin:0 0;transform:rotate(" + std::to_string(-t->Angle) + "deg)" : "") +
             "\">" + HtmlText(t->Text) + "</span>\n";
      } else if (const auto* r = std::get_if<TRLRectItem>(&item)) {
        s += "<div style=\"position:absolute;box-sizing:border-box;left:" + Num(r->X) + "mm;top:" + Num(r->Y) +
             "mm;width:" + Num(r->W) + "mm;height:" + Num(r->H) + "mm" +
             (r->Filled ? ";background:#" + Hex(r->Fill) : "") +
             (r->Stroked ? ";border:" + Num(r->Stroke.Width) + "mm " + PenName(r->Stroke.Style) + " #" + Hex(r->Stroke.Color)
                         : "") +
             "\"></div>\n";
      } else if (const auto* l = std::get_if<TRLLineItem>(&item)) {
        s += "<svg style=\"position:absolute;left:0;top:0;overflow:visible\" width=\"1\" height=\"1\"><line x1=\"" +
             Num(l->X1) + "mm\" y1=\"" + Num(l->Y1) + "mm\" x2=\"" + Num(l->X2) + "mm\" y2=\"" + Num(l->Y2) +
             "mm\" stroke=\"#" + Hex(l->Stroke.Color) + "\" stroke-width=\"" + Num(l->Stroke.Width) + "mm\"/></svg>\n";
      } else if (const auto* i = std::get_if<TRLImageItem>(&item)) {
        if (!i->Data) continue;
        const std::string type = pdf::TFPDF::SniffImageType(*i->Data);
        const char* mime = type == "JPG" ? "image/jpeg" : type == "BMP" ? "image/bmp" : "image/png";
        s += "<img style=\"position:absolute;left:" + Num(i->X) + "mm;top:" + Num(i->Y) + "mm;width:" + Num(i->W) +
             "mm;height:" + Num(i->H) + "mm\" src=\"data:" + mime + ";base64," + foundation::EncodeBase64(*i->Data) +
             "\">\n";
      }
    }
    s += "</div>\n";
  }
  return s + "</body></html>\n";
}

}  // namespace vero::documents::report
