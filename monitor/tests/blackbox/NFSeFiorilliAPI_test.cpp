#include <string>

#include "NFSeProvedorCaixaPreta.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

constexpr const char* kChave = "35503082211222333000181000000000004625031234567890";

// A Fiorilli city on the system's own API (layout 1.01) over TCP: the
// signed national DPS in "RecepcionarDpsEnvio", the batch and RPS queries
// as the system's own messages, each judged by the stand-in's
// fiorilli_api101 row (national schema, xmlsec1); the cancellation event
// packed in JSON to the note's events, answered by the echo route.
class NFSeFiorilliAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    // The production and homologation entries hold the same addresses, so the route does not
    // depend on the environment; events have an address of their own.
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Fiorilli\r\nVersao=1.01\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/fiorilli_api101") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/fiorilli_api101") +
                   "\r\nProEnviarEvento=" + servidor.URLNFSe("eco-fiorilli") +
                   "\r\nHomEnviarEvento=" + servidor.URLNFSe("eco-fiorilli") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.cnpj = vero::testsupport::cCNPJClienteSefaz;
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::string Dps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    // Only the first "Numero=555" is replaced. If the data file lost that text, find would return
    // npos and replace would throw std::out_of_range.
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    // Each call overwrites the same file, so a command naming it has to be sent before Dps is
    // called again.
    const std::string caminho = Home() + "dps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  static std::string Evento() {
    // The reason carries "&", quotes and angle brackets inside an argument that is itself quoted,
    // so the command must be read to its real end.
    return std::string("NFSE.EnviarEventoNFSe(\"[Evento]\r\ntpAmb=2\r\nverAplic=Vero\r\nchNFSe=") + kChave +
           "\r\nnPedRegEvento=1\r\ntpEvento=e101101\r\ncMotivo=1\r\nxMotivo=Erro & \"valor\" <x>\")";
  }
};

TEST_F(NFSeFiorilliAPI, EmitsQueriesAndCancelsThroughTheOwnApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(46) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=FIOAPI2025"), std::string::npos) << emissao;
  // The same note number has to come back from the emission, the batch query and the RPS query.
  EXPECT_NE(emissao.find("NumeroNota=7046"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(FIOAPI2025,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;
  EXPECT_NE(lote.find("NumeroNota=7046"), std::string::npos) << lote;
  // The city's "L000" message is an alert of a successful answer.
  EXPECT_NE(lote.find("L0001"), std::string::npos) << lote;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(46,1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=7046"), std::string::npos) << consulta;

  // The registered event, packed by python's own gzip.
  vero::testsupport::TToolSandbox dir("vero-fiorilli-evento");
  // The backslashes left after C++ unescaping protect the XML's quotes inside the shell's double
  // quotes. The Id joins "EVT", the note key, the event type 101101 and 001. Writing through
  // sys.stdout adds no newline, which would be invalid inside the JSON string below.
  const std::string pacote = dir.Must(
      std::string("python3 -c \"import gzip,base64,sys; sys.stdout.write(base64.b64encode(gzip.compress(b'") +
      "<evento xmlns=\\\"http://www.sped.fazenda.gov.br/nfse\\\" versao=\\\"1.01\\\"><infEvento Id=\\\"EVT" + kChave +
      "101101001\\\"><nSeqEvento>1</nSeqEvento></infEvento></evento>')).decode())\"");
  // Has to be set before the event command, because the echo route answers with whatever is
  // defined at that moment. Base64 text needs no escaping in JSON.
  servidor.DefinirRespostaNFSe(201, "{\"eventoXmlGZipB64\":\"" + pacote + "\"}", "application/json");
  const std::string cancela = Pedir(*c, Evento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // Exactly three: the event is not in this log. Being fatal, the check also keeps the loop's
  // index inside operacoes.
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"recepcionarDPS", "consultarLoteDps", "consultarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], operacoes[i]);
  }
  ASSERT_EQ(pedidos[0]["partes"].size(), 1u);
  EXPECT_EQ(pedidos[0]["partes"][0]["valido"], true) << pedidos[0]["partes"][0]["erro_xsd"];
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  const std::string consultaRps = pedidos[2]["corpo"];
  // Both values come from the command's arguments: 46 is the DPS number and 1 the series.
  EXPECT_NE(consultaRps.find("<fio:NumeroDPS>46</fio:NumeroDPS><fio:SerieDPS>1</fio:SerieDPS>"), std::string::npos)
      << consultaRps;
  // The event went as JSON to the note's events.
  bool enviado = false;
  // The flag is needed because the checks inside the loop run only for a matching path; without
  // it, an event that was never sent would pass unnoticed.
  for (const auto& p : servidor.Pedidos())
    if (p["caminho"] == "/nfse/eco-fiorilli/nfse/" + std::string(kChave) + "/eventos") {
      enviado = true;
      // rfind from position 0 can match only at the start, so a result of 0 means that the body
      // begins with this JSON field.
      EXPECT_EQ(p["corpo"].get<std::string>().rfind("{\"pedidoRegistroEventoXmlGZipB64\":\"", 0), 0u) << p["corpo"];
    }
  EXPECT_TRUE(enviado);
}

// A proxy's page, a SOAP fault and an empty answer: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeFiorilliAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int numero = 60;
  for (const char* modo : {"html", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"recepcionarDPS", "consultarLoteDps", "consultarNfse"}, modo);
    // Falhar names only the SOAP operations, so the event's route gets its own bad answer, the
    // same 503 page in each mode.
    servidor.DefinirRespostaNFSe(503, "<html><body>Servico indisponivel</body></html>", "text/html");
    // The elements of a braced list are evaluated from left to right, so the increment comes
    // before the query reads the number: in the first round both use 61.
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Dps(++numero) + ",1,3)",
                                    "NFSE.ConsultarLote(FIOAPI2025,12)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(numero) + ",1,1)", Evento()};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      // Only the leading X of the code is fixed here, as the rest may differ between commands and
      // modes.
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    // Checked after all four commands of the round: the batch list must be empty and the
    // connection still answering.
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
