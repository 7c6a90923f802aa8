/*
 * Moves values between the variant type and JSON objects: writing goes through one dispatch on the
 * type held, while the readers take a member as text and convert it. Text that cannot be converted
 * reads as zero, so callers cannot tell it from a real zero.
 */
#include "boleto/webservices/JsonMembros.h"

#include <cstdio>
#include <cstdlib>

namespace vero::boleto::ws {

void AdicionarValorJSON(TVozuJSONObject& AObjeto, const char* ANome, TValorJSON&& AValor) {
  std::visit(
      [&](auto&& v) {
        using T = std::decay_t<decltype(v)>;
        // The empty branch is what leaves a member out: nothing is added, not even a null.
        if constexpr (std::is_same_v<T, std::monostate>) {
        } else if constexpr (std::is_same_v<T, bool>) {
          AObjeto.AddMember(ANome, v);
        } else if constexpr (std::is_same_v<T, std::unique_ptr<TVozuJSONObject>>) {
          // A unique_ptr can only be moved, so the caller's variant is spent after this call.
          AObjeto.AddMember(ANome, std::move(v));
        } else if constexpr (std::is_same_v<T, std::unique_ptr<TVozuJSONArray>>) {
          AObjeto.AddMember(ANome, std::move(v), true);
        } else {
          AObjeto.AddMember(ANome, v, true);
        }
      },
      AValor);
}

std::string DecimalJSON(double AValor, int ACasas) {
  char buf[64];
  // With ACasas 2, 1234.5 becomes "1234.50".
  std::snprintf(buf, sizeof buf, "%.*f", ACasas, AValor);
  return buf;
}

std::string DataJSON(vero::rtl::TDateTime AData, const char* AFormato) {
  return vero::rtl::FormatDateTime(AFormato, AData);
}

std::unique_ptr<TVozuJSONArray> ListaJSON(std::unique_ptr<TVozuJSONObject> AObjeto) {
  auto lista = std::make_unique<TVozuJSONArray>();
  lista->AddItemJSONObject(std::move(AObjeto));
  return lista;
}

double LerDecimalJSON(TVozuJSONObject& AObjeto, const char* ANome) {
  return std::strtod(AObjeto.GetAsString(ANome).c_str(), nullptr);
}

vero::rtl::TDateTime LerDataJSON(TVozuJSONObject& AObjeto, const char* ANome) {
  const std::string s = AObjeto.GetAsString(ANome);
  vero::rtl::TDateTime d = 0;
  // The length test comes first because substr throws when it starts past the end.
  // "2024-03-15T10:00" gives 2024, 3 and 15.
  if (s.size() < 10 || !vero::rtl::TryEncodeDate(std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()),
                                                 std::atoi(s.substr(8, 2).c_str()), d))
    return 0;
  return d;
}

}  // namespace vero::boleto::ws
