// Banco Safra's remittance codes, return occurrences and rejection reasons.
// Occurrence texts and the reasons the bank words are kept as published;
// the other reasons are worded here by their subject, in the same style.

#include "boleto/banks/tabelas/VozuBancoSafraOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// The code each remittance writes for a kind; a kind one layout lacks
// writes the registration code there.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaConcederDesconto, "10", "01"},
    {T::toRemessaCancelarDesconto, "11", "01"},
    {T::toRemessaCancelarInstrucaoProtesto, "18", "01"},
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaAlterarControleParticipante, "07", "01"},
    {T::toRemessaNaoProtestar, "98", "10"},
    {T::toRemessaAlterarOutrosDados, "31", "01"},
    {T::toRemessaAlterarExclusivoCliente, "01", "07"},
    {T::toRemessaNaoCobrarJurosMora, "01", "11"},
    {T::toRemessaCobrarJurosMora, "01", "16"},
    {T::toRemessaAlterarValorTitulo, "01", "31"},
};
// Safra's write table is described as the standard list cnab::kCodigosRemessa plus the eleven rows
// above. No Trocadas rows are given, so nothing here rewords or recodes a standard row; a kind
// that the standard list already has but that Safra writes differently would belong in Trocadas,
// as the Sofisa and Sisprime tables do it. Each row gives a kind its CNAB 240 code and then its
// CNAB 400 code, so the order of the two strings matters: toRemessaNaoProtestar writes 98 in the
// first layout and 10 in the second, and swapping them would send another instruction to the bank.
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banco Safra", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
// The joined list, built at compile time because the description is a template argument and the
// result is constexpr; a change to the standard list therefore reaches Safra on the next build
// with no edit here. This constant has the same short name as the standard one, and only the
// cnab:: prefix tells them apart. Inside this namespace the unqualified kCodigosRemessa is Safra's
// full list, and that is the one kOcorrenciasSafra must take: with cnab::kCodigosRemessa in its
// place, the added kinds, such as the discount and late-interest ones, would drop out of the
// bank's table.
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Remittance codes read back; any other registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {7, T::toRemessaAlterarExclusivoCliente, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {10, T::toRemessaNaoProtestar, ""},
    {11, T::toRemessaNaoCobrarJurosMora, ""},
    {16, T::toRemessaCobrarJurosMora, ""},
    {31, T::toRemessaAlterarValorTitulo, ""},
};
// The opposite direction, from code to kind, again as the standard list plus added rows. The six
// added rows mirror the CNAB 400 column of kCodigosRemessaAcrescentadas wherever that column holds
// something other than 01: codes 07, 08, 10, 11, 16 and 31. A code can stand for one kind only
// here, so 7 reads as toRemessaAlterarExclusivoCliente, the kind that writes 07 in CNAB 400, and
// 31 reads as toRemessaAlterarValorTitulo. When a CNAB 400 code is added or changed in the write
// rows, change its row here too, or the file written and the file read back will disagree.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Banco Safra", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
// The read-back list after the join, again fixed at compile time. It is kept apart from
// kCodigosRemessa because the write direction cannot simply be inverted: several kinds share the
// code 01 in CNAB 400, among them toRemessaConcederDesconto, toRemessaCancelarDesconto and
// toRemessaAlterarOutrosDados, so reading 01 cannot tell which of them was meant. A trip through a
// CNAB 400 file keeps the kind only for codes with a row of their own: toRemessaNaoCobrarJurosMora
// writes 11, and 11 reads as the same kind.
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return codes that both layouts share, which is why the bank's entry below takes them as
// RetornoComum and fills no list per layout. Every code and every kind stands here once, so a row
// can be found from either side without ambiguity; keep it so when adding one. The texts carry
// their own two-digit code and a hyphen, so code 6 reads 06-LIQUIDAÇÃO NORMAL and nothing has to
// be put in front of it. There are gaps, such as 8 and 22. Of these kinds only
// toRetornoRegistroRecusado, code 3, has reasons in kMotivos.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
    {3, T::toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, T::toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {7, T::toRetornoLiquidadoParcialmente, "07-LIQUIDAÇÃO PARCIAL"},
    {9, T::toRetornoBaixaAutomatica, "09-BAIXADO AUTOMATICAMENTE"},
    {10, T::toRetornoBaixadoInstAgencia, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, T::toRetornoTituloEmSer, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, T::toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {13, T::toRetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {14, T::toRetornoVencimentoAlterado, "14-VENCIMENTO ALTERADO"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, T::toRetornoBaixadoFrancoPagamento, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, T::toRetornoEntradaBorderoManual, "17-ENTRADA POR BORDERO MANUAL"},
    {18, T::toRetornoAlteracaoUsoCedente, "18-ALTERACAO DE USO DO CEDENTE"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, T::toRetornoTransferenciaCedente, "21-TRANSFERÊNCIA DE CEDENTE"},
    {23, T::toRetornoEncaminhadoACartorio, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, T::toRetornoBaixaPorProtesto, "40-BAIXA DE TÍTULO PROTESTADO"},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, T::toRetornoRetiradoDeCartorio, "42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, T::toRetornoDespesaCartorio, "43-DESPESA DE CARTÓRIO"},
    {44, T::toRetornoDebitoDiretoAutorizado, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, T::toRetornoDebitoDiretoNaoAutorizado, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, T::toRetornoRecebimentoInstrucaoAlterarValorTitulo, "51-VALOR DO TÍTULO ALTERADO"},
    {52, T::toRetornoAlteracaoDataEmissao, "52-ACERTO DE DATA DE EMISSAO"},
    {53, T::toRetornoAlteracaoEspecie, "53-ACERTO DE COD ESPECIE DOCTO"},
    {54, T::toRetornoAlteracaoSeuNumero, "54-ALTERACAO DE SEU NUMERO"},
    {60, T::toRetornoEqualizacaoVendor, "60-EQUALIZACAO VENDOR"},
    {77, T::toRetornoRecebimentoInstrucaoAlterarJuros, "77-ALT. INSTR. COBR. - JUROS"},
};

// Reasons of a refused entry; codes 1 to 12 join code and text with "-",
// later ones with " - ".
constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroRecusado, "001", "001-MOEDA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "002", "002-MOEDA INVÁLIDA PARA CARTEIRA"},
    {T::toRetornoRegistroRecusado, "003", "003-VALOR DO IOF INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "004", "004-IOF NÃO PERMITIDO PARA A CARTEIRA"},
    {T::toRetornoRegistroRecusado, "005", "005-VALOR DO IOF NÃO NUMÉRICO"},
    {T::toRetornoRegistroRecusado, "006", "006-CEP NÃO NUMÉRICO"},
    {T::toRetornoRegistroRecusado, "007", "007-CEP NÃO CORRESPONDE À UF"},
    {T::toRetornoRegistroRecusado, "008", "008-VALOR DE JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {T::toRetornoRegistroRecusado, "009", "009-VALOR DO DESCONTO MAIOR QUE O VALOR DO TÍTULO"},
    {T::toRetornoRegistroRecusado, "010", "010-INSTRUÇÃO DE COBRANÇA INCOMPATÍVEL"},
    {T::toRetornoRegistroRecusado, "011", "011-NOSSO NÚMERO FORA DA FAIXA"},
    {T::toRetornoRegistroRecusado, "012", "012-CEP DE CIDADE INEXISTENTE"},
    {T::toRetornoRegistroRecusado, "013", "013 - CEP FORA DE FAIXA DA CIDADE"},
    {T::toRetornoRegistroRecusado, "014", "014 - UF INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "015", "015 - CEP ZERADO"},
    {T::toRetornoRegistroRecusado, "016", "016 - CEP NÃO CONSTA NA TABELA SAFRA"},
    {T::toRetornoRegistroRecusado, "017", "017 - CEP NÃO CONSTA NA TABELA BANCO CORRESPONDENTE"},
    {T::toRetornoRegistroRecusado, "018", "018 - PRIMEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "019", "019 - PROTESTO IMPRATICÁVEL"},
    {T::toRetornoRegistroRecusado, "020", "020 - SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "021", "021 - TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "022", "022 - INSTRUÇÕES DE COBRANÇA EM DUPLICIDADE"},
    {T::toRetornoRegistroRecusado, "023", "023 - PRAZO DE PROTESTO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "024", "024 - CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "025", "025 - OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {T::toRetornoRegistroRecusado, "026", "026 - DÍGITO DE CONTROLE C1 INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "027", "027 - DÍGITO DE CONTROLE C2 INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "028", "028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {T::toRetornoRegistroRecusado, "029", "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {T::toRetornoRegistroRecusado, "030", "030 - DÍGITO DE CONTROLE C3 INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "031", "031 - VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {T::toRetornoRegistroRecusado, "032", "032 - SEU NÚMERO EM BRANCO"},
    {T::toRetornoRegistroRecusado, "033", "033 - DATA DE EMISSÃO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "034", "034 - DATA DE VENCIMENTO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "035", "035 - DATA DE VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {T::toRetornoRegistroRecusado, "036", "036 - DATA DE DESCONTO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "037", "037 - DATA DE MULTA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "038", "038 - DEPOSITÁRIA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "039", "039 - DEPOSITÁRIA INCOMPATÍVEL COM A CARTEIRA"},
    {T::toRetornoRegistroRecusado, "040", "040 - TÍTULO JÁ ENVIADO A CARTÓRIO"},
    {T::toRetornoRegistroRecusado, "041", "041 - TÍTULO JÁ BAIXADO"},
    {T::toRetornoRegistroRecusado, "042", "042 - TÍTULO JÁ LIQUIDADO"},
    {T::toRetornoRegistroRecusado, "043", "043 - TÍTULO NÃO CADASTRADO"},
    {T::toRetornoRegistroRecusado, "044", "044 - VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {T::toRetornoRegistroRecusado, "045", "045 - ESPÉCIE DE DOCUMENTO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "046", "046 - ACEITE INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "047", "047 - TIPO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "048", "048 - CNPJ/CPF DO SACADO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "049", "049 - NOME DO SACADO EM BRANCO"},
    {T::toRetornoRegistroRecusado, "050", "050 - ENDEREÇO DO SACADO EM BRANCO"},
    {T::toRetornoRegistroRecusado, "051", "051 - CIDADE DO SACADO EM BRANCO"},
    {T::toRetornoRegistroRecusado, "052", "052 - SACADO ISENTO DE PROTESTO"},
    {T::toRetornoRegistroRecusado, "053", "053 - CARTÓRIO INEXISTENTE PARA A PRAÇA DO SACADO"},
    {T::toRetornoRegistroRecusado, "054", "054 - CARTÓRIO NÃO ACEITA O TÍTULO"},
    {T::toRetornoRegistroRecusado, "055", "055 - CUSTAS DE CARTÓRIO NÃO PAGAS"},
    {T::toRetornoRegistroRecusado, "056", "056 - TÍTULO SUSTADO JUDICIALMENTE"},
    {T::toRetornoRegistroRecusado, "057", "057 - PEDIDO DE SUSTAÇÃO FORA DO PRAZO"},
    {T::toRetornoRegistroRecusado, "058", "058 - VALOR DE JUROS INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "059", "059 - VALOR DE MULTA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "060", "060 - CLIENTE VENDOR NÃO CADASTRADO"},
    {T::toRetornoRegistroRecusado, "061", "061 - TAXA VENDOR INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "062", "062 - PRAZO VENDOR INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "063", "063 - Carteira inválida para Cobrança Direta"},
    {T::toRetornoRegistroRecusado, "064", "064 - EQUALIZAÇÃO VENDOR NÃO PERMITIDA"},
    {T::toRetornoRegistroRecusado, "065", "065 - CONTRATO VENDOR INEXISTENTE"},
    {T::toRetornoRegistroRecusado, "066", "066 - CONTRATO VENDOR VENCIDO"},
    {T::toRetornoRegistroRecusado, "067", "067 - VALOR VENDOR SUPERIOR AO LIMITE"},
    {T::toRetornoRegistroRecusado, "068", "068 - CTO NÃO CADASTRADO"},
    {T::toRetornoRegistroRecusado, "069", "069 - CTO BLOQUEADO"},
    {T::toRetornoRegistroRecusado, "070", "070 - CTO INCOMPATÍVEL COM A CARTEIRA"},
    {T::toRetornoRegistroRecusado, "071", "071 - MODALIDADE INVÁLIDA PARA O CTO"},
    {T::toRetornoRegistroRecusado, "072", "072 - RAMO DE ATIVIDADE INVÁLIDO PARA O CTO"},
    {T::toRetornoRegistroRecusado, "073", "073 - AGÊNCIA COBRADORA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "074", "074 - CONTA DO CEDENTE INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "075", "075 - CEDENTE NÃO CADASTRADO"},
    {T::toRetornoRegistroRecusado, "076", "076 - CEDENTE BLOQUEADO"},
    {T::toRetornoRegistroRecusado, "077", "077 - ALTERAÇÃO DE VENCIMENTO NÃO PERMITIDA"},
    {T::toRetornoRegistroRecusado, "078", "078 - ALTERAÇÃO DE VALOR NÃO PERMITIDA"},
    {T::toRetornoRegistroRecusado, "079", "079 - ABATIMENTO MAIOR QUE O VALOR DO TÍTULO"},
    {T::toRetornoRegistroRecusado, "080", "080 - ABATIMENTO NÃO PERMITIDO PARA A CARTEIRA"},
    {T::toRetornoRegistroRecusado, "081", "081 - CANCELAMENTO DE ABATIMENTO SEM ABATIMENTO CONCEDIDO"},
    {T::toRetornoRegistroRecusado, "082", "082 - INSTRUÇÃO NÃO PERMITIDA PARA TÍTULO EM CARTÓRIO"},
    {T::toRetornoRegistroRecusado, "083", "083 - INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {T::toRetornoRegistroRecusado, "084", "084 - SEU NÚMERO EM DUPLICIDADE"},
    {T::toRetornoRegistroRecusado, "085", "085 - NOSSO NÚMERO EM DUPLICIDADE"},
    {T::toRetornoRegistroRecusado, "086", "086 - NOME DO SACADOR AVALISTA EM BRANCO"},
    {T::toRetornoRegistroRecusado, "087", "087 - CNPJ/CPF DO SACADOR AVALISTA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "088", "088 - DATA DE PROTESTO INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "089", "089 - NÚMERO DE DIAS PARA PROTESTO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "090", "090 - DATA DE BAIXA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "091", "091 - NÚMERO DE DIAS PARA BAIXA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "092", "092 - TIPO DE DESCONTO INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "093", "093 - VALOR DO DESCONTO NÃO NUMÉRICO"},
    {T::toRetornoRegistroRecusado, "094", "094 - MOEDA INCOMPATÍVEL COM O VALOR"},
    {T::toRetornoRegistroRecusado, "095", "095 - SEGUNDA MOEDA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "096", "096 - VALOR EM MOEDA INVÁLIDO"},
    {T::toRetornoRegistroRecusado, "097", "097 - QUANTIDADE DE MOEDA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "098", "098 - INCLUSÃO DE SEGUNDA MOEDA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "099", "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {T::toRetornoRegistroRecusado, "115", "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};
}  // namespace

// Gathers the tables under the one name other files use. The header included above declares it
// extern, and without that declaration a namespace-level const would stay private to this file and
// the link would fail. Both layouts get the same kMotivos, so a reworded reason changes in CNAB
// 240 and CNAB 400 alike. The two fallbacks point opposite ways: RetornoDesconhecido is a kind,
// while CodigoDesconhecido is a code, and 02 is the code kRetorno gives to
// toRetornoRegistroConfirmado. Designated initializers must follow the order of the fields in
// TOcorrenciasBanco, so a field added here has to go in its declared place.
const TOcorrenciasBanco kOcorrenciasSafra{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = TVozuTipoOcorrencia::toRetornoOutrasOcorrencias,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
};

}  // namespace vero::boleto
