// The Sudoeste providers through the factory against the stand-in's
// "sudoeste" and "sudoeste302" rows (its own description: def elements,
// header and message escaped, no action; the 2.02 messages judged by the
// ABRASF 2.02 schema that ships with ModernizacaoPublica, which has the
// cancellation's reason), its "Erro" message reader and its reply
// clean-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/MODERNIZACAO_PUBLICA/";
const std::string kCabecalho202 = "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                  "<versaoDados>2.02</versaoDados></cabecalho>";

class ProvedorSudoeste : public TRotaWsdlTeste {
 protected:
  void Preparar(bool A302 = false) {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "Sudoeste", .Versao = A302 ? "3.02" : "2.02", .Rota = A302 ? "sudoeste302" : "sudoeste"});
    const std::string destino = pasta.Path("Schemas/Sudoeste/2.02");
    std::filesystem::create_directories(destino);
    const auto sobrescrever = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(kEsquemas + "nfse v2 02.xsd", destino + "/nfse.xsd", sobrescrever);
    std::filesystem::copy_file(kEsquemas + "xmldsig-core-schema20020212.xsd",
                               destino + "/xmldsig-core-schema20020212.xsd", sobrescrever);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
  void Emitir(TmodoEnvio AModo) {
    if (AModo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    TWebServices& ws = nfse.WebService();
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = AModo;
    ws.Emite.Lote = "12";
    provedor->Emite();
  }
};

TEST_F(ProvedorSudoeste, Versao202PelaDescricao) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSudoeste202*>(provedor), nullptr);
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderSudoeste302*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, kCabecalho202);
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
  TWebServices& ws = nfse.WebService();
  const struct {
    TmodoEnvio modo;
    const char* operacao;
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps"},
               {TmodoEnvio::meLoteSincrono, "RecepcionarLoteRpsSincrono"},
               {TmodoEnvio::meUnitario, "GerarNfse"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Emitir(c.modo);
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    ConferirPedido(p, c.operacao, false);
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:def=\"http://DefaultNamespace\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<def:" + std::string(c.operacao) + "><Nfsecabecmsg>&lt;cabecalho versao=\"2.02\""),
              std::string::npos)
        << corpo;
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  }
  // The query by RPS answers after the system's marker.
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorFaixa", false);
  EXPECT_NE(std::string(Pedidos().back()["partes"][1]["xml"]).find("<NumeroNfseFinal>345</NumeroNfseFinal>"),
            std::string::npos);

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
  ConferirPedido(p, "CancelarNfse", false);
  EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Erro &quot;de&quot; valor &amp; &lt;texto&gt;"), std::string::npos)
      << p["partes"][1]["xml"];
  ConferirSegredosMascarados();
}

// 3.02: its versions on the batch, the 2.02 header kept, no validation.
TEST_F(ProvedorSudoeste, Versao302ComOCabecalhoDa202) {
  Preparar(true);
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSudoeste302*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, kCabecalho202);
  EXPECT_TRUE(provedor->GetConfigGeral().CancelamentoComMotivo);
  TWebServices& ws = nfse.WebService();
  Emitir(TmodoEnvio::meLoteAssincrono);
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
  const auto p = Pedidos().back();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["xml"], kCabecalho202);
  const std::string lote = p["partes"][1]["xml"];
  EXPECT_NE(lote.find("<LoteRps Id=\"Lote_12\" versao=\"3.02\">"), std::string::npos) << lote;
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");
}

// The factory: 2.02 and 3.02 their classes, any other version none.
TEST(SudoesteFabrica, SoAsDuasVersoes) {
  TVozuNFSeX nfse;
  using M = TVozuNFSeXProviderManager;
  const auto p202 = M::GetProvider(nfse, TnfseProvedor::proSudoeste, TVersaoNFSe::ve202, false);
  const auto p302 = M::GetProvider(nfse, TnfseProvedor::proSudoeste, TVersaoNFSe::ve302, false);
  ASSERT_NE(p202, nullptr);
  ASSERT_NE(p302, nullptr);
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderSudoeste302*>(p202.get()), nullptr);
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderSudoeste302*>(p302.get()), nullptr);
  for (TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve200, TVersaoNFSe::ve203, TVersaoNFSe::ve204})
    EXPECT_EQ(M::GetProvider(nfse, TnfseProvedor::proSudoeste, v, false), nullptr) << static_cast<int>(v);
}

class TSudoesteAberto : public TVozuNFSeProviderSudoeste202 {
 public:
  using TVozuNFSeProviderSudoeste202::ProcessarMensagemErros;
  using TVozuNFSeProviderSudoeste202::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderSudoeste202::TVozuNFSeProviderSudoeste202;
};

// Its messages: each "Erro" of the list (or of the root), from its
// "MensagemRetorno" or itself, the "Erro..." names when the ABRASF ones are
// empty; the node itself when there is no "Erro"; never an alert.
TEST_F(ProvedorSudoeste, LeitorDeMensagens) {
  Preparar();
  auto m = TVozuNFSeXProvider::Criar<TSudoesteAberto>(&nfse);
  struct TEsperado {
    const char* codigo;
    const char* descricao;
    const char* correcao;
  };
  const struct {
    const char* nome;
    const char* xml;
    std::vector<TEsperado> erros;
  } casos[] = {
      {"Erro with its own names", "<R><ListaMensagemRetorno><Erro><ErroID>E12</ErroID><ErroMensagem>RPS ja enviado"
                                  "</ErroMensagem></Erro></ListaMensagemRetorno></R>",
       {{"E12", "RPS ja enviado", ""}}},
      {"two Erro with MensagemRetorno",
       "<R><ListaMensagemRetorno><Erro><MensagemRetorno><Codigo>E1</Codigo><Mensagem>um</Mensagem>"
       "<Correcao>c1</Correcao></MensagemRetorno></Erro><Erro><MensagemRetorno><Codigo>E2</Codigo>"
       "<Mensagem>dois</Mensagem></MensagemRetorno></Erro></ListaMensagemRetorno></R>",
       {{"E1", "um", "c1"}, {"E2", "dois", ""}}},
      {"ABRASF names before the Erro ones",
       "<R><ListaMensagemRetorno><Erro><Codigo>A1</Codigo><ErroID>B1</ErroID><Mensagem></Mensagem>"
       "<ErroMensagem>so esta</ErroMensagem><ErroSolucao> corrija </ErroSolucao></Erro></ListaMensagemRetorno></R>",
       {{"A1", "so esta", "corrija"}}},
      {"no list: the root's Erro", "<R><Erro><ErroID>E3</ErroID></Erro></R>", {{"E3", "", ""}}},
      {"no list nor Erro: the root itself", "<R><Codigo>E4</Codigo><Mensagem>raiz</Mensagem></R>",
       {{"E4", "raiz", ""}}},
      {"empty root", "<R><Codigo></Codigo><Mensagem> </Mensagem><Correcao/></R>", {}},
      {"alerts are not read",
       "<R><ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>L000</Codigo><Mensagem>aviso</Mensagem>"
       "</MensagemRetorno></ListaMensagemAlertaRetorno></R>",
       {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    TNFSeConsultaNFSeporRpsResponse r;
    m->ProcessarMensagemErros(doc.Root(), r, "ListaMensagemRetorno", "MensagemRetorno");
    ASSERT_EQ(r.Erros().Count(), static_cast<int>(c.erros.size()));
    for (size_t i = 0; i < c.erros.size(); ++i) {
      EXPECT_EQ(r.Erros()[i]->Codigo, c.erros[i].codigo);
      EXPECT_EQ(r.Erros()[i]->Descricao, c.erros[i].descricao);
      EXPECT_EQ(r.Erros()[i]->Correcao, c.erros[i].correcao);
    }
    EXPECT_EQ(r.Alertas().Count(), 0);
  }
  // The family's answer step reads through it.
  TNFSeConsultaNFSeporRpsResponse r;
  r.SetXmlRetorno("<ConsultarNfseRpsResposta><ListaMensagemRetorno><Erro><ErroID>E12</ErroID>"
                  "<ErroMensagem>x</ErroMensagem></Erro></ListaMensagemRetorno></ConsultarNfseRpsResposta>");
  m->TratarRetornoConsultaNFSeporRps(r);
  ASSERT_GT(r.Erros().Count(), 0);
  EXPECT_EQ(r.Erros()[0]->Codigo, "E12");
}

// The marker before the XML, the decoded entities and the prefixes go.
TEST_F(ProvedorSudoeste, LimpezaDaResposta) {
  Preparar();
  auto cliente = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorRps);
  const std::string envelope =
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
      "<ns1:ConsultarNfsePorRpsResponse xmlns:ns1=\"http://DefaultNamespace\"><ConsultarNfsePorRpsReturn>"
      "@@RETORNO\n&lt;?xml version=\"1.0\" encoding=\"UTF-8\"?&gt;&lt;ns2:ConsultarNfseRpsResposta "
      "xmlns:ns2=\"http://www.abrasf.org.br/nfse.xsd\"&gt;\n  &lt;ns2:Numero&gt;345&lt;/ns2:Numero&gt;"
      "&lt;/ns2:ConsultarNfseRpsResposta&gt;</ConsultarNfsePorRpsReturn></ns1:ConsultarNfsePorRpsResponse>"
      "</soapenv:Body></soapenv:Envelope>";
  const std::string limpo = cliente->TratarXmlRetornado(envelope);
  EXPECT_EQ(limpo.find("@@RETORNO"), std::string::npos) << limpo;
  EXPECT_EQ(limpo.find("<?xml"), std::string::npos) << limpo;
  EXPECT_NE(limpo.find("<ConsultarNfsePorRpsReturn><ConsultarNfseRpsResposta"), std::string::npos) << limpo;
  EXPECT_NE(limpo.find("<Numero>345</Numero></ConsultarNfseRpsResposta>"), std::string::npos) << limpo;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
