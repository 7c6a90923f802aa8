// The ModernizacaoPublica 2.02 provider through the factory against the
// stand-in's row on Magé's description (def elements, no action, the
// system's 2.02 schema and xmlsec1 on the messages), and its "Erro"
// message reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents/nfse/providers/ModernizacaoPublica/ModernizacaoPublicaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/MODERNIZACAO_PUBLICA/";

class ModernizacaoAberto : public TVozuNFSeProviderModernizacaoPublica202 {
 public:
  using TVozuNFSeProviderModernizacaoPublica202::TVozuNFSeProviderModernizacaoPublica202;
  using TVozuNFSeProviderModernizacaoPublica202::TratarRetornoConsultaNFSeporRps;
};

class ProvedorModernizacaoPublica : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // It presents no client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "ModernizacaoPublica", .Versao = "2.02", .Rota = "modernizacaopublica",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/modernizacaopublica"});
    const std::string destino = pasta.Path("Schemas/ModernizacaoPublica/2.02");
    std::filesystem::create_directories(destino);
    const auto sobrescrever = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(kEsquemas + "nfse v2 02.xsd", destino + "/nfse_v202.xsd", sobrescrever);
    std::filesystem::copy_file(kEsquemas + "xmldsig-core-schema20020212.xsd", destino + "/xmldsig-core-schema20020212.xsd",
                               sobrescrever);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

TEST_F(ProvedorModernizacaoPublica, ServicosPelaDescricaoDeMage) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderModernizacaoPublica202*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    if (modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];  // no action: the quoted empty string
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.02</versaoDados>"), std::string::npos);
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    EXPECT_NE(std::string(p["corpo"]).find("xmlns:def=\"http://DefaultNamespace\""), std::string::npos);
  }
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  // The cancellation asks for its reason, and carries it as text.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "";
  provedor->CancelaNFSe();
  ASSERT_GT(ws.CancelaNFSe.Erros().Count(), 0);
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "X110");
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Erro \"de\" valor & <texto>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["partes"][1]["assinado"], true);
  EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Erro \"de\" valor &amp; &lt;texto&gt;"), std::string::npos);
  for (const auto& q : Pedidos()) EXPECT_EQ(q["recusa"], "") << q["operacao"] << q["recusa"];
  ConferirSegredosMascarados();
}

TEST_F(ProvedorModernizacaoPublica, ErrosNosElementosErro) {
  Preparar();
  auto m = TVozuNFSeXProvider::Criar<ModernizacaoAberto>(&nfse);
  const std::string erro = "<Erro><ErroID>E12</ErroID><ErroMensagem>RPS ja enviado</ErroMensagem>"
                           "<ErroSolucao>Consulte</ErroSolucao></Erro>";
  const struct {
    const char* nome;
    std::string xml;
    int erros;
  } casos[] = {
      {"Erro under the root", "<ConsultarNfseRpsResposta>" + erro + erro + "</ConsultarNfseRpsResposta>", 2},
      {"Erro in the list", "<ConsultarNfseRpsResposta><ListaMensagemRetorno>" + erro +
                               "</ListaMensagemRetorno></ConsultarNfseRpsResposta>",
       1},
      // The family's message items are not this system's.
      {"MensagemRetorno", "<ConsultarNfseRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
                          "<Mensagem>x</Mensagem></MensagemRetorno></ListaMensagemRetorno></ConsultarNfseRpsResposta>",
       0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSeConsultaNFSeporRpsResponse r;
    r.SetXmlRetorno(c.xml);
    m->TratarRetornoConsultaNFSeporRps(r);
    int proprios = 0;
    for (int i = 0; i < r.Erros().Count(); ++i)
      if (r.Erros()[i]->Codigo == "E12") {
        ++proprios;
        EXPECT_EQ(r.Erros()[i]->Descricao, "RPS ja enviado");
        EXPECT_EQ(r.Erros()[i]->Correcao, "Consulte");
      }
    EXPECT_EQ(proprios, c.erros);
    for (int i = 0; i < r.Erros().Count(); ++i) EXPECT_NE(r.Erros()[i]->Codigo, "E1");
    EXPECT_EQ(r.Alertas().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
