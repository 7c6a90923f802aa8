// The PAF records: what their setters keep, and the printer line of the
// auxiliary file both ways.

#include <gtest/gtest.h>

#include <string>

#include "fiscal_printer/paf/VozuAACECF.h"
#include "fiscal_printer/paf/VozuECFIdentificacaoPAF.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FormatSettings.h"

namespace {

using namespace vero::fiscal_printer;

struct TCasoTexto {
  const char* entrada;
  const char* guardado;
};

TEST(ECFEmpresa, CNPJEIMGuardamSoOs14PrimeirosDigitos) {
  const TCasoTexto casos[] = {
      {"12.345.678/0001-95", "12345678000195"},
      {"123456789012345678", "12345678901234"},
      {"abc", ""},
  };
  for (const auto& c : casos) {
    TVozuECFEmpresa e;
    e.SetCNPJ(c.entrada);
    e.SetIM(c.entrada);
    EXPECT_EQ(e.CNPJ(), c.guardado) << c.entrada;
    EXPECT_EQ(e.IM(), c.guardado) << c.entrada;
  }
}

TEST(ECFEmpresa, IEIsentoSoEmMaiusculasExatas) {
  const TCasoTexto casos[] = {
      {"ISENTO", "ISENTO"},
      {"isento", ""},
      {"ISENTO ", ""},
      {"110.042.490.114", "110042490114"},
      {"1234567890123456", "12345678901234"},
  };
  for (const auto& c : casos) {
    TVozuECFEmpresa e;
    e.SetIE(c.entrada);
    EXPECT_EQ(e.IE(), c.guardado) << c.entrada;
  }
}

TEST(ECFArquivo, MD5CortaAntesDeAparar) {
  const TCasoTexto casos[] = {
      {"0123456789abcdef0123456789abcdef   ", "0123456789ABCDEF0123456789ABCDEF"},
      // The cut to 32 comes first: a leading blank costs the last digit.
      {" 0123456789abcdef0123456789abcdef", "0123456789ABCDEF0123456789ABCDE"},
  };
  for (const auto& c : casos) {
    TVozuECFArquivo a;
    a.SetMD5(c.entrada);
    EXPECT_EQ(a.MD5(), c.guardado) << c.entrada;
  }
}

TEST(ECFArquivo, NomeFicaComOs40PrimeirosAparados) {
  TVozuECFArquivo a;
  a.SetNome("  programa.exe\t");
  EXPECT_EQ(a.Nome(), "programa.exe");
  a.SetNome(std::string(39, 'a') + " bbbb");
  EXPECT_EQ(a.Nome(), std::string(39, 'a'));
}

TEST(ECFInfoPaf, VersaoFicaComOs10PrimeirosAparados) {
  TVozuECFInfoPaf p;
  p.SetVersao("1.2.3     -beta");
  EXPECT_EQ(p.Versao(), "1.2.3");
  p.SetVersao("01.02.0003.45");
  EXPECT_EQ(p.Versao(), "01.02.0003");
}

TEST(ECFInfoPaf, TabelaDasDeclaracoesTemUmCampoPorNome) {
  ASSERT_EQ(CDeclaracoesPAF.size(), 31u);
  for (size_t i = 0; i < CDeclaracoesPAF.size(); ++i) {
    for (size_t j = i + 1; j < CDeclaracoesPAF.size(); ++j) {
      EXPECT_NE(CDeclaracoesPAF[i].Campo, CDeclaracoesPAF[j].Campo) << CDeclaracoesPAF[i].Nome;
      EXPECT_STRNE(CDeclaracoesPAF[i].Nome, CDeclaracoesPAF[j].Nome);
    }
  }
  TVozuECFInfoPaf p;
  for (const auto& d : CDeclaracoesPAF) EXPECT_FALSE(p.*d.Campo) << d.Nome;
  EXPECT_EQ(CDeclaracoesPAF[23].Campo, &TVozuECFInfoPaf::RecompoeGT);
  EXPECT_EQ(CDeclaracoesPAF[24].Campo, &TVozuECFInfoPaf::RecompoeNumSerie);
  EXPECT_STREQ(CDeclaracoesPAF.front().Nome, "RealizaPreVenda");
  EXPECT_STREQ(CDeclaracoesPAF.back().Nome, "TrocoEmCartao");
}

TEST(AACECF, ValorGTVaiAoCentesimoPeloValorDecimal) {
  const struct {
    double entrada;
    double guardado;
  } casos[] = {
      {0.125, 0.12}, {0.375, 0.38}, {1.015, 1.02}, {1.025, 1.02}, {2.675, 2.68},
      {1500.5, 1500.5}, {0.1251, 0.13}, {-0.125, -0.12}, {123456789.995, 123456790.0},
  };
  for (const auto& c : casos) {
    TVozuAACECF e;
    e.SetValorGT(c.entrada);
    EXPECT_DOUBLE_EQ(e.ValorGT(), c.guardado) << c.entrada;
  }
}

class AACECFLinha : public ::testing::Test {
 protected:
  void SetUp() override { antes_ = vero::rtl::DefaultFormatSettings().DecimalSeparator; }
  void TearDown() override { vero::rtl::DefaultFormatSettings().DecimalSeparator = antes_; }
  char antes_ = ',';
};

TEST_F(AACECFLinha, GetLinhaDadosUsaOSeparadorDoProcesso) {
  TVozuAACECF e;
  e.NumSerie = "ABC123";
  e.CRO = 2;
  e.SetValorGT(1500.5);
  e.DtHrAtualizado = vero::rtl::EncodeDateTime(2024, 3, 1, 14, 30, 0, 0);
  vero::rtl::DefaultFormatSettings().DecimalSeparator = ',';
  EXPECT_EQ(e.GetLinhaDados(), "ABC123|2|1500,5|20240301143000|0");
  vero::rtl::DefaultFormatSettings().DecimalSeparator = '.';
  e.CNI = 77;
  EXPECT_EQ(e.GetLinhaDados(), "ABC123|2|1500.5|20240301143000|77");
}

TEST_F(AACECFLinha, SetLinhaDadosLeAsPartes) {
  const struct {
    const char* linha;
    const char* serie;
    int cro;
    double gt;
    int cni;
  } casos[] = {
      {"ABC|1|2|20240301143000", "ABC", 1, 2, 0},
      {"ABC|1|1500,5|20240301143000|9", "ABC", 1, 1500.5, 9},
      {"ABC|1|1500.5|20240301143000|9", "ABC", 1, 1500.5, 9},
      {"ABC|1|1.234.567,891|20240301143000|9", "ABC", 1, 1234567.89, 9},
      {" X |x|  |20240301143000|y", " X ", 0, 0, 0},
  };
  for (const auto& c : casos) {
    TVozuAACECF e;
    e.SetLinhaDados(c.linha);
    EXPECT_EQ(e.NumSerie, c.serie) << c.linha;
    EXPECT_EQ(e.CRO, c.cro) << c.linha;
    EXPECT_DOUBLE_EQ(e.ValorGT(), c.gt) << c.linha;
    EXPECT_EQ(e.CNI, c.cni) << c.linha;
    EXPECT_DOUBLE_EQ(e.DtHrAtualizado, vero::rtl::EncodeDateTime(2024, 3, 1, 14, 30, 0, 0)) << c.linha;
  }
}

TEST_F(AACECFLinha, MenosDeQuatroPartesNaoMudaNada) {
  TVozuAACECF e;
  e.SetLinhaDados("S1|3|10|20240301143000|4");
  for (const char* linha : {"ABC|1|2", "ABC|1|2|", "", "|||"}) {
    e.SetLinhaDados(linha);
    EXPECT_EQ(e.GetLinhaDados(), "S1|3|10|20240301143000|4") << linha;
  }
}

TEST_F(AACECFLinha, DataInvalidaFalhaSemMudarORegistro) {
  TVozuAACECF e;
  e.SetLinhaDados("S1|3|10|20240301143000|4");
  EXPECT_THROW(e.SetLinhaDados("S2|5|20|20241341250000|6"), vero::rtl::EConvertError);
  EXPECT_EQ(e.GetLinhaDados(), "S1|3|10|20240301143000|4");
}

TEST(AACECFs, NewAcrescentaEGetObjectDevolve) {
  TVozuAACECFs lista;
  TVozuAACECF* a = lista.New();
  a->NumSerie = "A";
  TVozuAACECF* b = lista.New();
  b->NumSerie = "B";
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.GetObject(0), a);
  EXPECT_EQ(lista.GetObject(1)->NumSerie, "B");
  EXPECT_THROW(lista.GetObject(2), vero::rtl::EListError);
}

}  // namespace
