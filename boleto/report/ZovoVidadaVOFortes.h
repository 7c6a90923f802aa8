#pragma once
// The boleto printer that lays the titles out through the report layer's
// bands: the report form picks the report of the layout, and the job is
// printed on the spooler, written as the preview's PDF, or exported to a
// PDF file or stream, an HTML file or one JPEG file per page.

#include <iosfwd>
#include <memory>

#include "boleto/core/ZovoVidadaVOClass.h"

namespace vero::devices {
class ISpooler;
}

namespace vero::boleto {

class TZovoVidadaVOFortes : public TZovoVidadaVOClass {
 public:
  explicit TZovoVidadaVOFortes(vero::rtl::TComponent* owner = nullptr);
  ~TZovoVidadaVOFortes() override;

  void Imprimir() override;
  void Imprimir(std::ostream* stream) override;

  // Where printing goes; empty: the program's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

 private:
  void ImprimirRelatorio(std::ostream* stream);
};

}  // namespace vero::boleto
