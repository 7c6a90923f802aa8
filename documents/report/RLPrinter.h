#pragma once
// Printing a report: the PDF the filter produced goes to the spooler as it
// is (no second rendering), with the printer's settings; a preview, when
// asked for and a display exists, opens that PDF in the desktop's viewer
// without waiting for it.

#include <functional>
#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/report/RLDisplayList.h"

namespace vero::documents::report {

class TRLReport;

class TRLPrinter {
 public:
  explicit TRLPrinter(std::shared_ptr<devices::ISpooler> ASpooler = nullptr);

  // Empty: the spooler's default printer. A name it does not know is told
  // to OnAlert and the default printer prints instead.
  std::string Impressora;
  int NumCopias = 1;
  bool MostraPreview = false;
  // The program that shows a PDF, given the file as its only argument.
  std::string Visualizador = "xdg-open";
  // Where the previewed PDF is written (the viewer reads it after Print
  // returns, so it stays); empty: the system's temporary folder.
  std::string PastaVisualizacao;
  std::function<void(const std::string&)> OnAlert;

  // The media name of a page size ("A4", "A5", else "Custom.WxHmm").
  static std::string MediaOf(double AWidth, double AHeight);
  // The printer the job goes to, after the rules above.
  std::string ResolvePrinter();

  // Prints (or previews) the report's display list; answers the job id,
  // 0 for a preview.
  int Print(const TRLDisplayList& AList, const std::string& APdf);
  int Print(TRLReport& AReport);

  // Whether a desktop is there to show a preview.
  static bool HasDisplay();
  // Starts the viewer on the file and returns at once.
  void OpenViewer(const std::string& AFileName);

 private:
  std::shared_ptr<devices::ISpooler> FSpooler;
};

}  // namespace vero::documents::report
