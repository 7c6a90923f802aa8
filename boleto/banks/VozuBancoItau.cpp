#include "boleto/banks/VozuBancoItau.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancosCriar.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

namespace {

// Carteiras whose nosso-número digit leaves branch and account out.
constexpr std::array<std::string_view, 18> kCarteirasSemAgenciaConta = {
    "116", "117", "119", "134", "135", "136", "104", "147", "105",
    "112", "212", "166", "113", "126", "131", "145", "150", "168"};

// Carteiras whose free field carries seu número and the client code in
// place of branch and account.
constexpr std::array<std::string_view, 8> kCarteirasQuinzePosicoes = {"106", "107", "122", "142",
                                                                     "143", "195", "196", "198"};

// Kind-of-document codes: code, CNAB 240 name, CNAB 400 name.
struct TEspecie {
  std::string_view Codigo, C240, C400;
};
constexpr TEspecie kEspecies[] = {
    {"01", "DM", "DM"},  {"02", "NP", "NP"},   {"03", "NS", "NS"},   {"04", "ME", "ME"}, {"05", "RC", "RC"},
    {"06", "CTR", "CT"}, {"07", "CSG", "CS"},  {"08", "DS", "DS"},   {"09", "LC", "LC"}, {"13", "ND", "ND"},
    {"15", "DD", "DD"},  {"16", "EC", "EC"},   {"17", "CPS", "PS"},  {"18", "BDP", ""},
};

// Remittance instruction codes: kind, CNAB 240, CNAB 400; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaSustarProtesto, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "10", "01"},
    {T::toRemessaProtestar, "01", "09"},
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

// Remittance codes read back, both layouts; any other code registers. Some
// codes read back as a different kind from the one that writes them (18,
// 10, 37): the bank's tables say so.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {8, T::toRemessaAlterarSeuNumero, ""},
    {9, T::toRemessaProtestar, ""},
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

// Reason texts per kind; toRetornoEntradaRejeitadaCarne shares the list of
// toRetornoRegistroRecusado.
constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroConfirmado, "1", "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {T::toRetornoRegistroConfirmado, "2", "ESTADO COM DETERMINAÇÃO LEGAL QU EIMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE PROTEÇÃO AO CRÉDITO NO PRAZO SOLICITADO – PRAZO SUPERIOR AO SOLICITADO"},
    {T::toRetornoRegistroConfirmado, "3", "BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
    {T::toRetornoRegistroRecusado, "3", "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "4", "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "5", "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {T::toRetornoRegistroRecusado, "7", "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {T::toRetornoRegistroRecusado, "8", "NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"},
    {T::toRetornoRegistroRecusado, "9", "AGENCIA/CONTA -AGÊNCIA ENCERRADA"},
    {T::toRetornoRegistroRecusado, "10", "LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {T::toRetornoRegistroRecusado, "11", "CEP -CEP NÃO NUMÉRICO"},
    {T::toRetornoRegistroRecusado, "12", "SACADOR / AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {T::toRetornoRegistroRecusado, "13", "ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {T::toRetornoRegistroRecusado, "14", "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {T::toRetornoRegistroRecusado, "15", "NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {T::toRetornoRegistroRecusado, "18", "DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {T::toRetornoRegistroRecusado, "19", "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "21", "AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE/ESTADO DA AGÊNCIA DIFERENTE DO ESTADO DO SACADO/AG. COBRADORA NÃO CONSTA NO CADASTRO OU ENCERRANDO"},
    {T::toRetornoRegistroRecusado, "22", "CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {T::toRetornoRegistroRecusado, "26", "AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {T::toRetornoRegistroRecusado, "27", "CNPJ INAPTO -CNPJ DO CEDENTE INAPTO"},
    {T::toRetornoRegistroRecusado, "29", "CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "30", "ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {T::toRetornoRegistroRecusado, "31", "AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {T::toRetornoRegistroRecusado, "35", "VALOR DO IOF -IOF MAIOR QUE 5%"},
    {T::toRetornoRegistroRecusado, "36", "QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {T::toRetornoRegistroRecusado, "37", "CNPJ/CPF DO SACADO -NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {T::toRetornoRegistroRecusado, "42", "NOSSO NÚMERO -NOSSO NÚMERO FORA DE FAIXA"},
    {T::toRetornoRegistroRecusado, "52", "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {T::toRetornoRegistroRecusado, "53", "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {T::toRetornoRegistroRecusado, "54", "DATA DE VENCTO -BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {T::toRetornoRegistroRecusado, "55", "DEP/BCO CORRESP -CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {T::toRetornoRegistroRecusado, "56", "DT VENCTO/BCO CORRESP -VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {T::toRetornoRegistroRecusado, "57", "DATA DE VENCTO -CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
    {T::toRetornoRegistroRecusado, "60", "ABATIMENTO -VALOR DO ABATIMENTO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "61", "JUROS DE MORA -JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {T::toRetornoRegistroRecusado, "62", "DESCONTO -VALOR DO DESCONTO MAIOR QUE VALOR DO TÍTULO"},
    {T::toRetornoRegistroRecusado, "63", "DESCONTO DE ANTECIPAÇÃO -VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
    {T::toRetornoRegistroRecusado, "64", "DATA DE EMISSÃO -DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "65", "TAXA FINANCTO -TAXA INVÁLIDA (VENDOR)"},
    {T::toRetornoRegistroRecusado, "66", "DATA DE VENCTO -INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {T::toRetornoRegistroRecusado, "67", "VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "68", "CARTEIRA -CARTEIRA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "69", "CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {T::toRetornoRegistroRecusado, "70", "AGÊNCIA/CONTA -CEDENTE NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {T::toRetornoRegistroRecusado, "78", "AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {T::toRetornoRegistroRecusado, "80", "AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 CONTAS POR TÍTULO)"},
    {T::toRetornoRegistroRecusado, "81", "AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {T::toRetornoRegistroRecusado, "82", "DESCONTO/ABATI-MENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {T::toRetornoRegistroRecusado, "83", "VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {T::toRetornoRegistroRecusado, "84", "AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO CEDENTE"},
    {T::toRetornoRegistroRecusado, "85", "AGÊNCIA/CONTA -AGÊNCIA/CONTA DO CEDENTE É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {T::toRetornoRegistroRecusado, "86", "TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {T::toRetornoRegistroRecusado, "87", "AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {T::toRetornoRegistroRecusado, "90", "NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "91", "DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "92", "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "93", "ESTADO -SIGLA ESTADO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "94", "ESTADO -SIGLA ESTADA INCOMPATÍVEL COM CEP DO SACADO"},
    {T::toRetornoRegistroRecusado, "95", "CEP -CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "96", "ENDEREÇO -ENDEREÇO / NOME / CIDADE SACADO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "97", "SEM MENSAGEM -COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {T::toRetornoRegistroRecusado, "98", "FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {T::toRetornoRegistroRecusado, "99", "FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
    {T::toRetornoInstrucaoRejeitada, "1", "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {T::toRetornoInstrucaoRejeitada, "3", "CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {T::toRetornoInstrucaoRejeitada, "6", "NOSSO NÚMERO IGUAL A ZEROS"},
    {T::toRetornoInstrucaoRejeitada, "9", "CGC/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {T::toRetornoInstrucaoRejeitada, "10", "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "11", "SEGUNDA INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {T::toRetornoInstrucaoRejeitada, "14", "REGISTRO EM DUPLICIDADE"},
    {T::toRetornoInstrucaoRejeitada, "15", "CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {T::toRetornoInstrucaoRejeitada, "19", "VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "20", "EXISTE SUSTACAO DE PROTESTO PENDENTE PARA O TITULO"},
    {T::toRetornoInstrucaoRejeitada, "21", "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {T::toRetornoInstrucaoRejeitada, "22", "TÍTULO BAIXADO OU LIQUIDADO"},
    {T::toRetornoInstrucaoRejeitada, "23", "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {T::toRetornoInstrucaoRejeitada, "24", "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "25", "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "26", "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {T::toRetornoInstrucaoRejeitada, "27", "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {T::toRetornoInstrucaoRejeitada, "28", "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "29", "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALORDO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "30", "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "31", "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {T::toRetornoInstrucaoRejeitada, "32", "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {T::toRetornoInstrucaoRejeitada, "33", "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {T::toRetornoInstrucaoRejeitada, "34", "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {T::toRetornoInstrucaoRejeitada, "35", "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {T::toRetornoInstrucaoRejeitada, "36", "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {T::toRetornoInstrucaoRejeitada, "37", "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {T::toRetornoInstrucaoRejeitada, "38", "INSTRUÇÃO NÃO PERMITIDA PARA TÍTULO COM RATEIO DE CRÉDITO"},
    {T::toRetornoInstrucaoRejeitada, "40", "INSTRUÇÃO INCOMPATÍVEL – NÃO EXISTE INSTRUÇÃO DE NEGATIVAÇÃO EXPRESSA PARA O TÍTULO"},
    {T::toRetornoInstrucaoRejeitada, "41", "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM ENTRADA EM NEGATIVAÇÃO EXPRESSA"},
    {T::toRetornoInstrucaoRejeitada, "42", "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA CONCLUÍDA"},
    {T::toRetornoInstrucaoRejeitada, "43", "PRAZO INVÁLIDO PARA NEGATIVAÇÃO EXPRESSA – MÍNIMO: 02 DIAS CORRIDOS APÓS O VENCIMENTO"},
    {T::toRetornoInstrucaoRejeitada, "45", "INSTRUÇÃO INCOMPATÍVEL PARA O MESMO TÍTULO NESTA DATA"},
    {T::toRetornoInstrucaoRejeitada, "47", "INSTRUÇÃO NÃO PERMITIDA – ESPÉCIE INVÁLIDA"},
    {T::toRetornoInstrucaoRejeitada, "48", "DADOS DO PAGADOR INVÁLIDOS ( CPF / CNPJ / NOME )"},
    {T::toRetornoInstrucaoRejeitada, "49", "DADOS DO ENDEREÇO DO PAGADOR INVÁLIDOS"},
    {T::toRetornoInstrucaoRejeitada, "50", "DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {T::toRetornoInstrucaoRejeitada, "51", "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA AGENDADA"},
    {T::toRetornoAlteracaoDadosRejeitados, "2", "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "4", "SIGLA DO ESTADO INVÁLIDA"},
    {T::toRetornoAlteracaoDadosRejeitados, "5", "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "6", "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {T::toRetornoAlteracaoDadosRejeitados, "8", "NOME DO SACADO COM O MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "9", "AGÊNCIA/CONTA INCORRETA"},
    {T::toRetornoAlteracaoDadosRejeitados, "11", "CEP INVÁLIDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "12", "NÚMERO INSCRIÇÃO INVÁLIDO DO SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "13", "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "16", "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {T::toRetornoAlteracaoDadosRejeitados, "20", "ESPÉCIE INVÁLIDA"},
    {T::toRetornoAlteracaoDadosRejeitados, "21", "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {T::toRetornoAlteracaoDadosRejeitados, "23", "DATA DE EMISSÃO DO TÍTULO INVÁLIDA OU COM MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "41", "CAMPO ACEITE INVÁLIDO OU COM MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "42", "ALTERAÇÃO INVÁLIDA PARA TÍTULO VENCIDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "43", "ALTERAÇÃO BLOQUEADA – VENCIMENTO JÁ ALTERADO"},
    {T::toRetornoAlteracaoDadosRejeitados, "53", "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {T::toRetornoAlteracaoDadosRejeitados, "54", "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {T::toRetornoAlteracaoDadosRejeitados, "55", "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {T::toRetornoAlteracaoDadosRejeitados, "56", "CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {T::toRetornoAlteracaoDadosRejeitados, "57", "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {T::toRetornoAlteracaoDadosRejeitados, "60", "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {T::toRetornoAlteracaoDadosRejeitados, "61", "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {T::toRetornoAlteracaoDadosRejeitados, "66", "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {T::toRetornoAlteracaoDadosRejeitados, "67", "NOME INVÁLIDO DO SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "72", "ENDEREÇO INVÁLIDO – SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "73", "BAIRRO INVÁLIDO – SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "74", "CIDADE INVÁLIDA – SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "75", "SIGLA ESTADO INVÁLIDO – SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "76", "CEP INVÁLIDO – SACADOR AVALISTA"},
    {T::toRetornoAlteracaoDadosRejeitados, "81", "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
    {T::toRetornoAlteracaoDadosRejeitados, "87", "ALTERAÇÃO BLOQUEADA – TÍTULO COM RATEIO DE CRÉDITO"},
    {T::toRetornoBaixaRejeitada, "1", "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {T::toRetornoBaixaRejeitada, "4", "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {T::toRetornoBaixaRejeitada, "5", "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {T::toRetornoBaixaRejeitada, "6", "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {T::toRetornoBaixaRejeitada, "7", "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {T::toRetornoBaixaRejeitada, "8", "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {T::toRetornoBaixaRejeitada, "10", "VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {T::toRetornoBaixaRejeitada, "11", "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
    {T::toRetornoCobrancaContratual, "16", "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {T::toRetornoCobrancaContratual, "40", "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {T::toRetornoCobrancaContratual, "41", "AUTOMATICAMENTE REJEITADA"},
    {T::toRetornoCobrancaContratual, "42", "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
    {T::toRetornoAlegacaoDoSacado, "1313", "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {T::toRetornoAlegacaoDoSacado, "1321", "SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {T::toRetornoAlegacaoDoSacado, "1339", "NÃO RECEBEU A MERCADORIA"},
    {T::toRetornoAlegacaoDoSacado, "1347", "A MERCADORIA CHEGOU ATRASADA"},
    {T::toRetornoAlegacaoDoSacado, "1354", "A MERCADORIA CHEGOU AVARIADA"},
    {T::toRetornoAlegacaoDoSacado, "1362", "A MERCADORIA CHEGOU INCOMPLETA"},
    {T::toRetornoAlegacaoDoSacado, "1370", "A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {T::toRetornoAlegacaoDoSacado, "1388", "A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {T::toRetornoAlegacaoDoSacado, "1396", "DEVOLVEU A MERCADORIA"},
    {T::toRetornoAlegacaoDoSacado, "1404", "NÃO RECEBEU A FATURA"},
    {T::toRetornoAlegacaoDoSacado, "1412", "A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {T::toRetornoAlegacaoDoSacado, "1420", "O PEDIDO DE COMPRA FOI CANCELADO"},
    {T::toRetornoAlegacaoDoSacado, "1438", "A DUPLICATA FOI CANCELADA"},
    {T::toRetornoAlegacaoDoSacado, "1446", "QUE NADA DEVE OU COMPROU"},
    {T::toRetornoAlegacaoDoSacado, "1453", "QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {T::toRetornoAlegacaoDoSacado, "1461", "QUE PAGARÁ O TÍTULO EM:"},
    {T::toRetornoAlegacaoDoSacado, "1479", "QUE PAGOU O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {T::toRetornoAlegacaoDoSacado, "1487", "QUE PAGARÁ O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {T::toRetornoAlegacaoDoSacado, "1495", "QUE O VENCIMENTO CORRETO É:"},
    {T::toRetornoAlegacaoDoSacado, "1503", "QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {T::toRetornoAlegacaoDoSacado, "1719", "SACADO NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {T::toRetornoAlegacaoDoSacado, "1727", "SACADO ESTÁ EM REGIME DE CONCORDATA"},
    {T::toRetornoAlegacaoDoSacado, "1735", "SACADO ESTÁ EM REGIME DE FALÊNCIA"},
    {T::toRetornoAlegacaoDoSacado, "1750", "SACADO SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {T::toRetornoAlegacaoDoSacado, "1768", "SACADO SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {T::toRetornoAlegacaoDoSacado, "1776", "NÃO FOI POSSÍVEL A ENTREGA DO BLOQUETO AO SACADO"},
    {T::toRetornoAlegacaoDoSacado, "1784", "BLOQUETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {T::toRetornoAlegacaoDoSacado, "1792", "BLOQUETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {T::toRetornoAlegacaoDoSacado, "1800", "BLOQUETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {T::toRetornoAlegacaoDoSacado, "1818", "BLOQUETO NÃO RETIRADO PELO SACADO. REENVIADO PELO CORREIO"},
    {T::toRetornoAlegacaoDoSacado, "1826", "ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
    {T::toRetornoAlegacaoDoSacado, "1834", "BOLETO DDA, DIVIDA RECONHECIDA PELO PAGADOR"},
    {T::toRetornoAlegacaoDoSacado, "1842", "BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"},
    {T::toRetornoInstrucaoCancelada, "1156", "NÃO PROTESTAR"},
    {T::toRetornoInstrucaoCancelada, "2261", "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "1610", "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3103", "INSUFICIENCIA DE DADOS NO MODELO 4006"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3111", "SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3129", "TITULO NAO ENVIADO A CARTORIO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3137", "AGUARDAR UM DIA UTIL APOS O VENCTO PARA PROTESTAR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3145", "DM/DMI SEM COMPROVANTE AUTENTICADO OU DECLARACAO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3152", "FALTA CONTRATO DE SERV(AG.CED:ENVIAR)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3160", "NOME DO PAGADOR INCOMPLETO/INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3178", "NOME DO BENEFICIÁRIO INCOMPLETO/INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3186", "NOME DO SACADOR INCOMPLETO/INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3194", "TIT ACEITO: IDENTIF ASSINANTE DO CHEQ"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3202", "TIT ACEITO: RASURADO OU RASGADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3210", "TIT ACEITO: FALTA TIT.(AG.CED:ENVIAR)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3228", "ATOS DA CORREGEDORIA ESTADUAL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3236", "NAO FOI POSSIVEL EFETUAR O PROTESTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3244", "PROTESTO SUSTADO / CEDENTE NÃO ENTREGOU A DOCUMENTAÇÃO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3251", "DOCUMENTACAO IRREGULAR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3269", "DATA DE EMISSÃO DO TÍTULO INVÁLIDA/IRREGULAR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3277", "ESPECIE INVALIDA PARA PROTESTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3285", "PRAÇA NÃO ATENDIDA PELA REDE BANCÁRIA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3293", "CENTRALIZADORA DE PROTESTO NAO RECEBEU A DOCUMENTACAO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3301", "CGC/CPF DO SACADO INVÁLIDO/INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3319", "SACADOR/AVALISTA E PESSOA FÍSICA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3327", "CEP DO SACADO INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3335", "DEPOSITÁRIA INCOMPATÍVEL COM CEP DO SACADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3343", "CGC/CPF SACADOR INVALIDO/INCORRETO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3350", "ENDEREÇO DO SACADO INSUFICIENTE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3368", "PRAÇA PAGTO INCOMPATÍVEL COM ENDEREÇO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3376", "FALTA NÚMERO/ESPÉCIE DO TÍTULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3384", "TÍTULO ACEITO S/ ASSINATURA DO SACADOR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3392", "TÍTULO ACEITO S/ ENDOSSO CEDENTE OU IRREGULAR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3400", "TÍTULO SEM LOCAL OU DATA DE EMISSÃO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3418", "TÍTULO ACEITO COM VALOR EXTENSO DIFERENTE DO NUMÉRICO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3426", "TÍTULO ACEITO DEFINIR ESPÉCIE DA DUPLICATA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3434", "DATA EMISSÃO POSTERIOR AO VENCIMENTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3442", "TÍTULO ACEITO DOCUMENTO NÃO PROSTESTÁVEL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3459", "TÍTULO ACEITO EXTENSO VENCIMENTO IRREGULAR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3467", "TÍTULO ACEITO FALTA NOME FAVORECIDO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3475", "TÍTULO ACEITO FALTA PRAÇA DE PAGAMENTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3483", "TÍTULO ACEITO FALTA CPF ASSINANTE CHEQUE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3491", "FALTA NÚMERO DO TÍTULO (SEU NÚMERO)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3509", "CARTÓRIO DA PRAÇA COM ATIVIDADE SUSPENSA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3517", "DATA APRESENTACAO MENOR QUE A DATA VENCIMENTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3525", "FALTA COMPROVANTE DA PRESTACAO DE SERVICO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3533", "CNPJ/CPF PAGADOR INCOMPATIVEL C/ TIPO DE DOCUMENTO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3541", "CNPJ/CPF SACADOR INCOMPATIVEL C/ ESPECIE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3558", "TIT ACEITO: S/ ASSINATURA DO PAGADOR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3566", "FALTA DATA DE EMISSAO DO TITULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3574", "SALDO MAIOR QUE O VALOR DO TITULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3582", "TIPO DE ENDOSSO INVALIDO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3590", "DEVOLVIDO POR ORDEM JUDICIAL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3608", "DADOS DO TITULO NAO CONFEREM COM DISQUETE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3616", "PAGADOR E SACADOR AVALISTA SÃO A MESMA PESSOA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3624", "COMPROVANTE ILEGIVEL PARA CONFERENCIA E MICROFILMAGEM"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3632", "CONFIRMAR SE SAO DOIS EMITENTES"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3640", "ENDERECO DO PAGADOR IGUAL AO DO SACADOR OU DO PORTADOR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3657", "ENDERECO DO BENEFICIÁRIO INCOMPLETO OU NAO INFORMADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3665", "ENDERECO DO EMITENTE NO CHEQUE IGUAL AO DO BANCO PAGADOR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3673", "FALTA MOTIVO DA DEVOLUCAO NO CHEQUE OU ILEGIVEL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3681", "TITULO COM DIREITO DE REGRESSO VENCIDO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3699", "TITULO APRESENTADO EM DUPLICIDADE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3707", "LC EMITIDA MANUALMENTE (TITULO DO BANCO/CA)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3715", "NAO PROTESTAR LC (TITULO DO BANCO/CA)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3723", "ELIMINAR O PROTESTO DA LC (TITULO DO BANCO/CA)"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3731", "TITULO JA PROTESTADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3749", "TITULO - FALTA TRADUCAO POR TRADUTOR PUBLICO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3756", "FALTA DECLARACAO DE SALDO ASSINADA NO TITULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3764", "CONTRATO DE CAMBIO - FALTA CONTA GRAFICA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3772", "PAGADOR FALECIDO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3780", "ESPECIE DE TITULO QUE O BANCO NAO PROTESTA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3798", "AUSENCIA DO DOCUMENTO FISICO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3806", "ORDEM DE PROTESTO SUSTADA, MOTIVO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3814", "PAGADOR APRESENTOU QUITAÇÃO DO TÍTULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3822", "PAGADOR IRÁ NEGOCIAR COM BENEFICIÁRIO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3830", "CPF INCOMPATÍVEL COM A ESPÉCIE DO TÍTULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3848", "TÍTULO DE OUTRA JURISDIÇÃO TERRITORIAL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3855", "TÍTULO COM EMISSÃO ANTERIOR A CONCORDATA DO PAGADOR"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3863", "PAGADOR CONSTA NA LISTA DE FALÊNCIA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3871", "APRESENTANTE NÃO ACEITA PUBLICAÇÃO DE EDITAL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3889", "CARTÓRIO COM PROBLEMAS OPERACIONAIS"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3897", "ENVIO DE TITULOS PARA PROTESTO TEMPORARIAMENTE PARALISADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3905", "BENEFICIÁRIO COM CONTA EM COBRANCA SUSPENSA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3913", "CEP DO PAGADOR É UMA CAIXA POSTAL"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3921", "ESPÉCIE NÃO PROTESTÁVEL NO ESTADO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3939", "FALTA ENDEREÇO OU DOCUMENTO DO SACADOR AVALISTA"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3947", "CORRIGIR A ESPECIE DO TITULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3954", "ERRO DE PREENCHIMENTO DO TITULO"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3962", "VALOR DIVERGENTE ENTRE TITULO E COMPROVANTE"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3970", "CONDOMINIO NAO PODE SER PROTESTADO P/ FINS FALIMENTARES"},
    {T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "3988", "VEDADA INTIMACAO POR EDITAL PARA PROTESTO FALIMENTAR"},
    {T::toRetornoChequeDevolvido, "11", "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "12", "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
    {T::toRetornoChequeDevolvido, "13", "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "14", "PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "20", "FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "21", "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU PELO PORTADOR - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "22", "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURAb - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "23", "CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E INDIRETA, EM DESACORDO COM OS REQUISITOS CONSTANTES DO ARTIGO 74, § 2º, DO DECRETO-LEI Nº 200, DE 25.02.1967. - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "24", "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "25", "CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "28", "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "29", "CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "30", "FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "31", "ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE ASSINATURA, NÃO-REGISTRO DO VALOR POR EXTENSO) - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "32", "AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "33", "DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "34", "CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO, SEM O ENDOSSO-MANDATO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "35", "CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO BANCÁRIO (\"CHEQUE UNIVERSAL\"), OU AINDA COM ADULTERAÇÃO DA PRAÇA SACADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "36", "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "40", "MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "41", "CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "42", "CHEQUE NÃO-COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "43", "CHEQUE, DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, NÃO-PASSÍVEL DE REAPRESENTAÇÃO EM VIRTUDE DE PERSISTIR O MOTIVO DA DEVOLUÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "44", "CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "45", "CHEQUE EMITIDO POR ENTIDADE OBRIGADA A REALIZAR MOVIMENTAÇÃO E UTILIZAÇÃO DE RECURSOS FINANCEIROS DO TESOURO NACIONAL MEDIANTE ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoChequeDevolvido, "48", "CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO, DEVENDO SER DEVOLVIDO A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {T::toRetornoChequeDevolvido, "49", "REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12, 13, 14, 20, 25, 28, 30, 35, 43, 44 E 45, PODENDO A SUA DEVOLUÇÃO OCORRER A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6007", "INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6015", "INCONSISTÊNCIAS NAS INFORMAÇÕES DE ENDEREÇO"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6023", "TÍTULO JÁ DECURSADO"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6031", "INCLUSÃO CONDICIONADA A APRESENTAÇÃO DE DOCUMENTO DE DÍVIDA"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6163", "EXCLUSÃO NÃO PERMITIDA, REGISTRO SUSPENSO"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6171", "EXCLUSÃO PARA REGISTRO INEXISTENTE"},
    {T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "6379", "REJEIÇÃO POR DADO(S) INCONSISTENTE(S)"},
    {T::toRetornoNegativacaoExpressaInformacional, "6049", "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6056", "INFORMAÇÃO DOS CORREIOS – DEVOLVIDO POR INFORMAÇÃO PRESTADA PELO SINDICO OU PORTEIRO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6064", "INFORMAÇÃO DOS CORREIOS – DEVOLVIDO POR INCONSISTÊNCIA NO ENDEREÇO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6072", "INFORMAÇÃO DOS CORREIOS – DESCONHECIDO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6080", "INFORMAÇÃO DOS CORREIOS – RECUSADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6098", "INFORMAÇÃO DOS CORREIOS – AUSENTE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6106", "INFORMAÇÃO DOS CORREIOS – NÃO PROCURADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6114", "INFORMAÇÃO DOS CORREIOS – FALECIDO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6122", "INFORMAÇÃO DOS CORREIOS – NÃO ESPECIFICADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6130", "INFORMAÇÃO DOS CORREIOS – CAIXA POSTAL INEXISTENTE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6148", "INFORMAÇÃO DOS CORREIOS – DEVOLUÇÃO DO COMUNICADO DO CORREIO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6155", "INFORMAÇÃO DOS CORREIOS – OUTROS MOTIVOS"},
    {T::toRetornoNegativacaoExpressaInformacional, "6478", "AR - ENTREGUE COM SUCESSO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6486", "INCLUSAO PARA REGISTRO JA EXISTENTE/RECUSADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6494", "AR - CARTA EXTRAVIADA E NÃO ENTREGUE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6502", "AR - CARTA ROUBADA E NÃO ENTREGUE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6510", "AR - AUSENTE - ENCAMINHADO PARA ENTREGA INTERNA"},
    {T::toRetornoNegativacaoExpressaInformacional, "6528", "AR INUTILIZADO - NÃO RETIRADO NOS CORREIOS APÓS 3 TENTATIVAS"},
    {T::toRetornoNegativacaoExpressaInformacional, "6536", "AR - ENDERECO INCORRETO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6544", "AR - NAO PROCURADO – DEVOLVIDO AO REMETENTE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6551", "AR - NÃO ENTREGUE POR FALTA DE APRESENTAR DOCUMENTO COM FOTO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6569", "AR - MUDOU-SE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6577", "AR - DESCONHECIDO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6585", "AR - RECUSADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6593", "AR - ENDERECO INSUFICIENTE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6601", "AR - NAO EXISTE O NUMERO INDICADO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6618", "AR – AUSENTE"},
    {T::toRetornoNegativacaoExpressaInformacional, "6627", "AR - CARTA NAO PROCURADA NA UNIDADE DOS CORREIOS"},
    {T::toRetornoNegativacaoExpressaInformacional, "6635", "AR – FALECIDO"},
    {T::toRetornoNegativacaoExpressaInformacional, "6643", "AR - DEVIDO A DEVOLUCAO DO COMUNICADO DO CORREIO"},
};

// Kind of document of a CNAB 400 return; any other number is "DV".
struct TEspecieRetorno {
  int Numero;
  std::string_view Texto;
};
constexpr TEspecieRetorno kEspeciesRetorno[] = {
    {0, "99"}, {1, "DM"}, {2, "NP"}, {3, "NS"}, {4, "ME"},  {5, "RC"},  {6, "CT"},
    {7, "CS"}, {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"},
};

// Liquidation channels of a CNAB 400 return.
struct TCanalLiquidacao {
  std::string_view Codigo, Texto;
};
constexpr TCanalLiquidacao kCanaisLiquidacao[] = {
    {"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", "ACERTO ONLINE"},
    {"BC", "BANCOS CORRESPONDENTES"},
    {"BF", "ITAÚ BANKFONE"},
    {"BL", "ITAÚ BANKLINE"},
    {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", "OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", "OUTROS BANCOS – TELEFONE"},
    {"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", "CORRESPONDENTE ITAÚ"},
    {"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", "TERMINAL DE CAIXA"},
    {"Q0", "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", "PAGAMENTO VIA SELTEC"},
};

// The text of the first row for the code that is ever written.
const TOcorrenciaCNAB* TextoDoCodigo(TTabelaOcorrenciasCNAB tabela, int codigo) {
  for (const TOcorrenciaCNAB& o : tabela)
    if (o.Codigo == codigo && o.Sentido != L::Leitura) return &o;
  return nullptr;
}

// The piece lands at the 1-based position, or at the end
// of a shorter text.
std::string Inserir(std::string texto, std::string_view peca, size_t posicao) {
  texto.insert(std::min(posicao - 1, texto.size()), peca);
  return texto;
}
}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoItau(TVozuBanco* owner) { return std::make_unique<TVozuBancoItau>(owner); }

namespace {
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

TVozuBancoItau::TVozuBancoItau(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 341;
  Digito = 7;
  Nome = "BANCO ITAU SA";
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoAgencia = 4;
  TamanhoConta = 5;
  TamanhoCarteira = 3;
  TamanhoDocumentoRetorno = 10;
  CodigosMoraAceitos = "123590919305";
  LayoutVersaoArquivo = 40;
  LayoutVersaoLote = 30;
  DensidadeGravacao = "0";
  PesoInicialNossoNumero = 1;
  PesoFinalNossoNumero = 2;
  PesoAtualNossoNumero = 2;
}

TTabelaOcorrenciasCNAB TVozuBancoItau::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  if (layout == TVozuLayoutRemessa::c240) return kRetorno240;
  return kRetorno400;
}
TTabelaOcorrenciasCNAB TVozuBancoItau::OcorrenciasRetornoComuns() { return kRetornoComum; }
TTabelaMotivosCNAB TVozuBancoItau::Motivos() { return kMotivos; }

std::string TVozuBancoItau::BaseDigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string& carteira = titulo->Carteira();
  const std::string nosso = Poem_Zeros(titulo->GetNossoNumero(), TamanhoMaximoNossoNum);
  CalcDigito().Regra = TVozuRegraDigito::rdModulo10;
  const bool semAgenciaConta = std::find(kCarteirasSemAgenciaConta.begin(), kCarteirasSemAgenciaConta.end(),
                                         carteira) != kCarteirasSemAgenciaConta.end();
  if (semAgenciaConta) return carteira + nosso;
  return Cedente()->Agencia() + Cedente()->Conta() + carteira + nosso;
}

std::string TVozuBancoItau::FormataNossoNumero(TVozuTitulo* titulo) {
  std::string texto = titulo->Carteira() + Poem_Zeros(titulo->GetNossoNumero(), TamanhoMaximoNossoNum);
  texto = Inserir(texto, "/", 4);
  texto = Inserir(texto, "-", 13);
  return texto + DigitoNossoNumero(titulo);
}

std::string TVozuBancoItau::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string carteira = titulo->Carteira();
  const std::string nosso = Poem_Zeros(titulo->GetNossoNumero(), kTamanhoNossoNumero);
  if (std::find(kCarteirasQuinzePosicoes.begin(), kCarteirasQuinzePosicoes.end(), carteira) !=
      kCarteirasQuinzePosicoes.end()) {
    // The bank identifies these titles by nosso número and seu número
    // together, with the client code it gave the assignor; their own digit
    // closes the four. A value cut to its width would name another title.
    auto campo = [&carteira](const std::string& valor, int largura, const char* nome) {
      const std::string texto = vero::rtl::Trim(valor);
      if (LengthNativeString(texto) > largura)
        throw EVidoZizave(std::string(nome) + " \"" + texto + "\" não cabe nas " + std::to_string(largura) +
                          " posições do código de barras da carteira " + carteira);
      return Poem_Zeros(texto, largura);
    };
    const std::string campos =
        carteira + nosso + campo(titulo->SeuNumero, 7, "Seu número") + campo(c->CodigoCedente, 5, "Código do cedente");
    TVozuCalcDigito calc;
    calc.PesoInicial = 1;
    calc.PesoFinal = 2;
    calc.PesoAtual = 2;
    calc.Regra = TVozuRegraDigito::rdModulo10;
    calc.Documento = campos;
    calc.Calcular();
    return campos + std::to_string(calc.Digito) + "0";
  }
  return carteira + nosso + DigitoNossoNumero(titulo) + OnlyNumber(c->Agencia() + c->Conta() + c->ContaDigito) + "000";
}

std::string TVozuBancoItau::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "/" + c->Conta() + "-" + c->ContaDigito;
}

std::string TVozuBancoItau::FormataConvenio(int largura) {
  return std::string(static_cast<size_t>(std::max(largura, 0)), ' ');
}
std::string TVozuBancoItau::FormataAgenciaDigito() { return " "; }
std::string TVozuBancoItau::FormataContaDigito() { return " "; }
std::string TVozuBancoItau::FormataDigitoAgenciaConta() { return Poem_Zeros(Cedente()->ContaDigito, 1); }
std::string TVozuBancoItau::ReservadoHeaderArquivo() { return std::string(54, ' ') + "000" + std::string(12, ' '); }

std::string TVozuBancoItau::CodigoEspecieDoc(TVozuTitulo* titulo) {
  if (VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240) {
    for (const TEspecie& e : kEspecies)
      if (vero::rtl::SameText(titulo->EspecieDoc, e.C240)) return std::string(e.Codigo);
  } else {
    const std::string especie = vero::rtl::Trim(titulo->EspecieDoc);
    for (const TEspecie& e : kEspecies)
      if (!e.C400.empty() && especie == e.C400) return std::string(e.Codigo);
  }
  return "99";
}

std::string TVozuBancoItau::CodigoTipoSacado(TVozuTitulo* titulo) {
  switch (titulo->Sacado()->Pessoa) {
    case TVozuPessoa::pFisica: return "1";
    case TVozuPessoa::pJuridica: return "2";
    default: return "9";
  }
}

std::string TVozuBancoItau::CodigoProtestoBaixa(TVozuTitulo* titulo) {
  std::string codigo;
  if (titulo->DataProtesto() > 0 && titulo->DataProtesto() > titulo->Vencimento()) {
    if (titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diCorridos) codigo = "81";
    else if (titulo->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis) codigo = "82";
  } else if (titulo->DataNegativacao() > 0 && titulo->DataNegativacao() > titulo->Vencimento()) {
    codigo = "66";
  }
  if (!codigo.empty() && Poem_Zeros(vero::rtl::Trim(titulo->Instrucao1), 2) == "00") titulo->Instrucao1 = codigo;
  return codigo;
}

void TVozuBancoItau::DefinirProtestoNegativacao(TVozuTitulo* titulo) {
  const std::string codigo = CodigoNegativacaoProtesto(titulo);
  if (codigo == "7") {
    DataProtestoNegativacao = titulo->DataNegativacao();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeNegativacao());
  } else if (codigo == "0" && titulo->DataLimitePagto > 0) {
    DataProtestoNegativacao = titulo->DataLimitePagto;
    DiasProtestoNegativacao = std::to_string(vero::rtl::DaysBetween(titulo->Vencimento(), titulo->DataLimitePagto));
  } else if (codigo == "3" || codigo == "8") {
    DataProtestoNegativacao = 0;
    DiasProtestoNegativacao = "0";
  } else {
    DataProtestoNegativacao = titulo->DataProtesto();
    DiasProtestoNegativacao = std::to_string(titulo->DiasDeProtesto());
  }
}

std::string TVozuBancoItau::LerNossoNumeroRetorno(const std::string& linha) {
  TamanhoMaximoNossoNum = VidoZizave()->LerNossoNumeroCompleto ? kTamanhoNossoNumero + 1 : kTamanhoNossoNumero;
  const int posicao = DefinePosicaoNossoNumeroRetorno();
  return CampoLinha(linha, posicao, posicao + TamanhoMaximoNossoNum - 1);
}

int TVozuBancoItau::DefinePosicaoNossoNumeroRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 41 : 86;
}
int TVozuBancoItau::DefinePosicaoCarteiraRetorno() {
  return VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240 ? 38 : 83;
}

// No branch digit for Itaú, and web-service queries carry no situation.
void TVozuBancoItau::ValidaAgenciaDigito() {}
void TVozuBancoItau::ValidaIndicadorSituacao() {}

std::string TVozuBancoItau::EspecieDocDoCodigo400(int numero) {
  for (const TEspecieRetorno& e : kEspeciesRetorno)
    if (e.Numero == numero) return std::string(e.Texto);
  return "DV";
}

std::string TVozuBancoItau::DescricaoCodigoLiquidacao(const std::string& codigo) {
  const std::string c = vero::rtl::Trim(codigo);
  for (const TCanalLiquidacao& l : kCanaisLiquidacao)
    if (vero::rtl::SameText(c, l.Codigo)) return std::string(l.Texto);
  return {};
}

void TVozuBancoItau::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderRetorno400);
  const TLayoutCNAB pD = PadraoCNAB(TRegistroPadraoCNAB::DetalheRetorno400);
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));
  // The assignor's tax number is on the first detail: without one there is
  // nothing to read.
  if (retorno.size() < 2)
    throw EVidoZizave("O Arquivo de Retorno (" + boleto->NomeArqRetorno +
                      ")\r\nestá vazio.\r\n Não há dados para processar");

  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string agencia = vero::rtl::Trim(CampoLinha(l0, 27, 30));
  const std::string conta = vero::rtl::Trim(CampoLinha(l0, 33, 37));
  const std::string contaDigito = CampoLinha(l0, 38, 38);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);
  boleto->DataCreditoLanc = DataRetornoCNAB(l0, 114);

  const std::string& l1 = retorno[1];
  const bool cpf = LerNumeroCNAB(pD, "TipoInscricao", l1) == 1;
  const std::string cnpjcpf = cpf ? CampoLinha(l1, 7, 17) : LerCampoCNAB(pD, "CNPJCPF", l1);

  ConfereCedenteRetorno(agencia, conta, cnpjcpf, false);
  c->SetTipoInscricao(cpf ? TVozuPessoaCedente::pFisica : TVozuPessoaCedente::pJuridica);
  c->Nome = nome;
  c->SetCNPJCPF(cnpjcpf);
  c->SetAgencia(agencia);
  c->AgenciaDigito = "0";
  c->SetConta(conta);
  c->ContaDigito = contaDigito;
  boleto->ListadeBoletos()->Clear();

  TVozuTitulo* ultimo = nullptr;
  // The fields read from every line, looked up once.
  const TCampoCNAB& cSeuNumero = CampoExistenteCNAB(pD, "SeuNumero");
  const TCampoCNAB& cOcorrencia = CampoExistenteCNAB(pD, "Ocorrencia");
  const TCampoCNAB& cDataOcorrencia = CampoExistenteCNAB(pD, "DataOcorrencia");
  const TCampoCNAB& cNumeroDocumento = CampoExistenteCNAB(pD, "NumeroDocumento");
  const TCampoCNAB& cVencimento = CampoExistenteCNAB(pD, "Vencimento");
  const TCampoCNAB& cValorDocumento = CampoExistenteCNAB(pD, "ValorDocumento");
  const TCampoCNAB& cBancoCobrador = CampoExistenteCNAB(pD, "BancoCobrador");
  const TCampoCNAB& cAgenciaCobradora = CampoExistenteCNAB(pD, "AgenciaCobradora");
  const TCampoCNAB& cValorDespesaCobranca = CampoExistenteCNAB(pD, "ValorDespesaCobranca");
  const TCampoCNAB& cValorIOF = CampoExistenteCNAB(pD, "ValorIOF");
  const TCampoCNAB& cValorAbatimento = CampoExistenteCNAB(pD, "ValorAbatimento");
  const TCampoCNAB& cValorDesconto = CampoExistenteCNAB(pD, "ValorDesconto");
  const TCampoCNAB& cValorRecebido = CampoExistenteCNAB(pD, "ValorRecebido");
  const TCampoCNAB& cValorMoraJuros = CampoExistenteCNAB(pD, "ValorMoraJuros");
  const TCampoCNAB& cValorOutrosCreditos = CampoExistenteCNAB(pD, "ValorOutrosCreditos");
  const TCampoCNAB& cDataCredito = CampoExistenteCNAB(pD, "DataCredito");
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (l.empty()) continue;
    if (l[0] == '3') {
      if (ultimo != nullptr) ultimo->GetQrCode()->emv = vero::rtl::Trim(CampoLinha(l, 2, 391));
      continue;
    }
    if (l[0] != '1') continue;
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    ultimo = t;
    t->SeuNumero = LerCampoCNAB(cSeuNumero, l);
    t->SetCarteira(CampoLinha(l, 83, 85));
    t->SetNossoNumero(LerNossoNumeroRetorno(l));
    const T tipo = TipoOcorrenciaDoCodigo(static_cast<int>(LerNumeroCNAB(cOcorrencia, l)));
    t->OcorrenciaOriginal()->Tipo = tipo;
    t->DataOcorrencia = LerDataCNAB(cDataOcorrencia, l);
    if (LerNumeroCNAB(cDataOcorrencia, l) != 0) t->DataBaixa = t->DataOcorrencia;
    t->NumeroDocumento = LerCampoCNAB(cNumeroDocumento, l);
    t->SetVencimento(LerDataCNAB(cVencimento, l));
    t->SetValorDocumento(LerValorCNAB(cValorDocumento, l));
    const int64_t bancoLiquidacao = NumeroOuPadrao(LerCampoCNAB(cBancoCobrador, l), -1);
    t->Liquidacao()->Banco = static_cast<int32_t>(bancoLiquidacao);
    t->Liquidacao()->Agencia = LerCampoCNAB(cAgenciaCobradora, l);
    t->Liquidacao()->Origem.clear();
    t->EspecieDoc = EspecieDocDoCodigo400(static_cast<int>(NumeroOuZero(CampoLinha(l, 174, 175))));
    t->ValorDespesaCobranca = LerValorCNAB(cValorDespesaCobranca, l);
    t->ValorIOF = LerValorCNAB(cValorIOF, l);
    t->ValorAbatimento = LerValorCNAB(cValorAbatimento, l);
    t->ValorDesconto = LerValorCNAB(cValorDesconto, l);
    t->ValorRecebido = LerValorCNAB(cValorRecebido, l);
    t->ValorMoraJuros = LerValorCNAB(cValorMoraJuros, l).ToDouble();
    t->ValorOutrosCreditos = LerValorCNAB(cValorOutrosCreditos, l);
    if (LerNumeroCNAB(cDataCredito, l) != 0) t->DataCredito = LerDataCNAB(cDataCredito, l);
    const bool motivoLongo = tipo == T::toRetornoAlegacaoDoSacado || tipo == T::toRetornoInstrucaoCancelada ||
                             tipo == T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
    std::vector<std::string> motivos;
    if (motivoLongo) motivos.push_back(CampoLinha(l, 302, 305));
    else
      for (int de = 378; de <= 384; de += 2) motivos.push_back(CampoLinha(l, de, de + 1));
    for (const std::string& m : motivos) {
      const int64_t numero = NumeroOuZero(m);
      if (numero == 0) continue;
      t->MotivoRejeicaoComando.push_back(m);
      t->DescricaoMotivoRejeicaoComando.push_back(DescricaoMotivoRejeicao(tipo, static_cast<int>(numero)));
    }
    t->Sacado()->NomeSacado = CampoLinha(l, 325, 354);
    t->CodigoLiquidacao = CampoLinha(l, 393, 394);
    t->CodigoLiquidacaoDescricao = DescricaoCodigoLiquidacao(t->CodigoLiquidacao);
  }
}

void TVozuBancoItau::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TVozuBancoClass::ProcessarRetorno240(retorno);
}

std::string TVozuBancoItau::CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo) {
  return CodigoRemessaDoTipo(kCodigosRemessa, tipo, VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240, "01");
}

TVozuTipoOcorrencia TVozuBancoItau::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRemessaDoCodigo, codigo);
  return o != nullptr ? o->Tipo : T::toRemessaRegistrar;
}

const TOcorrenciaCNAB* TVozuBancoItau::BuscarRetorno(int codigo) {
  return OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), kRetornoComum, codigo);
}

const TOcorrenciaCNAB* TVozuBancoItau::BuscarRetornoDoTipo(TVozuTipoOcorrencia tipo) {
  return OcorrenciaDoTipo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), kRetornoComum, tipo);
}

TVozuTipoOcorrencia TVozuBancoItau::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = BuscarRetorno(codigo);
  return o != nullptr ? o->Tipo : T::toRetornoOutrasOcorrencias;
}

std::string TVozuBancoItau::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = BuscarRetornoDoTipo(tipo);
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string("02");
}

std::string TVozuBancoItau::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const int codigo = std::stoi(CodigoDoTipoOcorrencia(tipo));
  const TOcorrenciaCNAB* o = TextoDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), codigo);
  if (o == nullptr) o = TextoDoCodigo(kRetornoComum, codigo);
  return std::string(o != nullptr ? o->Texto : std::string_view());
}

std::string TVozuBancoItau::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  if (tipo == T::toRetornoEntradaRejeitadaCarne) tipo = T::toRetornoRegistroRecusado;
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivos, tipo, motivo);
  if (m != nullptr) return std::string(m->Texto);
  // The code in at least two digits, then its first two: 1234 gives "12".
  int64_t numero = 0;
  std::string dois = vero::rtl::TryStrToInt64(vero::rtl::Trim(motivo), numero) ? std::to_string(numero) : motivo;
  if (dois.size() < 2) dois.insert(0, 2 - dois.size(), '0');
  return dois.substr(0, 2) + " - Outros Motivos";
}

std::string TVozuBancoItau::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  return DescricaoMotivoRejeicaoTexto(tipo, std::to_string(motivo));
}

namespace {
using F = TFormatoCampoCNAB;

constexpr TDiferencaCNAB kDifHeader400[] = {
    RemoverCampo("CodigoCedente"),
    IncluirCampo({"Agencia", 27, 4, F::Numero}),
    IncluirCampo({"Zeros31", 31, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 33, 5, F::Numero}),
    IncluirCampo({"ContaDigito", 38, 1, F::Texto}),
};
TLayoutCNAB Header400() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::Header400, kDifHeader400};
  return t;
}

constexpr TDiferencaCNAB kDifDetalhe400[] = {
    IncluirCampo({"CodigoInscricao", 2, 2, F::Numero}),
    IncluirCampo({"NumeroInscricao", 4, 14, F::Numero}),
    IncluirCampo({"Agencia", 18, 4, F::Numero}),
    IncluirCampo({"Zeros22", 22, 2, F::Numero, "00"}),
    IncluirCampo({"Conta", 24, 5, F::Numero}),
    IncluirCampo({"ContaDigito", 29, 1, F::Texto}),
    IncluirCampo({"Zeros34", 34, 4, F::Numero, "0"}),
    IncluirCampo({"NossoNumero", 63, 8, F::Numero}),
    IncluirCampo({"Zeros71", 71, 13, F::Numero, "0"}),
    IncluirCampo({"Carteira", 84, 3, F::Texto}),
    IncluirCampo({"CodigoCarteira", 108, 1, F::Texto, "I"}),
    IncluirCampo({"Banco", 140, 3, F::Numero}),
    IncluirCampo({"AgenciaCobradora", 143, 5, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Numero}),
    IncluirCampo({"Instrucao1", 157, 2, F::Numero}),
    IncluirCampo({"Instrucao2", 159, 2, F::Numero}),
    IncluirCampo({"ValorMora", 161, 13, F::Numero}),
    TrocarCampo({"DataDesconto", 174, 6, F::Numero}),
    TrocarCampo({"NomeSacado", 235, 30, F::Texto}),
    TrocarCampo({"CEPSacado", 327, 8, F::Numero}),
    IncluirCampo({"AvalistaOuMensagem", 352, 40, F::Texto}),
    IncluirCampo({"DiasProtesto", 392, 2, F::Numero}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

constexpr TCampoCNAB kMulta400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"CodigoMulta", 2, 1, F::Numero},
    {"DataMulta", 3, 8, F::Data},
    {"PercentualMulta", 11, 13, F::Numero},
    {"", 24, 371, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kPIX400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "3"},
    {"ChavePIX", 2, 77, F::Texto},
    {"TxId", 79, 64, F::Texto},
    {"", 143, 252, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// The second and third discounts are blank, not zero, when there are none.
constexpr TCampoCNAB kEmailAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "5"},
    {"Email", 2, 120, F::Texto},
    {"TipoAvalista", 122, 2, F::Numero},
    {"CNPJCPFAvalista", 124, 14, F::Numero},
    {"EnderecoAvalista", 138, 40, F::Texto},
    {"BairroAvalista", 178, 12, F::Texto},
    {"CEPAvalista", 190, 8, F::Numero},
    {"CidadeAvalista", 198, 15, F::Texto},
    {"UFAvalista", 213, 2, F::Texto},
    {"", 215, 139, F::Texto},
    {"DataDesconto2", 354, 6, F::Texto},
    {"ValorDesconto2", 360, 13, F::Texto},
    {"DataDesconto3", 373, 6, F::Texto},
    {"ValorDesconto3", 379, 13, F::Texto},
    {"", 392, 3, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kDetalhe61[] = {
    {"TipoRegistro", 1, 2, F::Numero, "61"},
    {"Agencia", 3, 4, F::Numero},
    {"Zeros7", 7, 2, F::Numero, "00"},
    {"Conta", 9, 5, F::Numero},
    {"ContaDigito", 14, 1, F::Texto},
    {"Carteira", 15, 3, F::Texto},
    {"NossoNumero", 18, 8, F::Numero},
    {"DigitoNossoNumero", 26, 1, F::Texto},
    {"Zero27", 27, 1, F::Numero, "0"},
    {"Moeda", 28, 4, F::Texto, "R$"},
    {"ValorDocumento", 32, 13, F::Centavos},
    {"SeuNumero", 45, 10, F::Texto},
    {"Vencimento", 55, 6, F::Data},
    {"EspecieDoc", 61, 2, F::Numero},
    {"Aceite", 63, 1, F::Texto},
    {"DataDocumento", 64, 6, F::Data},
    {"TipoSacado", 70, 2, F::Numero},
    {"CNPJCPFSacado", 72, 15, F::Numero},
    {"NomeSacado", 87, 30, F::Texto},
    {"", 117, 9, F::Texto},
    {"EnderecoSacado", 126, 40, F::Texto},
    {"BairroSacado", 166, 12, F::Texto},
    {"CEPSacado", 178, 8, F::Numero},
    {"CidadeSacado", 186, 15, F::Texto},
    {"UFSacado", 201, 2, F::Texto},
    {"NomeAvalista", 203, 30, F::Texto},
    {"", 233, 4, F::Texto},
    {"LocalPagamento", 237, 55, F::Texto},
    {"", 292, 55, F::Texto},
    {"Zeros347", 347, 2, F::Numero, "01"},
    {"CNPJCPFAvalista", 349, 15, F::Texto},
    {"", 364, 31, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

// Four message lines of 69; the record is blank-filled to the file's 400 so
// its sequence stands where every other record has it.
constexpr TCampoCNAB kMensagem62[] = {
    {"TipoRegistro", 1, 2, F::Numero, "62"},
    {"Mensagem1", 3, 69, F::Texto},
    {"Mensagem2", 72, 69, F::Texto},
    {"Mensagem3", 141, 69, F::Texto},
    {"Mensagem4", 210, 69, F::Texto},
    {"", 279, 116, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("AgenciaDigito"),
    RemoverCampo("FormaCadastramento"),
    RemoverCampo("TipoDocumento"),
    RemoverCampo("EmissaoBoleto"),
    RemoverCampo("DistribuicaoBoleto"),
    RemoverCampo("CodigoMora"),
    RemoverCampo("CodigoDesconto"),
    RemoverCampo("Moeda"),
    RemoverCampo("Contrato"),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    TrocarCampo({"Agencia", 19, 4, F::Numero}),
    IncluirCampo({"Zeros24", 24, 7, F::Numero, "0"}),
    TrocarCampo({"Conta", 31, 5, F::Numero}),
    TrocarCampo({"ContaDigito", 37, 1, F::Texto}),
    TrocarCampo({"Carteira", 38, 3, F::Texto}),
    TrocarCampo({"NossoNumero", 41, 8, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 49, 1, F::Texto}),
    IncluirCampo({"Zeros58", 58, 5, F::Numero, "0"}),
    TrocarCampo({"NumeroDocumento", 63, 10, F::Texto}),
    IncluirCampo({"Zero118", 118, 1, F::Numero, "0"}),
    IncluirCampo({"Zero142", 142, 1, F::Numero, "0"}),
    TrocarCampo({"DiasBaixa", 225, 2, F::Numero}),
    IncluirCampo({"Zeros227", 227, 13, F::Numero, "0"}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("TipoInscricaoSacado"),
    RemoverCampo("TipoInscricaoAvalista"),
    IncluirCampo({"TipoSacado", 18, 1, F::Numero}),
    TrocarCampo({"NomeSacado", 34, 30, F::Texto}),
    IncluirCampo({"TipoAvalista", 154, 1, F::Numero}),
    TrocarCampo({"NomeAvalista", 170, 30, F::Texto}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("CodigoDesconto2"),
    RemoverCampo("CodigoDesconto3"),
    RemoverCampo("Zeros211"),
    IncluirCampo({"Zero18", 18, 1, F::Numero, "0"}),
    IncluirCampo({"Zero42", 42, 1, F::Numero, "0"}),
    TrocarCampo({"Zeros208", 208, 8, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Itau", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

constexpr std::string_view kCarteiras61[] = {"102", "103", "107", "172", "173", "196"};
}  // namespace

TLayoutCNAB TVozuBancoItau::LayoutHeader400() { return Header400(); }
TLayoutCNAB TVozuBancoItau::LayoutDetalhe400() { return Detalhe400(); }
namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Header400 = &TVozuBancoItau::LayoutHeader400,
      .Detalhe400 = &TVozuBancoItau::LayoutDetalhe400,
  };
  return kLayouts;
}
}  // namespace

// The protest or negativation days the records carry: only for a date
// after the due date.
std::string TVozuBancoItau::DiasProtestoRemessa(TVozuTitulo* titulo) {
  if (DataProtestoNegativacao == 0 || DataProtestoNegativacao <= titulo->Vencimento()) return "00";
  const int64_t dias = NumeroOuZero(DiasProtestoNegativacao);
  return DiasRegistroCNAB(dias, 2, titulo);
}

void TVozuBancoItau::MontarHeaderRemessa400(int, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Header400(), 400,
      {
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", c->Conta()},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, "0")},
          {"NomeCedente", c->Nome},
          {"Banco", Numero},
          {"NomeBanco", Nome},
          {"DataGravacao", TValorCNAB::Data(vero::rtl::Now())},
      })));
}

std::string TVozuBancoItau::CodigoInscricao400(TVozuTitulo* titulo) {
  const std::string avalista = OnlyAlphaNum(titulo->Sacado()->SacadoAvalista()->CNPJCPF);
  if (!avalista.empty()) return avalista.size() == 11 ? "3" : avalista.size() == 14 ? "4" : "9";
  return Cedente()->TipoInscricao() == TVozuPessoaCedente::pFisica ? "1" : "2";
}

std::string TVozuBancoItau::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.empty()) return {};
  auto linha = [&m](size_t i) { return i < m.size() ? m[i] : std::string(); };
  return MontarRegistroCNAB(kMensagem62, 400,
                            {
                                {"Mensagem1", linha(0)},
                                {"Mensagem2", linha(1)},
                                {"Mensagem3", linha(2)},
                                {"Mensagem4", linha(3)},
                                {"Sequencia", registrosGravados + 1},
                            });
}

void TVozuBancoItau::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();

  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string dataMora = DataMoraJuros(titulo, "ddmmyy");
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyy");
  const std::string inscricao = CodigoInscricao400(titulo);
  const std::string numeroInscricao =
      (inscricao == "3" || inscricao == "4") ? OnlyAlphaNum(a->CNPJCPF) : OnlyAlphaNum(c->CNPJCPF());
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string tipoAvalista = CodigoTipoSacadoAvalista(titulo);
  CodigoProtestoBaixa(titulo);
  DefinirProtestoNegativacao(titulo);

  std::string mensagem;
  for (const std::string& l : titulo->Mensagem) {
    if (!mensagem.empty()) mensagem += ' ';
    mensagem += vero::rtl::Trim(l);
  }
  mensagem = vero::rtl::Trim(mensagem);
  const std::string i1 = PadLeft(vero::rtl::Trim(titulo->Instrucao1), 2, '0');
  const std::string i2 = PadLeft(vero::rtl::Trim(titulo->Instrucao2), 2, '0');
  std::string avalistaOuMensagem;
  if (i1 == "94" || i2 == "94")
    avalistaOuMensagem = mensagem.substr(0, std::min<size_t>(mensagem.size(), 30));
  else if (i1 == "93" || i2 == "93")
    avalistaOuMensagem = PadRight(mensagem, 30) + Space(4) + dataMora;
  else
    avalistaOuMensagem = PadRight(a->NomeAvalista, 30) + Space(4) + dataMora;

  const std::string carteira = PadLeft(titulo->Carteira(), 3, ' ');
  const std::string carteiraAparada = vero::rtl::Trim(titulo->Carteira());
  const bool registro61 =
      std::find(std::begin(kCarteiras61), std::end(kCarteiras61), carteiraAparada) != std::end(kCarteiras61);
  const std::string endereco = EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento);
  auto proximo = [&remessa] { return static_cast<int64_t>(remessa.size()) + 1; };

  if (registro61) {
    const std::string formatado = FormataNossoNumero(titulo);
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kDetalhe61, 400,
        {
            {"Agencia", OnlyNumber(c->Agencia())},
            {"Conta", OnlyNumber(c->Conta())},
            {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
            {"Carteira", carteira},
            {"NossoNumero", titulo->GetNossoNumero()},
            {"DigitoNossoNumero", formatado.empty() ? std::string() : formatado.substr(formatado.size() - 1)},
            {"ValorDocumento", titulo->ValorDocumento()},
            {"SeuNumero", titulo->SeuNumero},
            {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
            {"EspecieDoc", especie},
            {"Aceite", aceite},
            {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
            {"TipoSacado", tipoSacado},
            {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
            {"NomeSacado", s->NomeSacado},
            {"EnderecoSacado", endereco},
            {"BairroSacado", s->Bairro},
            {"CEPSacado", OnlyNumber(s->CEP)},
            {"CidadeSacado", s->Cidade},
            {"UFSacado", s->UF},
            {"NomeAvalista", a->NomeAvalista},
            {"LocalPagamento", TiraAcentos(titulo->LocalPagamento)},
            {"CNPJCPFAvalista", PadRight(a->CNPJCPF, 15, '0')},
            {"Sequencia", proximo()},
        })));
    const std::string registroMensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
    if (!registroMensagem.empty()) remessa.push_back(MaiusculasRemessa(registroMensagem));
    return;
  }

  remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"CodigoInscricao", inscricao},
          {"NumeroInscricao", numeroInscricao},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", TextoOuPadrao(c->ContaDigito, " ")},
          {"SeuNumero", titulo->SeuNumero},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"Carteira", carteira},
          {"Ocorrencia", ocorrencia},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"Banco", Numero},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucao1", i1},
          {"Instrucao2", i2},
          {"ValorMora", CentesimosCNAB(titulo->ValorMoraJuros)},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", tipoSacado},
          {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", endereco},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"AvalistaOuMensagem", avalistaOuMensagem},
          {"DiasProtesto", DiasProtestoRemessa(titulo)},
          {"Sequencia", proximo()},
      })));
  if (titulo->PercentualMulta > 0)
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kMulta400, 400,
        {
            {"CodigoMulta", titulo->MultaValorFixo ? "1" : "2"},
            {"DataMulta", TValorCNAB::Data(titulo->DataMulta > 0 ? titulo->DataMulta : 0)},
            {"PercentualMulta", CentesimosCNAB(titulo->PercentualMulta)},
            {"Sequencia", proximo()},
        })));
  const std::string chave = c->PIX()->Chave;
  if (!chave.empty()) {
    const std::string txId = titulo->GetQrCode()->txId;
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(kPIX400, 400,
                                                         {
                                                             {"ChavePIX", txId.empty() ? chave : std::string()},
                                                             {"TxId", txId},
                                                             {"Sequencia", proximo()},
                                                         })));
  }
  if (!s->Email.empty() || !a->CNPJCPF.empty()) {
    auto data = [](Currency valor, vero::rtl::TDateTime d) {
      return valor > Currency{} ? FormatarData("ddmmyy", d) : Space(6);
    };
    auto valor = [](Currency v) {
      return v > Currency{} ? ZerosEsquerda(CentesimosCNAB(v.ToDouble()), 13) : Space(13);
    };
    remessa.push_back(MaiusculasRemessa(MontarRegistroCNAB(
        kEmailAvalista400, 400,
        {
            {"Email", s->Email},
            {"TipoAvalista", tipoAvalista},
            {"CNPJCPFAvalista", OnlyAlphaNum(a->CNPJCPF)},
            {"EnderecoAvalista", EnderecoCNAB(a->Logradouro, a->Numero, a->Complemento)},
            {"BairroAvalista", a->Bairro},
            {"CEPAvalista", OnlyNumber(a->CEP)},
            {"CidadeAvalista", a->Cidade},
            {"UFAvalista", a->UF},
            {"DataDesconto2", data(titulo->ValorDesconto2, titulo->DataDesconto2)},
            {"ValorDesconto2", valor(titulo->ValorDesconto2)},
            {"DataDesconto3", data(titulo->ValorDesconto3, titulo->DataDesconto3)},
            {"ValorDesconto3", valor(titulo->ValorDesconto3)},
            {"Sequencia", proximo()},
        })));
  }
}

std::string TVozuBancoItau::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  ++QtdeTitulosLote;
  ++QtdeDetalhesLote;
  CodigoOcorrenciaAtual = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string especie = CodigoEspecieDoc(titulo);
  const std::string aceite = CodigoAceite(titulo);
  const std::string protesto = CodigoNegativacaoProtesto(titulo);
  DefinirProtestoNegativacao(titulo);
  const std::string dataMora = DataMoraJuros(titulo, "ddmmyyyy");
  const std::string dataDesconto = DataDesconto(titulo, "ddmmyyyy");
  const std::string tipoSacado = CodigoTipoSacado(titulo);
  const std::string tipoAvalista = CodigoTipoSacadoAvalista(titulo);
  ValorTotalLote += titulo->ValorDocumento().ToDouble();

  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const std::string banco = ZerosEsquerda(Numero, 3);
  std::string segmentos = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", QtdeDetalhesLote},
          {"Ocorrencia", CodigoOcorrenciaAtual},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"Conta", OnlyNumber(c->Conta())},
          {"ContaDigito", c->ContaDigito},
          {"Carteira", PadLeft(titulo->Carteira(), 3, ' ')},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", especie},
          {"Aceite", aceite},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"DataMora", dataMora},
          {"ValorMora", titulo->ValorMoraJuros > 0 ? CentesimosCNAB(titulo->ValorMoraJuros) : int64_t{0}},
          {"DataDesconto", dataDesconto},
          {"ValorDesconto", titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto},
          {"DiasProtesto", DiasProtestoRemessa(titulo)},
          {"CodigoBaixa", baixa ? "1" : "0"},
          {"DiasBaixa", baixa ? DiasRegistroCNAB(DiasEntre(titulo->Vencimento(), titulo->DataBaixa), 2,
                                                 titulo)
                              : std::string("00")},
      });
  ++QtdeDetalhesLote;
  segmentos += kQuebraRegistroCNAB;
  segmentos += MontarRegistroCNAB(SegmentoQ(), 240,
                                  {
                                      {"Banco", banco},
                                      {"NumeroRegistro", QtdeDetalhesLote},
                                      {"Ocorrencia", CodigoOcorrenciaAtual},
                                      {"TipoSacado", tipoSacado},
                                      {"CNPJCPFSacado", OnlyAlphaNum(s->CNPJCPF)},
                                      {"NomeSacado", s->NomeSacado},
                                      {"EnderecoSacado", EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento)},
                                      {"BairroSacado", s->Bairro},
                                      {"CEPSacado", s->CEP},
                                      {"CidadeSacado", s->Cidade},
                                      {"UFSacado", s->UF},
                                      {"TipoAvalista", tipoAvalista},
                                      {"CNPJCPFAvalista", a->CNPJCPF},
                                      {"NomeAvalista", a->NomeAvalista},
                                  });
  const bool multa = titulo->PercentualMulta > 0;
  if (CodigoOcorrenciaAtual == "01" &&
      (titulo->ValorDesconto2 > Currency{} || titulo->ValorDesconto3 > Currency{} || multa)) {
    ++QtdeDetalhesLote;
    segmentos += kQuebraRegistroCNAB;
    segmentos += MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", QtdeDetalhesLote},
            {"Ocorrencia", CodigoOcorrenciaAtual},
            {"DataDesconto2", TValorCNAB::Data(titulo->ValorDesconto2 > Currency{} ? titulo->DataDesconto2 : 0)},
            {"ValorDesconto2", titulo->ValorDesconto2},
            {"DataDesconto3", TValorCNAB::Data(titulo->ValorDesconto3 > Currency{} ? titulo->DataDesconto3 : 0)},
            {"ValorDesconto3", titulo->ValorDesconto3},
            {"CodigoMulta", !multa ? "0" : titulo->MultaValorFixo ? "1" : "2"},
            {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMulta : 0)},
            {"PercentualMulta", multa ? CentesimosCNAB(titulo->PercentualMulta) : int64_t{0}},
        });
  }
  return segmentos;
}

}  // namespace vero::boleto
