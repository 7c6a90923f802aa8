// Banco Fibra's tables. The texts are the bank's own, kept as published
// ("instruão" included). A kind's code is the code that reads as it, so
// the text of a kind is the text of that code; codes read as no kind of
// their own keep their texts but no kind reaches them.

#include "boleto/banks/tabelas/VozuBancoFibraOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// The five rows marked Leitura share the kind toRetornoOutrasOcorrencias and serve reading only.
// Code 24 therefore reads as that kind with its own text, but the kind cannot be turned back into
// 24, 28 or another of the five. Without the mark, one kind would claim five codes. Handle such
// codes by number and text: 43 tells of a protested title yet reads as the general kind, so a test
// for toRetornoBaixaPorProtesto matches 32 alone.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, ""},
    {5, T::toRetornoAlteracaoDadosBaixa, "05-Campo Livre Alterado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Automática"},
    {10, T::toRetornoBaixadoViaArquivo, "10-Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
    {17, T::toRetornoAlteracaoDadosRejeitados, ""},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {21, T::toRetornoConfInstrucaoNaoProtestar, ""},
    {22, T::toRetornoOutrasOcorrencias, "22-Confirma recebimento de ordem de não protestar", S::Leitura},
    {23, T::toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {24, T::toRetornoOutrasOcorrencias, "24-Confirma recebimento de ordem de não protestar", S::Leitura},
    {28, T::toRetornoOutrasOcorrencias, "28-Débito de Tarifas/Custas – Correspondentes", S::Leitura},
    {32, T::toRetornoBaixaPorProtesto, ""},
    {35, T::toRetornoAlegacaoDoSacado, ""},
    {36, T::toRetornoCustasEdital, ""},
    {37, T::toRetornoCustasSustacaoJudicial, ""},
    {38, T::toRetornoSustadoJudicial, ""},
    {40, T::toRetornoOutrasOcorrencias, "40-Tarifa de Entrada (debitada na Liquidação)", S::Leitura},
    {43, T::toRetornoOutrasOcorrencias, "43-Baixado por ter sido protestado", S::Leitura},
    {65, T::toRetornoChequePendenteCompensacao, ""},
    {69, T::toRetornoChequeDevolvido, ""},
    {71, T::toRetornoEstornoProtesto, ""},
    {72, T::toRetornoBaixaAutomatica, ""},
    {74, T::toRetornoConfirmacaoCancelamentoBaixaAutomatica, ""},
    {75, T::toRetornoLiquidadoParcialmente, ""},
    {90, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ""},
    {95, T::toRetornoAlteracaoUsoCedente, ""},
    {96, T::toRetornoTarifaExtratoPosicao, "96-Tarifa Sobre Instruções - Mês Anterior"},
    {97, T::toRetornoCustasSustacao, "97-Tarifa de Baixas - Mês Anterior"},
    {98, T::toRetornoTarifaInstrucao, "98-Tarifa de Entradas - Mês Anterior"},
    {99, T::toRetornoCustasProtesto, "99-Custas de protesto - Mês Anterior"},
};

// Mirrors kCodigosRemessa in the other direction: 9 reads as toRemessaProtestar, and that kind
// writes "09". Change both tables together, or an instruction that is written will no longer read
// back as the same kind. A code such as 5 has no row, so this table names no kind for it.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {9, T::toRemessaProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
};

// The two strings are the codes for CNAB 240 and CNAB 400, equal in each row here. They are text
// because the record field needs its leading zero, while the reading table compares plain numbers:
// "04" here is 4 there.
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
};
}  // namespace

// The arrays above are private to this source, and this object is how other code reaches them.
// Their static storage keeps them valid for the whole run. The return list goes in as
// RetornoComum, with no list for a single layout; members not named here keep the defaults of the
// struct. A const object at namespace scope is internal unless declared extern first, so the
// include of the header above is also what lets other sources link to it.
const TOcorrenciasBanco kOcorrenciasFibra{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
};

}  // namespace vero::boleto
