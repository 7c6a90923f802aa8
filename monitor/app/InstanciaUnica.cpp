#include "monitor/app/InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/runtime/FileUtils.h"

namespace vero::monitor {

TInstanciaUnica::TInstanciaUnica(const std::string& arquivoTrava) {
  fHandle = ::open(vero::rtl::NativePath(arquivoTrava).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fHandle < 0) return;
  int r;
  do {
    r = ::flock(fHandle, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    fAtiva = errno != EWOULDBLOCK;
    ::close(fHandle);
    fHandle = -1;
  }
}

TInstanciaUnica::~TInstanciaUnica() {
  if (fHandle >= 0) ::close(fHandle);
}

}  // namespace vero::monitor
