#include "boleto/banks/VozuBancoBradesco.h"

#include <array>
#include <cmath>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancosCriar.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;

namespace {
// Discount dates before this day are written as zeros.
constexpr double kInicio2000 = 36526.0;

constexpr TDiferencaCNAB kDifDetalhe400[] = {
    RemoverCampo("Aceite"),
    RemoverCampo("BairroSacado"),
    RemoverCampo("CidadeSacado"),
    RemoverCampo("UFSacado"),
    IncluirCampo({"Zeros", 2, 19, F::Numero, "0"}),
    IncluirCampo({"Zero", 21, 1, F::Numero, "0"}),
    IncluirCampo({"Carteira", 22, 3, F::Numero}),
    IncluirCampo({"Agencia", 25, 5, F::Numero}),
    IncluirCampo({"Conta", 30, 7, F::Numero}),
    IncluirCampo({"ContaDigito", 37, 1, F::Texto}),
    IncluirCampo({"CodigoBanco", 63, 3, F::Numero, "0"}),
    IncluirCampo({"CodigoMulta", 66, 1, F::Numero}),
    IncluirCampo({"PercentualMulta", 67, 4, F::Numero}),
    IncluirCampo({"NossoNumero", 71, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 82, 1, F::Texto}),
    IncluirCampo({"DescontoDiario", 83, 10, F::Centavos}),
    IncluirCampo({"CarteiraEnvio", 93, 1, F::Numero}),
    IncluirCampo({"EnderecamentoDebito", 106, 1, F::Numero, "2"}),
    IncluirCampo({"BancoCobranca", 140, 8, F::Numero, "0"}),
    IncluirCampo({"EspecieDoc", 148, 2, F::Texto}),
    IncluirCampo({"Identificacao", 150, 1, F::Texto, "N"}),
    IncluirCampo({"Instrucoes", 157, 4, F::Texto}),
    IncluirCampo({"MoraDiaria", 161, 13, F::Centavos}),
    IncluirCampo({"AvisoSacado", 315, 12, F::Texto}),
    IncluirCampo({"AvalistaOuMensagem", 335, 60, F::Texto}),
};
TLayoutCNAB Detalhe400() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::Detalhe400, kDifDetalhe400};
  return t;
}

constexpr TCampoCNAB kMensagem400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "2"},
    {"Mensagem2", 2, 80, F::Texto},
    {"Mensagem3", 82, 80, F::Texto},
    {"Mensagem4", 162, 80, F::Texto},
    {"Mensagem5", 242, 80, F::Texto},
    {"DataDesconto2", 322, 6, F::Data},
    {"ValorDesconto2", 328, 13, F::Centavos},
    {"DataDesconto3", 341, 6, F::Data},
    {"ValorDesconto3", 347, 13, F::Centavos},
    {"", 360, 7, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TCampoCNAB kAvalista400[] = {
    {"TipoRegistro", 1, 1, F::Numero, "7"},
    {"EnderecoAvalista", 2, 45, F::Texto},
    {"CEPAvalista", 47, 8, F::Texto},
    {"CidadeAvalista", 55, 20, F::Texto},
    {"UFAvalista", 75, 2, F::Texto},
    {"", 77, 290, F::Texto},
    {"Carteira", 367, 3, F::Numero},
    {"Agencia", 370, 5, F::Numero},
    {"Conta", 375, 7, F::Numero},
    {"ContaDigito", 382, 1, F::Texto},
    {"NossoNumero", 383, 11, F::Numero},
    {"DigitoNossoNumero", 394, 1, F::Texto},
    {"Sequencia", 395, 6, F::Numero},
};

constexpr TDiferencaCNAB kDifSegmentoP[] = {
    TrocarCampo({"Carteira", 38, 3, F::Numero}),
    IncluirCampo({"Zeros", 41, 5, F::Numero, "0"}),
    TrocarCampo({"NossoNumero", 46, 11, F::Numero}),
    IncluirCampo({"DigitoNossoNumero", 57, 1, F::Texto}),
    IncluirCampo({"CaracTitulo", 58, 1, F::Numero}),
    TrocarCampo({"TipoDocumento", 60, 1, F::Numero, "1"}),
    TrocarCampo({"ValorMora", 127, 15, F::Centavos}),
    TrocarCampo({"CodigoDesconto", 142, 1, F::Texto}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    RemoverCampo("Zero231"),
    TrocarCampo({"DataMulta", 67, 8, F::Numero}),
    IncluirCampo({"Zeros128", 128, 8, F::Numero, "0"}),
    IncluirCampo({"AvisoDebito", 231, 1, F::Numero, "3"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Bradesco", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

// Remittance instruction codes: kind, CNAB 240, CNAB 400; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
};

// Remittance codes read back, both layouts; any other code registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {3, T::toRemessaProtestoFinsFalimentares, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {22, T::toRemessaTransfCessaoCreditoIDProd10, ""},
    {23, T::toRemessaTransferenciaCarteira, ""},
    {24, T::toRemessaDevTransferenciaCarteira, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {68, T::toRemessaAcertarRateioCredito, ""},
    {69, T::toRemessaCancelarRateioCredito, ""},
};

// Return codes of both layouts; 66 is read as a settlement but never written.
constexpr TOcorrenciaCNAB kRetornoComum[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, T::toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
    {66, T::toRetornoLiquidado, "06-Liquidação Normal", TSentidoOcorrenciaCNAB::Leitura},
};

constexpr TOcorrenciaCNAB kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, T::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, T::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, T::toRetornoAcertoControleParticipante, "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, T::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
    {44, T::toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, T::toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, T::toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, T::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, T::toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, T::toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

constexpr TOcorrenciaCNAB kRetorno400[] = {
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, T::toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, T::toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, T::toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, T::toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "01", "01-Código do Banco inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "04", "04-Código de ocorrência não permitido para a carteira"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "05", "05-Código da ocorrência não numérico"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "08", "08-Nosso número inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "15", "15-Característica da cobrança incompatível"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "16", "16-Data de vencimento inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "17", "17-Data de vencimento anterior a data de emissão"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "18", "18-Vencimento fora do prazo de operação"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "24", "24-Data de emissão Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "26", "26-Código de juros de mora inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "27", "27-Valor/taxa de juros de mora inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "28", "28-Código de desconto inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "29", "29-Valor do desconto maior/igual ao valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "30", "30-Desconto a conceder não confere"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "31", "31-Concessão de desconto já existente ( Desconto anterior )"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "32", "32-Valor do IOF inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "33", "33-Valor do abatimento inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "34", "34-Valor do abatimento maior/igual ao valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "38", "38-Prazo para protesto inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "39", "39-Pedido de protesto não permitido para o Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "40", "40-Título com ordem de protesto emitido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "42", "42-Código para baixa/devolução inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "46", "46-Tipo/número de inscrição do pagador inválidos"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "48", "48-Cep Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "53", "53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "54", "54-Beneficiário Final não informado"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "57", "57-Código da multa inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "58", "58-Data da multa inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "60", "60-Movimento para Título não cadastrado"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "79", "79-Data de Juros de mora Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "80", "80-Data do desconto inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "85", "85-Título com Pagamento Vinculado."},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "88", "88-E-mail Pagador não lido no prazo 5 dias"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, "91", "91-E-mail Pagador não recebido"},
    {T::toRetornoBaixadoInstAgencia, "00", "00-Baixado conforme instrucoes na agencia"},
    {T::toRetornoBaixadoInstAgencia, "14", "14-Titulo protestado"},
    {T::toRetornoBaixadoInstAgencia, "15", "15-Titulo excluido"},
    {T::toRetornoBaixadoInstAgencia, "16", "16-Titulo baixado pelo banco por decurso de prazo"},
    {T::toRetornoBaixadoInstAgencia, "20", "20-Titulo baixado e transferido para desconto"},
    {T::toRetornoBaixadoViaArquivo, "00", "00-Ocorrencia aceita"},
    {T::toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
    {T::toRetornoBaixaRejeitada, "04", "04-Codigo de ocorrencia nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, "07", "07-Agencia\\Conta\\Digito invalidos"},
    {T::toRetornoBaixaRejeitada, "08", "08-Nosso numero invalido"},
    {T::toRetornoBaixaRejeitada, "10", "10-Carteira invalida"},
    {T::toRetornoBaixaRejeitada, "15", "15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"},
    {T::toRetornoBaixaRejeitada, "40", "40-Titulo com ordem de protesto emitido"},
    {T::toRetornoBaixaRejeitada, "42", "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {T::toRetornoBaixaRejeitada, "60", "60-Movimento para titulo nao cadastrado"},
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, "85", "85-Titulo com pagamento vinculado"},
    {T::toRetornoComandoRecusado, "01", "01-Código do Banco inválido"},
    {T::toRetornoComandoRecusado, "02", "02-Código do registro detalhe inválido"},
    {T::toRetornoComandoRecusado, "04", "04-Código de ocorrência não permitido para a carteira"},
    {T::toRetornoComandoRecusado, "05", "05-Código de ocorrência não numérico"},
    {T::toRetornoComandoRecusado, "07", "07-Agência/Conta/dígito inválidos"},
    {T::toRetornoComandoRecusado, "08", "08-Nosso número inválido"},
    {T::toRetornoComandoRecusado, "10", "10-Carteira inválida"},
    {T::toRetornoComandoRecusado, "15", "15-Características da cobrança incompatíveis"},
    {T::toRetornoComandoRecusado, "16", "16-Data de vencimento inválida"},
    {T::toRetornoComandoRecusado, "17", "17-Data de vencimento anterior a data de emissão"},
    {T::toRetornoComandoRecusado, "18", "18-Vencimento fora do prazo de operação"},
    {T::toRetornoComandoRecusado, "20", "20-Valor do título inválido"},
    {T::toRetornoComandoRecusado, "21", "21-Espécie do Título inválida"},
    {T::toRetornoComandoRecusado, "22", "22-Espécie não permitida para a carteira"},
    {T::toRetornoComandoRecusado, "24", "24-Data de emissão inválida"},
    {T::toRetornoComandoRecusado, "28", "28-Código de desconto via Telebradesco inválido"},
    {T::toRetornoComandoRecusado, "29", "29-Valor do desconto maior/igual ao valor do Título"},
    {T::toRetornoComandoRecusado, "30", "30-Desconto a conceder não confere"},
    {T::toRetornoComandoRecusado, "31", "31-Concessão de desconto - Já existe desconto anterior"},
    {T::toRetornoComandoRecusado, "33", "33-Valor do abatimento inválido"},
    {T::toRetornoComandoRecusado, "34", "34-Valor do abatimento maior/igual ao valor do Título"},
    {T::toRetornoComandoRecusado, "36", "36-Concessão abatimento - Já existe abatimento anterior"},
    {T::toRetornoComandoRecusado, "38", "38-Prazo para protesto inválido"},
    {T::toRetornoComandoRecusado, "39", "39-Pedido de protesto não permitido para o Título"},
    {T::toRetornoComandoRecusado, "40", "40-Título com ordem de protesto emitido"},
    {T::toRetornoComandoRecusado, "41", "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {T::toRetornoComandoRecusado, "42", "42-Código para baixa/devolução inválido"},
    {T::toRetornoComandoRecusado, "45", "45-Nome do Pagador não informado"},
    {T::toRetornoComandoRecusado, "46", "46-Tipo/número de inscrição do Pagador inválidos"},
    {T::toRetornoComandoRecusado, "47", "47-Endereço do Pagador não informado"},
    {T::toRetornoComandoRecusado, "48", "48-CEP Inválido"},
    {T::toRetornoComandoRecusado, "50", "50-CEP referente a um Banco correspondente"},
    {T::toRetornoComandoRecusado, "53", "53-Tipo de inscrição do Beneficiário Final inválidos"},
    {T::toRetornoComandoRecusado, "60", "60-Movimento para Título não cadastrado"},
    {T::toRetornoComandoRecusado, "85", "85-Título com pagamento vinculado"},
    {T::toRetornoComandoRecusado, "86", "86-Seu número inválido"},
    {T::toRetornoComandoRecusado, "94", "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {T::toRetornoDebitoTarifas, "02", "02-Tarifa de permanência título cadastrado"},
    {T::toRetornoDebitoTarifas, "03", "03-Tarifa de sustação"},
    {T::toRetornoDebitoTarifas, "04", "04-Tarifa de protesto"},
    {T::toRetornoDebitoTarifas, "05", "05-Tarifa de outras instrucoes"},
    {T::toRetornoDebitoTarifas, "06", "06-Tarifa de outras ocorrências"},
    {T::toRetornoDebitoTarifas, "08", "08-Custas de protesto"},
    {T::toRetornoDebitoTarifas, "12", "12-Tarifa de registro"},
    {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco"},
    {T::toRetornoDebitoTarifas, "14", "14-Tarifa titulo pago compensacao"},
    {T::toRetornoDebitoTarifas, "15", "15-Tarifa título baixado não pago"},
    {T::toRetornoDebitoTarifas, "16", "16-Tarifa alteracao de vencimento"},
    {T::toRetornoDebitoTarifas, "17", "17-Tarifa concessão abatimento"},
    {T::toRetornoDebitoTarifas, "18", "18-Tarifa cancelamento de abatimento"},
    {T::toRetornoDebitoTarifas, "19", "19-Tarifa concessão desconto"},
    {T::toRetornoDebitoTarifas, "20", "20-Tarifa cancelamento desconto"},
    {T::toRetornoDebitoTarifas, "21", "21-Tarifa título pago cics"},
    {T::toRetornoDebitoTarifas, "22", "22-Tarifa título pago Internet"},
    {T::toRetornoDebitoTarifas, "23", "23-Tarifa título pago term. gerencial serviços"},
    {T::toRetornoDebitoTarifas, "24", "24-Tarifa título pago Pág-Contas"},
    {T::toRetornoDebitoTarifas, "25", "25-Tarifa título pago Fone Fácil"},
    {T::toRetornoDebitoTarifas, "26", "26-Tarifa título Déb. Postagem"},
    {T::toRetornoDebitoTarifas, "27", "27-Tarifa impressão de títulos pendentes"},
    {T::toRetornoDebitoTarifas, "28", "28-Tarifa título pago BDN"},
    {T::toRetornoDebitoTarifas, "29", "29-Tarifa título pago Term. Multi Funcao"},
    {T::toRetornoDebitoTarifas, "30", "30-Impressão de títulos baixados"},
    {T::toRetornoDebitoTarifas, "31", "31-Impressão de títulos pagos"},
    {T::toRetornoDebitoTarifas, "32", "32-Tarifa título pago Pagfor"},
    {T::toRetornoDebitoTarifas, "33", "33-Tarifa reg/pgto – guichê caixa"},
    {T::toRetornoDebitoTarifas, "34", "34-Tarifa título pago retaguarda"},
    {T::toRetornoDebitoTarifas, "35", "35-Tarifa título pago Subcentro"},
    {T::toRetornoDebitoTarifas, "36", "36-Tarifa título pago Cartao de Credito"},
    {T::toRetornoDebitoTarifas, "37", "37-Tarifa título pago Comp Eletrônica"},
    {T::toRetornoDebitoTarifas, "38", "38-Tarifa título Baix. Pg. Cartorio"},
    {T::toRetornoDebitoTarifas, "39", "39-Tarifa título baixado acerto BCO"},
    {T::toRetornoDebitoTarifas, "40", "40-Baixa registro em duplicidade"},
    {T::toRetornoDebitoTarifas, "41", "41-Tarifa título baixado decurso prazo"},
    {T::toRetornoDebitoTarifas, "42", "42-Tarifa título baixado Judicialmente"},
    {T::toRetornoDebitoTarifas, "43", "43-Tarifa título baixado via remessa"},
    {T::toRetornoDebitoTarifas, "44", "44-Tarifa título baixado rastreamento"},
    {T::toRetornoDebitoTarifas, "45", "45-Tarifa título baixado conf. Pedido"},
    {T::toRetornoDebitoTarifas, "46", "46-Tarifa título baixado protestado"},
    {T::toRetornoDebitoTarifas, "47", "47-Tarifa título baixado p/ devolucao"},
    {T::toRetornoDebitoTarifas, "48", "48-Tarifa título baixado franco pagto"},
    {T::toRetornoDebitoTarifas, "49", "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {T::toRetornoDebitoTarifas, "50", "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {T::toRetornoDebitoTarifas, "51", "51-Tarifa título transferido desconto"},
    {T::toRetornoDebitoTarifas, "52", "52-Cobrado baixa manual"},
    {T::toRetornoDebitoTarifas, "53", "53-Baixa por acerto cliente"},
    {T::toRetornoDebitoTarifas, "54", "54-Tarifa baixa por contabilidade"},
    {T::toRetornoDebitoTarifas, "55", "55-BIFAX"},
    {T::toRetornoDebitoTarifas, "56", "56-Consulta informações via internet"},
    {T::toRetornoDebitoTarifas, "57", "57-Arquivo retorno via internet"},
    {T::toRetornoDebitoTarifas, "58", "58-Tarifa emissão Papeleta"},
    {T::toRetornoDebitoTarifas, "59", "59-Tarifa fornec papeleta semi preenchida"},
    {T::toRetornoDebitoTarifas, "60", "60-Acondicionador de papeletas (RPB)S"},
    {T::toRetornoDebitoTarifas, "61", "61-Acond. De papelatas (RPB)s PERSONAL"},
    {T::toRetornoDebitoTarifas, "62", "62-Papeleta formulário branco"},
    {T::toRetornoDebitoTarifas, "63", "63-Formulário A4 serrilhado"},
    {T::toRetornoDebitoTarifas, "64", "64-Fornecimento de softwares transmiss"},
    {T::toRetornoDebitoTarifas, "65", "65-Fornecimento de softwares consulta"},
    {T::toRetornoDebitoTarifas, "66", "66-Fornecimento Micro Completo"},
    {T::toRetornoDebitoTarifas, "67", "67-Fornecimento MODEN"},
    {T::toRetornoDebitoTarifas, "68", "68-Fornecimento de máquina FAX"},
    {T::toRetornoDebitoTarifas, "69", "69-Fornecimento de maquinas oticas"},
    {T::toRetornoDebitoTarifas, "70", "70-Fornecimento de Impressoras"},
    {T::toRetornoDebitoTarifas, "71", "71-Reativação de título"},
    {T::toRetornoDebitoTarifas, "72", "72-Alteração de produto negociado"},
    {T::toRetornoDebitoTarifas, "73", "73-Tarifa emissao de contra recibo"},
    {T::toRetornoDebitoTarifas, "74", "74-Tarifa emissao 2ª via papeleta"},
    {T::toRetornoDebitoTarifas, "75", "75-Tarifa regravação arquivo retorno"},
    {T::toRetornoDebitoTarifas, "76", "76-Arq. Títulos a vencer mensal"},
    {T::toRetornoDebitoTarifas, "77", "77-Listagem auxiliar de crédito"},
    {T::toRetornoDebitoTarifas, "78", "78-Tarifa cadastro cartela instrução permanente"},
    {T::toRetornoDebitoTarifas, "79", "79-Canalização de Crédito"},
    {T::toRetornoDebitoTarifas, "80", "80-Cadastro de Mensagem Fixa"},
    {T::toRetornoDebitoTarifas, "81", "81-Tarifa reapresentação automática título"},
    {T::toRetornoDebitoTarifas, "82", "82-Tarifa registro título déb. Automático"},
    {T::toRetornoDebitoTarifas, "83", "83-Tarifa Rateio de Crédito"},
    {T::toRetornoDebitoTarifas, "84", "84-Emissão papeleta sem valor"},
    {T::toRetornoDebitoTarifas, "85", "85-Sem uso"},
    {T::toRetornoDebitoTarifas, "86", "86-Cadastro de reembolso de diferença"},
    {T::toRetornoDebitoTarifas, "87", "87-Relatório fluxo de pagto"},
    {T::toRetornoDebitoTarifas, "88", "88-Emissão Extrato mov. Carteira"},
    {T::toRetornoDebitoTarifas, "89", "89-Mensagem campo local de pagto"},
    {T::toRetornoDebitoTarifas, "90", "90-Cadastro Concessionária serv. Publ."},
    {T::toRetornoDebitoTarifas, "91", "91-Classif. Extrato Conta Corrente"},
    {T::toRetornoDebitoTarifas, "92", "92-Contabilidade especial"},
    {T::toRetornoDebitoTarifas, "93", "93-Realimentação pagto"},
    {T::toRetornoDebitoTarifas, "94", "94-Repasse de Créditos"},
    {T::toRetornoDebitoTarifas, "95", "95-Tarifa reg. pagto Banco Postal"},
    {T::toRetornoDebitoTarifas, "96", "96-Tarifa reg. Pagto outras mídias"},
    {T::toRetornoDebitoTarifas, "97", "97-Tarifa Reg/Pagto – Net Empresa"},
    {T::toRetornoDebitoTarifas, "98", "98-Tarifa título pago vencido"},
    {T::toRetornoDebitoTarifas, "99", "99-TR Tít. Baixado por decurso prazo"},
    {T::toRetornoDebitoTarifas, "100", "100-Arquivo Retorno Antecipado"},
    {T::toRetornoDebitoTarifas, "101", "101-Arq retorno Hora/Hora"},
    {T::toRetornoDebitoTarifas, "102", "102-TR. Agendamento Déb Aut"},
    {T::toRetornoDebitoTarifas, "103", "103-TR. Tentativa cons Déb Aut"},
    {T::toRetornoDebitoTarifas, "104", "104-TR Crédito on-line"},
    {T::toRetornoDebitoTarifas, "105", "105-TR. Agendamento rat. Crédito"},
    {T::toRetornoDebitoTarifas, "106", "106-TR Emissão aviso rateio"},
    {T::toRetornoDebitoTarifas, "107", "107-Extrato de protesto"},
    {T::toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "81", "81-Tentativas esgotadas, baixado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "82", "82-Tentativas esgotadas, pendente"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "83", "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {T::toRetornoDesagendamentoDebitoAutomatico, "84", "84-Cancelado pelo Pagador e baixado, conforme negociação"},
    {T::toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP invalido"},
    {T::toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
    {T::toRetornoLiquidado, "15", "15-Titulo pago com cheque"},
    {T::toRetornoLiquidado, "42", "42-Rateio nao efetuado"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "00", "00-Pago com dinheiro"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "15", "15-Pago com cheque"},
    {T::toRetornoLiquidadoEmCartorio, "00", "00-Pago com dinheiro"},
    {T::toRetornoLiquidadoEmCartorio, "15", "15-Pago com cheque"},
    {T::toRetornoOcorrenciasDoSacado, "78", "78-Pagador alega que faturamento e indevido"},
    {T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
    {T::toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
    {T::toRetornoRegistroConfirmado, "01", "01-Codigo de banco inválido"},
    {T::toRetornoRegistroConfirmado, "04", "04-Cod. movimentacao nao permitido p/ a carteira"},
    {T::toRetornoRegistroConfirmado, "15", "15-Caracteristicas de Cobranca Imcompativeis"},
    {T::toRetornoRegistroConfirmado, "17", "17-Data de vencimento anterior a data de emissão"},
    {T::toRetornoRegistroConfirmado, "21", "21-Espécie do Título inválido"},
    {T::toRetornoRegistroConfirmado, "24", "24-Data da emissão inválida"},
    {T::toRetornoRegistroConfirmado, "38", "38-Prazo para protesto inválido"},
    {T::toRetornoRegistroConfirmado, "39", "39-Pedido para protesto não permitido para título"},
    {T::toRetornoRegistroConfirmado, "43", "43-Prazo para baixa e devolução inválido"},
    {T::toRetornoRegistroConfirmado, "45", "45-Nome do Pagador inválido"},
    {T::toRetornoRegistroConfirmado, "46", "46-Tipo/num. de inscrição do Pagador inválidos"},
    {T::toRetornoRegistroConfirmado, "47", "47-Endereço do Pagador não informado"},
    {T::toRetornoRegistroConfirmado, "48", "48-CEP invalido"},
    {T::toRetornoRegistroConfirmado, "50", "50-CEP referente a Banco correspondente"},
    {T::toRetornoRegistroConfirmado, "53", "53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {T::toRetornoRegistroConfirmado, "54", "54-Beneficiário Final não informado"},
    {T::toRetornoRegistroConfirmado, "67", "67-Débito automático agendado"},
    {T::toRetornoRegistroConfirmado, "68", "68-Débito não agendado - erro nos dados de remessa"},
    {T::toRetornoRegistroConfirmado, "69", "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {T::toRetornoRegistroConfirmado, "70", "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {T::toRetornoRegistroConfirmado, "71", "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {T::toRetornoRegistroConfirmado, "72", "72-Débito não agendado - Código de moeda diferente de R$"},
    {T::toRetornoRegistroConfirmado, "73", "73-Débito não agendado - Data de vencimento inválida"},
    {T::toRetornoRegistroConfirmado, "75", "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {T::toRetornoRegistroConfirmado, "76", "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {T::toRetornoRegistroConfirmado, "86", "86-Seu número do documento inválido"},
    {T::toRetornoRegistroConfirmado, "89", "89-Email pagador nao enviado - Titulo com debito automatico"},
    {T::toRetornoRegistroConfirmado, "90", "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
    {T::toRetornoRegistroRecusado, "02", "02-Codigo do registro detalhe invalido"},
    {T::toRetornoRegistroRecusado, "03", "03-Codigo da Ocorrencia Invalida"},
    {T::toRetornoRegistroRecusado, "04", "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {T::toRetornoRegistroRecusado, "05", "05-Codigo de Ocorrencia nao numerico"},
    {T::toRetornoRegistroRecusado, "07", "Agencia\\Conta\\Digito invalido"},
    {T::toRetornoRegistroRecusado, "08", "Nosso numero invalido"},
    {T::toRetornoRegistroRecusado, "09", "Nosso numero duplicado"},
    {T::toRetornoRegistroRecusado, "10", "Carteira invalida"},
    {T::toRetornoRegistroRecusado, "13", "Idetificacao da emissao do boleto invalida"},
    {T::toRetornoRegistroRecusado, "16", "Data de vencimento invalida"},
    {T::toRetornoRegistroRecusado, "18", "Vencimento fora do prazo de operacao"},
    {T::toRetornoRegistroRecusado, "20", "Valor do titulo invalido"},
    {T::toRetornoRegistroRecusado, "21", "Especie do titulo invalida"},
    {T::toRetornoRegistroRecusado, "22", "Especie nao permitida para a carteira"},
    {T::toRetornoRegistroRecusado, "24", "Data de emissao invalida"},
    {T::toRetornoRegistroRecusado, "28", "Codigo de desconto invalido"},
    {T::toRetornoRegistroRecusado, "38", "Prazo para protesto invalido"},
    {T::toRetornoRegistroRecusado, "44", "Agencia cedente nao prevista"},
    {T::toRetornoRegistroRecusado, "45", "Nome cedente nao informado"},
    {T::toRetornoRegistroRecusado, "46", "Tipo/numero inscricao pagador invalido"},
    {T::toRetornoRegistroRecusado, "47", "Endereco pagador nao informado"},
    {T::toRetornoRegistroRecusado, "48", "CEP invalido"},
    {T::toRetornoRegistroRecusado, "50", "CEP irregular - Banco correspondente"},
    {T::toRetornoRegistroRecusado, "63", "Entrada para titulo ja cadastrado"},
    {T::toRetornoRegistroRecusado, "65", "Limite excedido"},
    {T::toRetornoRegistroRecusado, "66", "Numero autorizacao inexistente"},
    {T::toRetornoRegistroRecusado, "68", "Debito nao agendado - Erro nos dados da remessa"},
    {T::toRetornoRegistroRecusado, "69", "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {T::toRetornoRegistroRecusado, "70", "Debito nao agendado - Cedente nao autorizado pelo pagador"},
    {T::toRetornoRegistroRecusado, "71", "Debito nao agendado - Cedente nao participa de debito automatico"},
    {T::toRetornoRegistroRecusado, "72", "Debito nao agendado - Codigo de moeda diferente de R$"},
    {T::toRetornoRegistroRecusado, "73", "Debito nao agendado - Data de vencimento invalida"},
    {T::toRetornoRegistroRecusado, "74", "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {T::toRetornoRegistroRecusado, "75", "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
    {T::toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
    {T::toRetornoRegistroConfirmado, "P2", "P2-Registrado sem QR CODE PIX"},
    {T::toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida"},
    {T::toRetornoRegistroConfirmado, "P4", "P4-Chave Pix sem Cadastro no DICT"},
    {T::toRetornoRegistroConfirmado, "P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {T::toRetornoRegistroConfirmado, "P6", "P6-Identificador (TXID) em Duplicidade"},
    {T::toRetornoRegistroConfirmado, "P7", "P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {T::toRetornoRegistroConfirmado, "P8",
     "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {T::toRetornoAbatimentoCancelado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {T::toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
    {T::toRetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
};

std::string Juntar(std::initializer_list<std::string> partes) {
  std::string r;
  for (const std::string& p : partes) {
    if (!r.empty()) r += ' ';
    r += p;
  }
  return r;
}

// Interest per day of delay in the CNAB 400 detail: the product of amount
// and rate is taken with four decimals, the rate rounded, the product cut.
Currency MoraDiaria(TVozuTitulo* titulo) {
  const int64_t taxa = std::llround(titulo->ValorMoraJuros * 10000.0);
  // Amount and rate may each have 13 digits: their product needs more than
  // 64 bits.
  const __int128 produto = static_cast<__int128>(titulo->ValorDocumento().Raw()) * taxa / 10000;
  double valor = 0;
  switch (titulo->CodigoMoraJuros) {
    case TVozuCodigoJuros::cjValorDia: valor = titulo->ValorMoraJuros; break;
    case TVozuCodigoJuros::cjTaxaMensal: valor = static_cast<double>(produto) / 10000.0 / 100.0 / 30.0; break;
    case TVozuCodigoJuros::cjIsento: valor = 0; break;
    case TVozuCodigoJuros::cjValorMensal: valor = titulo->ValorMoraJuros / 30.0; break;
    case TVozuCodigoJuros::cjTaxaDiaria: valor = static_cast<double>(produto) / 10000.0 / 100.0; break;
  }
  if (CentesimosCNAB(valor) == 0 && titulo->ValorMoraJuros > 0) valor = titulo->ValorMoraJuros;
  if (!(std::fabs(valor) <= 99999999999.99))
    throw EVidoZizave("Valor fora do limite para a chave ValorMoraJuros: os juros por dia não cabem no campo de 13 "
                      "dígitos do título " + titulo->NumeroDocumento);
  return Currency::FromRaw(CentesimosCNAB(valor) * 100);
}

}  // namespace

std::unique_ptr<TVozuBancoClass> CriarBancoBradesco(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoBradesco>(owner);
}

namespace {
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

TVozuBancoBradesco::TVozuBancoBradesco(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Numero = 237;
  Digito = 2;
  Nome = "BRADESCO";
  TamanhoMaximoNossoNum = 11;
  TamanhoAgencia = 4;
  TamanhoConta = 7;
  TamanhoCarteira = 2;
  LayoutVersaoArquivo = 84;
  LayoutVersaoLote = 42;
  DensidadeGravacao = "06250";
  IdentificacaoSistema = "MX";
  PesoInicialNossoNumero = 0;
  PesoFinalNossoNumero = 7;
  CodigosMoraAceitos = "123";
}

TLayoutCNAB TVozuBancoBradesco::LayoutDetalhe400() { return Detalhe400(); }
namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .Detalhe400 = &TVozuBancoBradesco::LayoutDetalhe400,
      .Mensagem400 = +[] { return TLayoutCNAB(kMensagem400); },
  };
  return kLayouts;
}
}  // namespace

TTabelaOcorrenciasCNAB TVozuBancoBradesco::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  if (layout == TVozuLayoutRemessa::c240) return kRetorno240;
  return kRetorno400;
}
TTabelaOcorrenciasCNAB TVozuBancoBradesco::OcorrenciasRetornoComuns() { return kRetornoComum; }

std::string TVozuBancoBradesco::FormataDigitoNossoNumero(TVozuCalcDigito& calc) {
  if (calc.Resto == 0) return "0";
  if (calc.Resto == 1) return "P";
  return std::to_string(11 - calc.Resto);
}

std::string TVozuBancoBradesco::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const std::string conta = OnlyNumber(c->Conta());
  const std::string conta7 = conta.size() > 7 ? conta.substr(conta.size() - 7) : PadLeft(conta, 7, '0');
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + titulo->Carteira() +
         PadLeft(titulo->GetNossoNumero(), 11, '0') + conta7 + "0";
}

void TVozuBancoBradesco::NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  const std::string atual = titulo->GetNossoNumero();
  if (Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite) {
    if (!atual.empty() && atual != std::string(static_cast<size_t>(TamanhoMaximoNossoNum), '0')) {
      nossoNumero = atual;
      digito = DigitoNossoNumero(titulo);
    } else {
      const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), atual, "");
      nossoNumero = std::string(static_cast<size_t>(std::max(tamanho, 0)), '0');
    }
    return;
  }
  nossoNumero = atual;
  if (!atual.empty()) digito = DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradesco::FormataNossoNumero(TVozuTitulo* titulo) {
  return titulo->Carteira() + "/" + titulo->GetNossoNumero() + "-" + DigitoNossoNumero(titulo);
}

std::string TVozuBancoBradesco::MontarRegistroDetalhe400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);

  double percentualMulta = titulo->PercentualMulta;
  if (titulo->MultaValorFixo) {
    const double documento = titulo->ValorDocumento().ToDouble();
    percentualMulta = documento > 0 ? titulo->PercentualMulta / documento * 100.0 : 0;
  }
  std::string avalistaOuMensagem;
  if (!a->CNPJCPF.empty()) {
    avalistaOuMensagem = PadLeft(MaiusculasASCII(OnlyAlphaNum(a->CNPJCPF)), 15, '0') + "  " +
                         PadRight(a->NomeAvalista, 43);
  } else if (!titulo->Mensagem.empty()) {
    avalistaOuMensagem = titulo->Mensagem[0];
  }
  const TDateTime dataDesconto = titulo->DataDesconto >= kInicio2000 ? titulo->DataDesconto : 0;

  std::string registro = MontarRegistroCNAB(
      Detalhe400(), 400,
      {
          {"Carteira", NumeroOuZero(titulo->Carteira())},
          {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
          {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoMulta", titulo->PercentualMulta > 0 ? "2" : "0"},
          {"PercentualMulta", CentesimosCNAB(percentualMulta)},
          {"NossoNumero", nossoNumero},
          {"DigitoNossoNumero", digito},
          {"DescontoDiario", titulo->ValorDescontoDiario},
          {"CarteiraEnvio", CodigoCarteiraEnvio(titulo)},
          {"Ocorrencia", CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo)},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"Instrucoes", CodigoProtestoBaixa(titulo)},
          {"MoraDiaria", MoraDiaria(titulo)},
          {"DataDesconto", TValorCNAB::Data(dataDesconto)},
          {"ValorDesconto", titulo->ValorDesconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"TipoSacado", CodigoTipoSacado(titulo)},
          {"CNPJCPFSacado", MaiusculasASCII(OnlyAlphaNum(s->CNPJCPF))},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Juntar({s->Logradouro, s->Numero, s->Complemento, s->Bairro})},
          {"AvisoSacado", s->Aviso},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"AvalistaOuMensagem", avalistaOuMensagem},
          {"Sequencia", registrosGravados + 1},
      });
  if (titulo->ListaDadosNFe()->Count() > 0) registro += titulo->ListaDadosNFe()->GetObject(0)->ChaveNFe;
  return registro;
}

std::string TVozuBancoBradesco::ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) {
  // The message is sent, and kept, in capitals without accents.
  for (std::string& linha : titulo->Mensagem) linha = MaiusculasASCII(TiraAcentos(linha));
  const std::vector<std::string>& m = titulo->Mensagem;
  if (m.size() < 2) return {};
  auto linha = [&m](size_t i) { return i < m.size() ? m[i] : std::string(); };
  const TVozuCedente* c = Cedente();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  return MontarRegistroCNAB(kMensagem400, 400,
                            {
                                {"Mensagem2", linha(1)},
                                {"Mensagem3", linha(2)},
                                {"Mensagem4", linha(3)},
                                {"Mensagem5", linha(4)},
                                {"DataDesconto2", TValorCNAB::Data(titulo->DataDesconto2)},
                                {"ValorDesconto2", titulo->ValorDesconto2},
                                {"DataDesconto3", TValorCNAB::Data(titulo->DataDesconto3)},
                                {"ValorDesconto3", titulo->ValorDesconto3},
                                {"Carteira", NumeroOuZero(titulo->Carteira())},
                                {"Agencia", NumeroOuZero(OnlyNumber(c->Agencia()))},
                                {"Conta", NumeroOuZero(OnlyNumber(c->Conta()))},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

std::string TVozuBancoBradesco::MontarRegistroAvalista400(TVozuTitulo* titulo, int registrosGravados) {
  const TVozuCedente* c = Cedente();
  const TVozuSacadoAvalista* a = titulo->Sacado()->SacadoAvalista();
  std::string nossoNumero, digito;
  NossoNumeroEDigito(titulo, nossoNumero, digito);
  return MontarRegistroCNAB(kAvalista400, 400,
                            {
                                {"EnderecoAvalista", vero::rtl::Trim(Juntar({a->Logradouro, a->Numero, a->Bairro}))},
                                {"CEPAvalista", PadRight(OnlyNumber(a->CEP), 8, '0')},
                                {"CidadeAvalista", a->Cidade},
                                {"UFAvalista", a->UF},
                                {"Carteira", titulo->Carteira()},
                                {"Agencia", OnlyNumber(c->Agencia())},
                                {"Conta", c->Conta()},
                                {"ContaDigito", c->ContaDigito},
                                {"NossoNumero", nossoNumero},
                                {"DigitoNossoNumero", digito},
                                {"Sequencia", registrosGravados + 1},
                            });
}

void TVozuBancoBradesco::MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) {
  remessa.push_back(MaiusculasRemessa(MontarRegistroDetalhe400(titulo, static_cast<int>(remessa.size()))));
  const std::string mensagem = ComporRegistroMensagem400(titulo, static_cast<int>(remessa.size()));
  if (!mensagem.empty()) remessa.push_back(MaiusculasRemessa(mensagem));
  if (!titulo->Sacado()->NomeAvalista().empty())
    remessa.push_back(MaiusculasRemessa(MontarRegistroAvalista400(titulo, static_cast<int>(remessa.size()))));
}

std::string TVozuBancoBradesco::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TVozuSacadoAvalista* a = s->SacadoAvalista();
  const std::string ocorrencia = CodigoOcorrenciaRemessa(titulo->OcorrenciaOriginal()->Tipo);
  const std::string banco = ZerosEsquerda(Numero, 3);

  const bool protesto = titulo->DataProtesto() != 0 && titulo->DiasDeProtesto() > 0;
  const bool baixa = titulo->DataBaixa != 0 && titulo->DataBaixa > titulo->Vencimento();
  const int64_t diasBaixa =
      baixa ? DiasEntre(titulo->Vencimento(), titulo->DataBaixa) : 0;
  const Currency mora = titulo->ValorMoraJuros > 0 ? Currency::FromRaw(CentesimosCNAB(titulo->ValorMoraJuros) * 100) : Currency{};
  const Currency desconto = titulo->ValorDesconto > Currency{} ? titulo->ValorDesconto : Currency{};

  std::vector<std::string> segmentos;
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Ocorrencia", ocorrencia},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->AgenciaDigito), '0')},
          {"Conta", c->Conta()},
          {"ContaDigito", PrimeiroOuPadrao(vero::rtl::Trim(c->ContaDigito), '0')},
          {"Carteira", titulo->Carteira()},
          {"NossoNumero", titulo->GetNossoNumero()},
          {"DigitoNossoNumero", DigitoNossoNumero(titulo)},
          {"CaracTitulo", CodigoCaracTitulo(titulo)},
          {"EmissaoBoleto", CodigoResponEmissao()},
          {"DistribuicaoBoleto", CodigoResponEmissao()},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(titulo->Vencimento())},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"EspecieDoc", CodigoEspecieDoc(titulo)},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", CodigoMoraJuros(titulo)},
          {"DataMora", DataMoraJuros(titulo, "ddmmyyyy")},
          {"ValorMora", mora},
          {"CodigoDesconto", CodigoDesconto(titulo)},
          {"DataDesconto", DataDesconto(titulo, "ddmmyyyy")},
          {"ValorDesconto", desconto},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero.empty() ? titulo->NumeroDocumento : titulo->SeuNumero},
          {"CodigoProtesto", protesto ? CodigoTipoDiasProtesto(titulo) : std::string("3")},
          {"DiasProtesto", protesto ? static_cast<int64_t>(titulo->DiasDeProtesto()) : int64_t{0}},
          {"CodigoBaixa", baixa ? "1" : "2"},
          {"DiasBaixa", diasBaixa},
      }));
  segmentos.push_back(MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", ++QtdeDetalhesLote},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", MaiusculasASCII(OnlyAlphaNum(s->CNPJCPF))},
          {"NomeSacado", s->NomeSacado},
          {"EnderecoSacado", Juntar({s->Logradouro, s->Numero, s->Complemento, s->Bairro})},
          {"BairroSacado", s->Bairro},
          {"CEPSacado", OnlyNumber(s->CEP)},
          {"CidadeSacado", s->Cidade},
          {"UFSacado", s->UF},
          {"CNPJCPFAvalista", MaiusculasASCII(OnlyAlphaNum(a->CNPJCPF))},
          {"NomeAvalista", a->NomeAvalista},
      }));
  const bool segmentoR = titulo->TipoDesconto2 != TVozuTipoDesconto::tdSemTipoDesconto ||
                         titulo->TipoDesconto3 != TVozuTipoDesconto::tdSemTipoDesconto || titulo->PercentualMulta > 0;
  if (segmentoR) {
    auto dataSe = [](TVozuTipoDesconto tipo, TDateTime data) {
      return TValorCNAB::Data(tipo != TVozuTipoDesconto::tdSemTipoDesconto && data > 0 ? data : 0);
    };
    auto valorSe = [](TVozuTipoDesconto tipo, Currency valor) {
      return tipo != TVozuTipoDesconto::tdSemTipoDesconto && valor > Currency{} ? valor : Currency{};
    };
    segmentos.push_back(MontarRegistroCNAB(
        SegmentoR(), 240,
        {
            {"Banco", banco},
            {"NumeroRegistro", ++QtdeDetalhesLote},
            {"Ocorrencia", ocorrencia},
            {"CodigoDesconto2", CodigoTipoDesconto(titulo->TipoDesconto2)},
            {"DataDesconto2", dataSe(titulo->TipoDesconto2, titulo->DataDesconto2)},
            {"ValorDesconto2", valorSe(titulo->TipoDesconto2, titulo->ValorDesconto2)},
            {"CodigoDesconto3", CodigoTipoDesconto(titulo->TipoDesconto3)},
            {"DataDesconto3", dataSe(titulo->TipoDesconto3, titulo->DataDesconto3)},
            {"ValorDesconto3", valorSe(titulo->TipoDesconto3, titulo->ValorDesconto3)},
            {"CodigoMulta", CodigoMulta(titulo)},
            {"DataMulta", DataMulta(titulo, "ddmmyyyy")},
            {"PercentualMulta", titulo->PercentualMulta > 0
                                    ? CentesimosCNAB(titulo->PercentualMulta)
                                    : int64_t{0}},
        }));
  }
  return JuntarRegistrosCNAB(segmentos);
}

void TVozuBancoBradesco::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  // With the full nosso número the digit comes along: one more character.
  TRestaurarTamanhoNossoNum restaurar{*this, TamanhoMaximoNossoNum};
  if (VidoZizave()->LerNossoNumeroCompleto) TamanhoMaximoNossoNum = restaurar.Valor() + 1;
  TVozuBancoClass::ProcessarRetorno400(retorno);
}

void TVozuBancoBradesco::LerDadosPIXRetorno(TVozuTitulo* titulo, const std::string& linha) {
  TVozuBancoClass::LerDadosPIXRetorno(titulo, linha);
  const std::string url = vero::rtl::Trim(CampoLinha(linha, 29, 105));
  const std::string txId = vero::rtl::Trim(CampoLinha(linha, 106, 140));
  if (!url.empty() && !txId.empty()) titulo->GetQrCode()->PIXQRCodeDinamico(url, txId, titulo);
}

std::string TVozuBancoBradesco::CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo) {
  return CodigoRemessaDoTipo(kCodigosRemessa, tipo, VidoZizave()->LayoutRemessa == TVozuLayoutRemessa::c240, "01");
}

TVozuTipoOcorrencia TVozuBancoBradesco::TipoOcorrenciaRemessaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(kRemessaDoCodigo, codigo);
  return o != nullptr ? o->Tipo : T::toRemessaRegistrar;
}

const TOcorrenciaCNAB* TVozuBancoBradesco::BuscarRetorno(int codigo) {
  return OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), kRetornoComum, codigo);
}

const TOcorrenciaCNAB* TVozuBancoBradesco::BuscarRetornoDoTipo(TVozuTipoOcorrencia tipo) {
  return OcorrenciaDoTipo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), kRetornoComum, tipo);
}

TVozuTipoOcorrencia TVozuBancoBradesco::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = BuscarRetorno(codigo);
  return o != nullptr ? o->Tipo : T::toRetornoOutrasOcorrencias;
}

std::string TVozuBancoBradesco::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = BuscarRetornoDoTipo(tipo);
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string();
}

std::string TVozuBancoBradesco::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const std::string codigo = CodigoDoTipoOcorrencia(tipo);
  const TOcorrenciaCNAB* o = BuscarRetorno(codigo.empty() ? 0 : std::stoi(codigo));
  return std::string(o != nullptr ? o->Texto : std::string_view());
}

std::string TVozuBancoBradesco::DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) {
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivos, tipo, motivo);
  return m != nullptr ? std::string(m->Texto) : motivo + " - Outros Motivos";
}

std::string TVozuBancoBradesco::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  return DescricaoMotivoRejeicaoTexto(tipo, ZerosEsquerda(motivo, 2));
}

}  // namespace vero::boleto
