// The Coplan ABRASF 2.01 provider through the factory against the
// stand-in's WSDL-driven route (row "coplan"): the route takes the actions,
// the operation element and its request element from the WSDL, unwraps the
// two CDATA sections inside the request element, judges them with the
// ABRASF 2.01 schema and checks their signatures; it answers in CDATA.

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

using conv::TMetodo;

size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
  size_t n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

class Coplan : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao) {
    TRotaWsdlTeste::Preparar({.Provedor = "Coplan",
                              .Versao = "2.01",
                              .Rota = "coplan",
                              .EsquemaABRASF = "nfse_v2_01.xsd",
                              // It presents no client certificate.
                              .SemCertificado = true},
                             homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderCoplan201*>(provedor), nullptr);
  }
};

// Batch, query by RPS and cancellation in each environment: "trib" is
// "Tributario" in both, "trib1" the environment's; header and message go
// unescaped in their CDATA sections, and the CDATA answer is read.
TEST_F(Coplan, EmissaoConsultaECancelamentoEmCadaAmbiente) {
  const struct {
    bool homologacao;
    const char* trib1;
  } casos[] = {{true, "TributarioGx16New"}, {false, "Tributario_PRODUCAO_FULL"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.trib1);
    Preparar(c.homologacao);
    nfse.NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
    }
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, "202701010201");
    auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], "RECEPCIONARLOTERPS");
    EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WEB_SERVICE.RECEPCIONARLOTERPS");
    EXPECT_EQ(p["elemento"], "{Tributario}nfse_web_service.RECEPCIONARLOTERPS");
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:trib=\"Tributario\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find(std::string("xmlns:trib1=\"") + c.trib1 + "\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<trib:nfse_web_service.RECEPCIONARLOTERPS><trib:Recepcionarloterpsrequest>"
                         "<trib1:nfseCabecMsg><![CDATA[<cabecalho"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("]]></trib1:nfseCabecMsg><trib1:nfseDadosMsg><![CDATA[<EnviarLoteRpsEnvio"), std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("]]></trib1:nfseDadosMsg></trib:Recepcionarloterpsrequest>"
                         "</trib:nfse_web_service.RECEPCIONARLOTERPS>"),
              std::string::npos)
        << corpo;
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_EQ(p["partes"][0]["nome"], "nfseCabecMsg");
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    // The header is rebuilt for 2.01; the caller's text arrives as text.
    const std::string cabecalho = p["partes"][0]["xml"], lote = p["partes"][1]["xml"];
    EXPECT_NE(cabecalho.find("versao=\"2.01\""), std::string::npos) << cabecalho;
    EXPECT_NE(cabecalho.find("<versaoDados>2.01</versaoDados>"), std::string::npos) << cabecalho;
    EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    // Each RPS and the batch are signed.
    EXPECT_EQ(Ocorrencias(lote, "<Signature "), 3u) << lote;

    TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
    rps.NumRPS = "701";
    rps.Serie = "A1";
    rps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
    p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "CONSULTARNFSEPORRPS");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(rps.Resumos().Count(), 1);
    EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");
    EXPECT_EQ(rps.Resumos()[0]->CodigoVerificacao, "AB12CD34");

    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "CANCELARNFSE");
    EXPECT_EQ(p["soapaction"], "Tributarioaction/ANFSE_WEB_SERVICE.CANCELARNFSE");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  }
}

// A range of one note still names its final number; the list answer is
// read from its CDATA.
TEST_F(Coplan, FaixaDeUmaNotaAindaComNumeroFinal) {
  Preparar(true);
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  q.InfConsultaNFSe().NumeroIniNFSe = "345";
  q.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CONSULTARNFSEFAIXA");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_NE(msg.find("<NumeroNfseInicial>345</NumeroNfseInicial><NumeroNfseFinal>345</NumeroNfseFinal>"),
            std::string::npos)
      << msg;
  ASSERT_EQ(q.Resumos().Count(), 1);
  EXPECT_EQ(q.Resumos()[0]->NumeroNota, "345");
}

// The reply's clean-up: the Body's content, the first XML declaration
// (only the first of two equal ones), every CDATA marker.
TEST_F(Coplan, LimpezaDaResposta) {
  Preparar(true);
  auto ws = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string envelope =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<Recepcionarloterpsresponse xmlns=\"Tributario\"><outputXML><![CDATA[" +
      decl + "<A>1</A>]]></outputXML><outputXML><![CDATA[" + decl +
      "<B>2</B>]]></outputXML></Recepcionarloterpsresponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  const std::string r = ws->TratarXmlRetornado(envelope);
  EXPECT_EQ(Ocorrencias(r, "<?xml"), 1u) << r;
  EXPECT_EQ(r.find("CDATA"), std::string::npos) << r;
  EXPECT_EQ(r.find("]]>"), std::string::npos) << r;
  EXPECT_NE(r.find("<outputXML><A>1</A></outputXML><outputXML>" + decl + "<B>2</B></outputXML>"), std::string::npos)
      << r;
}

// The ten operations are offered with their own element, request element
// and action; the others are the base client's refusal.
TEST_F(Coplan, OperacoesDaTabelaEAsQueNaoHa) {
  Preparar(false);
  const struct {
    TMetodo metodo;
    std::string (TVozuNFSeXWebservice::*chamar)(const std::string&, const std::string&);
    const char* servico;
    const char* pedido;
  } casos[] = {
      {TMetodo::tmRecepcionarSincrono, &TVozuNFSeXWebservice::RecepcionarLoteRpsSincrono, "RECEPCIONARLOTERPSSINCRONO",
       "Recepcionarloterpssincronorequest"},
      {TMetodo::tmGerar, &TVozuNFSeXWebservice::GerarNFSe, "GERARNFSE", "Gerarnfserequest"},
      {TMetodo::tmConsultarLote, &TVozuNFSeXWebservice::ConsultarLoteRps, "CONSULTARLOTERPS", "Consultarloterpsrequest"},
      {TMetodo::tmConsultarNFSeServicoPrestado, &TVozuNFSeXWebservice::ConsultarNFSeServicoPrestado,
       "CONSULTARNFSESERVICOPRESTADO", "Consultarnfseservicoprestadorequest"},
      {TMetodo::tmConsultarNFSeServicoTomado, &TVozuNFSeXWebservice::ConsultarNFSeServicoTomado,
       "CONSULTARNFSESERVICOTOMADO", "Consultarnfseservicotomadorequest"},
      {TMetodo::tmSubstituirNFSe, &TVozuNFSeXWebservice::SubstituirNFSe, "SUBSTITUIRNFSE", "Substituirnfserequest"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servico);
    auto ws = provedor->CriarServiceClient(c.metodo);
    try {
      ((*ws).*c.chamar)("<cabecalho/>", "<M>1</M>");
    } catch (const std::exception&) {
      // The made-up message fails the schema: refused, logged.
    }
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], c.servico);
    EXPECT_EQ(p["soapaction"], std::string("Tributarioaction/ANFSE_WEB_SERVICE.") + c.servico);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(std::string("<trib:nfse_web_service.") + c.servico + "><trib:" + c.pedido +
                         "><trib1:nfseCabecMsg><![CDATA[<cabecalho/>]]></trib1:nfseCabecMsg><trib1:nfseDadosMsg>"
                         "<![CDATA[<M>1</M>]]></trib1:nfseDadosMsg></trib:" + c.pedido + "></trib:nfse_web_service." +
                         c.servico + ">"),
              std::string::npos)
        << corpo;
  }
  for (TMetodo m : {TMetodo::tmConsultarSituacao, TMetodo::tmConsultarNFSe, TMetodo::tmConsultarLinkNFSe}) {
    auto ws = provedor->CriarServiceClient(m);
    EXPECT_THROW(ws->ConsultarSituacaoLoteRps("", "<M/>"), std::exception);
    EXPECT_THROW(ws->ConsultarNFSe("", "<M/>"), std::exception);
  }
}

// A bad answer is an error of the run, never a success.
TEST_F(Coplan, RespostaRuimEErro) {
  for (const char* modo : {"vazio", "http500", "fault"}) {
    SCOPED_TRACE(modo);
    Preparar(true);
    Falhar("CONSULTARNFSEPORRPS", modo);
    TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
    rps.NumRPS = "701";
    rps.Serie = "A1";
    rps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(rps.Sucesso);
    EXPECT_GT(rps.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
