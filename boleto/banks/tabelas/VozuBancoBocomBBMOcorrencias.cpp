// BOCOM BBM's remittance codes, return occurrences and reasons: one table
// for both layouts. The reasons are Bradesco's with the bank's own rows.

#include "boleto/banks/tabelas/VozuBancoBocomBBMOcorrencias.h"

#include <vector>

#include "boleto/banks/tabelas/VozuBancoBradescoListas.h"
#include "boleto/banks/tabelas/VozuBancoBradescoOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Kind, CNAB 240 code, CNAB 400 code; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaProtestoFinsFalimentares, "03", "03"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaAlterarControleParticipante, "07", "07"},
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaAlterarValorTitulo, "20", "20"},
    {T::toRemessaTransferenciaCarteira, "23", "23"},
    {T::toRemessaDevTransferenciaCarteira, "24", "24"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};

// Return codes; any other code is another occurrence, any other kind has
// no code and no text. The bank's list names more codes (11 to 14, 16, 18
// to 23, 25, 33, 34, 40, 55, 68, 69, 73, 74), but no kind reads them and
// their texts are never reached.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

// Bradesco's reasons without its PIX rows (a code that is no number reads
// as 999 here) and its tariff 110, with the bank's own rows.
constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoDebitoTarifas, "55", "55-Tarifa tentativa cons deb aut"},
};
constexpr TMotivoCNAB kMotivosAcrescentados[] = {
    {T::toRetornoComandoRecusado, "97", "97-Instrução não permitida título negativado"},
    {T::toRetornoComandoRecusado, "98", "98-Inclusão Bloqueada face a determinação Judicial"},
    {T::toRetornoComandoRecusado, "99", "99-Telefone beneficiário não informado / inconsistente"},
};
constexpr TDiferencas<TMotivoCNAB>::Chave kMotivosRemovidos[] = {
    {T::toRetornoRegistroConfirmado, "P1"}, {T::toRetornoRegistroConfirmado, "P2"},
    {T::toRetornoRegistroConfirmado, "P3"}, {T::toRetornoRegistroConfirmado, "P4"},
    {T::toRetornoRegistroConfirmado, "P5"}, {T::toRetornoRegistroConfirmado, "P6"},
    {T::toRetornoRegistroConfirmado, "P7"}, {T::toRetornoRegistroConfirmado, "P8"},
    {T::toRetornoAbatimentoCancelado, "P8"}, {T::toRetornoAbatimentoConcedido, "P8"},
    {T::toRetornoVencimentoAlterado, "P8"},  {T::toRetornoDebitoTarifas, "110"},
};

std::vector<TMotivoCNAB> Motivos() {
  const TTabelaComDiferencas<TMotivoCNAB> t{.Banco = "BocomBBM",
                                            .Padrao = kMotivosBradesco,
                                            .Trocadas = kMotivosTrocados,
                                            .Acrescentadas = kMotivosAcrescentados,
                                            .Removidas = kMotivosRemovidos};
  std::vector<TMotivoCNAB> saida(ResolverDiferencas(t));
  ResolverDiferencas(t, saida.data());
  return saida;
}
// Bradesco's table is constant data, so it is complete when this is built.
const std::vector<TMotivoCNAB> kMotivos = Motivos();
}  // namespace

const TOcorrenciasBanco kOcorrenciasBocomBBM{
    .CodigosRemessa = kCodigosRemessa,
    // Bradesco's codes read back; any other code registers.
    .RemessaDoCodigo = listas_bradesco::kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
