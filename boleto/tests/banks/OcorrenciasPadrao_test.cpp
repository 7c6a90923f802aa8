// The banks whose occurrence tables are the standard lists with their own
// differences answer each list with the texts and codes they publish: rows
// of the standard, rows the bank replaces, rows it adds, in each layout.

#include <gtest/gtest.h>

#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto::teste {
namespace {

using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using C = TVozuTipoCobranca;

// Holds one bank in one layout, built fresh for each row so that no calculator, layout or bank
// choice carries over from the row before. The boleto member owns everything reached through it,
// so a reference from Classe() must not outlive its Banco.
struct Banco {
  explicit Banco(C tipo, L layout) {
    boleto.Banco()->SetTipoCobranca(tipo);
    boleto.LayoutRemessa = layout;
  }
  // Asks the boleto for the bank class on each call instead of keeping it, and dereferences the
  // pointer unchecked: the kind passed to the constructor has to be one that has a class.
  TVozuBancoClass& Classe() { return *boleto.Banco()->BancoClass(); }
  TVidoZizave boleto;
};

// A reason's text depends on bank, layout, kind and code together, so each row names all four.
// Banco do Brasil shows why: under toRetornoLiquidado, code 2 is looked up in CNAB 400 from the
// standard list, while code 30 is looked up in CNAB 240 from the bank's own list.
TEST(OcorrenciasPadrao, TextosDosMotivos) {
  struct Caso {
    C banco;
    L layout;
    T tipo;
    int codigo;
    const char* texto;
  };
  // The number at the head of a text is part of the expected string and is not built from codigo,
  // so the whole text is compared, accents and punctuation included.
  const Caso casos[] = {
      // Rejections: the standard list, Amazônia's own text for 67.
      {C::cobBancoDaAmazonia, L::c240, T::toRetornoComandoRecusado, 1, "01-Identificação inválida"},
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoComandoRecusado, 67, "66-Título/carne rejeitado"},
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoComandoRecusado, 99, "99-Outros motivos"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoComandoRecusado, 67, "67-Título/carne rejeitado"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoComandoRecusado, 99, "99-Outros motivos"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoComandoRecusado, 1, "01-Identificação inválida"},
      // Tariffs.
      {C::cobBancoDaAmazonia, L::c240, T::toRetornoDebitoTarifas, 3, "03-Tarifa de Sustação"},
      {C::cobBancoDoBrasil, L::c240, T::toRetornoDebitoTarifas, 3, "03-Tarifa de Sustação"},
      // Liquidation, under each kind that reads it.
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoLiquidado, 2, "02-Liquidação parcial"},
      {C::cobBancoDaAmazonia, L::c240, T::toRetornoLiquidadoPorConta, 2, "02-Liquidação parcial"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoLiquidadoPorConta, 2, "02-Liquidação parcial"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoLiquidado, 2, "02-Liquidação parcial"},
      // Write-off and entry.
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoBaixado, 14, "14-Protestado"},
      {C::cobBancoDoBrasil, L::c240, T::toRetornoBaixaAutomatica, 14, "14-Protestado"},
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
      {C::cobBancoDoBrasil, L::c240, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
      // Change of collection kind.
      {C::cobBancoDaAmazonia, L::c400, T::toRetornoTipoCobrancaAlterado, 52,
       "52-Reembolso de título vendor ou descontado"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoTipoCobrancaAlterado, 52,
       "52-Reembolso de título vendor ou descontado"},
      // Brasil's own lists, each under several kinds and in both layouts.
      {C::cobBancoDoBrasil, L::c240, T::toRetornoLiquidado, 30, "30-Liquidação no Guichê de Caixa em cheque"},
      {C::cobBancoDoBrasil, L::c240, T::toRetornoLiquidadoSemRegistro, 30,
       "30-Liquidação no Guichê de Caixa em cheque"},
      {C::cobBancoDoBrasil, L::c240, T::toRetornoInclusaoNegativacao, 2,
       "02-Negativação aceita no agente negativador"},
      {C::cobBancoDoBrasil, L::c400, T::toRetornoInclusaoNegativacao, 1, "01-Negativação aceita no BB"},
  };
  for (const Caso& c : casos) {
    Banco b(c.banco, c.layout);
    // Bank and layout are printed as the integers of their enums; with the code they point to the
    // failing row.
    EXPECT_EQ(b.boleto.Banco()->DescricaoMotivoRejeicao(c.tipo, c.codigo), c.texto)
        << int(c.banco) << " " << int(c.layout) << " " << c.codigo;
  }
}

// Each row drives two lookups, code to kind and kind to text. These occurrence texts separate
// number and words with a spaced en dash, unlike the plain hyphen of the reason texts above, and
// the comparison tells the two apart.
TEST(OcorrenciasPadrao, OcorrenciasDoRetorno240) {
  struct Caso {
    C banco;
    int codigo;
    T tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {C::cobBancoDaAmazonia, 2, T::toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
      {C::cobBancoDoBrasil, 2, T::toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
      {C::cobBancoDaAmazonia, 17, T::toRetornoLiquidadoSemRegistro,
       "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {C::cobBancoDoBrasil, 17, T::toRetornoLiquidadoSemRegistro,
       "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {C::cobBancoDaAmazonia, 50, T::toRetornoChequePendenteCompensacao,
       "50 – Título pago com cheque pendente de compensação"},
      // Brasil adds the negativation codes.
      {C::cobBancoDoBrasil, 85, T::toRetornoInclusaoNegativacao, "85 – Inclusão de Negativação"},
      {C::cobBancoDoBrasil, 86, T::toRetornoExclusaoNegativacao, "86 – Exclusão de Negativação"},
  };
  for (const Caso& c : casos) {
    Banco b(c.banco, L::c240);
    EXPECT_EQ(b.Classe().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << int(c.banco) << " " << c.codigo;
    // The text is asked for the expected kind and not for the result of the lookup above, so a
    // wrong kind there cannot also spoil this check.
    EXPECT_EQ(b.boleto.Banco()->DescricaoTipoOcorrencia(c.tipo), c.texto) << int(c.banco) << " " << c.codigo;
  }
  // Amazônia has no negativation codes.
  Banco amazonia(C::cobBancoDaAmazonia, L::c240);
  // A kind that the bank's table lacks answers with an empty string, with no fallback wording.
  EXPECT_EQ(amazonia.boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoInclusaoNegativacao), "");
}

TEST(OcorrenciasPadrao, CodigosDaRemessa) {
  // Written: the standard codes in every bank and layout but Itaú's protest
  // in CNAB 240; read back: the standard codes as their kinds.
  const C escritos[] = {C::cobBancoDaAmazonia, C::cobBanestes, C::cobBanrisul, C::cobBradesco, C::cobItau,
                        C::cobBancoMercantil, C::cobSicred, C::cobBancoDoBrasil, C::cobCaixaEconomica};
  for (C banco : escritos)
    for (L layout : {L::c240, L::c400}) {
      Banco b(banco, layout);
      // Only the pair of Itaú and CNAB 240 expects "01" for a protest; Itaú in CNAB 400 expects
      // "09" like the rest.
      const bool itau240 = banco == C::cobItau && layout == L::c240;
      EXPECT_EQ(b.Classe().CodigoOcorrenciaRemessa(T::toRemessaBaixar), "02") << int(banco);
      EXPECT_EQ(b.Classe().CodigoOcorrenciaRemessa(T::toRemessaAlterarVencimento), "06") << int(banco);
      EXPECT_EQ(b.Classe().CodigoOcorrenciaRemessa(T::toRemessaProtestar), itau240 ? "01" : "09") << int(banco);
    }
  // A shorter list than the one for writing: Amazônia and Banestes are checked only in the writing
  // direction.
  const C lidos[] = {C::cobBanrisul, C::cobBradesco, C::cobItau, C::cobBancoMercantil,
                     C::cobSicred,   C::cobBancoDoBrasil, C::cobCaixaEconomica};
  for (C banco : lidos)
    for (L layout : {L::c240, L::c400}) {
      Banco b(banco, layout);
      EXPECT_EQ(b.Classe().TipoOcorrenciaRemessaDoCodigo(2), T::toRemessaBaixar) << int(banco);
      EXPECT_EQ(b.Classe().TipoOcorrenciaRemessaDoCodigo(5), T::toRemessaCancelarAbatimento) << int(banco);
      // Itaú in CNAB 240 is included here, so reading is not the inverse of writing for it: it
      // writes a protest as "01", yet code 9 still reads as a protest.
      EXPECT_EQ(b.Classe().TipoOcorrenciaRemessaDoCodigo(9), T::toRemessaProtestar) << int(banco);
    }
  // Added rows read back too.
  Banco itau(C::cobItau, L::c400);
  // Code 71 is checked both ways, because a row added to only one direction would write a code
  // that the bank class could not read back, or the reverse.
  EXPECT_EQ(itau.Classe().TipoOcorrenciaRemessaDoCodigo(71), T::toRemessaHibrido);
  EXPECT_EQ(itau.Classe().CodigoOcorrenciaRemessa(T::toRemessaHibrido), "71");
}

}  // namespace
}  // namespace vero::boleto::teste
