// The first pass: bands by kind, page breaks, growing bands, chained reports
// and rolls, read from the display list.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "documents/report/RLReport.h"
#include "documents/tests/report/ReportTestForm.h"

namespace vero::documents::report::testing {
namespace {

// Run points into the display list that was searched, so the list must outlive the result. Page
// stays -1 and Run null when nothing matched.
struct TFound {
  int Page = -1;  // from 1
  const TRLTextRun* Run = nullptr;
};

// Every run of a text, in page order.
std::vector<TFound> FindAll(const TRLDisplayList& AList, const std::string& AText) {
  // Texts are compared whole, so "D2" does not match the run "D20".
  std::vector<TFound> found;
  for (std::size_t p = 0; p < AList.Pages.size(); ++p)
    for (const TRLItem& item : AList.Pages[p].Items)
      if (const auto* t = std::get_if<TRLTextRun>(&item); t && t->Text == AText)
        found.push_back({static_cast<int>(p) + 1, t});
  return found;
}

// The first match in page order. Tests may compare Page with -1 to prove a text is missing, but
// must know the text is there before they pass the result to TopOf or read Run.
TFound Find(const TRLDisplayList& AList, const std::string& AText) {
  auto all = FindAll(AList, AText);
  return all.empty() ? TFound{} : all.front();
}

// A report of bands of whole millimetres, each with one label naming it.
class TBandas : public TRLReport {
 public:
  // The label is as high as its band and starts at its top, so the label's top, which TopOf works
  // out, is also the band's. The caption repeats the name, so a test finds a band by the name it
  // gave.
  TRLBand& Banda(const std::string& AName, TRLBandType AType, double AMm) {
    TRLBand& b = AddBand(AName, AType, MmToPx(AMm));
    TRLLabel& l = AddText<TRLLabel>(b, "rll" + AName, 0, 0, 300, MmToPx(AMm));
    l.Caption = AName;
    return b;
  }
  // Adds a detail band driven by a count instead of a data set. Its label prints D1, D2 and so on,
  // one for each record.
  void Itens(int ANumero, double AMm) {
    TRLBand& b = AddBand("item", TRLBandType::btDetail, MmToPx(AMm));
    TRLLabel& l = AddText<TRLLabel>(b, "rllItem", 0, 0, 300, MmToPx(AMm));
    // The handler keeps this object's address, so a TBandas must stay where it was built until
    // Prepare has run.
    l.BeforeText = [this](TRLCustomText&, std::string& AText, bool&) { AText = "D" + std::to_string(RecNo()); };
    // Records count from 1 and the end is the first number past the last: with 3 items, records 1
    // to 3 print and 4 sets AEof.
    OnDataRecord = [ANumero](TRLReport&, int ARecNo, bool& AEof) { AEof = ARecNo > ANumero; };
  }
};

// Where the top of a band's label lies: its baseline less the ascent.
double TopOf(const TFound& f) {
  // The ascent depends on the font of the run. Taking 0.905 for 10 point Courier would shift the
  // result by 0.072 x 10 x 25.4 / 72 = 0.25 mm, far beyond the 1e-6 the tests allow.
  const double ascent = f.Run->Font == "Courier" ? 0.833 : f.Run->Font == "Times" ? 0.891 : 0.905;
  // Font sizes are in points and run positions in millimetres from the page's top edge, hence 25.4
  // / 72. The result includes the top margin: a band at the very start of a page gives 10.
  return f.Run->Y - ascent * f.Run->Size * 25.4 / 72;
}

TEST(RLLayout, PageBreaksByBandKind) {
  // A4 with 10 mm margins: 277 mm of room; header 20, column header 10 and
  // footer 17 leave 230 mm of details on every page, 200 on the first
  // (which also has the 30 mm title).
  struct TCase {
    int records;
    double detailMm;
    int pages;
    int lastOnFirstPage;
  };
  // 21 records put 20 on page 1 and one on page 2. Later pages have no title and hold 23, so 50
  // records split 20 + 23 + 7. Details of 150 mm go one to a page, as neither 200 nor 230 mm holds
  // two.
  const TCase cases[] = {{5, 10, 1, 5}, {20, 10, 1, 20}, {21, 10, 2, 20}, {50, 10, 3, 20}, {3, 150, 3, 1}};
  for (const TCase& c : cases) {
    TBandas r;
    r.Banda("H", TRLBandType::btHeader, 20);
    r.Banda("T", TRLBandType::btTitle, 30);
    r.Banda("C", TRLBandType::btColumnHeader, 10);
    r.Itens(c.records, c.detailMm);
    r.Banda("F", TRLBandType::btFooter, 17);
    const TRLDisplayList list = r.Prepare();
    const std::string what = std::to_string(c.records) + " x " + std::to_string(c.detailMm);
    ASSERT_EQ(static_cast<int>(list.Pages.size()), c.pages) << what;
    EXPECT_EQ(FindAll(list, "H").size(), static_cast<std::size_t>(c.pages)) << what;
    EXPECT_EQ(FindAll(list, "C").size(), static_cast<std::size_t>(c.pages)) << what;
    ASSERT_EQ(FindAll(list, "T").size(), 1u) << what;
    EXPECT_EQ(Find(list, "T").Page, 1);
    // 10 mm of margin and 20 of header lie above the title, which prints before the column header.
    EXPECT_NEAR(TopOf(Find(list, "T")), 30, 1e-6);
    EXPECT_EQ(Find(list, "D" + std::to_string(c.lastOnFirstPage)).Page, 1) << what;
    // When the first page holds all the records the next one does not exist, and Find answers -1:
    // D6 of 5 records.
    EXPECT_EQ(Find(list, "D" + std::to_string(c.lastOnFirstPage + 1)).Page, c.records > c.lastOnFirstPage ? 2 : -1)
        << what;
    // The footer sits against the bottom margin on every page.
    for (const TFound& f : FindAll(list, "F")) EXPECT_NEAR(TopOf(f), 297 - 10 - 17, 1e-6) << what;
    // A page's first detail comes right under the column header.
    for (const TRLPage& page : list.Pages) EXPECT_EQ(page.Count, c.pages);
    if (c.pages > 1) {
      // 10 mm of margin, 20 of header and 10 of column header; the title takes no room here.
      EXPECT_NEAR(TopOf(Find(list, "D" + std::to_string(c.lastOnFirstPage + 1))), 40, 1e-6) << what;
    }
  }
}

// Each case builds its bands and hooks in setUp, then judges the display list in check. The
// handlers run inside Prepare, between the two.
TEST(RLLayout, HandlersBreakHideAndRetypeBands) {
  struct TCase {
    const char* name;
    std::function<void(TBandas&)> setUp;
    std::function<void(const TRLDisplayList&)> check;
  };
  const TCase cases[] = {
      {"page break before the summary",
       [](TBandas& r) {
         r.Itens(3, 10);
         // Three details of 10 mm leave plenty of room on page 1, so the break can come from this
         // setting alone.
         r.Banda("S", TRLBandType::btSummary, 10).PageBreaking = TRLPageBreaking::pbBeforePrint;
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 2u);
         EXPECT_EQ(Find(l, "S").Page, 2);
         EXPECT_NEAR(TopOf(Find(l, "S")), 10, 1e-6);
       }},
      {"a handler asks for a new page",
       [](TBandas& r) {
         r.Itens(4, 10);
         r.Bands()[0]->Name = "item";
         // The detail band is the first one added, hence index 0. Its BeforePrint runs for each
         // record, before the band is placed.
         static_cast<TRLBand&>(*r.Bands()[0]).BeforePrint = [&r](TRLBand&, bool&) {
           // The band that is about to print goes to the new page itself: D3 opens page 2 at the
           // 10 mm margin, and D2 stays the last on page 1.
           if (r.RecNo() == 3) r.NewPage();
         };
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 2u);
         EXPECT_EQ(Find(l, "D2").Page, 1);
         EXPECT_EQ(Find(l, "D3").Page, 2);
         EXPECT_NEAR(TopOf(Find(l, "D3")), 10, 1e-6);
       }},
      {"a footer hidden from page 2 on",
       [](TBandas& r) {
         r.Itens(40, 10);
         r.Banda("F", TRLBandType::btFooter, 17).BeforePrint = [&r](TRLBand&, bool& APrint) {
           // The handler runs again for each page's footer. On page 1 the 17 mm footer leaves 260
           // mm, 26 details of 10; the other 14 go to page 2.
           APrint = r.PageNumber() == 1;
         };
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 2u);
         EXPECT_EQ(FindAll(l, "F").size(), 1u);
         EXPECT_EQ(Find(l, "D26").Page, 1);
         EXPECT_EQ(Find(l, "D27").Page, 2);
       }},
      {"a title turned into a footer before printing",
       [](TBandas& r) {
         r.Itens(1, 10);
         TRLBand& t = r.Banda("T", TRLBandType::btTitle, 20);
         // The report's BeforePrint comes before any band is placed, so the new kind decides where
         // the band goes: 297 - 10 - 20 = 267 mm instead of the top of the page.
         r.BeforePrint = [&t](TRLReport&, bool&) { t.BandType = TRLBandType::btFooter; };
       },
       [](const TRLDisplayList& l) { EXPECT_NEAR(TopOf(Find(l, "T")), 297 - 10 - 20, 1e-6); }},
      {"a summary kept at the bottom",
       [](TBandas& r) {
         r.Itens(2, 10);
         // Without this the summary would follow the second detail at 30 mm. With it, it stands
         // right above the 20 mm footer, at 252 mm.
         r.Banda("S", TRLBandType::btSummary, 15).AlignToBottom = true;
         r.Banda("F", TRLBandType::btFooter, 20);
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 1u);
         EXPECT_NEAR(TopOf(Find(l, "S")), 297 - 10 - 20 - 15, 1e-6);
       }},
      {"a control's handler leaves it out on one record",
       [](TBandas& r) {
         r.Itens(3, 10);
         auto& band = static_cast<TRLBand&>(*r.Bands()[0]);
         // This is the handler of the label, not of the band, so clearing APrint drops the text
         // alone. D3 therefore lies at 10 + 2 x 10 = 30 mm, as if D2 had printed.
         band.Controls()[0]->BeforePrint = [&r](TRLControl&, bool& APrint) { APrint = r.RecNo() != 2; };
       },
       [](const TRLDisplayList& l) {
         EXPECT_EQ(Find(l, "D1").Page, 1);
         EXPECT_EQ(Find(l, "D2").Page, -1);
         EXPECT_NEAR(TopOf(Find(l, "D3")), 30, 1e-6) << "the band still takes its place";
       }},
      {"a page number's handler sees the number",
       [](TBandas& r) {
         r.Itens(30, 10);
         TRLBand& f = r.Banda("F", TRLBandType::btFooter, 10);
         TRLSystemInfo& n = r.AddText<TRLSystemInfo>(f, "rlsPagina", 400, 0, 100, 20);
         n.Text = "p";
         // AText arrives with the prefix and number already joined, "p1", and the handler wraps
         // that into "[p1]".
         n.BeforeText = [](TRLCustomText&, std::string& AText, bool&) { AText = "[" + AText + "]"; };
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 2u);
         EXPECT_EQ(Find(l, "[p1]").Page, 1);
         EXPECT_EQ(Find(l, "[p2]").Page, 2);
       }},
      {"headers turned into footers and moved after the footer they join",
       [](TBandas& r) {
         TRLBand& h1 = r.Banda("H1", TRLBandType::btHeader, 20);
         TRLBand& h2 = r.Banda("H2", TRLBandType::btHeader, 5);
         r.Itens(1, 10);
         TRLBand& f = r.Banda("F", TRLBandType::btFooter, 30);
         r.BeforePrint = [&](TRLReport& ASelf, bool&) {
           // Both bands change kind before the layout starts, so no header is left and D1 begins
           // at the top margin.
           h1.BandType = h2.BandType = TRLBandType::btFooter;
           // MoveBand puts the first band right after the second. H2 goes behind F, then H1 behind
           // H2, so the second call relies on the first. Footers stack in that order and end at
           // the bottom margin: 30 + 5 + 20 = 55 mm from F's top.
           ASelf.MoveBand(h2, &f);
           ASelf.MoveBand(h1, &h2);
         };
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 1u);
         // F, then H2, then H1 down to the bottom margin.
         EXPECT_NEAR(TopOf(Find(l, "F")), 297 - 10 - 55, 1e-6);
         EXPECT_NEAR(TopOf(Find(l, "H2")), 297 - 10 - 25, 1e-6);
         EXPECT_NEAR(TopOf(Find(l, "H1")), 297 - 10 - 20, 1e-6);
         EXPECT_NEAR(TopOf(Find(l, "D1")), 10, 1e-6);
       }},
      {"a band moved to the front prints first of its kind",
       [](TBandas& r) {
         r.Banda("A", TRLBandType::btTitle, 10);
         TRLBand& b = r.Banda("B", TRLBandType::btTitle, 10);
         // A null second argument means the front of the list, so B takes the 10 mm place and
         // pushes A to 20.
         r.MoveBand(b, nullptr);
       },
       [](const TRLDisplayList& l) {
         EXPECT_NEAR(TopOf(Find(l, "B")), 10, 1e-6);
         EXPECT_NEAR(TopOf(Find(l, "A")), 20, 1e-6);
       }},
      {"bands indented beside a side strip, the indent dropped from page 2",
       [](TBandas& r) {
         r.Banda("H", TRLBandType::btHeader, 10);
         r.Itens(40, 10);
         r.BandsIndent = MmToPx(15);
         r.AddBackground<TRLLabel>("rllFaixa", 0, 0, MmToPx(10), MmToPx(10)).Caption = "FAIXA";
         // The footer closes page 1, so its AfterPrint changes the indent after all of that page's
         // bands are placed and before the header of page 2.
         r.Banda("F", TRLBandType::btFooter, 10).AfterPrint = [&r](TRLBand&) { r.BandsIndent = 0; };
       },
       [](const TRLDisplayList& l) {
         ASSERT_EQ(l.Pages.size(), 2u);
         const auto x = [&](const std::string& AText, int APage) {
           for (const TFound& f : FindAll(l, AText))
             if (f.Page == APage) return f.Run->X;
           // A text missing from the page gives -1, which fails the comparison instead of reading
           // a null run.
           return -1.0;
         };
         EXPECT_NEAR(x("FAIXA", 1), 10, 1e-6) << "the background keeps the margin";
         // 10 mm of margin plus the 15 mm indent.
         EXPECT_NEAR(x("H", 1), 25, 1e-6);
         EXPECT_NEAR(x("D1", 1), 25, 1e-6);
         EXPECT_NEAR(x("H", 2), 10, 1e-6);
       }},
      {"a report whose handler says not to print",
       [](TBandas& r) {
         r.Itens(2, 10);
         r.BeforePrint = [](TRLReport&, bool& APrint) { APrint = false; };
       },
       [](const TRLDisplayList& l) { EXPECT_TRUE(l.Pages.empty()); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new report for each case, alive until check is done, since the handlers refer to it and to
    // its bands.
    TBandas r;
    c.setUp(r);
    // A failed ASSERT in check leaves only that function, so the remaining cases still run; the
    // trace above names the one that failed.
    c.check(r.Prepare());
  }
}

TEST(RLLayout, MemosGrowByWholeLinesAndTheirBandsWithThem) {
  // Courier 10: 2.117 mm a character, so 28 to the 60 mm line; a line is
  // (0.833 + 0.300) x 10 pt = 4.00 mm high.
  const double line = 1.133 * 10 * 25.4 / 72;
  struct TCase {
    const char* text;
    bool autoSize;
    std::size_t lines;
    double bandMm;
  };
  // The fourth text breaks between words: two words and a space take 21 characters, a third would
  // make 32, over the 28 that fit. The fifth has no space and is cut inside the word, 62
  // characters as 28 + 28 + 6. The fixed memo shows two lines because 8.5 / 4.00 is a little over
  // 2.
  const TCase cases[] = {
      {"uma linha", true, 1, 10},
      {"linha 1\nlinha 2\nlinha 3\nlinha 4", true, 4, 4 * line + 2},
      // A lone carriage return (a line-break marker replaced) and CR LF
      // each end one line.
      {"linha 1\rlinha 2\r\nlinha 3", true, 3, 3 * line + 2},
      {"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd", true, 2, 2 * line + 2},
      {"abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", true, 3, 3 * line + 2},
      // Without AutoSize the memo keeps its 8.5 mm and shows the whole lines
      // that fit; the band still holds it (2 + 8.5 mm).
      {"linha 1\nlinha 2\nlinha 3\nlinha 4", false, 2, 10.5},
  };
  for (const TCase& c : cases) {
    TRLReport r;
    r.Font = {"Courier New", 10};
    TRLBand& b = r.AddBand("rlbObs", TRLBandType::btDetail, MmToPx(10));
    // Lets the band grow with its memo; its designed 10 mm remain the least it takes.
    b.AutoExpand = true;
    TRLMemo& m = r.AddText<TRLMemo>(b, "rlmObs", 0, MmToPx(2), MmToPx(60), MmToPx(8.5));
    m.AutoSize = c.autoSize;
    m.SetText(c.text);
    // A second detail band right below the first. Its top shows how high the first one became.
    TRLBand& after = r.AddBand("rlbDepois", TRLBandType::btDetail, MmToPx(5));
    r.AddText<TRLLabel>(after, "rllDepois", 0, 0, 100, MmToPx(5)).Caption = "depois";
    const TRLDisplayList l = r.Prepare();
    // Each printed line of the memo is one run, so counting the runs other than "depois" counts
    // the lines.
    std::size_t runs = 0;
    for (const TRLItem& i : l.Pages[0].Items)
      if (const auto* t = std::get_if<TRLTextRun>(&i); t && t->Text != "depois") {
        EXPECT_LE(t->Text.size(), 28u) << t->Text;
        ++runs;
      }
    EXPECT_EQ(runs, c.lines) << c.text;
    // The larger of the two heights counts: two lines need 2 x 4.00 + 2, just under 10 mm, so the
    // band keeps its 10 and "depois" starts at 20. Four lines need about 18 and move it to 28.
    EXPECT_NEAR(TopOf(Find(l, "depois")), 10 + std::max(10.0, c.bandMm), 1e-6) << c.text;
  }
}

// A watermark lies behind the bands: first on every page, placed from the
// margins' corner whatever the bands above it, and it takes no room.
TEST(RLLayout, BackgroundControlsPaintFirstOnEveryPage) {
  TBandas r;
  r.Banda("cab", TRLBandType::btHeader, 20);
  r.Itens(40, 20);  // 40 bands of 20 mm: several pages
  // Added after the bands on purpose: its place at the front of the page must not depend on the
  // order of the calls.
  TRLDraw& marca = r.AddBackground<TRLDraw>("rliMarca", MmToPx(30), MmToPx(100), MmToPx(50), MmToPx(40));
  const TRLDisplayList l = r.Prepare();
  // The header leaves 257 mm, 12 bands of 20, so the 40 items take four pages. More than two make
  // sure that middle pages are checked too.
  ASSERT_GT(l.Pages.size(), 2u);
  for (const TRLPage& p : l.Pages) {
    ASSERT_FALSE(p.Items.empty());
    // get_if gives null when the first item is of another kind, so this checks both the order and
    // the shape.
    const auto* rect = std::get_if<TRLRectItem>(&p.Items.front());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->X, r.Margins.Left + 30, 1e-6);
    EXPECT_NEAR(rect->Y, r.Margins.Top + 100, 1e-6);
    EXPECT_NEAR(rect->W, 50, 1e-6);
  }
  // The header still starts at the top margin.
  EXPECT_NEAR(TopOf(Find(l, "cab")), r.Margins.Top, 0.05);
  // Hidden, it prints nowhere.
  marca.Visible = false;
  // The same report is prepared a second time. Pages is a data member, so the loop keeps the
  // temporary list alive until it ends.
  for (const TRLPage& p : r.Prepare().Pages)
    for (const TRLItem& i : p.Items) EXPECT_EQ(std::get_if<TRLRectItem>(&i), nullptr);
}

TEST(RLLayout, ChainedReportsRestartPageNumbers) {
  struct TCase {
    bool reset;
    std::vector<std::pair<int, int>> numbers;  // number, count of each page
  };
  const TCase cases[] = {
      {true, {{1, 2}, {2, 2}, {1, 3}, {2, 3}, {3, 3}}},
      {false, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
  };
  for (const TCase& c : cases) {
    TfrlTeste a, b;
    for (int i = 1; i <= 20; ++i) a.dsItens.Append({std::to_string(i), "item", "1,00"});
    for (int i = 1; i <= 40; ++i) b.dsItens.Append({std::to_string(i), "item", "1,00"});
    // Item bands of 60 pixels (15.9 mm): 15 on a first page, 16 on the
    // next ones, so 20 and 40 items take 2 and 3 pages.
    a.rlbItem->Height = b.rlbItem->Height = 60;
    // Preparing the first report also prepares the chained one, and both sets of pages come back
    // in one list.
    a.NextReport = &b;
    // Set on the second report, where the count would begin again. When true, the totals are
    // separate as well: x/2 for the first report and x/3 for the second. When false, all five
    // pages share one count.
    b.ResetPageNumber = c.reset;
    const TRLDisplayList l = a.Prepare();
    ASSERT_EQ(l.Pages.size(), c.numbers.size());
    for (std::size_t p = 0; p < l.Pages.size(); ++p) {
      EXPECT_EQ(l.Pages[p].Number, c.numbers[p].first) << p;
      EXPECT_EQ(l.Pages[p].Count, c.numbers[p].second) << p;
      // The printed text must agree with the page's own fields, so page 1 has to show the final
      // total although it is laid out before the last page.
      const std::string folha =
          "FOLHA " + std::to_string(c.numbers[p].first) + "/" + std::to_string(c.numbers[p].second);
      bool seen = false;
      for (const TRLItem& i : l.Pages[p].Items)
        if (const auto* t = std::get_if<TRLTextRun>(&i); t && t->Text == folha) seen = true;
      EXPECT_TRUE(seen) << folha;
    }
    // Each report prints its own title once, on its first page.
    EXPECT_EQ(a.TitulosImpressos, 1);
    EXPECT_EQ(b.TitulosImpressos, 1);
  }
}

TEST(RLLayout, SubDetailRepeatsItsBandsOncePerRecord) {
  TBandas r;
  // The report has no data source, so this detail band prints once, ahead of the sub-detail.
  r.Banda("cabecalho", TRLBandType::btDetail, 10);
  TRLSubDetail& sub = r.AddSubDetail("subItens");
  TRLDataSet itens({"nome"});
  for (const char* n : {"um", "dois", "tres"}) itens.Append({n});
  // The sub-detail runs through its own data set: its detail band prints for each of the three
  // rows, its summary once after them.
  sub.DataSource = &itens;
  TRLBand& linha = sub.AddBand("rlbItens", TRLBandType::btDetail, MmToPx(8));
  TRLDBText& nome = r.AddText<TRLDBText>(linha, "rldbNome", 0, 0, 200, MmToPx(8));
  nome.DataSource = &itens;
  nome.DataField = "nome";
  TRLBand& fim = sub.AddBand("rlbFim", TRLBandType::btSummary, MmToPx(6));
  r.AddText<TRLLabel>(fim, "rllFim", 0, 0, 200, MmToPx(6)).Caption = "fim";
  const TRLDisplayList l = r.Prepare();
  EXPECT_NEAR(TopOf(Find(l, "cabecalho")), 10, 1e-6);
  // The 10 mm band above ends at 20. The rows then step by 8 mm, 20, 28 and 36, and the summary
  // follows at 44.
  EXPECT_NEAR(TopOf(Find(l, "um")), 20, 1e-6);
  EXPECT_NEAR(TopOf(Find(l, "dois")), 28, 1e-6);
  EXPECT_NEAR(TopOf(Find(l, "tres")), 36, 1e-6);
  EXPECT_NEAR(TopOf(Find(l, "fim")), 44, 1e-6);
}

TEST(RLLayout, PaperSizesAndRolls) {
  struct TCase {
    TRLPaperSize paper;
    TRLOrientation orientation;
    double w, h;
  };
  const TCase cases[] = {{TRLPaperSize::fpA4, TRLOrientation::poPortrait, 210, 297},
                         {TRLPaperSize::fpA4, TRLOrientation::poLandscape, 297, 210},
                         {TRLPaperSize::fpA5, TRLOrientation::poPortrait, 148, 210},
                         {TRLPaperSize::fpA5, TRLOrientation::poLandscape, 210, 148}};
  for (const TCase& c : cases) {
    TBandas r;
    r.PageSetup.PaperSize = c.paper;
    r.PageSetup.Orientation = c.orientation;
    r.Itens(1, 10);
    const TRLDisplayList l = r.Prepare();
    ASSERT_EQ(l.Pages.size(), 1u);
    EXPECT_EQ(l.Pages[0].Width, c.w);
    EXPECT_EQ(l.Pages[0].Height, c.h);
  }
  // A roll never breaks: its one page is as long as its content.
  TBandas roll;
  roll.PageSetup.PaperSize = TRLPaperSize::fpRoll;
  roll.PageSetup.RollWidth = 80;
  // The second value is the bottom margin. It is the only 3, so the sums below would show the top
  // and bottom margins swapped.
  roll.Margins = {2, 3, 2, 2};
  roll.Banda("H", TRLBandType::btHeader, 15);
  roll.Itens(100, 5);
  roll.Banda("F", TRLBandType::btFooter, 10);
  const TRLDisplayList l = roll.Prepare();
  ASSERT_EQ(l.Pages.size(), 1u);
  EXPECT_EQ(l.Pages[0].Width, 80);
  // 530 mm in all, longer than any sheet. The footer follows the last item at 517 mm, as a roll
  // has no fixed bottom for it to sit against.
  EXPECT_NEAR(l.Pages[0].Height, 2 + 15 + 100 * 5 + 10 + 3, 1e-6);
  EXPECT_NEAR(TopOf(Find(l, "F")), 2 + 15 + 500, 1e-6);
}

TEST(RLLayout, SmallReportMatchesItsGolden) {
  TfrlTeste r;
  r.dsItens.Append({"001", "Caneta azul", "2,50"});
  // The quotes and the accented letter make the golden file cover the escaping of texts too.
  r.dsItens.Append({"002", "Caderno \"universitário\"", "18,90"});
  TRLBarcode& bar = r.rlbResumo->Add<TRLBarcode>("rlbBarras", 40, 4, 0, 20);
  bar.Caption = "1234";
  const std::string json = r.Prepare().ToJSON();
  const std::string golden = std::string(VERO_TEST_SOURCE_DIR) + "/golden/small-report.json";
  // With the variable set, the golden file is rewritten before it is compared, so that run proves
  // nothing about the change: read the file's differences before keeping it. The stream is a
  // temporary, closed at the end of this statement and so complete when it is read back below.
  if (std::getenv("VERO_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << json;
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << golden;
  // A comparison byte by byte; both streams are binary so that line ends are not converted.
  EXPECT_EQ(json, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

TEST(RLLayout, AutoSizedLabelsKeepTheirAnchor) {
  // Courier 10: 2.117 mm a character.
  struct TCase {
    TRLAlignment align;
    double left;  // mm from the band's left edge, for "ABCD" in a 50 mm label at 20 mm
  };
  const double w = 4 * 0.6 * 10 * 25.4 / 72;
  // The text is w = 8.47 mm wide and the label spans 20 to 70 mm. Shrinking keeps the left edge at
  // 20, the right edge at 70 (left becomes 61.53) or the middle at 45 (left becomes 40.77).
  const TCase cases[] = {{TRLAlignment::taLeftJustify, 20},
                         {TRLAlignment::taRightJustify, 70 - w},
                         {TRLAlignment::taCenter, 45 - w / 2}};
  for (const TCase& c : cases) {
    TRLReport r;
    r.Font = {"Courier New", 10};
    TRLBand& b = r.AddBand("b", TRLBandType::btDetail, 40);
    TRLLabel& l = r.AddText<TRLLabel>(b, "l", MmToPx(20), 0, MmToPx(50), 20);
    l.Caption = "ABCD";
    l.Alignment = c.align;
    l.AutoSize = true;
    // Adjusted by hand first, to read the new Width and Left. Prepare then works on a label that
    // already fits and must not move it again.
    l.AdjustSize(TRLCanvas());
    EXPECT_NEAR(PxToMm(l.Width), w, 1e-6);
    EXPECT_NEAR(PxToMm(l.Left), c.left, 1e-6);
    // The run points into the temporary list, which lives until the end of this statement; X has
    // to be read within it.
    EXPECT_NEAR(Find(r.Prepare(), "ABCD").Run->X, 10 + c.left, 1e-6);
  }
}

TEST(RLLayout, RefusalsWithTheirMessages) {
  TRLReport r;
  TRLBand& b = r.AddBand("b", TRLBandType::btDetail, 20);
  TRLLabel& l = b.Add<TRLLabel>("l", 0, 0, 10, 10);
  try {
    l.SetAngle(45);
    // Reached only when no exception came, so a refusal that stops happening fails the test
    // instead of passing unseen.
    FAIL();
  } catch (const ERLReportError& e) {
    EXPECT_EQ(e.Message(), "Ângulo inválido: 45 (use 0, 90 ou 270)");
  }
  TRLImage& i = b.Add<TRLImage>("i", 0, 0, 10, 10);
  try {
    i.LoadFromBytes("não é imagem");
    FAIL();
  } catch (const ERLReportError& e) {
    EXPECT_EQ(e.Message(), "Imagem em formato não reconhecido");
  }
  // The refused bytes leave the image as it was, without a picture.
  EXPECT_TRUE(i.Empty());
  TRLDataSet d({"a"});
  d.Append({"x"});
  // With a record selected, the unknown field name is the one thing left to refuse.
  d.SetRecNo(1);
  try {
    d.FieldByName("b");
    FAIL();
  } catch (const ERLReportError& e) {
    EXPECT_EQ(e.Message(), "Campo não encontrado: b");
  }
  r.Name = "RLOutro";
  TRLReport outro;
  TRLBand& alheia = outro.AddBand("alheia", TRLBandType::btTitle, 10);
  try {
    r.MoveBand(alheia, nullptr);
    FAIL();
  } catch (const ERLReportError& e) {
    EXPECT_EQ(e.Message(), "Banda \"alheia\" não pertence ao relatório \"RLOutro\"");
  }
  // The refused move leaves the list alone: it still holds just this report's own band.
  EXPECT_EQ(r.Bands().size(), 1u);
}

}  // namespace
}  // namespace vero::documents::report::testing
