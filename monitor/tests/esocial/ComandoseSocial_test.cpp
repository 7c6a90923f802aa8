// The eSocial commands on the eSocial component, its calls against the
// authority's stand-in, with a container that stands for the initial
// events' one: it takes one signed S-1000 from any INI or XML text and
// records its file when the list saves.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/esocial/VozuObjetoeSocial.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::esocial {
namespace {

namespace de = vero::documents::esocial;
using vero::documents::vkesConversaoeSocial::TTipoEvento;

const std::string kEmpregador = "06157250000116";
const std::string kSchemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0/";

std::string Evento(int seq) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoEmpregador/v_S_01_03_00\">"
         "<evtInfoEmpregador Id=\"ID1061572500000002026123010203000" +
         std::to_string(seq) +
         "\"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "</evtInfoEmpregador></eSocial>";
}

class TContainerDeTeste : public de::IContainereSocial {
 public:
  TContainerDeTeste(de::TZarpeSocial& eSocial, std::string pasta) : feSocial(eSocial), fPasta(std::move(pasta)) {}
  void Clear() override { XMLs.clear(); }
  int Count() const override { return static_cast<int>(XMLs.size()); }
  void Gerar() override { ++Preparados; }
  void Assinar() override {}
  void Validar() override { ++Validados; }
  void SaveToFiles() override {
    for (size_t i = 0; i < XMLs.size(); ++i) {
      auto* g = feSocial.Eventos().Gerados().New();
      g->TipoEvento = TTipoEvento::teS1000;
      g->PathNome = fPasta + "evento-" + std::to_string(i + 1);
      std::ofstream(g->PathNome + ".xml", std::ios::binary) << XMLs[i];
    }
  }
  bool LoadFromString(const std::string& xml) override {
    if (xml.find("evtInfoEmpregador") == std::string::npos) return false;
    XMLs.push_back(Assinado(xml));
    return true;
  }
  bool LoadFromIni(const std::string& ini) override {
    if (ini.find("[evtInfoEmpregador]") == std::string::npos) return false;
    XMLs.push_back(Assinado(Evento(static_cast<int>(XMLs.size()) + 1)));
    return true;
  }
  void XMLsEventos(std::vector<std::string>& saida) const override { saida.insert(saida.end(), XMLs.begin(), XMLs.end()); }

  std::vector<std::string> XMLs;
  int Preparados = 0, Validados = 0;

 private:
  std::string Assinado(const std::string& xml) {
    return feSocial.SSL().Assinar(xml, "eSocial", "evtInfoEmpregador", "", "", "", "Id");
  }
  de::TZarpeSocial& feSocial;
  std::string fPasta;
};

class ComandoseSocial : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = eSocial.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Geral().SetIdEmpregador(kEmpregador);
    conf.Geral().SetIdTransmissor(kEmpregador);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kSchemas);
    eSocial.SSL().SetArquivoCA(servidor.ArquivoAC());
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/servicos/empregador/";
    conf.Arquivos().SetIniServicos(pasta.Write(
        "ZarpeSocialServicos.ini", "[eSocial_H]\r\nEnviarLoteEventos=" + base +
                                       "enviarloteeventos/WsEnviarLoteEventos.svc\r\nConsultarLoteEventos=" + base +
                                       "consultarloteeventos/WsConsultarLoteEventos.svc\r\n"));
    auto c = std::make_unique<TContainerDeTeste>(eSocial, pasta.Path("") + "/");
    container = c.get();
    eSocial.Eventos().SetContainer(de::TGrupoContainereSocial::gcIniciais, std::move(c));
    objeto.AguardarEnvio = [this](uint32_t ms) { esperas.push_back(ms); };
  }

  std::string Rodar(const std::string& comando) {
    TVozuCmd cmd;
    cmd.SetComando(comando);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }
  std::string Erro(const std::string& comando) {
    try {
      Rodar(comando);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }
  std::vector<nlohmann::json> Envios() const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "wsenviarloteeventos.svc") r.push_back(p);
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-esocial-comandos"};
  TMonitorConfig config{pasta.Path("VeroRevaruz.ini")};
  de::TZarpeSocial eSocial;
  TVozuObjetoeSocial objeto{&config, eSocial};
  TContainerDeTeste* container = nullptr;
  std::vector<uint32_t> esperas;
};

TEST_F(ComandoseSocial, SixteenNamesInTheirOrder) {
  const char* nomes[] = {
      "criareventoesocial", "enviaresocial", "criarenviaresocial", "consultaresocial", "limparesocial",
      "carregarxmleventoesocial", "setidempregador", "setidtransmissor", "ConsultaIdentificadoresEventosEmpregador",
      "ConsultaIdentificadoresEventosTabela", "ConsultaIdentificadoresEventosTrabalhador", "DownloadEventos",
      "settipoempregador", "setversaodf", "validaresocial", "obtercertificados",
  };
  const auto& lista = objeto.ListaDeMetodos();
  ASSERT_EQ(lista.Count(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(lista[i], nomes[i]) << i;
}

// Sent as group 1 without signing, the 3000 ms wait made, the sending's
// record answered and the list emptied.
TEST_F(ComandoseSocial, SendingWaitsAnswersTheRecordAndEmptiesTheList) {
  ASSERT_EQ(Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(1) + "\")"), "Evento Adicionado: " + Evento(1));
  ASSERT_EQ(eSocial.Eventos().Count(), 1);
  const std::string r = Rodar("ESOCIAL.EnviareSocial");
  EXPECT_EQ(r.rfind("[Envio]\r\nCodigo=201\r\nDhRecepcao=", 0), 0u) << r;
  EXPECT_NE(r.find("\r\nMensagem=Lote Recebido com Sucesso.\r\n"), std::string::npos) << r;
  EXPECT_TRUE(std::regex_search(r, std::regex("\r\nProtocolo=1\\.2\\.\\d{6}\\.\\d{19}\r\n"))) << r;
  EXPECT_NE(r.find("\r\nNrInscEmpreg=06157250\r\n"), std::string::npos) << r;
  EXPECT_EQ(esperas, std::vector<uint32_t>{3000});
  EXPECT_EQ(eSocial.Eventos().Count(), 0);
  EXPECT_EQ(container->Preparados, 0);
  const auto envios = Envios();
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_TRUE(envios[0].value("valido", false)) << envios[0].value("erro", "");
  EXPECT_EQ(envios[0]["assinaturas"], nlohmann::json::array({true}));

  // With a group and signing first.
  Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(2) + "\")");
  EXPECT_EQ(Rodar("ESOCIAL.EnviareSocial(2,1)").rfind("[Envio]\r\nCodigo=201\r\n", 0), 0u);
  EXPECT_EQ(container->Preparados, 1);
  EXPECT_EQ(Envios().size(), 2u);
}

TEST_F(ComandoseSocial, FailedSendingKeepsTheEventsAndMakesNoWait) {
  Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(1) + "\")");
  servidor.DefinirFalhas({{"wsenviarloteeventos.svc", {{"semRaiz", true}}}});
  const std::string erro = Erro("ESOCIAL.EnviareSocial");
  EXPECT_NE(erro, "(nothing raised)");
  EXPECT_EQ(eSocial.Eventos().Count(), 1);
  EXPECT_TRUE(esperas.empty());
  // An empty list fails before any call.
  Rodar("ESOCIAL.LimpareSocial");
  const size_t feitos = Envios().size();
  EXPECT_EQ(Erro("ESOCIAL.EnviareSocial"), "Erro: Nenhum evento na lista");
  EXPECT_EQ(Envios().size(), feitos);
}

TEST_F(ComandoseSocial, EventsFromAnIniAnswerTheirFileAndCode) {
  const std::string ini = pasta.Write("eventos.ini", "[evtInfoEmpregador]\r\nnrInsc=06157250\r\n");
  const std::string arquivo = pasta.Path("") + "/evento-1.xml";
  EXPECT_EQ(Rodar("ESOCIAL.CriarEventoeSocial(" + ini + ")"), arquivo + "\r\nEvento Adicionado: S-1000");
  // The events stay; the second one is the file answered.
  const std::string comXML = Rodar("ESOCIAL.CriarEventoeSocial(" + ini + ",1)");
  const std::string segundo = pasta.Path("") + "/evento-2.xml";
  EXPECT_EQ(comXML.rfind(segundo + "\r\nEvento Adicionado: S-1000\r\n<eSocial", 0), 0u) << comXML;
  EXPECT_NE(comXML.find("<SignatureValue>"), std::string::npos);
  EXPECT_EQ(eSocial.Eventos().Count(), 2);

  const std::string enviado = Rodar("ESOCIAL.CriarEnviareSocial(" + ini + ",3)");
  EXPECT_EQ(enviado.rfind(pasta.Path("") + "/evento-3.xml\r\nEvento Adicionado: S-1000\r\n[Envio]\r\nCodigo=201\r\n", 0),
            0u)
      << enviado;
  EXPECT_EQ(eSocial.Eventos().Count(), 0);
  EXPECT_EQ(esperas, std::vector<uint32_t>{3000});
}

// With the general saving off the component saves into "Logs" under the
// program's folder.
TEST_F(ComandoseSocial, WithoutGeneralSavingTheSavingFolderIsLogsUnderTheProgram) {
  const char* antigo = std::getenv("VERO_HOME");
  const std::string homeAntigo = antigo ? antigo : "";
  ::setenv("VERO_HOME", pasta.Path("home").c_str(), 1);
  eSocial.Configuracoes().Geral().SetSalvar(false);
  const std::string ini = pasta.Write("eventos.ini", "[evtInfoEmpregador]\r\n");
  const std::string r = Rodar("ESOCIAL.CriarEventoeSocial(" + ini + ")");
  const std::string pathSalvar = eSocial.Configuracoes().Arquivos().PathSalvar();
  if (antigo) ::setenv("VERO_HOME", homeAntigo.c_str(), 1); else ::unsetenv("VERO_HOME");
  EXPECT_EQ(r, pasta.Path("") + "/evento-1.xml\r\nEvento Adicionado: S-1000");
  EXPECT_TRUE(std::filesystem::is_directory(pasta.Path("home") + "/Logs"));
  EXPECT_EQ(pathSalvar.rfind(pasta.Path("home") + "/Logs", 0), 0u) << pathSalvar;
}

TEST_F(ComandoseSocial, ValidationAndQueriesDiscardTheEventsLoadedBefore) {
  Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(1) + "\")");
  Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(2) + "\")");
  ASSERT_EQ(eSocial.Eventos().Count(), 2);
  EXPECT_EQ(Rodar("ESOCIAL.ValidareSocial(\"" + Evento(3) + "\")"), "");
  EXPECT_EQ(eSocial.Eventos().Count(), 1);
  EXPECT_EQ(container->Validados, 1);
  // A file in the saving folder is found by its bare name.
  const std::string salvos = pasta.Path("salvos");
  std::filesystem::create_directories(salvos);
  std::ofstream(salvos + "/evento.xml") << Evento(4);
  EXPECT_EQ(Rodar("ESOCIAL.CarregarXMLEventoeSocial(evento.xml)"), "Evento Adicionado: evento.xml");
  EXPECT_EQ(eSocial.Eventos().Count(), 2);
  // A name found nowhere fails although events are loaded.
  EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(nao-ha.xml)"),
            "Arquivo nao-ha.xml nao encontrado.\r\nArquivo " + salvos + "/nao-ha.xml nao encontrado.");
  EXPECT_EQ(eSocial.Eventos().Count(), 2);
  const std::string r = Rodar("ESOCIAL.ConsultareSocial(1.2.201802.0000000000000061262)");
  EXPECT_EQ(r.rfind("[Envio]\r\nCodigo=101\r\n", 0), 0u) << r;
  EXPECT_EQ(eSocial.Eventos().Count(), 0);
}

// A totalizer is what the government returns, not an event to send: given
// to the loading commands it is refused by its name, whether as a file or
// as a text, and the list is left as it was; a file the list takes nothing
// from for another reason keeps the failure to load it.
TEST_F(ComandoseSocial, TotalizersAreRefusedByName) {
  const std::string pastaTot = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/totalizadores/";
  const std::string fim = "), que o eSocial devolve no retorno do lote: totalizadores não são validados nem enviados.";
  const struct {
    const char* arquivo;
    const char* codigo;
    const char* tag;
  } casos[] = {
      {"s5001_13.xml", "S-5001", "evtBasesTrab"}, {"s5002_13.xml", "S-5002", "evtIrrfBenef"},
      {"s5003_13.xml", "S-5003", "evtBasesFGTS"}, {"s5011_13.xml", "S-5011", "evtCS"},
      {"s5012_13.xml", "S-5012", "evtIrrf"},      {"s5013_13.xml", "S-5013", "evtFGTS"},
      {"s5501_13.xml", "S-5501", "evtTribProcTrab"}, {"s5503_13.xml", "S-5503", "evtFGTSProcTrab"},
      {"s5001_12.xml", "S-5001", "evtBasesTrab"}, {"s5012_12.xml", "S-5012", "evtIrrf"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const std::string arquivo = pastaTot + c.arquivo;
    const std::string esperado = std::string(" contém o evento totalizador ") + c.codigo + " (" + c.tag + fim;
    EXPECT_EQ(Erro("ESOCIAL.ValidareSocial(" + arquivo + ")"), "O arquivo " + arquivo + esperado);
    EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(" + arquivo + ")"), "O arquivo " + arquivo + esperado);
    std::string xml;
    {
      std::ifstream f(arquivo, std::ios::binary);
      xml.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    ASSERT_NE(xml.find(std::string("<") + c.tag + " Id="), std::string::npos);
    EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(\"" + xml + "\")"), "O XML" + esperado);
  }
  // By the event element too, a prefix allowed; a tag that only begins
  // another's is not taken for it.
  EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(\"<eSocial><evtIrrf Id='ID1'/></eSocial>\")"),
            "O XML contém o evento totalizador S-5012 (evtIrrf" + fim);
  EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(\"<es:eSocial><es:evtIrrfBenef>x</es:evtIrrfBenef></es:eSocial>\")"),
            "O XML contém o evento totalizador S-5002 (evtIrrfBenef" + fim);
  EXPECT_EQ(eSocial.Eventos().Count(), 0);
  // A refused totalizer leaves what was loaded before it.
  Rodar("ESOCIAL.CarregarXMLEventoeSocial(\"" + Evento(1) + "\")");
  EXPECT_NE(Erro("ESOCIAL.CarregarXMLEventoeSocial(" + pastaTot + "s5002_13.xml)"), "(nothing raised)");
  EXPECT_EQ(eSocial.Eventos().Count(), 1);
  // What is no totalizer keeps the failure to load.
  const std::string outro = pasta.Write("cargo.xml", "<eSocial><evtTabCargo Id='ID1'/></eSocial>");
  EXPECT_EQ(Erro("ESOCIAL.ValidareSocial(" + outro + ")"), "Erro ao abrir o arquivo do eSocial: " + outro);
  EXPECT_EQ(Erro("ESOCIAL.CarregarXMLEventoeSocial(\"<eSocial><evtIrrfX/></eSocial>\")"), "Erro ao carregar eSocial");
  EXPECT_EQ(eSocial.Eventos().Count(), 0);
  EXPECT_EQ(container->Validados, 0);
}

// Every command is refused until both identifiers are set, the setters
// too: the refusal names the keys still empty and the file they go in.
TEST_F(ComandoseSocial, RefusalNamesTheIdentifierKeysToFill) {
  auto& geral = eSocial.Configuracoes().Geral();
  const std::string inicio = "ID do Empregador/Transmissor Inválido. Preencha ";
  const std::string fim = " na seção [eSocial] da configuração (" + pasta.Path("VeroRevaruz.ini") + ").";
  const struct {
    const char* empregador;
    const char* transmissor;
    const char* chaves;
  } casos[] = {
      {"", "", "IdEmpregador e IdTransmissor"},
      {"1", "", "IdTransmissor"},
      {"", "1", "IdEmpregador"},
  };
  for (const auto& c : casos) {
    geral.SetIdEmpregador(c.empregador);
    geral.SetIdTransmissor(c.transmissor);
    for (const char* comando : {"ESOCIAL.SetIDEmpregador(123)", "ESOCIAL.LimpareSocial", "ESOCIAL.ObterCertificados"})
      EXPECT_EQ(Erro(comando), inicio + c.chaves + fim) << comando;
  }
  // Without a configuration file the keys are still named.
  TVozuObjetoeSocial semArquivo{nullptr, eSocial};
  TVozuCmd cmd;
  cmd.SetComando("ESOCIAL.LimpareSocial");
  try {
    semArquivo.Executar(cmd);
    ADD_FAILURE() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), inicio + "IdEmpregador" + " na seção [eSocial] da configuração.");
  }
}

}  // namespace
}  // namespace vero::monitor::esocial
