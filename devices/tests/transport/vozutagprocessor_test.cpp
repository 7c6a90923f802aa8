/*
 * Checks the tag vocabulary and the processor that turns tagged text into printer text. The
 * processor finds one tag after another, hands single tags and whole blocks to separate events,
 * and puts their results in place of the tags. The fixture's events write out what they were
 * given, so the expected strings show which event ran and with what content. Finished pieces are
 * also reported one by one, but only at the top level, which makes the nesting state visible to
 * the tests.
 */
#include "devices/transport/VozuTagProcessor.h"

#include <gtest/gtest.h>

namespace vero::devices {
namespace {

// The tables as the printer vocabulary gives them, line by line.
TEST(TagTables, ByteExact) {
  // Order counts as well as content, because the tables are compared by index and the processor
  // lists tags in the order they were added.
  const std::vector<std::pair<std::string, std::string>> caracter = {
      {"<e>", "Liga Expandido"},    {"</e>", "Desliga Expandido"}, {"<a>", "Liga Altura Dupla"},
      {"</a>", "Desliga Altura Dupla"}, {"<n>", "Liga Negrito"},  {"</n>", "Desliga Negrito"},
      {"<s>", "Liga Sublinhado"},   {"</s>", "Desliga Sublinhado"}, {"<c>", "Liga Condensado"},
      {"</c>", "Desliga Condensado"}, {"<i>", "Liga Italico"},    {"</i>", "Desliga Italico"},
      {"</fn>", "Fonte Normal"}};
  const std::vector<std::pair<std::string, std::string>> linhas = {
      {"</linha_simples>", "Imprime Linha Simples"},
      {"</linha_dupla>", "Imprime Linha Dupla"},
      {"</pular_linhas>", "Pula N Linhas de acordo com propriedade do componente"}};
  // Some literals are split in two after an escape: a hex escape takes in every hex digit that
  // follows, so the e of "es" would otherwise become part of the number.
  const std::vector<std::pair<std::string, std::string>> funcoes = {
      {"</logo>", "Imprime Logotipo j\xc3\xa1 gravado na Impressora (use utilit\xc3\xa1rio do fabricante)"},
      {"</corte>", "Efetua Corte, conforme configura\xc3\xa7\xc3\xa3o de \"TipoCorte\""},
      {"</corte_parcial>", "Efetua Corte Parcial no Papel (n\xc3\xa3o disponivel em alguns modelos)"},
      {"</corte_total>", "Efetua Corte Total no papel"},
      {"</abre_gaveta>", "Aciona a abertura da Gaveta de Dinheiro"},
      {"</beep>", "Emite um Beep na Impressora (n\xc3\xa3o disponivel em alguns modelos)"},
      {"</zera>", "Reseta as configura\xc3\xa7\xc3\xb5" "es de Fonte Alinhamento.<LF>Ajusta P\xc3\xa1gina de C\xc3\xb3" "digo e Espa\xc3\xa7o entre Linhas"},
      {"</lf>", "Pula para a pr\xc3\xb3pxima linha"},
      {"</cr>", "Retorna para o Inicio da Linha"},
      {"</reset>", "Reseta as configura\xc3\xa7\xc3\xb5" "es de Fonte Alinhamento"}};
  const std::vector<std::pair<std::string, std::string>> alinhamento = {
      {"<ad>", "Texto Alinhado a Direita"}, {"<ae>", "Texto Alinhado a Esquerda"}, {"<ce>", "Texto Centralizado"}};
  const std::vector<std::pair<std::string, std::string>> barras = {
      {"<ean8>", "Cod.Barras EAN8 - 7 numeros e 1 dig.verificador"},
      {"<ean13>", "Cod.Barras EAN13 - 12 numeros e 1 dig.verificador"},
      {"<std>", "Cod.Barras \"Standard 2 of 5\" - apenas n\xc3\xbameros, tamanho livre"},
      {"<inter>", "Cod.Barras \"Interleaved 2 of 5\" - apenas n\xc3\xbameros, tamanho PAR"},
      {"<code11>", "Cod.Barras Code11 - apenas n\xc3\xbameros, tamanho livre"},
      {"<code39>", "Cod.Barras Code39 - Aceita: 0..9,A..Z, ,$,%,*,+,-,.,/, tamanho livre"},
      {"<code93>", "Cod.Barras Code93 - Aceita: 0..9,A..Z,-,., ,$,/,+,%, tamanho livre"},
      {"<code128>", "Cod.Barras Code128 - Todos os caracteres ASCII, tamanho livre"},
      {"<upca>", "Cod.Barras UPCA - 11 numeros e 1 dig.verificador"},
      {"<upce>", "Cod.Barras UPCE - 11 numeros e 1 dig.verificador"},
      {"<codabar>", "Cod.Barras CodaBar - Aceita: 0..9,A..D,a..d,$,+,-,.,/,:, tamanho livre"},
      {"<msi>", "Cod.Barra MSI - Apenas n\xc3\xbameros, 1 d\xc3\xadgito verificador"},
      {"<code128a>", "Cod.Barras Code128 - Subtipo A"},
      {"<code128b>", "Cod.Barras Code128 - Subtipo B (padr\xc3\xa3o) = <code128>"},
      {"<code128c>", "Cod.Barras Code128 - Subtipo C (informar valores em BCD)"},
      {"<qrcode>", "Cod.Barras QrCode"}};
  auto comparar = [](const std::vector<TVozuTagInfo>& tabela, const std::vector<std::pair<std::string, std::string>>& esperado) {
    // Leaves only this lambda, so a table of the wrong size is not read past its end and the other
    // tables are still compared.
    ASSERT_EQ(tabela.size(), esperado.size());
    for (size_t i = 0; i < tabela.size(); ++i) {
      EXPECT_EQ(tabela[i].Nome, esperado[i].first) << i;
      EXPECT_EQ(tabela[i].Ajuda, esperado[i].second) << i;
    }
  };
  comparar(cTAGS_CARACTER, caracter);
  comparar(cTAGS_LINHAS, linhas);
  comparar(cTAGS_FUNCOES, funcoes);
  comparar(cTAGS_ALINHAMENTO, alinhamento);
  comparar(cTAGS_BARRAS, barras);
}

TEST(LocalizarProximaTag, Rules) {
  // Positions count from 1, and 0 with an empty tag means none was found. In "a<<n>b" the '<' at 2
  // is given up for the one at 3. The tag comes back in lower case whatever the text has.
  struct {
    const char* texto;
    int inicio;
    const char* tag;
    int pos;
  } casos[] = {
      {"abc", 1, "", 0},          {"a<N>b", 1, "<n>", 2},   {"a<<n>b", 1, "<n>", 3},
      {"a< b <CE>x", 1, "<ce>", 6}, {"x<n", 1, "", 0},      {"<a><b>", 2, "<b>", 4},
      {"<a>", 1, "<a>", 1},
  };
  for (const auto& c : casos) {
    std::string tag;
    int pos;
    LocalizarProximaTag(c.texto, c.inicio, tag, pos);
    EXPECT_EQ(tag, c.tag) << c.texto;
    EXPECT_EQ(pos, c.pos) << c.texto;
  }
}

// A processor with the shared vocabulary whose events write what they saw.
class TagsTest : public ::testing::Test {
 protected:
  // The last argument tells blocks (true) from single tags (false). The order of these calls fixes
  // the indexes checked in ListingAndRegistration.
  void SetUp() override {
    AdicionarTags(p, cTAGS_CARACTER, false);
    AdicionarTags(p, cTAGS_LINHAS, false);
    // Two tags with one help text: the second is registered with an empty one. "</ce>" is a single
    // tag here while "<ce>" opens a block, which decides what a stray "</ce>" becomes.
    p.AdicionarTags({"</ce>", "</abre_gaveta>"}, {"Liga Centralizado"}, false);
    AdicionarTags(p, cTAGS_ALINHAMENTO, true);
    AdicionarTags(p, cTAGS_BARRAS, true);
    p.AdicionarTags({"<ignorar_tags>", "abre_gaveta"}, {}, true);
    // Cuts off the angle brackets, so "<n>" is shown as "{n}".
    p.OnTraduzirTag = [](const std::string& t, std::string& r) { r = "{" + t.substr(1, t.size() - 2) + "}"; };
    p.OnTraduzirTagBloco = [](const std::string& t, const std::string& c, std::string& r) {
      r = "[" + t.substr(1, t.size() - 2) + ":" + c + "]";
    };
    p.OnTrechoDecodificado = [this](const std::string& s) { trechos.push_back(s); };
  }
  TVozuTagProcessor p;
  std::vector<std::string> trechos;
};

TEST_F(TagsTest, Decoding) {
  // In "<ce>a<ce>b</ce>c</ce>" the first "</ce>" closes the block, the inner "<ce>" vanishes, and
  // the last "</ce>" is translated as a single tag. A block without an end loses its tag and keeps
  // its text. Unknown tags stay, but in lower case.
  struct {
    const char* entrada;
    const char* saida;
  } casos[] = {
      {"sem tags", "sem tags"},
      {"<N>neg</n>", "{n}neg{/n}"},
      {"<x>desconhecida</X>", "<x>desconhecida</x>"},
      {"a<<n>b", "a<{n}b"},
      {"a<n sem fim", "a<n sem fim"},
      {"<ce>centro", "centro"},
      {"<ce>um<n>dois</ce>", "[ce:um{n}dois]"},
      {"<ce>a<ce>b</ce>c</ce>", "[ce:ab]c{/ce}"},
      {"<code128>12<n>34</code128>", "[code128:12{n}34]"},
      {"</abre_gaveta><abre_gaveta>G</abre_gaveta>", "{/abre_gaveta}[abre_gaveta:G]"},
      {"<ignorar_tags><n>x</n></ignorar_tags>", "<n>x</n>"},
      {"</linha_simples>", "{/linha_simples}"},
  };
  for (const auto& c : casos) EXPECT_EQ(p.DecodificarTagsFormatacao(c.entrada), c.saida) << c.entrada;
}

TEST_F(TagsTest, SwitchesAndPieces) {
  // The tags inside the block are decoded before the block event runs, so it receives "z{e}w".
  EXPECT_EQ(p.DecodificarTagsFormatacao("x<n>y<ce>z<e>w</ce>"), "x{n}y[ce:z{e}w]");
  // Only top-level pieces, in order, never empty ones.
  EXPECT_EQ(trechos, (std::vector<std::string>{"x", "{n}", "y", "[ce:z{e}w]"}));
  p.IgnorarTags = true;
  // Single tags and the block's own tags are removed, but the block's content is kept as written,
  // so "<e>" remains.
  EXPECT_EQ(p.DecodificarTagsFormatacao("a<n>b<ce>c<e>d</ce>"), "abc<e>d");
  p.IgnorarTags = false;
  p.TraduzirTags = false;
  EXPECT_EQ(p.DecodificarTagsFormatacao("a<n>b"), "a<n>b");
  p.TraduzirTags = true;
  // Without a block handler a block is its decoded content.
  p.OnTraduzirTagBloco = nullptr;
  EXPECT_EQ(p.DecodificarTagsFormatacao("<ce>a<n>b</ce>"), "a{n}b");
}

TEST_F(TagsTest, AnEventThatRaisesLeavesTheProcessorUsable) {
  // The exception must reach the caller and still leave the nesting level as it was before the
  // call.
  p.OnTraduzirTag = [](const std::string&, std::string&) { throw std::runtime_error("falhou"); };
  EXPECT_THROW(p.DecodificarTagsFormatacao("a<n>b"), std::runtime_error);
  p.OnTraduzirTag = nullptr;
  // The piece "a" may have been reported before the exception, so the list starts again empty.
  trechos.clear();
  // Without a handler a single tag becomes nothing, and no empty piece is reported for it.
  EXPECT_EQ(p.DecodificarTagsFormatacao("a<n>b"), "ab");
  EXPECT_EQ(trechos, (std::vector<std::string>{"a", "b"}));  // still the top level
}

TEST_F(TagsTest, ListingAndRegistration) {
  vero::rtl::TStringList l;
  p.RetornarTags(l, true);
  EXPECT_EQ(l[0], "<e> - Liga Expandido");
  // 13 character tags and 3 line tags come first, at 0 to 15, so the two single tags added by hand
  // are at 16 and 17.
  EXPECT_EQ(l[16], "</ce> - Liga Centralizado");
  EXPECT_EQ(l[17], "</abre_gaveta> - ");
  EXPECT_EQ(l[18], "<ad> - Bloco - Texto Alinhado a Direita");
  EXPECT_EQ(l[21], "<ean8> - Bloco - Cod.Barras EAN8 - 7 numeros e 1 dig.verificador");
  // The list is replaced and not extended, so index 0 now holds the bare name.
  p.RetornarTags(l, false);
  EXPECT_EQ(l[0], "<e>");
  EXPECT_EQ(l[l.Count() - 1], "<abre_gaveta>");  // brackets added to a bare name
  // Ordem counts from 1: 18 single tags, 3 alignment blocks and 16 bar codes make this the 37th.
  EXPECT_EQ(p.Tags().FindTag("<qrcode>")->Ordem, 37);
  // The lookup itself respects case; upper-case tags in a text work because the search has already
  // lowered them.
  EXPECT_EQ(p.Tags().FindTag("<QRCODE>"), nullptr);
}

}  // namespace
}  // namespace vero::devices
