#pragma once
// A bank layout for the tests: the base class with a bank number and a
// free field of our choosing, and a component with the assignor filled.

#include <memory>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto::teste {

class TBancoTeste : public TVozuBancoClass {
 public:
  TBancoTeste(TVozuBanco* owner, int numero, std::string campoLivre)
      : TVozuBancoClass(owner), fCampoLivre(std::move(campoLivre)) {
    Numero = numero;
  }
  std::string ComporCampoLivre(TVozuTitulo*) override { return fCampoLivre; }

 private:
  std::string fCampoLivre;
};

inline void PreencherCedente(TVidoZizave& boleto) {
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  c->SetAgencia("1234");
  c->AgenciaDigito = "5";
  c->SetConta("6789");
  c->ContaDigito = "0";
}

}  // namespace vero::boleto::teste
