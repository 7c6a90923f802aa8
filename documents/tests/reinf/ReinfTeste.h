#pragma once
// What the EFD-Reinf tests share: a component signing with the test
// certificate and finding the schemas copied for the tests, the judge that
// runs xmllint and xmlsec1 over a signed event, and small text helpers.

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ToolSandbox.h"
#include "testsupport/TrechoTexto.h"

namespace vero::documents::reinf::teste {

inline const std::string kPfx = std::string(VERO_TESTDATA_DIR) +
                                "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
inline const std::string kSenhaPfx = "minhasenha";
inline const std::string kSchemas = std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/";

// A component as the monitor sets it up: signing back-ends, certificate,
// schema folder, the contributor, homologation; nothing saved unless asked.
inline void Preparar(TVozuReinf& c, TVersaoReinf AVersao = TVersaoReinf::v2_01_02) {
  auto& conf = c.Configuracoes();
  conf.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  conf.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  conf.Certificados().SetArquivoPFX(kPfx);
  conf.Certificados().SetSenha(kSenhaPfx);
  conf.Arquivos().SetPathSchemas(kSchemas);
  conf.Geral().SetVersaoDF(AVersao);
  conf.Geral().SetIdContribuinte("06157250000116");
  conf.Geral().SetFormatoAlerta("%TAG%: %MSG%");
  conf.Geral().SetSalvar(false);
  conf.Arquivos().SetSalvar(false);
  conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
}

// The message of what the call raised; empty when it raised nothing.
template <typename F>
std::string Erro(F&& chamada) {
  try {
    chamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

inline int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

using vero::testsupport::Entre;

// A signed event judged by xmlsec1 against the test certificate (its
// reference points at the element's "id") and, when a schema file of the
// copied ones is named, by xmllint. Empty when every check passes.
inline std::string JulgarEvento(const std::string& assinado, const std::string& elemento,
                                const std::string& schema = {}) {
  const vero::testsupport::TJuizAssinatura juiz{kPfx, kSenhaPfx, kSchemas, "id", "reinf-evento"};
  return juiz.Julgar(assinado, elemento, schema);
}

// A document judged by xmllint alone.
inline std::string JulgarSchema(const std::string& xml, const std::string& schema) {
  vero::testsupport::TToolSandbox pasta("reinf-schema");
  pasta.Write("doc.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + kSchemas + schema + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output;
}

}  // namespace vero::documents::reinf::teste
