#pragma once
// A SAT device answer split into its fields, and the device's operational
// status with the text tables of its coded fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat {

enum class TVozuSATStatusLan : uint8_t { slConectado, slNaoConectado };
enum class TVozuSATNivelBateria : uint8_t { nbAlto, nbMedio, nbBaixo };
enum class TVozuSATEstadoOperacao : uint8_t {
  eoDesbloqueado, eoBloqueioSEFAZ, eoBloqueioContribuinte, eoBloqueioAutonomo, eoBloqueioDesativacao
};

class TVozuSATStatus {
 public:
  TVozuSATStatus() = default;
  void Clear();

  static std::string StatusLanToStr(TVozuSATStatusLan AValor);
  static std::string NivelBateriaToStr(TVozuSATNivelBateria AValor);
  static std::string EstadoOperacaoToStr(TVozuSATEstadoOperacao AValor);
  static TVozuSATStatusLan StrToStatusLan(std::string_view ATexto);
  static TVozuSATNivelBateria StrToNivelBateria(std::string_view ATexto);
  static TVozuSATEstadoOperacao StrToEstadoOperacao(std::string_view ATexto);

  std::string NSERIE;
  std::string LAN_MAC;
  TVozuSATStatusLan STATUS_LAN{};
  TVozuSATNivelBateria NIVEL_BATERIA{};
  std::string MT_TOTAL;
  std::string MT_USADA;
  vero::rtl::TDateTime DH_ATUAL = 0;
  std::string VER_SB;
  std::string VER_LAYOUT;
  std::string ULTIMO_CFe;
  std::string LISTA_INICIAL;
  std::string LISTA_FINAL;
  vero::rtl::TDateTime DH_CFe = 0;
  vero::rtl::TDateTime DH_ULTIMA = 0;
  vero::rtl::TDateTime CERT_EMISSAO = 0;
  vero::rtl::TDateTime CERT_VENCIMENTO = 0;
  TVozuSATEstadoOperacao ESTADO_OPERACAO{};
};

class TVozuSATResposta {
 public:
  TVozuSATResposta() { Clear(); }
  void Clear();

  const std::string& RetornoStr() const { return fRetornoStr; }
  // Splits the answer: session and return code first, then an optional
  // four-digit alert code, the message and the tax authority's code and
  // message. Never raises.
  void SetRetornoStr(std::string_view AValor);

  int32_t codigoDeAlerta = 0;
  int32_t numeroSessao = 0;
  int32_t codigoDeRetorno = 0;
  std::string mensagemRetorno;
  int32_t codigoSEFAZ = 0;
  std::string mensagemSEFAZ;
  std::vector<std::string> RetornoLst;

 private:
  std::string fRetornoStr;
};

}  // namespace vero::documents::sat
