// The NFEletronica provider through the factory against the stand-in's
// row (a description written from the unit: plain parameters and the
// token pair): the batch, the queries by RPS, by number and of the link,
// the cancellation; and its readers over the system's plain-text answers.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/NFEletronica/NFEletronicaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kServico = "http://nfeletronica.test/ws_nf/WS_NF_Serv.asmx";

std::string TextoDe(const std::string& xml, std::string_view nome) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  std::vector<const TVozuXmlNode*> pilha{doc.Root()};
  while (!pilha.empty()) {
    const TVozuXmlNode* n = pilha.back();
    pilha.pop_back();
    if (n->LocalName() == nome) return n->Content();
    for (int i = 0; i < n->ChildNodes().Count(); ++i) pilha.push_back(n->ChildNodes()[i]);
  }
  return "(ausente)";
}

class ProvedorNFEletronica : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // Token pair, no client certificate.
    TRotaWsdlTeste::Preparar(
        {.Provedor = "NFEletronica",
         .Rota = "nfeletronica",
         .LinhasProvedor = "ProNameSpace=" + kServico + "\nHomNameSpace=" + kServico + "\n",
         .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                     "/nfse/wsdl/nfeletronica"});
  }
};

TEST_F(ProvedorNFEletronica, EveryOperationCarriesTheTokenPairAndReadsItsAnswer) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderNFEletronica*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "http://nfeletronica.test/nfse");
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "4711");

  ws.ConsultaNFSeporRps.NumRPS = "10";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "4711");
  EXPECT_EQ(ws.ConsultaNFSeporRps.Situacao, "NOTA 4711 EMITIDA");

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "47-11";
  nfse.NotasFiscais().Clear();
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse.rfind("<NFSE><NF><Numero>4711</Numero>", 0), 0u)
      << nfse.NotasFiscais().Items(0).XmlNfse;

  ws.ConsultaLinkNFSe.InfConsultaLinkNFSe().NumeroNFSe = "4711";
  ws.ConsultaLinkNFSe.InfConsultaLinkNFSe().NumeroRps = 10;
  provedor->ConsultaLinkNFSe();
  ASSERT_TRUE(ws.ConsultaLinkNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLinkNFSe);
  // The bare "&b=" of the system's link is read, not refused.
  EXPECT_EQ(ws.ConsultaLinkNFSe.Link, "http://nfeletronica.test/nota.php?a=4711&b=AB12");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "4711";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "C9";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Erro \"de\" & <digitação>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const struct {
    const char* operacao;
    const char* inicio;  // what the operation element opens with
  } esperados[] = {
      {"UploadArquivo", "<ws:doc><EnviarLoteRpsEnvio xmlns=\"http://nfeletronica.test/nfse\"><LoteRps Id=\"12\""},
      {"Consulta_Ref_Detalhe", "<ws:referencia>10</ws:referencia><ws:token_nick>"},
      // The token pair first here.
      {"ConsultaXmlNota", "<ws:token_nick>"},
      {"Consulta_Link", "<ws:referencia>10</ws:referencia><ws:num_NF>4711</ws:num_NF><ws:token_nick>"},
      {"Cancela_NFe", "<ws:nNF>4711</ws:nNF><ws:motivo>"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, false);
    EXPECT_EQ(pedidos[i]["soapaction"], kServico + "/" + esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<ws:") + esperados[i].operacao + ">" + esperados[i].inicio), std::string::npos)
        << corpo.substr(0, 600);
    // Both keys reach the service as text.
    EXPECT_EQ(TextoDe(corpo, "token_nick"), kChaveAcessoTeste);
    EXPECT_EQ(TextoDe(corpo, "token_pass"), kChaveAutorizTeste);
  }
  EXPECT_NE(std::string(pedidos[2]["corpo"]).find("</ws:token_pass><ws:numNota>4711</ws:numNota></ws:ConsultaXmlNota>"),
            std::string::npos);
  // The reason as text, the cancellation code not sent.
  const std::string cancela = pedidos[4]["corpo"];
  EXPECT_EQ(TextoDe(cancela, "motivo"), "Erro \"de\" & <digitação>");
  EXPECT_EQ(cancela.find("C9"), std::string::npos);
  ConferirSegredosMascarados();
}

TEST_F(ProvedorNFEletronica, ChecksBeforeSending) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  TInfConsultaLinkNFSe& link = ws.ConsultaLinkNFSe.InfConsultaLinkNFSe();
  const struct {
    const char* caso;
    std::function<void()> chamar;
    TNFSeWebserviceResponse* resposta;
    const char* erros;
  } casos[] = {
      {"link sem nota", [&] { link = {}; link.NumeroRps = 10; provedor->ConsultaLinkNFSe(); }, &ws.ConsultaLinkNFSe,
       "X108 Número da NFSe não informado.\n"},
      {"link sem RPS", [&] { link = {}; link.NumeroNFSe = "1"; provedor->ConsultaLinkNFSe(); }, &ws.ConsultaLinkNFSe,
       "X102 Número do RPS/DPS não informado.\n"},
      {"cancelamento sem código",
       [&] {
         ws.CancelaNFSe.Clear();
         ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "1";
         provedor->CancelaNFSe();
       },
       &ws.CancelaNFSe, "X109 Código de Cancelamento não informado.\n"},
      {"consulta por faixa",
       [&] {
         ws.ConsultaNFSe.Clear();
         ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
         ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "1";
         provedor->ConsultaNFSe();
       },
       &ws.ConsultaNFSe, "X001 Serviço não implementado pelo Provedor.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    c.chamar();
    EXPECT_EQ(ErrosDaRespostaNFSe(*c.resposta), c.erros);
  }
  EXPECT_TRUE(Pedidos().empty());
}

// The answer steps, reached directly.
class TNFEletronicaAberto : public TVozuNFSeProviderNFEletronica {
 public:
  using TVozuNFSeProviderNFEletronica::TVozuNFSeProviderNFEletronica;
  using TVozuNFSeProviderNFEletronica::TratarRetornoCancelaNFSe;
  using TVozuNFSeProviderNFEletronica::TratarRetornoConsultaLinkNFSe;
  using TVozuNFSeProviderNFEletronica::TratarRetornoConsultaNFSe;
  using TVozuNFSeProviderNFEletronica::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderNFEletronica::TratarRetornoEmitir;
};

struct TCasoResposta {
  const char* caso;
  std::string retorno;
  const char* erros;
  const char* valor;  // the field the step fills
};

std::string Resposta(const std::string& metodo, const std::string& texto) {
  return "<" + metodo + "Response xmlns=\"" + kServico + "\"><" + metodo + "Result>" + texto + "</" + metodo +
         "Result></" + metodo + "Response>";
}

class NFEletronicaRetorno : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[NFEletronica]\nProNameSpace=" << kServico << "\n[3000001]\nNome=Cidade\nUF=PR\nProvedor=NFEletronica\n"
        << "Versao=1.00\n";
    ini.close();
    nfse.Configuracoes().Arquivos().SetIniServicos(pasta.Path("servicos.ini"));
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.Configuracoes().Geral().SetProvedor(TnfseProvedor::proNFEletronica);
    nfse.Configuracoes().Geral().SetVersao(TVersaoNFSe::ve100);
    p = TVozuNFSeXProvider::Criar<TNFEletronicaAberto>(&nfse);
  }
  template <typename R, typename F>
  void Conferir(std::span<const TCasoResposta> casos, F passo, std::string R::*campo) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.caso);
      R r;
      r.SetXmlRetorno(c.retorno);
      (p.get()->*passo)(r);
      EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
      EXPECT_EQ(r.*campo, c.valor);
    }
  }
  vero::testsupport::TToolSandbox pasta{"vero-nfeletronica"};
  TVozuNFSeX nfse;
  std::unique_ptr<TNFEletronicaAberto> p;
};

TEST_F(NFEletronicaRetorno, EmissionAnswers) {
  const TCasoResposta casos[] = {
      {"número", Resposta("UploadArquivo", "4711"), "", "4711"},
      {"frase", Resposta("UploadArquivo", "Lote recusado: CNPJ &amp; IM"), " Lote recusado: CNPJ & IM\n", "0"},
      {"zero", Resposta("UploadArquivo", "0"), " 0\n", "0"},
      // Nothing said is no success either.
      {"vazio", Resposta("UploadArquivo", ""), " \n", "0"},
      {"sem texto", "", "X201 WebService retornou um XML vazio.\n", ""},
  };
  Conferir<TNFSeEmiteResponse>(casos, &TNFEletronicaAberto::TratarRetornoEmitir, &TNFSeEmiteResponse::NumeroNota);
}

TEST_F(NFEletronicaRetorno, QueryByRpsAnswers) {
  const TCasoResposta casos[] = {
      {"emitida", Resposta("Consulta_Ref_Detalhe", "NF 0815 EMITIDA"), "", "0815"},
      {"outra", Resposta("Consulta_Ref_Detalhe", "RPS 10 NAO ENCONTRADO"), " RPS 10 NAO ENCONTRADO\n", ""},
  };
  Conferir<TNFSeConsultaNFSeporRpsResponse>(casos, &TNFEletronicaAberto::TratarRetornoConsultaNFSeporRps,
                                            &TNFSeConsultaNFSeporRpsResponse::NumeroNota);
}

TEST_F(NFEletronicaRetorno, LinkAnswers) {
  const TCasoResposta casos[] = {
      {"endereço do sistema", Resposta("Consulta_Link", "http://nfeletronica.test/v.php?a=1&b=2"), "",
       "http://nfeletronica.test/v.php?a=1&b=2"},
      {"frase sem dígitos", Resposta("Consulta_Link", "Nota inexistente &amp; cancelada"),
       " Nota inexistente & cancelada\n", "Nota inexistente & cancelada"},
      {"outro endereço com dígitos", Resposta("Consulta_Link", "http://outro/v?n=5"), "", "http://outro/v?n=5"},
  };
  Conferir<TNFSeConsultaLinkNFSeResponse>(casos, &TNFEletronicaAberto::TratarRetornoConsultaLinkNFSe,
                                          &TNFSeConsultaLinkNFSeResponse::Link);
}

TEST_F(NFEletronicaRetorno, NfseQueryAndCancellationAnswers) {
  const TCasoResposta consultas[] = {
      {"sem XML", Resposta("ConsultaXmlNota", "<Outro/>"), "X203 Não foi retornado nenhuma NFSe.\n", ""},
      {"XML sem NFSE", Resposta("ConsultaXmlNota", "<XML/>"), "X203 Não foi retornado nenhuma NFSe.\n", ""},
      {"sem resultado", "<ConsultaXmlNotaResponse/>", "", ""},
  };
  Conferir<TNFSeConsultaNFSeResponse>(consultas, &TNFEletronicaAberto::TratarRetornoConsultaNFSe,
                                      &TNFSeConsultaNFSeResponse::NumeroNota);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);
  const TCasoResposta cancelamentos[] = {
      {"XML", Resposta("Cancela_NFe", "<Ok/>"), "", ""},
      // A confirmation sentence is an error, as the system's text.
      {"frase", Resposta("Cancela_NFe", "Nota cancelada com sucesso"), " Nota cancelada com sucesso\n", ""},
      {"vazio", Resposta("Cancela_NFe", ""), " \n", ""},
  };
  Conferir<TNFSeCancelaNFSeResponse>(cancelamentos, &TNFEletronicaAberto::TratarRetornoCancelaNFSe,
                                     &TNFSeCancelaNFSeResponse::NumeroNota);
}

TEST(NFEletronica, BatchIdAttributeIsTheNumberAlwaysAndTheHostIsTheAddressUpToItsPath) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderNFEletronica>(&nfse);
  EXPECT_EQ(p->DefinirIDLote("77"), " Id=\"77\"");
  p->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(p->DefinirIDLote("77"), " =\"77\"");
  const struct {
    const char* endereco;
    const char* base;
  } casos[] = {
      {"http://h.test/ws_nf/WS_NF_Serv.asmx", "http://h.test"},
      {"https://h.test:8443/a/b", "https://h.test:8443"},
      {"http://h.test", "http://h.test"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(EnderecoBase(c.endereco), c.base) << c.endereco;
}

}  // namespace
}  // namespace vero::documents::nfse::testes

namespace vero::documents::nfse::testes {
namespace {

// The link query is a step of every family: a provider that does not
// write it keeps the base's refusal, before anything is built.
TEST(ConsultaLinkDaFamilia, ProviderWithoutTheStepKeepsTheBasesRefusal) {
  TVozuNFSeX nfse;
  auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderABRASFv1>(&nfse);
  nfse.WebService().ConsultaLinkNFSe.InfConsultaLinkNFSe().NumeroNFSe = "1";
  try {
    p->ConsultaLinkNFSe();
    FAIL() << "sem exceção";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Consulta Link NFSe não implementado para este provedor."), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(nfse.WebService().ConsultaLinkNFSe.XmlEnvio().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
