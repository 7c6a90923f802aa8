// Our dynamic codes read back by pix-utils under node, offline, from
// testsupport/juiz-pix (scripts/install-test-deps.sh): it checks the CRC
// and the item structure and names the fields it found.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/pix/VozuPIXBRCode.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto {
namespace {

// Codes built through the setters of TVozuPIXQRCodeDinamico go one per line into a sandbox file,
// and a node script answers with one JSON object per line. Answers are matched to cases by
// position, so the table, the file and the output must keep the same order. A second test damages
// a code to show that the script reports a bad CRC.
const std::string kJuiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-pix";

struct TCaso {
  const char* nome;
  const char* cidade;
  const char* cep;
  std::string url;
  int mcc;
  const char* txid;
  // What pix-utils must read.
  const char* nomeLido;
  const char* cidadeLida;
  std::string urlLida;
};

TEST(JuizPixUtils, LeOsCodigosDinamicos) {
  ASSERT_TRUE(std::filesystem::exists(kJuiz + "/node_modules/pix-utils")) << "run scripts/install-test-deps.sh";
  // Template 26 holds at most 99 characters: the "br.gov.bcb.pix" item takes 18 and the URL's own
  // id and length 4, which leaves 77. The fixed text here has 24, hence the 53 added.
  const std::string longa = "qr.banco.com.br/v2/cobv/" + std::string(53, 'a');  // 77: the most template 26 takes
  const TCaso casos[] = {
      {"LOJA EXEMPLO", "RECIFE", "50000-000", "loc/9d36b84f", 0, "", "LOJA EXEMPLO", "RECIFE", "loc/9d36b84f"},
      {"Padaria e Confeitaria São João da Serra", "São José dos Campos", "12245-000",
       "https://pix.banco.com.br/qr/v2/cobv/7d9f0335-8dcc-4054-9bf9-0dbd61d36906", 5999, "", "Padaria e Confeitaria Sao",
       "Sao Jose dos Ca", "pix.banco.com.br/qr/v2/cobv/7d9f0335-8dcc-4054-9bf9-0dbd61d36906"},
      {"Empresa Ótima Ltda", "Curitiba", "", longa, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "Empresa Otima Ltda",
       "Curitiba", longa},
  };
  vero::testsupport::TToolSandbox caixa{"vero-juiz-pix"};
  std::string linhas;
  for (const TCaso& c : casos) {
    TVozuPIXQRCodeDinamico pix;
    pix.SetMerchantName(c.nome);
    pix.SetMerchantCity(c.cidade);
    pix.SetPostalCode(c.cep);
    pix.SetURL(c.url);
    pix.SetMerchantCategoryCode(c.mcc);
    if (*c.txid) pix.SetTxId(c.txid);
    linhas += pix.AsString() + "\n";
  }
  caixa.Write("codigos.txt", linhas);
  const std::string saida = caixa.Must("node '" + kJuiz + "/ler.js' codigos.txt");
  std::vector<nlohmann::json> lidos;
  for (size_t p = 0; p < saida.size();) {
    const size_t fim = saida.find('\n', p);
    // If the last line has no newline, fim is npos: substr then takes the rest and the next step
    // ends the loop.
    lidos.push_back(nlohmann::json::parse(saida.substr(p, fim - p)));
    p = fim == std::string::npos ? saida.size() : fim + 1;
  }
  ASSERT_EQ(lidos.size(), std::size(casos)) << saida;
  for (size_t i = 0; i < lidos.size(); ++i) {
    const TCaso& c = casos[i];
    const nlohmann::json& j = lidos[i];
    // Stops here on a refused code, since operator[] on a const json requires the key to exist.
    ASSERT_FALSE(j.contains("error")) << j.dump();
    EXPECT_EQ(j["type"], "DYNAMIC") << i;
    EXPECT_EQ(j["merchantName"], c.nomeLido) << i;
    EXPECT_EQ(j["merchantCity"], c.cidadeLida) << i;
    EXPECT_EQ(j["url"], c.urlLida) << i;
    // Code 0 must be read as "0000". A new case with a nonzero code other than 5999 needs this
    // line changed.
    EXPECT_EQ(j["merchantCategoryCode"], c.mcc ? "5999" : "0000") << i;
    EXPECT_EQ(j["transactionCurrency"], "986") << i;
    EXPECT_EQ(j["countryCode"], "BR") << i;
  }
}

TEST(JuizPixUtils, RecusaCRCErrado) {
  // The judge itself: a code with its last CRC digit changed is refused.
  ASSERT_TRUE(std::filesystem::exists(kJuiz + "/node_modules/pix-utils")) << "run scripts/install-test-deps.sh";
  TVozuPIXQRCodeDinamico pix;
  pix.SetMerchantName("LOJA EXEMPLO");
  pix.SetMerchantCity("RECIFE");
  pix.SetURL("loc/9d36b84f");
  std::string codigo = pix.AsString();
  // The CRC closes the payload, so its last character is a CRC digit; the swap picks a character
  // that differs from the one there.
  codigo.back() = codigo.back() == '0' ? '1' : '0';
  vero::testsupport::TToolSandbox caixa{"vero-juiz-pix"};
  caixa.Write("codigos.txt", codigo + "\n");
  EXPECT_EQ(caixa.Must("node '" + kJuiz + "/ler.js' codigos.txt"), "{\"error\":\"invalid crc\"}\n");
}

}  // namespace
}  // namespace vero::boleto
