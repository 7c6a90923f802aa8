// The CHQ family on the real program over TCP: a plain printer on a file
// port, and the two setters that write VeroRevaruz.ini.

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using CHQ = CaixaPreta;

TEST_F(CHQ, ComponenteNovoRespondeSeusPadroes) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> passos[] = {
      {"CHQ.ativo", Ok("False")},
      {"CHQ.ATIVO", Ok("False")},
      {"CHQ.Modelo", Ok("chqNenhuma")},
      {"CHQ.Imprimir", Erro("Comando inválido (imprimir)")},
      {"CHQ.SetValor(\"1.234,56\")", Ok("")},
      {"CHQ.Valor", Ok("1234,56")},
      {"CHQ.SetData(25/12/2023)", Ok("")},
      {"CHQ.Data", Ok("25/12/23")},
      {"CHQ.SetBomPara(01/02/2024)", Ok("")},
      {"CHQ.BomPara", Ok("01/02/24")},
      {"CHQ.SetBanco(001)", Ok("")},
      {"CHQ.Banco", Ok("001")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
}

TEST_F(CHQ, ImpressoraComumPorArquivoESetters) {
  const std::string arquivo = Home() + "cheque.prn";
  const int porta = IniTCP("[CHQ]\r\nModelo=2\r\nPorta=" + arquivo + "\r\nCidade=Tatuí\r\nFavorecido=Fulano\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::string ini = Home() + "VeroRevaruz.ini";
  const std::pair<std::string, std::string> passos[] = {
      {"CHQ.Modelo", Ok("chqImpressoraComum")},
      {"CHQ.ModeloStr", Ok("Imp.Comum")},
      {"CHQ.Porta", Ok(arquivo)},
      {"CHQ.Cidade", Ok("Tatui")},
      {"CHQ.Favorecido", Ok("Fulano")},
      {"CHQ.ImprimirLinha(\"Pagável em São Paulo\")", Ok("")},
      {"CHQ.Ativo", Ok("False")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  EXPECT_EQ(LerArquivo(arquivo), "Pagavel em Sao Paulo\r\n");
  c->Comando("CHQ.ImprimirLinha(\"Segunda\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(LerArquivo(arquivo), "Pagavel em Sao Paulo\r\nSegunda\r\n");
  c->Comando("CHQ.ImprimirVerso");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(LerArquivo(arquivo), "Pagavel em Sao Paulo\r\nSegunda\r\n");

  c->Comando("CHQ.SetCidade(\"Sorocaba\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("CHQ.Cidade");
  EXPECT_EQ(c->Resposta(), Ok("Sorocaba"));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "CHQ", "Cidade"), "Sorocaba");

  c->Comando("CHQ.SetFavorecido(\"Beltrano de Tal\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("CHQ.Favorecido");
  EXPECT_EQ(c->Resposta(), Ok("Beltrano de Tal"));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "CHQ", "Favorecido"), "Beltrano de Tal");

  // The note lives in the component only.
  c->Comando("CHQ.SetObservacao(\"Nominal\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("CHQ.Observacao");
  EXPECT_EQ(c->Resposta(), Ok("Nominal"));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "CHQ", "Observacao"), "(ausente)");
  EXPECT_EQ(ValorIni(LerArquivo(ini), "CHQ", "Cidade"), "Sorocaba");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
