#pragma once
// The totalizer events the government returns with a batch result, reached
// by their `tipo` ("S5001" ...). The readers register themselves; a batch
// answer creates one per `tot` it meets and hands it that text.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "documents/core/vkesConversaoeSocial.h"

namespace vero::documents::esocial {

class ITotalizadoreSocial {
 public:
  virtual ~ITotalizadoreSocial() = default;
  virtual const std::string& XML() const = 0;
  // A text different from the one held is kept and read at once.
  virtual void SetXML(const std::string& texto) = 0;
  virtual vkesConversaoeSocial::TTipoEvento TipoEvento() const = 0;
};

using TFabricaTotalizador = std::function<std::shared_ptr<ITotalizadoreSocial>()>;

inline std::map<std::string, TFabricaTotalizador, std::less<>>& RegistroTotalizadores() {
  static std::map<std::string, TFabricaTotalizador, std::less<>> registro;
  return registro;
}

inline void RegistrarTotalizador(std::string_view tipo, TFabricaTotalizador fabrica) {
  RegistroTotalizadores()[std::string(tipo)] = std::move(fabrica);
}

// A new reader for the tipo, compared exactly; null for a tipo nobody reads.
inline std::shared_ptr<ITotalizadoreSocial> CriarTotalizador(std::string_view tipo) {
  const auto& registro = RegistroTotalizadores();
  const auto it = registro.find(tipo);
  return it == registro.end() || !it->second ? nullptr : it->second();
}

}  // namespace vero::documents::esocial
