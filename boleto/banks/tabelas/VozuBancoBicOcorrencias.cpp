// Bic's remittance codes, return occurrences and rejection reasons. The
// reasons keep the bank's wording (the payer is the "sacado"), typos and
// the "=" and "70-" oddities included.

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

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

}  // namespace

const TOcorrenciasBanco kOcorrenciasBic{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetornoBic,
    .CodigoDesconhecido = "01",
    .Motivos240 = kMotivosBic,
    .Motivos400 = kMotivosBic,
};

}  // namespace vero::boleto
