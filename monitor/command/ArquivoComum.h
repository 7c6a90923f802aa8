#pragma once
// Files a command names. A client may name a device, a pipe or a file of
// gigabytes just as well as a document: reading one of those would hold
// the monitor for ever or take all its memory. Only a regular file of at
// most the given size is read.

#include <cstddef>
#include <string>

namespace vero::monitor {

// The file's bytes; the run time's exception with a clear text when it is
// no regular file or holds more than limite bytes.
std::string LerArquivoComum(const std::string& nome, size_t limite);

// The same refusals for a file that exists and that another layer is going
// to read; a missing file is left to that layer.
void VerificarArquivoComum(const std::string& nome, size_t limite);

}  // namespace vero::monitor
