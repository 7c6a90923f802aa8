// BTG Pactual's tables. Return codes are the CNAB 240 standard's with the
// bank's further codes, which carry no text; reason texts are the bank's,
// the damaged e-mail texts (87 to 96) kept as published. Rows marked
// "ours" are our wording of the standard's reason where the bank gives none.

#include "boleto/banks/tabelas/VozuBancoBTGPactualOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoAilosListas.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// 62 and 63 both read as a title stayed by court order; the kind writes 63.
constexpr TOcorrenciaCNAB kRetornoAcrescentadas[] = {
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, ""},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, ""},
    {33, T::toRetornoAcertoDadosRateioCredito, ""},
    {34, T::toRetornoCancelamentoDadosRateio, ""},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, ""},
    {36, T::toRetornoConfirmacaoEmailSMS, ""},
    {37, T::toRetornoEmailSMSRejeitado, ""},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, ""},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, ""},
    {40, T::toRetornoAlteracaoSeuNumero, ""},
    {41, T::toRetornoAcertoControleParticipante, ""},
    {42, T::toRetornoDadosAlterados, ""},
    {43, T::toRetornoAlterarSacadorAvalista, ""},
    {45, T::toRetornoChequeCompensado, ""},
    {46, T::toRetornoProtestoSustado, ""},
    {47, T::toRetornoProtestoImediatoFalencia, ""},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, ""},
    {49, T::toRetornoTipoCobrancaAlterado, ""},
    {51, T::toRetornoTituloDDAReconhecidoPagador, ""},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, ""},
    {53, T::toRetornoTituloDDARecusadoCIP, ""},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, ""},
    {55, T::toRetornoConfirmacaoPedidoDispensaMulta, ""},
    {56, T::toRetornoConfirmacaoPedidoCobrancaMulta, ""},
    {57, T::toRetornoRecebimentoInstrucaoAlterarJuros, ""},
    {58, T::toRetornoAlterarDataDesconto, ""},
    {59, T::toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, ""},
    {60, T::toRetornoRecebimentoInstrucaoDispensarJuros, ""},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal, ""},
    {62, T::toRetornoTituloSustadoJudicialmente, "", S::Leitura},
    {63, T::toRetornoTituloSustadoJudicialmente, ""},
    {64, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, ""},
    {65, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, ""},
};
// The added rows leave the text empty on purpose: the code still resolves to a kind, but its
// description has no words of the bank's, while rows taken from the standard keep theirs. Nothing
// is swapped or removed, so a new row must use a code the standard list does not already hold.
// Code 62 is marked read-only because it shares its kind with 63; without the mark two rows would
// compete when the kind is turned back into a code. Codes 44 and 50 have no row among the
// additions.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kDifRetorno{
    .Banco = "BTG Pactual", .Padrao = cnab::kRetorno240, .Acrescentadas = kRetornoAcrescentadas};
// Merged during compilation, with the length worked out from both lists, so a change to the
// standard CNAB 240 table reaches BTG Pactual without an edit here. Do not copy rows between banks
// by number. Here 38 changes the limit for receiving payment and 39 waives it, while Banco da
// Amazônia's CNAB 400 table has 38 waive and 39 change; code 46 is a stayed protest here and a
// cheque awaiting clearance there.
constexpr auto kRetorno = TabelaResolvida<kDifRetorno>();

// The movement code of a segment, by the title's occurrence; others register.
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaConcederDesconto, "07", "07"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaSustarProtesto, "11", "11"},
};

// Registration and instruction reasons; 90 has none of its own.
constexpr TMotivoCNAB kMotivosRegistro[] = {
    {T::toRetornoRegistroRecusado, "01", "01-Código do Banco Inválido"},
    {T::toRetornoRegistroRecusado, "02", "02-Código do Registro Detalhe Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "03", "03-Código do Segmento Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "04", "04-Código de Movimento Não Permitido para Carteira"},  // ours
    {T::toRetornoRegistroRecusado, "05", "05-Código de Movimento Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "06", "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},  // ours
    {T::toRetornoRegistroRecusado, "07", "07-Agência/Conta/DV Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "08", "08-Nosso Número Inválido"},
    {T::toRetornoRegistroRecusado, "09", "09-Nosso Número Duplicado"},
    {T::toRetornoRegistroRecusado, "10", "10-Carteira Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "11", "11-Forma de Cadastramento do Título Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "12", "12-Tipo de Documento Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "13", "13-Identificação da Emissão do Boleto Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "14", "14-Identificação da Distribuição do Boleto Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "15", "15-Características da Cobrança Incompatíveis"},  // ours
    {T::toRetornoRegistroRecusado, "16", "16-Data de Vencimento Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "17", "17-Data de Vencimento Anterior a Data de Emissão"},  // ours
    {T::toRetornoRegistroRecusado, "18", "18-Vencimento Fora do Prazo de Operação"},  // ours
    {T::toRetornoRegistroRecusado, "19", "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor do Título Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "21", "21-Espécie do Título Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "22", "22-Espécie do Título Não Permitida para a Carteira"},  // ours
    {T::toRetornoRegistroRecusado, "23", "23-Aceite Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "24", "24-Data da Emissão Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "25", "25-Data da Emissão Posterior a Data de Entrada"},  // ours
    {T::toRetornoRegistroRecusado, "26", "26-Código de Juros de Mora Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "27", "27-Valor/Taxa de Juros de Mora Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "28", "28-Código do Desconto Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "29", "29-Valor do Desconto Maior ou Igual ao Valor do Título"},  // ours
    {T::toRetornoRegistroRecusado, "30", "30-Desconto a Conceder Não Confere"},  // ours
    {T::toRetornoRegistroRecusado, "31", "31-Concessão de Desconto - Já Existe Desconto Anterior"},  // ours
    {T::toRetornoRegistroRecusado, "32", "32-Valor do IOF Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "33", "33-Valor do Abatimento Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "34", "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},  // ours
    {T::toRetornoRegistroRecusado, "35", "35-Valor a Conceder Não Confere"},  // ours
    {T::toRetornoRegistroRecusado, "36", "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},  // ours
    {T::toRetornoRegistroRecusado, "37", "37-Código para Protesto Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "38", "38-Prazo para Protesto Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "39", "39-Pedido de Protesto Não Permitido para o Título"},  // ours
    {T::toRetornoRegistroRecusado, "40", "40-Título com Ordem de Protesto Emitida"},  // ours
    {T::toRetornoRegistroRecusado, "41", "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},  // ours
    {T::toRetornoRegistroRecusado, "42", "42-Código para Baixa/Devolução Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "43", "43-Prazo para Baixa/Devolução Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "44", "44-Código da Moeda Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "45", "45-Nome do Pagador Não Informado"},  // ours
    {T::toRetornoRegistroRecusado, "46", "46-Tipo/Número de Inscrição do Pagador Inválidos"},  // ours
    {T::toRetornoRegistroRecusado, "47", "47-Endereço do Pagador Não Informado"},  // ours
    {T::toRetornoRegistroRecusado, "48", "48-CEP Inválido"},
    {T::toRetornoRegistroRecusado, "49", "49-CEP Sem Praça de Cobrança (Não Localizado)"},  // ours
    {T::toRetornoRegistroRecusado, "50", "50-CEP Referente a um Banco Correspondente"},  // ours
    {T::toRetornoRegistroRecusado, "51", "51-CEP incompatível com a Unidade da Federação"},  // ours
    {T::toRetornoRegistroRecusado, "52", "52-Unidade da Federação Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "53", "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},  // ours
    {T::toRetornoRegistroRecusado, "54", "54-Sacador/Avalista Não Informado"},  // ours
    {T::toRetornoRegistroRecusado, "55", "55-Nosso número no Banco Correspondente Não Informado"},  // ours
    {T::toRetornoRegistroRecusado, "56", "56-Código do Banco Correspondente Não Informado"},  // ours
    {T::toRetornoRegistroRecusado, "57", "57-Código da Multa Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "58", "58-Data da Multa Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "59", "59-Valor/Percentual da Multa Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "60", "60-Movimento para Título Não Cadastrado"},  // ours
    {T::toRetornoRegistroRecusado, "61", "61-Alteração da Agência Cobradora/DV Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "62", "62-Tipo de Impressão Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "63", "63-Entrada para Título já Cadastrado"},  // ours
    {T::toRetornoRegistroRecusado, "64", "64-Número da Linha Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "65", "65-Código do Banco para Débito Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "66", "66-Agência/Conta/DV para Débito Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "67", "67-Dados para Débito incompatível com a Identificação da Emissão do Boleto"},  // ours
    {T::toRetornoRegistroRecusado, "68", "68-Débito Automático Agendado"},  // ours
    {T::toRetornoRegistroRecusado, "69", "69-Débito Não Agendado - Erro nos Dados da Remessa"},  // ours
    {T::toRetornoRegistroRecusado, "70", "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},  // ours
    {T::toRetornoRegistroRecusado, "71", "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},  // ours
    {T::toRetornoRegistroRecusado, "72", "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},  // ours
    {T::toRetornoRegistroRecusado, "73", "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},  // ours
    {T::toRetornoRegistroRecusado, "74", "74-Débito Não Agendado - Data Vencimento Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "75", "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},  // ours
    {T::toRetornoRegistroRecusado, "76", "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "77", "77-Transferência para Desconto Não Permitida para a Carteira do Título"},  // ours
    {T::toRetornoRegistroRecusado, "78", "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},  // ours
    {T::toRetornoRegistroRecusado, "79", "79-Data Juros de Mora Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "80", "80-Data do Desconto Inválida"},  // ours
    {T::toRetornoRegistroRecusado, "81", "81-Tentativas de Débito Esgotadas - Baixado"},  // ours
    {T::toRetornoRegistroRecusado, "82", "82-Tentativas de Débito Esgotadas - Pendente"},  // ours
    {T::toRetornoRegistroRecusado, "83", "83-Limite Excedido"},  // ours
    {T::toRetornoRegistroRecusado, "84", "84-Número Autorização Inexistente"},  // ours
    {T::toRetornoRegistroRecusado, "85", "85-Título com Pagamento Vinculado"},  // ours
    {T::toRetornoRegistroRecusado, "86", "86-Seu Número Inválido"},  // ours
    {T::toRetornoRegistroRecusado, "87", "87--mail/SMS enviado"},
    {T::toRetornoRegistroRecusado, "88", "88--mail Lido"},
    {T::toRetornoRegistroRecusado, "89", "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa postal cheia"},
    {T::toRetornoRegistroRecusado, "91", "91--mail/número do celular do Pagador não informado"},
    {T::toRetornoRegistroRecusado, "92", "92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {T::toRetornoRegistroRecusado, "93", "93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {T::toRetornoRegistroRecusado, "94", "94-ódigo da Carteira inválido para envio e-mail."},
    {T::toRetornoRegistroRecusado, "95", "95-ntrato não permite o envio de e-mail"},
    {T::toRetornoRegistroRecusado, "96", "96-úmero de contrato inválido"},
    {T::toRetornoRegistroRecusado, "97", "97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {T::toRetornoRegistroRecusado, "98", "98-Rejeição de dispensa de prazo limite de recebimento"},  // ours
    {T::toRetornoRegistroRecusado, "99", "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};

// Settlement reasons are Ailos's list; the fee reasons are the standard's
// list as it stands.
constexpr auto kMotivos = Juntar(SobTipo<T::toRetornoRegistroRecusado>(kMotivosRegistro),
                                 SobTipo<T::toRetornoLiquidado>(listas_ailos::kLiquidacao240),
                                 SobTipo<T::toRetornoDebitoTarifas>(cnab::kMotivosTarifa));

// The joined reasons are filed under three kinds alone: refused registration, settlement and fee
// debit. The other kinds that carry reasons must be sent to one of those, or a lookup would find
// no row for them. The target decides what a code means: "04" under toRetornoInstrucaoRejeitada
// gives "04-Código de Movimento Não Permitido para Carteira", while "04" under
// toRetornoBaixaAutomatica gives "04-Compensação Eletrônica". The kinds sent to
// toRetornoRegistroRecusado are repeated in MotivosDeRegistroBTGPactual, so a change to one needs
// the same change in the other.
constexpr TMotivosDeCNAB kMotivosCompartilhados[] = {
    {T::toRetornoRegistroConfirmado, T::toRetornoRegistroRecusado},
    {T::toRetornoAlteracaoDadosRejeitados, T::toRetornoRegistroRecusado},
    {T::toRetornoInstrucaoRejeitada, T::toRetornoRegistroRecusado},
    {T::toRetornoBaixaAutomatica, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoSemRegistro, T::toRetornoLiquidado},
};
}  // namespace

// The return codes sit in RetornoComum and neither layout has a table of its own, so one list
// answers for both. A code without a row becomes toRetornoOutrasOcorrencias, a real kind, where
// BS2 answers with toTipoOcorrenciaNenhum; code that tests for an unknown occurrence cannot treat
// the two banks alike. As a trace, return code 62 gives toRetornoTituloSustadoJudicialmente, which
// has neither a reason list nor a shared one, so a reason code sent with it has no text here.
const TOcorrenciasBanco kOcorrenciasBTGPactual{
    .CodigosRemessa = kCodigosRemessa,
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = T::toRetornoOutrasOcorrencias,
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kMotivosCompartilhados,
};

// Tells whether a kind takes its reasons from the registration list rather than from the
// settlement or fee lists. That matters because the same two digits mean different things in each
// list. It judges the kind alone and never sees the reason code, so true does not promise a text:
// reason "90" has no row of its own, its wording being run into the text of "89". The result
// depends on nothing but the argument, so it can be called at any time and in any order.
bool MotivosDeRegistroBTGPactual(TVozuTipoOcorrencia tipo) {
  // The test names the owner of the list, toRetornoRegistroRecusado, and the three kinds that
  // kMotivosCompartilhados sends to it. The owner has to be named because it has no row in that
  // table. toRetornoInstrucaoRejeitada fails the first three comparisons and matches the last,
  // giving true. toRetornoBaixaAutomatica matches none and gives false even though it is in the
  // shared table, since its row leads to the settlement reasons. toRetornoDebitoTarifas, with a
  // list of its own, also gives false.
  return tipo == T::toRetornoRegistroConfirmado || tipo == T::toRetornoRegistroRecusado ||
         tipo == T::toRetornoAlteracaoDadosRejeitados || tipo == T::toRetornoInstrucaoRejeitada;
}

}  // namespace vero::boleto
