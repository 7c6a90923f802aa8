// Barcode, typeable line and due-date factor of the default bank layout,
// against the published vectors and an independent date count.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BancoTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;

nlohmann::json Vetores() {
  const std::string caminho = std::string(VERO_TESTDATA_DIR) + "/boleto/boleto_vectors.json";
  std::ifstream f(caminho);
  if (!f) ADD_FAILURE() << "sem os vetores em " << caminho;
  return nlohmann::json::parse(f);
}

// Days since 1899-12-30 counted by the standard library's calendar.
double DataCivil(int ano, int mes, int dia) {
  using namespace std::chrono;
  const sys_days d = year{ano} / month{static_cast<unsigned>(mes)} / day{static_cast<unsigned>(dia)};
  const sys_days base = year{1899} / December / day{30};
  return static_cast<double>((d - base).count());
}

// Modulo 11, weights 2 to 9 from the right, over the 43 digits without
// the check digit; remainders 0, 1 and 10 give 1.
char DigitoGeral(const std::string& barras) {
  const std::string semDigito = barras.substr(0, 4) + barras.substr(5);
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

struct Composicao {
  std::string barras, linha;
};

Composicao Compor(int banco, double vencimento, int64_t centavos, const std::string& campoLivre) {
  TVidoZizave boleto;
  TBancoTeste layout(boleto.Banco(), banco, campoLivre);
  TVozuTitulo* titulo = boleto.CriarTituloNaLista();
  titulo->SetVencimento(vencimento);
  titulo->SetValorDocumento(Currency::FromRaw(centavos * 100));
  Composicao c;
  c.barras = layout.ComporCodigoBarras(titulo);
  c.linha = layout.ComporLinhaDigitavel(c.barras, titulo);
  return c;
}

TEST(CodigoBarras, VetoresPublicados) {
  int consistentes = 0, recusados = 0;
  for (const auto& v : Vetores()) {
    const std::string id = v["id"];
    const std::string data = v["inputs"]["anoMesDia"];
    const double vencimento = EncodeDate(std::stoi(data.substr(0, 4)), std::stoi(data.substr(5, 2)),
                                         std::stoi(data.substr(8, 2)));
    TVidoZizave boleto;
    TBancoTeste layout(boleto.Banco(), std::stoi(std::string(v["bank_code"])), v["campo_livre"]);
    EXPECT_EQ(layout.FatorVencimento(vencimento), std::string(v["due_factor"])) << id;

    const Composicao c =
        Compor(std::stoi(std::string(v["bank_code"])), vencimento, v["amount_cents"].get<int64_t>(), v["campo_livre"]);
    ASSERT_EQ(c.barras.size(), 44u) << id;
    EXPECT_EQ(c.barras[4], DigitoGeral(c.barras)) << id;
    const bool confere = (!v.contains("barcode") || c.barras == std::string(v["barcode"])) &&
                         (!v.contains("linha_digitavel") || c.linha == std::string(v["linha_digitavel"]));
    if (v["status"] == "ok") {
      EXPECT_TRUE(confere) << id << " " << c.barras << " / " << c.linha;
      ++consistentes;
    } else {
      EXPECT_FALSE(confere) << id << ": the published inconsistent vector must not pass";
      ++recusados;
    }
  }
  EXPECT_EQ(consistentes, 160);
  EXPECT_EQ(recusados, 8);
}

TEST(CodigoBarras, FatorVencimentoNaVirada) {
  struct Caso {
    double data;
    const char* fator;
  };
  const Caso casos[] = {
      {0, "0000"},
      {DataCivil(2000, 7, 3), "1000"},
      {DataCivil(2000, 7, 4), "1001"},
      {DataCivil(2025, 2, 21), "9999"},
      {DataCivil(2025, 2, 22), "1000"},
      {DataCivil(2025, 3, 15), "1021"},
      {DataCivil(2049, 10, 13), "9999"},
      {DataCivil(2049, 10, 14), "1000"},
  };
  TVidoZizave boleto;
  TVozuBancoClass* banco = boleto.Banco()->BancoClass();
  for (const Caso& c : casos) EXPECT_EQ(banco->FatorVencimento(c.data), c.fator) << c.data;
  // The time of day does not move the factor.
  EXPECT_EQ(banco->FatorVencimento(DataCivil(2025, 2, 22) + 0.99), "1000");
}

TEST(CodigoBarras, TituloDeMarco2025PontaAPonta) {
  const std::string campoLivre = "1234567890123456789012345";
  const Composicao c = Compor(341, DataCivil(2025, 3, 15), 15075, campoLivre);
  // Bank, currency, check digit, factor after the restart, amount, free field.
  EXPECT_EQ(c.barras.substr(0, 4), "3419");
  EXPECT_EQ(c.barras.substr(5, 4), "1021");
  EXPECT_EQ(c.barras.substr(9, 10), "0000015075");
  EXPECT_EQ(c.barras.substr(19), campoLivre);
  EXPECT_EQ(c.barras[4], DigitoGeral(c.barras));
  // The line carries the factor and amount in its last field and the
  // general digit before it.
  EXPECT_EQ(c.linha.substr(c.linha.size() - 14), "10210000015075");
  EXPECT_EQ(c.linha[c.linha.size() - 16], c.barras[4]);
}

TEST(CodigoBarras, CampoLivreForaDe25DigitosRecusado) {
  for (const std::string campo : {"", "123", "12345678901234567890123456", "12345678901234567890123X5"}) {
    EXPECT_THROW(Compor(1, DataCivil(2024, 1, 10), 100, campo), EVidoZizave) << campo;
  }
}

TEST(CodigoBarras, LinhaEscreve9NoQuartoCaractere) {
  TVidoZizave boleto;
  TVozuBancoClass* banco = boleto.Banco()->BancoClass();
  const std::string linha = banco->ComporLinhaDigitavel("00151848500000350000000001234567004785000211", nullptr);
  EXPECT_EQ(linha[3], '9');
  EXPECT_EQ(boleto.Banco()->LinhaDigitavelNumerica("00191848500000350000000001234567004785000211").size(), 47u);
}

}  // namespace
}  // namespace vero::boleto::teste
