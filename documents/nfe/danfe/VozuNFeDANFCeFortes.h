#pragma once
// The DANFC-e on a receipt roll of the report pack: every entry point picks
// its note, makes the roll form for that one print and prints, previews or
// exports it as PDF.

#include <iosfwd>
#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "documents/report/RLTypes.h"

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFCeFortesFr;

// The stream a stream entry point writes into; none for a stream without a
// buffer (the nil stream), for which the entry point writes its PDF file,
// named as the file entry point names it.
std::ostream* StreamPDF(std::ostream& AStream);

class TVozuNFeDANFCeFortes : public TVozuNFeDANFCEClass {
 public:
  explicit TVozuNFeDANFCeFortes(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFeDANFCeFortes() override;

  std::string ClassName() const override { return "TVozuNFeDANFCeFortes"; }

  report::TRLFont& FonteLinhaItem() { return *fFonteLinhaItem; }
  const report::TRLFont& FonteLinhaItem() const { return *fFonteLinhaItem; }
  int TamanhoLogoHeight = 50;
  int TamanhoLogoWidth = 77;
  // Where printed jobs go; none: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumidoPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;

  // The paper width in millimetres of a roll of ALargura pixels.
  static int LarguraPapelMm(int ALargura);
  // The job title of the note's print: NomeDocumento, else its key.
  std::string TituloDoTrabalho(const TNFe& ANFe, bool ACancelado) const;

 private:
  friend class TVozuNFeDANFCeFortesFr;
  void EscolherNota(const TNFe* ANFe);
  // APosicao numbers the notes of one all-notes export from 1 (0: one note).
  void ImprimirRelatorio(bool ACancelado, bool AResumido, bool AGerarPDF, std::ostream* AStream, int APosicao = 0);

  std::unique_ptr<report::TRLFont> fFonteLinhaItem;
  const TNFe* fpNFe = nullptr;
};

}  // namespace vero::documents::nfe::danfe
