#pragma once
// What the event tests share: an owner signing with the test certificate
// and finding the schemas copied for the tests, and the judge that runs
// xmllint and xmlsec1 over a signed event.

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "foundation/runtime/Component.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

inline const std::string kPfxEvento = std::string(VERO_TESTDATA_DIR) +
                                      "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                      "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
inline const std::string kSenhaPfxEvento = "minhasenha";
inline const std::string kSchemasEvento = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/";

class TDonoEventoDeTeste : public vero::rtl::TComponent, public TDonoEventoeSocial {
 public:
  explicit TDonoEventoDeTeste(std::string AFormatoAlerta = "%TAG%: %MSG%") {
    conf.FormatoAlerta = std::move(AFormatoAlerta);
    conf.PathSchemas = kSchemasEvento;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetSSLDgst(TSSLDgst::dgstSHA256);
    ssl.SetArquivoPFX(kPfxEvento);
    ssl.SetSenha(kSenhaPfxEvento);
  }
  TConfEventoeSocial ConfEvento() override { return conf; }
  TDFeSSL& SSLEvento() override { return ssl; }
  TConfEventoeSocial conf;
  TDFeSSL ssl;
};

// The text from the first `de` to the end of the next `ate`.
inline std::string Entre(const std::string& texto, const std::string& de, const std::string& ate) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) return "(sem " + de + ")";
  const size_t f = texto.find(ate, i);
  if (f == std::string::npos) return "(sem " + ate + ")";
  return texto.substr(i, f + ate.size() - i);
}

// The signature of a signed event checked by xmlsec1 against the test
// certificate and, when a schema is named (a path below the copied
// schemas, "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"), the event
// against it by xmllint. Empty when every check passes.
inline std::string JulgarEvento(const std::string& assinado, const std::string& elemento,
                                const std::string& schema = {}) {
  vero::testsupport::TToolSandbox pasta("esocial-evento");
  pasta.Write("evento.xml", assinado);
  const auto cert = pasta.Run("openssl pkcs12 -in '" + kPfxEvento + "' -passin pass:" + kSenhaPfxEvento +
                              " -nokeys -clcerts -out cert.pem 2>&1 || openssl pkcs12 -legacy -in '" + kPfxEvento +
                              "' -passin pass:" + kSenhaPfxEvento + " -nokeys -clcerts -out cert.pem 2>&1");
  if (cert.exitCode != 0) return cert.output;
  std::string falhas;
  if (!schema.empty()) {
    const auto esquema = pasta.Run("xmllint --noout --schema '" + kSchemasEvento + schema + "' evento.xml 2>&1");
    if (esquema.exitCode != 0) falhas += esquema.output;
  }
  const auto assinatura =
      pasta.Run("xmlsec1 --verify --id-attr:Id " + elemento + " --trusted-pem cert.pem evento.xml 2>&1");
  if (assinatura.exitCode != 0) falhas += assinatura.output;
  return falhas;
}

}  // namespace vero::documents::esocial::teste
