// Frames of the framed-field, status-coded and line-format models, written
// by hand from their protocol descriptions, turned into weights or states.

#include <gtest/gtest.h>

#include <string>

#include "devices/scale/RiduDOZ.h"
#include "devices/scale/RiduDOZSiciliano.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::devices {
namespace {

using M = TRiduDOZModelo;
// Kept apart as std::string so that STX + "AB000125" concatenates and the hex escape ends with the
// constant: inside one literal, "\x02AB" would be read as a single escape and swallow letters of
// the frame.
const std::string STX = "\x02", ETX = "\x03", SOH = "\x01", CR = "\r", LF = "\n";
// Saturno converts with the process's separator only.
const std::string SEP(1, vero::rtl::DefaultFormatSettings().DecimalSeparator);

// One raw answer and what the parser must return for it. Only the balLibratek rows set positions,
// 7 and 7: their weight starts at character 7 and spans 7 characters ("001,250" in
// "ST,GS,001,250kg"), so the second number matches a length, not an end.
struct TQuadro {
  // Also becomes the Google Test parameter name, so it must be unique within its instantiation and
  // use only letters, digits and underscores.
  const char* nome;
  M modelo;
  std::string resposta;
  // Weights and state codes share this number. In these rows -1 goes with unstable, -2 with
  // negative, -10 with overload and -9 with unreadable, incomplete or unrecognised answers, yet
  // -12.5 is a true weight below zero.
  double peso;
  int posIni = 0;
  int posFim = 0;
};

class Quadro : public ::testing::TestWithParam<TQuadro> {};

// Each row builds its own component, so nothing learned from one frame reaches the next. The model
// is set before the positions, which makes the row's positions the last ones written before
// parsing.
TEST_P(Quadro, PesoOuEstado) {
  const TQuadro& c = GetParam();
  TRiduDOZ bal;
  bal.SetModelo(c.modelo);
  bal.SetPosIni(c.posIni);
  bal.SetPosFim(c.posFim);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(c.resposta), c.peso) << c.nome;
}

// Toledo 2090: a first line, then STX, a byte, the code, a byte, the weight
// in characters 5 to 11 and filler up to 16 (grams) or 17 (tens of grams).
std::string Linha2090(char codigo, const std::string& resto) { return "X" + CR + STX + "0" + codigo + "0" + resto; }
// Toledo 2090N: STX, a byte, the code, a byte, weight 5-10, tare 11-16, ETX.
std::string Quadro2090N(char codigo, const std::string& tara) {
  // The weight is fixed at 001250 grams, 1250 / 1000 = 1.25, because the rows vary the code and
  // the tare. The tare changes what a code means: 'x' gives -1 with tare 000000 but keeps 1.25
  // with 000500, and 's' gives -10 without a tare but 0 with one.
  return STX + "0" + codigo + "0" + "001250" + tara + ETX;
}

// Saturno characters lose their high bit: 0xB0 0xB1 read as "01" and 0xB2 0xB5 0xB0 as "250",
// giving 1.25. Its "E" has a literal of its own because E is a hex digit and would join the
// escape. AFTS sends the digits backwards, so "5.21" is 12.5. Alfa takes "01,250" as written but
// "001250", without a separator, as hundredths: 12.5. Capital drops the character before CR, so
// "01,2509" is 1.25, and keeps the whole tail when no CR comes.
INSTANTIATE_TEST_SUITE_P(
    CampoEmQuadro, Quadro,
    ::testing::Values(
        TQuadro{"uranopop_peso_l", M::balUranoPOP, "PESO L: 1,234 kg", 1.234},
        TQuadro{"uranopop_peso_l_instavel", M::balUranoPOP, "PESO L: IIIII kg", -1},
        TQuadro{"uranopop_antes_do_kg", M::balUranoPOP, " 01,500 kg", 1.5},
        TQuadro{"uranopop_com_tara", M::balUranoPOP, "TARA: 0,100 kg", 0},
        TQuadro{"uranopop_vazia", M::balUranoPOP, "", 0},
        TQuadro{"rinnert_apos_mais", M::balRinnert, STX + "+12,500" + ETX, 12.5},
        TQuadro{"rinnert_instavel", M::balRinnert, STX + "+IIIIII" + ETX, -1},
        TQuadro{"rinnert_sobrecarga", M::balRinnert, STX + "+SSSSSS" + ETX, -10},
        TQuadro{"muller_apos_mais", M::balMuller, STX + "+12,500" + ETX, 12.5},
        TQuadro{"muller_negativo", M::balMuller, STX + "+NNNNNN" + ETX, -2},
        TQuadro{"digitron_ul_marcas", M::balDigitron_UL, "DE012345" + CR, 123.45},
        TQuadro{"digitron_ul_arroba_instavel", M::balDigitron_UL, "@IIIII", -1},
        TQuadro{"digitron_ul_ilegivel", M::balDigitron_UL, "XYZ", -9},
        TQuadro{"digitron_ul_vazia", M::balDigitron_UL, "", -9},
        TQuadro{"saturno_bit_alto_E", M::balSaturno, "\xB0\xB1" + SEP + "\xB2\xB5\xB0" + "E" + CR + LF, 1.25},
        TQuadro{"saturno_ate_O", M::balSaturno, "0" + SEP + "500O" + CR, 0.5},
        TQuadro{"saturno_instavel", M::balSaturno, "IIIIIE", -1},
        TQuadro{"saturno_marcas_cr_lf", M::balSaturno, "[CR][LF]2" + SEP + "5E", 2.5},
        TQuadro{"afts_invertido", M::balAFTS, "X  5.21  Y", 12.5},
        TQuadro{"afts_sobrecarga", M::balAFTS, "XSSSSSSSY", -10},
        TQuadro{"micheletti_peso", M::balMicheletti, "ABC01,250", 1.25},
        TQuadro{"micheletti_ilegivel_zero", M::balMicheletti, "ABCIIIIII", 0},
        TQuadro{"alfa_virgula", M::balAlfa, "ABCD01,250", 1.25},
        TQuadro{"alfa_centesimos", M::balAlfa, "ABCD001250", 12.5},
        TQuadro{"alfa_instavel", M::balAlfa, "ABCDIIIIII", -1},
        TQuadro{"capital_sem_o_anterior_ao_cr", M::balCapital, "E 01,2509" + CR, 1.25},
        TQuadro{"capital_sem_cr", M::balCapital, "XE1,5", 1.5},
        TQuadro{"capital_ilegivel", M::balCapital, "E abc", 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// LucasTec prefers the net weight (1.2), falls back to gross when net is zero (1.5), returns -2
// when tare 2 exceeds gross 1, and 0 without a gross block. For Toledo 2090 the length of the
// second line picks the scale: 4 + 7 + 5 = 16 characters give 1250 / 1000 = 1.25, 17 give 1250 /
// 100 = 12.5, negated by 'r', and 15 give -9. In both Libratek models a minus sign outranks the
// overload code, so OL with a minus is -2, not -10.
INSTANTIATE_TEST_SUITE_P(
    CodigosDeEstado, Quadro,
    ::testing::Values(
        TQuadro{"lucastec_liquido", M::balLucasTec, STX + "L 1,200 kg L T 0,000 kg T B 1,200 kg B ", 1.2},
        TQuadro{"lucastec_bruto_sem_liquido", M::balLucasTec, "L 0,000 kg L T 0,000 kg T B 1,500 kg B ", 1.5},
        TQuadro{"lucastec_tara_maior", M::balLucasTec, "L 0,000 kg L T 2,000 kg T B 1,000 kg B ", -2},
        TQuadro{"lucastec_sem_bruto", M::balLucasTec, "L 1,000 kg L T 0,000 kg T", 0},
        TQuadro{"toledo2180_crase", M::balToledo2180, "ABC`01,250", 1.25},
        TQuadro{"toledo2180_sem_crase", M::balToledo2180, "01,250", 0},
        TQuadro{"toledoti420_crase", M::balToledoTi420, "`02,000", 2},
        TQuadro{"lider_estavel", M::balLider, "lixo" + SOH + "001,250E" + STX, 1.25},
        TQuadro{"lider_brancos_sao_zeros", M::balLider, SOH + "  1,250E" + STX, 1.25},
        TQuadro{"lider_instavel", M::balLider, SOH + "001,250I" + STX, -1},
        TQuadro{"lider_outro_estado", M::balLider, SOH + "001,250X", 0},
        TQuadro{"libratek_ST", M::balLibratek, "ST,GS,001,250kg", 1.25, 7, 7},
        TQuadro{"libratek_OL_negativo", M::balLibratek, "OL,GS,-00,000kg", -2, 7, 7},
        TQuadro{"libratek_OL", M::balLibratek, "OL,GS,+99,999kg", -10, 7, 7},
        TQuadro{"libratek_US", M::balLibratek, "US,GS,001,250kg", -1, 7, 7},
        TQuadro{"libratek_outro_codigo", M::balLibratek, "st,GS,001,250kg", 0, 7, 7},
        TQuadro{"libratekwt3000ir_ST", M::balLibratekWT3000IR, "ST,GS,+0001.250  kg", 1.25},
        TQuadro{"libratekwt3000ir_OL_negativo", M::balLibratekWT3000IR, "OL,GS,-0001.250  kg", -2},
        TQuadro{"libratekwt3000ir_OL", M::balLibratekWT3000IR, "OL,GS,+0001.250  kg", -10},
        TQuadro{"libratekwt3000ir_US", M::balLibratekWT3000IR, "US,GS,+0001.250  kg", -1},
        TQuadro{"libratekwt3000ir_outro", M::balLibratekWT3000IR, "XX,GS,+0001.250  kg", -9},
        TQuadro{"toledo2090_gramas", M::balToledo2090, Linha2090('x', "0001250" "00000"), 1.25},
        TQuadro{"toledo2090_dezenas_r_nega", M::balToledo2090, Linha2090('r', "0001250" "000000"), -12.5},
        TQuadro{"toledo2090_s_sobrecarga", M::balToledo2090, Linha2090('s', "0001250" "00000"), -10},
        TQuadro{"toledo2090_15_caracteres", M::balToledo2090, Linha2090('x', "0001250" "0000"), -9},
        TQuadro{"toledo2090_uma_linha", M::balToledo2090, STX + "0x00001250" "00000", -9},
        TQuadro{"toledo2090_vazia", M::balToledo2090, "", -9},
        TQuadro{"toledo2090n_peso", M::balToledo2090N, Quadro2090N(' ', "000000"), 1.25},
        TQuadro{"toledo2090n_x_instavel", M::balToledo2090N, Quadro2090N('x', "000000"), -1},
        TQuadro{"toledo2090n_r_negativo", M::balToledo2090N, Quadro2090N('r', "000000"), -2},
        TQuadro{"toledo2090n_s_sobrecarga", M::balToledo2090N, Quadro2090N('s', "000000"), -10},
        TQuadro{"toledo2090n_tara_y_instavel", M::balToledo2090N, Quadro2090N('y', "000500"), -1},
        TQuadro{"toledo2090n_tara_s_zero", M::balToledo2090N, Quadro2090N('s', "000500"), 0},
        TQuadro{"toledo2090n_tara_x_mantem", M::balToledo2090N, Quadro2090N('x', "000500"), 1.25},
        TQuadro{"bcs21_S_mais", M::balToledoBCS21, "lixo" + STX + "S+0001,250" + CR, 1.25},
        TQuadro{"bcs21_sem_cr_ate_o_fim", M::balToledoBCS21, STX + "S+0002,000", 2},
        TQuadro{"bcs21_S_menos", M::balToledoBCS21, STX + "S-0001,250" + CR, -2},
        TQuadro{"bcs21_D_instavel", M::balToledoBCS21, STX + "D+0001,250" + CR, -1},
        TQuadro{"bcs21_outro_codigo", M::balToledoBCS21, STX + "XX0001,250" + CR, 0},
        TQuadro{"bcs21_ilegivel", M::balToledoBCS21, STX + "S+abc" + CR, -9},
        TQuadro{"toledo9091_sem_divisao", M::balToledo9091_8530_8540, STX + "AB000125", 125},
        TQuadro{"toledo9091_branco_no_4", M::balToledo9091_8530_8540, STX + "AB 000125", 125},
        TQuadro{"toledo9091_sem_stx", M::balToledo9091_8530_8540, "AB000125", -9},
        TQuadro{"precision_estavel", M::balPrecision, "S001250" + CR, 1.25},
        TQuadro{"precision_A_instavel", M::balPrecision, "A001250" + CR, -1},
        TQuadro{"precision_H_negativo", M::balPrecision, "H001250" + CR, -2},
        TQuadro{"precision_G_zero", M::balPrecision, "G001250" + CR, 0},
        TQuadro{"precision_ilegivel", M::balPrecision, "Sabcdef" + CR, 0},
        TQuadro{"lenke_estavel", M::balLenkeLK2500, "00001250MS" + CR, 1.25},
        TQuadro{"lenke_MP_instavel", M::balLenkeLK2500, "00001250MP" + CR, -1},
        TQuadro{"lenke_MN_negativo", M::balLenkeLK2500, "00001250MN" + CR, -2}),
    [](const auto& info) { return std::string(info.param.nome); });

// WT1000: 25 characters, weight in 19-25; WT3000_ABS: 16, weight in 8-14.
const std::string kWT1000 = "0" + std::string(17, ' ') + "001,250";
// 1 + 6 + 7 + 2 = 16 characters. The first one carries the state: the rows below cut it off with
// substr and put '1' in its place to get -1. Cutting it from kWT1000 without a replacement leaves
// 24 characters, which read as 0.
const std::string kWT3000 = "0" + std::string(6, ' ') + "001,250" + "k" + "g";

// WT27R divides by 1000 only for kg, in either case, and a field without a separator: 001250 is
// 1.25 in kg but 1250 in lb, and "01,250" stays 1.25. Marel skips thirteen characters after STX,
// reads nine and does not divide, so 12500 stays 12500. Siciliano's longer frame carries gross and
// tare: 2 - 0.5 = 1.5, and a tare above the gross gives -2. In Trentin's STX layout a field full
// of 'M' gives -11 and one full of 'O' gives -10, but a lone 'O' gives 0.
INSTANTIATE_TEST_SUITE_P(
    LinhasDeFormato, Quadro,
    ::testing::Values(
        TQuadro{"wt1000_peso", M::balWeightechWT1000, kWT1000, 1.25},
        TQuadro{"wt1000_apos_lf", M::balWeightechWT1000, "lixo" + LF + kWT1000, 1.25},
        TQuadro{"wt1000_1_instavel", M::balWeightechWT1000, "1" + kWT1000.substr(1), -1},
        TQuadro{"wt1000_24_caracteres", M::balWeightechWT1000, kWT1000.substr(1), 0},
        TQuadro{"wt3000abs_peso", M::balWeightechWT3000_ABS, kWT3000.substr(0, 16), 1.25},
        TQuadro{"wt3000abs_1_instavel", M::balWeightechWT3000_ABS, "1" + kWT3000.substr(1, 15), -1},
        TQuadro{"wt27r_kg_gramas", M::balWeightechWT27R_ETH, "ST,kg,GS+001250", 1.25},
        TQuadro{"wt27r_KG_gramas", M::balWeightechWT27R_ETH, "ST,KG,GS+001250", 1.25},
        TQuadro{"wt27r_outra_unidade", M::balWeightechWT27R_ETH, "ST,lb,GS+001250", 1250},
        TQuadro{"wt27r_decimal", M::balWeightechWT27R_ETH, "ST,kg,GS+01,250", 1.25},
        TQuadro{"wt27r_I_instavel", M::balWeightechWT27R_ETH, "IS,kg,GS+001250", -1},
        TQuadro{"wt27r_negativo", M::balWeightechWT27R_ETH, "ST,kg,GS-001250", -2},
        TQuadro{"wt27r_sobrecarga", M::balWeightechWT27R_ETH, "ST,kg,GS+999999", -10},
        TQuadro{"wt27r_peso_curto", M::balWeightechWT27R_ETH, "ST,kg,GS+1250", 0},
        TQuadro{"marel_inteiro_sem_divisao", M::balMarelCG62XL, "x" + STX + "ABCDEFGHIJKLM" + "    12500", 12500},
        TQuadro{"marel_decimal", M::balMarelCG62XL, STX + "ABCDEFGHIJKLM" + "   12,500", 12.5},
        TQuadro{"marel_instavel", M::balMarelCG62XL, STX + "ABCDEFGHIJKLM" + "IIIIIIIII", -1},
        TQuadro{"marel_vazia", M::balMarelCG62XL, "", -9},
        TQuadro{"siciliano_ip09", M::balSiciliano, STX + "ABC " + "01,250" + "XYZ" + ETX, 1.25},
        TQuadro{"siciliano_ip09_negativo", M::balSiciliano, STX + "ABC-" + "01,250" + "XYZ" + ETX, -2},
        TQuadro{"siciliano_ip10_liquido", M::balSiciliano, STX + "AB " + "02,000" + "XXXXX" + "00,500" + "YY" + ETX, 1.5},
        TQuadro{"siciliano_ip10_bruto_menor", M::balSiciliano, STX + "AB " + "00,500" + "XXXXX" + "02,000" + "YY" + ETX,
                -2},
        TQuadro{"trentin_condec", M::balTrentin, STX + "A0001250" + CR, 1.25},
        TQuadro{"trentin_condec_M", M::balTrentin, STX + "AMMMMMMM" + CR, -11},
        TQuadro{"trentin_condec_O", M::balTrentin, STX + "AOOOOOOO" + CR, -10},
        TQuadro{"trentin_O_sozinho_zero", M::balTrentin, STX + "AO" + CR, 0},
        TQuadro{"trentin_el05", M::balTrentin, "001250" + CR, 1.25},
        TQuadro{"trentin_el05_curta", M::balTrentin, "125" + CR, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// Protocolo follows the latest frame, not the first one recognised: 13 characters between STX and
// ETX are IP09, then 22 on the same driver are IP10.
TEST(Siciliano, ProtocoloDoUltimoQuadro) {
  TRiduDOZ bal;
  bal.SetModelo(M::balSiciliano);
  // The downcast is unchecked and holds only because balSiciliano was selected just above; with
  // another driver it would be undefined behaviour.
  auto& sic = static_cast<TRiduDOZSiciliano&>(bal.BAL());
  EXPECT_EQ(sic.Protocolo, "Não Definido");
  bal.InterpretarRepostaPeso(STX + "ABC 01,250XYZ" + ETX);
  EXPECT_EQ(sic.Protocolo, "Protocolo IP09");
  bal.InterpretarRepostaPeso(STX + "AB 02,000XXXXX00,500YY" + ETX);
  EXPECT_EQ(sic.Protocolo, "Protocolo IP10");
}

// The answer that yields 1.25 with positions 7 and 7 must fail here: with 0 and 0 the field is
// empty, and under a stable code a quiet 0 would pass for an empty scale.
TEST(Libratek, CampoVazioNoEstavelNaoEhPeso) {
  TRiduDOZ bal;
  bal.SetModelo(M::balLibratek);
  // The component keeps the previous driver's positions: 0 and 0.
  EXPECT_EQ(bal.PosIni(), 0);
  EXPECT_THROW(bal.InterpretarRepostaPeso("ST,GS,001,250kg"), std::exception);
}

struct TNomeModelo {
  M modelo;
  const char* nome;
};

TEST(Componente, TodoModeloTemSeuDriver) {
  const TNomeModelo tabela[] = {
      {M::balNenhum, "Generica"}, {M::balToledo2090, "Toledo 2090"}, {M::balToledo2180, "Toledo 2180"},
      {M::balLucasTec, "LucasTec"}, {M::balUranoPOP, "Urano"}, {M::balLider, "Lider"}, {M::balRinnert, "Rinnert"},
      {M::balMuller, "Muller"}, {M::balSaturno, "Saturno"}, {M::balAFTS, "AFTS"}, {M::balLibratek, "Libratek"},
      {M::balMicheletti, "Micheletti"}, {M::balAlfa, "Alfa"}, {M::balToledo9091_8530_8540, "Toledo 9091 8530 8540"},
      {M::balWeightechWT1000, "Weightech WT1000"}, {M::balMarelCG62XL, "Marel"},
      {M::balWeightechWT3000_ABS, "Weightech WT3000_ABS"}, {M::balToledo2090N, "Toledo 2090N"},
      {M::balToledoBCS21, "Toledo BCS21"}, {M::balPrecision, "Precision"}, {M::balDigitron_UL, "Digitron_UL"},
      {M::balLibratekWT3000IR, "Libratek WT3000IR"}, {M::balToledoTi420, "Toledo Ti420"},
      {M::balWeightechWT27R_ETH, "WeightechWT27R_ETH"}, {M::balCapital, "Capital"},
      {M::balLenkeLK2500, "Lenke LK2500"}, {M::balSiciliano, "Siciliano"}, {M::balTrentin, "Trentin"}};
  for (const auto& t : tabela) {
    TRiduDOZ bal;
    // Starting from balToledo, which has no row in the table, makes each row a real change of
    // model, even the one to balNenhum.
    bal.SetModelo(M::balToledo);
    ASSERT_NO_THROW(bal.SetModelo(t.modelo)) << t.nome;
    EXPECT_EQ(bal.ModeloStr(), t.nome);
  }
  // Walks the models by number, relying on values that run from 0 without gaps, so that a model
  // with no row above must at least be selectable.
  for (int i = 0; i < kRiduDOZModelos; ++i) {
    TRiduDOZ bal;
    EXPECT_NO_THROW(bal.SetModelo(M(i))) << i;
  }
}

}  // namespace
}  // namespace vero::devices
