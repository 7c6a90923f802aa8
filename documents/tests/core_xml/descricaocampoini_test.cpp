// The INI and fixed-width forms of a described group, on a small group of
// their own: keys under their aliases, defaults, marks, version windows,
// conditions and the texts of a bad number or date; a record laid out by
// column and read back. Expected texts are written out literally.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoFixo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::teste {
namespace {

using T = TTipoIni;
using vero::rtl::EncodeDate;
using vero::rtl::TMemIniFile;

struct TGrupo {
  std::string nome;
  int quantidade = -1;
  int estrito = -1;
  double valor = -1;
  double real = -1;
  vero::rtl::TDateTime data = -1;
  std::string complemento = "antes";
  std::string codigo = "antes";
  std::string novo;
  std::string antigo;
  std::string so = "antes";
  std::string interno = "calculado";
};

constexpr TDescricaoCampo<TGrupo> kGrupo[] = {
    CampoIni("xNome|Nome|Razao", T::Texto, Membro<&TGrupo::nome>(), "SEM NOME"),
    CampoIni("qtd|Quantidade", T::Inteiro, Membro<&TGrupo::quantidade>(), "7", 0, "Quantidade"),
    CampoIni("nEstrito", T::InteiroEstrito, Membro<&TGrupo::estrito>(), "3"),
    CampoIni("vValor", T::Numero, Membro<&TGrupo::valor>(), "0"),
    CampoIni("vReal", T::Real, Membro<&TGrupo::real>(), "0"),
    CampoIni("dData", T::Data, Data<&TGrupo::data>(), "0", miAparar),
    CampoIni("xCpl", T::Texto, Membro<&TGrupo::complemento>(), "", miLerSoNaoVazio),
    CampoIni("cCodigo", T::Texto, Membro<&TGrupo::codigo>(), "99", miVazioEhPadrao),
    CampoIni("xNovo", T::Texto, Membro<&TGrupo::novo>(), "", 0, {}, nullptr, 2.00),
    CampoIni("xAntigo", T::Texto, Membro<&TGrupo::antigo>(), "", 0, {}, nullptr, 0, 2.00),
    CampoIni("xSo", T::Texto, Membro<&TGrupo::so>(), "", miSoLeitura),
    CampoIni("xInterno", T::Texto, Membro<&TGrupo::interno>(), "", miSoEscrita, {},
             [](const TGrupo& g) { return !g.interno.empty(); }),
    // A row of another form: no key, so the INI walkers pass it by.
    CampoDelimitado("xOutro", TTipoDelimitado::tdTexto, Membro<&TGrupo::nome>()),
};

void Carregar(TMemIniFile& ini, std::string_view texto) { ini.LoadFromText(texto); }

std::string Texto(const TMemIniFile& ini) {
  vero::rtl::TStringList linhas;
  ini.GetStrings(linhas);
  std::string s;
  for (int i = 0; i < linhas.Count(); ++i) s += linhas[i] + "\n";
  return s;
}

TEST(DescricaoCampoIni, LeAsChavesPelosApelidosComPadroesEMarcas) {
  TMemIniFile ini;
  Carregar(ini, 
      "[G]\nRazao=ACME\nNome=Segunda\nQuantidade=x\nnEstrito=12\nvValor=1.234,5\nvReal=2,5\n"
      "dData= 05/03/2024 \nxCpl=\ncCodigo=\nxNovo=n\nxAntigo=a\nxSo=lido\nxInterno=ignorado\n");
  TGrupo g;
  LerCamposIni(ini, "G", g, kGrupo);
  EXPECT_EQ(g.nome, "Segunda");  // the first key present wins
  EXPECT_EQ(g.quantidade, 7);    // not an integer: the default
  EXPECT_EQ(g.estrito, 12);
  EXPECT_DOUBLE_EQ(g.valor, 1234.5);
  EXPECT_DOUBLE_EQ(g.real, 2.5);
  EXPECT_EQ(g.data, EncodeDate(2024, 3, 5));
  EXPECT_EQ(g.complemento, "antes");  // empty: the member keeps its value
  EXPECT_EQ(g.codigo, "99");          // empty read as the default
  EXPECT_EQ(g.novo, "n");             // the reader takes every version
  EXPECT_EQ(g.antigo, "a");
  EXPECT_EQ(g.so, "lido");
  EXPECT_EQ(g.interno, "calculado");  // written only
}

TEST(DescricaoCampoIni, ChavesAusentesDaoOsPadroes) {
  TMemIniFile ini;
  Carregar(ini, "[G]\nnEstrito=1\n");
  TGrupo g;
  LerCamposIni(ini, "G", g, kGrupo);
  EXPECT_EQ(g.nome, "SEM NOME");
  EXPECT_EQ(g.quantidade, 7);
  EXPECT_DOUBLE_EQ(g.valor, 0);
  EXPECT_DOUBLE_EQ(g.real, 0);
  EXPECT_EQ(g.data, 0);
  EXPECT_EQ(g.complemento, "antes");
  EXPECT_EQ(g.codigo, "99");
  EXPECT_EQ(g.so, "");
}

TEST(DescricaoCampoIni, ValorInvalidoNomeiaAChaveEASecao) {
  struct Caso {
    std::string_view ini;
    std::string_view erro;
  };
  const Caso casos[] = {
      {"[G]\nnEstrito=1\ndData=31/02/2024\n",
       "Erro ao ler a chave dData da seção G: esperada uma data. Conteúdo inválido = 31/02/2024"},
      {"[G]\nnEstrito=1\ndData=amanhã\n",
       "Erro ao ler a chave dData da seção G: esperada uma data. Conteúdo inválido = amanhã"},
  };
  for (const Caso& c : casos) {
    TMemIniFile ini;
  Carregar(ini, c.ini);
    TGrupo g;
    try {
      LerCamposIni(ini, "G", g, kGrupo);
      ADD_FAILURE() << c.ini;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  }
  // A strict integer that is not one fails with the conversion's own text.
  TMemIniFile ini;
  Carregar(ini, "[G]\nnEstrito=doze\n");
  TGrupo g;
  EXPECT_THROW(LerCamposIni(ini, "G", g, kGrupo), vero::rtl::EConvertError);
}

struct TNumero {
  int n = 0;
};
// A member that takes only what fits it: a text that does not convert is
// the number error of the key it came from.
constexpr TDescricaoCampo<TNumero> kNumero[] = {
    CampoIni("vQtd|Qtd", T::Texto,
             TMembroCampo<TNumero>{nullptr, [](TNumero& g, const TVariant& v) { g.n = vero::rtl::StrToInt(v.AsString()); }}),
};

TEST(DescricaoCampoIni, MembroQueNaoConverteEhErroDeNumeroDaChaveLida) {
  TMemIniFile ini;
  Carregar(ini, "[Item001]\nQtd=1x\n");
  TNumero g;
  try {
    LerCamposIni(ini, "Item001", g, kNumero);
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro ao ler a chave Qtd da seção Item001: esperado um número. Conteúdo inválido = 1x");
  }
}

TEST(DescricaoCampoIni, GravaAsChavesDaVersaoComCondicoes) {
  TGrupo g;
  g.nome = "ACME";
  g.quantidade = 5;
  g.estrito = 6;
  g.valor = 1.5;
  g.real = 2;
  g.data = EncodeDate(2024, 3, 5);
  g.complemento = "c";
  g.codigo = "01";
  g.novo = "n";
  g.antigo = "a";
  g.so = "s";
  TMemIniFile v1;
  GravarCamposIni(v1, "G", g, kGrupo, 1.00);
  EXPECT_EQ(Texto(v1),
            "[G]\nxNome=ACME\nQuantidade=5\nnEstrito=6\nvValor=1,5\nvReal=2\ndData=05/03/2024\nxCpl=c\n"
            "cCodigo=01\nxAntigo=a\nxInterno=calculado\n");
  TMemIniFile v2;
  g.interno.clear();
  GravarCamposIni(v2, "G", g, kGrupo, 2.00);
  EXPECT_EQ(Texto(v2),
            "[G]\nxNome=ACME\nQuantidade=5\nnEstrito=6\nvValor=1,5\nvReal=2\ndData=05/03/2024\nxCpl=c\n"
            "cCodigo=01\nxNovo=n\n");
  // No version given: every key.
  TMemIniFile todas;
  GravarCamposIni(todas, "G", g, kGrupo);
  EXPECT_NE(Texto(todas).find("xNovo=n\nxAntigo=a\n"), std::string::npos);
}

// ---- fixed width ----

struct TRegistro {
  int64_t banco = 0;
  std::string nome;
  double valor = 0;
  vero::rtl::TDateTime vencimento = 0;
  vero::rtl::TDateTime emissao = 0;
};

constexpr TDescricaoCampo<TRegistro> kRegistro[] = {
    CampoFixo("banco", 1, 3, TTipoFixo::Numero, Membro<&TRegistro::banco>()),
    CampoFixo<TRegistro>("tipo", 4, 1, TTipoFixo::Numero, {}, "1"),
    CampoFixo("nome", 5, 10, TTipoFixo::Texto, Membro<&TRegistro::nome>()),
    CampoFixo("valor", 15, 8, TTipoFixo::Centavos, Membro<&TRegistro::valor>()),
    CampoFixo("vencimento", 23, 6, TTipoFixo::Data, Data<&TRegistro::vencimento>()),
    CampoFixo("emissao", 29, 8, TTipoFixo::Data, Data<&TRegistro::emissao>()),
};

TEST(DescricaoCampoFixo, MontaERelerORegistroPorColuna) {
  TRegistro r;
  r.banco = 33;
  r.nome = "FULANO DE TAL";
  r.valor = 123.45;
  r.vencimento = EncodeDate(2025, 1, 31);
  EXPECT_EQ(GerarRegistroFixo(r, kRegistro, 40), "0331FULANO DE 00012345310125" "00000000" "    ");
  TRegistro lido;
  LerRegistroFixo("0331FULANO DE 00012345310125" "05022025" "    ", lido, kRegistro);
  EXPECT_EQ(lido.banco, 33);
  EXPECT_EQ(lido.nome, "FULANO DE");
  EXPECT_DOUBLE_EQ(lido.valor, 123.45);
  EXPECT_EQ(lido.vencimento, EncodeDate(2025, 1, 31));
  EXPECT_EQ(lido.emissao, EncodeDate(2025, 2, 5));
}

TEST(DescricaoCampoFixo, NumeroMaiorQueALarguraGuardaOsPrimeirosDigitos) {
  TRegistro r;
  r.banco = 12345;
  EXPECT_EQ(GerarRegistroFixo(r, kRegistro, 4), "1231");
}

}  // namespace
}  // namespace vero::documents::teste
