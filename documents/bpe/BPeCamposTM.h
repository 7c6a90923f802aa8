#pragma once
// The BP-e TM groups described once: the vehicles, their trips with the
// trip's components, and the totals. The attributes idEqpCont and nViagem
// and the counters' pair condition stay in the writer.

#include "documents/bpe/BPeCampos.h"

namespace vero::documents::bpe::campos {

inline constexpr TDescricaoCampo<TdetBPeTMCollectionItem> kDetBPeTM[] = {
    {"UFIniViagem", "#44", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TdetBPeTMCollectionItem::UFIniViagem>(), "UF de inicio de Viagem"},
    {"UFFimViagem", "#45", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TdetBPeTMCollectionItem::UFFimViagem>(), "UF de fim de Viagem"},
    {"placa", "#46", F::fcTexto, 7, 7, 0, D::Formato, Membro<&TdetBPeTMCollectionItem::placa>(), "Placa do Veículo"},
    {"prefixo", "#47", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TdetBPeTMCollectionItem::prefixo>(), "Prefixo da Linha"},
};

// The two counters only when one of them is filled.
inline constexpr TDescricaoCampo<TdetCollectionItem> kDet[] = {
    {"cMunIni", "#50", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TdetCollectionItem::cMunIni>(), "Código do Municipio de Inicio"},
    {"cMunFim", "#51", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TdetCollectionItem::cMunFim>(), "Código do Municipio de Fim"},
    {"nContInicio", "#52", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TdetCollectionItem::nContInicio>(), "Contador início da viagem"},
    {"nContFim", "#53", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TdetCollectionItem::nContFim>(), "Contador fim da viagem"},
    {"qPass", "#54", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TdetCollectionItem::qPass>(), "Quantidade de Passagens da viagem"},
    {"vBP", "#55", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TdetCollectionItem::vBP>(), "Valor do Bilhete de Passagem"},
};

inline constexpr TDescricaoCampo<TdetCompCollectionItem> kDetComp[] = {
    {"xNome", "#123", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TdetCompCollectionItem::xNome>(), "Tipo de Componente"},
    {"qComp", "#124", F::fcInteiro, 5, 5, 1, D::Formato, Membro<&TdetCompCollectionItem::qComp>(), "Quantidade do componente"},
};

inline constexpr TDescricaoCampo<Ttotal> kTotal[] = {
    {"qPass", "#86", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&Ttotal::qPass>(), "Quantidade de Passagens da viagem"},
    {"vBP", "#87", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttotal::vBP>(), "Valor do Bilhete de Passagem"},
};
inline constexpr TDescricaoCampo<Ttotal> kICMSTot[] = {
    {"vBC", "#89", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttotal::vBC>(), "Valor da BC do ICMS"},
    {"vICMS", "#257", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttotal::vICMS>(), "Valor do ICMS"},
};
// After IBSCBSTot.
inline constexpr TDescricaoCampo<Ttotal> kTotalDFe[] = {
    {"vTotDFe", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&Ttotal::vTotDFe>(), "Valor total do documento fiscal"},
};

}  // namespace vero::documents::bpe::campos
