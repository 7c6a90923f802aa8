#pragma once
// The ECF family's black-box fixture: a monitor on the TCP channel with its
// [ECF] section given, and a table of commands with their whole answers.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Monitor.h"

namespace vero::monitor::caixapreta {

class ECFCaixaPreta : public CaixaPreta {
 protected:
  // A connected client, its greeting read; nothing when the program did
  // not come up.
  std::unique_ptr<Cliente> Iniciar(const std::string& secaoECF = "") {
    const int porta = IniTCP(secaoECF);
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c) c->Resposta();
    return c;
  }
  void Conferir(Cliente& c, const std::vector<std::pair<std::string, std::string>>& passos) {
    for (const auto& [cmd, esperado] : passos) {
      c.Comando(cmd);
      EXPECT_EQ(c.Resposta(), esperado) << cmd;
    }
  }
};

}  // namespace vero::monitor::caixapreta
