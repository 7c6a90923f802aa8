// The Governa provider through the factory: against the stand-in's
// "governa" row on the port that asks for no client certificate (each
// "tem" operation with the message escaped in "pArquivoXML") for what
// travels, and on the echo route for the flags the system may give.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "documents/nfse/providers/Governa/GovernaProvider.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse::testes {
namespace {

// A test first calls PrepararRota or PrepararEco, which set up the component and provedor. On the
// route the server judges the message and gives its own answers; on the echo address the test sets
// the answer beforehand with DefinirRespostaNFSe. The helpers then read the last request, its
// message and the error codes.
class ProvedorGoverna : public TRotaWsdlTeste {
 protected:
  // AParams goes into the city's entry as it is, so it needs its own line end; an empty text
  // leaves the file version out.
  void PrepararRota(const std::string& AParams = "Params=VersaoArquivo:3\n") {
    Preparar({.Provedor = "Governa", .Rota = "governa", .LinhasCidade = AParams, .SemCertificado = true});
    auto& e = nfse.Configuracoes().Geral().Emitente();
    // Punctuated on purpose: the message must carry the digits only, 123456.
    e.InscMun = "12.345-6";
  }
  // Gives a full address instead of a route name. The registration number is not set here, so
  // these tests cannot check it in the message.
  void PrepararEco() {
    Preparar({.Provedor = "Governa", .LinhasCidade = "Params=VersaoArquivo:3\n",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-governa"});
  }
  // A cast to a reference throws std::bad_cast when the factory made another class, so a wrong
  // provider cannot go unnoticed.
  TVozuNFSeProviderGoverna& Governa() { return dynamic_cast<TVozuNFSeProviderGoverna&>(*provedor); }
  nlohmann::json Ultimo() const {
    const std::vector<nlohmann::json> v = Pedidos();
    // back() on an empty vector is undefined behaviour. With nothing logged the failure is
    // recorded and an empty object returned, from which the later value() calls take their
    // defaults, so the test goes on to its other checks.
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
  // The message as the route read it: the "tem:pArquivoXML" content,
  // decoded once.
  static std::string Mensagem(const nlohmann::json& p) {
    // The operations take one argument. With another number of parts a marker text is returned, so
    // the searches that follow fail with a readable cause.
    if (!p.contains("partes") || p["partes"].size() != 1) return "(sem pArquivoXML)";
    return p["partes"][0].value("xml", "");
  }
  // Keeps the order of the errors, so comparing the result with a vector checks the count, the
  // codes and their order at once.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  // Builds the SOAP answer of an operation. The content is escaped, so "<a>" travels as
  // "&lt;a&gt;": the Result element holds text that the provider must decode and parse as a second
  // document.
  static std::string Resposta(const std::string& AOperacao, const std::string& AConteudo) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
           AOperacao + "Response xmlns=\"http://tempuri.org/\"><" + AOperacao + "Result>" +
           vero::foundation::EscaparTextoXml(AConteudo) + "</" + AOperacao + "Result></" + AOperacao +
           "Response></soap:Body></soap:Envelope>";
  }
};

TEST_F(ProvedorGoverna, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderGoverna*>(provedor), nullptr);
  EXPECT_EQ(Governa().VersaoArquivo, "3");
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  // With "||" under EXPECT_FALSE, every flag named must be off; with "&&" under EXPECT_TRUE, every
  // one must be on.
  EXPECT_FALSE(g.ConsultarLoteAposEnvio || g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  // The provider identifies the sender by this key in the message, which fits the two certificate
  // flags being off.
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarRps && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteSincrono || s.ConsultarLote || s.ConsultarNfse || s.ConsultarSituacao);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_FALSE(a.Rps || a.LoteRps || a.CancelarNFSe || a.ConsultarNFSeRps);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "http://tempuri.org/");
  // Prepared a second time without the Params line, to show that the version is empty when the
  // city gives none. g, s and a were taken from the first preparation, so they are not read after
  // this point.
  PrepararRota("");
  EXPECT_EQ(Governa().VersaoArquivo, "");
}

// The three operations against the route, with no client certificate: the
// batch of two notes, RPS 10 with its code and note 301's cancellation.
// The access key and the reason, with a quote, "&" and "<", arrive as text
// (the route decodes the argument once and parses the message); the key
// is masked in every saved file.
TEST_F(ProvedorGoverna, TresOperacoesPelaRota) {
  PrepararRota();
  Notas({"10", "11"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(ws.Emite.Resumos().Count(), 2);
  EXPECT_EQ(ws.Emite.Resumos()[0]->NumeroNota, "301");
  // The "&" shows that the description was decoded on its way out of the answer.
  EXPECT_EQ(ws.Emite.Resumos()[1]->DescSituacao, "Emitida & registrada");
  // The last item's values stay in the response.
  EXPECT_EQ(ws.Emite.NumeroNota, "302");
  EXPECT_EQ(ws.Emite.NumeroRps, "11");
  EXPECT_EQ(ws.Emite.CodigoVerificacao, "BBB2");
  EXPECT_EQ(ws.Emite.Situacao, "V");
  nlohmann::json p = Ultimo();
  ConferirPedido(p, "RecepcionarLoteRps", false);
  EXPECT_EQ(p.value("soapaction", ""), "http://tempuri.org/RecepcionarLoteRps");
  std::string m = Mensagem(p);
  // The registration's digits, the file version, the key; no batch
  // number, each RPS plain.
  EXPECT_EQ(m.rfind("<tcLoteRps><tsCodCadBic>123456</tsCodCadBic><tsVrsArq>3</tsVrsArq><tsChvAcs>", 0), 0u)
      << m.substr(0, 400);
  // The key holds characters that are escaped in the message, so xmllint reads the element and the
  // decoded value is compared; a plain search would depend on how the escape is spelled.
  EXPECT_EQ(TextoLidoPorXmllint(m, "tsChvAcs"), kChaveAcessoTeste) << m.substr(0, 400);
  // The first RPS follows the key directly, which shows that batch number 12, set above, is not
  // written.
  EXPECT_NE(m.find("</tsChvAcs><tcRps><tcInfRps>"), std::string::npos) << m.substr(0, 400);
  EXPECT_EQ(RegistroOcorrencias(m, "<tcRps>"), 2);
  // The configured namespace belongs to the SOAP operation; the message inside carries no
  // declaration of its own.
  EXPECT_EQ(m.find(" xmlns"), std::string::npos) << m.substr(0, 400);
  EXPECT_EQ(m.find("<?xml"), std::string::npos);
  EXPECT_EQ(m.find("Signature"), std::string::npos);

  // This query needs the RPS number and its verification code; EntradasAusentes covers each one
  // missing.
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.CodVerificacao = "AAA1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "301");
  EXPECT_EQ(ws.ConsultaNFSeporRps.DescSituacao, "Nota normal");
  p = Ultimo();
  ConferirPedido(p, "RecepcionarConsultaRPS", false);
  EXPECT_NE(Mensagem(p).find("</tsChvAcs><tcInfConsultaRPS><tsNumRPS>10</tsNumRPS>"
                             "<tsCodVer>AAA1</tsCodVer></tcInfConsultaRPS></tcConsultaRPS>"),
            std::string::npos);
  EXPECT_EQ(TextoLidoPorXmllint(Mensagem(p), "tsChvAcs"), kChaveAcessoTeste);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodVerificacao = "AAA1";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Erro \"grave\" & <x>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(ws.CancelaNFSe.NumeroNota, "301");
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Cancelada");
  p = Ultimo();
  ConferirPedido(p, "RecepcionarLoteNotasCanceladas", false);
  m = Mensagem(p);
  // Stops at the opening tag of the reason. The reason has special characters, so its content is
  // compared decoded, through xmllint, further down.
  EXPECT_NE(m.find("<tcNotCan><tcInfNotCan><tsNumNot>301</tsNumNot><tsCodVer>AAA1</tsCodVer><tsDesMotCan>"),
            std::string::npos)
      << m;
  EXPECT_NE(m.find("</tsDesMotCan></tcInfNotCan></tcNotCan></tcLoteCancelamento>"), std::string::npos) << m;
  EXPECT_EQ(TextoLidoPorXmllint(m, "tsDesMotCan"), "Erro \"grave\" & <x>") << m;
  EXPECT_EQ(TextoLidoPorXmllint(m, "tsChvAcs"), kChaveAcessoTeste);
  // Comes last so that the files saved by all three operations are covered.
  ConferirSegredosMascarados();
}

TEST_F(ProvedorGoverna, EntradasAusentes) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  const struct {
    const char* caso;
    const char* rps;
    const char* codigo;
    const char* esperado;
  } consultas[] = {{"no RPS", "", "AAA1", "X102"}, {"no code", "10", "", "X117"}};
  for (const auto& c : consultas) {
    SCOPED_TRACE(c.caso);
    // Clears the row before, so the codes compared below come from this call alone.
    ws.ConsultaNFSeporRps.Clear();
    ws.ConsultaNFSeporRps.NumRPS = c.rps;
    ws.ConsultaNFSeporRps.CodVerificacao = c.codigo;
    provedor->ConsultaNFSeporRps();
    EXPECT_EQ(Codigos(ws.ConsultaNFSeporRps), std::vector<std::string>{c.esperado});
  }
  // The first row lacks everything and still gives only X108, so the checks stop at the first
  // missing field. The second has a reason and the third a code, so X117 and X110 each stand for
  // one missing field.
  const struct {
    const char* caso;
    const char* numero;
    const char* codigo;
    const char* motivo;
    const char* esperado;
  } cancelamentos[] = {{"nothing", "", "", "", "X108"},
                       {"no code", "301", "", "m", "X117"},
                       {"no reason", "301", "AAA1", "", "X110"}};
  for (const auto& c : cancelamentos) {
    SCOPED_TRACE(c.caso);
    ws.CancelaNFSe.Clear();
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = c.numero;
    ws.CancelaNFSe.InfCancelamento().CodVerificacao = c.codigo;
    ws.CancelaNFSe.InfCancelamento().MotCancelamento = c.motivo;
    provedor->CancelaNFSe();
    EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{c.esperado});
  }
  // Read after both loops: none of the five incomplete requests reached the server.
  EXPECT_TRUE(Pedidos().empty());
}

// The flags of the replies, on the echo route.
TEST_F(ProvedorGoverna, BandeirasDasRespostas) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  // Builds one result item. descricao is ready-made XML, so an empty text leaves the description
  // element out altogether.
  const auto item = [](const char* rps, const char* nota, const char* flag, const char* descricao) {
    return std::string("<tcInfRetRps><tsNumRps>") + rps + "</tsNumRps><tsNumNot>" + nota + "</tsNumNot><tsFlgRet>" +
           flag + "</tsFlgRet>" + descricao + "</tcInfRetRps>";
  };
  // Each row gives the content of the answer, the error codes and descriptions expected from it,
  // and the number of summaries. In the row without tsDesOco the description is the text of all
  // children run together: "E" and "sem acesso" give "Esem acesso". In the row with a refused
  // item, all three results become summaries and only the second becomes an error.
  const struct {
    const char* caso;
    std::string conteudo;
    // {""} is one error with an empty code, not an empty list; the check of Sucesso below depends
    // on that difference.
    std::vector<std::string> erros;
    std::vector<std::string> descricoes;
    int resumos;
  } emissoes[] = {
      {"a valid validation item adds nothing",
       "<tcValidaLoteRps><tsFlgEtt>V</tsFlgEtt><tsDesOco>ok</tsDesOco></tcValidaLoteRps>", {}, {}, 0},
      {"an empty flag is an error with an empty code",
       "<tcValidaLoteRps><tsFlgEtt></tsFlgEtt><tsDesOco>Chave invalida</tsDesOco></tcValidaLoteRps>", {""},
       {"Chave invalida"}, 0},
      {"a flag without description: the item's whole text",
       "<tcValidaLoteRps><tsFlgEtt>E</tsFlgEtt><tsOutro>sem acesso</tsOutro></tcValidaLoteRps>", {"E"},
       {"Esem acesso"}, 0},
      {"three results, one refused",
       "<tcRetRps>" + item("1", "91", "V", "<tsDesOco>a</tsDesOco>") + item("2", "", "R", "<tsDesOco>b</tsDesOco>") +
           item("3", "93", "V", "<tsDesOco>c</tsDesOco>") + "</tcRetRps>",
       {"R"}, {"b"}, 3},
      {"a result list without items", "<tcRetRps></tcRetRps>", {"X203"}, {}, 0},
  };
  for (const auto& c : emissoes) {
    SCOPED_TRACE(c.caso);
    // The answer must be in place before Emite sends.
    servidor.DefinirRespostaNFSe(200, Resposta("RecepcionarLoteRps",
                                               "<tcRetornoLoteRps>" + c.conteudo + "</tcRetornoLoteRps>"));
    // One RPS is sent whatever the answer lists: the row with three results still gives three
    // summaries, so they follow the answer and not the notes sent.
    Notas({"1"});
    ws.Emite.Lote = "5";
    provedor->Emite();
    EXPECT_EQ(Codigos(ws.Emite), c.erros) << ErrosDaRespostaNFSe(ws.Emite);
    // Bounded by both sizes, so a missing error shows up in the comparison of codes above instead
    // of as an access past the end.
    for (size_t i = 0; i < c.descricoes.size() && i < static_cast<size_t>(ws.Emite.Erros().Count()); ++i)
      EXPECT_EQ(ws.Emite.Erros()[i]->Descricao, c.descricoes[i]);
    EXPECT_EQ(ws.Emite.Resumos().Count(), c.resumos);
    // Success means exactly that no error was found; the first row succeeds without any summary.
    EXPECT_EQ(ws.Emite.Sucesso, c.erros.empty());
  }
  // The last item's values stay in the response.
  servidor.DefinirRespostaNFSe(200, Resposta("RecepcionarLoteRps", "<tcRetornoLoteRps><tcRetRps>" +
                                                                       item("1", "81", "V", "") + item("4", "84", "V", "") +
                                                                       "</tcRetRps></tcRetornoLoteRps>"));
  // Sends the note left by the last round. The answer has two items, for RPS 1 and 4, and the
  // response keeps the values of the second: note 84.
  provedor->Emite();
  EXPECT_EQ(ws.Emite.NumeroNota, "84");
  EXPECT_EQ(ws.Emite.NumeroRps, "4");

  // A refused cancellation is listed and copied, and is an error too.
  servidor.DefinirRespostaNFSe(
      200, Resposta("RecepcionarLoteNotasCanceladas",
                    "<tcRetornoLoteCancelamento><tcRetNotCan><tcInfRetNotCan><tsNumNot>301</tsNumNot><tsCodVer>AAA1"
                    "</tsCodVer><tsFlgRet>N</tsFlgRet><tsDesOco>Nota ja cancelada</tsDesOco></tcInfRetNotCan>"
                    "</tcRetNotCan></tcRetornoLoteCancelamento>"));
  ws.CancelaNFSe.Clear();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodVerificacao = "AAA1";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "m";
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  EXPECT_EQ(Codigos(ws.CancelaNFSe), std::vector<std::string>{"N"});
  // Fatal, because the summary is indexed next. The refusal is visible in three places: the error
  // code, the summary and the response's own Situacao.
  ASSERT_EQ(ws.CancelaNFSe.Resumos().Count(), 1);
  EXPECT_EQ(ws.CancelaNFSe.Resumos()[0]->Situacao, "N");
  EXPECT_EQ(ws.CancelaNFSe.Situacao, "N");
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota ja cancelada");

  // The fixture's key, holding a quote, "&" and "<": escaped in the
  // message, which goes escaped whole (its own escapes escaped once more).
  const std::string corpo = servidor.Pedidos().back().value("corpo", "");
  // The key's quote becomes &quot; in the message and &amp;quot; in the envelope; "&" becomes
  // &amp; and then &amp;amp;; "<" becomes &lt; and then &amp;lt;. The element's own tags are
  // escaped only once.
  EXPECT_NE(corpo.find("&lt;tsChvAcs&gt;AcessoQ8&amp;quot;&amp;amp;&amp;lt;&lt;/tsChvAcs&gt;"), std::string::npos)
      << corpo;
  // XmlEnvio holds the message before it goes into the envelope, so the key is escaped once. It is
  // also unmasked here: the masking checked on the next line concerns the saved files.
  EXPECT_NE(ws.CancelaNFSe.XmlEnvio().find("<tsChvAcs>AcessoQ8&quot;&amp;&lt;</tsChvAcs>"), std::string::npos);
  ConferirSegredosMascarados();

  // Damaged and empty answers.
  for (const auto& [caso, corpo, codigo] :
       {std::tuple{"not XML", Resposta("RecepcionarConsultaRPS", "<tcRetornoConsultaRPS><a>"), "X999"},
        std::tuple{"no body at all", std::string(), "X999"}}) {
    // In the first case the envelope is well formed and only the inner message is cut short, so
    // the error arises when the decoded text is parsed; in the second an HTTP 200 comes with
    // nothing in it. Inside this loop corpo is the answer to give and hides the request body
    // above.
    SCOPED_TRACE(caso);
    servidor.DefinirRespostaNFSe(200, corpo);
    ws.ConsultaNFSeporRps.Clear();
    ws.ConsultaNFSeporRps.NumRPS = "10";
    ws.ConsultaNFSeporRps.CodVerificacao = "AAA1";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
    ASSERT_GE(ws.ConsultaNFSeporRps.Erros().Count(), 1);
    EXPECT_EQ(ws.ConsultaNFSeporRps.Erros()[0]->Codigo, codigo) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
