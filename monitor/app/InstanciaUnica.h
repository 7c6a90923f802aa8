#pragma once
// The single-instance guard: an exclusive lock on a file beside the
// configuration, which the kernel releases when the process ends however it
// ends, so a crashed copy never blocks the next start.

#include <string>

namespace vero::monitor {

class TInstanciaUnica {
 public:
  // Takes the lock on that file (created when missing). Ativa tells whether
  // this process holds it; false when another process does.
  explicit TInstanciaUnica(const std::string& arquivoTrava);
  ~TInstanciaUnica();
  TInstanciaUnica(const TInstanciaUnica&) = delete;
  TInstanciaUnica& operator=(const TInstanciaUnica&) = delete;

  // False only when another process holds the lock; a lock file that
  // cannot be opened at all guards nothing and refuses nothing.
  bool Ativa() const { return fAtiva; }

 private:
  int fHandle = -1;
  bool fAtiva = true;
};

}  // namespace vero::monitor
