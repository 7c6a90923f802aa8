// A group described once: the writer's walk (formats, sizes, alerts,
// optional fields, rates, version rows) and the reader's walk (by kind,
// absent fields, written-only rows, local names), judged against literal
// texts; a group written and read back comes back the same.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

// The smallest writer that can be instantiated. The tests hand it to GerarGrupo or GerarCampo
// themselves, so GerarXml has nothing to generate. The alerts pile up in the writer, so a test
// that counts them needs a fresh one.
class TEscritor : public TVozuXmlWriter {
 public:
  bool GerarXml() override { return true; }

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override {
    return std::make_unique<TVozuXmlWriterOptions>();
  }
};

enum class TCor : uint8_t { Nenhuma, Azul, Verde };
// Nenhuma gives an empty text, and that is what makes the optional cor field drop out of the XML
// when no colour is set.
std::string CorParaTexto(TCor c) {
  switch (c) {
    case TCor::Azul: return "1";
    case TCor::Verde: return "2";
    default: return "";
  }
}
// Texts other than "1" and "2" clear ok and give Nenhuma, so the result alone cannot tell a bad
// code from an unset colour.
TCor TextoParaCor(bool& ok, std::string_view t) {
  ok = t == "1" || t == "2";
  return t == "1" ? TCor::Azul : t == "2" ? TCor::Verde : TCor::Nenhuma;
}

struct TGrupo {
  std::string nome;
  int quantidade = 0;
  Currency valor;
  double taxa = 0;
  vero::rtl::TDateTime data = 0;
  TCor cor = TCor::Nenhuma;
  std::string obs;
  std::string codigo;
};

// Keeps the ASCII digits in their order: "12-34" becomes "1234". The rows apply it through
// Ajustado when writing, not when reading.
std::string SoDigitos(std::string_view t) {
  std::string r;
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The order of the rows is the order of the tags in the XML. After the format come the two sizes
// and then 1 for a required field or 0 for an optional one. The last two numbers bound the
// versions: codigo is written from 2.00 on, cod below it. Because both rows point at the same
// member, cod must stay SoEscrita, or reading it would overwrite what codigo had read.
constexpr TDescricaoCampo<TGrupo> kGrupo[] = {
    {"nome", "A01", F::fcTexto, 2, 10, 1, D::Formato, Membro<&TGrupo::nome>(), "Nome"},
    {"qtd", "A02", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TGrupo::quantidade>(), "Quantidade"},
    {"valor", "A03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TGrupo::valor>(), "Valor"},
    {"taxa", "A04", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TGrupo::taxa>(), "Taxa"},
    {"data", "A05", F::fcData, 10, 10, 0, D::Formato, Data<&TGrupo::data>(), "Data"},
    {"cor", "A06", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TGrupo::cor, &CorParaTexto, &TextoParaCor>(), "Cor"},
    {"obs", "A07", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TGrupo::obs>(), "Observação"},
    // The same member under two tags by version; the old one is written only.
    {"codigo", "A08", F::fcTexto, 1, 5, 0, D::Formato, Ajustado<&TGrupo::codigo, &SoDigitos>(), "Código", 2.00},
    {"cod", "A08", F::fcTexto, 1, 5, 0, D::Formato, SoEscrita(Ajustado<&TGrupo::codigo, &SoDigitos>()), "Código", 0,
     2.00},
};

// Checked while compiling: a renamed tag or a shifted column in the table stops the build here
// instead of failing a test.
static_assert(CampoDe(kGrupo, "cod").VersaoLimite == 2.00);
static_assert(CampoDe(kGrupo, "taxa").Decimais == D::Taxa);

// obs stays empty to show an optional field left out, and codigo carries a dash for the writer's
// filter to remove.
TGrupo Exemplo() {
  TGrupo g;
  g.nome = "Caixa";
  g.quantidade = 7;
  g.valor = Currency::FromDouble(12.5);
  g.taxa = 18;
  g.data = EncodeDate(2024, 3, 5);
  g.cor = TCor::Verde;
  g.codigo = "12-34";
  return g;
}

// The alerts belong to the local writer, so they are copied out before it goes away. They are
// appended: the caller's vector is not emptied first.
std::string Escrito(const TGrupo& g, const TContextoCampos& ctx, std::vector<std::string>* alertas = nullptr) {
  TEscritor w;
  const std::string xml = GerarGrupo(w, "g", g, kGrupo, ctx)->OuterXml();
  if (alertas != nullptr)
    for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) alertas->push_back(w.ListaDeAlertas()[i]);
  return xml;
}

// Format and sizes for the rates, then the document's version. A row marked D::Taxa takes its
// decimals from here and not from its own format: 18 is written as 18.0000 with this context and
// as 18.00 with the next, though the row says fcDecimal4.
const TContextoCampos kLeiaute4{F::fcDecimal4, 1, 7, 4.00};
const TContextoCampos kLeiaute1{F::fcDecimal2, 1, 5, 1.10};

TEST(DescricaoCampo, WritesEachFieldByItsRow) {
  std::vector<std::string> alertas;
  EXPECT_EQ(Escrito(Exemplo(), kLeiaute4, &alertas),
            "<g><nome>Caixa</nome><qtd>7</qtd><valor>12.50</valor><taxa>18.0000</taxa><data>2024-03-05</data>"
            "<cor>2</cor><codigo>1234</codigo></g>");
  EXPECT_TRUE(alertas.empty());
}

TEST(DescricaoCampo, RatesAndVersionRowsFollowTheDocument) {
  // An older layout: two-decimal rates, and the field under its old tag.
  EXPECT_EQ(Escrito(Exemplo(), kLeiaute1),
            "<g><nome>Caixa</nome><qtd>7</qtd><valor>12.50</valor><taxa>18.00</taxa><data>2024-03-05</data>"
            "<cor>2</cor><cod>1234</cod></g>");
}

TEST(DescricaoCampo, AlertsLikeAddCampo) {
  TGrupo g;
  g.nome = "X";
  // Four digits where the row allows three. The alert does not cut the value: 1234 still goes out
  // whole. The one-letter name is below its row's 2, yet no alert is expected for it.
  g.quantidade = 1234;
  std::vector<std::string> alertas;
  // Optional empties are left out, required ones written (zeros included).
  EXPECT_EQ(Escrito(g, kLeiaute4, &alertas),
            "<g><nome>X</nome><qtd>1234</qtd><valor>0.00</valor><taxa>0.0000</taxa></g>");
  EXPECT_EQ(alertas, (std::vector<std::string>{
                         "TAG:%TAGNIVEL% ID:A02/qtd(Quantidade) - Tamanho maior que o máximo permitido [1234].",
                     }));

  // A new writer, so that the count below holds just the alert of the empty name. A required text
  // without a value still leaves its empty tag in the XML.
  TEscritor w;
  g.nome.clear();
  EXPECT_EQ(GerarCampo(w, kGrupo[0], g)->OuterXml(), "<nome/>");
  ASSERT_EQ(w.ListaDeAlertas().Count(), 1);
  EXPECT_EQ(w.ListaDeAlertas()[0], "TAG:%TAGNIVEL% ID:A01/nome(Nome) - Nenhum valor informado.");
}

// The cod element comes after codigo and holds 999, so reading it by mistake would show in the
// member. Blanks around a text and leading zeros of a number disappear on the way in.
TEST(DescricaoCampo, ReadsByKindAndLeavesWrittenOnlyRowsAlone) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(
      "<g><nome> Caixa </nome><qtd>007</qtd><valor>12.5</valor><taxa>18.0000</taxa><data>2024-03-05</data>"
      "<cor>1</cor><codigo>12-34</codigo><cod>999</cod></g>");
  TGrupo g;
  // A value set beforehand proves that an absent tag resets the member instead of leaving it as it
  // was.
  g.obs = "antes";
  LerCampos(g, doc.Root(), kGrupo);
  EXPECT_EQ(g.nome, "Caixa");
  EXPECT_EQ(g.quantidade, 7);
  EXPECT_EQ(g.valor, Currency::FromDouble(12.5));
  EXPECT_DOUBLE_EQ(g.taxa, 18);
  EXPECT_DOUBLE_EQ(g.data, EncodeDate(2024, 3, 5));
  EXPECT_EQ(g.cor, TCor::Azul);
  // Read as it stands; the filter is the writer's.
  EXPECT_EQ(g.codigo, "12-34");
  // Absent: the kind's empty value.
  EXPECT_EQ(g.obs, "");
}

// The tags carry a prefix, so the default search for "nome" does not match p:nome and the field
// counts as absent. NomeLocal compares what follows the prefix.
TEST(DescricaoCampo, FindsFieldsByLocalNameWhenAsked) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<g xmlns:p=\"urn:x\"><p:nome>Caixa</p:nome><p:qtd>3</p:qtd></g>");
  TGrupo exato, local;
  LerCampos(exato, doc.Root(), kGrupo);
  LerCampos(local, doc.Root(), kGrupo, TBuscaCampo::NomeLocal);
  EXPECT_EQ(exato.nome, "");
  EXPECT_EQ(local.nome, "Caixa");
  EXPECT_EQ(local.quantidade, 3);
}

TEST(DescricaoCampo, WrittenGroupReadsBackTheSame) {
  const TGrupo original = Exemplo();
  TVozuXmlDocument doc;
  doc.LoadFromXml(Escrito(original, kLeiaute4));
  TGrupo lido;
  LerCampos(lido, doc.Root(), kGrupo);
  EXPECT_EQ(lido.nome, original.nome);
  EXPECT_EQ(lido.quantidade, original.quantidade);
  EXPECT_EQ(lido.valor, original.valor);
  EXPECT_DOUBLE_EQ(lido.taxa, original.taxa);
  EXPECT_DOUBLE_EQ(lido.data, original.data);
  EXPECT_EQ(lido.cor, original.cor);
  // The one field that does not return as it was: the dash was filtered out on writing, so it is
  // compared with a literal and not with the original.
  EXPECT_EQ(lido.codigo, "1234");
}

}  // namespace
}  // namespace vero::documents::teste
