#include "monitor/cte/CTeRespostas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/RetEventoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"

namespace vero::monitor::cte {
namespace {

using vero::documents::VozuDFeConversao::TVozuTipoAmbiente;
using vero::documents::VozuDFeConversao::TVozuTipoEvento;
namespace dc = vero::documents::cte;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto cod = TVozuLibCodificacao::codUTF8;
constexpr const char* kChave = "35240506157250000116570010000001231876543210";

// The component with the authorities' container, whose services are given
// the values an answer would have left.
class RegistrosCTe : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<dc::TWebServices>(&cte);
    ws = s.get();
    cte.SetWebServices(std::move(s));
  }

  dc::Conhecimento& Documento() {
    auto& d = cte.Conhecimentos().Add();
    d.CTe().infCte.Id = std::string("CTe") + kChave;
    auto& p = d.CTe().procCTe;
    p.Id = "ID135240000012345";
    p.tpAmb = TVozuTipoAmbiente::taHomologacao;
    p.verAplic = "SP-CTe-1";
    p.chCTe = kChave;
    p.nProt = "135240000012345";
    p.digVal = "abc=";
    p.cStat = 100;
    p.xMotivo = "Autorizado o uso do CT-e";
    p.XMLProt = "<protCTe/>";
    return d;
  }

  static dc::TRetInfEvento Resposta(int cStat, const std::string& nProt) {
    dc::TRetInfEvento r;
    r.Id = "ID" + nProt;
    r.tpAmb = TVozuTipoAmbiente::taHomologacao;
    r.verAplic = "SP-EV";
    r.cOrgao = 35;
    r.cStat = cStat;
    r.xMotivo = "Evento registrado";
    r.chCTe = kChave;
    r.tpEvento = TVozuTipoEvento::teCancelamento;
    r.xEvento = "Cancelamento";
    r.nSeqEvento = 1;
    r.nProt = nProt;
    r.XML = "<procEventoCTe/>";
    r.NomeArquivo = "/x/ev.xml";
    return r;
  }

  dc::TViriZIr cte;
  dc::TWebServices* ws = nullptr;
};

TEST_F(RegistrosCTe, StatusOfHomologationAnswersItsCode) {
  auto& s = *ws->StatusServico_;
  s.Msg = "Servico em Operacao";
  s.versao = "4.00";
  s.tpAmb = TVozuTipoAmbiente::taHomologacao;
  s.verAplic = "RS1";
  s.cStat = 107;
  s.xMotivo = "Servico em Operacao";
  s.cUF = 35;
  s.tMed = 2;
  s.xObs = "obs";
  TStatusServicoResposta r(INI, cod);
  r.Processar(cte);
  EXPECT_EQ(r.GerarTexto(),
            "[Status]\r\nCStat=107\r\nCUF=35\r\nDhRecbto=\r\nDhRetorno=\r\nMsg=Servico em Operacao\r\nTMed=2\r\n"
            "VerAplic=RS1\r\nVersao=4.00\r\nXMotivo=Servico em Operacao\r\nXObs=obs\r\ntpAmb=2\r\n");
}

TEST_F(RegistrosCTe, SynchronousSendingCarriesTheDocumentsProtocolUnderItsKey) {
  auto& doc = Documento();
  doc.SetNomeArq("/salvos/a-cte.xml");
  auto& e = *ws->Enviar;
  e.Sincrono = true;
  e.versao = "4.00";
  e.verAplic = "SP-CTe-1";
  e.cStat = 100;
  e.tpAmb = TVozuTipoAmbiente::taHomologacao;
  e.Protocolo = "135240000012345";
  TEnvioResposta r(INI, cod);
  r.Processar(cte);
  const std::string t = r.GerarTexto();
  EXPECT_EQ(r.Versao, r.VerAplic);
  EXPECT_EQ(r.Versao, "SP-CTe-1");
  ASSERT_NE(r.Retorno, nullptr);
  EXPECT_NE(t.find("[Envio]\r\n"), std::string::npos) << t;
  EXPECT_NE(t.find(std::string("[CTe") + kChave + "]\r\nId=ID135240000012345\r\nNomeArq=/salvos/a-cte.xml\r\n"
                   "XML=<protCTe/>\r\ncStat=100\r\nchDFe=" + kChave),
            std::string::npos)
      << t;
}

TEST_F(RegistrosCTe, SendingWithoutASynchronousProtocolHasNoItem) {
  struct Caso {
    const char* nome;
    bool sincrono;
    dc::TModeloCTe modelo;
    bool documento;
    const char* secao;
  };
  const Caso casos[] = {
      {"lot", false, dc::TModeloCTe::moCTe, true, nullptr},
      {"no document", true, dc::TModeloCTe::moCTe, false, nullptr},
      {"GTV-e", true, dc::TModeloCTe::moGTVe, true, nullptr},
      {"CT-e OS", false, dc::TModeloCTe::moCTeOS, true, "CTeOS"},
  };
  for (const Caso& c : casos) {
    cte.Conhecimentos().Clear();
    if (c.documento) Documento();
    cte.Configuracoes().Geral().SetModeloDF(c.modelo);
    ws->Enviar->Sincrono = c.sincrono;
    TEnvioResposta r(INI, cod);
    r.Processar(cte);
    if (c.secao == nullptr) {
      EXPECT_EQ(r.Retorno, nullptr) << c.nome;
    } else {
      ASSERT_NE(r.Retorno, nullptr) << c.nome;
      EXPECT_EQ(r.Retorno->Secao(), std::string(c.secao) + kChave) << c.nome;
    }
    EXPECT_EQ(r.Xml, "") << c.nome;
  }
}

TEST_F(RegistrosCTe, CancellationHasNoMessageAndTheAuthorityAsItsState) {
  ws->EnvEvento_->EventoRetorno = std::make_unique<dc::TRetEventoCTe>();
  ws->EnvEvento_->EventoRetorno->retEvento.New()->RetInfEvento = Resposta(135, "135240000099999");
  TCancelamentoResposta r(INI, cod);
  r.Processar(cte);
  EXPECT_EQ(r.GerarTexto(),
            std::string("[Cancelamento]\r\nCNPJDest=\r\nCStat=135\r\nCUF=35\r\nDhRecbto=\r\nMsg=\r\nVerAplic=SP-EV\r\n"
                        "Versao=SP-EV\r\nXML=<procEventoCTe/>\r\nXMotivo=Evento registrado\r\nchCTe=") +
                kChave + "\r\nemailDest=\r\nnProt=135240000099999\r\nnSeqEvento=1\r\ntpAmb=2\r\ntpEvento=110111\r\n"
                         "xEvento=Cancelamento\r\n");
}

TEST_F(RegistrosCTe, CancellationWithoutAnswerStaysAsMade) {
  TCancelamentoResposta r(INI, cod);
  r.Processar(cte);
  EXPECT_EQ(r.CStat, 0);
  EXPECT_EQ(r.chCTe, "");
  EXPECT_EQ(r.tpAmb, "");
}

TEST_F(RegistrosCTe, EventAnswerListsEachReturnInItsOwnSection) {
  auto& envio = *ws->EnvEvento_;
  envio.idLote = 7;
  envio.EventoRetorno = std::make_unique<dc::TRetEventoCTe>();
  auto& ret = *envio.EventoRetorno;
  ret.cStat = 135;
  ret.xMotivo = "Evento registrado";
  ret.verAplic = "SP-EV";
  ret.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ret.retEvento.New()->RetInfEvento = Resposta(135, "135240000000001");
  ret.retEvento.New()->RetInfEvento = Resposta(573, "135240000000002");
  for (const auto tipo : {INI, TVozuLibRespostaTipo::resXML, TVozuLibRespostaTipo::resJSON}) {
    TEventoResposta r(tipo, cod);
    r.Processar(cte);
    ASSERT_EQ(r.Items.Count(), 2);
    const std::string t = r.GerarTexto();
    if (tipo == INI) {
      EXPECT_TRUE(t.starts_with("[Evento]\r\nCStat=135\r\n")) << t;
      const size_t a = t.find("[EVENTO001]\r\n"), b = t.find("[EVENTO002]\r\n");
      ASSERT_NE(a, std::string::npos) << t;
      ASSERT_NE(b, std::string::npos) << t;
      EXPECT_NE(t.find("CStat=573", b), std::string::npos) << t;
      EXPECT_NE(t.find("idLote=7\r\n"), std::string::npos) << t;
      EXPECT_NE(t.find("arquivo=/x/ev.xml\r\n", a), std::string::npos) << t;
    } else if (tipo == TVozuLibRespostaTipo::resJSON) {
      const auto j = nlohmann::json::parse(t);
      EXPECT_EQ(j["Evento"]["idLote"], 7) << t;
      EXPECT_EQ(j["Evento"]["EVENTO002"]["CStat"], 573) << t;
    } else {
      EXPECT_NE(t.find("<EVENTO002>"), std::string::npos) << t;
      EXPECT_NE(t.find("<idLote>7</idLote>"), std::string::npos) << t;
    }
  }
}

TEST_F(RegistrosCTe, QueryAndVoidingCopyTheirServices) {
  auto& c = *ws->Consulta_;
  c.SetCTeChave(kChave);
  c.Protocolo = "135240000012345";
  c.cStat = 100;
  c.protCTe = std::make_unique<dc::TProcCTe>();
  c.protCTe->digVal = "xyz=";
  TConsultaCTeResposta q(INI, cod);
  q.Processar(cte);
  EXPECT_EQ(q.ChCTe, kChave);
  EXPECT_EQ(q.NProt, "135240000012345");
  EXPECT_EQ(q.DigVal, "xyz=");
  const std::string t = q.GerarTexto();
  EXPECT_TRUE(t.starts_with("[Consulta]\r\nCStat=100\r\nCUF=35\r\nChCTe=")) << t;

  auto& i = *ws->Inutilizacao;
  i.cStat = 102;
  i.NomeArquivo = "/inu/x-procInutCTe.xml";
  i.XML_ProcInutCTe = "<procInutCTe/>";
  TInutilizarCTeResposta v(INI, cod);
  v.Processar(cte);
  EXPECT_NE(v.GerarTexto().find("[Inutilizacao]\r\nCStat=102\r\nCUF=35\r\nDhRecbto=\r\nMsg=\r\n"
                                "NomeArquivo=/inu/x-procInutCTe.xml\r\n"),
            std::string::npos)
      << v.GerarTexto();
  EXPECT_EQ(v.Xml, "<procInutCTe/>");
}

}  // namespace
}  // namespace vero::monitor::cte
