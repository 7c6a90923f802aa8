#pragma once
// The CNAB lists banks publish alike: the remittance movement codes, the
// CNAB 240 return movement codes and the reason lists of rejection, tariffs,
// liquidation, write-off, entry and change of collection kind. A bank's table is one of these with its
// differences (TTabelaComDiferencas); the texts are kept as published, so a
// bank whose text differs in a letter replaces that row.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto::cnab {

using T = TVozuTipoOcorrencia;

// Remittance movement codes that mean the same in every bank and layout, as
// read back from a remittance.
inline constexpr TOcorrenciaCNAB kMovimentosRemessa[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {9, T::toRemessaProtestar, ""},
};

// The same as written: kind, CNAB 240 code, CNAB 400 code.
inline constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
};

// Return movement codes of CNAB 240.
inline constexpr TOcorrenciaCNAB kRetorno240[] = {
    {2, T::toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {3, T::toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, "06 – Liquidação"},
    {9, T::toRetornoBaixaAutomatica, "09 – Baixa"},
    {11, T::toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {12, T::toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, T::toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {44, T::toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
    {50, T::toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
};

// Reasons a command was refused, filed under toRetornoComandoRecusado.
inline constexpr TMotivoCNAB kMotivosRejeicao[] = {
    {T::toRetornoComandoRecusado, "01", "01-Identificação inválida"},
    {T::toRetornoComandoRecusado, "02", "02-Variação da carteira inválida"},
    {T::toRetornoComandoRecusado, "03", "03-Valor dos juros por um dia inválido"},
    {T::toRetornoComandoRecusado, "04", "04-Valor do desconto inválido"},
    {T::toRetornoComandoRecusado, "05", "05-Espécie de título inválida para carteira"},
    {T::toRetornoComandoRecusado, "06", "06-Espécie de valor variável inválido"},
    {T::toRetornoComandoRecusado, "07", "07-Prefixo da agência usuária inválido"},
    {T::toRetornoComandoRecusado, "08", "08-Valor do título/apólice inválido"},
    {T::toRetornoComandoRecusado, "09", "09-Data de vencimento inválida"},
    {T::toRetornoComandoRecusado, "10", "10-Fora do prazo"},
    {T::toRetornoComandoRecusado, "11", "11-Inexistência de margem para desconto"},
    {T::toRetornoComandoRecusado, "12", "12-O Banco não tem agência na praça do sacado"},
    {T::toRetornoComandoRecusado, "13", "13-Razões cadastrais"},
    {T::toRetornoComandoRecusado, "14", "14-Sacado interligado com o sacador"},
    {T::toRetornoComandoRecusado, "15", "15-Título sacado contra orgão do Poder Público"},
    {T::toRetornoComandoRecusado, "16", "16-Título preenchido de forma irregular"},
    {T::toRetornoComandoRecusado, "17", "17-Título rasurado"},
    {T::toRetornoComandoRecusado, "18", "18-Endereço do sacado não localizado ou incompleto"},
    {T::toRetornoComandoRecusado, "19", "19-Código do cedente inválido"},
    {T::toRetornoComandoRecusado, "20", "20-Nome/endereco do cliente não informado /ECT/"},
    {T::toRetornoComandoRecusado, "21", "21-Carteira inválida"},
    {T::toRetornoComandoRecusado, "22", "22-Quantidade de valor variável inválida"},
    {T::toRetornoComandoRecusado, "23", "23-Faixa nosso número excedida"},
    {T::toRetornoComandoRecusado, "24", "24-Valor do abatimento inválido"},
    {T::toRetornoComandoRecusado, "25", "25-Novo número do título dado pelo cedente inválido"},
    {T::toRetornoComandoRecusado, "26", "26-Valor do IOF de seguro inválido"},
    {T::toRetornoComandoRecusado, "27", "27-Nome do sacado/cedente inválido ou não informado"},
    {T::toRetornoComandoRecusado, "28", "28-Data do novo vencimento inválida"},
    {T::toRetornoComandoRecusado, "29", "29-Endereco não informado"},
    {T::toRetornoComandoRecusado, "30", "30-Registro de título já liquidado"},
    {T::toRetornoComandoRecusado, "31", "31-Numero do bordero inválido"},
    {T::toRetornoComandoRecusado, "32", "32-Nome da pessoa autorizada inválido"},
    {T::toRetornoComandoRecusado, "33", "33-Nosso número já existente"},
    {T::toRetornoComandoRecusado, "34", "34-Numero da prestação do contrato inválido"},
    {T::toRetornoComandoRecusado, "35", "35-Percentual de desconto inválido"},
    {T::toRetornoComandoRecusado, "36", "36-Dias para fichamento de protesto inválido"},
    {T::toRetornoComandoRecusado, "37", "37-Data de emissão do título inválida"},
    {T::toRetornoComandoRecusado, "38", "38-Data do vencimento anterior a data da emissão do título"},
    {T::toRetornoComandoRecusado, "39", "39-Comando de alteração indevido para a carteira"},
    {T::toRetornoComandoRecusado, "40", "40-Tipo de moeda inválido"},
    {T::toRetornoComandoRecusado, "41", "41-Abatimento não permitido"},
    {T::toRetornoComandoRecusado, "42", "42-CEP do sacado inválido /ECT/"},
    {T::toRetornoComandoRecusado, "43", "43-Codigo de unidade variavel incompativel com a data emissão do título"},
    {T::toRetornoComandoRecusado, "44", "44-Dados para debito ao sacado inválidos"},
    {T::toRetornoComandoRecusado, "45", "45-Carteira"},
    {T::toRetornoComandoRecusado, "46", "46-Convenio encerrado"},
    {T::toRetornoComandoRecusado, "47", "47-Título tem valor diverso do informado"},
    {T::toRetornoComandoRecusado, "48", "48-Motivo de baixa inválido para a carteira"},
    {T::toRetornoComandoRecusado, "49", "49-Abatimento a cancelar não consta do título"},
    {T::toRetornoComandoRecusado, "50", "50-Comando incompativel com a carteira"},
    {T::toRetornoComandoRecusado, "51", "51-Codigo do convenente inválido"},
    {T::toRetornoComandoRecusado, "52", "52-Abatimento igual ou maior que o valor do título"},
    {T::toRetornoComandoRecusado, "53", "53-Título já se encontra situação pretendida"},
    {T::toRetornoComandoRecusado, "54", "54-Título fora do prazo admitido para a conta 1"},
    {T::toRetornoComandoRecusado, "55", "55-Novo vencimento fora dos limites da carteira"},
    {T::toRetornoComandoRecusado, "56", "56-Título não pertence ao convenente"},
    {T::toRetornoComandoRecusado, "57", "57-Variação incompativel com a carteira"},
    {T::toRetornoComandoRecusado, "58", "58-Impossivel a transferencia para a carteira indicada"},
    {T::toRetornoComandoRecusado, "59", "59-Título vencido em transferencia para a carteira 51"},
    {T::toRetornoComandoRecusado, "60", "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {T::toRetornoComandoRecusado, "61", "61-Título já foi fichado para protesto"},
    {T::toRetornoComandoRecusado, "62", "62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {T::toRetornoComandoRecusado, "63", "63-DV do nosso número inválido"},
    {T::toRetornoComandoRecusado, "64", "64-Título não passivel de debito/baixa - situação anormal"},
    {T::toRetornoComandoRecusado, "65", "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {T::toRetornoComandoRecusado, "66", "66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {T::toRetornoComandoRecusado, "67", "67-Título/carne rejeitado"},
    {T::toRetornoComandoRecusado, "68", "68-Código/Data/Percentual de multa inválido"},
    {T::toRetornoComandoRecusado, "69", "69-Valor/Percentual de Juros Inválido"},
    {T::toRetornoComandoRecusado, "70", "70-Título já se encontra isento de juros"},
    {T::toRetornoComandoRecusado, "71", "71-Código de Juros Inválido"},
    {T::toRetornoComandoRecusado, "72", "72-Prefixo da Ag. cobradora inválido"},
    {T::toRetornoComandoRecusado, "73", "73–Numero do controle do participante inválido"},
    {T::toRetornoComandoRecusado, "74", "74–Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {T::toRetornoComandoRecusado, "75", "75–Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"},
    {T::toRetornoComandoRecusado, "76", "76–Titulo excluído automaticamente por decurso deprazo CIOPE (Desconto/Vendor)"},
    {T::toRetornoComandoRecusado, "77", "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {T::toRetornoComandoRecusado, "80", "80-Nosso número inválido"},
    {T::toRetornoComandoRecusado, "81", "81-Data para concessão do desconto inválida"},
    {T::toRetornoComandoRecusado, "82", "82-CEP do sacado inválido"},
    {T::toRetornoComandoRecusado, "83", "83-Carteira/variação não localizada no cedente"},
    {T::toRetornoComandoRecusado, "84", "84-Título não localizado na existencia"},
    {T::toRetornoComandoRecusado, "99", "99-Outros motivos"},
};

// Reasons of a tariff debit.
inline constexpr TMotivoCNAB kMotivosTarifa[] = {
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

// Reasons of a liquidation (the channel it was paid through).
inline constexpr TMotivoCNAB kMotivosLiquidacao[] = {
    {T::toRetornoLiquidado, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidado, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidado, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidado, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidado, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidado, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidado, "09", "09-Liquidação em cartório"},
};

// Reasons of a write-off.
inline constexpr TMotivoCNAB kMotivosBaixa[] = {
    {T::toRetornoBaixado, "00", "00-Solicitada pelo cliente"},
    {T::toRetornoBaixado, "14", "14-Protestado"},
    {T::toRetornoBaixado, "15", "15-Título Excluído"},
    {T::toRetornoBaixado, "18", "18-Por alteração de carteira"},
    {T::toRetornoBaixado, "19", "19-Débito automático"},
    {T::toRetornoBaixado, "31", "31-Liquidado anteriormente"},
    {T::toRetornoBaixado, "32", "32-Habilitado em processo"},
    {T::toRetornoBaixado, "33", "33-Incobrável por nosso intermédio"},
    {T::toRetornoBaixado, "34", "34-Transferido para créditos em liquidação"},
    {T::toRetornoBaixado, "46", "46-Por alteração da variação"},
    {T::toRetornoBaixado, "47", "47-Por alteração da variação"},
    {T::toRetornoBaixado, "51", "51-Acerto"},
    {T::toRetornoBaixado, "90", "90-Baixa automática"},
};

// Reasons of a confirmed entry.
inline constexpr TMotivoCNAB kMotivosEntrada[] = {
    {T::toRetornoRegistroConfirmado, "00", "00-Por meio magnético"},
    {T::toRetornoRegistroConfirmado, "11", "11-Por via convencional"},
    {T::toRetornoRegistroConfirmado, "16", "16-Por alteração do código do cedente"},
    {T::toRetornoRegistroConfirmado, "17", "17-Por alteração da variação"},
    {T::toRetornoRegistroConfirmado, "18", "18-Por alteração de carteira"},
};

// Reasons of a change of collection kind.
inline constexpr TMotivoCNAB kMotivosTipoCobranca[] = {
    {T::toRetornoTipoCobrancaAlterado, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTipoCobrancaAlterado, "52", "52-Reembolso de título vendor ou descontado"},
};

}  // namespace vero::boleto::cnab
