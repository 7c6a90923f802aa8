// The ISSBarueri return-file codes: the 134 codes in the city's record
// order (the ranges written out here), the texts of the rows the city
// quotes, texts that are no code, and which return lines carry codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/ISSBarueri/ISSBarueriErros.h"

namespace vero::documents::nfse::testes {
namespace {

using namespace issbarueri;

std::vector<std::string> Faixa(int de, int ate) {
  std::vector<std::string> r;
  for (int i = de; i <= ate; ++i) r.push_back(std::to_string(i));
  return r;
}

TEST(ISSBarueriErros, CodigosNaOrdemDosRegistros) {
  std::vector<std::string> esperados{"999"};
  for (auto f : {Faixa(100, 102), Faixa(200, 266), Faixa(300, 305), Faixa(400, 403)})
    esperados.insert(esperados.end(), f.begin(), f.end());
  esperados.insert(esperados.end(), {"000", "500", "600", "700"});
  for (auto f : {Faixa(800, 846), Faixa(900, 901)}) esperados.insert(esperados.end(), f.begin(), f.end());
  ASSERT_EQ(esperados.size(), 134u);
  std::vector<std::string> lidos;
  for (const TCodigoErro& c : kCodigosErro) lidos.emplace_back(c.Codigo);
  EXPECT_EQ(lidos, esperados);
  // Each code finds its own row.
  for (size_t i = 0; i < esperados.size(); ++i) {
    bool ok = false;
    EXPECT_EQ(StrToCodigoErro(ok, esperados[i]), static_cast<int>(i)) << esperados[i];
    EXPECT_TRUE(ok) << esperados[i];
  }
}

TEST(ISSBarueriErros, TextosDasLinhas) {
  const struct {
    const char* codigo;
    const char* descricao;
    const char* correcao;
  } casos[] = {
      {"213", "Código do Motivo de Cancelamento Inválido",
       "Informar o Código Especificado: 01 para Extravio / 02 para Dados Incorretos / 03 para Substituição"},
      {"205", "Número de RPS já enviado", "Informar um Número de RPS Válido"},
      {"100", "Tipo de Registro Inválido", "Informar Tipo Especificado: 1"},
      {"200", "Tipo de Registro Inválido", "Informar Tipo Especificado: 2"},
      {"300", "Tipo de Registro Inválido", "Informar Tipo Especificado: 3"},
      {"400", "Tipo de Registro Inválido", "Informar Tipo Especificado: 9"},
      {"800", "Tipo de Registro Inválido", "Informar Tipo Especificado: 4"},
      {"822", "Tipo de Registro Inválido", "Informar Tipo Especificado: 5"},
      {"228", "Reservado", "Reservado"},
      {"229", "Reservado", "Reservado"},
      {"700", "Quantidade de RPS superior ao padrão", "Enviar um arquivo com no máximo 1000 RPS"},
      {"600", "Lay-Out do arquivo fora dos padrões",
       "Deve haver apenas 1 registro tipo 9 e esse deve ser o último registro do arquivo"},
      {"901", "Arquivo com ausência de um dos Registros: 1, 2 ou 9",
       "Reveja os registros do arquivo, certifique-se que todos registros mencionados estão presentes em seu "
       "arquivo. Também certifique-se que todos os registros do arquivo contém o caracter de fim de linha "
       "conforme especificado no layout"},
      {"999", "Desconhecido", "Desconhecido"},
  };
  for (const auto& c : casos) {
    bool ok = false;
    const int linha = StrToCodigoErro(ok, c.codigo);
    EXPECT_TRUE(ok) << c.codigo;
    EXPECT_EQ(CodigoErroDescricao(linha), c.descricao) << c.codigo;
    EXPECT_EQ(CodigoErroCorrecao(linha), c.correcao) << c.codigo;
  }
  for (const char* data : {"208", "252"}) {
    bool ok = false;
    EXPECT_EQ(CodigoErroDescricao(StrToCodigoErro(ok, data)), "Data Inválida") << data;
  }
  for (const char* layout : {"000", "500"}) {
    bool ok = false;
    EXPECT_EQ(CodigoErroDescricao(StrToCodigoErro(ok, layout)), "Lay-Out do arquivo fora dos padrões") << layout;
  }
}

TEST(ISSBarueriErros, TextoQueNaoECodigoEDesconhecido) {
  for (const char* texto : {"13", " 213", "213 ", "", "2130", "abc", "99"}) {
    bool ok = true;
    const int linha = StrToCodigoErro(ok, texto);
    EXPECT_FALSE(ok) << '"' << texto << '"';
    EXPECT_EQ(CodigoErroDescricao(linha), "Desconhecido") << texto;
    EXPECT_EQ(CodigoErroCorrecao(linha), "Desconhecido") << texto;
  }
  for (int fora : {-1, 134, 1000}) {
    EXPECT_EQ(CodigoErroDescricao(fora), "Desconhecido") << fora;
    EXPECT_EQ(CodigoErroCorrecao(fora), "Desconhecido") << fora;
  }
}

TEST(ISSBarueriErros, LinhasQueTrazemCodigos) {
  const struct {
    char tipo;
    size_t tamanho;
    bool comErros;
  } casos[] = {
      {'2', 1990, true},  {'7', 1990, false}, {'2', 1971, false}, {'2', 1972, true}, {'1', 1980, true},
      {'3', 1980, true},  {'4', 1980, true},  {'5', 1980, true},  {'9', 1980, true}, {'0', 1980, false},
      {'6', 1980, false}, {'8', 1980, false}, {' ', 1980, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(RegistroComErros(std::string(1, c.tipo) + std::string(c.tamanho - 1, ' ')), c.comErros)
        << c.tipo << " " << c.tamanho;
  EXPECT_FALSE(RegistroComErros(""));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
