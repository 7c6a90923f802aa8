#pragma once
// The instruction codes a remittance reads back to kinds, as Daycoval
// publishes them; Inter, BS2 and Vortx publish the same list. Any other code
// registers.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::listas_daycoval {

using T = TVozuTipoOcorrencia;

inline constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {8, T::toRemessaAlterarSeuNumero, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaCancelarInstrucaoProtesto, ""},
    {11, T::toRemessaProtestoFinsFalimentares, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {30, T::toRemessaExcluirSacadorAvalista, ""},
    {31, T::toRemessaOutrasAlteracoes, ""},
    {34, T::toRemessaBaixaporPagtoDiretoCedente, ""},
    {35, T::toRemessaCancelarInstrucao, ""},
    {37, T::toRemessaAlterarVencimentoSustarProtesto, ""},
    {38, T::toRemessaCedenteDiscordaSacado, ""},
    {47, T::toRemessaCedenteSolicitaDispensaJuros, ""},
};

}  // namespace vero::boleto::listas_daycoval
