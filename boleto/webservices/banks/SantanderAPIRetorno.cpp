/*
 * Turns the HTTP status and body held by the reader into the fields of TVidoZizaveRetornoWS, along
 * one path for a single title and another for a list. LerRetorno expects a JSON array and hands it
 * to LerInclusao or LerDetalhe, according to operation and status. LerListaRetorno expects a JSON
 * object and asks Boleto for its own records, one per element of "_content". Both treat an empty
 * body first, from the status alone, and both return false when the body does not parse. By then
 * the status and the sent data are already stored.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/banks/SantanderAPI.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;

namespace {

struct TEstado {
  const char* Texto;
  const char* Codigo;
};
constexpr TEstado kEstados[] = {{"ATIVO", "02"}, {"LIQUIDADO", "06"}, {"BAIXADO", "09"}};

// The comparison is exact after upper-casing: "Liquidado" gives "06", while an empty status, an
// unlisted one or one with stray blanks gives "99".
std::string CodigoEstado(const std::string& status) {
  const std::string s = vero::rtl::UpperCase(status);
  for (const TEstado& e : kEstados)
    if (s == e.Texto) return e.Codigo;
  return "99";
}

// 0 is the fallback date. LerDetalhe relies on it, since it takes a date equal to 0 as not filled
// yet and tries the next source.
TDateTime Dia(const TVozuJSONObject& o, const char* nome) {
  return vero::foundation::TextoParaDataHoraDef(o.GetAsString(nome), 0, "yyyy-mm-dd");
}
// strtod reads the leading number and ignores what follows, so "12.50" gives 12.5 and an absent or
// empty text gives 0. The decimal sign it accepts is that of the current C locale.
double Numero(const TVozuJSONObject& o, const char* nome) { return std::strtod(o.GetAsString(nome).c_str(), nullptr); }
Currency Valor(const TVozuJSONObject& o, const char* nome) { return Currency::FromDouble(Numero(o, nome)); }
// The member comes in two spellings; "barCode" wins when it has a value, otherwise "barcode" is
// read.
std::string CodigoBarras(const TVozuJSONObject& o) {
  return o.GetAsString(o.HasValue("barCode") ? "barCode" : "barcode");
}

// The first object of an array member, or null.
TVozuJSONObject* Primeiro(TVozuJSONObject& o, const char* nome) {
  // A missing member, one that is not an array and an empty array all give null, so callers must
  // test the result before using it.
  if (!o.IsJSONArray(nome)) return nullptr;
  TVozuJSONArray* a = o.GetAsJSONArray(nome);
  return a->Count() > 0 ? a->ItemAsJSONObject(0) : nullptr;
}

struct TErroVazio {
  int Status;
  const char* Mensagem;
  const char* Ocorrencia;
};
// Used when the body is empty: the row with the answer's status becomes one rejection. A status
// without a row, such as 502, adds none.
constexpr TErroVazio kErrosVazios[] = {
    {401, "Não autorizado/Autenticado", "401 - Não autorizado/Autenticado"},
    {403, "Não Autorizado", "403 - Não Autorizado"},
    {404, "Informação não encontrada", "404 - Informação não encontrada"},
    {406, "O recurso de destino não possui uma representação atual que seria aceitável",
     "406 - O recurso de destino não possui uma representação atual que seria aceitável"},
    {500, "Erro de Servidor, Aplicação está fora", "500 - Erro de Servidor, Aplicação está fora"},
    {501, "Erro de Servidor, Aplicação está fora",
     "501 - O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"},
};

struct TErroLista {
  int Status;
  // The name of the member whose text becomes the rejection message. In these answers the key
  // itself depends on the status, for instance "Forbidden" for 403.
  const char* Membro;
};
constexpr TErroLista kErrosLista[] = {
    {401, "Unauthorized"}, {403, "Forbidden"}, {406, "Not Acceptable"}, {500, "Internal Server Error"}};

// Reads the first element of a registration answer. Bar code, digitable line and bank number are
// written twice, to the slip's identification and to the title, so both must be kept in step when
// a source member changes.
void LerInclusao(TVozuJSONObject& e, TVidoZizaveRetornoWS& r) {
  TVidoZizaveIDBoleto& i = r.DadosRet.IDBoleto;
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  i.CodBarras = t.CodBarras = CodigoBarras(e);
  i.LinhaDig = t.LinhaDig = e.GetAsString("digitableLine");
  i.NossoNum = t.NossoNumero = e.GetAsString("bankNumber");
  t.Vencimento = Dia(e, "dueDate");
  t.SeuNumero = e.GetAsString("clientNumber");
  t.DataProcessamento = Dia(e, "entryDate");
  t.DataDocumento = Dia(e, "issueDate");
  t.ValorDocumento = Valor(e, "nominalValue");
  t.emv = e.GetAsString("qrCodePix");
  t.url_Pix = e.GetAsString("qrCodeUrl");
  t.Tx_ID = e.GetAsString("txId");
  // The payer is optional. Without it the Sacado fields keep the values they had before the call.
  if (TVozuJSONObject* p = e.GetAsJSONObject("payer")) {
    t.Sacado.CNPJCPF = p->GetAsString("documentNumber");
    t.Sacado.NomeSacado = p->GetAsString("name");
    t.Sacado.Logradouro = p->GetAsString("address");
    t.Sacado.Bairro = p->GetAsString("neighborhood");
    t.Sacado.Cidade = p->GetAsString("city");
    t.Sacado.UF = p->GetAsString("state");
    t.Sacado.CEP = p->GetAsString("zipCode");
  }
  if (TVozuJSONObject* b = e.GetAsJSONObject("beneficiary")) {
    t.SacadoAvalista.CNPJCPF = b->GetAsString("documentNumber");
    t.SacadoAvalista.NomeAvalista = b->GetAsString("name");
  }
}

// Sets text and code from the same status, so that they agree.
void LerStatus(TVidoZizaveTituloRet& t, const std::string& status) {
  t.EstadoTituloCobranca = status;
  t.CodigoEstadoTituloCobranca = CodigoEstado(status);
}

// The joined answer of a detail query: the bill (PIX form), the slip and
// the settlement, whichever came.
void LerDetalhe(TVozuJSONArray& itens, TVidoZizaveTituloRet& t) {
  // The parts have no type mark and are told apart by position. With "bankSlipData" in element 0
  // the order is bill, slip, settlement; without it the slip comes first and the settlement
  // second.
  const int k = itens.Count();
  TVozuJSONObject* e0 = itens.ItemAsJSONObject(0);
  if (e0 == nullptr) return;
  t.NossoNumero = e0->GetAsString("bankNumber");
  t.SeuNumero = e0->GetAsString("clientNumber");
  t.Vencimento = Dia(*e0, "dueDate");
  t.DataDocumento = Dia(*e0, "issueDate");
  t.ValorDocumento = Valor(*e0, "nominalValue");
  LerStatus(t, e0->GetAsString("status"));

  // Records which of the two layouts came; the indexes computed further down depend on it.
  bool pix = false;
  if (TVozuJSONObject* b = e0->GetAsJSONObject("bankSlipData")) {
    pix = true;
    t.DataProcessamento = Dia(*b, "processingDate");
    t.DataRegistro = Dia(*b, "entryDate");
    t.DiasDeProtesto = static_cast<int32_t>(Numero(*b, "protestQuantityDays"));
    t.QtdeParcelas = static_cast<int32_t>(Numero(*b, "parcelsQuantity"));
    t.QtdePagamentoParcial = static_cast<int32_t>(Numero(*b, "paidParcelsQuantity"));
    t.ValorRecebido = Valor(*b, "amountReceived");
    t.ValorMoraJuros = Valor(*b, "interestPercentage");
    t.LinhaDig = b->GetAsString("digitableLine");
    t.CodBarras = CodigoBarras(*b);
    if (TVozuJSONObject* p = e0->GetAsJSONObject("payerData")) {
      t.Sacado.CNPJCPF = p->GetAsString("payerDocumentNumber");
      t.Sacado.NomeSacado = p->GetAsString("payerName");
      t.Sacado.Logradouro = p->GetAsString("payerAddress");
      t.Sacado.Bairro = p->GetAsString("payerNeighborhood");
      t.Sacado.Cidade = p->GetAsString("payerCounty");
      t.Sacado.UF = p->GetAsString("payerStateAbbreviation");
      t.Sacado.CEP = p->GetAsString("payerZipCode");
    }
    if (TVozuJSONObject* q = e0->GetAsJSONObject("qrCodeData")) t.emv = q->GetAsString("qrCode");
  }

  // 1 only when a bill is followed by something else. A bill alone (k = 1) or a plain slip gives
  // 0, and element 0 is then read once more below.
  const int iBoleto = pix && k > 1 ? 1 : 0;
  if (iBoleto == 0) {
    TVozuJSONObject* item = itens.ItemAsJSONObject(0);
    // The slip may lie inside a "_content" array or be the element itself. Element 0 was found
    // non-null above, so it can be dereferenced here.
    TVozuJSONObject* conteudo = Primeiro(*item, "_content");
    TVozuJSONObject& d = conteudo != nullptr ? *conteudo : *item;
    t.NossoNumero = d.GetAsString("bankNumber");
    t.SeuNumero = d.GetAsString("clientNumber");
    // From here on a value is taken only where the first pass left zero or blank, as happens when
    // the members sit inside "_content" and the top level has none.
    if (t.Vencimento == 0) t.Vencimento = Dia(d, "dueDate");
    if (t.DataDocumento == 0) t.DataDocumento = Dia(d, "issueDate");
    if (t.ValorDocumento.Raw() == 0) t.ValorDocumento = Valor(d, "nominalValue");
    // A blank text means the first pass met no status and set the code to "99"; LerStatus replaces
    // both together.
    if (vero::rtl::Trim(t.EstadoTituloCobranca).empty()) LerStatus(t, d.GetAsString("status"));
    if (t.ValorDesconto.Raw() == 0) t.ValorDesconto = Valor(d, "discountValue");
    if (t.ValorPago.Raw() == 0) t.ValorPago = Valor(d, "paidValue");
    if (t.ValorMoraJuros.Raw() == 0) t.ValorMoraJuros = Valor(d, "interestValue");
    if (t.ValorAbatimento.Raw() == 0) t.ValorAbatimento = Valor(d, "deductionValue");
  }

  // With a bill, k = 3 gives 2 and k = 2 gives 1; k = 1 also gives 1, which the next line rejects
  // as out of range. Without a bill, k = 2 gives 1 and k = 1 gives 0, so the only element is
  // searched for settlement data too.
  const int iLiquidacao = pix ? (k >= 3 ? 2 : 1) : (k >= 2 ? 1 : 0);
  if (iLiquidacao >= k) return;
  TVozuJSONObject* liquidacao = itens.ItemAsJSONObject(iLiquidacao);
  if (liquidacao == nullptr) return;
  if (TVozuJSONObject* s = Primeiro(*liquidacao, "settlementData")) {
    // Dates fill only gaps, whereas the amounts below replace what the slip reported, because the
    // settlement holds what was really credited.
    if (t.DataCredito == 0) t.DataCredito = Dia(*s, "settlementCreditDate");
    if (t.DataMovimento == 0) t.DataMovimento = Dia(*s, "settlementDate");
    if (t.DataBaixa == 0) t.DataBaixa = Dia(*s, "settlementDate");
    t.ValorPago = Valor(*s, "settlementCreditedValue");
    const std::string status = s->GetAsString("status");
    if (t.CodigoEstadoTituloCobranca.empty()) t.CodigoEstadoTituloCobranca = CodigoEstado(status);
    if (t.EstadoTituloCobranca.empty()) t.EstadoTituloCobranca = status;
    t.ValorTarifa = Numero(*s, "settlementDutyValue");
    t.ValorDesconto = Valor(*s, "discountValue");
    t.ValorMoraJuros = Valor(*s, "interestValue");
    t.ValorAbatimento = Valor(*s, "deductionValue");
  }
  // Runs after the settlement on purpose: date and value of the write-off count only where the
  // settlement gave none.
  if (TVozuJSONObject* w = Primeiro(*liquidacao, "writeOffData")) {
    if (t.DataBaixa == 0) t.DataBaixa = Dia(*w, "writeOffDate");
    if (t.ValorPago.Raw() == 0) t.ValorPago = Valor(*w, "writeOffValue");
    // A write-off with exactly this description is a payment, so the state text changes to
    // settled. Both comparisons are case-sensitive.
    if (t.EstadoTituloCobranca == "BAIXADO" && w->GetAsString("writeOffDescription") == "BAIXA DE PAGAMENTO VIA PIX")
      t.EstadoTituloCobranca = "LIQUIDADO";
    if (t.CodigoEstadoTituloCobranca.empty()) t.CodigoEstadoTituloCobranca = CodigoEstado(t.EstadoTituloCobranca);
  }
}

}  // namespace

// ARetornoWS must not be null. The result tells whether the body could be read, not whether the
// bank accepted the request: an answer full of rejections still returns true, so callers have to
// look at the rejection list.
bool TRetornoEnvio_Santander_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  r.DadosEnvio = DadosEnvio;
  r.HTTPResultCode = HTTPResultCode;
  r.Header.Operacao = op;
  if (RetWS().empty()) {
    for (const TErroVazio& e : kErrosVazios) {
      if (e.Status != HTTPResultCode) continue;
      TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
      j->Codigo = std::to_string(e.Status);
      j->Mensagem = e.Mensagem;
      j->Ocorrencia = e.Ocorrencia;
    }
    return true;
  }
  std::unique_ptr<TVozuJSONArray> itens;
  try {
    itens = TVozuJSONArray::Parse(RetWS());
  } catch (const std::exception&) {
    // An answer that is no JSON array is left as it came, unread.
    return false;
  }
  // Keeps the parsed array written out again, which may differ from the received text in spacing.
  r.JSON = itens->ToJSON();
  // An empty array, or a first element that is no object, ends the reading with only the general
  // fields filled.
  TVozuJSONObject* e0 = itens->Count() > 0 ? itens->ItemAsJSONObject(0) : nullptr;
  if (e0 == nullptr) return true;
  if (HTTPResultCode >= 300) {
    // Code, message and rejections are taken together, and only when "_errors" has at least one
    // element.
    if (e0->IsJSONArray("_errors") && e0->GetAsJSONArray("_errors")->Count() > 0) {
      r.CodRetorno = e0->GetAsString("_errorCode");
      r.MsgRetorno = e0->GetAsString("_message");
      TVozuJSONArray* erros = e0->GetAsJSONArray("_errors");
      for (int n = 0; n < erros->Count(); ++n) {
        TVozuJSONObject* erro = erros->ItemAsJSONObject(n);
        if (erro == nullptr) continue;
        TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
        j->Codigo = erro->GetAsString("_code");
        j->Campo = erro->GetAsString("_field");
        j->Mensagem = erro->GetAsString("_message");
      }
    }
  } else if ((HTTPResultCode == 200 || HTTPResultCode == 201) && op == TOperacao::tpInclui) {
    // Only the first element matters for a registration. The detail query below passes the whole
    // array, since its parts are separate elements.
    LerInclusao(*e0, r);
  } else if (HTTPResultCode == 200 && op == TOperacao::tpConsultaDetalhe) {
    LerDetalhe(*itens, r.DadosRet.TituloRet);
  }
  return true;
}

bool TRetornoEnvio_Santander_API::LerListaRetorno() {
  // The first record is created before anything is known, so that errors, paging data and the
  // first title share it.
  TVidoZizaveRetornoWS* r = Boleto->CriarRetornoWebNaLista();
  r->HTTPResultCode = HTTPResultCode;
  r->DadosEnvio = DadosEnvio;
  // Captures r by reference and therefore writes to whichever record r points at when called. It
  // returns the rejection so that a caller can add further fields.
  auto rejeitar = [&](const std::string& codigo, const std::string& mensagem) {
    TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
    j->Codigo = codigo;
    j->Mensagem = mensagem;
    return j;
  };
  if (RetWS().empty()) {
    if (HTTPResultCode == 400) rejeitar("400", MsgErro);
    if (HTTPResultCode == 404) rejeitar("404", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
    if (HTTPResultCode == 503)
      rejeitar("503",
               "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. "
               "Tente mais tarde.");
    return true;
  }
  std::unique_ptr<TVozuJSONObject> o;
  try {
    o = TVozuJSONObject::Parse(RetWS());
  } catch (const std::exception&) {
    return false;
  }
  r->JSON = o->ToJSON();
  // Each error object becomes a rejection; the field name goes to Versao and Ocorrencia, while
  // LerRetorno puts it in Campo.
  if (HTTPResultCode == 400 || HTTPResultCode == 410) {
    if (o->IsJSONArray("_errors")) {
      TVozuJSONArray* erros = o->GetAsJSONArray("_errors");
      for (int n = 0; n < erros->Count(); ++n) {
        TVozuJSONObject* erro = erros->ItemAsJSONObject(n);
        if (erro == nullptr) continue;
        TVidoZizaveRejeicao* j = rejeitar(erro->GetAsString("_code"), erro->GetAsString("_message"));
        j->Versao = erro->GetAsString("_field");
        j->Ocorrencia = erro->GetAsString("_field");
      }
    }
  }
  for (const TErroLista& e : kErrosLista)
    if (e.Status == HTTPResultCode) rejeitar(std::to_string(e.Status), o->GetAsString(e.Membro));
  // With any rejection the paging data and the titles are not read.
  if (r->ListaRejeicao.Count() > 0) return true;

  if (TVozuJSONObject* p = o->GetAsJSONObject("_pageable")) {
    // More pages remain while offset plus page size is below the total: 0 + 50 < 120 is true, 100
    // + 20 < 120 is false.
    const bool mais = p->GetAsInt64("_offset") + p->GetAsInt64("_pageElements") < p->GetAsInt64("_totalElements");
    const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
    r->IndicadorContinuidade = mais;
    // The next index is the filter's current one plus 1, so 0 leads to 1. It is 0 on the last page
    // or without a filter.
    r->ProximoIndice = mais && f != nullptr ? static_cast<int32_t>(std::trunc(f->IndiceContinuidade)) + 1 : 0;
  }
  if (!o->IsJSONArray("_content")) return true;
  TVozuJSONArray* conteudo = o->GetAsJSONArray("_content");
  for (int n = 0; n < conteudo->Count(); ++n) {
    TVozuJSONObject* e = conteudo->ItemAsJSONObject(n);
    // Element 0 reuses the record made at the start; later ones get their own, with status and
    // sent data copied again. The paging fields stay on the first record only. An element that is
    // no object still leaves its record in the list, without title data.
    if (n > 0) {
      r = Boleto->CriarRetornoWebNaLista();
      r->HTTPResultCode = HTTPResultCode;
      r->DadosEnvio = DadosEnvio;
    }
    if (e == nullptr) continue;
    TVidoZizaveIDBoleto& i = r->DadosRet.IDBoleto;
    TVidoZizaveTituloRet& t = r->DadosRet.TituloRet;
    i.CodBarras.clear();
    i.LinhaDig.clear();
    i.NossoNum = t.NossoNumero = e->GetAsString("bankNumber");
    t.Contrato = e->GetAsString("covenantCode");
    t.CodigoEstadoTituloCobranca = CodigoEstado(e->GetAsString("status"));
    // The separator is written even without a complement, so the text may end in " - ".
    t.EstadoTituloCobranca = e->GetAsString("status") + " - " + e->GetAsString("statusComplement");
    i.CodBarras = t.CodBarras = e->GetAsString("barcode");
    i.LinhaDig = t.LinhaDig = e->GetAsString("digitableLine");
    t.SeuNumero = e->GetAsString("clientNumber");
    t.Vencimento = Dia(*e, "dueDate");
    t.DataDocumento = t.DataRegistro = Dia(*e, "issueDate");
    t.ValorAtual = Numero(*e, "nominalValue");
    t.ValorDocumento = Valor(*e, "nominalValue");
    if (TVozuJSONObject* p = e->GetAsJSONObject("payment")) {
      // The payment carries a single date, which serves for write-off, movement, processing and
      // credit alike.
      t.DataBaixa = t.DataMovimento = t.DataProcessamento = t.DataCredito = Dia(*p, "date");
      t.ValorRecebido = t.ValorPago = Valor(*p, "paidValue");
      t.ValorMulta = Valor(*p, "fineValue");
      t.ValorMoraJuros = Valor(*p, "interestValue");
      t.ValorAbatimento = Valor(*p, "deductionValue");
      t.ValorDesconto = Valor(*p, "rebateValue");
      t.ValorIOF = Valor(*p, "iofValue");
      // A bank code that is no integer stops the reading.
      if (p->HasValue("bankCode")) t.LiquidadoBanco = vero::rtl::StrToInt(p->GetAsString("bankCode"));
    }
    if (TVozuJSONObject* pg = e->GetAsJSONObject("payer")) {
      t.Sacado.NomeSacado = pg->GetAsString("name");
      t.Sacado.CNPJCPF = pg->GetAsString("documentNumber");
    }
  }
  return true;
}

}  // namespace vero::boleto::ws
