/*
 * Talks to the Kobana billet service: builds its requests and reads its answers. GerarRemessa
 * first fetches the billet account and stores its ids in the beneficiary's settings, from which
 * the body, the header and the query filter later take them. Operations on an existing billet need
 * the service's own id, so DefinirURL runs a separate query for it and then restores the
 * interrupted request. Enviar holds back an inclusion or change when the lookup finds the title
 * already there. On the way back, LerRetorno fills one record through member tables, and
 * LerListaRetorno adds one record per listed billet.
 */
#include "boleto/webservices/banks/Kobana.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/RelogioWS.h"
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

namespace {

constexpr const char* kSecao = "Kobana";

struct TTipoDocumento {
  const char* Sigla;
  const char* Codigo;
};
// Keys are in upper case, as TipoDocumentoKobana upper-cases the abbreviation before searching.
constexpr TTipoDocumento kTiposDocumento[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
    {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
    {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
    {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"}, {"CTR", "26"}, {"CSG", "27"}, {"EC", "28"},
    {"CPS", "29"}, {"WR", "30"},  {"DP", "31"},  {"CSR", "32"}, {"CAR", "33"}, {"ARE", "34"}, {"CC", "35"},
    {"BDP", "36"}, {"NPD", "37"}, {"DAE", "38"}, {"DAM", "39"}, {"DAU", "40"}, {"CCB", "41"}, {"FI", "42"},
    {"RD", "43"},  {"DRI", "44"}, {"ECI", "45"},
};

struct TCodigoCarac {
  TVozuCaracTitulo Carac;
  int32_t Codigo;
};
// A kind that is not listed keeps the value 1 which GerarBankBillet sets before the search.
constexpr TCodigoCarac kCharge[] = {
    {TVozuCaracTitulo::tcSimples, 1},    {TVozuCaracTitulo::tcVinculada, 2}, {TVozuCaracTitulo::tcCaucionada, 3},
    {TVozuCaracTitulo::tcDescontada, 4}, {TVozuCaracTitulo::tcVendor, 5},
};
struct TCodigoEnvio {
  TVozuCarteiraEnvio Carteira;
  int32_t Codigo;
};
// A sending mode that is not listed leaves dispatch_type as TBankBillet initialises it.
constexpr TCodigoEnvio kDispatch[] = {
    {TVozuCarteiraEnvio::tceCedente, 1}, {TVozuCarteiraEnvio::tceBanco, 2}, {TVozuCarteiraEnvio::tceBancoEmail, 3}};

// Reads the setting anew on each call, so it also sees the operation that ObterIdBoleto switches
// in for its lookup.
TOperacao Operacao(TVidoZizave* b) { return b->Configuracoes()->WebService()->Operacao; }
// The title must not be null; callers that may lack one test it first.
TVozuTipoOcorrencia Ocorrencia(TVozuTitulo* t) { return t->OcorrenciaOriginal()->Tipo; }

// The paths that end in the billet's id at the service.
bool PrecisaId(TOperacao op, TVozuTitulo* t) {
  switch (op) {
    case TOperacao::tpBaixa:
    case TOperacao::tpConsultaDetalhe: return true;
    // Other kinds of change have no path in DefinirURL, so no lookup is spent on them.
    case TOperacao::tpAltera:
      return t != nullptr && (Ocorrencia(t) == TVozuTipoOcorrencia::toRemessaOutrasAlteracoes ||
                              Ocorrencia(t) == TVozuTipoOcorrencia::toRemessaBaixaporPagtoDiretoCedente);
    default: return false;
  }
}

// The change object's members, each under its condition.
using MA = TMembroJSON<TVozuTitulo*>;
// Shorthand for the headers of the table's lambdas: A gives a member's value, SE tells whether it
// is written. They capture nothing, which lets the table be constexpr, and both are undefined
// right after it.
#define A [](TVozuTitulo* const& t) -> TValorJSON
#define SE [](TVozuTitulo* const& t) -> bool
bool Outras(TVozuTitulo* t) { return Ocorrencia(t) == TVozuTipoOcorrencia::toRemessaOutrasAlteracoes; }
bool Pagamento(TVozuTitulo* t) { return Ocorrencia(t) == TVozuTipoOcorrencia::toRemessaBaixaporPagtoDiretoCedente; }
// A title has one occurrence type, so the members for other changes and those for a direct payment
// never appear together. Amounts, dates and days that are zero are left out: a change with only a
// new due date sends "expire_at" and "instructions", without "amount".
constexpr MA kAlteracao[] = {
    {"amount", A { return t->ValorDocumento().ToDouble(); }, SE { return Outras(t) && t->ValorDocumento().ToDouble() > 0; }},
    {"expire_at", A { return DataJSON(t->Vencimento()); }, SE { return Outras(t) && t->Vencimento() > 0; }},
    {"days_for_sue", A { return t->DiasDeProtesto(); }, SE { return Outras(t) && t->DiasDeProtesto() > 0; }},
    // The layout names five instruction lines; the title holds three.
    {"instructions", A { return t->Instrucao1 + "\r\n" + t->Instrucao2 + "\r\n" + t->Instrucao3 + "\r\n" + "\r\n" + "\r\n"; },
     SE { return Outras(t); }},
    {"reduction_amount", A { return t->ValorAbatimento.ToDouble(); },
     SE { return Outras(t) && t->ValorAbatimento.ToDouble() > 0; }},
    {"paid_amount", A { return t->ValorPago.ToDouble(); }, SE { return Pagamento(t) && t->ValorPago.ToDouble() > 0; }},
    {"paid_at", A { return DataJSON(t->DataCredito); }, SE { return Pagamento(t) && t->DataCredito > 0; }},
};
#undef A
#undef SE

// Readings of one answer into the title's record.
using L = TMembroLido<TVidoZizaveRetornoWS>;
// Shorthand for a reading lambda: r is the record being filled, o the answer and n the member's
// name, so a body can also read other members of o.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)
// Shared by the inclusion and the detail answer. Each value goes both to the billet's
// identification and to the title, which must agree.
constexpr L kCodigos[] = {
    {"barcode", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"line", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"processed_our_number",
     LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
};
// The document number is kept as received in NumeroDocumento and trimmed in SeuNumero; the detail
// table trims both.
constexpr L kInclusao[] = {
    {"expire_at", LER { r.DadosRet.TituloRet.Vencimento = LerDataJSON(o, n); }},
    {"document_type_label", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"document_date", LER { r.DadosRet.TituloRet.DataDocumento = LerDataJSON(o, n); }},
    {"amount", LER { r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n); }},
    {"discount_value", LER { r.DadosRet.TituloRet.ValorDesconto = o.GetAsCurrency(n); }},
    {"document_number", LER {
       r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n);
       r.DadosRet.TituloRet.SeuNumero = vero::rtl::Trim(o.GetAsString(n));
     }},
};
// For "status" the original text is always kept, while the code is set only for known words,
// compared in upper case: "opened" gives "1", "canceled" gives "7" and "paid" gives "6". Any other
// word leaves the code as it was.
constexpr L kDetalhe[] = {
    {"id", LER { r.DadosRet.IDBoleto.Identificador = o.GetAsString(n); }},
    {"expire_at", LER { r.DadosRet.TituloRet.Vencimento = LerDataJSON(o, n); }},
    {"amount", LER { r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n); }},
    {"document_type_label", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"bank_billet_account_id", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"fine_type", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       switch (o.GetAsInteger(n)) {
         case 0: t.CodigoMulta = TVozuCodigoMulta::cmIsento; break;
         // The kind of fine decides which sibling member holds its size: 1 reads
         // "fine_percentage", 2 reads "fine_value". MultaValorFixo has to agree with the kind.
         case 1:
           t.CodigoMulta = TVozuCodigoMulta::cmPercentual;
           t.PercentualMulta = o.GetAsFloat("fine_percentage");
           t.MultaValorFixo = false;
           break;
         case 2:
           t.CodigoMulta = TVozuCodigoMulta::cmValorFixo;
           t.ValorMulta = o.GetAsCurrency("fine_value");
           t.MultaValorFixo = true;
           break;
         // An unknown kind leaves the record's fine fields untouched.
         default: break;
       }
     }},
    {"document_number", LER {
       r.DadosRet.TituloRet.NumeroDocumento = vero::rtl::Trim(o.GetAsString(n));
       r.DadosRet.TituloRet.SeuNumero = r.DadosRet.TituloRet.NumeroDocumento;
     }},
    {"created_at", LER { r.DadosRet.TituloRet.DataRegistro = LerDataJSON(o, n); }},
    {"paid_at", LER { r.DadosRet.TituloRet.DataCredito = LerDataJSON(o, n); }},
    {"status", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       t.EstadoTituloCobranca = o.GetAsString(n);
       const std::string s = vero::rtl::UpperCase(t.EstadoTituloCobranca);
       if (s == "OPENED") t.CodigoEstadoTituloCobranca = "1";
       else if (s == "VERIFICAR" || s == "CANCELED") t.CodigoEstadoTituloCobranca = "7";
       else if (s == "PAID") t.CodigoEstadoTituloCobranca = "6";
     }},
    {"paid_amount", LER { r.DadosRet.TituloRet.ValorPago = o.GetAsCurrency(n); }},
    {"customer_person_name", LER { r.DadosRet.TituloRet.Sacado.NomeSacado = o.GetAsString(n); }},
    {"customer_city_name", LER { r.DadosRet.TituloRet.Sacado.Cidade = o.GetAsString(n); }},
    {"customer_state", LER { r.DadosRet.TituloRet.Sacado.UF = o.GetAsString(n); }},
    {"customer_neighborhood", LER { r.DadosRet.TituloRet.Sacado.Bairro = o.GetAsString(n); }},
    {"customer_zipcode", LER { r.DadosRet.TituloRet.Sacado.CEP = o.GetAsString(n); }},
    {"customer_address_number", LER { r.DadosRet.TituloRet.Sacado.Numero = o.GetAsString(n); }},
    {"customer_address_complement", LER { r.DadosRet.TituloRet.Sacado.Complemento = o.GetAsString(n); }},
    {"customer_address", LER { r.DadosRet.TituloRet.Sacado.Logradouro = o.GetAsString(n); }},
    {"customer_cnpj_cpf", LER { r.DadosRet.TituloRet.Sacado.CNPJCPF = o.GetAsString(n); }},
};
#undef LER

// A list billet into a new answer.
void PreencherDaLista(const TBankBilletRetJSON& b, TVidoZizaveRetornoWS& r) {
  // The list parser has already typed the values, so this is a plain copy with no member tables.
  // The reference points into the new record, which the caller has just added to the boleto's
  // list.
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  r.DadosRet.IDBoleto.Identificador = std::to_string(b.id);
  r.DadosRet.IDBoleto.NossoNum = b.processed_our_number;
  // Tells the caller that no further page follows this record.
  r.IndicadorContinuidade = false;
  t.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
  t.Vencimento = b.expire_at;
  t.ValorDocumento = b.amount;
  t.ValorAtual = b.amount.ToDouble();
  t.ValorPago = b.paid_amount;
  t.NumeroDocumento = b.document_number;
  // Trimmed, while NumeroDocumento keeps the number as it was received.
  t.SeuNumero = vero::rtl::Trim(b.document_number);
  t.Sacado.NomeSacado = b.customer_person_name;
  t.Sacado.Cidade = b.customer_city_name;
  t.Sacado.UF = b.customer_state;
  t.Sacado.Bairro = b.customer_neighborhood;
  t.Sacado.CEP = b.customer_zipcode;
  t.Sacado.Numero = b.customer_address_number;
  t.Sacado.Complemento = b.customer_address_complement;
  t.Sacado.Logradouro = b.customer_address;
  t.Sacado.CNPJCPF = b.customer_cnpj_cpf;
}

// Fallback for errors whose shape is not recognised, whether the text is JSON or not. The whole
// answer goes into the message so that nothing of it is lost.
void RejeicaoNaoTratada(TVidoZizaveRejeicao& rej, int ACodigo, const std::string& ATexto) {
  rej.Codigo = std::to_string(ACodigo);
  rej.Ocorrencia = "Retorno mensagem de erro não tratado.";
  rej.Mensagem = "JSON: " + ATexto;
}

}  // namespace

// Case does not matter, but the text is not trimmed. "dm" gives "02"; an abbreviation that is not
// listed gives "99".
std::string TipoDocumentoKobana(const std::string& ASigla) {
  const std::string e = vero::rtl::UpperCase(ASigla);
  for (const TTipoDocumento& t : kTiposDocumento)
    if (e == t.Sigla) return t.Codigo;
  return "99";
}

// Maps a title and its payer to the service's billet. Both pointers must be valid. KeyUser must
// already hold the billet account's id, which ObterCarteira stores there.
TBankBillet GerarBankBillet(TVidoZizave* ABoleto, TVozuTitulo* ATitulo) {
  TBankBillet b;
  const TVozuCedenteWS* ws = ABoleto->Cedente()->CedenteWS();
  const TVozuSacado* s = ATitulo->Sacado();
  // Text that is not a number becomes account 0.
  b.bank_billet_account_id = vero::rtl::StrToIntDef(ws->KeyUser, 0);
  b.amount = ATitulo->ValorDocumento();
  b.expire_at = ATitulo->Vencimento();
  b.customer_person_name = s->NomeSacado;
  b.customer_cnpj_cpf = s->CNPJCPF;
  b.customer_state = s->UF;
  b.customer_city_name = s->Cidade;
  b.customer_zipcode = s->CEP;
  b.customer_address = s->Logradouro;
  b.customer_address_complement = s->Complemento;
  b.customer_address_number = s->Numero;
  b.customer_email = s->Email;
  b.customer_email_cc = s->Email;
  b.customer_neighborhood = s->Bairro;
  b.interest_type = 0;
  // Business days give 1; every other day type gives 0.
  b.interest_days_type = ATitulo->TipoDiasNegativacao() == TVozuTipoDiasIntrucao::diUteis ? 1 : 0;
  b.fine_type = ATitulo->PercentualMulta > 0 ? 2 : 0;
  b.discount_type = 0;
  b.charge_type = 1;
  // Runs over the whole table and overwrites the default only on a match: tcVinculada turns 1 into
  // 2, tcSimples writes 1 again.
  for (const TCodigoCarac& c : kCharge)
    if (c.Carac == ATitulo->CaracTitulo) b.charge_type = c.Codigo;
  for (const TCodigoEnvio& c : kDispatch)
    if (c.Carteira == ATitulo->CarteiraEnvio) b.dispatch_type = c.Codigo;
  b.document_type = TipoDocumentoKobana(ATitulo->EspecieDoc);
  b.acceptance = ATitulo->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N";
  b.our_number = ATitulo->GetNossoNumero();
  // In the test environment the service is asked not to register the billet.
  b.prevent_registration = ABoleto->Homologacao;
  b.pix_txid = ws->IndicadorPix ? ABoleto->Cedente()->PIX()->Chave : std::string();
  b.prevent_pix = false;
  b.instructions_mode = 1;
  b.interest_Percentage = 0;
  // Each line is closed with a line break, the last one too: "a" and "b" become "a\r\nb\r\n".
  for (const std::string& linha : ATitulo->Mensagem) b.instructions += linha + "\r\n";
  b.document_date = ATitulo->DataDocumento;
  b.document_number = ATitulo->NumeroDocumento;
  return b;
}

TBoletoW_Kobana::TBoletoW_Kobana(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  DefinirContentType();
  Accept = "application/json";
}

// ClientSecret is used directly as the bearer token, so no token request comes before the
// operation.
void TBoletoW_Kobana::Authorization() {
  HeaderAuthorization = "Authorization: Bearer " + Boleto->Cedente()->CedenteWS()->ClientSecret;
}

void TBoletoW_Kobana::DefinirContentType() { ContentType = "application/json"; }

// Loads the address for the configured environment and returns it without a path. WebServiceURL is
// shared state: clearing the path removes what an earlier request left, so DefinirURL must set its
// own path after calling this.
std::string TBoletoW_Kobana::DefinirBase() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  switch (Boleto->Configuracoes()->WebService()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = LerServicoWS(kSecao, "Producao"); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = LerServicoWS(kSecao, "SandBox"); break;
    default: break;
  }
  url.SetPathURI("");
  return url.GetURL();
}

// Asks the service for the billet account and keeps the result in the beneficiary's settings.
// KeyUser later feeds the billet and the query filter, and ClientID feeds the account header, so
// previous values of both are overwritten.
void TBoletoW_Kobana::ObterCarteira() {
  const std::string base = DefinirBase();
  TRetornoCarteira carteira(Boleto, base);
  TVozuBanco* banco = Boleto->Banco();
  banco->SetTipoCobranca(Boleto->ObterTipoCobranca(banco->Numero()));
  TVozuCedenteWS* ws = Boleto->Cedente()->CedenteWS();
  ws->KeyUser = std::to_string(carteira.bank_billet_account_id());
  ws->ClientID = carteira.account_uid();
}

// Without a title there is nothing to look up, and the answer is false.
bool TBoletoW_Kobana::BoletoJaRegistrado() {
  if (Titulos == nullptr) return false;
  TConsultaBoleto consulta(Boleto, Titulos, DefinirBase());
  return consulta.Encontrado();
}

std::string TBoletoW_Kobana::GerarRemessa() {
  // Has to come first: GerarBankBillet and MontarFiltroConsulta read KeyUser, and GerarHeader
  // reads ClientID, all of which this call fills.
  ObterCarteira();
  return TBoletoWSREST::GerarRemessa();
}

void TBoletoW_Kobana::GerarHeader() {
  // Cleared first, so that repeated calls do not pile up the same header. An empty account id
  // sends no header at all.
  LimparHeaderParams();
  const std::string& uid = Boleto->Cedente()->CedenteWS()->ClientID;
  if (!uid.empty()) AdicionarHeaderParam("X_ACCOUNT_UID", uid);
  DefinirContentType();
}

std::string TBoletoW_Kobana::GerarAlteracao() const {
  TVozuJSONObject j;
  // EscreverMembros applies the table's conditions. Without a title the object stays without
  // members.
  if (Titulos != nullptr) EscreverMembros<TVozuTitulo*>(j, Titulos, kAlteracao);
  return j.ToJSON();
}

// Sets the HTTP method and the body for the operation. The two are members that outlive a request,
// which is why operations without content clear the body explicitly.
void TBoletoW_Kobana::GerarDados() {
  const TOperacao op = Operacao(Boleto);
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos != nullptr) DadosMsg = GerarBankBillet(Boleto, Titulos).ToJsonString();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPUT;
      DadosMsg = GerarAlteracao();
      break;
    case TOperacao::tpBaixa:
      // A cancellation is a PUT whose whole meaning lies in the path, so it has no body.
      MetodoHTTP = TMetodoHTTP::htPUT;
      DadosMsg.clear();
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
      MetodoHTTP = TMetodoHTTP::htGET;
      DadosMsg.clear();
      break;
    default:
      // Stops an unsupported operation here, before a body is built for it.
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

// Builds the query text without the leading question mark. With a title it searches by number and
// payer document; without one it asks for recent updates. When no filter is configured the text is
// empty.
std::string TBoletoW_Kobana::MontarFiltroConsulta() const {
  if (Boleto->Configuracoes()->WebService()->FiltroConsulta() == nullptr) return {};
  std::vector<std::string> itens;
  if (Titulos != nullptr) {
    const std::string digitos = vero::foundation::OnlyNumber(Titulos->GetNossoNumero());
    // Eight zeros stand for a title that has no number yet, so they are not searched for.
    if (!digitos.empty() && digitos != "00000000") {
      // Leading zeros are removed: "00012345" is searched as "12345".
      const size_t p = digitos.find_first_not_of('0');
      itens.push_back("our_number=" + (p == std::string::npos ? std::string() : digitos.substr(p)));
    }
    const std::string& doc = Titulos->Sacado()->CNPJCPF;
    if (!vero::foundation::OnlyAlphaNum(doc).empty())
      itens.push_back("cnpj_cpf=" + vero::rtl::StringReplace(doc, "/", "%2F", vero::rtl::rfReplaceAll));
  } else {
    // A clock set on the owner takes precedence over the system time, so the date window can be
    // controlled from outside.
    const vero::rtl::TDateTime agora = BoletoWS() != nullptr && BoletoWS()->Relogio != nullptr
                                           ? BoletoWS()->Relogio->Agora()
                                           : vero::rtl::Now();
    // The window opens at the start of the previous day: at 10:30 on the 15th it asks for updates
    // from the 14th.
    itens.push_back("updated_from=" + DataJSON(vero::rtl::DateOf(agora) - 1));
  }
  // The account narrows the search only when KeyUser holds a number other than zero.
  const int conta = vero::rtl::StrToIntDef(Boleto->Cedente()->CedenteWS()->KeyUser, 0);
  if (conta != 0) itens.push_back("bank_billet_account_id=" + Boleto->Cedente()->CedenteWS()->KeyUser);
  itens.push_back("per_page=50");
  std::string q;
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

// Finds the service's id for the current title by sending a list query in the middle of another
// operation. It borrows this object's body, method and answer and the configured operation, and
// gives them back on every way out. It throws when the answer is no JSON array or holds no billet.
int32_t TBoletoW_Kobana::ObterIdBoleto() {
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const TOperacao op = ws->Operacao;
  const std::string corpo = DadosMsg;
  const TMetodoHTTP metodo = MetodoHTTP;
  // What the current operation sends comes back whatever the lookup gives.
  struct TRestaurar {
    TBoletoW_Kobana& c;
    TVozuWebService* ws;
    TOperacao op;
    std::string corpo;
    TMetodoHTTP metodo;
    // Being a destructor, it also runs when the lookup throws. The answer is cleared so that the
    // lookup's list is not read as the reply to the interrupted operation.
    ~TRestaurar() {
      c.RetWS.clear();
      ws->Operacao = op;
      c.DadosMsg = corpo;
      c.MetodoHTTP = metodo;
    }
  } restaurar{*this, ws, op, corpo, metodo};
  DadosMsg.clear();
  MetodoHTTP = TMetodoHTTP::htGET;
  // With tpConsulta PrecisaId answers false, so building the lookup's own address does not start
  // another lookup.
  ws->Operacao = TOperacao::tpConsulta;
  // The base version is called by name to bypass this class's Enviar and its registration check.
  TBoletoWSREST::Enviar();

  std::unique_ptr<TVozuJSONArray> lista;
  try {
    lista = TVozuJSONArray::Parse(RetWS);
  } catch (const std::exception&) {
    // The message is built before restaurar gives the state back, so it shows the lookup's own
    // method, body and answer. The headers can contain the bearer token and must go through
    // MascararCabecalhos before they reach a message.
    throw vero::rtl::Exception("Não foi possível validar o JSON de retorno para o método chamado: URL=" + fUltimaURL +
                               " ?Requisição=" + MetodoHTTPToStr(MetodoHTTP) +
                               " ?Headers:" + MascararCabecalhos(HTTPSend().Headers().Text()) +
                               "?BodyEnvio:" + DadosMsg + "?JSONRetornado:" + vero::foundation::TrechoResposta(RetWS));
  }
  if (lista->Count() == 0 || !lista->ItemAsJSONObject(0)->HasValue("id"))
    throw vero::rtl::Exception("Não foi possível encontrar o ID do boleto");
  // When several billets match, the first one's id is used.
  return lista->ItemAsJSONObject(0)->GetAsInteger("id");
}

void TBoletoW_Kobana::DefinirURL() {
  const TOperacao op = Operacao(Boleto);
  std::string id;
  // The lookup is a request of its own, after which the table is empty.
  if (PrecisaId(op, Titulos)) id = std::to_string(ObterIdBoleto());
  // Needed after the lookup, whose query path is still set in the shared address.
  DefinirBase();
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  switch (op) {
    case TOperacao::tpInclui: url.SetPathURI("/v1/bank_billets"); break;
    // The occurrence picks the path: other changes go to the billet itself, a direct payment to
    // its "/pay" action. Any other occurrence leaves the address without a path.
    case TOperacao::tpAltera:
      if (Titulos != nullptr && Ocorrencia(Titulos) == TVozuTipoOcorrencia::toRemessaOutrasAlteracoes)
        url.SetPathURI("/v1/bank_billets/" + id);
      else if (Titulos != nullptr && Ocorrencia(Titulos) == TVozuTipoOcorrencia::toRemessaBaixaporPagtoDiretoCedente)
        url.SetPathURI("/v1/bank_billets/" + id + "/pay");
      break;
    case TOperacao::tpBaixa: url.SetPathURI("/v1/bank_billets/" + id + "/cancel"); break;
    case TOperacao::tpConsulta:
      url.SetPathURI("/v1/bank_billets?" + MontarFiltroConsulta());
      // Set here as well as in GerarDados, so a query is a GET whichever of the two ran last.
      MetodoHTTP = TMetodoHTTP::htGET;
      break;
    case TOperacao::tpConsultaDetalhe:
      url.SetPathURI("/v1/bank_billets/" + id);
      MetodoHTTP = TMetodoHTTP::htGET;
      break;
    default: break;
  }
  // Kept for the error text of ObterIdBoleto.
  fUltimaURL = url.GetURL();
}

// A false result can mean that nothing was sent because the title was found at the service. In
// that case the reader is emptied and its status is 0, which no real HTTP answer has.
bool TBoletoW_Kobana::Enviar() {
  const TOperacao op = Operacao(Boleto);
  if ((op == TOperacao::tpInclui || op == TOperacao::tpAltera) && BoletoJaRegistrado()) {
    // Nothing went out: the reader must not take the last title's answer
    // for this one.
    RetWS.clear();
    if (TRetornoEnvioClass* leitor = BoletoWS()->LeitorRetorno()) {
      leitor->LimparRetorno();
      leitor->HTTPResultCode = 0;
    }
    return false;
  }
  return TBoletoWSREST::Enviar();
}

// Unlike an empty answer, a refusal returns false and also leaves a rejection. The order matters:
// status 204 first, then the empty body, then error statuses, and only then the title's data.
bool TRetornoEnvio_Kobana::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  bool resultado = true;
  r.HTTPResultCode = HTTPResultCode;
  r.DadosEnvio = DadosEnvio;
  r.Header.Operacao = op;
  // A detail query without content counts as a failure: the rejection gets code "400" and keeps
  // "204" as its occurrence. Only the reader's own status changes to 400; the record already holds
  // the 204 copied above.
  if (HTTPResultCode == 204 && op == TOperacao::tpConsultaDetalhe) {
    HTTPResultCode = 400;
    resultado = false;
    TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
    rej->Codigo = "400";
    rej->Ocorrencia = "204";
    rej->Mensagem = "A requisição foi processada com êxito e não está retornando conteúdo.";
  }
  const std::string texto = vero::rtl::Trim(RetWS());
  // Blank text counts as empty because it was trimmed. The result is true unless the 204 case
  // above has set it to false.
  if (texto.empty()) return resultado;

  if (HTTPResultCode > 299) {
    resultado = false;
    // Created before the text is parsed, so every status above 299 leaves at least one rejection
    // and the check further down stops the reading.
    TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
    std::unique_ptr<TVozuJSONObject> j;
    try {
      j = TVozuJSONObject::Parse(texto);
    } catch (const std::exception&) {
      // Not JSON at all: the rejection carries the text as it came.
      RejeicaoNaoTratada(*rej, HTTPResultCode, texto);
      return false;
    }
    TVozuJSONArray* erros = j->IsJSONArray("errors") ? j->GetAsJSONArray("errors") : nullptr;
    // Only the first entry of "errors" is reported.
    if (HTTPResultCode >= 400 && HTTPResultCode <= 404 && erros != nullptr && erros->Count() > 0) {
      TVozuJSONObject* e = erros->ItemAsJSONObject(0);
      rej->Codigo = e->GetAsString("code");
      rej->Ocorrencia = e->GetAsString("title");
      rej->Mensagem = e->GetAsString("detail");
    } else if (HTTPResultCode == 500) {
      if (j->HasValue("error")) {
        rej->Codigo = std::to_string(HTTPResultCode);
        rej->Mensagem = j->GetAsString("error");
      }
    } else {
      // Reached by statuses such as 422 or 503, and by 400 to 404 when "errors" is missing or
      // empty.
      RejeicaoNaoTratada(*rej, HTTPResultCode, texto);
    }
  }
  // Keeps an error body from being read as a billet.
  if (r.ListaRejeicao.Count() > 0) return resultado;

  std::unique_ptr<TVozuJSONObject> j;
  try {
    j = TVozuJSONObject::Parse(texto);
  } catch (const std::exception&) {
    // A success status with text that is not a JSON object fails without adding a rejection.
    return false;
  }
  r.JSON = j->ToJSON();
  switch (op) {
    case TOperacao::tpInclui:
      // The codes are common to both operations; the second table adds what belongs to this one.
      // Operations not listed in the switch keep only the JSON text.
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kCodigos);
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kInclusao);
      break;
    case TOperacao::tpConsultaDetalhe:
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kCodigos);
      r.IndicadorContinuidade = false;
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kDetalhe);
      break;
    default: break;
  }
  return resultado;
}

// Empty text is a valid result with no records. There is no try block here, so a parsing error
// reaches the caller, while LerRetorno turns one into false.
bool TRetornoEnvio_Kobana::LerListaRetorno() {
  const std::string texto = vero::rtl::Trim(RetWS());
  if (texto.empty()) return true;
  // Text that is no JSON array raises the reader's error.
  std::unique_ptr<TBankBilletRetJSONList> lista =
      TSerializadorParametrosEnvioERetornoBankBilletJSON::LerListaBankBillet(texto);
  // Each billet gets a record of its own, in the order of the answer.
  for (int i = 0; i < lista->Count(); ++i) PreencherDaLista((*lista)[i], *Boleto->CriarRetornoWebNaLista());
  return true;
}

std::unique_ptr<TBoletoWSClass> CriarClienteKobana(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Kobana>(ABoletoWS);
}

std::unique_ptr<TRetornoEnvioClass> CriarLeitorKobana(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Kobana>(ABoleto);
}

}  // namespace vero::boleto::ws
