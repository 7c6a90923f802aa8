#pragma once
// The bank-statement APIs: section "ExtratoAPI" (environment, log, bank)
// and one section per bank with its certificate, key and OAuth client;
// each field bears its key's name.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

struct TExtratoAPIBBConfig {
  std::string ArquivoCertificado;
  std::string ArquivoChavePrivada;
  // Secrets: enciphered in the file.
  std::string ClientID;
  std::string ClientSecret;
  std::string DeveloperApplicationKey;
  std::string xMCITeste;
};

struct TExtratoAPIInterConfig {
  std::string ArquivoCertificado;
  std::string ArquivoChavePrivada;
  std::string ClientID;
  std::string ClientSecret;
};

struct TExtratoAPISicoobConfig {
  std::string ArquivoCertificado;
  std::string ArquivoChavePrivada;
  std::string ClientID;
};

struct TExtratoAPIConfig {
  // The environment's ordinal.
  int32_t Ambiente = 0;
  std::string ArqLog;
  int32_t NivelLog = 1;
  // The bank's ordinal.
  int32_t BancoConsulta = 0;
  TExtratoAPIBBConfig BB;
  TExtratoAPIInterConfig Inter;
  TExtratoAPISicoobConfig Sicoob;
};

TTabelaChaves ChavesExtratoAPI();

}  // namespace vero::monitor
