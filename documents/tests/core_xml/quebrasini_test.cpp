// Line breaks in the values of a document's INI: written escaped on the
// value's own line, read back whole; a value without a line break is
// written byte for byte as it stands.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/QuebrasIni.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents {
namespace {

using vero::rtl::TMemIniFile;

const struct {
  std::string valor;
  std::string linha;  // the key's line in the text
} kCasos[] = {
    {"um\r\ndois\r\ntres", "K=um\\X0D\\X0Adois\\X0D\\X0Atres"},
    {"lf\nsó\rcr", "K=lf\\X0Asó\\X0Dcr"},
    {"\r\nnas pontas\n", "K=\\X0D\\X0Anas pontas\\X0A"},
    {"C:\\pasta\\X0A \\x41\r\nfim", "K=C:\\X5Cpasta\\X5CX0A \\X5Cx41\\X0D\\X0Afim"},
    {"sem quebra C:\\pasta\\x41 e \\X4", "K=sem quebra C:\\pasta\\x41 e \\X4"},
    {"a=b; [c] \\n", "K=a=b; [c] \\n"},
};

TEST(QuebrasIni, ValorDeVariasLinhasFicaNumaLinhaEVoltaInteiro) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.linha);
    EXPECT_EQ("K=" + EscaparQuebrasIni(c.valor), c.linha);
    EXPECT_EQ(DesfazerQuebrasIni(EscaparQuebrasIni(c.valor)), c.valor);

    TMemIniFile escrito;
    escrito.WriteString("S", "Antes", "x");
    escrito.WriteString("S", "K", c.valor);
    escrito.WriteString("S", "Depois", "y");
    EscaparQuebrasIni(escrito);
    const std::string texto = escrito.GetText();
    EXPECT_EQ(texto, "[S]\r\nAntes=x\r\n" + c.linha + "\r\nDepois=y\r\n");

    TMemIniFile lido;
    lido.LoadFromText(texto);
    DesfazerQuebrasIni(lido);
    EXPECT_EQ(lido.ReadString("S", "K", "?"), c.valor);
    EXPECT_EQ(lido.ReadString("S", "Antes", "?"), "x");
    EXPECT_EQ(lido.ReadString("S", "Depois", "?"), "y");
  }
}

// A section or key named twice is turned once, as the look-ups see it: an
// escaped backslash turned twice would become an escape of its own.
TEST(QuebrasIni, NomeRepetidoDesfeitoUmaVez) {
  TMemIniFile lido;
  lido.LoadFromText("[S]\r\nK=a\\X5CX0Ab\r\nk=outro\r\n[T]\r\nZ=1\r\n[s]\r\nK=c\\X0Ad\r\n");
  DesfazerQuebrasIni(lido);
  EXPECT_EQ(lido.ReadString("S", "K", "?"), "a\\X0Ab");
  EXPECT_EQ(lido.ReadString("T", "Z", "?"), "1");

  TMemIniFile escrito;
  escrito.LoadFromText("[S]\r\nK=1\r\n[S]\r\nK=2\r\n");
  escrito.WriteString("S", "K", "a\nb");
  EscaparQuebrasIni(escrito);
  EXPECT_EQ(escrito.GetText(), "[S]\r\nK=a\\X0Ab\r\n\r\n[S]\r\nK=2\r\n");
}

}  // namespace
}  // namespace vero::documents
