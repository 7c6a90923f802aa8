#pragma once
// The NFS-e providers' table (docs/nfse-provedores.md): one row a provider,
// made from the factory's registry (each row's class built and asked what
// it requires and offers), the built-in services table (its cities, their
// versions and addresses) and the notes file beside provedores.csv (what
// the program holds no data for).

#include <string>

namespace vero::monitor::referencia {

// The notes file, relative to the repository's root.
inline constexpr const char* kNotasProvedores = "documents/nfse/providers/provedores-notas.csv";

// The table, given the notes file's text.
std::string TabelaProvedoresNFSe(const std::string& notas);

}  // namespace vero::monitor::referencia
