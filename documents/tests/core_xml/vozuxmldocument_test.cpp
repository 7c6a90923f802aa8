// The document model: building, saving and reading back; ownership is
// checked by the sanitizers on every test.

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "TesteXml.h"
#include "documents/core/xml/VozuLibXml2.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::teste {
namespace {

using O = TVozuXmlSaveOption;

constexpr const char* kNFe = "http://www.portalfiscal.inf.br/nfe";

TEST(VozuXmlDocument, RootWithDefaultNamespaceSavesWithDeclaration) {
  TVozuXmlDocument doc("NFe", kNFe);
  EXPECT_EQ(doc.SaveToXml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"" + std::string(kNFe) +
                                 "\"/>\n");
  EXPECT_EQ(doc.SaveOptions(), (TVozuXmlSaveOptions{O::XML_SAVE_FORMAT, O::XML_SAVE_AS_XML}));
}

TEST(VozuXmlDocument, PrefixedRootDeclaresThePrefix) {
  TVozuXmlDocument doc("nfe:NFe", kNFe, "nfe");
  doc.SetSaveOptions({O::XML_SAVE_NO_DECL});
  EXPECT_EQ(doc.SaveToXml(), "<nfe:NFe xmlns:nfe=\"" + std::string(kNFe) + "\"/>\n");
  EXPECT_EQ(doc.Root()->Name(), "nfe:NFe");
  EXPECT_EQ(doc.Root()->LocalName(), "NFe");
}

TEST(VozuXmlDocument, WithoutRootNameHasNoRoot) {
  TVozuXmlDocument doc;
  EXPECT_EQ(doc.Root(), nullptr);
}

TEST(VozuXmlDocument, SaveOptionsAreLibxml2Flags) {
  TVozuXmlDocument doc;
  doc.SetRoot(doc.CreateElement("a"));
  doc.Root()->AddChild("b");
  doc.SetSaveOptions({O::XML_SAVE_NO_DECL, O::XML_SAVE_NO_EMPTY});
  EXPECT_EQ(doc.SaveOptions().Flags(), 6);
  EXPECT_EQ(doc.SaveToXml(), "<a><b></b></a>\n");
  doc.SetSaveOptions({O::XML_SAVE_FORMAT, O::XML_SAVE_NO_DECL});
  EXPECT_EQ(doc.SaveToXml(), "<a>\n  <b/>\n</a>\n");
}

TEST(VozuXmlDocument, TreeBuiltAndReadBack) {
  TPastaTemporaria pasta;
  TVozuXmlDocument doc;
  doc.SetRoot(doc.CreateElement("enviNFe", kNFe));
  doc.Root()->SetAttribute("versao", "4.00");
  TVozuXmlNode* ide = doc.Root()->AddChild("ide");
  ide->AddChild("cUF")->SetContent("35");
  ide->AddChild("xNome")->SetContent("Açúcar & <Café> \"bom\"");
  auto solto = doc.CreateElement("natOp");
  solto->SetContent("VENDA");
  ide->AppendChild(std::move(solto));
  const std::string xml = doc.SaveToXml();
  EXPECT_EQ(XmllintNoout(pasta, xml), "");
  EXPECT_NE(xml.find("<xNome>Açúcar &amp; &lt;Café&gt; \"bom\"</xNome>"), std::string::npos) << xml;

  TVozuXmlDocument lido;
  lido.LoadFromXml(xml);
  TVozuXmlNode* raiz = lido.Root();
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->Name(), "enviNFe");
  EXPECT_EQ(raiz->Attributes().Find("versao")->Content(), "4.00");
  ASSERT_EQ(raiz->Namespaces().Count(), 1);
  EXPECT_EQ(raiz->Namespaces()[0]->URI(), kNFe);
  TVozuXmlNode* ide2 = raiz->ChildNodes().FindLocal("ide");
  ASSERT_NE(ide2, nullptr);
  EXPECT_EQ(ide2->ChildNodes().FindLocal("xNome")->Content(), "Açúcar & <Café> \"bom\"");
  EXPECT_EQ(ide2->ChildNodes().FindLocal("natOp")->Content(), "VENDA");
  EXPECT_EQ(ide->Content(), "35Açúcar & <Café> \"bom\"VENDA");
}

TEST(VozuXmlDocument, SetContentTakesTheCdataSectionAlone) {
  TVozuXmlDocument doc("a");
  doc.Root()->SetContent("antes <![CDATA[x<y]]> depois");
  ASSERT_EQ(doc.Root()->ChildNodes().Count(), 1);
  EXPECT_EQ(doc.Root()->ChildNodes()[0]->Content(), "x<y");
  EXPECT_EQ(doc.Root()->OuterXml(), "<a><![CDATA[x<y]]></a>");
}

TEST(VozuXmlDocument, SetContentAppends) {
  TVozuXmlDocument doc("a");
  doc.Root()->SetContent("um");
  doc.Root()->SetContent(" dois");
  EXPECT_EQ(doc.Root()->Content(), "um dois");
  EXPECT_EQ(doc.Root()->OuterXml(), "<a>um dois</a>");
}

TEST(VozuXmlDocument, FindByQualifiedOrLocalName) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(
      "<ns2:retConsStatServ xmlns:ns2=\"urn:x\"><ns2:cStat>107</ns2:cStat><ns2:cStat>108</ns2:cStat>"
      "<xMotivo>ok</xMotivo></ns2:retConsStatServ>");
  const TVozuXMLNodeList& filhos = doc.Root()->ChildNodes();
  EXPECT_EQ(filhos.Find("cStat"), nullptr);
  ASSERT_NE(filhos.Find("ns2:cStat"), nullptr);
  ASSERT_NE(filhos.FindLocal("cStat"), nullptr);
  EXPECT_EQ(filhos.FindLocal("cStat")->Content(), "107");
  EXPECT_EQ(filhos.FindLocal("cStat")->Name(), "ns2:cStat");
  EXPECT_EQ(filhos.FindAllLocal("cStat").size(), 2u);
  EXPECT_EQ(filhos.FindAll("ns2:cStat").size(), 2u);
  EXPECT_TRUE(filhos.FindAll("cStat").empty());
  EXPECT_EQ(filhos.FindAllLocal("cStat")[1]->Content(), "108");
  EXPECT_EQ(filhos.Find("xMotivo")->Content(), "ok");
}

TEST(VozuXmlDocument, TextChildrenAreChildNodes) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<a>texto<b>1</b>fim</a>");
  const TVozuXMLNodeList& filhos = doc.Root()->ChildNodes();
  ASSERT_EQ(filhos.Count(), 3);
  TVozuXmlNode* texto = filhos.FindLocal("text");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(texto->Content(), "texto");
  EXPECT_EQ(doc.Root()->InnerXml(), "texto<b>1</b>fim");
  std::string nomes;
  for (TVozuXmlNode* n : filhos) nomes += n->Name() + ";";
  EXPECT_EQ(nomes, "text;b;text;");
}

TEST(VozuXmlDocument, LoadTwiceKeepsOnlyTheSecondTree) {
  TVozuXmlDocument doc("velho");
  doc.Root()->AddChild("filho")->SetAttribute("x", "1");
  doc.LoadFromXml("<primeiro><a/></primeiro>");
  TVozuXmlNode* primeiro = doc.Root();
  EXPECT_EQ(primeiro->Name(), "primeiro");
  doc.LoadFromXml("<segundo><b>2</b></segundo>");
  EXPECT_EQ(doc.Root()->Name(), "segundo");
  EXPECT_EQ(doc.Root()->ChildNodes().Count(), 1);
  EXPECT_EQ(doc.SaveToXml(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<segundo>\n  <b>2</b>\n</segundo>\n");
}

TEST(VozuXmlDocument, BadTextRaisesTheParserMessageAndKeepsTheTree) {
  TPastaTemporaria pasta;
  TVozuXmlDocument doc;
  doc.LoadFromXml("<bom>1</bom>");
  const std::string ruim = "<a><b>x</a>";
  const std::string msg = MensagemDe([&] { doc.LoadFromXml(ruim); });
  // The library's last message, the one xmllint shows last.
  EXPECT_EQ(msg, "Premature end of data in tag a line 1");
  EXPECT_NE(XmllintNoout(pasta, ruim).find(msg), std::string::npos);
  EXPECT_THROW(doc.LoadFromXml(""), EVozuXmlException);
  ASSERT_NE(doc.Root(), nullptr);
  EXPECT_EQ(doc.Root()->Content(), "1");
}

// Namespace definitions at several depths of a parsed tree; a text that
// breaks after some of them were wrapped leaves the tree as it was (the
// sanitizers judge that the partial wrappers hold nothing).
TEST(VozuXmlDocument, ParsedNamespacesAndATextThatBreaksAfterThem) {
  TVozuXmlDocument doc;
  doc.SetSaveOptions({O::XML_SAVE_NO_DECL});
  doc.LoadFromXml("<r xmlns=\"urn:r\"><p:a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:k=\"1\"><b/></p:a></r>");
  ASSERT_EQ(doc.Root()->Namespaces().Count(), 1);
  EXPECT_EQ(doc.Root()->Namespaces()[0]->URI(), "urn:r");
  TVozuXmlNode* a = doc.Root()->ChildNodes()[0];
  ASSERT_EQ(a->Namespaces().Count(), 2);
  EXPECT_EQ(a->Namespaces()[1]->Prefixo(), "q");
  EXPECT_EQ(a->NamespaceURI(), "urn:p");
  EXPECT_EQ(a->Attributes()[0]->Content(), "1");
  EXPECT_EQ(a->ChildNodes()[0]->NamespaceURI(), "urn:r");
  a->SetNamespace("urn:s", "s");
  const std::string antes = doc.SaveToXml();

  EXPECT_THROW(doc.LoadFromXml("<r xmlns=\"urn:r\"><p:a xmlns:p=\"urn:p\" k=\"1\"><b xmlns:z=\"urn:z\"/></p:a><c>"),
               EVozuXmlException);
  EXPECT_EQ(doc.Root()->ChildNodes()[0]->Namespaces().Count(), 3);
  EXPECT_EQ(doc.SaveToXml(), antes);
  EXPECT_EQ(antes,
            "<r xmlns=\"urn:r\"><p:a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" xmlns:s=\"urn:s\" q:k=\"1\"><b/></p:a>"
            "</r>\n");
}

TEST(VozuXmlDocument, SetRootAndClearFreeThePreviousTree) {
  TVozuXmlDocument doc("a");
  doc.Root()->AddChild("b")->AddChild("c");
  doc.SetRoot(doc.CreateElement("z"));
  EXPECT_EQ(doc.Root()->Name(), "z");
  doc.SetSaveOptions({O::XML_SAVE_NO_DECL});
  EXPECT_EQ(doc.SaveToXml(), "<z/>\n");
  doc.Clear();
  EXPECT_EQ(doc.Root(), nullptr);
  doc.SetRoot(doc.CreateElement("novo"));
  EXPECT_EQ(doc.SaveToXml(), "<novo/>\n");
}

TEST(VozuXmlDocument, SetAttributeUpdatesTheOneWrapper) {
  TVozuXmlDocument doc("a");
  TVozuXmlAttribute* a1 = doc.Root()->SetAttribute("Id", "1");
  TVozuXmlAttribute* a2 = doc.Root()->SetAttribute("Id", "2 & <3>");
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(doc.Root()->Attributes().Count(), 1);
  EXPECT_EQ(a1->Name(), "Id");
  EXPECT_EQ(a1->Content(), "2 & <3>");
  EXPECT_EQ(doc.Root()->OuterXml(), "<a Id=\"2 &amp; &lt;3&gt;\"/>");
}

TEST(VozuXmlDocument, NamespacedAndPlainAttributesOfTheSameName) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<a xmlns:p=\"urn:p\" p:x=\"com\" x=\"sem\"/>");
  ASSERT_EQ(doc.Root()->Attributes().Count(), 2);
  EXPECT_EQ(doc.Root()->Attributes()[0]->Content(), "com");
  EXPECT_EQ(doc.Root()->Attributes()[1]->Content(), "sem");
}

TEST(VozuXmlDocument, NamespaceErrors) {
  TVozuXmlDocument doc("a");
  EXPECT_EQ(MensagemDe([&] { doc.Root()->SetNamespace("  ", "p"); }), "Erro Namespace não pode ser vazio ou nulo");
  doc.Root()->SetNamespace("urn:1", "p");
  EXPECT_EQ(MensagemDe([&] { doc.Root()->SetNamespace("urn:2", "p"); }), "Erro ao adicionar namespace");
  doc.Root()->SetNamespace("urn:padrao", " ");
  EXPECT_EQ(doc.Root()->OuterXml(), "<a xmlns:p=\"urn:1\" xmlns=\"urn:padrao\"/>");
  EXPECT_EQ(doc.Root()->Namespaces().Count(), 2);
}

TEST(VozuXmlDocument, NodeNeedsDocumentAndNode) {
  TVozuXmlDocument doc;
  EXPECT_EQ(MensagemDe([&] { TVozuXmlNode n(nullptr, nullptr); }), "XmlDocument não pode ser nulo.");
  EXPECT_EQ(MensagemDe([&] { TVozuXmlNode n(&doc, nullptr); }), "XmlNode não pode ser nulo.");
}

TEST(VozuXmlDocument, NodeMovesIntoAnotherDocument) {
  TVozuXmlDocument destino("raiz");
  {
    TVozuXmlDocument origem;
    origem.LoadFromXml("<assinado><x a=\"1\">v</x></assinado>");
    auto externo = origem.CreateElement("Signature", "http://www.w3.org/2000/09/xmldsig#");
    externo->AddChild("SignedInfo")->SetContent("s");
    TVozuXmlNode* movido = destino.Root()->AppendChild(std::move(externo));
    EXPECT_EQ(movido->Document(), &destino);
    EXPECT_EQ(movido->ChildNodes()[0]->Document(), &destino);
  }
  destino.SetSaveOptions({O::XML_SAVE_NO_DECL});
  EXPECT_EQ(destino.SaveToXml(),
            "<raiz><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>s</SignedInfo></Signature>"
            "</raiz>\n");
}

// A parsed document keeps its names, and short texts, in a dictionary of
// its own. A node leaving it, made by it or cut from a parsed tree, must
// keep its names and texts past the source's end, take more text in its
// new place and be freed there once (the sanitizers judge).
TEST(VozuXmlDocument, NodesMovedOutOfAParsedDocumentOutliveIt) {
  enum class Origem { Criado, Lido };
  struct Caso {
    const char* nome;
    Origem origem;
    bool destinoLido;
    bool comoRaiz;
  };
  const Caso casos[] = {
      {"made by it, appended to a built tree", Origem::Criado, false, false},
      {"made by it, appended to a parsed tree", Origem::Criado, true, false},
      {"made by it, root of a built document", Origem::Criado, false, true},
      {"made by it, root of a parsed document", Origem::Criado, true, true},
      {"cut from its tree, appended to a built tree", Origem::Lido, false, false},
      {"cut from its tree, appended to a parsed tree", Origem::Lido, true, false},
      {"cut from its tree, root of a built document", Origem::Lido, false, true},
      {"cut from its tree, root of a parsed document", Origem::Lido, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TVozuXmlDocument destino("raiz");
    if (c.destinoLido) destino.LoadFromXml("<raiz><z>w</z></raiz>");
    destino.SetSaveOptions({O::XML_SAVE_NO_DECL});
    TVozuXmlNode* movido = nullptr;
    {
      std::unique_ptr<TVozuXmlNode> no;
      std::unique_ptr<TVozuXmlDocument> criador;
      _xmlDoc* lido = nullptr;
      if (c.origem == Origem::Criado) {
        criador = std::make_unique<TVozuXmlDocument>();
        criador->LoadFromXml("<o/>");
        no = criador->CreateElement("x");
        no->SetAttribute("a", "1");
        no->SetAttribute("b", "2");
        no->AddChild("y")->SetContent("v");
      } else {
        lido = LerXmlLibXml2("<o><x a=\"1\" b=\"2\"><y>v</y></x></o>");
        ASSERT_NE(lido, nullptr);
        xmlNodePtr x = xmlFirstElementChild(xmlDocGetRootElement(lido));
        xmlUnlinkNode(x);
        no = std::make_unique<TVozuXmlNode>(&destino, x);
      }
      if (c.comoRaiz) {
        destino.SetRoot(std::move(no));
        movido = destino.Root();
      } else {
        movido = destino.Root()->AppendChild(std::move(no));
      }
      ASSERT_NE(movido, nullptr);
      if (lido != nullptr) xmlFreeDoc(lido);
    }
    EXPECT_EQ(movido->Name(), "x");
    ASSERT_EQ(movido->Attributes().Count(), 2);
    EXPECT_EQ(movido->Attributes()[0]->Name(), "a");
    EXPECT_EQ(movido->Attributes()[1]->Content(), "2");
    ASSERT_EQ(movido->ChildNodes().Count(), 1);
    TVozuXmlNode* y = movido->ChildNodes()[0];
    EXPECT_EQ(y->Name(), "y");
    EXPECT_EQ(y->Content(), "v");
    movido->SetAttribute("a", "3");
    y->SetContent("w");
    movido->AddChild("k")->SetAttribute("a", "4");
    const std::string x = "<x a=\"3\" b=\"2\"><y>vw</y><k a=\"4\"/></x>";
    const std::string esperado = c.comoRaiz     ? x
                                 : c.destinoLido ? "<raiz><z>w</z>" + x + "</raiz>"
                                                 : "<raiz>" + x + "</raiz>";
    EXPECT_EQ(destino.SaveToXml(), esperado + "\n");
  }
}

TEST(VozuXmlDocument, AppendChildOfNothing) {
  TVozuXmlDocument doc("a");
  EXPECT_EQ(doc.Root()->AppendChild(nullptr), nullptr);
  EXPECT_EQ(doc.Root()->ChildNodes().Count(), 0);
}

TEST(VozuXmlDocument, ListIndexOutOfBounds) {
  TVozuXmlDocument doc("a");
  EXPECT_THROW(doc.Root()->ChildNodes().Items(0), vero::rtl::EListError);
}

TEST(VozuXmlDocument, ParsedEntityReferencesAreKeptAndFreedSafely) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<!DOCTYPE r [<!ENTITY e \"<i>x</i>\">]><r>a&e;b</r>");
  EXPECT_EQ(doc.Root()->ChildNodes().Count(), 3);
  doc.LoadFromXml("<outro/>");
  EXPECT_EQ(doc.Root()->Name(), "outro");
}

// A parsed tree keeps its wrappers and their lists in one block: lists that
// grow past their parsed size, wrappers freed while the document lives
// and a second parse must all stay sound (the sanitizers judge the frees).
TEST(VozuXmlDocument, ParsedTreeGrowsAndIsReplaced) {
  TVozuXmlDocument doc;
  doc.SetSaveOptions({O::XML_SAVE_NO_DECL});
  doc.LoadFromXml("<r a=\"1\"><x>v</x><y/></r>");
  TVozuXmlNode* raiz = doc.Root();
  for (int i = 0; i < 20; ++i) raiz->AddChild("n")->SetContent(std::to_string(i));
  raiz->SetAttribute("a", "2");
  raiz->SetAttribute("b", "3");
  raiz->ChildNodes()[1]->AddChild("z")->SetAttribute("k", "w");
  ASSERT_EQ(raiz->ChildNodes().Count(), 22);
  EXPECT_EQ(raiz->Attributes().Count(), 2);
  EXPECT_EQ(raiz->Attributes().Find("a")->Content(), "2");
  std::string esperado = "<r a=\"2\" b=\"3\"><x>v</x><y><z k=\"w\"/></y>";
  for (int i = 0; i < 20; ++i) esperado += "<n>" + std::to_string(i) + "</n>";
  EXPECT_EQ(doc.SaveToXml(), esperado + "</r>\n");

  doc.SetRoot(doc.CreateElement("novo"));
  doc.Root()->AddChild("f")->SetContent("1");
  EXPECT_EQ(doc.SaveToXml(), "<novo><f>1</f></novo>\n");

  doc.LoadFromXml("<s><t u=\"1\">2</t></s>");
  doc.Root()->ChildNodes()[0]->AddChild("v");
  EXPECT_EQ(doc.SaveToXml(), "<s><t u=\"1\">2<v/></t></s>\n");
}

// A parsed tree is freed with its document in one libxml2 call while
// nothing was added through its wrappers; each kind of change below takes
// it back to the walk over the wrappers, whichever way the tree goes (the
// sanitizers judge what is freed, and twice).
TEST(VozuXmlDocument, EachChangeToAParsedTreeIsFreedWithIt) {
  struct Caso {
    const char* nome;
    void (*mudar)(TVozuXmlDocument&);
    const char* esperado;
  };
  const Caso casos[] = {
      {"nothing", [](TVozuXmlDocument&) {}, "<r a=\"1\"><x>v</x><y/></r>"},
      {"a child added", [](TVozuXmlDocument& d) { d.Root()->ChildNodes()[1]->AddChild("z"); },
       "<r a=\"1\"><x>v</x><y><z/></y></r>"},
      {"a node of its own appended",
       [](TVozuXmlDocument& d) { d.Root()->AppendChild(d.CreateElement("z"))->SetContent("w"); },
       "<r a=\"1\"><x>v</x><y/><z>w</z></r>"},
      {"an attribute added", [](TVozuXmlDocument& d) { d.Root()->ChildNodes()[0]->SetAttribute("b", "2"); },
       "<r a=\"1\"><x b=\"2\">v</x><y/></r>"},
      {"an attribute changed", [](TVozuXmlDocument& d) { d.Root()->SetAttribute("a", "2"); },
       "<r a=\"2\"><x>v</x><y/></r>"},
      {"a namespace declared", [](TVozuXmlDocument& d) { d.Root()->SetNamespace("urn:s", "s"); },
       "<r xmlns:s=\"urn:s\" a=\"1\"><x>v</x><y/></r>"},
      {"text added", [](TVozuXmlDocument& d) { d.Root()->ChildNodes()[0]->SetContent("w"); },
       "<r a=\"1\"><x>vw</x><y/></r>"},
      {"text added to an empty element", [](TVozuXmlDocument& d) { d.Root()->ChildNodes()[1]->SetContent("w"); },
       "<r a=\"1\"><x>v</x><y>w</y></r>"},
      {"a CDATA section added", [](TVozuXmlDocument& d) { d.Root()->ChildNodes()[1]->SetContent("<![CDATA[c]]>"); },
       "<r a=\"1\"><x>v</x><y><![CDATA[c]]></y></r>"},
      {"a text node merged into its neighbour",
       [](TVozuXmlDocument& d) {
         TVozuXmlNode* x = d.Root()->ChildNodes()[0];
         std::unique_ptr<TVozuXmlNode> texto(new TVozuXmlNode(&d, xmlNewDocText(d.Handle(), BAD_CAST "w")));
         x->AppendChild(std::move(texto));
       },
       "<r a=\"1\"><x>vw</x><y/></r>"},
  };
  for (const Caso& c : casos) {
    for (const bool relido : {false, true}) {
      SCOPED_TRACE(std::string(c.nome) + (relido ? ", then read again" : ", then freed"));
      auto doc = std::make_unique<TVozuXmlDocument>();
      doc->SetSaveOptions({O::XML_SAVE_NO_DECL});
      doc->LoadFromXml("<r a=\"1\"><x>v</x><y/></r>");
      c.mudar(*doc);
      EXPECT_EQ(doc->SaveToXml(), std::string(c.esperado) + "\n");
      if (relido) {
        doc->LoadFromXml("<s>1</s>");
        EXPECT_EQ(doc->SaveToXml(), "<s>1</s>\n");
      }
      doc.reset();
    }
  }
}

// Short text, many nodes: the wrappers outgrow the first block several
// times; past a megabyte of text the root's list alone is larger than the
// next block.
TEST(VozuXmlDocument, ParsedTreeLargerThanItsText) {
  for (const int n : {3000, 600000}) {
    std::string texto = "<r>";
    for (int i = 0; i < n; ++i) texto += i % 100 == 0 ? "<a b=\"" + std::to_string(i) + "\"/>" : "<a/>";
    texto += "</r>";
    TVozuXmlDocument doc;
    doc.SetSaveOptions({O::XML_SAVE_NO_DECL});
    doc.LoadFromXml(texto);
    const TVozuXMLNodeList& filhos = doc.Root()->ChildNodes();
    ASSERT_EQ(filhos.Count(), n);
    int lidos = 0;
    for (TVozuXmlNode* a : filhos) {
      ASSERT_EQ(a->Name(), "a");
      ASSERT_EQ(a->Attributes().Count(), lidos % 100 == 0 ? 1 : 0);
      if (lidos % 100 == 0) {
        ASSERT_EQ(a->Attributes()[0]->Content(), std::to_string(lidos));
      }
      ++lidos;
    }
    EXPECT_EQ(lidos, n);
    EXPECT_EQ(filhos[n - 100]->Attributes().Find("b")->Content(), std::to_string(n - 100));
    doc.Root()->AddChild("fim");
    EXPECT_EQ(doc.SaveToXml(), texto.substr(0, texto.size() - 4) + "<fim/></r>\n");
  }
}

}  // namespace
// Every element with its name, namespace and declarations, every attribute
// with its namespace and value, every text: what a reader can see.
std::string Descrever(const TVozuXmlNode* ANo) {
  std::string r = "<" + ANo->Name() + "{" + ANo->NamespaceURI() + "}";
  for (const auto* ns : ANo->Namespaces()) r += " xmlns:" + ns->Prefixo() + "=" + ns->URI();
  for (const auto* a : ANo->Attributes()) {
    const xmlAttrPtr h = a->Handle();
    r += " " + a->Name() + "{" + (h->ns != nullptr ? reinterpret_cast<const char*>(h->ns->href) : "") + "}=" +
         a->Content();
  }
  r += ">";
  for (const auto* f : ANo->ChildNodes())
    r += f->Handle()->type == XML_ELEMENT_NODE ? Descrever(f) : "[" + std::to_string(f->Handle()->type) + ":" +
                                                                     f->Content() + "]";
  return r + "</>";
}

// Cutting a parsed tree down to one node gives what parsing that node's
// text gives, as the tree, its description and its saved text show.
TEST(VozuXmlDocument, TreeCutDownToANodeIsThatNodesTextParsed) {
  struct Caso {
    const char* texto;
    const char* caminho;  // local names below the root, "/" between
  };
  const Caso casos[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?><!-- antes --><r a=\"1\">\xE7<b/></r><?pi x?>",
       ""},
      {"<s:E xmlns:s=\"urn:s\"><s:B><r xmlns=\"urn:r\" xmlns:p=\"urn:p\"><p:m p:a=\"1\" b=\"2\">t<![CDATA[<x>]]></p:m>"
       "<!--c--><n xml:lang=\"pt\">&amp;&#231;</n></r></s:B></s:E>",
       "B/r"},
      {"<a><b>\n  <c>1</c>\n</b></a>", "b"},
      {"<a xmlns:q=\"urn:q\"><b><c xmlns=\"\">x</c></b></a>", "b"},
  };
  for (const auto& [texto, caminho] : casos) {
    SCOPED_TRACE(texto);
    TVozuXmlDocument doc;
    doc.LoadFromXml(texto);
    TVozuXmlNode* no = doc.Root();
    for (std::string_view resto = caminho; !resto.empty();) {
      const size_t barra = resto.find('/');
      no = no->ChildNodes().FindLocal(resto.substr(0, barra));
      ASSERT_NE(no, nullptr);
      resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra + 1);
    }
    const std::string outer = no->OuterXml();
    ASSERT_TRUE(doc.ReduzirA(no));
    TVozuXmlDocument lido;
    lido.LoadFromXml(outer);
    EXPECT_EQ(doc.Root(), no);
    EXPECT_EQ(Descrever(doc.Root()), Descrever(lido.Root()));
    EXPECT_EQ(doc.SaveToXml(), lido.SaveToXml());
    EXPECT_EQ(doc.Root()->OuterXml(), outer);
  }
}

// A node whose names depend on a namespace declared above it, a tree with
// a DTD or one changed since it was parsed is left as it is.
TEST(VozuXmlDocument, TreeIsNotCutWhereTheNodesTextAloneReadsOtherwise) {
  const std::pair<const char*, const char*> casos[] = {
      {"<r xmlns=\"urn:r\"><m><n/></m></r>", "m"},
      {"<r xmlns:p=\"urn:p\"><m><p:n/></m></r>", "m"},
      {"<r xmlns:p=\"urn:p\"><m p:a=\"1\"/></r>", "m"},
      {"<!DOCTYPE r [<!ENTITY e \"x\">]><r><m>&e;</m></r>", "m"},
  };
  for (const auto& [texto, nome] : casos) {
    SCOPED_TRACE(texto);
    TVozuXmlDocument doc;
    doc.LoadFromXml(texto);
    const std::string antes = doc.SaveToXml();
    TVozuXmlNode* raiz = doc.Root();
    EXPECT_FALSE(doc.ReduzirA(raiz->ChildNodes().FindLocal(nome)));
    EXPECT_EQ(doc.Root(), raiz);
    EXPECT_EQ(doc.SaveToXml(), antes);
  }
  TVozuXmlDocument mudado;
  mudado.LoadFromXml("<r><m/></r>");
  mudado.Root()->AddChild("n");
  EXPECT_FALSE(mudado.ReduzirA(mudado.Root()->ChildNodes().FindLocal("m")));
  TVozuXmlDocument outro;
  outro.LoadFromXml("<x><m/></x>");
  EXPECT_FALSE(mudado.ReduzirA(outro.Root()->ChildNodes().FindLocal("m")));
  EXPECT_FALSE(mudado.ReduzirA(nullptr));
}

// The tree taken keeps the taker's save options, its nodes answer for the
// taker, and the giver is left empty and still usable.
TEST(VozuXmlDocument, TreeTakenFromAnotherDocument) {
  auto de = std::make_unique<TVozuXmlDocument>();
  de->LoadFromXml("<r><m a=\"1\">t</m></r>");
  TVozuXmlNode* m = de->Root()->ChildNodes().FindLocal("m");
  ASSERT_TRUE(de->ReduzirA(m));
  TVozuXmlDocument para;
  para.SetSaveOptions({TVozuXmlSaveOption::XML_SAVE_NO_DECL});
  para.LoadFromXml("<antigo/>");
  para.TomarArvore(*de);
  EXPECT_EQ(de->Root(), nullptr);
  de->LoadFromXml("<outro/>");
  EXPECT_EQ(de->Root()->Name(), "outro");
  de.reset();
  ASSERT_EQ(para.Root(), m);
  EXPECT_EQ(m->Document(), &para);
  EXPECT_EQ(m->ChildNodes()[0]->Document(), &para);
  EXPECT_EQ(para.SaveToXml(), "<m a=\"1\">t</m>\n");
  // Changed afterwards, it is freed through its wrappers.
  m->AddChild("n")->SetContent("x");
  EXPECT_EQ(m->OuterXml(), "<m a=\"1\">t<n>x</n></m>");
}

// Elements by local name, the prefix of a namespace declared nowhere left
// out as the parser's events leave it.
TEST(VozuXmlDocument, HasAnElementOfALocalName) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<r xmlns:s=\"urn:s\"><a><s:alvo/></a><q:outro/><!-- <c/> --></r>");
  const auto com = [&doc](std::string_view nome) {
    return doc.TemElemento([nome](std::string_view n) { return n == nome; });
  };
  EXPECT_TRUE(com("r"));
  EXPECT_TRUE(com("alvo"));
  EXPECT_TRUE(com("outro"));
  EXPECT_FALSE(com("s:alvo"));
  EXPECT_FALSE(com("c"));
  EXPECT_FALSE(TVozuXmlDocument().TemElemento([](std::string_view) { return true; }));
}

// A copy of a node gives what parsing that node's text gives, inherited
// default namespaces dropped as its text drops them; a prefix declared
// above the node, which its text would leave unbound, is no copy.
TEST(VozuXmlDocument, CopyOfANodeIsThatNodesTextParsed) {
  struct Caso {
    const char* texto;
    const char* caminho;
    bool copia;
  };
  const Caso casos[] = {
      {"<r xmlns=\"urn:r\"><c a=\"1\"><n>t&amp;<![CDATA[<x>]]><!--c--><?p q?></n>\n <m xmlns=\"\"><o/></m></c></r>",
       "c", true},
      {"<s:E xmlns:s=\"urn:s\"><s:B><r xmlns:p=\"urn:p\"><p:m p:a=\"&lt;\" b=\"&#10;\" xml:lang=\"pt\">ç</p:m></r></s:B></s:E>",
       "B/r", true},
      {"<r><c xmlns=\"urn:c\"><d xmlns=\"urn:d\"/><e/></c></r>", "c", true},
      {"<r><c><q:d/></c></r>", "c", true},
      {"<r>x</r>", "", true},
      {"<r xmlns:p=\"urn:p\"><c><p:d/></c></r>", "c", false},
      {"<r xmlns:p=\"urn:p\"><c p:a=\"1\"/></r>", "c", false},
      {"<!DOCTYPE r [<!ENTITY e \"x\">]><r><c>&e;</c></r>", "c", false},
  };
  for (const auto& [texto, caminho, copia] : casos) {
    SCOPED_TRACE(texto);
    TVozuXmlDocument doc;
    doc.LoadFromXml(texto);
    const TVozuXmlNode* no = doc.Root();
    for (std::string_view resto = caminho; !resto.empty();) {
      const size_t barra = resto.find('/');
      no = no->ChildNodes().FindLocal(resto.substr(0, barra));
      ASSERT_NE(no, nullptr);
      resto = barra == std::string_view::npos ? std::string_view() : resto.substr(barra + 1);
    }
    TVozuXmlDocument alvo;
    alvo.LoadFromXml("<antigo/>");
    ASSERT_EQ(alvo.CopiarDe(*no), copia);
    if (!copia) {
      EXPECT_EQ(alvo.Root()->Name(), "antigo");
      continue;
    }
    TVozuXmlDocument lido;
    lido.LoadFromXml(no->OuterXml());
    EXPECT_EQ(Descrever(alvo.Root()), Descrever(lido.Root()));
    EXPECT_EQ(alvo.SaveToXml(), lido.SaveToXml());
    EXPECT_EQ(alvo.Root()->OuterXml(), lido.Root()->OuterXml());
    EXPECT_EQ(alvo.Root()->Document(), &alvo);
  }
  // The copy stands alone: its source may go, and it may change.
  auto fonte = std::make_unique<TVozuXmlDocument>();
  fonte->LoadFromXml("<r xmlns=\"urn:r\"><c><d>1</d></c></r>");
  TVozuXmlDocument copia;
  ASSERT_TRUE(copia.CopiarDe(*fonte->Root()->ChildNodes()[0]));
  fonte.reset();
  copia.Root()->AddChild("e")->SetContent("2");
  EXPECT_EQ(copia.Root()->OuterXml(), "<c><d>1</d><e>2</e></c>");
}

// A reader given the node its text came from copies it; a text changed
// since is parsed.
TEST(VozuXmlDocument, ReaderCopiesTheNodeWhileItsTextIsUnchanged) {
  struct TLeitor : TVozuXmlReader {
    bool LerXml() override {
      CarregarDocumento();
      return true;
    }
  } leitor;
  TVozuXmlDocument doc;
  doc.LoadFromXml("<r xmlns=\"urn:r\"><c><d>1</d></c></r>");
  const TVozuXmlNode* c = doc.Root()->ChildNodes()[0];
  leitor.SetArquivo(c->OuterXml());
  leitor.SetNoDoArquivo(c);
  leitor.LerXml();
  EXPECT_EQ(leitor.Document().Root()->OuterXml(), "<c><d>1</d></c>");
  leitor.SetNoDoArquivo(c);
  leitor.SetArquivo("<outro/>");
  leitor.LerXml();
  EXPECT_EQ(leitor.Document().Root()->Name(), "outro");
}

}  // namespace vero::documents::teste
