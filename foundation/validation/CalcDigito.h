#pragma once
// The weighted-sum check-digit calculator shared by the document checks and
// the bank layouts. Callers set the fields directly and call Calcular.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::foundation {

// How the digit follows from the weighted sum.
enum class TVozuRegraDigito { rdModulo11, rdModulo11Alternativo, rdModulo10 };

class TVozuCalcDigito {
 public:
  // The characters whose check digit is computed, weighed from the right.
  std::string Documento;
  // Weight of the rightmost character, and the weight the sequence starts over from.
  int32_t PesoInicial = 2;
  // Last weight before the sequence starts over (below PesoInicial: a descending sequence).
  int32_t PesoFinal = 9;
  // Weight of the rightmost character instead of PesoInicial, when it lies in the range.
  int32_t PesoAtual = 0;
  TVozuRegraDigito Regra = TVozuRegraDigito::rdModulo11;
  // Results of Calcular.
  int32_t Digito = 0;
  int32_t Soma = 0;
  int32_t Resto = 0;

  // Weights 2 to 9, rule rdModulo11; Documento is left as it is.
  void CalculoPadrao();
  // Computes Soma, Resto and Digito from Documento and the weights.
  void Calcular();
};

// The rdModulo11 digit of Documento with weights Peso to Base, in decimal.
std::string Modulo11(std::string_view Documento, int32_t Peso = 2, int32_t Base = 9);

}  // namespace vero::foundation
