// The NEAInformatica provider through the factory against the stand-in's
// "neainformatica" row (its own description): the message as CDATA in an
// element named after its request message, no header, no action, each
// message judged by the ABRASF schema and its signatures by xmlsec1.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorNEAInformatica : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "NEAInformatica", .Versao = "2.00", .Rota = "neainformatica"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderNEAInformatica200*>(provedor), nullptr);
    // The route judges with the ABRASF 2.01 schema.
    provedor->GetConfigSchemas().Validar = false;
  }
};

// Every operation: the operation element and its one parameter element
// holding the message unescaped in CDATA; no header, no action.
TEST_F(ProvedorNEAInformatica, MensagemEmCDATASemCabecalhoNemAcao) {
  TWebServices& ws = nfse.WebService();
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>\r\nLinha tres";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");

  Notas({"19"});
  ws.Emite.Clear();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

  const struct {
    const char* operacao;
    const char* abre;
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRps", "<nfse:RecepcionarLoteRps><EnviarLoteRpsEnvio><![CDATA[<EnviarLoteRpsEnvio", true},
      {"GerarNfse", "<nfse:GerarNfse><GerarNfseEnvio><![CDATA[<GerarNfseEnvio", true},
      {"ConsultarNfsePorRps", "<nfse:ConsultarNfsePorRps><ConsultarNfsePorRpsEnvio><![CDATA[<ConsultarNfseRpsEnvio", false},
      {"ConsultarLoteRps", "<nfse:ConsultarLoteRps><ConsultarLoteRpsEnvio><![CDATA[<ConsultarLoteRpsEnvio", false},
      {"ConsultarNfsePorFaixa", "<nfse:ConsultarNfsePorFaixa><ConsultarNfsePorFaixaEnvio><![CDATA[<ConsultarNfseFaixaEnvio",
       false},
      {"CancelarNfse", "<nfse:CancelarNfse><CancelarNfseEnvio><![CDATA[<CancelarNfseEnvio", true},
  };
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), std::size(esperados));
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    ConferirPedido(p, esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(esperados[i].abre), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("nfseCabecMsg"), std::string::npos);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
    EXPECT_NE(corpo.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos);
  }
  // Inside the section the message is XML as written: the caller's quote,
  // "&" and "<" are its text, its line break the system's "|".
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;|Linha tres"), std::string::npos) << lote;
  ConferirSegredosMascarados();
}

// A fault or a page in place of the answer is no success.
TEST_F(ProvedorNEAInformatica, FalhasNaoSaoSucesso) {
  for (const char* modo : {"fault", "html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = "345";
    c.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_FALSE(c.Sucesso);
    EXPECT_GT(c.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
