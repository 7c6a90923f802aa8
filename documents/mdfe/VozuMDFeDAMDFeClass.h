#pragma once
// Base of the components that print an MDF-e (the DAMDFE) and its events,
// or save them as PDF: the two-way link with the MDF-e component, the
// MDF-e print options and the print entry points a concrete report
// overrides. A manifest of none means what the linked component holds.

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFeReport.h"

namespace vero::documents::mdfe {

class TMDFe;
class TVozuMDFe;

using VozuDFeConversao::TVozuTipoImpressao;

enum class TDadosExtrasMDFe : uint8_t { deValorTotal = 1, deRelacaoDFe = 2 };

// A set of TDadosExtrasMDFe.
class TDadosExtrasMDFeSet {
 public:
  constexpr TDadosExtrasMDFeSet() = default;
  constexpr TDadosExtrasMDFeSet(std::initializer_list<TDadosExtrasMDFe> AItens) {
    for (TDadosExtrasMDFe i : AItens) fBits |= static_cast<uint8_t>(i);
  }
  constexpr bool Contem(TDadosExtrasMDFe AItem) const { return (fBits & static_cast<uint8_t>(AItem)) != 0; }
  bool operator==(const TDadosExtrasMDFeSet&) const = default;

 private:
  uint8_t fBits = 0;
};

class TVozuMDFeDAMDFeClass : public vero::documents::TVozuDFeReport {
 public:
  explicit TVozuMDFeDAMDFeClass(vero::rtl::TComponent* AOwner = nullptr);
  // Unlinks the component, so it never points at a freed report.
  ~TVozuMDFeDAMDFeClass() override;

  TVozuMDFe* VozuMDFe() const { return fVozuMDFe; }
  // Anything but a TVozuMDFe (or none) is refused: "DAMDFe deve ser do tipo
  // TVozuMDFe".
  void SetVozuMDFe(vero::rtl::TComponent* AValue);

  // ---- print entry points; the base refuses each with its own name ----
  virtual void ImprimirDAMDFe(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(std::ostream& AStream, const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTO(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream& AStream, const TMDFe* AMDFe = nullptr);

  // The PDF folder with the first manifest's folders when a component with
  // manifests is linked.
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;
  // The component's line-break text, "|" without one.
  std::string GetQuebraDeLinha() const;

  bool ImprimeHoraSaida = false;
  std::string ImprimeHoraSaida_Hora;
  TVozuTipoImpressao TipoDAMDFe = TVozuTipoImpressao::tiSemGeracao;
  std::string Protocolo;
  bool Cancelada = false;
  bool Encerrado = false;
  TDadosExtrasMDFeSet ImprimeDadosExtras{TDadosExtrasMDFe::deValorTotal, TDadosExtrasMDFe::deRelacaoDFe};
  bool ExibirMunicipioDescarregamento = false;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  TVozuMDFe* fVozuMDFe = nullptr;
};

}  // namespace vero::documents::mdfe
