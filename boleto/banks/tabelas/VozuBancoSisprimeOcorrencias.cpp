// Sisprime's occurrence, remittance and reason tables.

#include "boleto/banks/tabelas/VozuBancoSisprimeOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoSisprimeListas.h"

namespace vero::boleto {

// A reason without a text reads as its code and " - Outros Motivos".
const TOcorrenciasBanco kOcorrenciasSisprime{
    .RemessaDoCodigo = listas_sisprime::kRemessaDoCodigo,
    .Retorno240 = listas_sisprime::kRetorno240,
    .Retorno400 = listas_sisprime::kRetorno400,
    .RetornoComum = listas_sisprime::kRetornoComum,
    .CodigoDesconhecido = "02",
    .Motivos240 = listas_sisprime::kMotivos,
    .Motivos400 = listas_sisprime::kMotivos,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
