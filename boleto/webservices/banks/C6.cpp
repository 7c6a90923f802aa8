#include "boleto/webservices/banks/C6.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* kSecao = "C6";

// API hosts; the token is asked of the same host unless the resource names
// another.
std::string HostProducao() { return LerServicoWS(kSecao, "Producao"); }
std::string HostSandBox() { return LerServicoWS(kSecao, "SandBox"); }
std::string HostTokenProducao() { return LerServicoWS(kSecao, "TokenProducao", HostProducao()); }
std::string HostTokenSandBox() { return LerServicoWS(kSecao, "TokenSandBox", HostSandBox()); }

std::string Data(vero::rtl::TDateTime d) { return vero::foundation::FormatDateBr(d, "YYYY-MM-DD"); }
int32_t Dias(vero::rtl::TDateTime de, vero::rtl::TDateTime ate) {
  return static_cast<int32_t>(std::trunc(std::fabs(ate - de)));
}
std::string Primeiros(const std::string& s, size_t n) { return vero::rtl::Trim(s).substr(0, n); }

bool SoLetrasEDigitos(const std::string& s) {
  for (unsigned char ch : s)
    if (!std::isalnum(ch) || ch > 127) return false;
  return true;
}

struct TContextoC6 {
  TVozuTitulo* T;
};
using M = TMembroJSON<TContextoC6>;
#define VALOR []([[maybe_unused]] const TContextoC6& c) -> TValorJSON
#define SE [](const TContextoC6& c)

// Interest by its code: the value sent and whether it is a rate.
struct TJurosC6 {
  TVozuCodigoJuros Codigo;
  double (*Valor)(double);
  const char* Tipo;
};
constexpr TJurosC6 kJuros[] = {
    {TVozuCodigoJuros::cjValorDia, [](double v) { return v; }, "V"},
    {TVozuCodigoJuros::cjTaxaMensal, [](double v) { return v; }, "P"},
    {TVozuCodigoJuros::cjValorMensal, [](double v) { return v / 30; }, "V"},
    {TVozuCodigoJuros::cjTaxaDiaria, [](double v) { return vero::foundation::ArredondarABNT(v * 30, 2); }, "P"},
    {TVozuCodigoJuros::cjIsento, [](double) { return 0.0; }, "V"},
};
const TJurosC6* Juros(const TContextoC6& c) {
  for (const TJurosC6& j : kJuros)
    if (j.Codigo == c.T->CodigoMoraJuros) return &j;
  return &kJuros[4];
}

constexpr M kPrimeiro[] = {
    {"value", VALOR { return c.T->ValorDesconto.ToDouble(); }},
    {"dead_line", VALOR { return Dias(c.T->Vencimento(), c.T->DataDesconto); }},
};
constexpr M kSegundo[] = {
    {"value", VALOR { return c.T->ValorDesconto2.ToDouble(); }},
    {"dead_line", VALOR { return Dias(c.T->Vencimento(), c.T->DataDesconto2); }},
};
constexpr M kTerceiro[] = {
    {"value", VALOR { return c.T->ValorDesconto3.ToDouble(); }},
    {"dead_line", VALOR { return Dias(c.T->Vencimento(), c.T->DataDesconto3); }},
};
constexpr M kDesconto[] = {
    {"discount_type",
     VALOR { return std::string(c.T->CodigoDesconto == TVozuCodigoDesconto::cdValorFixo ? "V" : "P"); }},
    {"first", VALOR { return ObjetoJSON<TContextoC6>(c, {kPrimeiro}); }, SE { return c.T->ValorDesconto.Raw() > 0; }},
    {"second", VALOR { return ObjetoJSON<TContextoC6>(c, {kSegundo}); }, SE { return c.T->ValorDesconto2.Raw() > 0; }},
    {"third", VALOR { return ObjetoJSON<TContextoC6>(c, {kTerceiro}); }, SE { return c.T->ValorDesconto3.Raw() > 0; }},
};

constexpr M kJurosObjeto[] = {
    {"type", VALOR { return std::string(Juros(c)->Tipo); }},
    {"value", VALOR { return Juros(c)->Valor(c.T->ValorMoraJuros); }},
    {"dead_line", VALOR { return c.T->DataMoraJuros > 0 ? Dias(c.T->Vencimento(), c.T->DataMoraJuros) : 1; }},
};

constexpr M kMulta[] = {
    {"type", VALOR { return std::string(c.T->MultaValorFixo ? "V" : "P"); }},
    {"value", VALOR { return c.T->PercentualMulta; }},
    {"dead_line", VALOR { return c.T->DataMulta > 0 ? Dias(c.T->Vencimento(), c.T->DataMulta) : 1; }},
};

const TVozuSacado& Sacado(const TContextoC6& c) { return *c.T->Sacado(); }
std::string Email(const TContextoC6& c) { return Sacado(c).Email.substr(0, 200); }

constexpr M kEndereco[] = {
    {"street", VALOR { return Primeiros(Sacado(c).Logradouro, 40); }},
    {"number", VALOR { return vero::rtl::StrToInt64Def(Sacado(c).Numero, 0); }},
    {"complement", VALOR { return Primeiros(Sacado(c).Complemento, 24); }},
    {"city", VALOR { return Primeiros(Sacado(c).Cidade, 40); }},
    {"state", VALOR { return vero::rtl::UpperCase(vero::rtl::Trim(Sacado(c).UF)); }},
    {"zip_code", VALOR { return vero::foundation::OnlyNumber(Sacado(c).CEP).substr(0, 8); }},
};
constexpr M kPagador[] = {
    {"name", VALOR { return Primeiros(Sacado(c).NomeSacado, 33); }},
    {"tax_id", VALOR { return vero::foundation::OnlyCPFCNPJAlphaNum(Sacado(c).CNPJCPF); }},
    {"address", VALOR { return ObjetoJSON<TContextoC6>(c, {kEndereco}); }},
    {"email", VALOR { return Email(c); }, SE { return !Email(c).empty(); }},
};

std::unique_ptr<TVozuJSONArray> Instrucoes(const TContextoC6& c) {
  auto lista = std::make_unique<TVozuJSONArray>();
  const std::vector<std::string>& m = c.T->Mensagem;
  for (size_t i = 0; i < m.size() && i < 4; ++i) lista->AddItem(vero::rtl::Trim(m[i].substr(0, 80)));
  return lista;
}
bool TemMensagem(const TContextoC6& c) {
  for (const std::string& linha : c.T->Mensagem)
    if (!vero::rtl::Trim(linha).empty()) return true;
  return false;
}
bool TemDesconto(const TContextoC6& c) {
  return c.T->ValorDesconto.Raw() > 0 || c.T->ValorDesconto2.Raw() > 0 || c.T->ValorDesconto3.Raw() > 0;
}

constexpr M kInclusao[] = {
    {"external_reference_id", VALOR { return c.T->SeuNumero; }},
    {"amount", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"due_date", VALOR { return Data(c.T->Vencimento()); }},
    {"instructions", VALOR { return Instrucoes(c); }, TemMensagem},
    {"discount", VALOR { return ObjetoJSON<TContextoC6>(c, {kDesconto}); }, TemDesconto},
    {"interest", VALOR { return ObjetoJSON<TContextoC6>(c, {kJurosObjeto}); }, SE { return c.T->ValorMoraJuros > 0; }},
    {"fine", VALOR { return ObjetoJSON<TContextoC6>(c, {kMulta}); }, SE { return c.T->PercentualMulta > 0; }},
    {"payer", VALOR { return ObjetoJSON<TContextoC6>(c, {kPagador}); }},
};

// An alteration sends what its occurrence names; any other occurrence "{}".
TVozuTipoOcorrencia Ocorrencia(const TContextoC6& c) { return c.T->OcorrenciaOriginal()->Tipo; }
constexpr M kAlteracao[] = {
    {"due_date", VALOR { return Data(c.T->Vencimento()); },
     SE { return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarVencimento; }},
    {"amount", VALOR { return c.T->ValorDocumento().ToDouble(); },
     SE { return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarValorTitulo; }},
    {"interest", VALOR { return ObjetoJSON<TContextoC6>(c, {kJurosObjeto}); },
     SE { return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarJurosMora && c.T->ValorMoraJuros > 0; }},
    {"fine", VALOR { return ObjetoJSON<TContextoC6>(c, {kMulta}); },
     SE { return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarMulta && c.T->PercentualMulta > 0; }},
    {"discount", VALOR { return ObjetoJSON<TContextoC6>(c, {kDesconto}); },
     SE { return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarDesconto && TemDesconto(c); }},
};

#undef SE
#undef VALOR

// Answer readings.
using L = TMembroLido<TVidoZizaveRetornoWS>;
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

constexpr L kIdentificacao[] = {
    {"bar_code", LER {
       r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = vero::foundation::OnlyNumber(o.GetAsString(n));
     }},
    {"digitable_line", LER {
       r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = vero::foundation::OnlyNumber(o.GetAsString(n));
     }},
    {"our_number", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"id", LER {
       r.DadosRet.IDBoleto.Identificador = r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n);
     }},
    {"billing_scheme", LER {
       r.DadosRet.TituloRet.Carteira = o.GetAsString(n);
       r.DadosRet.TituloRet.EsquemaCobranca = r.DadosRet.TituloRet.Carteira == "3";
     }},
    {"due_date", LER {
       r.DadosRet.TituloRet.SeuNumero.clear();
       r.DadosRet.TituloRet.Vencimento = LerDataJSON(o, n);
     }},
};

// A term in days after the due date read before it.
vero::rtl::TDateTime AposVencimento(const TVidoZizaveRetornoWS& r, TVozuJSONObject& o) {
  return r.DadosRet.TituloRet.Vencimento + o.GetAsInteger("dead_line");
}

TVozuJSONObject* Objeto(TVozuJSONObject& j, const char* nome) {
  return j.IsJSONObject(nome) ? j.GetAsJSONObject(nome) : nullptr;
}

constexpr TMembroLido<TVidoZizaveSacadoRet> kEnderecoPagador[] = {
    {"city", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Cidade = o.GetAsString(n); }},
    {"state", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.UF = o.GetAsString(n); }},
    {"zip_code", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.CEP = o.GetAsString(n); }},
    {"number",
     [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Numero = std::to_string(o.GetAsInt64(n)); }},
    {"street", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Logradouro = o.GetAsString(n); }},
};

constexpr L kDetalhe[] = {
    {"amount", LER {
       r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"payments", LER {
       if (!o.IsJSONArray(n)) return;
       TVozuJSONArray* lista = o.GetAsJSONArray(n);
       if (lista->Count() == 0) return;
       TVozuJSONObject* p = lista->ItemAsJSONObject(0);
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       t.DataCredito = t.DataBaixa = t.DataMovimento = LerDataJSON(*p, "date");
       t.ValorPago = t.ValorRecebido = p->GetAsCurrency("amount");
     }},
    {"emission_date", LER { r.DadosRet.TituloRet.DataRegistro = LerDataJSON(o, n); }},
    {"status", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"interest", LER {
       TVozuJSONObject* j = Objeto(o, n);
       if (j == nullptr) return;
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const std::string tipo = j->GetAsString("type");
       if (tipo == "P" || tipo == "V") {
         t.CodigoMoraJuros = tipo == "P" ? TVozuCodigoJuros::cjTaxaMensal : TVozuCodigoJuros::cjValorMensal;
         t.ValorMoraJuros = j->GetAsCurrency("value");
         t.DataMoraJuros = AposVencimento(r, *j);
       } else {
         t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
         t.ValorMoraJuros = vero::rtl::Currency();
       }
     }},
    {"fine", LER {
       TVozuJSONObject* j = Objeto(o, n);
       if (j == nullptr) return;
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const std::string tipo = j->GetAsString("type");
       if (tipo == "P" || tipo == "V") {
         t.PercentualMulta = j->GetAsFloat("value");
         t.MultaValorFixo = tipo == "V";
         if (t.MultaValorFixo) t.ValorMulta = j->GetAsCurrency("value");
         t.DataMulta = AposVencimento(r, *j);
       } else {
         t.PercentualMulta = 0;
         t.ValorMulta = vero::rtl::Currency();
         t.MultaValorFixo = false;
       }
     }},
    {"discount", LER {
       TVozuJSONObject* j = Objeto(o, n);
       if (j == nullptr) return;
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       // The kind is read from the first discount, even when it is absent.
       TVozuJSONObject vazio;
       TVozuJSONObject* primeiro = Objeto(*j, "first");
       TVozuJSONObject& p = primeiro != nullptr ? *primeiro : vazio;
       t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
       t.CodigoDesconto =
           p.GetAsString("discount_type") == "V" ? TVozuCodigoDesconto::cdValorFixo : TVozuCodigoDesconto::cdPercentual;
       t.ValorDesconto = p.GetAsCurrency("value");
       t.DataDesconto = AposVencimento(r, p);
       if (TVozuJSONObject* s = Objeto(*j, "second")) {
         t.ValorDesconto2 = s->GetAsCurrency("value");
         t.DataDesconto2 = AposVencimento(r, *s);
       }
       if (TVozuJSONObject* s = Objeto(*j, "third")) {
         t.ValorDesconto3 = s->GetAsCurrency("value");
         t.DataDesconto3 = AposVencimento(r, *s);
       }
     }},
    {"payer", LER {
       TVozuJSONObject* j = Objeto(o, n);
       if (j == nullptr) return;
       TVidoZizaveSacadoRet& s = r.DadosRet.TituloRet.Sacado;
       s.NomeSacado = j->GetAsString("name");
       if (TVozuJSONObject* e = Objeto(*j, "address")) LerMembros<TVidoZizaveSacadoRet>(s, *e, kEnderecoPagador);
       s.Bairro.clear();
       s.CNPJCPF = j->GetAsString("tax_id");
       s.Email = j->GetAsString("email");
     }},
};
#undef LER

}  // namespace

std::unique_ptr<TBoletoWSClass> CriarClienteC6(TBoletoWS* ABoletoWS) { return std::make_unique<TBoletoW_C6>(ABoletoWS); }
std::unique_ptr<TRetornoEnvioClass> CriarLeitorC6(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_C6>(ABoleto);
}

TBoletoW_C6::TBoletoW_C6(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() == nullptr) return;
  switch (OAuth()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao:
      OAuth()->WebServiceURL().URLProducao = EnderecoWS(HostTokenProducao(), "/v1/auth");
      break;
    case TTipoAmbienteWS::tawsHomologacao:
      OAuth()->WebServiceURL().URLHomologacao = EnderecoWS(HostTokenSandBox(), "/v1/auth");
      break;
    default: break;
  }
  OAuth()->ParamsNoCorpo = true;
}

std::string TBoletoW_C6::GerarRemessa() {
  DefinirCertificados();
  return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_C6::Enviar() {
  DefinirCertificados();
  return TBoletoWSREST::Enviar();
}

void TBoletoW_C6::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_C6::DefinirParamOAuth() {
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "client_id=" + c->ClientID + "&client_secret=" + c->ClientSecret + "&grant_type=client_credentials";
}

void TBoletoW_C6::GerarHeader() {
  LimparHeaderParams();
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
  AdicionarHeaderParam("partner-software-name", "ProjetoVozu");
}

void TBoletoW_C6::DefinirURL() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  switch (Boleto->Configuracoes()->WebService()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = EnderecoWS(HostProducao(), "/v1/bank_slips"); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = EnderecoWS(HostSandBox(), "/v1/bank_slips"); break;
    default: break;
  }
  const std::string id = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  switch (Boleto->Configuracoes()->WebService()->Operacao) {
    case TOperacao::tpInclui: url.SetPathURI("/"); break;
    case TOperacao::tpAltera:
    case TOperacao::tpConsultaDetalhe: url.SetPathURI("/" + id); break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar: url.SetPathURI("/" + id + "/cancel"); break;
    default: break;
  }
}

void TBoletoW_C6::ValidarInclusao() {
  TVozuTitulo& t = *Titulos;
  if (t.SeuNumero.empty() || t.SeuNumero.size() > 10 || !SoLetrasEDigitos(t.SeuNumero))
    throw vero::rtl::Exception("Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!");
  // The bank assigns the number: only "0" (or the padded zeros) may go.
  if (t.GetNossoNumero().empty()) t.SetNossoNumero("0");
  const std::string nn = t.GetNossoNumero();
  const int tamanho = Boleto->Banco()->TamanhoMaximoNossoNum();
  if (nn != "0" && nn != std::string(static_cast<size_t>(std::max(tamanho, 0)), '0'))
    throw vero::rtl::Exception("Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!");
  if (t.Carteira() != "15")
    throw vero::rtl::Exception(
        "Campo Carteira é inválido obrigatóriamente deve ser informado valor 15. Não previsto outra carteira na API!");
  const std::string doc = vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF);
  if (doc.size() == 11 && !vero::foundation::ValidarCPF(doc).empty())
    throw vero::rtl::Exception("Campo CNPJCPF (CPF) do Pagador é inválido!");
  if (doc.size() == 14 && !vero::foundation::ValidarCNPJ(doc).empty())
    throw vero::rtl::Exception("Campo CNPJCPF (CNPJ) do Pagador é inválido!");
  const std::string email = t.Sacado()->Email.substr(0, 200);
  if (!email.empty() && !vero::foundation::ValidarEmail(email).empty())
    throw vero::rtl::Exception("Campo Email do Pagador é inválido!");
}

void TBoletoW_C6::GerarDados() {
  if (Boleto == nullptr) return;
  DefinirURL();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  const TContextoC6 c{Titulos};
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos == nullptr) return;
      ValidarInclusao();
      DadosMsg = ObjetoJSON<TContextoC6>(c, {kInclusao})->ToJSON();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPUT;
      if (Titulos != nullptr) DadosMsg = ObjetoJSON<TContextoC6>(c, {kAlteracao})->ToJSON();
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
      MetodoHTTP = TMetodoHTTP::htPUT;
      DadosMsg.clear();
      break;
    case TOperacao::tpConsultaDetalhe:
      MetodoHTTP = TMetodoHTTP::htGET;
      DadosMsg.clear();
      break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

bool TRetornoEnvio_C6::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    TVidoZizaveRetornoWS& r = *ARetornoWS;
    const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    r.Header.Operacao = op;
    if (RetWS().empty()) return true;
    std::unique_ptr<TVozuJSONObject> j = TVozuJSONObject::Parse(vero::rtl::Trim(RetWS()));
    r.JSON = j->ToJSON();
    if (HTTPResultCode >= 400 && j->HasValue("status")) {
      TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
      rej->Codigo = j->GetAsString("status");
      rej->Versao = "Correlation_id:" + j->GetAsString("correlation_id");
      rej->Mensagem = j->GetAsString("title");
      rej->Campo = j->GetAsString("type");
      rej->Ocorrencia = j->GetAsString("detail");
    }
    if (r.ListaRejeicao.Count() > 0) return true;
    switch (op) {
      case TOperacao::tpInclui: LerMembros<TVidoZizaveRetornoWS>(r, *j, kIdentificacao); break;
      case TOperacao::tpAltera:
      case TOperacao::tpConsultaDetalhe:
        LerMembros<TVidoZizaveRetornoWS>(r, *j, kIdentificacao);
        LerMembros<TVidoZizaveRetornoWS>(r, *j, kDetalhe);
        break;
      default: break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
