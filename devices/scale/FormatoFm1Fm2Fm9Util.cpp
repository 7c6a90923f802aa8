#include "devices/scale/FormatoFm1Fm2Fm9Util.h"

#include "devices/scale/RiduDOZClass.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::Copy;
using vero::rtl::SameText;

namespace {
int Codigo(const std::string& s, std::initializer_list<const char*> codigos) {
  int i = 1;
  for (const char* c : codigos) {
    if (SameText(s, c)) return i;
    ++i;
  }
  return 0;
}
}  // namespace

std::string TFormatoFm1Fm2Fm9Util::TratarResposta(const std::string& aResposta) {
  std::string r = vero::rtl::Trim(aResposta);
  if (aResposta.size() > 18) {
    const auto lf = r.rfind('\n');
    if (lf != std::string::npos) r = r.substr(lf + 1);
    r = Copy(r, 1, 19);
  }
  return r;
}

int TFormatoFm1Fm2Fm9Util::TipoSinal(const std::string& l) { return Codigo(Copy(l, 7, 1), {"+", "-"}); }
int TFormatoFm1Fm2Fm9Util::TipoPeso(const std::string& l) { return Codigo(Copy(l, 4, 2), {"GS", "NT", "TR"}); }

int TFormatoFm1Fm2Fm9Util::TipoStatus(const std::string& l) {
  const int t = Codigo(Copy(l, 1, 2), {"ST", "US", "OL"});
  return t == 3 && TipoSinal(l) == 2 ? 4 : t;
}

bool TFormatoFm1Fm2Fm9Util::RespostaValida(const std::string& l) {
  return l.size() == 19 && TipoStatus(l) != 0 && TipoPeso(l) != 0 && TipoSinal(l) != 0;
}

bool TFormatoFm1Fm2Fm9Util::Processar(const std::string& aResposta, double& APeso) {
  APeso = kPesoErroLeitura;
  const std::string l = TratarResposta(aResposta);
  if (!RespostaValida(l)) return false;
  switch (TipoStatus(l)) {
    case 1: {
      std::string v = Copy(l, 8, 8);
      const char sep = vero::rtl::DefaultFormatSettings().DecimalSeparator;
      for (char& c : v)
        if (c == '.' || c == ',') c = sep;
      APeso = vero::rtl::StrToFloatDef(vero::rtl::Trim(v), 0);
      break;
    }
    case 2: APeso = kPesoInstavel; break;
    case 3: APeso = kPesoSobrecarga; break;
    default: APeso = kPesoNegativo; break;
  }
  return true;
}

}  // namespace vero::devices
