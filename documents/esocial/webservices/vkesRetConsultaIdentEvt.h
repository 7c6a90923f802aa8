#pragma once
// The answer to an identifier query: its status and the identifiers and
// receipts of the events found.

#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"

namespace vero::documents::esocial::retorno {

struct TRetIdentEvtsCollectionItem {
  std::string Id;
  std::string nrRec;
};

class TRetIdentEvtsCollection : public TListaRetorno<TRetIdentEvtsCollectionItem> {
 public:
  int qtdeTotEvtsConsulta = 0;
  TDateTime dhUltimoEvtRetornado = 0;
};

class TRetConsultaIdentEvt {
 public:
  TLeitor& Leitor() { return leitor_; }
  // False when the answer has no root element; nothing is read then.
  bool LerXml();

  TStatus Status;
  TRetIdentEvtsCollection RetIdentEvts;

 private:
  TLeitor leitor_;
};

}  // namespace vero::documents::esocial::retorno
