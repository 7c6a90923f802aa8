// Vortx's tables: its own read codes over the lists shared with BS2.

#include "boleto/banks/tabelas/VozuBancoVortxOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoBS2Ocorrencias.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// Two kinds answer 07; a 07 read back is the plain write-off.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoBaixaSimples, "07-Baixa Simples"},
    {7, T::toRetornoLiquidadoParcialmente, "07-Baixa Simples", L::Escrita},
};
}  // namespace

const TOcorrenciasBanco kOcorrenciasVortx{
    .RemessaDoCodigo = kRemessaDoCodigoBS2Vortx,
    .Retorno240 = kRetorno,
    .Retorno400 = kRetorno,
    .RetornoComum = kTiposRetornoBS2Vortx,
    .RetornoDesconhecido = T::toTipoOcorrenciaNenhum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivosBS2Vortx,
    .Motivos400 = kMotivosBS2Vortx,
    .MotivosCompartilhados = kMotivosCompartilhadosBS2Vortx,
};

}  // namespace vero::boleto
