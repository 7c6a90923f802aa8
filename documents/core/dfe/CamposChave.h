#pragma once
// Field access shared by the access-key routines and the older utilities'
// key routines (internal to the component layer).

#include <string>
#include <string_view>

namespace vero::documents::detail {

// Characters APos.. (1-based) of the key, fewer at its end.
inline std::string CampoChave(std::string_view AChave, size_t APos, size_t ATamanho) {
  if (APos < 1 || APos > AChave.size()) return std::string();
  return std::string(AChave.substr(APos - 1, ATamanho));
}

// Decimal digits only: a field such as "x1" or " 1" is not a number here,
// where the run time's reader would take hexadecimal or leading blanks.
inline int InteiroDecimal(std::string_view ATexto, int ADefault) {
  if (ATexto.empty() || ATexto.size() > 9) return ADefault;
  int valor = 0;
  for (char c : ATexto) {
    if (c < '0' || c > '9') return ADefault;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// The issuer field: a CPF (positions 10-20) or a CNPJ (7-20), by model,
// series, emission type and, for contingency NF-e, the digit at position 30.
inline std::string EmitenteChave(std::string_view AChave, int AModelo, int ASerie, int ATipoEmissao) {
  bool cpf = false;
  switch (AModelo) {
    case 55:
    case 65:
      if (ATipoEmissao == 3)
        cpf = CampoChave(AChave, 30, 1) == "2";
      else
        cpf = ASerie >= 910 && ASerie <= 969;
      break;
    case 57:
      cpf = ATipoEmissao == 3;
      break;
    case 58:
      cpf = ASerie >= 920 && ASerie <= 969;
      break;
    default:
      break;
  }
  return cpf ? CampoChave(AChave, 10, 11) : CampoChave(AChave, 7, 14);
}

// Steps of the key validation on a key already reduced (by prefix or to its
// digits): 44 characters, check digit, State, year-month, issuer. Defined
// with the access-key routines.
bool ChavePreparadaValida(const std::string& chave);

}  // namespace vero::documents::detail
