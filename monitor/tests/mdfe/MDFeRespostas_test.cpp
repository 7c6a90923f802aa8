#include "monitor/mdfe/MDFeRespostas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/RetEventoMDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeEventoClass.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/mdfe/webservices/VozuMDFeWebServices.h"

namespace vero::monitor::mdfe {
namespace {

using vero::documents::VozuDFeConversao::TVozuTipoAmbiente;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;
namespace dm = vero::documents::mdfe;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto cod = TVozuLibCodificacao::codUTF8;
constexpr const char* kChave = "41190876676436000167580010000500001000437558";

size_t Ocorrencias(const std::string& texto, const std::string& parte) {
  size_t n = 0;
  for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

dm::TRetInfEvento Resposta(int cStat, const std::string& nProt, TVozuTipoEvento tipo) {
  dm::TRetInfEvento r;
  r.Id = "ID" + nProt;
  r.tpAmb = TVozuTipoAmbiente::taHomologacao;
  r.verAplic = "RS-MDFe";
  r.cOrgao = 41;
  r.cStat = cStat;
  r.xMotivo = "Evento registrado e vinculado a MDF-e";
  r.chMDFe = kChave;
  r.tpEvento = tipo;
  r.xEvento = "Encerramento";
  r.nSeqEvento = 1;
  r.nProt = nProt;
  r.XML = "<procEventoMDFe/>";
  r.NomeArquivo = "/eventos/e-procEventoMDFe.xml";
  return r;
}

TEST(RegistrosMDFe, StatusShowsItsMessageAndReceiptOnceAfterTheSharedKeys) {
  TStatusServicoResposta r(INI, cod);
  r.Msg = "Servico em Operacao";
  r.CStat = 107;
  r.TpAmb = "2";
  r.TMed = 1;
  const std::string t = r.GerarTexto();
  EXPECT_EQ(Ocorrencias(t, "\r\nMsg="), 1u) << t;
  EXPECT_EQ(Ocorrencias(t, "\r\nDhRecbto="), 1u) << t;
  EXPECT_NE(t.find("Msg=Servico em Operacao\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("TpAmb=2\r\n"), std::string::npos) << t;
  EXPECT_EQ(t.rfind("[Status]\r\n", 0), 0u) << t;
}

TEST(RegistrosMDFe, SynchronousSendGivesTheManifestsProtocolUnderItsKey) {
  dm::TVozuMDFe mdfe;
  auto& m = mdfe.Manifestos().Add();
  m.MDFe().infMDFe.Id = std::string("MDFe") + kChave;
  m.SetNomeArq("/salvos/" + std::string(kChave) + "-mdfe.xml");
  m.SetXMLOriginal("<MDFe/>");
  auto& p = m.MDFe().procMDFe;
  p.tpAmb = TVozuTipoAmbiente::taHomologacao;
  p.verAplic = "RS-MDFe";
  p.chDFe = kChave;
  p.nProt = "941190000012345";
  p.digVal = "dv=";
  p.cStat = 100;
  p.xMotivo = "Autorizado o uso do MDF-e";
  p.XML_Prot = "<protMDFe/>";
  dm::TMDFeRecepcao envio(&mdfe, &mdfe.Manifestos());
  envio.verAplic = "RS-MDFe";
  envio.cStat = 104;
  envio.cUF = 41;
  envio.Msg = "Lote processado";
  envio.Protocolo = "941190000012345";
  struct Caso {
    bool sincrono;
    bool item;
  };
  for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
    envio.Sincrono = c.sincrono;
    TEnvioResposta r(INI, cod);
    r.Processar(envio, &m);
    const std::string t = r.GerarTexto();
    EXPECT_EQ(r.Versao, r.VerAplic);
    EXPECT_EQ(r.NProt, "941190000012345");
    ASSERT_EQ(r.Retorno != nullptr, c.item) << t;
    if (!c.item) {
      EXPECT_EQ(r.Xml, "");
      continue;
    }
    EXPECT_TRUE(r.Xml.ends_with("<MDFe/>")) << r.Xml;
    EXPECT_EQ(t.rfind("[Envio]\r\n", 0), 0u) << t;
    EXPECT_NE(t.find(std::string("\r\n[MDFe") + kChave + "]\r\nId=ID941190000012345\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("NomeArq=/salvos/" + std::string(kChave) + "-mdfe.xml\r\n"), std::string::npos) << t;
  }
}

TEST(RegistrosMDFe, EventAnswerHasOneNumberedSectionPerReturnedEvent) {
  dm::TRetEventoMDFe ret;
  ret.cStat = 128;
  ret.xMotivo = "Lote de evento processado";
  ret.retEvento.New()->RetInfEvento = Resposta(135, "941190000000001", TVozuTipoEvento::teEncerramento);
  ret.retEvento.New()->RetInfEvento = Resposta(135, "941190000000002", TVozuTipoEvento::teCancelamento);
  TEventoResposta r(INI, cod);
  r.Processar(ret, 7);
  const std::string t = r.GerarTexto();
  const auto evento = t.find("[Evento]\r\n");
  const auto um = t.find("[Evento001]\r\n");
  const auto dois = t.find("[Evento002]\r\n");
  ASSERT_NE(evento, std::string::npos) << t;
  ASSERT_NE(um, std::string::npos) << t;
  ASSERT_NE(dois, std::string::npos) << t;
  EXPECT_LT(evento, um);
  EXPECT_LT(um, dois);
  EXPECT_NE(t.find("idLote=7\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("tpEvento=110112\r\n", um), std::string::npos) << t;
  EXPECT_NE(t.find("tpEvento=110111\r\n", dois), std::string::npos) << t;
  EXPECT_NE(t.find("nProt=941190000000002\r\n", dois), std::string::npos) << t;
}

TEST(RegistrosMDFe, ClosingCarriesTheFirstEventAndCancellationWithoutOneStaysEmpty) {
  dm::TRetEventoMDFe ret;
  ret.retEvento.New()->RetInfEvento = Resposta(135, "941190000000003", TVozuTipoEvento::teEncerramento);
  TEncerramentoResposta fechamento(INI, cod);
  fechamento.Processar(ret);
  const std::string t = fechamento.GerarTexto();
  EXPECT_EQ(t.rfind("[Encerramento]\r\n", 0), 0u) << t;
  EXPECT_NE(t.find("TpEvento=110112\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("CUF=41\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("Arquivo=/eventos/e-procEventoMDFe.xml\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find("Msg=\r\n"), std::string::npos) << t;

  TCancelamentoResposta vazio(INI, cod);
  vazio.Processar(dm::TRetEventoMDFe{});
  const std::string v = vazio.GerarTexto();
  EXPECT_EQ(v.rfind("[Cancelamento]\r\n", 0), 0u) << v;
  EXPECT_NE(v.find("CStat=0\r\n"), std::string::npos) << v;
  EXPECT_NE(v.find("ChMDFe=\r\n"), std::string::npos) << v;
}

TEST(RegistrosMDFe, OpenManifestsAreNumberedFromTwo) {
  for (int abertos : {0, 1, 2}) {
    std::string xml =
        "<retConsMDFeNaoEnc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
        "<verAplic>RS</verAplic><cStat>111</cStat><xMotivo>Consulta com MDF-e nao encerrado</xMotivo><cUF>41</cUF>";
    for (int i = 0; i < abertos; ++i)
      xml += std::string("<infMDFe><chMDFe>") + kChave + "</chMDFe><nProt>94119000000000" + std::to_string(i) +
             "</nProt></infMDFe>";
    xml += "</retConsMDFeNaoEnc>";
    dm::TRetConsMDFeNaoEnc ret;
    ret.XmlRetorno = xml;
    ASSERT_TRUE(ret.LerXml());
    TNaoEncerradosResposta r(INI, cod);
    r.Processar(ret, "76676436000167");
    const std::string t = r.GerarTexto();
    EXPECT_EQ(Ocorrencias(t, "[NAOENCERRADOS"), static_cast<size_t>(abertos + 1)) << t;
    EXPECT_EQ(t.find("[NAOENCERRADOS001]"), std::string::npos) << t;
    if (abertos >= 1) {
      EXPECT_NE(t.find("[NAOENCERRADOS002]\r\nCNPJCPF=76676436000167\r\n"), std::string::npos) << t;
    }
    if (abertos == 2) {
      EXPECT_NE(t.find("[NAOENCERRADOS003]"), std::string::npos) << t;
    }
  }
}

TEST(RegistrosMDFe, RecordsAreWrittenAsXmlAndJsonToo) {
  dm::TRetEventoMDFe ret;
  ret.retEvento.New()->RetInfEvento = Resposta(135, "941190000000004", TVozuTipoEvento::teCancelamento);
  TEventoResposta json(TVozuLibRespostaTipo::resJSON, cod);
  json.Processar(ret, 3);
  const auto j = nlohmann::json::parse(json.GerarTexto());
  ASSERT_TRUE(j.contains("Evento")) << j.dump();
  EXPECT_EQ(j["Evento"]["idLote"], 3);
  ASSERT_TRUE(j["Evento"].contains("Evento001")) << j.dump();
  EXPECT_EQ(j["Evento"]["Evento001"]["nProt"], "941190000000004");

  TEventoResposta xml(TVozuLibRespostaTipo::resXML, cod);
  xml.Processar(ret, 3);
  const std::string x = xml.GerarTexto();
  EXPECT_NE(x.find("<Evento>"), std::string::npos) << x;
  EXPECT_NE(x.find("<Evento001>"), std::string::npos) << x;
  EXPECT_NE(x.find("<nProt>941190000000004</nProt>"), std::string::npos) << x;
}

}  // namespace
}  // namespace vero::monitor::mdfe
