// The ISSNet ABRASF 1.00 provider through the factory against the
// stand-in's row of ISSNet's shared description: every message escaped
// with its declaration in "xml", judged by ISSNet's per-message schemas.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/ISSNet/ISSNetProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kVsd = std::string(kHostISSNet) + "/webserviceabrasf/vsd/";

class ISSNetProvedor : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "ISSNet", .Versao = "1.00", .Rota = "issnet",
              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ISSNET"});
    issnet = dynamic_cast<TVozuNFSeProviderISSNet*>(provedor);
    ASSERT_NE(issnet, nullptr);
  }
  TVozuNFSeProviderISSNet* issnet = nullptr;
};

TEST_F(ISSNetProvedor, EmiteConsultaECancelaJulgadosPeloEsquemaDeCadaMensagem) {
  TWebServices& ws = nfse.WebService();
  Notas({"10", "11"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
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
  // The ampersand of a text is read back as text.
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlRetorno().find("Pecas &amp; servicos"), std::string::npos)
      << ws.ConsultaNFSeporRps.XmlRetorno().substr(0, 2000);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char *operacao, *raiz;
  } esperados[] = {
      {"RecepcionarLoteRps", "EnviarLoteRpsEnvio"},     {"ConsultaSituacaoLoteRPS", "ConsultarSituacaoLoteRpsEnvio"},
      {"ConsultarLoteRps", "ConsultarLoteRpsEnvio"},    {"ConsultarNFSePorRPS", "ConsultarNfseRpsEnvio"},
      {"ConsultarNfse", "ConsultarNfseEnvio"},          {"CancelarNfse", "CancelarNfseEnvio"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    ConferirPedido(pedidos[i], esperados[i].operacao, false);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string(kHostISSNet) + "/webservice/nfd/" + esperados[i].operacao);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    // Judged by its schema, not passed unjudged.
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["xml"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<" + std::string(esperados[i].operacao) + " xmlns=\"" + std::string(kHostISSNet) +
                         "/webservice/nfd\"><xml>&lt;?xml version=\"1.0\" encoding=\"UTF-8\"?&gt;&lt;"),
              std::string::npos)
        << corpo.substr(0, 400);
  }
  // No Id on the batch; the batch's Cnpj wrapped (the RPS's own group is
  // the writer's).
  const std::string lote = ws.Emite.XmlEnvio();
  EXPECT_NE(lote.find("<LoteRps>"), std::string::npos) << lote.substr(0, 400);
  EXPECT_NE(lote.find("<tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>"),
            std::string::npos)
      << lote.substr(0, 600);
  EXPECT_NE(lote.find("<tc:NumeroLote>12</tc:NumeroLote><tc:CpfCnpj>"), std::string::npos) << lote.substr(0, 400);
  const std::string msgLote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(msgLote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msgLote;
  // The cancellation: the wrapper with the three declarations, then the
  // bare Pedido, then the signed request in "tc".
  const std::string canc = ws.CancelaNFSe.XmlEnvio();
  EXPECT_EQ(canc.rfind("<p1:CancelarNfseEnvio" + issnet->NamespacesCancelamento + "><Pedido><tc:InfPedidoCancelamento>",
                       0),
            0u)
      << canc.substr(0, 500);
  EXPECT_NE(canc.find("</tc:InfPedidoCancelamento><Signature"), std::string::npos) << canc;
  EXPECT_NE(canc.find("<tc:CodigoMunicipio>3000001</tc:CodigoMunicipio>"), std::string::npos) << canc;
  ConferirSegredosMascarados();
}

TEST(ISSNetCpfCnpj, SoOPrimeiroCnpjAntesDaInscricao) {
  const struct {
    const char *de, *para;
  } casos[] = {
      {"<a><tc:Cnpj>1</tc:Cnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>3</tc:Cnpj></a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal>"
       "<tc:Cnpj>3</tc:Cnpj></a>"},
      // No registration, or one before the Cnpj: left as it is.
      {"<a><tc:Cnpj>1</tc:Cnpj></a>", "<a><tc:Cnpj>1</tc:Cnpj></a>"},
      {"<a><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>1</tc:Cnpj></a>",
       "<a><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal><tc:Cnpj>1</tc:Cnpj></a>"},
      {"<a/>", "<a/>"},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuNFSeProviderISSNet::EnvolverCpfCnpj(c.de), c.para) << c.de;
}

// Services outside the six are refused; a version other than 1.00 and
// 2.04 gives no provider.
TEST_F(ISSNetProvedor, ServicosForaDosSeisEVersoes) {
  TWebServices& ws = nfse.WebService();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  provedor->ConsultaNFSe();
  EXPECT_NE(ErrosDaRespostaNFSe(ws.ConsultaNFSe).find("X001"), std::string::npos);
  Notas({"10"});
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_TRUE(Pedidos().empty());
  TVozuNFSeX outro;
  for (TVersaoNFSe v : {TVersaoNFSe::ve101, TVersaoNFSe::ve202, TVersaoNFSe::ve203})
    EXPECT_EQ(TVozuNFSeXProviderManager::GetProvider(outro, TnfseProvedor::proISSNet, v, false), nullptr);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
