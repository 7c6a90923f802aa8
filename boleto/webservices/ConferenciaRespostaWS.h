#pragma once
// Whether a bank's answer is one its reader can stand on: the service's
// success in the form the reader reads (JSON for the REST banks, XML for
// the SOAP ones, with the member a bank's reader needs), or a rejection the
// reader took from it. Anything else (a redirect, an error page, an empty
// or foreign body, a success without what the reader takes) is refused with
// what was missing, so that no blank answer record passes for a success.

#include <string>
#include <string_view>

#include "boleto/core/VidoZizaveTipos.h"

namespace vero::boleto::ws {

struct TRespostaWS {
  std::string_view Leitor;  // the reader's class name
  TOperacao Operacao = TOperacao::tpInclui;
  bool JSON = true;  // false: an XML answer is expected
  int Status = 0;
  bool Sucesso = false;  // the client counted the status as the service's success
  std::string_view Corpo;
  std::string_view Destino;   // a redirect's Location, when known
  bool RejeicaoLida = false;  // the reader took a rejection, a fault or a return code from it
};

// A reader's answer that must carry one of these members (JSON, top level)
// or elements (XML, any depth), "a|b"; every operation when TodasOperacoes.
// StatusLido: an error status whose answer the reader reads as data when it
// carries the member (0: none).
struct TMembroEsperadoWS {
  std::string_view Leitor;
  bool TodasOperacoes;
  TOperacao Operacao;
  std::string_view Membros;
  int StatusLido = 0;
};

// Empty when the answer stands; else the refusal's text.
std::string RecusaRespostaWS(const TRespostaWS& AResposta);

// The answer as a refusal quotes it: its start on one line.
std::string TrechoRespostaWS(std::string_view AResposta);

}  // namespace vero::boleto::ws
