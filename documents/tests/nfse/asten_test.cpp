// The Asten provider through the factory against the stand-in's "asten"
// row (header and message in "parameters", the system's 2.02 schema on the
// messages it has types for, xmlsec1 on the signed ones), its token in
// every message that names the provider, and the three-level answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Asten/AstenProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Has no slash at the end. The SOAP action adds one before the operation, and the namespace of the
// request element is this text with the slash included, so the checks below add it in both places.
const std::string kNameSpace = "http://nfse.abrasf.org.br";
// The test key AutorizQ7"&< as it must stand inside a message, with its three special characters
// escaped.
const std::string kToken = "<Token>AutorizQ7&quot;&amp;&lt;</Token>";

// Holds the set-up for tests that go through the provider factory. Preparar is not run by the
// framework: each test calls it first, because the provider pointer is used right after.
class ProvedorAsten : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // This pair of name and version is what the factory has to resolve to the 2.02 class; the
    // first test confirms it with a cast.
    TRotaWsdlTeste::Preparar({.Provedor = "Asten",
                              .Versao = "2.02",
                              .Rota = "asten",
                              // It presents no client certificate.
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/asten"});
    // The system's published schema has no place for the token in the
    // batch and the cancellation: the route judges what it has types for.
    provedor->GetConfigSchemas().Validar = false;
  }
};

// One argument of the request as it went, unescaped.
std::string Argumento(const std::string& corpo, const std::string& nome) {
  const size_t ini = corpo.find("<" + nome + ">");
  const size_t fim = corpo.find("</" + nome + ">");
  // The opening tag is searched without attributes or prefix. An argument written in another way
  // is reported as empty text, which then fails the comparison in the caller.
  if (ini == std::string::npos || fim == std::string::npos) return {};
  TVozuXmlDocument doc;
  // The argument is cut out between its tags and wrapped in an element of its own, so the XML
  // parser undoes the escaping and the content is the message as XML text. For nfseCabecMsg the
  // opening tag takes 12 + 2 = 14 characters, which are skipped at the start and taken off the
  // length.
  doc.LoadFromXml("<a>" + corpo.substr(ini + nome.size() + 2, fim - ini - nome.size() - 2) + "</a>");
  return doc.Root() == nullptr ? std::string() : doc.Root()->Content();
}

// The part of the route's log for the message argument.
nlohmann::json ParteMensagem(const nlohmann::json& pedido) {
  for (const auto& p : pedido["partes"])
    if (p.value("nome", "").find("nfseDadosMsg") != std::string::npos) return p;
  // A null value and not an error: its "valido" is not true, so the check on it fails by itself.
  return {};
}

// The children's local names of the message's root, in order.
std::string Filhos(const std::string& xml, std::string_view caminho = {}) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  TVozuXmlNode* no = doc.Root();
  std::string c(caminho);
  // Each turn takes the name before the first slash and keeps the rest; a last name without a
  // slash empties the path and ends the loop. The cancellation's path of three names thus goes
  // down three levels. A name that is not found leaves the node null, which stops the walk too.
  while (no != nullptr && !c.empty()) {
    const size_t barra = c.find('/');
    no = no->ChildNodes().FindLocal(c.substr(0, barra));
    c = barra == std::string::npos ? std::string() : c.substr(barra + 1);
  }
  std::string r;
  // Keeps a group that is missing apart from one that is there without children, which gives empty
  // text.
  if (no == nullptr) return "?";
  // Each name is followed by a blank, the last one included, so the expected texts end in a blank
  // as well.
  for (int i = 0; i < no->ChildNodes().Count(); ++i) r += no->ChildNodes()[i]->LocalName() + " ";
  return r;
}

// Makes eight calls in a fixed order and only then reads the server's log. The table of
// expectations follows the same order, so a call added or moved here needs its row there.
TEST_F(ProvedorAsten, EveryServiceCarriesTheTokenAndPassesTheRoute) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAsten202*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerChaveAutorizacao);
  TWebServices& ws = nfse.WebService();

  Notas({"101", "102"});
  ws.Emite.Lote = "77";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");

  Notas({"101", "102", "103"});
  // The same response object serves all three emissions. It is cleared so that the success and the
  // note number of the last one cannot pass for this one's, and the batch and the mode are set
  // afterwards.
  ws.Emite.Clear();
  ws.Emite.Lote = "78";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The asynchronous batch is judged by its protocol, not by a note number. The batch query below
  // sends this same protocol.
  EXPECT_EQ(ws.Emite.Protocolo, "AST202612290001");

  Notas({"101"});
  ws.Emite.Clear();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);

  ws.ConsultaLoteRps.Protocolo = "AST202612290001";
  ws.ConsultaLoteRps.Lote = "78";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);

  ws.ConsultaNFSeporRps.NumRPS = "101";
  // A quote, "&" and "<" in the series test the escaping of a value given by the caller, next to
  // that of the key; both are read back from the log further down.
  ws.ConsultaNFSeporRps.Serie = "A\"&<1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 2;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);

  // The query by range used this object just before; its numbers must not remain when the kind of
  // query changes.
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoTomado;
  ws.ConsultaNFSe.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
  ws.ConsultaNFSe.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  // Stops the test on another count, since the loop below uses the position of each request as the
  // index into the table of eight rows.
  ASSERT_EQ(pedidos.size(), 8u);
  const struct {
    const char* operacao;
    bool assinado;
    // False for the two batches and the cancellation, the messages that carry the token where the
    // schema has no place for it.
    bool julgado;        // by the system's schema
    const char* filhos;  // of the message's root, or of the group named
    const char* grupo;
  } esperados[] = {
      {"RecepcionarLoteRpsSincrono", true, false,
       "NumeroLote CpfCnpj InscricaoMunicipal Token QuantidadeRps ListaRps ", "LoteRps"},
      {"RecepcionarLoteRps", true, false, "NumeroLote CpfCnpj InscricaoMunicipal Token QuantidadeRps ListaRps ",
       "LoteRps"},
      {"GerarNfse", true, true, "Rps ", ""},
      {"ConsultarLoteRps", false, true, "Prestador Protocolo ", ""},
      {"ConsultarNfsePorRps", false, true, "CpfCnpj InscricaoMunicipal Token ", "Prestador"},
      {"ConsultarNfsePorFaixa", false, true, "Prestador Faixa Pagina ", ""},
      {"ConsultarNfseServicoTomado", false, true, "Consulente PeriodoEmissao Pagina ", ""},
      {"CancelarNfse", true, false, "Numero CpfCnpj InscricaoMunicipal Token CodigoMunicipio ",
       "Pedido/InfPedidoCancelamento/IdentificacaoNfse"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["soapaction"], kNameSpace + "/" + esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kNameSpace + "/}" + esperados[i].operacao);
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<parameters><nfseCabecMsg>"), std::string::npos) << corpo.substr(0, 400);
    EXPECT_EQ(Argumento(corpo, "nfseCabecMsg"),
              "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.02</versaoDados>"
              "</cabecalho>");
    const std::string msg = Argumento(corpo, "nfseDadosMsg");
    // The order of the names counts as well as their presence: in the batch, for example, Token
    // has to stand between InscricaoMunicipal and QuantidadeRps.
    EXPECT_EQ(Filhos(msg, esperados[i].grupo), esperados[i].filhos) << msg.substr(0, 600);
    if (esperados[i].julgado) {
      EXPECT_EQ(ParteMensagem(pedidos[i])["valido"], true) << ParteMensagem(pedidos[i]).dump();
    }
  }
  // The batch counts the notes of the component's list.
  EXPECT_NE(Argumento(pedidos[0]["corpo"], "nfseDadosMsg").find("<QuantidadeRps>2</QuantidadeRps>"), std::string::npos);
  EXPECT_NE(Argumento(pedidos[1]["corpo"], "nfseDadosMsg").find("<QuantidadeRps>3</QuantidadeRps>"), std::string::npos);
  // The key arrives as text, quote, "&" and "<" included.
  TVozuXmlDocument doc;
  // The second of two levels of escaping. Argumento has undone the envelope's, and this parse
  // undoes the message's own, so the contents compared below are plain text.
  doc.LoadFromXml(Argumento(pedidos[4]["corpo"], "nfseDadosMsg"));
  ASSERT_NE(doc.Root(), nullptr);
  const TVozuXmlNode* prestador = doc.Root()->ChildNodes().FindLocal("Prestador");
  ASSERT_NE(prestador, nullptr);
  EXPECT_EQ(prestador->ChildNodes().FindLocal("Token")->Content(), "AutorizQ7\"&<");
  EXPECT_EQ(doc.Root()->ChildNodes().FindLocal("IdentificacaoRps")->ChildNodes().FindLocal("Serie")->Content(),
            "A\"&<1");
  // The cancellation names the configured city.
  EXPECT_NE(Argumento(pedidos[7]["corpo"], "nfseDadosMsg").find("<CodigoMunicipio>3000001</CodigoMunicipio>"),
            std::string::npos);
  // The querying party of the taker query carries no token.
  EXPECT_EQ(Filhos(Argumento(pedidos[6]["corpo"], "nfseDadosMsg"), "Consulente"), "CpfCnpj InscricaoMunicipal ");
  // The key went to the service, not to the saved requests and envelopes.
  // (The saved RPS is the signed document itself, the writer's token in
  // its provider group included: it is kept as signed.)
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("AutorizQ7"), std::string::npos);
  int pedidosSalvos = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos"))) {
    const std::string nome = e.path().filename().string();
    if (!e.is_regular_file() || nome.ends_with("-rps.xml")) continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    ++pedidosSalvos;
    // "AutorizQ7" ends before the key's quote, so it would be found in whatever way the rest had
    // been escaped.
    for (const char* segredo : {"SenhaQ9", "AcessoQ8", "AutorizQ7", "FraseQ6"})
      EXPECT_EQ(t.str().find(segredo), std::string::npos) << nome << ": " << segredo;
  }
  // Eight calls with a request and an envelope each give 16 files. The bound also keeps the loop
  // from passing because it found nothing to search.
  EXPECT_GE(pedidosSalvos, 16);
}

// A bad answer is the run's error.
TEST_F(ProvedorAsten, BadAnswersAreErrors) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  // Five ways for the service to fail, set for the one operation. None may leave the provider as
  // an exception: each has to end in the response, as no success and at least one error.
  for (const char* modo : {"vazio", "http500", "fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("ConsultarNfsePorRps", modo);
    // Starts each round afresh, so that the errors of the mode before cannot satisfy the check on
    // the count.
    ws.ConsultaNFSeporRps.Clear();
    ws.ConsultaNFSeporRps.NumRPS = "101";
    ws.ConsultaNFSeporRps.Serie = "A1";
    ws.ConsultaNFSeporRps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
    EXPECT_GT(ws.ConsultaNFSeporRps.Erros().Count(), 0);
  }
}

// The message builders reached directly, over the family's parameters.
class TAstenAberto : public TVozuNFSeProviderAsten202 {
 public:
  using TVozuNFSeProviderAsten202::GerarMsgDadosConsultaNFSeServicoTomado;
  using TVozuNFSeProviderAsten202::GerarMsgDadosEmitir;
  using TVozuNFSeProviderAsten202::TVozuNFSeProviderAsten202;
};

// The querying party comes first and must stay without a token; the token goes in just before the
// closing tag of the Prestador filter, when the caller's XML holds one. Without a filter the XML
// passes unchanged.
TEST(AstenMensagem, TakerQueryPutsTheTokenInTheProviderFilterOnly) {
  const struct {
    const char* caso;
    std::string prefixo;
    std::string xml;
    std::string esperado;  // what follows the querying party
  } casos[] = {
      {"sem filtro", "", "<Faixa><NumeroNfseInicial>1</NumeroNfseInicial></Faixa>",
       "<Faixa><NumeroNfseInicial>1</NumeroNfseInicial></Faixa>"},
      {"com filtro", "", "<Prestador><CpfCnpj><Cnpj>1</Cnpj></CpfCnpj></Prestador><Tomador/>",
       "<Prestador><CpfCnpj><Cnpj>1</Cnpj></CpfCnpj>" + kToken + "</Prestador><Tomador/>"},
      // Only the first closing tag, and only with the message's prefix.
      {"dois", "n:", "<n:Prestador><a/></n:Prestador><n:Prestador/></n:Prestador>",
       "<n:Prestador><a/><n:Token>AutorizQ7&quot;&amp;&lt;</n:Token></n:Prestador><n:Prestador/></n:Prestador>"},
      {"outro prefixo", "n:", "<Prestador><a/></Prestador>", "<Prestador><a/></Prestador>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11222333000181";
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = kChaveAutorizTeste;
    // The provider works on the component it is given by address, so the component is declared
    // first and outlives it.
    auto p = TVozuNFSeXProvider::Criar<TAstenAberto>(&nfse);
    TNFSeConsultaNFSeResponse r;
    r.InfConsultaNFSe().Pagina = 3;
    TNFSeParamsResponse params;
    params.Prefixo = c.prefixo;
    params.Prefixo2 = c.prefixo;
    params.Xml = c.xml;
    p->GerarMsgDadosConsultaNFSeServicoTomado(r, params);
    const std::string m = r.XmlEnvio();
    const std::string consulente = "</" + c.prefixo + "Consulente>";
    const size_t fim = m.find(consulente);
    // Must stop here when the tag is missing: the next step adds to this position, which would
    // wrap around from npos.
    ASSERT_NE(fim, std::string::npos) << m;
    // All that follows the querying party is compared as one text: the caller's XML, the page
    // number and the closing of the message, each with the prefix.
    EXPECT_EQ(m.substr(fim + consulente.size()),
              c.esperado + "<" + c.prefixo + "Pagina>3</" + c.prefixo + "Pagina></" + c.prefixo +
                  "ConsultarNfseServicoTomadoEnvio>");
    EXPECT_EQ(m.substr(0, fim).find("Token"), std::string::npos) << m;
  }
}

// A mode other than the two batch ones, the test mode included, has its XML wrapped in the sending
// tag and nothing more.
TEST(AstenMensagem, OnlyTheBatchModesGoAsABatch) {
  const struct {
    TmodoEnvio modo;
    bool lote;
  } casos[] = {
      {TmodoEnvio::meLoteSincrono, true},
      {TmodoEnvio::meLoteAssincrono, true},
      {TmodoEnvio::meUnitario, false},
      {TmodoEnvio::meTeste, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    TVozuNFSeX nfse;
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11222333000181";
    nfse.Configuracoes().Geral().Emitente().InscMun = "123";
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = "";
    auto p = TVozuNFSeXProvider::Criar<TAstenAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.ModoEnvio = c.modo;
    r.Lote = "5";
    TNFSeParamsResponse params;
    params.TagEnvio = "X";
    // Holds one Rps while the component's own list is empty. The batch still says 0 in
    // QuantidadeRps, so the count comes from the list and not from this text.
    params.Xml = "<Rps/>";
    p->GerarMsgDadosEmitir(r, params);
    if (c.lote) {
      // An empty key is an empty element, not a missing one.
      EXPECT_NE(r.XmlEnvio().find("</InscricaoMunicipal><Token></Token><QuantidadeRps>0</QuantidadeRps>"),
                std::string::npos)
          << r.XmlEnvio();
    } else {
      EXPECT_EQ(r.XmlEnvio(), "<X><Rps/></X>");
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
