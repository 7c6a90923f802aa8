#include "documents/sat/VozuSATResposta.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vero::documents::sat {
namespace {

struct CasoResposta {
  const char* texto;
  int32_t sessao, retorno, alerta;
  const char* mensagem;
  int32_t codigoSEFAZ;
  const char* mensagemSEFAZ;
  std::size_t campos;
};

class RespostaSplit : public ::testing::TestWithParam<CasoResposta> {};

TEST_P(RespostaSplit, CamposDaResposta) {
  const CasoResposta& c = GetParam();
  TVozuSATResposta r;
  r.SetRetornoStr(c.texto);
  EXPECT_EQ(r.numeroSessao, c.sessao);
  EXPECT_EQ(r.codigoDeRetorno, c.retorno);
  EXPECT_EQ(r.codigoDeAlerta, c.alerta);
  EXPECT_EQ(r.mensagemRetorno, c.mensagem);
  EXPECT_EQ(r.codigoSEFAZ, c.codigoSEFAZ);
  EXPECT_EQ(r.mensagemSEFAZ, c.mensagemSEFAZ);
  EXPECT_EQ(r.RetornoLst.size(), c.campos);
  EXPECT_EQ(r.RetornoStr(), c.texto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespostaSplit,
    ::testing::Values(
        // alert code in field 3
        CasoResposta{"123456|06000|0000|Emitido com sucesso|123| SEFAZ ok |xml", 123456, 6000, 0,
                     "Emitido com sucesso", 123, "SEFAZ ok", 7},
        CasoResposta{"123456|06000|0042|Emitido|0||xml", 123456, 6000, 42, "Emitido", 0, "", 7},
        // five fields, third not four digits
        CasoResposta{"1|04001| Erro na criação |7|msg", 1, 4001, 0, "Erro na criação", 7, "msg", 5},
        CasoResposta{"1|04001|12345|7|msg", 1, 4001, 0, "12345", 7, "msg", 5},
        // exactly three fields
        CasoResposta{"77|08000|SAT em operação", 77, 8000, 0, "77|08000|SAT em operação", 0, "", 3},
        // no delimiter
        CasoResposta{"falha geral", 0, 0, 0, "falha geral", 0, "", 1},
        // leading zeros and a session that is not a number
        CasoResposta{"abc|00010|m||", 0, 10, 0, "m", 0, "", 5},
        // a tax-authority code that is not a number
        CasoResposta{"5|10000|ok|1a|y", 5, 10000, 0, "ok", 0, "y", 5}));

TEST(RespostaSplit, ClearZeraTudo) {
  TVozuSATResposta r;
  r.SetRetornoStr("1|06000|0001|m|2|s|x");
  r.Clear();
  EXPECT_EQ(r.numeroSessao, 0);
  EXPECT_EQ(r.codigoDeRetorno, 0);
  EXPECT_EQ(r.codigoDeAlerta, 0);
  EXPECT_TRUE(r.RetornoLst.empty());
  EXPECT_TRUE(r.RetornoStr().empty());
  EXPECT_TRUE(r.mensagemRetorno.empty());
}

// Every published answer of the device library: session and code come
// from the first two fields, and the split keeps every field.
TEST(RespostaSplit, RespostasPublicadas) {
  const std::string base = std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/";
  const char* arquivos[] = {"ativarsat/respostas-de-sucesso.txt", "ativarsat/respostas-de-falha.txt",
                            "consultarnumerosessao/respostas-de-falha.txt",
                            "consultarstatusoperacional/respostas-de-sucesso.txt",
                            "extrairlogs/respostas-de-sucesso.txt", "enviardadosvenda/respostas-de-sucesso.txt"};
  int linhas = 0;
  for (const char* arquivo : arquivos) {
    std::ifstream in(base + arquivo);
    ASSERT_TRUE(in) << arquivo;
    std::string linha;
    while (std::getline(in, linha)) {
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      if (linha.empty()) continue;
      ++linhas;
      TVozuSATResposta r;
      r.SetRetornoStr(linha);
      const std::size_t p1 = linha.find('|'), p2 = linha.find('|', p1 + 1);
      EXPECT_EQ(r.numeroSessao, std::stoi(linha.substr(0, p1))) << linha;
      EXPECT_EQ(r.codigoDeRetorno, std::stoi(linha.substr(p1 + 1, p2 - p1 - 1))) << linha;
      std::size_t pipes = 0;
      for (char ch : linha) pipes += ch == '|';
      EXPECT_EQ(r.RetornoLst.size(), pipes + 1) << linha;
    }
  }
  EXPECT_GT(linhas, 15);
}

TEST(RespostaSplit, CodigoDeAlertaDaVendaPublicada) {
  const std::string nome =
      std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/enviardadosvenda/respostas-de-sucesso.txt";
  std::ifstream in(nome);
  std::string linha;
  ASSERT_TRUE(std::getline(in, linha));
  TVozuSATResposta r;
  r.SetRetornoStr(linha);
  EXPECT_EQ(r.codigoDeRetorno, 6000);
  EXPECT_EQ(r.codigoDeAlerta, 0);
  EXPECT_EQ(r.mensagemRetorno, "Emitido com sucesso + conteúdo notas");
}

struct CasoTexto {
  const char* texto;
  int esperado;
};

TEST(StatusTextos, ConversoesDosTresEnumerados) {
  const CasoTexto lan[] = {{"CONECTADO", 0}, {"conectado", 0}, {"", 1}, {"NAO_CONECTADO", 1}, {"x", 1}};
  for (const auto& c : lan)
    EXPECT_EQ(static_cast<int>(TVozuSATStatus::StrToStatusLan(c.texto)), c.esperado) << c.texto;
  const CasoTexto bateria[] = {{"ALTO", 0}, {"MEDIO", 1}, {"BAIXO", 2}, {"VAZIO", 0}, {"", 0}};
  for (const auto& c : bateria)
    EXPECT_EQ(static_cast<int>(TVozuSATStatus::StrToNivelBateria(c.texto)), c.esperado) << c.texto;
  const CasoTexto estado[] = {{"DESBLOQUEADO", 0}, {"BLOQUEIO_SEFAZ", 1}, {"BLOQUEIO_CONTRIBUINTE", 2},
                              {"BLOQUEIO_AUTONOMO", 3}, {"BLOQUEIO_DESATIVACAO", 4}, {"OUTRO", 0}};
  for (const auto& c : estado)
    EXPECT_EQ(static_cast<int>(TVozuSATStatus::StrToEstadoOperacao(c.texto)), c.esperado) << c.texto;
  EXPECT_EQ(TVozuSATStatus::StatusLanToStr(TVozuSATStatusLan::slNaoConectado), "NAO_CONECTADO");
  EXPECT_EQ(TVozuSATStatus::NivelBateriaToStr(TVozuSATNivelBateria::nbMedio), "MEDIO");
  EXPECT_EQ(TVozuSATStatus::EstadoOperacaoToStr(TVozuSATEstadoOperacao::eoBloqueioAutonomo), "BLOQUEIO_AUTONOMO");
}

}  // namespace
}  // namespace vero::documents::sat
