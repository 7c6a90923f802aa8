#pragma once
// Bradesco's remittance codes, written and read back. MoneyPlus publishes
// the same codes, so both banks' tables read these.

#include "boleto/core/OcorrenciasPadraoCNAB.h"
#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::listas_bradesco {

using T = TVozuTipoOcorrencia;

// Remittance instruction codes: kind, CNAB 240, CNAB 400; any other kind is "01".
// Read over the standard codes: the bank's rows replace or add.
inline constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
};
inline constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Bradesco", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
inline constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Remittance codes read back, both layouts; any other code registers.
// Read over the standard codes: the bank's rows replace or add.
inline constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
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
inline constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Bradesco", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
inline constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

}  // namespace vero::boleto::listas_bradesco
