#pragma once
// An MDF-e component set up to sign and validate: São Paulo, homologation,
// a test certificate, the 3.00a schema package, a service table whose
// QR-code address is on 127.0.0.1, files saved in a temporary folder and a
// services container that talks to nobody; with the judges the tests use
// (xmllint, xmlsec1, openssl).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/mdfe/VozuMDFe.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "documents/tests/mdfe/ServicosMDFeFalsos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe::testes {

// The certificate without a CNPJ signs events; manifests need the issuer's.
inline const std::string kCertificadoTeste =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
inline constexpr const char* cSenhaCertificadoTeste = "nfephp";

// The error text an operation raised.
template <typename F>
std::string Erro(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

class ComponenteMDFe : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    auto& conf = mdfe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    UsarCertificado(kCertificadoTeste, cSenhaCertificadoTeste);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini",
                                               "[MDFe_SP_H]\r\nURL-QRCode=http://127.0.0.1/mdfe/qrCode\r\n"
                                               "[MDFe_SP_P]\r\nURL-QRCode=http://127.0.0.1/mdfe/qrCode?p=1\r\n"));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kPL300a);
    auto s = std::make_unique<TServicosMDFeFalsos>();
    servicos = s.get();
    mdfe.SetWebServices(std::move(s));
  }
  // Building copies the component's zone into the shared one.
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  void UsarCertificado(const std::string& APfx, const std::string& ASenha) {
    mdfe.Configuracoes().Certificados().SetArquivoPFX(APfx);
    mdfe.Configuracoes().Certificados().SetSenha(ASenha);
    fPfx = APfx;
    fSenha = ASenha;
  }

  std::string CertificadoPEM() {
    const std::string pem = pasta.Path("certificado.pem");
    pasta.Must("openssl pkcs12 -in '" + fPfx + "' -passin pass:" + fSenha + " -nokeys -clcerts -out '" + pem + "'");
    return pem;
  }

  // xmllint's verdict; empty when the text passes.
  std::string Xmllint(const std::string& AXml, const std::string& AEsquema) {
    pasta.Write("xmllint.xml", AXml);
    const auto r = pasta.Run("xmllint --nonet --noout --schema '" + AEsquema + "' xmllint.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output + "\n" + AXml;
  }

  // xmlsec1's verdict on the signature over the element AInfo; empty when
  // it verifies.
  std::string Xmlsec(const std::string& AXml, const std::string& AInfo) {
    pasta.Write("xmlsec.xml", AXml);
    const auto r = pasta.Run("xmlsec1 --verify --id-attr:Id " + AInfo + " --trusted-pem '" + CertificadoPEM() +
                             "' xmlsec.xml 2>&1");
    return r.exitCode == 0 ? std::string() : r.output;
  }

  vero::testsupport::TToolSandbox pasta{"vero-mdfe-comp"};
  TVozuMDFe mdfe;
  TServicosMDFeFalsos* servicos = nullptr;

 private:
  vero::foundation::TTimeZoneConf fFuso;
  std::string fPfx, fSenha;
};

}  // namespace vero::documents::mdfe::testes
