#pragma once
// The forwarding HTTP proxy of the tests (proxy/servidor_proxy.py) in a
// folder of its own: it records every request with its Proxy-Authorization
// and forwards those for 127.0.0.1 or a ".invalid" host to 127.0.0.1 only.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testsupport/PedidosGravados.h"
#include "testsupport/ProcessoServidor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

class TServidorProxy {
 public:
  TServidorProxy()
      : fPasta("vero-proxy"),
        fProcesso({"python3", std::string(VERO_SOURCE_DIR) + "/testsupport/proxy/servidor_proxy.py",
                   fPasta.Dir().string()},
                  fPasta.Dir() / "porta.txt", "PORT") {}

  int Porta() const { return fProcesso.Porta(); }

  // The requests so far, in order: {"metodo", "alvo", "autorizacao"}.
  std::vector<nlohmann::json> Pedidos() const { return LerPedidosGravados(fPasta.Path("pedidos.jsonl")); }
  void LimparPedidos() const { std::filesystem::remove(fPasta.Path("pedidos.jsonl")); }

 private:
  TToolSandbox fPasta;
  TProcessoServidor fProcesso;
};

}  // namespace vero::testsupport
