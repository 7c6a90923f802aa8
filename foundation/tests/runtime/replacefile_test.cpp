// The whole-file writer: what stands at the name (nothing, a file, a link,
// a folder) and a process killed in the middle of a large write.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace {

namespace fs = std::filesystem;
using vero::rtl::ReplaceFile;

std::string Ler(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& nome, const std::string& dados) { std::ofstream(nome, std::ios::binary) << dados; }

// Names in the folder other than the ones given: left-over temporary files.
size_t Sobras(const std::string& pasta, size_t conhecidos) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta)) ++n;
  return n - conhecidos;
}

TEST(ReplaceFile, WhatStandsAtTheNameIsReplacedNeverWrittenThrough) {
  struct Caso {
    const char* nome;
    // Prepares the name in the folder; answers the file a link points to
    // ("" when none).
    std::function<std::string(const std::string& pasta, const std::string& alvo)> preparar;
  } casos[] = {
      {"nada", [](const std::string&, const std::string&) { return std::string(); }},
      {"arquivo", [](const std::string&, const std::string& alvo) {
         Gravar(alvo, "antigo");
         return std::string();
       }},
      {"link para outro arquivo", [](const std::string& pasta, const std::string& alvo) {
         Gravar(pasta + "vitima", "nao mexa");
         fs::create_symlink(pasta + "vitima", alvo);
         return pasta + "vitima";
       }},
      {"link solto", [](const std::string& pasta, const std::string& alvo) {
         fs::create_symlink(pasta + "nao-existe", alvo);
         return pasta + "nao-existe";
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    vero::testsupport::TToolSandbox pasta("vero-replacefile");
    const std::string dir = pasta.Dir().string() + "/";
    const std::string alvo = dir + "doc.xml";
    const std::string apontado = c.preparar(dir, alvo);
    const size_t antes = static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    ReplaceFile(alvo, "<novo/>");
    EXPECT_FALSE(fs::is_symlink(alvo));
    EXPECT_TRUE(fs::is_regular_file(alvo));
    EXPECT_EQ(Ler(alvo), "<novo/>");
    if (std::string(c.nome) == "link para outro arquivo") {
      EXPECT_EQ(Ler(apontado), "nao mexa");
    }
    if (std::string(c.nome) == "link solto") {
      EXPECT_FALSE(fs::exists(apontado));
    }
    EXPECT_EQ(Sobras(dir, antes + (std::string(c.nome) == "nada" ? 1 : 0)), 0u);
  }
}

TEST(ReplaceFile, AFileKeepsItsModeAndAFolderOrAPipeIsRefusedUntouched) {
  vero::testsupport::TToolSandbox pasta("vero-replacefile");
  const std::string dir = pasta.Dir().string() + "/";
  Gravar(dir + "a.ini", "x");
  ASSERT_EQ(::chmod((dir + "a.ini").c_str(), 0640), 0);
  ReplaceFile(dir + "a.ini", "y");
  struct stat st{};
  ASSERT_EQ(::stat((dir + "a.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Ler(dir + "a.ini"), "y");

  fs::create_directory(dir + "pasta");
  Gravar(dir + "pasta/dentro", "fica");
  EXPECT_THROW(ReplaceFile(dir + "pasta", "z"), vero::rtl::EFCreateError);
  EXPECT_EQ(Ler(dir + "pasta/dentro"), "fica");
  EXPECT_THROW(ReplaceFile(dir + "nao-ha/b.ini", "z"), vero::rtl::EFCreateError);
  // A pipe is no file to put aside either.
  ASSERT_EQ(::mkfifo((dir + "fila").c_str(), 0600), 0);
  EXPECT_THROW(ReplaceFile(dir + "fila", "z"), vero::rtl::EFCreateError);
  EXPECT_TRUE(fs::is_fifo(dir + "fila"));
  // Nothing left behind by the refusals.
  EXPECT_EQ(Sobras(dir, 3), 0u);
}

// A writer killed while it writes a large file leaves the old file whole;
// let run to its end it leaves the new one whole. The kill comes from the
// file-size limit, so it lands at a known byte of the write, however busy
// the machine is.
TEST(ReplaceFile, AKillDuringALargeWriteLeavesTheOldFileOrTheNewOneWhole) {
  vero::testsupport::TToolSandbox pasta("vero-replacefile");
  const std::string dir = pasta.Dir().string() + "/";
  const std::string alvo = dir + "remessa.rem";
  const std::string antigo = "conteudo antigo\r\n";
  const std::string novo(size_t{96} << 20, 'n');
  constexpr rlim_t kLimite = rlim_t{8} << 20;
  for (const bool matar : {true, false}) {
    SCOPED_TRACE(matar ? "morto" : "ate o fim");
    Gravar(alvo, antigo);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      if (matar) {
        const rlimit semCore{0, 0};
        const rlimit tamanho{kLimite, kLimite};
        ::setrlimit(RLIMIT_CORE, &semCore);
        ::signal(SIGXFSZ, SIG_DFL);
        ::setrlimit(RLIMIT_FSIZE, &tamanho);
      }
      try {
        ReplaceFile(alvo, novo);
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(filho, &status, 0), filho);
    const std::string ficou = Ler(alvo);
    if (matar) {
      ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
      EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
      EXPECT_EQ(ficou, antigo) << ficou.size() << " bytes";
      // The killed write stopped in the middle of the temporary file.
      uintmax_t parte = 0;
      for (const auto& f : fs::directory_iterator(dir))
        if (f.path().filename().string().rfind(".remessa.rem.tmp", 0) == 0) parte = f.file_size();
      EXPECT_EQ(parte, kLimite);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(ficou.size(), novo.size());
      EXPECT_EQ(ficou, novo);
    }
    // The part written by the killed process is left aside, never at the name.
    for (const auto& f : fs::directory_iterator(dir))
      if (f.path() != fs::path(alvo)) fs::remove(f.path());
  }
}

}  // namespace
