// The SAT pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"edSATLog", Edit, "SAT"},
};

}  // namespace

TPaginaTabela PaginaSAT() { return {kControles, {}}; }

}  // namespace vero::monitor
