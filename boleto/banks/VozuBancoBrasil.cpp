#include "boleto/banks/VozuBancoBrasil.h"

#include <algorithm>
#include <cmath>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VozuBancosCriar.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;
using vero::rtl::TDateTime;

namespace {
// Codes both layouts know, consulted after the layout's own table.
constexpr TOcorrenciaCNAB kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado, ""},  {6, T::toRetornoLiquidado, ""},
    {9, T::toRetornoBaixaAutomatica, ""},     {11, T::toRetornoTituloEmSer, ""},
    {12, T::toRetornoAbatimentoConcedido, ""}, {13, T::toRetornoAbatimentoCancelado, ""},
    {14, T::toRetornoVencimentoAlterado, ""}, {19, T::toRetornoRecebimentoInstrucaoProtestar, ""},
    {23, T::toRetornoEntradaEmCartorio, ""},  {44, T::toRetornoChequeDevolvido, ""},
};

constexpr TOcorrenciaCNAB kRetorno240[] = {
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
    {85, T::toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
    {86, T::toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
};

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
constexpr TOcorrenciaCNAB kRemessa[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {11, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {32, T::toRemessaCancelarDesconto, ""},
    {40, T::toRemessaAlterarModalidade, ""},
};

// Reason lists. The negativation exclusion lists answer 9 and 15 with their
// "motivos diversos" text.
constexpr TMotivoCNAB kMotivos240[] = {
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
    {T::toRetornoLiquidado, "01", "01-Por saldo"},
    {T::toRetornoLiquidado, "02", "02-Parcial"},
    {T::toRetornoLiquidado, "03", "03-No proprio banco"},
    {T::toRetornoLiquidado, "04", "04-Compensacao eletronica"},
    {T::toRetornoLiquidado, "05", "05-Compensacao convencional"},
    {T::toRetornoLiquidado, "06", "06-Por meio eletronico"},
    {T::toRetornoLiquidado, "07", "07-Apos feriado local"},
    {T::toRetornoLiquidado, "08", "08-Em cartorio"},
    {T::toRetornoLiquidado, "09", "09-Comandada banco"},
    {T::toRetornoLiquidado, "10", "10-Comandada cliente arquivo"},
    {T::toRetornoLiquidado, "11", "11-Comandada cliente on-line"},
    {T::toRetornoLiquidado, "12", "12-Decurso prazo - cliente"},
    {T::toRetornoLiquidado, "13", "13-Decurso prazo - banco"},
    {T::toRetornoLiquidado, "30", "30-Liquidação no Guichê de Caixa em cheque"},
    {T::toRetornoLiquidado, "99", "99-Liquidado por agendamento"},
    {T::toRetornoLiquidadoSemRegistro, "01", "01-Por saldo"},
    {T::toRetornoLiquidadoSemRegistro, "02", "02-Parcial"},
    {T::toRetornoLiquidadoSemRegistro, "03", "03-No proprio banco"},
    {T::toRetornoLiquidadoSemRegistro, "04", "04-Compensacao eletronica"},
    {T::toRetornoLiquidadoSemRegistro, "05", "05-Compensacao convencional"},
    {T::toRetornoLiquidadoSemRegistro, "06", "06-Por meio eletronico"},
    {T::toRetornoLiquidadoSemRegistro, "07", "07-Apos feriado local"},
    {T::toRetornoLiquidadoSemRegistro, "08", "08-Em cartorio"},
    {T::toRetornoLiquidadoSemRegistro, "09", "09-Comandada banco"},
    {T::toRetornoLiquidadoSemRegistro, "10", "10-Comandada cliente arquivo"},
    {T::toRetornoLiquidadoSemRegistro, "11", "11-Comandada cliente on-line"},
    {T::toRetornoLiquidadoSemRegistro, "12", "12-Decurso prazo - cliente"},
    {T::toRetornoLiquidadoSemRegistro, "13", "13-Decurso prazo - banco"},
    {T::toRetornoLiquidadoSemRegistro, "30", "30-Liquidação no Guichê de Caixa em cheque"},
    {T::toRetornoLiquidadoSemRegistro, "99", "99-Liquidado por agendamento"},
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
    {T::toRetornoExclusaoNegativacao, "01", "01-Exclusão cancelada"},
    {T::toRetornoExclusaoNegativacao, "02", "02-Negativação excluída no agente negativador"},
    {T::toRetornoExclusaoNegativacao, "03", "03-Negativação excluída - devolução pelos correios"},
    {T::toRetornoExclusaoNegativacao, "04", "04-Negativação excluída - data de ocorrência decursada"},
    {T::toRetornoExclusaoNegativacao, "05", "05-Negativação excluída - determinação judicial"},
    {T::toRetornoExclusaoNegativacao, "06", "06-Negativação excluída - contestação do interessado"},
    {T::toRetornoExclusaoNegativacao, "07", "07-Negativação excluída - carta não retornou do correio"},
    {T::toRetornoExclusaoNegativacao, "08", "08-Exclusão negativação recusada - registro inexistente"},
    {T::toRetornoExclusaoNegativacao, "09", "09-Exclusão negativação recusada - motivos diversos"},
    {T::toRetornoExclusaoNegativacao, "15", "09-Exclusão negativação recusada - motivos diversos"},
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
    {T::toRetornoInclusaoNegativacao, "01", "01-Negativação aceita no BB"},
    {T::toRetornoInclusaoNegativacao, "02", "02-Negativação aceita no agente negativador"},
    {T::toRetornoInclusaoNegativacao, "03", "03-Inclusão cancelada"},
    {T::toRetornoInclusaoNegativacao, "04", "04-Negativação recusada - pagador menor de idade"},
    {T::toRetornoInclusaoNegativacao, "05", "05-Negativação recusada - espécie do boleto não permitida"},
    {T::toRetornoInclusaoNegativacao, "06", "06-Negativação recusada - beneficiário não é PJ"},
    {T::toRetornoInclusaoNegativacao, "07", "07-Negativação recusada - moeda do boleto não é Real"},
    {T::toRetornoInclusaoNegativacao, "08", "08-Negativação recusada - endereço do pagador inválido"},
    {T::toRetornoInclusaoNegativacao, "09", "09-Negativação recusada pelo agente negativado"},
    {T::toRetornoInclusaoNegativacao, "10", "10-Negativação recusada - situação do boleto não permite NGTV"},
    {T::toRetornoInclusaoNegativacao, "11", "11-Negativação recusada - cadastro do benef. desatualizado"},
    {T::toRetornoInclusaoNegativacao, "12", "12-Negativação recusada - boleto inexistente"},
    {T::toRetornoInclusaoNegativacao, "13", "13-Negativação recusada - pagador não identificado"},
    {T::toRetornoInclusaoNegativacao, "14", "14-Recusa de tarifação de negativação"},
    {T::toRetornoInclusaoNegativacao, "15", "15-Negativação recusada - motivos diversos"},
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

constexpr TMotivoCNAB kBaixa240[] = {
    {T::toRetornoBaixaAutomatica, "00", "00-Solicitada pelo cliente"},
    {T::toRetornoBaixaAutomatica, "14", "14-Protestado"},
    {T::toRetornoBaixaAutomatica, "15", "15-Título Excluído"},
    {T::toRetornoBaixaAutomatica, "18", "18-Por alteração de carteira"},
    {T::toRetornoBaixaAutomatica, "19", "19-Débito automático"},
    {T::toRetornoBaixaAutomatica, "31", "31-Liquidado anteriormente"},
    {T::toRetornoBaixaAutomatica, "32", "32-Habilitado em processo"},
    {T::toRetornoBaixaAutomatica, "33", "33-Incobrável por nosso intermédio"},
    {T::toRetornoBaixaAutomatica, "34", "34-Transferido para créditos em liquidação"},
    {T::toRetornoBaixaAutomatica, "46", "46-Por alteração da variação"},
    {T::toRetornoBaixaAutomatica, "47", "47-Por alteração da variação"},
    {T::toRetornoBaixaAutomatica, "51", "51-Acerto"},
    {T::toRetornoBaixaAutomatica, "90", "90-Baixa automática"},
    {T::toRetornoBaixaSolicitada, "00", "00-Solicitada pelo cliente"},
    {T::toRetornoBaixaSolicitada, "14", "14-Protestado"},
    {T::toRetornoBaixaSolicitada, "15", "15-Título Excluído"},
    {T::toRetornoBaixaSolicitada, "18", "18-Por alteração de carteira"},
    {T::toRetornoBaixaSolicitada, "19", "19-Débito automático"},
    {T::toRetornoBaixaSolicitada, "31", "31-Liquidado anteriormente"},
    {T::toRetornoBaixaSolicitada, "32", "32-Habilitado em processo"},
    {T::toRetornoBaixaSolicitada, "33", "33-Incobrável por nosso intermédio"},
    {T::toRetornoBaixaSolicitada, "34", "34-Transferido para créditos em liquidação"},
    {T::toRetornoBaixaSolicitada, "46", "46-Por alteração da variação"},
    {T::toRetornoBaixaSolicitada, "47", "47-Por alteração da variação"},
    {T::toRetornoBaixaSolicitada, "51", "51-Acerto"},
    {T::toRetornoBaixaSolicitada, "90", "90-Baixa automática"},
    {T::toRetornoDebitoEmConta, "00", "00-Solicitada pelo cliente"},
    {T::toRetornoDebitoEmConta, "14", "14-Protestado"},
    {T::toRetornoDebitoEmConta, "15", "15-Título Excluído"},
    {T::toRetornoDebitoEmConta, "18", "18-Por alteração de carteira"},
    {T::toRetornoDebitoEmConta, "19", "19-Débito automático"},
    {T::toRetornoDebitoEmConta, "31", "31-Liquidado anteriormente"},
    {T::toRetornoDebitoEmConta, "32", "32-Habilitado em processo"},
    {T::toRetornoDebitoEmConta, "33", "33-Incobrável por nosso intermédio"},
    {T::toRetornoDebitoEmConta, "34", "34-Transferido para créditos em liquidação"},
    {T::toRetornoDebitoEmConta, "46", "46-Por alteração da variação"},
    {T::toRetornoDebitoEmConta, "47", "47-Por alteração da variação"},
    {T::toRetornoDebitoEmConta, "51", "51-Acerto"},
    {T::toRetornoDebitoEmConta, "90", "90-Baixa automática"},
};

constexpr TMotivoCNAB kEntrada240[] = {
    {T::toRetornoRegistroConfirmado, "00", "00-Por meio magnético"},
    {T::toRetornoRegistroConfirmado, "11", "11-Por via convencional"},
    {T::toRetornoRegistroConfirmado, "16", "16-Por alteração do código do cedente"},
    {T::toRetornoRegistroConfirmado, "17", "17-Por alteração da variação"},
    {T::toRetornoRegistroConfirmado, "18", "18-Por alteração de carteira"},
};

constexpr TMotivoCNAB kMotivos400[] = {
    {T::toRetornoChequePendenteCompensacao, "01", "01-Liquidação normal"},
    {T::toRetornoChequePendenteCompensacao, "02", "02-Liquidação parcial"},
    {T::toRetornoChequePendenteCompensacao, "03", "03-Liquidação por saldo"},
    {T::toRetornoChequePendenteCompensacao, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoChequePendenteCompensacao, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoChequePendenteCompensacao, "07", "07-Liquidação na apresentação"},
    {T::toRetornoChequePendenteCompensacao, "09", "09-Liquidação em cartório"},
    {T::toRetornoLiquidado, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidado, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidado, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidado, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidado, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidado, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidado, "09", "09-Liquidação em cartório"},
    {T::toRetornoLiquidadoEmCartorio, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidadoEmCartorio, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidadoEmCartorio, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidadoEmCartorio, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidadoEmCartorio, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidadoEmCartorio, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidadoEmCartorio, "09", "09-Liquidação em cartório"},
    {T::toRetornoLiquidadoPorConta, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidadoPorConta, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidadoPorConta, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidadoPorConta, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidadoPorConta, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidadoPorConta, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidadoPorConta, "09", "09-Liquidação em cartório"},
    {T::toRetornoLiquidadoSaldoRestante, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidadoSaldoRestante, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidadoSaldoRestante, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidadoSaldoRestante, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidadoSaldoRestante, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidadoSaldoRestante, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidadoSaldoRestante, "09", "09-Liquidação em cartório"},
    {T::toRetornoLiquidadoSemRegistro, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidadoSemRegistro, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidadoSemRegistro, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidadoSemRegistro, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidadoSemRegistro, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidadoSemRegistro, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidadoSemRegistro, "09", "09-Liquidação em cartório"},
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
    {T::toRetornoExclusaoNegativacao, "01", "01-Exclusão cancelada"},
    {T::toRetornoExclusaoNegativacao, "02", "02-Negativação excluída no agente negativador"},
    {T::toRetornoExclusaoNegativacao, "03", "03-Negativação excluída - devolução pelos correios"},
    {T::toRetornoExclusaoNegativacao, "04", "04-Negativação excluída - data de ocorrência decursada"},
    {T::toRetornoExclusaoNegativacao, "05", "05-Negativação excluída - determinação judicial"},
    {T::toRetornoExclusaoNegativacao, "06", "06-Negativação excluída - contestação do interessado"},
    {T::toRetornoExclusaoNegativacao, "07", "07-Negativação excluída - carta não retornou do correio"},
    {T::toRetornoExclusaoNegativacao, "08", "08-Exclusão negativação recusada - registro inexistente"},
    {T::toRetornoExclusaoNegativacao, "09", "09-Exclusão negativação recusada - motivos diversos"},
    {T::toRetornoExclusaoNegativacao, "15", "09-Exclusão negativação recusada - motivos diversos"},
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
    {T::toRetornoInclusaoNegativacao, "01", "01-Negativação aceita no BB"},
    {T::toRetornoInclusaoNegativacao, "02", "02-Negativação aceita no agente negativador"},
    {T::toRetornoInclusaoNegativacao, "03", "03-Inclusão cancelada"},
    {T::toRetornoInclusaoNegativacao, "04", "04-Negativação recusada - pagador menor de idade"},
    {T::toRetornoInclusaoNegativacao, "05", "05-Negativação recusada - espécie do boleto não permitida"},
    {T::toRetornoInclusaoNegativacao, "06", "06-Negativação recusada - beneficiário não é PJ"},
    {T::toRetornoInclusaoNegativacao, "07", "07-Negativação recusada - moeda do boleto não é Real"},
    {T::toRetornoInclusaoNegativacao, "08", "08-Negativação recusada - endereço do pagador inválido"},
    {T::toRetornoInclusaoNegativacao, "09", "09-Negativação recusada pelo agente negativado"},
    {T::toRetornoInclusaoNegativacao, "10", "10-Negativação recusada - situação do boleto não permite NGTV"},
    {T::toRetornoInclusaoNegativacao, "11", "11-Negativação recusada - cadastro do benef. desatualizado"},
    {T::toRetornoInclusaoNegativacao, "12", "12-Negativação recusada - boleto inexistente"},
    {T::toRetornoInclusaoNegativacao, "13", "13-Negativação recusada - pagador não identificado"},
    {T::toRetornoInclusaoNegativacao, "14", "14-Recusa de tarifação de negativação"},
    {T::toRetornoInclusaoNegativacao, "15", "15-Negativação recusada - motivos diversos"},
    {T::toRetornoTipoCobrancaAlterado, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTipoCobrancaAlterado, "52", "52-Reembolso de título vendor ou descontado"},
    {T::toRetornoTituloPagoEmCheque, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTituloPagoEmCheque, "52", "52-Reembolso de título vendor ou descontado"},
};

using F = TFormatoCampoCNAB;

// CNAB 400 detail: the head of the 7-character form, that of the forms of
// up to 6 characters, and the tail both share.
constexpr TCampoCNAB kDetalhe400Tipo7[] = {
    {"TipoRegistro", 1, 1, F::Numero, "7"},
    {"TipoCedente", 2, 2, F::Numero},
    {"CNPJCPFCedente", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 7, F::Texto},
    {"SeuNumero", 39, 25, F::Texto},
    {"NossoNumero", 64, 17, F::Numero},
    {"Zeros81", 81, 4, F::Numero, "0"},
    {"", 85, 3, F::Texto},
    {"IndicadorAvalista", 88, 1, F::Texto},
    {"", 89, 3, F::Texto},
    {"Variacao", 92, 3, F::Numero},
    {"Zeros95", 95, 7, F::Numero, "0"},
};
constexpr TCampoCNAB kDetalhe400Tipo1[] = {
    {"TipoRegistro", 1, 1, F::Numero, "1"},
    {"TipoCedente", 2, 2, F::Numero},
    {"CNPJCPFCedente", 4, 14, F::Numero},
    {"Agencia", 18, 4, F::Numero},
    {"AgenciaDigito", 22, 1, F::Texto},
    {"Conta", 23, 8, F::Numero},
    {"ContaDigito", 31, 1, F::Texto},
    {"Convenio", 32, 6, F::Texto},
    {"SeuNumero", 38, 25, F::Texto},
    {"NossoNumero", 63, 11, F::Texto},
    {"DigitoNossoNumero", 74, 1, F::Texto},
    {"Zeros75", 75, 4, F::Numero, "0"},
    {"", 79, 3, F::Texto},
    {"IndicadorAvalista", 82, 1, F::Texto},
    {"", 83, 3, F::Texto},
    {"Variacao", 86, 3, F::Numero},
    {"Zeros89", 89, 13, F::Numero, "0"},
};
constexpr TCampoCNAB kDetalhe400Comum[] = {
    {"TipoCobranca", 102, 5, F::Texto},
    {"Carteira", 107, 2, F::Texto},
    {"Comando", 109, 2, F::Numero},
    {"NumeroDocumento", 111, 10, F::Texto},
    {"Vencimento", 121, 6, F::Data},
    {"ValorDocumento", 127, 13, F::Centavos},
    {"Banco", 140, 3, F::Numero, "001"},
    {"AgenciaCobradora", 143, 4, F::Numero, "0"},
    {"", 147, 1, F::Texto},
    {"EspecieDoc", 148, 2, F::Numero},
    {"Aceite", 150, 1, F::Texto},
    {"DataDocumento", 151, 6, F::Data},
    {"Instrucoes", 157, 4, F::Texto},
    {"ValorMora", 161, 13, F::Numero},
    {"DataDesconto", 174, 6, F::Texto},
    {"ValorDesconto", 180, 13, F::Centavos},
    {"ValorIOF", 193, 13, F::Centavos},
    {"ValorAbatimento", 206, 13, F::Centavos},
    {"TipoSacado", 219, 2, F::Numero},
    {"CNPJCPFSacado", 221, 14, F::Numero},
    {"NomeSacado", 235, 37, F::Texto},
    {"", 272, 3, F::Texto},
    {"EnderecoSacado", 275, 40, F::Texto},
    {"BairroSacado", 315, 12, F::Texto},
    {"CEPSacado", 327, 8, F::Texto},
    {"CidadeSacado", 335, 15, F::Texto},
    {"UFSacado", 350, 2, F::Texto},
    {"Observacao", 352, 40, F::Texto},
    {"DiasProtesto", 392, 2, F::Texto},
    {"PagamentoParcial", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 3, F::Numero, "599"},
    {"CodigoMulta", 4, 1, F::Numero},
    {"DataMulta", 5, 6, F::Data},
    {"PercentualMulta", 11, 12, F::Numero},
    {"DiasBaixa", 23, 3, F::Texto},
    {"", 26, 369, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};
constexpr TCampoCNAB kNegativacao400[] = {
    {"TipoRegistro", 1, 3, F::Numero, "508"},
    {"OrgaoNegativador", 4, 2, F::Numero},
    {"", 6, 395, F::Texto},
};

// Movement codes of the CNAB 400 detail; any other kind registers ("01").
constexpr TOcorrenciaCNAB kComando400[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {31, T::toRemessaConcederDesconto, ""},
    {32, T::toRemessaCancelarDesconto, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {9, T::toRemessaProtestar, ""},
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

constexpr std::pair<std::string_view, std::string_view> kEspecie400[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"},
};

std::string OutrosMotivos(int motivo) { return PadLeft(std::to_string(motivo), 2, '0') + " - Outros Motivos"; }
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBrasil(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBrasil>(owner);
}

namespace {
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

TVozuBancoBrasil::TVozuBancoBrasil(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 9;
  Nome = "Banco do Brasil";
  Numero = 1;
  TamanhoMaximoNossoNum = 0;
  TamanhoConta = 12;
  TamanhoAgencia = 4;
  TamanhoCarteira = 2;
  CodigosMoraAceitos = "123";
}

TTabelaOcorrenciasCNAB TVozuBancoBrasil::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  if (layout == TVozuLayoutRemessa::c240) return kRetorno240;
  return kRetorno400;
}

int TVozuBancoBrasil::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                                const std::string&) {
  const std::string convenio = vero::rtl::Trim(Cedente()->Convenio);
  if (Cedente()->Convenio.empty())
    throw EVidoZizave(Nome + " requer que o Convênio do Cedente " + "seja informado.");
  const std::string k = vero::rtl::Trim(carteira);
  if (carteira.empty()) throw EVidoZizave(Nome + " requer que a carteira seja " + "informada antes do Nosso Número.");
  const size_t c = convenio.size();
  const size_t n = vero::rtl::Trim(nossoNumero).size();
  if (n > 10 && ((c == 6 && (k == "16" || k == "18")) || (c == 7 && (k == "17" || k == "18")))) return 17;
  if (c <= 4) return 7;
  if (c == 5) return 5;
  if (c == 6) return (k == "12" || k == "15" || k == "17" || k == "18") ? 5 : 11;
  return 10;
}

// The 17-digit number of a 6-digit agreement on carteira 16 or 18.
bool TVozuBancoBrasil::NossoNumeroLivre(TVozuTitulo* titulo) {
  const std::string& k = titulo->Carteira();
  return (k == "16" || k == "18") && Cedente()->Convenio.size() == 6 &&
         CalculaTamanhoNossoNumero(k, titulo->GetNossoNumero(), "") == 17;
}

std::string TVozuBancoBrasil::NossoNumeroComConvenio(TVozuTitulo* titulo) {
  const std::string& v = Cedente()->Convenio;
  const size_t l = v.size();
  const std::string m = titulo->GetNossoNumero();
  std::string resultado;
  if (NossoNumeroLivre(titulo))
    resultado = PadLeft(m, 17, '0');
  else if (l <= 4)
    resultado = PadLeft(v, 4, '0') + PadLeft(m, 7, '0');
  else if (l <= 6)
    resultado = PadLeft(v, 6, '0') + PadLeft(m, 5, '0');
  else if (l == 7)
    resultado = v + vero::rtl::RightStr(m, 10);
  else
    resultado = m;
  if (Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI)
    resultado = "000" + PadLeft(v, 7, '0') + PadLeft(m, 10, ' ');
  return resultado;
}

std::string TVozuBancoBrasil::DigitoNossoNumero(TVozuTitulo* titulo) {
  TVozuCalcDigito& calc = CalcDigito();
  calc.CalculoPadrao();
  calc.PesoInicial = 9;
  calc.PesoFinal = 2;
  calc.Documento = NossoNumeroComConvenio(titulo);
  calc.Calcular();
  // The remainder itself is the digit; 10 is written X.
  const int resto = calc.Soma % 11;
  return resto < 10 ? std::to_string(resto) : std::string("X");
}

std::string TVozuBancoBrasil::FormataNossoNumero(TVozuTitulo* titulo) {
  const std::string completo = NossoNumeroComConvenio(titulo);
  const size_t l = Cedente()->Convenio.size();
  const int t = CalculaTamanhoNossoNumero(titulo->Carteira(), OnlyNumber(titulo->GetNossoNumero()), "");
  if ((l == 6 && t == 17) || l == 7 || Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI)
    return completo;
  return completo + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBrasil::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string& v = c->Convenio;
  const size_t l = v.size();
  std::string completo = NossoNumeroComConvenio(titulo);
  if (Banco()->TipoCobranca() == TVozuTipoCobranca::cobBancoDoBrasilAPI) completo = completo.substr(3);
  std::string campo;
  if (NossoNumeroLivre(titulo)) {
    campo = v + completo + "21";
  } else {
    campo = (l == 7 ? "000000" : "") + completo;
    if (l < 7)
      campo += PadLeft(OnlyNumber(c->Agencia()), 4, '0') +
               PadLeft(std::to_string(NumeroOuZero(OnlyNumber(c->Conta()))), 8, '0');
    campo += titulo->Carteira();
  }
  // An agreement or carteira of another length would make a barcode no
  // bank reads: refuse before composing it.
  if (campo.size() != 25 || !TextoSoDigitos(campo))
    throw EVidoZizave("Campo livre do " + Nome + " inválido: \"" + campo +
                      "\" deve ter 25 dígitos (confira convênio, carteira e nosso número)");
  return campo;
}

std::string TVozuBancoBrasil::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  int64_t conta = 0;
  if (!vero::rtl::TryStrToInt64(c->Conta(), conta)) conta = 0;
  return c->Agencia() + "-" + c->AgenciaDigito + "/" + std::to_string(conta) + "-" + c->ContaDigito;
}

std::string TVozuBancoBrasil::FormataCarteira(TVozuTitulo* titulo) {
  const std::string& modalidade = Cedente()->Modalidade;
  return modalidade.empty() ? titulo->Carteira() : titulo->Carteira() + "/" + modalidade;
}

TVozuTipoOcorrencia TVozuBancoBrasil::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), codigo);
  if (o == nullptr) o = OcorrenciaDoCodigo(kRetornoComum, codigo);
  return o != nullptr ? o->Tipo : T::toRetornoOutrasOcorrencias;
}

std::string TVozuBancoBrasil::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), tipo);
  if (o == nullptr) o = OcorrenciaDoTipo(kRetornoComum, tipo);
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("02");
}

std::string TVozuBancoBrasil::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const int codigo = static_cast<int>(NumeroOuZero(CodigoDoTipoOcorrencia(tipo)));
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), codigo);
  return o != nullptr ? std::string(o->Texto) : std::string();
}

TVozuTipoOcorrencia TVozuBancoBrasil::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRemessa, codigo);
  return o != nullptr ? o->Tipo : T::toRemessaRegistrar;
}

std::string TVozuBancoBrasil::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  const std::string codigo = std::to_string(motivo);
  auto texto = [&](TTabelaMotivosCNAB lista) {
    const TMotivoCNAB* m = MotivoDoCodigo(lista, tipo, codigo);
    return m != nullptr ? std::string(m->Texto) : std::string();
  };
  if (VidoZizave()->LayoutRemessa != TVozuLayoutRemessa::c240)
    return TipoTemMotivos(kMotivos400, tipo) ? texto(kMotivos400) : OutrosMotivos(motivo);
  std::string resultado = TipoTemMotivos(kMotivos240, tipo) ? texto(kMotivos240) : OutrosMotivos(motivo);
  for (TTabelaMotivosCNAB segunda : {TTabelaMotivosCNAB(kBaixa240), TTabelaMotivosCNAB(kEntrada240)})
    if (const TMotivoCNAB* m = MotivoDoCodigo(segunda, tipo, codigo)) resultado = std::string(m->Texto);
  return resultado;
}


void TVozuBancoBrasil::MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const std::string convenio = vero::rtl::Trim(c->Convenio);
  const bool a7 = convenio.size() > 6;
  std::string nomeBanco;
  for (char ch : Nome)
    if (ch != ' ') nomeBanco += ch;
  const std::string registro =
      "01REMESSA01" + PadRight("COBRANCA", 15) + PadLeft(vero::rtl::RightStr(c->Agencia(), 4), 4, '0') +
      PadRight(c->AgenciaDigito, 1) + PadLeft(vero::rtl::RightStr(c->Conta(), 8), 8, '0') + PadRight(c->ContaDigito, 1) +
      (a7 ? std::string("000000") : PadLeft(convenio, 6, '0')) + PadRight(c->Nome, 30) + ZerosEsquerda(Numero, 3) +
      PadRight(vero::rtl::UpperCase(nomeBanco), 15) + FormatarData("ddmmyy", vero::rtl::Now()) +
      ZerosEsquerda(numeroRemessa, 7) + (a7 ? Space(22) + PadLeft(convenio, 7, '0') + Space(258) : Space(287)) +
      "000001";
  remessa.push_back(MaiusculasRemessa(registro));
}

// The instruction field and the protest days of the detail; may clear the
// title's instructions as the bank asks.
void TVozuBancoBrasil::InstrucoesRemessa400(TVozuTitulo* t, const std::string& comando, std::string& w,
                                            std::string& diasProtesto) {
  auto semZeros = [](const std::string& s) {
    const std::string r = vero::rtl::Trim(s);
    return r == "00" ? std::string() : r;
  };
  auto pad = [](const std::string& s) { return PadLeft(s, 2, '0'); };
  t->Instrucao1 = semZeros(t->Instrucao1);
  t->Instrucao2 = semZeros(t->Instrucao2);
  const std::string i1 = t->Instrucao1, i2 = t->Instrucao2;
  if ((!i1.empty() || !i2.empty()) && i1 == i2) throw EVidoZizave("A Instrução1 não pode ser igual a Instrução2.");
  std::string p;
  if (i1 == "88" || i2 == "88") {
    if (i1 == "06") t->Instrucao1 = "00";
    if (i2 == "06") t->Instrucao2 = "00";
    p = std::to_string(t->DiasDeProtesto());
    w = pad(t->Instrucao1) + pad(t->Instrucao2);
    diasProtesto = PadLeft(p, 2, '0');
    return;
  }
  w = pad(i1) + pad(i2);
  if (t->DataProtesto() > 0 && t->DataProtesto() > t->Vencimento()) {
    p = "  ";
    const int dias = static_cast<int>(DiasEntre(t->Vencimento(), t->DataProtesto()));
    const bool corridos = t->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos;
    const int d = corridos ? dias : ContarDiasUteis(t->Vencimento(), t->DataProtesto());
    if (d >= 3 && d <= 5) {
      const std::string e = pad(std::to_string(d));
      if (i1.empty() || i1 == e)
        w = e + (i2 == e ? "00" : pad(i2));
      else if (i2.empty() || i2 == e)
        w = (i1 == e ? "00" : pad(i1)) + e;
    } else {
      if (i1.empty() || i1 == "06")
        w = "06" + (i2 == "06" ? std::string("00") : pad(i2));
      else if (i2.empty() || i2 == "06")
        w = (i1 == "06" ? std::string("00") : pad(i1)) + "06";
      p = std::to_string(dias);
    }
    const bool livre1 = i1.empty() || i1 == "06", livre2 = i2.empty() || i2 == "06";
    if (corridos && dias >= 6 && (livre1 || livre2)) {
      if (livre1) w = "06" + pad(i2);
      if (livre2 && i1 != "06") w = pad(i1) + "06";
      p = std::to_string(dias);
    }
  } else if (comando != "02") {
    p = "  ";
  }
  auto prazo = [](const std::string& s) {
    int64_t n = 0;
    if (!vero::rtl::TryStrToInt64(s, n)) n = 0;
    for (int v : {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45})
      if (n == v) return true;
    return false;
  };
  if (prazo(i1) || prazo(i2)) {
    if (t->Instrucao1 == "06") t->Instrucao1 = "00";
    if (t->Instrucao2 == "06") t->Instrucao2 = "00";
    p = "  ";
    w = pad(t->Instrucao1) + pad(t->Instrucao2);
  }
  diasProtesto = t->DiasDeNegativacao() > 0 ? pad(std::to_string(t->DiasDeNegativacao())) : PadLeft(p, 2, '0');
}

void TVozuBancoBrasil::MontarDetalheRemessa400(TVozuTitulo* t, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string convenio = vero::rtl::Trim(c->Convenio);
  const bool a7 = convenio.size() > 6;

  const int64_t k = NumeroOuZero(t->Carteira());
  std::string nosso, digito;
  if (k == 11 || k == 31 || k == 51 ||
      ((k == 12 || k == 15 || k == 17) && c->ResponEmissao != TVozuResponEmissao::tbCliEmite)) {
    nosso = std::string(20, '0');
    digito = " ";
  } else {
    nosso = NossoNumeroComConvenio(t);
    digito = DigitoNossoNumero(t);
  }
  const std::string convenio1 = convenio.size() == 4 ? PadLeft(convenio, 6, '0') : PadLeft(convenio, 6, ' ');
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(kComando400, t->OcorrenciaOriginal()->Tipo);
  const std::string comando = o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("01");
  std::string especie;
  for (const auto& [sigla, codigo] : kEspecie400)
    if (t->EspecieDoc == sigla) especie = std::string(codigo);
  // The collection kind reads the carteira as a number: refuse one that is not.
  const int carteira = vero::rtl::StrToInt(vero::rtl::Trim(t->Carteira()));
  std::string tipoCobranca = "     ";
  if (carteira == 11 || carteira == 17) {
    switch (c->CaracTitulo) {
      case TVozuCaracTitulo::tcVinculada: tipoCobranca = "02VIN"; break;
      case TVozuCaracTitulo::tcDescontada: tipoCobranca = "04DSC"; break;
      case TVozuCaracTitulo::tcVendor: tipoCobranca = "08VDR"; break;
      default: break;
    }
  }
  std::string w, diasProtesto;
  InstrucoesRemessa400(t, comando, w, diasProtesto);
  std::string dataDesconto = "000000";
  if (t->ValorDesconto > Currency{})
    dataDesconto = t->DataDesconto <= 36526.0 ? "777777" : FormatarData("ddmmyy", t->DataDesconto);
  const std::string tipoSacado =
      s->Pessoa == TVozuPessoa::pFisica ? "01" : s->Pessoa == TVozuPessoa::pJuridica ? "02" : "00";
  const std::string tipoCedente = c->TipoInscricao() == TVozuPessoaCedente::pFisica ? "01" : "02";
  std::string observacao;
  if (!a->CNPJCPF.empty())
    observacao = a->Pessoa == TVozuPessoa::pJuridica ? a->NomeAvalista.substr(0, 21) + " CNPJ" + a->CNPJCPF
                                                     : a->NomeAvalista.substr(0, 25) + " CPF" + a->CNPJCPF;
  if (!t->Mensagem.empty() && !vero::rtl::Trim(t->Mensagem[0]).empty()) observacao = t->Mensagem[0];
  std::string diasBaixa = "   ";
  if (comando == "01" || comando == "39") {
    const TDateTime limite = std::max(t->DataLimitePagto, t->DataBaixa);
    if (limite > t->Vencimento())
      diasBaixa = ZerosEsquerda(DiasEntre(t->Vencimento(), limite), 3);
  }
  if (comando == "39") {
    t->Instrucao1 = "00";
    t->Instrucao2 = "00";
    w = "0000";
    dataDesconto = diasBaixa + "000";
  }
  const std::string parcial =
      a7 ? (t->TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente ? "N" : "S") : " ";

  TValoresCNAB valores{
      {"TipoCedente", tipoCedente},
      {"CNPJCPFCedente", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
      {"Agencia", PadLeft(c->Agencia(), 4, '0')},
      {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, " ")},
      {"Conta", vero::rtl::RightStr(c->Conta(), 8)},
      {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
      {"Convenio", a7 ? PadLeft(convenio, 7, ' ') : convenio1},
      {"SeuNumero", t->SeuNumero},
      {"NossoNumero", a7 ? nosso : PadLeft(nosso, 11, ' ')},
      {"IndicadorAvalista", a->CNPJCPF.empty() ? " " : "A"},
      {"Variacao", vero::rtl::Trim(c->Modalidade)},
      {"TipoCobranca", tipoCobranca},
      {"Carteira", t->Carteira()},
      {"Comando", comando},
      {"NumeroDocumento", t->NumeroDocumento},
      {"Vencimento", TValorCNAB::Data(t->Vencimento())},
      {"ValorDocumento", t->ValorDocumento()},
      {"EspecieDoc", especie},
      {"Aceite", t->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
      {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
      {"Instrucoes", w},
      {"ValorMora", CentesimosParCNAB(t->ValorMoraJuros)},
      {"DataDesconto", dataDesconto},
      {"ValorDesconto", t->ValorDesconto},
      {"ValorIOF", t->ValorIOF},
      {"ValorAbatimento", t->ValorAbatimento},
      {"TipoSacado", tipoSacado},
      {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
      {"NomeSacado", s->NomeSacado},
      {"EnderecoSacado", vero::rtl::Trim(s->Logradouro) + ", " + vero::rtl::Trim(s->Numero) + ", " +
                             vero::rtl::Trim(s->Complemento)},
      {"BairroSacado", vero::rtl::Trim(s->Bairro)},
      {"CEPSacado", PadLeft(OnlyNumber(s->CEP), 8, ' ')},
      {"CidadeSacado", vero::rtl::Trim(s->Cidade)},
      {"UFSacado", s->UF},
      {"Observacao", observacao},
      {"DiasProtesto", diasProtesto},
      {"PagamentoParcial", parcial},
      {"Sequencia", static_cast<int64_t>(remessa.size()) + 1},
  };
  if (!a7) valores.emplace_back("DigitoNossoNumero", digito);
  const std::string detalhe = a7 ? MontarRegistroCNAB({kDetalhe400Tipo7, kDetalhe400Comum}, 400, valores)
                                 : MontarRegistroCNAB({kDetalhe400Tipo1, kDetalhe400Comum}, 400, valores);
  remessa.push_back(MaiusculasRemessa(detalhe));
  if (comando != "01") return;
  const bool multa = t->PercentualMulta > 0;
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      kMulta400, 400,
      {{"CodigoMulta", multa ? (t->MultaValorFixo ? "1" : "2") : "9"},
       {"DataMulta", TValorCNAB::Data(multa ? t->DataMulta : 0)},
       {"PercentualMulta", CentesimosParCNAB(t->PercentualMulta)},
       {"DiasBaixa", diasBaixa},
       {"Sequencia", static_cast<int64_t>(remessa.size()) + 1}})));
  if (t->Instrucao1 == "88" || t->Instrucao2 == "88")
    remessa.push_back(MaiusculasRemessa(
        MontarRegistroCNAB(kNegativacao400, 400, {{"OrgaoNegativador", vero::rtl::Trim(t->OrgaoNegativador)}})));
}

namespace {
constexpr TDiferencaCNAB kDifHeaderArquivo240[] = {
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("CodigoRemessa"),
    TrocarCampo({"Convenio", 33, 9, F::Numero}),
    IncluirCampo({"Produto", 42, 4, F::Numero, "0014"}),
    IncluirCampo({"Carteira", 46, 2, F::Texto}),
    IncluirCampo({"Variacao", 48, 3, F::Numero}),
    IncluirCampo({"Remessa", 143, 1, F::Numero, "1"}),
    TrocarCampo({"DataGeracao", 144, 8, F::Numero}),
    IncluirCampo({"Zeros192", 192, 20, F::Numero, "0"}),
    IncluirCampo({"CSP", 223, 3, F::Texto}),
    IncluirCampo({"ZerosCSP", 226, 3, F::Texto}),
};
TLayoutCNAB HeaderArquivo240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo240};
  return t;
}

constexpr TDiferencaCNAB kDifHeaderLote240[] = {
    RemoverCampo("VersaoLote"),
    RemoverCampo("DigitoAgenciaConta"),
    RemoverCampo("DataGravacao"),
    RemoverCampo("DataCredito"),
    IncluirCampo({"VersaoLayout", 14, 3, F::Numero}),
    TrocarCampo({"Convenio", 34, 9, F::Numero}),
    IncluirCampo({"Produto", 43, 4, F::Numero, "0014"}),
    IncluirCampo({"Carteira", 47, 2, F::Texto}),
    IncluirCampo({"Variacao", 49, 3, F::Numero}),
    IncluirCampo({"Teste", 52, 2, F::Texto}),
    IncluirCampo({"DataGeracao", 192, 8, F::Numero}),
    IncluirCampo({"Zeros200", 200, 8, F::Numero, "0"}),
};
TLayoutCNAB HeaderLote240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote240};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoP240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("Carteira"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("DigitoAgenciaCobradora"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"CodigoCarteira", 58, 1, F::Numero}),
    IncluirCampo({"EmissaoDistribuicao", 61, 2, F::Numero}),
    TrocarCampo({"AgenciaCobradora", 101, 6, F::Texto, "00000 "}),
    TrocarCampo({"CodigoBaixa", 224, 1, F::Numero, "0"}),
    TrocarCampo({"DiasBaixa", 225, 3, F::Texto}),
};
TLayoutCNAB SegmentoP240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP240};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("TipoInscricaoSacado"),
    RemoverCampo("TipoInscricaoAvalista"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    IncluirCampo({"TipoSacado", 18, 1, F::Numero}),
    IncluirCampo({"TipoAvalista", 154, 1, F::Numero}),
};
TLayoutCNAB SegmentoQ240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ240};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR240[] = {
    RemoverCampo("Ocorrencia"),
    RemoverCampo("Zeros208"),
    RemoverCampo("Zeros211"),
    RemoverCampo("Zeros217"),
    RemoverCampo("Zero231"),
    IncluirCampo({"Movimento", 16, 2, F::Numero}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero}),
    IncluirCampo({"Mensagem", 100, 40, F::Texto}),
    TrocarCampo({"Zeros200", 200, 32, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR240};
  return t;
}

constexpr TCampoCNAB kSegmentoS240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "3"},
    {"NumeroRegistro", 9, 5, F::Numero},
    {"Segmento", 14, 1, F::Texto, "S"},
    {"", 15, 1, F::Texto},
    {"Movimento", 16, 2, F::Numero},
    {"TipoImpressao", 18, 1, F::Numero, "8"},
    {"Zeros19", 19, 2, F::Numero, "00"},
    {"Email", 21, 140, F::Texto},
    {"Zeros161", 161, 2, F::Numero, "00"},
    {"", 163, 78, F::Texto},
};

constexpr TCampoCNAB kTrailerLote240[] = {
    {"Banco", 1, 3, F::Numero},
    {"Lote", 4, 4, F::Numero, "0001"},
    {"TipoRegistro", 8, 1, F::Numero, "5"},
    {"", 9, 9, F::Texto},
    {"QuantidadeRegistros", 18, 6, F::Numero},
    {"Totais", 24, 92, F::Numero, "0"},
    {"", 116, 125, F::Texto},
};

constexpr TDiferencaCNAB kDifTrailerArquivo240[] = {
    RemoverCampo("QtdeLotes"),
    RemoverCampo("QtdeRegistros"),
    RemoverCampo("QtdeContas"),
    IncluirCampo({"QuantidadeLotes", 18, 6, F::Numero, "000001"}),
    IncluirCampo({"QuantidadeRegistros", 24, 6, F::Numero}),
};
TLayoutCNAB TrailerArquivo240() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo240};
  return t;
}

// Movement codes of the CNAB 240 segments; any other kind registers ("01").
constexpr TOcorrenciaCNAB kMovimento240[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {7, T::toRemessaConcederDesconto, ""},
    {8, T::toRemessaCancelarDesconto, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaDispensarJuros, ""},
    {12, T::toRemessaAlterarNomeEnderecoSacado, ""},
};

constexpr std::pair<std::string_view, std::string_view> kEspecie240[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};

// The layout versions the bank knows for the file and the matching batch versions.
constexpr std::pair<int, int> kVersoes240[] = {{30, 20}, {40, 30}, {80, 40}, {82, 41},
                                                {83, 42}, {84, 43}, {87, 45}};
}  // namespace

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo240,
      .HeaderLote240 = &HeaderLote240,
      .SegmentoP = &SegmentoP240,
      .SegmentoQ = &SegmentoQ240,
      .SegmentoR = &SegmentoR240,
      .SegmentoS = +[] { return TLayoutCNAB(kSegmentoS240); },
      .TrailerLote240 = +[] { return TLayoutCNAB(kTrailerLote240); },
      .TrailerArquivo240 = &TrailerArquivo240,
  };
  return kLayouts;
}
}  // namespace

std::string TVozuBancoBrasil::MontarHeaderRemessa240(int numeroRemessa) {
  // A remittance stopped before its trailer must not leave its counts to this one.
  QtdSegmentosS = 0;
  QtdeDetalhesLote = 0;
  QtdeTitulosLote = 0;
  ValorTotalLote = 0;
  const TVidoZizave* boleto = VidoZizave();
  const TVozuCedente* c = Cedente();
  const std::string pessoa = c->TipoInscricao() == TVozuPessoaCedente::pJuridica ? "2" : "1";
  int versaoArquivo = 30, versaoLote = 20;
  for (const auto& [arquivo, lote] : kVersoes240)
    if (arquivo == LayoutVersaoArquivo) {
      versaoArquivo = arquivo;
      versaoLote = lote;
    }
  const bool csp = versaoArquivo == 30;
  const std::string carteira =
      boleto->ListadeBoletos()->Count() > 0 ? boleto->ListadeBoletos()->GetObject(0)->Carteira() : std::string();
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo240(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", pessoa},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"Carteira", carteira},
          {"Variacao", vero::rtl::Trim(c->Modalidade)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", vero::rtl::UpperCase(TiraAcentos(c->Nome))},
          {"NomeBanco", vero::rtl::UpperCase(Nome)},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"VersaoLayout", versaoArquivo},
          {"CSP", csp ? "CSP" : ""},
          {"ZerosCSP", csp ? "000" : ""},
      });
  const std::string lote = MontarRegistroCNAB(
      HeaderLote240(), 240,
      {
          {"Banco", banco},
          {"VersaoLayout", versaoLote},
          {"TipoInscricao", pessoa},
          {"CNPJCPF", OnlyCPFCNPJAlphaNum(c->CNPJCPF())},
          {"Convenio", c->Convenio},
          {"Carteira", carteira},
          {"Variacao", vero::rtl::Trim(c->Modalidade)},
          {"Teste", boleto->Homologacao ? "TS" : ""},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", c->Nome},
          {"NumeroRemessa", numeroRemessa},
          {"DataGeracao", FormatarData("ddmmyyyy", agora)},
      });
  return arquivo + kQuebraRegistroCNAB + lote;
}

std::string TVozuBancoBrasil::MontarDetalheRemessa240(TVozuTitulo* t) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = t->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const int64_t k = NumeroOuZero(t->Carteira());
  const size_t convenio = c->Convenio.size();

  // 1. The nosso número, left to the bank to number on its own carteiras.
  std::string nosso;
  if ((k == 11 || k == 31 || k == 51 || k == 12 || k == 15 || k == 17) &&
      c->ResponEmissao != TVozuResponEmissao::tbCliEmite && NumeroOuZero(t->GetNossoNumero()) == 0) {
    nosso = std::string(20, '0');
  } else {
    nosso = NossoNumeroComConvenio(t);
    const bool semDigito =
        convenio == 7 || (convenio == 6 && CalculaTamanhoNossoNumero(t->Carteira(), t->GetNossoNumero(), "") == 17);
    if (!semDigito) nosso += DigitoNossoNumero(t);
  }

  // 2. Protest or negativation.
  std::string protesto;
  switch (t->CodigoNegativacao) {
    case TVozuCodigoNegativacao::cnProtestarCorrido: protesto = "1"; break;
    case TVozuCodigoNegativacao::cnProtestarUteis: protesto = "2"; break;
    case TVozuCodigoNegativacao::cnNaoProtestar: protesto = "3"; break;
    case TVozuCodigoNegativacao::cnNegativar: protesto = "8"; break;
    default: protesto = t->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos ? "1" : "2"; break;
  }
  const int64_t dias = protesto == "8" ? t->DiasDeNegativacao() : protesto == "3" ? 0 : t->DiasDeProtesto();
  const std::string diasProtesto = dias > 0 ? DiasRegistroCNAB(dias, 2, t) : std::string("00");
  if (dias <= 0) protesto = "3";

  // 3. Movement.
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(kMovimento240, t->OcorrenciaOriginal()->Tipo);
  const std::string movimento = o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("01");

  // 4. The kind of document is kept on the title as its code.
  for (const auto& [sigla, codigo] : kEspecie240)
    if (t->EspecieDoc == sigla) {
      t->EspecieDoc = std::string(codigo);
      break;
    }

  // 6-7. Distribution and emission.
  const bool email = t->CarteiraEnvio == TVozuCarteiraEnvio::tceBancoEmail;
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbBancoEmite: emissao = email ? "13" : "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = email ? "43" : "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = "22"; break;
  }

  // 8. Carteira code from the title's characteristic.
  std::string carac;
  switch (t->CaracTitulo) {
    case TVozuCaracTitulo::tcVinculada: carac = "2"; break;
    case TVozuCaracTitulo::tcCaucionada: carac = "3"; break;
    case TVozuCaracTitulo::tcDescontada: carac = "4"; break;
    case TVozuCaracTitulo::tcVendor: carac = "5"; break;
    case TVozuCaracTitulo::tcDiretaEspecial: carac = "7"; break;
    default: carac = "1"; break;
  }
  std::string codigoCarteira = "7";
  if ((k == 11 || k == 12) && carac == "1")
    codigoCarteira = "1";
  else if (((k == 11 || k == 17) && (carac == "2" || carac == "3")) || k == 31)
    codigoCarteira = carac;
  else if (((k == 11 || k == 17) && carac == "4") || k == 51)
    codigoCarteira = carac;

  // 9. Interest.
  const bool mora = t->ValorMoraJuros > 0 && t->DataMoraJuros > 0;
  const std::string dataMora = mora ? FormatarData("ddmmyyyy", t->DataMoraJuros) : std::string("00000000");
  if (t->CodigoMora().empty()) t->SetCodigoMora(t->ValorMoraJuros > 0 ? "1" : "3");

  // 10. Discounts.
  std::string codigoDesconto = "0", dataDesconto = "00000000";
  if (t->ValorDesconto > Currency{} && t->DataDesconto > 0) {
    codigoDesconto = static_cast<int>(t->TipoDesconto) == 2 ? "2" : "1";
    dataDesconto = FormatarData("ddmmyyyy", t->DataDesconto);
  } else if (t->ValorDesconto > Currency{}) {
    codigoDesconto = "3";
  }
  const std::string dataDesconto2 = t->ValorDesconto2 > Currency{} && t->DataDesconto2 > t->DataDesconto
                                        ? FormatarData("ddmmyyyy", t->DataDesconto2)
                                        : std::string("00000000");
  const std::string dataDesconto3 = t->ValorDesconto3 > Currency{} && t->DataDesconto3 > t->DataDesconto2
                                        ? FormatarData("ddmmyyyy", t->DataDesconto3)
                                        : std::string("00000000");

  // 11-13.
  const std::string mensagem = LinhaOuVazia(t->Mensagem, 0);
  std::string diasBaixa = "   ";
  if (movimento == "01") {
    const TDateTime limite = std::max(t->DataLimitePagto, t->DataBaixa);
    diasBaixa = limite > t->Vencimento()
                    ? DiasRegistroCNAB(DiasEntre(t->Vencimento(), limite), 3,
                                       t)
                    : std::string("000");
  }

  // Records are numbered one after the other in the batch.
  const std::string banco = ZerosEsquerda(Numero, 3);
  auto centavosSe = [](Currency v) { return v > Currency{} ? v : Currency{}; };
  std::string texto = MontarRegistroCNAB(
      SegmentoP240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", TextoOuPadrao(c->AgenciaDigito, "0")},
          {"Conta", c->Conta()},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NossoNumero", nosso},
          {"CodigoCarteira", codigoCarteira},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoDistribuicao", emissao},
          {"NumeroDocumento", t->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(t->Vencimento())},
          {"ValorDocumento", t->ValorDocumento()},
          {"EspecieDoc", t->EspecieDoc},
          {"Aceite", t->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"},
          {"DataDocumento", TValorCNAB::Data(t->DataDocumento)},
          {"CodigoMora", vero::rtl::Trim(t->CodigoMora()).substr(0, 1)},
          {"DataMora", dataMora},
          {"ValorMora", t->ValorMoraJuros > 0 ? CentesimosParCNAB(t->ValorMoraJuros)
                                              : int64_t{0}},
          {"CodigoDesconto", codigoDesconto},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", centavosSe(t->ValorDesconto)},
          {"ValorIOF", t->ValorIOF},
          {"ValorAbatimento", t->ValorAbatimento},
          {"SeuNumero", t->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", diasProtesto},
          {"DiasBaixa", diasBaixa},
      });
  texto += kQuebraRegistroCNAB;
  texto += MontarRegistroCNAB(
      SegmentoQ240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"TipoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"TipoAvalista", a->Pessoa == TVozuPessoa::pJuridica ? "2" : a->CNPJCPF.empty() ? "0" : "1"},
          {"CNPJCPFAvalista", OnlyCPFCNPJAlphaNum(a->CNPJCPF)},
          {"NomeAvalista", a->NomeAvalista},
      });
  const bool multa = t->PercentualMulta > 0;
  texto += kQuebraRegistroCNAB;
  texto += MontarRegistroCNAB(
      SegmentoR240(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Movimento", movimento},
          {"CodigoDesconto2", codigoDesconto},
          {"DataDesconto2", dataDesconto2},
          {"ValorDesconto2", centavosSe(t->ValorDesconto2)},
          {"CodigoDesconto3", codigoDesconto},
          {"DataDesconto3", dataDesconto3},
          {"ValorDesconto3", centavosSe(t->ValorDesconto3)},
          {"CodigoMulta", !multa ? "0" : t->MultaValorFixo ? "1" : "2"},
          {"DataMulta", TValorCNAB::Data(multa ? t->DataMulta : 0)},
          {"PercentualMulta",
           multa ? CentesimosParCNAB(t->PercentualMulta) : int64_t{0}},
          {"Mensagem", mensagem},
      });
  if (email) {
    ++QtdSegmentosS;
    texto += kQuebraRegistroCNAB;
    texto += MontarRegistroCNAB(kSegmentoS240, 240,
                                {
                                    {"Banco", banco},
                                    {"NumeroRegistro", ++QtdeDetalhesLote},
                                    {"Movimento", movimento},
                                    {"Email", s->Email},
                                });
  }
  return texto;
}

std::string TVozuBancoBrasil::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const int64_t titulos = static_cast<int64_t>(remessa.size()) - 1;
  const int64_t registros = 3 * titulos + QtdSegmentosS;
  QtdSegmentosS = 0;
  QtdeDetalhesLote = 0;
  const std::string banco = ZerosEsquerda(Numero, 3);
  return MontarRegistroCNAB(kTrailerLote240, 240, {{"Banco", banco}, {"QuantidadeRegistros", registros + 2}}) +
         kQuebraRegistroCNAB +
         MontarRegistroCNAB(TrailerArquivo240(), 240, {{"Banco", banco}, {"QuantidadeRegistros", registros + 4}});
}

namespace {
// The 400 return of this layout: the branch, the account and the agreement
// (of six characters, or of seven further on) stand where the standard has
// the assignor's code; the credit date and the charges share the charges'
// field.
constexpr TDiferencaCNAB kDifHeaderRetorno400[] = {
    RemoverCampo("CodigoCedente"),
    TrocarCampo({"NumeroArquivo", 101, 7, F::Numero}),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"AgenciaDigito", 31, 1, F::Texto}),
    IncluirCampo({"Conta", 32, 8, F::Numero}),
    IncluirCampo({"ContaDigito", 40, 1, F::Texto}),
    IncluirCampo({"Convenio", 41, 6, F::Numero}),
    IncluirCampo({"Convenio7", 150, 7, F::Numero}),
};
TLayoutCNAB HeaderRetorno400() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Brasil", TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}
}  // namespace

void TVozuBancoBrasil::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  TVozuCedente* c = Cedente();
  if (VidoZizave()->LeCedenteRetorno) {
    const std::string& l0 = retorno.at(0);
    const TLayoutCNAB h = HeaderRetorno400();
    c->Convenio = LerNumeroCNAB(h, "Convenio", l0) != 0 ? vero::rtl::Trim(LerCampoCNAB(h, "Convenio", l0))
                                                        : LerCampoCNAB(h, "Convenio7", l0);
  }
  LerRetorno400(retorno, vero::rtl::Trim(c->Convenio).size() > 6);
}

// One reader for both forms: agreements of up to 6 characters (details "1")
// and of 7 (details "7", and "1" read the same way).
void TVozuBancoBrasil::LerRetorno400(const std::vector<std::string>& retorno, bool convenio7) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const int tamanho = convenio7 ? 20 : 11;
  TamanhoMaximoNossoNum = tamanho;
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = HeaderRetorno400();
  const TLayoutCNAB pD = DetalheRetorno400();
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string agencia = vero::rtl::Trim(LerCampoCNAB(pH, "Agencia", l0));
  const std::string agenciaDigito = LerCampoCNAB(pH, "AgenciaDigito", l0);
  const std::string conta = vero::rtl::Trim(LerCampoCNAB(pH, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(pH, "ContaDigito", l0);
  const std::string convenio = convenio7 ? LerCampoCNAB(pH, "Convenio7", l0) : LerCampoCNAB(pH, "Convenio", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);

  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = convenio;
    c->Convenio = convenio;
  }
  boleto->ListadeBoletos()->Clear();
  TamanhoMaximoNossoNum = tamanho;

  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const char tipo = l.empty() ? ' ' : l[0];
    if (!(tipo == '1' || (convenio7 && tipo == '7'))) continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SeuNumero = convenio7 ? CampoLinha(l, 39, 63) : LerCampoCNAB(pD, "SeuNumero", l);
    t->NumeroDocumento = LerCampoCNAB(pD, "NumeroDocumento", l);
    const int codigo = static_cast<int>(LerNumeroCNAB(pD, "Ocorrencia", l));
    t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(codigo);
    if (codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8 || codigo == 15 || codigo == 46) {
      t->CodigoLiquidacao = convenio7 ? LerCampoCNAB(pD, "Ocorrencia", l) : std::to_string(codigo);
      t->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(t->OcorrenciaOriginal()->Tipo);
    }
    const bool comMotivo =
        (codigo >= 2 && codigo <= 10) || (convenio7 ? (codigo == 85 || codigo == 86) : codigo > 84);
    if (comMotivo) {
      // A reason that is no number reads as 0 instead of stopping the file.
      const std::string motivo = convenio7 ? CampoLinha(l, 87, 88) : CampoLinha(l, 81, 82);
      t->MotivoRejeicaoComando.push_back(motivo);
      t->DescricaoMotivoRejeicaoComando.push_back(
          DescricaoMotivoRejeicao(t->OcorrenciaOriginal()->Tipo, static_cast<int>(NumeroOuZero(motivo))));
    }
    t->DataOcorrencia = LerDataCNAB(pD, "DataOcorrencia", l);
    t->SetVencimento(LerDataCNAB(pD, "Vencimento", l));
    t->SetValorDocumento(LerValorCNAB(pD, "ValorDocumento", l));
    t->ValorIOF = LerValorCNAB(pD, "ValorIOF", l);
    t->ValorAbatimento = LerValorCNAB(pD, "ValorAbatimento", l);
    t->ValorDesconto = LerValorCNAB(pD, "ValorDesconto", l);
    t->ValorRecebido = LerValorCNAB(pD, "ValorRecebido", l);
    t->ValorMoraJuros = LerValorCNAB(pD, "ValorMoraJuros", l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(pD, "ValorOutrosCreditos", l);
    t->SetCarteira(LerCampoCNAB(pD, "Carteira", l));
    if (convenio7 && tipo == '7') {
      switch (NumeroOuZero(CampoLinha(l, 81, 81))) {
        case 2: t->CaracTitulo = TVozuCaracTitulo::tcVinculada; break;
        case 4: t->CaracTitulo = TVozuCaracTitulo::tcDescontada; break;
        case 7: t->CaracTitulo = TVozuCaracTitulo::tcDiretaEspecial; break;
        case 8: t->CaracTitulo = TVozuCaracTitulo::tcVendor; break;
        default: t->CaracTitulo = TVozuCaracTitulo::tcSimples; break;
      }
    }
    if (convenio7) {
      t->SetNossoNumero(CampoLinha(l, 71, 80));
    } else {
      const int s = CalculaTamanhoNossoNumero(t->Carteira(), "", c->Convenio);
      t->SetNossoNumero(s == 11 ? CampoLinha(l, 63, 73) : CampoLinha(l, 69, 73));
    }
    t->ValorDespesaCobranca = LerValorCNAB(pD, "ValorDespesaCobranca", l);
    t->ValorOutrasDespesas = LerValorCNAB(pD, "ValorOutrasDespesas", l);
    if (LerNumeroCNAB(pD, "DataCredito", l) != 0) t->DataCredito = LerDataCNAB(pD, "DataCredito", l);
  }
  TamanhoMaximoNossoNum = 10;
}

// The nosso número of a segment T without the agreement the remittance put
// in front of it.
std::string TVozuBancoBrasil::NossoNumeroRetorno240(const std::string& convenio, const std::string& linha) {
  const size_t l = convenio.size();
  if (l == 6 && vero::rtl::Trim(CampoLinha(linha, 38, 57)).size() == 17) return CampoLinha(linha, 38, 54);
  if (l <= 4) return CampoLinha(linha, 42, 48);
  if (l <= 6) return CampoLinha(linha, 44, 48);
  if (l == 7) return CampoLinha(linha, 45, 54);
  return CampoLinha(linha, 38, 57);
}

void TVozuBancoBrasil::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB pT = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB pU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  auto data = [](const std::string& linha, int de, TDateTime atual) {
    return CampoLinha(linha, de, de + 7) == "00000000" ? atual : DataRetornoCNAB8(linha, de);
  };
  boleto->DataArquivo = data(l0, 144, boleto->DataArquivo);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const bool fisica = LerCampoCNAB(pH, "TipoInscricao", l0) == "1";
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(fisica ? CampoLinha(l0, 22, 32) : LerCampoCNAB(pH, "CNPJCPF", l0));
  const std::string convenio = vero::rtl::Trim(RemoveZerosEsquerda(CampoLinha(l0, 33, 41)));

  ConfereCedenteRetorno("", "", cnpjcpf, false);
  if (boleto->LeCedenteRetorno) {
    c->SetTipoInscricao(LerNumeroCNAB(pH, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                                  : TVozuPessoaCedente::pJuridica);
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(vero::rtl::Trim(LerCampoCNAB(pH, "Agencia", l0)));
    c->AgenciaDigito = vero::rtl::Trim(LerCampoCNAB(pH, "AgenciaDigito", l0));
    c->SetConta(vero::rtl::Trim(LerCampoCNAB(pH, "Conta", l0)));
    c->ContaDigito = vero::rtl::Trim(LerCampoCNAB(pH, "ContaDigito", l0));
  }
  boleto->ListadeBoletos()->Clear();
  TamanhoMaximoNossoNum = 20;

  TVozuTitulo* t = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(pT, "TipoRegistro", l) != "3") continue;
    const std::string segmento = LerCampoCNAB(pT, "Segmento", l);
    if (segmento == "T") t = boleto->CriarTituloNaLista();
    if (t == nullptr) continue;
    if (segmento == "T") {
      t->SeuNumero = LerCampoCNAB(pT, "SeuNumero", l);
      t->NumeroDocumento = LerCampoCNAB(pT, "NumeroDocumento", l);
      t->SetCarteira(LerCampoCNAB(pT, "Carteira", l));
      t->SetVencimento(data(l, 74, t->Vencimento()));
      t->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", l));
      t->SetNossoNumero(NossoNumeroRetorno240(c->Convenio, l));
      t->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", l);
      t->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(pT, "Ocorrencia", l)));
      for (int p = 214; p <= 222; p += 2) {
        const std::string motivo = CampoLinha(l, p, p + 1);
        if (vero::rtl::Trim(motivo).empty()) continue;
        t->MotivoRejeicaoComando.push_back(motivo);
        // A1 to A9 stand for 101 to 109.
        const int numero = (motivo[0] == 'A' && motivo[1] >= '1' && motivo[1] <= '9')
                               ? 100 + (motivo[1] - '0')
                               : static_cast<int>(NumeroOuZero(motivo));
        t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(t->OcorrenciaOriginal()->Tipo, numero));
      }
    } else if (segmento == "U") {
      t->CodigoLiquidacao = LerCampoCNAB(pU, "Ocorrencia", l);
      t->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", l).ToDouble();
      t->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", l);
      t->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", l);
      t->ValorIOF = LerValorCNAB(pU, "ValorIOF", l);
      t->ValorPago = LerValorCNAB(pU, "ValorPago", l);
      t->ValorRecebido = LerValorCNAB(pU, "ValorLiquido", l);
      t->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", l);
      t->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", l);
      t->DataOcorrencia = data(l, 138, t->DataOcorrencia);
      t->DataCredito = data(l, 146, t->DataCredito);
    }
  }
  TamanhoMaximoNossoNum = 10;
}

}  // namespace vero::boleto
