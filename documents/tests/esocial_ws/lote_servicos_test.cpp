// The eSocial batch calls end to end against the authority's stand-in:
// the stand-in checks the SOAP 1.1 envelope and action against the service
// descriptions, the batch against its schema and each event's signature;
// the answers it gives are judged here by xmllint against the answer
// schemas. Then the wait, the saved totalizers of a real answer, and the
// failures with their texts.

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
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"
#include "documents/tests/esocial_ws/ServicosComStandIn.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial::webservices {
namespace {

const std::string cAcaoEnvio =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/EnviarLoteEventos";
const std::string cAcaoConsulta =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/retornoProcessamento/v1_1_0/"
    "ServicoConsultarLoteEventos/ConsultarLoteEventos";

using testes::Campo;
using testes::Evento;
using testes::Xmllint;

size_t Ocorrencias(const std::string& ATexto, const std::string& AParte) {
  size_t n = 0;
  for (size_t p = ATexto.find(AParte); p != std::string::npos; p = ATexto.find(AParte, p + 1)) ++n;
  return n;
}

// Readers that take only what the calls use, by text, so these tests need
// none of the answer models.
class TRetLoteDeTeste : public IRetConsultaLoteWS {
 public:
  explicit TRetLoteDeTeste(std::string ARaiz) : fRaiz(std::move(ARaiz)) {}
  bool LerXml(const std::string& AXML) override {
    Texto = AXML;
    return AXML.find("<" + fRaiz + ">") != std::string::npos;
  }
  int32_t cdResposta() const override {
    const std::string c = Campo(Texto, "cdResposta");
    return c.empty() ? 0 : std::stoi(c);
  }
  std::string descResposta() const override { return Campo(Texto, "descResposta"); }
  std::string versaoAplicativoRecepcao() const override { return Campo(Texto, "versaoAplicativoRecepcao"); }
  vero::rtl::TDateTime dhRecepcao() const override { return Campo(Texto, "dhRecepcao").empty() ? 0 : 1; }
  std::string protocoloEnvio() const override { return Campo(Texto, "protocoloEnvio"); }
  std::vector<TTotalizadorWS> Totalizadores() const override {
    std::vector<TTotalizadorWS> r;
    const std::regex evento("<evento Id=\"([^\"]*)\"[^>]*>([\\s\\S]*?)</evento>");
    const std::regex tot("<tot tipo=\"([^\"]*)\">([\\s\\S]*?)</tot>");
    for (std::sregex_iterator e(Texto.begin(), Texto.end(), evento), fim; e != fim; ++e) {
      const std::string corpo = (*e)[2].str();
      for (std::sregex_iterator t(corpo.begin(), corpo.end(), tot); t != fim; ++t)
        r.push_back({(*e)[1].str(), (*t)[1].str(), (*t)[2].str()});
    }
    return r;
  }
  std::string Texto;

 private:
  std::string fRaiz;
};

// The component as the calls see it, its batch one signed event.
class TComponenteDeTeste : public TVozuDFe, public IComponenteeSocialWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  void SetStatus(TStatuseSocial AStatus) override { Estados.push_back(static_cast<uint8_t>(AStatus)); }
  double LerServicoeSocial(TLayOuteSocial ALayout, std::string& AURL) override {
    AURL = ALayout == TLayOuteSocial::LayEnvioLoteEventos ? URLEnvio : URLConsulta;
    return 10.2;
  }
  TVersaoeSocial VersaoDF() override { return TVersaoeSocial::veS01_02_00; }
  std::string GerarXMLLote(uint8_t AGrupo) override {
    Grupos.push_back(AGrupo);
    std::string eventos;
    for (const std::string& e : Eventos)
      eventos += "<evento Id=\"" + Id(e) + "\"> " + vero::foundation::RemoverDeclaracaoXML(e) + "</evento>";
    return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1\"><envioLoteEventos grupo=\"" +
           std::to_string(AGrupo) + "\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
           "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc></ideTransmissor><eventos>" +
           eventos + "</eventos></envioLoteEventos></eSocial>";
  }
  void TransmissaoEventos(const std::string& AXML, TeSocialEventos ATipo) override {
    Transmitidos.push_back({static_cast<int>(ATipo), AXML});
  }
  std::unique_ptr<IRetornoLoteWS> NovoRetEnvioLote() override {
    return std::make_unique<TRetLoteDeTeste>("retornoEnvioLoteEventos");
  }
  std::unique_ptr<IRetConsultaLoteWS> NovoRetConsultaLote() override {
    return std::make_unique<TRetLoteDeTeste>("retornoProcessamentoLoteEventos");
  }
  std::string ObterNameSpaceURI() override {
    return " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
  }
  std::string ObterNomeModeloDFe() override { return "eSocial"; }

  static std::string Id(const std::string& AEvento) {
    std::smatch m;
    return std::regex_search(AEvento, m, std::regex("Id=\"([^\"]*)\"")) ? m[1].str() : "";
  }

  std::string URLEnvio, URLConsulta;
  std::vector<std::string> Eventos;
  std::vector<uint8_t> Estados;
  std::vector<uint8_t> Grupos;
  std::vector<std::pair<int, std::string>> Transmitidos;
};

class LoteServicos : public testes::TServicosComStandIn {
 protected:
  LoteServicos() : TServicosComStandIn("vero-esocial-ws") {}

  void SetUp() override {
    PrepararComponente(esocial);
    const std::string base = URLBase();
    esocial.URLEnvio = base + "enviarloteeventos/WsEnviarLoteEventos.svc";
    esocial.URLConsulta = base + "consultarloteeventos/WsConsultarLoteEventos.svc";
    for (const char* seq : {"00001", "00002"})
      esocial.Eventos.push_back(esocial.SSL().Assinar(Evento(seq), "eSocial", "evtInfoEmpregador", "", "", "", "Id"));
    servicos.Aguardar = [this](uint32_t AMs) { esperas.push_back(AMs); };
  }

  TComponenteDeTeste esocial;
  TWebServices servicos{esocial};
  std::vector<uint32_t> esperas;
};

TEST_F(LoteServicos, BatchIsSentAsSoap11AndItsProtocolQueriedAfterTheWait) {
  ASSERT_TRUE(servicos.Envia(1));

  const auto envios = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0]["acao"], cAcaoEnvio);
  EXPECT_EQ(envios[0]["operacao"], "EnviarLoteEventos");
  EXPECT_EQ(envios[0]["namespace"], "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
  EXPECT_TRUE(envios[0].value("valido", false)) << envios[0].value("erro", "");
  EXPECT_EQ(envios[0]["assinaturas"], nlohmann::json::parse("[true, true]")) << envios[0].value("erro", "");
  EXPECT_EQ(envios[0]["eventos"], nlohmann::json::parse(
                                      R"(["ID1061572500000002025013110203000001","ID1061572500000002025013110203000002"])"));

  TEnvioLote& envio = *servicos.EnvioLote;
  EXPECT_EQ(envio.EnvelopeSoap.rfind(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope  xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                "envelope/\"  xmlns:v1=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\">"
                "<soap:Body><v1:EnviarLoteEventos><v1:loteEventos><eSocial",
                0),
            0u);
  EXPECT_EQ(envio.VersaoServico, "10.20");
  EXPECT_EQ(Xmllint(pasta, envio.RetWS, "RetornoEnvioLoteEventos-v1_1_0.xsd"), "");
  EXPECT_EQ(envio.RetEnvioLote->cdResposta(), 201);
  const std::string protocolo = envio.RetEnvioLote->protocoloEnvio();
  EXPECT_EQ(protocolo, envios[0]["protocolo"]);
  EXPECT_EQ(esocial.Grupos, (std::vector<uint8_t>{1}));
  EXPECT_EQ(esocial.Estados, (std::vector<uint8_t>{1, 0}));
  // Request then answer, each handed to the listener.
  ASSERT_EQ(esocial.Transmitidos.size(), 2u);
  EXPECT_EQ(esocial.Transmitidos[0].first, 0);
  EXPECT_EQ(esocial.Transmitidos[0].second, envio.DadosMsg);
  EXPECT_EQ(esocial.Transmitidos[1].first, 1);
  EXPECT_EQ(esocial.Transmitidos[1].second, envio.RetWS);

  servicos.AguardarRetornoEnvio();
  EXPECT_EQ(esperas, (std::vector<uint32_t>{3000}));

  servidor.DefinirFalhas({{"wsconsultarloteeventos.svc", {{"pendentes", 1}}}});
  const struct {
    int Codigo;
    size_t Eventos;
  } rodadas[] = {{101, 0}, {201, 2}};
  for (const auto& r : rodadas) {
    ASSERT_TRUE(servicos.Consulta(protocolo));
    TConsultaLote& consulta = *servicos.ConsultaLote;
    EXPECT_EQ(consulta.RetConsultaLote->cdResposta(), r.Codigo);
    EXPECT_EQ(Xmllint(pasta, consulta.RetWS, "RetornoProcessamentoLote-v1_3_0.xsd"), "");
    EXPECT_EQ(Ocorrencias(consulta.RetWS, "<evento Id="), r.Eventos);
    EXPECT_EQ(consulta.NomeArquivo, protocolo + "-sit.xml");
  }
  const auto consultas = Pedidos("wsconsultarloteeventos.svc");
  ASSERT_EQ(consultas.size(), 2u);
  for (const auto& c : consultas) {
    EXPECT_EQ(c["acao"], cAcaoConsulta);
    EXPECT_EQ(c["operacao"], "ConsultarLoteEventos");
    EXPECT_TRUE(c.value("valido", false)) << c.value("erro", "");
    EXPECT_EQ(c["protocolo"], protocolo);
  }
  EXPECT_EQ(servicos.ConsultaLote->DadosMsg,
            "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/"
            "v1_0_0\"><consultaLoteEventos><protocoloEnvio>" + protocolo +
                "</protocoloEnvio></consultaLoteEventos></eSocial>");
  EXPECT_EQ(esocial.Estados, (std::vector<uint8_t>{1, 0, 2, 0, 2, 0}));
}

TEST_F(LoteServicos, RealAnswerIsReplayedByItsProtocolAndItsTotalizersSaved) {
  ASSERT_TRUE(servicos.Consulta("1.2.201810.0000000000028976069"));
  EXPECT_EQ(Pedidos("wsconsultarloteeventos.svc").at(0)["arquivo"], "s5011-e-s5012.xml");
  EXPECT_EQ(servicos.ConsultaLote->RetConsultaLote->cdResposta(), 201);
  std::vector<std::string> salvos;
  for (const auto& e : std::filesystem::directory_iterator(pasta.Path("salvos")))
    salvos.push_back(e.path().filename().string());
  std::sort(salvos.begin(), salvos.end());
  ASSERT_EQ(salvos.size(), 2u);
  EXPECT_TRUE(salvos[0].ends_with("-S5011.xml")) << salvos[0];
  EXPECT_TRUE(salvos[1].ends_with("-S5012.xml")) << salvos[1];
  EXPECT_EQ(salvos[0].rfind("ID", 0), 0u);

  // Saving off: nothing more is written.
  std::filesystem::remove_all(pasta.Path("salvos"));
  esocial.Configuracoes().Arquivos().SetSalvar(false);
  ASSERT_TRUE(servicos.Consulta("1.2.201810.0000000000028976069"));
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("salvos")));
}

TEST_F(LoteServicos, FailuresRaiseWithTheirTextsAndTheStatusReturnsToIdle) {
  const struct {
    const char* Servico;
    nlohmann::json Falha;
    std::string Inicio;
  } casos[] = {
      {"wsenviarloteeventos.svc", {{"modo", "http500"}},
       "WebService:  http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
       "EnviarLoteEventos\r\n- Inativo ou Inoperante tente novamente.\r\n"},
      {"wsenviarloteeventos.svc", {{"semRaiz", true}},
       "Resposta do webservice sem o elemento retornoEnvioLoteEventos: <eSocial><outraCoisa/></eSocial>"},
      {"wsenviarloteeventos.svc", {{"semResultado", true}},
       "Resposta do webservice sem o elemento retornoEnvioLoteEventos: <?xml"},
      {"wsconsultarloteeventos.svc", {{"semRaiz", true}},
       "Resposta do webservice sem o elemento retornoProcessamentoLoteEventos: <eSocial><outraCoisa/></eSocial>"},
  };
  for (const auto& c : casos) {
    servidor.DefinirFalhas({{c.Servico, c.Falha}});
    esocial.Estados.clear();
    const bool envio = std::string(c.Servico) == "wsenviarloteeventos.svc";
    const std::string erro =
        Erro([&] { envio ? servicos.Envia(1) : servicos.Consulta("1.2.201802.0000000000000061262"); });
    EXPECT_EQ(erro.rfind(c.Inicio, 0), 0u) << erro;
    EXPECT_EQ(esocial.Estados.back(), 0) << c.Falha.dump();
  }
}

}  // namespace
}  // namespace vero::documents::esocial::webservices

namespace vero::documents::esocial::webservices {
namespace {

TEST_F(LoteServicos, EventChangedAfterSigningIsRefusedByTheStandIn) {
  // One digit of the signed event changed: the digest no longer holds.
  std::string& evento = esocial.Eventos[1];
  evento.replace(evento.find("<verProc>1.0<"), 13, "<verProc>1.1<");
  ASSERT_TRUE(servicos.Envia(1));
  const auto envios = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_EQ(envios[0]["assinaturas"], nlohmann::json::parse("[true, false]"));
  EXPECT_EQ(servicos.EnvioLote->RetEnvioLote->cdResposta(), 401);
  EXPECT_EQ(Xmllint(pasta, servicos.EnvioLote->RetWS, "RetornoEnvioLoteEventos-v1_1_0.xsd"), "");
}

}  // namespace
}  // namespace vero::documents::esocial::webservices
