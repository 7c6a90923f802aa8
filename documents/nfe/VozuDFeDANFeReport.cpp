#include "documents/nfe/VozuDFeDANFeReport.h"

#include <cmath>
#include <limits>

namespace vero::documents::nfe {

using vero::rtl::Currency;

namespace {

bool IndiceValido(const TNFe& NFe, int Index) { return Index >= 0 && Index < NFe.det.Count(); }

// Multiplies by 10,000 and rounds to the nearest integer, ties to even (the
// default rounding mode). Only the two outermost raw values can round past
// the 64-bit range; they are held at its ends.
Currency DoubleParaCurrency(double valor) {
  double escalado = std::nearbyint(valor * static_cast<double>(Currency::Scale));
  constexpr double limite = 9223372036854775808.0;  // 2^63
  if (escalado >= limite) return Currency::FromRaw(std::numeric_limits<int64_t>::max());
  if (escalado < -limite) return Currency::FromRaw(std::numeric_limits<int64_t>::min());
  return Currency::FromRaw(static_cast<int64_t>(escalado));
}

}  // namespace

// The relief passes through a double and back, which gives every stored
// amount below 10^11 back unchanged.
Currency TVozuDFeDANFeReport::Desoneracao(Currency vICMSDeson) const {
  if (!exibeICMSDesoneradoComoDesconto_) return Currency();
  return DoubleParaCurrency(vICMSDeson.ToDouble());
}

Currency TVozuDFeDANFeReport::DescontoItem(const TDetCollectionItem& Item) const {
  return Item.prod.vDesc + Desoneracao(Item.imposto.ICMS.vICMSDeson);
}

double TVozuDFeDANFeReport::ValorLiquidoItem(const TNFe& NFe, int Index, uint8_t Componentes) const {
  if (!IndiceValido(NFe, Index)) return 0;
  const TDetCollectionItem& item = *NFe.det.Items(Index);
  Currency valor = item.prod.vProd;
  if ((Componentes & (cFreteSeguro | cFreteSeguroTotal)) != 0) valor += item.prod.vFrete + item.prod.vSeg;
  if ((Componentes & cOutros) != 0) valor += item.prod.vOutro;
  if ((Componentes & cDesconto) != 0) valor -= DescontoItem(item);
  return valor.ToDouble();
}

double TVozuDFeDANFeReport::ValorDescontoNota(const TNFe& NFe) const {
  const TICMSTot& tot = NFe.total.ICMSTot;
  return (tot.vDesc + Desoneracao(tot.vICMSDeson)).ToDouble();
}

double TVozuDFeDANFeReport::ValorDescontoItem(const TNFe& NFe, int Index) const {
  if (!IndiceValido(NFe, Index)) return 0;
  return DescontoItem(*NFe.det.Items(Index)).ToDouble();
}

double TVozuDFeDANFeReport::ValorLiquidoItemCompleto(const TNFe& NFe, int Index) const {
  return ValorLiquidoItem(NFe, Index, cFreteSeguro | cDesconto | cOutros | cFreteSeguroTotal);
}

}  // namespace vero::documents::nfe
