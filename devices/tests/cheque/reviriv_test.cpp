// Bank layouts, the component's cheque data and the cheque on a plain
// printer, whose output is read back as (line, column, text).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "devices/cheque/ReviRIV.h"
#include "devices/cheque/ReviRIVClass.h"
#include "devices/cheque/ReviRIVModelos.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {
namespace {

namespace fs = std::filesystem;

class TPastaTemp : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("chq_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("VERO_HOME", dir_.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path dir_;
};

using TModelos = TPastaTemp;

TEST_F(TModelos, ArquivoPadraoCriadoELidoDeVolta) {
  {
    TReviRIVModelos m;
    const auto* b = m.AcharModeloBanco("1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Banco, "001");
    EXPECT_EQ(m.Count(), 90);
    // 001 = 51,10,01,06,18,50,54,71,02,05,08,10,12
    EXPECT_EQ(std::tie(b->ColunaValor, b->ColunaExtenso1, b->ColunaExtenso2, b->ColunaFavorecido, b->ColunaCidade,
                       b->ColunaDia, b->ColunaMes, b->ColunaAno, b->LinhaValor, b->LinhaExtenso1, b->LinhaExtenso2,
                       b->LinhaFavorecido, b->LinhaCidade),
              std::make_tuple(51, 10, 1, 6, 18, 50, 54, 71, 2, 5, 8, 10, 12));
    EXPECT_EQ(m.AcharModeloBanco("999")->Banco, "000");
  }
  const std::string texto = Ler(dir_ / "BemaFi32.ini");
  EXPECT_NE(texto.find("[Formato]"), std::string::npos);
  EXPECT_NE(texto.find("001=51,10,01,06,18,50,54,71,02,05,08,10,12\r\n"), std::string::npos);
  EXPECT_NE(texto.find("996=61,10,01,03,57,30,30,25,16,04,06,09,02"), std::string::npos);
  TReviRIVModelos m2;
  EXPECT_EQ(m2.AcharModeloBanco("996")->LinhaCidade, 2);
  EXPECT_EQ(m2.Count(), 90);
  EXPECT_THROW(m2.AcharModeloBanco(""), vero::rtl::EConvertError);
}

TEST_F(TModelos, EntradasInvalidasIgnoradas) {
  const fs::path arq = dir_ / "meu.ini";
  std::ofstream(arq) << "[Formato]\r\n"
                        "1=51,10,01,06,18,50,54,71,02,05,08,10,12\r\n"
                        "033=48|17|01|06|18|46|50|71|02|06|08|11|13 comentario\r\n"
                        "104=56,13,01,04,18,48,53,72,01,04,07,10\r\n"
                        "237=50,01,01,04,18,5X,54,71,02,06,09,11,14\r\n"
                        "000=51,04,01,05,06,60,65,81,01,06,08,11,14\r\n";
  TReviRIVModelos m;
  m.SetArquivoBemaFiINI(arq.string());
  EXPECT_EQ(m.Count(), 3);
  EXPECT_EQ(m.AcharModeloBanco("033")->LinhaCidade, 13);
  EXPECT_EQ(m.AcharModeloBanco("1")->Banco, "000");  // "1" is loaded but never found
  EXPECT_EQ(m.AcharModeloBanco("237")->Banco, "000");
  try {
    m.SetArquivoBemaFiINI((dir_ / "nao.ini").string());
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo " + (dir_ / "nao.ini").string() + " não encontrado.");
  }
  EXPECT_EQ(m.ArquivoBemaFiINI(), arq.string());
}

using TComponenteCheque = TPastaTemp;

TEST_F(TComponenteCheque, BancoCidadeETrocaDeModelo) {
  TReviRIV c;
  c.SetBanco("33");
  EXPECT_EQ(c.Banco(), "033");
  for (const char* ruim : {"0", "1000", "abc"}) {
    try {
      c.SetBanco(ruim);
      FAIL() << ruim;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Valor do Banco deve ser de 001 a 999");
    }
    EXPECT_EQ(c.Banco(), "033");
  }
  c.SetCidade("  São Paulo  ");
  EXPECT_EQ(c.Cidade(), "Sao Paulo");
  c.SetModelo(TReviRIVModelo::chqBematech);
  c.SetValor(12.5);
  c.SetBomPara(46000);
  c.SetModelo(TReviRIVModelo::chqMenno);
  EXPECT_EQ(c.Banco(), "033");
  EXPECT_EQ(c.Valor(), 12.5);
  EXPECT_EQ(c.Cidade(), "Sao Paulo");
  EXPECT_EQ(c.BomPara(), 0);
  EXPECT_EQ(c.ModeloStr(), "Menno");
  c.SetBanco("");
  EXPECT_EQ(c.Banco(), "");
  TReviRIV nenhum;
  try {
    nenhum.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Modelo não definido");
  }
}

// Replays the bytes of a character printer: LF down, CR to column 0,
// FF to a new page; each run of text at its (line, column). Two blanks or
// more part two items (the texts here hold single blanks only).
using TItem = std::tuple<int, int, std::string>;
std::vector<TItem> Interpretar(const std::string& ABytes) {
  std::vector<TItem> r;
  int linha = 0, coluna = 0;
  std::string texto;
  int inicio = 0;
  auto fechar = [&] {
    size_t p = texto.find_first_not_of(' ');
    while (p != std::string::npos) {
      size_t fim = texto.find("  ", p);
      r.emplace_back(linha, inicio + static_cast<int>(p), texto.substr(p, fim == std::string::npos ? fim : fim - p));
      p = fim == std::string::npos ? fim : texto.find_first_not_of(' ', fim);
    }
    texto.clear();
  };
  for (char ch : ABytes) {
    if (ch == '\n' || ch == '\r' || ch == '\f') {
      fechar();
      if (ch == '\n') ++linha;
      if (ch == '\r') coluna = 0;
      if (ch == '\f') linha = 0;
      inicio = coluna;
      continue;
    }
    if (texto.empty()) inicio = coluna;
    texto += ch;
    ++coluna;
  }
  fechar();
  return r;
}

// Each operation opens the port for itself: on a file port the output of
// the earlier ones stays; an activation asked for starts the file again.
TEST_F(TComponenteCheque, ArquivoGuardaASaidaDeCadaOperacao) {
  const fs::path saida = dir_ / "linhas.prn";
  std::ofstream(saida) << "anterior\r\n";
  TReviRIV c;
  c.SetModelo(TReviRIVModelo::chqImpressoraComum);
  c.SetPorta("FILE:" + saida.string());
  c.ImprimirLinha("um");
  c.ImprimirLinha("dois");
  vero::rtl::TStringList nenhuma;
  c.ImprimirVerso(nenhuma);
  EXPECT_EQ(Ler(saida), "anterior\r\num\r\ndois\r\n");
  c.Ativar();
  c.ImprimirLinha("tres");
  c.Desativar();
  EXPECT_EQ(Ler(saida), "tres\r\n");
  c.ImprimirLinha("quatro");
  EXPECT_EQ(Ler(saida), "tres\r\nquatro\r\n");
}

TEST_F(TComponenteCheque, ImpressoraComumSegueOLayoutDoBanco) {
  const fs::path saida = dir_ / "cheque.prn";
  TReviRIV c;
  c.SetModelo(TReviRIVModelo::chqImpressoraComum);
  c.SetPorta("FILE:" + saida.string());
  c.SetBanco("001");
  c.SetValor(150);
  c.SetFavorecido("Fulano de Tal");
  c.SetCidade("Curitiba");
  c.SetData(vero::rtl::EncodeDate(2026, 3, 5));
  c.ImprimirCheque();
  EXPECT_FALSE(c.Ativo());
  std::string bytes = Ler(saida);
  const std::string inicio = "\x1B\x40\x1B\x43\x12\x1B\x31";
  ASSERT_EQ(bytes.substr(0, inicio.size()), inicio);
  bytes = bytes.substr(inicio.size());
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\f');
  // Bank 001: amount line 2 col 43 (21 wide); words line 5 col 8 (57 wide)
  // and line 8 col 1 (64 wide); payee line 10 col 5; city line 12 col 15
  // (25 wide, right-aligned); day, month, year at 42, 46, 60.
  const std::string palavras = "( Cento e Cinquenta Reais )";
  const std::vector<TItem> esperado = {
      {2, 43 + 21 - 8, "(150,00)"},
      {5, 8, palavras + std::string(57 - palavras.size(), '*')},
      {8, 1, std::string(64, '*')},
      {10, 5, "( Fulano de Tal )"},
      {12, 15 + 25 - 8, "Curitiba"},
      {12, 42, "5"},
      {12, 46, "Marco"},
      {12, 60, "2026"},
  };
  EXPECT_EQ(Interpretar(bytes), esperado);
}

TEST_F(TComponenteCheque, ImpressoraComumQuebraOExtenso) {
  const fs::path saida = dir_ / "cheque.prn";
  TReviRIV c;
  c.SetModelo(TReviRIVModelo::chqImpressoraComum);
  c.SetPorta("FILE:" + saida.string());
  c.SetBanco("001");
  c.SetValor(777777.77);
  c.SetData(vero::rtl::EncodeDate(2026, 1, 2));
  c.ImprimirCheque();
  const auto itens = Interpretar(Ler(saida).substr(7));
  // ( Setecentos e Setenta e Sete Mil, Setecentos e Setenta e Sete Reais e Setenta e Sete Centavos )
  const std::string l1 = "( Setecentos e Setenta e Sete Mil, Setecentos e Setenta e";
  ASSERT_GE(itens.size(), 3u);
  EXPECT_EQ(itens[1], TItem(5, 8, std::string(57 - l1.size(), '-') + l1));
  const std::string l2 = "Sete Reais e Setenta e Sete Centavos )";
  EXPECT_EQ(itens[2], TItem(8, 1, l2 + std::string(64 - l2.size(), '*')));
}

}  // namespace
}  // namespace vero::devices
