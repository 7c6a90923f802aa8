#pragma once
// Checks of single document fields before they are written or sent (State,
// city and country codes, export, drawback and RECOPI numbers, service-list
// items, NVE, SUFRAMA registration), number formatting for print, and the
// city look-ups in the shared city table. The State code, year-month and
// CNPJ/CPF checks are with the access key (ChaveAcesso.h).
//
// Validators answer false, 0 or -1 and raise nothing, except where said.

#include <string>
#include <string_view>

#include "documents/core/dfe/TabelaIBGE.h"

namespace vero::documents {

// The State abbreviations; "EX" is abroad.
extern const std::string_view kUFsValidas;

// One of the upper-case State abbreviations or "EX".
bool UFValida(std::string_view AUF);
// Check digit of the IBGE city code (weights "1212120"), with the codes
// that bypass it; 9999999 (abroad) is valid.
bool CodigoMunicipioValido(int ACodigo);
// The seven-digit code of the first six digits, or "Codigo Invalido".
// Raises the run time's EConvertError when a character it converts is not
// a digit.
std::string CodigoMunicipioComDigito(std::string_view ACodigo);
// 1: a listed country; 0: not listed, check digit right; -1: wrong digit.
int CodigoPaisValido(int ACodigo);
bool IEValida(std::string_view AIE, std::string_view AUF);
bool GTINValido(std::string_view AGTIN);
bool PrefixoGTINValido(std::string_view AGTIN);
// An item of the municipal service list written without its point (101 for 1.01).
bool ItemListaServicoValido(int AItem);
// Up to layout 4.00 only model 1; from 4.00 models 1 and 2.
bool ModeloNFReferenciadaValido(int AModelo, double AVersao);
// Export registration: empty, twelve zeros, or twelve digits of a year
// within one of the current one and a suffix from 1 to 999.
bool NumeroREValido(std::string_view ANumero);
// Drawback act: nine digits (eleven lose their first two) of a year within
// two of the current one and a modulus-11 last digit.
bool NumeroDrawbackValido(std::string_view ANumero);
// RECOPI: twenty digits with two modulus-11 check digits.
bool NumeroRECOPIValido(std::string_view ANumero);
// Two letters and four digits.
bool NVEValida(std::string_view ANVE);
// Ninth digit modulus 11 of the first eight (weights 9 to 2), as the
// SUFRAMA registration. Raises EConvertError when one of the first nine
// characters is not a digit.
bool DigitoMod11NoveValido(std::string_view ATexto);

// "000.000.000" form of a document number.
std::string FormatarNumeroDocumento(std::string_view ANumero);
// The trimmed text; when ACorrigir, one or two digits are zero-filled to three.
std::string CompletarCodigo3Digitos(bool ACorrigir, std::string_view ACodigo);

// ---- look-ups in the shared city table ----
// AFolder is the folder of the table's cache file; empty: the program's.

// The shared table, made on first use by the registered factory (an
// EVozuDFeException when none is registered); its cache file is placed in
// the folder.
ITabelaIBGE& ObterIBGECompartilhado(std::string_view APasta);
// Name and UF of the city; both empty unless the code's first two digits
// are a State's and the table knows the code.
std::string ObterNomeMunicipio(int ACodigo, std::string& AUF, std::string_view APasta = "");
// Code of the first city found by name and UF (not exact); 0 when none.
int ObterCodigoMunicipio(std::string_view AMunicipio, std::string_view AUF, std::string_view APasta = "");
// State code of the abbreviation; 0 when the table does not know it.
int ObterCodigoUF(std::string_view AUF, std::string_view APasta = "");

}  // namespace vero::documents
