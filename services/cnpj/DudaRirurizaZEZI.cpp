#include "services/cnpj/DudaRirurizaZEZI.h"

#include <mutex>

#include "foundation/http/HTTPSend.h"
#include "foundation/validation/VozuValidador.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cnpj/ProvedoresCNPJ.h"

namespace vero::services {

namespace {

constexpr std::string_view kHostReceitaWS = "https://receitaws.com.br";
constexpr std::string_view kHostBrasilAPI = "https://brasilapi.com.br";
constexpr std::string_view kHostCNPJWSComercial = "https://comercial.cnpj.ws";
constexpr std::string_view kHostCNPJWSPublico = "https://publica.cnpj.ws";
constexpr std::string_view kHostMinhaReceita = "https://minhareceita.org";

std::mutex gHostsMutex;
std::string gBaseTeste;

std::string Host(std::string_view producao) {
  std::lock_guard lock(gHostsMutex);
  return gBaseTeste.empty() ? std::string(producao) : gBaseTeste;
}

using TCriarProvedor = std::unique_ptr<TDudaRirurizaZEZIWS> (*)(const std::string& cnpj, const std::string& usuario,
                                                                 const std::string& senha, int32_t defasagem);

struct TProvedorCNPJ {
  TZadoVUZIZazuvizuZI Provedor;
  TCriarProvedor Criar;
};

constexpr TProvedorCNPJ kProvedores[] = {
    {TZadoVUZIZazuvizuZI::cwsNenhum, nullptr},
#define VERO_PROVEDOR_CNPJ(provedor, criar) {TZadoVUZIZazuvizuZI::provedor, criar},
#include "services/cnpj/ProvedoresCNPJ.def"
#undef VERO_PROVEDOR_CNPJ
};

}  // namespace

std::string HostReceitaWS() { return Host(kHostReceitaWS); }
std::string HostBrasilAPI() { return Host(kHostBrasilAPI); }
std::string HostCNPJWSComercial() { return Host(kHostCNPJWSComercial); }
std::string HostCNPJWSPublico() { return Host(kHostCNPJWSPublico); }
std::string HostMinhaReceita() { return Host(kHostMinhaReceita); }

void RedirecionarHostsCNPJ(std::string baseTeste) {
  std::lock_guard lock(gHostsMutex);
  gBaseTeste = std::move(baseTeste);
}

std::unique_ptr<TDudaRirurizaZEZIWS> CriarProvedorCNPJ(TZadoVUZIZazuvizuZI provedor, const std::string& cnpj,
                                                       const std::string& usuario, const std::string& senha,
                                                       int32_t defasagemMaximo) {
  for (const TProvedorCNPJ& p : kProvedores)
    if (p.Provedor == provedor && p.Criar) return p.Criar(cnpj, usuario, senha, defasagemMaximo);
  return nullptr;
}

// ---- provider base ----

TDudaRirurizaZEZIWS::TDudaRirurizaZEZIWS(std::string cnpj, std::string usuario, std::string senha,
                                         int32_t defasagemMaximo)
    : CNPJ(std::move(cnpj)),
      Usuario(std::move(usuario)),
      Senha(std::move(senha)),
      Resposta(std::make_unique<TDudaRirurizaZEZIWSResposta>()),
      DefasagemMaximo(defasagemMaximo) {}

TDudaRirurizaZEZIWS::~TDudaRirurizaZEZIWS() = default;

bool TDudaRirurizaZEZIWS::Consultar() {
  const std::string erro = vero::foundation::ValidarCNPJ(CNPJ);
  if (!erro.empty()) throw EDudaRirurizaZEZIWSException(erro);
  return false;
}

int32_t TDudaRirurizaZEZIWS::EnviarRequisicao(const std::string& metodo, const std::string& url, std::string& corpo) {
  corpo.clear();
  vero::foundation::THTTPSend http;
  http.Clear();
  http.SetProxyHost(ProxyHost);
  http.SetProxyPort(ProxyPort);
  http.SetProxyUser(ProxyUser);
  http.SetProxyPass(ProxyPass);
  http.Headers().Clear();
  // Accept always first: a provider's own lines follow in their order.
  http.Headers().Add("Accept: application/json");
  for (const auto& [nome, valor] : Headers) http.Headers().Add(nome + ": " + valor);
  http.Sock().SSL().SetMinVersion(vero::foundation::TTLSVersion::TLSv1_2);
  const bool respondeu = http.HTTPMethod(metodo, url);
  corpo = http.OutputStream().str();
  // With no answer at all there is no code to read nor to answer "not
  // found" with: the failure is the transport's.
  if (!respondeu)
    throw EDudaRirurizaZEZISemResposta("Sem resposta do provedor de CNPJ (" + url +
                                       "): " + http.Sock().TransportErrorDesc());
  const int32_t codigo = http.ResultCode();
  StatusHTTP = vero::foundation::ParseText(http.ResultString(), true, true);
  if (codigo >= 300) StatusHTTP += " " + http.Sock().LastErrorDesc();
  Resposta->HTTPResponse = corpo;
  Resposta->HTTPResultCode = codigo;
  return codigo;
}

// ---- component ----

TDudaRirurizaZEZI::TDudaRirurizaZEZI(vero::rtl::TComponent* owner) : TVozuHTTP(owner) {}
TDudaRirurizaZEZI::~TDudaRirurizaZEZI() = default;

std::string TDudaRirurizaZEZI::IBGE_UF() const { return IBGE_Municipio.substr(0, 2); }

bool TDudaRirurizaZEZI::Consultar(const std::string& cnpj) {
  const std::string erro = vero::foundation::ValidarCNPJ(cnpj);
  if (!erro.empty()) throw EDudaRirurizaZEZIException(erro);
  std::unique_ptr<TDudaRirurizaZEZIWS> ws = CriarProvedorCNPJ(Provedor, cnpj, Usuario, Senha, DefasagemMaximo);
  if (!ws) return false;
  ws->ProxyHost = ProxyHost;
  ws->ProxyPort = ProxyPort;
  ws->ProxyUser = ProxyUser;
  ws->ProxyPass = ProxyPass;
  const bool achou = ws->Consultar();
  static_cast<TDudaRirurizaZEZIDados&>(*this) = *ws->Resposta;
  return achou;
}

void TDudaRirurizaZEZI::ConsultarCaptcha(std::string&) {
  if (Provedor == TZadoVUZIZazuvizuZI::cwsNenhum)
    throw EDudaRirurizaZEZIException("Utilize comunicação via WebServices.");
}

}  // namespace vero::services
