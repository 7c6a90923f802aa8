// The PenseBank client against the banks' stand-in: the client id as the
// bearer, the assignor's key line, bodies in order, answers and lists.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/banks/PenseBank.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

namespace {

// Every test gets a new boleto and folder, but the test server is one instance shared by all of
// them. The usual path is to define a scenario, load a title, send through a dispatcher, then read
// back both the recorded request and the title's answer.
class PenseBank : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this reset, requests and scripted answers from an earlier test would still be on the
    // shared server.
    Servidor().Reiniciar();
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobPenseBankAPI);
    // The client id itself travels as the bearer token, so it must match the scenario's
    // tokens_aceitos. KeyUser holds a whole header line, name and value together.
    boleto.Cedente()->CedenteWS()->ClientID = "pense-id-1";
    boleto.Cedente()->CedenteWS()->KeyUser = "x-chave: 11222333000181";
    boleto.Cedente()->CedenteWS()->IndicadorPix = true;
    boleto.Cedente()->Convenio = "1234567";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // This environment goes with HostHomologacao, the host that Despachante points at the test
    // server.
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
  }
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  // Loads one title from INI text and returns it from boleto's list. NumeroDocumento and SeuNumero
  // differ, and both are in lower case, so the tests can see which number reaches which field and
  // where it is put in upper case.
  TVozuTitulo* Titulo() {
    EXPECT_TRUE(boleto.LerTextoIni(
        "[Titulo1]\r\nNumeroDocumento=nf-42.a\r\nSeuNumero=ref-42\r\nNossoNumero=42\r\nCarteira=1\r\n"
        "Vencimento=31/05/2024\r\nDataDocumento=02/05/2024\r\nValorDocumento=150,75\r\nEspecie=DMI\r\n"
        "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=123.456.789-09\r\nSacado.Logradouro=Av Brasil\r\n"
        "Sacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Joinville\r\nSacado.UF=SC\r\n"
        "Sacado.CEP=89200-000\r\nSacado.Email=p@vero.test\r\n"));
    return boleto.ListadeBoletos()->GetObject(0);
  }
  // Builds a dispatcher aimed at the test server. It is given a pointer to boleto, which as a
  // fixture member outlives the dispatchers local to a test. The host is set on the client object,
  // so each new dispatcher needs it again.
  std::unique_ptr<TBoletoWS> Despachante() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    // This call comes first because ClienteWS() is cast to the PenseBank client right after it.
    ws->CriarClasses(TVozuTipoCobranca::cobPenseBankAPI);
    auto* c = dynamic_cast<TBoletoW_PenseBank_API*>(ws->ClienteWS());
    EXPECT_NE(c, nullptr);
    c->HostHomologacao = Servidor().Base() + "/bancos/api/pense";
    return ws;
  }
  // Returns a copy of the latest request, so at least one must have been sent since the reset.
  static json Ultimo() { return Servidor().Pedidos().back(); }
  static bool TemCabecalho(const json& p, const std::string& linha) {
    return vero::testsupport::TemCabecalhoPedido(p, linha);
  }

  // Declared before boleto so that it is destroyed after it: the log folder outlives the object
  // configured to write there.
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;
};

TEST_F(PenseBank, RegistroCorpoEmOrdemEResposta) {
  // The server accepts this bearer and answers the POST with 201. The title number in the answer
  // has fourteen digits, which matters for the NossoNum check below.
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {"pense-id-1"}},
       {"respostas", json::array({{{"metodo", "POST"}, {"codigo", 201},
                                   {"corpo", R"({"message":{"codigoBarraNumerico":"65591","linhaDigitavel":"65590.1",
"numeroTituloCliente":"00012345678901","idboleto":987654,"url_boleto":"https://b/1","url_pdf":"https://b/1.pdf",
"pixHash":"tx-1","pixQrCode":"000201","idexterno":"ref-42"}})"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TVozuTitulo* t = Titulo();
  // This payment type is what the body reports as "S" in indicadorPermissaoRecebimentoParcial.
  t->TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
  t->Mensagem = {"pagar ate o vencimento", "obrigado"};
  // A percentage fine becomes type 2 in the body, and its date is written with dots, 01.06.2024,
  // while the issue and due dates use slashes.
  t->PercentualMulta = 2;
  t->DataMulta = vero::rtl::EncodeDate(2024, 6, 1);
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const json p = Ultimo();
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/pense/Boleto");
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p, "Authorization: Bearer pense-id-1"));
  EXPECT_TRUE(TemCabecalho(p, "x-chave: 11222333000181"));
  EXPECT_TRUE(TemCabecalho(p, "Accept: application/json"));
  // Member order is compared through the list the server recorded, because nlohmann::json sorts
  // object keys and p["json"] no longer shows the order sent.
  EXPECT_EQ(p["json_membros"],
            json::parse(R"(["idexterno","dataEmissao","dataVencimento","valorOriginal","valorAbatimento",
      "indicadorAceiteTituloVencido","numeroDiasLimiteRecebimento","codigoAceite","codigoTipoTitulo","descricaoTipoTitulo",
      "indicadorPermissaoRecebimentoParcial","campoUtilizacaoBeneficiario","numeroTituloBeneficiario",
      "mensagemBloquetoOcorrencia","multa","pagador","cnpjSh","pix","emailGeracao","sms","fatura"])"));
  const json o = p["json"];
  EXPECT_EQ(o["idexterno"], "ref-42");
  EXPECT_EQ(o["dataEmissao"], "02/05/2024");
  EXPECT_EQ(o["dataVencimento"], "31/05/2024");
  // The INI's "150,75" uses a decimal comma; the body must carry the number 150.75, not text.
  EXPECT_EQ(o["valorOriginal"], 150.75);
  EXPECT_EQ(o["valorAbatimento"], 0);
  EXPECT_EQ(o["indicadorAceiteTituloVencido"], "N");
  EXPECT_EQ(o["numeroDiasLimiteRecebimento"], 0);
  EXPECT_EQ(o["codigoTipoTitulo"], 3);
  EXPECT_EQ(o["descricaoTipoTitulo"], "DMI");
  EXPECT_EQ(o["indicadorPermissaoRecebimentoParcial"], "S");
  // The document number and the reference go out in upper case here, while idexterno keeps
  // "ref-42" as typed.
  EXPECT_EQ(o["campoUtilizacaoBeneficiario"], "NF-42.A");
  EXPECT_EQ(o["numeroTituloBeneficiario"], "REF-42");
  // The message lines are joined with CRLF and put in upper case, with no line break after the
  // last.
  EXPECT_EQ(o["mensagemBloquetoOcorrencia"], "PAGAR ATE O VENCIMENTO\r\nOBRIGADO");
  EXPECT_EQ(o["multa"], json::parse(R"({"tipo":2,"data":"01.06.2024","porcentagem":2})"));
  // Punctuation is dropped from the tax number and the postal code, and the latter becomes a
  // number: "89200-000" turns into 89200000. Street and house number share one field, and the
  // phone the title lacks is sent as an empty string.
  EXPECT_EQ(o["pagador"], json::parse(R"({"tipoInscricao":1,"numeroInscricao":"12345678909","nome":"Pagador Vero",
      "endereco":"Av Brasil 200","cep":89200000,"cidade":"Joinville","bairro":"Jardim","uf":"SC","telefone":"",
      "email":"p@vero.test"})"));
  // The whole key line is repeated here, header name included.
  EXPECT_EQ(o["cnpjSh"], "x-chave: 11222333000181");
  EXPECT_EQ(o["pix"], true);
  EXPECT_EQ(o["fatura"], false);

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  // Only the last ten digits of "00012345678901" are kept. Stripping just the leading zeros would
  // leave eleven, 12345678901.
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "2345678901");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "2345678901");
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "987654");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "65591");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "65590.1");
  EXPECT_EQ(r->DadosRet.IDBoleto.URLPDF, "https://b/1.pdf");
  EXPECT_EQ(r->DadosRet.TituloRet.Tx_ID, "tx-1");
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "000201");
}

// Operation and occurrence together choose the path and body. Protest and discount send "{}". Due
// date, negativation and cancellation put NumeroDocumento in idboleto, while the query puts
// SeuNumero there and sends its body with a GET.
TEST_F(PenseBank, InstrucoesECorposVazios) {
  Servidor().DefinirCenario({{"tokens_aceitos", {"pense-id-1"}}});
  TVozuTitulo* t = Titulo();
  // Taken from the bank class, so the expected bodies follow its formatting instead of repeating a
  // fixed number.
  const std::string nn = boleto.Banco()->FormataNossoNumero(t);
  struct Caso {
    TOperacao op;
    TVozuTipoOcorrencia oc;
    const char* metodo;
    // Appended to the base path; an empty string means the request goes to the base itself.
    const char* caminho;
    std::string corpo;
  } casos[] = {
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaProtestar, "POST", "/BoletoProtesto", "{}"},
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaConcederDesconto, "POST", "", "{}"},
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaAlterarVencimento, "POST", "/BoletoProrrogacao",
       "{\"idboleto\":\"nf-42.a\",\"dataVencimento\":\"31/05/2024\",\"numeroTituloCliente\":\"" + nn + "\"}"},
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaExcluirNegativacaoBaixar, "POST", "/BoletoNegativacao",
       "{\"idboleto\":\"nf-42.a\",\"numeroTituloCliente\":\"" + nn + "\",\"tipoNegativacao\":3}"},
      {TOperacao::tpCancelar, TVozuTipoOcorrencia::toRemessaRegistrar, "POST", "/BoletoCancelamento",
       "{\"idboleto\":\"nf-42.a\",\"numeroTituloCliente\":\"" + nn + "\"}"},
      {TOperacao::tpConsulta, TVozuTipoOcorrencia::toRemessaRegistrar, "GET", "/BoletoConsulta",
       "{\"idboleto\":\"ref-42\",\"numeroTituloCliente\":\"" + nn + "\"}"},
  };
  auto ws = Despachante();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    // One dispatcher and one title serve every case, so operation and occurrence must be set
    // before each Enviar, which reads them anew.
    boleto.Configuracoes()->WebService()->Operacao = c.op;
    t->OcorrenciaOriginal()->Tipo = c.oc;
    ws->Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], c.metodo);
    EXPECT_EQ(p["caminho"], std::string("/bancos/api/pense") + c.caminho);
    EXPECT_EQ(p["corpo"], c.corpo);
  }
  // Without a nosso número the query names the reference alone.
  t->SetNossoNumero("0");
  // A number of "0" counts as none: the reference moves from idboleto to idexterno and
  // numeroTituloCliente disappears.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  ws->Enviar();
  EXPECT_EQ(Ultimo()["corpo"], "{\"idexterno\":\"ref-42\"}");

  // An operation this client lacks throws instead of returning false. The message starts with the
  // class name, joined to the text without a space.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpPIXCriar;
  try {
    ws->Enviar();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_PenseBank_APIOperação PIX_CRIAR nao Implementado para este Banco");
  }
  boleto.Cedente()->CedenteWS()->ClientID.clear();
  // Back to a supported operation, so the empty client id is the only reason left to refuse.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  auto semId = Despachante();
  try {
    semId->Enviar();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSOAuthException& e) {
    EXPECT_STREQ(e.what(), "Client_ID não Informado");
  }
}

TEST_F(PenseBank, RejeicoesEListas) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  // The body has the text "ERRO:" ahead of its JSON, and both errors must still be read. Here
  // message is an empty string, not an object, so no title number is filled in.
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {"pense-id-1"}},
       {"respostas", json::array({{{"codigo", 422},
                                   {"corpo", R"(ERRO:{"message":"","erros":[{"codigo":"E1","mensagem":"cep"},
{"codigo":"E2","mensagem":"nome"}]})"}}})}});
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_FALSE(ws->Enviar());
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  ASSERT_EQ(r->ListaRejeicao.Count(), 2);
  EXPECT_EQ(r->ListaRejeicao[0]->Codigo, "E1");
  EXPECT_EQ(r->ListaRejeicao[1]->Mensagem, "nome");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "");

  // A list query: no titles.
  boleto.ListadeBoletos()->Clear();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  Servidor().DefinirCenario({{"tokens_aceitos", {"pense-id-1"}}, {"respostas", json::array({{{"codigo", 404}}})}});
  auto lista = Despachante();
  lista->Enviar();
  // With no title to hold the answer, it goes to boleto's own list. A 404 without a body still
  // gives one entry, whose rejection takes its code from the HTTP status and a fixed text.
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  TVidoZizaveRetornoWS* primeiro = boleto.ListaRetornoWeb()->Objects(0);
  ASSERT_EQ(primeiro->ListaRejeicao.Count(), 1);
  EXPECT_EQ(primeiro->ListaRejeicao[0]->Codigo, "404");
  EXPECT_EQ(primeiro->ListaRejeicao[0]->Mensagem,
            "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");

  // Drops the earlier entry so that the count of two below comes from this answer alone; primeiro
  // must not be used after this.
  boleto.ListaRetornoWeb()->Clear();
  // The status is 404 again, but now the body lists boletos. The list wins: two results and no
  // rejection on the first.
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {"pense-id-1"}},
       {"respostas", json::array({{{"codigo", 404},
                                   {"corpo", R"({"boletos":[{"idboleto":1,"codigoLinhaDigitavel":"L1",
"dataVencimentoTituloCobranca":"31/05/2024","valorOriginalTituloCobranca":10.5,"valor":10.5,
"situacaoEstadoTituloCobranca":"LIQUIDADO"},{"idboleto":2,"codigoLinhaDigitavel":"L2",
"dataVencimentoTituloCobranca":"01/06/2024","valorOriginalTituloCobranca":20,"valor":20,
"situacaoEstadoTituloCobranca":"EM ABERTO"}]})"}}})}});
  lista->Enviar();
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  const TVidoZizaveRetornoWS* a = boleto.ListaRetornoWeb()->Objects(0);
  const TVidoZizaveRetornoWS* b = boleto.ListaRetornoWeb()->Objects(1);
  EXPECT_EQ(a->ListaRejeicao.Count(), 0);
  EXPECT_EQ(a->DadosRet.IDBoleto.Identificador, "1");
  EXPECT_EQ(a->DadosRet.TituloRet.LinhaDig, "L1");
  EXPECT_EQ(a->DadosRet.TituloRet.Vencimento, vero::rtl::EncodeDate(2024, 5, 31));
  // The first boleto is LIQUIDADO, so its valor of 10.5 counts as paid, 105000 in ten-thousandths.
  EXPECT_EQ(a->DadosRet.TituloRet.ValorPago.Raw(), 105000);
  EXPECT_EQ(b->DadosRet.TituloRet.Vencimento, vero::rtl::EncodeDate(2024, 6, 1));
  EXPECT_EQ(b->DadosRet.TituloRet.ValorDocumento.Raw(), 200000);
  // EM ABERTO leaves the paid amount at zero although the answer gives valor as 20; only the
  // document value is filled.
  EXPECT_EQ(b->DadosRet.TituloRet.ValorPago.Raw(), 0);
}

TEST_F(PenseBank, LogParanoicoSemCredenciais) {
  boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  Servidor().DefinirCenario({{"tokens_aceitos", {"pense-id-1"}},
                             {"respostas", json::array({{{"codigo", 201}, {"corpo", R"({"message":{}})"}}})}});
  // Called for its effect: it puts a title in the list for Enviar to send.
  Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const json p = Ultimo();
  // Both credentials must really have been sent, or their absence from the log would prove
  // nothing.
  ASSERT_TRUE(TemCabecalho(p, "Authorization: Bearer pense-id-1"));
  ASSERT_TRUE(TemCabecalho(p, "x-chave: 11222333000181"));

  std::ifstream f(pasta.Path("log") + "/ArqBoletoWS.log");
  std::stringstream s;
  s << f.rdbuf();
  const std::string log = s.str();
  // Shows that headers were logged at all; an empty log would pass the absence checks below.
  ASSERT_NE(log.find("Header:"), std::string::npos) << log;
  // The header name stays readable and only its value is masked.
  EXPECT_NE(log.find("Authorization: ********"), std::string::npos) << log;
  EXPECT_NE(log.find("x-chave: ********"), std::string::npos) << log;
  // Searches the whole log, not just the header lines. The request body repeats the key number in
  // cnpjSh, so a copy logged from there would fail too.
  for (const char* credencial : {"pense-id-1", "11222333000181"})
    EXPECT_EQ(log.find(credencial), std::string::npos) << credencial << "\n" << log;
}

}  // namespace
