// The Sicoob v3 client against the banks' stand-in: method, path, headers
// and members in order per operation, the three-step movement list, the
// pacing between titles on a fake clock, and what the reader makes of
// small answers, good and bad.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/SicoobTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/SicoobV3.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/text/VozuUtilStrings.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;

namespace {

const char* const cTokenSandbox = "7d1e2f3a-4b5c-4d6e-9f80-112233445566";
// Path of the homologation environment, which SetUp() selects. In production the sicoob/sandbox
// part is absent, as the last test checks.
const char* const cBase = "/bancos/api/sicoob/sandbox/cobranca-bancaria/v3";

// Stands in for the real clock so that the pacing between titles can be checked without waiting.
// Time never advances: Agora() gives one fixed instant, and a pause is only written down.
class TRelogioAnotado : public TRelogioWS {
 public:
  vero::rtl::TDateTime Agora() const override { return 45000.5; }
  void Dormir(uint32_t ms) const override { Pausas.push_back(ms); }
  // Mutable because the interface declares Dormir() const, yet each pause has to be recorded. The
  // order of the entries is the order of the pauses.
  mutable std::vector<uint32_t> Pausas;
};

class SicoobV3 : public vero::testsupport::TTesteClienteWS {
 protected:
  // These values come back in the expected requests: CodigoCedente as numeroCliente, Modalidade as
  // codigoModalidade, CodigoTransmissao as numeroContratoCobranca. Changing one here means
  // changing the literals in the tests.
  void SetUp() override {
    Servidor().Reiniciar();
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSicoob);
    TVozuCedente* c = boleto.Cedente();
    c->CodigoCedente = "25546454";
    c->Modalidade = "1";
    c->CodigoTransmissao = "778";
    c->SetAgencia("4327");
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->CedenteWS()->ClientID = "cli-sicoob3";
    c->CedenteWS()->Scope = "boletos_inclusao";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->VersaoDF = "V3";
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  // Reads a title from ini text and returns the newest one in the list. The section is [Titulo1]
  // on every call, yet each call appends, so five calls give five titles. NumeroDocumento and
  // SeuNumero differ on purpose, which lets the tests see which of the two ends up in which JSON
  // member.
  TVozuTitulo* Titulo(const std::string& doc = "123") {
    const std::string ini =
        "[Titulo1]\r\nNumeroDocumento=" + doc + "\r\nSeuNumero=ABC\r\nNossoNumero=42\r\nCarteira=1\r\n"
        "Vencimento=31/05/2024\r\nDataDocumento=02/05/2024\r\nValorDocumento=1.234,56\r\nEspecie=DM\r\n"
        "Aceite=S\r\nParcela=0\r\nSacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=123.456.789-09\r\n"
        "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Joinville\r\n"
        "Sacado.UF=SC\r\nSacado.CEP=89200-000\r\nSacado.Email=p@vero.test\r\n";
    // EXPECT and not ASSERT, because ASSERT leaves with a bare return, which a function returning
    // a value can't use.
    EXPECT_TRUE(boleto.LerTextoIni(ini));
    return boleto.ListadeBoletos()->GetObject(boleto.ListadeBoletos()->Count() - 1);
  }

  // N of the paths: nosso número and check digit without leading zeros.
  std::string N(TVozuTitulo* t) {
    // The zeros are stripped after the digit is joined on, so 0000042 with a digit 9 would become
    // 429.
    return vero::foundation::RemoveZerosEsquerda(t->GetNossoNumero() + boleto.Banco()->DigitoNossoNumero(t));
  }

  // Order matters: the hosts are fields of the client, so CriarClasses() has to create it before
  // they can be redirected, and version and environment must be set before that. The operation is
  // read at each send, so a test may change it afterwards and reuse the same dispatcher. The clock
  // is lent by address and belongs to the fixture, which outlives the dispatcher.
  std::unique_ptr<TBoletoWS> Despachante() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->Relogio = &relogio;
    ws->CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
    // The cast also checks that the v3 client was chosen. On a null result the failure is recorded
    // and the redirect skipped, instead of dereferencing it.
    auto* cliente = dynamic_cast<TBoletoW_Sicoob_V3*>(ws->ClienteWS());
    EXPECT_NE(cliente, nullptr);
    if (cliente != nullptr) vero::testsupport::ApontarSicoobAoServidor(*cliente, cTokenSandbox);
    return ws;
  }

  TVidoZizaveWSFiltroConsulta* Filtro() { return boleto.Configuracoes()->WebService()->FiltroConsulta(); }

  TRelogioAnotado relogio;
};

TEST_F(SicoobV3, VersaoTresEscolheEsteCliente) {
  // Version 3 is recognised with or without the V and in either case, for both bank types. V2 and
  // an empty version lead to the other Sicoob client.
  struct Caso {
    const char* versao;
    TVozuTipoCobranca tipo;
    const char* classe;
  } casos[] = {
      {"v3", TVozuTipoCobranca::cobBancoob, "TBoletoW_Sicoob_V3"},
      {"3", TVozuTipoCobranca::cobBancoSicoob, "TBoletoW_Sicoob_V3"},
      {"V3", TVozuTipoCobranca::cobBancoob, "TBoletoW_Sicoob_V3"},
      {"V2", TVozuTipoCobranca::cobBancoSicoob, "TBoletoW_Sicoob"},
      {"", TVozuTipoCobranca::cobBancoob, "TBoletoW_Sicoob"},
  };
  for (const Caso& c : casos) {
    boleto.Configuracoes()->WebService()->VersaoDF = c.versao;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(c.tipo);
    EXPECT_EQ(ws.ClienteWS()->ClassName(), c.classe) << c.versao;
  }
}

TEST_F(SicoobV3, RegistroObjetoSimplesDatasSemHoraELeituraDoResultado) {
  // The answer is built to show which member wins: seuNumero says 123, but the record takes the
  // trimmed identificacaoBoletoEmpresa, so " ABC " becomes ABC. The empty nossoNumero tries the
  // fallback to the title's own number.
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}},
                             {"respostas", json::array({{{"metodo", "POST"}, {"codigo", 200},
                                                         {"corpo", R"({"resultado":{"numeroCliente":25546454,
"codigoBarras":"75691000","linhaDigitavel":"75690.0000","nossoNumero":"","qrCode":"000201pix",
"dataVencimento":"2024-05-31","dataEmissao":"2024-05-02","codigoEspecieDocumento":"DM","valor":1234.56,
"seuNumero":"123","identificacaoBoletoEmpresa":" ABC ","pdfBoleto":"JVBERi0x"}})"}}})}});
  TVozuTitulo* t = Titulo();
  t->SetCodigoMora("3");
  // Instrucao2 is left empty between two filled ones; the list sent must close the gap and hold
  // two texts, with no blank entry.
  t->Instrucao1 = "Nao receber apos 30 dias";
  t->Instrucao3 = "Juros de 1% ao mes";
  t->ValorAbatimento = vero::rtl::Currency::FromDouble(5);
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());

  const json p = Ultimo();
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], std::string(cBase) + "/boletos");
  EXPECT_TRUE(TemCabecalho(p, "Authorization: Bearer " + std::string(cTokenSandbox)));
  EXPECT_TRUE(TemCabecalho(p, "client_id: cli-sicoob3"));
  EXPECT_TRUE(TemCabecalho(p, "Accept: application/json"));
  // rfind with position 0 tests only the start, so a charset after the media type is accepted.
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("application/json", 0), 0u);
  EXPECT_EQ(p["json_membros"],
            json::parse(R"(["numeroCliente","codigoModalidade","numeroContaCorrente","codigoEspecieDocumento",
      "dataEmissao","nossoNumero","seuNumero","identificacaoBoletoEmpresa","identificacaoEmissaoBoleto",
      "identificacaoDistribuicaoBoleto","valor","dataVencimento","numeroParcela","aceite","tipoDesconto",
      "valorAbatimento","tipoJurosMora","valorJurosMora","tipoMulta","valorMulta","pagador","mensagensInstrucao",
      "gerarPdf","codigoCadastrarPIX","numeroContratoCobranca"])"));
  const json o = json::parse(p["corpo"].get<std::string>());
  ASSERT_TRUE(o.is_object());
  // Kept as text in the account, these codes must go out as JSON numbers; a quoted "25546454"
  // would not compare equal.
  EXPECT_EQ(o["numeroCliente"], 25546454);
  EXPECT_EQ(o["codigoModalidade"], 1);
  EXPECT_EQ(o["codigoEspecieDocumento"], "DM");
  EXPECT_EQ(o["dataEmissao"], "2024-05-02");
  EXPECT_EQ(o["dataVencimento"], "2024-05-31");
  EXPECT_EQ(o["valorAbatimento"], 5);
  EXPECT_EQ(o["pagador"]["email"], "p@vero.test");
  EXPECT_EQ(o["mensagensInstrucao"], json::parse(R"(["Nao receber apos 30 dias","Juros de 1% ao mes"])"));
  EXPECT_EQ(o["numeroContratoCobranca"], 778);

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "75691000");
  // An empty nosso número in the answer keeps the title's.
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, t->GetNossoNumero());
  EXPECT_EQ(r->DadosRet.TituloRet.Contrato, "25546454");
  EXPECT_EQ(r->DadosRet.TituloRet.EspecieDoc, "DM");
  EXPECT_EQ(r->DadosRet.TituloRet.Vencimento, vero::rtl::EncodeDate(2024, 5, 31));
  // Raw() counts ten-thousandths: 1234.56 times 10000 is 12345600.
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDocumento.Raw(), 12345600);
  EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "ABC");
  // The field receives the content of pdfBoleto as it came, not an address.
  EXPECT_EQ(r->DadosRet.IDBoleto.URLPDF, "JVBERi0x");
}

// For each operation and occurrence, checks the method, the path suffix and the exact body. One
// title and one dispatcher serve every row, so a row sets all that it depends on: operation,
// occurrence and discount kind.
TEST_F(SicoobV3, BaixaEAlteracoesPorOcorrencia) {
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}});
  TVozuTitulo* t = Titulo();
  t->DataDesconto = vero::rtl::EncodeDate(2024, 5, 20);
  t->ValorDesconto = vero::rtl::Currency::FromDouble(10);
  t->PercentualMulta = 2;
  t->DataMoraJuros = vero::rtl::EncodeDate(2024, 6, 1);
  t->SetCodigoMora("1");
  t->ValorMoraJuros = 0.5;
  const std::string n = N(t);
  // Left without its closing brace on purpose: each row appends its own group, and the comparison
  // adds the brace.
  const std::string id = R"({"numeroCliente":25546454,"codigoModalidade":1)";
  using O = TVozuTipoOcorrencia;
  // tpBaixa goes to /baixar whatever the occurrence, as the first row shows; under tpAltera the
  // occurrence decides. An occurrence with no group of its own, such as toRemessaRegistrar, sends
  // the identification alone. The fine is dated 2024-06-01, which the title holds as
  // DataMoraJuros. Discount kind 3 yields an empty desconto group, while kind 1 yields date and
  // value.
  struct Caso {
    TOperacao op;
    O oc;
    int tipoDesconto;
    const char* metodo;
    std::string caminho;
    std::string resto;
  } casos[] = {
      {TOperacao::tpBaixa, O::toRemessaRegistrar, 1, "POST", "/baixar", ""},
      {TOperacao::tpAltera, O::toRemessaBaixar, 1, "POST", "/baixar", ""},
      {TOperacao::tpAltera, O::toRemessaProtestar, 1, "POST", "/protestos", ""},
      {TOperacao::tpAltera, O::toRemessaSustarProtesto, 1, "PATCH", "/protestos", ""},
      {TOperacao::tpAltera, O::toRemessaExcluirNegativacaoSerasaBaixar, 1, "DELETE", "/negativacoes", ""},
      {TOperacao::tpAltera, O::toRemessaPedidoNegativacao, 1, "POST", "/negativacoes", ""},
      {TOperacao::tpAltera, O::toRemessaExcluirNegativacaoBaixar, 1, "PATCH", "/negativacoes", ""},
      {TOperacao::tpAltera, O::toRemessaAlterarVencimento, 1, "PATCH", "",
       R"(,"prorrogacaoVencimento":{"dataVencimento":"2024-05-31"})"},
      {TOperacao::tpAltera, O::toRemessaConcederDesconto, 1, "PATCH", "",
       R"(,"desconto":{"tipoDesconto":1,"dataPrimeiroDesconto":"2024-05-20","valorPrimeiroDesconto":10})"},
      {TOperacao::tpAltera, O::toRemessaConcederDesconto, 3, "PATCH", "", R"(,"desconto":{})"},
      {TOperacao::tpAltera, O::toRemessaAlterarValorAbatimento, 1, "PATCH", "", R"(,"abatimento":{"valorAbatimento":0})"},
      {TOperacao::tpAltera, O::toRemessaAlterarSeuNumero, 1, "PATCH", "",
       R"(,"seuNumero":{"seuNumero":"123","identificacaoBoletoEmpresa":"ABC"})"},
      {TOperacao::tpAltera, O::toRemessaAlterarJurosMora, 1, "PATCH", "",
       R"(,"jurosMora":{"tipoJurosMora":1,"dataJurosMora":"2024-06-01","valorJurosMora":0.5})"},
      {TOperacao::tpAltera, O::toRemessaAlterarMulta, 1, "PATCH", "",
       R"(,"multa":{"tipoMulta":2,"dataMulta":"2024-06-01","valorMulta":2})"},
      {TOperacao::tpAltera, O::toRemessaRegistrar, 1, "PATCH", "", ""},
  };
  auto ws = Despachante();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo + c.caminho + c.resto);
    boleto.Configuracoes()->WebService()->Operacao = c.op;
    t->OcorrenciaOriginal()->Tipo = c.oc;
    // The table keeps the kind as a plain int; decltype turns it into the title's own enum without
    // naming that type.
    t->TipoDesconto = static_cast<decltype(t->TipoDesconto)>(c.tipoDesconto);
    // No answer is scripted for these sends, so the result is ignored and only the request is
    // judged.
    ws->Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], c.metodo);
    EXPECT_EQ(p["caminho"], std::string(cBase) + "/boletos/" + n + c.caminho);
    // Compared as text, so member order and number format count: a discount of 10 must be written
    // 10, not 10.0.
    EXPECT_EQ(p["corpo"], id + c.resto + "}");
  }
  // No due date, no group; no discount date, the kind 0 alone.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  t->OcorrenciaOriginal()->Tipo = O::toRemessaConcederDesconto;
  // The last row left the discount kind at 1, so the 0 expected in the body comes from the missing
  // date and not from the title's kind.
  t->DataDesconto = 0;
  ws->Enviar();
  EXPECT_EQ(Ultimo()["corpo"], id + R"(,"desconto":{"tipoDesconto":0}})");
  t->OcorrenciaOriginal()->Tipo = O::toRemessaAlterarVencimento;
  t->SetVencimento(0);
  ws->Enviar();
  EXPECT_EQ(Ultimo()["corpo"], id + "}");
}

// The filter decides the step. Without a protocol number the movement is requested by POST; with
// one, its files are asked for; with a file identifier as well, that file is downloaded. Each
// answer supplies the value the next step needs, and it is the caller who copies it into the
// filter.
TEST_F(SicoobV3, ListaDeMovimentoEmTresPassos) {
  const std::string zipB64 =
      "UEsDBBQAAAAIAAsenl3wJ2t9DwEAABoCAAAOAAAAbW92aW1lbnRvLmpzb251kE9rg0AUxL+K7DnKuv4J9pZYCkLSpCHtpfTwqtvwwOwz6yqFkO/e"
      "rKIxtPU489vxzbyfmWqOUlNKykBKWktlJHtwmC+CMIrZzGE5FXigJWgNtXXmUZz41896BRh4kyrH4/Ud7dE0JVlGcBG6PHKDkcoU5khrant0CnFhoR"
      "ZK0mOCz7kXDeoKTw0WVk4ST4zymjRY9AbuQeMXTH8ivPnoPso6p16ehC8+wYw47+Nr2Tx3s9gzF8vU3tfvdKsYimTo1t8HOUxqxS4PBn+rZYs1UK"
      "plgeYeCi100ikV3ewVfneT1Xgo74qwVfbymlnLYEWb6gkVqFxiNwHjMbvMnPPvIwP+d9p2t9n9G5awy8cPUEsBAhQDFAAAAAgACx6eXfAna30PAQ"
      "AAGgIAAA4AAAAAAAAAAAAAAIABAAAAAG1vdmltZW50by5qc29uUEsFBgAAAAABAAEAPAAAADsBAAAAAA==";
  // Each answer serves once (vezes 1). The two GET entries have no path, so it is their order that
  // gives the file list to the first GET and the archive to the second.
  Servidor().DefinirCenario(
      {{"tokens_aceitos", {cTokenSandbox}},
       {"respostas",
        json::array({{{"metodo", "POST"}, {"vezes", 1}, {"codigo", 202},
                      {"corpo", R"({"resultado":{"mensagem":"Solicitacao recebida","codigoSolicitacao":9876}})"}},
                     {{"metodo", "GET"}, {"vezes", 1}, {"codigo", 200},
                      {"corpo", R"({"resultado":{"mensagem":"Pronto","quantidadeArquivo":3,"idArquivos":[11,12,13]}})"}},
                     {{"metodo", "GET"}, {"vezes", 1}, {"codigo", 200},
                      {"corpo", R"({"resultado":{"arquivo":")" + zipB64 + R"("}})"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  Filtro()->IndicadorSituacao = 1;
  Filtro()->BoletoVencido = 2;
  Filtro()->DataMovimento()->DataInicio = vero::rtl::EncodeDate(2024, 5, 1);
  Filtro()->DataMovimento()->DataFinal = vero::rtl::EncodeDate(2024, 5, 31);
  auto ws = Despachante();

  ws->Enviar();
  json p = Ultimo();
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], std::string(cBase) + "/boletos/movimentacoes");
  EXPECT_EQ(p["corpo"], R"({"numeroCliente":25546454,"tipoMovimento":4,"dataInicial":"2024-05-01","dataFinal":"2024-05-31"})");
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  // The request number has no field of its own: 9876 is delivered as text in
  // NossoNumeroCorrespondente, and the next step takes it back as NumeroProtocolo.
  EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(0)->DadosRet.TituloRet.NossoNumeroCorrespondente, "9876");
  EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(0)->MsgRetorno, "Solicitacao recebida");

  // Emptied before each step so that the counts below speak of one answer only.
  boleto.ListaRetornoWeb()->Clear();
  Filtro()->NumeroProtocolo = 9876;
  ws->Enviar();
  p = Ultimo();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], std::string(cBase) + "/boletos/movimentacoes?numeroCliente=25546454&codigoSolicitacao=9876");
  EXPECT_EQ(p["corpo"], "");
  // One record per file: idArquivos 11, 12 and 13 become three records, each carrying its id in
  // NossoNumeroCorrespondente.
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 3);
  EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(0)->MsgRetorno, "Pronto-Quantidade de arquivos :3");
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(i)->DadosRet.TituloRet.NossoNumeroCorrespondente,
              std::to_string(11 + i));

  boleto.ListaRetornoWeb()->Clear();
  Filtro()->Identificador = "12";
  ws->Enviar();
  p = Ultimo();
  EXPECT_EQ(p["caminho"],
            std::string(cBase) + "/boletos/movimentacoes/download?numeroCliente=25546454&codigoSolicitacao=9876&idArquivo=12");
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  const TVidoZizaveRetornoWS* r = boleto.ListaRetornoWeb()->Objects(0);
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpConsulta);
  EXPECT_EQ(r->Header.ContaCorrente(), "123456");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "75691111");
  EXPECT_EQ(tr.Vencimento, vero::rtl::EncodeDate(2024, 5, 31));
  EXPECT_EQ(tr.DataRegistro, vero::rtl::EncodeDate(2024, 5, 2));
  // In ten-thousandths, as Raw() counts: 1005000 is 100.50 and the 992500 paid is 99.25.
  EXPECT_EQ(tr.ValorDocumento.Raw(), 1005000);
  EXPECT_EQ(tr.ValorPago.Raw(), 992500);
  EXPECT_EQ(tr.ValorMoraJuros.Raw(), 15000);
  EXPECT_EQ(tr.ValorOutrasDespesas.Raw(), 27500);
  EXPECT_EQ(tr.ValorDesconto.Raw(), 5000);
  EXPECT_EQ(tr.ValorAbatimento.Raw(), 2500);
  EXPECT_EQ(tr.SeuNumero, "ABC");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "429");
  EXPECT_EQ(tr.DataBaixa, vero::rtl::EncodeDate(2024, 6, 3));
  EXPECT_EQ(tr.DataMovimento, vero::rtl::EncodeDate(2024, 6, 3));
  EXPECT_EQ(tr.DataCredito, vero::rtl::EncodeDate(2024, 6, 4));
  EXPECT_EQ(tr.emv, "pix1");
  EXPECT_EQ(tr.EstadoTituloCobranca, "LIQUIDADO");
  EXPECT_EQ(tr.CodigoEstadoTituloCobranca, "06");
  const TVidoZizaveTituloRet& tr2 = boleto.ListaRetornoWeb()->Objects(1)->DadosRet.TituloRet;
  EXPECT_EQ(tr2.NossoNumero, "430");
  EXPECT_EQ(tr2.EstadoTituloCobranca, "PRORROGADO");
  // A state without a matching code leaves the code empty while its text is kept, unlike
  // LIQUIDADO, which gets 06.
  EXPECT_EQ(tr2.CodigoEstadoTituloCobranca, "");
  EXPECT_EQ(Servidor().Pedidos().size(), 3u);
}

// The downloaded file is a zip archive: it unpacks under the answers'
// bound, its entries together, and past it the send is refused with the
// bound named. The archives are made here by python's zipfile.
TEST_F(SicoobV3, ArquivoDaListaDescompactadoSobOLimite) {
  // The bound is global to the process, so it must be put back even when an ASSERT leaves the test
  // early; the destructor does that. The object has to be created before the new bound is set, or
  // it would save the wrong value.
  struct TLimite {
    size_t anterior = vero::foundation::LimiteResposta();
    ~TLimite() { vero::foundation::DefinirLimiteResposta(anterior); }
  } limite;
  // 1 << 20 is 1048576, the figure the refusal text must quote.
  vero::foundation::DefinirLimiteResposta(size_t{1} << 20);
  vero::testsupport::TToolSandbox zips("vero-sicoob-zip");
  // Each argument n becomes one entry of exactly n bytes: a bracket, n minus 2 spaces, a bracket.
  // That is a valid empty JSON list, so an archive within the bound reads without error, and the
  // spaces compress to almost nothing.
  const char* const gerador =
      "import base64,sys,zipfile\n"
      "with zipfile.ZipFile('a.zip','w',zipfile.ZIP_DEFLATED) as z:\n"
      "    for i,n in enumerate(sys.argv[1:]): z.writestr('movimento%d.json'%i, ('[' + ' '*(int(n)-2) + ']'))\n"
      "sys.stdout.write(base64.b64encode(open('a.zip','rb').read()).decode())\n";
  zips.Write("gera.py", gerador);
  // The second row proves that sizes are added up: 700000 is under 1048576, but two of them make
  // 1400000. The last row, 1000000, stays just inside.
  struct Caso {
    const char* nome;
    const char* tamanhos;  // of the entries, in bytes
    const char* recusa;    // empty: read
  } casos[] = {
      {"uma entrada de 8 MiB", "8388608",
       "Erro ao obter resposta do webservice.\r\nArquivo da resposta não pôde ser descompactado: "
       "Dados descompactados excedem 1048576 bytes"},
      {"duas entradas que juntas passam", "700000 700000",
       "Erro ao obter resposta do webservice.\r\nArquivo da resposta não pôde ser descompactado: "
       "Dados descompactados excedem 1048576 bytes"},
      {"dentro do limite", "1000000", ""},
  };
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  // Protocol and identifier together go straight to the download step; the two earlier steps need
  // not run.
  Filtro()->NumeroProtocolo = 9876;
  Filtro()->Identificador = "12";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string zipB64 = zips.Must(std::string(VERO_PYTHON3) + " gera.py " + c.tamanhos);
    // Keeps the answer itself far below the 1 MiB bound, so that a refusal can only come from the
    // unpacked size.
    ASSERT_LT(zipB64.size(), 64u * 1024) << "the archive is small";
    Servidor().DefinirCenario(
        {{"tokens_aceitos", {cTokenSandbox}},
         {"respostas", json::array({{{"metodo", "GET"}, {"codigo", 200},
                                     {"corpo", R"({"resultado":{"arquivo":")" + zipB64 + R"("}})"}}})}});
    boleto.ListaRetornoWeb()->Clear();
    auto ws = Despachante();
    EXPECT_EQ(vero::testsupport::RecusaEnvio(*ws), c.recusa);
    // The component tells the refusal by what it lacked, not by the answer.
    int32_t codigo = 0;
    std::string texto;
    ASSERT_TRUE(ws->UltimoRetorno(codigo, texto));
    // The status stays 200 even for a refused archive: the HTTP exchange went well, and only the
    // text tells of the refusal.
    EXPECT_EQ(codigo, 200);
    if (*c.recusa) {
      EXPECT_EQ(texto, c.recusa);
    }
  }
}

// Three filters that fit no step: an identifier without a protocol number, a negative protocol
// number, and a negative identifier. Each must raise the exception before a request leaves, which
// the empty record at the end confirms.
TEST_F(SicoobV3, ListaForaDeOrdemRecusadaSemEnviar) {
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  auto ws = Despachante();
  for (std::pair<int, const char*> c : {std::pair<int, const char*>{0, "5"}, {-1, "0"}, {3, "-2"}}) {
    Filtro()->NumeroProtocolo = c.first;
    Filtro()->Identificador = c.second;
    try {
      ws->Enviar();
      // ADD_FAILURE lets the loop go on to the remaining pairs, where FAIL would leave the test.
      ADD_FAILURE() << c.first << " " << c.second;
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_STREQ(e.what(), "Para sicoob seguir a ordem para o processo de consulta em lista");
    }
  }
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// With two titles per batch, five titles make two pauses of 1000 ms. The assertions check the
// number and length of the pauses and the five requests, not which title each pause follows.
TEST_F(SicoobV3, CincoTitulosPausamDepoisDoTerceiroEDoQuinto) {
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  for (int i = 0; i < 5; ++i) Titulo("D" + std::to_string(i));
  auto ws = Despachante();
  ws->Enviar();
  EXPECT_EQ(relogio.Pausas, (std::vector<uint32_t>{1000, 1000}));
  EXPECT_EQ(Servidor().Pedidos().size(), 5u);
  EXPECT_EQ(ws->ClienteWS()->TitulosPorLote, 2u);
}

TEST_F(SicoobV3, DetalheBaixadoLeHistoricoEDescontos) {
  // The history carries amounts only inside its text: type 4 gives the fee, "R$ 3,10" read as
  // 31000 ten-thousandths, and type 6 gives the write-off date and the amount paid, "R$ 101,75"
  // read as 1017500. Here nossoNumero arrives as a number, not as text.
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}},
                             {"respostas", json::array({{{"metodo", "GET"}, {"codigo", 200},
                                                         {"corpo", R"({"resultado":{"numeroContaCorrente":"999",
"codigoBarras":"756","nossoNumero":429,"numeroCliente":25546454,"codigoEspecieDocumento":"DM","valor":100.25,
"valorAbatimento":1.5,"valorPrimeiroDesconto":2,"dataPrimeiroDesconto":"2024-05-10","valorSegundoDesconto":1,
"dataSegundoDesconto":"2024-05-15","situacaoBoleto":"Baixado","listaHistorico":[
{"tipoHistorico":4,"descricaoHistorico":"Tarifa R$ 3,10"},
{"tipoHistorico":6,"dataHistorico":"2024-06-03","descricaoHistorico":"Baixa R$ 101,75"}]}})"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const json p = Ultimo();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], std::string(cBase) + "/boletos?numeroCliente=25546454&codigoModalidade=1&nossoNumero=" + N(t));
  EXPECT_EQ(p["corpo"], "");
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  // The answer does bring an account, 999, but for this operation it is not copied to the header.
  EXPECT_EQ(r->Header.ContaCorrente(), "");
  EXPECT_EQ(tr.Contrato, "25546454");
  EXPECT_EQ(tr.CodigoEstadoTituloCobranca, "7");
  EXPECT_EQ(tr.ValorAbatimento.Raw(), 15000);
  EXPECT_EQ(tr.ValorDesconto.Raw(), 20000);
  EXPECT_EQ(tr.DataDesconto, vero::rtl::EncodeDate(2024, 5, 10));
  EXPECT_EQ(tr.ValorDesconto2.Raw(), 10000);
  EXPECT_EQ(tr.DataDesconto2, vero::rtl::EncodeDate(2024, 5, 15));
  EXPECT_EQ(tr.ValorDespesaCobranca.Raw(), 31000);
  EXPECT_EQ(tr.DataBaixa, vero::rtl::EncodeDate(2024, 6, 3));
  EXPECT_EQ(tr.ValorPago.Raw(), 1017500);
}

TEST_F(SicoobV3, RespostasRuinsERejeicoes) {
  // resposta is the scripted answer, to which the loop adds the status. resultado is what
  // LerRetorno() returns, and true there means the answer could be read, not that the bank
  // accepted: the 400 and 401 rows expect true. A 400 with messages is no refused send, since the
  // bank's rejections explain it; a 204 is turned into a rejection with code 400.
  struct Caso {
    TOperacao op;
    int codigo;
    json resposta;
    bool resultado;
    std::vector<std::pair<std::string, std::string>> rejeicoes;
    const char* recusa = "";  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {TOperacao::tpInclui, 502, {{"html", true}}, false, {}, "A resposta não é JSON (HTTP 502): <!DOCTYPE html>"},
      {TOperacao::tpInclui, 200, {{"corpo", R"({"resultado":{"codigoBarras":"7)"}}, false, {},
       "A resposta não é JSON (HTTP 200)"},
      {TOperacao::tpInclui, 400, {{"corpo", R"({"mensagens":[{"codigo":"4001","mensagem":"campo a"},{"codigo":"4002","mensagem":"b"}]})"}},
       true, {{"4001", "campo a"}, {"4002", "b"}}},
      // The version-2 shape is not an error here: no rejection read, so the
      // status alone refuses it.
      {TOperacao::tpInclui, 401, {{"corpo", R"({"httpCode":401,"httpMessage":"Unauthorized"})"}}, true, {},
       "A resposta não é de sucesso nem traz rejeição do banco (HTTP 401)"},
      {TOperacao::tpConsultaDetalhe, 204, json::object(), false,
       {{"400", "A requisição foi processada com êxito e não está retornando conteúdo."}}},
      // JSON without the group the reader takes the title from.
      {TOperacao::tpInclui, 200, {{"corpo", R"({"outro":{}})"}}, true, {},
       "A resposta não traz o membro resultado (HTTP 200): {\"outro\":{}}"},
      {TOperacao::tpConsultaDetalhe, 200, {{"corpo", R"({"outro":{}})"}}, true, {},
       "A resposta não traz o membro resultado (HTTP 200)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // Each row starts with a single title, so rejections from the row before can't be counted
    // again.
    boleto.ListadeBoletos()->Clear();
    json resposta = c.resposta;
    resposta["codigo"] = c.codigo;
    Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}}, {"respostas", json::array({resposta})}});
    boleto.Configuracoes()->WebService()->Operacao = c.op;
    TVozuTitulo* t = Titulo();
    auto ws = Despachante();
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(*ws), c.recusa);
    const TVidoZizaveRetornoWS* ret = t->RetornoWeb();
    EXPECT_EQ(ret->HTTPResultCode, c.codigo);
    // However bad the answer, the record keeps the title's own number.
    EXPECT_EQ(ret->DadosRet.IDBoleto.NossoNum, t->GetNossoNumero());
    ASSERT_EQ(ret->ListaRejeicao.Count(), static_cast<int>(c.rejeicoes.size()));
    for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
      EXPECT_EQ(ret->ListaRejeicao[static_cast<int>(i)]->Codigo, c.rejeicoes[i].first);
      EXPECT_EQ(ret->ListaRejeicao[static_cast<int>(i)]->Mensagem, c.rejeicoes[i].second);
    }
    // The reader still holds the answer of the send, so it can be read again into a fresh record,
    // leaving the title's untouched. This gives the bare return value, which the send does not
    // expose.
    TVidoZizaveRetornoWS outro;
    ws->LeitorRetorno()->HTTPResultCode = c.codigo;
    EXPECT_EQ(ws->LeitorRetorno()->LerRetorno(&outro), c.resultado);
  }
  // A bad list answer: the first record, no reading.
  boleto.ListadeBoletos()->Clear();
  Servidor().DefinirCenario({{"tokens_aceitos", {cTokenSandbox}},
                             {"respostas", json::array({{{"codigo", 400}, {"corpo", R"({"mensagens":[{"codigo":"9","mensagem":"x"}],"mensagems":"erro",
"codigo":"E1","mensagem":"Falhou"})"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  auto ws = Despachante();
  ws->Enviar();
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  const TVidoZizaveRetornoWS* r = boleto.ListaRetornoWeb()->Objects(0);
  // Two rejections from one answer: the code and message at the top level come first, then the
  // entries of mensagens.
  ASSERT_EQ(r->ListaRejeicao.Count(), 2);
  EXPECT_EQ(r->ListaRejeicao[0]->Codigo, "E1");
  EXPECT_EQ(r->ListaRejeicao[0]->Mensagem, "Falhou");
  EXPECT_EQ(r->ListaRejeicao[1]->Codigo, "9");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "");
}

// In production the sandbox bearer is not used: the client first fetches a token and then sends
// the operation with it. That makes two requests for one title, in this order.
TEST_F(SicoobV3, ProducaoTokenNoCorpoENenhumaCredencialNoLog) {
  Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", "cli-sicoob3"}, {"client_secret", ""}}})}});
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsProducao;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  TVozuTitulo* t = Titulo();
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());
  const auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["caminho"], "/bancos/token/auth/realms/cooperado/protocol/openid-connect/token");
  // The form is compared as a list of pairs, so the order of the fields counts too.
  EXPECT_EQ(pedidos[0]["formulario"], json::parse(R"([["client_id","cli-sicoob3"],["scope","boletos_inclusao"],
      ["grant_type","client_credentials"]])"));
  EXPECT_EQ(pedidos[1]["caminho"], "/bancos/api/cobranca-bancaria/v3/boletos/" + N(t) + "/baixar");
  EXPECT_TRUE(pedidos[1]["bearer_valido"].get<bool>());
  const std::string token = pedidos[0]["access_token"].get<std::string>();
  // An empty token would be found at position 0 of any log, and the check below would then fail
  // for the wrong reason.
  ASSERT_FALSE(token.empty());
  const std::string log = Log();
  // Proves that the log did record this send; without it, a log that stayed empty would pass the
  // token check.
  EXPECT_NE(log.find("/baixar"), std::string::npos);
  EXPECT_EQ(log.find(token), std::string::npos);
}

}  // namespace
