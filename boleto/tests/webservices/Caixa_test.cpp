// Caixa's SOAP client: the bus's envelope as the stand-in received it, the
// header's hash judged by python's hashlib, the body's groups and the
// answers read from small fixtures.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/banks/Caixa.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

namespace {

// Both namespaces begin with the Dominio value that SetUp writes to the ini, and both paths
// continue its Producao base, /bancos/soap. The tests compare these constants with what the server
// recorded, so a change to the ini text has to be made here as well.
const char* const cNsManutencao = "http://caixa.teste/sibar/manutencao_cobranca_bancaria/boleto/externo";
const char* const cNsConsulta = "http://caixa.teste/sibar/consulta_cobranca_bancaria/boleto";
const char* const cCaminhoManutencao = "/bancos/soap/sibar/ManutencaoCobrancaBancaria/Boleto/Externo";
const char* const cCaminhoConsulta = "/bancos/soap/sibar/ConsultaCobrancaBancaria/Boleto";

// Reads the bytes unchanged, so CRLF line ends survive. A file that can't be opened gives an empty
// string instead of an error, so a missing fixture or log shows up only in the checks made on the
// text.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string Fixture(const std::string& nome) { return Ler(std::string(VERO_TESTDATA_DIR) + "/boleto_ws/caixa/" + nome); }

// Collects standard output alone: error output isn't captured and the exit status isn't looked at.
// When the pipe can't be opened the result is empty, so a caller has to judge success by comparing
// the exact text it expects.
std::string Executar(const std::string& comando) {
  std::string saida;
  FILE* p = popen(comando.c_str(), "r");
  if (p == nullptr) return saida;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
  pclose(p);
  return saida;
}

// Turns an expected exception into its text, so a refusal can be checked with one EXPECT_EQ. When
// nothing is thrown the result is "(nada)", which makes the mismatch readable in the test output.
// Anything not derived from std::exception passes through.
template <typename F>
std::string Mensagem(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada)";
}

// Each test gets its own boleto and folder, but the environment variable and the test server
// belong to the whole process. SetUp therefore points the first at this test's folder and resets
// the second, and TearDown removes the variable.
class Caixa : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service addresses point at the stand-in, through the resource's
    // file beside the program.
    setenv("VERO_HOME", home.Dir().c_str(), 1);
    // Producao is just the common base: joined to /sibar/ManutencaoCobrancaBancaria/Boleto/Externo
    // it gives the path the inclusion test expects. UsuarioPadrao is what USUARIO_SERVICO carries
    // while the beneficiary has no ClientID; GruposDoTitulo sets one and expects that value
    // instead.
    home.Write("VidoZizaveServicosWS.ini", "[Caixa]\r\nUsuarioPadrao=GAHSL67L\r\nProducao=" +
                                               TServidorBancos::Instancia().Base() +
                                               "/bancos/soap\r\nDominio=http://caixa.teste\r\n");
    // The server is a single instance shared by the tests. Checks that count requests, or take the
    // first one by index, need its record to hold nothing from an earlier test.
    TServidorBancos::Instancia().Reiniciar();
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobCaixaEconomica);
    TVozuCedente* c = boleto.Cedente();
    c->CodigoCedente = "1234567";
    c->SetCNPJCPF("12.345.678/0001-95");
    // The core pads the agency to the bank's width.
    c->SetAgencia("123");
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // The ini above has a production address and no other, so sending works in this environment
    // alone. RecusasEEntradaRuim switches to homologation to get the refusal for an address that
    // isn't defined.
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
    ws->SetSSLHttpLib(vero::documents::TSSLHttpLib::httpOpenSSL);
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(TServidorBancos::Instancia().ArquivoAC());
    // The log goes inside the test's own folder. The last check of RecusasEEntradaRuim reads
    // ArqBoletoWS.log from there, so the path and the level set here have to let the envelope be
    // written.
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = home.Path("log");
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
  }
  // setenv acts on the whole process. Left in place, the variable would point code run after this
  // test at this test's folder.
  void TearDown() override { unsetenv("VERO_HOME"); }

  // Adds a title to the boleto's list and returns a pointer to it for further changes. Remessa and
  // the checks after a send read position 0, so they see the first title added. The expected
  // bodies and hash texts are derived from these values: number 123, for instance, becomes 14
  // followed by fifteen digits, 14000000000000123.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC77";
    t->SetNossoNumero("123");
    t->SetVencimento(vero::rtl::EncodeDate(2030, 10, 10));
    t->DataDocumento = vero::rtl::EncodeDate(2030, 9, 1);
    t->SetValorDocumento(Currency::FromDouble(150.00));
    // The kind is given in lower case on purpose of the table lookup: the body is expected to hold
    // TIPO_ESPECIE 03, as TabelasDeEspecieESituacao also checks for "dmi".
    t->EspecieDoc = "dmi";
    t->Aceite = TVozuAceiteTitulo::atNao;
    t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
    t->DataMoraJuros = vero::rtl::EncodeDate(2030, 10, 11);
    t->ValorMoraJuros = 0.5;
    t->CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
    // The days after the due date are counted from here: 10 October to 9 November is 30, sent as
    // 030. The added 0.75 is 18:00 on that day, and it must not change the count.
    t->DataBaixa = vero::rtl::EncodeDate(2030, 11, 9) + 0.75;
    vero::testsupport::PreencherPagadoraTeste(*t->Sacado());
    return t;
  }

  // Builds the request text without sending it. CriarClasses comes first because it creates the
  // client that ClienteWS returns, and the title is then handed over by hand. A new TBoletoWS is
  // made on each call, so changes to the title or the configuration between two calls show in the
  // second text. With an empty list the client gets a null title.
  std::string Remessa() {
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobCaixaEconomica);
    ws.ClienteWS()->Titulos = boleto.ListadeBoletos()->Count() > 0 ? boleto.ListadeBoletos()->GetObject(0) : nullptr;
    return ws.ClienteWS()->GerarRemessa();
  }

  // Members are destroyed in reverse order, so the folder declared first outlives the boleto,
  // whose log path lies inside it.
  vero::testsupport::TToolSandbox home{"vero-ws-caixa"};
  TVidoZizave boleto;
};

// The body without the header's moment and hash, which the tests judge
// apart.
std::string SemMomentoEHash(std::string s) {
  // The patterns are strict about form: exactly 14 digits for the moment, and 44 characters for
  // the hash, since 32 bytes of SHA-256 make 44 characters in base64. A value of another length
  // isn't replaced, and the comparison of the body then fails, so the form is still checked even
  // though the value is set aside.
  s = std::regex_replace(s, std::regex("<DATA_HORA>[0-9]{14}</DATA_HORA>"), "<DATA_HORA>#</DATA_HORA>");
  return std::regex_replace(s, std::regex("<AUTENTICACAO>[A-Za-z0-9+/=]{44}</AUTENTICACAO>"),
                            "<AUTENTICACAO>#</AUTENTICACAO>");
}

TEST_F(Caixa, IncluiPeloBarramentoELeOBoleto) {
  Titulo();
  // The scenario tells the server which action and namespace to expect on this path, and which
  // fixture to answer with. The outcome of that check comes back in the recorded request as
  // "conferido".
  TServidorBancos::Instancia().DefinirCenario(
      {{"soap", {{cCaminhoManutencao, {{"acao", "INCLUI_BOLETO"}, {"namespace", cNsManutencao}}}}},
       {"respostas", json::array({{{"caminho", cCaminhoManutencao}, {"corpo", Fixture("inclui_retorno.xml")}}})}});
  TBoletoWS ws(&boleto);
  ASSERT_TRUE(ws.Enviar());

  const auto pedidos = TServidorBancos::Instancia().Pedidos();
  // One title has to give exactly one request. This is an ASSERT because the next line indexes the
  // record, which would be invalid if it were empty.
  ASSERT_EQ(pedidos.size(), 1u);
  const json& p = pedidos[0];
  EXPECT_TRUE(p["conferido"].get<bool>()) << p.dump();
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], cCaminhoManutencao);
  EXPECT_EQ(p["elemento"], "SERVICO_ENTRADA");
  EXPECT_EQ(p["namespace"], cNsManutencao);
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("text/xml", 0), 0u) << p["tipo"];
  const std::string corpo = p["corpo"];
  // The body is compared as one string, so element order, prefixes and the absence of white space
  // between elements are all fixed here. It also pins the conversions: agency 123 becomes 00123,
  // the amount 150 becomes 150.00, daily interest of 0.5 becomes 0.50, and the payer's document
  // loses its punctuation. Any group added to the request by default has to be added here too.
  EXPECT_EQ(SemMomentoEHash(corpo),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
            "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
            "<manutencaocobrancabancaria:SERVICO_ENTRADA xmlns:manutencaocobrancabancaria=\"http://caixa.teste/sibar/"
            "manutencao_cobranca_bancaria/boleto/externo\" xmlns:sib=\"http://caixa.teste/sibar\">"
            "<sib:HEADER><VERSAO>3.0</VERSAO><AUTENTICACAO>#</AUTENTICACAO><USUARIO_SERVICO>GAHSL67L</USUARIO_SERVICO>"
            "<OPERACAO>INCLUI_BOLETO</OPERACAO><SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM><UNIDADE>00123</UNIDADE>"
            "<DATA_HORA>#</DATA_HORA></sib:HEADER>"
            "<DADOS><INCLUI_BOLETO><CODIGO_BENEFICIARIO>1234567</CODIGO_BENEFICIARIO><TITULO>"
            "<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO><NUMERO_DOCUMENTO>DOC77</NUMERO_DOCUMENTO>"
            "<DATA_VENCIMENTO>2030-10-10</DATA_VENCIMENTO><VALOR>150.00</VALOR><TIPO_ESPECIE>03</TIPO_ESPECIE>"
            "<FLAG_ACEITE>N</FLAG_ACEITE><DATA_EMISSAO>2030-09-01</DATA_EMISSAO>"
            "<JUROS_MORA><TIPO>VALOR_POR_DIA</TIPO><DATA>2030-10-11</DATA><VALOR>0.50</VALOR></JUROS_MORA>"
            "<VALOR_ABATIMENTO>0.00</VALOR_ABATIMENTO>"
            "<POS_VENCIMENTO><ACAO>DEVOLVER</ACAO><NUMERO_DIAS>030</NUMERO_DIAS></POS_VENCIMENTO>"
            "<CODIGO_MOEDA>9</CODIGO_MOEDA>"
            "<PAGADOR><CNPJ>11222333000181</CNPJ><RAZAO_SOCIAL>Pagadora Ltda</RAZAO_SOCIAL><ENDERECO>"
            "<LOGRADOURO>Rua A</LOGRADOURO><BAIRRO>Centro</BAIRRO><CIDADE>Tatui</CIDADE><UF>SP</UF><CEP>18270000</CEP>"
            "</ENDERECO></PAGADOR>"
            "<PAGAMENTO><QUANTIDADE_PERMITIDA>1</QUANTIDADE_PERMITIDA><TIPO>NAO_ACEITA_VALOR_DIVERGENTE</TIPO>"
            "<PERCENTUAL_MINIMO>0.0000</PERCENTUAL_MINIMO><PERCENTUAL_MAXIMO>0.0000</PERCENTUAL_MAXIMO></PAGAMENTO>"
            "</TITULO></INCLUI_BOLETO></DADOS></manutencaocobrancabancaria:SERVICO_ENTRADA>"
            "</soapenv:Body></soapenv:Envelope>");
  // Stays false when there is no SOAPAction header, so a missing header fails just like a wrong
  // one. Comparing rfind with position 0 tests for a prefix, and the operation is then looked for
  // in the rest of that line.
  bool acao = false;
  for (const auto& c : p["cabecalhos"])
    if (c.get<std::string>().rfind("SOAPAction:", 0) == 0) acao = c.get<std::string>().find("INCLUI_BOLETO") != std::string::npos;
  EXPECT_TRUE(acao) << p["cabecalhos"].dump();
  // The test sets neither the version nor the partial payment count. Both are written back during
  // the send, to the configuration and to the title, and agree with VERSAO and
  // QUANTIDADE_PERMITIDA in the body above.
  EXPECT_EQ(boleto.Configuracoes()->WebService()->VersaoDF, "3.0");
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->QtdePagamentoParcial, 1);

  const TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->CodRetorno, "0");
  EXPECT_EQ(r->OriRetorno, "MANUTENCAO_COBRANCA_BANCARIA");
  EXPECT_EQ(r->MsgRetorno, "OK");
  EXPECT_EQ(r->Header.Versao, "3.0");
  EXPECT_EQ(r->Header.Autenticacao, "hashDoBanco=");
  EXPECT_EQ(r->Header.Usuario_Servico, "SGCBS02P");
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  EXPECT_EQ(r->Header.Indice, 7);
  EXPECT_EQ(r->Header.Agencia(), "123");
  EXPECT_EQ(r->Header.Id_Origem, "10.0.0.1");
  EXPECT_EQ(r->Header.Id_Processo, "PROC-9");
  // A moment is a count of days with the time as a fraction: 14:30:15 is 52215 seconds, and 52215
  // / 86400 is about 0.604. The receipt, checked below, keeps its date and its time in two
  // separate fields instead.
  EXPECT_DOUBLE_EQ(r->Header.Data_Hora, vero::rtl::EncodeDate(2030, 10, 1) + (14 * 3600 + 30 * 60 + 15) / 86400.0);
  EXPECT_EQ(r->DadosRet.ControleNegocial.NSU, "998877");
  EXPECT_EQ(r->DadosRet.ControleNegocial.OriRetorno, "SIGCB");
  EXPECT_EQ(r->DadosRet.ControleNegocial.Retorno, "(0) OPERACAO EFETUADA");
  EXPECT_EQ(r->DadosRet.Comprovante.Data, vero::rtl::EncodeDate(2030, 10, 1));
  EXPECT_EQ(r->DadosRet.Comprovante.Hora, "14:30:15");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "10491847300000150001234567140000000000000123");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "10491234576140000000900000001238184730000015000");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "14000000000000123");
  EXPECT_EQ(r->DadosRet.IDBoleto.URL, "https://boletoonline.caixa.teste/ecobranca/SIGCB/imprimir/1234567/14000000000000123");
  // Without the hybrid flag the PIX code is not taken.
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "");
  EXPECT_NE(r->DadosEnvio.find("<INCLUI_BOLETO>"), std::string::npos);
}

// The hash: the 61-digit text built by python from the title's own inputs,
// digested by hashlib, against what the client puts in the header.
TEST_F(Caixa, HashDaAutenticacaoConfereComHashlib) {
  // The text is fixed width: 7 digits of beneficiary code, 17 of title number, 8 of due date as
  // day, month, year, 15 of amount in cents and 14 of document, 61 in all. The first case splits
  // into 1234567, 14000000000000123, 10102030, 000000000015000 and 12345678000195. Other cases
  // cover 2147483648 cents, one more than a signed 32-bit integer holds, an amount that fills all
  // 15 digits, a CPF padded with zeros and a CNPJ with letters.
  struct Caso {
    TOperacao operacao;
    const char* nosso;
    double valor;
    const char* documento;
    const char* texto;
  } casos[] = {
      {TOperacao::tpInclui, "123", 150.00, "12.345.678/0001-95",
       "12345671400000000000012310102030000000000015000" "12345678000195"},
      {TOperacao::tpAltera, "123", 21474836.48, "12.345.678/0001-95",
       "12345671400000000000012310102030000002147483648" "12345678000195"},
      {TOperacao::tpInclui, "123", 9999999999999.99, "123.456.789-09",
       "12345671400000000000012310102030999999999999999" "00012345678909"},
      {TOperacao::tpInclui, "123", 0.01, "12.ABC.345/01DE-35",
       "12345671400000000000012310102030000000000000001" "12ABC34501DE35"},
      {TOperacao::tpBaixa, "123", 150.00, "12.345.678/0001-95",
       "12345671400000000000012300000000000000000000000" "12345678000195"},
      {TOperacao::tpConsultaDetalhe, "123", 150.00, "12.345.678/0001-95",
       "12345671400000000000012300000000000000000000000" "12345678000195"},
  };
  std::string entrada;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->SetValorDocumento(Currency::FromDouble(c.valor));
    boleto.Cedente()->SetCNPJCPF(c.documento);
    boleto.Configuracoes()->WebService()->Operacao = c.operacao;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobCaixaEconomica);
    // The base client doesn't offer the hash methods used here, hence the cast. It is valid
    // because CriarClasses was just called with this bank's type. The title has to be set before
    // the text is asked for, since number, date and amount come from it.
    auto* cliente = static_cast<TBoletoW_Caixa*>(ws.ClienteWS());
    cliente->Titulos = t;
    EXPECT_EQ(cliente->TextoHashAutenticacao(), c.texto);
    EXPECT_EQ(std::string(c.texto).size(), 61u);
    // Only inclusion and change put the due date and the amount into the hash. For write-off and
    // detail query both fields go out empty to the script, which then fills their 8 + 15 = 23
    // positions with zeros, as the expected texts of the last two cases show.
    const bool completo = c.operacao == TOperacao::tpInclui || c.operacao == TOperacao::tpAltera;
    char valor[64];
    std::snprintf(valor, sizeof valor, "%.2f", c.valor);
    // Each line holds six fields split by semicolons, the client's hash last. The script unpacks
    // exactly six, and base64 has no semicolon, so the hash can't break the split.
    entrada += std::string("1234567;") + c.nosso + ";" + (completo ? "2030-10-10" : "") + ";" +
               (completo ? valor : "") + ";" + c.documento + ";" + cliente->GerarHashAutenticacao() + "\n";
  }
  home.Write("casos.txt", entrada);
  // The script rebuilds the text from the raw inputs and not from the client's own text, so an
  // error in the layout isn't carried over into the expected hash. Decimal keeps the cents exact:
  // 21474836.48 times 100 is 2147483648, with no binary rounding.
  home.Write("judge.py", R"PY(
import base64, hashlib, re, sys
from decimal import Decimal
falhas = 0
for linha in open(sys.argv[1]):
    codigo, nosso, venc, valor, doc, hash_ = linha.rstrip("\n").split(";")
    texto = codigo.zfill(7) + (nosso if len(nosso) == 17 else "14" + nosso.zfill(15))
    if venc:
        a, m, d = venc.split("-")
        texto += d + m + a + str(int(Decimal(valor) * 100)).zfill(15)
    else:
        texto += "0" * 23
    doc = re.sub(r"[^0-9A-Za-z]", "", doc)
    texto += doc.zfill(14) if doc.isdigit() else doc.rjust(14, "0")
    esperado = base64.b64encode(hashlib.sha256(texto.encode()).digest()).decode()
    if esperado != hash_:
        falhas += 1
        print("diferente:", texto, esperado, hash_)
print("casos", sum(1 for _ in open(sys.argv[1])), "falhas", falhas)
)PY");
  const std::string saida = Executar(std::string(VERO_PYTHON3) + " " + home.Path("judge.py") + " " + home.Path("casos.txt"));
  // The exact text also catches a script that didn't run, since the output would then be empty,
  // and cases lost on the way. Adding a case to the table means changing the 6 here.
  EXPECT_EQ(saida, "casos 6 falhas 0\n");
}

// Fills the optional groups of one title, then changes the same title step by step and builds the
// request again after each change. The steps build on one another, so moving one can alter what
// the later ones see.
TEST_F(Caixa, GruposDoTitulo) {
  TVozuTitulo* t = Titulo();
  boleto.Cedente()->CedenteWS()->ClientID = "USR00001";
  // Exempt interest drops the DATA element but keeps VALOR, so the 0.5 set by Titulo still appears
  // as 0.50 in the expected fragment.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnProtestarUteis;
  t->SetDiasDeProtesto(5);
  t->PercentualMulta = 2;
  t->DataMulta = vero::rtl::EncodeDate(2030, 10, 11);
  t->ValorDesconto = Currency::FromDouble(3);
  // The discount's kind picks the element: a fixed amount goes out as VALOR with two decimals,
  // 3.00, and a percentage as PERCENTUAL with four, 1.5000.
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->DataDesconto = vero::rtl::EncodeDate(2030, 10, 1);
  t->ValorDesconto2 = Currency::FromDouble(1.5);
  t->TipoDesconto2 = TVozuTipoDesconto::tdPercentualAteData;
  t->DataDesconto2 = vero::rtl::EncodeDate(2030, 10, 5);
  // Messages go to the FICHA_COMPENSACAO group and instructions to RECIBO_PAGADOR. Instrucao2 is
  // left unset to show that an empty instruction gives no MENSAGEM element: 1 and 3 end up next to
  // each other.
  t->Mensagem = {"LINHA UM", "LINHA DOIS"};
  t->Instrucao1 = "INSTR 1";
  t->Instrucao3 = "INSTR 3";
  t->ValorMinPagamento = Currency::FromDouble(100);
  t->ValorMaxPagamento = Currency::FromDouble(150);
  t->Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  t->SeuNumero = "SEU-1";
  const std::string r = Remessa();
  struct Caso {
    const char* trecho;
  } casos[] = {
      {"<USUARIO_SERVICO>USR00001</USUARIO_SERVICO>"},
      {"<JUROS_MORA><TIPO>ISENTO</TIPO><VALOR>0.50</VALOR></JUROS_MORA>"},
      {"<POS_VENCIMENTO><ACAO>PROTESTAR</ACAO><NUMERO_DIAS>005</NUMERO_DIAS></POS_VENCIMENTO>"},
      {"<SACADOR_AVALISTA><CPF>12345678909</CPF><NOME>Avalista</NOME></SACADOR_AVALISTA>"
       "<MULTA><DATA>2030-10-11</DATA><PERCENTUAL>2.0000</PERCENTUAL></MULTA>"
       "<DESCONTOS><DESCONTO><DATA>2030-10-01</DATA><VALOR>3.00</VALOR></DESCONTO>"
       "<DESCONTO><DATA>2030-10-05</DATA><PERCENTUAL>1.5000</PERCENTUAL></DESCONTO></DESCONTOS>"
       "<IDENTIFICACAO_EMPRESA>SEU-1</IDENTIFICACAO_EMPRESA>"
       "<FICHA_COMPENSACAO><MENSAGENS><MENSAGEM>LINHA UM</MENSAGEM><MENSAGEM>LINHA DOIS</MENSAGEM></MENSAGENS>"
       "</FICHA_COMPENSACAO><RECIBO_PAGADOR><MENSAGENS><MENSAGEM>INSTR 1</MENSAGEM><MENSAGEM>INSTR 3</MENSAGEM>"
       "</MENSAGENS></RECIBO_PAGADOR>"},
      {"<TIPO>NAO_ACEITA_VALOR_DIVERGENTE</TIPO><VALOR_MINIMO>100.00</VALOR_MINIMO><VALOR_MAXIMO>150.00</VALOR_MAXIMO>"},
  };
  for (const Caso& c : casos) EXPECT_NE(r.find(c.trecho), std::string::npos) << c.trecho << "\n" << r;

  // A fixed fine, and the hybrid boleto: version 3.2, TIPO after the
  // number, one discount only.
  t->MultaValorFixo = true;
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  const std::string h = Remessa();
  EXPECT_NE(h.find("<VERSAO>3.2</VERSAO>"), std::string::npos);
  EXPECT_NE(h.find("<NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO><TIPO>HIBRIDO</TIPO><NUMERO_DOCUMENTO>"),
            std::string::npos);
  EXPECT_NE(h.find("<MULTA><DATA>2030-10-11</DATA><VALOR>2.00</VALOR></MULTA>"), std::string::npos);
  EXPECT_NE(h.find("<DESCONTOS><DESCONTO><DATA>2030-10-01</DATA><VALOR>3.00</VALOR></DESCONTO></DESCONTOS>"),
            std::string::npos);

  // A number the bank gave back, 17 long, goes as it is.
  t->SetNossoNumero("0");
  t->RetornoWeb()->DadosRet.TituloRet.NossoNumero = "14000000000000999";
  boleto.Cedente()->CedenteWS()->IndicadorPix = false;
  {
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobCaixaEconomica);
    auto* cliente = static_cast<TBoletoW_Caixa*>(ws.ClienteWS());
    cliente->Titulos = t;
    // The title number follows the 7 digits of the beneficiary code, hence position 7 and length
    // 17. Hash text and body are both checked because they have to carry the same number: the
    // returned one wins over the title's own, which is now 0.
    EXPECT_EQ(cliente->TextoHashAutenticacao().substr(7, 17), "14000000000000999");
    EXPECT_NE(cliente->GerarRemessa().find("<TITULO><NOSSO_NUMERO>14000000000000999</NOSSO_NUMERO><NUMERO_DOCUMENTO>"),
              std::string::npos);
  }

  // No fine without its date.
  t->DataMulta = 0;
  EXPECT_EQ(Remessa().find("<MULTA>"), std::string::npos);
  // Return before the due date: no days.
  t->CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
  // The date is nine days before the due date of 10 October. The count stops at 000 and doesn't
  // become negative.
  t->DataBaixa = vero::rtl::EncodeDate(2030, 10, 1);
  EXPECT_NE(Remessa().find("<ACAO>DEVOLVER</ACAO><NUMERO_DIAS>000</NUMERO_DIAS>"), std::string::npos);
}

// Takes one title through two operations. The write-off is only built and uses the same service
// element as the inclusion; the detail query is sent, to another path, namespace and version.
TEST_F(Caixa, BaixaEConsultaDetalhe) {
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  EXPECT_NE(SemMomentoEHash(Remessa())
                .find("<OPERACAO>BAIXA_BOLETO</OPERACAO><SISTEMA_ORIGEM>SIGCB</SISTEMA_ORIGEM><UNIDADE>00123</UNIDADE>"
                      "<DATA_HORA>#</DATA_HORA></sib:HEADER><DADOS><BAIXA_BOLETO><CODIGO_BENEFICIARIO>1234567"
                      "</CODIGO_BENEFICIARIO><NOSSO_NUMERO>14000000000000123</NOSSO_NUMERO></BAIXA_BOLETO></DADOS>"
                      "</manutencaocobrancabancaria:SERVICO_ENTRADA>"),
            std::string::npos);

  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  TServidorBancos::Instancia().DefinirCenario(
      {{"soap", {{cCaminhoConsulta, {{"acao", "CONSULTA_BOLETO"}, {"namespace", cNsConsulta}}}}},
       {"respostas", json::array({{{"caminho", cCaminhoConsulta}, {"corpo", Fixture("consulta_retorno.xml")}}})}});
  TBoletoWS ws(&boleto);
  ASSERT_TRUE(ws.Enviar());
  const json p = TServidorBancos::Instancia().Pedidos().at(0);
  EXPECT_TRUE(p["conferido"].get<bool>()) << p.dump();
  EXPECT_EQ(p["namespace"], cNsConsulta);
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<consultacobrancabancaria:SERVICO_ENTRADA xmlns:consultacobrancabancaria=\"" +
                       std::string(cNsConsulta) + "\" xmlns:sib=\"http://caixa.teste/sibar\"><sib:HEADER>"
                       "<VERSAO>5.4</VERSAO>"),
            std::string::npos)
      << corpo;
  EXPECT_NE(corpo.find("<OPERACAO>CONSULTA_BOLETO</OPERACAO>"), std::string::npos);
  EXPECT_NE(corpo.find("<DADOS><CONSULTA_BOLETO><CODIGO_BENEFICIARIO>1234567</CODIGO_BENEFICIARIO><NOSSO_NUMERO>"
                       "14000000000000123</NOSSO_NUMERO></CONSULTA_BOLETO></DADOS>"),
            std::string::npos);
  // The version follows the operation: the query leaves 5.4 in the configuration, where the
  // inclusion test finds 3.0.
  EXPECT_EQ(boleto.Configuracoes()->WebService()->VersaoDF, "5.4");

  const TVidoZizaveTituloRet& t = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb()->DadosRet.TituloRet;
  EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->RetornoWeb()->DadosRet.ControleNegocial.Retorno,
            "Titulo liquidado no cartorio");
  EXPECT_EQ(t.EstadoTituloCobranca, "Titulo liquidado no cartorio");
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "10");
  EXPECT_EQ(t.NumeroDocumento, "DOC77");
  EXPECT_EQ(t.Vencimento, vero::rtl::EncodeDate(2030, 10, 10));
  EXPECT_EQ(t.ValorDocumento, Currency::FromDouble(150));
  EXPECT_EQ(t.EspecieDoc, "03");
  EXPECT_EQ(t.Aceite, TVozuAceiteTitulo::atNao);
  EXPECT_EQ(t.DataDocumento, vero::rtl::EncodeDate(2030, 9, 1));
  EXPECT_EQ(t.DataRegistro, vero::rtl::EncodeDate(2030, 9, 1));
  EXPECT_EQ(t.ValorAbatimento, Currency::FromDouble(5.25));
  EXPECT_EQ(t.EspecieMod, "9");
  EXPECT_EQ(t.ValorIOF, Currency::FromDouble(0.10));
  EXPECT_EQ(t.SeuNumero, "SEU-1");
  EXPECT_EQ(t.CodBarras, "1049000");
  EXPECT_EQ(t.LinhaDig, "10491.2345");
  EXPECT_EQ(t.URL, "https://b.teste/1");
  EXPECT_EQ(t.ValorPago, Currency::FromDouble(150));
  // The payment moment is 10:20:30, or 37230 / 86400 of a day. The tolerance of 1e-6 of a day is
  // under a tenth of a second, enough for floating-point rounding but not for a wrong second.
  // Credit and write-off dates are both expected to hold this moment.
  const double pagamento = vero::rtl::EncodeDate(2030, 10, 9) + (10 * 3600 + 20 * 60 + 30) / 86400.0;
  EXPECT_NEAR(t.DataCredito, pagamento, 1e-6);
  EXPECT_NEAR(t.DataBaixa, pagamento, 1e-6);
  EXPECT_EQ(t.CodigoMoraJuros, TVozuCodigoJuros::cjTaxaMensal);
  EXPECT_EQ(t.DataMoraJuros, vero::rtl::EncodeDate(2030, 10, 11));
  EXPECT_EQ(t.ValorMoraJuros, Currency::FromDouble(2.5));
  EXPECT_EQ(t.CodigoNegativacao, TVozuCodigoNegativacao::cnProtestarUteis);
  EXPECT_EQ(t.DiasDeProtesto, 5);
  EXPECT_EQ(t.Sacado.CNPJCPF, "11222333000181");
  EXPECT_EQ(t.Sacado.NomeSacado, "PAGADORA LTDA");
  EXPECT_EQ(t.Sacado.Logradouro, "RUA A 10");
  EXPECT_EQ(t.Sacado.Bairro, "CENTRO");
  EXPECT_EQ(t.Sacado.Cidade, "TATUI");
  EXPECT_EQ(t.Sacado.UF, "SP");
  EXPECT_EQ(t.Sacado.CEP, "18270000");
  EXPECT_EQ(t.SacadoAvalista.CNPJCPF, "12345678909");
  EXPECT_EQ(t.SacadoAvalista.NomeAvalista, "AVALISTA");
  EXPECT_EQ(t.DataMulta, vero::rtl::EncodeDate(2030, 10, 11));
  EXPECT_DOUBLE_EQ(t.PercentualMulta, 2.0);
  EXPECT_EQ(t.CodigoMulta, TVozuCodigoMulta::cmPercentual);
  EXPECT_EQ(t.DataDesconto, vero::rtl::EncodeDate(2030, 10, 1));
  EXPECT_EQ(t.ValorDesconto, Currency::FromDouble(3));
  EXPECT_EQ(t.DataDesconto2, vero::rtl::EncodeDate(2030, 10, 5));
  // A percentage discount keeps its percentage.
  EXPECT_EQ(t.ValorDesconto2, Currency::FromDouble(1.5));
  EXPECT_EQ(t.CodigoDesconto, TVozuCodigoDesconto::cdPercentual);
  EXPECT_EQ(t.Mensagem, (std::vector<std::string>{"LINHA UM", "LINHA DOIS"}));
  EXPECT_EQ(t.Instrucao1, "INSTR 1");
  EXPECT_EQ(t.Instrucao2, "INSTR 2");
  EXPECT_EQ(t.Instrucao3, "");
  EXPECT_EQ(t.QtdePagamentoParcial, 1);
  EXPECT_EQ(t.TipoPagamento, TTipo_Pagamento::tpSomente_Valor_Minimo);
  EXPECT_EQ(t.ValorMinPagamento, Currency::FromDouble(100));
  EXPECT_EQ(t.ValorMaxPagamento, Currency::FromDouble(150));
}

// Both lookups ignore case but treat unknown input differently: a kind that isn't in the table, or
// is empty, gives 99, while an unknown situation gives an empty string. "LIQUIDADO NO CARTORIO"
// has to give 10 although it begins with "LIQUIDADO", which alone gives 06.
TEST_F(Caixa, TabelasDeEspecieESituacao) {
  struct {
    const char* especie;
    const char* codigo;
  } especies[] = {{"CH", "01"}, {"dmi", "03"}, {"Ncc", "08"}, {"NF", "23"}, {"CPR", "25"}, {"XX", "99"}, {"", "99"}};
  for (const auto& e : especies) EXPECT_EQ(EspecieCaixa(e.especie), e.codigo) << e.especie;
  struct {
    const char* situacao;
    const char* codigo;
  } situacoes[] = {
      {"EM ABERTO", "01"},
      {"baixa por devolucao", "07"},
      {"BAIXA POR ESTORNO", "07"},
      {"Baixa por protesto", "13"},
      {"ENVIADO AO CARTORIO", "02"},
      {"LIQUIDADO NO CARTORIO", "10"},
      {"LIQUIDADO", "06"},
      {"TITULO JA PAGO NO DIA", "06"},
      {"OUTRA", ""},
  };
  for (const auto& s : situacoes) EXPECT_EQ(SituacaoParaCodigo(s.situacao), s.codigo) << s.situacao;
}

// Runs the refusals in sequence on one configuration. Each block changes the operation,
// environment or beneficiary code and the next one puts it back, so the order matters: the list
// query runs before a title exists, and the later blocks use the one added after it.
TEST_F(Caixa, RecusasEEntradaRuim) {
  // The list query is refused before anything is sent.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }), "Metodo tpConsulta nao Implementado utilizar tpConsultaDetalhe.");
  }
  // An operation the bank has no hash for fails while building.
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpPIXCriar;
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }), "Stream vazio");
  }
  // Outside production the endpoint table has no address.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }), "A URL Homologação não foi definida para o metodo");
  }
  // A beneficiary code that is not a number.
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsProducao;
  boleto.Cedente()->CodigoCedente = "12A4567";
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }), "\"12A4567\" is an invalid integer");
  }
  // Covers the four refusals above together: each of them has to happen before any request leaves
  // the client.
  EXPECT_TRUE(TServidorBancos::Instancia().Pedidos().empty());

  // An HTML page and a body that is not XML with its error status: refused
  // by what they lack, the answer kept.
  boleto.Cedente()->CodigoCedente = "1234567";
  // Two answers are set for the same path. The first is limited to one use by "vezes", so the
  // first send gets the HTML page and the second the status 500 with plain text.
  TServidorBancos::Instancia().DefinirCenario(
      {{"respostas", json::array({{{"caminho", cCaminhoManutencao}, {"codigo", 200}, {"html", true}, {"vezes", 1}},
                                  {{"caminho", cCaminhoManutencao}, {"codigo", 500}, {"corpo", "nada"}}})}});
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }),
              "Erro ao obter resposta do webservice.\r\nA resposta não é um envelope SOAP (HTTP 200): <!DOCTYPE html>"
              "<html><head><title>503 Service Unavailable</title></head><body><h1>Servico temporariamente indisponivel"
              "</h1><p>Tente novamente mais tarde.</p></body></html>");
    EXPECT_NE(ws.RetornoBanco().find("<html>"), std::string::npos);
    EXPECT_EQ(ws.LeitorRetorno()->HTTPResultCode, 200);
  }
  {
    TBoletoWS ws(&boleto);
    EXPECT_EQ(Mensagem([&] { ws.Enviar(); }),
              "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 500): nada");
    EXPECT_EQ(ws.RetornoBanco(), "nada");
    // The status is also stored in the title's own record, so it can be read after Enviar has
    // thrown.
    EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->RetornoWeb()->HTTPResultCode, 500);
  }
  // Drives the reader directly, without a send. An amount that isn't a number makes LerRetorno
  // return false, where the unreadable answers above made Enviar throw.
  TRetornoEnvio_Caixa leitor(&boleto);
  leitor.Leitor().SetArquivo("<DADOS><CONSULTA_BOLETO><TITULO><VALOR>abc</VALOR></TITULO></CONSULTA_BOLETO></DADOS>");
  TVidoZizaveRetornoWS r;
  EXPECT_FALSE(leitor.LerRetorno(&r));
  // The log holds the envelope.
  EXPECT_NE(Ler(home.Path("log/ArqBoletoWS.log")).find("Envelope Enviar: "), std::string::npos);
}

}  // namespace
