// Uniprime's return occurrences, remittance codes read back and reason
// texts: Sisprime's lists, but for the reason rows the bank words its own way.

#include "boleto/banks/tabelas/VozuBancoUniprimeOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoSisprimeListas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;

constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoBaixaRejeitada, "42", "42-Codigo para baixa/devolucao invalido"},
    {T::toRetornoComandoRecusado, "28", "28-Código de desconto inválido"},
    {T::toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Uniprime"},
    {T::toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Uniprime"},
    {T::toRetornoRegistroRecusado, "45", "Nome cedente nao informado"},
};
constexpr TDiferencas<TMotivoCNAB>::Chave kMotivosRemovidos[] = {
    {T::toRetornoRegistroConfirmado, "27"},
};
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "Uniprime",
    .Padrao = listas_sisprime::kMotivos,
    .Trocadas = kMotivosTrocados,
    .Removidas = kMotivosRemovidos,
};
// Reason texts by kind; the same in both layouts.
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();
}  // namespace

const TOcorrenciasBanco kOcorrenciasUniprime{
    .RemessaDoCodigo = listas_sisprime::kRemessaDoCodigo,
    .Retorno240 = listas_sisprime::kRetorno240,
    .Retorno400 = listas_sisprime::kRetorno400,
    .RetornoComum = listas_sisprime::kRetornoComum,
    .RetornoDesconhecido = TVozuTipoOcorrencia::toRetornoOutrasOcorrencias,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
};

}  // namespace vero::boleto
