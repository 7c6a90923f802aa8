// C6 Bank's tables. Reason texts marked "published" are the bank's own; the
// others are our wording: the code and the text the CNAB rejection list
// gives for its last two digits, or "Motivo não identificado" where that
// list has none.

#include "boleto/banks/tabelas/VozuBancoC6Ocorrencias.h"

#include "boleto/banks/tabelas/VozuBancoC6Listas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

// Written and read back the same; a kind not here writes "01".
constexpr TOcorrenciaCNAB kRemessa[] = {
    {2, T::toRemessaBaixar, ""},
    {4, T::toRemessaConcederAbatimento, ""},
    {5, T::toRemessaCancelarAbatimento, ""},
    {6, T::toRemessaAlterarVencimento, ""},
    {7, T::toRemessaAlterarUsoEmpresa, ""},
    {9, T::toRemessaProtestar, ""},
    {10, T::toRemessaNaoProtestar, ""},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa, ""},
    {19, T::toRemessaCancelarInstrucaoProtesto, ""},
    {31, T::toRemessaOutrasOcorrencias, ""},
    {34, T::toRemessaBaixaporPagtoDiretoCedente, ""},
    {90, T::toRemessaOutrasAlteracoes, ""},
};

// Reasons for a refused entry, each row tied to toRetornoRegistroRecusado. The key is the whole
// four-digit code, since the last two digits repeat: 9001 and 9101 both end in 01 and so have the
// same wording, told apart only by the code at the start of the text. A published text overrides
// that derivation: 9099 takes the list's "Outros motivos" for 99, while 9999 ends the same way but
// reads "Cep do sacado inválido". Likewise 9100 has no text for 00, though 9000 has a published
// one. Check for the mark before rewording a row.
constexpr TMotivoCNAB kMotivosCadastro[] = {
    {T::toRetornoRegistroRecusado, "9000", "9000-Data vencimento menor que o prazo de aceitação do título"},  // published
    {T::toRetornoRegistroRecusado, "9001", "9001-Identificação inválida"},
    {T::toRetornoRegistroRecusado, "9002", "9002-Variação da carteira inválida"},
    {T::toRetornoRegistroRecusado, "9003", "9003-Valor dos juros por um dia inválido"},
    {T::toRetornoRegistroRecusado, "9004", "9004-Valor do desconto inválido"},
    {T::toRetornoRegistroRecusado, "9005", "9005-Espécie de título inválida para carteira"},
    {T::toRetornoRegistroRecusado, "9006", "9006-Espécie de valor variável inválido"},
    {T::toRetornoRegistroRecusado, "9007", "9007-Prefixo da agência usuária inválido"},
    {T::toRetornoRegistroRecusado, "9008", "9008-Valor do título/apólice inválido"},
    {T::toRetornoRegistroRecusado, "9009", "9009-Data de vencimento inválida"},
    {T::toRetornoRegistroRecusado, "9010", "9010-Fora do prazo"},
    {T::toRetornoRegistroRecusado, "9011", "9011-Inexistência de margem para desconto"},
    {T::toRetornoRegistroRecusado, "9012", "9012-O Banco não tem agência na praça do sacado"},
    {T::toRetornoRegistroRecusado, "9013", "9013-Razões cadastrais"},
    {T::toRetornoRegistroRecusado, "9014", "9014-Sacado interligado com o sacador"},
    {T::toRetornoRegistroRecusado, "9015", "9015-Título sacado contra orgão do Poder Público"},
    {T::toRetornoRegistroRecusado, "9016", "9016-Título preenchido de forma irregular"},
    {T::toRetornoRegistroRecusado, "9017", "9017-Título rasurado"},
    {T::toRetornoRegistroRecusado, "9018", "9018-Endereço do sacado não localizado ou incompleto"},
    {T::toRetornoRegistroRecusado, "9019", "9019-Código do cedente inválido"},
    {T::toRetornoRegistroRecusado, "9020", "9020-Nome/endereco do cliente não informado /ECT/"},
    {T::toRetornoRegistroRecusado, "9021", "9021-Carteira inválida"},
    {T::toRetornoRegistroRecusado, "9022", "9022-Quantidade de valor variável inválida"},
    {T::toRetornoRegistroRecusado, "9023", "9023-Faixa nosso número excedida"},
    {T::toRetornoRegistroRecusado, "9052", "9052-Data de desconto 2 inválida"},  // published
    {T::toRetornoRegistroRecusado, "9081", "9081-Data para concessão do desconto inválida"},
    {T::toRetornoRegistroRecusado, "9084", "9084-Título não localizado na existencia"},
    {T::toRetornoRegistroRecusado, "9085", "9085-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9086", "9086-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9087", "9087-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9089", "9089-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9090", "9090-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9091", "9091-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9092", "9092-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9093", "9093-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9097", "9097-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9098", "9098-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9099", "9099-Outros motivos"},
    {T::toRetornoRegistroRecusado, "9100", "9100-Motivo não identificado"},
    {T::toRetornoRegistroRecusado, "9101", "9101-Identificação inválida"},
    {T::toRetornoRegistroRecusado, "9103", "9103-Valor dos juros por um dia inválido"},
    {T::toRetornoRegistroRecusado, "9104", "9104-Valor do desconto inválido"},
    {T::toRetornoRegistroRecusado, "9106", "9106-Espécie de valor variável inválido"},
    {T::toRetornoRegistroRecusado, "9230", "9230-Valor desconto 2 inválido"},  // published
    {T::toRetornoRegistroRecusado, "9232", "9232-Nome da pessoa autorizada inválido"},
    {T::toRetornoRegistroRecusado, "9233", "9233-Nosso número já existente"},
    {T::toRetornoRegistroRecusado, "9234", "9234-Numero da prestação do contrato inválido"},
    {T::toRetornoRegistroRecusado, "9235", "9235-Percentual de desconto inválido"},
    {T::toRetornoRegistroRecusado, "9236", "9236-Dias para fichamento de protesto inválido"},
    {T::toRetornoRegistroRecusado, "9240", "9240-Tipo de moeda inválido"},
    {T::toRetornoRegistroRecusado, "9250", "9250-Comando incompativel com a carteira"},
    {T::toRetornoRegistroRecusado, "9251", "9251-Codigo do convenente inválido"},
    {T::toRetornoRegistroRecusado, "9252", "9252-Abatimento igual ou maior que o valor do título"},
    {T::toRetornoRegistroRecusado, "9254", "9254-Título fora do prazo admitido para a conta 1"},
    {T::toRetornoRegistroRecusado, "9255", "9255-Novo vencimento fora dos limites da carteira"},
    {T::toRetornoRegistroRecusado, "9258", "9258-Impossivel a transferencia para a carteira indicada"},
    {T::toRetornoRegistroRecusado, "9259", "9259-Título vencido em transferencia para a carteira 51"},
    {T::toRetornoRegistroRecusado, "9260", "9260-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {T::toRetornoRegistroRecusado, "9261", "9261-Título já foi fichado para protesto"},
    {T::toRetornoRegistroRecusado, "9262", "9262-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {T::toRetornoRegistroRecusado, "9263", "9263-DV do nosso número inválido"},
    {T::toRetornoRegistroRecusado, "9264", "9264-Título não passivel de debito/baixa - situação anormal"},
    {T::toRetornoRegistroRecusado, "9265", "9265-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {T::toRetornoRegistroRecusado, "9266", "9266-Número do documento do sacado (CNPJ/CPF) inválido"},
    {T::toRetornoRegistroRecusado, "9267", "9267-Título/carne rejeitado"},
    {T::toRetornoRegistroRecusado, "9999", "9999-Cep do sacado inválido"},  // published
};

// Reasons filed under toTipoOcorrenciaNenhum instead of under a particular occurrence. The texts
// are formed as in kMotivosCadastro, so 9107 takes the wording of 07, the same as 9007 there, and
// 9032 reads like 9232. Only 9052 is in both tables, with different texts: "Data de desconto 2
// inválida" for a refused entry and "Data de desconto inválida" here. Joining the two into one
// list keyed by code alone would lose one of them. When adding a code, look in the other table
// first, so that no second overlap appears unnoticed.
constexpr TMotivoCNAB kMotivosGerais[] = {
    {T::toTipoOcorrenciaNenhum, "9024", "9024-Identificação do título inválida"},  // published
    {T::toTipoOcorrenciaNenhum, "9025", "9025-Novo número do título dado pelo cedente inválido"},
    {T::toTipoOcorrenciaNenhum, "9026", "9026-Valor do IOF de seguro inválido"},
    {T::toTipoOcorrenciaNenhum, "9027", "9027-Nome do sacado/cedente inválido ou não informado"},
    {T::toTipoOcorrenciaNenhum, "9028", "9028-Data do novo vencimento inválida"},
    {T::toTipoOcorrenciaNenhum, "9029", "9029-Endereco não informado"},
    {T::toTipoOcorrenciaNenhum, "9030", "9030-Registro de título já liquidado"},
    {T::toTipoOcorrenciaNenhum, "9031", "9031-Numero do bordero inválido"},
    {T::toTipoOcorrenciaNenhum, "9032", "9032-Nome da pessoa autorizada inválido"},
    {T::toTipoOcorrenciaNenhum, "9033", "9033-Nosso número já existente"},
    {T::toTipoOcorrenciaNenhum, "9034", "9034-Numero da prestação do contrato inválido"},
    {T::toTipoOcorrenciaNenhum, "9035", "9035-Percentual de desconto inválido"},
    {T::toTipoOcorrenciaNenhum, "9036", "9036-Dias para fichamento de protesto inválido"},
    {T::toTipoOcorrenciaNenhum, "9037", "9037-Data de emissão do título inválida"},
    {T::toTipoOcorrenciaNenhum, "9038", "9038-Data do vencimento anterior a data da emissão do título"},
    {T::toTipoOcorrenciaNenhum, "9040", "9040-Tipo de moeda inválido"},
    {T::toTipoOcorrenciaNenhum, "9041", "9041-Abatimento não permitido"},
    {T::toTipoOcorrenciaNenhum, "9042", "9042-CEP do sacado inválido /ECT/"},
    {T::toTipoOcorrenciaNenhum, "9045", "9045-Carteira"},
    {T::toTipoOcorrenciaNenhum, "9046", "9046-Convenio encerrado"},
    {T::toTipoOcorrenciaNenhum, "9047", "9047-Título tem valor diverso do informado"},
    {T::toTipoOcorrenciaNenhum, "9049", "9049-Abatimento a cancelar não consta do título"},
    {T::toTipoOcorrenciaNenhum, "9050", "9050-Comando incompativel com a carteira"},
    {T::toTipoOcorrenciaNenhum, "9051", "9051-Codigo do convenente inválido"},
    {T::toTipoOcorrenciaNenhum, "9052", "9052-Data de desconto inválida"},  // published
    {T::toTipoOcorrenciaNenhum, "9053", "9053-Título já se encontra situação pretendida"},
    {T::toTipoOcorrenciaNenhum, "9054", "9054-Título fora do prazo admitido para a conta 1"},
    {T::toTipoOcorrenciaNenhum, "9055", "9055-Novo vencimento fora dos limites da carteira"},
    {T::toTipoOcorrenciaNenhum, "9056", "9056-Título não pertence ao convenente"},
    {T::toTipoOcorrenciaNenhum, "9057", "9057-Variação incompativel com a carteira"},
    {T::toTipoOcorrenciaNenhum, "9058", "9058-Impossivel a transferencia para a carteira indicada"},
    {T::toTipoOcorrenciaNenhum, "9059", "9059-Título vencido em transferencia para a carteira 51"},
    {T::toTipoOcorrenciaNenhum, "9060", "9060-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {T::toTipoOcorrenciaNenhum, "9062", "9062-Alteração da situação de debito inválida para o codigo de responsabilidade"},
    {T::toTipoOcorrenciaNenhum, "9063", "9063-DV do nosso número inválido"},
    {T::toTipoOcorrenciaNenhum, "9064", "9064-Título não passivel de debito/baixa - situação anormal"},
    {T::toTipoOcorrenciaNenhum, "9065", "9065-Título com ordem de não protestar-não pode ser encaminhado a cartorio"},
    {T::toTipoOcorrenciaNenhum, "9066", "9066-Número do documento do sacado (CNPJ/CPF) inválido"},
    {T::toTipoOcorrenciaNenhum, "9067", "9067-Título/carne rejeitado"},
    {T::toTipoOcorrenciaNenhum, "9068", "9068-Código/Data/Percentual de multa inválido"},
    {T::toTipoOcorrenciaNenhum, "9070", "9070-Título já se encontra isento de juros"},
    {T::toTipoOcorrenciaNenhum, "9071", "9071-Código de Juros Inválido"},
    {T::toTipoOcorrenciaNenhum, "9072", "9072-Prefixo da Ag. cobradora inválido"},
    {T::toTipoOcorrenciaNenhum, "9073", "9073-Numero do controle do participante inválido"},
    {T::toTipoOcorrenciaNenhum, "9074", "9074-Cliente não cadastrado no CIOPE (Desconto/Vendor)"},
    {T::toTipoOcorrenciaNenhum, "9075", "9075-Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"},
    {T::toTipoOcorrenciaNenhum, "9078", "9078-Motivo não identificado"},
    {T::toTipoOcorrenciaNenhum, "9079", "9079-Motivo não identificado"},
    {T::toTipoOcorrenciaNenhum, "9083", "9083-Carteira/variação não localizada no cedente"},
    {T::toTipoOcorrenciaNenhum, "9107", "9107-Prefixo da agência usuária inválido"},
    {T::toTipoOcorrenciaNenhum, "9224", "9224-Carteira do Tipo G não pode inserir titulos"},  // published
};
}  // namespace

// One list serves three roles: the code written in each of the two layouts and the kind read back
// from a code. This works because no code and no kind is repeated in kRemessa: 18 gives
// toRemessaCancelarInstrucaoProtestoBaixa and that kind gives 18. A second row for a kind or a
// code would make one direction ambiguous, and a code that differs between layouts would need
// lists of its own. The return list is set once, through RetornoComum, instead of once per layout.
// "02" is the confirmed-entry code in that list. No reasons are set here; they are in the two
// tables below.
const TOcorrenciasBanco kOcorrenciasC6{
    .Remessa240 = kRemessa,
    .Remessa400 = kRemessa,
    .RemessaDoCodigo = kRemessa,
    .RetornoComum = listas_c6::kRetorno,
    .CodigoDesconhecido = "02",
};
// Kept apart from kOcorrenciasC6 and from the general reasons, so that a caller can choose which
// table to consult and in what order. Its rows answer for toRetornoRegistroRecusado only: a reason
// such as 9021 that arrives with another kind, say the rejected write-off of code 15, has no row
// of that kind here, and kMotivosGerais does not list 9021 either.
const TTabelaMotivosCNAB kMotivosCadastroC6{kMotivosCadastro};
// The order in which this table and kMotivosCadastroC6 are consulted matters for a single code. A
// refused entry with reason 9052 finds a row in both, and the table whose text is preferred
// decides whether the second discount is named. Any other code in the two tables is listed in just
// one of them, so for those the order changes nothing: 9224 is found only here and 9230 only among
// the entry reasons.
const TTabelaMotivosCNAB kMotivosGeraisC6{kMotivosGerais};

}  // namespace vero::boleto
