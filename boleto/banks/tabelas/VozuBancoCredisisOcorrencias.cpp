// CrediSIS's occurrence and reason tables, texts as the bank publishes them
// (their own code prefixes, dashes and typos included).

#include "boleto/banks/tabelas/VozuBancoCredisisOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// These texts separate number and words with a spaced en dash, while kRetorno400 uses a plain
// hyphen, so code that cuts the prefix off at "-" would work for one layout and not for the other.
// Take the number from the first field instead. The layouts also disagree on meaning: 15 is a
// payment waiver here and a settlement at the notary there, 28 is a tariff debit here and the
// upkeep of an overdue title there, and a cheque awaiting clearing is 50 here and 46 there.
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
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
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

// Code 3 stands in two rows, and the direction mark keeps them apart. Reading a 3 gives
// toRetornoComandoRecusado, while the S::Escrita row serves the way from toRetornoRegistroRecusado
// back to code 3. Its text is empty because it is not meant for reading. Without the mark, code 3
// would have two possible kinds, and the reasons depend on that choice: kRecusado400 files them
// under toRetornoComandoRecusado, and kMotivos400 has none under toRetornoRegistroRecusado.
constexpr TOcorrenciaCNAB kRetorno400[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado"},
    // A refused registration is reported with the refused-command code.
    {3, T::toRetornoRegistroRecusado, "", S::Escrita},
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
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {20, T::toRetornoDebitoEmConta, "20-Débito em Conta"},
    {21, T::toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {22, T::toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {23, T::toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório"},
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
    {44, T::toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
    {46, T::toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {72, T::toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {96, T::toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {97, T::toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {98, T::toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};

// Reasons both layouts share; they take precedence over a layout's own, so
// they come first in each layout's table. Code 15 of a write-off reads
// differently in each layout.
#define VERO_MOTIVOS_BAIXA(texto15)                                                          \
  {T::toRetornoBaixaAutomatica, "00", "00-Solicitada pelo cliente"},                         \
      {T::toRetornoBaixaAutomatica, "14", "14-Protestado"},                                  \
      {T::toRetornoBaixaAutomatica, "15", texto15},                                          \
      {T::toRetornoBaixaAutomatica, "18", "18-Por alteração de carteira"},                   \
      {T::toRetornoBaixaAutomatica, "19", "19-Débito automático"},                           \
      {T::toRetornoBaixaAutomatica, "31", "31-Liquidado anteriormente"},                     \
      {T::toRetornoBaixaAutomatica, "32", "32-Habilitado em processo"},                      \
      {T::toRetornoBaixaAutomatica, "33", "33-Incobrável por nosso intermédio"},             \
      {T::toRetornoBaixaAutomatica, "34", "34-Transferido para créditos em liquidação"},     \
      {T::toRetornoBaixaAutomatica, "46", "46-Por alteração da variação"},                   \
      {T::toRetornoBaixaAutomatica, "47", "47-Por alteração da variação"},                   \
      {T::toRetornoBaixaAutomatica, "51", "51-Acerto"},                                      \
      {T::toRetornoBaixaAutomatica, "90", "90-Baixa automática"}

// Expands to 13 rows under toRetornoBaixaAutomatica, where the macro argument fills in the text of
// code "15" alone. In this layout "14" and "15" both say that the title was protested. A CNAB 400
// return of code 9 with reason "15" therefore shows "15-Protestado". A reason added to the macro
// reaches both layouts at once.
constexpr TMotivoCNAB kBaixa400[] = {VERO_MOTIVOS_BAIXA("15-Protestado")};
// The same 13 codes for CNAB 240, where reason "15" of a write-off means that the title was
// deleted. This kind also receives rows from kLiquidacao240, which uses "01" to "13" and "30". The
// two sets do not overlap today. Because these rows come earlier in kMotivos240, a code added here
// that is also in that range would hide the settlement text for write-offs.
constexpr TMotivoCNAB kBaixa240[] = {VERO_MOTIVOS_BAIXA("15-Título Excluído")};
#undef VERO_MOTIVOS_BAIXA

// Both layouts can share these rows because code 2 means toRetornoRegistroConfirmado in each of
// their return tables. Codes "00" and "18" also occur among the write-off reasons, and the kind
// tells them apart: "00" is "00-Por meio magnético" for a confirmed entry but "00-Solicitada pelo
// cliente" for a write-off. A lookup by code alone would mix them up.
constexpr TMotivoCNAB kEntrada[] = {
    {T::toRetornoRegistroConfirmado, "00", "00-Por meio magnético"},
    {T::toRetornoRegistroConfirmado, "11", "11-Por via convencional"},
    {T::toRetornoRegistroConfirmado, "16", "16-Por alteração do código do cedente"},
    {T::toRetornoRegistroConfirmado, "17", "17-Por alteração da variação"},
    {T::toRetornoRegistroConfirmado, "18", "18-Por alteração de carteira"},
};

// Filed under toRetornoComandoRecusado because that is the kind code 3 is read as in CNAB 400.
// Filed under toRetornoRegistroRecusado, as in the CNAB 240 list, they would not be found for a
// return that was read. Reason codes are two-character strings, so the leading zero counts: "08"
// matches and "8" would not. The list runs from "01" to "77", then "80" to "84" and "99"; the
// codes between have no text. Some texts have an en dash after the number, so the prefix should
// not be parsed.
constexpr TMotivoCNAB kRecusado400[] = {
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
};

// Yields seven rows for the kind passed in, with no row for "06" or "08". The last row has no
// trailing comma, since the caller writes the comma between two uses. The macro is undefined right
// after the table so that the name cannot leak into later code.
#define VERO_LIQUIDACAO_400(tipo)                                                             \
  {tipo, "01", "01-Liquidação normal"}, {tipo, "02", "02-Liquidação parcial"},                \
      {tipo, "03", "03-Liquidação por saldo"}, {tipo, "04", "04-Liquidação com cheque a compensar"}, \
      {tipo, "05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},               \
      {tipo, "07", "07-Liquidação na apresentação"}, {tipo, "09", "09-Liquidação em cartório"}
// Five settlement kinds with seven reasons each give 35 rows. The rows are repeated per kind
// because kOcorrenciasCredisis sets no MotivosCompartilhados, which Caixa's SICOB tables use to
// let one kind read another's reasons. For example, a return of code 8 is read as
// toRetornoLiquidadoSaldoRestante, and its reason "03" gives "03-Liquidação por saldo". A new
// settlement kind in kRetorno400 needs its own line here, or its reasons will have no text.
constexpr TMotivoCNAB kLiquidacao400[] = {
    VERO_LIQUIDACAO_400(T::toRetornoLiquidado),
    VERO_LIQUIDACAO_400(T::toRetornoLiquidadoEmCartorio),
    VERO_LIQUIDACAO_400(T::toRetornoLiquidadoPorConta),
    VERO_LIQUIDACAO_400(T::toRetornoLiquidadoSaldoRestante),
    VERO_LIQUIDACAO_400(T::toRetornoLiquidadoSemRegistro),
};
#undef VERO_LIQUIDACAO_400

// Code 72 of kRetorno400 leads to the first kind, so a 72 with reason "52" shows "52-Reembolso de
// título vendor ou descontado". The two texts are repeated under a second kind and should be
// edited in pairs. Reason "00" also exists for write-offs and confirmed entries, again told apart
// by kind.
constexpr TMotivoCNAB kTipoCobranca400[] = {
    {T::toRetornoTipoCobrancaAlterado, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTipoCobrancaAlterado, "52", "52-Reembolso de título vendor ou descontado"},
    {T::toRetornoTituloPagoEmCheque, "00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {T::toRetornoTituloPagoEmCheque, "52", "52-Reembolso de título vendor ou descontado"},
};

// CNAB 240 reads code 3 as toRetornoRegistroRecusado, hence the other kind than in kRecusado400.
// The numbers are not interchangeable between the layouts either: reason "08" is "Nosso numero
// invalido" here and "08-Valor do título/apólice inválido" there. These texts have no number in
// front, so a screen or log that needs the code must print it from the code field. The list covers
// "01" to "67" without a gap, plus "88" and "99".
constexpr TMotivoCNAB kRecusado240[] = {
    {T::toRetornoRegistroRecusado, "01", "Codigo do banco invalido"},
    {T::toRetornoRegistroRecusado, "02", "Codigo do registro detalhe invalido"},
    {T::toRetornoRegistroRecusado, "03", "Codigo do segmento invalido"},
    {T::toRetornoRegistroRecusado, "04", "Codigo do movimento nao permitido para carteira"},
    {T::toRetornoRegistroRecusado, "05", "Codigo de movimento invalido"},
    {T::toRetornoRegistroRecusado, "06", "Tipo/numero de inscricao do cedente Invalidos"},
    {T::toRetornoRegistroRecusado, "07", "Agencia/Conta/DV invalido"},
    {T::toRetornoRegistroRecusado, "08", "Nosso numero invalido"},
    {T::toRetornoRegistroRecusado, "09", "Nosso numero duplicado"},
    {T::toRetornoRegistroRecusado, "10", "Carteira invalida"},
    {T::toRetornoRegistroRecusado, "11", "Forma de cadastramento do titulo invalido"},
    {T::toRetornoRegistroRecusado, "12", "Tipo de documento invalido"},
    {T::toRetornoRegistroRecusado, "13", "Identificacao da emissao do bloqueto invalida"},
    {T::toRetornoRegistroRecusado, "14", "Identificacao da distribuicao do bloqueto invalida"},
    {T::toRetornoRegistroRecusado, "15", "Caracteristicas da cobranca incompativeis"},
    {T::toRetornoRegistroRecusado, "16", "Data de vencimento invalida"},
    {T::toRetornoRegistroRecusado, "17", "Data de vencimento anterior a data de emissao"},
    {T::toRetornoRegistroRecusado, "18", "Vencimento fora do prazo de operacao"},
    {T::toRetornoRegistroRecusado, "19", "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {T::toRetornoRegistroRecusado, "20", "Valor do titulo invalido"},
    {T::toRetornoRegistroRecusado, "21", "Especie do titulo invalida"},
    {T::toRetornoRegistroRecusado, "22", "Especie nao permitida para a carteira"},
    {T::toRetornoRegistroRecusado, "23", "Aceite invalido"},
    {T::toRetornoRegistroRecusado, "24", "Data da emissao invalida"},
    {T::toRetornoRegistroRecusado, "25", "Data da emissao posterior a data"},
    {T::toRetornoRegistroRecusado, "26", "Codigo de juros de mora invalido"},
    {T::toRetornoRegistroRecusado, "27", "Valor/Taxa de juros de mora invalido"},
    {T::toRetornoRegistroRecusado, "28", "Codigo do desconto invalido"},
    {T::toRetornoRegistroRecusado, "29", "Valor do desconto maior ou igual ao valor do titulo "},
    {T::toRetornoRegistroRecusado, "30", "Desconto a conceder nao confere"},
    {T::toRetornoRegistroRecusado, "31", "Concessao de desconto - ja existe desconto anterior"},
    {T::toRetornoRegistroRecusado, "32", "Valor do IOF invalido"},
    {T::toRetornoRegistroRecusado, "33", "Valor do abatimento invalido"},
    {T::toRetornoRegistroRecusado, "34", "Valor do abatimento maior ou igual ao valor do titulo"},
    {T::toRetornoRegistroRecusado, "35", "Abatimento a conceder nao confere"},
    {T::toRetornoRegistroRecusado, "36", "Concessao de abatimento - ja existe abatimento anterior"},
    {T::toRetornoRegistroRecusado, "37", "Codigo para protesto invalido"},
    {T::toRetornoRegistroRecusado, "38", "Prazo para protesto invalido"},
    {T::toRetornoRegistroRecusado, "39", "Pedido de protesto nao permitido para o titulo"},
    {T::toRetornoRegistroRecusado, "40", "Titulo com ordem de protesto emitida"},
    {T::toRetornoRegistroRecusado, "41", "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {T::toRetornoRegistroRecusado, "42", "Codigo para baixa/devolucao invalido"},
    {T::toRetornoRegistroRecusado, "43", "Prazo para baixa/devolucao invalido"},
    {T::toRetornoRegistroRecusado, "44", "Codigo da moeda invalido"},
    {T::toRetornoRegistroRecusado, "45", "Nome do sacado nao informado"},
    {T::toRetornoRegistroRecusado, "46", "Tipo/numero de inscricao do sacado invalidos"},
    {T::toRetornoRegistroRecusado, "47", "Endereco do sacado nao informado"},
    {T::toRetornoRegistroRecusado, "48", "CEP invalido"},
    {T::toRetornoRegistroRecusado, "49", "CEP sem praca de cobranca /nao localizado"},
    {T::toRetornoRegistroRecusado, "50", "CEP referente a um Banco Correspondente"},
    {T::toRetornoRegistroRecusado, "51", "CEP incompativel com a unidade da federacao"},
    {T::toRetornoRegistroRecusado, "52", "Unidade da federacao invalida"},
    {T::toRetornoRegistroRecusado, "53", "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {T::toRetornoRegistroRecusado, "54", "Sacador/Avalista nao informado"},
    {T::toRetornoRegistroRecusado, "55", "Nosso numero no Banco Correspondente nao informado"},
    {T::toRetornoRegistroRecusado, "56", "Codigo do Banco Correspondente nao informado"},
    {T::toRetornoRegistroRecusado, "57", "Codigo da multa invalido"},
    {T::toRetornoRegistroRecusado, "58", "Data da multa invalida"},
    {T::toRetornoRegistroRecusado, "59", "Valor/Percentual da multa invalido"},
    {T::toRetornoRegistroRecusado, "60", "Movimento para titulo nao cadastrado"},
    {T::toRetornoRegistroRecusado, "61", "Alteracao da agencia cobradora/dv invalida"},
    {T::toRetornoRegistroRecusado, "62", "Tipo de impressao invalido"},
    {T::toRetornoRegistroRecusado, "63", "Entrada para titulo ja cadastrado"},
    {T::toRetornoRegistroRecusado, "64", "Numero da linha invalido"},
    {T::toRetornoRegistroRecusado, "65", "Codigo do banco para debito invalido"},
    {T::toRetornoRegistroRecusado, "66", "Agencia/conta/DV para debito invalido"},
    {T::toRetornoRegistroRecusado, "67", "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {T::toRetornoRegistroRecusado, "88", "Arquivo em duplicidade"},
    {T::toRetornoRegistroRecusado, "99", "Contrato inexistente"},
};

// Makes 14 rows for one kind, "01" to "13" and then "30", with texts that carry no number. Their
// meanings are not those of the CNAB 400 macro: "01" is a settlement by balance here and a normal
// settlement there, where balance is "03". Each line but the last ends in a backslash. Do not put
// a line comment inside, because the lines are spliced before comments are removed and the rest of
// the definition would vanish into it.
#define VERO_LIQUIDACAO_240(tipo)                                                                      \
  {tipo, "01", "Por saldo"}, {tipo, "02", "Parcial"}, {tipo, "03", "No proprio banco"},                \
      {tipo, "04", "Compensacao eletronica"}, {tipo, "05", "Compensacao convencional"},                \
      {tipo, "06", "Por meio eletronico"}, {tipo, "07", "Apos feriado local"}, {tipo, "08", "Em cartorio"}, \
      {tipo, "09", "Comandada banco"}, {tipo, "10", "Comandada cliente arquivo"},                      \
      {tipo, "11", "Comandada cliente on-line"}, {tipo, "12", "Decurso prazo - cliente"},              \
      {tipo, "13", "Decurso prazo - banco"}, {tipo, "30", "Liquidação no Guichê de Caixa em cheque"}
// Unlike the CNAB 400 list, this one includes toRetornoBaixaAutomatica, so a CNAB 240 write-off
// draws its reasons from two places. Code 9 with reason "10" gives "Comandada cliente arquivo"
// from here, while code 9 with reason "15" gives "15-Título Excluído" from kBaixa240. Code 17 is
// read as toRetornoLiquidadoSemRegistro and so gets the settlement reasons too. Three kinds with
// 14 rows each make 42.
constexpr TMotivoCNAB kLiquidacao240[] = {
    VERO_LIQUIDACAO_240(T::toRetornoBaixaAutomatica),
    VERO_LIQUIDACAO_240(T::toRetornoLiquidado),
    VERO_LIQUIDACAO_240(T::toRetornoLiquidadoSemRegistro),
};
#undef VERO_LIQUIDACAO_240

// Joined into kMotivos240 alone, because kRetorno400 has no row of kind toRetornoDebitoTarifas. In
// CNAB 240 that kind is code 28, so a 28 with reason "04" shows "04-Tarifa de Protesto". The codes
// "01" to "20" repeat numbers used for refusals and settlements, which does no harm as long as the
// kind is part of the lookup. All twenty are written out here, whereas Caixa's SICOB table derives
// its tariffs from the common CNAB list.
constexpr TMotivoCNAB kTarifas240[] = {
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

// Turns a built-in array into a std::array of the same length so that it can be handed to Juntar
// along with the results of SobTipo. Taking the array by reference lets the compiler deduce N from
// the argument, for instance 5 for kEntrada; a pointer parameter would lose the length. Being
// constexpr, it can run while the two constexpr tables below are initialised.
template <std::size_t N>
constexpr std::array<TMotivoCNAB, N> Lista(const TMotivoCNAB (&lista)[N]) {
  // The empty braces value-initialise all N rows before the loop replaces them. TMotivoCNAB must
  // therefore stay default-constructible and assignable in a constant expression, or the tables
  // below stop compiling.
  std::array<TMotivoCNAB, N> saida{};
  // Rows are copied one by one because a std::array cannot be initialised from a built-in array
  // variable. The index is kept, so the order of the source list survives, which matters where an
  // earlier row wins over a later one with the same kind and code.
  for (std::size_t i = 0; i < N; ++i) saida[i] = lista[i];
  // Returned by value with every row filled: the loop ends at N, the length of both arrays, so
  // neither is read or written past its end.
  return saida;
}

// The shared write-off rows (also under the other two write-off kinds)
// and the entry rows first: a code found there wins over the layout's.
constexpr auto kMotivos400 = Juntar(Lista(kBaixa400), SobTipo<T::toRetornoBaixaSolicitada>(kBaixa400),
                                    SobTipo<T::toRetornoDebitoEmConta>(kBaixa400), Lista(kEntrada),
                                    Lista(kRecusado400), Lista(kLiquidacao400), Lista(kTipoCobranca400));
// Same order as the CNAB 400 table, with this layout's own write-offs, refusals, settlements and
// tariffs. The 13 write-off rows appear under three kinds, which gives 39; with 5 entries, 69
// refusals, 42 settlements and 20 tariffs the table has 175 rows. No pair of kind and code occurs
// twice at present, so the order starts to matter once a list gains a pair that another already
// has. SobTipo takes the new kind as a template argument and leaves kBaixa240 itself unchanged.
constexpr auto kMotivos240 = Juntar(Lista(kBaixa240), SobTipo<T::toRetornoBaixaSolicitada>(kBaixa240),
                                    SobTipo<T::toRetornoDebitoEmConta>(kBaixa240), Lista(kEntrada),
                                    Lista(kRecusado240), Lista(kLiquidacao240), Lista(kTarifas240));
}  // namespace

// Ties each layout's return table to the reason table built for it. The two must stay paired,
// since the kinds found by the first are the keys of the second: with kMotivos240 in place of
// kMotivos400, a refused command read from CNAB 400 would find no reason. Members not named here,
// among them RemessaDoCodigo and RetornoDesconhecido, keep their defaults. The value of
// CodigoDesconhecido, "02", is also the code of a confirmed entry in both return tables, so a file
// that contains it does not show which of the two was meant.
const TOcorrenciasBanco kOcorrenciasCredisis{
    .Retorno240 = kRetorno240,
    .Retorno400 = kRetorno400,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos240,
    .Motivos400 = kMotivos400,
};

}  // namespace vero::boleto
