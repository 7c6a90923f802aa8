/*
 * Checks three helpers against fixed results: building a note key, cutting a tag's content out of
 * XML text, and looking up a service description in a text file. The first two are called directly
 * on literal values. The lookup reads TabServicos.txt from the folder named by VERO_HOME, so its
 * fixture points that variable at a folder of its own and puts the old value back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::VozuNFSeXConversao {
namespace {

TEST(NFSeChave, Layout) {
  const auto data = vero::rtl::EncodeDateTime(2024, 3, 15, 10, 20, 30, 0);
  // The parts are 35, 2403, the fourteen issuer digits, 56 and 123 padded to fifteen digits: 2 + 4
  // + 14 + 2 + 15 = 37.
  EXPECT_EQ(MontarChaveNFSe(35, data, "12345678000195", 123, 56), "35240312345678000195560000000000001" "23");
  EXPECT_EQ(MontarChaveNFSe(35, data, "12345678000195", 123, 56).size(), 37u);
  // An empty issuer is not padded, so this key has only 23 characters.
  EXPECT_EQ(MontarChaveNFSe(5, data, "", 0, 1), "05" "2403" "01" "000000000000000");
  EXPECT_EQ(MontarChaveNFSe(123, data, "x", 1, 56).substr(0, 2), "12");  // cut to two digits
}

TEST(NFSeConteudoTag, Cases) {
  struct Caso {
    const char* xml;
    const char* tag;
    bool manter;
    bool prefixo;
    const char* esperado;
  } casos[] = {
      {"<r><a>x</a></r>", "a", false, false, "x"},
      {"<r><a>x</a></r>", "a", true, false, "<a>x</a>"},
      {"<r><a id=\"1\">x</a></r>", "a", false, false, "x"},
      {"<r><a id=\"1\">x</a></r>", "a", true, false, "<a id=\"1\">x</a>"},
      {"<r><a>x</r>", "a", false, false, ""},
      {"<r><a>x</r>", "a", true, false, ""},
      {"<r><a>x</r>", "a", false, true, ""},
      {"<r>b</r>", "a", false, false, ""},
      {"<r><ns:a>x</ns:a></r>", "a", false, false, ""},
      // the opening search also takes an element whose name begins with the tag
      {"<r><ab>y</ab><a>x</a></r>", "a", false, false, "y</ab><a>x"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.xml);
    EXPECT_EQ(ObterConteudoTag(c.xml, c.tag, c.manter, c.prefixo), c.esperado);
  }
}

TEST(NFSeConteudoTag, PrefixedElementGoesThroughSeparaDados) {
  const std::string xml = "<r><ns:a>x</ns:a></r>";
  EXPECT_EQ(ObterConteudoTag(xml, "a", false, true), vero::foundation::SeparaDados(xml, "ns:a", false, false, true));
  // Pins the value itself, since two empty results would also compare equal above.
  EXPECT_EQ(ObterConteudoTag(xml, "a", false, true), "x");
  EXPECT_EQ(ObterConteudoTag(xml, "a", true, true), vero::foundation::SeparaDados(xml, "ns:a", true, false, true));
  EXPECT_EQ(ObterConteudoTag(xml, "a", false, false), "");
  // ':' at the very start: no prefix to collect.
  EXPECT_EQ(ObterConteudoTag(":a", "a", false, true), "");
}

// ApplicationPath follows VERO_HOME: the service file goes there.
class NFSeDescricaoServico : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("nfse_tabservicos_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(pasta_);
    const char* antes = std::getenv("VERO_HOME");
    // Copied before setenv, which may invalidate getenv's pointer; the flag tells a variable set
    // to empty from one not set.
    if (antes) homeAnterior_ = antes, tinhaHome_ = true;
    ::setenv("VERO_HOME", pasta_.c_str(), 1);
  }
  void TearDown() override {
    if (tinhaHome_)
      ::setenv("VERO_HOME", homeAnterior_.c_str(), 1);
    else
      ::unsetenv("VERO_HOME");
    std::filesystem::remove_all(pasta_);
  }
  void Grava(const std::string& texto) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // lookup; binary mode keeps its bytes as given.
    std::ofstream(pasta_ / "TabServicos.txt", std::ios::binary) << texto;
  }
  std::filesystem::path pasta_;
  std::string homeAnterior_;
  bool tinhaHome_ = false;
};

TEST_F(NFSeDescricaoServico, MissingFileOrEmptyCode) {
  EXPECT_EQ(ObterDescricaoServico("101"), "");
  Grava("101 - Analise\r\n");
  // The file now exists, so the empty result comes from the empty code.
  EXPECT_EQ(ObterDescricaoServico(""), "");
}

TEST_F(NFSeDescricaoServico, CodeRemovedOnceTrimmedAndConvertedFromCp1252) {
  // "Análise" in Windows-1252.
  Grava("0101 - An\xE1lise de sistemas\r\n0102 - Programa\xE7\xE3o\r\n");
  EXPECT_EQ(ObterDescricaoServico("0101"), "- Análise de sistemas");
  EXPECT_EQ(ObterDescricaoServico("0102"), "- Programação");
  EXPECT_EQ(ObterDescricaoServico("0199"), "");
}

TEST_F(NFSeDescricaoServico, SubstringMatchAndEmptyRestSkipped) {
  Grava("101\n1101 Primeira\n101 Segunda\n");
  // The first line holds only the code: the walk goes on; the second holds
  // 101 inside 1101.
  EXPECT_EQ(ObterDescricaoServico("101"), "1 Primeira");
  EXPECT_EQ(ObterDescricaoServico("Primeira"), "1101");  // letter case counts, code anywhere
  EXPECT_EQ(ObterDescricaoServico("primeira"), "");
}

}  // namespace
}  // namespace vero::documents::VozuNFSeXConversao
