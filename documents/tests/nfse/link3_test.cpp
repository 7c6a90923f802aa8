// The Link3 provider through the factory against the stand-in's "link3"
// row (lower-camel operations holding the escaped message itself, the bare
// name as action, the ABRASF 2.02 schema and xmlsec1 on the messages), its
// answers walked through "return" and "outputXML".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {


class ProvedorLink3 : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "Link3", .Versao = "2.00", .Rota = "link3", .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
};

TEST_F(ProvedorLink3, OperacoesEmCamelCaseComAMensagemNoElemento) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderLink3200*>(provedor), nullptr);
  TWebServices& ws = nfse.WebService();
  const struct {
    TmodoEnvio modo;
    const char* acao;
  } emissoes[] = {{TmodoEnvio::meLoteAssincrono, "recepcionarLoteRps"},
                  {TmodoEnvio::meLoteSincrono, "recepcionarLoteRpsSincrono"},
                  {TmodoEnvio::meUnitario, "gerarNfse"}};
  for (const auto& c : emissoes) {
    SCOPED_TRACE(c.acao);
    if (c.modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << std::string(p["corpo"]);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], c.acao);
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true);
    // The batch's own signature (its Id is the batch's) verifies inside
    // the message; the RPS have no Id of their own to sign by.
    const std::string xml = p["partes"][0]["xml"];
    if (c.modo != TmodoEnvio::meUnitario) {
      pasta.Write("link3.xml", xml);
      const auto r = pasta.Run("xmlsec1 --verify --trusted-pem '" + (servidor.Pasta() / "clientes.pem").string() +
                               "' --id-attr:Id http://www.abrasf.org.br/nfse.xsd:LoteRps --node-xpath "
                               "\"(//*[local-name()='Signature'])[last()]\" link3.xml 2>&1");
      EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << r.output;
      EXPECT_NE(xml.find("<Reference URI=\"#Lote_12\""), std::string::npos);
    }
    EXPECT_NE(xml.find("<Signature"), std::string::npos);
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<tns:" + std::string(c.acao) + ">&lt;"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("xmlns:tns=\"http://nfse.link3.com.br/\""), std::string::npos) << corpo;
  }
  // The answer reached through return and outputXML.
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(Pedidos().back()["soapaction"], "consultarNfsePorRps");
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  EXPECT_NE(std::string(Pedidos().back()["partes"][0]["xml"]).find("<Signature"), std::string::npos);
  for (const auto& q : Pedidos()) EXPECT_EQ(std::string(q["corpo"]).find("cabecalho"), std::string::npos);
  ConferirSegredosMascarados();
}

// A bad answer is the run's error, not a success.
TEST_F(ProvedorLink3, RespostaRuimEErro) {
  Preparar();
  for (const char* modo : {"vazio", "http500", "fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("consultarNfsePorRps", modo);
    nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
    nfse.WebService().ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(nfse.WebService().ConsultaNFSeporRps.Sucesso);
    EXPECT_GT(nfse.WebService().ConsultaNFSeporRps.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
