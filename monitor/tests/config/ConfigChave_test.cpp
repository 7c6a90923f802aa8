// The table walker on a table of its own: reals in the program's number
// format, defaults under the program's folder, keys only read.

#include "monitor/config/ConfigChave.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "foundation/runtime/IniFile.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {
namespace {

using vero::rtl::TMemIniFile;

struct Campos {
  double Margem = 0;
  std::string PastaLogs;
  std::string Schemas;
  std::string Antiga;
  std::string Segredo;
};
Campos gCampos;

#define CAMPO_DE_TESTE(campo) [](TMonitorConfig&) -> TCampoConfig { return &gCampos.campo; }

constexpr TChaveConfig kTabela[] = {
    {"Teste", "Margem", TTipoChave::Real, 0.8, CAMPO_DE_TESTE(Margem)},
    {"Teste", "PastaLogs", TTipoChave::Texto, "Logs", CAMPO_DE_TESTE(PastaLogs), true},
    {"Teste", "Schemas", TTipoChave::Texto, "Schemas\\NFe", CAMPO_DE_TESTE(Schemas), true},
    {"Teste", "Antiga", TTipoChave::Texto, "x", CAMPO_DE_TESTE(Antiga), false, TUsoChave::SoLida},
    {"Teste", "Segredo", TTipoChave::TextoCifrado, "", CAMPO_DE_TESTE(Segredo)},
};

class ConfigChaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("VERO_HOME", "/opt/vero", 1);
    ::unsetenv("VERO_CONFIG_KEY");
    gCampos = Campos{};
  }
  void TearDown() override { ::unsetenv("VERO_HOME"); }
  TMonitorConfig config{"VeroRevaruz.ini"};
};

TEST_F(ConfigChaveTest, DefaultsIncludingPathsUnderTheProgramFolder) {
  DefinirPadroes(config, kTabela);
  EXPECT_DOUBLE_EQ(gCampos.Margem, 0.8);
  EXPECT_EQ(gCampos.PastaLogs, "/opt/vero/Logs");
  EXPECT_EQ(gCampos.Schemas, "/opt/vero/Schemas/NFe");
  EXPECT_EQ(gCampos.Antiga, "x");
  for (const TChaveConfig& c : kTabela) EXPECT_TRUE(ChaveConsistente(config, c)) << c.Chave;
}

TEST_F(ConfigChaveTest, RealsInTheProgramNumberFormat) {
  DefinirPadroes(config, kTabela);
  TMemIniFile ini;
  gCampos.Margem = 1.25;
  GravarChaves(config, ini, kTabela);
  EXPECT_EQ(ini.ReadString("Teste", "Margem", ""), "1,25");

  const char* casos[][2] = {{"2,5", "2.5"}, {"abc", "1.25"}, {"", "1.25"}, {"-0,75", "-0.75"}};
  for (auto& c : casos) {
    gCampos.Margem = 1.25;
    ini.WriteString("Teste", "Margem", c[0]);
    LerChaves(config, ini, kTabela);
    EXPECT_DOUBLE_EQ(gCampos.Margem, std::stod(c[1])) << c[0];
  }
}

TEST_F(ConfigChaveTest, ReadOnlyKeyIsNeverWritten) {
  gCampos.Antiga = "valor";
  TMemIniFile ini;
  GravarChaves(config, ini, kTabela);
  EXPECT_FALSE(ini.ValueExists("Teste", "Antiga"));
  ini.WriteString("Teste", "Antiga", "do arquivo");
  LerChaves(config, ini, kTabela);
  EXPECT_EQ(gCampos.Antiga, "do arquivo");
}

TEST_F(ConfigChaveTest, MissingEncipheredKeyReadsEmpty) {
  gCampos.Segredo = "atual";
  TMemIniFile ini;
  LerChaves(config, ini, kTabela);
  EXPECT_EQ(gCampos.Segredo, "");
}

TEST_F(ConfigChaveTest, MismatchedRowsAreCaught) {
  constexpr TChaveConfig errada[] = {
      {"Teste", "Margem", TTipoChave::Inteiro, 1, CAMPO_DE_TESTE(Margem)},
      {"Teste", "Margem", TTipoChave::Real, 1, CAMPO_DE_TESTE(Margem)},
      {"Teste", "Schemas", TTipoChave::Texto, false, CAMPO_DE_TESTE(Schemas)},
  };
  for (const TChaveConfig& c : errada) EXPECT_FALSE(ChaveConsistente(config, c));
}

TEST_F(ConfigChaveTest, PathPrograma) {
  const char* casos[][2] = {
      {"SAI.TXT", "/opt/vero/SAI.TXT"},
      {"  Logs", "/opt/vero/  Logs"},  // the folder goes before the name as given
      {"C:\\out\\SAI.TXT ", "C:\\out\\SAI.TXT"},
      {" Arqs\\SAT ", "/opt/vero/Arqs/SAT"},  // never under the working folder
      {"logs/ecf.log", "/opt/vero/logs/ecf.log"},
      {"/var/log/vero.log", "/var/log/vero.log"},
      {"", ""},
      {"   ", ""},
  };
  for (auto& c : casos) EXPECT_EQ(PathPrograma(c[0]), c[1]) << "[" << c[0] << "]";
}

}  // namespace
}  // namespace vero::monitor
