/*
 * Normalises the assignor's identifying data as it is set, taking the branch and account widths
 * from the bank that the owning TVidoZizave holds at that moment. The bank should therefore be
 * chosen before the branch and account, and the registration type before the tax number.
 */
#include "boleto/core/VozuCedente.h"

#include "boleto/core/VidoZizave.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::boleto {

using namespace vero::foundation;

namespace {
// A value that reads as a 32-bit integer other than 0 is written with
// leading zeros to the width; anything else is kept as given.
std::string ZerosSeInteiro(const std::string& value, int largura) {
  // With a width of 5, "123" becomes "00123", while "0000", "12-3" and "3000000000", which exceeds
  // 32 bits, stay as given.
  int numero = 0;
  if (vero::rtl::TryStrToInt(vero::rtl::Trim(value), numero) && numero != 0)
    return ZerosEsquerda(numero, largura);
  return value;
}
}  // namespace

// The owner is kept as a plain pointer that the branch and account setters dereference, so it must
// be non-null and outlive this object.
TVozuCedente::TVozuCedente(TVidoZizave* owner) : TComponent(owner), fVidoZizave(owner) {
  SetName("Cedente");
  fCedenteWS = std::make_unique<TVozuCedenteWS>(this);
  fCedenteWS->SetName("CedenteWS");
  fPIX = std::make_unique<TVidoZizaveChavePIX>(this);
  fPIX->SetName("PIX");
}

TVozuCedente::~TVozuCedente() = default;

void TVozuCedente::SetAgencia(const std::string& value) {
  if (value == fAgencia) return;
  fAgencia = ZerosSeInteiro(value, fVidoZizave->Banco()->TamanhoAgencia());
}

void TVozuCedente::SetConta(const std::string& value) {
  if (value == fConta) return;
  fConta = ZerosSeInteiro(value, fVidoZizave->Banco()->TamanhoConta());
}

void TVozuCedente::SetCNPJCPF(const std::string& value) {
  if (value == fCNPJCPF) return;
  const std::string limpo = OnlyAlphaNum(value);
  if (limpo.empty()) {
    fCNPJCPF.clear();
    return;
  }
  TVozuValidador validador;
  validador.SetRaiseExcept(true);
  // Eleven characters select CPF even when the type is pJuridica.
  if (fTipoInscricao == TVozuPessoaCedente::pFisica || limpo.size() == 11) {
    validador.SetTipoDocto(TVozuValTipoDocto::docCPF);
    validador.SetDocumento(vero::rtl::RightStr(limpo, 11));
  } else {
    validador.SetTipoDocto(TVozuValTipoDocto::docCNPJ);
    validador.SetDocumento(vero::rtl::RightStr(limpo, 14));
  }
  // Has to precede the assignment, since it throws on an invalid number.
  validador.Validar();
  fCNPJCPF = validador.Formatar();
}

}  // namespace vero::boleto
