#pragma once
// File names of the TXT channel: which files are taken as input and which
// answer file each gets.

#include <string>
#include <string_view>

namespace vero::monitor {

// The working name of an input while its commands run, and the name it is
// kept under when the run was cut short.
inline constexpr std::string_view kSufixoEmExecucaoTXT = ".em-execucao";
inline constexpr std::string_view kSufixoInterrompidoTXT = ".interrompido";

// Names that are never input: being written (.part, .tmp …), hidden or
// backup names, and the two names above.
bool NomeTemporarioTXT(std::string_view arquivo);

// The mask of the input files: in single-file mode every name made of the
// input's base name, anything, and its extension (ENT*.TXT); when watching
// a folder, every entry of the input's folder.
std::string MascaraEntradaTXT(std::string_view arqEntrada, bool monitorarPasta);

// The answer file of an input file found. Single-file mode: the found name
// with the input base name (in any case) replaced by the answer base name as
// configured, in the answer folder (ENT0001.TXT gives SAI0001.TXT); watched
// folder: the found base name + "-resp" + its extension (PEDIDO-resp.TXT).
std::string ArquivoRespostaTXT(std::string_view encontrado, std::string_view arqEntrada,
                               std::string_view arqSaida, bool monitorarPasta);

}  // namespace vero::monitor
