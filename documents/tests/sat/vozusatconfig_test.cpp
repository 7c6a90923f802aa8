/*
 * Checks how the SAT component turns its file settings into folder paths, and what its general
 * settings do when they are changed or cleared. The parameterised cases set the subfolder switches
 * on a new component and compare the CalcPath result as text, using a fixed date. Later tests
 * cover what CalcPath takes from elsewhere: the issuer's CNPJ, today's date, the default sales
 * folder and an event that may change the path. The last tests follow settings that reach beyond
 * themselves, such as the signing library passed on to the SSL object and the code page used to
 * decode answers.
 */
#include "documents/sat/VozuSATConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::sat {
namespace {

using vero::rtl::EncodeDateTime;

// The five switches are adjacent bools filled by position, so swapping two of them in a case still
// compiles and merely tests something else.
struct CasoPasta {
  const char* nome;
  bool cnpj, modelo, ano, mes, dia;
  const char* cnpjInformado;
  const char* esperado;
};

class CalcPathCasos : public ::testing::TestWithParam<CasoPasta> {};

TEST_P(CalcPathCasos, SubpastasPedidas) {
  const CasoPasta& c = GetParam();
  TVozuSAT sat;
  auto& arq = sat.ConfigArquivos();
  arq.SepararPorCNPJ = c.cnpj;
  arq.SepararPorModelo = c.modelo;
  arq.SepararPorAno = c.ano;
  // Month comes before day because the two setters affect each other: switching month off also
  // switches day off, so the reverse order could undo the day just set.
  arq.SetSepararPorMes(c.mes);
  arq.SetSepararPorDia(c.dia);
  // Month and day both have one digit, so the expected folders also show the zero padding: 03 and
  // 07.
  const auto data = EncodeDateTime(2024, 3, 7, 10, 0, 0, 0);
  EXPECT_EQ(arq.CalcPath("/base", c.cnpjInformado, data), c.esperado);
}

// The month folder depends on the year switch: March 2024 is 202403 alone, but 2024/03 under a
// year folder. A CNPJ loses its punctuation, and an empty one adds no folder instead of leaving a
// double delimiter.
INSTANTIATE_TEST_SUITE_P(
    Casos, CalcPathCasos,
    ::testing::Values(CasoPasta{"nada", false, false, false, false, false, "", "/base/"},
                      CasoPasta{"cnpj", true, false, false, false, false, "11.222.333/0001-81", "/base/11222333000181/"},
                      CasoPasta{"cnpjVazio", true, false, false, false, false, "", "/base/"},
                      CasoPasta{"modelo", false, true, false, false, false, "", "/base/CFe/"},
                      CasoPasta{"mes", false, false, false, true, false, "", "/base/202403/"},
                      CasoPasta{"anoMes", false, false, true, true, false, "", "/base/2024/03/"},
                      CasoPasta{"tudo", true, true, true, true, true, "11222333000181",
                                "/base/11222333000181/CFe/2024/03/07/"},
                      CasoPasta{"ano", false, false, true, false, false, "", "/base/2024/"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(CalcPath, CNPJDoEmitenteDataDeHojeEEvento) {
  TVozuSAT sat;
  auto& arq = sat.ConfigArquivos();
  arq.SepararPorCNPJ = true;
  arq.SepararPorAno = true;
  // CalcPath is given an empty CNPJ below, so the folder must come from this one, reduced to its
  // digits.
  sat.Config().emit_CNPJ = "99.888.777/0001-66";
  const std::string ano = vero::rtl::FormatDateTime("yyyy", vero::rtl::Now());
  EXPECT_EQ(arq.CalcPath("/b/", "", 0), "/b/99888777000166/" + ano + "/");

  std::string cnpjVisto;
  vero::rtl::TDateTime dataVista = 0;
  // The handler edits the path in place. The expected result has one delimiter before extra and
  // one after it, so the closing delimiter is added once the handler has run.
  sat.OnCalcPath = [&](std::string& p, const std::string& cnpj, vero::rtl::TDateTime d) {
    cnpjVisto = cnpj;
    dataVista = d;
    p += "/extra";
  };
  EXPECT_EQ(arq.CalcPath("/b", "", 0), "/b/99888777000166/" + ano + "/extra/");
  EXPECT_EQ(cnpjVisto, "99888777000166");
  // Date 0 stands for today, and the handler sees the resolved date, not the 0 that was passed.
  EXPECT_GT(dataVista, 0);
}

TEST(ConfigArquivos, PastasPadraoDelimitadorEChaves) {
  TVozuSAT sat;
  auto& arq = sat.ConfigArquivos();
  const std::string programa = vero::foundation::PathWithDelim(vero::foundation::ApplicationPath());
  EXPECT_EQ(arq.PastaCFeVenda(), programa + "Vendas");
  EXPECT_EQ(arq.PastaCFeCancelamento(), programa + "Cancelamentos");
  EXPECT_EQ(arq.PastaEnvio(), programa + "Enviado");
  // The stored folder loses its trailing delimiter; CalcPath puts one back on its result.
  arq.SetPastaEnvio("/tmp/env/");
  EXPECT_EQ(arq.PastaEnvio(), "/tmp/env");
  // An empty folder brings back the default under the program's folder, and an empty path given to
  // CalcPath starts from that same sales folder.
  arq.SetPastaCFeVenda("");
  EXPECT_EQ(arq.PastaCFeVenda(), programa + "Vendas");
  EXPECT_EQ(arq.CalcPath("", "", 0), programa + "Vendas/");

  // A day folder needs a month folder: day on pulls month on, and month off takes day off with it.
  arq.SetSepararPorDia(true);
  EXPECT_TRUE(arq.SepararPorMes());
  arq.SetSepararPorMes(false);
  EXPECT_FALSE(arq.SepararPorDia());

  arq.SepararPorAno = true;
  arq.SalvarEnvio = true;
  arq.PrefixoArqCFe = "X";
  arq.SetPastaCFeCancelamento("/c");
  // Clear is partial: the year switch and the sending folder survive, while the save switch, the
  // prefixes and the cancellation folder return to their defaults.
  arq.Clear();
  EXPECT_TRUE(arq.SepararPorAno);
  EXPECT_FALSE(arq.SalvarEnvio);
  EXPECT_EQ(arq.PrefixoArqCFe, "AD");
  EXPECT_EQ(arq.PrefixoArqCFeCanc, "ADC");
  EXPECT_EQ(arq.PastaEnvio(), "/tmp/env");
  EXPECT_EQ(arq.PastaCFeCancelamento(), programa + "Cancelamentos");
}

TEST(Config, PaginaDeCodigoEClear) {
  TVozuSAT sat;
  auto& cfg = sat.Config();
  EXPECT_DOUBLE_EQ(cfg.infCFe_versaoDadosEnt, 0.07);
  EXPECT_EQ(cfg.ide_tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(cfg.emit_cRegTrib, TRegTrib::RTSimplesNacional);
  cfg.SetEhUTF8(true);
  EXPECT_EQ(cfg.PaginaDeCodigo, 65001);
  // Switching UTF-8 off resets the code page only when it was 65001, the UTF-8 one; the 1252 set
  // below is left alone.
  cfg.SetEhUTF8(false);
  EXPECT_EQ(cfg.PaginaDeCodigo, 0);
  cfg.PaginaDeCodigo = 1252;
  cfg.SetEhUTF8(false);
  EXPECT_EQ(cfg.PaginaDeCodigo, 1252);
  cfg.emit_CNPJ = "1";
  cfg.ide_numeroCaixa = 3;
  cfg.SetXmlSignLib(vero::documents::TSSLXmlSignLib::xsLibXml2);
  EXPECT_EQ(sat.SSL().SSLXmlSignLib(), vero::documents::TSSLXmlSignLib::xsLibXml2);
  cfg.Clear();
  // Clear resets the setting alone; the back-end stays selected.
  EXPECT_EQ(sat.SSL().SSLXmlSignLib(), vero::documents::TSSLXmlSignLib::xsLibXml2);
  EXPECT_EQ(cfg.PaginaDeCodigo, 1252);
  EXPECT_TRUE(cfg.emit_CNPJ.empty());
  EXPECT_EQ(cfg.ide_numeroCaixa, 0);
  EXPECT_EQ(cfg.XmlSignLib(), vero::documents::TSSLXmlSignLib::xsNone);
}

// An answer in a single-byte code page reaches the caller as UTF-8.
TEST(Config, RespostaNaPaginaDeCodigoConfigurada) {
  TVozuSAT sat;
  // With no code page configured the bytes pass through unchanged.
  EXPECT_EQ(sat.DecodificarPaginaDeCodigoSAT("n\xC3\xA3o"), "n\xC3\xA3o");
  sat.Config().PaginaDeCodigo = 1252;
  // Byte E3 is ã in code page 1252, which UTF-8 writes as the two bytes C3 A3.
  EXPECT_EQ(sat.DecodificarPaginaDeCodigoSAT("n\xE3o"), "n\xC3\xA3o");
}

}  // namespace
}  // namespace vero::documents::sat
