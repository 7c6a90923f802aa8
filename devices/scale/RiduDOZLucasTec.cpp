#include "devices/scale/RiduDOZLucasTec.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZLucasTec::TRiduDOZLucasTec(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "LucasTec";
}

double TRiduDOZLucasTec::ExtrairValor(const std::string& ATexto, const std::string& AChave) {
  const int p = Pos(UpperCase(AChave), UpperCase(ATexto));
  if (p == 0) return 0;
  const std::string antes = Trim(Copy(ATexto, 1, p - 1));
  const int branco = RPos(" ", antes);
  if (antes.empty() || branco == 0) return 0;
  try {
    return RegraNumero(Copy(antes, branco + 1), 1000);
  } catch (const EConvertError&) {
    return 0;
  }
}

double TRiduDOZLucasTec::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const int stx = Pos("\x02", aResposta);
  const std::string texto = stx > 0 ? Copy(aResposta, stx + 1) : aResposta;
  if (Pos("kg B ", texto) == 0) return 0;
  const double liquido = ExtrairValor(texto, "kg L");
  const double tara = ExtrairValor(texto, "kg T");
  const double bruto = ExtrairValor(texto, "kg B");
  if (tara > bruto) return kPesoNegativo;
  return liquido > 0 ? liquido : bruto;
}

}  // namespace vero::devices
