// The Libre provider through the factory against the stand-in's "libre"
// row (its operations, the message in "xml", no action), the prefix's
// namespace by environment, and its error answer read as one message.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/providers/Libre/LibreProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class LibreAberto : public TVozuNFSeProviderLibre204 {
 public:
  using TVozuNFSeProviderLibre204::TVozuNFSeProviderLibre204;
  using TVozuNFSeProviderLibre204::TratarRetornoEmitir;
};

std::string Envelope(const std::string& corpo) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + corpo +
         "</soap:Body></soap:Envelope>";
}

class ProvedorLibre : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao = false, const std::string& nsHom = "urn:vero:libre") {
    TRotaWsdlTeste::Preparar({.Provedor = "Libre", .Versao = "2.04", .Rota = "libre",
                              .LinhasCidade = "ProNameSpace=urn:vero:libre\nHomNameSpace=" + nsHom + "\n"},
                             homologacao);
    // No Libre schema at hand.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorLibre, LoteConsultasECancelamento) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderLibre204*>(provedor), nullptr);
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  EXPECT_FALSE(provedor->GetConfigGeral().ServicosDisponibilizados.EnviarUnitario);
  EXPECT_FALSE(provedor->GetConfigGeral().ServicosDisponibilizados.EnviarLoteSincrono);
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "LIB2026");
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];  // no action: the quoted empty string
  ASSERT_EQ(p["partes"].size(), 1u);
  const std::string msg = p["partes"][0]["xml"];
  // The batch: no Id, no version attribute, the provider block wrapped,
  // the ABRASF 1.00 namespace.
  EXPECT_NE(msg.find("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\"><LoteRps>"),
            std::string::npos)
      << msg;
  EXPECT_NE(msg.find("<Prestador><CpfCnpj>"), std::string::npos) << msg;
  EXPECT_EQ(msg.find(" Id=\""), std::string::npos) << msg;
  EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  ConferirSegredosMascarados();
}

// Code 2 binds the prefix to the homologation namespace, code 1 to the
// production one.
TEST_F(ProvedorLibre, NameSpaceDoAmbiente) {
  for (bool homologacao : {true, false}) {
    SCOPED_TRACE(homologacao);
    Preparar(homologacao, "urn:vero:libre:hom");
    nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
    nfse.WebService().ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    const auto p = Pedidos().back();
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(homologacao ? "xmlns:nfse=\"urn:vero:libre:hom\"" : "xmlns:nfse=\"urn:vero:libre\""),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<nfse:ConsultarNfsePorRps><xml>&lt;ConsultarNfseRpsEnvio"), std::string::npos) << corpo;
    // Only the production description takes it.
    EXPECT_EQ(p["recusa"] == "", !homologacao) << p["recusa"];
  }
}

TEST_F(ProvedorLibre, RespostaDeErroViraMensagem) {
  Preparar();
  auto l = TVozuNFSeXProvider::Criar<LibreAberto>(&nfse);
  auto ws = l->CriarServiceClient(TMetodo::tmRecepcionar);
  const struct {
    const char* nome;
    std::string resposta;
    const char *codigo, *mensagem;
    bool sucesso;
  } casos[] = {
      {"error answer", "<ErroWebServiceResposta><CodigoErro>E1</CodigoErro><MensagemErro>Lote recusado</MensagemErro>"
                       "<ListaMensagemRetorno></ListaMensagemRetorno></ErroWebServiceResposta>",
       "E1", "Lote recusado", false},
      // With a list of its own the family reads it as it stands.
      {"error with its list", "<EnviarLoteRpsResposta><CodigoErro>E1</CodigoErro><ListaMensagemRetorno>"
                              "<MensagemRetorno><Codigo>E2</Codigo><Mensagem>outro</Mensagem></MensagemRetorno>"
                              "</ListaMensagemRetorno></EnviarLoteRpsResposta>",
       "E2", "outro", false},
      {"receipt", "<EnviarLoteRpsResposta><NumeroLote>12</NumeroLote><Protocolo>P9</Protocolo></EnviarLoteRpsResposta>",
       "", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The answer as the service puts it: escaped in "return".
    std::string escapada;
    for (char ch : c.resposta) escapada += ch == '<' ? std::string("&lt;") : ch == '>' ? std::string("&gt;") : std::string(1, ch);
    const std::string limpa = ws->TratarXmlRetornado(
        Envelope("<r:RecepcionarLoteRpsResponse xmlns:r=\"urn:vero:libre\"><return>" + escapada +
                 "</return></r:RecepcionarLoteRpsResponse>"));
    const size_t ini = limpa.find("<EnviarLoteRpsResposta>");
    ASSERT_NE(ini, std::string::npos) << limpa;
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    r.SetXmlRetorno(limpa.substr(ini, limpa.rfind("</EnviarLoteRpsResposta>") + 24 - ini));
    l->TratarRetornoEmitir(r);
    ASSERT_EQ(r.Erros().Count(), c.sucesso ? 0 : 1) << ErrosDaRespostaNFSe(r);
    if (!c.sucesso) {
      EXPECT_EQ(r.Erros()[0]->Codigo, c.codigo);
      EXPECT_EQ(r.Erros()[0]->Descricao, c.mensagem);
      EXPECT_EQ(r.Erros()[0]->Correcao, "");
    } else {
      EXPECT_EQ(r.Protocolo, "P9");
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
