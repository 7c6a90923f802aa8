// The SOAP layer against the stand-in: answers in the envelope forms other
// server stacks and pretty-printing proxies write, through real service
// calls, and the SOAP 1.2 action the requests carry.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe::testes {
namespace {

constexpr const char* cChave = "35261206157250000116550010000000071000000070";
constexpr const char* cCNPJ = "06157250000116";

using RespostaSoap = ComponenteNFe;

// Every form is legal XML and carries the answer: the status, the
// distribution and the generic call all read it.
TEST_F(RespostaSoap, EveryEnvelopeFormGivesEachServiceItsAnswer) {
  const char* const formas[] = {"quebraDeLinha", "tabulacao", "outrosPrefixos", "semPrefixo", "comentarios", "cdata"};
  for (const char* forma : formas) {
    SCOPED_TRACE(forma);
    const nlohmann::json falha = {{"modo", "envelope"}, {"forma", forma}};
    servidor.DefinirFalhas({{"nfestatusservico4", falha}, {"nfedistribuicaodfe", falha}});

    TNFeStatusServico& status = nfe.WebServices().StatusServico();
    try {
      EXPECT_TRUE(status.Executar());
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(status.cStat, 107);
    EXPECT_EQ(status.xMotivo, "Servico em Operacao");
    EXPECT_EQ(status.cUF, 35);
    // The answer message as the stand-in wrote it, from its start tag to its
    // end tag.
    EXPECT_NE(status.RetWS.find("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                "<tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>107</cStat>"),
              std::string::npos)
        << status.RetWS;
    EXPECT_TRUE(status.RetWS.ends_with("<tMed>1</tMed></retConsStatServ>")) << status.RetWS;

    try {
      EXPECT_TRUE(nfe.DistribuicaoDFePorNSU(35, cCNPJ, "1"));
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    const TRetDistDFeInt& dist = nfe.WebServices().DistribuicaoDFe().RetDistDFeInt();
    EXPECT_EQ(dist.cStat, 138);
    EXPECT_EQ(dist.docZip.Count(), 1);
    if (dist.docZip.Count() == 1) {
      EXPECT_EQ(dist.docZip.Items(0).resDFe.chDFe, cChave);
    }

    TNFeEnvioWebService& generico = nfe.WebServices().EnvioWebService();
    generico.XMLEnvio =
        "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
        "<xServ>STATUS</xServ></consStatServ>";
    generico.URLEnvio = servidor.URL("NFeStatusServico4");
    generico.SoapAction = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF";
    try {
      EXPECT_TRUE(generico.Executar());
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    // The body's content: the result element and the message in it.
    EXPECT_NE(generico.RetWS.find("nfeResultMsg"), std::string::npos) << generico.RetWS;
    EXPECT_NE(generico.RetWS.find("<cStat>107</cStat>"), std::string::npos) << generico.RetWS;
    EXPECT_EQ(generico.RetWS.find("Body"), std::string::npos) << generico.RetWS;
  }
}

// A well-formed answer without the result element keeps the service's own
// error, naming the elements looked for, with the answer's start after it.
TEST_F(RespostaSoap, AnAnswerWithoutTheResultElementIsTheEmptyAnswerError) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "envelope"}, {"forma", "semResultado"}}}});
  try {
    nfe.WebServices().StatusServico().Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message().rfind("Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento "
                                "nfeStatusServicoNF2Result ou NfeStatusServicoNFResult ou nfeResultMsg (HTTP 200): "
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope ",
                                0),
              0u)
        << e.Message();
    EXPECT_NE(e.Message().find("<outraResposta "), std::string::npos) << e.Message();
  }
}

// The value of a request's header, as the stand-in recorded it.
std::string Cabecalho(const nlohmann::json& APedido, const std::string& ANome) {
  for (const auto& c : APedido["cabecalhos"]) {
    const std::string linha = c.get<std::string>();
    if (vero::rtl::SameText(linha.substr(0, ANome.size() + 1), ANome + ":")) return linha.substr(ANome.size() + 2);
  }
  return "<sem " + ANome + ">";
}

// SOAP 1.2 carries the action in its media type; the SOAPAction header
// stays beside it.
TEST_F(RespostaSoap, RequestsCarryTheActionInTheirMediaTypeAndTheirHeader) {
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  const std::string acao = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4/nfeStatusServicoNF";
  auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(Cabecalho(pedidos[0], "Content-Type"), "application/soap+xml; charset=utf-8; action=\"" + acao + "\"");
  EXPECT_EQ(Cabecalho(pedidos[0], "SOAPAction"), "\"" + acao + "\"");
}

// An event of the national environment: the operation of its service is
// the one the published service table names for it.
TEST_F(RespostaSoap, ANationalEventCarriesTheOperationOfThePublishedTable) {
  const std::string tabela = vero::testsupport::ReadWholeFile(
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/storage/wsnfe_4.00_mod55.xml");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(tabela, m,
                                std::regex("<sigla>AN</sigla>\\s*<homologacao>\\s*<RecepcaoEvento method=\"([^\"]+)\" "
                                           "operation=\"([^\"]+)\"")));
  const std::string acao = "http://www.portalfiscal.inf.br/nfe/wsdl/" + m[2].str() + "/" + m[1].str();

  TInfEvento& ev = nfe.EventoNFe().Evento.New()->InfEvento;
  ev.chNFe = cChave;
  ev.CNPJ = cCNPJ;
  ev.cOrgao = 91;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teManifDestCiencia;
  ev.nSeqEvento = 1;
  nfe.Configuracoes().Arquivos().SetPathSchemas(vero::testsupport::PastaSchemasNFe010());
  ASSERT_TRUE(nfe.EnviarEvento(1));
  EXPECT_EQ(nfe.WebServices().EnvEvento().URL, servidor.URL("NFeRecepcaoEvento4"));
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(Cabecalho(pedidos[0], "Content-Type"), "application/soap+xml; charset=utf-8; action=\"" + acao + "\"");
  EXPECT_EQ(Cabecalho(pedidos[0], "SOAPAction"), "\"" + acao + "\"");
}

}  // namespace
}  // namespace vero::documents::nfe::testes
