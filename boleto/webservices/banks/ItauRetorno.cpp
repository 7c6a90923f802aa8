/*
 * Turns Itau's JSON answers into result records. LerRetorno fills the record it is given from the
 * answer to one registration or detail query, while LerListaRetorno adds a record to the boleto's
 * list for each title or accepted movement. Both lean on tables that pair a JSON member's name
 * with a lambda storing it, run through LerMembros, and on small helpers for the payer, the
 * write-off and nested arrays. Errors reported by the bank become entries in the record's
 * rejection list, and a filled list usually ends the reading early. An exception inside either
 * method is turned into a false result.
 */
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/banks/Itau.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

// Codigo is whatever the table yields for Texto: a state code in kEstados, a readable description
// in kMovimentos.
struct TPar {
  const char* Texto;
  const char* Codigo;
};

// Serves both vocabularies of the bank: the phrases of the title queries and the short status
// letters of the movements. Keys must be written in upper case, because CodigoEstado upper-cases
// the text before comparing. "Paga" becomes "PAGA" and yields "06".
constexpr TPar kEstados[] = {
    {"EM ABERTO", "01"}, {"E", "01"},  {"AGUARDANDO PAGAMENTO", "02"}, {"PAGO", "06"}, {"PAGA", "06"},
    {"L", "06"},         {"LC", "06"}, {"BAIXA POR TER SIDO LIQUIDADO", "10"}, {"BL", "10"},
    {"PAGAMENTO DEVOLVIDO", "08"}, {"EA", "99"}, {"TM", "29"}, {"BC", "32"}, {"TS", "34"},
    {"BAIXADO", "09"},   {"B", "09"},  {"BA", "09"},  {"BAIXADA", "09"},
};

// Keys are matched exactly as passed, so DescricaoMovimento relies on its caller having
// upper-cased the status. A status that is not listed gives an empty description.
constexpr TPar kMovimentos[] = {
    {"L", "Liquidado"},
    {"LC", "Liquidado em Cartório"},
    {"B", "Baixado"},
    {"E", "Entrada. Titulo Registrado"},
    {"EA", "Entrada por acerto.Alterado p desconto garantia"},
    {"BA", "Baixa Para Acerto"},
    {"BC", "Baixa por ter sido protestado"},
    {"BL", "Liquidado Bolecode"},
    {"TM", "Tarifa Manutenção Titulo Vencido"},
    {"TS", "Tarifa Sustação Protesto"},
};

// Linear search for an exact match, in which the first entry with the text wins. A miss returns
// outro, so the caller decides what an unknown text means.
std::string Procurar(const TPar* tabela, size_t n, const std::string& texto, const char* outro) {
  for (size_t i = 0; i < n; ++i)
    if (texto == tabela[i].Texto) return tabela[i].Codigo;
  return outro;
}
// An unknown text gives "99", the same code as the listed status "EA", so the code alone cannot
// tell the two apart; the text kept in EstadoTituloCobranca can.
std::string CodigoEstado(const std::string& s) {
  return Procurar(kEstados, std::size(kEstados), vero::rtl::UpperCase(s), "99");
}
std::string DescricaoMovimento(const std::string& s) { return Procurar(kMovimentos, std::size(kMovimentos), s, ""); }

// Amounts may come as numbers or as text with a point.
Currency Valor(TVozuJSONObject& o, const char* nome) { return Currency::FromDouble(LerDecimalJSON(o, nome)); }

// Runs f on the objects of the array called nome. A missing member, a member that is not an array
// and an element that is not an object are all passed over silently, so callers need no checks of
// their own.
template <typename F>
void Cada(TVozuJSONObject& o, const char* nome, F&& f) {
  TVozuJSONArray* a = o.IsJSONArray(nome) ? o.GetAsJSONArray(nome) : nullptr;
  if (a == nullptr) return;
  for (int i = 0; i < a->Count(); ++i)
    if (TVozuJSONObject* e = a->ItemAsJSONObject(i)) f(*e);
}

// Appends one entry to the record's rejections. LerRetorno and LerListaRetorno test
// ListaRejeicao.Count() afterwards, so calling this also decides whether the rest of the answer is
// read.
void Rejeitar(TVidoZizaveRetornoWS& r, const std::string& codigo, const std::string& mensagem) {
  TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
  j->Codigo = codigo;
  j->Mensagem = mensagem;
}

using R = TVidoZizaveRetornoWS;

// Returns a reference, so the table lambdas write straight into the record's title.
TVidoZizaveTituloRet& T(R& r) { return r.DadosRet.TituloRet; }

const TMembroLido<R> kEndereco[] = {
    {"nome_logradouro", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Sacado.Logradouro = o.GetAsString(n); }},
    {"nome_bairro", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Sacado.Bairro = o.GetAsString(n); }},
    {"nome_cidade", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Sacado.Cidade = o.GetAsString(n); }},
    {"sigla_UF", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Sacado.UF = o.GetAsString(n); }},
    {"numero_CEP", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Sacado.CEP = o.GetAsString(n); }},
};

// One element of "dados_individuais_boleto" in the detail and list answers.
const TMembroLido<R> kIndividual[] = {
    {"situacao_geral_boleto",
     [](R& r, TVozuJSONObject& o, const char* n) {
       T(r).EstadoTituloCobranca = o.GetAsString(n);
       // Derived from the text stored just above, so the two assignments must keep this order. "Em
       // Aberto" gives "01".
       T(r).CodigoEstadoTituloCobranca = CodigoEstado(T(r).EstadoTituloCobranca);
     }},
    {"numero_nosso_numero", [](R& r, TVozuJSONObject& o, const char* n) { T(r).NossoNumero = o.GetAsString(n); }},
    {"data_vencimento", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Vencimento = LerDataJSON(o, n); }},
    {"texto_seu_numero", [](R& r, TVozuJSONObject& o, const char* n) { T(r).SeuNumero = o.GetAsString(n); }},
    {"codigo_barras", [](R& r, TVozuJSONObject& o, const char* n) { T(r).CodBarras = o.GetAsString(n); }},
    {"numero_linha_digitavel", [](R& r, TVozuJSONObject& o, const char* n) { T(r).LinhaDig = o.GetAsString(n); }},
    {"valor_titulo", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorDocumento = Valor(o, n); }},
};

// The registration answer's element, after its identification.
const TMembroLido<R> kIndividualInclusao[] = {
    {"data_vencimento", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Vencimento = LerDataJSON(o, n); }},
    {"texto_seu_numero", [](R& r, TVozuJSONObject& o, const char* n) { T(r).SeuNumero = o.GetAsString(n); }},
};
// What the registration answer and the registered-titles list read alike.
const TMembroLido<R> kValoresIndividuais[] = {
    {"data_processamento", [](R& r, TVozuJSONObject& o, const char* n) { T(r).DataProcessamento = LerDataJSON(o, n); }},
    {"uso_banco", [](R& r, TVozuJSONObject& o, const char* n) { T(r).UsoBanco = o.GetAsString(n); }},
    {"valor_desconto", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorDesconto = Valor(o, n); }},
    {"valor_outra_deducao", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorDespesaCobranca = Valor(o, n); }},
    {"valor_juro_multa", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorMoraJuros = Valor(o, n); }},
    {"valor_outro_acrescimo", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorOutrosCreditos = Valor(o, n); }},
};
// These two append where the other tables overwrite: with several elements under one title, every
// text is kept.
const TMembroLido<R> kInformativos[] = {
    {"texto_informacao_cliente_beneficiario",
     [](R& r, TVozuJSONObject& o, const char* n) { T(r).Informativo.push_back(o.GetAsString(n)); }},
    {"local_pagamento", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Mensagem.push_back(o.GetAsString(n)); }},
};

// One element of "pagamentos_cobranca" in the detail answer (date-times).
const TMembroLido<R> kPagamentoDetalhe[] = {
    {"data_inclusao_pagamento",
     [](R& r, TVozuJSONObject& o, const char* n) {
       // The payment's inclusion date stands in for the credit date until the "historico" step of
       // LerRetorno finds the real one.
       T(r).DataProcessamento = T(r).DataCredito = o.GetAsISODateTime(n);
     }},
    {"valor_pago_total_cobranca", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorPago = Valor(o, n); }},
    {"valor_pago_multa_cobranca", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorMulta = Valor(o, n); }},
    {"valor_pago_juro_cobranca", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorMoraJuros = Valor(o, n); }},
    {"valor_pago_desconto_cobranca", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorDesconto = Valor(o, n); }},
    {"valor_pago_abatimento_cobranca",
     [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorAbatimento = Valor(o, n); }},
};

// One element of a movements list, after its status.
const TMembroLido<R> kMovimento[] = {
    {"nosso_numero",
     [](R& r, TVozuJSONObject& o, const char* n) {
       // The bank's number also serves as the record's identifier here, so all three fields hold
       // the same text.
       r.DadosRet.IDBoleto.Identificador = T(r).NossoNumero = r.DadosRet.IDBoleto.NossoNum = o.GetAsString(n);
     }},
    {"data_emissao", [](R& r, TVozuJSONObject& o, const char* n) { T(r).DataRegistro = LerDataJSON(o, n); }},
    {"seu_numero", [](R& r, TVozuJSONObject& o, const char* n) { T(r).SeuNumero = o.GetAsString(n); }},
    {"data_vencimento", [](R& r, TVozuJSONObject& o, const char* n) { T(r).Vencimento = LerDataJSON(o, n); }},
    {"valor_titulo", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorDocumento = Valor(o, n); }},
    {"data_movimentacao",
     [](R& r, TVozuJSONObject& o, const char* n) {
       // A movement gives a single date, which fills the processing, movement and credit dates
       // alike.
       T(r).DataProcessamento = T(r).DataMovimento = T(r).DataCredito = LerDataJSON(o, n);
     }},
    // Replaces the issue date read above.
    {"data_inclusao_titulo_cobranca",
     [](R& r, TVozuJSONObject& o, const char* n) { T(r).DataDocumento = T(r).DataRegistro = LerDataJSON(o, n); }},
    {"uso_banco", [](R& r, TVozuJSONObject& o, const char* n) { T(r).UsoBanco = o.GetAsString(n); }},
};
// Kept apart from kMovimento because LerListaRetorno reads it after the charge operations, right
// before adding ValorRecebido to the tariff.
const TMembroLido<R> kLiquido[] = {
    {"valor_liquido_lancado", [](R& r, TVozuJSONObject& o, const char* n) { T(r).ValorRecebido = Valor(o, n); }},
};

// Fills the payer from "pagador". Person and address are independent: either may be absent and the
// other is still read.
void LerPagador(TVozuJSONObject& b, R& r) {
  TVidoZizaveTituloRet& t = T(r);
  TVozuJSONObject* pagador = b.GetAsJSONObject("pagador");
  if (pagador == nullptr) return;
  if (TVozuJSONObject* pessoa = pagador->GetAsJSONObject("pessoa")) {
    t.Sacado.NomeSacado = pessoa->GetAsString("nome_pessoa");
    // The company name is only a fallback for an empty personal name.
    if (t.Sacado.NomeSacado.empty()) t.Sacado.NomeSacado = pessoa->GetAsString("nome_razao_social_pagador");
    // The person type chooses which member holds the tax number. Only "F" selects the individual's
    // number; any other value, an empty one included, reads the company's.
    if (TVozuJSONObject* tipo = pessoa->GetAsJSONObject("tipo_pessoa"))
      t.Sacado.CNPJCPF = tipo->GetAsString(tipo->GetAsString("codigo_tipo_pessoa") == "F"
                                               ? "numero_cadastro_pessoa_fisica"
                                               : "numero_cadastro_nacional_pessoa_juridica");
  }
  if (TVozuJSONObject* e = pagador->GetAsJSONObject("endereco")) LerMembros<R>(r, *e, kEndereco);
}

// Reads one individual title, then mirrors its number, digitable line and barcode into IDBoleto.
// The copies come from the title's fields, so LerMembros has to run first.
void LerIndividual(TVozuJSONObject& e, TVidoZizaveRetornoWS& r) {
  LerMembros<R>(r, e, kIndividual);
  TVidoZizaveTituloRet& t = T(r);
  r.DadosRet.IDBoleto.NossoNum = t.NossoNumero;
  r.DadosRet.IDBoleto.LinhaDig = t.LinhaDig;
  r.DadosRet.IDBoleto.CodBarras = t.CodBarras;
}

// Reads the write-off, if there is one. Callers run it last because it may replace the state read
// from "situacao_geral_boleto". The flag dataHora picks the date reader: true for the detail
// answer, false for the list.
void LerBaixa(TVozuJSONObject& b, TVidoZizaveTituloRet& t, bool dataHora) {
  TVozuJSONObject* x = b.GetAsJSONObject("baixa");
  if (x == nullptr) return;
  t.DataBaixa = dataHora ? x->GetAsISODateTime("data_inclusao_alteracao_baixa")
                         : LerDataJSON(*x, "data_inclusao_alteracao_baixa");
  // Replaces the whole message list, so any "local_pagamento" text that kInformativos appended
  // before is dropped in favour of the write-off reason.
  t.Mensagem.assign(1, x->GetAsString("motivo_baixa"));
  const std::string motivo = vero::rtl::UpperCase(x->GetAsString("motivo_baixa"));
  // Only this reason changes the title's state. CodigoEstado then turns it into "10", which sets a
  // title closed by payment apart from a plain write-off, "09".
  if (motivo == "BAIXA POR TER SIDO LIQUIDADO") {
    t.EstadoTituloCobranca = motivo;
    t.CodigoEstadoTituloCobranca = CodigoEstado(motivo);
  }
}

struct TErroHTTP {
  int Status;
  const char* Mensagem;
};
// Consulted by LerListaRetorno only when the answer has no body, since the status is then the only
// thing left to explain the failure.
constexpr TErroHTTP kErrosHTTP[] = {
    {401, "Usuário não autenticado."},
    {403, "Acesso não autorizado."},
    {404, "O servidor não conseguiu encontrar o recurso solicitado."},
    {405, "Método não permitido."},
    {422, "Erro na execução da solicitação."},
    {428, "Pré-requisito necessário."},
    {500, "Erro inesperado."},
    {501, "Não implementado."},
    {503, "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde."},
};

}  // namespace

// False means that an exception stopped the reading. A refusal by the bank still returns true, so
// callers must look at ListaRejeicao as well. ARetornoWS must not be null: it is dereferenced
// before the try block.
bool TRetornoEnvio_Itau_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  try {
    const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
    r.Header.Operacao = op;
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    // Set before the empty-body return, so that even an answer without content names its title.
    if (Titulo != nullptr) r.DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) return true;
    auto json = TVozuJSONObject::Parse(RetWS());
    r.JSON = json->ToJSON();
    if (HTTPResultCode >= 300) {
      // Two error shapes are handled: a nested "error" object, or codes and messages at the top
      // level.
      if (TVozuJSONObject* erro = json->GetAsJSONObject("error")) {
        Rejeitar(r, erro->GetAsString("codigo"), erro->GetAsString("mensagem"));
      } else if (!json->GetAsString("codigo").empty() || !json->GetAsString("mensagem").empty() ||
                 !json->GetAsString("codigo_erro").empty() || !json->GetAsString("mensagem_erro").empty()) {
        r.CodRetorno = json->GetAsString("codigo");
        // The code must read as a positive number. "422" passes and is rejected here together with
        // its fields; an empty code counts as 0 and hands over to "codigo_erro".
        if (vero::rtl::StrToIntDef(json->GetAsString("codigo"), 0) > 0) {
          r.MsgRetorno = json->GetAsString("mensagem");
          Rejeitar(r, json->GetAsString("codigo"), json->GetAsString("mensagem"));
          // Each faulty field gets its own rejection, after the general one.
          Cada(*json, "campos", [&](TVozuJSONObject& c) {
            TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
            j->Codigo = c.GetAsString("codigo");
            j->Versao = c.GetAsString("versao");
            j->Mensagem = c.GetAsString("mensagem");
            j->Ocorrencia = c.GetAsString("ocorrencia");
            j->Valor = c.GetAsString("valor");
          });
        } else if (vero::rtl::StrToIntDef(json->GetAsString("codigo_erro"), 0) > 0) {
          Rejeitar(r, json->GetAsString("codigo_erro"), json->GetAsString("mensagem_erro"));
        }
      }
    }
    // Any rejection ends the reading, so the title fields of a refused request keep the values
    // they had.
    if (r.ListaRejeicao.Count() > 0) return true;
    TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
    if (op == TOperacao::tpInclui) {
      TVozuJSONObject* data = json->GetAsJSONObject("data");
      // The title may sit inside "data" or directly at the top level; both shapes are read the
      // same way from here on.
      TVozuJSONObject* d = data != nullptr ? data->GetAsJSONObject("dado_boleto") : json->GetAsJSONObject("dado_boleto");
      if (d != nullptr) {
        t.Carteira = d->GetAsString("codigo_carteira");
        // The total comes in hundredths: 15000 becomes 150.00. The individual element's
        // "valor_titulo", when present, replaces it below and is taken without dividing.
        t.ValorDocumento = Currency::FromDouble(Valor(*d, "valor_total_titulo").ToDouble() / 100);
        t.EspecieDoc = d->GetAsString("codigo_especie");
        t.DataDocumento = LerDataJSON(*d, "data_emissao");
        if (TVozuJSONObject* interno = d->GetAsJSONObject("dado_boleto"))
          t.CodigoCanalTituloCobranca = interno->GetAsString("descricao_instrumento_cobranca");
        LerPagador(*d, r);
        if (TVozuJSONObject* a = d->GetAsJSONObject("sacador_avalista")) {
          t.SacadoAvalista.CNPJCPF = a->GetAsString("numero_cadastro_pessoa_fisica");
          t.SacadoAvalista.NomeAvalista = a->GetAsString("nome_pessoa");
          if (t.SacadoAvalista.NomeAvalista.empty()) t.SacadoAvalista.NomeAvalista = a->GetAsString("nome_fantasia");
        }
        Cada(*d, "dados_individuais_boleto", [&](TVozuJSONObject& e) {
          TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
          id.Identificador = e.GetAsString("id_boleto_individual");
          id.CodBarras = t.CodBarras = e.GetAsString("codigo_barras");
          id.LinhaDig = t.LinhaDig = e.GetAsString("numero_linha_digitavel");
          id.NossoNum = e.GetAsString("numero_nosso_numero");
          // When the answer omits the number, the one of the title that was sent takes its place.
          // The copy into NossoNumero follows, so both fields get the final value.
          if (id.NossoNum.empty() && Titulo != nullptr) id.NossoNum = Titulo->GetNossoNumero();
          t.NossoNumero = id.NossoNum;
          LerMembros<R>(r, e, kIndividualInclusao);
          LerMembros<R>(r, e, kValoresIndividuais);
          t.ValorPago = Valor(e, "valor_total_cobrado");
          if (e.HasValue("valor_titulo")) t.ValorDocumento = Valor(e, "valor_titulo");
          LerMembros<R>(r, e, kInformativos);
        });
      }
      // The QR code data lies beside "dado_boleto" inside "data", so the flat shape of the answer
      // has none to read.
      if (data != nullptr) {
        if (TVozuJSONObject* q = data->GetAsJSONObject("dados_qrcode")) {
          t.emv = q->GetAsString("emv");
          t.Tx_ID = q->GetAsString("txid");
          t.url_Pix = t.URL = q->GetAsString("location");
        }
      }
    } else if (op == TOperacao::tpConsultaDetalhe) {
      // In the detail answer the outer member is an array, under either of two names.
      const char* nome = json->HasValue("data") ? "data" : "dado_boleto";
      TVozuJSONArray* lista = json->IsJSONArray(nome) ? json->GetAsJSONArray(nome) : nullptr;
      if (lista == nullptr || lista->Count() == 0) {
        // An empty result is reported as a rejection with code "00", while the method still
        // returns true.
        Rejeitar(r, "00", "Lista de retorno vazia!");
        return true;
      }
      // Only the last element is used: of three, the one at index 2.
      TVozuJSONObject* i = lista->ItemAsJSONObject(lista->Count() - 1);
      if (i == nullptr) return true;
      r.DadosRet.IDBoleto.Identificador = i->GetAsString("id_boleto");
      TVozuJSONObject* b = i->GetAsJSONObject("dado_boleto");
      if (b == nullptr) return true;
      t.DataRegistro = t.DataDocumento = LerDataJSON(*b, "data_emissao");
      t.ValorAbatimento = Valor(*b, "valor_abatimento");
      t.CodigoCanalTituloCobranca = b->GetAsString("descricao_instrumento_cobranca");
      if (TVozuJSONObject* q = b->GetAsJSONObject("qrcode_pix")) t.emv = q->GetAsString("emv");
      // The individual data must come before the payments, because the comparison below needs
      // ValorDocumento.
      Cada(*b, "dados_individuais_boleto", [&](TVozuJSONObject& e) { LerIndividual(e, r); });
      Cada(*b, "pagamentos_cobranca", [&](TVozuJSONObject& p) {
        LerMembros<R>(r, p, kPagamentoDetalhe);
        // The excess over the face value is kept as other expenses: 105.00 paid on a title of
        // 100.00 gives 5.00. A payment of the same or a smaller amount leaves the field alone.
        if (t.ValorPago.Raw() > t.ValorDocumento.Raw()) t.ValorOutrasDespesas = t.ValorPago - t.ValorDocumento;
      });
      Cada(*b, "historico", [&](TVozuJSONObject& h) {
        // Runs after the payments because it needs their date. With a payment included on the 10th
        // and a settlement entry dated the 12th, the 10th moves to DataMovimento and the 12th
        // becomes DataCredito.
        if (vero::rtl::UpperCase(h.GetAsString("operacao")) == "TITULO LIQUIDADO" && t.DataCredito > 0) {
          t.DataMovimento = t.DataCredito;
          t.DataCredito = LerDataJSON(h, "data");
        }
      });
      LerBaixa(*b, t, true);
    }
    return true;
  } catch (const std::exception&) {
    // What was already stored in the record stays there, so a false result can come with a partly
    // filled record.
    return false;
  }
}

bool TRetornoEnvio_Itau_API::LerListaRetorno() {
  try {
    // The first record exists before anything is read, so that transport data, errors and paging
    // have a place even when no title follows.
    TVidoZizaveRetornoWS* r = Boleto->CriarRetornoWebNaLista();
    r->HTTPResultCode = HTTPResultCode;
    r->DadosEnvio = DadosEnvio;
    if (RetWS().empty()) {
      for (const TErroHTTP& e : kErrosHTTP) {
        if (e.Status != HTTPResultCode) continue;
        TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
        j->Codigo = std::to_string(e.Status);
        j->Mensagem = e.Mensagem;
        if (e.Status == 503) {
          j->Versao = "ERRO INTERNO ITAU";
          j->Ocorrencia = "ERRO INTERNO nos servidores do Banco do Itaú.";
        }
      }
      // A status missing from the table, such as 200, leaves a record with no rejection, and the
      // result is still true.
      return true;
    }
    auto json = TVozuJSONObject::Parse(RetWS());
    const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
    // Zero, also the value when no filter is set, selects the registered-titles layout with
    // "page". Any other value selects the movements layout with "pagination".
    const int situacao = f != nullptr ? f->IndicadorSituacao : 0;
    bool primeiro = true;
    // Hands out the record for the next item. The first call returns the one created above and
    // later calls add new ones, so three items make three records, not four. It moves r on, so the
    // paging values must be stored before the first call, and they stay on the first record.
    auto proximo = [&]() -> TVidoZizaveRetornoWS& {
      if (!primeiro) {
        r = Boleto->CriarRetornoWebNaLista();
        r->HTTPResultCode = HTTPResultCode;
        r->DadosEnvio = DadosEnvio;
      }
      primeiro = false;
      return *r;
    };
    if (situacao == 0) {
      if (HTTPResultCode >= 300 && json->HasValue("codigo") &&
          (!json->GetAsString("codigo").empty() || !json->GetAsString("mensagem").empty()))
        Rejeitar(*r, std::to_string(vero::rtl::StrToIntDef(json->GetAsString("codigo"), 0)),
                 json->GetAsString("mensagem"));
      if (r->ListaRejeicao.Count() > 0) return true;
      if (TVozuJSONObject* p = json->GetAsJSONObject("page")) {
        // Pages count from 1 here: page 1 of 3 continues with 2, while page 3 of 3 ends with a
        // next index of 0.
        r->IndicadorContinuidade = p->GetAsInteger("total_pages") - p->GetAsInteger("page") > 0;
        r->ProximoIndice = r->IndicadorContinuidade ? p->GetAsInteger("page") + 1 : 0;
      }
      TVozuJSONArray* lista = json->IsJSONArray("data") ? json->GetAsJSONArray("data") : nullptr;
      if (lista == nullptr || lista->Count() == 0) {
        Rejeitar(*r, "00", "Lista de retorno vazia!");
        return true;
      }
      for (int n = 0; n < lista->Count(); ++n) {
        TVozuJSONObject* i = lista->ItemAsJSONObject(n);
        // Taken before the checks, so an element without usable data still gets a record and the
        // records match the elements in number and order.
        TVidoZizaveRetornoWS& a = proximo();
        if (i == nullptr) continue;
        TVidoZizaveTituloRet& t = a.DadosRet.TituloRet;
        a.DadosRet.IDBoleto.Identificador = i->GetAsString("id_boleto");
        TVozuJSONObject* b = i->GetAsJSONObject("dado_boleto");
        if (b == nullptr) continue;
        t.DataRegistro = LerDataJSON(*b, "data_emissao");
        Cada(*b, "dados_individuais_boleto", [&](TVozuJSONObject& e) {
          LerIndividual(e, a);
          LerMembros<R>(a, e, kValoresIndividuais);
          LerMembros<R>(a, e, kInformativos);
        });
        // Without a "pessoa" object the payer is skipped entirely, address included.
        if (TVozuJSONObject* pg = b->GetAsJSONObject("pagador"); pg != nullptr && pg->IsJSONObject("pessoa"))
          LerPagador(*b, a);
        // With several payments, the last one's date and amount remain.
        Cada(*b, "pagamentos_cobranca", [&](TVozuJSONObject& p) {
          t.DataMovimento = t.DataProcessamento = LerDataJSON(p, "data_inclusao_pagamento");
          t.ValorPago = Valor(p, "valor_pago_total_cobranca");
        });
        if (TVozuJSONObject* q = b->GetAsJSONObject("qrcode_pix")) t.emv = q->GetAsString("emv");
        LerBaixa(*b, t, false);
      }
      return true;
    }

    if (HTTPResultCode >= 300) {
      Cada(*json, "messages", [&](TVozuJSONObject& m) {
        Rejeitar(*r, m.GetAsString("codigo"), m.GetAsString("mensagem"));
        Cada(m, "campos", [&](TVozuJSONObject& c) { Rejeitar(*r, c.GetAsString("codigo"), c.GetAsString("mensagem")); });
      });
      if (!json->GetAsString("codigo").empty()) {
        Rejeitar(*r, json->GetAsString("codigo"), json->GetAsString("mensagem"));
        r->MsgRetorno = json->GetAsString("mensagem");
        Cada(*json, "campos", [&](TVozuJSONObject& c) {
          // Field errors carry the code of the general error, and the text joins the field, its
          // message and the refused value.
          Rejeitar(*r, json->GetAsString("codigo"),
                   "Campo: " + c.GetAsString("campo") + ", Mensagem " + c.GetAsString("mensagem") + ", Valor " +
                       c.GetAsString("valor"));
        });
      }
    }
    if (r->ListaRejeicao.Count() == 0) {
      if (TVozuJSONObject* p = json->GetAsJSONObject("pagination")) {
        // Pages count from 0 in this layout: page 0 of 3 continues with 1, and page 2 of 3 is the
        // last because 2 is not below 2.
        r->IndicadorContinuidade = p->GetAsInteger("page") < p->GetAsInteger("total_pages") - 1;
        r->ProximoIndice = r->IndicadorContinuidade ? p->GetAsInteger("page") + 1 : 0;
      }
    }
    const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
    // Decides whether a movement belongs to the situation asked for. With situation 3 the PIX flag
    // swaps the list: "BA" is taken without PIX and dropped with it. Situations other than 2 and 3
    // accept nothing.
    auto tomado = [&](const std::string& s) {
      static const char* const baixado[] = {"L", "BA", "BC", "BL", "TS", "TM", "LC", "B"};
      static const char* const canceladoPix[] = {"L", "BL", "TM", "TS", "LC"};
      static const char* const cancelado[] = {"BA", "B", "BAIXADO"};
      auto em = [&](auto& lista) {
        for (const char* x : lista)
          if (s == x) return true;
        return false;
      };
      if (situacao == 2) return em(baixado);
      if (situacao == 3) return pix ? em(canceladoPix) : em(cancelado);
      return false;
    };
    Cada(*json, "data", [&](TVozuJSONObject& m) {
      const std::string status = vero::rtl::UpperCase(m.GetAsString("codigo_status"));
      // Filtered before proximo is called, so a dropped movement leaves no blank record behind.
      if (!tomado(status)) return;
      TVidoZizaveRetornoWS& a = proximo();
      TVidoZizaveTituloRet& t = a.DadosRet.TituloRet;
      t.EstadoTituloCobranca = DescricaoMovimento(status);
      t.CodigoEstadoTituloCobranca = CodigoEstado(status);
      // A movement carries no barcode: the title's and the id's stay empty.
      t.CodBarras.clear();
      t.LinhaDig.clear();
      a.DadosRet.IDBoleto.LinhaDig.clear();
      a.DadosRet.IDBoleto.CodBarras.clear();
      LerMembros<R>(a, m, kMovimento);
      Cada(m, "operacoes_cobranca", [&](TVozuJSONObject& o) {
        const std::string d = vero::rtl::AnsiUpperCase(o.GetAsString("descricao"));
        Currency v = Valor(o, "valor");
        // The sign is dropped, so a tariff sent as -2.50 is stored as 2.50 and can be added below.
        if (v.Raw() < 0) v = -v;
        if (d == "TARIFA DE COBRANÇA") t.ValorTarifa = v.ToDouble();
        else if (d == "JUROS") t.ValorMoraJuros = v;
        else if (d == "MULTA") t.ValorMulta = v;
        else if (d == "DESCONTOS") t.ValorDesconto = v;
      });
      LerMembros<R>(a, m, kLiquido);
      // The gross amount is rebuilt from its parts: 97.50 net plus a tariff of 2.50 gives 100.00.
      // Both must have been read by now.
      t.ValorPago = Currency::FromDouble(t.ValorTarifa) + t.ValorRecebido;
    });
    // Still true when no movement was taken, whether "data" was empty or the filter dropped
    // everything.
    if (primeiro) Rejeitar(*r, "00", "Lista de retorno vazia!");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
