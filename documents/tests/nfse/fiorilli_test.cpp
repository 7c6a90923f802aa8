// The Fiorilli 2.00 provider through the factory against the stand-in's
// "fiorilli" row (its own description: the message root, "username" and
// "password" in each operation element; the FIORILLI schema on every
// message, xmlsec1 on the signed ones): the batch number as an integer,
// the credentials in every request (masked where saved), the answer's
// line breaks and a bare "&".

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents/nfse/providers/Fiorilli/FiorilliProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kFiorilli = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/FIORILLI/";

class ProvedorFiorilli : public TRotaWsdlTeste {
 protected:
  void Preparar(const std::string& params = "") {
    TRotaWsdlTeste::Preparar({.Provedor = "Fiorilli",
                              .Versao = "2.00",
                              .Rota = "fiorilli",
                              .LinhasCidade = params.empty() ? "" : "Params=" + params + "\n"});
    const std::string xsd = pasta.Path("Schemas/Fiorilli/2.00");
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kFiorilli + "nfse_v201.xsd", xsd + "/nfse.xsd", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kFiorilli + "xmldsig-core-schema20020212.xsd", xsd + "/xmldsig-core-schema20020212.xsd",
                               std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

TEST_F(ProvedorFiorilli, FactoryMakesItWithItsSettings) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderFiorilli200*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_TRUE(g.FaixaComNumeroFinal);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_EQ(g.QuebradeLinha, "\\s\\n");
  const TConfigAssinar& as = provedor->GetConfigAssinar();
  EXPECT_TRUE(as.Rps && as.LoteRps && as.CancelarNFSe && as.RpsGerarNFSe && as.RpsSubstituirNFSe && as.SubstituirNFSe);
}

// "NaoAssinar" in the city's "Assinar", or a component that chooses for
// itself, leaves the family's signing.
TEST_F(ProvedorFiorilli, NaoAssinarOfTheCityLeavesTheFamilysSigning) {
  Preparar("Assinar:NaoAssinar");
  EXPECT_FALSE(provedor->GetConfigAssinar().LoteRps);
  EXPECT_FALSE(provedor->GetConfigAssinar().Rps);
}
TEST_F(ProvedorFiorilli, AComponentThatChoosesLeavesTheFamilysSigning) {
  Preparar();
  ASSERT_TRUE(provedor->GetConfigAssinar().LoteRps);
  nfse.Configuracoes().Geral().SetAssinaturas(TAssinaturas::taNaoAssinar);
  nfse.CriarProvedor();
  provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  ASSERT_NE(provedor, nullptr);
  EXPECT_FALSE(provedor->GetConfigAssinar().LoteRps);
  EXPECT_FALSE(provedor->GetConfigAssinar().CancelarNFSe);
}

// The batch number as an integer; the message unescaped in the operation
// element with the credentials after it; RPS and batch signed.
TEST_F(ProvedorFiorilli, BatchNumberAsIntegerAndCredentialsInTheRequest) {
  Preparar();
  const struct {
    std::string lote, enviado;
  } casos[] = {{" 007 ", "7"}, {"0042", "42"}, {"A1", "0"}, {"2147483648", "0"}};
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lote);
    Notas({"701", "702"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = c.lote;
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, "FIO20261229");
    const auto p = Pedidos().back();
    ConferirPedido(p, "recepcionarLoteRps", true);
    EXPECT_EQ(p["soapaction"], "recepcionarLoteRps");
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<ws:recepcionarLoteRps><EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"),
              std::string::npos)
        << corpo.substr(0, 400);
    EXPECT_NE(corpo.find("<NumeroLote>" + c.enviado + "</NumeroLote>"), std::string::npos) << corpo.substr(0, 600);
    // The user and the password arrive as text.
    EXPECT_NE(corpo.find("</EnviarLoteRpsEnvio><username>usuario</username><password>SenhaQ9&quot;&amp;&lt;</password>"
                         "</ws:recepcionarLoteRps>"),
              std::string::npos)
        << corpo.substr(corpo.size() > 400 ? corpo.size() - 400 : 0);
    EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  }
  ConferirSegredosMascarados();
}

TEST_F(ProvedorFiorilli, QueryAndCancellationAndTheAnswersText) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ConferirPedido(Pedidos().back(), "consultarNfsePorRps", false);
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");
  // "&#xd;" and the text "\s\n" are one "\s\n"; the decoded "&" is escaped
  // again.
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlRetorno().find("Desenvolvimento\\s\\nSuporte &amp; manutencao"),
            std::string::npos)
      << ws.ConsultaNFSeporRps.XmlRetorno();

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  ConferirPedido(Pedidos().back(), "cancelarNfse", true);
  ConferirSegredosMascarados();
}

// The clean-up chain over raw replies: the line breaks, in their order.
TEST_F(ProvedorFiorilli, ReplyLineBreaksBecomeTheText) {
  Preparar();
  std::unique_ptr<TVozuNFSeXWebservice> cliente = provedor->CriarServiceClient(TMetodo::tmConsultarNFSePorRps);
  const struct {
    std::string corpo, esperado;
  } casos[] = {
      {"<a>x&#xd;\\s\\ny</a>", "<a>x\\s\\ny</a>"},
      {"<a>x&#xd;\ny</a>", "<a>x\\s\\n\\s\\ny</a>"},
      {"<a>x\ny</a>", "<a>x\\s\\ny</a>"},
      {"<a>R&amp;D</a>", "<a>R&amp;D</a>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.corpo);
    const std::string envelope = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                 "<soapenv:Body>" + c.corpo + "</soapenv:Body></soapenv:Envelope>";
    EXPECT_EQ(cliente->TratarXmlRetornado(envelope), c.esperado);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
