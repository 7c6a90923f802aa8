/*
 * Converts a tagged value between text, integer, floating point, date and Boolean, and compares
 * two such values. The type tag decides which field holds the data: Booleans and integers share
 * inteiro_, doubles and dates share real_, and text sits in texto_. AsInteger narrows what AsInt64
 * gives, and AsDateTime falls back on AsDouble for values that are not text. Conversions that fail
 * end in one helper that throws, naming the source and target types.
 */
#include "documents/core/xml/Variant.h"

#include <cmath>
#include <limits>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

const char* NomeTipo(TVarTipo t) {
  switch (t) {
    case TVarTipo::varEmpty: return "Empty";
    case TVarTipo::varBoolean: return "Boolean";
    case TVarTipo::varInteger: return "Int64";
    case TVarTipo::varDouble: return "Double";
    case TVarTipo::varDate: return "Date";
    case TVarTipo::varString: return "String";
  }
  return "";
}

[[noreturn]] void FalhaConversao(TVarTipo de, const char* para) {
  throw vero::rtl::EConvertError(
      vero::rtl::Format("Could not convert variant of type (%s) into type (%s)", {NomeTipo(de), para}));
}

// Rounds half to even, as the run time's Round does.
int64_t Arredondar(double v, TVarTipo de) {
  const double r = std::nearbyint(v);
  // The cast below is undefined outside the int64_t range, so NaN, infinities and out-of-range
  // values must fail first. The bounds are asymmetric because -2^63 fits and 2^63 does not.
  if (!std::isfinite(r) || r < -9.2233720368547758e18 || r >= 9.2233720368547758e18) FalhaConversao(de, "Int64");
  return static_cast<int64_t>(r);
}

}  // namespace

TVariant TVariant::DataHora(vero::rtl::TDateTime v) {
  TVariant r;
  r.tipo_ = TVarTipo::varDate;
  r.real_ = v;
  return r;
}

std::string TVariant::AsString() const {
  switch (tipo_) {
    case TVarTipo::varEmpty: return "";
    case TVarTipo::varBoolean: return inteiro_ != 0 ? "True" : "False";
    case TVarTipo::varInteger: return vero::rtl::IntToStr(inteiro_);
    case TVarTipo::varDouble: return vero::rtl::FloatToStr(real_);
    case TVarTipo::varDate: return vero::rtl::DateTimeToStr(real_);
    case TVarTipo::varString: return texto_;
  }
  return "";
}

int64_t TVariant::AsInt64() const {
  switch (tipo_) {
    case TVarTipo::varEmpty: return 0;
    // True is -1, as in the run time's variants.
    case TVarTipo::varBoolean: return inteiro_ != 0 ? -1 : 0;
    case TVarTipo::varInteger: return inteiro_;
    case TVarTipo::varDouble:
    case TVarTipo::varDate: return Arredondar(real_, tipo_);
    case TVarTipo::varString: {
      int64_t i;
      // Whole numbers are tried first because a double cannot hold every integer above 2^53:
      // "9007199254740993" would come back as 9007199254740992. Text such as "2.5" goes on to the
      // float parse and rounds to 2.
      if (vero::rtl::TryStrToInt64(vero::rtl::Trim(texto_), i)) return i;
      double d;
      if (vero::rtl::TryStrToFloat(texto_, d)) return Arredondar(d, tipo_);
      FalhaConversao(tipo_, "Int64");
    }
  }
  return 0;
}

int32_t TVariant::AsInteger() const {
  const int64_t v = AsInt64();
  // Checked after rounding, so a double of 2147483647.4 passes as 2147483647, while 2147483648
  // throws.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    FalhaConversao(tipo_, "Integer");
  return static_cast<int32_t>(v);
}

double TVariant::AsDouble() const {
  switch (tipo_) {
    case TVarTipo::varEmpty: return 0;
    case TVarTipo::varBoolean: return inteiro_ != 0 ? -1 : 0;
    case TVarTipo::varInteger: return static_cast<double>(inteiro_);
    case TVarTipo::varDouble:
    case TVarTipo::varDate: return real_;
    case TVarTipo::varString: {
      double d;
      if (vero::rtl::TryStrToFloat(texto_, d)) return d;
      FalhaConversao(tipo_, "Double");
    }
  }
  return 0;
}

vero::rtl::TDateTime TVariant::AsDateTime() const {
  if (tipo_ == TVarTipo::varString) {
    vero::rtl::TDateTime d;
    if (vero::rtl::TryStrToDateTime(texto_, d)) return d;
    FalhaConversao(tipo_, "Date");
  }
  // The other kinds become a date by their numeric value: integer 2 gives the date 2.0, and an
  // empty value gives 0.
  return AsDouble();
}

bool TVariant::AsBoolean() const {
  switch (tipo_) {
    case TVarTipo::varEmpty: return false;
    case TVarTipo::varBoolean:
    case TVarTipo::varInteger: return inteiro_ != 0;
    case TVarTipo::varDouble:
    // Tested without rounding, so 0.4 is true here although AsInt64 gives 0 for it.
    case TVarTipo::varDate: return real_ != 0;
    case TVarTipo::varString: {
      bool b;
      if (vero::rtl::TryStrToBool(texto_, b)) return b;
      FalhaConversao(tipo_, "Boolean");
    }
  }
  return false;
}

bool TVariant::operator==(const TVariant& o) const {
  // Nothing is converted for the comparison: integer 1 and double 1.0 are unequal.
  if (tipo_ != o.tipo_) return false;
  switch (tipo_) {
    case TVarTipo::varEmpty: return true;
    case TVarTipo::varBoolean:
    case TVarTipo::varInteger: return inteiro_ == o.inteiro_;
    case TVarTipo::varDouble:
    case TVarTipo::varDate: return real_ == o.real_;
    case TVarTipo::varString: return texto_ == o.texto_;
  }
  return false;
}

}  // namespace vero::documents
