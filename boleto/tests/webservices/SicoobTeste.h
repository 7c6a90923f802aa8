#pragma once
// What both Sicoob clients' tests share: the client pointed at the banks'
// stand-in.

#include <string>

#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/SicoobComum.h"
#include "testsupport/ServidorBancos.h"

namespace vero::testsupport {

// API and token hosts at the stand-in and the sandbox bearer ATokenSandbox;
// the token endpoint was fixed at construction from the resource, so it is
// set again.
inline void ApontarSicoobAoServidor(vero::boleto::ws::TBoletoW_SicoobBase& ACliente, const std::string& ATokenSandbox) {
  const std::string base = TServidorBancos::Instancia().Base();
  ACliente.HostAPI = base + "/bancos/api";
  ACliente.HostSandbox = base + "/bancos/api";
  ACliente.HostToken = base + "/bancos/token";
  ACliente.TokenSandbox = ATokenSandbox;
  ACliente.OAuth()->WebServiceURL().URLProducao =
      ACliente.HostToken + "/auth/realms/cooperado/protocol/openid-connect/token";
}

}  // namespace vero::testsupport
