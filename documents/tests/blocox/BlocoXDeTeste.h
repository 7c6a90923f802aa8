#pragma once
// A Bloco X component with the test certificate, a sandbox and the
// independent signature judge.

#include <gtest/gtest.h>

#include <string>

#include "documents/blocox/VozuBlocoX.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::blocox::testes {

inline const std::string kCertificado = std::string(VERO_TESTDATA_DIR) +
                                        "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";

class ComponenteBlocoX : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = blocox.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha("nfephp");
    blocox.Estabelecimento().Ie = "251234567";
    blocox.PafECF().NumeroCredenciamento = "ABC1234567890";
    blocox.ECF().NumeroFabricacao = "BE091510100011260471";
  }

  // xmlsec1 over the text, trusting only the test certificate.
  vero::testsupport::TToolResult Verificar(const std::string& xml) {
    if (caixa.Run("test -s cert.pem").exitCode != 0)
      caixa.Must("openssl pkcs12 -in '" + kCertificado + "' -passin pass:nfephp -nokeys -clcerts -out cert.pem");
    caixa.Write("assinado.xml", xml);
    return caixa.Run("xmlsec1 --verify --trusted-pem cert.pem assinado.xml 2>&1");
  }

  vero::testsupport::TToolSandbox caixa{"blocox"};
  TRivaVivudE blocox;
};

}  // namespace vero::documents::blocox::testes
