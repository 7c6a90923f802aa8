// The writers of whole files over a link put in the place of the name: each
// replaces the link and leaves the file it pointed to as it was; appending
// still appends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "foundation/runtime/StringList.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/ToolSandbox.h"

namespace {

namespace fs = std::filesystem;

std::string Ler(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& nome, const std::string& dados) { std::ofstream(nome, std::ios::binary) << dados; }

TEST(GravacaoSobreLink, EveryWholeFileWriterReplacesTheLink) {
  struct Caso {
    const char* nome;
    std::function<void(const std::string& arquivo, const std::string& pasta)> gravar;
    const char* esperado;
  } casos[] = {
      {"GravarTextoArquivo", [](const std::string& a, const std::string&) {
         vero::foundation::GravarTextoArquivo(a, "novo", false, false);
       }, "novo"},
      {"GravarTextoArquivo com quebra", [](const std::string& a, const std::string&) {
         vero::foundation::GravarTextoArquivo(a, "novo", false, true);
       }, "novo\r\n"},
      {"SalvarTextoArquivo", [](const std::string& a, const std::string&) {
         vero::foundation::SalvarTextoArquivo(a, "novo");
       }, "novo"},
      {"TStringList::SaveToFile", [](const std::string& a, const std::string&) {
         vero::rtl::TStringList l;
         l.Add("novo");
         l.SaveToFile(a);
       }, "novo\r\n"},
      {"CopiarArquivo", [](const std::string& a, const std::string& p) {
         Gravar(p + "origem", "novo");
         EXPECT_TRUE(vero::foundation::CopiarArquivo(p + "origem", a));
       }, "novo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    vero::testsupport::TToolSandbox sandbox("vero-gravacao-link");
    const std::string pasta = sandbox.Dir().string() + "/";
    const std::string arquivo = pasta + "guia.xml";
    Gravar(pasta + "vitima", "nao mexa");
    fs::create_symlink(pasta + "vitima", arquivo);
    c.gravar(arquivo, pasta);
    EXPECT_EQ(Ler(pasta + "vitima"), "nao mexa");
    EXPECT_FALSE(fs::is_symlink(arquivo));
    EXPECT_EQ(Ler(arquivo), c.esperado);
  }
}

TEST(GravacaoSobreLink, AppendingStillAppendsAndCopyCanRefuseToOverwrite) {
  vero::testsupport::TToolSandbox sandbox("vero-gravacao-link");
  const std::string pasta = sandbox.Dir().string() + "/";
  Gravar(pasta + "log.txt", "a\r\n");
  vero::foundation::AnexarLinhaLog(pasta + "log.txt", "b");
  EXPECT_EQ(Ler(pasta + "log.txt"), "a\r\nb\r\n");
  Gravar(pasta + "origem", "novo");
  fs::create_symlink(pasta + "log.txt", pasta + "destino");
  EXPECT_FALSE(vero::foundation::CopiarArquivo(pasta + "origem", pasta + "destino", true));
  EXPECT_TRUE(fs::is_symlink(pasta + "destino"));
  EXPECT_EQ(Ler(pasta + "log.txt"), "a\r\nb\r\n");
}

}  // namespace
