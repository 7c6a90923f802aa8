// The ESOCIAL commands that act on loaded events, over TCP on the real
// program against the authority's stand-in: events built from INI files
// and judged by xmllint and xmlsec1, sent alone or after building, a
// failed sending that keeps them, XML loaded by path, text or bare name,
// validation, and malformed input answering "ERRO: " while the monitor
// keeps serving.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ESocialCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

const char* const kIniS1000 =
    "[evtInfoEmpregador]\r\nId=ID1061572500000002026123010000000001\r\nSequencial=1\r\nModoLancamento=inclusao\r\n"
    "\r\n[ideEvento]\r\nprocEmi=1\r\nverProc=Vero 1.0\r\n\r\n[ideEmpregador]\r\ntpInsc=1\r\nnrInsc=06157250000116\r\n"
    "\r\n[idePeriodo]\r\niniValid=2024-01\r\nfimValid=2024-12\r\n\r\n[infoCadastro]\r\nclassTrib=07\r\nindCoop=1\r\n"
    "indConstr=1\r\nindDesFolha=1\r\nindOpcCP=2\r\nindPorte=S\r\nindOptRegEletron=1\r\ncnpjEFR=11222333000181\r\n"
    "indTribFolhaPisCofins=S\r\nindTribFolhaPisPasep=S\r\nindPertIRRF=S\r\n\r\n[dadosIsencao]\r\n"
    "ideMinLei=Ministerio da Saude\r\nnrCertif=CERT-2023/77\r\ndtEmisCertif=10/02/2023\r\ndtVencCertif=09/02/2026\r\n"
    "\r\n[infoOrgInternacional]\r\nindAcordoIsenMulta=1\r\n";

const char* const kIniS1010 =
    "[evtTabRubrica]\r\nId=ID1061572500000002026123010000000002\r\nSequencial=1\r\nModoLancamento=inclusao\r\n\r\n"
    "[ideEvento]\r\nverProc=1\r\n\r\n[ideEmpregador]\r\nnrInsc=06157250000116\r\n\r\n[ideRubrica]\r\ncodRubr=R1\r\n"
    "ideTabRubr=T1\r\niniValid=2024-01\r\n\r\n[dadosRubrica]\r\ndscRubr=Horas extras\r\nnatRubr=1003\r\ntpRubr=1\r\n"
    "codIncCP=11\r\ncodIncIRRF=11\r\ncodIncFGTS=11\r\n";

const char* const kIniS3000 =
    "[evtExclusao]\r\nId=ID1061572500000002026123010000000003\r\nSequencial=1\r\n\r\n[ideEvento]\r\nverProc=1\r\n\r\n"
    "[ideEmpregador]\r\nnrInsc=06157250000116\r\n\r\n[infoExclusao]\r\ntpEvento=S-1000\r\n"
    "nrRecEvt=1.2.0000000000000000002\r\n";

// What a failed sending answers first: the name space keeps its leading
// blank there.
const char* const kFalhaEnvio =
    "WebService:  http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/ServicoEnviarLoteEventos/"
    "EnviarLoteEventos\r\n- Inativo ou Inoperante tente novamente.\r\n";

struct Evento {
  const char* ini;
  const char* codigo;
  const char* elemento;
};

class ESocialEventos : public ESocialS13 {
 protected:
  // The event file a build answered, after checking its two lines.
  std::string Criar(Cliente& c, const Evento& e) {
    const std::string r = Pedir(c, std::string("ESOCIAL.CriarEventoeSocial(") + Ini(e.ini, "evento.ini") + ")");
    const auto linhas = Linhas(r);
    EXPECT_EQ(r.rfind("OK: ", 0), 0u) << r;
    if (linhas.size() != 2) {
      ADD_FAILURE() << r;
      return "";
    }
    EXPECT_EQ(linhas[1], std::string("Evento Adicionado: ") + e.codigo);
    return linhas[0];
  }
};

const Evento kEventos[] = {
    {kIniS1000, "S-1000", "evtInfoEmpregador"},
    {kIniS1010, "S-1010", "evtTabRubrica"},
    {kIniS3000, "S-3000", "evtExclusao"},
};

// Each INI builds a signed event valid against its layout; the file is
// under the save folder and, asked for, its text follows the answer.
TEST_F(ESocialEventos, BuildingAnswersTheEventFileAndItsText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  for (const Evento& e : kEventos) {
    SCOPED_TRACE(e.codigo);
    const std::string arquivo = Criar(*c, e);
    EXPECT_EQ(arquivo.rfind(Home(), 0), 0u) << arquivo;
    ASSERT_TRUE(std::filesystem::is_regular_file(arquivo)) << arquivo;
    EXPECT_EQ(arquivo.substr(arquivo.size() - 4), ".xml");
    EXPECT_EQ(Julgar(arquivo, e.elemento), "") << LerArquivo(arquivo);

    const std::string ini = Home() + "evento.ini";
    const std::string comTexto = Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + ini + ",true)");
    // The same event again: a file of its own beside the first.
    const std::string segundo = Linhas(comTexto)[0];
    EXPECT_NE(segundo, arquivo);
    ASSERT_TRUE(std::filesystem::is_regular_file(segundo)) << comTexto;
    const std::string prefixo = "OK: " + segundo + "\r\nEvento Adicionado: " + e.codigo + "\r\n";
    ASSERT_EQ(comTexto.rfind(prefixo, 0), 0u) << comTexto;
    // The file's lines, each ended by a line break.
    std::string texto = LerArquivo(segundo);
    std::string esperado;
    for (const auto& linha : Linhas(texto)) esperado += linha + "\r\n";
    if (texto.size() >= 2 && texto.substr(texto.size() - 2) == "\r\n") esperado.resize(esperado.size() - 2);
    EXPECT_EQ(comTexto, prefixo + esperado + "\x03");
    EXPECT_NE(comTexto.find(std::string("<") + e.elemento + " Id=\""), std::string::npos) << comTexto;
    EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  }
  // A build keeps the events for a later sending and nothing went out.
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
}

// Building and sending: the file, the added line and the sending record
// each on its own line; the stand-in validated the batch and verified the
// event; the list is empty afterwards.
TEST_F(ESocialEventos, BuildAndSendReachesTheStandIn) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "ESOCIAL.CriarEnviareSocial(" + Ini(kIniS1010, "rubrica.ini") + ",2)");
  const auto linhas = Linhas(r);
  ASSERT_GE(linhas.size(), 4u) << r;
  EXPECT_EQ(linhas[0].rfind(Home(), 0), 0u) << r;
  EXPECT_TRUE(std::filesystem::is_regular_file(linhas[0])) << r;
  EXPECT_EQ(linhas[1], "Evento Adicionado: S-1010");
  EXPECT_EQ(linhas[2], "[Envio]");
  EXPECT_EQ(linhas[3], "Codigo=201");
  EXPECT_NE(r.find("\r\nMensagem=Lote Recebido com Sucesso.\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("\r\nProtocolo=1.2."), std::string::npos) << r;

  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].value("valido", false)) << pedidos[0].value("erro", "");
  EXPECT_EQ(pedidos[0]["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000002"}));
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true}));
  EXPECT_EQ(pedidos[0]["esquemasEventos"], nlohmann::json::array({true})) << pedidos[0]["errosEventos"];
  EXPECT_NE(pedidos[0].value("xml", "").find("grupo=\"2\""), std::string::npos) << pedidos[0].value("xml", "");
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// Loaded events go out as one batch, with or without building and signing
// them again first; the group is the first parameter, 1 when absent.
TEST_F(ESocialEventos, SendingLoadedEventsWithAndWithoutSigningFirst) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::pair<const char*, const char*> casos[] = {
      {"ESOCIAL.EnviareSocial", "grupo=\"1\""},
      {"ESOCIAL.EnviareSocial(1,true)", "grupo=\"1\""},
      {"ESOCIAL.EnviareSocial(2,1)", "grupo=\"2\""},
  };
  for (const auto& [comando, grupo] : casos) {
    SCOPED_TRACE(comando);
    for (const Evento& e : kEventos) Criar(*c, e);
    const size_t antes = Pedidos("wsenviarloteeventos.svc").size();
    const std::string r = Pedir(*c, comando);
    EXPECT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
    const auto pedidos = Pedidos("wsenviarloteeventos.svc");
    ASSERT_EQ(pedidos.size(), antes + 1);
    const auto& p = pedidos.back();
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000001",
                                                   "ID1061572500000002026123010000000002",
                                                   "ID1061572500000002026123010000000003"}));
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true, true, true}));
    EXPECT_EQ(p["esquemasEventos"], nlohmann::json::array({true, true, true})) << p["errosEventos"];
    EXPECT_NE(p.value("xml", "").find(grupo), std::string::npos);
    EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  }
}

// A sending the stand-in fails keeps the events; the next one sends them.
TEST_F(ESocialEventos, FailedSendingKeepsTheEventsForTheNextOne) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::pair<nlohmann::json, std::string> casos[] = {
      {{{"wsenviarloteeventos.svc", {{"modo", "http500"}}}},
       std::string(kFalhaEnvio) + "Erro Interno: 0\r\nErro HTTP: 500\r\n"},
      // An empty body at 200 is an answer without its root.
      {{{"wsenviarloteeventos.svc", {{"modo", "vazio"}}}},
       "Resposta do webservice sem o elemento retornoEnvioLoteEventos: \x03"},
      {{{"wsenviarloteeventos.svc", {{"semRaiz", true}}}},
       "Resposta do webservice sem o elemento retornoEnvioLoteEventos: <eSocial><outraCoisa/></eSocial>"},
  };
  for (const auto& [falha, inicio] : casos) {
    SCOPED_TRACE(falha.dump());
    Criar(*c, kEventos[0]);
    Criar(*c, kEventos[1]);
    servidor.DefinirFalhas(falha);
    const std::string falhou = Pedir(*c, "ESOCIAL.EnviareSocial");
    EXPECT_EQ(falhou.rfind("ERRO: " + inicio, 0), 0u) << falhou;
    servidor.DefinirFalhas(nlohmann::json::object());
    EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
    const std::string r = Pedir(*c, "ESOCIAL.EnviareSocial");
    EXPECT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
    const auto pedidos = Pedidos("wsenviarloteeventos.svc");
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos.back()["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000001",
                                                                "ID1061572500000002026123010000000002"}));
    EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  }
  // Building and sending in one command: the failure drops the built
  // lines from the answer and the event waits for the next sending.
  servidor.DefinirFalhas({{"wsenviarloteeventos.svc", {{"modo", "http500"}}}});
  const std::string falhou = Pedir(*c, "ESOCIAL.CriarEnviareSocial(" + Ini(kIniS1010, "rubrica.ini") + ")");
  EXPECT_EQ(falhou.rfind(std::string("ERRO: ") + kFalhaEnvio, 0), 0u) << falhou;
  servidor.DefinirFalhas(nlohmann::json::object());
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial").rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u);
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back()["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000002"}));
  EXPECT_NE(pedidos.back().value("xml", "").find("grupo=\"1\""), std::string::npos);
}

// Signed events load from a path, by a bare name found in the save folder
// and from their text; the answer repeats the parameter; all go out.
TEST_F(ESocialEventos, LoadingXmlByPathBareNameAndText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  std::vector<std::string> textos;
  for (const Evento& e : kEventos) {
    const std::string gerado = Criar(*c, e);
    ASSERT_FALSE(gerado.empty());
    std::string texto = LerArquivo(gerado);
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    textos.push_back(texto);
  }
  ASSERT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  const std::string fora = Home() + "fora.xml";
  GravarArquivo(fora, textos[0]);
  std::filesystem::create_directories(Home() + "salvos");
  GravarArquivo(Home() + "salvos/so-nome.xml", textos[1]);
  for (const std::string& parametro : {fora, std::string("so-nome.xml")})
    EXPECT_EQ(Pedir(*c, "ESOCIAL.CarregarXMLEventoeSocial(" + parametro + ")"), Ok("Evento Adicionado: " + parametro))
        << parametro;
  // The text goes quoted, its quotes doubled; the answer repeats it as read.
  std::string citado;
  for (char ch : textos[2]) citado += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  EXPECT_EQ(Pedir(*c, "ESOCIAL.CarregarXMLEventoeSocial(\"" + citado + "\")"),
            Ok("Evento Adicionado: " + textos[2]));

  const std::string r = Pedir(*c, "ESOCIAL.EnviareSocial");
  EXPECT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000001",
                                                          "ID1061572500000002026123010000000002",
                                                          "ID1061572500000002026123010000000003"}));
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true, true, true}));
  EXPECT_EQ(pedidos[0]["esquemasEventos"], nlohmann::json::array({true, true, true}));

  // Signing first leaves a loaded event's text as it came.
  ASSERT_EQ(Pedir(*c, "ESOCIAL.CarregarXMLEventoeSocial(" + fora + ")"), Ok("Evento Adicionado: " + fora));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial(1,true)").rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u);
  const auto depois = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(depois.size(), 2u);
  EXPECT_NE(depois[1].value("xml", "").find(textos[0].substr(textos[0].find("<eSocial"))), std::string::npos)
      << depois[1].value("xml", "");
  EXPECT_EQ(depois[1]["assinaturas"], nlohmann::json::array({true}));
}

// Two events of one Id make a batch outside its schema: refused before
// any call, the events kept.
TEST_F(ESocialEventos, ABatchRepeatingAnIdIsRefusedAndKept) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  Criar(*c, kEventos[0]);
  Criar(*c, kEventos[0]);
  const std::string r = Pedir(*c, "ESOCIAL.EnviareSocial");
  EXPECT_EQ(r.rfind(std::string("ERRO: ") + kFalhaEnvio + "Houve erro na validação do Lote: ", 0), 0u) << r;
  EXPECT_NE(r.find("'ID1061572500000002026123010000000001' is not a valid value of the atomic type 'xs:ID'"),
            std::string::npos)
      << r;
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), r);
  EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
}

// Validation answers nothing for a valid event and names the layout of
// one outside it.
TEST_F(ESocialEventos, ValidationAcceptsAValidEventAndNamesTheFailedLayout) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string gerado = Criar(*c, kEventos[0]);
  ASSERT_FALSE(gerado.empty());
  EXPECT_EQ(Pedir(*c, "ESOCIAL.ValidareSocial(" + gerado + ")"), Ok(""));
  const std::string valido = LerArquivo(gerado);
  std::string texto = valido;
  const size_t classe = texto.find("<classTrib>07</classTrib>");
  ASSERT_NE(classe, std::string::npos) << texto;
  texto.replace(classe, 25, "<classTrib>7X</classTrib>");
  const std::string invalido = Home() + "invalido.xml";
  GravarArquivo(invalido, texto);
  ASSERT_NE(Rodar("xmllint --nonet --noout --schema '" + Xsd("evtInfoEmpregador") + "' '" + invalido + "'"), 0);
  const std::string r = Pedir(*c, "ESOCIAL.ValidareSocial(" + invalido + ")");
  EXPECT_EQ(r.rfind("ERRO: Falha na validação dos dados do evento: evtInfoEmpregador-v_S_01_03_00\r\n", 0), 0u) << r;
  // The schema errors are shown by default, naming the field.
  EXPECT_NE(r.find("classTrib"), std::string::npos) << r;
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));

  // Validation drops what was loaded before it: only its event goes out.
  // (Each build saves every loaded event again, so the valid one is kept
  // aside from the save folder.)
  GravarArquivo(Home() + "valido.xml", valido);
  ASSERT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  Criar(*c, kEventos[1]);
  ASSERT_EQ(Pedir(*c, "ESOCIAL.ValidareSocial(" + Home() + "valido.xml)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial").rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u);
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000001"}));
}

// An INI file is read as UTF-8 when it is valid UTF-8, else as
// Windows-1252; either way the letter is read whole and written without
// its accent, as the general setting has it by default.
TEST_F(ESocialEventos, IniFilesInUtf8OrWindows1252) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string base = kIniS1010;
  const std::pair<const char*, const char*> casos[] = {
      {"UTF-8", "Horas extras \xC3\xA0 noite"},
      {"Windows-1252", "Horas extras \xE0 noite"},
  };
  for (const auto& [nome, descricao] : casos) {
    SCOPED_TRACE(nome);
    std::string ini = base;
    const std::string antes = "dscRubr=Horas extras";
    ini.replace(ini.find(antes), antes.size(), std::string("dscRubr=") + descricao);
    GravarArquivo(Home() + "codificado.ini", ini);
    const std::string r = Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + Home() + "codificado.ini,1)");
    EXPECT_NE(r.find("<dscRubr>Horas extras a noite</dscRubr>"), std::string::npos) << r;
    const std::string arquivo = Linhas(r)[0];
    EXPECT_EQ(Julgar(arquivo, "evtTabRubrica"), "") << arquivo;
    EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  }
}

// Malformed input answers "ERRO: " with its text, sends nothing and leaves
// the monitor serving.
TEST_F(ESocialEventos, MalformedInputAnswersItsText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string lixo = Home() + "lixo.ini";
  GravarArquivo(lixo, "isto nao e um arquivo INI\r\n");
  const std::string quebrado = Home() + "quebrado.xml";
  GravarArquivo(quebrado, "<eSocial><evtInfoEmpregador Id=\"ID1\"><ideEvento>");
  const std::string pasta = Home() + "salvos";
  const std::string incompleto = Home() + "incompleto.ini";
  GravarArquivo(incompleto,
                "[evtInfoEmpregador]\r\nId=ID1061572500000002026123010000000009\r\n\r\n[ideEvento]\r\nverProc=1\r\n");
  const std::pair<std::string, std::string> casos[] = {
      {"ESOCIAL.CriarEventoeSocial(" + lixo + ")", Erro("Nenhum evento gerado do arquivo: " + lixo)},
      {"ESOCIAL.CriarEnviareSocial(" + lixo + ",1)", Erro("Nenhum evento gerado do arquivo: " + lixo)},
      {"ESOCIAL.CarregarXMLEventoeSocial(" + quebrado + ")", Erro("Erro ao abrir o arquivo do eSocial: " + quebrado)},
      {"ESOCIAL.ValidareSocial(" + quebrado + ")", Erro("Erro ao abrir o arquivo do eSocial: " + quebrado)},
      {"ESOCIAL.CarregarXMLEventoeSocial(\"<eSocial><evtInfoEmpregador Id=ID1>\")", Erro("Erro ao carregar eSocial")},
      {"ESOCIAL.CriarEventoeSocial(" + Home() + "nao-ha.ini,true)",
       Erro("Erro ao abrir o arquivo do eSocial: " + Home() + "nao-ha.ini")},
      {"ESOCIAL.ValidareSocial(nao-ha.xml)",
       Erro("Arquivo nao-ha.xml nao encontrado.\r\nArquivo " + pasta + "/nao-ha.xml nao encontrado.")},
  };
  for (const auto& [comando, resposta] : casos) {
    EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
    EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO")) << comando;
  }
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
  // An event of a known kind whose INI lacks required fields fails its
  // layout, naming the field.
  const std::string r = Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + incompleto + ")");
  EXPECT_EQ(r.rfind("ERRO: Falha na validação dos dados do evento: evtInfoEmpregador-v_S_01_03_00\r\n", 0), 0u) << r;
  EXPECT_NE(r.find("iniValid"), std::string::npos) << r;
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
}

}  // namespace
}  // namespace vero::monitor::caixapreta
