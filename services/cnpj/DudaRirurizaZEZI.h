#pragma once
// The company registry look-up: asks one of four public JSON services for a
// CNPJ. Each provider is created for one look-up, fills its answer record,
// and the component copies that record into its results.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::services {

class EDudaRirurizaZEZIException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};
// Raised by the provider base and by every provider.
class EDudaRirurizaZEZIWSException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

// No answer came at all (no connection, no name, a broken TLS session): the
// transport's own reason, with the address asked.
class EDudaRirurizaZEZISemResposta : public EDudaRirurizaZEZIWSException {
  using EDudaRirurizaZEZIWSException::EDudaRirurizaZEZIWSException;
};

// The ordinals are kept by the monitor's configuration and taken by
// CNPJ.SetProvedor: fixed.
// The providers are the rows of ProvedoresCNPJ.def, in that order.
enum class TZadoVUZIZazuvizuZI {
  cwsNenhum = 0,
#define VERO_PROVEDOR_CNPJ(provedor, criar) provedor,
#include "services/cnpj/ProvedoresCNPJ.def"
#undef VERO_PROVEDOR_CNPJ
};

// How many ordinals there are (cwsNenhum and every row).
inline constexpr int kQuantidadeProvedoresCNPJ = 1
#define VERO_PROVEDOR_CNPJ(provedor, criar) +1
#include "services/cnpj/ProvedoresCNPJ.def"
#undef VERO_PROVEDOR_CNPJ
    ;

// Scheme and host of each service; CNPJWS has a paid and a public one. The
// tests point them all at their stand-in.
std::string HostReceitaWS();
std::string HostBrasilAPI();
std::string HostCNPJWSComercial();
std::string HostCNPJWSPublico();
std::string HostMinhaReceita();
void RedirecionarHostsCNPJ(std::string baseTeste);

// What a look-up finds; the provider's answer record and the component's
// results alike.
struct TDudaRirurizaZEZIDados {
  std::string NaturezaJuridica;
  std::string EmpresaTipo;
  vero::rtl::TDateTime Abertura = 0;
  std::string RazaoSocial;
  std::string Fantasia;
  std::string Porte;
  std::string CNAE1;
  vero::rtl::TStringList CNAE2;
  std::string Endereco;
  std::string Numero;
  std::string Complemento;
  std::string CEP;
  std::string Bairro;
  std::string Cidade;
  std::string UF;
  std::string Situacao;
  std::string SituacaoEspecial;
  std::string CNPJ;
  vero::rtl::TDateTime DataSituacao = 0;
  vero::rtl::TDateTime DataSituacaoEspecial = 0;
  std::string EndEletronico;
  std::string Telefone;
  std::string EFR;
  std::string MotivoSituacaoCad;
  std::string IBGE_Municipio;
  std::string InscricaoEstadual;
  double CapitalSocial = 0;
  bool Simples = false;
  vero::rtl::TDateTime DataOpcaoSimples = 0;
  vero::rtl::TDateTime DataExclusaoSimples = 0;
  bool Mei = false;
  vero::rtl::TDateTime DataOpcaoMei = 0;
  vero::rtl::TDateTime DataExclusaoMei = 0;
  std::string HTTPResponse;
  int32_t HTTPResultCode = 0;
};

class TDudaRirurizaZEZIWSResposta : public TDudaRirurizaZEZIDados {};

class TDudaRirurizaZEZIWS {
 public:
  TDudaRirurizaZEZIWS(std::string cnpj, std::string usuario, std::string senha, int32_t defasagemMaximo);
  virtual ~TDudaRirurizaZEZIWS();

  // The base checks the CNPJ and finds nothing; providers call it first.
  virtual bool Consultar();

  void AdicionarHeader(const std::string& nome, const std::string& valor) { Headers.emplace_back(nome, valor); }
  void LimparHeaders() { Headers.clear(); }
  // One exchange; the HTTP status code.
  int32_t EnviarRequisicao(const std::string& metodo, const std::string& url, std::string& corpo);

  std::string CNPJ, Usuario, Senha;
  std::unique_ptr<TDudaRirurizaZEZIWSResposta> Resposta;
  std::vector<std::pair<std::string, std::string>> Headers;
  int32_t DefasagemMaximo = 0;
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  std::string StatusHTTP;
};

class TDudaRirurizaZEZI : public vero::foundation::TVozuHTTP, public TDudaRirurizaZEZIDados {
 public:
  explicit TDudaRirurizaZEZI(vero::rtl::TComponent* owner = nullptr);
  ~TDudaRirurizaZEZI() override;

  TZadoVUZIZazuvizuZI Provedor = TZadoVUZIZazuvizuZI::cwsNenhum;
  std::string Usuario;
  std::string Senha;
  int32_t DefasagemMaximo = 999;
  // The look-up's own proxy; the inherited one is not used.
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;

  // The results' names win over the HTTP base's ones.
  using TDudaRirurizaZEZIDados::HTTPResultCode;
  std::string IBGE_UF() const;

  // True when the provider found the company.
  bool Consultar(const std::string& cnpj);
  // Nothing to fetch any more: only refuses when no provider is chosen.
  void ConsultarCaptcha(std::string& stream);
};

// The provider of each ordinal; null for cwsNenhum.
std::unique_ptr<TDudaRirurizaZEZIWS> CriarProvedorCNPJ(TZadoVUZIZazuvizuZI provedor, const std::string& cnpj,
                                                       const std::string& usuario, const std::string& senha,
                                                       int32_t defasagemMaximo);

}  // namespace vero::services
