// A title's dynamic PIX code, built from its assignor and the location the
// bank reported (the code itself is tested in boleto/tests/pix).

#include <gtest/gtest.h>

#include <string>

#include "BancoTeste.h"

namespace vero::boleto::teste {
namespace {

TEST(PIXBrCode, QrCodeDoTitulo) {
  TVidoZizave boleto;
  boleto.Cedente()->Nome = "Empresa Ótima Ltda";
  boleto.Cedente()->Cidade = "Curitiba";
  boleto.Cedente()->CEP = "80010-000";
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  TVidoZizavePIXQRCode* qr = titulo->GetQrCode();
  EXPECT_THROW(qr->PIXQRCodeDinamico("https://pix.exemplo.com/cob/1", "", titulo), EVidoZizave);
  qr->PIXQRCodeDinamico("https://pix.exemplo.com/cob/1", "TX123", titulo);
  EXPECT_EQ(qr->emv,
            "00020101021226430014br.gov.bcb.pix2521pix.exemplo.com/cob/15204000053039865802BR5918Empresa Otima Ltda6008Cu"
            "ritiba61088001000062070503***630403FD");
  EXPECT_EQ(qr->url, "https://pix.exemplo.com/cob/1");
  EXPECT_EQ(qr->txId, "TX123");
  EXPECT_EQ(qr->emv.find("TX123"), std::string::npos);
}

TEST(PIXBrCode, TituloDoExemploPublicado) {
  // Assignor and location of the worked dynamic code: its 128 characters.
  TVidoZizave boleto;
  boleto.Cedente()->Nome = "LOJA EXEMPLO";
  boleto.Cedente()->Cidade = "RECIFE";
  boleto.Cedente()->CEP = "50000-000";
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  titulo->GetQrCode()->PIXQRCodeDinamico("loc/9d36b84f", "9d36b84fTX", titulo);
  EXPECT_EQ(titulo->GetQrCode()->emv,
            "00020101021226340014br.gov.bcb.pix2512loc/9d36b84f5204000053039865802BR5912LOJA EXEMPLO6006RECIFE610850000"
            "00062070503***63045645");
}

}  // namespace
}  // namespace vero::boleto::teste
