#pragma once
// The independent judges of the writer's files: qpdf for structure, page
// count and media boxes, pdftotext for text and positions, pdftoppm and
// zbarimg for barcodes, Python's zlib for streams.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "documents/pdf/FPDFExt.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::pdf::testing {

using vero::testsupport::TToolSandbox;

constexpr double kMmPerPt = 25.4 / 72;

// A writer whose clock is fixed, so files are reproducible.
template <typename TBase>
class TFixedClock : public TBase {
 public:
  using TBase::TBase;
  rtl::TDateTime _now() const override { return rtl::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0); }
};
using TFixedPDF = TFixedClock<TFPDF>;
using TFixedPDFExt = TFixedClock<TFPDFExt>;

struct TWord {
  std::string text;
  double xMin, yMin, xMax, yMax;  // millimetres from the top left corner
};

struct TPageBox {
  double x0, y0, x1, y1;
};

class TPdfJudge {
 public:
  explicit TPdfJudge(const std::string& bytes) : box_("vero-pdf") { box_.Write("doc.pdf", bytes); }

  const TToolSandbox& Box() const { return box_; }

  // qpdf --check answers 0 with no warnings for a sound file.
  ::testing::AssertionResult Check(const std::string& extra = "") const {
    auto r = box_.Run("qpdf --check " + extra + " doc.pdf 2>&1");
    if (r.exitCode != 0 || r.output.find("No syntax or stream encoding errors found") == std::string::npos)
      return ::testing::AssertionFailure() << "qpdf --check: " << r.output;
    if (r.output.find("WARNING") != std::string::npos) return ::testing::AssertionFailure() << r.output;
    return ::testing::AssertionSuccess();
  }

  // Media box of every page, in points, as qpdf --json resolves it
  // (a page without its own inherits the page tree's).
  std::vector<TPageBox> MediaBoxes(const std::string& extra = "") const {
    const std::string script = R"PY(
import json, subprocess, sys
doc = json.loads(subprocess.check_output(["qpdf", "--json"] + sys.argv[1:] + ["doc.pdf"]))
objs = doc["qpdf"][1]
def val(ref): return objs["obj:" + ref]["value"]
for p in doc["pages"]:
    o = val(p["object"])
    while "/MediaBox" not in o: o = val(o["/Parent"])
    print(" ".join(str(v) for v in o["/MediaBox"]))
)PY";
    box_.Write("mb.py", script);
    const std::string out = box_.Must("python3 mb.py " + extra);
    std::vector<TPageBox> boxes;
    std::istringstream in(out);
    TPageBox b{};
    while (in >> b.x0 >> b.y0 >> b.x1 >> b.y1) boxes.push_back(b);
    return boxes;
  }

  std::string Layout(int page = 0) const {
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return box_.Must("pdftotext -layout" + pages + " doc.pdf -");
  }

  // Words of a page with their boxes in millimetres from the top left.
  std::vector<TWord> Words(int page = 1) const {
    const std::string html =
        box_.Must("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " doc.pdf -");
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<TWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      words.push_back({m[5].str(), std::stod(m[1].str()) * kMmPerPt, std::stod(m[2].str()) * kMmPerPt,
                       std::stod(m[3].str()) * kMmPerPt, std::stod(m[4].str()) * kMmPerPt});
    }
    return words;
  }

  // One entry of the document information as pdfinfo decodes it (UTF-8);
  // "(ausente)" when pdfinfo shows none. AExtra: pdfinfo options, such as
  // a password.
  std::string Info(const std::string& AChave, const std::string& AExtra = "") const {
    std::istringstream in(box_.Must("pdfinfo -enc UTF-8 " + AExtra + " doc.pdf"));
    for (std::string linha; std::getline(in, linha);) {
      if (linha.rfind(AChave + ":", 0) != 0) continue;
      const std::size_t inicio = linha.find_first_not_of(' ', AChave.size() + 1);
      return inicio == std::string::npos ? "" : linha.substr(inicio);
    }
    return "(ausente)";
  }

  // The symbols zbarimg reads from a 300 dpi rendering of a page.
  std::string Decode(int page = 1) const {
    box_.Must("pdftoppm -r 300 -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) +
              " doc.pdf page");
    return box_.Run("zbarimg -q page.png").output;
  }

 private:
  TToolSandbox box_;
};

// The bytes a writer produces once closed.
inline std::string Bytes(TFPDF& pdf) {
  std::ostringstream out;
  pdf.SaveToStream(out);
  return out.str();
}

// The message of the writer's exception raised by f, or "" when none.
template <typename F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const EFPDFError& e) {
    return e.what();
  }
  return "";
}

inline int CountOf(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
  return n;
}

inline const TWord* FindWord(const std::vector<TWord>& words, const std::string& text) {
  for (const TWord& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace vero::documents::pdf::testing
