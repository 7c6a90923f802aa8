/*
 * Queries Banco do Brasil for one page of a statement and converts the answer into the common
 * model. Static tables tie each JSON name to a field, and the same table drives copying, writing,
 * reading, clearing and the null test of its type. The client gets a token through PrepararHTTP,
 * builds the query and path, sends the request and passes the text to LerResposta. A page read
 * this way fills its own fields first, then rebuilds the common entries from them, so callers can
 * stay with the common types.
 */
#include "services/statement/VozuExtratoAPIBB.h"

#include "foundation/runtime/SysUtils.h"
#include "services/statement/ServicosExtrato.h"

namespace vero::services::statement {

using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;
using L = TVozuExtratoBBLancamento;

namespace {

constexpr const char* cSecao = "BancoDoBrasil";

// Custom reader for the date members, which arrive in the bank's day-first form and not as a date
// number.
double LerDataBB(TVozuJSONObject& AJSon, const char* ANome) { return TextoBBParaData(AJSon.GetAsString(ANome)); }

// A field missing from this table is skipped by all five operations at once, so a new field needs
// both its declaration and a row. The two enum members go through a pair of functions that convert
// to and from the bank's letter, for example "D" and etoDebito.
const TMembroAPI<L> kMembrosLancamento[] = {
    {"codigoAgenciaContrapartida", &L::codigoAgenciaContrapartida},
    {"codigoAgenciaOrigem", &L::codigoAgenciaOrigem},
    {"codigoBancoContrapartida", &L::codigoBancoContrapartida},
    {"codigoHistorico", &L::codigoHistorico},
    {"dataLancamento", &L::dataLancamento, LerDataBB},
    {"dataMovimento", &L::dataMovimento, LerDataBB},
    {"indicadorSinalLancamento",
     TCodigoMembro<L>{[](const L& o) { return ExtratoTipoOperacaoToStr(o.indicadorSinalLancamento); },
                      [](L& o, const std::string& s) { o.indicadorSinalLancamento = StrToExtratoTipoOperacao(s); }}},
    {"indicadorTipoLancamento", &L::indicadorTipoLancamento},
    {"indicadorTipoPessoaContrapartida",
     TCodigoMembro<L>{[](const L& o) { return ExtratoTipoPessoaToStr(o.indicadorTipoPessoaContrapartida); },
                      [](L& o, const std::string& s) { o.indicadorTipoPessoaContrapartida = StrToExtratoTipoPessoa(s); }}},
    {"numeroContaContrapartida", &L::numeroContaContrapartida},
    {"numeroCpfCnpjContrapartida", &L::numeroCpfCnpjContrapartida},
    {"numeroDocumento", &L::numeroDocumento},
    {"numeroLote", &L::numeroLote},
    {"textoDescricaoHistorico", &L::textoDescricaoHistorico},
    {"textoDvContaContrapartida", &L::textoDvContaContrapartida},
    {"textoInformacaoComplementar", &L::textoInformacaoComplementar},
    {"valorLancamento", &L::valorLancamento},
};

// The entry list is not a row here; the page's methods handle it separately next to each table
// call.
const TMembroAPI<TVozuExtratoBBResult> kMembrosResult[] = {
    {"numeroPaginaAnterior", &TVozuExtratoBBResult::numeroPaginaAnterior},
    {"numeroPaginaAtual", &TVozuExtratoBBResult::numeroPaginaAtual},
    {"numeroPaginaProximo", &TVozuExtratoBBResult::numeroPaginaProximo},
    {"quantidadeRegistroPaginaAtual", &TVozuExtratoBBResult::quantidadeRegistroPaginaAtual},
    {"quantidadeTotalPagina", &TVozuExtratoBBResult::quantidadeTotalPagina},
    {"quantidadeTotalRegistro", &TVozuExtratoBBResult::quantidadeTotalRegistro},
};

// The first two rows write into the inherited fields, so code that knows only TVozuExtratoErro
// still sees the bank's code and message.
const TMembroAPI<TVozuExtratoBBErro> kMembrosErro[] = {
    {"codigo", &TVozuExtratoBBErro::Codigo},
    {"mensagem", &TVozuExtratoBBErro::Mensagem},
    {"ocorrencia", &TVozuExtratoBBErro::Ocorrencia},
    {"versao", &TVozuExtratoBBErro::Versao},
};

}  // namespace

std::string ExtratoTipoPessoaToStr(TVozuExtratoTipoPessoa ATipo) {
  switch (ATipo) {
    case TVozuExtratoTipoPessoa::etpFisica: return "F";
    case TVozuExtratoTipoPessoa::etpJuridica: return "J";
    default: return "";
  }
}

TVozuExtratoTipoPessoa StrToExtratoTipoPessoa(const std::string& ATipo) {
  // Case is ignored but spaces are not: "j" gives etpJuridica, while " J" gives etpNenhum.
  const std::string s = vero::rtl::UpperCase(ATipo);
  if (s == "F") return TVozuExtratoTipoPessoa::etpFisica;
  if (s == "J") return TVozuExtratoTipoPessoa::etpJuridica;
  return TVozuExtratoTipoPessoa::etpNenhum;
}

std::string DataBBParaTexto(TDateTime AData) {
  // The trip through an integer drops a leading zero from the day: 1 February 2024 goes from
  // "01022024" to "1022024", while 15 November 2024 stays "15112024".
  return vero::rtl::IntToStr(vero::rtl::StrToInt(vero::rtl::FormatDateTime("ddmmyyyy", AData)));
}

TDateTime TextoBBParaData(const std::string& ATexto) {
  if (ATexto.empty() || ATexto == "0") return 0;
  std::string t = ATexto;
  // Restores the zero lost by the integer form, so that the fixed positions below hold: "1022024"
  // becomes "01022024", read as day 1, month 2, year 2024. It also keeps the substr calls inside
  // the text.
  if (t.size() < 8) t.insert(0, 8 - t.size(), '0');
  const int dia = vero::rtl::StrToIntDef(t.substr(0, 2), 0);
  const int mes = vero::rtl::StrToIntDef(t.substr(2, 2), 0);
  const int ano = vero::rtl::StrToIntDef(t.substr(4, 4), 0);
  // A part that is zero or not numeric means "no date". Only three nonzero parts reach EncodeDate,
  // which rejects days such as 31 February.
  if (dia == 0 || mes == 0 || ano == 0) return 0;
  return vero::rtl::EncodeDate(ano, mes, dia);
}

// ---- entry ----

void L::AssignSchema(const TVozuAPISchema& ASource) {
  // A source of another type is ignored and leaves this entry unchanged.
  if (auto* s = dynamic_cast<const L*>(&ASource)) CopiarMembros(*this, *s, kMembrosLancamento);
}
void L::DoWriteToJSon(TVozuJSONObject& AJSon) { EscreverMembros(*this, AJSon, kMembrosLancamento); }
void L::DoReadFromJSon(TVozuJSONObject& AJSon) { LerMembros(*this, AJSon, kMembrosLancamento); }
void L::Clear() { LimparMembros(*this, kMembrosLancamento); }
bool L::IsNull() const { return MembrosNulos(*this, kMembrosLancamento); }

// ---- page ----

TVozuExtratoBBListaLancamento& TVozuExtratoBBResult::listaLancamento() {
  // Created on first access. The methods that write, clear or test for null look at fLista
  // directly, so they do not create an empty list as a side effect.
  if (!fLista) fLista = std::make_unique<TVozuExtratoBBListaLancamento>();
  return *fLista;
}

void TVozuExtratoBBResult::AssignSchema(const TVozuAPISchema& ASource) {
  auto* s = dynamic_cast<const TVozuExtratoBBResult*>(&ASource);
  if (!s) return;
  CopiarMembros(*this, *s, kMembrosResult);
  if (fLista && s->fLista) fLista->AssignSchema(*s->fLista);
}

void TVozuExtratoBBResult::DoWriteToJSon(TVozuJSONObject& AJSon) {
  EscreverMembros(*this, AJSon, kMembrosResult);
  if (fLista) fLista->WriteToJSon(AJSon);
}

void TVozuExtratoBBResult::DoReadFromJSon(TVozuJSONObject& AJSon) {
  LerMembros(*this, AJSon, kMembrosResult);
  // This call also creates the list, which the loop below relies on when it uses fLista without a
  // check.
  listaLancamento().ReadFromJSon(AJSon);
  RegistrosPaginaAtual = quantidadeRegistroPaginaAtual;
  TotalPaginas = quantidadeTotalPagina;
  TotalRegistros = quantidadeTotalRegistro;
  TVozuExtratoLancamentos& comuns = GetLancamentos();
  // The common entries are rebuilt from scratch; without this, reading a second page into the same
  // object would append to the first.
  comuns.Clear();
  for (int i = 0; i < fLista->Count(); ++i) {
    const TVozuExtratoBBLancamento& b = *fLista->Item(i);
    TVozuExtratoLancamento* l = comuns.New();
    // A document number of 0 leaves the common field empty, though the identifier below still
    // includes it.
    if (b.numeroDocumento != 0) l->NumeroDocumento = vero::rtl::IntToStr(b.numeroDocumento);
    l->DataLancamento = b.dataLancamento;
    l->DataMovimento = b.dataMovimento;
    l->Valor = b.valorLancamento;
    // The direction is carried here, and Valor is taken over exactly as received, so readers need
    // both to know the effect on the balance.
    l->TipoOperacao = b.indicadorSinalLancamento;
    l->Descricao = b.textoDescricaoHistorico;
    l->InfoComplementar = b.textoInformacaoComplementar;
    // Joins document and batch numbers into one key: document 123 in batch 45 gives
    // "DOC123LOTE45".
    l->Identificador = "DOC" + vero::rtl::IntToStr(b.numeroDocumento) + "LOTE" + vero::rtl::IntToStr(b.numeroLote);
    if (b.numeroCpfCnpjContrapartida != 0) l->CPFCNPJ = vero::rtl::IntToStr(b.numeroCpfCnpjContrapartida);
  }
}

// The common part keeps its values until the next page is read.
void TVozuExtratoBBResult::Clear() {
  LimparMembros(*this, kMembrosResult);
  if (fLista) fLista->Clear();
}

bool TVozuExtratoBBResult::IsNull() const { return MembrosNulos(*this, kMembrosResult) && (!fLista || fLista->IsNull()); }

// ---- error ----

void TVozuExtratoBBErro::AssignSchema(const TVozuAPISchema& ASource) {
  if (auto* s = dynamic_cast<const TVozuExtratoBBErro*>(&ASource)) CopiarMembros(*this, *s, kMembrosErro);
}
void TVozuExtratoBBErro::DoWriteToJSon(TVozuJSONObject& AJSon) { EscreverMembros(*this, AJSon, kMembrosErro); }
void TVozuExtratoBBErro::DoReadFromJSon(TVozuJSONObject& AJSon) { LerMembros(*this, AJSon, kMembrosErro); }
void TVozuExtratoBBErro::Clear() {
  // The base call also empties Titulo, which has no row in the error table.
  TVozuExtratoErro::Clear();
  Ocorrencia.clear();
  Versao.clear();
}
bool TVozuExtratoBBErro::IsNull() const { return MembrosNulos(*this, kMembrosErro); }

// ---- client ----

std::vector<std::string> TVozuExtratoAPIBB::SegredosLog() const {
  std::vector<std::string> s = TVozuExtratoAPIBancoClass::SegredosLog();
  // The developer key travels in the statement's query string, so it has to be masked along with
  // the base secrets.
  s.push_back(DeveloperApplicationKey);
  return s;
}

std::string TVozuExtratoAPIBB::CalcularURL() {
  switch (Ambiente()) {
    case TVozuExtratoAPIAmbiente::eamProducao: return LerServicoExtrato(cSecao, "Producao") + "/extratos/v1";
    case TVozuExtratoAPIAmbiente::eamHomologacao: return LerServicoExtrato(cSecao, "Homologacao") + "/extratos/v1";
    // With no environment chosen there is no address to build, and the result is empty.
    default: return "";
  }
}

void TVozuExtratoAPIBB::Autenticar() {
  // Token and statement use separate configured hosts. Everything other than eamProducao takes the
  // homologation one.
  const std::string host = Ambiente() == TVozuExtratoAPIAmbiente::eamProducao
                               ? LerServicoExtrato(cSecao, "OAuthProducao")
                               : LerServicoExtrato(cSecao, "OAuthHomologacao");
  // The client's identity goes in the Basic header, so the form holds only the grant type and the
  // scope.
  ObterToken(host + "/oauth/token", {{"grant_type", "client_credentials"}, {"scope", "extrato-info"}},
             {"Authorization: " + CabecalhoBasic()});
}

bool TVozuExtratoAPIBB::ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, TDateTime ADataInicio,
                                         TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) {
  // Both values become path segments, so a missing one ends the query before any authentication or
  // request takes place.
  if (AAgencia.empty() || AConta.empty()) return false;
  PrepararHTTP();
  RegistrarLog("  TVozuExtratoAPIBB.ConsultarExtrato(Ag: " + AAgencia + " - Conta: " + AConta + ")", 0);
  // The HTTP client always speaks 1.1.

  vero::foundation::TVozuHTTPQueryParams& q = URLQueryParams();
  DefinirParametro(q, "gw-dev-app-key", DeveloperApplicationKey);
  // Zero means "not given" for the page, the page size and both dates: the parameter is left out
  // and the bank applies its own default.
  if (APagina != 0) DefinirParametro(q, "numeroPaginaSolicitacao", vero::rtl::IntToStr(APagina));
  if (ARegistrosPorPagina != 0) DefinirParametro(q, "quantidadeRegistroPaginaSolicitacao", vero::rtl::IntToStr(ARegistrosPorPagina));
  if (ADataInicio != 0) DefinirParametro(q, "dataInicioSolicitacao", DataBBParaTexto(ADataInicio));
  if (ADataFim != 0) DefinirParametro(q, "dataFimSolicitacao", DataBBParaTexto(ADataFim));

  // Order matters, since each value follows its label: agency 1234 and account 5678 give
  // conta-corrente, agencia, 1234, conta, 5678.
  for (const std::string& s : {std::string("conta-corrente"), std::string("agencia"), AAgencia, std::string("conta"), AConta})
    URLPathParams().Add(s);

  // Done after PrepararHTTP, so the header holds the token that was just obtained or renewed.
  InserirBearer();
  if (Ambiente() == TVozuExtratoAPIAmbiente::eamHomologacao)
    HTTPSend().Headers().Add("x-br-com-bb-ipa-mciteste:" + xMCITeste);

  HTTPMethod("GET", CalcularURL());
  // On 200 the page is filled and the result is true. Otherwise the error list is read, and its
  // first item, if there is one, becomes RespostaErro.
  return LerResposta(RespHTTP());
}

}  // namespace vero::services::statement
