#include "documents/nfse/VozuNFSeXIni.h"

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfse {

namespace {
const std::string kCRLF = "\r\n";
}  // namespace

std::string MarcadorQuebra(IVozuNFSeXProvider& p) {
  const std::string& m = p.GetConfigGeral().QuebradeLinha;
  return m.empty() ? std::string(";") : m;
}

std::string TrocarQuebraDeLinha(IVozuNFSeXProvider& p, std::string_view texto) {
  return vero::rtl::StringReplace(texto, kCRLF, MarcadorQuebra(p), vero::rtl::rfReplaceAll);
}

std::string DesfazerQuebraDeLinha(IVozuNFSeXProvider& p, std::string_view texto) {
  return vero::rtl::StringReplace(texto, MarcadorQuebra(p), kCRLF, vero::rtl::rfReplaceAll);
}

int32_t UFparaCodigoUFNFSe(std::string_view uf) {
  const int32_t codigo = vero::foundation::UFparaCodigoUF(uf);
  if (codigo == 0) throw vero::rtl::EConvertError("\"" + std::string(uf) + "\" is an invalid integer");
  return codigo;
}

std::string NomeSecaoNumerada(std::string_view base, int n, int digitos) {
  std::string numero = std::to_string(n);
  if (static_cast<int>(numero.size()) < digitos) numero.insert(0, static_cast<size_t>(digitos) - numero.size(), '0');
  return std::string(base) + numero;
}

int DigitosDe(int n) { return static_cast<int>(std::to_string(n).size()); }

bool TemConteudo(std::string_view texto) {
  for (unsigned char c : texto)
    if (c > ' ') return true;
  return false;
}

double DecimalRegional(std::string_view texto) {
  double v = 0;
  if (vero::rtl::TryStrToFloat(texto, v)) return v;
  vero::rtl::TFormatSettings ponto = vero::rtl::DefaultFormatSettings();
  ponto.DecimalSeparator = '.';
  ponto.ThousandSeparator = ',';
  if (vero::rtl::TryStrToFloat(texto, v, ponto)) return v;
  return 0;
}

vero::rtl::TDateTime DataRegional(std::string_view texto, vero::rtl::TDateTime padrao) {
  return vero::rtl::StrToDateDef(vero::rtl::Trim(texto), padrao);
}

vero::rtl::TDateTime DataHoraRegional(std::string_view texto, vero::rtl::TDateTime padrao) {
  return vero::rtl::StrToDateTimeDef(texto, padrao);
}

}  // namespace vero::documents::nfse
