// ISSDigital's own API through the factory: the SOAP face against the
// stand-in's "issdigital_api" rows (its own description; the DPS judged by
// the national schema, the DPS and the signed queries by xmlsec1), the
// JSON services and the reply cases on the echo route; the event packed,
// judged again here by xmllint and xmlsec1.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/ISSDigital/ISSDigitalAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

// The access key the tests expect back as IdNota after an emission and a query by DPS. The event
// test also builds its address and its expected event Id from it, so a change here must agree with
// the answer the emission route gives.
constexpr const char* kChave = "31567002211222333000181000000000904625031234567890";
const std::string kNacional = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/";

// "1.00" picks the v1_0 schemas, and any other text falls to the patched folder. The result ends
// in a slash because callers append a file name straight to it.
std::string PastaEsquemas(const std::string& versao) {
  return kNacional + (versao == "1.00" ? "akretion+nfelib/nfelib/nfse/schemas/v1_0/" : "PATCHED-for-libxml2/");
}

// xmllint's and xmlsec1's verdicts on a document ("" when both pass).
std::string Julgar(const std::string& xml, const std::string& xsd, const std::string& assinado,
                   const std::string& confiaveis) {
  // Both tools run in a sandbox on a copy of the document, so doc.xml is a relative name while the
  // schema and certificate paths are given by the caller. Those sit inside single quotes in the
  // command and must not hold one themselves.
  ts::TToolSandbox dir("nfse-issdigital-julgar");
  dir.Write("doc.xml", xml);
  auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  // The schema is judged first, so a document that fails it never reaches the signature check. The
  // document is added to the message to make a failed expectation readable.
  if (r.exitCode != 0) return "xmllint: " + r.output + "\n" + xml;
  // Without a DTD, xmlsec1 does not know which attribute is an ID and cannot resolve the
  // signature's "#..." reference. The option names Id on the signed element, whose name the caller
  // passes in assinado.
  r = dir.Run("xmlsec1 --verify --id-attr:Id " + assinado + " --trusted-pem '" + confiaveis + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : "xmlsec1: " + r.output + "\n" + xml;
}

// The packed member of a JSON body, inflated by python's own gzip.
std::string Inflar(const std::string& corpo, const std::string& membro) {
  ts::TToolSandbox dir("nfse-issdigital-inflar");
  dir.Write("corpo.json", corpo);
  // validate=True makes Python refuse characters outside the Base64 alphabet instead of dropping
  // them, and sys.stdout.buffer writes the raw bytes without newline translation. The member name
  // is spliced into the quoted script, so it must be free of quotes.
  const auto r = dir.Run("python3 -c \"import json,gzip,base64,sys; sys.stdout.buffer.write(gzip.decompress("
                         "base64.b64decode(json.load(open('corpo.json'))['" + membro + "'], validate=True)))\"");
  // A bad JSON body, a missing member or a broken gzip stream all end as an empty string. A caller
  // must therefore also look for some expected content, since a check that something is absent
  // would pass on it.
  return r.exitCode == 0 ? r.output : std::string();
}

// The system's answer as it sends it: escaped in "return".
std::string Resposta(const std::string& operacao, const std::string& documento) {
  // Each source character is escaped once into a separate string, so the ampersands added here are
  // not escaped again: "<a>&" becomes "&lt;a&gt;&amp;". Quotes stay as they are, which element
  // text allows.
  std::string escapado;
  for (char ch : documento) {
    if (ch == '<') escapado += "&lt;";
    else if (ch == '>') escapado += "&gt;";
    else if (ch == '&') escapado += "&amp;";
    else escapado += ch;
  }
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ns:" + operacao +
         "Response xmlns:ns=\"http://ws.supernova.com.br/\"><return>" + escapado + "</return></ns:" + operacao +
         "Response></soap:Body></soap:Envelope>";
}

// Joins the codes in list order, each followed by a space, so two errors read "E001 E002 " and an
// empty list reads "". Expected values need that trailing space.
std::string Codigos(TNFSeEventoCollection& lista) {
  std::string t;
  for (int i = 0; i < lista.Count(); ++i) t += lista[i]->Codigo + " ";
  return t;
}

// Fixture for the provider's two faces. Requests on the layout's route are read with Pedidos(),
// those on the echo route with PedidosEco(), and a test can show which face was used by looking at
// both.
class ProvedorISSDigitalAPI : public TRotaWsdlTeste {
 protected:
  // The SOAP face on the route of the layout (the situation query, asked,
  // on the echo route), the JSON services on the echo route.
  void Preparar(const std::string& versao, bool situacaoNoEco = false) {
    const std::string eco = servidor.URLNFSe("eco-issdigital");
    std::string linhas = "Params=APIPropria:\n";
    for (const char* s : {"ConsultarNFSeRps", "ConsultarNFSePorChave", "EnviarEvento", "ConsultarEvento",
                          "ConsultarDFe", "ConsultarParam", "ObterDANFSE"})
      linhas += std::string("Pro") + s + "=" + eco + "\n";
    // Left out by default, so the situation query goes to the layout's route and its request is
    // judged there. The reply tests need it on the echo route, where they set the answer
    // themselves.
    if (situacaoNoEco) linhas += "ProConsultarSituacao=" + eco + "\n";
    // The base class's method, hidden by this one of the same name, so the qualification is what
    // keeps the call from resolving to this class.
    TRotaWsdlTeste::Preparar({.Provedor = "ISSDigital",
                              .Versao = versao,
                              .Rota = versao == "1.00" ? "issdigital_api" : "issdigital_api101",
                              .LinhasCidade = linhas});
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("MG");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    // The DPS is validated before it goes: the national schemas.
    conf.Arquivos().SetPathSchemas(PastaEsquemas(versao));
    conf.Geral().SetMontarPathSchema(false);
    conf.Geral().SetVersao(versao == "1.00" ? TVersaoNFSe::ve100 : TVersaoNFSe::ve101);
    // Comes after the settings above, so the provider is made with them in place; its pointer is
    // then taken from the component for the tests that call it directly.
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  void EmissaoUnitaria(const std::string& versao);
  std::vector<nlohmann::json> PedidosEco() const {
    std::vector<nlohmann::json> r;
    // The match must be at position 0 but may be followed by more path, so
    // "/nfse/eco-issdigital/dps/..." counts too. A request without "caminho" reads as empty and is
    // left out.
    for (const auto& p : servidor.Pedidos())
      if (p.value("caminho", "").find("/nfse/eco-issdigital") == 0) r.push_back(p);
    return r;
  }
  static std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
    for (const auto& c : p.at("cabecalhos")) {
      const std::string linha = c;
      // Headers are lines of the form "Name: value". The comparison is case-sensitive and the
      // first match wins; for "Content-Type", 12 letters plus the colon and space are cut. A
      // missing header gives "(ausente)", which fails a comparison visibly.
      if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
    }
    return "(ausente)";
  }
};

// The cast proves which class the factory chose for layout 1.00. The settings checked after it are
// ones the other tests lean on, such as the root names of the two queries and the signing of each
// document.
TEST_F(ProvedorISSDigitalAPI, FactoryMakesItWithItsSettings) {
  Preparar("1.00");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSDigitalAPIPropria*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "Id");
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_EQ(g.FormatoEnvioSoap, TFormatoArquivo::tfaXml);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarSituacao && g.ServicosDisponibilizados.ConsultarLote &&
              g.ServicosDisponibilizados.EnviarUnitario);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.ConsultarSituacao.ElementoDoc, "ConsultarStatusDps");
  EXPECT_EQ(md.ConsultarLote.ElementoInf, "ConsultarDps");
  EXPECT_EQ(md.XmlRps.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
  const TConfigAssinar& as = provedor->GetConfigAssinar();
  EXPECT_TRUE(as.RpsGerarNFSe && as.EnviarEvento && as.ConsultarSituacao && as.ConsultarLote);
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
}

// One DPS in the unit mode: signed, on one line, without its declaration,
// as CDATA of "RecepcionarDps" to the operation's address itself; the
// answer's emission block read, its "L000" message an alert.
void ProvedorISSDigitalAPI::EmissaoUnitaria(const std::string& versao) {
  Preparar(versao);
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Clear();
  // The response object also carries the request's parameters. The mode is set after Clear so that
  // clearing cannot undo it, and the provider then reads it in Emite.
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  // Stops here when nothing was sent, because the lines below call back() on the list of requests,
  // which needs at least one.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << Pedidos().back().value("recusa", "");
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarDps", true);
  EXPECT_EQ(p["caminho"], versao == "1.00" ? "/nfse/wsdl/issdigital_api" : "/nfse/wsdl/issdigital_api101");
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("text/xml", 0), 0u);
  const std::string corpo = p["corpo"];
  // "<DPS " directly after the CDATA opening shows that no declaration precedes the document. The
  // next check searches from "CDATA" onwards, so a declaration of the envelope itself does not
  // count.
  EXPECT_NE(corpo.find("<ws:RecepcionarDps><xml><![CDATA[<DPS "), std::string::npos) << corpo.substr(0, 500);
  EXPECT_EQ(corpo.find("<?xml", corpo.find("CDATA")), std::string::npos);
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][0]["xml"].get<std::string>().find('\n'), std::string::npos);

  EXPECT_EQ(e.Protocolo, "ISSD2025");
  EXPECT_EQ(e.Situacao, "1");
  EXPECT_EQ(e.NumeroNota, "9046");
  EXPECT_EQ(e.IdNota, kChave);
  EXPECT_EQ(e.NumeroRps, "46");
  EXPECT_EQ(e.SerieRps, "1");
  // The DPS number given above, "46", returns zero-padded at the end of this Id, while the note's
  // number, 9046, comes from the answer.
  EXPECT_EQ(e.idDps, "DPS315670021122233300018100001000000000000046");
  EXPECT_EQ(e.Link, "https://127.0.0.1/danfse/" + std::string(kChave));
  EXPECT_EQ(Codigos(e.Erros()), "");
  EXPECT_EQ(Codigos(e.Alertas()), "L0001 ");
  ConferirSegredosMascarados();
}
TEST_F(ProvedorISSDigitalAPI, UnitEmission100) { EmissaoUnitaria("1.00"); }
TEST_F(ProvedorISSDigitalAPI, UnitEmission101) { EmissaoUnitaria("1.01"); }

// The situation and the batch queries: a signed document of the national
// namespace whose Id is the DPS key given as the batch number, escaped in
// "xml"; the issuer's CNPJ and registration as letters and digits.
TEST_F(ProvedorISSDigitalAPI, SituationAndBatchQueries) {
  Preparar("1.00");
  // Punctuated on purpose: the request below must carry 06157250000116 and 123456.
  nfse.Configuracoes().Geral().Emitente().CNPJ = "06.157.250/0001-16";
  nfse.Configuracoes().Geral().Emitente().InscMun = "12.345-6";
  // A missing protocol gives X101 and a missing batch number X126. With both missing only X101 is
  // reported, so the protocol is checked first and ends the validation.
  const struct {
    const char *protocolo, *lote;
    std::string erros;
  } casos[] = {{"", "", "X101 "}, {"", "DPS1", "X101 "}, {"P1", "", "X126 "},
               {"P\"&<1", "DPS315670021122233300018100001000000000000046", ""}};
  for (int situacao = 0; situacao < 2; ++situacao) {
    const char* raiz = situacao ? "ConsultarStatusDps" : "ConsultarDps";
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(raiz) + " " + c.protocolo + "/" + c.lote);
      // Requests pile up over the cases, so each one compares with the count before it: a refused
      // case must add none, an accepted one exactly one.
      const size_t antes = Pedidos().size();
      TNFSeWebserviceResponse* r = nullptr;
      if (situacao) {
        nfse.ConsultarSituacao(c.protocolo, c.lote);
        r = &nfse.WebService().ConsultaSituacao;
      } else {
        nfse.ConsultarLoteRps(c.protocolo, c.lote);
        r = &nfse.WebService().ConsultaLoteRps;
      }
      EXPECT_EQ(Codigos(r->Erros()), c.erros);
      if (!c.erros.empty()) {
        EXPECT_EQ(Pedidos().size(), antes);
        continue;
      }
      ASSERT_EQ(Pedidos().size(), antes + 1);
      const auto p = Pedidos().back();
      ConferirPedido(p, raiz, true);
      const std::string corpo = p["corpo"];
      // The protocol P"&<1 is escaped twice: first as text of the document, P"&amp;&lt;1, then
      // with the whole document inside "xml", P"&amp;amp;&amp;lt;1. The quote is untouched both
      // times. The signature must follow Protocolo directly, within the signed document.
      EXPECT_NE(corpo.find("<ws:" + std::string(raiz) + "><xml>&lt;" + raiz +
                           " xmlns=\"http://www.sped.fazenda.gov.br/nfse\" Id=\"" + c.lote +
                           "\"&gt;&lt;CNPJ&gt;06157250000116&lt;/CNPJ&gt;&lt;IM&gt;123456&lt;/IM&gt;"
                           "&lt;Protocolo&gt;P\"&amp;amp;&amp;lt;1&lt;/Protocolo&gt;&lt;Signature "),
                std::string::npos)
          << corpo.substr(0, 800);
      EXPECT_TRUE(r->Sucesso);
      EXPECT_EQ(r->Situacao, "4");
    }
  }
}

// The message lists of the queries' answers ("infRetorno" of "erro"
// items, or one bare), on the echo route.
TEST_F(ProvedorISSDigitalAPI, ReplyMessageCases) {
  Preparar("1.00", true);
  // An item counts once it has a code and some text, be it descricao, detalhe or correcao. Codes
  // beginning L000 go to the alerts, as does anything in the alert list, like A1. Success needs an
  // empty error list, and a missing status leaves the situation empty.
  const struct {
    const char* nome;
    std::string documento;
    bool sucesso;
    std::string erros, alertas, situacao;
  } casos[] = {
      {"three items",
       "<retornoRTC><infRetorno><status>3</status><erro><codigo>E001</codigo><descricao>CNPJ</descricao></erro>"
       "<erro><codigo>L0001</codigo><descricao>aviso</descricao></erro><erro><codigo>E002</codigo><descricao>IM"
       "</descricao></erro></infRetorno></retornoRTC>",
       false, "E001 E002 ", "L0001 ", "3"},
      {"the list itself, by its detail",
       "<retornoRTC><infRetorno><codigo>E9</codigo><detalhe>Sem DPS</detalhe></infRetorno></retornoRTC>", false,
       "E9 ", "", ""},
      {"a code alone is nothing",
       "<retornoRTC><infRetorno><status>4</status><codigo>E5</codigo></infRetorno></retornoRTC>", true, "", "", "4"},
      {"only an alert",
       "<retornoRTC><infRetorno><status>4</status><erro><codigo>L0002</codigo><correcao>ver</correcao></erro>"
       "</infRetorno></retornoRTC>",
       true, "", "L0002 ", "4"},
      {"the alert list",
       "<retornoRTC><infRetorno><status>4</status></infRetorno><ListaMensagemAlertaRetorno><erro><codigo>A1"
       "</codigo><descricao>lembrete</descricao></erro></ListaMensagemAlertaRetorno></retornoRTC>",
       true, "", "A1 ", "4"},
      {"no answer document", "Servico fora do ar", false, "X999 ", "", ""},
  };
  // One response object serves every case, so the expectations also show that nothing lingers: the
  // second case must lose the first one's alert and its situation "3".
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, Resposta("ConsultarStatusDps", c.documento));
    nfse.ConsultarSituacao("P1", "DPS1");
    EXPECT_EQ(r.Sucesso, c.sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(Codigos(r.Erros()), c.erros);
    EXPECT_EQ(Codigos(r.Alertas()), c.alertas);
    EXPECT_EQ(r.Situacao, c.situacao);
  }
  // Uses the table by position: entry 1 is the item with only a detalhe, and that text must become
  // the description. Keep it there when adding cases.
  servidor.DefinirRespostaNFSe(200, Resposta("ConsultarStatusDps", casos[1].documento));
  nfse.ConsultarSituacao("P1", "DPS1");
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Descricao, "Sem DPS");
  // An empty answer: the transport's own failure.
  servidor.DefinirRespostaNFSe(200, "");
  nfse.ConsultarSituacao("P1", "DPS1");
  // The code is the same as for an answer that is not a document, so the description has to tell
  // the two apart. The assertion guards the indexing on the next line.
  ASSERT_EQ(Codigos(r.Erros()), "X999 ");
  EXPECT_NE(r.Erros()[0]->Descricao.find("XML vazio"), std::string::npos) << r.Erros()[0]->Descricao;
  EXPECT_FALSE(r.Sucesso);
}

// The event: one JSON member with the signed event gzipped in Base64, to
// the note's events.
TEST_F(ProvedorISSDigitalAPI, EventIsPackedToTheNotesEvents) {
  Preparar("1.00");
  const std::string devolvido =
      "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.00\"><infEvento Id=\"EVT" +
      std::string(kChave) + "101101001\"><nSeqEvento>1</nSeqEvento><dhProc>2025-03-05T09:00:01-03:00</dhProc>"
      "</infEvento></evento>";
  // The answer has status 201, which must count as success, and holds the returned event packed
  // under its own member name.
  servidor.DefinirRespostaNFSe(201, "{\"eventoXmlGZipB64\":\"" + EmpacotarDocumentoNacional(devolvido) + "\"}",
                               "application/json");
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  TpedRegEvento& ped = r.InfEvento().pedRegEvento();
  // Starts from a default event so that only the fields set below shape the request.
  ped = TpedRegEvento{};
  ped.chNFSe = kChave;
  ped.tpAmb = 2;
  ped.verAplic = "Vero 1.0";
  ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
  ped.tpEvento = TtpEvento::teCancelamento;
  ped.cMotivo = 1;
  // Holds quotes, an ampersand and angle brackets to exercise the escaping; in the XML the quotes
  // stay plain and the others become entities.
  ped.xMotivo = "Valor \"errado\" & <outro>";
  provedor->EnviarEvento();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto pedidos = PedidosEco();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["caminho"], "/nfse/eco-issdigital/nfse/" + std::string(kChave) + "/eventos");
  EXPECT_EQ(p["metodo"], "POST");
  // Only the beginning is compared, so a charset parameter after the type is accepted.
  EXPECT_EQ(Cabecalho(p, "Content-Type").rfind("application/json", 0), 0u);
  EXPECT_EQ(nlohmann::json::parse(p["corpo"].get<std::string>()).size(), 1u);
  // Unpacked by Python rather than by the project's own code, so the packing is checked against an
  // independent gzip and Base64.
  const std::string evento = Inflar(p["corpo"], "pedidoRegistroEventoXmlGZipB64");
  EXPECT_EQ(evento.find('\n'), std::string::npos);
  EXPECT_NE(evento.find("<xMotivo>Valor \"errado\" &amp; &lt;outro&gt;</xMotivo>"), std::string::npos) << evento;
  // The signature is looked up by the Id of infPedReg, the element it covers, and checked against
  // the certificate file the test server supplies.
  EXPECT_EQ(Julgar(evento, PastaEsquemas("1.00") + "pedRegEvento_v1.00.xsd", "infPedReg", servidor.ArquivoClientes()),
            "");
  // Read from the answer's Id with its leading "EVT" removed.
  EXPECT_EQ(r.IdEvento, std::string(kChave) + "101101001");
}

// The DPS query stays the national JSON request.
TEST_F(ProvedorISSDigitalAPI, QueryByDpsIsJson) {
  Preparar("1.00");
  servidor.DefinirRespostaNFSe(200, "{\"chaveAcesso\":\"" + std::string(kChave) + "\"}", "application/json");
  // The key goes into the address of a GET, and the answer's chaveAcesso becomes IdNota.
  nfse.ConsultarDPSPorChave("DPS315670021122233300018100001000000000000046");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(PedidosEco().size(), 1u);
  EXPECT_EQ(PedidosEco()[0]["caminho"], "/nfse/eco-issdigital/dps/DPS315670021122233300018100001000000000000046");
  EXPECT_EQ(PedidosEco()[0]["metodo"], "GET");
  EXPECT_EQ(r.IdNota, kChave);
  // Nothing may have reached the SOAP route: the query belongs wholly to the JSON face.
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
