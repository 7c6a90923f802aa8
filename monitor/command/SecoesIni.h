#pragma once
// The INI a document is built from must hold at least one of its layout's
// sections: the readers take every absent section as its defaults, so a
// file of another kind (or none at all) would become a document of
// defaults, signed and sent.

#include <initializer_list>
#include <string_view>

namespace vero::monitor {

// Raises unless the INI (text or file name, read as the readers read it)
// holds a section of ASecoes; a name ending in "*" stands for every section
// that begins with it. The text names the file (or "informado" for INI
// text), the document (ADocumento, "do RPS") and the first section of the
// list, the one every such INI begins with. The loader's own failures (a
// file not found, a text that is no INI) come first, as the readers give
// them.
void ExigirSecaoIni(std::string_view AIniOuArquivo, std::initializer_list<std::string_view> ASecoes,
                    std::string_view ADocumento);

}  // namespace vero::monitor
