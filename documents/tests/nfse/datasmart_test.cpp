// The DataSmart provider through the factory against the stand-in's
// recording route (no published description of the service is here): the
// operation element pointing by "href" to the data element with the
// escaped header, the escaped message and the credentials with the city's
// name; its replies read from the root's direct children.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "documents/nfse/providers/DataSmart/DataSmartProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// The returned note of the query-by-RPS fixture (RPS 17, NFS-e 345).
std::string CompNfse() {
  // A fixture that can't be opened leaves the text empty, so both searches give npos and the
  // substr below throws std::out_of_range. The test then fails instead of answering with an empty
  // note.
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/ereceita/ConsultarNfsePorRps.xml");
  std::stringstream s;
  s << f.rdbuf();
  const std::string t = s.str();
  const size_t i = t.find("<CompNfse>");
  // The last closing tag is taken, and the 11 added below is the length of "</CompNfse>", so the
  // returned text ends with that tag and nothing after it.
  const size_t fim = t.rfind("</CompNfse>");
  return t.substr(i, fim + 11 - i);
}

// The confirmation's date, 2024-06-01 08:00, differs on purpose-built lines from the fixture's
// issue date, 2024-05-06 10:20:30, so a test can tell which of the two was read. It identifies the
// issuer by CPF, with no CNPJ element.
const std::string kCancelamento =
    "<NfseCancelamento><Confirmacao><Pedido><InfPedidoCancelamento><IdentificacaoNfse><Numero>345</Numero>"
    "<CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
    "<CodigoMunicipio>3550308</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento>"
    "</InfPedidoCancelamento></Pedido><DataHora>2024-06-01T08:00:00</DataHora></Confirmacao></NfseCancelamento>";
const std::string kErro =
    "<gerarNfseResponse><GerarNfseResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo>"
    "<Mensagem>RPS ja informado</Mensagem></MensagemRetorno></ListaMensagemRetorno></GerarNfseResposta>"
    "</gerarNfseResponse>";

// The system's answer: the operation's response, "return", and in
// "outputXML" the escaped children given.
std::string Resposta(const std::string& AFilhos) {
  // Only the children are escaped: "outputXML" holds them as text, and the provider has to
  // unescape that text before it finds any element in it.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r:Resposta xmlns:r=\"urn:nfse-dat\">"
         "<return><outputXML>" +
         vero::foundation::EscaparTextoXml(AFilhos) + "</outputXML></return></r:Resposta></s:Body></s:Envelope>";
}

// Looks up one header in a recorded request, whose headers are kept as "Name: value" strings. The
// match is case-sensitive and the first one wins.
std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
  for (const auto& c : p.at("cabecalhos")) {
    const std::string linha = c;
    // rfind with position 0 tests the beginning of the string only, so the name can't match inside
    // another header's value. The 2 skips the colon and the space.
    if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
  }
  // A visible word instead of an empty string, so a failed comparison shows that the header was
  // missing and not merely blank.
  return "(ausente)";
}

std::string Corpo(const nlohmann::json& p) {
  const std::string envelope = p.at("corpo");
  const size_t i = envelope.find("<soapenv:Body>");
  const size_t f = envelope.find("</soapenv:Body>");
  // Without both Body tags the whole envelope goes back, which lets the failing assertion print
  // what was really sent. The 14 used below is the length of "<soapenv:Body>".
  if (i == std::string::npos || f == std::string::npos) return envelope;
  return envelope.substr(i + 14, f - i - 14);
}

class ProvedorDataSmart : public TRotaWsdlTeste {
 protected:
  // The default alias contains "&", "<" and ">", so the tests that use it also prove that the
  // city's name is escaped. Tests about the name itself pass their own lines.
  void Preparar(bool homologacao = false, const std::string& params = "Params=AliasCidade:Cidade & <Teste>\n") {
    TRotaWsdlTeste::Preparar({.Provedor = "DataSmart",
                              .Versao = "2.02",
                              .Rota = "datasmart",
                              .LinhasCidade = params,
                              // It presents no client certificate.
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/eco-datasmart"},
                             homologacao);
    // A failed ASSERT leaves only this helper, not the test that called it, so the settings below
    // would then stay unset while the test goes on.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderDataSmart202*>(provedor), nullptr);
    provedor->GetConfigSchemas().Validar = false;
    // Homologation answers at the recording route too.
    if (homologacao) provedor->GetConfigWebServices().Homologacao = provedor->GetConfigWebServices().Producao;
  }
  // The newest request the server recorded. The empty object avoids calling back() on an empty
  // list; a caller's at("corpo") then throws on it.
  nlohmann::json Ultimo() {
    const auto p = servidor.Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  // The reply has to be registered before Emite, since the request is answered during that call.
  // The result is the inside of the SOAP Body that was sent, while the provider's reading of the
  // reply stays in the component's Emite response.
  std::string Emitir() {
    Notas({"17"});
    servidor.DefinirRespostaNFSe(200, Resposta(CompNfse()));
    provedor->Emite();
    return Corpo(Ultimo());
  }
};

// Both the request and the reading of its reply are checked. The note's number and code come from
// the fixture, so they prove that the escaped reply was opened.
TEST_F(ProvedorDataSmart, EmissionPointsToTheDataElementWithTheCredentialsAfterTheMessage) {
  Preparar();
  const std::string corpo = Emitir();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "345");
  EXPECT_EQ(e.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "urn:nfse-dat/GerarNfse");
  const std::string envelope = Ultimo().at("corpo");
  EXPECT_NE(envelope.find("xmlns:dat=\"urn:nfse-dat\""), std::string::npos);
  EXPECT_NE(envelope.find("xmlns:nfse=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos);
  // Comparing rfind at position 0 with 0 is a prefix test: the operation element must come first
  // and the data element right after it, joined by "#1" and id "1".
  EXPECT_EQ(corpo.rfind("<dat:GerarNfse><parameters href=\"#1\"/></dat:GerarNfse><nfse:GerarNfseEnvio id=\"1\">"
                        "<nfseCabecMsg>&lt;cabecalho versao=\"2.02\"",
                        0),
            0u)
      << corpo.substr(0, 400);
  EXPECT_NE(corpo.find("</nfseCabecMsg><nfseDadosMsg>&lt;GerarNfseEnvio"), std::string::npos);
  namespace f = vero::foundation;
  // The credentials follow the message in this exact order up to the end of the Body. The alias,
  // written raw in the city's lines, must appear with its three special characters escaped.
  EXPECT_TRUE(corpo.ends_with("</nfseDadosMsg><Username>usuario</Username><Password>" + f::EscaparTextoXml(kSenhaTeste) +
                              "</Password><Prefeitura>Cidade &amp; &lt;Teste&gt;</Prefeitura></nfse:GerarNfseEnvio>"))
      << corpo.substr(corpo.size() - 300);
  ConferirSegredosMascarados();
}

// An alias is configured here too, and the fixed name must still take its place, so the
// environment decides before the alias does.
TEST_F(ProvedorDataSmart, HomologationNamesTheCityByTheFixedName) {
  Preparar(true, "Params=AliasCidade:Cidade\n");
  const std::string corpo = Emitir();
  EXPECT_NE(corpo.find("<Prefeitura>GHIZB_EJEMPICQCIBD</Prefeitura>"), std::string::npos)
      << corpo.substr(corpo.size() - 200);
}

// The element is sent empty rather than left out when the city has no alias.
TEST_F(ProvedorDataSmart, ProductionWithoutTheAliasSendsAnEmptyName) {
  Preparar(false, "");
  const std::string corpo = Emitir();
  EXPECT_NE(corpo.find("<Prefeitura></Prefeitura>"), std::string::npos) << corpo.substr(corpo.size() - 200);
}

TEST_F(ProvedorDataSmart, AnErrorAnswerGivesItsMessagesAndNoNoteEvenBesideOne) {
  Preparar();
  Notas({"17"});
  // The error and a complete note travel in the same reply. The error must win: the response
  // reports failure with E10 alone, and neither the number nor the note's XML is stored.
  servidor.DefinirRespostaNFSe(200, Resposta(kErro + CompNfse()));
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "E10");
  EXPECT_EQ(e.NumeroNota, "");
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
}

TEST_F(ProvedorDataSmart, QueryOfACancelledNoteTakesTheIssueDate) {
  Preparar();
  std::string comp = CompNfse();
  // The position is found before the insertion, so the cancellation becomes the last child of the
  // note's element and the rest of the fixture is unchanged.
  comp.insert(comp.rfind("</CompNfse>"), kCancelamento);
  servidor.DefinirRespostaNFSe(200, Resposta(comp));
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "17";
  r.Serie = "A";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(r.NumeroNota, "345");
  // This is the issue date. Had the reader preferred the cancellation, the value would be
  // 2024-06-01 08:00:00.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.Data), "2024-05-06 10:20:30");
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "urn:nfse-dat/ConsultarNfsePorRps");
  EXPECT_EQ(Corpo(Ultimo()).rfind("<dat:ConsultarNfsePorRps><parameters href=\"#1\"/></dat:ConsultarNfsePorRps>"
                                  "<nfse:ConsultarNfsePorRpsEnvio id=\"1\">",
                                  0),
            0u);
  // No note at all: X203.
  servidor.DefinirRespostaNFSe(200, Resposta("<Outra/>"));
  // The same response object is queried again after a success, and it must hold exactly the one
  // error of this second reply.
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X203");
}

TEST_F(ProvedorDataSmart, RangeQueryLoadsTheNotesWithoutNumbers) {
  Preparar();
  servidor.DefinirRespostaNFSe(200, Resposta(CompNfse()));
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  r.InfConsultaNFSe().NumeroIniNFSe = "340";
  r.InfConsultaNFSe().NumeroFinNFSe = "350";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  // Unlike emission and the query by RPS, the range query leaves the response's number empty. The
  // number is found only in the loaded note's XML, checked below.
  EXPECT_EQ(r.NumeroNota, "");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "urn:nfse-dat/ConsultarNfseFaixa");
}

// The replies go one level deeper with each case: no known element gives X209, a response without
// the return element gives X210, a return without a confirmation gives X204, and a full
// confirmation succeeds.
TEST_F(ProvedorDataSmart, CancellationReplyCases) {
  const std::string ret = "<cancelarNfseResponse><CancelarNfseResposta><RetCancelamento>";
  const std::string fim = "</RetCancelamento></CancelarNfseResposta></cancelarNfseResponse>";
  const struct {
    std::string filhos;
    const char* erro;
  } casos[] = {
      {"<Outra/>", "X209"},
      {"<cancelarNfseResponse><CancelarNfseResposta/></cancelarNfseResponse>", "X210"},
      {ret + "<NfseCancelamento></NfseCancelamento>" + fim, "X204"},
      {ret + kCancelamento + fim, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filhos);
    Preparar();
    servidor.DefinirRespostaNFSe(200, Resposta(c.filhos));
    TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
    r.InfCancelamento().NumeroNFSe = "345";
    r.InfCancelamento().CodCancelamento = "2";
    provedor->CancelaNFSe();
    TRetCancelamento& rc = r.RetCancelamento();
    // An empty expected code marks the successful case, since its first character is then the
    // terminator. For the others, the cancellation data must remain unfilled: date zero and no
    // number.
    if (*c.erro) {
      ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
      EXPECT_EQ(r.Erros()[0]->Codigo, c.erro);
      EXPECT_EQ(rc.DataHora, 0);
      EXPECT_EQ(rc.Pedido().IdentificacaoNfse.NumeroNFSe, "");
      continue;
    }
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", rc.DataHora), "2024-06-01 08:00:00");
    EXPECT_EQ(rc.Pedido().CodCancel, "2");
    EXPECT_EQ(rc.Pedido().IdentificacaoNfse.NumeroNFSe, "345");
    EXPECT_EQ(rc.Pedido().IdentificacaoNfse.InscricaoMunicipal, "12345");
    EXPECT_EQ(rc.Pedido().IdentificacaoNfse.CodigoMunicipio, "3550308");
    // No CNPJ: the CPF.
    EXPECT_EQ(rc.Pedido().IdentificacaoNfse.CNPJ, "12345678909");
    EXPECT_EQ(Corpo(Ultimo()).rfind("<dat:CancelarNfse><parameters href=\"#1\"/></dat:CancelarNfse>", 0), 0u);
  }
}

TEST_F(ProvedorDataSmart, SettingsAndTheServicesOffered) {
  Preparar();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteAssincrono);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarLote);
  EXPECT_FALSE(g.ServicosDisponibilizados.SubstituirNfse);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarFaixaNfse);
  EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.02</versaoDados>"), std::string::npos);
  // The batch query is no operation of the client: nothing is sent.
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  r.Protocolo = "1";
  provedor->ConsultaLoteRps();
  EXPECT_FALSE(r.Sucesso);
  EXPECT_NE(ErrosDaRespostaNFSe(r).find("não implementado"), std::string::npos) << ErrosDaRespostaNFSe(r);
  // This test emits nothing before the batch query, so an empty list proves that the refusal
  // happened before any connection was used.
  EXPECT_TRUE(servidor.Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
