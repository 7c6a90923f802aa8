// The standard instruction lines, word for word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BancoTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using Linhas = std::vector<std::string>;

class MensagensPadrao : public ::testing::Test {
 protected:
  Linhas Montar() {
    Linhas linhas;
    boleto.MontarMensagensPadrao(titulo, linhas);
    return linhas;
  }
  TVidoZizave boleto;
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  const double vencimento = EncodeDate(2024, 6, 10);
};

TEST_F(MensagensPadrao, ProtestoEAbatimentoNaOrdem) {
  titulo->SetVencimento(vencimento);
  titulo->SetDataProtesto(vencimento + 5);
  titulo->ValorAbatimento = Currency::FromInt(10);
  EXPECT_EQ(Montar(), (Linhas{"Protestar em 5 dias corridos após o vencimento", "Conceder abatimento de R$ 10,00"}));
  titulo->DataAbatimento = EncodeDate(2024, 6, 1);
  EXPECT_EQ(Montar().at(1), "Conceder abatimento de R$ 10,00 para pagamento ate 01/06/2024");
}

TEST_F(MensagensPadrao, ProtestoEmDiasUteisNoMinimoUm) {
  titulo->SetVencimento(vencimento);
  titulo->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
  titulo->SetDataProtesto(vencimento + 1);
  EXPECT_EQ(Montar(), Linhas{"Protestar no 1º dia útil após o vencimento"});
}

TEST_F(MensagensPadrao, Descontos) {
  titulo->SetValorDocumento(Currency::FromInt(200));
  titulo->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  titulo->ValorDesconto = Currency::FromInt(5);
  titulo->DataDesconto = EncodeDate(2024, 6, 5);
  titulo->TipoDesconto2 = TVozuTipoDesconto::tdValorFixoAteData;
  titulo->ValorDesconto2 = Currency::FromInt(3);
  titulo->TipoDesconto3 = TVozuTipoDesconto::tdValorDiaUtil;
  titulo->ValorDesconto3 = Currency::FromRaw(12345700);
  EXPECT_EQ(Montar(), (Linhas{"Conceder desconto de R$ 10,00 para pagamento até 05/06/2024", "",
                              "Conceder desconto de R$ 1.234,57 por dia de antecipaçao útil."}));
}

TEST_F(MensagensPadrao, JurosNormalizaOCodigo) {
  titulo->SetVencimento(vencimento);
  titulo->SetCodigoMora("1");
  titulo->ValorMoraJuros = 0.5;
  titulo->DataMoraJuros = vencimento;
  EXPECT_EQ(Montar(), Linhas{"Cobrar juros de R$ 0,50 por dia de atraso para pagamento após o vencimento."});
  EXPECT_EQ(titulo->CodigoMoraJuros, TVozuCodigoJuros::cjValorDia);
  titulo->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  titulo->ValorMoraJuros = 2.5;
  titulo->DataMoraJuros = EncodeDate(2024, 6, 12);
  EXPECT_EQ(boleto.TextoJuros(titulo), "Cobrar juros de 2,5% ao mês de atraso para pagamento a partir de 12/06/2024.");
  titulo->DataMoraJuros = 0;
  EXPECT_EQ(boleto.TextoJuros(titulo), "Cobrar juros de 2,5% ao mês de atraso para pagamento .");
}

TEST_F(MensagensPadrao, MultaENaoReceber) {
  titulo->SetVencimento(vencimento);
  titulo->PercentualMulta = 2;
  titulo->DataLimitePagto = vencimento;
  EXPECT_EQ(Montar(), (Linhas{"Cobrar multa de 2,00%  para pagamento após o vencimento.", "Não Receber após o Vencimento."}));
  titulo->MultaValorFixo = true;
  titulo->DataMulta = vencimento + 2;
  titulo->DataLimitePagto = vencimento + 30;
  EXPECT_EQ(Montar(), (Linhas{"Cobrar multa de R$ 2,00 para pagamento a partir de 12/06/2024.",
                              "Não Receber após 30 dias do vencimento."}));
}

TEST_F(MensagensPadrao, DesligadoNaoAcrescentaNada) {
  boleto.ImprimirMensagemPadrao = false;
  titulo->SetVencimento(vencimento);
  titulo->SetDataProtesto(vencimento + 5);
  titulo->PercentualMulta = 2;
  EXPECT_TRUE(Montar().empty());
}

}  // namespace
}  // namespace vero::boleto::teste
