#pragma once
// What the EFD-Reinf tests share: a component signing with the test
// certificate and finding the schemas copied for the tests, the judge that
// runs xmllint and xmlsec1 over a signed event, and small text helpers.

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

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

// The text between the first `de` and the end of the next `ate`.
inline std::string Entre(const std::string& texto, const std::string& de, const std::string& ate) {
  const size_t i = texto.find(de);
  if (i == std::string::npos) return "(sem " + de + ")";
  const size_t f = texto.find(ate, i);
  if (f == std::string::npos) return "(sem " + ate + ")";
  return texto.substr(i, f + ate.size() - i);
}

// A signed event judged by xmlsec1 against the test certificate (its
// reference points at the element's "id") and, when a schema file of the
// copied ones is named, by xmllint. Empty when every check passes.
inline std::string JulgarEvento(const std::string& assinado, const std::string& elemento,
                                const std::string& schema = {}) {
  vero::testsupport::TToolSandbox pasta("reinf-evento");
  pasta.Write("evento.xml", assinado);
  const auto cert = pasta.Run("openssl pkcs12 -in '" + kPfx + "' -passin pass:" + kSenhaPfx +
                              " -nokeys -clcerts -out cert.pem 2>&1 || openssl pkcs12 -legacy -in '" + kPfx +
                              "' -passin pass:" + kSenhaPfx + " -nokeys -clcerts -out cert.pem 2>&1");
  if (cert.exitCode != 0) return cert.output;
  std::string falhas;
  if (!schema.empty()) {
    const auto esquema = pasta.Run("xmllint --noout --schema '" + kSchemas + schema + "' evento.xml 2>&1");
    if (esquema.exitCode != 0) falhas += esquema.output;
  }
  const auto assinatura =
      pasta.Run("xmlsec1 --verify --id-attr:id " + elemento + " --trusted-pem cert.pem evento.xml 2>&1");
  if (assinatura.exitCode != 0) falhas += assinatura.output;
  return falhas;
}

// A document judged by xmllint alone.
inline std::string JulgarSchema(const std::string& xml, const std::string& schema) {
  vero::testsupport::TToolSandbox pasta("reinf-schema");
  pasta.Write("doc.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + kSchemas + schema + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output;
}

}  // namespace vero::documents::reinf::teste
