/*
 * Registers boletos with Safra, queries them and reads the answers. GerarDados first sets the
 * address, then either builds the registration body from nested member tables or leaves a query
 * with its filter in the URL. The values that several rows need are worked out once into a context
 * before the tables are walked. Authentication goes through the base class with a password grant,
 * against a token address set in the constructor. Both readers turn the bank's error shapes into
 * rejections and read title data only when there are none.
 */
#include "boleto/webservices/banks/Safra.h"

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
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* kSecao = "Safra";
// A complete header line. The constructor puts it in HeaderExtra, so the same id goes with each
// request of the client.
constexpr const char* kCorrelacao = "Safra-Correlation-ID: 24bc20f6-3b24-7568-b494-8ff527cd1b1b";

// Gateway hosts; the token is asked of the same host unless the resource
// names another.
std::string HostProducao() { return LerServicoWS(kSecao, "Producao"); }
std::string HostHomologacao() { return LerServicoWS(kSecao, "Homologacao"); }
// The third argument is the fallback: without a token entry in the resource, the gateway host is
// used.
std::string HostTokenProducao() { return LerServicoWS(kSecao, "TokenProducao", HostProducao()); }
std::string HostTokenHomologacao() { return LerServicoWS(kSecao, "TokenHomologacao", HostHomologacao()); }

std::string Data(vero::rtl::TDateTime d) { return vero::foundation::FormatDateBr(d, "YYYY-MM-DD"); }
double Duas(double v) { return vero::foundation::ArredondarABNT(v, 2); }

// What one registration sends, worked out before the rows are walked.
struct TContextoSafra {
  // Title and assignor are borrowed and must outlive the context, which lives only inside
  // GerarInclusao.
  TVozuTitulo* T;
  TVozuCedente* C;
  bool Producao;
  // Both are cleaned of punctuation beforehand. The length of Documento also decides between "F"
  // and "J" in the payer's rows.
  std::string NossoNumero, Documento;
};
using M = TMembroJSON<TContextoSafra>;
// Writes the head of each value function. Rows that send a constant do not touch c, hence
// maybe_unused.
#define VALOR []([[maybe_unused]] const TContextoSafra& c) -> TValorJSON

const TVozuSacado& Sacado(const TContextoSafra& c) { return *c.T->Sacado(); }

// Up to three discounts, each a date and an amount that share the same test on the date, so one is
// not sent without the other. The type is fixed at 1, in line with amounts and not rates.
constexpr M kDesconto[] = {
    {"data", VALOR { return Data(c.T->DataDesconto); }, [](const TContextoSafra& c) { return c.T->DataDesconto > 0; }},
    {"valor", VALOR { return Duas(c.T->ValorDesconto.ToDouble()); },
     [](const TContextoSafra& c) { return c.T->DataDesconto > 0; }},
    {"data2", VALOR { return Data(c.T->DataDesconto2); }, [](const TContextoSafra& c) { return c.T->DataDesconto2 > 0; }},
    {"valor2", VALOR { return Duas(c.T->ValorDesconto2.ToDouble()); },
     [](const TContextoSafra& c) { return c.T->DataDesconto2 > 0; }},
    {"data3", VALOR { return Data(c.T->DataDesconto3); }, [](const TContextoSafra& c) { return c.T->DataDesconto3 > 0; }},
    {"valor3", VALOR { return Duas(c.T->ValorDesconto3.ToDouble()); },
     [](const TContextoSafra& c) { return c.T->DataDesconto3 > 0; }},
    {"tipoDesconto", VALOR { return int32_t{1}; }},
};

bool TemMulta(const TContextoSafra& c) { return c.T->PercentualMulta > 0; }
// Sent when there is a fine or interest, so a title with interest alone also gets here; the fine
// rows therefore test again with TemMulta. A fixed fine of 10 on a document of 500 goes as 10 *
// 100 / 500 = 2. A document of zero gives a rate of 0 instead of a division by zero.
constexpr M kMulta[] = {
    {"dataMulta", VALOR { return Data(c.T->DataMulta); }, TemMulta},
    // A fixed fine travels as its rate on the document's amount.
    {"taxaMulta", VALOR {
       if (!c.T->MultaValorFixo) return c.T->PercentualMulta;
       const double valor = c.T->ValorDocumento().ToDouble();
       return valor != 0 ? Duas(c.T->PercentualMulta * 100 / valor) : 0.0;
     }, TemMulta},
    {"dataJuros", VALOR { return Data(c.T->DataMoraJuros); }},
    {"taxaJuros", VALOR { return c.T->ValorMoraJuros; }},
};

// The street, number and complement are joined first and cut to 40 afterwards, so a long street
// name pushes out the complement first.
constexpr M kEndereco[] = {
    {"logradouro", VALOR {
       return (Sacado(c).Logradouro + ", " + Sacado(c).Numero + ", " + Sacado(c).Complemento).substr(0, 40);
     }},
    {"bairro", VALOR { return Sacado(c).Bairro.substr(0, 10); }},
    {"cidade", VALOR { return Sacado(c).Cidade.substr(0, 15); }},
    {"uf", VALOR { return Sacado(c).UF; }},
    {"cep", VALOR { return vero::foundation::OnlyNumber(Sacado(c).CEP); }},
};

// A document of 11 characters is a CPF and makes the payer "F"; another length gives "J".
constexpr M kPagador[] = {
    {"nome", VALOR { return Sacado(c).NomeSacado.substr(0, 40); }},
    {"tipoPessoa", VALOR { return std::string(c.Documento.size() == 11 ? "F" : "J"); }},
    {"numeroDocumento", VALOR { return c.Documento; }},
    {"email", VALOR { return Sacado(c).Email.substr(0, 50); }},
    {"endereco", VALOR { return ObjetoJSON<TContextoSafra>(c, {kEndereco}); }},
};

// Sent with each registration as one empty message in position 1; the title's own messages are not
// used.
constexpr M kMensagem[] = {
    {"posicao", VALOR { return int32_t{1}; }},
    {"mensagem", VALOR { return std::string(); }},
};

// Body of the title. Several members are constants and do not follow the title: diasDevolucao,
// especie, codigoMoeda, campoLivre, fidc and danfe. A change to one of them affects each
// registration.
constexpr M kDocumento[] = {
    {"numero", VALOR { return c.NossoNumero.substr(0, 15); }},
    {"numeroCliente", VALOR { return c.T->SeuNumero.substr(0, 10); }},
    {"diasDevolucao", VALOR { return int32_t{90}; }},
    {"especie", VALOR { return std::string("01"); }},
    {"dataVencimento", VALOR { return Data(c.T->Vencimento()); }},
    {"valor", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"codigoMoeda", VALOR { return int32_t{9}; }},
    {"quantidadeDiasProtesto", VALOR { return c.T->DiasDeProtesto(); }},
    {"campoLivre", VALOR { return std::string(); }},
    {"fidc", VALOR { return int32_t{0}; }},
    {"danfe", VALOR { return std::string(); }},
    {"valorAbatimento", VALOR { return c.T->ValorAbatimento.ToDouble(); }},
    {"desconto", VALOR { return ObjetoJSON<TContextoSafra>(c, {kDesconto}); },
     [](const TContextoSafra& c) {
       // Compares the sum in Currency's raw integer form, so the smallest amount above zero is
       // enough to send the discounts. Which of the three go out is then decided by their dates in
       // kDesconto.
       return (c.T->ValorDesconto + c.T->ValorDesconto2 + c.T->ValorDesconto3).Raw() > 0;
     }},
    {"multa", VALOR { return ObjetoJSON<TContextoSafra>(c, {kMulta}); },
     [](const TContextoSafra& c) { return c.T->PercentualMulta + c.T->ValorMoraJuros > 0; }},
    {"pagador", VALOR { return ObjetoJSON<TContextoSafra>(c, {kPagador}); }},
    {"mensagem", VALOR { return ObjetoJSON<TContextoSafra>(c, {kMensagem}); }},
};

// Outermost object of the registration. For account "0012345" with digit "6", production sends
// "123456" and the test environment "12345". An account that cannot be read as a number goes as 0.
constexpr M kInclusao[] = {
    {"agencia", VALOR { return c.C->Agencia(); }},
    // The account without leading zeros; production wants its digit joined.
    {"conta", VALOR {
       return std::to_string(vero::rtl::StrToInt64Def(c.C->Conta(), 0)) + (c.Producao ? c.C->ContaDigito : "");
     }},
    {"documento", VALOR { return ObjetoJSON<TContextoSafra>(c, {kDocumento}); }},
};

#undef VALOR

// Answer readings.
using L = TMembroLido<TVidoZizaveRetornoWS>;
// Same idea as VALOR, for the reading side: it gives each row the return record, the JSON object
// and the member's name.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// Fills only IDBoleto with the barcode and the bank's number; LerRetorno copies them to TituloRet
// afterwards. A new field that belongs in both places needs a line there too.
constexpr L kDadosInclusao[] = {
    {"codigoBarras", LER { r.DadosRet.IDBoleto.CodBarras = o.GetAsString(n); }},
    {"numero", LER { r.DadosRet.IDBoleto.NossoNum = o.GetAsString(n); }},
    {"numeroCliente", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
};

// Reads the payer of a list entry. These rows work on the payer's record and not on the whole
// return record, so they need their own row type and cannot use LER.
constexpr TMembroLido<TVidoZizaveSacadoRet> kPagadorLista[] = {
    {"nome", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.NomeSacado = o.GetAsString(n); }},
    {"cidade", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Cidade = o.GetAsString(n); }},
    {"uf", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.UF = o.GetAsString(n); }},
    {"bairro", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Bairro = o.GetAsString(n); }},
    {"cep", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.CEP = o.GetAsString(n); }},
    {"numero", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Numero = o.GetAsString(n); }},
    {"logradouro",
     [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.Logradouro = o.GetAsString(n); }},
    {"cpfCnpj", [](TVidoZizaveSacadoRet& s, TVozuJSONObject& o, const char* n) { s.CNPJCPF = o.GetAsString(n); }},
};

// Reads one entry of "content". Interest, fine and payer are nested objects and are read only if
// the member really is an object, so an entry without them leaves those fields alone. The date of
// the status fills both the movement and the credit date.
constexpr L kItemLista[] = {
    {"codigoBarras", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"linhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = LerDataJSON(o, n); }},
    {"valorNominal", LER {
       r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"valorTotalRecebimento", LER { r.DadosRet.TituloRet.ValorPago = o.GetAsCurrency(n); }},
    {"mora", LER {
       if (o.IsJSONObject(n)) r.DadosRet.TituloRet.ValorMoraJuros = o.GetAsJSONObject(n)->GetAsCurrency("valor");
     }},
    {"multa", LER {
       if (o.IsJSONObject(n)) r.DadosRet.TituloRet.PercentualMulta = o.GetAsJSONObject(n)->GetAsCurrency("taxa").ToDouble();
     }},
    {"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataRegistro = LerDataJSON(o, n); }},
    {"situacao", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"dataHoraSituacao", LER {
       r.DadosRet.TituloRet.DataMovimento = LerDataJSON(o, n);
       r.DadosRet.TituloRet.DataCredito = r.DadosRet.TituloRet.DataMovimento;
     }},
    {"pagador", LER {
       if (o.IsJSONObject(n))
         LerMembros<TVidoZizaveSacadoRet>(r.DadosRet.TituloRet.Sacado, *o.GetAsJSONObject(n), kPagadorLista);
     }},
};
#undef LER

// Takes a rejection from the root of the answer. The name of the offending parameter is stored in
// Versao, as LerRetorno also does for violations.
void RejeicaoCodigo(TVozuJSONObject& j, TVidoZizaveRetornoWS& r) {
  TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
  rej->Codigo = j.GetAsString("codigo");
  rej->Versao = j.GetAsString("parametro");
  rej->Mensagem = j.GetAsString("mensagem");
}

}  // namespace

std::unique_ptr<TBoletoWSClass> CriarClienteSafra(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Safra>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSafra(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Safra>(ABoleto);
}

// The Accept and correlation headers are set before the test for an OAuth object, so they apply
// with or without one. Only the token address of the active environment is filled in.
TBoletoW_Safra::TBoletoW_Safra(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept = "application/json";
  HeaderExtra = kCorrelacao;
  if (OAuth() == nullptr) return;
  switch (OAuth()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao:
      OAuth()->WebServiceURL().URLProducao = EnderecoWS(HostTokenProducao(), "/gateway/v1/oauth2/token");
      break;
    case TTipoAmbienteWS::tawsHomologacao:
      OAuth()->WebServiceURL().URLHomologacao = EnderecoWS(HostTokenHomologacao(), "/gateway/v1/oauth2/token");
      break;
    default: break;
  }
}

void TBoletoW_Safra::Autenticar(std::string& AToken) {
  // Must be set before the base method runs, since that is where the token is requested: it makes
  // the parameters go in the request's body.
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

// Builds the form for a password grant: the assignor's key is the user name and the client secret
// the password. The refresh token is sent empty.
void TBoletoW_Safra::DefinirParamOAuth() {
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "client_id=" + c->ClientID + "&username=" + c->KeyUser + "&password=" + c->ClientSecret +
                "&refresh_token=&grant_type=password";
}

// Clears the key header when there is a title, since the credentials already went with the token
// request.
void TBoletoW_Safra::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
}

// Builds the query string, or nothing when no filter is configured. Agency 1234, account 5678 and
// reference A1 give "agencia=1234&conta=5678&numeroCliente=A1"; a title's empty fields are left
// out instead of going as empty values.
std::string TBoletoW_Safra::Consulta() {
  if (Boleto->Configuracoes()->WebService()->FiltroConsulta() == nullptr) return {};
  // Without a title the assignor's agency and account still narrow the list.
  const TVozuCedente* c = Boleto->Cedente();
  std::vector<std::string> itens = {"agencia=" + c->Agencia(), "conta=" + c->Conta()};
  if (Titulos != nullptr) {
    const std::string numero = Titulos->GetNossoNumero();
    if (!numero.empty()) itens.push_back("numero=" + numero);
    if (!Titulos->SeuNumero.empty()) itens.push_back("numeroCliente=" + Titulos->SeuNumero);
  }
  std::string q;
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

// Fills in the host of the configured environment only. Operations without a path here are refused
// later by GerarDados.
void TBoletoW_Safra::DefinirURL() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  switch (Boleto->Configuracoes()->WebService()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = EnderecoWS(HostProducao(), "/gateway/cobrancas/v1"); break;
    case TTipoAmbienteWS::tawsHomologacao:
      url.URLHomologacao = EnderecoWS(HostHomologacao(), "/gateway/cobrancas/v1");
      break;
    default: break;
  }
  switch (Boleto->Configuracoes()->WebService()->Operacao) {
    case TOperacao::tpInclui: url.SetPathURI("/boletos"); break;
    // The filter travels in the address, so a query has no body.
    case TOperacao::tpConsulta: url.SetPathURI("/boletos?" + Consulta()); break;
    default: break;
  }
}

void TBoletoW_Safra::GerarInclusao() {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  // The braces fill the fields in the order they are declared, so a field added to the struct must
  // be added here in the same place. The title is read at once, which is why the null test comes
  // first.
  TContextoSafra c{&t, Boleto->Cedente(),
                   Boleto->Configuracoes()->WebService()->Ambiente == TTipoAmbienteWS::tawsProducao,
                   vero::foundation::OnlyNumber(Boleto->Banco()->FormataNossoNumero(&t)),
                   vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF)};
  DadosMsg = ObjetoJSON<TContextoSafra>(c, {kInclusao})->ToJSON();
}

// The address is set before the operation is checked, so an unsupported operation raises only
// after the host has been filled in.
void TBoletoW_Safra::GerarDados() {
  if (Boleto == nullptr) return;
  DefinirURL();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarInclusao();
      break;
    case TOperacao::tpConsulta: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

// Returns false when something raises along the way, such as text that is not JSON. The status and
// the data sent are stored before parsing and survive that. A refusal by the bank returns true
// with the reasons in ListaRejeicao.
bool TRetornoEnvio_Safra::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    TVidoZizaveRetornoWS& r = *ARetornoWS;
    r.DadosEnvio = DadosEnvio;
    r.HTTPResultCode = HTTPResultCode;
    if (RetWS().empty()) return true;
    std::unique_ptr<TVozuJSONObject> j = TVozuJSONObject::Parse(RetWS());
    r.JSON = j->ToJSON();
    // The shape of the error depends on the status: a "violacoes" list for 400 and 415, one
    // "codigo" for 404 and an English "code" for 422. Other statuses add no rejection.
    switch (HTTPResultCode) {
      case 400:
      case 415:
        if (j->IsJSONArray("violacoes")) {
          TVozuJSONArray* v = j->GetAsJSONArray("violacoes");
          for (int i = 0; i < v->Count(); ++i) {
            TVozuJSONObject* item = v->ItemAsJSONObject(i);
            TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
            rej->Codigo = item->GetAsString("codigo");
            rej->Versao = item->GetAsString("parametro");
            // Joins reason, property and value into one text, for example "invalido de cep Valor
            // :123".
            rej->Mensagem = item->GetAsString("razao") + " de " + item->GetAsString("propriedade") + " Valor :" +
                            item->GetAsString("valor");
          }
        }
        break;
      case 404:
        if (!j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, r);
        break;
      case 422:
        if (!j->GetAsString("code").empty()) {
          TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
          rej->Codigo = j->GetAsString("code");
          rej->Mensagem = j->GetAsString("message");
        }
        break;
      default: break;
    }
    // The title's data is read only for a registration that was not rejected and only if "data" is
    // an object; otherwise the record keeps what it had.
    if (r.ListaRejeicao.Count() == 0 && Boleto->Configuracoes()->WebService()->Operacao == TOperacao::tpInclui &&
        j->IsJSONObject("data")) {
      LerMembros<TVidoZizaveRetornoWS>(r, *j->GetAsJSONObject("data"), kDadosInclusao);
      // kDadosInclusao fills IDBoleto alone, so these copies must come after it.
      r.DadosRet.TituloRet.CodBarras = r.DadosRet.IDBoleto.CodBarras;
      r.DadosRet.TituloRet.LinhaDig = r.DadosRet.IDBoleto.LinhaDig;
      r.DadosRet.TituloRet.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The first record is created at once and carries the status, the JSON and a possible rejection,
// even when no title is returned.
bool TRetornoEnvio_Safra::LerListaRetorno() {
  try {
    TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
    r0->HTTPResultCode = HTTPResultCode;
    r0->DadosEnvio = DadosEnvio;
    if (RetWS().empty()) return true;
    std::unique_ptr<TVozuJSONObject> j = TVozuJSONObject::Parse(RetWS());
    r0->JSON = j->ToJSON();
    if ((HTTPResultCode == 400 || HTTPResultCode == 404) && !j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, *r0);
    // A rejection or an answer without a "content" list ends the reading, still as true.
    if (r0->ListaRejeicao.Count() > 0 || !j->IsJSONArray("content")) return true;
    TVozuJSONArray* itens = j->GetAsJSONArray("content");
    for (int i = 0; i < itens->Count(); ++i) {
      // Entry 0 goes into the record created at the top; each later entry gets a new one.
      TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
      TVozuJSONObject& item = *itens->ItemAsJSONObject(i);
      r.IndicadorContinuidade = false;
      LerMembros<TVidoZizaveRetornoWS>(r, item, kItemLista);
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      // A closed title: what it was worth and when it closed.
      if (t.EstadoTituloCobranca == "CANCELADO" || t.EstadoTituloCobranca == "EXPIRADO" ||
          t.EstadoTituloCobranca == "PAGO") {
        // Replaces the ValorPago that kItemLista took from "valorTotalRecebimento", so this has to
        // stay after LerMembros. The state tested above also comes from that reading.
        t.ValorPago = item.GetAsCurrency("valorNominal");
        t.DataBaixa = LerDataJSON(item, "dataHoraSituacao");
      }
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vero::boleto::ws
