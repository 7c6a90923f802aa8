#pragma once
// The format code of a document field, shared by the writers and readers,
// the alert texts of the field checks, and how a value becomes field text
// under a writer's rules.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/Variant.h"

namespace vero::documents {

enum class TFormatoCampo : uint8_t {
  fcTexto = 0,
  fcInteiro = 1,
  fcInteiro64 = 2,
  fcData = 3,
  fcDataHora = 4,
  fcEspecial = 5,
  fcDecimal1 = 6,
  fcDecimal2 = 7,
  fcDecimal3 = 8,
  fcDecimal4 = 9,
  fcDecimal5 = 10,
  fcDecimal6 = 11,
  fcDecimal7 = 12,
  fcDecimal8 = 13,
  fcDecimal10 = 14,
  fcHora = 15,
  fcDataCompacta = 16,
  fcHoraCompacta = 17,
  fcDataBr = 18,
  fcDataHoraCompacta = 19,
  fcBooleano = 20,
  fcTextoOriginal = 21,
  fcTextoNumerico = 22,
  fcDataEUA = 23,
  fcLogico = 24,
  fcDataBrCompacta = 25,
};
inline constexpr int kQuantidadeFormatosCampo = 26;

// fcDecimal1 to fcDecimal10, and how many decimals each has.
bool FormatoDecimal(TFormatoCampo Tipo);
int DecimaisDoFormato(TFormatoCampo Tipo);

// Alert texts of the field checks, shared by every document family.
inline constexpr std::string_view err_msg_maior = "Tamanho maior que o máximo permitido";
inline constexpr std::string_view err_msg_menor = "Tamanho menor que o mínimo permitido";
inline constexpr std::string_view err_msg_vazio = "Nenhum valor informado";
inline constexpr std::string_view err_msg_invalido = "Conteúdo inválido";
inline constexpr std::string_view dsc_cnpj = "CNPJ(MF)";
inline constexpr std::string_view dsc_cpf = "CPF";

// How a code writes its value. The writer and the older generator give
// some codes different rules, so each has its own table.
enum class TRegraFormato : uint8_t {
  rfNenhuma,  // empty text that does not count as empty
  rfTexto,
  rfInteiro,
  rfInteiro64,
  rfData,
  rfDataHora,
  rfEspecial,
  rfDecimal,
  rfHora,
  rfDataCompacta,
  rfHoraCompacta,
  rfDataBr,
  rfDataHoraCompacta,
  rfBooleano,
  rfTextoOriginal,
  rfTextoNumerico,
};

struct TRegraCampo {
  TRegraFormato Regra;
  int Decimais;
};
using TRegrasCampo = std::array<TRegraCampo, kQuantidadeFormatosCampo>;

const TRegrasCampo& RegrasXmlWriter();
const TRegrasCampo& RegrasGerador();

struct TCampoFormatado {
  std::string Texto;
  bool Vazio = false;
  // Sizes to check the text against: a decimal's separator counts unless
  // decimals are suppressed.
  int Minimo = 0;
  int Maximo = 0;
  // Special (digits-only) text that is not all digits.
  bool Invalido = false;
};

TCampoFormatado FormatarCampo(const TRegraCampo& Regra, const TVariant& Valor, int Minimo, int Maximo,
                              int Ocorrencias, char DecimalChar, bool SuprimirDecimais);

// Field texts are measured in characters.
int TamanhoCampo(std::string_view Texto);

}  // namespace vero::documents
