#pragma once
// The GNRE guide printer over the report layer: one guide, or every guide
// of the linked GNRE component's returned-guide list, printed or saved as
// PDF through the portrait three-copy form.

#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/gnre/GNREGuiaClass.h"

namespace vero::documents::forms {

class TVozuGNREGuiaRL : public gnre::TVozuGNREGuiaClass {
 public:
  explicit TVozuGNREGuiaRL(vero::rtl::TComponent* AOwner = nullptr);

  // Kept for the setting's sake: the report layer prints without a dialog.
  bool PrintDialog = true;
  // Where the jobs go; empty: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  // Null: every guide of the linked component's list, each its own job;
  // without a linked component there is no list and nothing prints.
  void Imprimir(const gnre::TGNRERetorno* AGNRE = nullptr) override;
  // Null: the same list, one file per guide; with ArquivoPDF set, the whole
  // list is one document of that name so no guide overwrites another.
  void ImprimirPDF(const gnre::TGNRERetorno* AGNRE = nullptr) override;

  // PathPDF, the digits of the guide's identifier and "-guia.pdf", or
  // ArquivoPDF in their place.
  std::string NomeArquivoPDF(const gnre::TGNRERetorno& AGNRE) const;
};

}  // namespace vero::documents::forms
