#include <cmath>
#include <cstdlib>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/JsonMembros.h"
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

std::string CodigoEstado(const std::string& status) {
  const std::string s = vero::rtl::UpperCase(status);
  for (const TEstado& e : kEstados)
    if (s == e.Texto) return e.Codigo;
  return "99";
}

TDateTime Dia(const TVozuJSONObject& o, const char* nome) {
  return vero::foundation::TextoParaDataHoraDef(o.GetAsString(nome), 0, "yyyy-mm-dd");
}
double Numero(const TVozuJSONObject& o, const char* nome) { return std::strtod(o.GetAsString(nome).c_str(), nullptr); }
Currency Valor(const TVozuJSONObject& o, const char* nome) { return Currency::FromDouble(Numero(o, nome)); }
std::string CodigoBarras(const TVozuJSONObject& o) {
  return o.GetAsString(o.HasValue("barCode") ? "barCode" : "barcode");
}

// The first object of an array member, or null.
TVozuJSONObject* Primeiro(TVozuJSONObject& o, const char* nome) {
  if (!o.IsJSONArray(nome)) return nullptr;
  TVozuJSONArray* a = o.GetAsJSONArray(nome);
  return a->Count() > 0 ? a->ItemAsJSONObject(0) : nullptr;
}

struct TErroVazio {
  int Status;
  const char* Mensagem;
  const char* Ocorrencia;
};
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
  const char* Membro;
};
constexpr TErroLista kErrosLista[] = {
    {401, "Unauthorized"}, {403, "Forbidden"}, {406, "Not Acceptable"}, {500, "Internal Server Error"}};

using R = TMembroLido<TVidoZizaveRetornoWS>;
using T = TMembroLido<TVidoZizaveTituloRet>;
using E = TMembroLido<TVidoZizaveRejeicao>;
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, [[maybe_unused]] const char* n)
#define LERT [](TVidoZizaveTituloRet & t, TVozuJSONObject & o, [[maybe_unused]] const char* n)
#define LERE [](TVidoZizaveRejeicao & e, TVozuJSONObject & o, [[maybe_unused]] const char* n)

// An object member read by its own rows; absent, nothing is read.
template <typename C, size_t N>
void LerObjeto(C& ADestino, TVozuJSONObject& o, const char* n, const TMembroLido<C> (&ALinhas)[N]) {
  if (TVozuJSONObject* p = o.GetAsJSONObject(n)) LerMembros<C>(ADestino, *p, ALinhas);
}
// The first object of an array member read by its rows.
template <typename C, size_t N>
void LerPrimeiro(C& ADestino, TVozuJSONObject& o, const char* n, const TMembroLido<C> (&ALinhas)[N]) {
  if (TVozuJSONObject* p = Primeiro(o, n)) LerMembros<C>(ADestino, *p, ALinhas);
}

constexpr R kPagadorInclusao[] = {
    {"documentNumber", LER { r.DadosRet.TituloRet.Sacado.CNPJCPF = o.GetAsString(n); }},
    {"name", LER { r.DadosRet.TituloRet.Sacado.NomeSacado = o.GetAsString(n); }},
    {"address", LER { r.DadosRet.TituloRet.Sacado.Logradouro = o.GetAsString(n); }},
    {"neighborhood", LER { r.DadosRet.TituloRet.Sacado.Bairro = o.GetAsString(n); }},
    {"city", LER { r.DadosRet.TituloRet.Sacado.Cidade = o.GetAsString(n); }},
    {"state", LER { r.DadosRet.TituloRet.Sacado.UF = o.GetAsString(n); }},
    {"zipCode", LER { r.DadosRet.TituloRet.Sacado.CEP = o.GetAsString(n); }},
};

constexpr R kAvalistaInclusao[] = {
    {"documentNumber", LER { r.DadosRet.TituloRet.SacadoAvalista.CNPJCPF = o.GetAsString(n); }},
    {"name", LER { r.DadosRet.TituloRet.SacadoAvalista.NomeAvalista = o.GetAsString(n); }},
};

constexpr R kInclusao[] = {
    // Spelled "barCode" or "barcode".
    {"barCode", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = CodigoBarras(o); }},
    {"digitableLine", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"bankNumber", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"dueDate", LER { r.DadosRet.TituloRet.Vencimento = Dia(o, n); }},
    {"clientNumber", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"entryDate", LER { r.DadosRet.TituloRet.DataProcessamento = Dia(o, n); }},
    {"issueDate", LER { r.DadosRet.TituloRet.DataDocumento = Dia(o, n); }},
    {"nominalValue", LER { r.DadosRet.TituloRet.ValorDocumento = Valor(o, n); }},
    {"qrCodePix", LER { r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
    {"qrCodeUrl", LER { r.DadosRet.TituloRet.url_Pix = o.GetAsString(n); }},
    {"txId", LER { r.DadosRet.TituloRet.Tx_ID = o.GetAsString(n); }},
    {"payer", LER { LerObjeto(r, o, n, kPagadorInclusao); }},
    {"beneficiary", LER { LerObjeto(r, o, n, kAvalistaInclusao); }},
};

void LerStatus(TVidoZizaveTituloRet& t, const std::string& status) {
  t.EstadoTituloCobranca = status;
  t.CodigoEstadoTituloCobranca = CodigoEstado(status);
}

// The detail's first item.
constexpr T kDetalheTitulo[] = {
    {"bankNumber", LERT { t.NossoNumero = o.GetAsString(n); }},
    {"clientNumber", LERT { t.SeuNumero = o.GetAsString(n); }},
    {"dueDate", LERT { t.Vencimento = Dia(o, n); }},
    {"issueDate", LERT { t.DataDocumento = Dia(o, n); }},
    {"nominalValue", LERT { t.ValorDocumento = Valor(o, n); }},
    {"status", LERT { LerStatus(t, o.GetAsString(n)); }},
};

// The bill's slip data (PIX form).
constexpr T kDadosBoleto[] = {
    {"processingDate", LERT { t.DataProcessamento = Dia(o, n); }},
    {"entryDate", LERT { t.DataRegistro = Dia(o, n); }},
    {"protestQuantityDays", LERT { t.DiasDeProtesto = static_cast<int32_t>(Numero(o, n)); }},
    {"parcelsQuantity", LERT { t.QtdeParcelas = static_cast<int32_t>(Numero(o, n)); }},
    {"paidParcelsQuantity", LERT { t.QtdePagamentoParcial = static_cast<int32_t>(Numero(o, n)); }},
    {"amountReceived", LERT { t.ValorRecebido = Valor(o, n); }},
    {"interestPercentage", LERT { t.ValorMoraJuros = Valor(o, n); }},
    {"digitableLine", LERT { t.LinhaDig = o.GetAsString(n); }},
    {"barCode", LERT { t.CodBarras = CodigoBarras(o); }},
};

constexpr T kPagadorBoleto[] = {
    {"payerDocumentNumber", LERT { t.Sacado.CNPJCPF = o.GetAsString(n); }},
    {"payerName", LERT { t.Sacado.NomeSacado = o.GetAsString(n); }},
    {"payerAddress", LERT { t.Sacado.Logradouro = o.GetAsString(n); }},
    {"payerNeighborhood", LERT { t.Sacado.Bairro = o.GetAsString(n); }},
    {"payerCounty", LERT { t.Sacado.Cidade = o.GetAsString(n); }},
    {"payerStateAbbreviation", LERT { t.Sacado.UF = o.GetAsString(n); }},
    {"payerZipCode", LERT { t.Sacado.CEP = o.GetAsString(n); }},
};

constexpr T kQrCode[] = {
    {"qrCode", LERT { t.emv = o.GetAsString(n); }},
};

// The slip item: what the bill gave is kept.
constexpr T kDetalheBoleto[] = {
    {"bankNumber", LERT { t.NossoNumero = o.GetAsString(n); }},
    {"clientNumber", LERT { t.SeuNumero = o.GetAsString(n); }},
    {"dueDate", LERT { if (t.Vencimento == 0) t.Vencimento = Dia(o, n); }},
    {"issueDate", LERT { if (t.DataDocumento == 0) t.DataDocumento = Dia(o, n); }},
    {"nominalValue", LERT { if (t.ValorDocumento.Raw() == 0) t.ValorDocumento = Valor(o, n); }},
    {"status", LERT { if (vero::rtl::Trim(t.EstadoTituloCobranca).empty()) LerStatus(t, o.GetAsString(n)); }},
    {"discountValue", LERT { if (t.ValorDesconto.Raw() == 0) t.ValorDesconto = Valor(o, n); }},
    {"paidValue", LERT { if (t.ValorPago.Raw() == 0) t.ValorPago = Valor(o, n); }},
    {"interestValue", LERT { if (t.ValorMoraJuros.Raw() == 0) t.ValorMoraJuros = Valor(o, n); }},
    {"deductionValue", LERT { if (t.ValorAbatimento.Raw() == 0) t.ValorAbatimento = Valor(o, n); }},
};

constexpr T kLiquidacao[] = {
    {"settlementCreditDate", LERT { if (t.DataCredito == 0) t.DataCredito = Dia(o, n); }},
    {"settlementDate", LERT {
       if (t.DataMovimento == 0) t.DataMovimento = Dia(o, n);
       if (t.DataBaixa == 0) t.DataBaixa = Dia(o, n);
     }},
    {"settlementCreditedValue", LERT { t.ValorPago = Valor(o, n); }},
    {"status", LERT {
       const std::string status = o.GetAsString(n);
       if (t.CodigoEstadoTituloCobranca.empty()) t.CodigoEstadoTituloCobranca = CodigoEstado(status);
       if (t.EstadoTituloCobranca.empty()) t.EstadoTituloCobranca = status;
     }},
    {"settlementDutyValue", LERT { t.ValorTarifa = Numero(o, n); }},
    {"discountValue", LERT { t.ValorDesconto = Valor(o, n); }},
    {"interestValue", LERT { t.ValorMoraJuros = Valor(o, n); }},
    {"deductionValue", LERT { t.ValorAbatimento = Valor(o, n); }},
};

constexpr T kBaixa[] = {
    {"writeOffDate", LERT { if (t.DataBaixa == 0) t.DataBaixa = Dia(o, n); }},
    {"writeOffValue", LERT { if (t.ValorPago.Raw() == 0) t.ValorPago = Valor(o, n); }},
    // A write-off by PIX payment is a settlement.
    {"writeOffDescription", LERT {
       if (t.EstadoTituloCobranca == "BAIXADO" && o.GetAsString(n) == "BAIXA DE PAGAMENTO VIA PIX")
         t.EstadoTituloCobranca = "LIQUIDADO";
       if (t.CodigoEstadoTituloCobranca.empty()) t.CodigoEstadoTituloCobranca = CodigoEstado(t.EstadoTituloCobranca);
     }},
};

constexpr T kFechoLiquidacao[] = {
    {"settlementData", LERT { LerPrimeiro(t, o, n, kLiquidacao); }},
    {"writeOffData", LERT { LerPrimeiro(t, o, n, kBaixa); }},
};

// The joined answer of a detail query: the bill (PIX form), the slip and
// the settlement, whichever came.
void LerDetalhe(TVozuJSONArray& itens, TVidoZizaveTituloRet& t) {
  const int k = itens.Count();
  TVozuJSONObject* e0 = itens.ItemAsJSONObject(0);
  if (e0 == nullptr) return;
  LerMembros<TVidoZizaveTituloRet>(t, *e0, kDetalheTitulo);

  const bool pix = e0->GetAsJSONObject("bankSlipData") != nullptr;
  if (pix) {
    LerObjeto(t, *e0, "bankSlipData", kDadosBoleto);
    LerObjeto(t, *e0, "payerData", kPagadorBoleto);
    LerObjeto(t, *e0, "qrCodeData", kQrCode);
  }

  const int iBoleto = pix && k > 1 ? 1 : 0;
  if (iBoleto == 0) {
    TVozuJSONObject* conteudo = Primeiro(*e0, "_content");
    LerMembros<TVidoZizaveTituloRet>(t, conteudo != nullptr ? *conteudo : *e0, kDetalheBoleto);
  }

  const int iLiquidacao = pix ? (k >= 3 ? 2 : 1) : (k >= 2 ? 1 : 0);
  if (iLiquidacao >= k) return;
  if (TVozuJSONObject* liquidacao = itens.ItemAsJSONObject(iLiquidacao))
    LerMembros<TVidoZizaveTituloRet>(t, *liquidacao, kFechoLiquidacao);
}

constexpr E kErro[] = {
    {"_code", LERE { e.Codigo = o.GetAsString(n); }},
    {"_field", LERE { e.Campo = o.GetAsString(n); }},
    {"_message", LERE { e.Mensagem = o.GetAsString(n); }},
};

constexpr E kErroLista[] = {
    {"_code", LERE { e.Codigo = o.GetAsString(n); }},
    {"_message", LERE { e.Mensagem = o.GetAsString(n); }},
    {"_field", LERE { e.Versao = e.Ocorrencia = o.GetAsString(n); }},
};

constexpr R kPagamento[] = {
    {"date", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       t.DataBaixa = t.DataMovimento = t.DataProcessamento = t.DataCredito = Dia(o, n);
     }},
    {"paidValue", LER { r.DadosRet.TituloRet.ValorRecebido = r.DadosRet.TituloRet.ValorPago = Valor(o, n); }},
    {"fineValue", LER { r.DadosRet.TituloRet.ValorMulta = Valor(o, n); }},
    {"interestValue", LER { r.DadosRet.TituloRet.ValorMoraJuros = Valor(o, n); }},
    {"deductionValue", LER { r.DadosRet.TituloRet.ValorAbatimento = Valor(o, n); }},
    {"rebateValue", LER { r.DadosRet.TituloRet.ValorDesconto = Valor(o, n); }},
    {"iofValue", LER { r.DadosRet.TituloRet.ValorIOF = Valor(o, n); }},
    // A bank code that is no integer stops the reading.
    {"bankCode", LER {
       if (o.HasValue(n)) r.DadosRet.TituloRet.LiquidadoBanco = vero::rtl::StrToInt(o.GetAsString(n));
     }},
};

constexpr R kPagadorLista[] = {
    {"name", LER { r.DadosRet.TituloRet.Sacado.NomeSacado = o.GetAsString(n); }},
    {"documentNumber", LER { r.DadosRet.TituloRet.Sacado.CNPJCPF = o.GetAsString(n); }},
};

constexpr R kItemLista[] = {
    {"bankNumber", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"covenantCode", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"status", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       t.CodigoEstadoTituloCobranca = CodigoEstado(o.GetAsString(n));
       t.EstadoTituloCobranca = o.GetAsString(n) + " - " + o.GetAsString("statusComplement");
     }},
    {"barcode", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"digitableLine", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"clientNumber", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dueDate", LER { r.DadosRet.TituloRet.Vencimento = Dia(o, n); }},
    {"issueDate", LER { r.DadosRet.TituloRet.DataDocumento = r.DadosRet.TituloRet.DataRegistro = Dia(o, n); }},
    {"nominalValue", LER {
       r.DadosRet.TituloRet.ValorAtual = Numero(o, n);
       r.DadosRet.TituloRet.ValorDocumento = Valor(o, n);
     }},
    {"payment", LER { LerObjeto(r, o, n, kPagamento); }},
    {"payer", LER { LerObjeto(r, o, n, kPagadorLista); }},
};

#undef LER
#undef LERT
#undef LERE

}  // namespace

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
  r.JSON = itens->ToJSON();
  TVozuJSONObject* e0 = itens->Count() > 0 ? itens->ItemAsJSONObject(0) : nullptr;
  if (e0 == nullptr) return true;
  if (HTTPResultCode >= 300) {
    if (e0->IsJSONArray("_errors") && e0->GetAsJSONArray("_errors")->Count() > 0) {
      r.CodRetorno = e0->GetAsString("_errorCode");
      r.MsgRetorno = e0->GetAsString("_message");
      TVozuJSONArray* erros = e0->GetAsJSONArray("_errors");
      for (int n = 0; n < erros->Count(); ++n) {
        TVozuJSONObject* erro = erros->ItemAsJSONObject(n);
        if (erro == nullptr) continue;
        LerMembros<TVidoZizaveRejeicao>(*r.CriarRejeicaoLista(), *erro, kErro);
      }
    }
  } else if ((HTTPResultCode == 200 || HTTPResultCode == 201) && op == TOperacao::tpInclui) {
    LerMembros<TVidoZizaveRetornoWS>(r, *e0, kInclusao);
  } else if (HTTPResultCode == 200 && op == TOperacao::tpConsultaDetalhe) {
    LerDetalhe(*itens, r.DadosRet.TituloRet);
  }
  return true;
}

bool TRetornoEnvio_Santander_API::LerListaRetorno() {
  TVidoZizaveRetornoWS* r = Boleto->CriarRetornoWebNaLista();
  r->HTTPResultCode = HTTPResultCode;
  r->DadosEnvio = DadosEnvio;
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
  if (HTTPResultCode == 400 || HTTPResultCode == 410) {
    if (o->IsJSONArray("_errors")) {
      TVozuJSONArray* erros = o->GetAsJSONArray("_errors");
      for (int n = 0; n < erros->Count(); ++n) {
        TVozuJSONObject* erro = erros->ItemAsJSONObject(n);
        if (erro == nullptr) continue;
        LerMembros<TVidoZizaveRejeicao>(*r->CriarRejeicaoLista(), *erro, kErroLista);
      }
    }
  }
  for (const TErroLista& e : kErrosLista)
    if (e.Status == HTTPResultCode) rejeitar(std::to_string(e.Status), o->GetAsString(e.Membro));
  if (r->ListaRejeicao.Count() > 0) return true;

  if (TVozuJSONObject* p = o->GetAsJSONObject("_pageable")) {
    const bool mais = p->GetAsInt64("_offset") + p->GetAsInt64("_pageElements") < p->GetAsInt64("_totalElements");
    const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
    r->IndicadorContinuidade = mais;
    r->ProximoIndice = mais && f != nullptr ? static_cast<int32_t>(std::trunc(f->IndiceContinuidade)) + 1 : 0;
  }
  if (!o->IsJSONArray("_content")) return true;
  TVozuJSONArray* conteudo = o->GetAsJSONArray("_content");
  for (int n = 0; n < conteudo->Count(); ++n) {
    TVozuJSONObject* e = conteudo->ItemAsJSONObject(n);
    if (n > 0) {
      r = Boleto->CriarRetornoWebNaLista();
      r->HTTPResultCode = HTTPResultCode;
      r->DadosEnvio = DadosEnvio;
    }
    if (e == nullptr) continue;
    LerMembros<TVidoZizaveRetornoWS>(*r, *e, kItemLista);
  }
  return true;
}

}  // namespace vero::boleto::ws
