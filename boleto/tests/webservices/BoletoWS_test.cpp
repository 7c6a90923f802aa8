/*
 * Exercises the dispatcher TBoletoWS with fake client and reader pairs and a fake clock, so no
 * bank is called and no time is spent waiting. For each title the dispatcher has the client build
 * and send a request, then passes the answer to the reader. The fakes append what they see to
 * gEventos, and the tests compare that list to prove the order of calls. Novo installs the test
 * table and the clock before the dispatcher is used. The event list and the failure switch are
 * globals, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/RelogioWS.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;

namespace {

// What the fake pair and clock saw, in order.
std::vector<std::string> gEventos;
// Number of the title whose GerarRemessa throws. With -1 the name compared is "D-1", which Titulos
// does not produce, so no title fails.
int gFalharNoTitulo = -1;

// Dormir records the pause instead of sleeping, which puts the pauses in the same ordered list as
// the requests.
class TRelogioFalso : public TRelogioWS {
 public:
  vero::rtl::TDateTime Agora() const override { return 45000.5; }
  void Dormir(uint32_t ms) const override { gEventos.push_back("pausa " + std::to_string(ms)); }
};

// Stands for a bank client with batches of two titles and a pause of 1000. With Titulos null it
// works for the list as a whole and calls its document "lista".
class TClienteFalso : public TBoletoWSClass {
 public:
  explicit TClienteFalso(TBoletoWS* ws) : TBoletoWSClass(ws) {
    TitulosPorLote = 2;
    PausaEntreLotes = 1000;
  }
  std::string_view ClassName() const override { return "TClienteFalso"; }
  std::string GerarRemessa() override {
    const std::string doc = Titulos != nullptr ? Titulos->NumeroDocumento : std::string("lista");
    gEventos.push_back("gerar " + doc);
    // The event is recorded before this check, so a title that fails still leaves its "gerar"
    // entry.
    if (Titulos != nullptr && Titulos->NumeroDocumento == "D" + std::to_string(gFalharNoTitulo))
      throw EVidoZizaveWSException("recusado pelo banco falso");
    return "{\"doc\":\"" + doc + "\"}";
  }
  bool Enviar() override {
    // The blanks and line breaks around the text let the tests see that the reader and
    // RetornoBanco get it trimmed.
    RetWS = "\r\n  resposta de " + (Titulos != nullptr ? Titulos->NumeroDocumento : std::string("lista")) + "  \r\n";
    // D4 alone reports a failed send, without throwing, so its answer still goes to the reader.
    return Titulos == nullptr || Titulos->NumeroDocumento != "D4";
  }
};

// Records the index, the answer and the request body in one event, which shows that both texts
// were handed over before RetornoEnvio was called.
class TLeitorFalso : public TRetornoEnvioClass {
 public:
  using TRetornoEnvioClass::TRetornoEnvioClass;
  bool RetornoEnvio(int i) override {
    gEventos.push_back("ler " + std::to_string(i) + " [" + RetWS() + "] " + DadosEnvio);
    return true;
  }
};

// Behaves like TClienteFalso and differs in ClassName alone, so a test can tell which table row
// was picked.
class TClienteFalsoV2 : public TClienteFalso {
 public:
  using TClienteFalso::TClienteFalso;
  std::string_view ClassName() const override { return "TClienteFalsoV2"; }
};

// Plain functions, because the constexpr table below stores their addresses.
std::unique_ptr<TBoletoWSClass> CriarFalso(TBoletoWS* ws) { return std::make_unique<TClienteFalso>(ws); }
std::unique_ptr<TBoletoWSClass> CriarFalsoV2(TBoletoWS* ws) { return std::make_unique<TClienteFalsoV2>(ws); }
std::unique_ptr<TRetornoEnvioClass> CriarLeitorFalso(TVidoZizave* b) { return std::make_unique<TLeitorFalso>(b); }

// A bank with one client for every version, one with a version-2 client
// that refuses the others, and one with a version-3 client beside a
// client for the rest.
constexpr TClienteBancoWS kClientesTeste[] = {
    {TVozuTipoCobranca::cobBancoC6, TRegraVersaoWS::qualquer, 0, CriarFalso, CriarLeitorFalso},
    {TVozuTipoCobranca::cobItau, TRegraVersaoWS::versao, 2, CriarFalsoV2, CriarLeitorFalso},
    {TVozuTipoCobranca::cobItau, TRegraVersaoWS::outraVersao, 2, nullptr, nullptr},
    {TVozuTipoCobranca::cobBancoSicoob, TRegraVersaoWS::versao, 3, CriarFalsoV2, CriarLeitorFalso},
    {TVozuTipoCobranca::cobBancoSicoob, TRegraVersaoWS::outraVersao, 3, CriarFalso, CriarLeitorFalso},
};

class Despachante : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture, and so a new boleto, for each test, but the globals would
  // carry over. The log goes to the sandbox folder, where Log reads it.
  void SetUp() override {
    gEventos.clear();
    gFalharNoTitulo = -1;
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("logs");
  }
  // The dispatcher keeps the address of the fixture's clock, so it must not outlive the fixture.
  std::unique_ptr<TBoletoWS> Novo() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->Clientes = kClientesTeste;
    ws->Relogio = &relogio;
    return ws;
  }
  // On an empty list the number in "D0", "D1" and so on equals the title's index, which
  // gFalharNoTitulo and the expected events rely on.
  void Titulos(int n) {
    for (int i = 0; i < n; ++i) boleto.CriarTituloNaLista()->NumeroDocumento = "D" + std::to_string(i);
  }
  // Returns an empty string when no log was written, since the stream then has nothing to copy.
  std::string Log() const {
    std::ifstream f(pasta.Path("logs") + "/ArqBoletoWS.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;
  TRelogioFalso relogio;
};

// With batches of two, the pauses come after indexes 2 and 4, the multiples of two above zero. D0
// to D2 therefore go out before the first pause, and the last pause comes although no title
// follows it.
TEST_F(Despachante, TitulosEmOrdemComPausaACadaLote) {
  Titulos(5);
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
  auto ws = Novo();
  // The result is the last request's: D4's send failed.
  EXPECT_FALSE(ws->Enviar());
  const std::vector<std::string> esperado = {
      "gerar D0", "ler 0 [resposta de D0] {\"doc\":\"D0\"}",
      "gerar D1", "ler 1 [resposta de D1] {\"doc\":\"D1\"}",
      "gerar D2", "ler 2 [resposta de D2] {\"doc\":\"D2\"}", "pausa 1000",
      "gerar D3", "ler 3 [resposta de D3] {\"doc\":\"D3\"}",
      "gerar D4", "ler 4 [resposta de D4] {\"doc\":\"D4\"}", "pausa 1000",
  };
  EXPECT_EQ(gEventos, esperado);
  EXPECT_EQ(ws->RetornoBanco(), "resposta de D4");
  EXPECT_EQ(ws->ClienteWS()->Boleto, &boleto);
}

// With no titles, an inclusion returns false and builds nothing. A query still sends one request,
// with Titulos null, and reads its answer at index 0.
TEST_F(Despachante, ListaVaziaSoConsulta) {
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
  auto ws = Novo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  EXPECT_FALSE(ws->Enviar());
  EXPECT_TRUE(gEventos.empty());
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  EXPECT_TRUE(ws->Enviar());
  EXPECT_EQ(gEventos, (std::vector<std::string>{"gerar lista", "ler 0 [resposta de lista] {\"doc\":\"lista\"}"}));
}

// "V2", "2" and "v2" all count as version 2. Text that is not version 3, such as "" or "1.2",
// takes the outraVersao row of cobBancoSicoob. The same kind of row for cobItau has null
// factories, which is how a table refuses a version. The row marked qualquer accepts "V9".
TEST_F(Despachante, VersaoEscolheOPar) {
  struct Caso {
    TVozuTipoCobranca tipo;
    const char* versao;
    const char* classe;  // empty: the version error
  } casos[] = {
      {TVozuTipoCobranca::cobItau, "V2", "TClienteFalsoV2"},
      {TVozuTipoCobranca::cobItau, "2", "TClienteFalsoV2"},
      {TVozuTipoCobranca::cobItau, "v2", "TClienteFalsoV2"},
      {TVozuTipoCobranca::cobItau, "V1", ""},
      {TVozuTipoCobranca::cobBancoSicoob, "V3", "TClienteFalsoV2"},
      {TVozuTipoCobranca::cobBancoSicoob, "", "TClienteFalso"},
      {TVozuTipoCobranca::cobBancoSicoob, "1.2", "TClienteFalso"},
      {TVozuTipoCobranca::cobBancoC6, "V9", "TClienteFalso"},
      // No row: the plain bases.
      {TVozuTipoCobranca::cobBancoDoBrasil, "V2", "TBoletoWSClass"},
  };
  for (const Caso& c : casos) {
    // A new dispatcher for each case, because one that already holds a pair for the bank would
    // keep it and ignore the new version.
    auto ws = Novo();
    boleto.Configuracoes()->WebService()->VersaoDF = c.versao;
    if (*c.classe == 0) {
      try {
        ws->CriarClasses(c.tipo);
        ADD_FAILURE() << c.versao;
      } catch (const EVidoZizaveWSException& e) {
        EXPECT_STREQ(e.what(), "Versão não implementada ou descontinuada pelo banco, verifique qual utilizar.");
      }
      // A refused version leaves no client behind.
      EXPECT_EQ(ws->ClienteWS(), nullptr);
      continue;
    }
    ws->CriarClasses(c.tipo);
    EXPECT_EQ(ws->ClienteWS()->ClassName(), c.classe) << c.versao;
  }
}

// The pair depends on the bank, not on later version changes: "V2" would pick TClienteFalso, yet
// the same pointer stays until the bank changes.
TEST_F(Despachante, MesmoBancoGuardaOPar) {
  auto ws = Novo();
  boleto.Configuracoes()->WebService()->VersaoDF = "V3";
  ws->CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
  TBoletoWSClass* primeiro = ws->ClienteWS();
  boleto.Configuracoes()->WebService()->VersaoDF = "V2";
  ws->CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
  EXPECT_EQ(ws->ClienteWS(), primeiro);
  ws->CriarClasses(TVozuTipoCobranca::cobBancoC6);
  EXPECT_EQ(ws->ClienteWS()->ClassName(), "TClienteFalso");
}

TEST_F(Despachante, FalhaRegistradaNoLogERepassada) {
  Titulos(3);
  gFalharNoTitulo = 1;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
  boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logSimples;
  auto ws = Novo();
  // The dispatcher logs the failure and then lets the exception reach the caller, so both must be
  // checked.
  EXPECT_THROW(ws->Enviar(), EVidoZizaveWSException);
  const std::string log = Log();
  EXPECT_NE(log.find(" - Falha Envio: TBoletoWS\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" - Mensagem Falha Envio: recusado pelo banco falso "), std::string::npos) << log;
  // At the logSimples level the failure is logged without the request's header or body.
  EXPECT_EQ(log.find("Header:"), std::string::npos);
  EXPECT_EQ(log.find("Body:"), std::string::npos);
  // The title after the failure is not sent.
  EXPECT_EQ(gEventos.back(), "gerar D1");
}

TEST_F(Despachante, BancoSemClienteRecusaSemEnviar) {
  Titulos(1);
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanestes);
  // Made without Novo, so it uses the dispatcher's own table. The refusal carries the name of the
  // base class, which shows that this bank gets the plain bases.
  auto ws = std::make_unique<TBoletoWS>(&boleto);
  try {
    ws->Enviar();
    FAIL();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoWSClassMetodo Gerar Remessa nao Implementado ");
  }
  std::string token = "x";
  vero::rtl::TDateTime validade = 0;
  EXPECT_FALSE(ws->ObterTokenAutenticacao(token, validade));
  // The dispatcher empties the token on refusal, unlike the base client, which leaves it as it
  // was.
  EXPECT_EQ(token, "");
}

TEST_F(Despachante, ComponenteUsaAFabrica) {
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanestes);
  std::string token = "x";
  vero::rtl::TDateTime validade = 3;
  // Without the factory the core's own holder answers no token either, but
  // through Enviar's refusal; with it the dispatcher's base builder says no.
  boleto.FabricaWebService = [](TVidoZizave* b) {
    gEventos.push_back("fabrica");
    return CriarBoletoWS(b);
  };
  EXPECT_FALSE(boleto.GerarToken(token, validade));
  EXPECT_EQ(token, "");
  // A single event proves that GerarToken went through the factory, and did so once.
  EXPECT_EQ(gEventos, std::vector<std::string>{"fabrica"});
}

}  // namespace
