// The document pages: certificate, web services, files, printing, e-mail of
// documents, eSocial, EFD-Reinf, NFS-e.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Log of the document components.
    {"cbLogComp", CheckBox, "DFe"},
    {"edLogComp", Edit, "DFe"},
    {"sedLogLinhasComp", SpinEdit, "DFe"},
    {"cbxPastaMensal", CheckBox, "DFe"},
    {"cbxEmissaoPathNFe", CheckBox, "DFe"},
    {"chkExibeRazaoSocial", CheckBox, "DFe"},
};

}  // namespace

TPaginaTabela PaginasDFe() { return {kControles, {}}; }

}  // namespace vero::monitor
