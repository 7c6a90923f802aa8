// The Equiplano provider through the factory: against the stand-in's
// "equiplano" row (each "ser" operation with the layout version and the
// message escaped, the signatures checked by xmlsec1) for what travels,
// and on the echo route for the answers the system may give; the merge of
// a returned note with its RPS.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "documents/nfse/providers/Equiplano/EquiplanoProvider.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::nfse::testes {
namespace {

// Runs the provider's operations end to end over HTTP and checks three things: the message that
// travelled, the fields the answer filled, and the notes the answer changed. A test first prepares
// a connection, then sets inputs on a member of nfse.WebService(), calls the matching operation on
// provedor and reads the outcome from that same member. What was sent is read back from the
// server's list of requests. The notes in nfse.NotasFiscais() are shared by the steps of a test,
// so the order of steps decides which RPS an answer can match.
const std::string kNS = "http://localhost:8080/esnfs";

// Two ways to connect: PrepararRota uses a route that judges the request and answers by itself,
// PrepararEco an address whose answer the test chooses beforehand with DefinirRespostaNFSe. Both
// end in Configurar, so the issuer and the entity code are the same and expected messages can be
// compared between them.
class ProvedorEquiplano : public TRotaWsdlTeste {
 protected:
  // AParams is the city's parameter line as the configuration text holds it, line break included.
  // The default gives entity code 77, which the messages carry as idEntidade; an empty text leaves
  // the city without the parameter.
  void PrepararRota(const std::string& AParams = "Params=CodigoCidade:77\n") {
    Preparar({.Provedor = "Equiplano", .Rota = "equiplano", .LinhasCidade = AParams});
    Configurar();
  }
  // The provider and the city's parameter are as in PrepararRota, but Endereco points to the echo
  // address. Set the answer before calling an operation, because the operation reads it in the
  // same call.
  void PrepararEco() {
    Preparar({.Provedor = "Equiplano", .LinhasCidade = "Params=CodigoCidade:77\n",
              .Endereco = servidor.URLNFSe("eco-equiplano")});
    Configurar();
  }
  // Has to run after Preparar, since it reaches through provedor. The issuer's numbers are given
  // with punctuation on purpose: the messages must carry digits only, 11222333000181 and 123456.
  void Configurar() {
    auto& e = nfse.Configuracoes().Geral().Emitente();
    e.CNPJ = "11.222.333/0001-81";
    e.InscMun = "12.345-6";
    // Nothing validates the "es" messages: no schema of them is published.
    provedor->GetConfigSchemas().Validar = false;
  }
  // The cast is to a reference, so a provider of another class throws std::bad_cast here instead
  // of giving a null pointer. FabricaEConfiguracao asserts the class with the pointer form first.
  TVozuNFSeProviderEquiplano& Equiplano() { return dynamic_cast<TVozuNFSeProviderEquiplano&>(*provedor); }
  // Gives the newest request. With none recorded it adds a failure and returns an empty object, so
  // the caller's later value() calls yield their defaults and the test goes on, where back() on an
  // empty vector would be undefined.
  nlohmann::json Ultimo() const {
    const std::vector<nlohmann::json> v = Pedidos();
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
  // The message as it was sent: the "ser:xml" content, unescaped once.
  static std::string Mensagem(const nlohmann::json& p) {
    const std::string corpo = p.value("corpo", "");
    const size_t i = corpo.find("<ser:xml>"), f = corpo.find("</ser:xml>");
    // A missing "corpo" ends here too, as the empty text has neither tag. The returned marker
    // matches no expected message and shows up in the failure output.
    if (i == std::string::npos || f == std::string::npos) return "(sem ser:xml)";
    // 9 is the length of "<ser:xml>". With the opening tag at 100 and the closing one at 150, the
    // content is the 41 characters from 109 on.
    return vero::foundation::ParseText(corpo.substr(i + 9, f - i - 9));
  }
  // Keeps the order in which the errors were recorded, so a comparison with a vector checks the
  // number, the codes and their order at once.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  // A SOAP reply of the system: the answer escaped in "return".
  static std::string Resposta(const std::string& AOperacao, const std::string& AConteudo) {
    // AConteudo is escaped together with its XML declaration, so the envelope stays well formed
    // even when the content is not; the "not XML" case relies on that. AOperacao names the
    // response element and must be the operation being called.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body><ns:" +
           AOperacao + "Response xmlns:ns=\"" + kNS + "/servicos\"><return>" +
           vero::foundation::EscaparTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + AConteudo) +
           "</return></ns:" + AOperacao + "Response></soapenv:Body></soapenv:Envelope>";
  }
};

TEST_F(ProvedorEquiplano, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderEquiplano*>(provedor), nullptr);
  EXPECT_EQ(Equiplano().CodigoCidade, "77");
  const TConfigGeral& g = provedor->GetConfigGeral();
  // These settings decide how the later tests go: Emite sends an asynchronous batch, and the
  // answer to it is a protocol that the situation and batch queries then use.
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteAssincrono && s.ConsultarSituacao && s.ConsultarLote && s.ConsultarRps && s.ConsultarNfse &&
              s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteSincrono || s.EnviarUnitario || s.SubstituirNfse || s.ConsultarLinkNfse);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.ConsultarSituacao && a.ConsultarLote && a.ConsultarNFSeRps && a.ConsultarNFSe &&
              a.CancelarNFSe);
  // An RPS gets no signature of its own; the batch is signed as a whole. LoteDeCinquentaAssinado
  // counts on this when it expects one signature for fifty RPS.
  EXPECT_FALSE(a.Rps);
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_EQ(sc.Recepcionar, "esRecepcionarLoteRpsEnvio_v01.xsd");
  EXPECT_EQ(sc.CancelarNFSe, "esCancelarNfseEnvio_v01.xsd");
  EXPECT_EQ(sc.GerarNFSe, "***");
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  // Both values can be seen in the messages sent: the prefix on the root element, as in
  // "es:enviarLoteRpsEnvio", and 1 in nrVersaoXml.
  EXPECT_EQ(md.Prefixo, "es");
  EXPECT_EQ(md.Cabecalho, "1");
  EXPECT_EQ(md.LoteRps.NameSpace, kNS);
  EXPECT_EQ(md.ConsultarNFSeRps.ElementoInf, "rps");
  // A city without the parameter has no entity code.
  PrepararRota("");
  // Equiplano() casts the provedor of the moment, so this reads what the second preparation left.
  // The references g, s, a, sc and md were taken before it and are not used again.
  EXPECT_EQ(Equiplano().CodigoCidade, "");
}

// The system's batch situations start at "not processed"; another code
// reads as it, not found.
TEST_F(ProvedorEquiplano, SituacoesDoLote) {
  PrepararRota();
  const struct {
    const char* codigo;
    TSituacaoLoteRps situacao;
    bool ok;
    const char* descricao;
  } casos[] = {
      {"1", TSituacaoLoteRps::slNaoProcessado, true, "Lote Não Processado"},
      {"2", TSituacaoLoteRps::slProcessadoErro, true, "Lote Processado com Erro"},
      {"3", TSituacaoLoteRps::slProcessadoAviso, true, "Lote Processado com Aviso"},
      {"4", TSituacaoLoteRps::slProcessadoSucesso, true, "Lote Processado com Sucesso"},
      {"7", TSituacaoLoteRps::slNaoProcessado, false, "Lote Não Processado"},
      {"", TSituacaoLoteRps::slNaoProcessado, false, "Lote Não Processado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Starts as the opposite of the expected value, so a conversion that forgets to write ok fails
    // the check for known and unknown codes alike.
    bool ok = !c.ok;
    const TSituacaoLoteRps s = provedor->StrToSituacaoLoteRps(ok, c.codigo);
    EXPECT_EQ(s, c.situacao);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(s), c.descricao);
    // Only known codes make the round trip. "7" and the empty text both become slNaoProcessado,
    // whose own code is "1", so the original text cannot come back.
    if (c.ok) {
      EXPECT_EQ(provedor->SituacaoLoteRpsToStr(s), c.codigo);
    }
  }
  // These two values of the shared enumeration have no code in this system, so both conversions
  // give an empty text.
  for (TSituacaoLoteRps s : {TSituacaoLoteRps::slNaoRecebido, TSituacaoLoteRps::slEmProcessamento}) {
    EXPECT_EQ(provedor->SituacaoLoteRpsToStr(s), "");
    EXPECT_EQ(provedor->SituacaoLoteRpsDescricao(s), "");
  }
}

// The six operations against the route, in turn: the signed batch of
// three notes, its situation and notes, an RPS, a note by number and its
// cancellation, each judged by the route (action, element, version
// argument, signature).
TEST_F(ProvedorEquiplano, SeisOperacoesPelaRota) {
  PrepararRota();
  // The three RPS numbers matter further down: the batch query's answer lists notes for two of
  // them, and the third shows that an unlisted RPS stays untouched.
  Notas({"10", "11", "12"});
  // The flag is set on the first note and comes out in the batch's "prestador" group as
  // isOptanteSimplesNacional 1, once for the whole batch.
  nfse.NotasFiscais().Items(0).NFSe().OptanteSimplesNacional = TnfseSimNao::snSim;
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The route's protocol is the key of the next two queries, so a failure up to here makes their
  // results meaningless; that is why the success check above is an ASSERT.
  EXPECT_EQ(ws.Emite.Protocolo, "2026000123");
  EXPECT_EQ(ws.Emite.Data, vero::rtl::EncodeDate(2026, 12, 1) + vero::rtl::EncodeTime(10, 21, 0, 0));
  nlohmann::json p = Ultimo();
  ConferirPedido(p, "esRecepcionarLoteRps", true);
  EXPECT_EQ(p.value("soapaction", ""), "urn:esRecepcionarLoteRps");
  EXPECT_NE(p.value("corpo", "").find("<ser:esRecepcionarLoteRps><ser:nrVersaoXml>1</ser:nrVersaoXml><ser:xml>&lt;"),
            std::string::npos)
      << p.value("corpo", "");
  std::string m = Mensagem(p);
  // rfind with position 0 can only match at the start, so comparing it with 0 tests a prefix. The
  // prefix fixes the order of the elements from the root down to the first RPS number.
  EXPECT_EQ(m.rfind("<es:enviarLoteRpsEnvio xmlns:es=\"" + kNS + "\"><lote><nrLote>12</nrLote><qtRps>3</qtRps>"
                    "<nrVersaoXml>1</nrVersaoXml><prestador><nrCnpj>11222333000181</nrCnpj>"
                    "<nrInscricaoMunicipal>123456</nrInscricaoMunicipal>"
                    "<isOptanteSimplesNacional>1</isOptanteSimplesNacional><idEntidade>77</idEntidade></prestador>"
                    "<listaRps><rps><nrRps>10</nrRps>",
                    0),
            0u)
      << m.substr(0, 600);
  // Each RPS plain inside the batch: no declaration, prefix or namespace.
  EXPECT_EQ(RegistroOcorrencias(m, "<rps>"), 3);
  EXPECT_EQ(m.find("<rps "), std::string::npos);
  EXPECT_EQ(m.find("<?xml"), std::string::npos);
  // The signature is a sibling after "lote", inside the root element, and not a child of the
  // signed batch.
  EXPECT_NE(m.find("</listaRps></lote><Signature"), std::string::npos) << m.substr(m.size() - 1500);

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  ws.ConsultaSituacao.Lote = "12";
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  // Situacao keeps the system's code as it came; the description is the provider's text for that
  // code, as in SituacoesDoLote.
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "3");
  EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, "Lote Processado com Aviso");
  p = Ultimo();
  ConferirPedido(p, "esConsultarSituacaoLoteRps", true);
  m = Mensagem(p);
  // The protocol alone names the batch when both are given.
  EXPECT_EQ(m.rfind("<es:esConsultarSituacaoLoteRpsEnvio xmlns:es=\"" + kNS + "\"><prestador>"
                    "<nrInscricaoMunicipal>123456</nrInscricaoMunicipal><cnpj>11222333000181</cnpj>"
                    "<idEntidade>77</idEntidade></prestador><nrProtocolo>2026000123</nrProtocolo><Signature",
                    0),
            0u)
      << m;
  EXPECT_EQ(m.find("nrLoteRps"), std::string::npos);

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ConferirPedido(Ultimo(), "esConsultarLoteRps", true);
  // Three RPS were sent and the answer lists two, so the summaries count the notes in the answer,
  // not the RPS in memory.
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[1]->NumeroNota, "502");
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[1]->NumeroRps, "11");
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[1]->CodigoVerificacao, "CD34");
  // Both listed notes reach their RPS, merged with it; the third is not
  // listed.
  TNotasFiscais& notas = nfse.NotasFiscais();
  EXPECT_EQ(notas.Items(0).NFSe().Numero, "501");
  EXPECT_EQ(notas.Items(1).NFSe().Numero, "502");
  EXPECT_EQ(notas.Items(1).NFSe().CodigoVerificacao, "CD34");
  EXPECT_EQ(notas.Items(1).NFSe().Tomador.RazaoSocial, "Cliente Exemplo Ltda");
  EXPECT_EQ(notas.Items(2).NFSe().Numero, "");
  // The stored note is not the answer's fragment as it came but the merged document, in the form
  // MontarXmlNfse gives, with the system's namespace as default on the root.
  EXPECT_EQ(notas.Items(1).XmlNfse.rfind("<compNfse xmlns=\"" + kNS + "\"><nfse><nrNfse>502</nrNfse>", 0), 0u)
      << notas.Items(1).XmlNfse;

  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "501");
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodigoVerificacao, "AB12");
  // The reply's escaped "&" parses; the clean-up escapes every "&" once
  // more after unescaping the answer, so the text keeps one escape.
  EXPECT_EQ(ws.ConsultaNFSeporRps.Cancelamento().Motivo, "Erro &amp; acerto");
  EXPECT_EQ(ws.ConsultaNFSeporRps.Cancelamento().DataHora,
            vero::rtl::EncodeDate(2026, 12, 2) + vero::rtl::EncodeTime(8, 0, 0, 0));
  p = Ultimo();
  ConferirPedido(p, "esConsultarNfsePorRps", true);
  m = Mensagem(p);
  // Neither series nor type: issuer 1.
  EXPECT_NE(m.find("><rps><nrRps>10</nrRps><nrEmissorRps>1</nrEmissorRps></rps><prestador>"), std::string::npos) << m;

  // Empties the list so that the returned note finds no RPS to join. With the three notes left in
  // place the count below would not be 1.
  notas.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "501";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "509";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  p = Ultimo();
  ConferirPedido(p, "esConsultarNfse", true);
  m = Mensagem(p);
  // The signature follows the first number directly, so the final number 509 given above does not
  // travel: the query asks for a single note.
  EXPECT_NE(m.find("</prestador><nrNfse>501</nrNfse><Signature"), std::string::npos) << m;
  // No note had the RPS: the note is a new one.
  ASSERT_EQ(notas.Count(), 1);
  EXPECT_EQ(notas.Items(0).NFSe().Numero, "501");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "501";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Erro \"grave\"";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The answer's success flag is kept as the text "true", not turned into a boolean.
  EXPECT_EQ(ws.CancelaNFSe.RetCancelamento().Situacao, "true");
  EXPECT_EQ(ws.CancelaNFSe.RetCancelamento().DataHora,
            vero::rtl::EncodeDate(2026, 12, 2) + vero::rtl::EncodeTime(8, 0, 0, 0));
  p = Ultimo();
  ConferirPedido(p, "esCancelarNfse", true);
  m = Mensagem(p);
  // The reason arrives as text.
  EXPECT_NE(m.find("<nrNfse>501</nrNfse><dsMotivoCancelamento>Erro \"grave\"</dsMotivoCancelamento><Signature"),
            std::string::npos)
      << m;
}

// The batch as GerarLote makes it, nothing sent: fifty RPS, the whole
// batch signed once, the signature verified by xmlsec1.
TEST_F(ProvedorEquiplano, LoteDeCinquentaAssinado) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  // Gives the RPS the numbers 100 to 149. The list is cleared first, so the fifty counted below
  // are exactly these.
  for (int i = 0; i < 50; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(100 + i));
  // GerarLote is both a response object and a provider method. The method takes the mode and the
  // batch number from this object, not from Emite, so they have to be set here.
  TNFSeEmiteResponse& g = nfse.WebService().GerarLote;
  g.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  g.Lote = "77";
  provedor->GerarLote();
  ASSERT_EQ(g.Erros().Count(), 0) << ErrosDaRespostaNFSe(g);
  const std::string& m = g.XmlEnvio();
  EXPECT_NE(m.find("<qtRps>50</qtRps>"), std::string::npos);
  EXPECT_EQ(RegistroOcorrencias(m, "<rps>"), 50);
  // Together with the count of fifty "<rps>" this shows that the single signature covers the batch
  // and that no RPS brought one of its own.
  EXPECT_EQ(RegistroOcorrencias(m, "<SignatureValue>"), 1);
  const vero::testsupport::TJuizAssinatura juiz{vero::testsupport::CertificadoClienteSefaz(),
                                                vero::testsupport::cSenhaClienteSefaz, "", "Id", "vero-equiplano"};
  EXPECT_EQ(juiz.Julgar(m, "lote"), "");
  // GerarLote stops once the message is in XmlEnvio; a request here would mean that it also
  // transmitted.
  EXPECT_TRUE(Pedidos().empty());
}

// Missing input: the Part's codes, nothing sent.
TEST_F(ProvedorEquiplano, EntradasAusentes) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  // Each case is three functions and the expected codes: one prepares the input, one runs the
  // operation, one picks the response to inspect. They are plain function pointers, so the lambdas
  // cannot capture anything and get all they need as arguments. The situation and batch queries
  // report both missing keys, X101 and X111, while a cancellation lacking number and reason
  // reports only X108; the reason is reported, as X110, once a number is given.
  const struct {
    const char* caso;
    void (*preparar)(TWebServices&);
    void (*executar)(TVozuNFSeXProvider&);
    TNFSeWebserviceResponse& (*resposta)(TWebServices&);
    std::vector<std::string> codigos;
  } casos[] = {
      {"situation without protocol or batch", [](TWebServices&) {},
       [](TVozuNFSeXProvider& p) { p.ConsultaSituacao(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaSituacao; }, {"X101", "X111"}},
      {"batch query without protocol or batch", [](TWebServices&) {},
       [](TVozuNFSeXProvider& p) { p.ConsultaLoteRps(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaLoteRps; }, {"X101", "X111"}},
      {"RPS query without number", [](TWebServices&) {}, [](TVozuNFSeXProvider& p) { p.ConsultaNFSeporRps(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSeporRps; }, {"X102"}},
      {"number query without number",
       [](TWebServices& w) { w.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero; },
       [](TVozuNFSeXProvider& p) { p.ConsultaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.ConsultaNFSe; }, {"X108"}},
      {"cancellation without anything", [](TWebServices&) {}, [](TVozuNFSeXProvider& p) { p.CancelaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe; }, {"X108"}},
      {"cancellation without reason", [](TWebServices& w) { w.CancelaNFSe.InfCancelamento().NumeroNFSe = "5"; },
       [](TVozuNFSeXProvider& p) { p.CancelaNFSe(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.CancelaNFSe; }, {"X110"}},
      {"batch without number", [](TWebServices&) {}, [](TVozuNFSeXProvider& p) { p.Emite(); },
       [](TWebServices& w) -> TNFSeWebserviceResponse& { return w.Emite; }, {"X111"}},
  };
  // The batch case needs an RPS in the list, so that the missing batch number is the one thing
  // wrong with it.
  Notas({"10"});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The responses live as long as the fixture, so inputs and errors of one case would leak into
    // the next. For Emite only the batch number is emptied, which is enough because it runs once,
    // in the last case.
    ws.ConsultaSituacao.Clear();
    ws.ConsultaLoteRps.Clear();
    ws.ConsultaNFSeporRps.Clear();
    ws.ConsultaNFSe.Clear();
    ws.CancelaNFSe.Clear();
    ws.Emite.Lote.clear();
    c.preparar(ws);
    c.executar(*provedor);
    TNFSeWebserviceResponse& r = c.resposta(ws);
    EXPECT_EQ(Codigos(r), c.codigos) << ErrosDaRespostaNFSe(r);
    // An empty message shows that the check comes before the message is built, not only before it
    // is sent.
    EXPECT_EQ(r.XmlEnvio(), "");
  }
  EXPECT_TRUE(Pedidos().empty());
}

// The answers the system may give, on the echo route.
TEST_F(ProvedorEquiplano, RespostasDoSistema) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  // The "&amp;" belongs to the answer itself; Resposta escapes it once more for the envelope. The
  // description checked below still holds one escape.
  const std::string erros =
      "<mensagemRetorno><listaErros><erro><cdMensagem>E12</cdMensagem><dsMensagem>Lote &amp; RPS</dsMensagem></erro>"
      "<erro><cdMensagem>E13</cdMensagem><dsMensagem>Outro</dsMensagem></erro></listaErros></mensagemRetorno>";
  {
    SCOPED_TRACE("errors beside the protocol: both read");
    servidor.DefinirRespostaNFSe(200, Resposta("esRecepcionarLoteRps",
                                               "<esEnviarLoteRpsResposta>" + erros +
                                                   "<protocolo><nrProtocolo>9</nrProtocolo></protocolo>"
                                                   "</esEnviarLoteRpsResposta>"));
    Notas({"10"});
    ws.Emite.Lote = "3";
    provedor->Emite();
    // Errors decide the outcome: the operation fails although the protocol in the same answer was
    // read and kept.
    EXPECT_FALSE(ws.Emite.Sucesso);
    ASSERT_EQ(Codigos(ws.Emite), (std::vector<std::string>{"E12", "E13"}));
    EXPECT_EQ(ws.Emite.Erros()[0]->Descricao, "Lote &amp; RPS");
    EXPECT_EQ(ws.Emite.Protocolo, "9");
  }
  {
    SCOPED_TRACE("an unknown situation");
    servidor.DefinirRespostaNFSe(200, Resposta("esConsultarSituacaoLoteRps",
                                               "<esConsultarSituacaoLoteRpsResposta><nrLoteRps>4</nrLoteRps>"
                                               "<stLote>7</stLote></esConsultarSituacaoLoteRpsResposta>"));
    ws.ConsultaSituacao.Clear();
    ws.ConsultaSituacao.Lote = "4";
    provedor->ConsultaSituacao();
    // An unknown situation is not an error of the query. The code 7 is kept as received, and only
    // the description falls back to the one of "not processed".
    EXPECT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
    EXPECT_EQ(ws.ConsultaSituacao.Situacao, "7");
    EXPECT_EQ(ws.ConsultaSituacao.DescSituacao, "Lote Não Processado");
    // The batch number named it: the query says so.
    const std::string corpo = servidor.Pedidos().back().value("corpo", "");
    EXPECT_NE(corpo.find("&lt;nrLoteRps&gt;4&lt;/nrLoteRps&gt;"), std::string::npos) << corpo;
  }
  // The batch query: one note alone is matched against the last note only;
  // a reply with both forms is read by its single note.
  const std::string nfse10 =
      "<nfse><nrNfse>601</nrNfse><cdAutenticacao>X1</cdAutenticacao><nrRps>10</nrRps></nfse>";
  // primeira and ultima are the note numbers expected afterwards in the first note (RPS 11) and
  // the last note (RPS 10), resumos the number of summaries. A lone note for RPS 11 therefore
  // changes nothing and raises no error, and a lone note adds no summary. In the list, note 604
  // reaches RPS 11, while 605 names the unknown RPS 99 and still counts as a summary, which makes
  // two.
  const struct {
    const char* caso;
    std::string resposta;
    std::vector<std::string> erros;
    const char* primeira;
    const char* ultima;
    int resumos;
  } lotes[] = {
      {"one note, the last note's RPS", nfse10, {}, "", "601", 0},
      {"one note, the first note's RPS",
       "<nfse><nrNfse>602</nrNfse><nrRps>11</nrRps></nfse>", {}, "", "", 0},
      {"both forms", nfse10 + "<listaNfse><nfse><nrNfse>603</nrNfse><nrRps>11</nrRps></nfse></listaNfse>", {}, "",
       "601", 0},
      {"a list without notes", "<listaNfse></listaNfse>", {"X203"}, "", "", 0},
      {"a list", "<listaNfse><nfse><nrNfse>604</nrNfse><nrRps>11</nrRps></nfse><nfse><nrNfse>605</nrNfse>"
                 "<nrRps>99</nrRps></nfse></listaNfse>",
       {}, "604", "", 2},
  };
  for (const auto& c : lotes) {
    SCOPED_TRACE(c.caso);
    // Puts fresh notes in place for each case; a number loaded by the previous case would
    // otherwise pass for a result of this one. The order, 11 before 10, is what the expected
    // columns rest on.
    Notas({"11", "10"});
    servidor.DefinirRespostaNFSe(200, Resposta("esConsultarLoteRps", "<esConsultarLoteRpsResposta>" + c.resposta +
                                                                         "</esConsultarLoteRpsResposta>"));
    ws.ConsultaLoteRps.Clear();
    ws.ConsultaLoteRps.Protocolo = "9";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(Codigos(ws.ConsultaLoteRps), c.erros) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, c.primeira);
    EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, c.ultima);
    EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), c.resumos);
  }
  // The query by number: an item without its inner note is skipped, the
  // rest still loaded.
  Notas({"10"});
  // The first item holds its number directly and the second wraps it in another "nfse". Only the
  // second is loaded, so note 701 joins RPS 10 and the list keeps its single note.
  servidor.DefinirRespostaNFSe(
      200, Resposta("esConsultarNfse", "<esConsultarNfseResposta><listaNfse><nfse><nrNfse>1</nrNfse></nfse>"
                                       "<nfse><nfse><nrNfse>701</nrNfse><nrRps>10</nrRps></nfse></nfse>"
                                       "</listaNfse></esConsultarNfseResposta>"));
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "701";
  provedor->ConsultaNFSe();
  EXPECT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "701");
  // Damaged and empty answers.
  const std::string semRetorno = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Body><ns:esCancelarNfseResponse xmlns:ns=\"" + kNS + "/servicos\">"
                                 "<return></return></ns:esCancelarNfseResponse></soapenv:Body></soapenv:Envelope>";
  // The elements of a braced list must share one type, so the missing body is std::string() and
  // not "", which would make a different tuple.
  for (const auto& [caso, corpo, codigo] : {std::tuple{"not XML", Resposta("esCancelarNfse", "<a><b>"), "X999"},
                                           std::tuple{"a return without the answer", semRetorno, "X999"},
                                           std::tuple{"no body at all", std::string(), "X999"}}) {
    SCOPED_TRACE(caso);
    servidor.DefinirRespostaNFSe(200, corpo);
    ws.CancelaNFSe.Clear();
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "5";
    ws.CancelaNFSe.InfCancelamento().MotCancelamento = "m";
    provedor->CancelaNFSe();
    EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
    // An ASSERT, since the next line indexes the first error and must not run on an empty list.
    ASSERT_GE(ws.CancelaNFSe.Erros().Count(), 1);
    EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, codigo) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }
}

// A reason with a quote, "&" and "<": escaped in the message, which goes
// escaped whole into "ser:xml", so the route's one decoding of the
// argument gives back the message as signed and the reason as text.
TEST_F(ProvedorEquiplano, MotivoChegaComoTextoAoServico) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  const std::string motivo = "Erro \"grave\" & <x>";
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "501";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = motivo;
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const nlohmann::json p = Ultimo();
  ConferirPedido(p, "esCancelarNfse", true);
  ASSERT_EQ(p["partes"].size(), 1u);
  // xmllint reads the value with a parser independent of the code under test, so an escape too
  // many or too few cannot cancel itself out between writer and reader.
  EXPECT_EQ(TextoLidoPorXmllint(p["partes"][0]["xml"], "dsMotivoCancelamento"), motivo)
      << std::string(p["partes"][0]["xml"]);
  EXPECT_EQ(TextoLidoPorXmllint(p["partes"][0]["xml"], "nrNfse"), "501");
  // The same text on the echo route: the body holds the message's own
  // escapes escaped once more.
  PrepararEco();
  servidor.DefinirRespostaNFSe(200, Resposta("esCancelarNfse", "<esCancelarNfseResposta><sucesso>true</sucesso>"
                                                               "</esCancelarNfseResposta>"));
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "501";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = motivo;
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // In the message "&", "<" and ">" are escaped and the quote stays as it is, being plain text
  // within an element.
  EXPECT_NE(ws.CancelaNFSe.XmlEnvio().find("<dsMotivoCancelamento>Erro \"grave\" &amp; &lt;x&gt;"
                                           "</dsMotivoCancelamento>"),
            std::string::npos)
      << ws.CancelaNFSe.XmlEnvio();
  const std::string corpo = servidor.Pedidos().back().value("corpo", "");
  // The second level in numbers: "&" is "&amp;" in the message and "&amp;amp;" in the body, "<" is
  // "&lt;" and then "&amp;lt;", while the quote passes both levels unchanged.
  EXPECT_NE(corpo.find("&lt;dsMotivoCancelamento&gt;Erro \"grave\" &amp;amp; &amp;lt;x&amp;gt;"
                       "&lt;/dsMotivoCancelamento&gt;"),
            std::string::npos)
      << corpo;
}

// The merge: the note's fields up to its RPS number, then the RPS's
// content.
TEST_F(ProvedorEquiplano, MontarXmlNfse) {
  PrepararRota();
  // Has a declaration, a prefix, a namespace and an attribute, none of which may survive into the
  // merged note or the batch.
  const std::string rps = "<?xml version=\"1.0\"?><es:rps xmlns:es=\"" + kNS + "\" a=\"1\"><nrRps>5</nrRps><x/></es:rps>";
  // In the first two cases what follows the note's nrRps, the issuer or "dt", is dropped and
  // replaced by the RPS's own content, and nrRps appears once though both sides have it. A text
  // without an RPS adds nothing, and the note's fields stand alone.
  const struct {
    const char* caso;
    std::string rps, nfse, esperado;
  } casos[] = {
      {"cut at the issuer", rps, "<r><nfse><nrNfse>9</nrNfse><nrRps>5</nrRps><nrEmissorRps>1</nrEmissorRps></nfse></r>",
       "<nrNfse>9</nrNfse><nrRps>5</nrRps><x/>"},
      {"cut at the RPS number", rps, "<nfse><nrNfse>9</nrNfse><nrRps>5</nrRps><dt/></nfse>",
       "<nrNfse>9</nrNfse><nrRps>5</nrRps><x/>"},
      {"no RPS part", "<outro/>", "<nfse><nrNfse>9</nrNfse></nfse>", "<nrNfse>9</nrNfse>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(Equiplano().MontarXmlNfse(c.rps, c.nfse),
              "<compNfse xmlns=\"" + kNS + "\"><nfse>" + c.esperado + "</nfse></compNfse>");
  }
  // The form in which an RPS enters "listaRps": a bare root without prefix, namespace or
  // attribute, its children unchanged. SeisOperacoesPelaRota looks for exactly this "<rps>" in the
  // message sent.
  EXPECT_EQ(Equiplano().PrepararRpsParaLote(rps), "<rps><nrRps>5</nrRps><x/></rps>");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
