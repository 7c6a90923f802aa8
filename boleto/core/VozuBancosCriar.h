#pragma once
// The constructors of the bank layouts the bank switch names; each is
// defined in its bank's unit under boleto/banks.

#include <memory>

namespace vero::boleto {

class TVozuBanco;
class TVozuBancoClass;

std::unique_ptr<TVozuBancoClass> CriarBancoBanestes(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoBradesco(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoBrasil(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoCaixa(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoItau(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoBanrisul(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoSicredi(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoAmazonia(TVozuBanco* owner);
std::unique_ptr<TVozuBancoClass> CriarBancoMercantil(TVozuBanco* owner);

}  // namespace vero::boleto
