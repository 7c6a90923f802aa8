#pragma once
// The monitor log's own rules: the time stamp of a log line, the commands
// whose secrets never reach the log, and the masked form of a secret. The
// window's log routines (GravarLog and its companions) use them.

#include <span>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::monitor {

class TVozuCmd;

// A command logged with its secrets masked: its parsed object (empty: any)
// and method (upper case), shown as (after the object for any object), and
// one letter per parameter from 0: 'p' shown plain, 'm' masked.
struct TComandoMascarado {
  std::string_view Objeto;
  std::string_view Metodo;
  std::string_view Exibido;
  std::string_view Parametros;
};

std::span<const TComandoMascarado> ComandosMascarados();

// What a secret becomes in the log: "" for an empty value, otherwise a
// fixed mask that tells nothing about the value.
std::string MascararSenha(std::string_view valor);

// The log text of a parsed command: the masked rebuild when its object and
// method are in the table (the first row that matches); otherwise the
// command as it stands, or rebuilt when a parameter is INI text with a
// secret key (Senha, ClientSecret, Token, CSC …), whose values are masked.
// Quoted as client input is (vero::rtl::TrechoEntrada), then line breaks
// are written as \r and \n.
std::string TextoComandoLog(const std::string& comando, const TVozuCmd& cmd);

// The log text of an answer: the answer of BOLETO.GerarToken with the value
// of its Token key masked (INI, XML or JSON form); any other as it is.
std::string TextoRespostaLog(const std::string& resposta, const TVozuCmd* cmd);

// "dd/mm/yyyy hh:nn:ss - " + text.
std::string LinhaComData(std::string_view texto, vero::rtl::TDateTime quando);

}  // namespace vero::monitor
