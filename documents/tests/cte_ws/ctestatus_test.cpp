// The status service in both layouts, the registry query and the generic
// send, end to end against the stand-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponenteCTeWS.h"

namespace vero::documents::cte::testes {
namespace {

using Status = ComponenteCTeWS;

TEST_F(Status, Layout400SendsNoHeaderAndReadsTheAnswer) {
  std::vector<TStatusCTe> mudancas;
  cte.OnStatusChange = [&](vero::rtl::TComponent*) { mudancas.push_back(cte.Status()); };
  std::vector<std::string> log;
  cte.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  // With this on, the status answer also sets the wait used before a receipt is queried; the 3000
  // read back below is not set by this test.
  cte.Configuracoes().WebServices().SetAjustaAguardaConsultaRet(true);

  ASSERT_TRUE(servicos->StatusServico());
  TCTeStatusServico& s = *servicos->StatusServico_;
  EXPECT_EQ(s.cStat, 107);
  EXPECT_EQ(s.versao, "4.00");
  EXPECT_EQ(s.Msg, "Servico em Operacao\r\n");
  EXPECT_EQ(cte.Configuracoes().WebServices().AguardarConsultaRet(), 3000u);
  EXPECT_EQ(mudancas, (std::vector<TStatusCTe>{TStatusCTe::stCTeStatusServico, TStatusCTe::stCTeOcioso}));
  // Stops the test before log[1] is read, as the answer is expected in the second entry. Only its
  // start is compared, up to Recebimento, because the time that follows changes.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[1].rfind("Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: RS20240801CTe \r\n"
                         "Status Código: 107\r\nStatus Descrição: Servico em Operacao\r\nUF: SP\r\nRecebimento: ",
                         0),
            0u)
      << log[1];

  const auto pedidos = Pedidos("ctestatusservicov4");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_TRUE(pedidos[0]["cabecalho_ok"].get<bool>());
  EXPECT_EQ(pedidos[0]["mensagem"], "consStatServCTe");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/cte/wsdl/CTeStatusServicoV4");
  EXPECT_FALSE(pedidos[0].contains("cabecalho"));
}

TEST_F(Status, Layout300SendsItsHeaderAndTheOlderElement) {
  cte.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
  ASSERT_TRUE(servicos->StatusServico()) << servicos->Msg();
  const auto pedidos = Pedidos("ctestatusservico");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  // Spelled with a small t, consStatServCte, where 4.00 has consStatServCTe. The comparison
  // depends on case.
  EXPECT_EQ(pedidos[0]["mensagem"], "consStatServCte");
  EXPECT_EQ(pedidos[0]["elemento_cabecalho"], "cteCabecMsg");
  EXPECT_EQ(pedidos[0]["cabecalho"]["cUF"], "35");
  EXPECT_EQ(pedidos[0]["cabecalho"]["versaoDados"], "3.00");
  // The older answer root is read like the newer one.
  EXPECT_EQ(servicos->StatusServico_->cStat, 107);
  EXPECT_EQ(servicos->StatusServico_->versao, "3.00");
}

TEST_F(Status, AuthorityFaultIsAnErrorAndLeavesTheComponentIdle) {
  servidor.DefinirFalhas({{"ctestatusservicov4", {{"modo", "http500"}}}});
  EXPECT_THROW(servicos->StatusServico(), EVozuDFeException);
  // The exception must not leave stCTeStatusServico behind, or the component would go on looking
  // busy.
  EXPECT_EQ(cte.Status(), TStatusCTe::stCTeOcioso);
}

TEST_F(Status, RegistryQueryUsesTheSharedServiceAndItsBodyElement) {
  TCTeConsultaCadastro& cad = *servicos->ConsultaCadastro;
  cad.SetIE("123");
  // The two identifiers exclude each other: setting the CNPJ after the IE empties the IE, so the
  // order of these calls decides which one is queried.
  cad.SetCNPJ(vero::testsupport::cCNPJClienteSefaz);
  EXPECT_EQ(cad.IE(), "");
  ASSERT_TRUE(cad.Executar()) << cad.Msg;
  EXPECT_EQ(cad.cStat, 111);
  EXPECT_EQ(cad.UF, "SP");
  const auto pedidos = Pedidos("cadconsultacadastro4");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  // The registry service is shared with the NF-e, so element and namespace are the NF-e ones and
  // not those of the CT-e.
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDadosMsg");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/nfe/wsdl/CadConsultaCadastro2");
  EXPECT_EQ(pedidos[0]["corpo"].get<std::string>().find("Header"), std::string::npos);
}

TEST_F(Status, RegistryOfMatoGrossoWrapsTheQueryOnceMore) {
  TCTeConsultaCadastro& cad = *servicos->ConsultaCadastro;
  cad.UF = "mt";
  cad.SetCPF("12345678909");
  cad.VersaoServico = "4.00";
  // Version 4.00 with the state MT puts the query inside a further nfeDadosMsg, and mt in small
  // letters counts as well. The text is built by this call, so after the change to 2.00 it has to
  // be made again; it then starts with ConsCad.
  cad.DefinirDadosMsg();
  EXPECT_EQ(cad.DadosMsg, "<nfeDadosMsg><ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><infCons>"
                          "<xServ>CONS-CAD</xServ><UF>mt</UF><CPF>12345678909</CPF></infCons></ConsCad></nfeDadosMsg>");
  cad.VersaoServico = "2.00";
  cad.DefinirDadosMsg();
  EXPECT_EQ(cad.DadosMsg.rfind("<ConsCad ", 0), 0u);
}

TEST_F(Status, GenericSendPostsTheTextAsGivenAndShowsItsOwnStatus) {
  std::vector<TStatusCTe> mudancas;
  cte.OnStatusChange = [&](vero::rtl::TComponent*) { mudancas.push_back(cte.Status()); };
  TCTeEnvioWebService& envio = *servicos->EnvioWebService;
  envio.XMLEnvio = std::string("<consStatServCTe xmlns=\"") + cNS +
                   "\" versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServCTe>";
  envio.URLEnvio = servidor.URL("CTeStatusServicoV4");
  envio.SoapAction = std::string(cNS) + "/wsdl/CTeStatusServicoV4";
  // Cleared so that no header element goes out, in line with what layout 4.00 sends.
  envio.HeaderElement.clear();
  ASSERT_TRUE(envio.Executar());
  // VersaoDados is not set by the test; it has to match the versao attribute inside XMLEnvio.
  EXPECT_EQ(envio.VersaoDados, "4.00");
  EXPECT_NE(envio.RetWS.find("<cStat>107</cStat>"), std::string::npos) << envio.RetWS;
  // The text asks for the service status, but the status shown belongs to the generic send, not to
  // stCTeStatusServico.
  EXPECT_EQ(mudancas, (std::vector<TStatusCTe>{TStatusCTe::stCTeEnvioWebService, TStatusCTe::stCTeOcioso}));
  const auto pedidos = Pedidos("ctestatusservicov4");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
}

}  // namespace
}  // namespace vero::documents::cte::testes
