// Banco do Nordeste's code tables. The return occurrences and the quoted
// error texts are the bank's, typos included; the reasons are Bic's list
// with one text of its own.

#include "boleto/banks/tabelas/VozuBancoNordesteOcorrencias.h"

#include <array>

#include "boleto/banks/tabelas/VozuBancoBicOcorrencias.h"
#include "boleto/core/OcorrenciasPadraoCNAB.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Instruction codes of the detail; any other kind is "01".
// Read over the standard codes: the bank's rows are added.
constexpr TCodigoRemessaCNAB kCodigosRemessaAcrescentadas[] = {
    {T::toRemessaAlterarNumeroControle, "08", "08"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "18", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "19", "19"},
    {T::toRemessaOutrasOcorrencias, "31", "31"},
};
constexpr TTabelaComDiferencas<TCodigoRemessaCNAB> kCodigosRemessaDiferencas{
    .Banco = "Banco do Nordeste", .Padrao = cnab::kCodigosRemessa, .Acrescentadas = kCodigosRemessaAcrescentadas};
constexpr auto kCodigosRemessa = TabelaResolvida<kCodigosRemessaDiferencas>();

// The same codes read back; any other registers.
constexpr TOcorrenciaCNAB kRemessaDoCodigoAcrescentadas[] = {
    {8, T::toRemessaAlterarNumeroControle, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
};
constexpr TTabelaComDiferencas<TOcorrenciaCNAB> kRemessaDoCodigoDiferencas{
    .Banco = "Banco do Nordeste", .Padrao = cnab::kMovimentosRemessa, .Acrescentadas = kRemessaDoCodigoAcrescentadas};
constexpr auto kRemessaDoCodigo = TabelaResolvida<kRemessaDoCodigoDiferencas>();

// Return occurrences. A kind not listed answers "02", so its text is the
// confirmed entry's.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {4, T::toRetornoAlteracaoUsoCedente, "04-Alteraçao"},
    {6, T::toRetornoLiquidado, "06-Liquidação normal"},
    {7, T::toRetornoLiquidadoPorConta, "07-Pagamento por Conta"},
    {8, T::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, T::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, T::toRetornoBaixaPorProtesto, "10-Devolvido/Protestado"},
    {11, T::toRetornoTituloEmSer, "11-Titulo em Ser"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoBaixaAutomatica, "15-Baixa Automática"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Sustar Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoAlteracaoSeuNumero, "22-Alteração de Seu Número"},
    {51, T::toRetornoRegistroRecusado, "51-Entrada Rejeitada"},
};

constexpr TMotivoCNAB kMotivosProprio[] = {
    {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
};

// The error flags, numbered from 01 at position 280. The texts marked
// "ours" are our wording of the bank's error, the others the bank's.
constexpr std::array<std::string_view, 77> kErros{{
    "01-Falta valor do IOC.",
    "02-Não permite desconto.",  // ours
    "03-Código do serviço inválido",
    "04-Novo vencimento igual ou menor que o da entrada.",  // ours
    "05-Novo vencimento igual ao anterior.",  // ours
    "06-Espécie do título inválida.",  // ours
    "07-Falta o valor do abatimento.",  // ours
    "08-Valor do abatimento maior ou igual ao do título.",  // ours
    "09-Valor do abatimento incompatível com a instrução.",  // ours
    "10-Data de emissão posterior ao vencimento.",  // ours
    "11-Data de emissão inválida.",  // ours
    "12-Data de vencimento inválida.",  // ours
    "13-Vencimento fora do prazo de operação.",  // ours
    "14-Valor do IOC incompatível com a espécie.",  // ours
    "15-Valor do IOC maior que o valor do título.",  // ours
    "16-Título sem contrato para a carteira.",  // ours
    "17-Falta Valor do Título.",
    "18-Valor do título inválido.",  // ours
    "19-Falta a data de vencimento.",  // ours
    "20-Valor do desconto maior ou igual ao do título.",  // ours
    "21-Falta a data do desconto.",  // ours
    "22-Data Desconto Posterior ao Vencimento.",
    "23-Contrato inexistente ou encerrado.",  // ours
    "24-Contrato bloqueado.",  // ours
    "25-Carteira incompatível com o contrato.",  // ours
    "26-Agência ou conta do cedente inválida.",  // ours
    "27-Falta o nome do sacado.",  // ours
    "28-Falta o endereço do sacado.",  // ours
    "29-CEP do sacado inválido.",  // ours
    "30-Falta a cidade do sacado.",  // ours
    "31-UF do sacado inválida.",  // ours
    "32-CPF/CNPJ do sacado inválido.",  // ours
    "33-Tipo de inscrição do sacado inválido.",  // ours
    "34-Sacado igual ao cedente.",  // ours
    "35-Falta o número de dias para protesto.",  // ours
    "36-Prazo para protesto inválido.",  // ours
    "37-Protesto não permitido para a espécie.",  // ours
    "38-Título já enviado a protesto.",  // ours
    "39-Pedido de sustação sem protesto pendente.",  // ours
    "40-Instrução de protesto incompatível com a carteira.",  // ours
    "41-Código da instrução inválido.",  // ours
    "42-Instrução não permitida para o título.",  // ours
    "43-Título já baixado.",  // ours
    "44-Título já liquidado.",  // ours
    "45-Taxa de juros inválida.",  // ours
    "46-Proibido Taxa – Multa p/ Correspondente.",
    "47-Percentual de multa inválido.",  // ours
    "48-Valor dos juros maior que o permitido.",  // ours
    "49-Código de ocorrência inválido.",  // ours
    "50-Alteração não permitida para o título.",  // ours
    "51-Seu número em branco.",  // ours
    "52-Seu número já cadastrado.",  // ours
    "53-Número do documento inválido.",  // ours
    "54-Carteira inválida.",  // ours
    "55-Título não cadastrado.",  // ours
    "56-Título em duplicidade.",  // ours
    "57-Aceite inválido.",  // ours
    "58-Data de desconto inválida.",  // ours
    "59-Desconto não permitido para a carteira.",  // ours
    "60-Valor do IOC inválido.",  // ours
    "61-Abatimento não permitido para a carteira.",  // ours
    "62-Mensagem inválida.",  // ours
    "63-Banco correspondente inválido.",  // ours
    "64-Praça de cobrança sem correspondente.",  // ours
    "65-Título sem registro no correspondente.",  // ours
    "66-Título vencido não aceito.",  // ours
    "67-Prazo de vencimento excede o contrato.",  // ours
    "68-Limite do contrato excedido.",  // ours
    "69-Conta do cedente encerrada.",  // ours
    "70-Cedente sem cadastro na agência.",  // ours
    "71-Remessa fora de sequência.",  // ours
    "72-Data de geração inválida.",  // ours
    "73-Registro em duplicidade na remessa.",  // ours
    "74-Nosso número fora da faixa do contrato.",  // ours
    "75-Nosso número já cadastrado.",  // ours
    "76-Nosso número/ dígito com erro.",
    "77-Dias vencidos superior ao prazo de devolução.",
}};
static_assert(kErros.size() == kUltimaPosicaoErroNordeste - kPrimeiraPosicaoErroNordeste + 1);
}  // namespace

const TTabelaMotivosCNAB kMotivosProprioNordeste = kMotivosProprio;

std::string_view TextoErroPosicaoNordeste(int posicao) {
  if (posicao < kPrimeiraPosicaoErroNordeste || posicao > kUltimaPosicaoErroNordeste) return {};
  return kErros[static_cast<size_t>(posicao - kPrimeiraPosicaoErroNordeste)];
}

const TOcorrenciasBanco kOcorrenciasNordeste{
    .CodigosRemessa = kCodigosRemessa,
    .RemessaDoCodigo = kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivosBic,
    .Motivos400 = kMotivosBic,
};

}  // namespace vero::boleto
