/*
 * Holds one constant list that ties each numeric return code to an occurrence kind and to the text
 * shown for it. It has no logic of its own: a bank's table takes the list by reference, as
 * kOcorrenciasC6 does through its RetornoComum member, so an edit to a row reaches each bank that
 * reads it. The short alias for the kinds lives in the nested namespace, which keeps it from
 * colliding with the aliases the including files declare for themselves.
 */
#pragma once
// C6 Bank's return occurrences, texts as published ("instruão" included).
// Pefisa publishes the same list, filing a few codes under other kinds, so
// both banks' tables read this one.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::listas_c6 {

using T = TVozuTipoOcorrencia;

// Codes and kinds are both unique here, so the list can be searched either way with one answer: 98
// gives toRetornoDespesasProtesto and that kind gives 98. That is why no row needs a direction
// mark. A new row that reuses a kind would end this. The number is held twice, as the key and at
// the start of the text, and the two must agree. Being inline, the array is one object however
// many files include it.
inline constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {5, T::toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {17, T::toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma instrução de não protestar"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {32, T::toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {35, T::toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {36, T::toRetornoCustasEdital, "36-Custas de Edital"},
    {37, T::toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {38, T::toRetornoTituloSustadoJudicialmente, "38-Título sustado judicialmente"},
    {65, T::toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {69, T::toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, T::toRetornoDevolvidoPeloCartorio, "71-Protesto cancelado pelo Cartório"},
    {75, T::toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {95, T::toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {96, T::toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Tarifa de sustação de protesto"},
    {98, T::toRetornoDespesasProtesto, "98-Tarifa de protesto"},
    {99, T::toRetornoCustasProtesto, "99-Custas de protesto"},
};

}  // namespace vero::boleto::listas_c6
