// The three EFD-Reinf exchanges end to end against the authority's
// stand-in, over SOAP (layout 1.05.01) and REST (2.01.02): the stand-in
// checks actions against the WSDLs, batches against their schemas and
// each event's signature; here the answers are held against the models,
// the saved files against the schemas, and the faults against their texts.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/reinf/VozuReinfException.h"
#include "documents/tests/reinf_ws/ReinfWSTeste.h"

namespace vero::documents::reinf::webservices::teste {
namespace {

using vknConversaoReinf::TTipoEventoReinf;

const std::string kAcaoEnvio = "http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos";
const std::string kPrefixoEnvio =
    "WebService: " + kAcaoEnvio + "\r\n- Inativo ou Inoperante tente novamente.\r\n";
const std::string kMS0030 =
    "Atenção: Os schemas da versão %s ainda não estão diponíveis ou foram descontinuados do ambiente utilizado";

std::string MS0030(const std::string& AVersao) {
  std::string t = kMS0030;
  return t.replace(t.find("%s"), 2, AVersao);
}

struct TForma {
  const char* nome;
  TVersaoReinf versao;
  bool rest;
};
const TForma kFormas[] = {{"SOAP", TVersaoReinf::v1_05_01, false}, {"REST", TVersaoReinf::v2_01_02, true}};

using ReinfEnvio = TReinfWS;

TEST_F(ReinfEnvio, BatchOfEachFormReachesTheServiceSignedAndIsRead) {
  for (const TForma& f : kFormas) {
    SCOPED_TRACE(f.nome);
    Preparar(f.versao);
    Salvar(true);
    Carregar({"r1000-inclusao.ini", "r2099-fechamento.ini"});
    estados.clear();
    transmitidos.clear();
    ASSERT_EQ(Erro([&] { c.Enviar(); }), "");

    const auto p = Pedido(f.rest ? "recepcao/lotes" : "recepcaolotereinf.svc");
    EXPECT_EQ(p.value("metodo", ""), "POST");
    EXPECT_TRUE(p.value("certificadoCliente", false));
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true, true}));
    EXPECT_EQ(p["tiposEvento"], nlohmann::json::array({"R-1000", "R-2099"}));
    EXPECT_EQ(p.value("tipo", "").rfind(f.rest ? "application/xml" : "text/xml", 0), 0u) << p.value("tipo", "");
    EXPECT_EQ(p.value("acao", kAcaoEnvio), kAcaoEnvio);

    const retEventos::TRetEnvioLote& r = ws->RetEnvioLote();
    if (f.rest) {
      EXPECT_EQ(p.value("codigo", 0), 201);
      EXPECT_EQ(r.status.cdStatus, 1);
      EXPECT_EQ(r.status.descRetorno, "Lote recebido com sucesso.");
      EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, p.value("protocolo", "?"));
      EXPECT_EQ(r.ideContribuinte.nrInsc, "06157250");
    } else {
      EXPECT_EQ(r.status.cdStatus, 0);
      EXPECT_EQ(r.status.descRetorno, "SUCESSO");
      ASSERT_EQ(r.evento.Count(), 2);
      // Each returned R-5001 kept under its own Id.
      for (int i = 0; i < r.evento.Count(); ++i) {
        EXPECT_FALSE(r.evento.GetItem(i)->evtTotal.Id.empty());
        EXPECT_EQ(r.evento.GetItem(i)->evtTotal.ideStatus.cdRetorno, "0");
        EXPECT_TRUE(Existe(r.evento.GetItem(i)->Id + "-R5001.xml")) << r.evento.GetItem(i)->Id;
      }
    }
    // The saved request is the batch the schema of its form takes, and the
    // saved answer is the one the listener saw.
    const auto pedidos = Salvos("-env-lot.xml");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(reinf::teste::JulgarSchema(Salvo(pedidos[0]), f.rest ? "envioLoteEventosAssincrono-v1_00_00.xsd"
                                                                    : "envioLoteEventos-v1_05_01.xsd"),
              "");
    ASSERT_EQ(Salvos("-env-lot-soap.xml").size(), 1u);
    ASSERT_EQ(Salvos("-rec.xml").size(), 1u);
    ASSERT_EQ(Salvos("-rec-soap.xml").size(), 1u);
    EXPECT_EQ(Salvo(Salvos("-rec-soap.xml")[0]), p.value("resposta", "?"));
    ASSERT_EQ(transmitidos.size(), 2u);
    EXPECT_EQ(transmitidos[0].first, TEventosReinf::erEnvioLote);
    EXPECT_NE(transmitidos[0].second.find("<evento "), std::string::npos);
    EXPECT_EQ(transmitidos[1].first, TEventosReinf::erRetornoLote);
    EXPECT_EQ(estados, (std::vector<TStatusReinf>{TStatusReinf::stEnvLoteEventos, TStatusReinf::stIdle}));
    std::filesystem::remove_all(pasta.Path("salvos"));
  }
}

// A batch consult by REST: the events come back as the kinds of return
// their codes ask, each read by its reader and saved with its suffix.
TEST_F(ReinfEnvio, RestBatchConsultReadsEveryKindOfReturn) {
  Preparar(TVersaoReinf::v2_01_02);
  Carregar({"r1000-inclusao.ini", "r2099-fechamento.ini", "r4020-pagamento-pj.ini", "r4099-fechamento.ini"});
  ASSERT_EQ(Erro([&] { c.Enviar(); }), "");
  const std::string protocolo = ws->RetEnvioLote().dadosRecepcaoLote.protocoloEnvio;
  ASSERT_FALSE(protocolo.empty()) << Pedido("recepcao/lotes").dump();
  c.Configuracoes().Arquivos().SetSalvar(true);
  estados.clear();
  ASSERT_EQ(Erro([&] { c.Consultar(protocolo); }), "");

  const auto p = Pedido("consulta/lotes");
  EXPECT_EQ(p.value("metodo", ""), "GET");
  EXPECT_EQ(p.value("corpo", "?"), "");
  EXPECT_EQ(p.value("caminho", ""), "/consulta/lotes/" + protocolo);
  const retEventos::TRetEnvioLote& r = ws->RetConsultaLote();
  EXPECT_EQ(r.status.cdStatus, 2);
  ASSERT_EQ(r.evento.Count(), 4);
  const char* sufixos[] = {"-R9001.xml", "-R9011.xml", "-R9005.xml", "-R9015.xml"};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Existe(r.evento.GetItem(i)->Id + sufixos[i])) << sufixos[i];
  EXPECT_FALSE(ws->EvtTotalContribConsulta().Id.empty());
  EXPECT_EQ(ws->EvtTotalContribConsulta().ideStatus.cdRetorno, "0");
  EXPECT_FALSE(ws->RetConsulta_R9015().EvtRetCons.Id.empty());
  EXPECT_FALSE(r.evento.GetItem(2)->evtRet.Id.empty());
  EXPECT_EQ(estados, (std::vector<TStatusReinf>{TStatusReinf::stConsultaLote, TStatusReinf::stIdle}));
  // The prefix of the consult's own files is the protocol.
  c.Configuracoes().Geral().SetSalvar(true);
  ASSERT_EQ(Erro([&] { c.Consultar(protocolo); }), "");
  EXPECT_TRUE(Existe(protocolo + "-ped-sit.xml"));
  EXPECT_TRUE(Existe(protocolo + "-sit.xml"));
}

// The closing consult of the layouts before 2.01.01: SOAP, the fields of
// the WSDL's own types, the R-5011 it answers.
TEST_F(ReinfEnvio, SoapClosingConsultReadsTheConsolidatedTotals) {
  Preparar(TVersaoReinf::v1_05_01);
  Carregar({"r2099-fechamento.ini"});
  ASSERT_EQ(Erro([&] { c.Enviar(); }), "");
  ASSERT_EQ(ws->RetEnvioLote().evento.Count(), 1);
  const std::string protocolo = ws->RetEnvioLote().evento.GetItem(0)->evtTotal.infoRecEv.nrProtEntr;
  ASSERT_FALSE(protocolo.empty());
  c.Configuracoes().Arquivos().SetSalvar(true);
  ASSERT_EQ(Erro([&] { c.Consultar(protocolo); }), "");

  const auto p = Pedido("consultasreinf.svc");
  EXPECT_EQ(p.value("acao", ""), "http://sped.fazenda.gov.br/ConsultasReinf/ConsultaResultadoFechamento2099");
  EXPECT_EQ(p.value("operacao", ""), "ConsultaResultadoFechamento2099");
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  EXPECT_EQ(p["parametros"], nlohmann::json({{"tpInsc", "1"},
                                             {"nrInsc", "06157250"},
                                             {"numeroProtocoloFechamento", protocolo}}));
  const r9011::TEvtTotalContrib& t = ws->EvtTotalContribConsulta();
  EXPECT_EQ(t.ideStatus.cdRetorno, "0");
  EXPECT_FALSE(t.Id.empty());
  EXPECT_TRUE(Existe(t.Id + "-R5011.xml"));
  EXPECT_EQ(Erro([&] { ws->RetConsulta_R9015(); }),
            "Propriedade RetConsulta_R9015 disponível a partir da versão 2_01_01, registro indexistente em versões "
            "anteriores");
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_01);
  EXPECT_EQ(Erro([&] { ws->RetConsulta_R9015(); }), "");
}

// The consult's request by layout: the older operation and field names
// before 1.05.01; a registration of any length but 14 sent whole as type 2.
TEST_F(ReinfEnvio, SoapConsultRequestOfEachLayout) {
  struct {
    TVersaoReinf versao;
    const char* id;
    const char* operacao;
    nlohmann::json parametros;
  } casos[] = {
      {TVersaoReinf::v1_05_00, "06157250000116", "ConsultaInformacoesConsolidadas",
       {{"tipoInscricaoContribuinte", "1"}, {"numeroInscricaoContribuinte", "06157250"},
        {"numeroProtocoloFechamento", "1<2"}}},
      {TVersaoReinf::v1_05_01, "12345678909", "ConsultaResultadoFechamento2099",
       {{"tpInsc", "2"}, {"nrInsc", "12345678909"}, {"numeroProtocoloFechamento", "1<2"}}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.operacao);
    Preparar(caso.versao);
    c.Configuracoes().Geral().SetIdContribuinte(caso.id);
    // The protocol goes escaped: it cannot add elements.
    ASSERT_EQ(Erro([&] { c.Consultar("1<2"); }), "");
    const auto p = Pedido("consultasreinf.svc");
    EXPECT_EQ(p.value("operacao", ""), caso.operacao);
    EXPECT_EQ(p.value("acao", ""), std::string("http://sped.fazenda.gov.br/ConsultasReinf/") + caso.operacao);
    EXPECT_EQ(p["parametros"], caso.parametros);
    EXPECT_EQ(ws->EvtTotalContribConsulta().ideStatus.cdRetorno, "1");
  }
}

// The receipt consult: the receipts the stand-in gave for the event code
// come back in each form; the request is the WSDL's (SOAP) or the path of
// the event's parameters (REST).
TEST_F(ReinfEnvio, ReceiptConsultOfEachForm) {
  for (const TForma& f : kFormas) {
    SCOPED_TRACE(f.nome);
    Preparar(f.versao);
    Carregar({"r1000-inclusao.ini"});
    ASSERT_EQ(Erro([&] { c.Enviar(); }), "");
    Salvar(true);
    TConsultaReciboReinf par;
    par.PerApur = "2024-05";
    par.TipoEvento = TTipoEventoReinf::teR1000;
    transmitidos.clear();
    ASSERT_EQ(Erro([&] { c.ConsultaReciboEvento(par); }), "");
    const auto p = Pedido(f.rest ? "consulta/reciboevento" : "consultasreinf.svc");
    if (f.rest) {
      EXPECT_EQ(p.value("metodo", ""), "GET");
      EXPECT_EQ(p.value("caminho", ""), "/consulta/reciboevento/R1000/1/06157250");
    } else {
      EXPECT_EQ(p.value("acao", ""), "http://sped.fazenda.gov.br/ConsultasReinf/ConsultaReciboEvento1000");
      EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
      EXPECT_EQ(p["parametros"], nlohmann::json({{"tipoEvento", "1000"}, {"tpInsc", "1"}, {"nrInsc", "06157250"}}));
    }
    const r9011::TEvtTotalContrib& t = ws->EvtTotalContribRecibo();
    EXPECT_EQ(t.ideStatus.cdRetorno, "1");
    ASSERT_GE(t.retornoEventos.Count(), 1);
    EXPECT_FALSE(t.retornoEventos.GetItem(0)->nrRecibo.empty());
    EXPECT_TRUE(Existe("2024-05-R1000-ped-con.xml"));
    EXPECT_TRUE(Existe("2024-05-R1000-con.xml"));
    ASSERT_EQ(transmitidos.size(), 2u);
    EXPECT_EQ(transmitidos[0].first, TEventosReinf::erEnvioConsulta);
    EXPECT_EQ(transmitidos[1].first, TEventosReinf::erRetornoConsulta);
    std::filesystem::remove_all(pasta.Path("salvos"));
  }
}

// Every fault of the stand-in against what the sending raises; the events
// stay loaded and, after a failure, the status stays the call's.
TEST_F(ReinfEnvio, FaultsOfTheSendingGiveTheirTexts) {
  struct {
    const char* modo;
    bool rest;
    // Empty: the call succeeds and reads what came.
    std::string erro;
    int cdStatus;
  } casos[] = {
      {"http422", true, "", 99},
      // What is not the service's message is no sending that went through.
      {"http500", true, kPrefixoEnvio + "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 500)", 0},
      {"vazio", true, kPrefixoEnvio + "Erro ao obter resposta do webservice.", 0},
      {"quebrado", true, kPrefixoEnvio + "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 201)", 0},
      {"MS0030", true, kPrefixoEnvio + MS0030("2_01_02"), 99},
      {"http422", false, kPrefixoEnvio + "Erro Interno: 0\r\nErro HTTP: 422", 0},
      {"http500", false, kPrefixoEnvio + "Erro Interno: 0\r\nErro HTTP: 500", 0},
      {"vazio", false, kPrefixoEnvio + "Erro ao obter resposta do webservice.", 0},
      {"quebrado", false, kPrefixoEnvio + "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200)", 0},
      {"MS0030", false, kPrefixoEnvio + MS0030("1_05_01"), 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.modo) + (caso.rest ? " REST" : " SOAP"));
    Preparar(caso.rest ? TVersaoReinf::v2_01_02 : TVersaoReinf::v1_05_01);
    Carregar({"r1000-inclusao.ini"});
    servidor.DefinirFalhas({{caso.rest ? "recepcao/lotes" : "recepcaolotereinf.svc", {{"modo", caso.modo}}}});
    const std::string erro = Erro([&] { c.Enviar(); });
    if (caso.erro.empty())
      EXPECT_EQ(erro, "");
    else
      EXPECT_EQ(erro.substr(0, caso.erro.size()), caso.erro) << erro;
    EXPECT_EQ(ws->RetEnvioLote().status.cdStatus, caso.cdStatus);
    EXPECT_EQ(c.Eventos().ReinfEventos().Count(), 1);
    EXPECT_EQ(c.Status(), erro.empty() ? TStatusReinf::stIdle : TStatusReinf::stEnvLoteEventos);
  }
}

// The consults carry no text of their own: the fault's message stands
// alone. REST reads an answer of any status.
TEST_F(ReinfEnvio, FaultsOfTheConsultsGiveTheirTexts) {
  Preparar(TVersaoReinf::v2_01_02);
  Carregar({"r1000-inclusao.ini"});
  ASSERT_EQ(Erro([&] { c.Enviar(); }), "");
  const std::string protocolo = ws->RetEnvioLote().dadosRecepcaoLote.protocoloEnvio;

  servidor.DefinirFalhas({{"consulta/lotes", {{"modo", "MS0030"}}}});
  EXPECT_EQ(Erro([&] { c.Consultar(protocolo); }), MS0030("2_01_02"));
  EXPECT_EQ(c.Status(), TStatusReinf::stConsultaLote);
  servidor.DefinirFalhas({{"consulta/lotes", {{"modo", "http422"}}}});
  EXPECT_EQ(Erro([&] { c.Consultar(protocolo); }), "");
  EXPECT_EQ(ws->RetConsultaLote().status.cdStatus, 99);
  EXPECT_EQ(c.Status(), TStatusReinf::stIdle);

  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v1_05_01);
  servidor.DefinirFalhas({{"consultasreinf.svc", {{"modo", "http500"}}}});
  const std::string erro = Erro([&] { c.Consultar("123"); });
  EXPECT_EQ(erro.rfind("Erro Interno: 0\r\nErro HTTP: 500", 0), 0u) << erro;
  TConsultaReciboReinf par;
  par.PerApur = "2024-05";
  EXPECT_EQ(Erro([&] { c.ConsultaReciboEvento(par); }).rfind("Erro Interno: 0\r\nErro HTTP: 500", 0), 0u);
}

// An address the table lacks stops the call before anything is sent.
TEST_F(ReinfEnvio, MissingAddressStopsTheCall) {
  Preparar(TVersaoReinf::v2_01_02);
  c.Configuracoes().Arquivos().SetIniServicos(pasta.Write("vazia.ini", "[Reinf_H]\n"));
  EXPECT_EQ(Erro([&] { c.Enviar(); }), "URL não definida para: TEnvioLote");
  EXPECT_EQ(Erro([&] { c.Consultar("1"); }), "URL não definida para: TConsultar");
  EXPECT_EQ(Erro([&] { c.ConsultaReciboEvento({}); }), "URL não definida para: TConsultarReciboEvento");
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// Caller values become path segments percent-encoded: none adds a
// segment or a query; the stand-in decodes what was sent.
TEST_F(ReinfEnvio, RestPathSegmentsArePercentEncoded) {
  Preparar(TVersaoReinf::v2_01_02);
  EXPECT_EQ(Erro([&] { c.Consultar("1.8/x?y z"); }), "");
  EXPECT_EQ(Pedido("consulta/lotes").value("caminho", ""), "/consulta/lotes/1.8%2Fx%3Fy%20z");
  EXPECT_EQ(ws->RetConsultaLote().status.cdStatus, 99);

  TConsultaReciboReinf par;
  par.PerApur = "2024-05";
  par.TipoEvento = TTipoEventoReinf::teR2030;
  par.NrInscEstab = "12 3/4#";
  EXPECT_EQ(Erro([&] { c.ConsultaReciboEvento(par); }), "");
  const auto p = Pedido("consulta/reciboevento");
  EXPECT_EQ(p.value("caminho", ""), "/consulta/reciboevento/R2030/1/06157250/2024-05/12%203%2F4%23");
  EXPECT_EQ(p["parametros"], nlohmann::json::array({"R2030", "1", "06157250", "2024-05", "12 3/4#"}));
}

}  // namespace
}  // namespace vero::documents::reinf::webservices::teste
