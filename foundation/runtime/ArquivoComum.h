#pragma once
// Files named from outside. A client may name a device, a pipe or a file of
// gigabytes just as well as a document: reading one of those would hold
// the program for ever or take all its memory. Every reader of such a name
// goes through here: only a regular file of at most the given size is read,
// and opening it never waits.

#include <cstddef>
#include <string>

namespace vero::rtl {

// The limit when none is set: 32 MiB.
inline constexpr size_t kLimiteArquivoComumPadrao = size_t{32} << 20;

// The process-wide limit of the readers that take no limit of their own
// (the program sets it from its configuration); 0 sets the default.
size_t LimiteArquivoComum();
void DefinirLimiteArquivoComum(size_t limite);

// The file's bytes; the run time's exception with a clear text when it is
// no regular file or holds more than limite bytes, EFOpenError when it
// cannot be opened.
std::string LerArquivoComum(const std::string& nome, size_t limite);
std::string LerArquivoComum(const std::string& nome);

// The same refusals for a file that exists and that another layer is going
// to read; a missing file is left to that layer.
void VerificarArquivoComum(const std::string& nome, size_t limite);
void VerificarArquivoComum(const std::string& nome);

// Every file written whole goes through here: the bytes go to a new file
// beside the name, reach the disk, and the new file is renamed over the
// name. A link standing at the name is replaced, not followed; a crash
// leaves the old file or the new one, never part of one. An existing
// regular file keeps its mode; a folder, device or pipe at the name is
// refused. EFCreateError or EWriteError on failure, the old file untouched. (Also declared by IniFile.h, its first user.)
void ReplaceFile(const std::string& fileName, const std::string& data);

}  // namespace vero::rtl
