#include "services/cep/ZaduZEV.h"

#include <iterator>
#include <mutex>

#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using TCriarProvedor = std::unique_ptr<TZaduZEVWSClass> (*)(TZaduZEV& owner);

struct TProvedorCEP {
  TZaduZEVWebService WS;
  // Scheme and host; the providers add their paths.
  std::string_view Host;
  TCriarProvedor Criar;
};

// wsNenhum, then the rows of ProvedoresCEP.def, so a provider's ordinal is
// its index.
constexpr TProvedorCEP kProvedores[] = {
    {TZaduZEVWebService::wsNenhum, "", nullptr},
#define VERO_PROVEDOR_CEP(ws, host, criar) {TZaduZEVWebService::ws, host, criar},
#include "services/cep/ProvedoresCEP.def"
#undef VERO_PROVEDOR_CEP
};

std::mutex gHostsMutex;
std::string gBaseTeste;

}  // namespace

std::string HostCEP(TZaduZEVWebService ws) {
  {
    std::lock_guard lock(gHostsMutex);
    if (!gBaseTeste.empty()) return gBaseTeste;
  }
  const auto i = static_cast<std::size_t>(ws);
  return i < std::size(kProvedores) ? std::string(kProvedores[i].Host) : std::string();
}

void RedirecionarHostsCEP(std::string baseTeste) {
  std::lock_guard lock(gHostsMutex);
  gBaseTeste = std::move(baseTeste);
}

TZaduZEVEndereco& TZaduZEVEnderecos::New() {
  fItems.push_back(std::make_unique<TZaduZEVEndereco>());
  return *fItems.back();
}

void TZaduZEVWSClass::BuscarPorCEP(const std::string&) { ErroNaoImplementado("BuscarPorCEP"); }

void TZaduZEVWSClass::BuscarPorLogradouro(const std::string&, const std::string&, const std::string&,
                                          const std::string&, const std::string&) {
  ErroNaoImplementado("BuscarPorLogradouro");
}

void TZaduZEVWSClass::TestarChave() const {
  if (Owner().ChaveAcesso.empty()) throw EZaduZEVException("Chave de Autenticação é obrigatório e deve ser informado!");
}

void TZaduZEVWSClass::TestarUsuario() const {
  if (Owner().Usuario.empty()) throw EZaduZEVException("Usuario é obrigatório e deve ser informado!");
  if (Owner().Senha.empty()) throw EZaduZEVException("Senha é obrigatório e deve ser informado!");
}

void TZaduZEVWSClass::BuscaEfetuada() {
  if (Owner().OnBuscaEfetuada) Owner().OnBuscaEfetuada(*this);
}

void TZaduZEVWSClass::ErroNaoImplementado(const std::string& metodo) const {
  throw EZaduZEVException(vero::rtl::Format("WebService %s não implementa o método: %s", {ClassName(), metodo}));
}

std::string TZaduZEVWSClass::Resposta() const {
  return vero::foundation::DecodeToString(Owner().RespHTTP(), Owner().RespIsUTF8());
}

std::string TZaduZEVWSClass::Q(std::string_view valor) const {
  return vero::foundation::EncodeURLElement(vero::foundation::VozuStrToAnsi(valor));
}

TZaduZEV::TZaduZEV(vero::rtl::TComponent* owner)
    : TVozuHTTP(owner), fProvedor(std::make_unique<TZaduZEVWSClass>(*this)) {}

TZaduZEV::~TZaduZEV() {
  Enderecos.Clear();
  fProvedor.reset();
}

void TZaduZEV::SetWebService(TZaduZEVWebService value) {
  if (value == fWebService) return;
  fProvedor.reset();
  const auto i = static_cast<std::size_t>(value);
  if (i < std::size(kProvedores) && kProvedores[i].Criar)
    fProvedor = kProvedores[i].Criar(*this);
  else
    fProvedor = std::make_unique<TZaduZEVWSClass>(*this);
  fWebService = value;
}

int TZaduZEV::BuscarPorCEP(const std::string& cep) {
  Enderecos.Clear();
  const std::string digitos = vero::rtl::Trim(vero::foundation::OnlyNumber(cep));
  if (digitos.empty()) throw EZaduZEVException("CEP é obrigatório e deve ser informado!");
  fProvedor->BuscarPorCEP(digitos);
  return Enderecos.Count();
}

int TZaduZEV::BuscarPorLogradouro(const std::string& cidade, const std::string& tipo, const std::string& logradouro,
                                  const std::string& uf, const std::string& bairro) {
  Enderecos.Clear();
  fProvedor->BuscarPorLogradouro(cidade, tipo, logradouro, uf, bairro);
  return Enderecos.Count();
}

}  // namespace vero::services
