// The cooperative's SOAP client against the banks' stand-in: the envelope
// as posted, the composed nosso número, the body groups by condition and
// the answer readings.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/banks/Credisis.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using vero::testsupport::TServidorBancos;

namespace {

// Must match the posted text character for character, spaces between the tags included, because
// the helper applied before the comparison takes out only line breaks. The header carries the
// agreement with all seven digits, unlike the composed nosso número further down.
const char* const cEnvelopeAbre =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\""
    " xmlns:urn=\"urn:CredisisBoletoInterface\" xmlns:urn1=\"urn:CredisisBoletoInterface-CredisisWebService\">"
    "  <soapenv:Header>    <urn:Chave>      <token>tok&en-42</token>      <convenio>1234567</convenio>    </urn:Chave>"
    "  </soapenv:Header><soapenv:Body>  <urn1:gerarBoletos>     <layout>default</layout>";
const char* const cEnvelopeFecha = "  </urn1:gerarBoletos></soapenv:Body></soapenv:Envelope>";

// ACorpo goes in as it is, without escaping, so callers pass well-formed XML. Answers meant to be
// no envelope at all bypass this helper.
std::string Resposta(const std::string& ACorpo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\""
         " xmlns:ns1=\"urn:CredisisBoletoInterface-CredisisWebService\"><SOAP-ENV:Body>" +
         ACorpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Drops every CR and LF, also those inside an element's text, and keeps all spaces. Expected
// strings therefore hold no line breaks but do need the exact spaces.
std::string SemEspacosEntreTags(std::string s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') continue;
    r += s[i];
  }
  return r;
}

// Prepares a slip configuration that can post to the local test server: the service address is
// registered as text, then the agreement, the token, the operation and the SSL settings are filled
// in. Tests add a slip with Titulo, script the answer with Roteiro where one is needed, and then
// send or only generate the body.
class Credisis : public vero::testsupport::TTesteClienteWS {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    RegistrarRecursoServicosWS();
    // The host setting points at the stand-in's route without checks: the
    // service is posted with the SSL object's SOAP 1.2 type.
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS,
                                      "[Caixa]\nUsuarioPadrao=GAHSL67L\n[Credisis]\nProducao=" + Servidor().URL("livre") + "\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCrediSIS);
    TVozuCedente* c = boleto.Cedente();
    // Seven digits on purpose: the envelope header sends 1234567, while the nosso número has room
    // for six and takes 123456.
    c->Convenio = "1234567";
    c->SetAgencia("12");
    c->CedenteWS()->ClientSecret = "tok&en-42";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // The registered text gives an address under Producao only, so a test that switches the
    // environment gets a refusal for lack of a URL.
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
    ws->SetSSLHttpLib(vero::documents::TSSLHttpLib::httpOpenSSL);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    ws->SetSenha(vero::testsupport::cSenhaClienteSefaz);
    // The cast to a reference throws std::bad_cast if the HTTP object is of another class, so the
    // OpenSSL choices above have to be made first.
    dynamic_cast<vero::documents::TDFeHttpOpenSSL&>(ws->SSLHttpClass())
        .HTTPSend()
        .Sock()
        .SSL()
        .SetCertCAFile(Servidor().ArquivoAC());
    LogParanoico();
  }
  // Replaces the text registered in SetUp, so the test server's address does not stay behind for
  // tests that run later in the same process.
  void TearDown() override { vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, ""); }

  // Adds a slip to the list at each call and returns a pointer, so a test can change it before
  // sending. Guarantor, phone, messages, fine, interest and discounts stay unset, which is why the
  // plain body in the envelope test has none of those groups.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC00000001";
    t->DataDocumento = vero::rtl::EncodeDate(2024, 3, 1);
    t->SetVencimento(vero::rtl::EncodeDate(2024, 3, 15));
    t->DataLimitePagto = vero::rtl::EncodeDate(2024, 4, 14);
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    t->SetNossoNumero("123");
    t->EspecieDoc = "NP";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Maria da Silva";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Bairro = "Centro";
    s->CEP = "01001000";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    s->Numero = "100";
    return t;
  }

  // Scripts a single answer for the service path. The path is given without the query, although
  // the recorded request shows it with ?wsdl. The explicit json::array keeps the one answer object
  // as an element of a list.
  void Roteiro(const std::string& ACorpo) {
    Servidor().DefinirCenario({{"respostas", nlohmann::json::array({{{"caminho", "/bancos/livre/v2/ws"},
                                                                     {"tipo", "text/xml; charset=utf-8"},
                                                                     {"corpo", ACorpo}}})}});
  }

};

// The weights start at 2 on the rightmost digit and rise by one to the left; the digit is 11 minus
// the sum's remainder by 11. Remainders 0 and 1 would give 11 and 10, which do not fit one digit,
// hence their fixed results. Agency and agreement do not enter the sum.
TEST(CredisisNossoNumero, DigitoEPartesCortadas) {
  // The expected value is written as adjacent literals that the compiler joins: the fixed 097, the
  // check digit, four digits of agency, six of agreement and six of number, twenty in all.
  struct Caso {
    const char *numero, *agencia, *convenio, *esperado;
  } casos[] = {
      // 3*2 + 2*3 + 1*4 = 16, remainder 5: digit 6.
      {"123", "12", "3456", "097" "6" "0012" "003456" "000123"},
      // 5*2 + 3*3 = 19, remainder 8: digit 3; an agreement of seven digits is cut to six.
      {"35", "1", "1234567", "097" "3" "0001" "123456" "000035"},
      // 1*2 + 3*3 = 11, remainder 0: "1".
      {"31", "0001", "1", "097" "1" "0001" "000001" "000031"},
      // 6*2 = 12, remainder 1: "0".
      {"6", "12", "3456", "097" "0" "0012" "003456" "000006"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NossoNumeroCredisis(c.numero, c.agencia, c.convenio), c.esperado) << c.numero;
}

TEST_F(Credisis, EnvelopePostadoComCabecalhoEAcao) {
  // The returned pointer is not needed here: the list keeps the slip, and the answer is read from
  // its first entry below.
  Titulo();
  Roteiro(Resposta("<ns1:gerarBoletosResponse><idWeb>W-1</idWeb><numeroSequencial>77</numeroSequencial>"
                   "<nossonumero>X</nossonumero><linhaDigitavel>09790.00000</linhaDigitavel>"
                   "<codigoBarras>09791234</codigoBarras><dataLimitePagamento>2024-04-14</dataLimitePagamento>"
                   "<code>000</code><message>Sucesso</message></ns1:gerarBoletosResponse>"));
  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());

  const auto pedidos = Servidor().Pedidos();
  // ASSERT rather than EXPECT, since the next line indexes the first request and must not run on
  // an empty list.
  ASSERT_EQ(pedidos.size(), 1u);
  const nlohmann::json& p = pedidos[0];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/livre/v2/ws?wsdl");
  // No Accept: the SSL object's SOAP 1.2 type, the action inside it.
  EXPECT_EQ(p["tipo"], "application/soap+xml; charset=utf-8; action=\"INCLUSAO\"");
  bool acao = false;
  // Each header is one string with name and value. Searching backwards from position 0 can match
  // only at the start, so this is a prefix test.
  for (const std::string c : p["cabecalhos"])
    if (c.rfind("SOAPAction:", 0) == 0) {
      acao = true;
      EXPECT_NE(c.find("INCLUSAO"), std::string::npos) << c;
    }
  // Without this flag the loop would pass silently when no such header was sent.
  EXPECT_TRUE(acao);

  const std::string corpo = SemEspacosEntreTags(p["corpo"].get<std::string>());
  const std::string dados =
      "<boletos><boleto><pagador><nome>Maria da Silva</nome><cpfCnpj>123.456.789-09</cpfCnpj>"
      "<endereco><endereco>Rua A</endereco><bairro>Centro</bairro><cep>01001000</cep><cidade>Sao Paulo</cidade>"
      "<uf>SP</uf><numero>100</numero></endereco></pagador><documento>DOC00000001</documento>"
      "<dataEmissao>2024-03-01</dataEmissao><dataVencimento>2024-03-15</dataVencimento>"
      "<dataLimitePagamento>2024-04-14</dataLimitePagamento><valor>150.50</valor>"
      "<nossonumero>097" "6" "0012" "123456" "000123</nossonumero><quantidadeParcelas>1</quantidadeParcelas>"
      "<intervaloParcela>1</intervaloParcela><codigoEspecie>12</codigoEspecie>"
      "<protesto><tipo>1</tipo><dias>0</dias></protesto><instrucao/></boleto></boletos>";
  // Comparing the whole text also fixes the order of the elements and proves that no optional
  // group slipped in.
  EXPECT_EQ(corpo, std::string(cEnvelopeAbre) + dados + cEnvelopeFecha);

  // The parsed answer lands on the slip itself, not on the sending object.
  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->DadosRet.ControleNegocial.OriRetorno, "W-1");
  EXPECT_EQ(r->DadosRet.ControleNegocial.NSU, "77");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "09790.00000");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "09791234");
  EXPECT_EQ(r->DadosRet.TituloRet.DataLimitePagto, vero::rtl::EncodeDate(2024, 4, 14));
  EXPECT_EQ(r->CodRetorno, "000");
  // The message is stored in Excecao on success too, so text there does not by itself mean a
  // failure; the rejection list stays empty.
  EXPECT_EQ(r->DadosRet.Excecao, "Sucesso");
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);

  // The envelope credential never reaches the log in the clear.
  const std::string log = Log();
  // Checked first so that the search for the token below cannot pass merely because nothing was
  // logged.
  EXPECT_NE(log.find("Envelope Enviar"), std::string::npos);
  EXPECT_EQ(log.find("tok&en-42"), std::string::npos);
}

// Fills the optional fields and compares the generated body without posting anything. A second
// generation then changes a few fields to show which value decides about a group.
TEST_F(Credisis, GruposPorCondicao) {
  TVozuTitulo* t = Titulo();
  // The species is matched with its case: NP gives code 12 in the envelope test, while np leaves
  // codigoEspecie out of the body.
  t->EspecieDoc = "np";
  t->Mensagem = {"Linha 1", "Linha 2"};
  TVozuSacado* s = t->Sacado();
  // Compared with the plain slip, the payer gains a nomeFantasia that repeats the name, and the
  // phone below adds a contatos group.
  s->Pessoa = TVozuPessoa::pJuridica;
  s->Fone = "1133334444";
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  // The guarantor's document is reduced to digits, 52998224725, and goes under CPF; the payer's is
  // sent with its punctuation.
  s->SacadoAvalista()->CNPJCPF = "529.982.247-25";
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarCorrido;
  t->SetDiasDeProtesto(5);
  t->PercentualMulta = 2;
  // The grace period is counted from the due date: 18 March less 15 March gives 3 days. Interest
  // starts on the due date itself, so its grace is 0.
  t->DataMulta = vero::rtl::EncodeDate(2024, 3, 18);
  t->CodigoMulta = TVozuCodigoMulta::cmPercentual;
  t->ValorMoraJuros = 0.33;
  t->DataMoraJuros = t->Vencimento();
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorMensal;
  t->ValorDesconto = vero::rtl::Currency::FromDouble(5);
  t->DataDesconto = vero::rtl::EncodeDate(2024, 3, 10);
  // The second discount is left unset on purpose: the body goes from desconto1 straight to
  // desconto3, without renumbering.
  t->ValorDesconto3 = vero::rtl::Currency::FromDouble(1.25);
  t->DataDesconto3 = vero::rtl::EncodeDate(2024, 3, 12);
  // This code does not suppress the discounts: both amounts still go out, with type 3.
  t->CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;

  TBoletoWS ws(&boleto);
  // The bank's client has to be created and given its slip by hand here, because the generator is
  // called directly instead of through the full send.
  ws.CriarClasses(TVozuTipoCobranca::cobCrediSIS);
  ws.ClienteWS()->Titulos = t;
  const std::string bruto = ws.ClienteWS()->GerarRemessa();
  // The generator's text filter takes the line breaks between the lines out.
  const std::string corpo = SemEspacosEntreTags(bruto);
  EXPECT_EQ(corpo,
            "<boletos><boleto><avalista><nome>Avalista</nome><CPF>52998224725</CPF></avalista>"
            "<pagador><nome>Maria da Silva</nome><nomeFantasia>Maria da Silva</nomeFantasia><cpfCnpj>123.456.789-09</cpfCnpj>"
            "<endereco><endereco>Rua A</endereco><bairro>Centro</bairro><cep>01001000</cep><cidade>Sao Paulo</cidade>"
            "<uf>SP</uf><numero>100</numero></endereco><contatos><item><contato>1133334444</contato>"
            "<tipoContato>1</tipoContato></item></contatos></pagador><documento>DOC00000001</documento>"
            "<dataEmissao>2024-03-01</dataEmissao><dataVencimento>2024-03-15</dataVencimento>"
            "<dataLimitePagamento>2024-04-14</dataLimitePagamento><valor>150.50</valor>"
            "<nossonumero>09760012123456000123</nossonumero><quantidadeParcelas>1</quantidadeParcelas>"
            "<intervaloParcela>1</intervaloParcela><protesto><tipo>2</tipo><dias>5</dias></protesto>"
            "<instrucao>Linha 1Linha 2</instrucao>"
            "<multa><valor>2.00</valor><carencia><dias>3</dias><tipo>2</tipo></carencia><tipo>2</tipo></multa>"
            "<juros><valor>0.33</valor><carencia><dias>0</dias><tipo>1</tipo></carencia><tipo>1</tipo></juros>"
            "<desconto1><valor>5.00</valor><data>2024-03-10</data><tipo>3</tipo></desconto1>"
            "<desconto3><valor>1.25</valor><data>2024-03-12</data><tipo>3</tipo></desconto3></boleto></boletos>");

  // A CNPJ guarantor; no interest without an amount; "DM" has no code.
  s->SacadoAvalista()->CNPJCPF = "11.222.333/0001-81";
  // The interest date and code remain set, so the zero amount alone removes the group. The client
  // sees the change because it works on the same slip, not on a copy.
  t->ValorMoraJuros = 0;
  t->EspecieDoc = "DM";
  const std::string outro = SemEspacosEntreTags(ws.ClienteWS()->GerarRemessa());
  EXPECT_NE(outro.find("<CNPJ>11222333000181</CNPJ></avalista>"), std::string::npos) << outro;
  EXPECT_EQ(outro.find("<juros>"), std::string::npos);
  EXPECT_EQ(outro.find("codigoEspecie"), std::string::npos);
}

// The two refusals come at different steps: an unsupported operation already stops the generation
// of the body, whereas a missing address is noticed only on sending.
TEST_F(Credisis, OutraOperacaoEOutroAmbienteRecusados) {
  TVozuTitulo* t = Titulo();
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobCrediSIS);
  ws.ClienteWS()->Titulos = t;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  try {
    ws.ClienteWS()->GerarRemessa();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_CredisisOperação BAIXA_BOLETO nao Implementado para este Banco");
  }
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  // Stands outside the try because generation has to succeed in this environment; an exception
  // here would fail the test.
  ws.ClienteWS()->GerarRemessa();
  try {
    ws.ClienteWS()->Enviar();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "A URL Homologação não foi definida para o metodo");
  }
  // Both refusals happen before anything is posted.
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// Runs four answers through a full send on one slip: a query answer, an envelope without a known
// group, a page of HTML and an empty body.
TEST_F(Credisis, LeiturasDaResposta) {
  TVozuTitulo* t = Titulo();
  struct Caso {
    std::string resposta;
    std::string nossoNum, cnpjcpf, documento;
    int parcela;
    std::string recusa;  // what the refused answer lacked; empty: it stands
  } casos[] = {
      // The query shape: only the first item.
      {Resposta("<buscarBoletosResponse><item><idWeb>I1</idWeb><cpfCnpj>12345678909</cpfCnpj><nossonumero>N1</nossonumero>"
                "<documento>D1</documento><parcela>2</parcela></item><item><nossonumero>N2</nossonumero></item>"
                "</buscarBoletosResponse>"),
       "N1", "12345678909", "D1", 2, ""},
      // Neither group: only status and request data. A page that is no
      // envelope, and nothing: the same, and the send refused.
      {Resposta("<outra/>"), "", "", "", 0, ""},
      {"<html><body>503</body></html>", "", "", "", 0,
       "Erro ao obter resposta do webservice.\r\nA resposta não é um envelope SOAP (HTTP 200): <html><body>503</body></html>"},
      {"", "", "", "", 0, "Erro ao obter resposta do webservice.\r\nResposta vazia (HTTP 200)."},
  };
  for (const Caso& c : casos) {
    Servidor().Reiniciar();
    Roteiro(c.resposta);
    // The slip is shared by all cases, so its return data is blanked each time; otherwise N1 from
    // the first case would still be there when the second expects an empty number.
    t->RetornoWeb()->Assign(TVidoZizaveRetornoWS());
    TBoletoWS ws(&boleto);
    EXPECT_EQ(vero::testsupport::RecusaEnvio(ws), c.recusa);
    TVidoZizaveRetornoWS* r = t->RetornoWeb();
    // The status is 200 for the refused answers as well: what refuses them is the content of the
    // body, not the HTTP code.
    EXPECT_EQ(r->HTTPResultCode, 200) << c.resposta;
    EXPECT_NE(r->DadosEnvio.find("<boletos>"), std::string::npos);
    EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, c.nossoNum);
    EXPECT_EQ(r->DadosRet.TituloRet.Sacado.CNPJCPF, c.cnpjcpf);
    EXPECT_EQ(r->DadosRet.TituloRet.NumeroDocumento, c.documento);
    EXPECT_EQ(r->DadosRet.TituloRet.Parcela, c.parcela);
    // None of these answers carries a code element, so the return code stays empty even where the
    // send stands.
    EXPECT_EQ(r->CodRetorno, "");
    // The raw answer stays available, trimmed at both ends, also when the send was refused.
    EXPECT_EQ(ws.RetornoBanco(), vero::rtl::Trim(c.resposta));
  }
}

}  // namespace
