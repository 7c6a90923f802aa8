// The ESOCIAL family over TCP against the authority's stand-in: the
// identifier test of every name, the settings saved in the monitor's file,
// the batch query replaying real answers, the identifier queries and the
// download, and the failures that answer "ERRO: " while the monitor keeps
// serving.

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ESocialCaixaPreta.h"
#include "RespostasSemMensagem.h"
#include "RespostaSemLimite.h"

namespace vero::monitor::caixapreta {
namespace {

// Casing differs from name to name, and some names carry a parameter. The same refusal is expected
// for all of them, so neither case nor an argument may matter before the identifiers are checked.
const char* const kNomes[] = {
    "criareventoesocial", "EnviareSocial", "criarenviaresocial", "consultaresocial", "limparesocial",
    "carregarxmleventoesocial", "SetIDEmpregador(123)", "setidtransmissor(123)",
    "ConsultaIdentificadoresEventosEmpregador", "consultaidentificadoreseventostabela",
    "CONSULTAIDENTIFICADORESEVENTOSTRABALHADOR", "DownloadEventos", "settipoempregador(1)", "setversaodf(S01_03_00)",
    "validaresocial", "ObterCertificados",
};

// Every listed name is refused while either identifier is empty; a name
// not listed is invalid first.
TEST_F(ESocial, EveryNameIsRefusedWhileAnIdentifierIsEmpty) {
  // The refusal names the keys still empty and the file they go in: the
  // setters are refused too.
  const std::pair<std::string, std::string> casos[] = {
      {"", "IdEmpregador e IdTransmissor"},
      {"IdEmpregador=123\r\n", "IdTransmissor"},
      {"IdTransmissor=123\r\n", "IdEmpregador"},
  };
  for (const auto& [ids, chaves] : casos) {
    SCOPED_TRACE(ids);
    // The settings go in as INI text at the start, so a monitor is started anew for each case.
    // With only IdEmpregador=123 given, for instance, the refusal must name IdTransmissor alone.
    auto c = Iniciar(ids);
    ASSERT_TRUE(c);
    const std::string recusa = Erro("ID do Empregador/Transmissor Inválido. Preencha " + chaves +
                                    " na seção [eSocial] da configuração (" + Home() + "VeroRevaruz.ini).");
    for (const char* nome : kNomes) EXPECT_EQ(Pedir(*c, std::string("ESOCIAL.") + nome), recusa) << nome;
    // An unknown name comes back in lower case, and that check wins over the empty identifiers.
    // Ativo is answered under VOZU but is no command of this family, so it counts as unknown here.
    EXPECT_EQ(Pedir(*c, "ESOCIAL.NaoExiste"), Erro("Comando inválido (naoexiste)"));
    EXPECT_EQ(Pedir(*c, "ESOCIAL.Ativo"), Erro("Comando inválido (ativo)"));
    // Nothing was saved by the refused setters.
    EXPECT_EQ(Secao(LerArquivo(Home() + "VeroRevaruz.ini"), "eSocial").find("TipoEmpregador=teOrgaoPublico"),
              std::string::npos);
    // The monitor has to be gone before the loop starts the next one. The ASSERT ends the test on
    // a nonzero exit code, and on an empty result too.
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// The four setters write the monitor's file; the component takes the new
// identifiers from the next command on.
TEST_F(ESocial, SettersAreSavedInTheMonitorsFile) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The line is looked for after a refusal as well as after an OK; that is how a refused setter is
  // shown to have left the stored value alone.
  struct Caso {
    const char* comando;
    std::string resposta;
    const char* secao;
    const char* linha;  // expected in the section afterwards
  };
  // One monitor takes the rows in order, so a refused row expects what the last accepted one
  // stored: "abc" stores tePessoaJuridica, and 8 and -1 must leave it there. Moving or removing a
  // row changes what later rows should expect. 7 is still accepted and 8 is not, while text that
  // is no number falls back instead of failing. The version value is case sensitive, unlike the
  // command names: s01_02_00 is refused.
  const Caso casos[] = {
      {"ESOCIAL.SetIDEmpregador(11222333)", Ok(""), "eSocial", "IdEmpregador=11222333\r\n"},
      {"ESOCIAL.SetIDTransmissor(11222333000181)", Ok(""), "eSocial", "IdTransmissor=11222333000181\r\n"},
      {"ESOCIAL.SetTipoEmpregador(2)", Ok(""), "eSocial", "TipoEmpregador=tePessoaFisica\r\n"},
      {"ESOCIAL.SetTipoEmpregador(7)", Ok(""), "eSocial", "TipoEmpregador=teUniao\r\n"},
      {"ESOCIAL.SetTipoEmpregador(abc)", Ok(""), "eSocial", "TipoEmpregador=tePessoaJuridica\r\n"},
      {"ESOCIAL.SetTipoEmpregador(8)", Erro("Tipo de empregador inválido: 8"), "eSocial",
       "TipoEmpregador=tePessoaJuridica\r\n"},
      {"ESOCIAL.SetTipoEmpregador(-1)", Erro("Tipo de empregador inválido: -1"), "eSocial",
       "TipoEmpregador=tePessoaJuridica\r\n"},
      {"ESOCIAL.SetVersaoDF(S01_03_00)", Ok(""), "WebService", "VersaoeSocial=S01_03_00\r\n"},
      {"ESOCIAL.SetVersaoDF(02_05_00)", Ok(""), "WebService", "VersaoeSocial=02_05_00\r\n"},
      {"ESOCIAL.SetVersaoDF(s01_02_00)", Erro("Valor string inválido para TVersaoeSocial: s01_02_00"), "WebService",
       "VersaoeSocial=02_05_00\r\n"},
      {"ESOCIAL.SetIDEmpregador", Erro("Valor Nulo."), "eSocial", "IdEmpregador=11222333\r\n"},
      {"ESOCIAL.SetIDTransmissor()", Erro("Valor Nulo."), "eSocial", "IdTransmissor=11222333000181\r\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Pedir(*c, caso.comando), caso.resposta) << caso.comando;
    // The file is read again after each answer, so a setter must have written it by the time it
    // replies.
    const std::string secao = Secao(LerArquivo(Home() + "VeroRevaruz.ini"), caso.secao);
    // The leading line break ties the key to the start of a line, and the \r\n ending each
    // expected line closes the value. Without it, IdEmpregador=11222333 would also match a longer
    // number that begins with the same digits.
    EXPECT_NE(secao.find(std::string("\n") + caso.linha), std::string::npos) << caso.comando << "\n" << secao;
  }
  // This command is refused while an identifier is empty, so its OK shows that the two setters
  // called without a value did not clear what was stored.
  EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
}

// The batch query replays the authority's real answers: a processed batch
// with its event and totalizer, one still waiting, and an unknown protocol.
TEST_F(ESocial, BatchQueryRendersTheAnswerRecord) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The tests that go on to reach a service set the certificate first. Stopping here keeps a
  // certificate problem from showing up as a wrong answer further down.
  ASSERT_TRUE(Certificado(*c));
  // The protocol number picks the answer: the three used in this test give the codes 201, 101 and
  // 501.
  const std::string processado = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201810.0000000000028967773)");
  // The first fragment stops at PathNome= and the second resumes at Protocolo=, which leaves the
  // path itself out of the check. Each fragment is searched for on its own, so their relative
  // order is not tested.
  for (const char* trecho :
       {"OK: [Envio]\r\nCodigo=201\r\nDhRecepcao=25/10/2018 12:54:40\r\nMensagem=Lote processado com sucesso.\r\n"
        "NrInscEmpreg=00509968000148\r\nNrInscTransm=00509968000148\r\nPathNome=",
        "Protocolo=1.2.201810.0000000000028967773\r\nTpInscEmpreg=1\r\nTpInscTransm=1\r\nVersaoAplic=0.1.0-A0345\r\n\r\n"
        "[Consulta1]\r\ncdResposta=201\r\ndescResposta=Sucesso.\r\n",
        "nrRecibo=1.2.0000000000249099392\r\n",
        "[Tot1]\r\nID=ID2126825280820000120181025125440050\r\nNrRecArqBase=1.2.0000000000249099392\r\nTipo=S5001\r\n"})
    EXPECT_NE(processado.find(trecho), std::string::npos) << trecho << "\n" << processado;

  const std::string aguardando = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201802.0000000000000061262)");
  // Searching backwards from position 0 can only match at the very start, so this is a "starts
  // with" test; a match further on gives npos.
  EXPECT_EQ(aguardando.rfind("OK: [Envio]\r\nCodigo=101\r\n", 0), 0u) << aguardando;
  EXPECT_NE(aguardando.find("Mensagem=Lote aguardando processamento.\r\n"), std::string::npos) << aguardando;
  // A batch still waiting has no event results, so the numbered sections seen in the processed
  // batch must be absent.
  EXPECT_EQ(aguardando.find("[Consulta"), std::string::npos) << aguardando;

  const std::string desconhecido = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.209912.0000000000000000001)");
  // An unknown protocol is still an OK answer: the authority's 501 is reported as data in the
  // record, not turned into a failure of the monitor.
  EXPECT_EQ(desconhecido.rfind("OK: [Envio]\r\nCodigo=501\r\n", 0), 0u) << desconhecido;
  // Three commands must have made three requests, so none was repeated or answered without asking
  // the service.
  EXPECT_EQ(Pedidos("wsconsultarloteeventos.svc").size(), 3u);
}

// Each query is checked from both ends: the record the client receives and the signed request the
// service received. The second half sends bad parameters and compares the request count to show
// that nothing left the monitor.
TEST_F(ESocial, IdentifierQueriesSendTheDatesAndListTheIdentifiers) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string id = kEmpregador;
  struct Caso {
    std::string comando;
    std::vector<std::string> noPedido;  // in the request the stand-in got
  };
  // The event type is given as a number and sent as a code: 12 becomes S-1200, and 2 in the table
  // query becomes S-1010. Dates come in as day/month/year; the employer query keeps only the
  // month, so 15/11/2026 is sent as 2026-11. The date fragments have no closing tag, so what
  // follows the date is left open.
  const Caso casos[] = {
      {"ESOCIAL.ConsultaIdentificadoresEventosEmpregador(" + id + ",12,15/11/2026)",
       {"<tpEvt>S-1200</tpEvt>", "<perApur>2026-11</perApur>"}},
      // A time may follow the start date of the table query.
      {"ESOCIAL.consultaidentificadoreseventostabela(" + id + ",2,RUB001,01/12/2026 08:30:00,31/12/2026)",
       {"<tpEvt>S-1010</tpEvt>", "<chEvt>RUB001</chEvt>", "<dtIni>2026-12-01T08:30:00", "<dtFim>2026-12-31"}},
      {"ESOCIAL.ConsultaIdentificadoresEventosTrabalhador(" + id + ",12345678909,01/12/2026,31/12/2026)",
       {"<cpfTrab>12345678909</cpfTrab>", "<dtIni>2026-12-01", "<dtFim>2026-12-31"}},
  };
  // The only group captures the section number. The identifier must be ID1 plus 33 digits and the
  // receipt 1.1. plus 19 digits, so a malformed record does not match and its number goes missing
  // from the list below.
  const std::regex recibo("\\[ConsultaIdentEventoRecibo(\\d)\\]\r\nIdEvento=ID1\\d{33}\r\nNRecibo=1\\.1\\.\\d{19}\r\n");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.comando);
    // Requests add up over the whole test. Taking the count first lets the check below require
    // exactly one more, which makes the last entry the request of this command.
    const size_t antes = Pedidos("wsconsultaridentificadoreseventos.svc").size();
    const std::string r = Pedir(*c, caso.comando);
    EXPECT_EQ(r.rfind("OK: [ConsultaIdentEventos]\r\nCodigo=200\r\nDhUltimoEvento=", 0), 0u) << r;
    EXPECT_NE(r.find("Mensagem=Solicitação processada com sucesso.\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("QtdeTotal=3\r\n"), std::string::npos) << r;
    std::vector<std::string> numeros;
    // Comparing the captured numbers with 1, 2, 3 checks the count, the order and the numbering
    // from 1 at once, in agreement with QtdeTotal=3.
    for (std::sregex_iterator it(r.begin(), r.end(), recibo), fim; it != fim; ++it) numeros.push_back((*it)[1]);
    EXPECT_EQ(numeros, (std::vector<std::string>{"1", "2", "3"})) << r;
    const auto pedidos = Pedidos("wsconsultaridentificadoreseventos.svc");
    ASSERT_EQ(pedidos.size(), antes + 1);
    const auto& p = pedidos.back();
    // The default of false makes a request without a recorded verdict fail. The signature list
    // must hold exactly one true, so a missing, invalid or second signature fails too.
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true}));
    for (const std::string& trecho : caso.noPedido)
      EXPECT_NE(p.value("xml", "").find(trecho), std::string::npos) << trecho << "\n" << p.value("xml", "");
  }
  // Parameters missing or not dates fail before any call.
  const size_t feitos = Pedidos("wsconsultaridentificadoreseventos.svc").size();
  const std::string vazio = Erro("Erro ao Consultar Evento - Parâmetro não Preenchido");
  // The first and last entries are wrapped in std::string because a bare literal beside the
  // concatenated strings would leave the braced list without a single element type to deduce.
  for (const std::string& comando :
       {std::string("ESOCIAL.ConsultaIdentificadoresEventosEmpregador(,12,15/11/2026)"),
        "ESOCIAL.ConsultaIdentificadoresEventosTabela(" + id + ",2,,01/12/2026,31/12/2026)",
        "ESOCIAL.ConsultaIdentificadoresEventosTrabalhador(" + id + ",,01/12/2026,31/12/2026)",
        std::string("ESOCIAL.ConsultaIdentificadoresEventosTrabalhador(,12345678909,01/12/2026,31/12/2026)")})
    EXPECT_EQ(Pedir(*c, comando), vazio) << comando;
  // A number outside the event types has its own error, which repeats the number and differs from
  // the one for a missing parameter.
  EXPECT_EQ(Pedir(*c, "ESOCIAL.ConsultaIdentificadoresEventosEmpregador(" + id + ",79,15/11/2026)"),
            Erro("Tipo de evento inválido: 79"));
  EXPECT_EQ(Pedir(*c, "ESOCIAL.ConsultaIdentificadoresEventosTabela(" + id + ",-1,K,01/12/2026,31/12/2026)"),
            Erro("Tipo de evento inválido: -1"));
  // Only the ERRO prefix is fixed for dates. The second command leaves its date out altogether and
  // still must not get the missing parameter text, so an absent date counts as a bad date.
  for (const std::string& comando :
       {"ESOCIAL.ConsultaIdentificadoresEventosEmpregador(" + id + ",12,abc)",
        "ESOCIAL.ConsultaIdentificadoresEventosEmpregador(" + id + ",12)",
        // The end date takes no time.
        "ESOCIAL.ConsultaIdentificadoresEventosTabela(" + id + ",2,K,01/12/2026,31/12/2026 10:00:00)"}) {
    const std::string r = Pedir(*c, comando);
    EXPECT_EQ(r.rfind("ERRO: ", 0), 0u) << comando << " → " << r;
    EXPECT_EQ(r.find("Parâmetro não Preenchido"), std::string::npos) << r;
  }
  // The nine refused commands above must have added no request.
  EXPECT_EQ(Pedidos("wsconsultaridentificadoreseventos.svc").size(), feitos);
  EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
}

// The records take the monitor's answer format.
TEST_F(ESocial, RecordsTakeTheMonitorsAnswerFormat) {
  // The same waiting batch is asked for in both formats, and the code is a bare number in JSON.
  // Only the beginning of each answer is compared.
  const std::pair<const char*, const char*> casos[] = {
      {"1", "OK: <?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envio><Codigo>101</Codigo>"},
      {"2", "OK: { \"Envio\" : { \"Codigo\" : 101, "},
  };
  for (const auto& [tipo, inicio] : casos) {
    SCOPED_TRACE(tipo);
    // The format is part of the settings the monitor starts with, hence one run per format. It is
    // the second argument, so the identifiers have to be spelled out before it.
    auto c = Iniciar(std::string("IdEmpregador=") + kEmpregador + "\r\nIdTransmissor=" + kEmpregador + "\r\n",
                     std::string("TipoResposta=") + tipo + "\r\n");
    ASSERT_TRUE(c);
    ASSERT_TRUE(Certificado(*c));
    const std::string r = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201802.0000000000000061262)");
    EXPECT_EQ(r.rfind(inicio, 0), 0u) << r;
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// The parameters are the employer, the event identifier and the receipt. One of the last two is
// left empty but keeps its comma, and the one given decides both the namespace of the request and
// which of IdEvento and NRecibo is filled in the record.
TEST_F(ESocial, DownloadByIdentifierOrByReceiptStartsWithALineBreak) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string evento = "ID1061572500000002026123011000500001";
  const std::string porId = Pedir(*c, std::string("ESOCIAL.DownloadEventos(") + kEmpregador + "," + evento + ",)");
  // The first block shows Codigo=0 and an empty Mensagem even when the download works; the result
  // of the service is the cdResposta=200 that comes later in the answer.
  EXPECT_EQ(porId.rfind("OK: \r\n[Consulta]\r\nCodigo=0\r\nMensagem=\r\nPathNome=", 0), 0u) << porId;
  EXPECT_NE(porId.find("cdResposta=200\r\ndescResposta=Solicitação processada com sucesso.\r\n\r\n"
                       "[ConsultaIdentEventos01]\r\nIdEvento=" + evento + "\r\nNRecibo=\r\nXML=<eSocial"),
            std::string::npos)
      << porId;
  EXPECT_NE(porId.find("<evtInfoEmpregador Id=\"" + evento + "\">"), std::string::npos) << porId;

  const std::string porRecibo =
      Pedir(*c, std::string("ESOCIAL.DownloadEventos(") + kEmpregador + ",,1.1.0000000000000000007)");
  EXPECT_EQ(porRecibo.rfind("OK: \r\n[Consulta]\r\nCodigo=0\r\n", 0), 0u) << porRecibo;
  EXPECT_NE(porRecibo.find("[ConsultaIdentEventos01]\r\nIdEvento=\r\nNRecibo=1.1.0000000000000000007\r\n"),
            std::string::npos)
      << porRecibo;

  const auto pedidos = Pedidos("wssolicitardownloadeventos.svc");
  // The checks below index the list by position, first the request by identifier and then the one
  // by receipt, so a different count has to stop the test here.
  ASSERT_EQ(pedidos.size(), 2u);
  for (const auto& p : pedidos) {
    EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true}));
  }
  EXPECT_NE(pedidos[0].value("nsPedido", "").find("/download/solicitacao/id/"), std::string::npos);
  EXPECT_NE(pedidos[1].value("nsPedido", "").find("/download/solicitacao/nrRecibo/"), std::string::npos);
  // An event identifier alone is not enough: with the employer empty the command is refused.
  EXPECT_EQ(Pedir(*c, "ESOCIAL.DownloadEventos(,x,)"), Erro("Erro ao Consultar Evento - Parâmetro não Preenchido"));
}

// Failures answer their texts without reaching the stand-in, and the
// monitor goes on serving.
TEST_F(ESocial, FailuresAnswerTheirTextsAndTheMonitorKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // A kind the S-1.x layouts dropped: no container takes it.
  const std::string ini = Home() + "eventos.ini";
  // The file exists and can be read, so the error expected for it comes from its content and not
  // from opening it.
  GravarArquivo(ini, "[evtTabCargo]\r\nId=ID1\r\n");
  // A name that is not found as given is tried again under this folder, which is why the expected
  // error has two lines, one for each place.
  const std::string salvos = Home() + "salvos/";
  // The expected text of the last row is asked of the monitor while the table is built, before the
  // loop runs: both families must answer the certificate query alike. The quoted XML row passes
  // the document itself instead of a file name, and content that is no known event gets the
  // loading error.
  const std::pair<std::string, std::string> casos[] = {
      {"ESOCIAL.EnviareSocial", Erro("Erro: Nenhum evento na lista")},
      {"ESOCIAL.EnviareSocial(2,1)", Erro("Erro: Nenhum evento na lista")},
      {"ESOCIAL.CriarEventoeSocial(" + Home() + "nao-ha.ini)",
       Erro("Erro ao abrir o arquivo do eSocial: " + Home() + "nao-ha.ini")},
      {"ESOCIAL.CriarEnviareSocial(" + Home() + "nao-ha.ini,1)",
       Erro("Erro ao abrir o arquivo do eSocial: " + Home() + "nao-ha.ini")},
      // An INI that gave no event file.
      {"ESOCIAL.CriarEventoeSocial(" + ini + ")", Erro("Nenhum evento gerado do arquivo: " + ini)},
      {"ESOCIAL.CarregarXMLEventoeSocial(nao-ha.xml)",
       Erro("Arquivo nao-ha.xml nao encontrado.\r\nArquivo " + salvos + "nao-ha.xml nao encontrado.")},
      {"ESOCIAL.ValidareSocial(nao-ha.xml)",
       Erro("Arquivo nao-ha.xml nao encontrado.\r\nArquivo " + salvos + "nao-ha.xml nao encontrado.")},
      {"ESOCIAL.CarregarXMLEventoeSocial(\"<eSocial><x/></eSocial>\")", Erro("Erro ao carregar eSocial")},
      {"ESOCIAL.ObterCertificados", Pedir(*c, "VOZU.ObterCertificados")},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  // Neither the sends with an empty list nor the failed create and send may have reached the batch
  // service.
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  EXPECT_EQ(Pedir(*c, "ESOCIAL.LimpareSocial"), Ok("Lista de Eventos Limpas com Sucesso"));
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// A totalizer the government returned, given to ValidareSocial, is refused
// by its name: the file opened, it is just no event to validate or send.
TEST_F(ESocial, ValidatingATotalizerNamesIt) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string pasta = std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/totalizadores/";
  // The parenthesis opened in each event text is closed by the message assembled in the loop, so
  // the entries must stay without it.
  const std::pair<const char*, const char*> casos[] = {
      {"s5001_13.xml", "S-5001 (evtBasesTrab"}, {"s5002_13.xml", "S-5002 (evtIrrfBenef"},
      {"s5003_13.xml", "S-5003 (evtBasesFGTS"}, {"s5011_13.xml", "S-5011 (evtCS"},
      {"s5012_13.xml", "S-5012 (evtIrrf"},      {"s5013_13.xml", "S-5013 (evtFGTS"},
      {"s5501_12.xml", "S-5501 (evtTribProcTrab"}, {"s5503_12.xml", "S-5503 (evtFGTSProcTrab"},
  };
  for (const auto& [arquivo, evento] : casos)
    EXPECT_EQ(Pedir(*c, "ESOCIAL.ValidareSocial(" + pasta + arquivo + ")"),
              Erro("O arquivo " + pasta + arquivo + " contém o evento totalizador " + evento +
                   "), que o eSocial devolve no retorno do lote: totalizadores não são validados nem enviados."))
        << arquivo;
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// Every eSocial service the commands reach, answered with what is not its
// message: ERRO naming what was missing.
TEST_F(ESocial, AnswersThatAreNotTheServicesMessageEndInErro) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string id = kEmpregador;
  // Each service is paired with a command that reaches it. The expected texts stop before the
  // element name because that name depends on the service, and content that is not XML at all is
  // reported like a wrong root.
  ConferirRespostasSemMensagem(
      servidor,
      {{"wsconsultarloteeventos.svc", "ESOCIAL.ConsultareSocial(1.2.201810.0000000000028967773)"},
       {"wsconsultaridentificadoreseventos.svc", "ESOCIAL.ConsultaIdentificadoresEventosEmpregador(" + id +
                                                     ",12,15/11/2026)"},
       {"wssolicitardownloadeventos.svc", "ESOCIAL.DownloadEventos(" + id + ",ID1061572500000002026123011000500001,)"}},
      [&](const std::string& comando) { return Pedir(*c, comando); }, "VOZU.Ativo",
      // The family's readers name the root they miss.
      {{"vazio200", "Resposta do webservice sem o elemento "},
       {"html503", "Resposta do webservice sem o elemento "},
       {"naoXml", "Resposta do webservice sem o elemento "},
       {"outroElemento", "Resposta do webservice sem o elemento "}});
}

// A batch query answered without end or with 100 MB: ERRO with an excerpt
// at once, not the whole body after a minute, in the answer and the log.
TEST_F(ESocial, EndlessOrHugeAnswersEndInErroWithAnExcerpt) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const auto falhas = [&](const nlohmann::json& f) { servidor.DefinirFalhas(f); };
  // The wait is raised to 90 seconds here; the other tests use the default of Pedir.
  const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
  // The last argument is 33,554,432 bytes (32 MiB), well under the 100 MB body.
  ConferirRespostasSemLimite(falhas, Programa(), Home(), "wsconsultarloteeventos.svc", pedir,
                             "ESOCIAL.ConsultareSocial(1.2.201810.0000000000028967773)", size_t{32} << 20);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
