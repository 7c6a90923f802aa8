#include <algorithm>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "Monitor.h"
#include "RespostasSemMensagem.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/BilheteBPeTeste.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kXsdBPe = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b";

// The shared road ticket issued by the certificate's taxpayer, dated by
// each test.
const std::string kBilhete = vero::testsupport::BilheteBPeIniCom(
    {{"dhEmi", "{DATA}"}, {"CNPJ", vero::testsupport::cCNPJClienteSefaz}});

// The BPE family over TCP against the authorities' stand-in; schemas and
// saved tickets under the home.
class BPe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    GravarArquivo(Home() + "servicos-bpe.ini",
                  "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" + base +
                      "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                      "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base + "BPeRecepcaoEvento.asmx\nURL-QRCode=https://127.0.0.1/bpe/qrcode\n"
                      "URL-ConsultaBPe=https://127.0.0.1/bpe/consulta\n");
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(kXsdBPe, Home() + "esquemas/BPe");
  }

  // Lines of the monitor's own section first, whole sections last.
  std::unique_ptr<Cliente> Iniciar(const std::string& geral = "", const std::string& secoes = "") {
    const int porta = IniTCP(geral + "[VozuNFeMonitor]\r\nArquivoWebServicesBPe=" + Home() +
                             "servicos-bpe.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n"
                             "[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n" + secoes);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    porta_ = porta;
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }


  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
    return m[2];
  }


  bool Certificado(Cliente& c) {
    return Pedir(c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")") == "OK: \x03";
  }
  // The ticket above issued now, under another number when asked.
  static std::string Bilhete(const std::string& nBP = "123") {
    char data[32];
    const std::time_t agora = std::time(nullptr);
    std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
    std::string ini = std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data);
    return std::regex_replace(ini, std::regex("\nnBP=123\n"), "\nnBP=" + nBP + "\n");
  }
  // The first line of an answer without its "OK: ".
  static std::string PrimeiraLinha(const std::string& r) {
    const size_t fim = r.find_first_of("\r\x03");
    return r.substr(4, fim == std::string::npos ? std::string::npos : fim - 4);
  }

  int porta_ = 0;
  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

TEST_F(BPe, StatusCreateSignSendConsultAndAnUnknownMethod) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")").rfind("OK:", 0), 0u);

  const std::string status = Pedir(*c, "BPE.StatusServico");
  ASSERT_EQ(status.rfind("OK: ", 0), 0u) << status;
  // The service's message runs straight into the record.
  EXPECT_NE(status.find("[Status]\r\n"), std::string::npos) << status;
  EXPECT_EQ(Chave(status, "CStat"), "107") << status;
  EXPECT_EQ(Chave(status, "tpAmb"), "2") << status;

  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  const std::string ini = std::regex_replace(kBilhete, std::regex("\\{DATA\\}"), data);
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + ini + "\")");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  // The answer ends at the file name when there are no alerts.
  const std::string arquivo = PrimeiraLinha(criado);
  EXPECT_EQ(arquivo.rfind(Home() + "salvos/", 0), 0u) << arquivo;
  EXPECT_TRUE(std::regex_search(arquivo, std::regex("/35\\d{2}\\d{2}06157250000116630010000001231\\d{8}\\d-bpe\\.xml$")))
      << arquivo;
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);

  const std::string assinado = Pedir(*c, "BPE.AssinarBPe(" + arquivo + ")");
  EXPECT_EQ(assinado, "OK: " + arquivo + "\x03");
  EXPECT_NE(LerArquivo(arquivo).find("<SignatureValue>"), std::string::npos);

  const std::string envio = Pedir(*c, "BPE.EnviarBPe(" + arquivo + ",15)");
  ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;
  EXPECT_NE(envio.find("[Envio]\r\n"), std::string::npos) << envio;
  EXPECT_EQ(Chave(envio, "CStat"), "100") << envio;
  EXPECT_NE(Chave(envio, "NProt"), "") << envio;

  const std::string consulta = Pedir(*c, "BPE.ConsultarBPe(" + chave + ")");
  ASSERT_EQ(consulta.rfind("OK: ", 0), 0u) << consulta;
  EXPECT_EQ(Chave(consulta, "ChBPe"), chave) << consulta;
  EXPECT_EQ(Chave(consulta, "CStat"), "100") << consulta;
  EXPECT_EQ(Chave(consulta, "NProt"), Chave(envio, "NProt")) << consulta;

  EXPECT_EQ(Pedir(*c, "BPE.NaoExiste"), "ERRO: Comando inválido (naoexiste)\x03");
  EXPECT_EQ(Pedir(*c, "BPE.ConsultarBPe(123)"),
            "ERRO: Parâmetro inválido. Chave do BPe inválida ou arquivo não encontrado.\x03");
  // Still serving.
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// Events by INI on a sent ticket, the event folders by ordinal, and the
// distribution commands that send nothing.
TEST_F(BPe, CancelByIniEventFoldersAndTheFixedAnswers) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")").rfind("OK:", 0), 0u);
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  // A number of its own: the stand-in keeps every key it authorised.
  const std::string ini = Bilhete("124");
  const std::string envio = Pedir(*c, "BPE.CriarEnviarBPe(\"" + ini + "\",7)");
  ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(envio, m, std::regex("/(\\d{44})-bpe\\.xml"))) << envio;
  const std::string chave = m[1];

  const std::string evento =
      Pedir(*c, "BPE.EnviarEvento(\"[EVENTO]\nidLote=41\n[EVENTO001]\nchBPe=" + chave +
                    "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + data +
                    "\ntpEvento=110111\nnSeqEvento=1\nxJust=Passageiro desistiu da viagem\nnProt=" +
                    Chave(envio, "NProt") + "\n\")");
  ASSERT_EQ(evento.rfind("OK: ", 0), 0u) << evento;
  // One section per event, named by its six-digit code.
  EXPECT_NE(evento.find("[EVENTO110111]\r\n"), std::string::npos) << evento;
  EXPECT_EQ(Chave(evento, "CStat"), "135") << evento;
  EXPECT_EQ(Chave(evento, "chBPe"), chave) << evento;
  EXPECT_EQ(Chave(evento, "tpEvento"), "110111") << evento;
  EXPECT_NE(Chave(evento, "nProt"), "") << evento;

  const std::string pasta = Pedir(*c, "BPE.GetPathEvento(2)");
  ASSERT_EQ(pasta.rfind("OK: ", 0), 0u) << pasta;
  EXPECT_TRUE(std::filesystem::is_directory(pasta.substr(4, pasta.size() - 5))) << pasta;

  struct Caso {
    std::string comando, resposta;
  } casos[] = {
      {"BPE.GetPathEvento(99)", "ERRO: Tipo de evento inválido: 99\x03"},
      {"BPE.DistribuicaoDFePorChaveBPe(35,06157250000116," + chave + ")",
       "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.DistribuicaoDFePorNSU(35,06157250000116,1)", "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.DistribuicaoDFePorUltNSU(35,06157250000116,1)", "OK: Serviço ainda não disponibilizado pela Sefaz\x03"},
      {"BPE.CancelarBPe(123,Justificativa longa o bastante,06157250000116)", "ERRO: Chave 123 inválida.\x03"},
  };
  for (const Caso& k : casos) EXPECT_EQ(Pedir(*c, k.comando), k.resposta) << k.comando;
}

// Every name of the family with one call and its answer; {A} is a ticket
// created, signed and sent before the table, {K} its key, {H} the home.
TEST_F(BPe, EveryNameOfTheFamilyAnswers) {
  auto c = Iniciar("Comandos_Remotos=1\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete("500") + "\")");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  const std::string arquivo = PrimeiraLinha(criado);
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  struct TLinha {
    std::string comando, resposta;
    bool padrao = false;
  };
  const std::string ok = "OK: \x03";
  const std::string servico = "OK: Serviço ainda não disponibilizado pela Sefaz\x03";
  const std::vector<TLinha> linhas = {
      {"BPE.AssinarBPe({A})", "OK: {A}\x03"},
      {"BPE.ValidarBPe({A})", ok},
      {"BPE.ValidarNFeRegraNegocios({A})", ok},
      {"BPE.StatusServico", "OK: Servico em Operacao\r\n\\[Status\\]\r\n(.*\r\n)*CStat=107\r\n(.*\r\n)*\x03", true},
      {"BPE.EnviarBPe({A},15)", "OK: \r\n[^\r]*\r\n\\[Envio\\]\r\n(.*\r\n)*CStat=100\r\n(.*\r\n)*\x03", true},
      {"BPE.ConsultarBPe({K})", "OK: [^\r]*\r\n\\[Consulta\\]\r\n(.*\r\n)*ChBPe={K}\r\n(.*\r\n)*\x03", true},
      {"BPE.ConsultarBPe({A},1)", "OK: [^\r]*\r\n\\[Consulta\\]\r\n(.*\r\n)*CStat=100\r\n(.*\r\n)*\x03", true},
      // The consulted ticket is still the loaded one: its cancellation.
      {"BPE.CancelarBPe({K},Passageiro desistiu da viagem,,1)",
       "OK: [^\r]*\r\n\\[Cancelamento\\]\r\n(.*\r\n)*chBPe={K}\r\n(.*\r\n)*tpEvento=110111\r\n(.*\r\n)*\x03", true},
      {"BPE.CriarEnviarBPe(\"" + Bilhete("501") + "\",3)",
       "OK: {H}salvos/35\\d{4}06157250000116630010000005011\\d{9}-bpe\\.xml\r\n(.*\r\n)*\\[Envio\\]\r\n(.*\r\n)*"
       "CStat=100\r\n(.*\r\n)*\x03",
       true},
      {"BPE.SetAmbiente(2)", ok},
      {"BPE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"BPE.SetFormaEmissao(1)", ok},
      {"BPE.SetFormaEmissao(99)", "ERRO: Forma de Emissão Inválida: 99\x03"},
      {"BPE.SetVersaoDF(1.00)", ok},
      {"BPE.SetVersaoDF(2.00)", "ERRO: Versao Inválida: 2.00\x03"},
      {"BPE.LerBPe({A})", "OK: (.*\r\n)*nBP=500\r\n(.*\r\n)*\x03", true},
      {"BPE.FileExists({A})", ok},
      {"BPE.FileExists({H}nao-ha.xml)", "ERRO: Arquivo {H}nao-ha.xml não encontrado\x03"},
      {"BPE.CertificadoDataVencimento", "OK: \\d\\d/\\d\\d/\\d{4}\x03", true},
      {"BPE.GerarChave(35,10203040,63,1,123,1,16/01/2024,06157250000116)",
       "OK: 35240106157250000116630010000001231102030406\x03"},
      {"BPE.Versao", "OK: \\d+\\.\\d+\\.\\d+\x03", true},
      // This certificate holds its CNPJ only in its common name, punctuated.
      {"BPE.CNPJCertificado", "OK: \\d*\x03", true},
      {"BPE.GetPathBPe", "OK: {H}.*\x03", true},
      {"BPE.GetPathEvento(2)", "OK: {H}.*\x03", true},
      {"BPE.GerarIniBPe({A})", "OK: (.*\r\n)*nBP=500\r\n(.*\r\n)*\x03", true},
      {"BPE.DistribuicaoDFePorChaveBPe(35,,)", servico},
      {"BPE.DistribuicaoDFePorNSU(35,1,)", servico},
      {"BPE.DistribuicaoDFePorUltNSU(35,1,)", servico},
      {"BPE.DataVencimentoCertificado", "OK: \\d\\d/\\d\\d/\\d{4}\x03", true},
      // The generic names.
      {"BPE.SaveToFile({H}g.txt,\"primeira\\x0D\\x0Asegunda\")", ok},
      {"BPE.LoadFromFile({H}g.txt)", "OK: primeira\r\nsegunda\r\n\x03"},
      {"BPE.LerIni", ok},
      {"BPE.Restaurar", ok},
      {"BPE.Ocultar", ok},
      {"BPE.Ativo", "OK: ATIVO\x03"},
      {"BPE.DataHora", "OK: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\x03", true},
      {"BPE.Data", "OK: \\d\\d/\\d\\d/\\d{4}\x03", true},
      {"BPE.Hora", "OK: \\d\\d:\\d\\d:\\d\\d\x03", true},
      // Case-blind names; a name of no family refused by its own text.
      {"bpe.statusservico", "OK: Servico em Operacao\r\n\\[Status\\]\r\n(.*\r\n)*\x03", true},
      {"BPE.ImprimirNada", "ERRO: Comando inválido (imprimirnada)\x03"},
  };
  const auto trocar = [&](std::string t, bool padrao) {
    t = std::regex_replace(t, std::regex("\\{A\\}"), padrao ? std::regex_replace(arquivo, std::regex("[.]"), "\\.") : arquivo);
    t = std::regex_replace(t, std::regex("\\{K\\}"), chave);
    return std::regex_replace(t, std::regex("\\{H\\}"), Home());
  };
  for (const TLinha& l : linhas) {
    const std::string comando = trocar(l.comando, false);
    const std::string resposta = Pedir(*c, comando);
    if (l.padrao)
      EXPECT_TRUE(std::regex_match(resposta, std::regex(trocar(l.resposta, true))))
          << comando << " → " << ::testing::PrintToString(resposta);
    else
      EXPECT_EQ(resposta, trocar(l.resposta, false)) << comando;
  }
  // The two names of one command give one answer.
  EXPECT_EQ(Pedir(*c, "BPE.LerBPe(" + arquivo + ")"), Pedir(*c, "BPE.GerarIniBPe(" + arquivo + ")"));
  EXPECT_EQ(Pedir(*c, "BPE.CertificadoDataVencimento"), Pedir(*c, "BPE.DataVencimentoCertificado"));
  EXPECT_EQ(Pedir(*c, "BPE.Versao"), Pedir(*c, "VOZU.Versao"));

  // The names that end a session close only that connection.
  for (const char* fim : {"Exit", "Bye", "Fim", "Sair"}) {
    auto outro = Programa().Conectar(porta_);
    ASSERT_TRUE(outro && outro->Resposta());
    outro->Comando(std::string("BPE.") + fim);
    EXPECT_TRUE(outro->Encerrada(30000ms)) << fim;
  }
  EXPECT_EQ(Pedir(*c, "BPE.Ativo"), "OK: ATIVO\x03");
  c->Comando("BPE.EncerrarMonitor");
  EXPECT_EQ(Programa().Aguardar(), std::optional<int>(0));
}

// The status and sending records in each answer format of the monitor.
TEST_F(BPe, StatusAndSendingInEachAnswerFormat) {
  struct TCaso {
    const char* tipo;
    std::string status, envio;
  };
  const TCaso casos[] = {
      {"0", "\\[Status\\]\r\n(.*\r\n)*CStat=107\r\n(.*\r\n)*XMotivo=Servico em Operacao\r\n",
       "\\[Envio\\]\r\n(.*\r\n)*CStat=100\r\n(.*\r\n)*XMotivo=Autorizado o uso do BP-e\r\n"},
      {"1", "<Status>(.|\r|\n)*<CStat>107</CStat>(.|\r|\n)*<XMotivo>Servico em Operacao</XMotivo>(.|\r|\n)*</Status>",
       "<Envio>(.|\r|\n)*<CStat>100</CStat>(.|\r|\n)*<XMotivo>Autorizado o uso do BP-e</XMotivo>(.|\r|\n)*</Envio>"},
      {"2", "\"Status\" : \\{(.|\r|\n)*\"CStat\" : 107,(.|\r|\n)*\"XMotivo\" : \"Servico em Operacao\"",
       "\"Envio\" : \\{(.|\r|\n)*\"CStat\" : 100,(.|\r|\n)*\"XMotivo\" : \"Autorizado o uso do BP-e\""},
  };
  int n = 600;
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto c = Iniciar(std::string("TipoResposta=") + caso.tipo + "\r\n");
    ASSERT_TRUE(c);
    ASSERT_TRUE(Certificado(*c));
    const std::string status = Pedir(*c, "BPE.StatusServico");
    EXPECT_TRUE(std::regex_search(status, std::regex(caso.status))) << status;
    const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete(std::to_string(++n)) + "\",0,1)");
    ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
    const std::string envio = Pedir(*c, "BPE.EnviarBPe(" + PrimeiraLinha(criado) + ",1)");
    EXPECT_TRUE(std::regex_search(envio, std::regex(caso.envio))) << envio;
    c->Comando("BPE.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// After building and sending, the save folder holds the ticket under its
// key, and the authorised ticket carries the protocol the answer gave.
TEST_F(BPe, KeysFoundInTheSaveFolder) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string r = Pedir(*c, "BPE.CriarEnviarBPe(\"" + Bilhete("321") + "\",7)");
  ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
  const std::string arquivo = PrimeiraLinha(r);
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  ASSERT_TRUE(std::regex_match(chave, std::regex("35\\d{4}06157250000116630010000003211\\d{9}"))) << chave;
  const std::string nProt = Chave(r, "NProt");
  ASSERT_NE(nProt, "") << r;
  std::vector<std::string> comChave, comProtocolo;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "salvos")) {
    if (!e.is_regular_file() || e.path().filename().string().find(chave) == std::string::npos) continue;
    comChave.push_back(e.path().string());
    const std::string xml = LerArquivo(e.path().string());
    if (xml.find("<chBPe>" + chave + "</chBPe>") != std::string::npos &&
        xml.find("<nProt>" + nProt + "</nProt>") != std::string::npos)
      comProtocolo.push_back(e.path().string());
  }
  EXPECT_NE(std::find(comChave.begin(), comChave.end(), arquivo), comChave.end()) << arquivo;
  EXPECT_FALSE(comProtocolo.empty()) << ::testing::PrintToString(comChave);
  EXPECT_NE(LerArquivo(arquivo).find("Id=\"BPe" + chave + "\""), std::string::npos);
}

// The receipt on a POS printer whose port is a file: the key and the QR
// code's data as the printer's store-data command carries it.
TEST_F(BPe, ReceiptOnAFilePortPrinter) {
  const std::string porta = Home() + "cupom.prn";
  auto c = Iniciar("", "[PosPrinter]\r\nModelo=1\r\nPorta=" + porta + "\r\nColunas=48\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string r = Pedir(*c, "BPE.CriarEnviarBPe(\"" + Bilhete("77") + "\",1)");
  ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
  const std::string arquivo = PrimeiraLinha(r);
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  EXPECT_EQ(Pedir(*c, "BPE.ImprimirDABPE(" + arquivo + ")"), "OK: DABPe Impresso com sucesso\x03");
  const std::string url = "https://127.0.0.1/bpe/qrcode?chBPe=" + chave + "&tpAmb=2";
  std::string impresso;
  ASSERT_TRUE(Esperar([&] {
    impresso = LerArquivo(porta);
    return impresso.find(url) != std::string::npos;
  })) << impresso;
  const size_t n = url.size() + 3;
  EXPECT_NE(impresso.find(std::string("\x1D(k") + char(n & 0xFF) + char(n >> 8) + "1P0" + url), std::string::npos)
      << impresso;
  std::string agrupada;
  for (size_t i = 0; i < chave.size(); i += 4) agrupada += (i ? " " : "") + chave.substr(i, 4);
  EXPECT_TRUE(impresso.find(agrupada) != std::string::npos || impresso.find(chave) != std::string::npos) << impresso;
}

// The ticket mailed to the local SMTP server with its XML attached.
TEST_F(BPe, TicketMailedWithItsXML) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("", "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                           "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete("401") + "\",0,1)");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  const std::string arquivo = PrimeiraLinha(criado);
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  EXPECT_EQ(Pedir(*c, "BPE.EnviarEmail(cliente@vero.test," + arquivo + ",Seu bilhete,copia@vero.test,,resposta@vero.test)"),
            "OK: Email enviado com sucesso\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  auto env = nlohmann::json::parse(smtp.Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu bilhete\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Reply-To: resposta@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find(chave + "-bpe.xml"), std::string::npos) << arvore;
}

// With no subject given, the BP-e subject and body of the settings, kept
// apart from the NF-e ones.
TEST_F(BPe, TicketMailedWithTheConfiguredSubjectAndBody) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("", "[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                           "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoNFe=Sua nota\r\n"
                           "MensagemNFe=Segue a nota.\r\nAssuntoBPe=Seu bilhete de passagem\r\n"
                           "MensagemBPe=Boa viagem.\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete("403") + "\",0,1)");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  EXPECT_EQ(Pedir(*c, "BPE.EnviarEmail(cliente@vero.test," + PrimeiraLinha(criado) + ",)"),
            "OK: Email enviado com sucesso\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu bilhete de passagem\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Boa viagem."), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("Segue a nota."), std::string::npos) << arvore;
}

// Bad input and a damaged answer: refused with their texts, the input files
// untouched, and the monitor still serving.
TEST_F(BPe, BadInputAndDamagedAnswersAreRefusedAndNothingIsLost) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete("402") + "\",0,1)");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  const std::string arquivo = PrimeiraLinha(criado);
  const std::string bilhete = LerArquivo(arquivo);
  GravarArquivo(Home() + "quebrado.xml", "<BPe xmlns=\"http://www.portalfiscal.inf.br/bpe\"><infBPe>");
  GravarArquivo(Home() + "texto.xml", "isto nao e um bilhete");
  struct TCaso {
    std::string comando, resposta;
  };
  const std::vector<TCaso> casos = {
      {"BPE.ValidarBPe({H}nao-ha.xml)", "ERRO: Arquivo {H}nao-ha.xml nao encontrado."},
      {"BPE.AssinarBPe({H}quebrado.xml)", "ERRO: Erro ao abrir o arquivo do Bilhete: {H}quebrado.xml"},
      {"BPE.ValidarBPe({H}texto.xml)", "ERRO: Erro ao abrir o arquivo do Bilhete: {H}texto.xml"},
      {"BPE.EnviarBPe(\"<BPe><infBPe>\")", "ERRO: Erro ao carregar BPe"},
      {"BPE.ConsultarBPe({H}nao-ha.xml)",
       "ERRO: Parâmetro inválido. Chave do BPe inválida ou arquivo não encontrado.\x03"},
      {"BPE.GetPathEvento(abc)", "ERRO: "},
  };
  for (const TCaso& caso : casos) {
    const std::string comando = std::regex_replace(caso.comando, std::regex("\\{H\\}"), Home());
    const std::string esperado = std::regex_replace(caso.resposta, std::regex("\\{H\\}"), Home());
    const std::string r = Pedir(*c, comando);
    EXPECT_EQ(r.rfind(esperado, 0), 0u) << comando << " → " << r;
  }
  // An INI missing its groups is written with its alerts, and refused when
  // validation is asked for.
  const std::string ini = Pedir(*c, "BPE.CriarBPe(\"[IDE]\nmod=63\nnBP=9\")");
  EXPECT_EQ(ini.rfind("OK: ", 0), 0u) << ini;
  EXPECT_NE(ini.find("-bpe.xml\r\nAlertas:"), std::string::npos) << ini;
  const std::string validado = Pedir(*c, "BPE.CriarBPe(\"[IDE]\nmod=63\nnBP=9\",0,1)");
  EXPECT_EQ(validado.rfind("ERRO: ", 0), 0u) << validado;
  EXPECT_EQ(LerArquivo(Home() + "quebrado.xml"), "<BPe xmlns=\"http://www.portalfiscal.inf.br/bpe\"><infBPe>");
  EXPECT_EQ(LerArquivo(Home() + "texto.xml"), "isto nao e um bilhete");

  // An empty answer from the authority: refused, the signed ticket kept as it was.
  servidor.DefinirFalhas({{"bperecepcao", {{"modo", "vazio"}}}, {"bpestatusservico", {{"modo", "vazio"}}}});
  const std::string status = Pedir(*c, "BPE.StatusServico");
  EXPECT_EQ(status.find("CStat=107"), std::string::npos) << status;
  const std::string envio = Pedir(*c, "BPE.EnviarBPe(" + arquivo + ",1)");
  EXPECT_EQ(envio.find("CStat=100"), std::string::npos) << envio;
  EXPECT_EQ(LerArquivo(arquivo), bilhete);
  // The authority kept the ticket: consulted by its key it is authorised.
  servidor.Reiniciar();
  const std::string chave = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  EXPECT_EQ(Chave(Pedir(*c, "BPE.ConsultarBPe(" + chave + ")"), "CStat"), "100");
  EXPECT_EQ(Pedir(*c, "BPE.Ativo"), "OK: ATIVO\x03");
}

// Events by INI and by XML on a sent ticket, the event receipt on a
// file-port printer and the event mailed, as a file and as XML text.
TEST_F(BPe, EventsSentPrintedAndMailed) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  const std::string porta = Home() + "evento.prn";
  auto c = Iniciar("", "[PosPrinter]\r\nModelo=1\r\nPorta=" + porta + "\r\nColunas=48\r\n[Email]\r\n"
                       "Endereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                       "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string envio = Pedir(*c, "BPE.CriarEnviarBPe(\"" + Bilhete("91") + "\",1)");
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  const std::string bilhete = PrimeiraLinha(envio);
  const std::string chave = std::filesystem::path(bilhete).filename().string().substr(0, 44);
  const std::string nProt = Chave(envio, "NProt");

  char agora[32];
  const std::time_t t = std::time(nullptr);
  std::strftime(agora, sizeof agora, "%d/%m/%Y %H:%M:%S", std::localtime(&t));
  const std::string evento =
      Pedir(*c, "BPE.EnviarEvento(\"[EVENTO]\nidLote=41\n[EVENTO001]\nchBPe=" + chave +
                    "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + agora +
                    "\ntpEvento=110111\nnSeqEvento=1\nxJust=Passageiro desistiu da viagem\nnProt=" + nProt + "\n\")");
  // Nothing before the record; the fields the record leaves empty stay so.
  ASSERT_EQ(evento.rfind("OK: [EVENTO110111]\r\n", 0), 0u) << evento;
  struct TCampo {
    const char *chave, *valor;
  };
  for (const TCampo& k : {TCampo{"CStat", "135"}, TCampo{"XMotivo", "Evento registrado e vinculado a BP-e"},
                          TCampo{"tpEvento", "110111"}, TCampo{"nSeqEvento", "1"}, TCampo{"cOrgao", "35"},
                          TCampo{"tpAmb", "2"}, TCampo{"Msg", ""}, TCampo{"Versao", ""}, TCampo{"digVal", ""}})
    EXPECT_EQ(Chave(evento, k.chave), k.valor) << k.chave << "\n" << evento;
  EXPECT_EQ(Chave(evento, "chBPe"), chave);
  const std::string protEvento = Chave(evento, "nProt");
  EXPECT_TRUE(std::regex_match(protEvento, std::regex("\\d{15}"))) << evento;
  const std::string arquivoEvento = Chave(evento, "arquivo");
  ASSERT_TRUE(std::filesystem::exists(arquivoEvento)) << evento;
  const std::string processado = LerArquivo(arquivoEvento);
  EXPECT_NE(processado.find("<procEventoBPe"), std::string::npos) << processado;
  EXPECT_NE(processado.find("<nProt>" + protEvento + "</nProt>"), std::string::npos) << processado;

  // A seat change as an unsigned request under the save folder, named
  // without its "-eve.xml".
  std::strftime(agora, sizeof agora, "%Y-%m-%dT%H:%M:%S", std::localtime(&t));
  GravarArquivo(Home() + "salvos/poltrona-eve.xml",
                "<eventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><infEvento Id=\"ID110116" +
                    chave + "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>06157250000116</CNPJ><chBPe>" + chave +
                    "</chBPe><dhEvento>" + agora + "-03:00</dhEvento><tpEvento>110116</tpEvento><nSeqEvento>1"
                    "</nSeqEvento><detEvento versaoEvento=\"1.00\"><evAlteracaoPoltrona><descEvento>Alteracao de "
                    "Poltrona</descEvento><nProt>" + nProt + "</nProt><poltrona>14</poltrona></evAlteracaoPoltrona>"
                    "</detEvento></infEvento></eventoBPe>");
  const std::string poltrona = Pedir(*c, "BPE.XMLEnviarEvento(poltrona)");
  ASSERT_EQ(poltrona.rfind("OK: [EVENTO110116]\r\n", 0), 0u) << poltrona;
  EXPECT_EQ(Chave(poltrona, "CStat"), "135") << poltrona;
  EXPECT_EQ(Chave(poltrona, "tpEvento"), "110116") << poltrona;
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_TRUE(pedidos.back().value("detalhe_valido", false)) << pedidos.back().value("erro_detalhe", "");
  EXPECT_TRUE(pedidos.back().value("assinado", false)) << pedidos.back().value("erro_assinatura", "");
  EXPECT_EQ(Pedir(*c, "BPE.XMLEnviarEvento(nao-ha)").rfind("ERRO: Arquivo nao-ha nao encontrado.", 0), 0u);

  // The cancellation's receipt: the event block's lines, labels 11 wide.
  EXPECT_EQ(Pedir(*c, "BPE.ImprimirEvento(" + arquivoEvento + "," + bilhete + ")"),
            "OK: Evento Impresso com sucesso\x03");
  std::string impresso;
  ASSERT_TRUE(Esperar([&] {
    impresso = LerArquivo(porta);
    return impresso.find("Protocolo: " + protEvento) != std::string::npos;
  })) << impresso;
  for (const std::string& linha : {std::string("Evento:    110111"), std::string("Sequencia: 1"),
                                  std::string("Status:    Evento registrado e vinculado a BP-e"),
                                  std::string("JUSTIFICATIVA"), std::string("Passageiro desistiu da viagem"),
                                  std::string("Bilhete de Passagem Eletr")})
    EXPECT_NE(impresso.find(linha), std::string::npos) << linha << "\n" << impresso;
  std::string agrupada;
  for (size_t i = 0; i < chave.size(); i += 4) agrupada += (i ? " " : "") + chave.substr(i, 4);
  EXPECT_NE(impresso.find(agrupada), std::string::npos) << impresso;

  // Mailed: a file name goes as that file; XML text as the batch's
  // cancellation file in the event folder.
  EXPECT_EQ(Pedir(*c, "BPE.EnviarEmailEvento(cliente@vero.test," + arquivoEvento + "," + bilhete +
                          ",Cancelamento do bilhete,,,resposta@vero.test)"),
            "OK: Email enviado com sucesso\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Cancelamento do bilhete\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Reply-To: resposta@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("file=" + std::filesystem::path(arquivoEvento).filename().string()), std::string::npos)
      << arvore;
  std::string texto = std::regex_replace(processado, std::regex("\""), "'");
  texto = std::regex_replace(texto, std::regex("<\\?xml[^>]*>"), "");
  EXPECT_EQ(Pedir(*c, "BPE.EnviarEmailEvento(cliente@vero.test,\"" + texto + "\"," + bilhete + ",)"),
            "OK: Email enviado com sucesso\x03");
  ASSERT_TRUE(smtp.Recebida(2));
  arvore = smtp.Arvore(2);
  EXPECT_NE(arvore.find("file=41-can-eve.xml"), std::string::npos) << arvore;
  const std::string pasta = Pedir(*c, "BPE.GetPathEvento(2)");
  EXPECT_TRUE(std::filesystem::exists(pasta.substr(4, pasta.size() - 5) + "/41-can-eve.xml")) << pasta;
  EXPECT_EQ(Pedir(*c, "BPE.Ativo"), "OK: ATIVO\x03");
}

// The fixture's ticket is written without alerts; an empty answer to the
// sending is an error, not a zero status, and the ticket stays as it was.
TEST_F(BPe, TheFixtureHasNoAlertsAndAnEmptySendingAnswerIsAnError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string criado = Pedir(*c, "BPE.CriarBPe(\"" + Bilhete("93") + "\",0,1)");
  ASSERT_EQ(criado.rfind("OK: ", 0), 0u) << criado;
  EXPECT_EQ(criado.find("Alertas:"), std::string::npos) << criado;
  // Without the agency's country the code reads 0, which is alerted.
  std::string semPais = Bilhete("94");
  semPais.erase(semPais.find("cPais=1058\nxPais=BRASIL\n[infPassagem]"), 24);
  const std::string alertado = Pedir(*c, "BPE.CriarBPe(\"" + semPais + "\")");
  EXPECT_NE(alertado.find("\r\nAlertas:TAG:%TAGNIVEL% ID:#76/cPais(Código do País) - Conteúdo inválido."), std::string::npos)
      << alertado;
  const std::string arquivo = PrimeiraLinha(criado);
  const std::string bilhete = LerArquivo(arquivo);
  servidor.DefinirFalhas({{"bperecepcao", {{"modo", "vazio"}}}});
  EXPECT_EQ(Pedir(*c, "BPE.EnviarBPe(" + arquivo + ",1)"), "ERRO: Erro ao obter resposta do webservice.\x03");
  EXPECT_EQ(LerArquivo(arquivo), bilhete);
  servidor.Reiniciar();
  const std::string envio = Pedir(*c, "BPE.EnviarBPe(" + arquivo + ",1)");
  EXPECT_EQ(Chave(envio, "CStat"), "204") << envio;
  EXPECT_EQ(Pedir(*c, "BPE.Ativo"), "OK: ATIVO\x03");
}

// A cancellation of the ticket of the key, as the INI form writes it.
std::string CancelamentoBPe(const std::string& chave) {
  char data[32];
  const std::time_t agora = std::time(nullptr);
  std::strftime(data, sizeof data, "%d/%m/%Y %H:%M:%S", std::localtime(&agora));
  return "BPE.EnviarEvento(\"[EVENTO]\nidLote=42\n[EVENTO001]\nchBPe=" + chave +
         "\ncOrgao=35\nCNPJ=06157250000116\ndhEvento=" + data +
         "\ntpEvento=110111\nnSeqEvento=1\nxJust=Passageiro desistiu da viagem\nnProt=135260000000001\n\")";
}

// Every BP-e service the commands reach, answered with what is not its
// message: ERRO naming what was missing, never a bare "OK: ".
TEST_F(BPe, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string gerada = Pedir(*c, "BPE.GerarChave(35,10203040,63,1,991,1,16/01/2024,06157250000116)");
  ASSERT_EQ(gerada.size(), 4 + 44 + 1u) << gerada;
  const std::string chave = gerada.substr(4, 44);
  ConferirRespostasSemMensagem(servidor,
                               {{"bpestatusservico", "BPE.StatusServico"},
                                {"bpeconsulta", "BPE.ConsultarBPe(" + chave + ")"},
                                {"bperecepcaoevento", CancelamentoBPe(chave)},
                                {"bperecepcao", "BPE.CriarEnviarBPe(\"" + Bilhete("992") + "\",7)"}},
                               [&](const std::string& comando) { return Pedir(*c, comando); }, "BPE.Versao");
}

// The query and an event of a ticket answered for another key: ERRO naming
// both keys.
TEST_F(BPe, AnswerForAnotherKeyIsRefused) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string chave = Pedir(*c, "BPE.GerarChave(35,10203040,63,1,993,1,16/01/2024,06157250000116)").substr(4, 44);
  const std::string outra = Pedir(*c, "BPE.GerarChave(35,10203040,63,1,994,1,16/01/2024,06157250000116)").substr(4, 44);
  const std::string recusa =
      "ERRO: Resposta de outro documento: chave pedida " + chave + ", chave recebida " + outra + ".\x03";
  const std::pair<const char*, std::string> casos[] = {{"bpeconsulta", "BPE.ConsultarBPe(" + chave + ")"},
                                                       {"bperecepcaoevento", CancelamentoBPe(chave)}};
  for (const auto& [servico, comando] : casos) {
    SCOPED_TRACE(servico);
    servidor.DefinirFalhas({{servico, {{"modo", "outraChave"}, {"chave", outra}}}});
    EXPECT_EQ(Pedir(*c, comando), recusa);
    servidor.Reiniciar();
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
