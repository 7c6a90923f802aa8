#pragma once
// The modulo-11 rule of the barcode written from the rule itself, for
// tests that judge composed barcodes without the code under test.

#include <string>

namespace vero::boleto::teste {

// Digits weighed 2, 3, ... 9, 2, ... from the right, summed.
inline int SomaPesos2a9(const std::string& digitos) {
  int soma = 0, peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma;
}

// The barcode's own digit over the 43 others: 11 minus the rest, where 0,
// 10 and 11 give 1.
inline char DigitoGeralBarras(const std::string& barras) {
  const int d = 11 - SomaPesos2a9(barras.substr(0, 4) + barras.substr(5)) % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

}  // namespace vero::boleto::teste
