#pragma once
// Base of every DABPE printer: the link to one BP-e component, the ticket's
// print options and the print operations, which here only refuse. The
// receipt printer overrides those it supports.

#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::bpe::dabpe {

class EDedoVAdException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

class TDedoVAdDABPEClass;

// What a DABPE asks of the BP-e component; the component implements it
// beside its TComponent base.
class IComponenteBPeDABPE {
 public:
  virtual int QuantidadeBilhetes() const = 0;
  virtual const TBPe& BilheteBPe(int AIndice) const = 0;
  // nullptr when the component holds no event request.
  virtual const TEventoBPe* EventoBPeImpressao() const = 0;
  virtual std::string ObterURLConsulta(int ACUF, TVozuTipoAmbiente AAmbiente) = 0;
  virtual std::string ObterURLQRCode(const TBPe& ABPe) = 0;
  virtual TConfiguracoesBPe& ConfiguracoesBPe() = 0;
  virtual TDedoVAdDABPEClass* DABPE() const = 0;
  // Calls back SetDedoVAd; both sides store before they call.
  virtual void SetDABPE(TDedoVAdDABPEClass* AValue) = 0;

 protected:
  ~IComponenteBPeDABPE() = default;
};

class TDedoVAdDABPEClass : public TVozuDFeReport {
 public:
  explicit TDedoVAdDABPEClass(vero::rtl::TComponent* AOwner = nullptr);

  virtual std::string ClassName() const { return "TDedoVAdDABPEClass"; }

  vero::rtl::TComponent* DedoVAd() const { return fDedoVAd; }
  // Only a component that is a BP-e component is taken.
  void SetDedoVAd(vero::rtl::TComponent* AValue);

  // Stored only.
  VozuDFeConversao::TVozuTipoImpressao TipoDABPE = VozuDFeConversao::TVozuTipoImpressao::tiSemGeracao;
  std::string Protocolo;
  bool Cancelada = false;

  bool ViaConsumidor = true;
  bool ImprimeNomeFantasia = false;
  bool ImprimeLogoLateral = false;

  // Without a ticket, the first of the component's.
  virtual void ImprimirDABPE(const TBPe* ABPe = nullptr);
  virtual void ImprimirDABPECancelado(const TBPe* ABPe = nullptr);
  virtual void ImprimirDABPEResumido(const TBPe* ABPe = nullptr);
  virtual void ImprimirDABPEPDF(const TBPe* ABPe = nullptr);
  virtual void ImprimirDABPEResumidoPDF(const TBPe* ABPe = nullptr);
  virtual void ImprimirEVENTO(const TBPe* ABPe = nullptr);
  virtual void ImprimirEVENTOPDF(const TBPe* ABPe = nullptr);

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
