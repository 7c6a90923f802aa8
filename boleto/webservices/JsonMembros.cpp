#include "boleto/webservices/JsonMembros.h"

namespace vero::boleto::ws {

void AdicionarValorJSON(TVozuJSONObject& AObjeto, const char* ANome, TValorJSON&& AValor) {
  std::visit(
      [&](auto&& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
        } else if constexpr (std::is_same_v<T, bool>) {
          AObjeto.AddMember(ANome, v);
        } else if constexpr (std::is_same_v<T, std::unique_ptr<TVozuJSONObject>>) {
          AObjeto.AddMember(ANome, std::move(v));
        } else if constexpr (std::is_same_v<T, std::unique_ptr<TVozuJSONArray>>) {
          AObjeto.AddMember(ANome, std::move(v), true);
        } else {
          AObjeto.AddMember(ANome, v, true);
        }
      },
      AValor);
}

}  // namespace vero::boleto::ws
