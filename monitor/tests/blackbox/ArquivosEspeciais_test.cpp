// Every command that reads a file a client names, given a pipe without a
// writer or an endless device instead: each is answered at once with an
// error, and the program goes on serving everyone.

#include <sys/stat.h>

#include <chrono>

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

using Relogio = std::chrono::steady_clock;

class ArquivosEspeciais : public NFeSefaz {};

std::string Trocar(std::string texto, const std::string& arquivo) {
  for (size_t p; (p = texto.find("{}")) != std::string::npos;) texto.replace(p, 2, arquivo);
  return texto;
}

TEST_F(ArquivosEspeciais, PipesAndDevicesAreRefusedAtOnce) {
  // /dev is an allowed folder here, so that for the attachment too it is the
  // reader that refuses the device, not the rule on where files may go.
  auto c = Iniciar("Pastas_Permitidas=/dev\r\n",
                   "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=25\r\n");
  ASSERT_TRUE(c);
  const std::string certificado = vero::testsupport::CertificadoClienteSefaz();
  ASSERT_EQ(Pedir(*c, "VOZU.SetCertificado(\"" + certificado + "\",\"" + vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string fifo = Home() + "fila.xml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string comandos[] = {
      "NFE.ValidarNFe(\"{}\")",
      "NFE.AssinarNFe(\"{}\")",
      "NFE.LerNFe(\"{}\")",
      "NFE.CriarNFe(\"{}\")",
      "NFE.ImprimirDANFEPDF(\"{}\")",
      "NFE.ImprimirEventoPDF(\"{}\",\"{}\")",
      "NFE.ImprimirDANFE(\"{}\")",
      "NFE.ImprimirEvento(\"{}\",\"{}\")",
      "NFE.ImprimirInutilizacao(\"{}\")",
      "NFE.ImprimirInutilizacaoPDF(\"{}\")",
      "NFE.EnviarNFe(\"{}\")",
      "NFE.CriarEnviarNFe(\"{}\")",
      "NFE.CriarNFeSEFAZ(\"{}\")",
      "NFE.CriarEnviarNFeSEFAZ(\"{}\")",
      "NFE.ConsultarNFe(\"{}\")",
      "NFE.NFeToTxt(\"{}\")",
      "NFE.GerarIniNFe(\"{}\")",
      "NFE.EnviarEvento(\"{}\")",
      "NFE.XMLEnviarEvento(\"{}\")",
      "NFE.ValidarNFeRegraNegocios(\"{}\")",
      "NFE.EnviarEmail(cliente@vero.test,\"{}\")",
      "NFE.EnviarEmailEvento(cliente@vero.test,\"{}\")",
      "NFE.EnviarEmailInutilizacao(cliente@vero.test,\"{}\")",
      "SAT.ObterIniCFe(\"{}\")",
      "SAT.CriarCFe(\"{}\")",
      "SAT.EnviarCFe(\"{}\")",
      "SAT.SetLogoMarca(\"{}\")",
      "SAT.ImprimirExtratoVenda(\"{}\")",
      "EMAIL.Novo(\"{}\")",
      "EMAIL.AdicionaAnexo(\"{}\")",
      "VOZU.SetCertificado(\"{}\",\"senha\")",
  };
  for (const std::string& especial : {fifo, std::string("/dev/zero")}) {
    for (const std::string& modelo : comandos) {
      const std::string comando = Trocar(modelo, especial);
      // The attachment goes to a message begun just before.
      if (modelo.starts_with("EMAIL.AdicionaAnexo")) {
        ASSERT_EQ(Pedir(*c, "EMAIL.Novo"), "OK: Novo E-mail iniciado!\x03");
      }
      const auto antes = Relogio::now();
      c->Comando(comando);
      const std::optional<std::string> resposta = c->Resposta(5000ms);
      const auto passado = Relogio::now() - antes;
      // No answer: the program hangs on the file, and every later case with it.
      ASSERT_TRUE(resposta) << comando << ": no answer";
      EXPECT_TRUE(resposta->starts_with("ERRO: ")) << comando << ": " << *resposta;
      EXPECT_NE(resposta->find("Arquivo " + especial + " não é um arquivo comum"), std::string::npos)
          << comando << ": " << *resposta;
      EXPECT_LT(passado, 1000ms) << comando << ": " << *resposta;
    }
  }
  // The certificate that worked stays saved: neither the pipe nor the device.
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(ValorIni(ini, "Certificado", "ArquivoPFX"), certificado);
  auto outro = Programa().Conectar(std::stoi(ValorIni(ini, "VeroRevaruz", "TCP_Porta")));
  ASSERT_TRUE(outro && outro->Resposta());
  outro->Comando("VOZU.Ativo");
  EXPECT_EQ(outro->Resposta(), "OK: ATIVO\x03");
}

// The configured size holds for these readers as for the generic commands.
TEST_F(ArquivosEspeciais, FilesOverTheConfiguredSizeAreRefused) {
  auto c = Iniciar("TamanhoMaximoArquivo=1000\r\n");
  ASSERT_TRUE(c);
  const std::string grande = Home() + "grande.xml";
  GravarArquivo(grande, "<a>" + std::string(994, 'g') + "</a>");
  const std::string erro = "Arquivo " + grande + " excede o tamanho máximo de 1000 bytes (TamanhoMaximoArquivo)";
  for (const char* modelo : {"NFE.ValidarNFe(\"{}\")", "SAT.ObterIniCFe(\"{}\")", "EMAIL.Novo(\"{}\")"}) {
    const std::string resposta = Pedir(*c, Trocar(modelo, grande));
    EXPECT_TRUE(resposta.starts_with("ERRO: ")) << modelo << ": " << resposta;
    EXPECT_NE(resposta.find(erro), std::string::npos) << modelo << ": " << resposta;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
