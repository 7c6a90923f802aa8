// Saving into an INI a person edited: only the changed keys' lines move.

#include "monitor/config/MesclarIni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/runtime/IniFile.h"

namespace vero::monitor {
namespace {

// A case gives the text on disk, the values wanted, and the exact text that must result, line ends
// and comments included.
struct Caso {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* Nome;
  std::string Original;
  // Each inner list needs all three entries, as the test indexes them unchecked.
  std::vector<std::vector<std::string>> Chaves;  // section, key, value
  std::string Esperado;
};

class MesclarIniTest : public ::testing::TestWithParam<Caso> {};

// Comparing the full text is what proves that untouched lines keep their blanks, their letter case
// and their order.
TEST_P(MesclarIniTest, OnlyTheChangedKeysLinesDiffer) {
  const Caso& c = GetParam();
  vero::rtl::TMemIniFile ini;
  for (const auto& k : c.Chaves) ini.WriteString(k[0], k[1], k[2]);
  ini.SetStripQuotes(false);
  // The same list goes to every case. It names a section too, so a Senha under [Outra] stays while
  // the one under [VeroRevaruz] loses its line.
  const TChaveIni removidas[] = {{"VeroRevaruz", "Senha"}};
  EXPECT_EQ(MesclarIni(c.Original, ini, removidas), c.Esperado);
}

// The last case shows the rules together. The wanted values start with section B, but the result
// follows the file: a2=2 becomes a2=8 in place, a3=3 goes in after it and before the empty line,
// b1 changes under its comment, b2=7 follows it, and [C] is added at the end after an empty line.
// Added lines take the line end of the text, CR LF here and LF in the cases written with LF. Names
// match without regard to case, and an existing line keeps its own spelling of the key.
INSTANTIATE_TEST_SUITE_P(
    Casos, MesclarIniTest,
    ::testing::Values(
        Caso{"SameValueKeepsTheLineAsWritten",
             "; mine\r\n[PosPrinter]\r\n  Porta = COM1  \r\n", {{"PosPrinter", "Porta", "COM1"}},
             "; mine\r\n[PosPrinter]\r\n  Porta = COM1  \r\n"},
        Caso{"NewValueAfterTheKeysOwnNamePart", "[PosPrinter]\nporta = COM1 ; old\nModelo=1\n",
             {{"PosPrinter", "Porta", "/dev/usb/lp0"}}, "[PosPrinter]\nporta = /dev/usb/lp0\nModelo=1\n"},
        Caso{"MissingKeyGoesBeforeTheBlankLinesOfItsSection",
             "[PosPrinter]\r\nModelo=1\r\n\r\n[Email]\r\nHost=x\r\n", {{"PosPrinter", "Porta", "COM2"}},
             "[PosPrinter]\r\nModelo=1\r\nPorta=COM2\r\n\r\n[Email]\r\nHost=x\r\n"},
        Caso{"MissingSectionsAtTheEndLastLineWithoutBreak", "[Email]\nHost=x",
             {{"PosPrinter", "Porta", "COM2"}, {"Gaveta", "TempoON", "50"}},
             "[Email]\nHost=x\n\n[PosPrinter]\nPorta=COM2\n\n[Gaveta]\nTempoON=50\n"},
        Caso{"FirstSectionAndFirstKeyOfANameAreTheOnesAReaderSees",
             "[posprinter]\r\nPorta=A\r\nPorta=B\r\n[PosPrinter]\r\nPorta=C\r\n", {{"PosPrinter", "Porta", "D"}},
             "[posprinter]\r\nPorta=D\r\nPorta=B\r\n[PosPrinter]\r\nPorta=C\r\n"},
        Caso{"ReadOnlyKeyLosesItsLineTheBOMStays", "\xEF\xBB\xBF[VeroRevaruz]\r\nSenha=segredo\r\nModo_TCP=0\r\n",
             {{"VeroRevaruz", "Modo_TCP", "1"}}, "\xEF\xBB\xBF[VeroRevaruz]\r\nModo_TCP=1\r\n"},
        Caso{"KeyLikeLinesBeforeTheFirstSectionAreNotKeys", "Porta=X\n[PosPrinter]\n",
             {{"PosPrinter", "Porta", "Y"}}, "Porta=X\n[PosPrinter]\nPorta=Y\n"},
        Caso{"QuotedValueReadTheSameIsKept", "[CHQ]\nCidade=\"Rio\"\n", {{"CHQ", "Cidade", "Rio"}},
             "[CHQ]\nCidade=\"Rio\"\n"},
        Caso{"ReadOnlyKeyLosesEveryLineOfItsName",
             "[VeroRevaruz]\r\nSenha=a\r\n senha = b\r\nModo_TCP=1\r\n[Outra]\r\nSenha=c\r\n",
             {{"VeroRevaruz", "Modo_TCP", "1"}}, "[VeroRevaruz]\r\nModo_TCP=1\r\n[Outra]\r\nSenha=c\r\n"},
        Caso{"KeysOfALaterSectionOfTheSameNameAreNotFound", "[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n",
             {{"A", "z", "4"}, {"b", "Y", "2"}}, "[A]\nx=1\nz=4\n[B]\ny=2\n[a]\nz=3\n"},
        Caso{"CommentsAndHeaderLikeLinesAreNoKeys", "[A]\n; k=1\n  [A]x  \nk = 2\n[]\nk=5\n",
             {{"A", "K", "3"}}, "[A]\n; k=1\n  [A]x  \nk = 3\n[]\nk=5\n"},
        Caso{"ValueHoldingAnEqualsSignReadTheSameIsKept", "[A]\nk = a=b\nj=1\n",
             {{"A", "k", "a=b"}, {"A", "J", "2"}}, "[A]\nk = a=b\nj=2\n"},
        Caso{"SeveralChangesAndAdditionsInManySections",
             "[A]\r\na1=1\r\na2=2\r\n\r\n[B]\r\n; nota\r\nb1=1\r\n",
             {{"B", "b1", "9"}, {"A", "a3", "3"}, {"A", "a2", "8"}, {"B", "b2", "7"}, {"C", "c1", "6"}},
             "[A]\r\na1=1\r\na2=8\r\na3=3\r\n\r\n[B]\r\n; nota\r\nb1=9\r\nb2=7\r\n\r\n[C]\r\nc1=6\r\n"}),
    [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
}  // namespace vero::monitor
