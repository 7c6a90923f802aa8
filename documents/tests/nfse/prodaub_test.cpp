// The PRODAUB provider through the factory against the stand-in's row on
// the standard ABRASF 2 description (wrapper judged by the WSDL, messages by
// the ABRASF 2.04 schema, signatures by xmlsec1): the provider inside the
// batch, the signature and cancellation Id texts of its own.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/PRODAUB/PRODAUBProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class PRODAUB : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    Preparar({.Provedor = "PRODAUB", .Versao = "2.04", .Rota = "prodaub"});
    prodaub = dynamic_cast<TVozuNFSeProviderPRODAUB204*>(provedor);
    ASSERT_NE(prodaub, nullptr);
    // No 2.04 schema in the ABRASF namespace is here for the provider's
    // own check: the route judges the messages.
    provedor->GetConfigSchemas().Validar = false;
  }
  TVozuNFSeProviderPRODAUB204* prodaub = nullptr;
};

TEST_F(PRODAUB, EmiteConsultaECancelaComOsIdsDoSistema) {
  TWebServices& ws = nfse.WebService();
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.04</versaoDados>"), std::string::npos);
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
    // The declaration's "ID_" part gives way to the prefix.
    EXPECT_NE(msg.find("<InfDeclaracaoPrestacaoServico Id=\"ID_17A11\""), std::string::npos) << msg;
    EXPECT_NE(msg.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"ID_ASSINATURA_17A11\""),
              std::string::npos)
        << msg;
    if (modo != TmodoEnvio::meUnitario) {
      EXPECT_NE(msg.find("<NumeroLote>12</NumeroLote><Prestador><CpfCnpj>"), std::string::npos) << msg;
      // The batch's Id has no "_" left after the prefix's part: "Lote_12".
      EXPECT_NE(msg.find("Id=\"ID_ASSINATURA_12\""), std::string::npos) << msg;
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
  const auto canc = Pedidos().back();
  ConferirPedido(canc, "CancelarNfse", true);
  const std::string msg = canc["partes"][1]["xml"];
  EXPECT_NE(msg.find("<InfPedidoCancelamento Id=\"ID_PEDIDO_CANCELAMENTO_345\">"), std::string::npos) << msg;
  EXPECT_NE(msg.find("Id=\"ID_ASSINATURA_PEDIDO_CANCELAMENTO_345\""), std::string::npos) << msg;
  ConferirSegredosMascarados();
}

TEST_F(PRODAUB, IdDaAssinaturaPeloIdDoElemento) {
  const struct {
    const char *xml, *esperado;
  } casos[] = {
      {"<Rps><InfDeclaracaoPrestacaoServico Id=\"ID_17A11\">", " Id=\"ID_ASSINATURA_17A11\""},
      // Only the part up to the first "_" goes.
      {"<Rps><InfDeclaracaoPrestacaoServico Id=\"Canc_1_2\">", " Id=\"ID_ASSINATURA_1_2\""},
      // Without "_" the whole Id follows the prefix.
      {"<Rps><InfDeclaracaoPrestacaoServico Id=\"semSublinhado\">", " Id=\"ID_ASSINATURA_semSublinhado\""},
      {"<Rps><InfDeclaracaoPrestacaoServico Id=\"\">", " Id=\"ID_ASSINATURA_\""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(prodaub->DefinirIDSignature(c.xml, "InfDeclaracaoPrestacaoServico", "Id"), c.esperado) << c.xml;
  // Without a prefix, no Id.
  provedor->GetConfigAssinar().PrefixoIdAssinatura.clear();
  EXPECT_EQ(prodaub->DefinirIDSignature(casos[0].xml, "InfDeclaracaoPrestacaoServico", "Id"), "");
}

TEST_F(PRODAUB, IdDoCancelamentoSoComONumero) {
  EXPECT_EQ(prodaub->DefinirIDCancelamento("11222333000181", "123", "345"), " Id=\"ID_PEDIDO_CANCELAMENTO_345\"");
  EXPECT_EQ(prodaub->DefinirIDCancelamento("", "", "3<4"), " Id=\"ID_PEDIDO_CANCELAMENTO_3&lt;4\"");
  provedor->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(prodaub->DefinirIDCancelamento("11222333000181", "123", "345"), "");
  // The request itself then goes without an Id.
  nfse.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  nfse.WebService().CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->GetConfigAssinar().CancelarNFSe = false;
  provedor->CancelaNFSe();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe);
  const std::string msg = Pedidos().back()["partes"][1]["xml"];
  EXPECT_NE(msg.find("<InfPedidoCancelamento>"), std::string::npos) << msg;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
