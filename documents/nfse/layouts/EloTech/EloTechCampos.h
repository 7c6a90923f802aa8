#pragma once
// The EloTech 2.03 item and deduction sections of the note's INI form:
// "Itens" and "DadosDeducao", each followed by the item's number in three
// digits.

#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::elotech {

using I = TItemServicoCollectionItem;
using D = TDadosDeducao;
using P = IVozuNFSeXProvider;

// Numbers read as 0 when empty or no number.
inline constexpr TCampoIniNFSe<I> kItens[] = {
    IniTexto<&I::ItemListaServico>("ItemListaServico"),
    // Only read: the writer leaves the description to the service table.
    IniTexto<&I::xItemListaServico>("xItemListaServico", miSoLeitura),
    IniTexto<&I::CodigoCnae>("CodigoCnae"),
    IniMarcador<&I::Descricao>("Descricao"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &I::Tributavel>("Tributavel", "1"),
    IniDecimalRegional<&I::Quantidade>("Quantidade"),
    IniDecimalRegional<&I::ValorUnitario>("ValorUnitario"),
    IniDecimalRegional<&I::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimalRegional<&I::ValorTotal>("ValorTotal"),
};

inline constexpr TCampoIniNFSe<D> kDadosDeducao[] = {
    IniProvedor<&P::TipoDeducaoToStr, &P::StrToTipoDeducao, &D::TipoDeducao>("TipoDeducao"),
    IniTexto<&D::CpfCnpj>("CpfCnpj"),
    IniTexto<&D::NumeroNotaFiscalReferencia>("NumeroNotaFiscalReferencia"),
    IniDecimalRegional<&D::ValorTotalNotaFiscal>("ValorTotalNotaFiscal"),
    IniDecimalRegional<&D::PercentualADeduzir>("PercentualADeduzir"),
    IniDecimalRegional<&D::ValorADeduzir>("ValorADeduzir"),
};

}  // namespace vero::documents::nfse::elotech
