// MoneyPlus's remittance codes, return occurrences of both layouts and
// reasons. The texts are the bank's own, kept as published; the rows marked
// "ours" have no published text and carry our wording in the bank's form.

#include "boleto/banks/tabelas/VozuBancoMoneyPlusOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/banks/tabelas/VozuBancoBradescoListas.h"
#include "boleto/banks/tabelas/VozuBancoSisprimeListas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Bradesco's remittance codes; the return lists of both layouts and the
// shared ones as Sisprime publishes them, but for CNAB 240's rows without a
// published text, which carry our wording. CNAB 240's own codes are read
// before the shared ones: the protest stop is written back as 46, not 20;
// 48 reads as a remittance kind.
constexpr TOcorrenciaCNAB kRetorno240Trocadas[] = {
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação da Instrução de Desconto"},  // ours
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Cancelamento do Desconto"},  // ours
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, "38-Prazo Limite de Recebimento Alterado"},  // ours
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, "39-Prazo Limite de Recebimento Dispensado"},  // ours
    {41, T::toRetornoAcertoControleParticipante, "41-Controle do Participante Alterado"},  // ours
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Dados do Pagador Alterados"},  // ours
    {43, T::toRetornoAlterarSacadorAvalista, "43-Dados do Sacador Avalista Alterados"},  // ours
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},  // ours
    {45, T::toRetornoChequeCompensado, "45-Título pago com cheque compensado"},  // ours
    {47, T::toRetornoProtestoImediatoFalencia, "47-Protesto para Fins Falimentares Confirmado"},  // ours
    {49, T::toRetornoTipoCobrancaAlterado, "49-Tipo de Cobrança Alterado"},  // ours
    {50, T::toRetornoChequePendenteCompensacao, "50-Título pago com cheque pendente de compensação"},  // ours
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},  // ours
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Baixa de Título Negativado sem Protesto"},  // ours
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRetorno240Diferencas{
    .Banco = "MoneyPlus", .Padrao = listas_sisprime::kRetorno240, .Trocadas = kRetorno240Trocadas};
constexpr auto kRetorno240 = TabelaResolvida<kRetorno240Diferencas>();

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
    .CodigosRemessa = listas_bradesco::kCodigosRemessa,
    .RemessaDoCodigo = listas_bradesco::kRemessaDoCodigo,
    .Retorno240 = kRetorno240,
    .Retorno400 = listas_sisprime::kRetorno400,
    .RetornoComum = listas_sisprime::kRetornoComum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
