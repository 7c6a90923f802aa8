// Our JSON reader held to the library it stands beside: the same texts
// accepted, the same values read, the same messages for the texts refused.

#include "foundation/json/LeitorJSON.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using vero::foundation::TDocumentoJSON;
using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using json = nlohmann::ordered_json;
using TTipo = TDocumentoJSON::TTipo;

// Our document as the library's value, member by member in our order
// (a repeated name keeps its first place and takes its last value, as the
// library's reader does).
json Convertido(const TDocumentoJSON& d, const TDocumentoJSON::TNo& n) {
  // Each level of nesting costs one call here. The 200000-deep test walks the nodes with its own
  // loop and does not come through this function.
  switch (n.Tipo) {
    case TTipo::Nulo: return nullptr;
    case TTipo::Falso: return false;
    case TTipo::Verdadeiro: return true;
    case TTipo::Inteiro: return n.Inteiro;
    case TTipo::SemSinal: return n.SemSinal;
    case TTipo::Real: return n.Real;
    case TTipo::Texto: return std::string(d.Texto(n));
    case TTipo::Objeto: {
      json o = json::object();
      // An object's children lie as name, value, name, value, and Quantos counts the pairs, so
      // {"a":1,"b":2} has Quantos 2 and four children. Seguinte steps from a name to its value,
      // and from a value, however deeply nested, to the next name.
      const TDocumentoJSON::TNo* k = d.PrimeiroFilho(n);
      for (uint32_t i = 0; i < n.Quantos; ++i) {
        const TDocumentoJSON::TNo& v = d.Seguinte(*k);
        // operator[] finds a name already present or appends a new one. So {"a":1,"b":2,"a":3}
        // overwrites the first "a" in its place and gives {"a":3,"b":2}.
        o[std::string(d.Texto(*k))] = Convertido(d, v);
        k = &d.Seguinte(v);
      }
      return o;
    }
    case TTipo::Lista: {
      json a = json::array();
      // In a list Quantos counts the items, and Seguinte passes over an item with all that it
      // holds.
      const TDocumentoJSON::TNo* k = d.PrimeiroFilho(n);
      for (uint32_t i = 0; i < n.Quantos; ++i) {
        a.push_back(Convertido(d, *k));
        k = &d.Seguinte(*k);
      }
      return a;
    }
  }
  // Every case above returns, so this is reached only by a Tipo outside the listed values.
  return nullptr;
}

// "REFUSED" or the value as the library writes it (its number kinds show:
// 1, 1.0, -0.0).
std::string Nosso(std::string_view texto) {
  TDocumentoJSON d;
  if (!d.Ler(texto)) return "REFUSED";
  // No indentation, and UTF-8 left as it is. With "replace", a malformed byte let through by our
  // reader is written as U+FFFD and shows as a difference instead of raising from dump.
  return Convertido(d, d.Raiz()).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Writes with the same dump arguments as Nosso, so the two results compare byte for byte.
// json::exception is the base class, which takes in both syntax errors and the out-of-range error
// for numbers such as 1e309. A JSON string "REFUSED" is dumped with its quotes and can't be
// mistaken for a refusal.
std::string DaBiblioteca(std::string_view texto) {
  try {
    return json::parse(texto.begin(), texto.end()).dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const json::exception&) {
    return "REFUSED";
  }
}

// Texto is a std::string, not a char pointer, so that a case can hold a NUL; such cases give their
// length, as with the 10 bytes of "{}\0garbage".
struct TCaso {
  std::string Texto;
  std::string Esperado;  // as the library writes the value; "REFUSED"
};

// Some edges: "-0" is an integer and loses its sign, while "-0.0" is a float and keeps it.
// 18446744073709551616 is one past the largest uint64 and turns into a float. 2.4e-324 is under
// half the smallest double and rounds to zero, while 4.9e-324 rounds to that smallest one, written
// 5e-324. In the UTF-8 cases C0 80 is overlong, ED A0 80 a surrogate and F4 90 80 80 past
// U+10FFFF. A literal is split after \x7f because the following b would be read as another hex
// digit.
const TCaso kCasos[] = {
    // Structure, whitespace, the end of the text.
    {"{}", "{}"},
    {"[]", "[]"},
    {" \t\r\n[ 1 , 2 ]\n ", "[1,2]"},
    {"", "REFUSED"},
    {"   ", "REFUSED"},
    {"\v[]", "REFUSED"},
    {"\f[]", "REFUSED"},
    {"[1]x", "REFUSED"},
    {"[1]]", "REFUSED"},
    {"{}{}", "REFUSED"},
    {std::string("{}\0garbage", 10), "{}"},  // a NUL ends the text
    {std::string("[1\0]", 4), "REFUSED"},
    {"\xEF\xBB\xBF{}", "{}"},
    {"\xEF\xBB{}", "REFUSED"},
    {" \xEF\xBB\xBF{}", "REFUSED"},
    {"[1,]", "REFUSED"},
    {"[,1]", "REFUSED"},
    {"{\"a\":1,}", "REFUSED"},
    {"{\"a\"}", "REFUSED"},
    {"{\"a\":}", "REFUSED"},
    {"{a:1}", "REFUSED"},
    {"[1 2]", "REFUSED"},
    {"[[[[[[[[[[]]]]]]]]]", "REFUSED"},
    {"{\"a\":{\"b\":[1,{\"c\":null}]}}", "{\"a\":{\"b\":[1,{\"c\":null}]}}"},
    {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
    // Literals.
    {"[true,false,null]", "[true,false,null]"},
    {"tru", "REFUSED"},
    {"truex", "REFUSED"},
    {"[NaN]", "REFUSED"},
    {"[Infinity]", "REFUSED"},
    // Numbers at the edges.
    {"-0", "0"},
    {"-0.0", "-0.0"},
    {"0.0", "0.0"},
    {"1e308", "1e+308"},
    {"1.7976931348623157e308", "1.7976931348623157e+308"},
    {"1e309", "REFUSED"},
    {"-1e400", "REFUSED"},
    {"1e-7", "1e-07"},
    {"1e-400", "0.0"},
    {"4.9e-324", "5e-324"},
    {"2.4e-324", "0.0"},
    {"1e-310", "1e-310"},
    {"18446744073709551615", "18446744073709551615"},
    {"18446744073709551616", "1.8446744073709552e+19"},
    {"-9223372036854775808", "-9223372036854775808"},
    {"-9223372036854775809", "-9.223372036854776e+18"},
    {"[123456789012345678901234567890]", "[1.2345678901234568e+29]"},
    {"1E5", "100000.0"},
    {"1.5E-3", "0.0015"},
    {"01", "REFUSED"},
    {"-01", "REFUSED"},
    {"-", "REFUSED"},
    {"1.", "REFUSED"},
    {".5", "REFUSED"},
    {"+1", "REFUSED"},
    {"1e", "REFUSED"},
    {"1e+", "REFUSED"},
    {"[0x10]", "REFUSED"},
    // Every escape; \u with surrogate pairs, paired and lone.
    {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
    {"\"\\u00e9\\u00C9\"", "\"éÉ\""},
    {"\"\\u0000\"", "\"\\u0000\""},
    {"\"\\ud83d\\ude00\"", "\"\xF0\x9F\x98\x80\""},
    {"\"\\uDBFF\\uDFFF\"", "\"\xF4\x8F\xBF\xBF\""},
    {"\"\\ud83d\"", "REFUSED"},
    {"\"\\ude00\"", "REFUSED"},
    {"\"\\ud83dx\"", "REFUSED"},
    {"\"\\ud83d\\u0041\"", "REFUSED"},
    {"\"\\u00g0\"", "REFUSED"},
    {"\"\\u12\"", "REFUSED"},
    {"\"\\x\"", "REFUSED"},
    {"\"abc", "REFUSED"},
    {"\"abc\\", "REFUSED"},
    // Controls refused, DEL kept; UTF-8 checked.
    {"\"a\tb\"", "REFUSED"},
    {"\"a\x1f" "b\"", "REFUSED"},
    {"\"a\x7f" "b\"", "\"a\x7f" "b\""},
    {"\"\xC3\xA9\"", "\"\xC3\xA9\""},
    {"\"\xC3\"", "REFUSED"},
    {"\"\xC0\x80\"", "REFUSED"},
    {"\"\xC1\xBF\"", "REFUSED"},
    {"\"\xE0\x80\x80\"", "REFUSED"},
    {"\"\xE0\xA0\x80\"", "\"\xE0\xA0\x80\""},
    {"\"\xED\xA0\x80\"", "REFUSED"},
    {"\"\xED\x9F\xBF\"", "\"\xED\x9F\xBF\""},
    {"\"\xF0\x8F\xBF\xBF\"", "REFUSED"},
    {"\"\xF0\x90\x80\x80\"", "\"\xF0\x90\x80\x80\""},
    {"\"\xF4\x90\x80\x80\"", "REFUSED"},
    {"\"\xF5\x80\x80\x80\"", "REFUSED"},
    {"\"\xFF\"", "REFUSED"},
    {"\"\x80\"", "REFUSED"},
    {"{\"\xFF\":1}", "REFUSED"},
    {"[\"\xC3\xA9\" \xC3\xA9]", "REFUSED"},
};

TEST(LeitorJSON, CasesReadAsTheLibraryReadsThem) {
  for (const TCaso& c : kCasos) {
    EXPECT_EQ(Nosso(c.Texto), c.Esperado) << c.Texto;
    // Holds the table itself to the library, so a wrong expected text shows apart from a
    // difference in our reader.
    EXPECT_EQ(DaBiblioteca(c.Texto), c.Esperado) << "the library itself, on " << c.Texto;
  }
}

// Strings are scanned eight bytes at a time: each kind of byte that stops
// the scan, at every offset of a long string.
TEST(LeitorJSON, LongStringsStopAtEveryOffset) {
  // The last entry, a lone backslash, depends on what follows it. With no b after it, it escapes
  // the closing quote and the string never ends; with "bbb" it makes the valid escape \b and
  // leaves "bb".
  const std::string especiais[] = {"\\n", "\\u00e9", "\x01", "\x1f", "\"", "\xC3\xA9", "\xC3", "\x80", "\x7f", "\\"};
  // Lengths 0 to 19 before the special byte run through more than two words of eight, so it falls
  // on every position within a word. The lengths after it put the closing quote in the same word
  // or in a later one.
  for (const std::string& e : especiais)
    for (size_t antes = 0; antes < 20; ++antes)
      for (size_t depois : {0, 3, 8, 17}) {
        const std::string texto = "[\"" + std::string(antes, 'a') + e + std::string(depois, 'b') + "\"]";
        // No result is written down here: the library decides for each text, refusals included.
        EXPECT_EQ(Nosso(texto), DaBiblioteca(texto)) << texto;
      }
}

// The kind follows from how the number is written. Digits alone give SemSinal, a leading minus
// gives Inteiro even for "-0", and a fraction, an exponent or a value beyond 64 bits gives Real.
TEST(LeitorJSON, NumberKindsAndValues) {
  const struct {
    const char* texto;
    TTipo tipo;
    double valor;
  } casos[] = {
      {"-0", TTipo::Inteiro, 0},
      {"0", TTipo::SemSinal, 0},
      {"-0.0", TTipo::Real, -0.0},
      {"1e308", TTipo::Real, 1e308},
      {"1e-7", TTipo::Real, 1e-7},
      {"0.1", TTipo::Real, 0.1},
      {"123.456e-2", TTipo::Real, 1.23456},
      {"-9223372036854775808", TTipo::Inteiro, -9223372036854775808.0},
      {"18446744073709551615", TTipo::SemSinal, 18446744073709551615.0},
      {"18446744073709551616", TTipo::Real, 18446744073709551616.0},
  };
  for (const auto& c : casos) {
    TDocumentoJSON d;
    ASSERT_TRUE(d.Ler(c.texto)) << c.texto;
    const auto& n = d.Raiz();
    EXPECT_EQ(n.Tipo, c.tipo) << c.texto;
    // Only the field that Tipo names is read. As a double, 18446744073709551615 rounds up to
    // 18446744073709551616, so the last two rows share one value and differ by their kind alone.
    const double v = n.Tipo == TTipo::Real      ? n.Real
                     : n.Tipo == TTipo::Inteiro ? static_cast<double>(n.Inteiro)
                                                : static_cast<double>(n.SemSinal);
    EXPECT_EQ(v, c.valor) << c.texto;
    // -0.0 == 0.0 holds, so the comparison above can't see a lost sign. The integer read from "-0"
    // has none to keep.
    EXPECT_EQ(std::signbit(v), std::signbit(c.valor)) << c.texto;
  }
}

TEST(LeitorJSON, StringsAreViewsUnlessEscapedAndMembersTakeTheLastValue) {
  // Kept in a variable that outlives every use of d, since unescaped strings are views into this
  // text.
  const std::string texto = "{\"plain\":\"abc\",\"esc\":\"a\\nb\",\"k\":1,\"k\":\"two\"}";
  TDocumentoJSON d;
  ASSERT_TRUE(d.Ler(texto));
  const auto* plain = d.Membro(d.Raiz(), "plain");
  const auto* esc = d.Membro(d.Raiz(), "esc");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(esc, nullptr);
  EXPECT_FALSE(plain->Escapado);
  EXPECT_EQ(d.Texto(*plain), "abc");
  // "a\nb" is written with a backslash and an n, so its decoded form doesn't stand in the source
  // and can't be a view of it.
  EXPECT_TRUE(esc->Escapado);
  EXPECT_EQ(d.Texto(*esc), "a\nb");
  ASSERT_NE(d.Membro(d.Raiz(), "k"), nullptr);
  // The lookup answers with the last member of that name. Names are matched with their case, so
  // "K" finds nothing and gives null.
  EXPECT_EQ(d.Texto(*d.Membro(d.Raiz(), "k")), "two");
  EXPECT_EQ(d.Membro(d.Raiz(), "K"), nullptr);
  // Quantos counts the pairs as written, both "k" among them: 4 pairs for 3 different names.
  EXPECT_EQ(d.Raiz().Quantos, 4u);
  EXPECT_EQ(d.Fonte(d.Raiz()), texto);
}

TEST(LeitorJSON, DeepNestingNeedsNoStack) {
  const size_t fundo = 200000;
  const std::string aberto = std::string(fundo, '[') + std::string(fundo, ']');
  TDocumentoJSON d;
  ASSERT_TRUE(d.Ler(aberto));
  const TDocumentoJSON::TNo* n = &d.Raiz();
  size_t niveis = 1;
  // Every list but the innermost holds exactly one item, and the innermost has Quantos 0, which
  // ends the walk. The root is already counted, so "[[[]]]" would give 3.
  while (n->Quantos == 1) {
    n = d.PrimeiroFilho(*n);
    ++niveis;
  }
  EXPECT_EQ(niveis, fundo);
  // One closing bracket short, which shows only at the very end of the text. The same document is
  // read again here, so n, which points into the earlier reading, is not used past this point.
  EXPECT_FALSE(d.Ler(std::string(fundo, '[') + std::string(fundo - 1, ']')));
  // Refused at the second brace, as an object must begin with a name or close.
  EXPECT_FALSE(d.Ler(std::string(fundo, '{')));
}

// Every text of the tree's test data that opens as JSON does (INI files
// among them, which both refuse).
TEST(LeitorJSON, TestDataReadAsTheLibraryReadsIt) {
  namespace fs = std::filesystem;
  std::vector<fs::path> arquivos;
  for (const char* raiz : {VERO_TESTDATA_DIR, VERO_TESTDATA_DIR "/../fuzz/corpus"}) {
    // A directory that isn't there is skipped; the count after the loop catches the case where
    // nothing was found.
    if (!fs::exists(raiz)) continue;
    for (const auto& e : fs::recursive_directory_iterator(raiz)) {
      if (!e.is_regular_file() || e.file_size() > 256 * 1024) continue;
      std::ifstream f(e.path(), std::ios::binary);
      std::string inicio(64, '\0');
      f.read(inicio.data(), 64);
      // Cut to what was really read: a file shorter than 64 bytes would otherwise keep its tail of
      // NULs.
      inicio.resize(static_cast<size_t>(f.gcount()));
      // Only the first 64 bytes are looked at. A file that starts with more blanks than that, or
      // with a byte order mark, is left out.
      const size_t p = inicio.find_first_not_of(" \t\r\n");
      if (p != std::string::npos && (inicio[p] == '{' || inicio[p] == '[')) arquivos.push_back(e.path());
    }
  }
  // Without a minimum, a wrong directory would leave the loop below with nothing to compare and
  // the test would pass.
  ASSERT_GE(arquivos.size(), 20u);
  size_t aceitos = 0;
  for (const auto& a : arquivos) {
    std::ifstream f(a, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string texto = ss.str();
    const std::string esperado = DaBiblioteca(texto);
    EXPECT_EQ(Nosso(texto), esperado) << a;
    if (esperado != "REFUSED") ++aceitos;
  }
  // Two readers that refused everything would agree on every file, so some texts must be accepted
  // as well.
  EXPECT_GE(aceitos, 5u);
}

// ---- under VozuJSON ----

// The library's own message for a text it refuses.
std::string MensagemDaBiblioteca(std::string_view texto) {
  try {
    // Accepted texts come back with a prefix of their own, which the test below looks for to make
    // sure that its text is one the library refuses.
    const json j = json::parse(texto.begin(), texto.end());
    return "accepted: " + j.dump();
  } catch (const json::exception& e) {
    return e.what();
  }
}

TEST(VozuJSONParseLeitor, RefusedTextsGiveTheLibrarysMessage) {
  for (const char* t : {"{\"a\":", "{\"a\":1,}", "[1]x", "{\"s\":\"\\ud83d\"}", "{\"s\":\"\xC3\"}", "{\"n\":1e999}",
                        "{\"n\":-}", "\xEF\xBB{}", "{} {}", "   "}) {
    const std::string esperada = MensagemDaBiblioteca(t);
    ASSERT_EQ(esperada.find("accepted"), std::string::npos) << t;
    try {
      TVozuJSONObject::Parse(t);
      // Reached only when Parse returns. The failure is recorded without ending the test, so the
      // remaining texts are still tried.
      ADD_FAILURE() << "accepted: " << t;
    } catch (const vero::foundation::EJSONException& e) {
      EXPECT_EQ(e.Message(), esperada) << t;
    }
  }
  // Well-formed JSON whose root is of the wrong kind, a list for an object and a string for a
  // list, raises EConvertError.
  EXPECT_THROW(TVozuJSONObject::Parse("[1]"), vero::rtl::EConvertError);
  EXPECT_THROW(TVozuJSONArray::Parse("\"x\""), vero::rtl::EConvertError);
}

// The same getters over the document as read and over the same document
// once a change has turned it into the library's tree.
TEST(VozuJSONParseLeitor, ReadInPlaceGivesWhatTheBuiltTreeGives) {
  // One member for each kind of value, numbers and dates held as text, a nested object and list,
  // and the repeated name "r".
  const std::string texto =
      "{\"s\":\"S\\u00e3o\",\"i\":-42,\"u\":18446744073709551615,\"f\":2.5,\"g\":1e-7,\"z\":-0.0,"
      "\"t\":true,\"n\":null,\"ns\":\"12,5\",\"nd\":\"3.25\",\"ni\":\"7\",\"b\":\"true\",\"d\":\"2024-03-15\","
      "\"dh\":\"2024-03-15T10:20:30\",\"o\":{\"x\":[1,\"a\"]},\"a\":[{\"k\":1},\"x\",2.5],\"r\":1,\"r\":\"last\"}";
  auto lido = TVozuJSONObject::Parse(texto);
  auto convertido = TVozuJSONObject::Parse(texto);
  // This change is what turns the second document into the tree. "novo" isn't among the names
  // compared, so it does not disturb the results.
  convertido->AddMember("novo", 1);
  const char* nomes[] = {"s", "i", "u", "f", "g", "z", "t", "n", "ns", "nd", "ni", "b", "d", "dh", "o", "a", "r",
                         "falta"};
  // Turns a result or an exception into text. Where one side raises, the other must raise too, and
  // with the same message.
  auto ou = [](auto f) -> std::string {
    try {
      return f();
    } catch (const std::exception& e) {
      return std::string("raised: ") + e.what();
    }
  };
  for (const char* m : nomes) {
    EXPECT_EQ(lido->GetAsString(m), convertido->GetAsString(m)) << m;
    // std::to_string writes six decimals, so "g", at 1e-7, compares as 0.000000 here; its digits
    // are checked through GetAsString.
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsFloat(m)); }),
              ou([&] { return std::to_string(convertido->GetAsFloat(m)); }))
        << m;
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsInt64(m)); }),
              ou([&] { return std::to_string(convertido->GetAsInt64(m)); }))
        << m;
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsInteger(m)); }),
              ou([&] { return std::to_string(convertido->GetAsInteger(m)); }))
        << m;
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsBoolean(m)); }),
              ou([&] { return std::to_string(convertido->GetAsBoolean(m)); }))
        << m;
    // Raw() is the whole number behind the currency, so the two must agree to its last unit.
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsCurrency(m).Raw()); }),
              ou([&] { return std::to_string(convertido->GetAsCurrency(m).Raw()); }))
        << m;
    EXPECT_EQ(ou([&] { return std::to_string(lido->GetAsISODate(m)); }),
              ou([&] { return std::to_string(convertido->GetAsISODate(m)); }))
        << m;
    EXPECT_EQ(lido->IsNull(m), convertido->IsNull(m)) << m;
    EXPECT_EQ(lido->IsJSONArray(m), convertido->IsJSONArray(m)) << m;
    EXPECT_EQ(lido->IsJSONObject(m), convertido->IsJSONObject(m)) << m;
    // The list is dereferenced for every name, plain values and the absent "falta" included, so
    // GetAsJSONArray must give a list object even there. GetAsJSONObject may give null, and both
    // sides must then do so.
    EXPECT_EQ(lido->GetAsJSONArray(m)->Count(), convertido->GetAsJSONArray(m)->Count()) << m;
    EXPECT_EQ(lido->GetAsJSONObject(m) == nullptr, convertido->GetAsJSONObject(m) == nullptr) << m;
  }
  // Past int64 a float gives INT64_MIN, what the processor's conversion
  // gave before it was said explicitly.
  auto grande = TVozuJSONObject::Parse("{\"g\":3.5e34,\"h\":-1e19,\"c\":1e300,\"m\":-9.2e18}");
  EXPECT_EQ(grande->GetAsInt64("g"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(grande->GetAsInt64("h"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(grande->GetAsCurrency("c").Raw(), std::numeric_limits<int64_t>::min());
  // -9.2e18 still lies above the lowest int64, about -9.223e18, and converts exactly; -1e19 above
  // does not fit.
  EXPECT_EQ(grande->GetAsInt64("m"), -9200000000000000000);
  // The comparisons above show only that both forms agree. These fixed texts also catch an error
  // that the two share.
  EXPECT_EQ(lido->GetAsString("s"), "São");
  EXPECT_EQ(lido->GetAsString("u"), "18446744073709551615");
  EXPECT_EQ(lido->GetAsString("z"), "0");
  EXPECT_EQ(lido->GetAsString("g"), "1E-7");
  EXPECT_EQ(lido->GetAsString("r"), "last");
  EXPECT_EQ(lido->GetAsString("o"), "{\"x\":[1,\"a\"]}");
  // A repeated name keeps its first place, with the last value.
  EXPECT_EQ(TVozuJSONObject::Parse("{\"k\":1,\"m\":2,\"k\":3}")->ToJSON(), "{\"k\":3,\"m\":2}");
  TVozuJSONArray* a = lido->GetAsJSONArray("a");
  TVozuJSONArray* b = convertido->GetAsJSONArray("a");
  ASSERT_EQ(a->Count(), 3);
  // The order jumps to the end, back to the start and then steps forward, so an item must not
  // depend on which one was read before it.
  for (int i : {2, 0, 1, 2}) EXPECT_EQ(a->GetItems(i), b->GetItems(i)) << i;
  EXPECT_EQ(a->ItemAsJSONObjectRef(0)->GetAsInteger("k"), 1);
  // Item 1 is the string "x", not an object.
  EXPECT_THROW(a->ItemAsJSONObjectRef(1), std::exception);
}

TEST(VozuJSONParseLeitor, ChangesThroughAnyWrapperReachTheRoot) {
  auto raiz = TVozuJSONObject::Parse("{\"emit\":{\"x\":1},\"itens\":[{\"k\":1},{\"k\":2}],\"fim\":true}");
  // All four wrappers are taken while the document is still read in place. They must go on working
  // after the change below has replaced what they were reading.
  TVozuJSONObject* emit = raiz->GetAsJSONObject("emit");
  TVozuJSONArray* itens = raiz->GetAsJSONArray("itens");
  TVozuJSONObject* item = itens->ItemAsJSONObjectRef(1);
  TVozuJSONObject* copia = itens->ItemAsJSONObject(0);
  ASSERT_NE(emit, nullptr);
  EXPECT_EQ(item->GetAsInteger("k"), 2);
  item->AddMember("z", "novo");  // the first change: the whole tree is converted
  // emit was obtained before the conversion, yet this must land in the converted tree that raiz
  // writes.
  emit->AddMember("y", 2);
  copia->AddMember("c", 3);  // a copy: never reaches the root
  itens->AddItem("t");
  // Holds y, z and "t", each added through a different wrapper, and no c, which went to the copy.
  EXPECT_EQ(raiz->ToJSON(), "{\"emit\":{\"x\":1,\"y\":2},\"itens\":[{\"k\":1},{\"k\":2,\"z\":\"novo\"},\"t\"],\"fim\":true}");
  EXPECT_EQ(copia->ToJSON(), "{\"k\":1,\"c\":3}");
  EXPECT_EQ(emit->GetAsInteger("y"), 2);
  EXPECT_EQ(item->GetAsString("z"), "novo");
  // A copy converted alone leaves its source read in place.
  auto outra = TVozuJSONArray::Parse("[{\"k\":1}]");
  TVozuJSONObject* c2 = outra->ItemAsJSONObject(0);
  // "k" already exists in the copy, which answers 9 from here on, while its source still writes 1.
  c2->AddMember("k", 9);
  EXPECT_EQ(outra->ToJSON(), "[{\"k\":1}]");
  EXPECT_EQ(c2->GetAsInteger("k"), 9);
}

// Reading only, several threads share one document: the hints the reads
// keep never hand one thread another's item.
TEST(VozuJSONParseLeitor, ThreadsReadingTogether) {
  std::string texto = "{\"itens\":[";
  // Item i is the text of i, and below member "m7" is the number 7. Every value names its own
  // place, so a read that lands on the wrong one is seen.
  for (int i = 0; i < 300; ++i) texto += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  texto += "]";
  for (int i = 0; i < 40; ++i) texto += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
  texto += "}";
  auto o = TVozuJSONObject::Parse(texto);
  const TVozuJSONArray* itens = o->GetAsJSONArray("itens");
  std::atomic<int> erros{0};
  std::vector<std::thread> ts;
  for (int t = 0; t < 4; ++t)
    ts.emplace_back([&, t] {
      std::mt19937 g(static_cast<unsigned>(t));
      for (int k = 0; k < 3000; ++k) {
        const int i = static_cast<int>(g() % 300), m = static_cast<int>(g() % 40);
        // Mismatches are only counted inside the threads; the one assertion comes after the joins.
        if (itens->GetItems(i) != std::to_string(i)) ++erros;
        if (o->GetAsInteger("m" + std::to_string(m)) != m) ++erros;
      }
    });
  for (auto& t : ts) t.join();
  EXPECT_EQ(erros.load(), 0);
}

// A day read straight from "yyyy-MM-dd" is the day the date reader gives;
// anything else still goes to it.
TEST(VozuJSONParseLeitor, IsoDatesAsTheDateReaderReadsThem) {
  // Beside real days these hold days that don't exist, such as 2023-02-29, and texts of another
  // shape: short fields, slashes, a leading space, a time after the day, letters for digits.
  std::vector<std::string> textos = {"2024-02-29", "2023-02-29", "2024-13-01", "2024-00-10", "2024-01-00", "0000-01-01",
                                     "0001-01-01", "9999-12-31", "2024-1-01",  "2024/01/01", " 2024-01-01", "2024-01-01T10:00",
                                     "20240101",   "2024-01",    "abcd-ef-gh", "2024-02-30", "1899-12-30", "2024-01-0x"};
  // 2000 and 2024 are leap years, while 1900, 1999 and 2100 are not. Adding 365 days to January
  // 1st gives December 31st in a leap year and January 1st of the next year otherwise.
  for (int ano : {1900, 1999, 2000, 2024, 2100})
    for (int dia = 0; dia < 366; ++dia) {
      const vero::rtl::TDateTime d = vero::rtl::EncodeDate(ano, 1, 1) + dia;
      textos.push_back(vero::rtl::FormatDateTime("yyyy-mm-dd", d));
    }
  auto ou = [](auto f) -> std::string {
    try {
      return std::to_string(f());
    } catch (const std::exception& e) {
      return std::string("raised: ") + e.what();
    }
  };
  for (const std::string& t : textos) {
    // None of the texts holds a quote or a backslash, so they can be put between quotes as they
    // are.
    auto o = TVozuJSONObject::Parse("{\"d\":\"" + t + "\"}");
    EXPECT_EQ(ou([&] { return o->GetAsISODate("d"); }),
              ou([&] { return vero::foundation::TextoParaDataFormato(t, "yyyy-MM-dd"); }))
        << t;
  }
}

// ---- the writers' fast paths, held to the long ones ----

TEST(EscreverNumeroJSON, SameBytesAsFloatToStr) {
  const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::Invariant();
  // The ties show the rounding to 15 digits. 1234567890123455 ends its 15 digits in an odd 5 and
  // goes up to 1234567890123460; 1234567890123445 ends them in an even 4 and goes down to
  // 1234567890123440.
  std::vector<double> valores = {0.0,
                                 -0.0,
                                 1,
                                 -1,
                                 12.5,
                                 0.1,
                                 0.1 + 0.2,
                                 1.0 / 3,
                                 2.0 / 3,
                                 1e-4,
                                 1e-5,
                                 0.00012345,
                                 0.000012345,
                                 123456789012345.0,
                                 1234567890123456.0,
                                 1234567890123455.0,  // a tie at 15 digits: to even, up
                                 1234567890123445.0,  // a tie at 15 digits: to even, down
                                 999999999999999.0,
                                 9999999999999999.0,
                                 999999999999999.9,
                                 0.99999999999999995,
                                 1e15,
                                 1e16,
                                 1e17,
                                 1e21,
                                 1e308,
                                 1.7976931348623157e308,
                                 5e-324,
                                 2.2250738585072014e-308,
                                 -2.5,
                                 1234.5678,
                                 100,
                                 1e100,
                                 1.5e-7};
  // A fixed seed, so a failing value comes back on the next run.
  std::mt19937_64 g(74);
  for (int i = 0; i < 100000; ++i) {
    uint64_t bits = g();
    double d;
    // Random bits taken as a double reach all magnitudes, the tiniest included. NaN and the
    // infinities are dropped, since this loop compares finite numbers only.
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) valores.push_back(d);
    // From 0.00 to 999999.99; the rates below go up to 99.9999 and change sign at every turn.
    valores.push_back(static_cast<double>(static_cast<int64_t>(g() % 100000000)) / 100);  // amounts
    valores.push_back(static_cast<double>(g() % 1000000) / 10000 * (i % 2 ? 1 : -1));      // rates
    // The shift leaves 53 bits, as many as a double holds exactly, and ldexp then divides by a
    // power of two from 1 to 2^79.
    valores.push_back(std::ldexp(static_cast<double>(g() >> 11), -static_cast<int>(g() % 80)));
  }
  for (const double d : valores) {
    std::string nosso;
    vero::foundation::EscreverNumeroJSON(nosso, d);
    // Stops at the first difference and prints the value in hexadecimal, which shows it without
    // rounding.
    ASSERT_EQ(nosso, vero::rtl::FloatToStr(d, fs)) << std::hexfloat << d;
  }
  std::string especial;
  // JSON has no way to write NaN, so null takes its place.
  vero::foundation::EscreverNumeroJSON(especial, std::nan(""));
  EXPECT_EQ(especial, "null");
}

TEST(EscreverTextoJSON, SameBytesAsTheLibrary) {
  std::vector<std::string> textos = {"", "abc", "a\"b\\c/d", "\b\f\n\r\t", std::string("a\0b", 3), "\x7f",
                                     "São Paulo – “aspas”", "\xF0\x9F\x98\x80", "\xC3", "a\xFF" "b", "\xED\xA0\x80",
                                     "\xE2\x82", "x\xC3\xA9\xC3"};
  // Every byte alone as a text of length one: the controls, the printable characters, and from
  // 0x80 up bytes that are not valid UTF-8 by themselves.
  for (int b = 0; b < 256; ++b) textos.emplace_back(1, static_cast<char>(b));
  std::mt19937 g(74);
  const char* pedacos[] = {"a", "\"", "\\", "\n", "\x01", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xC3",
                           "\xF4\x90\x80\x80", " "};
  for (int i = 0; i < 20000; ++i) {
    std::string t;
    for (int k = static_cast<int>(g() % 12); k > 0; --k) {
      // Plain runs of any length between them, read eight bytes at a time.
      for (int n = static_cast<int>(g() % 20); n > 0; --n) t += static_cast<char>(0x20 + g() % 0x5F);
      // The run before a piece may be empty, so pieces can join: \xC3 followed directly by \x80
      // makes one valid character out of two broken ones.
      t += pedacos[g() % std::size(pedacos)];
    }
    textos.push_back(t);
  }
  for (const std::string& t : textos) {
    // Starts with "x" to show that the writer appends to the text it is given and leaves what was
    // there.
    std::string nosso = "x";
    vero::foundation::EscreverTextoJSON(nosso, t);
    ASSERT_EQ(nosso, "x" + json(t).dump(-1, ' ', false, json::error_handler_t::replace)) << t;
  }
}

}  // namespace
