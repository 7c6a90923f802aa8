#pragma once
// The DANFSe over the report layer: picks one of the four forms from the
// linked component's configuration at every call, hands it the provider's
// line-break marker, and prints, previews or writes the notes' PDFs, each
// named after its key.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/nfse/VozuNFSeXDANFSeClass.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

namespace vero::documents::nfse::danfse {

class TVozuNFSeXDANFSeRL : public TVozuNFSeXDANFSeClass {
 public:
  explicit TVozuNFSeXDANFSeRL(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFSeXDANFSeRL() override;

  int32_t TamanhoLogoWidth = 0;
  int32_t TamanhoLogoHeight = 0;
  bool DetalharServico = false;

  // Where the jobs go; empty: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  // With MostraPreview and no display to show it, the notes are written as
  // their PDF files instead.
  void ImprimirDANFSe(const TNFSe* NFSe = nullptr) override;
  // Each note its own file named after its key; under NomeDocumento, one
  // file holding every note.
  void ImprimirDANFSePDF(const TNFSe* NFSe = nullptr) override;
  // One PDF holding every note at the stream's position.
  void ImprimirDANFSePDF(std::ostream& AStream, const TNFSe* NFSe = nullptr) override;

  // The form of the component's configuration.
  TfrlXDANFSeRL::TCriarForm EscolherFormulario();
  // The name a note's file gets.
  std::string NomeArquivo(const TNFSe& ANFSe);

 private:
  // Preparation of every call: the provider block, the provider, the
  // form class with the marker set.
  TfrlXDANFSeRL::TCriarForm Preparar();
  std::vector<const TNFSe*> Notas(const TNFSe* ANFSe);
};

}  // namespace vero::documents::nfse::danfse
