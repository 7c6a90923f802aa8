#pragma once
// The 44-character access key of every electronic fiscal document: built
// from its fields, its random numeric code drawn, its modulus-11 check digit
// computed and checked, the whole key validated, taken apart again and
// formatted for print.
//
// Layout (positions from 1): UF 1-2, year-month 3-6, issuer 7-20 (CNPJ, or
// "000" + CPF), model 21-22, series 23-25, number 26-34, emission type 35,
// numeric code 36-43, check digit 44. Model 59 (SAT CF-e) holds the device's
// serial number in 23-31, the number in 32-37 and a code in 38-43; models 62,
// 66 and 99 hold a site code in 36 and a seven-digit code in 37-43.
//
// Every extraction first passes its argument through ExtrairChaveAcesso, so
// a key may come with a prefix ("NFe", "CTe", "ID" ...). The checks answer
// false and never raise.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::documents {

// The key of a new document. ACodigo -1 and 0 draw a code (GerarCodigoDFe),
// below -1 it is written as 0. ACodigoSite -1: no site code (code 8 wide);
// otherwise one site digit and the code 7 wide. The emission date passes
// through the State's date-time adjustment before "YYMM" is taken. A field
// that does not fit its place (negative, or more digits than it has) raises
// EArgumentOutOfRangeException naming it.
std::string MontarChaveAcesso(int AUF, vero::rtl::TDateTime ADataEmissao, std::string_view ACNPJ, int ASerie,
                              int ANumero, int ATipoEmissao, int ACodigo, int AModelo, int ACodigoSite = -1);

// A random code of ADigitos digits (7 or 8) that ValidarCodigoDFe accepts
// for the document number. Drawn from the system's cryptographic source.
int GerarCodigoDFe(int ANumero, int ADigitos = 8);
// False when the code equals the document number or is one of the twenty
// forbidden codes of its width (repeated digits, ascending runs).
// EArgumentOutOfRangeException for a width other than 7 or 8.
bool ValidarCodigoDFe(int ACodigo, int ANumero, int ADigitos = 8);

// Modulus 11 of the 43 characters (letters weigh their code minus 48, as in
// an alphanumeric CNPJ). True only when the text had exactly 43 characters.
bool CalcularDigitoChaveAcesso(int& Digito, std::string_view AChave43);
bool ValidarChaveAcesso(std::string_view AChave);

// "YYMM" with month 01 to 12.
bool AnoMesValido(std::string_view AAnoMes);
// One of the 27 States' IBGE codes, or 90 or 91.
bool CodigoUFValido(int AUF);
bool CNPJValido(std::string_view ACNPJ);
bool CPFValido(std::string_view ACPF);
bool CNPJouCPFValido(std::string_view ADocumento);

// The text from its first pair of adjacent digits on; empty without one.
std::string ExtrairChaveAcesso(std::string_view AChave);
// The part of a file name taken from a key, Id or number of a document:
// the text when it is letters followed by exactly `digitos` digits ("NFe"
// + 44, or the 44 digits alone; 0 takes any number of them), else empty,
// as when the field is not given. No text of a document may lead a name
// out of its folder.
std::string IdParaNomeArquivo(std::string_view texto, size_t digitos);
// A name taken from a document or an answer that stays a plain file name:
// not empty, no folder separator, no "..", nothing a URL would read.
bool NomeDeArquivoSeguro(std::string_view ANome);
int ExtrairUFChaveAcesso(std::string_view AChave);
std::string ExtrairModeloChaveAcesso(std::string_view AChave);
int ExtrairSerieChaveAcesso(std::string_view AChave);
int ExtrairNumeroChaveAcesso(std::string_view AChave);
int ExtrairTipoEmissaoChaveAcesso(std::string_view AChave);
// The random numeric code. Raises the run time's EConvertError when the
// model characters are not a number.
int ExtrairCodigoChaveAcesso(std::string_view AChave);
// 14-character CNPJ or 11-character CPF, by the model's rules.
std::string ExtrairCNPJCPFChaveAcesso(std::string_view AChave);
int ExtrairDigitoChaveAcesso(std::string_view AChave);

// Groups of four separated by single blanks.
std::string FormatarChaveAcesso(std::string_view AChave);

}  // namespace vero::documents
