#pragma once
// The base of the DANFE and DANFC-e printers: the link to the NF-e
// component (both ways), one entry point per kind of printout (the base
// fails with "não implementado"), the display options every layout shares
// and the text builders that give every layout the same wording. The
// figures are read from the model at every call, nothing is cached.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

class TVozuNFe;

enum class TvknTributos : uint8_t { trbNenhum, trbNormal, trbSeparadamente };
enum class TinfAdcProd : uint8_t { infNenhum, infDescricao, infSeparadamente };

class TVozuDFeDANFeReport : public vero::documents::TVozuDFeReport {
 public:
  // Components of ValorLiquidoItem, one flag each; 1 and 8 both add freight
  // and insurance (once).
  static constexpr uint8_t cFreteSeguro = 1;
  static constexpr uint8_t cDesconto = 2;
  static constexpr uint8_t cOutros = 4;
  static constexpr uint8_t cFreteSeguroTotal = 8;

  explicit TVozuDFeDANFeReport(vero::rtl::TComponent* AOwner = nullptr);
  // Unlinks the component, so it never points at a freed report.
  ~TVozuDFeDANFeReport() override;

  virtual std::string ClassName() const { return "TVozuDFeDANFeReport"; }

  // ---- the link to the component ----
  TVozuNFe* VozuNFe() const { return fVozuNFe; }
  void SetVozuNFe(TVozuNFe* AValue);
  // Anything but a TVozuNFe (or none) is refused.
  void SetVozuNFe(vero::rtl::TComponent* AValue);

  // ---- print entry points; a note of none means the component's notes ----
  virtual void ImprimirDANFE(const TNFe* ANFe = nullptr);
  // Cancelada is set for the one print, also when it fails.
  virtual void ImprimirDANFECancelado(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumido(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(std::ostream& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTO(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(std::ostream& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirCupomVerde(const std::string& AQRCode, const std::string& AMensagem,
                                  const TNFe* ANFe = nullptr);

  // The component's file-separation folders under the PDF folder.
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;

  // ---- settings ----
  // The 1-based number of the note being printed; 0 outside a print.
  int IndiceImpressao = 0;
  std::string Protocolo;
  bool Cancelada = false;
  Currency vTribFed, vTribEst, vTribMun;
  std::string FonteTributos, ChaveTributos;

  bool ImprimeTotalLiquido = false;
  bool ImprimeCodigoEan = false;
  bool ImprimeInfContr = true;
  bool QuebraLinhaEmDetalhamentos = true;
  bool ExibeTotalTributosItem = false;
  TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
  bool ImprimeNomeFantasia = false;
  bool ImprimeXPedNItemPed = false;
  TvknTributos ImprimeTributos = TvknTributos::trbNormal;
  TVozuTipoImpressao TipoDANFE() const { return fTipoDANFE; }
  virtual void SetTipoDANFE(TVozuTipoImpressao AValue);

  // Shows the ICMS relief (vICMSDeson) as part of the discount.
  bool ExibeICMSDesoneradoComoDesconto() const { return exibeICMSDesoneradoComoDesconto_; }
  void SetExibeICMSDesoneradoComoDesconto(bool value) { exibeICMSDesoneradoComoDesconto_ = value; }

  // ---- values ----
  // The item's vProd with the chosen components; 0 for an index outside the
  // item list.
  double ValorLiquidoItem(const TNFe& NFe, int Index, uint8_t Componentes) const;
  // Every component: vProd + vFrete + vSeg + vOutro - discount.
  double ValorLiquidoItem(const TNFe& NFe, int Index) const {
    return ValorLiquidoItem(NFe, Index, cFreteSeguro | cDesconto | cOutros | cFreteSeguroTotal);
  }
  // The totals' vDesc (plus the totals' relief when shown); the items are
  // not consulted.
  double ValorDescontoNota(const TNFe& NFe) const;
  // The item's vDesc (plus its relief when shown); 0 outside the item list.
  double ValorDescontoItem(const TNFe& NFe, int Index) const;
  double ValorLiquidoItemCompleto(const TNFe& NFe, int Index) const { return ValorLiquidoItem(NFe, Index); }

  // ---- texts ----
  // The component's line-break marker of free texts; "|" without one.
  std::string QuebraDeLinha() const;
  virtual std::string SeparadorDetalhamentos();
  virtual std::string ManterCodigo(const std::string& scEAN, const std::string& scProd);
  virtual std::string ManterNomeImpresso(const std::string& sXNome, const std::string& sXFant);
  virtual std::string ManterUnidades(const std::string& sUCom, const std::string& sUTrib);
  virtual std::string ManterQuantidades(double dQCom, double dQTrib);
  virtual std::string ManterValoresUnitarios(double dVUnCom, double dVUnTrib);
  virtual std::string ManterInfAdFisco(const TNFe& ANFe);
  virtual std::string ManterDocumento(const std::string& sCNPJCPF);
  virtual std::string ManterInfAdProduto(const TNFe& ANFe, int AIndex);
  virtual std::string ManterXPedNItemPed(const TNFe& ANFe, int AIndex);
  virtual std::string ManterInfCompl(const TNFe& ANFe);
  virtual std::string ManterInfContr(const TNFe& ANFe);
  virtual std::string ManterObsFisco(const TNFe& ANFe);
  virtual std::string ManterProcessoReferenciado(const TNFe& ANFe);
  virtual std::string ManterValorProduto(double dvProd, double dvDesc);
  virtual std::string ManterCST(TvknCRT ACRT, TCSOSNIcms ACSOSN, TCSTIcms ACST);
  virtual std::string ManterValorTributosItem(double dvTotTrib);
  std::string ManterXProd(const TNFe& ANFe, int AIndex);

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;
  [[noreturn]] void GerarErroNaoImplementado(const std::string& ANomeFuncao) const;

 private:
  vero::rtl::Currency Desoneracao(vero::rtl::Currency vICMSDeson) const;
  vero::rtl::Currency DescontoItem(const TDetCollectionItem& Item) const;

  TVozuNFe* fVozuNFe = nullptr;
  TVozuTipoImpressao fTipoDANFE = TVozuTipoImpressao::tiRetrato;
  bool exibeICMSDesoneradoComoDesconto_ = false;
};

}  // namespace vero::documents::nfe
