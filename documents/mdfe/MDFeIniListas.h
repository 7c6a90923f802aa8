#pragma once
// How the MDF-e INI names the sections of its lists, shared by its reader
// and writer. A counter is zero-filled to its width; a list longer than its
// counter can number is refused by the writer and ends there for the
// reader, so no item ever lands on another's section.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::mdfe::ini {

// A referenced document's number in its own section: 3 digits up to 999,
// then 5; below the document it is always 3 digits.
inline constexpr int64_t kMaiorDocumento = 99999;
inline constexpr int64_t kMaiorDocumentoComSubsecoes = 999;

inline std::string Contador(int64_t n, int largura) { return vero::foundation::IntToStrZero(n, largura); }
inline std::string NumeroDocumento(int64_t n) { return Contador(n, n <= 999 ? 3 : 5); }

}  // namespace vero::documents::mdfe::ini
