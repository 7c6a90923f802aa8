#pragma once
// The base of the DANFE and DANFC-e printers: what every printed form takes
// from the note for discounts and item net values. The printers derive from
// it; the figures are read from the model at every call, nothing is cached.

#include <cstdint>
#include <string>

#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

class TVozuDFeDANFeReport {
 public:
  // Components of ValorLiquidoItem, one flag each; 1 and 8 both add freight
  // and insurance (once).
  static constexpr uint8_t cFreteSeguro = 1;
  static constexpr uint8_t cDesconto = 2;
  static constexpr uint8_t cOutros = 4;
  static constexpr uint8_t cFreteSeguroTotal = 8;

  virtual ~TVozuDFeDANFeReport() = default;

  // The printing forms override these; the base prints nothing. No note:
  // the linked component's whole list.
  virtual std::string ClassName() const { return "TVozuDFeDANFeReport"; }
  virtual void ImprimirDANFE(const TNFe* /*ANFe*/) {}
  virtual void ImprimirDANFEPDF(const TNFe* /*ANFe*/) {}
  // The last PDF written.
  const std::string& ArquivoPDF() const { return arquivoPDF_; }
  // Which of the component's notes a PDF is for; the form decides whether
  // it counts from 0 or 1.
  int NumDocumento = 0;

  // Shows the ICMS relief (vICMSDeson) as part of the discount.
  bool ExibeICMSDesoneradoComoDesconto() const { return exibeICMSDesoneradoComoDesconto_; }
  void SetExibeICMSDesoneradoComoDesconto(bool value) { exibeICMSDesoneradoComoDesconto_ = value; }

  // The item's vProd with the chosen components; 0 for an index outside the
  // item list.
  double ValorLiquidoItem(const TNFe& NFe, int Index, uint8_t Componentes) const;
  // The totals' vDesc (plus the totals' relief when shown); the items are
  // not consulted.
  double ValorDescontoNota(const TNFe& NFe) const;
  // The item's vDesc (plus its relief when shown); 0 outside the item list.
  double ValorDescontoItem(const TNFe& NFe, int Index) const;
  // vProd + vFrete + vSeg + vOutro - discount; 0 outside the item list.
  double ValorLiquidoItemCompleto(const TNFe& NFe, int Index) const;

 private:
  vero::rtl::Currency Desoneracao(vero::rtl::Currency vICMSDeson) const;
  vero::rtl::Currency DescontoItem(const TDetCollectionItem& Item) const;

  bool exibeICMSDesoneradoComoDesconto_ = false;

 protected:
  std::string arquivoPDF_;
};

}  // namespace vero::documents::nfe
