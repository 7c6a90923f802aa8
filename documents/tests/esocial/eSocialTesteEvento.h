#pragma once
// What the event tests share: an owner signing with the test certificate
// and finding the schemas copied for the tests, and the judge that runs
// xmllint and xmlsec1 over a signed event.

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "foundation/runtime/Component.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ToolSandbox.h"
#include "testsupport/TrechoTexto.h"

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

using vero::testsupport::Entre;

// The signature of a signed event checked by xmlsec1 against the test
// certificate and, when a schema is named (a path below the copied
// schemas, "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"), the event
// against it by xmllint. Empty when every check passes.
inline std::string JulgarEvento(const std::string& assinado, const std::string& elemento,
                                const std::string& schema = {}) {
  const vero::testsupport::TJuizAssinatura juiz{kPfxEvento, kSenhaPfxEvento, kSchemasEvento, "Id", "esocial-evento"};
  return juiz.Julgar(assinado, elemento, schema);
}

}  // namespace vero::documents::esocial::teste
