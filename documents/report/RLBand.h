#pragma once
// Bands: horizontal strips of controls printed by their kind (page header,
// title, column header, detail, column footer, summary, page footer), and
// the sub-detail, which repeats its own bands once a record of its data.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/report/RLControls.h"

namespace vero::documents::report {

enum class TRLBandType { btHeader, btTitle, btColumnHeader, btDetail, btColumnFooter, btSummary, btFooter };
enum class TRLPageBreaking { pbNone, pbBeforePrint };

class TRLReport;

class TRLCustomBand {
 public:
  explicit TRLCustomBand(std::string AName) : Name(std::move(AName)) {}
  virtual ~TRLCustomBand() = default;
  TRLCustomBand(const TRLCustomBand&) = delete;
  TRLCustomBand& operator=(const TRLCustomBand&) = delete;
  std::string Name;
  bool Visible = true;
};

class TRLBand : public TRLCustomBand {
 public:
  TRLBand(std::string AName, TRLBandType AType, double AHeight)
      : TRLCustomBand(std::move(AName)), BandType(AType), Height(AHeight) {}

  TRLBandType BandType;  // may change at run time, before the band prints
  double Height;         // pixels
  // Grows to hold its controls (memos that grew, controls moved down).
  bool AutoExpand = false;
  // Printed against the bottom of the page's free space.
  bool AlignToBottom = false;
  TRLPageBreaking PageBreaking = TRLPageBreaking::pbNone;
  std::function<void(TRLBand& Sender, bool& PrintIt)> BeforePrint;
  std::function<void(TRLBand& Sender)> AfterPrint;

  // A control of kind T, owned by the band, at its designed place.
  template <typename T>
  T& Add(const std::string& AName, double ALeft, double ATop, double AWidth, double AHeight) {
    auto c = std::make_unique<T>(AName);
    c->SetBounds(ALeft, ATop, AWidth, AHeight);
    c->FParent = this;
    T& ref = *c;
    FControls.push_back(std::move(c));
    return ref;
  }
  const std::vector<std::unique_ptr<TRLControl>>& Controls() const { return FControls; }
  TRLControl* FindControl(const std::string& AName) const;

  // The height it prints with, in pixels.
  double PrintHeight(const TRLCanvas& ACanvas) const;

 private:
  std::vector<std::unique_ptr<TRLControl>> FControls;
};

class TRLSubDetail : public TRLCustomBand {
 public:
  using TRLCustomBand::TRLCustomBand;

  // Its records: the rows of DataSource, or as OnDataRecord says (RecNo
  // from 1; setting Eof ends the data before that record).
  TRLDataSet* DataSource = nullptr;
  std::function<void(TRLSubDetail& Sender, int RecNo, bool& Eof)> OnDataRecord;
  std::function<void(TRLSubDetail& Sender, bool& PrintIt)> BeforePrint;

  // Header kinds print before the records, detail once a record, footer
  // and summary kinds after them.
  TRLBand& AddBand(const std::string& AName, TRLBandType AType, double AHeight);
  const std::vector<std::unique_ptr<TRLBand>>& Bands() const { return FBands; }
  int RecNo() const { return FRecNo; }

 private:
  friend class TRLLayoutEngine;
  std::vector<std::unique_ptr<TRLBand>> FBands;
  int FRecNo = 0;
};

}  // namespace vero::documents::report
