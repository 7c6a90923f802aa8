#pragma once
// The older document utilities, used by the older tag generator and reader
// and by the command sets: their own access-key check and field extraction
// over the key's digits alone, the text filter of XML values, zero filling
// and a substring search from an offset.

#include <string>
#include <string_view>

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::vknUtil {

// The key reduced to its digits must have 44, a right check digit (digits
// valued as decimal digits), a valid State code, year-month and issuer; a
// key with an alphanumeric CNPJ never passes.
bool ChaveAcessoValida(std::string_view AChave);
// Fields of the digits-only key, with the positions and rules of the
// access-key routines.
int ExtrairSerieChaveAcesso(std::string_view AChave);
int ExtrairNumeroChaveAcesso(std::string_view AChave);
int ExtrairTipoEmissaoChaveAcesso(std::string_view AChave);
std::string ExtrairCNPJCPFChaveAcesso(std::string_view AChave);

bool CNPJValido(std::string_view ACNPJ);
bool CPFValido(std::string_view ACPF);
bool CNPJouCPFValido(std::string_view ADocumento);
using vero::foundation::TextoSoDigitos;

// Accents removed (when asked), the XML special characters written as
// entities, runs of blanks collapsed (when asked), line breaks replaced
// (when asked), trimmed.
std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view AText, bool RetirarAcentos = true,
                            bool SubstituirQuebrasLinha = true, std::string_view QuebraDeLinha = ";");
// The rightmost ATamanho characters of the number behind ATamanho zeros.
std::string PreencherZerosEsquerda(int AValor, int ATamanho);
// 1-based position of ASubStr in AText from AOffset on; 0 when absent.
int PosEx(std::string_view ASubStr, std::string_view AText, int AOffset = 1);

}  // namespace vero::documents::vknUtil
