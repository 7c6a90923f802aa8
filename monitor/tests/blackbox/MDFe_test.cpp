#include <ctime>
#include <filesystem>
#include <regex>
#include <optional>
#include <string>
#include <vector>

#include "Monitor.h"
#include "RespostasSemMensagem.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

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
    return IniciarConectado(porta);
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

  // The published manifest as the certificate's taxpayer with a number of
  // its own (the stand-in keeps the keys it authorised), written as XML and
  // as the INI the monitor reads it into; the XML file's name.
  std::string ManifestoProprio(Cliente& c) {
    static int n = static_cast<int>(static_cast<int64_t>(std::time(nullptr)) % 700000) + 200000;
    std::string xml = LerArquivo(kAmostra);
    xml = std::regex_replace(xml, std::regex("<CNPJ>76676436000167</CNPJ>"),
                             std::string("<CNPJ>") + vero::testsupport::cCNPJClienteSefaz + "</CNPJ>",
                             std::regex_constants::format_first_only);
    xml = std::regex_replace(xml, std::regex("<nMDF>50000</nMDF>"), "<nMDF>" + std::to_string(++n) + "</nMDF>");
    const std::string arquivo = Home() + "proprio" + std::to_string(n) + "-mdfe.xml";
    GravarArquivo(arquivo, xml);
    const std::string ini = Pedir(c, "MDFE.LerMDFe(" + arquivo + ")");
    GravarArquivo(Home() + "proprio.ini", ini.substr(4, ini.size() - 5));
    return arquivo;
  }
  std::vector<nlohmann::json> PedidosDe(const std::string& servico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == servico) r.push_back(p);
    return r;
  }
  // The [nome] of an answer, up to the next section.
  static std::string Secao(const std::string& texto, const std::string& nome) {
    const size_t p = texto.find("[" + nome + "]\r\n");
    if (p == std::string::npos) return {};
    const size_t q = texto.find("\r\n[", p + 1);
    std::string secao = texto.substr(p, q == std::string::npos ? std::string::npos : q + 2 - p);
    if (secao.ends_with("\x03")) secao.pop_back();
    if (!secao.ends_with("\r\n")) secao += "\r\n";
    return secao;
  }
  // The PDFs a queue's sink has received, once it holds at least n whole ones.
  static std::vector<std::string> PDFsRecebidos(const vero::testsupport::TToolSandbox& box, size_t n) {
    std::vector<std::string> pdfs;
    Esperar([&] {
      const std::string tudo = box.Read("fila.out");
      pdfs.clear();
      for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
        const size_t q = tudo.find("%PDF-", p + 1);
        pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
        p = q;
      }
      return pdfs.size() >= n && tudo.ends_with("%%EOF\n");
    });
    return pdfs;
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
      {"MDFE.ReciboMDFe(../fora/1)", "ERRO: Recibo inválido: ../fora/1\x03"},
      {"MDFE.EnviarLoteMDFe(99)", "ERRO: Diretório não encontrado:" + Home() + "Lotes/Lote99\x03"},
      {"MDFE.ImprimirDaMDFePDF(<a>b</a>)", "ERRO: Erro ao carregar MDFe\x03"},
      {"MDFE.ImprimirDaMDFePDF(nao-ha)", "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos +
                                             "nao-ha nao encontrado.\r\nArquivo " + salvos +
                                             "nao-ha-mdfe.xml nao encontrado.\x03"},
      {"MDFE.ValidarMDFe(" + Home() + "quebrado-mdfe.xml)",
       "ERRO: Erro ao abrir o arquivo do Manifesto: " + Home() + "quebrado-mdfe.xml\r\nO arquivo não é um XML válido.\x03"},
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

// A road manifest of the shape the authorities hand out (the modal group
// declaring the namespace again), signed here from the published sample:
// valid for xmllint and xmlsec1, and for ValidarMDFe. A file that holds no
// manifest is refused with its name and what it holds instead.
TEST_F(MDFe, RoadManifestOfTheAuthoritiesValidatesAndAnotherFileIsNamed) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string proprio = ManifestoProprio(*c);
  const std::string assinado = Pedir(*c, "MDFE.AssinarMDFe(" + proprio + ")");
  ASSERT_TRUE(assinado.starts_with("OK: ") && assinado.ends_with("-mdfe.xml\x03")) << assinado;
  std::string xml = LerArquivo(assinado.substr(4, assinado.size() - 5));
  const size_t p = xml.find("<rodo>");
  ASSERT_NE(p, std::string::npos) << xml;
  xml.replace(p, 6, "<rodo xmlns=\"http://www.portalfiscal.inf.br/mdfe\">");
  const std::string arquivo = Home() + "autorizado-mdfe.xml";
  GravarArquivo(arquivo, xml);
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdMDFe + "/mdfe_v3.00.xsd' '" + arquivo + "'"), 0);
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:Id infMDFe --trusted-pem '" + servidor.ArquivoClientes() + "' '" +
                  arquivo + "'"),
            0);
  EXPECT_EQ(Pedir(*c, "MDFE.ValidarMDFe(" + arquivo + ")"), "OK: \x03");

  const std::string nota =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/2017signed.xml";
  EXPECT_EQ(Pedir(*c, "MDFE.ValidarMDFe(" + nota + ")"),
            "ERRO: Erro ao abrir o arquivo do Manifesto: " + nota +
                "\r\nO arquivo não contém um MDF-e (elemento raiz: NFe).\x03");

  std::string outro = xml;
  outro.replace(outro.find("<rodo xmlns"), 5, "<trem");
  outro.replace(outro.find("</rodo>"), 7, "</trem>");
  GravarArquivo(Home() + "outro-mdfe.xml", outro);
  std::smatch numero;
  ASSERT_TRUE(std::regex_search(xml, numero, std::regex("<nMDF>([0-9]+)</nMDF>")));
  EXPECT_EQ(Pedir(*c, "MDFE.ValidarMDFe(" + Home() + "outro-mdfe.xml)"),
            "ERRO: Falha na validação do Modal do Manifesto: " + numero[1].str() +
                "\r\nModal do MDF-e sem schema: <trem> (esperado rodo, aereo, aquav ou ferrov) (arquivo " + Home() +
                "outro-mdfe.xml)\x03");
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

// A manifest added to a lot folder and sent with the lot: the sending
// record with its protocol; the receipt queried later answers the file the
// service saved under the receipt's number.
TEST_F(MDFe, LotSentAndReceiptAnsweredAsItsSavedFile) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  ManifestoProprio(*c);
  const std::string adicionado = Pedir(*c, "MDFE.AdicionarMDFe(" + Home() + "proprio.ini,5)");
  ASSERT_TRUE(adicionado.starts_with("OK: " + Home() + "Lotes/Lote5/")) << adicionado;
  const std::string arquivo = adicionado.substr(4, adicionado.find_first_of("\r\x03") - 4);
  const std::string chave = arquivo.substr(arquivo.rfind('/') + 1, 44);
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + kXsdMDFe + "/mdfe_v3.00.xsd' '" + arquivo + "'"), 0) << arquivo;

  const std::string r = Pedir(*c, "MDFE.EnviarLoteMDFe(5,9)");
  ASSERT_TRUE(r.starts_with("OK: \r\nAutorizado o uso do MDF-e\r\n[Envio]\r\nCStat=100\r\n")) << r;
  const std::string protocolo = Secao(r, "MDFe" + chave);
  EXPECT_EQ(Chave(protocolo, "cStat"), "100") << r;
  EXPECT_EQ(Chave(protocolo, "nProt"), Chave(Secao(r, "Envio"), "NProt")) << r;
  // Sent synchronously, the lot result has nothing to read.
  const std::string retorno = Secao(r, "Retorno");
  ASSERT_FALSE(retorno.empty()) << r;
  EXPECT_EQ(Chave(retorno, "CStat"), "0") << r;
  const auto envios = PedidosDe("mdferecepcaosinc");
  ASSERT_EQ(envios.size(), 1u);
  EXPECT_TRUE(envios[0]["valido"].get<bool>()) << envios[0].dump();
  EXPECT_TRUE(envios[0]["cabecalho_ok"].get<bool>()) << envios[0].dump();

  // The receipt of an earlier lot that holds this manifest.
  servidor.DefinirFalhas({{"mdferetrecepcao", {{"chave", chave}}}});
  const std::string recibo = "352000000000777";
  EXPECT_EQ(Pedir(*c, "MDFE.ReciboMDFe(" + recibo + ")"),
            "OK: Arquivo=" + Home() + "salvos/" + recibo + "-pro-rec.xml\x03");
  const std::string salvo = LerArquivo(Home() + "salvos/" + recibo + "-pro-rec.xml");
  EXPECT_NE(salvo.find("<cStat>104</cStat>"), std::string::npos) << salvo;
  EXPECT_NE(salvo.find("<chMDFe>" + chave + "</chMDFe>"), std::string::npos) << salvo;
  EXPECT_NE(LerArquivo(Home() + "salvos/" + recibo + "-ped-rec.xml").find("<nRec>" + recibo + "</nRec>"),
            std::string::npos);
  bool pedido = false;
  for (const auto& p : PedidosDe("mdferetrecepcao"))
    if (p["corpo"].get<std::string>().find("<nRec>" + recibo + "</nRec>") != std::string::npos) {
      pedido = true;
      EXPECT_TRUE(p["valido"].get<bool>() && p["cabecalho_ok"].get<bool>()) << p.dump();
    }
  EXPECT_TRUE(pedido);
}

// The distribution by one NSU: the record of the event found, the event
// saved in the events' folder; past the last NSU nothing is found.
TEST_F(MDFe, DistributionByNSU) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string chave = "35261206157250000116580010000000071000000075";
  const std::string r = Pedir(*c, "MDFE.DistribuicaoDFePorNSU(06157250000116,2)");
  ASSERT_TRUE(r.starts_with("OK: [DistribuicaoDFe]\r\n")) << r;
  EXPECT_EQ(Chave(r, "CStat"), "138") << r;
  EXPECT_EQ(Chave(r, "ultNSU"), "000000000000002") << r;
  const std::string evento = Secao(r, "InfEve001");
  EXPECT_EQ(Chave(evento, "NSU"), "000000000000002") << r;
  EXPECT_EQ(Chave(evento, "tpEvento"), "110112") << r;
  EXPECT_EQ(Chave(evento, "chDFe"), chave) << r;
  EXPECT_EQ(Chave(evento, "nProt"), "943260000000072") << r;
  EXPECT_EQ(Secao(r, "InfEve002"), "") << r;
  std::string salvo;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home()))
    if (e.path().filename() == "110112" + chave + "01-procEventoMDFe.xml") salvo = e.path().string();
  ASSERT_FALSE(salvo.empty());
  EXPECT_NE(LerArquivo(salvo).find("<nProt>943260000000072</nProt>"), std::string::npos) << salvo;
  const auto pedidos = PedidosDe("mdfedistribuicaodfe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0].dump();
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<consNSU><NSU>000000000000002</NSU></consNSU>"),
            std::string::npos)
      << pedidos[0].dump();
  const std::string nada = Pedir(*c, "MDFE.DistribuicaoDFePorNSU(06157250000116,9)");
  EXPECT_EQ(Chave(nada, "CStat"), "137") << nada;
  EXPECT_EQ(nada.find("[InfEve"), std::string::npos) << nada;
}

// An authorised manifest and its closure printed on a private scheduler's
// queue: the DAMDFE as many times as asked, then the event's form.
TEST_F(MDFe, DAMDFeAndEventReachThePrintQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TToolSandbox box{"vero-bb-mdfe-impressao"};
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int portaSink = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(portaSink) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("fila.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(portaSink)).exitCode == 0; }));
  cupsd.Fila("Manifestos", portaSink, false);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string xml = ManifestoProprio(*c);
  const std::string envio = Pedir(*c, "MDFE.EnviarMDFe(" + xml + ",7,1)");
  const std::string chave = Chave(envio, "chDFe");
  ASSERT_EQ(Chave(envio, "cStat"), "100") << envio;
  const std::string processado = Chave(Secao(envio, "MDFe" + chave), "NomeArq");
  ASSERT_TRUE(std::filesystem::exists(processado)) << envio;
  const std::string fechamento =
      Pedir(*c, "MDFE.EncerrarMDFe(" + chave + ",15/08/2019,4106902,," + Chave(envio, "NProt") + ")");
  const std::string evento = Chave(fechamento, "Arquivo");
  ASSERT_TRUE(std::filesystem::exists(evento)) << fechamento;

  EXPECT_EQ(Pedir(*c, "MDFE.ImprimirDaMDFe(" + processado + ",Manifestos,2)"), "OK: DAMDFe Impresso com sucesso\x03");
  auto pdfs = PDFsRecebidos(box, 2);
  ASSERT_EQ(pdfs.size(), 2u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  EXPECT_EQ(pdfs[0], pdfs[1]);
  box.Write("damdfe.pdf", pdfs[0]);
  EXPECT_EQ(box.Run("qpdf --check damdfe.pdf").exitCode, 0);
  std::string texto = box.Run("pdftotext damdfe.pdf -").output;
  EXPECT_NE(texto.find("DAMDFE"), std::string::npos) << texto;
  EXPECT_NE(texto.find(Chave(envio, "NProt")), std::string::npos) << texto;
  EXPECT_NE(box.Run("pdftoppm -r 150 -png damdfe.pdf pagina && zbarimg --nodbus -q pagina*.png").output.find(chave),
            std::string::npos);

  EXPECT_EQ(Pedir(*c, "MDFE.ImprimirEvento(" + evento + "," + processado + ",Manifestos,1)"),
            "OK: Evento Impresso com sucesso\x03");
  pdfs = PDFsRecebidos(box, 3);
  ASSERT_EQ(pdfs.size(), 3u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  box.Write("evento.pdf", pdfs[2]);
  EXPECT_EQ(box.Run("qpdf --check evento.pdf").exitCode, 0);
  texto = box.Run("pdftotext evento.pdf -").output;
  EXPECT_NE(texto.find(Chave(fechamento, "NProt")), std::string::npos) << fechamento << "\n" << texto;
  EXPECT_TRUE(Pedir(*c, "MDFE.Versao").starts_with("OK: "));
}

// A manifest mailed to the local SMTP server: the subject and body of the
// settings with their variables filled, the XML and the DAMDFE attached.
TEST_F(MDFe, ManifestMailedWithItsDAMDFe) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, home_, std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  const int porta = IniTCP("[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[DANFE]\r\nPathPDF=" + Home() +
                           "pdf\r\n[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" +
                           smtp->PortaTexto() + "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n"
                           "AssuntoMDFe=Manifesto [NumeroMDFe]\r\nMensagemMDFe=Segue o manifesto de [EmitNome].\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  EXPECT_EQ(Pedir(*c, "MDFE.EnviarEmail(cliente@vero.test," + kAmostra + ",1,,copia@vero.test)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(1));
  const auto env = nlohmann::json::parse(smtp->Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia@vero.test"}));
  const std::string arvore = smtp->Arvore(1);
  EXPECT_NE(arvore.find("Subject: Manifesto 000050000\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Segue o manifesto de "), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("[EmitNome]"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find(" file=" + kChaveAmostra + "-mdfe.xml "), std::string::npos) << arvore;
  EXPECT_NE(arvore.find(" file=" + kChaveAmostra + "-mdfe.pdf "), std::string::npos) << arvore;
}

// Every MDF-e service the commands reach, answered with what is not its
// message: ERRO naming what was missing, never "OK:" with a blank record.
TEST_F(MDFe, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  std::string xml = LerArquivo(kAmostra);
  xml = std::regex_replace(xml, std::regex("<CNPJ>76676436000167</CNPJ>"),
                           std::string("<CNPJ>") + vero::testsupport::cCNPJClienteSefaz + "</CNPJ>",
                           std::regex_constants::format_first_only);
  GravarArquivo(Home() + "envio-mdfe.xml", xml);
  const std::string cnpj = vero::testsupport::cCNPJClienteSefaz;
  ConferirRespostasSemMensagem(
      servidor,
      {{"mdfestatusservico", "MDFE.StatusServico"},
       {"mdfeconsulta", "MDFE.ConsultarMDFe(" + kChaveAmostra + ")"},
       {"mdferecepcaoevento", "MDFE.EncerrarMDFe(" + kChaveAmostra + ",15/08/2019,4106902,,941190000014312)"},
       {"mdfeconsnaoenc", "MDFE.ConsultaMDFeNaoEnc(" + cnpj + ")"},
       {"mdferecepcaosinc", "MDFE.EnviarMDFe(" + Home() + "envio-mdfe.xml,7,1)"},
       {"mdfedistribuicaodfe", "MDFE.DistribuicaoDFePorNSU(" + cnpj + ",2)"}},
      [&](const std::string& comando) { return Pedir(*c, comando); }, "MDFE.Versao");
}

// The query and the closure of a manifest answered for another key: ERRO
// naming both keys, no event file saved.
TEST_F(MDFe, AnswerForAnotherKeyIsRefused) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string outra = "41190876676436000167580010000599991000437550";
  const std::string recusa =
      "ERRO: Resposta de outro documento: chave pedida " + kChaveAmostra + ", chave recebida " + outra + ".\x03";
  const std::pair<const char*, std::string> casos[] = {
      {"mdfeconsulta", "MDFE.ConsultarMDFe(" + kChaveAmostra + ")"},
      {"mdferecepcaoevento", "MDFE.EncerrarMDFe(" + kChaveAmostra + ",15/08/2019,4106902,,941190000014312)"}};
  for (const auto& [servico, comando] : casos) {
    SCOPED_TRACE(servico);
    servidor.DefinirFalhas({{servico, {{"modo", "outraChave"}, {"chave", outra}}}});
    EXPECT_EQ(Pedir(*c, comando), recusa);
    servidor.Reiniciar();
  }
  std::error_code semPasta;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home(), semPasta))
    EXPECT_EQ(e.path().filename().string().find("procEventoMDFe"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
