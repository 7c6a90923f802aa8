// Banco Rendimento's tables. The texts are the bank's own, kept as
// published (trailing blanks and the reason 38 without its code included).

#include "boleto/banks/tabelas/VozuBancoRendimentoOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Codes 07, 11, 41 and 42 have no text; 15 and 16 read as kinds whose
// texts are the rejected write-off and instruction.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidacao Normal"},
    {7, T::toRetornoLiquidadoParcialmente, ""},
    {9, T::toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixa por ter sido liquidado"},
    {11, T::toRetornoTituloEmSer, ""},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Baixa Rejeitada"},
    {16, T::toRetornoBaixadoFrancoPagamento, "16-Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Ordem de Sustação"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {40, T::toRetornoBaixaPorProtesto, "40-Tarifa de Entrada (debitada na Liquidação) "},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, ""},
    {42, T::toRetornoRetiradoDeCartorio, ""},
    {43, T::toRetornoDespesasProtesto, "43-Baixado por ter sido protestado"},
};

// Instruction codes read back; 47 is the value change the detail writes as 20.
constexpr TOcorrenciaCNAB kRemessaDoCodigo[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarControleParticipante, ""},
    {8, T::toRemessaAlterarNumeroControle, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaNaoProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {47, T::toRemessaAlterarValorTitulo, ""},
};

constexpr TCodigoRemessaCNAB kCodigosDetalhe[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaProtestoFinsFalimentares, "03", "03"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaAlterarControleParticipante, "07", "07"},
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaAlterarValorTitulo, "20", "20"},
    {T::toRemessaTransferenciaCarteira, "23", "23"},
    {T::toRemessaDevTransferenciaCarteira, "24", "24"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};

constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroRecusado, "03", "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {T::toRetornoRegistroRecusado, "04", "04-Sigla do Estado inválida"},
    {T::toRetornoRegistroRecusado, "05", "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {T::toRetornoRegistroRecusado, "06", "06-Código do Banco inválido"},
    {T::toRetornoRegistroRecusado, "08", "08-Nome do sacado não informado"},
    {T::toRetornoRegistroRecusado, "10", "10-Logradouro não informado "},
    {T::toRetornoRegistroRecusado, "14", "14-Registro em duplicidade"},
    {T::toRetornoRegistroRecusado, "19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor de IOF não numérico"},
    {T::toRetornoRegistroRecusado, "21", "21-Movimento para título não cadastrado no sistema"},
    {T::toRetornoRegistroRecusado, "22", "22-Valor de desconto + abatimento maior que o valor do título"},
    {T::toRetornoRegistroRecusado, "25", "25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {T::toRetornoRegistroRecusado, "26", "26-Espécie de documento inválida"},
    {T::toRetornoRegistroRecusado, "27", "27-Data de emissão do título inválida"},
    {T::toRetornoRegistroRecusado, "28", "28-Seu número não informado"},
    {T::toRetornoRegistroRecusado, "29", "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {T::toRetornoRegistroRecusado, "30", "30-Valor do título não numérico ou inválido"},
    {T::toRetornoRegistroRecusado, "36", "36-Valor de permanência (mora) não numérico"},
    {T::toRetornoRegistroRecusado, "37",
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {T::toRetornoRegistroRecusado, "38", "38-Valor de desconto/abatimento não numérico ou inválido"},
    {T::toRetornoRegistroRecusado, "39", "39-Valor de abatimento não numérico"},
    {T::toRetornoRegistroRecusado, "42", "42-Título já existente em nossos registros. Nosso número não aceito"},
    {T::toRetornoRegistroRecusado, "43", "43-Título enviado em duplicidade nesse movimento"},
    {T::toRetornoRegistroRecusado, "44", "44-Título zerado ou em branco; ou não numérico na remessa"},
    {T::toRetornoRegistroRecusado, "46",
     "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {T::toRetornoRegistroRecusado, "51", "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {T::toRetornoRegistroRecusado, "52", "52-Sacador/Avalista não informado"},
    {T::toRetornoRegistroRecusado, "53", "53-Prazo de vencimento do título excede ao da contratação"},
    {T::toRetornoRegistroRecusado, "54", "54-Banco informado não é nosso correspondente 140-142"},
    {T::toRetornoRegistroRecusado, "55",
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {T::toRetornoRegistroRecusado, "56", "56-Nosso número no correspondente não foi informado"},
    {T::toRetornoRegistroRecusado, "57",
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
     "protesto inválido"},
    {T::toRetornoRegistroRecusado, "58", "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {T::toRetornoRegistroRecusado, "60", "60-CNPJ/CPF do sacado inválido – título recusado"},
    {T::toRetornoRegistroRecusado, "87", "87-Excede Prazo máximo entre emissão e vencimento"},
    {T::toRetornoLiquidadoEmCartorio, "05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {T::toRetornoLiquidadoEmCartorio, "06", "06-Solicitação de baixa para título não registrado no sistema"},
    {T::toRetornoLiquidadoEmCartorio, "08", "08-Solicitação de baixa para título em float"},
    {T::toRetornoBaixadoFrancoPagamento, "04", "04-Data de vencimento não numérica ou inválida"},
    {T::toRetornoBaixadoFrancoPagamento, "05", "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {T::toRetornoBaixadoFrancoPagamento, "14", "14-Registro em duplicidade"},
    {T::toRetornoBaixadoFrancoPagamento, "19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {T::toRetornoBaixadoFrancoPagamento, "20", "20-Campo livre não informado"},
    {T::toRetornoBaixadoFrancoPagamento, "21", "21-Título não registrado no sistema"},
    {T::toRetornoBaixadoFrancoPagamento, "22", "22-Título baixado ou liquidado"},
    {T::toRetornoBaixadoFrancoPagamento, "26", "26-Espécie de documento inválida "},
    {T::toRetornoBaixadoFrancoPagamento, "27",
     "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {T::toRetornoBaixadoFrancoPagamento, "28", "28-Título tem instrução de cartório ativa"},
    {T::toRetornoBaixadoFrancoPagamento, "29", "29-Título não tem instrução de carteira ativa"},
    {T::toRetornoBaixadoFrancoPagamento, "30", "30-Existe instrução de não protestar, ativa para o título"},
    {T::toRetornoBaixadoFrancoPagamento, "36", "36-Valor de permanência (mora) não numérico"},
    {T::toRetornoBaixadoFrancoPagamento, "37", "37-Título Descontado – Instrução não permitida para a carteira"},
    {T::toRetornoBaixadoFrancoPagamento, "38",
     "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {T::toRetornoBaixadoFrancoPagamento, "39", "39-Título em cartório"},
    {T::toRetornoBaixadoFrancoPagamento, "40", "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {T::toRetornoBaixadoFrancoPagamento, "44", "44-Título zerado ou em branco; ou não numérico na remessa "},
    {T::toRetornoBaixadoFrancoPagamento, "51", "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {T::toRetornoBaixadoFrancoPagamento, "53", "53-Prazo de vencimento do título excede ao da contratação"},
    {T::toRetornoBaixadoFrancoPagamento, "57",
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
     "protesto inválido"},
    {T::toRetornoBaixadoFrancoPagamento, "99", "99-Ocorrência desconhecida na remessa"},
};
}  // namespace

const TOcorrenciasBanco kOcorrenciasRendimento{
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .CodigoDesconhecido = "02",
};
const std::span<const TCodigoRemessaCNAB> kCodigosDetalheRendimento{kCodigosDetalhe};
const TTabelaMotivosCNAB kMotivosRendimento{kMotivos};

}  // namespace vero::boleto
