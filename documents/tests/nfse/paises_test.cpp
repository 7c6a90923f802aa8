/*
 * Checks the country and currency tables and their lookup functions against fixed cases and
 * against data files read from VERO_TESTDATA_DIR. The csv and the ISO country json are each parsed
 * once into a function-local static, which the country sweep then joins on the alpha-2 code.
 * Because the expected values come from these separate parsers, a wrong table row shows up as a
 * disagreement between table and source. The remaining tests cover unknown codes, row order,
 * uniqueness and the text of named rows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXPaises.h"

namespace vero::documents::VozuNFSeXConversao {
namespace {

// Returns the whole file, bytes unchanged. A failed open is recorded as a test failure and yields
// an empty string, so callers carry on and fail their own checks; ASSERT_TRUE cannot be used in a
// function that returns a value.
std::string LerArquivo(const std::string& relativo) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/tables/" + relativo, std::ios::binary);
  EXPECT_TRUE(f) << relativo;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct LinhaCsv {
  std::string alfa2;
  int bacen;  // 0 where the csv has no code
};

// The country csv read here on its own (odoo_xml_id, iso_3166_alpha2,
// bacen_code, siscomex_code). It writes the United Kingdom "UK"; ISO says "GB".
const std::vector<LinhaCsv>& LinhasCsv() {
  // Parsed on the first call and then shared, so a header mismatch is reported only in the test
  // that calls first.
  static const std::vector<LinhaCsv> linhas = [] {
    std::vector<LinhaCsv> r;
    std::istringstream f(LerArquivo("bacen_country_codes.csv"));
    std::string linha;
    std::getline(f, linha);
    EXPECT_EQ(linha, "odoo_xml_id,iso_3166_alpha2,bacen_code,siscomex_code");
    while (std::getline(f, linha)) {
      std::vector<std::string> c;
      std::stringstream ss(linha);
      std::string campo;
      while (std::getline(ss, campo, ',')) {
        c.push_back(campo);
      }
      // getline yields no field after a trailing comma, so "x,AF,," splits into three. Padding
      // keeps c[1] and c[2] valid on short rows.
      c.resize(4);
      r.push_back({c[1] == "UK" ? "GB" : c[1], c[2].empty() ? 0 : std::stoi(c[2])});
    }
    return r;
  }();
  return linhas;
}

// alpha-2 -> ISO numeric, from the ISO 3166-1 json.
const std::map<std::string, int>& NumericosISO() {
  static const std::map<std::string, int> m = [] {
    std::map<std::string, int> r;
    const std::string json = LerArquivo("debian+iso-codes/json/iso_3166-1.json");
    // Matches only objects with no braces inside, so the enclosing object is skipped and both
    // codes are taken from the same country entry.
    const std::regex objeto(R"(\{[^{}]*\})");
    const std::regex alfa2(R"re("alpha_2": "([A-Z]{2})")re");
    const std::regex numerico(R"re("numeric": "([0-9]{3})")re");
    for (std::sregex_iterator it(json.begin(), json.end(), objeto), fim; it != fim; ++it) {
      // The match results point into this string, so it must be a named variable that outlives
      // them.
      const std::string o = it->str();
      std::smatch a;
      std::smatch n;
      if (std::regex_search(o, a, alfa2) && std::regex_search(o, n, numerico)) {
        // stoi reads base 10, so "076" becomes 76, not an octal value.
        r[a[1]] = std::stoi(n[1]);
      }
    }
    return r;
  }();
  return m;
}

TEST(Paises, CasosDoTextoNosDoisSentidos) {
  struct Caso {
    int32_t bacen;
    const char* alfa2;
    int32_t numerico;
  };
  for (const Caso& c : {Caso{132, "AF", 4}, Caso{175, "AL", 8}, Caso{1058, "BR", 76}}) {
    SCOPED_TRACE(c.alfa2);
    EXPECT_EQ(CodigoPaisToISOAlfa2(c.bacen), c.alfa2);
    EXPECT_EQ(ISOAlfa2ToCodigoPais(c.alfa2), c.bacen);
    EXPECT_EQ(CodigoPaisToISONumerico(c.bacen), c.numerico);
    EXPECT_EQ(ISONumericoToCodigoPais(c.numerico), c.bacen);
  }
}

TEST(Paises, CodigosDesconhecidosDaoVazioOuZero) {
  // Lookup is exact: lower case, wrong length and padding all miss. "UK" must miss too, although
  // the csv spells it that way.
  for (const char* t : {"br", "Br", "bR", "", "BRA", "B", " BR", "BR ", "ZZ", "UK"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(ISOAlfa2ToCodigoPais(t), 0);
  }
  // 76 is BRASIL's ISO numeric code, not a central-bank one.
  for (int32_t c : {0, -1, 1, 76, 9999, 2147483647}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(CodigoPaisToISOAlfa2(c), "");
    EXPECT_EQ(CodigoPaisToISONumerico(c), 0);
  }
  // 1058 is BRASIL's central-bank code, not an ISO numeric one.
  for (int32_t n : {0, -76, 1, 1058, 999}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ISONumericoToCodigoPais(n), 0);
  }
}

TEST(Paises, LinhasNomeadasNoTexto) {
  struct Caso {
    int32_t bacen;
    const char* nome;
    const char* alfa2;
  };
  std::map<int32_t, const TPais*> porCodigo;
  for (const TPais& p : PaisesBACEN) {
    porCodigo[p.Codigo] = &p;
  }
  for (const Caso& c : {Caso{132, "AFEGANISTAO", "AF"}, Caso{175, "ALBANIA, REPUBLICA DA", "AL"},
                        Caso{1058, "BRASIL", "BR"}}) {
    // Stops here if the code is absent; otherwise operator[] below would insert a null pointer and
    // dereference it.
    ASSERT_TRUE(porCodigo.count(c.bacen)) << c.bacen;
    const TPais& p = *porCodigo[c.bacen];
    EXPECT_STREQ(p.Nome, c.nome);
    EXPECT_STREQ(p.ISOAlfa2, c.alfa2);
    EXPECT_STREQ(p.Observacao, "");
  }
}

// Every country of the csv that has a central-bank code, both ways, with the
// numeric code of the ISO json; a country without one is in no table.
TEST(Paises, CadaLinhaDasFontesNosDoisSentidos) {
  const auto& iso = NumericosISO();
  // Guards the regex parse as well: a skipped entry would lower this count.
  EXPECT_EQ(iso.size(), 249u);
  int comCodigo = 0;
  for (const LinhaCsv& l : LinhasCsv()) {
    SCOPED_TRACE(l.alfa2);
    // Must be fatal, since at() throws on a missing key.
    ASSERT_TRUE(iso.count(l.alfa2));
    const int numerico = iso.at(l.alfa2);
    if (l.bacen == 0) {
      EXPECT_EQ(ISOAlfa2ToCodigoPais(l.alfa2), 0);
      EXPECT_EQ(ISONumericoToCodigoPais(numerico), 0);
      continue;
    }
    ++comCodigo;
    EXPECT_EQ(CodigoPaisToISOAlfa2(l.bacen), l.alfa2);
    EXPECT_EQ(ISOAlfa2ToCodigoPais(l.alfa2), l.bacen);
    EXPECT_EQ(CodigoPaisToISONumerico(l.bacen), numerico);
    EXPECT_EQ(ISONumericoToCodigoPais(numerico), l.bacen);
  }
  // 238 rows less 227 with a code leaves 11 that take the zero branch above. Equal table sizes
  // then rule out extra rows that the csv lacks.
  EXPECT_EQ(LinhasCsv().size(), 238u);
  EXPECT_EQ(comCodigo, 227);
  EXPECT_EQ(std::size(PaisesBACEN), 227u);
  EXPECT_EQ(std::size(PaisesISO), 227u);
}

TEST(Paises, OrdemEUnicidadeDasTabelas) {
  for (std::size_t i = 1; i < std::size(PaisesBACEN); ++i) {
    // Strictly less, so a repeated code fails as well as a misplaced one.
    EXPECT_LT(PaisesBACEN[i - 1].Codigo, PaisesBACEN[i].Codigo) << i;
  }
  // Holds std::string so that duplicates are found by text, not by pointer. A repeated value
  // leaves the set smaller than the table.
  std::set<std::string> alfa2;
  std::set<int32_t> bacen;
  std::set<int32_t> numerico;
  for (const TPaisISO& p : PaisesISO) {
    alfa2.insert(p.ISOAlfa2);
    bacen.insert(p.CodigoPais);
    numerico.insert(p.ISONumerico);
  }
  EXPECT_EQ(alfa2.size(), std::size(PaisesISO));
  EXPECT_EQ(bacen.size(), std::size(PaisesISO));
  EXPECT_EQ(numerico.size(), std::size(PaisesISO));
  // Names as the central bank writes them: upper case, no accents.
  const std::regex nome(R"([A-Z][A-Z ,()\-.]*)");
  for (const TPais& p : PaisesBACEN) {
    // regex_match must cover the whole name, so an empty name or a single accented byte fails.
    EXPECT_TRUE(std::regex_match(p.Nome, nome)) << p.Nome;
  }
}

TEST(Moedas, CodigoMoedaToISONumerico) {
  struct Caso {
    int32_t bacen;
    int32_t iso;
  };
  // 745 and 665 have two rows; the first counts. 986 is an ISO code only.
  for (const Caso& c : {Caso{790, 986}, Caso{745, 940}, Caso{665, 64}, Caso{0, 0}, Caso{986, 0}, Caso{-790, 0}}) {
    SCOPED_TRACE(c.bacen);
    EXPECT_EQ(CodigoMoedaToISONumerico(c.bacen), c.iso);
  }
}

TEST(Moedas, LinhasNomeadasNoTexto) {
  struct Caso {
    int32_t bacen;
    const char* sigla;
    const char* pais;
    int32_t iso;
    const char* siglaISO;
    const char* paisISO;
  };
  // Order matters, as rows are compared by index: 940 stands before 858 for code 745, and 64
  // before 356 for 665, matching what the lookup returns.
  const Caso esperado[] = {
      {790, "BRL", "BRASIL", 986, "BRL", "Brasil"},   {665, "BTN", "BUTAO", 64, "BTN", "Butão"},
      {665, "BTN", "BUTAO", 356, "INR", "Butão"},     {745, "UYU", "URUGUAI", 940, "UYI", "Uruguai"},
      {745, "UYU", "URUGUAI", 858, "UYU", "Uruguai"},
  };
  // Fatal, so the loop never indexes past a shorter table.
  ASSERT_EQ(std::size(MoedasBACENISO), std::size(esperado));
  for (std::size_t i = 0; i < std::size(esperado); ++i) {
    SCOPED_TRACE(i);
    const TMoedaBACENISO& m = MoedasBACENISO[i];
    EXPECT_EQ(m.CodigoBACEN, esperado[i].bacen);
    EXPECT_STREQ(m.SiglaBACEN, esperado[i].sigla);
    EXPECT_STREQ(m.PaisBACEN, esperado[i].pais);
    EXPECT_EQ(m.CodigoISO, esperado[i].iso);
    EXPECT_STREQ(m.SiglaISO, esperado[i].siglaISO);
    EXPECT_STREQ(m.PaisISO, esperado[i].paisISO);
  }
}

// The ISO side of each currency row is the ISO 4217 json's.
TEST(Moedas, LadoISODaFonte) {
  const std::string json = LerArquivo("debian+iso-codes/json/iso_4217.json");
  for (const TMoedaBACENISO& m : MoedasBACENISO) {
    SCOPED_TRACE(m.SiglaISO);
    // [^}]* keeps the match inside one currency's object and needs "numeric" to follow "alpha_3".
    // The re delimiter is required because the pattern itself contains a parenthesis followed by a
    // quote.
    const std::regex r(std::string(R"("alpha_3": ")") + m.SiglaISO + R"re(",[^}]*"numeric": "([0-9]{3})")re");
    std::smatch s;
    ASSERT_TRUE(std::regex_search(json, s, r));
    EXPECT_EQ(std::stoi(s[1]), m.CodigoISO);
  }
}

}  // namespace
}  // namespace vero::documents::VozuNFSeXConversao
