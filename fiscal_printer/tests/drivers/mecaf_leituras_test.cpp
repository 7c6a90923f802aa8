// The day's Z-reduction data gathered from the Mecaf registers, compared
// with the simulated printer's own totals, and a fiscal-memory reading
// saved to a file and signed, judged by openssl.

#include <gtest/gtest.h>

#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/drivers/MecafFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

TEST(MecafLeituras, DayDataFromTheRegistersMatchThePrinter) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "18", 3, 10.00, 5, "UN", "%", "D");  // 30.00 - 1.50
  f.ecf.VendeItem("2", "B", "5", 1, 4.00);                          // the service rate
  f.ecf.VendeItem("3", "C", "I", 1, 2.50);
  f.ecf.VendeItem("4", "D", "F", 1, 1.25);
  f.ecf.VendeItem("5", "E", "12", 1, 9.00);
  f.ecf.CancelaItemVendido(5);
  f.ecf.SubtotalizaCupom(-1.00);
  f.ecf.EfetuaPagamento("00", 50.00);
  f.ecf.FechaCupom();

  const std::string ini = f.ecf.DadosReducaoZ();
  EXPECT_NE(ini.find("[ECF]"), std::string::npos) << ini;
  TVozuECFDadosRZ& rz = f.ecf.ECF().DadosReducaoZClass();
  f.sim->ComEstado([&](TEstadoFiscal& e) {
    EXPECT_EQ(rz.NumCOO, e.COO);
    EXPECT_EQ(rz.NumCRZ, e.CRZ);
    EXPECT_EQ(rz.NumCRO, e.CRO);
    EXPECT_DOUBLE_EQ(rz.GrandeTotal, e.GT / 100.0);
    EXPECT_DOUBLE_EQ(rz.VendaBruta, e.Dia.VendaBruta / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalDescontos, e.Dia.Descontos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalCancelamentos, e.Dia.Cancelamentos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalIsencao, e.Dia.I / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, e.Dia.F / 100.0);
    EXPECT_EQ(rz.ICMS().Count() + rz.ISSQN().Count(), static_cast<int>(e.Aliquotas.size()));
    double soma = 0;
    for (int i = 0; i < rz.TodasAliquotas().Count(); ++i) soma += rz.TodasAliquotas()[i]->Total;
    int64_t somaSim = 0;
    for (const auto& a : e.Aliquotas) somaSim += a.Total;
    EXPECT_DOUBLE_EQ(soma, somaSim / 100.0);
    EXPECT_EQ(rz.ISSQN().Count(), 1);
    // What was sold, net of the item discount, the cancellation and the subtotal discount.
    EXPECT_EQ(somaSim + e.Dia.I + e.Dia.F, 2850 + 400 + 250 + 125 - 100);
    return 0;
  });
}

TEST(MecafLeituras, SerialReadingToAFileSignedByEad) {
  MecafFixture f;
  f.box.Must(
      "openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem "
      "2>/dev/null");
  const std::string pri = f.box.Must("cat pri.pem");
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
  f.ecf.SetEAD(&ead);
  f.ecf.Ativar();
  static const char kTexto[] = "LEITURA DA MEMORIA FISCAL\r\nCRZ 0001 A 0003\0\r\nFIM";
  f.sim->SetTextoLeitura(std::string(kTexto, sizeof kTexto - 1));
  const std::string arquivo = (f.box.Dir() / "lmf.txt").string();
  f.ecf.LeituraMemoriaFiscalSerial(1, 3, arquivo);
  f.ecf.AssinaArquivo(arquivo);
  EXPECT_EQ(f.Novos().back(), "3700010003");

  const std::string texto = f.box.Must("cat lmf.txt");
  EXPECT_EQ(texto.rfind("+0000LEITURA DA MEMORIA FISCAL\r\nCRZ 0001 A 0003 \r\nFIM\r\n", 0), 0u) << texto;
  const size_t p = texto.rfind("\nEAD") + 1;
  ASSERT_NE(p, 0u);
  std::string hex = texto.substr(p + 3);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  std::string assinatura;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    assinatura += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  f.box.Write("conteudo.bin", texto.substr(0, p));
  f.box.Write("assinatura.bin", assinatura);
  EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
