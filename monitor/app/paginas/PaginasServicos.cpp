// The boleto, bank-statement, look-up and e-mail pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"cbNivelLogBoleto", ComboBox, "BOLETO"},
    {"deBOLDirLogo", Edit, "BOLETO"},
};

}  // namespace

TPaginaTabela PaginasServicos() { return {kControles, {}}; }

}  // namespace vero::monitor
