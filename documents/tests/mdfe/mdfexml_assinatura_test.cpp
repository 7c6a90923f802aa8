// A written manifest signed with the test certificate: xmlsec1 verifies
// the signature over infMDFe and the signed text still passes the layout.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using namespace testes;

// For each layout the steps are: write without a signature, sign, verify with an outside program,
// then validate against that layout's schema.
TEST(MDFeXmlAssinatura, ManifestoAssinadoConfereNoXmlsecENoLeiaute) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-assinatura");
  for (double versao : {3.00, 1.00}) {
    SCOPED_TRACE(versao);
    TMDFe m;
    Preencher(m);
    m.infMDFe.versao = versao;
    // Not signed yet: the writer leaves the signature to the signer.
    m.signature = TSignature();
    TMDFeXmlWriter w(m);
    ASSERT_TRUE(w.GerarXml());
    // Makes sure the text handed to the signer has no signature yet, so the one verified below is
    // the signer's.
    ASSERT_EQ(w.Document().SaveToXml().find("<Signature"), std::string::npos);

    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetArquivoPFX(std::string(VERO_TESTDATA_DIR) +
                      "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx");
    ssl.SetSenha("nfephp");
    // The second argument names the document element and the third the element whose content is
    // signed.
    const std::string assinado = ssl.Assinar(w.Document().SaveToXml(), "MDFe", "infMDFe");
    caixa.Write("mdfe.xml", assinado);
    // --id-attr declares Id of infMDFe as an identifier; without it xmlsec1 could not resolve the
    // "#..." reference. --insecure leaves the certificate's chain out of the verdict.
    const vero::testsupport::TToolResult assinatura =
        caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infMDFe mdfe.xml 2>&1");
    EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output << "\n" << assinado;
    // The same rule as in the other tests: a version below 3 takes the older schema.
    const std::string esquema = versao < 3 ? kPL100 + "mdfe_v1.00.xsd" : kPL300a + "mdfe_v3.00.xsd";
    const vero::testsupport::TToolResult valida = ValidarDocumento(caixa, assinado, esquema);
    EXPECT_EQ(valida.exitCode, 0) << valida.output << "\n" << assinado;
    // The reference must be "#" followed by the manifest's Id.
    EXPECT_NE(assinado.find("URI=\"#" + m.infMDFe.Id + "\""), std::string::npos) << assinado;
  }
}

}  // namespace
}  // namespace vero::documents::mdfe
