/*
 * Checks the conversion between IBGE municipality codes and TOM codes in both directions. One test
 * compares the two functions with rows read independently from a csv file, two others scan whole
 * ranges of codes to count what they answer, and the rest pin chosen values, limits and malformed
 * input. The directions report a missing row differently: an empty string from IBGE to TOM, and
 * "-1" from TOM to IBGE.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXConversao.h"

namespace vero::documents::VozuNFSeXConversao {
namespace {

// The TOM code is kept as text because its leading zeros count: "0033" is the expected answer, not
// "33".
struct Municipio {
  int ibge;
  std::string tom;
};

// The rows of the municipality csv (codigo_ibge, siafi_id), read here on
// their own, with the one row whose TOM code the layouts give otherwise.
const std::vector<Municipio>& Municipios() {
  // The static is filled on the first call, so the file is read once, and a failure raised while
  // reading is charged to the test that made that call.
  static const std::vector<Municipio> linhas = [] {
    std::vector<Municipio> r;
    std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/tables/kelvins+municipios-brasileiros/csv/municipios.csv");
    std::string linha;
    // The header is consumed and compared so that the column positions used below, 0 for the IBGE
    // code and 6 for siafi_id, stay true.
    std::getline(f, linha);
    EXPECT_EQ(linha, "codigo_ibge,nome,latitude,longitude,capital,codigo_uf,siafi_id,ddd,fuso_horario");
    while (std::getline(f, linha)) {
      std::vector<std::string> campos;
      std::stringstream ss(linha);
      // A plain split at commas: quoted fields are not understood, and an empty last field would
      // be dropped, leaving eight.
      for (std::string c; std::getline(ss, c, ',');) campos.push_back(c);
      // A row of another width is reported and skipped before its columns are indexed, as a short
      // one would be read past its end.
      if (campos.size() != 9) {
        ADD_FAILURE() << linha;
        continue;
      }
      Municipio m{std::stoi(campos[0]), campos[6]};
      if (m.ibge == 5101837) m.tom = "0000";  // the csv says "1182"
      r.push_back(m);
    }
    return r;
  }();
  return linhas;
}

TEST(CodigosTOM, EveryMunicipalityBothWays) {
  const auto& linhas = Municipios();
  // Fatal and placed before the loop, because an empty list would otherwise let the loop pass
  // without checking anything.
  ASSERT_EQ(linhas.size(), 5571u);
  for (const auto& m : linhas) {
    SCOPED_TRACE(m.ibge);
    EXPECT_EQ(CodIBGEToCodTOM(m.ibge), m.tom);
    EXPECT_EQ(CodTOMToCodIBGE(m.tom), std::to_string(m.ibge));
    // Turning the code into a number and back drops the zeros: "0033" is also asked for as "33",
    // and "0000" as "0".
    EXPECT_EQ(CodTOMToCodIBGE(std::to_string(std::stoi(m.tom))), std::to_string(m.ibge));  // no leading zeros
  }
}

TEST(CodigosTOM, CountsPerState) {
  const std::map<int, int> esperado = {
      {11, 52},  {12, 22},  {13, 62},  {14, 15},  {15, 144}, {16, 16},  {17, 139}, {21, 217}, {22, 224},
      {23, 184}, {24, 167}, {25, 223}, {26, 185}, {27, 102}, {28, 75},  {29, 417}, {31, 853}, {32, 78},
      {33, 92},  {35, 645}, {41, 399}, {42, 295}, {43, 497}, {50, 79},  {51, 142}, {52, 246}, {53, 1}};
  // Count what the look-up answers over every seven-digit code of each State.
  std::map<int, int> achados;
  int total = 0;
  for (const auto& [uf, n] : esperado) {
    // The first two digits are the State, so UF 11 covers 1100000 to 1199999. Scanning the full
    // range also finds rows that the csv does not have.
    for (int codigo = uf * 100000; codigo < (uf + 1) * 100000; ++codigo)
      if (!CodIBGEToCodTOM(codigo).empty()) ++achados[uf];
    // The index creates a zero for a State without hits, so that State is still compared.
    EXPECT_EQ(achados[uf], n) << "UF " << uf;
    total += achados[uf];
  }
  EXPECT_EQ(total, 5571);
  // 1242 is the sum of the counts above for UF 11 to 24, which leaves 4329 for UF 25 onwards.
  EXPECT_EQ(total - 1242, 4329);  // the States from PB on
}

TEST(CodigosTOM, TomToIbgeTableShape) {
  int semLinha = 0;
  std::set<std::string> ibges;
  for (int tom = 0; tom <= 9997; ++tom) {
    const std::string r = CodTOMToCodIBGE(std::to_string(tom));
    if (r == "-1") {
      ++semLinha;
      continue;
    }
    EXPECT_EQ(r.size(), 7u) << tom;
    // insert reports false for a repeated value, so no municipality may answer to two TOM codes.
    EXPECT_TRUE(ibges.insert(r).second) << r << " twice";
    // A row read one way is a row read the other way.
    char texto[8];
    // Pads to four digits, as the other direction returns them: 33 becomes "0033".
    std::snprintf(texto, sizeof texto, "%04d", tom);
    EXPECT_EQ(CodIBGEToCodTOM(std::stoi(r)), texto);
  }
  // The loop asks for 9998 codes, 0 to 9997; taking away the 4427 without a row leaves the 5571
  // municipalities.
  EXPECT_EQ(semLinha, 4427);
  EXPECT_EQ(ibges.size(), 5571u);
  for (int tom = 0; tom <= 318; ++tom) EXPECT_NE(CodTOMToCodIBGE(std::to_string(tom)), "-1") << tom;
}

TEST(CodigosTOM, RangesBoundsAndCapitals) {
  // The lowest and highest codes of a State catch a table whose block starts or ends one row off.
  struct Caso {
    int ibge;
    const char* tom;
  } casos[] = {
      // lowest, highest and capital of each State
      {1100015, "0033"}, {1101807, "0979"}, {1100205, "0003"}, {1101757, "0024"},
      {1200013, "0643"}, {1200807, "0649"}, {1200401, "0139"},
      {1300029, "0289"}, {1304401, "0287"}, {1302603, "0255"}, {1301852, "9835"},
      {1400027, "0026"}, {1400704, "0038"}, {1400100, "0301"},
      {1500107, "0401"}, {1508407, "0571"}, {1501402, "0427"},
      {1600055, "0665"}, {1600808, "0070"}, {1600303, "0605"},
      {1700251, "0337"}, {1722107, "9643"}, {1721000, "9733"}, {1700350, "9441"},
      {2100055, "0961"}, {2114007, "1287"}, {2111300, "0921"},
      {2200053, "0266"}, {2211704, "0410"}, {2211001, "1219"}, {2201919, "2287"}, {2200251, "9767"},
      {2300101, "1301"}, {2314102, "1583"}, {2304400, "1389"}, {2311264, "9917"},
      {2400109, "1601"}, {2415008, "1899"}, {2408102, "1761"},
      {2500106, "1901"}, {2517407, "0542"}, {2507507, "2051"},
      {2600054, "2631"}, {2616506, "2293"}, {2611606, "2531"}, {2605459, "3001"},
      {2700102, "2701"}, {2709400, "2887"}, {2704302, "2785"},
      {2800100, "3101"}, {2807600, "3251"}, {2800308, "3105"},
      {2900108, "3301"}, {2933604, "3971"}, {2927408, "3849"},
      {3100104, "4001"}, {3172202, "5421"}, {3106200, "4123"},
      {3200102, "5601"}, {3205309, "5705"},
      {3300100, "5801"}, {3306305, "5925"}, {3304557, "6001"},
      {3500105, "6101"}, {3557303, "2959"}, {3550308, "7107"},
      {4100103, "7401"}, {4128807, "7949"}, {4106902, "7535"},
      {4200051, "9939"}, {4220000, "1192"}, {4205407, "8105"},
      {4300034, "1118"}, {4323804, "5785"}, {4314902, "8801"},
      {5000203, "9003"}, {5008404, "9187"}, {5002704, "9051"},
      {5100102, "9001"}, {5108956, "0119"}, {5103403, "9067"}, {5103379, "0089"}, {5101837, "0000"},
      {5200050, "1050"}, {5222302, "1068"}, {5208707, "9373"},
      {5300108, "9701"},
  };
  for (const auto& c : casos) EXPECT_EQ(CodIBGEToCodTOM(c.ibge), c.tom) << c.ibge;
}

TEST(CodigosTOM, CodesWithoutRow) {
  // Besides codes next to real rows, this pins the small numbers: 1 to 9999 come back as their own
  // text without padding, so 89 gives "89", while 10000, zero and negatives give an empty string.
  // The two 32-bit extremes guard against overflow in the arithmetic.
  struct Caso {
    int ibge;
    const char* tom;
  } casos[] = {
      {5300109, ""}, {3550307, ""},  {4220001, ""}, {1101808, ""}, {9999999, ""}, {1100016, ""},
      {0, ""},       {-1, ""},       {-7107, ""},   {INT32_MIN, ""}, {INT32_MAX, ""},
      {7107, "7107"}, {89, "89"},    {1, "1"},      {9999, "9999"}, {10000, ""},  {1100014, ""},
      {2199999, ""}, {5299999, ""},  {5300000, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(CodIBGEToCodTOM(c.ibge), c.tom) << c.ibge;
}

TEST(CodigosTOM, TomTextToIbge) {
  // Numbers too long for an integer must give "-1" and not wrap round to some row. "1182", the
  // code the csv holds for 5101837, has no row here, while "0000" does.
  struct Caso {
    const char* tom;
    const char* ibge;
  } casos[] = {
      {"0003", "1100205"}, {"3", "1100205"},    {"0001", "1100106"}, {"9997", "5003157"}, {"9701", "5300108"},
      {"7107", "3550308"}, {"0000", "5101837"}, {"0", "5101837"},    {"9998", "-1"},      {"-1", "-1"},
      {"0319", "-1"},      {"319", "-1"},       {"1182", "-1"},      {"99999999999999999999", "-1"},
      {"-99999999999", "-1"},
      // text that is no number counts as 0, itself a row
      {"", "5101837"},     {"abc", "5101837"},  {"12a", "5101837"},  {"-", "5101837"},
  };
  // The brackets make the empty text visible in a failure message.
  for (const auto& c : casos) EXPECT_EQ(CodTOMToCodIBGE(c.tom), c.ibge) << "[" << c.tom << "]";
}

}  // namespace
}  // namespace vero::documents::VozuNFSeXConversao
