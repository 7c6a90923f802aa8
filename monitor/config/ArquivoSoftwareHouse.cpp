#include "monitor/config/ArquivoSoftwareHouse.h"

#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "monitor/config/ValorCifrado.h"

namespace vero::monitor {

namespace {

// The fields under the second key, in file order.
struct TCampoSwH {
  std::string_view Chave;
  std::string TDadosSwH::*Campo;
};
constexpr TCampoSwH kCampos[] = {
    {"RazaoSocial", &TDadosSwH::RazaoSocial},
    {"COO", &TDadosSwH::COO},
    {"IE", &TDadosSwH::IE},
    {"IM", &TDadosSwH::IM},
    {"Aplicativo", &TDadosSwH::Aplicativo},
    {"NumeroAplicativo", &TDadosSwH::NumeroAplicativo},
    {"VersaoAplicativo", &TDadosSwH::VersaoAplicativo},
    {"Linha1", &TDadosSwH::Linha1},
    {"Linha2", &TDadosSwH::Linha2},
    {"Site", &TDadosSwH::Site},
};

// CNPJ and the second key it gives; true when the check text matches.
bool Verificar(const vero::rtl::TCustomIniFile& ini, int hashSenha, std::string& cnpj, std::string& segunda) {
  const std::string primeira = PrimeiraChaveSwH(hashSenha);
  cnpj = LerValorCifrado(ini, kSecaoSwH, "CNPJ", primeira);
  segunda = SegundaChaveSwH(cnpj, primeira);
  return LerValorCifrado(ini, kSecaoSwH, "Verifica", segunda) == kVerificaSwH;
}

}  // namespace

std::string PrimeiraChaveSwH(int hashSenha) { return vero::foundation::IntToStrZero(hashSenha, 8); }

std::string SegundaChaveSwH(std::string_view cnpj, std::string_view primeiraChave) {
  std::string texto(cnpj);
  texto += primeiraChave;
  return vero::foundation::IntToStrZero(vero::foundation::CalcularCRC16(texto), 8);
}

void GravarDadosSwH(vero::rtl::TCustomIniFile& ini, int hashSenha, const TDadosSwH& dados, std::string_view rsa) {
  const std::string primeira = PrimeiraChaveSwH(hashSenha);
  GravarValorCifrado(ini, kSecaoSwH, "CNPJ", dados.CNPJ, primeira);
  const std::string segunda = SegundaChaveSwH(dados.CNPJ, primeira);
  GravarValorCifrado(ini, kSecaoSwH, "Verifica", kVerificaSwH, segunda);
  for (const TCampoSwH& c : kCampos) GravarValorCifrado(ini, kSecaoSwH, c.Chave, dados.*c.Campo, segunda);
  if (!rsa.empty()) GravarValorCifrado(ini, kSecaoSwH, "RSA", rsa, segunda);
}

bool LerDadosSwH(const vero::rtl::TCustomIniFile& ini, int hashSenha, TDadosSwH& dados) {
  std::string segunda;
  if (!Verificar(ini, hashSenha, dados.CNPJ, segunda)) return false;
  for (const TCampoSwH& c : kCampos) dados.*c.Campo = LerValorCifrado(ini, kSecaoSwH, c.Chave, segunda);
  return true;
}

std::string LerRSASwH(const vero::rtl::TCustomIniFile& ini, int hashSenha) {
  std::string cnpj, segunda;
  if (!Verificar(ini, hashSenha, cnpj, segunda)) return {};
  return vero::rtl::Trim(LerValorCifrado(ini, kSecaoSwH, "RSA", segunda));
}

}  // namespace vero::monitor
