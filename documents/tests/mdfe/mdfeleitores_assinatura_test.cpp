// A signed manifest, judged by xmlsec1, read by each reader: the signature's
// values come back as signed, and the manifest written again from what was
// read still verifies.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/mdfe/vkmdfeMDFeR.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

using namespace testes;
using vero::documents::testes::Elemento;
using vero::testsupport::TToolSandbox;

std::string Certificado() {
  return std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
}

std::string Assinado() {
  TMDFe m;
  Preencher(m);
  // No skeleton: the signature is the signer's.
  m.signature = TSignature();
  // The older reader does not read the road seals.
  m.rodo.lacRodo.Clear();
  TMDFeXmlWriter w(m);
  EXPECT_TRUE(w.GerarXml());
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl.SetArquivoPFX(Certificado());
  ssl.SetSenha("nfephp");
  return ssl.Assinar(w.Document().SaveToXml(), "MDFe", "infMDFe");
}

int Verificar(const TToolSandbox& caixa, const std::string& xml, std::string& saida) {
  caixa.Write("assinado.xml", xml);
  const auto r = caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infMDFe assinado.xml 2>&1");
  saida = r.output;
  return r.exitCode;
}

void ConferirAssinatura(const TSignature& s, const std::string& xml) {
  const auto id = xml.find("Id=\"MDFe");
  ASSERT_NE(id, std::string::npos);
  EXPECT_EQ(s.URI, "#" + xml.substr(id + 4, 48));
  EXPECT_EQ(s.DigestValue, Elemento(xml, "DigestValue"));
  EXPECT_EQ(s.SignatureValue, Elemento(xml, "SignatureValue"));
  EXPECT_EQ(s.X509Certificate, Elemento(xml, "X509Certificate"));
  EXPECT_FALSE(s.X509Certificate.empty());
}

TEST(MDFeLeitoresAssinatura, ValoresLidosComoAssinadosEOManifestoReescritoAindaConfere) {
  FusoDoEstado fuso;
  TToolSandbox caixa("mdfe-assinado");
  const std::string xml = Assinado();
  std::string saida;
  ASSERT_EQ(Verificar(caixa, xml, saida), 0) << saida << xml;

  TMDFe novo;
  TMDFeXmlReader leitor(novo);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
  ConferirAssinatura(novo.signature, xml);

  TMDFe antigo;
  TMDFeR leitorAntigo(antigo);
  leitorAntigo.Leitor().SetArquivo(xml);
  ASSERT_TRUE(leitorAntigo.LerXml());
  ConferirAssinatura(antigo.signature, xml);

  for (TMDFe* m : {&novo, &antigo}) {
    TMDFeXmlWriter w(*m);
    ASSERT_TRUE(w.GerarXml());
    const std::string denovo = w.Document().SaveToXml();
    EXPECT_EQ(Verificar(caixa, denovo, saida), 0) << (m == &novo ? "novo" : "antigo") << saida << denovo;
  }

  // A field changed after reading no longer matches the signed digest.
  novo.ide.verProc = "2.0";
  TMDFeXmlWriter w(novo);
  ASSERT_TRUE(w.GerarXml());
  EXPECT_NE(Verificar(caixa, w.Document().SaveToXml(), saida), 0) << saida;
}

}  // namespace
}  // namespace vero::documents::mdfe
