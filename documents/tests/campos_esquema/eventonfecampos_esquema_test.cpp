// The NF-e event field tables against the published event schemas: the
// event's own group in envEvento, and each type's detail in the schema of
// its type (eCODE_v1.00.xsd). One row per table; a table missing from the
// list fails. Rows with only an INI key have no place in the XML and are
// not held against the schema.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/nfe/eventos/EventoNFeCampos.h"

namespace vero::documents::teste {
namespace {

using namespace vero::documents::nfe::evento;

// Compares the event field tables with the XSD files and checks that the list of tables is itself
// complete. TabelasEvento pairs each table with a schema file and a path inside it, after X has
// reduced the table to the rows that carry a tag. The first test turns these rows into the
// checker's form and hands them to ConferirTabelas together with the differences accepted in
// kAceitasEvento. The second test reads the source text of EventoNFeCampos.h and holds the names
// declared there against the names listed here. The checker gets the schema path as a plain
// pointer, so the rows that own the text must outlive the check.
const std::string kPasta = "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/";
// This must stay below kPasta: strings built at start-up are initialised in the order they are
// defined in a file, and an earlier position would read kPasta before it exists.
const std::string kEnvEvento = kPasta + "envEvento_v1.00.xsd";
constexpr const char* kSemEsquema = nullptr;

// The schema of an event type's detail.
std::string Tipo(const char* codigo) { return kPasta + "e" + codigo + "_v1.00.xsd"; }
// The published file of the free-zone import carries a blank in its name.
const std::string kZFM = kPasta + "e112120_v1.00 .xsd";

// The rows of a table that the XML has.
template <typename T>
std::vector<esq::TCampoVerificado> X(const T& tabela) {
  // The result holds rows in the checker's form, in the order of the table. A table made only of
  // INI keys gives an empty vector, which the first test demands of any table listed without a
  // schema.
  std::vector<esq::TCampoVerificado> r;
  // An empty Tag marks a row that exists only as an INI key. It has to be dropped before the
  // check, since there is no element name to look up in the schema.
  for (const auto& c : tabela)
    if (!c.Tag.empty()) r.push_back(Verificado(c));
  return r;
}

// Each row keeps its schema's path alive: the table's schema file name.
struct TLinhaEvento {
  // The name must be spelled exactly as the constant is declared in the header, because the second
  // test compares the two as text. The entries of kAceitasEvento use the same spelling.
  std::string Tabela;
  // Already filtered by X, so its size counts XML rows and can be smaller than the table's own.
  std::vector<esq::TCampoVerificado> Campos;
  // Held as a std::string, not a pointer, because Tipo returns a temporary whose text would be
  // gone once the list is built.
  std::string Esquema;  // empty: no XML form
  // The element path inside the schema, parts joined by a slash. It starts at a type for the
  // envelope (TEvento/infEvento) and at detEvento for the details. When Esquema is empty it holds
  // the reason in words instead.
  std::string Caminho;
};

// Builds the list anew on each call, so both tests get their own copy. A table is checked against
// one schema, named by the event code: Tipo("110110") gives kPasta followed by
// "e110110_v1.00.xsd". Several tables may share one path when a group's fields are split among
// them, as the four kDetPag tables do at detEvento/detPag. To add a table, add one row here with
// its exact name.
std::vector<TLinhaEvento> TabelasEvento() {
  // Common root of the detail paths. A nested group is appended with its slash, so D +
  // "/gConsumo/gControleEstoque" becomes "detEvento/gConsumo/gControleEstoque".
  const std::string D = "detEvento";
  return {
      // the event and the INI-only groups
      {"kEvento", X(kEvento), kEnvEvento, "TEvento/infEvento"},
      {"kDetalheIni", X(kDetalheIni), "", "INI keys of every detail, no XML form"},
      {"kTextosIni", X(kTextosIni), "", "INI keys of every detail, no XML form"},
      // the details
      {"kCCe", X(kCCe), Tipo("110110"), D},
      {"kCancelamento", X(kCancelamento), Tipo("110111"), D},
      {"kDesconhecimento", X(kDesconhecimento), Tipo("210220"), D},
      {"kOperNaoRealizada", X(kOperNaoRealizada), Tipo("210240"), D},
      {"kPedProrrog", X(kPedProrrog), Tipo("111500"), D},
      {"kCanPedProrrog", X(kCanPedProrrog), Tipo("111502"), D},
      {"kCancSubst", X(kCancSubst), Tipo("110112"), D},
      {"kEPEC", X(kEPEC), Tipo("110140"), D},
      {"kDestEPEC", X(kDestEPEC), Tipo("110140"), D + "/dest"},
      {"kValoresEPEC", X(kValoresEPEC), Tipo("110140"), D + "/dest"},
      {"kComprEntrega", X(kComprEntrega), Tipo("110130"), D},
      {"kCancComprEntrega", X(kCancComprEntrega), Tipo("110131"), D},
      {"kAtorInteressado", X(kAtorInteressado), Tipo("110150"), D},
      {"kAutorizacaoAtor", X(kAutorizacaoAtor), Tipo("110150"), D},
      {"kInsucessoEntrega", X(kInsucessoEntrega), Tipo("110192"), D},
      {"kCancInsucessoEntrega", X(kCancInsucessoEntrega), Tipo("110193"), D},
      {"kConcFinanceira", X(kConcFinanceira), Tipo("110750"), D},
      {"kCancConcFinanceira", X(kCancConcFinanceira), Tipo("110751"), D},
      {"kCancGenerico", X(kCancGenerico), Tipo("110001"), D},
      // the tax-reform details
      {"kReformaHP", X(kReformaHP), Tipo("211110"), D},
      {"kReformaP", X(kReformaP), Tipo("112130"), D},
      {"kReformaSucessao", X(kReformaSucessao), Tipo("212110"), D},
      {"kQuitacao", X(kQuitacao), Tipo("112110"), D},
      {"kPrevEntrega", X(kPrevEntrega), Tipo("112150"), D},
      {"kAceiteDebito", X(kAceiteDebito), Tipo("211128"), D},
      // the repeated groups
      {"kItemPedido", X(kItemPedido), Tipo("111500"), D + "/itemPedido"},
      {"kDetPag", X(kDetPag), Tipo("110750"), D + "/detPag"},
      {"kDetPagTransacao", X(kDetPagTransacao), Tipo("110750"), D + "/detPag"},
      {"kDetPagCartao", X(kDetPagCartao), Tipo("110750"), D + "/detPag"},
      {"kDetPagBeneficiario", X(kDetPagBeneficiario), Tipo("110750"), D + "/detPag"},
      {"kValoresZFM", X(kValoresZFM), kZFM, D + "/gConsumo"},
      {"kValoresForn", X(kValoresForn), Tipo("112130"), D + "/gPerecimento"},
      {"kValoresNaoForn", X(kValoresNaoForn), Tipo("112140"), D + "/gItemNaoFornecido"},
      {"kValoresConsumo", X(kValoresConsumo), Tipo("211120"), D + "/gConsumo"},
      {"kValoresPerec", X(kValoresPerec), Tipo("211124"), D + "/gPerecimento"},
      {"kValoresImob", X(kValoresImob), Tipo("211130"), D + "/gImobilizacao"},
      {"kValoresComb", X(kValoresComb), Tipo("211140"), D + "/gConsumoComb"},
      {"kEstoqueZFM", X(kEstoqueZFM), kZFM, D + "/gConsumo/gControleEstoque"},
      {"kEstoqueForn", X(kEstoqueForn), Tipo("112130"), D + "/gPerecimento/gControleEstoque"},
      {"kEstoqueNaoForn", X(kEstoqueNaoForn), Tipo("112140"), D + "/gItemNaoFornecido/gControleEstoque"},
      {"kEstoqueConsumo", X(kEstoqueConsumo), Tipo("211120"), D + "/gConsumo/gControleEstoque"},
      {"kEstoquePerec", X(kEstoquePerec), Tipo("211124"), D + "/gPerecimento/gControleEstoque"},
      {"kEstoqueImob", X(kEstoqueImob), Tipo("211130"), D + "/gImobilizacao/gControleEstoque"},
      {"kEstoqueComb", X(kEstoqueComb), Tipo("211140"), D + "/gConsumoComb/gControleEstoque"},
      {"kDFeReferenciado", X(kDFeReferenciado), Tipo("211120"), D + "/gConsumo/DFeReferenciado"},
      {"kCredPres", X(kCredPres), Tipo("211110"), D + "/gCredPres"},
      {"kCredPresTributo", X(kCredPresTributo), Tipo("211110"), D + "/gCredPres/gIBS"},
      {"kCredito", X(kCredito), Tipo("211150"), D + "/gCredito"},
  };
}

// What the event layout keeps apart from the schemas: the table, the tag,
// the kind of difference, and why the table stands.
const std::vector<TDiferencaAceita> kAceitasEvento = {
    {"kAceiteDebito", "indAceitacao", "tamanho", "the layout gives 1-2 for the integer code; it writes 0 or 1"},
    {"kAtorInteressado", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kCCe", "xCondUso", "tamanho", "the layout gives 1-5000; the schema fixes the one conditions text the writer gives"},
    {"kCancComprEntrega", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kCancGenerico", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kCancInsucessoEntrega", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kCancSubst", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kComprEntrega", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kComprEntrega", "dhHashComprovante", "ocorrencia", "required in the layout: the writer always writes it"},
    {"kComprEntrega", "latGPS", "tamanho", "the layout gives 1-10 digits with 6 decimals; the schema bounds the degrees to 2 digits"},
    {"kComprEntrega", "longGPS", "tamanho", "the layout gives 1-11 digits with 6 decimals; the schema bounds the degrees to 3 digits"},
    {"kCredPresTributo", "pCredPres", "tamanho", "the layout gives 1-7 digits with 2 decimals; the schema bounds the rate to 3 integer digits"},
    {"kDFeReferenciado", "chaveAcesso", "tamanho", "the layout's own size (1..44)"},
    {"kEPEC", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kEPEC", "dhEmi", "tamanho", "the layout gives 1-50 for the date-time text; with its offset it always has 25 characters"},
    {"kEstoqueNaoForn", "qNaoFornecida", "tamanho", "the layout gives 1-14 digits with 4 decimals (the other quantities 1-15)"},
    {"kEvento", "cOrgao", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kEvento", "dhEvento", "tamanho", "the layout gives 1-50 for the date-time text; with its offset it always has 25 characters"},
    {"kInsucessoEntrega", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kInsucessoEntrega", "dhTentativaEntrega", "tamanho", "the layout gives 1-50 for the date-time text; with its offset it always has 25 characters"},
    {"kInsucessoEntrega", "hashTentativaEntrega", "tamanho", "the layout gives exactly 20, not the 28 of hashComprovante"},
    {"kInsucessoEntrega", "latGPS", "tamanho", "the layout gives 1-10 digits with 6 decimals; the schema bounds the degrees to 2 digits"},
    {"kInsucessoEntrega", "longGPS", "tamanho", "the layout gives 1-11 digits with 6 decimals; the schema bounds the degrees to 3 digits"},
    {"kInsucessoEntrega", "nTentativa", "tamanho", "the layout writes the attempt in 3 digits (\"001\")"},
    {"kItemPedido", "qtdeItem", "tamanho", "the layout gives 1-15 digits with 2 decimals; the schema bounds it to 11 integer digits"},
    {"kReformaHP", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kReformaP", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
    {"kReformaSucessao", "cOrgaoAutor", "tamanho", "the layout gives 1-2 for the authority's code; the codes written (States, 91, 92) have 2 digits"},
};

// Converts the rows to the checker's form, leaves out those without a schema and runs one check
// over all the rest. A table without a schema does not end the test, so the remaining tables are
// still compared.
TEST(CamposEventoNFeNoEsquema, CadaTabelaConfereComOLeiaute) {
  // This named vector must live until ConferirTabelas returns, because the entries in tabelas
  // point into its strings. It is const, so nothing can move those strings in the meantime.
  const std::vector<TLinhaEvento> linhas = TabelasEvento();
  std::vector<TTabelaNoEsquema> tabelas;
  // The loop variable has to be a reference. With a copy per turn, the pointer taken from Esquema
  // below would refer to a string destroyed at the end of that turn.
  for (const TLinhaEvento& l : linhas) {
    // An empty schema is accepted only for a table with no XML rows left. For kDetalheIni and
    // kTextosIni that means each row has an empty Tag; giving one of them a tag fails here until
    // the row names a schema.
    if (l.Esquema.empty()) {
      EXPECT_TRUE(l.Campos.empty()) << l.Tabela << ": a table with XML rows needs its schema";
      // Skips the row even when the expectation failed, so that no empty file name reaches the
      // checker.
      continue;
    }
    // The schema goes over as a borrowed pointer into the row, not as a copy of the text.
    tabelas.push_back({l.Tabela, l.Campos, l.Esquema.c_str(), l.Caminho});
  }
  // The accepted differences name a table, a tag and a kind of difference, so an entry is meant
  // for one kind on one field and not for the whole table.
  ConferirTabelas(tabelas, kAceitasEvento);
}

// Every table of the event descriptions has its row: a table added without
// one fails here.
TEST(CamposEventoNFeNoEsquema, NenhumaTabelaForaDaLista) {
  // The header is read as text while the test runs, so the source tree must be present under
  // VERO_SOURCE_DIR at that time and not just during the build.
  std::ifstream in(std::string(VERO_SOURCE_DIR) + "/documents/nfe/eventos/EventoNFeCampos.h");
  // A fatal assertion: without the file there would be no declarations to match, and the messages
  // that follow would hide the real cause.
  ASSERT_TRUE(in) << "EventoNFeCampos.h not found";
  std::stringstream texto;
  texto << in.rdbuf();
  // Kept in a named string because the regex iterator and its matches hold positions inside this
  // text and do not copy it.
  const std::string fonte = texto.str();
  // The tables (the item lists and the list of types are made of them).
  const std::regex declaracao(R"(inline constexpr (Campo|TDescricaoCampo<[^>]*>|auto) (k[A-Za-z0-9]+))");
  // A set, so a name listed twice would count once in the comparison at the end.
  std::set<std::string> listadas;
  for (const TLinhaEvento& t : TabelasEvento()) listadas.insert(t.Tabela);
  int tabelas = 0;
  // Walks over each match of the pattern; a default-constructed iterator marks the end. Group 1 is
  // the declared type and group 2 the table's name, so the name is read with index 2. A
  // declaration written in another form, such as with a type the pattern does not list, is not
  // matched.
  for (auto it = std::sregex_iterator(fonte.begin(), fonte.end(), declaracao); it != std::sregex_iterator(); ++it) {
    ++tabelas;
    EXPECT_TRUE(listadas.count((*it)[2].str())) << (*it)[2].str() << " has no row in the list";
  }
  // Covers the opposite direction: a listed name that the pattern does not find in the header
  // makes the set larger than the count. With 50 names listed and 49 declarations matched, the
  // loop above passes and this line fails. It also fails when the pattern matches nothing at all.
  EXPECT_EQ(tabelas, static_cast<int>(listadas.size()));
}

}  // namespace
}  // namespace vero::documents::teste
