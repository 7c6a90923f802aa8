// Itau's boleto API through the real program over TCP: the assignor and
// the web-service settings by ConfigurarDados, a title included and sent
// to the banks' stand-in (the service-address file in the home folder
// points at it), a token generated and one informed, the token kept out of
// the monitor log, and the program serving on.

#include <string>

#include "Monitor.h"
#include "testsupport/ServidorBancos.h"

namespace vero::monitor::caixapreta {
namespace {

using nlohmann::json;
using vero::testsupport::TServidorBancos;

const char* const kClientID = "itau-bb-chave-4417";
const char* const kSegredo = "itau-bb-segredo-9083";
const char* const kTokenEmitido = "tokItauEmitido55821";
const char* const kTokenInformado = "tokItauInformado31907";

class BoletoWSItau : public CaixaPreta {
 protected:
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  void Cenario() {
    Servidor().DefinirCenario(
        {{"clientes", json::array({{{"client_id", kClientID}, {"client_secret", kSegredo}}})},
         {"access_token", kTokenEmitido},
         {"tokens_aceitos", json::array({kTokenInformado})},
         {"respostas",
          json::array({{{"caminho", "/bancos/api/cash_management/v2/boletos"},
                        {"tipo", "application/json"},
                        {"corpo", R"({"data":{"dado_boleto":{"codigo_carteira":"109","dados_individuais_boleto":[)"
                                  R"({"numero_nosso_numero":"12345678","codigo_barras":"34191090123456780001",)"
                                  R"("numero_linha_digitavel":"34191.09012 34567.800015"}]}}})"}}})}});
  }
  std::vector<json> PedidosAPI() const {
    std::vector<json> r;
    for (json& p : Servidor().Pedidos())
      if (p["rota"] == "api") r.push_back(std::move(p));
    return r;
  }
};

TEST_F(BoletoWSItau, EnviarGerarEInformarToken) {
  Servidor().Reiniciar();
  Cenario();
  const std::string api = Servidor().Base() + "/bancos/api";
  GravarArquivo(Home() + "VidoZizaveServicosWS.ini",
                "[Itau]\r\nProducao=" + api + "\r\nSeguro=" + api + "\r\nCloudSeguro=" + api + "\r\nCloudBoletos=" +
                    api + "\r\nSandBox=" + api + "\r\nToken=" + Servidor().Base() + "/bancos/token\r\n");
  Programa().Ambiente("SSL_CERT_FILE", Servidor().ArquivoAC());
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[BOLETO]\r\nAmbiente=0\r\nLogNivel=4\r\nPathGravarRegistro=" + Home() + "ws\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());

  c->Comando("BOLETO.ConfigurarDados(\"[Cedente]\r\nNome=Loja Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n"
             "[Conta]\r\nAgencia=1234\r\nConta=12345\r\nDigitoConta=1\r\n[Banco]\r\nNumero=341\r\n"
             "[WebService]\r\nClientID=" + std::string(kClientID) + "\r\nClientSecret=" + kSegredo +
             "\r\nVersaoDF=V2\r\nAmbiente=0\r\n\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=NF1\r\nCarteira=109\r\nNossoNumero=12345678\r\n"
             "Vencimento=20/03/2030\r\nDataDocumento=01/03/2030\r\nValorDocumento=12,34\r\nEspecie=DM\r\n"
             "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.EnviarBoleto(0)");
  const auto enviado = c->Resposta();
  ASSERT_TRUE(enviado);
  EXPECT_TRUE(enviado->starts_with("OK: ")) << *enviado;
  EXPECT_NE(enviado->find("34191.09012 34567.800015"), std::string::npos) << *enviado;

  std::vector<json> pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["caminho"], "/bancos/token/api/oauth/token");
  EXPECT_EQ(pedidos[0]["formulario"], json::array({{"grant_type", "client_credentials"}, {"client_id", kClientID},
                                                   {"client_secret", kSegredo}}));
  const json& inclusao = pedidos[1];
  EXPECT_EQ(inclusao["metodo"], "POST");
  EXPECT_EQ(inclusao["caminho"], "/bancos/api/cash_management/v2/boletos");
  EXPECT_EQ(inclusao["bearer"], kTokenEmitido);
  EXPECT_EQ(inclusao["json_membros"], json::array({"data"}));
  const std::string corpo = inclusao["corpo"];
  EXPECT_EQ(corpo.rfind(R"({"data":{"etapa_processo_boleto":"efetivacao","codigo_canal_operacao":"API",)"
                        R"("beneficiario":{"id_beneficiario":"123400123451"},)", 0), 0u) << corpo;
  EXPECT_NE(corpo.find(R"("valor_total_titulo":"00000000000001234")"), std::string::npos) << corpo;

  // The token of the application's cache: the one the stand-in issued.
  c->Comando("BOLETO.GerarToken");
  const auto gerado = c->Resposta();
  ASSERT_TRUE(gerado);
  EXPECT_EQ(gerado->rfind(std::string("OK: \r\n[Retorno]\r\nToken=") + kTokenEmitido + "\r\nValidadeToken=", 0), 0u)
      << *gerado;

  // An informed token is used as it is: no token request.
  Servidor().Reiniciar();
  Cenario();
  c->Comando(std::string("BOLETO.InformarToken(") + kTokenInformado + ",31/12/2030 10:00:00)");
  EXPECT_EQ(c->Resposta(), Ok("\r\nOK"));
  c->Comando("BOLETO.EnviarBoleto(0)");
  const auto reenviado = c->Resposta();
  ASSERT_TRUE(reenviado);
  EXPECT_TRUE(reenviado->starts_with("OK: ")) << *reenviado;
  pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 1u) << json(pedidos).dump();
  EXPECT_EQ(pedidos[0]["rota"], "api");
  EXPECT_EQ(pedidos[0]["bearer"], kTokenInformado);
  EXPECT_TRUE(pedidos[0]["bearer_valido"].get<bool>());

  c->Comando("BOLETO.TotalTitulosLista");
  EXPECT_EQ(c->Resposta(), Ok("1"));
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("BOLETO.TotalTitulosLista") != std::string::npos; }));
  const std::string log = Programa().Log();
  EXPECT_NE(log.find("Token=********"), std::string::npos) << log;
  for (const char* segredo : {kSegredo, kTokenEmitido, kTokenInformado})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
  const std::string logWS = LerArquivo(Home() + "ws/ArqBoletoWS.log");
  EXPECT_NE(logWS.find("cash_management/v2/boletos"), std::string::npos) << logWS;
  for (const char* segredo : {kClientID, kSegredo, kTokenEmitido, kTokenInformado})
    EXPECT_EQ(logWS.find(segredo), std::string::npos) << segredo << "\n" << logWS;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
