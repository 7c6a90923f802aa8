#pragma once
// The settings classes between the DANFE report base and the printers. This
// one is the DANFC-e's (the NFC-e consumer receipt): paper, items, side
// layouts, one- or two-line items and the parts of a payment's description.

#include <set>
#include <string>

#include "documents/nfe/VozuDFeDANFeReport.h"

namespace vero::documents::nfe::danfe {

enum class TDescricaoPagamento : uint8_t { icaTipo, icaBandeira, icaAutorizacao };
using TDescricaoPagamentos = std::set<TDescricaoPagamento>;

class TVozuNFeDANFCEClass : public TVozuDFeDANFeReport {
 public:
  explicit TVozuNFeDANFCEClass(vero::rtl::TComponent* AOwner = nullptr);

  std::string ClassName() const override { return "TVozuNFeDANFCEClass"; }

  int EspacoFinal = 38;
  int LarguraBobina = 302;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeItens = true;
  bool ViaConsumidor = false;
  // Change printed when the note carries none.
  Currency vTroco;
  bool ImprimeQRCodeLateral = false;
  bool ImprimeLogoLateral = false;
  TDescricaoPagamentos DescricaoPagamentos{TDescricaoPagamento::icaTipo, TDescricaoPagamento::icaBandeira};
  bool FormularioContinuo = false;
  bool FormatarNumeroDocumento = true;

  bool ImprimeEmUmaLinha() const { return fImprimeEmUmaLinha; }
  // Switching one on switches the other off.
  void SetImprimeEmUmaLinha(bool AValue);
  bool ImprimeEmDuasLinhas() const { return fImprimeEmDuasLinhas; }
  void SetImprimeEmDuasLinhas(bool AValue);

  // Form, brand and authorisation of one payment, as DescricaoPagamentos asks.
  virtual std::string ManterDescricaoPagamento(const TpagCollectionItem& aPagto);

 private:
  bool fImprimeEmUmaLinha = false;
  bool fImprimeEmDuasLinhas = false;
};

}  // namespace vero::documents::nfe::danfe
