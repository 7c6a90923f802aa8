#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>

#include "JanelaTeste.h"
#include "monitor/app/MonitorLog.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {
namespace {

struct CasoMascara {
  const char* comando;
  const char* log;
};

class MascaraTeste : public ::testing::TestWithParam<CasoMascara> {};

TEST_P(MascaraTeste, SecretsNeverReachTheLog) {
  TVozuCmd cmd;
  cmd.SetComando(GetParam().comando);
  EXPECT_EQ(TextoComandoLog(GetParam().comando, cmd), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Comandos, MascaraTeste,
    ::testing::Values(
        CasoMascara{"CNPJ.SetProvedor(cnpjws, usuario, senha)", "CNPJ.SetProvedor(cnpjws, ********, ********)"},
        CasoMascara{"CNPJ.SetProvedor(cnpjws,usuario,)", "CNPJ.SetProvedor(cnpjws, ********, )"},
        CasoMascara{"cnpj.setprovedor(1)", "CNPJ.SetProvedor(1, , )"},
        CasoMascara{"BOLETO.GerarPDFComSenha(segredo,x.pdf)", "BOLETO.GerarPDFComSenha(********, x.pdf)"},
        CasoMascara{"BOLETO.GerarPDFBoletoComSenha(0, segredo)", "BOLETO.GerarPDFBoletoComSenha(0, ********)"},
        CasoMascara{"NFE.SetCertificado(cert.pfx, 1234)", "NFe.SetCertificado(cert.pfx, ********)"},
        CasoMascara{"CTE.SetCertificado(cert.pfx, 1234)", "CTe.SetCertificado(cert.pfx, ********)"},
        CasoMascara{"NFSE.SetCertificado(cert.pfx, 1234)", "NFSe.SetCertificado(cert.pfx, ********)"},
        CasoMascara{"MDFE.SetCertificado(cert.pfx, 1234)", "MDFE.SetCertificado(cert.pfx, ********)"},
        CasoMascara{"NFSE.SetAutenticacaoNFSe(u, s, f, c, a)",
                    "NFSE.SETAUTENTICACAONFSE(u, ********, ********, ********, ********)"},
        CasoMascara{"BOLETO.EnviarEmailBoleto(a,b,c,d,e)", "BOLETO.EnviarEmailBoleto(a, b, c, d, ********)"},
        CasoMascara{"VOZU.SetCertificado(\"/caminho/x.pfx\",\"MinhaSenha2\")",
                    "VOZU.SetCertificado(/caminho/x.pfx, ********)"},
        CasoMascara{"NFE . SetCertificado(x,senha)", "NFe.SetCertificado(x, ********)"},
        CasoMascara{"bpe.setcertificado(x, senha)", "BPE.SetCertificado(x, ********)"},
        CasoMascara{" Boleto .GerarPDFComSenha( segredo ,x.pdf)", "BOLETO.GerarPDFComSenha(********, x.pdf)"},
        // A masked name inside another command's text is only text.
        CasoMascara{"VOZU.SaveToFile(a.txt, NFE.SETCERTIFICADO)", "VOZU.SaveToFile(a.txt, NFE.SETCERTIFICADO)"},
        CasoMascara{"VOZU.Ativo", "VOZU.Ativo"},
        CasoMascara{"NFE.StatusServico", "NFE.StatusServico"},
        // NFC-e security code and its identifier, the technical-responsible code.
        CasoMascara{"NFE.SetCSC(A1B2C3D4E5, 000001)", "NFe.SetCSC(********, ********)"},
        CasoMascara{"NFE.SetToken(A1B2C3D4E5)", "NFe.SetToken(********, )"},
        CasoMascara{"NFE.CSC := A1B2C3D4E5", "NFe.SetCSC(********, )"},
        CasoMascara{"NFE.SetIdToken(000001, A1B2C3D4E5)", "NFe.SetIdToken(********, ********)"},
        CasoMascara{"nfe.setidcsc(000001,A1B2C3D4E5)", "NFe.SetIdCSC(********, ********)"},
        CasoMascara{"NFE.SetRespTecnico(01, CSRTSECRETO)", "NFe.SetRespTecnico(********, ********)"},
        CasoMascara{"BOLETO.InformarToken(tk-123,31/12/2030 23:59:59)",
                    "BOLETO.InformarToken(********, 31/12/2030 23:59:59)"},
        CasoMascara{"SAT.TrocarCodigoAtivacao(velho123,1,novo456)", "SAT.TrocarCodigoAtivacao(********, 1, ********)"},
        CasoMascara{"SAT.AssociarAssinatura(1111111111111122222222222222, SGRa8b9c)",
                    "SAT.AssociarAssinatura(1111111111111122222222222222, ********)"},
        // Secret keys of INI text, in real line breaks or hex escapes.
        CasoMascara{"EMAIL.Novo(\"[EMAIL]\r\nEmail=smtp.outro.test\r\nSenha=segredo\r\nExigeTLS=0\")",
                    "EMAIL.Novo([EMAIL]\\r\\nEmail=smtp.outro.test\\r\\nSenha=********\\r\\nExigeTLS=0)"},
        CasoMascara{"EMAIL.Novo(\"[EMAIL]\\x0D\\x0AUsuario=u\\x0D\\x0Asenha = segredo\")",
                    "EMAIL.Novo([EMAIL]\\r\\nUsuario=u\\r\\nsenha =********)"},
        CasoMascara{"BOLETO.ConfigurarDados(\"[Conta]\nClientID=id-1\nClientSecret=cs-2\nKeyUser=k-3\")",
                    "BOLETO.ConfigurarDados([Conta]\\nClientID=id-1\\nClientSecret=********\\nKeyUser=********)"},
        CasoMascara{"BOLETO.EnviarBoleto(\"[WEBSERVICE]\nAmbiente=1\nClientSecret=cs-ws\n\")",
                    "BOLETO.EnviarBoleto([WEBSERVICE]\\nAmbiente=1\\nClientSecret=********\\n)"},
        CasoMascara{"NFE.CriarNFe(\"[Ide]\nnatOp=VENDA\n[NFCe]\nToken=t1\nIdToken=000001\nCSC=c2\nCSRT=c3\n"
                    "Proxy_Pass=p4\nPassos=5\n\",0)",
                    "NFE.CriarNFe([Ide]\\nnatOp=VENDA\\n[NFCe]\\nToken=********\\nIdToken=********\\nCSC=********\\n"
                    "CSRT=********\\nProxy_Pass=********\\nPassos=5\\n, 0)"},
        // INI text without secrets, and a file name, stay as sent; line
        // breaks are always escaped, so no client writes a line of its own.
        CasoMascara{"NFE.CriarNFe(\"[Ide]\r\nnatOp=VENDA\")", "NFE.CriarNFe(\"[Ide]\\r\\nnatOp=VENDA\")"},
        CasoMascara{"EMAIL.Novo(/ini/email.ini)", "EMAIL.Novo(/ini/email.ini)"},
        CasoMascara{"VOZU.Ativo(\"a\r\n01/01/2027 10:00:00 - OK: forjado\")",
                    "VOZU.Ativo(\"a\\r\\n01/01/2027 10:00:00 - OK: forjado\")"}));

// The parsed command decides, whatever names its parameters hold.
TEST(Mascara, TheParsedCommandDecides) {
  const std::string linha = "NFE.SetCertificado(BOLETO.EnviarEmailBoleto,b,c,d,e)";
  TVozuCmd cmd;
  cmd.SetComando(linha);
  EXPECT_EQ(TextoComandoLog(linha, cmd), "NFe.SetCertificado(BOLETO.EnviarEmailBoleto, ********)");
  EXPECT_EQ(MascararSenha(""), "");
}

// Only GerarToken's answer carries a token, in each answer format.
TEST(Mascara, TokenOfTheGerarTokenAnswer) {
  TVozuCmd gerar;
  gerar.SetComando("BOLETO.GerarToken");
  EXPECT_EQ(TextoRespostaLog("OK: \r\n[Retorno]\r\nToken=eyJ.abc\r\nValidadeToken=09/12/2025\r\n", &gerar),
            "OK: \r\n[Retorno]\r\nToken=********\r\nValidadeToken=09/12/2025\r\n");
  EXPECT_EQ(TextoRespostaLog("OK: \r\n[Retorno]\r\nToken=\r\nValidadeToken=0\r\n", &gerar),
            "OK: \r\n[Retorno]\r\nToken=\r\nValidadeToken=0\r\n");
  EXPECT_EQ(TextoRespostaLog("OK: <Retorno><Token>t1</Token></Retorno>", &gerar),
            "OK: <Retorno><Token>********</Token></Retorno>");
  EXPECT_EQ(TextoRespostaLog("OK: {\"Retorno\":{\"Token\":\"t1\",\"ValidadeToken\":\"x\"}}", &gerar),
            "OK: {\"Retorno\":{\"Token\":\"********\",\"ValidadeToken\":\"x\"}}");
  TVozuCmd outro;
  outro.SetComando("BOLETO.EnviarBoleto(0)");
  EXPECT_EQ(TextoRespostaLog("OK: \r\nToken=fica\r\n", &outro), "OK: \r\nToken=fica\r\n");
  // The NFS-e provider's token answer too, and only that command of NFSE.
  TVozuCmd nfse;
  nfse.SetComando("NFSE.GerarTokenNFSe");
  EXPECT_EQ(TextoRespostaLog("OK: [GerarToken]\r\nSucesso=1\r\nToken=TokenSoftPlan7\r\n"
                             "XmlRetorno={\"access_token\":\"TokenSoftPlan7\",\"expires_in\":1}\r\n",
                             &nfse),
            "OK: [GerarToken]\r\nSucesso=1\r\nToken=********\r\n"
            "XmlRetorno={\"access_token\":\"********\",\"expires_in\":1}\r\n");
  TVozuCmd consulta;
  consulta.SetComando("NFSE.ConsultarLote(1,2)");
  EXPECT_EQ(TextoRespostaLog("OK: \r\nToken=fica\r\n", &consulta), "OK: \r\nToken=fica\r\n");
}

TEST(LinhaLog, StampFormat) {
  vero::rtl::TDateTime quando{};
  ASSERT_TRUE(vero::rtl::TryEncodeDateTime(2024, 3, 7, 9, 5, 4, 0, quando));
  EXPECT_EQ(LinhaComData("texto", quando), "07/03/2024 09:05:04 - texto");
}

using LogJanela = teste::JanelaTeste;

TEST_F(LogJanela, NothingIsWrittenOrShownWithTheLogOff) {
  EscreverIni("[VeroRevaruz]\r\nGravar_Log=0\r\nMostraLogEmRespostasEnviadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  Janela().Restaurar1Click();
  Janela().GravarLog("linha");
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "LOG.TXT"));
  EXPECT_EQ(Controle<TMemo>("mResp").Lines().Count(), 0);
}

TEST_F(LogJanela, ScreenLogKeepsTheLast501Lines) {
  // A channel chosen: the load warns in the log of a monitor page without one.
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nMostraLogEmRespostasEnviadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  Janela().Restaurar1Click();
  for (int i = 1; i <= 600; ++i) Janela().GravarLog("linha " + std::to_string(i));
  const auto& linhas = Controle<TMemo>("mResp").Lines();
  EXPECT_EQ(linhas.Count(), 501);
  EXPECT_EQ(linhas[linhas.Count() - 1], "linha 600");
  EXPECT_EQ(Linhas(Pasta() + "LOG.TXT").size(), 600u);
  const std::regex carimbo(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - linha 1)");
  EXPECT_TRUE(std::regex_match(Linhas(Pasta() + "LOG.TXT")[0], carimbo));
}

// Seconds since 1970 of a line's stamp read as if it were UTC.
long long SegundosDoCarimbo(const std::string& linha) {
  std::tm t{};
  if (!strptime(linha.c_str(), "%d/%m/%Y %H:%M:%S", &t)) return -1;
  return static_cast<long long>(timegm(&t));
}

// Seconds since 1970 by the clock the log reads.
long long SegundosAgora() {
  struct timespec agora {};
  clock_gettime(CLOCK_REALTIME, &agora);
  return static_cast<long long>(agora.tv_sec);
}

// Lines written within the same second share their stamp's making; the
// stamp is still the local time of its line, also right after the zone
// changed.
TEST_F(LogJanela, EachStampIsTheLocalTimeOfItsLine) {
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\n");
  Janela().CarregarConfiguracao(true);
  std::optional<std::string> antes;
  if (const char* tz = std::getenv("TZ")) antes = tz;
  setenv("TZ", "UTC0", 1);
  // The clock the stamp reads: time() may lag it by a tick.
  const long long inicio = SegundosAgora();
  Janela().GravarLog("utc");
  setenv("TZ", "<-03>3", 1);
  Janela().GravarLog("menos tres");
  const long long fim = SegundosAgora();
  if (antes) {
    setenv("TZ", antes->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  const auto linhas = Linhas(Pasta() + "LOG.TXT");
  ASSERT_GE(linhas.size(), 2u);
  const std::string& utc = linhas[linhas.size() - 2];
  const std::string& menosTres = linhas.back();
  ASSERT_NE(utc.find(" - utc"), std::string::npos);
  ASSERT_NE(menosTres.find(" - menos tres"), std::string::npos);
  EXPECT_GE(SegundosDoCarimbo(utc), inicio);
  EXPECT_LE(SegundosDoCarimbo(utc), fim);
  EXPECT_GE(SegundosDoCarimbo(menosTres), inicio - 3 * 3600);
  EXPECT_LE(SegundosDoCarimbo(menosTres), fim - 3 * 3600);
}

TEST_F(LogJanela, MinimisedWindowShowsWhereTheLogGoesOnce) {
  EscreverIni("[VeroRevaruz]\r\nMostraLogEmRespostasEnviadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  Janela().GravarLog("a");
  Janela().GravarLog("b");
  const auto& linhas = Controle<TMemo>("mResp").Lines();
  ASSERT_EQ(linhas.Count(), 2);
  EXPECT_EQ(linhas[0], "Gerando Log em: " + Pasta() + "LOG.TXT");
  EXPECT_EQ(linhas[1], "O Log em tela é apresentado apenas com o VeroRevaruz aberto!");
}

TEST_F(LogJanela, TrimmingKeepsTheLastLines) {
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nLinhas_Log=1000\r\n[ECF]\r\nArqLog=ecf.log\r\n");
  vero::rtl::TStringList ecf;
  for (int i = 1; i <= 1200; ++i) ecf.Add("ecf " + std::to_string(i));
  ecf.SaveToFile(Pasta() + "ecf.log");
  vero::rtl::TStringList curto;
  curto.Add("so uma");
  curto.SaveToFile(Pasta() + "LOG.TXT");
  Janela().CarregarConfiguracao(true);
  Janela().AjustarLogs();

  auto linhas = Linhas(Pasta() + "ecf.log");
  ASSERT_EQ(linhas.size(), 1000u);
  EXPECT_EQ(linhas.front(), "ecf 201");
  EXPECT_EQ(linhas.back(), "ecf 1200");
  auto log = LinhasLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[1], "Ajustando o tamanho do arquivo: " + Pasta() + "ecf.log");
  EXPECT_EQ(log[2], "Numero de Linhas atual: 1200");
  EXPECT_EQ(log[3], "Reduzindo para: 1000 linhas");
}

TEST_F(LogJanela, WithZeroLinesNothingIsTrimmed) {
  EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nLinhas_Log=0\r\n");
  vero::rtl::TStringList log;
  for (int i = 0; i < 50; ++i) log.Add("x");
  log.SaveToFile(Pasta() + "LOG.TXT");
  Janela().CarregarConfiguracao(true);
  Janela().AjustarLogs();
  EXPECT_EQ(Linhas(Pasta() + "LOG.TXT").size(), 50u);
}

}  // namespace
}  // namespace vero::monitor
