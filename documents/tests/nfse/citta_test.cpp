// The Citta provider in its ABRASF 2.03 form through the factory against
// the stand-in's recording route (no published description of the service
// is here): each message the body itself, its root renamed into the nfse
// prefix, the batches' RPS wrappers in lower case, the reply read whole;
// its withholding codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "documents/nfse/providers/Citta/CittaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

// A file that cannot be opened gives an empty string and no failure here, so a wrong name shows up
// later as an empty reply in the test that used it.
std::string Fixture(const std::string& nome) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/ereceita/" + nome);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The reply uses the prefix "s" while the request uses "soapenv", so the provider has to find the
// body without relying on its own prefix.
std::string Envelope(const std::string& xml) {
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" + xml + "</s:Body></s:Envelope>";
}

// Each recorded header is one "Name: value" line. rfind with position 0 tests for a prefix, and
// the + 2 skips the colon and the space. The name is matched with its exact case and the first
// match wins.
std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
  for (const auto& c : p.at("cabecalhos")) {
    const std::string linha = c;
    if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
  }
  // A visible marker instead of an empty string, so a failed comparison shows that the header was
  // absent.
  return "(ausente)";
}

// Cuts out what lies between the body tags; 14 is the length of "<soapenv:Body>". Without both
// tags the whole envelope comes back, so the failing check prints what was really sent.
std::string Corpo(const nlohmann::json& p) {
  const std::string envelope = p.at("corpo");
  const size_t i = envelope.find("<soapenv:Body>");
  const size_t f = envelope.find("</soapenv:Body>");
  if (i == std::string::npos || f == std::string::npos) return envelope;
  return envelope.substr(i + 14, f - i - 14);
}

// The search resumes one character after each hit, so overlapping hits would be counted too.
size_t Contar(const std::string& texto, const std::string& trecho) {
  size_t n = 0;
  for (size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
  return n;
}

class ProvedorCitta : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    // The standard message is validated before it is rewritten (the
    // rewritten one would not pass): the ABRASF 2.02 schema judges it.
    Preparar({.Provedor = "Citta",
              .Versao = "2.03",
              .Rota = "citta",
              .Endereco = servidor.URLNFSe("eco-citta"),
              .EsquemaABRASF = "nfse_v2_02.xsd"});
    // The tests call through the pointer that the base fixture holds. This check makes sure that
    // the factory chose the 2.03 class before any of them runs.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderCitta203*>(provedor), nullptr);
  }
  // Records a failure and returns an empty object when nothing was sent, because a fatal assertion
  // cannot be used in a function that returns a value.
  nlohmann::json Ultimo() {
    const auto p = servidor.Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
};

TEST_F(ProvedorCitta, BatchGoesOutRenamedWithLowerCaseRpsAndTheReplyIsReadWhole) {
  // Three notes, so the counts below show that each wrapper was rewritten and not just the first.
  Notas({"1", "2", "3"});
  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("RecepcionarLoteRps.xml")));
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "9";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // The protocol comes from the stored reply, which proves that the response was read as it stands
  // inside the SOAP body.
  EXPECT_EQ(e.Protocolo, "202612290202");
  const auto p = Ultimo();
  EXPECT_EQ(Cabecalho(p, "SOAPAction"), "http://nfse.abrasf.org.br/RecepcionarLoteRps");
  const std::string envelope = p.at("corpo");
  // The prefix is declared on the envelope, outside the body. The renamed root can use it only
  // because of that, as it carries no declaration of its own.
  EXPECT_NE(envelope.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << envelope.substr(0, 300);
  const std::string corpo = Corpo(p);
  // The opening and closing tags are checked separately, since a rename of one alone would leave
  // XML that is not well formed.
  EXPECT_EQ(corpo.rfind("<nfse:RecepcionarLoteRpsEnvio>", 0), 0u) << corpo.substr(0, 300);
  EXPECT_TRUE(corpo.ends_with("</nfse:RecepcionarLoteRpsEnvio>")) << corpo.substr(corpo.size() - 100);
  EXPECT_EQ(corpo.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos) << corpo;
  EXPECT_EQ(Contar(corpo, "<rps><InfDeclaracaoPrestacaoServico"), 3u) << corpo;
  // This is the tail of the declaration's closing tag followed by the wrapper's, so the closing
  // wrappers are counted as well as the opening ones.
  EXPECT_EQ(Contar(corpo, "Servico></rps>"), 3u);
  EXPECT_EQ(corpo.find("<Rps><InfDecla"), std::string::npos);
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  // What was built is what is kept and saved: the message as sent.
  EXPECT_EQ(e.XmlEnvio(), corpo);
}

// The same RPS in the unit message keeps its wrapper; the range query takes
// the system's own root name.
TEST_F(ProvedorCitta, UnitEmissionKeepsRpsAndTheRangeQueryIsRenamed) {
  // The reply used here is the batch one, and the result of the call is not checked: this test
  // looks at the requests alone. The range query below likewise borrows the reply of the query by
  // RPS.
  Notas({"1"});
  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("RecepcionarLoteRps.xml")));
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  std::string corpo = Corpo(Ultimo());
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "http://nfse.abrasf.org.br/GerarNfse");
  // The wrapper keeps its capital letter here, so the lower-case rewrite depends on the operation
  // and not just on finding an Rps element.
  EXPECT_EQ(corpo.rfind("<nfse:GerarNfseEnvio><Rps><InfDeclaracaoPrestacaoServico", 0), 0u) << corpo.substr(0, 300);
  EXPECT_NE(corpo.find("Servico></Rps>"), std::string::npos);
  EXPECT_EQ(corpo.find("</rps>"), std::string::npos);
  EXPECT_TRUE(corpo.ends_with("</nfse:GerarNfseEnvio>")) << corpo.substr(corpo.size() - 100);

  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("ConsultarNfsePorRps.xml")));
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "1";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "9";
  provedor->ConsultaNFSe();
  corpo = Corpo(Ultimo());
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "http://nfse.abrasf.org.br/ConsultarNfsePorFaixa");
  EXPECT_EQ(corpo.rfind("<nfse:ConsultarNfsePorFaixaEnvio>", 0), 0u) << corpo.substr(0, 300);
  EXPECT_TRUE(corpo.ends_with("</nfse:ConsultarNfsePorFaixaEnvio>")) << corpo;
}

TEST_F(ProvedorCitta, QueryByRpsAndCancellation) {
  TWebServices& ws = nfse.WebService();
  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("ConsultarNfsePorRps.xml")));
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  // The note number is read out of the stored reply; the request held just the RPS number, series
  // and type.
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345") << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(Corpo(Ultimo()).rfind("<nfse:ConsultarNfseRpsEnvio>", 0), 0u) << Corpo(Ultimo());

  servidor.DefinirRespostaNFSe(200, Envelope(Fixture("CancelarNfse.xml")));
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(Cabecalho(Ultimo(), "SOAPAction"), "http://nfse.abrasf.org.br/CancelarNfse");
  const std::string corpo = Corpo(Ultimo());
  // Pedido follows the root directly, so the root is left with no attribute.
  EXPECT_EQ(corpo.rfind("<nfse:CancelarNfseEnvio><Pedido>", 0), 0u) << corpo;
  EXPECT_TRUE(corpo.ends_with("</nfse:CancelarNfseEnvio>")) << corpo;
}

// Calls the rewriting function directly on short strings, with no server or component, so
// operations that the other tests do not send are covered too.
TEST(CittaReescrita, RootOfEachOperationAndNothingElseForOthers) {
  // Begins with the space before the attribute, since the expected results lose that space as
  // well: "<X xmlns=...>" becomes "<X>".
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  // The fragments are cut down to the text around the wrappers: "<Rps><InfDecla" at the start and
  // "Servico></Rps>" at the end. The synchronous batch gets both in lower case, while the
  // substitution holds the same fragments and must keep them. Roots closed in place, such as
  // "<ConsultarLoteRpsEnvio/>", are renamed too.
  const struct {
    TMetodo metodo;
    std::string xml, esperado;
  } casos[] = {
      {TMetodo::tmRecepcionarSincrono, "<EnviarLoteRpsSincronoEnvio" + ns + "><Rps><InfDecla/><Servico></Servico></Rps>"
                                       "</EnviarLoteRpsSincronoEnvio>",
       "<nfse:RecepcionarLoteRpsSincronoEnvio><rps><InfDecla/><Servico></Servico></rps>"
       "</nfse:RecepcionarLoteRpsSincronoEnvio>"},
      {TMetodo::tmConsultarLote, "<ConsultarLoteRpsEnvio" + ns + "/>", "<nfse:ConsultarLoteRpsEnvio/>"},
      {TMetodo::tmConsultarNFSeServicoPrestado, "<ConsultarNfseServicoPrestadoEnvio" + ns + "></ConsultarNfseServicoPrestadoEnvio>",
       "<nfse:ConsultarNfseServicoPrestadoEnvio></nfse:ConsultarNfseServicoPrestadoEnvio>"},
      {TMetodo::tmConsultarNFSeServicoTomado, "<ConsultarNfseServicoTomadoEnvio" + ns + "/>",
       "<nfse:ConsultarNfseServicoTomadoEnvio/>"},
      {TMetodo::tmSubstituirNFSe, "<SubstituirNfseEnvio" + ns + "><Rps><InfDecla/>Servico></Rps></SubstituirNfseEnvio>",
       "<nfse:SubstituirNfseEnvio><Rps><InfDecla/>Servico></Rps></nfse:SubstituirNfseEnvio>"},
      // Another operation: only the default namespace goes.
      {TMetodo::tmConsultarSituacao, "<ConsultarSituacaoLoteRpsEnvio" + ns + "><Rps><InfDecla/></ConsultarSituacaoLoteRpsEnvio>",
       "<ConsultarSituacaoLoteRpsEnvio><Rps><InfDecla/></ConsultarSituacaoLoteRpsEnvio>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(ReescreverMensagemCitta(c.xml, c.metodo), c.esperado);
  }
}

// Reading and writing use different tables and are not inverses. "2" is read as stSubstituicao,
// which is written as "3", and stNormal is read from "0" but written as "2". Making the two agree
// would break one of the directions.
TEST_F(ProvedorCitta, WithholdingCodesReadTheirWayAndWrittenTheStandardWay) {
  using IR = TnfseIssRetido;
  const struct {
    const char* codigo;
    bool ok;
    IR valor;
  } casos[] = {{"1", true, IR::stRetencao},
               {"0", true, IR::stNormal},
               {"2", true, IR::stSubstituicao},
               {"", true, IR::stNenhum},
               {"3", false, IR::stRetencao}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Starts as the opposite of the expected result, so a function that leaves the flag untouched
    // fails.
    bool ok = !c.ok;
    const IR v = provedor->StrToIssRetido(ok, c.codigo);
    EXPECT_EQ(ok, c.ok);
    // For an unknown code such as "3" just the flag matters; the value in that row is a filler and
    // is not compared.
    if (c.ok) {
      EXPECT_EQ(v, c.valor);
    }
  }
  EXPECT_EQ(provedor->IssRetidoToStr(IR::stRetencao), "1");
  EXPECT_EQ(provedor->IssRetidoToStr(IR::stNormal), "2");
  EXPECT_EQ(provedor->IssRetidoToStr(IR::stSubstituicao), "3");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "2.03");
}

// An operation without a row keeps the base's answer.
TEST_F(ProvedorCitta, TheBatchSituationQueryIsNotOffered) {
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  // A protocol is filled in, so the call is not short of that input when it throws.
  r.Protocolo = "1";
  EXPECT_ANY_THROW(provedor->ConsultaSituacao());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
