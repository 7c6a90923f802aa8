#include "documents/report/RLReport.h"

#include <algorithm>

#include "documents/report/RLCanvas.h"

namespace vero::documents::report {

namespace {

constexpr double kEps = 1e-6;

bool IsHeaderKind(TRLBandType t) {
  return t == TRLBandType::btHeader || t == TRLBandType::btTitle || t == TRLBandType::btColumnHeader;
}
bool IsFooterKind(TRLBandType t) {
  return t == TRLBandType::btColumnFooter || t == TRLBandType::btFooter || t == TRLBandType::btSummary;
}

}  // namespace

double TRLPageSetup::PaperWidth() const {
  switch (PaperSize) {
    case TRLPaperSize::fpA4: return Orientation == TRLOrientation::poPortrait ? 210 : 297;
    case TRLPaperSize::fpA5: return Orientation == TRLOrientation::poPortrait ? 148 : 210;
    case TRLPaperSize::fpRoll:
    case TRLPaperSize::fpCustom: return RollWidth;
  }
  return 210;
}

double TRLPageSetup::PaperHeight() const {
  switch (PaperSize) {
    case TRLPaperSize::fpA4: return Orientation == TRLOrientation::poPortrait ? 297 : 210;
    case TRLPaperSize::fpA5: return Orientation == TRLOrientation::poPortrait ? 210 : 148;
    case TRLPaperSize::fpRoll: return 0;
    case TRLPaperSize::fpCustom: return CustomHeight;
  }
  return 297;
}

TRLReport::TRLReport() = default;
TRLReport::~TRLReport() = default;

TRLBand& TRLReport::AddBand(const std::string& AName, TRLBandType AType, double AHeight) {
  auto band = std::make_unique<TRLBand>(AName, AType, AHeight);
  TRLBand& ref = *band;
  FBands.push_back(std::move(band));
  return ref;
}

TRLSubDetail& TRLReport::AddSubDetail(const std::string& AName) {
  auto sub = std::make_unique<TRLSubDetail>(AName);
  TRLSubDetail& ref = *sub;
  FBands.push_back(std::move(sub));
  return ref;
}

void TRLReport::MoveBand(const TRLCustomBand& ABand, const TRLCustomBand* AAfter) {
  if (&ABand == AAfter) return;
  const auto at = [&](const TRLCustomBand* ABusca) {
    return std::find_if(FBands.begin(), FBands.end(), [&](const auto& b) { return b.get() == ABusca; });
  };
  auto from = at(&ABand);
  if (from == FBands.end() || (AAfter != nullptr && at(AAfter) == FBands.end()))
    throw ERLReportError("Banda \"" + ABand.Name + "\" não pertence ao relatório \"" + Name + "\"");
  std::unique_ptr<TRLCustomBand> band = std::move(*from);
  FBands.erase(from);
  auto to = AAfter == nullptr ? FBands.begin() : std::next(at(AAfter));
  FBands.insert(to, std::move(band));
}

// The first pass: bands and controls to pages of display items.
class TRLLayoutEngine {
 public:
  TRLDisplayList Run(TRLReport& AFirst) {
    TRLDisplayList list;
    std::size_t segment = 0;
    for (TRLReport* r = &AFirst; r != nullptr; r = r->NextReport) {
      if (r == &AFirst || r->ResetPageNumber) {
        CloseSegment(segment);
        segment = FPages.size();
        FNumber = 0;
      }
      Layout(*r);
    }
    CloseSegment(segment);
    // After the layout: the report's handler may have named it.
    list.JobName = AFirst.Title;
    FCanvas.ResolveCounts(FPages);
    list.Pages = std::move(FPages);
    return list;
  }

 private:
  void CloseSegment(std::size_t AFrom) {
    const int count = static_cast<int>(FPages.size() - AFrom);
    for (std::size_t i = AFrom; i < FPages.size(); ++i) FPages[i].Count = count;
  }

  void Layout(TRLReport& AReport) {
    bool printIt = true;
    if (AReport.BeforePrint) AReport.BeforePrint(AReport, printIt);
    if (!printIt) return;
    R = &AReport;
    FRoll = AReport.PageSetup.PaperSize == TRLPaperSize::fpRoll;
    FFirstPageOfReport = true;
    StartPage();
    for (int recNo = 1; NextRecord(recNo); ++recNo) {
      R->FRecNo = recNo;
      for (const auto& item : R->FBands) {
        if (auto* band = dynamic_cast<TRLBand*>(item.get())) {
          if (band->BandType == TRLBandType::btDetail) PrintBand(*band);
        } else if (auto* sub = dynamic_cast<TRLSubDetail*>(item.get())) {
          PrintSubDetail(*sub);
        }
      }
    }
    ForKind(TRLBandType::btSummary, [&](TRLBand& b) { PrintBand(b); });
    FinishPage();
    R = nullptr;
  }

  bool NextRecord(int ARecNo) {
    if (R->DataSource) R->DataSource->SetRecNo(ARecNo);
    if (R->OnDataRecord) {
      bool eof = false;
      R->OnDataRecord(*R, ARecNo, eof);
      return !eof;
    }
    if (R->DataSource) return !R->DataSource->Eof();
    return ARecNo == 1;
  }

  template <typename F>
  void ForKind(TRLBandType AType, F&& AEach) {
    for (const auto& item : R->FBands)
      if (auto* band = dynamic_cast<TRLBand*>(item.get()); band && band->BandType == AType) AEach(*band);
  }

  void PrintSubDetail(TRLSubDetail& ASub) {
    if (!ASub.Visible) return;
    bool printIt = true;
    if (ASub.BeforePrint) ASub.BeforePrint(ASub, printIt);
    if (!printIt || !ASub.Visible) return;
    for (const auto& b : ASub.FBands)
      if (IsHeaderKind(b->BandType)) PrintBand(*b);
    for (int recNo = 1;; ++recNo) {
      if (ASub.DataSource) ASub.DataSource->SetRecNo(recNo);
      bool eof = ASub.DataSource ? ASub.DataSource->Eof() : false;
      if (ASub.OnDataRecord) {
        eof = false;
        ASub.OnDataRecord(ASub, recNo, eof);
      } else if (!ASub.DataSource) {
        eof = recNo > 1;
      }
      if (eof) break;
      ASub.FRecNo = recNo;
      for (const auto& b : ASub.FBands)
        if (b->BandType == TRLBandType::btDetail) PrintBand(*b);
    }
    for (const auto& b : ASub.FBands)
      if (IsFooterKind(b->BandType)) PrintBand(*b);
  }

  // Runs the band's handler; false when it is not to print.
  static bool WillPrint(TRLBand& ABand) {
    if (!ABand.Visible) return false;
    bool printIt = true;
    if (ABand.BeforePrint) ABand.BeforePrint(ABand, printIt);
    return printIt && ABand.Visible;
  }

  // A band of the page's flow, breaking the page where it does not fit.
  void PrintBand(TRLBand& ABand) {
    if (!WillPrint(ABand)) return;
    const bool asked = R->FNewPageAsked || ABand.PageBreaking == TRLPageBreaking::pbBeforePrint;
    R->FNewPageAsked = false;
    if (asked && FY > FDetailTop + kEps) NewPage();
    const double h = PxToMm(ABand.PrintHeight(FCanvas));
    if (!FRoll && FY + h > FLimit + kEps && FY > FDetailTop + kEps) NewPage();
    const double y = ABand.AlignToBottom && !FRoll ? std::max(FY, FLimit - h) : FY;
    Emit(ABand, y);
    FY = y + h;
    if (ABand.AfterPrint) ABand.AfterPrint(ABand);
  }

  // A band placed where it falls, without page breaks (page headers and
  // footers).
  double PlaceBand(TRLBand& ABand, double AY) {
    const double h = PxToMm(ABand.PrintHeight(FCanvas));
    Emit(ABand, AY);
    if (ABand.AfterPrint) ABand.AfterPrint(ABand);
    return h;
  }

  void Emit(TRLBand& ABand, double AY) { Emit(ABand, AY, PxToMm(R->BandsIndent)); }
  void Emit(TRLBand& ABand, double AY, double AIndent) {
    const double x = R->Margins.Left + AIndent;
    for (const auto& c : ABand.Controls()) {
      if (!c->Visible) continue;
      bool printIt = true;
      if (c->BeforePrint) c->BeforePrint(*c, printIt);
      if (printIt && c->Visible) c->Paint(FCanvas, x, AY);
    }
  }

  void NewPage() {
    FinishPage();
    StartPage();
  }

  void StartPage() {
    TRLPage page;
    page.Width = R->PageSetup.PaperWidth();
    page.Height = R->PageSetup.PaperHeight();
    page.Number = ++FNumber;
    FPages.push_back(std::move(page));
    FCanvas.PageIndex = FPages.size() - 1;
    FCanvas.Page = &FPages.back();
    FCanvas.PageNumber = FNumber;
    R->FPageNumber = FNumber;
    FY = R->Margins.Top;
    Emit(R->FBackground, FY, 0);
    // Room for the footers as they stand now; their handlers run at the
    // page's end.
    double footers = 0;
    ForKind(TRLBandType::btFooter, [&](TRLBand& b) {
      if (b.Visible) footers += PxToMm(b.PrintHeight(FCanvas));
    });
    ForKind(TRLBandType::btColumnFooter, [&](TRLBand& b) {
      if (b.Visible) footers += PxToMm(b.PrintHeight(FCanvas));
    });
    FLimit = FRoll ? 1e9 : page.Height - R->Margins.Bottom - footers;
    ForKind(TRLBandType::btHeader, [&](TRLBand& b) {
      if (WillPrint(b)) FY += PlaceBand(b, FY);
    });
    if (FFirstPageOfReport)
      ForKind(TRLBandType::btTitle, [&](TRLBand& b) {
        if (WillPrint(b)) FY += PlaceBand(b, FY);
      });
    FFirstPageOfReport = false;
    ForKind(TRLBandType::btColumnHeader, [&](TRLBand& b) {
      if (WillPrint(b)) FY += PlaceBand(b, FY);
    });
    FDetailTop = FY;
    R->FNewPageAsked = false;
  }

  void FinishPage() {
    ForKind(TRLBandType::btColumnFooter, [&](TRLBand& b) {
      if (WillPrint(b)) FY += PlaceBand(b, FY);
    });
    std::vector<TRLBand*> footers;
    double total = 0;
    ForKind(TRLBandType::btFooter, [&](TRLBand& b) {
      if (!WillPrint(b)) return;
      footers.push_back(&b);
      total += PxToMm(b.PrintHeight(FCanvas));
    });
    TRLPage& page = FPages.back();
    double y = FRoll ? FY : page.Height - R->Margins.Bottom - total;
    for (TRLBand* b : footers) y += PlaceBand(*b, y);
    if (FRoll) page.Height = y + R->Margins.Bottom;
  }

  TRLCanvas FCanvas;
  std::vector<TRLPage> FPages;
  TRLReport* R = nullptr;
  bool FRoll = false;
  bool FFirstPageOfReport = true;
  int FNumber = 0;
  double FY = 0, FLimit = 0, FDetailTop = 0;
};

TRLDisplayList TRLReport::Prepare() {
  TRLLayoutEngine engine;
  return engine.Run(*this);
}

}  // namespace vero::documents::report
