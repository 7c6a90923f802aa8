#pragma once
// The answer to a batch send: reception status and protocol.

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"

namespace vero::documents::esocial::retorno {

class TRetEnvioLote {
 public:
  TLeitor& Leitor() { return leitor_; }
  // False when the answer has no root element; nothing is read then.
  bool LerXml();

  TInscricao IdeEmpregador;
  TInscricao IdeTransmissor;
  TStatus Status;
  TDadosRecepcaoLote dadosRecLote;

 private:
  TLeitor leitor_;
};

}  // namespace vero::documents::esocial::retorno
