// The ECF command object over a real component whose driver records what
// it is handed: each command reaches the component's operation with its
// parameters converted, answers are compared whole.

#include "monitor/ecf/VozuObjetoECF.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "EcfGravador.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/command/VozuCmd.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::ecf::teste {
namespace {

class ObjetoECF : public ::testing::Test {
 protected:
  TECFGravado ecf;
  TBlocoXFalso blocoX;
  TVozuObjetoECF objeto{nullptr, ecf, &blocoX};

  TEcfGravador& g() { return ecf.Gravador(); }

  std::string Rodar(TVozuObjeto& o, const std::string& linha) {
    TVozuCmd cmd;
    cmd.SetComando(linha);
    try {
      o.Executar(cmd);
      return "OK: " + cmd.Resposta();
    } catch (const std::exception& e) {
      return std::string("ERRO: ") + e.what();
    }
  }
  std::string Rodar(const std::string& linha) { return Rodar(objeto, linha); }

  // The driver operations a command made (the registers the component
  // reads on its way are not recorded).
  std::vector<std::string> ChamadasDe(const std::string& linha, std::string& resposta) {
    g().Chamadas.clear();
    resposta = Rodar(linha);
    return g().Chamadas;
  }
};

std::string Casa(const std::string& nome) { return vero::foundation::ApplicationPath() + nome; }

TEST_F(ObjetoECF, TabelaTemOsNomesDaFamiliaNaOrdem) {
  const auto& nomes = objeto.ListaDeMetodos();
  ASSERT_EQ(nomes.Count(), 210);
  EXPECT_EQ(nomes[0], "achar");
  EXPECT_EQ(nomes[31], "numcupom");
  EXPECT_EQ(nomes[32], "numcoo");
  EXPECT_EQ(nomes[209], "reprocessararquivo");
}

struct CasoOperacao {
  const char* Linha;
  const char* Chamada;  // the driver operation the command must reach
};

class Operacoes : public ObjetoECF, public ::testing::WithParamInterface<CasoOperacao> {
 protected:
  // The codes the component checks payments and non-fiscal items against.
  void SetUp() override {
    g().TabelaFormas = {{"01", "Dinheiro", false, 0}, {"02", "Cheque", true, 0}};
    g().TabelaCNF = {{"03", "Recebimento", "01"}, {"04", "Sangria", ""}, {"05", "Suprimento", ""}};
  }
};

TEST_P(Operacoes, ChegaAoDriverComOsParametrosConvertidos) {
  const CasoOperacao& c = GetParam();
  std::string resposta;
  const auto chamadas = ChamadasDe(c.Linha, resposta);
  EXPECT_EQ(resposta, "OK: ") << c.Linha;
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), c.Chamada), chamadas.end())
      << c.Linha << "\nesperada: " << c.Chamada << "\nfeitas: " << ::testing::PrintToString(chamadas);
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, Operacoes,
    ::testing::Values(
        // Five parameters sell with no discount, unit "UN" and department -1.
        CasoOperacao{"ECF.VendeItem(001,Arroz,01,2,\"3,5\")", "VendeItem(001|Arroz|01|2|3.5|0|UN|%|D|-1)"},
        CasoOperacao{"ECF.vendeitem(002,Feijao,\" ff \",1.5,\"1.234,56\",10,KG,$,A)",
                     "VendeItem(002|Feijao|FF|1.5|1234.56|10|KG|$|A|-1)"},
        CasoOperacao{"ECF.VendeItem(003,Sal,01,1,2)", "EmLinha(1)"},
        CasoOperacao{"ECF.DescontoAcrescimoItemAnterior(10)", "DescontoAcrescimoItemAnterior(10|D|%|0)"},
        CasoOperacao{"ECF.DescontoAcrescimoItemAnterior(\"2,5\",A,$,3)", "DescontoAcrescimoItemAnterior(2.5|A|$|3)"},
        CasoOperacao{"ECF.SubtotalizaCupom", "SubtotalizaCupom(0|)"},
        CasoOperacao{"ECF.SubtotalizaCupom(-5,Obrigado)", "SubtotalizaCupom(-5|Obrigado)"},
        CasoOperacao{"ECF.FechaCupom(Volte sempre)", "FechaCupom(Volte sempre\n|0)"},
        CasoOperacao{"ECF.CancelaCupom", "CancelaCupom(0)"},
        CasoOperacao{"ECF.CancelaItemVendido(3)", "CancelaItemVendido(3)"},
        CasoOperacao{"ECF.CancelaItemVendidoParcial(2,\"0,5\")", "CancelaItemVendidoParcial(2|0.5)"},
        CasoOperacao{"ECF.CancelaDescontoAcrescimoItem(4)", "CancelaDescontoAcrescimoItem(4|D)"},
        CasoOperacao{"ECF.CancelaDescontoAcrescimoSubtotal", "CancelaDescontoAcrescimoSubTotal(D)"},
        CasoOperacao{"ECF.CancelaDescontoAcrescimoSubtotal(A)", "CancelaDescontoAcrescimoSubTotal(A)"},
        CasoOperacao{"ECF.AbreCupom(12345678909,Fulano,Rua A)", "AbreCupom(12345678909|Fulano|Rua A|false)"},
        CasoOperacao{"ECF.AbreNaoFiscal(12345678909)", "AbreNaoFiscal(12345678909||)"},
        CasoOperacao{"ECF.SubtotalizaNaoFiscal", "SubtotalizaNaoFiscal(0|)"},
        CasoOperacao{"ECF.TestaPodeAbrirCupom", "TestaPodeAbrirCupom()"},
        CasoOperacao{"ECF.IdentificaPAF(Meu PAF 1.0,abc123)", "IdentificaPAF(Meu PAF 1.0|MD-5:abc123)"},
        CasoOperacao{"ECF.AbreGaveta", "AbreGaveta()"},
        CasoOperacao{"ECF.CortaPapel", "CortaPapel(false)"},
        CasoOperacao{"ECF.CortaPapel(true)", "CortaPapel(true)"},
        CasoOperacao{"ECF.MudaArredondamento(1)", "MudaArredondamento(true)"},
        // Without a parameter the opposite of the printer's state.
        CasoOperacao{"ECF.MudaHorarioVerao", "MudaHorarioVerao(true)"},
        CasoOperacao{"ECF.MudaHorarioVerao( false )", "MudaHorarioVerao(false)"},
        CasoOperacao{"ECF.CorrigeEstadoErro", "CorrigeEstadoErro(true)"},
        CasoOperacao{"ECF.CorrigeEstadoErro(False)", "CorrigeEstadoErro(false)"},
        CasoOperacao{"ECF.ImprimeCheque(001,100,Fulano,Tatui,25/12/2026,obs)",
                     "ImprimeCheque(001|100|Fulano|Tatui|2026-12-25 00:00:00|obs)"},
        CasoOperacao{"ECF.LeituraX", "LeituraX()"},
        CasoOperacao{"ECF.PAFMF_LX_Impressao", "LeituraX()"},
        CasoOperacao{"ECF.ReducaoZ", "ReducaoZ(0)"},
        CasoOperacao{"ECF.ReducaoZ(25/12/2026 23:59:00)", "ReducaoZ(2026-12-25 23:59:00)"},
        CasoOperacao{"ECF.PulaLinhas", "PulaLinhas(0)"},
        CasoOperacao{"ECF.AbreRelatorioGerencial( 2 )", "AbreRelatorioGerencial(2)"},
        CasoOperacao{"ECF.AbreRelatorioGerencial", "AbreRelatorioGerencial(0)"},
        CasoOperacao{"ECF.RelatorioGerencial(\"L1|L2\",1)", "RelatorioGerencial(L1/L2|1|0)"},
        // Three parameters: COO, payment method and value.
        CasoOperacao{"ECF.AbreCupomVinculado(123,01,10)", "AbreCupomVinculado(123|01||10)"},
        CasoOperacao{"ECF.AbreCupomVinculado(123,01,05,\"12,50\")", "AbreCupomVinculado(123|01|05|12.5)"},
        CasoOperacao{"ECF.CupomVinculado(123,01,05,10,\"linha 1|linha 2\")", "CupomVinculado(linha 1/linha 2|1)"},
        CasoOperacao{"ECF.CupomVinculado(123,01,10,,texto)", "AbreCupomVinculado(123|01||10)"},
        CasoOperacao{"ECF.FechaRelatorio", "FechaRelatorio()"},
        CasoOperacao{"ECF.LeituraMemoriaFiscal(1,10)", "LeituraMemoriaFiscal(1|10|false)"},
        CasoOperacao{"ECF.LeituraMemoriaFiscal(01/12/2026,25/12/2026,true)",
                     "LeituraMemoriaFiscalData(2026-12-01 00:00:00|2026-12-25 00:00:00|true)"},
        CasoOperacao{"ECF.ArquivoMFD_DLL(1,5,/tmp/x.txt,2)", "ArquivoMFD_DLL(1|5|/tmp/x.txt|4|1|0)"},
        CasoOperacao{"ECF.ArquivoMFD_DLL(1,5,/tmp/x.txt,docCF,finSintegra)", "ArquivoMFD_DLL(1|5|/tmp/x.txt|4|7|0)"},
        // Digits that are no integer: no document kind.
        CasoOperacao{"ECF.ArquivoMFD_DLL(1,5,/tmp/x.txt,99999999999999999999)",
                     "ArquivoMFD_DLL(1|5|/tmp/x.txt|524288|1|0)"},
        CasoOperacao{"ECF.ArquivoMFD_DLL(01/12/2026,02/12/2026,/tmp/x.txt)",
                     "ArquivoMFD_DLLData(2026-12-01 00:00:00|2026-12-02 00:00:00|/tmp/x.txt|262144|1)"},
        CasoOperacao{"ECF.IdentificaOperador(Maria)", "IdentificaOperador(Maria)"},
        CasoOperacao{"ECF.EfetuaPagamento(02,\"1.234,56\",obs,true)", "EfetuaPagamento(02|1234.56|obs|true|0)"},
        CasoOperacao{"ECF.EfetuaPagamento(01,10)", "EfetuaPagamento(01|10||false|0)"},
        CasoOperacao{"ECF.EstornaPagamento(01,02,5,troca)", "EstornaPagamento(01|02|5|troca)"},
        CasoOperacao{"ECF.Sangria(\"50,5\",Troco,Retirada,Cheque)", "Sangria(50.5|Troco|Retirada|Cheque|0)"},
        CasoOperacao{"ECF.NaoFiscalCompleto(03,20,01,obs)", "NaoFiscalCompleto(03|20|01|obs|0)"},
        CasoOperacao{"ECF.RegistraItemNaoFiscal(03,\"7,25\")", "RegistraItemNaoFiscal(03|7.25|)"},
        CasoOperacao{"ECF.CancelaItemNaoFiscal(2)", "CancelaItemNaoFiscal(2)"},
        CasoOperacao{"ECF.EfetuaPagamentoNaoFiscal(01,20)", "EfetuaPagamentoNaoFiscal(01|20||false)"},
        CasoOperacao{"ECF.FechaNaoFiscal(fim)", "FechaNaoFiscal(fim|0)"}));

TEST_F(ObjetoECF, EstornaCCDRespondeONumero) {
  EXPECT_EQ(Rodar("ECF.EstornaCCD"), "OK: 2");
  EXPECT_TRUE(g().Chamou("EstornaCCD(true)"));
  EXPECT_EQ(Rodar("ECF.EstornaCCD( 0 )"), "OK: 2");
  EXPECT_TRUE(g().Chamou("EstornaCCD(false)"));
}

TEST_F(ObjetoECF, UmaLinhaImpressaTrocaBarraPorQuebra) {
  std::string resposta;
  const auto chamadas = ChamadasDe("ECF.LinhaCupomVinculado(\"A|B\")", resposta);
  EXPECT_EQ(resposta, "OK: ");
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "LinhaCupomVinculado(A\nB)"), chamadas.end())
      << ::testing::PrintToString(chamadas);
}

TEST_F(ObjetoECF, NomeDeArquivoVazioEhOMetodoNaPastaDoPrograma) {
  std::string resposta;
  auto chamadas = ChamadasDe("ECF.EspelhoMFD_DLL(1,5)", resposta);
  EXPECT_EQ(resposta, "OK: ");
  const std::string esperada = "EspelhoMFD_DLL(1|5|" + Casa("espelhomfd_dll.txt") + "|262144)";
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), esperada), chamadas.end())
      << ::testing::PrintToString(chamadas);
  chamadas = ChamadasDe("ECF.ArquivoMFD_DLL(1,5, saida.txt )", resposta);
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "ArquivoMFD_DLL(1|5|" + Casa("saida.txt") + "|262144|1|0)"),
            chamadas.end())
      << ::testing::PrintToString(chamadas);
  EXPECT_EQ(objeto.TipoDocumentoMFD, TVozuECFTipoDocumento::docTodos);
}

// Without a file name a serial reading answers its lines; with one it
// leaves them in the file and answers nothing.
TEST_F(ObjetoECF, LeituraSerialNaRespostaOuNoArquivo) {
  vero::testsupport::TToolSandbox pasta{"vero-ecf"};
  EXPECT_EQ(Rodar("ECF.LeituraMFDSerial(1,5)"), "OK: LEITURA X\r\nCOO: 000123\r\n");
  EXPECT_TRUE(g().Chamou("LeituraMFDSerial(1|5|262144)"));
  const std::string mfd = pasta.Path("mfd.txt");
  EXPECT_EQ(Rodar("ECF.LeituraMFDSerial(1,5," + mfd + ")"), "OK: ");
  EXPECT_NE(vero::testsupport::ReadWholeFile(mfd).find("COO: 000123"), std::string::npos);
  const std::string x = pasta.Path("x.txt");
  EXPECT_EQ(Rodar("ECF.LeituraXSerial(" + x + ")"), "OK: ");
  EXPECT_NE(vero::testsupport::ReadWholeFile(x).find("LEITURA X"), std::string::npos);
}

// The three names of each binary download do the same work.
TEST_F(ObjetoECF, NomesDoArquivoBinarioSaoOMesmoComando) {
  for (const char* m : {"PAFMF_ArqMF_Binario", "PafMF_ArquivoMF", "pafmf_arqmf"})
    EXPECT_EQ(Rodar(std::string("ECF.") + m + "(/tmp/mf.bin)"), "ERRO: Componente VozuECF não está Ativo") << m;
  ecf.Ativar();
  for (const char* m : {"PAFMF_ArqMF_Binario", "PafMF_ArquivoMF", "pafmf_arqmf"}) {
    std::string resposta;
    const auto chamadas = ChamadasDe(std::string("ECF.") + m + "(/tmp/nao-gerado.bin)", resposta);
    EXPECT_EQ(resposta, "ERRO: Arquivo MF: \"/tmp/nao-gerado.bin\" não foi gerado") << m;
    EXPECT_EQ(chamadas, std::vector<std::string>{"ArquivoMF_Binario_DLL(/tmp/nao-gerado.bin)"}) << m;
  }
  for (const char* m : {"PAFMF_ArqMFD_Binario", "PafMF_ArquivoMFD", "pafmf_arqmfd"}) {
    std::string resposta;
    const auto chamadas = ChamadasDe(std::string("ECF.") + m + "(/tmp/nao-gerado.bin)", resposta);
    EXPECT_EQ(resposta, "ERRO: Arquivo MFD: \"/tmp/nao-gerado.bin\" não foi gerado") << m;
    // No dates: the whole memory.
    EXPECT_EQ(chamadas, std::vector<std::string>{"ArquivoMFD_Binario_DLL(0|/tmp/nao-gerado.bin||)"}) << m;
  }
}

// "-1" or "0", not a boolean; a time-out that is no number searches for 3
// seconds.
TEST_F(ObjetoECF, AcharRespondeMenosUmOuZero) {
  std::vector<std::string> log;
  g().OnGravarLog = [&](std::string& linha, bool& tratado) {
    log.push_back(linha);
    tratado = true;
  };
  EXPECT_EQ(Rodar("ECF.Achar(false,false,x)"), "OK: 0");
  EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
  EXPECT_EQ(Rodar("ECF.Achar(true,false,x)"), "OK: -1");
  EXPECT_NE(std::find(log.begin(), log.end(), "AcharPorta( 3 )"), log.end()) << ::testing::PrintToString(log);
}

TEST_F(ObjetoECF, RespostasDosRegistradores) {
  g().Textos = {{"NumCupom", "000123"}, {"NumLoja", "001"}, {"NumSerie", "BE0123456789"}, {"CNPJ", " 11222333000181 "}};
  g().Valores = {{"SubTotal", 12.5}, {"GrandeTotal", 100}, {"NumUltimoItem", 7}, {"TotalPago", 1234.567}};
  g().DataHoraValor = vero::rtl::EncodeDateTime(2026, 12, 25, 14, 30, 5, 0);
  const std::pair<const char*, const char*> casos[] = {
      {"ECF.NumCupom", "OK: 000123"},
      {"ECF.NUMCOO", "OK: 000123"},
      {"ECF.NumLoja", "OK: 001"},
      {"ECF.NumSerie", "OK: BE0123456789"},
      {"ECF.CNPJ", "OK: 11222333000181"},
      {"ECF.SubTotal", "OK: 12,5"},
      {"ECF.GrandeTotal", "OK: 100"},
      {"ECF.TotalPago", "OK: 1234,57"},
      {"ECF.NumUltItem", "OK: 7"},
      {"ECF.DataHora", "OK: 25/12/26 14:30:05"},
      {"ECF.DataMovimento", "OK: 25/12/26"},
      {"ECF.Estado", "OK: estLivre"},
      {"ECF.TipoUltimoDocumento", "OK: docCCD"},
      {"ECF.HorarioVerao", "OK: False"},
      {"ECF.Modelo", "OK: ecfBematech"},
      {"ECF.ModeloStr", "OK: Gravador"},
      {"ECF.Porta", "OK: /dev/null"},
      {"ECF.Colunas", "OK: 48"},
      {"ECF.EnviaInfo(99)", "OK: valor de 99"},
      {"ECF.RetornaInfoECF(ABC)", "OK: valor de ABC"},
      {"ECF.ChequePronto", "OK: False"},
      {"ECF.Ativo", "OK: False"},
      {"ECF.Ativar", "OK: "},
      {"ECF.Ativo", "OK: True"},
      {"ECF.LeituraXSerial", "OK: LEITURA X\r\nCOO: 000123\r\n"},
  };
  for (const auto& [linha, esperado] : casos) EXPECT_EQ(Rodar(linha), esperado) << linha;
}

TEST_F(ObjetoECF, CooVazioEhErro) { EXPECT_EQ(Rodar("ECF.NumCupom"), "ERRO: Erro na leitura do COO"); }

TEST_F(ObjetoECF, AjustesLidosEEscritos) {
  const std::pair<const char*, const char*> casos[] = {
      {"ECF.SetTimeOut(7)", "OK: "},
      {"ECF.TimeOut", "OK: 7"},
      // The assignment form reaches the "set" command.
      {"ECF.TimeOut := 8", "OK: "},
      {"ECF.TimeOut", "OK: 8"},
      {"ECF.SetTimeOut(7)", "OK: "},
      {"ECF.SetMaxLinhasBuffer(12)", "OK: "},
      {"ECF.MaxLinhasBuffer", "OK: 12"},
      {"ECF.ArredondaItemMFD", "OK: False"},
      {"ECF.SetArredondaItemMFD( true )", "OK: "},
      {"ECF.ArredondaItemMFD", "OK: True"},
      {"ECF.MsgPoucoPapel", "OK: 30"},
      {"ECF.IntervaloAposComando", "OK: 100"},
      {"ECF.DecimaisQtd", "OK: 3"},
      {"ECF.SetTimeOut(x)", "ERRO: \"x\" is an invalid integer"},
      {"ECF.SetMaxLinhasBuffer", "ERRO: \"\" is an invalid integer"},
      {"ECF.SetArredondaItemMFD(talvez)", "ERRO: \"talvez\" is not a valid boolean."},
      {"ECF.TimeOut", "OK: 7"},
  };
  for (const auto& [linha, esperado] : casos) EXPECT_EQ(Rodar(linha), esperado) << linha;
}

TEST_F(ObjetoECF, ConfigBarrasSoMudaOQueVemAcimaDeZero) {
  ecf.ConfigBarras().Altura = 40;
  EXPECT_EQ(Rodar("ECF.ConfigBarras(0,3)"), "OK: ");
  EXPECT_EQ(ecf.ConfigBarras().Altura, 40);
  EXPECT_EQ(ecf.ConfigBarras().LarguraLinha, 3);
}

TEST_F(ObjetoECF, NomesForaDaTabelaSaoRecusados) {
  for (const char* m : {"encerrarmonitor", "imprimir", "ativar2", "datahoramovimento"})
    EXPECT_EQ(Rodar(std::string("ECF.") + m), std::string("ERRO: Comando inválido (") + m + ")");
}

struct CasoRecusa {
  const char* Linha;
  const char* Erro;
};

class Recusas : public ObjetoECF, public ::testing::WithParamInterface<CasoRecusa> {};

// A parameter that does not convert stops the command before the printer
// is reached.
TEST_P(Recusas, ParametroInvalidoNaoChegaAoDriver) {
  std::string resposta;
  const auto chamadas = ChamadasDe(GetParam().Linha, resposta);
  EXPECT_EQ(resposta, GetParam().Erro);
  EXPECT_TRUE(chamadas.empty()) << ::testing::PrintToString(chamadas);
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, Recusas,
    ::testing::Values(CasoRecusa{"ECF.CancelaItemVendido(dois)", "ERRO: \"dois\" is an invalid integer"},
                      CasoRecusa{"ECF.CancelaItemVendido", "ERRO: \"\" is an invalid integer"},
                      CasoRecusa{"ECF.CancelaItemNaoFiscal(1.5)", "ERRO: \"1.5\" is an invalid integer"},
                      CasoRecusa{"ECF.LeituraMemoriaFiscal(1,dez)", "ERRO: \"dez\" is an invalid integer"},
                      CasoRecusa{"ECF.MudaArredondamento", "ERRO: \"\" is not a valid boolean."},
                      CasoRecusa{"ECF.ArquivoMFD_DLL(1,5,/tmp/a.txt,docXYZ)",
                                 "ERRO: Valor inválido para TVozuECFTipoDocumento: docXYZ"},
                      CasoRecusa{"ECF.ArquivoMFD_DLL(1,5,/tmp/a.txt,20)",
                                 "ERRO: Valor inválido para TVozuECFTipoDocumento: 20"},
                      CasoRecusa{"ECF.ArquivoMFD_DLL(1,5,/tmp/a.txt,docCF,finNada)",
                                 "ERRO: Valor inválido para TVozuECFFinalizaArqMFD: finNada"}));

TEST_F(ObjetoECF, NumeroIlegivelNaoVende) {
  std::string resposta;
  const auto chamadas = ChamadasDe("ECF.VendeItem(001,Arroz,01,abc,1)", resposta);
  EXPECT_EQ(resposta.rfind("ERRO: ", 0), 0u) << resposta;
  EXPECT_NE(resposta.find("abc"), std::string::npos) << resposta;
  EXPECT_TRUE(chamadas.empty()) << ::testing::PrintToString(chamadas);
}

// ---- the table lists ----

TEST_F(ObjetoECF, ListasCarregamUmaTabelaVaziaEAlinham) {
  g().TabelaAliquotas = {{"01", 'T', 18, 1234.5}, {"2", 'S', 5, 0}};
  g().TabelaFormas = {{"01", "Dinheiro", false, 10}, {"02", "Cart\xe3o de Cr\xe9" "dito", true, 0},
                      {"03", "Uma descri\xe7\xe3o bem mais longa que trinta", true, 0}};
  std::string resposta;
  auto chamadas = ChamadasDe("ECF.Aliquotas", resposta);
  EXPECT_EQ(resposta, "OK:   01T18,00|   2S5,00");
  EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(), "CarregaAliquotas()"), 1);
  // Loaded once, not again.
  chamadas = ChamadasDe("ECF.Aliquotas", resposta);
  EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(), "CarregaAliquotas()"), 0);
  chamadas = ChamadasDe("ECF.LerTotaisAliquota", resposta);
  EXPECT_EQ(resposta, "OK:   011234,50|   20,00");
  EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "LerTotaisAliquota()"), chamadas.end());

  // Thirty characters, not bytes, once the printer's texts are decoded.
  const std::string dinheiro = "  01 " + std::string(22, ' ') + "Dinheiro";
  EXPECT_EQ(Rodar("ECF.FormasPagamento"), "OK: " + dinheiro + "|  02V" + std::string(13, ' ') +
                                              "Cartão de Crédito|  03VUma descrição bem mais longa q");
  EXPECT_EQ(Rodar("ECF.AchaFPGDescricao(DINHEIRO)"), "OK: " + dinheiro);
  ASSERT_NE(objeto.UltimaFormaPagamento, nullptr);
  EXPECT_EQ(objeto.UltimaFormaPagamento->Indice, "01");
  EXPECT_TRUE(g().Chamou("AchaFPGDescricao(DINHEIRO|true|true|false)"));
  EXPECT_EQ(Rodar("ECF.AchaFPGDescricao(\" Cheque \",false)"), "ERRO: Forma de Pagamento: Cheque não encontrada");
  EXPECT_EQ(objeto.UltimaFormaPagamento, nullptr);
  EXPECT_TRUE(g().Chamou("AchaFPGDescricao( Cheque |false|true|false)"));

  EXPECT_EQ(Rodar("ECF.AchaICMSAliquota(18,T)"), "OK:   01T18,00");
  ASSERT_NE(objeto.UltimaAliquota, nullptr);
  EXPECT_EQ(Rodar("ECF.AchaICMSAliquota(\"7,5\")"), "ERRO: Aliquota: 7,5 não encontrada");
  EXPECT_EQ(objeto.UltimaAliquota, nullptr);
}

TEST_F(ObjetoECF, ImpressoraSemAliquotasDaTextoVazio) { EXPECT_EQ(Rodar("ECF.Aliquotas"), "OK: "); }

TEST_F(ObjetoECF, BuscasQueNaoAcham) {
  EXPECT_EQ(Rodar("ECF.AchaCNFDescricao(\" Vale \")"), "ERRO: Comprovante Não Fiscal:  Vale  não encontrado");
  EXPECT_EQ(Rodar("ECF.AchaRGDescricao(\" Conferência \",0)"), "ERRO: Relatório Gerencial: Conferência não encontrado");
  EXPECT_TRUE(g().Chamou("AchaRGDescricao( Conferência |false|true)"));
}

TEST(RegistrosECF, FormatosDeLista) {
  TVozuECFComprovanteNaoFiscal c;
  c.Indice = "05";
  c.Descricao = "Recebimento";
  c.PermiteVinculado = false;
  c.FormaPagamento = "01";
  EXPECT_EQ(FormatarComprovanteNaoFiscal(c), "  05                    Recebimento  01");
  TVozuECFRelatorioGerencial r;
  r.Indice = "12345";
  r.Descricao = "Geral";
  r.Contador = 42;
  EXPECT_EQ(FormatarRelatorioGerencial(r), "1234                         Geral00042");
}

TEST(TextoParaLinhasECF, TodasAsQuebras) {
  TStringList l;
  TextoParaLinhas("a\r\nb\nc|d||e", l);
  EXPECT_EQ(Linhas(l), "a/b/c/d//e");
  TextoParaLinhas("uma", l);
  EXPECT_EQ(Linhas(l), "uma");
}

// ---- Bloco X ----

class BlocoX : public ObjetoECF {
 protected:
  vero::testsupport::TToolSandbox pasta{"vero-ecf"};
  std::string Arquivo(const std::string& nome, const std::string& texto) { return pasta.Write(nome, texto); }
  static std::string Ler(const std::string& p) { return vero::testsupport::ReadWholeFile(p); }
};

TEST_F(BlocoX, AssinaXmlDoParametro) {
  EXPECT_EQ(Rodar("ECF.AssinarBlocoX(<Estoque/>)"), "OK: <assinado elemento=\"ReducaoZ\"><Estoque/></assinado>");
  EXPECT_EQ(Rodar("ECF.AssinarBlocoXEstoque(<Estoque/>)"), "OK: <assinado elemento=\"Estoque\"><Estoque/></assinado>");
  EXPECT_EQ(blocoX.Chamadas.back(), "AssinarXML(Estoque|Mensagem)");
}

TEST_F(BlocoX, ArquivoAssinadoNoLugarEOkDuasVezes) {
  const std::string z = Arquivo("z.xml", "<Mensagem><ReducaoZ>1</ReducaoZ></Mensagem>");
  EXPECT_EQ(Rodar("ECF.AssinarBlocoX(" + z + ")"), "OK: OK: " + z);
  EXPECT_EQ(Ler(z), "<assinado elemento=\"ReducaoZ\"><Mensagem><ReducaoZ>1</ReducaoZ></Mensagem></assinado>");
  const std::string e = Arquivo("e.xml", "<Mensagem><Estoque/></Mensagem>");
  EXPECT_EQ(Rodar("ECF.AssinarBlocoX(" + e + ")"), "OK: OK: " + e);
  EXPECT_EQ(Ler(e), "<assinado elemento=\"Estoque\"><Mensagem><Estoque/></Mensagem></assinado>");
  const std::string r = Arquivo("r.xml", "<Mensagem/>");
  EXPECT_EQ(Rodar("ECF.AssinarBlocoXReducaoZ(" + r + ")"), "OK: OK: " + r);
  EXPECT_EQ(blocoX.Chamadas.back(), "AssinarXML(ReducaoZ|Mensagem)");
}

TEST_F(BlocoX, AssinaturaRecusadaDeixaOArquivo) {
  const std::string z = Arquivo("z.xml", "<ReducaoZ/>");
  blocoX.RecusarAssinatura = true;
  EXPECT_EQ(Rodar("ECF.AssinarBlocoX(" + z + ")"), "ERRO: Certificado não informado");
  EXPECT_EQ(Ler(z), "<ReducaoZ/>");
  EXPECT_FALSE(std::filesystem::exists(z + ".tmp"));
}

TEST_F(BlocoX, TransmissaoRecusadaEhErro) {
  const std::string x = Arquivo("x.xml", "<ReducaoZ/>");
  EXPECT_EQ(Rodar("ECF.TransmitirArquivo(" + x + ")"), "OK: <Resposta/>");
  EXPECT_EQ(blocoX.Chamadas.back(), "Transmitir(<ReducaoZ/>)");
  blocoX.Resultado = {false, "", "Arquivo rejeitado"};
  EXPECT_EQ(Rodar("ECF.TransmitirArquivo(<Estoque/>)"), "ERRO: Erro ao enviar\r\nArquivo rejeitado");
  EXPECT_EQ(blocoX.Chamadas.back(), "Transmitir(<Estoque/>)");
}

struct CasoConsulta {
  const char* Linha;
  const char* Requisicao;
  const char* Servico;
};

class ConsultasBlocoX : public ObjetoECF, public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(ConsultasBlocoX, RequisicaoAssinadaVaiAoServicoEmCDATA) {
  blocoX.Resultado = {false, "<Resultado>9</Resultado>", "ignorado"};
  // The service's success flag is not looked at.
  EXPECT_EQ(Rodar(GetParam().Linha), "OK: <Resultado>9</Resultado>");
  ASSERT_EQ(blocoX.Chamadas.size(), 2u);
  EXPECT_EQ(blocoX.Chamadas[0], GetParam().Requisicao);
  EXPECT_EQ(blocoX.Chamadas[1], GetParam().Servico);
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, ConsultasBlocoX,
    ::testing::Values(
        CasoConsulta{"ECF.ConsultarProcessamentoArq(R1)", "GerarRequisicao(0|R1||sem)", "Executar(0|<req>R1</req>|cdata)"},
        CasoConsulta{"ECF.ReprocessarArquivo(R2,erro)", "GerarRequisicao(1|R2|erro|sem)",
                     "Executar(1|<req>R2</req>|cdata)"},
        CasoConsulta{"ECF.CancelarArquivo(R3,duplicado)", "GerarRequisicao(2|R3|duplicado|sem)",
                     "Executar(2|<req>R3</req>|cdata)"},
        CasoConsulta{"ECF.ConsultarHistoricoArq(R4)", "GerarRequisicao(3|R4||com)", "Executar(3|<req>R4</req>|cdata)"},
        CasoConsulta{"ECF.DownloadArquivo(R5,sobra)", "GerarRequisicao(4|R5||sem)", "Executar(4|<req>R5</req>|cdata)"},
        CasoConsulta{"ECF.ListarArquivos(123456789)", "GerarRequisicao(5|123456789||sem)",
                     "Executar(5|<req>123456789</req>|cdata)"},
        CasoConsulta{"ECF.ConsultarPendenciasContrib(987)", "GerarRequisicao(6|987||sem)",
                     "Executar(6|<req>987</req>|cdata)"},
        CasoConsulta{"ECF.ConsultarPendenciasDevPafEcf(11222333000181)", "GerarRequisicao(7|11222333000181||sem)",
                     "Executar(7|<req>11222333000181</req>|cdata)"}));

TEST_F(ObjetoECF, SemBlocoXOsComandosRecusam) {
  TVozuObjetoECF sem{nullptr, ecf};
  for (const char* linha : {"ECF.AssinarBlocoX(<a/>)", "ECF.TransmitirArquivo(<a/>)", "ECF.ListarArquivos(1)"})
    EXPECT_EQ(Rodar(sem, linha), "ERRO: Componente Bloco X não disponível") << linha;
}

}  // namespace
}  // namespace vero::monitor::ecf::teste
