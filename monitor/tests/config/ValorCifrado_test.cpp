// Enciphered values: known cipher texts for known keys, the built-in key as
// the default, a configured key, and values that cannot be deciphered.

#include "monitor/config/ValorCifrado.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "foundation/runtime/IniFile.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/config/PastaTemporaria.h"

namespace vero::monitor {
namespace {

using testes::GravarTudo;
using testes::LerTudo;
using testes::PastaTemporaria;
using vero::rtl::TMemIniFile;

struct Cifra {
  const char* valor;
  const char* chave;
  // Byte by byte: value XOR key (key repeated), a byte equal to its key
  // byte left as it is; worked out by hand.
  const char* hex;
};

constexpr Cifra kCifras[] = {
    {"abc", "Vr7$kQ2", "371054"},
    {"12345", "Vr7$kQ2", "674004105E"},
    {"V", "Vr7$kQ2", "56"},  // equal to the key byte: unchanged
    {"senha do monitor", "Vr7$kQ2", "2517594C0A715639525A4B0538463972"},
    {"ação", "Vr7$kQ2", "37B190E7C83E"},  // the bytes of the UTF-8 form
    {"abc", "outra chave", "0E1717"},
    {"12345", "outra chave", "5E47474654"},
    {"", "Vr7$kQ2", ""},
};

TEST(ValorCifrado, KnownCipherTexts) {
  for (const Cifra& c : kCifras) {
    TMemIniFile ini;
    GravarValorCifrado(ini, "S", "K", c.valor, c.chave);
    EXPECT_EQ(ini.ReadString("S", "K", "?"), c.hex) << c.valor;
    EXPECT_EQ(LerValorCifrado(ini, "S", "K", c.chave), c.valor) << c.hex;
  }
}

TEST(ValorCifrado, MissingOrMalformedValues) {
  TMemIniFile ini;
  ini.LoadFromText("[S]\r\nVazio=\r\nImpar=371\r\nLetras=37ZZ54\r\nMinusculas=37105e\r\n");
  EXPECT_EQ(LerValorCifrado(ini, "S", "Ausente", "Vr7$kQ2"), "");
  EXPECT_EQ(LerValorCifrado(ini, "S", "Vazio", "Vr7$kQ2"), "");
  std::string valor = "atual";
  EXPECT_FALSE(LerValorCifrado(ini, "S", "Impar", "Vr7$kQ2", valor));
  EXPECT_FALSE(LerValorCifrado(ini, "S", "Letras", "Vr7$kQ2", valor));
  EXPECT_EQ(valor, "atual");
  EXPECT_TRUE(LerValorCifrado(ini, "S", "Ausente", "Vr7$kQ2", valor));
  EXPECT_EQ(valor, "");
  EXPECT_EQ(LerValorCifrado(ini, "S", "Minusculas", "Vr7$kQ2"), "abi");
}

class ChaveCifraTest : public ::testing::Test {
 protected:
  void SetUp() override { ::unsetenv(kVariavelChaveCifra); }
  void TearDown() override { ::unsetenv(kVariavelChaveCifra); }
  PastaTemporaria pasta;
  std::string ini = pasta / "VeroRevaruz.ini";
};

TEST_F(ChaveCifraTest, BuiltInKeyUnlessOneIsConfigured) {
  EXPECT_EQ(ChaveCifraConfigurada(), "Vr7$kQ2");
  ::setenv(kVariavelChaveCifra, "", 1);
  EXPECT_EQ(ChaveCifraConfigurada(), "Vr7$kQ2");
  ::setenv(kVariavelChaveCifra, "outra chave", 1);
  EXPECT_EQ(ChaveCifraConfigurada(), "outra chave");
  EXPECT_EQ(TMonitorConfig(ini).ChaveCifra(), "outra chave");
}

// A file written with the built-in key (as every file so far) is read back
// by a store that has no key configured.
TEST_F(ChaveCifraTest, FilesOfTheBuiltInKeyStayReadable) {
  GravarTudo(ini, "[VeroRevaruz]\r\nHashSenha=674004105E\r\n");
  TMonitorConfig config(ini);
  config.CarregarArquivo();
  EXPECT_EQ(config.VeroRevaruz.HashSenha, "12345");
  config.SalvarArquivo();
  EXPECT_NE(LerTudo(ini).find("\r\nHashSenha=674004105E\r\n"), std::string::npos);
}

TEST_F(ChaveCifraTest, ConfiguredKeyWritesAndReadsItsOwnCipher) {
  ::setenv(kVariavelChaveCifra, "outra chave", 1);
  TMonitorConfig config(ini);
  config.DefinirValoresPadrao();
  config.VeroRevaruz.HashSenha = "12345";
  config.SalvarArquivo();
  const std::string texto = LerTudo(ini);
  EXPECT_NE(texto.find("\r\nHashSenha=5E47474654\r\n"), std::string::npos);
  EXPECT_EQ(texto.find("12345"), std::string::npos);  // never in clear

  TMonitorConfig mesmaChave(ini);
  mesmaChave.CarregarArquivo();
  EXPECT_EQ(mesmaChave.VeroRevaruz.HashSenha, "12345");

  // Under another key the bytes come out unreadable, without an error.
  ::unsetenv(kVariavelChaveCifra);
  TMonitorConfig outraChave(ini);
  EXPECT_NO_THROW(outraChave.CarregarArquivo());
  EXPECT_EQ(outraChave.VeroRevaruz.HashSenha.size(), 5u);
  EXPECT_NE(outraChave.VeroRevaruz.HashSenha, "12345");

  // Set in code, the key wins over the environment.
  outraChave.SetChaveCifra("outra chave");
  outraChave.CarregarArquivo();
  EXPECT_EQ(outraChave.VeroRevaruz.HashSenha, "12345");
}

TEST_F(ChaveCifraTest, MalformedCipherTextReadsAsDefault) {
  GravarTudo(ini, "[VeroRevaruz]\r\nHashSenha=nao e hex\r\nTCP_Porta=3500\r\n");
  TMonitorConfig config(ini);
  EXPECT_NO_THROW(config.CarregarArquivo());
  EXPECT_EQ(config.VeroRevaruz.HashSenha, "");
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 3500);
}

}  // namespace
}  // namespace vero::monitor
