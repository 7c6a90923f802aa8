#include "foundation/validation/CalcDigito.h"

namespace vero::foundation {

void TVozuCalcDigito::CalculoPadrao() {
  PesoInicial = 2;
  PesoFinal = 9;
  PesoAtual = 0;
  Regra = TVozuRegraDigito::rdModulo11;
}

void TVozuCalcDigito::Calcular() {
  Soma = 0;
  Digito = 0;
  Resto = 0;

  int32_t peso = (PesoAtual >= PesoInicial && PesoAtual <= PesoFinal) ? PesoAtual : PesoInicial;
  const bool crescente = PesoFinal >= PesoInicial;

  for (auto it = Documento.rbegin(); it != Documento.rend(); ++it) {
    // Letters weigh their code minus 48 too: 'A' is 17 (alphanumeric CNPJ).
    const int32_t valor = static_cast<int32_t>(static_cast<unsigned char>(*it)) - 48;
    int32_t produto = valor * peso;
    if (Regra == TVozuRegraDigito::rdModulo10 && produto > 9) {
      // The first two digits of the product's decimal text, as barcode fields add them.
      const std::string texto = std::to_string(produto);
      produto = (texto[0] - '0') + (texto[1] - '0');
    }
    Soma += produto;

    if (crescente) {
      if (++peso > PesoFinal) peso = PesoInicial;
    } else {
      if (--peso < PesoFinal) peso = PesoInicial;
    }
  }

  switch (Regra) {
    case TVozuRegraDigito::rdModulo11:
      Resto = Soma % 11;
      Digito = Resto < 2 ? 0 : 11 - Resto;
      break;
    case TVozuRegraDigito::rdModulo11Alternativo:
      Resto = Soma % 11;
      Digito = 11 - Resto;
      if (Digito >= 10) Digito = 0;
      break;
    case TVozuRegraDigito::rdModulo10:
      Resto = Soma % 10;
      Digito = 10 - Resto;
      if (Digito >= 10) Digito = 0;
      break;
  }
}

std::string Modulo11(std::string_view Documento, int32_t Peso, int32_t Base) {
  TVozuCalcDigito calc;
  calc.Documento = std::string(Documento);
  calc.PesoInicial = Peso;
  calc.PesoFinal = Base;
  calc.Regra = TVozuRegraDigito::rdModulo11;
  calc.Calcular();
  return std::to_string(calc.Digito);
}

}  // namespace vero::foundation
