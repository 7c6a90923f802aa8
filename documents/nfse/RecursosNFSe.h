#pragma once
// What the NFS-e family builds into the program: the services INI
// "VozuNFSeXServicos" (cities, providers and their addresses) as a table
// made by the build, its text also registered under that name, and the
// service-item table "TabServicos" (one section per item code in digits,
// key "Descricao", in the Windows-1252 code page the table readers expect,
// like a TabServicos.ini written beside the program).

#include "foundation/runtime/TabelaIni.h"

namespace vero::documents::nfse {

inline constexpr const char* cNomeRecursoTabServicos = "TabServicos";

// The built-in services INI: constant data, nothing read at start. A
// services file of the user's lies over it (TCustomIniFile::SetTabela).
const vero::rtl::TTabelaIni& TabelaServicosNFSe();

// Registers both texts unless a text of that name is registered already
// (a test or the program may have put its own there).
void RegistrarRecursosNFSe();

}  // namespace vero::documents::nfse
