// The Saatri, SafeWeb and SH3 providers through the factory against the
// stand-in's WSDL-driven rows (action, body element and wrapper judged by
// the description, the messages by the system's schema, signatures by
// xmlsec1; Saatri's UsernameToken read back by the route).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/SafeWeb/SafeWebProvider.h"
#include "documents/tests/nfse/ServicosRotaTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Drives three municipal providers end to end: a test configures a city with Cidade, lets the
// provider send its requests to the local route, then reads back what the route recorded. Chamadas
// gives the operation and action pairs in sending order, and Pedidos the full records, where parts
// 0 and 1 are the header and the message. Cidade must run first, because it leaves in provedor the
// provider built for that city. Calls made later, such as Substituir, add to the same record, so
// the lists and counts are checked before them.
class ProvedoresSaatriSH3 : public TServicosRotaTeste {};

// Both versions: the standard operations, actions under "/Infse/".
const std::vector<std::pair<std::string, std::string>> kChamadasSaatri = {
    {"RecepcionarLoteRps", "http://nfse.abrasf.org.br/Infse/RecepcionarLoteRps"},
    {"RecepcionarLoteRpsSincrono", "http://nfse.abrasf.org.br/Infse/RecepcionarLoteRpsSincrono"},
    {"GerarNfse", "http://nfse.abrasf.org.br/Infse/GerarNfse"},
    {"ConsultarLoteRps", "http://nfse.abrasf.org.br/Infse/ConsultarLoteRps"},
    {"ConsultarNfsePorRps", "http://nfse.abrasf.org.br/Infse/ConsultarNfsePorRps"},
    {"ConsultarNfsePorFaixa", "http://nfse.abrasf.org.br/Infse/ConsultarNfsePorFaixa"},
    {"CancelarNfse", "http://nfse.abrasf.org.br/Infse/CancelarNfse"},
};

TEST_F(ProvedoresSaatriSH3, SaatriCarriesItsUsernameTokenWithoutCertificate) {
  // The endpoint comes from SemCertificado because this provider identifies itself by user and
  // password in the envelope. The two settings checked below state the same choice: no certificate
  // on the connection, login required.
  Cidade({.Provedor = "Saatri", .Versao = "2.01", .Rota = "saatri", .Endereco = SemCertificado("saatri")},
         "ADM_SISTEMAS/nfse v2 01.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSaatri201*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerLoginSenha);
  RodarServicos(true, true);
  const auto pedidos = Pedidos();
  // An assertion that stops the test, since the fixed indexes below reach up to 6 and would read
  // past the end of a shorter record.
  ASSERT_EQ(pedidos.size(), 7u);
  // Compares order as well as content, which is what gives the indexes below their meaning: 0 and
  // 1 are the batches, 2 is GerarNfse and 6 is CancelarNfse.
  EXPECT_EQ(Chamadas(), kChamadasSaatri);
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p.value("operacao", ""));
    // The user and the password as text, quote, "&" and "<" included.
    EXPECT_EQ(p["token"]["usuario"], "usuario");
    EXPECT_EQ(p["token"]["senha"], kSenhaTeste);
    // The id is the same constant in every request and in version 2.03 too, so it can't be used to
    // tell one request from another.
    EXPECT_EQ(p["token"]["id"], "TvoxoklgLwhpf-69");
    // The copy into a std::string matters: find on the JSON value itself would look up a key, not
    // search the text.
    const std::string cabecalho = p["partes"][0]["xml"];
    EXPECT_NE(cabecalho.find("<versaoDados>2.01</versaoDados>"), std::string::npos) << cabecalho;
  }
  // The batches, the single RPS and the cancellation signed.
  for (size_t i : {0u, 1u, 2u, 6u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  const std::string cancelamento = pedidos[6]["partes"][1]["xml"];
  EXPECT_NE(cancelamento.find("<CodigoCancelamento>1</CodigoCancelamento>"), std::string::npos) << cancelamento;
  // Saved requests and envelopes mask the password of the token.
  ConferirSegredosMascarados();
  // Looks for the whole element, so a copy that merely dropped the password would fail. The
  // element and its Type attribute have to remain, with eight asterisks as the content.
  EXPECT_NE(Salvos().find("<wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
                          "oasis-200401-wss-username-token-profile-1.0#PasswordText\">********</wsse:Password>"),
            std::string::npos);
  // Comes after the count and the list because it adds a further request, which is then read with
  // back().
  Substituir();
  EXPECT_EQ(Pedidos().back()["soapaction"], "http://nfse.abrasf.org.br/Infse/SubstituirNfse");
  EXPECT_EQ(Pedidos().back()["token"]["senha"], kSenhaTeste);
}

TEST_F(ProvedoresSaatriSH3, Saatri203SendsThe201RequestsWithItsVersions) {
  // Version 2.03 is set up with the same route and the same 2.01 schema file, so what differs from
  // the previous test is the provider class and the version it announces.
  Cidade({.Provedor = "Saatri", .Versao = "2.03", .Rota = "saatri", .Endereco = SemCertificado("saatri")},
         "ADM_SISTEMAS/nfse v2 01.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSaatri203*>(provedor), nullptr);
  RodarServicos(true, true);
  EXPECT_EQ(Chamadas(), kChamadasSaatri);
  for (const auto& p : Pedidos()) {
    SCOPED_TRACE(p.value("operacao", ""));
    const std::string cabecalho = p["partes"][0]["xml"];
    // The version has to appear twice in the header, as the attribute and as versaoDados; a change
    // to only one of them fails here.
    EXPECT_NE(cabecalho.find("versao=\"2.03\""), std::string::npos) << cabecalho;
    EXPECT_NE(cabecalho.find("<versaoDados>2.03</versaoDados>"), std::string::npos) << cabecalho;
    EXPECT_EQ(p["token"]["senha"], kSenhaTeste);
    EXPECT_EQ(p["token"]["id"], "TvoxoklgLwhpf-69");
  }
}

TEST_F(ProvedoresSaatriSH3, SaatriBadAnswersAreErrors) {
  Cidade({.Provedor = "Saatri", .Versao = "2.01", .Rota = "saatri", .Endereco = SemCertificado("saatri")},
         "ADM_SISTEMAS/nfse v2 01.xsd");
  for (const char* modo : {"fault", "http500", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    // The reply mode is set before the query it is meant to spoil. Only ConsultarNfsePorRps is
    // affected, hence the same query in every round.
    Falhar("ConsultarNfsePorRps", modo);
    nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
    nfse.WebService().ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(nfse.WebService().ConsultaNFSeporRps.Sucesso);
    // A failed round must also say why: a false Sucesso with an empty error list is not enough,
    // whether the reply was a SOAP fault or something that isn't XML.
    EXPECT_GT(nfse.WebService().ConsultaNFSeporRps.Erros().Count(), 0);
  }
}

const TCidadeRota kCidadeSafeWeb{.Provedor = "SafeWeb", .Versao = "2.00", .Rota = "safeweb",
                          .LinhasCidade = "ProNameSpace=http://safeweb.teste/\nHomNameSpace=http://safeweb.teste/\n"};

TEST_F(ProvedoresSaatriSH3, SafeWebSendsItsFixedHeaderBesideEachRequest) {
  Cidade(kCidadeSafeWeb, "", true);
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSafeWeb200*>(provedor), nullptr);
  // A quote, "&" and "<" in the user show that the header escapes it: the expected Cnpj element
  // holds u&quot;&amp;&lt;1.
  nfse.Configuracoes().Geral().Emitente().WSUser = "u\"&<1";
  // The header is made when the provider is configured.
  nfse.CriarProvedor();
  // The pointer set by Cidade refers to the earlier provider, so it is fetched again before any
  // use.
  provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  // Set on the new object, because the schema settings belong to the provider and not to the
  // component.
  provedor->GetConfigSchemas().Validar = false;
  TWebServices& ws = nfse.WebService();
  Notas({"17", "18"});
  // The services are called one by one here, since this provider refuses the synchronous batch and
  // the single RPS, as SafeWebRefusesWhatItDoesNotServe shows.
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  auto& inf = ws.ConsultaNFSe.InfConsultaNFSe();
  // The query type selects the operation: a range from 340 to 350 goes out as ConsultarNfseFaixa,
  // a name without the "Por" that Saatri's operation has.
  inf.tpConsulta = TtpConsulta::tcPorFaixa;
  inf.NumeroIniNFSe = "340";
  inf.NumeroFinNFSe = "350";
  inf.Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"RecepcionarLoteRps", "http://safeweb.teste/RecepcionarLoteRps"},
      {"ConsultarLoteRps", "http://safeweb.teste/ConsultarLoteRps"},
      {"ConsultarNfsePorRps", "http://safeweb.teste/ConsultarNfsePorRps"},
      {"ConsultarNfseFaixa", "http://safeweb.teste/ConsultarNfseFaixa"},
      {"CancelarNfse", "http://safeweb.teste/CancelarNfse"},
  };
  EXPECT_EQ(Chamadas(), esperadas);
  for (const auto& p : Pedidos()) {
    SCOPED_TRACE(p.value("operacao", ""));
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 2u);
    // Homologation in every header; the user as text.
    EXPECT_EQ(p["partes"][0]["xml"],
              "<CabecalhoEnvio versao=\"2\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2</versaoDados>"
              "<TpAmb>2</TpAmb><Cnpj>u&quot;&amp;&lt;1</Cnpj><CodigoIbge>3000001</CodigoIbge></CabecalhoEnvio>");
  }
  EXPECT_EQ(Pedidos()[0]["partes"][1]["assinado"], true);
  ConferirSegredosMascarados();
  // Left until the list of five calls has been compared, because it would be a sixth.
  Substituir();
  EXPECT_EQ(Pedidos().back()["soapaction"], "http://safeweb.teste/SubstituirNfse");
}

TEST_F(ProvedoresSaatriSH3, SafeWebRefusesWhatItDoesNotServe) {
  Cidade(kCidadeSafeWeb, "");
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Notas({"17"});
    // Cleared before the mode is set, so that errors from the first round can't pass for those of
    // the second.
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = modo;
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
    EXPECT_GT(ws.Emite.Erros().Count(), 0);
  }
  // The refusal happens before sending: the errors counted above come from the provider itself,
  // not from a reply.
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedoresSaatriSH3, SH3FindsTheAnswerInTheCityResponseTag) {
  // The city's Params line names the tag that holds the answer, outputXML, and the successful
  // services below depend on it.
  Cidade({.Provedor = "SH3", .Versao = "2.00", .Rota = "sh3", .LinhasCidade = "Params=ResponseTag:outputXML\n"},
         "SH3/nfse_v202.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSH3200*>(provedor), nullptr);
  RodarServicos();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  // Only the batches are signed.
  for (size_t i : {0u, 1u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  // The route records JSON null, not false, for a message that carries no signature, hence the
  // comparison with nullptr.
  for (size_t i : {2u, 6u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], nullptr) << pedidos[i]["operacao"];
  EXPECT_EQ(pedidos[2]["soapaction"], "http://nfse.abrasf.org.br/GerarNfse");
  ConferirSegredosMascarados();
  Substituir();
}

TEST_F(ProvedoresSaatriSH3, SH3WritesALineBreakAsItsEscapedBreak) {
  Cidade({.Provedor = "SH3", .Versao = "2.00", .Rota = "sh3", .LinhasCidade = "Params=ResponseTag:outputXML\n"},
         "SH3/nfse_v202.xsd");
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "&lt;br&gt");
  Notas({"17"});
  // The line feed becomes the provider's break text, and the two "&" of that text are escaped when
  // the message is written: "&lt;br&gt" ends up as "&amp;lt;br&amp;gt" between "um" and "dois".
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "um\ndois";
  nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
  const std::string msg = Pedidos().back()["partes"][1]["xml"];
  EXPECT_NE(msg.find("<Discriminacao>um&amp;lt;br&amp;gtdois</Discriminacao>"), std::string::npos) << msg;
}

TEST_F(ProvedoresSaatriSH3, SafeWebBadAnswersAreErrors) {
  Cidade(kCidadeSafeWeb, "");
  ConsultaComRespostasRuins("ConsultarNfsePorRps");
}

TEST_F(ProvedoresSaatriSH3, SH3BadAnswersAreErrors) {
  Cidade({.Provedor = "SH3", .Versao = "2.00", .Rota = "sh3", .LinhasCidade = "Params=ResponseTag:outputXML\n"},
         "SH3/nfse_v202.xsd");
  ConsultaComRespostasRuins("ConsultarNfsePorRps");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
