// The Sicoob v2 client against the banks' stand-in: what went over the
// wire (method, path, headers, members in order), then what the reader
// makes of small answers.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Sicoob.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/text/VozuUtilStrings.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/SicoobTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

namespace {

// Sends boletos through the dispatcher to a local bank server, then compares the recorded requests
// with the expected method, path, headers and body text. The fixture fills one beneficiary,
// Titulo() loads a payer's title from INI text, and Despachante() builds the client and points it
// at the server. A test defines the server's scenario and the operation before Enviar(), and
// afterwards reads the result from the title's RetornoWeb(). The tests work on the shared boleto
// object, so a setting changed there is seen by a dispatcher that already exists.
const char* const cTokenSandbox = "5a0c1e2f-3b4d-4e6f-8a9b-0c1d2e3f4a5b";

// Builds the expected date text with midnight and the machine's own UTC offset, so the comparison
// holds in whatever time zone the test runs. Where GetUTCSistema() gives -03:00, 2024-05-02
// becomes 2024-05-02T00:00:00-03:00.
std::string Data(const char* dia) { return std::string(dia) + "T00:00:00" + vero::foundation::GetUTCSistema(); }

// Holds no data of its own: boleto and the other members used here without a declaration come from
// the base class. The tests depend on the exact values set in SetUp() and Titulo(), so a change
// there must be carried into the expected bodies.
class Sicoob : public vero::testsupport::TTesteClienteWS {
 protected:
  // These values reappear in the bodies: CodigoCedente goes out as the number numeroContrato,
  // Modalidade as a number, and Conta 12345 followed by digit 6 as numeroContaCorrente 123456.
  void SetUp() override {
    // Must come before the test's first request, because several tests compare the count of
    // recorded requests with an exact figure.
    Servidor().Reiniciar();
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSicoob);
    TVozuCedente* c = boleto.Cedente();
    c->CodigoCedente = "25546454";
    c->Modalidade = "1";
    c->SetAgencia("4327");
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->CedenteWS()->ClientID = "cli-sicoob";
    c->CedenteWS()->Scope = "cobranca_boletos_incluir";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // Homologation leads to the sandbox path and the fixed token, without a token request. The
    // production test overrides this before it sends.
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // The tests look for tokens in the log and expect none. That says something only at the most
    // detailed level, where request data would show up.
    LogParanoico();
  }

  // Loads the title through the INI reader, so Brazilian formats are converted on the way:
  // 1.234,56 is later expected as 1234.56 and 31/05/2024 as an ISO date. The returned pointer is
  // the last entry of the list, the title just added.
  TVozuTitulo* Titulo() {
    const std::string ini =
        "[Titulo1]\r\nNumeroDocumento=123\r\nSeuNumero=ABC\r\nNossoNumero=42\r\nCarteira=1\r\n"
        "Vencimento=31/05/2024\r\nDataDocumento=02/05/2024\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
        "Aceite=S\r\nParcela=0\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=123.456.789-09\r\n"
        "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Joinville\r\n"
        "Sacado.UF=SC\r\nSacado.CEP=89200-000\r\nSacado.Email=p@vero.test\r\n";
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(boleto.LerTextoIni(ini));
    return boleto.ListadeBoletos()->GetObject(boleto.ListadeBoletos()->Count() - 1);
  }

  // A dispatcher whose Sicoob client speaks to the stand-in.
  std::unique_ptr<TBoletoWS> Despachante() {
    // The dispatcher gets the address of boleto, so boleto must outlive it. CriarClasses comes
    // before ClienteWS(), since it makes the client for the given bank type.
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
    // The cast gives null if CriarClasses picked another client, for example because of VersaoDF.
    // The failure is then recorded and the null pointer is not dereferenced.
    auto* cliente = dynamic_cast<TBoletoW_Sicoob*>(ws->ClienteWS());
    EXPECT_NE(cliente, nullptr);
    if (cliente != nullptr) vero::testsupport::ApontarSicoobAoServidor(*cliente, cTokenSandbox);
    return ws;
  }

};

// Follows one registration from title to wire and back: first the request and its headers, then
// the member order in the raw text, then the values, and last the record read from the answer.
TEST_F(Sicoob, RegistroComTokenDeSandboxEMembrosEmOrdem) {
  // The answer holds deliberate variations: spaces around ABC, one date with time and offset and
  // one without, and numbers where the record keeps text. The checks at the end show how the
  // reader evens them out.
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}},
                             {"respostas", json::array({{{"metodo", "POST"}, {"codigo", 200},
                                                         {"corpo", R"({"resultado":[{"status":{"codigo":200,"mensagem":"ok"},
"boleto":{"numeroContrato":25546454,"nossoNumero":429,"codigoBarras":"75691000000000000000000000000000000000000000",
"linhaDigitavel":"75690.00000 00000.000000 00000.000000 0 00000000000000","qrCode":"000201pix",
"dataVencimento":"2024-05-31T00:00:00-03:00","dataEmissao":"2024-05-02","especieDocumento":"DM","valor":1234.56,
"valorPrimeiroDesconto":10.5,"seuNumero":"123","identificacaoBoletoEmpresa":" ABC ","pdfBoleto":"JVBERi0x"}}]})"}}})}});
  TVozuTitulo* t = Titulo();
  t->Aceite = TVozuAceiteTitulo::atSim;
  // The kind of days is set before the date. 31/05/2024 is a Friday, so 5 June is five calendar
  // days later but three working days. The body is expected to carry 5 along with codigoProtesto
  // 2.
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
  t->SetDataProtesto(t->Vencimento() + 5);
  t->SetCodigoMora("3");
  t->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  // Instrucao2 stays unset between two filled instructions, to show that the list in the body
  // closes the gap.
  t->Instrucao1 = "Nao receber apos 30 dias";
  t->Instrucao3 = "Juros de 1% ao mes";
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());

  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);  // no token request outside production
  const json p = pedidos[0];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/sicoob/sandbox/cobranca-bancaria/v2/boletos");
  // This is the server's own verdict, reached by comparing the bearer with tokens_aceitos in the
  // scenario.
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p, "Authorization: Bearer " + std::string(cTokenSandbox)));
  EXPECT_TRUE(TemCabecalho(p, "client_id: cli-sicoob"));
  EXPECT_TRUE(TemCabecalho(p, "Accept: application/json"));
  // rfind with position 0 tests for a prefix, so a charset after the media type is accepted.
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("application/json", 0), 0u);
  const json corpo = json::parse(p["corpo"].get<std::string>());
  // A single title still travels inside an array. ASSERT stops the test here, because corpo[0]
  // below needs that element.
  ASSERT_TRUE(corpo.is_array());
  ASSERT_EQ(corpo.size(), 1u);
  // Indexing a const json with a missing key is not allowed by nlohmann. The ASSERT in the loop
  // over the names therefore runs before the value checks further down.
  const json& o = corpo[0];
  std::vector<std::string> nomes;
  for (auto it = o.begin(); it != o.end(); ++it) nomes.push_back(it.key());
  // nlohmann sorts keys: order is judged on the raw text below.
  const std::string texto = p["corpo"].get<std::string>();
  // The 25 members expected for this title, in wire order. Data that brings in a further member,
  // such as a discount date, would need an entry here too.
  const std::vector<std::string> ordem = {
      "numeroContrato", "modalidade", "numeroContaCorrente", "especieDocumento", "dataEmissao", "nossoNumero",
      "seuNumero", "identificacaoBoletoEmpresa", "identificacaoEmissaoBoleto", "identificacaoDistribuicaoBoleto",
      "valor", "dataVencimento", "numeroParcela", "aceite", "codigoProtesto", "numeroDiasProtesto", "tipoDesconto",
      "tipoJurosMora", "valorJurosMora", "tipoMulta", "valorMulta", "pagador", "mensagensInstrucao", "gerarPdf",
      "codigoCadastrarPIX"};
  size_t anterior = 0;
  for (const std::string& n : ordem) {
    // Searching on from the previous hit proves the order: a member written too early is not
    // found. The quotes and colon in the pattern keep "valor" from matching inside
    // "valorJurosMora".
    const size_t pos = texto.find("\"" + n + "\":", anterior);
    ASSERT_NE(pos, std::string::npos) << n << " in " << texto;
    anterior = pos;
  }
  // The loop shows that the listed names are present. The equal count adds that the object has no
  // member beyond them.
  EXPECT_EQ(nomes.size(), ordem.size()) << texto;
  EXPECT_EQ(o["numeroContrato"], 25546454);
  EXPECT_EQ(o["modalidade"], 1);
  EXPECT_EQ(o["numeroContaCorrente"], 123456);
  EXPECT_EQ(o["especieDocumento"], "DM");
  EXPECT_EQ(o["dataEmissao"], Data("2024-05-02"));
  EXPECT_EQ(o["dataVencimento"], Data("2024-05-31"));
  // The formatted number is reduced to digits and then to an int, so punctuation and leading zeros
  // drop out, as they do in a JSON number.
  EXPECT_EQ(o["nossoNumero"].get<int>(),
            std::stoi(vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(t))));
  // The names cross over here: seuNumero carries the title's NumeroDocumento, 123, while its
  // SeuNumero, ABC, goes out as identificacaoBoletoEmpresa. Reading the answer crosses them back.
  EXPECT_EQ(o["seuNumero"], "123");
  EXPECT_EQ(o["identificacaoBoletoEmpresa"], "ABC");
  EXPECT_EQ(o["identificacaoEmissaoBoleto"], 2);
  EXPECT_EQ(o["valor"], 1234.56);
  // Parcela=0 in the INI text goes out as instalment 1.
  EXPECT_EQ(o["numeroParcela"], 1);
  EXPECT_EQ(o["aceite"], true);
  EXPECT_EQ(o["codigoProtesto"], 2);
  EXPECT_EQ(o["numeroDiasProtesto"], 5);
  EXPECT_EQ(o["tipoDesconto"], 0);
  EXPECT_EQ(t->CodigoMora(), "3");
  EXPECT_EQ(o["tipoJurosMora"], 3);
  EXPECT_EQ(o["valorJurosMora"], 0);
  EXPECT_EQ(o["tipoMulta"], 0);
  EXPECT_EQ(o["valorMulta"], 0);
  // CPF and CEP lose their punctuation, and street and number are joined by a space. Comparing
  // json objects ignores member order, so the next check looks at the raw text to see which member
  // opens pagador.
  EXPECT_EQ(o["pagador"], json::parse(R"({"numeroCpfCnpj":"12345678909","nome":"Pagador Vero","endereco":"Av Brasil 200",
      "bairro":"Jardim","cidade":"Joinville","cep":"89200000","uf":"SC","email":["p@vero.test"]})"));
  EXPECT_NE(texto.find(R"("pagador":{"numeroCpfCnpj":)"), std::string::npos);
  EXPECT_EQ(o["mensagensInstrucao"],
            json::parse(R"({"tipoInstrucao":1,"mensagens":["Nao receber apos 30 dias","Juros de 1% ao mes"]})"));
  EXPECT_EQ(o["gerarPdf"], false);
  EXPECT_EQ(o["codigoCadastrarPIX"], 0);

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  // The item's inner status of 200 adds no rejection. An inner 400 does, as the 207 case in
  // RejeicoesDasRespostas shows.
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "75691000000000000000000000000000000000000000");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "75690.00000 00000.000000 00000.000000 0 00000000000000");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "429");
  EXPECT_EQ(r->DadosRet.IDBoleto.URLPDF, "JVBERi0x");
  EXPECT_EQ(r->DadosRet.TituloRet.Contrato, "25546454");
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "000201pix");
  // Both fields are filled from qrCode, the one PIX text in the answer.
  EXPECT_EQ(r->DadosRet.TituloRet.url_Pix, "000201pix");
  EXPECT_EQ(r->DadosRet.TituloRet.Vencimento, vero::rtl::EncodeDate(2024, 5, 31));
  EXPECT_EQ(r->DadosRet.TituloRet.DataDocumento, vero::rtl::EncodeDate(2024, 5, 2));
  // Raw() counts ten-thousandths: 1234.56 is 12345600, and the discount of 10.5 is 105000.
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDocumento.Raw(), 12345600);
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDesconto.Raw(), 105000);
  EXPECT_EQ(r->DadosRet.TituloRet.NumeroDocumento, "123");
  EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "ABC");
  EXPECT_EQ(r->DadosEnvio, texto);
  // The sandbox token is a credential: never in the log.
  EXPECT_EQ(Log().find(cTokenSandbox), std::string::npos);
}

// In production the client first fetches a token and then sends the write-off with it. The
// scenario lists no fixed token, so a valid bearer in the second request has to come from the
// first answer.
TEST_F(Sicoob, ProducaoPedeTokenPorCredenciaisNoCorpo) {
  Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", "cli-sicoob"}, {"client_secret", ""}}})}});
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsProducao;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["caminho"], "/bancos/token/auth/realms/cooperado/protocol/openid-connect/token");
  // The form is recorded as an array of pairs. JSON arrays compare element by element, so this
  // fixes the order of the fields as well as their values.
  EXPECT_EQ(pedidos[0]["formulario"], json::parse(R"([["client_id","cli-sicoob"],["scope","cobranca_boletos_incluir"],
      ["grant_type","client_credentials"]])"));
  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "PATCH");
  EXPECT_EQ(p["caminho"], "/bancos/api/cobranca-bancaria/v2/boletos/baixa");
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  const std::string nn = vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(t));
  // Written off with SeuNumero first.
  EXPECT_EQ(p["corpo"], "[{\"numeroContrato\":25546454,\"modalidade\":1,\"nossoNumero\":" +
                            std::to_string(std::stoi(nn)) + ",\"seuNumero\":\"ABC\"}]");
  // The token is read from the server's record of what it issued, so the log search uses the value
  // of this run.
  const std::string token = pedidos[0]["access_token"].get<std::string>();
  EXPECT_EQ(Log().find(token), std::string::npos);
}

// Walks one title through nine kinds of change with a single dispatcher. Only the occurrence
// differs between rounds, and it alone decides method, path and the members after the
// identification.
TEST_F(Sicoob, AlteracoesCaminhoMetodoEMembros) {
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  TVozuTitulo* t = Titulo();
  // The discount fields feed the descontos case: fixed value until a date gives tipoDesconto 1,
  // with 10 until 2024-05-20. PercentualMulta 2 gives tipoMulta 2 and valorMulta 2 in the multas
  // case.
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->DataDesconto = vero::rtl::EncodeDate(2024, 5, 20);
  t->ValorDesconto = vero::rtl::Currency::FromDouble(10);
  t->PercentualMulta = 2;
  t->DataMoraJuros = vero::rtl::EncodeDate(2024, 6, 1);
  // The object is left open on purpose. A case appends its own members and the comparison closes
  // it, so an empty resto means that the identification is the whole object.
  const std::string id = "{\"numeroContrato\":25546454,\"modalidade\":1,\"nossoNumero\":" +
                         std::to_string(std::stoi(vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(t))));
  struct Caso {
    TVozuTipoOcorrencia oc;
    const char* metodo;
    const char* caminho;
    // A std::string, unlike its neighbours, because some cases build it at run time from Data().
    std::string resto;
  } casos[] = {
      {TVozuTipoOcorrencia::toRemessaSustarProtesto, "DELETE", "/boletos/protestos", ""},
      {TVozuTipoOcorrencia::toRemessaProtestar, "POST", "/boletos/protestos", ""},
      {TVozuTipoOcorrencia::toRemessaPedidoNegativacao, "POST", "/boletos/negativacoes", ""},
      {TVozuTipoOcorrencia::toRemessaAlterarSeuNumero, "PATCH", "/boletos/seu-numero", ",\"seuNumero\":\"ABC\""},
      {TVozuTipoOcorrencia::toRemessaAlterarVencimento, "PATCH", "/boletos/prorrogacoes/data-vencimento",
       ",\"dataVencimento\":\"" + Data("2024-05-31") + "\""},
      {TVozuTipoOcorrencia::toRemessaConcederDesconto, "PATCH", "/boletos/descontos",
       ",\"tipoDesconto\":1,\"dataPrimeiroDesconto\":\"" + Data("2024-05-20") + "\",\"valorPrimeiroDesconto\":10"},
      {TVozuTipoOcorrencia::toRemessaAlterarMulta, "PATCH", "/boletos/encargos/multas",
       ",\"tipoMulta\":2,\"dataMulta\":\"" + Data("2024-06-01") + "\",\"valorMulta\":2"},
      {TVozuTipoOcorrencia::toRemessaAlterarValorAbatimento, "PATCH", "/boletos/abatimentos", ""},
      {TVozuTipoOcorrencia::toRemessaRegistrar, "PATCH", "", ""},
  };
  auto ws = Despachante();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    t->OcorrenciaOriginal()->Tipo = c.oc;
    // The result is ignored: the scenario defines no answers, and what counts here is the request
    // that was recorded.
    ws->Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], c.metodo);
    EXPECT_EQ(p["caminho"], std::string("/bancos/api/sicoob/sandbox/cobranca-bancaria/v2") + c.caminho);
    EXPECT_EQ(p["corpo"], "[" + id + c.resto + "}]");
  }
}

// Checks a detail query in both directions: a GET with the title named in the address, then a
// settled title whose payment data has to be dug out of the history list.
TEST_F(Sicoob, ConsultaDetalheLeSituacaoEHistorico) {
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}},
                             {"respostas", json::array({{{"metodo", "GET"}, {"codigo", 200},
                                                         {"corpo", R"({"resultado":{"numeroContaCorrente":"123456",
"codigoBarras":"756","linhaDigitavel":"75690","nossoNumero":429,"numeroContrato":25546454,"dataVencimento":"2024-05-31",
"valor":100.25,"especieDocumento":"DM","tipoMulta":2,"valorMulta":2.5,"dataMulta":"2024-06-01","tipoJurosMora":1,
"valorJurosMora":0.33,"dataJurosMora":"2024-06-01","seuNumero":"123","identificacaoBoletoEmpresa":"ABC ",
"dataEmissao":"2024-05-02","situacaoBoleto":"Liquidado","qrCode":"pix","pagador":{"nome":"Pagador Vero","cidade":"Joinville",
"uf":"SC","bairro":"Jardim","cep":"89200000","numero":"200","endereco":"Av Brasil","numeroCpfCnpj":"12345678909"},
"listaHistorico":[{"tipoHistorico":6,"dataHistorico":"2024-06-03","descricaoHistorico":"Liquidacao R$ 101,75"},
{"tipoHistorico":2,"dataHistorico":"2024-06-04","descricaoHistorico":"R$ 9"}]}})"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const json p = Ultimo();
  EXPECT_EQ(p["metodo"], "GET");
  // The query takes the number together with its check digit as text, stripped of leading zeros.
  const std::string nn = vero::foundation::RemoveZerosEsquerda(t->GetNossoNumero() + boleto.Banco()->DigitoNossoNumero(t));
  EXPECT_EQ(p["caminho"], "/bancos/api/sicoob/sandbox/cobranca-bancaria/v2/boletos?numeroContrato=25546454&modalidade=1"
                          "&nossoNumero=" + nn);
  EXPECT_EQ(p["corpo"], "");
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->Header.ContaCorrente(), "123456");
  EXPECT_EQ(tr.NossoNumero, "429");
  EXPECT_EQ(tr.CodigoEstadoTituloCobranca, "6");
  EXPECT_EQ(tr.EstadoTituloCobranca, "Liquidado");
  // tipoMulta 2 marks valorMulta as a percentage. The same 2.5 still lands in both fields, as the
  // double 2.5 and as currency, raw 25000.
  EXPECT_EQ(tr.CodigoMulta, TVozuCodigoMulta::cmPercentual);
  EXPECT_DOUBLE_EQ(tr.PercentualMulta, 2.5);
  EXPECT_EQ(tr.ValorMulta.Raw(), 25000);
  EXPECT_EQ(tr.CodigoMoraJuros, TVozuCodigoJuros::cjValorDia);
  EXPECT_EQ(tr.ValorMoraJuros.Raw(), 3300);
  EXPECT_EQ(tr.DataMoraJuros, vero::rtl::EncodeDate(2024, 6, 1));
  // Taken from identificacaoBoletoEmpresa with its trailing space removed, not from the answer's
  // seuNumero.
  EXPECT_EQ(tr.SeuNumero, "ABC");
  EXPECT_EQ(tr.DataRegistro, vero::rtl::EncodeDate(2024, 5, 2));
  EXPECT_EQ(tr.Sacado.Logradouro, "Av Brasil");
  // Payment date and amount come from the history entry of type 6. Its text "Liquidacao R$ 101,75"
  // yields 101.75, raw 1017500. The later entry of type 2, with R$ 9, must not replace them.
  EXPECT_EQ(tr.DataBaixa, vero::rtl::EncodeDate(2024, 6, 3));
  EXPECT_EQ(tr.ValorPago.Raw(), 1017500);
  EXPECT_EQ(tr.emv, "pix");
}

// Sends one title per case and checks the refusal, the rejections stored on the title, and then
// the reader's own result on a second reading.
TEST_F(Sicoob, RejeicoesDasRespostas) {
  struct Caso {
    TOperacao op;
    int codigo;
    const char* corpo;  // null: empty body
    // The value LerRetorno() gives when it is called again directly, not the result of the send.
    bool resultado;
    std::vector<std::pair<std::string, std::string>> rejeicoes;
    const char* recusa = "";  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {TOperacao::tpConsultaDetalhe, 204, nullptr, false,
       {{"400", "A requisição foi processada com êxito e não está retornando conteúdo."}}},
      {TOperacao::tpInclui, 401, R"({"httpCode":401,"httpMessage":"Unauthorized","moreInformation":""})", true,
       {{"401", "Unauthorized. "}}},
      {TOperacao::tpInclui, 400, R"({"mensagens":[{"codigo":"4001","mensagem":"campo a"},{"codigo":"4002","mensagem":"b"}]})",
       true, {{"4001", "campo a"}, {"4002", "b"}}},
      {TOperacao::tpInclui, 207, R"({"resultado":[{"status":{"codigo":400,"mensagem":"Nosso numero duplicado"}}]})", true,
       {{"400", "Nosso numero duplicado"}}},
      {TOperacao::tpInclui, 200, R"({"resultado":[{"status":{"codigo":200)", false, {},
       "A resposta não é JSON (HTTP 200): {\"resultado\":[{\"status\":{\"codigo\":200"},
      // JSON without the group the reader takes the title from.
      {TOperacao::tpInclui, 200, R"({"outro":[]})", true, {}, "A resposta não traz o membro resultado (HTTP 200)"},
      {TOperacao::tpConsultaDetalhe, 200, R"({"outro":[]})", true, {}, "A resposta não traz o membro resultado (HTTP 200)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Titles from earlier rounds would otherwise still be in the list and be sent along with the
    // new one.
    boleto.ListadeBoletos()->Clear();
    // No method is given, so the same entry can answer the POST of a registration and the GET of a
    // query. Without "corpo" the server answers with an empty body.
    json resposta = {{"codigo", c.codigo}};
    if (c.corpo != nullptr) resposta["corpo"] = c.corpo;
    Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}, {"respostas", json::array({resposta})}});
    boleto.Configuracoes()->WebService()->Operacao = c.op;
    TVozuTitulo* t = Titulo();
    auto ws = Despachante();
    // The send happens inside RecusaEnvio. The text it returns is compared with recusa, where
    // empty means that the answer was accepted.
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(*ws), c.recusa);
    TVidoZizaveRetornoWS* r = t->RetornoWeb();
    EXPECT_EQ(r->HTTPResultCode, c.codigo);
    // The reader's own status: 204 of a detail query becomes 400.
    EXPECT_EQ(ws->LeitorRetorno()->HTTPResultCode, c.codigo == 204 ? 400 : c.codigo);
    // The first reading turned 204 into 400 inside the reader. The wire status is put back so that
    // the second reading, into a fresh record, starts from the same input.
    ws->LeitorRetorno()->HTTPResultCode = c.codigo;
    TVidoZizaveRetornoWS outro;
    EXPECT_EQ(ws->LeitorRetorno()->LerRetorno(&outro), c.resultado);
    ASSERT_EQ(r->ListaRejeicao.Count(), static_cast<int>(c.rejeicoes.size()));
    for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
      EXPECT_EQ(r->ListaRejeicao[static_cast<int>(i)]->Codigo, c.rejeicoes[i].first);
      EXPECT_EQ(r->ListaRejeicao[static_cast<int>(i)]->Mensagem, c.rejeicoes[i].second);
    }
    // Codigo says 400 for this case. The status that really came is kept in Ocorrencia.
    if (c.codigo == 204) {
      EXPECT_EQ(r->ListaRejeicao[0]->Ocorrencia, "204");
    }
    if (c.codigo == 401) {
      EXPECT_EQ(r->MsgRetorno, "Unauthorized. ");
    }
  }
}

// Refusals must come before anything is sent, which the empty request list at the end confirms.
TEST_F(Sicoob, OperacoesRecusadasEAmbienteSemEndereco) {
  Titulo();
  auto ws = Despachante();
  for (TOperacao op : {TOperacao::tpConsulta, TOperacao::tpPIXCriar, TOperacao::tpTicket}) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    try {
      ws->Enviar();
      ADD_FAILURE();
    } catch (const EVidoZizaveWSException& e) {
      // The class name is joined to the text without a separator. Only the start and end are
      // compared here, as the middle names the operation.
      EXPECT_EQ(std::string(e.what()).rfind("TBoletoW_SicoobOperação ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(" nao Implementado para este Banco"), std::string::npos);
    }
  }
  // Repeated to compare the complete text. The loop above already fails if this operation does not
  // throw.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  try {
    ws->Enviar();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_SicoobOperação CONSULTA_BOLETO nao Implementado para este Banco");
  }
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  // Registration is an operation this client supports, so the exception in this step comes from
  // the environment.
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
  EXPECT_THROW(ws->Enviar(), EVidoZizaveWSException);
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

TEST_F(Sicoob, VersaoEscolheOCliente) {
  for (const char* v : {"", "V2", "v2", "2"}) {
    // The version has to be set before CriarClasses, which reads it to choose the client.
    boleto.Configuracoes()->WebService()->VersaoDF = v;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobBancoob);
    EXPECT_EQ(ws.ClienteWS()->ClassName(), "TBoletoW_Sicoob") << v;
  }
  for (const char* v : {"V3", "v3", "3"}) {
    boleto.Configuracoes()->WebService()->VersaoDF = v;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
    // This states only that the class differs from the v2 client, not which one is made.
    EXPECT_NE(ws.ClienteWS()->ClassName(), "TBoletoW_Sicoob") << v;
  }
}

}  // namespace
