#pragma once
// Reads CF-e XML text into the model: the application part a point-of-sale
// program sends as well as the full CF-e a SAT device signed.

#include "documents/core/xml/Leitor.h"
#include "documents/sat/vknCFe.h"

namespace vero::documents::sat {

// The text with every run of blanks and line breaks inside a tag made one
// blank, so a start tag broken over lines is found like any other.
std::string NormalizarTags(const std::string& AXML);

// The groups the sale and its cancellation share, read the same way.
namespace leitura {

std::string Atributo(vero::documents::TLeitor& L, const char* ANome);
// The infCFe "Id" without its "CFe" prefix.
std::string IdCFe(vero::documents::TLeitor& L);
// The current group's enderEmit at ANivel.
void LerEnderEmit(vero::documents::TLeitor& L, int ANivel, TenderEmit& AEnder);
// Every obsFisco at ANivel, each also copied into ACopia when given.
void LerObservacoes(vero::documents::TLeitor& L, int ANivel, TobsFiscoCollection& ALista,
                    TobsFiscoCollection* ACopia);
// The signature, searched in the whole ADocumento.
void LerSignature(vero::documents::TLeitor& L, const std::string& ADocumento, TSignature& ASignature);

}  // namespace leitura

class TCFeR {
 public:
  explicit TCFeR(TCFe& ACFe) : fCFe(ACFe) {}

  vero::documents::TLeitor& Leitor() { return fLeitor; }
  // Reads Leitor().Arquivo() into the model; conversion errors raise.
  bool LerXml();

 private:
  void LerDet(const std::string& AItens, char AAspas, Money AVersao);

  TCFe& fCFe;
  vero::documents::TLeitor fLeitor;
};

}  // namespace vero::documents::sat
