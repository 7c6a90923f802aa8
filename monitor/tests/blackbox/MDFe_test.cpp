#include <ctime>
#include <filesystem>
#include <regex>
#include <string>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/mdfe/samples/v3_0/";
const std::string kChaveAmostra = "41190876676436000167580010000500001000437558";
const std::string kAmostra = kAmostras + kChaveAmostra + "-mdfe.xml";
const std::string kXsdMDFe = std::string(VERO_TESTDATA_DIR) + "/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a";

int Rodar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

// The MDFE family over TCP; saved files and PDFs under the home.
// The MDFE family over TCP, against the stand-in of the authorities named
// by an MDF-e service table; schemas, saved files and PDFs under the home.
class MDFe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    GravarArquivo(Home() + "servicos-mdfe.ini", servidor.TabelaServicosMDFe());
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(kXsdMDFe, Home() + "esquemas/MDFe");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesMDFe=" + Home() +
                             "servicos-mdfe.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n"
                             "[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }

  std::string Pedir(Cliente& c, const std::string& comando) {
    c.Comando(comando);
    return c.Resposta().value_or("<sem resposta>");
  }

  std::string Certificado(Cliente& c) {
    return Pedir(c, "MDFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")");
  }

  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("(^|\n)" + chave + "=([^\r]*)\r\n"))) return "<sem " + chave + ">";
    return m[2];
  }

  int Pedidos(const std::string& servico) const {
    int n = 0;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == servico) ++n;
    return n;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

// Each own name reaches a command of the family: none is refused as
// unknown, none falls to a class without its own work.
TEST_F(MDFe, EveryOwnNameReachesItsCommand) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const char* const nomes[] = {
      "StatusServico", "ValidarMDFe", "AssinarMDFe", "ConsultarMDFe", "CancelarMDFe", "EncerrarMDFe",
      "ConsultaMDFeNaoEnc", "ImprimirDaMDFe", "ImprimirDaMDFePDF", "ImprimirEvento", "ImprimirEventoPDF",
      "EnviarMDFe", "CriarMDFe", "CriarEnviarMDFe", "AdicionarMDFe", "EnviarLoteMDFe", "ReciboMDFe",
      "InutilizarMDFe", "ConsultaCadastro", "EnviarEmail", "SetAmbiente", "SetLogoMarca", "SetFormaEmissao",
      "SetVersaoDF", "LerMDFe", "MDFeToTxt", "FileExists", "CertificadoDataVencimento", "GerarChave", "Versao",
      "SetTipoImpressao", "EnviarEvento", "DistribuicaoDFePorChaveMDFe", "DistribuicaoDFePorUltNSU",
      "DistribuicaoDFePorNSU", "GetPathMDFe", "GetPathCan", "GetPathEvento", "EnviarEmailEvento"};
  static_assert(std::size(nomes) == 39);
  for (const char* nome : nomes) {
    const std::string r = Pedir(*c, std::string("MDFE.") + nome);
    EXPECT_EQ(r.find("Comando inválido"), std::string::npos) << nome << ": " << r;
    EXPECT_EQ(r.find(".Execute, não implementado"), std::string::npos) << nome << ": " << r;
  }
  // Names in any case reach the same command; the monitor still serves.
  EXPECT_EQ(Pedir(*c, "MDFE.statusSERVICO"), Pedir(*c, "MDFE.StatusServico"));
  EXPECT_TRUE(Pedir(*c, "MDFE.Versao").starts_with("OK: "));
}

TEST_F(MDFe, AnswersOfCommandsWithoutAuthority) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "logo.bmp", "BM");
  GravarArquivo(Home() + "quebrado-mdfe.xml", "isto nao e um manifesto");
  const std::string salvos = Home() + "salvos/";
  const std::pair<std::string, std::string> casos[] = {
      {"MDFE.EnviarCTe", "ERRO: Comando inválido (enviarcte)\x03"},
      {"MDFE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"MDFE.SetFormaEmissao(10)", "ERRO: Forma de Emissão Inválida: 10\x03"},
      {"MDFE.SetVersaoDF(3)", "ERRO: Versão Inválida.\x03"},
      {"MDFE.SetTipoImpressao(6)", "ERRO: Tipo Impressão Inválido: 6\x03"},
      {"MDFE.SetLogoMarca(" + Home() + "nao-ha.bmp)", "ERRO: Arquivo não encontrado.\x03"},
      {"MDFE.FileExists(" + Home() + "nao-ha)", "ERRO: Arquivo " + Home() + "nao-ha não encontrado\x03"},
      {"MDFE.FileExists(" + Home() + "logo.bmp)", "OK: \x03"},
      // The published manifest's own key.
      {"MDFE.GerarChave(41,43755,58,1,50000,1,15/08/2019,76676436000167)", "OK: " + kChaveAmostra + "\x03"},
      {"MDFE.GerarChave(41,1,58,x,50000,1,15/08/2019,76676436000167)", ""},
      {"MDFE.ConsultarMDFe(123)", "ERRO: Parâmetro inválido. Chave do MDFe inválida ou arquivo não encontrado.\x03"},
      {"MDFE.CancelarMDFe(123,justificativa longa)", "ERRO: Chave 123 inválida.\x03"},
      {"MDFE.EncerrarMDFe(xyz)", "ERRO: Chave ou arquivo MDFe inválido: xyz\x03"},
      {"MDFE.ConsultaMDFeNaoEnc(123)", "ERRO: CNPJ/CPF 123 invalido.\x03"},
      {"MDFE.DistribuicaoDFePorUltNSU(123,0)", "ERRO: CNPJ/CPF 123 inválido.\x03"},
      {"MDFE.DistribuicaoDFePorChaveMDFe(76676436000167," + kChaveAmostra + ")",
       "ERRO: Aguardando a SEFAZ implementar esse recurso já existente para a NF-e.\x03"},
      {"MDFE.InutilizarMDFe(1,2,3)", "ERRO: Método: MDFe.InutilizarMDFe não implementado.\x03"},
      {"MDFE.ConsultaCadastro", "ERRO: Método: MDFe.ConsultarCadastro não implementado.\x03"},
      {"MDFE.AdicionarMDFe([ide],../fora)", "ERRO: Nome de lote inválido: ../fora\x03"},
      {"MDFE.EnviarLoteMDFe(99)", "ERRO: Diretório não encontrado:" + Home() + "Lotes/Lote99\x03"},
      {"MDFE.ImprimirDaMDFePDF(<a>b</a>)", "ERRO: Erro ao carregar MDFe\x03"},
      {"MDFE.ImprimirDaMDFePDF(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos +
                                             "nao-ha nao encontrado.\r\nArquivo " + salvos +
                                             "nao-ha-mdfe.xml nao encontrado.\x03"},
      {"MDFE.ValidarMDFe(" + Home() + "quebrado-mdfe.xml)",
       "ERRO: Erro ao abrir o arquivo do Manifesto: " + Home() + "quebrado-mdfe.xml\x03"},
  };
  for (const auto& [comando, resposta] : casos) {
    const std::string r = Pedir(*c, comando);
    if (resposta.empty())
      EXPECT_TRUE(r.starts_with("ERRO: ")) << comando << ": " << r;
    else
      EXPECT_EQ(r, resposta) << comando;
  }
  // The generic names run on the generic object.
  EXPECT_EQ(Pedir(*c, "MDFE.Ativo"), Pedir(*c, "VOZU.Ativo"));
  EXPECT_EQ(Pedir(*c, "MDFE.Data").substr(0, 6), Pedir(*c, "VOZU.Data").substr(0, 6));
  EXPECT_TRUE(Pedir(*c, "MDFE.Versao").starts_with("OK: "));
}

TEST_F(MDFe, SettingsAreSavedToTheConfiguration) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "logo.bmp", "BM");
  const std::string casos[] = {"MDFE.SetAmbiente(1)", "MDFE.SetFormaEmissao(9)", "MDFE.SetVersaoDF(3.00)",
                               "MDFE.SetTipoImpressao(2)", "MDFE.SetLogoMarca(" + Home() + "logo.bmp)"};
  for (const std::string& comando : casos) EXPECT_EQ(Pedir(*c, comando), "OK: \x03") << comando;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Ambiente=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FormaEmissaoMDFe=8\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("VersaoMDFe=3.00\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("\nDANFE=1\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Logomarca=" + Home() + "logo.bmp\r\n"), std::string::npos) << ini;
  // What does not read: homologation, and print type 1 stored as 0.
  EXPECT_EQ(Pedir(*c, "MDFE.SetAmbiente(x)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "MDFE.SetTipoImpressao(x)"), "OK: \x03");
  const std::string depois = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(depois.find("Ambiente=1\r\n"), std::string::npos) << depois;
  EXPECT_NE(depois.find("\nDANFE=0\r\n"), std::string::npos) << depois;
}

// A published manifest, by its file and by its key in the saving folder:
// as INI, and as a DAMDFE whose PDF qpdf accepts.
TEST_F(MDFe, SampleLoadsByFileAndByKey) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string ini = Pedir(*c, "MDFE.LerMDFe(" + kAmostra + ")");
  ASSERT_TRUE(ini.starts_with("OK: ")) << ini;
  EXPECT_EQ(Chave(ini, "nMDF"), "50000") << ini;
  EXPECT_NE(ini.find("[ide]\r\n"), std::string::npos) << ini;

  const std::string pdf = Pedir(*c, "MDFE.ImprimirDaMDFePDF(" + kAmostra + ")");
  const std::string prefixo = "OK: Arquivo criado em: " + Home() + "pdf/";
  ASSERT_TRUE(pdf.starts_with(prefixo) && pdf.ends_with("/" + kChaveAmostra + "-mdfe.pdf\x03")) << pdf;
  const std::string arquivoPDF = pdf.substr(23, pdf.size() - 24);
  EXPECT_EQ(Rodar("qpdf --check '" + arquivoPDF + "'"), 0) << arquivoPDF;
  EXPECT_EQ(Rodar("pdftotext '" + arquivoPDF + "' '" + Home() + "damdfe.txt'"), 0);
  EXPECT_NE(LerArquivo(Home() + "damdfe.txt").find("DAMDFE"), std::string::npos);

  std::filesystem::create_directories(Home() + "salvos");
  std::filesystem::copy_file(kAmostra, Home() + "salvos/" + kChaveAmostra + "-mdfe.xml");
  std::filesystem::remove(arquivoPDF);
  EXPECT_EQ(Pedir(*c, "MDFE.ImprimirDaMDFePDF(" + kChaveAmostra + ")"), pdf);
  EXPECT_EQ(Rodar("qpdf --check '" + arquivoPDF + "'"), 0);

  // Saved as XML under the name asked for, answered as ".txt".
  const std::string txt = Pedir(*c, "MDFE.MDFeToTxt(" + kChaveAmostra + "," + Home() + "copia.xml)");
  EXPECT_EQ(txt, "OK: " + Home() + "copia.txt\x03");
  EXPECT_TRUE(std::filesystem::exists(Home() + "copia.xml"));
  EXPECT_FALSE(std::filesystem::exists(Home() + "copia.txt"));
  EXPECT_EQ(Rodar("xmllint --noout '" + Home() + "copia.xml'"), 0);
}

TEST_F(MDFe, BadInputIsRefusedAndTheMonitorKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string casos[] = {"MDFE.CriarMDFe([ide]\nnMDF=x)", "MDFE.LerMDFe(<MDFe><infMDFe>)",
                               "MDFE.ValidarMDFe(<a/>)", "MDFE.AssinarMDFe(nao-ha)",
                               "MDFE.EnviarEvento([EVENTO]\nidLote=1)"};
  for (const std::string& comando : casos) {
    const std::string r = Pedir(*c, comando);
    EXPECT_TRUE(r.starts_with("ERRO: ")) << comando << ": " << r;
  }
  EXPECT_TRUE(Pedir(*c, "MDFE.Versao").starts_with("OK: "));
}

TEST_F(MDFe, StatusServiceAnswersItsRecord) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string r = Pedir(*c, "MDFE.StatusServico");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("[Status]\r\n"), std::string::npos) << r;
  EXPECT_EQ(Chave(r, "CStat"), "107") << r;
  EXPECT_EQ(Chave(r, "TpAmb"), "2") << r;
  EXPECT_EQ(Chave(r, "Msg"), r.substr(4, r.find("\r\n") - 4)) << r;
  EXPECT_EQ(Pedidos("mdfestatusservico"), 1);
}

// The published manifest read as INI, then made again from that INI:
// signed, saved under its key, valid against the schema; a lot folder gets
// the same file under the lot's trimmed name.
TEST_F(MDFe, CreateFromIniSavesASignedValidManifest) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  std::string ini = Pedir(*c, "MDFE.LerMDFe(" + kAmostra + ")");
  ASSERT_TRUE(ini.starts_with("OK: ")) << ini;
  ini = ini.substr(4, ini.size() - 5);
  GravarArquivo(Home() + "manifesto.ini", ini);
  const std::string r = Pedir(*c, "MDFE.CriarMDFe(" + Home() + "manifesto.ini,1)");
  ASSERT_TRUE(r.starts_with("OK: " + Home() + "salvos/")) << r;
  const std::string arquivo = r.substr(4, r.find("\r\n") - 4);
  EXPECT_TRUE(arquivo.ends_with("/" + kChaveAmostra + "-mdfe.xml")) << r;
  ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  // The XML asked for follows the name.
  EXPECT_NE(r.find("<infMDFe"), std::string::npos) << r;
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdMDFe + "/mdfe_v3.00.xsd' '" + arquivo + "'"), 0)
      << arquivo;
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:Id infMDFe --trusted-pem '" + servidor.ArquivoClientes() + "' '" +
                  arquivo + "'"),
            0)
      << arquivo;

  const std::string lote = Pedir(*c, "MDFE.AdicionarMDFe(" + Home() + "manifesto.ini, 5 )");
  EXPECT_TRUE(lote.starts_with("OK: " + Home() + "Lotes/Lote5/" + kChaveAmostra + "-mdfe.xml")) << lote;
  EXPECT_TRUE(std::filesystem::exists(Home() + "Lotes/Lote5/" + kChaveAmostra + "-mdfe.xml"));
}

// The published manifest as the certificate's taxpayer, with a number of
// its own, signed and sent: the sending record with the protocol's section.
TEST_F(MDFe, SendAnswersTheSendingRecordAndTheProtocol) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const int numero = static_cast<int>(static_cast<int64_t>(std::time(nullptr)) % 800000) + 100000;
  std::string xml = LerArquivo(kAmostra);
  xml = std::regex_replace(xml, std::regex("<CNPJ>76676436000167</CNPJ>"),
                           std::string("<CNPJ>") + vero::testsupport::cCNPJClienteSefaz + "</CNPJ>",
                           std::regex_constants::format_first_only);
  xml = std::regex_replace(xml, std::regex("<nMDF>50000</nMDF>"), "<nMDF>" + std::to_string(numero) + "</nMDF>");
  GravarArquivo(Home() + "envio-mdfe.xml", xml);
  const std::string r = Pedir(*c, "MDFE.EnviarMDFe(" + Home() + "envio-mdfe.xml,7,1)");
  ASSERT_TRUE(r.starts_with("OK: \r\n")) << r;
  EXPECT_NE(r.find("[Envio]\r\n"), std::string::npos) << r;
  const std::string chave = Chave(r, "chDFe");
  ASSERT_EQ(chave.size(), 44u) << r;
  EXPECT_NE(r.find("[MDFe" + chave + "]\r\nId=ID" + Chave(r, "NProt") + "\r\n"), std::string::npos) << r;
  EXPECT_EQ(Chave(r, "cStat"), "100") << r;
  int envios = 0;
  for (const auto& p : servidor.Pedidos())
    if (p.value("servico", "") == "mdferecepcaosinc") {
      ++envios;
      EXPECT_TRUE(p["valido"].get<bool>()) << p.dump();
    }
  EXPECT_EQ(envios, 1);

  // The authorised manifest asked about, listed as open, then closed.
  const std::string consulta = Pedir(*c, "MDFE.ConsultarMDFe(" + chave + ")");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("[Consulta]\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(Chave(consulta, "ChMDFe"), chave) << consulta;
  EXPECT_EQ(Chave(consulta, "NProt"), Chave(r, "NProt")) << consulta;
  EXPECT_EQ(consulta.find("Arquivo="), std::string::npos) << consulta;

  const std::string abertos = Pedir(*c, std::string("MDFE.ConsultaMDFeNaoEnc(") + vero::testsupport::cCNPJClienteSefaz + ")");
  ASSERT_TRUE(abertos.starts_with("OK: ")) << abertos;
  EXPECT_NE(abertos.find("[NAOENCERRADOS]\r\n"), std::string::npos) << abertos;
  EXPECT_EQ(abertos.find("[NAOENCERRADOS001]"), std::string::npos) << abertos;

  const std::string fechamento =
      Pedir(*c, "MDFE.EncerrarMDFe(" + chave + ",15/08/2019,4106902,," + Chave(r, "NProt") + ")");
  ASSERT_TRUE(fechamento.starts_with("OK: ")) << fechamento;
  EXPECT_NE(fechamento.find("[Encerramento]\r\n"), std::string::npos) << fechamento;
  EXPECT_EQ(Chave(fechamento, "TpEvento"), "110112") << fechamento;
  EXPECT_EQ(Chave(fechamento, "ChMDFe"), chave) << fechamento;
  bool encerramento = false;
  for (const auto& p : servidor.Pedidos())
    if (p.value("servico", "") == "mdferecepcaoevento") {
      encerramento = true;
      EXPECT_TRUE(p["valido"].get<bool>()) << p.dump();
    }
  EXPECT_TRUE(encerramento);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
