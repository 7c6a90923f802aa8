#pragma once
// The answer to an event download: its status and, per file, the file's
// status, the event or receipt document and the processing result.

#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"

namespace vero::documents::esocial::retorno {

struct TArquivoCollectionItem {
  TStatus Status;
  TProcessamento Processamento;
  std::string Id;
  std::string nrRec;
  std::string XML;
};
using TArquivoCollection = TListaRetorno<TArquivoCollectionItem>;

class TRetDownloadEvt {
 public:
  TLeitor& Leitor() { return leitor_; }
  // False when the answer has no root element; nothing is read then.
  bool LerXml();

  TStatus Status;
  TArquivoCollection Arquivos;

 private:
  TLeitor leitor_;
};

}  // namespace vero::documents::esocial::retorno
