// Real documents, events and answers of the tax authorities' services: each
// one in the samples' index is read into the model, and the text saved back
// is the same document as the file by xmllint's canonical form.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TesteXml.h"
#include "testsupport/AmostrasDFe.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::teste {
namespace {

using Linha = testes::LinhaIndice;

std::vector<Linha> Indice() { return testes::LerIndice(); }

std::string Canonico(const std::string& arquivo) {
  const auto r = Executar("xmllint --nonet --c14n '" + arquivo + "'");
  return r.Status == 0 ? r.Saida : "xmllint failed on " + arquivo;
}

const TVozuXmlNode* Procurar(const TVozuXmlNode* no, std::string_view nome) {
  if (no->LocalName() == nome) return no;
  for (const TVozuXmlNode* filho : no->ChildNodes())
    if (const TVozuXmlNode* achado = Procurar(filho, nome)) return achado;
  return nullptr;
}

TEST(Amostras, EverySampleReadsAndSavesTheSameDocument) {
  TPastaTemporaria pasta;
  const auto indice = Indice();
  ASSERT_GT(indice.size(), 100u);
  for (const Linha& l : indice) {
    const std::string arquivo = DadosDeTeste("dfe-samples/" + l.at("path"));
    SCOPED_TRACE(l.at("path"));
    TVozuXmlDocument doc;
    ASSERT_NO_THROW(doc.LoadFromXml(LerArquivo(arquivo)));
    ASSERT_NE(doc.Root(), nullptr);
    EXPECT_EQ(doc.Root()->LocalName(), l.at("root"));
    doc.SetSaveOptions({TVozuXmlSaveOption::XML_SAVE_AS_XML});
    const std::string salvo = pasta.Gravar("salvo.xml", doc.SaveToXml());
    EXPECT_EQ(Canonico(salvo), Canonico(arquivo));
  }
}

// The signature data of signed samples, against xmllint's reading of the
// first Signature element.
TEST(Amostras, SignatureDataOfSignedSamples) {
  int assinadas = 0;
  for (const Linha& l : Indice()) {
    if (l.at("signatures").empty() || l.at("signatures") == "0") continue;
    const std::string arquivo = DadosDeTeste("dfe-samples/" + l.at("path"));
    SCOPED_TRACE(l.at("path"));
    TVozuXmlDocument doc;
    doc.LoadFromXml(LerArquivo(arquivo));
    const TVozuXmlNode* assinatura = Procurar(doc.Root(), "Signature");
    ASSERT_NE(assinatura, nullptr);
    TSignature s;
    LerSignature(assinatura, s);
    const auto xpath = [&](const std::string& caminho) {
      const std::string expr = "(//*[local-name()='Signature'])[1]" + caminho;
      const auto r = Executar("xmllint --nonet --xpath \"string(" + expr + ")\" '" + arquivo + "'");
      return vero::rtl::Trim(r.Saida);
    };
    EXPECT_EQ(s.DigestValue, xpath("/*[local-name()='SignedInfo']/*[local-name()='Reference']/"
                                   "*[local-name()='DigestValue']"));
    EXPECT_EQ(s.URI, xpath("/*[local-name()='SignedInfo']/*[local-name()='Reference']/@URI"));
    EXPECT_EQ(s.SignatureValue, xpath("/*[local-name()='SignatureValue']"));
    EXPECT_EQ(s.X509Certificate, xpath("/*[local-name()='KeyInfo']/*[local-name()='X509Data']/"
                                       "*[local-name()='X509Certificate']"));
    EXPECT_FALSE(s.DigestValue.empty());
    if (++assinadas == 25) break;  // enough of them, each costs four xmllint runs
  }
  EXPECT_GE(assinadas, 10);
}

}  // namespace
}  // namespace vero::documents::teste
