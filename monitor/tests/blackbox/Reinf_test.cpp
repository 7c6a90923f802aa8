// The REINF family over TCP against the authority's stand-in: every name
// end to end, the batch by REST and by SOAP, the consults, the setters in
// the monitor's file, the answer formats against the stand-in's recorded
// answer, and the failures that answer "ERRO: " while the monitor keeps
// serving.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReinfCaixaPreta.h"
#include "RespostaSemLimite.h"

namespace vero::monitor::caixapreta {
namespace {

using Reinf = ReinfCaixaPreta;

// Every name is refused while either identifier is empty, the setters
// included; a name not listed is invalid first.
TEST_F(Reinf, EveryNameIsRefusedWhileAnIdentifierIsEmpty) {
  // The names mix upper and lower case and come with and without arguments, so the refusal has to
  // hold whatever the spelling and whether or not a value was passed.
  const char* const nomes[] = {
      "criareventoreinf", "EnviarReinf", "criarenviarreinf", "consultarreinf", "LIMPARREINF",
      "carregarxmleventoreinf", "SetIDContribuinte(123)", "setidtransmissor(123)", "consultarreciboreinf",
      "setversaodf(2_01_02)", "settipocontribuinte(1)", "validarreinf", "ObterCertificados",
  };
  // Both identifiers missing, then only the contributor's given, then only the transmitter's
  // given: one of the two alone is not enough to be let through.
  for (const std::string ids : {"", "IdContribuinte=123\r\n", "IdTransmissor=123\r\n"}) {
    SCOPED_TRACE(ids);
    auto c = Iniciar(ids);
    ASSERT_TRUE(c);
    for (const char* nome : nomes)
      EXPECT_EQ(Pedir(*c, std::string("REINF.") + nome), Erro("ID do Contribuinte/Transmissor Inválido.")) << nome;
    // The answer carries the name in lower case although it was sent as NaoExiste, and it comes
    // even here, where a listed name would get the identifier message.
    EXPECT_EQ(Pedir(*c, "REINF.NaoExiste"), Erro("Comando inválido (naoexiste)"));
    // The list above includes settipocontribuinte(1), which writes tcOrgaoPublico when it is
    // accepted. Its absence from the section shows that the refused setter did not touch the file.
    EXPECT_EQ(Secao(LerArquivo(Home() + "VeroRevaruz.ini"), "Reinf").find("tcOrgaoPublico"), std::string::npos);
    // The identifiers are given at start, so each pass needs a monitor of its own. The running one
    // must have ended, with exit code 0, before the next pass starts another.
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// An INI file builds its event into the save folder; the answer names the
// file, and with the second parameter carries its text. The loaded events
// stay until cleared; validation works on them.
TEST_F(Reinf, CreatedEventIsSavedAndNamedByTheAnswer) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)");
  // Linhas drops the "OK: " prefix, so the first entry is the bare path and can be opened as it
  // stands.
  const auto linhas = Linhas(r);
  ASSERT_EQ(linhas.size(), 2u) << r;
  // rfind with position 0 can match only at the start of the string, so this is a prefix test; the
  // same form is used throughout the file.
  EXPECT_EQ(linhas[0].rfind(Home() + "salvos", 0), 0u) << r;
  ASSERT_TRUE(std::filesystem::is_regular_file(linhas[0])) << r;
  EXPECT_EQ(linhas[1], "Evento Adicionado: R-1000");
  const std::string xml = LerArquivo(linhas[0]);
  EXPECT_EQ(XPath(xml, Local("nrInsc")), "06157250");
  // xmllint's exit code is the verdict: 0 means the saved event fits the schema. With --nonet it
  // may not fetch anything from the network while resolving it.
  EXPECT_EQ(Rodar("xmllint --nonet --noout --schema '" + std::string(VERO_TESTDATA_DIR) +
                  "/xsd-reinf/evtInfoContribuinte-v2_01_02.xsd' '" + linhas[0] + "'"),
            0);
  // xmlsec1 must be told which element's id attribute is an XML ID, or it cannot resolve the
  // signature's reference to the event. That element is named with its namespace, which is read
  // from the file itself so that it follows the layout in use.
  const std::string ns = XPath(xml, "namespace-uri(" + Local("evtInfoContri") + ")");
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:id '" + ns + ":evtInfoContri' --trusted-pem '" +
                  servidor.ArquivoClientes() + "' '" + linhas[0] + "'"),
            0)
      << xml;

  const std::string comXml = Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r2099-fechamento.ini,1)");
  const auto partes = Linhas(comXml);
  // At least three lines: the path, the added line and one or more lines of the event's text.
  ASSERT_GE(partes.size(), 3u) << comXml;
  EXPECT_EQ(partes[1], "Evento Adicionado: R-2099");
  EXPECT_NE(comXml.find("<evtFechaEvPer"), std::string::npos) << comXml;
  // The text after the two lines is the file's, read by an outside tool.
  const std::string corpo = comXml.substr(4, comXml.size() - 5);
  // corpo is the answer without "OK: " and its last character. The inner find gives the end of the
  // first line, the outer one the end of the second, and the text starts two characters later. For
  // "a\r\nb\r\n<x>" these are 1, 4 and 6.
  const std::string anexo = corpo.substr(corpo.find("\r\n", corpo.find("\r\n") + 2) + 2);
  EXPECT_EQ(XPath(anexo, Local("perApur")), XPath(LerArquivo(partes[0]), Local("perApur")));
  // Two failed lookups would both be empty and compare equal above, so the value must also be
  // there.
  EXPECT_FALSE(XPath(anexo, Local("perApur")).empty()) << anexo;

  // The list holds both events by now, R-1000 and R-2099, since creating an event also adds it.
  EXPECT_EQ(Pedir(*c, "REINF.ValidarReinf"), Ok(""));
  EXPECT_EQ(Pedir(*c, "REINF.LimparReinf"), Ok("Lista de Eventos Limpas com Sucesso"));
  EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// criarenviarreinf in each form: the stand-in got the batch valid, its one
// event signed; the answer is the file, the added line, an empty line and
// the batch record; the list is empty after.
TEST_F(Reinf, CreateAndSendReachesTheServiceInEachForm) {
  // Layout 2_01_02 goes out by REST and 1_05_01 by SOAP. The status field is the line expected
  // right after the empty Codigo and Mensagem, and its number differs between the two.
  struct Forma {
    const char* versao;
    const char* servico;
    const char* status;
  } formas[] = {{"2_01_02", "recepcao/lotes", "cdStatus=1\r\n"}, {"1_05_01", "recepcaolotereinf.svc", "cdStatus=0\r\n"}};
  auto c = Abrir();
  ASSERT_TRUE(c);
  for (const Forma& f : formas) {
    SCOPED_TRACE(f.versao);
    // The layout by its setter: the component takes it from the next command.
    ASSERT_EQ(Pedir(*c, std::string("REINF.SetVersaoDF(") + f.versao + ")"), Ok(""));
    const std::string r = Pedir(*c, "REINF.CriarEnviarReinf(" + kIniReinf + "r1000-inclusao.ini)");
    ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
    const auto linhas = Linhas(r);
    // Path, added line, empty line, record header and at least one line of the record: the checks
    // below index up to the fourth.
    ASSERT_GE(linhas.size(), 5u) << r;
    EXPECT_TRUE(std::filesystem::is_regular_file(linhas[0])) << r;
    EXPECT_EQ(linhas[1], "Evento Adicionado: R-1000");
    EXPECT_EQ(linhas[2], "");
    EXPECT_EQ(linhas[3], "[retornoLoteEventos]") << r;
    EXPECT_NE(r.find("[status]\r\nCodigo=\r\nMensagem=\r\n" + std::string(f.status)), std::string::npos) << r;

    const auto pedidos = Pedidos(f.servico);
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos.back();
    EXPECT_TRUE(p.value("certificadoCliente", false));
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true})) << p.value("erro", "");
    EXPECT_EQ(p["tiposEvento"], nlohmann::json::array({"R-1000"}));
    const std::string resposta = p.value("resposta", "");
    // The REST answer only acknowledges the batch with a protocol, to be consulted later. The SOAP
    // answer already brings the result, so there the description and the Id of the event's total
    // are compared instead.
    if (std::string(f.servico) == "recepcao/lotes") {
      EXPECT_NE(r.find("protocoloEnvio=" + p.value("protocolo", "?") + "\r\n"), std::string::npos) << r;
    } else {
      EXPECT_NE(r.find("descRetorno=" + XPath(resposta, Local("descRetorno")) + "\r\n"), std::string::npos) << r;
      EXPECT_NE(r.find("[evtTotal001]\r\nCodigo=\r\nId=" + XPath(resposta, Local("evtTotal") + "/@id") + "\r\n"),
                std::string::npos)
          << r;
    }
    // The sending that went through emptied the list. The second pass depends on this too: a
    // leftover event would show up in its assinaturas and tiposEvento.
    EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));
  }
  // The setter ran twice and the last value stays. The leading line break ties the match to the
  // start of a line, so a longer key with the same ending cannot satisfy it.
  EXPECT_NE(Secao(LerArquivo(Home() + "VeroRevaruz.ini"), "WebService").find("\nVersaoReinf=1_05_01\r\n"),
            std::string::npos);
}

// Loaded by path and by text, the events are sent signed by enviarreinf(1).
TEST_F(Reinf, LoadedEventsAreSentByPathAndByText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  // These two events are created only to get signed files into the save folder. The list is
  // cleared afterwards, so whatever is sent later can come only from the two loads.
  const auto linhas = Linhas(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)"));
  ASSERT_EQ(linhas.size(), 2u);
  const std::string arquivo = linhas[0];
  const auto outro = Linhas(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r2099-fechamento.ini)"));
  ASSERT_EQ(outro.size(), 2u);
  ASSERT_EQ(Pedir(*c, "REINF.LimparReinf"), Ok("Lista de Eventos Limpas com Sucesso"));
  EXPECT_EQ(Pedir(*c, "REINF.CarregarXMLEventoReinf(" + arquivo + ")"), Ok("Evento Adicionado: " + arquivo));
  // A name the save folder holds is found there too.
  const std::string nome = std::filesystem::path(outro[0]).filename().string();
  // If the file lay anywhere but directly in the save folder, loading it by its bare name would
  // not test the lookup there.
  ASSERT_EQ(std::filesystem::path(outro[0]).parent_path(), std::filesystem::path(Home() + "salvos"));
  EXPECT_EQ(Pedir(*c, "REINF.CarregarXMLEventoReinf(" + nome + ")"), Ok("Evento Adicionado: " + nome));
  const std::string r = Pedir(*c, "REINF.EnviarReinf(1)");
  // Unlike CriarEnviarReinf, the answer starts straight at the batch record, with no path or added
  // line before it.
  ASSERT_EQ(r.rfind("OK: [retornoLoteEventos]\r\n", 0), 0u) << r;
  const auto pedidos = Pedidos("recepcao/lotes");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].value("valido", false)) << pedidos[0].value("erro", "");
  // One entry for each event of the batch: two true values mean that both loaded files arrived and
  // that both signatures held.
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true, true}));
}

// The batch consult lists each kind of return the stand-in gives, under
// the Ids of its recorded answer; the receipt consult lists the receipts.
TEST_F(Reinf, ConsultsListTheStandInsReturns) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string protocolo = EnviarLote(*c, {"r2099-fechamento.ini", "r4020-pagamento-pj.ini", "r4099-fechamento.ini"});
  ASSERT_FALSE(protocolo.empty());
  const std::string r = Pedir(*c, "REINF.ConsultarReinf(" + protocolo + ")");
  ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
  const auto consultas = Pedidos("consulta/lotes");
  ASSERT_EQ(consultas.size(), 1u);
  const std::string resposta = consultas[0].value("resposta", "");
  for (const char* evento : {"evtTotalContrib", "evtRet", "evtRetCons"}) {
    const std::string id = XPath(resposta, Local(evento) + "/@id");
    ASSERT_FALSE(id.empty()) << evento << "\n" << resposta;
    // The closing bracket matters: without it "[evtRet" would also be found in "[evtRetCons]".
    EXPECT_NE(r.find("[" + std::string(evento) + "]\r\nCodigo=\r\nId=" + id + "\r\n"), std::string::npos)
        << evento << "\n" << r;
  }
  EXPECT_NE(r.find("[infoCR_CNR]\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("[infoTotalCR]\r\n"), std::string::npos) << r;

  // The third argument is left empty on purpose; its place must be kept so that the contributor's
  // number stays the fourth.
  const std::string recibo = Pedir(*c, std::string("REINF.ConsultarReciboReinf(2024-05,2099,,") + kContribuinte + ")");
  ASSERT_EQ(recibo.rfind("OK: ", 0), 0u) << recibo;
  const auto pedidos = Pedidos("consulta/reciboevento");
  ASSERT_EQ(pedidos.size(), 1u);
  // The event type 2099 from the command turns into the path segment R2099.
  EXPECT_EQ(pedidos[0].value("caminho", "").rfind("/consulta/reciboevento/R2099/", 0), 0u) << pedidos[0].dump();
  const std::string nrRecibo = XPath(pedidos[0].value("resposta", ""), Local("nrRecibo"));
  EXPECT_FALSE(nrRecibo.empty());
  EXPECT_NE(recibo.find("NrRecibo=" + nrRecibo + "\r\n"), std::string::npos) << recibo;
  // The period and the type alone are not enough for 1000. The count below is still one, so the
  // command was refused before any request went out.
  EXPECT_EQ(Pedir(*c, "REINF.ConsultarReciboReinf(2024-05,1000)"),
            Erro("Erro ao Consultar Evento - Parâmetro não Preenchido"));
  EXPECT_EQ(Pedidos("consulta/reciboevento").size(), 1u);
}

// The four setters write the monitor's file.
TEST_F(Reinf, SettersAreSavedInTheMonitorsFile) {
  // The default start has to leave both identifiers filled, since the setters are refused while
  // either is empty.
  auto c = Iniciar();
  ASSERT_TRUE(c);
  struct Caso {
    const char* comando;
    std::string resposta;
    const char* secao;
    const char* linha;  // in the section afterwards
  };
  // The order of the rows matters, because a refused setter must leave the value of the row before
  // it. SetTipoContribuinte(3) still finds tcPessoaFisica from the 2, and v2_01_02 still finds
  // 2_01_01.
  const Caso casos[] = {
      {"REINF.SetIDContribuinte(11222333)", Ok(""), "Reinf", "IdContribuinte=11222333\r\n"},
      {"REINF.SetIDTransmissor(11222333000181)", Ok(""), "Reinf", "IdTransmissor=11222333000181\r\n"},
      {"REINF.SetIDTransmissor()", Erro("Valor Nulo."), "Reinf", "IdTransmissor=11222333000181\r\n"},
      {"REINF.SetIDContribuinte", Erro("Valor Nulo."), "Reinf", "IdContribuinte=11222333\r\n"},
      {"REINF.SetTipoContribuinte(1)", Ok(""), "Reinf", "TipoContribuinte=tcOrgaoPublico\r\n"},
      {"REINF.SetTipoContribuinte(2)", Ok(""), "Reinf", "TipoContribuinte=tcPessoaFisica\r\n"},
      {"REINF.SetTipoContribuinte(3)", Erro("Tipo de Contribuinte Inválido."), "Reinf",
       "TipoContribuinte=tcPessoaFisica\r\n"},
      {"REINF.SetTipoContribuinte(0)", Ok(""), "Reinf", "TipoContribuinte=tcPessoaJuridica\r\n"},
      {"REINF.SetVersaoDF(1_05_01)", Ok(""), "WebService", "VersaoReinf=1_05_01\r\n"},
      {"REINF.SetVersaoDF(2_01_01)", Ok(""), "WebService", "VersaoReinf=2_01_01\r\n"},
      {"REINF.SetVersaoDF(v2_01_02)", Erro("Versão Inválida."), "WebService", "VersaoReinf=2_01_01\r\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Pedir(*c, caso.comando), caso.resposta) << caso.comando;
    // The file is read again after each answer, so a setter must have saved its value by the time
    // it answers, not at shutdown.
    const std::string secao = Secao(LerArquivo(Home() + "VeroRevaruz.ini"), caso.secao);
    EXPECT_NE(secao.find(std::string("\n") + caso.linha), std::string::npos) << caso.comando << "\n" << secao;
  }
  EXPECT_EQ(Pedir(*c, "REINF.ObterCertificados"), Pedir(*c, "VOZU.ObterCertificados"));
}

// The records take the monitor's answer format; the values are the
// stand-in's.
TEST_F(Reinf, RecordsTakeTheMonitorsAnswerFormat) {
  // Type 0 writes the records as INI, 1 as XML and 2 as JSON.
  struct Caso {
    const char* tipo;
    const char* envio;     // the batch answer's start
    const char* protocolo;  // how its protocol is written, %s for the value
  } casos[] = {
      {"0", "OK: [retornoLoteEventos]\r\n", "protocoloEnvio=%s\r\n"},
      {"1", "OK: <?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<retornoLoteEventos>",
       "<protocoloEnvio>%s</protocoloEnvio>"},
      {"2", "OK: { \"retornoLoteEventos\" : {", "\"protocoloEnvio\" : \"%s\""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto c = Abrir("2_01_02", std::string("TipoResposta=") + caso.tipo + "\r\n");
    ASSERT_TRUE(c);
    const size_t antes = Pedidos("recepcao/lotes").size();
    const std::string r = Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)");
    ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
    const std::string envio = Pedir(*c, "REINF.EnviarReinf");
    EXPECT_EQ(envio.rfind(caso.envio, 0), 0u) << envio;
    const auto pedidos = Pedidos("recepcao/lotes");
    ASSERT_EQ(pedidos.size(), antes + 1);
    const std::string protocolo = XPath(pedidos.back().value("resposta", ""), Local("protocoloEnvio"));
    ASSERT_FALSE(protocolo.empty());
    // For type 2 and a protocol of 5, the text looked for is "protocoloEnvio" : "5", quotes
    // included.
    EXPECT_NE(envio.find(Trocar(caso.protocolo, "%s", protocolo)), std::string::npos) << envio;

    const std::string consulta = Pedir(*c, "REINF.ConsultarReinf(" + protocolo + ")");
    ASSERT_EQ(consulta.rfind("OK: ", 0), 0u) << consulta;
    const std::string id = XPath(Pedidos("consulta/lotes").back().value("resposta", ""), Local("evtTotal") + "/@id");
    ASSERT_FALSE(id.empty());
    // The same Id as each format writes it: a key line, an element, or a quoted member with spaces
    // around the colon.
    const std::string comId = std::string(caso.tipo) == "0"   ? "Id=" + id + "\r\n"
                              : std::string(caso.tipo) == "1" ? "<Id>" + id + "</Id>"
                                                              : "\"Id\" : \"" + id + "\"";
    EXPECT_NE(consulta.find(comId), std::string::npos) << consulta;
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// Bad files and texts answer their messages and reach no service; the
// monitor goes on serving.
TEST_F(Reinf, BadInputAnswersTheTextsAndTheMonitorKeepsServing) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  // The slash at the end is needed because the expected message joins the folder and the file name
  // directly.
  const std::string salvos = Home() + "salvos/";
  // An INI that names no event gives no file.
  GravarArquivo(Home() + "vazio.ini", "[semEvento]\r\nx=1\r\n");
  // The tag is cut off before it closes, so the file exists and can be read but is not well-formed
  // XML. It answers the same message as a file that cannot be opened.
  GravarArquivo(Home() + "quebrado.xml", "<Reinf><evtInfoContri");
  // A file name with no folder is looked for twice, as given and then in the save folder, and the
  // answer names both. XML passed as text in quotes that is no known event gets a message of its
  // own, since there is no file to name.
  const std::pair<std::string, std::string> casos[] = {
      {"REINF.CriarEventoReinf(" + Home() + "nao-ha.ini)", Erro("Erro ao abrir o arquivo do Reinf: " + Home() + "nao-ha.ini")},
      {"REINF.CriarEnviarReinf(" + Home() + "nao-ha.ini)", Erro("Erro ao abrir o arquivo do Reinf: " + Home() + "nao-ha.ini")},
      {"REINF.CriarEventoReinf(" + Home() + "vazio.ini)", Erro("Erro ao abrir o arquivo do Reinf: " + Home() + "vazio.ini")},
      {"REINF.CarregarXMLEventoReinf(nao-ha.xml)",
       Erro("Arquivo nao-ha.xml nao encontrado.\r\nArquivo " + salvos + "nao-ha.xml nao encontrado.")},
      {"REINF.CarregarXMLEventoReinf(\"<Reinf><x/></Reinf>\")", Erro("Erro ao carregar Reinf")},
      {"REINF.CarregarXMLEventoReinf(" + Home() + "quebrado.xml)",
       Erro("Erro ao abrir o arquivo do Reinf: " + Home() + "quebrado.xml")},
      {"REINF.EnviarReinf", Erro("Erro: Nenhum evento na lista")},
  };
  // All the commands share one connection and one list. EnviarReinf comes last to show that none
  // of the failed loads before it left an event behind.
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_TRUE(servidor.Pedidos().empty());
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// The stand-in's faults: the sending answers "ERRO: " or reads what came;
// a failed sending keeps the list, so the next send goes; the monitor
// keeps serving.
TEST_F(Reinf, ServiceFaultsKeepTheListAndTheMonitorServing) {
  // The same fault can end differently by form: http422 is an error over SOAP, while over REST the
  // answer is read and counts as sent. The row therefore needs the layout as well as the mode.
  struct Caso {
    const char* versao;
    const char* servico;
    const char* modo;
    const char* erro;  // the answer's start; empty: the send answers "OK: "
  } casos[] = {
      {"1_05_01", "recepcaolotereinf.svc", "http500",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro Interno: 0\r\nErro HTTP: 500"},
      {"1_05_01", "recepcaolotereinf.svc", "http422",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro Interno: 0\r\nErro HTTP: 422"},
      {"2_01_02", "recepcao/lotes", "MS0030",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nAtenção: Os schemas da versão 2_01_02 ainda não estão "
       "diponíveis ou foram descontinuados do ambiente utilizado"},
      {"2_01_02", "recepcao/lotes", "http422", ""},
      // What is not the service's message is no sending that went through.
      {"2_01_02", "recepcao/lotes", "http500",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta do webservice.\r\n"
       "A resposta não é XML (HTTP 500): Erro interno do servidor"},
      {"2_01_02", "recepcao/lotes", "vazio",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta do webservice.\x03"},
      {"2_01_02", "recepcao/lotes", "quebrado",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta do webservice.\r\n"
       "A resposta não é XML (HTTP 201): <?xml"},
      {"2_01_02", "recepcao/lotes", "html503",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta do webservice.\r\n"
       "A resposta não é XML (HTTP 200): <!DOCTYPE HTML"},
      {"2_01_02", "recepcao/lotes", "outroElemento",
       "ERRO: WebService: http://sped.fazenda.gov.br/RecepcaoLoteReinf/ReceberLoteEventos\r\n"
       "- Inativo ou Inoperante tente novamente.\r\nErro ao obter resposta do webservice.\r\n"
       "A resposta não traz o elemento Reinf (HTTP 200): <?xml"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.modo) + " " + caso.versao);
    servidor.Reiniciar();
    auto c = Abrir(caso.versao);
    ASSERT_TRUE(c);
    ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)").rfind("OK: ", 0), 0u);
    // Faults are set by service name, so only the sending service misbehaves.
    servidor.DefinirFalhas({{caso.servico, {{"modo", caso.modo}}}});
    const std::string r = Pedir(*c, "REINF.EnviarReinf");
    const std::string erro = caso.erro;
    // An answer that could be read counts as a completed sending, so the list is empty afterwards,
    // just as after a success.
    if (erro.empty()) {
      EXPECT_EQ(r.rfind("OK: [retornoLoteEventos]", 0), 0u) << r;
      EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));
    } else {
      // Only the start is compared, since some answers go on with an excerpt of what came. An
      // answer shorter than the expected text makes substr return less and fails the check.
      EXPECT_EQ(r.substr(0, erro.size()), erro) << r;
      // The list stayed: once the fault is gone the same events go.
      servidor.DefinirFalhas(nlohmann::json::object());
      // No event is created again before this, so an OK can only come from the events that the
      // failed sending kept.
      const std::string de_novo = Pedir(*c, "REINF.EnviarReinf");
      EXPECT_EQ(de_novo.rfind("OK: [retornoLoteEventos]", 0), 0u) << de_novo;
    }
    EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }

  // A consult that fails has cleared the list already.
  servidor.Reiniciar();
  auto c = Abrir();
  ASSERT_TRUE(c);
  // A sending that goes through gives the protocol to consult, and it also leaves the list empty.
  const std::string protocolo = EnviarLote(*c, {"r1000-inclusao.ini"});
  ASSERT_FALSE(protocolo.empty());
  // An event is put back into the list so that the last sending can show that the consult removed
  // it. Without this the list would be empty anyway and the check would prove nothing.
  ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r2099-fechamento.ini)").rfind("OK: ", 0), 0u);
  servidor.DefinirFalhas({{"consulta/lotes", {{"modo", "MS0030"}}}});
  // A failed consult answers the service's message alone, without the WebService address and the
  // "Inativo ou Inoperante" line that a failed sending puts before it.
  EXPECT_EQ(Pedir(*c, "REINF.ConsultarReinf(" + protocolo + ")"),
            Erro("Atenção: Os schemas da versão 2_01_02 ainda não estão diponíveis ou foram descontinuados do "
                 "ambiente utilizado"));
  // This is the opposite of a failed sending: after a failed consult the events must be created or
  // loaded again.
  EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// Sending answered without end or with 100 MB, over SOAP and over REST:
// ERRO with an excerpt, never "OK:" with blank records.
TEST_F(Reinf, EndlessOrHugeAnswersEndInErro) {
  const std::pair<const char*, const char*> casos[] = {{"1_05_01", "recepcaolotereinf.svc"},
                                                       {"2_01_02", "recepcao/lotes"}};
  for (const auto& [versao, servico] : casos) {
    SCOPED_TRACE(versao);
    servidor.Reiniciar();
    auto c = Abrir(versao);
    ASSERT_TRUE(c);
    // One event is enough for repeated sendings, because a sending that fails keeps the list.
    ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)").rfind("OK: ", 0), 0u);
    const auto falhas = [&](const nlohmann::json& f) { servidor.DefinirFalhas(f); };
    // An answer that is huge or does not end takes far longer than a normal one, so each command
    // may wait up to 90 seconds here.
    const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
    // The last argument is 32 shifted left by 20 bits, 33,554,432, which is 32 MiB when counted in
    // bytes.
    ConferirRespostasSemLimite(falhas, Programa(), Home(), servico, pedir, "REINF.EnviarReinf", size_t{32} << 20);
    // After all those answers the monitor must still take a command and end normally with exit
    // code 0, which also clears the way for the next form.
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
