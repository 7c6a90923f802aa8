// The guide print base: its settings at creation, its PDF folder, the link
// with the GNRE component from both sides, and the print operations a
// report must supply.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/VozuGNREException.h"
#include "documents/tests/gnre/ComponenteGNREDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::gnre {
namespace {

using teste::TGNREDeTeste;

// The PDF folder is left out here because it depends on the environment; the next test covers it.
TEST(GNREGuiaClass, ValoresDeCriacao) {
  TVozuGNREGuiaClass g;
  EXPECT_EQ(g.VozuGNRE(), nullptr);
  EXPECT_EQ(g.Sistema, "");
  EXPECT_EQ(g.Usuario, "");
  EXPECT_EQ(g.ArquivoPDF, "");
  EXPECT_EQ(g.Impressora, "");
  EXPECT_TRUE(g.MostrarPreview);
  EXPECT_TRUE(g.MostrarStatus);
  EXPECT_EQ(g.NumCopias, 1);
  EXPECT_EQ(g.Fax, "");
  EXPECT_EQ(g.Site, "");
  EXPECT_EQ(g.Email, "");
  EXPECT_DOUBLE_EQ(g.MargemInferior, 8.0);
  EXPECT_DOUBLE_EQ(g.MargemSuperior, 8.0);
  EXPECT_DOUBLE_EQ(g.MargemEsquerda, 6.0);
  EXPECT_DOUBLE_EQ(g.MargemDireita, 5.1);
}

// VERO_HOME points to a temporary folder during the test, so the default folder can be checked
// without touching the user's own.
TEST(GNREGuiaClass, PastaPDFPadraoNaCasaDoProgramaECriada) {
  vero::testsupport::TToolSandbox casa("gnre-guia-pdf");
  const char* anterior = std::getenv("VERO_HOME");
  // The text is copied because setenv may invalidate the pointer from getenv. After that, the
  // pointer only tells whether the variable existed.
  const std::string salvo = anterior != nullptr ? anterior : "";
  setenv("VERO_HOME", casa.Dir().string().c_str(), 1);
  TVozuGNREGuiaClass g;
  const std::string esperado = casa.Dir().string() + "/pdf/";
  EXPECT_EQ(g.PathPDF(), esperado);
  EXPECT_TRUE(std::filesystem::is_directory(esperado));

  // A folder set is kept trimmed with a delimiter, and made when missing.
  g.SetPathPDF("  " + casa.Dir().string() + "/guias/2025  ");
  EXPECT_EQ(g.PathPDF(), casa.Dir().string() + "/guias/2025/");
  EXPECT_TRUE(std::filesystem::is_directory(casa.Dir().string() + "/guias/2025"));
  // A path of blanks counts as no path and brings the default folder back.
  g.SetPathPDF("   ");
  EXPECT_EQ(g.PathPDF(), esperado);
  // Puts the environment back for later tests in this process. The checks above are EXPECT, so a
  // failed one still reaches this line.
  if (anterior != nullptr) setenv("VERO_HOME", salvo.c_str(), 1);
  else unsetenv("VERO_HOME");
}

TEST(GNREGuiaClass, VinculoNosDoisSentidos) {
  TGNREDeTeste primeiro, segundo;
  TVozuGNREGuiaClass g;
  g.SetVozuGNRE(&primeiro);
  EXPECT_EQ(primeiro.GNREGuia(), &g);
  EXPECT_EQ(g.VozuGNRE(), &primeiro);

  // Moving the printer to a second component must also clear the first one's pointer, or two
  // components would claim the same printer.
  g.SetVozuGNRE(&segundo);
  EXPECT_EQ(primeiro.GNREGuia(), nullptr);
  EXPECT_EQ(segundo.GNREGuia(), &g);

  // From the component's side.
  primeiro.SetGNREGuia(&g);
  EXPECT_EQ(g.VozuGNRE(), &primeiro);
  EXPECT_EQ(segundo.GNREGuia(), nullptr);
}

TEST(GNREGuiaClass, ComponenteDeOutraClasseRecusadoVinculoMantido) {
  TGNREDeTeste gnre;
  vero::foundation::TVozuComponent outro;
  TVozuGNREGuiaClass g;
  g.SetVozuGNRE(&gnre);
  try {
    // A plain component lacks the GNRE interface. The refusal must come before the old link is
    // touched, as the checks after the catch show.
    g.SetVozuGNRE(&outro);
    FAIL() << "sem erro";
  } catch (const EVozuGNREException& e) {
    EXPECT_STREQ(e.what(), "VozuGNREGuia.GNRE deve ser do tipo TVozuGNRE");
  }
  EXPECT_EQ(g.VozuGNRE(), &gnre);
  EXPECT_EQ(gnre.GNREGuia(), &g);
}

// Either side may be destroyed first, and the survivor must end with a null pointer instead of one
// to a dead object.
TEST(GNREGuiaClass, ComponenteLiberadoDesfazOVinculo) {
  TVozuGNREGuiaClass g;
  {
    TGNREDeTeste gnre;
    g.SetVozuGNRE(&gnre);
  }
  EXPECT_EQ(g.VozuGNRE(), nullptr);
  EXPECT_EQ(g.ComponenteGNRE(), nullptr);
  auto gnre = std::make_unique<TGNREDeTeste>();
  {
    TVozuGNREGuiaClass temporario;
    temporario.SetVozuGNRE(gnre.get());
  }
  EXPECT_EQ(gnre->GNREGuia(), nullptr);
}

// The base class has no report, so both operations throw their own name as the message, with or
// without a guide.
TEST(GNREGuiaClass, ImpressaoSemRelatorio) {
  TVozuGNREGuiaClass g;
  TGNRERetorno guia;
  const struct {
    void (TVozuGNREGuiaClass::*operacao)(const TGNRERetorno*);
    const char* texto;
  } casos[] = {{&TVozuGNREGuiaClass::Imprimir, "Imprimir"}, {&TVozuGNREGuiaClass::ImprimirPDF, "ImprimirPDF"}};
  for (const auto& c : casos)
    for (const TGNRERetorno* alvo : {static_cast<const TGNRERetorno*>(nullptr), static_cast<const TGNRERetorno*>(&guia)}) {
      try {
        (g.*c.operacao)(alvo);
        ADD_FAILURE() << c.texto << " sem erro";
      } catch (const EVozuGNREException& e) {
        EXPECT_STREQ(e.what(), c.texto);
      }
    }
}

}  // namespace
}  // namespace vero::documents::gnre
