#pragma once
// A BP-e component as the receipt sees it: tickets, the printed event and
// the linked receipt; each test program gives its own addresses.

#include <memory>
#include <vector>

#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/core/dfe/VozuDFe.h"

namespace vero::documents::bpe::dabpe {

class ComponenteDABPeDeTeste : public TVozuDFe, public IComponenteBPeDABPE {
 public:
  int QuantidadeBilhetes() const override { return static_cast<int>(bilhetes.size()); }
  const TBPe& BilheteBPe(int i) const override { return *bilhetes.at(i); }
  const TEventoBPe* EventoBPeImpressao() const override { return evento.get(); }
  TConfiguracoesBPe& ConfiguracoesBPe() override { return static_cast<TConfiguracoesBPe&>(Configuracoes()); }
  IBPeDABPE* DABPE() const override { return dabpe; }
  void SetDABPE(IBPeDABPE* AValue) override {
    if (AValue == dabpe) return;
    IBPeDABPE* antigo = dabpe;
    dabpe = AValue;
    if (antigo != nullptr && antigo->DedoVAd() == this) antigo->SetDedoVAd(nullptr);
    if (AValue != nullptr) AValue->SetDedoVAd(this);
  }

  std::vector<std::unique_ptr<TBPe>> bilhetes;
  std::unique_ptr<TEventoBPe> evento;
  IBPeDABPE* dabpe = nullptr;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return std::make_unique<TConfiguracoesBPe>(this); }
};

}  // namespace vero::documents::bpe::dabpe
