#pragma once
// A drawer behind an ordinary printer: a configured byte sequence sent
// through the port opens it; its state cannot be read.

#include "devices/drawer/VozuGAVClass.h"

namespace vero::devices {

class TVozuGAVImpressoraComum : public TVozuGAVClass {
 public:
  explicit TVozuGAVImpressoraComum(TVozuGAV* AOwner);
  void Ativar() override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override { return false; }

 private:
  std::string fComandoTraduzido;
};

}  // namespace vero::devices
