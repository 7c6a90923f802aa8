#include "foundation/runtime/ArquivoComum.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::rtl;
using namespace std::chrono_literals;

namespace {

using TempDir = vero::testsupport::TToolSandbox;

void Gravar(const std::string& nome, const std::string& dados) {
  std::ofstream(nome, std::ios::binary) << dados;
}

// The reader's text for a refused file, or "" when it read; a reader that
// blocks fails here instead of holding the test for ever.
std::string Recusa(const std::function<void()>& ler) {
  auto feito = std::async(std::launch::async, [ler]() -> std::string {
    try {
      ler();
      return "";
    } catch (const Exception& e) {
      return e.Message();
    }
  });
  if (feito.wait_for(5s) != std::future_status::ready) {
    ADD_FAILURE() << "the reader blocked";
    // The blocked thread is left behind; the program's end takes it.
    new auto(std::move(feito));
    return "blocked";
  }
  return feito.get();
}

std::string NaoComum(const std::string& nome) { return "Arquivo " + nome + " não é um arquivo comum"; }
std::string GrandeDemais(const std::string& nome, size_t limite) {
  return "Arquivo " + nome + " excede o tamanho máximo de " + std::to_string(limite) + " bytes (TamanhoMaximoArquivo)";
}

struct Caso {
  const char* nome;
  std::string arquivo;
  std::string recusa;
};

class ArquivoComum : public ::testing::Test {
 protected:
  void SetUp() override {
    fifo = dir / "fila";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    grande = dir / "grande.txt";
    Gravar(grande, std::string(1001, 'g'));
    certo = dir / "certo.txt";
    Gravar(certo, std::string(1000, 'c'));
  }
  void TearDown() override { DefinirLimiteArquivoComum(0); }

  TempDir dir;
  std::string fifo, grande, certo;
};

TEST_F(ArquivoComum, OnlyRegularFilesUpToTheLimitAreRead) {
  const Caso casos[] = {
      {"fifo", fifo, NaoComum(fifo)},
      {"device", "/dev/zero", NaoComum("/dev/zero")},
      {"folder", dir.Dir().string(), NaoComum(dir.Dir().string())},
      {"one byte too many", grande, GrandeDemais(grande, 1000)},
      {"at the limit", certo, ""},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Recusa([&] { LerArquivoComum(caso.arquivo, 1000); }), caso.recusa) << caso.nome;
    EXPECT_EQ(Recusa([&] { VerificarArquivoComum(caso.arquivo, 1000); }), caso.recusa) << caso.nome;
  }
  EXPECT_EQ(LerArquivoComum(certo, 1000), std::string(1000, 'c'));
}

TEST_F(ArquivoComum, MissingFileIsAnOpenErrorForTheReaderOnly) {
  const std::string ausente = dir / "ausente.txt";
  EXPECT_THROW(LerArquivoComum(ausente, 1000), EFOpenError);
  EXPECT_NO_THROW(VerificarArquivoComum(ausente, 1000));
}

TEST_F(ArquivoComum, ProcessWideLimitHoldsForReadersWithoutOne) {
  EXPECT_EQ(LimiteArquivoComum(), size_t{33554432});
  DefinirLimiteArquivoComum(1000);
  EXPECT_EQ(LimiteArquivoComum(), 1000u);
  EXPECT_EQ(LerArquivoComum(certo), std::string(1000, 'c'));
  EXPECT_EQ(Recusa([&] { LerArquivoComum(grande); }), GrandeDemais(grande, 1000));
  EXPECT_EQ(Recusa([&] { VerificarArquivoComum(grande); }), GrandeDemais(grande, 1000));
  // 0 is no limit of its own: the default again.
  DefinirLimiteArquivoComum(0);
  EXPECT_EQ(LimiteArquivoComum(), size_t{33554432});
  EXPECT_EQ(LerArquivoComum(grande), std::string(1001, 'g'));
}

TEST_F(ArquivoComum, StringListLoadsThroughTheGuardedReader) {
  DefinirLimiteArquivoComum(1000);
  const Caso casos[] = {
      {"fifo", fifo, NaoComum(fifo)},
      {"device", "/dev/zero", NaoComum("/dev/zero")},
      {"too large", grande, GrandeDemais(grande, 1000)},
      {"at the limit", certo, ""},
  };
  for (const Caso& caso : casos) {
    TStringList lista;
    EXPECT_EQ(Recusa([&] { lista.LoadFromFile(caso.arquivo); }), caso.recusa) << caso.nome;
  }
}

}  // namespace
