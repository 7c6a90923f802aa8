// Banco Original's tables. The occurrence texts and the numeric reasons are
// the bank's own, as published (the en dashes of 02 and 03, the trailing
// blanks of reasons 36 and 42, "es1ipulada" and "protestol" kept). Of the
// letter reasons of a refused entry only AA, AY, CE, DM, G1, HD and JI are
// published; the other letter texts are our wording, marked "ours".

#include "boleto/banks/tabelas/VozuBancoOriginalOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// Codes 20, 97 and 98 read as the kind of the code before them, whose text
// stands for all of them.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, T::toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03–Entrada Rejeitada"},
    {5, T::toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    {19, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "", L::Leitura},
    {22, T::toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
    {40, T::toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, T::toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {97, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "", L::Leitura},
    {98, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "", L::Leitura},
    {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// First half of the key of a reason row: the kind that kRetorno gives for return code 15. The same
// reason code means different things under different kinds, so the kind can't be dropped. For
// example, "06" under kBaixa is a write-off request for a title not registered in the system,
// while "06" under kEntrada is an invalid bank code. Likewise "08" is a title in float here and a
// payer's name not informed there. This group has just 05, 06 and 08, so a write-off refused with
// another code, say "07", finds no row in kMotivos.
constexpr T kBaixa = T::toRetornoBaixaRejeitada;
// The kind that kRetorno gives for return code 16. Its reasons overlap those of a refused entry,
// but the two lists are independent. "20" is a free field not informed here and a non-numeric IOF
// value under kEntrada, while "14" and "26" have the same text in both. Even where the meaning is
// close the wording can differ: "AI" reads "Nossa carteira inválida" here and "Carteira inválida"
// under kEntrada. A correction to one group therefore must not be copied to the other without
// checking that row. No row of this group is marked "ours".
constexpr T kInstrucao = T::toRetornoInstrucaoRejeitada;
// The kind that kRetorno gives for return code 3, the refused entry. The short name says only
// "entrada", but the confirmed entry, code 2, is a different kind, toRetornoRegistroConfirmado,
// and has no reasons in this table. All the rows marked "ours" belong to this group. Codes 25 and
// 60 both concern an invalid CNPJ or CPF of the payer and must stay apart: the text of 25 says
// accepted with restrictions, that of 60 says the title was refused.
constexpr T kEntrada = T::toRetornoRegistroRecusado;

// The pair of kind and code identifies a row, and no pair repeats, so the order of rows does not
// affect which one an exact match finds. Codes are strings because letters and digits mix and the
// leading zero counts: "05" is not "5". Each text already begins with its code and " - ", so a
// caller that adds the code would show it twice. In both rows for 57 the adjacent literals join
// into one string, and the blank ending the first keeps "protesto" and "inválido" apart. The blank
// kept at the end of 36 is on the kEntrada row only.
constexpr TMotivoCNAB kMotivos[] = {
    {kBaixa, "05", "05 - Solicitação de baixa para título já baixado ou liquidado"},
    {kBaixa, "06", "06 - Solicitação de baixa para título não registrado no sistema"},
    {kBaixa, "08", "08 - Solicitação de baixa para título em float"},

    {kInstrucao, "04", "04 - Data de vencimento não numérica ou inválida"},
    {kInstrucao, "05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {kInstrucao, "14", "14 - Registro em duplicidade"},
    {kInstrucao, "19", "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {kInstrucao, "20", "20 - Campo livre não informado"},
    {kInstrucao, "21", "21 - Título não registrado no sistema"},
    {kInstrucao, "22", "22 - Título baixado ou liquidado"},
    {kInstrucao, "26", "26 - Espécie de documento inválida"},
    {kInstrucao, "27", "27 - Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {kInstrucao, "28", "28 - Título tem instrução de cartório ativa"},
    {kInstrucao, "29", "29 - Título não tem instrução de carteira ativa"},
    {kInstrucao, "30", "30 - Existe instrução de não protestar, ativa para o título"},
    {kInstrucao, "36", "36 - Valor de permanência (mora) não numérico"},
    {kInstrucao, "37", "37 - Título Descontado – Instrução não permitida para a carteira"},
    {kInstrucao, "38",
     "38 - Valor do abatimento não numérico ou maior que a soma do valor do título permanência + multa"},
    {kInstrucao, "39", "39 - Título em cartório"},
    {kInstrucao, "40", "40 - Instrução recusada – Reprovado no Represamento para Análise"},
    {kInstrucao, "44", "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {kInstrucao, "51", "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {kInstrucao, "53", "53 - Prazo de vencimento do título excede ao da contratação"},
    {kInstrucao, "57",
     "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido"},
    {kInstrucao, "AA", "AA - Serviço de cobrança inválido"},
    {kInstrucao, "AE", "AE - Título não possui abatimento"},
    {kInstrucao, "AG", "AG - Movimento não permitido – Título à vista ou contra apresentação"},
    {kInstrucao, "AH", "AH - Cancelamento de valores inválidos"},
    {kInstrucao, "AI", "AI - Nossa carteira inválida"},
    {kInstrucao, "AK", "AK - Título pertence a outro cliente"},
    {kInstrucao, "AU", "AU - Data da ocorrência inválida"},
    {kInstrucao, "AY", "AY - Título deve estar em aberto e vencido para acatar protesto"},
    {kInstrucao, "CB", "CB - Título possui protesto efetivado/a efetivar hoje"},
    {kInstrucao, "CT", "CT - Título já baixado"},
    {kInstrucao, "CW", "CW - Título já transferido"},
    {kInstrucao, "DO", "DO - Título em Prejuízo"},
    {kInstrucao, "JK", "JK - Produto não permite alteração de valor de título"},
    {kInstrucao, "JQ", "JQ - Título em Correspondente – Não alterar Valor"},
    {kInstrucao, "JS", "JS - Título possui Descontos/Abto/Mora/Multa"},
    {kInstrucao, "JT", "JT - Título possui Agenda de Protesto/Devolução"},

    {kEntrada, "03", "03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {kEntrada, "04", "04 - Sigla do Estado inválida"},
    {kEntrada, "05", "05 - Data de Vencimento inválida ou fora do prazo mínimo"},
    {kEntrada, "06", "06 - Código do Banco inválido"},
    {kEntrada, "08", "08 - Nome do sacado não informado"},
    {kEntrada, "10", "10 - Logradouro não informado"},
    {kEntrada, "14", "14 - Registro em duplicidade"},
    {kEntrada, "19", "19 - Data de desconto inválida ou maior que a data de vencimento"},
    {kEntrada, "20", "20 - Valor de IOF não numérico"},
    {kEntrada, "21", "21 - Movimento para título não cadastrado no sistema"},
    {kEntrada, "22", "22 - Valor de desconto + abatimento maior que o valor do título"},
    {kEntrada, "25", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {kEntrada, "26", "26 - Espécie de documento inválida"},
    {kEntrada, "27", "27 - Data de emissão do título inválida"},
    {kEntrada, "28", "28 - Seu número não informado"},
    {kEntrada, "29", "29 - CEP é igual a espaço ou zeros; ou não numérico"},
    {kEntrada, "30", "30 - Valor do título não numérico ou inválido"},
    {kEntrada, "36", "36 - Valor de permanência (mora) não numérico "},
    {kEntrada, "37",
     "37 - Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {kEntrada, "38", "38 - Valor de desconto/abatimento não numérico ou inválido"},
    {kEntrada, "39", "39 - Valor de abatimento não numérico"},
    {kEntrada, "42", "42 - Título já existente em nossos registros. Nosso número não aceito "},
    {kEntrada, "43", "43 - Título enviado em duplicidade nesse movimento"},
    {kEntrada, "44", "44 - Título zerado ou em branco; ou não numérico na remessa"},
    {kEntrada, "46", "46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
    {kEntrada, "51", "51 - Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {kEntrada, "52", "52 - Sacador/Avalista não informado"},
    {kEntrada, "53", "53 - Prazo de vencimento do título excede ao da contratação"},
    {kEntrada, "54", "54 - Banco informado não é nosso correspondente 140-142"},
    {kEntrada, "55", "55 - Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {kEntrada, "56", "56 - Nosso número no correspondente não foi informado"},
    {kEntrada, "57",
     "57 - Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido."},
    {kEntrada, "58", "58 - Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {kEntrada, "60", "60 - CNPJ/CPF do sacado inválido – título recusado"},
    {kEntrada, "87", "87 - Excede Prazo máximo entre emissão e vencimento"},
    {kEntrada, "AA", "AA - Serviço de cobrança inválido"},
    {kEntrada, "AB", "AB - Serviço incompatível com o banco cobrador"},  // ours
    {kEntrada, "AE", "AE - Título não possui abatimento"},  // ours
    {kEntrada, "AG", "AG - Movimento não permitido para título à vista ou contra apresentação"},  // ours
    {kEntrada, "AH", "AH - Cancelamento de valores inválido"},  // ours
    {kEntrada, "AI", "AI - Carteira inválida"},  // ours
    {kEntrada, "AJ", "AJ - Modalidade com banco correspondente inválida"},  // ours
    {kEntrada, "AK", "AK - Título pertence a outro cliente"},  // ours
    {kEntrada, "AL", "AL - Sacado impedido de entrar nesta cobrança"},  // ours
    {kEntrada, "AT", "AT - Valor pago inválido"},  // ours
    {kEntrada, "AU", "AU - Data da ocorrência inválida"},  // ours
    {kEntrada, "AV", "AV - Valor da tarifa de cobrança inválido"},  // ours
    {kEntrada, "AX", "AX - Título em pagamento parcial"},  // ours
    {kEntrada, "AY", "AY - Título em Aberto e Vencido para acatar protestol"},
    {kEntrada, "BA", "BA - Banco correspondente recebedor não é o cobrador atual"},  // ours
    {kEntrada, "BB", "BB - Título deve estar em cartório para ser baixado"},  // ours
    {kEntrada, "BC", "BC - Análise gerencial: sacado inválido para a operação"},  // ours
    {kEntrada, "BD", "BD - Análise gerencial: sacado inadimplente"},  // ours
    {kEntrada, "BE", "BE - Análise gerencial: sacado difere do exigido"},  // ours
    {kEntrada, "BF", "BF - Análise gerencial: vencimento excede o prazo da operação"},  // ours
    {kEntrada, "BG", "BG - Análise gerencial: sacado com baixa liquidez"},  // ours
    {kEntrada, "BH", "BH - Análise gerencial: sacado excede a concentração"},  // ours
    {kEntrada, "CC", "CC - Valor de IOF incompatível com a espécie do documento"},  // ours
    {kEntrada, "CD", "CD - Protesto sem agenda válida"},  // ours
    {kEntrada, "CE", "CE - Título não aceito - pessoa física"},
    {kEntrada, "CF", "CF - Excede o prazo máximo da entrada ao vencimento"},  // ours
    {kEntrada, "CG", "CG - Título não aceito por análise do sacado"},  // ours
    {kEntrada, "CH", "CH - Título em espera: em análise pelo banco"},  // ours
    {kEntrada, "CJ", "CJ - Análise gerencial: vencimento excede o prazo"},  // ours
    {kEntrada, "CK", "CK - Análise gerencial: vencimento abaixo do prazo"},  // ours
    {kEntrada, "CS", "CS - Título rejeitado pela checagem de duplicatas"},  // ours
    {kEntrada, "DA", "DA - Análise gerencial: entrada de título descontado com limite vencido"},  // ours
    {kEntrada, "DB", "DB - Análise gerencial: entrada de título descontado sem limite"},  // ours
    {kEntrada, "DC", "DC - Análise gerencial: cedente com limite cancelado"},  // ours
    {kEntrada, "DD", "DD - Análise gerencial: título descontado com limite excedido"},  // ours
    {kEntrada, "DE", "DE - Análise gerencial: título cujo vencimento excede o limite"},  // ours
    {kEntrada, "DG", "DG - Endereço do sacador incompleto"},  // ours
    {kEntrada, "DH", "DH - CEP do sacador inválido"},  // ours
    {kEntrada, "DI", "DI - Cidade do sacador inválida"},  // ours
    {kEntrada, "DJ", "DJ - Estado do sacador inválido"},  // ours
    {kEntrada, "DM", "DM - Cliente sem Código de Flash cadastrado no cobrador"},
    {kEntrada, "DN", "DN - Título descontado com prazo zero"},  // ours
    {kEntrada, "DP", "DP - Data de referência menor que a data de emissão do título"},  // ours
    {kEntrada, "DT", "DT - Nosso número do correspondente não informado"},  // ours
    {kEntrada, "EB", "EB - Sacado com CNPJ/CPF restrito no banco"},  // ours
    {kEntrada, "G1", "G1 - Endereço do sacador incompleto ( lei 12.039)"},
    {kEntrada, "G2", "G2 - Sacador impedido de movimentar"},  // ours
    {kEntrada, "G3", "G3 - Concentração de cheque do cedente excedida"},  // ours
    {kEntrada, "G4", "G4 - Valor do título acima do limite"},  // ours
    {kEntrada, "HA", "HA - Serviço e modalidade incompatíveis"},  // ours
    {kEntrada, "HB", "HB - Inconsistência entre registros do título e do sacador"},  // ours
    {kEntrada, "HC", "HC - Ocorrência não disponível"},  // ours
    {kEntrada, "HD", "HD - Título com Aceite"},
    {kEntrada, "HF", "HF - Baixa líquida sem quitação do título"},  // ours
    {kEntrada, "HG", "HG - Sacado informado com CNPJ/CPF de outro cliente"},  // ours
    {kEntrada, "HH", "HH - Título a vencer em menos de três dias"},  // ours
    {kEntrada, "HI", "HI - Sacado com título em atraso há mais de trinta dias"},  // ours
    {kEntrada, "HJ", "HJ - Sacado sem limite de crédito"},  // ours
    {kEntrada, "HK", "HK - Sacado com restrição cadastral"},  // ours
    {kEntrada, "HL", "HL - Sacado com títulos protestados"},  // ours
    {kEntrada, "HM", "HM - Produto sem limite disponível para o cedente"},  // ours
    {kEntrada, "HN", "HN - Título recusado por regra do produto"},  // ours
    {kEntrada, "IX", "IX - Título de cartão de crédito não aceita instruções"},  // ours
    {kEntrada, "JB", "JB - Título de cartão de crédito inválido para o produto"},  // ours
    {kEntrada, "JC", "JC - Cartão de crédito com data de vencimento inválida"},  // ours
    {kEntrada, "JH", "JH - Cartão de crédito com valor inválido"},  // ours
    {kEntrada, "JI", "JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
};
}  // namespace

// The array has internal linkage, so other translation units can't name it and need this object.
// Several codes can share a kind: reading 96, 97 or 98 gives
// toRetornoDebitoMensalTarifasOutrasInstrucoes, but 97 and 98 are marked L::Leitura and have empty
// texts, which leaves 96 as the code and text for that kind. Codes 19 and 20 work the same way,
// with 19 as the one kept. Without the mark, a kind would have several candidate codes. Code that
// splits a text at "-" finds no hyphen in those of 02 and 03, which have an en dash there. Codes
// such as 4 or 7 have no row, and this table names no fallback for them.
const TTabelaOcorrenciasCNAB kRetornoOriginal{kRetorno};
// Meant to be used after kRetornoOriginal, since a reason can be looked up only once the
// occurrence's kind is known. For example, return code 16 gives toRetornoInstrucaoRejeitada, and
// reason "39" under that kind is "39 - Título em cartório". Return code 3 gives
// toRetornoRegistroRecusado, where the same "39" is "39 - Valor de abatimento não numérico". Kinds
// other than the three aliased above have no rows, so an ordinary settlement, code 6, has no
// reason text here whatever its reason field holds. A new kind with reasons needs its rows in
// kMotivos and a code in kRetorno that yields it.
const TTabelaMotivosCNAB kMotivosOriginal{kMotivos};

}  // namespace vero::boleto
