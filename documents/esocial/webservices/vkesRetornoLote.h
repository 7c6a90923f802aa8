#pragma once
// What both batch answers open with: employer, sender, status and
// reception, read from below the answer's root.

#include <string_view>

#include "documents/core/xml/Leitor.h"
#include "documents/esocial/webservices/vkesRetornoClass.h"

namespace vero::documents::esocial::retorno {

class TRetornoLote {
 public:
  TLeitor& Leitor() { return leitor_; }

  TInscricao IdeEmpregador;
  TInscricao IdeTransmissor;
  TStatus Status;
  TDadosRecepcaoLote dadosRecLote;

 protected:
  // False when the answer has no such root element; nothing is read then.
  bool LerCabecalho(std::string_view raiz, bool comTempoEstimado);

  TLeitor leitor_;
};

}  // namespace vero::documents::esocial::retorno
