#pragma once
// The statement APIs' host resource "VozuExtratoAPIServicos": built into the
// program and replaced as a whole by "VozuExtratoAPIServicos.ini" in the
// program's home folder.

#include <string>

namespace vero::services::statement {

inline constexpr const char* cNomeRecursoExtrato = "VozuExtratoAPIServicos";

// The file in the home folder when it exists and is not empty, otherwise
// the built-in text.
std::string TextoServicosExtrato();
// One key of a bank's section, without a trailing "/"; ADefault when absent.
std::string LerServicoExtrato(const std::string& ASecao, const std::string& AChave, const std::string& ADefault = "");

}  // namespace vero::services::statement
