// The file and program commands on a temporary folder, and the
// remote-commands permission that guards them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "monitor/tests/vozu/FakeMonitorHost.h"

namespace vero::monitor {
namespace {

using Relogio = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string Ler(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& arquivo, const std::string& conteudo) {
  std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << conteudo;
}

bool Existe(const std::string& caminho) { return std::filesystem::exists(caminho); }

// The names in the folder and below, with their contents.
std::set<std::string> Conteudo(const std::string& pasta) {
  std::set<std::string> r;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
    r.insert(e.path().string() + (e.is_regular_file() ? "=" + Ler(e.path().string()) : "/"));
  }
  return r;
}

// The coreutils tool as the judge of the Base64 commands.
std::string Base64DaFerramenta(const std::string& arquivo) {
  std::string out;
  FILE* p = popen(("base64 -w0 " + arquivo).c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class ComandosArquivo : public ::testing::Test, public teste::ComandosVozu {
 protected:
  std::string Em(const std::string& nome) const { return pasta / nome; }

  vero::testsupport::TToolSandbox pasta{"vero_vozu"};
};

// ---- the permission ----

// Every command the query marks is refused without the permission, before
// it runs; the others are not marked.
TEST_F(ComandosArquivo, ThePermissionQueryMarksTheRefusedCommandsOnly) {
  host.permitido = false;
  const vero::rtl::TStringList& nomes = objeto.ListaDeMetodos();
  int marcados = 0;
  for (int i = 0; i < nomes.Count(); ++i) {
    if (!TVozuObjetoVozu::PedePermissaoRemota(nomes[i])) continue;
    ++marcados;
    EXPECT_EQ(Erro("VOZU." + nomes[i] + "(" + Em("nada") + ")"), "Comandos Remotos não são permitidos") << nomes[i];
  }
  EXPECT_GT(marcados, 0);
  for (const char* livre : {"ativo", "Versao", "DATAHORA", "lerini"})
    EXPECT_FALSE(TVozuObjetoVozu::PedePermissaoRemota(livre)) << livre;
  EXPECT_TRUE(TVozuObjetoVozu::PedePermissaoRemota("CopyFile"));
  EXPECT_FALSE(TVozuObjetoVozu::PedePermissaoRemota("naoexiste"));
}

TEST_F(ComandosArquivo, WithoutThePermissionNothingIsTouched) {
  Gravar(Em("a.txt"), "original");
  Gravar(Em("b.tmp"), "apagar?");
  const std::set<std::string> antes = Conteudo(pasta.Dir().string());
  host.permitido = false;

  const std::string linhas[] = {
      "VOZU.Run(/usr/bin/touch," + Em("criado") + ",1)",
      "VOZU.SaveToFile(" + Em("a.txt") + ",novo)",
      "VOZU.LoadFromFile(" + Em("nada.txt") + ",5)",
      "VOZU.FilesExists(" + Em("nada.txt") + ",5)",
      "VOZU.CopyFile(" + Em("a.txt") + "," + Em("c.txt") + ")",
      "VOZU.DeleteFiles(" + Em("*.tmp") + ")",
      "VOZU.EncodeBase64(" + Em("nada.txt") + ",5)",
      "VOZU.DecodeBase64(bm92bw==," + Em("d.bin") + ")",
  };
  auto inicio = Relogio::now();
  for (const std::string& linha : linhas) {
    EXPECT_EQ(Erro(linha), "Comandos Remotos não são permitidos") << linha;
    // The query the command reference is written from says so too.
    const std::string metodo = linha.substr(5, linha.find('(') - 5);
    EXPECT_TRUE(TVozuObjetoVozu::PedePermissaoRemota(metodo)) << metodo;
  }
  // Refused before waiting.
  EXPECT_LT(Relogio::now() - inicio, milliseconds(500));
  EXPECT_EQ(host.mensagensProcessadas, 0);
  EXPECT_EQ(Conteudo(pasta.Dir().string()), antes);
}

// ---- savetofile and loadfromfile ----

TEST_F(ComandosArquivo, SaveToFileWritesLinesEndedByCrLf) {
  struct Caso {
    const char* conteudo;
    const char* arquivo;
  };
  const Caso casos[] = {
      {"primeira\\x0Asegunda", "primeira\r\nsegunda\r\n"},
      {"a\\x0D\\x0Ab\\x0Dc", "a\r\nb\r\nc\r\n"},
      {"\\x41\\x42C", "ABC\r\n"},
      {"uma linha", "uma linha\r\n"},
  };
  const std::string arquivo = Em("saida.txt");
  for (const Caso& c : casos) {
    Gravar(arquivo, "um conteudo anterior mais longo que o novo\r\n\r\n\r\n");
    EXPECT_EQ(Executar("VOZU.SaveToFile(\"" + arquivo + "\",\"" + c.conteudo + "\")"), "");
    EXPECT_EQ(Ler(arquivo), c.arquivo) << c.conteudo;
  }
}

TEST_F(ComandosArquivo, LoadFromFileAnswersTheLines) {
  Gravar(Em("entrada.txt"), "linha 1\nlinha 2\r\nlinha 3");
  EXPECT_EQ(Executar("VOZU.LoadFromFile(" + Em("entrada.txt") + ")"), "linha 1\r\nlinha 2\r\nlinha 3\r\n");
}

TEST_F(ComandosArquivo, LoadFromFileWithoutWaitFailsAtOnce) {
  auto inicio = Relogio::now();
  EXPECT_EQ(Erro("VOZU.LoadFromFile(" + Em("falta.txt") + ",0)"), "Arquivo " + Em("falta.txt") + " não encontrado");
  EXPECT_LT(Relogio::now() - inicio, milliseconds(100));
}

TEST_F(ComandosArquivo, LoadFromFileWaitsForTheFileWhileTheWindowRuns) {
  // The file is made by the window's own message handling, half a second on.
  const std::string arquivo = Em("tardio.txt");
  auto inicio = Relogio::now();
  host.aoProcessar = [&] {
    if (Relogio::now() - inicio >= milliseconds(500) && !Existe(arquivo)) Gravar(arquivo, "chegou");
  };
  EXPECT_EQ(Executar("VOZU.LoadFromFile(" + arquivo + ")"), "chegou\r\n");
  EXPECT_GE(Relogio::now() - inicio, milliseconds(500));
  EXPECT_GE(host.mensagensProcessadas, 4);
}

TEST_F(ComandosArquivo, LoadFromFileGivesUpAfterTheWait) {
  auto inicio = Relogio::now();
  EXPECT_EQ(Erro("VOZU.LoadFromFile(" + Em("nunca.txt") + ",1)"), "Arquivo " + Em("nunca.txt") + " não encontrado");
  auto passado = Relogio::now() - inicio;
  EXPECT_GE(passado, milliseconds(1000));
  EXPECT_LT(passado, milliseconds(1500));
}

// ---- filesexists ----

TEST_F(ComandosArquivo, FilesExists) {
  Gravar(Em("nota.xml"), "<a/>");
  EXPECT_EQ(Executar("VOZU.FilesExists(" + Em("nota.xml") + ")"), "True");
  EXPECT_EQ(Executar("VOZU.FilesExists(" + Em("outra.xml") + ")"), "False");

  // A mask is no file name: the whole wait passes before the final test.
  auto inicio = Relogio::now();
  EXPECT_EQ(Executar("VOZU.FilesExists(" + Em("*.xml") + ",1)"), "True");
  EXPECT_GE(Relogio::now() - inicio, milliseconds(1000));
  EXPECT_GE(host.mensagensProcessadas, 5);
  EXPECT_EQ(Executar("VOZU.FilesExists(" + Em("*.txt") + ")"), "False");
}

// ---- copyfile ----

TEST_F(ComandosArquivo, CopyFile) {
  const std::string origem = Em("origem.txt");
  const std::string destino = Em("destino.txt");
  Gravar(origem, "novo");

  EXPECT_EQ(Erro("VOZU.CopyFile(" + Em("falta.txt") + "," + destino + ")"), "Arquivo " + Em("falta.txt") + " não existe.");

  // Blanks around the names are trimmed.
  EXPECT_EQ(Executar("VOZU.CopyFile(\" " + origem + " \",\" " + destino + " \")"), "");
  EXPECT_EQ(Ler(destino), "novo");

  Gravar(destino, "antigo");
  EXPECT_EQ(Executar("VOZU.CopyFile(" + origem + "," + destino + ")"), "");
  EXPECT_EQ(Ler(destino), "antigo");
  EXPECT_EQ(Executar("VOZU.CopyFile(" + origem + "," + destino + ",0)"), "");
  EXPECT_EQ(Ler(destino), "antigo");
  EXPECT_EQ(Executar("VOZU.CopyFile(" + origem + "," + destino + ",1)"), "");
  EXPECT_EQ(Ler(destino), "novo");
}

TEST_F(ComandosArquivo, CopyFileIntoNewFolders) {
  const std::string origem = Em("origem.txt");
  Gravar(origem, "dados");
  const std::string fundo = Em("a/b/c/copia.txt");

  EXPECT_EQ(Erro("VOZU.CopyFile(" + origem + "," + fundo + ")"),
            "Falha ao copiar o arquivo " + origem + " para " + fundo);
  EXPECT_EQ(Executar("VOZU.CopyFile(" + origem + "," + fundo + ",0,1)"), "");
  EXPECT_EQ(Ler(fundo), "dados");

  // A file stands where a folder should be made.
  const std::string impossivel = Em("origem.txt/sub/copia.txt");
  EXPECT_EQ(Erro("VOZU.CopyFile(" + origem + "," + impossivel + ",0,1)"),
            " Falha ao criar a(s) pasta(s) de destino: " + Em("origem.txt/sub/"));
}

// ---- deletefiles ----

TEST_F(ComandosArquivo, DeleteFilesRefusesMasksOfEverything) {
  for (const char* mascara : {"", "*", "*.*", " * "}) {
    std::string limpa = vero::rtl::Trim(mascara);
    EXPECT_EQ(Erro(std::string("VOZU.DeleteFiles(\"") + mascara + "\")"), "Mascara inválida: [" + limpa + "]")
        << mascara;
  }
}

TEST_F(ComandosArquivo, DeleteFilesByMask) {
  Gravar(Em("a.tmp"), "1");
  Gravar(Em("B.TMP"), "2");
  Gravar(Em("c.txt"), "3");
  EXPECT_EQ(Executar("VOZU.DeleteFiles(" + Em("*.tmp") + ")"), "");
  EXPECT_FALSE(Existe(Em("a.tmp")));
  EXPECT_FALSE(Existe(Em("B.TMP")));
  EXPECT_TRUE(Existe(Em("c.txt")));
  // Nothing matches: nothing to do.
  EXPECT_EQ(Executar("VOZU.DeleteFiles(" + Em("*.tmp") + ")"), "");
}

TEST_F(ComandosArquivo, DeleteFilesReportsWhatCouldNotBeDeleted) {
  std::filesystem::create_directories(Em("lote.tmp/dentro"));
  EXPECT_EQ(Erro("VOZU.DeleteFiles(" + Em("*.tmp") + ")"), "Erro ao apagar: " + Em("lote.tmp"));
}

// ---- encodebase64 and decodebase64 ----

TEST_F(ComandosArquivo, EncodeBase64AnswersTheFileBytes) {
  std::mt19937 gerador(3);
  std::string bytes;
  for (int i = 0; i < 1001; ++i) bytes += static_cast<char>(gerador() & 0xFF);
  Gravar(Em("binario.bin"), bytes);
  std::string esperado = Base64DaFerramenta(Em("binario.bin"));
  ASSERT_FALSE(esperado.empty());
  EXPECT_EQ(Executar("VOZU.EncodeBase64(\" " + Em("binario.bin") + " \")"), esperado);
}

TEST_F(ComandosArquivo, EncodeBase64WaitsWithoutRunningTheWindow) {
  EXPECT_EQ(Erro("VOZU.EncodeBase64(" + Em("falta.bin") + ",0)"), "Arquivo " + Em("falta.bin") + " não existe.");

  const std::string arquivo = Em("tardio.bin");
  std::thread escritor([&] {
    std::this_thread::sleep_for(milliseconds(300));
    Gravar(arquivo + ".parcial", "abc");
    std::filesystem::rename(arquivo + ".parcial", arquivo);
  });
  std::string resposta = Executar("VOZU.EncodeBase64(" + arquivo + ")");
  escritor.join();
  EXPECT_EQ(resposta, "YWJj");
  EXPECT_EQ(host.mensagensProcessadas, 0);
}

TEST_F(ComandosArquivo, DecodeBase64WritesTheBytes) {
  std::mt19937 gerador(5);
  std::string bytes;
  for (int i = 0; i < 700; ++i) bytes += static_cast<char>(gerador() & 0xFF);
  Gravar(Em("origem.bin"), bytes);
  const std::string texto = Base64DaFerramenta(Em("origem.bin"));

  // The folder is made when missing; the answer is the file name.
  const std::string destino = Em("nova/pasta/copia.bin");
  EXPECT_EQ(Executar("VOZU.DecodeBase64(" + texto + ", " + destino + " )"), destino);
  EXPECT_EQ(Ler(destino), bytes);

  // An existing file is replaced.
  EXPECT_EQ(Executar("VOZU.DecodeBase64(YWJj," + destino + ")"), destino);
  EXPECT_EQ(Ler(destino), "abc");
}

TEST_F(ComandosArquivo, DecodeBase64Failures) {
  Gravar(Em("arquivo"), "x");
  struct Caso {
    std::string linha;
    std::string erro;
  };
  const Caso casos[] = {
      {"VOZU.DecodeBase64(,x.bin)", "Informe Arquivo em Base64"},
      {"VOZU.DecodeBase64(\"  \")", "Informe Arquivo em Base64"},
      {"VOZU.DecodeBase64(YWJj)", "Informe o Path do Arquivo para gravação"},
      {"VOZU.DecodeBase64(YWJj,\" \")", "Informe o Path do Arquivo para gravação"},
      {"VOZU.DecodeBase64(YWJj," + Em("arquivo/sub/x.bin") + ")",
       " Falha ao criar o Diretório de destino: " + Em("arquivo/sub/")},
  };
  for (const Caso& c : casos) EXPECT_EQ(Erro(c.linha), c.erro) << c.linha;
}

// ---- run ----

TEST_F(ComandosArquivo, RunStartsTheProgramWithItsArguments) {
  EXPECT_EQ(Erro("VOZU.Run"), "Linha de comando não informada");
  EXPECT_EQ(Erro("VOZU.Run(,x)"), "Linha de comando não informada");

  // Quotes group an argument; no shell reads it.
  const std::string comBlanco = Em("com blanco.txt");
  const std::string literal = Em("$(echo x);y");
  EXPECT_EQ(Executar("VOZU.Run(/usr/bin/touch,\"\"\"" + comBlanco + "\"\" \"\"" + literal + "\"\"\",1)"), "");
  EXPECT_TRUE(Existe(comBlanco));
  EXPECT_TRUE(Existe(literal));
  EXPECT_EQ(Conteudo(pasta.Dir().string()).size(), 2u);
}

TEST_F(ComandosArquivo, RunWithoutWaitingReturnsBeforeTheProgramEnds) {
  auto inicio = Relogio::now();
  EXPECT_EQ(Executar("VOZU.Run(/usr/bin/sleep,0.6)"), "");
  EXPECT_LT(Relogio::now() - inicio, milliseconds(500));

  inicio = Relogio::now();
  EXPECT_EQ(Executar("VOZU.Run(/usr/bin/sleep,0.3,True)"), "");
  EXPECT_GE(Relogio::now() - inicio, milliseconds(300));
}

}  // namespace
}  // namespace vero::monitor
