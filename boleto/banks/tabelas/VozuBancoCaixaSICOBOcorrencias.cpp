// Caixa's SICOB collection: return occurrences of each layout, the CNAB 400
// instruction codes read back, and the reasons of rejections, settlement
// channels and tariffs. Texts as the bank publishes them.

#include "boleto/banks/tabelas/VozuBancoCaixaSICOBOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Codes here belong to the CNAB 240 layout and must not be mixed with kRetorno400, which gives
// many of the same numbers another meaning. Code 2 confirms a registration here but writes the
// title off there, and a settlement is 6 here but 21 there. The number is the key and the text
// repeats it for display, so a changed code has to be changed in both places. All codes and all
// kinds are distinct, so a row can be found from either side without a direction mark like the one
// CrediSIS's CNAB 400 table needs.
constexpr TOcorrenciaCNAB kRetorno240[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {9, T::toRetornoBaixado, "09-Baixa"},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento,
     "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento,
     "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {43, T::toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {44, T::toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {45, T::toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};

// The CNAB 400 layout reports some events under other kinds than CNAB 240 does, not just under
// other numbers. A granted rebate is code 3 with toRetornoAbatimentoConcedido here, while CNAB 240
// uses code 12 with toRetornoRecebimentoInstrucaoConcederAbatimento, so code that reacts to a
// rebate must handle both kinds. A refused registration is 99, far from the rest, and its kind is
// the one the rejection reasons are filed under. Codes 13 to 19 and 36 to 98 have no row and fall
// to the RetornoDesconhecido value set at the end.
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {1, T::toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, T::toRetornoBaixado, "02-Baixa Confirmada"},
    {3, T::toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, T::toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, T::toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, T::toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, T::toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, T::toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, T::toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, T::toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução"},
    {12, T::toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto"},
    {20, T::toRetornoTituloEmSer, "20-Em Ser"},
    {21, T::toRetornoLiquidado, "21-Liquidação"},
    {22, T::toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, T::toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {24, T::toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {25, T::toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, T::toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, T::toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, T::toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, T::toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, T::toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, T::toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, T::toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, T::toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {35, T::toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {99, T::toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

// The CNAB 400 instruction codes read back: the standard movements and the bank's own.
constexpr TOcorrenciaCNAB kRemessaAcrescentadas[] = {
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {32, T::toRemessaCancelarDesconto, ""},
};
// Describes the table as the common CNAB movements plus the seven rows above, with nothing
// removed, so an edit to cnab::kMovimentosRemessa also reaches this bank. The added rows carry an
// empty text because a code read back needs just its kind. Reading is not the exact inverse of
// writing: kCodigosRemessa puts "10" in the CNAB 400 file for both
// toRemessaCancelarInstrucaoProtesto and toRemessaCancelarInstrucaoProtestoBaixa, while the added
// row for 10 names the second kind. The designated initializers must follow the order in which the
// members are declared.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDiferencas{
    .Banco = "Caixa SICOB", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaAcrescentadas};
// Merges the standard rows with this bank's differences during compilation, so no table is built
// at start-up and no other static object can see it half made. The description is passed as a
// template argument, which is why kRemessaDiferencas has to be constexpr: a value known at run
// time would not compile there. The auto type lets the row count follow from the merge, so adding
// or dropping a difference needs no size to be updated. The result becomes RemessaDoCodigo.
constexpr auto kRemessa = TabelaResolvida<kRemessaDiferencas>();

// Rejection reasons; confirmations, refused instructions and refused changes read them too.
constexpr TMotivoCNAB kRejeicoes[] = {
    {T::toRetornoRegistroRecusado, "01", "01-Código do banco inválido"},
    {T::toRetornoRegistroRecusado, "02", "02-Código do Registro Detalhe Inválido."},
    {T::toRetornoRegistroRecusado, "03", "03-Código do Segmento Inválido."},
    {T::toRetornoRegistroRecusado, "04", "04-Código de Movimento Não Permitido para Carteira."},
    {T::toRetornoRegistroRecusado, "05", "05-Código de Movimento Inválido."},
    {T::toRetornoRegistroRecusado, "06", "06-Tipo/Número de Inscrição do Cedente Inválidos."},
    {T::toRetornoRegistroRecusado, "07", "07-Agência/Conta/DV Inválido."},
    {T::toRetornoRegistroRecusado, "08", "08-Nosso Número Inválido."},
    {T::toRetornoRegistroRecusado, "09", "09-Nosso Número Duplicado."},
    {T::toRetornoRegistroRecusado, "10", "10-Carteira Inválida."},
    {T::toRetornoRegistroRecusado, "11", "11-Forma de Cadastramento do Título Inválido."},
    {T::toRetornoRegistroRecusado, "12", "12-Tipo de Documento Inválido."},
    {T::toRetornoRegistroRecusado, "13", "13-Identificação da Emissão do Bloqueto Inválida."},
    {T::toRetornoRegistroRecusado, "14", "14-Identificação da Distribuição do Bloqueto Inválida."},
    {T::toRetornoRegistroRecusado, "15", "15-Características da Cobrança Incompatíveis."},
    {T::toRetornoRegistroRecusado, "16", "16-Data de Vencimento Inválida."},
    {T::toRetornoRegistroRecusado, "20", "20-Valor do Título Inválido."},
    {T::toRetornoRegistroRecusado, "21", "21-Espécie do Título Inválida."},
    {T::toRetornoRegistroRecusado, "23", "23-Aceite Inválido."},
    {T::toRetornoRegistroRecusado, "24", "24-Data da Emissão Inválida."},
    {T::toRetornoRegistroRecusado, "26", "26-Código de Juros de Mora Inválido."},
    {T::toRetornoRegistroRecusado, "27", "27-Valor/Taxa de Juros de Mora Inválido."},
    {T::toRetornoRegistroRecusado, "28", "28-Código do Desconto Inválido."},
    {T::toRetornoRegistroRecusado, "29", "29-Valor do Desconto Maior ou Igual ao Valor do Título."},
    {T::toRetornoRegistroRecusado, "30", "30-Desconto a Conceder Não Confere."},
    {T::toRetornoRegistroRecusado, "32", "32-Valor do IOF Inválido."},
    {T::toRetornoRegistroRecusado, "33", "33-Valor do Abatimento Inválido."},
    {T::toRetornoRegistroRecusado, "37", "37-Código para Protesto Inválido."},
    {T::toRetornoRegistroRecusado, "38", "38-Prazo para Protesto Inválido."},
    {T::toRetornoRegistroRecusado, "40", "40-Título com Ordem de Protesto Emitida."},
    {T::toRetornoRegistroRecusado, "42", "42-Código para Baixa/Devolução Inválido."},
    {T::toRetornoRegistroRecusado, "43", "43-Prazo para Baixa/Devolução Inválido."},
    {T::toRetornoRegistroRecusado, "44", "44-Código da Moeda Inválido."},
    {T::toRetornoRegistroRecusado, "45", "45-Nome do Sacado Não Informado."},
    {T::toRetornoRegistroRecusado, "46", "46-Tipo/Número de Inscrição do Sacado Inválidos."},
    {T::toRetornoRegistroRecusado, "47", "47-Endereço do Sacado Não Informado."},
    {T::toRetornoRegistroRecusado, "48", "48-CEP Inválido."},
    {T::toRetornoRegistroRecusado, "49", "49-CEP Sem Praça de Cobrança (Não Localizado)."},
    {T::toRetornoRegistroRecusado, "52", "52-Unidade da Federação Inválida."},
    {T::toRetornoRegistroRecusado, "53", "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos."},
    {T::toRetornoRegistroRecusado, "57", "57-Código da Multa Inválido."},
    {T::toRetornoRegistroRecusado, "58", "58-Data da Multa Inválida."},
    {T::toRetornoRegistroRecusado, "59", "59-Valor/Percentual da Multa Inválido."},
    {T::toRetornoRegistroRecusado, "60",
     "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
    {T::toRetornoRegistroRecusado, "61", "61-Alteração da Agência Cobradora/DV Inválida."},
    {T::toRetornoRegistroRecusado, "62", "62-Tipo de Impressão Inválido."},
    {T::toRetornoRegistroRecusado, "63", "63-Entrada para Título já Cadastrado."},
    {T::toRetornoRegistroRecusado, "68", "68-Débito Automático Agendado."},
    {T::toRetornoRegistroRecusado, "69", "69-Débito Não Agendado - Erro nos Dados da Remessa."},
    {T::toRetornoRegistroRecusado, "70", "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante."},
    {T::toRetornoRegistroRecusado, "71", "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado."},
    {T::toRetornoRegistroRecusado, "72", "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático."},
    {T::toRetornoRegistroRecusado, "73", "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)."},
    {T::toRetornoRegistroRecusado, "74", "74-Débito Não Agendado - Data de Vencimento Inválida."},
    {T::toRetornoRegistroRecusado, "75", "75-Débito Não Agendado - Título Não Registrado."},
    {T::toRetornoRegistroRecusado, "76", "76-Débito Não Agendado - Tipo/Número de Inscrição do Debitado Inválido."},
    {T::toRetornoRegistroRecusado, "77", "77-Código da remessa inválido"},
    {T::toRetornoRegistroRecusado, "78", "78-Data Inferior ou Igual ao Vencimento para Débito Automático."},
    {T::toRetornoRegistroRecusado, "79", "79-Data de Juros de Mora Inválida."},
    {T::toRetornoRegistroRecusado, "80", "80-Versão do Lay out do arquivo inválido."},
    {T::toRetornoRegistroRecusado, "81", "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {T::toRetornoRegistroRecusado, "82", "82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {T::toRetornoRegistroRecusado, "83", "83-Tipo de Pagamento Inválido."},
    {T::toRetornoRegistroRecusado, "84", "84-Quantidade de Pagamentos Parciais Inválida."},
    {T::toRetornoRegistroRecusado, "85", "85-Valor/Percentual Mínimo Inválido."},
    {T::toRetornoRegistroRecusado, "86", "86-Valor/Percentual Máximo Inválido."},
    {T::toRetornoRegistroRecusado, "87", "87-Número de Parcelas Inválido."},
    {T::toRetornoRegistroRecusado, "88", "88-E-mail do Sacado Inválido."},
    {T::toRetornoRegistroRecusado, "89", "89-Mensagem do Segmento S Inválida."},
    {T::toRetornoRegistroRecusado, "90", "90-Número da Remessa Inválido."},
    {T::toRetornoRegistroRecusado, "91", "91-Data de Geração do Arquivo Inválida."},
    {T::toRetornoRegistroRecusado, "92", "92-Código do Beneficiário Inválido."},
    {T::toRetornoRegistroRecusado, "93", "93-Lote de Serviço Inválido."},
    {T::toRetornoRegistroRecusado, "94", "94-Quantidade de Registros do Lote Inválida."},
    {T::toRetornoRegistroRecusado, "95", "95-Quantidade de Registros do Arquivo Inválida."},
    {T::toRetornoRegistroRecusado, "96", "96-Número Sequencial do Registro Inválido."},
    {T::toRetornoRegistroRecusado, "97", "97-Registro Trailer Inválido."},
    {T::toRetornoRegistroRecusado, "98", "98-Registro Header Inválido."},
};

// Settlement channels of a payment or write-off.
constexpr TMotivoCNAB kCanais[] = {
    {T::toRetornoLiquidado, "02", "02-Casas Lotéricas."},
    {T::toRetornoLiquidado, "03", "03-Liquidação no próprio Banco."},
    {T::toRetornoLiquidado, "04", "04-Compensação Eletrônica."},
    {T::toRetornoLiquidado, "05", "05-Compensação Convencional."},
    {T::toRetornoLiquidado, "06", "06-Outros Canais."},
    {T::toRetornoLiquidado, "07", "07-Correspondente Não Bancário."},
    {T::toRetornoLiquidado, "08", "08-Em Cartório."},
    {T::toRetornoLiquidado, "09", "09-Comandada Banco."},
    {T::toRetornoLiquidado, "10", "10-Comandada Cliente Arquivo."},
};

// Tariffs: the standard's first eleven.
constexpr TDiferencas<TMotivoCNAB>::Chave kTarifasRemovidas[] = {
    {T::toRetornoDebitoTarifas, "12"}, {T::toRetornoDebitoTarifas, "13"}, {T::toRetornoDebitoTarifas, "14"},
    {T::toRetornoDebitoTarifas, "15"}, {T::toRetornoDebitoTarifas, "16"}, {T::toRetornoDebitoTarifas, "17"},
    {T::toRetornoDebitoTarifas, "18"}, {T::toRetornoDebitoTarifas, "19"}, {T::toRetornoDebitoTarifas, "20"},
};
// Removal goes by the pair of kind and code, not by code alone. The nine keys take "12" to "20"
// out of the tariff kind, and rows such as "12-Tipo de Documento Inválido." stay untouched because
// they belong to toRetornoRegistroRecusado. What remains are the standard's texts for "01" to
// "11", so their wording is maintained in cnab::kMotivosTarifa and not here. A tariff later added
// to the standard under a code outside these nine keys would reach this bank as well, unless a key
// for it is added above.
constexpr TTabelaComDiferencas<TMotivoCNAB> kTarifasDiferencas{
    .Banco = "Caixa SICOB", .Padrao = cnab::kMotivosTarifa, .Removidas = kTarifasRemovidas};
// Resolved at compile time in the same way as kRemessa, but with rows taken away instead of added.
// It has to be defined before kMotivos, which joins it to the two lists written out in this file.
// The remaining rows keep the kind toRetornoDebitoTarifas, which CNAB 240 reaches through code 28.
// A return of code 28 with reason "03" therefore finds the standard's text for tariff "03", not
// the rejection or the settlement channel that share that number.
constexpr auto kTarifas = TabelaResolvida<kTarifasDiferencas>();

// One list serves both layouts, so a text changed in it changes in CNAB 240 and CNAB 400 returns
// alike. The same code may occur several times because the kind is part of the key: "08" is
// "08-Nosso Número Inválido." for a refused registration and "08-Em Cartório." for a settlement.
// The three parts use three different kinds, so their order does not decide which text is found.
// std::to_array turns the two built-in arrays into std::array values, since built-in arrays cannot
// be passed by value and joined.
constexpr auto kMotivos = Juntar(std::to_array(kRejeicoes), std::to_array(kCanais), kTarifas);

// The left kind reads the reasons filed under the right kind, which saves repeating whole lists.
// No left kind has rows of its own in kMotivos, so dropping a pair would leave its reasons without
// a text. Two examples from CNAB 240: code 26 with reason "08" goes from
// toRetornoInstrucaoRejeitada to toRetornoRegistroRecusado and gives "08-Nosso Número Inválido.",
// and code 9 with reason "10" goes from toRetornoBaixado to toRetornoLiquidado and gives
// "10-Comandada Cliente Arquivo."
constexpr TMotivosDeCNAB kMotivosCompartilhados[] = {
    {T::toRetornoRegistroConfirmado, T::toRetornoRegistroRecusado},
    {T::toRetornoInstrucaoRejeitada, T::toRetornoRegistroRecusado},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, T::toRetornoRegistroRecusado},
    {T::toRetornoBaixado, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidado},
};

// Kind to code, the CNAB 240 movement and the CNAB 400 instruction; "01" registers.
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaCancelarDesconto, "08", "32"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "10", "10"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "01", "10"},
    {T::toRemessaDispensarJuros, "31", "11"},
    {T::toRemessaAlterarNomeEnderecoSacado, "01", "12"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
};
}  // namespace

// Gives other files access to a table that is itself private to this one. The span owns nothing;
// it stays valid because the array has static storage. The extern declaration in the included
// header gives this const external linkage, without which other files could not link to it.
// Readers must take the column of their own layout, as the two differ: "08" cancels a discount in
// CNAB 240 but changes the control number in CNAB 400, and toRemessaConcederDesconto is "07" in
// the first and "01" in the second.
const std::span<const TCodigoRemessaCNAB> kCodigosRemessaCaixaSICOB = kCodigosRemessa;

// The bank keeps the base's remittance code ("01"); its writers read kCodigosRemessaCaixaSICOB.
const TOcorrenciasBanco kOcorrenciasCaixaSICOB{
    .RemessaDoCodigo = kRemessa,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .RetornoDesconhecido = T::toTipoOcorrenciaNenhum,
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kMotivosCompartilhados,
};

}  // namespace vero::boleto
