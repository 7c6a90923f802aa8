// Credisan's tables, texts as the bank gives them.

#include "boleto/banks/tabelas/VozuBancoCredisanOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Serves both layouts, so an edit here changes CNAB 240 and CNAB 400 returns together. Automatic
// and requested write-offs stay apart as codes 9 and 10, and a refused command is code 3. Numbers
// with no row, such as 7 or 8, fall to the RetornoDesconhecido value below.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferencia de Carteira - Entrada"},
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, T::toRetornoEntradaEmCartorio, "23-Encaminhamento para protesto"},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoConfirmacaoAlteracaoJurosMora, "27-Confirmação de Alteração de Dados"},
    {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30-Alteração de Dados Rejeitada"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Mirrors kCodigosDetalhe in the other direction, with the same 14 kinds and codes. Change both
// together, or an instruction would be written with one code and read back as another kind. The
// texts are empty because the kind is the whole answer here.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {3, T::toRemessaDebitarEmConta, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
    {30, T::toRemessaRecusaAlegacaoSacado, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {34, T::toRemessaBaixaporPagtoDiretoCedente, ""},
};

// Both columns hold the same code, so it does not matter which of them a writer takes. For
// example, toRemessaProtestar is written as "09", and kRemessaDoCodigo turns 9 back into
// toRemessaProtestar. Code "01" has no row.
constexpr TCodigoRemessaCNAB kCodigosDetalhe[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaDebitarEmConta, "03", "03"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaAlterarControleParticipante, "07", "07"},
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    {T::toRemessaDispensarJuros, "11", "11"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12", "12"},
    {T::toRemessaRecusaAlegacaoSacado, "30", "30"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
    {T::toRemessaBaixaporPagtoDiretoCedente, "34", "34"},
};
}  // namespace

// A non-owning view of the private array, valid for the whole run because the array is static. The
// header's extern declaration makes it visible to other files.
const std::span<const TCodigoRemessaCNAB> kCodigosDetalheCredisan = kCodigosDetalhe;

// The reason members are left out and keep their defaults, as no reason lists are defined for this
// bank. A return code without a row yields toTipoOcorrenciaNenhum.
const TOcorrenciasBanco kOcorrenciasCredisan{
    .RemessaDoCodigo = kRemessaDoCodigo,
    .Retorno240 = kRetorno,
    .Retorno400 = kRetorno,
    .RetornoDesconhecido = T::toTipoOcorrenciaNenhum,
};

}  // namespace vero::boleto
