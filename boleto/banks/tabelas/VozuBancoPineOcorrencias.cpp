// Banco Pine's tables, texts as the bank publishes them (trailing blanks
// and the cut "prazo mínimo s" included). Occurrence texts carry no code.

#include "boleto/banks/tabelas/VozuBancoPineOcorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using S = TSentidoOcorrenciaCNAB;

constexpr TCodigoRemessaCNAB kMovimentos[] = {
    {T::toRemessaRegistrar, "", "01"},
    {T::toRemessaBaixar, "", "02"},
    {T::toRemessaConcederAbatimento, "", "04"},
    {T::toRemessaCancelarAbatimento, "", "05"},
    {T::toRemessaAlterarVencimento, "", "06"},
    {T::toRemessaProtestar, "", "09"},
    {T::toRemessaNaoProtestar, "", "10"},
    {T::toRemessaSustarProtesto, "", "18"},
    {T::toRemessaAlterarValorTitulo, "", "47"},
};

// Code 1 reads as an entry confirmed; the kind is written back as 02.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {1, T::toRetornoRegistroConfirmado, "Entrada Confirmada", S::Leitura},
    {2, T::toRetornoRegistroConfirmado, "Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "Liquidação Normal"},
    {8, T::toRetornoLiquidadoEmCartorio, "Liquidação em Cartório"},
    {9, T::toRetornoBaixaAutomatica, "Baixa Automática"},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "Baixa por ter sido liquidado"},
    {12, T::toRetornoAbatimentoConcedido, "Confirma Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "Vencimento Alterado"},
    {15, T::toRetornoBaixaRejeitada, "Baixa Rejeitada"},
    {16, T::toRetornoInstrucaoRejeitada, "Instrução Rejeitada"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "Confirma Recebimento de Ordem de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "Confirma Recebimento de Ordem de Sustação"},
    {22, T::toRetornoAlteracaoSeuNumero, "Seu número alterado"},
    {23, T::toRetornoEncaminhadoACartorio, "Título enviado para cartório"},
    {24, T::toRetornoRecebimentoInstrucaoNaoProtestar, "Confirma recebimento de ordem de não protestar"},
    {28, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "Débito de Tarifas/Custas – Correspondentes"},
    {40, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "Tarifa de Entrada (debitada na Liquidação)"},
    {43, T::toRetornoBaixaPorProtesto, "Baixado por ter sido protestado"},
    {96, T::toRetornoTarifaInstrucao, "Tarifa Sobre Instruções – Mês anterior"},
    {97, T::toRetornoTarifaMensalBaixasCarteira, "Tarifa Sobre Baixas – Mês Anterior"},
};

constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroRecusado, "03", "03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {T::toRetornoRegistroRecusado, "04", "04-Sigla do Estado inválida "},
    {T::toRetornoRegistroRecusado, "05", "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {T::toRetornoRegistroRecusado, "06", "06-Código do Banco inválido "},
    {T::toRetornoRegistroRecusado, "08", "08-Nome do sacado não informado "},
    {T::toRetornoRegistroRecusado, "10", "10-Logradouro não informado"},
    {T::toRetornoRegistroRecusado, "14", "14-Registro em duplicidade"},
    {T::toRetornoRegistroRecusado, "19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {T::toRetornoRegistroRecusado, "20", "20-Valor de IOF não numérico"},
    {T::toRetornoRegistroRecusado, "21", "21-Movimento para título não cadastrado no sistema "},
    {T::toRetornoRegistroRecusado, "22", "22-Valor de desconto + abatimento maior que o valor do título "},
    {T::toRetornoRegistroRecusado, "25", "25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {T::toRetornoRegistroRecusado, "26", "26-Espécie de documento inválida "},
    {T::toRetornoRegistroRecusado, "27", "27-Data de emissão do título inválida"},
    {T::toRetornoRegistroRecusado, "28", "28-Seu número não informado"},
    {T::toRetornoRegistroRecusado, "29", "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {T::toRetornoRegistroRecusado, "30", "30-Valor do título não numérico ou inválido "},
    {T::toRetornoRegistroRecusado, "36", "36-Valor de permanência (mora) não numérico"},
    {T::toRetornoRegistroRecusado, "37",
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
    {T::toRetornoRegistroRecusado, "38", "38-Valor de desconto/abatimento não numérico ou inválido"},
    {T::toRetornoRegistroRecusado, "39", "39-Valor de abatimento não numérico"},
    {T::toRetornoRegistroRecusado, "42", "42-Título já existente em nossos registros. Nosso número não aceito "},
    {T::toRetornoRegistroRecusado, "43", "43-Título enviado em duplicidade nesse movimento "},
    {T::toRetornoRegistroRecusado, "44", "44-Título zerado ou em branco; ou não numérico na remessa "},
    {T::toRetornoRegistroRecusado, "46", "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {T::toRetornoRegistroRecusado, "51", "51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {T::toRetornoRegistroRecusado, "52", "52-Sacador/Avalista não informado"},
    {T::toRetornoRegistroRecusado, "53", "53-Prazo de vencimento do título excede ao da contratação"},
    {T::toRetornoRegistroRecusado, "54", "54-Banco informado não é nosso correspondente 140-142"},
    {T::toRetornoRegistroRecusado, "55",
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {T::toRetornoRegistroRecusado, "56", "56-Nosso número no correspondente não foi informado"},
    {T::toRetornoRegistroRecusado, "57",
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido"},
    {T::toRetornoRegistroRecusado, "58", "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {T::toRetornoRegistroRecusado, "60", "60-CNPJ/CPF do sacado inválido – título recusado"},
    {T::toRetornoRegistroRecusado, "87", "87-Excede Prazo máximo entre emissão e vencimento"},

    {T::toRetornoBaixaRejeitada, "05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {T::toRetornoBaixaRejeitada, "06", "06-Solicitação de baixa para título não registrado no sistema"},
    {T::toRetornoBaixaRejeitada, "08", "08-Solicitação de baixa para título em float"},

    {T::toRetornoInstrucaoRejeitada, "04", "04-Data de vencimento não numérica ou inválida"},
    {T::toRetornoInstrucaoRejeitada, "05", "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {T::toRetornoInstrucaoRejeitada, "14", "14-Registro em duplicidade"},
    {T::toRetornoInstrucaoRejeitada, "19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {T::toRetornoInstrucaoRejeitada, "20", "20-Campo livre não informado"},
    {T::toRetornoInstrucaoRejeitada, "21", "21-Título não registrado no sistema"},
    {T::toRetornoInstrucaoRejeitada, "22", "22-Título baixado ou liquidado"},
    {T::toRetornoInstrucaoRejeitada, "26", "26-Espécie de documento inválida "},
    {T::toRetornoInstrucaoRejeitada, "27",
     "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {T::toRetornoInstrucaoRejeitada, "28", "28-Título tem instrução de cartório ativa"},
    {T::toRetornoInstrucaoRejeitada, "29", "29-Título não tem instrução de carteira ativa"},
    {T::toRetornoInstrucaoRejeitada, "36", "36-Valor de permanência (mora) não numérico"},
    {T::toRetornoInstrucaoRejeitada, "37", "37-Título Descontado – Instrução não permitida para a carteira"},
    {T::toRetornoInstrucaoRejeitada, "38",
     "38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {T::toRetornoInstrucaoRejeitada, "39", "39-Título em cartório"},
    {T::toRetornoInstrucaoRejeitada, "40", "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {T::toRetornoInstrucaoRejeitada, "44", "44-Título zerado ou em branco; ou não numérico na remessa"},
    {T::toRetornoInstrucaoRejeitada, "51", "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {T::toRetornoInstrucaoRejeitada, "53", "53-Prazo de vencimento do título excede ao da contratação"},
    {T::toRetornoInstrucaoRejeitada, "57",
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto "
     "inválido."},
    {T::toRetornoInstrucaoRejeitada, "99", "99-Ocorrência desconhecida na remessa."},
};
}  // namespace

const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaPine = kMovimentos;

const TOcorrenciasBanco kOcorrenciasPine{
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = TVozuTipoOcorrencia::toTipoOcorrenciaNenhum,
    .CodigoDesconhecido = "",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
