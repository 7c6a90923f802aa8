// The ISSNet ABRASF 1.00 provider through the factory against the
// stand-in's row of ISSNet's shared description: every message escaped
// with its declaration in "xml", judged by ISSNet's per-message schemas.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/ISSNet/ISSNetProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kVsd = std::string(kHostISSNet) + "/webserviceabrasf/vsd/";

// The base fixture hands over the provider through a base pointer. This one keeps a second,
// narrowed pointer to the same object, because the cancellation check reads a member of the
// concrete class.
class ISSNetProvedor : public TRotaWsdlTeste {
 protected:
  // A factory that built another class would leave the cast null. The fatal assertion here then
  // keeps the test body from running, so the tests can use the pointer without checking it again.
  void SetUp() override {
    Preparar({.Provedor = "ISSNet", .Versao = "1.00", .Rota = "issnet",
              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ISSNET"});
    issnet = dynamic_cast<TVozuNFSeProviderISSNet*>(provedor);
    ASSERT_NE(issnet, nullptr);
  }
  TVozuNFSeProviderISSNet* issnet = nullptr;
};

// Runs the six services in one sequence, with data flowing from one to the next: the emission's
// protocol feeds both batch queries. The recorded requests are compared by position further down,
// so moving, adding or removing a call here means changing the table of expected operations too.
TEST_F(ISSNetProvedor, EmiteConsultaECancelaJulgadosPeloEsquemaDeCadaMensagem) {
  TWebServices& ws = nfse.WebService();
  Notas({"10", "11"});
  // Quotes, an ampersand and angle brackets in one text show the two levels of escaping. In the
  // message the ampersand and brackets become entities while the quotes stay as they are, and the
  // whole message is then escaped once more inside the SOAP body.
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  // The asynchronous mode is what leads to RecepcionarLoteRps, the first operation expected below.
  // The single-note mode is refused by this provider, as a later test shows.
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  // Taken from the answer instead of repeated as a literal, so this query also depends on the
  // emission having read its protocol.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  // The number is one of the two notes loaded at the start. The answer gives note 201, which the
  // next query and the cancellation then name.
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
  // The ampersand of a text is read back as text.
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlRetorno().find("Pecas &amp; servicos"), std::string::npos)
      << ws.ConsultaNFSeporRps.XmlRetorno().substr(0, 2000);
  // The query by number is the form this provider accepts. The same service asked by range ends in
  // X001 in the test of refused services.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  // Read once, after the last call, so the index of a request is the order in which it was sent.
  const auto pedidos = Pedidos();
  // A fatal check, because the loop uses the request's index on a table of six rows. A seventh
  // request would read past its end.
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char *operacao, *raiz;
  } esperados[] = {
      {"RecepcionarLoteRps", "EnviarLoteRpsEnvio"},     {"ConsultaSituacaoLoteRPS", "ConsultarSituacaoLoteRpsEnvio"},
      {"ConsultarLoteRps", "ConsultarLoteRpsEnvio"},    {"ConsultarNFSePorRPS", "ConsultarNfseRpsEnvio"},
      {"ConsultarNfse", "ConsultarNfseEnvio"},          {"CancelarNfse", "CancelarNfseEnvio"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    ConferirPedido(pedidos[i], esperados[i].operacao, false);
    // The action is host, fixed path and operation name, so the spelling of each operation counts
    // here, as in ConsultaSituacaoLoteRPS with its capital RPS.
    EXPECT_EQ(pedidos[i]["soapaction"], std::string(kHostISSNet) + "/webservice/nfd/" + esperados[i].operacao);
    // Fatal as well, since the next checks take the first part without looking again.
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    // Judged by its schema, not passed unjudged.
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["xml"];
    // The raw body, still escaped. The text sought runs from the operation's element, through an
    // "xml" child without attributes, to the escaped declaration and the "&lt;" that opens the
    // message. Nothing may stand between them, so a missing declaration or an unescaped message
    // fails.
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<" + std::string(esperados[i].operacao) + " xmlns=\"" + std::string(kHostISSNet) +
                         "/webservice/nfd\"><xml>&lt;?xml version=\"1.0\" encoding=\"UTF-8\"?&gt;&lt;"),
              std::string::npos)
        << corpo.substr(0, 400);
  }
  // No Id on the batch; the batch's Cnpj wrapped (the RPS's own group is
  // the writer's).
  const std::string lote = ws.Emite.XmlEnvio();
  // The closing bracket is part of the text sought, so an attribute of whatever name on the
  // element makes this fail.
  EXPECT_NE(lote.find("<LoteRps>"), std::string::npos) << lote.substr(0, 400);
  EXPECT_NE(lote.find("<tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>"),
            std::string::npos)
      << lote.substr(0, 600);
  // Together with the check before it, this fixes the order inside the batch: number, wrapped
  // document, municipal registration.
  EXPECT_NE(lote.find("<tc:NumeroLote>12</tc:NumeroLote><tc:CpfCnpj>"), std::string::npos) << lote.substr(0, 400);
  // The part as the server took it out of the body, with the outer escaping undone. What remains
  // is the message's own single escaping of the description.
  const std::string msgLote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(msgLote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msgLote;
  // The cancellation: the wrapper with the three declarations, then the
  // bare Pedido, then the signed request in "tc".
  const std::string canc = ws.CancelaNFSe.XmlEnvio();
  // A reverse search limited to position 0 can match only at the start, so a result of 0 means
  // "begins with". The declarations come from the provider's own member, so the test follows a
  // change to them instead of holding a second copy.
  EXPECT_EQ(canc.rfind("<p1:CancelarNfseEnvio" + issnet->NamespacesCancelamento + "><Pedido><tc:InfPedidoCancelamento>",
                       0),
            0u)
      << canc.substr(0, 500);
  // The signature has to follow the signed group directly, as its sibling inside Pedido.
  EXPECT_NE(canc.find("</tc:InfPedidoCancelamento><Signature"), std::string::npos) << canc;
  // The test gives the cancellation just a number and a reason code, so the city code comes from
  // the configuration.
  EXPECT_NE(canc.find("<tc:CodigoMunicipio>3000001</tc:CodigoMunicipio>"), std::string::npos) << canc;
  ConferirSegredosMascarados();
}

// Calls the static text function directly, without server or provider. In the first row the Cnpj
// with value 1 stands right before the registration and is wrapped, while the later one with value
// 3 stays bare. A replacement of every Cnpj would also reach the groups inside the RPS list.
TEST(ISSNetCpfCnpj, SoOPrimeiroCnpjAntesDaInscricao) {
  const struct {
    const char *de, *para;
  } casos[] = {
      {"<a><tc:Cnpj>1</tc:Cnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>3</tc:Cnpj></a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal>"
       "<tc:Cnpj>3</tc:Cnpj></a>"},
      // No registration, or one before the Cnpj: left as it is.
      {"<a><tc:Cnpj>1</tc:Cnpj></a>", "<a><tc:Cnpj>1</tc:Cnpj></a>"},
      {"<a><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>1</tc:Cnpj></a>",
       "<a><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>1</tc:Cnpj></a>"},
      {"<a/>", "<a/>"},
  };
  // The input is printed on failure, since the rows have no names of their own.
  for (const auto& c : casos) EXPECT_EQ(TVozuNFSeProviderISSNet::EnvolverCpfCnpj(c.de), c.para) << c.de;
}

// Services outside the six are refused; a version other than 1.00 and
// 2.04 gives no provider.
TEST_F(ISSNetProvedor, ServicosForaDosSeisEVersoes) {
  TWebServices& ws = nfse.WebService();
  // The same service succeeds by number in the test above, so it is the kind of query that is
  // refused, not the service.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  provedor->ConsultaNFSe();
  EXPECT_NE(ErrosDaRespostaNFSe(ws.ConsultaNFSe).find("X001"), std::string::npos);
  // A note is loaded first, so the refusal that follows cannot come from an empty list.
  Notas({"10"});
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  // Both refusals happen before anything is sent: the server recorded no request at all.
  EXPECT_TRUE(Pedidos().empty());
  // A component of its own, apart from the one the fixture configured. The three versions lie
  // between the two supported ones, so a factory that chose by "at least" or "at most" would
  // wrongly return a provider for them.
  TVozuNFSeX outro;
  for (TVersaoNFSe v : {TVersaoNFSe::ve101, TVersaoNFSe::ve202, TVersaoNFSe::ve203})
    EXPECT_EQ(TVozuNFSeXProviderManager::GetProvider(outro, TnfseProvedor::proISSNet, v, false), nullptr);
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// ======== 2.04 ========

class ISSNet204Provedor : public TRotaWsdlTeste {
 protected:
  // The work is in Cidade so that a test can call it again for the other environment. Production
  // is what a test gets if it does nothing.
  void SetUp() override { Cidade(false); }
  // Gives the city a separate link address for each environment, both on the local test server,
  // and passes the environment on to the base preparation.
  void Cidade(bool AHomologacao) {
    Preparar({.Provedor = "ISSNet", .Versao = "2.04", .Rota = "issnet204",
              .LinhasCidade = "ProConsultarLinkNFSe=" + servidor.URLNFSe("wsdl/issnet204_url") +
                              "\nHomConsultarLinkNFSe=" + servidor.URLNFSe("wsdl/issnet204_url/hom") + "\n"},
             AHomologacao);
    // The cast just confirms the class. These tests work through the base pointer, so the result
    // is not kept.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSNet204*>(provedor), nullptr);
    // The route judges the messages with ISSNet's 2.04 schema (its queries
    // without "Pedido"); the provider's own check would refuse the link
    // query that schema lacks.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Returns a reference into the component, so assigning a fresh value to it clears all the
  // criteria of the link query at once.
  TInfConsultaLinkNFSe& Link() { return nfse.WebService().ConsultaLinkNFSe.InfConsultaLinkNFSe(); }
};

// Sends three emissions, one per mode, and then three queries and a cancellation. The loop checks
// each emission as it happens; the final loop goes over all seven requests in the order sent.
TEST_F(ISSNet204Provedor, EmiteConsultaECancelaComCabecalhoEMensagemEmXml) {
  TWebServices& ws = nfse.WebService();
  // The order of the modes is also the order of the first three names in the table of operations
  // below.
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    // The single-note operation gets one note, the batches two. The list type is spelled out
    // because a bare braced list cannot be an operand of the conditional operator.
    Notas(modo == TmodoEnvio::meUnitario ? std::initializer_list<const char*>{"17"}
                                         : std::initializer_list<const char*>{"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    // The last recorded request is the one just sent, so each mode is checked against its own
    // request.
    const auto p = Pedidos().back();
    ConferirPedido(p, modo == TmodoEnvio::meUnitario       ? "GerarNfse"
                      : modo == TmodoEnvio::meLoteSincrono ? "RecepcionarLoteRpsSincrono"
                                                           : "RecepcionarLoteRps",
                   true);
    const std::string corpo = p["corpo"];
    // Neither escaped; the header says 1.00 around data 2.04.
    EXPECT_NE(corpo.find("<nfseCabecMsg><cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                         "<versaoDados>2.04</versaoDados></cabecalho></nfseCabecMsg><nfseDadosMsg><"),
              std::string::npos)
        << corpo.substr(0, 800);
    // Searched in the raw body: one level of escaping shows that the message travels as plain XML.
    // Had it been escaped as in 1.00, the ampersand would read "&amp;amp;" here.
    EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    // Each RPS signature refers to its declaration, and holds inside the
    // message (the route checks it with xmlsec1).
    EXPECT_NE(ws.Emite.XmlEnvio().find("<Reference URI=\"#Dec_17A1\""), std::string::npos);
    // An empty URI would make the signature refer to the whole document, so it must not appear
    // even beside a correct one.
    EXPECT_EQ(ws.Emite.XmlEnvio().find("<Reference URI=\"\""), std::string::npos);
  }
  // The loop ended with the single-note emission, so the protocol is given here as a literal
  // instead of being taken from the last answer.
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A1";
  // The type is set for this version because the expected message carries it between the series
  // and the provider. The 1.00 test leaves it out.
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.XmlEnvio().find("<ConsultarNfseRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                                  "<Pedido><IdentificacaoRps><Numero>17</Numero><Serie>A1</Serie>"
                                                  "<Tipo>1</Tipo></IdentificacaoRps><Prestador><CpfCnpj><Cnpj>"),
            0u)
      << ws.ConsultaNFSeporRps.XmlEnvio();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  // A range of one note. The final number is still written when it equals the first, as checked
  // below.
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_NE(ws.ConsultaNFSe.XmlEnvio().find("<Pedido><Prestador>"), std::string::npos) << ws.ConsultaNFSe.XmlEnvio();
  EXPECT_NE(ws.ConsultaNFSe.XmlEnvio().find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // Production: the city's own code.
  EXPECT_NE(ws.CancelaNFSe.XmlEnvio().find("<CodigoMunicipio>3000001</CodigoMunicipio>"), std::string::npos);

  const auto pedidos = Pedidos();
  // Three emissions and four further calls. Fatal, because the loop indexes the table of names by
  // request.
  ASSERT_EQ(pedidos.size(), 7u);
  const char* operacoes[] = {"RecepcionarLoteRps", "RecepcionarLoteRpsSincrono", "GerarNfse", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfsePorFaixa", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string(kNameSpaceServicoISSNet204) + "/" + operacoes[i]);
    for (const auto& parte : pedidos[i]["partes"]) {
      EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
      // Compared with "not false" instead of "true", so a part for which the server reports no
      // signature result passes, while a signature that failed does not.
      EXPECT_NE(parte["assinado"], false) << parte["erro_assinatura"];
    }
  }
  ConferirSegredosMascarados();
}

// In homologation the cancellation names the system's test city.
TEST_F(ISSNet204Provedor, CancelamentoEmHomologacaoNaCidadeDeTeste) {
  // SetUp has already prepared production, so this prepares the fixture a second time, and the
  // provider used from here on is the one for homologation.
  Cidade(true);
  TWebServices& ws = nfse.WebService();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The test sets no city. The production test finds 3000001 at this place, so the environment
  // alone makes the difference.
  EXPECT_NE(ws.CancelaNFSe.XmlEnvio().find("<CodigoMunicipio>5002704</CodigoMunicipio>"), std::string::npos)
      << ws.CancelaNFSe.XmlEnvio();
  EXPECT_EQ(Pedidos().back()["recusa"], "");
}

// The link query's checks, first failure only.
TEST_F(ISSNet204Provedor, ConsultaDoLinkConfereAsEntradas) {
  // Each row expects the code that comes first. The second row has two faults, no series and page
  // 0, and must give X103 and not X132, so the series is checked before the page. The last row has
  // a valid note number, which leaves the page as its one fault.
  const struct {
    const char* caso;
    const char *nfse, *serie, *tipo;
    int rps, pagina;
    bool emissao;
    const char* codigo;
  } casos[] = {
      {"nada", "", "", "", 0, 1, false, "X108"},
      {"rps sem serie, pagina 0", "", "", "1", 7, 0, false, "X103"},
      {"rps sem tipo", "", "A1", "", 7, 1, false, "X104"},
      {"pagina 0", "345", "", "", 0, 0, false, "X132"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Cleared for each row, so a criterion left from the row before cannot satisfy or fail the
    // checks of this one.
    Link() = TInfConsultaLinkNFSe{};
    Link().NumeroNFSe = c.nfse;
    Link().SerieRps = c.serie;
    Link().TipoRps = c.tipo;
    Link().NumeroRps = c.rps;
    Link().Pagina = c.pagina;
    provedor->ConsultaLinkNFSe();
    const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().ConsultaLinkNFSe);
    EXPECT_EQ(erros.rfind(c.codigo, 0), 0u) << erros;
  }
  // Done after the table, because the registration stays empty from here on. The criterion and
  // page set next are valid, which leaves the missing registration as the one reason to refuse.
  nfse.Configuracoes().Geral().Emitente().InscMun.clear();
  Link().NumeroNFSe = "345";
  Link().Pagina = 1;
  provedor->ConsultaLinkNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(nfse.WebService().ConsultaLinkNFSe).rfind("X129", 0), 0u);
  // Covers the whole test: none of the refused queries reached the server.
  EXPECT_TRUE(Pedidos().empty());
}

// One criterion by priority; the competence's month ends today when it is
// the current one; the last item with a link fills the response.
TEST_F(ISSNet204Provedor, ConsultaDoLinkUmCriterioEALista) {
  using vero::rtl::EncodeDate;
  // The clock is fixed at 15 December 2026, so "the current month" does not depend on the day the
  // test runs.
  nfse.Relogio = [] { return EncodeDate(2026, 12, 15) + vero::rtl::EncodeTime(10, 0, 0, 0); };
  // The first row gives both a note and an RPS, and the text sought goes from the note number
  // straight to the page, so the RPS must have been dropped. The third row does the same with
  // emission over competence. A date of 0 means not given. Competence 3 December 2026 ends on the
  // 15th, the clock's day, while 3 February 2026 runs to the 28th, the month's last day.
  const struct {
    const char* caso;
    const char* nfse;
    int rps;
    vero::rtl::TDateTime emissao, competencia;
    const char* criterio;
  } casos[] = {
      {"nota e rps", "345", 17, 0, 0, "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>"
                                       "12345</InscricaoMunicipal></Prestador><NumeroNfse>345</NumeroNfse><Pagina>"},
      {"rps", "", 17, EncodeDate(2026, 12, 1), 0,
       "</Prestador><IdentificacaoRps><Numero>17</Numero><Serie>A1</Serie><Tipo>1</Tipo></IdentificacaoRps><Pagina>"},
      {"emissao", "", 0, EncodeDate(2026, 12, 1), EncodeDate(2026, 11, 3),
       "</Prestador><PeriodoEmissao><DataInicial>2026-12-01</DataInicial><DataFinal>2026-12-01</DataFinal>"
       "</PeriodoEmissao><Pagina>"},
      {"competencia deste mes", "", 0, 0, EncodeDate(2026, 12, 3),
       "<PeriodoCompetencia><DataInicial>2026-12-01</DataInicial><DataFinal>2026-12-15</DataFinal>"},
      {"competencia de antes", "", 0, 0, EncodeDate(2026, 2, 3),
       "<PeriodoCompetencia><DataInicial>2026-02-01</DataInicial><DataFinal>2026-02-28</DataFinal>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Link() = TInfConsultaLinkNFSe{};
    Link().NumeroNFSe = c.nfse;
    Link().NumeroRps = c.rps;
    // Series and type are filled in rows without an RPS number too. With the number at 0 they do
    // not turn the query into one by RPS.
    Link().SerieRps = "A1";
    Link().TipoRps = "1";
    Link().DtEmissao = c.emissao;
    Link().Competencia = c.competencia;
    Link().Pagina = 1;
    TNFSeConsultaLinkNFSeResponse& r = nfse.WebService().ConsultaLinkNFSe;
    provedor->ConsultaLinkNFSe();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.XmlEnvio().rfind("<ConsultarUrlNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Pedido>", 0), 0u)
        << r.XmlEnvio();
    EXPECT_NE(r.XmlEnvio().find(c.criterio), std::string::npos) << r.XmlEnvio();
    // The same response object serves every row, so a count of two each time also shows that the
    // items of the query before are cleared. Fatal, since both items are read next.
    ASSERT_EQ(r.Resumos().Count(), 2);
    EXPECT_EQ(r.Resumos()[0]->NumeroRps, "17");
    EXPECT_EQ(r.Resumos()[0]->UrlVerificaAutenticidade, "https://nfse.example/aut?n=345");
    // Without its RPS: empty number and series.
    EXPECT_EQ(r.Resumos()[1]->NumeroNota, "346");
    EXPECT_EQ(r.Resumos()[1]->NumeroRps, "");
    // The second item, 346, comes later in the list but does not take over the response, whose
    // number and link stay those of 345.
    EXPECT_EQ(r.NumeroNota, "345");
    EXPECT_EQ(r.Link, "https://nfse.example/ver?n=345&c=AB12");
  }
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarUrlNfse");
  EXPECT_EQ(p["soapaction"], std::string(kNameSpaceServicoISSNet204) + "/ConsultarUrlNfse");
  EXPECT_EQ(p["recusa"], "");
}

TEST(ISSNet204Natureza, TextosDoSistema) {
  TVozuNFSeX nfse;
  // The provider comes straight from the factory, with no server or city behind it: the
  // descriptions need no request.
  auto p = TVozuNFSeXProviderManager::GetProvider(nfse, TnfseProvedor::proISSNet, TVersaoNFSe::ve204, false);
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSNet204*>(p.get()), nullptr);
  using N = TnfseNaturezaOperacao;
  EXPECT_EQ(p->NaturezaOperacaoDescricao(N::no2), "2 - Não Incidência");
  EXPECT_EQ(p->NaturezaOperacaoDescricao(N::no7), "7 - Exigibilidade Suspensa por Processo Administrativo");
  // no3 keeps the common text.
  TVozuNFSeX outro;
  // Another system's provider serves as the source of the common text. Comparing the two keeps the
  // test valid if that text is reworded.
  auto base = TVozuNFSeXProviderManager::GetProvider(outro, TnfseProvedor::proGestaoISS, TVersaoNFSe::ve202, false);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(p->NaturezaOperacaoDescricao(N::no3), base->NaturezaOperacaoDescricao(N::no3));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
