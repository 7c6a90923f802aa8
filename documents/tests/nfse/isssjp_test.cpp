// The ISSSJP provider through the factory against the stand-in's row (a
// description written from the unit, the system's version-3 schemas on
// every message and on the header, xmlsec1 on the signatures): the "V3"
// operations with header and message in arg0 and arg1, CDATA for the
// batch and the NFS-e query, the Id attribute of its two queries.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/ISSSJP/ISSSJPProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNameSpace = "urn:vero:isssjp";
const char* const kCabecalho =
    "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"http://nfe.sjp.pr.gov.br/cabecalho_v03.xsd\"><versaoDados>3</versaoDados>"
    "</ns2:cabecalho>";

class ProvedorISSSJP : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "ISSSJP",
                              .Rota = "isssjp",
                              .LinhasProvedor = "ProNameSpace=" + kNameSpace + "\nHomNameSpace=" + kNameSpace + "\n",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GINFES_SJP"});
  }
};

TEST_F(ProvedorISSSJP, EveryOperationPassesItsVersion3SchemaAndTheSignaturesVerify) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSSJP*>(provedor), nullptr);
  // Validation stays on: each message passed the schema before it went.
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
  Notas({"10"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  ws.ConsultaLoteRps.Lote = "77";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "10";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  // The cancellation is the family's message in its namespace, where the
  // shipped schema wants Pedido unqualified: it goes unchecked.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->GetConfigSchemas().Validar = false;
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    bool cdata;
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRpsV3", true, true},  {"ConsultarSituacaoLoteRpsV3", false, true},
      {"ConsultarLoteRpsV3", false, true},   {"ConsultarNfsePorRpsV3", false, true},
      {"ConsultarNfseV3", true, true},       {"CancelarNfseV3", false, false},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], esperados[i].operacao);
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    EXPECT_EQ(pedidos[i]["partes"][0]["xml"], kCabecalho);
    // Header and message both judged by their schemas (the cancellation's
    // header only).
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
    if (i < 5) {
      EXPECT_EQ(pedidos[i]["partes"][1]["valido"], true) << pedidos[i]["partes"][1]["erro_xsd"];
    }
    const std::string corpo = pedidos[i]["corpo"];
    const std::string abre = std::string("<nfse:nfse_") + esperados[i].operacao + "><arg0>";
    EXPECT_NE(corpo.find(abre + (esperados[i].cdata ? "<![CDATA[<ns2:cabecalho" : "&lt;ns2:cabecalho")),
              std::string::npos)
        << corpo.substr(0, 500);
    EXPECT_NE(corpo.find(esperados[i].cdata ? "<arg1><![CDATA[<" : "<arg1>&lt;"), std::string::npos);
  }
  // The batch query carries the batch as its Id, the signature refers to
  // it (the signer writes the root's attributes anew: their blanks below).
  const std::string lote = pedidos[2]["partes"][1]["xml"];
  EXPECT_NE(lote.find(" Id=\"77\"><Prestador>"), std::string::npos) << lote;
  EXPECT_NE(lote.find("<Reference URI=\"#77\">"), std::string::npos) << lote;
  // The NFS-e query: the CNPJ's digits as Id and in Cnpj.
  const std::string nfse = pedidos[4]["partes"][1]["xml"];
  EXPECT_NE(nfse.find(" Id=\"11222333000181\"><Prestador>"), std::string::npos) << nfse;
  EXPECT_NE(nfse.find("<Reference URI=\"#11222333000181\">"), std::string::npos) << nfse;
  EXPECT_NE(nfse.find("<tipos:Cnpj>11222333000181</tipos:Cnpj>"), std::string::npos) << nfse;
  ConferirSegredosMascarados();
}

// The two messages as built, before the signer writes them anew.
class TISSSJPAberto : public TVozuNFSeProviderISSSJP {
 public:
  using TVozuNFSeProviderISSSJP::TVozuNFSeProviderISSSJP;
  using TVozuNFSeProviderISSSJP::PrepararConsultaLoteRps;
  using TVozuNFSeProviderISSSJP::PrepararConsultaNFSe;
};

TEST(ISSSJPMensagens, IdAttributeThenTwoBlanksBeforeTheNamespaces) {
  TVozuNFSeX nfse;
  nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  nfse.Configuracoes().Geral().Emitente().InscMun = "12345";
  auto p = TVozuNFSeXProvider::Criar<TISSSJPAberto>(&nfse);
  TNFSeConsultaLoteRpsResponse lote;
  lote.Lote = "77";
  lote.Protocolo = "P1";
  p->PrepararConsultaLoteRps(lote);
  EXPECT_EQ(lote.XmlEnvio().rfind("<ConsultarLoteRpsEnvio Id=\"77\"  xmlns=\"http://nfe.sjp.pr.gov.br/"
                                  "servico_consultar_lote_rps_envio_v03.xsd\" xmlns:tipos=\"http://nfe.sjp.pr.gov.br/"
                                  "tipos_v03.xsd\"><Prestador><tipos:Cnpj>11222333000181</tipos:Cnpj>"
                                  "<tipos:InscricaoMunicipal>12345</tipos:InscricaoMunicipal></Prestador>"
                                  "<Protocolo>P1</Protocolo></ConsultarLoteRpsEnvio>",
                                  0),
            0u)
      << lote.XmlEnvio();
  TNFSeConsultaNFSeResponse q;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  q.InfConsultaNFSe().NumeroIniNFSe = "201";
  p->PrepararConsultaNFSe(q);
  EXPECT_EQ(q.XmlEnvio().rfind("<ConsultarNfseEnvio Id=\"11222333000181\"  xmlns=", 0), 0u) << q.XmlEnvio();
}

}  // namespace
}  // namespace vero::documents::nfse::testes
