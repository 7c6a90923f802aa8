#pragma once
// The base of the GNRE guide form: the report and its PDF filter, the
// guide and settings of one run, and the class operations that print one
// guide or write guides to one PDF file.

#include <memory>
#include <string>
#include <vector>

#include "documents/gnre/GNRERetorno.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::forms {

using gnre::TGNRERetorno;
class TVozuGNREGuiaRL;

class TfrlGuiaRL : public report::TRLReport {
 public:
  using TCriarForm = std::unique_ptr<TfrlGuiaRL> (*)();

  TfrlGuiaRL();

  // One job for one guide, with the component's printer, copies, margins
  // and preview.
  static void Imprimir(const TVozuGNREGuiaRL& AGuiaRL, const TGNRERetorno& AGNRE, TCriarForm ACriar);
  // The guides chained into AFile, one page each; nothing for none.
  static void SavePDF(const TVozuGNREGuiaRL& AGuiaRL, const std::string& AFile,
                      const std::vector<const TGNRERetorno*>& AGuias, TCriarForm ACriar);

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  const TGNRERetorno* fpGNRE = nullptr;
  std::string fEmail;
  std::string fFax;
  int fNumCopias = 1;
  std::string fSistema;
  std::string fSite;
  std::string fUsuario;
  double fMargemSuperior = 0;
  double fMargemInferior = 0;
  double fMargemEsquerda = 0;
  double fMargemDireita = 0;
  std::string fImpressora;

 private:
  void Manter(const TVozuGNREGuiaRL& AGuiaRL, const TGNRERetorno& AGNRE);
  void AjustarMargens();
};

}  // namespace vero::documents::forms
