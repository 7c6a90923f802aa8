#pragma once
// Base of the components that print a CT-e, its events and its number
// voidings, or save them as PDF: the two-way link with the CT-e component,
// the CT-e print options and the print entry points a concrete report
// overrides. A CT-e of none means what the linked component holds.

#include <ostream>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/core/vkteConversaoCTe.h"

namespace vero::documents::cte {

class TCTe;
class TViriZIr;

using VozuDFeConversao::TPosRecibo;
using VozuDFeConversao::TPosReciboLayout;
using VozuDFeConversao::TVozuTipoImpressao;
using vkteConversaoCTe::TvknTamanhoPapel;

class TViriZIrDACTEClass : public vero::documents::TVozuDFeReport {
 public:
  explicit TViriZIrDACTEClass(vero::rtl::TComponent* AOwner = nullptr);
  // Unlinks the component, so it never points at a freed report.
  ~TViriZIrDACTEClass() override;

  TViriZIr* ViriZIR() const { return fViriZIR; }
  // Anything but a TViriZIr (or none) is refused: "DACTE deve ser do tipo
  // TViriZIR".
  void SetViriZIR(vero::rtl::TComponent* AValue);

  // ---- print entry points; the base refuses each with its own name ----
  virtual void ImprimirDACTE(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTEPDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirDACTEPDF(std::ostream& AStream, const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTO(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(const TCTe* ACTe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream& AStream, const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TCTe* ACTe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TCTe* ACTe = nullptr);

  // The PDF folder with the first document's folders when a component with
  // documents is linked.
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;
  // The component's line-break text, "|" without one.
  std::string GetQuebraDeLinha() const;

  bool ImprimirHoraSaida = false;
  std::string ImprimirHoraSaida_Hora;
  TVozuTipoImpressao TipoDACTE = TVozuTipoImpressao::tiSemGeracao;
  TvknTamanhoPapel TamanhoPapel = TvknTamanhoPapel::tpA4;
  std::string Protocolo;
  bool Cancelada = false;
  bool ExibeResumoCanhoto = false;
  bool EPECEnviado = false;
  TPosRecibo PosCanhoto = TPosRecibo::prCabecalho;
  TPosReciboLayout PosCanhotoLayout = TPosReciboLayout::prlPadrao;
  bool ImprimeDescPorc = false;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  TViriZIr* fViriZIR = nullptr;
};

}  // namespace vero::documents::cte
