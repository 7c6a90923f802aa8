#pragma once
// Our own shared modules, opened beside the executable at their first use:
// the heavy libraries only some commands need (PDF rasterising, the print
// scheduler) stay out of the program until then.

#include <string>

namespace vero::rtl {

// The symbol ASimbolo of the module AArquivo (a file name, looked for in
// the executable's folder). The module is opened once, RTLD_NOW and
// RTLD_LOCAL, and kept for the life of the process. Throws Exception,
// naming the module, when it is missing or lacks the symbol.
void* SimboloDoModulo(const std::string& AArquivo, const char* ASimbolo);

// The folder of the running executable, with its trailing '/' (the
// current folder when the system does not tell).
std::string PastaDoExecutavel();

}  // namespace vero::rtl
