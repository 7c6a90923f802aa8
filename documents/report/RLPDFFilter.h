#pragma once
// The second pass: a display list written as PDF by the system's writer,
// to a file, a stream or bytes.

#include <functional>
#include <ostream>
#include <string>

#include "documents/report/RLDisplayList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::report {

class TRLPDFFilter {
 public:
  virtual ~TRLPDFFilter() = default;

  std::string FileName;
  // Entries left empty take the display list's (the title its job name).
  TRLDocumentInfo DocumentInfo;
  // Told of each character the fonts cannot show and what replaced it.
  std::function<void(const std::string&)> OnAlert;

  std::string Render(const TRLDisplayList& AList) const;
  void FilterPages(const TRLDisplayList& AList) const;  // to FileName
  void FilterPages(const TRLDisplayList& AList, std::ostream& AStream) const;

 protected:
  // The creation date written in the file; tests fix it.
  virtual rtl::TDateTime Now() const { return rtl::Now(); }
};

// Pages of a PDF as JPEG images on white, rendered by poppler and
// compressed by libjpeg with the quality given (1 to 100).
std::vector<std::string> RenderJPEG(const std::string& APdf, int ADpi = 150, int AQuality = 75);

}  // namespace vero::documents::report
