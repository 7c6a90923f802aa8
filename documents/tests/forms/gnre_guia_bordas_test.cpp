// The guide form when its PDF cannot be written: the failure reaches the
// caller instead of a missing file passing as done.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "documents/forms/GNREGuiaRLClass.h"
#include "documents/tests/gnre/ComponenteGNREDeTeste.h"

namespace vero::documents::forms::testes {
namespace {

namespace fs = std::filesystem;

TEST(GuiaGNREBordas, APdfThatCannotBeWrittenRaises) {
  const fs::path pasta = fs::temp_directory_path() / ("vero-gnre-bordas-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  // A plain file where the folder should be.
  std::ofstream(pasta / "arquivo") << "x";
  gnre::teste::TGNREDeTeste gnre;
  TVozuGNREGuiaRL guia;
  guia.MostrarPreview = false;
  guia.SetVozuGNRE(&gnre);
  gnre::TGNRERetorno& g = gnre.GuiasRetorno().Add()->GNRE();
  g.UFFavorecida = "SP";
  g.IdentificadorGuia = "77";
  const struct {
    const char* arquivo;
  } casos[] = {{""}, {"guias.pdf"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    guia.SetPathPDF((pasta / "arquivo" / "pdf").string());
    guia.ArquivoPDF = c.arquivo;
    EXPECT_ANY_THROW(guia.ImprimirPDF());
    EXPECT_ANY_THROW(guia.ImprimirPDF(&g));
  }
  // The same guide in a folder that can be made is written.
  guia.SetPathPDF((pasta / "pdf").string());
  guia.ArquivoPDF = "";
  guia.ImprimirPDF();
  EXPECT_TRUE(fs::exists(pasta / "pdf" / "77-guia.pdf"));
  fs::remove_all(pasta);
}

}  // namespace
}  // namespace vero::documents::forms::testes
