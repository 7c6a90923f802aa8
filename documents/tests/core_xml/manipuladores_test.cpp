// The libxml2 handles the signing code works with: a signed element of a
// real event, canonicalised through them, digests to the DigestValue the
// event carries (the digest by openssl).

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/tree.h>

#include <string>

#include "TesteXml.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::teste {
namespace {

const TVozuXmlNode* Procurar(const TVozuXmlNode* no, std::string_view nome) {
  if (no->LocalName() == nome) return no;
  for (const TVozuXmlNode* filho : no->ChildNodes())
    if (const TVozuXmlNode* achado = Procurar(filho, nome)) return achado;
  return nullptr;
}

TEST(ManipuladoresLibXml2, CanonicalFormOfASignedElementMatchesItsDigest) {
  TPastaTemporaria pasta;
  const std::string arquivo =
      DadosDeTeste("dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/exemplo_xml_sefazCancela.xml");
  TVozuXmlDocument doc;
  doc.LoadFromXml(LerArquivo(arquivo));
  const TVozuXmlNode* infEvento = Procurar(doc.Root(), "infEvento");
  const TVozuXmlNode* assinatura = Procurar(doc.Root(), "Signature");
  ASSERT_NE(infEvento, nullptr);
  ASSERT_NE(assinatura, nullptr);
  ASSERT_EQ(infEvento->Handle()->doc, doc.Handle());

  // The element alone in a document of its own, its namespace carried along.
  xmlDocPtr copia = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  xmlDocSetRootElement(copia, xmlDocCopyNode(infEvento->Handle(), copia, 1));
  xmlChar* saida = nullptr;
  const int n = xmlC14NDocDumpMemory(copia, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
  ASSERT_GT(n, 0);
  const std::string canonico(reinterpret_cast<const char*>(saida), static_cast<size_t>(n));
  xmlFree(saida);
  xmlFreeDoc(copia);
  EXPECT_EQ(canonico.rfind("<infEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" Id=\"ID110111", 0), 0u);

  const std::string c14n = pasta.Gravar("c14n.xml", canonico);
  const auto resumo = Executar("openssl dgst -sha1 -binary '" + c14n + "' | base64");
  ASSERT_EQ(resumo.Status, 0);
  TSignature s;
  LerSignature(assinatura, s);
  EXPECT_EQ(vero::rtl::Trim(resumo.Saida), s.DigestValue);
}

}  // namespace
}  // namespace vero::documents::teste
