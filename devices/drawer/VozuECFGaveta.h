#pragma once
// What the cash drawer uses of a fiscal printer: whether it is active, its
// drawer and, when its current driver is the non-fiscal one, that driver's
// drawer command. The fiscal printer component implements it; the drawer
// follows its removal through the component's free notification.

#include <string>

#include "foundation/runtime/Component.h"

namespace vero::devices {

class TVozuECFGaveta : public vero::rtl::TComponent {
 public:
  using vero::rtl::TComponent::TComponent;

  virtual bool Ativo() const = 0;
  virtual void AbreGaveta() = 0;
  // Already inverted when the printer's signal is.
  virtual bool GavetaAberta() = 0;
  virtual bool DriverNaoFiscal() const = 0;
  // Only called while DriverNaoFiscal holds.
  virtual void SetComandoAbreGavetaNaoFiscal(const std::string& AComando) = 0;
};

}  // namespace vero::devices
