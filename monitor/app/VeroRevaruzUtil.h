#pragma once
// Free routines of the main window's unit that the window, the store and
// several command families share: enciphered INI values, program-relative
// file names, the program's version, spelled-out bytes, "\x" escapes, INI
// content given as text or file name, and the age check against the twin
// of a file in the program's folder.

#include <memory>
#include <string>
#include <string_view>

namespace vero::rtl {
class TCustomIniFile;
class TMemIniFile;
}  // namespace vero::rtl

namespace vero::monitor {

// The value stored as hexadecimal text, turned back into bytes and
// deciphered with StrCrypt under the key; a missing key gives "".
std::string LerChaveCifrada(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                            std::string_view chaveCifra);
// Enciphers with StrCrypt and writes the bytes as hexadecimal text, two
// upper-case digits per byte.
void GravarChaveCifrada(vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                        std::string_view valor, std::string_view chaveCifra);

// The name trimmed; a non-empty name without a folder goes into the
// program's folder (the untrimmed name after the folder).
std::string CaminhoCompleto(std::string_view nome);

// The program's version as the build stamped it.
std::string VersaoArquivoExe();

// Every character as itself or as "#" and its code, each followed by a blank.
std::string DescreverBytes(std::string_view texto);

// Decodes the "\xHH" escapes, over and over while any remains; a pair that
// is no hexadecimal number raises the run time's conversion error.
std::string ConverteEscapesHex(std::string texto);

// A new in-memory INI with the file's lines (a one-line value naming an
// existing file) or with the value's own lines, escapes decoded.
std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniDeTexto(std::string_view valor);

// True when the file exists, differs from its namesake in the program's
// folder and is older than it.
bool ArquivoMaisAntigo(std::string_view arquivo);

}  // namespace vero::monitor
