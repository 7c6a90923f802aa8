// The SisPMJP, Sistemas4R and SSInformatica providers through the factory
// against the stand-in's WSDL-driven rows (the cities' descriptions where
// testdata/ holds them, the messages judged by the systems' schemas,
// signatures by xmlsec1; SSInformatica's UsernameToken Id recomputed by
// the route from its nonce, time and password).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ServicosRotaTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedoresSisPMJP4RSS : public TServicosRotaTeste {
 protected:
  // Sistemas4R: one description per service and environment.
  TCidadeRota Cidade4R(bool homologacao) {
    const std::string a = homologacao ? "_H" : "_P";
    std::string linhas;
    for (const auto& [chave, servico] : {std::pair<const char*, const char*>{"ConsultarNFSeRps", "consultarnfseporrps"},
                                         {"CancelarNFSe", "cancelarnfse"},
                                         {"ConsultarLote", "consultarloterps"}})
      linhas += std::string(homologacao ? "Hom" : "Pro") + chave + "=" +
                servidor.URLNFSe("wsdl/sistemas4r_" + std::string(servico) + a) + "\n";
    return {.Provedor = "Sistemas4R", .Versao = "2.00", .Rota = "sistemas4r_recepcionarloterpssincrono" + a,
            .LinhasCidade = linhas};
  }
  // The four services in one environment: the element (its bare
  // namespace), the action as the table has it, the message alone.
  void Conferir4R(bool homologacao, const std::vector<std::pair<std::string, std::string>>& chamadas) {
    Cidade(Cidade4R(homologacao), "ISSONLINE4R/nfsev20.xsd", homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProvider4R200*>(provedor), nullptr);
    Rodar4R();
    EXPECT_EQ(Chamadas(), chamadas);
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 4u);
    const std::string h = homologacao ? "h" : "";
    EXPECT_EQ(pedidos[0]["elemento"], "{Abrasf2}" + h + "RecepcionarLoteRpsSincrono.Execute");
    EXPECT_EQ(pedidos[1]["elemento"], "{AbrasfNFSe}" + h + "ConsultarLoteRps.Execute");
    EXPECT_EQ(pedidos[2]["elemento"], "{Abrasf2}" + h + "ConsultarNfsePorRps.Execute");
    EXPECT_EQ(pedidos[3]["elemento"], "{Abrasf2}" + h + "CancelarNfse.Execute");
    for (const auto& p : pedidos) {
      EXPECT_EQ(p["recusa"], "") << p["recusa"];
      // The message alone: no header message is sent.
      ASSERT_EQ(p["partes"].size(), 1u) << p.dump();
      EXPECT_EQ(p["partes"][0]["nome"], "Entrada");
    }
    EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true);
    EXPECT_EQ(pedidos[3]["partes"][0]["assinado"], true);
    const std::string lote = pedidos[0]["partes"][0]["xml"];
    EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << lote;
    ConferirSegredosMascarados();
  }
  void Rodar4R() {
    TWebServices& ws = nfse.WebService();
    // Its schema takes one RPS a batch.
    Notas({"17"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = TmodoEnvio::meLoteSincrono;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.NumeroNota, "345");
    ws.ConsultaLoteRps.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "17";
    ws.ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }
};

TEST_F(ProvedoresSisPMJP4RSS, SisPMJPSignsTheBatchAlone) {
  Cidade({.Provedor = "SisPMJP", .Versao = "2.02", .Rota = "sispmjp"}, "SISPMJP/nfse v2 02.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSisPMJP202*>(provedor), nullptr);
  RodarServicos();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  const std::vector<std::pair<std::string, std::string>> esperadas = {
      {"RecepcionarLoteRps", "http://nfse.abrasf.org.br/RecepcionarLoteRps"},
      {"RecepcionarLoteRpsSincrono", "http://nfse.abrasf.org.br/RecepcionarLoteRpsSincrono"},
      {"GerarNfse", "http://nfse.abrasf.org.br/GerarNfse"},
      {"ConsultarLoteRps", "http://nfse.abrasf.org.br/ConsultarLoteRps"},
      {"ConsultarNfsePorRps", "http://nfse.abrasf.org.br/ConsultarNfsePorRps"},
      {"ConsultarNfsePorFaixa", "http://nfse.abrasf.org.br/ConsultarNfsePorFaixa"},
      {"CancelarNfse", "http://nfse.abrasf.org.br/CancelarNfse"},
  };
  EXPECT_EQ(Chamadas(), esperadas);
  for (size_t i : {0u, 1u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  for (size_t i : {2u, 6u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], nullptr) << pedidos[i]["operacao"];
  const std::string cabecalho = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(cabecalho.find("<versaoDados>2.02</versaoDados>"), std::string::npos) << cabecalho;
  ConferirSegredosMascarados();
  Substituir();
}

// Each environment in a test of its own: the component reads a services
// file once.
TEST_F(ProvedoresSisPMJP4RSS, Sistemas4RProductionNamesAndActions) {
  Conferir4R(false, {{"Execute", "Abrasf2action/ARECEPCIONARLOTERPSSINCRONO.Execute"},
                     {"ConsultarLoteRps.Execute", "AbrasfNFSeactionACONSULTARLOTERPS.Execute"},
                     {"Execute", "Abrasf2action/ACONSULTARNFSEPORRPS.Execute"},
                     {"Execute", "Abrasf2action/ACANCELARNFSE.Execute"}});
}

TEST_F(ProvedoresSisPMJP4RSS, Sistemas4RHomologationNamesAndActions) {
  Conferir4R(true, {{"Execute", "Abrasf2action/AHRECEPCIONARLOTERPSSINCRONO.Execute"},
                    {"hConsultarLoteRps.Execute", "AbrasfNFSeactionAHCONSULTARLOTERPS.Execute"},
                    {"Execute", "Abrasf2action/AHCONSULTARNFSEPORRPS.Execute"},
                    {"Execute", "Abrasf2action/AHCANCELARNFSE.Execute"}});
}

TEST_F(ProvedoresSisPMJP4RSS, Sistemas4ROffersFourServicesOnly) {
  Cidade(Cidade4R(false), "ISSONLINE4R/nfsev20.xsd");
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Notas({"17"});
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = modo;
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
  }
  EXPECT_TRUE(Pedidos().empty());
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "&lt;br&gt;");
  EXPECT_EQ(provedor->GetConfigMsgDados().XmlRps.ElementoInf, "Rps");
}

TEST_F(ProvedoresSisPMJP4RSS, SisPMJPBadAnswersAreErrors) {
  Cidade({.Provedor = "SisPMJP", .Versao = "2.02", .Rota = "sispmjp"}, "SISPMJP/nfse v2 02.xsd");
  ConsultaComRespostasRuins("ConsultarNfsePorRps");
}

TEST_F(ProvedoresSisPMJP4RSS, Sistemas4RBadAnswersAreErrors) {
  Cidade(Cidade4R(false), "ISSONLINE4R/nfsev20.xsd");
  ConsultaComRespostasRuins("Execute");
}

// The RPS query's answer carries an escaped "&": decoded, then escaped
// again, it stays escaped once more than it came; the escaped tags around
// it come out as tags.
TEST_F(ProvedoresSisPMJP4RSS, Sistemas4RAmpersandComesOutEscapedAgain) {
  Cidade(Cidade4R(false), "ISSONLINE4R/nfsev20.xsd");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "17";
  r.Serie = "A";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.XmlRetorno().rfind("<ConsultarNfseRpsResposta", 0), 0u) << r.XmlRetorno();
  EXPECT_NE(r.XmlRetorno().find("<OutrasInformacoes>Emitida &amp;amp; testada</OutrasInformacoes>"),
            std::string::npos)
      << r.XmlRetorno();
}

TEST_F(ProvedoresSisPMJP4RSS, SSInformaticaTokenIsNewForEveryCall) {
  Cidade({.Provedor = "SSInformatica", .Versao = "2.03", .Rota = "ssinformatica"}, "ABRASF/nfse_v2_02.xsd");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSSInformatica203*>(provedor), nullptr);
  nfse.Configuracoes().Geral().Emitente().WSUser = "us\"&<1";
  RodarServicos();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  EXPECT_EQ(pedidos[2]["soapaction"], "http://nfse.abrasf.org.br/GerarNfse");
  std::set<std::string> nonces;
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p.value("operacao", ""));
    // The route recomputed the Id from nonce, time and password.
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["token"]["usuario"], "us\"&<1");
    // The CNPJ as entered, in Base64.
    EXPECT_EQ(p["token"]["senha"], "MTEuMjIyLjMzMy8wMDAxLTgx");
    nonces.insert(p["token"]["nonce"].get<std::string>());
    const std::string cabecalho = p["partes"][0]["xml"];
    EXPECT_NE(cabecalho.find("<versaoDados>2.03</versaoDados>"), std::string::npos) << cabecalho;
  }
  EXPECT_GE(nonces.size(), 6u);
  // The RPS signed in the batches; nothing else is.
  for (size_t i : {0u, 1u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["operacao"];
  for (size_t i : {2u, 6u}) EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], nullptr) << pedidos[i]["operacao"];
  ConferirSegredosMascarados();
  Substituir();
  EXPECT_EQ(Pedidos().back()["token"]["senha"], "MTEuMjIyLjMzMy8wMDAxLTgx");
}

TEST_F(ProvedoresSisPMJP4RSS, SSInformaticaBadAnswersAreErrors) {
  Cidade({.Provedor = "SSInformatica", .Versao = "2.03", .Rota = "ssinformatica"}, "ABRASF/nfse_v2_02.xsd");
  for (const char* modo : {"fault", "http500", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("GerarNfse", modo);
    Notas({"17"});
    nfse.WebService().Emite.Clear();
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
    provedor->Emite();
    EXPECT_FALSE(nfse.WebService().Emite.Sucesso);
    EXPECT_GT(nfse.WebService().Emite.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
