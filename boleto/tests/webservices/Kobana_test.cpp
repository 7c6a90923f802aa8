// The boleto integration service's client against the banks' stand-in: the
// pair built for every bank type, the account step and the existence query
// before each request, the billet-id lookup, method, path, headers and
// body per operation, the readings, bad answers and the log's masks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/banks/Kobana.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::rtl::EncodeDate;

namespace {

// Serves as the client secret, as the one token the server accepts, and as the text that must not
// turn up in logs or error messages.
constexpr const char* kSegredo = "kb-T0k3n-s3cr3t";
// The two values come back in later requests: the account id 4321 is stored in KeyUser and goes
// into queries and the billet body, while the uid is stored in ClientID and goes out in the
// X_ACCOUNT_UID header.
constexpr const char* kConta = R"({"data":{"bank_billet_account_id":4321,"account_uid":"acc-uid-9","extra":1},"ok":true})";

// Makes the date-dependent query repeatable and keeps waits from taking real time.
class TRelogioFixo : public TRelogioWS {
 public:
  // The added 0.75 is three quarters of a day, 18:00. The day before falls on 29 February, so the
  // list query also crosses a month end in a leap year.
  vero::rtl::TDateTime Agora() const override { return EncodeDate(2024, 3, 1) + 0.75; }
  void Dormir(uint32_t) const override {}
};

// A test that sends calls Cenario first, then adds titles with Titulo, and afterwards examines
// Servidor().Pedidos() together with the answers stored in boleto. SetUp starts from an inclusion
// in the homologation environment; tests that need another operation change it on the shared
// configuration.
class Kobana : public vero::testsupport::TTesteClienteWS {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    // The resource names only a production and a sandbox address. The homologation environment
    // chosen below uses the SandBox one, which is why the expected paths contain /sb.
    recurso.emplace("[Kobana]\nProducao=" + Servidor().URL("api") + "\nSandBox=" + Servidor().URL("api") + "/sb\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    boleto.Cedente()->IntegradoraBoleto = TVozuIntegradoraBoleto::tibKobana;
    boleto.Cedente()->CedenteWS()->ClientSecret = kSegredo;
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  // The scenario: the token accepted and these answers after the account's.
  static void Cenario(json ARespostas) {
    // The account answer stands first and has no "vezes", so it serves as many account requests as
    // a test makes, including one per title.
    json r = json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/sb/v2/vozu/accounts/find_or_create"},
                           {"corpo", kConta}}});
    for (auto& x : ARespostas) r.push_back(x);
    // The "vezes" counts start anew only when the text changes.
    static int rodada = 0;
    Servidor().DefinirCenario({{"tokens_aceitos", {kSegredo}}, {"respostas", r}, {"rodada", ++rodada}});
  }
  // AVezes limits how often the answer is given; 0 writes no limit. Two rows for the same method
  // and path can thus follow one another: the first with a limit of 1 answers once, and the next
  // row answers after it. The path is given without the query string.
  static json Resposta(const std::string& AMetodo, const std::string& ACaminho, const std::string& ACorpo,
                       int AVezes = 0, int ACodigo = 200) {
    json j = {{"metodo", AMetodo}, {"caminho", "/bancos/api/sb" + ACaminho}, {"corpo", ACorpo}, {"codigo", ACodigo}};
    if (AVezes > 0) j["vezes"] = AVezes;
    return j;
  }

  // DataDocumento is left at zero on purpose of the later checks, which expect it as 1899-12-30.
  // The number 123 is padded by the bank type when it is set, to 00000123 for Itaú. The pointer
  // refers to an entry of boleto's list, so emptying the list ends its use.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("109");
    t->SetNossoNumero("123");
    t->SetVencimento(EncodeDate(2024, 3, 15));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    t->NumeroDocumento = "NF-1";
    t->Mensagem = {"Linha 1", "Linha 2"};
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Maria";
    s->CNPJCPF = "11.222.333/0001-81";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Complemento = "ap 2";
    s->Bairro = "Centro";
    s->CEP = "01001-000";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    s->Email = "m@x.br";
    return t;
  }

  // Optional because its text contains the server's address, which SetUp puts together; it then
  // stays in place until the fixture is destroyed.
  std::optional<vero::testsupport::TRecursoServicosTeste> recurso;
};

const std::string kBase = "/bancos/api/sb";

// Returns the names in iteration order. nlohmann::json sorts its keys, so a check of the written
// order has to pass an ordered_json; the template accepts either.
template <typename J>
std::vector<std::string> Membros(const J& AObjeto) {
  std::vector<std::string> v;
  for (auto it = AObjeto.begin(); it != AObjeto.end(); ++it) v.push_back(it.key());
  return v;
}
// The padded number 00000123 is searched as 123, and the slash in the payer's document is escaped
// as %2F while dots and the hyphen stay.
const std::string kBusca = kBase + "/v1/bank_billets?our_number=123&cnpj_cpf=11.222.333%2F0001-81"
                                   "&bank_billet_account_id=4321&per_page=50";

// With the integrator chosen every bank type gets the integrator's pair,
// a bank without a client of its own and one whose version is refused too.
TEST_F(Kobana, ParServeTodoTipoDeBanco) {
  boleto.Configuracoes()->WebService()->VersaoDF = "V1";  // Itaú refuses it without the integrator
  for (TVozuTipoCobranca tipo : {TVozuTipoCobranca::cobItau, TVozuTipoCobranca::cobBancoInter,
                                 TVozuTipoCobranca::cobCaixaEconomica, TVozuTipoCobranca::cobBancoDoBrasil}) {
    TBoletoWS ws(&boleto);
    ws.CriarClasses(tipo);
    EXPECT_EQ(ws.ClienteWS()->ClassName(), "TBoletoW_Kobana") << static_cast<int>(tipo);
    EXPECT_EQ(ws.LeitorRetorno()->ClassName(), "TRetornoEnvio_Kobana") << static_cast<int>(tipo);
  }
  // Without the integrator the choice returns to the bank type, and Banco do Brasil then gets the
  // plain base client instead of one of its own.
  boleto.Cedente()->IntegradoraBoleto = TVozuIntegradoraBoleto::tibNenhum;
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBancoDoBrasil);
  EXPECT_EQ(ws.ClienteWS()->ClassName(), "TBoletoWSClass");
}

// The whole inclusion over two bank types, one without a client of its own:
// account step, existence query, then the billet with every member in order.
TEST_F(Kobana, InclusaoComContaEConsultaDeExistencia) {
  struct Caso {
    TVozuTipoCobranca Tipo;
    int Banco;
    const char* Chave;  // the bank's printed nosso número, letters and digits only
    const char* NossoNumero;
  };
  // The key holds what the bank prints, stripped of separators. For Itaú it is portfolio 109,
  // number 00000123 and a final 9; for Banco do Brasil it is agreement 1234567 followed by the
  // ten-digit number 0000000123. The body's our_number carries only the padded number.
  for (const Caso c : {Caso{TVozuTipoCobranca::cobItau, 341, "109000001239", "00000123"},
                       Caso{TVozuTipoCobranca::cobBancoDoBrasil, 1, "12345670000000123", "0000000123"}}) {
    SCOPED_TRACE(c.Banco);
    Servidor().Reiniciar();
    Cenario({Resposta("GET", "/v1/bank_billets", "[]"),
             Resposta("POST", "/v1/bank_billets",
                      R"({"id":77,"barcode":"34191000000000","line":"34191.00000","processed_our_number":"109/123-4",)"
                      R"("expire_at":"2024-03-15","document_type_label":"Duplicata Mercantil","document_date":"2024-03-01",)"
                      R"("amount":150.5,"discount_value":2.25,"document_number":" NF-1 "})",
                      0, 201)});
    // Removes the title of the previous round; otherwise it would be sent again and the request
    // count would no longer be three.
    boleto.ListadeBoletos()->Clear();
    boleto.Banco()->SetTipoCobranca(c.Tipo);
    boleto.Cedente()->Convenio = "1234567";
    // KeyUser and ClientID are emptied so that the values found after Enviar can only come from
    // this round's account step, not from the first bank's.
    boleto.Cedente()->CedenteWS()->KeyUser.clear();
    boleto.Cedente()->CedenteWS()->ClientID.clear();
    // The body is expected to carry prevent_registration as true with this set.
    boleto.Homologacao = true;
    TVozuTitulo* t = Titulo();
    const std::string chave = c.Chave;

    TBoletoWS ws(&boleto);
    EXPECT_TRUE(ws.Enviar());
    EXPECT_EQ(boleto.Cedente()->CedenteWS()->KeyUser, "4321");
    EXPECT_EQ(boleto.Cedente()->CedenteWS()->ClientID, "acc-uid-9");

    const auto p = Servidor().Pedidos();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0]["metodo"], "POST");
    EXPECT_EQ(p[0]["caminho"], kBase + "/v2/vozu/accounts/find_or_create");
    EXPECT_TRUE(TemCabecalho(p[0], std::string("authorization: Bearer ") + kSegredo));
    EXPECT_EQ(p[0]["tipo"], "application/json");
    EXPECT_EQ(p[0]["json"]["payload"]["Banco"], c.Banco);
    // Empty because this service is reached with the bearer token alone; no client certificate is
    // presented.
    EXPECT_EQ(p[0]["certificado"], "");

    EXPECT_EQ(p[1]["metodo"], "GET");
    // The existence query puts the account id first and searches by the printed number, unlike the
    // id lookup in kBusca, which uses the unpadded number and the payer's document.
    EXPECT_EQ(p[1]["caminho"], kBase + "/v1/bank_billets?bank_billet_account_id=4321&processed_our_number_raw=" + chave);
    EXPECT_TRUE(TemCabecalho(p[1], std::string("authorization: Bearer ") + kSegredo));
    EXPECT_EQ(p[1]["corpo"], "");

    EXPECT_EQ(p[2]["metodo"], "POST");
    EXPECT_EQ(p[2]["caminho"], kBase + "/v1/bank_billets");
    EXPECT_TRUE(p[2]["bearer_valido"].get<bool>());
    EXPECT_TRUE(TemCabecalho(p[2], "Accept: application/json"));
    EXPECT_TRUE(TemCabecalho(p[2], std::string("Authorization: Bearer ") + kSegredo));
    EXPECT_TRUE(TemCabecalho(p[2], "X_ACCOUNT_UID: acc-uid-9"));
    EXPECT_EQ(p[2]["tipo"], "application/json");
    // The server reports the member names in the order received, and JSON arrays compare by
    // position, so this check fails when a member moves as well as when one is added or lost.
    EXPECT_EQ(p[2]["json_membros"],
              json::parse(R"(["bank_billet_account_id","amount","expire_at","customer_person_name","customer_cnpj_cpf",
                "customer_state","customer_city_name","customer_zipcode","customer_address","customer_address_complement",
                "customer_address_number","customer_email","customer_email_cc","customer_neighborhood","interest_type",
                "interest_days_type","fine_type","discount_type","charge_type","dispatch_type","document_type",
                "acceptance","our_number","prevent_registration","ignore_email","ignore_sms","ignore_whatsapp",
                "pix_txid","prevent_pix","instructions_mode","interest_Percentage","instructions","document_date",
                "document_number"])"));
    const json& b = p[2]["json"];
    EXPECT_EQ(b["bank_billet_account_id"], 4321);
    EXPECT_EQ(b["amount"], 150.5);
    EXPECT_EQ(b["expire_at"], "2024-03-15");
    EXPECT_EQ(b["customer_cnpj_cpf"], "11.222.333/0001-81");
    EXPECT_EQ(b["customer_email"], "m@x.br");
    // The copy address repeats the payer's own address, since the title has only that one.
    EXPECT_EQ(b["customer_email_cc"], "m@x.br");
    EXPECT_EQ(b["charge_type"], 1);
    EXPECT_EQ(b["dispatch_type"], 1);
    EXPECT_EQ(b["document_type"], "02");
    EXPECT_EQ(b["acceptance"], "N");
    EXPECT_EQ(b["our_number"], c.NossoNumero);
    EXPECT_EQ(b["prevent_registration"], true);
    EXPECT_EQ(b["instructions_mode"], 1);
    // Each message line is closed with CR LF, the last one included.
    EXPECT_EQ(b["instructions"], "Linha 1\r\nLinha 2\r\n");
    EXPECT_EQ(b["document_date"], "1899-12-30");  // a zero date goes out as it stands
    EXPECT_EQ(b["document_number"], "NF-1");

    const TVidoZizaveRetornoWS* r = t->RetornoWeb();
    EXPECT_EQ(r->HTTPResultCode, 201);
    EXPECT_EQ(r->ListaRejeicao.Count(), 0);
    EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "34191000000000");
    EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "34191.00000");
    EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "109/123-4");
    EXPECT_EQ(r->DadosRet.TituloRet.EspecieDoc, "Duplicata Mercantil");
    EXPECT_EQ(r->DadosRet.TituloRet.DataDocumento, EncodeDate(2024, 3, 1));
    EXPECT_EQ(r->DadosRet.TituloRet.ValorDesconto.ToDouble(), 2.25);
    // On inclusion NumeroDocumento keeps the spaces of the answer and only SeuNumero is trimmed.
    // The detail reading differs: there both are trimmed.
    EXPECT_EQ(r->DadosRet.TituloRet.NumeroDocumento, " NF-1 ");
    EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "NF-1");
    // The body must be kept exactly as it was sent, so the text is compared and not the parsed
    // JSON.
    EXPECT_EQ(r->DadosEnvio, p[2]["corpo"].get<std::string>());
    // The bank type is set again from the bank's number.
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), boleto.ObterTipoCobranca(c.Banco));

    const std::string log = Log();
    EXPECT_NE(log.find("URL: [POST]"), std::string::npos);
    // Even at the most detailed log level the token must be masked, while the method and URL line
    // stays readable.
    EXPECT_EQ(log.find(kSegredo), std::string::npos);
  }
}

// The account payload: every member in order; PIX only with a key, last.
TEST_F(Kobana, PayloadDaConta) {
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Loja";
  c->SetAgencia("1234");
  c->Convenio = "999";
  c->CaracTitulo = TVozuCaracTitulo::tcVinculada;
  c->IdentDistribuicao = TVozuIdentDistribuicao::tbBancoDistribui;
  const std::vector<std::string> membros = {
      "Banco", "Nome", "FantasiaCedente", "CodigoCedente", "CodigoTransmissao", "Agencia", "AgenciaDigito", "Conta",
      "ContaDigito", "Modalidade", "Convenio", "TipoDocumento", "TipoCarteira", "ResponEmissao", "CaracTitulo",
      "CNPJCPF", "TipoInscricao", "Logradouro", "NumeroRes", "Complemento", "Bairro", "Cidade", "UF", "CEP",
      "Telefone", "DigitoVerificadorAgenciaConta", "IdentDistribuicao", "Operacao"};
  // Parsed as ordered_json because Membros has to see the order in which the payload was written.
  const nlohmann::ordered_json sem = nlohmann::ordered_json::parse(
      TSerializadorParametrosEnvioERetornoBankBilletJSON::GerarPayloadCarteira(&boleto)->ToJSON());
  EXPECT_EQ(Membros(sem["payload"]), membros);
  EXPECT_EQ(sem["payload"]["Banco"], 341);
  EXPECT_EQ(sem["payload"]["Nome"], "Loja");
  EXPECT_EQ(sem["payload"]["Convenio"], "999");
  EXPECT_EQ(sem["payload"]["TipoDocumento"], 1);
  // The account payload uses codes of its own: tcVinculada is 1 here, but 2 in the charge_type of
  // a billet. The two tables must not be merged.
  EXPECT_EQ(sem["payload"]["CaracTitulo"], 1);
  EXPECT_EQ(sem["payload"]["TipoInscricao"], 1);
  EXPECT_EQ(sem["payload"]["IdentDistribuicao"], 0);
  // Fields that were not filled in are written as empty text, so the list of members stays the
  // same whatever the account holds.
  EXPECT_EQ(sem["payload"]["Complemento"], "");

  c->PIX()->Chave = "pix@loja.br";
  c->PIX()->TipoChavePIX = TVozuPIXTipoChave::tchEmail;
  const std::string com = TSerializadorParametrosEnvioERetornoBankBilletJSON::GerarPayloadCarteira(&boleto)->ToJSON();
  const nlohmann::ordered_json o = nlohmann::ordered_json::parse(com);
  // The list is extended at the end, which is what fixes PIX as the last member and leaves the
  // other positions unchanged.
  std::vector<std::string> esperadaComPix = membros;
  esperadaComPix.push_back("PIX");
  EXPECT_EQ(Membros(o["payload"]), esperadaComPix);
  EXPECT_EQ(o["payload"]["PIX"], nlohmann::ordered_json::parse(R"({"TipoChavePIX":1,"Chave":"pix@loja.br"})"));
}

// The account answer: "data" fills both, without it they are 0 and empty;
// the existence answer: an array with any element is found.
TEST_F(Kobana, LeiturasDaContaEDaExistencia) {
  struct Conta {
    const char* Texto;
    int32_t Id;
    const char* Uid;
  };
  // An answer without "data" and an empty text are both read without an exception, leaving id 0
  // and an empty uid. Code that uses the account has to treat those as no account.
  for (const Conta c : {Conta{kConta, 4321, "acc-uid-9"}, Conta{R"({"error":"x"})", 0, ""}, Conta{"", 0, ""}}) {
    TRetornoCarteira conta(&boleto, "https://127.0.0.1:1");  // nothing listens: an empty answer
    TSerializadorParametrosEnvioERetornoBankBilletJSON::LerRetornoCarteira(c.Texto, conta);
    EXPECT_EQ(conta.bank_billet_account_id(), c.Id) << c.Texto;
    EXPECT_EQ(conta.account_uid(), c.Uid) << c.Texto;
  }
  TVozuTitulo* t = Titulo();
  struct Existe {
    const char* Texto;
    bool Achado;
  };
  // Only the presence of an element counts: [{}] means found although it has no id. The id lookup
  // is stricter and needs the id itself.
  for (const Existe e : {Existe{"[]", false}, Existe{"[{}]", true}, Existe{R"([{"id":5},{"id":6}])", true}}) {
    TConsultaBoleto consulta(&boleto, t, "https://127.0.0.1:1");
    TSerializadorParametrosEnvioERetornoBankBilletJSON::LerConsultaBoleto(e.Texto, consulta);
    EXPECT_EQ(consulta.Encontrado(), e.Achado) << e.Texto;
  }
  TConsultaBoleto consulta(&boleto, t, "https://127.0.0.1:1");
  // An object or an HTML page must raise an error. Reading either as "not found" would let a
  // billet be sent twice.
  EXPECT_ANY_THROW(TSerializadorParametrosEnvioERetornoBankBilletJSON::LerConsultaBoleto(R"({"id":5})", consulta));
  EXPECT_ANY_THROW(TSerializadorParametrosEnvioERetornoBankBilletJSON::LerConsultaBoleto("<html>", consulta));
}

// A billet the service already holds is not sent again; an existence
// answer that is no array stops the inclusion with the JSON reader's error.
TEST_F(Kobana, BoletoExistenteNaoEReenviado) {
  for (const char* existe : {R"([{"id":5}])", "[{}]"}) {
    SCOPED_TRACE(existe);
    Servidor().Reiniciar();
    Cenario({Resposta("GET", "/v1/bank_billets", existe)});
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    // Inclusion and alteration both go through the existence query, so an existing billet stops
    // either one. Neither gets as far as the id lookup.
    for (TOperacao op : {TOperacao::tpInclui, TOperacao::tpAltera}) {
      boleto.Configuracoes()->WebService()->Operacao = op;
      t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaOutrasAlteracoes;
      TBoletoWS ws(&boleto);
      // False here comes without a rejection and with HTTP status 0. That combination is how a
      // caller can tell a title that was not sent from one the service refused.
      EXPECT_FALSE(ws.Enviar());
      const TVidoZizaveRetornoWS* r = t->RetornoWeb();
      EXPECT_EQ(r->ListaRejeicao.Count(), 0);
      EXPECT_EQ(r->HTTPResultCode, 0);
      EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "");
    }
    const auto p = Servidor().Pedidos();
    ASSERT_EQ(p.size(), 4u);  // account and existence, twice
    // The existence queries have a query string, so the bare path would appear only if the
    // inclusion had been posted.
    for (const auto& x : p) EXPECT_NE(x["caminho"], kBase + "/v1/bank_billets") << x["metodo"];
    EXPECT_EQ(p[3]["metodo"], "GET");
  }

  // A title not sent after one that was: the first's answer is not read
  // into the second.
  Servidor().Reiniciar();
  // The limit of 1 makes the first title's existence query come back empty, and the second title
  // then gets the answer that reports a billet. The posted inclusion in between belongs to the
  // first title.
  Cenario({Resposta("GET", "/v1/bank_billets", "[]", 1), Resposta("GET", "/v1/bank_billets", R"([{"id":5}])"),
           Resposta("POST", "/v1/bank_billets", R"({"barcode":"34191","line":"3419.1"})", 0, 201)});
  boleto.ListadeBoletos()->Clear();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TVozuTitulo* primeiro = Titulo();
  TVozuTitulo* segundo = Titulo();
  {
    TBoletoWS ws(&boleto);
    // One title left unsent makes the whole result false, although the other was registered with
    // 201.
    EXPECT_FALSE(ws.Enviar());
  }
  EXPECT_EQ(primeiro->RetornoWeb()->DadosRet.IDBoleto.CodBarras, "34191");
  EXPECT_EQ(primeiro->RetornoWeb()->HTTPResultCode, 201);
  EXPECT_EQ(segundo->RetornoWeb()->DadosRet.IDBoleto.CodBarras, "");
  EXPECT_EQ(segundo->RetornoWeb()->HTTPResultCode, 0);
  // Account, existence and inclusion for the first title, then account and existence for the
  // second: five requests, which also shows that the account step is repeated per title.
  EXPECT_EQ(Servidor().Pedidos().size(), 5u);

  Servidor().Reiniciar();
  Cenario({Resposta("GET", "/v1/bank_billets", R"({"id":5})")});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TBoletoWS ws(&boleto);
  // Two titles are still in the list, but the error leaves Enviar at the first one. Hence just two
  // requests below, the account and its existence query, and no inclusion.
  EXPECT_THROW(ws.Enviar(), vero::rtl::Exception);
  EXPECT_EQ(Servidor().Pedidos().size(), 2u);
}

// Per operation: the lookup of the billet's id (where the path needs it),
// then method, path and body.
TEST_F(Kobana, MetodoCaminhoECorpoPorOperacao) {
  // Existencia and Busca say which extra GET requests are expected before the final one; the
  // request count and the position of the lookup are derived from them. Ordem is separate from
  // Corpo because objects compare without regard to member order.
  struct Caso {
    TOperacao Op;
    TVozuTipoOcorrencia Ocorrencia;
    bool Existencia, Busca;
    const char* Metodo;
    std::string Caminho;
    std::optional<json> Corpo;  // none: an empty body
    std::vector<std::string> Ordem;
  };
  // The altered instructions are five lines, each closed with CR LF: the first and third are
  // filled by the test and the other three stay blank. Empty ones are not skipped, so positions
  // are kept. The title's Mensagem is not part of this text.
  const Caso casos[] = {
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaOutrasAlteracoes, true, true, "PUT",
       kBase + "/v1/bank_billets/88",
       json::parse(R"({"amount":150.5,"expire_at":"2024-03-15","days_for_sue":5,)"
                   R"("instructions":"Instr 1\r\n\r\nInstr 3\r\n\r\n\r\n","reduction_amount":3.5})"),
       {"amount", "expire_at", "days_for_sue", "instructions", "reduction_amount"}},
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaBaixaporPagtoDiretoCedente, true, true, "PUT",
       kBase + "/v1/bank_billets/88/pay", json::parse(R"({"paid_amount":140.25,"paid_at":"2024-03-20"})"),
       {"paid_amount", "paid_at"}},
      // No path for any other change: it goes to the base address as written.
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaProtestar, true, false, "PUT", kBase, json::object(), {}},
      {TOperacao::tpBaixa, TVozuTipoOcorrencia::toRemessaBaixar, false, true, "PUT",
       kBase + "/v1/bank_billets/88/cancel", std::nullopt, {}},
      {TOperacao::tpConsultaDetalhe, TVozuTipoOcorrencia::toRemessaBaixar, false, true, "GET",
       kBase + "/v1/bank_billets/88", std::nullopt, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Caminho + " " + std::to_string(static_cast<int>(c.Ocorrencia)));
    Servidor().Reiniciar();
    json respostas = json::array();
    respostas.push_back(Resposta("GET", "/v1/bank_billets/88", R"({"id":88,"status":"opened"})"));
    // Existence query and id lookup ask for the same path. The empty array is used up by the
    // first, so the lookup receives the next row. That one holds two billets, and the first id,
    // 88, has to be the one used in the path.
    if (c.Existencia) respostas.push_back(Resposta("GET", "/v1/bank_billets", "[]", 1));
    respostas.push_back(Resposta("GET", "/v1/bank_billets", R"([{"id":88},{"id":99}])"));
    Cenario(respostas);
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->OcorrenciaOriginal()->Tipo = c.Ocorrencia;
    t->SetDiasDeProtesto(5);
    t->Instrucao1 = "Instr 1";
    t->Instrucao3 = "Instr 3";
    t->ValorAbatimento = vero::rtl::Currency::FromDouble(3.5);
    t->ValorPago = vero::rtl::Currency::FromDouble(140.25);
    t->DataCredito = EncodeDate(2024, 3, 20);
    boleto.Configuracoes()->WebService()->Operacao = c.Op;

    TBoletoWS ws(&boleto);
    EXPECT_TRUE(ws.Enviar());
    // The lookup must leave the configured operation as it found it, or the next sending would run
    // a different one.
    EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, c.Op);
    const auto p = Servidor().Pedidos();
    // Two requests are common to all rows, the account step and the final one. A general change
    // adds both queries and makes 4; a cancellation adds only the lookup and makes 3.
    const size_t n = 2 + (c.Existencia ? 1 : 0) + (c.Busca ? 1 : 0);
    ASSERT_EQ(p.size(), n);
    if (c.Busca) {
      // The lookup comes directly before the final request, so it is the last but one whether or
      // not an existence query was made.
      const json& busca = p[n - 2];
      EXPECT_EQ(busca["metodo"], "GET");
      EXPECT_EQ(busca["caminho"], kBusca);
      EXPECT_EQ(busca["corpo"], "");
      EXPECT_TRUE(TemCabecalho(busca, "X_ACCOUNT_UID: acc-uid-9"));
    }
    const json& ultimo = p.back();
    EXPECT_EQ(ultimo["metodo"], c.Metodo);
    EXPECT_EQ(ultimo["caminho"], c.Caminho);
    EXPECT_TRUE(ultimo["bearer_valido"].get<bool>());
    if (c.Corpo) {
      // Values are compared here without regard to order; the next line checks the order.
      EXPECT_EQ(json::parse(ultimo["corpo"].get<std::string>()), *c.Corpo);
      EXPECT_EQ(ultimo["json_membros"], json(c.Ordem));
    } else {
      EXPECT_EQ(ultimo["corpo"], "");
    }
  }
}

// The lookup's two failures leave Enviar, nothing is sent, the operation
// comes back; the first lists the request's headers, masked.
TEST_F(Kobana, FalhasDaBuscaDoId) {
  // A cancellation needs the billet's id but makes no existence query, so the single scripted GET
  // answer goes straight to the lookup.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  Titulo();
  struct Caso {
    const char* Resposta;
    std::string Inicio;
  };
  // Text that is not JSON produces the long message with the request in it. An entry without an id
  // and an empty array both mean that the id was not found and share one message.
  for (const Caso& c :
       {Caso{"<html>erro</html>", "Não foi possível validar o JSON de retorno para o método chamado: URL=" +
                                      Servidor().URL("api") + "/sb/v1/bank_billets?our_number=123&cnpj_cpf="},
        Caso{R"([{"status":"opened"}])", "Não foi possível encontrar o ID do boleto"},
        Caso{"[]", "Não foi possível encontrar o ID do boleto"}}) {
    SCOPED_TRACE(c.Resposta);
    Servidor().Reiniciar();
    Cenario({Resposta("GET", "/v1/bank_billets", c.Resposta)});
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      ADD_FAILURE() << "no error";
    } catch (const vero::rtl::Exception& e) {
      const std::string m = e.what();
      EXPECT_EQ(m.rfind(c.Inicio, 0), 0u) << m;
      EXPECT_EQ(m.find(kSegredo), std::string::npos) << m;
      // Only the message for unreadable JSON lists the request. Its parts are joined with question
      // marks, and the account uid is shown while the token is replaced by asterisks.
      if (c.Resposta[0] == '<') {
        EXPECT_NE(m.find(" ?Requisição=GET ?Headers:"), std::string::npos) << m;
        EXPECT_NE(m.find("Authorization: ********"), std::string::npos) << m;
        EXPECT_NE(m.find("X_ACCOUNT_UID: acc-uid-9"), std::string::npos) << m;
        EXPECT_NE(m.find("?BodyEnvio:?JSONRetornado:<html>erro</html>"), std::string::npos) << m;
      }
    }
    // Restoring the operation has to work on the error path too, since the configuration outlives
    // this TBoletoWS.
    EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, TOperacao::tpBaixa);
    // The account step and the lookup only: without an id the cancellation itself must not go out.
    EXPECT_EQ(Servidor().Pedidos().size(), 2u);
  }
  EXPECT_EQ(Log().find(kSegredo), std::string::npos);
}

// The list query without titles: the billets updated since yesterday, 50
// per page; each billet of the answer becomes an answer of the list.
TEST_F(Kobana, ConsultaDeListaSemTitulos) {
  // Declared before ws, which keeps its address, so that the clock is destroyed after it.
  const TRelogioFixo relogio;
  Cenario({Resposta("GET", "/v1/bank_billets",
                    R"([{"id":501,"processed_our_number":"109/1-1","expire_at":"2024-03-15","amount":150.5,)"
                    R"("paid_amount":0,"document_number":" NF-1 ","customer_person_name":"Maria","customer_cnpj_cpf":"1",)"
                    R"("customer_city_name":"Sao Paulo","customer_state":"SP","customer_zipcode":"01001000"},)"
                    R"({"id":502,"processed_our_number":"109/2-2","amount":10.1234,"paid_amount":10,"status":"paid"}])")});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  TBoletoWS ws(&boleto);
  ws.Relogio = &relogio;
  EXPECT_TRUE(ws.Enviar());
  const auto p = Servidor().Pedidos();
  // With no title in the list there is nothing to look up: the account step is followed directly
  // by the list query.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1]["metodo"], "GET");
  EXPECT_EQ(p[1]["caminho"], kBase + "/v1/bank_billets?updated_from=2024-02-29&bank_billet_account_id=4321&per_page=50");
  TListaVidoZizaveRetornoWS* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 2);
  const TVidoZizaveRetornoWS& a = *(*lista)[0];
  EXPECT_EQ(a.DadosRet.IDBoleto.Identificador, "501");
  EXPECT_EQ(a.DadosRet.IDBoleto.NossoNum, "109/1-1");
  EXPECT_EQ(a.DadosRet.TituloRet.NossoNumero, "109/1-1");
  EXPECT_EQ(a.DadosRet.TituloRet.Vencimento, EncodeDate(2024, 3, 15));
  EXPECT_EQ(a.DadosRet.TituloRet.ValorDocumento.ToDouble(), 150.5);
  // As in the inclusion, the list keeps the spaces in NumeroDocumento and trims only SeuNumero.
  EXPECT_EQ(a.DadosRet.TituloRet.NumeroDocumento, " NF-1 ");
  EXPECT_EQ(a.DadosRet.TituloRet.SeuNumero, "NF-1");
  EXPECT_EQ(a.DadosRet.TituloRet.Sacado.NomeSacado, "Maria");
  EXPECT_EQ(a.DadosRet.TituloRet.Sacado.CEP, "01001000");
  const TVidoZizaveRetornoWS& b = *(*lista)[1];
  EXPECT_EQ(b.DadosRet.IDBoleto.Identificador, "502");
  // ValorAtual takes the amount of the answer with all four decimals; 10.1234 is not rounded to
  // cents.
  EXPECT_EQ(b.DadosRet.TituloRet.ValorAtual, 10.1234);
  EXPECT_EQ(b.DadosRet.TituloRet.ValorPago.ToDouble(), 10);
  // The second billet has no expire_at, which is read as date zero and not as an error.
  EXPECT_EQ(b.DadosRet.TituloRet.Vencimento, 0);
  EXPECT_EQ(b.DadosRet.TituloRet.CodigoEstadoTituloCobranca, "");  // lists carry no status
}

// A list answer that is no JSON array raises the JSON reader's error.
TEST_F(Kobana, ListaQueNaoEArray) {
  // Three ways to fail: an object, an HTML page, and an array cut off in the middle. In the last
  // one a first billet has already begun, and it must not be left in the list.
  for (const char* texto : {R"({"errors":[]})", "<html><body>503</body></html>", R"([{"id":1)"}) {
    boleto.ListaRetornoWeb()->Clear();
    TRetornoEnvio_Kobana leitor(&boleto);
    leitor.SetRetWS(texto);
    EXPECT_ANY_THROW(leitor.LerListaRetorno()) << texto;
    EXPECT_EQ(boleto.ListaRetornoWeb()->Count(), 0) << texto;
  }
}

// The list query of a title: nosso número without leading zeros, the
// payer's document with "/" escaped; an all-zero number of eight digits is
// left out.
TEST_F(Kobana, FiltroDaConsultaDeUmTitulo) {
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobItau);
  auto* c = dynamic_cast<TBoletoW_Kobana*>(ws.ClienteWS());
  ASSERT_NE(c, nullptr);
  // The account step runs only when something is sent, so the id it would store is set by hand.
  boleto.Cedente()->CedenteWS()->KeyUser = "4321";
  TVozuTitulo* t = Titulo();
  c->Titulos = t;
  EXPECT_EQ(c->MontarFiltroConsulta(), "our_number=123&cnpj_cpf=11.222.333%2F0001-81&bank_billet_account_id=4321&per_page=50");
  // Itaú pads the number to eight zeros. Stripping the leading zeros leaves nothing, and the
  // filter is then omitted instead of searching for an empty number.
  t->SetNossoNumero("0");
  t->Sacado()->CNPJCPF = "";
  // An account id of 0 counts as not set and leaves the query, as does one that is no number, such
  // as the x below. Only the page size is left in the end.
  boleto.Cedente()->CedenteWS()->KeyUser = "0";
  EXPECT_EQ(t->GetNossoNumero(), "00000000");
  EXPECT_EQ(c->MontarFiltroConsulta(), "per_page=50");
  t->Sacado()->CNPJCPF = "123.456.789-09";
  boleto.Cedente()->CedenteWS()->KeyUser = "x";
  EXPECT_EQ(c->MontarFiltroConsulta(), "cnpj_cpf=123.456.789-09&per_page=50");
}

// The billet record from a title: code tables and the record's own zeros.
TEST_F(Kobana, RegistroDoBoleto) {
  struct Sigla {
    const char* Texto;
    const char* Codigo;
  };
  // The lookup ignores case, so "dmi" and "eci" are found. Unknown text and an empty one both fall
  // back to 99.
  for (const Sigla e : {Sigla{"dmi", "03"}, Sigla{"XYZ", "99"}, Sigla{"CH", "01"}, Sigla{"eci", "45"},
                          Sigla{"ds", "04"}, Sigla{"", "99"}})
    EXPECT_EQ(TipoDocumentoKobana(e.Texto), e.Codigo) << e.Texto;

  TVozuTitulo* t = Titulo();
  t->Aceite = TVozuAceiteTitulo::atSim;
  t->PercentualMulta = 2;
  t->SetTipoDiasNegativacao(TVozuTipoDiasIntrucao::diUteis);
  t->CarteiraEnvio = TVozuCarteiraEnvio::tceBancoEmail;
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Cedente()->PIX()->Chave = "pix@loja.br";
  // An id that cannot be read as a number is written as 0 in the record and does not raise an
  // error.
  boleto.Cedente()->CedenteWS()->KeyUser = "abc";
  struct Carac {
    TVozuCaracTitulo C;
    int Codigo;
  };
  // Codes run from 1 to 5 in this order, and tcDireta, which has none of its own, shares 1 with
  // tcSimples.
  for (const Carac c : {Carac{TVozuCaracTitulo::tcSimples, 1}, Carac{TVozuCaracTitulo::tcVinculada, 2},
                        Carac{TVozuCaracTitulo::tcCaucionada, 3}, Carac{TVozuCaracTitulo::tcDescontada, 4},
                        Carac{TVozuCaracTitulo::tcVendor, 5}, Carac{TVozuCaracTitulo::tcDireta, 1}}) {
    t->CaracTitulo = c.C;
    const json j = json::parse(GerarBankBillet(&boleto, t).ToJsonString());
    EXPECT_EQ(j["charge_type"], c.Codigo);
    EXPECT_EQ(j["acceptance"], "A");
    EXPECT_EQ(j["fine_type"], 2);
    EXPECT_EQ(j["interest_days_type"], 1);
    EXPECT_EQ(j["dispatch_type"], 3);
    EXPECT_EQ(j["pix_txid"], "pix@loja.br");
    EXPECT_EQ(j["bank_billet_account_id"], 0);  // the account id is no number
  }

  // An empty record still writes every member.
  EXPECT_EQ(TBankBillet().ToJsonString(),
            R"({"bank_billet_account_id":0,"amount":0,"expire_at":"1899-12-30","customer_person_name":"",)"
            R"("customer_cnpj_cpf":"","customer_state":"","customer_city_name":"","customer_zipcode":"",)"
            R"("customer_address":"","customer_address_complement":"","customer_address_number":"",)"
            R"("customer_email":"","customer_email_cc":"","customer_neighborhood":"","interest_type":0,)"
            R"("interest_days_type":0,"fine_type":0,"discount_type":0,"charge_type":0,"dispatch_type":0,)"
            R"("document_type":"","acceptance":"","our_number":"","prevent_registration":false,)"
            R"("ignore_email":false,"ignore_sms":false,"ignore_whatsapp":false,"pix_txid":"",)"
            R"("prevent_pix":false,"instructions_mode":0,"interest_Percentage":0,"instructions":"",)"
            R"("document_date":"1899-12-30","document_number":""})");
}

// Reading one answer: the detail's fields and codes, and the error cases.
TEST_F(Kobana, LeituraDoDetalhe) {
  TVozuTitulo* t = Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  struct Caso {
    const char* Status;
    int Multa;
    const char* Codigo;
  };
  // "verificar" shares code 7 with "canceled". A status outside the table, here "overdue", gets an
  // empty code, but its text is still kept in EstadoTituloCobranca, so callers can see what the
  // service said.
  for (const Caso c : {Caso{"paid", 1, "6"}, Caso{"opened", 2, "1"}, Caso{"canceled", 0, "7"},
                       Caso{"verificar", 1, "7"}, Caso{"overdue", 2, ""}}) {
    SCOPED_TRACE(c.Status);
    TVidoZizaveRetornoWS r;
    TRetornoEnvio_Kobana leitor(&boleto);
    leitor.HTTPResultCode = 200;
    leitor.DadosEnvio = "";
    // The answer carries both a fine percentage and a fine value in all the cases, so the checks
    // at the end show that fine_type alone decides which of the two is meant.
    leitor.SetRetWS(std::string(R"({"id":88,"barcode":"341","line":"341.9","processed_our_number":"109/123-4",)") +
                    R"("expire_at":"2024-03-15","amount":150.5,"document_type_label":"DM","bank_billet_account_id":4321,)"
                    R"("fine_type":)" + std::to_string(c.Multa) +
                    R"(,"fine_percentage":2.5,"fine_value":3.75,"document_number":" NF-1 ","created_at":"2024-03-01T09:00:00-03:00",)"
                    R"("paid_at":"2024-03-20","status":")" + c.Status +
                    R"(","paid_amount":150.5,"customer_person_name":"Maria","customer_cnpj_cpf":"123",)"
                    R"("customer_address":"Rua A","customer_address_number":"10"})");
    EXPECT_TRUE(leitor.LerRetorno(&r));
    const TVidoZizaveTituloRet& tr = r.DadosRet.TituloRet;
    EXPECT_EQ(r.DadosRet.IDBoleto.Identificador, "88");
    EXPECT_EQ(r.DadosRet.IDBoleto.LinhaDig, "341.9");
    EXPECT_EQ(tr.CodBarras, "341");
    EXPECT_EQ(tr.NossoNumero, "109/123-4");
    // The account id of the answer is stored as the contract number, as text.
    EXPECT_EQ(tr.Contrato, "4321");
    EXPECT_EQ(tr.NumeroDocumento, "NF-1");
    EXPECT_EQ(tr.SeuNumero, "NF-1");
    // Only the date of created_at is used: the time and the -03:00 offset are dropped without
    // shifting the day.
    EXPECT_EQ(tr.DataRegistro, EncodeDate(2024, 3, 1));
    EXPECT_EQ(tr.DataCredito, EncodeDate(2024, 3, 20));
    EXPECT_EQ(tr.EstadoTituloCobranca, c.Status);
    EXPECT_EQ(tr.CodigoEstadoTituloCobranca, c.Codigo);
    EXPECT_EQ(tr.ValorPago.ToDouble(), 150.5);
    EXPECT_EQ(tr.Sacado.Logradouro, "Rua A");
    EXPECT_EQ(tr.Sacado.Numero, "10");
    // Type 1 is a percentage and type 2 a fixed amount, with MultaValorFixo following that choice.
    // Type 0 means no fine, whatever values come with it.
    switch (c.Multa) {
      case 0: EXPECT_EQ(tr.CodigoMulta, TVozuCodigoMulta::cmIsento); break;
      case 1:
        EXPECT_EQ(tr.CodigoMulta, TVozuCodigoMulta::cmPercentual);
        EXPECT_EQ(tr.PercentualMulta, 2.5);
        EXPECT_FALSE(tr.MultaValorFixo);
        break;
      case 2:
        EXPECT_EQ(tr.CodigoMulta, TVozuCodigoMulta::cmValorFixo);
        EXPECT_EQ(tr.ValorMulta.ToDouble(), 3.75);
        EXPECT_TRUE(tr.MultaValorFixo);
        break;
    }
  }
  (void)t;
}

// Error answers become rejections and a false result, never an exception.
TEST_F(Kobana, RespostasDeErro) {
  Titulo();
  // Codigo, Ocorrencia and Mensagem describe the first rejection and are compared only when
  // Rejeicoes is above zero.
  struct Caso {
    TOperacao Op;
    int Status;
    const char* Texto;
    bool Resultado;
    int Rejeicoes;
    const char* Codigo;
    const char* Ocorrencia;
    std::string Mensagem;
  };
  // Status 400 takes the first entry of "errors" and ignores E2. Status 422 with a similar body
  // falls to the generic rejection, which has the status as its code and quotes the whole text. A
  // 500 takes its message from "error"; without that member the rejection is blank. An empty 204
  // is reported under code 400 with 204 as the occurrence. Cut-off JSON with status 200 gives
  // false and no rejection at all, so the result must be checked as well as the list.
  const Caso casos[] = {
      {TOperacao::tpInclui, 422, R"({"errors":[{"code":"E1","title":"Invalido","detail":"amount"}]})", false, 1, "422",
       "Retorno mensagem de erro não tratado.",
       R"(JSON: {"errors":[{"code":"E1","title":"Invalido","detail":"amount"}]})"},
      {TOperacao::tpInclui, 400, R"({"errors":[{"code":"E1","title":"Invalido","detail":"amount"},{"code":"E2"}]})",
       false, 1, "E1", "Invalido", "amount"},
      {TOperacao::tpInclui, 404, R"({"errors":[]})", false, 1, "404", "Retorno mensagem de erro não tratado.",
       R"(JSON: {"errors":[]})"},
      {TOperacao::tpInclui, 401, R"({"message":"nao autorizado"})", false, 1, "401",
       "Retorno mensagem de erro não tratado.", R"(JSON: {"message":"nao autorizado"})"},
      {TOperacao::tpInclui, 500, R"({"error":"falha interna"})", false, 1, "500", "", "falha interna"},
      {TOperacao::tpInclui, 500, R"({"message":"x"})", false, 1, "", "", ""},
      {TOperacao::tpInclui, 503, "<html><body>503</body></html>", false, 1, "503",
       "Retorno mensagem de erro não tratado.", "JSON: <html><body>503</body></html>"},
      {TOperacao::tpConsultaDetalhe, 204, "", false, 1, "400", "204",
       "A requisição foi processada com êxito e não está retornando conteúdo."},
      {TOperacao::tpInclui, 200, R"({"barcode":"3419)", false, 0, "", "", ""},
      {TOperacao::tpBaixa, 200, R"({"status":"canceled"})", true, 0, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Status) + " " + c.Texto);
    boleto.Configuracoes()->WebService()->Operacao = c.Op;
    TVidoZizaveRetornoWS r;
    TRetornoEnvio_Kobana leitor(&boleto);
    leitor.HTTPResultCode = c.Status;
    leitor.DadosEnvio = R"({"amount":1})";
    leitor.SetRetWS(c.Texto);
    EXPECT_EQ(leitor.LerRetorno(&r), c.Resultado);
    // Status, sent body and operation are copied into the result in all the cases, also when the
    // answer cannot be read, so an error can be traced to its request.
    EXPECT_EQ(r.HTTPResultCode, c.Status);
    EXPECT_EQ(r.DadosEnvio, R"({"amount":1})");
    EXPECT_EQ(r.Header.Operacao, c.Op);
    ASSERT_EQ(r.ListaRejeicao.Count(), c.Rejeicoes);
    if (c.Rejeicoes > 0) {
      EXPECT_EQ(r.ListaRejeicao[0]->Codigo, c.Codigo);
      EXPECT_EQ(r.ListaRejeicao[0]->Ocorrencia, c.Ocorrencia);
      EXPECT_EQ(r.ListaRejeicao[0]->Mensagem, c.Mensagem);
      // A result with rejections leaves JSON empty; the raw text is then found only in the generic
      // message.
      EXPECT_EQ(r.JSON, "");
    }
    EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, "");
  }
}

// Operations the service does not serve, and an environment without a
// base address, are refused before the request goes out.
TEST_F(Kobana, OperacaoEAmbienteRecusados) {
  Cenario(json::array());
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpPIXCriar;
  {
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      ADD_FAILURE() << "no error";
    } catch (const EVidoZizaveWSException& e) {
      // The client's class name stands directly before the message, without a separator.
      EXPECT_STREQ(e.what(), "TBoletoW_KobanaOperação PIX_CRIAR nao Implementado para este Banco");
    }
  }
  // The account step may already have run when the operation is refused, so the check allows that
  // request and no other.
  for (const auto& p : Servidor().Pedidos()) EXPECT_EQ(p["caminho"], kBase + "/v2/vozu/accounts/find_or_create");

  Servidor().Reiniciar();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  // This environment finds no address although the resource has a SandBox entry; that entry
  // belongs to homologation. The error comes before the account step, so the server must have seen
  // nothing.
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
  TBoletoWS ws(&boleto);
  EXPECT_THROW(ws.Enviar(), EVidoZizaveWSException);
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

}  // namespace
