#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

#include <gtest/gtest.h>

#include "foundation/runtime/Exceptions.h"

using namespace vero::foundation;

TEST(XMLHTMLParseText, DecodeAndEncode) {
  EXPECT_EQ(ParseText("&amp;lt;"), "<");
  EXPECT_EQ(ParseText("&amp;amp;"), "&amp;");
  EXPECT_EQ(ParseText("&lt;x&gt;"), "<x>");
  EXPECT_EQ(ParseText("S&atilde;o Jo&atilde;o &ccedil;&apos;&#45;"), "São João ç'-");
  EXPECT_EQ(ParseText("<a href='x'>", false), "&lt;a href=&#39;x&#39;&gt;");
  EXPECT_EQ(ParseText("a&b\"", false), "a&amp;b&quot;");
  // Read as Windows-1252 (IsUTF8 false): the result stays in the native encoding.
  EXPECT_EQ(ParseText("\xE7&amp;", true, false), "ç&");
}

struct SeparaCase {
  const char* xml;
  const char* key;
  bool keep;
  bool prefix;
  bool ignoreCase;
  const char* expected;
};

TEST(XMLHTMLSeparaDados, Table) {
  const char* both = "<emit><CNPJDest>111</CNPJDest><CNPJ>222</CNPJ></emit>";
  const char* bothRev = "<emit><CNPJ>222</CNPJ><CNPJDest>111</CNPJDest></emit>";
  const SeparaCase cases[] = {
      {both, "CNPJ", false, true, true, "222"},
      {both, "CNPJDest", false, true, true, "111"},
      {bothRev, "CNPJ", false, true, true, "222"},
      {bothRev, "CNPJ", true, true, true, "<CNPJ>222</CNPJ>"},
      {both, "CNPJDest", true, true, true, "<CNPJDest>111</CNPJDest>"},
      {"<NFe><infNFe Id=\"x\">Ab</infNFe></NFe>", "infnfe", false, true, true, "Ab"},
      {"<NFe><infNFe Id=\"x\">Ab</infNFe></NFe>", "infnfe", false, true, false, ""},
      // Letter case ignored through a prefix, beside letters past ASCII.
      {"<s:Envelope><s:Body><r>é</r></s:BODY></s:Envelope>", "Body", false, true, true, "<r>é</r>"},
      {"<s:Envelope><s:Body><r>é</r></s:BODY></s:Envelope>", "body", false, true, true, ""},
      {"<x>çã</x><Body a=\"1\">ok</body>", "BODY", true, true, true, "<Body a=\"1\">ok</body>"},
      // A key past ASCII is found by the Latin letters' case too.
      {"<r><Situação>1</SITUAÇÃO></r>", "situação", false, true, true, "1"},
      {"<r><Situação>1</Situação></r>", "SITUAÇÃO", false, true, false, ""},
      {"<ns2:retorno><ns2:cStat>100</ns2:cStat></ns2:retorno>", "cStat", false, true, true, "100"},
      {"<ns2:retorno><ns2:cStat>100</ns2:cStat></ns2:retorno>", "cStat", true, true, true,
       "<ns2:cStat>100</ns2:cStat>"},
      {"<ns2:retorno><ns2:cStat>100</ns2:cStat></ns2:retorno>", "cStat", false, false, true, ""},
      {"<a><b/></a>", "b", false, true, true, ""},
      {"<a>x</a>", "c", false, true, true, ""},
      {"<b>1</b><b>2</b>", "b", false, true, true, "1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SeparaDados(c.xml, c.key, c.keep, c.prefix, c.ignoreCase), c.expected) << c.xml << " / " << c.key;
  EXPECT_EQ(LerTagXML("<X><cUF>35</cUF></X>", "CUF"), "35");
  EXPECT_EQ(SeparaDadosArray({"xMotivo", "cStat"}, "<r><cStat> 100 </cStat></r>"), "100");
  EXPECT_EQ(SeparaDadosArray({"a", "b"}, "<r/>"), "");
}

TEST(XMLHTMLDeclaration, Handling) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  EXPECT_TRUE(XMLDeclaraUTF8(decl + "<a/>"));
  EXPECT_FALSE(XMLDeclaraUTF8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>"));
  EXPECT_FALSE(XMLDeclaraUTF8("<a>utf-8 encoding</a>"));
  EXPECT_EQ(RemoverUTF8BOM("\xEF\xBB\xBF<a/>"), "<a/>");
  EXPECT_EQ(RemoverUTF8BOM("\xEF\xBB"), "\xEF\xBB");
  EXPECT_EQ(ObtemDeclaracaoXML("x<?pi a?>y"), "<?pi a?>");
  EXPECT_EQ(ObtemDeclaracaoXML("<a/>"), "");
  EXPECT_EQ(RemoverDeclaracaoXML("<a/>"), "<a/>");
  EXPECT_EQ(RemoverDeclaracaoXML(decl + "<a/>" + decl), "<a/>" + decl);
  EXPECT_EQ(RemoverDeclaracaoXML(decl + "<a/>" + decl, true), "<a/>");
  EXPECT_EQ(InserirDeclaracaoXMLSeNecessario("<a/>"), decl + "<a/>");
  EXPECT_EQ(InserirDeclaracaoXMLSeNecessario(decl + "<a/>"), decl + "<a/>");
  EXPECT_EQ(InserirDeclaracaoXMLSeNecessario("<a/>", "bad"), "<a/>");
}

TEST(XMLHTMLDeclaration, Conversions) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  std::string utf = decl + "<a>ção</a>";
  EXPECT_EQ(ConverteXMLtoUTF8(utf), utf);
  EXPECT_EQ(ConverteXMLtoUTF8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>ç</a>"), decl + "<a>ç</a>");
  EXPECT_EQ(ConverteANSItoUTF8("<?xml version=\"1.0\"?><a>\xE7\xE3o</a>"), decl + "<a>ção</a>");
  EXPECT_EQ(ConverteANSItoUTF8("texto \xE9"), "texto é");
  EXPECT_EQ(ConverteXMLtoNativeString(utf), utf);
}

TEST(XMLHTMLText, StripFilterRevert) {
  EXPECT_EQ(StripHTML("<p>a<br/>b</p>"), "ab");
  EXPECT_EQ(StripHTML("a < b <i>c</i>"), "a < b c");
  EXPECT_EQ(StripHTML("a <b"), "a <b");
  EXPECT_EQ(FiltrarTextoXML(true, "  Ação   <x> & 'y'\r\nz  "), "Acao &lt;x&gt; &amp; &#39;y&#39;;z");
  EXPECT_EQ(FiltrarTextoXML(false, "Ação  x", false, false), "Ação  x");
  EXPECT_EQ(ReverterFiltroTextoXML(" &lt;a&gt; &amp;amp; &quot;&#39; "), "<a> &amp; \"'");
  EXPECT_EQ(ReverterFiltroTextoXML("<![CDATA[<b>&amp;</b>]]>"), "<b>&amp;</b>");
  EXPECT_EQ(ReverterFiltroTextoXML("a&#x41;b&#x4142;"), "aAbAB");
  EXPECT_EQ(ReverterFiltroTextoXML("x&#xZZ;"), "xZZ");
}

TEST(XMLHTMLEntities, DecodeHTMLEntities) {
  EXPECT_EQ(DecodeHTMLEntities("&eacute;t&#233; &amp"), "été &amp");
  EXPECT_EQ(DecodeHTMLEntities("&#x41;&#X42;&nbsp;&euro;&unknown;"), "AB €&unknown;");
  EXPECT_EQ(GetNamedEntity("&Ouml;"), "Ö");
  EXPECT_EQ(GetNamedEntity("&ouml"), "&ouml");
  EXPECT_THROW(DecodeHTMLEntities("&#;"), vero::rtl::EConvertError);
  EXPECT_THROW(DecodeHTMLEntities("&#xG1;"), vero::rtl::EConvertError);
}

TEST(XMLHTMLURL, RFC3986) {
  EXPECT_EQ(URLEncodeRFC3986("a b/ç"), "a%20b%2F%C3%A7");
  EXPECT_EQ(URLEncodeRFC3986("A-z_0.~"), "A-z_0.~");
  EXPECT_EQ(URLDecodeRFC3986("%4a%zz"), "J%zz");
  EXPECT_EQ(URLDecodeRFC3986("a+b%2"), "a+b%2");
  EXPECT_EQ(URLDecodeRFC3986(URLEncodeRFC3986("çã ?&=")), "çã ?&=");
}

// Texts at the edge of what passes through unchanged.
TEST(XMLHTMLFiltrarTextoXML, PlainTextsAndTheirNeighbours) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  const Caso casos[] = {
      {"Rua Um, 100 ~!#$%()*+-./:;=?@[]^_`{|}", "Rua Um, 100 ~!#$%()*+-./:;=?@[]^_`{|}"},
      {"Rua  Um", "Rua Um"},
      {" Rua", "Rua"},
      {"Rua ", "Rua"},
      {"a\"b", "a&quot;b"},
      {"a'b", "a&#39;b"},
      {"a\tb", "a b"},
      {"a\x7F", "a"},
      {"Jo\xC3\xA3o", "Joao"},
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(FiltrarTextoXML(true, c.entrada), c.esperado) << c.entrada;
  EXPECT_EQ(FiltrarTextoXML(true, "a\tb", false), "a\tb");
}
