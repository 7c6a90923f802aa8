// The status service end to end against the stand-in of the tax
// authorities: request, saved files, answer, the component's status, and
// the stand-in's faults.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ComponenteNFeTeste.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::nfe::testes {
namespace {

using Status = ComponenteNFe;

TEST_F(Status, AnswersInOperationAndSavesRequestAndAnswer) {
  std::vector<TStatusNFe> mudancas;
  nfe.OnStatusChange = [&](vero::rtl::TComponent* ASender) {
    EXPECT_EQ(ASender, &nfe);
    mudancas.push_back(nfe.Status());
  };
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };

  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  ASSERT_TRUE(status.Executar());
  EXPECT_EQ(status.cStat, 107);
  EXPECT_EQ(status.xMotivo, "Servico em Operacao");
  EXPECT_EQ(status.versao, "4.00");
  EXPECT_EQ(status.cUF, 35);
  EXPECT_EQ(status.TMed, 1);
  EXPECT_NE(status.dhRecbto, 0);
  EXPECT_EQ(status.Msg, "Servico em Operacao\r\n");
  EXPECT_EQ(mudancas, (std::vector<TStatusNFe>{TStatusNFe::snStatusServico, TStatusNFe::snOcioso}));
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Inicio TNFeStatusServico");
  EXPECT_EQ(log[1].rfind("Versão Layout: 4.00 \r\nAmbiente: 2\r\nVersão Aplicativo: SP_NFE_PL009_V4 \r\n"
                         "Status Código: 107\r\nStatus Descrição: Servico em Operacao\r\nUF: SP\r\nRecebimento: ",
                         0),
            0u)
      << log[1];

  // The stand-in took a valid SOAP 1.2 request of layout 4.00: no header,
  // the body element in the service's namespace.
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDadosMsg");
  EXPECT_EQ(pedidos[0]["namespace"], "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
  const std::string corpo = pedidos[0]["corpo"];
  EXPECT_EQ(corpo.find("Header"), std::string::npos);
  bool soap12 = false;
  for (const auto& c : pedidos[0]["cabecalhos"])
    soap12 = soap12 || c.get<std::string>().find("application/soap+xml") != std::string::npos;
  EXPECT_TRUE(soap12);

  EXPECT_EQ(Salvo("ped-sta.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
            "versao=\"4.00\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
  EXPECT_NE(Salvo("sta.xml").find("<cStat>107</cStat>"), std::string::npos);
  EXPECT_NE(Salvo("ped-sta-soap.xml").find("<soap12:Envelope"), std::string::npos);
  EXPECT_NE(Salvo("sta-soap.xml").find("nfeResultMsg"), std::string::npos);
  EXPECT_EQ(Salvos().size(), 4u);
}

TEST_F(Status, NFCeGoesToItsOwnSection) {
  nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_EQ(nfe.WebServices().StatusServico().URL, servidor.URL("NFeStatusServico4"));
}

TEST_F(Status, MeanTimeSetsTheReceiptWaitOnlyWhenAsked) {
  auto& ws = nfe.Configuracoes().WebServices();
  ws.SetAguardarConsultaRet(250);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_EQ(ws.AguardarConsultaRet(), 250u);
  ws.SetAjustaAguardaConsultaRet(true);
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_EQ(ws.AguardarConsultaRet(), 1000u);
}

TEST_F(Status, AnswerWithoutEnvironmentIsNotInOperation) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", "semTpAmb"}}}});
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  EXPECT_FALSE(status.Executar());
  EXPECT_EQ(status.versao, "4.00");
  EXPECT_EQ(status.cStat, 0);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

// Each fault is an error, never an answer, and leaves the component idle.
struct Falha {
  const char* modo;
  const char* trecho;  // in the error's message
};

class StatusFalha : public ComponenteNFe, public ::testing::WithParamInterface<Falha> {};

TEST_P(StatusFalha, IsAnErrorWithTheTransportsMessage) {
  servidor.DefinirFalhas({{"nfestatusservico4", {{"modo", GetParam().modo}, {"segundos", 8}}}});
  if (std::string(GetParam().modo) == "atraso") nfe.Configuracoes().WebServices().SetTimeOut(1500);
  std::vector<std::string> log;
  nfe.OnGerarLog = [&](const std::string& AMsg, bool&) { log.push_back(AMsg); };
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  try {
    status.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_NE(e.Message().find(GetParam().trecho), std::string::npos) << e.Message();
    EXPECT_TRUE(std::find(log.begin(), log.end(), "ERRO: " + e.Message()) != log.end());
  }
  EXPECT_EQ(status.cStat, 0);
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

INSTANTIATE_TEST_SUITE_P(Falhas, StatusFalha,
                         ::testing::Values(Falha{"vazio", "Erro ao obter resposta do webservice."},
                                           Falha{"http500", "Erro HTTP: 500"},
                                           Falha{"atraso", "Time Out"},
                                           Falha{"reset", "Erro Interno: "}),
                         [](const auto& info) { return std::string(info.param.modo); });

TEST_F(Status, WrongServerCertificateIsRefusedBeforeAnyRequest) {
  TVozuNFe outra;
  Configurar(outra, servidor.TabelaServicos(true));
  EXPECT_THROW(outra.WebServices().StatusServico().Executar(), EVozuDFeException);
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_EQ(outra.Status(), TStatusNFe::snOcioso);
}

TEST_F(Status, EveryCallPresentsTheClientCertificate) {
  nfe.SSL().SetUseCertificateHTTP(false);
  // Clear presents the certificate again: the service always does.
  ASSERT_TRUE(nfe.WebServices().StatusServico().Executar());
  EXPECT_TRUE(nfe.SSL().UseCertificateHTTP());
}

}  // namespace
}  // namespace vero::documents::nfe::testes
