#pragma once
// Running one command line on a command object in a test, without the
// monitor around it.

#include <exception>
#include <string>

#include "monitor/command/VozuCmd.h"

namespace vero::services::teste {

// A command line run on a command object: its answer.
template <class Objeto>
std::string ExecutarComando(Objeto& objeto, const std::string& linha) {
  vero::monitor::TVozuCmd cmd;
  cmd.SetComando(linha);
  objeto.Executar(cmd);
  return cmd.Resposta();
}

// The message of the exception the command ends with, "(sem erro)" without one.
template <class Objeto>
std::string ErroDoComando(Objeto& objeto, const std::string& linha) {
  try {
    ExecutarComando(objeto, linha);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

}  // namespace vero::services::teste
