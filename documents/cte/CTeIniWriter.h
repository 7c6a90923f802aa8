#pragma once
// Writes a CT-e model out in the CT-e INI layout, the sections of its
// document kind in their order, each through the rows of the CT-e field
// tables the reader reads.

#include <string>

#include "documents/cte/CTeClass.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::cte {

class TCTeIniWriter {
 public:
  explicit TCTeIniWriter(const TCTe* ACTe) : FCTe(*ACTe) {}

  // The INI text: sections in the order first written, CR LF line ends,
  // no empty lines. A document whose key is not valid is refused.
  std::string GravarIni() const;

 private:
  using Ini = vero::rtl::TCustomIniFile;
  void GravarIde(Ini& ini) const;
  void GravarCompl(Ini& ini) const;
  void GravarToma4(Ini& ini) const;
  void GravarEmit(Ini& ini) const;
  void GravarRem(Ini& ini) const;
  void GravarLocColeta(Ini& ini) const;
  void GravarExped(Ini& ini) const;
  void GravarReceb(Ini& ini) const;
  void GravarDest(Ini& ini) const;
  void GravarVPrest(Ini& ini) const;
  void GravarComp(Ini& ini) const;
  void GravarImpostos(Ini& ini) const;

  const TCTe& FCTe;
};

}  // namespace vero::documents::cte
