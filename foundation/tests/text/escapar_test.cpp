#include "foundation/text/VozuEscapar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::foundation {
namespace {

using namespace std::string_literals;

struct TCasoEscape {
  std::string nome;
  std::string entrada;
  std::string xml;   // element text / attribute value
  std::string json;  // inside of a JSON string
  std::string url;   // one URL element
};

// One table for the three forms, so each hostile value is seen by all.
const std::vector<TCasoEscape>& Casos() {
  static const std::vector<TCasoEscape> casos = {
      {"vazio", "", "", "", ""},
      {"simples", "Nota 123", "Nota 123", "Nota 123", "Nota%20123"},
      {"aspas", "a\"b'c", "a&quot;b&apos;c", "a\\\"b'c", "a%22b'c"},
      {"ecomercial", "P&D", "P&amp;D", "P&D", "P%26D"},
      {"menor_maior", "<x>1</x>", "&lt;x&gt;1&lt;/x&gt;", "<x>1</x>", "%3Cx%3E1%3C%2Fx%3E"},
      {"fim_de_cdata", "a]]>b", "a]]&gt;b", "a]]>b", "a%5D%5D%3Eb"},
      {"referencia_pronta", "&amp;", "&amp;amp;", "&amp;", "%26amp%3B"},
      {"barra_invertida", "c:\\d", "c:\\d", "c:\\\\d", "c%3A%5Cd"},
      {"quebras_e_tab", "a\tb\nc\rd", "a\tb\nc\rd", "a\\tb\\nc\\rd", "a%09b%0Ac%0Dd"},
      {"controles", "a\x01"s "b\x1F" "c\x7F" "d\x00" "e"s, "abcde", "a\\u0001b\\u001fc\x7F" "d\\u0000e"s,
       "a%01b%1Fc%7Fd%00e"},
      {"utf8", "Ação ç €", "Ação ç €", "Ação ç €", "A%C3%A7%C3%A3o%20%C3%A7%20%E2%82%AC"},
      {"reservados_url", "a/b?c=d#e%f+g", "a/b?c=d#e%f+g", "a/b?c=d#e%f+g", "a%2Fb%3Fc%3Dd%23e%25f%2Bg"},
  };
  return casos;
}

TEST(EscaparValores, TabelaDasTresFormas) {
  for (const auto& c : Casos()) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(EscaparTextoXml(c.entrada), c.xml);
    EXPECT_EQ(EscaparTextoJSON(c.entrada), c.json);
    EXPECT_EQ(EncodeURLElement(c.entrada), c.url);
  }
}

// What a parser reads back is the value itself (less what XML cannot
// hold): xmllint parses each escaped value as element text and as an
// attribute, python reads the JSON string and undoes the URL element.
TEST(EscaparValores, LeitoresIndependentesDevolvemOValor) {
  vero::testsupport::TToolSandbox dir("vero-escapar");
  for (const auto& c : Casos()) {
    SCOPED_TRACE(c.nome);
    const std::string xml = "<a v=\"" + EscaparTextoXml(c.entrada) + "\">" + EscaparTextoXml(c.entrada) + "</a>";
    dir.Write("v.xml", xml);
    const auto lido = dir.Run("xmllint --noout v.xml 2>&1");
    EXPECT_EQ(lido.exitCode, 0) << lido.output << xml;

    dir.Write("v.json", "\"" + EscaparTextoJSON(c.entrada) + "\"");
    dir.Write("v.url", EncodeURLElement(c.entrada));
    dir.Write("v.raw", c.entrada);
    const auto py = dir.Run(
        "python3 -c \"import json,sys,urllib.parse as u\n"
        "raw=open('v.raw','rb').read()\n"
        "j=json.loads(open('v.json','rb').read().decode('utf-8')).encode('utf-8')\n"
        "url=u.unquote_to_bytes(open('v.url').read())\n"
        "sys.stdout.write(('json' if j!=raw else '')+('url' if url!=raw else ''))\" 2>&1");
    EXPECT_EQ(py.exitCode, 0) << py.output;
    EXPECT_EQ(py.output, "");
  }
  // The XML text as a parser gives it back.
  dir.Write("t.xml", "<a>" + EscaparTextoXml("x\"'&<>]]>é\x01y") + "</a>");
  const auto t = dir.Run("xmllint --xpath 'string(/a)' t.xml 2>&1");
  EXPECT_EQ(t.output, "x\"'&<>]]>éy\n");
}

}  // namespace
}  // namespace vero::foundation
