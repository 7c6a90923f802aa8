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
