// The Isaneto provider through the factory against the stand-in's
// "isaneto" row (its own description): every message's root content
// straight in the operation element, no header, no action, the ABRASF
// answer as the body; each message judged inside its root by the ABRASF
// schema and its signatures by xmlsec1.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kAbrasf = "http://www.abrasf.org.br/nfse.xsd";
const std::string kDsig = "http://www.w3.org/2000/09/xmldsig#";

// The SOAP body's content as sent.
std::string CorpoSoap(const std::string& envelope) {
  const size_t abre = envelope.find('>', envelope.find("Body")) + 1;
  return envelope.substr(abre, envelope.rfind("</", envelope.rfind("Body>")) - abre);
}
// The envelope's start tag.
std::string Envelope(const std::string& envelope) { return envelope.substr(0, envelope.find('>') + 1); }

class ProvedorIsaneto : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "Isaneto", .Versao = "2.03", .Rota = "isaneto"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderIsaneto203*>(provedor), nullptr);
    // No ABRASF 2.03 schema at hand: the route judges by the 2.02 one.
    provedor->GetConfigSchemas().Validar = false;
  }
};

// The batch: the request element declares the message namespace and ns2
// itself, the envelope nfse, nfse1 and xd; the batch and its signature
// travel unescaped, without the header or the message root.
TEST_F(ProvedorIsaneto, LoteSemCabecalhoNemRaizComAsDeclaracoesDoLote) {
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290202");
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  const std::string envio = p["corpo"];
  const std::string corpo = CorpoSoap(envio);
  EXPECT_EQ(corpo.rfind("<nfse:RecepcionarLoteRpsRequest xmlns=\"" + kAbrasf + "\" xmlns:ns2=\"" + kDsig +
                            "\"><LoteRps ",
                        0),
            0u)
      << corpo.substr(0, 300);
  EXPECT_EQ(corpo.find("EnviarLoteRpsEnvio"), std::string::npos);
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  EXPECT_EQ(corpo.find("&lt;LoteRps"), std::string::npos) << "escaped";
  EXPECT_EQ(corpo.find("&lt;Signature"), std::string::npos) << "escaped";
  const std::string env = Envelope(envio);
  const size_t nfse = env.find("xmlns:nfse=\"http://nfse.abrasf.org.br\"");
  const size_t nfse1 = env.find("xmlns:nfse1=\"" + kAbrasf + "\"");
  const size_t xd = env.find("xmlns:xd=\"" + kDsig + "\"");
  ASSERT_NE(nfse, std::string::npos) << env;
  EXPECT_LT(nfse, nfse1) << env;
  EXPECT_LT(nfse1, xd) << env;
  EXPECT_NE(xd, std::string::npos) << env;
  EXPECT_EQ(env.find("xmlns=\""), std::string::npos) << env;
  // A caller's quote, "&" and "<" arrive as text.
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
}

// The cancellation is the request element around the signed "Pedido"
// alone; the envelope declares nfse and the message namespace as default.
TEST_F(ProvedorIsaneto, CancelamentoSoOPedidoAssinado) {
  TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
  c.InfCancelamento().NumeroNFSe = "345";
  c.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(c);
  const auto p = Pedidos().back();
  ConferirPedido(p, "CancelarNfse", true);
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_TRUE(c.SucessoCanc);
  const std::string corpo = CorpoSoap(p["corpo"]);
  EXPECT_EQ(corpo.rfind("<nfse:CancelarNfseRequest><Pedido>", 0), 0u) << corpo.substr(0, 200);
  EXPECT_EQ(corpo.substr(corpo.size() - 36), "</Pedido></nfse:CancelarNfseRequest>") << corpo;
  EXPECT_NE(corpo.find("<Signature"), std::string::npos);
  EXPECT_EQ(corpo.find("CancelarNfseEnvio"), std::string::npos);
  const std::string env = Envelope(p["corpo"]);
  EXPECT_NE(env.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << env;
  EXPECT_NE(env.find("xmlns=\"" + kAbrasf + "\""), std::string::npos) << env;
  EXPECT_EQ(env.find("nfse1"), std::string::npos) << env;
  ConferirSegredosMascarados();
}

// The substitution: the signed "SubstituicaoNfse" (its RPS signed too)
// and its signature alone in the request element; the notes read from the
// answer.
TEST_F(ProvedorIsaneto, SubstituicaoComAsAssinaturasDoSistema) {
  Notas({"703"});
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(s);
  const auto p = Pedidos().back();
  ConferirPedido(p, "SubstituirNfse", true);
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");
  const std::string corpo = CorpoSoap(p["corpo"]);
  EXPECT_EQ(corpo.rfind("<nfse:SubstituirNfseRequest><SubstituicaoNfse", 0), 0u) << corpo.substr(0, 200);
  EXPECT_EQ(corpo.find("SubstituirNfseEnvio"), std::string::npos);
  // The substitution's and the RPS's signatures.
  size_t assinaturas = 0;
  for (size_t i = corpo.find("<Signature "); i != std::string::npos; i = corpo.find("<Signature ", i + 1)) ++assinaturas;
  EXPECT_EQ(assinaturas, 3u) << corpo;
}

// The unit emission and the query by RPS: read from the body's ABRASF
// answer; their messages unsigned.
TEST_F(ProvedorIsaneto, EmissaoUnitariaEConsultaPorRps) {
  Notas({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  ConferirPedido(Pedidos().back(), "GerarNfse", false);
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "345");
  EXPECT_EQ(CorpoSoap(Pedidos().back()["corpo"]).rfind("<nfse:GerarNfseRequest><Rps>", 0), 0u);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "17";
  r.Serie = "A";
  r.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.NumeroNota, "345");
  EXPECT_EQ(CorpoSoap(Pedidos().back()["corpo"]).rfind("<nfse:ConsultarNfsePorRpsRequest><IdentificacaoRps>", 0), 0u);
}

// The answer's accented letters reach the reader bare.
TEST_F(ProvedorIsaneto, RespostaSemAcentos) {
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ConferirPedido(Pedidos().back(), "ConsultarLoteRps", false);
  EXPECT_FALSE(l.Sucesso);
  ASSERT_EQ(l.Erros().Count(), 1) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.Erros()[0]->Codigo, "E86");
  EXPECT_EQ(l.Erros()[0]->Descricao, "Numero do protocolo nao encontrado");
  EXPECT_EQ(l.Erros()[0]->Correcao, "Confira o protocolo de recepcao");
}

// A fault or a page in place of the answer is no success.
TEST_F(ProvedorIsaneto, FalhasNaoSaoSucesso) {
  for (const char* modo : {"fault", "html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.InfCancelamento().NumeroNFSe = "345";
    c.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_FALSE(c.Sucesso);
    EXPECT_GT(c.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
