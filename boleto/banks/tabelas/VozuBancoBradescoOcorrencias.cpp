// Bradesco's remittance codes, return occurrences of both layouts and reasons.
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoBradescoOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/banks/tabelas/VozuBancoBradescoListas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Return codes of both layouts; 66 is read as a settlement but never written.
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
    {66, T::toRetornoLiquidado, "06-Liquidação Normal", TSentidoOcorrenciaCNAB::Leitura},
};

// Codes with a meaning of their own in CNAB 240; none repeats a code of kRetornoComum, so which of
// the two tables is searched first does not change a read. The same number can mean something else
// in kRetorno400: 24 is toRetornoRetiradoDeCartorio here and toRetornoEntradaRejeitaCEPIrregular
// there, and 33 is a rateio change here and an alteration of other data there. Moving a row into
// the common table would therefore change the other layout.
// toRetornoRecebimentoInstrucaoSustarProtesto has 46 here besides 20 in kRetornoComum, so that
// kind alone does not settle a single code.
constexpr TOcorrenciaCNAB kRetorno240[] = {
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
    {43, T::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
    {44, T::toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, T::toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, T::toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, T::toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, T::toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// The CNAB 400 side of the same split, again with no code that kRetornoComum also holds. Several
// kinds appear in both layouts under different numbers: toRetornoComandoRecusado is 32 here and 26
// in kRetorno240, toRetornoRetiradoDeCartorio is 34 here and 24 there,
// toRetornoAcertoControleParticipante is 21 here and 41 there. Code that has turned the number
// into a kind can then treat both layouts alike, which is what lets a single reason list serve
// them. toRetornoBaixaRejeitada, code 27, comes from this table and not from the other two.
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

// Reasons: Bic's list, the payer named "Pagador", with the bank's own rows
// (the PIX ones among them).
constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "46", "46-Tipo/número de inscrição do pagador inválidos"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "88", "88-E-mail Pagador não lido no prazo 5 dias"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "91", "91-E-mail Pagador não recebido"},
    {T::toRetornoBaixaRejeitada, "15", "15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoComandoRecusado, "45", "45-Nome do Pagador não informado"},
    {T::toRetornoComandoRecusado, "46", "46-Tipo/número de inscrição do Pagador inválidos"},
    {T::toRetornoComandoRecusado, "47", "47-Endereço do Pagador não informado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "83", "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "84", "84-Cancelado pelo Pagador e baixado, conforme negociação"},
    {T::toRetornoOcorrenciasDoSacado, "78", "78-Pagador alega que faturamento e indevido"},
    {T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
    {T::toRetornoRegistroConfirmado, "45", "45-Nome do Pagador inválido"},
    {T::toRetornoRegistroConfirmado, "46", "46-Tipo/num. de inscrição do Pagador inválidos"},
    {T::toRetornoRegistroConfirmado, "47", "47-Endereço do Pagador não informado"},
    {T::toRetornoRegistroConfirmado, "69", "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {T::toRetornoRegistroConfirmado, "70", "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {T::toRetornoRegistroConfirmado, "75", "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {T::toRetornoRegistroConfirmado, "89", "89-Email pagador nao enviado - Titulo com debito automatico"},
    {T::toRetornoRegistroConfirmado, "90", "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
    {T::toRetornoRegistroRecusado, "46", "Tipo/numero inscricao pagador invalido"},
    {T::toRetornoRegistroRecusado, "47", "Endereco pagador nao informado"},
    {T::toRetornoRegistroRecusado, "69", "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {T::toRetornoRegistroRecusado, "70", "Debito nao agendado - Cedente nao autorizado pelo pagador"},
};
// A reason is identified by kind and code together, so a code may repeat under several kinds with
// its own text. P8 does so four times: under toRetornoRegistroConfirmado it speaks of a QR code
// concluded or removed, and under the two abatement kinds and the changed due date of one paid or
// cancelled. Codes are held as text, which lets P1 to P8 stand beside numeric ones such as 76. The
// four kinds used here come from codes 2, 12, 13 and 14 of kRetornoComum, so both layouts can
// reach these rows.
constexpr TMotivoCNAB kMotivosAcrescentados[] = {
    {T::toRetornoRegistroConfirmado, "76", "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {T::toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
    {T::toRetornoRegistroConfirmado, "P2", "P2-Registrado sem QR CODE PIX"},
    {T::toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida"},
    {T::toRetornoRegistroConfirmado, "P4", "P4-Chave Pix sem Cadastro no DICT"},
    {T::toRetornoRegistroConfirmado, "P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {T::toRetornoRegistroConfirmado, "P6", "P6-Identificador (TXID) em Duplicidade"},
    {T::toRetornoRegistroConfirmado, "P7", "P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {T::toRetornoRegistroConfirmado, "P8",
     "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {T::toRetornoAbatimentoCancelado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {T::toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {T::toRetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
};
// The base is another bank's list, so an edit to kMotivosBic reaches Bradesco wherever the rows
// above do not override it. Reworded rows belong in Trocadas and new ones in Acrescentadas; for
// example toRetornoComandoRecusado with 45 takes the Pagador wording from the first list, while P1
// comes from the second. The object must stay constexpr because it is passed as a template
// argument below, and its designated initializers must follow the order in which the struct
// declares its members.
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "Bradesco",
    .Padrao = kMotivosBic,
    .Trocadas = kMotivosTrocados,
    .Acrescentadas = kMotivosAcrescentados,
};
// The merge runs during compilation, so building the list costs nothing at run time and a change
// to Bic's rows or to the two lists above takes effect only by recompiling. At namespace scope the
// result has static storage and lasts for the whole program, as the two exported objects below
// need.
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();
}  // namespace

// The header's extern declaration gives this object external linkage; a namespace-scope const
// without it would be private to this source. Both layouts share kMotivos because reasons are
// keyed by kind: 26 in CNAB 240 and 32 in CNAB 400 both become toRetornoComandoRecusado, and
// reason 45 then gives "45-Nome do Pagador não informado" for either. Remittance codes come from
// one table with a column per layout, so toRemessaDispensarMulta is 15 in CNAB 240 and 01 in CNAB
// 400.
const TOcorrenciasBanco kOcorrenciasBradesco{
    .CodigosRemessa = listas_bradesco::kCodigosRemessa,
    .RemessaDoCodigo = listas_bradesco::kRemessaDoCodigo,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .RetornoComum = kRetornoComum,
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

// Built from the same list as both reason members above, so a changed text shows in Bradesco's own
// returns and in every reader of this name. It is const, not constexpr: other sources can read it
// at run time but cannot use its value in a constant expression, as a table merged at compile time
// would require.
const TTabelaMotivosCNAB kMotivosBradesco = kMotivos;

}  // namespace vero::boleto
