// The SimplISS providers through the factory against the stand-in: 1.00
// with the issuer's user and password in "pParam" and each message
// re-rooted under "sis:" (judged inside its root by the system's
// schema), 2.03 escaped in the standard wrapper under "/INfseService/";
// their special-regime table and the 2.03 cancellation reading.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/SimplISS/SimplISSProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
using R = TnfseRegimeEspecialTributacao;

class ProvedorSimplISS : public TRotaWsdlTeste {
 protected:
  void Preparar100() {
    TRotaWsdlTeste::Preparar({.Provedor = "SimplISS", .Versao = "1.00", .Rota = "simpliss",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/SIMPLISS",
                              .SemCertificado = true});
  }
  void Preparar203() {
    TRotaWsdlTeste::Preparar({.Provedor = "SimplISS", .Versao = "2.03", .Rota = "simpliss203"});
    // No ABRASF 2.03 schema here: the route judges the messages.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST(FabricaSimplISS, VersaoEAPIPropria) {
  TVozuNFSeX nfse;
  const struct {
    TVersaoNFSe versao;
    int classe;  // 0 none, 1 1.00, 2 2.03
  } casos[] = {{TVersaoNFSe::ve100, 1}, {TVersaoNFSe::ve203, 2}, {TVersaoNFSe::ve201, 0}, {TVersaoNFSe::ve204, 0}};
  for (const auto& c : casos) {
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proSimplISS, c.versao, false);
    const int classe = dynamic_cast<TVozuNFSeProviderSimplISS*>(p.get())      ? 1
                       : dynamic_cast<TVozuNFSeProviderSimplISS203*>(p.get()) ? 2
                                                                              : 0;
    EXPECT_EQ(classe, c.classe) << static_cast<int>(c.versao);
  }
}

// The message under "sis:" + its root when it is written in the exact
// form; any other form gives the empty element; an operation without a
// root of its own goes as it is.
TEST(SimplISSReenraizar, FormaExataDaRaiz) {
  const std::string ns(kNameSpaceSimplISS);
  const struct {
    TMetodo metodo;
    std::string entrada, saida;
  } casos[] = {
      {TMetodo::tmRecepcionar, "<nfse:EnviarLoteRpsEnvio xmlns:nfse=\"" + ns + "\"><nfse:LoteRps/></nfse:EnviarLoteRpsEnvio>",
       "<sis:EnviarLoteRpsEnvio><nfse:LoteRps/></sis:EnviarLoteRpsEnvio>"},
      {TMetodo::tmCancelarNFSe, "<nfse:CancelarNfseEnvio xmlns:nfse=\"" + ns + "\"><nfse:Pedido>1</nfse:Pedido></nfse:CancelarNfseEnvio>",
       "<sis:CancelarNfseEnvio><nfse:Pedido>1</nfse:Pedido></sis:CancelarNfseEnvio>"},
      // Another prefix, another attribute.
      {TMetodo::tmConsultarLote, "<x:ConsultarLoteRpsEnvio xmlns:x=\"" + ns + "\"><x:Protocolo>1</x:Protocolo></x:ConsultarLoteRpsEnvio>",
       "<sis:ConsultarLoteRpsEnvio></sis:ConsultarLoteRpsEnvio>"},
      {TMetodo::tmConsultarNFSe, "<nfse:ConsultarNfseEnvio xmlns:nfse=\"" + ns + "\" Id=\"1\"><nfse:a/></nfse:ConsultarNfseEnvio>",
       "<sis:ConsultarNfseEnvio></sis:ConsultarNfseEnvio>"},
      {TMetodo::tmGerar, "<GerarNfseEnvio/>", "<GerarNfseEnvio/>"},
  };
  for (const auto& c : casos) EXPECT_EQ(ReenraizarSimplISS(c.entrada, c.metodo), c.saida) << c.entrada;
}

// Its table of special regimes, both generations.
TEST_F(ProvedorSimplISS, TabelaDeRegimes) {
  for (const char* versao : {"1.00", "2.03"}) {
    SCOPED_TRACE(versao);
    if (std::string(versao) == "1.00") Preparar100(); else Preparar203();
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retImune), "10");
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retLucroReal), "");
    bool ok = false;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "7"), R::retTribFaturamentoVariavel);
    EXPECT_TRUE(ok);
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "13"), R::retNenhum);
    EXPECT_FALSE(ok);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retExigibSuspensaAdm),
              "12 - Exigibilidade suspensa por procedimento administrativo");
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(R::retLucroReal), "");
  }
}

// The six 1.00 operations: each message re-rooted in the operation
// element, the credentials after it (the user and password as text, the
// password masked where saved), the action under "/INfseService/", each
// message valid inside its root; the answers read as XML.
TEST_F(ProvedorSimplISS, SeisOperacoes100) {
  Preparar100();
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerLoginSenha);
  nfse.Configuracoes().Geral().Emitente().WSUser = "us\"&<r";
  Notas({"10"});
  // Its schema wants the service items.
  TItemServicoCollectionItem& item = *nfse.NotasFiscais().Items(0).NFSe().Servico.ItemServico.New();
  item.Descricao = "Consultoria & <apoio>";
  item.Quantidade = 1;
  item.ValorUnitario = 100;
  item.ValorTotal = 100;
  ASSERT_TRUE(SeisOperacoesABRASF100());

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    const char* raiz;
  } esperados[] = {{"RecepcionarLoteRps", "EnviarLoteRpsEnvio"},
                   {"ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsEnvio"},
                   {"ConsultarLoteRps", "ConsultarLoteRpsEnvio"},
                   {"ConsultarNfsePorRps", "ConsultarNfseRpsEnvio"},
                   {"ConsultarNfse", "ConsultarNfseEnvio"},
                   {"CancelarNfse", "CancelarNfseEnvio"}};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, false);
    EXPECT_EQ(pedidos[i]["soapaction"],
              std::string("http://www.sistema.com.br/Sistema.Ws.Nfse/INfseService/") + esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    const std::string raiz = esperados[i].raiz;
    EXPECT_NE(corpo.find("<sis:" + std::string(esperados[i].operacao) + "><sis:" + raiz + "><nfse:"), std::string::npos)
        << corpo.substr(0, 800);
    EXPECT_NE(corpo.find("</sis:" + raiz + "><sis:pParam><sis1:P1>us&quot;&amp;&lt;r</sis1:P1><sis1:P2>"),
              std::string::npos)
        << corpo.substr(0, 1500);
    for (const char* d : {"xmlns:sis=\"http://www.sistema.com.br/Sistema.Ws.Nfse\"",
                          "xmlns:sis1=\"http://www.sistema.com.br/Sistema.Ws.Nfse.Cn\"",
                          "xmlns:nfse=\"http://www.sistema.com.br/Nfse/arquivos/nfse_3.xsd\""})
      EXPECT_NE(corpo.find(d), std::string::npos) << d;
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The password as text in the body (what was sent), not in any file saved.
  TVozuXmlDocument doc;
  doc.LoadFromXml(std::string(pedidos[0]["corpo"]));
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("<sis1:P2>SenhaQ9&quot;&amp;&lt;</sis1:P2>"), std::string::npos);
  ConferirSegredosMascarados();
}

// 2.03: the asynchronous batch (each RPS signed, in the batch with its own
// root) and its query, the query by RPS and the cancellation, escaped in
// the standard wrapper under "/INfseService/".
TEST_F(ProvedorSimplISS, Lote203ConsultasECancelamento) {
  Preparar203();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(g.QuebradeLinha, "&#xD;&#xA;");
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteSincrono);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.03\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.03</versaoDados>"
            "</cabecalho>");
  Notas({"701"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota Cancelada");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarNfseRps", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.br/INfseService/") + operacoes[i]);
    EXPECT_NE(std::string(pedidos[i]["corpo"]).find("<nfseDadosMsg>&lt;"), std::string::npos);
  }
  // The RPS keeps its own root in the batch.
  const std::string lote = pedidos[0]["partes"][1]["xml"];
  EXPECT_NE(lote.find("<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"), std::string::npos) << lote;
}

// The 2.03 cancellation: only "Confirmacao" with its
// "DataHoraCancelamento" counts; the reply's "&" comes out escaped again.
class TSimplISS203Aberto : public TVozuNFSeProviderSimplISS203 {
 public:
  using TVozuNFSeProviderSimplISS203::TVozuNFSeProviderSimplISS203;
  using TVozuNFSeProviderSimplISS203::LerNfseCancelamento;
};

TEST(SimplISS203Cancelamento, SoConfirmacaoComDataHoraCancelamento) {
  const struct {
    const char* caso;
    const char* xml;
    bool sucesso;
    const char* situacao;
  } casos[] = {
      {"confirmacao", "<R><NfseCancelamento><Confirmacao><DataHoraCancelamento>2024-05-07T09:00:00"
                      "</DataHoraCancelamento></Confirmacao></NfseCancelamento></R>",
       true, "Nota Cancelada"},
      {"so a outra forma", "<R><NfseCancelamento><ConfirmacaoCancelamento><DataHora>2024-05-07T09:00:00</DataHora>"
                           "</ConfirmacaoCancelamento></NfseCancelamento></R>",
       false, ""},
      {"DataHora do ABRASF", "<R><NfseCancelamento><Confirmacao><DataHora>2024-05-07T09:00:00</DataHora>"
                             "</Confirmacao></NfseCancelamento></R>",
       false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TSimplISS203Aberto>(&nfse);
    TNFSeCancelaNFSeResponse r;
    r.DescSituacao = "antes";
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    p->LerNfseCancelamento(doc.Root(), r);
    EXPECT_EQ(r.SucessoCanc, c.sucesso);
    EXPECT_EQ(r.DescSituacao, c.situacao);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
