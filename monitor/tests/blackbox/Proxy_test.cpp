// The look-ups' proxy of the section "CEP" is applied at start: the CEP,
// IBGE and CNPJ requests reach the proxy stand-in with its credentials. The
// stand-in forwards nothing off the machine (502 for plain HTTP, 403 for a
// tunnel), so every look-up here fails once the proxy has seen it.

#include "Monitor.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "testsupport/ServidorProxy.h"

namespace vero::monitor::caixapreta {
namespace {

class Proxy : public CaixaPreta {
 protected:
  void Conferir();
};

void Proxy::Conferir() {
  vero::testsupport::TServidorProxy proxy;
  // The store's key for enciphered values, for this start only.
  const std::string chave = "chave-do-teste";
  Programa().Ambiente("VERO_CONFIG_KEY", chave);
  const std::string senha = vero::foundation::AsciiToHex(vero::foundation::StrCrypt("s3gr3d0", chave));
  const int porta = IniTCP("[CEP]\r\nWebService=13\r\nChave_BuscarCEP=k1\r\nProxy_Host=127.0.0.1\r\nProxy_Port=" +
                           std::to_string(proxy.Porta()) + "\r\nProxy_User=vero\r\nProxy_Pass=" + senha +
                           "\r\n[ConsultaCNPJ]\r\nProvedor=1\r\nProxy_Host=ignorado.invalid\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());

  struct Caso {
    const char* comando;
    const char* metodo;
    const char* alvo;  // its beginning
  };
  const Caso casos[] = {
      {"CEP.BuscarPorCEP(01310100)", "GET", "http://api.wscep.com/cep?key=k1&val=01310100"},
      {"IBGE.BuscarPorCodigo(3550308)", "CONNECT", "servicodados.ibge.gov.br:443"},
      {"CNPJ.Consultar(11222333000181)", "CONNECT", "brasilapi.com.br:443"},
  };
  for (const Caso& caso : casos) {
    proxy.LimparPedidos();
    c->Comando(caso.comando);
    const auto resposta = c->Resposta();
    ASSERT_TRUE(resposta) << caso.comando;
    EXPECT_EQ(resposta->rfind("ERRO: ", 0), 0u) << *resposta;
    const auto pedidos = proxy.Pedidos();
    ASSERT_FALSE(pedidos.empty()) << caso.comando;
    EXPECT_EQ(pedidos[0]["metodo"], caso.metodo) << caso.comando;
    EXPECT_EQ(pedidos[0]["alvo"].get<std::string>().rfind(caso.alvo, 0), 0u) << pedidos[0].dump();
    // base64 of "vero:s3gr3d0"
    EXPECT_EQ(pedidos[0]["autorizacao"], "Basic dmVybzpzM2dyM2Qw") << caso.comando;
  }
}

TEST_F(Proxy, LookUpsGoThroughTheConfiguredProxy) { Conferir(); }

// The environment's exclusions are for proxies taken from the environment:
// a proxy the user configured still sees every look-up.
TEST_F(Proxy, NoProxyInTheEnvironmentDoesNotBypassIt) {
  Programa().Ambiente("no_proxy", "*");
  Programa().Ambiente("NO_PROXY", "*");
  Conferir();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
