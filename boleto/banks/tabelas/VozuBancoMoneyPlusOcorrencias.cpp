// MoneyPlus's remittance codes, return occurrences of both layouts and
// reasons. The texts are the bank's own, kept as published; the rows marked
// "ours" have no published text and carry our wording in the bank's form.

#include "boleto/banks/tabelas/VozuBancoMoneyPlusOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Remittance instruction codes: kind, CNAB 240, CNAB 400; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
};
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "MoneyPlus", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Remittance codes read back, one table for both layouts; any other code registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {3, T::toRemessaProtestoFinsFalimentares, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {22, T::toRemessaTransfCessaoCreditoIDProd10, ""},
    {23, T::toRemessaTransferenciaCarteira, ""},
    {24, T::toRemessaDevTransferenciaCarteira, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {68, T::toRemessaAcertarRateioCredito, ""},
    {69, T::toRemessaCancelarRateioCredito, ""},
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "MoneyPlus", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return codes that mean the same, with the same text, in both layouts.
constexpr TOcorrenciaCNAB kRetornoComum[] = {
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

// CNAB 240's own codes, read before the shared ones: the protest stop is
// written back as 46, not 20; 48 reads as a remittance kind.
constexpr TOcorrenciaCNAB kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},  // ours
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação da Instrução de Desconto"},  // ours
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Cancelamento do Desconto"},  // ours
    {15, T::toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, T::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},  // ours
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},  // ours
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, "38-Prazo Limite de Recebimento Alterado"},  // ours
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, "39-Prazo Limite de Recebimento Dispensado"},  // ours
    {40, T::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, T::toRetornoAcertoControleParticipante, "41-Controle do Participante Alterado"},  // ours
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Dados do Pagador Alterados"},  // ours
    {43, T::toRetornoAlterarSacadorAvalista, "43-Dados do Sacador Avalista Alterados"},  // ours
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},  // ours
    {45, T::toRetornoChequeCompensado, "45-Título pago com cheque compensado"},  // ours
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, T::toRetornoProtestoImediatoFalencia, "47-Protesto para Fins Falimentares Confirmado"},  // ours
    {48, T::toRemessaTransferenciaCarteira,
     "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, T::toRetornoTipoCobrancaAlterado, "49-Tipo de Cobrança Alterado"},  // ours
    {50, T::toRetornoChequePendenteCompensacao, "50-Título pago com cheque pendente de compensação"},  // ours
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},  // ours
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},  // ours
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},  // ours
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Baixa de Título Negativado sem Protesto"},  // ours
};

constexpr TOcorrenciaCNAB kRetorno400[] = {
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

// Reasons, both layouts: Bic's list, with the write-off reason 77 worded
// as 70 and the DDA payer among the confirmed entries.
constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
};
constexpr TMotivoCNAB kMotivosAcrescentados[] = {
    {T::toRetornoRegistroConfirmado, "76", "76-Sacado Eletrônico DDA"},  // ours
};
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "MoneyPlus",
    .Padrao = kMotivosBic,
    .Trocadas = kMotivosTrocados,
    .Acrescentadas = kMotivosAcrescentados,
};
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();
}  // namespace

const TOcorrenciasBanco kOcorrenciasMoneyPlus{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .RetornoComum = kRetornoComum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
