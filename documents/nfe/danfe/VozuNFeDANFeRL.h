#pragma once
// The base of the DANFE forms: the report and its PDF filter, the note and
// the printer of one print, and the class operations that make a form of
// the chosen layout for each note, print them as one job or export one.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfe/VozuNFeClasses.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFeRL;

// The creator of the PDF files of every NF-e form.
inline constexpr const char* kCriadorPDF = "Doruduv Azuz (Componente NF-e)";

// "000.001.234" or "1234", as the printer's FormatarNumeroDocumento says.
std::string TextoNumeroNota(const TNFe& ANFe, bool AFormatar);
// "Número:...; Data de emissão: ...; Destinatário: ...; CNPJ: ..." with the
// total value when AComValor.
std::string PalavrasChavePDF(const TNFe& ANFe, const std::string& ANumero, bool AComValor);

class TfrlDANFeRL : public report::TRLReport {
 public:
  using TCriarForm = std::unique_ptr<TfrlDANFeRL> (*)();

  TfrlDANFeRL();

  // All notes in one job, each numbered from page 1; nothing for none.
  static void Imprimir(TVozuNFeDANFeRL& ADANFe, const std::vector<const TNFe*>& ANotas, TCriarForm ACriar);
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TNFe& ANFe, const std::string& AFile, TCriarForm ACriar);
  static void SalvarPDF(TVozuNFeDANFeRL& ADANFe, const TNFe& ANFe, std::ostream& AStream, TCriarForm ACriar);

  report::TRLPDFFilter RLPDFFilter1;

 protected:
  void DefinirInfoPDF();

  const TNFe* fpNFe = nullptr;
  TVozuNFeDANFeRL* fpDANFe = nullptr;
  uint32_t fpCorDestaque = 0;
  int fpAjustePDF = 0;
  int fpTotalItens = 0;
};

}  // namespace vero::documents::nfe::danfe
