// The SilTecnologia ABRASF providers through the factory against the
// stand-in's rows written from the units: the message in CDATA in "xml"
// of the lower-camel operation element, no action, the answer under
// "return"; and the 2.03 emission's reading of a "return" text.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

class ProvedorSilTecnologia : public TRotaWsdlTeste {
 protected:
  void Preparar100() {
    TRotaWsdlTeste::Preparar({.Provedor = "SilTecnologia", .Versao = "1.00", .Rota = "siltecnologia",
                              .SemCertificado = true});
    provedor->GetConfigSchemas().Validar = false;
  }
  void Preparar203() {
    TRotaWsdlTeste::Preparar({.Provedor = "SilTecnologia", .Versao = "2.03", .Rota = "siltecnologia203"});
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST(FabricaSilTecnologia, PorVersao) {
  TVozuNFSeX nfse;
  const struct {
    TVersaoNFSe versao;
    int classe;  // 0 none, 1 1.00, 2 2.03
  } casos[] = {{TVersaoNFSe::ve100, 1}, {TVersaoNFSe::ve203, 2}, {TVersaoNFSe::ve202, 0}, {TVersaoNFSe::ve204, 0}};
  for (const auto& c : casos) {
    const auto p =
        TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proSilTecnologia, c.versao, false);
    const int classe = dynamic_cast<TVozuNFSeProviderSilTecnologia*>(p.get())      ? 1
                       : dynamic_cast<TVozuNFSeProviderSilTecnologia203*>(p.get()) ? 2
                                                                                   : 0;
    EXPECT_EQ(classe, c.classe) << static_cast<int>(c.versao);
  }
}

// The six 1.00 operations, each judged by the route; the cancellation
// read as the others, its confirmation inside "return".
TEST_F(ProvedorSilTecnologia, SeisOperacoes100) {
  Preparar100();
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_FALSE(provedor->GetConfigAssinar().AtributoIdDoProvedor);
  Notas({"10"});
  ASSERT_TRUE(SeisOperacoesABRASF100());
  TWebServices& ws = nfse.WebService();
  EXPECT_EQ(ws.CancelaNFSe.Erros().Count(), 0);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"recepcionarLoteRps", "consultarSituacaoLoteRPS", "consultarLoteRps",
                             "consultarNFSePorRPS", "consultarNfse",           "cancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    // The batch's signature, by "ID", refers to the whole message.
    ConferirPedido(pedidos[i], operacoes[i], i == 0);
    const auto& acao = pedidos[i]["soapaction"];
    EXPECT_EQ(acao, "\"\"") << acao;
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<ns2:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_NE(corpo.find("xmlns:ns2=\"http://ws.nfse.siltecnologia.com.br/\""), std::string::npos);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
}

// 2.03: the unit emission, the query by RPS and the cancellation in
// "nfse:" elements; the range query writes the final number even when it
// is the initial one; free-text line breaks as "\s\n".
TEST_F(ProvedorSilTecnologia, Emissao203EFaixaComNumeroFinal) {
  Preparar203();
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "\\s\\n");
  Notas({"701"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha um\nLinha dois";
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  const char* operacoes[] = {"gerarNfse", "consultarNfsePorRps", "consultarNfsePorFaixa", "cancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], false);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<nfse:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 600);
  }
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("Linha um\\s\\nLinha dois"), std::string::npos);
  EXPECT_NE(std::string(pedidos[2]["corpo"]).find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos)
      << pedidos[2]["corpo"];
  // Signed: the RPS and the cancellation, the queries too.
  for (size_t i : {0u, 1u, 2u, 3u})
    EXPECT_NE(std::string(pedidos[i]["corpo"]).find("<Signature"), std::string::npos) << operacoes[i];
}

class TSilTecnologia203Aberto : public TVozuNFSeProviderSilTecnologia203 {
 public:
  using TVozuNFSeProviderSilTecnologia203::TVozuNFSeProviderSilTecnologia203;
  using TVozuNFSeProviderSilTecnologia203::TratarRetornoEmitir;
};

// A failed emission whose answer is the "return" element gets its text as
// one more error without code; a successful one none.
TEST(SilTecnologia203Retorno, TextoDoReturnNumaEmissaoQueFalhou) {
  const struct {
    const char* caso;
    const char* retorno;
    const char* erros;
  } casos[] = {
      {"so o return", "<return>Lote recusado pelo servidor</return>", " Lote recusado pelo servidor\n"},
      {"mensagens do ABRASF sem return",
       "<EnviarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem>"
       "</MensagemRetorno></ListaMensagemRetorno></EnviarLoteRpsResposta>",
       "E1 Um\n"},
      {"sucesso com return", "<EnviarLoteRpsResposta><Protocolo>9</Protocolo><return>ok</return></EnviarLoteRpsResposta>",
       ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TSilTecnologia203Aberto>(&nfse);
    TNFSeEmiteResponse r;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
