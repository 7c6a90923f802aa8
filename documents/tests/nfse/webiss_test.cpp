// The WebISS providers through the factory against the stand-in: 1.00 on
// its .NET service (header and message escaped in "cabec" and "msg", the
// system's schemas over each message), 2.02 on Campina Grande's
// description (the sending operations in CDATA, the rest escaped).

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

class ProvedorWebISS : public TRotaWsdlTeste {
 protected:
  void Preparar100() {
    TRotaWsdlTeste::Preparar({.Provedor = "WebISS", .Versao = "1.00", .Rota = "webiss",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/WEBISS"});
  }
  void Preparar202() {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "WebISS", .Versao = "2.02", .Rota = "webiss202", .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
};

TEST(FabricaWebISS, SoAVersaoDecide) {
  TVozuNFSeX nfse;
  const struct {
    TVersaoNFSe versao;
    bool api;
    int classe;  // 0 none, 1 1.00, 2 2.02
  } casos[] = {{TVersaoNFSe::ve100, false, 1}, {TVersaoNFSe::ve100, true, 1}, {TVersaoNFSe::ve202, false, 2},
               {TVersaoNFSe::ve202, true, 2},  {TVersaoNFSe::ve203, false, 0}, {TVersaoNFSe::ve204, true, 0}};
  for (const auto& c : casos) {
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proWebISS, c.versao, c.api);
    const int classe = dynamic_cast<TVozuNFSeProviderWebISS*>(p.get())      ? 1
                       : dynamic_cast<TVozuNFSeProviderWebISS202*>(p.get()) ? 2
                                                                            : 0;
    EXPECT_EQ(classe, c.classe) << static_cast<int>(c.versao) << " " << c.api;
  }
}

TEST_F(ProvedorWebISS, Configuracao100) {
  Preparar100();
  EXPECT_EQ(provedor->GetConfigGeral().MaxRpsUnitario, 3);
  EXPECT_TRUE(provedor->GetConfigAssinar().LoteRps && provedor->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse\"><versaoDados>1.00</versaoDados>"
            "</cabecalho>");
  const TConfigSchemas& s = provedor->GetConfigSchemas();
  EXPECT_TRUE(s.Validar);
  EXPECT_EQ(s.Recepcionar, "servico_enviar_lote_rps_envio.xsd");
  EXPECT_EQ(s.GerarNFSe, "servico_gerar_nfse_envio.xsd");
  EXPECT_EQ(s.SubstituirNFSe, "***");
  EXPECT_EQ(s.ConsultarNFSePorFaixa, "***");
}

// The six 1.00 operations: escaped header and message in the element of
// the service's default namespace, the action under its interface, each
// message valid by the system's schema; the batch signed and verified.
TEST_F(ProvedorWebISS, SeisOperacoes100) {
  Preparar100();
  Notas({"10"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ASSERT_TRUE(SeisOperacoesABRASF100());

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse",           "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://tempuri.org/INfseServices/") + operacoes[i]);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<") + operacoes[i] + " xmlns=\"http://tempuri.org/\"><cabec>&lt;cabecalho"),
              std::string::npos)
        << corpo.substr(0, 600);
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    EXPECT_EQ(pedidos[i]["partes"][1]["valido"], true) << pedidos[i]["partes"][1]["erro_xsd"];
  }
  EXPECT_NE(std::string(pedidos[0]["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
}

// The unit limit is three RPS; the ABRASF 1.00 family sends no unit
// message, so that mode is refused before anything is sent. A service
// outside the schema table is refused too.
TEST_F(ProvedorWebISS, EnvioUnitarioEServicoSemEsquemaNaoSaem) {
  Preparar100();
  TWebServices& ws = nfse.WebService();
  EXPECT_EQ(provedor->GetConfigGeral().MaxRpsUnitario, 3);
  Notas({"1", "2", "3"});
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.Emite), "X001 Serviço não implementado pelo Provedor.\n");
  TNFSeSubstituiNFSeResponse& s = ws.SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "201";
  s.InfCancelamento().CodCancelamento = "1";
  Notas({"5"});
  try {
    provedor->SubstituiNFSe();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(s.Sucesso);
  EXPECT_TRUE(Pedidos().empty());
}

// 2.02: the unit emission in CDATA, the query and the cancellation
// escaped, each with the standard action and answer.
TEST_F(ProvedorWebISS, Emissao202EmCDATAConsultasEscapadas) {
  Preparar202();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderWebISS202*>(provedor), nullptr);
  Notas({"701"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const struct {
    const char* operacao;
    const char* dados;
    bool assinado;
  } esperados[] = {{"GerarNfse", "<nfseDadosMsg><![CDATA[<", true},
                   {"ConsultarNfsePorRps", "<nfseDadosMsg>&lt;", false},
                   {"CancelarNfse", "<nfseDadosMsg>&lt;", true}};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.br/") + esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(esperados[i].dados), std::string::npos) << corpo.substr(0, 600);
  }
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("<nfseCabecMsg><![CDATA[<cabecalho versao=\"2.02\""),
            std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
