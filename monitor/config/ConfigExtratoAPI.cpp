#include "monitor/config/ConfigExtratoAPI.h"

#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoChave;

constexpr TChaveConfig kExtratoAPI[] = {
    {"ExtratoAPI", "Ambiente", Inteiro, 0, VERO_CAMPO_CONFIG(ExtratoAPI.Ambiente)},
    {"ExtratoAPI", "ArqLog", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.ArqLog)},
    {"ExtratoAPI", "NivelLog", Inteiro, 1, VERO_CAMPO_CONFIG(ExtratoAPI.NivelLog)},
    {"ExtratoAPI", "BancoConsulta", Inteiro, 0, VERO_CAMPO_CONFIG(ExtratoAPI.BancoConsulta)},
    {"ExtratoAPIBB", "ArquivoCertificado", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.ArquivoCertificado)},
    {"ExtratoAPIBB", "ArquivoChavePrivada", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.ArquivoChavePrivada)},
    {"ExtratoAPIBB", "ClientID", TextoCifrado, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.ClientID)},
    {"ExtratoAPIBB", "ClientSecret", TextoCifrado, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.ClientSecret)},
    {"ExtratoAPIBB", "DeveloperApplicationKey", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.DeveloperApplicationKey)},
    {"ExtratoAPIBB", "xMCITeste", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.BB.xMCITeste)},
    {"ExtratoAPIInter", "ArquivoCertificado", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.Inter.ArquivoCertificado)},
    {"ExtratoAPIInter", "ArquivoChavePrivada", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.Inter.ArquivoChavePrivada)},
    {"ExtratoAPIInter", "ClientID", TextoCifrado, "", VERO_CAMPO_CONFIG(ExtratoAPI.Inter.ClientID)},
    {"ExtratoAPIInter", "ClientSecret", TextoCifrado, "", VERO_CAMPO_CONFIG(ExtratoAPI.Inter.ClientSecret)},
    {"ExtratoAPISicoob", "ArquivoCertificado", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.Sicoob.ArquivoCertificado)},
    {"ExtratoAPISicoob", "ArquivoChavePrivada", Texto, "", VERO_CAMPO_CONFIG(ExtratoAPI.Sicoob.ArquivoChavePrivada)},
    {"ExtratoAPISicoob", "ClientID", TextoCifrado, "", VERO_CAMPO_CONFIG(ExtratoAPI.Sicoob.ClientID)},
};

}  // namespace

TTabelaChaves ChavesExtratoAPI() { return kExtratoAPI; }

}  // namespace vero::monitor
