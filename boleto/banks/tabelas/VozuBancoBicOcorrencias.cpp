// Bic's remittance codes, return occurrences and rejection reasons. The
// reasons keep the bank's wording (the payer is the "sacado"), typos and
// the "=" and "70-" oddities included.

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// Instruction codes of the detail; any other kind is "01".
// Read over the standard codes: the bank's rows are added.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Bic", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// The same codes read back; any other registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {8, T::toRemessaAlterarNumeroControle, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Bic", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return occurrences. 99 reads as a refused entry, which writes back as 03.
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
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {99, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada", S::Leitura},
};
}  // namespace

const TOcorrenciasBanco kOcorrenciasBic{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .CodigoDesconhecido = "01",
    .Motivos240 = kMotivosBic,
    .Motivos400 = kMotivosBic,
};

}  // namespace vero::boleto
