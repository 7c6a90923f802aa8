// The ISSIntel provider through the factory against the stand-in's
// ISSIntel row (the message itself in the operation element, namespace
// and action from the city's services INI, xmlsec1 on the signed
// messages); its error page and its lower-case error lists.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/ISSIntel/ISSIntelProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorISSIntel : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao = false) {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "ISSIntel",
         .Rota = "issintel",
         // Production and homologation told apart: only the one in force
         // is the route's.
         .LinhasCidade = "ProNameSpace=urn:vero:issintel\nProSoapAction=urn:vero:issintel/\n"
                         "HomNameSpace=urn:vero:issintel\nHomSoapAction=urn:vero:issintel/\n"},
        homologacao);
    // No schema of testdata/ declares the system's own RPS elements.
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorISSIntel, MessageInTheOperationElementUnderTheCitysNamespaceAndAction) {
  Preparar();
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderISSIntel*>(provedor), nullptr);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "61";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "IN202612290001");
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4") << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "5001") << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "5001";
  provedor->ConsultaNFSe();
  EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 2) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "5001";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    const char* raiz;
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRps", "EnviarLoteRpsEnvio", true},
      {"ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsEnvio", false},
      {"ConsultarLoteRps", "ConsultarLoteRpsEnvio", false},
      {"ConsultarNfsePorRps", "ConsultarNfseRpsEnvio", false},
      {"ConsultarNfse", "ConsultarNfseEnvio", false},
      {"CancelarNfse", "CancelarNfseEnvio", true},
  };
  for (size_t i = 0; i < 6; ++i) {
    const auto& e = esperados[i];
    ConferirPedido(pedidos[i], e.operacao, e.assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], "urn:vero:issintel/" + std::string(e.operacao));
    const std::string corpo = pedidos[i]["corpo"];
    // The envelope declares the prefix; no header, no argument element.
    EXPECT_NE(corpo.find("xmlns:urn=\"urn:vero:issintel\""), std::string::npos) << corpo.substr(0, 400);
    EXPECT_NE(corpo.find("<urn:" + std::string(e.operacao) + "><" + e.raiz + " xmlns=\"http://www.abrasf.org.br/nfse.xsd\""),
              std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos);
  }
  ConferirSegredosMascarados();
}

TEST_F(ProvedorISSIntel, TheServersErrorPageIsOneMessageWithItsTitle) {
  Preparar();
  Falhar("RecepcionarLoteRps", "html_center");
  Notas({"101"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "62";
  provedor->Emite();
  // The page's title first; the run adds that the answer came under an
  // error status.
  ASSERT_EQ(e.Erros().Count(), 2) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Erro interno & servico parado");
  EXPECT_EQ(e.Erros()[1]->Codigo, "X999");
  EXPECT_NE(e.Erros()[1]->Descricao.find("(HTTP 500)"), std::string::npos);
}

// The error reading, reached directly.
class TISSIntelAberto : public TVozuNFSeProviderISSIntel {
 public:
  using TVozuNFSeProviderISSIntel::ProcessarMensagemErros;
  using TVozuNFSeProviderISSIntel::TVozuNFSeProviderISSIntel;
};

TEST(ISSIntelMensagens, BothCasesOfTheMessageElements) {
  const struct {
    const char* caso;
    std::string resposta;
    const char* erros;
  } casos[] = {
      {"as duas grafias numa mensagem",
       "<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem><codigo>e1</codigo>"
       "<mensagem>um</mensagem><correcao>c</correcao></MensagemRetorno></ListaMensagemRetorno></R>",
       "E1 Um\ne1 um\n"},
      {"minúsculas sem texto", "<R><ListaMensagemRetorno><MensagemRetorno><codigo>e1</codigo><mensagem></mensagem>"
                               "</MensagemRetorno></ListaMensagemRetorno></R>",
       ""},
      // Without the list the family reads the root; the second pass adds
      // nothing.
      {"sem a lista", "<R><MensagemRetorno><codigo>e2</codigo><mensagem>dois</mensagem></MensagemRetorno></R>", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TISSIntelAberto>(&nfse);
    TNFSeEmiteResponse r;
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.resposta);
    p->ProcessarMensagemErros(doc.Root(), r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    if (r.Erros().Count() == 2) {
      EXPECT_EQ(r.Erros()[1]->Correcao, "c");
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
