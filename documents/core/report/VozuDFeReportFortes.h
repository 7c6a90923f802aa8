#pragma once
// Carries a document report's settings over to the report layer's objects
// of one printed form: the printer of the job, the margins, the PDF file,
// the logo image; and the two text-fitting helpers of the receipt forms.
// Every form of every family calls these, so they sit below the families.

#include <string>

#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/report/RLControls.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLPrinter.h"
#include "documents/report/RLReport.h"

namespace vero::documents {

class TDFeReportFortes {
 public:
  TDFeReportFortes() = delete;

  // The printer object belongs to one job, so a printer name or copy count
  // set for one document never reaches the next.
  static void AjustarReport(report::TRLPrinter& APrinter, const TVozuDFeReport& AConfig);
  static void AjustarMargem(report::TRLReport& AReport, const TVozuDFeReport& AConfig);
  // Refuses an empty name and any file outside the PDF folder; creates the
  // missing folders.
  static void AjustarFiltroPDF(report::TRLPDFFilter& AFiltro, TVozuDFeReport& AConfig, const std::string& AFile);
  // ALogo: a file name or the image's own bytes.
  static bool CarregarLogo(report::TRLImage& AImage, const std::string& ALogo);
  static void ReduzirFonteAteCaber(report::TRLMemo& AMemo, double AMinimo);
  // The '|'-separated parts spread by blanks to just under AWidth pixels.
  static std::string DistribuirTexto(const std::string& ATexto, double AWidth, const report::TRLFont& AFont);
  static void AjustarLogo(report::TRLImage& AImage, const TExpandeLogoMarcaConfig& AConfig);
};

}  // namespace vero::documents
