#pragma once
// The texts the NFS-e family builds into the program: the services INI
// "VozuNFSeXServicos" (cities, providers and their addresses) and the
// service-item table "TabServicos" (one section per item code in digits,
// key "Descricao", in the Windows-1252 code page the table readers expect,
// like a TabServicos.ini written beside the program).

namespace vero::documents::nfse {

inline constexpr const char* cNomeRecursoTabServicos = "TabServicos";

// Registers both texts unless a text of that name is registered already
// (a test or the program may have put its own there).
void RegistrarRecursosNFSe();

}  // namespace vero::documents::nfse
