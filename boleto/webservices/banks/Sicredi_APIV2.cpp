#include "boleto/webservices/banks/Sicredi_APIV2.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/SicrediTexto.h"
#include "foundation/base/VozuException.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Currency;
using vero::rtl::TDateTime;

namespace {

constexpr const char* kSecao = "SicrediAPIV2";
constexpr const char* kHostPadrao = "https://api-parceiro.sicredi.com.br";

using sicredi::Primeiros;

size_t Caracteres(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

double Reais(Currency c) { return c.ToDouble(); }
std::string DataISO(TDateTime d) { return vero::foundation::FormatDateBr(d, "YYYY-MM-DD"); }

std::string Texto(const std::vector<std::string>& linhas) {
  std::string t;
  for (const std::string& l : linhas) t += l + "\r\n";
  return t;
}

struct TContexto {
  TVozuTitulo* T;
  TVidoZizave* B;
  std::string NossoNumero;
};

bool DescontoValido(TDateTime data, Currency valor, const TVozuTitulo* t) {
  return data > vero::rtl::EncodeDate(2000, 1, 1) && valor.Raw() > 0 && t->ValorDescontoAntecipacao.Raw() == 0;
}

std::string TipoDescontoTexto(TVozuTipoDesconto d) {
  const int n = static_cast<int>(d);
  return n == 2 || n == 5 || n == 6 ? "PERCENTUAL" : "VALOR";
}

struct TEspecie {
  const char* Sigla;
  const char* Texto;
};
constexpr TEspecie kEspecies[] = {
    {"DMI", "DUPLICATA_MERCANTIL_INDICACAO"}, {"DR", "DUPLICATA_RURAL"}, {"NP", "NOTA_PROMISSORIA"},
    {"NR", "NOTA_PROMISSORIA_RURAL"},        {"NS", "NOTA_SEGUROS"},    {"RC", "RECIBO"},
    {"LC", "LETRA_CAMBIO"},                  {"ND", "NOTA_DEBITO"},     {"DSI", "DUPLICATA_SERVICO_INDICACAO"},
    {"OS", "OUTROS"},                        {"O", "BOLETO_PROPOSTA"},  {"P", "CARTAO_CREDITO"},
};

std::string EspecieTexto(const std::string& especie) {
  for (const TEspecie& e : kEspecies)
    if (especie == e.Sigla) return e.Texto;
  return "DUPLICATA_MERCANTIL_INDICACAO";
}

std::string TipoPessoa(const std::string& documento) {
  return vero::foundation::OnlyCPFCNPJAlphaNum(documento).size() == 11 ? "PESSOA_FISICA" : "PESSOA_JURIDICA";
}

std::string Endereco(const TVozuSacado* s) {
  std::string rua = vero::rtl::Trim(s->Logradouro);
  const std::string numero = vero::rtl::Trim(s->Numero);
  const size_t n = Caracteres(numero);
  if (Caracteres(rua) + n + 1 > 40) rua = Primeiros(rua, n + 1 >= 40 ? 0 : 40 - (n + 1));
  return rua + "," + numero;
}

using M = TMembroJSON<TContexto>;
using J = TVozuJSONObject;

const M kPagador[] = {
    {"tipoPessoa", [](const TContexto& c) -> TValorJSON { return TipoPessoa(c.T->Sacado()->CNPJCPF); }},
    {"documento",
     [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF);
     }},
    {"nome", [](const TContexto& c) -> TValorJSON { return Primeiros(c.T->Sacado()->NomeSacado, 40); }},
    {"endereco", [](const TContexto& c) -> TValorJSON { return Endereco(c.T->Sacado()); }},
    {"cidade", [](const TContexto& c) -> TValorJSON { return Primeiros(c.T->Sacado()->Cidade, 25); }},
    {"uf", [](const TContexto& c) -> TValorJSON { return Primeiros(c.T->Sacado()->UF, 2); }},
    {"cep",
     [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyNumber(c.T->Sacado()->CEP).substr(0, 8);
     }},
    {"telefone", [](const TContexto& c) -> TValorJSON { return Primeiros(c.T->Sacado()->Fone, 11); },
     [](const TContexto& c) { return !c.T->Sacado()->Fone.empty(); }},
    {"email", [](const TContexto& c) -> TValorJSON { return Primeiros(c.T->Sacado()->Email, 40); },
     [](const TContexto& c) { return !c.T->Sacado()->Email.empty(); }},
};

#define SICREDI_AVALISTA(membro, campo)                                                                  \
  {membro, [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->SacadoAvalista()->campo; }, \
   [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->campo.empty(); }}

const M kAvalista[] = {
    {"tipoPessoa",
     [](const TContexto& c) -> TValorJSON { return TipoPessoa(c.T->Sacado()->SacadoAvalista()->CNPJCPF); }},
    {"documento",
     [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->SacadoAvalista()->CNPJCPF);
     }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->SacadoAvalista()->NomeAvalista; }},
    SICREDI_AVALISTA("logradouro", Logradouro),
    SICREDI_AVALISTA("complemento", Complemento),
    SICREDI_AVALISTA("numeroEndereco", Numero),
    SICREDI_AVALISTA("cidade", Cidade),
    SICREDI_AVALISTA("uf", UF),
    {"cep",
     [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyNumber(c.T->Sacado()->SacadoAvalista()->CEP);
     },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CEP.empty(); }},
    SICREDI_AVALISTA("telefone", Fone),
    SICREDI_AVALISTA("email", Email),
};
#undef SICREDI_AVALISTA

bool Desconto1(const TContexto& c) { return DescontoValido(c.T->DataDesconto, c.T->ValorDesconto, c.T); }
bool Desconto2(const TContexto& c) { return DescontoValido(c.T->DataDesconto2, c.T->ValorDesconto2, c.T); }
bool Desconto3(const TContexto& c) { return DescontoValido(c.T->DataDesconto3, c.T->ValorDesconto3, c.T); }
TValorJSON TipoDesc(const TContexto& c) { return TipoDescontoTexto(c.T->TipoDesconto); }

const M kInclusao[] = {
    {"tipoCobranca",
     [](const TContexto& c) -> TValorJSON {
       return std::string(c.B->Cedente()->CedenteWS()->IndicadorPix ? "HIBRIDO" : "NORMAL");
     }},
    {"codigoBeneficiario", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CodigoCedente; }},
    {"especieDocumento", [](const TContexto& c) -> TValorJSON { return EspecieTexto(c.T->EspecieDoc); }},
    {"nossoNumero", [](const TContexto& c) -> TValorJSON { return c.NossoNumero; }},
    {"seuNumero", [](const TContexto& c) -> TValorJSON { return c.T->SeuNumero; }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->Vencimento()); }},
    {"diasProtestoAuto",
     [](const TContexto& c) -> TValorJSON {
       return static_cast<int32_t>(std::trunc(c.T->DataProtesto() - c.T->Vencimento()));
     },
     [](const TContexto& c) { return c.T->DataProtesto() > 0; }},
    {"diasNegativacaoAuto",
     [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); },
     [](const TContexto& c) { return c.T->DiasDeNegativacao() > 0; }},
    {"valor", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDocumento()); }},
    {"tipoDesconto", TipoDesc, Desconto1},
    {"valorDesconto1", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     Desconto1},
    {"dataDesconto1", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto); },
     Desconto1},
    {"tipoDesconto", TipoDesc, Desconto2},
    {"valorDesconto2", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     Desconto2},
    {"dataDesconto2", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto2); },
     Desconto2},
    {"tipoDesconto", TipoDesc, Desconto3},
    {"valorDesconto3", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     Desconto3},
    {"dataDesconto3", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto3); },
     Desconto3},
    {"descontoAtencipado",
     [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDescontoAntecipacao); },
     [](const TContexto& c) { return c.T->ValorDescontoAntecipacao.Raw() > 0; }},
    {"tipoJuros",
     [](const TContexto& c) -> TValorJSON { return std::string(c.T->CodigoMora() == "B" ? "PERCENTUAL" : "VALOR"); },
     [](const TContexto& c) { return c.T->ValorMoraJuros > 0; }},
    {"juros", [](const TContexto& c) -> TValorJSON { return c.T->ValorMoraJuros; },
     [](const TContexto& c) { return c.T->ValorMoraJuros > 0; }},
    {"multa", [](const TContexto& c) -> TValorJSON { return c.T->PercentualMulta; },
     [](const TContexto& c) { return c.T->PercentualMulta > 0; }},
    {"pagador", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"beneficiarioFinal", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kAvalista}); },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty(); }},
    {"mensagens",
     [](const TContexto& c) -> TValorJSON {
       auto a = std::make_unique<TVozuJSONArray>();
       for (size_t i = 0; i < c.T->Mensagem.size() && i < 4; ++i)
         a->AddItem(Primeiros(vero::rtl::Trim(c.T->Mensagem[i]), 80));
       return a;
     },
     [](const TContexto& c) { return !vero::rtl::Trim(Texto(c.T->Mensagem)).empty(); }},
    {"informativos",
     [](const TContexto& c) -> TValorJSON {
       auto a = std::make_unique<TVozuJSONArray>();
       for (size_t i = 0; i < c.T->Informativo.size() && i < 5; ++i) a->AddItem(Primeiros(c.T->Informativo[i], 80));
       return a;
     },
     [](const TContexto& c) { return !Texto(c.T->Informativo).empty(); }},
};

const M kAlteraDesconto[] = {
    {"valorDesconto1", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     Desconto1},
    {"valorDesconto2", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     Desconto2},
    {"valorDesconto3", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     Desconto3},
};

const M kAlteraDataDesconto[] = {
    {"data1", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto); }, Desconto1},
    {"data2", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto2); }, Desconto2},
    {"data3", [](const TContexto& c) -> TValorJSON { return DataISO(c.T->DataDesconto3); }, Desconto3},
};

std::string ErroOperacao(std::string_view classe, const std::string& operacao) {
  return std::string(classe) + "Operação " + operacao + " nao Implementado para este Banco";
}

// ---- answers ----

// "YYYY-MM-DD[...]" through the computer's date settings; 0 when not a date.
TDateTime DataResposta(const std::string& s) {
  if (s.size() < 10) return 0;
  return vero::rtl::StrToDateDef(s.substr(8, 2) + "/" + s.substr(5, 2) + "/" + s.substr(0, 4), 0);
}

std::string Parte(const std::string& s, size_t pos) { return pos < s.size() ? s.substr(pos, 2) : std::string(); }
std::string HoraResposta(const std::string& s) { return Parte(s, 11) + ":" + Parte(s, 14) + ":" + Parte(s, 17); }

std::string NossoNumeroCorrespondente(const std::string& nosso, bool completo) {
  if (nosso.size() != 9) return {};
  return vero::foundation::RemoveZerosEsquerda(nosso.substr(3, completo ? 6 : 5));
}

void RejeicoesVazias(TVidoZizaveRetornoWS* r, int status) {
  if (status == 404) {
    TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
    j->Codigo = "404";
    j->Mensagem = "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.";
  } else if (status == 503) {
    TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
    j->Codigo = "503";
    j->Versao = "ERRO INTERNO SICREDI";
    j->Mensagem =
        "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde.";
    j->Ocorrencia = "ERRO INTERNO nos servidores do Sicredi.";
  }
}

void RejeicoesErro(TVidoZizaveRetornoWS* r, J& json, const char* codigo) {
  if (!json.GetAsString("error").empty()) {
    TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
    j->Codigo = json.GetAsString(codigo);
    j->Versao = json.GetAsString("error");
    j->Mensagem = json.GetAsString("message");
  }
  if (json.IsJSONArray("erros")) {
    TVozuJSONArray* erros = json.GetAsJSONArray("erros");
    for (int i = 0; i < erros->Count(); ++i) {
      TVozuJSONObject* item = erros->ItemAsJSONObject(i);
      TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
      j->Codigo = item->GetAsString("status");
      j->Mensagem = item->GetAsString("message");
    }
  }
}

struct TLeitura {
  TVidoZizaveRetornoWS* R;
  bool Completo;
};
using L = TMembroLido<TLeitura>;

constexpr L kBlocoTitulo[] = {
    {"codigoBarras",
     [](TLeitura& c, J& j, const char* n) {
       c.R->DadosRet.TituloRet.CodBarras = j.GetAsString(n);
       c.R->DadosRet.IDBoleto.CodBarras = c.R->DadosRet.TituloRet.CodBarras;
     }},
    {"linhaDigitavel",
     [](TLeitura& c, J& j, const char* n) {
       c.R->DadosRet.TituloRet.LinhaDig = j.GetAsString(n);
       c.R->DadosRet.IDBoleto.LinhaDig = c.R->DadosRet.TituloRet.LinhaDig;
     }},
    {"carteira", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.Carteira = j.GetAsString(n); }},
    {"seuNumero", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.SeuNumero = j.GetAsString(n); }},
    {"nossoNumero",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       t.NossoNumero = j.GetAsString(n);
       c.R->DadosRet.IDBoleto.NossoNum = t.NossoNumero;
       t.NossoNumeroCorrespondente = NossoNumeroCorrespondente(t.NossoNumero, c.Completo);
     }},
    {"pagador",
     [](TLeitura& c, J& j, const char* n) {
       if (!j.IsJSONObject(n)) return;
       J* p = j.GetAsJSONObject(n);
       c.R->DadosRet.TituloRet.Sacado.NomeSacado = p->GetAsString("nome");
       c.R->DadosRet.TituloRet.Sacado.CNPJCPF = p->GetAsString("documento");
     }},
    {"dataEmissao",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.DataRegistro = DataResposta(j.GetAsString(n)); }},
    {"dataVencimento",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.Vencimento = DataResposta(j.GetAsString(n)); }},
    {"dataPagamento",
     [](TLeitura& c, J& j, const char* n) {
       c.R->DadosRet.TituloRet.DataBaixa = DataResposta(j.GetAsString(n));
       c.R->DadosRet.TituloRet.HoraBaixa = HoraResposta(j.GetAsString(n));
     }},
    {"valorNominal",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorDocumento = j.GetAsCurrency(n); }},
    {"situacao",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       const std::string s = vero::rtl::UpperCase(j.GetAsString(n));
       t.EstadoTituloCobranca = s;
       if (s.find("EM CARTEIRA") != std::string::npos || s.find("VENCIDO") != std::string::npos) {
         t.CodigoEstadoTituloCobranca = "1";
       } else if (s.find("BAIXADO POR SOLICITACAO") != std::string::npos) {
         t.CodigoEstadoTituloCobranca = "7";
       } else if (s.find("LIQUIDADO") != std::string::npos) {
         t.CodigoEstadoTituloCobranca = "6";
       }
     }},
    {"valorMulta", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.PercentualMulta = j.GetAsFloat(n); }},
    {"abatimento",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorAbatimento = j.GetAsCurrency(n); }},
    {"juros", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorMoraJuros = j.GetAsCurrency(n); }},
    {"diasProtesto",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.DiasDeProtesto = j.GetAsInteger(n); }},
    {"txId", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.Tx_ID = j.GetAsString(n); }},
    {"codigoQrCode", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.emv = j.GetAsString(n); }},
    {"descontos",
     [](TLeitura& c, J& j, const char* n) {
       if (!j.IsJSONArray(n)) return;
       auto& t = c.R->DadosRet.TituloRet;
       TVozuJSONArray* a = j.GetAsJSONArray(n);
       Currency* valores[] = {&t.ValorDesconto, &t.ValorDesconto2, &t.ValorDesconto3};
       TDateTime* datas[] = {&t.DataDesconto, &t.DataDesconto2, &t.DataDesconto3};
       for (int i = 0; i < a->Count() && i < 3; ++i) {
         TVozuJSONObject* item = a->ItemAsJSONObject(i);
         *valores[i] = item->GetAsCurrency("valorDesconto");
         *datas[i] = DataResposta(item->GetAsString("dataLimite"));
       }
     }},
    {"dataPrevisaoPagamento",
     [](TLeitura& c, J& j, const char* n) {
       if (!j.GetAsString(n).empty()) c.R->DadosRet.TituloRet.DataCredito = DataResposta(j.GetAsString(n));
     }},
    // The state read above decides what follows.
    {"dataBaixa",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       if (t.CodigoEstadoTituloCobranca != "7") return;
       t.DataBaixa = DataResposta(j.GetAsString(n));
       t.HoraBaixa = HoraResposta(j.GetAsString(n));
     }},
    {"dadosLiquidacao",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       if (t.CodigoEstadoTituloCobranca != "6" || !j.IsJSONObject(n)) return;
       J* d = j.GetAsJSONObject(n);
       t.ValorPago = d->GetAsCurrency("valor");
       t.ValorMoraJuros = d->GetAsCurrency("juros");
       t.ValorAbatimento = d->GetAsCurrency("abatimento");
       t.DataBaixa = DataResposta(d->GetAsString("data"));
       t.HoraBaixa = HoraResposta(d->GetAsString("data"));
       t.ValorDesconto = d->GetAsCurrency("desconto");
       t.ValorMulta = d->GetAsCurrency("multa");
     }},
};

constexpr L kItemLista[] = {
    {"nossoNumero",
     [](TLeitura& c, J& j, const char* n) {
       auto& d = c.R->DadosRet;
       d.IDBoleto.CodBarras.clear();
       d.IDBoleto.LinhaDig.clear();
       d.IDBoleto.NossoNum = j.GetAsString(n);
       d.TituloRet.CodBarras = d.IDBoleto.CodBarras;
       d.TituloRet.LinhaDig = d.IDBoleto.LinhaDig;
       d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
       d.TituloRet.NossoNumeroCorrespondente = NossoNumeroCorrespondente(d.TituloRet.NossoNumero, c.Completo);
     }},
    {"dataPagamento",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       t.DataBaixa = DataResposta(j.GetAsString(n));
       t.HoraBaixa = HoraResposta(j.GetAsString(n));
       t.DataCredito = DataResposta(j.GetAsString(n));
     }},
    {"seuNumero", [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.SeuNumero = j.GetAsString(n); }},
    {"valor",
     [](TLeitura& c, J& j, const char* n) {
       c.R->DadosRet.TituloRet.ValorAtual = j.GetAsFloat(n);
       c.R->DadosRet.TituloRet.ValorDocumento = j.GetAsCurrency(n);
     }},
    {"valorLiquidado",
     [](TLeitura& c, J& j, const char* n) {
       c.R->DadosRet.TituloRet.ValorRecebido = j.GetAsCurrency(n);
       c.R->DadosRet.TituloRet.ValorPago = j.GetAsCurrency(n);
     }},
    {"jurosLiquido",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorMoraJuros = j.GetAsCurrency(n); }},
    {"descontoLiquido",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorDesconto = j.GetAsCurrency(n); }},
    {"multaLiquida",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorOutrosCreditos = j.GetAsCurrency(n); }},
    {"abatimentoLiquido",
     [](TLeitura& c, J& j, const char* n) { c.R->DadosRet.TituloRet.ValorAbatimento = j.GetAsCurrency(n); }},
    {"tipoLiquidacao",
     [](TLeitura& c, J& j, const char* n) {
       auto& t = c.R->DadosRet.TituloRet;
       const std::string tipo = j.GetAsString(n);
       t.Mensagem = {tipo};
       const std::string s = vero::rtl::UpperCase(tipo);
       struct {
         const char* tipo;
         const char* codigo;
         const char* texto;
       } constexpr kTipos[] = {{"REDE", "06", "Liquidado via rede sicredi"},
                               {"COMPE", "06", "Liquidado via compesacao"},
                               {"PIX", "PX", "Liquidado via pix"}};
       t.CodigoEstadoTituloCobranca = "99";
       t.EstadoTituloCobranca = s;
       for (const auto& k : kTipos)
         if (s == k.tipo) {
           t.CodigoEstadoTituloCobranca = k.codigo;
           t.EstadoTituloCobranca = k.texto;
         }
     }},
};

// The parsed answer, or null when it is not a JSON object.
std::unique_ptr<J> Analisar(const std::string& texto) {
  try {
    return J::Parse(texto);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

// ---- requests ----

TBoletoW_Sicredi_APIV2::TBoletoW_Sicredi_APIV2(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() != nullptr) {
    const std::string token = LerServicoWS(kSecao, "Token", kHostPadrao);
    if (OAuth()->Ambiente == TTipoAmbienteWS::tawsProducao)
      OAuth()->WebServiceURL().URLProducao = token + "/auth/openapi/token";
    else if (OAuth()->Ambiente == TTipoAmbienteWS::tawsHomologacao)
      OAuth()->WebServiceURL().URLHomologacao = token + "/sb/auth/openapi/token";
    OAuth()->ParamsNoCorpo = true;
  }
}

std::string TBoletoW_Sicredi_APIV2::NossoNumeroDigitos() const {
  if (Boleto == nullptr || Titulos == nullptr) return {};
  return vero::foundation::OnlyNumber(Boleto->Banco()->FormataNossoNumero(Titulos));
}

void TBoletoW_Sicredi_APIV2::DefinirContentType() {
  const bool consulta = Boleto != nullptr && Boleto->Configuracoes()->WebService()->Operacao == TOperacao::tpConsulta;
  ContentType = consulta ? "application/x-www-form-urlencoded" : "application/json; charset=utf-8";
}

std::string TBoletoW_Sicredi_APIV2::SufixoAlteracao() const {
  const TVozuOcorrencia* o = Titulos->OcorrenciaOriginal();
  switch (o->Tipo) {
    case TVozuTipoOcorrencia::toRemessaConcederAbatimento: return "/conceder-abatimento";
    case TVozuTipoOcorrencia::toRemessaAlterarVencimento: return "/data-vencimento";
    case TVozuTipoOcorrencia::toRemessaAlterarOutrosDados:
      if (o->TipoAlteracao == 0) return "/desconto";
      if (o->TipoAlteracao == 1) return "/juros";
      if (o->TipoAlteracao == 3) return "/data-desconto";
      throw EVidoZizaveWSException(std::string(ClassName()) +
                                   " Não Implementado DefinirURL/Operação/tpAltera para ocorrência 31 - Complemento - " +
                                   std::to_string(o->TipoAlteracao));
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) +
                                   " Não Implementado DefinirURL/Operação/tpAltera para ocorrência " +
                                   std::to_string(static_cast<int>(o->Tipo)));
  }
}

void TBoletoW_Sicredi_APIV2::DefinirURL() {
  if (Boleto == nullptr) return;
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const std::string host = LerServicoWS(kSecao, "Producao", kHostPadrao);
  WebServiceURL().URLProducao = host + "/cobranca/boleto/v1";
  WebServiceURL().URLHomologacao = host + "/sb/cobranca/boleto/v1";
  const std::string codigo = Boleto->Cedente()->CodigoCedente;
  const auto exigirCodigo = [&] {
    if (codigo.empty()) throw EVidoZizaveWSException(std::string(ClassName()) + " Obrigatório informar o codigoCedente. ");
  };
  TVidoZizaveWSFiltroConsulta* filtro = ws->FiltroConsulta();
  switch (ws->Operacao) {
    case TOperacao::tpInclui: WebServiceURL().SetPathURI("/boletos"); break;
    case TOperacao::tpAltera:
      WebServiceURL().SetPathURI("/boletos/" + NossoNumeroDigitos() + SufixoAlteracao());
      break;
    case TOperacao::tpBaixa: WebServiceURL().SetPathURI("/boletos/" + NossoNumeroDigitos() + "/baixa"); break;
    case TOperacao::tpConsulta: {
      std::string consulta;
      if (filtro != nullptr) {
        if (filtro->IndicadorSituacao != 2)
          throw EVidoZizaveWSException(std::string(ClassName()) + " Informar somente situação baixados. ");
        exigirCodigo();
        consulta = "codigoBeneficiario=" + codigo + "&dia=" + vero::foundation::FormatDateBr(filtro->DataMovimento()->DataInicio);
        if (filtro->IndiceContinuidade > 0) consulta += "&pagina=" + vero::rtl::FloatToStr(filtro->IndiceContinuidade);
      }
      WebServiceURL().SetPathURI("/boletos/liquidados/dia?" + consulta);
      break;
    }
    case TOperacao::tpConsultaDetalhe: {
      std::string consulta;
      if (filtro != nullptr) {
        exigirCodigo();
        consulta = "codigoBeneficiario=" + codigo + "&nossoNumero=" + NossoNumeroDigitos();
      }
      WebServiceURL().SetPathURI("/boletos?" + consulta);
      break;
    }
    default: break;
  }
}

void TBoletoW_Sicredi_APIV2::GerarHeader() {
  LimparHeaderParams();
  DefinirContentType();
  if (Boleto == nullptr) return;
  const TVozuCedente* cedente = Boleto->Cedente();
  HeaderChave = "x-api-key: " + cedente->CedenteWS()->KeyUser;
  if (cedente->AgenciaDigito.size() != 2)
    throw vero::foundation::EVozuException("Agência necessidade de dois digitos!");
  AdicionarHeaderParam("posto", cedente->AgenciaDigito);
  AdicionarHeaderParam("cooperativa", vero::foundation::OnlyNumber(cedente->Agencia()));
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  if (op == TOperacao::tpAltera || op == TOperacao::tpBaixa)
    AdicionarHeaderParam("codigoBeneficiario", cedente->CodigoCedente);
}

std::string TBoletoW_Sicredi_APIV2::RequisicaoAltera() const {
  const TContexto c{Titulos, Boleto, NossoNumeroDigitos()};
  const TVozuOcorrencia* o = Titulos->OcorrenciaOriginal();
  J json;
  switch (o->Tipo) {
    case TVozuTipoOcorrencia::toRemessaConcederAbatimento:
      json.AddMember("valorAbatimento", Reais(Titulos->ValorAbatimento), true);
      break;
    case TVozuTipoOcorrencia::toRemessaAlterarVencimento:
      json.AddMember("dataVencimento", DataISO(Titulos->Vencimento()), true);
      break;
    case TVozuTipoOcorrencia::toRemessaAlterarOutrosDados:
      if (o->TipoAlteracao == 0) {
        EscreverMembros<TContexto>(json, c, kAlteraDesconto);
        if (json.ToJSON() == "{}")
          throw EVidoZizaveWSException(
              std::string(ClassName()) +
              "Para requisições de alteração de desconto é necessário informar ao menos um dos campo de desconto!");
      } else if (o->TipoAlteracao == 1) {
        json.AddMember("valorOuPercentual", Titulos->ValorMoraJuros, true);
      } else if (o->TipoAlteracao == 3) {
        EscreverMembros<TContexto>(json, c, kAlteraDataDesconto);
        if (json.ToJSON() == "{}")
          throw EVidoZizaveWSException(std::string(ClassName()) +
                                       " Para requisições de alteração de data desconto é necessário informar ao "
                                       "menos um dos campo de data desconto!");
      } else {
        throw EVidoZizaveWSException(ErroOperacao(
            ClassName(), "  RequisicaoAltera/Operação/tpAltera para ocorrência 31 - Complemento - " +
                             std::to_string(o->TipoAlteracao)));
      }
      break;
    default:
      throw EVidoZizaveWSException(ErroOperacao(
          ClassName(), " RequisicaoAltera/Operação/tpAltera para ocorrência " + std::to_string(static_cast<int>(o->Tipo))));
  }
  return json.ToJSON();
}

void TBoletoW_Sicredi_APIV2::GerarDados() {
  if (Boleto == nullptr) return;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  switch (op) {
    case TOperacao::tpInclui: {
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos == nullptr) return;
      J json;
      EscreverMembros<TContexto>(json, TContexto{Titulos, Boleto, NossoNumeroDigitos()}, kInclusao);
      DadosMsg = json.ToJSON();
      break;
    }
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      if (Titulos != nullptr) DadosMsg = RequisicaoAltera();
      break;
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = "{}";
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
      MetodoHTTP = TMetodoHTTP::htGET;
      break;
    default: throw EVidoZizaveWSException(ErroOperacao(ClassName(), OperacaoToStr(op)));
  }
}

void TBoletoW_Sicredi_APIV2::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) {
    OAuth()->LimparHeaderParams();
    OAuth()->SetContentType("application/x-www-form-urlencoded");
    OAuth()->ParamsNoCorpo = true;
    OAuth()->TipoAutenticacao = 0;
    OAuth()->AdicionarHeaderParam("context", "COBRANCA");
    OAuth()->AdicionarHeaderParam("x-api-key", Boleto != nullptr ? Boleto->Cedente()->CedenteWS()->KeyUser : "");
  }
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Sicredi_APIV2::DefinirParamOAuth() {
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "username=" + c->ClientID + "&password=" + c->ClientSecret + "&scope=" + c->Scope + "&grant_type=password";
}

// ---- answers ----

bool TRetornoEnvio_Sicredi_APIV2::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  if (ARetornoWS == nullptr) return false;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  ARetornoWS->DadosEnvio = DadosEnvio;
  ARetornoWS->HTTPResultCode = HTTPResultCode;
  ARetornoWS->Header.Operacao = op;
  if (RetWS().empty()) {
    RejeicoesVazias(ARetornoWS, HTTPResultCode);
    return true;
  }
  std::unique_ptr<J> json = Analisar(RetWS());
  if (json == nullptr) return false;
  ARetornoWS->JSON = json->ToJSON();
  if (HTTPResultCode >= 400) RejeicoesErro(ARetornoWS, *json, "status");

  TLeitura c{ARetornoWS, Boleto->LerNossoNumeroCompleto};
  auto& d = ARetornoWS->DadosRet;
  if (op == TOperacao::tpAltera || op == TOperacao::tpConsultaDetalhe) LerMembros<TLeitura>(c, *json, kBlocoTitulo);
  if (op == TOperacao::tpBaixa) {
    d.TituloRet.CodigoEstadoTituloCobranca = json->GetAsString("statusComando");
    d.IDBoleto.Identificador = json->GetAsString("transactionId");
    d.TituloRet.EstadoTituloCobranca = json->GetAsString("tipoMensagem");
  }
  if (ARetornoWS->ListaRejeicao.Count() == 0) {
    if (op == TOperacao::tpInclui) {
      d.IDBoleto.CodBarras = json->GetAsString("codigoBarras");
      d.IDBoleto.LinhaDig = json->GetAsString("linhaDigitavel");
      d.IDBoleto.NossoNum = json->GetAsString("nossoNumero");
      d.TituloRet.url_Pix.clear();
      d.TituloRet.Tx_ID = json->GetAsString("txid");
      d.TituloRet.emv = json->GetAsString("qrCode");
      d.TituloRet.CodBarras = d.IDBoleto.CodBarras;
      d.TituloRet.LinhaDig = d.IDBoleto.LinhaDig;
      d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
      d.TituloRet.NossoNumeroCorrespondente = NossoNumeroCorrespondente(d.IDBoleto.NossoNum, c.Completo);
    } else if (op == TOperacao::tpBaixa) {
      const std::string movimento = json->GetAsString("dataMovimento");
      d.TituloRet.NossoNumero = json->GetAsString("nossoNumero");
      d.TituloRet.DataBaixa = vero::rtl::StrToDateDef(movimento, 0);
      d.TituloRet.HoraBaixa = HoraResposta(movimento);
    } else if (op == TOperacao::tpAltera) {
      d.TituloRet.NossoNumero = json->GetAsString("nossoNumero");
      d.TituloRet.DataMovimento = DataResposta(json->GetAsString("dataMovimento"));
    }
  }
  return true;
}

bool TRetornoEnvio_Sicredi_APIV2::LerListaRetorno() {
  TVidoZizaveRetornoWS* primeiro = Boleto->CriarRetornoWebNaLista();
  primeiro->HTTPResultCode = HTTPResultCode;
  primeiro->DadosEnvio = DadosEnvio;
  if (RetWS().empty()) {
    if (HTTPResultCode == 400) {
      TVidoZizaveRejeicao* j = primeiro->CriarRejeicaoLista();
      j->Codigo = "400";
      j->Mensagem = MsgErro;
    }
    RejeicoesVazias(primeiro, HTTPResultCode);
    return true;
  }
  std::unique_ptr<J> json = Analisar(RetWS());
  if (json == nullptr) return false;
  primeiro->JSON = json->ToJSON();
  if (HTTPResultCode >= 400) RejeicoesErro(primeiro, *json, "code");
  if (primeiro->ListaRejeicao.Count() != 0) return true;
  primeiro->IndicadorContinuidade = json->GetAsBoolean("hasNext");
  if (!json->IsJSONArray("items")) return true;
  TVozuJSONArray* itens = json->GetAsJSONArray("items");
  for (int i = 0; i < itens->Count(); ++i) {
    TVidoZizaveRetornoWS* r = i == 0 ? primeiro : Boleto->CriarRetornoWebNaLista();
    TLeitura c{r, Boleto->LerNossoNumeroCompleto};
    LerMembros<TLeitura>(c, *itens->ItemAsJSONObject(i), kItemLista);
  }
  return true;
}

}  // namespace vero::boleto::ws
