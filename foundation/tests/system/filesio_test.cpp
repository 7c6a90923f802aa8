#include "foundation/system/VozuUtilFilesIO.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::foundation;
namespace fs = std::filesystem;

namespace {

using TempDir = vero::testsupport::TToolSandbox;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

TEST(FilesIOPaths, DelimitersAndNames) {
  EXPECT_EQ(PathWithDelim(""), "");
  EXPECT_EQ(PathWithDelim(" /dados "), "/dados/");
  EXPECT_EQ(PathWithDelim("C:\\dados\\"), "C:\\dados\\");
  EXPECT_EQ(PathWithoutDelim("C:\\dados\\\\/"), "C:\\dados");
  EXPECT_EQ(DefinirNomeArquivo("/saida", "chave-nfe.pdf", "", "pdf"), "/saida/chave-nfe.pdf");
  EXPECT_EQ(DefinirNomeArquivo("/saida", "chave-nfe.pdf", "/x/nota", "pdf"), "/x/nota.pdf");
  EXPECT_EQ(DefinirNomeArquivo("/saida", "chave-nfe.pdf", "nota.txt", "pdf"), "/saida/nota.txt");
  EXPECT_EQ(DefinirNomeArquivo("C:\\saida", "chave-nfe.pdf", "D:\\x\\nota", "pdf"), "D:\\x\\nota.pdf");
}

TEST(FilesIOPaths, ApplicationPathFollowsVeroHome) {
  const char* old = std::getenv("VERO_HOME");
  std::string saved = old ? old : "";
  ::setenv("VERO_HOME", "/tmp/vero-home", 1);
  EXPECT_EQ(ApplicationPath(), "/tmp/vero-home/");
  ::unsetenv("VERO_HOME");
  std::string exeDir = ApplicationPath();
  EXPECT_EQ(exeDir.back(), '/');
  EXPECT_TRUE(vero::rtl::DirectoryExists(exeDir));
  if (old) ::setenv("VERO_HOME", saved.c_str(), 1);
}

// Relative names go under the program's folder, whatever folder the
// process runs in; full names, Windows ones included, stay as given.
TEST(FilesIOPaths, PathInApplicationIsNeverTheWorkingFolder) {
  const char* old = std::getenv("VERO_HOME");
  std::string saved = old ? old : "";
  ::setenv("VERO_HOME", "/tmp/vero-home", 1);
  const char* casos[][2] = {
      {"Arqs\\SAT", "/tmp/vero-home/Arqs/SAT"},
      {"Arqs/SAT/Vendas", "/tmp/vero-home/Arqs/SAT/Vendas"},
      {"boleto.pdf", "/tmp/vero-home/boleto.pdf"},
      {"./a.txt", "/tmp/vero-home/./a.txt"},
      {"/var/lib/vero", "/var/lib/vero"},
      {"\\\\servidor\\pasta", "\\\\servidor\\pasta"},
      {"C:\\Integrador\\Input\\", "C:\\Integrador\\Input\\"},
      {"", ""},
  };
  for (auto& c : casos) EXPECT_EQ(PathInApplication(c[0]), c[1]) << "[" << c[0] << "]";
  if (old) ::setenv("VERO_HOME", saved.c_str(), 1);
  else ::unsetenv("VERO_HOME");
}

TEST(FilesIOFiles, GravarTextoArquivoRules) {
  TempDir dir;
  std::string f = dir / "a.txt";
  GravarTextoArquivo(f, "", false, true, false);
  EXPECT_EQ(ReadAll(f), "\r\n");  // a missing file is created, line break included
  GravarTextoArquivo(f, "abc", false, false, false);
  EXPECT_EQ(ReadAll(f), "abc");
  GravarTextoArquivo(f, "", false, false, false);  // empty text keeps the content
  EXPECT_EQ(ReadAll(f), "abc");
  GravarTextoArquivo(f, "def", true, true, false);
  EXPECT_EQ(ReadAll(f), "abcdef\r\n");
  SalvarTextoArquivo(f, "x");
  EXPECT_EQ(ReadAll(f), "x");
  std::string deep = dir / "n1/n2/b.txt";
  EXPECT_THROW(GravarTextoArquivo(deep, "z", false, false, false), vero::rtl::Exception);
  GravarTextoArquivo(deep, "z", false, false, true);
  EXPECT_EQ(ReadAll(deep), "z");
  GravarTextoArquivo("", "ignored");
}

TEST(FilesIOFiles, AnexarLinhaLogTranslates) {
  TempDir dir;
  std::string f = dir / "log.txt";
  AnexarLinhaLog(f, "\x02" "A\x03", true);
  AnexarLinhaLog(f, "raw\x01", false);
  EXPECT_EQ(ReadAll(f), "[STX]A[ETX]\r\nraw\x01\r\n");
  AnexarLinhaLog("", "nothing");
}

TEST(FilesIOFiles, CarregarArquivoAndCopy) {
  TempDir dir;
  std::string f = dir / "bin.dat";
  std::string data("a\0b\xff", 4);
  WriteAll(f, data);
  EXPECT_EQ(CarregarArquivo(f), data);
  try {
    CarregarArquivo(dir / "missing.txt");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo: " + (dir / "missing.txt") + " não encontrado.");
  }
  // Through the guarded reader: a pipe or a device is refused at once.
  const std::string fila = dir / "fila";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  for (const std::string& especial : {fila, std::string("/dev/zero")}) {
    try {
      CarregarArquivo(especial);
      ADD_FAILURE() << especial;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Arquivo " + especial + " não é um arquivo comum");
    }
  }
  EXPECT_TRUE(CopiarArquivo(f, dir / "copy.dat"));
  EXPECT_EQ(ReadAll(dir / "copy.dat"), data);
  WriteAll(dir / "copy.dat", "other");
  EXPECT_FALSE(CopiarArquivo(f, dir / "copy.dat", true));
  EXPECT_EQ(ReadAll(dir / "copy.dat"), "other");
  EXPECT_TRUE(CopiarArquivo(f, dir / "copy.dat", false));
  EXPECT_EQ(ReadAll(dir / "copy.dat"), data);
}

TEST(FilesIOFiles, MasksListAndDelete) {
  TempDir dir;
  WriteAll(dir / "b.XML", "1");
  WriteAll(dir / "a.xml", "2");
  WriteAll(dir / "c.txt", "3");
  EXPECT_TRUE(FilesExists(dir / "*.xml"));
  EXPECT_FALSE(FilesExists(dir / "*.pdf"));
  std::vector<std::string> list;
  ListarArquivos(dir / "*.xml", list, false, 2, 1);
  EXPECT_EQ(list, (std::vector<std::string>{"a.xml", "b.XML"}));
  ListarArquivos(dir / "*.xml", list, true, 2, 2);
  EXPECT_EQ(list, (std::vector<std::string>{dir / "b.XML", dir / "a.xml"}));
  // By modification time.
  struct timespec times[2] = {{1000000, 0}, {1000000, 0}};
  ::utimensat(AT_FDCWD, (dir / "c.txt").c_str(), times, 0);
  ListarArquivos(dir / "*.*", list, false, 1, 1);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.front(), "c.txt");
  DeleteFiles(dir / "*.XML");
  EXPECT_FALSE(FilesExists(dir / "*.xml"));
  EXPECT_TRUE(FilesExists(dir / "c.txt"));
  ApagarArquivoComEspera(dir / "c.txt", 500);
  EXPECT_FALSE(vero::rtl::FileExists(dir / "c.txt"));
  ApagarArquivoComEspera(dir / "none.txt", 500);  // nothing to do
}

// A file in a folder without write permission cannot be deleted; root can,
// so as root the check runs in a child that drops to an unprivileged user.
TEST(FilesIOFiles, ApagarArquivoComEsperaGivesUpWithMessage) {
  TempDir dir;
  ::chmod(dir.Dir().c_str(), 0777);
  std::string sub = dir / "ro";
  fs::create_directory(sub);
  WriteAll(sub + "/f.txt", "x");
  ::chmod(sub.c_str(), 0555);
  auto check = [&]() -> bool {
    try {
      ApagarArquivoComEspera(sub + "/f.txt", 200);
    } catch (const vero::rtl::Exception& e) {
      return e.Message() == "Erro ao apagar: " + sub + "/f.txt";
    }
    return false;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(check());
  } else {
    pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
      ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  EXPECT_TRUE(vero::rtl::FileExists(sub + "/f.txt"));
  ::chmod(sub.c_str(), 0755);
}

struct MaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

TEST(FilesIOFiles, MatchesMaskTable) {
  const MaskCase cases[] = {
      {"ENT.TXT", "ent.txt", true}, {"ent.txt", "*.TXT", true}, {"nota", "*.*", true},
      {"nota", "nota.*", true},     {"a1.xml", "a?.xml", true}, {"a12.xml", "a?.xml", false},
      {"abc", "a*c", true},         {"abd", "a*c", false},      {"x-resp.txt", "*-resp*", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " " << c.mask;
}

TEST(FilesIOContent, Recognisers) {
  EXPECT_TRUE(TextoPareceXML("<a>"));
  EXPECT_FALSE(TextoPareceXML("a>"));
  EXPECT_TRUE(TextoPareceINI("[s]\nk=v"));
  EXPECT_FALSE(TextoPareceINI("[s]"));
  EXPECT_TRUE(TextoPareceJSONObjeto("  {\"a\":1} "));
  EXPECT_TRUE(TextoPareceJSONArray("[1,2]"));
  EXPECT_TRUE(TextoPareceJSON("[1]"));
  EXPECT_FALSE(TextoPareceJSON("{"));
  EXPECT_TRUE(TextoPareceNomeArquivo("/tmp/nota.xml"));
  EXPECT_FALSE(TextoPareceNomeArquivo(""));
  EXPECT_FALSE(TextoPareceNomeArquivo(std::string(255, 'a')));
  EXPECT_TRUE(TextoPareceNomeArquivo(std::string(254, 'a')));
  EXPECT_FALSE(TextoPareceNomeArquivo("<xml/>"));
  EXPECT_TRUE(ConteudoEhPDF(std::string("\0\0%PDF-1.4", 10)));
  EXPECT_FALSE(ConteudoEhPDF("PDF-1.4"));
}

TEST(FilesIOContent, CarregarIniTextoOuArquivo) {
  TempDir dir;
  vero::rtl::TMemIniFile ini("");
  CarregarIniTextoOuArquivo("[Sec]\r\nChave=Valor", ini);
  EXPECT_EQ(ini.ReadString("Sec", "Chave", ""), "Valor");
  WriteAll(dir / "c.ini", "[Outra]\r\nK=1\r\n");
  CarregarIniTextoOuArquivo(dir / "c.ini", ini);
  EXPECT_EQ(ini.ReadString("Outra", "K", ""), "1");
  EXPECT_FALSE(ini.SectionExists("Sec"));
  // A file saved with the UTF-8 mark keeps its first section.
  WriteAll(dir / "bom.ini", "\xEF\xBB\xBF[Primeira]\r\nK=\xC3\xA7\r\n");
  CarregarIniTextoOuArquivo(dir / "bom.ini", ini);
  EXPECT_EQ(ini.ReadString("Primeira", "K", ""), "\xC3\xA7");
  try {
    CarregarIniTextoOuArquivo("<nfe/>", ini);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "String INI informada não é válida.");
  }
  try {
    CarregarIniTextoOuArquivo(dir / "none.ini", ini);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo: " + (dir / "none.ini") + " não encontrado.");
  }
}

TEST(FilesIOChecks, TranslateUnprintable) {
  EXPECT_EQ(TranslateUnprintable("\x02" "A\x03\xC8"), "[STX]A[ETX][200]");
  EXPECT_EQ(TranslateUnprintable(std::string("\0\x04\x7f~ ", 5)), "[NUL][4][127]~ ");
}

struct VersionCase {
  const char* a;
  const char* b;
  int sign;
};

TEST(FilesIOChecks, CompararVersoes) {
  const VersionCase cases[] = {
      {"1.1", "1.1.0", 0}, {"1.2.3", "1.3.1", -1}, {"1.10", "1.9", 1}, {"1.0a", "1.0", 1},
      {" 2.0 ", "2.0", 0}, {"3", "2.9.9", 1},
  };
  for (const auto& c : cases) {
    double r = CompararVersoes(c.a, c.b, '.');
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_DOUBLE_EQ(CompararVersoes("1.2.3", "1.3.1", '.'), -9);
}

TEST(FilesIOChecks, ChecksumsMatchTheStandardCheckValues) {
  EXPECT_EQ(CalcularCRC16("123456789"), 0xBB3D);
  EXPECT_EQ(CalcularCRC16MSB("123456789", 0xFFFF, 0x1021), 0x29B1);
  EXPECT_EQ(CalcularCRC16MSB("123456789", 0, 0x1021), 0x31C3);
  EXPECT_EQ(SomaBytes("\xff\x01"), 256u);
}

TEST(FilesIOChecks, StrCryptIsItsOwnInverse) {
  EXPECT_EQ(StrCrypt("chave", "chave"), "chave");
  std::string c = StrCrypt("ABC", "xyz");
  EXPECT_EQ(c, std::string({'A' ^ 'x', 'B' ^ 'y', 'C' ^ 'z'}));
  EXPECT_EQ(StrCrypt(c, "xyz"), "ABC");
  std::string longer = StrCrypt("ABCDE", "xy");
  EXPECT_EQ(longer[2], static_cast<char>('C' ^ 'x'));  // the key restarts at its first byte
  EXPECT_EQ(StrCrypt(longer, "xy"), "ABCDE");
  EXPECT_EQ(StrCrypt("", "k"), "");
  EXPECT_EQ(StrCrypt("abc", ""), "abc");
}

TEST(FilesIOSystem, ExecutarComandoPassesArgumentsWithoutShell) {
  TempDir dir;
  std::string out = dir / "out.txt";
  std::string script = dir / "echoargs.sh";
  WriteAll(script, "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"$OUT\"\n");
  ::chmod(script.c_str(), 0755);
  ::setenv("OUT", out.c_str(), 1);
  ExecutarComando(script, "a \"b c\" ;rm$(x)", true);
  EXPECT_EQ(ReadAll(out), "[a][b c][;rm$(x)]");
  ::unsetenv("OUT");
}

TEST(FilesIOSystem, AbrirEnderecoUsesTheDesktopOpener) {
  TempDir dir;
  std::string fake = dir / "xdg-open";
  std::string out = dir / "opened.txt";
  WriteAll(fake, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + out + "\"\n");
  ::chmod(fake.c_str(), 0755);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (dir.Dir().string() + ":" + oldPath).c_str(), 1);
  EXPECT_TRUE(AbrirEndereco("https://exemplo.invalid/ajuda"));
  EXPECT_EQ(ReadAll(out), "https://exemplo.invalid/ajuda");
  ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(FilesIOSystem, LibraryNamesTried) {
  EXPECT_EQ(NomesBibliotecaDLL("/opt/sat/SAT.DLL"),
            (std::vector<std::string>{"/opt/sat/SAT.DLL", "/opt/sat/libSAT.so", "/opt/sat/SAT.so", "/opt/sat/libsat.so",
                                      "/opt/sat/sat.so"}));
  EXPECT_EQ(NomesBibliotecaDLL("libx.so"), (std::vector<std::string>{"libx.so"}));
}

TEST(FilesIOSystem, LibrariesAndPorts) {
  void* f = nullptr;
  EXPECT_TRUE(CarregarFuncaoDLL("libc.so.6", "strlen", f));
  EXPECT_NE(f, nullptr);
  EXPECT_FALSE(CarregarFuncaoDLL("libc.so.6", "no_such_function_here", f));
  EXPECT_EQ(f, nullptr);
  EXPECT_FALSE(CarregarFuncaoDLL("naoexiste.dll", "X", f));
  EXPECT_TRUE(DescarregarDLL("naoexiste.dll"));
  EXPECT_EQ(GetLastErrorAsHexaStr(0x1F), "0000001F");
  CarregarBlockInput();
  EXPECT_EQ(xBlockInput, nullptr);
  // Without the right to touch I/O ports the read fails with the port number.
  if (::geteuid() != 0) {
    try {
      LerPorta(0x378);
      FAIL();
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Erro ao acessar a porta: 888");
    }
  }
}

struct FakeJanela : IJanela {
  bool minimised = true, front = false, restored = false, raiseWorks = true;
  bool Minimizada() const override { return minimised; }
  void Restaurar() override {
    minimised = false;
    restored = true;
  }
  bool EmPrimeiroPlano() const override { return front; }
  void TrazerParaFrente() override { front = raiseWorks; }
};

TEST(FilesIOSystem, ForcarJanelaPrimeiroPlano) {
  FakeJanela j;
  EXPECT_TRUE(ForcarJanelaPrimeiroPlano(&j));
  EXPECT_TRUE(j.restored);
  FakeJanela stubborn;
  stubborn.raiseWorks = false;
  EXPECT_FALSE(ForcarJanelaPrimeiroPlano(&stubborn));
  EXPECT_FALSE(ForcarJanelaPrimeiroPlano(nullptr));
}

// The log appender: the same file as GravarTextoArquivo appending gives,
// whatever happens to the file between two lines.
struct CasoAnexavel {
  const char* nome;
  // Done to the file (by its path) after the first line.
  void (*entre)(const std::string& arquivo);
  const char* esperado;        // the file under its name at the end
  const char* esperadoAntigo;  // what is left under "antigo" ("" when nothing)
};

const CasoAnexavel kCasosAnexavel[] = {
    {"NothingHappens", [](const std::string&) {}, "um\r\ndois\r\n", ""},
    {"Deleted", [](const std::string& a) { fs::remove(a); }, "dois\r\n", ""},
    {"ReplacedByRename",
     [](const std::string& a) {
       WriteAll(a + ".novo", "novo\r\n");
       fs::rename(a + ".novo", a);
     },
     "novo\r\ndois\r\n", ""},
    {"RenamedAway", [](const std::string& a) { fs::rename(a, fs::path(a).parent_path() / "antigo"); }, "dois\r\n",
     "um\r\n"},
    {"TruncatedInPlace", [](const std::string& a) { WriteAll(a, "curto\r\n"); }, "curto\r\ndois\r\n", ""},
    {"PermissionsChanged",
     [](const std::string& a) { fs::permissions(a, fs::perms::owner_read | fs::perms::owner_write); },
     "um\r\ndois\r\n", ""},
    // The folder moved away with the open file in it, and made anew.
    {"FolderRenamedAndMadeAgain",
     [](const std::string& a) {
       const fs::path pasta = fs::path(a).parent_path();
       fs::rename(pasta, pasta.parent_path() / "velha");
       fs::create_directory(pasta);
     },
     "dois\r\n", ""},
};

class FilesIOAnexavel : public ::testing::TestWithParam<CasoAnexavel> {};

TEST_P(FilesIOAnexavel, EachLineGoesToTheFileThatHasTheName) {
  TempDir dir;
  fs::create_directory(dir.Dir() / "pasta");
  const std::string arquivo = (dir.Dir() / "pasta" / "LOG.TXT").string();
  const std::string antigo = (dir.Dir() / "pasta" / "antigo").string();
  TArquivoAnexavel log;
  log.Anexar(arquivo, "um");
  EXPECT_EQ(ReadAll(arquivo), "um\r\n");  // in the file before Anexar returned
  GetParam().entre(arquivo);
  log.Anexar(arquivo, "dois");
  EXPECT_EQ(ReadAll(arquivo), GetParam().esperado);
  EXPECT_EQ(fs::exists(antigo) ? ReadAll(antigo) : "", GetParam().esperadoAntigo);
  // Held back and then written: the same file.
  log.Adiar(arquivo, "tres");
  log.Descarregar();
  EXPECT_EQ(ReadAll(arquivo), std::string(GetParam().esperado) + "tres\r\n");
}

INSTANTIATE_TEST_SUITE_P(Casos, FilesIOAnexavel, ::testing::ValuesIn(kCasosAnexavel),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(FilesIOFiles, AnexavelKeepsTheRulesOfGravarTextoArquivo) {
  TempDir dir;
  const std::string arquivo = (dir.Dir() / "log.txt").string();
  const std::string outro = (dir.Dir() / "outro.txt").string();
  TArquivoAnexavel log;
  log.Anexar(arquivo, "a", false);
  log.Anexar(arquivo, "");  // an existing file gets nothing, not even the line break
  log.Anexar(arquivo, "b");
  EXPECT_EQ(ReadAll(arquivo), "ab\r\n");
  // Another name is another file; the first keeps what it had.
  log.Anexar(outro, "c");
  EXPECT_EQ(ReadAll(outro), "c\r\n");
  EXPECT_EQ(ReadAll(arquivo), "ab\r\n");
  // No folder is created, and the error is GravarTextoArquivo's.
  const std::string semPasta = (dir.Dir() / "nao" / "existe.txt").string();
  try {
    log.Anexar(semPasta, "z");
    ADD_FAILURE() << "no error";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + semPasta + "\"");
  }
  EXPECT_FALSE(fs::exists(dir.Dir() / "nao"));
  // Working again once the name can be created.
  log.Anexar(arquivo, "d");
  EXPECT_EQ(ReadAll(arquivo), "ab\r\nd\r\n");
}

TEST(FilesIOFiles, AnexavelLosesNoLineWhenTheProgramDiesAbruptly) {
  TempDir dir;
  const std::string arquivo = (dir.Dir() / "log.txt").string();
  const pid_t filho = ::fork();
  if (filho == 0) {
    TArquivoAnexavel log;
    log.Anexar(arquivo, "primeira");
    log.Anexar(arquivo, "segunda");
    std::abort();  // no destructor, no flush
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadAll(arquivo), "primeira\r\nsegunda\r\n");
}

// Lines held back by Adiar: in the file only once Anexar, Descarregar,
// Fechar or the destructor writes them, in their order, under the name the
// file has then.
struct PassoAdiavel {
  char op;           // 'D' Adiar, 'A' Anexar, 'F' Descarregar, 'C' Fechar, 'R' rename a away, 'X' destroy
  char arquivo;      // 'a' or 'b'
  const char* texto;
  const char* temA;  // a's content after the step (nullptr: missing)
};

struct CasoAdiavel {
  const char* nome;
  std::vector<PassoAdiavel> passos;
  const char* antigo;  // what was renamed away ("" when nothing)
};

const CasoAdiavel kCasosAdiavel[] = {
    {"HeldUntilTheNextLineWhichShareItsWrite",
     {{'D', 'a', "um", ""}, {'D', 'a', "dois", ""}, {'A', 'a', "tres", "um\r\ndois\r\ntres\r\n"}},
     ""},
    {"WrittenByDescarregarOnce",
     {{'D', 'a', "um", ""}, {'F', 'a', "", "um\r\n"}, {'F', 'a', "", "um\r\n"}, {'A', 'a', "dois", "um\r\ndois\r\n"}},
     ""},
    {"WrittenByFechar", {{'D', 'a', "um", ""}, {'C', 'a', "", "um\r\n"}, {'D', 'a', "dois", "um\r\n"}}, ""},
    {"WrittenByTheDestructor", {{'D', 'a', "um", ""}, {'X', 'a', "", "um\r\n"}}, ""},
    {"AnotherNameWritesTheFirstFileAtOnce", {{'D', 'a', "um", ""}, {'D', 'b', "dois", "um\r\n"}}, ""},
    {"AnotherNameByAnexarToo", {{'D', 'a', "um", ""}, {'A', 'b', "dois", "um\r\n"}}, ""},
    {"NothingToAddIsAnexarsRule", {{'D', 'a', "", "\r\n"}, {'D', 'a', "", "\r\n"}}, ""},
    {"EmptyAnexarAfterHeldLinesWritesThemOnly", {{'D', 'a', "um", ""}, {'A', 'a', "", "um\r\n"}}, ""},
    {"RenamedAwayWhileHeldGoesUnderTheName",
     {{'A', 'a', "um", "um\r\n"}, {'D', 'a', "dois", "um\r\n"}, {'R', 'a', "", nullptr}, {'F', 'a', "", "dois\r\n"}},
     "um\r\n"},
};

class FilesIOAdiavel : public ::testing::TestWithParam<CasoAdiavel> {};

TEST_P(FilesIOAdiavel, HeldBackLinesKeepTheirOrderAndFile) {
  TempDir dir;
  const std::string a = (dir.Dir() / "a.txt").string();
  const std::string b = (dir.Dir() / "b.txt").string();
  const std::string antigo = (dir.Dir() / "antigo").string();
  auto log = std::make_unique<TArquivoAnexavel>();
  int i = 0;
  for (const PassoAdiavel& p : GetParam().passos) {
    const std::string& nome = p.arquivo == 'a' ? a : b;
    switch (p.op) {
      case 'D': log->Adiar(nome, p.texto); break;
      case 'A': log->Anexar(nome, p.texto); break;
      case 'F': log->Descarregar(); break;
      case 'C': log->Fechar(); break;
      case 'R': fs::rename(a, antigo); break;
      case 'X': log.reset(); break;
    }
    if (p.temA == nullptr) {
      EXPECT_FALSE(fs::exists(a)) << "step " << i;
    } else {
      EXPECT_EQ(fs::exists(a) ? ReadAll(a) : "(missing)", p.temA) << "step " << i;
    }
    ++i;
  }
  if (log) log->Fechar();
  EXPECT_EQ(fs::exists(antigo) ? ReadAll(antigo) : "", GetParam().antigo);
  if (fs::exists(b)) {
    EXPECT_EQ(ReadAll(b), "dois\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FilesIOAdiavel, ::testing::ValuesIn(kCasosAdiavel),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(FilesIOFiles, AdiarFailsAtOnceOnANameThatCannotBeWritten) {
  TempDir dir;
  const std::string semPasta = (dir.Dir() / "nao" / "existe.txt").string();
  const std::string arquivo = (dir.Dir() / "log.txt").string();
  TArquivoAnexavel log;
  try {
    log.Adiar(semPasta, "z");
    ADD_FAILURE() << "no error";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + semPasta + "\"");
  }
  EXPECT_FALSE(log.TemAdiadas());
  // Nothing of the failed line comes later.
  log.Adiar(arquivo, "a");
  log.Descarregar();
  EXPECT_EQ(ReadAll(arquivo), "a\r\n");
}

}  // namespace
