#include "documents/nfse/layouts/Comum/IniLeiaute.h"

#include <cctype>
#include <string>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

bool LerIniComLeiaute(TNFSeRClass& leitor, const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler) {
  if (!leitor.TNFSeRClass::LerIni()) return false;
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(leitor.Arquivo(), ini);
  Ler(ini);
  return true;
}

bool LerIniComSecoesProprias(TNFSeRClass& leitor, const std::function<bool(std::string_view)>& Propria,
                             const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler) {
  if (leitor.NFSe == nullptr) return leitor.TNFSeRClass::LerIni();
  if (!LerIniNFSe(leitor.Arquivo(), *leitor.NFSe, leitor.Provider, Propria)) return false;
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(leitor.Arquivo(), ini);
  Ler(ini);
  return true;
}

bool SecaoNumeradaDe(std::string_view secao, std::string_view base, int digitos) {
  if (!secao.starts_with(base) || secao.size() < base.size() + static_cast<size_t>(digitos)) return false;
  for (char c : secao.substr(base.size()))
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

double NumeroOuZero(std::string_view texto) {
  std::string s = vero::rtl::Trim(texto);
  for (char& c : s)
    if (c == ',') c = '.';
  // Only the last separator is the decimal one.
  for (size_t p = s.find('.'); p != std::string::npos && p != s.rfind('.'); p = s.find('.')) s.erase(p, 1);
  vero::rtl::TFormatSettings ponto = vero::rtl::DefaultFormatSettings();
  ponto.DecimalSeparator = '.';
  double v = 0;
  return vero::rtl::TryStrToFloat(s, v, ponto) ? v : 0;
}

}  // namespace vero::documents::nfse
