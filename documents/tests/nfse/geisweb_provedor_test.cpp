// The GeisWeb provider through the factory: against the stand-in's
// "geisweb" rows (one per service address: homologation, production under
// the city's alias, the reform layout; the batch, the queries and the
// cancellation judged by their GEISWEB schemas) for what travels, each
// RPS signature checked by xmlsec1 on the note's RPS, and on the echo
// route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/GeisWeb/GeisWebProvider.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "testsupport/JuizAssinatura.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::nfse::testes {
namespace {

// Emissions, queries and cancellations run through one component whose notes and response objects
// outlive each call. PrepararRota points the provider at routes that judge every message,
// PrepararEco at one that returns whatever reply the test has set, or whose recorded body is
// inspected. Notes sent by an emission are matched by RPS number when replies are read, so the
// list filled by Notas decides whether a reply updates a note or adds one. Blocks that reuse a
// response mostly clear it first, since its fields would otherwise carry over.
const std::string kNS = "http://www.geisweb.com.br/xsd/envio_lote_rps.xsd";
const std::string kNSReforma = "http://www.geisweb.com.br/xsd/envio_lote_rps_reforma.xsd";
// A service address is this prefix, a path for the environment and kFimServico, for example
// "homologacao/modelo" or "producao/cidadeteste" in the middle. It serves both as the namespace of
// the operation and, with "#" and the operation's name, as the SOAP action.
const std::string kServico = "urn:https://www.geisweb.com.br/";
const std::string kFimServico = "/webservice/GeisWebServiceImpl.php";

// Each test calls PrepararRota or PrepararEco before anything else, because they choose the
// address and environment and set the issuer's CNPJ that the messages carry.
class ProvedorGeisWeb : public TRotaWsdlTeste {
 protected:
  // AVersao and ARota go together: "1.01" is used with the "geiswebreforma" row and "1.00" with
  // "geisweb". AParams is the city's configuration line, whose alias becomes part of the
  // production address.
  void PrepararRota(bool AHomologacao = true, const std::string& AVersao = "1.00", const std::string& ARota = "geisweb",
                    const std::string& AParams = "Params=AliasCidade:cidadeteste\n") {
    Preparar({.Provedor = "GeisWeb", .Versao = AVersao, .Rota = ARota, .RotaProducao = "geiswebprod",
              .LinhasCidade = AParams},
             AHomologacao);
    // The CNPJ is set with its punctuation on purpose: the batch, the queries by batch and by
    // number send digits alone, while the link query sends it as it stands here, and the tests
    // check both forms.
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
    // The route judges each message by its schema (the black-box test has
    // the program validate them too).
    provedor->GetConfigSchemas().Validar = false;
  }
  // In production: the echo stands at the production address only.
  void PrepararEco(const std::string& AParams = "Params=AliasCidade:cidadeteste\n", bool AHomologacao = false) {
    // No version or route is named, so the defaults of the settings apply and only the address
    // leads to the echo.
    Preparar({.Provedor = "GeisWeb", .LinhasCidade = AParams, .Endereco = servidor.URLNFSe("eco-geisweb")},
             AHomologacao);
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
    provedor->GetConfigSchemas().Validar = false;
  }
  // Taking back() of an empty vector is undefined, so a missing request is recorded as a failure
  // and an empty object returned, from which value() yields its default.
  nlohmann::json Ultimo() const {
    const std::vector<nlohmann::json> v = Pedidos();
    if (v.empty()) {
      ADD_FAILURE() << "nenhum pedido";
      return nlohmann::json::object();
    }
    return v.back();
  }
  // Reads the server's own record instead of Pedidos() and gives the raw body of the last request,
  // or an empty string when there was none.
  std::string UltimoEco() const {
    const auto v = servidor.Pedidos();
    return v.empty() ? std::string() : std::string(v.back()["corpo"]);
  }
  // The codes keep the order of the response, so comparing the whole vector also proves that no
  // other error was reported.
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
  // A SOAP reply of the system: the answer escaped in an element of its
  // name inside the operation's response.
  static std::string Resposta(const std::string& AResposta, const std::string& AConteudo) {
    // The content is escaped, so the envelope stays well formed whatever the inner text is; a
    // reader has to decode it before it can parse the answer. That is what lets a test send a
    // broken answer inside a sound envelope.
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
           "<ns1:Resp xmlns:ns1=\"urn:x\"><" +
           AResposta + ">" + vero::foundation::EscaparTextoXml(AConteudo) + "</" + AResposta +
           "></ns1:Resp></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  }
  // Returns the component's own objects by reference: what one call leaves in a response is still
  // there for the next one.
  TWebServices& ws() { return nfse.WebService(); }
};

TEST_F(ProvedorGeisWeb, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderGeisWeb*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  const auto& s = g.ServicosDisponibilizados;
  // The synchronous batch is the one way of emitting offered, which agrees with the default mode
  // checked above.
  EXPECT_TRUE(s.EnviarLoteSincrono && s.ConsultarLote && s.ConsultarNfse && s.ConsultarLinkNfse && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.EnviarUnitario || s.ConsultarRps || s.ConsultarSituacao);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps);
  EXPECT_FALSE(a.LoteRps || a.CancelarNFSe || a.ConsultarNFSe);
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.Prefixo, "");
  EXPECT_EQ(md.XmlRps.ElementoInf, "Rps");
  EXPECT_EQ(md.LoteRps.NameSpace, kNS);
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_EQ(sc.RecepcionarSincrono, "envio_lote_rps.xsd");
  EXPECT_EQ(sc.ConsultarLinkNFSe, "baixa_nfse_pdf.xsd");
  // The asynchronous batch is not among the services offered, and its schema entry holds this mark
  // instead of a file name.
  EXPECT_EQ(sc.Recepcionar, "***");
  // The special regimes.
  using R = TnfseRegimeEspecialTributacao;
  // The last row is a regime this provider has no code for: both the code and the description come
  // out empty instead of falling back to another regime.
  const struct {
    R regime;
    const char* codigo;
    const char* descricao;
  } regimes[] = {{R::retSimplesNacional, "1", "1 - Simples Nacional"},
                 {R::retMicroempresarioIndividual, "2", "2 - Microempresário Individual (MEI)"},
                 {R::retImune, "4", "4 - Imune"},
                 {R::retOutros, "6", "6 - Outros/Sem Vinculo"},
                 {R::retCooperativa, "", ""}};
  for (const auto& c : regimes) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(c.regime), c.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(c.regime), c.descricao);
  }
  bool ok = true;
  // An unknown code still returns a valid regime, the first of the table, so the flag is what
  // tells a real "1" from a failed conversion.
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "9"), R::retSimplesNacional);
  EXPECT_FALSE(ok);
  // The reform layout: its namespace and batch schema.
  PrepararRota(true, "1.01", "geiswebreforma");
  // The settings are read again through provedor, not through the references taken under the first
  // setup.
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, kNSReforma);
  EXPECT_EQ(provedor->GetConfigSchemas().RecepcionarSincrono, "envio_lote_rps_reforma.xsd");
}

// The five operations against the homologation row, each judged by the
// route (action, element, parameter, schema). A taker's name with a
// quote, "&" and "<" arrives as text: the route decodes the parameter once
// and parses the batch.
TEST_F(ProvedorGeisWeb, CincoOperacoesPelaRota) {
  PrepararRota();
  // The numbers are those of the RPS. The route answers with notes 801 and 802, in that order.
  Notas({"10", "11"});
  const std::string tomadora = "Tomadora \"A\" & <Filhos>";
  nfse.NotasFiscais().Items(0).NFSe().Tomador.RazaoSocial = tomadora;
  ws().Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws().Emite.Sucesso) << ErrosDaRespostaNFSe(ws().Emite);
  nlohmann::json p = Ultimo();
  // The last argument is false although each RPS is signed: those signatures are judged further
  // down, on the RPS each note keeps.
  ConferirPedido(p, "EnviaLoteRps", false);
  const std::string servico = kServico + "homologacao/modelo" + kFimServico;
  EXPECT_EQ(p.value("soapaction", ""), servico + "#EnviaLoteRps");
  const std::string corpo = p.value("corpo", "");
  EXPECT_NE(corpo.find(" soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
            std::string::npos)
      << corpo.substr(0, 400);
  // The name appears three times: as the operation element in the service's namespace, as the
  // unqualified parameter inside it, and as the root of the escaped message. The message opens
  // with the CNPJ in digits and the batch number, and the RPS declares the namespace again for
  // itself.
  EXPECT_NE(corpo.find("<geis:EnviaLoteRps xmlns:geis=\"" + servico + "\"><EnviaLoteRps>&lt;EnviaLoteRps xmlns=\"" +
                       kNS + "\"&gt;&lt;CnpjCpf&gt;11222333000181&lt;/CnpjCpf&gt;&lt;NumeroLote&gt;12&lt;/NumeroLote&gt;"
                       "&lt;Rps xmlns=\"" + kNS + "\"&gt;"),
            std::string::npos)
      << corpo.substr(0, 800);
  // The batch passes its schema at the route.
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  // The name is read back by a real XML parser, so escaping it once too often or not at all would
  // give a different text or a parse failure.
  EXPECT_EQ(TextoLidoPorXmllint(p["partes"][0]["xml"], "RazaoSocial"), tomadora)
      << std::string(p["partes"][0]["xml"]).substr(0, 1500);
  // Each RPS signed as a whole; the note keeps it.
  const vero::testsupport::TJuizAssinatura juiz{vero::testsupport::CertificadoClienteSefaz(),
                                                vero::testsupport::cSenhaClienteSefaz, "", "Id", "vero-geisweb"};
  TNotasFiscais& notas = nfse.NotasFiscais();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(notas.Items(i).XmlRps.find("<Signature"), std::string::npos);
    // An empty verdict means the signature was accepted; otherwise the text says what was wrong.
    EXPECT_EQ(juiz.Julgar(notas.Items(i).XmlRps, "Rps"), "");
  }
  // The last note's values; every note loaded into its RPS.
  EXPECT_EQ(ws().Emite.NumeroNota, "802");
  EXPECT_EQ(ws().Emite.CodigoVerificacao, "GW02");
  EXPECT_EQ(ws().Emite.Link, "https://nota.example/ver?n=802&c=GW02");
  // EncodeDate takes year, month and day, so this is 6 December.
  EXPECT_EQ(ws().Emite.Data, vero::rtl::EncodeDate(2026, 12, 6));
  // RPS 10 has become note 801 and RPS 11 note 802: each returned note went to its own RPS, while
  // the response above keeps the values of the last one.
  EXPECT_EQ(notas.Items(0).NFSe().Numero, "801");
  EXPECT_EQ(notas.Items(1).NFSe().Numero, "802");
  EXPECT_EQ(notas.Items(1).NFSe().CodigoVerificacao, "GW02");

  ws().ConsultaLoteRps.Lote = "12";
  // A protocol is given to show that it does not travel: the message expected below holds the CNPJ
  // and the batch number alone.
  ws().ConsultaLoteRps.Protocolo = "999";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws().ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws().ConsultaLoteRps);
  p = Ultimo();
  ConferirPedido(p, "ConsultaLoteRpsRequest", false);
  // The action names the operation without the "Request" that its element carries.
  EXPECT_EQ(p.value("soapaction", ""), servico + "#ConsultaLoteRps");
  EXPECT_EQ(std::string(p["partes"][0]["xml"]),
            "<ConsultaLoteRps><CnpjCpf>11222333000181</CnpjCpf><Consulta><CnpjCpfPrestador>11222333000181"
            "</CnpjCpfPrestador><NumeroLote>12</NumeroLote></Consulta></ConsultaLoteRps>");
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  // No note was added: both items found their RPS.
  EXPECT_EQ(notas.Count(), 2);

  // No page is set here, yet the message below carries page 1. Filters that do not apply are still
  // sent, as empty elements.
  ws().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "801";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws().ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws().ConsultaNFSe);
  p = Ultimo();
  ConferirPedido(p, "ConsultaNfseRequest", false);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(std::string(p["partes"][0]["xml"]),
            "<ConsultaNfse><CnpjCpf>11222333000181</CnpjCpf><Consulta><CnpjCpfPrestador>11222333000181"
            "</CnpjCpfPrestador><NumeroNfse>801</NumeroNfse><DtInicial/><DtFinal/><NumeroInicial/><NumeroFinal/>"
            "<Pagina>1</Pagina></Consulta></ConsultaNfse>");

  ws().ConsultaLinkNFSe.InfConsultaLinkNFSe().NumeroNFSe = "801";
  ws().ConsultaLinkNFSe.InfConsultaLinkNFSe().CnpjCpfToma = "44555666000199";
  provedor->ConsultaLinkNFSe();
  ASSERT_TRUE(ws().ConsultaLinkNFSe.Sucesso) << ErrosDaRespostaNFSe(ws().ConsultaLinkNFSe);
  EXPECT_EQ(ws().ConsultaLinkNFSe.NumeroNota, "801");
  // The link keeps "&amp;" as it was written in the answer, whereas the link of the emission above
  // comes back with a plain "&".
  EXPECT_EQ(ws().ConsultaLinkNFSe.Link, "https://nota.example/pdf?n=801&amp;t=44555666000199");
  p = Ultimo();
  ConferirPedido(p, "GeraPDFNFSeRequest", false);
  // The CNPJ as configured.
  EXPECT_EQ(std::string(p["partes"][0]["xml"]),
            "<GeraPDFNFSe><CnpjCpf>11.222.333/0001-81</CnpjCpf><Baixa><NumeroNfse>801</NumeroNfse>"
            "<Tomador>44555666000199</Tomador></Baixa></GeraPDFNFSe>");

  ws().CancelaNFSe.InfCancelamento().NumeroNFSe = "801";
  // The reason is set so that its absence from the message can be checked at the end of the test.
  ws().CancelaNFSe.InfCancelamento().MotCancelamento = "nao enviado";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws().CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws().CancelaNFSe);
  // The test gives the cancellation no batch number, so the 12 is filled in by the call.
  EXPECT_EQ(ws().CancelaNFSe.Lote, "12");
  p = Ultimo();
  ConferirPedido(p, "CancelaNfseRequest", false);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(std::string(p["partes"][0]["xml"]).find("nao enviado"), std::string::npos);
}

// The service's address by environment, alias and layout version: each
// row's description refuses a request of another address.
TEST_F(ProvedorGeisWeb, EnderecoDoServico) {
  {
    SCOPED_TRACE("production, the city's alias");
    // In production the request goes to the "geiswebprod" row, whose address holds the alias set
    // by the default parameters.
    PrepararRota(false);
    Notas({"10"});
    ws().Emite.Lote = "3";
    provedor->Emite();
    EXPECT_TRUE(ws().Emite.Sucesso) << ErrosDaRespostaNFSe(ws().Emite);
    const nlohmann::json p = Ultimo();
    ConferirPedido(p, "EnviaLoteRps", false);
    EXPECT_EQ(p.value("soapaction", ""), kServico + "producao/cidadeteste" + kFimServico + "#EnviaLoteRps");
  }
  {
    SCOPED_TRACE("the reform layout in homologation");
    PrepararRota(true, "1.01", "geiswebreforma");
    Notas({"10"});
    ws().Emite.Lote = "3";
    provedor->Emite();
    EXPECT_TRUE(ws().Emite.Sucesso) << ErrosDaRespostaNFSe(ws().Emite);
    const nlohmann::json p = Ultimo();
    ConferirPedido(p, "EnviaLoteRps", false);
    EXPECT_EQ(p.value("soapaction", ""), kServico + "homologacao/reforma/modelo" + kFimServico + "#EnviaLoteRps");
    const std::string m = p["partes"][0]["xml"];
    EXPECT_EQ(m.rfind("<EnviaLoteRps xmlns=\"" + kNSReforma + "\">", 0), 0u) << m.substr(0, 300);
    EXPECT_NE(m.find("<Rps xmlns=\"" + kNSReforma + "\">"), std::string::npos);
    // The closing quote makes the search match the whole namespace value. Neither the root nor the
    // RPS may keep the namespace of layout 1.00.
    EXPECT_EQ(m.find(kNS + "\""), std::string::npos);
  }
  {
    SCOPED_TRACE("homologation whatever the alias");
    // The alias differs from the one in the default parameters and must leave no trace:
    // homologation uses the fixed path "modelo".
    PrepararRota(true, "1.00", "geisweb", "Params=AliasCidade:outra\n");
    ws().CancelaNFSe.InfCancelamento().NumeroNFSe = "801";
    provedor->CancelaNFSe();
    EXPECT_TRUE(ws().CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws().CancelaNFSe);
    EXPECT_EQ(Ultimo().value("soapaction", ""), kServico + "homologacao/modelo" + kFimServico + "#CancelaNfse");
  }
  {
    SCOPED_TRACE("production without an alias");
    // The echo is used because it accepts any address. With no alias nothing stands between
    // "producao/" and the slash that opens kFimServico, and the check below expects just that.
    PrepararEco("");
    ws().CancelaNFSe.Clear();
    ws().CancelaNFSe.InfCancelamento().NumeroNFSe = "5";
    provedor->CancelaNFSe();
    // The address is read from the namespace of the operation element in the raw body.
    EXPECT_NE(UltimoEco().find("<geis:CancelaNfseRequest xmlns:geis=\"" + kServico + "producao/" + kFimServico + "\">"),
              std::string::npos)
        << UltimoEco().substr(0, 600);
  }
}

// The query's filter by what the request holds.
TEST_F(ProvedorGeisWeb, FiltroDaConsulta) {
  PrepararEco();
  const double d1 = vero::rtl::EncodeDate(2026, 1, 5), d2 = vero::rtl::EncodeDate(2026, 2, 7);
  // "filtro" is the text expected between the provider's CNPJ and the page, and "fimDepois" the
  // final number left in the request after the call. A date of 0 counts as not given. Equal
  // numbers collapse into a search for one note and the final number is emptied, while 10 to 20
  // stays a range. In the period case "x" stands where a search by number needs a value, since an
  // empty one is refused with X108, and it does not reach the message.
  const struct {
    const char* caso;
    const char* ini;
    const char* fim;
    double dataIni, dataFim;
    int pagina;
    std::string filtro;
    const char* fimDepois;
  } casos[] = {
      {"one number", "10", "", 0, 0, 1,
       "<NumeroNfse>10</NumeroNfse><DtInicial/><DtFinal/><NumeroInicial/><NumeroFinal/>", ""},
      {"the same number twice", "10", "10", 0, 0, 1,
       "<NumeroNfse>10</NumeroNfse><DtInicial/><DtFinal/><NumeroInicial/><NumeroFinal/>", ""},
      {"a range", "10", "20", 0, 0, 2,
       "<NumeroNfse/><DtInicial/><DtFinal/><NumeroInicial>10</NumeroInicial><NumeroFinal>20</NumeroFinal>", "20"},
      {"a range with dates: no filter", "10", "20", d1, d2, 1, "", "20"},
      {"a period", "x", "", d1, d2, 3,
       "<NumeroNfse/><DtInicial>2026-01-05</DtInicial><DtFinal>2026-02-07</DtFinal><NumeroInicial/><NumeroFinal/>",
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ws().ConsultaNFSe.Clear();
    TInfConsultaNFSe& inf = ws().ConsultaNFSe.InfConsultaNFSe();
    inf.tpConsulta = TtpConsulta::tcPorNumero;
    inf.NumeroIniNFSe = c.ini;
    inf.NumeroFinNFSe = c.fim;
    inf.DataInicial = c.dataIni;
    inf.DataFinal = c.dataFim;
    inf.Pagina = c.pagina;
    provedor->ConsultaNFSe();
    // The echo answers nothing of use; the message is what counts.
    EXPECT_EQ(ws().ConsultaNFSe.XmlEnvio(),
              "<ConsultaNfse><CnpjCpf>11222333000181</CnpjCpf><Consulta><CnpjCpfPrestador>11222333000181"
              "</CnpjCpfPrestador>" + c.filtro + "<Pagina>" + std::to_string(c.pagina) +
                  "</Pagina></Consulta></ConsultaNfse>");
    // The call changes the caller's request: for 10 and 10 the final number comes back empty, for
    // 10 and 20 it remains "20".
    EXPECT_EQ(inf.NumeroFinNFSe, c.fimDepois);
  }
}

TEST_F(ProvedorGeisWeb, EntradasAusentes) {
  // The judging route is used so that the check at the end can show that nothing arrived there.
  PrepararRota();
  ws().ConsultaLoteRps.Clear();
  provedor->ConsultaLoteRps();
  EXPECT_EQ(Codigos(ws().ConsultaLoteRps), std::vector<std::string>{"X111"});
  ws().ConsultaNFSe.Clear();
  ws().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(ws().ConsultaNFSe), std::vector<std::string>{"X108"});
  ws().CancelaNFSe.Clear();
  provedor->CancelaNFSe();
  EXPECT_EQ(Codigos(ws().CancelaNFSe), std::vector<std::string>{"X108"});
  // Each row leaves one field empty, so the single code expected belongs to that field.
  const struct {
    const char* caso;
    const char* cnpj;
    const char* numero;
    const char* tomador;
    const char* codigo;
  } links[] = {{"no CNPJ", "", "801", "1", "X130"}, {"no number", "1", "", "1", "X108"}, {"no taker", "1", "801", "", "X127"}};
  for (const auto& c : links) {
    SCOPED_TRACE(c.caso);
    // This changes the shared configuration and is not undone, so a check added after the loop
    // would run with the CNPJ of the last row.
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.cnpj;
    ws().ConsultaLinkNFSe.Clear();
    ws().ConsultaLinkNFSe.InfConsultaLinkNFSe().NumeroNFSe = c.numero;
    ws().ConsultaLinkNFSe.InfConsultaLinkNFSe().CnpjCpfToma = c.tomador;
    provedor->ConsultaLinkNFSe();
    EXPECT_EQ(Codigos(ws().ConsultaLinkNFSe), std::vector<std::string>{c.codigo});
  }
  // All these refusals happen before anything is sent.
  EXPECT_TRUE(Pedidos().empty());
}

// The answers the system may give, on the echo route.
TEST_F(ProvedorGeisWeb, RespostasDoSistema) {
  PrepararEco();
  // "Erro" becomes the code of the error and "Status" its description.
  const std::string msg = "<Msg><Erro>E1</Erro><Status>Lote recusado</Status></Msg>";
  {
    SCOPED_TRACE("messages beside the notes: both read; one without identification is not loaded");
    // Notas starts the list afresh, so the counts in each block that calls it do not depend on the
    // blocks before. RPS 10 is the one the replies below refer to.
    Notas({"10"});
    servidor.DefinirRespostaNFSe(
        200, Resposta("EnviaLoteRpsResposta",
                      "<EnviaLoteRpsResposta>" + msg +
                          "<Nfse><DataLancamento>01/02/2026</DataLancamento></Nfse>"
                          "<Nfse><IdentificacaoNfse><NumeroNfse>901</NumeroNfse><NumeroRps>10</NumeroRps>"
                          "</IdentificacaoNfse></Nfse></EnviaLoteRpsResposta>"));
    ws().Emite.Lote = "4";
    provedor->Emite();
    // An error message makes the emission fail as a whole, even though a note in the same reply
    // was read and loaded.
    EXPECT_FALSE(ws().Emite.Sucesso);
    ASSERT_EQ(Codigos(ws().Emite), std::vector<std::string>{"E1"}) << ErrosDaRespostaNFSe(ws().Emite) << ws().Emite.XmlRetorno();
    EXPECT_EQ(ws().Emite.Erros()[0]->Descricao, "Lote recusado");
    ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
    EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "901");
  }
  {
    SCOPED_TRACE("an emission without notes");
    Notas({"10"});
    servidor.DefinirRespostaNFSe(200, Resposta("EnviaLoteRpsResposta", "<EnviaLoteRpsResposta/>"));
    // No batch number is set in this block; it runs with what the block above left in the shared
    // response.
    provedor->Emite();
    EXPECT_FALSE(ws().Emite.Sucesso);
    EXPECT_EQ(Codigos(ws().Emite), std::vector<std::string>{"X203"});
  }
  {
    SCOPED_TRACE("a batch of three: the second without numbers is a note of its own");
    Notas({"10"});
    // The first entry gives note 1 to RPS 10, already in the list. The second has no RPS number to
    // match and is added. The third names RPS 10 without a note number and must not blank the 1
    // stored there. One note before and one added make two.
    servidor.DefinirRespostaNFSe(
        200, Resposta("ConsultaLoteRpsResposta",
                      "<ConsultaLoteRpsResposta><Rps><IdentificacaoNfse><NumeroNfse>1</NumeroNfse><NumeroRps>10"
                      "</NumeroRps></IdentificacaoNfse></Rps><Rps><IdentificacaoNfse><NumeroNfse>2</NumeroNfse>"
                      "</IdentificacaoNfse></Rps><Rps><IdentificacaoRps><NumeroRps>10</NumeroRps></IdentificacaoRps>"
                      "</Rps></ConsultaLoteRpsResposta>"));
    ws().ConsultaLoteRps.Clear();
    ws().ConsultaLoteRps.Lote = "4";
    provedor->ConsultaLoteRps();
    EXPECT_TRUE(ws().ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws().ConsultaLoteRps);
    ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
    // Note 2 is a note of its own, without an RPS; RPS 10 keeps note 1.
    TNotaFiscal* rps10 = nfse.NotasFiscais().FindByRps("10");
    ASSERT_NE(rps10, nullptr);
    EXPECT_EQ(rps10->NFSe().Numero, "1");
    // The added note is looked for by its contents, so the check does not depend on its position
    // in the list.
    int novas = 0;
    for (int i = 0; i < 2; ++i) {
      const TNFSe& n = nfse.NotasFiscais().Items(i).NFSe();
      if (n.Numero == "2" && n.IdentificacaoRps.Numero.empty()) ++novas;
    }
    EXPECT_EQ(novas, 1);
  }
  {
    SCOPED_TRACE("a batch without RPS");
    servidor.DefinirRespostaNFSe(200, Resposta("ConsultaLoteRpsResposta", "<ConsultaLoteRpsResposta>" + msg +
                                                                              "</ConsultaLoteRpsResposta>"));
    ws().ConsultaLoteRps.Clear();
    ws().ConsultaLoteRps.Lote = "4";
    provedor->ConsultaLoteRps();
    // The system's message comes first and the missing RPS is reported after it; neither hides the
    // other.
    EXPECT_EQ(Codigos(ws().ConsultaLoteRps), (std::vector<std::string>{"E1", "X208"}));
  }
  {
    SCOPED_TRACE("the number query: a note without identification loads as a new note");
    Notas({"10"});
    // The same entry without identification is skipped when it comes in the answer to an emission,
    // as the first block shows, but here it is added to the note already present, which makes two.
    servidor.DefinirRespostaNFSe(200, Resposta("ConsultaNfseResposta",
                                               "<ConsultaNfseResposta><Nfse><DataLancamento>01/02/2026"
                                               "</DataLancamento></Nfse></ConsultaNfseResposta>"));
    ws().ConsultaNFSe.Clear();
    ws().ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    ws().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "5";
    provedor->ConsultaNFSe();
    EXPECT_TRUE(ws().ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws().ConsultaNFSe);
    EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  }
  {
    SCOPED_TRACE("not XML");
    // The inner answer is cut short while the envelope around it is complete, so the failure comes
    // from parsing the decoded text.
    servidor.DefinirRespostaNFSe(200, Resposta("CancelaNfseResposta", "<CancelaNfseResposta><a>"));
    ws().CancelaNFSe.Clear();
    ws().CancelaNFSe.InfCancelamento().NumeroNFSe = "5";
    provedor->CancelaNFSe();
    EXPECT_FALSE(ws().CancelaNFSe.Sucesso);
    // At least one error must exist before the first is read; further ones are allowed.
    ASSERT_GE(ws().CancelaNFSe.Erros().Count(), 1);
    EXPECT_EQ(ws().CancelaNFSe.Erros()[0]->Codigo, "X999");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
