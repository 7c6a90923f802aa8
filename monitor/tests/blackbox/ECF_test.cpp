// The ECF family on the real program over TCP and the TXT channel, for
// what runs without a printer: the [ECF] settings as the component got
// them, the model, activation refusals, setters and invalid commands.

#include "ECFCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

using ECF = ECFCaixaPreta;

TEST_F(ECF, ComponenteSemConfiguracaoRespondeSeusPadroes) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfNenhum")},
                   {"ECF.MODELOSTR", Ok("Não Definido")},
                   {"ECF.Ativo", Ok("False")},
                   {"ECF.Porta", Ok("Procurar")},
                   {"ECF.TimeOut", Ok("3")},
                   {"ECF.IntervaloAposComando", Ok("100")},
                   {"ECF.Colunas", Ok("48")},
                   {"ECF.DecimaisPreco", Ok("3")},
                   {"ECF.Ativar", Erro("Modelo não definido")},
                   {"ECF.Ativo", Ok("False")},
                   // Generic commands do not run through the ECF object.
                   {"ECF.EncerrarMonitor", Erro("Comando inválido (encerrarmonitor)")},
                   {"ECF.Imprimir(1)", Erro("Comando inválido (imprimir)")},
                   {"ECF.SetTimeOut(9)", Ok("")},
                   {"ECF.TimeOut", Ok("9")},
                   {"ECF.SetTimeOut(nove)", Erro("\"nove\" is an invalid integer")},
                   {"ECF.SetArredondaItemMFD(talvez)", Erro("\"talvez\" is not a valid boolean.")},
                   {"ECF.SetArredondaItemMFD(1)", Ok("")},
                   {"ECF.ArredondaItemMFD", Ok("True")},
                   {"ECF.CancelaItemVendido(um)", Erro("\"um\" is an invalid integer")},
                   {"VOZU.Ativo", Ok("ATIVO")},
               });
}

TEST_F(ECF, SecaoECFChegaAoComponente) {
  auto c = Iniciar(
      "[ECF]\r\nPorta=/dev/ttyS9\r\nTimeout=7\r\nIntervaloAposComando=250\r\nMaxLinhasBuffer=12\r\n"
      "PaginaCodigo=850\r\nLinhasEntreCupons=4\r\nArredondamentoPorQtd=1\r\nArredondamentoItemMFD=1\r\n"
      "DescricaoGrande=0\r\nGavetaSinalInvertido=1\r\nIgnorarTagsFormatacao=1\r\nControlePorta=1\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Porta", Ok("/dev/ttyS9")},
                   {"ECF.TimeOut", Ok("7")},
                   {"ECF.IntervaloAposComando", Ok("250")},
                   {"ECF.MaxLinhasBuffer", Ok("12")},
                   {"ECF.PaginaDeCodigo", Ok("850")},
                   {"ECF.LinhasEntreCupons", Ok("4")},
                   {"ECF.ArredondaPorQtd", Ok("True")},
                   {"ECF.ArredondaItemMFD", Ok("True")},
                   {"ECF.DescricaoGrande", Ok("False")},
                   {"ECF.GavetaSinalInvertido", Ok("True")},
                   {"ECF.IgnorarTagsFormatacao", Ok("True")},
                   {"ECF.ControlePorta", Ok("True")},
                   // Nobody sits at a resident program's keyboard.
                   {"ECF.ExibeMensagem", Ok("False")},
                   {"ECF.BloqueiaMouseTeclado", Ok("False")},
               });
}

// A model the program does not know is refused and logged, and the rest
// of the section still reaches the component.
TEST_F(ECF, ModeloRecusadoFicaNoLogSemPerderOsOutrosAjustes) {
  auto c = Iniciar("[ECF]\r\nModelo=18\r\nTimeout=5\r\nPorta=/dev/ttyS3\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfNenhum")},
                   {"ECF.TimeOut", Ok("5")},
                   {"ECF.Porta", Ok("/dev/ttyS3")},
               });
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("ECF: Modelo de ECF inválido: 18") != std::string::npos; }))
      << Programa().Log();
}

// The program holds its own software printer, so its model is taken and
// nothing is refused; the printer only asks for a port name.
TEST_F(ECF, ImpressoraVirtualDoProgramaAceitaOModelo) {
  auto c = Iniciar("[ECF]\r\nModelo=17\r\nPorta=\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfECFVirtual")},
                   {"ECF.MODELOSTR", Ok("ECFVirtual")},
                   {"ECF.Ativar", Erro("Porta não definida")},
                   {"ECF.Ativo", Ok("False")},
               });
  EXPECT_EQ(Programa().Log().find("ECFVirtual não foi atribuido"), std::string::npos) << Programa().Log();
}

// The window's Bloco X component answers; without a certificate it
// cannot sign, neither a file nor a request.
TEST_F(ECF, BlocoXSemCertificadoRecusa) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.AssinarBlocoX(<ReducaoZ/>)",
                    Erro("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !")},
                   {"ECF.ConsultarHistoricoArq(123)",
                    Erro("DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !")},
               });
}

TEST_F(ECF, LinhasDeArquivoTXT) {
  std::filesystem::create_directories(Home() + "in");
  std::filesystem::create_directories(Home() + "out");
  Ini("[VeroRevaruz]\r\nModo_TXT=1\r\nIntervalo=50\r\nTXT_Entrada=" + Home() + "in/ENT.TXT\r\nTXT_Saida=" + Home() +
      "out/SAI.TXT\r\n[ECF]\r\nTimeout=4\r\n");
  Programa().Iniciar();
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("Respostas gravadas em:") != std::string::npos; }));
  GravarArquivo(Home() + "in/escrevendo.tmp", "ECF.Modelo\r\nECF.TimeOut\r\nECF.Ativar\r\necf.achaicmsaliquota(x)\r\n");
  std::filesystem::rename(Home() + "in/escrevendo.tmp", Home() + "in/ENT.TXT");
  const std::string saida = Home() + "out/SAI.TXT";
  ASSERT_TRUE(Esperar([&] { return std::filesystem::exists(saida); }));
  EXPECT_EQ(LerArquivo(saida), "OK: ecfNenhum\r\nOK: 4\r\nERRO: Modelo não definido\r\nERRO: \"x\" is an invalid float\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
