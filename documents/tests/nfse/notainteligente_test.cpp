// The NotaInteligente provider through the factory against the stand-in's
// "notainteligente" rows (its own descriptions, one per environment):
// unprefixed operation elements in the city's namespace of the environment
// with the escaped message in "Body", the bare name as action, the whole
// answer body as the reply.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kProducao = "urn:vero:notainteligente";
const std::string kHomologacao = "urn:vero:notainteligente:homologacao";

// The envelope's start tag.
std::string Envelope(const std::string& envelope) { return envelope.substr(0, envelope.find('>') + 1); }

class ProvedorNotaInteligente : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao, const std::string& linhas = "ProNameSpace=" + kProducao + "\nHomNameSpace=" +
                                                                 kHomologacao + "\n") {
    TRotaWsdlTeste::Preparar({.Provedor = "NotaInteligente", .Versao = "2.00",
                              .Rota = homologacao ? "notainteligente_hom" : "notainteligente", .LinhasCidade = linhas},
                             homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderNotaInteligente200*>(provedor), nullptr);
    // The route judges with the ABRASF 2.01 schema.
    provedor->GetConfigSchemas().Validar = false;
  }
  void OperacoesNoAmbiente(bool homologacao);
};

// Each environment sends in its own namespace, declared on the envelope;
// the operations the system offers, each answered.
void ProvedorNotaInteligente::OperacoesNoAmbiente(bool homologacao) {
  {
    Preparar(homologacao);
    TWebServices& ws = nfse.WebService();
    Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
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

    ws.ConsultaLoteRps.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);

    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
    EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

    const struct {
      const char* operacao;
      bool assinado;
    } esperados[] = {
        {"RecepcionarLoteRps", true}, {"GerarNfse", true}, {"ConsultarLoteRps", false}, {"CancelarNfse", true}};
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), std::size(esperados));
    const std::string& ns = homologacao ? kHomologacao : kProducao;
    for (size_t i = 0; i < pedidos.size(); ++i) {
      const auto& p = pedidos[i];
      ConferirPedido(p, esperados[i].operacao, esperados[i].assinado);
      EXPECT_EQ(p["soapaction"], esperados[i].operacao);
      const std::string corpo = p["corpo"];
      EXPECT_NE(Envelope(corpo).find(" xmlns=\"" + ns + "\""), std::string::npos) << Envelope(corpo);
      EXPECT_NE(corpo.find(std::string("<") + esperados[i].operacao + "><Body>&lt;"), std::string::npos)
          << corpo.substr(0, 600);
      EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
    }
    // Escaped once more into "Body", the caller's text arrives as text.
    EXPECT_NE(std::string(pedidos[0]["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    ConferirSegredosMascarados();
  }
}

TEST_F(ProvedorNotaInteligente, OperacoesNoNameSpaceDeProducao) { OperacoesNoAmbiente(false); }
TEST_F(ProvedorNotaInteligente, OperacoesNoNameSpaceDeHomologacao) { OperacoesNoAmbiente(true); }

// An empty namespace text is still declared, empty.
TEST_F(ProvedorNotaInteligente, NameSpaceVazioAindaDeclarado) {
  Preparar(false, "");
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(l);
  const std::string env = Envelope(Pedidos().back()["corpo"]);
  EXPECT_NE(env.find(" xmlns=\"\""), std::string::npos) << env;
}

// The services it does not offer end as X999 with the base's text, and
// nothing is sent; the answer body is taken whole, whatever its element.
TEST_F(ProvedorNotaInteligente, ServicosNaoOferecidosERespostaInteira) {
  Preparar(false);
  TWebServices& ws = nfse.WebService();
  EXPECT_FALSE(provedor->GetConfigGeral().ServicosDisponibilizados.ConsultarRps);
  EXPECT_FALSE(provedor->GetConfigGeral().ServicosDisponibilizados.EnviarLoteSincrono);
  EXPECT_FALSE(provedor->GetConfigGeral().ConsultarNFSeAposCancelar);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(ws.ConsultaNFSeporRps.Erros().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Erros()[0]->Codigo, "X999");
  EXPECT_NE(ws.ConsultaNFSeporRps.Erros()[0]->Descricao.find("não implementado para este provedor"), std::string::npos)
      << ws.ConsultaNFSeporRps.Erros()[0]->Descricao;
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_EQ(ws.ConsultaNFSe.Erros().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSe.Erros()[0]->Codigo, "X999");
  EXPECT_TRUE(Pedidos().empty());

  // An error page in place of the answer is read as it comes: no success.
  Falhar("CancelarNfse", "fault");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_FALSE(ws.CancelaNFSe.Sucesso);
  EXPECT_GT(ws.CancelaNFSe.Erros().Count(), 0);
}

// The substitution: its RPS and the substitution signed, and verified.
TEST_F(ProvedorNotaInteligente, SubstituicaoAssinada) {
  Preparar(false);
  Notas({"703"});
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(s);
  const auto p = Pedidos().back();
  ConferirPedido(p, "SubstituirNfse", true);
  EXPECT_EQ(p["soapaction"], "SubstituirNfse");
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
