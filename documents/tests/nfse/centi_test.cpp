// The Centi provider through the factory against the stand-in's REST row
// "centi" (the JSON object of message, user and password, the Centi schema
// on every message, xmlsec1 on the signed ones), its cancellation request,
// its three answers and its code texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Centi/CentiProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Checks the Centi provider from two sides. Through ProvedorCenti, whole calls go to the test
// server, which records each REST request in a file; the tests read that file back and compare
// bodies, signatures and schema results. Through TCentiAberto, prepared answers go straight to the
// protected handlers, with no server involved. Preparar has to run before the provider is used,
// and it also drops the earlier record, so request counts and positions refer to the current run.
// The last test covers the code conversions alone.
class ProvedorCenti : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // Built before the base set-up, because the addresses of the three operations are this base
    // plus the operation name, and they go into the city lines.
    const std::string base = servidor.URLNFSe("rest/centi/");
    TRotaWsdlTeste::Preparar({.Provedor = "Centi",
                              .Versao = "2.02",
                              .Rota = "centi",
                              .LinhasCidade = "ProGerarNFSe=" + base + "GerarNfse\nProConsultarNFSeRps=" + base +
                                              "ConsultarNfseRps\nProCancelarNFSe=" + base + "CancelarNfse\n",
                              .Esquemas = "nfse-rest/centi/esquema",
                              .Endereco = base + "GerarNfse"});
    // Requests are checked by count and index, so each run must start without a record; the
    // credentials test calls Preparar once per case. Removing a file that does not exist is not an
    // error.
    std::filesystem::remove(servidor.Pasta() / "nfse_rest.jsonl");
  }


  // Reads the file again on every call, so a result taken before a provider call does not show the
  // request that call sends.
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
};

TEST_F(ProvedorCenti, EmitsQueriesAndCancelsAsJsonWithUserAndPassword) {
  Preparar();
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe);
  // provedor is held through its base type; the cast proves that the factory built the Centi class
  // and not another provider.
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderCenti202*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_TRUE(provedor->GetConfigGeral().CancelamentoComCodVerificacao);
  EXPECT_EQ(provedor->GetConfigMsgDados().GerarNFSe.NameSpace, kNameSpaceCenti);
  Notas({"9"});
  // Quotes, an ampersand, angle brackets, a line break and a backslash in one text put both the
  // XML escaping and the JSON escaping around it to the test.
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>\r\nsegunda \\ linha";
  TWebServices& ws = nfse.WebService();
  // The mode is left to the provider, whose configured one is meUnitario; the first recorded
  // operation, GerarNfse, shows what was chosen.
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  // On failure the server's own reason for refusing is printed too. The check for an empty record
  // matters, because indexing an empty vector is undefined.
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite)
                                << (PedidosRest().empty() ? "" : PedidosRest()[0]["recusa"].dump());
  EXPECT_EQ(ws.Emite.NumeroNota, "42");
  EXPECT_EQ(ws.Emite.CodigoVerificacao, "AB12CD");

  ws.ConsultaNFSeporRps.NumRPS = "9";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "42");
  // In this format "mm" is the month and "nn" the minutes.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.ConsultaNFSeporRps.Data), "2025-03-10 09:15");

  TInfCancelamento& inf = ws.CancelaNFSe.InfCancelamento();
  inf.NumeroNFSe = "42";
  inf.CodCancelamento = "1";
  inf.CodVerificacao = "AB12CD";
  inf.ChaveNFSe = "nfse42";
  // The schema takes nine characters.
  inf.MotCancelamento = "  \"a\" & <b\t";
  provedor->CancelaNFSe();
  // The cancellation is the third request, hence index 2, read only when three were recorded.
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe)
                                      << (PedidosRest().size() < 3 ? "" : PedidosRest()[2]["recusa"].dump());

  const auto pedidos = PedidosRest();
  ASSERT_EQ(pedidos.size(), 3u);
  // In the order of the three provider calls above; the loop pairs them with the requests by
  // position.
  const char* operacoes[] = {"GerarNfse", "ConsultarNfseRps", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    const auto& p = pedidos[i];
    // The route refuses a body without the user and the password.
    EXPECT_EQ(p["recusa"], "") << p.dump().substr(0, 800);
    EXPECT_EQ(p["operacao"], operacoes[i]);
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
    // One JSON line of three members, in order.
    const std::string corpo = p["corpo"];
    // The service description had a line break, which must not reach the body as a raw one.
    EXPECT_EQ(corpo.find('\n'), std::string::npos);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(corpo.rfind("{\"xml\": \"<", 0), 0u) << corpo.substr(0, 80);
    // The quote in the password must be escaped for JSON, while its & and < stay as they are:
    // these two members are plain JSON text, not XML. The closing brace in the pattern shows that
    // the password is the last member.
    EXPECT_NE(corpo.find("\", \"usuario\": \"usuario\", \"senha\": \"SenhaQ9\\\"&<\"}"), std::string::npos)
        << corpo.substr(corpo.size() > 120 ? corpo.size() - 120 : 0);
    // Parsing proves that the whole body is valid JSON, which the searches on pieces of the text
    // cannot show.
    const auto objeto = nlohmann::json::parse(corpo);
    EXPECT_EQ(objeto.size(), 3u);
  }
  // The caller's text, as text of the message (its line break the
  // writer's ";"), the backslash kept through the JSON.
  const std::string xml = nlohmann::json::parse(std::string(pedidos[0]["corpo"]))["xml"];
  // Looked for after JSON parsing, so only the XML escaping is left: & and the angle brackets are
  // entities, while the quotes and the single backslash are literal.
  EXPECT_NE(xml.find("Linha \"um\" &amp; &lt;dois&gt;;segunda \\ linha"), std::string::npos) << xml.substr(0, 2000);
  // The RPS's signature refers to the inner Rps's Id: xmlsec1 verified it.
  EXPECT_EQ(pedidos[0]["assinado"], true) << pedidos[0]["erro_assinatura"];
  // This search is on the raw body, where the quotes around the URI still carry their JSON
  // backslashes.
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("<Reference URI=\\\"#Rps_9A1\\\">"), std::string::npos);
  EXPECT_EQ(pedidos[2]["assinado"], true) << pedidos[2]["erro_assinatura"];
  // The cancellation: no prefix nor Id, the reason trimmed between the
  // verification code and the key.
  const std::string canc = nlohmann::json::parse(std::string(pedidos[2]["corpo"]))["xml"];
  // One unbroken string, so it fixes the order of the elements as well as their values.
  // CodigoVerificacao, DescricaoCancelamento and Id are expected inside IdentificacaoNfse, and the
  // Id holds the ChaveNFSe given above.
  EXPECT_NE(canc.find("<InfPedidoCancelamento><IdentificacaoNfse><Numero>42</Numero><CpfCnpj><Cnpj>11222333000181"
                      "</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>3000001"
                      "</CodigoMunicipio><CodigoVerificacao>AB12CD</CodigoVerificacao><DescricaoCancelamento>\"a\" "
                      "&amp; &lt;b</DescricaoCancelamento><Id>nfse42</Id></IdentificacaoNfse>"
                      "<CodigoCancelamento>1</CodigoCancelamento></InfPedidoCancelamento>"),
            std::string::npos)
      << canc;
  ConferirSegredosMascarados();
}

// A user or password of blanks stops the call before anything is sent.
TEST_F(ProvedorCenti, MissingCredentialsStopTheCall) {
  // Each case spoils one credential and fills the other, so the message must name the right
  // property. Three blanks and an empty string are both expected to count as missing.
  const struct {
    const char* usuario;
    const char* senha;
    const char* propriedade;
  } casos[] = {{"   ", "x", "WSUser"}, {"usuario", "", "WSSenha"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.propriedade);
    Preparar();
    // Set after Preparar and before Emite, so that the call sees the values of this case.
    nfse.Configuracoes().Geral().Emitente().WSUser = c.usuario;
    nfse.Configuracoes().Geral().Emitente().WSSenha = c.senha;
    Notas({"9"});
    provedor->Emite();
    const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().Emite);
    EXPECT_NE(erros.find(std::string("necessita que a propriedade: Configuracoes.Geral.Emitente.") + c.propriedade +
                         " seja informada."),
              std::string::npos)
        << erros;
    // Preparar removed the record, so an empty one here means that this run sent nothing.
    EXPECT_TRUE(PedidosRest().empty());
  }
}

TEST_F(ProvedorCenti, ACancellationWithoutReasonSendsNoDescription) {
  Preparar();
  // A reference into the response object: the change made further down is seen by the second
  // CancelaNFSe without filling the request in again.
  TInfCancelamento& inf = nfse.WebService().CancelaNFSe.InfCancelamento();
  inf.NumeroNFSe = "42";
  inf.CodCancelamento = "1";
  inf.CodVerificacao = "AB12CD";
  provedor->CancelaNFSe();
  ASSERT_EQ(PedidosRest().size(), 1u);
  const std::string canc = nlohmann::json::parse(std::string(PedidosRest()[0]["corpo"]))["xml"];
  EXPECT_EQ(canc.find("DescricaoCancelamento"), std::string::npos) << canc;
  // ChaveNFSe was not set either, yet its Id is still written, empty, straight after the
  // verification code; only the description is left out.
  EXPECT_NE(canc.find("</CodigoVerificacao><Id></Id>"), std::string::npos) << canc;
  // Without the verification code nothing goes.
  inf.CodVerificacao.clear();
  provedor->CancelaNFSe();
  // The whole error text is compared, so the missing code must be the only complaint.
  EXPECT_EQ(ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe),
            "X117 Código de Verificação/Validação não informado.\n");
  // Still the one request of the first call: the second ended before sending.
  EXPECT_EQ(PedidosRest().size(), 1u);
}

// The three answers, reached directly.
class TCentiAberto : public TVozuNFSeProviderCenti202 {
 public:
  using TVozuNFSeProviderCenti202::TVozuNFSeProviderCenti202;
  using TVozuNFSeProviderCenti202::TratarRetornoCancelaNFSe;
  using TVozuNFSeProviderCenti202::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderCenti202::TratarRetornoEmitir;
};

// Starts with a blank, so that it can be joined directly to an element name.
const std::string kNs = " xmlns=\"http://www.centi.com.br/files/nfse.xsd\"";
// One message of the service, which the error text shows as "E1 Um" and a line end.
const std::string kErro =
    "<ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem></MensagemRetorno>"
    "</ListaMensagemRetorno>";

TEST(CentiRetorno, EmissionAnswerCases) {
  const struct {
    const char* caso;
    std::string retorno;
    // Compared as the beginning of the error text: "X999" pins the code and leaves the parser's
    // wording free, while the other failing cases spell out their full lines.
    const char* erros;
    bool sucesso;
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", false},
      {"sem lista", "<GerarNfseResposta" + kNs + "><Protocolo>1</Protocolo></GerarNfseResposta>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n", false},
      {"lista vazia", "<GerarNfseResposta" + kNs + ">" + kErro + "<ListaNfse/></GerarNfseResposta>",
       "E1 Um\nX203 Não foi retornado nenhuma NFSe.\n", false},
      {"uma nota", "<GerarNfseResposta" + kNs + "><ListaNfse><CompNfse><Nfse><InfNfse><Numero>42</Numero>"
                   "<IdentificacaoRps>9</IdentificacaoRps></InfNfse></Nfse></CompNfse></ListaNfse></GerarNfseResposta>",
       "", true},
      {"malformado", "<GerarNfseResposta><ListaNfse>", "X999", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    // The component must already hold the note of RPS 9, because the answer names its RPS only by
    // that number and the handler has to find the note it belongs to.
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "9");
    auto p = TVozuNFSeXProvider::Criar<TCentiAberto>(&nfse);
    TNFSeEmiteResponse r;
    // Set by hand, since Emite, which would normally prepare the response, is not run here.
    r.ModoEnvio = TmodoEnvio::meUnitario;
    r.SetXmlRetorno(c.retorno);
    // Malformed XML must not escape as an exception: the handler is expected to turn it into an
    // X999 entry in the response.
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r).substr(0, std::string(c.erros).size()), c.erros) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Sucesso, c.sucesso);
    if (c.sucesso) {
      // The note of RPS 9 took the NFS-e.
      ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
      EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>42</Numero>"), std::string::npos);
    }
  }
}

TEST(CentiRetorno, QueryAndCancellationAnswerCases) {
  // A template: {S} stands for the status and {C} for what follows the Nfse inside CompNfse.
  const std::string comp = "<CompNfse><Nfse><InfNfse><Numero>42</Numero><Status>{S}</Status></InfNfse></Nfse>{C}"
                           "</CompNfse>";
  // Works on a copy, so the template can be used again; 3 is the length of each placeholder. The
  // empty ListaMensagemRetorno also checks that a list without messages adds no error.
  const auto com = [&](const std::string& status, const std::string& canc) {
    std::string t = comp;
    t.replace(t.find("{S}"), 3, status);
    t.replace(t.find("{C}"), 3, canc);
    return "<R" + kNs + "><ListaMensagemRetorno/><ListaNfse>" + t + "</ListaNfse></R>";
  };
  // The query.
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    // Follows the cancellation date and not the status: both answers with a note carry status 1,
    // but only the one with a filled DataHora gives "Nota Cancelada".
    const char* situacao;
  } consultas[] = {
      {"cancelada", com("1", "<NfseCancelamento><Confirmacao><DataHora>2025-03-11T08:00:00</DataHora></Confirmacao>"
                             "</NfseCancelamento>"),
       "", "Nota Cancelada"},
      {"data vazia", com("1", "<NfseCancelamento><Confirmacao><DataHora></DataHora></Confirmacao></NfseCancelamento>"),
       "", ""},
      {"sem lista", "<R" + kNs + "/>", "X202 Lista de NFSe não encontrada! (ListaNfse)\n", ""},
      {"sem nota", "<R" + kNs + "><ListaNfse/></R>", "X203 Não foi retornado nenhuma NFSe.\n", ""},
  };
  for (const auto& c : consultas) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TCentiAberto>(&nfse);
    TNFSeConsultaNFSeporRpsResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaNFSeporRps(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(r.DescSituacao, c.situacao);
  }
  // The cancellation: only status 3 confirms it, whatever the list says.
  const struct {
    const char* status;
    const char* erros;
  } cancelamentos[] = {{"3", ""}, {"2", "X204 Confirmação do Cancelamento não encontrada.\n"}};
  for (const auto& c : cancelamentos) {
    SCOPED_TRACE(c.status);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TCentiAberto>(&nfse);
    TNFSeCancelaNFSeResponse r;
    // Neither answer has a cancellation group, so the status is the only difference between them.
    r.SetXmlRetorno(com(c.status, ""));
    p->TratarRetornoCancelaNFSe(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
  }
}

TEST(CentiCodigos, IssWithheldCodesDifferByDirection) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderCenti202>(&nfse);
  using IR = TnfseIssRetido;
  EXPECT_EQ(p->IssRetidoToStr(IR::stRetencao), "1");
  // Written as "2", although "2" is read below as stSubstituicao and "0" as stNormal. A value
  // written by one function must therefore not be passed through the other.
  EXPECT_EQ(p->IssRetidoToStr(IR::stNormal), "2");
  EXPECT_EQ(p->IssRetidoToStr(IR::stSubstituicao), "");
  EXPECT_EQ(p->IssRetidoToStr(IR::stNenhum), "");
  const struct {
    const char* codigo;
    bool ok;
    IR valor;
  } leituras[] = {{"1", true, IR::stRetencao}, {"0", true, IR::stNormal}, {"2", true, IR::stSubstituicao},
                  {"", true, IR::stNenhum},    {"3", false, IR::stNormal}};
  for (const auto& l : leituras) {
    SCOPED_TRACE(l.codigo);
    // Starts as the opposite of what is expected, so the conversion has to set the flag itself to
    // pass.
    bool ok = !l.ok;
    const IR v = p->StrToIssRetido(ok, l.codigo);
    EXPECT_EQ(ok, l.ok);
    // For a refused code such as "3" only the flag is checked; the value in the table is a filler
    // there.
    if (l.ok) {
      EXPECT_EQ(v, l.valor);
    }
  }
  // The descriptions use the reading codes: stNormal shows 0 here, while IssRetidoToStr gives "2"
  // for it.
  EXPECT_EQ(p->IssRetidoDescricao(IR::stNormal), "0 - Não");
  EXPECT_EQ(p->IssRetidoDescricao(IR::stSubstituicao), "2 - Substituição");
  EXPECT_EQ(p->IssRetidoDescricao(IR::stNenhum), "");
  // Reading takes the letters S and N, counts an empty text as no, and refuses "1".
  for (const auto& [texto, ok, valor] : {std::tuple{"S", true, TnfseSimNao::snSim}, {"N", true, TnfseSimNao::snNao},
                                         {"", true, TnfseSimNao::snNao}, {"1", false, TnfseSimNao::snNao}}) {
    SCOPED_TRACE(texto);
    bool lido = !ok;
    const TnfseSimNao v = p->StrToSimNao(lido, texto);
    EXPECT_EQ(lido, ok);
    if (ok) {
      EXPECT_EQ(v, valor);
    }
  }
  // The writer keeps the family's yes/no codes.
  EXPECT_EQ(p->SimNaoToStr(TnfseSimNao::snSim), "1");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
