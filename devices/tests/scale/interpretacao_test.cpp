// Answers of each model turned into weights or states, written from the
// protocols' frame descriptions.

#include <gtest/gtest.h>

#include <string>

#include "devices/scale/FormatoFm1Fm2Fm9Util.h"
#include "devices/scale/RiduDOZ.h"
#include "devices/scale/RiduDOZToledo.h"

namespace vero::devices {
namespace {

using M = TRiduDOZModelo;
const std::string STX = "\x02", ETX = "\x03", CR = "\r", LF = "\n";

struct TCaso {
  const char* nome;
  M modelo;
  std::string resposta;
  double peso;
  int posIni = 0;
  int posFim = 0;
};

class Interpretacao : public ::testing::TestWithParam<TCaso> {};

TEST_P(Interpretacao, PesoOuEstado) {
  const TCaso& c = GetParam();
  TRiduDOZ bal;
  bal.SetModelo(c.modelo);
  bal.SetPosIni(c.posIni);
  bal.SetPosFim(c.posFim);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(c.resposta), c.peso) << c.nome;
}

const std::string kLinhaFm(const std::string& st, char sinal, const std::string& peso) {
  return st + "," + "GS" + "," + std::string(1, sinal) + peso + "  kg";
}

INSTANTIATE_TEST_SUITE_P(
    Modelos, Interpretacao,
    ::testing::Values(
        TCaso{"generica_virgula", M::balGenerica, "  12,345 kg", 12.345, 3, 6},
        TCaso{"generica_gramas", M::balGenerica, "00123", 0.123, 1, 5},
        TCaso{"generica_I", M::balGenerica, "I", -1, 1, 1},
        TCaso{"generica_S", M::balGenerica, "SSSSS", -10, 1, 5},
        TCaso{"generica_X", M::balGenerica, "X", 0, 1, 1},
        TCaso{"generica_vazia", M::balGenerica, "", 0, 1, 5},
        TCaso{"toledo_B", M::balToledo, STX + "01,250" + ETX, 1.25},
        TCaso{"toledo_B_inteiro", M::balToledo, STX + "01250" + ETX, 1.25},
        TCaso{"toledo_C", M::balToledo, STX + "00,750kg" + CR, 0.75},
        TCaso{"toledo_C_sem_fim", M::balToledo, STX + "02,000", 2.0},
        TCaso{"toledo_instavel", M::balToledo, STX + "+III,III" + ETX, -1},
        TCaso{"toledo_negativo_status", M::balToledo, STX + "-III,III" + ETX, -2},
        TCaso{"toledo_sobrecarga", M::balToledo, STX + "+SSS,SSS" + ETX, -10},
        TCaso{"toledo_C_letras", M::balToledo, STX + "CCCCC" + ETX, -11},
        TCaso{"toledo_E_letras", M::balToledo, STX + "EEEEE" + ETX, -12},
        TCaso{"toledo_negativo_sinal", M::balToledo, STX + "-01,250" + ETX, -2},
        TCaso{"toledo_vazia", M::balToledo, "", 0},
        TCaso{"ramuza_SOF5A", M::balRamuza, STX + "03,500" + ETX, 3.5},
        TCaso{"ramuza_SOF06", M::balRamuza, STX + "03500kg" + CR, 3.5},
        TCaso{"ramuza_C", M::balRamuza, STX + "CCCCC" + ETX, -11},
        TCaso{"ramuza_E", M::balRamuza, STX + "EEEEE" + ETX, -12},
        TCaso{"filizola_virgula", M::balFilizola, STX + "01,234" + ETX, 1.234},
        TCaso{"filizola_gramas", M::balFilizola, STX + "01234" + ETX, 1.234},
        TCaso{"filizola_com_preco", M::balFilizola, STX + "00150000123400185" + ETX, 1.5},
        TCaso{"filizola_instavel", M::balFilizola, STX + "IIIII" + ETX, -1},
        TCaso{"urano_instavel", M::balUrano, "  PESO: 1,234 kg", -1},
        TCaso{"urano_peso", M::balUrano, "PESO: 1,234 kg", 1.234},
        TCaso{"urano_negativo", M::balUrano, "PESO:-1,234 kg", -2},
        TCaso{"digitron_vazia", M::balDigitron, "", -9},
        TCaso{"digitron_campo_vazio", M::balDigitron, STX + ETX, -9},
        TCaso{"digitron_centesimos", M::balDigitron, STX + "12345" + ETX, 123.45},
        TCaso{"magellan_B", M::balMagellan, STX + "01.500" + ETX, 1.5},
        TCaso{"magellan_C", M::balMagellan, STX + "01500" + CR, 1.5},
        TCaso{"magna", M::balMagna, "\t 01,250 kg" + CR, 1.25},
        TCaso{"marte_posicoes", M::balMarte, "P 00750", 0.75, 3, 5},
        TCaso{"trutest_colchetes", M::balWeighTRUTest, "[12.5]", 12.5},
        TCaso{"trutest_instavel", M::balWeighTRUTest, "U12.5", -1},
        TCaso{"fm_estavel", M::balWeightechWT3000IR_ABS, kLinhaFm("ST", '+', "0001.250"), 1.25},
        TCaso{"fm_instavel", M::balWeightechWT3000IR_ABS, kLinhaFm("US", '+', "0001.250"), -1},
        TCaso{"fm_sobrecarga", M::balWeightechWT3000IR_ABS, kLinhaFm("OL", '+', "0001.250"), -10},
        TCaso{"fm_negativo", M::balWeightechWT3000IR_ABS, kLinhaFm("OL", '-', "0001.250"), -2},
        TCaso{"fm_curta", M::balWeightechWT3000IR_ABS, kLinhaFm("ST", '+', "0001.250").substr(0, 18), -9},
        TCaso{"fm_varias_linhas", M::balWeightechWT3000IR_ABS,
              kLinhaFm("US", '+', "0001.000") + LF + kLinhaFm("ST", '+', "0002.500"), 2.5}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Toledo, ProtocoloA_ComDecimaisDe100_ValeParaAsRespostasSeguintes) {
  TRiduDOZ bal;
  bal.SetModelo(M::balToledo);
  auto& toledo = static_cast<TRiduDOZToledo&>(bal.BAL());
  // STX, the weight in characters 2-7, status bytes, CR at position 22.
  std::string a = STX + "\x30" + "001250" + "\x38" + std::string(12, '0') + CR;
  ASSERT_EQ(a[21], '\r');
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(a), 12.5);
  EXPECT_EQ(toledo.Protocolo, "Protocolo A");
  EXPECT_EQ(toledo.Decimais, 100);
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "01250" + ETX), 12.5);
  EXPECT_EQ(toledo.Protocolo, "Protocolo B");
  // An answer without ETX and CR is read as protocol C, and Protocolo stays.
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(STX + "00,500"), 0.5);
  EXPECT_EQ(toledo.Protocolo, "Protocolo B");
}

TEST(Toledo, ProtocoloP03) {
  TRiduDOZ bal;
  bal.SetModelo(M::balToledo);
  // STX, status, 2 bytes, weight in characters 5-10 of the frame, CR 16 after STX.
  const std::string p03 = "X" + STX + "\x20" + "AB" + "001500" + "ZZZZZZ" + CR;
  EXPECT_DOUBLE_EQ(bal.InterpretarRepostaPeso(p03), 1.5);
  EXPECT_EQ(static_cast<TRiduDOZToledo&>(bal.BAL()).Protocolo, "Protocolo P03");
}

TEST(FormatoFm, Codigos) {
  const std::string l = kLinhaFm("ST", '-', "0001.250");
  EXPECT_EQ(TFormatoFm1Fm2Fm9Util::TipoStatus(l), 1);
  EXPECT_EQ(TFormatoFm1Fm2Fm9Util::TipoPeso(l), 1);
  EXPECT_EQ(TFormatoFm1Fm2Fm9Util::TipoSinal(l), 2);
  EXPECT_EQ(TFormatoFm1Fm2Fm9Util::TipoStatus(kLinhaFm("OL", '-', "0000.000")), 4);
  EXPECT_FALSE(TFormatoFm1Fm2Fm9Util::RespostaValida("XX,GS,+0001.250kg  "));
}

}  // namespace
}  // namespace vero::devices
