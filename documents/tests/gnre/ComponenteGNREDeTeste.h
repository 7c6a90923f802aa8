/*
 * Keeps one guide printer linked with this component from both ends, and owns the list of returned
 * guides. A change on either side calls the other, which calls back; the call that finds nothing
 * to change ends the exchange.
 */
#pragma once
// A stand-in for the GNRE component: what the print component and the
// returned-guide list ask of it, and nothing else.

#include <memory>

#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "foundation/base/VozuComponent.h"

namespace vero::documents::gnre::teste {

class TGNREDeTeste : public vero::foundation::TVozuComponent, public IComponenteGNREGuia {
 public:
  explicit TGNREDeTeste(vero::rtl::TComponent* AOwner = nullptr) : TVozuComponent(AOwner) {}
  ~TGNREDeTeste() override {
    if (fGuia != nullptr && fGuia->ComponenteGNRE() == this) fGuia->SetVozuGNRE(nullptr);
  }

  TVozuGNREGuiaClass* GNREGuia() const override { return fGuia; }
  void SetGNREGuia(TVozuGNREGuiaClass* AValue) override {
    if (AValue == fGuia) return;
    TVozuGNREGuiaClass* antigo = fGuia;
    // Stored before the calls below, so their callbacks already see the new printer. An old
    // printer is released only if it still points here.
    fGuia = AValue;
    if (antigo != nullptr && antigo->ComponenteGNRE() == this) antigo->SetVozuGNRE(nullptr);
    if (AValue != nullptr) AValue->SetVozuGNRE(this);
  }
  TGuiasRetorno& GuiasRetorno() override { return *fGuias; }

 private:
  TVozuGNREGuiaClass* fGuia = nullptr;
  std::unique_ptr<TGuiasRetorno> fGuias = std::make_unique<TGuiasRetorno>(this);
};

}  // namespace vero::documents::gnre::teste
