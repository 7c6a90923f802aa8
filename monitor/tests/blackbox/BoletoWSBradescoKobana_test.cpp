// Bank web services through the real program over TCP, against the banks'
// stand-in (the service-address file in the home folder points at it):
// Bradesco with mutual TLS and with signed requests, the integration
// service over a bank with a client of its own and one without, a billet
// the service already holds not sent again, a Cora write-off without the
// service's id refused before anything goes out; one registration for each
// of seven more bank clients. Every run logs at the paranoid level;
// afterwards no credential the stand-in received is in the web-service log,
// the monitor log or an answer, and the program serves on.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "BoletoAuxiliares.h"
#include "BoletoDados.h"
#include "Monitor.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using nlohmann::json;
using vero::testsupport::TServidorBancos;
using vero::testsupport::TToolSandbox;

const char* const kBradID = "brad-id-60417";
const char* const kBradSegredo = "brad-segredo-83302";
const char* const kBradToken = "brad-tok-emitido-7731";
const char* const kKobanaSegredo = "kob-api-token-55190";

class BoletoWSBancos : public CaixaPreta {
 protected:
  static void SetUpTestSuite() {
    chaves = new TToolSandbox("vero-bb-wsbancos");
    chaves->Must("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out k.pem 2>/dev/null && "
                 "openssl pkey -in k.pem -pubout -out p.pem");
    const std::string pfx = "openssl pkcs12 -in '" + vero::testsupport::CertificadoClienteSefaz() + "' -passin pass:" +
                            vero::testsupport::cSenhaClienteSefaz;
    chaves->Must(pfx + " -nokeys -clcerts -out c.pem && " + pfx + " -nocerts -nodes -out ck.pem");
  }
  static void TearDownTestSuite() {
    delete chaves;
    chaves = nullptr;
  }

  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

  // The program started with the service-address file and logging on; the
  // key files copied into its home.
  std::unique_ptr<Cliente> Iniciar(const std::string& servicos, const std::string& boleto = "") {
    GravarArquivo(Home() + "VidoZizaveServicosWS.ini", servicos);
    for (const char* nome : {"k.pem", "c.pem", "ck.pem"}) GravarArquivo(Home() + nome, chaves->Read(nome));
    Programa().Ambiente("SSL_CERT_FILE", Servidor().ArquivoAC());
    const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
    // The paranoid level: every header and body goes to the web-service log.
    Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[BOLETO]\r\nLogNivel=4\r\nPathGravarRegistro=" + Home() + "ws\r\n" +
        boleto);
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    EXPECT_TRUE(c);
    if (c) {
      EXPECT_TRUE(c->Resposta());
    }
    return c;
  }

  // Another command answers, then none of `segredos` is in the web-service
  // log, the monitor log or `respostas`; none of `doBanco` (what the bank
  // takes as a credential, though the command itself names it) in the
  // web-service log or `respostas`.
  void ServeESemSegredos(Cliente& c, const std::vector<std::string>& segredos,
                         const std::vector<std::string>& respostas, const std::vector<std::string>& doBanco = {}) {
    EXPECT_EQ(Pedir(c, "BOLETO.TotalTitulosLista"), Ok("1"));
    EXPECT_TRUE(Esperar([&] { return Programa().Log().find("BOLETO.TotalTitulosLista") != std::string::npos; }));
    const std::string logWS = LerArquivo(Home() + "ws/ArqBoletoWS.log");
    EXPECT_FALSE(logWS.empty());
    const std::string log = Programa().Log();
    for (const std::string& s : segredos) {
      EXPECT_EQ(logWS.find(s), std::string::npos) << s << "\n" << logWS;
      EXPECT_EQ(log.find(s), std::string::npos) << s << "\n" << log;
      for (const std::string& r : respostas) EXPECT_EQ(r.find(s), std::string::npos) << s << "\n" << r;
    }
    for (const std::string& s : doBanco) {
      EXPECT_EQ(logWS.find(s), std::string::npos) << s << "\n" << logWS;
      for (const std::string& r : respostas) EXPECT_EQ(r.find(s), std::string::npos) << s << "\n" << r;
    }
  }

  static TToolSandbox* chaves;
};

TToolSandbox* BoletoWSBancos::chaves = nullptr;

std::vector<std::string> Membros(const std::string& texto) {
  std::vector<std::string> nomes;
  json::parser_callback_t cb = [&](int profundidade, json::parse_event_t e, json& v) {
    if (e == json::parse_event_t::key && profundidade == 1) nomes.push_back(v.get<std::string>());
    return true;
  };
  EXPECT_FALSE(json::parse(texto, cb).is_discarded()) << texto;
  return nomes;
}

std::string Cabecalho(const json& pedido, const std::string& nome) {
  for (const auto& c : pedido["cabecalhos"]) {
    const std::string l = c.get<std::string>();
    if (l.rfind(nome + ": ", 0) == 0) return l.substr(nome.size() + 2);
  }
  return "(ausente)";
}

std::string Base64UrlParaBytes(std::string s) {
  for (char& c : s) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (s.size() % 4 != 0) s += '=';
  TToolSandbox box("vero-bb-b64");
  return box.Must("base64 -d", s);
}

const std::string kAnswerRegistro =
    R"({"ctitloCobrCdent":"00000000456","linhaDig10":"23791.42009 90000.045600 00169.100002 1 13770000123456",)"
    R"("codStatus10":"01","dataEmis10":"01.03.2026","valMoeda10":123456})";

// Mutual TLS: the client-credentials grant and the registration over the
// listener that demands the client certificate, no signature headers.
TEST_F(BoletoWSBancos, BradescoCertificado) {
  Servidor().Reiniciar();
  Servidor().DefinirCenario(
      {{"clientes", json::array({{{"client_id", kBradID}, {"client_secret", kBradSegredo}}})},
       {"access_token", kBradToken},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/boleto/cobranca-registro/v1/cobranca"},
                                   {"codigo", 200}, {"corpo", kAnswerRegistro}}})}});
  auto c = Iniciar("[Bradesco]\r\nSandBox=" + Servidor().URL("api", "", true) +
                   "\r\nTokenSandBox=" + Servidor().URL("token", "", true) + "\r\n");
  ASSERT_TRUE(c);
  const std::string config = std::string(kCedenteBradesco) + "TipoCobranca=7\r\n[WebService]\r\nClientID=" + kBradID +
                             "\r\nClientSecret=" + kBradSegredo + "\r\nAmbiente=1\r\nUseCertificateHTTP=1\r\n"
                             "ArquivoCRT=" + Home() + "c.pem\r\nArquivoKEY=" + Home() + "ck.pem\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + config + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTituloBradesco) + "\",)"), Ok(""));
  const std::string envio = Pedir(*c, "BOLETO.EnviarBoleto(0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio << json(Servidor().Pedidos()).dump()
                                       << LerArquivo(Home() + "ws/ArqBoletoWS.log");
  EXPECT_EQ(ValorIni(envio.substr(4), "REGISTRO1", "HTTPResultCode"), "200") << envio;
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "NossoNumero"), "00000000456") << envio;
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "LinhaDig"), "23791420099000004560000169100002113770000123456")
      << envio;
  // Certificate-mode amounts come in cents.
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "ValorDocumento"), "1234,56") << envio;

  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << json(pedidos).dump();
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["metodo"], "POST");
  EXPECT_EQ(tk["caminho"], "/bancos/token/auth/server-mtls/v2/token");
  EXPECT_EQ(tk["formulario"], json::array({{"grant_type", "client_credentials"}, {"client_id", kBradID},
                                           {"client_secret", kBradSegredo}}));
  EXPECT_NE(tk["certificado_cn"], "");
  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/boleto/cobranca-registro/v1/cobranca");
  EXPECT_EQ(p["bearer"], kBradToken);
  EXPECT_EQ(p["certificado"], tk["certificado"]);
  EXPECT_EQ(Cabecalho(p, "Accept"), "*/*");
  EXPECT_EQ(Cabecalho(p, "Accept-Encoding"), "gzip, deflate, compress");
  EXPECT_FALSE(p.contains("assinatura_valida"));
  EXPECT_EQ(Cabecalho(p, "X-Brad-Signature"), "(ausente)");
  const std::string corpo = p["corpo"];
  const std::vector<std::string> m = Membros(corpo);
  const std::vector<std::string> inicio = {"nuCPFCNPJ",        "filialCPFCNPJ", "ctrlCPFCNPJ",       "idProduto",
                                           "nuNegociacao",     "nuTitulo",      "nuCliente",         "dtEmissaoTitulo",
                                           "dtVencimentoTitulo", "tpVencimento", "vlNominalTitulo", "cdEspecieTitulo"};
  ASSERT_GE(m.size(), inicio.size()) << corpo;
  EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + inicio.size()), inicio) << corpo;
  const json o = json::parse(corpo);
  EXPECT_EQ(o["nuCPFCNPJ"], "11222333");
  EXPECT_EQ(o["filialCPFCNPJ"], "0001");
  EXPECT_EQ(o["ctrlCPFCNPJ"], "81");
  EXPECT_EQ(o["idProduto"], "09");
  EXPECT_EQ(o["nuNegociacao"], "142000000000016910");
  EXPECT_EQ(o["nuTitulo"], "00000000456");
  EXPECT_EQ(o["nuCliente"], "NF123");
  EXPECT_EQ(o["dtEmissaoTitulo"], "01.03.2026");
  EXPECT_EQ(o["dtVencimentoTitulo"], "20.03.2026");
  EXPECT_EQ(o["vlNominalTitulo"], 123456);
  EXPECT_EQ(o["cdEspecieTitulo"], 2);
  EXPECT_EQ(o["nomePagador"], "Pagador Vero");
  EXPECT_EQ(o["cepPagador"], "13010");
  EXPECT_EQ(o["complementoCepPagador"], "000");

  ServeESemSegredos(*c, {kBradSegredo, kBradToken}, {envio});
}

// Signed requests: the JWT-bearer grant signed with the configured key
// (PyJWT judges it on the stand-in), then the registration with the eight
// signed lines checked by the stand-in and again here by openssl.
TEST_F(BoletoWSBancos, BradescoAssinatura) {
  Servidor().Reiniciar();
  const std::string aud = Servidor().URL("token") + "/auth/server/v1.1/token";
  Servidor().DefinirCenario(
      {{"chave_publica", chaves->Read("p.pem")},
       {"aud", aud},
       {"access_token", kBradToken},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/v1/boleto-hibrido/registrar-boleto"},
                                   {"codigo", 201},
                                   {"corpo", R"({"ctitloCobrCdent":"00000000456","codStatus10":"01",)"
                                             R"("dataVencto10":"2026-03-20","valMoeda10":1234.56})"}}})}});
  auto c = Iniciar("[Bradesco]\r\nHomologacao=" + Servidor().URL("api") + "\r\nTokenHomologacao=" +
                   Servidor().URL("token") + "\r\n");
  ASSERT_TRUE(c);
  const std::string config = std::string(kCedenteBradesco) + "TipoCobranca=7\r\n[WebService]\r\nClientID=" + kBradID +
                             "\r\nClientSecret=" + kBradSegredo + "\r\nAmbiente=1\r\nUseCertificateHTTP=0\r\n"
                             "ArquivoKEY=" + Home() + "k.pem\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + config + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTituloBradesco) + "\",)"), Ok(""));
  const std::string envio = Pedir(*c, "BOLETO.EnviarBoleto(0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio << json(Servidor().Pedidos()).dump()
                                       << LerArquivo(Home() + "ws/ArqBoletoWS.log");
  EXPECT_EQ(ValorIni(envio.substr(4), "REGISTRO1", "HTTPResultCode"), "201") << envio;
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "NossoNumero"), "00000000456") << envio;
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "Vencimento"), "20/03/2026") << envio;
  EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "ValorDocumento"), "1234,56") << envio;

  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << json(pedidos).dump();
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["caminho"], "/bancos/token/auth/server/v1.1/token");
  EXPECT_EQ(tk["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
  EXPECT_EQ(tk["certificado"], "");
  ASSERT_EQ(tk["jwt"]["valido"], true) << tk["jwt"].dump();
  const json& claims = tk["jwt"]["claims"];
  EXPECT_EQ(claims["aud"], aud);
  EXPECT_EQ(claims["sub"], kBradID);
  EXPECT_EQ(claims["ver"], "1.1");
  const int64_t iat = claims["iat"];
  EXPECT_EQ(claims["exp"].get<int64_t>(), iat + 7200);
  EXPECT_EQ(claims["jti"].get<int64_t>(), (iat + 3600) * 1000);

  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/v1/boleto-hibrido/registrar-boleto");
  EXPECT_EQ(p["bearer"], kBradToken);
  EXPECT_EQ(p["assinatura_valida"], true) << p.value("assinatura_erro", "");
  std::vector<std::string> nomes;
  for (const auto& l : p["cabecalhos"]) {
    const std::string s = l.get<std::string>();
    const std::string nome = s.substr(0, s.find(':'));
    if (nome.rfind("X-Brad-", 0) == 0 || nome == "acess-token" || nome == "cpf-cnpj") nomes.push_back(nome);
  }
  EXPECT_EQ(nomes, (std::vector<std::string>{"X-Brad-Signature", "X-Brad-Nonce", "X-Brad-Timestamp", "X-Brad-Algorithm",
                                             "acess-token", "cpf-cnpj"}));
  const std::string nonce = Cabecalho(p, "X-Brad-Nonce");
  EXPECT_EQ(nonce, std::to_string((iat + 3600) * 1000));
  EXPECT_EQ(Cabecalho(p, "X-Brad-Algorithm"), "SHA256");
  EXPECT_EQ(Cabecalho(p, "cpf-cnpj"), "11222333000181");
  const std::string instante = Cabecalho(p, "X-Brad-Timestamp");
  EXPECT_TRUE(std::regex_match(instante, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)"))) << instante;

  const std::string corpo = p["corpo"];
  const std::string texto = "POST\n/v1/boleto-hibrido/registrar-boleto\n\n" + corpo + "\n" + kBradToken + "\n" + nonce +
                            "\n" + instante + "\nSHA256";
  TToolSandbox juiz("vero-bb-juiz");
  juiz.Write("texto", texto);
  juiz.Write("assinatura", Base64UrlParaBytes(Cabecalho(p, "X-Brad-Signature")));
  EXPECT_EQ(juiz.Run("openssl dgst -sha256 -verify '" + chaves->Path("p.pem") + "' -signature '" +
                     juiz.Path("assinatura") + "' '" + juiz.Path("texto") + "'")
                .output,
            "Verified OK\n");
  const json o = json::parse(corpo);
  EXPECT_EQ(Membros(corpo).front(), "nuCPFCNPJ");
  EXPECT_EQ(Membros(corpo).back(), "endEletronicoSacadorAvalista");
  EXPECT_EQ(o["nuNegociacao"], "142000000000016910");
  EXPECT_EQ(o["vlNominalTitulo"], 123456);

  // The client id travels as "acess-token" and in the assertion: masked too.
  ServeESemSegredos(*c, {kBradSegredo, kBradToken, tk["formulario"][1][1].get<std::string>()}, {envio}, {kBradID});
}

// A token exchange that fails (nothing listens at the token host): the
// failure's dump of the request keeps the signed assertion and the client
// id masked, and the program serves on.
TEST_F(BoletoWSBancos, BradescoAssinaturaFalhaSemSegredo) {
  Servidor().Reiniciar();
  auto c = Iniciar("[Bradesco]\r\nHomologacao=" + Servidor().URL("api") + "\r\nTokenHomologacao=https://127.0.0.1:" +
                   std::to_string(PortaLivre()) + "/bancos/token\r\n");
  ASSERT_TRUE(c);
  const std::string config = std::string(kCedenteBradesco) + "TipoCobranca=7\r\n[WebService]\r\nClientID=" + kBradID +
                             "\r\nClientSecret=" + kBradSegredo + "\r\nAmbiente=1\r\nUseCertificateHTTP=0\r\n"
                             "ArquivoKEY=" + Home() + "k.pem\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + config + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + std::string(kTituloBradesco) + "\",)"), Ok(""));
  const std::string envio = Pedir(*c, "BOLETO.EnviarBoleto(0)");
  EXPECT_TRUE(envio.starts_with("ERRO: Falha ao Enviar Boleto. \r\n")) << envio;
  EXPECT_TRUE(Servidor().Pedidos().empty());
  const std::string logWS = LerArquivo(Home() + "ws/ArqBoletoWS.log");
  EXPECT_NE(logWS.find("Falha Envio"), std::string::npos) << logWS;
  // A JWT's first two parts start so: {"alg... and {"aud...
  EXPECT_EQ(logWS.find("assertion=eyJ"), std::string::npos) << logWS;
  ServeESemSegredos(*c, {kBradSegredo}, {envio}, {kBradID});
}

// The integration service chosen by the assignor serves a bank with a
// client of its own (Itaú) and one without (Banco do Brasil's plain type):
// account step, existence query by the bank's printed nosso número, then
// the billet; a billet the service already holds is not sent again.
TEST_F(BoletoWSBancos, KobanaPorBanco) {
  struct TCaso {
    const char* Nome;
    const char* Banco;     // [Banco] and the account's keys
    int Numero;            // the bank's number in the account payload
    std::string Chave;     // the printed nosso número, letters and digits
    const char* NossoNumero;  // "our_number" as the bank formats it
    bool JaExiste;
  };
  const TCaso casos[] = {
      {"Itau", "TipoCobranca=8\r\n", 341, "109" "00000077" + std::to_string(Modulo10("1234" "12345" "109" "00000077")),
       "00000077", false},
      {"Banco do Brasil sem cliente", "TipoCobranca=1\r\n", 1, "12345670000000077", "0000000077", false},
      {"ja registrado", "TipoCobranca=1\r\n", 1, "12345670000000077", "0000000077", true},
  };
  Servidor().Reiniciar();
  auto c = Iniciar("[Kobana]\r\nProducao=" + Servidor().URL("api") + "/pr\r\nSandBox=" + Servidor().URL("api") +
                   "/sb\r\n");
  ASSERT_TRUE(c);
  int rodada = 0;
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    Servidor().Reiniciar();
    const std::string base = "/bancos/api/sb";
    Servidor().DefinirCenario(
        {{"tokens_aceitos", json::array({kKobanaSegredo})},
         {"rodada", ++rodada},
         {"respostas",
          json::array({{{"metodo", "POST"}, {"caminho", base + "/v2/vozu/accounts/find_or_create"},
                        {"corpo", R"({"data":{"bank_billet_account_id":4321,"account_uid":"acc-uid-9"}})"}},
                       {{"metodo", "GET"}, {"caminho", base + "/v1/bank_billets"},
                        {"corpo", k.JaExiste ? R"([{"id":5}])" : "[]"}},
                       {{"metodo", "POST"}, {"caminho", base + "/v1/bank_billets"}, {"codigo", 201},
                        {"corpo", R"({"id":77,"barcode":"00191000000000","line":"00190.00009 01234.567004",)"
                                  R"("processed_our_number":"0000000123","expire_at":"2026-03-20",)"
                                  R"("amount":250.0,"document_number":"NF77"})"}}})}});
    const std::string config =
        CedenteINI("CONVENIO=1234567\r\nIntegradoraBoleto=1\r\n",
                   "Agencia=1234\r\nDigitoAgencia=5\r\nConta=12345\r\nDigitoConta=1\r\n", k.Banco) +
        "[WebService]\r\nClientSecret=" + kKobanaSegredo + "\r\nAmbiente=1\r\n";
    EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + config + "\")"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.LimparLista"), Ok(""));
    EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + TituloINI("109", "NF77") + "\",)"), Ok(""));
    const std::string envio = Pedir(*c, "BOLETO.EnviarBoleto(0)");
    ASSERT_TRUE(envio.starts_with("OK: ")) << envio << json(Servidor().Pedidos()).dump()
                                       << LerArquivo(Home() + "ws/ArqBoletoWS.log");

    const auto p = Servidor().Pedidos();
    ASSERT_EQ(p.size(), k.JaExiste ? 2u : 3u) << json(p).dump();
    EXPECT_EQ(p[0]["metodo"], "POST");
    EXPECT_EQ(p[0]["caminho"], base + "/v2/vozu/accounts/find_or_create");
    EXPECT_EQ(Cabecalho(p[0], "authorization"), std::string("Bearer ") + kKobanaSegredo);
    EXPECT_EQ(p[0]["json"]["payload"]["Banco"], k.Numero);
    EXPECT_EQ(p[0]["json"]["payload"]["Convenio"], "1234567");
    EXPECT_EQ(p[1]["metodo"], "GET");
    EXPECT_EQ(p[1]["caminho"], base + "/v1/bank_billets?bank_billet_account_id=4321&processed_our_number_raw=" + k.Chave);
    EXPECT_EQ(p[1]["corpo"], "");
    if (k.JaExiste) {
      EXPECT_EQ(ValorIni(envio.substr(4), "REGISTRO1", "HTTPResultCode"), "0") << envio;
    } else {
      const json& b = p[2];
      EXPECT_EQ(b["metodo"], "POST");
      EXPECT_EQ(b["caminho"], base + "/v1/bank_billets");
      EXPECT_TRUE(b["bearer_valido"].get<bool>());
      EXPECT_EQ(Cabecalho(b, "X_ACCOUNT_UID"), "acc-uid-9");
      EXPECT_EQ(Cabecalho(b, "Accept"), "application/json");
      const std::vector<std::string> m = Membros(b["corpo"]);
      ASSERT_EQ(m.size(), 34u) << b["corpo"];
      EXPECT_EQ(m.front(), "bank_billet_account_id");
      EXPECT_EQ(m[12], "customer_email_cc");
      EXPECT_EQ(m.back(), "document_number");
      const json& o = b["json"];
      EXPECT_EQ(o["bank_billet_account_id"], 4321);
      EXPECT_EQ(o["amount"], 250.0);
      EXPECT_EQ(o["expire_at"], "2026-03-20");
      EXPECT_EQ(o["document_date"], "2026-03-01");
      EXPECT_EQ(o["customer_person_name"], "Pagador Vero");
      EXPECT_EQ(o["customer_zipcode"], "13010000");
      EXPECT_EQ(o["document_type"], "02");
      EXPECT_EQ(o["our_number"], k.NossoNumero);
      EXPECT_EQ(o["document_number"], "NF77");
      EXPECT_EQ(ValorIni(envio.substr(4), "REGISTRO1", "HTTPResultCode"), "201") << envio;
      EXPECT_EQ(ValorIni(envio.substr(4), "REGISTRO1", "IDLinhaDig"), "00190.00009 01234.567004") << envio;
      EXPECT_EQ(ValorIni(envio.substr(4), "TITULORETORNO1", "Vencimento"), "20/03/2026") << envio;
    }
    ServeESemSegredos(*c, {kKobanaSegredo}, {envio});
  }
}

// A Cora write-off of a title without the service's id is refused before
// the write-off goes out, and the program serves on.
TEST_F(BoletoWSBancos, CoraBaixaSemId) {
  Servidor().Reiniciar();
  Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", "cora-id-3390"}, {"client_secret", ""}}})}});
  auto c = Iniciar("[Cora]\r\nHomologacao=" + Servidor().URL("api", "", true) +
                   "\r\nTokenHomologacao=" + Servidor().URL("token", "", true) + "\r\n");
  ASSERT_TRUE(c);
  const std::string config =
      CedenteINI("", "Agencia=0001\r\nDigitoAgencia=9\r\nConta=1234567\r\nDigitoConta=8\r\n", "TipoCobranca=60\r\n") +
      "[WebService]\r\nClientID=cora-id-3390\r\nAmbiente=1\r\nUseCertificateHTTP=1\r\nArquivoCRT=" + Home() +
      "c.pem\r\nArquivoKEY=" + Home() + "ck.pem\r\n";
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + config + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + TituloINI("1") + "\",)"), Ok(""));
  const std::string baixa = Pedir(*c, "BOLETO.EnviarBoleto(2)");
  EXPECT_EQ(baixa, Erro("Falha ao Enviar Boleto. \r\nErro: Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente"));
  // Refused while the request is built: not even the token went out.
  EXPECT_EQ(Servidor().Pedidos().size(), 0u) << json(Servidor().Pedidos()).dump();
  EXPECT_EQ(Pedir(*c, "BOLETO.TotalTitulosLista"), Ok("1"));
}

// One registration per bank client: the assignor configured, one title
// included and sent against the stand-in with its scripted token and
// answer; the token exchange and the registration's method, path, headers
// and characteristic members; the answer read into the OK text; no
// credential in the web-service log or the answer; the program serves on.
struct TCasoRegistro {
  const char* Nome;
  std::string Servicos;  // the service-address file
  json Cenario;
  std::string Config;    // ConfigurarDados' INI
  std::string Carteira;
  std::string NossoNumero;  // the title's
  int Ambiente;             // the program's: what the send uses
  size_t Pedidos;        // requests in all, the registration the last
  const char* CaminhoToken;  // the first request's path; empty: no token exchange
  json FormularioToken;      // null: not checked
  const char* Metodo;
  std::string Caminho;
  std::vector<std::string> Cabecalhos;  // lines the registration carries
  std::vector<std::pair<std::string, json>> Membros;  // JSON pointer, value
  std::vector<std::array<std::string, 3>> Leitura;    // section, key, value
  std::vector<std::string> Segredos;
  std::vector<std::string> DoBanco;
};

json Roteiro(const std::string& metodo, const std::string& caminho, int codigo, const std::string& corpo) {
  return {{"metodo", metodo}, {"caminho", caminho}, {"codigo", codigo}, {"corpo", corpo}};
}

std::string TokenRoteirizado(const std::string& token) {
  return R"({"access_token":")" + token + R"(","token_type":"Bearer","expires_in":3600})";
}

std::vector<TCasoRegistro> CasosRegistro() {
  TServidorBancos& s = TServidorBancos::Instancia();
  const std::string conta = "Agencia=0001\r\nDigitoAgencia=9\r\nConta=000123\r\nDigitoConta=4\r\n";
  std::vector<TCasoRegistro> casos;
  casos.push_back(
      {"SicoobV3",
       "[SicoobV3]\r\nHomologacao=" + s.URL("api") + "\r\nTokenSandbox=sic3-sandbox-tok-4417\r\n",
       {{"tokens_aceitos", json::array({"sic3-sandbox-tok-4417"})},
        {"respostas",
         json::array({Roteiro("POST", "/bancos/api/sicoob/sandbox/cobranca-bancaria/v3/boletos", 200,
                              R"({"resultado":{"numeroCliente":25546454,"codigoBarras":"75691000",)"
                              R"("linhaDigitavel":"75690.0000","nossoNumero":"","dataVencimento":"2026-03-20",)"
                              R"("dataEmissao":"2026-03-01","codigoEspecieDocumento":"DM","valor":250,)"
                              R"("seuNumero":"NF77","identificacaoBoletoEmpresa":" SEU77 "}})")})}},
       CedenteINI("CodigoCedente=25546454\r\nMODALIDADE=1\r\nCODTRANSMISSAO=778\r\n",
                  "Agencia=4327\r\nDigitoAgencia=0\r\nConta=12345\r\nDigitoConta=6\r\n", "TipoCobranca=12\r\n") +
           "[WebService]\r\nClientID=cli-sicoob3\r\nScope=boletos_inclusao\r\nAmbiente=1\r\nVersaoDF=3\r\n"
           "UseCertificateHTTP=0\r\n",
       "1", "77", 1, 1, "", nullptr, "POST", "/bancos/api/sicoob/sandbox/cobranca-bancaria/v3/boletos",
       {"client_id: cli-sicoob3", "Authorization: Bearer sic3-sandbox-tok-4417", "Accept: application/json"},
       {{"/numeroCliente", 25546454}, {"/codigoModalidade", 1}, {"/dataVencimento", "2026-03-20"},
        {"/numeroContratoCobranca", 778}},
       {{{"REGISTRO1", "HTTPResultCode", "200"}},
        {{"REGISTRO1", "IDCodBarras", "75691000"}},
        {{"TITULORETORNO1", "SeuNumero", "SEU77"}},
        {{"TITULORETORNO1", "Vencimento", "20/03/2026"}}},
       {"sic3-sandbox-tok-4417"},
       {}});
  casos.push_back(
      {"Safra",
       "[Safra]\r\nHomologacao=" + s.URL("api", "/hm") + "\r\nTokenHomologacao=" + s.URL("token", "/hm") + "\r\n",
       {{"usuarios", json::array({{{"username", "safra-user"}, {"password", "S3nh4-Safra-bb"}}})},
        {"access_token", "safra-tok-90127"},
        {"respostas",
         json::array({Roteiro("POST", "/bancos/api/hm/gateway/cobrancas/v1/boletos", 200,
                              R"({"data":{"codigoBarras":"42291000000000000000000000000000000000000000",)"
                              R"("numero":"000123456789","numeroCliente":"SEU77"}})")})}},
       CedenteINI("", conta, "TipoCobranca=20\r\n") +
           "[WebService]\r\nClientID=safra-id\r\nClientSecret=S3nh4-Safra-bb\r\nKeyUser=safra-user\r\n"
           "Ambiente=1\r\nUseCertificateHTTP=0\r\n",
       "1", "77", 1, 2, "/bancos/token/hm/gateway/v1/oauth2/token",
       json::parse(R"([["client_id","safra-id"],["username","safra-user"],["password","S3nh4-Safra-bb"],)"
                   R"(["refresh_token",""],["grant_type","password"]])"),
       "POST", "/bancos/api/hm/gateway/cobrancas/v1/boletos",
       {"Safra-Correlation-ID: 24bc20f6-3b24-7568-b494-8ff527cd1b1b", "Authorization: Bearer safra-tok-90127",
        "Accept: application/json"},
       {{"/agencia", "00001"}, {"/documento/dataVencimento", "2026-03-20"}, {"/documento/valor", 250},
        {"/documento/pagador/tipoPessoa", "F"}, {"/documento/pagador/numeroDocumento", "12345678909"}},
       {{{"REGISTRO1", "HTTPResultCode", "200"}},
        {{"REGISTRO1", "IDNossoNum", "000123456789"}},
        {{"TITULORETORNO1", "CodBarras", "42291000000000000000000000000000000000000000"}},
        {{"TITULORETORNO1", "SeuNumero", "SEU77"}}},
       {"S3nh4-Safra-bb", "safra-tok-90127", "c2FmcmEtaWQ6UzNuaDQtU2FmcmEtYmI="},
       {}});
  casos.push_back(
      {"C6",
       "[C6]\r\nSandBox=" + s.URL("api", "/sb") + "\r\nTokenSandBox=" + s.URL("token", "/sb") + "\r\n",
       {{"clientes", json::array({{{"client_id", "c6-id"}, {"client_secret", "c6-S3gr3d0-bb"}}})},
        {"access_token", "c6-tok-33810"},
        {"respostas",
         json::array({Roteiro("POST", "/bancos/api/sb/v1/bank_slips", 200,
                              R"({"id":"c6-slip-1","bar_code":"3369.1234 5678","digitable_line":"33690.12345 67890",)"
                              R"("our_number":"000000000123","billing_scheme":"3","due_date":"2026-03-20",)"
                              R"("external_reference_id":"SEU77"})")})}},
       CedenteINI("", conta, "TipoCobranca=43\r\n") +
           "[WebService]\r\nClientID=c6-id\r\nClientSecret=c6-S3gr3d0-bb\r\nAmbiente=1\r\nUseCertificateHTTP=0\r\n",
       "15", "0", 1, 2, "/bancos/token/sb/v1/auth",
       json::parse(R"([["client_id","c6-id"],["client_secret","c6-S3gr3d0-bb"],["grant_type","client_credentials"]])"),
       "POST", "/bancos/api/sb/v1/bank_slips/",
       {"partner-software-name: ProjetoVozu", "Authorization: Bearer c6-tok-33810", "Accept: application/json"},
       {{"/external_reference_id", "SEU77"}, {"/amount", 250}, {"/due_date", "2026-03-20"},
        {"/payer/tax_id", "12345678909"}},
       {{{"REGISTRO1", "HTTPResultCode", "200"}},
        {{"TITULORETORNO1", "NossoNumeroCorrespondente", "c6-slip-1"}},
        {{"TITULORETORNO1", "NossoNumero", "000000000123"}},
        {{"TITULORETORNO1", "LinhaDig", "336901234567890"}}},
       {"c6-S3gr3d0-bb", "c6-tok-33810"},
       {}});
  casos.push_back(
      {"Cresol",
       "[Cresol]\r\nProducao=" + s.URL("api") + "\r\nTokenProducao=" + s.URL("token") +
           "\r\nClientID=onalxvKrv\r\nClientSecret=cresol-integ-5521\r\n",
       {{"usuarios", json::array({{{"username", "coop-user"}, {"password", "coop-pass-bb"}}})},
        {"access_token", "cresol-tok-71093"},
        {"respostas",
         json::array({Roteiro("POST", "/bancos/api/titulos", 200,
                              R"([{"id":"98765","codigoBarras":"13391000000000250000000000000000000000000000",)"
                              R"("linhaDigitavel":"13390.00000 00000.000000 00000.000000 1 00000000025000",)"
                              R"("nossoNumero":"000123","dtVencimento":"2026-03-20","idEspecie":2,)"
                              R"("dtDocumento":"2026-03-01T10:00:00","valorNominal":250}])")})}},
       CedenteINI("", conta, "TipoCobranca=41\r\n") +
           "[WebService]\r\nClientID=coop-user\r\nClientSecret=coop-pass-bb\r\nScope=cobranca.write\r\n"
           "KeyUser=x-api-key: chave-cresol-77\r\nAmbiente=0\r\nUseCertificateHTTP=0\r\n",
       "1", "77", 0, 2, "/bancos/token/auth/realms/cresol/protocol/openid-connect/token",
       json::parse(R"([["client_id","onalxvKrv"],["scope","cobranca.write"],["client_secret","cresol-integ-5521"],)"
                   R"(["username","coop-user"],["password","coop-pass-bb"],["grant_type","password"]])"),
       "POST", "/bancos/api/titulos/",
       {"x-api-key: chave-cresol-77", "Authorization: Bearer cresol-tok-71093", "Accept: application/json"},
       {{"/0/docPagador", "12345678909"}, {"/0/dtVencimento", "2026-03-20"}, {"/0/valorNominal", 250},
        {"/0/numeroDocumento", "NF77"}},
       {{{"REGISTRO1", "HTTPResultCode", "200"}},
        {{"TITULORETORNO1", "NossoNumeroCorrespondente", "98765"}},
        {{"TITULORETORNO1", "NossoNumero", "000123"}},
        {{"TITULORETORNO1", "Vencimento", "20/03/2026"}}},
       {"coop-pass-bb", "cresol-integ-5521", "cresol-tok-71093"},
       {"chave-cresol-77"}});
  casos.push_back(
      {"Banrisul",
       "[Banrisul]\r\nProducao=" + s.URL("livre") + "\r\n",
       {{"respostas",
         json::array({Roteiro("POST", "/bancos/livre/auth/oauth/v2/token", 200, TokenRoteirizado("banri-tok-20664")),
                      Roteiro("POST", "/bancos/livre/cobranca/v1/boletos", 201,
                              R"({"retorno":"01","titulo":{"nosso_numero":"12345678","codigo_barras":"04191000",)"
                              R"("linha_digitavel":"04190.00000","beneficiario":{"codigo":"0012345"}}})")})}},
       CedenteINI("CONVENIO=0012345\r\n", conta, "TipoCobranca=13\r\n") +
           "[WebService]\r\nClientID=banri-id\r\nClientSecret=banri-segredo-bb\r\nScope=boletos\r\nAmbiente=0\r\n"
           "UseCertificateHTTP=0\r\n",
       "1", "77", 0, 2, "/bancos/livre/auth/oauth/v2/token",
       json::parse(R"([["grant_type","client_credentials"],["scope","boletos"]])"), "POST",
       "/bancos/livre/cobranca/v1/boletos",
       {"bergs-beneficiario: 0012345", "Authorization: Bearer banri-tok-20664", "Accept: application/json"},
       {{"/ambiente", "P"}, {"/titulo/data_vencimento", "2026-03-20"}, {"/titulo/valor_nominal", "250.00"},
        {"/titulo/pagador/cpf_cnpj", "12345678909"}},
       {{{"REGISTRO1", "HTTPResultCode", "201"}},
        {{"REGISTRO1", "IDNossoNum", "0012345678"}},
        {{"TITULORETORNO1", "NossoNumeroCorrespondente", "0012345678"}},
        {{"TITULORETORNO1", "CodBarras", "04191000"}}},
       // The Basic pair "banri-id:banri-segredo-bb".
       {"banri-segredo-bb", "banri-tok-20664", "YmFucmktaWQ6YmFucmktc2VncmVkby1iYg=="},
       {}});
  casos.push_back(
      {"BTGPactual",
       "[BTGPactual]\r\nSandBox=" + s.URL("api", "/sb") + "\r\nTokenSandBox=" + s.URL("livre", "/auth") + "\r\n",
       {{"tokens_aceitos", json::array({"btg-tok-48120"})},
        {"respostas",
         json::array({Roteiro("POST", "/bancos/livre/auth/oauth2/token", 200, TokenRoteirizado("btg-tok-48120")),
                      Roteiro("POST", "/bancos/api/sb/v1/bank-slips/", 202,
                              R"([{"ourNumber":"0001234","ourNumberDigit":"5","bankSlipId":"bs-9",)"
                              R"("dueDate":"2026-03-20","createdAt":"2026-03-01T09:00:00","amount":250,)"
                              R"("status":"CREATED","digitableLine":"20890.0001","barCode":"2089000"}])")})}},
       CedenteINI("CONVENIO=30306294\r\n", conta, "TipoCobranca=49\r\n") +
           "[WebService]\r\nClientID=btg-id\r\nClientSecret=S3gr3d0-btg-bb\r\nAmbiente=1\r\n",
       "1", "77", 1, 2, "/bancos/livre/auth/oauth2/token",
       json::parse(R"([["grant_type","authorization_code"],["response_type","code"],["client_id","btg-id"],)"
                   R"(["prompt","login HTTP/1.1"]])"),
       "POST", "/bancos/api/sb/v1/bank-slips/?accountId=30306294",
       {"Accept-Encoding: gzip, deflate, compress", "Authorization: Bearer btg-tok-48120"},
       {{"/amount", 250}, {"/dueDate", "2026-03-20"}, {"/referenceNumber", "SEU77"}, {"/payer/taxId", "12345678909"}},
       {{{"REGISTRO1", "HTTPResultCode", "202"}},
        {{"TITULORETORNO1", "NossoNumero", "00012345"}},
        {{"TITULORETORNO1", "SeuNumero", "bs-9"}},
        {{"TITULORETORNO1", "Vencimento", "20/03/2026"}}},
       {"S3gr3d0-btg-bb", "btg-tok-48120"},
       {}});
  casos.push_back(
      {"Asaas",
       "[Asaas]\r\nSandBox=" + s.URL("livre", "/sb") + "\r\n",
       {{"respostas",
         json::array({Roteiro("GET", "/bancos/livre/sb/v3/customers", 200, R"({"data":[{"id":"cus_1"}]})"),
                      Roteiro("POST", "/bancos/livre/sb/v3/payments", 200,
                              R"({"id":"pay_123","customer":"cus_1","dateCreated":"2026-03-01","value":250,)"
                              R"("dueDate":"2026-03-20","nossoNumero":"000045678","externalReference":"SEU77"})")})}},
       CedenteINI("", conta, "TipoCobranca=65\r\n") + "[WebService]\r\nKeyUser=aact-Chave9Secreta-bb\r\nAmbiente=2\r\n",
       "01", "0", 2, 2, "", nullptr, "POST", "/bancos/livre/sb/v3/payments",
       {"access_token: aact-Chave9Secreta-bb", "Accept: application/json"},
       {{"/customer", "cus_1"}, {"/billingType", "BOLETO"}, {"/value", 250}, {"/dueDate", "2026-03-20"},
        {"/externalReference", "SEU77"}},
       {{{"REGISTRO1", "HTTPResultCode", "200"}},
        {{"TITULORETORNO1", "NossoNumeroCorrespondente", "pay_123"}},
        {{"TITULORETORNO1", "SeuNumero", "SEU77"}},
        {{"TITULORETORNO1", "Vencimento", "20/03/2026"}}},
       {},
       {"aact-Chave9Secreta-bb"}});
  return casos;
}

const char* const kBancosRegistro[] = {"SicoobV3", "Safra", "C6", "Cresol", "Banrisul", "BTGPactual", "Asaas"};

class BoletoWSRegistro : public BoletoWSBancos, public ::testing::WithParamInterface<int> {};

TEST_P(BoletoWSRegistro, RegistroPorBanco) {
  Servidor().Reiniciar();
  const TCasoRegistro k = CasosRegistro().at(static_cast<size_t>(GetParam()));
  ASSERT_STREQ(k.Nome, kBancosRegistro[GetParam()]);
  Servidor().DefinirCenario(k.Cenario);
  auto c = Iniciar(k.Servicos, "Ambiente=" + std::to_string(k.Ambiente) + "\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + k.Config + "\")"), Ok(""));
  std::string titulo = TituloINI(k.Carteira);
  titulo.replace(titulo.find("NossoNumero=77"), 14, "NossoNumero=" + k.NossoNumero);
  EXPECT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + titulo + "\",)"), Ok(""));
  const std::string envio = Pedir(*c, "BOLETO.EnviarBoleto(0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio << json(Servidor().Pedidos()).dump()
                                       << LerArquivo(Home() + "ws/ArqBoletoWS.log");
  for (const auto& [secao, chave, valor] : k.Leitura)
    EXPECT_EQ(ValorIni(envio.substr(4), secao, chave), valor) << secao << "." << chave << "\n" << envio;

  const auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), k.Pedidos) << json(p).dump();
  if (*k.CaminhoToken != 0) {
    EXPECT_EQ(p[0]["metodo"], "POST");
    EXPECT_EQ(p[0]["caminho"], k.CaminhoToken);
    if (!k.FormularioToken.is_null()) {
      EXPECT_EQ(p[0]["formulario"], k.FormularioToken) << p[0].dump();
    }
  }
  const json& r = p.back();
  EXPECT_EQ(r["metodo"], k.Metodo);
  EXPECT_EQ(r["caminho"], k.Caminho);
  for (const std::string& linha : k.Cabecalhos) {
    const std::string nome = linha.substr(0, linha.find(':'));
    EXPECT_EQ(nome + ": " + Cabecalho(r, nome), linha) << r["cabecalhos"].dump();
  }
  const std::string corpo = r["corpo"];
  const json o = json::parse(corpo, nullptr, false);
  ASSERT_FALSE(o.is_discarded()) << corpo;
  for (const auto& [ponteiro, valor] : k.Membros) {
    const json::json_pointer jp(ponteiro);
    ASSERT_TRUE(o.contains(jp)) << ponteiro << "\n" << corpo;
    EXPECT_EQ(o.at(jp), valor) << ponteiro << "\n" << corpo;
  }
  ServeESemSegredos(*c, k.Segredos, {envio}, k.DoBanco);
}

INSTANTIATE_TEST_SUITE_P(Bancos, BoletoWSRegistro, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(kBancosRegistro[i.param]); });

}  // namespace
}  // namespace vero::monitor::caixapreta
