/*
 * Turns a title into the JSON requests of Cresol's collection service and reads the answers back
 * into the return records. GerarDados sets the address first, then the HTTP method and the body,
 * whose members come from constexpr row tables applied to a TContexto. The operation in the web
 * service settings steers both directions, so it must be the same when the answer is read as when
 * the request was built. On the way back, LerRetorno handles one title and LerListaRetorno a page
 * of them, and both fill the records through row tables whose order matters.
 */
#include "boleto/webservices/banks/Cresol.h"

#include <cmath>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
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
using vero::rtl::Currency;
using vero::rtl::TDateTime;

namespace {

// Section under which LerServicoWS looks up the hosts and the integration's own client id and
// secret.
constexpr const char* kSecao = "Cresol";
// Joined to the token host in the constructor, and only when that host is not empty.
constexpr const char* kCaminhoToken = "/auth/realms/cresol/protocol/openid-connect/token";

// Dates go out as year, month and day, so 5 March 2024 is sent as 2024-03-05.
std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
double Reais(Currency c) { return c.ToDouble(); }
// An empty host leaves its environment without an address.
std::string Raiz(const std::string& host) { return host.empty() ? host : host + "/"; }

// What the rows need, worked out once before they are walked. T is borrowed and the rows
// dereference it without a test, so a context is built only where Titulos is set.
struct TContexto {
  TVozuTitulo* T;
  std::string Documento;  // the payer's document, digits and letters
  // The title's interest code as a number. Text that is no number becomes 0, which JurosIsento
  // treats as exempt.
  int32_t CodigoMora;
};

using M = TMembroJSON<TContexto>;
// Opens a row's value function. It captures nothing, which lets the tables be constexpr, and the
// context is marked as possibly unused because some rows return a constant.
#define VALOR []([[maybe_unused]] const TContexto& c) -> TValorJSON

// Codes 0 and 3 mean exempt, 1 a fixed amount and 2 a percentage. Another code, such as 4, meets
// neither test, so ComJuros is false and both interest members stay out of the request.
bool JurosIsento(const TContexto& c) { return c.CodigoMora == 0 || c.CodigoMora == 3; }
bool JurosComValor(const TContexto& c) { return c.CodigoMora == 1 || c.CodigoMora == 2; }
bool ComJuros(const TContexto& c) { return JurosIsento(c) || JurosComValor(c); }
// PercentualMulta decides whether there is a fine even when the fine is a fixed amount;
// MultaValorFixo only chooses the label the number is sent under.
bool ComMulta(const TContexto& c) { return c.T->PercentualMulta > 0; }

// A row is a member name, its value and, optionally, the condition for writing it. Optional
// numbers such as the discount or the protest days are left out when zero, while the fine is sent
// as ISENTO with 0. A payer document of 11 characters gives tipoPagador "0" and any other length
// "1". A document kind that is no number falls back to 2.
constexpr M kRegistro[] = {
    {"idEmissao", VALOR { return int32_t{2}; }},
    {"idEspecie", VALOR { return int32_t{vero::rtl::StrToIntDef(c.T->EspecieDoc, 2)}; }},
    {"tipoPagador", VALOR { return std::string(c.Documento.size() == 11 ? "0" : "1"); }},
    {"docPagador", VALOR { return c.Documento; }},
    {"pagadorNome", VALOR { return vero::foundation::LeftStrNativeString(c.T->Sacado()->NomeSacado, 50); }},
    {"pagadorEndereco", VALOR { return c.T->Sacado()->Logradouro; }},
    {"pagadorEnderecoNumero", VALOR { return c.T->Sacado()->Numero; }},
    {"pagadorBairro", VALOR { return c.T->Sacado()->Bairro; }},
    {"pagadorCep", VALOR { return int32_t{vero::rtl::StrToIntDef(c.T->Sacado()->CEP, 0)}; }},
    {"pagadorCidade", VALOR { return c.T->Sacado()->Cidade; }},
    {"pagadorUf", VALOR { return c.T->Sacado()->UF; }},
    {"numeroDocumento", VALOR { return c.T->NumeroDocumento; }},
    {"dtVencimento", VALOR { return Data(c.T->Vencimento()); }},
    {"dtDocumento", VALOR { return Data(c.T->DataDocumento); }},
    {"valorNominal", VALOR { return Reais(c.T->ValorDocumento()); }},
    {"nossoNumero", VALOR { return c.T->GetNossoNumero(); },
     [](const TContexto& c) { return !c.T->GetNossoNumero().empty(); }},
    {"valorDesconto", VALOR { return Reais(c.T->ValorDesconto); },
     [](const TContexto& c) { return c.T->ValorDesconto.Raw() > 0; }},
    {"cdTipoJuros", VALOR {
       return std::string(JurosIsento(c) ? "ISENTO" : c.CodigoMora == 1 ? "VALOR_FIXO" : "VALOR_PERCENTUAL");
     }, ComJuros},
    {"valorJuros", VALOR { return JurosIsento(c) ? TValorJSON(int32_t{0}) : TValorJSON(c.T->ValorMoraJuros); },
     ComJuros},
    {"cdTipoMulta", VALOR {
       return std::string(!ComMulta(c) ? "ISENTO" : c.T->MultaValorFixo ? "VALOR_FIXO" : "VALOR_PERCENTUAL");
     }},
    {"valorMulta", VALOR { return ComMulta(c) ? TValorJSON(c.T->PercentualMulta) : TValorJSON(int32_t{0}); }},
    {"nrDiasNegativacaoSerasa", VALOR { return c.T->DiasDeNegativacao(); },
     [](const TContexto& c) { return c.T->DiasDeNegativacao() > 0; }},
    {"nrProtestoDias", VALOR { return c.T->DiasDeProtesto(); },
     [](const TContexto& c) { return c.T->DiasDeProtesto() > 0; }},
};

// A change carries the due date alone, in line with the occurrence check in DefinirURL. With no
// due date set the object has no members.
constexpr M kAlteracao[] = {
    {"dtVencimento", VALOR { return Data(c.T->Vencimento()); },
     [](const TContexto& c) { return c.T->Vencimento() > 0; }},
};

#undef VALOR

}  // namespace

// Prepares the token address for the environment held by the OAuth object. The API address itself
// is set later, by DefinirURL, from the environment in the web service settings.
TBoletoW_Cresol::TBoletoW_Cresol(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept = "application/json";
  // Accept is already set at this point; the rest concerns the token request and needs the OAuth
  // object.
  if (OAuth() == nullptr) return;
  switch (OAuth()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: {
      const std::string host = LerServicoWS(kSecao, "TokenProducao");
      // The path is not added to an empty host, since the result would be a bare path that no
      // longer looks like a missing address.
      OAuth()->WebServiceURL().URLProducao = host.empty() ? host : host + kCaminhoToken;
      break;
    }
    case TTipoAmbienteWS::tawsHomologacao: {
      const std::string host = LerServicoWS(kSecao, "TokenHomologacao");
      OAuth()->WebServiceURL().URLHomologacao = host.empty() ? host : host + kCaminhoToken;
      break;
    }
    default: break;
  }
  // Autenticar sets this again just before a token is requested.
  OAuth()->ParamsNoCorpo = true;
}

// The certificates are set before the base class takes over, here and in Enviar, so either entry
// point can be the first one called.
std::string TBoletoW_Cresol::GerarRemessa() {
  DefinirCertificados();
  return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Cresol::Enviar() {
  DefinirCertificados();
  return TBoletoWSREST::Enviar();
}

// The assignor's key goes in HeaderChave and the token in HeaderAuthorization, as a complete
// header line with its name. Autenticar hands the token back through its reference parameter.
void TBoletoW_Cresol::Authorization() {
  HeaderChave = Boleto->Cedente()->CedenteWS()->KeyUser;
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Cresol::DefinirContentType() { ContentType = "application/json"; }

// The bank's id reduced to its digits, so "12-34" becomes "1234". Without a title it is empty,
// which the detail query in DefinirURL treats as an error.
std::string TBoletoW_Cresol::Id() const {
  return Titulos != nullptr ? vero::foundation::OnlyNumber(Titulos->NossoNumeroCorrespondente) : std::string();
}

// Sets the base address from the environment, then the path from the operation. Raiz ends the host
// with a slash, so the paths here start without one.
void TBoletoW_Cresol::DefinirURL() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  switch (ws->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = Raiz(LerServicoWS(kSecao, "Producao")); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = Raiz(LerServicoWS(kSecao, "Homologacao")); break;
    default: break;
  }
  const std::string id = Id();
  switch (ws->Operacao) {
    case TOperacao::tpInclui: url.SetPathURI("titulos/"); break;
    case TOperacao::tpAltera:
      // Only the due date can be changed through this API.
      if (Titulos != nullptr && Titulos->OcorrenciaOriginal()->Tipo != TVozuTipoOcorrencia::toRemessaAlterarVencimento)
        throw EVidoZizaveWSException("Tipo de ocorrência não suportado para alteração.");
      // The id takes the place of a title number in the path, so a title needs
      // NossoNumeroCorrespondente filled from an earlier answer before it can be changed.
      url.SetPathURI("titulos/" + id);
      break;
    case TOperacao::tpBaixa: url.SetPathURI("titulos/" + id + "/operacao/baixar"); break;
    case TOperacao::tpConsulta: {
      const TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta();
      std::vector<std::string> itens;
      // The continuation index is a floating-point value. Truncating and converting it first makes
      // 2 go out as "page=2" and not as "page=2.000000".
      itens.push_back("page=" + std::to_string(static_cast<int64_t>(std::trunc(f->IndiceContinuidade))));
      itens.push_back("size=10");
      // Narrows the list to open, paid or manually written-off titles. Other values add no status
      // item, so the query is not limited by state.
      switch (f->IndicadorSituacao) {
        case 1: itens.push_back("status=EM_ABERTO"); break;
        case 2: itens.push_back("status=LIQUIDADO"); break;
        case 3: itens.push_back("status=BAIXADO_MANUALMENTE"); break;
        default: break;
      }
      // The start date decides whether a period is sent, zero meaning not set. The end date goes
      // along with it untested, so a caller that sets one must set both.
      if (f->DataVencimento()->DataInicio > 0) {
        itens.push_back("dt_vencimento_ini=" + Data(f->DataVencimento()->DataInicio));
        itens.push_back("dt_vencimento_fim=" + Data(f->DataVencimento()->DataFinal));
      }
      if (f->DataMovimento()->DataInicio > 0) {
        itens.push_back("dt_processamento_ini=" + Data(f->DataMovimento()->DataInicio));
        itens.push_back("dt_processamento_fim=" + Data(f->DataMovimento()->DataFinal));
      }
      std::string q;
      // The separator goes before each item but the first. Page and size are there in every query,
      // so q is not empty and the question mark is followed by something.
      for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
      url.SetPathURI("titulos?" + q);
      break;
    }
    case TOperacao::tpConsultaDetalhe:
      // With an empty id the path would be "titulos/", the same one registration uses, and not
      // that of a single title.
      if (id.empty()) throw EVidoZizaveWSException("Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente");
      url.SetPathURI("titulos/" + id);
      break;
    default: break;
  }
}

// LimparHeaderParams comes first, so that it cannot undo what the next two calls set.
// Authorization asks for the token as part of building the header.
void TBoletoW_Cresol::GerarHeader() {
  LimparHeaderParams();
  DefinirContentType();
  Authorization();
}

// DefinirURL runs before the method and body are chosen, so an unsupported change or a missing id
// throws while the previous body is still in place.
void TBoletoW_Cresol::GerarDados() {
  if (Boleto == nullptr) return;
  DefinirURL();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // Write-off and the queries set no body of their own. Clearing here keeps them from sending the
  // one left by an earlier operation.
  DadosMsg.clear();
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos != nullptr) {
        TVozuTitulo& t = *Titulos;
        // A blank interest code is derived from the interest kind and stored in the title itself,
        // so it remains after the request. A daily amount gives "1", a monthly rate "2" and the
        // other kinds "3", which kRegistro then sends as ISENTO with value 0.
        if (t.CodigoMora().empty()) {
          const TVozuCodigoJuros j = t.CodigoMoraJuros;
          t.SetCodigoMora(j == TVozuCodigoJuros::cjValorDia ? "1" : j == TVozuCodigoJuros::cjTaxaMensal ? "2" : "3");
        }
        const TContexto c{&t, vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF),
                          vero::rtl::StrToIntDef(t.CodigoMora(), 0)};
        // Registration takes an array, so the single title is wrapped in brackets. LerRetorno
        // accepts an array in the answer for the same operation.
        DadosMsg = "[" + ObjetoJSON<TContexto>(c, {kRegistro})->ToJSON() + "]";
      }
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPUT;
      // The document and interest code stay blank because the rows of kAlteracao read nothing but
      // T.
      if (Titulos != nullptr) DadosMsg = ObjetoJSON<TContexto>(TContexto{Titulos, {}, 0}, {kAlteracao})->ToJSON();
      break;
    // The path already names the write-off, so the request has no body.
    case TOperacao::tpBaixa: MetodoHTTP = TMetodoHTTP::htPUT; break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

// Sets ParamsNoCorpo again so that the parameters travel in the body even if the setting changed
// after construction.
void TBoletoW_Cresol::Autenticar(std::string& AToken) {
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Cresol::DefinirParamOAuth() {
  // The client id and secret name this integration, the same for every
  // assignor; the assignor's own pair is the user and password.
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "client_id=" + LerServicoWS(kSecao, "ClientID") + "&scope=" + c->Scope +
                "&client_secret=" + LerServicoWS(kSecao, "ClientSecret") + "&username=" + c->ClientID +
                "&password=" + c->ClientSecret + "&grant_type=password";
}

// ---------------------------------------------------------------- answers

namespace {

// Year, month and day at fixed places; blank is no date, anything else
// that is no date ends the reading.
TDateTime DataCresol(TVozuJSONObject& o, const char* n) {
  // Copy counts from 1: in "2024-03-05T10:00:00" positions 1, 6 and 9 give 2024, 03 and 05, and
  // the time is ignored. StrToInt raises on text that is no number, which the readers' catch turns
  // into a false result.
  const std::string s = o.GetAsString(n);
  if (vero::rtl::Trim(s).empty()) return 0;
  return vero::rtl::EncodeDate(vero::rtl::StrToInt(vero::rtl::Copy(s, 1, 4)), vero::rtl::StrToInt(vero::rtl::Copy(s, 6, 2)),
                               vero::rtl::StrToInt(vero::rtl::Copy(s, 9, 2)));
}
Currency Moeda(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(o.GetAsFloat(n)); }

// Adds one rejection to the record. The caller passes the names of the code and message members.
void Rejeitar(TVidoZizaveRetornoWS& r, TVozuJSONObject& o, const char* codigo, const char* mensagem) {
  TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
  j->Codigo = o.GetAsString(codigo);
  j->Mensagem = o.GetAsString(mensagem);
}

// The document number wins when there is one. Otherwise the digits of nossoNumero stand in, so
// "24/1003-5" gives "2410035".
void SeuNumero(TVidoZizaveRetornoWS& r, TVozuJSONObject& o) {
  const std::string doc = o.GetAsString("NumeroDocumento");
  r.DadosRet.TituloRet.SeuNumero = !doc.empty() ? doc : vero::foundation::OnlyNumber(o.GetAsString("nossoNumero"));
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
// Opens a row's reading function. The member name arrives as n, which lets the same function serve
// several tables.
#define LER [](TVidoZizaveRetornoWS & r, [[maybe_unused]] TVozuJSONObject & o, [[maybe_unused]] const char* n)

// Each code is stored both in the identification and in the title. The tables below borrow these
// functions by position, 0 for the bar code, 1 for the typed line and 2 for the nosso número, so a
// new row belongs at the end.
constexpr L kCodigos[] = {
    {"codigoBarras", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"linhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
};

// Fields read from a registration answer. The last row copies the identifier into
// NossoNumeroCorrespondente and so must stay below the row for "id".
constexpr L kRegistroLido[] = {
    {"id", LER { r.DadosRet.IDBoleto.Identificador = o.GetAsString(n); }},
    {"codigoBarras", kCodigos[0].Ler},
    {"linhaDigitavel", kCodigos[1].Ler},
    {"nossoNumero", kCodigos[2].Ler},
    {"dtVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataCresol(o, n); }},
    {"NumeroDocumento", LER { SeuNumero(r, o); }},
    {"idEspecie", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"dtDocumento", LER { r.DadosRet.TituloRet.DataDocumento = DataCresol(o, n); }},
    {"valorNominal", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"valorDesconto", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"", LER { r.DadosRet.TituloRet.NossoNumeroCorrespondente = r.DadosRet.IDBoleto.Identificador; }},
};

// Keeps the bank's text as received and derives a numeric code from it, ignoring case. A text that
// matches no entry leaves the code as it was.
void Status(TVidoZizaveTituloRet& t, const std::string& s) {
  t.EstadoTituloCobranca = s;
  const std::string m = vero::rtl::UpperCase(s);
  // Later matches overwrite earlier ones.
  struct TSituacao {
    const char* Texto;
    const char* Codigo;
  };
  // "6" is the code Liquidacao tests for, so changing it here means changing it there.
  constexpr TSituacao kSituacoes[] = {{"EM_ABERTO", "1"}, {"BAIXADO_MANUALMENTE", "7"}, {"LIQUIDADO", "6"}};
  for (const TSituacao& x : kSituacoes)
    if (m.find(x.Texto) != std::string::npos) t.CodigoEstadoTituloCobranca = x.Codigo;
}

// Fills the payment fields according to the code Status has set, so "status" must come before
// "ocorrencias" in kTitulo. A title that is not paid gets no credit date or amount, and its
// document date serves as the movement date.
void Liquidacao(TVidoZizaveTituloRet& t, TVozuJSONObject& o) {
  if (t.CodigoEstadoTituloCobranca != "6") {
    t.DataCredito = 0;
    t.ValorPago = Currency();
    t.DataMovimento = DataCresol(o, "dtDocumento");
    return;
  }
  TVozuJSONArray* ocorrencias = o.GetAsJSONArray("ocorrencias");
  for (int i = 0; i < ocorrencias->Count(); ++i) {
    TVozuJSONObject* oc = ocorrencias->ItemAsJSONObject(i);
    // Entries of another type are skipped. The loop does not stop at a match, so with two entries
    // of type "C" the later one supplies the dates and the amount.
    if (oc == nullptr || oc->GetAsString("tipo") != "C") continue;
    t.DataMovimento = t.DataBaixa = DataCresol(*oc, "dtOcorrencia");
    t.DataCredito = DataCresol(*oc, "dtCredito");
    t.ValorPago = oc->GetAsCurrency("valor");
  }
}

// Fields of a full title, used for the detail and for each list item. Unlike kRegistroLido it puts
// dtDocumento in DataRegistro. The payer row reads the pagador members from the title object
// itself, not from a nested one.
constexpr L kTitulo[] = {
    {"id", LER { r.DadosRet.IDBoleto.Identificador = o.GetAsString(n); }},
    {"codigoBarras", kCodigos[0].Ler},
    {"linhaDigitavel", kCodigos[1].Ler},
    {"nossoNumero", kCodigos[2].Ler},
    {"dtVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataCresol(o, n); }},
    {"valorNominal", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"cdTipoMulta", LER {
       r.DadosRet.TituloRet.PercentualMulta = o.GetAsString(n) == "ISENTO" ? 0 : o.GetAsFloat("valorMulta");
     }},
    {"cdTipoJuros", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const std::string tipo = o.GetAsString(n);
       if (tipo == "ISENTO") {
         t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
         t.ValorMoraJuros = Currency();
       } else {
         // Whatever is neither ISENTO nor VALOR_FIXO counts as a monthly rate: VALOR_PERCENTUAL
         // with valorJuros 2 gives cjTaxaMensal and 2, the reverse of what registration sends.
         t.CodigoMoraJuros = tipo == "VALOR_FIXO" ? TVozuCodigoJuros::cjValorDia : TVozuCodigoJuros::cjTaxaMensal;
         t.ValorMoraJuros = Moeda(o, "valorJuros");
       }
     }},
    {"NumeroDocumento", LER { SeuNumero(r, o); }},
    {"dtDocumento", LER { r.DadosRet.TituloRet.DataRegistro = DataCresol(o, n); }},
    {"status", LER { Status(r.DadosRet.TituloRet, o.GetAsString(n)); }},
    {"pagador", LER {
       TVidoZizaveSacadoRet& s = r.DadosRet.TituloRet.Sacado;
       s.NomeSacado = o.GetAsString("pagadorNome");
       s.Cidade = o.GetAsString("pagadorCidade");
       s.UF = o.GetAsString("pagadorUf");
       s.Bairro = o.GetAsString("pagadorBairro");
       s.CEP = o.GetAsString("pagadorCep");
       s.Numero = o.GetAsString("pagadorEnderecoNumero");
       s.Logradouro = o.GetAsString("pagadorEndereco");
       s.CNPJCPF = o.GetAsString("docPagador");
     }},
    {"ocorrencias", LER { Liquidacao(r.DadosRet.TituloRet, o); }},
};
#undef LER

}  // namespace

// True means the answer was understood, even when it is a refusal, which shows up as an entry in
// ListaRejeicao. False means an exception interrupted the reading.
bool TRetornoEnvio_Cresol::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  try {
    // What was sent and the HTTP code are stored before parsing, so they are available even if the
    // body cannot be read.
    r.DadosEnvio = DadosEnvio;
    r.HTTPResultCode = HTTPResultCode;
    const std::string texto = vero::rtl::Trim(RetWS());
    if (texto.empty()) return true;
    if (texto[0] == '[') {
      auto lista = TVozuJSONArray::Parse(texto);
      // The record holds one title, so a longer array cannot be represented and ends the reading
      // with false.
      if (lista->Count() > 1) throw vero::rtl::Exception("Retorno com mais de um título.");
      TVozuJSONObject* primeiro = lista->ItemAsJSONObject(0);
      if (primeiro == nullptr) throw vero::rtl::Exception("Retorno com mais de um título.");
      // lista ends with this block, so the element's text is kept and parsed again below. Both
      // shapes of answer then follow the same path.
      r.JSON = primeiro->ToJSON();
    } else {
      r.JSON = RetWS();
    }
    auto j = TVozuJSONObject::Parse(r.JSON);
    // Anything but 200 is read as a refusal with "code" and "message". The result is still true
    // because the answer itself was readable.
    if (HTTPResultCode != 200) {
      Rejeitar(r, *j, "code", "message");
      return true;
    }
    if (r.ListaRejeicao.Count() > 0) return true;
    switch (Boleto->Configuracoes()->WebService()->Operacao) {
      case TOperacao::tpInclui: LerMembros<TVidoZizaveRetornoWS>(r, *j, kRegistroLido); break;
      case TOperacao::tpConsultaDetalhe:
        // An answer without an id is no title, so the title fields stay untouched.
        if (j->GetAsString("id").empty()) break;
        r.IndicadorContinuidade = false;
        LerMembros<TVidoZizaveRetornoWS>(r, *j, kTitulo);
        break;
      default: break;
    }
    return true;
  } catch (const std::exception&) {
    // Bad JSON, an invalid date and an array with several titles all end here. Fields filled
    // before the exception keep their values.
    return false;
  }
}

// The first record is created before anything is parsed, so there is one to hold the HTTP code or
// a rejection. It also takes the first title: three items end up in three records, not four.
bool TRetornoEnvio_Cresol::LerListaRetorno() {
  try {
    TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
    r0->HTTPResultCode = HTTPResultCode;
    if (RetWS().empty()) return true;
    auto j = TVozuJSONObject::Parse(RetWS());
    if (HTTPResultCode == 200 && r0->ListaRejeicao.Count() == 0) {
      // Without "last" the flag keeps its value. When page 0 is not the last one, ProximoIndice
      // becomes 1, the number the next query must send as its page.
      if (j->HasValue("last")) r0->IndicadorContinuidade = !j->GetAsBoolean("last");
      if (r0->IndicadorContinuidade && j->HasValue("number")) r0->ProximoIndice = j->GetAsInteger("number") + 1;
      TVozuJSONArray* itens = j->GetAsJSONArray("content");
      // An empty page is reported as rejection "00" and still returns true, so callers must look
      // at ListaRejeicao to tell it from a page with titles.
      if (itens->Count() == 0) {
        TVidoZizaveRejeicao* rej = r0->CriarRejeicaoLista();
        rej->Codigo = "00";
        rej->Mensagem = "Lista de retorno vazia!";
      }
      for (int i = 0; i < itens->Count(); ++i) {
        TVozuJSONObject* item = itens->ItemAsJSONObject(i);
        // One bad item makes the whole call return false, but the records created for earlier
        // items stay in the list.
        if (item == nullptr) throw vero::rtl::Exception("Item da lista não é um objeto");
        TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
        LerMembros<TVidoZizaveRetornoWS>(r, *item, kTitulo);
        // kTitulo has no row for this copy, unlike kRegistroLido, so it is done once the item has
        // been read.
        r.DadosRet.TituloRet.NossoNumeroCorrespondente = r.DadosRet.IDBoleto.Identificador;
      }
    } else if (HTTPResultCode == 207 || HTTPResultCode == 400 || HTTPResultCode == 406 || HTTPResultCode == 500) {
      // These statuses bring an object with code and message. Other failures leave the record with
      // its HTTP code alone.
      Rejeitar(*r0, *j, "code", "message");
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Both factories hand ownership of the new object to the caller.
std::unique_ptr<TBoletoWSClass> CriarClienteCresol(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Cresol>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorCresol(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Cresol>(ABoleto);
}

}  // namespace vero::boleto::ws
