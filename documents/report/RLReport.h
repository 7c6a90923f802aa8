#pragma once
// A report: paper, margins, bands and sub-details in the order they were
// declared, its data, and the next report of a chain. Prepare lays it out
// into a display list; the filters and the printer take it from there.
//
// A form is a class that derives from TRLReport and, in its constructor,
// declares its bands and controls as members under their designed names,
// binding each handler to a member function with Handler():
//
//   rlbTitulo = &AddBand("rlbTitulo", TRLBandType::btTitle, 40);
//   rllTitulo = &rlbTitulo->Add<TRLLabel>("rllTitulo", 0, 10, 718, 20);
//   rlbTitulo->BeforePrint = Handler(&TMyForm::rlbTituloBeforePrint);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/report/RLBand.h"
#include "documents/report/RLDisplayList.h"

namespace vero::documents::report {

enum class TRLPaperSize { fpA4, fpA5, fpRoll, fpCustom };
enum class TRLOrientation { poPortrait, poLandscape };

struct TRLPageSetup {
  TRLPaperSize PaperSize = TRLPaperSize::fpA4;
  TRLOrientation Orientation = TRLOrientation::poPortrait;
  double RollWidth = 80;  // mm, for rolls; their height follows the content
  double CustomHeight = 400;  // mm, the height of fpCustom pages (RollWidth wide)
  double PaperWidth() const;
  double PaperHeight() const;  // 0 for a roll
};

struct TRLMargins {
  double Top = 10, Bottom = 10, Left = 10, Right = 10;  // mm
};

class TRLReport {
 public:
  TRLReport();
  virtual ~TRLReport();
  TRLReport(const TRLReport&) = delete;
  TRLReport& operator=(const TRLReport&) = delete;

  std::string Name;
  std::string Title;  // the print job's and the PDF's name
  TRLPageSetup PageSetup;
  TRLMargins Margins;
  TRLFont Font;  // the font new text controls take
  // The records of the detail bands: DataSource's rows, or as OnDataRecord
  // says; without either one record.
  TRLDataSet* DataSource = nullptr;
  std::function<void(TRLReport& Sender, int RecNo, bool& Eof)> OnDataRecord;
  std::function<void(TRLReport& Sender, bool& PrintIt)> BeforePrint;
  // Chained reports print after this one in the same job.
  TRLReport* NextReport = nullptr;
  // Its pages are numbered from 1 instead of following the report before.
  bool ResetPageNumber = false;
  // Pixels between the left margin and the bands: room for controls of the
  // background that run beside them (a side strip). May change while the
  // report is laid out; a band prints where the value stands when it does.
  double BandsIndent = 0;

  TRLBand& AddBand(const std::string& AName, TRLBandType AType, double AHeight);
  // A control behind the bands of every page (a watermark), placed from the
  // page's top-left margin corner and painted before any band.
  template <typename T>
  T& AddBackground(const std::string& AName, double ALeft, double ATop, double AWidth, double AHeight) {
    return FBackground.Add<T>(AName, ALeft, ATop, AWidth, AHeight);
  }
  const TRLBand& Background() const { return FBackground; }
  TRLSubDetail& AddSubDetail(const std::string& AName);
  const std::vector<std::unique_ptr<TRLCustomBand>>& Bands() const { return FBands; }
  // Bands of one kind print in the order they stand: this moves ABand to
  // right after AAfter (to the front when AAfter is nullptr), as when a band
  // changes its kind at run time and must print after the ones it joins.
  void MoveBand(const TRLCustomBand& ABand, const TRLCustomBand* AAfter);
  // A text control of kind T with the report's font.
  template <typename T>
  T& AddText(TRLBand& ABand, const std::string& AName, double ALeft, double ATop, double AWidth, double AHeight) {
    T& c = ABand.Add<T>(AName, ALeft, ATop, AWidth, AHeight);
    c.Font = Font;
    return c;
  }

  // While laying out: the page number within its chain segment, the
  // current record, and asking for a new page before the next band.
  int PageNumber() const { return FPageNumber; }
  int RecNo() const { return FRecNo; }
  void NewPage() { FNewPageAsked = true; }

  // Lays this report and the ones chained after it out.
  TRLDisplayList Prepare();

 protected:
  // A member function of the form as a handler of one of its bands or
  // controls.
  template <typename TForm, typename... TArgs>
  std::function<void(TArgs...)> Handler(void (TForm::*AMethod)(TArgs...)) {
    TForm* self = static_cast<TForm*>(this);
    return [self, AMethod](TArgs... args) { (self->*AMethod)(std::forward<TArgs>(args)...); };
  }

 private:
  friend class TRLLayoutEngine;
  std::vector<std::unique_ptr<TRLCustomBand>> FBands;
  TRLBand FBackground{"", TRLBandType::btHeader, 0};
  int FPageNumber = 0;
  int FRecNo = 0;
  bool FNewPageAsked = false;
};

}  // namespace vero::documents::report
