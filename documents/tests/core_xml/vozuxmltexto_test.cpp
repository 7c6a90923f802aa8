// The XML text routines, as a table of inputs and results.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/core/xml/VozuXmlTexto.h"

namespace vero::documents::teste {
namespace {

struct TCasoTexto {
  const char* Nome;
  std::function<std::string(const std::string&)> Rotina;
  std::string Entrada;
  std::string Saida;
};

const TCasoTexto kCasos[] = {
    {"EscaparTags", EscaparTags, "<a>&x</a>", "&lt;a&gt;&x&lt;/a&gt;"},
    {"RestaurarTags", RestaurarTags, "&lt;a b=&quot;1&quot;&gt;&amp;", "<a b=\"1\">&amp;"},
    {"IncluirCDATA", IncluirCDATA, "a<b", "<![CDATA[a<b]]>"},
    {"RemoverCDATA", RemoverCDATA, "<x><![CDATA[1]]><![CDATA[2]]></x>", "<x>12</x>"},
    {"RemoverEspacosEntreTags", RemoverEspacosEntreTags, "<a>    <b> 1 </b>\r\n  </a>", "<a><b>1</b></a>"},
    {"RemoverEspacosEntreTags", RemoverEspacosEntreTags, "<a>x y</a>", "<a>x y</a>"},
    {"RemoverPrefixosDesnecessarios", RemoverPrefixosDesnecessarios,
     "<ns2:retConsStatServ xmlns:ns2=\"urn:x\" ns2:a=\"1\"><ns2:cStat>107</ns2:cStat></ns2:retConsStatServ>",
     "<retConsStatServ xmlns:ns2=\"urn:x\" ns2:a=\"1\"><cStat>107</cStat></retConsStatServ>"},
    {"RemoverPrefixosDesnecessarios", RemoverPrefixosDesnecessarios,
     "<nfse:a><tc:b/><s01:c/><p9:d/></nfse:a>", "<a><b/><c/><p9:d/></a>"},
    {"LimparTextoRetorno", LimparTextoRetorno, "a<br>b", "a;b"},
    {"LimparTextoRetorno", LimparTextoRetorno, "a\r\nb\t<br >c</br>&#xD;&#13;&amp;lt;", "ab;c;"},
    {"LimparTextoRetorno", LimparTextoRetorno, "<x a=\"1\">y</x>", "<x a=\"1\">y</x>"},
    {"LimparTextoRetorno", LimparTextoRetorno, "<b\nr>a</b\tr>", ";a</br>"},
    {"LimparTextoRetorno", LimparTextoRetorno, "&#x\nD;<bx/>", "<bx/>"},
    {"NormalizarBooleano", NormalizarBooleano, "TrUe", "True"},
    {"NormalizarBooleano", NormalizarBooleano, "1", "False"},
    {"NormalizarBooleano", NormalizarBooleano, "", "False"},
};

// Short and free of control characters: it becomes part of the test names.
void PrintTo(const TCasoTexto& c, std::ostream* os) { *os << c.Nome; }

class RotinasDeTexto : public testing::TestWithParam<TCasoTexto> {};

TEST_P(RotinasDeTexto, GiveTheExpectedText) {
  const auto& c = GetParam();
  EXPECT_EQ(c.Rotina(c.Entrada), c.Saida) << c.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, RotinasDeTexto, testing::ValuesIn(kCasos), [](const auto& i) {
  return "caso" + std::to_string(i.index) + "_" + i.param.Nome;
});

TEST(VozuXmlTexto, RemoverPrefixosInOrder) {
  EXPECT_EQ(RemoverPrefixos("<a:b:x></a:b:x>", {"a:", "b:"}), "<x></x>");
  EXPECT_EQ(RemoverPrefixos("<b:a:x></b:a:x>", {"a:", "b:"}), "<a:x></a:x>");
  // A prefix comes off once at a place; only right after "<" or "</"; a
  // longer name that starts like it keeps its own; text, attributes and an
  // empty prefix are left; the edges of the text.
  EXPECT_EQ(RemoverPrefixos("<a:a:x>", {"a:"}), "<a:x>");
  EXPECT_EQ(RemoverPrefixos("<ns10:x a:y=\"a:\">a:z <a:w/></ns10:x>", {"ns1:", "a:"}),
            "<ns10:x a:y=\"a:\">a:z <w/></ns10:x>");
  EXPECT_EQ(RemoverPrefixos("<<a:x>/a:", {"", "a:"}), "<<x>/a:");
  EXPECT_EQ(RemoverPrefixos("texto <", {"a:"}), "texto <");
  EXPECT_EQ(RemoverPrefixos("</", {"a:"}), "</");
  EXPECT_EQ(RemoverPrefixos("", {"a:"}), "");
  EXPECT_EQ(RemoverPrefixosDesnecessarios("<ns2:A><tc:B>1</tc:B></ns2:A>"), "<A><B>1</B></A>");
}

TEST(VozuXmlTexto, TratarTextoCampoInPlaceGivesTheSameText) {
  struct Caso {
    const char* texto;
    const char* tratado;
  };
  // Removing blanks and accents, line breaks become ";".
  const Caso casos[] = {
      {"", ""},           {"abc 123", "abc 123"}, {" abc", "abc"},     {"abc ", "abc"},
      {"a  b", "a b"},    {"a\tb", "a b"},         {"a\nb", "a;b"},    {"a\r\nb", "a;b"},
      {"Ação", "Acao"},   {"a\x01" "b", "a b"},       {"~{}|", "~{}|"},    {"a\x7f", "a"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TratarTextoCampo(true, c.texto, true, true, ";"), c.tratado) << c.texto;
    std::string texto = c.texto;
    TratarTextoCampoEm(texto, true, true, true, ";");
    EXPECT_EQ(texto, c.tratado) << c.texto;
  }
  // Clean text stays as it was under any options.
  std::string texto = "x y";
  TratarTextoCampoEm(texto, false, false, false, "");
  EXPECT_EQ(texto, "x y");
  texto = " x\n";
  TratarTextoCampoEm(texto, false, false, false, "");
  EXPECT_EQ(texto, "x");
}

TEST(VozuXmlTexto, TratarTextoCampo) {
  EXPECT_EQ(TratarTextoCampo(true, "  Ação     em\r\ncurso  ", true, true, ";"), "Acao em;curso");
  EXPECT_EQ(TratarTextoCampo(false, " a  b\nc ", false, false, ";"), "a  b\nc");
  EXPECT_EQ(TratarTextoCampo(false, "a\nb", false, true, ""), "ab");
  EXPECT_EQ(TratarTextoCampo(true, "Coração", false, false, ""), "Coração");
}

}  // namespace
}  // namespace vero::documents::teste
