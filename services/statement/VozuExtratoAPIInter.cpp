/*
 * Queries Inter for one page of a statement and converts the answer into the common model. Each
 * transaction has fixed fields plus a detail block whose shape depends on the transaction type, so
 * two tables work together: one maps a type to its kind of detail, the other gives that kind its
 * member names. Reading therefore goes type first, detail second, and the common entries are built
 * last from both. The client authenticates through PrepararHTTP, sends the request and lets
 * LerResposta fill the page or the error.
 */
#include "services/statement/VozuExtratoAPIInter.h"

#include <optional>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "services/statement/ServicosExtrato.h"

namespace vero::services::statement {

using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;
using T = TVozuExtratoInterTransacao;

namespace {

constexpr const char* cSecao = "Inter";

// A type without a Detalhe value has no detail block read for it; only its fixed fields are kept.
struct TTipoInter {
  const char* Codigo;
  std::optional<TInterDetalhe> Detalhe;
};

// By ordinal.
const TTipoInter kTiposInter[] = {
    {"", std::nullopt},
    {"DEBITO_EM_CONTA", std::nullopt},
    {"DEPOSITO_BOLETO", TInterDetalhe::DepositoBoleto},
    {"ANTECIPACAO_RECEBIVEIS", std::nullopt},
    {"ANTECIPACAO_RECEBIVEIS_CARTAO", std::nullopt},
    {"BOLETO_COBRANCA", TInterDetalhe::BoletoCobranca},
    {"CAMBIO", std::nullopt},
    {"CASHBACK", TInterDetalhe::Cashback},
    {"CHEQUE", TInterDetalhe::Cheque},
    {"ESTORNO", std::nullopt},
    {"DOMICILIO_CARTAO", std::nullopt},
    {"FINANCIAMENTO", std::nullopt},
    {"IMPOSTO", std::nullopt},
    {"INTERPAG", std::nullopt},
    {"INVESTIMENTO", std::nullopt},
    {"JUROS", std::nullopt},
    {"MAQUININHA_GRANITO", std::nullopt},
    {"MULTA", std::nullopt},
    {"OUTROS", std::nullopt},
    {"PAGAMENTO", TInterDetalhe::Pagamento},
    {"PIX", TInterDetalhe::Pix},
    {"PROVENTOS", std::nullopt},
    {"SAQUE", std::nullopt},
    {"COMPRA_DEBITO", TInterDetalhe::CompraDebito},
    {"DEBITO_AUTOMATICO", std::nullopt},
    {"TARIFA", TInterDetalhe::Tarifa},
    {"TRANSFERENCIA", TInterDetalhe::Transferencia},
};
// Taken from the table itself, so a new row is covered by every range check. The row's position is
// the type's number, so inserting in the middle renumbers the types after it.
constexpr int cQuantidadeTipos = static_cast<int>(std::size(kTiposInter));

// Describes one shape of detail block. A single class, TVozuExtratoInterDetalhes, serves all the
// shapes and is told its name and members from here.
struct TClasseDetalhe {
  const char* Classe;
  std::vector<const char*> Membros;
};

// In the order of TInterDetalhe.
const TClasseDetalhe& ClasseDetalhe(TInterDetalhe AQual) {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const TClasseDetalhe kClasses[] = {
      {"TVozuExtratoInterTransacaoDetalhesPix",
       {"agenciaRecebedor", "chavePixRecebedor", "contaBancariaRecebedor", "cpfCnpjPagador", "cpfCnpjRecebedor",
        "descricaoPix", "endToEndId", "nomeEmpresaPagador", "nomeEmpresaRecebedor", "nomePagador", "nomeRecebedor",
        "origemMovimentacao", "tipoDetalhe", "txId"}},
      {"TVozuExtratoInterTransacaoDetalhesCheque",
       {"agencia", "codigoAfiliado", "contaBancaria", "dataRetorno", "descricaoChequeBancario", "motivoRetorno",
        "nomeEmpresa", "numeroChequeBancario", "tipoDetalhe"}},
      {"TVozuExtratoInterTransacaoDetalhesCashback", {"produto", "tipoDetalhe", "valorCompra"}},
      {"TVozuExtratoInterTransacaoDetalhesCompraDebito", {"estabelecimento", "tipoDetalhe"}},
      {"TVozuExtratoInterTransacaoDetalhesDepositoBoleto",
       {"codBarras", "dataEmissao", "dataVencimento", "nossoNumero", "tipoDetalhe"}},
      {"TVozuExtratoInterTransacaoDetalhesBoletoCobranca",
       {"abatimento", "codBarras", "cpfCnpj", "dataEmissao", "dataLimite", "dataTransacao", "dataVencimento",
        "desconto1", "desconto2", "desconto3", "juros", "multa", "nome", "nossoNumero", "seuNumero", "tipoDetalhe"}},
      {"TVozuExtratoInterTransacaoDetalhesTransferencia",
       {"agenciaPagador", "agenciaRecebedor", "bancoRecebedor", "contaBancariaPagador", "contaBancariaRecebedor",
        "cpfCnpjPagador", "cpfCnpjRecebedor", "dataEfetivacao", "descricaoTransferencia", "idTransferencia",
        "nomeEmpresaPagador", "nomePagador", "nomeRecebedor", "tipoDetalhe"}},
      {"TVozuExtratoInterTransacaoDetalhesPagamento",
       {"adicionado", "agencia", "autenticacao", "codBarras", "codigoAfiliado", "codigoReceita", "contaBancaria",
        "cpfCnpj", "dataVencimento", "desconto", "detalheDescricao", "empresaEmissora", "empresaOrigem", "hora",
        "juros", "linhaDigitavel", "multa", "nomeDestinatario", "nomeOrigem", "periodoApuracao", "tipoDetalhe",
        "valorAumentado", "valorOriginal", "valorParcial", "valorPrincipal", "valorTotal"}},
      {"TVozuExtratoInterTransacaoDetalhesTarifa",
       {"codBarras", "dataEmissao", "dataTransacao", "dataVencimento", "endToEndId", "nossoNumero", "seuNumero"}},
  };
  // The index is not checked: rows and enumerators must correspond one to one.
  return kClasses[static_cast<size_t>(AQual)];
}

std::optional<TInterDetalhe> DetalheDoTipo(TVozuExtratoInterTipoTransacao ATipo) {
  // The type is a plain number and not a closed enum, so values outside the table have to be
  // turned away before indexing.
  if (ATipo < 0 || ATipo >= cQuantidadeTipos) return std::nullopt;
  return kTiposInter[ATipo].Detalhe;
}

// A suffix (zone, fraction) past the format's width is ignored.
double LerDataHoraInter(TVozuJSONObject& AJSon, const char* ANome) {
  const std::string t = AJSon.GetAsString(ANome);
  // Nineteen characters are exactly the format's width: "2024-03-05 10:20:30.123" is read as
  // "2024-03-05 10:20:30". Shorter text passes whole, since substr stops at the end, and empty
  // text gives 0.
  return t.empty() ? 0 : vero::foundation::TextoParaDataHora(t.substr(0, 19), "yyyy-mm-dd hh:nn:ss");
}
double LerDataInter(TVozuJSONObject& AJSon, const char* ANome) {
  const std::string t = AJSon.GetAsString(ANome);
  // Keeps the date part alone: "2024-03-05T00:00:00" is read as "2024-03-05".
  return t.empty() ? 0 : vero::foundation::TextoParaDataHora(t.substr(0, 10), "yyyy-mm-dd");
}

// The detail block has no row here because its shape is known only after tipoTransacao has been
// read. Both codes convert through function pairs, so the JSON carries text while the fields hold
// values.
const TMembroAPI<T> kMembrosTransacao[] = {
    {"valor", &T::valor},
    {"titulo", &T::titulo},
    {"descricao", &T::descricao},
    {"idTransacao", &T::idTransacao},
    {"dataInclusao", &T::dataInclusao, LerDataHoraInter},
    {"dataTransacao", &T::dataTransacao, LerDataInter},
    {"tipoOperacao", TCodigoMembro<T>{[](const T& o) { return ExtratoTipoOperacaoToStr(o.tipoOperacao); },
                                      [](T& o, const std::string& s) { o.tipoOperacao = StrToExtratoTipoOperacao(s); }}},
    {"tipoTransacao", TCodigoMembro<T>{[](const T& o) { return InterTipoTransacaoToStr(o.tipoTransacao); },
                                       [](T& o, const std::string& s) { o.tipoTransacao = StrToInterTipoTransacao(s); }}},
};

// Paging fields only; the transaction list is handled by the page's own methods.
const TMembroAPI<TVozuExtratoInterResult> kMembrosResult[] = {
    {"primeiraPagina", &TVozuExtratoInterResult::primeiraPagina},
    {"ultimaPagina", &TVozuExtratoInterResult::ultimaPagina},
    {"tamanhoPagina", &TVozuExtratoInterResult::tamanhoPagina},
    {"numeroDeElementos", &TVozuExtratoInterResult::numeroDeElementos},
    {"totalPaginas", &TVozuExtratoInterResult::totalPaginas},
    {"totalElementos", &TVozuExtratoInterResult::totalElementos},
};

// The order the error is written in.
const TMembroAPI<TVozuExtratoInterErro> kMembrosErro[] = {
    {"type_", &TVozuExtratoInterErro::type_},         {"detail", &TVozuExtratoInterErro::detail},
    {"timestamp", &TVozuExtratoInterErro::timestamp}, {"message", &TVozuExtratoInterErro::message},
    {"title", &TVozuExtratoInterErro::title},
};

}  // namespace

std::string InterTipoTransacaoToStr(TVozuExtratoInterTipoTransacao ATipo) {
  // Zero and numbers outside the table give "".
  return ATipo > 0 && ATipo < cQuantidadeTipos ? kTiposInter[ATipo].Codigo : "";
}

TVozuExtratoInterTipoTransacao StrToInterTipoTransacao(const std::string& ATipo) {
  const std::string s = vero::rtl::UpperCase(ATipo);
  // Starts at 1 so that the empty code of row 0 is never matched. "pix" is upper-cased and found
  // at 20; an empty or unknown code falls through to 0.
  for (int i = 1; i < cQuantidadeTipos; ++i)
    if (s == kTiposInter[i].Codigo) return i;
  return 0;
}

// ---- details ----

TVozuExtratoInterDetalhes::TVozuExtratoInterDetalhes(std::string AClasse, std::vector<const char*> AMembros)
    : TVozuAPISchema("detalhes"), fClasse(std::move(AClasse)), fMembros(std::move(AMembros)), fValores(fMembros.size()) {}

std::unique_ptr<TVozuExtratoInterDetalhes> CriarDetalheInter(TInterDetalhe AQual) {
  // The class name and member list are fixed at creation, so a detail object keeps its shape for
  // life.
  const TClasseDetalhe& c = ClasseDetalhe(AQual);
  return std::make_unique<TVozuExtratoInterDetalhes>(c.Classe, c.Membros);
}

std::string TVozuExtratoInterDetalhes::Valor(const std::string& AMembro) const {
  // Names and values are parallel lists: position i in fMembros owns position i in fValores. An
  // unknown name gives "", just like a member with no value.
  for (size_t i = 0; i < fMembros.size(); ++i)
    if (AMembro == fMembros[i]) return fValores[i];
  return "";
}

void TVozuExtratoInterDetalhes::SetValor(const std::string& AMembro, const std::string& AValor) {
  // A name outside this shape changes nothing.
  for (size_t i = 0; i < fMembros.size(); ++i)
    if (AMembro == fMembros[i]) fValores[i] = AValor;
}

void TVozuExtratoInterDetalhes::AssignSchema(const TVozuAPISchema& ASource) {
  auto* s = dynamic_cast<const TVozuExtratoInterDetalhes*>(&ASource);
  // Values are copied by position, which makes sense only between two blocks of the same shape;
  // any other source is ignored.
  if (s && s->fClasse == fClasse) fValores = s->fValores;
}

void TVozuExtratoInterDetalhes::DoWriteToJSon(TVozuJSONObject& AJSon) {
  for (size_t i = 0; i < fMembros.size(); ++i) AJSon.AddMember(fMembros[i], fValores[i], true);
}

void TVozuExtratoInterDetalhes::DoReadFromJSon(TVozuJSONObject& AJSon) {
  // Every value is kept as text, dates and amounts included, so callers convert what they need.
  for (size_t i = 0; i < fMembros.size(); ++i) fValores[i] = AJSon.GetAsString(fMembros[i]);
}

void TVozuExtratoInterDetalhes::Clear() {
  // Empties the texts but keeps their number, because the list must stay as long as fMembros.
  for (std::string& v : fValores) v.clear();
}

bool TVozuExtratoInterDetalhes::IsNull() const {
  for (const std::string& v : fValores)
    if (!v.empty()) return false;
  return true;
}

// ---- transaction ----

TVozuExtratoInterDetalhes& T::Detalhe(TInterDetalhe AQual) {
  // One slot for each kind of detail, filled on first request. Asking for a detail therefore
  // creates it, which is why the methods that only inspect or clear walk the slots directly.
  auto& d = fDetalhes[static_cast<size_t>(AQual)];
  if (!d) d = CriarDetalheInter(AQual);
  return *d;
}

void T::AssignSchema(const TVozuAPISchema& ASource) {
  auto* s = dynamic_cast<const T*>(&ASource);
  if (!s) return;
  CopiarMembros(*this, *s, kMembrosTransacao);
  for (size_t i = 0; i < cQuantidadeDetalhesInter; ++i) {
    const auto qual = static_cast<TInterDetalhe>(i);
    TVozuExtratoInterDetalhes& origem = const_cast<T*>(s)->Detalhe(qual);
    // Source and target use the same slot, so their shapes match and the copy is accepted.
    Detalhe(qual).AssignSchema(origem);
  }
}

void T::DoWriteToJSon(TVozuJSONObject& AJSon) {
  EscreverMembros(*this, AJSon, kMembrosTransacao);
  for (auto& d : fDetalhes)
    if (d) d->WriteToJSon(AJSon);
}

void T::DoReadFromJSon(TVozuJSONObject& AJSon) {
  LerMembros(*this, AJSon, kMembrosTransacao);
  // Must follow LerMembros, which sets tipoTransacao: "PIX" selects the Pix detail and reads its
  // members, while "CAMBIO" has no detail and skips this step.
  if (const auto qual = DetalheDoTipo(tipoTransacao)) Detalhe(*qual).ReadFromJSon(AJSon);
}

void T::Clear() {
  LimparMembros(*this, kMembrosTransacao);
  // Detail objects already created stay in place with empty values, ready for the next read.
  for (auto& d : fDetalhes)
    if (d) d->Clear();
}

bool T::IsNull() const {
  if (!MembrosNulos(*this, kMembrosTransacao)) return false;
  // A detail object that exists but is empty does not count as content.
  for (const auto& d : fDetalhes)
    if (d && !d->IsNull()) return false;
  return true;
}

// ---- page ----

TVozuExtratoInterTransacoes& TVozuExtratoInterResult::transacoes() {
  if (!fTransacoes) fTransacoes = std::make_unique<TVozuExtratoInterTransacoes>();
  return *fTransacoes;
}

void TVozuExtratoInterResult::AssignSchema(const TVozuAPISchema& ASource) {
  auto* s = dynamic_cast<const TVozuExtratoInterResult*>(&ASource);
  if (!s) return;
  CopiarMembros(*this, *s, kMembrosResult);
  // Goes through transacoes() so that the target gains a list when the source has one; a source
  // without a list leaves the target's list alone.
  if (s->fTransacoes) transacoes().AssignSchema(*s->fTransacoes);
}

void TVozuExtratoInterResult::DoWriteToJSon(TVozuJSONObject& AJSon) {
  EscreverMembros(*this, AJSon, kMembrosResult);
  if (fTransacoes) fTransacoes->WriteToJSon(AJSon);
}

void TVozuExtratoInterResult::DoReadFromJSon(TVozuJSONObject& AJSon) {
  LerMembros(*this, AJSon, kMembrosResult);
  // Creates the list as well, so the loop below can use fTransacoes directly.
  transacoes().ReadFromJSon(AJSon);
  RegistrosPaginaAtual = numeroDeElementos;
  TotalPaginas = totalPaginas;
  TotalRegistros = totalElementos;
  TVozuExtratoLancamentos& comuns = GetLancamentos();
  // Drops the entries of an earlier page, which would otherwise stay in front of the new ones.
  comuns.Clear();
  for (int i = 0; i < fTransacoes->Count(); ++i) {
    // Not const, because asking for a detail may create it.
    TVozuExtratoInterTransacao& t = *fTransacoes->Item(i);
    TVozuExtratoLancamento* l = comuns.New();
    // The inclusion moment, which has a time of day, becomes the entry date; the transaction date
    // becomes the movement date.
    l->DataLancamento = t.dataInclusao;
    l->DataMovimento = t.dataTransacao;
    l->Valor = t.valor;
    l->TipoOperacao = t.tipoOperacao;
    l->Descricao = t.descricao;
    l->InfoComplementar = t.titulo;
    l->Identificador = t.idTransacao;
    // Selects the other party of a Pix or a transfer. A debit left this account, so the
    // recipient's number is wanted; for anything else the payer's is.
    const bool debito = t.tipoOperacao == TVozuExtratoTipoOperacao::etoDebito;
    const std::string tipo = InterTipoTransacaoToStr(t.tipoTransacao);
    // Four types supply a taxpayer number. Charges and payments have a single cpfCnpj, Pix and
    // transfers have one for each side, and the remaining types leave CPFCNPJ empty. A Pix credit,
    // for example, takes cpfCnpjPagador.
    if (tipo == "BOLETO_COBRANCA")
      l->CPFCNPJ = t.Detalhe(TInterDetalhe::BoletoCobranca).Valor("cpfCnpj");
    else if (tipo == "PAGAMENTO")
      l->CPFCNPJ = t.Detalhe(TInterDetalhe::Pagamento).Valor("cpfCnpj");
    else if (tipo == "PIX")
      l->CPFCNPJ = t.Detalhe(TInterDetalhe::Pix).Valor(debito ? "cpfCnpjRecebedor" : "cpfCnpjPagador");
    else if (tipo == "TRANSFERENCIA")
      l->CPFCNPJ = t.Detalhe(TInterDetalhe::Transferencia).Valor(debito ? "cpfCnpjRecebedor" : "cpfCnpjPagador");
  }
}

void TVozuExtratoInterResult::Clear() {
  // Clears the common entries, counters and balances too, so nothing of the previous page can be
  // read after a clear.
  TVozuExtratoConsultado::Clear();
  LimparMembros(*this, kMembrosResult);
  if (fTransacoes) fTransacoes->Clear();
}

bool TVozuExtratoInterResult::IsNull() const {
  return MembrosNulos(*this, kMembrosResult) && (!fTransacoes || fTransacoes->IsNull());
}

// ---- error ----

void TVozuExtratoInterErro::AssignSchema(const TVozuAPISchema& ASource) {
  if (auto* s = dynamic_cast<const TVozuExtratoInterErro*>(&ASource)) CopiarMembros(*this, *s, kMembrosErro);
}
void TVozuExtratoInterErro::DoWriteToJSon(TVozuJSONObject& AJSon) { EscreverMembros(*this, AJSon, kMembrosErro); }
void TVozuExtratoInterErro::DoReadFromJSon(TVozuJSONObject& AJSon) {
  LerMembros(*this, AJSon, kMembrosErro);
  Titulo = title;
  // The detailed text wins and message is the fallback: with detail empty and message "Falha",
  // Mensagem becomes "Falha". These common fields are derived and not in the table, so they are
  // set only after the members have been read.
  Mensagem = detail.empty() ? message : detail;
}
void TVozuExtratoInterErro::Clear() {
  // The base call empties the derived common fields, which the member table does not reach.
  TVozuExtratoErro::Clear();
  LimparMembros(*this, kMembrosErro);
}
bool TVozuExtratoInterErro::IsNull() const { return MembrosNulos(*this, kMembrosErro); }

// ---- client ----

std::string TVozuExtratoAPIInter::CalcularURL() {
  switch (Ambiente()) {
    // Returns the host alone, because the token and the statement share it and each caller adds
    // its own path.
    case TVozuExtratoAPIAmbiente::eamProducao: return LerServicoExtrato(cSecao, "Producao");
    case TVozuExtratoAPIAmbiente::eamHomologacao: return LerServicoExtrato(cSecao, "Homologacao");
    default: return "";
  }
}

void TVozuExtratoAPIInter::Autenticar() {
  // The credentials travel in the form and no extra header is passed. ObterToken leaves out empty
  // values, so a missing ClientID or ClientSecret is simply absent from the body.
  ObterToken(CalcularURL() + "/oauth/v2/token",
             {{"grant_type", "client_credentials"}, {"scope", "extrato.read"}, {"client_id", ClientID},
              {"client_secret", ClientSecret}},
             {});
}

bool TVozuExtratoAPIInter::ConsultarExtrato(const std::string&, const std::string& AConta, TDateTime ADataInicio,
                                            TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) {
  // Comes first, since it may send a token request over this same client; the parameters and
  // headers below belong to the statement request.
  PrepararHTTP();
  RegistrarLog("  TVozuExtratoAPIInter.ConsultarExtrato(Conta: " + AConta + ")", 0);
  // The HTTP client always speaks 1.1.
  vero::foundation::TVozuHTTPQueryParams& q = URLQueryParams();
  // Zero leaves a parameter out, so APagina 0 sends no page number. The same holds for the page
  // size and for both dates.
  if (APagina != 0) DefinirParametro(q, "pagina", vero::rtl::IntToStr(APagina));
  if (ARegistrosPorPagina != 0) DefinirParametro(q, "tamanhoPagina", vero::rtl::IntToStr(ARegistrosPorPagina));
  // This bank takes dates year first with dashes: 5 March 2024 is sent as 2024-03-05.
  if (ADataInicio != 0) DefinirParametro(q, "dataInicio", vero::rtl::FormatDateTime("yyyy-mm-dd", ADataInicio));
  if (ADataFim != 0) DefinirParametro(q, "dataFim", vero::rtl::FormatDateTime("yyyy-mm-dd", ADataFim));

  // The account goes in a header and is optional; the agency argument is not used for this bank.
  if (!AConta.empty()) HTTPSend().Headers().Add("x-conta-corrente:" + AConta);
  InserirBearer();

  HTTPMethod("GET", CalcularURL() + "/banking/v2/extrato/completo");
  // True on status 200 only; on any other status the error object is read and the page keeps what
  // it held.
  return LerResposta(RespHTTP());
}

}  // namespace vero::services::statement
