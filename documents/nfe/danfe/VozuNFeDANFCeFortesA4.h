#pragma once
// The DANFC-e on an A4 page of the report pack: every entry point picks its
// note, makes the A4 form for that one print and prints, previews or
// exports it as PDF.

#include <iosfwd>
#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

namespace vero::documents::nfe::danfe {

class TfrmVozuDANFCeFortesFrA4;

// Without a note the A4 printer needs its component; its message carries a
// soft hyphen in "atribuído".
inline constexpr const char* kSemComponenteA4 = "Componente VozuNFe não atribuí\u00ADdo";

class TVozuNFeDANFCeFortesA4 : public TVozuNFeDANFCEClass {
 public:
  explicit TVozuNFeDANFCeFortesA4(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFeDANFCeFortesA4() override;

  std::string ClassName() const override { return "TVozuNFeDANFCeFortesA4"; }

  // Where printed jobs go; none: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;

  // The job title of the note's export: NomeDocumento, else its key.
  std::string TituloDoTrabalho(const TNFe& ANFe) const;

 private:
  friend class TfrmVozuDANFCeFortesFrA4;
  void EscolherNota(const TNFe* ANFe);
  // APosicao numbers the notes of one all-notes export from 1 (0: one note).
  void ImprimirRelatorio(bool AResumido, bool AGerarPDF, std::ostream* AStream, int APosicao = 0);

  const TNFe* fpNFe = nullptr;
};

}  // namespace vero::documents::nfe::danfe
