// The eGoverneISS provider through the factory, on the stand-in's echo
// route: the envelope each operation sends (its element, "tem:request",
// the action, the data-contract declarations, the access key as text),
// the batch code carried from the emission's answer to the next batch
// query, and the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/eGoverneISS/eGoverneISSProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// Joins code and description with a colon, so a whole error list can be compared at once, order
// and count included. An entry with an empty code comes out as ":text", which is the form the
// service's own errors take in ErroEMensagens.
std::vector<std::string> Mensagens(TNFSeEventoCollection& lista) {
  std::vector<std::string> d;
  for (int i = 0; i < lista.Count(); ++i) d.push_back(lista[i]->Codigo + ":" + lista[i]->Descricao);
  return d;
}

// The system's answer: the operation's response element around its result.
std::string Resposta(const std::string& AOperacao, const std::string& AResultado) {
  // AResultado goes in raw. Its children must use the "a" prefix declared on the result element,
  // and its text must already be escaped for XML, as in the link's "&amp;".
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + AOperacao +
         "Response xmlns=\"http://tempuri.org/\"><" + AOperacao + "Result xmlns:a=\"urn:dto\">" + AResultado + "</" +
         AOperacao + "Result></" + AOperacao + "Response></s:Body></s:Envelope>";
}

class ProvedoreGoverneISS : public TRotaWsdlTeste {
 protected:
  // May be called again within a test to change environment, as the cancellation loop does. The
  // port goes with the provider's setting of no client certificate on the connection.
  void PrepararEco(bool AHomologacao = false) {
    Preparar({.Provedor = "eGoverneISS", .Versao = "1.00",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-egoverneiss"},
             AHomologacao);
    // Comes back in the batch as eis1:EmailContato, next to the access key.
    nfse.Configuracoes().Geral().Emitente().DadosEmitente.Email = "fiscal@example.com";
  }
  // The last echoed request: its SOAP action and body.
  nlohmann::json Ultimo() const {
    // Entries without a "servico" key, or with another service, are skipped. The result stays a
    // null JSON value when no request matched.
    nlohmann::json ultimo;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "nfse") ultimo = p;
    return ultimo;
  }
  // Headers are logged as whole lines, and 12 is the length of "SOAPAction: ". The "?" keeps a
  // request without the header apart from one whose action is empty.
  static std::string Acao(const nlohmann::json& p) {
    for (const auto& c : p["cabecalhos"]) {
      const std::string linha = c;
      if (linha.rfind("SOAPAction: ", 0) == 0) return linha.substr(12);
    }
    return "?";
  }
  // Lote is both input and output: the batch number set here is replaced by the code read from the
  // answer, so "30" becomes "2024000123" in LoteECodigoDoLote. The outcome is read from Emite, as
  // nothing is returned.
  void Emitir(TmodoEnvio AModo, const std::string& ALote = "30") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = AModo;
    e.Lote = ALote;
    provedor->Emite();
  }
};

TEST_F(ProvedoreGoverneISS, FabricaEConfiguracao) {
  PrepararEco();
  ASSERT_NE(dynamic_cast<TVozuNFSeProvidereGoverneISS*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.NomeAtributoId, "");
  // The batch tests emit with meAutomatico and expect RTC_EmitirNFELote, the batch operation.
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  const auto& sd = g.ServicosDisponibilizados;
  // One expectation covers the five offered services, and the next covers the three not offered,
  // so a failure does not tell which flag changed.
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.EnviarUnitario && sd.ConsultarLote && sd.ConsultarRps && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.ConsultarSituacao || sd.ConsultarNfse);
  EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "eis");
  EXPECT_TRUE(provedor->GetConfigMsgDados().ConsultaLoteComNumeroLote);
  // A schema check would have no document to judge: the batch query's XmlEnvio, for one, is two
  // sibling elements whose prefix is declared only in the envelope.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// A batch: the notes renamed for it, the key and e-mail; its answer's first
// alert gives the batch code the next batch query sends, and the query
// after that sends the response's batch number, or refuses without one.
TEST_F(ProvedoreGoverneISS, LoteECodigoDoLote) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  Notas({"10", "11"});
  // Only one generated note is returned for the two sent, so a single summary is expected below.
  // The last 20 characters of the message are " do lote: 2024000123", whose digits are the batch
  // code.
  servidor.DefinirRespostaNFSe(
      200, Resposta("RTC_EmitirNFELote",
                    "<a:Erro>false</a:Erro><a:Mensagem>Lote recebido com sucesso. Codigo do lote: 2024000123"
                    "</a:Mensagem><a:NotaFiscalGerada><a:Numero>77</a:Numero><a:Autenticador>AB12</a:Autenticador>"
                    "<a:Link>https://e.example/n?x=1&amp;y=2</a:Link></a:NotaFiscalGerada>"));
  Emitir(TmodoEnvio::meAutomatico);
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  auto p = Ultimo();
  EXPECT_EQ(Acao(p), "http://tempuri.org/INotaFiscalEletronicaServico/RTC_EmitirNFELote");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns:tem=\"http://tempuri.org/\""), std::string::npos) << corpo.substr(0, 600);
  EXPECT_NE(corpo.find("xmlns:eis1=\"http://schemas.datacontract.org/2004/07/"
                       "Eissnfe.Dominio.DataTransferObject.Prestador\""),
            std::string::npos);
  // The key holds a quote, "&" and "<". Each must be escaped exactly once here: unescaped they
  // would break the envelope, and escaped twice the service would read a different key.
  EXPECT_NE(corpo.find("<tem:RTC_EmitirNFELote><tem:request><eis:Notas><eis1:ChaveAutenticacao>AcessoQ8&quot;&amp;"
                       "&lt;</eis1:ChaveAutenticacao><eis1:EmailContato>fiscal@example.com</eis1:EmailContato>"
                       "<eis1:Notas><eis1:NotaFiscalLote_RTC_DTO>"),
            std::string::npos)
      << corpo.substr(0, 1500);
  EXPECT_EQ(corpo.find("<eis:NotaFiscal>"), std::string::npos);
  EXPECT_EQ(ws.Emite.Lote, "2024000123");
  EXPECT_EQ(ws.Emite.NumeroNota, "77");
  EXPECT_EQ(ws.Emite.CodigoVerificacao, "AB12");
  EXPECT_EQ(ws.Emite.Link, "https://e.example/n?x=1&y=2");
  ASSERT_EQ(ws.Emite.Resumos().Count(), 1);

  servidor.DefinirRespostaNFSe(200, Resposta("RTC_ConsultarLote", "<a:Erro>false</a:Erro>"));
  // A number unlike the kept code shows which of the two is sent: the code from the emission wins
  // over the field.
  ws.ConsultaLoteRps.Lote = "999";
  provedor->ConsultaLoteRps();
  EXPECT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.XmlEnvio(),
            "<eis:ChaveAutenticacao>AcessoQ8&quot;&amp;&lt;</eis:ChaveAutenticacao><eis:CodigoLote>2024000123"
            "</eis:CodigoLote>");
  EXPECT_EQ(Acao(Ultimo()), "http://tempuri.org/INotaFiscalEletronicaServico/RTC_ConsultarLote");
  // The same number now goes out, since the previous query used up the kept code.
  ws.ConsultaLoteRps.Lote = "999";
  provedor->ConsultaLoteRps();
  EXPECT_NE(ws.ConsultaLoteRps.XmlEnvio().find("<eis:CodigoLote>999</eis:CodigoLote>"), std::string::npos);
  // With neither a kept code nor a number, the query ends in X111. The list is compared whole, so
  // nothing from the earlier queries may remain in it.
  ws.ConsultaLoteRps.Lote.clear();
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Mensagens(ws.ConsultaLoteRps.Erros()), std::vector<std::string>{"X111:Número do Lote não informado."});

  ConferirSegredosMascarados();
}

// The code is the digits of the first alert's last 20 characters.
TEST_F(ProvedoreGoverneISS, CodigoDoLoteDosUltimos20Caracteres) {
  PrepararEco();
  // The second message ends in 24 digits, so the first four, "1234", fall outside the window. The
  // third has only 17 characters and is read whole, which joins its 7 to the 42.
  const struct {
    const char* mensagem;
    const char* lote;
  } casos[] = {{"Lote recebido. Codigo 1234567890", "1234567890"},
               // Of a longer number only what the last 20 characters hold.
               {"Codigo: 123456789012345678901234", "56789012345678901234"},
               // A digit of the sentence inside them stays.
               {"Lote 7, codigo 42", "742"},
               {"Sem numero", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    Notas({"10"});
    servidor.DefinirRespostaNFSe(200, Resposta("RTC_EmitirNFELote", std::string("<a:Erro>false</a:Erro><a:Mensagem>") +
                                                                        c.mensagem + "</a:Mensagem>"));
    Emitir(TmodoEnvio::meAutomatico);
    // The last case expects an empty Lote although Emitir had set "30", so the field is
    // overwritten even when the message has no digits.
    EXPECT_EQ(nfse.WebService().Emite.Lote, c.lote);
    // The provider keeps its own copy, which the next batch query sends. The cases share one
    // provider, so the final empty value also shows that the "742" before it does not linger.
    EXPECT_EQ(dynamic_cast<TVozuNFSeProvidereGoverneISS*>(provedor)->CodigoLote, c.lote);
  }
}

// One note, the RPS query and the cancellation in both environments.
TEST_F(ProvedoreGoverneISS, UnitarioConsultaECancelamento) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  Notas({"10"});
  servidor.DefinirRespostaNFSe(
      200, Resposta("RTC_EmitirNFE", "<a:Erro>false</a:Erro><a:NotaFiscalGerada><a:Numero>78</a:Numero>"
                                     "</a:NotaFiscalGerada>"));
  Emitir(TmodoEnvio::meUnitario);
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(Acao(Ultimo()), "http://tempuri.org/INotaFiscalEletronicaServico/RTC_EmitirNFE");
  // A search backwards limited to position 0 is a prefix test. A single note is wrapped in
  // NotaFiscal_RTC, while the batch lists its notes as NotaFiscalLote_RTC_DTO.
  EXPECT_EQ(ws.Emite.XmlEnvio().rfind("<eis:NotaFiscal_RTC>", 0), 0u) << ws.Emite.XmlEnvio().substr(0, 200);
  EXPECT_EQ(ws.Emite.NumeroNota, "78");

  // The query names its fields differently from the emission: CodigoAutenticidade and LinkNFE
  // here, Autenticador and Link there. Both pairs must end up as verification code and link, with
  // "&amp;" decoded.
  servidor.DefinirRespostaNFSe(
      200, Resposta("RTC_ConsultarNFE", "<a:Erro>false</a:Erro><a:NotasGeradas><a:NotaFiscalConsultaDTO>"
                                        "<a:Numero>78</a:Numero><a:CodigoAutenticidade>ZX</a:CodigoAutenticidade>"
                                        "<a:LinkNFE>l?a&amp;b</a:LinkNFE></a:NotaFiscalConsultaDTO></a:NotasGeradas>"));
  ws.ConsultaNFSeporRps.NumRPS = "10";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlEnvio().find("<eis:NumeroReciboUnico>10</eis:NumeroReciboUnico>"),
            std::string::npos);
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodVerificacao, "ZX");
  EXPECT_EQ(ws.ConsultaNFSeporRps.Link, "l?a&b");
  ws.ConsultaNFSeporRps.NumRPS.clear();
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Mensagens(ws.ConsultaNFSeporRps.Erros()), std::vector<std::string>{"X102:Número do RPS/DPS não informado."});

  // Production is answered here; homologation's message is what counts.
  for (const bool homologacao : {false, true}) {
    SCOPED_TRACE(homologacao);
    // The environment is given at preparation, so each pass prepares again and sets its reply
    // afterwards.
    PrepararEco(homologacao);
    servidor.DefinirRespostaNFSe(200, Resposta("Cancelar", "<a:Erro>false</a:Erro>"));
    nfse.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "78";
    provedor->CancelaNFSe();
    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    // The two elements are matched as one string, so their order and adjacency count too.
    EXPECT_NE(k.XmlEnvio().find(std::string("<eis:Homologacao>") + (homologacao ? "true" : "false") +
                                "</eis:Homologacao><eis:NumeroNota>78</eis:NumeroNota>"),
              std::string::npos);
    if (homologacao) continue;
    EXPECT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
    EXPECT_EQ(Acao(Ultimo()), "http://tempuri.org/INotaFiscalEletronicaServico/Cancelar");
  }
  // The loop ended on homologation, so this check of the missing number runs in that environment.
  nfse.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe.clear();
  provedor->CancelaNFSe();
  EXPECT_EQ(Mensagens(nfse.WebService().CancelaNFSe.Erros()),
            std::vector<std::string>{"X108:Número da NFSe não informado."});
}

// The result element's flag: "false" with a message an alert, without one
// nothing; anything else an error, with the service's text or a fixed one.
TEST_F(ProvedoreGoverneISS, ErroEMensagens) {
  PrepararEco();
  // Expected texts start with ":" because these errors carry no code. Only the exact lowercase
  // "false" counts as success for the flag, and even then a MensagemErro inside a note makes the
  // query fail, as the last case shows.
  const struct {
    const char* nome;
    std::string resultado;
    std::vector<std::string> erros;
    int alertas;
  } casos[] = {
      {"false without a message", "<a:Erro>false</a:Erro><a:Mensagem></a:Mensagem>", {}, 0},
      {"true without texts", "<a:Erro>true</a:Erro>", {":Ocorreu um erro, sem retorno do provedor"}, 0},
      {"missing flag", "<a:MensagemErro>Chave invalida</a:MensagemErro>", {":Chave invalida"}, 0},
      {"False is not false", "<a:Erro>False</a:Erro><a:Mensagem>Falhou &amp; parou</a:Mensagem>",
       {":Falhou & parou"}, 0},
      {"a note's own error",
       "<a:Erro>false</a:Erro><a:NotasGeradas><a:NotaFiscalLoteGeradaDTO><a:MensagemErro>RPS 10 recusado"
       "</a:MensagemErro></a:NotaFiscalLoteGeradaDTO></a:NotasGeradas>",
       {":RPS 10 recusado"}, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, Resposta("RTC_ConsultarLote", c.resultado));
    // No batch was emitted in this test, so no code is kept and this number is sent. Left empty,
    // it would give X111 instead of the error under test.
    nfse.WebService().ConsultaLoteRps.Lote = "5";
    provedor->ConsultaLoteRps();
    // The same response object serves each case, so an exact match also requires that a query
    // starts with an empty error list.
    EXPECT_EQ(Mensagens(nfse.WebService().ConsultaLoteRps.Erros()), c.erros);
    EXPECT_EQ(nfse.WebService().ConsultaLoteRps.Alertas().Count(), c.alertas);
    EXPECT_EQ(nfse.WebService().ConsultaLoteRps.Sucesso, c.erros.empty());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
