// Banco do Brasil-Sicoob's remittance codes, return occurrences and reasons.
// Several codes read as "other occurrences" but are written for a kind of
// their own: those have a row each way.

#include "boleto/banks/tabelas/VozuBancoBrasilSicoobOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// Writing direction: a kind is looked up in the first column and both strings of a row hold the
// same code, so toRemessaProtestar gives "09". Each row except "01" has its mirror in
// kRemessaDoCodigo, which turns the code back into the kind. A code added or changed here
// therefore needs the same edit there, or a remittance that was written no longer reads back as
// the kind it came from.
constexpr TCodigoRemessaCNAB kMovimentos[] = {
    {T::toRemessaRegistrar, "01", "01"},
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "07"},
    {T::toRemessaCancelarDesconto, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};

// Reading direction of kMovimentos, keyed by the number instead of the two-digit string: 9 gives
// toRemessaProtestar, 31 gives toRemessaOutrasOcorrencias. Code 1 has no row, so registration is
// not something this table can answer for. The texts are empty because only the kind is taken from
// these rows; the descriptions shown to people are in kRetorno.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaConcederDesconto, ""},
    {8, T::toRemessaCancelarDesconto, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
};

// Shared by seventeen codes of kRetorno, each marked S::Leitura. Left open to writing, they would
// all compete as the code for this one kind. Where a code also has a specific kind, a second row
// marked S::Escrita carries it with the same text: 20 reads as toRetornoOutrasOcorrencias, while
// toRetornoDebitoEmConta is written as 20. The same pairing holds for 32, 41, 46 and 72. Keep the
// texts of a pair equal when editing either row.
constexpr T kOutras = T::toRetornoOutrasOcorrencias;
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, kOutras, "08-Liquidação por Saldo", S::Leitura},
    {9, T::toRetornoBaixado, "09-Baixa de Título"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, kOutras, "16-Confirmação de alteração de juros de mora", S::Leitura},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, kOutras, "20-Débito em Conta", S::Leitura},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta", S::Escrita},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "22-Alteração do Endereço do Sacado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {26, kOutras, "26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições", S::Leitura},
    {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, T::toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, kOutras, "32-Não conceder desconto", S::Leitura},
    {32, T::toRetornoDescontoCancelado, "32-Não conceder desconto", S::Escrita},
    {33, kOutras, "33-Retificar desconto", S::Leitura},
    {34, kOutras, "34-Alterar data para desconto", S::Leitura},
    {35, kOutras, "35-Cobrar multa", S::Leitura},
    {36, kOutras, "36-Dispensar multa", S::Leitura},
    {37, kOutras, "37-Dispensar indexador", S::Leitura},
    {38, kOutras, "38-Dispensar prazo limite para recebimento", S::Leitura},
    {39, kOutras, "39-Alterar prazo limite para recebimento", S::Leitura},
    {41, kOutras, "41-Alteração do número do controle do participante (25 posições)", S::Leitura},
    {41, T::toRetornoAcertoControleParticipante, "41-Alteração do número do controle do participante (25 posições)",
     S::Escrita},
    {42, kOutras, "42-Alteração do número do documento do sacado (CNPJ/CPF)", S::Leitura},
    {44, kOutras, "44-Título pago com cheque devolvido", S::Leitura},
    {46, kOutras, "46-Título pago com cheque, aguardando compensação", S::Leitura},
    {46, T::toRetornoTituloPagoEmCheque, "46-Título pago com cheque, aguardando compensação", S::Escrita},
    {72, kOutras, "72-Alteração de tipo de cobrança", S::Leitura},
    {72, T::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança", S::Escrita},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Refused commands: the bank's texts for 01, 08, 09, 10, 14, 19, 25, 63,
// 67, 88 and 99; the others in the wording of the CNAB 240 standard's
// rejection list. Code 14 alone has a hyphen.
constexpr T kRecusado = T::toRetornoComandoRecusado;
// The codes run from "01" to "67" without a gap, then jump to "88" and "99". They have meaning
// only together with the kind: "09" is a duplicated number for a refused command but a settlement
// at the notary's office in kLiquidacao, and "15" is an incompatible collection here but a
// protested title in kBaixa. A search by code alone would mix these up once the lists are joined
// in kMotivos.
constexpr TMotivoCNAB kRecusados[] = {
    {kRecusado, "01", "01 – Código do banco inválido"},
    {kRecusado, "02", "02 – Código do registro detalhe inválido"},
    {kRecusado, "03", "03 – Código do segmento inválido"},
    {kRecusado, "04", "04 – Código de movimento não permitido para carteira"},
    {kRecusado, "05", "05 – Código de movimento inválido"},
    {kRecusado, "06", "06 – Tipo/número de inscrição do cedente inválidos"},
    {kRecusado, "07", "07 – Agência/Conta/DV inválido"},
    {kRecusado, "08", "08 – Nosso número inválido"},
    {kRecusado, "09", "09 – Nosso número duplicado"},
    {kRecusado, "10", "10 – Carteira inválida"},
    {kRecusado, "11", "11 – Forma de cadastramento do título inválido"},
    {kRecusado, "12", "12 – Tipo de documento inválido"},
    {kRecusado, "13", "13 – Identificação da emissão do bloqueto inválida"},
    {kRecusado, "14", "14 - Identificação da distribuição do bloqueto inválida"},
    {kRecusado, "15", "15 – Características da cobrança incompatíveis"},
    {kRecusado, "16", "16 – Data de vencimento inválida"},
    {kRecusado, "17", "17 – Data de vencimento anterior a data de emissão"},
    {kRecusado, "18", "18 – Vencimento fora do prazo de operação"},
    {kRecusado, "19", "19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {kRecusado, "20", "20 – Valor do título inválido"},
    {kRecusado, "21", "21 – Espécie do título inválida"},
    {kRecusado, "22", "22 – Espécie não permitida para a carteira"},
    {kRecusado, "23", "23 – Aceite inválido"},
    {kRecusado, "24", "24 – Data da emissão inválida"},
    {kRecusado, "25", "25 – Data da emissão posterior a data"},
    {kRecusado, "26", "26 – Código de juros de mora inválido"},
    {kRecusado, "27", "27 – Valor/Taxa de juros de mora inválido"},
    {kRecusado, "28", "28 – Código do desconto inválido"},
    {kRecusado, "29", "29 – Valor do desconto maior ou igual ao valor do título"},
    {kRecusado, "30", "30 – Desconto a conceder não confere"},
    {kRecusado, "31", "31 – Concessão de desconto - já existe desconto anterior"},
    {kRecusado, "32", "32 – Valor do IOF inválido"},
    {kRecusado, "33", "33 – Valor do abatimento inválido"},
    {kRecusado, "34", "34 – Valor do abatimento maior ou igual ao valor do título"},
    {kRecusado, "35", "35 – Abatimento a conceder não confere"},
    {kRecusado, "36", "36 – Concessão de abatimento - já existe abatimento anterior"},
    {kRecusado, "37", "37 – Código para protesto inválido"},
    {kRecusado, "38", "38 – Prazo para protesto inválido"},
    {kRecusado, "39", "39 – Pedido de protesto não permitido para o título"},
    {kRecusado, "40", "40 – Título com ordem de protesto emitida"},
    {kRecusado, "41", "41 – Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {kRecusado, "42", "42 – Código para baixa/devolução inválido"},
    {kRecusado, "43", "43 – Prazo para baixa/devolução inválido"},
    {kRecusado, "44", "44 – Código da moeda inválido"},
    {kRecusado, "45", "45 – Nome do sacado não informado"},
    {kRecusado, "46", "46 – Tipo/número de inscrição do sacado inválidos"},
    {kRecusado, "47", "47 – Endereço do sacado não informado"},
    {kRecusado, "48", "48 – CEP inválido"},
    {kRecusado, "49", "49 – CEP sem praça de cobrança (não localizado)"},
    {kRecusado, "50", "50 – CEP referente a um Banco Correspondente"},
    {kRecusado, "51", "51 – CEP incompatível com a unidade da federação"},
    {kRecusado, "52", "52 – Unidade da federação inválida"},
    {kRecusado, "53", "53 – Tipo/número de inscrição do sacador/avalista inválidos"},
    {kRecusado, "54", "54 – Sacador/Avalista não informado"},
    {kRecusado, "55", "55 – Nosso número no Banco Correspondente não informado"},
    {kRecusado, "56", "56 – Código do Banco Correspondente não informado"},
    {kRecusado, "57", "57 – Código da multa inválido"},
    {kRecusado, "58", "58 – Data da multa inválida"},
    {kRecusado, "59", "59 – Valor/Percentual da multa inválido"},
    {kRecusado, "60", "60 – Movimento para título não cadastrado"},
    {kRecusado, "61", "61 – Alteração da agência cobradora/DV inválida"},
    {kRecusado, "62", "62 – Tipo de impressão inválido"},
    {kRecusado, "63", "63 – Entrada para o título já cadastrado"},
    {kRecusado, "64", "64 – Número da linha inválido"},
    {kRecusado, "65", "65 – Código do banco para débito inválido"},
    {kRecusado, "66", "66 – Agência/conta/DV para débito inválido"},
    {kRecusado, "67", "67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
    {kRecusado, "88", "88 – Arquivo em duplicidade"},
    {kRecusado, "99", "99 – Contrato inexistente"},
};
// Filed under toRetornoLiquidado, the kind of return code 06. Code 15, settlement at the notary's
// office, reaches the same two rows through kCompartilhados, so they are not repeated under its
// kind. The other settlement kinds, those of codes 05 and 07, neither have rows here nor borrow
// these.
constexpr TMotivoCNAB kLiquidacao[] = {
    {T::toRetornoLiquidado, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidado, "09", "09-Liquidação em cartório"},
};
// Filed under toRetornoBaixado, the kind of return code 09, and lent to code 10 through
// kCompartilhados. Note that "00" is a reason in its own right here, a write-off the client asked
// for, and so cannot be treated as an empty field for this kind.
constexpr TMotivoCNAB kBaixa[] = {
    {T::toRetornoBaixado, "00", "00-Solicitada pelo cliente"},
    {T::toRetornoBaixado, "15", "15-Protestado"},
    {T::toRetornoBaixado, "90", "90-Baixa automática"},
};
// One table for both layouts, built at compile time. std::to_array turns each raw array into a
// std::array, whose size is part of its type, so the size of the result can be worked out from the
// arguments and rows can be added to a list without touching any count. The three lists of this
// bank use different kinds and so cannot clash with each other; the standard entry reasons come
// after them.
constexpr auto kMotivos = Juntar(std::to_array(kRecusados), std::to_array(kLiquidacao), std::to_array(kBaixa),
                                 std::to_array(cnab::kMotivosEntrada));

// Each row lets the kind on the left use the reasons filed under the kind on the right, which
// saves copying rows in kMotivos. Code 15 with reason "09" thus reads as "09-Liquidação em
// cartório", and code 10 with reason "90" as "90-Baixa automática". The order within a pair
// matters: the left kinds have no rows in this bank's own lists, so swapping the two would point
// at nothing there.
constexpr TMotivosDeCNAB kCompartilhados[] = {
    {T::toRetornoLiquidadoEmCartorio, T::toRetornoLiquidado},
    {T::toRetornoBaixaSolicitada, T::toRetornoBaixado},
};
}  // namespace

// Only a view: the rows stay in kMovimentos, which has static storage, so the span remains valid
// for the whole run. It must not be pointed at a local or temporary array. The extern declaration
// in the included header is what makes this constant visible to other files, since a const at
// namespace scope is otherwise private to its own.
const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaBrasilSicoob = kMovimentos;

// Both layouts point at the same return list and the same reasons, so an edit to kRetorno or
// kMotivos changes CNAB 240 and CNAB 400 together; a difference between them would need separate
// lists. "02" is also the confirmed-entry code in kRetorno. The writing codes are not set here but
// exposed through kMovimentosRemessaBrasilSicoob. Designated initializers have to follow the order
// in which the members are declared.
const TOcorrenciasBanco kOcorrenciasBrasilSicoob{
    .RemessaDoCodigo = kRemessaDoCodigo,
    .Retorno240 = kRetorno,
    .Retorno400 = kRetorno,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kCompartilhados,
};

}  // namespace vero::boleto
