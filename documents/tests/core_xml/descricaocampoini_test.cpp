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

// Most members start at a value that no default in the table gives (-1, "antes", "calculado"), so
// a member the reader left alone can be told from one it set to the default.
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

// Names split by a bar are alternative keys, tried in that order when reading. The first is the
// one written, unless the row gives a separate name, as the second row does with Quantidade. Then
// come the kind, the member, the default, the marks, the written name, the condition for writing
// and the two version bounds.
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

// Sections and keys come out in the order the INI holds them, one to a line, so comparing this
// text also checks the order of writing.
std::string Texto(const TMemIniFile& ini) {
  vero::rtl::TStringList linhas;
  ini.GetStrings(linhas);
  std::string s;
  for (int i = 0; i < linhas.Count(); ++i) s += linhas[i] + "\n";
  return s;
}

// Razao stands before Nome in the text, yet Nome wins: the order of the aliases in the row
// decides, not that of the file. The quotes around the date keep its blanks, which gives miAparar
// something to trim.
TEST(DescricaoCampoIni, LeAsChavesPelosApelidosComPadroesEMarcas) {
  TMemIniFile ini;
  Carregar(ini, 
      "[G]\nRazao=ACME\nNome=Segunda\nQuantidade=x\nnEstrito=12\nvValor=1.234,5\nvReal=2,5\n"
      "dData=\" 05/03/2024 \"\nxCpl=\ncCodigo=\nxNovo=n\nxAntigo=a\nxSo=lido\nxInterno=ignorado\n");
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

// An absent key acts like an empty one: most members take the default, so data goes from -1 to 0
// and so from "antes" to an empty text. xCpl is marked miLerSoNaoVazio and keeps what it had.
// quantidade gets 7, the same as for an unreadable number.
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

// Unlike a plain integer, a bad date does not fall back to its default. The first case has the
// right shape but names a day that does not exist; the second is no date at all.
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
    // ADD_FAILURE is reached when nothing was raised; without it, a date accepted in silence would
    // pass the test.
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

// A target for a setter that does its own conversion. The row's kind is plain text, so the reader
// itself accepts whatever the key holds.
struct TNumero {
  int n = 0;
};
// A member that takes only what fits it: a text that does not convert is
// the number error of the key it came from.
constexpr TDescricaoCampo<TNumero> kNumero[] = {
    CampoIni("vQtd|Qtd", T::Texto,
             TMembroCampo<TNumero>{nullptr, [](TNumero& g, const TVariant& v) { g.n = vero::rtl::StrToInt(v.AsString()); }}),
};

// Text "1x" passes as T::Texto and fails in the setter's StrToInt; the reader turns that failure
// into its own message. The message names Qtd, the alias found in the section, and not vQtd, the
// first one of the row.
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

// Two text members whose rows differ in the miAparar mark alone, so a difference in the result
// comes from that mark.
struct TAparado {
  std::string a, b;
};
constexpr TDescricaoCampo<TAparado> kAparado[] = {
    CampoIni("xA", T::Texto, Membro<&TAparado::a>(), "", miAparar),
    CampoIni("xB", T::Texto, Membro<&TAparado::b>()),
};

TEST(DescricaoCampoIni, AparaOValorQuandoMarcado) {
  TMemIniFile ini;
  // The quotes are dropped in reading but the blanks inside them stay, so trimming is left to the
  // row.
  Carregar(ini, "[G]\nxA=\"  a  \"\nxB=\"  b  \"\n");
  TAparado g;
  LerCamposIni(ini, "G", g, kAparado);
  EXPECT_EQ(g.a, "a");
  EXPECT_EQ(g.b, "  b  ");
}

// Numbers go out with a decimal comma and no padding: 1.5 as 1,5 and 2 as 2. xSo has a value here
// and still does not appear, because its row is for reading only.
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
  // Version 1.00 lies below the bound of 2.00 that both rows share, so xAntigo is written and
  // xNovo is not.
  GravarCamposIni(v1, "G", g, kGrupo, 1.00);
  EXPECT_EQ(Texto(v1),
            "[G]\nxNome=ACME\nQuantidade=5\nnEstrito=6\nvValor=1,5\nvReal=2\ndData=05/03/2024\nxCpl=c\n"
            "cCodigo=01\nxAntigo=a\nxInterno=calculado\n");
  TMemIniFile v2;
  // Emptying the member makes the row's condition false, so the key xInterno disappears from the
  // second text.
  g.interno.clear();
  // Exactly at the bound: the starting version is included and the limit is not, so xNovo replaces
  // xAntigo and the two are not written together.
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
  // Stays at zero in the writing test. A zero date means no date and fills its eight columns with
  // zeros.
  vero::rtl::TDateTime emissao = 0;
};

// Start column, counted from 1, and width. The rows follow one another without a gap, from column
// 1 to 36. The row tipo has no member: it puts the constant 1 in column 4 and stores nothing when
// a record is read.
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
  // Traced by column: 033, the constant 1, the name cut to its ten characters "FULANO DE ", 123.45
  // as 00012345 cents, 310125, eight zeros, and blanks from column 37 up to the asked length of
  // 40.
  EXPECT_EQ(GerarRegistroFixo(r, kRegistro, 40), "0331FULANO DE 00012345310125" "00000000" "    ");
  TRegistro lido;
  // This record has an issue date, so both date widths are read. The two-digit year 25 becomes
  // 2025, and the name loses its final blank; the part cut on writing does not come back.
  LerRegistroFixo("0331FULANO DE 00012345310125" "05022025" "    ", lido, kRegistro);
  EXPECT_EQ(lido.banco, 33);
  EXPECT_EQ(lido.nome, "FULANO DE");
  EXPECT_DOUBLE_EQ(lido.valor, 123.45);
  EXPECT_EQ(lido.vencimento, EncodeDate(2025, 1, 31));
  EXPECT_EQ(lido.emissao, EncodeDate(2025, 2, 5));
}

// The excess is cut on the right: 12345 in three columns leaves 123, and the constant 1 follows in
// column 4. The asked length of 4 ends the record there, though the table goes further.
TEST(DescricaoCampoFixo, NumeroMaiorQueALarguraGuardaOsPrimeirosDigitos) {
  TRegistro r;
  r.banco = 12345;
  EXPECT_EQ(GerarRegistroFixo(r, kRegistro, 4), "1231");
}

// The kinds and marks of a component whose keys may keep the member, fail
// with its own texts or check a range: yes/no switches, amounts in either
// decimal form, enumerations with a last ordinal, dates that fall back to
// zero or to the moment of reading.
struct TRegras {
  // outro starts as true and the numbers and dates at -1, so a default of zero or "no" shows as a
  // change and a kept member shows as -1.
  bool ligado = false;
  bool outro = true;
  double valor = -1;
  double limite = -1;
  int opcao = -1;
  int mantido = -1;
  vero::rtl::TDateTime data = -1;
  vero::rtl::TDateTime agora = -1;
  vero::rtl::TDateTime fixa = -1;
};

// The marks decide what happens to an empty or unreadable text. miVazioEhPadrao gives the default
// for an empty one, miLerSoNaoVazio leaves the member alone, and miIlegivelMantem does the same
// for a text that does not convert. NaFaixa wraps a finished row and adds a lowest and a highest
// value, both allowed.
constexpr TDescricaoCampo<TRegras> kRegras[] = {
    CampoIni("Ligado", T::Booleano, Membro<&TRegras::ligado>()),
    CampoIni("Outro", T::Booleano, Membro<&TRegras::outro>(), "0", miVazioEhPadrao),
    CampoIni("Valor", T::NumeroEstrito, Membro<&TRegras::valor>(), "0", miVazioEhPadrao),
    NaFaixa(CampoIni("Limite", T::NumeroEstrito, Membro<&TRegras::limite>(), "", miLerSoNaoVazio), -999.99,
            999.99),
    NaFaixa(CampoIni("Opcao", T::Inteiro, Membro<&TRegras::opcao>(), "2", miAparar | miVazioEhPadrao), 0, 8),
    CampoIni("Mantido", T::Inteiro, Membro<&TRegras::mantido>(), "", miLerSoNaoVazio | miIlegivelMantem | miAparar),
    CampoIni("Data", T::DataOuZero, Data<&TRegras::data>(), "0", miVazioEhPadrao),
    CampoIni("Agora", T::DataOuZero, Data<&TRegras::agora>(), "agora", miVazioEhPadrao | miAgoraEhPadrao),
    CampoIni("Fixa", T::DataOuZero, Data<&TRegras::fixa>(), "", miLerSoNaoVazio | miIlegivelMantem),
};

TEST(DescricaoCampoIni, RegrasPropriasDeUmComponente) {
  struct Caso {
    std::string_view ini;
    bool ligado, outro;
    double valor, limite;
    int opcao, mantido;
    double data, fixa;
  };
  const double d5mar = EncodeDate(2024, 3, 5);
  // The cases are, in order, well-formed values, odd or unreadable ones, empty keys and absent
  // keys. The first has Limite and Opcao right on their bounds, -999.99 and 8. In the second, 10
  // counts as yes but "sim" as no, the impossible date becomes 0, Opcao falls back to 2, and
  // Mantido and Fixa keep -1. 1.234,56 and 1234.56 give the same amount.
  const Caso casos[] = {
      {"[G]\nLigado=1\nOutro=\nValor=1.234,56\nLimite=-999.99\nOpcao=\" 8 \"\nMantido=\" 12 \"\n"
       "Data=\" 05/03/2024 \"\nFixa=05/03/2024\n",
       true, false, 1234.56, -999.99, 8, 12, d5mar, d5mar},
      {"[G]\nLigado=10\nOutro=sim\nValor=1234.56\nLimite=12,5\nOpcao=x\nMantido=x\nData=31/02/2024\nFixa=x\n",
       true, false, 1234.56, 12.5, 2, -1, 0, -1},
      {"[G]\nLigado=0\nOutro=1\nValor=\nLimite=\nOpcao=\nMantido=\nData=\nFixa=\n",
       false, true, 0, -1, 2, -1, 0, -1},
      {"[G]\n", false, false, 0, -1, 2, -1, 0, -1},
  };
  for (const Caso& c : casos) {
    TMemIniFile ini;
    Carregar(ini, c.ini);
    TRegras g;
    // Taken before the reading. The moment itself cannot be known beforehand, so agora is checked
    // to lie between this instant and the one after the reading.
    const vero::rtl::TDateTime antes = vero::rtl::Now();
    LerCamposIni(ini, "G", g, kRegras);
    EXPECT_EQ(g.ligado, c.ligado) << c.ini;
    EXPECT_EQ(g.outro, c.outro) << c.ini;
    EXPECT_DOUBLE_EQ(g.valor, c.valor) << c.ini;
    EXPECT_DOUBLE_EQ(g.limite, c.limite) << c.ini;
    EXPECT_EQ(g.opcao, c.opcao) << c.ini;
    EXPECT_EQ(g.mantido, c.mantido) << c.ini;
    EXPECT_DOUBLE_EQ(g.data, c.data) << c.ini;
    EXPECT_DOUBLE_EQ(g.fixa, c.fixa) << c.ini;
    // No date in the key: the moment of reading.
    EXPECT_GE(g.agora, antes) << c.ini;
    EXPECT_LE(g.agora, vero::rtl::Now()) << c.ini;
  }
  // With a readable date in the key, that date is used and the clock is not.
  TMemIniFile ini;
  Carregar(ini, "[G]\nAgora=05/03/2024\n");
  TRegras g;
  LerCamposIni(ini, "G", g, kRegras);
  EXPECT_DOUBLE_EQ(g.agora, d5mar);
}

// A strict amount that does not convert is refused as Ilegivel, and a value that converts but lies
// beyond the row's bounds as ForaDaFaixa. Opcao falls back to its default for an unreadable text,
// but not for a number outside 0 to 8.
TEST(DescricaoCampoIni, RegrasPropriasRecusamComOTextoDaChave) {
  using M = EValorIni::TMotivo;
  struct Caso {
    std::string_view ini;
    M motivo;
    TTipoIni tipo;
    std::string_view chave, texto, erro;
  };
  // 1.000,00 is read as one thousand and so exceeds 999.99; the message writes the bounds with a
  // decimal comma. For " 9" the blank is trimmed for the conversion, while the error keeps the
  // text as the key held it, hence the two blanks before the 9 in the message.
  const Caso casos[] = {
      {"[G]\nValor=1,2,3\n", M::Ilegivel, T::NumeroEstrito, "Valor", "1,2,3",
       "Erro ao ler a chave Valor da seção G: esperado um número. Conteúdo inválido = 1,2,3"},
      {"[G]\nLimite=abc\n", M::Ilegivel, T::NumeroEstrito, "Limite", "abc",
       "Erro ao ler a chave Limite da seção G: esperado um número. Conteúdo inválido = abc"},
      {"[G]\nLimite=1.000,00\n", M::ForaDaFaixa, T::NumeroEstrito, "Limite", "1.000,00",
       "Erro ao ler a chave Limite da seção G: esperado um valor de -999,99 a 999,99. Conteúdo inválido = 1.000,00"},
      {"[G]\nOpcao=\" 9\"\n", M::ForaDaFaixa, T::Inteiro, "Opcao", " 9",
       "Erro ao ler a chave Opcao da seção G: esperado um valor de 0 a 8. Conteúdo inválido =  9"},
      {"[G]\nOpcao=-1\n", M::ForaDaFaixa, T::Inteiro, "Opcao", "-1",
       "Erro ao ler a chave Opcao da seção G: esperado um valor de 0 a 8. Conteúdo inválido = -1"},
  };
  for (const Caso& c : casos) {
    TMemIniFile ini;
    Carregar(ini, c.ini);
    TRegras g;
    // Catching EValorIni itself gives access to the parts of the error, so a caller can word its
    // own message from the reason, kind, key and text without taking the default one apart.
    try {
      LerCamposIni(ini, "G", g, kRegras);
      ADD_FAILURE() << c.ini;
    } catch (const EValorIni& e) {
      EXPECT_EQ(e.Motivo, c.motivo) << c.ini;
      EXPECT_EQ(e.Tipo, c.tipo) << c.ini;
      EXPECT_EQ(e.Chave, c.chave) << c.ini;
      EXPECT_EQ(e.Texto, c.texto) << c.ini;
      EXPECT_EQ(std::string(e.what()), c.erro);
    }
  }
}

// A false switch is written as 0 and not left out. The amount goes out as 1234,5 without a
// thousands separator, although the reader accepts one.
TEST(DescricaoCampoIni, GravaSimNaoValoresEDatasNaFormaBrasileira) {
  TRegras g;
  g.ligado = true;
  g.outro = false;
  g.valor = 1234.5;
  g.data = EncodeDate(2024, 3, 5);
  // A table of its own, with four unmarked rows, so the expected text shows how the kinds are
  // written and nothing else.
  constexpr TDescricaoCampo<TRegras> kGravar[] = {
      CampoIni("Ligado", T::Booleano, Membro<&TRegras::ligado>()),
      CampoIni("Outro", T::Booleano, Membro<&TRegras::outro>()),
      CampoIni("Valor", T::NumeroEstrito, Membro<&TRegras::valor>()),
      CampoIni("Data", T::DataOuZero, Data<&TRegras::data>()),
  };
  TMemIniFile ini;
  GravarCamposIni(ini, "G", g, kGravar);
  EXPECT_EQ(Texto(ini), "[G]\nLigado=1\nOutro=0\nValor=1234,5\nData=05/03/2024\n");
}

}  // namespace
}  // namespace vero::documents::teste
