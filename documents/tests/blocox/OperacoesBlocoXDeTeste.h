#pragma once
// What the tests of the Bloco X operations share: a base component whose
// addresses point at the authorities' stand-in, and its last request.

#include <nlohmann/json.hpp>
#include <string>

#include "documents/blocox/BlocoXWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::blocox {

inline constexpr const char* cNameSpaceDeTeste = "http://127.0.0.1/wsDfeSiv/";

class TComponenteBlocoX : public TVozuDFe, public IComponenteBlocoXWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  TEnderecosBlocoX EnderecosBlocoX() override { return enderecos; }
  TEnderecosBlocoX enderecos;
};

// The stand-in's client certificate, homologation, nothing saved, and both
// addresses on the stand-in.
inline void ConfigurarParaStandIn(TComponenteBlocoX& AComponente, const vero::testsupport::TServidorSefaz& AServidor) {
  TConfiguracoes& conf = AComponente.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  conf.WebServices().SetTimeOut(60000);
  conf.WebServices().SetSalvar(false);
  conf.Geral().SetSalvar(false);
  const std::string base = "https://127.0.0.1:" + std::to_string(AServidor.Porta());
  AComponente.enderecos = {base + "/producao/wsDfeSiv/BlocoX.asmx", base + "/homologacao/wsDfeSiv/BlocoX.asmx",
                           cNameSpaceDeTeste};
  AComponente.SSL().SetArquivoCA(AServidor.ArquivoAC());
}

// The stand-in's record of the last Bloco X request.
inline nlohmann::json UltimoPedidoBlocoX(const vero::testsupport::TServidorSefaz& AServidor) {
  nlohmann::json r;
  for (const auto& p : AServidor.Pedidos())
    if (p.value("servico", "") == "blocox") r = p;
  return r;
}

}  // namespace vero::documents::blocox
