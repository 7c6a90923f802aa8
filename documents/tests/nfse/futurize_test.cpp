// The Futurize provider through the factory against the stand-in's
// "futurize" row (the standard wrapper of São João del-Rei's WSDL, the
// ABRASF 2.02 schema on every message, xmlsec1 on the signed ones, the
// answers in a CDATA section of "outputXML"), without a client
// certificate; the reading of an answer whose inner XML came escaped.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {


class ProvedorFuturize : public TRotaWsdlTeste {
 protected:
  // AEndereco: the stand-in's address on the port that asks for no client
  // certificate.
  void Preparar(const std::string& ARota = "wsdl/futurize") {
    TRotaWsdlTeste::Preparar({.Provedor = "Futurize",
                              .Versao = "2.02",
                              .Rota = "futurize",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/" + ARota,
                              .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
};

TEST_F(ProvedorFuturize, FactoryMakesItWithItsSettings) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderFuturize202*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRpsSincrono.ElementoDoc, "EnviarLoteRpsEnvio");
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.02</versaoDados>"
            "</cabecalho>");
  const TConfigAssinar& as = provedor->GetConfigAssinar();
  EXPECT_TRUE(as.Rps && as.CancelarNFSe && as.RpsGerarNFSe);
  EXPECT_FALSE(as.LoteRps || as.SubstituirNFSe);
  EXPECT_TRUE(provedor->GetConfigSchemas().Validar);
}

// The default mode sends one "GerarNfse" with its RPS signed and the
// message itself not; the answer's CDATA is unwrapped and the note loaded.
// (Its RPS has the national codes where the ABRASF schema wants
// ItemListaServico, and no Futurize schema is at hand: not validated.)
TEST_F(ProvedorFuturize, DefaultEmissionIsOneSignedRpsInGerarNfse) {
  Preparar();
  provedor->GetConfigSchemas().Validar = false;
  Notas({"701"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(ws.Emite.Resumos().Count(), 1);
  EXPECT_EQ(ws.Emite.Resumos()[0]->NumeroNota, "345");
  bool carregada = false;
  for (int i = 0; i < nfse.NotasFiscais().Count(); ++i)
    carregada = carregada || nfse.NotasFiscais().Items(i).XmlNfse.find("<Numero>345</Numero>") != std::string::npos;
  EXPECT_TRUE(carregada);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "GerarNfse", true);
  EXPECT_EQ(pedidos[0]["soapaction"], "http://nfse.abrasf.org.br/GerarNfse");
  const std::string m = pedidos[0]["partes"][1]["xml"];
  EXPECT_EQ(m.rfind("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Rps>", 0), 0u) << m.substr(0, 200);
  // One signature, inside the RPS.
  const size_t assinatura = m.find("<Signature xmlns");
  ASSERT_NE(assinatura, std::string::npos);
  EXPECT_EQ(m.find("<Signature xmlns", assinatura + 1), std::string::npos);
  EXPECT_LT(assinatura, m.rfind("</Rps>"));
  EXPECT_NE(m.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
}

TEST_F(ProvedorFuturize, SecondRpsInTheDefaultModeIsRefusedUnsent) {
  Preparar();
  Notas({"701", "702"});
  TWebServices& ws = nfse.WebService();
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  ASSERT_GE(ws.Emite.Erros().Count(), 1);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X003");
  EXPECT_NE(ws.Emite.Erros()[0]->Descricao.find("máximo de 1 RPS"), std::string::npos);
  EXPECT_TRUE(Pedidos().empty());
}

// Batches on request: signed RPS, unsigned batch; the synchronous one is
// the asynchronous message, answered under its name.
TEST_F(ProvedorFuturize, BatchesOnRequestSignTheRpsOnly) {
  Preparar();
  provedor->GetConfigSchemas().Validar = false;
  const struct {
    TmodoEnvio modo;
    const char* operacao;
    const char* protocolo;
  } casos[] = {
      {TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps", "202612290202"},
      {TmodoEnvio::meLoteSincrono, "RecepcionarLoteRpsSincrono", "202612290203"},
  };
  TWebServices& ws = nfse.WebService();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Notas({"701", "702"});
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, c.protocolo);
    const auto p = Pedidos().back();
    ConferirPedido(p, c.operacao, true);
    const std::string m = p["partes"][1]["xml"];
    EXPECT_EQ(m.rfind("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps", 0), 0u)
        << m.substr(0, 200);
    // Two RPS signatures and none after the list.
    size_t n = 0;
    for (size_t i = m.find("<Signature xmlns"); i != std::string::npos; i = m.find("<Signature xmlns", i + 1)) ++n;
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(m.find("<Signature xmlns", m.find("</ListaRps>")), std::string::npos);
  }
}

TEST_F(ProvedorFuturize, QueryByRpsAndSignedCancellation) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.CancelaNFSe.DataCanc), "2024-05-07 09:00");
  ConferirPedido(Pedidos().back(), "CancelarNfse", true);
}

// Only the CDATA markers go: an answer escaped as entities is not
// decoded, so the walk stops at "outputXML" and no note is read.
TEST_F(ProvedorFuturize, EscapedAnswerIsNotDecoded) {
  const std::string resposta =
      "<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno><MensagemRetorno>"
      "<Codigo>E10</Codigo><Mensagem>RPS recusado</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
      "</GerarNfseResposta>";
  const std::string escapada = [&] {
    std::string t;
    for (char c : resposta) t += c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;") : std::string(1, c);
    return t;
  }();
  const struct {
    std::string conteudo;
    bool erroE10;
  } casos[] = {{"<![CDATA[" + resposta + "]]>", true}, {escapada, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.conteudo.substr(0, 20));
    Preparar("servico");
    servidor.DefinirRespostaNFSe(
        200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
             "<GerarNfseResponse xmlns=\"http://nfse.abrasf.org.br\"><outputXML>" +
                 c.conteudo + "</outputXML></GerarNfseResponse></soap:Body></soap:Envelope>");
    Notas({"701"});
    provedor->GetConfigSchemas().Validar = false;
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    provedor->Emite();
    EXPECT_FALSE(e.Sucesso);
    bool e10 = false;
    for (int i = 0; i < e.Erros().Count(); ++i) e10 = e10 || e.Erros()[i]->Codigo == "E10";
    EXPECT_EQ(e10, c.erroE10) << ErrosDaRespostaNFSe(e);
    if (!c.erroE10) {
      EXPECT_NE(e.XmlRetorno().find("&lt;GerarNfseResposta"), std::string::npos) << e.XmlRetorno();
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
