// The AEG provider through the factory against the stand-in's "aeg" row
// (its RPC operations, the ABRASF 2.02 schema on every message once the
// keys' block is out, xmlsec1 on the signed ones), the rebuilt messages
// and the "Resultado" answers.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/AEG/AEGProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNameSpace = "urn:uWSPortalInteg-IWSPortalInteg";

class ProvedorAEG : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "AEG",
                              .Versao = "2.02",
                              .Rota = "aeg",
                              .EsquemaABRASF = "nfse_v2_02.xsd",
                              // It presents no client certificate.
                              .SemCertificado = true});
  }
};

// The sent message: its root, carrying only the ABRASF namespace, the
// content, then the keys' block ending in the method's root.
void ConferirReconstruida(const std::string& m, const std::string& raiz) {
  SCOPED_TRACE(raiz);
  EXPECT_EQ(m.rfind("<" + raiz + " xmlns=\"http://www.abrasf.org.br/nfse.xsd\">", 0), 0u) << m.substr(0, 200);
  const std::string fim = "<MetodoInfo><Seguranca><ChaveAcesso>AcessoQ8&quot;&amp;&lt;</ChaveAcesso><ChaveAutorizacao>"
                          "AutorizQ7&quot;&amp;&lt;</ChaveAutorizacao></Seguranca><Versao><VersaoNumero>2.02</VersaoNumero>"
                          "<VersaoMetodo>" +
                          raiz + "</VersaoMetodo></Versao></MetodoInfo></" + raiz + ">";
  ASSERT_GE(m.size(), fim.size());
  EXPECT_EQ(m.substr(m.size() - fim.size()), fim) << m.substr(m.size() > 400 ? m.size() - 400 : 0);
}

// The message as it went, unescaped out of "nfseDadosMsg".
std::string MensagemEnviada(const std::string& corpo) {
  const size_t ini = corpo.find("<nfseDadosMsg>");
  const size_t fim = corpo.find("</nfseDadosMsg>");
  if (ini == std::string::npos || fim == std::string::npos) return {};
  TVozuXmlDocument doc;
  doc.LoadFromXml("<a>" + corpo.substr(ini + 14, fim - ini - 14) + "</a>");
  return doc.Root() == nullptr ? std::string() : doc.Root()->Content();
}

TEST_F(ProvedorAEG, EveryServiceGoesRebuiltWithTheKeysAndPassesTheRoute) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAEG202*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerChaveAcesso);
  EXPECT_TRUE(provedor->GetConfigGeral().Autenticacao.RequerChaveAutorizacao);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "77";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "AEG202612290001");

  Notas({"101"});
  ws.Emite.Clear();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);

  ws.ConsultaLoteRps.Protocolo = "AEG202612290001";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A\"&<1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  // The family signs nothing here.
  const struct {
    const char* operacao;
    const char* raiz;
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRps", "EnviarLoteRpsEnvio", false},     {"GerarNfse", "GerarNfseEnvio", false},
      {"ConsultarLoteRps", "ConsultarLoteRpsEnvio", false},    {"ConsultarNfsePorRps", "ConsultarNfseRpsEnvio", false},
      {"ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaEnvio", false}, {"CancelarNfse", "CancelarNfseEnvio", false},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["soapaction"], kNameSpace + "#" + esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kNameSpace + "}" + esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    // The header never reaches the service.
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo.substr(0, 300);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u) << pedidos[i].dump().substr(0, 600);
    ConferirReconstruida(MensagemEnviada(corpo), esperados[i].raiz);
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
  }
  // The batch keeps its own namespace declaration inside the rebuilt root.
  const std::string lote = MensagemEnviada(pedidos[0]["corpo"]);
  EXPECT_NE(lote.find("<LoteRps xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos)
      << lote.substr(0, 300);
  // The caller's series arrives as text.
  TVozuXmlDocument doc;
  doc.LoadFromXml(MensagemEnviada(pedidos[3]["corpo"]));
  ASSERT_NE(doc.Root(), nullptr);
  const TVozuXmlNode* id = doc.Root()->ChildNodes().FindLocal("IdentificacaoRps");
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->ChildNodes().FindLocal("Serie")->Content(), "A\"&<1");
  // The keys went to the service, not to the saved files.
  EXPECT_NE(std::string(pedidos[0]["corpo"]).find("AcessoQ8"), std::string::npos);
  ConferirSegredosMascarados();
}

TEST(AEGMensagem, RootsByOperation) {
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  const struct {
    conv::TMetodo metodo;
    std::string mensagem;
    const char* inicio;  // of the rebuilt message; nullptr: unchanged
  } casos[] = {
      {conv::TMetodo::tmGerar, "<GerarNfseEnvio xmlns=\"x\" versao=\"9\"><Rps>1</Rps></GerarNfseEnvio>",
       "<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Rps>1</Rps><MetodoInfo>"},
      {conv::TMetodo::tmSubstituirNFSe, "<p:SubstituirNfseEnvio xmlns:p=\"x\"><a/></p:SubstituirNfseEnvio>",
       "<SubstituirNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><a/><MetodoInfo>"},
      {conv::TMetodo::tmConsultarNFSePorFaixa, "<ConsultarNfseFaixaEnvio" + ns + "><Faixa/></ConsultarNfseFaixaEnvio>",
       "<ConsultarNfsePorFaixaEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Faixa/><MetodoInfo>"},
      {conv::TMetodo::tmConsultarSituacao, "<ConsultarSituacaoLoteRpsEnvio/>", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    const std::string m = MensagemAEG(c.metodo, c.mensagem, "a", "b");
    if (c.inicio == nullptr) {
      EXPECT_EQ(m, c.mensagem);
      continue;
    }
    EXPECT_EQ(m.rfind(c.inicio, 0), 0u) << m;
  }
}

// The answers' "Resultado" elements, reached directly.
class TAEGAberto : public TVozuNFSeProviderAEG202 {
 public:
  using TVozuNFSeProviderAEG202::TVozuNFSeProviderAEG202;
  using TVozuNFSeProviderAEG202::TratarRetornoEmitir;
};

TEST(AEGRetorno, EveryResultadoIsAnErrorInOrder) {
  const std::string resultado =
      "<Resultado><ResultadoCodigo>E1</ResultadoCodigo><ResultadoErro>Um</ResultadoErro></Resultado>"
      "<Resultado><ResultadoCodigo>E2</ResultadoCodigo><ResultadoErro>Dois</ResultadoErro></Resultado>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
  } casos[] = {
      {"dois", "<DocumentElement>" + resultado + "</DocumentElement>", "E1 Um\nE2 Dois\n"},
      {"lista ABRASF", "<DocumentElement><ListaMensagemRetorno><MensagemRetorno><Codigo>E9</Codigo><Mensagem>X"
                       "</Mensagem></MensagemRetorno></ListaMensagemRetorno><Protocolo>1</Protocolo></DocumentElement>",
       ""},
      {"vazio", "", "X201 WebService retornou um XML vazio.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TAEGAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
