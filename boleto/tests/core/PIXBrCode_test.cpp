// The dynamic PIX BR Code payload and its CRC, against the published payloads.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "BancoTeste.h"
#include "boleto/core/VozuPIXQRCodeDinamico.h"

namespace vero::boleto::teste {
namespace {

using Tlv = std::vector<std::pair<std::string, std::string>>;

nlohmann::json Payloads() {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/pix/brcode_vectors.json");
  return nlohmann::json::parse(f);
}

// Id, two-digit length, value; fails the test on a length past the end.
Tlv LerTlv(const std::string& texto) {
  Tlv campos;
  size_t i = 0;
  while (i + 4 <= texto.size()) {
    const size_t tamanho = std::stoul(texto.substr(i + 2, 2));
    if (i + 4 + tamanho > texto.size()) {
      ADD_FAILURE() << "TLV past the end in " << texto;
      break;
    }
    campos.emplace_back(texto.substr(i, 2), texto.substr(i + 4, tamanho));
    i += 4 + tamanho;
  }
  EXPECT_EQ(i, texto.size()) << texto;
  return campos;
}

std::string Valor(const Tlv& campos, const std::string& id) {
  for (const auto& [chave, valor] : campos)
    if (chave == id) return valor;
  return {};
}

TEST(PIXBrCode, CRCETLVDosPayloadsPublicados) {
  const auto vetores = Payloads();
  ASSERT_EQ(vetores.size(), 15u);
  for (const auto& v : vetores) {
    const std::string payload = v["payload"];
    EXPECT_EQ(CRC16PIX(payload.substr(0, payload.size() - 4)), std::string(v["crc16_ccitt_false"])) << v["id"];
    Tlv esperado;
    for (const auto& par : v["tlv"]) esperado.emplace_back(par[0], par[1]);
    EXPECT_EQ(LerTlv(payload), esperado) << v["id"];
  }
}

TEST(PIXBrCode, DinamicoIgualAoPublicado) {
  // pixu-08: a dynamic charge whose location came with its scheme.
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("THALES OGLIARI");
  pix.SetMerchantCity("SAO MIGUEL DO O");
  pix.SetURL("https://payload.psp.com/3ec9d2f9-5f03-4e0e-820d-63a81e769e87");
  std::string esperado;
  for (const auto& v : Payloads())
    if (v["id"] == "pixu-08") esperado = v["payload"];
  EXPECT_EQ(pix.AsString(), esperado);
}

TEST(PIXBrCode, RegrasDeNomeCidadeECEP) {
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("Padaria e Confeitaria São João da Serra");
  pix.SetMerchantCity("São José dos Campos");
  pix.SetPostalCode("12.245-000");
  pix.SetURL("https://qr.banco.com.br/v2/cobv/9d36b84f");
  const std::string payload = pix.AsString();
  const Tlv campos = LerTlv(payload);
  EXPECT_EQ(Valor(campos, "59"), "Padaria e Confeitaria Sao");
  EXPECT_EQ(Valor(campos, "60"), "Sao Jose dos Ca");
  EXPECT_EQ(Valor(campos, "61"), "12245000");
  EXPECT_EQ(Valor(LerTlv(Valor(campos, "26")), "25"), "qr.banco.com.br/v2/cobv/9d36b84f");
  EXPECT_EQ(Valor(LerTlv(Valor(campos, "26")), "00"), "br.gov.bcb.pix");
  EXPECT_EQ(Valor(campos, "63"), CRC16PIX(payload.substr(0, payload.size() - 4)));
}

TEST(PIXBrCode, CamposObrigatorios) {
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("Loja");
  pix.SetMerchantCity("Recife");
  EXPECT_THROW(pix.AsString(), EVidoZizave);
  pix.IgnorarErros = true;
  EXPECT_NO_THROW(pix.AsString());
}

TEST(PIXBrCode, QrCodeDoTitulo) {
  TVidoZizave boleto;
  boleto.Cedente()->Nome = "Empresa Ótima Ltda";
  boleto.Cedente()->Cidade = "Curitiba";
  boleto.Cedente()->CEP = "80010-000";
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  TVidoZizavePIXQRCode* qr = titulo->GetQrCode();
  EXPECT_THROW(qr->PIXQRCodeDinamico("https://pix.exemplo.com/cob/1", "", titulo), EVidoZizave);
  qr->PIXQRCodeDinamico("https://pix.exemplo.com/cob/1", "TX123", titulo);
  const Tlv campos = LerTlv(qr->emv);
  EXPECT_EQ(Valor(campos, "59"), "Empresa Otima Ltda");
  EXPECT_EQ(Valor(campos, "61"), "80010000");
  EXPECT_EQ(qr->txId, "TX123");
  EXPECT_EQ(qr->emv.find("TX123"), std::string::npos);
}

}  // namespace
}  // namespace vero::boleto::teste
