#pragma once
// A bank layout for the tests: the base class with a bank number and a
// free field of our choosing, and a component with the assignor filled.

#include <cstdint>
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

// A 24-bit BMP of the size, all grey: a bank or company logo.
inline std::string BitmapTeste(int largura, int altura) {
  const int linha = (largura * 3 + 3) / 4 * 4;
  const int dados = linha * altura;
  auto le = [](uint32_t v, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += char((v >> (8 * i)) & 0xFF);
    return r;
  };
  std::string bmp = "BM" + le(54 + dados, 4) + le(0, 4) + le(54, 4);
  bmp += le(40, 4) + le(largura, 4) + le(altura, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(dados, 4);
  bmp += le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
  bmp += std::string(dados, char(0x80));
  return bmp;
}

inline void PreencherCedente(TVidoZizave& boleto) {
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  c->SetAgencia("1234");
  c->AgenciaDigito = "5";
  c->SetConta("6789");
  c->ContaDigito = "0";
}

}  // namespace vero::boleto::teste
