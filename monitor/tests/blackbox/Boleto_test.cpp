// The BOLETO family over TCP on the real program: the section BOLETO
// applied at start, answers compared whole, the configuration written back,
// return files of the CNAB index refused with the file-driving messages,
// and the password of a protected PDF kept out of the log.

#include <filesystem>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using Boleto = CaixaPreta;

const std::string kCedente =
    "[BOLETO]\r\nNome=Cedente Caixa Preta\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=6789\r\nDigitoConta=0\r\n";

TEST_F(Boleto, ListasEContagem) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.ListaCaractTitulo");
  EXPECT_EQ(c->Resposta(),
            Ok("Simples|Vinculada|Caucionada|Descontada|Vendor|Direta|SimplesRapComReg|CaucionadaRapComReg|DiretaEspecial"));
  c->Comando("boleto.totaltituloslista");
  EXPECT_EQ(c->Resposta(), Ok("0"));
  c->Comando("BOLETO.ListaBancos");
  const auto bancos = c->Resposta();
  ASSERT_TRUE(bancos);
  EXPECT_TRUE(bancos->starts_with("OK: BancoDoBrasil|BancoDoBrasilAPI|")) << *bancos;
  EXPECT_TRUE(bancos->ends_with("|BancoAsaas\x03")) << *bancos;
  c->Comando("BOLETO.MontarNossoNumero(0)");
  EXPECT_EQ(c->Resposta(), Erro("Nenhum título encontrado na Lista!"));
  c->Comando("BOLETO.Desconhecido");
  EXPECT_EQ(c->Resposta(), Erro("Comando inválido (desconhecido)"));
}

// The assignor of the section reaches the component at start: the checks
// before the PDF pass and the empty list is what is left to refuse.
TEST_F(Boleto, SecaoAplicadaNaPartida) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.GerarPDF");
  EXPECT_EQ(c->Resposta(), Erro("Nome do cedente não informado"));
  c.reset();
  Programa().Matar();

  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + kCedente);
  Programa().Iniciar();
  c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.GerarPDF");
  EXPECT_EQ(c->Resposta(), Erro("Lista de Boletos está vazia"));
  c->Comando("BOLETO.EnviarEmail(cliente@vero.test)");
  EXPECT_EQ(c->Resposta(), Erro("Erro ao enviar email\r\nLista de Boletos está vazia"));
  // The dispatcher answers now: the default bank has no client yet.
  c->Comando("BOLETO.EnviarBoleto(3)");
  EXPECT_EQ(c->Resposta(),
            Erro("Falha ao Enviar Boleto. \r\nErro: TBoletoWSClassMetodo Gerar Remessa nao Implementado "));
}

TEST_F(Boleto, ConfiguracaoGravadaPelosComandos) {
  const int porta = IniTCP();
  std::filesystem::create_directories(Home() + "pdfs");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando(
      "BOLETO.ConfigurarDados(\"[Cedente]\r\nNome=Loja Vero\r\nCNPJCPF=11222333000181\r\nCodigoCedente=778899\r\n"
      "[Conta]\r\nAgencia=4321\r\nConta=98765\r\nDigitoConta=1\r\n\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.SetOperacaoWS(4)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.SetMotorBoletoRelatorio(2)");
  EXPECT_EQ(c->Resposta(), Erro("Código ou Operação Inválido."));
  c->Comando("BOLETO.SetDiretorioArquivo(" + Home() + "pdfs)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.SetDiretorioArquivo(" + Home() + "nada)");
  EXPECT_EQ(c->Resposta(), Erro("Arquivo não encontrado."));
  c->Comando("BOLETO.InformarToken(abc,01/01/2027)");
  EXPECT_EQ(c->Resposta(), Ok("\r\nOK"));
  // The default bank is Banco do Brasil, which numbers titles by the agreement.
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=1\r\n\",P)");
  EXPECT_EQ(c->Resposta(), Erro("Banco do Brasil requer que o Convênio do Cedente seja informado."));
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Nome"), "Loja Vero");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "CNPJCPF"), "11.222.333/0001-81");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "CodCedente"), "778899");
  // Zero-filled to the bank's account length when it was set.
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Conta"), "000000098765");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "DigitoConta"), "1");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "Operacao"), "4");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "TipoMotorRelatorio"), "0");
  EXPECT_EQ(ValorIni(ini, "BOLETO", "DirArquivoBoleto"), Home() + "pdfs/");
  // The monitor's own section is still there.
  EXPECT_EQ(ValorIni(ini, "VeroRevaruz", "TCP_Porta"), std::to_string(porta));
}

// With the default bank (Banco do Brasil) a Bradesco file is refused;
// remittance files are no returns.
TEST_F(Boleto, RetornosDoIndiceRecusados) {
  const std::string cnab = std::string(VERO_TESTDATA_DIR) + "/cnab/";
  std::filesystem::create_directories(Home() + "ret");
  std::filesystem::copy_file(cnab + "andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret",
                             Home() + "ret/CB.RET");
  std::filesystem::copy_file(cnab + "BoletoNet+boletonet/src/Boleto.Net.Testes/BancoItau/REMESSA.txt",
                             Home() + "ret/REMESSA.TXT");
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.LerRetorno(" + Home() + "ret,CB.RET,0,1)");
  EXPECT_EQ(c->Resposta(), Erro("Arquivo de retorno de banco diferente do Cedente"));
  c->Comando("BOLETO.LerRetorno(" + Home() + "ret,REMESSA.TXT,0,1)");
  EXPECT_EQ(c->Resposta(),
            Erro(Home() + "ret/REMESSA.TXT\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido."));
  c->Comando("BOLETO.LerRetorno(" + Home() + "ret,NADA.RET,0,1)");
  EXPECT_EQ(c->Resposta(), Erro("Arquivo não encontrado:\r\n" + Home() + "ret/NADA.RET"));
}

// The configured engine is the one in place at start (the password
// commands work only on the PDF-writer engine), and the switch is written
// back.
TEST_F(Boleto, MotorDeRelatorio) {
  const int porta = IniTCP();
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + kCedente + "TipoMotorRelatorio=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.GerarPDFComSenha(senha)");
  EXPECT_EQ(c->Resposta(), Erro("Lista de Boletos está vazia"));
  c->Comando("BOLETO.SetMotorBoletoRelatorio(0)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "BOLETO", "TipoMotorRelatorio"), "0");
  c->Comando("BOLETO.GerarPDFComSenha(senha)");
  EXPECT_EQ(c->Resposta(), Erro("A Função GerarPDFComSenha() não funciona com o motor selecionado !"));
  c.reset();
  Programa().Matar();

  // Engine 0 from the file at start.
  Programa().Iniciar();
  c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.GerarPDFBoletoComSenha(0,senha)");
  EXPECT_EQ(c->Resposta(), Erro("A Função GerarPDFBoletoComSenha() não funciona com o motor selecionado !"));
  c->Comando("BOLETO.GerarPDF");
  EXPECT_EQ(c->Resposta(), Erro("Lista de Boletos está vazia"));
  c->Comando("BOLETO.SetMotorBoletoRelatorio(1)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "BOLETO", "TipoMotorRelatorio"), "1");
}

TEST_F(Boleto, SenhaForaDoLog) {
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.GerarPDFComSenha(segredoXYZ,arquivo.pdf)");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->starts_with("ERRO: ")) << *r;
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("BOLETO.GerarPDFComSenha(") != std::string::npos; }));
  EXPECT_EQ(Programa().Log().find("segredoXYZ"), std::string::npos) << Programa().Log();
}

// A bank without a web-service client: sending refuses with the base's
// text, no token comes, the token given stays out of the log and the
// program serves on.
TEST_F(Boleto, BancoSemClienteWeb) {
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + kCedente);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.SelecionaBanco(021)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.InformarToken(tokSegredo987,31/12/2030 10:00:00)");
  EXPECT_EQ(c->Resposta(), Ok("\r\nOK"));
  c->Comando("BOLETO.GerarToken");
  EXPECT_EQ(c->Resposta(), Ok("\r\n[Retorno]\r\nToken=\r\nValidadeToken=31/12/2030 10:00:00\r\n"));
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=77\r\nNossoNumero=1\r\nVencimento=10/10/2030\r\n"
             "ValorDocumento=10,00\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.EnviarBoleto(0)");
  EXPECT_EQ(c->Resposta(),
            Erro("Falha ao Enviar Boleto. \r\nErro: TBoletoWSClassMetodo Gerar Remessa nao Implementado "));
  c->Comando("BOLETO.TotalTitulosLista");
  EXPECT_TRUE(c->Resposta().has_value());
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("BOLETO.TotalTitulosLista") != std::string::npos; }));
  EXPECT_NE(Programa().Log().find("BOLETO.InformarToken(********, 31/12/2030 10:00:00)"), std::string::npos)
      << Programa().Log();
  EXPECT_EQ(Programa().Log().find("tokSegredo987"), std::string::npos) << Programa().Log();
}

// A title index too long for a number names no title: never the first one.
TEST_F(Boleto, IndiceQueNaoCabeNaoEhOPrimeiroTitulo) {
  const int porta = IniTCP();
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + kCedente);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.SelecionaBanco(021)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=77\r\nNossoNumero=1\r\nVencimento=10/10/2030\r\n"
             "ValorDocumento=10,00\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.MontarNossoNumero(0)");
  const auto primeiro = c->Resposta();
  ASSERT_TRUE(primeiro.has_value());
  EXPECT_EQ(primeiro->rfind("OK: ", 0), 0u) << *primeiro;
  const std::pair<const char*, const char*> casos[] = {
      {"BOLETO.MontarNossoNumero(99999999999999999999)",
       "Título de Indice 99999999999999999999 não encontrado na Lista!"},
      {"BOLETO.RetornaCodigoBarras(4294967296)", "Título de Indice 4294967296 não encontrado na Lista!"},
      {"BOLETO.GerarPDFBoleto(18446744073709551616)",
       "Título de Indice 18446744073709551616 não identificado na Lista!"},
  };
  for (const auto& [comando, erro] : casos) {
    c->Comando(comando);
    EXPECT_EQ(c->Resposta(), Erro(erro)) << comando;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
