#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

#include "documents/core/vknConversaoNFe.h"

namespace vero::documents::nfe::danfe {

TVozuNFeDANFCEClass::TVozuNFeDANFCEClass(vero::rtl::TComponent* AOwner) : TVozuDFeDANFeReport(AOwner) {}

void TVozuNFeDANFCEClass::SetImprimeEmUmaLinha(bool AValue) {
  if (AValue == fImprimeEmUmaLinha) return;
  fImprimeEmUmaLinha = AValue;
  if (AValue) fImprimeEmDuasLinhas = false;
}

void TVozuNFeDANFCEClass::SetImprimeEmDuasLinhas(bool AValue) {
  if (AValue == fImprimeEmDuasLinhas) return;
  fImprimeEmDuasLinhas = AValue;
  if (AValue) fImprimeEmUmaLinha = false;
}

std::string TVozuNFeDANFCEClass::ManterDescricaoPagamento(const TpagCollectionItem& aPagto) {
  // The brand table holds 28 names, bcVisa to bcOutros.
  const bool bandeiraNaTabela = static_cast<int>(aPagto.tBand) <= static_cast<int>(TvknBandeiraCartao::bcOutros);
  const std::string bandeira = bandeiraNaTabela ? vknConversaoNFe::BandeiraCartaoToDescStr(aPagto.tBand) : "";
  const std::string autorizacao = aPagto.cAut.empty() ? "" : "- Aut: " + aPagto.cAut;
  std::string result;
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaTipo))
    result += vknConversaoNFe::FormaPagamentoToDescricao(aPagto.tPag, aPagto.xPag) + " ";
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaBandeira)) result += bandeira + " ";
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaAutorizacao)) result += autorizacao;
  return result;
}

}  // namespace vero::documents::nfe::danfe
