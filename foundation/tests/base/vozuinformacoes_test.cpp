#include "foundation/base/VozuInformacoes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/base/VozuException.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::foundation;
namespace fs = std::filesystem;

namespace {

using TempDir = vero::testsupport::TToolSandbox;

std::string ReadBytes(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct FloatCase {
  const char* text;
  int decimais;
  double value;
};

TEST(VozuInformacao, Defaults) {
  TVozuInformacao info;
  EXPECT_EQ(info.Decimais, 2);
  EXPECT_EQ(info.Nome, "");
  EXPECT_EQ(info.AsString(), "");
}

TEST(VozuInformacao, AsFloatReadsImpliedDecimals) {
  const FloatCase cases[] = {
      {"", 2, 0},           {"12,3", 2, 1.23},     {"1.234,56", 2, 1234.56}, {"12", 2, 0.12},
      {" 123456 ", 2, 1234.56}, {"abc", 2, 0},     {"12", 0, 12},            {"-150", 2, -1.5},
      {"1234", 3, 1.234},
  };
  for (const auto& c : cases) {
    TVozuInformacao info;
    info.Decimais = c.decimais;
    info.SetAsString(c.text);
    EXPECT_DOUBLE_EQ(info.AsFloat(), c.value) << "'" << c.text << "' with " << c.decimais;
  }
}

TEST(VozuInformacao, AsIntegerTrimsAndFallsBackToZero) {
  const std::pair<const char*, int> cases[] = {{" 42 ", 42}, {"4x", 0}, {"", 0}, {"\t-7\r\n", -7}, {"1,5", 0}};
  for (const auto& [text, value] : cases) {
    TVozuInformacao info;
    info.SetAsString(text);
    EXPECT_EQ(info.AsInteger(), value) << "'" << text << "'";
  }
}

TEST(VozuInformacoes, AddCampoKeepsNamesUniqueIgnoringCase) {
  TVozuInformacoes infos;
  TVozuInformacao* first = infos.AddCampo("Total", "1");
  TVozuInformacao* again = infos.AddCampo("TOTAL", "2");
  EXPECT_EQ(first, again);
  ASSERT_EQ(infos.Count(), 1);
  EXPECT_EQ(infos[0]->Nome, "Total");
  EXPECT_EQ(infos[0]->AsString(), "2");
  infos.AddCampo("Descrição", "a");
  EXPECT_EQ(infos.FindCampo("DESCRIÇÃO")->AsString(), "a");
  EXPECT_EQ(infos.FindCampo("Outro"), nullptr);
}

TEST(VozuInformacoes, GetCampoOfAbsentNameRaisesTheGeneralException) {
  TVozuInformacoes infos;
  infos.AddCampo("A", "1");
  try {
    infos.GetCampo("Falta");
    FAIL();
  } catch (const EVozuException&) {
    FAIL() << "must not be the library's exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Campo \"Falta\" não encontrado.");
  }
  EXPECT_EQ(infos.Count(), 1);
  EXPECT_EQ(infos.GetCampo("a")->AsString(), "1");
}

TEST(VozuInformacoes, SaveAndLoadNameValueFile) {
  TempDir dir;
  std::string file = dir / "info.txt";
  TVozuInformacoes infos;
  infos.AddCampo("Nome", "José=Silva");
  infos.AddCampo("Vazio", "");
  // Two items of one name (NovoCampo skips the check): the file keeps one line, the later value.
  infos.NovoCampo()->Nome = "Dup";
  infos[2]->SetAsString("x");
  TVozuInformacao* dup = infos.NovoCampo();
  dup->Nome = "DUP";
  dup->SetAsString("y");
  infos.SaveToFile(file);
  EXPECT_EQ(ReadBytes(file), "Nome=José=Silva\r\nVazio=\r\nDUP=y\r\n");

  TVozuInformacoes back;
  back.AddCampo("Antigo", "1");
  back.LoadFromFile(file);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.FindCampo("Antigo"), nullptr);
  EXPECT_EQ(back.GetCampo("Nome")->AsString(), "José=Silva");
  EXPECT_EQ(back.GetCampo("Vazio")->AsString(), "");
}

TEST(VozuInformacoes, LoadKeepsTheLaterOfRepeatedNames) {
  TempDir dir;
  std::string file = dir / "rep.txt";
  std::ofstream(file, std::ios::binary) << "A=1\nb=2\na=3\n";
  TVozuInformacoes infos;
  infos.LoadFromFile(file);
  ASSERT_EQ(infos.Count(), 2);
  EXPECT_EQ(infos[0]->Nome, "A");
  EXPECT_EQ(infos[0]->AsString(), "3");
}

TEST(VozuInformacoes, MissingFileRaisesFileOpenError) {
  TempDir dir;
  TVozuInformacoes infos;
  EXPECT_THROW(infos.LoadFromFile(dir / "nada.txt"), vero::rtl::EFOpenError);
}

}  // namespace
