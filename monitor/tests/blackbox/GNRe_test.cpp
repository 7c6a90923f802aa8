#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "Monitor.h"
#include "RespostasSemMensagem.h"
#include "RespostaSemLimite.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "testsupport/CacheIBGE.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// The emitter is the client certificate's CNPJ, which the batch checks.
const std::string kGuia =
    "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=06157250000116\r\nRazaoSocial=Empresa Teste\r\nUF=PE\r\n"
    "[Complemento]\r\nIdentificadorGuia=4321\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\n"
    "dataVencimento=15/07/2024\r\nValorPrincipal=10,5\r\n";

// The GNRE family over TCP against the authority's stand-in.
class GNRe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/gnreWS/services/";
    std::string t = "[GNRE_PE_H]\n";
    for (const char* v : {"1.00", "2.00"})
      t += std::string("GnreRecepcao_") + v + "=" + base + "GnreLoteRecepcao\nGnreRetRecepcao_" + v + "=" + base +
           "GnreResultadoLote\nGnreConsultaConfigUF_" + v + "=" + base + "GnreConfigUF\n";
    GravarArquivo(Home() + "servicos-gnre.ini", t);
    // The city table reads its cache in the program folder; no test here
    // reaches the locality API.
    GravarArquivo(Home() + "VozuIBGE.txt", vero::testsupport::TextoCacheIBGE());
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(
        std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1", Home() + "esquemas/GNRe");
  }

  std::unique_ptr<Cliente> Iniciar(const std::string& geral = "", const std::string& monitor = "") {
    const int porta = IniTCP(geral + "[VozuNFeMonitor]\r\n" + monitor + "ArquivoWebServicesGNRe=" + Home() +
                             "servicos-gnre.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\nAguardar=1000\r\n"
                             "Intervalo=1000\r\n[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" +
                             Home() + "guias\r\nPathArqTXT=" + Home() + "txt\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    return IniciarConectado(porta);
  }


  bool Certificado(Cliente& c) {
    return Pedir(c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")") == "OK: \x03";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

// The guide sent and the State's configuration in each answer format.
TEST_F(GNRe, GuideSentAndStateConfigurationInEachAnswerFormat) {
  struct TCaso {
    const char* tipo;
    std::string envio, status;
  };
  const TCaso casos[] = {
      {"0", "\\[ENVIO\\]\r\n(.*\r\n)*Codigo=402\r\n(.*\r\n)*\\[Retorno001\\]\r\n",
       "\\[STATUS\\]\r\n(.*\r\n)*Codigo=450\r\n(.*\r\n)*ExigeReceita=NÃO\r\n(.*\r\n)*ExigeUfFavorecida=SIM\r\n"},
      {"1", "<ENVIO>(.|\r|\n)*<Codigo>402</Codigo>(.|\r|\n)*<Retorno001>",
       "<STATUS>(.|\r|\n)*<Codigo>450</Codigo>(.|\r|\n)*<ExigeReceita>NÃO</ExigeReceita>"},
      {"2", "\"ENVIO\" : \\{(.|\r|\n)*\"Codigo\" : \"402\"(.|\r|\n)*\"Retorno001\"",
       "\"STATUS\" : \\{(.|\r|\n)*\"Codigo\" : \"450\"(.|\r|\n)*\"ExigeReceita\" : \"NÃO\""},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto c = Iniciar(std::string("TipoResposta=") + caso.tipo + "\r\n");
    ASSERT_TRUE(c);
    ASSERT_TRUE(Certificado(*c));
    const std::string envio = Pedir(*c, "GNRE.GerarGuia(\"" + kGuia + "\")");
    ASSERT_EQ(envio.rfind("OK: Arquivo guia gerado em: ", 0), 0u) << envio;
    EXPECT_TRUE(std::regex_search(envio, std::regex(caso.envio))) << envio;
    const std::string status = Pedir(*c, "GNRE.ConsultaConfig(SP,100099)");
    EXPECT_TRUE(std::regex_search(status, std::regex(caso.status))) << status;
    c->Comando("BPE.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// Failures answer "ERRO: " with their texts, and the monitor keeps serving.
TEST_F(GNRe, FailuresAnswerTheirTextsAndTheMonitorKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string xml = Pedir(*c, "GNRE.GerarXML(\"" + kGuia + "\",1)");
  ASSERT_EQ(xml.rfind("OK: Arquivo guia gerado em: " + Home() + "guias/", 0), 0u) << xml;
  EXPECT_NE(xml.find("4321-gnre.xml\r\nXML: <"), std::string::npos) << xml;
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(X)"), "ERRO: Forma de Emissão Inválida: X\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(5)"), "OK: \x03");
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("FormaEmissaoGNRe=4"), std::string::npos);
  EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRe(\"<a>b</a>\")"), "ERRO: Erro ao carregar GNRe\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.NaoExiste"), "ERRO: Comando inválido (naoexiste)\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.GerarXML(\"[Emitente]\r\nid=1\r\n\")").rfind("ERRO: ", 0), 0u);
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// A fixed-width line: blanks with each value at its 1-based column.
std::string Linha(size_t tamanho, std::initializer_list<std::pair<size_t, std::string>> campos) {
  std::string linha(tamanho, ' ');
  for (const auto& [coluna, valor] : campos) linha.replace(coluna - 1, valor.size(), valor);
  return linha;
}

// A layout-1 guide line with the integer columns filled.
std::string LinhaGuia(const std::string& identificador, const std::string& linhaDigitavel,
                      const std::string& barras) {
  return Linha(1224, {{1, "1"}, {2, "0001"}, {6, "0"}, {7, "SP"}, {9, "100099"}, {15, "2"},
                      {16, "  06157250000116"}, {32, "EMPRESA TESTE"}, {223, "0"}, {893, "15072024"},
                      {901, "00000000"}, {909, "0"}, {910, "072024"}, {916, "001"}, {919, "000000000012345"},
                      {934, "000000000000000"}, {949, "000000000000000"}, {964, "000000000000000"},
                      {979, linhaDigitavel}, {1027, barras}, {1071, "1"}, {1072, "0000000000000001"},
                      {1088, identificador}, {1098, "0"}});
}

const std::string kCabecalho = Linha(27, {{1, "0"}, {2, "2"}, {3, "06157250000116"}, {17, "4200000001"}, {27, "0"}});

const std::string kGuia200 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\">"
    "<situacaoGuia>0</situacaoGuia><ufFavorecida>SP</ufFavorecida><tipoGnre>0</tipoGnre>"
    "<contribuinteEmitente><identificacao><CNPJ>06157250000116</CNPJ></identificacao>"
    "<razaoSocial>EMPRESA TESTE</razaoSocial><endereco>Rua A</endereco><municipio>09502</municipio><uf>SP</uf>"
    "</contribuinteEmitente><itensGNRE><item><receita>100099</receita>"
    "<dataVencimento>2024-07-15</dataVencimento><valor tipo=\"11\">250.00</valor></item></itensGNRE>"
    "<valorGNRE>250.00</valorGNRE><dataLimitePagamento>2024-07-15</dataLimitePagamento>"
    "<identificadorGuia>98765</identificadorGuia><nossoNumero>2024000077</nossoNumero>"
    "<linhaDigitavel>858100000025000000011198765432109876543210987654</linhaDigitavel>"
    "<codigoBarras>85810000002500000001119876543210987654321098</codigoBarras>"
    "<qrcodePayload>00020101021226870014br.gov.bcb.pix2565gnre.teste</qrcodePayload></guia>";

struct TCasoPDF {
  const char* nome;
  std::string conteudo;
  std::vector<std::string> pdfs;  // the first is the one answered
  std::string linhaDigitavel, valor, barras;
  std::string cidade = "";  // the emitter's city as the form prints it
};

const std::string kTextoDuasGuias =
    kCabecalho + "\r\n" +
    LinhaGuia("0000004321", "858200000012345000011123456789012345678901234567",
              "85820000001234500001112345678901234567890124") +
    "\r\n" +
    LinhaGuia("0000004322", "858200000012345000011123456789012345678901234567",
              "85820000001234500001112345678901234567890124") +
    "\r\n";

// The guide form as a PDF from a result, judged by the PDF tools and a
// barcode reader: one file of one page per guide, the source kept.
class GNRePDF : public GNRe {
 protected:
  void Conferir(const TCasoPDF& caso) {
    vero::testsupport::TToolSandbox box{"vero-bb-gnre-pdf"};
    auto c = Iniciar("[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
    ASSERT_TRUE(c);
    const std::string origem = Home() + caso.nome;
    GravarArquivo(origem, caso.conteudo);
    EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRePDF(" + origem + ")"),
              "OK: Arquivo criado em: " + Home() + "pdf/" + caso.pdfs[0] + "\x03");
    for (const std::string& pdf : caso.pdfs) {
      SCOPED_TRACE(pdf);
      const std::string arquivo = Home() + "pdf/" + pdf;
      ASSERT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
      EXPECT_EQ(box.Run("qpdf --check '" + arquivo + "'").exitCode, 0);
      const std::string info = box.Run("pdfinfo '" + arquivo + "'").output;
      EXPECT_TRUE(std::regex_search(info, std::regex("\nPages: +1\n"))) << info;
      const std::string texto = box.Run("pdftotext '" + arquivo + "' -").output;
      EXPECT_NE(texto.find(caso.linhaDigitavel), std::string::npos) << texto;
      EXPECT_NE(texto.find(caso.valor), std::string::npos) << texto;
      if (!caso.cidade.empty()) {
        EXPECT_NE(texto.find(caso.cidade), std::string::npos) << texto;
      }
      const std::string lidos =
          box.Run("rm -f pagina*.png && pdftoppm -r 150 -png '" + arquivo + "' pagina && zbarimg --nodbus -q pagina*.png")
              .output;
      EXPECT_NE(lidos.find("I2/5:" + caso.barras + "\n"), std::string::npos) << lidos;
    }
    EXPECT_EQ(LerArquivo(origem), caso.conteudo);
    EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
  }
};

TEST_F(GNRePDF, Layout1TextGivesAFilePerGuide) {
  Conferir({"resultado.txt", kTextoDuasGuias, {"0000004321-guia.pdf", "0000004322-guia.pdf"},
            "85820000001 2 34500001112 3 45678901234 5 67890123456 7", "R$ 123,45",
            "85820000001234500001112345678901234567890124"});
}

// A 2.00 guide names the emitter's city from the program's city table: the
// guide gives only the city's part of the code.
TEST_F(GNRePDF, Guide200File) {
  Conferir({"98765-guia.xml", kGuia200, {"98765-guia.pdf"}, "85810000002 5 00000001119 8 76543210987 6 54321098765 4",
            "R$ 250,00", "85810000002500000001119876543210987654321098", "Campinas"});
}

// The published lot whose one guide the portal refused (situation 1,
// reason 205): no payable guide, so no PDF, and the error gives the
// portal's reason. Beside a processed guide, that guide alone becomes a PDF
// (pdftotext reads its typeable line) and the answer names the refused one.
TEST_F(GNRePDF, RefusedGuideIsNoPdfAndTheAnswerGivesTheReason) {
  const std::string recusa = vero::documents::gnre::teste::kRecusaDoLote;
  std::string recusado;
  for (const std::string& l : vero::documents::gnre::teste::LinhasDoLoteRecusado()) recusado += l + "\r\n";
  auto c = Iniciar("[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "recusado.txt", recusado);
  EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRePDF(" + Home() + "recusado.txt)"), "ERRO: " + recusa + "\x03");
  EXPECT_FALSE(std::filesystem::exists(Home() + "pdf/0000000000-guia.pdf"));

  GravarArquivo(Home() + "misto.txt",
                recusado + LinhaGuia("0000004321", "858200000012345000011123456789012345678901234567",
                                     "85820000001234500001112345678901234567890124") +
                    "\r\n");
  EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRePDF(" + Home() + "misto.txt)"),
            "OK: Arquivo criado em: " + Home() + "pdf/0000004321-guia.pdf\r\n" + recusa + "\x03");
  EXPECT_FALSE(std::filesystem::exists(Home() + "pdf/0000000000-guia.pdf"));
  vero::testsupport::TToolSandbox box{"vero-bb-gnre-recusada"};
  const std::string texto = box.Run("pdftotext '" + Home() + "pdf/0000004321-guia.pdf' -").output;
  EXPECT_NE(texto.find("85820000001 2 34500001112 3 45678901234 5 67890123456 7"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("TESTE RAZAO SOCIAL"), std::string::npos) << texto;
}

// The guide printed on a private scheduler's queue.
TEST_F(GNRe, GuideReachesThePrintQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TToolSandbox box{"vero-bb-gnre-impressao"};
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int portaSink = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(portaSink) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("fila.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(portaSink)).exitCode == 0; }));
  cupsd.Fila("Guias", portaSink, false);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string origem = Home() + "resultado.txt";
  GravarArquivo(origem, kTextoDuasGuias);
  EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRe(" + origem + ",Guias,1)"), "OK: Guia GNRe Impressa com sucesso\x03");
  // One job per guide.
  std::vector<std::string> pdfs;
  ASSERT_TRUE(Esperar([&] {
    const std::string tudo = box.Read("fila.out");
    pdfs.clear();
    for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
      const size_t q = tudo.find("%PDF-", p + 1);
      pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
      p = q;
    }
    return pdfs.size() >= 2 && tudo.ends_with("%%EOF\n");
  })) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  ASSERT_EQ(pdfs.size(), 2u);
  for (const std::string& pdf : pdfs) {
    box.Write("guia.pdf", pdf);
    EXPECT_EQ(box.Run("qpdf --check guia.pdf").exitCode, 0);
    EXPECT_TRUE(std::regex_search(box.Run("pdfinfo guia.pdf").output, std::regex("\nPages: +1\n")));
    EXPECT_NE(box.Run("pdftotext guia.pdf -").output.find("85820000001 2 34500001112 3 45678901234 5 67890123456 7"),
              std::string::npos);
  }
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// The print commands' failures, each with its own text; the files stay.
TEST_F(GNRe, PrintFailuresAnswerTheirTexts) {
  GravarArquivo(Home() + "arquivo", "");
  auto c = Iniciar("[DANFE]\r\nPathPDF=" + Home() + "arquivo/pdf\r\n");
  ASSERT_TRUE(c);
  GravarArquivo(Home() + "resultado.txt", kTextoDuasGuias);
  GravarArquivo(Home() + "sem-guia.txt", "9 nenhuma linha de guia\r\n");
  const std::pair<std::string, std::string> casos[] = {
      {"GNRE.ImprimirGNRePDF(" + Home() + "resultado.txt)", "ERRO: Erro ao criar o arquivo PDF\x03"},
      {"GNRE.ImprimirGNRePDF(" + Home() + "sem-guia.txt)",
       "ERRO: Erro ao abrir o arquivo da GNRe: " + Home() + "sem-guia.txt\x03"},
      {"GNRE.ImprimirGNRe(" + Home() + "sem-guia.txt)",
       "ERRO: Erro ao abrir o arquivo da GNRe: " + Home() + "sem-guia.txt\x03"},
      {"GNRE.ImprimirGNRePDF(\"<a>b</a>\")", "ERRO: Erro ao carregar GNRe\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_EQ(LerArquivo(Home() + "resultado.txt"), kTextoDuasGuias);
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// A result of two guides for the one sent: a section for each, in both
// layouts; a rejected result answers its description and reason.
TEST_F(GNRe, ResultOfTwoGuidesAndRejectedResult) {
  struct TCaso {
    nlohmann::json falha;
    std::string segunda;
  };
  const TCaso casos[] = {
      {{{"guias", 2}}, "TXT=10002"},
      {{{"guias", 2}, {"layout", "2.00"}}, "<identificadorGuia>2</identificadorGuia>"},
  };
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.falha.dump());
    servidor.DefinirFalhas({{"gnreresultadolote", caso.falha}});
    const std::string envio = Pedir(*c, "GNRE.GerarGuia(\"" + kGuia + "\")");
    EXPECT_TRUE(std::regex_search(envio, std::regex("\r\n\\[ENVIO\\]\r\n(.*\r\n)*Codigo=402\r\n(.*\r\n)*"
                                                     "\\[Retorno001\\]\r\n(.*\r\n)*\\[Retorno002\\]\r\n")))
        << envio;
    const size_t segunda = envio.find("[Retorno002]");
    ASSERT_NE(segunda, std::string::npos) << envio;
    EXPECT_NE(envio.find(caso.segunda, segunda), std::string::npos) << envio;
    EXPECT_EQ(envio.find("[Retorno003]"), std::string::npos) << envio;
  }
  servidor.DefinirFalhas({{"gnreresultadolote", {{"codigo", 403}}}});
  EXPECT_EQ(Pedir(*c, "GNRE.GerarGuia(\"" + kGuia + "\")"), "ERRO: Lote processado\rDocumento de origem invalido\x03");
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

// The revenue code is sent only when given as a number above 0.
TEST_F(GNRe, StateConfigurationSendsTheRevenueCodeGiven) {
  const std::pair<const char*, const char*> casos[] = {
      {"SP", nullptr}, {"SP,abc", nullptr}, {"SP,100099", "receita>100099</"}};
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  for (const auto& [parametros, receita] : casos) {
    SCOPED_TRACE(parametros);
    servidor.Reiniciar();
    const std::string status = Pedir(*c, std::string("GNRE.ConsultaConfig(") + parametros + ")");
    EXPECT_NE(status.find("\r\n[STATUS]\r\n"), std::string::npos) << status;
    std::vector<nlohmann::json> pedidos;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == "gnreconfiguf") pedidos.push_back(p);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0].dump();
    const std::string xml = pedidos[0]["xml"].get<std::string>();
    if (receita)
      EXPECT_NE(xml.find(receita), std::string::npos) << xml;
    else
      EXPECT_EQ(xml.find("receita"), std::string::npos) << xml;
  }
}

// With the emission-form command ignored, nothing changes, even for an
// invalid code.
TEST_F(GNRe, EmissionFormCommandIgnoredChangesNothing) {
  auto c = Iniciar("", "IgnorarComandoModoEmissao=1\r\n");
  ASSERT_TRUE(c);
  const std::string antes = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(5)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(X)"), "OK: \x03");
  EXPECT_EQ(LerArquivo(Home() + "VeroRevaruz.ini"), antes);
  EXPECT_EQ(antes.find("FormaEmissaoGNRe"), std::string::npos);
}

// Every GNRE service the commands reach (the sending, its result, the
// State's configuration), answered with what is not its message: ERRO
// naming what was missing, never a blank record with Codigo=0.
TEST_F(GNRe, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  ConferirRespostasSemMensagem(servidor,
                               {{"gnreloterecepcao", "GNRE.GerarGuia(\"" + kGuia + "\")"},
                                {"gnreresultadolote", "GNRE.GerarGuia(\"" + kGuia + "\")"},
                                {"gnreconfiguf", "GNRE.ConsultaConfig(SP,100099)"}},
                               [&](const std::string& comando) { return Pedir(*c, comando); }, "BPE.Versao");
}

// The State's configuration answered without end or with 100 MB: ERRO
// with an excerpt, never a blank record.
TEST_F(GNRe, EndlessOrHugeAnswersEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const auto falhas = [&](const nlohmann::json& f) { servidor.DefinirFalhas(f); };
  const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
  ConferirRespostasSemLimite(falhas, Programa(), Home(), "gnreconfiguf", pedir,
                             "GNRE.ConsultaConfig(SP,100099)", size_t{32} << 20);
  EXPECT_NE(Pedir(*c, "GNRE.ConsultaConfig(SP,100099)").find("Codigo=450\r\n"), std::string::npos);
}

// A link put where the guide's XML is written is replaced by the file, and
// the file it pointed to is left as it was.
TEST_F(GNRe, GuideWrittenOverALinkReplacesTheLinkNotWhatItPointsTo) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string primeira = Pedir(*c, "GNRE.GerarXML(\"" + kGuia + "\",1)");
  ASSERT_EQ(primeira.rfind("OK: Arquivo guia gerado em: " + Home() + "guias/", 0), 0u) << primeira;
  const std::string arquivo = Home() + "guias/" + primeira.substr(primeira.find("guias/") + 6,
                                                                  primeira.find("\r\n") - primeira.find("guias/") - 6);
  ASSERT_TRUE(std::filesystem::is_regular_file(arquivo)) << arquivo;
  const std::string vitima = Home() + "vitima.txt";
  GravarArquivo(vitima, "nao mexa");
  std::filesystem::remove(arquivo);
  std::filesystem::create_symlink(vitima, arquivo);
  const std::string segunda = Pedir(*c, "GNRE.GerarXML(\"" + kGuia + "\",1)");
  ASSERT_EQ(segunda.rfind("OK: Arquivo guia gerado em: " + arquivo + "\r\n", 0), 0u) << segunda;
  EXPECT_EQ(LerArquivo(vitima), "nao mexa");
  EXPECT_FALSE(std::filesystem::is_symlink(arquivo));
  // The guide the answer shows is what the file holds.
  const size_t xml = segunda.find("\r\nXML: <");
  ASSERT_NE(xml, std::string::npos) << segunda;
  const std::string inicio = segunda.substr(xml + 7, 80);
  EXPECT_NE(LerArquivo(arquivo).find(inicio.substr(inicio.find("<", 1))), std::string::npos)
      << inicio << "\n" << LerArquivo(arquivo);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
