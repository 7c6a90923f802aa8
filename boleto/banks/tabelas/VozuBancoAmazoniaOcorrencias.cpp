// Banco da Amazônia's remittance codes, return occurrences of both layouts and reasons.
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoAmazoniaOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Remittance instruction codes of the CNAB 240 segments; any other kind is "01".
// Read over the standard codes: the bank's rows replace or add.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaConcederDesconto, "07", "07"},
    {T::toRemessaCancelarDesconto, "08", "08"},
    {T::toRemessaCancelarInstrucaoProtesto, "10", "10"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12", "12"},
    {T::toRemessaDispensarJuros, "31", "31"},
};
// Acrescentadas is the one kind of difference given, so nothing is removed from the standard list.
// Each row repeats its code because the CNAB 240 and CNAB 400 columns are filled apart; here both
// agree, such as "31" and "31" for waiving interest.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banco da Amazônia", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
// The differences go in as a template argument, so they must be a compile-time constant and the
// merge is done while compiling. The type is left to auto because the length depends on the
// standard list, which can grow without an edit here.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// CNAB 240: the standard codes as they are.
constexpr auto& kRetorno240 = cnab::kRetorno240;

// Unlike the CNAB 240 codes, this is a complete table of the bank's own, not a set of differences.
// The rows are not in code order: 05 to 98 come first, then a second run from 02 to 44, so look
// through both before adding one. No code and no kind appears twice, which keeps the mapping one
// to one in both directions. Codes are integers and take no leading zero: 08 would be an invalid
// octal literal, and 010 would mean 8.
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {7, T::toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, T::toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, T::toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, T::toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {33, T::toRetornoDescontoRetificado, "33-Retificar desconto"},
    {34, T::toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {36, T::toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {37, T::toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {38, T::toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {46, T::toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, T::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoRegistroRecusado, "03-Comando recusado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório"},
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
};

// Reasons by kind: the standard lists, code 67 of the rejections as the
// bank publishes it; kinds that share a list name its first kind (below).
constexpr TMotivoCNAB kRejeicaoTrocada[] = {
    {T::toRetornoComandoRecusado, "67", "66-Título/carne rejeitado"},
};
// Trocadas swaps the text of a reason the standard list already has, matched by kind and code,
// where Acrescentadas would bring in a new one. The swapped row has code "67" but its text starts
// with "66-", so the code must come from the row's own field and never be worked out from the
// text.
constexpr TTabelaComDiferencas<TMotivoCNAB> kRejeicao{
    .Banco = "Banco da Amazônia", .Padrao = cnab::kMotivosRejeicao, .Trocadas = kRejeicaoTrocada};
// Joins six lists into one, of which the rejections alone differ from the standard. The rows keep
// the kinds the standard gives them. The standard lists are built-in arrays, which cannot be
// passed by value, so std::to_array turns them into std::array first; the resolved rejections go
// in as they are.
constexpr auto kMotivos = Juntar(TabelaResolvida<kRejeicao>(), std::to_array(cnab::kMotivosTarifa),
                                 std::to_array(cnab::kMotivosBaixa), std::to_array(cnab::kMotivosLiquidacao),
                                 std::to_array(cnab::kMotivosEntrada), std::to_array(cnab::kMotivosTipoCobranca));

// Kinds whose reasons are the list of another kind.
constexpr TMotivosDeCNAB kMotivosCompartilhados[] = {
    {T::toRetornoBaixaSolicitada, T::toRetornoBaixado},
    {T::toRetornoDebitoEmConta, T::toRetornoBaixado},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoEmCartorio, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoPorConta, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoSemRegistro, T::toRetornoLiquidado},
    {T::toRetornoTituloPagoEmCheque, T::toRetornoLiquidado},
};
}  // namespace

// Both layouts read the same reasons, so an edit to kMotivos shows in CNAB 240 and CNAB 400 alike,
// while the occurrence codes stay apart. For example, CNAB 400 code 7 gives
// toRetornoLiquidadoPorConta, and its reasons are then looked up under toRetornoLiquidado through
// the shared list. Members not named here keep their defaults, and those named must follow the
// order in which the struct declares them.
const TOcorrenciasBanco kOcorrenciasAmazonia{
    .CodigosRemessa = kCodigosRemessa,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kMotivosCompartilhados,
};

}  // namespace vero::boleto
