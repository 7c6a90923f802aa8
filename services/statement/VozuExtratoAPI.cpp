/*
 * Chooses a bank client for the statement component and gives the bank clients their shared
 * ground: token handling, log masking and the common statement model. TVozuExtratoAPI owns one
 * client at a time and forwards each query to it; the client keeps a pointer back to read the
 * chosen environment. A bank's query starts with PrepararHTTP, which authenticates or renews the
 * token when needed, so credentials must be set on the client before the first query. ObterToken
 * fills the token, its expiry and the authenticated flag, and those three decide what later calls
 * do.
 */
#include "services/statement/VozuExtratoAPI.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/statement/MascarasExtrato.h"
#include "services/statement/VozuExtratoAPIBB.h"
#include "services/statement/VozuExtratoAPIInter.h"
#include "services/statement/VozuExtratoAPISicoob.h"

namespace vero::services::statement {

using vero::foundation::TVozuJSONObject;
using vero::rtl::TDateTime;

namespace {

constexpr const char* cErroAutenticacao = "Erro de Autenticação";
constexpr const char* cErroHTTPToken = "Erro HTTP: %d, Metodo: %s, URL: %s";

// Gives every client class the same function signature, so that the table below can hold plain
// function pointers.
template <class T>
std::unique_ptr<TVozuExtratoAPIBancoClass> Criar(TVozuExtratoAPI* AOwner) {
  return std::make_unique<T>(AOwner);
}

// The bank switch: each ordinal and the client class it creates.
struct TClienteExtrato {
  TVozuExtratoAPIBancoConsulta Banco;
  const char* Nome;
  std::unique_ptr<TVozuExtratoAPIBancoClass> (*Criar)(TVozuExtratoAPI*);
};

// Rows are found by their Banco value, not by position. A value without a row would have "" as its
// name and would get the base client, whose query returns false.
constexpr TClienteExtrato kClientesExtrato[] = {
    {TVozuExtratoAPIBancoConsulta::bccNenhum, "bccNenhum", Criar<TVozuExtratoAPIBancoClass>},
    {TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "bccBancoDoBrasil", Criar<TVozuExtratoAPIBB>},
    {TVozuExtratoAPIBancoConsulta::bccInter, "bccInter", Criar<TVozuExtratoAPIInter>},
    {TVozuExtratoAPIBancoConsulta::bccSicoob, "bccSicoob", Criar<TVozuExtratoAPISicoob>},
};

}  // namespace

std::string ExtratoTipoOperacaoToStr(TVozuExtratoTipoOperacao ATipo) {
  switch (ATipo) {
    case TVozuExtratoTipoOperacao::etoDebito: return "D";
    case TVozuExtratoTipoOperacao::etoCredito: return "C";
    default: return "";
  }
}

TVozuExtratoTipoOperacao StrToExtratoTipoOperacao(const std::string& ATipo) {
  const std::string s = vero::rtl::UpperCase(ATipo);
  if (s == "D") return TVozuExtratoTipoOperacao::etoDebito;
  if (s == "C") return TVozuExtratoTipoOperacao::etoCredito;
  return TVozuExtratoTipoOperacao::etoNenhum;
}

std::string ExtratoBancoConsultaNome(TVozuExtratoAPIBancoConsulta ABanco) {
  for (const TClienteExtrato& c : kClientesExtrato)
    if (c.Banco == ABanco) return c.Nome;
  return "";
}

void DefinirParametro(vero::foundation::TVozuHTTPQueryParams& AParams, const std::string& ANome,
                      const std::string& AValor) {
  if (!AValor.empty()) AParams.SetValues(ANome, AValor);
}

// ---- common model ----

TVozuExtratoLancamento* TVozuExtratoLancamentos::New() {
  // The entry is already in the list when it is returned; callers fill it through the pointer and
  // do not delete it.
  auto* l = new TVozuExtratoLancamento();
  Add(l);
  return l;
}

TVozuExtratoLancamentos& TVozuExtratoConsultado::GetLancamentos() {
  if (!fLancamentos) fLancamentos = std::make_unique<TVozuExtratoLancamentos>();
  return *fLancamentos;
}

void TVozuExtratoConsultado::Clear() {
  // The list object survives a clear, so references taken from GetLancamentos stay valid while the
  // entries go.
  if (fLancamentos) fLancamentos->Clear();
  RegistrosPaginaAtual = TotalPaginas = TotalRegistros = 0;
  SaldoAnterior = SaldoAtual = SaldoBloqueado = SaldoLimite = vero::rtl::Currency();
}

void TVozuExtratoErro::Clear() {
  Codigo.clear();
  Mensagem.clear();
  Titulo.clear();
}

// ---- bank base class ----

TVozuExtratoAPIBancoClass::TVozuExtratoAPIBancoClass(TVozuExtratoAPI* AOwner)
    : TVozuHTTP(AOwner), fExtratoAPI(AOwner) {
  // Every line goes through the masks before it reaches the file.
  OnQuandoGravarLog = [this](const std::string& ALinha, bool& ATratado) {
    // Set before the file check, so a line counts as handled even when no log file is configured.
    ATratado = true;
    if (ArqLOG().empty()) return;
    vero::foundation::AnexarLinhaLog(
        ArqLOG(), vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " - " +
                      MascararLinhaExtrato(ALinha, SegredosLog()));
  };
}

TVozuExtratoAPIBancoClass::~TVozuExtratoAPIBancoClass() = default;

std::vector<std::string> TVozuExtratoAPIBancoClass::SegredosLog() const {
  std::vector<std::string> s = {ClientSecret, fToken};
  // The Basic header carries the credentials encoded, where a search for the plain secret would
  // not match, so the encoded form is listed too.
  if (!ClientSecret.empty()) s.push_back(vero::foundation::EncodeBase64(ClientID + ":" + ClientSecret));
  return s;
}

std::string TVozuExtratoAPIBancoClass::MascararCorpoLog(const std::string& ACorpo) const {
  return MascararLinhaExtrato(ACorpo, SegredosLog());
}

TVozuExtratoAPIAmbiente TVozuExtratoAPIBancoClass::Ambiente() const {
  // Read from the owner on each call, so a change of environment on the component reaches the
  // client without recreating it.
  return fExtratoAPI ? fExtratoAPI->Ambiente : TVozuExtratoAPIAmbiente::eamNenhum;
}

// The base client has no token exchange: it only raises the flag. fTokenValidade stays 0, which
// VerificarValidadeToken takes as "does not expire".
void TVozuExtratoAPIBancoClass::Autenticar() { fAutenticado = true; }
void TVozuExtratoAPIBancoClass::RenovarToken() { Autenticar(); }
std::string TVozuExtratoAPIBancoClass::CalcularURL() { return ""; }

TVozuExtratoErro& TVozuExtratoAPIBancoClass::GetRespostaErro() {
  if (!fRespostaErro) fRespostaErro = std::make_unique<TVozuExtratoErro>();
  return *fRespostaErro;
}

TVozuExtratoConsultado& TVozuExtratoAPIBancoClass::GetExtratoConsultado() {
  if (!fExtratoConsultado) fExtratoConsultado = std::make_unique<TVozuExtratoConsultado>();
  return *fExtratoConsultado;
}

bool TVozuExtratoAPIBancoClass::ConsultarExtrato(const std::string&, const std::string&, TDateTime, TDateTime, int32_t,
                                                 int32_t) {
  return false;
}

void TVozuExtratoAPIBancoClass::VerificarAutenticacao() {
  if (fAutenticado) return;
  RegistrarLog("Autenticar", 3);
  Autenticar();
}

void TVozuExtratoAPIBancoClass::VerificarValidadeToken() {
  // No margin: renewed only once the expiry moment has passed.
  if (fTokenValidade != 0 && Agora() > fTokenValidade) {
    RegistrarLog("RenovarToken", 3);
    RenovarToken();
  }
}

void TVozuExtratoAPIBancoClass::PrepararHTTP() {
  RegistrarLog("PrepararHTTP", 3);
  // Authentication comes before LimparHTTP because the token exchange uses this same HTTP client;
  // its form body and headers must not remain for the statement request. Callers add their own
  // parameters after this method.
  VerificarAutenticacao();
  VerificarValidadeToken();
  LimparHTTP();
}

std::string TVozuExtratoAPIBancoClass::CabecalhoBasic() const {
  return "Basic " + vero::foundation::EncodeBase64(ClientID + ":" + ClientSecret);
}

void TVozuExtratoAPIBancoClass::ObterToken(const std::string& AURL,
                                           const std::vector<std::pair<std::string, std::string>>& AParametros,
                                           const std::vector<std::string>& ACabecalhos) {
  LimparHTTP();
  vero::foundation::TVozuHTTPQueryParams parametros;
  // Pairs with an empty value are dropped here, so they never reach the form body.
  for (const auto& [nome, valor] : AParametros) DefinirParametro(parametros, nome, valor);
  HTTPSend().SetDocument(parametros.GetAsURL());
  HTTPSend().SetMimeType("application/x-www-form-urlencoded");
  for (const std::string& c : ACabecalhos) HTTPSend().Headers().Add(c);
  HTTPMethod("POST", AURL);

  // Any other status raises before the token, expiry or flag is touched, so a failed renewal
  // leaves the previous values in place.
  if (HTTPResultCode() == 200) {
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(RespHTTP());
    const std::string token = json->GetAsString("access_token");
    const int32_t validade = json->GetAsInteger("expires_in");
    fToken = token;
    // A blank token stops here, before the expiry and the flag are set.
    if (vero::rtl::Trim(fToken).empty()) DispararExcecao(EVozuAPIException(cErroAutenticacao));
    // The lifetime counts from the moment the answer is handled: 600 seconds received at 10:00:00
    // give an expiry of 10:10:00.
    fTokenValidade = vero::rtl::IncSecond(Agora(), validade);
    fAutenticado = true;
  } else {
    DispararExcecao(EVozuAPIException(vero::rtl::Format(cErroHTTPToken, {HTTPResultCode(), std::string("POST"), AURL})));
  }
}

void TVozuExtratoAPIBancoClass::InserirBearer() {
  // Without a token no Authorization line is sent at all, rather than an empty one.
  if (!fToken.empty()) HTTPSend().Headers().Insert(0, "Authorization:Bearer " + fToken);
}

std::string TVozuExtratoAPIBancoClass::RespostaDecodificada() {
  return vero::foundation::DecodeToString(RespHTTP(), RespIsUTF8());
}

// ---- component ----

TVozuExtratoAPI::TVozuExtratoAPI(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

// The client goes first, while the component it points back to still has all its members.
TVozuExtratoAPI::~TVozuExtratoAPI() { fBanco.reset(); }

TVozuExtratoAPIBancoClass& TVozuExtratoAPI::Banco() {
  if (!fBanco) fBanco = std::make_unique<TVozuExtratoAPIBancoClass>(this);
  return *fBanco;
}

void TVozuExtratoAPI::SetBancoConsulta(TVozuExtratoAPIBancoConsulta AValue) {
  // Choosing the same bank again keeps the client, with its credentials and token. Choosing
  // another destroys it, so references obtained from Banco() become invalid and the new client
  // needs its credentials set.
  if (AValue == fBancoConsulta && fBanco) return;
  fBanco.reset();
  fBancoConsulta = AValue;
  for (const TClienteExtrato& c : kClientesExtrato)
    if (c.Banco == AValue) fBanco = c.Criar(this);
  if (!fBanco) fBanco = std::make_unique<TVozuExtratoAPIBancoClass>(this);
  // The log settings are handed over at this point; set LogArquivo and LogNivel before choosing
  // the bank.
  fBanco->SetArqLOG(LogArquivo);
  fBanco->SetNivelLog(LogNivel);
}

bool TVozuExtratoAPI::ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, TDateTime ADataInicio,
                                       TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) {
  return Banco().ConsultarExtrato(AAgencia, AConta, ADataInicio, ADataFim, APagina, ARegistrosPorPagina);
}

}  // namespace vero::services::statement
