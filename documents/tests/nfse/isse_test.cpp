// The ISSe provider through the factory against the stand-in's WSDL-driven
// route (row "isse", its description written from the unit, namespace and
// action root "urn:isse:nfse"): the city's SoapAction entry gives both the
// namespace of the operation element and the action; the emissions travel
// in CDATA, the others escaped, each judged by the ABRASF 2.01 schema.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

class ISSe : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao, const std::string& acaoHom = "urn:isse:nfse") {
    TRotaWsdlTeste::Preparar({.Provedor = "ISSe",
                              .Versao = "2.01",
                              .Rota = "isse",
                              .LinhasCidade = "ProSoapAction=urn:isse:producao\nHomSoapAction=" + acaoHom + "\n",
                              .EsquemaABRASF = "nfse_v2_01.xsd"},
                             homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSe201*>(provedor), nullptr);
  }

  TNFSeConsultaNFSeporRpsResponse& ConsultarRps() {
    TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
    rps.Erros().Clear();
    rps.NumRPS = "701";
    rps.Serie = "A1";
    rps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    return rps;
  }
};

// The batch in CDATA without header, the query and the cancellation
// escaped, each under the city's namespace and action; the route takes
// them from its description, judges and verifies them.
TEST_F(ISSe, EmiteConsultaECancelaNoNameSpaceDaAcaoDaCidade) {
  Preparar(true);
  for (const char* n : {"701", "702"}) {
    TNFSe& nota = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(nota, n);
    nota.Servico.Discriminacao = "Linha \"um\" & <dois>\nLinha tres";
  }
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290202");
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "urn:isse:nfse#EnviarLoteRps");
  EXPECT_EQ(p["elemento"], "{urn:isse:nfse}EnviarLoteRps");
  std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns:ws=\"urn:isse:nfse\""), std::string::npos) << corpo.substr(0, 400);
  EXPECT_NE(corpo.find("<ws:EnviarLoteRps><xml><![CDATA[<EnviarLoteRpsEnvio"), std::string::npos)
      << corpo.substr(0, 600);
  EXPECT_EQ(corpo.find("nfseCabecMsg"), std::string::npos);
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  // The caller's text as text; its line break as the system's four
  // characters.
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;\\s\\nLinha tres"),
            std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& rps = ConsultarRps();
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "urn:isse:nfse#ConsultarNfseRps");
  corpo = p["corpo"];
  EXPECT_NE(corpo.find("<ws:ConsultarNfseRps><xml>&lt;ConsultarNfseRpsEnvio"), std::string::npos)
      << corpo.substr(0, 600);
  ASSERT_EQ(rps.Resumos().Count(), 1);
  EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");

  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "urn:isse:nfse#CancelarNfse");
  corpo = p["corpo"];
  EXPECT_NE(corpo.find("<ws:CancelarNfse><xml>&lt;CancelarNfseEnvio"), std::string::npos) << corpo.substr(0, 600);
  EXPECT_EQ(corpo.find("CDATA"), std::string::npos);
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
}

// Production takes the production address for both the namespace and the
// action (which the route, described for the homologation one, refuses);
// an empty address declares no prefix (a prefix bound to nothing is no
// XML) and leaves the action the bare suffix, and the request still goes.
TEST_F(ISSe, NameSpaceEAcaoSeguemOAmbiente) {
  const struct {
    bool homologacao;
    const char* acaoHom;
    const char* declaracao;
    const char* acao;
  } casos[] = {
      {true, "urn:isse:nfse", "xmlns:ws=\"urn:isse:nfse\"", "urn:isse:nfse#ConsultarNfseRps"},
      {false, "urn:isse:nfse", "xmlns:ws=\"urn:isse:producao\"", "urn:isse:producao#ConsultarNfseRps"},
      {true, "", "", "#ConsultarNfseRps"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.acao);
    Preparar(c.homologacao, c.acaoHom);
    TNFSeConsultaNFSeporRpsResponse& rps = ConsultarRps();
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0]["soapaction"], c.acao);
    const std::string corpo = pedidos[0]["corpo"];
    if (*c.declaracao) {
      EXPECT_NE(corpo.find(c.declaracao), std::string::npos) << corpo;
    } else {
      EXPECT_EQ(corpo.find("xmlns:ws"), std::string::npos) << corpo;
    }
    EXPECT_EQ(rps.Sucesso, c.homologacao && *c.acaoHom) << ErrosDaRespostaNFSe(rps);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
