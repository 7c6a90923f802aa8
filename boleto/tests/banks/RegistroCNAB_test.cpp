// The record writer over a field table: filling, cutting, pictures, and the
// refusals that keep a record at its width; the field conversions and the
// nosso-número guard every bank layout shares.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using F = TFormatoCampoCNAB;

constexpr TCampoCNAB kRegistro[] = {
    {"Tipo", 1, 1, F::Numero, "7"},   {"Numero", 2, 5, F::Numero}, {"Texto", 7, 6, F::Texto},
    {"Data6", 13, 6, F::Data},        {"Data8", 19, 8, F::Data},   {"Valor", 27, 8, F::Centavos},
    {"", 35, 3, F::Texto},            {"Zeros", 38, 3, F::Numero, "0"},
};

TEST(RegistroCNAB, PreencheECortaCadaCampo) {
  const TValoresCNAB valores{{"Numero", 42},
                             {"Texto", "abc"},
                             {"Data6", TValorCNAB::Data(vero::rtl::EncodeDate(2025, 2, 22))},
                             {"Data8", TValorCNAB::Data(vero::rtl::EncodeDate(2025, 2, 22))},
                             {"Valor", Currency::FromDouble(12.345)}};
  EXPECT_EQ(MontarRegistroCNAB(kRegistro, 40, valores), "700042abc   2202252202202500001235   000");
  // Longer values keep their first characters; no date writes zeros.
  const TValoresCNAB longos{{"Numero", "1234567"}, {"Texto", "abcdefgh"}, {"Data6", TValorCNAB::Data(0)},
                            {"Data8", TValorCNAB::Data(0)},   {"Valor", int64_t{5}},  {"Tipo", "98"}};
  EXPECT_EQ(MontarRegistroCNAB(kRegistro, 40, longos), "912345abcdef0000000000000000000005   000");
}

TEST(RegistroCNAB, Recusas) {
  const TValoresCNAB completos{{"Numero", 1}, {"Texto", ""}, {"Data6", TValorCNAB::Data(0)},
                               {"Data8", TValorCNAB::Data(0)}, {"Valor", int64_t{0}}};
  // A table that does not reach the record's width.
  EXPECT_THROW(MontarRegistroCNAB(kRegistro, 400, completos), EVidoZizave);
  // A field without value or constant.
  EXPECT_THROW(MontarRegistroCNAB(kRegistro, 40, {{"Numero", 1}}), EVidoZizave);
  // A value for a field the table lacks.
  TValoresCNAB extra = completos;
  extra.emplace_back("Inexistente", 1);
  EXPECT_THROW(MontarRegistroCNAB(kRegistro, 40, extra), EVidoZizave);
  // Fields that overlap or leave a gap.
  constexpr TCampoCNAB kSobreposto[] = {{"A", 1, 3, F::Numero, "1"}, {"B", 3, 2, F::Numero, "1"}};
  EXPECT_THROW(MontarRegistroCNAB(kSobreposto, 4, {}), EVidoZizave);
}

TEST(RegistroCNAB, LeituraPelaMesmaTabela) {
  const std::string linha = "700042abc   ";
  EXPECT_EQ(LerCampoCNAB(kRegistro, "Numero", linha), "00042");
  EXPECT_EQ(LerCampoCNAB(kRegistro, "Texto", linha), "abc   ");
  // Past the end of a short line: blanks.
  EXPECT_EQ(LerCampoCNAB(kRegistro, "Zeros", linha), "   ");
  EXPECT_THROW(LerCampoCNAB(kRegistro, "Nenhum", linha), EVidoZizave);
}

// Ten-thousandths in, cents out: a half cent goes to the even neighbour.
TEST(RegistroCNAB, CentavosParPelasCasasExatas) {
  const std::pair<int64_t, int64_t> casos[] = {
      {0, 0},       {49, 0},      {50, 0},       {51, 1},      {150, 2},    {250, 2},
      {12350, 124}, {12250, 122}, {12249, 122},  {-50, 0},     {-150, -2},  {-12351, -124},
  };
  for (const auto& [raw, centavos] : casos)
    EXPECT_EQ(CentavosParCNAB(vero::rtl::Currency::FromRaw(raw)), centavos) << raw;
}

TEST(RegistroCNAB, MaiusculasSoDeAaZ) {
  EXPECT_EQ(MaiusculasASCII("rua ação 12b"), "RUA A\xC3\xA7\xC3\xA3O 12B");
  EXPECT_EQ(MaiusculasASCII("ab\xE7z"), "AB\xE7Z") << "a Windows-1252 byte stays as it is";
}

TEST(RegistroCNAB, DiasQueNaoCabemSaoRecusados) {
  TVidoZizave boleto;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->NumeroDocumento = " DOC-7 ";
  EXPECT_EQ(DiasRegistroCNAB(5, 2, t), "05");
  EXPECT_EQ(DiasRegistroCNAB(99, 2, t), "99");
  EXPECT_EQ(DiasRegistroCNAB(120, 3, t), "120");
  auto erro = [&](int64_t dias) {
    try {
      DiasRegistroCNAB(dias, 2, t);
    } catch (const EVidoZizave& e) {
      return std::string(e.what());
    }
    return std::string("written");
  };
  EXPECT_EQ(erro(123), "Prazo de 123 dias não cabe em 2 posições no título DOC-7");
  // Without a document number the nosso número names it.
  t->NumeroDocumento.clear();
  t->SetNossoNumero("42");
  EXPECT_EQ(erro(100), "Prazo de 100 dias não cabe em 2 posições no título " + t->GetNossoNumero());
}

TEST(RegistroCNAB, DataEValorLidosPeloNomeDoCampo) {
  // 6 positions read ddmmyy, 8 (or a wider date-and-time field) ddmmyyyy
  // from the field's start; what makes no date reads 0.
  constexpr TCampoCNAB kRetorno[] = {
      {"Data6", 1, 6, F::Data},
      {"Data8", 7, 8, F::Data},
      {"DataHora", 15, 14, F::Numero},
      {"Valor", 29, 5, F::Centavos},
  };
  const std::string linha = "220225" "01032025" "02032025101500" "01234";
  EXPECT_EQ(LerDataCNAB(kRetorno, "Data6", linha), vero::rtl::EncodeDate(2025, 2, 22));
  EXPECT_EQ(LerDataCNAB(kRetorno, "Data8", linha), vero::rtl::EncodeDate(2025, 3, 1));
  EXPECT_EQ(LerDataCNAB(kRetorno, "DataHora", linha), vero::rtl::EncodeDate(2025, 3, 2));
  EXPECT_EQ(LerValorCNAB(kRetorno, "Valor", linha), Currency::FromDouble(12.34));
  EXPECT_EQ(LerDataCNAB(kRetorno, "Data6", "000000"), 0);
  EXPECT_EQ(LerDataCNAB(kRetorno, "Data8", std::string(6, ' ') + "31022025"), 0);
  EXPECT_EQ(LerValorCNAB(kRetorno, "Valor", std::string(28, ' ') + "12a45"), Currency{});
  EXPECT_THROW(LerDataCNAB(kRetorno, "Nenhum", linha), EVidoZizave);
}

TEST(RegistroCNAB, ConversoesDosCampos) {
  struct Caso {
    std::string texto;
    int64_t zero, padrao;
  };
  for (const Caso& c : {Caso{" 0042 ", 42, 42}, Caso{"", 0, -1}, Caso{"   ", 0, -1}, Caso{"12a", 0, -1},
                        Caso{"-7", -7, -7}})
    EXPECT_TRUE(NumeroOuZero(c.texto) == c.zero && NumeroOuPadrao(c.texto, -1) == c.padrao) << "[" << c.texto << "]";
  // Halves: away from zero, or to the even neighbour.
  EXPECT_EQ(CentesimosCNAB(0.125), 13);
  EXPECT_EQ(CentesimosParCNAB(0.125), 12);
  EXPECT_EQ(CentesimosCNAB(2.5), 250);
  EXPECT_EQ(PrimeiroOuPadrao("", '0'), "0");
  EXPECT_EQ(PrimeiroOuPadrao("X7", '0'), "X");
  EXPECT_EQ(TextoOuPadrao("", " "), " ");
  EXPECT_EQ(TextoOuPadrao("12", " "), "12");
  EXPECT_EQ(EnderecoCNAB("Rua A", "", "fundos"), "Rua A  fundos");
  EXPECT_EQ(JuntarRegistrosCNAB({"P", "Q", "R"}), "P\r\nQ\r\nR");
  EXPECT_EQ(LinhaOuVazia({"a", "b"}, 1), "b");
  EXPECT_EQ(LinhaOuVazia({"a", "b"}, 2), "");
}

TEST(RegistroCNAB, DiasEntreDatasIgnoramAHora) {
  const vero::rtl::TDateTime vencimento = vero::rtl::EncodeDate(2025, 3, 1) + 0.9;
  const vero::rtl::TDateTime protesto = vero::rtl::EncodeDate(2025, 3, 11) + 0.1;
  EXPECT_EQ(DiasEntre(vencimento, protesto), 10);
  EXPECT_EQ(DiasEntre(protesto, vencimento), -10);
  EXPECT_EQ(DistanciaDias(protesto, vencimento), 10);
}

TEST(RegistroCNAB, TamanhoDoNossoNumeroVoltaAoSairDaLeitura) {
  TVidoZizave boleto;
  TVozuBancoClass& banco = *boleto.Banco()->BancoClass();
  banco.TamanhoMaximoNossoNum = 8;
  try {
    TRestaurarTamanhoNossoNum restaurar{banco, 8};
    banco.TamanhoMaximoNossoNum = 20;
    throw std::runtime_error("leitura interrompida");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(banco.TamanhoMaximoNossoNum, 8) << "also when the read fails";
}

}  // namespace
}  // namespace vero::boleto::teste
