// The SystemPro provider through the factory against the stand-in's
// "systempro" row on Erechim's description (the ABRASF 2.01 schema and
// xmlsec1 on the messages): five operations, CDATA in the emissions and
// escaped text in the range query and the cancellation.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Checks how SystemPro 2.01 wraps header and message for each operation. Preparar has to come
// first in a test, since it sets up the provider and the route. The tests then fill the request
// objects of nfse.WebService(), call the provider and read the newest entry of Pedidos(). There
// "corpo" is the envelope as sent, and "partes" lists the header at index 0 and the message at
// index 1. The last test uses the same path for calls that must end in an error with no request
// made.
class ProvedorSystemPro : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "SystemPro", .Versao = "2.01", .Rota = "systempro", .EsquemaABRASF = "nfse_v2_01.xsd"});
  }
};

TEST_F(ProvedorSystemPro, EmissoesEmCDATA) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSystemPro201*>(provedor), nullptr);
  // The header is looked at in the configuration first, because both emissions below are expected
  // to carry it.
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.01</versaoDados>"), std::string::npos);
  TWebServices& ws = nfse.WebService();
  // Only the synchronous batch and the unit emission are listed. The asynchronous batch is
  // expected to fail and is tried in OperacoesQueNaoTem.
  const struct {
    TmodoEnvio modo;
    const char* operacao;
  } casos[] = {{TmodoEnvio::meLoteSincrono, "EnviarLoteRpsSincrono"}, {TmodoEnvio::meUnitario, "GerarNfse"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    if (c.modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    // Both passes use the same Emite object, so it is emptied before the mode and batch number of
    // this pass go in.
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    // Both emissions are expected signed, the unit one included.
    ConferirPedido(p, c.operacao, true);
    const std::string corpo = p["corpo"];
    // Inside the section the header's own "<" stands unescaped, directly after the opening of
    // CDATA.
    EXPECT_NE(corpo.find("<ns2:" + std::string(c.operacao) + "><nfseCabecMsg><![CDATA[<cabecalho versao=\"2.01\""),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("</nfseCabecMsg><nfseDadosMsg><![CDATA[<"), std::string::npos) << corpo;
    // Unchanged in the sections: the only escapes are the note's own.
    EXPECT_EQ(corpo.find("&lt;"), corpo.find("&lt;dois&gt;")) << corpo;
    EXPECT_NE(corpo.find("xmlns:ns2=\"http://NFSe.wsservices.systempro.com.br/\""), std::string::npos);
    // Index 1 is the message. The note's text is still escaped there, because CDATA protects the
    // message as a whole and does not replace the escaping within it.
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  }
}

TEST_F(ProvedorSystemPro, FaixaCancelamentoESubstituicao) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  auto p = Pedidos().back();
  ConferirPedido(p, "ConsultarNfseFaixa", false);
  // Here header and message start with "&lt;", the form the emissions must not have.
  EXPECT_NE(std::string(p["corpo"]).find("<ns2:ConsultarNfseFaixa><nfseCabecMsg>&lt;cabecalho"), std::string::npos);
  EXPECT_NE(std::string(p["corpo"]).find("<nfseDadosMsg>&lt;ConsultarNfseFaixaEnvio"), std::string::npos);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  p = Pedidos().back();
  // Unlike the range query before it, the cancellation is expected signed.
  ConferirPedido(p, "CancelarNfse", true);
  EXPECT_EQ(std::string(p["corpo"]).find("CDATA"), std::string::npos);

  // A substitution needs both halves: a new note, RPS 19, to send and the number and code of the
  // note 345 it cancels.
  Notas({"19"});
  ws.SubstituiNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.SubstituiNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_FALSE(Pedidos().empty());
  p = Pedidos().back();
  ASSERT_TRUE(ws.SubstituiNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.SubstituiNFSe) << p["recusa"];
  ConferirPedido(p, "SubstituirNfse", true);
  // The substitution travels in CDATA like the emissions, although it also carries a cancellation.
  EXPECT_NE(std::string(p["corpo"]).find("<nfseDadosMsg><![CDATA[<SubstituirNfseEnvio"), std::string::npos);
  ConferirSegredosMascarados();
}

// The operations its client lacks are the base's "not implemented" error,
// and nothing is sent.
TEST_F(ProvedorSystemPro, OperacoesQueNaoTem) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  Notas({"17", "18"});
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  // An assertion and not an expectation, since the next line reads the first error and needs the
  // list to hold one.
  ASSERT_GT(ws.Emite.Erros().Count(), 0);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X999");
  EXPECT_NE(ws.Emite.Erros()[0]->Descricao.find("não implementado para este provedor"), std::string::npos)
      << ws.Emite.Erros()[0]->Descricao;
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_GT(ws.ConsultaNFSeporRps.Erros().Count(), 0);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Erros()[0]->Codigo, "X999");
  // One check at the end covers both calls: neither the batch nor the query by RPS may have
  // reached the route.
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
