// The Tributus provider through the factory against the stand-in's row
// (its description written from the unit: the standard wrapper in its own
// namespace; messages judged by the ABRASF 2.04 schema, signatures by
// xmlsec1): CDATA arguments, the "xd" declaration where the table has it,
// the authorization key in every address's query, kept out of errors.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

class Tributus : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "Tributus", .Versao = "2.04", .Rota = "tributus"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderTributus204*>(provedor), nullptr);
    // No 2.04 schema in the ABRASF namespace is here for the provider's
    // own check: the route judges the messages.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(Tributus, EmiteConsultaECancelaComAChaveNaConsultaDoEndereco) {
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    if (modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ConferirPedido(p, modo == TmodoEnvio::meUnitario       ? "GerarNfse"
                      : modo == TmodoEnvio::meLoteSincrono ? "RecepcionarLoteRpsSincrono"
                                                           : "RecepcionarLoteRps",
                   true);
    const std::string msg = p["partes"][1]["xml"];
    EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
    if (modo != TmodoEnvio::meUnitario) {
      EXPECT_NE(msg.find("<NumeroLote>12</NumeroLote><Prestador><CpfCnpj>"), std::string::npos) << msg;
    }
  }
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ConferirPedido(Pedidos().back(), "ConsultarLoteRps", false);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  ConferirPedido(Pedidos().back(), "CancelarNfse", true);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  // The key URL-encoded after "?tokenAuth=", on every request.
  for (const auto& p : pedidos)
    EXPECT_EQ(p["caminho"], "/nfse/wsdl/tributus?tokenAuth=AutorizQ7%22%26%3C") << p["operacao"];
  ConferirSegredosMascarados();
}

// The header and the message as CDATA sections; the query by RPS declares
// "api" and "xd", the unit emission only "api".
TEST_F(Tributus, CDATAEDeclaracoesDaTabela) {
  Notas({"17"});
  nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
  nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
  nfse.WebService().ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  const std::string gerar = nfse.WebService().Emite.EnvelopeEnvio;
  const std::string rps = nfse.WebService().ConsultaNFSeporRps.EnvelopeEnvio;
  const std::string api = "xmlns:api=\"" + std::string(kNameSpaceTributus) + "\"";
  const std::string xd = "xmlns:xd=\"http://www.w3.org/2000/09/xmldsig#\"";
  EXPECT_NE(gerar.find(api), std::string::npos) << gerar;
  EXPECT_EQ(gerar.find(xd), std::string::npos) << gerar;
  EXPECT_NE(rps.find(api), std::string::npos) << rps;
  EXPECT_NE(rps.find(xd), std::string::npos) << rps;
  EXPECT_NE(gerar.find("<api:GerarNfseRequest><nfseCabecMsg><![CDATA[<cabecalho"), std::string::npos) << gerar;
  EXPECT_NE(gerar.find("<nfseDadosMsg><![CDATA[<GerarNfseEnvio"), std::string::npos) << gerar;
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["soapaction"], std::string(kNameSpaceTributus) + "GerarNfse");
  EXPECT_EQ(pedidos[1]["soapaction"], std::string(kNameSpaceTributus) + "ConsultarNfsePorRps");
}

TEST_F(Tributus, ChaveAparadaOuVaziaAindaComOParametro) {
  const struct {
    const char *chave, *sufixo;
  } casos[] = {{"  chave1 ", "?tokenAuth=chave1"}, {"", "?tokenAuth="}, {"a b&c", "?tokenAuth=a%20b%26c"}};
  for (const auto& c : casos) {
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = c.chave;
    auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
    EXPECT_EQ(ws->URL, servidor.URLNFSe("wsdl/tributus") + c.sufixo) << c.chave;
  }
  // No address: the missing-URL error, before any key is appended.
  provedor->GetConfigWebServices().Producao.ConsultarLote.clear();
  provedor->GetConfigWebServices().Producao.Recepcionar.clear();
  EXPECT_THROW(provedor->CriarServiceClient(TMetodo::tmConsultarLote), EVozuDFeException);
}

// A transport failure names the address with the key masked.
TEST_F(Tributus, FalhaDeConexaoNaoMostraAChave) {
  provedor->GetConfigWebServices().Producao.ConsultarLote = "http://127.0.0.1:9/nfse";
  nfse.WebService().ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().ConsultaLoteRps);
  EXPECT_NE(erros.find("X999"), std::string::npos) << erros;
  EXPECT_NE(erros.find("tokenAuth=********"), std::string::npos) << erros;
  EXPECT_EQ(erros.find("AutorizQ7"), std::string::npos) << erros;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
