// The nine Bloco X operations against the authorities' stand-in: address
// with "?op=", SOAP 1.2 action, body element and parameter, the signed file
// zipped and Base64-encoded (checked with unzip and xmlsec1 there), the
// answers taken out of their escaped result elements into the fields; the
// saved developer request, an HTTP failure, a missing result and a
// malformed answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "documents/blocox/BlocoXWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/tests/blocox/OperacoesBlocoXDeTeste.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::blocox {
namespace {

// Runs the Bloco X operations whole against a local test server and checks both ends: what arrived
// there and what the operation's fields hold afterwards. The fixture points a component at the
// server; a test then sets a request with SetXML, calls Executar and reads the server's record of
// it through Ultimo. DefinirFalhas makes the server give a chosen answer or error instead of its
// normal one. The operation objects belong to ws and are reused between calls, so request, zip and
// fields live on from one Executar to the next, and several tests depend on exactly that.
constexpr const char* cNameSpace = cNameSpaceDeTeste;

// An unsigned processing query as the request files write it.
std::string Consulta(const std::string& ARaiz, const std::string& AConteudo) {
  // The root name goes into both the opening and the closing tag, and the content is inserted as
  // it is, so a caller must pass well-formed XML.
  return "<" + ARaiz + " Versao=\"1.0\"><Mensagem>" + AConteudo + "</Mensagem></" + ARaiz + ">";
}

class OperacoesBlocoX : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is one instance shared by the tests, so records and prepared answers of an
    // earlier test have to be dropped before this one starts.
    servidor.Reiniciar();
    ConfigurarParaStandIn(componente, servidor);
    // Whatever the component saves goes into the sandbox folder, where a test can list it without
    // finding files from elsewhere.
    componente.Configuracoes().Arquivos().SetPathSalvar(pasta.Path("salvos"));
  }

  // The stand-in's record of the last Bloco X request.
  nlohmann::json Ultimo() const { return UltimoPedidoBlocoX(servidor); }

  // A command line's exit status; its output in ASaida.
  static int Rodar(const std::string& AComando, std::string* ASaida = nullptr) {
    // The output is read to its end before pclose, so the command cannot be cut off while it is
    // still writing.
    std::string saida;
    FILE* f = popen((AComando + " 2>&1").c_str(), "r");
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) saida.append(buf, n);
    // On POSIX systems pclose gives a wait status, in which an exit code of 1 shows as 256.
    // Compare the result with 0 only.
    const int rc = pclose(f);
    if (ASaida) *ASaida = saida;
    return rc;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-blocox-ws"};
  TComponenteBlocoX componente;
  // Members are built in the order of declaration, and ws is built from componente, so it has to
  // stay below it.
  TRivaVivudE_WebServices ws{componente};
};

// A signature covers exact content, so the file must come out of the server's unzip just as it was
// signed. The test compares the text and also has the signature checked on the far side.
TEST_F(OperacoesBlocoX, TransmissaoLevaOArquivoAssinadoZipado) {
  const std::string assinado = componente.SSL().Assinar(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ReducaoZ Versao=\"1.0\"><Mensagem><Ecf><NumeroFabricacao>"
      "BE0909SC00000012345</NumeroFabricacao></Ecf></Mensagem></ReducaoZ>",
      "ReducaoZ", "Mensagem");
  TTransmitirArquivoBlocoX& op = ws.TransmitirArquivo();
  op.SetXML(assinado);
  ASSERT_TRUE(op.Executar());

  const nlohmann::json p = Ultimo();
  // The server notes a problem it found under falha. Stopping here prints that reason and not a
  // row of mismatches that follow from it.
  ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
  EXPECT_EQ(p["caminho"], "/homologacao/wsDfeSiv/BlocoX.asmx?op=TransmitirArquivo");
  EXPECT_EQ(p["acao"], "http://127.0.0.1/wsDfeSiv/TransmitirArquivo");
  EXPECT_EQ(p["parametro"], "pXmlCompactado");
  EXPECT_EQ(p["cabecalho"], false);
  EXPECT_EQ(p["unzip"], 0);
  // The zip is made during the call, and its entry takes the name of the operation.
  EXPECT_EQ(p["entrada"], "TransmitirArquivo.xml");
  EXPECT_EQ(p["xml"], assinado);
  EXPECT_EQ(p["assinado"], true) << p.value("erro_assinatura", "");

  EXPECT_EQ(op.Recibo, "ARQ2024000123");
  EXPECT_EQ(op.SituacaoProcCod, 0);
  EXPECT_EQ(op.SituacaoProcStr, "Aguardando processamento");
  EXPECT_EQ(op.Mensagem, "Arquivo recebido & enfileirado");
  // The operation copies the answer into fields of its own, and the reader object behind Resposta
  // holds the same value.
  EXPECT_EQ(op.Resposta().Recibo, "ARQ2024000123");
}

// The zip made before any call names its entry ".xml"; the same text keeps
// it, another one makes a new one at the next call.
TEST_F(OperacoesBlocoX, XMLZipadoSegueOXML) {
  TTransmitirArquivoBlocoX& op = ws.TransmitirArquivo();
  op.SetXML("<ReducaoZ Versao=\"1.0\"><Mensagem/></ReducaoZ>");
  // Asking for the zip makes it on the spot. No operation has run yet, so the entry name has
  // nothing before its extension.
  const std::string antes = op.XMLZipado();
  pasta.Write("antes.b64", antes);
  std::string nomes;
  // The -A option makes openssl take the Base64 as one unbroken line, and unzip -Z1 prints bare
  // entry names, one to a line, hence the line break in the expected text.
  ASSERT_EQ(Rodar("cd '" + pasta.Dir().string() + "' && openssl base64 -d -A -in antes.b64 -out antes.zip && "
                  "unzip -Z1 antes.zip", &nomes), 0) << nomes;
  EXPECT_EQ(nomes, ".xml\n");

  op.SetXML("<ReducaoZ Versao=\"1.0\"><Mensagem/></ReducaoZ>");
  EXPECT_EQ(op.XMLZipado(), antes);
  ASSERT_TRUE(op.Executar());
  // The entry is still named .xml, which proves that Executar sent the zip made earlier; a new one
  // would have been called TransmitirArquivo.xml.
  EXPECT_EQ(Ultimo()["entrada"], ".xml");

  // A different text makes the old zip stale. If it were kept, the server would receive the
  // ReducaoZ again under a call meant for the Estoque.
  op.SetXML("<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
  ASSERT_TRUE(op.Executar());
  EXPECT_EQ(Ultimo()["entrada"], "TransmitirArquivo.xml");
  EXPECT_EQ(Ultimo()["xml"], "<Estoque Versao=\"1.0\"><Mensagem/></Estoque>");
}

// The eight operations other than the sending differ in name, request and answer but travel the
// same way, so one loop makes the calls and a function per case checks the fields.
TEST_F(OperacoesBlocoX, AsOitoConsultasEManutencoes) {
  struct Caso {
    const char* operacao;
    // The lambdas spell out a reference as their return type. Without it they would return a copy,
    // and the loop would run an object other than the one that confere looks at.
    std::function<TWebServiceBlocoX&()> objeto;
    std::string pedido;
    // It fetches the operation from ws again to reach the fields of its concrete class. An ASSERT
    // in it leaves only the lambda, so the loop goes on with the next case.
    std::function<void()> confere;
  };
  // The processing query, the cancellation and the reprocessing share the root Manutencao; the
  // last two add a reason.
  const std::string recibo = Consulta("Manutencao", "<Recibo>ARQ2024000123</Recibo>");
  const std::string motivo = Consulta("Manutencao", "<Recibo>ARQ2024000123</Recibo><Motivo>Erro</Motivo>");
  const Caso casos[] = {
      {"ConsultarProcessamentoArquivo", [&]() -> TWebServiceBlocoX& { return ws.ConsultarProcessamentoArquivo(); },
       recibo,
       [&] {
         auto& o = ws.ConsultarProcessamentoArquivo();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Consulta realizada");
         EXPECT_EQ(o.Recibo, "ARQ2024000123");
         EXPECT_EQ(o.SituacaoProcCod, 1);
         EXPECT_EQ(o.SituacaoProcStr, "Processado");
       }},
      {"ConsultarHistoricoArquivo", [&]() -> TWebServiceBlocoX& { return ws.ConsultarHistoricoArquivo(); },
       Consulta("ConsultarHistoricoArquivo", "<Recibo>ARQ2024000123</Recibo>"),
       [&] {
         auto& o = ws.ConsultarHistoricoArquivo();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Historico encontrado");
         ASSERT_EQ(o.Resposta().Eventos.Count(), 2);
         EXPECT_EQ(o.Resposta().Eventos[1]->Motivo, "Sem pendencias");
       }},
      {"ListarArquivos", [&]() -> TWebServiceBlocoX& { return ws.ListarArquivos(); },
       Consulta("ListarArquivos", "<IE>254123456</IE>"),
       [&] {
         auto& o = ws.ListarArquivos();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Arquivos listados");
         EXPECT_EQ(o.IE, "254123456");
         ASSERT_EQ(o.Resposta().Arquivos.Count(), 1);
         EXPECT_EQ(o.Resposta().Arquivos[0]->NumeroFabricacaoEcf, "BE0909SC00000012345");
       }},
      {"DownloadArquivo", [&]() -> TWebServiceBlocoX& { return ws.DownloadArquivo(); },
       Consulta("DownloadArquivo", "<Recibo>ARQ2024000123</Recibo>"),
       [&] {
         auto& o = ws.DownloadArquivo();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Download realizado");
         EXPECT_EQ(o.Arquivo, "UEsDBBQAAAAIAA==");
         EXPECT_EQ(o.Resposta().Recibo, "ARQ2024000123");
       }},
      {"CancelarArquivo", [&]() -> TWebServiceBlocoX& { return ws.CancelarArquivo(); }, motivo,
       [&] {
         auto& o = ws.CancelarArquivo();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Cancelamento realizado");
         EXPECT_EQ(o.Recibo, "ARQ2024000123");
         EXPECT_EQ(o.SituacaoProcCod, 4);
         EXPECT_EQ(o.SituacaoProcStr, "Cancelado");
       }},
      {"ReprocessarArquivo", [&]() -> TWebServiceBlocoX& { return ws.ReprocessarArquivo(); }, motivo,
       [&] {
         auto& o = ws.ReprocessarArquivo();
         EXPECT_EQ(o.Recibo, "ARQ2024000123");
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Reprocessamento solicitado");
         EXPECT_EQ(o.SituacaoProcCod, 0);
         EXPECT_EQ(o.SituacaoProcStr, "Aguardando reprocessamento");
       }},
      {"ConsultarPendenciasContribuinte", [&]() -> TWebServiceBlocoX& { return ws.ConsultarPendenciasContribuinte(); },
       Consulta("ConsultarPendenciasContribuinte", "<IE>254123456</IE>"),
       [&] {
         auto& o = ws.ConsultarPendenciasContribuinte();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Pendencias consultadas");
         EXPECT_EQ(o.IE, "254123456");
         EXPECT_FALSE(o.Resposta().TransmiteEstoque);
         ASSERT_EQ(o.Resposta().ReducoesZ.ECFs.Count(), 1);
         EXPECT_EQ(o.Resposta().ReducoesZ.ECFs[0]->QuantidadePendencias, 1);
       }},
      {"ConsultarPendenciasDesenvolvedorPafEcf",
       [&]() -> TWebServiceBlocoX& { return ws.ConsultarPendenciasDesenvolvedorPafEcf(); },
       Consulta("ConsultarPendenciasDesenvolvedorPafEcf", "<CNPJ>06157250000116</CNPJ>"),
       [&] {
         auto& o = ws.ConsultarPendenciasDesenvolvedorPafEcf();
         EXPECT_EQ(o.SituacaoOperCod, 1);
         EXPECT_EQ(o.SituacaoOperStr, "Pendencias do desenvolvedor");
         ASSERT_EQ(o.Resposta().Estabelecimentos.Count(), 1);
         EXPECT_EQ(o.Resposta().Estabelecimentos[0]->NomeEmpresarial, "LOJA TESTE LTDA");
         EXPECT_TRUE(o.Resposta().Estabelecimentos[0]->TransmiteEstoque);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operacao);
    // The loop knows only the common base class, which is enough to set the request and run it.
    TWebServiceBlocoX& op = c.objeto();
    op.SetXML(c.pedido);
    ASSERT_TRUE(op.Executar());
    const nlohmann::json p = Ultimo();
    ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
    EXPECT_EQ(p["caminho"], std::string("/homologacao/wsDfeSiv/BlocoX.asmx?op=") + c.operacao);
    EXPECT_EQ(p["acao"], std::string("http://127.0.0.1/wsDfeSiv/") + c.operacao);
    // These operations send their XML as text under pXml, whereas the sending puts a Base64 zip
    // under pXmlCompactado.
    EXPECT_EQ(p["parametro"], "pXml");
    EXPECT_EQ(p["xml"], c.pedido);
    c.confere();
  }
}

TEST_F(OperacoesBlocoX, ProducaoECData) {
  // Only the environment changes, and with it the first part of the path, from homologacao to
  // producao; the operation in the query stays as it was.
  componente.Configuracoes().WebServices().SetAmbiente(TVozuTipoAmbiente::taProducao);
  TListarArquivosBlocoX& op = ws.ListarArquivos();
  op.UsarCData = true;
  op.SetXML("<ListarArquivos Versao=\"1.0\"><Mensagem><IE>254123456</IE></Mensagem></ListarArquivos>");
  ASSERT_TRUE(op.Executar());
  const nlohmann::json p = Ultimo();
  ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
  EXPECT_EQ(p["caminho"], "/producao/wsDfeSiv/BlocoX.asmx?op=ListarArquivos");
  // The section markers are part of the recorded parameter, so the request arrives wrapped and
  // otherwise unchanged.
  EXPECT_EQ(p["xml"], "<![CDATA[<ListarArquivos Versao=\"1.0\"><Mensagem><IE>254123456</IE></Mensagem>"
                      "</ListarArquivos>]]>");
  EXPECT_EQ(op.IE, "254123456");
}

// A request that keeps its declaration sends it inside the CDATA section.
TEST_F(OperacoesBlocoX, DeclaracaoDentroDoCData) {
  TConsultarHistoricoArquivoBlocoX& op = ws.ConsultarHistoricoArquivo();
  op.UsarCData = true;
  op.SetXML("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarHistoricoArquivo Versao=\"1.0\"><Mensagem>"
            "<Recibo>ARQ1</Recibo></Mensagem></ConsultarHistoricoArquivo>");
  ASSERT_TRUE(op.Executar());
  const nlohmann::json p = Ultimo();
  ASSERT_FALSE(p.contains("falha")) << p.value("falha", "");
  // XML allows a declaration only at the very start of a document. Inside a CDATA section it is
  // plain characters, so it can travel within the envelope.
  EXPECT_EQ(p["xml"], "<![CDATA[<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarHistoricoArquivo Versao=\"1.0\">"
                      "<Mensagem><Recibo>ARQ1</Recibo></Mensagem></ConsultarHistoricoArquivo>]]>");
}

// Only the developer query keeps its request and envelope.
TEST_F(OperacoesBlocoX, SoAConsultaDoDesenvolvedorGuardaOPedido) {
  // Both switches are on for the two calls, so the missing files of the first one come from the
  // operation and not from the settings.
  componente.Configuracoes().Geral().SetSalvar(true);
  componente.Configuracoes().WebServices().SetSalvar(true);
  ws.ListarArquivos().SetXML(Consulta("ListarArquivos", "<IE>1</IE>"));
  ASSERT_TRUE(ws.ListarArquivos().Executar());
  ws.ConsultarPendenciasDesenvolvedorPafEcf().SetXML(Consulta("ConsultarPendenciasDesenvolvedorPafEcf", "<CNPJ>1</CNPJ>"));
  ASSERT_TRUE(ws.ConsultarPendenciasDesenvolvedorPafEcf().Executar());
  std::vector<std::string> nomes;
  // The folder is walked with its subfolders, and the first 15 characters of each file name are
  // cut off, leaving the part that can be compared. A shorter name would make substr throw.
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
    if (e.is_regular_file()) nomes.push_back(e.path().filename().string().substr(15));
  // A directory is walked in no fixed order, so the names are sorted. A hyphen sorts before a dot,
  // which puts the soap file first in the expected list.
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"blx-cdv-soap.xml", "blx-cdv.xml"}));
}

// The result element must be found by its local name, whatever its prefix or letter case, since
// servers may write either.
TEST_F(OperacoesBlocoX, ResultadoComPrefixoOuEmOutraCaixa) {
  for (const char* elemento : {"b:ConsultarHistoricoArquivoResult", "CONSULTARHISTORICOARQUIVORESULT"}) {
    SCOPED_TRACE(elemento);
    servidor.DefinirFalhas({{"blocox",
                             {{"modo", "resposta"},
                              {"elemento", elemento},
                              {"texto", "<RespostaConsultarHistoricoArquivo><SituacaoOperacaoCodigo>9"
                                        "</SituacaoOperacaoCodigo><SituacaoOperacaoDescricao>A &lt; B"
                                        "</SituacaoOperacaoDescricao></RespostaConsultarHistoricoArquivo>"}}}});
    TConsultarHistoricoArquivoBlocoX& op = ws.ConsultarHistoricoArquivo();
    op.SetXML(Consulta("ConsultarHistoricoArquivo", "<Recibo>1</Recibo>"));
    ASSERT_TRUE(op.Executar());
    EXPECT_EQ(op.SituacaoOperCod, 9);
    // The sign was escaped within the answer, and the answer again within the result element. Each
    // layer is undone once, in turn; undoing both before parsing would leave a bare sign that
    // breaks the XML.
    EXPECT_EQ(op.SituacaoOperStr, "A < B");
  }
}

// A call without a result element answers false with the fields of the
// previous call cleared; a root the reader does not know leaves them 0.
TEST_F(OperacoesBlocoX, SemResultadoOuRaizDesconhecida) {
  TConsultarProcessamentoArquivoBlocoX& op = ws.ConsultarProcessamentoArquivo();
  op.SetXML(Consulta("Manutencao", "<Recibo>ARQ2024000123</Recibo>"));
  // The successful call fills the fields first, so that finding them empty later means they were
  // cleared and not merely never set.
  ASSERT_TRUE(op.Executar());
  ASSERT_EQ(op.Recibo, "ARQ2024000123");

  // An answer without its result is refused before it is read.
  servidor.DefinirFalhas({{"blocox", {{"modo", "semResultado"}}}});
  try {
    op.Executar();
    ADD_FAILURE() << "taken";
  } catch (const std::exception& e) {
    // Searching backwards from position 0 tests for a beginning. The rest of the message quotes
    // the server's answer and is left out of the comparison.
    EXPECT_EQ(std::string(e.what()).rfind("Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento "
                                          "ConsultarProcessamentoArquivoResult (HTTP 200): <?xml",
                                          0),
              0u)
        << e.what();
  }
  // The fields are cleared although Executar threw, so a caller who catches the error cannot
  // mistake the receipt of the earlier call for a new one.
  EXPECT_EQ(op.Recibo, "");
  EXPECT_EQ(op.SituacaoOperCod, 0);
  EXPECT_EQ(op.SituacaoProcStr, "");

  servidor.DefinirFalhas({{"blocox", {{"modo", "resposta"}, {"texto", "<Resposta><Recibo>X</Recibo></Resposta>"}}}});
  // An unknown root still gives true, with the fields at their initial values. A caller therefore
  // has to look at the operation code as well as at the result.
  EXPECT_TRUE(op.Executar());
  EXPECT_EQ(op.Recibo, "");
  EXPECT_EQ(op.SituacaoOperCod, 0);
}

TEST_F(OperacoesBlocoX, FalhaHTTPERespostaMalFormada) {
  TListarArquivosBlocoX& op = ws.ListarArquivos();
  op.SetXML(Consulta("ListarArquivos", "<IE>254123456</IE>"));

  // The HTTP error must arrive as EVozuDFeException; an exception of another type would pass the
  // catch below and fail the test.
  servidor.DefinirFalhas({{"blocox", {{"modo", "http500"}}}});
  try {
    op.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    // Only the part with the status is looked for, as the message may hold more text around it.
    EXPECT_NE(e.Message().find("Erro HTTP: 500"), std::string::npos) << e.Message();
  }

  // This replaces the HTTP failure: the call now gets a proper answer, and the trouble lies in a
  // date inside it.
  servidor.DefinirFalhas({{"blocox",
                           {{"modo", "resposta"},
                            {"texto", "<RespostaListarArquivos><Arquivos><Arquivo><DataReferencia>2024-13-45"
                                      "</DataReferencia></Arquivo></Arquivos></RespostaListarArquivos>"}}}});
  try {
    op.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    // The date error raised while reading reaches the caller as the library's own exception type,
    // with its message unchanged.
    EXPECT_EQ(e.Message(), "Invalid argument to date encode");
  }
}

TEST_F(OperacoesBlocoX, SemEnderecoNomeiaAOperacao) {
  // The tests run against homologacao unless they say otherwise, so clearing this address leaves
  // the operation with none.
  componente.enderecos.URLHomologacao.clear();
  try {
    ws.DownloadArquivo().Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    // The message names the class of the operation. It comes even though no request was set, so
    // the test needs no SetXML.
    EXPECT_EQ(e.Message(), "URL não definida para: TDownloadArquivoBlocoX");
  }
}

}  // namespace
}  // namespace vero::documents::blocox
