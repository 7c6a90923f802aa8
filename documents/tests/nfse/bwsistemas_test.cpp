// The BWSistemas provider through the factory against the stand-in's
// recording route (no published description of the service is here): the
// credentials in every request, each message's wrapper and action, the
// replies read by the ABRASF 2 steps, its special-regime codes.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "documents/nfse/providers/BWSistemas/BWSistemasProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// Reads a sample answer kept in another provider's directory. A file that cannot be opened gives
// an empty string and not an error here, so a wrong name shows up in the checks on the reply.
std::string Fixture(const std::string& nome) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/ereceita/" + nome);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Trocar(std::string& xml, const std::string& de, const std::string& para) {
  // The search resumes after the inserted text. That matters for replacements that contain what
  // they replace: turning <CompNfse> into <ListaNfse><CompNfse> would otherwise find its own
  // output again and not end. An empty search text changes nothing.
  for (size_t i = de.empty() ? std::string::npos : xml.find(de); i != std::string::npos; i = xml.find(de, i + para.size()))
    xml.replace(i, de.size(), para);
}

// A fixture in a SOAP 1.1 envelope.
std::string Envelope(std::string xml) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + xml + "</s:Body></s:Envelope>";
}
// The query-by-RPS fixture as another answer, its note in a ListaNfse.
std::string EnvelopeComLista(const std::string& raiz) {
  std::string xml = Fixture("ConsultarNfsePorRps.xml");
  // Given without brackets, so the opening and the closing tag are renamed in one go.
  Trocar(xml, "ConsultarNfseRpsResposta", raiz);
  Trocar(xml, "<CompNfse>", "<ListaNfse><CompNfse>");
  Trocar(xml, "</CompNfse>", "</CompNfse></ListaNfse>");
  return Envelope(xml);
}

// Finds a request header by its name in the recorded "Name: value" lines. The comparison is
// case-sensitive. When nothing matches it returns a fixed text, so that a failed check says that
// the header is absent instead of showing an empty value.
std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
  for (const auto& c : p.at("cabecalhos")) {
    const std::string linha = c;
    // The 2 skips the colon and the space after the name.
    if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
  }
  return "(ausente)";
}

// Cuts out what lies between the SOAP body tags. If either tag is missing the whole envelope is
// returned, so that the checks which follow fail with the text in view.
std::string Corpo(const nlohmann::json& p) {
  const std::string envelope = p.at("corpo");
  const size_t i = envelope.find("<soapenv:Body>");
  const size_t f = envelope.find("</soapenv:Body>");
  if (i == std::string::npos || f == std::string::npos) return envelope;
  // 14 is the length of the opening body tag.
  return envelope.substr(i + 14, f - i - 14);
}

class ProvedorBWSistemas : public TRotaWsdlTeste {
 protected:
  // Runs before each test of this fixture, so the tests find the provider ready and pointed at the
  // test server's recording address.
  void SetUp() override {
    Preparar({.Provedor = "BWSistemas", .Versao = "2.00", .Rota = "bwsistemas",
              .Endereco = servidor.URLNFSe("eco-bwsistemas")});
    // A fatal failure in SetUp keeps the test body from running, so the tests need not check the
    // class again.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderBWSistemas200*>(provedor), nullptr);
  }
  // Returns the latest request recorded. ASSERT macros cannot be used in a function that returns a
  // value, so an empty record is reported with EXPECT and an empty object is returned.
  nlohmann::json Ultimo() {
    const auto p = servidor.Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  // The credentials as they travel: the secret's quote, "&" and "<" as text.
  static std::string Credenciais() {
    return "<Credenciais><UserName>usuario</UserName><Password>" + vero::foundation::EscaparTextoXml(kSenhaTeste) +
           "</Password></Credenciais>";
  }
};

TEST_F(ProvedorBWSistemas, EmissionIsTheUnitMessageWithTheCredentialsFirst) {
  Notas({"17"});
  // The reply has to be set before the call that will receive it.
  servidor.DefinirRespostaNFSe(200, EnvelopeComLista("GerarNfseResposta"));
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // The test chose no mode: the unit emission is what this provider settles on.
  EXPECT_EQ(e.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(e.NumeroNota, "345");
  const auto p = Ultimo();
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "/GerarNfse");
  const std::string envelope = p.at("corpo");
  EXPECT_NE(envelope.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << envelope.substr(0, 400);
  const std::string corpo = Corpo(p);
  // No namespace on the root, no header, the RPS after the credentials.
  EXPECT_EQ(corpo.rfind("<GerarNfseEnvio>" + Credenciais() + "<Rps>", 0), 0u) << corpo.substr(0, 400);
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  // 17 is the length of this closing tag, so nothing follows it in the body.
  EXPECT_EQ(corpo.substr(corpo.size() - 17), "</GerarNfseEnvio>");
  ConferirSegredosMascarados();
}

// Each row sets the reply, makes the call and checks the answer, and the loop then examines the
// request just recorded. The credentials do not have one fixed place: the two queries carry them
// ahead of the message, the cancellation inside its root element. The query by RPS has its message
// wrapped in a second element of the same name.
TEST_F(ProvedorBWSistemas, EachRequestsWrapperAndAction) {
  TWebServices& ws = nfse.WebService();
  const struct {
    const char* nome;
    // A std::function, because these lambdas capture the fixture and the services by reference,
    // which a plain function pointer could not hold.
    std::function<void()> chamar;
    const char* acao;
    // Some of these texts stop before the closing bracket of a tag, which leaves room for
    // attributes.
    std::string inicio;  // how the body starts
    std::string fim;     // and ends
  } casos[] = {
      {"rps",
       [&] {
         servidor.DefinirRespostaNFSe(200, Envelope(Fixture("ConsultarNfsePorRps.xml")));
         ws.ConsultaNFSeporRps.NumRPS = "17";
         ws.ConsultaNFSeporRps.Serie = "A";
         ws.ConsultaNFSeporRps.Tipo = "1";
         provedor->ConsultaNFSeporRps();
         EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345") << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
       },
       "/ConsultarNfsePorRps", Credenciais() + "<ConsultarNfseRpsEnvio><ConsultarNfseRpsEnvio",
       "</ConsultarNfseRpsEnvio></ConsultarNfseRpsEnvio>"},
      {"faixa",
       [&] {
         servidor.DefinirRespostaNFSe(200, EnvelopeComLista("ConsultarNfseFaixaResposta"));
         ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
         ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
         ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "350";
         ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
         provedor->ConsultaNFSe();
         EXPECT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
         EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 1);
       },
       "/ConsultarNfseFaixa", Credenciais() + "<ConsultarNfseFaixaEnvio", "</ConsultarNfseFaixaEnvio>"},
      {"cancelamento",
       [&] {
         servidor.DefinirRespostaNFSe(200, Envelope(Fixture("CancelarNfse.xml")));
         ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
         ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
         // Unlike the city configured for the provider, so that the message can show which of the
         // two was used.
         ws.CancelaNFSe.InfCancelamento().CodMunicipio = 4321;
         provedor->CancelaNFSe();
         EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
       },
       "/CancelarNfse", "<CancelarNfseEnvio>" + Credenciais() + "<Pedido><InfPedidoCancelamento",
       "</Pedido></CancelarNfseEnvio>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    c.chamar();
    const auto p = Ultimo();
    EXPECT_EQ(Cabecalho(p, "SOAPAction"), c.acao);
    const std::string corpo = Corpo(p);
    EXPECT_EQ(corpo.rfind(c.inicio, 0), 0u) << corpo.substr(0, 500);
    // The condition guards the subtraction: on a body shorter than 300 characters the unsigned
    // result would wrap around.
    EXPECT_TRUE(corpo.ends_with(c.fim)) << corpo.substr(corpo.size() > 300 ? corpo.size() - 300 : 0);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  }
  // The cancellation names the city of the request, not the configured one.
  const std::string canc = Corpo(Ultimo());
  EXPECT_NE(canc.find("<CodigoMunicipio>4321</CodigoMunicipio>"), std::string::npos) << canc;
  EXPECT_EQ(canc.find("3000001"), std::string::npos) << canc;
  ConferirSegredosMascarados();
}

TEST_F(ProvedorBWSistemas, SettingsAndSpecialRegimeCodes) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteAssincrono);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteSincrono);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarFaixaNfse);
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  // Messages are not validated against a schema before sending, so the text checks in this file
  // are what watches over their form.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.00");

  using R = TnfseRegimeEspecialTributacao;
  // Codes are accepted up to 6 in these samples. An unknown code and an empty one both give
  // retNenhum, the same value as a real "0", so a caller can tell them apart by the ok flag only.
  const struct {
    const char* codigo;
    bool ok;
    R valor;
  } lidos[] = {{"0", true, R::retNenhum}, {"3", true, R::retSociedadeProfissionais},
               {"6", true, R::retMicroempresarioEmpresaPP}, {"7", false, R::retNenhum}, {"", false, R::retNenhum}};
  for (const auto& c : lidos) {
    SCOPED_TRACE(c.codigo);
    // Starts as the opposite of what is expected, so the check fails if the conversion leaves the
    // flag unset.
    bool ok = !c.ok;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, c.codigo), c.valor);
    EXPECT_EQ(ok, c.ok);
  }
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retNenhum), "0");
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retMicroempresarioIndividual), "5");
  // A regime without a code at this provider gives an empty text, not "0".
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retLucroReal), "");
}

// A reply that is no XML is an error; the next call works.
TEST_F(ProvedorBWSistemas, ABadAnswerIsAnErrorAndTheNextCallWorks) {
  TWebServices& ws = nfse.WebService();
  // An error page instead of SOAP, with an HTTP error status as well.
  servidor.DefinirRespostaNFSe(500, "<html><body>Servico indisponivel</body></html>", "text/html");
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
  EXPECT_GT(ws.ConsultaNFSeporRps.Erros().Count(), 0);
  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("ConsultarNfsePorRps.xml")));
  // The query fields are not set again: the values given before the failed call are still there,
  // and the success below shows that neither the errors nor the failed flag stay behind.
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
