// The TcheInfo provider through the factory against the stand-in's
// "tcheinfo" row (its three operations, the ABRASF 2.04 schema over each
// message, xmlsec1 over the signed ones), and its header on its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/TcheInfo/TcheInfoProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorTcheInfo : public TRotaWsdlTeste {
 protected:
  void Preparar(bool AHomologacao = false) {
    // It calls without the client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "TcheInfo", .Versao = "2.04", .Rota = "tcheinfo", .SemCertificado = true},
                             AHomologacao);
    // The ABRASF 2.04 schema names no namespace: the route judges the
    // messages with it.
    provedor->GetConfigSchemas().Validar = false;
  }
  // The header part of the last request, read as XML: its text of one
  // element.
  static std::string NoCabecalho(const nlohmann::json& APedido, const std::string& AElemento) {
    for (const auto& parte : APedido["partes"])
      if (parte["nome"] == "Nfsecabecmsg") {
        TVozuXmlDocument doc;
        doc.LoadFromXml(parte["xml"].get<std::string>());
        const TVozuXmlNode* no = doc.Root() ? doc.Root()->ChildNodes().FindLocal(AElemento) : nullptr;
        return no ? no->Content() : "(sem " + AElemento + ")";
      }
    return "(sem cabecalho)";
  }
  void ConferirAssinatura(const std::string& AXml) {
    pasta.Write("assinado.xml", AXml);
    const auto r =
        pasta.Run("xmlsec1 --verify --trusted-pem '" + servidor.ArquivoClientes() + "' assinado.xml");
    EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << "\n" << AXml;
  }
};

TEST_F(ProvedorTcheInfo, UmRpsPorVezSemIdNemCertificadoHttp) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderTcheInfo204*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarUnitario && s.ConsultarRps && s.CancelarNfse);
  for (bool oferecido : {s.EnviarLoteAssincrono, s.EnviarLoteSincrono, s.ConsultarLote, s.ConsultarFaixaNfse,
                         s.ConsultarServicoPrestado, s.ConsultarServicoTomado, s.SubstituirNfse})
    EXPECT_FALSE(oferecido);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.CancelarNFSe && a.RpsGerarNFSe);
  EXPECT_FALSE(a.Rps || a.LoteRps || a.AtributoIdDoProvedor);
  EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
}

// The city code is the configured one in production only; every caller
// value is text in the header.
TEST(CabecalhoTcheInfo, CidadeUsuarioESenhaComoTexto) {
  EXPECT_EQ(CabecalhoTcheInfo("4314902", "11222333000181", "s\"&<"),
            "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.04</versaoDados>"
            "<CodigoIBGE>4314902</CodigoIBGE><CpfCnpj>11222333000181</CpfCnpj><Token>s&quot;&amp;&lt;</Token>"
            "</cabecalho>");
}

TEST_F(ProvedorTcheInfo, CabecalhoPorAmbiente) {
  const struct {
    bool homologacao;
    const char* cidade;
  } casos[] = {{false, "3000001"}, {true, "9999999"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cidade);
    Preparar(c.homologacao);
    EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find(std::string("<CodigoIBGE>") + c.cidade + "</CodigoIBGE>"),
              std::string::npos)
        << provedor->GetConfigMsgDados().Cabecalho;
  }
}

// The three operations, each judged by the route: header and message
// escaped in their elements, the action glued to the schema namespace, the
// password as text in the header and masked in every file saved.
TEST_F(ProvedorTcheInfo, EmissaoConsultaECancelamento) {
  Preparar();
  Notas({"701"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  ConferirPedido(p, "GERARNFSE", false);
  EXPECT_EQ(p["soapaction"], "http://www.abrasf.org.br/nfse.xsdaction/ANFSEWEBSERVICE.GERARNFSE");
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["nome"], "Nfsecabecmsg");
  EXPECT_EQ(p["partes"][1]["nome"], "Nfsedadosmsg");
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_EQ(msg.rfind("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Rps>", 0), 0u) << msg;
  EXPECT_NE(msg.find("<InfDeclaracaoPrestacaoServico>"), std::string::npos) << "no Id: " << msg;
  EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
  // The RPS signed alone: its signature holds over the RPS taken out.
  const std::string inicio = "<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Rps>";
  const std::string fim = "</GerarNfseEnvio>";
  ASSERT_GT(msg.size(), inicio.size() + fim.size());
  ConferirAssinatura("<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">" +
                     msg.substr(inicio.size(), msg.size() - inicio.size() - fim.size()));
  EXPECT_EQ(NoCabecalho(p, "CodigoIBGE"), "3000001");
  EXPECT_EQ(NoCabecalho(p, "CpfCnpj"), "usuario");
  EXPECT_EQ(NoCabecalho(p, "Token"), kSenhaTeste);
  EXPECT_EQ(e.NumeroNota, "345");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(e.Resumos()[0]->NumeroRps, "701");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
  c.NumRPS = "701";
  c.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = Pedidos().back();
  ConferirPedido(p, "CONSULTARNFSERPS", false);
  EXPECT_EQ(p["soapaction"], "http://www.abrasf.org.br/nfse.xsdaction/ANFSEWEBSERVICE.CONSULTARNFSERPS");
  EXPECT_EQ(c.NumeroNota, "345");

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "345";
  k.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = Pedidos().back();
  ConferirPedido(p, "CANCELARNFSE", false);
  EXPECT_EQ(p["soapaction"], "http://www.abrasf.org.br/nfse.xsdaction/ANFSEWEBSERVICE.CANCELARNFSE");
  EXPECT_NE(std::string(p["partes"][1]["xml"]).find("<InfPedidoCancelamento>"), std::string::npos)
      << p["partes"][1]["xml"];
  ConferirAssinatura(p["partes"][1]["xml"]);
  EXPECT_TRUE(k.SucessoCanc);
  ConferirSegredosMascarados();
}

// A service the system does not have is refused before anything is sent.
TEST_F(ProvedorTcheInfo, OutrosServicosNaoVaoAoServico) {
  Preparar();
  const size_t antes = Pedidos().size();
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Protocolo = "P1";
  provedor->ConsultaLoteRps();
  EXPECT_FALSE(l.Sucesso);
  ASSERT_GT(l.Erros().Count(), 0);
  Notas({"702"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "1";
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(Pedidos().size(), antes);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
