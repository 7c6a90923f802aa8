#include "documents/core/ssl/certstore/CertificateStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

std::mutex gTrava;
std::string gPastaUsuario;
std::string gPastaMaquina;

std::string PastaUsuarioPadrao() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0')
    return std::string(xdg) + "/VeroRevaruz/certificados";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.config/VeroRevaruz/certificados";
}

}  // namespace

std::string TCertificateStore::PastaBase(TSSLStoreLocation ALocation) {
  std::lock_guard<std::mutex> trava(gTrava);
  if (ALocation == TSSLStoreLocation::slLocalMachine)
    return gPastaMaquina.empty() ? std::string("/etc/VeroRevaruz/certificados") : gPastaMaquina;
  return gPastaUsuario.empty() ? PastaUsuarioPadrao() : gPastaUsuario;
}

void TCertificateStore::DefinirPastasBase(const std::string& APastaUsuario, const std::string& APastaMaquina) {
  std::lock_guard<std::mutex> trava(gTrava);
  gPastaUsuario = APastaUsuario;
  gPastaMaquina = APastaMaquina;
}

std::string TCertificateStore::PastaDaStore(TSSLStoreLocation ALocation, const std::string& AStoreName) {
  // The name comes from the settings: it names a folder, never a path.
  const std::string nome = vero::rtl::Trim(AStoreName);
  if (nome.empty() || nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos ||
      nome.find('\0') != std::string::npos)
    return {};
  return PastaBase(ALocation) + "/" + nome;
}

bool TCertificateStore::ListarArquivos(TSSLStoreLocation ALocation, const std::string& AStoreName,
                                       std::vector<std::string>& AArquivos) {
  namespace fs = std::filesystem;
  AArquivos.clear();
  const std::string pasta = PastaDaStore(ALocation, AStoreName);
  std::error_code erro;
  if (pasta.empty()) return false;
  if (!fs::is_directory(pasta, erro)) {
    // The current user's personal store always exists where stores come
    // from the system; here it is a folder nobody has made yet: empty.
    return ALocation == TSSLStoreLocation::slCurrentUser && vero::rtl::LowerCase(AStoreName) == "my";
  }
  for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
    if (!it->is_regular_file(erro)) continue;
    const std::string ext = vero::rtl::LowerCase(it->path().extension().string());
    if (ext == ".pfx" || ext == ".p12") AArquivos.push_back(it->path().string());
  }
  std::sort(AArquivos.begin(), AArquivos.end());
  return true;
}

}  // namespace vero::documents
