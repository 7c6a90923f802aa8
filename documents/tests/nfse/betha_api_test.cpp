// Betha's own API through the factory: the SOAP face against the
// stand-in's "betha_api" rows (its own description; the DPS's content
// judged by the national schema there, the signed DPS by xmllint and
// xmlsec1 here; the event's signature by the event row), the reply cases
// on the echo route, and the national JSON services passed through.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/Betha/BethaAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

constexpr const char* kChave = "42106082211222333000181000000000804625031234567890";
// One namespace for both prefixes, "dps:" in the emission and status requests and "evt:" in the
// events.
constexpr const char* kBetha = "http://www.betha.com.br/e-nota-dps";
// The operation's name is appended directly to form the expected SOAPAction, so the closing slash
// is part of the value.
constexpr const char* kAcoes = "http://www.betha.com.br/e-nota-dps-service/";
const std::string kEsquemas = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/PATCHED-for-libxml2/";

// xmllint's and xmlsec1's verdicts on a signed national DPS ("" when both
// pass).
std::string JulgarDps(const std::string& xml, const std::string& confiaveis) {
  // The document is written once and both tools read it by its relative name, so the sandbox has
  // to live until the second run. The schema is judged first; a document that fails it never
  // reaches the signature check.
  ts::TToolSandbox dir("nfse-betha-julgar");
  dir.Write("doc.xml", xml);
  auto r = dir.Run("xmllint --noout --schema '" + kEsquemas + "DPS_v1.01.xsd' doc.xml 2>&1");
  if (r.exitCode != 0) return "xmllint: " + r.output + "\n" + xml;
  // XML without a DTD has no ID attributes, so xmlsec1 must be told that Id on infDPS is one;
  // otherwise the signature's reference to that element cannot be resolved.
  r = dir.Run("xmlsec1 --verify --id-attr:Id infDPS --trusted-pem '" + confiaveis + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : "xmlsec1: " + r.output + "\n" + xml;
}

// A document as the system answers it: the body's content.
std::string Envelope(const std::string& documento) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + documento +
         "</soap:Body></soap:Envelope>";
}

// Joins the codes in list order, each followed by a blank, so one comparison checks count, order
// and values: "E10 " is exactly one message and "" is none.
std::string Codigos(TNFSeEventoCollection& lista) {
  std::string t;
  for (int i = 0; i < lista.Count(); ++i) t += lista[i]->Codigo + " ";
  return t;
}

// Sends each operation to a route that records it, so a test can tell SOAP requests (Pedidos) from
// those that reached the echo route (PedidosEco). Its Preparar hides the base's, which a test must
// call by its qualified name.
class ProvedorBethaAPI : public TRotaWsdlTeste {
 protected:
  // The XML operations on their rows (the events on the event row), the
  // national services on the echo route; ASituacaoNoEco: the status query
  // too.
  void Preparar(const std::string& versao = "1.01", bool ASituacaoNoEco = false, bool AHomologacao = false) {
    const std::string eco = servidor.URLNFSe("eco-betha");
    // The flag that makes the factory choose the own-API provider for this city.
    std::string linhas = "Params=APIPropria:\n";
    for (const char* s : {"ConsultarNFSeRps", "ConsultarNFSePorChave", "ConsultarEvento", "ConsultarDFe",
                          "ConsultarParam", "ObterDANFSE"})
      linhas += std::string("Pro") + s + "=" + eco + "\nHom" + s + "=" + eco + "\n";
    // Both environments get the same addresses, so a test may switch AHomologacao without changing
    // where its requests arrive. The status query goes to the echo route only on request; there a
    // test can set the answer itself.
    for (const char* a : {"Pro", "Hom"}) {
      linhas += std::string(a) + "EnviarEvento=" + servidor.URLNFSe("wsdl/betha_api_evento") + "\n";
      if (ASituacaoNoEco) linhas += std::string(a) + "ConsultarSituacao=" + eco + "\n";
    }
    TRotaWsdlTeste::Preparar({.Provedor = "Betha", .Versao = versao, .Rota = "betha_api", .LinhasCidade = linhas},
                             AHomologacao);
    // These settings come after the base has prepared the component, and the provider is then
    // created again with them in place.
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("SC");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    conf.Geral().SetVersao(versao == "1.00" ? TVersaoNFSe::ve100 : TVersaoNFSe::ve101);
    nfse.CriarProvedor();
    // Taken anew because CriarProvedor has just run; the pointer from the base's preparation must
    // not be used after it.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  std::vector<nlohmann::json> PedidosEco() const {
    std::vector<nlohmann::json> r;
    // A record without a path counts as an empty one and is left out; the match must be at the
    // start of the path.
    for (const auto& p : servidor.Pedidos())
      if (p.value("caminho", "").find("/nfse/eco-betha") == 0) r.push_back(p);
    return r;
  }
  // Fills the request inside the response object and returns that object, so the caller can still
  // change a field, send the event and read the answer from one place.
  TNFSeEnviarEventoResponse& Evento(TtpEvento tipo, int motivo) {
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    r.Clear();
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    // Starts from a blank request, so that nothing from an earlier event stays in it.
    ped = TpedRegEvento{};
    ped.chNFSe = kChave;
    // The event's environment comes from here: the tests prepare production, yet expect 2 in the
    // event's tpAmb.
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
    ped.tpEvento = tipo;
    ped.cMotivo = motivo;
    // Quotes, an ampersand and angle brackets show what is escaped in element text: the quotes
    // stay as they are, the other three become entities.
    ped.xMotivo = "Valor \"errado\" & <outro>";
    // Set for every kind of event, though only the substitution is expected to write it.
    ped.chSubstituta = "42106082211222333000181000000000804725031234567891";
    return r;
  }
};

// A Betha city with the own-API flag in either national version (the
// component drops the flag from 1.02 on; the factory's rows for other
// versions are its own test's); its settings.
TEST_F(ProvedorBethaAPI, FactoryMakesItForTheCitysVersionWithItsSettings) {
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    // The base's preparation is enough here: only the type the factory makes is checked, for each
    // version.
    TRotaWsdlTeste::Preparar({.Provedor = "Betha", .Versao = versao, .Rota = "betha_api",
                              .LinhasCidade = "Params=APIPropria:\n"});
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderBethaAPIPropria*>(provedor), nullptr);
  }
  Preparar("1.01");
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.Layout, TLayout::loPadraoNacional);
  EXPECT_EQ(g.NomeAtributoId, "id");
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_EQ(g.FormatoEnvio, TFormatoArquivo::tfaXml);
  EXPECT_EQ(g.FormatoRetornoSoap, TFormatoArquivo::tfaXml);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarUnitario && s.ConsultarSituacao && s.ConsultarNfseChave && s.ConsultarRps && s.EnviarEvento &&
              s.ConsultarEvento && s.ConsultarDFe && s.ConsultarParam);
  EXPECT_TRUE(g.Particularidades.AtendeReformaTributaria);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "1.01");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "1.01");
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  // The inner elements named here are those the signatures cover, infDPS for the note and
  // infEvento for the event.
  EXPECT_EQ(md.XmlRps.ElementoInf, "infDPS");
  EXPECT_EQ(md.EnviarEvento.ElementoInf, "infEvento");
  EXPECT_EQ(md.EnviarEvento.ElementoDoc, "evento");
  EXPECT_EQ(md.XmlRps.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe && provedor->GetConfigAssinar().EnviarEvento);
  // The component does not validate by itself although a schema is named, so the emission test
  // judges the signed DPS with outside tools.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "SchemaDPS.xsd");
  // The provider's own folder, where the national base uses
  // "PadraoNacional" for every own API.
  nfse.Configuracoes().Arquivos().SetPathSchemas("/esquemas/");
  nfse.Configuracoes().Geral().SetMontarPathSchema(true);
  // The path is the root, the provider's name and the version: "/esquemas/" + "Betha/" + "1.01/".
  EXPECT_EQ(provedor->GetSchemaPath(), "/esquemas/Betha/1.01/");
}

// One DPS in the unit mode: signed before it is wrapped, its content under
// Betha's "dps:DPS" of version 1.0 in "dps:RecepcionarDpsEnvio", the
// namespace on the envelope; the answer's emission block read, its
// "L000" message an alert.
TEST_F(ProvedorBethaAPI, UnitEmissionSignsThenWrapsTheDps) {
  Preparar("1.01");
  nfse.NotasFiscais().Clear();
  // The number 46 comes back as NumeroRps and, padded to fifteen digits, at the end of idDps.
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Clear();
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  // Must stop the test when nothing was sent, because the next lines take the last request and
  // back() on an empty list is undefined.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << Pedidos().back().value("recusa", "");
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarDps", false);
  EXPECT_EQ(p["soapaction"], std::string(kAcoes) + "RecepcionarDps");
  // Only the start is compared, which leaves room for parameters such as a charset.
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("text/xml", 0), 0u);
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns:dps=\"" + std::string(kBetha) + "\""), std::string::npos) << corpo.substr(0, 600);
  // The wrapper states version 1.0 although the city is set to 1.01; the check further down makes
  // sure that the national version is not left anywhere in the body.
  EXPECT_NE(corpo.find("<dps:RecepcionarDpsEnvio><dps:DPS versao=\"1.0\"><dps:infDPS "), std::string::npos)
      << corpo.substr(0, 600);
  // The signature keeps its unprefixed name inside the prefixed DPS and is its last child.
  EXPECT_NE(corpo.find("</Signature></dps:DPS></dps:RecepcionarDpsEnvio>"), std::string::npos);
  EXPECT_EQ(corpo.find("versao=\"1.01\""), std::string::npos);
  // The content, namespace put back, passes the national schema.
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  // The DPS as signed, before the wrapping.
  const std::string& dps = nfse.NotasFiscais().Items(0).XmlRps;
  EXPECT_EQ(dps.find('\n'), std::string::npos);
  // Judges the note's own text, not the body that was sent: the wrapping renames the elements,
  // while the signature was made over the national form.
  EXPECT_EQ(JulgarDps(dps, servidor.ArquivoClientes()), "");

  EXPECT_EQ(e.Protocolo, "BETHA2025");
  EXPECT_EQ(e.Situacao, "PROCESSADO");
  // In this format "nn" stands for the minutes, since "mm" is the month.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", e.Data), "2025-03-04 10:21:00");
  EXPECT_EQ(e.idDps, "DPS421060821122233300018100001000000000000046");
  EXPECT_EQ(e.IdNota, kChave);
  EXPECT_EQ(e.NumeroRps, "46");
  EXPECT_EQ(e.SerieRps, "1");
  EXPECT_EQ(e.NumeroNota, "8046");
  EXPECT_EQ(e.Link, "https://127.0.0.1/danfse/" + std::string(kChave));
  EXPECT_EQ(Codigos(e.Erros()), "");
  // The answer's only message has a code starting with L, so it lands among the alerts and does
  // not undo the success asserted above.
  EXPECT_EQ(Codigos(e.Alertas()), "L0001 ");
  ConferirSegredosMascarados();
}

// No note, or more than the maximum: the provider's errors, nothing sent.
TEST_F(ProvedorBethaAPI, EmissionCountsItsNotes) {
  Preparar("1.01");
  const struct {
    int notas, maximo;
    std::string codigo, texto;
  } casos[] = {
      {0, 1, "X002", "Nenhum RPS adicionado ao componente."},
      {2, 1, "X003", "Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    nfse.NotasFiscais().Clear();
    // Two notes get the numbers 46 and 47, so they differ and only the count can be refused.
    for (int i = 0; i < c.notas; ++i) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(46 + i));
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meUnitario;
    e.MaxRps = c.maximo;
    provedor->Emite();
    ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.codigo);
    EXPECT_EQ(e.Erros()[0]->Descricao, c.texto);
    EXPECT_FALSE(e.Sucesso);
  }
  // Checked once after the loop, because the preparation ran once and any request from either case
  // would still be recorded.
  EXPECT_TRUE(Pedidos().empty());
}

// The status query: five elements in "dps:ConsultarStatusDpsEnvio", which
// declares its prefix; the environment and the event type chosen; the
// protocol escaped; the answer read.
TEST_F(ProvedorBethaAPI, StatusQueryByEnvironmentAndEventType) {
  const struct {
    bool homologacao;
    TtpEvento tipo;
    const char *tpAmb, *integracao;
  } casos[] = {
      {true, TtpEvento::teNenhum, "2", "EMISSAO"},
      {false, TtpEvento::teCancelamento, "1", "CANCELAMENTO"},
      {true, TtpEvento::teCancelamentoSubstituicao, "2", "CANCELAMENTO_POR_SUBSTICAO"},
      {false, TtpEvento::teRejeicaoTomador, "1", "EMISSAO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.integracao);
    // Prepared again for each case, so the count of requests below starts from none.
    Preparar("1.01", false, c.homologacao);
    // This query sends the document with its punctuation as configured, whereas the events write
    // digits only.
    nfse.Configuracoes().Geral().Emitente().CNPJ = "06.157.250/0001-16";
    TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
    r.Clear();
    // Protocolo is both input and output: this value goes out escaped, and the one from the answer
    // replaces it.
    r.Protocolo = "P\"&<1";
    r.tpEvento = c.tipo;
    provedor->ConsultaSituacao();
    ASSERT_EQ(Pedidos().size(), 1u) << ErrosDaRespostaNFSe(r);
    const auto p = Pedidos().back();
    ConferirPedido(p, "ConsultarStatusDpsEnvio", false);
    EXPECT_EQ(p["soapaction"], std::string(kAcoes) + "ConsultarStatusDpsEnvio");
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<dps:ConsultarStatusDpsEnvio xmlns:dps=\"" + std::string(kBetha) + "\"><dps:tpAmb>" +
                         c.tpAmb + "</dps:tpAmb><dps:codigoIbge>3000001</dps:codigoIbge><dps:cpfCnpjPrestador>"
                         "06.157.250/0001-16</dps:cpfCnpjPrestador><dps:protocolo>P&quot;&amp;&lt;1</dps:protocolo>"
                         "<dps:tipoIntegracao>" + c.integracao + "</dps:tipoIntegracao></dps:ConsultarStatusDpsEnvio>"),
              std::string::npos)
        << corpo;
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Protocolo, "BETHA2025");
    // Lote receives the DPS identifier of the answer, not a batch number.
    EXPECT_EQ(r.Lote, "DPS421060821122233300018100001000000000000046");
    EXPECT_EQ(r.Situacao, "PROCESSADO");
    EXPECT_EQ(r.NumeroNota, "8046");
    EXPECT_EQ(r.IdNota, kChave);
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.Data), "2025-03-04 10:21:00");
  }
}

// The status answers: where the reply node is, and the message lists.
TEST_F(ProvedorBethaAPI, StatusReplyCases) {
  // The status query goes to the echo route here, so each case can supply its own answer.
  Preparar("1.01", true);
  const std::string ns = std::string(" xmlns=\"") + kBetha + "\"";
  // Either reply name is accepted, as the root or one level below another root. A message counts
  // only if it has a text or a correction beside its code, so E11 and E8 are dropped. In the
  // ordinary list an L code makes an alert and another code an error; in the alert list even E7
  // stays an alert. An error means no success, as E10 shows.
  const struct {
    const char* nome;
    std::string documento;
    bool sucesso;
    std::string erros, alertas, situacao;
  } casos[] = {
      {"the root itself",
       "<ConsultarStatusDpsResposta" + ns + "><statusProcessamento>PROCESSADO</statusProcessamento>"
       "</ConsultarStatusDpsResposta>",
       true, "", "", "PROCESSADO"},
      {"the emission status as root",
       "<ConsultarStatusDpsEmissaoResposta><statusProcessamento>AGUARDANDO</statusProcessamento>"
       "</ConsultarStatusDpsEmissaoResposta>",
       true, "", "", "AGUARDANDO"},
      {"below another root",
       "<retorno><ConsultarStatusDpsEmissaoResposta><statusProcessamento>ERRO</statusProcessamento>"
       "<listaMensagens><mensagem><codigo>E10</codigo><mensagem>CNPJ</mensagem></mensagem><mensagem><codigo>L0002"
       "</codigo><mensagem>aviso</mensagem></mensagem><mensagem><codigo>E11</codigo></mensagem></listaMensagens>"
       "</ConsultarStatusDpsEmissaoResposta></retorno>",
       false, "E10 ", "L0002 ", "ERRO"},
      {"the status one below another root",
       "<retorno><ConsultarStatusDpsResposta><statusProcessamento>OK</statusProcessamento>"
       "</ConsultarStatusDpsResposta></retorno>",
       true, "", "", "OK"},
      {"the list itself, a code and a correction",
       "<ConsultarStatusDpsResposta><listaMensagens><codigo>E9</codigo><correcao>Envie</correcao>"
       "</listaMensagens></ConsultarStatusDpsResposta>",
       false, "E9 ", "", ""},
      {"alerts whatever their code",
       "<ConsultarStatusDpsResposta><statusProcessamento>OK</statusProcessamento><ListaMensagemAlertaRetorno>"
       "<mensagem><codigo>E7</codigo><mensagem>lembrete</mensagem></mensagem><mensagem><codigo>E8</codigo>"
       "</mensagem></ListaMensagemAlertaRetorno></ConsultarStatusDpsResposta>",
       true, "", "E7 ", "OK"},
      {"neither name", "<outraResposta><statusProcessamento>OK</statusProcessamento></outraResposta>", false, "X999 ",
       "", ""},
  };
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, Envelope(c.documento));
    // Clears the messages and status of the case before, which would otherwise mix with the new
    // answer.
    r.Clear();
    r.Protocolo = "P1";
    provedor->ConsultaSituacao();
    EXPECT_EQ(r.Sucesso, c.sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(Codigos(r.Erros()), c.erros);
    EXPECT_EQ(Codigos(r.Alertas()), c.alertas);
    EXPECT_EQ(r.Situacao, c.situacao);
  }
  // The two cases are picked by position, 6 for the unknown name and 4 for the list that is itself
  // the message, so reordering the table changes what is checked here.
  servidor.DefinirRespostaNFSe(200, Envelope(casos[6].documento));
  r.Clear();
  provedor->ConsultaSituacao();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Descricao, "Resposta DPS fora do padrão esperado");
  servidor.DefinirRespostaNFSe(200, Envelope(casos[4].documento));
  r.Clear();
  provedor->ConsultaSituacao();
  ASSERT_EQ(r.Erros().Count(), 1);
  // With no text in the answer the description stays empty; the correction alone keeps the
  // message.
  EXPECT_EQ(r.Erros()[0]->Descricao, "");
  EXPECT_EQ(r.Erros()[0]->Correcao, "Envie");
}

// The events: the document in Betha's namespace, signed over infEvento
// (verified by the event row), in the operation of its kind; the reason
// written by the type, the author by the document's length, the request
// text escaped; the answer read.
TEST_F(ProvedorBethaAPI, EventsGoInTheOperationOfTheirKind) {
  const struct {
    TtpEvento tipo;
    const char* cnpj;
    const char *operacao, *detalhe, *autor;
  } casos[] = {
      {TtpEvento::teCancelamento, ts::cCNPJClienteSefaz, "RecepcionarEventoCancelamentoEnvio",
       "<evt:cMotivo>1</evt:cMotivo><evt:xMotivo>Valor \"errado\" &amp; &lt;outro&gt;</evt:xMotivo>",
       "<evt:CNPJAutor>"},
      {TtpEvento::teCancelamentoSubstituicao, "123.456.789-09", "RecepcionarEventoSubstituicaoEnvio",
       "<evt:cMotivo>01</evt:cMotivo><evt:xMotivo>Valor \"errado\" &amp; &lt;outro&gt;</evt:xMotivo>"
       "<evt:chSubstituta>42106082211222333000181000000000804725031234567891</evt:chSubstituta>",
       "<evt:CPFAutor>12345678909</evt:CPFAutor>"},
      {TtpEvento::teRejeicaoTomador, ts::cCNPJClienteSefaz, "RecepcionarEventoCancelamentoEnvio",
       "<evt:infRej><evt:cMotivo>1</evt:cMotivo><evt:xMotivo>Valor \"errado\" &amp; &lt;outro&gt;</evt:xMotivo>"
       "</evt:infRej>",
       "<evt:CNPJAutor>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Preparar("1.01");
    // Set after the preparation, which writes its own document number.
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.cnpj;
    TNFSeEnviarEventoResponse& r = Evento(c.tipo, 1);
    provedor->EnviarEvento();
    ASSERT_EQ(Pedidos().size(), 1u) << ErrosDaRespostaNFSe(r);
    const auto p = Pedidos().back();
    ConferirPedido(p, c.operacao, true);
    EXPECT_EQ(p["soapaction"], std::string(kAcoes) + c.operacao);
    const std::string corpo = p["corpo"];
    const std::string codigo = tpEventoToStr(c.tipo);
    // The event code names its element whole but enters the identifier without its first
    // character. The note's key comes before it, and EVT or PRE is put in front in the document.
    const std::string id = std::string(kChave) + codigo.substr(1);
    EXPECT_NE(corpo.find("<evt:" + std::string(c.operacao) + "><evt:evento xmlns:evt=\"" + kBetha +
                         "\" versao=\"1.01\"><evt:infEvento id=\"EVT" + id + "\"><evt:verAplic>Vero 1.0</evt:verAplic>"
                         "<evt:ambGer>1</evt:ambGer><evt:nSeqEvento>001</evt:nSeqEvento><evt:dhProc>"
                         "2025-03-05T09:00:00-03:00</evt:dhProc><evt:nDFe>0</evt:nDFe>"
                         "<evt:pedRegEvento versao=\"1.01\"><evt:infPedReg id=\"PRE" + id + "\"><evt:chNFSe>" + kChave + "</evt:chNFSe>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find(c.autor), std::string::npos) << corpo;
    // The -03:00 offset depends on the state and the time zone mode set in Preparar.
    EXPECT_NE(corpo.find("<evt:dhEvento>2025-03-05T09:00:00-03:00</evt:dhEvento><evt:tpAmb>2</evt:tpAmb>"
                         "<evt:verAplic>Vero 1.0</evt:verAplic><evt:" + codigo + "><evt:xDesc>"),
              std::string::npos)
        << corpo;
    // The closing tags must follow the detail at once, which proves that a cancellation or a
    // rejection does not carry the substitute's key.
    EXPECT_NE(corpo.find(std::string(c.detalhe) + "</evt:" + codigo + "></evt:infPedReg></evt:pedRegEvento>"
                         "</evt:infEvento>"),
              std::string::npos)
        << corpo;
    EXPECT_EQ(corpo.find('\n'), std::string::npos);
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    // The identifier is kept without the PRE prefix, and the saved file takes its name from that
    // form.
    EXPECT_EQ(r.InfEvento().pedRegEvento().ID, id);
    EXPECT_EQ(r.Protocolo, "BETHAEVT1");
    EXPECT_EQ(r.Situacao, "PROCESSADO");
    EXPECT_NE(r.ArquivoSalvo.find(id + "-pedRegEvento"), std::string::npos) << r.ArquivoSalvo;
  }
  // No note's key: no event, nothing sent.
  Preparar("1.01");
  TNFSeEnviarEventoResponse& r = Evento(TtpEvento::teCancelamento, 1);
  // Evento has already filled the key, so it is cleared afterwards; the rest of the request stays
  // complete and the key alone causes the refusal.
  r.InfEvento().pedRegEvento().chNFSe.clear();
  provedor->EnviarEvento();
  EXPECT_EQ(Codigos(r.Erros()), "X004 ");
  EXPECT_EQ(r.Erros()[0]->Descricao, "Nenhum Evento adicionado ao componente");
  EXPECT_TRUE(Pedidos().empty());
}

// The national services stay the national requests, passed through.
TEST_F(ProvedorBethaAPI, QueryByDpsIsTheNationalRequest) {
  Preparar("1.01");
  // The national services answer in JSON, so the content type is set along with the body.
  servidor.DefinirRespostaNFSe(200, "{\"chaveAcesso\":\"" + std::string(kChave) + "\"}", "application/json");
  nfse.ConsultarDPSPorChave("DPS421060821122233300018100001000000000000046");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(PedidosEco().size(), 1u);
  // The identifier goes in the path of a GET; the note's key is then read from the JSON answer.
  EXPECT_EQ(PedidosEco()[0]["caminho"], "/nfse/eco-betha/dps/DPS421060821122233300018100001000000000000046");
  EXPECT_EQ(PedidosEco()[0]["metodo"], "GET");
  EXPECT_EQ(r.IdNota, kChave);
  // The SOAP route received nothing, so this query did not go through Betha's envelope.
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
