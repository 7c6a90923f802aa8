#include "boleto/webservices/banks/Asaas.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
#include <sstream>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/http/HTTPSend.h"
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

constexpr const char* kSecao = "Asaas";
constexpr const char* kSemId = "Id Asaas não informado na propriedade Nosso Número Correspondente";

std::string Endereco(const char* chave, const char* caminho) {
  const std::string host = LerServicoWS(kSecao, chave);
  return host.empty() ? host : host + caminho;
}
// Production has its own host; homologation and sandbox share the sandbox.
std::string Base(TTipoAmbienteWS a, const char* caminho) {
  return Endereco(a == TTipoAmbienteWS::tawsProducao ? "Producao" : "SandBox", caminho);
}

std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
int32_t Dias(TDateTime a, TDateTime b) { return static_cast<int32_t>(std::trunc(std::fabs(a - b))); }
TOperacao OperacaoAtual(const TVidoZizave* b) { return b->Configuracoes()->WebService()->Operacao; }

// The first n characters of a UTF-8 text.
std::string Primeiros(const std::string& s, size_t n) {
  size_t i = 0, contados = 0;
  while (i < s.size() && contados < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    ++contados;
  }
  return s.substr(0, std::min(i, s.size()));
}

std::string Descricao(const std::vector<std::string>& linhas) {
  std::string s;
  for (const std::string& l : linhas) s += l + "\r\n";
  return Primeiros(vero::rtl::Trim(s), 500);
}

// ------------------------------------------------------------ bodies

struct TContextoAsaas {
  TVozuTitulo* T;
  std::string Cliente;
  bool Inclusao;
};
using M = TMembroJSON<TContextoAsaas>;
#define VALOR []([[maybe_unused]] const TContextoAsaas& c) -> TValorJSON

struct TTipoDescontoAsaas {
  TVozuTipoDesconto Tipo;
  const char* Texto;
};
constexpr TTipoDescontoAsaas kTiposDesconto[] = {{TVozuTipoDesconto::tdValorFixoAteData, "FIXED"},
                                                 {TVozuTipoDesconto::tdPercentualAteData, "PERCENTAGE"}};

constexpr M kDesconto[] = {
    {"value", VALOR { return c.T->ValorDesconto.ToDouble(); }},
    {"dueDateLimitDays", VALOR { return Dias(c.T->Vencimento(), c.T->DataDesconto); }},
    {"type", VALOR {
       for (const TTipoDescontoAsaas& t : kTiposDesconto)
         if (t.Tipo == c.T->TipoDesconto) return std::string(t.Texto);
       throw EVidoZizaveWSAsaasException("Tipo de Desconto não permitido");
     }},
};
constexpr M kMulta[] = {
    {"value", VALOR { return c.T->PercentualMulta; }},
    {"type", VALOR { return std::string(c.T->MultaValorFixo ? "FIXED" : "PERCENTAGE"); }},
};
constexpr M kJuros[] = {{"value", VALOR { return c.T->ValorMoraJuros; }}};

constexpr M kPagamento[] = {
    {"customer", VALOR { return c.Cliente; }, [](const TContextoAsaas& c) { return c.Inclusao; }},
    {"id", VALOR { return c.T->NossoNumeroCorrespondente; }, [](const TContextoAsaas& c) { return !c.Inclusao; }},
    {"billingType", VALOR { return std::string("BOLETO"); }},
    {"value", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"dueDate", VALOR { return Data(c.T->Vencimento()); }},
    {"description", VALOR { return Descricao(c.T->Mensagem); }},
    {"daysAfterDueDateToRegistrationCancellation", VALOR { return Dias(c.T->Vencimento(), c.T->DataBaixa); }},
    {"externalReference", VALOR { return vero::rtl::Trim(c.T->SeuNumero); }},
    {"discount", VALOR { return ObjetoJSON<TContextoAsaas>(c, {kDesconto}); },
     [](const TContextoAsaas& c) { return c.T->TipoDesconto != TVozuTipoDesconto::tdSemTipoDesconto; }},
    {"fine", VALOR { return ObjetoJSON<TContextoAsaas>(c, {kMulta}); },
     [](const TContextoAsaas& c) { return c.T->PercentualMulta > 0; }},
    {"interest", VALOR { return ObjetoJSON<TContextoAsaas>(c, {kJuros}); },
     [](const TContextoAsaas& c) { return c.T->ValorMoraJuros > 0; }},
};

constexpr M kNovoCliente[] = {
    {"name", VALOR { return c.T->Sacado()->NomeSacado; }},
    {"cpfCnpj", VALOR { return vero::foundation::OnlyAlphaNum(c.T->Sacado()->CNPJCPF); }},
    {"email", VALOR { return c.T->Sacado()->Email; }},
    {"phone", VALOR { return c.T->Sacado()->Fone; }},
    {"address", VALOR { return c.T->Sacado()->Logradouro; }},
    {"addressNumber", VALOR { return c.T->Sacado()->Numero; }},
    {"complement", VALOR { return c.T->Sacado()->Complemento; }},
    {"province", VALOR { return c.T->Sacado()->Bairro; }},
    {"postalCode", VALOR { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
};
#undef VALOR

struct TPeriodoAsaas {
  const char* Nome;
  TVozuDataPeriodo* (TVidoZizaveWSFiltroConsulta::*Periodo)() const;
};
constexpr TPeriodoAsaas kPeriodos[] = {
    {"dueDate", &TVidoZizaveWSFiltroConsulta::DataVencimento},
    {"paymentDate", &TVidoZizaveWSFiltroConsulta::DataMovimento},
    {"dateCreated", &TVidoZizaveWSFiltroConsulta::DataRegistro},
};

}  // namespace

TBoletoW_Asaas::TBoletoW_Asaas(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() != nullptr) {
    // No token is ever asked for: the API key is the credential.
    OAuth()->TipoAutenticacao = 3;
    OAuth()->ExigirClientSecret = false;
  }
}

bool TBoletoW_Asaas::Enviar() {
  GerarHeader();
  return TBoletoWSREST::Enviar();
}

void TBoletoW_Asaas::Authorization() {
  // The key line is the authorization; it goes once.
  HeaderAuthorization = HeaderChave;
  HeaderChave.clear();
}

void TBoletoW_Asaas::DefinirContentType() { ContentType = "application/json"; }

void TBoletoW_Asaas::GerarHeader() {
  DefinirContentType();
  HeaderChave = "access_token: " + Boleto->Cedente()->CedenteWS()->KeyUser;
}

void TBoletoW_Asaas::DefinirURL() {
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  WebServiceURL().URLProducao = Base(TTipoAmbienteWS::tawsProducao, "/v3");
  WebServiceURL().URLHomologacao = WebServiceURL().URLSandBox = Base(TTipoAmbienteWS::tawsSandBox, "/v3");
  (void)ambiente;

  const std::string id = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  const TOperacao op = OperacaoAtual(Boleto);
  auto comId = [&](const std::string& resto) {
    if (id.empty()) throw EVidoZizaveWSAsaasException(kSemId);
    return "/payments/" + id + resto;
  };
  std::string caminho;
  switch (op) {
    case TOperacao::tpInclui: caminho = "/payments"; break;
    // The change's own check refuses a missing id, after storing "0".
    case TOperacao::tpAltera: caminho = "/payments/" + id; break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
    case TOperacao::tpConsultaDetalhe: caminho = comId(""); break;
    case TOperacao::tpPIXConsultar: caminho = comId("/billingInfo"); break;
    case TOperacao::tpConsulta: caminho = "/payments" + Consulta(); break;
    default: break;
  }
  WebServiceURL().SetPathURI(caminho);
}

std::string TBoletoW_Asaas::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (f == nullptr) return {};
  std::vector<std::string> itens{"billingType=BOLETO"};
  if (f->IndiceContinuidade > 0)
    itens.push_back("offset=" + std::to_string(static_cast<int64_t>(std::trunc(f->IndiceContinuidade))));
  itens.push_back("limit=100");
  for (const TPeriodoAsaas& p : kPeriodos) {
    const TVozuDataPeriodo& periodo = *(f->*p.Periodo)();
    if (!(periodo.DataInicio > 0)) continue;
    // The end date goes whatever it holds, zero included.
    itens.push_back(std::string(p.Nome) + "%5Bge%5D=" + Data(std::trunc(periodo.DataInicio)));
    itens.push_back(std::string(p.Nome) + "%5Ble%5D=" + Data(std::trunc(periodo.DataFinal)));
  }
  std::string q;
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "?") + itens[i];
  return q;
}

bool TBoletoW_Asaas::TrocarCliente(const std::string& AMetodo, const std::string& AURL, const std::string& ACorpo,
                                   std::string& AResposta) {
  vero::foundation::THTTPSend& http = HTTPSend();
  std::stringstream saida;
  struct TSoltar {
    vero::foundation::THTTPSend& http;
    ~TSoltar() { http.SetOutputStream(nullptr); }
  } soltar{http};
  http.Clear();
  // The same proxy and trusted authorities as the payment request.
  DefinirProxy();
  DefinirCertificados();
  if (DFeSSL != nullptr) http.SetTimeout(DFeSSL->TimeOut());
  http.SetOutputStream(&saida);
  http.Headers().Clear();
  http.Headers().Add("access_token: " + Boleto->Cedente()->CedenteWS()->KeyUser);
  http.SetMimeType("application/json");
  http.SetDocument(ACorpo.empty() ? std::string() : vero::foundation::NativeStringToUTF8(ACorpo));
  try {
    http.HTTPMethod(AMetodo, AURL);
  } catch (const std::exception& e) {
    // A failed exchange is a customer not found.
    DoLog("Falha Envio: " + std::string(e.what()), TNivelLog::logSimples);
    return false;
  }
  AResposta = vero::foundation::UTF8ToNativeString(saida.str());
  return http.ResultCode() == 200 && !AResposta.empty();
}

std::string TBoletoW_Asaas::ObterIdCliente() {
  if (Titulos == nullptr) return {};
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  const std::string endereco = Base(ambiente, "/v3/customers");
  DoLog("Comando Enviar: " + std::string(ClassName()), TNivelLog::logSimples);
  DoLog("Comando Enviar: " + endereco, TNivelLog::logSimples);

  std::string id, resposta;
  if (TrocarCliente("GET", endereco + "?cpfCnpj=" + Titulos->Sacado()->CNPJCPF, {}, resposta)) {
    DoLog("Retorno Envio: " + resposta, TNivelLog::logSimples);
    auto j = TVozuJSONObject::Parse(resposta);
    TVozuJSONArray* dados = j->GetAsJSONArray("data");
    if (dados->Count() > 0)
      if (TVozuJSONObject* primeiro = dados->ItemAsJSONObject(0)) id = primeiro->GetAsString("id");
  }
  if (id.empty()) {
    const TContextoAsaas c{Titulos, {}, true};
    const std::string corpo = ObjetoJSON<TContextoAsaas>(c, {kNovoCliente})->ToJSON();
    DoLog("Comando Enviar: " + corpo, TNivelLog::logSimples);
    resposta.clear();
    if (TrocarCliente("POST", endereco, corpo, resposta)) {
      DoLog("Retorno Envio: " + resposta, TNivelLog::logSimples);
      id = TVozuJSONObject::Parse(resposta)->GetAsString("id");
    }
  }
  return id;
}

void TBoletoW_Asaas::GerarPagamento(bool AInclusao) {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  if (AInclusao) {
    if (t.GetNossoNumero().empty()) t.SetNossoNumero("0");
    const std::string nn = t.GetNossoNumero();
    const int tamanho = Boleto->Banco()->TamanhoMaximoNossoNum();
    if (nn != "0" && nn != std::string(static_cast<size_t>(std::max(tamanho, 0)), '0'))
      throw vero::rtl::Exception("Campo NossoNumero é inválido obrigatoriamente deve ser informado valor 0!");
  } else {
    if (t.NossoNumeroCorrespondente.empty()) t.NossoNumeroCorrespondente = "0";
    if (t.NossoNumeroCorrespondente == "0") throw vero::rtl::Exception(kSemId);
  }
  if (t.DataBaixa == 0) t.DataBaixa = vero::rtl::IncMonth(t.Vencimento(), 1);
  TContextoAsaas c{&t, {}, AInclusao};
  if (AInclusao) c.Cliente = ObterIdCliente();
  DadosMsg = ObjetoJSON<TContextoAsaas>(c, {kPagamento})->ToJSON();
}

void TBoletoW_Asaas::GerarDados() {
  DefinirURL();
  const TOperacao op = OperacaoAtual(Boleto);
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarPagamento(true);
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPUT;
      GerarPagamento(false);
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar: MetodoHTTP = TMetodoHTTP::htDELETE; break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
    case TOperacao::tpPIXConsultar: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

// ---------------------------------------------------------------- answers

namespace {

TDateTime DataAsaas(TVozuJSONObject& o, const char* n) {
  const std::string s = o.GetAsString(n);
  if (s.size() < 10) return 0;
  TDateTime d = 0;
  return vero::rtl::TryEncodeDate(vero::rtl::StrToIntDef(s.substr(0, 4), -1), vero::rtl::StrToIntDef(s.substr(5, 2), -1),
                                  vero::rtl::StrToIntDef(s.substr(8, 2), -1), d)
             ? d
             : 0;
}
Currency Moeda(double v) { return Currency::FromDouble(std::round(v * 10000) / 10000); }
Currency Moeda(TVozuJSONObject& o, const char* n) { return Moeda(o.GetAsFloat(n)); }

struct TEstadoAsaas {
  const char* Estado;
  const char* Codigo;
};
constexpr TEstadoAsaas kEstados[] = {{"PENDING", "02"}, {"OVERDUE", "02"}, {"CONFIRMED", "06"}, {"REFUNDED", "09"}};
std::string CodigoEstado(const std::string& status) {
  const std::string s = vero::rtl::UpperCase(status);
  for (const TEstadoAsaas& e : kEstados)
    if (s == e.Estado) return e.Codigo;
  return "99";
}

// A member object's number; zero when the object is missing or null.
double NumeroDe(TVozuJSONObject& o, const char* objeto, const char* n) {
  TVozuJSONObject* m = o.GetAsJSONObject(objeto);
  return m != nullptr ? m->GetAsFloat(n) : 0;
}

std::vector<std::string> LinhasDe(const std::string& s) {
  std::vector<std::string> l;
  std::string atual;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      l.push_back(atual);
      atual.clear();
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      atual += s[i];
    }
  }
  if (!atual.empty()) l.push_back(atual);
  return l;
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// What a detail and a list item share.
constexpr L kPagamentoLido[] = {
    {"id", LER { r.DadosRet.IDBoleto.Identificador = r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"customer", LER { r.DadosRet.TituloRet.CodigoCliente = o.GetAsString(n); }},
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"bankSlipUrl", LER { r.DadosRet.IDBoleto.URLPDF = r.DadosRet.TituloRet.URL = o.GetAsString(n); }},
    {"externalReference", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dueDate", LER { r.DadosRet.TituloRet.Vencimento = DataAsaas(o, n); }},
};

constexpr L kValores[] = {
    {"originalValue", LER {
       const double original = o.GetAsFloat(n);
       r.DadosRet.TituloRet.ValorDocumento = Moeda(original != 0 ? original : o.GetAsFloat("value"));
     }},
    {"value", LER {
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
       r.DadosRet.TituloRet.ValorPago = Moeda(o, n);
     }},
    {"netValue", LER { r.DadosRet.TituloRet.ValorRecebido = Moeda(o, n); }},
    {"fine", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const double v = NumeroDe(o, n, "value");
       if (v > 0) {
         t.ValorMulta = Moeda(v);
       } else {
         t.PercentualMulta = 0;
         t.ValorMulta = Currency();
       }
     }},
    {"interest", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const double v = NumeroDe(o, n, "value");
       t.ValorMoraJuros = v > 0 ? Moeda(v) : Currency();
       t.CodigoMoraJuros = v > 0 ? TVozuCodigoJuros::cjValorDia : TVozuCodigoJuros::cjIsento;
     }},
    {"discount", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       TVozuJSONObject* d = o.GetAsJSONObject(n);
       const std::string tipo = d != nullptr ? d->GetAsString("type") : std::string();
       t.ValorDesconto = Moeda(NumeroDe(o, n, "value"));
       if (tipo == "FIXED") {
         t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
       } else if (tipo == "PERCENTAGE") {
         t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
       } else {
         t.ValorDesconto = Currency();
         t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
       }
     }},
    {"status", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       t.EstadoTituloCobranca = o.GetAsBoolean("deleted") ? std::string("REFUNDED") : o.GetAsString(n);
       t.CodigoEstadoTituloCobranca = CodigoEstado(t.EstadoTituloCobranca);
     }},
    {"clientPaymentDate", LER { r.DadosRet.TituloRet.DataCredito = DataAsaas(o, n); }},
};

constexpr L kInclusaoLida[] = {
    {"externalReference", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"id", LER { r.DadosRet.IDBoleto.Identificador = r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"dateCreated", LER { r.DadosRet.TituloRet.DataDocumento = DataAsaas(o, n); }},
    {"customer", LER { r.DadosRet.TituloRet.CodigoCliente = o.GetAsString(n); }},
    {"value", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"description", LER { r.DadosRet.TituloRet.Mensagem = LinhasDe(o.GetAsString(n)); }},
    {"dueDate", LER { r.DadosRet.TituloRet.Vencimento = DataAsaas(o, n); }},
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"bankSlipUrl", LER { r.DadosRet.IDBoleto.URLPDF = r.DadosRet.TituloRet.URL = o.GetAsString(n); }},
};

// Copied only when present and not null.
constexpr L kBoletoPix[] = {
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"barCode", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"identificationField", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"bankSlipUrl", LER { r.DadosRet.IDBoleto.URLPDF = r.DadosRet.TituloRet.URL = o.GetAsString(n); }},
};
#undef LER

void LerPagamento(TVidoZizaveRetornoWS& r, TVozuJSONObject& o) {
  LerMembros<TVidoZizaveRetornoWS>(r, o, kPagamentoLido);
  LerMembros<TVidoZizaveRetornoWS>(r, o, kValores);
}

}  // namespace

bool TRetornoEnvio_Asaas::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = OperacaoAtual(Boleto);
  r.HTTPResultCode = HTTPResultCode;
  r.DadosEnvio = DadosEnvio;
  r.Header.Operacao = op;
  if (RetWS().empty()) return true;
  auto j = TVozuJSONObject::Parse(RetWS());
  r.JSON = j->ToJSON();
  if (HTTPResultCode >= 400) {
    TVozuJSONArray* erros = j->GetAsJSONArray("errors");
    for (int i = 0; i < erros->Count(); ++i) {
      TVozuJSONObject* e = erros->ItemAsJSONObject(i);
      TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
      if (e == nullptr) continue;
      rej->Codigo = e->GetAsString("code");
      rej->Mensagem = e->HasValue("message") ? e->GetAsString("message") : e->GetAsString("description");
    }
  }
  if (r.ListaRejeicao.Count() > 0) return true;

  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  switch (op) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kInclusaoLida);
      if (Titulo != nullptr) {
        // The service answers no barcode: the layout composes it.
        r.DadosRet.IDBoleto.CodBarras = t.CodBarras = Boleto->Banco()->ComporCodigoBarras(Titulo);
        r.DadosRet.IDBoleto.LinhaDig = t.LinhaDig =
            vero::foundation::OnlyNumber(Boleto->Banco()->ComporLinhaDigitavel(t.CodBarras, Titulo));
      }
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
      r.DadosRet.ControleNegocial.Retorno = j->GetAsBoolean("deleted") ? "-1" : "0";
      r.DadosRet.ControleNegocial.CodRetorno = std::to_string(HTTPResultCode);
      r.DadosRet.IDBoleto.Identificador = t.NossoNumeroCorrespondente = j->GetAsString("id");
      break;
    case TOperacao::tpConsultaDetalhe:
      r.DadosRet.IDBoleto.Identificador = t.NossoNumeroCorrespondente = j->GetAsString("id");
      t.DataDocumento = DataAsaas(*j, "dateCreated");
      LerPagamento(r, *j);
      break;
    case TOperacao::tpPIXConsultar:
      if (TVozuJSONObject* pix = j->GetAsJSONObject("pix")) t.url_Pix = t.emv = pix->GetAsString("payload");
      if (TVozuJSONObject* b = j->GetAsJSONObject("bankSlip"))
        for (const L& linha : kBoletoPix)
          if (b->HasValue(linha.Nome)) linha.Ler(r, *b, linha.Nome);
      break;
    default: throw EVidoZizaveWSRetAsaasException("TipoOperacao não mapeada para " + std::string(ClassName()));
  }
  return true;
}

bool TRetornoEnvio_Asaas::LerListaRetorno() {
  TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
  r0->HTTPResultCode = HTTPResultCode;
  r0->DadosEnvio = DadosEnvio;
  r0->Header.Operacao = OperacaoAtual(Boleto);
  if (RetWS().empty()) return true;
  auto j = TVozuJSONObject::Parse(RetWS());
  r0->JSON = j->ToJSON();
  if (HTTPResultCode >= 400) {
    const std::string mensagem = j->GetAsString("message"), descricao = j->GetAsString("description");
    if (!mensagem.empty() || !descricao.empty()) {
      TVidoZizaveRejeicao* rej = r0->CriarRejeicaoLista();
      rej->Codigo = j->GetAsString("codigo");
      rej->Versao = j->GetAsString("parametro");
      rej->Mensagem = j->HasValue("message") ? mensagem : descricao;
    }
  }
  if (r0->ListaRejeicao.Count() > 0) return true;

  if (j->GetAsBoolean("hasMore")) {
    r0->IndicadorContinuidade = true;
    r0->ProximoIndice = j->GetAsInteger("offset") + j->GetAsInteger("limit");
  } else {
    r0->IndicadorContinuidade = false;
    r0->ProximoIndice = 0;
  }
  TVozuJSONArray* dados = j->GetAsJSONArray("data");
  for (int i = 0; i < dados->Count(); ++i) {
    TVozuJSONObject* item = dados->ItemAsJSONObject(i);
    TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
    if (item == nullptr) continue;
    r.DadosRet.TituloRet.DataDocumento = r.DadosRet.TituloRet.DataRegistro = DataAsaas(*item, "dateCreated");
    LerPagamento(r, *item);
  }
  return true;
}

std::unique_ptr<TBoletoWSClass> CriarClienteAsaas(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Asaas>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorAsaas(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Asaas>(ABoleto);
}

}  // namespace vero::boleto::ws
