// The text of a receipt on each code page: plain ASCII goes out as it is
// (every page here extends ASCII), accented text is still converted (the
// bytes as iconv(1) gives them: printf 'Preço: é' | iconv -t IBM850), and
// a text with a NUL still ends there, as the conversion cuts it. A
// character the page lacks is dropped and the rest of the receipt kept
// (printf 'Preço: ã €' | iconv -c -t IBM437).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/ImpressoraGravada.h"
#include "devices/tests/posprinter/TestBytes.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using P = TVozuPosPaginaCodigo;

// What one Imprimir sends, after the initialisation that may come first.
std::string Enviado(P pagina, const std::string& texto) {
  test::TImpressoraGravada g;
  g.p.SetPaginaDeCodigo(pagina);
  g.p.Ativar();
  g.p.Imprimir(texto, false, false);
  return g.enviados.empty() ? std::string() : g.enviados.back();
}

bool TerminaCom(const std::string& s, const std::string& fim) {
  return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

TEST(PosPrinterPaginas, AsciiSaiComoEstaEmTodaPagina) {
  std::string ascii;
  for (int c = 0x20; c < 0x7F; ++c) ascii += static_cast<char>(c);
  ascii += "\t\x1B\x01\x7F";
  for (P pagina : {P::pc437, P::pc850, P::pc852, P::pc860, P::pcUTF8, P::pc1252}) {
    SCOPED_TRACE(static_cast<int>(pagina));
    const std::string e = Enviado(pagina, ascii);
    EXPECT_TRUE(TerminaCom(e, ascii)) << Hex(e);
  }
}

TEST(PosPrinterPaginas, AcentosAindaConvertidos) {
  const struct {
    P Pagina;
    const char* Bytes;
  } casos[] = {
      {P::pc850, "50 72 65 87 6F 3A 20 82"},
      {P::pc860, "50 72 65 87 6F 3A 20 82"},
      {P::pc1252, "50 72 65 E7 6F 3A 20 E9"},
      {P::pcUTF8, "'Pre' C3 A7 'o: ' C3 A9"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.Pagina));
    const std::string e = Enviado(c.Pagina, "Preço: é");
    EXPECT_TRUE(TerminaCom(e, H(c.Bytes))) << Hex(e);
  }
}

TEST(PosPrinterPaginas, CaractereQueAPaginaNaoTemSaiSemApagarOResto) {
  const struct {
    P Pagina;
    const char* Bytes;
  } casos[] = {
      {P::pc437, "50 72 65 87 6F 3A 20 20"},
      {P::pc852, "50 72 65 87 6F 3A 20 20"},
      {P::pc850, "50 72 65 87 6F 3A 20 C6 20"},
      {P::pc860, "50 72 65 87 6F 3A 20 84 20"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.Pagina));
    const std::string e = Enviado(c.Pagina, "Preço: ã €");
    EXPECT_TRUE(TerminaCom(e, H(c.Bytes))) << Hex(e);
  }
}

TEST(PosPrinterPaginas, NuloCortaOTextoComoAntes) {
  const std::string e = Enviado(P::pc850, std::string("antes\0depois", 12));
  EXPECT_TRUE(TerminaCom(e, "antes")) << Hex(e);
  EXPECT_EQ(e.find("depois"), std::string::npos);
}

}  // namespace
}  // namespace vero::devices
