/*
 * Asks for one month's statement and maps the JSON reply to the common statement types.
 * ConsultarExtrato checks its input, fills the path, query and headers of the request, sends it
 * and returns what LerResposta makes of the decoded reply. The result object takes the balances
 * itself and leaves the transactions to its list class; writing follows the same split in reverse.
 * Host addresses come from the service settings, under the section named by cSecao.
 */
#include "services/statement/VozuExtratoAPISicoob.h"

#include "foundation/runtime/SysUtils.h"
#include "services/statement/ServicosExtrato.h"

namespace vero::services::statement {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;

namespace {

constexpr const char* cSecao = "Sicoob";
constexpr const char* cMesDiferente = "Sicoob só permite intervalo de datas dentro do mesmo mês.";

// Exactly these texts: the case matters.
TVozuExtratoTipoOperacao TipoSicoob(const std::string& ATipo) {
  if (ATipo == "DEBITO") return TVozuExtratoTipoOperacao::etoDebito;
  if (ATipo == "CREDITO") return TVozuExtratoTipoOperacao::etoCredito;
  // Any other text, such as "debito" or an empty one, is no error: the entry is kept with no
  // operation type.
  return TVozuExtratoTipoOperacao::etoNenhum;
}

// Inverse of TipoSicoob. etoNenhum becomes an empty text, which reads back as etoNenhum.
std::string TextoTipoSicoob(TVozuExtratoTipoOperacao ATipo) {
  switch (ATipo) {
    case TVozuExtratoTipoOperacao::etoDebito: return "DEBITO";
    case TVozuExtratoTipoOperacao::etoCredito: return "CREDITO";
    default: return "";
  }
}

}  // namespace

void TVozuExtratoSicoobLancamentos::LerTransacoes(TVozuJSONObject& AJSon) {
  TVozuJSONArray* array = AJSon.GetAsJSONArray("transacoes");
  for (int i = 0; i < array->Count(); ++i) {
    TVozuJSONObject* t = array->ItemAsJSONObject(i);
    // Created before the null check on purpose of position: an item that is not an object still
    // leaves a blank entry, so the list grows by exactly array->Count(), the number the result
    // reports. Three items with a bad second one give three entries.
    TVozuExtratoLancamento* l = New();
    if (!t) continue;
    l->Identificador = t->GetAsString("transactionId");
    l->TipoOperacao = TipoSicoob(t->GetAsString("tipo"));
    l->Valor = LerValor4(*t, "valor");
    l->DataMovimento = t->GetAsISODateTime("data");
    l->DataLancamento = t->GetAsISODate("dataLote");
    l->Descricao = t->GetAsString("descricao");
    l->NumeroDocumento = t->GetAsString("numeroDocumento");
    l->CPFCNPJ = t->GetAsString("cpfCnpj");
    l->InfoComplementar = t->GetAsString("descInfComplementar");
  }
}

void TVozuExtratoSicoobLancamentos::EscreverTransacoes(TVozuJSONObject& AJSon) const {
  auto array = std::make_unique<TVozuJSONArray>();
  for (int i = 0; i < Count(); ++i) {
    // Indexing the list yields a pointer, hence the second dereference.
    const TVozuExtratoLancamento& l = *(*this)[i];
    TVozuJSONObject t;
    t.AddMember("transactionId", l.Identificador, true)
        .AddMember("tipo", TextoTipoSicoob(l.TipoOperacao), true)
        .AddMember("valor", l.Valor, true)
        .AddMember("data", l.DataMovimento, true)
        .AddMember("dataLote", l.DataLancamento, true)
        .AddMember("descricao", l.Descricao, true)
        .AddMember("numeroDocumento", l.NumeroDocumento, true)
        .AddMember("cpfCnpj", l.CPFCNPJ, true)
        .AddMember("descInfComplementar", l.InfoComplementar, true);
    // The object goes in as text, so t can end with each pass of the loop.
    array->AddItemJSONText(t.ToJSON());
  }
  // Hands the array over to AJSon; array is empty afterwards, so this has to follow the loop.
  AJSon.AddMember("transacoes", std::move(array), true);
}

// Creates the list on first use, with the Sicoob type. The static_casts in DoReadFromJSon and
// DoWriteToJSon rely on that type; another one here would make them undefined behaviour.
TVozuExtratoLancamentos& TVozuExtratoSicoobResult::GetLancamentos() {
  if (!fLancamentos) fLancamentos = std::make_unique<TVozuExtratoSicoobLancamentos>();
  return *fLancamentos;
}

void TVozuExtratoSicoobResult::DoReadFromJSon(TVozuJSONObject& AJSon) {
  SaldoAtual = AJSon.GetAsCurrency("saldoAtual");
  SaldoBloqueado = AJSon.GetAsCurrency("saldoBloqueado");
  SaldoLimite = AJSon.GetAsCurrency("saldoLimite");
  SaldoAnterior = AJSon.GetAsCurrency("saldoAnterior");
  // The totals come from the array itself, not from the reply's own counters. With 37
  // transactions, both the page count of records and the overall total are 37.
  const int32_t quantidade = AJSon.GetAsJSONArray("transacoes")->Count();
  RegistrosPaginaAtual = TotalRegistros = quantidade;
  // The whole month counts as a single page, even when it has no transactions.
  TotalPaginas = 1;
  static_cast<TVozuExtratoSicoobLancamentos&>(GetLancamentos()).LerTransacoes(AJSon);
}

void TVozuExtratoSicoobResult::DoWriteToJSon(TVozuJSONObject& AJSon) {
  // Creates the list if there is none yet, so an unfilled result writes counts of 0 and an empty
  // array. Both counts follow the list, not TotalRegistros.
  TVozuExtratoLancamentos& l = GetLancamentos();
  AJSon.AddMember("saldoAtual", SaldoAtual.ToDouble(), true)
      .AddMember("saldoBloqueado", SaldoBloqueado.ToDouble(), true)
      .AddMember("saldoLimite", SaldoLimite.ToDouble(), true)
      .AddMember("saldoAnterior", SaldoAnterior.ToDouble(), true)
      .AddMember("quantidadeTotalPagina", static_cast<int32_t>(l.Count()), true)
      .AddMember("quantidadeTotalRegistro", static_cast<int32_t>(l.Count()), true);
  static_cast<TVozuExtratoSicoobLancamentos&>(l).EscreverTransacoes(AJSon);
}

void TVozuExtratoSiccobErro::DoWriteToJSon(TVozuJSONObject& AJSon) {
  AJSon.AddMember("codigo", Codigo, true).AddMember("mensagem", Mensagem, true);
}

void TVozuExtratoSiccobErro::DoReadFromJSon(TVozuJSONObject& AJSon) {
  Codigo = AJSon.GetAsString("codigo");
  Mensagem = AJSon.GetAsString("mensagem");
}

// Month and year are not part of this text: ConsultarExtrato puts them in URLPathParams. An
// environment other than the two handled gives an empty URL.
std::string TVozuExtratoAPISicoob::CalcularURL() {
  switch (Ambiente()) {
    case TVozuExtratoAPIAmbiente::eamProducao: return LerServicoExtrato(cSecao, "Producao") + "/conta-corrente/v4/extrato";
    case TVozuExtratoAPIAmbiente::eamHomologacao:
      return LerServicoExtrato(cSecao, "Homologacao") + "/sicoob/sandbox/conta-corrente/v4/extrato";
    default: return "";
  }
}

void TVozuExtratoAPISicoob::Autenticar() {
  // The host is the "Autenticacao" setting whatever the environment is. The client id travels in
  // the form besides the Basic header, and the scopes are one text separated by spaces.
  ObterToken(LerServicoExtrato(cSecao, "Autenticacao") + "/auth/realms/cooperado/protocol/openid-connect/token",
             {{"client_id", ClientID}, {"grant_type", "client_credentials"},
              {"scope", "cco_transferencias cco_consulta openid"}},
             {"Authorization: " + CabecalhoBasic()});
}

// The page number and page size are left unnamed because they are ignored: the month is asked for
// as one page.
bool TVozuExtratoAPISicoob::ConsultarExtrato(const std::string& AAgencia, const std::string& AConta,
                                             TDateTime ADataInicio, TDateTime ADataFim, int32_t, int32_t) {
  // Returns before the request is prepared or logged, so a missing branch or account costs no
  // call.
  if (AAgencia.empty() || AConta.empty()) return false;
  PrepararHTTP();
  RegistrarLog("  TVozuExtratoAPISicoob.ConsultarExtrato(Ag: " + AAgencia + " - Conta: " + AConta + ")", 0);

  // Only the start date's month and year are sent: the period must lie in
  // one calendar month, of one year.
  int anoInicio, mesInicio, diaInicio, anoFim, mesFim, diaFim;
  vero::rtl::DecodeDate(ADataInicio, anoInicio, mesInicio, diaInicio);
  vero::rtl::DecodeDate(ADataFim, anoFim, mesFim, diaFim);
  // Both parts are compared: by month alone, March 2023 to March 2024 would pass. 31 January to 1
  // February is refused although it spans two days.
  if (mesInicio != mesFim || anoInicio != anoFim) DispararExcecao(EVozuAPIException(cMesDiferente));

  // Month first, then year, without zero padding: March 2024 adds "3" and "2024". The days are not
  // sent, so 10 to 20 March makes the same request as 1 to 31 March.
  URLPathParams().Add(vero::rtl::IntToStr(mesInicio));
  URLPathParams().Add(vero::rtl::IntToStr(anoInicio));
  DefinirParametro(URLQueryParams(), "agruparCNAB", "false");
  // Only the account is sent; the branch serves the check and the log line above.
  DefinirParametro(URLQueryParams(), "numeroContaCorrente", AConta);

  HTTPSend().Headers().Add("Content-Type:application/json");
  HTTPSend().Headers().Add("Accept:application/json");
  HTTPSend().Headers().Add("client_id:" + ClientID);
  InserirBearer();

  HTTPMethod("GET", CalcularURL());
  return LerResposta(RespostaDecodificada());
}

}  // namespace vero::services::statement
