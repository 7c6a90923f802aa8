#pragma once
// The event-code readers of the families built in this library, in the
// order the program registers them at start-up.

#include <span>
#include <string_view>

#include "documents/core/vknConversao.h"

namespace vero::documents::vknConversao {

struct TLeitorTpEventoDFe {
  std::string_view Familia;
  TStrToTpEventoDFe Leitor;
};

std::span<const TLeitorTpEventoDFe> LeitoresTpEventoDFe();

}  // namespace vero::documents::vknConversao
