/*
 * Sends the request, reads the bytes waiting at the device and turns them into a weight. LeSerial
 * settles empty and unstable answers itself and leaves the rest to InterpretarRepostaPeso.
 */
#include "devices/scale/RiduDOZWeighTRUTest.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZWeighTRUTest::TRiduDOZWeighTRUTest(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Weigh TRU-Test";
}

void TRiduDOZWeighTRUTest::SolicitarPeso() { EnviarComando("{RW}", true, false); }

static std::string SemColchetes(const std::string& s) {
  return StringReplace(StringReplace(s, "[", "", rfReplaceAll), "]", "", rfReplaceAll);
}

void TRiduDOZWeighTRUTest::LeSerial(int32_t) {
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  try {
    const int32_t n = Device().BytesParaLer();
    // A negative count of waiting bytes is passed on as 0.
    fUltimaResposta = Device().LeString(200, n > 0 ? n : 0);
    const std::string texto = SemColchetes(fUltimaResposta);
    LogResposta();
    // Checked first because texto[0] needs a character. An empty reading is an error here, while
    // InterpretarRepostaPeso gives 0 for a blank text.
    if (texto.empty())
      fUltimoPesoLido = kPesoErroLeitura;
    else if (texto[0] == 'U')
      fUltimoPesoLido = kPesoInstavel;
    else
      fUltimoPesoLido = InterpretarRepostaPeso(texto);
  } catch (const std::exception&) {
    fUltimoPesoLido = kPesoErroLeitura;
  }
  LogResultado(" , Resposta: ");
}

double TRiduDOZWeighTRUTest::InterpretarRepostaPeso(const std::string& aResposta) {
  // Strips the brackets again, so the method also takes a raw answer; on text already stripped
  // this changes nothing.
  const std::string t = Trim(SemColchetes(aResposta));
  if (t.empty()) return 0;
  if (t[0] == 'U') return kPesoInstavel;
  // A conversion of its own: the process's settings stay as they are.
  TFormatSettings fs = DefaultFormatSettings();
  fs.DecimalSeparator = ',';
  // "12.5" and "12,5" both give 12.5; text that is no number gives 0.
  return StrToFloatDef(StringReplace(t, ".", ",", rfReplaceAll), 0, fs);
}

}  // namespace vero::devices
