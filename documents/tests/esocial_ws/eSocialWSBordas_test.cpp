// Corners of the batch calls against the authority's stand-in: a second
// send never shows the first answer, a query without a protocol still goes
// out and is named by the clock, a totalizer without text leaves no file,
// a service missing from the service file stops the call by name, and
// odd field contents in an answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialEventos.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"
#include "documents/esocial/webservices/vkesRetEnvioLote.h"
#include "documents/tests/esocial_ws/ServicosComStandIn.h"

namespace vero::documents::esocial {

// The names of the files under a folder, sorted (also for the
// totalizers' tests below).
static std::vector<std::string> Arquivos(const std::string& APasta) {
  namespace fs = std::filesystem;
  std::vector<std::string> r;
  if (!fs::exists(APasta)) return r;
  for (const auto& e : fs::recursive_directory_iterator(APasta))
    if (e.is_regular_file()) r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}

namespace {

namespace fs = std::filesystem;
using testes::Campo;
using testes::Evento;
using testes::Xmllint;

// Signed events the tests may change between two sends.
class TContainerMutavel : public IContainereSocial {
 public:
  std::vector<std::string> XMLs;
  void Clear() override { XMLs.clear(); }
  int Count() const override { return static_cast<int>(XMLs.size()); }
  void Gerar() override {}
  void Assinar() override {}
  void Validar() override {}
  void SaveToFiles() override {}
  bool LoadFromString(const std::string&) override { return !XMLs.empty(); }
  bool LoadFromIni(const std::string&) override { return !XMLs.empty(); }
  void XMLsEventos(std::vector<std::string>& AXMLs) const override {
    AXMLs.insert(AXMLs.end(), XMLs.begin(), XMLs.end());
  }
};

class WSBordas : public testes::TServicosComStandIn {
 protected:
  WSBordas() : TServicosComStandIn("vero-esocial-bordas") {}

  void SetUp() override {
    PrepararComponente(esocial);
    auto& conf = esocial.Configuracoes();
    conf.Geral().SetIdEmpregador("06157250000116");
    conf.Geral().SetIdTransmissor("06157250000116");
    conf.Arquivos().SetPathSchemas(testes::cSchemasComunicacao);
    Servicos(true);
    auto c = std::make_unique<TContainerMutavel>();
    eventos = c.get();
    esocial.Eventos().SetContainer(TGrupoContainereSocial::gcTabelas, std::move(c));
    servicos = &WebServicesDoComponente(esocial);
    servicos->Aguardar = [](uint32_t) {};
  }

  void Servicos(bool AComConsulta) {
    const std::string base = URLBase();
    esocial.Configuracoes().Arquivos().SetIniServicos(pasta.Write(
        "ZarpeSocialServicos.ini",
        "[eSocial_H]\r\nEnviarLoteEventos=" + base + "enviarloteeventos/WsEnviarLoteEventos.svc\r\n" +
            (AComConsulta ? "ConsultarLoteEventos=" + base + "consultarloteeventos/WsConsultarLoteEventos.svc\r\n"
                          : std::string())));
  }

  std::string Assinado(const char* ASeq) {
    return esocial.SSL().Assinar(Evento(ASeq), "eSocial", "evtInfoEmpregador", "", "", "", "Id");
  }

  TZarpeSocial esocial;
  TContainerMutavel* eventos = nullptr;
  webservices::TWebServices* servicos = nullptr;
};

// The answer object is made anew for every send: a refused batch after an
// accepted one shows no protocol, reception or version of the first.
TEST_F(WSBordas, SecondSendNeverShowsTheFirstAnswer) {
  eventos->XMLs = {Assinado("00001")};
  ASSERT_TRUE(esocial.Enviar(1));
  const auto* primeiro = servicos->EnvioLote->RetEnvioLote.get();
  ASSERT_EQ(primeiro->cdResposta(), 201);
  ASSERT_FALSE(primeiro->protocoloEnvio().empty());

  // The signed event changed after signing: the stand-in refuses the batch.
  std::string& e = eventos->XMLs[0];
  e.replace(e.find("<verProc>1.0<"), 13, "<verProc>1.1<");
  ASSERT_TRUE(esocial.Enviar(1));
  const auto& segundo = *servicos->EnvioLote->RetEnvioLote;
  EXPECT_EQ(Xmllint(pasta, servicos->EnvioLote->RetWS, "RetornoEnvioLoteEventos-v1_1_0.xsd"), "");
  EXPECT_EQ(segundo.cdResposta(), 401);
  EXPECT_EQ(segundo.descResposta(), "Lote Incorreto - Erro preenchimento.");
  EXPECT_EQ(segundo.protocoloEnvio(), "");
  EXPECT_EQ(segundo.versaoAplicativoRecepcao(), "");
  EXPECT_EQ(segundo.dhRecepcao(), 0);
  EXPECT_EQ(Pedidos("wsenviarloteeventos.svc").size(), 2u);
}

// A batch outside its schema (an event without Id): with ExibirErroSchema
// on nothing leaves and the send raises with its own text in front; off,
// it is sent as built and the authority's answer tells the fault.
TEST_F(WSBordas, InvalidBatchStopsOrGoesOutAsExibirErroSchemaSays) {
  eventos->XMLs = {"<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
                   "<evtInfoEmpregador><ideEvento><tpAmb>2</tpAmb></ideEvento></evtInfoEmpregador></eSocial>"};
  esocial.Configuracoes().Geral().SetExibirErroSchema(true);
  const std::string erro = Erro([&] { esocial.Enviar(1); });
  const std::string inicio =
      "WebService:  http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
      "EnviarLoteEventos\r\n- Inativo ou Inoperante tente novamente.\r\nHouve erro na validação do Lote: ";
  EXPECT_EQ(erro.rfind(inicio, 0), 0u) << erro;
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  EXPECT_EQ(eventos->Count(), 1);
  EXPECT_EQ(esocial.Status(), TStatuseSocial::stIdle);

  esocial.Configuracoes().Geral().SetExibirErroSchema(false);
  ASSERT_TRUE(esocial.Enviar(1));
  const auto envios = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_FALSE(envios[0].value("valido", true));
  EXPECT_EQ(envios[0]["eventos"], nlohmann::json::array({""}));
  EXPECT_EQ(servicos->EnvioLote->RetEnvioLote->cdResposta(), 401);
  EXPECT_EQ(Xmllint(pasta, servicos->EnvioLote->RetWS, "RetornoEnvioLoteEventos-v1_1_0.xsd"), "");
  EXPECT_EQ(eventos->Count(), 1);
}

// No protocol: the query still leaves with an empty protocoloEnvio, and its
// files take the clock's stamp for a prefix.
TEST_F(WSBordas, QueryWithoutProtocolIsSentAndNamedByTheClock) {
  esocial.Configuracoes().Geral().SetSalvar(true);
  ASSERT_TRUE(esocial.Consultar(""));
  const auto consultas = Pedidos("wsconsultarloteeventos.svc");
  ASSERT_EQ(consultas.size(), 1u);
  EXPECT_EQ(consultas[0]["protocolo"], "");
  const auto& c = *servicos->ConsultaLote;
  EXPECT_EQ(c.DadosMsg,
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/"
            "v1_0_0\"><consultaLoteEventos><protocoloEnvio></protocoloEnvio></consultaLoteEventos></eSocial>");
  // The stand-in knows no such batch: an answer with its root all the same.
  EXPECT_EQ(c.RetConsultaLote->cdResposta(), 501);
  EXPECT_EQ(Xmllint(pasta, c.RetWS, "RetornoProcessamentoLote-v1_3_0.xsd"), "");
  EXPECT_TRUE(std::regex_match(c.NomeArquivo, std::regex(R"(\d{14}-sit\.xml)"))) << c.NomeArquivo;
  const auto salvos = Arquivos(pasta.Path("salvos"));
  ASSERT_EQ(salvos.size(), 2u);
  EXPECT_TRUE(std::regex_match(salvos[0], std::regex(R"(\d{14}-ped-sit\.xml)"))) << salvos[0];
  EXPECT_TRUE(std::regex_match(salvos[1], std::regex(R"(\d{14}-sit\.xml)"))) << salvos[1];
}

// A service the service file does not list has no URL: the call stops by
// its class name and sends nothing.
TEST_F(WSBordas, ServiceMissingFromTheFileStopsTheCallByName) {
  Servicos(false);
  const std::string erro = Erro([&] { esocial.Consultar("1.2.202401.0000000000000000001"); });
  EXPECT_NE(erro.find("URL não definida para: TConsultaLote"), std::string::npos) << erro;
  EXPECT_TRUE(Pedidos("wsconsultarloteeventos.svc").empty());
  EXPECT_EQ(esocial.Status(), TStatuseSocial::stIdle);
}

}  // namespace
}  // namespace vero::documents::esocial

namespace vero::documents::esocial::webservices {
namespace {

// A reader that reports fixed totalizers, one without text, so the query's
// saving step is seen on its own.
class TLeitorTotalizadores : public IRetConsultaLoteWS {
 public:
  bool LerXml(const std::string& AXML) override {
    return AXML.find("<retornoProcessamentoLoteEventos>") != std::string::npos;
  }
  int32_t cdResposta() const override { return 201; }
  std::string descResposta() const override { return {}; }
  std::string versaoAplicativoRecepcao() const override { return {}; }
  vero::rtl::TDateTime dhRecepcao() const override { return 0; }
  std::string protocoloEnvio() const override { return {}; }
  std::vector<TTotalizadorWS> Totalizadores() const override {
    return {{"ID1061572500000002025013110203000001", "S5001", ""},
            {"ID1061572500000002025013110203000002", "S5002", "<eSocial><evtIrrfBenef/></eSocial>"}};
  }
};

class TComponenteTotalizadores : public TVozuDFe, public IComponenteeSocialWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  void SetStatus(TStatuseSocial) override {}
  double LerServicoeSocial(TLayOuteSocial, std::string& AURL) override {
    AURL = URL;
    return 10.2;
  }
  TVersaoeSocial VersaoDF() override { return TVersaoeSocial::veS01_02_00; }
  std::string GerarXMLLote(uint8_t) override { return {}; }
  void TransmissaoEventos(const std::string&, TeSocialEventos) override {}
  std::unique_ptr<IRetornoLoteWS> NovoRetEnvioLote() override { return std::make_unique<TLeitorTotalizadores>(); }
  std::unique_ptr<IRetConsultaLoteWS> NovoRetConsultaLote() override {
    return std::make_unique<TLeitorTotalizadores>();
  }
  std::string ObterNameSpaceURI() override {
    return " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
  }
  std::string ObterNomeModeloDFe() override { return "eSocial"; }
  std::string URL;
};

class WSBordasTotalizadores : public testes::TServicosComStandIn {
 protected:
  WSBordasTotalizadores() : TServicosComStandIn("vero-esocial-bordas-tot") {}
  void SetUp() override {
    PrepararComponente(esocial);
    esocial.URL = URLBase() + "consultarloteeventos/WsConsultarLoteEventos.svc";
  }
  TComponenteTotalizadores esocial;
  TWebServices servicos{esocial};
};

TEST_F(WSBordasTotalizadores, TotalizerWithoutTextLeavesNoFile) {
  ASSERT_TRUE(servicos.Consulta("1.2.202401.0000000000000000001"));
  EXPECT_EQ(Pedidos("wsconsultarloteeventos.svc").size(), 1u);
  const auto salvos = esocial::Arquivos(pasta.Path("salvos"));
  EXPECT_EQ(salvos, (std::vector<std::string>{"ID1061572500000002025013110203000002-S5002.xml"}));
}

}  // namespace
}  // namespace vero::documents::esocial::webservices

namespace vero::documents::esocial::retorno {
namespace {

namespace conv = vero::documents::vkesConversaoeSocial;

std::string RespostaEnvio(const std::string& ATpInsc, const std::string& ACd, const std::string& ADh) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
         "<retornoEnvioLoteEventos><ideEmpregador><tpInsc>" + ATpInsc + "</tpInsc><nrInsc>06157250</nrInsc>"
         "</ideEmpregador><status><cdResposta>" + ACd + "</cdResposta><descResposta>D</descResposta></status>"
         "<dadosRecepcaoLote><dhRecepcao>" + ADh + "</dhRecepcao><versaoAplicativoRecepcao>V</versaoAplicativoRecepcao>"
         "<protocoloEnvio>1.2.202401.0000000000000000001</protocoloEnvio></dadosRecepcaoLote>"
         "</retornoEnvioLoteEventos></eSocial>";
}

// Odd contents in an answer: integers keep their digits only, a code no
// table knows takes the first value, a date that is no date stops the read.
TEST(RetornoBordas, OddFieldContents) {
  const struct {
    const char* caso;
    std::string tpInsc, cd, dh;
    bool falha;
    conv::tpTpInsc esperadoTpInsc;
    int esperadoCd;
  } casos[] = {
      {"as the layout", "2", "201", "2024-01-05T10:11:12", false, conv::tpTpInsc::tiCPF, 201},
      {"digits only", "1", "2x0y1", "2024-01-05T10:11:12", false, conv::tpTpInsc::tiCNPJ, 201},
      {"no digits", "1", "abc", "2024-01-05T10:11:12", false, conv::tpTpInsc::tiCNPJ, 0},
      {"unknown code", "9", "201", "2024-01-05T10:11:12", false, conv::tpTpInsc::tiCNPJ, 201},
      {"date that is no date", "1", "201", "2024-AB-05T10:11:12", true, conv::tpTpInsc::tiCNPJ, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TRetEnvioLote r;
    r.Leitor().SetArquivo(RespostaEnvio(c.tpInsc, c.cd, c.dh));
    if (c.falha) {
      EXPECT_THROW(r.LerXml(), std::exception);
      continue;
    }
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.IdeEmpregador.TpInsc, c.esperadoTpInsc);
    EXPECT_EQ(r.Status.cdResposta, c.esperadoCd);
    EXPECT_EQ(r.dadosRecLote.protocoloEnvio, "1.2.202401.0000000000000000001");
  }
}

}  // namespace
}  // namespace vero::documents::esocial::retorno
