#pragma once
// The base of the number-voiding form: the report and its PDF filter, the
// voiding record, an optional note and the printer; one form per call.

#include <iosfwd>
#include <memory>
#include <string>

#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFeRL;

class TfrmNFeDAInutRL : public report::TRLReport {
 public:
  TfrmNFeDAInutRL();

  template <typename TForm>
  static void Imprimir(TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut, const TNFe* ANFe) {
    Imprimir(std::make_unique<TForm>(), ADANFe, AInut, ANFe);
  }
  template <typename TForm>
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut, const std::string& AFile, const TNFe* ANFe) {
    SalvarPDF(std::make_unique<TForm>(), ADANFe, AInut, AFile, ANFe);
  }
  template <typename TForm>
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut, std::ostream& AStream, const TNFe* ANFe) {
    SalvarPDF(std::make_unique<TForm>(), ADANFe, AInut, AStream, ANFe);
  }

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  const TinutNFe* fpInutNFe = nullptr;
  const TNFe* fpNFe = nullptr;
  TVozuNFeDANFeRL* fpDANFe = nullptr;

 private:
  static void Imprimir(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut,
                       const TNFe* ANFe);
  static void SalvarPDF(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut,
                        const std::string& AFile, const TNFe* ANFe);
  static void SalvarPDF(std::unique_ptr<TfrmNFeDAInutRL> AForm, TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut,
                        std::ostream& AStream, const TNFe* ANFe);
  void PrepararPDF(const TNFe* ANFe);
};

}  // namespace vero::documents::nfe::danfe
