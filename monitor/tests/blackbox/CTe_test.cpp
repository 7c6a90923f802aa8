#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Monitor.h"
#include "RespostasSemMensagem.h"
#include "RespostaSemLimite.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kAmostrasCTe = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/";
const std::string kAmostra = kAmostrasCTe + "51160624686092000173570010000000031000000020-cte.XML";
const std::string kChaveAmostra = "51160624686092000173570010000000031000000020";
const std::string kXsdCTe = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC";
const std::string kXsdCTe300 =
    std::string(VERO_TESTDATA_DIR) + "/xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTe_300a_NT2022.001";

int Rodar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

// The CTE family over TCP, against the stand-in of the authorities named by
// a CT-e service table; schemas, saved files and PDFs under the home.
class CTe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    GravarArquivo(Home() + "servicos-cte.ini", servidor.TabelaServicosCTe());
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(kXsdCTe, Home() + "esquemas/CTe");
  }

  // extra: further sections; geral: further keys of [Geral].
  std::unique_ptr<Cliente> Iniciar(const std::string& extra = "", const std::string& geral = "") {
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesCTe=" + Home() +
                             "servicos-cte.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n[WebService]\r\nUF=SP\r\n"
                             "Ambiente=1\r\n[Geral]\r\n" + geral + "PathSalvar=" + Home() + "salvos\r\n[DANFE]\r\nPathPDF=" + Home() +
                             "pdf\r\n" + extra);
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }

  std::string Certificado(Cliente& c) {
    return Pedir(c, "CTE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")");
  }

  // A road CT-e of the INI fixture issued by the certificate's CNPJ, with a
  // number of its own (the stand-in keeps the keys it authorised).
  static std::string IniRodoviario(int numero, const std::string& versao = "4.00") {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/cte-ini/rodoviario.ini");
    ini = std::regex_replace(ini, std::regex("\nversao=4\\.00"), "\nversao=" + versao);
    ini = std::regex_replace(ini, std::regex("CNPJ=11222333000181"), std::string("CNPJ=") + vero::testsupport::cCNPJClienteSefaz);
    ini = std::regex_replace(ini, std::regex("\nnCT=123"), "\nnCT=" + std::to_string(numero));
    ini = std::regex_replace(ini, std::regex("\ncCT=12345678"), "\ncCT=" + std::to_string(10000000 + numero));
    return ini;
  }
  static int Numero() {
    static int n = static_cast<int>(static_cast<int64_t>(std::time(nullptr)) % 800000) + 100000;
    return ++n;
  }

  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
    return m[2];
  }

  // The schema folder holds the older layout's package instead.
  void EsquemasLeiaute300() {
    std::filesystem::remove(Home() + "esquemas/CTe");
    std::filesystem::create_directory_symlink(kXsdCTe300, Home() + "esquemas/CTe");
  }
  std::vector<nlohmann::json> PedidosDe(const std::string& servico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == servico) r.push_back(p);
    return r;
  }
  // The [secao] of an answer, up to the next section.
  static std::string Secao(const std::string& texto, const std::string& nome) {
    const size_t p = texto.find("[" + nome + "]\r\n");
    if (p == std::string::npos) return {};
    const size_t q = texto.find("\r\n[", p + 1);
    std::string secao = texto.substr(p, q == std::string::npos ? std::string::npos : q + 2 - p);
    // The answer's last line ends at its terminator.
    if (secao.ends_with("\x03")) secao.pop_back();
    if (!secao.ends_with("\r\n")) secao += "\r\n";
    return secao;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

// Each own name reaches a command of the family: none is refused as
// unknown, none falls to a class without its own work.
TEST_F(CTe, EveryOwnNameReachesItsCommand) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const char* const nomes[] = {
      "ValidarCTe", "AssinarCTe", "ConsultarCTe", "CancelarCTe", "ImprimirDACTe", "ImprimirDACTePDF",
      "ImprimirEvento", "ImprimirEventoPDF", "EnviarCTe", "CriarCTe", "CriarEnviarCTe", "AdicionarCTe",
      "EnviarLoteCTe", "ReciboCTe", "InutilizarCTe", "ConsultaCadastro", "EnviarEmail", "SetAmbiente",
      "SetLogoMarca", "SetFormaEmissao", "SetVersaoDF", "LerCTe", "FileExists", "CertificadoDataVencimento",
      "GerarChave", "Versao", "SetModeloDF", "CNPJCertificado", "ImprimirInutilizacao", "ImprimirInutilizacaoPDF",
      "GetPathCTe", "GetPathCCe", "GetPathCan", "GetPathEvento", "GetPathInu", "GerarIniCTe", "EnviarEvento",
      "CartaDeCorrecao", "XMLEnviarEvento", "DistribuicaoDFePorChaveCTe", "DistribuicaoDFePorNSU",
      "DistribuicaoDFePorUltNSU", "EnviarEmailEvento", "EnviarEmailInutilizacao", "ValidarNFeRegraNegocios",
      "DataVencimentoCertificado", "SetTipoImpressao", "DistribuicaoDFe"};
  for (const char* nome : nomes) {
    const std::string r = Pedir(*c, std::string("CTE.") + nome);
    EXPECT_EQ(r.find("Comando inválido"), std::string::npos) << nome << ": " << r;
    EXPECT_EQ(r.find("não implementado"), std::string::npos) << nome << ": " << r;
  }
  // The monitor still serves after every refusal.
  EXPECT_TRUE(Pedir(*c, "CTE.Versao").starts_with("OK: ")) << Pedir(*c, "CTE.Versao");
}

TEST_F(CTe, AnswersOfCommandsWithoutAuthority) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "logo.bmp", "BM");
  const std::pair<std::string, std::string> casos[] = {
      {"CTE.EnviarMDFe", "ERRO: Comando inválido (enviarmdfe)\x03"},
      {"CTE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"CTE.SetFormaEmissao(0)", "ERRO: Forma de Emissão Inválida: 0\x03"},
      {"CTE.SetVersaoDF(5.00)", "ERRO: Versão Inválida.\x03"},
      {"CTE.SetModeloDF(58)", "ERRO: Modelo Inválido: 58\x03"},
      {"CTE.SetTipoImpressao(3)", "ERRO: Tipo Impressão Inválido: 3\x03"},
      {"CTE.SetLogoMarca(" + Home() + "nao-ha.bmp)", "ERRO: Arquivo não encontrado.\x03"},
      {"CTE.FileExists(" + Home() + "nao-ha)", "ERRO: Arquivo " + Home() + "nao-ha não encontrado\x03"},
      {"CTE.FileExists(" + Home() + "logo.bmp)", "OK: \x03"},
      {"CTE.SetModeloDF(67)", "OK: \x03"},
      {"CTE.SetTipoImpressao(2)", "OK: \x03"},
      {"CTE.GerarChave(35,12345678,57,1,123,1,15/01/2024 10:30:00,06157250000116)",
       "OK: 35240106157250000116570010000001231123456781\x03"},
      {"CTE.GerarChave(35,12345678,5x,1,123,1,15/01/2024,06157250000116)", ""},
      {"CTE.ConsultarCTe(123)", "ERRO: Parâmetro inválido. Chave do CTe inválida ou arquivo não encontrado.\x03"},
      {"CTE.CancelarCTe(123,justificativa longa)", "ERRO: Chave 123 inválida.\x03"},
      {"CTE.DistribuicaoDFePorChaveCTe(35,123,1)", "ERRO: CNPJ/CPF 123 inválido.\x03"},
      {"CTE.DistribuicaoDFePorChaveCTe(35,06157250000116,1)",
       "ERRO: Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.\x03"},
      {"CTE.DistribuicaoDFe(35,,,,," + Home() + "nao-ha.xml)",
       "ERRO: Arquivo não encontrado ou inacessível [" + Home() + "nao-ha.xml] \x03"},
      {"CTE.AdicionarCTe([ide],../fora)", "ERRO: Nome de lote inválido: ../fora\x03"},
      {"CTE.EnviarLoteCTe(99)", "ERRO: Diretório não encontrado:" + Home() + "Lotes/Lote99\x03"},
      {"CTE.ImprimirDACTePDF(<a>b</a>)", "ERRO: Erro ao carregar Conhecimento\x03"},
      {"CTE.ImprimirDACTePDF(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\x03"},
  };
  for (const auto& [comando, resposta] : casos) {
    const std::string r = Pedir(*c, comando);
    if (resposta.empty())
      EXPECT_TRUE(r.starts_with("ERRO: ")) << comando << ": " << r;
    else
      EXPECT_EQ(r, resposta) << comando;
  }
  EXPECT_EQ(Pedir(*c, "CTE.GetPathEvento(999999," + std::string(vero::testsupport::cCNPJClienteSefaz) + ")")
                .rfind("OK: ", 0),
            0u);
  // The generic names run on the generic object.
  EXPECT_EQ(Pedir(*c, "CTE.Ativo"), Pedir(*c, "VOZU.Ativo"));
  EXPECT_EQ(Pedir(*c, "CTE.GerarIniCTe(" + kAmostra + ")"), Pedir(*c, "CTE.LerCTe(" + kAmostra + ")"));
  EXPECT_EQ(Pedir(*c, "CTE.DataVencimentoCertificado"), Pedir(*c, "CTE.CertificadoDataVencimento"));
}

TEST_F(CTe, SettingsAreSavedToTheConfiguration) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "logo.bmp", "BM");
  const std::string casos[] = {"CTE.SetAmbiente(1)", "CTE.SetFormaEmissao(5)", "CTE.SetVersaoDF(3.00)",
                               "CTE.SetLogoMarca(" + Home() + "logo.bmp)"};
  for (const std::string& comando : casos) EXPECT_EQ(Pedir(*c, comando), "OK: \x03") << comando;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Ambiente=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FormaEmissaoCTe=4\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("VersaoCTe=3.00\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Logomarca=" + Home() + "logo.bmp\r\n"), std::string::npos) << ini;
  // Without a parameter: homologation.
  EXPECT_EQ(Pedir(*c, "CTE.SetAmbiente"), "OK: \x03");
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("Ambiente=1\r\n"), std::string::npos);
}

// A published CT-e, by its file and by its key in the saving folder: as INI
// and as a DACTE whose PDF qpdf accepts.
TEST_F(CTe, SampleLoadsByFileAndByKey) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string ini = Pedir(*c, "CTE.LerCTe(" + kAmostra + ")");
  ASSERT_TRUE(ini.starts_with("OK: [infCTe]\r\n")) << ini;
  EXPECT_EQ(Chave(ini, "nCT"), "3") << ini;
  // Observations and lists once each, not twice.
  EXPECT_EQ(ini.find("[ObsCont002]"), std::string::npos) << ini;

  // The PDF goes to the configured folder, under the document's folders.
  const std::string pdf = Pedir(*c, "CTE.ImprimirDACTePDF(" + kAmostra + ")");
  const std::string prefixo = "OK: Arquivo criado em: " + Home() + "pdf/";
  ASSERT_TRUE(pdf.starts_with(prefixo) && pdf.ends_with("/" + kChaveAmostra + "-cte.pdf\x03")) << pdf;
  const std::string arquivoPDF = pdf.substr(23, pdf.size() - 24);
  EXPECT_EQ(Rodar("qpdf --check '" + arquivoPDF + "'"), 0) << arquivoPDF;
  EXPECT_EQ(Rodar("pdftotext '" + arquivoPDF + "' '" + Home() + "dacte.txt'"), 0);
  EXPECT_NE(LerArquivo(Home() + "dacte.txt").find("DACTE"), std::string::npos);

  std::filesystem::create_directories(Home() + "salvos");
  std::filesystem::copy_file(kAmostra, Home() + "salvos/" + kChaveAmostra + "-cte.xml");
  std::filesystem::remove(arquivoPDF);
  EXPECT_EQ(Pedir(*c, "CTE.ImprimirDACTePDF(" + kChaveAmostra + ",,True)"), pdf);
  EXPECT_EQ(Rodar("qpdf --check '" + arquivoPDF + "'"), 0);
  EXPECT_TRUE(Pedir(*c, "CTE.Versao").starts_with("OK: "));
}

// A CT-e handed over as XML text is read by both readers; its lists come
// out once each.
TEST_F(CTe, XmlTextGivesEachListEntryOnce) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string xml = LerArquivo(kAmostra);
  xml = std::regex_replace(xml, std::regex("[\r\n]+\\s*"), "");
  // Two observations of the taxpayer besides the sample's own text.
  xml = std::regex_replace(xml, std::regex("</xObs>"),
                           "</xObs><ObsCont xCampo=\"A\"><xTexto>1</xTexto></ObsCont>"
                           "<ObsCont xCampo=\"B\"><xTexto>2</xTexto></ObsCont>");
  const std::string ini = Pedir(*c, "CTE.LerCTe(\"" + xml + "\")");
  ASSERT_TRUE(ini.starts_with("OK: [infCTe]\r\n")) << ini;
  EXPECT_NE(ini.find("[ObsCont002]\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("[ObsCont003]\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("[infQ001]\r\n"), std::string::npos) << ini;
  EXPECT_EQ(ini.find("[infQ002]\r\n"), std::string::npos) << ini;
}

TEST_F(CTe, BadInputIsRefusedAndTheMonitorKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string casos[] = {"CTE.CriarCTe([ide]\nnCT=x)", "CTE.LerCTe(<CTe><infCte>)", "CTE.ValidarCTe(<a/>)",
                               "CTE.EnviarEvento([EVENTO]\nidLote=1)"};
  for (const std::string& comando : casos) {
    const std::string r = Pedir(*c, comando);
    EXPECT_TRUE(r.starts_with("ERRO: ")) << comando << ": " << r;
  }
  EXPECT_EQ(Pedir(*c, "CTE.EnviarEvento(\"[EVENTO]\r\nidLote=1\r\n\")"), "ERRO: ERRO: Nenhum Evento adicionado ao Lote\x03");
  // A receipt names the files it is saved under: one naming another folder is refused.
  EXPECT_EQ(Pedir(*c, "CTE.ReciboCTe(..\\fora)"), "ERRO: Recibo inválido: ..\\fora\x03");
  EXPECT_TRUE(Pedir(*c, "CTE.Versao").starts_with("OK: "));
}

TEST_F(CTe, StatusServiceAnswersItsRecord) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, "CTE.StatusServico");
  ASSERT_TRUE(r.starts_with("OK: Servico em Operacao\r\n")) << r;
  EXPECT_NE(r.find("[Status]\r\nCStat=107\r\n"), std::string::npos) << r;
  EXPECT_EQ(Chave(r, "tpAmb"), "2") << r;
  EXPECT_EQ(Chave(r, "Versao"), "4.00") << r;
}

// A stopped or refusing service still answers its record: "OK: " alone
// would read as a working service.
TEST_F(CTe, StatusServiceOutOfOperationStillAnswersItsRecord) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::pair<int, std::string> casos[] = {{108, "Servico Paralisado Momentaneamente (curto prazo)"},
                                               {109, "Servico Paralisado sem Previsao"},
                                               {239, "Rejeicao: Cabecalho - Versao do arquivo XML nao suportada"}};
  for (const auto& [cStat, motivo] : casos) {
    servidor.DefinirFalhas({{"ctestatusservicov4", {{"modo", "situacao"}, {"cStat", cStat}, {"xMotivo", motivo}}}});
    const std::string r = Pedir(*c, "CTE.StatusServico");
    EXPECT_TRUE(r.starts_with("OK: " + motivo + "\r\n")) << r;
    EXPECT_NE(r.find("[Status]\r\nCStat=" + std::to_string(cStat) + "\r\n"), std::string::npos) << r;
    EXPECT_EQ(Chave(r, "XMotivo"), motivo) << r;
    EXPECT_EQ(Chave(r, "tpAmb"), "2") << r;
  }
  servidor.DefinirFalhas(nlohmann::json::object());
  EXPECT_EQ(Chave(Pedir(*c, "CTE.StatusServico"), "CStat"), "107");
}

// An INI CT-e made, signed, validated, saved and sent synchronously: the
// file, then the sending record with the protocol's own section.
TEST_F(CTe, CreateAndSendAnswersTheFileAndTheProtocol) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\",0,0,,0,0,1)");
  ASSERT_TRUE(r.starts_with("OK: " + Home() + "salvos/")) << r;
  const std::string arquivo = r.substr(4, r.find("\r\n") - 4);
  EXPECT_TRUE(arquivo.ends_with("-cte.xml")) << arquivo;
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  EXPECT_NE(r.find("[Envio]\r\n"), std::string::npos) << r;
  EXPECT_EQ(Chave(r, "CStat"), "100") << r;
  const std::string chave = arquivo.substr(arquivo.rfind('/') + 1, 44);
  EXPECT_NE(r.find("[CTe" + chave + "]\r\n"), std::string::npos) << r;
  const std::string nomePDF = Chave(r, "PDF");
  EXPECT_TRUE(nomePDF.starts_with(Home() + "pdf/") && nomePDF.ends_with("/" + chave + "-cte.pdf")) << r;
  EXPECT_EQ(Rodar("qpdf --check '" + nomePDF + "'"), 0) << nomePDF;
  // The stand-in took one valid sending.
  int sincronos = 0;
  for (const auto& p : servidor.Pedidos())
    if (p.value("servico", "") == "cterecepcaosincv4") {
      ++sincronos;
      EXPECT_TRUE(p["valido"].get<bool>()) << p.dump();
    }
  EXPECT_EQ(sincronos, 1);
}

// An authorised CT-e queried by its key, given a correction letter and
// then cancelled: each answer is its record, the processed event a file.
TEST_F(CTe, QueryCorrectionAndCancellationOfAnAuthorisedCTe) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string envio = Pedir(*c, "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\")");
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  const std::string arquivo = envio.substr(4, envio.find("\r\n") - 4);
  const std::string chave = arquivo.substr(arquivo.rfind('/') + 1, 44);

  const std::string consulta = Pedir(*c, "CTE.ConsultarCTe(" + chave + ")");
  ASSERT_NE(consulta.find("[Consulta]\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(Chave(consulta, "ChCTe"), chave) << consulta;
  EXPECT_EQ(Chave(consulta, "CStat"), "100") << consulta;
  EXPECT_EQ(Chave(consulta, "NProt"), Chave(envio, "NProt")) << consulta;

  const std::string carta =
      Pedir(*c, "CTE.CartaDeCorrecao(\"[EVENTO]\r\nidLote=3\r\n[EVENTO001]\r\nchCTe=" + chave +
                    "\r\ncOrgao=35\r\nCNPJ=" + vero::testsupport::cCNPJClienteSefaz +
                    "\r\ndhEvento=15/01/2024 11:00:00\r\ntpEvento=110110\r\nnSeqEvento=1\r\n[DETEVENTO001]\r\ngrupoAlterado=ide\r\n"
                    "campoAlterado=natOp\r\nvalorAlterado=FRETE\r\n\")");
  ASSERT_TRUE(carta.starts_with("OK: \r\n[Evento]\r\n")) << carta;
  EXPECT_NE(carta.find("[EVENTO001]\r\n"), std::string::npos) << carta;
  EXPECT_EQ(Chave(carta, "idLote"), "3") << carta;
  EXPECT_EQ(Chave(carta, "tpEvento"), "110110") << carta;
  EXPECT_EQ(Chave(carta, "chCTe"), chave) << carta;

  const std::string cancelamento = Pedir(*c, "CTE.CancelarCTe(" + chave + ",Cancelamento por erro de digitacao)");
  ASSERT_TRUE(cancelamento.starts_with("OK: ")) << cancelamento;
  const std::string motivo = Chave(cancelamento, "XMotivo");
  EXPECT_TRUE(cancelamento.starts_with("OK: " + motivo + "\r\n[Cancelamento]\r\n")) << cancelamento;
  EXPECT_EQ(Chave(cancelamento, "CStat"), "135") << cancelamento;
  EXPECT_EQ(Chave(cancelamento, "Msg"), "") << cancelamento;
  EXPECT_EQ(Chave(cancelamento, "CUF"), "35") << cancelamento;
  EXPECT_EQ(Chave(cancelamento, "tpEvento"), "110111") << cancelamento;
  const std::string xml = Chave(cancelamento, "XML");
  EXPECT_NE(xml.find("<procEventoCTe"), std::string::npos) << cancelamento;

  // A key the list does not hold is refused by the component.
  const std::string outra = "35240106157250000116570010000000011000000010";
  const std::string r = Pedir(*c, "CTE.CancelarCTe(" + outra + ",Cancelamento por erro de digitacao)");
  EXPECT_TRUE(r.starts_with("ERRO: ")) << r;
}

// Asked for an asynchronous sending, the 4.00 layout still sends alone and
// at once; the command then asks for the lot result of the receipt it got.
TEST_F(CTe, AsynchronousRequestReadsTheLotResult) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\",0,0,,0,0,0,1)");
  // The file, an empty line, the lot result's message and its record.
  ASSERT_TRUE(std::regex_search(r, std::regex("^OK: " + Home() + "salvos/\\d{44}-cte\\.xml\r\n\r\n[^\r]*\r\n\\[Retorno\\]\r\n")))
      << r;
  EXPECT_EQ(r.find("[Envio]"), std::string::npos) << r;
  int lotes = 0;
  for (const auto& p : servidor.Pedidos())
    if (p.value("servico", "") == "cteretrecepcao") ++lotes;
  EXPECT_EQ(lotes, 1);
}

// A CT-e added to a lot waits in the lot's folder beside the program; a
// name with blanks around it is the same lot.
TEST_F(CTe, AddedToALotFolder) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, "CTE.AdicionarCTe(\"" + IniRodoviario(Numero()) + "\",\" 7 \")");
  ASSERT_TRUE(r.starts_with("OK: " + Home() + "Lotes/Lote7/")) << r;
  const std::string arquivo = r.substr(4, r.find_first_of("\r\x03") - 4);
  EXPECT_TRUE(arquivo.ends_with("-cte.xml")) << r;
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdCTe + "/cte_v4.00.xsd' '" + arquivo + "'"), 0) << arquivo;
  std::filesystem::create_directories(Home() + "Lotes/Lote8");
  EXPECT_EQ(Pedir(*c, "CTE.EnviarLoteCTe(8)"), "ERRO: Não foi encontrada nenhuma nota para o Lote: 8\x03");
}

// A published correction-letter event beside a published CT-e, as a PDF
// qpdf accepts, named after the event's Id.
TEST_F(CTe, EventPDFOfAPublishedEvent) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string evento = kAmostrasCTe + "cce35150107565416000104570000000012301000012300-ped-eve.xml";
  const std::string r = Pedir(*c, "CTE.ImprimirEventoPDF(" + evento + "," + kAmostra + ")");
  ASSERT_TRUE(r.starts_with("OK: Arquivo criado em: " + Home() + "pdf/")) << r;
  ASSERT_TRUE(r.ends_with("/1101103515010756541600010457000000001230100001230001-procEventoCTe.pdf\x03")) << r;
  const std::string pdf = r.substr(23, r.size() - 24);
  EXPECT_EQ(Rodar("qpdf --check '" + pdf + "'"), 0) << pdf;
  // The CT-e of the event is required.
  EXPECT_TRUE(Pedir(*c, "CTE.ImprimirEventoPDF(" + evento + ")").starts_with("ERRO: "));
}

// A lot of the older layout: two CT-e added to a lot folder, sent as one
// lot, its result read after the authority answered "in process" twice;
// the receipt queried again, a number range voided and its form printed.
TEST_F(CTe, LotOfTheOlderLayoutSentItsResultReadAfterRepeats) {
  EsquemasLeiaute300();
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  ASSERT_EQ(Pedir(*c, "CTE.SetVersaoDF(3.00)"), "OK: \x03");
  servidor.DefinirFalhas({{"cteretrecepcao", {{"modo", "processando"}, {"vezes", 2}}}});
  std::vector<std::string> chaves;
  for (int i = 0; i < 2; ++i) {
    const std::string r = Pedir(*c, "CTE.AdicionarCTe(\"" + IniRodoviario(Numero(), "3.00") + "\",5)");
    ASSERT_TRUE(r.starts_with("OK: " + Home() + "Lotes/Lote5/")) << r;
    const std::string arquivo = r.substr(4, r.find_first_of("\r\x03") - 4);
    EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdCTe300 + "/cte_v3.00.xsd' '" + arquivo + "'"), 0)
        << arquivo;
    chaves.push_back(arquivo.substr(arquivo.rfind('/') + 1, 44));
  }

  const std::string r = Pedir(*c, "CTE.EnviarLoteCTe(5,42)");
  ASSERT_TRUE(r.starts_with("OK: Lote recebido com sucesso\r\n[Envio]\r\nCStat=103\r\n")) << r;
  const std::string recibo = Chave(Secao(r, "Envio"), "NRec");
  ASSERT_FALSE(recibo.empty()) << r;
  const std::string retorno = Secao(r, "Retorno");
  EXPECT_EQ(Chave(retorno, "CStat"), "104") << r;
  EXPECT_EQ(Chave(retorno, "nRec"), recibo) << r;
  for (const std::string& chave : chaves) {
    const std::string numero = std::to_string(std::stoi(chave.substr(25, 9)));
    const std::string protocolo = Secao(r, "CTe" + numero);
    EXPECT_EQ(Chave(protocolo, "chDFe"), chave) << r;
    EXPECT_EQ(Chave(protocolo, "cStat"), "100") << r;
    // One file section per document: the processed CT-e, its signature
    // intact, valid against the layout's processed-document schema.
    const std::string secao = Secao(r, "CTe_Arq" + numero);
    const std::string arquivo = Chave(secao, "Arquivo");
    ASSERT_TRUE(arquivo.ends_with("/" + chave + "-cte.xml")) << r;
    EXPECT_NE(LerArquivo(arquivo).find("<protCTe"), std::string::npos) << arquivo;
    EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdCTe300 + "/procCTe_v3.00.xsd' '" + arquivo + "'"), 0)
        << arquivo;
    EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:Id infCte --trusted-pem '" + servidor.ArquivoClientes() + "' '" +
                    arquivo + "'"),
              0)
        << arquivo;
  }
  // One lot, with the older layout's header and the caller's lot number;
  // the result asked for until it was ready.
  const auto lotes = PedidosDe("cterecepcao");
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_TRUE(lotes[0]["valido"].get<bool>()) << lotes[0].dump();
  EXPECT_TRUE(lotes[0]["cabecalho_ok"].get<bool>()) << lotes[0].dump();
  EXPECT_NE(lotes[0]["corpo"].get<std::string>().find("<idLote>42</idLote>"), std::string::npos);
  const auto resultados = PedidosDe("cteretrecepcao");
  EXPECT_EQ(resultados.size(), 3u);
  for (const auto& p : resultados) EXPECT_TRUE(p["valido"].get<bool>() && p["cabecalho_ok"].get<bool>()) << p.dump();

  // The receipt again: with saving on, the answer names the saved result.
  EXPECT_EQ(Pedir(*c, "CTE.ReciboCTe(" + recibo + ")"),
            "OK: Arquivo=" + Home() + "salvos/" + recibo + "-pro-rec.xml\x03");
  const std::string salvo = LerArquivo(Home() + "salvos/" + recibo + "-pro-rec.xml");
  EXPECT_NE(salvo.find("<cStat>104</cStat>"), std::string::npos) << salvo;
  for (const std::string& chave : chaves) EXPECT_NE(salvo.find("<chCTe>" + chave + "</chCTe>"), std::string::npos);

  // A number range voided, then its form as a PDF.
  const std::string inut = Pedir(*c, "CTE.InutilizarCTe(" + std::string(vero::testsupport::cCNPJClienteSefaz) +
                                         ",Justificativa de teste longa,2024,57,1,10,12)");
  ASSERT_TRUE(inut.starts_with("OK: Inutilizacao de numero homologado\r\n[Inutilizacao]\r\nCStat=102\r\n")) << inut;
  const std::string arquivoInut = Chave(inut, "NomeArquivo");
  ASSERT_TRUE(std::filesystem::exists(arquivoInut)) << inut;
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:Id infInut --trusted-pem '" + servidor.ArquivoClientes() + "' '" +
                  arquivoInut + "'"),
            0)
      << arquivoInut;
  const std::string pdf = Pedir(*c, "CTE.ImprimirInutilizacaoPDF(" + arquivoInut + ")");
  ASSERT_TRUE(pdf.starts_with("OK: Arquivo criado em: " + Home() + "pdf/") && pdf.ends_with("-procInutCTe.pdf\x03"))
      << pdf;
  const std::string arquivoPDF = pdf.substr(23, pdf.size() - 24);
  EXPECT_EQ(Rodar("qpdf --check '" + arquivoPDF + "'"), 0) << arquivoPDF;
  EXPECT_EQ(Rodar("pdftotext -layout '" + arquivoPDF + "' '" + Home() + "inut.txt'"), 0);
  const std::string texto = LerArquivo(Home() + "inut.txt");
  EXPECT_NE(texto.find("Justificativa de teste longa"), std::string::npos) << texto;
  EXPECT_NE(texto.find("135260000"), std::string::npos) << texto;
}

// The registry query and the distribution by one NSU, each answered as its
// record; the distributed event saved in the events' folder.
TEST_F(CTe, RegistryAndDistributionByNSU) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string cad = Pedir(*c, "CTE.ConsultaCadastro(SP,06157250000116)");
  ASSERT_TRUE(cad.starts_with("OK: \r\n[ConsultaCadastro]\r\nCNPJ=06157250000116\r\n")) << cad;
  EXPECT_EQ(Chave(cad, "CStat"), "111") << cad;
  const std::string inf = Secao(cad, "INFCAD001");
  EXPECT_EQ(Chave(inf, "IE"), "123456789012") << cad;
  EXPECT_EQ(Chave(inf, "xNome"), "EMPRESA TESTE LTDA") << cad;
  EXPECT_EQ(Chave(inf, "dIniAtiv"), "01/03/2005") << cad;
  EXPECT_EQ(Secao(cad, "INFCAD002"), "") << cad;
  const auto cadastros = PedidosDe("cadconsultacadastro4");
  ASSERT_EQ(cadastros.size(), 1u);
  EXPECT_TRUE(cadastros[0]["valido"].get<bool>()) << cadastros[0].dump();

  const std::string chave = "35261206157250000116570010000000071000000070";
  const std::string r = Pedir(*c, "CTE.DistribuicaoDFePorNSU(35,06157250000116,2)");
  ASSERT_TRUE(r.starts_with("OK: \r\n[DistribuicaoDFe]\r\n")) << r;
  EXPECT_EQ(Chave(r, "CStat"), "138") << r;
  EXPECT_EQ(Chave(r, "ultNSU"), "000000000000002") << r;
  EXPECT_EQ(Chave(r, "maxNSU"), "000000000000003") << r;
  const std::string evento = Secao(r, "InfEve001");
  EXPECT_EQ(Chave(evento, "NSU"), "000000000000002") << r;
  EXPECT_EQ(Chave(evento, "tpEvento"), "110111") << r;
  EXPECT_EQ(Chave(evento, "chDFe"), chave) << r;
  EXPECT_EQ(Chave(evento, "nProt"), "135260000000072") << r;
  EXPECT_EQ(Secao(r, "ResDFe001"), "") << r;
  EXPECT_EQ(Secao(r, "InfEve002"), "") << r;
  std::string salvo;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home()))
    if (e.path().filename() == "110111" + chave + "001-procEventoCTe.xml") salvo = e.path().string();
  ASSERT_FALSE(salvo.empty());
  EXPECT_NE(LerArquivo(salvo).find("<nProt>135260000000072</nProt>"), std::string::npos) << salvo;
  const auto pedidos = PedidosDe("ctedistribuicaodfe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0].dump();
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<consNSU><NSU>000000000000002</NSU></consNSU>"),
            std::string::npos)
      << pedidos[0].dump();

  // An NSU past the last: nothing found, no document section.
  const std::string nada = Pedir(*c, "CTE.DistribuicaoDFePorNSU(35,06157250000116,9)");
  EXPECT_EQ(Chave(nada, "CStat"), "137") << nada;
  EXPECT_EQ(nada.find("[InfEve"), std::string::npos) << nada;
}

// Events of one call go one per request; each request keeps its own trace
// files, in the order of the events.
TEST_F(CTe, EachEventOfACallKeepsItsOwnTraceFiles) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string envio = Pedir(*c, "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\")");
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  const std::string arquivo = envio.substr(4, envio.find("\r\n") - 4);
  const std::string chave = arquivo.substr(arquivo.rfind('/') + 1, 44);
  std::string ini = "[EVENTO]\r\nidLote=7\r\n";
  const char* const valores[] = {"FRETE A", "FRETE B", "FRETE C"};
  for (int i = 1; i <= 3; ++i)
    ini += "[EVENTO00" + std::to_string(i) + "]\r\nchCTe=" + chave + "\r\ncOrgao=35\r\nCNPJ=" +
           vero::testsupport::cCNPJClienteSefaz + "\r\ndhEvento=15/01/2024 11:00:00\r\ntpEvento=110110\r\nnSeqEvento=" +
           std::to_string(i) + "\r\n[DETEVENTO00" + std::to_string(i) +
           "]\r\ngrupoAlterado=ide\r\ncampoAlterado=natOp\r\nvalorAlterado=" + valores[i - 1] + "\r\n";
  const std::string r = Pedir(*c, "CTE.CartaDeCorrecao(\"" + ini + "\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  ASSERT_EQ(PedidosDe("cterecepcaoeventov4").size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    const std::string prefixo = Home() + "salvos/7-00" + std::to_string(i);
    const std::string pedido = LerArquivo(prefixo + "-ped-eve.xml");
    EXPECT_NE(pedido.find("<nSeqEvento>" + std::to_string(i) + "</nSeqEvento>"), std::string::npos) << prefixo;
    EXPECT_NE(pedido.find(valores[i - 1]), std::string::npos) << prefixo;
    const std::string resposta = LerArquivo(prefixo + "-eve.xml");
    EXPECT_NE(resposta.find("<nSeqEvento>" + std::to_string(i) + "</nSeqEvento>"), std::string::npos) << prefixo;
    EXPECT_NE(resposta.find("<cStat>135</cStat>"), std::string::npos) << prefixo;
  }
  EXPECT_FALSE(std::filesystem::exists(Home() + "salvos/7-ped-eve.xml"));
}

// A number range voided at the authority, its form printed on a private
// scheduler's queue: copies as asked, the range and protocol on the page.
TEST_F(CTe, VoidingFormReachesThePrintQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TToolSandbox box{"vero-bb-cte-inut"};
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int portaSink = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(portaSink) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("fila.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(portaSink)).exitCode == 0; }));
  cupsd.Fila("Inutilizadas", portaSink, false);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  EsquemasLeiaute300();
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  ASSERT_EQ(Pedir(*c, "CTE.SetVersaoDF(3.00)"), "OK: \x03");
  const std::string inut = Pedir(*c, "CTE.InutilizarCTe(" + std::string(vero::testsupport::cCNPJClienteSefaz) +
                                         ",Numeracao pulada na emissao,2024,57,2,40,45)");
  ASSERT_EQ(Chave(inut, "CStat"), "102") << inut;
  const std::string arquivo = Chave(inut, "NomeArquivo");
  EXPECT_EQ(Pedir(*c, "CTE.ImprimirInutilizacao(" + arquivo + ",Inutilizadas,2)"),
            "OK: Inutilização Impresso com sucesso\x03");
  std::vector<std::string> pdfs;
  Esperar([&] {
    const std::string tudo = box.Read("fila.out");
    pdfs.clear();
    for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
      const size_t q = tudo.find("%PDF-", p + 1);
      pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
      p = q;
    }
    return pdfs.size() >= 2 && tudo.ends_with("%%EOF\n");
  });
  ASSERT_EQ(pdfs.size(), 2u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  EXPECT_EQ(pdfs[0], pdfs[1]);
  box.Write("impresso.pdf", pdfs[0]);
  EXPECT_EQ(box.Run("qpdf --check impresso.pdf").exitCode, 0);
  const std::string texto = box.Run("pdftotext -layout impresso.pdf -").output;
  EXPECT_NE(texto.find("Numeracao pulada na emissao"), std::string::npos) << texto;
  std::smatch m;
  const std::string xml = LerArquivo(arquivo);
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<retInutCTe.*<nProt>(\\d+)</nProt>"))) << xml;
  EXPECT_NE(texto.find(m[1].str()), std::string::npos) << texto;
  EXPECT_TRUE(Pedir(*c, "CTE.Versao").starts_with("OK: "));
}

// With saving off the receipt is answered as its record: a known receipt
// with the lot's protocols, an unknown one with the authority's refusal.
TEST_F(CTe, ReceiptAnsweredAsItsRecordWhenNothingIsSaved) {
  EsquemasLeiaute300();
  auto c = Iniciar("", "Salvar=0\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  ASSERT_EQ(Pedir(*c, "CTE.SetVersaoDF(3.00)"), "OK: \x03");
  ASSERT_TRUE(Pedir(*c, "CTE.AdicionarCTe(\"" + IniRodoviario(Numero(), "3.00") + "\",6)").starts_with("OK: "));
  const std::string lote = Pedir(*c, "CTE.EnviarLoteCTe(6)");
  const std::string recibo = Chave(Secao(lote, "Envio"), "NRec");
  const std::string chave = Chave(Secao(lote, "Retorno"), "ChaveDFe");
  ASSERT_EQ(chave.size(), 44u) << lote;

  const std::string r = Pedir(*c, "CTE.ReciboCTe(" + recibo + ")");
  ASSERT_TRUE(r.starts_with("OK: Lote processado\r\n[Retorno]\r\nCStat=104\r\n")) << r;
  EXPECT_EQ(Chave(r, "nRec"), recibo) << r;
  const std::string protocolo = Secao(r, "CTe" + std::to_string(std::stoi(chave.substr(25, 9))));
  EXPECT_EQ(Chave(protocolo, "chDFe"), chave) << r;
  EXPECT_EQ(Chave(protocolo, "cStat"), "100") << r;
  EXPECT_EQ(r.find("Arquivo="), std::string::npos) << r;

  const std::string desconhecido = Pedir(*c, "CTE.ReciboCTe(352000000099999)");
  ASSERT_TRUE(desconhecido.starts_with("OK: Lote nao localizado\r\n[Retorno]\r\nCStat=106\r\n")) << desconhecido;
  EXPECT_FALSE(std::filesystem::exists(Home() + "salvos/352000000099999-pro-rec.xml"));
}

// A correction letter of one event for the key, as the INI form writes it.
std::string CartaDeCorrecao(const std::string& chave, int idLote) {
  return "CTE.CartaDeCorrecao(\"[EVENTO]\r\nidLote=" + std::to_string(idLote) + "\r\n[EVENTO001]\r\nchCTe=" + chave +
         "\r\ncOrgao=35\r\nCNPJ=" + vero::testsupport::cCNPJClienteSefaz +
         "\r\ndhEvento=15/01/2024 11:00:00\r\ntpEvento=110110\r\nnSeqEvento=1\r\n[DETEVENTO001]\r\n"
         "grupoAlterado=ide\r\ncampoAlterado=natOp\r\nvalorAlterado=FRETE\r\n\")";
}

// Every CT-e service the commands reach, answered with what is not its
// message: ERRO naming what was missing, never "OK:" with CStat=0.
TEST_F(CTe, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string chave = "35240106157250000116570010000001231123456781";
  ConferirRespostasSemMensagem(
      servidor,
      {{"ctestatusservicov4", "CTE.StatusServico"},
       {"cteconsultav4", "CTE.ConsultarCTe(" + chave + ")"},
       {"cterecepcaoeventov4", CartaDeCorrecao(chave, 4)},
       {"cterecepcaosincv4", "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\")"},
       {"cadconsultacadastro4", "CTE.ConsultaCadastro(SP,06157250000116)"},
       {"ctedistribuicaodfe", "CTE.DistribuicaoDFePorNSU(35,06157250000116,2)"}},
      [&](const std::string& comando) { return Pedir(*c, comando); }, "CTE.Versao");
}

// The query and the correction letter of an authorised CT-e answered for
// another key: ERRO naming both keys, nothing of the other document taken
// or saved.
TEST_F(CTe, AnswerForAnotherKeyIsRefused) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string envio = Pedir(*c, "CTE.CriarEnviarCTe(\"" + IniRodoviario(Numero()) + "\")");
  ASSERT_EQ(Chave(envio, "CStat"), "100") << envio;
  const std::string arquivo = envio.substr(4, envio.find("\r\n") - 4);
  const std::string chave = arquivo.substr(arquivo.rfind('/') + 1, 44);
  const std::string outra = "35240106157250000116570010000009991123456783";
  const std::string processado = LerArquivo(arquivo);
  const std::string recusa =
      "ERRO: Resposta de outro documento: chave pedida " + chave + ", chave recebida " + outra + ".\x03";
  const std::pair<const char*, std::string> casos[] = {{"cteconsultav4", "CTE.ConsultarCTe(" + chave + ")"},
                                                       {"cterecepcaoeventov4", CartaDeCorrecao(chave, 5)}};
  for (const auto& [servico, comando] : casos) {
    SCOPED_TRACE(servico);
    servidor.DefinirFalhas({{servico, {{"modo", "outraChave"}, {"chave", outra}}}});
    EXPECT_EQ(Pedir(*c, comando), recusa);
    ASSERT_EQ(PedidosDe(servico).size(), 1u);
    servidor.Reiniciar();
  }
  // Neither the document nor an event file took the other key's answer.
  EXPECT_EQ(LerArquivo(arquivo), processado);
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "salvos"))
    EXPECT_EQ(e.path().filename().string().find("procEventoCTe"), std::string::npos) << e.path();
  // The same commands answer once the stand-in answers for the key.
  const std::string consulta = Pedir(*c, "CTE.ConsultarCTe(" + chave + ")");
  EXPECT_EQ(Chave(consulta, "ChCTe"), chave) << consulta;
}

// A service that answers without end or with 100 MB: cut off at the default
// bound, an ERRO with an excerpt, and the program serving on.
TEST_F(CTe, EndlessOrHugeAnswersEndInErroAtTheDefaultBound) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const auto falhas = [&](const nlohmann::json& f) { servidor.DefinirFalhas(f); };
  const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
  ConferirRespostasSemLimite(falhas, Programa(), Home(), "ctestatusservicov4", pedir,
                             "CTE.StatusServico", size_t{32} << 20);
  EXPECT_EQ(Chave(Pedir(*c, "CTE.StatusServico"), "CStat"), "107");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
