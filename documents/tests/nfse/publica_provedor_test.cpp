// The Publica provider through the factory against the stand-in's row for
// Itajaí's service description (rpc, every message a CDATA section in
// "XML", the Publica schema on the messages it fits, xmlsec1 on every
// signature): the batch services, the unit emission, the range query, the
// cancellation with the issue year in its number, and the readers of the
// unit emission's and the RPS query's answers.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Publica/PublicaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

size_t Contar(const std::string& texto, const std::string& trecho) {
  size_t n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

class ProvedorPublica : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // Its calls carry no client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "Publica",
                              .Rota = "publica",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/publica"});
    // The route judges each message by the schema where it fits.
    provedor->GetConfigSchemas().Validar = false;
  }
  void Cancelar(const char* numero, TDateTime emissao, const char* codigo, const char* motivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = numero;
    c.InfCancelamento().DataEmissaoNFSe = emissao;
    c.InfCancelamento().CodCancelamento = codigo;
    c.InfCancelamento().MotCancelamento = motivo;
    c.InfCancelamento().CodVerificacao = "AB12CD34";
    provedor->CancelaNFSe();
  }
};

TEST_F(ProvedorPublica, FactoryMakesItsClassWithItsSettings) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderPublica*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "id");
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_EQ(provedor->GetConfigMsgDados().GerarNFSe.NameSpace, "http://www.publica.inf.br");
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no511),
            "511 - ISS devido para outro município (Simples Nacional)");
  // Any other nature keeps the base's text.
  TVozuNFSeX outro;
  auto base = TVozuNFSeXProvider::Criar<TVozuNFSeProviderABRASFv1>(&outro);
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no1),
            base->NaturezaOperacaoDescricao(TnfseNaturezaOperacao::no1));
}

TEST_F(ProvedorPublica, BatchQueriesAndCancellationReachTheServiceSignedInCData) {
  Preparar();
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.NumeroNota, "201");

  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, "nfse201");
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodigoVerificacao, "AB12CD34");
  // The link's "&amp;" is stored as a plain "&".
  EXPECT_EQ(ws.ConsultaNFSeporRps.Link, "http://nfse.publica.test/ver?a=201&b=AB12CD34");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.ConsultaNFSeporRps.Data), "2025-03-02 08:00");

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "202";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 1);

  Cancelar("201", vero::rtl::EncodeDate(2025, 3, 2), "1", "Erro \"de\" & <digitação>");
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"RecepcionarLoteRps",  "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfseFaixa",       "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    // Every message is signed, every signature verified by the route.
    ConferirPedido(pedidos[i], operacoes[i], true);
    // No action: none is sent, or an empty one.
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_EQ(acao, "\"\"") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    const bool cancelamento = i == 5;
    EXPECT_NE(corpo.find(std::string("<ns2:") + operacoes[i] + "><XML><![CDATA[" +
                         (cancelamento ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CancelarNfseEnvio" : "<")),
              std::string::npos)
        << corpo.substr(0, 400);
    // Only the cancellation carries a declaration.
    EXPECT_EQ(Contar(corpo, "<?xml"), cancelamento ? 1u : 0u);
  }
  // The batch, its RPS and the query by RPS passed the Publica schema.
  for (size_t i : {0u, 3u}) EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  // The reason reached the service as text.
  TVozuXmlDocument doc;
  doc.LoadFromXml(std::string(pedidos[5]["partes"][0]["xml"]));
  const TVozuXmlNode* inf =
      doc.Root()->ChildNodes().FindLocal("Pedido")->ChildNodes().FindLocal("InfPedidoCancelamento");
  ASSERT_NE(inf, nullptr);
  EXPECT_EQ(inf->ChildNodes().FindLocal("MotivoCancelamento")->Content(), "Erro \"de\" & <digitação>");
  ConferirSegredosMascarados();
}

TEST_F(ProvedorPublica, UnitEmissionSendsOneSignedRpsAndLoadsTheNote) {
  Preparar();
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "201");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<CompNfse>"), std::string::npos);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "GerarNfse", true);
  EXPECT_EQ(pedidos[0]["partes"][0]["valido"], true) << pedidos[0]["partes"][0]["erro_xsd"];
  const std::string m = pedidos[0]["partes"][0]["xml"];
  EXPECT_EQ(m.rfind("<GerarNfseEnvio xmlns=\"http://www.publica.inf.br\"><Rps><InfRps id=\"", 0), 0u) << m.substr(0, 200);
  // One signature, inside the RPS after InfRps.
  EXPECT_EQ(Contar(m, "<Signature "), 1u);
  EXPECT_NE(m.find("</InfRps><Signature "), std::string::npos);
  EXPECT_NE(m.find("</Signature></Rps></GerarNfseEnvio>"), std::string::npos);
}

TEST_F(ProvedorPublica, UnitEmissionChecksBeforeSendingAndAnEmptyAnswerIsAConnectionError) {
  Preparar();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  Notas({"10", "11"});
  e.ModoEnvio = TmodoEnvio::meUnitario;
  e.MaxRps = 1;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "X003 Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2\n");
  EXPECT_TRUE(Pedidos().empty());

  Notas({"10"});
  Falhar("GerarNfse", "vazio");
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  const std::string erros = ErrosDaRespostaNFSe(e);
  EXPECT_EQ(erros.rfind("X999 Erro de Conexão: ", 0), 0u) << erros;
  EXPECT_FALSE(e.Sucesso);
}

TEST_F(ProvedorPublica, RangeQueryPadsBothNumbersAndRefusesOtherKinds) {
  Preparar();
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  const struct {
    TtpConsulta tipo;
    const char* inicial;
    const char* final;
    const char* erros;
    const char* faixa;
  } casos[] = {
      {TtpConsulta::tcPorNumero, "45", "", "",
       "<Faixa><NumeroNfseInicial>000000000000045</NumeroNfseInicial><NumeroNfseFinal>000000000000000"
       "</NumeroNfseFinal></Faixa>"},
      {TtpConsulta::tcPorPeriodo, "x", "300", "",
       "<Faixa><NumeroNfseInicial>000000000000000</NumeroNfseInicial><NumeroNfseFinal>000000000000300"
       "</NumeroNfseFinal></Faixa>"},
      {TtpConsulta::tcServicoTomado, "1", "", "X001 Serviço não implementado pelo Provedor.\n", nullptr},
      {TtpConsulta::tcPorChave, "1", "", "X001 Serviço não implementado pelo Provedor.\n", nullptr},
  };
  size_t enviados = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicial);
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = c.tipo;
    q.InfConsultaNFSe().NumeroIniNFSe = c.inicial;
    q.InfConsultaNFSe().NumeroFinNFSe = c.final;
    q.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2025, 1, 1);
    q.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2025, 1, 31);
    provedor->ConsultaNFSe();
    EXPECT_EQ(ErrosDaRespostaNFSe(q), c.erros);
    const auto pedidos = Pedidos();
    if (c.faixa == nullptr) {
      EXPECT_EQ(pedidos.size(), enviados);
      continue;
    }
    ASSERT_EQ(pedidos.size(), ++enviados);
    ConferirPedido(pedidos.back(), "ConsultarNfseFaixa", true);
    const std::string m = pedidos.back()["partes"][0]["xml"];
    // The CNPJ as configured, no period, no Id.
    EXPECT_EQ(m.rfind("<ConsultarNfseFaixaEnvio xmlns=\"http://www.publica.inf.br\"><Prestador><Cnpj>11.222.333/0001-81"
                      "</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>" +
                          std::string(c.faixa),
                      0),
              0u)
        << m;
    EXPECT_EQ(m.find("Periodo"), std::string::npos);
  }
}

TEST_F(ProvedorPublica, CancellationNumberStartsWithTheIssueYearAndItsChecks) {
  Preparar();
  Cancelar("123", vero::rtl::EncodeDate(2023, 6, 1), "2", "Duplicada");
  ASSERT_TRUE(nfse.WebService().CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe);
  auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const std::string m = pedidos[0]["partes"][0]["xml"];
  EXPECT_EQ(m.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CancelarNfseEnvio xmlns=\"http://www.publica.inf.br\"><Pedido>"
                    "<InfPedidoCancelamento id=\"CANC000000000000123\"><IdentificacaoNfse>"
                    "<Numero>202300000000123</Numero><Cnpj>11222333000181</Cnpj>"
                    "<InscricaoMunicipal>12345</InscricaoMunicipal><CodigoMunicipio>3000001</CodigoMunicipio>"
                    "<CodigoVerificacao>AB12CD34</CodigoVerificacao></IdentificacaoNfse>"
                    "<CodigoCancelamento>2</CodigoCancelamento><MotivoCancelamento>Duplicada</MotivoCancelamento>"
                    "</InfPedidoCancelamento>",
                    0),
            0u)
      << m;

  const struct {
    const char* numero;
    const char* codigo;
    const char* motivo;
    const char* erros;
  } recusas[] = {
      {"", "2", "Duplicada", "X108 Número da NFSe não informado.\n"},
      {"123", "", "Duplicada", "X109 Código de Cancelamento não informado.\n"},
      {"123", "2", "", "X110 Motivo do Cancelamento não informado.\n"},
  };
  for (const auto& r : recusas) {
    Cancelar(r.numero, vero::rtl::EncodeDate(2023, 6, 1), r.codigo, r.motivo);
    EXPECT_EQ(ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe), r.erros);
  }
  EXPECT_EQ(Pedidos().size(), 1u);
}

// The answer steps, reached directly.
class TPublicaAberto : public TVozuNFSeProviderPublica {
 public:
  using TVozuNFSeProviderPublica::TVozuNFSeProviderPublica;
  using TVozuNFSeProviderPublica::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderPublica::TratarRetornoEmitir;
  using TVozuNFSeProviderPublica::PrepararCancelaNFSe;
};

// As built, before the signer writes it anew: the root's name, a blank,
// then the declaration with its own blank.
TEST(PublicaRetorno, CancellationRootHasTwoBlanksBeforeItsNamespace) {
  TVozuNFSeX componente;
  auto p = TVozuNFSeXProvider::Criar<TPublicaAberto>(&componente);
  TNFSeCancelaNFSeResponse r;
  r.InfCancelamento().NumeroNFSe = "123";
  r.InfCancelamento().DataEmissaoNFSe = vero::rtl::EncodeDate(2023, 6, 1);
  r.InfCancelamento().CodCancelamento = "2";
  r.InfCancelamento().MotCancelamento = "M";
  p->PrepararCancelaNFSe(r);
  EXPECT_EQ(r.XmlEnvio().rfind("<CancelarNfseEnvio  xmlns=\"http://www.publica.inf.br\"><Pedido>", 0), 0u) << r.XmlEnvio();
}

TEST(PublicaRetorno, QueryByRpsAnswerCases) {
  const std::string ns = " xmlns=\"http://www.publica.inf.br\"";
  const std::string nfse =
      "<Nfse><InfNfse id=\"n7\"><Numero>7</Numero><CodigoVerificacao>CV</CodigoVerificacao>"
      "<LinkVisualizacaoNfse>http://a/?x=1&amp;amp;y=2</LinkVisualizacaoNfse>"
      "<DataEmissao>2025-03-02T08:00:00</DataEmissao></InfNfse></Nfse>";
  const std::string canc =
      "<NfseCancelamento><Confirmacao><DataHora>2025-04-05T10:11:00</DataHora></Confirmacao></NfseCancelamento>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    const char* numero;
    const char* situacao;
    const char* data;
    int notas;
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", "", "", "", 0},
      {"nenhuma", "<ConsultarNfseResposta" + ns + "/>", "X203 Não foi retornado nenhuma NFSe.\n", "", "", "", 0},
      {"na lista", "<ConsultarNfseResposta" + ns + "><ListaNfse><CompNfse>" + nfse +
                       "</CompNfse></ListaNfse></ConsultarNfseResposta>",
       "", "7", "", "2025-03-02 08:00", 1},
      {"ComplNfse", "<ConsultarNfseResposta" + ns + "><ComplNfse>" + nfse + "</ComplNfse></ConsultarNfseResposta>", "",
       "7", "", "2025-03-02 08:00", 1},
      // The issue date replaces the cancellation's.
      {"cancelada em tcCompNfse", "<ConsultarNfseResposta" + ns + "><ListaNfse><CompNfse><tcCompNfse>" + nfse + canc +
                                      "</tcCompNfse></CompNfse></ListaNfse></ConsultarNfseResposta>",
       "", "7", "Nota Cancelada", "2025-03-02 08:00", 1},
      {"cancelada sem a nota", "<ConsultarNfseResposta" + ns + "><ListaNfse><CompNfse>" + canc +
                                   "</CompNfse></ListaNfse></ConsultarNfseResposta>",
       "", "", "Nota Cancelada", "2025-04-05 10:11", 0},
      {"erro", "<ConsultarNfseResposta" + ns +
                   "><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>RPS inexistente</Mensagem>"
                   "</MensagemRetorno></ListaMensagemRetorno></ConsultarNfseResposta>",
       "E4 RPS inexistente\nX203 Não foi retornado nenhuma NFSe.\n", "", "", "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX componente;
    // A note already in the list is gone after the answer.
    PreencherRpsComponente(componente.NotasFiscais().New().NFSe(), "99");
    auto p = TVozuNFSeXProvider::Criar<TPublicaAberto>(&componente);
    TNFSeConsultaNFSeporRpsResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoConsultaNFSeporRps(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(r.NumeroNota, c.numero);
    EXPECT_EQ(r.DescSituacao, c.situacao);
    EXPECT_EQ(r.Data == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", r.Data), c.data);
    ASSERT_EQ(componente.NotasFiscais().Count(), c.notas);
    if (*c.numero) {
      EXPECT_EQ(r.Link, "http://a/?x=1&y=2");
      EXPECT_EQ(r.IdNota, "n7");
    }
  }
}

TEST(PublicaRetorno, UnitEmissionAnswerCases) {
  const std::string ns = " xmlns=\"http://www.publica.inf.br\"";
  const std::string comp =
      "<CompNfse><Nfse><InfNfse><Numero>9</Numero><IdentificacaoRps><Numero>10</Numero></IdentificacaoRps>"
      "</InfNfse></Nfse></CompNfse>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    int notas;
  } casos[] = {
      {"sem lista", "<GerarNfseResposta" + ns + "><Protocolo>1</Protocolo></GerarNfseResposta>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"lista vazia", "<GerarNfseResposta" + ns + "><ListaNfse/></GerarNfseResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n", 0},
      {"mensagens", "<GerarNfseResposta" + ns +
                        "><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem>"
                        "</MensagemRetorno></ListaMensagemRetorno></GerarNfseResposta>",
       "E1 Um\nX202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"uma nota", "<GerarNfseResposta" + ns + "><ListaNfse>" + comp + "</ListaNfse></GerarNfseResposta>", "", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX componente;
    auto p = TVozuNFSeXProvider::Criar<TPublicaAberto>(&componente);
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meUnitario;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(r.Sucesso, *c.erros == '\0');
    EXPECT_EQ(componente.NotasFiscais().Count(), c.notas);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
