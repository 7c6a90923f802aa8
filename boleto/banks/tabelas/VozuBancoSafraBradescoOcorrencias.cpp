// Banco Safra's tables on the bank-237 layout. Occurrence texts and the
// reasons the bank words are kept as published; the other reasons are
// worded here by their subject, in the same style.

#include "boleto/banks/tabelas/VozuBancoSafraBradescoOcorrencias.h"

#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Instruction codes of the detail; any other kind is "01".
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaAlterarUsoEmpresa, "07", "07"},
    {T::toRemessaAlterarSeuNumero, "08", "08"},
    {T::toRemessaNaoProtestar, "10", "10"},
    {T::toRemessaDispensarJuros, "11", "11"},
    {T::toRemessaCobrarJurosMora, "16", "16"},
    {T::toRemessaAlterarValorTitulo, "31", "31"},
};
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banco Safra", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// Instruction codes read back; 16 and 31 are written but not read.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {8, T::toRemessaAlterarSeuNumero, ""},
    {10, T::toRemessaNaoProtestar, ""},
    {11, T::toRemessaDispensarJuros, ""},
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Banco Safra", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidacao Normal"},
    {7, T::toRetornoLiquidadoParcialmente, "07-Liquidacao Parcial"},
    {9, T::toRetornoBaixaAutomatica, "09-Baixado Automaticamente"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instrucoes"},
    {11, T::toRetornoTituloEmSer, "11-Titulos em Ser (Para Arquivo Mensal)"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidacao em Cartorio"},
    {16, T::toRetornoBaixadoFrancoPagamento, "16-Baixado por Entrega Franco de Pagamento"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmacao de Instrucao de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmacao de Instrucao de Sustacao de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Titulo Enviado a Cartorio"},
    {40, T::toRetornoBaixaPorProtesto, "40-Baixa de Titulo Protestado"},
    {41, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "41-Liquidacao de Titulo Baixado"},
    {42, T::toRetornoRetiradoDeCartorio, "42-Titulo Retirado do Cartorio"},
    {43, T::toRetornoDespesasProtesto, "43-Despesa de Cartorio"},
};

// Reasons, the same whatever the occurrence (filed under the refusal).
constexpr TMotivoCNAB kMotivos[] = {
    {T::toRetornoRegistroRecusado, "001", "001-Moeda Invalida"},
    {T::toRetornoRegistroRecusado, "002", "002-Moeda Invalida Para Carteira"},
    {T::toRetornoRegistroRecusado, "003", "003-Valor do IOF Invalido"},
    {T::toRetornoRegistroRecusado, "004", "004-IOF Nao Permitido Para a Carteira"},
    {T::toRetornoRegistroRecusado, "005", "005-Valor do IOF Nao Numerico"},
    {T::toRetornoRegistroRecusado, "006", "006-CEP Nao Numerico"},
    {T::toRetornoRegistroRecusado, "007", "007-CEP Nao Corresponde a UF"},
    {T::toRetornoRegistroRecusado, "008", "008-Valor de Juros ao Dia Maior Que 5% do Valor do Titulo"},
    {T::toRetornoRegistroRecusado, "009", "009-Valor do Desconto Maior Que o Valor do Titulo"},
    {T::toRetornoRegistroRecusado, "010", "010-Instrucao de Cobranca Incompativel"},
    {T::toRetornoRegistroRecusado, "011", "011-Nosso Numero Fora da Faixa"},
    {T::toRetornoRegistroRecusado, "012", "012-CEP de Cidade Inexistente"},
    {T::toRetornoRegistroRecusado, "013", "013-CEP Fora de Faixa da Cidade"},
    {T::toRetornoRegistroRecusado, "014", "014-UF Invalido"},
    {T::toRetornoRegistroRecusado, "015", "015-CEP Zerado"},
    {T::toRetornoRegistroRecusado, "016", "016-CEP Nao Consta na Tabela Safra"},
    {T::toRetornoRegistroRecusado, "017", "017-CEP Nao Consta na Tabela Banco Correspondente"},
    {T::toRetornoRegistroRecusado, "018", "018-Primeira Instrucao de Cobranca Invalida"},
    {T::toRetornoRegistroRecusado, "019", "019-Protesto Impraticavel"},
    {T::toRetornoRegistroRecusado, "020", "020-Segunda Instrucao de Cobranca Invalida"},
    {T::toRetornoRegistroRecusado, "021", "021-Terceira Instrucao de Cobranca Invalida"},
    {T::toRetornoRegistroRecusado, "022", "022-Instrucoes de Cobranca em Duplicidade"},
    {T::toRetornoRegistroRecusado, "023", "023-Prazo de Protesto Invalido"},
    {T::toRetornoRegistroRecusado, "024", "024-Codigo de Ocorrencia Invalido"},
    {T::toRetornoRegistroRecusado, "025", "025-Operacao Invalida Para o Cliente"},
    {T::toRetornoRegistroRecusado, "026", "026-Digito de Controle C1 Invalido"},
    {T::toRetornoRegistroRecusado, "027", "027-Digito de Controle C2 Invalido"},
    {T::toRetornoRegistroRecusado, "028", "028-Nosso Numero Nao Numerico ou Zerado"},
    {T::toRetornoRegistroRecusado, "029", "029-Nosso Numero Com Digito de Controle Errado"},
    {T::toRetornoRegistroRecusado, "030", "030-Digito de Controle C3 Invalido"},
    {T::toRetornoRegistroRecusado, "031", "031-Valor do Abatimento Nao Numerico ou Zerado"},
    {T::toRetornoRegistroRecusado, "032", "032-Seu Numero em Branco"},
    {T::toRetornoRegistroRecusado, "033", "033-Data de Emissao Invalida"},
    {T::toRetornoRegistroRecusado, "034", "034-Data de Vencimento Invalida"},
    {T::toRetornoRegistroRecusado, "035", "035-Data de Vencimento Anterior a Data de Emissao"},
    {T::toRetornoRegistroRecusado, "036", "036-Data de Desconto Invalida"},
    {T::toRetornoRegistroRecusado, "037", "037-Data de Multa Invalida"},
    {T::toRetornoRegistroRecusado, "038", "038-Depositaria Invalida"},
    {T::toRetornoRegistroRecusado, "039", "039-Depositaria Incompativel Com a Carteira"},
    {T::toRetornoRegistroRecusado, "040", "040-Titulo Ja Enviado a Cartorio"},
    {T::toRetornoRegistroRecusado, "041", "041-Titulo Ja Baixado"},
    {T::toRetornoRegistroRecusado, "042", "042-Titulo Ja Liquidado"},
    {T::toRetornoRegistroRecusado, "043", "043-Titulo Nao Cadastrado"},
    {T::toRetornoRegistroRecusado, "044", "044-Valor do Titulo Nao Numerico ou Zerado"},
    {T::toRetornoRegistroRecusado, "045", "045-Especie de Documento Invalida"},
    {T::toRetornoRegistroRecusado, "046", "046-Aceite Invalido"},
    {T::toRetornoRegistroRecusado, "047", "047-Tipo de Inscricao do Sacado Invalido"},
    {T::toRetornoRegistroRecusado, "048", "048-CNPJ/CPF do Sacado Invalido"},
    {T::toRetornoRegistroRecusado, "049", "049-Nome do Sacado em Branco"},
    {T::toRetornoRegistroRecusado, "050", "050-Endereco do Sacado em Branco"},
    {T::toRetornoRegistroRecusado, "051", "051-Cidade do Sacado em Branco"},
    {T::toRetornoRegistroRecusado, "052", "052-Sacado Isento de Protesto"},
    {T::toRetornoRegistroRecusado, "053", "053-Cartorio Inexistente Para a Praca do Sacado"},
    {T::toRetornoRegistroRecusado, "054", "054-Cartorio Nao Aceita o Titulo"},
    {T::toRetornoRegistroRecusado, "055", "055-Custas de Cartorio Nao Pagas"},
    {T::toRetornoRegistroRecusado, "056", "056-Titulo Sustado Judicialmente"},
    {T::toRetornoRegistroRecusado, "057", "057-Pedido de Sustacao Fora do Prazo"},
    {T::toRetornoRegistroRecusado, "058", "058-Valor de Juros Invalido"},
    {T::toRetornoRegistroRecusado, "059", "059-Valor de Multa Invalido"},
    {T::toRetornoRegistroRecusado, "060", "060-Cliente Vendor Nao Cadastrado"},
    {T::toRetornoRegistroRecusado, "061", "061-Taxa Vendor Invalida"},
    {T::toRetornoRegistroRecusado, "062", "062-Prazo Vendor Invalido"},
    {T::toRetornoRegistroRecusado, "063", "063-Carteira Invalida Para Cobranca Direta"},
    {T::toRetornoRegistroRecusado, "064", "064-Equalizacao Vendor Nao Permitida"},
    {T::toRetornoRegistroRecusado, "065", "065-Contrato Vendor Inexistente"},
    {T::toRetornoRegistroRecusado, "066", "066-Contrato Vendor Vencido"},
    {T::toRetornoRegistroRecusado, "067", "067-Valor Vendor Superior ao Limite"},
    {T::toRetornoRegistroRecusado, "068", "068-Cto Nao Cadastrado"},
    {T::toRetornoRegistroRecusado, "069", "069-Cto Bloqueado"},
    {T::toRetornoRegistroRecusado, "070", "070-Cto Incompativel Com a Carteira"},
    {T::toRetornoRegistroRecusado, "071", "071-Modalidade Invalida Para o Cto"},
    {T::toRetornoRegistroRecusado, "072", "072-Ramo de Atividade Invalido Para o Cto"},
    {T::toRetornoRegistroRecusado, "073", "073-Agencia Cobradora Invalida"},
    {T::toRetornoRegistroRecusado, "074", "074-Conta do Cedente Invalida"},
    {T::toRetornoRegistroRecusado, "075", "075-Cedente Nao Cadastrado"},
    {T::toRetornoRegistroRecusado, "076", "076-Cedente Bloqueado"},
    {T::toRetornoRegistroRecusado, "077", "077-Alteracao de Vencimento Nao Permitida"},
    {T::toRetornoRegistroRecusado, "078", "078-Alteracao de Valor Nao Permitida"},
    {T::toRetornoRegistroRecusado, "079", "079-Abatimento Maior Que o Valor do Titulo"},
    {T::toRetornoRegistroRecusado, "080", "080-Abatimento Nao Permitido Para a Carteira"},
    {T::toRetornoRegistroRecusado, "081", "081-Cancelamento de Abatimento Sem Abatimento Concedido"},
    {T::toRetornoRegistroRecusado, "082", "082-Instrucao Nao Permitida Para Titulo em Cartorio"},
    {T::toRetornoRegistroRecusado, "083", "083-Instrucao Nao Permitida Para a Carteira"},
    {T::toRetornoRegistroRecusado, "084", "084-Seu Numero em Duplicidade"},
    {T::toRetornoRegistroRecusado, "085", "085-Nosso Numero em Duplicidade"},
    {T::toRetornoRegistroRecusado, "086", "086-Nome do Sacador Avalista em Branco"},
    {T::toRetornoRegistroRecusado, "087", "087-CNPJ/CPF do Sacador Avalista Invalido"},
    {T::toRetornoRegistroRecusado, "088", "088-Data de Protesto Invalida"},
    {T::toRetornoRegistroRecusado, "089", "089-Numero de Dias Para Protesto Invalido"},
    {T::toRetornoRegistroRecusado, "090", "090-Data de Baixa Invalida"},
    {T::toRetornoRegistroRecusado, "091", "091-Numero de Dias Para Baixa Invalido"},
    {T::toRetornoRegistroRecusado, "092", "092-Tipo de Desconto Invalido"},
    {T::toRetornoRegistroRecusado, "093", "093-Valor do Desconto Nao Numerico"},
    {T::toRetornoRegistroRecusado, "094", "094-Moeda Incompativel Com o Valor"},
    {T::toRetornoRegistroRecusado, "095", "095-Segunda Moeda Invalida"},
    {T::toRetornoRegistroRecusado, "096", "096-Valor em Moeda Invalido"},
    {T::toRetornoRegistroRecusado, "097", "097-Quantidade de Moeda Invalida"},
    {T::toRetornoRegistroRecusado, "098", "098-Inclusao de Segunda Moeda Invalida"},
    {T::toRetornoRegistroRecusado, "099", "099-Inclusao de Terceira Moeda Invalida"},
    {T::toRetornoRegistroRecusado, "115", "115-Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
};
}  // namespace

const TOcorrenciasBanco kOcorrenciasSafraBradesco{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = TVozuTipoOcorrencia::toRetornoOutrasOcorrencias,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
};

}  // namespace vero::boleto
