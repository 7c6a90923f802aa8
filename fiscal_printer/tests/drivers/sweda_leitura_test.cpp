// How the Sweda driver cuts a serial reading into lines: pieces closed by
// '}', the five characters after ".+" skipped, end marks ".]}" taken out
// wherever they stand, blank tails dropped; on odd answers and on a long
// reading of random lines.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fiscal_printer/tests/drivers/SwedaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

std::vector<std::string> Lidas(SwedaFixture& f) {
  vero::rtl::TStringList l;
  f.Driver().LeituraMemoriaFiscalSerial(1, 3, l);
  std::vector<std::string> r;
  for (int i = 0; i < l.Count(); ++i) r.push_back(l[i]);
  return r;
}

TEST(SwedaLeituraCortes, RespostasDeUmBloco) {
  using V = std::vector<std::string>;
  const struct {
    std::string Resposta;
    V Linhas;
  } casos[] = {
      {".+0001LINHA A}.+0002LINHA B}.+0003.]}", {"LINHA A", "LINHA B", ""}},
      {".+0001A}texto solto}.+0002}  \r\n.+0003B.]}", {"A", "texto solto", "", "B"}},
      // Shorter than the skipped prefix: an empty line.
      {".+01}.+0002}.+0003C.]}", {"", "", "C"}},
      // A mark inside joins two pieces.
      {".+0001A.]}.+0002B}.+0003C.]}", {"A.+0002B", "C"}},
      // A removal that brings another mark together.
      {".+0001A.].]}}B}.+0002.]}", {"AB", ""}},
      {".+0001A}\r\n \t.]}", {"A"}},
      {".+0001A}sem fecho.]}", {"A", "sem fecho"}},
      {".+0001A}xx.+0002B}.]}", {"A", "B"}},
      {".+0001.]}", {""}},
      {".+0001A\xC7\xC3O}.+0002\xE9.]}", {"A\xC7\xC3O", "\xE9"}},
      {".+0001  A  }.+0002\t.]}", {"  A  ", "\t"}},
      {".+0001A} \r\n }.+0002B.]}", {"A", " \r\n ", "B"}},
  };
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Resposta);
    f.sim->RespostaProxima(c.Resposta);
    EXPECT_EQ(Lidas(f), c.Linhas);
  }
}

// Lines holding the characters the cutting looks at (except the brace
// that closes a piece), in blocks of an odd size.
TEST(SwedaLeituraCortes, MilLinhasAleatoriasEmBlocos) {
  static const char kCaracteres[] = "ABCXYZ0129 .+]-\t\xC7\xE9";
  std::mt19937 g(54);
  std::vector<std::string> linhas;
  for (int i = 0; i < 1000; ++i) {
    std::string l = "L" + std::to_string(i);
    const size_t n = g() % 40;
    for (size_t k = 0; k < n; ++k) l += kCaracteres[g() % (sizeof kCaracteres - 1)];
    // A line ending in ".]" would close into an end mark.
    if (l.back() == ']') l += 'x';
    linhas.push_back(l);
  }
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.sim->SetLinhasLeitura(linhas, 7);
  EXPECT_EQ(Lidas(f), linhas);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
