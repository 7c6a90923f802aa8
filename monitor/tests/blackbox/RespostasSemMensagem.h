#pragma once
// The answers a document family's web services may get that are not the
// service's message (an empty 200, a proxy's HTML error page, plain text,
// another operation's envelope, a redirect) and what each command must
// answer: ERRO naming what was missing, never a record made of blanks.
// One table for every family's tests: each gives its services (the
// stand-in's name and the command that reaches it).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {

struct TServicoSemMensagem {
  std::string servico;  // the stand-in's name of the service (falhas.json)
  std::string comando;
};

struct TRespostaSemMensagem {
  const char* modo;    // the stand-in's fault
  const char* motivo;  // what the ERRO names
};

inline constexpr TRespostaSemMensagem kRespostasSemMensagem[] = {
    {"vazio200", "Erro ao obter resposta do webservice."},
    {"html503", "A resposta não é XML (HTTP 200): <!DOCTYPE HTML"},
    {"naoXml", "A resposta não é XML (HTTP 200): servico temporariamente indisponivel"},
    {"outroElemento", "A resposta não traz o elemento "},
    {"redirecionar", "Erro HTTP: 302"},
};

// Every service of the list under every fault of the table; APedir sends
// one command and gives its answer. The program must still answer AVivo
// with "OK: " after each. AMotivos: a family's own text for a fault.
inline void ConferirRespostasSemMensagem(vero::testsupport::TServidorSefaz& AServidor,
                                         const std::vector<TServicoSemMensagem>& AServicos,
                                         const std::function<std::string(const std::string&)>& APedir,
                                         const std::string& AVivo,
                                         const std::map<std::string, std::string>& AMotivos = {}) {
  for (const TServicoSemMensagem& s : AServicos)
    for (const TRespostaSemMensagem& f : kRespostasSemMensagem) {
      SCOPED_TRACE(s.servico + " " + f.modo);
      AServidor.DefinirFalhas({{s.servico, {{"modo", f.modo}}}});
      const std::string r = APedir(s.comando);
      EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r;
      const auto proprio = AMotivos.find(f.modo);
      EXPECT_NE(r.find(proprio == AMotivos.end() ? std::string(f.motivo) : proprio->second), std::string::npos) << r;
      bool pedido = false;
      for (const auto& p : AServidor.Pedidos()) pedido = pedido || p.value("servico", "") == s.servico;
      EXPECT_TRUE(pedido) << "the command did not reach " << s.servico;
      AServidor.Reiniciar();
      EXPECT_EQ(APedir(AVivo).rfind("OK: ", 0), 0u);
    }
}

}  // namespace vero::monitor::caixapreta
