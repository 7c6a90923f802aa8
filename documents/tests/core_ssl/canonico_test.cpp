// The canonical form written by CanonizarInclusivo against libxml2's
// canonicaliser (inclusive C14N 1.0 without comments, same node set): byte
// for byte on every element of every fiscal-document sample, and on a table
// of hard cases; where it declines, the caller's libxml2 path decides.

#include "documents/core/ssl/CanonicoInclusivo.h"

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vero::documents {
namespace {

namespace fs = std::filesystem;

// Matched against the namespace URI and not the prefix, so a signature written under another
// prefix is found as well.
constexpr const char* kDSig = "http://www.w3.org/2000/09/xmldsig#";

// The user data handed through xmlC14NExecute to Visivel. excluido may be null, and then nothing
// below the apex is left out.
struct TSub {
  xmlNodePtr apice;
  xmlNodePtr excluido;
};

// Visible: inside the element and outside the excluded subtree.
int Visivel(void* dados, xmlNodePtr no, xmlNodePtr pai) {
  auto* sub = static_cast<TSub*>(dados);
  // A namespace declaration is an xmlNs, which has no parent field, so it is judged by the element
  // passed in pai. Attributes take the same route and so share their element's fate.
  xmlNodePtr n = (no->type == XML_NAMESPACE_DECL || no->type == XML_ATTRIBUTE_NODE) ? pai : no;
  // Climbs towards the document node and stops at the first match. The excluded node is tested
  // before the apex, so when both are the same element nothing is visible. A node outside the apex
  // runs out of parents and is hidden.
  for (; n != nullptr; n = n->parent) {
    if (n == sub->excluido) return 0;
    if (n == sub->apice) return 1;
  }
  return 0;
}

// The reference result. The whole document is offered to libxml2 and Visivel cuts it down to the
// node set; the null prefix list and the 0 ask for no inclusive prefixes and no comments.
std::string PelaLibXml2(xmlDocPtr doc, xmlNodePtr apice, xmlNodePtr excluido) {
  TSub sub{apice, excluido};
  xmlOutputBufferPtr buf = xmlAllocOutputBuffer(nullptr);
  const int r = xmlC14NExecute(doc, Visivel, &sub, XML_C14N_1_0, nullptr, 0, buf);
  EXPECT_GE(r, 0);
  // Copied with its explicit size and before the close, because closing the buffer frees the
  // content.
  std::string texto(reinterpret_cast<const char*>(xmlOutputBufferGetContent(buf)), xmlOutputBufferGetSize(buf));
  xmlOutputBufferClose(buf);
  return texto;
}

// Entities are replaced and DTD default attributes added while parsing, so both canonicalisers
// walk the same finished tree. CDATA sections stay separate nodes, as XML_PARSE_NOCDATA is not
// given. Returns null for input that does not parse; otherwise the caller must call xmlFreeDoc.
xmlDocPtr Ler(const std::string& xml) {
  return xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                       XML_PARSE_NOENT | XML_PARSE_DTDATTR | XML_PARSE_NONET | XML_PARSE_NOERROR |
                           XML_PARSE_NOWARNING | XML_PARSE_COMPACT);
}

// Searches n, its following siblings and all their descendants, and returns null when there is no
// signature.
xmlNodePtr PrimeiraAssinatura(xmlNodePtr n) {
  for (; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (n->ns != nullptr && xmlStrEqual(n->ns->href, BAD_CAST kDSig) && xmlStrEqual(n->name, BAD_CAST "Signature"))
      return n;
    // Children come before the next sibling, which makes the result the first signature in
    // document order.
    if (xmlNodePtr a = PrimeiraAssinatura(n->children)) return a;
  }
  return nullptr;
}

// Appends n, its siblings and their descendants in document order, each parent ahead of its
// children. Text, comments and other node kinds are passed over.
void Elementos(xmlNodePtr n, std::vector<xmlNodePtr>& todos) {
  for (; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    todos.push_back(n);
    Elementos(n->children, todos);
  }
}

// Every element of the document as the apex, the first signature left out
// (also when it lies outside the element): counts the ones compared.
int CompararTodos(xmlDocPtr doc, const std::string& nome) {
  std::vector<xmlNodePtr> todos;
  Elementos(xmlDocGetRootElement(doc), todos);
  xmlNodePtr assinatura = PrimeiraAssinatura(xmlDocGetRootElement(doc));
  int comparados = 0;
  for (xmlNodePtr apice : todos) {
    // Each apex is tried with the signature cut out and again with nothing cut out. In a document
    // without a signature both passes are the same, and both still count.
    for (xmlNodePtr excluido : {assinatura, static_cast<xmlNodePtr>(nullptr)}) {
      std::string meu;
      // A declined element is neither a failure nor counted, so a canonicaliser that declined
      // everything would pass here; the minimum in the calling test catches that.
      if (!CanonizarInclusivo(doc, apice, excluido, meu)) continue;
      const std::string deles = PelaLibXml2(doc, apice, excluido);
      if (meu != deles) {
        ADD_FAILURE() << nome << " element " << apice->name << " line " << xmlGetLineNo(apice) << "\nours:   "
                      << meu.substr(0, 400) << "\nlibxml2: " << deles.substr(0, 400);
        // Stops at the document's first difference, so one defect does not repeat for every
        // enclosing element.
        return comparados;
      }
      ++comparados;
    }
  }
  return comparados;
}

TEST(CanonicoInclusivo, SameBytesAsLibXml2OnEveryElementOfTheSamples) {
  int arquivos = 0, comparados = 0;
  for (const char* pasta : {"dfe-samples", "sat-cfe"}) {
    for (const auto& e : fs::recursive_directory_iterator(fs::path(VERO_TESTDATA_DIR) / pasta)) {
      if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
      std::ifstream in(e.path(), std::ios::binary);
      // The extra parentheses around the first iterator keep this from being parsed as a function
      // declaration.
      const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      xmlDocPtr doc = Ler(xml);
      // Samples that libxml2 cannot parse are skipped and do not count as files.
      if (doc == nullptr) continue;
      ++arquivos;
      comparados += CompararTodos(doc, e.path().string());
      xmlFreeDoc(doc);
    }
  }
  RecordProperty("arquivos", arquivos);
  RecordProperty("comparados", comparados);
  // These floors keep the test from passing on nothing, as it would with an almost empty sample
  // folder or with most elements declined.
  EXPECT_GE(arquivos, 100);
  EXPECT_GE(comparados, 10000);
}

// One row of the table. The element is looked up by local name, so 'a' finds p:a.
struct CasoDificil {
  const char* nome;
  const char* xml;
  const char* apice;  // the element's name (the first of it)
  bool recusa;        // left to libxml2
};

// In the attribute-sorting row, attributes without a namespace come first, then the rest by
// namespace URI and not by prefix: a, z, then c:k (urn:a), b:a and b:y (urn:b), and a:x (urn:z).
// Sorting by prefix would put a:x ahead of the b: ones.
const CasoDificil kCasos[] = {
    {"InheritedAndRedeclaredNamespaces",
     "<r xmlns='urn:a' xmlns:p='urn:p' xmlns:q='urn:q'><m xmlns:p='urn:p'><e xmlns:q='urn:q2' p:x='1'/></m></r>", "m",
     false},
    {"DefaultUndeclaredBelowTheApex", "<r xmlns='urn:a'><m><e xmlns=''><f xmlns=''/></e></m></r>", "m", false},
    {"DefaultUndeclaredAtTheApex", "<r xmlns='urn:a'><m xmlns=''><e/></m></r>", "m", false},
    {"DefaultChangedTwice", "<r xmlns='urn:a'><m xmlns='urn:b'><e xmlns='urn:a'/></m></r>", "m", false},
    {"AttributesSortedByNamespaceThenName",
     "<r xmlns:b='urn:b' xmlns:a='urn:z'><e b:y='1' z='2' a:x='3' b:a='4' a='5' xmlns:c='urn:a' c:k='6'/></r>", "e",
     false},
    {"EscapesInTextAndAttributes",
     "<r><e a='&amp;&lt;&gt;&quot;&#9;&#10;&#13;x' b=\"'\">&amp;&lt;&gt;&#13;\"'&#9;</e></r>", "e", false},
    {"LineBreaksNormalisedByTheParser", "<r>\r\n<e a='1\r\n2'>x\r\ny\rz</e>\r\n</r>", "r", false},
    {"CommentsLeftOut", "<r><!-- c --><e>a<!--d-->b</e></r>", "r", false},
    {"EmptyElementsAndWhitespace", "<r>  <e/>\n\t<f></f> </r>", "r", false},
    {"CdataAsText", "<r><e><![CDATA[<a>&amp;]]></e></r>", "e", false},
    {"XmlAttributesOnTheApex", "<r><e xml:lang='pt' xml:space='preserve' a='1'/></r>", "e", false},
    {"XmlAttributesAboveTheApexAreInherited", "<r xml:lang='pt'><e/></r>", "e", true},
    {"ProcessingInstructionInside", "<r><?pi data?><e/></r>", "r", true},
    {"DocumentWithADtd", "<!DOCTYPE r [<!ENTITY x 'y'>]><r><e>&x;</e></r>", "e", true},
    {"Utf8Text", "<r><e a='ção'>ação €</e></r>", "e", false},
    {"PrefixedElementsDeep",
     "<p:r xmlns:p='urn:p'><p:a><b xmlns='urn:d'><p:c xmlns:p='urn:p2'><d/></p:c></b></p:a></p:r>", "a", false},
    {"SignatureInsideLeftOut",
     "<r xmlns='urn:r'><inf Id='x'><v>1</v></inf><Signature xmlns='http://www.w3.org/2000/09/xmldsig#'>"
     "<SignedInfo/></Signature></r>",
     "r", false},
};

class CanonicoDificil : public ::testing::TestWithParam<CasoDificil> {};

// Depth-first search like PrimeiraAssinatura, by local name only; the namespace is ignored.
xmlNodePtr PorNome(xmlNodePtr n, const char* nome) {
  for (; n != nullptr; n = n->next) {
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST nome)) return n;
    if (xmlNodePtr a = PorNome(n->children, nome)) return a;
  }
  return nullptr;
}

TEST_P(CanonicoDificil, SameBytesAsLibXml2OrLeftToIt) {
  xmlDocPtr doc = Ler(GetParam().xml);
  ASSERT_NE(doc, nullptr);
  xmlNodePtr apice = PorNome(xmlDocGetRootElement(doc), GetParam().apice);
  ASSERT_NE(apice, nullptr);
  xmlNodePtr assinatura = PrimeiraAssinatura(xmlDocGetRootElement(doc));
  std::string meu;
  const bool fez = CanonizarInclusivo(doc, apice, assinatura, meu);
  // Checked in both directions: accepting a case marked for libxml2 fails just as declining one
  // that should be handled does.
  EXPECT_EQ(!fez, GetParam().recusa);
  if (fez) {
    EXPECT_EQ(meu, PelaLibXml2(doc, apice, assinatura));
  }
  xmlFreeDoc(doc);
}

// Names each instance after its row instead of its index. GoogleTest therefore needs every nome to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CanonicoDificil, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::documents
