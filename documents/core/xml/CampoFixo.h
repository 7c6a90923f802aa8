#pragma once
// The field of a fixed-width record, shared by the description rows of a
// group (their Fixo member) and by the remittance and return tables of the
// banks, so one type and one filling rule per kind serve both.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

// How a fixed-width field is filled: a number zero-filled on the left, a
// text blank-filled on the right, a date (ddmmyy in 6 positions, ddmmyyyy
// in 8, zeros without a date), an amount in cents zero-filled.
enum class TTipoFixo : uint8_t { Numero, Texto, Data, Centavos };

// A field of a fixed-width record (a description row's place, a row of a
// bank's remittance table): its name, its first column (1-based), its
// width, how it is filled, and the constant it takes when it is given no
// value. Zero width: not laid out.
struct TCampoFixo {
  std::string_view Nome{};
  int Inicio = 0;
  int Tamanho = 0;
  TTipoFixo Formato = TTipoFixo::Texto;
  std::string_view Constante{};
  constexpr int Fim() const { return Inicio + Tamanho - 1; }
};

// ---- writing: each kind's text, exactly the field's width ----

// A text in a text field blank-filled on the right (by characters, as the
// record is written in a one-byte code page), anything else zero-filled on
// the left; both cut to their first characters.
std::string AjustarFixo(const TCampoFixo& f, std::string_view texto);
// A whole number in decimal.
std::string NumeroFixo(const TCampoFixo& f, int64_t numero);
// An amount in cents, halves away from zero.
std::string CentavosFixos(const TCampoFixo& f, vero::rtl::Currency quantia);
// A floating amount in cents, halves away from zero.
int64_t CentavosDeReal(double valor);
// ddmmyyyy in 8 positions, ddmmyy otherwise; zeros without a date.
std::string DataFixa(const TCampoFixo& f, vero::rtl::TDateTime data);

// A record of a given number of characters, blank where no field lies;
// each field's text laid from its first column, counted in characters (a
// text may hold accented letters), and cut at the record's end.
class TRegistroFixo {
 public:
  explicit TRegistroFixo(size_t tamanho) : fColunas(tamanho, " ") {}
  void Colocar(const TCampoFixo& f, std::string_view texto);
  std::string Texto() const;

 private:
  std::vector<std::string> fColunas;
};

// ---- reading: each kind's value from its place in a record ----

// The field's characters; positions past the record's end read as blanks.
std::string TrechoFixo(const TCampoFixo& f, std::string_view registro);
// A whole number, blanks around it ignored; 0 when it is no number, so
// one odd field does not abort a whole read.
int64_t NumeroLidoFixo(std::string_view trecho);
// An amount from its cents; 0 when it is no number.
vero::rtl::Currency CentavosLidosFixo(std::string_view trecho);
// ddmmyy when the field has 6 positions, ddmmyyyy from its start
// otherwise; 0 when it makes no date.
vero::rtl::TDateTime DataLidaFixa(const TCampoFixo& f, std::string_view registro);
// Day, month and year texts as a date (a two-digit year falls in the
// century window around the current year); 0 when they make no date.
vero::rtl::TDateTime DataDeTextosFixos(std::string_view dia, std::string_view mes, std::string_view ano);
// A text as UTF-8 (a record read as Windows-1252 is converted), without
// its surrounding blanks.
std::string TextoLidoFixo(std::string_view trecho);
// The same, blanks kept.
std::string TextoUtf8Fixo(std::string_view trecho);

}  // namespace vero::documents
