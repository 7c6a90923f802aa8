// The INI keys the CT-e field rows carry, held against the keys the INI
// layout gives for the ide section: each key once, the rows a simplified
// CT-e or a GTV-e leaves out, the dates written with their time.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/cte/CTeCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::cte {
namespace {

std::set<std::string> ChavesDeIde(const TIde& ide) {
  vero::rtl::TMemIniFile ini;
  GravarCamposIni(ini, "ide", ide, campos::kIde);
  GravarCamposIni(ini, "ide", ide, campos::kIdeSoIni);
  vero::rtl::TStringList chaves;
  ini.ReadSection("ide", chaves);
  std::set<std::string> r;
  for (int i = 0; i < chaves.Count(); ++i) EXPECT_TRUE(r.insert(chaves[i]).second) << chaves[i] << " twice";
  return r;
}

const std::set<std::string> kChavesCTe = {
    "cCT",     "CFOP",    "natOp",   "forPag",  "mod",     "serie",      "nCT",            "dhEmi",     "tpImp",
    "tpEmis",  "tpAmb",   "procEmi", "verProc", "dhCont",  "xJust",      "tpCTe",          "refCTe",    "cMunEnv",
    "xMunEnv", "UFEnv",   "modal",   "tpServ",  "cMunIni", "xMunIni",    "UFIni",          "cMunFim",   "xMunFim",
    "UFFim",   "retira",  "xDetRetira", "indGlobalizado", "indIEToma", "cUF"};

TEST(CTeCamposIni, ChavesDeIdePorTipo) {
  TIde ide;
  ide.mod = 57;
  EXPECT_EQ(ChavesDeIde(ide), kChavesCTe);

  ide.tpCTe = TvkteTipoCTe::tcCTeSimp;
  std::set<std::string> simp = kChavesCTe;
  for (const char* k : {"cMunIni", "xMunIni", "cMunFim", "xMunFim", "indGlobalizado", "indIEToma"}) simp.erase(k);
  EXPECT_EQ(ChavesDeIde(ide), simp);

  ide.tpCTe = TvkteTipoCTe::tcGTVe;
  ide.mod = 64;
  std::set<std::string> gtve = kChavesCTe;
  gtve.insert("dhSaidaOrig");
  gtve.insert("dhChegadaDest");
  EXPECT_EQ(ChavesDeIde(ide), gtve);
}

TEST(CTeCamposIni, DatasDeIdeComAHoraEOsCodigosDoLeiaute) {
  TIde ide;
  ide.dhEmi = vero::rtl::EncodeDateTime(2024, 1, 15, 14, 30, 0, 0);
  ide.modal = TModal::mdAereo;
  ide.tpImp = TVozuTipoImpressao::tiRetrato;
  ide.indIEToma = TindIEDest::inNaoContribuinte;
  ide.refCTE = "CTe35240111222333000181570010000001231123456780";
  vero::rtl::TMemIniFile ini;
  GravarCamposIni(ini, "ide", ide, campos::kIde);
  GravarCamposIni(ini, "ide", ide, campos::kIdeSoIni);
  EXPECT_EQ(ini.ReadString("ide", "dhEmi", ""), "15/01/2024 14:30:00");
  EXPECT_EQ(ini.ReadString("ide", "modal", ""), "02");
  EXPECT_EQ(ini.ReadString("ide", "tpImp", ""), "1");
  EXPECT_EQ(ini.ReadString("ide", "indIEToma", ""), "9");
  EXPECT_EQ(ini.ReadString("ide", "indGlobalizado", ""), "0");
  // The reference as it stands, prefix and all.
  EXPECT_EQ(ini.ReadString("ide", "refCTe", ""), "CTe35240111222333000181570010000001231123456780");
}

}  // namespace
}  // namespace vero::documents::cte
