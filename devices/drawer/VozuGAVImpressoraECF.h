#pragma once
// A drawer wired to the fiscal printer, which opens it and reads its state.

#include "devices/drawer/VozuGAVClass.h"

namespace vero::devices {

class TVozuGAVImpressoraECF : public TVozuGAVClass {
 public:
  explicit TVozuGAVImpressoraECF(TVozuGAV* AOwner);
  void Ativar() override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override;
};

}  // namespace vero::devices
