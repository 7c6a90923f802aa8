// A group's table walked by the text generator and the text reader: the
// rows a walk takes (its part of the table, the document's version, the
// part of the document, the rows of other forms), the format a written
// text is read back under, and the same values written and read back.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "foundation/runtime/Currency.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using vero::rtl::Currency;

struct TGrupo {
  std::string nome;
  int quantidade = 0;
  Currency valor;
  std::string ie;
  std::string novo;
  std::string soIni;
};

constexpr TDescricaoCampo<TGrupo> kGrupo[] = {
    {"nome", "X01", F::fcTexto, 1, 10, 1, D::Formato, Membro<&TGrupo::nome>(), "Nome"},
    {"quantidade", "X02", F::fcInteiro, 3, 3, 1, D::Formato, Membro<&TGrupo::quantidade>(), "Quantidade"},
    {"valor", "X03", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGrupo::valor>(), "Valor"},
    // A key of the INI form only: no walk of the XML form takes it.
    CampoIni("soIni", TTipoIni::Texto, Membro<&TGrupo::soIni>()),
    {"ie", "X04", F::fcTextoOriginal, 1, 14, 1, D::Formato, Membro<&TGrupo::ie>(), "IE"},
    // From layout 0.08 on.
    {"novo", "X05", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TGrupo::novo>(), "Novo", 0.08},
};

TGrupo Cheio() {
  TGrupo g;
  g.nome = "Ana & Cia";
  g.quantidade = 7;
  g.valor = Currency::FromDouble(1.5);
  g.ie = "123";
  g.novo = "sim";
  g.soIni = "fora";
  return g;
}

std::string Escrito(const TGrupo& g, double versao, bool semValor = false) {
  TGerador ger;
  TContextoCampos contexto;
  contexto.Versao = versao;
  ger.GerarGrupo("g");
  if (semValor)
    GerarCampos(ger, g, kGrupo, contexto, [](const TDescricaoCampo<TGrupo>& c) { return c.ID != "X03"; });
  else
    GerarCampos(ger, g, kGrupo, contexto);
  ger.GerarGrupo("/g");
  return ger.ArquivoFormatoXML();
}

TEST(DescricaoCampoTexto, OGeradorEscreveAsLinhasDaVersaoEDaParte) {
  EXPECT_EQ(Escrito(Cheio(), 0.07),
            "<g><nome>Ana &amp; Cia</nome><quantidade>007</quantidade><valor>1.50</valor><ie>123</ie></g>");
  EXPECT_EQ(Escrito(Cheio(), 0.08), "<g><nome>Ana &amp; Cia</nome><quantidade>007</quantidade><valor>1.50</valor>"
                                    "<ie>123</ie><novo>sim</novo></g>");
  EXPECT_EQ(Escrito(Cheio(), 0.08, true),
            "<g><nome>Ana &amp; Cia</nome><quantidade>007</quantidade><ie>123</ie><novo>sim</novo></g>");
}

TEST(DescricaoCampoTexto, UmTrechoVaiDeUmaTagAOutraInclusive) {
  constexpr auto trecho = Trecho(kGrupo, "quantidade", "ie");
  ASSERT_EQ(trecho.size(), 4u);
  EXPECT_EQ(trecho.front().Tag, "quantidade");
  EXPECT_EQ(trecho.back().Tag, "ie");
  TGerador ger;
  GerarCampos(ger, Cheio(), trecho);
  EXPECT_EQ(ger.ArquivoFormatoXML(), "<quantidade>007</quantidade><valor>1.50</valor><ie>123</ie>");
}

TEST(DescricaoCampoTexto, OLeitorLeOQueOGeradorEscreveu) {
  TLeitor l;
  l.SetArquivo(Escrito(Cheio(), 0.08));
  ASSERT_NE(l.LerGrupo(1, "g"), "");
  TGrupo lido;
  lido.soIni = "antes";
  LerCampos(l, lido, kGrupo);
  EXPECT_EQ(lido.nome, "Ana & Cia");
  EXPECT_EQ(lido.quantidade, 7);
  EXPECT_EQ(lido.valor, Currency::FromDouble(1.5));
  // A text written as it stands reads as a text.
  EXPECT_EQ(lido.ie, "123");
  EXPECT_EQ(lido.novo, "sim");
  EXPECT_EQ(lido.soIni, "antes");
}

TEST(DescricaoCampoTexto, OLeitorComVersaoDeixaOsCamposDeUmaVersaoPosterior) {
  TLeitor l;
  l.SetArquivo("<g><nome>x</nome><novo>sim</novo></g>");
  ASSERT_NE(l.LerGrupo(1, "g"), "");
  TGrupo antigo;
  antigo.novo = "antes";
  LerCampos(l, antigo, kGrupo, 0.07);
  EXPECT_EQ(antigo.nome, "x");
  EXPECT_EQ(antigo.novo, "antes");
  TGrupo atual;
  LerCampos(l, atual, kGrupo, 0.08);
  EXPECT_EQ(atual.novo, "sim");
  // An absent field reads as its format's empty value.
  EXPECT_EQ(atual.quantidade, 0);
}

}  // namespace
}  // namespace vero::documents::teste
