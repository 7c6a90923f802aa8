// Bank web services through the real program over TCP, against the banks'
// stand-in (the service-address file in the home folder points at it):
// Bradesco with mutual TLS and with signed requests, the integration
// service over a bank with a client of its own and one without, a billet
// the service already holds not sent again, a Cora write-off without the
// service's id refused before anything goes out. Every run logs at the
// paranoid level; afterwards no credential the stand-in received is in the
// web-service log, the monitor log or an answer, and the program serves on.

#include <nlohmann/json.hpp>
#include <string>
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
  std::unique_ptr<Cliente> Iniciar(const std::string& servicos) {
    GravarArquivo(Home() + "VidoZizaveServicosWS.ini", servicos);
    for (const char* nome : {"k.pem", "c.pem", "ck.pem"}) GravarArquivo(Home() + nome, chaves->Read(nome));
    Programa().Ambiente("SSL_CERT_FILE", Servidor().ArquivoAC());
    const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
    // The paranoid level: every header and body goes to the web-service log.
    Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[BOLETO]\r\nLogNivel=4\r\nPathGravarRegistro=" + Home() + "ws\r\n");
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

}  // namespace
}  // namespace vero::monitor::caixapreta
