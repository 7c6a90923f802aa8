#include "foundation/text/VozuBase64.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::foundation {
namespace {

// The coreutils tool is the independent judge: it reads a file and prints.
std::string Executar(const std::string& comando) {
  std::string out;
  FILE* p = popen(comando.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class Base64 : public ::testing::Test {
 protected:
  std::string Arquivo(const std::string& conteudo) { return pasta_.Write("dados", conteudo); }

  vero::testsupport::TToolSandbox pasta_{"vero-base64"};
};

std::string BytesAleatorios(size_t tamanho, std::mt19937& gerador) {
  std::uniform_int_distribution<int> byte(0, 255);
  std::string s;
  for (size_t i = 0; i < tamanho; ++i) s += static_cast<char>(byte(gerador));
  return s;
}

TEST_F(Base64, EncodesLikeTheBase64Tool) {
  std::mt19937 gerador(20240611);
  // Every remainder of three, a block boundary and a long run.
  for (size_t tamanho : {0u, 1u, 2u, 3u, 4u, 5u, 57u, 58u, 59u, 1000u, 4099u}) {
    std::string dados = BytesAleatorios(tamanho, gerador);
    std::string esperado = Executar("base64 -w0 " + Arquivo(dados));
    EXPECT_EQ(EncodeBase64(dados), esperado) << "tamanho " << tamanho;
  }
}

TEST_F(Base64, DecodesWhatTheToolWrote) {
  std::mt19937 gerador(7);
  for (size_t tamanho : {1u, 2u, 3u, 100u, 3001u}) {
    std::string dados = BytesAleatorios(tamanho, gerador);
    // Default output: lines of 76 characters, LF after each.
    std::string texto = Executar("base64 " + Arquivo(dados));
    ASSERT_NE(texto.find('\n'), std::string::npos);
    EXPECT_EQ(DecodeBase64(texto), dados) << "tamanho " << tamanho;
  }
}

TEST_F(Base64, TheToolDecodesWhatWeWrote) {
  std::mt19937 gerador(11);
  std::string dados = BytesAleatorios(2000, gerador);
  EXPECT_EQ(Executar("base64 -d " + Arquivo(EncodeBase64(dados))), dados);
}

TEST(Base64Tolerancia, SkipsForeignCharactersAndStopsAtPadding) {
  struct Caso {
    const char* texto;
    const char* esperado;
  };
  const Caso casos[] = {
      {"TWFu", "Man"},
      {"TW\r\nFu", "Man"},
      {" T W F u ", "Man"},
      {"TWE=", "Ma"},
      {"TQ==", "M"},
      {"TQ==TWFu", "M"},  // nothing after the padding counts
      {"TWFuT", "Man"},    // a lone last character holds no byte
      {"T*W#F@u", "Man"},
      {"", ""},
      {"====", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(DecodeBase64(c.texto), c.esperado) << c.texto;
}

}  // namespace
}  // namespace vero::foundation
