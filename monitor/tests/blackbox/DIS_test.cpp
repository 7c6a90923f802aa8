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
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
