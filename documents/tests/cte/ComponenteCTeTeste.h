#pragma once
// A CT-e component set up to sign and validate: São Paulo, homologation,
// the test certificate, the reform schema package, a service table whose
// QR-code address is on 127.0.0.1, and files saved in a temporary folder;
// with the judges the tests use (xmllint, xmlsec1, openssl).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/cte/ViriZIr.h"
#include "documents/tests/cte/CTeDeTeste.h"
#include "documents/tests/cte/ServicosCTeFalsos.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::cte::testes {

inline const std::string kXsdCTe = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/";
inline const std::string kXsdCTe300 =
    std::string(VERO_TESTDATA_DIR) + "/xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTe_300a_NT2022.001/";
inline const std::string kIniCTe = std::string(VERO_TESTDATA_DIR) + "/cte-ini/";
inline constexpr const char* cNameSpaceCTeTeste = "http://www.portalfiscal.inf.br/cte";

class ComponenteCTeAssinado : public ::testing::Test {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    Configurar(cte);
    auto s = std::make_unique<TServicosCTeFalsos>();
    servicos = s.get();
    cte.SetWebServices(std::move(s));
  }
  // Building copies the component's zone into the shared one.
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }

  void Configurar(TViriZIr& ACTe) {
    auto& conf = ACTe.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini",
                                               "[CTe_SP_H]\r\nURL-QRCode=http://127.0.0.1/cte/qrCode\r\n"
                                               "[CTe_SP_P]\r\nURL-QRCode=http://127.0.0.1/cte/qrCode?p=1\r\n"));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kXsdCTe + "PL_CTe_400_RTC/");
  }

  // The certificate in PEM, for xmlsec1 and openssl.
  std::string CertificadoPEM() {
    const std::string pem = pasta.Path("certificado.pem");
    pasta.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
               vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts -out '" + pem + "'");
    return pem;
  }

  // xmllint's verdict; empty when the file passes.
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
    return r.exitCode == 0 ? std::string() : r.output + pasta.Read("tool-err.txt");
  }

  vero::testsupport::TToolSandbox pasta{"vero-cte-comp"};
  TViriZIr cte;
  TServicosCTeFalsos* servicos = nullptr;

 private:
  vero::foundation::TTimeZoneConf fFuso;
};

}  // namespace vero::documents::cte::testes
