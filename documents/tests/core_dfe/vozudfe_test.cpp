#include "documents/core/dfe/VozuDFe.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PastaTemporaria.h"
#include "documents/core/dfe/MailDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
namespace {

using testes::EscreverArquivo;
using testes::LerTexto;

// A family with a model name and a schema for its status service.
class TVozuTeste : public TVozuDFe {
 public:
  using TVozuDFe::TVozuDFe;
  std::string ObterNomeModeloDFe() override { return "NFe"; }
  std::string ObterNameSpaceURI() override { return "http://www.portalfiscal.inf.br/nfe"; }
  std::string ObterNomeSchema(const std::string& servico) override {
    return servico == "NfeStatusServico" ? esquemaStatus : std::string();
  }
  std::string esquemaStatus;
};

const char* const kServicos =
    "[NFe_SP_H]\r\n"
    "NfeStatusServico_3.10=https://h/310\r\n"
    "NfeStatusServico_4.00=https://h/400\r\n"
    "NfeStatusServico=https://h/bare\r\n"
    "NfeAutorizacao_4.00=https://h/aut400\r\n"
    "WSDL=NFe_SP_H_WSDL\r\n"
    "SoapAction=NFe_SP_H_ACAO\r\n"
    "[NFe_SP_H_WSDL]\r\n"
    "NfeStatusServico_4.00=https://h/400?wsdl\r\n"
    "[NFe_SP_H_ACAO]\r\n"
    "NfeStatusServico_4.00=http://acao/status400\r\n"
    "[NFe_MG_H]\r\n"
    "NfeStatusServico_3.10=https://mg/310\r\n"
    "Usar=NFe_SVRS_H\r\n"
    "[NFe_SVRS_H]\r\n"
    "nfestatusservico_4.00=https://svrs/400\r\n"
    "NfeStatusServico=https://svrs/bare\r\n"
    "[NFe_RS_H]\r\n"
    "Usar=NFe_SC_H\r\n"
    "[NFe_SC_H]\r\n"
    "Usar=NFe_RS_H\r\n"
    "[NFe_PR_H]\r\n"
    "Usar=NFe_XX_H\r\n";

class VozuDFeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dfe.Configuracoes().WebServices().Params().SetText(kServicos);
    dfe.OnGerarLog = [this](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = tratarLog;
    };
  }

  std::string Url(const std::string& uf, double& versao) {
    std::string url;
    dfe.ObterParamsServico("NFe", uf, true, "NfeStatusServico", versao, url);
    return url;
  }

  std::string Mensagem(const std::function<void()>& f) {
    try {
      f();
    } catch (const EVozuDFeException& e) {
      return e.Message();
    }
    return "(no exception)";
  }

  testes::PastaTemporaria pasta;
  TVozuTeste dfe;
  std::vector<std::string> log;
  bool tratarLog = false;
};

TEST_F(VozuDFeTest, ServiceVersions) {
  struct Caso {
    double pedida;
    const char* url;
    double encontrada;
  };
  const Caso casos[] = {
      {4.00, "https://h/400", 4.00}, {3.50, "https://h/310", 3.10}, {3.10, "https://h/310", 3.10},
      {5.00, "https://h/400", 4.00}, {3.00, "https://h/bare", 3.00},
  };
  for (const auto& c : casos) {
    double versao = c.pedida;
    EXPECT_EQ(Url("SP", versao), c.url) << c.pedida;
    EXPECT_DOUBLE_EQ(versao, c.encontrada) << c.pedida;
  }
  // The key read alone reports 0 when only the bare key applies.
  double versao = 3.00;
  EXPECT_EQ(dfe.LerParamIniServicos("NFe_SP_H", "NfeStatusServico", versao), "https://h/bare");
  EXPECT_DOUBLE_EQ(versao, 0);
  versao = 3.50;
  EXPECT_EQ(dfe.LerParamIniServicos("NFe_SP_H", "NfeStatusServico", versao), "https://h/310");
  EXPECT_DOUBLE_EQ(versao, 3.10);
  versao = 4;
  EXPECT_EQ(dfe.LerParamIniServicos("NFe_NENHUMA", "NfeStatusServico", versao), "");
  EXPECT_DOUBLE_EQ(versao, 4);

  EXPECT_EQ(dfe.ObterURLServico("NFe", "SP", true, "NfeStatusServico", 3.5), "https://h/310");
  EXPECT_DOUBLE_EQ(dfe.ObterVersaoServico("NFe", "SP", true, "NfeStatusServico", 3.5), 3.10);
}

TEST_F(VozuDFeTest, WSDLAndSoapActionSections) {
  double versao = 4.00;
  std::string url, wsdl, acao;
  dfe.LerSecaoServicos("NFe", "SP", true, "NfeStatusServico", versao, url, wsdl, acao);
  EXPECT_EQ(url, "https://h/400");
  EXPECT_EQ(wsdl, "https://h/400?wsdl");
  EXPECT_EQ(acao, "http://acao/status400");
  // The WSDL section lacks 3.10: no WSDL, and the URL's version stays the
  // one reported.
  versao = 3.50;
  dfe.LerSecaoServicos("NFe", "SP", true, "NfeStatusServico", versao, url, wsdl, acao);
  EXPECT_EQ(url, "https://h/310");
  EXPECT_EQ(wsdl, "");
  EXPECT_DOUBLE_EQ(versao, 3.10);
}

TEST_F(VozuDFeTest, RedirectsRestartFromTheRequestedVersion) {
  // MG has 3.10 only; asked for 4.00 it finds 3.10 there first.
  double versao = 4.00;
  EXPECT_EQ(Url("MG", versao), "https://mg/310");
  // A service MG lacks goes on to SVRS, whose search starts again at 4.00.
  versao = 4.00;
  std::string url;
  dfe.Configuracoes().WebServices().Params().Add("[NFe_GO_H]");
  dfe.Configuracoes().WebServices().Params().Add("Usar=NFe_SVRS_H");
  dfe.LerIniServicos(false);
  EXPECT_EQ(Url("GO", versao), "https://svrs/400");
  EXPECT_DOUBLE_EQ(versao, 4.00);
}

TEST_F(VozuDFeTest, LookUpFailures) {
  double v = 4;
  std::string url;
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("NFe", "RS", true, "NfeStatusServico", v, url); }),
            "Redirecionamento circular detectado: Sessão \"NFe_RS_H\" no arquivo \"VozuServicos\"");
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("NFe", "PR", true, "NfeStatusServico", v, url); }),
            "Sessão \"NFe_XX_H\", não encontrada no arquivo \"VozuServicos\"");
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("NFe", "SP", false, "NfeStatusServico", v, url); }),
            "Sessão \"NFe_SP_P\", não encontrada no arquivo \"VozuServicos\"");
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("NFe", "SP", true, "NfeInutilizacao", v, url); }),
            "URL para o serviço \"NfeInutilizacao\" não encontrada na sessão \"NFe_SP_H\" no arquivo "
            "\"VozuServicos\"");
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("", "SP", true, "NfeStatusServico", v, url); }),
            "ModeloDFe não pode ser vazio");
  EXPECT_EQ(Mensagem([&] { dfe.ObterParamsServico("NFe", "", true, "NfeStatusServico", v, url); }),
            "UF não pode ser vazia");
  // Without a bare key an older version does not fall back.
  EXPECT_EQ(Mensagem([&] {
              double v3 = 3.0;
              dfe.ObterParamsServico("NFe", "SP", true, "NfeAutorizacao", v3, url);
            }),
            "URL para o serviço \"NfeAutorizacao\" não encontrada na sessão \"NFe_SP_H\" no arquivo "
            "\"VozuServicos\"");
}

TEST_F(VozuDFeTest, ServiceIniIsLoadedOnceUntilAskedAgain) {
  double v = 4;
  EXPECT_EQ(Url("SP", v), "https://h/400");
  dfe.Configuracoes().WebServices().Params().SetText("[NFe_SP_H]\r\nNfeStatusServico_4.00=https://novo\r\n");
  v = 4;
  EXPECT_EQ(Url("SP", v), "https://h/400");
  dfe.LerIniServicos(false);
  v = 4;
  EXPECT_EQ(Url("SP", v), "https://novo");
}

TEST_F(VozuDFeTest, SchemaFiles) {
  const std::string schemas = pasta / "Schemas/";
  for (const char* nome : {"nfe_v3.10.xsd", "nfe_v4.00.xsd", "nfeX_v9.00.xsd", "consStatServ_v3.10.xsd"})
    EscreverArquivo(schemas + nome, "<xs:schema/>");
  dfe.Configuracoes().Arquivos().SetPathSchemas(schemas);

  struct Caso {
    double pedida;
    const char* arquivo;
    double encontrada;
  };
  const Caso casos[] = {{4.00, "nfe_v4.00.xsd", 4.00}, {3.50, "nfe_v3.10.xsd", 3.10},
                       {9.00, "nfe_v4.00.xsd", 4.00}, {3.00, "", 0},
                       {0, "", 0}};
  for (const auto& c : casos) {
    double versao = c.pedida;
    std::string arquivo = "antigo";
    dfe.ObterArquivoSchema("nfe", versao, arquivo);
    EXPECT_EQ(arquivo, c.arquivo[0] ? schemas + c.arquivo : "") << c.pedida;
    EXPECT_DOUBLE_EQ(versao, c.encontrada) << c.pedida;
  }
  // An empty name changes nothing.
  double versao = 4;
  std::string arquivo = "antigo";
  dfe.ObterArquivoSchema("", versao, arquivo);
  EXPECT_EQ(arquivo, "antigo");

  // The schema list was read once; a new folder is listed again.
  const std::string outra = pasta / "Outra/";
  EscreverArquivo(outra + "nfe.xsd", "<xs:schema/>");
  dfe.Configuracoes().Arquivos().SetPathSchemas(outra);
  versao = 0;
  dfe.ObterArquivoSchema("nfe", versao, arquivo);
  EXPECT_EQ(arquivo, outra + "nfe.xsd");

  const std::string vazia = pasta / "Vazia/";
  std::filesystem::create_directories(vazia);
  dfe.Configuracoes().Arquivos().SetPathSchemas(vazia);
  EXPECT_EQ(Mensagem([&] {
              double v = 4;
              dfe.ObterArquivoSchema("nfe", v, arquivo);
            }),
            "Nenhum arquivo de Schema encontrado na pasta: \r\n" + vazia);

  // The service look-up takes the schema's version when the family names one.
  dfe.Configuracoes().Arquivos().SetPathSchemas(schemas);
  dfe.esquemaStatus = "consStatServ";
  double v = 4.00;
  EXPECT_EQ(Url("SP", v), "https://h/400");
  EXPECT_DOUBLE_EQ(v, 3.10);
}

// A schema missing from the folder's list is looked for again at the next
// call: one placed there in between is found without a restart.
TEST_F(VozuDFeTest, SchemaPlacedAfterAFailedLookUpIsFound) {
  const std::string schemas = pasta / "Schemas/";
  EscreverArquivo(schemas + "consStatServ_v4.00.xsd", "<xs:schema/>");
  dfe.Configuracoes().Arquivos().SetPathSchemas(schemas);
  double versao = 4.00;
  std::string arquivo;
  dfe.ObterArquivoSchema("nfe", versao, arquivo);
  EXPECT_EQ(arquivo, "");
  EXPECT_DOUBLE_EQ(versao, 0);

  EscreverArquivo(schemas + "nfe_v4.00.xsd", "<xs:schema/>");
  versao = 4.00;
  dfe.ObterArquivoSchema("nfe", versao, arquivo);
  EXPECT_EQ(arquivo, schemas + "nfe_v4.00.xsd");
  EXPECT_DOUBLE_EQ(versao, 4.00);
  // The older version placed later is found when asked for.
  EscreverArquivo(schemas + "nfe_v3.10.xsd", "<xs:schema/>");
  versao = 3.50;
  dfe.ObterArquivoSchema("nfe", versao, arquivo);
  EXPECT_EQ(arquivo, schemas + "nfe_v3.10.xsd");
  EXPECT_DOUBLE_EQ(versao, 3.10);
}

TEST_F(VozuDFeTest, VersionTexts) {
  EXPECT_EQ(dfe.ObterVersaoSchema("nfe_v4.00.xsd"), "4.00");
  EXPECT_EQ(dfe.ObterVersaoSchema("leiauteNFe_v4.00.xsd"), "4.00");
  EXPECT_EQ(dfe.ObterVersaoSchema("nfe.xsd"), "");
  EXPECT_EQ(dfe.VersaoParaTexto(4), "4.00");
  EXPECT_EQ(dfe.VersaoParaTexto(3.1), "3.10");
  EXPECT_EQ(dfe.VersaoParaTexto(0), "");
  EXPECT_EQ(dfe.VersaoParaTexto(-1), "");
  EXPECT_DOUBLE_EQ(dfe.TextoParaVersao("4.00"), 4.0);
  EXPECT_DOUBLE_EQ(dfe.TextoParaVersao(""), 0);
}

TEST_F(VozuDFeTest, GravarArquivo) {
  dfe.Configuracoes().Arquivos().SetPathSalvar(pasta / "docs");
  ASSERT_TRUE(dfe.GravarArquivo("nota.xml", "<NFe><-><->x</NFe>"));
  EXPECT_EQ(LerTexto(pasta / "docs/nota.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe>x</NFe>");

  // A declared UTF-8 text stays as it is; the folder of the name wins.
  const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>ção</a>";
  ASSERT_TRUE(dfe.GravarArquivo(pasta / "sub/dir/a.xml", utf8, pasta / "ignorada"));
  EXPECT_EQ(LerTexto(pasta / "sub/dir/a.xml"), utf8);
  ASSERT_TRUE(dfe.GravarArquivo("b.xml", "<b/>", pasta / "arg"));
  EXPECT_EQ(LerTexto(pasta / "arg/b.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><b/>");

  // Another declaration: texts in memory are the program's (UTF-8), so only
  // the declaration changes.
  ASSERT_TRUE(dfe.GravarArquivo("c.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><c>ç</c>", "", false));
  EXPECT_EQ(LerTexto(pasta / "docs/c.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><c>ç</c>");

  EXPECT_EQ(Mensagem([&] { dfe.GravarArquivo(pasta / "x/", "<a/>"); }), "Nome de arquivo não informado");
}

class TMailFalso : public TMailDFe {
 public:
  using TMailDFe::TMailDFe;
  std::vector<std::string> chamadas;
  void Clear() override { chamadas.push_back("Clear"); }
  void AddTo(const std::string& e, const std::string& n) override { chamadas.push_back("To:" + e + "/" + n); }
  void SetSubject(const std::string& a) override { chamadas.push_back("Subject:" + a); }
  void SetMessageText(const std::string& t) override { chamadas.push_back("Body:" + t); }
  void SetPlainText(const std::string& t) override { chamadas.push_back("Plain:" + t); }
  void ClearAttachmentList() override { chamadas.push_back("ClearAttachments"); }
  void AddAttachment(std::istream& s, const std::string& n, int d) override {
    std::ostringstream o;
    o << s.rdbuf();
    chamadas.push_back("Attach:" + n + "=" + o.str() + "/" + std::to_string(d));
  }
  void AddAttachmentFile(const std::string& a, const std::string& desc, int d) override {
    chamadas.push_back("File:" + a + "/" + desc + "/" + std::to_string(d));
  }
  void AddCC(const std::string& e, const std::string&) override { chamadas.push_back("CC:" + e); }
  void AddBCC(const std::string& e) override { chamadas.push_back("BCC:" + e); }
  void AddReplyTo(const std::string& e, const std::string&) override { chamadas.push_back("ReplyTo:" + e); }
  void Send() override { chamadas.push_back("Send"); }
};

TEST_F(VozuDFeTest, EnviarEmail) {
  EXPECT_EQ(Mensagem([&] { dfe.EnviarEmail("a@b.c", "Assunto"); }), "Componente VozuMail não associado");

  TMailFalso mail;
  dfe.SetMAIL(&mail);
  vero::rtl::TStringList mensagem, cc, anexos, responder, oculta;
  mensagem.Add("<b>Olá</b>");
  cc.Add("cc1@x");
  cc.Add("cc2@x");
  anexos.Add("/tmp/nota.pdf");
  responder.Add("r@x");
  oculta.Add("o@x");
  std::istringstream xml("<NFe/>");
  dfe.EnviarEmail("a@b.c;d@e.f", "Nota", &mensagem, &cc, &anexos, &xml, "nota.xml", &responder, &oculta);
  EXPECT_EQ(mail.chamadas,
            (std::vector<std::string>{"Clear", "To:a@b.c;d@e.f/", "Subject:Nota", "Body:<b>Olá</b>\r\n",
                                      "Plain:Olá\r\n", "ClearAttachments", "Attach:nota.xml=<NFe/>/0",
                                      "File:/tmp/nota.pdf//0", "CC:cc1@x", "CC:cc2@x", "BCC:o@x", "ReplyTo:r@x",
                                      "Send"}));
  mail.chamadas.clear();
  dfe.EnviarEmail("a@b.c", "S");
  EXPECT_EQ(mail.chamadas, (std::vector<std::string>{"Clear", "To:a@b.c/", "Subject:S", "ClearAttachments", "Send"}));
}

TEST_F(VozuDFeTest, LinkedComponentsAreForgottenWhenFreed) {
  auto mail = std::make_unique<TMailFalso>();
  auto integ = std::make_unique<TVozuIntegrador>();
  dfe.SetMAIL(mail.get());
  dfe.SetIntegrador(integ.get());
  EXPECT_EQ(dfe.MAIL(), mail.get());
  mail.reset();
  EXPECT_EQ(dfe.MAIL(), nullptr);
  EXPECT_EQ(dfe.Integrador(), integ.get());
  integ.reset();
  EXPECT_EQ(dfe.Integrador(), nullptr);

  // A component freed after being unlinked sends nothing to the old link.
  auto outro = std::make_unique<TMailFalso>();
  dfe.SetMAIL(outro.get());
  dfe.SetMAIL(nullptr);
  outro.reset();
  EXPECT_EQ(dfe.MAIL(), nullptr);
}

TEST_F(VozuDFeTest, ErrorPathAndLog) {
  EXPECT_EQ(Mensagem([&] { dfe.GerarErro("Falha no envio"); }), "Falha no envio");
  EXPECT_EQ(log.back(), "ERRO: Falha no envio");
  const vero::rtl::Exception causa("conexão recusada");
  EXPECT_EQ(Mensagem([&] { dfe.GerarErro("Falha no envio", &causa); }), "Falha no envio\r\nconexão recusada");
  EXPECT_EQ(Mensagem([&] { dfe.GerarErro("", &causa); }), "conexão recusada");

  // A handler that takes the line keeps the exception from being raised.
  tratarLog = true;
  EXPECT_NO_THROW(dfe.GerarErro("tratado"));
  EXPECT_EQ(log.back(), "ERRO: tratado");

  bool tratado = true;
  log.clear();
  dfe.FazerLog("", tratado);
  EXPECT_FALSE(tratado);
  EXPECT_TRUE(log.empty());
}

TEST_F(VozuDFeTest, FacadeTakesTheComponentsSettings) {
  EXPECT_EQ(dfe.SSL().NameSpaceURI(), "http://www.portalfiscal.inf.br/nfe");
  bool chamado = false;
  dfe.SetOnAntesDeAssinar([&](std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&) { chamado = true; });
  ASSERT_TRUE(static_cast<bool>(dfe.SSL().AntesDeAssinar));
  std::string xml;
  dfe.OnAntesDeAssinar()(xml, "", "", "", "", "");
  EXPECT_TRUE(chamado);
}

TEST_F(VozuDFeTest, ObterDataHoraFuso) {
  auto agoraEm = [](int minutosUTC) {
    return vero::rtl::UnixDateDelta + (static_cast<double>(std::time(nullptr)) + minutosUTC * 60) / 86400.0;
  };
  TWebServicesConf& ws = dfe.Configuracoes().WebServices();
  EXPECT_NEAR(ObterDataHoraFuso(dfe), vero::rtl::Now(), 2.0 / 86400);
  ws.TimeZoneConf().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzManual);
  ws.TimeZoneConf().SetTimeZoneStr("-05:00");
  EXPECT_NEAR(ObterDataHoraFuso(dfe), agoraEm(-300), 2.0 / 86400);
  ws.TimeZoneConf().SetTimeZoneStr("+02:00");
  EXPECT_NEAR(ObterDataHoraFuso(dfe), agoraEm(120), 2.0 / 86400);
  vero::foundation::ConfigTimeZone().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzSistema);
}

}  // namespace
}  // namespace vero::documents
