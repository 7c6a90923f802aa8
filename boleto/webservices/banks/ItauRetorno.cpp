#include <cstdlib>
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

struct TPar {
  const char* Texto;
  const char* Codigo;
};

constexpr TPar kEstados[] = {
    {"EM ABERTO", "01"}, {"E", "01"},  {"AGUARDANDO PAGAMENTO", "02"}, {"PAGO", "06"}, {"PAGA", "06"},
    {"L", "06"},         {"LC", "06"}, {"BAIXA POR TER SIDO LIQUIDADO", "10"}, {"BL", "10"},
    {"PAGAMENTO DEVOLVIDO", "08"}, {"EA", "99"}, {"TM", "29"}, {"BC", "32"}, {"TS", "34"},
    {"BAIXADO", "09"},   {"B", "09"},  {"BA", "09"},  {"BAIXADA", "09"},
};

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

std::string Procurar(const TPar* tabela, size_t n, const std::string& texto, const char* outro) {
  for (size_t i = 0; i < n; ++i)
    if (texto == tabela[i].Texto) return tabela[i].Codigo;
  return outro;
}
std::string CodigoEstado(const std::string& s) {
  return Procurar(kEstados, std::size(kEstados), vero::rtl::UpperCase(s), "99");
}
std::string DescricaoMovimento(const std::string& s) { return Procurar(kMovimentos, std::size(kMovimentos), s, ""); }

// Amounts may come as numbers or as text with a point.
Currency Valor(TVozuJSONObject& o, const char* nome) {
  return Currency::FromDouble(std::strtod(o.GetAsString(nome).c_str(), nullptr));
}

vero::rtl::TDateTime Dia(TVozuJSONObject& o, const char* nome) {
  const std::string s = o.GetAsString(nome);
  if (s.size() < 10) return 0;
  vero::rtl::TDateTime d = 0;
  if (!vero::rtl::TryEncodeDate(std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()),
                                std::atoi(s.substr(8, 2).c_str()), d))
    return 0;
  return d;
}

template <typename F>
void Cada(TVozuJSONObject& o, const char* nome, F&& f) {
  TVozuJSONArray* a = o.IsJSONArray(nome) ? o.GetAsJSONArray(nome) : nullptr;
  if (a == nullptr) return;
  for (int i = 0; i < a->Count(); ++i)
    if (TVozuJSONObject* e = a->ItemAsJSONObject(i)) f(*e);
}

void Rejeitar(TVidoZizaveRetornoWS& r, const std::string& codigo, const std::string& mensagem) {
  TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
  j->Codigo = codigo;
  j->Mensagem = mensagem;
}

using F = TFormatoMembro;
using TValor = TValorMembro;
using R = TVidoZizaveRetornoWS;

TVidoZizaveTituloRet& T(R& r) { return r.DadosRet.TituloRet; }
Currency Moeda(const TValor& v) { return Currency::FromDouble(NumeroMembro(v)); }

const TMembroLeitura<R> kEndereco[] = {
    {"nome_logradouro", F::fmTexto, [](R& r, const TValor& v) { T(r).Sacado.Logradouro = TextoMembro(v); }},
    {"nome_bairro", F::fmTexto, [](R& r, const TValor& v) { T(r).Sacado.Bairro = TextoMembro(v); }},
    {"nome_cidade", F::fmTexto, [](R& r, const TValor& v) { T(r).Sacado.Cidade = TextoMembro(v); }},
    {"sigla_UF", F::fmTexto, [](R& r, const TValor& v) { T(r).Sacado.UF = TextoMembro(v); }},
    {"numero_CEP", F::fmTexto, [](R& r, const TValor& v) { T(r).Sacado.CEP = TextoMembro(v); }},
};

// One element of "dados_individuais_boleto" in the detail and list answers.
const TMembroLeitura<R> kIndividual[] = {
    {"situacao_geral_boleto", F::fmTexto,
     [](R& r, const TValor& v) {
       T(r).EstadoTituloCobranca = TextoMembro(v);
       T(r).CodigoEstadoTituloCobranca = CodigoEstado(T(r).EstadoTituloCobranca);
     }},
    {"numero_nosso_numero", F::fmTexto, [](R& r, const TValor& v) { T(r).NossoNumero = TextoMembro(v); }},
    {"data_vencimento", F::fmData, [](R& r, const TValor& v) { T(r).Vencimento = DataMembro(v); }},
    {"texto_seu_numero", F::fmTexto, [](R& r, const TValor& v) { T(r).SeuNumero = TextoMembro(v); }},
    {"codigo_barras", F::fmTexto, [](R& r, const TValor& v) { T(r).CodBarras = TextoMembro(v); }},
    {"numero_linha_digitavel", F::fmTexto, [](R& r, const TValor& v) { T(r).LinhaDig = TextoMembro(v); }},
    {"valor_titulo", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorDocumento = Moeda(v); }},
};

// The registration answer's element, after its identification.
const TMembroLeitura<R> kIndividualInclusao[] = {
    {"data_vencimento", F::fmData, [](R& r, const TValor& v) { T(r).Vencimento = DataMembro(v); }},
    {"texto_seu_numero", F::fmTexto, [](R& r, const TValor& v) { T(r).SeuNumero = TextoMembro(v); }},
};
// What the registration answer and the registered-titles list read alike.
const TMembroLeitura<R> kValoresIndividuais[] = {
    {"data_processamento", F::fmData, [](R& r, const TValor& v) { T(r).DataProcessamento = DataMembro(v); }},
    {"uso_banco", F::fmTexto, [](R& r, const TValor& v) { T(r).UsoBanco = TextoMembro(v); }},
    {"valor_desconto", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorDesconto = Moeda(v); }},
    {"valor_outra_deducao", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorDespesaCobranca = Moeda(v); }},
    {"valor_juro_multa", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorMoraJuros = Moeda(v); }},
    {"valor_outro_acrescimo", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorOutrosCreditos = Moeda(v); }},
};
const TMembroLeitura<R> kInformativos[] = {
    {"texto_informacao_cliente_beneficiario", F::fmTexto,
     [](R& r, const TValor& v) { T(r).Informativo.push_back(TextoMembro(v)); }},
    {"local_pagamento", F::fmTexto, [](R& r, const TValor& v) { T(r).Mensagem.push_back(TextoMembro(v)); }},
};

// One element of "pagamentos_cobranca" in the detail answer (date-times).
const TMembroLeitura<R> kPagamentoDetalhe[] = {
    {"data_inclusao_pagamento", F::fmDataHora,
     [](R& r, const TValor& v) { T(r).DataProcessamento = T(r).DataCredito = DataMembro(v); }},
    {"valor_pago_total_cobranca", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorPago = Moeda(v); }},
    {"valor_pago_multa_cobranca", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorMulta = Moeda(v); }},
    {"valor_pago_juro_cobranca", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorMoraJuros = Moeda(v); }},
    {"valor_pago_desconto_cobranca", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorDesconto = Moeda(v); }},
    {"valor_pago_abatimento_cobranca", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorAbatimento = Moeda(v); }},
};

// One element of a movements list, after its status.
const TMembroLeitura<R> kMovimento[] = {
    {"nosso_numero", F::fmTexto,
     [](R& r, const TValor& v) {
       r.DadosRet.IDBoleto.Identificador = T(r).NossoNumero = r.DadosRet.IDBoleto.NossoNum = TextoMembro(v);
     }},
    {"data_emissao", F::fmData, [](R& r, const TValor& v) { T(r).DataRegistro = DataMembro(v); }},
    {"seu_numero", F::fmTexto, [](R& r, const TValor& v) { T(r).SeuNumero = TextoMembro(v); }},
    {"data_vencimento", F::fmData, [](R& r, const TValor& v) { T(r).Vencimento = DataMembro(v); }},
    {"valor_titulo", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorDocumento = Moeda(v); }},
    {"data_movimentacao", F::fmData,
     [](R& r, const TValor& v) { T(r).DataProcessamento = T(r).DataMovimento = T(r).DataCredito = DataMembro(v); }},
    // Replaces the issue date read above.
    {"data_inclusao_titulo_cobranca", F::fmData,
     [](R& r, const TValor& v) { T(r).DataDocumento = T(r).DataRegistro = DataMembro(v); }},
    {"uso_banco", F::fmTexto, [](R& r, const TValor& v) { T(r).UsoBanco = TextoMembro(v); }},
};
const TMembroLeitura<R> kLiquido[] = {
    {"valor_liquido_lancado", F::fmDecimal, [](R& r, const TValor& v) { T(r).ValorRecebido = Moeda(v); }},
};

void LerPagador(TVozuJSONObject& b, R& r) {
  TVidoZizaveTituloRet& t = T(r);
  TVozuJSONObject* pagador = b.GetAsJSONObject("pagador");
  if (pagador == nullptr) return;
  if (TVozuJSONObject* pessoa = pagador->GetAsJSONObject("pessoa")) {
    t.Sacado.NomeSacado = pessoa->GetAsString("nome_pessoa");
    if (t.Sacado.NomeSacado.empty()) t.Sacado.NomeSacado = pessoa->GetAsString("nome_razao_social_pagador");
    if (TVozuJSONObject* tipo = pessoa->GetAsJSONObject("tipo_pessoa"))
      t.Sacado.CNPJCPF = tipo->GetAsString(tipo->GetAsString("codigo_tipo_pessoa") == "F"
                                               ? "numero_cadastro_pessoa_fisica"
                                               : "numero_cadastro_nacional_pessoa_juridica");
  }
  if (TVozuJSONObject* e = pagador->GetAsJSONObject("endereco")) LerMembros<R>(*e, kEndereco, r);
}

void LerIndividual(TVozuJSONObject& e, TVidoZizaveRetornoWS& r) {
  LerMembros<R>(e, kIndividual, r);
  TVidoZizaveTituloRet& t = T(r);
  r.DadosRet.IDBoleto.NossoNum = t.NossoNumero;
  r.DadosRet.IDBoleto.LinhaDig = t.LinhaDig;
  r.DadosRet.IDBoleto.CodBarras = t.CodBarras;
}

void LerBaixa(TVozuJSONObject& b, TVidoZizaveTituloRet& t, bool dataHora) {
  TVozuJSONObject* x = b.GetAsJSONObject("baixa");
  if (x == nullptr) return;
  t.DataBaixa = dataHora ? x->GetAsISODateTime("data_inclusao_alteracao_baixa") : Dia(*x, "data_inclusao_alteracao_baixa");
  t.Mensagem.assign(1, x->GetAsString("motivo_baixa"));
  const std::string motivo = vero::rtl::UpperCase(x->GetAsString("motivo_baixa"));
  if (motivo == "BAIXA POR TER SIDO LIQUIDADO") {
    t.EstadoTituloCobranca = motivo;
    t.CodigoEstadoTituloCobranca = CodigoEstado(motivo);
  }
}

struct TErroHTTP {
  int Status;
  const char* Mensagem;
};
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

bool TRetornoEnvio_Itau_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  try {
    const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
    r.Header.Operacao = op;
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    if (Titulo != nullptr) r.DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) return true;
    auto json = TVozuJSONObject::Parse(RetWS());
    r.JSON = json->ToJSON();
    if (HTTPResultCode >= 300) {
      if (TVozuJSONObject* erro = json->GetAsJSONObject("error")) {
        Rejeitar(r, erro->GetAsString("codigo"), erro->GetAsString("mensagem"));
      } else if (!json->GetAsString("codigo").empty() || !json->GetAsString("mensagem").empty() ||
                 !json->GetAsString("codigo_erro").empty() || !json->GetAsString("mensagem_erro").empty()) {
        r.CodRetorno = json->GetAsString("codigo");
        if (vero::rtl::StrToIntDef(json->GetAsString("codigo"), 0) > 0) {
          r.MsgRetorno = json->GetAsString("mensagem");
          Rejeitar(r, json->GetAsString("codigo"), json->GetAsString("mensagem"));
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
    if (r.ListaRejeicao.Count() > 0) return true;
    TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
    if (op == TOperacao::tpInclui) {
      TVozuJSONObject* data = json->GetAsJSONObject("data");
      TVozuJSONObject* d = data != nullptr ? data->GetAsJSONObject("dado_boleto") : json->GetAsJSONObject("dado_boleto");
      if (d != nullptr) {
        t.Carteira = d->GetAsString("codigo_carteira");
        t.ValorDocumento = Currency::FromDouble(Valor(*d, "valor_total_titulo").ToDouble() / 100);
        t.EspecieDoc = d->GetAsString("codigo_especie");
        t.DataDocumento = Dia(*d, "data_emissao");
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
          if (id.NossoNum.empty() && Titulo != nullptr) id.NossoNum = Titulo->GetNossoNumero();
          t.NossoNumero = id.NossoNum;
          LerMembros<R>(e, kIndividualInclusao, r);
          LerMembros<R>(e, kValoresIndividuais, r);
          t.ValorPago = Valor(e, "valor_total_cobrado");
          if (e.HasValue("valor_titulo")) t.ValorDocumento = Valor(e, "valor_titulo");
          LerMembros<R>(e, kInformativos, r);
        });
      }
      if (data != nullptr) {
        if (TVozuJSONObject* q = data->GetAsJSONObject("dados_qrcode")) {
          t.emv = q->GetAsString("emv");
          t.Tx_ID = q->GetAsString("txid");
          t.url_Pix = t.URL = q->GetAsString("location");
        }
      }
    } else if (op == TOperacao::tpConsultaDetalhe) {
      const char* nome = json->HasValue("data") ? "data" : "dado_boleto";
      TVozuJSONArray* lista = json->IsJSONArray(nome) ? json->GetAsJSONArray(nome) : nullptr;
      if (lista == nullptr || lista->Count() == 0) {
        Rejeitar(r, "00", "Lista de retorno vazia!");
        return true;
      }
      TVozuJSONObject* i = lista->ItemAsJSONObject(lista->Count() - 1);
      if (i == nullptr) return true;
      r.DadosRet.IDBoleto.Identificador = i->GetAsString("id_boleto");
      TVozuJSONObject* b = i->GetAsJSONObject("dado_boleto");
      if (b == nullptr) return true;
      t.DataRegistro = t.DataDocumento = Dia(*b, "data_emissao");
      t.ValorAbatimento = Valor(*b, "valor_abatimento");
      t.CodigoCanalTituloCobranca = b->GetAsString("descricao_instrumento_cobranca");
      if (TVozuJSONObject* q = b->GetAsJSONObject("qrcode_pix")) t.emv = q->GetAsString("emv");
      Cada(*b, "dados_individuais_boleto", [&](TVozuJSONObject& e) { LerIndividual(e, r); });
      Cada(*b, "pagamentos_cobranca", [&](TVozuJSONObject& p) {
        LerMembros<R>(p, kPagamentoDetalhe, r);
        if (t.ValorPago.Raw() > t.ValorDocumento.Raw()) t.ValorOutrasDespesas = t.ValorPago - t.ValorDocumento;
      });
      Cada(*b, "historico", [&](TVozuJSONObject& h) {
        if (vero::rtl::UpperCase(h.GetAsString("operacao")) == "TITULO LIQUIDADO" && t.DataCredito > 0) {
          t.DataMovimento = t.DataCredito;
          t.DataCredito = Dia(h, "data");
        }
      });
      LerBaixa(*b, t, true);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRetornoEnvio_Itau_API::LerListaRetorno() {
  try {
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
      return true;
    }
    auto json = TVozuJSONObject::Parse(RetWS());
    const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
    const int situacao = f != nullptr ? f->IndicadorSituacao : 0;
    bool primeiro = true;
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
        TVidoZizaveRetornoWS& a = proximo();
        if (i == nullptr) continue;
        TVidoZizaveTituloRet& t = a.DadosRet.TituloRet;
        a.DadosRet.IDBoleto.Identificador = i->GetAsString("id_boleto");
        TVozuJSONObject* b = i->GetAsJSONObject("dado_boleto");
        if (b == nullptr) continue;
        t.DataRegistro = Dia(*b, "data_emissao");
        Cada(*b, "dados_individuais_boleto", [&](TVozuJSONObject& e) {
          LerIndividual(e, a);
          LerMembros<R>(e, kValoresIndividuais, a);
          LerMembros<R>(e, kInformativos, a);
        });
        if (TVozuJSONObject* pg = b->GetAsJSONObject("pagador"); pg != nullptr && pg->IsJSONObject("pessoa"))
          LerPagador(*b, a);
        Cada(*b, "pagamentos_cobranca", [&](TVozuJSONObject& p) {
          t.DataMovimento = t.DataProcessamento = Dia(p, "data_inclusao_pagamento");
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
          Rejeitar(*r, json->GetAsString("codigo"),
                   "Campo: " + c.GetAsString("campo") + ", Mensagem " + c.GetAsString("mensagem") + ", Valor " +
                       c.GetAsString("valor"));
        });
      }
    }
    if (r->ListaRejeicao.Count() == 0) {
      if (TVozuJSONObject* p = json->GetAsJSONObject("pagination")) {
        r->IndicadorContinuidade = p->GetAsInteger("page") < p->GetAsInteger("total_pages") - 1;
        r->ProximoIndice = r->IndicadorContinuidade ? p->GetAsInteger("page") + 1 : 0;
      }
    }
    const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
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
      LerMembros<R>(m, kMovimento, a);
      Cada(m, "operacoes_cobranca", [&](TVozuJSONObject& o) {
        const std::string d = vero::rtl::AnsiUpperCase(o.GetAsString("descricao"));
        Currency v = Valor(o, "valor");
        if (v.Raw() < 0) v = -v;
        if (d == "TARIFA DE COBRANÇA") t.ValorTarifa = v.ToDouble();
        else if (d == "JUROS") t.ValorMoraJuros = v;
        else if (d == "MULTA") t.ValorMulta = v;
        else if (d == "DESCONTOS") t.ValorDesconto = v;
      });
      LerMembros<R>(m, kLiquido, a);
      t.ValorPago = Currency::FromDouble(t.ValorTarifa) + t.ValorRecebido;
    });
    if (primeiro) Rejeitar(*r, "00", "Lista de retorno vazia!");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
