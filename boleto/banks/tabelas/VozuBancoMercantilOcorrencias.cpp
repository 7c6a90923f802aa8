// Banco Mercantil's remittance codes and return occurrences (CNAB 400).
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoMercantilOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Instruction codes of the detail; any other kind is "01".
// Read over the standard codes: the bank's rows replace or add.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};
// Only additions are given here. A row that replaced a standard one would go in .Trocadas, as
// MoneyPlus does for its return list.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banco Mercantil", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
// The merge runs at compile time, because the description is a template argument and must be a
// constant expression. kOcorrenciasMercantil has to take this result, since the four added rows
// alone would lose the standard codes.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Instruction codes read back; 7, 10, 34 and 90 are never written, and 08
// reads as a registration.
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {10, T::toRemessaNaoProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {34, T::toRemessaBaixaporPagtoDiretoCedente, ""},
    {90, T::toRemessaOutrasAlteracoes, ""},
};
// Numbers 18, 19 and 31 mirror the added write rows, so a change to one of those codes must be
// made in both lists.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Banco Mercantil", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
// This is the reading counterpart of kCodigosRemessa, merged separately. Nothing here derives one
// from the other.
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return codes are a separate number space from remittance codes: 31 is "Baixa franco de
// pagamento" here but toRemessaOutrasOcorrencias in the tables above. Each code and each kind
// occurs once, so a search by either finds at most one row.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "Entrada confirmada"},
    {3, T::toRetornoRegistroRecusado, "Entrada rejeitada"},
    {4, T::toRetornoBaixaTransferenciaParaDesconto, "Transferência de contrato"},
    {6, T::toRetornoLiquidado, "Liquidado"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {10, T::toRetornoBaixadoViaArquivo, "Baixa pedido do cedente"},
    {12, T::toRetornoAbatimentoConcedido, "Abatimento/Desconto concedido"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento/Desconto cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Alteração de vencimento"},
    {15, T::toRetornoLiquidadoEmCartorio, "Liquidado em cartório"},
    {16, T::toRetornoChequePendenteCompensacao, "Liquidado com cheque a compensar"},
    {19, T::toRetornoProtestado, "Alteração de instrução protesto"},
    {22, T::toRetornoAlteracaoSeuNumero, "Alteração de seu número"},
    {23, T::toRetornoDebitoEmConta, "Liquidado por débito em conta"},
    {24, T::toRetornoLiquidadoPorConta, "Liquidado pelo Banco Correspondente"},
    {31, T::toRetornoBaixadoFrancoPagamento, "Baixa franco de pagamento"},
    {55, T::toRetornoAlteracaoInstrucao, "Instrução codificada"},
    {56, T::toRetornoSustacaoSolicitada, "Sustar protesto e manter em carteira"},
    {65, T::toRetornoSegundaViaInstrumentoProtesto, "Emissão de Segunda via de aviso"},
    {83, T::toRetornoTarifaInstrucao, "Cobrança automática de tarifas"},
    {85, T::toRetornoBaixaPorProtesto, "Baixa de título protestado"},
};
}  // namespace

// The header's extern declaration gives this const object external linkage; without it the name
// would be local to this translation unit. A return code with no row, such as 5, has
// toTipoOcorrenciaNenhum as its fallback kind, where Nordeste sets a fallback code instead.
// Designated initialisers must stay in the order the fields are declared.
const TOcorrenciasBanco kOcorrenciasMercantil{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = TVozuTipoOcorrencia::toTipoOcorrenciaNenhum,
};

}  // namespace vero::boleto
