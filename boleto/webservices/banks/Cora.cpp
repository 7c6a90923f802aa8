#include "boleto/webservices/banks/Cora.h"

#include <openssl/rand.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <span>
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
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Currency;
using vero::rtl::TDateTime;

namespace {

constexpr const char* kSecao = "Cora";
constexpr const char* kCancelado = "CANCELLED";
constexpr const char* kPago = "PAID";
constexpr const char* kSemId = "Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente";

// A blank host leaves its environment without an address.
std::string Endereco(const char* chave, const char* caminho) {
  const std::string host = LerServicoWS(kSecao, chave);
  return host.empty() ? host : host + caminho;
}

std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
int64_t Centavos(double v) { return static_cast<int64_t>(std::llround(v * 100)); }
std::string Linhas(const std::vector<std::string>& l) {
  std::string s;
  for (const std::string& x : l) s += x + "\r\n";
  return s;
}

TOperacao OperacaoAtual(const TVidoZizave* b) { return b->Configuracoes()->WebService()->Operacao; }

[[noreturn]] void Recusar(std::string_view classe, TOperacao op) {
  throw EVidoZizaveWSException(std::string(classe) + "Operação " + OperacaoToStr(op) + " nao Implementado para este Banco");
}

// ------------------------------------------------------------ invoice

struct TContextoCora {
  TVozuTitulo* T;
  TVidoZizave* B;
  int CodigoMora;
};
using M = TMembroJSON<TContextoCora>;
#define VALOR []([[maybe_unused]] const TContextoCora& c) -> TValorJSON

std::string Documento(const TContextoCora& c) { return vero::foundation::OnlyAlphaNum(c.T->Sacado()->CNPJCPF); }

constexpr M kDocumento[] = {
    {"identity", VALOR { return Documento(c); }},
    {"type", VALOR { return std::string(Documento(c).size() == 11 ? "CPF" : "CNPJ"); }},
};
constexpr M kEndereco[] = {
    {"street", VALOR { return c.T->Sacado()->Logradouro; }},
    {"number", VALOR { return c.T->Sacado()->Numero; }},
    {"complement", VALOR { return c.T->Sacado()->Complemento; }},
    {"district", VALOR { return c.T->Sacado()->Bairro; }},
    {"zip_code", VALOR { return vero::foundation::OnlyAlphaNum(c.T->Sacado()->CEP); }},
    {"city", VALOR { return c.T->Sacado()->Cidade; }},
    {"state", VALOR { return c.T->Sacado()->UF; }},
};
constexpr M kCliente[] = {
    {"name", VALOR { return c.T->Sacado()->NomeSacado; }},
    {"email", VALOR { return c.T->Sacado()->Email; }},
    {"document", VALOR { return ObjetoJSON<TContextoCora>(c, {kDocumento}); }},
    {"address", VALOR { return ObjetoJSON<TContextoCora>(c, {kEndereco}); }},
};

constexpr M kJuros[] = {
    {"rate", VALOR { return c.T->ValorMoraJuros; }, [](const TContextoCora& c) { return c.CodigoMora == 1 || c.CodigoMora == 2; }},
};
bool MultaPercentual(const TContextoCora& c) { return c.T->PercentualMulta > 0; }
constexpr M kMulta[] = {
    {"date", VALOR { return Data(c.T->DataMulta); }, MultaPercentual},
    {"amount", VALOR { return c.T->PercentualMulta * 100; },
     [](const TContextoCora& c) { return MultaPercentual(c) && c.T->MultaValorFixo; }},
    {"rate", VALOR { return c.T->PercentualMulta; },
     [](const TContextoCora& c) { return MultaPercentual(c) && !c.T->MultaValorFixo; }},
};
bool DescontoFixo(const TContextoCora& c) { return c.T->TipoDesconto == TVozuTipoDesconto::tdValorFixoAteData; }
bool DescontoPercentual(const TContextoCora& c) { return c.T->TipoDesconto == TVozuTipoDesconto::tdPercentualAteData; }
constexpr M kDesconto[] = {
    {"data", VALOR { return Data(c.T->DataDesconto); }},
    {"type", VALOR { return std::string("FIXED"); }, DescontoFixo},
    {"value", VALOR { return Centavos(c.T->ValorDesconto.ToDouble()); }, DescontoFixo},
    {"type", VALOR { return std::string("PERCENT"); }, DescontoPercentual},
    {"value", VALOR { return c.T->ValorDesconto.ToDouble(); }, DescontoPercentual},
};
constexpr M kPrazos[] = {
    {"due_date", VALOR { return Data(c.T->Vencimento()); }},
    {"interest", VALOR { return ObjetoJSON<TContextoCora>(c, {kJuros}); },
     [](const TContextoCora& c) { return c.T->ValorMoraJuros > 0; }},
    {"fine", VALOR { return ObjetoJSON<TContextoCora>(c, {kMulta}); },
     [](const TContextoCora& c) { return c.T->DataMulta > 0; }},
    {"discount", VALOR { return ObjetoJSON<TContextoCora>(c, {kDesconto}); },
     [](const TContextoCora& c) { return c.T->DataDesconto > 0; }},
};
constexpr M kServico[] = {
    {"name", VALOR { return c.T->NumeroDocumento; }},
    {"description", VALOR { return Linhas(c.T->Detalhamento); }},
    {"amount", VALOR { return Centavos(c.T->ValorDocumento().ToDouble()); }},
};
constexpr M kInvoice[] = {
    {"code", VALOR { return vero::rtl::Trim(c.T->SeuNumero); },
     [](const TContextoCora& c) { return !vero::rtl::Trim(c.T->SeuNumero).empty(); }},
    {"customer", VALOR { return ObjetoJSON<TContextoCora>(c, {kCliente}); }},
    {"payment_terms", VALOR { return ObjetoJSON<TContextoCora>(c, {kPrazos}); }},
    {"services", VALOR { return ListaJSON(ObjetoJSON<TContextoCora>(c, {kServico})); }},
    {"payment_forms", VALOR {
       auto formas = std::make_unique<TVozuJSONArray>();
       formas->AddItem("BANK_SLIP");
       if (c.B->Cedente()->CedenteWS()->IndicadorPix) formas->AddItem("PIX");
       return formas;
     }},
};
#undef VALOR

struct TCodigoMora {
  TVozuCodigoJuros Codigo;
  const char* Texto;
};
constexpr TCodigoMora kCodigosMora[] = {
    {TVozuCodigoJuros::cjValorDia, "1"}, {TVozuCodigoJuros::cjTaxaMensal, "2"}, {TVozuCodigoJuros::cjIsento, "3"}};

// The bank numbers the invoice itself: only a zero nosso número is taken.
void ConferirNossoNumero(TVozuTitulo& t, TVidoZizave& b) {
  const std::string nn = t.GetNossoNumero();
  const int tamanho = b.Banco()->TamanhoMaximoNossoNum();
  if (nn != "0" && nn != std::string(static_cast<size_t>(std::max(tamanho, 0)), '0'))
    throw vero::rtl::Exception("Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!");
}

// ------------------------------------------------------------ query

struct TSituacaoCora {
  int32_t Indicador;
  bool Movimento;  // the period of movement, else of due date
  const char* Estado;
  const char* Recusa;
};
constexpr TSituacaoCora kSituacoes[] = {
    {0, false, nullptr,
     "Para consulta isbNenhum, utilizar no filtro:\r\ndataVencimento.DataInicio e dataVencimento.DataFinal"},
    {1, false, "OPEN",
     "Para consulta isbAberto, utilizar no filtro:\r\ndataVencimento.DataInicio e dataVencimento.DataFinal"},
    {2, true, "PAID",
     "Para consulta isbBaixado, utilizar no filtro:\r\ndataMovimento.DataInicio e dataMovimento.DataFinal"},
    {3, false, "CANCELLED",
     "Para consulta isbCancelado, utilizar no filtro:\r\ndataVencimento.DataInicio e dataVencimento.DataFinal"},
};

std::string Indice(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

}  // namespace

std::string NovoUUID() {
  unsigned char b[16];
  if (RAND_bytes(b, sizeof b) != 1) throw EVidoZizaveWSException("Falha ao gerar identificador aleatório");
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  char s[37];
  std::snprintf(s, sizeof s, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0], b[1], b[2],
                b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return s;
}

TBoletoW_Cora::TBoletoW_Cora(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() != nullptr) {
    if (OAuth()->Ambiente == TTipoAmbienteWS::tawsProducao)
      OAuth()->WebServiceURL().URLProducao = Endereco("TokenProducao", "/token");
    else if (OAuth()->Ambiente == TTipoAmbienteWS::tawsHomologacao)
      OAuth()->WebServiceURL().URLHomologacao = Endereco("TokenHomologacao", "/token");
    OAuth()->ParamsNoCorpo = true;
  }
}

std::string TBoletoW_Cora::GerarRemessa() {
  DefinirCertificados();
  return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Cora::Enviar() {
  DefinirCertificados();
  return TBoletoWSREST::Enviar();
}

void TBoletoW_Cora::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Cora::DefinirContentType() { ContentType = "application/json"; }

void TBoletoW_Cora::DefinirURL() {
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  if (ambiente == TTipoAmbienteWS::tawsProducao) WebServiceURL().URLProducao = Endereco("Producao", "/v2");
  if (ambiente == TTipoAmbienteWS::tawsHomologacao) WebServiceURL().URLHomologacao = Endereco("Homologacao", "/v2");

  const std::string id = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  std::string caminho;
  switch (OperacaoAtual(Boleto)) {
    case TOperacao::tpInclui: caminho = "/invoices"; break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar:
    case TOperacao::tpConsultaDetalhe:
      // Without the id the request would reach the bare base address.
      if (id.empty()) throw EVidoZizaveWSException(kSemId);
      caminho = "/invoices/" + id;
      break;
    case TOperacao::tpConsulta: caminho = "/invoices?" + Consulta(); break;
    default: break;
  }
  WebServiceURL().SetPathURI(caminho);
}

std::string TBoletoW_Cora::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (f == nullptr) return {};
  std::vector<std::string> itens;
  for (const TSituacaoCora& s : kSituacoes) {
    if (s.Indicador != f->IndicadorSituacao) continue;
    const TVozuDataPeriodo& p = s.Movimento ? *f->DataMovimento() : *f->DataVencimento();
    if (!(p.DataInicio > 0 && p.DataFinal > 0)) throw EVidoZizaveWSException(s.Recusa);
    itens.push_back("start=" + Data(p.DataInicio));
    itens.push_back("end=" + Data(p.DataFinal));
    if (s.Estado != nullptr) itens.push_back(std::string("state=") + s.Estado);
  }
  itens.push_back("perPage=100");
  itens.push_back("page=" + (f->IndiceContinuidade > 0 ? Indice(f->IndiceContinuidade) : std::string("1")));
  std::string q;
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

void TBoletoW_Cora::GerarHeader() {
  DefinirContentType();
  if (Titulos == nullptr) return;
  HeaderChave.clear();
  // A key per inclusion; other requests carry none, also after one.
  HeaderExtra = OperacaoAtual(Boleto) == TOperacao::tpInclui ? "Idempotency-Key: " + NovoUUID() : std::string();
}

void TBoletoW_Cora::GerarInvoice() {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  ConferirNossoNumero(t, *Boleto);
  if (t.ValorMoraJuros > 0 && t.CodigoMora().empty())
    for (const TCodigoMora& m : kCodigosMora)
      if (m.Codigo == t.CodigoMoraJuros) t.SetCodigoMora(m.Texto);
  const TContextoCora c{&t, Boleto, vero::rtl::StrToIntDef(t.CodigoMora(), 3)};
  DadosMsg = ObjetoJSON<TContextoCora>(c, {kInvoice})->ToJSON();
}

void TBoletoW_Cora::GerarDados() {
  DefinirURL();
  const TOperacao op = OperacaoAtual(Boleto);
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarInvoice();
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar: MetodoHTTP = TMetodoHTTP::htDELETE; break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default: Recusar(ClassName(), op);
  }
}

void TBoletoW_Cora::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) {
    OAuth()->ParamsNoCorpo = true;
    // Only the client id goes, in the body.
    OAuth()->TipoAutenticacao = 3;
  }
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Cora::DefinirParamOAuth() {
  ParamsOAuth = "client_id=" + Boleto->Cedente()->CedenteWS()->ClientID + "&grant_type=client_credentials";
  if (OAuth() != nullptr) OAuth()->ExigirClientSecret = false;
}

// ---------------------------------------------------------------- answers

namespace {

TDateTime DataCora(const std::string& s) {
  if (s.size() < 10) return 0;
  TDateTime d = 0;
  return vero::rtl::TryEncodeDate(vero::rtl::StrToIntDef(s.substr(0, 4), -1), vero::rtl::StrToIntDef(s.substr(5, 2), -1),
                                  vero::rtl::StrToIntDef(s.substr(8, 2), -1), d)
             ? d
             : 0;
}
TDateTime DataCora(TVozuJSONObject& o, const char* n) { return DataCora(o.GetAsString(n)); }
Currency DeCentavos(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(o.GetAsFloat(n) / 100); }

struct TEstadoCora {
  const char* Estado;
  const char* Codigo;
};
constexpr TEstadoCora kEstados[] = {{"OPEN", "01"}, {"PAID", "06"}, {"CANCELLED", "09"}};
std::string CodigoEstado(const std::string& status) {
  const std::string s = vero::rtl::UpperCase(status);
  for (const TEstadoCora& e : kEstados)
    if (s == e.Estado) return e.Codigo;
  return "99";
}

// A member object of o; an empty one stands in for a missing or null member.
struct TObjetoLido {
  TVozuJSONObject* Ptr;
  std::unique_ptr<TVozuJSONObject> Vazio;
  TVozuJSONObject& operator*() { return *Ptr; }
  TVozuJSONObject* operator->() { return Ptr; }
};
TObjetoLido Membro(TVozuJSONObject& o, const char* n) {
  TObjetoLido r{o.GetAsJSONObject(n), nullptr};
  if (r.Ptr == nullptr) {
    r.Vazio = std::make_unique<TVozuJSONObject>();
    r.Ptr = r.Vazio.get();
  }
  return r;
}

std::string Ultimos(const std::string& s, int n) {
  return n > 0 && static_cast<int>(s.size()) > n ? s.substr(s.size() - static_cast<size_t>(n)) : s;
}

void LerBoletoBancario(TVozuJSONObject& j, TVidoZizaveRetornoWS& r, int tamanhoNN) {
  auto opcoes = Membro(j, "payment_options");
  auto b = Membro(*opcoes, "bank_slip");
  TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
  id.CodBarras = b->GetAsString("barcode");
  id.LinhaDig = b->GetAsString("digitable");
  id.NossoNum = Ultimos(b->GetAsString("our_number"), tamanhoNN);
  id.URLPDF = b->GetAsString("url");
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

constexpr L kSacado[] = {
    {"customer", LER {
       auto cli = Membro(o, n);
       auto end = Membro(*cli, "address");
       auto doc = Membro(*cli, "document");
       TVidoZizaveSacadoRet& s = r.DadosRet.TituloRet.Sacado;
       s.NomeSacado = cli->GetAsString("name");
       s.Cidade = end->GetAsString("city");
       s.UF = end->GetAsString("state");
       s.Bairro = end->GetAsString("district");
       s.CEP = end->GetAsString("zip_code");
       s.Numero = end->GetAsString("number");
       s.Logradouro = end->GetAsString("street");
       s.CNPJCPF = doc->GetAsString("identity");
     }},
};

constexpr L kDetalhe[] = {
    {"id", LER { r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"payment_terms", LER { r.DadosRet.TituloRet.Vencimento = DataCora(*Membro(o, n), "due_date"); }},
    {"total_amount", LER {
       r.DadosRet.TituloRet.ValorDocumento = DeCentavos(o, n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"total_paid", LER { r.DadosRet.TituloRet.ValorPago = DeCentavos(o, n); }},
    {"interest", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const double taxa = Membro(o, n)->GetAsFloat("rate");
       t.CodigoMoraJuros = taxa > 0 ? TVozuCodigoJuros::cjValorDia : TVozuCodigoJuros::cjIsento;
       t.ValorMoraJuros = taxa > 0 ? Currency::FromDouble(taxa) : Currency();
     }},
    {"fine", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       auto multa = Membro(o, n);
       const double taxa = multa->GetAsFloat("rate"), valor = multa->GetAsFloat("amount");
       if (taxa > 0) {
         t.PercentualMulta = taxa;
         t.MultaValorFixo = false;
         t.DataMulta = DataCora(*multa, "date");
       } else if (valor > 0) {
         t.PercentualMulta = valor;
         t.MultaValorFixo = true;
         t.ValorMulta = Currency::FromDouble(valor);
         t.DataMulta = DataCora(*multa, "date");
       } else {
         t.PercentualMulta = 0;
         t.ValorMulta = Currency();
         t.MultaValorFixo = false;
       }
     }},
    {"discount", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       auto d = Membro(o, n);
       const std::string tipo = d->GetAsString("type");
       if (tipo == "FIXED") {
         t.ValorDesconto = DeCentavos(*d, "value");
         t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
         t.DataDesconto = DataCora(*d, "data");
       } else if (tipo == "PERCENT") {
         t.ValorDesconto = Currency::FromDouble(d->GetAsFloat("value"));
         t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
         t.DataDesconto = DataCora(*d, "data");
       } else {
         t.ValorDesconto = Currency();
         t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
       }
     }},
    {"code", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"created_at", LER { r.DadosRet.TituloRet.DataRegistro = DataCora(o, n); }},
    {"status", LER {
       r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n);
       r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = CodigoEstado(o.GetAsString(n));
     }},
    {"occurrence_date", LER { r.DadosRet.TituloRet.DataMovimento = r.DadosRet.TituloRet.DataCredito = DataCora(o, n); }},
};

constexpr L kItemLista[] = {
    {"id", LER { r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"status", LER {
       r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n);
       r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = CodigoEstado(o.GetAsString(n));
     }},
    {"created_at", LER { r.DadosRet.TituloRet.DataRegistro = r.DadosRet.TituloRet.DataDocumento = DataCora(o, n); }},
    {"paid_at", LER { r.DadosRet.TituloRet.DataMovimento = r.DadosRet.TituloRet.DataCredito = DataCora(o, n); }},
    {"total_amount", LER { r.DadosRet.TituloRet.ValorDocumento = DeCentavos(o, n); }},
    {"due_date", LER { r.DadosRet.TituloRet.Vencimento = DataCora(o, n); }},
    {"total_paid", LER { r.DadosRet.TituloRet.ValorPago = r.DadosRet.TituloRet.ValorRecebido = DeCentavos(o, n); }},
    {"fine_paid", LER { r.DadosRet.TituloRet.ValorMulta = DeCentavos(o, n); }},
    {"interest_paid", LER { r.DadosRet.TituloRet.ValorMoraJuros = DeCentavos(o, n); }},
    {"discount_paid", LER { r.DadosRet.TituloRet.ValorDesconto = DeCentavos(o, n); }},
    {"customer_name", LER { r.DadosRet.TituloRet.Sacado.NomeSacado = o.GetAsString(n); }},
    {"customer_document", LER { r.DadosRet.TituloRet.Sacado.CNPJCPF = o.GetAsString(n); }},
};
#undef LER

}  // namespace

bool TRetornoEnvio_Cora::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = OperacaoAtual(Boleto);
  r.HTTPResultCode = HTTPResultCode;
  r.DadosEnvio = DadosEnvio;
  r.Header.Operacao = op;
  if (RetWS().empty()) return true;
  auto j = TVozuJSONObject::Parse(RetWS());
  r.JSON = j->ToJSON();

  if (HTTPResultCode == 400 || HTTPResultCode == 415) {
    TVozuJSONArray* erros = j->GetAsJSONArray("errors");
    for (int i = 0; i < erros->Count(); ++i) {
      TVozuJSONObject* e = erros->ItemAsJSONObject(i);
      TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
      if (e == nullptr) continue;
      rej->Codigo = e->GetAsString("code");
      rej->Mensagem = e->GetAsString("message");
    }
  } else if (HTTPResultCode == 404 || (HTTPResultCode == 422 && op == TOperacao::tpCancelar)) {
    if (j->HasValue("errors") && !j->GetAsString("errors").empty()) {
      TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
      rej->Codigo = j->GetAsString("code");
      rej->Mensagem = j->GetAsString("message");
    }
  }
  if (r.JSON == "{}" && op == TOperacao::tpConsultaDetalhe) {
    TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
    rej->Codigo = "404";
    rej->Mensagem = "Nenhum registro encontrado";
  }
  if (r.ListaRejeicao.Count() > 0) return true;

  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  const int tamanhoNN = Boleto->Banco()->TamanhoMaximoNossoNum();
  if (op == TOperacao::tpInclui) {
    LerBoletoBancario(*j, r, tamanhoNN);
    r.DadosRet.IDBoleto.Identificador = j->GetAsString("id");
    t.NossoNumeroCorrespondente = r.DadosRet.IDBoleto.Identificador;
    t.CodBarras = r.DadosRet.IDBoleto.CodBarras;
    t.LinhaDig = r.DadosRet.IDBoleto.LinhaDig;
    t.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
    t.SeuNumero = j->GetAsString("code");
    t.emv = Membro(*j, "pix")->GetAsString("emv");
  } else if (op == TOperacao::tpConsultaDetalhe) {
    LerBoletoBancario(*j, r, tamanhoNN);
    r.IndicadorContinuidade = false;
    t.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
    t.CodBarras = r.DadosRet.IDBoleto.CodBarras;
    t.LinhaDig = r.DadosRet.IDBoleto.LinhaDig;
    LerMembros<TVidoZizaveRetornoWS>(r, *j, kDetalhe);
    LerMembros<TVidoZizaveRetornoWS>(r, *j, kSacado);
    // Only the exact spellings write the title off.
    const std::string status = j->GetAsString("status");
    if (status == kCancelado || status == kPago) t.DataBaixa = DataCora(*j, "occurrence_date");
  }
  return true;
}

bool TRetornoEnvio_Cora::LerListaRetorno() {
  TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
  r0->HTTPResultCode = HTTPResultCode;
  r0->DadosEnvio = DadosEnvio;
  if (RetWS().empty()) return true;
  auto j = TVozuJSONObject::Parse(RetWS());
  r0->JSON = j->ToJSON();
  if ((HTTPResultCode == 400 || HTTPResultCode == 404) && j->HasValue("message") && !j->GetAsString("message").empty()) {
    TVidoZizaveRejeicao* rej = r0->CriarRejeicaoLista();
    rej->Codigo = j->GetAsString("codigo");
    rej->Versao = j->GetAsString("parametro");
    rej->Mensagem = j->GetAsString("message");
  }
  if (r0->ListaRejeicao.Count() > 0) return true;

  if (j->GetAsBoolean("last")) {
    r0->IndicadorContinuidade = false;
    r0->ProximoIndice = 0;
  } else {
    const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
    r0->IndicadorContinuidade = true;
    r0->ProximoIndice = static_cast<int32_t>(std::trunc(f != nullptr ? f->IndiceContinuidade : 0)) + 1;
  }
  TVozuJSONArray* itens = j->GetAsJSONArray("items");
  for (int i = 0; i < itens->Count(); ++i) {
    TVozuJSONObject* item = itens->ItemAsJSONObject(i);
    TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
    if (item != nullptr) LerMembros<TVidoZizaveRetornoWS>(r, *item, kItemLista);
  }
  return true;
}

std::unique_ptr<TBoletoWSClass> CriarClienteCora(TBoletoWS* ABoletoWS) { return std::make_unique<TBoletoW_Cora>(ABoletoWS); }
std::unique_ptr<TRetornoEnvioClass> CriarLeitorCora(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Cora>(ABoleto);
}

}  // namespace vero::boleto::ws
