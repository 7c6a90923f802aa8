// Sulcredi's remittance codes, return occurrences and rejection reasons.
// The reasons are the list Bic publishes, the payer named "Sacado", with
// one row of its own.

#include "boleto/banks/tabelas/VozuBancoSulcrediOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"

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
    {T::toRemessaConcederDesconto, "07", "07"},
    {T::toRemessaCancelarDesconto, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaSustarProtestoBaixarTitulo, "10", "10"},
    {T::toRemessaSustarProtestoManterCarteira, "11", "11"},
    {T::toRemessaAlterarJurosMora, "12", "12"},
    {T::toRemessaDispensarJuros, "13", "13"},
    {T::toRemessaAlterarMulta, "14", "14"},
    {T::toRemessaDispensarMulta, "15", "15"},
    {T::toRemessaAlterarDesconto, "16", "16"},
    {T::toRemessaNaoConcederDesconto, "17", "17"},
    {T::toRemessaAlterarValorAbatimento, "18", "18"},
    {T::toRemessaAlterarPrazoLimiteRecebimento, "19", "19"},
    {T::toRemessaDispensarPrazoLimiteRecebimento, "20", "20"},
    {T::toRemessaAlterarNumeroTituloBeneficiario, "21", "21"},
    {T::toRemessaAlterarNumeroControle, "22", "22"},
    {T::toRemessaAlterarDadosPagador, "23", "23"},
    {T::toRemessaAlterarDadosSacadorAvalista, "24", "24"},
    {T::toRemessaRecusaAlegacaoPagador, "30", "30"},
    {T::toRemessaAlterarOutrosDados, "31", "31"},
    {T::toRemessaAlterarDadosRateioCredito, "33", "33"},
    {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34", "34"},
    {T::toRemessaPedidoDesagendamentoDebietoAutom, "35", "35"},
    {T::toRemessaAlterarProtestoDevolucao, "40", "40"},
    {T::toRemessaAlterarEspecieTitulo, "42", "42"},
    {T::toRemessaTransferenciaCarteira, "43", "43"},
    {T::toRemessaAlterarContratoCobran, "44", "44"},
    {T::toRemessaNegativacaoSemProtesto, "45", "45"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "46"},
    {T::toRemessaAlterarValorTitulo, "47", "47"},
    {T::toRemessaAlterarValorMinimo, "48", "48"},
    {T::toRemessaAlterarValorMaximo, "49", "49"},
    {T::toRemessaHibrido, "61", "61"},
};

// The same pairs read back; any other code registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {3, T::toRemessaProtestoFinsFalimentares, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaConcederDesconto, ""},
    {8, T::toRemessaCancelarDesconto, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaSustarProtestoBaixarTitulo, ""},
    {11, T::toRemessaSustarProtestoManterCarteira, ""},
    {12, T::toRemessaAlterarJurosMora, ""},
    {13, T::toRemessaDispensarJuros, ""},
    {14, T::toRemessaAlterarMulta, ""},
    {15, T::toRemessaDispensarMulta, ""},
    {16, T::toRemessaAlterarDesconto, ""},
    {17, T::toRemessaNaoConcederDesconto, ""},
    {18, T::toRemessaAlterarValorAbatimento, ""},
    {19, T::toRemessaAlterarPrazoLimiteRecebimento, ""},
    {20, T::toRemessaDispensarPrazoLimiteRecebimento, ""},
    {21, T::toRemessaAlterarNumeroTituloBeneficiario, ""},
    {22, T::toRemessaAlterarNumeroControle, ""},
    {23, T::toRemessaAlterarDadosPagador, ""},
    {24, T::toRemessaAlterarDadosSacadorAvalista, ""},
    {30, T::toRemessaRecusaAlegacaoPagador, ""},
    {31, T::toRemessaAlterarOutrosDados, ""},
    {33, T::toRemessaAlterarDadosRateioCredito, ""},
    {34, T::toRemessaPedidoCancelamentoDadosRateioCredito, ""},
    {35, T::toRemessaPedidoDesagendamentoDebietoAutom, ""},
    {40, T::toRemessaAlterarProtestoDevolucao, ""},
    {42, T::toRemessaAlterarEspecieTitulo, ""},
    {43, T::toRemessaTransferenciaCarteira, ""},
    {44, T::toRemessaAlterarContratoCobran, ""},
    {45, T::toRemessaNegativacaoSemProtesto, ""},
    {46, T::toRemessaBaixaTituloNegativadoSemProtesto, ""},
    {47, T::toRemessaAlterarValorTitulo, ""},
    {48, T::toRemessaAlterarValorMinimo, ""},
    {49, T::toRemessaAlterarValorMaximo, ""},
    {61, T::toRemessaHibrido, ""},
};

// Bic's reasons, one text keyed 77 but numbered 70.
constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
};
// Sulcredi has no full list of its own here: it starts from kMotivosBic and adds only the rows in
// kMotivosTrocados, so an edit to Bic's reasons reaches this bank too. A text that should differ
// for Sulcredi alone belongs in kMotivosTrocados, with the kind and code it answers to. The key
// and the number inside the text are separate: the one row is found under "77" while its text
// shows 70, so the code must not be taken from the start of the text. The object is a template
// argument below and has to remain a constant expression.
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "Sulcredi", .Padrao = kMotivosBic, .Trocadas = kMotivosTrocados};
// The merge is done at compile time, so no start-up work or initialization order is involved, and
// everything it reads from the two lists has to be a compile-time constant. A row that cannot be
// resolved that way stops the build instead of failing while a return is being read. The result is
// an object of its own at namespace scope, so it lives as long as the program and the table below
// can refer to it at any time.
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();
}  // namespace

// The two remittance tables have to be kept in step: the first goes from kind to code, the second
// from code to kind. toRemessaProtestar, for instance, writes "09" in either layout, and 9 reads
// back as toRemessaProtestar. A new instruction needs a row in both, or it would be written with
// its code and read back as something else. Both layouts get the same kMotivos, so a changed
// reason shows in 240 and 400 alike. The header has to be included above: its extern declaration
// gives this const external linkage, without which other units could not link to it.
const TOcorrenciasBanco kOcorrenciasSulcredi{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    // Bic's return codes; any other code is another occurrence, and any kind
    // without a code of its own answers "02".
    .RetornoComum = kRetornoBic,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
