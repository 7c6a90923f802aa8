#include "devices/scale/RiduDOZSelfCheckout.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using vero::rtl::StringReplace;
using vero::rtl::Trim;
constexpr auto kTodas = vero::rtl::rfReplaceAll;

std::string TRiduDOZSelfCheckout::CorrigirRespostaPeso(const std::string& aResposta) {
  std::string r = Trim(aResposta);
  if (r.empty()) return r;
  r = StringReplace(r, "+III,III", "IIIII", kTodas);
  r = StringReplace(r, "-III,III", "NNNNN", kTodas);
  r = StringReplace(r, "+SSS,SSS", "SSSSS", kTodas);
  r = StringReplace(r, "+", "", kTodas);
  return StringReplace(r, "-", "", kTodas);
}

double TRiduDOZSelfCheckout::InterpretarCampo(const std::string& ACampo) const {
  // The correction drops every sign: a negative weight is told before it.
  if (vero::rtl::StartsStr("-", Trim(ACampo))) return kPesoNegativo;
  const std::string campo = CorrigirRespostaPeso(ACampo);
  if (campo.empty()) return 0;
  try {
    return RegraNumero(campo, Decimais);
  } catch (const vero::rtl::EConvertError&) {
    const std::string t = Trim(campo);
    switch (t.empty() ? ' ' : t[0]) {
      case 'C': return kPesoStatusC;
      case 'E': return kPesoStatusE;
      default: return RegraLetra(t, 0);
    }
  }
}

std::string TRiduDOZSelfCheckout::CampoAteCR(const std::string& aResposta, bool& ACR) {
  const int p = vero::rtl::RPos("\x02", aResposta);
  const int cr = vero::rtl::PosEx("\r", aResposta, p + 1);
  ACR = cr > 0;
  const int fim = ACR ? cr : int(aResposta.size()) + 1;
  return StringReplace(Trim(vero::rtl::Copy(aResposta, p + 1, fim - p - 1)), "kg", "", kTodas);
}

bool TRiduDOZSelfCheckout::CampoAteETX(const std::string& aResposta, std::string& ACampo) {
  const int p = vero::rtl::RPos("\x02", aResposta);
  const int etx = vero::rtl::PosEx("\x03", aResposta, p + 1);
  if (etx == 0) return false;
  ACampo = Trim(vero::rtl::Copy(aResposta, p + 1, etx - p - 1));
  return true;
}

void TRiduDOZSelfCheckout::LeSerialComProtocolo(int32_t MillisecTimeOut) {
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  try {
    fUltimaResposta = Device().LeString(MillisecTimeOut);
    LogResposta();
    fUltimoPesoLido = InterpretarRepostaPeso(fUltimaResposta);
  } catch (const std::exception&) {
    fUltimoPesoLido = kPesoErroLeitura;
  }
  LogResultado(" - Resposta: ", " - Protocolo: " + Protocolo);
}

bool TRiduDOZSelfCheckout::EnviarPreco(vero::rtl::Currency aValor, int32_t aMillisecTimeOut) {
  const std::string preco = vero::foundation::PadLeft(vero::foundation::FloatToIntStr(aValor.ToDouble(), 2), 6, '0');
  const std::string cmd = "\x02" + preco + "\x03";
  EnviarComando(cmd);
  Pausa(200);
  return Device().LeString(aMillisecTimeOut) == "\x06";
}

}  // namespace vero::devices
