// Banrisul's remittance codes, return occurrences of both layouts and reasons.
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoBanrisulOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// Movement codes of the remittance: kind, CNAB 240, CNAB 400; any other kind is "01".
// Read over the standard codes: the bank's rows replace or add.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaSustarProtesto, "01", "10"},
    {T::toRemessaAlterarNumeroDiasProtesto, "01", "16"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "01"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "01"},
    {T::toRemessaOutrasOcorrencias, "31", "01"},
    {T::toRemessaAlterarJurosMora, "12", "01"},
    {T::toRemessaAlterarMulta, "14", "01"},
};
// Holds only the difference from the standard list, nothing merged yet. A row gives its kind one
// code per layout, and "01" stands where that layout has no code of its own:
// toRemessaSustarProtesto goes out as "10" in CNAB 400 but as "01" in CNAB 240, the same code as a
// kind without a row. The designated initializers must follow the member order, so replaced rows
// (.Trocadas) would go between .Padrao and .Acrescentadas, and removed ones (.Removidas) after
// them. It has to stay constexpr because it is a template argument below.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banrisul", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
// The merge runs while compiling, so the finished table is constant data and depends on no
// start-up order, unlike a table that is built into a vector when the program starts. The
// difference object is passed as a template argument rather than a function argument, which is why
// it must be a constant expression declared above this line. The standard list has this same name
// inside cnab, so the cnab:: prefix in .Padrao is what tells the two apart; later uses in this
// namespace without the prefix mean the merged table.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Remittance codes read back, both layouts; any other code registers.
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {10, T::toRemessaSustarProtesto, ""},
    {16, T::toRemessaAlterarNumeroDiasProtesto, ""},
};
// Reading back has its own standard list and its own rows, keyed by the numeric code instead of
// the kind, so a code added for writing is not picked up here by itself. The rows have no column
// per layout: 10 reads as toRemessaSustarProtesto whichever layout it came from. The round trip
// holds for CNAB 400, where that kind writes "10" and 10 gives the kind back. In CNAB 240 the kind
// is written as "01", so the file no longer tells it apart from the other kinds that share that
// code. The texts are empty because these rows only map a code to a kind.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Banrisul", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
// Resolved while compiling like the table for writing, but from rows of another type,
// TOcorrenciaCNAB, so the two tables cannot be swapped. Codes are numbers here and two-character
// texts there: a row written as "16" for toRemessaAlterarNumeroDiasProtesto is matched by the
// number 16 on the way back. When a code changes in one table, check the other, since nothing in
// these declarations ties them together.
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Each layout's return codes with that layout's texts: its own rows first,
// then the codes both layouts share (same kinds, texts of the layout). Code
// 7 reads as a partial settlement in CNAB 240 but that kind writes "02".
constexpr TOcorrenciaCNAB kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteira, "04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, T::toRetornoReembolsoDevolucaoDescontoVendor, "05–Reembolso e Devolucao Desconto e Vendor"},
    {7, T::toRetornoLiquidadoParcialmente, "", L::Leitura},
    {9, T::toRetornoBaixado, "09–Baixa"},
    {11, T::toRetornoTituloEmSer, "11–Títulos em Carteira (em ser)"},
    {15, T::toRetornoProtestoImediatoFalencia, "15–Confirmação de Protesto Imediato por Falencia"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {24, T::toRetornoReservado, "24–Reservado"},
    {25, T::toRetornoBaixaPorProtesto, "25–Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26–Instrução Rejeitada"},
    {27, T::toRetornoDadosAlterados, "27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28–Débito de Tarifas/Custo"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30–Alteração de Dados Rejeitada"},
    {2, T::toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06–Liquidação"},
    {12, T::toRetornoAbatimentoConcedido, "12–Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19–Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoInstrucaoCancelada,
     "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23–Remessa a Cartório"},
    {999, T::toRetornoEmTransito, "AB – Cobrança a Creditar (em trânsito)*"},
};

// Codes 9 and 11 have a text but no kind of their own in CNAB 400.
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {4, T::toRetornoBaixaLiquidadoEdital, "04-Baixa de Título Liquidado por Edital"},
    {7, T::toRetornoLiquidadoParcialmente, "07-Liquidação Parcial"},
    {8, T::toRetornoLiquidadoSaldoRestante, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Pagamento em Cartório"},
    {16, T::toRetornoDadosAlterados, "16-Alteração de Dados"},
    {18, T::toRetornoAlteracaoInstrucao, "18-Alteração de Instruções"},
    {21, T::toRetornoAguardandoAutorizacaoProtestoEdital, "21-Aguardando Autorização para Protesto por Edital"},
    {22, T::toRetornoProtestoSustado, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {25, T::toRetornoBaixadoPorDevolucao, "25-Devolução, Liquidado Anteriormente"},
    {26, T::toRetornoDevolvidoPeloCartorio, "26-Devolvido pelo Cartório - Erro de Informação"},
    {30, T::toRetornoCobrancaCreditar, "30-Cobrança a Creditar"},
    {31, T::toRetornoTransitoPagoCartorio, "31-Título em Trânsito pago em Cartório"},
    {32, T::toRetornoReembolsoTransferenciaDescontoVendor,
     "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, T::toRetornoReembolsoDevolucaoDescontoVendor, "33-Reembolso e Devolução Desconto e Vendor"},
    {34, T::toRetornoReembolsoNaoEfetuado, "34-Reembolso não Efetuado por Falta de Saldo"},
    {40, T::toRetornoBaixaPorProtesto, "40-Baixa de Títulos Protestados"},
    {41, T::toRetornoDespesasProtesto, "41-Despesas de Aponte"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarDados, "42-Alteração de Título"},
    {43, T::toRetornoRelacaoDeTitulos, "43-Relação de Títulos"},
    {44, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "44-Manutenção Mensal"},
    {45, T::toRetornoSustacaoEnvioCartorio, "45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, T::toRetornoDebitoTarifas, "46-Fornecimento de Formulário Pré-Impresso"},
    {47, T::toRetornoPagadorDDA, "47-Confirmação de Entrada-Pagador DDA"},
    {68, T::toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {2, T::toRetornoRegistroConfirmado, "02–Confirmação de entrada"},
    {3, T::toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {12, T::toRetornoAbatimentoConcedido, "12-Concessão de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Cancelamento de Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Instrução Protesto"},
    {20, T::toRetornoInstrucaoCancelada, "20-Confirmação de Instrução para Sustar Protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23-Confirmação da Entrada em Cartório"},
    {999, T::toRetornoEmTransito, ""},
    {9, T::toRetornoOutrasOcorrencias, "09-Devolução Automática", L::Leitura},
    {11, T::toRetornoOutrasOcorrencias, "11-Arquivo Levantamento", L::Leitura},
};

// Reasons per kind. The rejection list serves three kinds and the
// settlement list two; they are held once under the first kind.
constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroRecusado, "01", "01-Código do Banco inválido"},
    {T::toRetornoRegistroRecusado, "02", "02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {T::toRetornoRegistroRecusado, "04", "04-Código de movimento não permitido para a carteira"},
    {T::toRetornoRegistroRecusado, "05", "05-Código de movimento inválido"},
    {T::toRetornoRegistroRecusado, "08", "08-Nosso Número inválido"},
    {T::toRetornoRegistroRecusado, "09", "09-Nosso Número duplicado"},
    {T::toRetornoRegistroRecusado, "10", "10-Carteira inválida"},
    {T::toRetornoRegistroRecusado, "15", "15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {T::toRetornoRegistroRecusado, "16", "16-Data de vencimento inválida"},
    {T::toRetornoRegistroRecusado, "17", "17-Data de vencimento anterior à data de emissão"},
    {T::toRetornoRegistroRecusado, "18", "18-Vencimento fora do prazo de operação"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor do título inválido"},
    {T::toRetornoRegistroRecusado, "21", "21-Espécie do título inválida"},
    {T::toRetornoRegistroRecusado, "23", "23-Aceite inválido"},
    {T::toRetornoRegistroRecusado, "24", "24-Data de emissão inválida"},
    {T::toRetornoRegistroRecusado, "25", "25-Data de emissão posterior à data de entrada"},
    {T::toRetornoRegistroRecusado, "26", "26-Código de juros de mora inválido"},
    {T::toRetornoRegistroRecusado, "27", "27-Valor/taxa de juros de mora inválido"},
    {T::toRetornoRegistroRecusado, "28", "28-Código do desconto inválido"},
    {T::toRetornoRegistroRecusado, "29", "29-Valor do desconto maior ou igual ao valor do título"},
    {T::toRetornoRegistroRecusado, "30", "30-Desconto a conceder não confere"},
    {T::toRetornoRegistroRecusado, "32", "32-Valor do IOF inválido"},
    {T::toRetornoRegistroRecusado, "33", "33-Valor do abatimento inválido"},
    {T::toRetornoRegistroRecusado, "34", "34-Valor do abatimento maior ou igual ao valor do título"},
    {T::toRetornoRegistroRecusado, "37",
     "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
    {T::toRetornoRegistroRecusado, "38", "38-Prazo para protesto inválido"},
    {T::toRetornoRegistroRecusado, "39",
     "39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R,S,N e X"},
    {T::toRetornoRegistroRecusado, "40", "40-Título com ordem de protesto emitida"},
    {T::toRetornoRegistroRecusado, "41", "41-Pedido de cancelamento/sustação para título sem instrução de protesto"},
    {T::toRetornoRegistroRecusado, "42",
     "42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
    {T::toRetornoRegistroRecusado, "43", "43-Prazo para baixa/devolução inválido"},
    {T::toRetornoRegistroRecusado, "44", "44-Código da moeda inválido"},
    {T::toRetornoRegistroRecusado, "45", "45-Nome do pagador não informado"},
    {T::toRetornoRegistroRecusado, "46", "46-Tipo/número de inscrição do pagador inválidos"},
    {T::toRetornoRegistroRecusado, "47", "47-Endereço do pagador não informado"},
    {T::toRetornoRegistroRecusado, "48", "48-CEP inválido"},
    {T::toRetornoRegistroRecusado, "49", "49-CEP sem praça de cobrança"},
    {T::toRetornoRegistroRecusado, "50", "50-CEP referente a um banco correspondente"},
    {T::toRetornoRegistroRecusado, "52", "52-Unidade da federação inválida"},
    {T::toRetornoRegistroRecusado, "53", "53-Tipo/número de inscrição do sacador/avalista inválidos"},
    {T::toRetornoRegistroRecusado, "54", "54-Sacador/avalista não informado"},
    {T::toRetornoRegistroRecusado, "57", "57-Código da multa inválido"},
    {T::toRetornoRegistroRecusado, "58", "58-Data da multa inválida"},
    {T::toRetornoRegistroRecusado, "59", "59-Valor/percentual da multa inválido"},
    {T::toRetornoRegistroRecusado, "60", "60-Movimento para título não cadastrado"},
    {T::toRetornoRegistroRecusado, "62", "62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)"},
    {T::toRetornoRegistroRecusado, "63", "63-Entrada de título já cadastrado"},
    {T::toRetornoRegistroRecusado, "79", "79-Data de juros de mora inválida"},
    {T::toRetornoRegistroRecusado, "80", "80-Data do desconto inválida"},
    {T::toRetornoRegistroRecusado, "81", "81-CEP do pagador inválido"},
    {T::toRetornoRegistroRecusado, "83", "83-Número da nota fiscal inválido"},
    {T::toRetornoRegistroRecusado, "84", "84-Valor da nota fiscal inválido"},
    {T::toRetornoRegistroRecusado, "86", "86-Seu número inválido (para retorno de alteração)"},
    {T::toRetornoBaixado, "AA", "Baixa por pagamento"},
    {T::toRetornoBaixado, "09", "Comandado Banco"},
    {T::toRetornoBaixado, "10", "Comandado cliente Arquivo"},
    {T::toRetornoBaixado, "11", "Comandado cliente On-Line"},
    {T::toRetornoBaixado, "12", "Decurso prazo - cliente"},
    {T::toRetornoDebitoTarifas, "AA", "Tarifa de formulário Pré-Impresso"},
    {T::toRetornoDebitoTarifas, "01", "Tarifa de extrato de posição"},
    {T::toRetornoDebitoTarifas, "02", "Tarifa de manutenção de título vencido"},
    {T::toRetornoDebitoTarifas, "03", "Tarifa de sustação e envio para cartório"},
    {T::toRetornoDebitoTarifas, "04", "Tarifa de protesto"},
    {T::toRetornoDebitoTarifas, "05", "Tarifa de outras instruções"},
    {T::toRetornoDebitoTarifas, "06", "Tarifa de outras ocorrências(Registro/Liquidação)"},
    {T::toRetornoDebitoTarifas, "07", "Tarifa de envio de duplicata ao sacado"},
    {T::toRetornoDebitoTarifas, "08", "Custas de protesto"},
    {T::toRetornoDebitoTarifas, "09", "Custas de Sustação de Protesto"},
    {T::toRetornoDebitoTarifas, "10", "Custas do cartório distribuidor"},
    {T::toRetornoDebitoTarifas, "11", "Reservado"},
    {T::toRetornoLiquidado, "01", "Por saldo - Reservado"},
    {T::toRetornoLiquidado, "02", "Por conta (parcial)"},
    {T::toRetornoLiquidado, "03", "No próprio banco"},
    {T::toRetornoLiquidado, "04", "Compensação Eletrônica"},
    {T::toRetornoLiquidado, "05", "Compensação Convencional"},
    {T::toRetornoLiquidado, "06", "Por meio Eletrônico"},
    {T::toRetornoLiquidado, "07", "Reservado"},
    {T::toRetornoLiquidado, "08", "Em Cartório"},
    {T::toRetornoRegistroConfirmado, "A4", "Sacado DDA"},
    {T::toRetornoTituloEmSer, "70", "Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {T::toRetornoTituloEmSer, "76", "Banco aguarda cópia autenticada do documento"},
    {T::toRetornoTituloEmSer, "77", "Título selecionado falta seu número"},
    {T::toRetornoTituloEmSer, "78", "Título rejeitado pelo cartório por estar irregular"},
    {T::toRetornoTituloEmSer, "79", "Título não selecionado - praça não atendida"},
    {T::toRetornoTituloEmSer, "80", "Cartório aguarda autorização para protestar por edital"},
    {T::toRetornoTituloEmSer, "90", "Protesto sustado por solicitação do cedente"},
    {T::toRetornoTituloEmSer, "91", "Protesto sustado por alteração no vencimento"},
    {T::toRetornoTituloEmSer, "92", "Aponte cobrado de título sustado"},
    {T::toRetornoTituloEmSer, "93", "Protesto sustado por alteração no prazo do protesto"},
    {T::toRetornoTituloEmSer, "95", "Entidade Pública"},
    {T::toRetornoTituloEmSer, "97", "Título em cartório"},
};
}  // namespace

// Joins the tables into the bank's one entry. The return codes need a table per layout, not a
// shared .RetornoComum, because the same number means different things: 15 is
// toRetornoProtestoImediatoFalencia in CNAB 240 and toRetornoLiquidadoEmCartorio in CNAB 400. The
// reasons are one list given to both layouts, so an edit there changes both. A reason is found by
// kind and code together: "09" is a duplicate number under toRetornoRegistroRecusado but
// "Comandado Banco" under toRetornoBaixado. .CodigoDesconhecido is the code written for a kind
// without one, as with toRetornoLiquidadoParcialmente, "02" in CNAB 240 but "07" in CNAB 400.
const TOcorrenciasBanco kOcorrenciasBanrisul{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
};

}  // namespace vero::boleto
