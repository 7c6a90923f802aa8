// The Actcon, Adm and ADPM providers through the factory against the
// stand-in's WSDL-driven route: Actcon with Imperatriz's homologation
// description (namespace, action root and message namespace from the
// city's services INI, the messages judged by its system's 2.02 schema
// from the environment's own folder), Adm and ADPM with descriptions
// written from their units.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/Actcon/ActconProvider.h"
#include "documents/nfse/providers/Adm/AdmProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

// Relative to the test data root: Preparar puts VERO_TESTDATA_DIR and a slash in front of it, and
// the missing-schema test hands it as it is to the base setup.
const std::string kEsquemasActcon = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ACTCON";
const std::string kNsImperatriz = "http://nfse-ma-imperatriz.portalfacil.com.br/homologacao/webservice/nfse.wsdl";
// The closing # belongs to the value. An operation name is appended with nothing between, so
// cancellation gives "...servicos#CancelarNfse".
const std::string kAcaoImperatriz = "http://nfse-ma-imperatriz.portalfacil.com.br/homologacao/webservice/servicos#";
const std::string kNsActcon202 = "http://nfejf.portalfacil.com.br/nfseserv/schema/nfse_v202.xsd";

// Gives the XML of part i, or an empty string when the request has fewer parts, so a short request
// fails a comparison instead of indexing past the array. Part 0 is read as the header and part 1
// as the message. The json is const, so "partes" must be present: operator[] cannot add it here.
std::string Parte(const nlohmann::json& p, size_t i) {
  return p["partes"].size() > i ? p["partes"][i]["xml"].get<std::string>() : std::string();
}

// ---- Actcon ----

class ProvedorActcon : public TRotaWsdlTeste {
 protected:
  // The schemas go to the environment's folder only: a provider reading
  // the shared folder would find none.
  void Preparar(const std::string& versao = "2.02") {
    // Hides the base method of the same name, hence the qualified call. The ProXMLNameSpace line
    // is a decoy: were the production key taken, the checks against kNsActcon202 would fail.
    TRotaWsdlTeste::Preparar(
        {.Provedor = "Actcon",
         .Versao = versao,
         .Rota = "actcon",
         .LinhasCidade = "HomNameSpace=" + kNsImperatriz + "\nHomSoapAction=" + kAcaoImperatriz +
                         "\nHomXMLNameSpace=" + kNsActcon202 + "\nProXMLNameSpace=urn:producao-nao-usado\n" +
                         // The 2.02 schema's date form of the RPS.
                         "Params=DataEmissao:Date\n"},
        true);
    // Version and environment are both levels of the path, for example
    // Schemas/Actcon/2.02/Homologacao, the same path ConferirVersao expects from GetSchemaPath.
    const std::string destino = pasta.Path("Schemas/Actcon/" + versao + "/Homologacao");
    std::filesystem::create_directories(destino);
    // The same three files are copied for either version. Without overwrite_existing, copy_file
    // would throw if a file were already there, as on a second call in one test.
    for (const char* arq : {"nfse_v201.xsd", "nfse_v202.xsd", "xmldsig-core-schema20020212.xsd"})
      std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/" + kEsquemasActcon + "/" + arq,
                                 destino + "/" + arq, std::filesystem::copy_options::overwrite_existing);
    // Only the root is set; the provider adds provider, version and environment itself. The root
    // ends in a slash here, while ConferirVersao receives it without one.
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

// Runs three operations in a row on one provider and only then reads the recorded requests, which
// are matched by position. Adding or moving a call means changing the casos table too.
TEST_F(ProvedorActcon, BatchQueryAndCancellationAtTheCitysNamespaceAndAction) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderActcon202*>(provedor), nullptr);
  Notas({"701", "702"});
  // Has to be set before Emite builds the message. The quotes, ampersand and angle brackets are
  // looked for in their escaped form at the end of the test.
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");

  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  // No later line looks for this text; the special characters only have to leave the cancellation
  // successful.
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Motivo \"x\" & <y>";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  // Rows stand in the order of the calls above. Batch and cancellation are expected signed, the
  // query by RPS unsigned.
  const struct {
    const char* operacao;
    const char* elemento;
    bool assinado;
  } casos[] = {{"RecepcionarLoteRps", "RecepcionarLoteRpsRequest", true},
               {"ConsultarNfsePorRps", "ConsultarNfsePorRpsRequest", false},
               {"CancelarNfse", "CancelarNfseRequest", true}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(casos[i].operacao);
    ConferirPedido(pedidos[i], casos[i].operacao, casos[i].assinado);
    // The city's action root with the operation straight after it.
    EXPECT_EQ(pedidos[i]["soapaction"], kAcaoImperatriz + casos[i].operacao);
    // Written as {namespace}local name. The operation element is in the city's service namespace,
    // while the header and message checked below use the separate message namespace.
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kNsImperatriz + "}" + casos[i].elemento);
    // Version attribute 1.00 beside data version 2.02, in the message namespace.
    EXPECT_EQ(Parte(pedidos[i], 0), "<cabecalho versao=\"1.00\" xmlns=\"" + kNsActcon202 +
                                         "\"><versaoDados>2.02</versaoDados></cabecalho>");
    EXPECT_NE(Parte(pedidos[i], 1).find("xmlns=\"" + kNsActcon202 + "\""), std::string::npos);
  }
  // In text content the double quotes stay as they are, while & becomes &amp; and the angle
  // brackets become &lt; and &gt;. Only the first request, the batch, carries the service
  // description.
  EXPECT_NE(Parte(pedidos[0], 1).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << Parte(pedidos[0], 1);
  ConferirSegredosMascarados();
}

// Holds what both versions share; only the data version, the schema file and the schema folder
// vary. The raiz argument must come without a trailing slash, since the expected path adds one.
void ConferirVersao(TVozuNFSeXProvider* p, const std::string& raiz, const char* versao, const char* esquema) {
  SCOPED_TRACE(versao);
  EXPECT_EQ(p->GetConfigWebServices().VersaoDados, versao);
  EXPECT_EQ(p->GetConfigWebServices().VersaoAtributo, "1.00");
  EXPECT_EQ(p->GetConfigSchemas().Recepcionar, esquema);
  EXPECT_EQ(p->GetConfigSchemas().CancelarNFSe, esquema);
  EXPECT_TRUE(p->GetConfigSchemas().Validar);
  EXPECT_EQ(p->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteAssincrono);
  // Comes from the city's lines, not from the version, so 2.01 is expected to use this namespace
  // too despite the v202 in its name.
  EXPECT_EQ(p->NameSpaceURI(), kNsActcon202);
  EXPECT_EQ(p->GetSchemaPath(), raiz + "/Actcon/" + versao + "/Homologacao/");
  EXPECT_TRUE(p->GetConfigAssinar().LoteRps);
  EXPECT_TRUE(p->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_FALSE(p->GetConfigAssinar().Rps);
  // Succeeds for both versions, because the 2.02 provider also casts to the 2.01 class. It cannot
  // tell them apart, so Settings201 checks separately that the object is not a 2.02 one.
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderActcon201*>(p), nullptr);
}

TEST_F(ProvedorActcon, Settings201) {
  Preparar("2.01");
  ConferirVersao(provedor, pasta.Path("Schemas"), "2.01", "nfse_v201.xsd");
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderActcon202*>(provedor), nullptr);
}

TEST_F(ProvedorActcon, Settings202) {
  Preparar("2.02");
  ConferirVersao(provedor, pasta.Path("Schemas"), "2.02", "nfse_v202.xsd");
}

// A city without a message namespace keeps the ABRASF one.
TEST_F(ProvedorActcon, WithoutTheCitysMessageNamespaceTheFamilysStays) {
  // Calls the base setup directly to leave out the city's lines. No schemas are copied either, as
  // the test only reads settings and sends nothing.
  TRotaWsdlTeste::Preparar({.Provedor = "Actcon", .Versao = "2.02", .Rota = "actcon"}, true);
  EXPECT_EQ(provedor->NameSpaceURI(), kNameSpaceABRASFv2);
  // The fallback has to reach the header text as well as the message namespace, or the two would
  // disagree.
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find(std::string(kNameSpaceABRASFv2)), std::string::npos);
}

// Schemas in the version folder itself but not in the environment's: the
// environment's file is looked for (X800 naming it), and nothing is sent.
TEST_F(ProvedorActcon, SchemaOutsideTheEnvironmentsFolderIsNotFound) {
  TRotaWsdlTeste::Preparar({.Provedor = "Actcon",
                            .Versao = "2.02",
                            .Rota = "actcon",
                            .LinhasCidade = "HomXMLNameSpace=" + kNsActcon202 + "\nParams=DataEmissao:Date\n",
                            .Esquemas = kEsquemasActcon},
                           true);
  Notas({"701"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "12";
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  // Stops the test before Erros()[0] is read from an empty list.
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X800");
  // Only the end of the path is compared, since the part before it depends on the test's own
  // folder.
  EXPECT_NE(e.Erros()[0]->Descricao.find("/Actcon/2.02/Homologacao/nfse_v202.xsd"), std::string::npos)
      << e.Erros()[0]->Descricao;
  EXPECT_TRUE(Pedidos().empty());
}

// ---- Adm ----

class ProvedorAdm : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // Production and homologation get the same namespace, so the expected element holds whichever
    // of the two keys is read.
    TRotaWsdlTeste::Preparar({.Provedor = "Adm",
                              .Versao = "2.01",
                              .Rota = "adm",
                              .LinhasCidade = "ProNameSpace=urn:nfse-adm-teste\nHomNameSpace=urn:nfse-adm-teste\n"});
    // The schema folder holds nothing of Adm's: validation off here.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Builds the key block as one string, in fixed tag order and with nothing between the tags,
  // because the test searches for it whole. The keys are escaped as XML text to match their form
  // inside a message.
  std::string Chaves() const {
    namespace f = vero::foundation;
    return "<Key>" + f::EscaparTextoXml(kChaveAcessoTeste) + "</Key><Auth>" + f::EscaparTextoXml(kChaveAutorizTeste) +
           "</Auth><RequestId>usuario</RequestId>";
  }
};

TEST_F(ProvedorAdm, KeysGoIntoEachMessageWhereItsOperationTakesThem) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAdm201*>(provedor), nullptr);
  Notas({"801", "802"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "33";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "ADM20261229");
  ws.ConsultaNFSeporRps.NumRPS = "801";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  // The element is listed apart from the operation because it is not always the operation plus
  // "Request": ConsultarNfsePorRps travels as ConsultarNfseRpsRequest.
  const struct {
    const char* operacao;
    const char* elemento;
    std::string antes;  // what directly follows the key block
  } casos[] = {{"RecepcionarLoteRps", "RecepcionarLoteRpsRequest", "<QuantidadeRps>"},
               {"ConsultarNfsePorRps", "ConsultarNfseRpsRequest", "</Prestador>"},
               {"CancelarNfse", "CancelarNfseRequest", "<CodigoMunicipio>"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(casos[i].operacao);
    EXPECT_EQ(pedidos[i]["operacao"], casos[i].operacao);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    // No action at all; the city's namespace on the operation element.
    EXPECT_TRUE(pedidos[i]["soapaction"].is_null() || pedidos[i]["soapaction"] == "\"\"") << pedidos[i]["soapaction"];
    EXPECT_EQ(pedidos[i]["elemento"], std::string("{urn:nfse-adm-teste}") + casos[i].elemento);
    const std::string msg = Parte(pedidos[i], 1);
    // Searching for the block joined to the next tag proves its place as well as its presence:
    // before the quantity in the batch, last inside Prestador in the query, before the city code
    // in the cancellation.
    EXPECT_NE(msg.find(Chaves() + casos[i].antes), std::string::npos) << msg;
    EXPECT_NE(msg.find("xmlns=\"" + std::string(kNameSpaceAdm) + "\""), std::string::npos) << msg;
  }
  // The answer flag is looked for in the batch only, directly before the list of RPS.
  EXPECT_NE(Parte(pedidos[0], 1).find("<Resposta>1</Resposta><ListaRps>"), std::string::npos);
  // The keys are sent as they are, and saved masked.
  ConferirSegredosMascarados();
}

// The first missing credential, in order, is the one error; nothing is sent.
TEST_F(ProvedorAdm, MissingCredentialsStopTheRunAtTheFirst) {
  // Each row fills in one credential more than the last. The first lacks all three yet must give
  // X119 alone; with user and access key present, only X125 is left.
  const struct {
    const char* usuario;
    const char* acesso;
    const char* autoriz;
    const char* erro;
  } casos[] = {{"", "", "", "X119"}, {"u", "", "", "X124"}, {"u", "a", "", "X125"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    Preparar();
    auto& e = nfse.Configuracoes().Geral().Emitente();
    // All three are assigned on each pass, so no value carries over from the row before.
    e.WSUser = c.usuario;
    e.WSChaveAcesso = c.acesso;
    e.WSChaveAutoriz = c.autoriz;
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "1";
    provedor->ConsultaLoteRps();
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.erro);
    EXPECT_TRUE(Pedidos().empty());
  }
}

// Calls the insertion function directly on short strings, with no provider or server, to pin down
// what happens when the tag it looks for is absent.
TEST(AdmChaves, EachOperationsPlaceAndNothingWithoutIt) {
  const std::string k = "<Key>K</Key>";
  // The range query puts the keys before </Prestador>, so a self-closed <Prestador/> gives no
  // place and the text comes back unchanged, as does a cancellation without <CodigoMunicipio>.
  // tmGerar and tmSubstituirNFSe take no keys even where such tags occur.
  const struct {
    TMetodo metodo;
    const char* xml;
    const char* esperado;
  } casos[] = {
      {TMetodo::tmRecepcionar, "<L><QuantidadeRps>2</QuantidadeRps><ListaRps></ListaRps></L>",
       "<L><Key>K</Key><QuantidadeRps>2</QuantidadeRps><Resposta>1</Resposta><ListaRps></ListaRps></L>"},
      // Each insertion by itself: no quantity, still the answer flag.
      {TMetodo::tmRecepcionarSincrono, "<L><ListaRps></ListaRps></L>",
       "<L><Resposta>1</Resposta><ListaRps></ListaRps></L>"},
      {TMetodo::tmConsultarNFSePorFaixa, "<C><Prestador><A/></Prestador></C>",
       "<C><Prestador><A/><Key>K</Key></Prestador></C>"},
      {TMetodo::tmConsultarNFSeServicoTomado, "<C><Prestador/></C>", "<C><Prestador/></C>"},
      {TMetodo::tmCancelarNFSe, "<P><Numero>1</Numero></P>", "<P><Numero>1</Numero></P>"},
      {TMetodo::tmGerar, "<G><QuantidadeRps/></Prestador><CodigoMunicipio>", "<G><QuantidadeRps/></Prestador><CodigoMunicipio>"},
      {TMetodo::tmSubstituirNFSe, "<S></Prestador></S>", "<S></Prestador></S>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(InserirChavesAdm(c.xml, c.metodo, k), c.esperado);
  }
}

// ---- ADPM ----

class ProvedorADPM : public TRotaWsdlTeste {
 protected:
  // With no argument the address stays empty and the "adpm" route serves the test; the header test
  // passes another address.
  void Preparar(const std::string& endereco = {}) {
    TRotaWsdlTeste::Preparar({.Provedor = "ADPM", .Versao = "2.03", .Rota = "adpm", .Endereco = endereco});
    // Comes after the base setup, which is given the provider's name and version. No schemas are
    // supplied for ADPM here, so validation is turned off.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorADPM, BatchQueryAndCancellationInTheStandardWrapper) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderADPM203*>(provedor), nullptr);
  Notas({"901"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "5";
  // The mode is set explicitly, so that the first request is the asynchronous RecepcionarLoteRps
  // expected below.
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ws.ConsultaNFSeporRps.NumRPS = "901";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345") << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.br/") + operacoes[i]);
    // The raw body is needed because the {namespace}name form used for the other providers does
    // not show the prefix or where it was declared. In the search below, the ">" right after the
    // name rules out any attribute on that element.
    const std::string corpo = pedidos[i]["corpo"];
    // Declared on the envelope, not on the operation element.
    EXPECT_NE(corpo.find("<nfse:" + std::string(operacoes[i]) + "Request>"), std::string::npos) << corpo.substr(0, 500);
  }
  // Here the header's version attribute follows the data version, unlike Actcon's fixed 1.00.
  EXPECT_NE(Parte(pedidos[0], 0).find("versao=\"2.03\""), std::string::npos) << Parte(pedidos[0], 0);
  ConferirSegredosMascarados();
}

// Every request carries the authorization key as "Authorization", queries
// too.
TEST_F(ProvedorADPM, AuthorizationHeaderOnEveryRequest) {
  // The key is expected as the whole header value, with no scheme word before it and an inner
  // space kept. Two different keys also show that the second pass does not reuse the first one's.
  const struct {
    const char* chave;
    const char* esperado;
  } casos[] = {{"chave-adpm", "chave-adpm"}, {"outra chave", "outra chave"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    Preparar(servidor.URLNFSe("eco-adpm"));
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = c.chave;
    // The result is XML escaped as text inside outputXML. The test never checks the query's
    // outcome, only the header that was sent.
    servidor.DefinirRespostaNFSe(
        200,
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r><outputXML>"
        "&lt;ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"&gt;&lt;Situacao&gt;4&lt;/Situacao&gt;"
        "&lt;/ConsultarLoteRpsResposta&gt;</outputXML></r></s:Body></s:Envelope>");
    TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
    r.Protocolo = "55";
    provedor->ConsultaLoteRps();
    // Read from the server itself, whose records hold the raw header lines. The last record is
    // used, so a request left from the earlier pass cannot answer for this one.
    const auto pedidos = servidor.Pedidos();
    ASSERT_FALSE(pedidos.empty());
    // A visible marker keeps a missing header apart from one sent with an empty value.
    std::string achado = "(ausente)";
    for (const auto& h : pedidos.back().at("cabecalhos")) {
      const std::string linha = h;
      // rfind with position 0 matches only at the start of the line, and case matters.
      // "Authorization: outra chave" yields " outra chave", whose leading space the loop below
      // removes.
      if (linha.rfind("Authorization:", 0) == 0) achado = linha.substr(linha.find(':') + 1);
    }
    while (!achado.empty() && achado[0] == ' ') achado.erase(0, 1);
    EXPECT_EQ(achado, c.esperado);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
