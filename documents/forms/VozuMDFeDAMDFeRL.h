#pragma once
// The base of the DAMDFE form: the report and its PDF filter, the manifest
// and the printer of one print, and the class operations that make one
// form a manifest, print them as one job or export one.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/mdfe/MDFeClass.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

using mdfe::TMDFe;
class TVozuMDFeDAMDFeRL;

class TfrlDAMDFeRL : public report::TRLReport {
 public:
  using TCriarForm = std::unique_ptr<TfrlDAMDFeRL> (*)();

  TfrlDAMDFeRL();

  // Every manifest in one job, each numbered from page 1; nothing for none.
  static void Imprimir(TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<const TMDFe*>& ALista, TCriarForm ACriar);
  // The manifests chained into one PDF file (usually one).
  static void SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const std::vector<const TMDFe*>& ALista, const std::string& AFile,
                      TCriarForm ACriar);
  static void SavePDF(TVozuMDFeDAMDFeRL& ADAMDFe, const TMDFe& AMDFe, std::ostream& AStream, TCriarForm ACriar);

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  void DefinirInfoPDF();

  const TMDFe* fpMDFe = nullptr;
  TVozuMDFeDAMDFeRL* fpDAMDFe = nullptr;

 private:
  static std::vector<std::unique_ptr<TfrlDAMDFeRL>> Encadear(TVozuMDFeDAMDFeRL& ADAMDFe,
                                                              const std::vector<const TMDFe*>& ALista,
                                                              TCriarForm ACriar);
};

// "000.001.234": nine digits with the thousands separator.
std::string NumeroNoveDigitosMDFe(int64_t AValue);

}  // namespace vero::documents::forms
