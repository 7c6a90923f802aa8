// The DBSeller ABRASF 1.00 provider and Contass on it, through the factory
// against the stand-in's row for Tramandaí's description: every operation
// "e:" + its name with the message as CDATA in "xml", no action, the
// namespace built from the address and the environment; the DBSeller
// error element read where the ABRASF list is missing. DBSeller 2.04
// against the "dbseller204" row (our description of its rpc service): the
// message escaped in "xml", the namespace the city's, the unoffered
// operations, the wrapped query of services rendered, its deduction codes.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/Contass/ContassProvider.h"
#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorDBSeller : public TRotaWsdlTeste, public ::testing::WithParamInterface<const char*> {
 protected:
  void Preparar(bool homologacao = false) {
    TRotaWsdlTeste::Preparar({.Provedor = GetParam(), .Rota = "dbseller"}, homologacao);
    provedor->GetConfigSchemas().Validar = false;
  }
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(servidor.Porta()); }
};

TEST_P(ProvedorDBSeller, EveryOperationInItsNamespaceOfTheAddressAndEnvironment) {
  Preparar();
  if (GetParam() == std::string("Contass")) {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  } else {
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSeller*>(provedor), nullptr);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderContass*>(provedor), nullptr);
  }
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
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
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse",           "CancelarNfse"};
  const std::string ns = Base() + "/webservice/index/producao";
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + ns + "}" + operacoes[i]);
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_TRUE(acao.is_null() || acao == "") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<e:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 500);
    // No declaration inside the section.
    EXPECT_EQ(corpo.find("<![CDATA[<?xml"), std::string::npos);
  }
  // The queries passed the ABRASF 1.00 schema.
  for (size_t i : {1u, 2u, 3u, 4u}) EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  ConferirSegredosMascarados();
}

TEST_P(ProvedorDBSeller, HomologationNamesItsEnvironmentInTheNamespace) {
  Preparar(true);
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["elemento"], "{" + Base() + "/webservice/index/homologacao}ConsultarSituacaoLoteRps");
}

INSTANTIATE_TEST_SUITE_P(Sistemas, ProvedorDBSeller, ::testing::Values("DBSeller", "Contass"),
                         [](const auto& i) { return std::string(i.param); });

class TDBSellerAberto : public TVozuNFSeProviderDBSeller {
 public:
  using TVozuNFSeProviderDBSeller::TVozuNFSeProviderDBSeller;
  using TVozuNFSeProviderDBSeller::TratarRetornoConsultaSituacao;
};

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
    auto p = TVozuNFSeXProvider::Criar<TDBSellerAberto>(&nfse);
    TNFSeConsultaSituacaoResponse r;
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

class ProvedorDBSeller204 : public TRotaWsdlTeste {
 protected:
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
    return p["partes"].empty() ? std::string() : p["partes"][0].value("xml", "");
  }
};

TEST_F(ProvedorDBSeller204, EveryOperationEscapedInXmlInTheCitysNamespace) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderDBSeller204*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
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

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps",
                             "ConsultarNfsePorFaixa", "ConsultarNfseServicoTomado", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["elemento"], std::string("{") + kNS204 + "}" + operacoes[i]);
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_TRUE(acao.is_null() || acao == "") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<e:") + operacoes[i] + "><xml>&lt;"), std::string::npos) << corpo.substr(0, 400);
    EXPECT_EQ(corpo.find("CDATA"), std::string::npos);
    EXPECT_EQ(corpo.find("&lt;?xml"), std::string::npos);
    // The queries and the cancellation passed the ABRASF 2.04 schema.
    if (i != 0) EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The batch names its issuer, and the range its final number even when
  // it is the first.
  EXPECT_NE(Mensagem(pedidos[0]).find("<Prestador>"), std::string::npos) << Mensagem(pedidos[0]);
  EXPECT_NE(Mensagem(pedidos[3]).find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos)
      << Mensagem(pedidos[3]);
  ConferirSegredosMascarados();
}

TEST_F(ProvedorDBSeller204, ServicesRenderedWrapsItsCriteriaAndSendsNoPage) {
  Preparar();
  nfse.Configuracoes().Geral().Emitente().InscMun = "12&<3";
  auto& inf = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
  inf.tpConsulta = TtpConsulta::tcServicoPrestado;
  inf.NumeroIniNFSe = "345";
  inf.NumeroFinNFSe = "346";
  inf.Pagina = 3;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(nfse.WebService().ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].value("operacao", ""), "ConsultarNfseServicoPrestado");
  const std::string m = Mensagem(pedidos[0]);
  const std::string inicio = "<ConsultarNfseServicoPrestadoEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                             "<ConsultarNfseEnvio><Prestador><CpfCnpj>";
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
  EXPECT_NE(pedidos[0].value("corpo", "").find("xmlns:e=\"urn:dbseller:outro\""), std::string::npos);
}

TEST_F(ProvedorDBSeller204, UnofferedOperationsAnswerTheBaseError) {
  Preparar();
  const struct {
    TmodoEnvio modo;
    const char* servico;
  } casos[] = {{TmodoEnvio::meLoteSincrono, "Recepcionar Síncrono"}, {TmodoEnvio::meUnitario, "Gerar NFSe"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servico);
    Notas({"10"});
    TWebServices& ws = nfse.WebService();
    ws.Emite.Lote = "12";
    ws.Emite.ModoEnvio = c.modo;
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
    EXPECT_NE(ErrosDaRespostaNFSe(ws.Emite).find(std::string("Serviço ") + c.servico +
                                                   " não implementado para este provedor."),
              std::string::npos)
        << ErrosDaRespostaNFSe(ws.Emite);
  }
  // Nor is the batch situation: the family's step raises.
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  try {
    provedor->ConsultaSituacao();
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Serviço Consulta Situação não implementado para este provedor.");
  }
  EXPECT_TRUE(Pedidos().empty());
}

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
  for (const auto& c : casos) EXPECT_EQ(p->tpDedRedToStr(c.valor), c.codigo) << static_cast<int>(c.valor);
}

class TDBSeller204Aberto : public TVozuNFSeProviderDBSeller204 {
 public:
  using TVozuNFSeProviderDBSeller204::TVozuNFSeProviderDBSeller204;
  using TVozuNFSeProviderDBSeller204::TratarRetornoConsultaLoteRps;
};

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
    EXPECT_EQ(ErrosDaRespostaNFSe(r).substr(0, std::string(c.erros).size()), c.erros);
    if (std::string(c.erros).empty()) EXPECT_EQ(ErrosDaRespostaNFSe(r).find("99"), std::string::npos);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
