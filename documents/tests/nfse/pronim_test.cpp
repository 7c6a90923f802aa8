// The Pronim ABRASF providers (1.00, 2.02, 2.03) through the factory
// against the stand-in's rows for Montes Claros's description: the message
// in "xmlEnvio" (escaped in 1.00, CDATA in 2.0x), the header in the SOAP
// header, the actions under the tempuri interfaces, and the message sent
// without the ABRASF default namespace it was signed and checked in.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kPronin = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/PRONIN";

class ProvedorPronim : public TRotaWsdlTeste {
 protected:
  void Preparar100() {
    TRotaWsdlTeste::Preparar({.Provedor = "Pronim", .Versao = "1.00", .Rota = "pronim", .Esquemas = kPronin, .SemCertificado = true});
  }
  void Preparar202(const char* versao = "2.02") {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "Pronim", .Versao = versao, .Rota = "pronim202", .EsquemaABRASF = "nfse_v2_02.xsd"});
  }
  // The SOAP header the request carried, as sent.
  static std::string CabecalhoSoap(const nlohmann::json& p) {
    const std::string corpo = p["corpo"];
    const size_t ini = corpo.find("<soapenv:Header>"), fim = corpo.find("</soapenv:Header>");
    if (ini == std::string::npos || fim == std::string::npos) return "(sem cabecalho)";
    return corpo.substr(ini + 16, fim - ini - 16);
  }
};

TEST(FabricaPronim, ClassePorVersaoEAPIPropria) {
  using P = conv::TnfseProvedor;
  TVozuNFSeX nfse;
  const struct {
    TVersaoNFSe versao;
    const char* classe;  // "" none
  } casos[] = {{TVersaoNFSe::ve100, "Pronim"}, {TVersaoNFSe::ve202, "Pronim202"}, {TVersaoNFSe::ve203, "Pronim203"},
               {TVersaoNFSe::ve201, ""},       {TVersaoNFSe::ve204, ""},          {TVersaoNFSe::ve101, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, P::proPronim, c.versao, false);
    const std::string classe = c.classe;
    if (classe.empty()) {
      EXPECT_EQ(p, nullptr);
      continue;
    }
    ASSERT_NE(p, nullptr);
    auto* base = p.get();
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderPronim*>(base) != nullptr, classe == "Pronim");
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderPronim203*>(base) != nullptr, classe == "Pronim203");
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderPronim202*>(base) != nullptr, classe != "Pronim");
  }
}

// Every declaration of the generation's namespace goes, wherever it is;
// another namespace and a message without one stay as they are.
TEST(PronimSemNameSpace, TodasAsDeclaracoesDaGeracao) {
  const std::string ns1(kNameSpaceABRASFv1);
  const struct {
    std::string entrada, saida;
  } casos[] = {
      {"<A><B>1</B></A>", "<A><B>1</B></A>"},
      {"<A xmlns=\"" + ns1 + "\"><B xmlns=\"" + ns1 + "\">1</B><C xmlns=\"" + ns1 + "\"/></A>", "<A><B>1</B><C/></A>"},
      {"<A xmlns=\"http://outro\"><B xmlns:x=\"" + ns1 + "\"/></A>", "<A xmlns=\"http://outro\"><B xmlns:x=\"" + ns1 +
                                                                         "\"/></A>"},
  };
  for (const auto& c : casos) EXPECT_EQ(SemNameSpacePadrao(c.entrada, kNameSpaceABRASFv1), c.saida);
}

TEST_F(ProvedorPronim, ValidarSchemaTiraADeclaracaoDepoisDaValidacao) {
  Preparar100();
  provedor->GetConfigSchemas().Validar = false;
  TNFSeConsultaSituacaoResponse r;
  const std::string sem = "<ConsultarSituacaoLoteRpsEnvio><Protocolo>1</Protocolo></ConsultarSituacaoLoteRpsEnvio>";
  r.SetXmlEnvio(sem);
  provedor->ValidarSchema(r, TMetodo::tmConsultarSituacao);
  EXPECT_EQ(r.XmlEnvio(), sem);
  // With validation on, the check reads the message with its namespace:
  // the same message without it would fail the schema.
  provedor->GetConfigSchemas().Validar = true;
  r.SetXmlEnvio("<ConsultarSituacaoLoteRpsEnvio xmlns=\"" + std::string(kNameSpaceABRASFv1) +
                "\"><Prestador><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                "</Prestador><Protocolo>1</Protocolo></ConsultarSituacaoLoteRpsEnvio>");
  provedor->ValidarSchema(r, TMetodo::tmConsultarSituacao);
  EXPECT_EQ(r.Erros().Count(), 0) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.XmlEnvio().find("xmlns"), std::string::npos) << r.XmlEnvio();
}

// The 1.00 settings: "id" as the signed Id, no client certificate, the
// lot signed, the fixed header.
TEST_F(ProvedorPronim, Configuracao100) {
  Preparar100();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderPronim*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "id");
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps);
  EXPECT_FALSE(a.CancelarNFSe || a.RpsGerarNFSe || a.Rps);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<tem:cabecalho versao=\"1.00\"><tem:versaoDados>1.00</tem:versaoDados></tem:cabecalho>");
}

TEST_F(ProvedorPronim, Cabecalhos202E203) {
  const struct {
    const char* versao;
    const char* cabecalho;
  } casos[] = {
      {"2.02", "<tem:cabecalho versao=\"202\"><tem:versaoDados>2.02</tem:versaoDados></tem:cabecalho>"},
      {"2.03", "<tem:cabecalho versao=\"203\"><tem:versaoDados>2.03</tem:versaoDados></tem:cabecalho>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    Preparar202(c.versao);
    EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, c.cabecalho);
    const TConfigAssinar& a = provedor->GetConfigAssinar();
    EXPECT_TRUE(a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe);
    EXPECT_EQ(provedor->GetConfigGeral().NomeAtributoId, "Id");
  }
}

// The six 1.00 operations, each judged by the route: escaped in
// "xmlEnvio", the fixed header in the SOAP header, the action of its
// interface, no default namespace as sent; the lot's signature holds over
// the message with it. A "&", a quote and "<" of the note arrive as text.
TEST_F(ProvedorPronim, SeisOperacoes100) {
  Preparar100();
  Notas({"10"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ASSERT_TRUE(SeisOperacoesABRASF100());

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char* operacao;
    const char* acao;
  } esperados[] = {
      {"RecepcionarLoteRps", "INFSEGeracao/RecepcionarLoteRps"},
      {"ConsultarSituacaoLoteRps", "INFSEConsultas/ConsultarSituacaoLoteRps"},
      {"ConsultarLoteRps", "INFSEConsultas/ConsultarLoteRps"},
      {"ConsultarNfsePorRps", "INFSEConsultas/ConsultarNfsePorRps"},
      {"ConsultarNfse", "INFSEConsultas/ConsultarNfse"},
      {"CancelarNfse", "INFSEGeracao/CancelarNfse"},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, i == 0);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://tempuri.org/") + esperados[i].acao);
    EXPECT_EQ(CabecalhoSoap(pedidos[i]), std::string(kCabecalhoPronim));
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<tem:") + esperados[i].operacao + "><tem:xmlEnvio>&lt;"), std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_NE(corpo.find("xmlns:tem=\"http://tempuri.org/\""), std::string::npos);
    EXPECT_EQ(corpo.find("abrasf.org.br/ABRASF/arquivos/nfse.xsd&quot;"), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("xmlns=&quot;http://www.abrasf"), std::string::npos) << corpo.substr(0, 600);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The description as text, escaped once in the message (and once more
  // in the envelope): the service reads it back as it was written.
  EXPECT_NE(std::string(pedidos[0]["partes"][0]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"),
            std::string::npos);
  ConferirSegredosMascarados();
}

// 2.02: the unit emission, the query by RPS and the cancellation, each in
// CDATA with the versioned header; the answers come back in CDATA.
TEST_F(ProvedorPronim, Emissao202ConsultaECancelamento) {
  Preparar202();
  Notas({"701"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.NumeroNota, "345");
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"};
  const char* acoes[] = {"INFSEGeracao/GerarNfse", "INFSEConsultas/ConsultarNfsePorRps", "INFSEGeracao/CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], i != 1);
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://tempuri.org/") + acoes[i]);
    EXPECT_EQ(CabecalhoSoap(pedidos[i]),
              "<tem:cabecalho versao=\"202\"><tem:versaoDados>2.02</tem:versaoDados></tem:cabecalho>");
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<tem:") + operacoes[i] + "><tem:xmlEnvio><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos) << corpo.substr(0, 600);
  }
}

// What the 2.02 client has not: the situation query; a missing address
// is refused with its text. Neither sends anything.
TEST_F(ProvedorPronim, ServicoQueOClienteNaoTemEEnderecoAusente) {
  Preparar202();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaSituacao.Protocolo = "1";
  try {
    provedor->ConsultaSituacao();
    EXPECT_FALSE(ws.ConsultaSituacao.Sucesso);
    EXPECT_NE(ErrosDaRespostaNFSe(ws.ConsultaSituacao).find("não implementado"), std::string::npos)
        << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("não implementado"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Pedidos().empty());
  provedor->GetConfigWebServices().Producao = {};
  ws.ConsultaNFSeporRps.NumRPS = "701";
  ws.ConsultaNFSeporRps.Serie = "A1";
  try {
    provedor->ConsultaNFSeporRps();
    ADD_FAILURE() << "sem endereco: " << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor.");
  }
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
