/*
 * Compile-time tables that turn the codes of Sisprime's CNAB files into occurrence kinds and
 * texts. Return codes are split into the rows of each layout and the rows both share, so a full
 * layout is its own list together with kRetornoComum. Reasons are not written out in full: they
 * start from Bic's list, take eight reworded rows and one new one, and are joined into kMotivos
 * when the program is compiled. kOcorrenciasSisprime picks the tables up from here and uses the
 * same reasons for both layouts. An edit here therefore reaches each bank that reads these lists.
 */
#pragma once
// The occurrence, remittance and reason lists Sisprime publishes, texts as
// the bank publishes them (typos included). Uniprime publishes the same
// lists but for a few reason rows, so both banks' tables read these.

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::listas_sisprime {

using T = TVozuTipoOcorrencia;

// Rows valid in CNAB 240 only. Seven codes, 15, 24, 25, 27, 33, 34 and 40, also stand in
// kRetorno400 with another kind: 15 is toRetornoBaixadoFrancoPagamento here but
// toRetornoLiquidadoEmCartorio there. The layout must therefore be known before a code is looked
// up.
inline constexpr TOcorrenciaCNAB kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, T::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, T::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, T::toRetornoAcertoControleParticipante, "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, T::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, T::toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, T::toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, T::toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, T::toRemessaTransferenciaCarteira, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, T::toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, T::toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// Rows valid in CNAB 400 only. The same event can have another number than in CNAB 240: a refused
// instruction is 32 here and 26 there, and a title withdrawn from the notary is 34 here and 24
// there. Never copy a row across by its kind alone.
inline constexpr TOcorrenciaCNAB kRetorno400[] = {
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, T::toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, T::toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, T::toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, T::toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

// None of these codes appears in kRetorno240 or kRetorno400, so it makes no difference which list
// is searched first. Before adding a row, check that its code is free in both of them; 15, for
// instance, could not move here because the layouts disagree on it.
inline constexpr TOcorrenciaCNAB kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, T::toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};

// Written out whole rather than as differences from the standard list, so a change to that list
// does not reach it. Codes are not interchangeable between banks: 18 and 19 are two different
// cancellations here, while Sofisa reads 18 as toRemessaCancelarInstrucaoProtesto, the kind that
// has 19 in this table.
inline constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {3, T::toRemessaProtestoFinsFalimentares, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {22, T::toRemessaTransfCessaoCreditoIDProd10, ""},
    {23, T::toRemessaTransferenciaCarteira, ""},
    {24, T::toRemessaDevTransferenciaCarteira, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {68, T::toRemessaAcertarRateioCredito, ""},
    {69, T::toRemessaCancelarRateioCredito, ""},
};

// Reason texts by kind: Bic's list, but for the rows the bank words its own way.
inline constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "53", "53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "54", "54-Sacador/avalista não informado"},
    // The bank numbers this text 70 although its code is 77.
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoComandoRecusado, "53", "53-Tipo de inscrição do sacador avalista inválidos"},
    {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no banco cedente"},
    {T::toRetornoRegistroConfirmado, "53", "53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {T::toRetornoRegistroConfirmado, "54", "54-Sacador/avalista não informado"},
    {T::toRetornoRegistroRecusado, "45", "Nome do pagador nao informado"},
};
// A reason that Bic's list lacks goes here, and one that it has with other words goes in
// kMotivosTrocados.
inline constexpr TMotivoCNAB kMotivosAcrescentados[] = {
    {T::toRetornoRegistroConfirmado, "27", "27-Valor/taxa de juros mora inválido"},
};
// A reason is identified by kind and code together. Code 53 alone would not do: kMotivosTrocados
// holds it under three kinds, each with its own text.
inline constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "Sisprime",
    .Padrao = kMotivosBic,
    .Trocadas = kMotivosTrocados,
    .Acrescentadas = kMotivosAcrescentados,
};
// Being inline, this is one and the same object in each source file that includes the header,
// rather than a copy per file.
inline constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();

}  // namespace vero::boleto::listas_sisprime
