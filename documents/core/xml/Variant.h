#pragma once
// The loosely typed value that the field writers take and the field readers
// give: empty, Boolean, integer, floating point, date-time or text, with the
// conversions between them that field formatting needs.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::documents {

enum class TVarTipo : uint8_t { varEmpty, varBoolean, varInteger, varDouble, varDate, varString };

class TVariant {
 public:
  TVariant() = default;
  TVariant(bool v) : tipo_(TVarTipo::varBoolean), inteiro_(v ? 1 : 0) {}          // NOLINT
  TVariant(int v) : tipo_(TVarTipo::varInteger), inteiro_(v) {}                   // NOLINT
  TVariant(int64_t v) : tipo_(TVarTipo::varInteger), inteiro_(v) {}               // NOLINT
  TVariant(double v) : tipo_(TVarTipo::varDouble), real_(v) {}                    // NOLINT
  TVariant(const char* v) : tipo_(TVarTipo::varString), texto_(v) {}              // NOLINT
  TVariant(std::string v) : tipo_(TVarTipo::varString), texto_(std::move(v)) {}  // NOLINT
  TVariant(std::string_view v) : tipo_(TVarTipo::varString), texto_(v) {}        // NOLINT
  static TVariant DataHora(vero::rtl::TDateTime v);

  TVarTipo Tipo() const { return tipo_; }
  bool IsEmpty() const { return tipo_ == TVarTipo::varEmpty; }

  // An empty value reads as "", 0, the zero date or false. Conversions that
  // fail raise EConvertError.
  std::string AsString() const;
  // A text value's own text (empty for an empty value) without a copy;
  // false for the other kinds, whose text AsString makes.
  bool VerTexto(std::string_view& Texto) const {
    if (tipo_ != TVarTipo::varString && tipo_ != TVarTipo::varEmpty) return false;
    Texto = texto_;
    return true;
  }
  int32_t AsInteger() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  vero::rtl::TDateTime AsDateTime() const;
  bool AsBoolean() const;

  bool operator==(const TVariant& o) const;

 private:
  TVarTipo tipo_ = TVarTipo::varEmpty;
  int64_t inteiro_ = 0;
  double real_ = 0;
  std::string texto_;
};

}  // namespace vero::documents
