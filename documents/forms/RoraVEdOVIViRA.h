#pragma once
// The base of the DACTE forms: the report and its PDF filter, the CT-e and
// the printer of one print, the documents dataset of two columns, and the
// class operations that make a form of the chosen size for each CT-e,
// print them as one job or export them.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/cte/CTeClass.h"
#include "documents/report/RLDataSet.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

using cte::TCTe;
class TRoraVEdOVIViRA;

class TfrmDACTeRL : public report::TRLReport {
 public:
  using TCriarForm = std::unique_ptr<TfrmDACTeRL> (*)();

  TfrmDACTeRL();

  // Every CT-e in one job, each numbered from page 1; nothing for none.
  static void Imprimir(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, TCriarForm ACriar);
  // The CT-e chained into one PDF file (usually one).
  static void SavePDF(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, const std::string& AFile,
                      TCriarForm ACriar);
  static void SavePDF(TRoraVEdOVIViRA& ADACTe, const TCTe& ACTe, std::ostream& AStream, TCriarForm ACriar);

  report::TRLPDFFilter RLPDFFilter1;
  report::TRLDataSet DocumentosDataSet;

 protected:
  void DefinirInfoPDF();
  // Appends a row with the left half, or fills the right half of the last
  // one, by the running count of documents.
  void AdicionarDocumento(const std::string& ATipo, const std::string& ACNPJCPF, const std::string& ADocumento);

  const TCTe* fpCTe = nullptr;
  TRoraVEdOVIViRA* fpDACTe = nullptr;
  int fpContaDocumentos = 0;

 private:
  // A chain of forms, one a CT-e, each numbered from page 1.
  static std::vector<std::unique_ptr<TfrmDACTeRL>> Encadear(TRoraVEdOVIViRA& ADACTe,
                                                             const std::vector<const TCTe*>& ALista,
                                                             TCriarForm ACriar);
};

}  // namespace vero::documents::forms
