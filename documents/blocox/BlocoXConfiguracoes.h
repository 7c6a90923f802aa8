#pragma once
// The Bloco X configuration: the standard branches of the document core
// and the layout version of the Z-reduction and stock files.

#include <cstdint>
#include <memory>

#include "documents/core/dfe/VozuDFeConfiguracoes.h"

namespace vero::documents::blocox {

// erv0204 gives the older form of the files; erv0205 and erv0206 the same
// newer form.
enum class TVersaoER : uint8_t { erv0204, erv0205, erv0206 };

class TConfiguracoesBlocoX : public TConfiguracoes {
 public:
  explicit TConfiguracoesBlocoX(vero::rtl::TComponent* AOwner = nullptr);

  TVersaoER VersaoER() const { return fVersaoER; }
  void SetVersaoER(TVersaoER AValue) { fVersaoER = AValue; }

  // The branches and the layout version; the INI text keeps no layout
  // version (the inherited reading and writing are left as they are).
  void Assign(const TConfiguracoes& Source) override;

 private:
  TVersaoER fVersaoER = TVersaoER::erv0204;
};

}  // namespace vero::documents::blocox
