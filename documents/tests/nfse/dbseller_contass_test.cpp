// The DBSeller ABRASF 1.00 provider and Contass on it, through the factory
// against the stand-in's row for Tramandaí's description: every operation
// "e:" + its name with the message as CDATA in "xml", no action, the
// namespace built from the address and the environment; the DBSeller
// error element read where the ABRASF list is missing. DBSeller 2.04
// against the "dbseller204" row (our description of its rpc service): the
// message escaped in "xml", the namespace the city's, the unoffered
// operations, the wrapped query of services rendered, its deduction codes.
// The own API against the "dbseller_api" row (the 1.00 service carrying
// national NFS-e documents): the batch, the situation query, the event
// document it builds and saves, its message reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/DBSeller/DBSellerAPIPropriaProvider.h"
#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Each TEST_P of this fixture runs once per provider name, and GetParam() supplies the name given
// to the factory. Both names share one route and must behave alike on the wire.
class ProvedorDBSeller : public TRotaWsdlTeste, public ::testing::WithParamInterface<const char*> {
 protected:
  void Preparar(bool homologacao = false) {
    TRotaWsdlTeste::Preparar({.Provedor = GetParam(), .Rota = "dbseller"}, homologacao);
    provedor->GetConfigSchemas().Validar = false;
  }
  // The port is known only at run time, so the expected namespaces are built from it instead of
  // being written out.
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(servidor.Porta()); }
};

TEST_P(ProvedorDBSeller, EveryOperationInItsNamespaceOfTheAddressAndEnvironment) {
  Preparar();
  // Comparing with a std::string compares the text; two char pointers would compare addresses.
  if (GetParam() == std::string("Contass")) {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  } else {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSeller*>(provedor), nullptr);
    // The cast above would also accept a derived class, so this line proves that the plain name
    // doesn't create the Contass provider.
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  }
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  // The protocol returned by the batch is what the next two queries ask for, so the emission has
  // to run and succeed first.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  // The order must follow the calls above, because the loop pairs each recorded request with the
  // name at the same index. Adding or moving a call means changing this list and the count of 6.
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse",           "CancelarNfse"};
  const std::string ns = Base() + "/webservice/index/producao";
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    // The route reports an element as "{namespace}name", so this one comparison covers both the
    // namespace built from the address and the operation's name.
    EXPECT_EQ(pedidos[i]["elemento"], "{" + ns + "}" + operacoes[i]);
    // The expected value is two quote characters: the header is present and quoted, but names no
    // action.
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_EQ(acao, "\"\"") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    // The "<" right after the CDATA opening shows that the message is sent raw, not escaped inside
    // the section.
    EXPECT_NE(corpo.find(std::string("<e:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 500);
    // No declaration inside the section.
    EXPECT_EQ(corpo.find("<![CDATA[<?xml"), std::string::npos);
  }
  // The queries passed the ABRASF 1.00 schema.
  for (size_t i : {1u, 2u, 3u, 4u}) EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  ConferirSegredosMascarados();
}

// Only the last segment of the namespace changes with the environment, from "producao" to
// "homologacao"; the host and port remain. The outcome of the query isn't checked, just the
// element that was sent.
TEST_P(ProvedorDBSeller, HomologationNamesItsEnvironmentInTheNamespace) {
  Preparar(true);
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["elemento"], "{" + Base() + "/webservice/index/homologacao}ConsultarSituacaoLoteRps");
}

// The lambda uses the provider's name as the test's suffix, so a failure names the system.
// googletest accepts only letters, digits and underscores there, which limits the names that can
// be added.
INSTANTIATE_TEST_SUITE_P(Sistemas, ProvedorDBSeller, ::testing::Values("DBSeller", "Contass"),
                         [](const auto& i) { return std::string(i.param); });

// The using-declarations make the inherited constructors and the reply reader public without
// overriding anything, so the test runs the provider's own code with no server.
class TDBSellerAberto : public TVozuNFSeProviderDBSeller {
 public:
  using TVozuNFSeProviderDBSeller::TVozuNFSeProviderDBSeller;
  using TVozuNFSeProviderDBSeller::TratarRetornoConsultaSituacao;
};

// The four cases set the precedence: a filled ABRASF list hides the system's element, that element
// counts only when the list is missing, and it is ignored when its message is empty, even if it
// has a code.
TEST(DBSellerRetorno, ItsErrorElementWhereTheListIsMissing) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
  } casos[] = {
      {"lista", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem>"
                "</MensagemRetorno></ListaMensagemRetorno><ErroWebServiceResposta><MensagemErro>X</MensagemErro>"
                "</ErroWebServiceResposta></R>",
       "E1 Um\n"},
      {"erro do sistema", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro>Falha &amp; parada"
                          "</MensagemErro></ErroWebServiceResposta></R>",
       "99 Falha & parada\n"},
      {"mensagem vazia", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro/>"
                         "</ErroWebServiceResposta></R>",
       ""},
      {"nenhum", "<R><Situacao>4</Situacao></R>", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    // The provider is given the component's address, so the component is declared first: locals
    // are destroyed in reverse order and it outlives the provider.
    auto p = TVozuNFSeXProvider::Criar<TDBSellerAberto>(&nfse);
    TNFSeConsultaSituacaoResponse r;
    // The reply is placed directly in the response, where the reader expects to find it after a
    // transmission.
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaSituacao(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
  }
}

TEST(EnderecoAteOCaminho, CasosDoEndereco) {
  const struct {
    const char* endereco;
    const char* base;
  } casos[] = {
      {"https://nfe.cidade.test/webservice/index/producao", "https://nfe.cidade.test"},
      {"http://h.test:8080/a", "http://h.test:8080"},
      {"http://h.test", "http://h.test"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(EnderecoAteOCaminho(c.endereco), c.base) << c.endereco;
}

// ======== 2.04 ========

constexpr const char* kNS204 = "http://dbseller204.test/webservice/index/producao";

// Unlike the 1.00 fixture, the namespace comes from the city's lines and not from the server's
// address, so it can be a constant.
class ProvedorDBSeller204 : public TRotaWsdlTeste {
 protected:
  // One argument sets two things. With the default, both environments share the namespace and
  // production is used; any other value becomes homologation's entry and also switches the
  // component to homologation.
  void Preparar(const std::string& nameSpaceHom = kNS204) {
    TRotaWsdlTeste::Preparar({.Provedor = "DBSeller",
                              .Versao = "2.04",
                              .Rota = "dbseller204",
                              .LinhasCidade = std::string("ProNameSpace=") + kNS204 + "\nHomNameSpace=" + nameSpaceHom +
                                              "\n"},
                             nameSpaceHom != kNS204);
  }
  // The unwrapped message of a request, as the route read it.
  static std::string Mensagem(const nlohmann::json& p) {
    // A request that the route refused has no parts, so this gives an empty string, as it does
    // when the part has no "xml".
    return p["partes"].empty() ? std::string() : p["partes"][0].value("xml", "");
  }
};

// Runs the seven offered operations in one session and then checks the recorded requests together.
// The responses come first because the protocol of the batch feeds its query.
TEST_F(ProvedorDBSeller204, EveryOperationEscapedInXmlInTheCitysNamespace) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSeller204*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
  // The fixture doesn't touch this setting, so the value is the provider's own default.
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  // The provider's mode: the asynchronous batch.
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  // A reference to the criteria kept in the component. Both queries below fill this same object,
  // so whatever the first leaves there is still present for the second.
  auto& inf = ws.ConsultaNFSe.InfConsultaNFSe();
  inf.tpConsulta = TtpConsulta::tcPorFaixa;
  inf.NumeroIniNFSe = "345";
  inf.NumeroFinNFSe = "345";
  inf.Pagina = 1;
  provedor->ConsultaNFSe();
  // The range's answer is taken from "return" alone.
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.NumeroNota, "345");
  inf.tpConsulta = TtpConsulta::tcServicoTomado;
  // The range's numbers are cleared so that the second query carries only its dates. The page set
  // above is left as it is.
  inf.NumeroIniNFSe.clear();
  inf.NumeroFinNFSe.clear();
  inf.DataInicial = vero::rtl::EncodeDate(2024, 5, 1);
  inf.DataFinal = vero::rtl::EncodeDate(2024, 5, 31);
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The substitution's answer is taken from "return" alone too.
  Notas({"11"});
  TNFSeSubstituiNFSeResponse& s = ws.SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  // Only its presence is checked here, while the replaced number must be exactly the one
  // requested.
  EXPECT_FALSE(s.NumNotaSubstituidora.empty());

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  // Parallel to the recorded requests, as in the 1.00 test. The two calls of ConsultaNFSe give two
  // different operations, chosen by the query type.
  const char* operacoes[] = {"RecepcionarLoteRps",         "ConsultarLoteRps", "ConsultarNfsePorRps",
                             "ConsultarNfsePorFaixa",      "ConsultarNfseServicoTomado", "CancelarNfse",
                             "SubstituirNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["elemento"], std::string("{") + kNS204 + "}" + operacoes[i]);
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_EQ(acao, "\"\"") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    // In this version the message is escaped text, so the first character inside "xml" is "&lt;".
    // The two checks after it exclude a CDATA section and an escaped XML declaration.
    EXPECT_NE(corpo.find(std::string("<e:") + operacoes[i] + "><xml>&lt;"), std::string::npos) << corpo.substr(0, 400);
    EXPECT_EQ(corpo.find("CDATA"), std::string::npos);
    EXPECT_EQ(corpo.find("&lt;?xml"), std::string::npos);
    // The queries and the cancellation passed the ABRASF 2.04 schema.
    if (i != 0 && i != 6) { EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"]; }
  }
  // The batch names its issuer, and the range its final number even when
  // it is the first.
  EXPECT_NE(Mensagem(pedidos[0]).find("<Prestador>"), std::string::npos) << Mensagem(pedidos[0]);
  // First and last number are both 345. The final one must still be written, since an
  // implementation that treats a single number as no range would leave it out.
  EXPECT_NE(Mensagem(pedidos[3]).find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos)
      << Mensagem(pedidos[3]);
  ConferirSegredosMascarados();
}

// The message has two levels: the outer element of the service carries the ABRASF namespace, and a
// ConsultarNfseEnvio within it holds the issuer and the criteria.
TEST_F(ProvedorDBSeller204, ServicesRenderedWrapsItsCriteriaAndSendsNoPage) {
  Preparar();
  // The special characters prove that the registration is escaped when it is put in the message:
  // "12&<3" must be read back from the route as "12&amp;&lt;3", still escaped once after the outer
  // layer is removed.
  nfse.Configuracoes().Geral().Emitente().InscMun = "12&<3";
  auto& inf = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
  inf.tpConsulta = TtpConsulta::tcServicoPrestado;
  inf.NumeroIniNFSe = "345";
  inf.NumeroFinNFSe = "346";
  // A page is requested so that its absence from the message, checked at the end, means something.
  inf.Pagina = 3;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(nfse.WebService().ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].value("operacao", ""), "ConsultarNfseServicoPrestado");
  const std::string m = Mensagem(pedidos[0]);
  const std::string inicio = "<ConsultarNfseServicoPrestadoEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                             "<ConsultarNfseEnvio><Prestador><CpfCnpj>";
  // Compares just the beginning, up to the issuer's CpfCnpj, because the document that follows
  // depends on the configured issuer.
  EXPECT_EQ(m.substr(0, inicio.size()), inicio) << m;
  EXPECT_NE(m.find("<InscricaoMunicipal>12&amp;&lt;3</InscricaoMunicipal></Prestador>"), std::string::npos) << m;
  EXPECT_NE(m.find("</ConsultarNfseEnvio></ConsultarNfseServicoPrestadoEnvio>"), std::string::npos) << m;
  EXPECT_EQ(m.find("Pagina"), std::string::npos) << m;
}

TEST_F(ProvedorDBSeller204, TheNamespaceIsTheCitysEntryOfTheEnvironment) {
  // Homologation's entry alone changes it: no code names it.
  Preparar("urn:dbseller:outro");
  nfse.WebService().ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  // The route knows only its description's namespace: it refuses the
  // element, naming it.
  EXPECT_NE(pedidos[0].value("recusa", "").find("{urn:dbseller:outro}ConsultarLoteRps"), std::string::npos)
      << pedidos[0].dump();
  // The body is checked as well as the refusal, so the prefix declaration is seen as it was sent
  // and not only as the route interpreted it.
  EXPECT_NE(pedidos[0].value("corpo", "").find("xmlns:e=\"urn:dbseller:outro\""), std::string::npos);
}

// There are two ways of refusing. Emission reports the missing service in its response, while the
// situation query throws, so a caller has to be ready for both.
TEST_F(ProvedorDBSeller204, UnofferedOperationsAnswerTheBaseError) {
  Preparar();
  const struct {
    TmodoEnvio modo;
    const char* servico;
  } casos[] = {{TmodoEnvio::meLoteSincrono, "Recepcionar Síncrono"}, {TmodoEnvio::meUnitario, "Gerar NFSe"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servico);
    // The note is loaded again for each mode, so both attempts begin with RPS 10 in the component.
    Notas({"10"});
    TWebServices& ws = nfse.WebService();
    ws.Emite.Lote = "12";
    ws.Emite.ModoEnvio = c.modo;
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
    // The service name inside the text shows which operation each mode was led to: the synchronous
    // batch or the single note.
    EXPECT_NE(ErrosDaRespostaNFSe(ws.Emite).find(std::string("Serviço ") + c.servico +
                                                   " não implementado para este provedor."),
              std::string::npos)
        << ErrosDaRespostaNFSe(ws.Emite);
  }
  // Nor is the batch situation: the family's step raises.
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  // ADD_FAILURE marks the test as failed when the call returns normally; without it, a missing
  // exception would pass unnoticed. The message is then compared in full.
  try {
    provedor->ConsultaSituacao();
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Serviço Consulta Situação não implementado para este provedor.");
  }
  // Covers the three attempts of the test at once: none of them reached the server.
  EXPECT_TRUE(Pedidos().empty());
}

// Codes 1 to 8 and 99 are used. A kind with no code in this system, such as
// drProfissionalParceiro, gives an empty string instead of a neighbouring code.
TEST(DBSeller204Codigos, DeductionCodesOfItsOwn) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderDBSeller204>(&nfse);
  const struct {
    TtpDedRed valor;
    const char* codigo;
  } casos[] = {
      {TtpDedRed::drMateriais, "1"},          {TtpDedRed::drSubEmpreitada, "2"},
      {TtpDedRed::drServicos, "3"},           {TtpDedRed::drProducaoExt, "4"},
      {TtpDedRed::drAlimentacao, "5"},        {TtpDedRed::drReembolso, "6"},
      {TtpDedRed::drRepasseConsorciado, "7"}, {TtpDedRed::drRepassePlanoSaude, "8"},
      {TtpDedRed::drOutrasDeducoes, "99"},    {TtpDedRed::drProfissionalParceiro, ""},
  };
  // The kind is printed as its number, to tell which row failed.
  for (const auto& c : casos) EXPECT_EQ(p->tpDedRedToStr(c.valor), c.codigo) << static_cast<int>(c.valor);
}

// Opens the 2.04 reader of the batch query to the test in the same way as the 1.00 class above.
class TDBSeller204Aberto : public TVozuNFSeProviderDBSeller204 {
 public:
  using TVozuNFSeProviderDBSeller204::TVozuNFSeProviderDBSeller204;
  using TVozuNFSeProviderDBSeller204::TratarRetornoConsultaLoteRps;
};

// The same precedence as in 1.00, seen through the batch query, whose reader may add errors of its
// own after those of the system.
TEST(DBSeller204Retorno, ItsErrorElementWhereTheListIsMissing) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
  } casos[] = {
      {"lista", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem>"
                "</MensagemRetorno></ListaMensagemRetorno><ErroWebServiceResposta><MensagemErro>X</MensagemErro>"
                "</ErroWebServiceResposta></R>",
       "E1 Um\n"},
      {"erro do sistema", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro>Falha &amp; parada"
                          "</MensagemErro></ErroWebServiceResposta></R>",
       "99 Falha & parada\n"},
      {"mensagem vazia", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro/>"
                         "</ErroWebServiceResposta></R>",
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TDBSeller204Aberto>(&nfse);
    TNFSeConsultaLoteRpsResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaLoteRps(r);
    // Only the start of the error text is compared, which leaves room for later errors. With an
    // empty expectation this comparison is always true, so the next line looks for the code 99
    // instead: it must not appear.
    EXPECT_EQ(ErrosDaRespostaNFSe(r).substr(0, std::string(c.erros).size()), c.erros);
    if (std::string(c.erros).empty()) { EXPECT_EQ(ErrosDaRespostaNFSe(r).find("99"), std::string::npos); }
  }
}

// ======== own API ========

constexpr const char* kChaveDBSeller = "43210812345678000195550010000000012312345678901234";

// The "APIPropria" flag in the city's lines makes the factory choose this provider. Name and
// version alone don't: "DBSeller" with "1.00" and no flag gives the ABRASF provider tested above.
class ProvedorDBSellerAPI : public TRotaWsdlTeste {
 protected:
  void Preparar(const std::string& versao = "1.00") {
    TRotaWsdlTeste::Preparar({.Provedor = "DBSeller", .Versao = versao, .Rota = "dbseller_api",
                              .LinhasCidade = "Params=APIPropria:\n"});
    // The state and the time zone mode are settled before any test acts; the event test expects
    // its dates to end in "-03:00".
    nfse.Configuracoes().WebServices().SetUF("RS");
    nfse.Configuracoes().WebServices().TimeZoneConf().SetModoDeteccao(
        vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(servidor.Porta()); }
  // The CDATA section of a request's "xml", as sent.
  static std::string Secao(const nlohmann::json& p) {
    // The 14 is the length of "<xml><![CDATA[". The result is the section's raw text, so it can be
    // compared character by character. A body without such a section gives an empty string.
    const std::string corpo = p.value("corpo", "");
    const auto i = corpo.find("<xml><![CDATA[");
    const auto f = corpo.find("]]></xml>");
    return i == std::string::npos || f == std::string::npos ? std::string() : corpo.substr(i + 14, f - i - 14);
  }
};

// (The city's own-API flag is read for the national layout versions.)
TEST_F(ProvedorDBSellerAPI, FactoryMakesItForAnyVersionWithItsSettings) {
  // Both versions must give the same class and settings. The version shows only in VersaoDados and
  // in the event's schema name, for example "pedRegEvento_v1.01.xsd".
  for (const char* versao : {"1.00", "1.01"}) {
    SCOPED_TRACE(versao);
    Preparar(versao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSellerAPIPropria*>(provedor), nullptr);
    const TConfigGeral& g = provedor->GetConfigGeral();
    EXPECT_EQ(g.Layout, TLayout::loPadraoNacional);
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
    EXPECT_EQ(g.QuebradeLinha, "|");
    EXPECT_FALSE(g.ConsultarLoteAposEnvio);
    EXPECT_EQ(g.FormatoEnvio, TFormatoArquivo::tfaXml);
    EXPECT_EQ(g.FormatoRetornoSoap, TFormatoArquivo::tfaXml);
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, versao);
    const TConfigMsgDados& md = provedor->GetConfigMsgDados();
    EXPECT_EQ(md.XmlRps.ElementoInf, "infNFSe");
    EXPECT_EQ(md.XmlRps.ElementoDoc, "NFSe");
    EXPECT_EQ(md.EnviarEvento.NameSpace, "http://www.sped.fazenda.gov.br/nfse");
    // Neither the note nor the event is signed by this provider, unlike what the layout's name
    // might lead one to expect.
    EXPECT_FALSE(provedor->GetConfigAssinar().RpsGerarNFSe);
    EXPECT_FALSE(provedor->GetConfigAssinar().EnviarEvento);
    EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
    EXPECT_EQ(provedor->GetConfigSchemas().EnviarEvento, std::string("pedRegEvento_v") + versao + ".xsd");
  }
}

TEST_F(ProvedorDBSellerAPI, TheBatchCarriesTheNotesDocumentsWithoutTheFirstDeclaration) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  // Its mode sends one note by the unit emission, which the client lacks.
  Notas({"10"});
  ws.Emite.Lote = "12";
  // The automatic mode resolves to the provider's meUnitario, which ends in the error below. A
  // caller who wants to emit has to ask for the asynchronous batch explicitly.
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_NE(ErrosDaRespostaNFSe(ws.Emite).find("Serviço Gerar NFSe não implementado para este provedor."),
            std::string::npos)
      << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_TRUE(Pedidos().empty());

  // The note and the response object are those of the refused attempt. Success here also shows
  // that the earlier error doesn't remain in the response.
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The "L000" message is an alert; nothing else of the reply is read.
  ASSERT_EQ(ws.Emite.Alertas().Count(), 1);
  EXPECT_EQ(ws.Emite.Alertas().Items(0)->Codigo, "L000");
  EXPECT_EQ(ws.Emite.Alertas().Items(0)->Descricao, "Lote recebido & em fila");
  // Successful, yet without a protocol: code that goes on to query the batch can't rely on this
  // field being filled.
  EXPECT_EQ(ws.Emite.Protocolo, "");
  auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "RecepcionarLoteRps", false);
  EXPECT_EQ(pedidos[0]["elemento"], "{" + Base() + "/webservice/index/producao}RecepcionarLoteRps");
  const auto& acao = pedidos[0]["soapaction"];
  EXPECT_EQ(acao, "\"\"") << acao;
  const std::string secao = Secao(pedidos[0]);
  EXPECT_EQ(secao.rfind("<NFSe", 0), 0u) << secao.substr(0, 200);
  // The section is the note's own document, unchanged except for the declaration, with no batch
  // element around it.
  EXPECT_EQ(secao, vero::foundation::RemoverDeclaracaoXML(nfse.NotasFiscais().Items(0).XmlRps));

  // Two notes: their documents one after the other, no break between; only
  // the first declaration goes (the route cannot read two roots as one).
  Notas({"10", "11"});
  // The outcome of this call isn't asserted, only what was sent.
  provedor->Emite();
  pedidos = Pedidos();
  // The recorded requests accumulate within the test, so the pair of notes is at index 1.
  ASSERT_EQ(pedidos.size(), 2u);
  const std::string dupla = Secao(pedidos[1]);
  const std::string a = nfse.NotasFiscais().Items(0).XmlRps, b = nfse.NotasFiscais().Items(1).XmlRps;
  EXPECT_EQ(a.find('\n'), std::string::npos);
  // The declaration is removed after joining, not from each document, so the second note keeps its
  // own in the middle of the text. Removing it per note would change the message.
  EXPECT_EQ(dupla, vero::foundation::RemoverDeclaracaoXML(a + b));
  // The first and last closing tags are at different places, so at least two documents are
  // present. This guards against both sides of the comparison above being equally wrong.
  EXPECT_NE(dupla.find("</NFSe>"), dupla.rfind("</NFSe>"));
  ConferirSegredosMascarados();
}

TEST_F(ProvedorDBSellerAPI, TheBatchSituationInABRASFFormWithoutANamespace) {
  Preparar();
  // The punctuation must be gone from the message: "11.222.333/0001-81" is sent as 11222333000181.
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  nfse.Configuracoes().Geral().Emitente().InscMun = "12345";
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  // An empty protocol stops the query with X101 before anything is sent. The count of one request
  // further down confirms it.
  r.Protocolo = "";
  provedor->ConsultaSituacao();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X101 Número do Protocolo não informado.\n");
  // The protocol holds a quote, "&" and "<", and must be sent as "P&quot;&amp;&lt;1". The CDATA
  // section doesn't replace this escaping, because the section's content is itself an XML
  // document.
  r.Protocolo = "P\"&<1";
  provedor->ConsultaSituacao();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.Situacao, "4");
  EXPECT_EQ(r.Lote, "12");
  EXPECT_EQ(r.DescSituacao, "Lote Processado com Sucesso");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "ConsultarSituacaoLoteRps", false);
  // The whole section is compared, so an added xmlns, a declaration or a different order of the
  // elements would fail here.
  EXPECT_EQ(Secao(pedidos[0]),
            "<ConsultarSituacaoLoteRpsEnvio><Prestador><Cnpj>11222333000181</Cnpj>"
            "<InscricaoMunicipal>12345</InscricaoMunicipal></Prestador><Protocolo>P&quot;&amp;&lt;1</Protocolo>"
            "</ConsultarSituacaoLoteRpsEnvio>");
}

// Makes two of the provider's readers callable by the tests, so that replies can be given directly
// as strings.
class TDBSellerAPIAberto : public TVozuNFSeProviderDBSellerAPIPropria {
 public:
  using TVozuNFSeProviderDBSellerAPIPropria::TVozuNFSeProviderDBSellerAPIPropria;
  using TVozuNFSeProviderDBSellerAPIPropria::TratarRetornoConsultaSituacao;
  using TVozuNFSeProviderDBSellerAPIPropria::TratarRetornoEmitir;
};

// The reply claims situation 4 and carries an error at the same time. The error decides: the
// situation becomes 3 and its description follows, while the batch number is still read.
TEST(DBSellerAPIRetorno, SituationWithErrorsIsThreeWithItsDescription) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TDBSellerAPIAberto>(&nfse);
  TNFSeConsultaSituacaoResponse r;
  r.SetXmlRetorno("<R><NumeroLote>7</NumeroLote><Situacao>4</Situacao><ListaMensagemRetorno><MensagemRetorno>"
                  "<Codigo>E10</Codigo><Mensagem>Lote inexistente</Mensagem></MensagemRetorno>"
                  "</ListaMensagemRetorno></R>");
  p->TratarRetornoConsultaSituacao(r);
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "E10 Lote inexistente\n");
  EXPECT_FALSE(r.Sucesso);
  EXPECT_EQ(r.Situacao, "3");
  EXPECT_EQ(r.Lote, "7");
  EXPECT_EQ(r.DescSituacao, "Lote Processado com Erro");
}

// Code L000 in the main list is an alert and any other code there an error. An entry needs a
// message or a correction to count: E5 has only a correction and is kept with an empty
// description, E6 has neither and is dropped. With the main list present, a code and MensagemErro
// at the root are an alert; with it missing, the system's error element is used.
TEST(DBSellerAPIRetorno, MessagesGoToErrorsOrAlertsByL000) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
    const char* alertas;
  } casos[] = {
      {"L000 com texto", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>L000</Codigo><Mensagem>Aviso</Mensagem>"
                         "</MensagemRetorno></ListaMensagemRetorno></R>",
       "", "L000 Aviso\n"},
      {"só correção", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E5</Codigo><Correcao>Corrija</Correcao>"
                      "</MensagemRetorno></ListaMensagemRetorno></R>",
       "E5 \n", ""},
      {"código sem texto", "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E6</Codigo></MensagemRetorno>"
                           "</ListaMensagemRetorno></R>",
       "", ""},
      {"a lista é a mensagem", "<R><ListaMensagemRetorno><Codigo>E7</Codigo><Mensagem>Uma</Mensagem>"
                               "</ListaMensagemRetorno></R>",
       "E7 Uma\n", ""},
      {"lista de alertas", "<R><ListaMensagemRetorno/><ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1"
                           "</Codigo><Mensagem>Um</Mensagem></MensagemRetorno><MensagemRetorno><Codigo>A2</Codigo>"
                           "</MensagemRetorno></ListaMensagemAlertaRetorno></R>",
       "", "A1 Um\n"},
      {"alerta na raiz", "<R><ListaMensagemRetorno/><Codigo>A3</Codigo><MensagemErro>Raiz &amp; aviso</MensagemErro>"
                         "</R>",
       "", "A3 Raiz & aviso\n"},
      {"erro do sistema sem lista", "<R><ErroWebServiceResposta><CodigoErro>99</CodigoErro><MensagemErro>Falha"
                                    "</MensagemErro></ErroWebServiceResposta><MensagemErro>X</MensagemErro></R>",
       "99 Falha\n", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TDBSellerAPIAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    // Builds the alerts in the same "code text" lines that the error helper produces, so both
    // columns of the table are written alike.
    std::string alertas;
    for (int i = 0; i < r.Alertas().Count(); ++i)
      alertas += r.Alertas().Items(i)->Codigo + " " + r.Alertas().Items(i)->Descricao + "\n";
    EXPECT_EQ(alertas, c.alertas);
  }
}

TEST(DBSellerAPIRetorno, TheEventReplyOfTheSystem) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderDBSellerAPIPropria>(&nfse);
  TNFSeEnviarEventoResponse r;
  // Two sources are mixed in this reply: an XML part with protocol, status and messages, and a
  // JSON text with the processing time and the keys.
  r.SetXmlRetorno("<R><outputXML><CancelarNfseResposta><dhRecebimento>2026-12-29T10:11:12</dhRecebimento>"
                  "<protocolo>PR9</protocolo><status>100</status><ListaMensagemRetorno><MensagemRetorno>"
                  "<Codigo>L000</Codigo><Mensagem>Recebido</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
                  "</CancelarNfseResposta></outputXML><respostaADN><RespostaADN><resposta>{\"DataHoraProcessamento\":"
                  "\"2026-12-29T10:20:30\",\"Lote\":[{\"ChaveAcesso\":\"K1\"},{\"ChaveAcesso\":\"K2\"}]}</resposta>"
                  "</RespostaADN></respostaADN></R>");
  p->TratarRetornoEnviarEvento(r);
  // No error, although the message list is filled: its only entry is L000, counted as an alert on
  // the next line.
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "");
  EXPECT_EQ(r.Alertas().Count(), 1);
  EXPECT_EQ(r.Protocolo, "PR9");
  EXPECT_EQ(r.Situacao, "100");
  // The JSON's processing time wins over dhRecebimento, which would have given 10:11:12.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.Data), "2026-12-29 10:20:30");
  // The last item wins.
  EXPECT_EQ(r.Link, "K2");
  // A response that never received any XML gives X201 and nothing is parsed.
  TNFSeEnviarEventoResponse vazia;
  p->TratarRetornoEnviarEvento(vazia);
  EXPECT_EQ(ErrosDaRespostaNFSe(vazia), "X201 WebService retornou um XML vazio.\n");
}

// The provider builds, stores and saves the event before it reports that no operation can send it,
// so all three results can be examined in spite of the failure.
TEST_F(ProvedorDBSellerAPI, TheEventIsAWholeEventoDocumentMadeAndSavedThoughNotSent) {
  // The author's document picks its element by kind: 14 digits give CNPJAutor, with punctuation
  // removed, and 11 give CPFAutor. The reason differs by event: "1" for a cancellation, "01" for a
  // substitution, wrapped in infRej for a rejection and absent for a confirmation.
  const struct {
    const char* caso;
    TtpEvento tipo;
    const char* cnpj;
    int seq;
    const char* autor;
    const char* motivo;
  } casos[] = {
      {"cancelamento", TtpEvento::teCancelamento, "11.222.333/0001-81", 7, "<CNPJAutor>11222333000181</CNPJAutor>",
       "<cMotivo>1</cMotivo><xMotivo>Erro &quot;&amp;&lt; na nota</xMotivo>"},
      {"substituição", TtpEvento::teCancelamentoSubstituicao, "12345678909", 1, "<CPFAutor>12345678909</CPFAutor>",
       "<cMotivo>01</cMotivo><xMotivo>Erro &quot;&amp;&lt; na nota</xMotivo><chSubstituta>K2</chSubstituta>"},
      {"rejeição", TtpEvento::teRejeicaoTomador, "11222333000181", 2, "<CNPJAutor>11222333000181</CNPJAutor>",
       "<infRej><cMotivo>1</cMotivo><xMotivo>Erro &quot;&amp;&lt; na nota</xMotivo></infRej>"},
      {"confirmação", TtpEvento::teConfirmacaoPrestador, "11222333000181", 3, "<CNPJAutor>11222333000181</CNPJAutor>",
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Preparar();
    nfse.Configuracoes().Geral().Emitente().CNPJ = c.cnpj;
    TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
    TpedRegEvento& ped = r.InfEvento().pedRegEvento();
    ped.chNFSe = kChaveDBSeller;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1";
    ped.dhEvento = vero::rtl::EncodeDate(2026, 12, 29) + vero::rtl::EncodeTime(10, 0, 0, 0);
    ped.nPedRegEvento = c.seq;
    ped.tpEvento = c.tipo;
    ped.cMotivo = 1;
    ped.xMotivo = "Erro \"&< na nota";
    // The reason and the replacing key are filled for every event type, so the exact comparison
    // below also proves that they are left out where the type doesn't use them.
    ped.chSubstituta = "K2";
    provedor->EnviarEvento();
    // No operation sends it: the base's answer.
    EXPECT_FALSE(r.Sucesso);
    EXPECT_NE(ErrosDaRespostaNFSe(r).find("não implementado para este provedor."), std::string::npos)
        << ErrosDaRespostaNFSe(r);
    EXPECT_TRUE(Pedidos().empty());
    const std::string codigo = tpEventoToStr(c.tipo);
    // The id is the key, the event code without its first character, and the sequence padded to
    // three digits, so 7 becomes "007".
    const std::string id = std::string(kChaveDBSeller) + codigo.substr(1) + vero::foundation::Poem_Zeros(c.seq, 3);
    // The provider writes the id back into the request object, where the caller can read it
    // afterwards.
    EXPECT_EQ(ped.ID, id);
    const std::string& xml = r.XmlEnvio();
    EXPECT_EQ(xml.find('\n'), std::string::npos);
    const std::string dh = "2026-12-29T10:00:00-03:00";
    // The two Ids differ: infEvento's ends with the padded sequence, while infPedReg's stops at
    // the code. nSeqEvento is 1 whatever the sequence, 7 included. The 123 in nDFSe is given
    // nowhere else in the input, so it has to come from the key.
    EXPECT_EQ(xml, "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.00\"><infEvento Id=\"EVT" + id +
                       "\"><verAplic>Vero 1</verAplic><ambGer>1</ambGer><nSeqEvento>1</nSeqEvento><dhProc>" + dh +
                       "</dhProc><nDFSe>123</nDFSe><pedRegEvento versao=\"1.00\"><infPedReg Id=\"PRE" +
                       kChaveDBSeller + codigo.substr(1) + "\"><tpAmb>2</tpAmb><verAplic>Vero 1</verAplic><dhEvento>" +
                       dh + "</dhEvento>" + c.autor + "<chNFSe>" + kChaveDBSeller + "</chNFSe><" + codigo +
                       "><xDesc>" + tpEventoToDesc(c.tipo) + "</xDesc>" + c.motivo + "</" + codigo +
                       "></infPedReg></pedRegEvento></infEvento></evento>");
    // The reason arrives as its text.
    TVozuXmlDocument doc;
    doc.LoadFromXml(xml);
    TVozuXmlNode* x = nullptr;
    // Goes down one known element at a time, looking for xMotivo in each. For a rejection the path
    // is evento, infEvento, pedRegEvento, infPedReg, the event's element and infRej. When no known
    // child is left, the node becomes null and the loop ends with nothing found, as for the
    // confirmation.
    for (TVozuXmlNode* n = doc.Root(); n != nullptr && x == nullptr;) {
      x = n->ChildNodes().FindLocal("xMotivo");
      TVozuXmlNode* prox = n->ChildNodes().FindLocal("pedRegEvento");
      if (prox == nullptr) prox = n->ChildNodes().FindLocal("infEvento");
      if (prox == nullptr) prox = n->ChildNodes().FindLocal("infPedReg");
      if (prox == nullptr) prox = n->ChildNodes().FindLocal(codigo);
      if (prox == nullptr) prox = n->ChildNodes().FindLocal("infRej");
      n = prox;
    }
    // The confirmation carries no reason, so there is nothing to compare. For the others, the
    // parsed text must equal the original, which excludes escaping it twice.
    if (*c.motivo != '\0') {
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->Content(), "Erro \"&< na nota");
    }
    // Saved as the event file of its Id.
    EXPECT_TRUE(r.ArquivoSalvo.ends_with(id + "-pedRegEvento.xml")) << r.ArquivoSalvo;
    // The recorded path alone would prove little, so the file itself must exist on disk.
    EXPECT_TRUE(std::filesystem::exists(r.ArquivoSalvo)) << r.ArquivoSalvo;
  }
}

// The two unusable keys are treated differently. A key too short to contain the note's number
// throws, so callers need a handler, while an empty key is reported as X004 in the response.
TEST_F(ProvedorDBSellerAPI, AKeyWithoutTheNotesNumberRaises) {
  Preparar();
  TNFSeEnviarEventoResponse& r = nfse.WebService().EnviarEvento;
  r.InfEvento().pedRegEvento().chNFSe = "4321081234";
  EXPECT_ANY_THROW(provedor->EnviarEvento());
  // The empty key is tested after the exception on the same response object, which must then hold
  // X004 and no other error.
  r.InfEvento().pedRegEvento().chNFSe = "";
  provedor->EnviarEvento();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X004 Nenhum Evento adicionado ao componente\n");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
