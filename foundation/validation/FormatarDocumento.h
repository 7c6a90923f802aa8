#pragma once
// Puts the punctuation of Brazilian document numbers back: CPF, CNPJ, CEP,
// state registrations (a mask per state), phone numbers and the rest.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::foundation {

std::string FormatarCPF(std::string_view AValue);          // 999.999.999-99
std::string FormatarCNPJ(std::string_view AValue);         // 99.999.999/9999-99, letters kept
std::string FormatarCAEPF(std::string_view AValue);        // 999.999.999/999-99
// CPF for 11 letters and digits, CNPJ for 14, otherwise AValue unchanged.
std::string FormatarCNPJouCPF(std::string_view AValue);
std::string FormatarPlaca(std::string_view AValue);        // AAA-9A99
std::string FormatarCheque(std::string_view AValue);       // 999999-9
std::string FormatarPIS(std::string_view AValue);          // 99.99999.999.9
std::string FormatarCEP(std::string_view AValue);          // 99999-999
std::string FormatarCEP(int32_t AValue);
std::string FormatarSUFRAMA(std::string_view AValue);
// "ISENTO" (any case) stays as typed.
std::string FormatarIE(std::string_view AValue, std::string_view UF);
// The state registration mask of UF for AValue: '*' is a place for a
// character, anything else is written as it stands. A state without a
// mask gets one '*' per character of AValue.
std::string MascaraIE(std::string_view AValue, std::string_view UF);

// Fills the mask's '*' from the right with ANumValue's characters (from its
// right end), '0' once they run out; extra characters on the left are dropped.
std::string FormatarMascaraNumerica(std::string_view ANumValue, std::string_view Mascara);
// Fills the mask from the left and stops where either the mask or AValue ends.
std::string FormatarMascaraDinamica(std::string_view AValue, std::string_view Mascara);
// Phone number by its count of digits; DDDPadrao is put before local numbers.
std::string FormatarFone(std::string_view AValue, std::string_view DDDPadrao = "");

}  // namespace vero::foundation
