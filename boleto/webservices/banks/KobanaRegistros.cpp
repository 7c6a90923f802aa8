// The integration service's records beside the current request: the
// inclusion body, the list answer, the account step and the existence query.

#include <sstream>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/banks/Kobana.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

using MB = TMembroJSON<TBankBillet>;
#define V [](const TBankBillet& b) -> TValorJSON
// Every member, in the service's order; a zero date is written as it stands.
constexpr MB kBankBillet[] = {
    {"bank_billet_account_id", V { return b.bank_billet_account_id; }},
    {"amount", V { return b.amount.ToDouble(); }},
    {"expire_at", V { return DataJSON(b.expire_at); }},
    {"customer_person_name", V { return b.customer_person_name; }},
    {"customer_cnpj_cpf", V { return b.customer_cnpj_cpf; }},
    {"customer_state", V { return b.customer_state; }},
    {"customer_city_name", V { return b.customer_city_name; }},
    {"customer_zipcode", V { return b.customer_zipcode; }},
    {"customer_address", V { return b.customer_address; }},
    {"customer_address_complement", V { return b.customer_address_complement; }},
    {"customer_address_number", V { return b.customer_address_number; }},
    {"customer_email", V { return b.customer_email; }},
    {"customer_email_cc", V { return b.customer_email_cc; }},
    {"customer_neighborhood", V { return b.customer_neighborhood; }},
    {"interest_type", V { return b.interest_type; }},
    {"interest_days_type", V { return b.interest_days_type; }},
    {"fine_type", V { return b.fine_type; }},
    {"discount_type", V { return b.discount_type; }},
    {"charge_type", V { return b.charge_type; }},
    {"dispatch_type", V { return b.dispatch_type; }},
    {"document_type", V { return b.document_type; }},
    {"acceptance", V { return b.acceptance; }},
    {"our_number", V { return b.our_number; }},
    {"prevent_registration", V { return b.prevent_registration; }},
    {"ignore_email", V { return b.ignore_email; }},
    {"ignore_sms", V { return b.ignore_sms; }},
    {"ignore_whatsapp", V { return b.ignore_whatsapp; }},
    {"pix_txid", V { return b.pix_txid; }},
    {"prevent_pix", V { return b.prevent_pix; }},
    {"instructions_mode", V { return b.instructions_mode; }},
    {"interest_Percentage", V { return b.interest_Percentage; }},
    {"instructions", V { return b.instructions; }},
    {"document_date", V { return DataJSON(b.document_date); }},
    {"document_number", V { return b.document_number; }},
};
#undef V

// The list record's members by kind of reading.
struct TInteiro {
  const char* Nome;
  int32_t TBankBilletRetJSON::*Campo;
};
struct TTexto {
  const char* Nome;
  std::string TBankBilletRetJSON::*Campo;
};
struct TData {
  const char* Nome;
  vero::rtl::TDateTime TBankBilletRetJSON::*Campo;
};
struct TLogico {
  const char* Nome;
  bool TBankBilletRetJSON::*Campo;
};
struct TMoeda {
  const char* Nome;
  vero::rtl::Currency TBankBilletRetJSON::*Campo;
};
using R = TBankBilletRetJSON;
constexpr TInteiro kInteiros[] = {
    {"id", &R::id}, {"customer_mobile_local_code", &R::customer_mobile_local_code},
    {"customer_mobile_number", &R::customer_mobile_number}, {"fine_type", &R::fine_type},
    {"days_for_fine", &R::days_for_fine}, {"interest_type", &R::interest_type},
    {"days_for_interest", &R::days_for_interest}, {"discount_type", &R::discount_type},
    {"days_for_revoke", &R::days_for_revoke}, {"payment_count", &R::payment_count},
    {"bank_billet_account_id", &R::bank_billet_account_id},
};
constexpr TTexto kTextos[] = {
    {"uid", &R::uid}, {"description", &R::description}, {"status", &R::status},
    {"registration_status", &R::registration_status}, {"customer_person_name", &R::customer_person_name},
    {"customer_cnpj_cpf", &R::customer_cnpj_cpf}, {"customer_address", &R::customer_address},
    {"customer_state", &R::customer_state}, {"customer_neighborhood", &R::customer_neighborhood},
    {"customer_zipcode", &R::customer_zipcode}, {"customer_address_number", &R::customer_address_number},
    {"customer_address_complement", &R::customer_address_complement},
    {"customer_phone_number", &R::customer_phone_number}, {"customer_email", &R::customer_email},
    {"customer_email_cc", &R::customer_email_cc}, {"customer_nickname", &R::customer_nickname},
    {"customer_notes", &R::customer_notes}, {"customer_city_name", &R::customer_city_name}, {"url", &R::url},
    {"meta", &R::meta}, {"notes", &R::notes}, {"beneficiary_name", &R::beneficiary_name},
    {"beneficiary_cnpj_cpf", &R::beneficiary_cnpj_cpf}, {"beneficiary_address", &R::beneficiary_address},
    {"beneficiary_assignor_code", &R::beneficiary_assignor_code}, {"guarantor_name", &R::guarantor_name},
    {"guarantor_cnpj_cpf", &R::guarantor_cnpj_cpf}, {"payment_place", &R::payment_place},
    {"instructions", &R::instructions}, {"document_type", &R::document_type},
    {"document_number", &R::document_number}, {"acceptance", &R::acceptance},
    {"processed_our_number", &R::processed_our_number}, {"processed_our_number_raw", &R::processed_our_number_raw},
    {"bank_contract_slug", &R::bank_contract_slug}, {"agency_number", &R::agency_number},
    {"agency_digit", &R::agency_digit}, {"account_number", &R::account_number},
    {"account_digit", &R::account_digit},
};
constexpr TData kDatas[] = {
    {"expire_at", &R::expire_at}, {"paid_at", &R::paid_at}, {"discount_limit_date", &R::discount_limit_date},
    {"document_date", &R::document_date},
};
constexpr TLogico kLogicos[] = {
    {"customer_ignore_email", &R::customer_ignore_email}, {"customer_ignore_sms", &R::customer_ignore_sms},
    {"created_via_api", &R::created_via_api},
};
constexpr TMoeda kMoedas[] = {
    {"paid_amount", &R::paid_amount}, {"amount", &R::amount}, {"fine_for_delay", &R::fine_for_delay},
    {"fine_percentage", &R::fine_percentage}, {"fine_value", &R::fine_value},
    {"late_payment_interest", &R::late_payment_interest}, {"interest_daily_value", &R::interest_daily_value},
    {"interest_daily_percentage", &R::interest_daily_percentage},
    {"interest_monthly_percentage", &R::interest_monthly_percentage}, {"discount_value", &R::discount_value},
    {"discount_percentage", &R::discount_percentage},
};

void LerRegistro(TVozuJSONObject& o, TBankBilletRetJSON& r) {
  for (const TInteiro& m : kInteiros) r.*m.Campo = o.GetAsInteger(m.Nome);
  for (const TTexto& m : kTextos) r.*m.Campo = o.GetAsString(m.Nome);
  for (const TData& m : kDatas) r.*m.Campo = LerDataJSON(o, m.Nome);
  for (const TLogico& m : kLogicos) r.*m.Campo = o.GetAsBoolean(m.Nome);
  for (const TMoeda& m : kMoedas) r.*m.Campo = o.GetAsCurrency(m.Nome);
}

// The account payload, from the component's bank and assignor.
using MC = TMembroJSON<TVidoZizave*>;
#define C [](TVidoZizave* const& b) -> TValorJSON
const TVozuCedente& Ced(TVidoZizave* b) { return *b->Cedente(); }
template <typename E>
int32_t Ordinal(E e) {
  return static_cast<int32_t>(e);
}
constexpr MC kCarteira[] = {
    {"Banco", C { return static_cast<int32_t>(b->Banco()->Numero()); }},
    {"Nome", C { return Ced(b).Nome; }},
    {"FantasiaCedente", C { return Ced(b).FantasiaCedente; }},
    {"CodigoCedente", C { return Ced(b).CodigoCedente; }},
    {"CodigoTransmissao", C { return Ced(b).CodigoTransmissao; }},
    {"Agencia", C { return Ced(b).Agencia(); }},
    {"AgenciaDigito", C { return Ced(b).AgenciaDigito; }},
    {"Conta", C { return Ced(b).Conta(); }},
    {"ContaDigito", C { return Ced(b).ContaDigito; }},
    {"Modalidade", C { return Ced(b).Modalidade; }},
    {"Convenio", C { return Ced(b).Convenio; }},
    {"TipoDocumento", C { return Ordinal(Ced(b).TipoDocumento); }},
    {"TipoCarteira", C { return Ordinal(Ced(b).TipoCarteira); }},
    {"ResponEmissao", C { return Ordinal(Ced(b).ResponEmissao); }},
    {"CaracTitulo", C { return Ordinal(Ced(b).CaracTitulo); }},
    {"CNPJCPF", C { return Ced(b).CNPJCPF(); }},
    {"TipoInscricao", C { return Ordinal(Ced(b).TipoInscricao()); }},
    {"Logradouro", C { return Ced(b).Logradouro; }},
    {"NumeroRes", C { return Ced(b).NumeroRes; }},
    {"Complemento", C { return Ced(b).Complemento; }},
    {"Bairro", C { return Ced(b).Bairro; }},
    {"Cidade", C { return Ced(b).Cidade; }},
    {"UF", C { return Ced(b).UF; }},
    {"CEP", C { return Ced(b).CEP; }},
    {"Telefone", C { return Ced(b).Telefone; }},
    {"DigitoVerificadorAgenciaConta", C { return Ced(b).DigitoVerificadorAgenciaConta; }},
    {"IdentDistribuicao", C { return Ordinal(Ced(b).IdentDistribuicao); }},
    {"Operacao", C { return Ced(b).Operacao; }},
};
constexpr MC kPIX[] = {
    {"TipoChavePIX", C { return Ordinal(Ced(b).PIX()->TipoChavePIX); }},
    {"Chave", C { return Ced(b).PIX()->Chave; }},
};
#undef C

// One exchange over a client of its own: the bearer line, JSON, the
// web service's time-out, proxy and trusted authorities, no client
// certificate. The answer body whatever the status.
std::string TrocaServico(TVidoZizave* ABoleto, const std::string& AMetodo, const std::string& AURL,
                         const std::string& ACorpo) {
  vero::foundation::THTTPSend http;
  http.Clear();
  if (TVozuWebService* ws = ABoleto->Configuracoes()->WebService()) {
    http.SetTimeout(ws->TimeOut());
    http.SetProxyHost(ws->ProxyHost());
    http.SetProxyPort(ws->ProxyPort());
    http.SetProxyUser(ws->ProxyUser());
    http.SetProxyPass(ws->ProxyPass());
    if (!ws->ArquivoCA().empty()) http.Sock().SSL().SetCertCAFile(ws->ArquivoCA());
  }
  http.Headers().Add("authorization: Bearer " + ABoleto->Cedente()->CedenteWS()->ClientSecret);
  http.SetMimeType("application/json");
  http.SetDocument(vero::foundation::NativeStringToUTF8(ACorpo));
  std::stringstream saida;
  http.SetOutputStream(&saida);
  struct TSoltar {
    vero::foundation::THTTPSend& h;
    ~TSoltar() { h.SetOutputStream(nullptr); }
  } soltar{http};
  http.HTTPMethod(AMetodo, AURL);
  return vero::foundation::UTF8ToNativeString(saida.str());
}

}  // namespace

std::string TBankBillet::ToJsonString() const {
  return ObjetoJSON<TBankBillet>(*this, {kBankBillet})->ToJSON();
}

std::unique_ptr<TBankBilletRetJSONList> TSerializadorParametrosEnvioERetornoBankBilletJSON::LerListaBankBillet(
    const std::string& ATexto) {
  std::unique_ptr<TVozuJSONArray> a = TVozuJSONArray::Parse(ATexto);
  auto lista = std::make_unique<TBankBilletRetJSONList>();
  for (int i = 0; i < a->Count(); ++i) {
    auto r = std::make_unique<TBankBilletRetJSON>();
    LerRegistro(*a->ItemAsJSONObject(i), *r);
    lista->Add(std::move(r));
  }
  return lista;
}

void TSerializadorParametrosEnvioERetornoBankBilletJSON::LerRetornoCarteira(const std::string& ATexto,
                                                                            TRetornoCarteira& ACarteira) {
  std::unique_ptr<TVozuJSONObject> j = TVozuJSONObject::Parse(ATexto);
  TVozuJSONObject* d = j->IsJSONObject("data") ? j->GetAsJSONObject("data") : nullptr;
  ACarteira.set_bank_billet_account_id(d != nullptr ? d->GetAsInteger("bank_billet_account_id") : 0);
  ACarteira.set_account_uid(d != nullptr ? d->GetAsString("account_uid") : std::string());
}

std::unique_ptr<TVozuJSONObject> TSerializadorParametrosEnvioERetornoBankBilletJSON::GerarPayloadCarteira(
    TVidoZizave* ABoleto) {
  auto payload = ObjetoJSON<TVidoZizave*>(ABoleto, {kCarteira});
  if (!ABoleto->Cedente()->PIX()->Chave.empty())
    payload->AddMember("PIX", ObjetoJSON<TVidoZizave*>(ABoleto, {kPIX}));
  auto raiz = std::make_unique<TVozuJSONObject>();
  raiz->AddMember("payload", std::move(payload));
  return raiz;
}

void TSerializadorParametrosEnvioERetornoBankBilletJSON::LerConsultaBoleto(const std::string& ATexto,
                                                                           TConsultaBoleto& AConsulta) {
  AConsulta.SetEncontrado(TVozuJSONArray::Parse(ATexto)->Count() > 0);
}

TRetornoCarteira::TRetornoCarteira(TVidoZizave* ABoleto, const std::string& AURLBase) : fURLBase(AURLBase) {
  const std::string corpo = TSerializadorParametrosEnvioERetornoBankBilletJSON::GerarPayloadCarteira(ABoleto)->ToJSON();
  const std::string resposta = TrocaServico(ABoleto, "POST", fURLBase + "/v2/vozu/accounts/find_or_create", corpo);
  TSerializadorParametrosEnvioERetornoBankBilletJSON::LerRetornoCarteira(resposta, *this);
}

TConsultaBoleto::TConsultaBoleto(TVidoZizave* ABoleto, TVozuTitulo* ATitulo, const std::string& AURLBase)
    : fURLBase(AURLBase) {
  const std::string chave =
      vero::foundation::OnlyAlphaNum(vero::rtl::Trim(ABoleto->Banco()->FormataNossoNumero(ATitulo)));
  const std::string url = fURLBase + "/v1/bank_billets?bank_billet_account_id=" +
                          ABoleto->Cedente()->CedenteWS()->KeyUser + "&" + "processed_our_number_raw=" + chave;
  TSerializadorParametrosEnvioERetornoBankBilletJSON::LerConsultaBoleto(TrocaServico(ABoleto, "GET", url, ""), *this);
}

}  // namespace vero::boleto::ws
