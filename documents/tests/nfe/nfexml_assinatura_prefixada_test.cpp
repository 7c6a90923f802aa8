// A signature written with a namespace prefix (<ds:Signature>) is as valid
// as the default-namespace form: the reader keeps it, and the note written
// back still validates and verifies.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using namespace testes;
using vero::testsupport::TToolSandbox;

// Kept as a std::string so that the tests can join it into expected text and pass its length to
// replace.
const std::string kDSig(cDSigNamespace);

// Builds the first kind of note in kTipos, writes it and signs infNFe inside the NFe element. The
// result carries the Signature in its unprefixed form, which ComPrefixo relies on when it searches
// for the block. A failed generation is reported with EXPECT because a function that returns a
// value cannot use ASSERT.
std::string NotaAssinada() {
  TNFe nfe;
  PreencherNota(nfe, kTipos[0].modelo, kTipos[0].versao);
  kTipos[0].montar(nfe);
  TNFeXmlWriter escritor(nfe);
  EXPECT_TRUE(GerarNota(escritor));
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl.SetArquivoPFX(Certificado());
  ssl.SetSenha("nfephp");
  return ssl.Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe");
}

// The Signature block with every element of it under the given prefix.
std::string ComPrefixo(const std::string& AXml, const std::string& APrefixo) {
  // Both searches match the unprefixed tags alone. The 12 used below is the length of
  // "</Signature>", so the cut includes the whole closing tag.
  const auto inicio = AXml.find("<Signature ");
  const auto fim = AXml.find("</Signature>");
  EXPECT_NE(inicio, std::string::npos);
  std::string bloco = AXml.substr(inicio, fim + 12 - inicio);
  // Opening, closing and self-closing tags all match: with "ds", "<DigestValue>" becomes
  // "<ds:DigestValue>" and "</Signature>" becomes "</ds:Signature>".
  bloco = std::regex_replace(bloco, std::regex("<(/?)([A-Za-z0-9]+)([ />])"), "<$1" + APrefixo + ":$2$3");
  // The declaration must change together with the tags, or the new prefix would be bound to no
  // namespace. This also alters the canonical SignedInfo, so the old SignatureValue no longer
  // covers it.
  bloco = std::regex_replace(bloco, std::regex(" xmlns=\""), " xmlns:" + APrefixo + "=\"");
  return AXml.substr(0, inicio) + bloco + AXml.substr(fim + 12);
}

std::string Esquema() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/nfe_v4.00.xsd";
}

class AssinaturaPrefixada : public ::testing::Test {
 protected:
  FusoDoEstado fuso;
  TToolSandbox caixa{"nfe-ds"};

  // Judged by xmllint and xmlsec1, and by the facade's own check.
  void Valida(const std::string& AArquivo) {
    const auto esquema = caixa.Run("xmllint --nonet --noout --schema '" + Esquema() + "' " + AArquivo + " 2>&1");
    EXPECT_EQ(esquema.exitCode, 0) << esquema.output;
    // No DTD tells xmlsec1 which attribute is an ID, so --id-attr names it; otherwise the
    // "#NFe..." reference could not be resolved. With --insecure the certificate itself is not
    // verified, only the digest and the signature.
    const auto assinatura = caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe " + AArquivo + " 2>&1");
    EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output;
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    std::string erro;
    EXPECT_TRUE(ssl.ValidarAssinatura(caixa.Read(AArquivo), erro, "infNFe")) << erro;
  }
};

TEST_F(AssinaturaPrefixada, ReadAndWrittenBackStillVerifies) {
  // Signed anew by xmlsec1 with the ds: prefix, so that the SignedInfo the
  // value covers bears it.
  caixa.Write("modelo.xml", ComPrefixo(NotaAssinada(), "ds"));
  // The prefixed note serves as a template: xmlsec1 computes the digest and the value again over
  // the prefixed SignedInfo.
  const auto assinar =
      caixa.Run("xmlsec1 --sign --pkcs12 '" + Certificado() +
                "' --pwd nfephp --id-attr:Id infNFe --output prefixada.xml modelo.xml 2>&1");
  ASSERT_EQ(assinar.exitCode, 0) << assinar.output;
  const std::string prefixada = caixa.Read("prefixada.xml");
  ASSERT_NE(prefixada.find("<ds:Signature xmlns:ds=\"" + kDSig + "\">"), std::string::npos) << prefixada;
  Valida("prefixada.xml");

  TNFe lida;
  TNFeXmlReader leitor(&lida);
  leitor.SetArquivo(prefixada);
  ASSERT_TRUE(leitor.LerXml());
  EXPECT_EQ(lida.Signature.Prefixo, "ds");
  EXPECT_FALSE(lida.Signature.DigestValue.empty());
  EXPECT_FALSE(lida.Signature.SignatureValue.empty());
  EXPECT_FALSE(lida.Signature.X509Certificate.empty());

  // The writer is given no certificate: it puts back the signature the reader kept. The second
  // Valida therefore passes only if the rewritten infNFe and SignedInfo have the same canonical
  // form as the signed ones.
  TNFeXmlWriter escritor(lida);
  ASSERT_TRUE(escritor.GerarXml());
  const std::string reescrita = escritor.Document().SaveToXml();
  EXPECT_NE(reescrita.find("<ds:Signature xmlns:ds=\"" + kDSig + "\">"), std::string::npos) << reescrita;
  caixa.Write("reescrita.xml", reescrita);
  Valida("reescrita.xml");
}

// Whatever the prefix, the same signature is read; a Signature of another
// namespace is not the note's.
TEST_F(AssinaturaPrefixada, ReaderFindsTheSignatureByNamespace) {
  const std::string assinada = NotaAssinada();
  TNFe original;
  {
    TNFeXmlReader leitor(&original);
    leitor.SetArquivo(assinada);
    ASSERT_TRUE(leitor.LerXml());
  }
  ASSERT_FALSE(original.Signature.SignatureValue.empty());

  struct Caso {
    const char* nome;
    std::string xml;
    const char* prefixo;
    bool lida;
  };
  // Replacing the first occurrence puts the block in another namespace while its element names
  // stay the same, so a reader going by name alone would wrongly accept it.
  std::string estranha = assinada;
  estranha.replace(estranha.find(kDSig), kDSig.size(), "urn:outra");
  const Caso casos[] = {
      {"default", assinada, "", true},
      {"ds", ComPrefixo(assinada, "ds"), "ds", true},
      {"sig", ComPrefixo(assinada, "sig"), "sig", true},
      {"outro namespace", ComPrefixo(estranha, "x"), "", false},
  };
  for (const Caso& c : casos) {
    TNFe lida;
    TNFeXmlReader leitor(&lida);
    leitor.SetArquivo(c.xml);
    ASSERT_TRUE(leitor.LerXml()) << c.nome;
    // For the foreign namespace the expected prefix is empty, not "x": nothing of that block may
    // reach the model.
    EXPECT_EQ(lida.Signature.Prefixo, c.prefixo) << c.nome;
    if (c.lida) {
      EXPECT_EQ(lida.Signature.URI, original.Signature.URI) << c.nome;
      EXPECT_EQ(lida.Signature.DigestValue, original.Signature.DigestValue) << c.nome;
      EXPECT_EQ(lida.Signature.SignatureValue, original.Signature.SignatureValue) << c.nome;
      EXPECT_EQ(lida.Signature.X509Certificate, original.Signature.X509Certificate) << c.nome;
    } else {
      EXPECT_EQ(lida.Signature.SignatureValue, "") << c.nome;
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfe
