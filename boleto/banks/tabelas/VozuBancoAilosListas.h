/*
 * Holds one compile-time table that pairs a two-character settlement reason code with the text
 * shown for it, all of it under the settled kind. The code runs nothing itself: a bank's own table
 * file includes the header and joins the rows to its other reason lists, as BTG Pactual's does for
 * its settlement reasons. The namespace keeps the short alias and the table name from clashing
 * with another bank's lists. A change to a row reaches each bank that reads the list.
 */
#pragma once
// Ailos's CNAB 240 settlement reasons, the channel a title was paid
// through. BTG Pactual publishes the same list, so both banks read this one.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::listas_ailos {

using T = TVozuTipoOcorrencia;

// Being inline, the table is one object for the whole program however many files include it, and
// being constexpr it can go into tables built during compilation. Codes are text, so the leading
// zero counts: "01" is a code and "1" is not. They jump from "15" to "30", so a row's position
// does not give its code: "30" sits at index 15.
inline constexpr TMotivoCNAB kLiquidacao240[] = {
    {T::toRetornoLiquidado, "01", "01-Por Saldo"},
    {T::toRetornoLiquidado, "02", "02-Por Conta"},
    {T::toRetornoLiquidado, "03", "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {T::toRetornoLiquidado, "04", "04-Compensação Eletrônica"},
    {T::toRetornoLiquidado, "05", "05-Compensação Convencional"},
    {T::toRetornoLiquidado, "06", "06-Por Meio Eletrônico"},
    {T::toRetornoLiquidado, "07", "07-Após Feriado Local"},
    {T::toRetornoLiquidado, "08", "08-Em Cartório"},
    {T::toRetornoLiquidado, "09", "09-Comandada Banco"},
    {T::toRetornoLiquidado, "10", "10-Comandada Cliente Arquivo"},
    {T::toRetornoLiquidado, "11", "11-Comandada Cliente On-line"},
    {T::toRetornoLiquidado, "12", "12-Decurso Prazo - Cliente"},
    {T::toRetornoLiquidado, "13", "13-Decurso Prazo - Banco"},
    {T::toRetornoLiquidado, "14", "14-Protestado"},
    {T::toRetornoLiquidado, "15", "15-Título Excluído"},
    {T::toRetornoLiquidado, "30", "30-Liquidação no Guichê de Caixa em Cheque"},
    {T::toRetornoLiquidado, "31", "31-Liquidação em banco correspondente"},
    {T::toRetornoLiquidado, "32", "32-Liquidação Terminal de Auto-Atendimento"},
    {T::toRetornoLiquidado, "33", "33-Liquidação na Internet (Home banking)"},
    {T::toRetornoLiquidado, "34", "34-Liquidado Office Banking"},
    {T::toRetornoLiquidado, "35", "35-Liquidado Correspondente em Dinheiro"},
    {T::toRetornoLiquidado, "36", "36-Liquidado Correspondente em Cheque"},
    {T::toRetornoLiquidado, "37", "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

}  // namespace vero::boleto::listas_ailos
