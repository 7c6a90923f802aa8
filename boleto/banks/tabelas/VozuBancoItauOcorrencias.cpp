// Itaú's remittance codes, return occurrences of both layouts and reasons.
// The texts are the bank's own, kept as published.

#include "boleto/banks/tabelas/VozuBancoItauOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoItauListas.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// Remittance instruction codes: kind, CNAB 240, CNAB 400; any other kind is "01".
// Read over the standard codes: the bank's rows replace or add.
constexpr TCodigoRemessaCNAB kCodigosRemessaTrocadas[] = {
    {T::toRemessaProtestar, "01", "09"},
};
// Both layout columns must be filled, so a kind that has an instruction in one layout only carries
// "01" in the other, the same code as a registration. toRemessaNaoProtestar is "10" in CNAB 400
// but "01" in CNAB 240, while toRemessaCancelarInstrucaoProtesto is "10" in CNAB 240 and "01" in
// CNAB 400. The same "10" thus stands for different kinds by layout, and swapping the columns
// would send another instruction. A kind that the standard list already holds belongs in the
// replaced rows above, as toRemessaProtestar does.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaSustarProtesto, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "10", "01"},
    {T::toRemessaAlterarSeuNumero, "01", "08"},
    {T::toRemessaAlterarUsoEmpresa, "01", "07"},
    {T::toRemessaNaoProtestar, "01", "10"},
    {T::toRemessaProtestoFinsFalimentares, "01", "11"},
    {T::toRemessaOutrasAlteracoes, "01", "31"},
    {T::toRemessaBaixaporPagtoDiretoCedente, "01", "34"},
    {T::toRemessaCancelarInstrucao, "01", "35"},
    {T::toRemessaAlterarVencSustarProtesto, "01", "37"},
    {T::toRemessaCedenteDiscordaSacado, "01", "38"},
    {T::toRemessaCedenteSolicitaDispensaJuros, "01", "47"},
    {T::toRemessaHibrido, "01", "71"},
};
// Describes Itaú's codes as differences from the standard list, so only what the bank does its own
// way is kept here. For toRemessaProtestar the replaced row wins, giving "01" in CNAB 240 and "09"
// in CNAB 400. No row is marked as removed, so the other standard kinds stay, and a change to
// cnab::kCodigosRemessa reaches this bank as well as HSBC, which starts from the same list. The
// object has to be constexpr because it is passed as a template argument below.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Itaú",
    .Padrao = cnab::kCodigosRemessa,
    .Trocadas = kCodigosRemessaTrocadas,
    .Acrescentadas = kCodigosRemessaAcrescentadas};
// Holds the complete list, standard rows included, worked out at compile time. From here on the
// plain name kCodigosRemessa means this merged table, while cnab::kCodigosRemessa is the standard
// it started from. The bank table at the end must take the merged one: given only the added rows
// it would lose the standard instructions, and given the standard list it would lose kinds such as
// toRemessaHibrido, whose "71" in CNAB 400 comes from the rows above.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Remittance codes read back, both layouts; any other code registers. Some
// codes read back as a different kind from the one that writes them (18,
// 10, 37): the bank's tables say so.
// Read over the standard codes: the bank's rows replace or add.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {8, T::toRemessaAlterarSeuNumero, ""},
    {10, T::toRemessaCancelarInstrucaoProtesto, ""},
    {11, T::toRemessaProtestoFinsFalimentares, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {30, T::toRemessaExcluirSacadorAvalista, ""},
    {31, T::toRemessaOutrasAlteracoes, ""},
    {34, T::toRemessaBaixaporPagtoDiretoCedente, ""},
    {35, T::toRemessaCancelarInstrucao, ""},
    {37, T::toRemessaAlterarVencimentoSustarProtesto, ""},
    {38, T::toRemessaCedenteDiscordaSacado, ""},
    {47, T::toRemessaCedenteSolicitaDispensaJuros, ""},
    {49, T::toRemessaAlterarOutrosDados, ""},
    {71, T::toRemessaHibrido, ""},
};
// Reading starts from a different standard list than writing does: cnab::kMovimentosRemessa is
// keyed by number, cnab::kCodigosRemessa by kind. An instruction added for one direction therefore
// does not appear in the other, and both sets of rows need the change. These rows only add; no
// standard row is replaced or removed. They have no column per layout, so a number means the same
// kind whichever layout it is read from, even where the writing table tells the layouts apart.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Itaú", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
// Do not count on a kind surviving a write and a read. toRemessaSustarProtesto writes "18", and 18
// comes back as toRemessaCancelarInstrucaoProtestoBaixa. In CNAB 400, toRemessaNaoProtestar writes
// "10", and 10 comes back as toRemessaCancelarInstrucaoProtesto, which that layout would then
// write as "01". In CNAB 240 the last kind does survive, since it writes "10" there. Code that
// rewrites a remittance it has read must allow for this, and making the two tables agree would
// change what is sent or understood.
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return codes of both layouts. 74 and 75 also serve CNAB 400 when
// writing; that layout reads them as other kinds.
constexpr TOcorrenciaCNAB kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, T::toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {17, T::toRetornoAlteracaoDadosRejeitados, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, T::toRetornoCobrancaContratual, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma Recebimento de Instrução de não Protestar"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título Enviado A Cartório/Tarifa"},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, T::toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {26, T::toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {27, T::toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato Posição"},
    {28, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {29, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, T::toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {32, T::toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {33, T::toRetornoCustasProtesto, "33-Custas de Protesto"},
    {34, T::toRetornoCustasSustacao, "34-Custas de Sustação"},
    {35, T::toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {36, T::toRetornoCustasEdital, "36-Custas de Edital"},
    {37, T::toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, T::toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {39, T::toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {40, T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, T::toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, T::toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, T::toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, T::toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, T::toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {48, T::toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, T::toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, T::toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, T::toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {57, T::toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {60, T::toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {61, T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, T::toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {77, T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, T::toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {80, T::toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, T::toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, T::toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, T::toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    {74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
     "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
};

// Codes that belong to one layout are kept out of kRetornoComum so that the other layout does not
// recognise them: 94 has a row for CNAB 240 only, while 7, 59 or 64 have rows for CNAB 400 only. A
// layout's own row has to win over the common one when reading. For 74, CNAB 400 gives
// toRetornoConfRecPedidoNegativacao from its own list, while CNAB 240 has no such row and gives
// toRetornoInstrucaoNegativacaoExpressaRejeitada from the common list. Put a code here only if
// CNAB 400 must not share it.
constexpr TOcorrenciaCNAB kRetorno240[] = {
    {94, T::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94-Confirma Recebimento de Instrução de não Negativar"},
};

// 74 and 75 read as negativation kinds that have no code of their own:
// they write "02".
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {7, T::toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
    {59, T::toRetornoBaixaCreditoCCAtravesSispag, "59-Baixa Por Crédito em C/C Através do Sispag"},
    {64, T::toRetornoEntradaConfirmadaRateioCredito, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, T::toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, T::toRetornoChequeDevolvido, "69-Cheque Devolvido"},
    {71, T::toRetornoEntradaRegistradaAguardandoAvaliacao, "71-Entrada Registrada Aguardando Avaliação"},
    {72, T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp,
     "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, T::toRetornoConfirmacaoEntradaCobrancaSimples,
     "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {76, T::toRetornoChequeCompensado, "76-Cheque Compensado"},
    {74, T::toRetornoConfRecPedidoNegativacao, "", L::Leitura},
    {75, T::toRetornoConfEntradaNegativacao, "", L::Leitura},
};

}  // namespace

// Each layout sees its own return list together with the common one.
// toRetornoConfirmaRecebimentoInstrucaoNaoNegativar therefore writes 94 in CNAB 240, but in CNAB
// 400 it has no row and falls to "02", the code of a confirmed registration. RetornoDesconhecido
// is not set, so a return code without a row gets the default of the struct, where Inter names
// toTipoOcorrenciaNenhum explicitly. Both layouts use the full reason list with nothing left out;
// Inter's reasons are derived from that same list, so an edit made for Itaú can change Inter's
// texts too.
const TOcorrenciasBanco kOcorrenciasItau{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .RetornoComum = kRetornoComum,
    .CodigoDesconhecido = "02",
    .Motivos240 = listas_itau::kMotivos,
    .Motivos400 = listas_itau::kMotivos,
};

}  // namespace vero::boleto
