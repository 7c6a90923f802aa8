// Fiorilli's own API (layouts 1.00 and 1.01) through the factory: the SOAP
// face against the stand-in's "fiorilli_api" rows (its own description;
// the DPS judged by the national schema of the layout, the signatures by
// xmlsec1), the JSON operations and reply cases on the echo route; the
// event packed, judged again here by xmllint and xmlsec1, and the settings
// the event changes put back.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/providers/Fiorilli/FiorilliAPIPropriaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

namespace ts = vero::testsupport;
using conv::TMetodo;

constexpr const char* kChave = "35503082211222333000181000000000004625031234567890";
// One namespace under two prefixes: "nfse" inside the batch and "fio" on the operation elements.
// The tests compare the text with its prefix, so a change of prefix fails them even where the XML
// would mean the same.
constexpr const char* kNS = "http://ws.issweb.fiorilli.com.br/nfse-nacional";
const std::string kNacional = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/";

// xmllint's and xmlsec1's verdicts on a document ("" when both pass).
std::string Julgar(const std::string& xml, const std::string& xsd, const std::string& assinado,
                   const std::string& confiaveis) {
  // The document is written before each tool runs and is named by its relative path in both
  // commands. The two verdicts are about the very same bytes, with no parsing in between that
  // could change what was signed.
  ts::TToolSandbox dir("nfse-fiorilli-julgar");
  dir.Write("doc.xml", xml);
  // xmllint reports on the error stream, so "2>&1" is what brings its reasons into the returned
  // text. A document the schema refuses ends here, and its signature is not tried.
  auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  if (r.exitCode != 0) return "xmllint: " + r.output + "\n" + xml;
  // xmlsec1 does not know by itself that "Id" is an ID attribute. Without --id-attr for the signed
  // element ("infPedReg" for the event) it could not resolve the signature's "#..." reference and
  // would fail a good signature.
  r = dir.Run("xmlsec1 --verify --id-attr:Id " + assinado + " --trusted-pem '" + confiaveis + "' doc.xml 2>&1");
  // The caller compares the result with "", so a failure prints the tool's reason and the whole
  // document in the test's output.
  return r.exitCode == 0 ? std::string() : "xmlsec1: " + r.output + "\n" + xml;
}

// The packed member of a JSON body, inflated by python's own gzip.
std::string Inflar(const std::string& corpo, const std::string& membro, size_t& membros) {
  // A body that is not JSON raises here and fails the test. The number of top-level members goes
  // out through membros, so the caller can also check that nothing travels beside the packed one.
  const auto o = nlohmann::json::parse(corpo);
  membros = o.size();
  ts::TToolSandbox dir("nfse-fiorilli-inflar");
  dir.Write("corpo.json", corpo);
  // validate=True makes Python refuse characters outside the Base64 alphabet, such as line breaks,
  // which it would otherwise skip in silence. The member's name is pasted into a quoted shell
  // command, so it must be a plain word.
  const auto r = dir.Run("python3 -c \"import json,gzip,base64,sys; sys.stdout.buffer.write(gzip.decompress("
                         "base64.b64decode(json.load(open('corpo.json'))['" + membro + "'], validate=True)))\"");
  // A failure to unpack gives "", the same as an empty document, so the caller has to check the
  // content as well.
  return r.exitCode == 0 ? r.output : std::string();
}

// The body goes in as it is, without escaping: callers pass ready XML, or on purpose text that is
// not XML.
std::string Envelope(const std::string& corpo) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + corpo +
         "</soap:Body></soap:Envelope>";
}

// A test calls Preparar first, then fills notes with Dps and sends with Emitir, or calls a
// provider operation directly. Requests are read from two places: Pedidos() for the SOAP route and
// PedidosEco() for what the server logged on the echo route.
class ProvedorFiorilliAPI : public TRotaWsdlTeste {
 protected:
  // The SOAP face on the route of the layout; the JSON services (and,
  // asked, the batch query) on the echo route.
  void Preparar(const std::string& versao, const std::string& params = "", bool loteNoEco = false,
                bool emissaoNoEco = false) {
    const std::string eco = servidor.URLNFSe("eco-fiorilli");
    // The city's own parameters follow "APIPropria:" after a bar: "Assinar:NaoAssinar" gives
    // "Params=APIPropria:|Assinar:NaoAssinar".
    std::string linhas = "Params=APIPropria:" + (params.empty() ? "" : "|" + params) + "\n";
    // Each service gets a line of its own, as "ProEnviarEvento=" and the echo address. Services
    // not listed here stay on the layout's SOAP route.
    for (const char* s : {"EnviarEvento", "ConsultarEvento", "ConsultarDFe", "ConsultarParam", "ObterDANFSE"})
      linhas += std::string("Pro") + s + "=" + eco + "\n";
    // 1.01 asks these on its SOAP face.
    if (versao == "1.00")
      for (const char* s : {"ConsultarNFSeRps", "ConsultarNFSePorChave"})
        linhas += std::string("Pro") + s + "=" + eco + "\n";
    // On the echo route the test chooses the reply with DefinirRespostaNFSe, while the SOAP route
    // answers with its own. The reply-case tests need the first, and give up the route's judgement
    // of the request for it.
    if (loteNoEco) linhas += "ProConsultarLote=" + eco + "\n";
    if (emissaoNoEco) linhas += "ProGerarNFSe=" + eco + "\n";
    TRotaWsdlTeste::Preparar({.Provedor = "Fiorilli",
                              .Versao = versao,
                              .Rota = versao == "1.00" ? "fiorilli_api" : "fiorilli_api101",
                              .LinhasCidade = linhas});
    auto& conf = nfse.Configuracoes();
    // The same constant is expected as the issuer in the batch and in the 1.01 query by number.
    conf.Geral().Emitente().CNPJ = ts::cCNPJClienteSefaz;
    conf.WebServices().SetUF("SP");
    conf.WebServices().TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
    // The layout version is the component's.
    conf.Geral().SetVersao(versao == "1.00" ? TVersaoNFSe::ve100 : TVersaoNFSe::ve101);
    // The base Preparar has already made a provider, but before the issuer, the state and the
    // version were set above. It is made again with them, and the pointer is taken anew so that
    // the tests do not go on using the earlier one.
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // Replaces the notes rather than adding to them, so a second call in the same test starts from
  // none. The notes keep the order of the numbers.
  void Dps(std::initializer_list<const char*> numeros) {
    nfse.NotasFiscais().Clear();
    for (const char* n : numeros) PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  // The result is a reference to the component's single emission response, not a copy: the next
  // call clears and refills the object a test already holds. Clear comes first so that no message
  // of an earlier run is counted.
  TNFSeEmiteResponse& Emitir(TmodoEnvio modo, const std::string& lote = "12") {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = modo;
    e.Lote = lote;
    provedor->Emite();
    return e;
  }
  std::vector<nlohmann::json> PedidosEco() const { return servidor.Pedidos(); }
  // The server logs each header as one "Name: value" line. The first line starting with the name
  // and ": " gives the value, so "Content-Type: application/json" returns "application/json". The
  // name must match in case, and "(ausente)" tells a missing header from an empty one.
  static std::string Cabecalho(const nlohmann::json& p, const std::string& nome) {
    for (const auto& c : p.at("cabecalhos")) {
      const std::string linha = c;
      if (linha.rfind(nome + ": ", 0) == 0) return linha.substr(nome.size() + 2);
    }
    return "(ausente)";
  }
  // (A test of its own per layout: the services file is read once.)
  void EmissaoUnitaria(const std::string& versao);
  // For use after Preparar. It serves both layouts, since the 1.01 class is also of this type.
  TVozuNFSeProviderFiorilliAPIPropria& Fiorilli() {
    return *dynamic_cast<TVozuNFSeProviderFiorilliAPIPropria*>(provedor);
  }
};

TEST_F(ProvedorFiorilliAPI, FactoryMakesEachLayoutsClassWithItsSettings) {
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    Preparar(versao);
    // This cast holds for both layouts, as 1.01's class derives from 1.00's. Only the next check
    // tells them apart, and it would catch a factory that made the 1.01 class for 1.00 as well.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderFiorilliAPIPropria*>(provedor), nullptr);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderFiorilliAPIPropria101*>(provedor) != nullptr,
              std::string(versao) == "1.01");
    const TConfigGeral& g = provedor->GetConfigGeral();
    EXPECT_EQ(g.QuebradeLinha, "|");
    EXPECT_EQ(g.FormatoEnvio, TFormatoArquivo::tfaXml);
    EXPECT_EQ(g.FormatoRetornoSoap, TFormatoArquivo::tfaXml);
    EXPECT_TRUE(g.ServicosDisponibilizados.EnviarLoteAssincrono && g.ServicosDisponibilizados.ConsultarLote &&
                g.ServicosDisponibilizados.ConsultarNfseChave && g.ServicosDisponibilizados.Adicional);
    const TConfigMsgDados& md = provedor->GetConfigMsgDados();
    EXPECT_EQ(md.XmlRps.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
    EXPECT_EQ(md.ConsultarLote.NameSpace, kNS);
    EXPECT_EQ(md.XmlRps.ElementoInf, "infDPS");
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, versao);
    EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "DPS_v" + std::string(versao) + ".xsd");
    // The component does not check its messages against the schema here, so the verdict on an
    // emitted DPS has to come from the route.
    EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
    EXPECT_TRUE(provedor->GetConfigAssinar().Rps && provedor->GetConfigAssinar().RpsGerarNFSe);
    EXPECT_FALSE(Fiorilli().NaoAssinarDps);
  }
}

// One DPS in the unit mode: signed, alone in the operation element (no
// batch around it), judged by the national schema; the reply's note,
// key, protocol and alert read.
void ProvedorFiorilliAPI::EmissaoUnitaria(const std::string& versao) {
  Preparar(versao);
  Dps({"46"});
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << Pedidos().back().value("recusa", "");
  const auto p = Pedidos().back();
  ConferirPedido(p, "recepcionarDPS", true);
  EXPECT_EQ(p["soapaction"], "recepcionarDPS");
  EXPECT_EQ(p["tipo"], "text/xml; charset=utf-8");
  EXPECT_EQ(p["caminho"], versao == "1.00" ? "/nfse/wsdl/fiorilli_api" : "/nfse/wsdl/fiorilli_api101");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns:fio=\"" + std::string(kNS) + "\""), std::string::npos);
  // The DPS has to follow the operation element at once: a batch element or an XML declaration in
  // between would break this match.
  EXPECT_NE(corpo.find("<fio:RecepcionarDpsEnvio><DPS "), std::string::npos) << corpo.substr(0, 500);
  EXPECT_EQ(corpo.find("LoteDps"), std::string::npos);
  // The route lists each document it found in the message with its own schema and signature
  // verdicts. One entry means one DPS was judged, and the two checks below print the tool's reason
  // if it was refused.
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];

  EXPECT_EQ(e.NumeroNota, "7046");
  EXPECT_EQ(e.CodigoVerificacao, kChave);
  EXPECT_EQ(e.Protocolo, "FIOAPI2025");
  EXPECT_EQ(e.Situacao, "1");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->NumeroRps, "46");
  EXPECT_EQ(e.Resumos()[0]->SerieRps, "1");
  // The alert's item is named as 1.00 names its messages; 1.01's are
  // "mensagem".
  if (versao == "1.00") {
    ASSERT_EQ(e.Alertas().Count(), 1);
    EXPECT_EQ(e.Alertas()[0]->Codigo, "A100");
    EXPECT_EQ(e.Alertas()[0]->Descricao, "Aviso do municipio");
    EXPECT_EQ(e.Alertas()[0]->Correcao, "Nenhuma");
  } else {
    EXPECT_EQ(e.Alertas().Count(), 0);
  }
  // The answer is also written back to the component's note: the one sent as DPS 46 now carries
  // the XML of NFS-e 7046.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>7046</nNFSe>"), std::string::npos);
  // The stored return is the note itself, without the envelope or the answer's outer elements.
  EXPECT_EQ(e.XmlRetorno().rfind("<NFSe", 0), 0u) << e.XmlRetorno().substr(0, 200);
  ConferirSegredosMascarados();
}

TEST_F(ProvedorFiorilliAPI, UnitEmissionSendsTheSignedDpsAlone100) { EmissaoUnitaria("1.00"); }
TEST_F(ProvedorFiorilliAPI, UnitEmissionSendsTheSignedDpsAlone101) { EmissaoUnitaria("1.01"); }

// A batch: "nfse:LoteDps" with its number (as text), the issuer, the count
// of notes and every DPS signed.
TEST_F(ProvedorFiorilliAPI, BatchCarriesTheCountAndEverySignedDps) {
  const struct {
    TmodoEnvio modo;
    const char* operacao;
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "recepcionarLoteDps"},
               {TmodoEnvio::meLoteSincrono, "recepcionarLoteDpsSincrono"}};
  // 1.00 signs in exclusive canonicalization: each signature holds inside
  // the batch, where the route checks it.
  Preparar("1.00");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Dps({"46", "47", "48"});
    // The batch number holds a quote, an ampersand and a less-than sign so that escaping shows:
    // 7"&< must arrive as 7&quot;&amp;&lt;. Put in raw, it would break the message.
    TNFSeEmiteResponse& e = Emitir(c.modo, "7\"&<");
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    const auto p = Pedidos().back();
    ConferirPedido(p, c.operacao, true);
    const std::string corpo = p["corpo"];
    // One unbroken string fixes the order of the elements as well as their values, up to the first
    // DPS. QuantidadeDps is 3 because three notes were given.
    EXPECT_NE(corpo.find("<nfse:LoteDps xmlns:nfse=\"" + std::string(kNS) + "\"><nfse:NumeroLote>7&quot;&amp;&lt;"
                         "</nfse:NumeroLote><nfse:CNPJ>" + ts::cCNPJClienteSefaz +
                         "</nfse:CNPJ><nfse:IM>12345</nfse:IM><nfse:QuantidadeDps>3</nfse:QuantidadeDps>"
                         "<nfse:ListaDps><DPS "),
              std::string::npos)
        << corpo.substr(0, 700);
    size_t assinaturas = 0;
    // The search text includes " xmlns", so SignatureMethod and SignatureValue are not counted.
    // Three DPS must give exactly three, which also rules out a further signature around the
    // batch.
    for (size_t i = corpo.find("<Signature xmlns"); i != std::string::npos; i = corpo.find("<Signature xmlns", i + 1))
      ++assinaturas;
    EXPECT_EQ(assinaturas, 3u);
    // An XML declaration is only allowed at the very start of a document, so each DPS must lose
    // its own when it joins the list. The search starts at ListaDps to leave the envelope's own
    // out of it.
    EXPECT_EQ(corpo.find("<?xml", corpo.find("ListaDps")), std::string::npos);
  }
}

TEST_F(ProvedorFiorilliAPI, NaoAssinarOfTheCitySignsNoDps) {
  Preparar("1.01", "Assinar:NaoAssinar");
  EXPECT_TRUE(Fiorilli().NaoAssinarDps);
  Dps({"46"});
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  ConferirPedido(Pedidos().back(), "recepcionarDPS", false);
  EXPECT_EQ(Pedidos().back()["corpo"].get<std::string>().find("Signature"), std::string::npos);
}

// No note, or more than the mode's maximum: nothing is generated or sent.
TEST_F(ProvedorFiorilliAPI, EmissionChecksSendNothing) {
  Preparar("1.00");
  nfse.NotasFiscais().Clear();
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X002");
  Dps({"46", "47"});
  // The result is not taken because e already refers to the same response. A count of one again
  // shows that the X002 of the first run was cleared before X003 was added.
  Emitir(TmodoEnvio::meUnitario);
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X003");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2");
  EXPECT_TRUE(Pedidos().empty());
}

// The batch query: the issuer's document by its length, the city's
// "L000" message an alert of a successful answer.
TEST_F(ProvedorFiorilliAPI, BatchQueryByProtocol) {
  Preparar("1.00");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  r.Clear();
  provedor->ConsultaLoteRps();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X101");
  EXPECT_TRUE(Pedidos().empty());

  // Punctuation is dropped before the length decides: "11.222.333/0001-81" has 18 characters but
  // 14 digits, so it goes as a CNPJ, and the 11 digits of "12345678909" go as a CPF.
  const struct {
    std::string documento, elemento;
  } casos[] = {{"11222333000181", "<fio:CNPJ>11222333000181</fio:CNPJ>"},
               {"12345678909", "<fio:CPF>12345678909</fio:CPF>"},
               {"11.222.333/0001-81", "<fio:CNPJ>11222333000181</fio:CNPJ>"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.documento);
    // The issuer changes after the provider was made, so the query has to read it from the
    // settings on every call.
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.documento;
    r.Clear();
    r.Protocolo = "FIO\"&<1";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    const auto p = Pedidos().back();
    ConferirPedido(p, "consultarLoteDps", false);
    EXPECT_NE(p["corpo"].get<std::string>().find(
                  "<fio:ConsultarLoteDpsEnvio xmlns:fio=\"" + std::string(kNS) + "\">" + c.elemento +
                  "<fio:IM>12345</fio:IM><fio:Protocolo>FIO&quot;&amp;&lt;1</fio:Protocolo>"
                  "</fio:ConsultarLoteDpsEnvio>"),
              std::string::npos)
        << p["corpo"];
    EXPECT_EQ(r.Situacao, "4");
    EXPECT_EQ(r.NumeroNota, "7046");
    EXPECT_EQ(r.CodigoVerificacao, kChave);
    EXPECT_EQ(r.NumeroRps, "46");
    ASSERT_EQ(r.Alertas().Count(), 1);
    EXPECT_EQ(r.Alertas()[0]->Codigo, "L0001");
    EXPECT_EQ(r.Erros().Count(), 0);
  }
}

// The batch query's reply cases, answered on the echo route.
TEST_F(ProvedorFiorilliAPI, BatchQueryReplyCases) {
  Preparar("1.00", "", true);
  const std::string nota =
      "<NFSe><infNFSe Id=\"NFS9\"><nNFSe>55</nNFSe><DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps>"
      "<IdentificacaoRps><Numero>0</Numero><Serie>1</Serie></IdentificacaoRps></Rps></InfDeclaracaoPrestacaoServico>"
      "</DeclaracaoPrestacaoServico></infNFSe></NFSe>";
  // In the first case E1 is an error, L0002 an alert by its code although it stands in the error
  // list, and the item with empty fields is dropped. A7 follows from the alert list, whose field
  // names are in lower case, which gives "L0002 A7 ". E1 stands alone among the errors: the
  // missing list of notes adds no X202 to it.
  const struct {
    const char* nome;
    std::string resposta;
    bool sucesso;
    std::string erros, alertas;  // codes, in order
  } casos[] = {
      {"errors and alerts",
       "<R><ListaMensagens><Mensagem><Codigo>E1</Codigo><Mensagem>CNPJ</Mensagem><Correcao>c</Correcao><IdDPS>D1"
       "</IdDPS></Mensagem><Mensagem><Codigo>L0002</Codigo><Mensagem>aviso</Mensagem></Mensagem><Mensagem><Codigo>"
       "</Codigo><Mensagem></Mensagem></Mensagem></ListaMensagens><ListaMensagemAlertaRetorno><Mensagem><codigo>A7"
       "</codigo><mensagem>lembrete</mensagem></Mensagem></ListaMensagemAlertaRetorno></R>",
       false, "E1 ", "L0002 A7 "},
      {"the list is the message", "<R><ListaMensagens><Codigo>E2</Codigo><Mensagem>Sem</Mensagem></ListaMensagens></R>",
       false, "E2 ", ""},
      {"no list of notes", "<R><Situacao>3</Situacao></R>", false, "X202 ", ""},
      {"a list without notes", "<R><ListaNfse></ListaNfse></R>", false, "X203 ", ""},
      {"a note without its declaration",
       "<R><ListaNfse><NFSe><infNFSe><nNFSe>1</nNFSe></infNFSe></NFSe></ListaNfse></R>",
       false, "X203 ", ""},
      {"a note found by its number", "<R><ListaNfse>" + nota + "</ListaNfse></R>", true, "", ""},
      {"not XML", "Servico fora & do ar", false, "X999 ", ""},
  };
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The reply has to be set before the query runs. The "not XML" text goes into the envelope
    // with its bare ampersand, and must end as the error X999 rather than as an exception.
    servidor.DefinirRespostaNFSe(200, Envelope(c.resposta));
    r.Clear();
    r.Protocolo = "1";
    provedor->ConsultaLoteRps();
    // The codes are joined with a space after each, so one comparison checks how many there are,
    // which they are and their order.
    std::string erros, alertas;
    for (int i = 0; i < r.Erros().Count(); ++i) erros += r.Erros()[i]->Codigo + " ";
    for (int i = 0; i < r.Alertas().Count(); ++i) alertas += r.Alertas()[i]->Codigo + " ";
    EXPECT_EQ(r.Sucesso, c.sucesso) << erros;
    EXPECT_EQ(erros, c.erros);
    EXPECT_EQ(alertas, c.alertas);
  }
  // The correction names the DPS.
  servidor.DefinirRespostaNFSe(200, Envelope(casos[0].resposta));
  r.Clear();
  r.Protocolo = "1";
  provedor->ConsultaLoteRps();
  ASSERT_GE(r.Erros().Count(), 1);
  // The message's correction "c" and its IdDPS "D1" are joined by a space. The cases are taken by
  // position, here 0 and below 5, so a new one belongs at the end of the table.
  EXPECT_EQ(r.Erros()[0]->Correcao, "c D1");
  // Number 0 is no RPS: the note is looked up by its NFS-e number.
  servidor.DefinirRespostaNFSe(200, Envelope(casos[5].resposta));
  r.Clear();
  r.Protocolo = "1";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(r.NumeroNota, "55");
  EXPECT_EQ(r.NumeroRps, "0");
}

// 1.01's emission answer names its messages "mensagem": items of the two
// lists, or each list itself holding one message's fields.
TEST_F(ProvedorFiorilliAPI, EmissionReplyCases101) {
  Preparar("1.01", "", false, true);
  const std::string nota =
      "<NFSe><infNFSe Id=\"NFS1\"><nNFSe>8</nNFSe><DPS><infDPS><nDPS>46</nDPS></infDPS></DPS></infNFSe></NFSe>";
  // In the alert list "mensagem" is the name of the item and also of the text inside it. In the
  // second case the list holds the fields directly, so that "mensagem" must be read as the text of
  // A5 and not as one more item.
  const struct {
    const char* nome;
    std::string corpo, erros, alertas;
  } casos[] = {
      {"items",
       "<ListaMensagens><mensagem><Codigo>E1</Codigo><Mensagem>CNPJ</Mensagem></mensagem><mensagem><Codigo>L0003"
       "</Codigo><Mensagem>aviso</Mensagem></mensagem></ListaMensagens><ListaMensagemAlertaRetorno><mensagem><codigo>"
       "A2</codigo><mensagem>lembrete</mensagem></mensagem></ListaMensagemAlertaRetorno>",
       "E1 ", "L0003 A2 "},
      {"each list itself",
       "<ListaMensagens><Codigo>E4</Codigo><Mensagem>Sem</Mensagem></ListaMensagens><ListaMensagemAlertaRetorno>"
       "<codigo>A5</codigo><mensagem>lembrete</mensagem></ListaMensagemAlertaRetorno>",
       "E4 ", "A5 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, Envelope("<R><Protocolo>P9</Protocolo>" + c.corpo + nota + "</R>"));
    Dps({"46"});
    TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
    std::string erros, alertas;
    for (int i = 0; i < e.Erros().Count(); ++i) erros += e.Erros()[i]->Codigo + " ";
    for (int i = 0; i < e.Alertas().Count(); ++i) alertas += e.Alertas()[i]->Codigo + " ";
    EXPECT_EQ(erros, c.erros);
    EXPECT_EQ(alertas, c.alertas);
    // The protocol and the note are read even when the same answer brings errors such as E1.
    EXPECT_EQ(e.Protocolo, "P9");
    EXPECT_EQ(e.NumeroNota, "8");
  }
}

// The event: one JSON member holding the signed event gzipped in Base64,
// posted to the note's events; the file formats and the version it
// needed go back to what they were, also when the run raises.
TEST_F(ProvedorFiorilliAPI, EventIsPackedAndItsSettingsGoBack) {
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    Preparar(versao);
    const std::string devolvido =
        "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infEvento Id=\"EVT" +
        std::string(kChave) + "101101001\"><nSeqEvento>1</nSeqEvento><dhProc>2025-03-05T09:00:01-03:00</dhProc>"
        "</infEvento></evento>";
    // The reply is packed by the component's own function, and the status is 201, which must count
    // as success just as 200 does in the other tests.
    servidor.DefinirRespostaNFSe(201, "{\"eventoXmlGZipB64\":\"" + EmpacotarDocumentoNacional(devolvido) + "\"}",
                                 "application/json");
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    // The response belongs to the component and lives through both rounds, so the request is
    // emptied before it is filled.
    ped = TpedRegEvento{};
    ped.chNFSe = kChave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2025, 3, 5, 9, 0, 0, 0);
    ped.tpEvento = TtpEvento::teCancelamento;
    ped.cMotivo = 1;
    ped.xMotivo = "Valor \"errado\" & <outro>";
    provedor->EnviarEvento();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    // The event's identifier is the Id of the returned infEvento without its "EVT" prefix.
    EXPECT_EQ(r.IdEvento, std::string(kChave) + "101101001");
    const auto pedidos = PedidosEco();
    // One request per round: the log has to start empty for the second layout too.
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p["caminho"], "/nfse/eco-fiorilli/nfse/" + std::string(kChave) + "/eventos");
    EXPECT_EQ(p["metodo"], "POST");
    EXPECT_EQ(Cabecalho(p, "Content-Type").rfind("application/json", 0), 0u);
    size_t membros = 0;
    const std::string evento = Inflar(p["corpo"], "pedidoRegistroEventoXmlGZipB64", membros);
    EXPECT_EQ(membros, 1u);
    // The event goes out in version 1.01 under both layouts. This is why the run has to change the
    // version attribute for a while under 1.00, and why the checks below look at it again.
    EXPECT_EQ(evento.rfind("<pedRegEvento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">", 0), 0u)
        << evento.substr(0, 200);
    EXPECT_EQ(evento.find('\n'), std::string::npos);
    // Quotes stay as they are in the event's text, while "&", "<" and ">" are escaped. The SOAP
    // messages differ in this, as they also turn quotes into "&quot;".
    EXPECT_NE(evento.find("<xMotivo>Valor \"errado\" &amp; &lt;outro&gt;</xMotivo>"), std::string::npos) << evento;
    EXPECT_EQ(Julgar(evento, kNacional + "PATCHED-for-libxml2/pedRegEvento_v1.01.xsd", "infPedReg",
                     servidor.ArquivoClientes()),
              "");
    // A reference to the provider's own settings, so the checks after the raising run read the
    // values as that run left them.
    const TConfigGeral& g = provedor->GetConfigGeral();
    for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap})
      EXPECT_EQ(f, TFormatoArquivo::tfaXml);
    // As it was before, not "1.00": the 1.01 layout keeps its version.
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, versao);

    // A run that raises (no address for the event) puts them back too.
    provedor->GetConfigWebServices().Producao.EnviarEvento.clear();
    EXPECT_THROW(provedor->EnviarEvento(), std::exception);
    EXPECT_EQ(g.FormatoEnvio, TFormatoArquivo::tfaXml);
    EXPECT_EQ(g.FormatoRetornoSoap, TFormatoArquivo::tfaXml);
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, versao);
  }
}

// 1.00 keeps the national JSON queries; 1.01 sends them as SOAP
// "consultarNfse".
TEST_F(ProvedorFiorilliAPI, QueryByRpsIsJsonIn100) {
  Preparar("1.00");
  servidor.DefinirRespostaNFSe(200, "{\"chaveAcesso\":\"" + std::string(kChave) + "\"}", "application/json");
  nfse.ConsultarDPSPorChave("DPS355030821122233300018100001000000000000046");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  ASSERT_EQ(PedidosEco().size(), 1u);
  EXPECT_EQ(PedidosEco()[0]["caminho"], "/nfse/eco-fiorilli/dps/DPS355030821122233300018100001000000000000046");
  EXPECT_EQ(PedidosEco()[0]["metodo"], "GET");
  // The key in the JSON answer becomes the note's identifier; this layout's answer carries no note
  // XML here.
  EXPECT_EQ(r.IdNota, kChave);
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorFiorilliAPI, QueryByRps101) {
  Preparar("1.01");
  // Without a DPS id or a number the query stops at X126, even with a series. "DPS1" alone is
  // refused for the number and the series, yet with series "1" it passes, and then only IM and the
  // id are sent. By number, the issuer's CNPJ goes along, and an empty series leaves its element
  // out.
  const struct {
    const char *id, *numero, *serie;
    std::string erros, conteudo;
  } casos[] = {
      {"", "", "", "X126 ", ""},
      {"DPS1", "", "", "X102 X103 ", ""},
      {"", "", "1", "X126 ", ""},
      {"DPS\"&<1", "", "1", "", "<fio:IM>12345</fio:IM><fio:IdDPS>DPS&quot;&amp;&lt;1</fio:IdDPS>"},
      {"", "46", "1", "",
       std::string("<fio:CNPJ>") + ts::cCNPJClienteSefaz +
           "</fio:CNPJ><fio:IM>12345</fio:IM><fio:NumeroDPS>46</fio:NumeroDPS><fio:SerieDPS>1</fio:SerieDPS>"},
      {"", "46", "", "",
       std::string("<fio:CNPJ>") + ts::cCNPJClienteSefaz +
           "</fio:CNPJ><fio:IM>12345</fio:IM><fio:NumeroDPS>46</fio:NumeroDPS>"},
  };
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.id) + "/" + c.numero + "/" + c.serie);
    // The log grows over the cases, so a refused one is shown to have sent nothing by an unchanged
    // count, not by an empty log.
    const size_t antes = Pedidos().size();
    r.Clear();
    r.idDps = c.id;
    r.NumRPS = c.numero;
    r.Serie = c.serie;
    provedor->ConsultaNFSeporRps();
    std::string erros;
    for (int i = 0; i < r.Erros().Count(); ++i) erros += r.Erros()[i]->Codigo + " ";
    EXPECT_EQ(erros, c.erros);
    if (!c.erros.empty()) {
      EXPECT_EQ(Pedidos().size(), antes);
      continue;
    }
    const auto p = Pedidos().back();
    ConferirPedido(p, "consultarNfse", false);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<soapenv:Body><fio:ConsultarNfseEnvio xmlns:fio=\"" + std::string(kNS) + "\">" + c.conteudo +
                         "</fio:ConsultarNfseEnvio></soapenv:Body>"),
              std::string::npos)
        << corpo;
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(r.NumeroNota, "7046");
    EXPECT_EQ(r.CodVerificacao, kChave);
    // The number and the series come from the answer: the case with a DPS id asks without any
    // number and still ends with 46.
    EXPECT_EQ(r.NumRPS, "46");
    EXPECT_EQ(r.Serie, "1");
  }
  for (const auto& p : PedidosEco()) EXPECT_EQ(p["caminho"].get<std::string>().find("eco-fiorilli"), std::string::npos);
}

TEST_F(ProvedorFiorilliAPI, QueryByKey101) {
  Preparar("1.01");
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  r.Clear();
  r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  provedor->ConsultaNFSe();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X118");
  r.Clear();
  // The kind of query is set again because Clear ran in between; the first run had the kind but no
  // key, which gives X118.
  r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  r.InfConsultaNFSe().ChaveNFSe = kChave;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto p = Pedidos().back();
  ConferirPedido(p, "consultarNfse", false);
  EXPECT_NE(p["corpo"].get<std::string>().find("<fio:IM>12345</fio:IM><fio:ChaveNFSe>" + std::string(kChave) +
                                                "</fio:ChaveNFSe>"),
            std::string::npos);
  EXPECT_EQ(r.IdNota, kChave);
  EXPECT_EQ(r.NumeroNota, "7046");
}

// The reply clean-up: a DANFSe PDF passes untouched, XML loses its
// declaration, blanks between tags and prefixes.
TEST_F(ProvedorFiorilliAPI, ReplyCleanUp) {
  Preparar("1.00");
  // The client is made for one operation, and its clean-up is called directly on a raw reply, so
  // nothing is sent. The operation matters: the client for the DANFSe below treats the same call
  // differently.
  std::unique_ptr<TVozuNFSeXWebservice> cliente = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
  EXPECT_EQ(cliente->TratarXmlRetornado(Envelope("<a>x</a>")), "<a>x</a>");
  const std::string limpo =
      cliente->TratarXmlRetornado(Envelope("<?xml version=\"1.0\"?><a> <b>R&amp;D</b> </a>"));
  EXPECT_EQ(limpo.find("<?xml"), std::string::npos) << limpo;
  EXPECT_EQ(limpo.find("> <"), std::string::npos) << limpo;
  std::unique_ptr<TVozuNFSeXWebservice> pdf = provedor->CriarServiceClient(TMetodo::tmObterDANFSE);
  // The text holds what the XML clean-up would change or trip over: line breaks, angle brackets
  // and "&amp;". Getting it back equal shows that the clean-up was skipped, not that it found
  // nothing to do.
  const std::string documento = "%PDF-1.4\n<< /A (&amp;) >>\n%%EOF";
  EXPECT_EQ(pdf->TratarXmlRetornado(documento), documento);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
