// Cresol's tables on the bank-237 layout. Texts are kept as the bank
// publishes them, typos included.

#include "boleto/banks/tabelas/VozuBancoCresolSCRSOcorrencias.h"

#include <array>

#include "boleto/banks/tabelas/VozuBancoAilosListas.h"
#include "boleto/banks/tabelas/VozuBancoSisprimeListas.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Instruction codes of the CNAB 400 detail and the CNAB 240 segments; the
// 240 movement knows fewer of them and writes "01" for the rest.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "11"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
};
// The base is the shared CNAB code table, and the nine rows above are added to it. In each row the
// 240 code comes first and the 400 code second: altering the title's value writes "01" in the 240
// movement and "20" in the 400 detail. Cancelling a protest instruction keeps the same code in
// both, 10 or 11. No replacement rows are given, so that member keeps its default.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Cresol", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
// The differences go in as a template argument, so they and the rows they point to must be
// constants with static storage. The merge runs while compiling: a row that cannot be resolved
// stops the build instead of failing while a remittance is written. A new instruction belongs in
// the rows above, not here.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Instruction codes read back: not the inverse of the codes written (20 is
// not read; 22, 68 and 69 are never written).
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {3, T::toRemessaProtestoFinsFalimentares, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, T::toRemessaCancelarInstrucaoProtesto, ""},
    {22, T::toRemessaTransfCessaoCreditoIDProd10, ""},
    {23, T::toRemessaTransferenciaCarteira, ""},
    {24, T::toRemessaDevTransferenciaCarteira, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {68, T::toRemessaAcertarRateioCredito, ""},
    {69, T::toRemessaCancelarRateioCredito, ""},
};
// This is the reading direction, built on a different shared table from the one used for writing,
// with rows keyed by number (3, not "03"). The two directions are kept by hand, so an instruction
// added to one does not appear in the other. Code 31 reads back as toRemessaOutrasOcorrencias, but
// the 240 movement writes that occurrence as "01", a code it shares with several others, so a 240
// round trip cannot restore it.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Cresol", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
// This is resolved while compiling, like the written codes, and handed to the bank's record as
// RemessaDoCodigo. The row type differs from that of kCodigosRemessa, so the compiler catches a
// row put in the wrong direction's table, but not a code that was forgotten in one of them.
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// These rows are filed under toRetornoRegistroRecusado, yet they serve more than refused
// registrations: kMotivosCompartilhados sends five other occurrences to the same list. A refused
// instruction with reason A5 therefore gets the A5 text from here. Rewording a row changes it for
// all of those occurrences, and the text repeats its own code, so code and prefix have to be
// edited together.
constexpr TMotivoCNAB kLetras[] = {
    {T::toRetornoRegistroRecusado, "A1", "A1-Rejeição da alteração do número controle do participante"},
    {T::toRetornoRegistroRecusado, "A2", "A2-Rejeição da alteração dos dados do sacado"},
    {T::toRetornoRegistroRecusado, "A3", "A3-Rejeição da alteração dos dados do sacador/avalista"},
    {T::toRetornoRegistroRecusado, "A4", "A4-Sacado DDA"},
    {T::toRetornoRegistroRecusado, "A5", "A5-Registro Rejeitado - Título já Liquidado"},
    {T::toRetornoRegistroRecusado, "A6", "A6-Código do Convenente Inválido ou Encerrado"},
    {T::toRetornoRegistroRecusado, "A7", "A7-Título se já encontra na situação Pretendida"},
    {T::toRetornoRegistroRecusado, "A8", "A8-Valor do Abatimento inválido para cancelamento"},
    {T::toRetornoRegistroRecusado, "A9", "A9-Não autoriza pagamento parcial"},
    {T::toRetornoRegistroRecusado, "B1", "B1-Autoriza recebimento parcial"},
};
// The numbers run from 00 to 99 without a gap, all under the refused occurrence. Row 00 is an
// acceptance text because toRetornoRegistroConfirmado reads this same list through
// kMotivosCompartilhados: a confirmed entry with reason 00 gives "00-Ocorrência aceita, entrada
// confirmada". The same goes for rows that are notices rather than refusals, such as 68 or 87.
// Dropping them as out of place would take their texts from the confirmed entries too.
constexpr TMotivoCNAB kRejeicao[] = {
    {T::toRetornoRegistroRecusado, "00", "00-Ocorrência aceita, entrada confirmada"},
    {T::toRetornoRegistroRecusado, "01", "01-Código do Banco Inválido"},
    {T::toRetornoRegistroRecusado, "02", "02-Código do Registro Detalhe Inválido"},
    {T::toRetornoRegistroRecusado, "03", "03-Código do Segmento Inválido"},
    {T::toRetornoRegistroRecusado, "04", "04-Código de Movimento Não Permitido para Carteira"},
    {T::toRetornoRegistroRecusado, "05", "05-Código de Movimento Inválido"},
    {T::toRetornoRegistroRecusado, "06", "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {T::toRetornoRegistroRecusado, "07", "07-Agência/Conta/DV Inválido"},
    {T::toRetornoRegistroRecusado, "08", "08-Nosso Número Inválido"},
    {T::toRetornoRegistroRecusado, "09", "09-Nosso Número Duplicado"},
    {T::toRetornoRegistroRecusado, "10", "10-Carteira Inválida"},
    {T::toRetornoRegistroRecusado, "11", "11-Forma de Cadastramento do Título Inválido"},
    {T::toRetornoRegistroRecusado, "12", "12-Tipo de Documento Inválido"},
    {T::toRetornoRegistroRecusado, "13", "13-Identificação de Emissão do Bloqueto Inválida"},
    {T::toRetornoRegistroRecusado, "14", "14-Identificação da Distribuição do Bloqueto Inválida"},
    {T::toRetornoRegistroRecusado, "15", "15-Características da Cobrança Incompatíveis"},
    {T::toRetornoRegistroRecusado, "16", "16-Data de Vencimento Inválida"},
    {T::toRetornoRegistroRecusado, "17", "17-Data de Vencimento Anterior a Data de Emissão"},
    {T::toRetornoRegistroRecusado, "18", "18-Vencimento Fora do Prazo de Operação"},
    {T::toRetornoRegistroRecusado, "19", "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor do Título Inválido"},
    {T::toRetornoRegistroRecusado, "21", "21-Espécie do Título Inválida"},
    {T::toRetornoRegistroRecusado, "22", "22-Espécie do Título Não Permitida para a Carteira"},
    {T::toRetornoRegistroRecusado, "23", "23-Aceite Inválido"},
    {T::toRetornoRegistroRecusado, "24", "24-Data de Emissão Inválida"},
    {T::toRetornoRegistroRecusado, "25", "25-Data da Emissão Posterior a Data de Entrada"},
    {T::toRetornoRegistroRecusado, "26", "26-Código de Juros de Mora Inválido"},
    {T::toRetornoRegistroRecusado, "27", "27-Valor/Taxa de Juros de Mora Inválido"},
    {T::toRetornoRegistroRecusado, "28", "28-Código do Desconto Inválido"},
    {T::toRetornoRegistroRecusado, "29", "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {T::toRetornoRegistroRecusado, "30", "30-Desconto a Conceder Não Confere"},
    {T::toRetornoRegistroRecusado, "31", "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {T::toRetornoRegistroRecusado, "32", "32-Valor do IOF Inválido"},
    {T::toRetornoRegistroRecusado, "33", "33-Valor do Abatimento Inválido"},
    {T::toRetornoRegistroRecusado, "34", "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {T::toRetornoRegistroRecusado, "35", "35-Valor a Conceder Não Confere"},
    {T::toRetornoRegistroRecusado, "36", "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {T::toRetornoRegistroRecusado, "37", "37-Código para Protesto Inválido"},
    {T::toRetornoRegistroRecusado, "38", "38-Prazo para Protesto Inválido"},
    {T::toRetornoRegistroRecusado, "39", "39-Pedido de Protesto Não Permitido para o Título"},
    {T::toRetornoRegistroRecusado, "40", "40-Título com Ordem de Protesto Emitida"},
    {T::toRetornoRegistroRecusado, "41", "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {T::toRetornoRegistroRecusado, "42", "42-Código para Baixa/Devolução Inválido"},
    {T::toRetornoRegistroRecusado, "43", "43-Prazo para Baixa/Devolução Inválida"},
    {T::toRetornoRegistroRecusado, "44", "44-Código da Moeda Inválido"},
    {T::toRetornoRegistroRecusado, "45", "45-Nome do Sacado Não Informado"},
    {T::toRetornoRegistroRecusado, "46", "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {T::toRetornoRegistroRecusado, "47", "47-Endereço do Sacado Não Informado"},
    {T::toRetornoRegistroRecusado, "48", "48-CEP Inválido"},
    {T::toRetornoRegistroRecusado, "49", "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {T::toRetornoRegistroRecusado, "50", "50-CEP Referente a um Banco Correspondente"},
    {T::toRetornoRegistroRecusado, "51", "51-CEP imcompatível com a Unidade da Federação"},
    {T::toRetornoRegistroRecusado, "52", "52-Registro de Título já liquidado Cart. 17"},
    {T::toRetornoRegistroRecusado, "53", "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {T::toRetornoRegistroRecusado, "54", "54-Sacador/Avalista Não Informado"},
    {T::toRetornoRegistroRecusado, "55", "55-Nosso Número no Banco Correspondente Não Informado"},
    {T::toRetornoRegistroRecusado, "56", "56-Código do Banco Correspondente Não Informado"},
    {T::toRetornoRegistroRecusado, "57", "57-Código da Multa Inválido"},
    {T::toRetornoRegistroRecusado, "58", "58-Data da Multa Inválida"},
    {T::toRetornoRegistroRecusado, "59", "59-Valor/Percentual da Multa Inválido"},
    {T::toRetornoRegistroRecusado, "60", "60-Movimento para Título Não Cadastrado"},
    {T::toRetornoRegistroRecusado, "61", "61-Alteração da Agência Cobradora/DV Inválida"},
    {T::toRetornoRegistroRecusado, "62", "62-Tipo de Impressão Inválido"},
    {T::toRetornoRegistroRecusado, "63", "63-Entrada para Título já Cadastrado"},
    {T::toRetornoRegistroRecusado, "64", "64-Número da Linha Inválido"},
    {T::toRetornoRegistroRecusado, "65", "65-Código do Banco para Débito Inválido"},
    {T::toRetornoRegistroRecusado, "66", "66-Agência/Conta/DV para Débito Inválido"},
    {T::toRetornoRegistroRecusado, "67", "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {T::toRetornoRegistroRecusado, "68", "68-Débito Automático Agendado"},
    {T::toRetornoRegistroRecusado, "69", "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {T::toRetornoRegistroRecusado, "70", "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {T::toRetornoRegistroRecusado, "71", "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {T::toRetornoRegistroRecusado, "72", "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {T::toRetornoRegistroRecusado, "73", "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {T::toRetornoRegistroRecusado, "74", "74-Débito Não Agendado - Data Vencimento Inválida"},
    {T::toRetornoRegistroRecusado, "75", "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {T::toRetornoRegistroRecusado, "76", "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {T::toRetornoRegistroRecusado, "77", "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {T::toRetornoRegistroRecusado, "78", "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {T::toRetornoRegistroRecusado, "79", "79-Data Juros de Mora Inválido"},
    {T::toRetornoRegistroRecusado, "80", "80-Data do Desconto Inválida"},
    {T::toRetornoRegistroRecusado, "81", "81-Tentativas de Débito Esgotadas - Baixado"},
    {T::toRetornoRegistroRecusado, "82", "82-Tentativas de Débito Esgotadas - Pendente"},
    {T::toRetornoRegistroRecusado, "83", "83-Limite Excedido"},
    {T::toRetornoRegistroRecusado, "84", "84-Número Autorização Inexistente"},
    {T::toRetornoRegistroRecusado, "85", "85-Título com Pagamento Vinculado"},
    {T::toRetornoRegistroRecusado, "86", "86-Seu Número Inválido"},
    {T::toRetornoRegistroRecusado, "87", "87-e-mail/SMS enviado"},
    {T::toRetornoRegistroRecusado, "88", "88-e-mail Lido"},
    {T::toRetornoRegistroRecusado, "89", "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {T::toRetornoRegistroRecusado, "90", "90-e-mail devolvido - caixa postal cheia"},
    {T::toRetornoRegistroRecusado, "91", "91-e-mail/número do celular do sacado não informado"},
    {T::toRetornoRegistroRecusado, "92", "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {T::toRetornoRegistroRecusado, "93", "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {T::toRetornoRegistroRecusado, "94", "94-Código da Carteira inválido para envio e-mail"},
    {T::toRetornoRegistroRecusado, "95", "95-Contrato não permite o envio de e-mail"},
    {T::toRetornoRegistroRecusado, "96", "96-Número de contrato inválido"},
    {T::toRetornoRegistroRecusado, "97", "97-Rejeição da alteração do prazo limite de recebimento"},
    {T::toRetornoRegistroRecusado, "98", "98-Rejeição de dispensa de prazo limite de recebimento"},
    {T::toRetornoRegistroRecusado, "99", "99-Rejeição da alteração do número do título dado pelo cedente"},
};
// Settlement reasons: Ailos's list, with its own row 00 and its own text
// for 34 (typo included).
constexpr TMotivoCNAB kLiquidacaoTrocadas[] = {
    {T::toRetornoLiquidado, "34", "34-Liqudado Office Banking"},
};
// Row 00 is an addition, whereas 34 is a replacement, because the list this starts from has a 34
// but lacks this 00. Settlement in a notary's office does not use this row:
// toRetornoLiquidadoEmCartorio has its own 00 in kAvulsos, with a different text.
constexpr TMotivoCNAB kLiquidacaoAcrescentadas[] = {
    {T::toRetornoLiquidado, "00", "00-Ocorrência aceita, liquidação normal"},
};
// The base is Ailos's 240 settlement list, but the result serves both layouts here, since
// Motivos240 and Motivos400 are given the same table. A change to Ailos's list therefore also
// changes Cresol's settlement texts, for 400 files as well. Designated initializers must follow
// the order in which the members are declared, so a new one cannot simply be put at the end.
constexpr TTabelaComDiferencas<TMotivoCNAB> kLiquidacaoDiferencas{.Banco = "Cresol",
                                                                  .Padrao = listas_ailos::kLiquidacao240,
                                                                  .Trocadas = kLiquidacaoTrocadas,
                                                                  .Acrescentadas = kLiquidacaoAcrescentadas};
// Code 34 ends up with the Cresol text and 00 is present, while the remaining rows are Ailos's.
// Two more occurrences read this list through kMotivosCompartilhados: toRetornoBaixadoViaArquivo
// and toRetornoLiquidadoAposBaixaOuNaoRegistro. The result goes to Juntar as it is, whereas the
// plain arrays in this file are first wrapped with std::to_array.
constexpr auto kLiquidacao = TabelaResolvida<kLiquidacaoDiferencas>();
// Reason numbers have a meaning only together with their occurrence. Here 04 is the protest fee,
// while under toRetornoRegistroRecusado the same 04 is a movement not permitted for the portfolio.
// Each row must therefore carry the right occurrence, or its text would answer for another list.
// The codes run from 01 to 20, and there is no row 00 for fees.
constexpr TMotivoCNAB kTarifas[] = {
    {T::toRetornoDebitoTarifas, "01", "01-Tarifa de Extrato de Posição"},
    {T::toRetornoDebitoTarifas, "02", "02-Tarifa de Manutenção de Título Vencido"},
    {T::toRetornoDebitoTarifas, "03", "03-Tarifa de Sustação"},
    {T::toRetornoDebitoTarifas, "04", "04-Tarifa de Protesto"},
    {T::toRetornoDebitoTarifas, "05", "05-Tarifa de Outras Instruções"},
    {T::toRetornoDebitoTarifas, "06", "06-Tarifa de Outras Ocorrências"},
    {T::toRetornoDebitoTarifas, "07", "07-Tarifa de Envio de Duplicata ao Sacado"},
    {T::toRetornoDebitoTarifas, "08", "08-Custas de Protesto"},
    {T::toRetornoDebitoTarifas, "09", "09-Custas de Sustação de Protesto"},
    {T::toRetornoDebitoTarifas, "10", "10-Custas de Cartório Distribuidor"},
    {T::toRetornoDebitoTarifas, "11", "11-Custas de Edital"},
    {T::toRetornoDebitoTarifas, "12", "12-Tarifa Sobre Devolução de Título Vencido"},
    {T::toRetornoDebitoTarifas, "13", "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {T::toRetornoDebitoTarifas, "14", "14-Tarifa Sobre Reapresentação Automática"},
    {T::toRetornoDebitoTarifas, "15", "15-Tarifa Sobre Rateio de Crédito"},
    {T::toRetornoDebitoTarifas, "16", "16-Tarifa Sobre Informações Via Fax"},
    {T::toRetornoDebitoTarifas, "17", "17-Tarifa Sobre Prorrogação de Vencimento"},
    {T::toRetornoDebitoTarifas, "18", "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {T::toRetornoDebitoTarifas, "19", "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {T::toRetornoDebitoTarifas, "20", "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
// This list covers write-offs made on the branch's instruction only. Write-offs by file,
// toRetornoBaixadoViaArquivo, read the settlement list instead, so reason 00 gives "00-Baixado
// conforme instrucoes na agencia" here and "00-Ocorrência aceita, liquidação normal" there. A row
// added here does not reach them. These texts have no accents, unlike most of the other lists, and
// are kept that way.
constexpr TMotivoCNAB kBaixa[] = {
    {T::toRetornoBaixadoInstAgencia, "00", "00-Baixado conforme instrucoes na agencia"},
    {T::toRetornoBaixadoInstAgencia, "14", "14-Titulo protestado"},
    {T::toRetornoBaixadoInstAgencia, "15", "15-Titulo excluido"},
    {T::toRetornoBaixadoInstAgencia, "16", "16-Titulo baixado pelo banco por decurso de prazo"},
    {T::toRetornoBaixadoInstAgencia, "20", "20-Titulo baixado e transferido para desconto"},
};
// Refused write-offs have a short list of their own and are not among the occurrences sent to
// kRejeicao, although many numbers coincide. Code 08 gives "08-Nosso numero invalido" from here
// and the accented "08-Nosso Número Inválido" for a refused registration. A number missing here,
// such as 09, has no text for this occurrence even though kRejeicao has one. The doubled
// backslashes are C++ escapes, so each pair is a single backslash in the text.
constexpr TMotivoCNAB kBaixaRejeitada[] = {
    {T::toRetornoBaixaRejeitada, "00", "00-Ocorrência aceita, baixa rejeitada"},
    {T::toRetornoBaixaRejeitada, "04", "04-Codigo de ocorrencia nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, "07", "07-Agencia\\Conta\\Digito invalidos"},
    {T::toRetornoBaixaRejeitada, "08", "08-Nosso numero invalido"},
    {T::toRetornoBaixaRejeitada, "10", "10-Carteira invalida"},
    {T::toRetornoBaixaRejeitada, "15", "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {T::toRetornoBaixaRejeitada, "40", "40-Titulo com ordem de protesto emitido"},
    {T::toRetornoBaixaRejeitada, "42", "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {T::toRetornoBaixaRejeitada, "60", "60-Movimento para titulo nao cadastrado"},
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, "85", "85-Titulo com pagamento vinculado"},
};
// Codes 81 to 84 also exist in kRejeicao, and two of them mean something else there: 83 is a
// cancellation by the payer here and an exceeded limit there. The occurrence in the row is what
// keeps them apart once Juntar has put all the lists into one table.
constexpr TMotivoCNAB kDebitoAutomatico[] = {
    {T::toRetornoDesagendamentoDebitoAutomatico, "81", "81-Tentativas esgotadas, baixado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "82", "82-Tentativas esgotadas, pendente"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "83", "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "84", "84-Cancelado pelo sacado e baixado, conforme negociação"},
};
// The codes are text, so letters and digits fit the same column as the numeric reasons of the
// other lists. The sequence has a gap: G5 has no row, and the rows must not be renumbered to close
// it, because the code is what arrives in the return file. These reasons belong to
// toRetornoEntradaEmCartorio alone, and no other occurrence is redirected to them.
constexpr TMotivoCNAB kCartorio[] = {
    {T::toRetornoEntradaEmCartorio, "G2", "G2-Título aceito: sem a assinatura do sacado"},
    {T::toRetornoEntradaEmCartorio, "G3", "G3-Título aceito: rasurado ou rasgado"},
    {T::toRetornoEntradaEmCartorio, "G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {T::toRetornoEntradaEmCartorio, "G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {T::toRetornoEntradaEmCartorio, "G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};

// Reasons that need no table of their own: one text per occurrence.
constexpr TMotivoCNAB kAvulsos[] = {
    {T::toRetornoAbatimentoCancelado, "00", "00-Ocorrência aceita, abatimento cancelado"},
    {T::toRetornoAbatimentoConcedido, "00", "00-Ocorrência aceita, abatimento concedido"},
    {T::toRetornoLiquidadoEmCartorio, "00", "00-Ocorrência aceita, liquidação em cartório"},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, "00", "00-Ocorrência aceita, sustação de protesto"},
    {T::toRetornoVencimentoAlterado, "00", "00-Ocorrência aceita, vencimento alterado"},
    {T::toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP irregular"},
    {T::toRetornoOcorrenciasDoSacado, "M2", "M2-Não reconhecimento da dívida pelo sacado"},
    {T::toRetornoOcorrenciasDoSacado, "78", "78-Sacado alega que faturamento e indevido"},
    {T::toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "A", "A-Aceito"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "D", "D-Desprezado"},
    {T::toRetornoEntradaNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
    {T::toRetornoExcusaoNegativacaoOutrosMotivos, "N1", "N1-Decurso de Prazo"},
    {T::toRetornoExcusaoNegativacaoOutrosMotivos, "N2", "N2-Determinação Judicial"},
    {T::toRetornoExcusaoNegativacaoOutrosMotivos, "N3", "N3-Solicitação de Empresa Conveniada"},
    {T::toRetornoExcusaoNegativacaoOutrosMotivos, "N4", "N4-Devolução de Comunicado pelos Correios"},
    {T::toRetornoExcusaoNegativacaoOutrosMotivos, "N5", "N5-Diversos"},
    {T::toRetornoOcorrenciaInfOutrosMotivos, "N4", "N4-Devolução de Comunicado pelos Correios"},
    {T::toRetornoOcorrenciaInfOutrosMotivos, "N5", "N5-Diversos"},
};

// Letter codes first: they are matched as written, before the numbers.
constexpr auto kMotivos = Juntar(std::to_array(kLetras), std::to_array(kRejeicao), kLiquidacao, std::to_array(kTarifas), std::to_array(kBaixa),
                                 std::to_array(kBaixaRejeitada), std::to_array(kDebitoAutomatico), std::to_array(kCartorio), std::to_array(kAvulsos));

// Occurrences that read another occurrence's list.
constexpr TMotivosDeCNAB kMotivosCompartilhados[] = {
    {T::toRetornoAlteracaoDadosRejeitados, T::toRetornoRegistroRecusado},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, T::toRetornoRegistroRecusado},
    {T::toRetornoComandoRecusado, T::toRetornoRegistroRecusado},
    {T::toRetornoInstrucaoRejeitada, T::toRetornoRegistroRecusado},
    {T::toRetornoRegistroConfirmado, T::toRetornoRegistroRecusado},
    {T::toRetornoBaixadoViaArquivo, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidado},
    {T::toRetornoExclusaoNegativacaoRejeitada, T::toRetornoEntradaNegativacaoRejeitada},
};

// One occurrence is listed, the one whose reason S1 stands in kAvulsos.
// toRetornoExclusaoNegativacaoRejeitada reads that same S1 row through kMotivosCompartilhados but
// is not named here, so a test against this list finds the first and not the second. Sharing a
// reason list does not bring an occurrence into this one.
constexpr TVozuTipoOcorrencia kNaoIdentificados[] = {T::toRetornoEntradaNegativacaoRejeitada};
}  // namespace

// Both reason members take the same kMotivos, so an edit to any list above shows in 240 and 400
// returns alike; a text meant for one layout would need a separate table. The return occurrences
// belong to Sisprime, and a change there reaches Cresol too. A const object at namespace scope is
// private to its source file unless an earlier declaration makes it extern, so the header with
// that declaration has to stay included above.
const TOcorrenciasBanco kOcorrenciasCresolSCRS{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    // The return occurrences read as Sisprime's, row for row.
    .Retorno240 = listas_sisprime::kRetorno240,
    .Retorno400 = listas_sisprime::kRetorno400,
    .RetornoComum = listas_sisprime::kRetornoComum,
    .RetornoDesconhecido = T::toRetornoOutrasOcorrencias,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kMotivosCompartilhados,
};

// The span owns nothing: it is a view of the one-element array above, which the unnamed namespace
// hides from other source files. That is valid because the array has static storage and lives as
// long as the program; a local array would leave the view dangling. Both the array and the span's
// construction are constant expressions, so the view is ready before any dynamic initialization
// runs, and its length follows the array when entries are added.
const std::span<const TVozuTipoOcorrencia> kMotivosCresolNaoIdentificados = kNaoIdentificados;

}  // namespace vero::boleto
