// HSBC's return occurrences, remittance instructions read back and reasons.
// Texts as the bank publishes them.

#include "boleto/banks/tabelas/VozuBancoHSBCOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
constexpr auto kLeitura = TSentidoOcorrenciaCNAB::Leitura;
constexpr auto kEscrita = TSentidoOcorrenciaCNAB::Escrita;

// Codes read as a kind that writes another code are read-only rows; the
// text of a code is the text of its read row.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoLiquidado, "16-Titulo Pago em Cheque - Vinculado", kLeitura},
    {16, T::toRetornoTituloPagoEmCheque, "", kEscrita},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {31, T::toRetornoLiquidadoPorConta, "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "22-Titulo com Pagamento Cancelado", kLeitura},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {38, T::toRetornoLiquidadoSemRegistro, "38-Liquidação de título não registrado - em dinheiro"},
    {99, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada", kLeitura},
};

// The CNAB 400 instruction codes read back: the standard movements and the bank's own.
constexpr TOcorrenciaCNAB kRemessaAcrescentadas[] = {
    {8, T::toRemessaAlterarNumeroControle, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDiferencas{
    .Banco = "HSBC", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaAcrescentadas};
constexpr auto kRemessa = TabelaResolvida<kRemessaDiferencas>();

// The kinds the CNAB 400 detail writes a code for; any other registers.
constexpr TCodigoRemessaCNAB kInstrucoesAcrescentadas[] = {
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kInstrucoesDiferencas{
    .Banco = "HSBC", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kInstrucoesAcrescentadas};
constexpr auto kInstrucoes = TabelaResolvida<kInstrucoesDiferencas>();
}  // namespace

const std::span<const TCodigoRemessaCNAB> kInstrucoesRemessaHSBC = kInstrucoes;

// Reasons are Bic's list, the same in both layouts; a code without a text
// reads "<code> - Outros Motivos" (the bank's lookup writes the code).
const TOcorrenciasBanco kOcorrenciasHSBC{
    .RemessaDoCodigo = kRemessa,
    .Retorno240 = kRetorno,
    .Retorno400 = kRetorno,
    .RetornoDesconhecido = T::toRetornoOutrasOcorrencias,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivosBic,
    .Motivos400 = kMotivosBic,
};

}  // namespace vero::boleto
