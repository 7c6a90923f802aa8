// The Quattro fiscal-memory and X readings, printed or collected as text.

#include <cmath>
#include <cstdint>

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::IntToStrZero;

namespace {

std::string Reducoes(int32_t AIni, int32_t AFim) {
  if (AIni < 0 || AIni > 9999 || AFim < 0 || AFim > 9999)
    throw EVozuECFCMDInvalido("Número de redução fora de 0 a 9999");
  return "15" + IntToStrZero(AIni, 4) + IntToStrZero(AFim, 4);
}

std::string Datas(TDateTime AIni, TDateTime AFim) {
  return "16" + FormatDateTime("ddmmyy", AIni) + FormatDateTime("ddmmyy", AFim);
}

}  // namespace

void TVozuECFQuattro::LeituraXSerial(TStringList& Linhas) { ColetaRelatorioSerial("13|", Linhas); }

void TVozuECFQuattro::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  const int32_t dias = static_cast<int32_t>(std::fabs(std::trunc(DataFinal) - std::trunc(DataInicial)));
  AguardaImpressao = true;
  EnviaComando(Datas(DataInicial, DataFinal), dias + 20);
}

void TVozuECFQuattro::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  const std::string cmd = Reducoes(ReducaoInicial, ReducaoFinal);
  AguardaImpressao = true;
  EnviaComando(cmd, std::abs(ReducaoFinal - ReducaoInicial) + 20);
}

void TVozuECFQuattro::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                                 bool) {
  ColetaRelatorioSerial(Datas(DataInicial, DataFinal) + "|", Linhas);
}

void TVozuECFQuattro::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                                 bool) {
  ColetaRelatorioSerial(Reducoes(ReducaoInicial, ReducaoFinal) + "|", Linhas);
}

}  // namespace vero::fiscal_printer
