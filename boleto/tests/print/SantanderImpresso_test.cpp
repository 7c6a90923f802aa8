// A Santander boleto printed and read back from outside: zbarimg reads the
// barcode the layout composes, pdftotext finds the typeable line, the
// printed nosso número with its digit and the beneficiary code.

#include <gtest/gtest.h>

#include <string>

#include "AjudantesTeste.h"
#include "JuizesPDF.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::teste {
namespace {

TEST(SantanderImpresso, BarrasELinhaLidasDoPDF) {
  vero::testsupport::TToolSandbox caixa{"vero-bolsantander"};
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
  PreencherCedente(boleto);
  TVozuCedente* c = boleto.Cedente();
  c->SetCNPJCPF("11222333000181");
  c->CodigoCedente = "1234567";
  c->Modalidade = "101";
  c->SetAgencia("1234");
  c->AgenciaDigito = "5";
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  TVozuTitulo* t = NovoTituloDeTeste(boleto, 297.46);
  t->SetCarteira("101");
  t->SetNossoNumero("13724");
  TVidoZizaveFPDF impressora;
  LigarImpressora(impressora, boleto, caixa);
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  // 13724 in twelve digits and its digit 3 (weights 2 to 9 from the right).
  ASSERT_EQ(barras.substr(19), "9" "1234567" "0000000137243" "0" "101");
  const TJuizPDF juiz(caixa, impressora.GerarPDF());
  EXPECT_TRUE(juiz.Integro());
  EXPECT_EQ(juiz.Simbolos(1), (std::vector<std::string>{"I2/5:" + barras}));
  const std::string texto = juiz.Texto();
  EXPECT_TRUE(Contem(texto, linha)) << texto;
  EXPECT_TRUE(Contem(texto, "033-7")) << texto;
  EXPECT_TRUE(Contem(texto, "000000013724 3")) << texto;
  EXPECT_TRUE(Contem(texto, "1234-5/1234567")) << texto;
}

}  // namespace
}  // namespace vero::boleto::teste
