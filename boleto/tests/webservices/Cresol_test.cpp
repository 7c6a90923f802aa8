// The Cresol client against the banks' stand-in: the password-grant token
// with the integration's own id, the key header line, bodies and paths;
// then what the reader makes of small answers.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Cresol.h"
#include "foundation/runtime/DateTime.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using nlohmann::ordered_json;
using vero::testsupport::Nomes;
using vero::rtl::EncodeDate;

namespace {

class Cresol : public vero::testsupport::TTesteClienteWS {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    Servidor().DefinirCenario({{"usuarios", {{{"username", "coop-user"}, {"password", "coop-pass"}}}}});
    const std::string api = Servidor().Base() + "/bancos/api", token = Servidor().Base() + "/bancos/token";
    // Four addresses go in, and the homologation ones end in /hml so that a recorded path shows
    // which environment was used. The ClientID and ClientSecret in this text belong to the
    // integration, and are sent as client_id and client_secret beside the cooperative's own user.
    recurso = std::make_unique<vero::testsupport::TRecursoServicosTeste>(
        "[Cresol]\nProducao=" + api + "\nHomologacao=" + api + "/hml\nTokenProducao=" + token +
        "\nTokenHomologacao=" + token + "/hml\nClientID=onalxvKrv\nClientSecret=q7w8e9r0t\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoCresol);
    TVozuCedenteWS* c = boleto.Cedente()->CedenteWS();
    c->ClientID = "coop-user";
    c->ClientSecret = "coop-pass";
    c->Scope = "cobranca.write";
    // KeyUser holds a whole header line, name and value together, and is expected on the wire
    // exactly as written here.
    c->KeyUser = "x-api-key: chave-cresol-77";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  // Builds the base title that the expected bodies are measured against. Interest, fine, protest
  // and NossoNumero are left unset, so a test that wants those members must add them itself. The
  // title is also added to the boleto's list, which is what Enviar works from.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC-9";
    t->EspecieDoc = "DM";
    t->SetVencimento(EncodeDate(2024, 3, 15));
    t->DataDocumento = EncodeDate(2024, 3, 1);
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    // The digits alone form the id in the paths: "AB-45-67" becomes 4567 in /titulos/4567.
    t->NossoNumeroCorrespondente = "AB-45-67";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Maria";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->CEP = "89200000";
    s->Cidade = "Joinville";
    s->UF = "SC";
    return t;
  }

  std::unique_ptr<TBoletoWS> Despachante() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    // Gerar uses ClienteWS() without passing through Enviar, so the bank's classes have to be
    // created here first.
    ws->CriarClasses(TVozuTipoCobranca::cobBancoCresol);
    return ws;
  }
  // The request of one title under the settings as they stand.
  static std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    // The client works on whatever title Titulos points to, so it is set again for each request;
    // after the list is cleared, the earlier pointer must not be used.
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }

  // Built in SetUp because its text needs the running server's address, and kept as a member so
  // that it lasts for the whole test.
  std::unique_ptr<vero::testsupport::TRecursoServicosTeste> recurso;
};

TEST_F(Cresol, RegistroComTokenDeSenhaChaveEMembrosEmOrdem) {
  // The answer is registered for /bancos/api/titulos, while the request arrives with a trailing
  // slash. Its NumeroDocumento is empty and its dtDocumento carries a time, to exercise two
  // fallbacks checked further down.
  Servidor().DefinirCenario(
      {{"usuarios", {{{"username", "coop-user"}, {"password", "coop-pass"}}}},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/titulos"}, {"codigo", 200},
                                   {"corpo", R"([{"id":"98765","codigoBarras":"13391000000000150500000000000000000000000000",
"linhaDigitavel":"13390.00000 00000.000000 00000.000000 1 00000000015050","nossoNumero":"000123","dtVencimento":"2024-03-15",
"NumeroDocumento":"","idEspecie":2,"dtDocumento":"2024-03-01T10:00:00","valorNominal":150.5,"valorDesconto":1.25}])"}}})}});
  TVozuTitulo* t = Titulo();
  t->SetNossoNumero("123");
  // No interest code is set, just the monthly rate. Generating the body derives code "2" from it,
  // which is checked on the title after the send.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->ValorMoraJuros = 2.5;
  t->PercentualMulta = 2;
  t->SetDiasDeProtesto(5);
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());

  const auto pedidos = Servidor().Pedidos();
  // The token exchange comes first and the registration second; the indexes below depend on that
  // order, and ASSERT stops the test before a missing entry is read.
  ASSERT_EQ(pedidos.size(), 2u);
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["caminho"], "/bancos/token/auth/realms/cresol/protocol/openid-connect/token");
  EXPECT_EQ(tk["grant_type"], "password");
  EXPECT_EQ(tk["origem_parametros"], "corpo");
  // The form is compared as a list of pairs, so the order of the fields counts as well as their
  // values.
  EXPECT_EQ(tk["formulario"], json::parse(R"([["client_id","onalxvKrv"],["scope","cobranca.write"],
      ["client_secret","q7w8e9r0t"],["username","coop-user"],["password","coop-pass"],["grant_type","password"]])"));
  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/titulos/");
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p, "x-api-key: chave-cresol-77"));
  EXPECT_TRUE(TemCabecalho(p, "Accept: application/json"));
  // A prefix match, so a charset after the media type is accepted.
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("application/json", 0), 0u);
  const std::string texto = p["corpo"];
  // A single title still travels inside a JSON array.
  ASSERT_EQ(texto.front(), '[');
  ASSERT_EQ(texto.back(), ']');
  // ordered_json keeps the members in the order they were written; plain json would sort them by
  // name and hide a change of order.
  const ordered_json corpo = ordered_json::parse(texto);
  ASSERT_EQ(corpo.size(), 1u);
  const ordered_json& o = corpo[0];
  EXPECT_EQ(Nomes(o), (std::vector<std::string>{"idEmissao", "idEspecie", "tipoPagador", "docPagador", "pagadorNome",
                                                "pagadorEndereco", "pagadorEnderecoNumero", "pagadorBairro",
                                                "pagadorCep", "pagadorCidade", "pagadorUf", "numeroDocumento",
                                                "dtVencimento", "dtDocumento", "valorNominal", "nossoNumero",
                                                "cdTipoJuros", "valorJuros", "cdTipoMulta", "valorMulta",
                                                "nrProtestoDias"}));
  // "DM" is not a number, so idEspecie becomes 2, as "XX" does in the next test. The 11-digit
  // document loses its punctuation and gives tipoPagador "0", and the CEP goes out as a number.
  // NossoNumero is read back from the title, so the comparison follows whatever form the setter
  // stored.
  EXPECT_EQ(o, ordered_json::parse(R"({"idEmissao":2,"idEspecie":2,"tipoPagador":"0","docPagador":"12345678909",
      "pagadorNome":"Maria","pagadorEndereco":"Rua A","pagadorEnderecoNumero":"10","pagadorBairro":"Centro",
      "pagadorCep":89200000,"pagadorCidade":"Joinville","pagadorUf":"SC","numeroDocumento":"DOC-9",
      "dtVencimento":"2024-03-15","dtDocumento":"2024-03-01","valorNominal":150.5,"nossoNumero":")" +
                                   t->GetNossoNumero() + R"(","cdTipoJuros":"VALOR_PERCENTUAL","valorJuros":2.5,
      "cdTipoMulta":"VALOR_PERCENTUAL","valorMulta":2,"nrProtestoDias":5})"));
  EXPECT_EQ(t->CodigoMora(), "2");

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  EXPECT_EQ(r->DadosEnvio, texto);
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "98765");
  // The bank's id is stored here too, the field from which later operations take the id for their
  // paths.
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "98765");
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "13391000000000150500000000000000000000000000");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "13390.00000 00000.000000 00000.000000 1 00000000015050");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "000123");
  // The answer's NumeroDocumento is empty, so SeuNumero is taken from nossoNumero.
  EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "000123");
  EXPECT_EQ(r->DadosRet.TituloRet.EspecieDoc, "2");
  EXPECT_EQ(r->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 3, 15));
  // The answer says 2024-03-01T10:00:00; the time part is dropped.
  EXPECT_EQ(r->DadosRet.TituloRet.DataDocumento, EncodeDate(2024, 3, 1));
  // Raw() counts ten-thousandths, so 150.5 is 1505000 and the discount of 1.25 is 12500.
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDocumento.Raw(), 1505000);
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDesconto.Raw(), 12500);

  // No credential the stand-in received is in the log.
  const std::string log = Log();
  // An empty log would let every search below pass without proving anything.
  ASSERT_FALSE(log.empty());
  for (const std::string& segredo : {std::string("coop-pass"), std::string("q7w8e9r0t"), std::string("chave-cresol-77"),
                                    tk["access_token"].get<std::string>()})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo;
}

// Each row changes the base title, generates its body without sending it, and compares just the
// members named in the row. Presence checks after that catch optional members that appear or
// vanish unexpectedly.
TEST_F(Cresol, MembrosDoRegistroPorCaso) {
  struct Caso {
    const char* nome;
    void (*preparar)(TVozuTitulo&);
    const char* esperado;  // the members that differ, as JSON
  } casos[] = {
      {"cnpj, especie nao numerica, cep com hifen, mora 3",
       [](TVozuTitulo& t) {
         t.Sacado()->CNPJCPF = "12.345.678/0001-95";
         t.EspecieDoc = "XX";
         // With the hyphen the text is no longer a plain number, so pagadorCep becomes 0 instead
         // of 89200000.
         t.Sacado()->CEP = "89200-000";
         t.SetCodigoMora("0");
       },
       R"({"idEspecie":2,"tipoPagador":"1","docPagador":"12345678000195","pagadorCep":0,"cdTipoJuros":"ISENTO",
           "valorJuros":0,"cdTipoMulta":"ISENTO","valorMulta":0})"},
      {"documento vazio, mora 0, multa fixa",
       [](TVozuTitulo& t) {
         // An empty document has no 11 digits to mark it as a person, so it gets tipoPagador "1"
         // like the CNPJ above.
         t.Sacado()->CNPJCPF = "";
         t.EspecieDoc = "7";
         t.SetCodigoMora("0");
         t.PercentualMulta = 10;
         // With this flag PercentualMulta is read as an amount: 10 goes out as VALOR_FIXO 10
         // rather than as ten percent.
         t.MultaValorFixo = true;
       },
       R"({"idEspecie":7,"tipoPagador":"1","docPagador":"","cdTipoJuros":"ISENTO","valorJuros":0,
           "cdTipoMulta":"VALOR_FIXO","valorMulta":10})"},
      {"mora 1 dada; multa zero com valor fixo",
       [](TVozuTitulo& t) {
         t.SetCodigoMora("1");
         t.ValorMoraJuros = 1.2;
         // The flag alone does not create a fine. PercentualMulta is still zero, and zero gives
         // ISENTO whatever the flag says.
         t.MultaValorFixo = true;
       },
       R"({"cdTipoJuros":"VALOR_FIXO","valorJuros":1.2,"cdTipoMulta":"ISENTO","valorMulta":0})"},
      {"valor por dia, desconto e negativacao",
       [](TVozuTitulo& t) {
         // The code is derived again here: a value per day leads to VALOR_FIXO, where the monthly
         // rate led to VALOR_PERCENTUAL.
         t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
         t.ValorMoraJuros = 0.35;
         t.ValorDesconto = vero::rtl::Currency::FromDouble(3);
         t.SetDiasDeNegativacao(30);
       },
       R"({"valorDesconto":3,"cdTipoJuros":"VALOR_FIXO","valorJuros":0.35,"cdTipoMulta":"ISENTO","valorMulta":0,
           "nrDiasNegativacaoSerasa":30})"},
  };
  auto ws = Despachante();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each row needs a new title, because settings such as MultaValorFixo would otherwise carry
    // over into the next one.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    c.preparar(*t);
    const ordered_json o = ordered_json::parse(Gerar(*ws, t))[0];
    const ordered_json esperado = ordered_json::parse(c.esperado);
    for (auto it = esperado.begin(); it != esperado.end(); ++it) EXPECT_EQ(o[it.key()], it.value()) << it.key();
    const std::vector<std::string> nomes = Nomes(o);
    const bool comJuros = o.contains("cdTipoJuros");
    // The interest type and its value go out as a pair or not at all.
    EXPECT_EQ(comJuros, o.contains("valorJuros"));
    EXPECT_EQ(comJuros, esperado.contains("cdTipoJuros"));
    EXPECT_EQ(o.contains("nrDiasNegativacaoSerasa"), esperado.contains("nrDiasNegativacaoSerasa"));
    EXPECT_EQ(o.contains("valorDesconto"), esperado.contains("valorDesconto"));
    EXPECT_FALSE(o.contains("nossoNumero"));  // none set
  }
  // An exempt title without a code asks the title for "3", which this
  // bank's layout refuses: the refusal stops the request.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* isento = Titulo();
  isento->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  EXPECT_THROW(Gerar(*ws, isento), std::exception);
  // The refused code was not kept, so the title still has none after the exception.
  EXPECT_TRUE(isento->CodigoMora().empty());
  // A 60-character name is cut to its first 50.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo();
  t->SetCodigoMora("0");
  t->Sacado()->NomeSacado = std::string(50, 'a') + "0123456789";
  EXPECT_EQ(ordered_json::parse(Gerar(*ws, t))[0]["pagadorNome"], std::string(50, 'a'));
}

// Walks the operations that address one existing title. The id comes from
// NossoNumeroCorrespondente, and the occurrence set on the title decides which field an alteration
// sends.
TEST_F(Cresol, CaminhosMetodosECorposPorOperacao) {
  TVozuTitulo* t = Titulo();
  t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarVencimento;
  TVozuWebService* c = boleto.Configuracoes()->WebService();
  struct Caso {
    TOperacao op;
    const char* metodo;
    const char* caminho;
    const char* corpo;
  } casos[] = {
      {TOperacao::tpAltera, "PUT", "/bancos/api/titulos/4567", R"({"dtVencimento":"2024-03-15"})"},
      {TOperacao::tpBaixa, "PUT", "/bancos/api/titulos/4567/operacao/baixar", ""},
      {TOperacao::tpConsultaDetalhe, "GET", "/bancos/api/titulos/4567", ""},
  };
  auto ws = Despachante();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caminho);
    c->Operacao = k.op;
    ws->Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], k.metodo);
    EXPECT_EQ(p["caminho"], k.caminho);
    EXPECT_EQ(p["corpo"], k.corpo);
    EXPECT_TRUE(TemCabecalho(p, "x-api-key: chave-cresol-77"));
  }
  // A zero due date changes nothing: an empty object.
  c->Operacao = TOperacao::tpAltera;
  t->SetVencimento(0);
  ws->Enviar();
  EXPECT_EQ(Ultimo()["corpo"], "{}");
  // One token served every request.
  int tokens = 0;
  // The comparison yields 0 or 1, so the sum counts token requests. Four sends were made and one
  // exchange is expected.
  for (const json& p : Servidor().Pedidos()) tokens += p["rota"] == "token";
  EXPECT_EQ(tokens, 1);
}

// Checks how the filter turns into a query string: situation 0 leaves status out, and 1, 2 and 3
// become EM_ABERTO, LIQUIDADO and BAIXADO_MANUALMENTE.
TEST_F(Cresol, ConsultaDeListaPaginadaNaHomologacao) {
  TVozuWebService* c = boleto.Configuracoes()->WebService();
  c->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  c->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = c->FiltroConsulta();
  struct Caso {
    int situacao;
    // The index is a double but the page is whole: 2.7 is cut to page=2, not rounded to 3.
    double indice;
    bool vencimento, movimento;
    const char* caminho;
  } casos[] = {
      {1, 1, true, false,
       "/bancos/api/hml/titulos?page=1&size=10&status=EM_ABERTO&dt_vencimento_ini=2024-01-01&dt_vencimento_fim=2024-01-31"},
      {0, 0, false, false, "/bancos/api/hml/titulos?page=0&size=10"},
      {2, 2.7, false, true,
       "/bancos/api/hml/titulos?page=2&size=10&status=LIQUIDADO&dt_processamento_ini=2024-02-01&dt_processamento_fim=1899-12-30"},
      {3, 0, true, true,
       "/bancos/api/hml/titulos?page=0&size=10&status=BAIXADO_MANUALMENTE&dt_vencimento_ini=2024-01-01"
       "&dt_vencimento_fim=2024-01-31&dt_processamento_ini=2024-02-01&dt_processamento_fim=1899-12-30"},
  };
  auto ws = Despachante();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caminho);
    f->IndicadorSituacao = k.situacao;
    f->IndiceContinuidade = k.indice;
    // A zero start date switches the whole range off, even though the final date below stays
    // filled in.
    f->DataVencimento()->DataInicio = k.vencimento ? EncodeDate(2024, 1, 1) : 0;
    f->DataVencimento()->DataFinal = EncodeDate(2024, 1, 31);
    f->DataMovimento()->DataInicio = k.movimento ? EncodeDate(2024, 2, 1) : 0;
    // The final date is not tested for zero. When the movement range is on, it goes out as
    // 1899-12-30, the day that date value 0 stands for.
    f->DataMovimento()->DataFinal = 0;
    ws->Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], "GET");
    EXPECT_EQ(p["caminho"], k.caminho);
    EXPECT_EQ(p["corpo"], "");
  }
  // The token also came from the homologation address, so the environment governs both hosts.
  EXPECT_EQ(Servidor().Pedidos().front()["caminho"], "/bancos/token/hml/auth/realms/cresol/protocol/openid-connect/token");
}

// Each row must be refused while the request is being generated, with the exact message: an id
// without digits ("AB-CD"), an occurrence that alteration does not handle, and an operation this
// bank lacks.
TEST_F(Cresol, RecusasAntesDeEnviar) {
  TVozuTitulo* t = Titulo();
  TVozuWebService* c = boleto.Configuracoes()->WebService();
  struct Caso {
    TOperacao op;
    const char* nn;
    TVozuTipoOcorrencia oc;
    const char* mensagem;
  } casos[] = {
      {TOperacao::tpConsultaDetalhe, "AB-CD", TVozuTipoOcorrencia::toRemessaRegistrar,
       "Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente"},
      {TOperacao::tpAltera, "4567", TVozuTipoOcorrencia::toRemessaProtestar,
       "Tipo de ocorrência não suportado para alteração."},
      {TOperacao::tpCancelar, "4567", TVozuTipoOcorrencia::toRemessaRegistrar,
       "TBoletoW_CresolOperação CANCELAR_BOLETO nao Implementado para este Banco"},
  };
  auto ws = Despachante();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.mensagem);
    c->Operacao = k.op;
    t->NossoNumeroCorrespondente = k.nn;
    t->OcorrenciaOriginal()->Tipo = k.oc;
    try {
      ws->ClienteWS()->Titulos = t;
      // Called directly rather than through Enviar, so that the client's own exception reaches the
      // catch below.
      ws->ClienteWS()->GerarRemessa();
      ADD_FAILURE() << "not refused";
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_EQ(std::string(e.what()), k.mensagem);
    }
  }
  // Only the token was asked for.
  for (const json& p : Servidor().Pedidos()) EXPECT_EQ(p["rota"], "token");
  // Without an id the write-off path goes out as written.
  c->Operacao = TOperacao::tpBaixa;
  t->NossoNumeroCorrespondente = "";
  ws->Enviar();
  EXPECT_EQ(Ultimo()["caminho"], "/bancos/api/titulos//operacao/baixar");
}

// ---------------------------------------------------------------- answers

class CresolLeitor : public ::testing::Test {
 protected:
  CresolLeitor() : leitor(&boleto) {}
  // Reads one answer into r. The reader takes its branch from the operation and the status, so
  // both are set before LerRetorno; "enviado" is a marker to show that the sent text is copied
  // into the result.
  bool Ler(TOperacao op, int status, const std::string& texto, TVidoZizaveRetornoWS& r) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    leitor.HTTPResultCode = status;
    leitor.DadosEnvio = "enviado";
    leitor.SetRetWS(texto);
    return leitor.LerRetorno(&r);
  }
  // Reads a list answer. Its records go to the boleto's ListaRetornoWeb instead of an argument, so
  // a test that reads twice clears that list in between.
  bool Lista(int status, const std::string& texto) {
    boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
    leitor.HTTPResultCode = status;
    leitor.SetRetWS(texto);
    return leitor.LerListaRetorno();
  }
  TVidoZizaveRetornoWS& Registro(int i) { return *boleto.ListaRetornoWeb()->Objects(i); }
  int Registros() { return boleto.ListaRetornoWeb()->Count(); }

  // Declared before the reader, which is constructed with its address; members are built in this
  // order and destroyed in reverse.
  TVidoZizave boleto;
  TRetornoEnvio_Cresol leitor;
};

// A settled title with three occurrences. The one of type X has the latest dates, and the two of
// type C differ in date and value, so each possible choice gives a different result.
const char* const cLiquidado = R"({"id":"555","codigoBarras":"cb","linhaDigitavel":"ld","nossoNumero":"N-77",
"dtVencimento":"2024-03-15","valorNominal":100.005,"cdTipoMulta":"VALOR_PERCENTUAL","valorMulta":2.5,
"cdTipoJuros":"VALOR_FIXO","valorJuros":0.33,"NumeroDocumento":"","dtDocumento":"2024-03-01","status":"liquidado",
"pagadorNome":"Maria","pagadorCidade":"Joinville","pagadorUf":"SC","pagadorBairro":"Centro","pagadorCep":"89200000",
"pagadorEnderecoNumero":"10","pagadorEndereco":"Rua A","docPagador":"12345678909",
"ocorrencias":[{"tipo":"C","dtOcorrencia":"2024-03-10","dtCredito":"2024-03-11","valor":90},
{"tipo":"X","dtOcorrencia":"2024-03-20","dtCredito":"2024-03-21","valor":1},
{"tipo":"C","dtOcorrencia":"2024-03-12","dtCredito":"2024-03-13T08:00:00","valor":100.5}]})";

TEST_F(CresolLeitor, DetalheLiquidadoTomaAUltimaOcorrenciaDeCredito) {
  TVidoZizaveRetornoWS r;
  // Set beforehand to show that reading a detail resets it.
  r.IndicadorContinuidade = true;
  ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200, cLiquidado, r));
  const TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  EXPECT_EQ(r.DadosEnvio, "enviado");
  EXPECT_FALSE(r.IndicadorContinuidade);
  EXPECT_EQ(r.DadosRet.IDBoleto.Identificador, "555");
  EXPECT_EQ(t.NossoNumeroCorrespondente, "");  // only list elements carry it
  EXPECT_EQ(t.CodBarras, "cb");
  EXPECT_EQ(t.NossoNumero, "N-77");
  // NumeroDocumento is empty, so nossoNumero is used again, this time cut to its digits: "N-77"
  // gives "77".
  EXPECT_EQ(t.SeuNumero, "77");
  // Four decimals are kept, so 100.005 is stored as 1000050 and not rounded to cents.
  EXPECT_EQ(t.ValorDocumento.Raw(), 1000050);
  EXPECT_DOUBLE_EQ(t.PercentualMulta, 2.5);
  EXPECT_EQ(t.CodigoMoraJuros, TVozuCodigoJuros::cjValorDia);
  EXPECT_EQ(t.ValorMoraJuros.Raw(), 3300);
  EXPECT_EQ(t.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.EstadoTituloCobranca, "liquidado");
  // The status arrives in lower case and is still recognised as settled.
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "6");
  // The last C in the array wins: the 12th, not the 10th of the first C nor the 20th of the X.
  EXPECT_EQ(t.DataMovimento, EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.DataBaixa, EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 13));
  // The paid value comes from that same occurrence, 100.5, and is not the sum of 90 and 100.5.
  EXPECT_EQ(t.ValorPago.Raw(), 1005000);
  EXPECT_EQ(t.Sacado.NomeSacado, "Maria");
  EXPECT_EQ(t.Sacado.CEP, "89200000");
  EXPECT_EQ(t.Sacado.Logradouro, "Rua A");
  EXPECT_EQ(t.Sacado.CNPJCPF, "12345678909");
}

// The status is matched by content: "em_aberto_liquidado" counts as settled (6), and an unknown
// status leaves the code empty. An empty interest type is read as a monthly rate, the same as
// VALOR_PERCENTUAL.
TEST_F(CresolLeitor, SituacoesEEncargos) {
  struct Caso {
    const char* status;
    const char* juros;
    const char* codigo;
    TVozuCodigoJuros mora;
  } casos[] = {
      {"EM_ABERTO", "ISENTO", "1", TVozuCodigoJuros::cjIsento},
      {"BAIXADO_MANUALMENTE", "", "7", TVozuCodigoJuros::cjTaxaMensal},
      {"em_aberto_liquidado", "VALOR_PERCENTUAL", "6", TVozuCodigoJuros::cjTaxaMensal},
      {"OUTRO", "VALOR_FIXO", "", TVozuCodigoJuros::cjValorDia},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    TVidoZizaveRetornoWS r;
    const std::string texto = std::string(R"({"id":"1","status":")") + c.status + R"(","cdTipoJuros":")" + c.juros +
                              R"(","valorJuros":1.5,"cdTipoMulta":"ISENTO","valorMulta":3,"dtDocumento":"2024-01-02",
        "ocorrencias":[{"tipo":"C","dtOcorrencia":"2024-03-10","dtCredito":"2024-03-11","valor":90}]})";
    ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200, texto, r));
    const TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
    EXPECT_EQ(t.CodigoEstadoTituloCobranca, c.codigo);
    EXPECT_EQ(t.CodigoMoraJuros, c.mora);
    // ISENTO discards the 1.5 that came with it; the other types keep it, as 15000 raw.
    EXPECT_EQ(t.ValorMoraJuros.Raw(), c.mora == TVozuCodigoJuros::cjIsento ? 0 : 15000);
    EXPECT_EQ(t.PercentualMulta, 0);
    // Occurrences count for settled titles alone. Otherwise the credit in the answer is ignored,
    // DataMovimento falls back to dtDocumento (2024-01-02), and the payment fields stay zero.
    const bool liquidado = std::string(c.codigo) == "6";
    EXPECT_EQ(t.DataMovimento, liquidado ? EncodeDate(2024, 3, 10) : EncodeDate(2024, 1, 2));
    EXPECT_EQ(t.ValorPago.Raw(), liquidado ? 900000 : 0);
    EXPECT_EQ(t.DataCredito, liquidado ? EncodeDate(2024, 3, 11) : 0);
  }
}

TEST_F(CresolLeitor, ErrosERespostasMalFormadas) {
  struct Caso {
    const char* nome;
    TOperacao op;
    int status;
    const char* texto;
    // What LerRetorno returns tells whether the answer could be read, not whether the bank
    // accepted it: a 404 with a JSON body gives true plus a rejection, and a blank 500 gives true
    // with none. Without an id the detail is not read further, so the date "xx" does no harm.
    bool resultado;
    int rejeicoes;
  } casos[] = {
      {"404 com corpo", TOperacao::tpConsultaDetalhe, 404, R"({"code":"NF","message":"nao achado"})", true, 1},
      {"201 tambem rejeita", TOperacao::tpInclui, 201, R"({"code":"C1","message":"m"})", true, 1},
      {"dois titulos", TOperacao::tpInclui, 200, R"([{"id":"1"},{"id":"2"}])", false, 0},
      {"lista vazia", TOperacao::tpInclui, 200, "[]", false, 0},
      {"html", TOperacao::tpInclui, 200, "<html><body>erro</body></html>", false, 0},
      {"truncado", TOperacao::tpConsultaDetalhe, 200, R"({"id":"1","status":"EM_AB)", false, 0},
      {"data invalida", TOperacao::tpConsultaDetalhe, 200, R"({"id":"1","dtVencimento":"2024-13-45"})", false, 0},
      {"data curta", TOperacao::tpConsultaDetalhe, 200, R"({"id":"1","dtVencimento":"2024"})", false, 0},
      {"sem id no detalhe", TOperacao::tpConsultaDetalhe, 200, R"({"dtVencimento":"xx"})", true, 0},
      {"vazio", TOperacao::tpInclui, 500, "  ", true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TVidoZizaveRetornoWS r;
    EXPECT_EQ(Ler(c.op, c.status, c.texto, r), c.resultado);
    // The status is recorded even when the text cannot be parsed.
    EXPECT_EQ(r.HTTPResultCode, c.status);
    EXPECT_EQ(r.ListaRejeicao.Count(), c.rejeicoes);
  }
  // What was read before an invalid date stays.
  TVidoZizaveRetornoWS parcial;
  EXPECT_FALSE(Ler(TOperacao::tpConsultaDetalhe, 200, R"({"id":"1","codigoBarras":"cb","dtVencimento":"2024-13-45"})",
                   parcial));
  // Fields are filled as they are read, so after a false result the caller may hold a partly
  // filled record.
  EXPECT_EQ(parcial.DadosRet.IDBoleto.Identificador, "1");
  EXPECT_EQ(parcial.DadosRet.TituloRet.CodBarras, "cb");
  TVidoZizaveRetornoWS r;
  Ler(TOperacao::tpConsultaDetalhe, 404, R"({"code":"NF","message":"nao achado"})", r);
  EXPECT_EQ(r.ListaRejeicao.Objects(0)->Codigo, "NF");
  EXPECT_EQ(r.ListaRejeicao.Objects(0)->Mensagem, "nao achado");
}

TEST_F(CresolLeitor, ListaPaginadaEVazia) {
  // Page 0 with last=false means there is more, so the next index is 0 + 1. The second title has
  // no occurrences and takes its movement date from dtDocumento.
  ASSERT_TRUE(Lista(200, std::string(R"({"last":false,"number":0,"content":[)") + cLiquidado +
                             R"(,{"id":"556","status":"EM_ABERTO","dtDocumento":"2024-02-02"}]})"));
  ASSERT_EQ(Registros(), 2);
  EXPECT_EQ(Registro(0).HTTPResultCode, 200);
  EXPECT_TRUE(Registro(0).IndicadorContinuidade);
  EXPECT_EQ(Registro(0).ProximoIndice, 1);
  EXPECT_TRUE(Registro(0).DadosEnvio.empty());
  EXPECT_TRUE(Registro(0).JSON.empty());
  EXPECT_EQ(Registro(0).DadosRet.TituloRet.NossoNumeroCorrespondente, "555");
  EXPECT_EQ(Registro(0).DadosRet.TituloRet.CodigoEstadoTituloCobranca, "6");
  EXPECT_EQ(Registro(1).DadosRet.TituloRet.NossoNumeroCorrespondente, "556");
  EXPECT_EQ(Registro(1).DadosRet.TituloRet.DataMovimento, EncodeDate(2024, 2, 2));
  // The status and paging data sit on the first record alone; later records keep their defaults.
  EXPECT_EQ(Registro(1).HTTPResultCode, 0);
  EXPECT_FALSE(Registro(1).IndicadorContinuidade);

  struct Caso {
    const char* nome;
    int status;
    const char* texto;
    const char* codigo;  // of the one rejection, or none
  } casos[] = {
      {"vazia", 200, R"({"last":true,"number":3,"content":[]})", "00"},
      {"400", 400, R"({"code":"E4","message":"ruim"})", "E4"},
      {"404 sem rejeicao", 404, R"({"code":"E4","message":"ruim"})", nullptr},
      {"404 sem corpo", 404, "", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    boleto.ListaRetornoWeb()->Clear();
    ASSERT_TRUE(Lista(c.status, c.texto));
    // An empty page or an error still yields one record, which carries the status and any
    // rejection.
    ASSERT_EQ(Registros(), 1);
    EXPECT_EQ(Registro(0).HTTPResultCode, c.status);
    EXPECT_FALSE(Registro(0).IndicadorContinuidade);
    // The empty page says number 3, but last=true means there is no next page, so the index stays
    // 0.
    EXPECT_EQ(Registro(0).ProximoIndice, 0);
    // In a list a 404 adds no rejection, while a 400 does; the detail reader above rejects a 404.
    EXPECT_EQ(Registro(0).ListaRejeicao.Count(), c.codigo ? 1 : 0);
    if (c.codigo) {
      EXPECT_EQ(Registro(0).ListaRejeicao.Objects(0)->Codigo, c.codigo);
    }
  }
  EXPECT_EQ(Registro(0).ListaRejeicao.Count(), 0);
  boleto.ListaRetornoWeb()->Clear();
  // Without "last" and "number" the empty content is still reported, by a rejection with a
  // message.
  Lista(200, R"({"content":[]})");
  EXPECT_EQ(Registro(0).ListaRejeicao.Objects(0)->Mensagem, "Lista de retorno vazia!");
  boleto.ListaRetornoWeb()->Clear();
  EXPECT_FALSE(Lista(200, "<html>"));
}

}  // namespace
