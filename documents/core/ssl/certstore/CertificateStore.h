#pragma once
// The certificate stores of the system, as folders of PKCS#12 files: one
// folder per location and store name. The current user's stores live under
// the user's configuration folder, the machine's under a system folder.

#include <string>
#include <vector>

#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::documents {

class TCertificateStore {
 public:
  // The folder of a store; empty for a name that is no plain folder name
  // (a path, "..", blank). The machine's stores are slLocalMachine; every
  // other location is the current user's.
  static std::string PastaDaStore(TSSLStoreLocation ALocation, const std::string& AStoreName);

  // Where the stores of each location begin:
  // $XDG_CONFIG_HOME (or ~/.config) + "/VeroRevaruz/certificados" and
  // "/etc/VeroRevaruz/certificados" unless set here.
  static std::string PastaBase(TSSLStoreLocation ALocation);
  static void DefinirPastasBase(const std::string& APastaUsuario, const std::string& APastaMaquina);

  // The store's *.pfx and *.p12 files in name order; false when the store's
  // folder does not exist, except the current user's "My", which is then
  // empty.
  static bool ListarArquivos(TSSLStoreLocation ALocation, const std::string& AStoreName,
                             std::vector<std::string>& AArquivos);
};

}  // namespace vero::documents
