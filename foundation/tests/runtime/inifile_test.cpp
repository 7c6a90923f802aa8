/*
 * Pins down how INI text is parsed, looked up, edited in place and written back, in memory and on
 * disk. The memory cases mostly load a text through FromText, act on it, and compare single
 * answers or the whole rendering. The file cases work in a temporary folder and compare raw bytes,
 * so line endings and the byte order mark count. Several cases take two roads to one result, such
 * as lines against text or a short section against a long one, and require the same answers from
 * both.
 */
#include "foundation/runtime/IniFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

using namespace vero::rtl;
namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

using TempDir = vero::testsupport::TToolSandbox;

// Binary mode leaves CR LF as it stands in the file. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadBytes(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// of a test can already open the file.
void WriteBytes(const std::string& p, const std::string& data) { std::ofstream(p, std::ios::binary) << data; }

// Copies the list into a vector so that a whole listing, order included, is compared in one
// expectation.
Lines ToLines(const TStringList& list) {
  Lines out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

// Renders through GetStrings and not GetText, which lets the tests below hold the two renderings
// against each other.
std::string TextOf(const TMemIniFile& ini) {
  TStringList lines;
  ini.GetStrings(lines);
  return lines.Text();
}

// The object gets no file name, so what a test changes in it stays in memory when it is freed.
std::unique_ptr<TMemIniFile> FromText(const std::string& text) {
  auto ini = std::make_unique<TMemIniFile>();
  ini->LoadFromText(text);
  return ini;
}

// A file as the run time writes it: one blank line between sections, CR LF.
const char* const kSample =
    "; configuração do monitor\r\n"
    "[Geral]\r\n"
    "Porta=3434\r\n"
    "; comentário dentro da seção\r\n"
    "Nome=Caixa 1\r\n"
    "\r\n"
    "[Impressora]\r\n"
    "Modelo=2\r\n";

TEST(IniFile, LooksUpSectionsAndKeysIgnoringCaseFirstMatchWins) {
  // The spaces around key and value are not part of either. Porta and porta are one name, so the
  // earlier line answers with 3434 and not 1.
  auto ini = FromText("[Geral]\n  Porta =  3434  \nporta=1\n[GERAL]\nOutra=x\n");
  EXPECT_EQ(ini->ReadString("geral", "PORTA", "?"), "3434");
  EXPECT_EQ(ini->ReadString("Geral", "Outra", "?"), "?");  // only the first [Geral] is seen
  EXPECT_EQ(ini->ReadString("Geral", "Falta", "padrão"), "padrão");
  EXPECT_EQ(ini->ReadString("Falta", "Porta", "padrão"), "padrão");
  EXPECT_EQ(ini->ReadString("", "Porta", "d"), "d");
}

TEST(IniFile, QuotesAroundAValueAreDropped) {
  const std::pair<const char*, const char*> cases[] = {
      {"\"abc\"", "abc"}, {"'abc'", "abc"},   {"\"abc'", "\"abc'"}, {"\"", "\""},
      {"\"\"", ""},       {"\" x \"", " x "}, {"a\"b\"", "a\"b\""}, {"\"a\"b\"", "a\"b"},
  };
  // A pair is dropped only when the first and last characters are the same quote and are two
  // separate characters: a lone quote stays, and \"a\"b\" loses just its outer pair and reads
  // a\"b.
  for (const auto& [stored, read] : cases) {
    auto ini = FromText(std::string("[S]\nK=") + stored + "\n");
    EXPECT_EQ(ini->ReadString("S", "K", "?"), read) << stored;
    // The same object now gives the stored text without a reload, so the quotes stay in the
    // content and are dropped only while reading.
    ini->SetStripQuotes(false);
    EXPECT_EQ(ini->ReadString("S", "K", "?"), stored);
  }
}

TEST(IniFile, IntegersFallBackToTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {"12", 12}, {"", -1}, {"abc", -1}, {"0x1F", 31}, {"$10", 16}, {" 7 ", 7}, {"\"5\"", 5}, {"1,5", -1},
  };
  // Quotes and blanks go before the number is read, so a quoted 5 gives 5. Both 0x and $ mark
  // hexadecimal: 0x1F is 31 and $10 is 16. Text that is no whole number, such as 1,5, gives the
  // default and is not cut down to 1.
  for (const auto& [stored, value] : cases) {
    auto ini = FromText(std::string("[S]\nK=") + stored + "\n");
    EXPECT_EQ(ini->ReadInteger("S", "K", -1), value) << stored;
  }
  // The value is beyond the 32-bit limit of 2147483647, so it needs the 64-bit read.
  auto ini = FromText("[S]\nBig=9000000000\n");
  EXPECT_EQ(ini->ReadInt64("S", "Big", 0), 9000000000LL);
  EXPECT_EQ(ini->ReadInteger("S", "Nada", 42), 42);
}

TEST(IniFile, BooleansAreOneAndZero) {
  const std::tuple<const char*, bool, bool> cases[] = {
      // stored, default, read
      {"1", false, true}, {"10", false, true}, {"0", true, false},
      {"True", true, false},  // only a leading '1' is true
      {"", true, true},       {"", false, false},
  };
  // An empty value counts as no answer and gives the default, while 0 and True are answers and
  // read false even when the default is true.
  for (const auto& [stored, def, read] : cases) {
    auto ini = FromText(std::string("[S]\nK=") + stored + "\n");
    EXPECT_EQ(ini->ReadBool("S", "K", def), read) << "'" << stored << "'";
  }
  TMemIniFile ini;
  ini.WriteBool("S", "Sim", true);
  ini.WriteBool("S", "Nao", false);
  EXPECT_EQ(TextOf(ini), "[S]\r\nSim=1\r\nNao=0\r\n");
  EXPECT_TRUE(ini.ReadBool("S", "Ausente", true));
}

TEST(IniFile, FloatsAndDatesUseTheDefaultSettings) {
  TMemIniFile ini;
  ini.WriteFloat("S", "F", 1.5);
  // The default settings use a decimal comma, and ReadFloat has to use the same ones to get 1.5
  // back.
  EXPECT_EQ(ini.ReadString("S", "F", ""), "1,5");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "F", 0), 1.5);
  ini.WriteString("S", "Ruim", "abc");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Ruim", 7.25), 7.25);

  const TDateTime when = EncodeDateTime(2024, 2, 29, 13, 45, 10, 0);
  ini.WriteDateTime("S", "Quando", when);
  EXPECT_EQ(ini.ReadString("S", "Quando", ""), "29/02/2024 13:45:10");
  // The text goes down to whole seconds, which is all that this moment has. The tolerance of 1e-8
  // day is just under a millisecond and absorbs only floating-point error.
  EXPECT_NEAR(ini.ReadDateTime("S", "Quando", 0), when, 1e-8);
  ini.WriteDate("S", "Dia", when);
  EXPECT_EQ(ini.ReadString("S", "Dia", ""), "29/02/2024");
  // The time of day is lost on writing, so the value read is midnight of that day and not the
  // moment passed in.
  EXPECT_DOUBLE_EQ(ini.ReadDate("S", "Dia", 0), EncodeDate(2024, 2, 29));
  ini.WriteTime("S", "Hora", when);
  EXPECT_EQ(ini.ReadString("S", "Hora", ""), "13:45:10");
  // Only the fraction of the day is stored: 13:45:10 is 49510 seconds of 86400, about 0.573.
  EXPECT_NEAR(ini.ReadTime("S", "Hora", 0), EncodeTime(13, 45, 10, 0), 1e-8);
  // The value abc is no date either, so the default comes back as it does for numbers.
  EXPECT_DOUBLE_EQ(ini.ReadDateTime("S", "Ruim", 3.0), 3.0);
}

TEST(IniFile, WritesInPlaceKeepingCommentsBlankLinesAndOrder) {
  auto ini = FromText(
      "; topo\n\n[A]\nx=1\n; nota\ny=2\n\n\n[B]\nz=3\nlinha sem igual\n");
  ini->WriteString("a", "X", "9");     // in place, the key keeps its spelling
  ini->WriteString("A", "w", "novo");  // after the last line that is not blank
  ini->WriteString("C", "k", "v");     // new section at the end
  ini->WriteString("", "k", "v");      // ignored
  ini->WriteString("C", "", "v");      // ignored
  // The new key w lands right after y=2, ahead of the two blank lines that end [A]. The line
  // without an equals sign is kept as it is, and [C] gets one blank line in front of it. The input
  // had bare LF; the rendering ends every line with CR LF.
  EXPECT_EQ(TextOf(*ini),
            "; topo\r\n\r\n[A]\r\nx=9\r\n; nota\r\ny=2\r\nw=novo\r\n\r\n\r\n"
            "[B]\r\nz=3\r\nlinha sem igual\r\n\r\n[C]\r\nk=v\r\n");
}

TEST(IniFile, RunTimeFileRoundTripsUnchanged) {
  auto ini = FromText(kSample);
  // The sample already has the blank line between its sections, so rendering must not add another.
  EXPECT_EQ(TextOf(*ini), kSample);
  EXPECT_EQ(ini->ReadString("Geral", "Nome", ""), "Caixa 1");
}

TEST(IniFile, LinesBeforeTheFirstSectionAreKeptButNotRead) {
  auto ini = FromText("solto=1\n[A]\nk=v\n");
  // An empty section name does not reach the lines above the first header; they live on only in
  // the rendering.
  EXPECT_EQ(ini->ReadString("", "solto", "?"), "?");
  TStringList sections;
  ini->ReadSections(sections);
  EXPECT_EQ(ToLines(sections), (Lines{"A"}));
  EXPECT_EQ(TextOf(*ini), "solto=1\r\n[A]\r\nk=v\r\n");
}

TEST(IniFile, SectionListings) {
  auto ini = FromText(
      "[A]\nk1 = \"v1\"\n; c\nsolta\nk2=v2\n[Vazia]\n[SoComentario]\n; nada\n[B]\nx=1\n");
  TStringList list;
  // Junk put in beforehand shows that ReadSection replaces the list. The same list then serves the
  // calls below without being cleared, down to the missing section that must leave it empty.
  list.Add("lixo");
  ini->ReadSection("a", list);
  EXPECT_EQ(ToLines(list), (Lines{"k1", "k2"}));
  ini->ReadSectionValues("A", list);
  // Unlike the key listing above, this one keeps lines without an equals sign. Comments are left
  // out, and the quotes around v1 are dropped as in a single read.
  EXPECT_EQ(ToLines(list), (Lines{"k1=v1", "solta", "k2=v2"}));
  ini->ReadSections(list);
  EXPECT_EQ(ToLines(list), (Lines{"A", "Vazia", "SoComentario", "B"}));
  ini->ReadSection("Falta", list);
  EXPECT_EQ(list.Count(), 0);

  EXPECT_TRUE(ini->SectionExists("b"));
  // A header with nothing below it, or with only a comment, is listed by ReadSections yet does not
  // count as existing here.
  EXPECT_FALSE(ini->SectionExists("Vazia"));
  EXPECT_FALSE(ini->SectionExists("SoComentario"));
  EXPECT_FALSE(ini->SectionExists("Falta"));
  EXPECT_TRUE(ini->ValueExists("A", "K2"));
  EXPECT_FALSE(ini->ValueExists("A", "solta"));
  EXPECT_FALSE(ini->ValueExists("Falta", "k1"));
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  auto ini = FromText(kSample);
  ini->DeleteKey("GERAL", "porta");
  // Deleting a key or section that is not there is no error and changes nothing.
  ini->DeleteKey("Geral", "Falta");
  ini->EraseSection("impressora");
  ini->EraseSection("Falta");
  EXPECT_FALSE(ini->ValueExists("Geral", "Porta"));
  // The blank line at the end belongs to [Geral], so it stays when the section after it is erased.
  EXPECT_EQ(TextOf(*ini),
            "; configuração do monitor\r\n[Geral]\r\n; comentário dentro da seção\r\nNome=Caixa 1\r\n\r\n");
}

// In one pass, what erasing name by name every listed section without keys
// does: repeated names, a name that is a comment, sections with only a
// comment or a line without '='.
TEST(IniFile, EraseSectionsWithoutKeysAsNameByName) {
  const std::string texto =
      "pre=1\r\n[A]\r\n[b]\r\nk=1\r\n[a]\r\n[;nota]\r\n[B]\r\n[C]\r\n; só comentário\r\n[D]\r\nx\r\n"
      "[a]\r\nz=2\r\n";
  auto porNome = FromText(texto);
  TStringList secoes, chaves;
  // The names are listed once, before anything is erased, so the loop index does not shift as
  // sections go.
  porNome->ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i) {
    porNome->ReadSection(secoes[i], chaves);
    // Both calls act on the first section of the name. Once the first [A] is gone, the turn of [a]
    // meets the next empty one and erases it too. The turn of [B] meets [b], which has a key, so
    // the empty [B] is left standing.
    if (chaves.Count() == 0) porNome->EraseSection(secoes[i]);
  }
  auto deUmaVez = FromText(texto);
  deUmaVez->EraseSectionsWithoutKeys();
  EXPECT_EQ(TextOf(*deUmaVez), TextOf(*porNome));
  deUmaVez->ReadSections(secoes);
  // The last [a] survives because it holds z=2, and [;nota] stays even though it has no keys.
  EXPECT_EQ(ToLines(secoes), (Lines{"b", ";nota", "B", "a"}));
  EXPECT_EQ(deUmaVez->ReadString("A", "z", ""), "2");
  EXPECT_EQ(deUmaVez->ReadString("", "pre", "?"), "?");
}

TEST(IniFile, SetStringsReplacesTheContentAndGetStringsAppends) {
  TMemIniFile ini;
  ini.WriteString("Velha", "k", "v");
  TStringList source;
  source.Add("[Nova]");
  source.Add("a=1");
  ini.SetStrings(source);
  EXPECT_FALSE(ini.SectionExists("Velha"));
  TStringList out;
  // This line must stay in front of the content: GetStrings adds to the list, whereas the section
  // listings replace it.
  out.Add("antes");
  ini.GetStrings(out);
  EXPECT_EQ(ToLines(out), (Lines{"antes", "[Nova]", "a=1"}));
  ini.Clear();
  EXPECT_FALSE(ini.SectionExists("Nova"));
}

// ---- files ----

TEST(IniFile, MemIniKeepsChangesUntilUpdateFile) {
  TempDir dir;
  const std::string file = dir / "VeroRevaruz.ini";
  WriteBytes(file, kSample);
  {
    TMemIniFile ini(file);
    EXPECT_EQ(ini.ReadInteger("Geral", "Porta", 0), 3434);
    ini.WriteInteger("Geral", "Porta", 3535);
    ini.WriteString("Nova", "Chave", "valor");
    // Both writes have changed only the memory so far; the file still holds the old bytes.
    EXPECT_EQ(ReadBytes(file), kSample);
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(file),
              "; configuração do monitor\r\n[Geral]\r\nPorta=3535\r\n; comentário dentro da seção\r\n"
              "Nome=Caixa 1\r\n\r\n[Impressora]\r\nModelo=2\r\n\r\n[Nova]\r\nChave=valor\r\n");
  }
  // Nothing left over from the temporary file.
  std::vector<std::string> names;
  // The object is already freed here, so the folder is checked after both the explicit update and
  // the destructor.
  for (const auto& e : fs::directory_iterator(dir.Dir())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"VeroRevaruz.ini"}));
}

TEST(IniFile, MemIniWritesPendingChangesWhenFreedAndOnlyThen) {
  TempDir dir;
  const std::string file = dir / "a.ini";
  const std::string odd = "[S]\nk = 1\n";  // not how we would write it
  WriteBytes(file, odd);
  { TMemIniFile ini(file); ini.ReadString("S", "k", ""); }
  EXPECT_EQ(ReadBytes(file), odd);  // untouched: nothing changed
  { TMemIniFile ini(file); ini.WriteString("S", "k", "2"); }
  // The whole text is rendered again, not just the changed value, so the spaces around the equals
  // sign go and LF turns into CR LF.
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=2\r\n");
}

TEST(IniFile, IniFileWritesEachChangeAtOnce) {
  TempDir dir;
  const std::string file = dir / "sub/pasta/b.ini";  // folders created on write
  TIniFile ini(file);
  // A file that does not exist opens as empty content without an error; its folders appear with
  // the first write.
  EXPECT_FALSE(ini.SectionExists("S"));
  ini.WriteBool("S", "Ativo", true);
  EXPECT_EQ(ReadBytes(file), "[S]\r\nAtivo=1\r\n");
  ini.WriteString("S", "Nome", "  com espaços  ");
  // The spaces reach the file as given; they are lost only when the line is parsed again.
  EXPECT_EQ(ReadBytes(file), "[S]\r\nAtivo=1\r\nNome=  com espaços  \r\n");
  // The content is read back from what was written, as the run time does.
  EXPECT_EQ(ini.ReadString("S", "Nome", ""), "com espaços");
  ini.DeleteKey("S", "Ativo");
  // Deleting another key rewrites the whole file from the content read back, so Nome loses its
  // outer spaces on disk as well.
  EXPECT_EQ(ReadBytes(file), "[S]\r\nNome=com espaços\r\n");

  // A second object has only the file to go by, so its answer shows what was really stored.
  TIniFile again(file);
  EXPECT_EQ(again.ReadString("s", "nome", ""), "com espaços");
}

TEST(IniFile, CacheUpdatesDefersWrites) {
  TempDir dir;
  const std::string file = dir / "c.ini";
  TIniFile ini(file);
  ini.SetCacheUpdates(true);
  ini.WriteString("S", "k", "v");
  EXPECT_FALSE(fs::exists(file));
  // Turning the cache off writes what was pending at once, with no call to UpdateFile.
  ini.SetCacheUpdates(false);
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\n");
}

TEST(IniFile, ByteOrderMarkAndFileModeSurviveAnUpdate) {
  TempDir dir;
  const std::string file = dir / "bom.ini";
  WriteBytes(file, "\xEF\xBB\xBF[S]\nk=v\n");
  ::chmod(file.c_str(), 0600);
  TMemIniFile ini(file);
  EXPECT_EQ(ini.ReadString("S", "k", ""), "v");  // the mark is not part of the section name
  ini.WriteString("S", "k", "w");
  ini.UpdateFile();
  // The mark is kept apart from the lines and put back in front of them once, on writing.
  EXPECT_EQ(ReadBytes(file), "\xEF\xBB\xBF[S]\r\nk=w\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions, which must still be 0600 after
  // the update.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(IniFile, UpdateFileFailures) {
  TempDir dir;
  const std::string blocker = dir / "arquivo";
  WriteBytes(blocker, "x");
  // A plain file stands where the path needs a folder, so creating the folders must fail before
  // any file is written.
  TMemIniFile underFile(blocker + "/sub/x.ini");
  underFile.WriteString("S", "k", "v");
  try {
    underFile.UpdateFile();
    // Reached only if no exception came; it then fails the test and leaves it.
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Could not create directory \"" + blocker + "/sub/\"");
  }
  // Without this the change is still pending, and freeing the object would try the same impossible
  // write again.
  underFile.Rename("", false);  // nothing left to write when it goes

  // The name is taken by a folder: the rename fails, the temporary file goes.
  const std::string folder = dir / "pasta.ini";
  fs::create_directory(folder);
  TMemIniFile ini(folder);
  ini.WriteString("S", "k", "v");
  try {
    ini.UpdateFile();
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + folder + "\"");
  }
  ini.Rename("", false);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.Dir())) names.push_back(e.path().filename().string());
  // The directory iterator promises no order, so the names are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"arquivo", "pasta.ini"}));
}

TEST(IniFile, RenameWithReloadReadsTheOtherFile) {
  TempDir dir;
  WriteBytes(dir / "um.ini", "[S]\nk=1\n");
  WriteBytes(dir / "dois.ini", "[S]\nk=2\n");
  TMemIniFile ini(dir / "um.ini");
  // With true the content comes from the new file, so k goes from 1 to 2; the calls with false
  // above only drop the name.
  ini.Rename(dir / "dois.ini", true);
  EXPECT_EQ(ini.ReadInteger("S", "k", 0), 2);
  EXPECT_EQ(ini.FileName(), dir / "dois.ini");
}

TEST(IniFile, TextAndLinesAgree) {
  // Lines ended by CR LF, LF or CR read as SetStrings would read them.
  const std::string text = "  [A]  \r\nk = v \n; c\r\rsolta\r\n[b]\nx=\"q\"";
  TStringList lines;
  lines.SetText(text);
  TMemIniFile porLinhas;
  porLinhas.SetStrings(lines);
  auto porTexto = FromText(text);
  EXPECT_EQ(TextOf(*porTexto), TextOf(porLinhas));
  EXPECT_EQ(porTexto->GetText(), TextOf(porLinhas));
  // Blanks around the header, key and value are gone. Two CR in a row make one blank line. A blank
  // line is put in before [b], the quotes around q are kept, and the last line gains the line
  // ending it lacked.
  EXPECT_EQ(porTexto->GetText(), "[A]\r\nk=v\r\n; c\r\n\r\nsolta\r\n\r\n[b]\r\nx=\"q\"\r\n");
  EXPECT_EQ(FromText("")->GetText(), "");
  // A blank line already at the end is kept and not doubled.
  EXPECT_EQ(FromText("[A]\r\n\r\n")->GetText(), "[A]\r\n\r\n");
}

TEST(IniFile, LookUpsAfterTheSectionsChange) {
  // The section found last is tried first: it must follow erasures,
  // reloads and sections of the same name.
  auto ini = FromText("[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n");
  EXPECT_EQ(ini->ReadString("B", "k", ""), "2");
  EXPECT_EQ(ini->ReadString("a", "k", ""), "1") << "the first of the name";
  // With the first of the name gone, the later [a] takes its place and k reads 3.
  ini->EraseSection("A");
  EXPECT_EQ(ini->ReadString("A", "k", ""), "3");
  EXPECT_EQ(ini->ReadString("b", "K", ""), "2");
  ini->EraseSection("B");
  EXPECT_EQ(ini->ReadString("B", "k", "-"), "-");
  ini->LoadFromText("[C]\nk=4\n");
  // This name was found before the reload, so an answer here would come from content that no
  // longer exists.
  EXPECT_EQ(ini->ReadString("A", "k", "-"), "-");
  EXPECT_EQ(ini->ReadString("c", "k", ""), "4");
  ini->Clear();
  EXPECT_FALSE(ini->SectionExists("C"));
  ini->WriteString("D", "k", "5");
  EXPECT_EQ(ini->ReadString("d", "k", ""), "5");
  // Keys of the same length and first letter in other case.
  ini->WriteString("D", "ka", "6");
  ini->WriteString("D", "KB", "7");
  EXPECT_EQ(ini->ReadString("D", "kb", ""), "7");
  EXPECT_EQ(ini->ReadString("D", "Ka", ""), "6");
}

TEST(IniFile, LookUpAfterAnErasureFindsTheFirstOfTheName) {
  auto ini = FromText("[X]\n; sem chaves\n[A]\nk=1\n[a]\nk=2\n");
  EXPECT_EQ(ini->ReadString("a", "k", ""), "1");
  // The positions are X 0, A 1, a 2 before this call and A 0, a 1 after it. A remembered position
  // 1 would now lead to the second section and answer 2 instead of 1.
  ini->EraseSectionsWithoutKeys();
  // The section found last now stands where the second "a" is.
  EXPECT_EQ(ini->ReadString("a", "k", ""), "1");
}

TEST(IniFile, TryReadTellsAnAbsentKeyFromAnEmptyOne) {
  auto ini = FromText("[S]\nVazia=\nAspas=\"a b\"\nSimples='x'\nSo=\"\n[T]\nk=t\n");
  struct Caso {
    const char* secao;
    const char* chave;
    bool existe;
    const char* valor;
  };
  const Caso casos[] = {
      {"S", "Vazia", true, ""},    {"s", "ASPAS", true, "a b"}, {"S", "Simples", true, "x"},
      {"S", "So", true, "\""},     {"S", "Falta", false, "?"},  {"Falta", "Vazia", false, "?"},
      {"", "Vazia", false, "?"},   {"S", "", false, "?"},       {"T", "k", true, "t"},
  };
  for (const Caso& c : casos) {
    std::string texto = "?";
    // Both results start as ? and must still hold it when the call returns false. The view owns no
    // text, so it is compared before anything changes the content.
    std::string_view vista = "?";
    EXPECT_EQ(ini->TryReadString(c.secao, c.chave, texto), c.existe) << c.secao << "/" << c.chave;
    EXPECT_EQ(ini->TryReadView(c.secao, c.chave, vista), c.existe) << c.secao << "/" << c.chave;
    EXPECT_EQ(texto, c.valor) << c.secao << "/" << c.chave;
    EXPECT_EQ(vista, c.valor) << c.secao << "/" << c.chave;
    // A key that is present but empty reads as empty and not as the default, which matches the
    // true result above.
    EXPECT_EQ(ini->ReadString(c.secao, c.chave, "?"), c.valor) << c.secao << "/" << c.chave;
  }
  ini->SetStripQuotes(false);
  std::string texto;
  ASSERT_TRUE(ini->TryReadString("S", "Aspas", texto));
  EXPECT_EQ(texto, "\"a b\"");
}

TEST(IniFile, ListsReadInFileOrderAndOutOfIt) {
  // Items read one after the other, back and forth, and a repeated name:
  // each look-up gives the first section of its name.
  std::string texto;
  for (int i = 1; i <= 5; ++i) texto += "[item00" + std::to_string(i) + "]\nn=" + std::to_string(i) + "\n";
  // The repeated name stands after item005, so a search going on from there meets it before the
  // real item003. The order below asks for exactly that step, and the answer must still be 3.
  texto += "[ITEM003]\nn=repetida\n[item006]\nn=6\n";
  auto ini = FromText(texto);
  const std::pair<const char*, const char*> ordem[] = {
      {"item001", "1"}, {"item002", "2"}, {"item003", "3"}, {"item004", "4"}, {"item005", "5"},
      {"item006", "6"}, {"item002", "2"}, {"item003", "3"}, {"Item003", "3"}, {"item004", "4"},
      {"item007", "-"}, {"item001", "1"}, {"item005", "5"}, {"item003", "3"}, {"item006", "6"},
  };
  for (const auto& [secao, valor] : ordem) EXPECT_EQ(ini->ReadString(secao, "n", "-"), valor) << secao;
}

TEST(IniFile, NamesOfLengthsNoSectionHas) {
  auto ini = FromText("[ab]\nk=1\n[abcd]\nk=2\n");
  const std::pair<const char*, const char*> casos[] = {
      {"a", "-"}, {"abc", "-"}, {"abcde", "-"}, {"AB", "1"}, {"abCD", "2"},
  };
  for (const auto& [secao, valor] : casos) EXPECT_EQ(ini->ReadString(secao, "k", "-"), valor) << secao;
  // A name far longer than any section here is simply not found.
  EXPECT_FALSE(ini->SectionExists(std::string(200, 'x')));
  // A section added after loading, of a length none had, and a long name.
  ini->WriteString("abc", "k", "3");
  ini->WriteString(std::string(70, 'L'), "k", "longa");
  EXPECT_EQ(ini->ReadString("ABC", "k", "-"), "3");
  EXPECT_EQ(ini->ReadString(std::string(70, 'l'), "k", "-"), "longa");
  // One character more than the stored name is another name, even though the first 70 agree.
  EXPECT_EQ(ini->ReadString(std::string(71, 'l'), "k", "-"), "-");
  EXPECT_EQ(ini->ReadString("ab", "k", "-"), "1");
  // Erasing a section forgets its length; loading another text, every one.
  ini->EraseSection("abc");
  EXPECT_EQ(ini->ReadString("abc", "k", "-"), "-");
  ini->LoadFromText("[xyz]\nk=4\n");
  // The sections of the old text are gone, so a name that was found a moment ago now gives the
  // default.
  EXPECT_EQ(ini->ReadString("ab", "k", "-"), "-");
  EXPECT_EQ(ini->ReadString("xyz", "k", "-"), "4");
}

TEST(IniFile, SectionsAddedAfterLoadingAreFoundInTurn) {
  auto ini = FromText("[A]\nk=1\n");
  for (int i = 1; i <= 4; ++i) ini->WriteString("N" + std::to_string(i), "k", std::to_string(i));
  // Four sections were added since, yet the key goes into the first one and no second [a] is made.
  ini->WriteString("a", "k2", "novo");  // into the first [A]
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ini->ReadString("n" + std::to_string(i), "k", "-"), std::to_string(i));
  EXPECT_EQ(ini->ReadString("A", "k2", "-"), "novo");
  EXPECT_EQ(ini->GetText(), "[A]\r\nk=1\r\nk2=novo\r\n\r\n[N1]\r\nk=1\r\n\r\n[N2]\r\nk=2\r\n\r\n[N3]\r\nk=3\r\n\r\n[N4]\r\nk=4\r\n");
}

TEST(IniFile, MemIniWithoutFileIsFreedWithChanges) {
  auto ini = std::make_unique<TMemIniFile>();
  ini->WriteString("A", "k", "v");
  EXPECT_EQ(ini->GetText(), "[A]\r\nk=v\r\n");
  // The destructor runs here with a change pending and no file name to write it to; it must end
  // quietly.
  ini.reset();
}

TEST(IniFile, TextAndLinesAgreeOnRandomTexts) {
  // Texts of the characters that matter to the parser: both ways of
  // loading give the same content, and both renderings the same text.
  const char alfabeto[] = "[]=; \t\r\nabAB";
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  unsigned semente = 12345;
  for (int caso = 0; caso < 3000; ++caso) {
    std::string texto;
    // Lengths run from 0 to 39, so empty texts are covered too; the first is 12345 % 40 = 25.
    const int tamanho = static_cast<int>(semente % 40);
    for (int i = 0; i < tamanho; ++i) {
      semente = semente * 1103515245u + 12345u;
      // The upper bits are taken because the low bits of such a generator repeat after few steps.
      // Subtracting 1 leaves out the terminating zero of the array.
      texto += alfabeto[(semente >> 16) % (sizeof alfabeto - 1)];
    }
    semente = semente * 1103515245u + 12345u;
    TStringList lines;
    lines.SetText(texto);
    TMemIniFile porLinhas;
    porLinhas.SetStrings(lines);
    auto porTexto = FromText(texto);
    ASSERT_EQ(TextOf(*porTexto), TextOf(porLinhas)) << texto;
    ASSERT_EQ(porTexto->GetText(), TextOf(porLinhas)) << texto;
    ASSERT_EQ(porTexto->ReadString("a", "b", "?"), porLinhas.ReadString("A", "B", "?")) << texto;
  }
}

// Long sections are looked up through an index: the answers must be those of
// a plain scan, first match and case included, through writes and deletes.
TEST(MemIniFile, LongSectionAnswersAsAShortOne) {
  // The same expectations run over a short and a long section, so a difference between the two
  // ways of looking up shows as a failure in one pass.
  for (int keys : {5, 300}) {
    SCOPED_TRACE(keys);
    std::string text = "[S]\r\n";
    for (int i = 0; i < keys; ++i) text += "K" + std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    // The second k3 must stay hidden behind K3 until that one is deleted.
    text += "k3=second\r\n; comment=not a key\r\n\r\n[T]\r\nA=1\r\n";
    TMemIniFile ini;
    ini.LoadFromText(text);

    EXPECT_EQ(ini.ReadString("s", "K3", "-"), "v3");
    EXPECT_EQ(ini.ReadString("S", "k3", "-"), "v3");
    EXPECT_EQ(ini.ReadString("S", "; comment", "-"), "-");
    // Keys are numbered from 0, so this asks for the one just past the last: K5 or K300.
    EXPECT_EQ(ini.ReadString("S", "K" + std::to_string(keys), "-"), "-");

    ini.WriteString("S", "Novo", "n");
    ini.WriteString("S", "K1", "w1");
    EXPECT_EQ(ini.ReadString("S", "novo", "-"), "n");
    EXPECT_EQ(ini.ReadString("S", "K1", "-"), "w1");

    // Only the first match goes, which brings the later k3 and its value to light; the second
    // delete removes that one too.
    ini.DeleteKey("S", "K3");
    EXPECT_EQ(ini.ReadString("S", "K3", "-"), "second");
    ini.DeleteKey("S", "K3");
    EXPECT_FALSE(ini.ValueExists("S", "K3"));
    ini.WriteString("S", "K3", "again");
    EXPECT_EQ(ini.ReadString("S", "K3", "-"), "again");
    EXPECT_EQ(ini.ReadString("T", "A", "-"), "1");

    // The new keys after the section's last line, before its blank line.
    const std::string out = ini.GetText();
    // K3 comes after Novo because a deleted key that is written again is a new line at the end and
    // does not return to its old place.
    EXPECT_NE(out.find("; comment=not a key\r\nNovo=n\r\nK3=again\r\n\r\n[T]"), std::string::npos) << out;
    EXPECT_NE(out.find("K1=w1\r\n"), std::string::npos);
  }
}

TEST(MemIniFile, TenThousandKeysWrittenAndReadBack) {
  TMemIniFile ini;
  for (int i = 0; i < 10000; ++i) ini.WriteString("L", "L_" + std::to_string(i), std::to_string(i));
  for (int i = 0; i < 10000; ++i) ASSERT_EQ(ini.ReadInteger("L", "L_" + std::to_string(i), -1), i);
  TStringList names;
  ini.ReadSection("L", names);
  EXPECT_EQ(names.Count(), 10000);
  // The listing follows the order of writing, so the last name written is the last one listed.
  EXPECT_EQ(names[9999], "L_9999");
}

// Trimming the values in place gives what writing the text and reading it
// back gives: the same text, and the same answers, quotes included.
TEST(MemIniFile, TrimmedValuesAreTheTextReadBack) {
  const std::string valores[] = {
      "plain", "  both ends  ", "\tTab\t", "   ", "", " 'quoted' ", "\" x \"", "in side  blanks",
      "\x7F", "a\xC3\xA1 ", " \xC2\xA0", "=sign = kept", ";not a comment", " [x] ",
  };
  TMemIniFile escrito;
  escrito.LoadFromText("; head\r\n[S]\r\n; inside\r\nKeep= old \r\n\r\n[T]\r\n");
  for (size_t i = 0; i < std::size(valores); ++i) {
    // Odd positions go to S and even ones to T, so both a section with earlier lines and an empty
    // one take part.
    escrito.WriteString(i % 2 ? "S" : "T", "K" + std::to_string(i), valores[i]);
  }
  TMemIniFile relido;
  // The text has to be taken before TrimValues; otherwise both sides would hold trimmed values and
  // the comparison would prove nothing.
  relido.LoadFromText(escrito.GetText());
  escrito.TrimValues();
  EXPECT_EQ(escrito.GetText(), relido.GetText());
  for (size_t i = 0; i < std::size(valores); ++i) {
    SCOPED_TRACE(valores[i]);
    const char* secao = i % 2 ? "S" : "T";
    const std::string chave = "K" + std::to_string(i);
    EXPECT_EQ(escrito.ReadString(secao, chave, "?"), relido.ReadString(secao, chave, "?"));
    EXPECT_EQ(escrito.ReadInteger(secao, chave, -7), relido.ReadInteger(secao, chave, -7));
  }
  EXPECT_EQ(escrito.ReadString("S", "Keep", "?"), "old");
  // Trimming brings the quotes to the ends of the value, and the read then drops them.
  EXPECT_EQ(escrito.ReadString("S", "K5", "?"), "quoted");
  // A value of blanks only becomes empty, but the key is still there, so the default is not used.
  EXPECT_EQ(escrito.ReadString("S", "K3", "?"), "");
}

}  // namespace
