#include "monitor/config/PortaPermitida.h"

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <string_view>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

namespace fs = std::filesystem;

bool ComecaCom(std::string_view texto, std::string_view inicio) {
  return texto.size() >= inicio.size() && vero::rtl::SameText(texto.substr(0, inicio.size()), inicio);
}

// COM1, LPT2: the device layers map these to /dev/ttyS0, /dev/lp1; any
// other text after the prefix would be opened as a file name.
bool PortaNumerada(std::string_view u, std::string_view prefixo) {
  if (!ComecaCom(u, prefixo) || u.size() == prefixo.size()) return false;
  for (char c : u.substr(prefixo.size()))
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Symbolic links and ".." resolved as far as the name exists.
fs::path Resolvido(const std::string& nome) {
  std::error_code ec;
  fs::path r = fs::weakly_canonical(fs::path(vero::rtl::NativePath(nome)), ec);
  return ec ? fs::path() : r;
}

bool DentroDe(const fs::path& nome, const fs::path& pasta) {
  if (nome.empty() || pasta.empty()) return false;
  auto n = nome.begin();
  for (auto p = pasta.begin(); p != pasta.end(); ++p, ++n) {
    if (p->empty()) continue;  // the trailing separator of "/a/b/"
    if (n == nome.end() || *n != *p) return false;
  }
  return n != nome.end();
}

// The file name a port opens, when it opens one: "FILE:x" is x, and the
// USB layer opens "USB:/dev/…" (the text after "USB" and one separator)
// as it stands.
std::string NomeDoArquivo(const std::string& porta) {
  const std::string p = vero::rtl::Trim(porta);
  if (ComecaCom(p, "FILE:")) return p.substr(5);
  if (ComecaCom(p, "USB") && p.size() > 4 && (p[4] == '/' || p[4] == '\\')) return p.substr(4);
  return p;
}

}  // namespace

bool PortaEhCaminho(const std::string& porta) {
  const std::string p = vero::rtl::Trim(porta);
  if (p.empty() || p == "*") return false;
  if (ComecaCom(p, "USB")) return NomeDoArquivo(p) != p;
  for (std::string_view prefixo : {"NULL", "TCP:", "RAW:", "BTH:", "\\\\?\\usb", "DLL"})
    if (ComecaCom(p, prefixo)) return false;
  if (PortaNumerada(p, "COM") || PortaNumerada(p, "LPT")) return false;
  if (ComecaCom(p, "FILE:") || ComecaCom(p, "COM") || ComecaCom(p, "LPT")) return true;
  return p.find_first_of("/\\") != std::string::npos || vero::rtl::EndsText(".TXT", p);
}

void ValidarPortaComando(const std::string& porta, const TMonitorConfig& config) {
  if (config.VeroRevaruz.Comandos_Remotos || !PortaEhCaminho(porta)) return;
  // A relative folder is the program's, never whatever folder it runs in.
  std::string pasta = vero::rtl::Trim(config.VeroRevaruz.Pasta_Saida_Portas);
  if (!pasta.empty() && !vero::rtl::NativePath(pasta).starts_with("/")) pasta = vero::foundation::ApplicationPath() + pasta;
  const std::string nome = NomeDoArquivo(porta);
  // Relative names would be resolved against whatever folder the program
  // runs in, so only full names are taken.
  if (vero::rtl::NativePath(nome).starts_with("/")) {
    const fs::path alvo = Resolvido(nome);
    struct stat st {};
    if (!alvo.empty() && ::stat(alvo.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) return;
    if (!pasta.empty() && DentroDe(alvo, Resolvido(pasta))) return;
  }
  throw vero::rtl::Exception("Porta não permitida: " + vero::rtl::Trim(porta) +
                             " (sem Comandos Remotos, use um dispositivo, TCP:, RAW:, USB ou um arquivo em " + pasta +
                             ")");
}

}  // namespace vero::monitor
