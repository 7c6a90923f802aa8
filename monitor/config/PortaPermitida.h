#pragma once
// Which device ports a client's command may set. A port names a device, a
// network or system printer, or a file the monitor writes as its own user:
// without remote commands a client may only reach a device node, a TCP,
// RAW, USB or Bluetooth port, or a file under the configured output folder
// (Pasta_Saida_Portas). The ports of the INI are the owner's and are not
// checked.

#include <string>

namespace vero::monitor {

class TMonitorConfig;

// Whether `porta` leads to a file of the file system, rather than to a
// device by name (TCP:, RAW:, COM1, a printer name …).
bool PortaEhCaminho(const std::string& porta);

// Raises "Porta não permitida: …" when a command may not set `porta`.
void ValidarPortaComando(const std::string& porta, const TMonitorConfig& config);

// Files a command writes or sends out on a client's word. Without remote
// commands the name, its links followed, must be under the program's home,
// a folder the families are configured with or one of Pastas_Permitidas
// (folders separated by ';'); never the store itself. Otherwise raises
// "Caminho não permitido: …". Names from the INI are not checked.
void ValidarArquivoComando(const std::string& arquivo, const TMonitorConfig& config);
// The same for a file a command sends out (a mail attachment); a missing
// one is left to the sending layer.
void ValidarEnvioComando(const std::string& arquivo, const TMonitorConfig& config);
// The same for a folder a command writes into; the folder itself may be
// one of those.
void ValidarPastaComando(const std::string& pasta, const TMonitorConfig& config);

}  // namespace vero::monitor
