#pragma once
// The DANFE printer over the report layer: chooses the form for the
// DANFE type, pairs the component's events with its loaded notes, names the
// PDF files and hands each document to its form for one print or export.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "foundation/runtime/Component.h"

namespace vero::documents::nfe {
class TInfEventoCollectionItem;
}

namespace vero::documents::nfe::danfe {

class TfrlDANFeRL;

// With a custom name, the second and later documents of one call get "-2",
// "-3" ... before the extension, so none overwrites the one before.
std::string NomeDaVez(const std::string& ANome, int APosicao, bool APersonalizado);

enum class TNomeFonte : uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

class TFonte : public vero::rtl::TComponent {
 public:
  explicit TFonte(vero::rtl::TComponent* AOwner = nullptr) : TComponent(AOwner) {}
  TNomeFonte Nome = TNomeFonte::nfTimesNewRoman;
  bool Negrito = false;
  int TamanhoFonteRazaoSocial = 8;
  int TamanhoFonteEndereco = 0;
  int TamanhoFonteInformacoesComplementares = 8;
  int TamanhoFonteDemaisCampos = 8;
};

class TVozuNFeDANFeRL : public TVozuNFeDANFEClass {
 public:
  explicit TVozuNFeDANFeRL(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFeDANFeRL() override;

  std::string ClassName() const override { return "TVozuNFeDANFeRL"; }

  void SetTipoDANFE(TVozuTipoImpressao AValue) override;
  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;
  void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(const TNFe* ANFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(std::ostream& AStream, const TNFe* ANFe = nullptr) override;

  bool ExibeEAN() const { return fExibeEAN; }
  virtual void SetExibeEAN(bool AValue);

  std::string MarcadAgua;
  int LarguraCodProd = 54;
  TFonte& Fonte() { return *fFonte; }
  const TFonte& Fonte() const { return *fFonte; }
  int AltLinhaComun = 30;
  int EspacoEntreProdutos = 7;
  bool AlternaCoresProdutos = false;
  uint32_t CorDestaqueProdutos = 0xFFFFFF;
  int TamanhoLogoHeight = 0;
  int TamanhoLogoWidth = 0;
  int RecuoEndereco = 0;
  int RecuoEmpresa = 0;
  int RecuoLogo = 0;
  bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;

  // Where the jobs go; empty: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  using TCriarForm = std::unique_ptr<TfrlDANFeRL> (*)();
  // The form of the DANFE type; nullptr for a layout this build lacks.
  virtual TCriarForm FormularioDANFE() const;

 private:
  // Every loaded note, or the one given.
  std::vector<const TNFe*> Notas(const TNFe* ANFe) const;
  // The note an event belongs to, by the rules of the event prints.
  const TNFe* NotaDoEvento(const TInfEventoCollectionItem& AEvento, const TNFe* ANFe) const;
  TCriarForm FormularioOuErro(const std::string& AOperacao) const;

  std::unique_ptr<TFonte> fFonte;
  bool fExibeEAN = false;
};

}  // namespace vero::documents::nfe::danfe
