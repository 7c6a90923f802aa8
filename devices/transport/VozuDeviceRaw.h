#pragma once
// The RAW transport: each write is one raw job of the spooler ("RAW:"
// ports, "*" for the default printer, or a printer's name).

#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "devices/transport/VozuDeviceClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

class TVozuDeviceRaw : public TVozuDeviceClass {
 public:
  explicit TVozuDeviceRaw(TVozuDevice* AOwner);
  const char* ClassName() const override { return "TVozuDeviceRaw"; }

  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void EnviaString(const std::string& AString) override;

  void AcharPortasRAW(vero::rtl::TStringList& AStringList);
  // The plain index of the name among the printers, -1 without a spooler
  // (used by the port grammar; share names are not tried).
  int IndiceImpressora(const std::string& ANome);
  // The index of the printer of Porta, "*" being the default one.
  int GetPrinterIndex();

  std::shared_ptr<ISpooler> Spooler() const { return fSpooler; }
  void SetSpooler(std::shared_ptr<ISpooler> ASpooler) { fSpooler = std::move(ASpooler); }

 private:
  std::shared_ptr<ISpooler> fSpooler;
};

}  // namespace vero::devices
