/*
 * Talks to a bank's bank-slip service in JSON, from the token address to the reading of its
 * answers. The request side picks the HTTP method, path and body from the configured operation;
 * bodies come from constant tables of member rows that ObjetoJSON evaluates against one small
 * context. The answer side expects a JSON array: a single answer is read from its first element, a
 * list gives one return record per element, and both paths share the same title and error readers.
 * Titulos is null for the list query, and the title and boleto pointers are borrowed throughout.
 */
#include "boleto/webservices/banks/BTGPactual.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* kSecao = "BTGPactual";

// Homologation and sandbox share the "SandBox" host; only production has one of its own.
std::string HostAPI(TTipoAmbienteWS a) {
  return LerServicoWS(kSecao, a == TTipoAmbienteWS::tawsProducao ? "Producao" : "SandBox");
}
// The API host of the same environment goes in as the third argument, the value to use when no
// separate token host is configured. Homologation again takes the sandbox entries.
std::string HostToken(TTipoAmbienteWS a) {
  return a == TTipoAmbienteWS::tawsProducao ? LerServicoWS(kSecao, "TokenProducao", LerServicoWS(kSecao, "Producao"))
                                            : LerServicoWS(kSecao, "TokenSandBox", LerServicoWS(kSecao, "SandBox"));
}

// Body dates are written year first with dashes. The list query uses DataCurta instead, so the two
// helpers can't be swapped.
std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
// The list query's dates, in the short date format.
std::string DataCurta(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("dd/mm/yyyy", d); }

// A number in plain decimal notation, as many decimals as it needs.
std::string Curto(double v) {
  char buf[64];
  // %.15g drops trailing zeros, so 3.0 gives "3" and 2.5 gives "2.5". Fifteen significant digits
  // fit the 64-byte buffer with room to spare.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// 7-digit postal codes lose their leading zero in many registers.
std::string CEP(const std::string& ACep) {
  // Padding to eight digits comes first, so that both cuts below have their digits. "1310-100"
  // becomes "1310100", then "01310100", and leaves as "01310-100"; an empty code leaves as
  // "00000-000".
  const std::string d = vero::foundation::PadLeft(vero::foundation::OnlyNumber(ACep), 8, '0');
  return d.substr(0, 5) + "-" + d.substr(5, 3);
}

// Trimming removes the line break that the loop leaves after the last line. A title without
// message lines gives an empty text, which the "description" row tests for to leave the member
// out.
std::string Mensagem(const TVozuTitulo& t) {
  std::string texto;
  for (const std::string& linha : t.Mensagem) texto += linha + "\r\n";
  return vero::rtl::Trim(texto);
}

struct TTipoJuros {
  TVozuCodigoJuros Codigo;
  const char* Texto;
};
constexpr TTipoJuros kTiposJuros[] = {
    {TVozuCodigoJuros::cjTaxaMensal, "PERCENTAGE"},   {TVozuCodigoJuros::cjTaxaDiaria, "PERCENTAGE"},
    {TVozuCodigoJuros::cjIsento, "NOT_APPLICABLE"},  {TVozuCodigoJuros::cjValorDia, "FIXED_VALUE"},
    {TVozuCodigoJuros::cjValorMensal, "FIXED_VALUE"},
};
// A code absent from the table gives an empty text instead of an exception.
std::string TipoJuros(TVozuCodigoJuros c) {
  for (const TTipoJuros& t : kTiposJuros)
    if (t.Codigo == c) return t.Texto;
  return {};
}

// The table rows are functions without captures, so whatever a row needs must travel in this
// struct. T is borrowed from the caller and must outlive the call that builds the body.
struct TContextoBTG {
  const TVozuTitulo* T;
  bool Pix;
};
using M = TMembroJSON<TContextoBTG>;
// Opens a lambda without captures, which converts to a plain function pointer and can therefore
// sit in a constexpr table. The declared TValorJSON result lets rows return texts, numbers, flags
// or nested objects alike.
#define VALOR []([[maybe_unused]] const TContextoBTG& c) -> TValorJSON

constexpr M kArrears[] = {
    {"value", VALOR { return c.T->ValorMoraJuros; }},
    {"type", VALOR { return TipoJuros(c.T->CodigoMoraJuros); }},
};
// The value and type at this level describe the fine: PercentualMulta holds an amount or a rate,
// and MultaValorFixo says which. The late interest goes one level down, in "arrears".
constexpr M kInterests[] = {
    {"arrears", VALOR { return ObjetoJSON<TContextoBTG>(c, {kArrears}); }},
    {"value", VALOR {
       if (c.T->PercentualMulta > 0) return c.T->PercentualMulta;
       return std::string("0.00");
     }},
    {"type", VALOR { return std::string(c.T->MultaValorFixo ? "FIXED_VALUE" : "PERCENTAGE"); }},
};

struct TDescontoBTG {
  vero::rtl::TDateTime Data;
  vero::rtl::Currency Valor;
};
// Builds one element per discount that has a date, in slot order. With dates in the first and
// third slots only, the array has two elements and nothing marks the gap.
std::unique_ptr<TVozuJSONArray> Descontos(const TVozuTitulo& t) {
  const TDescontoBTG lista[] = {
      {t.DataDesconto, t.ValorDesconto}, {t.DataDesconto2, t.ValorDesconto2}, {t.DataDesconto3, t.ValorDesconto3}};
  auto a = std::make_unique<TVozuJSONArray>();
  for (const TDescontoBTG& d : lista) {
    // A date that was never set is 0, and that is what tells an unused slot.
    if (d.Data <= 0) continue;
    auto o = std::make_unique<TVozuJSONObject>();
    AdicionarValorJSON(*o, "value", d.Valor.ToDouble());
    AdicionarValorJSON(*o, "type", std::string("FIXED_VALUE"));
    AdicionarValorJSON(*o, "dueDate", Data(d.Data));
    a->AddItemJSONObject(std::move(o));
  }
  // Without dates the array is empty, not null. The registration avoids sending it through
  // TemDesconto; the alteration has no such condition and sends the empty array.
  return a;
}
// A date alone doesn't bring in the "discounts" member: the first amount must be positive too.
bool TemDesconto(const TContextoBTG& c) {
  return c.T->ValorDesconto.ToDouble() > 0 &&
         (c.T->DataDesconto > 0 || c.T->DataDesconto2 > 0 || c.T->DataDesconto3 > 0);
}

constexpr M kEndereco[] = {
    {"zipCode", VALOR { return CEP(c.T->Sacado()->CEP); }},
    {"city", VALOR { return c.T->Sacado()->Cidade; }},
    {"state", VALOR { return c.T->Sacado()->UF; }},
    {"street", VALOR { return c.T->Sacado()->Logradouro; }},
    {"number", VALOR { return c.T->Sacado()->Numero; }},
};
// The tax number goes without punctuation but keeps letters, so an alphanumeric number survives.
constexpr M kPayer[] = {
    {"name", VALOR { return vero::rtl::Trim(c.T->Sacado()->NomeSacado); }},
    {"taxId", VALOR { return vero::foundation::OnlyAlphaNum(c.T->Sacado()->CNPJCPF); }},
    {"address", VALOR { return ObjetoJSON<TContextoBTG>(c, {kEndereco}); }},
};
// "pixInfo" has no condition in the registration table, so the flag is sent as true or as false,
// not left out.
constexpr M kPix[] = {{"generateEmbeddedQrCode", VALOR { return c.Pix; }}};

// A third entry in a row is its condition, and the member is written only when that holds; rows
// without one are unconditional. A DataLimitePagto of 0, for example, drops "overDueDate".
// "installments" counts on GerarDados having raised the title's Parcela to at least 1.
constexpr M kInclusao[] = {
    {"amount", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"dueDate", VALOR { return Data(c.T->Vencimento()); }},
    {"overDueDate", VALOR { return Data(c.T->DataLimitePagto); },
     [](const TContextoBTG& c) { return c.T->DataLimitePagto > 0; }},
    {"referenceNumber", VALOR { return c.T->SeuNumero; }},
    {"description", VALOR { return Mensagem(*c.T); }, [](const TContextoBTG& c) { return !Mensagem(*c.T).empty(); }},
    {"payer", VALOR { return ObjetoJSON<TContextoBTG>(c, {kPayer}); }},
    {"installments", VALOR { return c.T->Parcela(); }},
    {"interests", VALOR { return ObjetoJSON<TContextoBTG>(c, {kInterests}); }},
    {"discounts", VALOR { return Descontos(*c.T); }, TemDesconto},
    {"ourNumber", VALOR { return c.T->SeuNumero; }},
    {"pixInfo", VALOR { return ObjetoJSON<TContextoBTG>(c, {kPix}); }},
};
// The alteration sends only amount, due date, charges and discounts. A change to the payer or the
// message on the title doesn't reach the bank this way.
constexpr M kAlteracao[] = {
    {"amount", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"dueDate", VALOR { return Data(c.T->Vencimento()); }},
    {"interests", VALOR { return ObjetoJSON<TContextoBTG>(c, {kInterests}); }},
    {"discounts", VALOR { return Descontos(*c.T); }},
};
#undef VALOR

// The members of one answer element; the registration adds the digit of
// the nosso número and the PIX data.
using L = TMembroLido<TVidoZizaveRetornoWS>;
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)
// The guard on "correlationId" keeps an identifier already in the record when the answer brings
// none, since LerTitulo copies that field on into IDBoleto.
constexpr L kTituloLido[] = {
    {"bankSlipId", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dueDate", LER { r.DadosRet.TituloRet.Vencimento = LerDataJSON(o, n); }},
    {"createdAt", LER { r.DadosRet.TituloRet.DataDocumento = LerDataJSON(o, n); }},
    {"amount", LER { r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n); }},
    {"status", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"digitableLine", LER { r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"barCode", LER { r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"correlationId", LER {
       const std::string id = o.GetAsString(n);
       if (!id.empty()) r.DadosRet.TituloRet.NossoNumeroCorrespondente = id;
     }},
};
constexpr L kPixLido[] = {{"pixInfo", LER { r.DadosRet.TituloRet.emv = o.GetAsString(n); }}};
#undef LER

// Fills TituloRet first and then mirrors part of it into IDBoleto, so the copies at the end must
// stay after both LerMembros calls.
void LerTitulo(TVidoZizaveRetornoWS& r, TVozuJSONObject& o, bool AInclusao) {
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  // With "123" and digit "4" a registration stores "1234", while a query stores "123".
  t.NossoNumero = o.GetAsString("ourNumber") + (AInclusao ? o.GetAsString("ourNumberDigit") : std::string());
  LerMembros<TVidoZizaveRetornoWS>(r, o, kTituloLido);
  if (AInclusao) LerMembros<TVidoZizaveRetornoWS>(r, o, kPixLido);
  r.DadosRet.IDBoleto.Identificador = t.NossoNumeroCorrespondente;
  r.DadosRet.IDBoleto.CodBarras = t.CodBarras;
  r.DadosRet.IDBoleto.LinhaDig = t.LinhaDig;
  r.DadosRet.IDBoleto.NossoNum = t.NossoNumero;
}

struct TErroVazio {
  int Codigo;
  const char* Mensagem;
};
// Rejection texts for answers that have a status but no body to take a message from.
constexpr TErroVazio kErrosVazios[] = {
    {401, "Não autorizado/Autenticado"},
    {403, "Não Autorizado"},
    {404, "Informação não encontrada"},
    {406, "O recurso de destino não possui uma representação atual que seria aceitável"},
    {500, "Erro de Servidor, Aplicação está fora"},
    {501, "O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"},
};

// A status missing from the table adds no rejection, so an empty answer with 204 leaves the list
// as it was. For 403 the Ocorrencia reads "403 - Não Autorizado".
void RejeitarVazio(TVidoZizaveRetornoWS& r, int ACodigo) {
  for (const TErroVazio& e : kErrosVazios) {
    if (e.Codigo != ACodigo) continue;
    TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
    rej->Codigo = std::to_string(e.Codigo);
    rej->Mensagem = e.Mensagem;
    rej->Ocorrencia = rej->Codigo + " - " + e.Mensagem;
  }
}

// Result 300 or above: the first element's "_errors".
void RejeitarErros(TVidoZizaveRetornoWS& r, TVozuJSONObject& primeiro) {
  if (!primeiro.IsJSONArray("_errors")) return;
  TVozuJSONArray* erros = primeiro.GetAsJSONArray("_errors");
  // The general code and message are copied only when there is at least one error; an empty list
  // leaves CodRetorno and MsgRetorno untouched.
  if (erros->Count() < 1) return;
  r.CodRetorno = primeiro.GetAsString("_errorCode");
  r.MsgRetorno = primeiro.GetAsString("_message");
  for (int i = 0; i < erros->Count(); ++i) {
    TVozuJSONObject* e = erros->ItemAsJSONObject(i);
    TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
    rej->Codigo = e->GetAsString("_code");
    rej->Campo = e->GetAsString("_field");
    rej->Mensagem = e->GetAsString("_message");
  }
}

}  // namespace

TBoletoW_BTGPactual::TBoletoW_BTGPactual(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept.clear();
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& u = OAuth()->WebServiceURL();
    // Only the address of the environment in force at construction is filled, so OAuth's Ambiente
    // must be set before this object is created.
    switch (OAuth()->Ambiente) {
      case TTipoAmbienteWS::tawsProducao:
        u.URLProducao = EnderecoWS(HostToken(TTipoAmbienteWS::tawsProducao), "/oauth2/token");
        break;
      case TTipoAmbienteWS::tawsHomologacao:
        u.URLHomologacao = EnderecoWS(HostToken(TTipoAmbienteWS::tawsHomologacao), "/oauth2/token");
        break;
      case TTipoAmbienteWS::tawsSandBox:
        u.URLSandBox = EnderecoWS(HostToken(TTipoAmbienteWS::tawsSandBox), "/oauth2/token");
        break;
    }
    OAuth()->ParamsNoCorpo = true;
    // The token is asked with the client id alone, so a missing secret must not stop the request.
    OAuth()->ExigirClientSecret = false;
  }
}

// Sets the flag again right before the token exchange, so a change made to it after construction
// has no effect on this request.
void TBoletoW_BTGPactual::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_BTGPactual::DefinirParamOAuth() {
  // The trailing request-line text is what the bank's token endpoint has
  // always been sent.
  ParamsOAuth = "grant_type=authorization_code&response_type=code&client_id=" +
                Boleto->Cedente()->CedenteWS()->ClientID + "&prompt=login HTTP/1.1";
}

void TBoletoW_BTGPactual::GerarHeader() {
  // Clearing comes first, so that headers of an earlier request on the same object don't pile up.
  LimparHeaderParams();
  AdicionarHeaderParam("Accept-Encoding", "gzip, deflate, compress");
  DefinirContentType();
}

std::string TBoletoW_BTGPactual::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  // Without a filter even the page limit is left out, and the query carries just the account.
  if (f == nullptr) return {};
  std::vector<std::string> itens{"limit=1000"};
  // The second "limit=" is the bank's page index under that name.
  if (f->IndiceContinuidade > 0) itens.push_back("limit=" + Curto(f->IndiceContinuidade));
  // Any other value adds no status, so titles are listed whatever their state.
  switch (f->IndicadorSituacao) {
    case 1: itens.push_back("status=CREATED"); break;
    case 2: itens.push_back("status=PAID"); break;
    case 3: itens.push_back("status=CANCELED"); break;
    default: break;
  }
  auto periodo = [&](const TVozuDataPeriodo* p, const char* inicio, const char* fim) {
    // A period counts only when its start date is set; an end date on its own is ignored.
    if (p == nullptr || p->DataInicio <= 0) return;
    itens.push_back(std::string(inicio) + "=" + DataCurta(p->DataInicio));
    itens.push_back(std::string(fim) + "=" + DataCurta(p->DataFinal));
  };
  periodo(f->DataVencimento(), "startDueDate", "endDueDate");
  periodo(f->DataRegistro(), "startDate", "endDate");
  periodo(f->DataMovimento(), "startPaymentDate", "endPaymentDate");
  std::string q;
  // Each item gets a leading "&" because DefinirURL appends this text after "?accountId=". A
  // filter with situation 2 and nothing else gives "&limit=1000&status=PAID".
  for (const std::string& i : itens) q += "&" + i;
  return q;
}

void TBoletoW_BTGPactual::DefinirURL() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  const TTipoAmbienteWS a = Boleto->Configuracoes()->WebService()->Ambiente;
  switch (a) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = EnderecoWS(HostAPI(a), "/v1/bank-slips"); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = EnderecoWS(HostAPI(a), "/v1/bank-slips"); break;
    case TTipoAmbienteWS::tawsSandBox: url.URLSandBox = EnderecoWS(HostAPI(a), "/v1/bank-slips"); break;
  }
  const std::string acc = "/?accountId=" + Boleto->Cedente()->Convenio;
  // The bank addresses a title by the identifier it returned as "correlationId", not by the nosso
  // número. The null test is needed because the list query runs without a title.
  const std::string id = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  // For an identifier "abc" and agreement "77", a cancellation goes to "/abc/?accountId=77" below
  // the base address, and a registration to "/?accountId=77".
  switch (Boleto->Configuracoes()->WebService()->Operacao) {
    case TOperacao::tpInclui: url.SetPathURI(acc); break;
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar: url.SetPathURI("/" + id + acc); break;
    case TOperacao::tpConsulta: url.SetPathURI(acc + Consulta()); break;
    default: url.SetPathURI(""); break;
  }
}

void TBoletoW_BTGPactual::GerarDados() {
  if (Boleto == nullptr) return;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // This lambda always throws, and the code after its calls relies on that.
  auto recusar = [&] {
    throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                 " nao Implementado para este Banco");
  };
  // The list query is the one operation accepted without a title. With a title present, tpConsulta
  // falls to the default case below and is refused.
  if (Titulos == nullptr) {
    if (op != TOperacao::tpConsulta) recusar();
    MetodoHTTP = TMetodoHTTP::htGET;
    DadosMsg.clear();
    return;
  }
  TContextoBTG c{Titulos, Boleto->Cedente()->CedenteWS()->IndicadorPix};
  switch (op) {
    case TOperacao::tpInclui:
      // This changes the caller's title: a Parcela below 1 stays 1 after the request.
      if (Titulos->Parcela() < 1) Titulos->SetParcela(1);
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = ObjetoJSON<TContextoBTG>(c, {kInclusao})->ToJSON();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPUT;
      DadosMsg = ObjetoJSON<TContextoBTG>(c, {kAlteracao})->ToJSON();
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
      // The title is named in the path alone, and the body is cleared so that text of an earlier
      // request isn't sent along.
      MetodoHTTP = TMetodoHTTP::htDELETE;
      DadosMsg.clear();
      break;
    default: recusar();
  }
}

bool TRetornoEnvio_BTGPactual::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  r.DadosEnvio = DadosEnvio;
  r.HTTPResultCode = HTTPResultCode;
  r.Header.Operacao = op;
  // An answer without a body is settled by its status alone. It counts as read, so the caller must
  // look at the rejection list and not only at the result.
  if (RetWS().empty()) {
    RejeitarVazio(r, HTTPResultCode);
    return true;
  }
  try {
    std::unique_ptr<TVozuJSONArray> a = TVozuJSONArray::Parse(RetWS());
    r.JSON = a->ToJSON();
    if (a->Count() < 1) return true;
    TVozuJSONObject* primeiro = a->ItemAsJSONObject(0);
    // Only a registration with 202 and a query with 200 fill the title. An alteration or a
    // cancellation that succeeds leaves just the status and the JSON text in the record.
    if (HTTPResultCode >= 300) {
      RejeitarErros(r, *primeiro);
    } else if (op == TOperacao::tpInclui && HTTPResultCode == 202) {
      LerTitulo(r, *primeiro, true);
    } else if ((op == TOperacao::tpConsulta || op == TOperacao::tpConsultaDetalhe) && HTTPResultCode == 200) {
      LerTitulo(r, *primeiro, false);
    }
    return true;
  } catch (const std::exception&) {
    // An answer that is no JSON array: what was recorded stays.
    return false;
  }
}

bool TRetornoEnvio_BTGPactual::LerListaRetorno() {
  // The first record is created before anything is read, so the caller finds the status and any
  // rejection even when the list is empty or can't be parsed.
  TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
  r0->DadosEnvio = DadosEnvio;
  r0->HTTPResultCode = HTTPResultCode;
  r0->Header.Operacao = TOperacao::tpConsulta;
  if (RetWS().empty()) {
    RejeitarVazio(*r0, HTTPResultCode);
    return true;
  }
  try {
    std::unique_ptr<TVozuJSONArray> a = TVozuJSONArray::Parse(RetWS());
    r0->JSON = a->ToJSON();
    if (a->Count() < 1) return true;
    if (HTTPResultCode >= 300) {
      RejeitarErros(*r0, *a->ItemAsJSONObject(0));
      return true;
    }
    if (HTTPResultCode != 200) return true;
    for (int i = 0; i < a->Count(); ++i) {
      // The first element reuses the record made above, which already has its header; only the
      // later ones need the header fields filled. Three elements therefore give three records, not
      // four.
      TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
      if (i > 0) {
        r.DadosEnvio = DadosEnvio;
        r.HTTPResultCode = HTTPResultCode;
        r.Header.Operacao = TOperacao::tpConsulta;
      }
      LerTitulo(r, *a->ItemAsJSONObject(i), false);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<TBoletoWSClass> CriarClienteBTGPactual(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_BTGPactual>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBTGPactual(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_BTGPactual>(ABoleto);
}

}  // namespace vero::boleto::ws
