// Banco Sofisa's tables. The texts are the bank's own as published, typos
// included ("protestol"); the reasons of the refused entry that the bank's
// layout lists without a text carry this project's short wording instead,
// marked below.

#include "boleto/banks/tabelas/VozuBancoSofisaOcorrencias.h"

#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

// Return codes under bank 033; 10 and 40 are read only, so a settled title
// and a tariff write back as 06 and 28.
constexpr TOcorrenciaCNAB kRetornoSantander[] = {
    {2, T::toRetornoEntradaConfirmadaNaCip, "Entrada Confirmada"},
    {3, T::toRetornoRemessaRejeitada, "Entrada Rejeitada - ver motivo"},
    {6, T::toRetornoLiquidado, "Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {10, T::toRetornoLiquidado, "", S::Leitura},
    {12, T::toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada - ver motivo"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada - ver motivo"},
    {19, T::toRetornoConfInstrucaoProtesto, "Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoConfInstrucaoSustacaoProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "Débito de Tarifas/Custas – Correspondentes"},
    {40, T::toRetornoDebitoTarifas, "", S::Leitura},
    {43, T::toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
};

// Under 637 the entry is also confirmed by 01, and four texts differ.
constexpr TOcorrenciaCNAB kRetornoSofisaTrocadas[] = {
    {3, T::toRetornoRemessaRejeitada, "Entrada Rejeitada"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "Débito de Tarifas/Custas - Correspondentes"},
};
// Code 01 gives the same kind as 02 but is marked S::Leitura, so it counts when a file is read and
// not when one is written: an entry read as 01 goes back out as 02. Without the mark the kind
// would have two codes to choose from.
constexpr TOcorrenciaCNAB kRetornoSofisaAcrescentadas[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip, "", S::Leitura},
};
// The four swapped rows keep code and kind and change only the text: 3, 15 and 16 lose the hint to
// see the reason, and 28 has a plain hyphen instead of the long dash. Everything else follows
// kRetornoSantander, including its read-only rows 10 and 40, so an edit there also changes bank
// 637.
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kDifRetornoSofisa{
    .Banco = "Sofisa",
    .Padrao = kRetornoSantander,
    .Trocadas = kRetornoSofisaTrocadas,
    .Acrescentadas = kRetornoSofisaAcrescentadas,
};
// Nineteen rows from kRetornoSantander, four of them reworded, and the added code 1 make twenty.
constexpr auto kRetornoSofisa = TabelaResolvida<kDifRetornoSofisa>();

// Instruction codes read back; 10 registers, 98 is the one not to protest.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtesto, ""},
    {98, T::toRemessaNaoProtestar, ""},
};

// Codes written in the detail record, the same in both columns. This is not the mirror image of
// kRemessaDoCodigo: toRemessaNaoProtestar is written as 10 but read back from 98, and the kinds
// that read from 7 and 8 have no row here. Do not generate one table from the other.
constexpr TCodigoRemessaCNAB kCodigosDetalhe[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaNaoProtestar, "10", "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "18", "18"},
};

// Collected through Itaú: 05 and 22 both tell of changed data.
constexpr TOcorrenciaCNAB kRetornoItau[] = {
    {1, T::toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {5, T::toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "16-Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoDadosAlterados, "22-Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas – Correspondentes"},
    {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, T::toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {96, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96-Tarifa Sobre Instruções – Mês anterior"},
    {97, T::toRetornoTarifaMensalBaixasCarteira, "97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos,
     "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// Short names for the kind column of kMotivos. MotivoSofisa tests for these same three kinds, so
// reasons for a fourth kind need a change in its first check as well as rows in the table. This
// one is return code 15.
constexpr T BR = T::toRetornoBaixaRejeitada;
// Return code 16 in all three return tables of this file.
constexpr T IR = T::toRetornoInstrucaoRejeitada;
// Return code 3 under banks 033 and 637. The Itaú table gives code 3 another kind,
// toRetornoRegistroRecusado.
constexpr T RR = T::toRetornoRemessaRejeitada;

// The same code can mean different things under different kinds: 20 is a missing free field under
// IR and a non-numeric IOF value under RR, so a lookup needs both. Each text must begin with its
// own code, because MotivoSofisa matches on the start of the text and not on the code column; a
// row whose text left the code out would never be found. Within one kind no code is repeated.
constexpr TMotivoCNAB kMotivos[] = {
    {BR, "05", "05 Solicitação de baixa para título já baixado ou liquidado"},
    {BR, "06", "06 Solicitação de baixa para título não registrado no sistema"},
    {BR, "08", "08 Solicitação de baixa para título em float"},

    {IR, "04", "04 Data de vencimento não numérica ou inválida"},
    {IR, "05", "05 Data de Vencimento inválida ou fora do prazo mínimo"},
    {IR, "14", "14 Registro em duplicidade"},
    {IR, "19", "19 Data de desconto inválida ou maior que a data de vencimento"},
    {IR, "20", "20 Campo livre não informado"},
    {IR, "21", "21 Título não registrado no sistema"},
    {IR, "22", "22 Título baixado ou liquidado"},
    {IR, "26", "26 Espécie de documento inválida"},
    {IR, "27", "27 Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {IR, "28", "28 Título tem instrução de cartório ativa"},
    {IR, "29", "29 Título não tem instrução de carteira ativa"},
    {IR, "30", "30 Existe instrução de não protestar, ativa para o título"},
    {IR, "36", "36 Valor de permanência (mora) não numérico"},
    {IR, "37", "37 Título Descontado – Instrução não permitida para a carteira"},
    {IR, "38", "38 Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {IR, "39", "39 Título em cartório"},
    {IR, "40", "40 Instrução recusada – Reprovado no Represamento para Análise"},
    {IR, "44", "44 Título zerado ou em branco; ou não numérico na remessa"},
    {IR, "51", "51 Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {IR, "53", "53 Prazo de vencimento do título excede ao da contratação"},
    {IR, "57",
     "57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido."},
    {IR, "AA", "AA Serviço de cobrança inválido"},
    {IR, "AE", "AE Título não possui abatimento"},
    {IR, "AG", "AG Movimento não permitido – Título à vista ou contra apresentação"},
    {IR, "AH", "AH Cancelamento de valores inválidos"},
    {IR, "AI", "AI Nossa carteira inválida"},
    {IR, "AK", "AK Título pertence a outro cliente"},
    {IR, "AU", "AU Data da ocorrência inválida"},
    {IR, "AY", "AY Título deve estar em aberto e vencido para acatar protesto"},
    {IR, "CB", "CB Título possui protesto efetivado/a efetivar hoje"},
    {IR, "CT", "CT Título já baixado"},
    {IR, "CW", "CW Título já transferido"},
    {IR, "DO", "DO Título em Prejuízo"},
    {IR, "JK", "JK Produto não permite alteração de valor de título"},
    {IR, "JQ", "JQ Título em Correspondente – Não alterar Valor"},
    {IR, "JS", "JS Título possui Descontos/Abto/Mora/Multa"},
    {IR, "JT", "JT Título possui Agenda de Protesto/Devolução"},
    {IR, "99", "99 Ocorrência desconhecida na remessa"},

    // The bank's texts are 03, 14, 42, 54, AY, EB and JI; the others are
    // this project's wording of the reason (not published with the layout).
    {RR, "03", "03 CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {RR, "04", "04 Sigla do Estado inválida"},
    {RR, "05", "05 Data de Vencimento inválida ou fora do prazo mínimo"},
    {RR, "06", "06 Código do Banco inválido"},
    {RR, "08", "08 Nome do sacado não informado"},
    {RR, "10", "10 Logradouro não informado"},
    {RR, "14", "14 Registro em duplicidade"},
    {RR, "19", "19 Data de desconto inválida ou maior que a data de vencimento"},
    {RR, "20", "20 Valor de IOF não numérico"},
    {RR, "21", "21 Movimento para título não cadastrado no sistema"},
    {RR, "22", "22 Valor de desconto + abatimento maior que o valor do título"},
    {RR, "25", "25 CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {RR, "26", "26 Espécie de documento inválida"},
    {RR, "27", "27 Data de emissão do título inválida"},
    {RR, "28", "28 Seu número não informado"},
    {RR, "29", "29 CEP é igual a espaço ou zeros; ou não numérico"},
    {RR, "30", "30 Valor do título não numérico ou inválido"},
    {RR, "36", "36 Valor de permanência (mora) não numérico"},
    {RR, "37", "37 Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {RR, "38", "38 Valor de desconto/abatimento não numérico ou inválido"},
    {RR, "39", "39 Valor de abatimento não numérico"},
    {RR, "42", "42 Título já existente em nossos registros. Nosso número não aceito"},
    {RR, "43", "43 Título enviado em duplicidade nesse movimento"},
    {RR, "44", "44 Título zerado ou em branco; ou não numérico na remessa"},
    {RR, "46", "46 Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {RR, "51", "51 Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {RR, "52", "52 Sacador/Avalista não informado"},
    {RR, "53", "53 Prazo de vencimento do título excede ao da contratação"},
    {RR, "54", "54 Banco informado não é nosso correspondente 140-142"},
    {RR, "55", "55 Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {RR, "56", "56 Nosso número no correspondente não foi informado"},
    {RR, "57",
     "57 Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido"},
    {RR, "58", "58 Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {RR, "60", "60 CNPJ/CPF do sacado inválido – título recusado"},
    {RR, "87", "87 Excede Prazo máximo entre emissão e vencimento"},
    {RR, "AA", "AA Serviço de cobrança inválido"},
    {RR, "AB", "AB Serviço de cobrança incompatível com o banco cobrador"},
    {RR, "AE", "AE Título não possui abatimento"},
    {RR, "AG", "AG Movimento não permitido – Título à vista ou contra apresentação"},
    {RR, "AH", "AH Cancelamento de valores inválidos"},
    {RR, "AI", "AI Nossa carteira inválida"},
    {RR, "AJ", "AJ Modalidade com bancos correspondentes inválida"},
    {RR, "AK", "AK Título pertence a outro cliente"},
    {RR, "AL", "AL Sacado impedido de entrar nesta cobrança"},
    {RR, "AT", "AT Valor pago inválido"},
    {RR, "AU", "AU Data da ocorrência inválida"},
    {RR, "AV", "AV Valor da tarifa de cobrança inválida"},
    {RR, "AX", "AX Título em pagamento parcial"},
    {RR, "AY", "AY Título em Aberto e Vencido para acatar protestol"},
    {RR, "BA", "BA Banco correspondente recebedor não é o cobrador atual"},
    {RR, "BB", "BB Título deve estar em cartório para baixar"},
    {RR, "BC", "BC Análise gerencial – sacado inválido para operação de crédito"},
    {RR, "BD", "BD Análise gerencial – sacado inadimplente"},
    {RR, "BE", "BE Análise gerencial – sacado difere do exigido"},
    {RR, "BF", "BF Análise gerencial – vencimento excede o da operação de crédito"},
    {RR, "BG", "BG Análise gerencial – sacado com baixa liquidez"},
    {RR, "BH", "BH Análise gerencial – sacado excede concentração"},
    {RR, "CC", "CC Valor de IOF incompatível com a espécie do documento"},
    {RR, "CD", "CD Efetivação de protesto sem agenda válida"},
    {RR, "CE", "CE Título não aceito – pessoa física"},
    {RR, "CF", "CF Excede prazo máximo da entrada ao vencimento"},
    {RR, "CG", "CG Título não aceito – por análise gerencial"},
    {RR, "CH", "CH Título em espera – em análise pelo banco"},
    {RR, "CJ", "CJ Análise gerencial – vencimento do título abaixo do prazo mínimo"},
    {RR, "CK", "CK Análise gerencial – vencimento do título acima do prazo máximo"},
    {RR, "CS", "CS Título rejeitado pela checagem de duplicatas"},
    {RR, "DA", "DA Análise gerencial – entrada de título descontado com limite cancelado"},
    {RR, "DB", "DB Análise gerencial – entrada de título descontado com limite vencido"},
    {RR, "DC", "DC Análise gerencial – cedente com limite cancelado"},
    {RR, "DD", "DD Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {RR, "DE", "DE Análise gerencial – apontamento no Serasa"},
    {RR, "DG", "DG Endereço do sacador/avalista não informado"},
    {RR, "DH", "DH CEP do sacador/avalista não informado"},
    {RR, "DI", "DI Cidade do sacador/avalista não informada"},
    {RR, "DJ", "DJ Estado do sacador/avalista inválido ou não informado"},
    {RR, "DM", "DM Cliente sem código de flash cadastrado no cobrador"},
    {RR, "DN", "DN Título descontado com prazo zero – recusado"},
    {RR, "DP", "DP Data de referência menor que a data de emissão do título"},
    {RR, "DT", "DT Nosso número do correspondente não deve ser informado"},
    {RR, "EB", "EB HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {RR, "G1", "G1 Endereço do sacador incompleto"},
    {RR, "G2", "G2 Sacador impedido de movimentar"},
    {RR, "G3", "G3 Concentração de CEP não permitida"},
    {RR, "G4", "G4 Valor do título não permitido"},
    {RR, "HA", "HA Serviço e modalidade incompatíveis"},
    {RR, "HB", "HB Inconsistência entre os registros do título e do sacador"},
    {RR, "HC", "HC Ocorrência não disponível"},
    {RR, "HD", "HD Título com aceite"},
    {RR, "HF", "HF Baixa liquidez do sacado"},
    {RR, "HG", "HG Sacado informou que não paga boletos"},
    {RR, "HH", "HH Sacado não confirmou a nota fiscal"},
    {RR, "HI", "HI Checagem prévia não efetuada"},
    {RR, "HJ", "HJ Sacado desconhece a compra e a nota fiscal"},
    {RR, "HK", "HK Compra e nota fiscal canceladas pelo sacado"},
    {RR, "HL", "HL Concentração além da permitida pela área de crédito"},
    {RR, "HM", "HM Vencimento acima do permitido pela área de crédito"},
    {RR, "HN", "HN Excede o prazo limite da operação"},
    {RR, "IX", "IX Título de cartão de crédito não aceita instruções"},
    {RR, "JB", "JB Título de cartão de crédito inválido para o produto"},
    {RR, "JC", "JC Produto somente para cartão de crédito"},
    {RR, "JH", "JH Cobrança direta com operação de desconto automático"},
    {RR, "JI", "JI Espécie de Documento incompatível para produto de Cartão de Crédito"},
};
}  // namespace

// Set for titles under bank 033. It holds only the two code tables; reasons come from MotivoSofisa
// or kMotivosSofisa, and the codes to write from kCodigosDetalheSofisa.
const TOcorrenciasBanco kOcorrenciasSofisaSantander{
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetornoSantander,
};
// Set for bank 637. Instructions read back exactly as under 033; only the return side differs, for
// example in accepting 01 as a confirmed entry.
const TOcorrenciasBanco kOcorrenciasSofisa{
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetornoSofisa,
};
// Offered as a bare table rather than as a bank set. Its kinds differ from the other two return
// tables even where the code is the same: 10 is toRetornoBaixaPorTerSidoLiquidado here but
// toRetornoLiquidado under 033, and 22 is toRetornoDadosAlterados instead of
// toRetornoAlteracaoSeuNumero. Its texts also carry their code in front, which the others do not.
const TTabelaOcorrenciasCNAB kRetornoSofisaItau{kRetornoItau};
// A span owns nothing; it stays valid because kCodigosDetalhe lives as long as the program.
const std::span<const TCodigoRemessaCNAB> kCodigosDetalheSofisa{kCodigosDetalhe};
// Gives other files the reason rows, whose array is private to this one. MotivoSofisa walks the
// array directly and does not go through this name.
const TTabelaMotivosCNAB kMotivosSofisa{kMotivos};

// Finds the text of a reason from its kind and code. There are three outcomes: an empty string
// when the kind has no reasons at all, the caller's desconhecido when the kind has reasons but not
// this code, and otherwise the table text with its code in front. For BR and 05 that is the text
// about a title already written off or settled. With hifenSimples the long dashes of the text come
// out as plain hyphens. Pass the code in full, two characters and in capitals as in the table.
std::string MotivoSofisa(TVozuTipoOcorrencia tipo, const std::string& codigo, const std::string& desconhecido,
                         bool hifenSimples) {
  // Any other kind ends here with an empty string, not with desconhecido, so the caller can tell a
  // kind without reasons from an unknown code.
  if (tipo != BR && tipo != IR && tipo != RR) return {};
  // The first row that fits wins, so the order of the rows matters only if two of one kind begin
  // alike.
  for (const TMotivoCNAB& m : kMotivos) {
    // Only as many characters as codigo has are compared. A full code picks a single row, but a
    // shorter one takes the first row that starts with it: 0 under IR would give reason 04. A code
    // longer than two characters would have to match the wording as well, so 005 finds nothing.
    // The comparison is exact, and a lower-case aa does not find AA.
    if (m.Tipo != tipo || m.Texto.substr(0, codigo.size()) != codigo) continue;
    std::string texto(m.Texto);
    // The replacement works on the copy just made, since the table text is a constant view.
    if (hifenSimples) {
      // The en dash, U+2013, written as its three UTF-8 bytes. The search finds it only if the
      // table's literals are compiled as UTF-8 too.
      static constexpr std::string_view kTravessao = "\xE2\x80\x93";
      // Each round puts one byte in place of three and goes on just after the new hyphen, so texts
      // with several dashes are fully converted. In reason 03 of RR the first dash starts at byte
      // 17; it becomes a hyphen there, and the search resumes at 18 and finds the second.
      for (size_t p = texto.find(kTravessao); p != std::string::npos; p = texto.find(kTravessao, p + 1))
        texto.replace(p, kTravessao.size(), "-");
    }
    // Leaves the function from inside the loop, so later rows are not looked at.
    return texto;
  }
  // Reached when the kind has reasons but none for this code, such as BR with 99, which only IR
  // lists. The caller's text goes back as it came: hifenSimples does not touch its dashes.
  return desconhecido;
}

}  // namespace vero::boleto
