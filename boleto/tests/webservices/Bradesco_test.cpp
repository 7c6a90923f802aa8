// The Bradesco client against the banks' stand-in in both modes: what went
// over the wire (token grant, method, path, headers, members in order), the
// request signature judged by openssl and the stand-in, then what the
// reader makes of small answers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/banks/Bradesco.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::rtl::EncodeDate;
using TOc = TVozuTipoOcorrencia;

namespace {

// The computer's clock stopped at a whole second when the test starts (the
// stand-in's PyJWT wants "exp" ahead of its own clock).
class TRelogioFixo : public TRelogioWS {
 public:
  // The value counts days, so multiplying by 86400 gives seconds, and rounding drops the fraction.
  // It is taken once per fixture, so the times the test computes match the ones the client puts in
  // its claims and headers.
  vero::rtl::TDateTime agora = std::round(vero::rtl::Now() * 86400) / 86400;
  vero::rtl::TDateTime Agora() const override { return agora; }
  // Returns at once, so pauses between batches cost the tests nothing.
  void Dormir(uint32_t) const override {}
};

// Seconds east of UTC of the computer's offset ("-03:00" gives -10800).
int64_t Deslocamento() {
  // Expects a sign, two digits, a colon and two digits. "-03:00" gives (3 * 60 + 0) * 60 = 10800,
  // then the sign. The sign is applied last so that it covers the minutes too: "-03:30" gives
  // -12600.
  const std::string o = vero::foundation::GetUTCSistema();
  const int64_t s = (std::stoi(o.substr(1, 2)) * 60 + std::stoi(o.substr(4, 2))) * 60;
  return o[0] == '-' ? -s : s;
}

// Turns the URL alphabet back into the usual one and restores the padding that JWT parts leave
// out, up to a multiple of four characters. It takes its argument by value because it edits it in
// place.
std::string Base64UrlDecode(std::string s) {
  for (char& c : s) c = c == '-' ? '+' : c == '_' ? '/' : c;
  while (s.size() % 4 != 0) s += '=';
  return vero::foundation::DecodeBase64(s);
}

// Lists the member names of the outer object in the order they were written. The parsed json value
// sorts its keys, so the order has to be caught while parsing. Keys of a top-level object arrive
// at depth 1 and nested ones deeper, so an object inside an array yields nothing unless its
// brackets are removed first.
std::vector<std::string> Membros(const std::string& texto) {
  std::vector<std::string> nomes;
  json::parser_callback_t cb = [&](int profundidade, json::parse_event_t e, json& v) {
    if (e == json::parse_event_t::key && profundidade == 1) nomes.push_back(v.get<std::string>());
    // Returning true keeps the value; false would make the parser discard it.
    return true;
  };
  const json lido = json::parse(texto, cb);
  EXPECT_FALSE(lido.is_discarded());
  return nomes;
}

class Bradesco : public vero::testsupport::TTesteClienteWS {
 protected:
  // Makes the key files once for the whole suite, so the RSA pair is not generated again for each
  // test. k.pem signs and p.pem verifies; c.pem and ck.pem are the client certificate and its key.
  static void SetUpTestSuite() {
    chaves = new vero::testsupport::TToolSandbox("vero-bradesco-chaves");
    chaves->Must("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out k.pem 2>/dev/null && "
                 "openssl pkey -in k.pem -pubout -out p.pem");
    vero::testsupport::ExtrairParClienteTeste(*chaves, "c.pem", "ck.pem");
  }
  static void TearDownTestSuite() {
    delete chaves;
    chaves = nullptr;
  }

  void SetUp() override {
    Servidor().Reiniciar();
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    TVozuCedente* c = boleto.Cedente();
    c->SetCNPJCPF("12.345.678/0001-95");
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetAgencia("1234");
    c->SetConta("0005678");
    c->CodigoCedente = "998877";
    c->Modalidade = "02";
    c->CedenteWS()->ClientID = "brad-cliente-77";
    c->CedenteWS()->ClientSecret = "brad-S3gredo";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->ArquivoKEY = chaves->Path("k.pem");
    ws->SetUseCertificateHTTP(false);
    LogParanoico();
  }

  // The values are chosen to show conversions: accents to strip, a postal code to split, a phone
  // with punctuation, and amounts with fractions that become cents. The due date and the last
  // payment date are ten days apart.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC-9";
    t->SeuNumero = "SEU-9";
    t->SetCarteira("09");
    t->SetNossoNumero("4321");
    t->EspecieDoc = "CC";
    t->DataDocumento = EncodeDate(2024, 5, 2);
    t->SetVencimento(EncodeDate(2024, 6, 10));
    t->DataLimitePagto = EncodeDate(2024, 6, 20);
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(123.45));
    t->ValorAbatimento = vero::rtl::Currency::FromDouble(1.5);
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "José Pagador";
    s->CNPJCPF = "123.456.789-09";
    s->Pessoa = TVozuPessoa::pFisica;
    s->Logradouro = "Rua São João";
    s->Numero = "45";
    s->Bairro = "Centro";
    s->Cidade = "Osasco";
    s->UF = "SP";
    s->CEP = "06029-900";
    s->Email = "p@vero.test";
    s->Fone = "(11) 3684-4011";
    return t;
  }

  // A dispatcher on the fixed clock whose client speaks to the stand-in;
  // with ACertificado the listener that demands the client certificate.
  std::unique_ptr<TBoletoWS> Despachante(bool ACertificado = false) {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->Relogio = &relogio;
    // The client has to exist before its hosts can be redirected. Enviar later finds the pair
    // already made for this bank and keeps it, so the redirected client is the one that sends.
    ws->CriarClasses(TVozuTipoCobranca::cobBradesco);
    cliente = dynamic_cast<TBoletoW_Bradesco*>(ws->ClienteWS());
    EXPECT_NE(cliente, nullptr);
    cliente->HostProducao = cliente->HostSandBox = cliente->HostHomologacao = Servidor().URL("api", "", ACertificado);
    cliente->HostTokenProducao = cliente->HostTokenSandBox = cliente->HostTokenHomologacao =
        Servidor().URL("token", "", ACertificado);
    return ws;
  }

  static vero::testsupport::TToolSandbox* chaves;
  TRelogioFixo relogio;
  // Points to the client held by the dispatcher that Despachante returned, so it is valid only
  // while that dispatcher lives.
  TBoletoW_Bradesco* cliente = nullptr;
};

vero::testsupport::TToolSandbox* Bradesco::chaves = nullptr;

// Follows one registration through signature mode: a signed assertion buys a token, the token and
// the same key sign the request, and the answer fills the title's record.
TEST_F(Bradesco, AssinaturaTokenJWTEPedidoAssinado) {
  const std::string publica = vero::testsupport::LerArquivoTeste(chaves->Path("p.pem"));
  const std::string aud = Servidor().URL("token") + "/auth/server/v1.1/token";
  Servidor().DefinirCenario(
      {{"chave_publica", publica},
       {"aud", aud},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/v1/boleto-hibrido"}, {"codigo", 201},
                                   {"corpo", R"({"ctitloCobrCdent":"00000004321","codBarras10":"<nnWWnNnwwN>",
"linhaDig10":"23790.12345 67890","codStatus10":"01","snumero10":"DOC-9","dataReg10":"2024-05-31",
"dataEmis10":"2024-05-02","valMoeda10":12345,"dataVencto10":"2024-06-10","iconcPgtoSpi":"tx-1",
"wqrcdPdraoMercd":"000201emv"})"}}})}});
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());

  const auto pedidos = Servidor().Pedidos();
  // Stops the test here if the count is wrong, since both entries are indexed below.
  ASSERT_EQ(pedidos.size(), 2u);
  // The token: an assertion PyJWT accepts on the stand-in, claims literal.
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["caminho"], "/bancos/token/auth/server/v1.1/token");
  EXPECT_EQ(tk["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
  ASSERT_EQ(tk["jwt"]["valido"], true) << tk["jwt"].dump();
  // The clock holds local time, so the offset has to come off to reach UTC. At -03:00 the offset
  // is -10800, and subtracting it adds three hours.
  const int64_t ts = vero::rtl::DateTimeToUnix(relogio.agora, true) - Deslocamento();
  const json& claims = tk["jwt"]["claims"];
  // The assertion is valid from one hour before the clock to one hour after it, and jti is the
  // same instant in milliseconds.
  EXPECT_EQ(claims, json({{"aud", aud}, {"sub", "brad-cliente-77"}, {"iat", ts - 3600}, {"exp", ts + 3600},
                          {"jti", ts * 1000}, {"ver", "1.1"}}));
  // The second form field holds the assertion, three parts joined by dots, and the cut keeps the
  // middle one. In "aa.bbb.c" the dots are at 2 and 6, so the text from 3 with length 6 - 2 - 1
  // gives "bbb". The comparison of claims above ignores order, which is why the names are checked
  // again here.
  EXPECT_EQ(Membros(Base64UrlDecode(
                tk["formulario"][1][1].get<std::string>().substr(tk["formulario"][1][1].get<std::string>().find('.') + 1,
                                                                 std::string::npos)
                    .substr(0, tk["formulario"][1][1].get<std::string>().rfind('.') -
                                   tk["formulario"][1][1].get<std::string>().find('.') - 1))),
            (std::vector<std::string>{"aud", "sub", "iat", "exp", "jti", "ver"}));
  EXPECT_TRUE(TemCabecalho(tk, "Accept-Encoding: gzip, deflate, br"));
  EXPECT_TRUE(TemCabecalho(tk, "Accept-Charset: UTF-8"));

  // The request: method, path, the signature headers in order.
  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/v1/boleto-hibrido/registrar-boleto");
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  // The nonce repeats the value of the token's jti, since both come from the stopped clock.
  const std::string nonce = std::to_string(ts * 1000);
  // Local time followed by its offset, as in 2024-05-02T10:20:30-03:00. In this format "mm" is the
  // month and "nn" the minutes.
  const std::string instante = vero::rtl::FormatDateTime("yyyy-mm-dd", relogio.agora) + "T" +
                               vero::rtl::FormatDateTime("hh:nn:ss", relogio.agora) + vero::foundation::GetUTCSistema();
  // Collects the signing headers in the order they arrived. The signature's value changes with the
  // key and the token, so its name alone goes in the list and its value is kept apart for openssl.
  std::vector<std::string> brad;
  std::string assinatura;
  for (const auto& c : p["cabecalhos"]) {
    const std::string l = c.get<std::string>();
    // Searching backwards from position 0 can match only at the start, so each of these is a
    // prefix test.
    if (l.rfind("X-Brad-", 0) == 0 || l.rfind("acess-token", 0) == 0 || l.rfind("cpf-cnpj", 0) == 0)
      brad.push_back(l.rfind("X-Brad-Signature: ", 0) == 0 ? "X-Brad-Signature" : l);
    // 18 is the length of "X-Brad-Signature: ", blank included.
    if (l.rfind("X-Brad-Signature: ", 0) == 0) assinatura = l.substr(18);
  }
  EXPECT_EQ(brad, (std::vector<std::string>{"X-Brad-Signature", "X-Brad-Nonce: " + nonce, "X-Brad-Timestamp: " + instante,
                                            "X-Brad-Algorithm: SHA256", "acess-token: brad-cliente-77",
                                            "cpf-cnpj: 12345678000195"}));
  EXPECT_EQ(p["assinatura_valida"], true) << p.value("assinatura_erro", "");
  EXPECT_TRUE(TemCabecalho(p, "Accept: */*"));

  // The eight lines, written here, judged by openssl with the public key.
  const std::string corpo = p["corpo"];
  // The lines are the method, the path, an empty line, the body, the token, the nonce, the time
  // and the algorithm. The signed path starts at /v1, without the /bancos/api that the wire path
  // has in front, and no line break follows the last line.
  const std::string texto = "POST\n/v1/boleto-hibrido/registrar-boleto\n\n" + corpo + "\n" +
                            p["bearer"].get<std::string>() + "\n" + nonce + "\n" + instante + "\nSHA256";
  EXPECT_EQ(cliente->TextoAssinado, texto);
  pasta.Write("texto", texto);
  // openssl reads the signature as raw bytes, so the header's text is decoded before it is
  // written.
  pasta.Write("assinatura", Base64UrlDecode(assinatura));
  // openssl exits with 0 only when the signature fits the text, so a single changed byte in either
  // file fails here.
  EXPECT_EQ(std::system(("openssl dgst -sha256 -verify " + chaves->Path("p.pem") + " -signature " +
                         pasta.Path("assinatura") + " " + pasta.Path("texto") + " >/dev/null")
                            .c_str()),
            0);

  // The plain body: members in order, values from the title.
  EXPECT_EQ(Membros(corpo),
            (std::vector<std::string>{
                "nuCPFCNPJ", "filialCPFCNPJ", "ctrlCPFCNPJ", "idProduto", "nuNegociacao", "nuTitulo", "nuCliente",
                "dtEmissaoTitulo", "dtVencimentoTitulo", "tpVencimento", "vlNominalTitulo", "cdEspecieTitulo",
                "controleParticipante", "percentualJuros", "vlJurosc", "qtdeDiasJuros", "percentualMulta", "vlMulta",
                "qtdeDiasMulta", "percentualDesconto1", "vlDesconto1", "dataLimiteDesconto1", "percentualDesconto2",
                "vlDesconto2", "dataLimiteDesconto2", "percentualDesconto3", "vlDesconto3", "dataLimiteDesconto3",
                "vlAbatimento", "vlIOF", "nomePagador", "logradouroPagador", "nuLogradouroPagador", "cepPagador",
                "complementoCepPagador", "bairroPagador", "municipioPagador", "ufPagador", "cdIndCpfcnpjPagador",
                "nuCpfcnpjPagador", "nomeSacadorAvalista", "logradouroSacadorAvalista", "cepSacadorAvalista",
                "complementoCepSacadorAvalista", "bairroSacadorAvalista", "municipioSacadorAvalista",
                "ufSacadorAvalista", "cdIndCpfcnpjSacadorAvalista", "nuCpfcnpjSacadorAvalista",
                "endEletronicoSacadorAvalista"}));
  const json o = json::parse(corpo);
  // The CNPJ 12.345.678/0001-95 is sent in three pieces: root, branch and check digits.
  EXPECT_EQ(o["nuCPFCNPJ"], "12345678");
  EXPECT_EQ(o["filialCPFCNPJ"], "0001");
  EXPECT_EQ(o["ctrlCPFCNPJ"], "95");
  EXPECT_EQ(o["idProduto"], "09");
  // The branch 1234 comes first, then the account 0005678 filled with zeros to 14 digits, which
  // makes 18 in all.
  EXPECT_EQ(o["nuNegociacao"], "123400000000005678");
  EXPECT_EQ(o["nuCliente"], "DOC-9");
  EXPECT_EQ(o["dtEmissaoTitulo"], "02.05.2024");
  EXPECT_EQ(o["dtVencimentoTitulo"], "10.06.2024");
  EXPECT_EQ(o["tpVencimento"], 0);
  // Amounts go out as whole cents: 123.45 becomes 12345, and the rebate of 1.5 below becomes 150.
  EXPECT_EQ(o["vlNominalTitulo"], 12345);
  EXPECT_EQ(o["cdEspecieTitulo"], 31);
  EXPECT_EQ(o["vlAbatimento"], 150);
  EXPECT_EQ(o["nomePagador"], "Jose Pagador");
  // Street and number share one member, and the accents are gone.
  EXPECT_EQ(o["logradouroPagador"], "Rua Sao Joao 45");
  // The postal code 06029-900 is split at the hyphen between two members.
  EXPECT_EQ(o["cepPagador"], "06029");
  EXPECT_EQ(o["complementoCepPagador"], "900");
  EXPECT_EQ(o["cdIndCpfcnpjPagador"], "1");
  EXPECT_EQ(o["nuCpfcnpjPagador"], "12345678909");
  // The title has no discount and no guarantor. Their members are still sent, as empty strings, so
  // the list of names above stays complete.
  EXPECT_EQ(o["dataLimiteDesconto1"], "");
  EXPECT_EQ(o["nomeSacadorAvalista"], "");

  // The answer, signature-mode dates and amounts.
  const TVidoZizaveTituloRet& r = t->RetornoWeb()->DadosRet.TituloRet;
  EXPECT_EQ(t->RetornoWeb()->HTTPResultCode, 201);
  EXPECT_EQ(r.NossoNumero, "00000004321");
  EXPECT_EQ(r.CodBarras, "0001");
  // Dots and blanks are dropped from the typed line: "23790.12345 67890" keeps its digits alone.
  EXPECT_EQ(r.LinhaDig, "237901234567890");
  EXPECT_EQ(r.EstadoTituloCobranca, "01");
  EXPECT_EQ(r.CodigoEstadoTituloCobranca, "01");
  EXPECT_EQ(r.DataRegistro, EncodeDate(2024, 5, 31));
  EXPECT_EQ(r.Vencimento, EncodeDate(2024, 6, 10));
  // Raw has four implied decimals, so 123450000 is 12345.00: signature mode takes valMoeda10 as
  // whole units. Certificate mode reads the same 12345 as cents and gives 1234500.
  EXPECT_EQ(r.ValorDocumento.Raw(), 123450000);
  EXPECT_EQ(r.Tx_ID, "tx-1");
  EXPECT_EQ(r.emv, "000201emv");

  // Nothing the stand-in received as a credential reaches the log.
  const std::string log = Log();
  // An empty log would pass the checks below without proving anything.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.find("brad-cliente-77"), std::string::npos) << log;
  EXPECT_EQ(log.find(p["bearer"].get<std::string>()), std::string::npos);
}

// Certificate mode differs from the test above at each step: the token is bought with the client
// id and secret, the client certificate goes with both requests, no signing headers are sent, and
// the body uses another set of members.
TEST_F(Bradesco, CertificadoHibridoSemAssinatura) {
  Servidor().DefinirCenario(
      {{"clientes", {{{"client_id", "brad-cliente-77"}, {"client_secret", "brad-S3gredo"}}}},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/boleto-hibrido"}, {"codigo", 200},
                                   {"corpo", R"({"ctitloCobrCdent":"4321","valMoeda10":12345,"dataVencto10":"1052024",
"dataReg10":"20240531","dataEmis10":"31052024"})"}}})}});
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  ws->SetUseCertificateHTTP(true);
  ws->ArquivoCRT = chaves->Path("c.pem");
  // Replaces the signing key from SetUp. The key must belong to the certificate in c.pem, or the
  // TLS handshake with the listener that demands one cannot succeed.
  ws->ArquivoKEY = chaves->Path("ck.pem");
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  TVozuTitulo* t = Titulo();
  // Five days after the due date is the shortest protest term the client accepts, and the number
  // comes back as ctpoPrzProte below.
  t->SetDataProtesto(t->Vencimento() + 5);
  auto d = Despachante(true);
  EXPECT_TRUE(d->Enviar());

  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["caminho"], "/bancos/token/auth/server-mtls/v2/token");
  // The form is compared as an array of pairs, so the order of the fields counts too.
  EXPECT_EQ(tk["formulario"], json::parse(R"([["grant_type","client_credentials"],["client_id","brad-cliente-77"],
["client_secret","brad-S3gredo"]])"));
  EXPECT_NE(tk["certificado"].get<std::string>(), "");
  const json& p = pedidos[1];
  EXPECT_EQ(p["caminho"], "/bancos/api/boleto-hibrido/cobranca-registro/v1/gerarBoleto");
  EXPECT_NE(p["certificado"].get<std::string>(), "");
  EXPECT_TRUE(TemCabecalho(p, "Accept-Encoding: gzip, deflate, compress"));
  EXPECT_FALSE(p.contains("assinatura_valida"));
  for (const auto& c : p["cabecalhos"]) EXPECT_NE(c.get<std::string>().rfind("X-Brad-", 0), 0u) << c;
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("application/json", 0), 0u);

  const std::string corpo = p["corpo"];
  const std::vector<std::string> m = Membros(corpo);
  const std::vector<std::string> inicio = {
      "registrarTitulo", "codUsuario", "nroCpfCnpjBenef", "filCpfCnpjBenef", "digCpfCnpjBenef", "qtdDecurPrz",
      "tipoAcesso", "cpssoaJuridContr", "ctpoContrNegoc", "nseqContrNegoc", "cidtfdProdCobr", "cnegocCobr",
      "codigoBanco", "filler", "eNseqContrNegoc", "tipoRegistro", "cprodtServcOper", "ctitloCobrCdent",
      "ctitloCliCdent", "demisTitloCobr", "dvctoTitloCobr", "cidtfdTpoVcto", "cindcdEconmMoeda", "vnmnalTitloCobr",
      "qmoedaNegocTitlo", "cespceTitloCobr", "cindcdAceitSacdo", "ctpoProteTitlo", "ctpoPrzProte", "ctpoProteDecurs",
      "ctpoPrzDecurs", "cctrlPartcTitlo", "cformaEmisPplta", "cindcdPgtoParcial", "qtdePgtoParcial", "filler1",
      "codNegativacao", "diasNegativacao", "ptxJuroVcto", "vdiaJuroMora", "qdiaInicJuro", "pmultaAplicVcto",
      "vmultaAtrsoPgto", "qdiaInicMulta", "pdescBonifPgto01", "vdescBonifPgto01", "dlimDescBonif1"};
  // Guards the next line, which would run past the end of a shorter list.
  ASSERT_GE(m.size(), inicio.size());
  // The opening names, the last one and the total are compared instead of the whole list, so a
  // member added, dropped or moved within the opening run is caught.
  EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + inicio.size()), inicio);
  EXPECT_EQ(m.back(), "idLoc");
  // 74 members named in the table, 31 of the groups (negativation 2,
  // interest 3, fine 3, discounts 9, guarantor 14).
  EXPECT_EQ(m.size(), 105u);
  const json o = json::parse(corpo);
  EXPECT_EQ(o["codUsuario"], "IYBWWNXRE");
  // Equal to the ten days between the due date of 10 June and the last payment date of 20 June.
  EXPECT_EQ(o["qtdDecurPrz"], 10);
  // The portfolio "09" goes without its leading zero here, while the signature body keeps it as
  // idProduto.
  EXPECT_EQ(o["cidtfdProdCobr"], "9");
  EXPECT_EQ(o["codigoBanco"], 237);
  EXPECT_EQ(o["cindcdEconmMoeda"], "00006");
  // The protest group writes over the zeros where they first stood.
  EXPECT_EQ(o["ctpoProteTitlo"], 1);
  EXPECT_EQ(o["ctpoPrzProte"], 5);
  EXPECT_EQ(o["cformaEmisPplta"], "02");
  EXPECT_EQ(o["pdescBonifPgto"], "");
  EXPECT_EQ(o["filler3"], 0);
  // With no guarantor, this body sends "0" for the postal code and the document number, where the
  // signature body sends empty text.
  EXPECT_EQ(o["ccepSacdrTitlo"], "0");
  EXPECT_EQ(o["nroCpfCnpjSacdr"], "0");
  EXPECT_EQ(o["indCpfCnpjSacdr"], "1");
  // The phone "(11) 3684-4011" is reduced to its digits, 1136844011. The whole number goes in
  // cfoneSacdoTitlo and its first three digits in cdddFoneSacdo.
  EXPECT_EQ(o["cdddFoneSacdo"], "113");
  EXPECT_EQ(o["cfoneSacdoTitlo"], "1136844011");
  EXPECT_EQ(o["ecomplLogdrSacdo"], "");

  // Certificate-mode dates (day first, padded) and amounts in cents.
  const TVidoZizaveTituloRet& r = t->RetornoWeb()->DadosRet.TituloRet;
  EXPECT_EQ(r.ValorDocumento.Raw(), 1234500);
  // "1052024" has seven digits, so it is padded to 01052024 and read as 1 May 2024.
  EXPECT_EQ(r.Vencimento, EncodeDate(2024, 5, 1));
  // "20240531" read day first would be day 20 of month 24. That is no date, so the field stays 0
  // instead of raising an error.
  EXPECT_EQ(r.DataRegistro, 0);
  EXPECT_EQ(r.DataDocumento, EncodeDate(2024, 5, 31));

  const std::string log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.find("brad-S3gredo"), std::string::npos) << log;
  EXPECT_EQ(log.find(pedidos[0]["access_token"].get<std::string>()), std::string::npos) << log;
}

// Calls GerarRemessa directly to see which operations and dates it refuses before anything is
// sent, then checks the alteration and write-off bodies.
TEST_F(Bradesco, RecusasAntesDeEnviar) {
  boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(true);
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  // Enviar, which would hand each title to the client, is not called here, so the title is set by
  // hand.
  cliente->Titulos = t;
  struct TCaso {
    TOperacao Operacao;
    TOc Ocorrencia;
    int DiasProtesto;
    // The exact text of the expected refusal; the whole message is compared.
    const char* Erro;  // null: built
  };
  const TCaso casos[] = {
      {TOperacao::tpPIXCriar, TOc::toRemessaRegistrar, 0, "TBoletoW_BradescoOperação PIX_CRIAR nao Implementado para este Banco"},
      {TOperacao::tpPIXCancelar, TOc::toRemessaRegistrar, 0,
       "TBoletoW_BradescoOperação PIX_CANCELAR nao Implementado para este Banco"},
      {TOperacao::tpCancelar, TOc::toRemessaRegistrar, 0,
       "TBoletoW_BradescoOperação CANCELAR_BOLETO nao Implementado para este Banco"},
      {TOperacao::tpTicket, TOc::toRemessaRegistrar, 0, "TBoletoW_BradescoOperação GERA_TICKET nao Implementado para este Banco"},
      {TOperacao::tpAltera, TOc::toRemessaProtestar, 0, "Tipo de ocorrência não suportado para alteração."},
      {TOperacao::tpConsulta, TOc::toRemessaRegistrar, 0,
       "TpConsulta implementada para Boletos com QrCode, credenciais do Portal Desenv."},
      {TOperacao::tpInclui, TOc::toRemessaRegistrar, 4, "Erro quantidade de dias para protesto. (mínimo de 5 dias)."},
      {TOperacao::tpInclui, TOc::toRemessaRegistrar, 5, nullptr},
      {TOperacao::tpInclui, TOc::toRemessaRegistrar, 0, nullptr},
  };
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  for (const TCaso& c : casos) {
    boleto.Configuracoes()->WebService()->Operacao = c.Operacao;
    // The query's refusal depends on the Pix flag being off, so it is turned off for that row and
    // on for the others.
    boleto.Cedente()->CedenteWS()->IndicadorPix = c.Operacao != TOperacao::tpConsulta;
    t->OcorrenciaOriginal()->Tipo = c.Ocorrencia;
    // Zero clears the date left by the row before. The rows cover both sides of the limit: 4 days
    // is refused, 5 is built, and no protest at all is built too.
    t->SetDataProtesto(c.DiasProtesto > 0 ? t->Vencimento() + c.DiasProtesto : 0);
    if (c.Erro == nullptr) {
      EXPECT_NO_THROW(cliente->GerarRemessa()) << c.DiasProtesto;
      continue;
    }
    try {
      cliente->GerarRemessa();
      // Reached when GerarRemessa returns although the row expects a refusal.
      ADD_FAILURE() << "built: " << c.Erro;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.Erro);
    }
  }
  t->SetDataProtesto(0);
  // One day short of the minimum. The protest date was cleared just above, so the refusal can come
  // from the negativation date alone.
  t->SetDataNegativacao(t->Vencimento() + 4);
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  // The inner catch checks the message and throws again, because EXPECT_THROW would otherwise see
  // no exception and fail.
  EXPECT_THROW(
      {
        try {
          cliente->GerarRemessa();
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Erro quantidade de dias para negativação. (mínimo de 5 dias).");
          throw;
        }
      },
      std::exception);
  EXPECT_TRUE(Servidor().Pedidos().empty());

  // Alteration of the due date: array of one object, PATCH.
  t->SetDataNegativacao(0);
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  t->OcorrenciaOriginal()->Tipo = TOc::toRemessaAlterarVencimento;
  const std::string corpo = cliente->GerarRemessa();
  // GerarRemessa also chooses the HTTP method, so this is read after the body is built.
  EXPECT_EQ(cliente->MetodoHTTP, ws::TMetodoHTTP::htPATCH);
  ASSERT_EQ(corpo.front(), '[');
  // The brackets are cut off because Membros collects names at depth 1, and inside the array they
  // would be at depth 2.
  EXPECT_EQ(Membros(corpo.substr(1, corpo.size() - 2)),
            (std::vector<std::string>{"numeroContrato", "modalidade", "nossoNumero", "dataVencimento"}));
  EXPECT_EQ(json::parse(corpo)[0]["dataVencimento"], "10.06.2024");
  EXPECT_EQ(json::parse(corpo)[0]["modalidade"], "02");

  // Write-off: the identity object, negotiation at width 11, code 57.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  const json baixa = json::parse(cliente->GerarRemessa());
  // The comparison of json values ignores the order of members. The negotiation is the branch 1234
  // and the account 0005678 in 11 digits, where registration uses 18.
  EXPECT_EQ(baixa, json::parse(R"({"cpfCnpj":{"cpfCnpj":"12345678","filial":"0001","controle":"95"},"produto":"9",
"negociacao":"12340005678","nossoNumero":")" + vero::foundation::OnlyNumber(t->GetNossoNumero()) +
                               R"(","sequencia":"0","codigoBaixa":"57"})"));
}

// One answer for the reader: the mode and operation that select how it is read, the HTTP status
// and body, and what must come out. Rejeicoes is the number of rejections expected, and a
// DataBaixa of 0 means that no write-off date is set.
struct TCasoLeitura {
  const char* Nome;
  bool Certificado, Pix;
  TOperacao Operacao;
  int Status;
  const char* Corpo;
  int Rejeicoes;
  const char* Estado;
  const char* CodigoEstado;
  vero::rtl::TDateTime DataBaixa;
};

TEST_F(Bradesco, LeituraDeRespostas) {
  // A 400 with details gives one rejection per detail and ignores codStatus10; without details,
  // code and message make a single one. In the plain detail, write-off code 50 changes the state's
  // text but keeps the title's code 13 and sets no date, while 57 and 69 replace the code and set
  // the date. In the hybrid detail codStatus decides: 69 wins over the inner code 57. An unknown
  // status keeps its number and gets a fixed text.
  const TCasoLeitura casos[] = {
      {"400 com dois detalhes", false, false, TOperacao::tpInclui, 400,
       R"({"code":"E1","message":"falha","details":[{"name":"nuTitulo","value":"invalido"},{"name":"cep","value":"x"}],
"codStatus10":"01"})", 2, "", "", 0},
      {"400 sem detalhes", false, false, TOperacao::tpInclui, 400, R"({"code":"E1","message":"falha"})", 1, "", "", 0},
      {"404 lê como sucesso", false, false, TOperacao::tpInclui, 404, R"({"codStatus10":"07"})", 0, "07", "07", 0},
      {"detalhe plano baixa 50", false, false, TOperacao::tpConsultaDetalhe, 200,
       R"({"codBarras":"<nnWWnNnwwN>","titulo":{"codStatus":13,"baixa":{"codigo":50,"data":"2024-06-11"}}})", 0,
       "PAGO NO DIA", "13", 0},
      {"detalhe plano baixa 57", false, false, TOperacao::tpConsultaDetalhe, 200,
       R"({"titulo":{"codStatus":13,"baixa":{"codigo":57,"data":"2024-06-11"}}})", 0, "CONFORME SEU PEDIDO", "57",
       EncodeDate(2024, 6, 11)},
      {"detalhe plano baixa 69", false, false, TOperacao::tpConsultaDetalhe, 200,
       R"({"titulo":{"codStatus":1,"baixa":{"codigo":69,"data":"2024-06-11"}}})", 0,
       "COBRADO - POR BAIXA MANUAL - PAGO EM CARTORIO", "69", EncodeDate(2024, 6, 11)},
      {"detalhe híbrido", true, true, TOperacao::tpConsultaDetalhe, 200,
       R"({"codStatus":69,"dtPagto":"11062024","dataVencto":"10-06-2024","valorMoedaBol":12345,"vlrPagto":123.45,
"cepSacado":"06029","cepcSacado":"900","baixa":{"codigo":57}})", 0, "COBRADO-POR BAIXA MANUAL-PAGO EM CARTORIO", "69",
       EncodeDate(2024, 6, 11)},
      {"situação desconhecida", true, true, TOperacao::tpConsultaDetalhe, 200, R"({"codStatus":40})", 0,
       "CÓDIGO DESCONHECIDO", "40", 0},
  };
  for (const TCasoLeitura& c : casos) {
    SCOPED_TRACE(c.Nome);
    boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(c.Certificado);
    boleto.Cedente()->CedenteWS()->IndicadorPix = c.Pix;
    boleto.Configuracoes()->WebService()->Operacao = c.Operacao;
    // A new reader and a new record for each row, so no field can pass because an earlier row
    // filled it.
    TRetornoEnvio_Bradesco leitor(&boleto);
    leitor.HTTPResultCode = c.Status;
    leitor.DadosEnvio = "{\"enviado\":1}";
    leitor.SetRetWS(c.Corpo);
    TVidoZizaveRetornoWS r;
    // The result is true for the 400 rows as well, so a caller has to look at ListaRejeicao to
    // learn that the bank refused.
    EXPECT_TRUE(leitor.LerRetorno(&r));
    EXPECT_EQ(r.HTTPResultCode, c.Status);
    EXPECT_EQ(r.DadosEnvio, "{\"enviado\":1}");
    EXPECT_FALSE(r.JSON.empty());
    // The count is asserted first; a wrong number of rejections ends the test at this row.
    ASSERT_EQ(r.ListaRejeicao.Count(), c.Rejeicoes);
    EXPECT_EQ(r.DadosRet.TituloRet.EstadoTituloCobranca, c.Estado);
    EXPECT_EQ(r.DadosRet.TituloRet.CodigoEstadoTituloCobranca, c.CodigoEstado);
    EXPECT_EQ(r.DadosRet.TituloRet.DataBaixa, c.DataBaixa);
  }
  // The rejections' texts, and the hybrid detail's conversions.
  boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(false);
  boleto.Cedente()->CedenteWS()->IndicadorPix = false;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TRetornoEnvio_Bradesco leitor(&boleto);
  leitor.HTTPResultCode = 400;
  // The first row again, this time for the contents: a detail's name becomes Codigo and its value
  // becomes Mensagem.
  leitor.SetRetWS(casos[0].Corpo);
  TVidoZizaveRetornoWS r;
  leitor.LerRetorno(&r);
  ASSERT_EQ(r.ListaRejeicao.Count(), 2);
  EXPECT_EQ(r.ListaRejeicao.Objects(1)->Codigo, "cep");
  EXPECT_EQ(r.ListaRejeicao.Objects(1)->Mensagem, "x");
  EXPECT_EQ(r.DadosRet.TituloRet.EstadoTituloCobranca, "");

  boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(true);
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  TRetornoEnvio_Bradesco hibrido(&boleto);
  hibrido.HTTPResultCode = 200;
  // Index 6 is the hybrid detail row, so a row inserted before it in the table would shift this.
  hibrido.SetRetWS(casos[6].Corpo);
  TVidoZizaveRetornoWS h;
  hibrido.LerRetorno(&h);
  // "10-06-2024" is read day first, with its hyphens, just as the dates without separators are.
  EXPECT_EQ(h.DadosRet.TituloRet.Vencimento, EncodeDate(2024, 6, 10));
  // The payment date dtPagto fills the credit date here and the write-off date checked in the
  // table.
  EXPECT_EQ(h.DadosRet.TituloRet.DataCredito, EncodeDate(2024, 6, 11));
  // valorMoedaBol 12345 is read as cents and vlrPagto 123.45 as units, so both end at the same Raw
  // value.
  EXPECT_EQ(h.DadosRet.TituloRet.ValorDocumento.Raw(), 1234500);
  EXPECT_EQ(h.DadosRet.TituloRet.ValorPago.Raw(), 1234500);
  // The two pieces 06029 and 900 are joined again into one postal code.
  EXPECT_EQ(h.DadosRet.TituloRet.Sacado.CEP, "06029900");

  // Not JSON: the parser's error, the status already in the record.
  for (const char* ruim : {"<html><body>503</body></html>", R"({"codStatus10":"0)"}) {
    TRetornoEnvio_Bradesco l(&boleto);
    l.HTTPResultCode = 503;
    l.SetRetWS(ruim);
    TVidoZizaveRetornoWS x;
    // The status is stored before the text is parsed, so a caller that catches the error can still
    // see the 503. The second text is JSON cut off in the middle of a string.
    EXPECT_THROW(l.LerRetorno(&x), std::exception) << ruim;
    EXPECT_EQ(x.HTTPResultCode, 503);
  }
}

// Reads an answer with three titles in certificate mode, then a refusal, and checks how the
// records pile up in the component's list.
TEST_F(Bradesco, ListaTresTitulos) {
  boleto.Configuracoes()->WebService()->SetUseCertificateHTTP(true);
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  TRetornoEnvio_Bradesco leitor(&boleto);
  leitor.HTTPResultCode = 200;
  leitor.DadosEnvio = "{\"lista\":1}";
  leitor.SetRetWS(R"({"indMaisPagina":"S","titulos":[
{"nossoNumero":"111","seuNumero":"A","dataVencimento":"10062024","valorTitulo":12345,"valorPagamento":12345,
 "dataPagamento":"11062024","nomePagador":"Ana","codigoFormaCredito":3},
{"nossoNumero":"222","valorPagamento":0,"dataPagamento":"11062024","codigoFormaCredito":7,
 "descricaoOrigemPagamento":"PIX"},
{"nossoNumero":"333","codigoFormaCredito":42}]})");
  EXPECT_TRUE(leitor.LerListaRetorno());
  // The list belongs to boleto and not to the reader, so records from a later reader are added
  // after these.
  auto* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 3);
  const TVidoZizaveRetornoWS* a = lista->Objects(0);
  const TVidoZizaveRetornoWS* b = lista->Objects(1);
  const TVidoZizaveRetornoWS* c = lista->Objects(2);
  EXPECT_EQ(a->HTTPResultCode, 200);
  EXPECT_EQ(a->DadosEnvio, "{\"lista\":1}");
  // The status and the request body are stored in the first record only, so code that walks the
  // list must take them from index 0.
  EXPECT_EQ(b->HTTPResultCode, 0);
  EXPECT_EQ(b->DadosEnvio, "");
  EXPECT_TRUE(a->JSON.empty());
  // "S" in indMaisPagina says that more pages follow, and the last record of the page carries it.
  EXPECT_TRUE(c->IndicadorContinuidade);
  EXPECT_EQ(a->DadosRet.IDBoleto.NossoNum, "111");
  EXPECT_EQ(a->DadosRet.TituloRet.ValorDocumento.Raw(), 1234500);
  EXPECT_EQ(a->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 6, 10));
  EXPECT_EQ(a->DadosRet.TituloRet.DataBaixa, EncodeDate(2024, 6, 11));
  // The text for codigoFormaCredito is followed by " - " and the origin of the payment. The first
  // title has no origin, so the text ends at the separator.
  EXPECT_EQ(a->DadosRet.TituloRet.EstadoTituloCobranca, "DISP MEIO ELETRONICO - ");
  EXPECT_EQ(a->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "3");
  // This title has a payment date but a paid amount of zero: the credit date is filled and the
  // write-off date stays empty. The first title, with an amount paid, has both a payment date and
  // a write-off date.
  EXPECT_EQ(b->DadosRet.TituloRet.DataBaixa, 0);
  EXPECT_EQ(b->DadosRet.TituloRet.DataCredito, EncodeDate(2024, 6, 11));
  EXPECT_EQ(b->DadosRet.TituloRet.EstadoTituloCobranca, "INDISP MEIO ELETRONICO - PIX");
  // A code without a text of its own, here 42, still gives a record, with a fixed text in place of
  // the state.
  EXPECT_EQ(c->DadosRet.TituloRet.EstadoTituloCobranca, "CÓDIGO INVÁLIDO - ");

  TRetornoEnvio_Bradesco recusa(&boleto);
  recusa.HTTPResultCode = 404;
  recusa.SetRetWS(R"({"codigo":"CBTT0001","parametro":"dataPagamentoDe","mensagem":"Periodo invalido","titulos":[{}]})");
  recusa.LerListaRetorno();
  // The refusal adds one record to the three already there and does not clear them.
  ASSERT_EQ(lista->Count(), 4);
  const TVidoZizaveRetornoWS* d = lista->Objects(3);
  // For lists a 404 is read as a refusal, unlike the registration answer in the table above, where
  // a 404 is read as a success.
  ASSERT_EQ(d->ListaRejeicao.Count(), 1);
  EXPECT_EQ(d->ListaRejeicao.Objects(0)->Codigo, "CBTT0001");
  // The name of the rejected parameter is kept in Versao.
  EXPECT_EQ(d->ListaRejeicao.Objects(0)->Versao, "dataPagamentoDe");
  EXPECT_EQ(d->ListaRejeicao.Objects(0)->Mensagem, "Periodo invalido");
}

}  // namespace
