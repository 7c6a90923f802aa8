// Banco do Brasil's remittance codes, return occurrences of both layouts and reasons.
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoBrasilOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// Codes both layouts know, consulted after the layout's own table.
constexpr TOcorrenciaCNAB kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado, ""},  {6, T::toRetornoLiquidado, ""},
    {9, T::toRetornoBaixaAutomatica, ""},     {11, T::toRetornoTituloEmSer, ""},
    {12, T::toRetornoAbatimentoConcedido, ""}, {13, T::toRetornoAbatimentoCancelado, ""},
    {14, T::toRetornoVencimentoAlterado, ""}, {19, T::toRetornoRecebimentoInstrucaoProtestar, ""},
    {23, T::toRetornoEntradaEmCartorio, ""},  {44, T::toRetornoChequeDevolvido, ""},
};

// CNAB 240: the standard codes and the bank's negativation codes.
constexpr TOcorrenciaCNAB kRetorno240Acrescentadas[] = {
    {85, T::toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {86, T::toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
};
// The cnab:: qualifier matters, since the table resolved from this description is also called
// kRetorno240. The two added codes carry the same kinds and texts as 85 and 86 of kRetorno400, so
// a change to either wording has to be made in both places.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRetorno240Diferencas{
    .Banco = "Banco do Brasil", .Padrao = cnab::kRetorno240, .Acrescentadas = kRetorno240Acrescentadas};
// Codes 85 and 86 become toRetornoInclusaoNegativacao and toRetornoExclusaoNegativacao, and
// kMotivos240 repeats the negativation lists under exactly those kinds. Without those repeated
// rows the movement would be recognised but its reason would find no text of this bank.
constexpr auto kRetorno240 = TabelaResolvida<kRetorno240Diferencas>();

// This layout is listed whole instead of being merged with a standard table. A code may repeat
// here when the direction mark keeps reading unambiguous: 21, 22, 23 and 46 each have just one row
// that is read. A 21 in a file becomes toRetornoRecebimentoInstrucaoAlterarNomeSacado, while 21 is
// written for toRetornoNomeSacadoAlterado. Code 23 is written for two kinds but read only as
// toRetornoEncaminhadoACartorio. Codes 17 and 26 are marked for reading alone. When adding a row
// for an existing code, mark its direction, or reading that code will have two candidates.
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, T::toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa de Título"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação de Título Não Registrado", S::Leitura},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21-Alteração do Nome do Sacado", S::Leitura},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado", S::Escrita},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "22-Alteração do Endereço do Sacado", S::Leitura},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado", S::Escrita},
    {23, T::toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório", S::Leitura},
    {23, T::toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório", S::Escrita},
    {23, T::toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório", S::Escrita},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
    {26, T::toRetornoOutrasOcorrencias, "26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições", S::Leitura},
    {28, T::toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {31, T::toRetornoDescontoConcedido, "31-Conceder desconto"},
    {32, T::toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {33, T::toRetornoDescontoRetificado, "33-Retificar desconto"},
    {34, T::toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {36, T::toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {37, T::toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {38, T::toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {41, T::toRetornoAcertoControleParticipante, "41-Alteração do número do controle do participante (25 posições)"},
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
    {46, T::toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação", S::Leitura},
    {46, T::toRetornoTituloPagoEmCheque, "46-Título pago com cheque, aguardando compensação", S::Escrita},
    {72, T::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {85, T::toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {86, T::toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Remittance instruction codes of both layouts; any other code registers.
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kRemessaAcrescentadas[] = {
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {32, T::toRemessaCancelarDesconto, ""},
    {40, T::toRemessaAlterarModalidade, ""},
};
// kComando400 and kMovimento240 start from this same standard table, so an edit to it touches all
// three. This one serves reading, from code to kind, whereas those two serve writing. Rows 7, 8,
// 11, 12, 32 and 40 match the kinds that kComando400 writes, so a change to one of them needs the
// same change there.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDiferencas{
    .Banco = "Banco do Brasil", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaAcrescentadas};
// A single table reads both layouts, so the lookup does not know which layout the code came from.
// Each code the bank adds appears once, which gives it one kind: 40 is toRemessaAlterarModalidade,
// 12 is toRemessaAlterarNomeEnderecoSacado.
constexpr auto kRemessa = TabelaResolvida<kRemessaDiferencas>();

// Reason lists. The negativation exclusion lists answer 9 and 15 with their
// "motivos diversos" text.
constexpr TMotivoCNAB kLiquidacao240[] = {
    {T::toRetornoBaixaAutomatica, "01", "01-Por saldo"},
    {T::toRetornoBaixaAutomatica, "02", "02-Parcial"},
    {T::toRetornoBaixaAutomatica, "03", "03-No proprio banco"},
    {T::toRetornoBaixaAutomatica, "04", "04-Compensacao eletronica"},
    {T::toRetornoBaixaAutomatica, "05", "05-Compensacao convencional"},
    {T::toRetornoBaixaAutomatica, "06", "06-Por meio eletronico"},
    {T::toRetornoBaixaAutomatica, "07", "07-Apos feriado local"},
    {T::toRetornoBaixaAutomatica, "08", "08-Em cartorio"},
    {T::toRetornoBaixaAutomatica, "09", "09-Comandada banco"},
    {T::toRetornoBaixaAutomatica, "10", "10-Comandada cliente arquivo"},
    {T::toRetornoBaixaAutomatica, "11", "11-Comandada cliente on-line"},
    {T::toRetornoBaixaAutomatica, "12", "12-Decurso prazo - cliente"},
    {T::toRetornoBaixaAutomatica, "13", "13-Decurso prazo - banco"},
    {T::toRetornoBaixaAutomatica, "30", "30-Liquidação no Guichê de Caixa em cheque"},
    {T::toRetornoBaixaAutomatica, "99", "99-Liquidado por agendamento"},
};
// The rows are stored under one kind and repeated under toRetornoExclusaoNegativacao by SobTipo in
// both reason tables, because code 86 is read as that second kind. Edit the texts here and both
// kinds and both layouts follow; a row typed by hand under the other kind would escape that.
constexpr TMotivoCNAB kExclusaoNegativacao[] = {
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "01", "01-Exclusão cancelada"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "02", "02-Negativação excluída no agente negativador"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "03", "03-Negativação excluída - devolução pelos correios"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "04", "04-Negativação excluída - data de ocorrência decursada"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "05", "05-Negativação excluída - determinação judicial"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "06", "06-Negativação excluída - contestação do interessado"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "07", "07-Negativação excluída - carta não retornou do correio"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "08", "08-Exclusão negativação recusada - registro inexistente"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "09", "09-Exclusão negativação recusada - motivos diversos"},
    {T::toRetornoConfirmacaoPedidoExclNegativacao, "15", "09-Exclusão negativação recusada - motivos diversos"},
};
// The counterpart for inclusion, stored under toRetornoConfirmacaoRecebPedidoNegativacao and
// repeated for toRetornoInclusaoNegativacao, the kind of code 85. The numbers overlap with the
// exclusion list but the meanings do not: 03 is "Inclusão cancelada" here and a return by the post
// office there. Only the kind tells them apart, so the two lists must never be placed under the
// same one.
constexpr TMotivoCNAB kInclusaoNegativacao[] = {
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "01", "01-Negativação aceita no BB"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "02", "02-Negativação aceita no agente negativador"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "03", "03-Inclusão cancelada"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "04", "04-Negativação recusada - pagador menor de idade"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "05", "05-Negativação recusada - espécie do boleto não permitida"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "06", "06-Negativação recusada - beneficiário não é PJ"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "07", "07-Negativação recusada - moeda do boleto não é Real"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "08", "08-Negativação recusada - endereço do pagador inválido"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "09", "09-Negativação recusada pelo agente negativado"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "10", "10-Negativação recusada - situação do boleto não permite NGTV"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "11", "11-Negativação recusada - cadastro do benef. desatualizado"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "12", "12-Negativação recusada - boleto inexistente"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "13", "13-Negativação recusada - pagador não identificado"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "14", "14-Recusa de tarifação de negativação"},
    {T::toRetornoConfirmacaoRecebPedidoNegativacao, "15", "15-Negativação recusada - motivos diversos"},
};
// Used by CNAB 240 alone; the CNAB 400 table takes its rejections from cnab::kMotivosRejeicao, so
// a correction here does not reach it. Codes run from 01 to 67 without a gap, followed by 88, 99
// and 101 to 109. The last group has three digits, so the code cannot be assumed to be two
// characters long. Its texts also lack the leading number the others have: 104 gives just "Pagador
// DDA", and whoever wants to show the number must take it from the code column.
constexpr TMotivoCNAB kRecusa240[] = {
    {T::toRetornoRegistroRecusado, "01", "01-Codigo do banco invalido"},
    {T::toRetornoRegistroRecusado, "02", "02-Codigo do registro detalhe invalido"},
    {T::toRetornoRegistroRecusado, "03", "03-Codigo do segmento invalido"},
    {T::toRetornoRegistroRecusado, "04", "04-Codigo do movimento nao permitido para carteira"},
    {T::toRetornoRegistroRecusado, "05", "05-Codigo de movimento invalido"},
    {T::toRetornoRegistroRecusado, "06", "06-Tipo/numero de inscricao do cedente Invalidos"},
    {T::toRetornoRegistroRecusado, "07", "07-Agencia/Conta/DV invalido"},
    {T::toRetornoRegistroRecusado, "08", "08-Nosso numero invalido"},
    {T::toRetornoRegistroRecusado, "09", "09-Nosso numero duplicado"},
    {T::toRetornoRegistroRecusado, "10", "10-Carteira invalida"},
    {T::toRetornoRegistroRecusado, "11", "11-Forma de cadastramento do titulo invalido"},
    {T::toRetornoRegistroRecusado, "12", "12-Tipo de documento invalido"},
    {T::toRetornoRegistroRecusado, "13", "13-Identificacao da emissao do bloqueto invalida"},
    {T::toRetornoRegistroRecusado, "14", "14-Identificacao da distribuicao do bloqueto invalida"},
    {T::toRetornoRegistroRecusado, "15", "15-Caracteristicas da cobranca incompativeis"},
    {T::toRetornoRegistroRecusado, "16", "16-Data de vencimento invalida"},
    {T::toRetornoRegistroRecusado, "17", "17-Data de vencimento anterior a data de emissao"},
    {T::toRetornoRegistroRecusado, "18", "18-Vencimento fora do prazo de operacao"},
    {T::toRetornoRegistroRecusado, "19", "19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor do titulo invalido"},
    {T::toRetornoRegistroRecusado, "21", "21-Especie do titulo invalida"},
    {T::toRetornoRegistroRecusado, "22", "22-Especie nao permitida para a carteira"},
    {T::toRetornoRegistroRecusado, "23", "23-Aceite invalido"},
    {T::toRetornoRegistroRecusado, "24", "24-Data da emissao invalida"},
    {T::toRetornoRegistroRecusado, "25", "25-Data da emissao posterior a data"},
    {T::toRetornoRegistroRecusado, "26", "26-Codigo de juros de mora invalido"},
    {T::toRetornoRegistroRecusado, "27", "27-Valor/Taxa de juros de mora invalido"},
    {T::toRetornoRegistroRecusado, "28", "28-Codigo do desconto invalido"},
    {T::toRetornoRegistroRecusado, "29", "29-Valor do desconto maior ou igual ao valor do titulo "},
    {T::toRetornoRegistroRecusado, "30", "30-Desconto a conceder nao confere"},
    {T::toRetornoRegistroRecusado, "31", "31-Concessao de desconto - ja existe desconto anterior"},
    {T::toRetornoRegistroRecusado, "32", "32-Valor do IOF invalido"},
    {T::toRetornoRegistroRecusado, "33", "33-Valor do abatimento invalido"},
    {T::toRetornoRegistroRecusado, "34", "34-Valor do abatimento maior ou igual ao valor do titulo"},
    {T::toRetornoRegistroRecusado, "35", "35-Abatimento a conceder nao confere"},
    {T::toRetornoRegistroRecusado, "36", "36-Concessao de abatimento - ja existe abatimento anterior"},
    {T::toRetornoRegistroRecusado, "37", "37-Codigo para protesto invalido"},
    {T::toRetornoRegistroRecusado, "38", "38-Prazo para protesto invalido"},
    {T::toRetornoRegistroRecusado, "39", "39-Pedido de protesto nao permitido para o titulo"},
    {T::toRetornoRegistroRecusado, "40", "40-Titulo com ordem de protesto emitida"},
    {T::toRetornoRegistroRecusado, "41", "41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {T::toRetornoRegistroRecusado, "42", "42-Codigo para baixa/devolucao invalido"},
    {T::toRetornoRegistroRecusado, "43", "43-Prazo para baixa/devolucao invalido"},
    {T::toRetornoRegistroRecusado, "44", "44-Codigo da moeda invalido"},
    {T::toRetornoRegistroRecusado, "45", "45-Nome do sacado nao informado"},
    {T::toRetornoRegistroRecusado, "46", "46-Tipo/numero de inscricao do sacado invalidos"},
    {T::toRetornoRegistroRecusado, "47", "47-Endereco do sacado nao informado"},
    {T::toRetornoRegistroRecusado, "48", "48-CEP invalido"},
    {T::toRetornoRegistroRecusado, "49", "49-CEP sem praca de cobranca /nao localizado"},
    {T::toRetornoRegistroRecusado, "50", "50-CEP referente a um Banco Correspondente"},
    {T::toRetornoRegistroRecusado, "51", "51-CEP incompativel com a unidade da federacao"},
    {T::toRetornoRegistroRecusado, "52", "52-Unidade da federacao invalida"},
    {T::toRetornoRegistroRecusado, "53", "53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {T::toRetornoRegistroRecusado, "54", "54-Sacador/Avalista nao informado"},
    {T::toRetornoRegistroRecusado, "55", "55-Nosso numero no Banco Correspondente nao informado"},
    {T::toRetornoRegistroRecusado, "56", "56-Codigo do Banco Correspondente nao informado"},
    {T::toRetornoRegistroRecusado, "57", "57-Codigo da multa invalido"},
    {T::toRetornoRegistroRecusado, "58", "58-Data da multa invalida"},
    {T::toRetornoRegistroRecusado, "59", "59-Valor/Percentual da multa invalido"},
    {T::toRetornoRegistroRecusado, "60", "60-Movimento para titulo nao cadastrado"},
    {T::toRetornoRegistroRecusado, "61", "61-Alteracao da agencia cobradora/dv invalida"},
    {T::toRetornoRegistroRecusado, "62", "62-Tipo de impressao invalido"},
    {T::toRetornoRegistroRecusado, "63", "63-Entrada para titulo ja cadastrado"},
    {T::toRetornoRegistroRecusado, "64", "64-Numero da linha invalido"},
    {T::toRetornoRegistroRecusado, "65", "65-Codigo do banco para debito invalido"},
    {T::toRetornoRegistroRecusado, "66", "66-Agencia/conta/DV para debito invalido"},
    {T::toRetornoRegistroRecusado, "67", "67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {T::toRetornoRegistroRecusado, "88", "88-Arquivo em duplicidade"},
    {T::toRetornoRegistroRecusado, "99", "99-Contrato inexistente"},
    {T::toRetornoRegistroRecusado, "101", "Rejeição da alteração do número controle do participante"},
    {T::toRetornoRegistroRecusado, "102", "Rejeição da alteração dos dados do Pagador"},
    {T::toRetornoRegistroRecusado, "103", "Rejeição da alteração dos dados do Sacador/avalista"},
    {T::toRetornoRegistroRecusado, "104", "Pagador DDA"},
    {T::toRetornoRegistroRecusado, "105", "Registro Rejeitado – Título já Liquidado"},
    {T::toRetornoRegistroRecusado, "106", "Código do Convenente Inválido ou Encerrado"},
    {T::toRetornoRegistroRecusado, "107", "Título já se encontra na situação Pretendida"},
    {T::toRetornoRegistroRecusado, "108", "Valor do Abatimento inválido para cancelamento"},
    {T::toRetornoRegistroRecusado, "109", "Não autoriza pagamento parcial"},
};
// These rows hang on the kind, not on movement number 46. That number is written for
// toRetornoTituloPagoEmCheque but read as toRetornoChequePendenteCompensacao, and kMotivos400
// gives the latter the standard settlement reasons instead.
constexpr TMotivoCNAB kPagoEmCheque400[] = {
    {T::toRetornoTituloPagoEmCheque, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTituloPagoEmCheque, "52", "52-Reembolso de título vendor ou descontado"},
};

// The bank's lists and the standard ones, each under the kinds that read it.
constexpr auto kMotivos240 = Juntar(
    std::to_array(kLiquidacao240), SobTipo<T::toRetornoLiquidado>(kLiquidacao240),
    SobTipo<T::toRetornoLiquidadoSemRegistro>(kLiquidacao240), std::to_array(kExclusaoNegativacao),
    SobTipo<T::toRetornoExclusaoNegativacao>(kExclusaoNegativacao), std::to_array(kInclusaoNegativacao),
    SobTipo<T::toRetornoInclusaoNegativacao>(kInclusaoNegativacao), std::to_array(cnab::kMotivosTarifa),
    std::to_array(kRecusa240));

// Kept out of kMotivos240 because toRetornoBaixaAutomatica already has the kLiquidacao240 rows
// there, where 09 is "09-Comandada banco". Joining both would give that kind two lists, and any
// code found in both would have two texts with nothing to choose between them. SobTipo repeats the
// standard write-off list under each of the three kinds, so a new kind needs one more SobTipo
// line, not a copy of the rows.
constexpr auto kBaixa240 = Juntar(SobTipo<T::toRetornoBaixaAutomatica>(cnab::kMotivosBaixa),
                                  SobTipo<T::toRetornoBaixaSolicitada>(cnab::kMotivosBaixa),
                                  SobTipo<T::toRetornoDebitoEmConta>(cnab::kMotivosBaixa));

// This is a reference and not a copy: the standard rows are used as they are, with the kinds they
// already carry. A row of the bank's own cannot be added through it; that would take a joined or
// merged table like the others here.
constexpr auto& kEntrada240 = cnab::kMotivosEntrada;

// std::to_array passes a list on with the kinds its rows already have, while SobTipo repeats it
// under another kind. The standard settlement list is thus also read by five further kinds, those
// of codes 5, 7, 8, 15 and 46 in kRetorno400. A 07 movement, for instance, becomes
// toRetornoLiquidadoPorConta and finds its reason in the copy made for that kind. Without that
// line the same reason code would have no row, however complete the settlement list is. When
// kRetorno400 gains a kind that carries reasons, add its line here too.
constexpr auto kMotivos400 = Juntar(
    SobTipo<T::toRetornoChequePendenteCompensacao>(cnab::kMotivosLiquidacao),
    std::to_array(cnab::kMotivosLiquidacao), SobTipo<T::toRetornoLiquidadoEmCartorio>(cnab::kMotivosLiquidacao),
    SobTipo<T::toRetornoLiquidadoPorConta>(cnab::kMotivosLiquidacao),
    SobTipo<T::toRetornoLiquidadoSaldoRestante>(cnab::kMotivosLiquidacao),
    SobTipo<T::toRetornoLiquidadoSemRegistro>(cnab::kMotivosLiquidacao), std::to_array(cnab::kMotivosRejeicao),
    SobTipo<T::toRetornoConfirmacaoPedidoExclNegativacao>(kExclusaoNegativacao),
    SobTipo<T::toRetornoExclusaoNegativacao>(kExclusaoNegativacao),
    SobTipo<T::toRetornoConfirmacaoRecebPedidoNegativacao>(kInclusaoNegativacao),
    SobTipo<T::toRetornoInclusaoNegativacao>(kInclusaoNegativacao), std::to_array(cnab::kMotivosTipoCobranca),
    std::to_array(kPagoEmCheque400));

// Movement codes of the CNAB 400 detail; any other kind registers ("01").
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kComando400Acrescentadas[] = {
    {31, T::toRemessaConcederDesconto, ""},
    {32, T::toRemessaCancelarDesconto, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {10, T::toRemessaCancelarInstrucaoProtesto, ""},
    {11, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {40, T::toRemessaAlterarModalidade, ""},
    {36, T::toRemessaDispensarMulta, ""},
    {39, T::toRemessaAlterarPrazoLimiteRecebimento, ""},
    {38, T::toRemessaDispensarPrazoLimiteRecebimento, ""},
};
// Rows put the code first, yet this table is searched by kind, so code 10 may stand twice, once
// for each of the two protest cancellations. A kind found neither here nor in the standard table
// goes out as 01; removing a row can therefore turn an instruction into a new registration without
// any compile error.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kComando400Diferencas{
    .Banco = "Banco do Brasil", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kComando400Acrescentadas};
// Feeds Remessa400. toRemessaAlterarPrazoLimiteRecebimento gives 39 and
// toRemessaDispensarPrazoLimiteRecebimento gives 38, the same numbers kRetorno400 uses for the
// matching confirmations.
constexpr auto kComando400 = TabelaResolvida<kComando400Diferencas>();

// Movement codes of the CNAB 240 segments; any other kind registers ("01").
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kMovimento240Acrescentadas[] = {
    {7, T::toRemessaConcederDesconto, ""},
    {8, T::toRemessaCancelarDesconto, ""},
    {10, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
};
// The two layouts number the same instructions differently, which is why each has its own list.
// Granting a discount is 7 here and 31 in CNAB 400, cancelling it is 8 here and 32 there, and
// waiving interest is 31 here and 11 there. Code 31 thus means opposite things to the two layouts,
// so a row must not be copied from one list to the other without checking its number.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kMovimento240Diferencas{
    .Banco = "Banco do Brasil", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kMovimento240Acrescentadas};
// Feeds Remessa240. Changing the payer's name and address is 12 in both layouts, but
// toRemessaCancelarInstrucaoProtestoBaixa, toRemessaDispensarMulta and toRemessaAlterarModalidade
// have bank rows only in the CNAB 400 list; here they depend on the standard table and otherwise
// become 01.
constexpr auto kMovimento240 = TabelaResolvida<kMovimento240Diferencas>();
}  // namespace

// Unlike Bradesco, which fills CodigosRemessa, this bank gives each layout its own remittance
// table and its own reasons. Crossing the 240 and 400 members would still compile, since the pairs
// hold the same kind of row, but would send wrong codes. The layout's table is consulted before
// RetornoComum, and that order matters: in CNAB 400, code 23 is toRetornoEncaminhadoACartorio,
// while the common row would make it toRetornoEntradaEmCartorio. The 02 given to
// CodigoDesconhecido is the number both kRetorno400 and kRetornoComum assign to
// toRetornoRegistroConfirmado.
const TOcorrenciasBanco kOcorrenciasBrasil{
    .Remessa240 = kMovimento240,
    .Remessa400 = kComando400,
    .RemessaDoCodigo = kRemessa,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .RetornoComum = kRetornoComum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos240,
    .Motivos400 = kMotivos400,
};

// kOcorrenciasBrasil does not include this list, so code that wants the standard write-off texts
// must name it explicitly. The choice changes the answer: toRetornoBaixaAutomatica looked up
// through Motivos240 gets the kLiquidacao240 wording instead.
const TTabelaMotivosCNAB kMotivosBaixa240Brasil = kBaixa240;
// Also separate from kOcorrenciasBrasil and chosen by the caller. It exposes the standard entry
// reasons unchanged, so an edit to cnab::kMotivosEntrada alters what this bank shows.
const TTabelaMotivosCNAB kMotivosEntrada240Brasil = kEntrada240;

}  // namespace vero::boleto
