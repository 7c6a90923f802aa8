/*
 * Reuses Bradesco's behaviour whole: the base constructor runs first, then this one overwrites
 * number, digit, name and size.
 */
#include "boleto/banks/VozuBancoUY3.h"

namespace vero::boleto {

std::unique_ptr<TVozuBancoClass> CriarBancoUY3(TVozuBanco* owner) { return std::make_unique<TVozuBancoUY3>(owner); }

TVozuBancoUY3::TVozuBancoUY3(TVozuBanco* owner) : TVozuBancoBradesco(owner) {
  Digito = 2;
  Nome = "UY3";
  Numero = 457;
  TamanhoMaximoNossoNum = 11;
}

}  // namespace vero::boleto
