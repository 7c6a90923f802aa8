// Answers that are not the bank's message, over the stand-in: each kind of
// answer (not JSON, an HTML error page, empty with 200, 500 without a body,
// a redirect to a local file, the service's form without what the reader
// needs) against every operation of a REST bank with a token, a REST bank
// with a key and a SOAP bank ends the send with an error naming what was
// missing, never a blank answer record; a rejection the bank reports is
// read into the answer as before. The token exchange likewise.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

namespace {

vero::testsupport::TServidorBancos& Servidor() { return vero::testsupport::TServidorBancos::Instancia(); }

// A well-formed envelope with an empty Body. It passes as XML and as SOAP, so the reader gets as
// far as looking for COD_RETORNO and has to refuse for its absence.
const char* const cEnvelopeVazio =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soapenv:Envelope "
    "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body/></soapenv:Envelope>";

// The bank's own refusal, as each reads it.
struct TRejeicaoBanco {
  json Resposta;  // the scripted answer, without its path
  std::string Codigo, Mensagem;
  bool NoRetorno = false;  // read into CodRetorno and MsgRetorno instead of a rejection
};

struct TBancoTabela {
  const char* Nome;
  bool SOAP;
  const char* Caminho;  // the service's routes, for the scripted answers
  std::function<void(TVidoZizave&)> Configurar;
  json Cenario;           // the stand-in's scenario besides the answers
  json Antes;             // answers of steps before the service's own (a payer lookup)
  std::vector<TOperacao> Operacoes;
  std::string SemMembro;  // an answer in the service's form without what the reader needs
  // Builds the refusal expected for SemMembro. It takes the operation because the members the
  // reader looks for differ from one operation to another.
  std::function<std::string(TOperacao)> Falta;
  TRejeicaoBanco Rejeicao;
  const char* NossoNumero = "123";  // empty: the bank numbers the title
};

// One title serves each operation in the table, so the correspondent number, the write-off date
// and the change-of-due-date occurrence are set whatever is being sent.
TVozuTitulo* Titulo(TVidoZizave& ABoleto, const std::string& ANossoNumero) {
  TVozuTitulo* t = ABoleto.CriarTituloNaLista();
  t->NumeroDocumento = "DOC77";
  t->SeuNumero = "REF-9";
  t->SetCarteira("17");
  // With an empty number, as in the Asaas row, the setter is not called at all and the title stays
  // without a number.
  if (!ANossoNumero.empty()) t->SetNossoNumero(ANossoNumero);
  t->NossoNumeroCorrespondente = "pay_77";
  t->DataDocumento = EncodeDate(2030, 9, 1);
  t->SetVencimento(EncodeDate(2030, 10, 10));
  t->SetValorDocumento(Currency::FromDouble(150.00));
  t->EspecieDoc = "DM";
  t->Aceite = TVozuAceiteTitulo::atNao;
  t->DataBaixa = EncodeDate(2030, 11, 9);
  t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarVencimento;
  vero::testsupport::PreencherPagadoraTeste(*t->Sacado());
  return t;
}

// The text is looked for word for word inside the refusal, so both the names and their order must
// equal what the reader writes. The list query takes the default, "boletos".
std::string MembrosBB(TOperacao AOperacao) {
  switch (AOperacao) {
    case TOperacao::tpInclui: return "numero ou linhaDigitavel ou codigoBarraNumerico";
    case TOperacao::tpConsultaDetalhe: return "id ou codigoLinhaDigitavel ou textoCodigoBarrasTituloCobranca";
    case TOperacao::tpBaixa: return "numeroContratoCobranca ou dataBaixa";
    case TOperacao::tpAltera: return "numeroContratoCobranca ou dataAtualizacao";
    default: return "boletos";
  }
}

// Registration, detail query and change share the default "id", while the text for a write-off
// also names "deleted".
std::string MembrosAsaas(TOperacao AOperacao) {
  switch (AOperacao) {
    case TOperacao::tpBaixa: return "id ou deleted";
    case TOperacao::tpConsulta: return "data";
    default: return "id";
  }
}

// Row order matters in one place: RespostaDoTokenSemToken takes row 0 as the bank that exchanges a
// token. Configurar runs on a new component for each send, so a row keeps no state between sends.
std::vector<TBancoTabela> Bancos() {
  const std::string api = Servidor().URL("api"), livre = Servidor().URL("livre");
  return {
      {"BancoBrasilAPI", false, "/bancos/api/cobrancas",
       [](TVidoZizave& b) {
         b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilAPI);
         TVozuCedente* c = b.Cedente();
         c->Convenio = "3128557";
         c->Modalidade = "35";
         c->SetAgencia("0452");
         c->SetConta("00123873");
         c->CedenteWS()->ClientID = "bbid";
         c->CedenteWS()->ClientSecret = "segredo-bb";
         c->CedenteWS()->KeyUser = "chave-dev";
         c->CedenteWS()->Scope = "cobrancas.boletos-requisicao";
         // Recursos() gives each bank addresses for the environment its row selects: Homologacao
         // and TokenSandBox here, SandBox for Asaas, Producao for Caixa. A change of Ambiente
         // needs the matching key there.
         b.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
         // The list query: open titles.
         b.Configuracoes()->WebService()->FiltroConsulta()->IndicadorSituacao = 1;
       },
       {{"clientes", json::array({{{"client_id", "bbid"}, {"client_secret", "segredo-bb"}}})}},
       json::array(),
       {TOperacao::tpInclui, TOperacao::tpConsultaDetalhe, TOperacao::tpBaixa, TOperacao::tpAltera, TOperacao::tpConsulta},
       R"({"outro":1})",
       [](TOperacao op) { return "A resposta não traz o membro " + MembrosBB(op) + " (HTTP 200): {\"outro\":1}"; },
       {{{"codigo", 400}, {"corpo", R"({"erros":[{"codigo":"4678420","versao":"1","mensagem":"Valor invalido","ocorrencia":"O1"}]})"}},
        "4678420", "Valor invalido"}},
      {"Asaas", false, "/bancos/livre/sb/v3/payments",
       [](TVidoZizave& b) {
         b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoAsaas);
         b.Cedente()->CedenteWS()->KeyUser = "$aact_Chave";
         b.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
       },
       json::object(),
       json::array({{{"metodo", "GET"}, {"caminho", "/bancos/livre/sb/v3/customers"},
                     {"corpo", R"({"data":[{"id":"cus_1"}]})"}}}),
       {TOperacao::tpInclui, TOperacao::tpConsultaDetalhe, TOperacao::tpBaixa, TOperacao::tpAltera},
       R"({"outro":1})",
       [](TOperacao op) { return "A resposta não traz o membro " + MembrosAsaas(op) + " (HTTP 200): {\"outro\":1}"; },
       {{{"codigo", 400}, {"corpo", R"({"errors":[{"code":"invalid_value","description":"Valor invalido"}]})"}},
        "invalid_value", "Valor invalido"},
       ""},
      {"Caixa", true, "/bancos/soap/sibar",
       [](TVidoZizave& b) {
         b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
         TVozuCedente* c = b.Cedente();
         c->CodigoCedente = "1234567";
         c->SetCNPJCPF("12.345.678/0001-95");
         c->SetAgencia("123");
         TVozuWebService* ws = b.Configuracoes()->WebService();
         ws->Ambiente = TTipoAmbienteWS::tawsProducao;
         ws->SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
         ws->SetSSLHttpLib(vero::documents::TSSLHttpLib::httpOpenSSL);
       },
       json::object(), json::array(),
       {TOperacao::tpInclui, TOperacao::tpConsultaDetalhe, TOperacao::tpBaixa, TOperacao::tpAltera},
       cEnvelopeVazio,
       [](TOperacao) { return std::string("A resposta não traz o elemento COD_RETORNO (HTTP 200): <?xml"); },
       {{{"codigo", 200},
         {"corpo", "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                   "<m:SERVICO_SAIDA xmlns:m=\"http://caixa.teste/sibar\"><COD_RETORNO>X5</COD_RETORNO>"
                   "<ORIGEM_RETORNO>SIGCB</ORIGEM_RETORNO><MSG_RETORNO>NOSSO NUMERO JA CADASTRADO</MSG_RETORNO>"
                   "</m:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>"}},
        "X5", "NOSSO NUMERO JA CADASTRADO", true}},
  };
}

// The kinds of answer that are not the bank's message. AFalta gives the
// refusal of the one in the service's form.
struct TTipoResposta {
  const char* Nome;
  // Takes the bank because the last kind answers with that bank's own SemMembro.
  std::function<json(const TBancoTabela&)> Resposta;
  // Takes the bank to choose between the SOAP and the JSON wording, and the operation to name the
  // missing member.
  std::function<std::string(const TBancoTabela&, TOperacao)> Recusa;
};

// The list can be built once and kept because no entry holds a server address or a bank's data;
// whatever differs by bank or operation arrives as an argument.
const std::vector<TTipoResposta>& Tipos() {
  static const std::vector<TTipoResposta> tipos = {
      {"nao e JSON nem XML",
       [](const TBancoTabela&) { return json{{"codigo", 200}, {"corpo", "isto nao e uma resposta"}, {"tipo", "text/plain"}}; },
       [](const TBancoTabela& b, TOperacao) {
         // Plain text already fails to parse, so the wording follows the bank's format. The body
         // is short enough to be quoted whole.
         return std::string(b.SOAP ? "A resposta não é XML" : "A resposta não é JSON") +
                " (HTTP 200): isto nao e uma resposta";
       }},
      {"pagina HTML 503", [](const TBancoTabela&) { return json{{"codigo", 503}, {"html", true}}; },
       [](const TBancoTabela& b, TOperacao) {
         // The SOAP bank's wording differs from the plain-text case: the HTML page is refused for
         // not being an envelope, not for not being XML.
         return std::string(b.SOAP ? "A resposta não é um envelope SOAP" : "A resposta não é JSON") +
                " (HTTP 503): <!DOCTYPE html><html><head><title>503 Service Unavailable</title>";
       }},
      {"vazia com 200", [](const TBancoTabela&) { return json{{"codigo", 200}}; },
       [](const TBancoTabela&, TOperacao) { return std::string("Resposta vazia (HTTP 200)."); }},
      {"500 sem corpo", [](const TBancoTabela&) { return json{{"codigo", 500}}; },
       [](const TBancoTabela&, TOperacao) { return std::string("Resposta vazia (HTTP 500)."); }},
      {"redirecionamento a um arquivo",
       [](const TBancoTabela&) {
         // The Location names a local file. Following it would turn a bank's answer into a read of
         // the disk, so the 302 itself must be reported.
         return json{{"codigo", 302}, {"cabecalhos", json::array({"Location: file:///etc/passwd"})}};
       },
       [](const TBancoTabela& b, TOperacao) {
         // The target is expected in the text for the REST banks; for the SOAP bank the check
         // stops at the status.
         return std::string("Redirecionamento não seguido (HTTP 302)") + (b.SOAP ? "" : " para file:///etc/passwd");
       }},
      {"sem o que o leitor precisa",
       [](const TBancoTabela& b) { return json{{"codigo", 200}, {"corpo", b.SemMembro}}; },
       [](const TBancoTabela& b, TOperacao op) { return b.Falta(op); }},
  };
  return tipos;
}

std::string Recursos() {
  return "[BancoBrasilAPI]\nHomologacao=" + Servidor().URL("api") + "\nTokenSandBox=" + Servidor().URL("token") +
         "\n[Asaas]\nSandBox=" + Servidor().URL("livre") + "/sb\n[Caixa]\nUsuarioPadrao=GAHSL67L\nProducao=" +
         Servidor().Base() + "/bancos/soap\nDominio=http://caixa.teste\n";
}

class RespostaRecusada : public ::testing::Test {
 protected:
  void SetUp() override { Servidor().Reiniciar(); }

  // One send of one title (none for a list query) against the answers.
  std::string Enviar(const TBancoTabela& ABanco, TOperacao AOperacao, const json& AResposta,
                     std::unique_ptr<TVidoZizave>& ABoleto) {
    // Answers of earlier steps go first and the one under test last. For Asaas the customer lookup
    // is answered normally, so the send gets as far as the payment call.
    json respostas = ABanco.Antes;
    json r = AResposta;
    r["caminho"] = ABanco.Caminho;
    respostas.push_back(r);
    json cenario = ABanco.Cenario;
    cenario["respostas"] = respostas;
    Servidor().DefinirCenario(cenario);
    // The component is handed to the caller because the answer records are read after this method
    // returns, when the dispatcher below is already gone.
    ABoleto = std::make_unique<TVidoZizave>();
    ABanco.Configurar(*ABoleto);
    TVozuWebService* ws = ABoleto->Configuracoes()->WebService();
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->Operacao = AOperacao;
    ABoleto->Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    ABoleto->Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    if (AOperacao != TOperacao::tpConsulta) Titulo(*ABoleto, ABanco.NossoNumero);
    TBoletoWS despachante(ABoleto.get());
    std::string recusa = vero::testsupport::RecusaEnvio(despachante);
    // The component is told the refusal, not the answer.
    int32_t codigo = 0;
    std::string texto;
    // Applies when the send was refused and the dispatcher has a last return to give; a send that
    // stood skips it.
    if (!recusa.empty() && despachante.UltimoRetorno(codigo, texto)) {
      EXPECT_EQ(texto, recusa);
    }
    return recusa;
  }

  vero::testsupport::TToolSandbox pasta{"vero-ws-recusada"};
};

// The tables give 5 + 4 + 4 operations and 6 kinds of answer, so 13 x 6 = 78 sends, each with its
// own component. The trace names bank, operation and kind, which is how a failure is located.
TEST_F(RespostaRecusada, CadaTipoDeRespostaEmCadaOperacaoDeCadaBanco) {
  vero::testsupport::TRecursoServicosTeste recurso(Recursos());
  for (const TBancoTabela& banco : Bancos()) {
    for (TOperacao op : banco.Operacoes) {
      for (const TTipoResposta& tipo : Tipos()) {
        SCOPED_TRACE(std::string(banco.Nome) + " " + OperacaoToStr(op) + ": " + tipo.Nome);
        std::unique_ptr<TVidoZizave> boleto;
        const std::string recusa = Enviar(banco, op, tipo.Resposta(banco), boleto);
        // rfind from position 0 is a prefix test: it gives 0 when the text starts with the words
        // and npos otherwise.
        EXPECT_EQ(recusa.rfind("Erro ao obter resposta do webservice.\r\n", 0), 0u) << recusa;
        // The wording of the kind may stand anywhere after the prefix. For BancoBrasilAPI, tpBaixa
        // and the last kind it is "A resposta não traz o membro numeroContratoCobranca ou
        // dataBaixa (HTTP 200)" followed by the body.
        EXPECT_NE(recusa.find(tipo.Recusa(banco, op)), std::string::npos) << recusa;
        // An excerpt on one line, never the whole answer.
        EXPECT_LT(recusa.size(), 400u) << recusa;
        // The request did reach the service.
        bool chegou = false;
        // Only a path that starts with the bank's route counts, so a token request or the Asaas
        // customer lookup alone does not pass. A prefix is enough because operations may add an
        // identifier or a query to the route.
        for (const json& p : Servidor().Pedidos())
          chegou = chegou || p["caminho"].get<std::string>().rfind(banco.Caminho, 0) == 0;
        EXPECT_TRUE(chegou);
      }
    }
  }
}

// For contrast: the refusal the bank reports is read into the answer, the
// send standing.
TEST_F(RespostaRecusada, RejeicaoDoBancoLidaNoRetorno) {
  vero::testsupport::TRecursoServicosTeste recurso(Recursos());
  for (const TBancoTabela& banco : Bancos()) {
    for (TOperacao op : banco.Operacoes) {
      // The list query is sent without a title, and the checks below read the record of title 0.
      if (op == TOperacao::tpConsulta) continue;
      SCOPED_TRACE(std::string(banco.Nome) + " " + OperacaoToStr(op));
      std::unique_ptr<TVidoZizave> boleto;
      // An empty text means the send stood: an error status with the bank's own error list in the
      // body is a valid answer, unlike the bodies in Tipos().
      EXPECT_EQ(Enviar(banco, op, banco.Rejeicao.Resposta, boleto), "");
      const TVidoZizaveRetornoWS* r = boleto->ListadeBoletos()->GetObject(0)->RetornoWeb();
      // 400 for the REST banks but 200 for Caixa, whose refusal travels inside a normal envelope.
      EXPECT_EQ(r->HTTPResultCode, banco.Rejeicao.Resposta["codigo"].get<int>());
      if (banco.Rejeicao.NoRetorno) {
        EXPECT_EQ(r->CodRetorno, banco.Rejeicao.Codigo);
        EXPECT_EQ(r->MsgRetorno, banco.Rejeicao.Mensagem);
      } else {
        // Stops the test on a wrong count, since the next lines index entry 0.
        ASSERT_EQ(r->ListaRejeicao.Count(), 1);
        EXPECT_EQ(r->ListaRejeicao[0]->Codigo, banco.Rejeicao.Codigo);
        EXPECT_EQ(r->ListaRejeicao[0]->Mensagem, banco.Rejeicao.Mensagem);
      }
    }
  }
}

// The token answer: whatever is not a token refuses the request before
// any call of the service, naming what was missing.
TEST_F(RespostaRecusada, RespostaDoTokenSemToken) {
  vero::testsupport::TRecursoServicosTeste recurso(Recursos());
  const TBancoTabela banco = Bancos()[0];
  // The message is compared whole here. An access_token of two blanks expects the same text as an
  // absent one, so blank counts as missing; an HTML page, an empty body and a redirect share the
  // other text.
  struct Caso {
    const char* nome;
    json resposta;
    const char* erro;
  } casos[] = {
      {"sem access_token", {{"codigo", 200}, {"corpo", R"({"token_type":"Bearer","expires_in":3600})"}},
       "Falha na Autenticação: HTTP_Code=200 Erro=A resposta não traz o membro access_token"},
      {"access_token vazio", {{"codigo", 200}, {"corpo", R"({"access_token":"  ","expires_in":3600})"}},
       "Falha na Autenticação: HTTP_Code=200 Erro=A resposta não traz o membro access_token"},
      {"pagina HTML", {{"codigo", 200}, {"html", true}}, "Resposta do Webservices não é um JSON Válido"},
      {"vazia", {{"codigo", 200}}, "Resposta do Webservices não é um JSON Válido"},
      {"redirecionamento",
       {{"codigo", 302}, {"cabecalhos", json::array({"Location: file:///etc/passwd"})}},
       "Resposta do Webservices não é um JSON Válido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    json r = c.resposta;
    r["caminho"] = "/bancos/token";
    json cenario = banco.Cenario;
    cenario["respostas"] = json::array({r});
    // Each case runs twice, once asking for the token alone and once through a full send, and both
    // must give the same message.
    for (bool enviar : {false, true}) {
      // Restarted for each run, because the request list checked at the end must belong to this
      // run.
      Servidor().Reiniciar();
      Servidor().DefinirCenario(cenario);
      TVidoZizave boleto;
      banco.Configurar(boleto);
      TVozuWebService* ws = boleto.Configuracoes()->WebService();
      ws->SetUseCertificateHTTP(false);
      ws->SetArquivoCA(Servidor().ArquivoAC());
      ws->Operacao = TOperacao::tpInclui;
      Titulo(boleto, banco.NossoNumero);
      TBoletoWS despachante(&boleto);
      // Remains if nothing is thrown, so a missing exception shows up as a clear mismatch.
      std::string erro = "(nenhum)";
      try {
        std::string token;
        vero::rtl::TDateTime validade = 0;
        if (enviar)
          despachante.Enviar();
        else
          despachante.ObterTokenAutenticacao(token, validade);
      } catch (const std::exception& e) {
        erro = e.what();
      }
      EXPECT_EQ(erro, c.erro) << (enviar ? "Enviar" : "ObterTokenAutenticacao");
      // A call of the service after the failed exchange would appear here with another route.
      for (const json& p : Servidor().Pedidos()) EXPECT_EQ(p["rota"], "token") << p.dump();
    }
  }
}

}  // namespace
