#pragma once
// The base of the NF-e event form: the report, its PDF filter, the event,
// its note when known and the printer; one form per print or export.

#include <iosfwd>
#include <memory>
#include <string>

#include "documents/nfe/VozuNFeClasses.h"
#include "documents/nfe/eventos/EventoNFeClasses.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFeRL;

class TfrlDANFeEventoRL : public report::TRLReport {
 public:
  TfrlDANFeEventoRL();

  template <typename TForm>
  static void Imprimir(TVozuNFeDANFeRL& ADANFe, const TInfEventoCollectionItem& AEvento, const TNFe* ANFe) {
    Imprimir(std::make_unique<TForm>(), ADANFe, AEvento, ANFe);
  }
  template <typename TForm>
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TInfEventoCollectionItem& AEvento, const std::string& AFile,
                        const TNFe* ANFe) {
    SalvarPDF(std::make_unique<TForm>(), ADANFe, AEvento, AFile, ANFe);
  }
  template <typename TForm>
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TInfEventoCollectionItem& AEvento, std::ostream& AStream,
                        const TNFe* ANFe) {
    SalvarPDF(std::make_unique<TForm>(), ADANFe, AEvento, AStream, ANFe);
  }

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  const TNFe* fpNFe = nullptr;
  TVozuNFeDANFeRL* fpDANFe = nullptr;
  const TInfEventoCollectionItem* fpEventoNFe = nullptr;

 private:
  static void Imprimir(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                       const TInfEventoCollectionItem& AEvento, const TNFe* ANFe);
  static void SalvarPDF(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                        const TInfEventoCollectionItem& AEvento, const std::string& AFile, const TNFe* ANFe);
  static void SalvarPDF(std::unique_ptr<TfrlDANFeEventoRL> AForm, TVozuNFeDANFeRL& ADANFe,
                        const TInfEventoCollectionItem& AEvento, std::ostream& AStream, const TNFe* ANFe);
  void DefinirInfoPDF();
};

}  // namespace vero::documents::nfe::danfe
