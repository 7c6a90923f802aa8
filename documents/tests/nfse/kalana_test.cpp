// The Kalana provider through the factory against the stand-in's row (a
// description written from the unit): the key in the message, the batch
// and three queries as their message's inner elements under the service's
// own root (the key after them in the situation query), the NFS-e query
// and the cancellation escaped with the header and read from "outputXML".

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNameSpace = "urn:vero:kalana";

class ProvedorKalana : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "Kalana",
                              .Rota = "kalana",
                              .LinhasProvedor = "ProNameSpace=" + kNameSpace + "\nHomNameSpace=" + kNameSpace + "\n",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/kalana"});
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorKalana, EveryOperationReachesTheServiceWithTheKeyAndReadsItsAnswer) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderKalana*>(provedor), nullptr);
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.NumeroNota, "201");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc || ws.CancelaNFSe.DataCanc > 0);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    const char* inicio;  // the operation element as it opens
  } esperados[] = {
      {"EnviarLoteRpsEnvio", "<wsn:EnviarLoteRpsEnvio><Chave>"},
      // The key after the inner elements here.
      {"ConsultarSituacaoLoteRpsEnvio", "<wsn:ConsultarSituacaoLoteRpsEnvio><Prestador>"},
      {"ConsultarLoteRpsEnvio", "<wsn:ConsultarLoteRpsEnvio><Chave>"},
      {"ConsultarNfsePorRpsEnvio", "<wsn:ConsultarNfsePorRpsEnvio><Chave>"},
      {"ConsultarNfseRequest", "<wsn:ConsultarNfseRequest><nfseCabecMsg>&lt;cabecalho"},
      {"CancelarNfseRequest", "<wsn:CancelarNfseRequest><nfseCabecMsg>&lt;cabecalho"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i].value("operacao", ""), esperados[i].operacao);
    EXPECT_EQ(pedidos[i].value("recusa", "?"), "") << pedidos[i].dump().substr(0, 600);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(esperados[i].inicio), std::string::npos) << corpo.substr(0, 600);
    // The envelope declares wsn for every operation.
    EXPECT_NE(corpo.find("xmlns:wsn=\"" + kNameSpace + "\""), std::string::npos);
    // No ABRASF root nor its namespace in the first four.
    if (i < 4) {
      EXPECT_EQ(corpo.find("abrasf"), std::string::npos) << corpo.substr(0, 600);
    }
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
  }
  const std::string situacao = pedidos[1]["corpo"];
  EXPECT_NE(situacao.find("</Protocolo><Chave>"), std::string::npos) << situacao;
  // The escaped NFS-e query passed the ABRASF schema.
  EXPECT_EQ(pedidos[4]["partes"].back()["valido"], true) << pedidos[4]["partes"].back()["erro_xsd"];
  ConferirSegredosMascarados();
}

TEST_F(ProvedorKalana, TheKeyArrivesAsTextAndIsMaskedInTheSavedRequest) {
  Preparar();
  nfse.WebService().ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  TVozuXmlDocument doc;
  doc.LoadFromXml(std::string(pedidos[0]["corpo"]));
  const TVozuXmlNode* body = doc.Root()->ChildNodes().FindLocal("Body");
  ASSERT_NE(body, nullptr);
  const TVozuXmlNode* chave = body->ChildNodes().FindLocal("ConsultarLoteRpsEnvio")->ChildNodes().FindLocal("Chave");
  ASSERT_NE(chave, nullptr);
  EXPECT_EQ(chave->Content(), kChaveAcessoTeste);
  const std::string salvos = Salvos();
  EXPECT_NE(salvos.find("<Chave>********</Chave>"), std::string::npos) << salvos.substr(0, 3000);
  ConferirSegredosMascarados();
}

}  // namespace
}  // namespace vero::documents::nfse::testes
