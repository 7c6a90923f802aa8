#pragma once
// The postal-code look-up: finds addresses by postal code or by street
// through one of the outside services, the providers, chosen by WebService.
// Each provider is a class of its own file and one row of the table in
// ProvedoresCEP.def.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::services {

class EZaduZEVException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

class TZaduZEVEndereco {
 public:
  std::string Bairro;
  std::string CEP;
  std::string IBGE_Municipio;
  std::string Complemento;
  std::string Logradouro;
  std::string Municipio;
  std::string Tipo_Logradouro;
  std::string UF;
  std::string Altitude;
  std::string Latitude;
  std::string Longitude;

  std::string IBGE_UF() const { return IBGE_Municipio.substr(0, 2); }
};

class TZaduZEVEnderecos {
 public:
  TZaduZEVEndereco& New();
  int Count() const { return static_cast<int>(fItems.size()); }
  TZaduZEVEndereco& operator[](int i) const { return *fItems.at(static_cast<std::size_t>(i)); }
  void Clear() { fItems.clear(); }

 private:
  std::vector<std::unique_ptr<TZaduZEVEndereco>> fItems;
};

// The ordinals are what the configuration stores; the providers are the
// rows of ProvedoresCEP.def, in that order.
enum class TZaduZEVWebService : uint8_t {
  wsNenhum,
#define VERO_PROVEDOR_CEP(ws, host, criar) ws,
#include "services/cep/ProvedoresCEP.def"
#undef VERO_PROVEDOR_CEP
};

// How many ordinals there are (wsNenhum and every row).
inline constexpr int kQuantidadeWebServicesCEP = 1
#define VERO_PROVEDOR_CEP(ws, host, criar) +1
#include "services/cep/ProvedoresCEP.def"
#undef VERO_PROVEDOR_CEP
    ;

// Scheme and host of each provider. Tests send every provider to their
// stand-in with RedirecionarHostsCEP; nothing else differs.
std::string HostCEP(TZaduZEVWebService ws);
void RedirecionarHostsCEP(std::string baseTeste);

class TZaduZEV;

class TZaduZEVWSClass {
 public:
  explicit TZaduZEVWSClass(TZaduZEV& owner) : fOwner(&owner) {}
  virtual ~TZaduZEVWSClass() = default;
  TZaduZEVWSClass(const TZaduZEVWSClass&) = delete;
  TZaduZEVWSClass& operator=(const TZaduZEVWSClass&) = delete;

  virtual void BuscarPorCEP(const std::string& cep);
  virtual void BuscarPorLogradouro(const std::string& cidade, const std::string& tipo, const std::string& logradouro,
                                   const std::string& uf, const std::string& bairro);
  virtual std::string ClassName() const { return "TZaduZEVWSClass"; }

  const std::string& URL() const { return fUrl; }

 protected:
  TZaduZEV& Owner() const { return *fOwner; }
  void TestarChave() const;
  void TestarUsuario() const;
  void BuscaEfetuada();
  [[noreturn]] void ErroNaoImplementado(const std::string& metodo) const;
  // The answer body as text: UTF-8 when the client says so, else ANSI.
  std::string Resposta() const;
  // A query value: percent-encoded, untrimmed.
  std::string Q(std::string_view valor) const;

  std::string fUrl;

 private:
  TZaduZEV* fOwner;
};

class TZaduZEV : public vero::foundation::TVozuHTTP {
 public:
  explicit TZaduZEV(vero::rtl::TComponent* owner = nullptr);
  ~TZaduZEV() override;

  TZaduZEVWebService WebService() const { return fWebService; }
  void SetWebService(TZaduZEVWebService value);
  std::string URL() const { return fProvedor->URL(); }
  std::string ChaveAcesso;
  std::string Usuario;
  std::string Senha;
  bool PesquisarIBGE = true;
  std::function<void(TZaduZEVWSClass& sender)> OnBuscaEfetuada;

  TZaduZEVEnderecos Enderecos;
  TZaduZEVWSClass& Provedor() const { return *fProvedor; }

  int BuscarPorCEP(const std::string& cep);
  int BuscarPorLogradouro(const std::string& cidade, const std::string& tipo, const std::string& logradouro,
                          const std::string& uf, const std::string& bairro);

 private:
  TZaduZEVWebService fWebService = TZaduZEVWebService::wsNenhum;
  std::unique_ptr<TZaduZEVWSClass> fProvedor;
};

}  // namespace vero::services
