// The SAT pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"edSATLog", Edit, "SAT"},
    // Beside the SAT page's fields: the pickers that fill them.
    {"SbArqLog", Button, "SAT", {}, "..."},
    {"edNomeDLL", Edit, "SAT", {}, "Nome da DLL"},
    {"sbNomeDLL", Button, "SAT", {}, "..."},
    {"edSATPathArqs", Edit, "SAT", {}, "Pasta dos CF-e"},
    {"SbArqLog2", Button, "SAT", {}, "..."},
    {"edSATPathArqsCanc", Edit, "SAT", {}, "Pasta dos CF-e cancelados"},
    {"SbArqLog3", Button, "SAT", {}, "..."},
    {"edSATPathArqsEnvio", Edit, "SAT", {}, "Pasta dos CF-e enviados"},
    {"SbArqLog4", Button, "SAT", {}, "..."},
    {"edRedeProxySenha", Edit, "SAT", {}, "Senha do Proxy"},
    {"sbVerSenhaProxySAT", Button, "SAT", {}, "Ver"},
};

}  // namespace

TPaginaTabela PaginaSAT() { return {kControles, {}}; }

}  // namespace vero::monitor
