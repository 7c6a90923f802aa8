#include "devices/cheque/ReviRIVClass.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devices/cheque/ReviRIV.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

TReviRIV& Dono(vero::rtl::TComponent* AOwner) {
  auto* dono = dynamic_cast<TReviRIV*>(AOwner);
  if (!dono) throw vero::rtl::Exception("Essa Classe deve ser instanciada por TReviRIV");
  return *dono;
}

}  // namespace

TReviRIVClass::TReviRIVClass(vero::rtl::TComponent* AOwner)
    : fpDevice(Dono(AOwner).Device()),
      fECF(Dono(AOwner).ECF()),
      fpModelos(Dono(AOwner).Modelos()),
      fData(vero::rtl::Now()) {
  fpDevice.SetDefaultValues();
}

void TReviRIVClass::Ativar() {
  if (fAtivo) return;
  if (!fpDevice.Porta().empty()) fpDevice.Ativar();
  fAtivo = true;
}

void TReviRIVClass::Desativar() {
  if (!fAtivo) return;
  if (!fpDevice.Porta().empty()) fpDevice.Desativar();
  fAtivo = false;
}

void TReviRIVClass::ImprimirLinha(const std::string& AString) { EnviarStr(CodificarPaginaDeCodigo(AString) + "\r\n"); }

void TReviRIVClass::ImprimirVerso(const vero::rtl::TStringList& AStringList) {
  TravarCheque();
  for (int i = 0; i < AStringList.Count(); ++i) ImprimirLinha(std::string(10, ' ') + AStringList[i]);
  DestravarCheque();
}

void TReviRIVClass::SetBanco(const std::string& AValue) {
  if (AValue == fBanco) return;
  if (AValue.empty()) {
    fBanco.clear();
    return;
  }
  const int banco = vero::rtl::StrToIntDef(vero::rtl::Trim(AValue), 0);
  if (banco <= 0 || banco > 999) throw vero::rtl::Exception("Valor do Banco deve ser de 001 a 999");
  fBanco = vero::foundation::PadLeft(std::to_string(banco), 3, '0');
}

void TReviRIVClass::SetCidade(const std::string& AValue) { fCidade = CodificarPaginaDeCodigo(vero::rtl::Trim(AValue)); }

void TReviRIVClass::SetFavorecido(const std::string& AValue) {
  fFavorecido = CodificarPaginaDeCodigo(vero::rtl::Trim(AValue));
}

void TReviRIVClass::SetObservacao(const std::string& AValue) { fObservacao = CodificarPaginaDeCodigo(AValue); }

std::string TReviRIVClass::CodificarPaginaDeCodigo(const std::string& ATexto) const {
  if (fPaginaDeCodigo > 0)
    return vero::foundation::TranslateString(vero::foundation::VozuStrToAnsi(ATexto), fPaginaDeCodigo);
  return vero::foundation::TiraAcentos(ATexto);
}

void TReviRIVClass::EnviarStr(const std::string& AString) {
  auto pausa = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
  try {
    fpDevice.EnviaString(AString);
  } catch (...) {
    pausa();
    throw;
  }
  pausa();
}

void TReviRIVClass::EnviarDireto(const std::string& AString) {
  fpDevice.EnviaString(AString);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

std::string TReviRIVClass::Valor9mais2() const {
  const std::string c = ValorCentavos(11);
  return c.substr(0, c.size() - 2) + "," + c.substr(c.size() - 2);
}

void TReviRIVClass::VerificarPortaDefinida() const {
  if (fpDevice.Porta().empty())
    throw vero::rtl::Exception("Impressora de Cheques " + fModeloStr + " requer\nPorta Serial (COMn) ou Paralela (LPTn)");
}

void TReviRIVClass::VerificarImpressoraPronta(int32_t ASegundos) const {
  if (!fpDevice.EmLinha(ASegundos))
    throw vero::rtl::Exception("A impressora de Cheques " + fModeloStr + " não está pronta.");
}

std::string TReviRIVClass::ValorCentavos(int ADigitos) const {
  // nearbyint in the default rounding mode sends halves to the even neighbour.
  const auto centavos = static_cast<int64_t>(std::nearbyint(fValor * 100));
  return vero::foundation::PadLeft(std::to_string(centavos), ADigitos, '0');
}

std::string TReviRIVClass::FormatarData(vero::rtl::TDateTime AData, const std::string& AMascara,
                                        const std::string& ASeparador) {
  const std::string texto = vero::rtl::FormatDateTime(AMascara, AData);
  const char sep = vero::rtl::DefaultFormatSettings().DateSeparator;
  std::string r;
  for (char c : texto) {
    if (c == sep)
      r += ASeparador;
    else
      r += c;
  }
  return r;
}

}  // namespace vero::devices
