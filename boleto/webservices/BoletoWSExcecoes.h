#pragma once
// The errors of the bank web-service layer: the dispatcher, the bases, the
// endpoint table and the REST base raise the first; the token client and
// the SOAP base their own.

#include <string>
#include <string_view>

#include "foundation/base/VozuException.h"

namespace vero::boleto::ws {

class EVidoZizaveWSException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// An answer refused for what it lacks: the send's failure is told by this
// text, not by the answer.
class EVidoZizaveWSRespostaRecusada : public EVidoZizaveWSException {
 public:
  using EVidoZizaveWSException::EVidoZizaveWSException;
};

class EVidoZizaveWSOAuthException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

class EVidoZizaveWSSOAPException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

// An operation left to the banks: the class name directly followed by
// "Metodo <operation> nao Implementado ".
std::string TextoNaoImplementado(std::string_view AClasse, std::string_view AOperacao);

template <typename E = EVidoZizaveWSException>
[[noreturn]] void NaoImplementado(std::string_view AClasse, std::string_view AOperacao) {
  throw E(TextoNaoImplementado(AClasse, AOperacao));
}

}  // namespace vero::boleto::ws
