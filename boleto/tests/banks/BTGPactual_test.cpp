// BTG Pactual (208): the nosso-número digit ("P" for remainder 1), the free
// field and barcode judged by the independent validator, the printed fields
// and the refused CNAB 400 both ways.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBTGPactual.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using TB = TVozuBancoBTGPactual;
namespace fs = std::filesystem;

class BTGPactual : public ::testing::Test {
 protected:
  BTGPactual() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBTGPactual);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->SetConta("1234567");
    c->CodigoCedente = "998877";
  }
  TB& Banco() { return *static_cast<TB*>(boleto.Banco()->BancoClass()); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  TVidoZizave boleto;
};

TEST_F(BTGPactual, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 208);
  EXPECT_EQ(boleto.Banco()->Digito(), 1);
  EXPECT_EQ(boleto.Banco()->Nome(), "BTG Pactual");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 11);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 7);
  EXPECT_EQ(Banco().DensidadeGravacao, "01600");
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 103);
  EXPECT_EQ(Banco().LayoutVersaoLote, 60);
  EXPECT_NE(dynamic_cast<TB*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBTGPactual).Classe, "TVozuBancoBTGPactual");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "1234/998877");
}

TEST_F(BTGPactual, DigitoDoNossoNumero) {
  // Carteira and number, weights 2 to 7 from the right, modulo 11;
  // remainder 1 prints "P", remainder 0 gives "0".
  struct Caso {
    const char* carteira;
    const char* nosso;
    const char* digito;
  };
  for (const Caso& c : {Caso{"01", "00000000001", "2"}, Caso{"01", "00000000002", "0"},
                        Caso{"01", "00000000003", "9"}, Caso{"01", "00000000007", "1"},
                        Caso{"01", "00000000008", "P"}, Caso{"05", "12345678901", "6"}}) {
    TVozuTitulo* t = Titulo(c.carteira, c.nosso);
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), c.digito) << c.nosso;
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t),
              std::string("0") + c.carteira + "/" + c.nosso + "-" + c.digito)
        << c.nosso;
  }
  // A short number is zero-filled to eleven before the digit.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(Titulo("1", "8")), "001/00000000008-P");
}

TEST_F(BTGPactual, CampoLivreECodigoDeBarras) {
  TVozuTitulo* t = Titulo("05", "12345678901");
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234051234567890112345670");
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), "2089");
  // 2025-03-01 is 7 days into the restarted factor.
  EXPECT_EQ(barras.substr(5, 4), "1007");
  EXPECT_EQ(barras.substr(9, 10), "0000030000");
  EXPECT_EQ(barras.substr(19), "1234051234567890112345670");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // Only the last seven characters of a longer account go in.
  boleto.Cedente()->SetConta("0099123456");
  EXPECT_EQ(Banco().ComporCampoLivre(t).substr(17), "91234560");

  boleto.Cedente()->SetConta("1234567");
  const std::string linha = boleto.Banco()->ComporLinhaDigitavel(barras, t);
  std::string errada = barras;
  errada[20] = errada[20] == '9' ? '8' : static_cast<char>(errada[20] + 1);
  const std::vector<std::string> juizo = JulgarBoletos({barras, linha, errada});
  ASSERT_EQ(juizo.size(), 3u);
  EXPECT_EQ(juizo[0], "ok") << barras;
  EXPECT_EQ(juizo[1], "ok") << linha;
  EXPECT_EQ(juizo[2], "falha") << errada;
}

TEST_F(BTGPactual, Cnab400RecusadoNosDoisSentidos) {
  Titulo("01", "1");
  const fs::path pasta = fs::temp_directory_path() / ("vero-btg-400-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c400;
  try {
    boleto.GerarRemessa(1);
    ADD_FAILURE() << "a CNAB 400 remittance was written";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não permitido para o layout CNAB400 deste banco.");
  }
  EXPECT_TRUE(fs::is_empty(pasta));
  try {
    Banco().ProcessarRetorno400({std::string(400, '0')});
    ADD_FAILURE() << "a CNAB 400 return was read";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Não permitido para o layout CNAB400 deste banco.");
  }
  fs::remove_all(pasta);
}

}  // namespace
}  // namespace vero::boleto::teste
