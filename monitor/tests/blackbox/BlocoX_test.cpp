// The ECF family's Bloco X commands over TCP on the real program: signing
// (judged by xmlsec1 against the test certificate), sending and the eight
// queries against the authorities' stand-in, whose addresses a file in the
// temporary home names; a failing service answers "ERRO: " and the program
// keeps serving.

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "Monitor.h"
#include "RespostasSemMensagem.h"
#include "RespostaSemLimite.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// Drives the running program through its TCP text commands and checks both ends: the answer the
// client reads and, through Ultimo(), the request the local server recorded. SetUp() writes the
// service addresses before a test starts the program, and Iniciar() adds the certificate settings
// and hands back a connected client. Signed XML goes to Verificar(), so the signature is judged by
// a separate tool and not by the program that made it. The server is a single instance shared by
// the tests, which is why SetUp() restarts it each time; failures are set on it after the program
// is up.
class BlocoX : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta());
    // The port is known only at run time, so the file is written here. The two addresses differ
    // only in their path, which lets a test tell from the recorded request which environment was
    // used.
    GravarArquivo(Home() + "VozuBlocoXServicos.ini",
                  "[BlocoX]\r\nURLProducao=" + base + "/producao/wsDfeSiv/BlocoX.asmx\r\nURLHomologacao=" + base +
                      "/homologacao/wsDfeSiv/BlocoX.asmx\r\nNameSpace=http://127.0.0.1/wsDfeSiv/\r\n");
  }

  // geral: further keys of [VeroRevaruz].
  std::unique_ptr<Cliente> Iniciar(const std::string& geral = "") {
    // One key serves both sides: the program gets it in its environment and the password below is
    // encrypted with it. If the two differed, the stored Senha could not be turned back into the
    // certificate's password.
    const std::string chave = "chave-do-teste";
    Programa().Ambiente("VERO_CONFIG_KEY", chave);
    // OpenSSL takes its trusted authorities from this variable, so the local server's HTTPS
    // certificate can be accepted. Like the key, it has to be set before the program starts.
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    const std::string senha = vero::foundation::AsciiToHex(
        vero::foundation::StrCrypt(vero::testsupport::cSenhaClienteSefaz, chave));
    // The text of `geral` comes right before "[ECF]", so each key in it must end in CR LF, as
    // "TamanhoMaximoArquivo=10000\r\n" does; otherwise the section header would become part of the
    // last value.
    const int porta = IniTCP(geral + "[ECF]\r\nModelo=17\r\nPorta=/dev/null\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\n"
                             "HttpLib=3\r\nXmlSignLib=4\r\nArquivoPFX=" + vero::testsupport::CertificadoClienteSefaz() +
                             "\r\nSenha=" + senha + "\r\n[WebService]\r\nUF=SC\r\nAmbiente=1\r\n[Geral]\r\nSalvar=0\r\n");
    return IniciarConectado(porta);
  }


  // The stand-in's record of the last Bloco X request.
  nlohmann::json Ultimo() const {
    // Each match overwrites the one before, so the latest request remains. With no match the
    // result stays a null JSON value.
    nlohmann::json r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "blocox") r = p;
    return r;
  }

  // xmlsec1 over the text, trusting only the certificate of the test pfx.
  int Verificar(const std::string& xml) {
    // The certificate is extracted on the first call only and reused by later ones in the same
    // sandbox. -nokeys and -clcerts leave just the client's own certificate in the PEM. The result
    // is xmlsec1's exit code, 0 when the signature holds.
    if (juiz.Run("test -s cert.pem").exitCode != 0)
      juiz.Must("openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
                vero::testsupport::cSenhaClienteSefaz + " -nokeys -clcerts -out cert.pem");
    juiz.Write("assinado.xml", xml);
    return juiz.Run("xmlsec1 --verify --trusted-pem cert.pem assinado.xml").exitCode;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox juiz{"vero-bb-blocox-juiz"};
};

// Neither text has double quotes or line breaks, so it can be placed as it is inside a quoted
// command argument.
constexpr const char* kReducaoZ =
    "<ReducaoZ><Mensagem><Ecf><NumeroFabricacao>BE0909SC00000012345</NumeroFabricacao></Ecf></Mensagem></ReducaoZ>";
constexpr const char* kEstoque =
    "<Estoque><Mensagem><Estabelecimento><Ie>251234567</Ie></Estabelecimento></Mensagem></Estoque>";

TEST_F(BlocoX, SigningTheTextAndAFileInPlace) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  struct Caso {
    const char* comando;
    const char* xml;
    const char* raiz;
  };
  // The plain command gets a ReducaoZ here and an Estoque in the file loop below, so both roots
  // pass through it.
  for (const Caso& k : {Caso{"AssinarBlocoX", kReducaoZ, "ReducaoZ"},
                        Caso{"AssinarBlocoXReducaoZ", kReducaoZ, "ReducaoZ"},
                        Caso{"AssinarBlocoXEstoque", kEstoque, "Estoque"}}) {
    const std::string r = Pedir(*c, std::string("ECF.") + k.comando + "(\"" + k.xml + "\")");
    // Fatal on purpose: the cut below relies on the "OK: " prefix being there.
    ASSERT_EQ(r.rfind("OK: <", 0), 0u) << k.comando << ": " << r;
    // Drops the four characters of "OK: " and the closing \x03. For "OK: <a/>\x03", nine
    // characters long, this takes four from position 4 and gives "<a/>".
    const std::string assinado = r.substr(4, r.size() - 5);
    // The signature must follow Mensagem directly, inside the root element and not after it.
    EXPECT_NE(assinado.find(std::string("</Mensagem><Signature")), std::string::npos) << assinado;
    EXPECT_NE(assinado.find(std::string("</") + k.raiz + ">"), std::string::npos) << assinado;
    EXPECT_EQ(Verificar(assinado), 0) << k.comando << ": " << assinado;
  }

  // A file is signed where it lies; the plain command picks its root from
  // the text.
  for (const Caso& k : {Caso{"AssinarBlocoX", kEstoque, "Estoque"},
                        Caso{"AssinarBlocoXReducaoZ", kReducaoZ, "ReducaoZ"}}) {
    const std::string arquivo = Home() + "blocox-" + k.comando + ".xml";
    GravarArquivo(arquivo, k.xml);
    // For a file the answer carries its path and not the XML, so the signed text has to be read
    // back from disk.
    EXPECT_EQ(Pedir(*c, std::string("ECF.") + k.comando + "(\"" + arquivo + "\")"), Ok("OK: " + arquivo));
    const std::string assinado = LerArquivo(arquivo);
    EXPECT_NE(assinado.find("<Signature"), std::string::npos) << assinado;
    EXPECT_EQ(Verificar(assinado), 0) << k.comando << ": " << assinado;
  }
}

// A file to sign that is too big, or no regular file, is refused at once
// by every signing command, read no further and left as it was.
TEST_F(BlocoX, SigningRefusesABigFileOrAPipeAtOnce) {
  auto c = Iniciar("TamanhoMaximoArquivo=10000\r\n");
  ASSERT_TRUE(c);
  const std::string grande = Home() + "grande.xml";
  // Blanks after the root keep the XML well formed, so size is the only ground for refusing this
  // file.
  GravarArquivo(grande, std::string(kEstoque) + std::string(20000, ' '));
  // 200 MB without taking the disk: a sparse file.
  const std::string enorme = Home() + "enorme.xml";
  GravarArquivo(enorme, kEstoque);
  std::filesystem::resize_file(enorme, uintmax_t{200} << 20);
  const std::string fila = Home() + "fila.xml";
  // Nothing ever writes to this pipe, so a program that opened it for an ordinary blocking read
  // would hang and give no answer.
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const std::string excede = " excede o tamanho máximo de 10000 bytes (TamanhoMaximoArquivo)";
  const std::pair<std::string, std::string> arquivos[] = {
      {grande, Erro("Arquivo " + grande + excede)},
      {enorme, Erro("Arquivo " + enorme + excede)},
      {fila, Erro("Arquivo " + fila + " não é um arquivo comum")},
  };
  for (const char* comando : {"AssinarBlocoX", "AssinarBlocoXReducaoZ", "AssinarBlocoXEstoque"}) {
    for (const auto& [arquivo, erro] : arquivos) {
      SCOPED_TRACE(std::string(comando) + " " + arquivo);
      // Memory is measured around each command. Growth must stay under 32 MiB, far below the 200
      // MiB that loading the sparse file whole would take, so a refusal that came only after
      // reading it would show.
      const long antes = ResidenteKiB(Programa().Pid());
      EXPECT_EQ(Pedir(*c, std::string("ECF.") + comando + "(\"" + arquivo + "\")", 20000ms), erro);
      EXPECT_LT(ResidenteKiB(Programa().Pid()) - antes, 32L * 1024);
    }
  }
  // The smaller file is compared byte for byte, the sparse one only by its size.
  EXPECT_EQ(LerArquivo(grande), std::string(kEstoque) + std::string(20000, ' '));
  EXPECT_EQ(std::filesystem::file_size(enorme), uintmax_t{200} << 20);
  // Within the bound a file is still signed in place.
  const std::string pequeno = Home() + "pequeno.xml";
  GravarArquivo(pequeno, kEstoque);
  EXPECT_EQ(Pedir(*c, "ECF.AssinarBlocoXEstoque(\"" + pequeno + "\")"), Ok("OK: " + pequeno));
  EXPECT_EQ(Verificar(LerArquivo(pequeno)), 0);
}

TEST_F(BlocoX, SendingAFileAndTheEightQueries) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string arquivo = Home() + "reducaoz.xml";
  GravarArquivo(arquivo, kReducaoZ);
  // Signing comes first and must succeed, because the checks on the recorded request expect a
  // valid signature and exactly the bytes this leaves in the file.
  ASSERT_EQ(Pedir(*c, "ECF.AssinarBlocoXReducaoZ(\"" + arquivo + "\")"), Ok("OK: " + arquivo));

  // The ampersand must come back still escaped as &amp;, or the answer would no longer be
  // well-formed XML.
  EXPECT_EQ(Pedir(*c, "ECF.TransmitirArquivo(\"" + arquivo + "\")"),
            Ok("<Resposta Versao=\"1.0\"><Recibo>ARQ2024000123</Recibo><SituacaoProcessamentoCodigo>0"
               "</SituacaoProcessamentoCodigo><SituacaoProcessamentoDescricao>Aguardando processamento"
               "</SituacaoProcessamentoDescricao><Mensagem>Arquivo recebido &amp; enfileirado</Mensagem></Resposta>"));
  nlohmann::json p = Ultimo();
  // The settings written by Iniciar() have Ambiente=1, and the request is expected at the
  // URLHomologacao address.
  EXPECT_EQ(p["caminho"], "/homologacao/wsDfeSiv/BlocoX.asmx?op=TransmitirArquivo") << p.dump();
  EXPECT_EQ(p["unzip"], 0);
  EXPECT_EQ(p["assinado"], true) << p.value("erro_assinatura", "");
  EXPECT_EQ(p["xml"], LerArquivo(arquivo));

  // `comando` holds the arguments too, and its name may be shorter than the operation's:
  // ConsultarProcessamentoArq must reach the service as ConsultarProcessamentoArquivo.
  struct Caso {
    const char* comando;
    const char* operacao;
    const char* pedido;    // in the request the stand-in received
    const char* resposta;  // the start of the answer
  };
  // The receipts run from ARQ1 to ARQ5 and the other arguments differ as well, so a record left by
  // an earlier case cannot pass for the current one.
  for (const Caso& k : {
           Caso{"ConsultarProcessamentoArq(ARQ1)", "ConsultarProcessamentoArquivo", "<Recibo>ARQ1</Recibo>",
                "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                "<SituacaoOperacaoDescricao>Consulta realizada</SituacaoOperacaoDescricao>"},
           Caso{"ReprocessarArquivo(ARQ2, Arquivo corrigido)", "ReprocessarArquivo",
                "<Recibo>ARQ2</Recibo><Motivo>Arquivo corrigido</Motivo>",
                "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                "<SituacaoOperacaoDescricao>Reprocessamento solicitado</SituacaoOperacaoDescricao>"},
           Caso{"CancelarArquivo(ARQ3, Enviado em duplicidade)", "CancelarArquivo",
                "<Recibo>ARQ3</Recibo><Motivo>Enviado em duplicidade</Motivo>",
                "<RespostaManutencao Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                "<SituacaoOperacaoDescricao>Cancelamento realizado</SituacaoOperacaoDescricao>"},
           Caso{"ConsultarHistoricoArq(ARQ4)", "ConsultarHistoricoArquivo", "<Recibo>ARQ4</Recibo>",
                "<RespostaConsultarHistoricoArquivo Versao=\"1.0\"><SituacaoOperacaoCodigo>1"},
           Caso{"DownloadArquivo(ARQ5)", "DownloadArquivo", "<Recibo>ARQ5</Recibo>",
                "<RespostaDownloadArquivo Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"
                "<SituacaoOperacaoDescricao>Download realizado</SituacaoOperacaoDescricao>"},
           Caso{"ListarArquivos(254123456)", "ListarArquivos", "<IE>254123456</IE>",
                "<RespostaListarArquivos Versao=\"1.0\"><SituacaoOperacaoCodigo>1</SituacaoOperacaoCodigo>"},
           Caso{"ConsultarPendenciasContrib(254123457)", "ConsultarPendenciasContribuinte", "<IE>254123457</IE>",
                "<RespostaConsultarPendenciasContribuinte Versao=\"1.0\"><IE>254123456</IE>"},
           Caso{"ConsultarPendenciasDevPafEcf(11222333000181)", "ConsultarPendenciasDesenvolvedorPafEcf",
                "<CNPJ>11222333000181</CNPJ>",
                "<RespostaConsultarPendenciasDesenvolvedorPafEcf Versao=\"1.0\"><SituacaoOperacaoCodigo>1"},
       }) {
    const std::string r = Pedir(*c, std::string("ECF.") + k.comando);
    // Only the start is compared. ConsultarPendenciasContrib sends 254123457 but expects 254123456
    // back, so the text checked is the server's own and not an echo of the argument.
    EXPECT_EQ(r.rfind(std::string("OK: ") + k.resposta, 0), 0u) << k.comando << ": " << r;
    EXPECT_EQ(r.substr(r.size() - 1), "\x03");
    p = Ultimo();
    EXPECT_EQ(p["caminho"], std::string("/homologacao/wsDfeSiv/BlocoX.asmx?op=") + k.operacao) << p.dump();
    // The action is the NameSpace key from the services file followed by the operation name, which
    // shows that the key was read.
    EXPECT_EQ(p["acao"], std::string("http://127.0.0.1/wsDfeSiv/") + k.operacao);
    const std::string xml = p.value("xml", "");
    // Sent signed inside CDATA; only the history query keeps the declaration.
    EXPECT_EQ(xml.rfind("<![CDATA[", 0), 0u) << k.comando << ": " << xml;
    EXPECT_NE(xml.find(k.pedido), std::string::npos) << k.comando << ": " << xml;
    EXPECT_NE(xml.find("<Signature"), std::string::npos) << k.comando << ": " << xml;
    // Compares two truth values, so it fails both when the history query lacks the declaration and
    // when another query carries it.
    EXPECT_EQ(xml.find("<?xml") != std::string::npos, std::string(k.operacao) == "ConsultarHistoricoArquivo")
        << k.comando << ": " << xml;
  }
}

TEST_F(BlocoX, AFailingServiceAnswersErrorAndTheProgramKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The nested braces build the object {"blocox": {"modo": "http500"}}, since nlohmann::json turns
  // a list of pairs that start with a string into an object.
  servidor.DefinirFalhas({{"blocox", {{"modo", "http500"}}}});
  const std::string r = Pedir(*c, "ECF.ConsultarProcessamentoArq(ARQ1)");
  EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r;
  // The XML itself is the argument this time, so sending is also tried without a file.
  const std::string t = Pedir(*c, std::string("ECF.TransmitirArquivo(\"") + kReducaoZ + "\")");
  EXPECT_EQ(t.rfind("ERRO: ", 0), 0u) << t;

  // A sending the service leaves without a result is refused, naming it.
  servidor.DefinirFalhas({{"blocox", {{"modo", "semResultado"}}}});
  // HTTP succeeds here with status 200, so the error has to come from looking inside the body; its
  // text gives the missing element, the status and the start of what arrived.
  const std::string s = Pedir(*c, std::string("ECF.TransmitirArquivo(\"") + kReducaoZ + "\")");
  EXPECT_EQ(s.rfind("ERRO: Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento "
                    "TransmitirArquivoResult (HTTP 200): <?xml",
                    0),
            0u)
      << s;

  // An empty object lifts the failures. The next query goes over the same connection, so its
  // success shows that neither the program nor the client's session was lost.
  servidor.DefinirFalhas(nlohmann::json::object());
  const std::string d = Pedir(*c, "ECF.DownloadArquivo(ARQ5)");
  EXPECT_EQ(d.rfind("OK: <RespostaDownloadArquivo Versao=\"1.0\">", 0), 0u) << d;
}

// Without a certificate nothing is signed, and the client is told.
TEST_F(BlocoX, SigningWithoutACertificateFailsAndLeavesTheFile) {
  // Iniciar() would configure the certificate, so this test writes a smaller INI and starts the
  // program itself.
  const int porta = IniTCP("[ECF]\r\nModelo=17\r\nPorta=/dev/null\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  // The program speaks first on a new connection. That greeting must be read here, or the next
  // Pedir would take it for the answer to its command.
  ASSERT_TRUE(c && c->Resposta());
  const std::string arquivo = Home() + "estoque.xml";
  GravarArquivo(arquivo, kEstoque);
  const std::string r = Pedir(*c, "ECF.AssinarBlocoXEstoque(\"" + arquivo + "\")");
  EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << r;
  // The failed signing must leave the original bytes, neither emptied nor half written.
  EXPECT_EQ(LerArquivo(arquivo), kEstoque);
  EXPECT_EQ(Pedir(*c, "ECF.Modelo"), Ok("ecfECFVirtual"));
}

// The Bloco X operations answered with what is not their message: ERRO
// naming what was missing.
TEST_F(BlocoX, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The lambda sends each command over the one connection `c`, so one that broke the session would
  // also spoil those after it.
  ConferirRespostasSemMensagem(servidor,
                               {{"blocox", "ECF.ConsultarProcessamentoArq(ARQ1)"},
                                {"blocox", std::string("ECF.TransmitirArquivo(\"") + kReducaoZ + "\")"},
                                {"blocox", "ECF.DownloadArquivo(ARQ5)"}},
                               [&](const std::string& comando) { return Pedir(*c, comando); }, "VOZU.Ativo");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
