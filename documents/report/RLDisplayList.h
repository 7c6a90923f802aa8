#pragma once
// The first pass's result: pages of text runs, rectangles, lines and images
// in millimetres from each page's top left corner. The PDF, HTML and JSON
// writers all read this, so every output shows the same layout.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "documents/report/RLTypes.h"

namespace vero::documents::report {

struct TRLStroke {
  TRLColor Color = clBlack;
  double Width = 0.2;  // mm
  TRLPenStyle Style = TRLPenStyle::psSolid;
};

// One line of text; (X, Y) is the start of its baseline, Angle 0, 90 or 270
// turns it around that point (90 reads upwards).
struct TRLTextRun {
  double X = 0, Y = 0;
  std::string Text;  // UTF-8
  std::string Font;  // core font family: Helvetica, Times, Courier
  bool Bold = false, Italic = false;
  double Size = 8;  // points
  TRLColor Color = clBlack;
  int Angle = 0;
};

struct TRLRectItem {
  double X = 0, Y = 0, W = 0, H = 0;
  bool Stroked = false;
  TRLStroke Stroke;
  bool Filled = false;
  TRLColor Fill = clWhite;
};

struct TRLLineItem {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TRLStroke Stroke;
};

struct TRLImageItem {
  double X = 0, Y = 0, W = 0, H = 0;
  std::string Key;  // one image object for every page that shows it
  std::shared_ptr<const std::string> Data;
};

using TRLItem = std::variant<TRLTextRun, TRLRectItem, TRLLineItem, TRLImageItem>;

struct TRLPage {
  double Width = 0, Height = 0;  // mm
  int Number = 0;                // within its report (restarted by a chained one)
  int Count = 0;                 // pages of its report
  std::vector<TRLItem> Items;
};

struct TRLDocumentInfo {
  std::string Title, Subject, Author, Creator, KeyWords;
};

struct TRLDisplayList {
  std::vector<TRLPage> Pages;
  std::string JobName;
  TRLDocumentInfo Info;

  // Every number rounded to 0.01 mm, for comparisons with a golden file.
  std::string ToJSON() const;
  // Each page an absolutely placed block; for viewers without PDF.
  std::string ToHTML() const;
};

}  // namespace vero::documents::report
