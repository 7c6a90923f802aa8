// Banco do Brasil's SOAP registration client against the banks' stand-in:
// the token request and the envelope as the stand-in received them, the
// request fields by case, the refusals, and the answers read back.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/banks/BancoBrasilSOAP.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

namespace {

const char* const cNsRegistro = "http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd";

// The bank's answer to a registered title, as its service shapes it.
std::string RespostaBB(const std::string& ACorpo) {
  // ACorpo goes in as it stands, with no escaping, so callers pass markup that is already well
  // formed.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Header/><SOAP-ENV:Body>" +
         ACorpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// Each value differs from the others where the first test reads it back, so a field stored in the
// wrong place shows. The title number is 000, then the agreement 1234567, then the ten digits
// 0000000042 that Titulo() sets.
const std::string cRespostaOK = RespostaBB(
    std::string("<ns0:resposta xmlns:ns0=\"") + cNsRegistro +
    "\"><ns0:siglaSistemaMensagem/><ns0:codigoRetornoPrograma>0</ns0:codigoRetornoPrograma>"
    "<ns0:nomeProgramaErro/><ns0:textoMensagemErro/><ns0:numeroPosicaoErroPrograma>0</ns0:numeroPosicaoErroPrograma>"
    "<ns0:codigoTipoRetornoPrograma>0</ns0:codigoTipoRetornoPrograma>"
    "<ns0:textoNumeroTITULOCobrancaBb>00012345670000000042</ns0:textoNumeroTITULOCobrancaBb>"
    "<ns0:codigoCliente>932131545</ns0:codigoCliente>"
    "<ns0:linhaDigitavel>00190000090123456700900000042172597470000123450</ns0:linhaDigitavel>"
    "<ns0:codigoBarraNumerico>00195974700001234500000001234567000000004217</ns0:codigoBarraNumerico>"
    "<ns0:numeroContratoCobranca>17414296</ns0:numeroContratoCobranca></ns0:resposta>");

// A refusal by the bank comes in the same element as a success, told apart by a return code other
// than 0. The leading question mark is part of the text and is expected back unchanged.
const std::string cRespostaErro = RespostaBB(
    std::string("<ns0:resposta xmlns:ns0=\"") + cNsRegistro +
    "\"><ns0:codigoRetornoPrograma>92</ns0:codigoRetornoPrograma><ns0:nomeProgramaErro>CBRSR004"
    "</ns0:nomeProgramaErro><ns0:textoMensagemErro>?CPF do pagador nao encontrado na base.</ns0:textoMensagemErro>"
    "<ns0:numeroPosicaoErroPrograma>31</ns0:numeroPosicaoErroPrograma></ns0:resposta>");

// A file that cannot be opened gives an empty string, not an error, so a test that looks for
// something absent must first show that the text has content.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The sch: elements of a request body, in order, with their texts.
std::vector<std::pair<std::string, std::string>> Campos(const std::string& ACorpo) {
  std::vector<std::pair<std::string, std::string>> r;
  // The back reference asks for a closing tag of the same name, and the text may hold no "<". The
  // outer sch:requisicao is therefore skipped, since another tag follows it at once, and only the
  // leaf fields match. Entities are not decoded: values are compared as written in the XML.
  const std::regex campo("<sch:([A-Za-z]+)>([^<]*)</sch:\\1>");
  // The iterator refers to both the text and the expression while it runs, so the regex must be a
  // named object that outlives the loop. The pairs hold copies and stay valid afterwards.
  for (auto it = std::sregex_iterator(ACorpo.begin(), ACorpo.end(), campo); it != std::sregex_iterator(); ++it)
    r.emplace_back((*it)[1], (*it)[2]);
  return r;
}

// Gives the first field of that name. The marker returned for a missing one keeps it apart from a
// field that is present but empty, and the case table compares against it to prove absence.
std::string Valor(const std::vector<std::pair<std::string, std::string>>& ACampos, const std::string& ANome) {
  for (const auto& [nome, valor] : ACampos)
    if (nome == ANome) return valor;
  return "(ausente)";
}

class BancoBrasilSOAP : public ::testing::Test {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    Servidor().DefinirCenario(Cenario());
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilWS);
    TVozuCedente* c = boleto.Cedente();
    // Seven digits, which fill the middle of the twenty-digit title number sent to the bank.
    c->Convenio = "1234567";
    c->Modalidade = "19";
    c->CodigoCedente = "CED-1";
    // The id and secret here must equal those in Cenario(), or the token endpoint refuses the
    // client.
    c->CedenteWS()->ClientID = "eyJpZCI6ImJiIn0";
    c->CedenteWS()->ClientSecret = "segredo-BB-77";
    c->CedenteWS()->Scope = "cobranca.registro-boletos";
    // Sent as codigoChaveUsuario, and also one of the values the log must not show.
    c->CedenteWS()->KeyUser = "J1234567";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->SetUseCertificateHTTP(false);
    ws->SetTimeOut(30000);
    // The log goes to the test's own folder, and LogWS() reads it from this same path.
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    // The search for credentials in the log is made with this level in force.
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    Titulo();
  }

  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

  json Cenario(const std::string& ASegredo = "segredo-BB-77") const {
    return {{"clientes", json::array({{{"client_id", "eyJpZCI6ImJiIn0"}, {"client_secret", ASegredo}}})},
            {"soap", {{"/bancos/soap/registrarBoleto", {{"acao", "registrarBoleto"}, {"namespace", cNsRegistro}}}}},
            {"respostas", json::array({{{"caminho", "/bancos/soap/registrarBoleto"}, {"corpo", cRespostaOK}}})}};
  }

  // Adds a new title to the list on each call and returns it for further changes. Tests that need
  // a single fresh title clear the list first, since SetUp has already added one.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("17");
    // Dates are serial day numbers, so arithmetic is in days: 45322 plus 29 is 45351, the due date
    // below.
    t->DataDocumento = 45322;  // 31.01.2024
    t->SetVencimento(45351);   // 29.02.2024
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(1234.5));
    t->SetNossoNumero("0000000042");
    t->SeuNumero = "NF-981";
    t->EspecieDoc = "DM";
    t->Aceite = TVozuAceiteTitulo::atSim;
    t->CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
    t->ValorMoraJuros = 1.25;
    t->TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    // A CNPJ with letters: taking out the punctuation must leave 12ABC34501DE35, fourteen
    // characters, with the letters kept.
    s->CNPJCPF = "12.ABC.345/01DE-35";
    s->NomeSacado = "Mercado Central";
    s->Logradouro = "Rua das Flores";
    s->CEP = "70000000";
    s->Cidade = "Brasilia";
    s->Bairro = "Asa Sul";
    s->UF = "DF";
    return t;
  }

  // The dispatcher's pair, its hosts at the stand-in.
  TBoletoW_BancoBrasil& Cliente(TBoletoWS& ws) {
    // The classes are created first, since ClienteWS() is asked for the bank's client right after.
    // The reference returned comes out of ws, so ws must outlive its use.
    ws.CriarClasses(TVozuTipoCobranca::cobBancoDoBrasilWS);
    auto* cliente = dynamic_cast<TBoletoW_BancoBrasil*>(ws.ClienteWS());
    // An ASSERT macro returns without a value and so cannot be used in a function that returns a
    // reference.
    EXPECT_NE(cliente, nullptr);
    cliente->HostHomologacao = Servidor().URL("soap");
    cliente->HostTokenHomologacao = Servidor().URL("token");
    cliente->DefinirURLToken();
    return *cliente;
  }

  std::vector<json> Rota(const std::string& ARota) const {
    std::vector<json> r;
    for (json& p : Servidor().Pedidos())
      if (p["rota"] == ARota) r.push_back(std::move(p));
    return r;
  }

  std::string LogWS() const { return Ler(pasta.Path("log") + "/ArqBoletoWS.log"); }

  // Declared before boleto so that it is destroyed after it: the folder is still there while the
  // object that logs into it is torn down.
  vero::testsupport::TToolSandbox pasta{"vero-bb-soap"};
  TVidoZizave boleto;
};

// One registration followed from end to end: the token request, the envelope, the answer in the
// title's record and the log.
TEST_F(BancoBrasilSOAP, RegistraComTokenDoClienteEEnvelopeDoServico) {
  TBoletoWS ws(&boleto);
  Cliente(ws);
  ASSERT_TRUE(ws.Enviar());

  const std::vector<json> tokens = Rota("token"), soap = Rota("soap");
  // Exactly one request of each kind is asserted before indexing, so a missing one stops the test
  // instead of reading past the end.
  ASSERT_EQ(tokens.size(), 1u);
  ASSERT_EQ(soap.size(), 1u);
  const json& t = tokens[0];
  EXPECT_EQ(t["metodo"], "POST");
  // The grant type and scope travel in the query string, while the client's id and secret go in
  // the Basic header checked next.
  EXPECT_EQ(t["caminho"], "/bancos/token/oauth/token?grant_type=client_credentials&scope=cobranca.registro-boletos");
  EXPECT_EQ(t["basic"], json::array({"eyJpZCI6ImJiIn0", "segredo-BB-77"}));
  EXPECT_EQ(t["conferido"], true);

  const json& s = soap[0];
  EXPECT_EQ(s["conferido"], true) << s.dump();
  EXPECT_EQ(s["metodo"], "POST");
  EXPECT_EQ(s["caminho"], "/bancos/soap/registrarBoleto");
  // Looks for the action's name inside the header value, so quotes or a prefix around it do not
  // matter.
  EXPECT_EQ(s["acao"].get<std::string>().find("registrarBoleto") != std::string::npos, true) << s["acao"];
  EXPECT_EQ(s["elemento"], "requisicao");
  EXPECT_EQ(s["namespace"], cNsRegistro);
  EXPECT_EQ(s["namespace_envelope"], "http://schemas.xmlsoap.org/soap/envelope/");
  const std::vector<std::string> cabecalhos = s["cabecalhos"];
  EXPECT_NE(std::find(cabecalhos.begin(), cabecalhos.end(), "Authorization: Bearer " + t["access_token"].get<std::string>()),
            cabecalhos.end())
      << s["cabecalhos"].dump();
  EXPECT_NE(std::find(cabecalhos.begin(), cabecalhos.end(), "Content-Type: text/xml; charset=utf-8"), cabecalhos.end());

  const std::string corpo = s["corpo"];
  const std::string abertura = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope "
                                           "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sch=\"") +
                               cNsRegistro + "\"><soapenv:Header/><soapenv:Body><sch:requisicao>";
  // A search with rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(corpo.rfind(abertura, 0), 0u) << corpo;
  const std::string fecho = "</sch:requisicao></soapenv:Body></soapenv:Envelope>";
  // Without this guard a body shorter than the closing tags would make the unsigned subtraction
  // below wrap, and substr would throw.
  ASSERT_GE(corpo.size(), fecho.size());
  EXPECT_EQ(corpo.substr(corpo.size() - fecho.size()), fecho);
  // Every field in the service's order, without a discount, fine, protest,
  // message, phone or guarantor.
  const std::vector<std::pair<std::string, std::string>> esperado = {
      {"numeroConvenio", "1234567"},
      {"numeroCarteira", "17"},
      {"numeroVariacaoCarteira", "19"},
      {"codigoModalidadeTitulo", "1"},
      {"dataEmissaoTitulo", "31.01.2024"},
      {"dataVencimentoTitulo", "29.02.2024"},
      {"valorOriginalTitulo", "1234.50"},
      {"codigoTipoDesconto", "0"},
      {"valorAbatimentoTitulo", "0.00"},
      {"codigoTipoJuroMora", "1"},
      {"valorJuroMoraTitulo", "1.25"},
      {"codigoTipoMulta", "0"},
      {"codigoAceiteTitulo", "A"},
      {"codigoTipoTitulo", "2"},
      {"textoDescricaoTipoTitulo", "DM"},
      {"indicadorPermissaoRecebimentoParcial", "S"},
      {"textoNumeroTituloBeneficiario", "NF-981"},
      {"textoCampoUtilizacaoBeneficiario", "CED-1"},
      {"codigoTipoContaCaucao", "0"},
      {"textoNumeroTituloCliente", "00012345670000000042"},
      {"codigoTipoInscricaoPagador", "2"},
      {"numeroInscricaoPagador", "12ABC34501DE35"},
      {"nomePagador", "Mercado Central"},
      {"textoEnderecoPagador", "Rua das Flores"},
      {"numeroCepPagador", "70000000"},
      {"nomeMunicipioPagador", "Brasilia"},
      {"nomeBairroPagador", "Asa Sul"},
      {"siglaUfPagador", "DF"},
      {"codigoChaveUsuario", "J1234567"},
      {"codigoTipoCanalSolicitacao", "5"},
  };
  // Comparing the whole list checks order, values and the absence of extra fields at once. For
  // example, 1234.5 must come out as 1234.50 and day 45322 as 31.01.2024.
  EXPECT_EQ(Campos(corpo), esperado) << corpo;

  // The answer read into the title's record.
  const TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  // The record belongs to the title, not to the client, so it is read through the list.
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->CodRetorno, "0");
  EXPECT_EQ(r->DadosRet.Excecao, "0");
  EXPECT_EQ(r->DadosRet.ControleNegocial.OriRetorno, "932131545");
  // This CodRetorno holds numeroContratoCobranca from the answer. The field of the same name at
  // the top of the record holds the program's return code.
  EXPECT_EQ(r->DadosRet.ControleNegocial.CodRetorno, "17414296");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "00195974700001234500000001234567000000004217");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "00190000090123456700900000042172597470000123450");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "00012345670000000042");
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  // The record keeps the request from its own element on, without the envelope around it.
  EXPECT_EQ(r->DadosEnvio.find("<sch:requisicao>"), 0u) << r->DadosEnvio;

  // Nothing the stand-in was given as a credential reaches the log.
  const std::string log = LogWS();
  // Proves that the log was written and read; with an empty log the searches below would pass
  // without showing anything.
  EXPECT_NE(log.find("Envelope Enviar: "), std::string::npos) << log;
  // The secret is searched for both as it is and inside the Base64 of "id:secret", the form the
  // Basic header carries, where the plain text would not be found.
  for (const std::string& segredo : {std::string("segredo-BB-77"), t["access_token"].get<std::string>(),
                                     vero::foundation::EncodeBase64("eyJpZCI6ImJiIn0:segredo-BB-77"),
                                     std::string("J1234567")})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
}

// Checks the generated request without sending it: each case alters the base title, and
// GerarRemessa() is called directly. A case lists only the fields it is about; others are not
// compared.
TEST_F(BancoBrasilSOAP, CamposPorCaso) {
  struct Caso {
    const char* nome;
    // A plain function pointer is enough because the lambdas capture nothing; all they change
    // comes in as arguments.
    void (*preparar)(TVozuTitulo&, TVidoZizave&);
    std::vector<std::pair<std::string, std::string>> presentes;
    std::vector<std::string> ausentes;
  } casos[] = {
      {"fatura", [](TVozuTitulo& t, TVidoZizave&) { t.EspecieDoc = "FAT"; }, {{"codigoTipoTitulo", "18"}}, {}},
      {"especie desconhecida", [](TVozuTitulo& t, TVidoZizave&) { t.EspecieDoc = "XYZ"; },
       {{"codigoTipoTitulo", "0"}, {"textoDescricaoTipoTitulo", "XYZ"}}, {}},
      {"especie em minusculas", [](TVozuTitulo& t, TVidoZizave&) { t.EspecieDoc = "fat"; }, {{"codigoTipoTitulo", "0"}},
       {}},
      {"especie numerica", [](TVozuTitulo& t, TVidoZizave&) { t.EspecieDoc = "31"; }, {{"codigoTipoTitulo", "31"}}, {}},
      {"desconto por dia",
       [](TVozuTitulo& t, TVidoZizave&) {
         // The amount 3.5 goes out as 3.50 with type 3, and day 45340 is eleven days before the
         // due date.
         t.TipoDesconto = TVozuTipoDesconto::tdValorDiaCorrido;
         t.ValorDesconto = vero::rtl::Currency::FromDouble(3.5);
         t.DataDesconto = 45340;
       },
       {{"codigoTipoDesconto", "3"}, {"dataDescontoTitulo", "18.02.2024"}, {"valorDescontoTitulo", "3.50"}},
       {"percentualDescontoTitulo"}},
      {"desconto de valor fixo",
       [](TVozuTitulo& t, TVidoZizave&) {
         t.TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
         t.ValorDesconto = vero::rtl::Currency::FromDouble(2.5);
         t.DataDesconto = 45340;
       },
       {{"codigoTipoDesconto", "2"}, {"dataDescontoTitulo", "18.02.2024"}, {"percentualDescontoTitulo", "2.5000"}},
       {"valorDescontoTitulo"}},
      {"tipo de desconto sem valor",
       [](TVozuTitulo& t, TVidoZizave&) { t.TipoDesconto = TVozuTipoDesconto::tdValorDiaUtil; },
       {{"codigoTipoDesconto", "0"}}, {"dataDescontoTitulo", "valorDescontoTitulo", "percentualDescontoTitulo"}},
      {"multa percentual",
       [](TVozuTitulo& t, TVidoZizave&) {
         // The date matters as much as the rate: the case without it further down has the same 2
         // and must give type 0 and no fine fields.
         t.PercentualMulta = 2;
         t.DataMulta = 45352;
       },
       {{"codigoTipoMulta", "2"}, {"dataMultaTitulo", "01.03.2024"}, {"percentualMultaTitulo", "2.00"}},
       {"valorMultaTitulo"}},
      {"multa de valor fixo",
       [](TVozuTitulo& t, TVidoZizave&) {
         // With MultaValorFixo set, the same member is taken as an amount: 10 goes out as
         // valorMultaTitulo 10.00 and type 1, not as a percentage.
         t.PercentualMulta = 10;
         t.DataMulta = 45352;
         t.MultaValorFixo = true;
       },
       {{"codigoTipoMulta", "1"}, {"dataMultaTitulo", "01.03.2024"}, {"valorMultaTitulo", "10.00"}},
       {"percentualMultaTitulo"}},
      {"multa sem data", [](TVozuTitulo& t, TVidoZizave&) { t.PercentualMulta = 2; }, {{"codigoTipoMulta", "0"}},
       {"dataMultaTitulo", "percentualMultaTitulo", "valorMultaTitulo"}},
      {"juros por taxa mensal",
       [](TVozuTitulo& t, TVidoZizave&) {
         // A monthly rate moves the number from the amount field to the percentage field, so 2
         // becomes percentualJuroMoraTitulo 2.00.
         t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
         t.ValorMoraJuros = 2;
       },
       {{"codigoTipoJuroMora", "2"}, {"percentualJuroMoraTitulo", "2.00"}}, {"valorJuroMoraTitulo"}},
      {"juros isentos", [](TVozuTitulo& t, TVidoZizave&) { t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento; },
       {{"codigoTipoJuroMora", "3"}, {"valorJuroMoraTitulo", "1.25"}}, {}},
      {"juros de taxa diaria", [](TVozuTitulo& t, TVidoZizave&) { t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaDiaria; },
       {{"codigoTipoJuroMora", "0"}}, {}},
      {"protesto, vinculada, aceite nao, valor exato",
       [](TVozuTitulo& t, TVidoZizave& b) {
         t.SetDiasDeProtesto(15);
         // Set on the assignor, which all cases share, so the loop puts it back before each case.
         b.Cedente()->CaracTitulo = TVozuCaracTitulo::tcVinculada;
         t.Aceite = TVozuAceiteTitulo::atNao;
         t.TipoPagamento = TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
       },
       {{"quantidadeDiaProtesto", "15"}, {"codigoModalidadeTitulo", "4"}, {"codigoAceiteTitulo", "N"},
        {"indicadorPermissaoRecebimentoParcial", "N"}},
       {}},
      {"mensagem, telefone e avalista",
       [](TVozuTitulo& t, TVidoZizave&) {
         t.Mensagem = {"Nao receber apos o vencimento", "Juros de 1%"};
         t.Sacado()->Fone = "6133334444";
         // Eleven digits once the punctuation is gone, sent with inscription type 1, where the
         // payer's CNPJ has type 2.
         t.Sacado()->SacadoAvalista()->CNPJCPF = "123.456.789-09";
         t.Sacado()->SacadoAvalista()->NomeAvalista = "Joana Silva";
       },
       // The lines are joined with CR LF; the generator takes the breaks out.
       {{"textoMensagemBloquetoOcorrencia", "Nao receber apos o vencimentoJuros de 1%"},
        {"textoNumeroTelefonePagador", "6133334444"},
        {"codigoTipoInscricaoAvalista", "1"},
        {"numeroInscricaoAvalista", "12345678909"},
        {"nomeAvalistaTitulo", "Joana Silva"}},
       {}},
      {"telefone em branco", [](TVozuTitulo& t, TVidoZizave&) { t.Sacado()->Fone = "   "; }, {},
       {"textoNumeroTelefonePagador", "codigoTipoInscricaoAvalista", "numeroInscricaoAvalista", "nomeAvalistaTitulo"}},
      {"nosso numero curto e convenio longo",
       [](TVozuTitulo& t, TVidoZizave& b) {
         // The nine digits are sent whole as numeroConvenio, but only the first seven enter the
         // title number. The 7 is padded to ten digits, giving 000, 1234567 and 0000000007.
         b.Cedente()->Convenio = "123456789";
         t.SetNossoNumero("7");
       },
       {{"numeroConvenio", "123456789"}, {"textoNumeroTituloCliente", "00012345670000000007"}}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The fixture lives through the whole loop, so the title and the two assignor fields that
    // cases change are reset here. A new case that changes another shared field must reset it too.
    boleto.ListadeBoletos()->Clear();
    boleto.Cedente()->Convenio = "1234567";
    boleto.Cedente()->CaracTitulo = TVozuCaracTitulo::tcSimples;
    TVozuTitulo* t = Titulo();
    c.preparar(*t, boleto);
    TBoletoWS ws(&boleto);
    TBoletoW_BancoBrasil& cliente = Cliente(ws);
    // The client is used here without Enviar(), so the title to write is given to it by hand.
    cliente.Titulos = t;
    const auto campos = Campos(cliente.GerarRemessa());
    std::set<std::string> nomes;
    // Valor() sees only the first field of a name, so a repeated one would go unnoticed without
    // this check.
    for (const auto& campo : campos) EXPECT_TRUE(nomes.insert(campo.first).second) << campo.first << " twice";
    for (const auto& [nome, valor] : c.presentes) EXPECT_EQ(Valor(campos, nome), valor) << nome;
    for (const std::string& nome : c.ausentes) EXPECT_EQ(Valor(campos, nome), "(ausente)") << nome;
  }
}

// With the assignor's key empty, the request must carry the client's own default instead, here
// K7654321.
TEST_F(BancoBrasilSOAP, ChaveDoUsuarioPadraoQuandoOCedenteNaoDa) {
  // No public document names a default key: the resource keeps it empty.
  EXPECT_EQ(LerServicoWS(cSecaoBancoBrasilSOAP, "ChaveUsuarioPadrao", "(nada)"), "");
  boleto.Cedente()->CedenteWS()->KeyUser.clear();
  TBoletoWS ws(&boleto);
  TBoletoW_BancoBrasil& cliente = Cliente(ws);
  EXPECT_EQ(cliente.ChaveUsuarioPadrao, "");
  // The default is given a value by hand so that the fallback can be seen in the request.
  cliente.ChaveUsuarioPadrao = "K7654321";
  cliente.Titulos = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(Valor(Campos(cliente.GerarRemessa()), "codigoChaveUsuario"), "K7654321");
}

// An operation other than inclusion, or the sandbox environment, must be refused before anything
// goes out, the token request included.
TEST_F(BancoBrasilSOAP, RecusasAntesDeEnviar) {
  struct Caso {
    const char* nome;
    TOperacao operacao;
    TTipoAmbienteWS ambiente;
    const char* mensagem;
  } casos[] = {
      {"alteracao", TOperacao::tpAltera, TTipoAmbienteWS::tawsHomologacao,
       "TBoletoW_BancoBrasilOperação ALTERA_BOLETO nao Implementado para este Banco"},
      {"baixa", TOperacao::tpBaixa, TTipoAmbienteWS::tawsHomologacao,
       "TBoletoW_BancoBrasilOperação BAIXA_BOLETO nao Implementado para este Banco"},
      {"sandbox", TOperacao::tpInclui, TTipoAmbienteWS::tawsSandBox, "A URL SandBox não foi definida para o metodo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both settings are assigned in every case, so the sandbox case does not inherit the operation
    // of the one before it.
    boleto.Configuracoes()->WebService()->Operacao = c.operacao;
    boleto.Configuracoes()->WebService()->Ambiente = c.ambiente;
    TBoletoWS ws(&boleto);
    Cliente(ws);
    try {
      ws.Enviar();
      // Reached only if nothing was thrown. An exception of an unrelated type is not caught here,
      // and GoogleTest reports it as a failure.
      ADD_FAILURE() << "sent";
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    EXPECT_TRUE(Servidor().Pedidos().empty());
  }
}

// Three ways to end up without a token, run in order on the same boleto. Each block has its own
// TBoletoWS, so none reuses a client from the step before.
TEST_F(BancoBrasilSOAP, FalhasDoToken) {
  // Refused by the token endpoint: the token client's error, no envelope.
  Servidor().DefinirCenario(Cenario("outro-segredo"));
  {
    TBoletoWS ws(&boleto);
    Cliente(ws);
    try {
      ws.Enviar();
      ADD_FAILURE();
    } catch (const EVidoZizaveWSOAuthException& e) {
      EXPECT_STREQ(e.what(), "Falha na Autenticação: HTTP_Code=401 Erro=Credenciais invalidas");
    }
    EXPECT_TRUE(Rota("soap").empty());
  }
  // The application's event gives no token and none is asked for.
  boleto.OnPrecisaAutenticar = [](std::string&, vero::rtl::TDateTime&) {};
  {
    TBoletoWS ws(&boleto);
    Cliente(ws);
    try {
      ws.Enviar();
      ADD_FAILURE();
    } catch (const EVidoZizaveWSException& e) {
      // The class name and the text are joined with no separator, and nothing follows the final
      // colon and space.
      EXPECT_STREQ(e.what(), "TBoletoW_BancoBrasilErro ao gerar token de Autenticação: ");
    }
  }
  // Removing the handler brings the token client back into play, which the scope check below
  // needs.
  boleto.OnPrecisaAutenticar = nullptr;
  boleto.Cedente()->CedenteWS()->Scope.clear();
  {
    TBoletoWS ws(&boleto);
    Cliente(ws);
    try {
      ws.Enviar();
      ADD_FAILURE();
    } catch (const EVidoZizaveWSOAuthException& e) {
      EXPECT_STREQ(e.what(), "Scope não Informado");
    }
  }
  // Looks back over all three steps: no envelope may leave without a token.
  EXPECT_TRUE(Rota("soap").empty());
}

// Varies only the answer to the envelope. The token is granted in every case, so the differences
// come from how the answer is read.
TEST_F(BancoBrasilSOAP, RespostasLidas) {
  struct Caso {
    const char* nome;
    int codigo;
    std::string corpo;
    // Compared only in the cases with an empty recusa, where Enviar() is expected to return and
    // not to throw.
    bool enviado;
    const char* codRetorno;
    const char* msgRetorno;
    // The status in the title's record, which stays 0 unless a bank answer was read into it. A
    // well-formed envelope without the resposta element therefore gives 0 even with HTTP 200.
    int httpRegistro;
    const char* recusa;  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {"recusa do banco", 200, cRespostaErro, true, "92", "?CPF do pagador nao encontrado na base.", 200, ""},
      {"corpo sem resposta", 200, RespostaBB("<outra/>"), true, "", "", 0, ""},
      {"nao e XML", 200, "<html><body>Manutencao", true, "", "", 0,
       "Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): <html><body>Manutencao"},
      {"falha SOAP", 500,
       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
       "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>indisponivel</faultstring>"
       "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
       false, "", "", 0, "A resposta não é de sucesso nem traz rejeição do banco (HTTP 500): <SOAP-ENV:Envelope"},
      {"vazio 503", 503, "", false, "", "", 0, "Erro ao obter resposta do webservice.\r\nResposta vazia (HTTP 503)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    json cenario = Cenario();
    cenario["respostas"] = json::array({{{"caminho", "/bancos/soap/registrarBoleto"}, {"codigo", c.codigo}}});
    // An empty text leaves the field out of the scenario altogether, which is how the 503 case
    // asks for an answer without a body.
    if (!c.corpo.empty()) cenario["respostas"][0]["corpo"] = c.corpo;
    Servidor().DefinirCenario(cenario);
    // A new title brings a blank record, so values read in the previous case cannot pass for this
    // one's.
    boleto.ListadeBoletos()->Clear();
    Titulo();
    TBoletoWS ws(&boleto);
    Cliente(ws);
    bool enviado = false;
    std::string recusa;
    try {
      enviado = ws.Enviar();
    } catch (const EVidoZizaveWSException& e) {
      // The message is kept and not judged here, since the title's record and the last answer are
      // checked whether or not Enviar() threw.
      recusa = e.what();
    }
    vero::testsupport::ConferirRecusa(recusa, c.recusa);
    if (*c.recusa == '\0') {
      EXPECT_EQ(enviado, c.enviado);
    }
    const TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
    EXPECT_EQ(r->CodRetorno, c.codRetorno);
    EXPECT_EQ(r->MsgRetorno, c.msgRetorno);
    EXPECT_EQ(r->HTTPResultCode, c.httpRegistro);
    // Even the bank's refusal adds nothing to this list: its code 92 and its text go to CodRetorno
    // and MsgRetorno.
    EXPECT_EQ(r->ListaRejeicao.Count(), 0);
    // The answer stays as received (its body only, when it has one).
    int32_t codigo = 0;
    std::string texto;
    // Must succeed after a throw as well, because the answer is kept for the caller even when it
    // could not be used.
    ASSERT_TRUE(ws.UltimoRetorno(codigo, texto));
    // This is the status as received, so the 503 case gives 503 here while the title's record
    // holds 0.
    EXPECT_EQ(codigo, c.codigo);
    // Making a std::string of one side compares the characters and not the two pointers.
    if (c.nome == std::string("recusa do banco")) {
      // The text begins at the bank's own element: the envelope around it has been taken off.
      EXPECT_EQ(texto.rfind("<ns0:resposta", 0), 0u) << texto;
    }
  }
}

}  // namespace
