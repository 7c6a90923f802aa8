// The DIS family on the real program over TCP, on a display with no model.

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using DIS = CaixaPreta;

TEST_F(DIS, ComandosSemModelo) {
  const int porta = IniTCP("[DIS]\r\nModelo=0\r\nPorta=\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> passos[] = {
      {"DIS.Modelo", Ok("disNenhum")},
      {"DIS.ModeloStr", Ok("Não Definida")},
      {"DIS.LinhasCount", Ok("2")},
      {"DIS.Colunas", Ok("20")},
      {"DIS.SetIntervalo(500)", Erro("Comando inválido (setintervalo)")},
      {"DIS.SetIntervalor(500)", Ok("")},
      {"DIS.Intervalo", Ok("500")},
      {"DIS.SetLinhasCount(abc)", Erro("\"abc\" is an invalid integer")},
      {"DIS.LinhasCount", Ok("2")},
      {"DIS.SetAlinhamento(alCentro)", Ok("")},
      {"DIS.Alinhamento", Ok("alCentro")},
      {"DIS.SetAlinhamento(nada)", Erro("Valor inválido para TDaruDARAlinhamento: \"nada\"")},
      {"DIS.Alinhamento", Ok("alCentro")},
      {"DIS.PosicionarCursor(3,1)", Erro("Linha 3 fora da Faixa, 1 - 2")},
      {"DIS.ExibirLinha(1,\"Oi\",alDireita)", Ok("")},
      {"DIS.Alinhamento", Ok("alCentro")},
      {"DIS.RolarLinha(1,rolVai_e_Volta)", Ok("")},
      {"DIS.Trabalhando", Ok("True")},
      {"DIS.Parar", Ok("")},
      {"DIS.Trabalhando", Ok("False")},
      // Geometry and steps beyond what a display holds.
      {"DIS.SetColunas(2147483647)", Erro("Colunas 2147483647 fora da faixa: o display tem no máximo 255 colunas")},
      {"DIS.SetLinhasCount(100000000)",
       Erro("LinhasCount 100000000 fora da faixa: o display tem no máximo 255 linhas")},
      {"DIS.SetPassos(256)", Erro("Passos 256 fora da faixa: no máximo 255 caracteres por passo")},
      {"DIS.Colunas", Ok("20")},
      {"DIS.LinhasCount", Ok("2")},
      {"DIS.Passos", Ok("1")},
      {"DIS.SetColunas(255)", Ok("")},
      {"DIS.SetLinhasCount(255)", Ok("")},
      {"DIS.SetPassos(255)", Ok("")},
      {"DIS.Colunas", Ok("255")},
      {"DIS.LinhasCount", Ok("255")},
      {"DIS.Passos", Ok("255")},
      // The column is taken as given, the largest too.
      {"DIS.PosicionarCursor(1,2147483647)", Ok("")},
      {"DIS.Escrever(abc)", Ok("")},
      {"DIS.Colunas", Ok("255")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
