// The GAV family on the real program over TCP: a drawer behind an ordinary
// printer on a file port, and the two setters that write VeroRevaruz.ini.

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using GAV = CaixaPreta;

TEST_F(GAV, ImpressoraComumPorArquivoESetters) {
  const std::string arquivo = Home() + "gaveta.prn";
  const int porta = IniTCP("[GAV]\r\nModelo=4\r\nPorta=" + arquivo +
                           "\r\nStringAbertura=#27,#112,#0,#25,#250 | pulso\r\nAberturaIntervalo=300\r\n"
                           "AcaoAberturaAntecipada=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::string ini = Home() + "VeroRevaruz.ini";
  const std::pair<std::string, std::string> passos[] = {
      {"GAV.Modelo", Ok("gavImpressoraComum")},
      {"GAV.ModeloStr", Ok("Conectada a Imp.Comum")},
      {"GAV.Porta", Ok(arquivo)},
      {"GAV.StrComando", Ok("#27,#112,#0,#25,#250 | pulso")},
      {"GAV.AberturaIntervalo", Ok("300")},
      {"GAV.AberturaAntecipada", Ok("aaIgnorar")},
      {"GAV.Ativo", Ok("False")},
      {"GAV.AbreGaveta", Ok("")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  // Read before the next command opens the file port again.
  EXPECT_EQ(LerArquivo(arquivo), std::string("\x1b\x70\x00\x19\xfa", 5));
  const std::pair<std::string, std::string> depois[] = {
      {"GAV.Ativo", Ok("False")},
      {"GAV.GavetaAberta", Ok("False")},
      {"GAV.SetModelo(1)", Erro("Comando inválido (setmodelo)")},
  };
  for (const auto& [cmd, esperado] : depois) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }

  // A value that is not a number keeps the interval, which is still saved.
  c->Comando("GAV.SetAberturaIntervalo(abc)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "GAV", "AberturaIntervalo"), "300");
  c->Comando("GAV.SetAberturaIntervalo(750)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("GAV.AberturaIntervalo");
  EXPECT_EQ(c->Resposta(), Ok("750"));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "GAV", "AberturaIntervalo"), "750");

  c->Comando("GAV.SetStrComando(\"#27,#118\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "GAV", "StringAbertura"), "#27,#118");

  // Refused while active, before the file is touched.
  c->Comando("GAV.Ativar");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("GAV.SetStrComando(\"#1\")");
  EXPECT_EQ(c->Resposta(), Erro("Não é possível mudar StrComando com VozuGAV Ativo"));
  EXPECT_EQ(ValorIni(LerArquivo(ini), "GAV", "StringAbertura"), "#27,#118");
  c->Comando("GAV.StrComando");
  EXPECT_EQ(c->Resposta(), Ok("#27,#118"));
  c->Comando("GAV.Desativar");
  EXPECT_EQ(c->Resposta(), Ok(""));
}

TEST_F(GAV, SemModeloRecusa) {
  const int porta = IniTCP("[GAV]\r\nModelo=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  const std::pair<std::string, std::string> passos[] = {
      {"GAV.Modelo", Ok("gavNenhuma")},
      {"GAV.ModeloStr", Ok("Não Definida")},
      {"GAV.GavetaAberta", Erro("Modelo não definido")},
      {"GAV.AbreGaveta", Erro("Modelo não definido")},
      {"GAV.Ativo", Ok("False")},
      {"GAV.Abrir", Erro("Comando inválido (abrir)")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
