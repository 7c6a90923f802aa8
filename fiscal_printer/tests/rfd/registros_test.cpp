// The fixed-width fields of the RFD lines and the line hash: numbers that
// do not fit are refused, texts are cut in the 8-bit code page, amounts
// round on their decimal value, and the hash is Boost's CRC-16 of the line
// and the key.

#include <gtest/gtest.h>

#include <boost/crc.hpp>

#include "fiscal_printer/rfd/VozuRFD.h"
#include "fiscal_printer/rfd/VozuRFDRegistros.h"

namespace vero::fiscal_printer {
namespace {

std::string CRCBoost(const std::string& ATexto) {
  boost::crc_16_type crc;
  crc.process_bytes(ATexto.data(), ATexto.size());
  const std::string n = std::to_string(crc.checksum());
  return std::string(8 - n.size(), '0') + n;
}

TEST(RegistrosRFD, NumeroQueNaoCabeERecusado) {
  try {
    MontarLinhaRFD(kLayoutL16, {"1234567", "1", "0", "0", "0", "LX", "20240102030405"});
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "Registro L16: o valor 1234567 não cabe nos 6 dígitos do campo COO");
  }
  EXPECT_EQ(MontarLinhaRFD(kLayoutL16, {"123456", "1", "0", "12", "0", "rz", "20240102030405"}),
            "123456" "000001" "000000" "0012" "000000" "rz" "20240102030405");
  EXPECT_THROW(MontarLinhaRFD(kLayoutL16, {"1"}), vero::foundation::EVozuException);
}

TEST(RegistrosRFD, TextoCortadoDepoisDeIrParaACodePageDoArquivo) {
  // Fifteen columns: each accented letter is one byte of Windows-1252.
  const std::string linha = MontarLinhaRFD(kLayoutL21, {"1", "2", "3", "ÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇÇ", "150", "N", "0"});
  ASSERT_EQ(linha.size(), 60u);
  EXPECT_EQ(linha.substr(18, 15), std::string(15, '\xC7'));
  EXPECT_EQ(linha.substr(33), "0000000000150" "N" "0000000000000");
  // A line break never splits a log line.
  EXPECT_EQ(MontarLinhaRFD(kLayoutL21, {"1", "2", "3", "A\r\nB\nC", "0", "N", "0"}).substr(18, 15),
            "A  B C" + std::string(9, ' '));
}

TEST(RegistrosRFD, CentavosDecidemOEmpateNoValorDecimal) {
  const std::pair<double, int64_t> casos[] = {{1.015, 102}, {1.025, 102}, {7.485, 748}, {0.125, 12},
                                              {2.675, 268}, {1234.5, 123450}, {0.005, 0}, {0.0051, 1}};
  for (const auto& [valor, centavos] : casos) EXPECT_EQ(CentavosRFD(valor), centavos) << valor;
}

TEST(RegistrosRFD, DecimaisDeQuantidadeEValorUnitario) {
  struct {
    double Valor;
    int Decimais;
    int64_t Inteiro;
  } const casos[] = {{1.5, 2, 150}, {0.125, 3, 125}, {1.23456, 3, 1235}, {2, 2, 200},
                     {0.1, 2, 10},  {10.0005, 3, 10000}, {3.14159, 3, 3142}};
  for (const auto& c : casos) {
    EXPECT_EQ(ContarDecimais(c.Valor), c.Decimais) << c.Valor;
    EXPECT_EQ(InteiroComDecimais(c.Valor, ContarDecimais(c.Valor)), c.Inteiro) << c.Valor;
  }
}

TEST(HashRFD, CRC16DaLinhaEDaChave) {
  TVozuRFD rfd;
  const std::string linha = "000001000002LINHA DE TESTE";
  rfd.SetContribuinteCNPJ("12.345.678/0001-95");
  EXPECT_EQ(rfd.CalcHashLinhaLog(linha), CRCBoost(linha + "12345678000195"));
  rfd.OnGetKeyHashLog = [](std::string& AChave) { AChave = "CHAVE SECRETA"; };
  EXPECT_EQ(rfd.CalcHashLinhaLog(linha), CRCBoost(linha + "CHAVE SECRETA"));
  // An empty key falls back to the taxpayer's CNPJ.
  rfd.OnGetKeyHashLog = [](std::string& AChave) { AChave.clear(); };
  EXPECT_EQ(rfd.CalcHashLinhaLog(linha), CRCBoost(linha + "12345678000195"));
  rfd.OnCalcHashLog = [](const std::string& ALinha, std::string& AHash) { AHash = "H" + ALinha.substr(0, 3); };
  EXPECT_EQ(rfd.CalcHashLinhaLog(linha), "H000");
}

TEST(HashRFD, ConferenciaDaLinha) {
  TVozuRFD rfd;
  rfd.SetContribuinteCNPJ("12345678000195");
  // The text itself may hold the separator: the hash is after the last one.
  const std::string linha = "000001000002LINHA|$|COM SEPARADOR NO TEXTO";
  const std::string hash = CRCBoost(linha + "12345678000195");
  struct {
    std::string Entrada;
    bool Confere;
    std::string Saida;
  } const casos[] = {
      {"SEM HASH", true, "SEM HASH"},
      {linha + "|$|" + hash, true, linha},
      {linha + "|$|  " + hash + "  ", true, linha},
      {linha + "|$|00000000", false, linha},
  };
  for (const auto& c : casos) {
    std::string l = c.Entrada;
    const bool confere = rfd.VerificarHashLinhaLog(l);
    EXPECT_EQ(l, c.Saida) << c.Entrada;
    EXPECT_EQ(confere, c.Confere) << c.Entrada;
  }
}

}  // namespace
}  // namespace vero::fiscal_printer
