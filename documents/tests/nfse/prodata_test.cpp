// The Prodata provider through the factory against the stand-in's
// "prodata" row (its own description): the standard wrapper under the
// prefix ser in the system's service namespace, actions that namespace +
// "/" + operation, each message judged by the ABRASF 2.01 schema and its
// signatures by xmlsec1.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kServico(kNameSpaceServicoProdata);

class ProvedorProdata : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "Prodata", .Versao = "2.01", .Rota = "prodata"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderProdata201*>(provedor), nullptr);
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorProdata, WrapperEmSerComAcoesDoSistema) {
  TWebServices& ws = nfse.WebService();
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteAssincrono);
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  // Its range answer under the system's own element.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.NumeroNota, "345");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

  const struct {
    const char* operacao;
    bool assinado;
  } esperados[] = {{"RecepcionarLoteRps", true},
                   {"ConsultarNfsePorRps", false},
                   {"ConsultarNfsePorFaixa", false},
                   {"CancelarNfse", true}};
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), std::size(esperados));
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    ConferirPedido(p, esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(p["soapaction"], kServico + "/" + esperados[i].operacao);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:ser=\"" + kServico + "\""), std::string::npos) << corpo.substr(0, 400);
    EXPECT_NE(corpo.find(std::string("<ser:") + esperados[i].operacao + "Request><nfseCabecMsg>"), std::string::npos);
    // The header of the 2.01 versions.
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.01</versaoDados>"), std::string::npos);
  }
  EXPECT_NE(std::string(pedidos[0]["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  ConferirSegredosMascarados();
}

// A fault or a page in place of the answer is no success.
TEST_F(ProvedorProdata, FalhasNaoSaoSucesso) {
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

// The substitution: its RPS and the substitution signed, and verified.
TEST_F(ProvedorProdata, SubstituicaoAssinada) {
  Notas({"703"});
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(s);
  const auto p = Pedidos().back();
  ConferirPedido(p, "SubstituirNfse", true);
  EXPECT_EQ(p["soapaction"], kServico + "/SubstituirNfse");
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
