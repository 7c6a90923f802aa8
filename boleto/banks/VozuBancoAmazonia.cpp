#include "boleto/banks/VozuBancoAmazonia.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "boleto/core/PadraoCNAB.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "boleto/core/VozuBancosCriar.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::foundation;
using F = TFormatoCampoCNAB;
using T = TVozuTipoOcorrencia;
using vero::rtl::TDateTime;
using vero::rtl::Trim;

namespace {
constexpr const char* kCarteiraDistinta = "001";

constexpr TDiferencaCNAB kDifHeaderArquivo[] = {
    RemoverCampo("DigitoAgenciaConta"),
    TrocarCampo({"NomeBanco", 103, 30, F::Texto, "BANCO DA AMAZONIA"}),
    TrocarCampo({"VersaoLayout", 164, 3, F::Numero, "090"}),
    IncluirCampo({"Ambiente", 192, 20, F::Texto}),
};
TLayoutCNAB HeaderArquivo() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderArquivo240, kDifHeaderArquivo};
  return t;
}

constexpr TDiferencaCNAB kDifHeaderLote[] = {
    RemoverCampo("VersaoLote"),
    RemoverCampo("DigitoAgenciaConta"),
    IncluirCampo({"VersaoLayout", 14, 3, F::Numero, "047"}),
    TrocarCampo({"DataCredito", 200, 8, F::Numero, "00000000"}),
};
TLayoutCNAB HeaderLote() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderLote240, kDifHeaderLote};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoP[] = {
    RemoverCampo("DistribuicaoBoleto"),
    TrocarCampo({"EmissaoBoleto", 61, 2, F::Numero}),
    TrocarCampo({"AgenciaCobradora", 101, 5, F::Numero}),
    TrocarCampo({"DigitoAgenciaCobradora", 106, 1, F::Texto}),
    TrocarCampo({"CodigoMora", 118, 1, F::Numero}),
    TrocarCampo({"DataMora", 119, 8, F::Data}),
    TrocarCampo({"DataDesconto", 143, 8, F::Data}),
};
TLayoutCNAB SegmentoP() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoP, kDifSegmentoP};
  return t;
}

// The payer's texts are right-aligned here: the values come blank-filled
// on the left and fill their fields.
constexpr TDiferencaCNAB kDifSegmentoQ[] = {
    RemoverCampo("NomeAvalista"),
    TrocarCampo({"CEPSacado", 129, 8, F::Texto}),
    TrocarCampo({"TipoInscricaoAvalista", 154, 1, F::Numero, "0"}),
    TrocarCampo({"CNPJCPFAvalista", 155, 15, F::Numero, "0"}),
};
TLayoutCNAB SegmentoQ() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoQ, kDifSegmentoQ};
  return t;
}

constexpr TDiferencaCNAB kDifSegmentoR[] = {
    TrocarCampo({"CodigoDesconto2", 18, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto2", 19, 8, F::Numero, "00000000"}),
    TrocarCampo({"ValorDesconto2", 27, 15, F::Numero, "0"}),
    TrocarCampo({"CodigoDesconto3", 42, 1, F::Numero, "0"}),
    TrocarCampo({"DataDesconto3", 43, 8, F::Numero, "00000000"}),
    TrocarCampo({"ValorDesconto3", 51, 15, F::Numero, "0"}),
    IncluirCampo({"Zero216", 216, 1, F::Numero, "0"}),
    IncluirCampo({"Zero229", 229, 1, F::Numero, "0"}),
    IncluirCampo({"Zero230", 230, 1, F::Numero, "0"}),
};
TLayoutCNAB SegmentoR() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::SegmentoR, kDifSegmentoR};
  return t;
}

TLayoutCNAB TrailerLote() { return PadraoCNAB(TRegistroPadraoCNAB::TrailerLote240); }

constexpr TDiferencaCNAB kDifTrailerArquivo[] = {
    TrocarCampo({"QtdeContas", 30, 6, F::Texto}),
};
TLayoutCNAB TrailerArquivo() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::TrailerArquivo240, kDifTrailerArquivo};
  return t;
}

// Remittance instruction codes of the CNAB 240 segments; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaConcederDesconto, "07", "07"},
    {T::toRemessaCancelarDesconto, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtesto, "10", "10"},
    {T::toRemessaAlterarNomeEnderecoSacado, "12", "12"},
    {T::toRemessaDispensarJuros, "31", "31"},
};

struct TEspecieCodigo {
  std::string_view Especie, Codigo;
};
constexpr TEspecieCodigo kEspecies[] = {
    {"DM", "02"}, {"RC", "17"}, {"NP", "12"}, {"NS", "16"}, {"ND", "19"}, {"DS", "04"},
};

// Carteiras whose titles the bank numbers itself when none is given.
constexpr std::array<int, 6> kCarteirasNumeradasPeloBanco{11, 12, 15, 17, 31, 51};

// CNAB 240: its own codes, then those both layouts share (with a dash).
constexpr TOcorrenciaCNAB kRetorno240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {9, T::toRetornoBaixaAutomatica, "09 – Baixa"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {17, T::toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {24, T::toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {50, T::toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
    {2, T::toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {3, T::toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06 – Liquidação"},
    {11, T::toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {12, T::toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19 – Confirmação Recebimento Instrução de Protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {44, T::toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
};

constexpr TOcorrenciaCNAB kRetorno400[] = {
    {5, T::toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {7, T::toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {8, T::toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {10, T::toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {24, T::toRetornoProtestoSustado, "24-Sustar Protesto"},
    {25, T::toRetornoJurosDispensados, "25-Dispensar Juros"},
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
    {46, T::toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, T::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoRegistroRecusado, "03-Comando recusado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {23, T::toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório"},
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
};

// Reasons by kind; kinds that share a list name its first kind (below).
constexpr TMotivoCNAB kMotivos[] = {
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
    {T::toRetornoComandoRecusado, "62",
     "62-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {T::toRetornoComandoRecusado, "63", "63-DV do nosso número inválido"},
    {T::toRetornoComandoRecusado, "64", "64-Título não passivel de debito/baixa - situação anormal"},
    {T::toRetornoComandoRecusado, "65",
     "65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {T::toRetornoComandoRecusado, "66", "66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {T::toRetornoComandoRecusado, "67", "66-Título/carne rejeitado"},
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
    {T::toRetornoLiquidado, "01", "01-Liquidação normal"},
    {T::toRetornoLiquidado, "02", "02-Liquidação parcial"},
    {T::toRetornoLiquidado, "03", "03-Liquidação por saldo"},
    {T::toRetornoLiquidado, "04", "04-Liquidação com cheque a compensar"},
    {T::toRetornoLiquidado, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {T::toRetornoLiquidado, "07", "07-Liquidação na apresentação"},
    {T::toRetornoLiquidado, "09", "09-Liquidação em cartório"},
    {T::toRetornoRegistroConfirmado, "00", "00-Por meio magnético"},
    {T::toRetornoRegistroConfirmado, "11", "11-Por via convencional"},
    {T::toRetornoRegistroConfirmado, "16", "16-Por alteração do código do cedente"},
    {T::toRetornoRegistroConfirmado, "17", "17-Por alteração da variação"},
    {T::toRetornoRegistroConfirmado, "18", "18-Por alteração de carteira"},
    {T::toRetornoTipoCobrancaAlterado, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTipoCobrancaAlterado, "52", "52-Reembolso de título vendor ou descontado"},
};

// Kinds whose reasons are the list of another kind.
struct TMotivosDe {
  TVozuTipoOcorrencia Tipo, Lista;
};
constexpr TMotivosDe kMotivosCompartilhados[] = {
    {T::toRetornoBaixaSolicitada, T::toRetornoBaixado},
    {T::toRetornoDebitoEmConta, T::toRetornoBaixado},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoEmCartorio, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoPorConta, T::toRetornoLiquidado},
    {T::toRetornoLiquidadoSemRegistro, T::toRetornoLiquidado},
    {T::toRetornoTituloPagoEmCheque, T::toRetornoLiquidado},
};

// Return codes that settle the title in CNAB 400.
constexpr std::array<int, 6> kOcorrenciasLiquidacao400{5, 6, 7, 8, 15, 46};

// A number field of a return: 0 unless every character is a digit.
int NumeroEstrito(const std::string& campo) {
  return !campo.empty() && TextoSoDigitos(campo) ? vero::rtl::StrToIntDef(campo, 0) : 0;
}
}  // namespace

std::string CalculaRestoModulo11(std::string_view texto) {
  static constexpr std::array<int, 11> kPesos{7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
  int soma = 0;
  for (size_t i = 0; i < kPesos.size() && i < texto.size(); ++i)
    if (texto[i] >= '0' && texto[i] <= '9') soma += (texto[i] - '0') * kPesos[i];
  return std::to_string(soma % 11);
}

std::unique_ptr<TVozuBancoClass> CriarBancoAmazonia(TVozuBanco* owner) {
  return std::make_unique<TVozuBancoAmazonia>(owner);
}

namespace {
const TLayoutsCNAB& LayoutsCNAB();
}  // namespace

TVozuBancoAmazonia::TVozuBancoAmazonia(TVozuBanco* owner) : TVozuBancoClass(owner) {
  DefinirLayoutsCNAB(LayoutsCNAB());
  Digito = 5;
  Nome = "Banco da Amazônia";
  Numero = 3;
  TamanhoMaximoNossoNum = kTamanhoNossoNumero;
  TamanhoConta = 7;
  TamanhoAgencia = 3;
  TamanhoCarteira = 3;
  CodigosMoraAceitos = "123";
}

namespace {
// The records this bank writes and reads its own way.
const TLayoutsCNAB& LayoutsCNAB() {
  static constexpr TLayoutsCNAB kLayouts{
      .HeaderArquivo240 = &HeaderArquivo,
      .HeaderLote240 = &HeaderLote,
      .SegmentoP = &SegmentoP,
      .SegmentoQ = &SegmentoQ,
      .SegmentoR = &SegmentoR,
      .TrailerLote240 = &TrailerLote,
      .TrailerArquivo240 = &TrailerArquivo,
  };
  return kLayouts;
}
}  // namespace

TTabelaOcorrenciasCNAB TVozuBancoAmazonia::OcorrenciasRetorno(TVozuLayoutRemessa layout) {
  if (layout == TVozuLayoutRemessa::c240) return kRetorno240;
  return kRetorno400;
}
TTabelaMotivosCNAB TVozuBancoAmazonia::Motivos() { return kMotivos; }

int TVozuBancoAmazonia::CalculaTamanhoNossoNumero(const std::string& carteira, const std::string&,
                                                 const std::string&) {
  int tamanho = carteira == kCarteiraDistinta ? 20 : 10;
  const std::string& convenio = Cedente()->Convenio;
  if (convenio.empty()) throw EVidoZizave("Banco da Amazonia requer que o número do convênio seja informado.");
  if (Trim(convenio).size() <= 4 && tamanho != 20) tamanho = 16;
  return tamanho;
}

std::string TVozuBancoAmazonia::AjustaTamanhoNossoNumero(TVozuTitulo* titulo) {
  const std::string nossoNumero = titulo->GetNossoNumero();
  const int tamanho = CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "");
  if (titulo->Carteira() == kCarteiraDistinta) return PadRight(nossoNumero, tamanho, ' ');
  return PadLeft(nossoNumero, tamanho, '0');
}

std::string TVozuBancoAmazonia::DigitoNossoNumero(TVozuTitulo* titulo) {
  const std::string digitos = OnlyNumber(titulo->GetNossoNumero());
  const std::string base = titulo->Carteira() == kCarteiraDistinta ? PadRight(digitos, TamanhoMaximoNossoNum, ' ')
                                                                   : PadLeft(digitos, TamanhoMaximoNossoNum, '0');
  const int resto = std::stoi(CalculaRestoModulo11(base));
  if (resto == 0) return "0";
  if (resto == 1) return "X";
  return std::to_string(11 - resto);
}

std::string TVozuBancoAmazonia::FormataNossoNumero(TVozuTitulo* titulo) {
  if (Cedente()->Convenio.size() == 4 && titulo->Carteira() != kCarteiraDistinta)
    return AjustaTamanhoNossoNumero(titulo) + "." + DigitoNossoNumero(titulo);
  return AjustaTamanhoNossoNumero(titulo);
}

std::string TVozuBancoAmazonia::FormataCodigoCedente(TVozuTitulo*) {
  const TVozuCedente* c = Cedente();
  return c->Agencia() + "-" + c->AgenciaDigito + " / " + std::to_string(vero::rtl::StrToInt64Def(c->Conta(), 0)) +
         "-" + c->ContaDigito;
}

std::string TVozuBancoAmazonia::ComporCampoLivre(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  if (titulo->Carteira() == kCarteiraDistinta) {
    // Branch and digit go as stored; a barcode that comes out of another
    // width is refused by the composition.
    return c->Agencia() + c->AgenciaDigito + vero::rtl::RightStr(OnlyNumber(titulo->GetNossoNumero()), 7) +
           FormatarData("ddmmyy", titulo->Vencimento()) + "00000000";
  }
  return PadLeft(OnlyNumber(c->Agencia()), TamanhoAgencia, '0') + PadLeft(OnlyNumber(c->AgenciaDigito), 1, '0') +
         PadLeft(OnlyNumber(c->Convenio), 4, '0') +
         PadLeft(OnlyNumber(titulo->GetNossoNumero()), TamanhoMaximoNossoNum, '0') + "8";
}

std::string TVozuBancoAmazonia::NomeArquivoRemessa() {
  const TVidoZizave* boleto = VidoZizave();
  if (!boleto->NomeArqRemessa.empty()) return JuntarCaminho(boleto->DirArqRemessa, boleto->NomeArqRemessa);
  const std::string radical =
      JuntarCaminho(boleto->DirArqRemessa, "VAN_AMZ" + FormatarData("yyyymmdd", vero::rtl::Now()) +
                                               PadLeft(Cedente()->CodigoCedente, 10, '0') +
                                               (boleto->LayoutRemessa == TVozuLayoutRemessa::c400 ? "_CNAB400REM"
                                                                                                   : "_CNAB240REM"));
  // Past the counter's three digits a name would repeat: stop there.
  for (int contador = 1; contador <= 999; ++contador) {
    const std::string nome = radical + "." + ZerosEsquerda(contador, 3);
    if (!vero::rtl::FileExists(nome)) return nome;
  }
  throw EVidoZizave("Nenhum nome livre para o arquivo de remessa em: " + boleto->DirArqRemessa);
}

std::string TVozuBancoAmazonia::MontarHeaderRemessa240(int numeroRemessa) {
  const TVozuCedente* c = Cedente();
  const TDateTime agora = vero::rtl::Now();
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(c->CNPJCPF());
  const std::string nome = TiraAcentos(c->Nome);
  const std::string arquivo = MontarRegistroCNAB(
      HeaderArquivo(), 240,
      {
          {"Banco", banco},
          {"TipoInscricao", CodigoTipoInscricao()},
          {"CNPJCPF", cnpjcpf},
          {"Convenio", OnlyNumber(c->Convenio)},
          {"Agencia", OnlyNumber(c->Agencia())},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NomeCedente", nome},
          {"DataGeracao", TValorCNAB::Data(agora)},
          {"HoraGeracao", FormatarData("hhnnss", agora)},
          {"NumeroRemessa", numeroRemessa},
          {"Ambiente", VidoZizave()->Homologacao ? "REMESSA-TESTE" : "REMESSA-PRODUCAO"},
      });
  const std::string lote = MontarRegistroCNAB(HeaderLote(), 240,
                                              {
                                                  {"Banco", banco},
                                                  {"TipoInscricao", CodigoTipoInscricao()},
                                                  {"CNPJCPF", cnpjcpf},
                                                  {"Convenio", OnlyNumber(c->Convenio)},
                                                  {"Agencia", OnlyNumber(c->Agencia())},
                                                  {"AgenciaDigito", FormataAgenciaDigito()},
                                                  {"Conta", c->Conta()},
                                                  {"ContaDigito", FormataContaDigito()},
                                                  {"NomeCedente", nome},
                                                  {"NumeroRemessa", numeroRemessa},
                                                  {"DataGravacao", TValorCNAB::Data(agora)},
                                              });
  return arquivo + kQuebraRegistroCNAB + lote;
}

std::string TVozuBancoAmazonia::MontarDetalheRemessa240(TVozuTitulo* titulo) {
  const TVozuCedente* c = Cedente();
  const TVozuSacado* s = titulo->Sacado();
  const TDateTime vencimento = titulo->Vencimento();

  const std::string ocorrencia = CodigoRemessaDoTipo(kCodigosRemessa, titulo->OcorrenciaOriginal()->Tipo, true, "01");
  // The document kind is replaced on the title itself, so a second
  // remittance writes the code again.
  for (const TEspecieCodigo& e : kEspecies)
    if (titulo->EspecieDoc == e.Especie) {
      titulo->EspecieDoc = std::string(e.Codigo);
      break;
    }
  std::string emissao;
  switch (c->ResponEmissao) {
    case TVozuResponEmissao::tbCliEmite: emissao = "22"; break;
    case TVozuResponEmissao::tbBancoEmite: emissao = "11"; break;
    case TVozuResponEmissao::tbBancoReemite: emissao = "41"; break;
    case TVozuResponEmissao::tbBancoNaoReemite: emissao = "52"; break;
    default: emissao = CodigoResponEmissao(); break;
  }

  std::string nossoNumero, digito;
  const int carteira = vero::rtl::StrToIntDef(Trim(titulo->Carteira()), 0);
  const bool numeradaPeloBanco = std::find(kCarteirasNumeradasPeloBanco.begin(), kCarteirasNumeradasPeloBanco.end(),
                                           carteira) != kCarteirasNumeradasPeloBanco.end();
  if (numeradaPeloBanco && c->ResponEmissao != TVozuResponEmissao::tbCliEmite &&
      NumeroOuZero(titulo->GetNossoNumero()) == 0) {
    nossoNumero = std::string(20, '0');
    digito = " ";
  } else {
    nossoNumero = AjustaTamanhoNossoNumero(titulo);
    const bool semDigito =
        CalculaTamanhoNossoNumero(titulo->Carteira(), nossoNumero, "") == 20 || c->Convenio.size() == 7;
    if (!semDigito) digito = DigitoNossoNumero(titulo);
  }
  nossoNumero = RemoveZerosEsquerda(nossoNumero);

  const bool mora = titulo->ValorMoraJuros > 0;
  const bool desconto = titulo->ValorDesconto > Currency{};
  const bool protesto = titulo->DataProtesto() > 0 && titulo->DataProtesto() > vencimento;
  const int64_t diasProtesto = protesto ? vero::rtl::DaysBetween(titulo->DataProtesto(), vencimento) : 0;
  const bool baixa = titulo->DataBaixa > 0 && titulo->DataBaixa > vencimento;
  const int64_t diasBaixa = baixa ? vero::rtl::DaysBetween(titulo->DataBaixa, vencimento) : 0;
  // Day counts that do not fit their fields would be cut to other counts.
  if (diasProtesto > 99)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de protesto de " + std::to_string(diasProtesto) +
                      " dias excede 99 dias");
  if (diasBaixa > 999)
    throw EVidoZizave("Título " + titulo->NumeroDocumento + ": prazo de baixa de " + std::to_string(diasBaixa) +
                      " dias excede 999 dias");
  std::string codigoBaixa;
  if (ocorrencia == "31" && baixa) codigoBaixa = "3";
  else if (!protesto || baixa) codigoBaixa = "1";
  else codigoBaixa = "2";

  const int indice = std::max(VidoZizave()->ListadeBoletos()->IndexOf(titulo), 0);
  const std::string banco = ZerosEsquerda(Numero, 3);

  const std::string p = MontarRegistroCNAB(
      SegmentoP(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 1},
          {"Ocorrencia", ocorrencia},
          {"Agencia", c->Agencia()},
          {"AgenciaDigito", FormataAgenciaDigito()},
          {"Conta", c->Conta()},
          {"ContaDigito", FormataContaDigito()},
          {"NossoNumero", PadLeft(nossoNumero + digito, 7, '0')},
          {"Carteira", std::to_string(carteira).substr(0, 1)},
          {"TipoDocumento", CodigoTipoDocumento()},
          {"EmissaoBoleto", emissao},
          {"NumeroDocumento", titulo->NumeroDocumento},
          {"Vencimento", TValorCNAB::Data(vencimento)},
          {"ValorDocumento", titulo->ValorDocumento()},
          {"AgenciaCobradora", c->Agencia()},
          {"DigitoAgenciaCobradora", FormataAgenciaDigito()},
          {"EspecieDoc", titulo->EspecieDoc},
          {"Aceite", CodigoAceite(titulo)},
          {"DataDocumento", TValorCNAB::Data(titulo->DataDocumento)},
          {"CodigoMora", mora ? "1" : "3"},
          {"DataMora", TValorCNAB::Data(mora ? titulo->DataMoraJuros : 0)},
          {"ValorMora", mora ? std::to_string(CentesimosCNAB(titulo->ValorMoraJuros)) : std::string("0")},
          {"CodigoDesconto", desconto ? (titulo->DataDesconto > 0 ? "1" : "3") : "0"},
          {"DataDesconto", TValorCNAB::Data(desconto ? titulo->DataDesconto : 0)},
          {"ValorDesconto", desconto ? titulo->ValorDesconto : Currency{}},
          {"ValorIOF", titulo->ValorIOF},
          {"ValorAbatimento", titulo->ValorAbatimento},
          {"SeuNumero", titulo->SeuNumero},
          {"CodigoProtesto", protesto ? (diasProtesto > 5 ? "1" : "2") : "3"},
          {"DiasProtesto", diasProtesto},
          {"CodigoBaixa", codigoBaixa},
          {"DiasBaixa", diasBaixa},
      });

  auto direita = [](const std::string& texto, int largura) { return PadLeft(TiraAcentos(texto), largura, ' '); };
  const std::string q = MontarRegistroCNAB(
      SegmentoQ(), 240,
      {
          {"Banco", banco},
          {"NumeroRegistro", 3 * indice + 2},
          {"Ocorrencia", ocorrencia},
          {"TipoInscricaoSacado", s->Pessoa == TVozuPessoa::pJuridica ? "2" : "1"},
          {"CNPJCPFSacado", OnlyCPFCNPJAlphaNum(s->CNPJCPF)},
          {"NomeSacado", direita(s->NomeSacado, 40)},
          {"EnderecoSacado", direita(EnderecoCNAB(s->Logradouro, s->Numero, s->Complemento), 40)},
          {"BairroSacado", direita(s->Bairro, 15)},
          {"CEPSacado", PadLeft(s->CEP, 8, ' ')},
          {"CidadeSacado", direita(s->Cidade, 15)},
          {"UFSacado", direita(s->UF, 2)},
      });

  const bool multa = titulo->PercentualMulta > 0;
  const std::string r =
      MontarRegistroCNAB(SegmentoR(), 240,
                         {
                             {"Banco", banco},
                             {"NumeroRegistro", 3 * indice + 3},
                             {"Ocorrencia", ocorrencia},
                             {"CodigoMulta", multa ? "2" : "0"},
                             {"DataMulta", TValorCNAB::Data(multa ? titulo->DataMoraJuros : 0)},
                             {"PercentualMulta",
                              multa ? std::to_string(CentesimosCNAB(titulo->PercentualMulta)) : std::string("0")},
                         });
  return p + kQuebraRegistroCNAB + q + kQuebraRegistroCNAB + r;
}

std::string TVozuBancoAmazonia::MontarTrailerRemessa240(const std::vector<std::string>& remessa) {
  const int titulos = std::max(static_cast<int>(remessa.size()) - 1, 0);
  const std::string banco = ZerosEsquerda(Numero, 3);
  const std::string lote =
      MontarRegistroCNAB(TrailerLote(), 240, {{"Banco", banco}, {"QtdeRegistros", 3 * titulos + 2}});
  const std::string arquivo = MontarRegistroCNAB(
      TrailerArquivo(), 240,
      {{"Banco", banco},
       {"QtdeRegistros", 3 * titulos + 4},
       {"QtdeContas", TamanhoMaximoNossoNum == 20 ? std::string("000003") : std::string(6, ' ')}});
  return lote + kQuebraRegistroCNAB + arquivo;
}

void TVozuBancoAmazonia::MontarHeaderRemessa400(int, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarDetalheRemessa400(TVozuTitulo*, std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}
void TVozuBancoAmazonia::MontarTrailerRemessa400(std::vector<std::string>&) {
  throw vero::rtl::Exception("CNAB 400 não implementado.");
}

void TVozuBancoAmazonia::ProcessarRetorno240(const std::vector<std::string>& retorno) {
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = PadraoCNAB(TRegistroPadraoCNAB::HeaderArquivo240);
  const TLayoutCNAB pT = PadraoCNAB(TRegistroPadraoCNAB::SegmentoT);
  const TLayoutCNAB pU = PadraoCNAB(TRegistroPadraoCNAB::SegmentoU);
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  boleto->DataArquivo = LerDataCNAB(pH, "DataGeracao", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroRemessa", l0));
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string cnpjcpf = OnlyCPFCNPJAlphaNum(LerCampoCNAB(pH, "CNPJCPF", l0));
  const std::string convenio = Trim(RemoveZerosEsquerda(LerCampoCNAB(pH, "Convenio", l0)));

  if (!boleto->LeCedenteRetorno && cnpjcpf != OnlyCPFCNPJAlphaNum(c->CNPJCPF()))
    throw EVidoZizave("CNPJ\\CPF do arquivo inválido");
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetCNPJCPF(cnpjcpf);
    c->Convenio = convenio;
    c->SetAgencia(Trim(LerCampoCNAB(pH, "Agencia", l0)));
    c->AgenciaDigito = Trim(LerCampoCNAB(pH, "AgenciaDigito", l0));
    c->SetConta(Trim(LerCampoCNAB(pH, "Conta", l0)));
    c->ContaDigito = Trim(LerCampoCNAB(pH, "ContaDigito", l0));
  }
  c->SetTipoInscricao(LerNumeroCNAB(pH, "TipoInscricao", l0) == 1 ? TVozuPessoaCedente::pFisica
                                                            : TVozuPessoaCedente::pJuridica);

  boleto->ListadeBoletos()->Clear();
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = 20;

  TVozuTitulo* titulo = nullptr;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    if (LerCampoCNAB(pT, "TipoRegistro", l) != "3") continue;
    const std::string segmento = LerCampoCNAB(pT, "Segmento", l);
    if (segmento == "T") {
      titulo = boleto->CriarTituloNaLista();
      titulo->SeuNumero = TextoRetornoCNAB(LerCampoCNAB(pT, "SeuNumero", l));
      titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(pT, "NumeroDocumento", l));
      titulo->SetCarteira(LerCampoCNAB(pT, "Carteira", l));
      if (LerCampoCNAB(pT, "Vencimento", l) != "00000000") titulo->SetVencimento(LerDataCNAB(pT, "Vencimento", l));
      titulo->SetValorDocumento(LerValorCNAB(pT, "ValorDocumento", l));
      // The field ends at 57 whatever the agreement: past it lie the
      // carteira and the document number.
      const int posicao = c->Convenio.size() == 6 ? 44 : 38;
      titulo->SetNossoNumero(CampoLinha(l, posicao, std::min(posicao + TamanhoMaximoNossoNum - 1, 57)));
      titulo->ValorDespesaCobranca = LerValorCNAB(pT, "ValorDespesaCobranca", l);
      titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(NumeroEstrito(LerCampoCNAB(pT, "Ocorrencia", l)));
      const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
      for (int de = 214; de <= 222; de += 2) {
        const std::string motivo = CampoLinha(l, de, de + 1);
        if (Trim(motivo).empty()) continue;
        const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
        titulo->MotivoRejeicaoComando.push_back(motivo);
        titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
      }
    } else if (segmento == "U" && titulo != nullptr) {
      titulo->ValorMoraJuros = LerValorCNAB(pU, "ValorMoraJuros", l).ToDouble();
      titulo->ValorDesconto = LerValorCNAB(pU, "ValorDesconto", l);
      titulo->ValorAbatimento = LerValorCNAB(pU, "ValorAbatimento", l);
      titulo->ValorIOF = LerValorCNAB(pU, "ValorIOF", l);
      titulo->ValorRecebido = LerValorCNAB(pU, "ValorPago", l);
      titulo->ValorOutrasDespesas = LerValorCNAB(pU, "ValorOutrasDespesas", l);
      titulo->ValorOutrosCreditos = LerValorCNAB(pU, "ValorOutrosCreditos", l);
      if (LerCampoCNAB(pU, "DataOcorrencia", l) != "00000000")
        titulo->DataOcorrencia = LerDataCNAB(pU, "DataOcorrencia", l);
      if (LerCampoCNAB(pU, "DataCredito", l) != "00000000") titulo->DataCredito = LerDataCNAB(pU, "DataCredito", l);
    }
  }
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
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::HeaderRetorno400, kDifHeaderRetorno400};
  return t;
}

constexpr TDiferencaCNAB kDifDetalheRetorno400[] = {
    TrocarCampo({"DataCredito", 176, 6, F::Data}),
    TrocarCampo({"ValorDespesaCobranca", 182, 7, F::Centavos}),
    IncluirCampo({"Carteira", 107, 2, F::Numero}),
};
TLayoutCNAB DetalheRetorno400() {
  static const TLayoutBancoCNAB t{"Amazonia", TRegistroPadraoCNAB::DetalheRetorno400, kDifDetalheRetorno400};
  return t;
}
}  // namespace

void TVozuBancoAmazonia::ProcessarRetorno400(const std::vector<std::string>& retorno) {
  if (Trim(Cedente()->Convenio).size() > 6)
    ProcessarRetorno400Convenio7(retorno);
  else
    ProcessarRetorno400Convenio6(retorno);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, false);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno) {
  ProcessarRetorno400Convenio(retorno, true);
}

void TVozuBancoAmazonia::ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7) {
  TRestaurarTamanhoNossoNum restaurar{*this, kTamanhoNossoNumero};
  TamanhoMaximoNossoNum = convenio7 ? 20 : 11;
  TVidoZizave* boleto = VidoZizave();
  TVozuCedente* c = Cedente();
  const std::string& l0 = retorno.at(0);
  const TLayoutCNAB pH = HeaderRetorno400();
  const TLayoutCNAB pD = DetalheRetorno400();
  ConfereNumeroBancoRetorno(LerCampoCNAB(pH, "Banco", l0));

  const std::string agencia = Trim(LerCampoCNAB(pH, "Agencia", l0));
  const std::string agenciaDigito = LerCampoCNAB(pH, "AgenciaDigito", l0);
  const std::string conta = Trim(LerCampoCNAB(pH, "Conta", l0));
  const std::string contaDigito = LerCampoCNAB(pH, "ContaDigito", l0);
  const std::string nome = LerTextoCNAB(pH, "NomeCedente", l0);
  const std::string codigo = Trim(convenio7 ? LerCampoCNAB(pH, "Convenio7", l0) : LerCampoCNAB(pH, "Convenio", l0));
  boleto->DataArquivo = LerDataCNAB(pH, "DataGravacao", l0);
  boleto->NumeroArquivo = static_cast<int>(LerNumeroCNAB(pH, "NumeroArquivo", l0));

  ConfereCedenteRetorno(agencia, conta, "", false);
  if (boleto->LeCedenteRetorno) {
    c->Nome = nome;
    c->SetAgencia(agencia);
    c->AgenciaDigito = agenciaDigito;
    c->SetConta(conta);
    c->ContaDigito = contaDigito;
    c->CodigoCedente = codigo;
    c->Convenio = codigo;
  }
  boleto->ListadeBoletos()->Clear();

  // Each reader takes its fields from its own positions.
  const int seuNumero = convenio7 ? 39 : 38;
  const int motivoDe = convenio7 ? 87 : 81;
  const int nossoDe = convenio7 ? 71 : 63;
  const int nossoAte = convenio7 ? 80 : 73;
  for (size_t i = 1; i + 1 < retorno.size(); ++i) {
    const std::string& l = retorno[i];
    const std::string tipoRegistro = LerCampoCNAB(pD, "TipoRegistro", l);
    if (tipoRegistro != "1" && !(convenio7 && tipoRegistro == "7")) continue;
    TVozuTitulo* titulo = boleto->CriarTituloNaLista();
    titulo->SeuNumero = TextoRetornoCNAB(CampoLinha(l, seuNumero, seuNumero + 24));
    titulo->NumeroDocumento = TextoRetornoCNAB(LerCampoCNAB(pD, "NumeroDocumento", l));
    const std::string campoOcorrencia = LerCampoCNAB(pD, "Ocorrencia", l);
    const int ocorrencia = static_cast<int>(NumeroOuZero(campoOcorrencia));
    titulo->OcorrenciaOriginal()->Tipo = TipoOcorrenciaDoCodigo(ocorrencia);
    const TVozuTipoOcorrencia tipo = titulo->OcorrenciaOriginal()->Tipo;
    if (std::find(kOcorrenciasLiquidacao400.begin(), kOcorrenciasLiquidacao400.end(), ocorrencia) !=
        kOcorrenciasLiquidacao400.end()) {
      titulo->CodigoLiquidacao = convenio7 ? campoOcorrencia : std::to_string(ocorrencia);
      titulo->CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(tipo);
    }
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      // A reason that is no number reads as 0 rather than stopping the read.
      const std::string motivo = CampoLinha(l, motivoDe, motivoDe + 1);
      const std::string texto = DescricaoMotivoRejeicao(tipo, NumeroEstrito(motivo));
      titulo->MotivoRejeicaoComando.push_back(motivo);
      titulo->DescricaoMotivoRejeicaoComando.push_back(texto.empty() ? motivo : texto);
    }
    titulo->DataOcorrencia = LerDataCNAB(pD, "DataOcorrencia", l);
    titulo->SetVencimento(LerDataCNAB(pD, "Vencimento", l));
    titulo->SetValorDocumento(LerValorCNAB(pD, "ValorDocumento", l));
    titulo->ValorIOF = LerValorCNAB(pD, "ValorIOF", l);
    titulo->ValorAbatimento = LerValorCNAB(pD, "ValorAbatimento", l);
    titulo->ValorDesconto = LerValorCNAB(pD, "ValorDesconto", l);
    titulo->ValorRecebido = LerValorCNAB(pD, "ValorRecebido", l);
    titulo->ValorMoraJuros = LerValorCNAB(pD, "ValorMoraJuros", l).ToDouble();
    titulo->ValorOutrosCreditos = LerValorCNAB(pD, "ValorOutrosCreditos", l);
    titulo->SetCarteira(LerCampoCNAB(pD, "Carteira", l));
    titulo->SetNossoNumero(CampoLinha(l, nossoDe, nossoAte));
    titulo->ValorDespesaCobranca = LerValorCNAB(pD, "ValorDespesaCobranca", l);
    titulo->ValorOutrasDespesas = LerValorCNAB(pD, "ValorOutrasDespesas", l);
    if (LerNumeroCNAB(pD, "DataCredito", l) != 0) titulo->DataCredito = LerDataCNAB(pD, "DataCredito", l);
  }
}

TVozuTipoOcorrencia TVozuBancoAmazonia::TipoOcorrenciaDoCodigo(int codigo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), codigo);
  return o != nullptr ? o->Tipo : T::toRetornoOutrasOcorrencias;
}

std::string TVozuBancoAmazonia::CodigoDoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const TOcorrenciaCNAB* o = OcorrenciaDoTipo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa), tipo);
  return o != nullptr ? ZerosEsquerda(o->Codigo, 2) : std::string();
}

std::string TVozuBancoAmazonia::DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) {
  const std::string codigo = CodigoDoTipoOcorrencia(tipo);
  const TOcorrenciaCNAB* o = OcorrenciaDoCodigo(OcorrenciasRetorno(VidoZizave()->LayoutRemessa),
                                                codigo.empty() ? 0 : std::stoi(codigo));
  return std::string(o != nullptr ? o->Texto : std::string_view());
}

std::string TVozuBancoAmazonia::DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) {
  for (const TMotivosDe& m : kMotivosCompartilhados)
    if (m.Tipo == tipo) tipo = m.Lista;
  const TMotivoCNAB* m = MotivoDoCodigo(kMotivos, tipo, std::to_string(motivo));
  return m != nullptr ? std::string(m->Texto) : std::string();
}

}  // namespace vero::boleto
