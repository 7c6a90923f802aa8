// Unicred do Brasil's tables. Texts are kept as the bank publishes them,
// dashes of both kinds included.

#include "boleto/banks/tabelas/VozuBancoUnicredESOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
// Fills the kind field in the tables that only pair a code with a text. They share the row type of
// the return table, so the field has to hold something, but as each of their rows carries this
// same value they can be searched by code only, not by kind.
constexpr T N = T::toTipoOcorrenciaNenhum;

// Codes per layout; a kind not listed writes "01".
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "25", "01"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "01"},
    {T::toRemessaAlterarControleParticipante, "22", "01"},
    {T::toRemessaAlterarDadosPagador, "23", "23"},
    {T::toRemessaAlterarSeuNumero, "01", "22"},
    {T::toRemessaSustarProtestoBaixarTitulo, "01", "25"},
    {T::toRemessaSustarProtestoManterCarteira, "01", "11"},
    {T::toRemessaProtestoAutomatico, "01", "26"},
    {T::toRemessaAlterarStatusDesconto, "01", "40"},
};

// Reads codes back by the CNAB 400 column of kCodigosRemessa: 22 gives toRemessaAlterarSeuNumero,
// which that column writes as "22". The three kinds that write "25", "11" and "22" in the 240
// column only have no row here. Code 1 has none either, because several kinds write "01" and it
// cannot name a single one. Texts are empty since kTextosRemessa holds them under the same codes.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {9, T::toRemessaProtestar, ""},
    {11, T::toRemessaSustarProtestoManterCarteira, ""},
    {22, T::toRemessaAlterarSeuNumero, ""},
    {23, T::toRemessaAlterarDadosPagador, ""},
    {25, T::toRemessaSustarProtestoBaixarTitulo, ""},
    {26, T::toRemessaProtestoAutomatico, ""},
    {40, T::toRemessaAlterarStatusDesconto, ""},
};

// Return codes are a series apart from the remittance ones: 9 is the liquidation of a discounted
// title here and a protest request in kRemessaDoCodigo. The kind, not the text, is what code can
// branch on: code 2 reads "Instrução Confirmada" but yields toRetornoRegistroConfirmado. The four
// ways of being paid, 1, 6, 7 and 9, keep separate kinds so they can be told apart. Code 5 has no
// row.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {1, T::toRetornoLiquidadoEmCartorio, "01-Título Protestado Pago em Cartório"},
    {2, T::toRetornoRegistroConfirmado, "02-Instrução Confirmada"},
    {3, T::toRetornoInstrucaoRejeitada, "03-Instrução Rejeitada"},
    {4, T::toRetornoSustadoJudicial, "04-Título protestado sustado judicialmente"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor,
     "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, T::toRetornoProtestoSustadoDefinitivo, "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, T::toRetornoLiquidadoTituloDescontado, "09-Liquidação de Título Descontado"},
    {10, T::toRetornoProtestado, "10-Protesto Solicitado"},
    {11, T::toRetornoProtestadoEmCartorio, "11-Protesto em Cartório"},
    {12, T::toRetornoSustacaoSolicitada, "12-Sustação Solicitada"},
    {13, T::toRetornoTituloDescontado, "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, T::toRetornoTituloDescontavel, "14-Título Com Desistência de Garantia em Operação de Desconto"},
};

// Covers the same eleven codes as kRemessaDoCodigo, so a code added there needs its text here.
// Each text repeats its code, which means that renumbering a row takes two edits.
constexpr TOcorrenciaCNAB kTextosRemessa[] = {
    {2, N, "02-Pedido de Baixa"},
    {4, N, "04-Concessão de Abatimento"},
    {5, N, "05-Cancelamento de Abatimento concedido"},
    {6, N, "06-Alteração de vencimento"},
    {9, N, "09-Pedido de protesto"},
    {11, N, "11-Sustar protesto e manter em carteira"},
    {22, N, "22-Alteração do seu número"},
    {23, N, "23-Alteração de dados do pagador"},
    {25, N, "25-Sustar protesto e baixar título"},
    {26, N, "26-Protesto automático"},
    {40, N, "40-Alteração de status desconto"},
};

// Not interchangeable with kTextosRemessa, though many codes agree: the change of "Seu Número" is
// 8 here and 22 there, and 40 is a change of portfolio here and of discount status there. Zero is
// a real row, so a return without an origin still gets a text. Separators vary, and row 10 holds
// both a hyphen and an en dash, so a text should not be split on either.
constexpr TOcorrenciaCNAB kOrigensInstrucao[] = {
    {0, N, "00 – Sem Tipo de Instrução Origem a informar"},
    {1, N, "01 - Remessa"},
    {2, N, "02 - Pedido de Baixa"},
    {4, N, "04 - Concessão de Abatimento"},
    {5, N, "05 - Cancelamento de Abatimento"},
    {6, N, "06 - Alteração de vencimento"},
    {8, N, "08 - Alteração de Seu Número"},
    {9, N, "09 – Protestar"},
    {10, N, "10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, N, "11 - Sustar Protesto e Manter em Carteira"},
    {25, N, "25 - Sustar Protesto e Baixar Título"},
    {26, N, "26 – Protesto automático"},
    {31, N, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, N, "40 - Alteração de Carteira"},
};

// Keys are plain integers while the texts show three digits, so 0 appears as "000". Only a space
// follows the number here, unlike the dashes of the other tables.
constexpr TOcorrenciaCNAB kCanaisLiquidacao[] = {
    {0, N, "000 Sem informação relevante"},
    {161, N, "161 Internet Banking"},
    {162, N, "162 ATM"},
    {163, N, "163 Caixa"},
    {164, N, "164 Retaguarda"},
    {165, N, "165 Monitor de TED"},
    {166, N, "166 Compe"},
    {167, N, "167 DDA"},
    {168, N, "168 Banco Correspondente"},
    {190, N, "190 Lotérica"},
    {234, N, "234 Agendamento"},
    {268, N, "268 Mobile"},
    {308, N, "308 Cartório"},
    {333, N, "333 Pix"},
};

// Sparse list in ascending order; 2 and 3, among others, have no row. Its numbers overlap those of
// the origins, 40 being an issued protest order here, so the caller must know which field a code
// came from. The text of 41 is two literals joined by the compiler, and the space ending the first
// keeps "não" and "confirmada" apart.
constexpr TOcorrenciaCNAB kComplementos[] = {
    {0, N, "00 - Sem Complemento a informar"},
    {1, N, "01 - Código do Banco Inválido"},
    {4, N, "04 - Código de Movimento não permitido para a carteira"},
    {5, N, "05 - Código de Movimento Inválido"},
    {6, N, "06 - Número de Inscrição do Beneficiário Inválido"},
    {7, N, "07 - Agência - Conta Inválida"},
    {8, N, "08 - Nosso Número Inválido"},
    {9, N, "09 - Nosso Número Duplicado"},
    {10, N, "10 - Carteira inválida"},
    {12, N, "12 - Tipo de Documento Inválido"},
    {15, N, "15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, N, "16 - Data de Vencimento Inválida"},
    {17, N, "17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, N, "18 - Vencimento fora do Prazo de Operação"},
    {20, N, "20 - Valor do Título Inválido"},
    {24, N, "24 - Data de Emissão Inválida"},
    {25, N, "25 - Data de Emissão Posterior à data de Entrega"},
    {26, N, "26 - Código de juros inválido"},
    {27, N, "27 – Valor de juros inválido"},
    {28, N, "28 – Código de Desconto inválido"},
    {29, N, "29 – Valor de Desconto inválido"},
    {30, N, "30 - Alteração de Dados Rejeitada"},
    {33, N, "33 - Valor de Abatimento Inválido"},
    {34, N, "34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, N, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, N, "38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, N, "39 - Pedido de Protesto Não Permitido para o Título"},
    {40, N, "40 - Título com Ordem de Protesto Emitida"},
    {41, N,
     "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de Protesto não "
     "confirmada pelo cartório"},
    {45, N, "45 - Nome do Pagador não informado"},
    {46, N, "46 - Número de Inscrição do Pagador Inválido"},
    {47, N, "47 - Endereço do Pagador Não Informado"},
    {48, N, "48 - CEP Inválido"},
    {52, N, "52 - Unidade Federativa Inválida"},
    {57, N, "57 – Código de Multa inválido"},
    {58, N, "58 – Data de Multa inválido"},
    {59, N, "59 – Valor / percentual de Multa inválido"},
    {60, N, "60 - Movimento para Título não Cadastrado"},
    {63, N, "63 - Entrada para Título já cadastrado"},
    {79, N, "79 – Data de Juros inválida"},
    {80, N, "80 – Data de Desconto inválida"},
    {86, N, "86 - Seu Número Inválido"},
};
}  // namespace

// The standard code "01" serves kinds with no row at all, while a row may also write "01" in one
// layout only: toRemessaProtestoAutomatico gives "01" in 240 and "26" in 400. No reason lists are
// set; the complement texts are offered as a table of their own below.
const TOcorrenciasBanco kOcorrenciasUnicredES{
    .CodigosRemessa = kCodigosRemessa,
    .CodigoRemessaPadrao = "01",
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .CodigoDesconhecido = "02",
};
// These four give the file-local arrays names that other units can use, through the extern
// declarations in the header. The arrays last for the whole program, so a table that only refers
// to them stays valid.
const TTabelaOcorrenciasCNAB kTextosRemessaUnicredES = kTextosRemessa;
const TTabelaOcorrenciasCNAB kOrigensInstrucaoUnicredES = kOrigensInstrucao;
const TTabelaOcorrenciasCNAB kCanaisLiquidacaoUnicredES = kCanaisLiquidacao;
const TTabelaOcorrenciasCNAB kComplementosOcorrenciaUnicredES = kComplementos;

}  // namespace vero::boleto
