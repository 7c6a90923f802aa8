// The libxml2 binding: one start for the process, and outside XML read
// without reaching files or the network through entities or DTDs.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TesteXml.h"
#include "documents/core/xml/VozuLibXml2.h"
#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents::teste {
namespace {

constexpr const char* kSegredo = "SEGREDO-LOCAL-7731";

TEST(VozuLibXml2, InitOnceAndQueryWithoutLoading) {
  EXPECT_TRUE(InitLibXml2Interface());
  EXPECT_TRUE(LibXml2Carregada());
  EXPECT_TRUE(InitLibXml2Interface());
}

TEST(VozuLibXml2, DestroyAndStartAgain) {
  ASSERT_TRUE(InitLibXml2Interface());
  DestroyLibXml2Interface();
  EXPECT_FALSE(LibXml2Carregada());
  TVozuXmlDocument doc;  // starts libxml2 again
  EXPECT_TRUE(LibXml2Carregada());
  doc.LoadFromXml("<a>1</a>");
  EXPECT_EQ(doc.Root()->Content(), "1");
}

TEST(VozuLibXml2, ParsesAndReportsTheParserMessage) {
  _xmlDoc* doc = LerXmlLibXml2("<a><b></a>");
  EXPECT_EQ(doc, nullptr);
  // The last of its errors, as libxml2 keeps it.
  EXPECT_EQ(UltimoErroLibXml2(), "Premature end of data in tag a line 1");
  doc = LerXmlLibXml2("<a>ok</a>");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(UltimoErroLibXml2(), "");
  xmlFreeDoc(doc);
}

// Each element of the tree is told once its end tag is read, with its
// children in place; an entity's own elements are not the tree's, and a
// text that does not parse stops the telling where it breaks.
TEST(VozuLibXml2, ElementsAreToldAsTheyAreCompleted) {
  struct Caso {
    std::string texto;
    std::vector<std::string> esperados;  // "name:children", as told
    bool analisa;
  };
  const Caso casos[] = {
      {"<a><b><c/></b><d>t</d>u</a>", {"c:0", "b:1", "d:1", "a:3"}, true},
      {"<!DOCTYPE r [<!ENTITY e \"<i>x</i>\">]><r>&e;<b/></r>", {"b:0", "r:2"}, true},
      {"<a><b/><c>", {"b:0"}, false},
  };
  for (const auto& [texto, esperados, analisa] : casos) {
    SCOPED_TRACE(texto);
    std::vector<std::string> vistos;
    _xmlDoc* doc = LerXmlLibXml2(
        texto,
        [](void* c, _xmlNode* no) {
          int filhos = 0;
          for (xmlNodePtr f = no->children; f != nullptr; f = f->next) ++filhos;
          static_cast<std::vector<std::string>*>(c)->push_back(reinterpret_cast<const char*>(no->name) +
                                                               std::string(":") + std::to_string(filhos));
        },
        &vistos);
    EXPECT_EQ(doc != nullptr, analisa);
    if (doc != nullptr) xmlFreeDoc(doc);
    EXPECT_EQ(vistos, esperados);
  }
}

// Entities that name a local file, directly or from an external DTD, stay
// references: the file is never read.
TEST(VozuLibXml2, ExternalEntitiesDoNotReadLocalFiles) {
  TPastaTemporaria pasta;
  const std::string segredo = pasta.Gravar("segredo.txt", kSegredo);
  const std::string dtd = pasta.Gravar("externo.dtd", "<!ENTITY x SYSTEM \"file://" + segredo + "\">");
  const std::string casos[] = {
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file://" + segredo + "\">]><r>a&e;b</r>",
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"" + segredo + "\">]><r>a&e;b</r>",
      "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"file://" + dtd + "\"><r>a&x;b</r>",
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + dtd + "\">%p;]><r>a&x;b</r>",
  };
  for (const auto& xml : casos) {
    SCOPED_TRACE(xml);
    TVozuXmlDocument doc;
    try {
      doc.LoadFromXml(xml);
    } catch (const EVozuXmlException&) {
      continue;  // refusing the document is as good
    }
    EXPECT_EQ(doc.Root()->Content().find(kSegredo), std::string::npos);
    EXPECT_EQ(doc.SaveToXml().find(kSegredo), std::string::npos);
    EXPECT_EQ(doc.Root()->OuterXml().find(kSegredo), std::string::npos);
  }
}

// An entity naming a server on this machine: no connection is ever made.
TEST(VozuLibXml2, ExternalEntitiesDoNotReachTheNetwork) {
  const int servidor = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(servidor, 0);
  sockaddr_in end{};
  end.sin_family = AF_INET;
  end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(servidor, reinterpret_cast<sockaddr*>(&end), sizeof end), 0);
  ASSERT_EQ(listen(servidor, 4), 0);
  socklen_t tam = sizeof end;
  getsockname(servidor, reinterpret_cast<sockaddr*>(&end), &tam);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(end.sin_port)) + "/x";

  for (const std::string& xml :
       {"<!DOCTYPE r [<!ENTITY e SYSTEM \"" + url + "\">]><r>&e;</r>", "<!DOCTYPE r SYSTEM \"" + url + "\"><r/>"}) {
    _xmlDoc* doc = LerXmlLibXml2(xml);
    if (doc != nullptr) xmlFreeDoc(doc);
  }
  fcntl(servidor, F_SETFL, O_NONBLOCK);
  const int cliente = accept(servidor, nullptr, nullptr);
  EXPECT_LT(cliente, 0) << "the parser connected to " << url;
  if (cliente >= 0) close(cliente);
  close(servidor);
}

TEST(VozuLibXml2, EntityExpansionBombIsRefused) {
  std::string dtd = "<!ENTITY a \"aaaaaaaaaa\">";
  for (char c = 'b'; c <= 'j'; ++c) {
    std::string v;
    for (int i = 0; i < 10; ++i) v += std::string("&") + static_cast<char>(c - 1) + ";";
    dtd += std::string("<!ENTITY ") + c + " \"" + v + "\">";
  }
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE r [" + dtd + "]><r>&j;</r>";
  TVozuXmlDocument doc;
  EXPECT_THROW(doc.LoadFromXml(xml), EVozuXmlException);
}

// The content of each element is cut from the text byte for byte, wherever
// the start tag breaks its line and whatever the prefixes, comments and
// CDATA around it.
TEST(VozuLibXml2, LocatesEveryElementsContentInTheText) {
  struct Caso {
    std::string texto;
    std::vector<std::string> esperados;  // "local name|URI|content", document order
  };
  const Caso casos[] = {
      {"<a><b>1</b><c/></a>", {"a||<b>1</b><c/>", "b||1", "c||"}},
      {"<s:E xmlns:s=\"urn:s\"\n><s:B\t>x</s:B\r\n></s:E>", {"E|urn:s|<s:B\t>x</s:B\r\n>", "B|urn:s|x"}},
      {"<r xmlns=\"urn:d\"><m a='&gt;' b=\"/>\">&lt;t&gt;</m></r>",
       {"r|urn:d|<m a='&gt;' b=\"/>\">&lt;t&gt;</m>", "m|urn:d|&lt;t&gt;"}},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- <m>falso</m> --><r><![CDATA[</r><m>]]><m>ç</m ></r>",
       {"r||<![CDATA[</r><m>]]><m>ç</m >", "m||ç"}},
      {"\xEF\xBB\xBF<r><m>1</m></r>", {"r||<m>1</m>", "m||1"}},
  };
  for (const auto& [texto, esperados] : casos) {
    SCOPED_TRACE(texto);
    const auto elementos = LocalizarElementosLibXml2(texto);
    ASSERT_TRUE(elementos.has_value());
    std::vector<std::string> vistos;
    for (const auto& e : *elementos)
      vistos.push_back(e.NomeLocal + "|" + e.URI + "|" + texto.substr(e.Inicio, e.Fim - e.Inicio));
    EXPECT_EQ(vistos, esperados);
  }
  // A text far longer than the parser's buffer: the places hold to its end.
  for (const auto& [declaracao, letra] : {std::pair<std::string, std::string>{"", "\xC3\xA7"},
                                          {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "\xC3\xA7"}}) {
    SCOPED_TRACE(declaracao);
    std::string longo = declaracao + "<r>";
    for (int i = 0; i < 50000; ++i)
      longo += "<m\n  n=\"" + std::to_string(i) + "\">" + letra + std::to_string(i * 7) + "</m>";
    longo += "</r>";
    const auto elementos = LocalizarElementosLibXml2(longo);
    ASSERT_TRUE(elementos.has_value());
    ASSERT_EQ(elementos->size(), 50001u);
    for (size_t i : {1u, 25000u, 50000u}) {
      const auto& e = (*elementos)[i];
      EXPECT_EQ(longo.substr(e.Inicio, e.Fim - e.Inicio), letra + std::to_string((i - 1) * 7)) << i;
    }
  }

  // What does not parse is no list; nor is a text the parser converts from
  // another encoding, whose places it does not keep.
  for (const std::string texto : {"", "texto", "<a><b></a>", "<a>&e;</a>", "<r>1</r><r>2</r>",
                                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><m>\xE7</m></r>"})
    EXPECT_FALSE(LocalizarElementosLibXml2(texto).has_value()) << texto;
}

// The search stops at the first element found: what follows it may be
// broken. Without one found, the answer is the whole list's.
TEST(VozuLibXml2, SearchesAnElementStoppingAtTheFirst) {
  std::vector<std::string> vistos;
  const auto procurado = [&vistos](std::string_view n) {
    vistos.emplace_back(n);
    return n == "alvo";
  };
  struct Caso {
    std::string texto;
    std::optional<bool> esperado;
    size_t vistos;
  };
  const Caso casos[] = {
      {"<r><a/><alvo>1</alvo><b/></r>", true, 3},
      {"<r><s:alvo xmlns:s=\"urn:s\"/><a><b></r>", true, 2},
      {"<r><a/><b/></r>", false, 3},
      {"<!-- <alvo/> --><r><![CDATA[<alvo/>]]></r>", false, 1},
      {"<r><a><b></r>", std::nullopt, 3},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><m>\xE7</m></r>", std::nullopt, 2},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><alvo>\xE7</alvo></r>", true, 2},
      {"texto", std::nullopt, 0},
  };
  for (const auto& [texto, esperado, quantos] : casos) {
    SCOPED_TRACE(texto);
    vistos.clear();
    EXPECT_EQ(ProcurarElementoLibXml2(texto, procurado), esperado);
    EXPECT_EQ(vistos.size(), quantos);
  }
}

// Reading and writing never change libxml2's process-wide defaults.
TEST(VozuLibXml2, GlobalDefaultsStayAsTheyAre) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<!DOCTYPE r [<!ENTITY e \"x\">]><r a=\"1\">&e;<b/></r>");
  doc.SaveToXml();
  doc.Root()->OuterXml();
  EXPECT_EQ(xmlSubstituteEntitiesDefaultValue, 0);
  EXPECT_EQ(xmlLoadExtDtdDefaultValue, 0);
  EXPECT_EQ(xmlIndentTreeOutput, 1);
  EXPECT_EQ(xmlSaveNoEmptyTags, 0);
  EXPECT_EQ(xmlKeepBlanksDefaultValue, 1);
}

}  // namespace
}  // namespace vero::documents::teste
