#pragma once
// Base of every DABPE printer: the link to one BP-e component, the ticket's
// print options and the print operations, which here only refuse; the
// component calls them through IBPeDABPE. The receipt printer overrides
// those it supports.

#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeServicos.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/dfe/VozuDFeReport.h"

namespace vero::documents::bpe::dabpe {

// The family's one exception class.
using vero::documents::bpe::EDedoVAdException;

class TDedoVAdDABPEClass : public TVozuDFeReport, public IBPeDABPE {
 public:
  explicit TDedoVAdDABPEClass(vero::rtl::TComponent* AOwner = nullptr);

  virtual std::string ClassName() const { return "TDedoVAdDABPEClass"; }

  vero::rtl::TComponent* DedoVAd() const override { return fDedoVAd; }
  // Only a component that is a BP-e component is taken.
  void SetDedoVAd(vero::rtl::TComponent* AValue) override;

  // Stored only.
  VozuDFeConversao::TVozuTipoImpressao TipoDABPE = VozuDFeConversao::TVozuTipoImpressao::tiSemGeracao;
  std::string Protocolo;
  bool Cancelada = false;

  bool ViaConsumidor = true;
  bool ImprimeNomeFantasia = false;
  bool ImprimeLogoLateral = false;

  // Without a ticket, the first of the component's.
  void ImprimirDABPE(const TBPe* ABPe = nullptr) override;
  virtual void ImprimirDABPECancelado(const TBPe* ABPe = nullptr);
  virtual void ImprimirDABPEResumido(const TBPe* ABPe = nullptr);
  void ImprimirDABPEPDF(const TBPe* ABPe = nullptr) override;
  virtual void ImprimirDABPEResumidoPDF(const TBPe* ABPe = nullptr);
  void ImprimirEVENTO(const TBPe* ABPe = nullptr) override;
  void ImprimirEVENTOPDF(const TBPe* ABPe = nullptr) override;
  std::string PathPDF() override { return TVozuDFeReport::PathPDF(); }

  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;
  // The text that stands for a line break in the ticket's free texts.
  std::string ObterQuebraDeLinha() const;

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;
  IComponenteBPeDABPE* Componente() const { return fComponente; }
  [[noreturn]] void NaoImplementado(const char* AOperacao) const;

 private:
  vero::rtl::TComponent* fDedoVAd = nullptr;
  IComponenteBPeDABPE* fComponente = nullptr;
};

}  // namespace vero::documents::bpe::dabpe
