// Postal freight and tracking against the stand-in: the freight path built
// from the settings, the provider's errors, the tracking page read into
// events, and the SEDEX commands with their records.

#include "services/sedex/VozuSedex.h"

#include <gtest/gtest.h>

#include "monitor/command/VozuCmd.h"
#include "monitor/sedex/VozuObjetoSedex.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::services {
namespace {

using namespace teste;

// Each test runs the commands against its own local HTTP server. Tests set sedex_ and read it back
// after a command, because objeto_ works on that same component.
class SedexTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor_ = std::make_unique<ServidorHttp>(pasta_.Caminho());
    ASSERT_GT(servidor_->Porta(), 0);
    RedirecionarHostsSedex(servidor_->Base());
  }
  // The redirection is set by a free function and would outlast the fixture, so it is undone here;
  // otherwise later calls would go to a server that no longer exists.
  void TearDown() override { RedirecionarHostsSedex(""); }
  std::string Executar(const std::string& linha) { return ExecutarComando(objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(objeto_, linha); }

  Pasta pasta_;
  std::unique_ptr<ServidorHttp> servidor_;
  TVozuSedex sedex_;
  TVozuObjetoSedex objeto_{nullptr, sedex_};
};

// Whole text of the freight record, with the two values that vary. It starts with a line break,
// and Valor uses a decimal comma without trailing zeros, so 25,30 from the provider is given here
// as 25,3.
std::string Consulta(const std::string& valor, int prazo) {
  return "\r\n[Consulta]\r\nCodigoServico=\r\nEntregaDomiciliar=\r\nEntregaSabado=\r\nErro=0\r\nMsgErro=\r\n"
         "PrazoEntrega=" + std::to_string(prazo) + "\r\nValor=" + valor +
         "\r\nValorAvisoRecebimento=0\r\nValorMaoPropria=0\r\nValorSemAdicionais=0\r\nValorValorDeclarado=0\r\n";
}

TEST_F(SedexTeste, FretePacESedexComOCaminhoDosValores) {
  // The path holds both postcodes with digits only, the weight times 1000 (0,3 gives 300, 12 gives
  // 12000), the three sizes and the key, percent-encoded, so the blank becomes %20. With no key
  // the path ends in a slash.
  const std::string pac = "/ws/json-frete/01310100/13010001/300/25/11/16/ch%20ave";
  const std::string sedex = "/ws/json-frete/01310100/13010001/12000/10/11/16/";
  servidor_->Responder(
      {{"GET", pac, 200, R"({"valorpac":"25,30","prazopac":"5 dias úteis","valorsedex":"40,10","prazosedex":"2"})"},
       {"GET", sedex, 200, R"({"valorpac":"25,30","prazopac":"5","valorsedex":"40.10","prazosedex":"2 dias"})"}});
  sedex_.Senha = "ch ave";
  // Without "Servico" the INI selects PAC.
  EXPECT_EQ(Executar("SEDEX.Consultar(\"[SEDEX]\nCepOrigem=01310-100\nCepDestino=13010-001\nPeso=0,3\nAltura=2.5\n"
                     "Largura=11\nComprimento=16\n\")"),
            Consulta("25,3", 5));
  // The record gets the leading number, 5, while the component keeps the provider's wording.
  EXPECT_EQ(sedex_.PrazoEntregaTexto, "5 dias úteis");
  sedex_.Senha.clear();
  // The first command left Servico at PAC, so it has to be set again; Largura and Comprimento keep
  // the 11 and 16 read then, as the second path shows.
  sedex_.Servico = TVozuTpServico::Tps04014SEDEX;
  sedex_.Peso = 12;
  sedex_.Altura = 10;
  sedex_.UrlConsulta = "http://outro.invalid";
  // Without a parameter the settings already in the component are used.
  EXPECT_EQ(Executar("SEDEX.Consultar"), Consulta("40,1", 2));
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["caminho"], pac);
  EXPECT_EQ(pedidos[1]["caminho"], sedex);
}

TEST_F(SedexTeste, ErrosDoFrete) {
  const std::string caminho = "/ws/json-frete/01310100/13010001/1000/1/1/1/k";
  sedex_.Senha = "k";
  sedex_.CepOrigem = "01310100";
  sedex_.CepDestino = "13010001";
  sedex_.Peso = 1;
  sedex_.Altura = sedex_.Largura = sedex_.Comprimento = 1;
  struct {
    const char* corpo;
    // The rows go by precedence: a filled msg wins even when a price is present, an empty msg lets
    // ErroHash through, Erro counts on its own, and a price that is no number is reported with its
    // key and text.
    const char* erro;
  } const casos[] = {
      {R"({"msg":"Chave invalida","valorpac":"10,00"})", "Chave invalida"},
      {R"({"msg":"","ErroHash":"Hash expirado"})", "Hash expirado"},
      {R"({"Erro":"CEP de destino invalido"})", "CEP de destino invalido"},
      {R"({"valorpac":"abc","prazopac":"1"})", "Resposta inválida do provedor: valorpac = \"abc\""},
  };
  for (const auto& c : casos) {
    servidor_->Responder({{"GET", caminho, 200, c.corpo}});
    EXPECT_EQ(Erro("SEDEX.Consultar"), c.erro) << c.corpo;
  }
  // With no answers set the request fails, and the message starts with a fixed line; what follows
  // depends on the failure and is not compared.
  servidor_->Responder({});
  EXPECT_TRUE(Erro("SEDEX.Consultar").starts_with("Erro ao consultar Sedex\r\n"));
  // Empties the list of requests, so the last check sees only what the refused service sent, which
  // is nothing: the service is checked before the request.
  servidor_->LimparPedidos();
  sedex_.Servico = TVozuTpServico::Tps40215SEDEX10;
  EXPECT_EQ(Erro("SEDEX.Consultar"),
            "Tipo de Serviço Inválido ou desativado pelo provedor, valido somente 04510 PAC / 04014 Sedex");
  EXPECT_TRUE(servidor_->Pedidos().empty());
}

// Every key of the INI replaces its setting; a key that is absent, an
// ordinal outside its list and a number that is no number all read as the
// key's default.
TEST_F(SedexTeste, IniLidoComOsPadroesDasChaves) {
  struct Caso {
    // One or more lines put after the [SEDEX] header. Servico is an ordinal: 1 selects SEDEX and
    // 21 is accepted, while 22, -1 and the word SEDEX fall back to PAC.
    const char* linha;
    TVozuTpServico servico;
    TVozuTpFormato formato;
    double peso, altura, largura, comprimento, diametro, valor;
  } const casos[] = {
      {"CepOrigem=01310100", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Servico=1", TVozuTpServico::Tps04014SEDEX, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Servico=21", TVozuTpServico::Tps03298PACContrato, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Servico=22", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Servico=-1", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Servico=SEDEX", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Formato=2", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfEnvelope, 0, 0, 0, 0, 0, 0},
      {"Formato=3", TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
      {"Peso=0,3\nAltura=2.5\nLargura=11\nComprimento=16\nDiametro=4,25\nValorDeclarado=12.50",
       TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0.3, 2.5, 11, 16, 4.25, 12.5},
      {"Peso=1kg\nAltura=abc\nLargura=1,2,3\nComprimento=-\nDiametro=nan\nValorDeclarado=R$ 10",
       TVozuTpServico::Tps04510PAC, TVozuTpFormato::TpfCaixaPacote, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    // Start values that no row expects, so a setting the reader left alone would show up as 9,
    // SEDEX10 or the roll format instead of the default.
    sedex_.Servico = TVozuTpServico::Tps40215SEDEX10;
    sedex_.Formato = TVozuTpFormato::TpfRoloPrisma;
    sedex_.Peso = sedex_.Altura = sedex_.Largura = sedex_.Comprimento = sedex_.Diametro = sedex_.ValorDeclarado = 9;
    ASSERT_TRUE(sedex_.LerArqIni(std::string("[SEDEX]\n") + c.linha + "\n")) << c.linha;
    EXPECT_EQ(sedex_.Servico, c.servico) << c.linha;
    EXPECT_EQ(sedex_.Formato, c.formato) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.Peso, c.peso) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.Altura, c.altura) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.Largura, c.largura) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.Comprimento, c.comprimento) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.Diametro, c.diametro) << c.linha;
    EXPECT_DOUBLE_EQ(sedex_.ValorDeclarado, c.valor) << c.linha;
  }
}

// Through the command: a service outside the list quotes PAC, and a weight
// that is no number is sent as 0.
TEST_F(SedexTeste, ConsultarComValoresForaDaListaCotaPAC) {
  // The zero after the postcodes is the weight: 1kg is not read as 1, and the request is still
  // sent.
  const std::string pac = "/ws/json-frete/01310100/13010001/0/1/1/1/k";
  servidor_->Responder({{"GET", pac, 200, R"({"valorpac":"10,00","prazopac":"3"})"}});
  sedex_.Senha = "k";
  EXPECT_EQ(Executar("SEDEX.Consultar(\"[SEDEX]\nCepOrigem=01310100\nCepDestino=13010001\nServico=22\nFormato=3\n"
                     "Peso=1kg\nAltura=1\nLargura=1\nComprimento=1\n\")"),
            Consulta("10", 3));
  const auto pedidos = servidor_->Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], pac);
}

// The first and third events have their status after the location, the second before it; the
// location line decides which event a status goes to.
const char* kPagina =
    "<html><body><ul>\n"
    "<li><b>Data  : 15/03/2024 | Hora: 10:30</li>\n"
    "<li>Local: CTCE Sao Paulo - SP</li>\n"
    "<li>Status: <b>Objeto postado</b></li>\n"
    "<li><b>Data  : 16/03/2024 | Hora: 08:05</li>\n"
    "<li>Status: <b>Objeto em trânsito</b></li>\n"
    "<li>Origem: CTCE Sao Paulo</li>\n"
    "<li><b>Data  : 17/03/2024 | Hora: 14:00</li>\n"
    "<li>Local: CDD Campinas - SP</li>\n"
    "<li>Status: <b>Objeto entregue</b></li>\n"
    "</ul></body></html>\n";

TEST_F(SedexTeste, RastreioLidoDaPagina) {
  servidor_->Responder({{"GET", "/detalhes.php?P_COD_UNI=AA123456789BR", 200, kPagina, "text/html; charset=utf-8"}});
  const std::string r = Executar("SEDEX.Rastrear(AA123456789BR)");
  // Must stop the test when the count is wrong, since the lines below index the list.
  ASSERT_EQ(sedex_.Rastreio.Count(), 3);
  // A status line after its location line goes to the next event.
  EXPECT_EQ(sedex_.Rastreio[0].Local, "Local: CTCE Sao Paulo - SP");
  EXPECT_EQ(sedex_.Rastreio[0].Situacao, "");
  EXPECT_EQ(sedex_.Rastreio[1].Local, "Origem: CTCE Sao Paulo");
  // This event receives two status lines, Objeto postado from the day before and then its own; the
  // later one stands.
  EXPECT_EQ(sedex_.Rastreio[1].Situacao, "Objeto em trânsito");
  EXPECT_EQ(sedex_.Rastreio[2].Local, "Local: CDD Campinas - SP");
  EXPECT_EQ(sedex_.Rastreio[2].Situacao, "");
  // Sections count from 00, and the page's 10:30 is written with seconds added.
  EXPECT_TRUE(r.starts_with("\r\n[Rastreio00]\r\nDataHora=15/03/2024 10:30:00\r\n")) << r;
  EXPECT_NE(r.find("\r\n[Rastreio01]\r\nDataHora=16/03/2024 08:05:00\r\nLocal=Origem: CTCE Sao Paulo\r\n"
                   "Observacao=Objeto em trânsito\r\nSituacao=Objeto em trânsito\r\n"),
            std::string::npos)
      << r;
  EXPECT_NE(r.find("[Rastreio02]"), std::string::npos);
}

TEST_F(SedexTeste, ErrosDoRastreio) {
  // 12 characters here and 14 in the next call; both are turned down before a request goes out.
  EXPECT_EQ(Erro("SEDEX.Rastrear(AA12345678BR)"), "Código de rastreamento deve conter 13 caracteres");
  EXPECT_EQ(Erro("SEDEX.Rastrear(AA1234567890BR)"), "Código de rastreamento deve conter 13 caracteres");
  EXPECT_TRUE(servidor_->Pedidos().empty());
  // The page's headings are left out: only the sentence after Resultado da Pesquisa becomes the
  // message.
  servidor_->Responder({{"GET", "/detalhes.php?P_COD_UNI=AA123456789BR", 200,
                         "<h1>SRO - Internet</h1><p>Resultado da Pesquisa</p><p>Sistema ocupado, tente novamente mais "
                         "tarde.</p>",
                         "text/html; charset=utf-8"}});
  EXPECT_EQ(Erro("SEDEX.Rastrear(AA123456789BR)"), "Sistema ocupado, tente novamente mais tarde.");
  servidor_->Responder({{"GET", "/detalhes.php?P_COD_UNI=AA123456789BR", 200,
                         "<p>O rastreamento não está disponível no momento:</p>", "text/html; charset=utf-8"}});
  // The page gives just the first line; the colon stays and two fixed hints are added after it.
  EXPECT_EQ(Erro("SEDEX.Rastrear(AA123456789BR)"),
            "O rastreamento não está disponível no momento: \r\n - Verifique se o código do objeto está correto \r\n"
            " - O objeto pode demorar até 24 horas (após postagem) para ser rastreado no sistema do Correios.");
  EXPECT_EQ(sedex_.Rastreio.Count(), 0);
  servidor_->Responder({});
  EXPECT_TRUE(Erro("SEDEX.Rastrear(AA123456789BR)").starts_with("Erro ao Rastrear\r\n"));
}

}  // namespace
}  // namespace vero::services
