// The key filters of the pages as a window layer reaches them: through the
// control's OnKeyPress, each discarding (0), keeping or replacing the
// character typed.

#include <gtest/gtest.h>

#include <string>

#include "JanelaTeste.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {
namespace {

struct CasoTecla {
  const char* controle;
  // The edit's text before the key (the mask filter looks at it).
  const char* texto;
  char tecla;
  char depois;
};

using FiltrosTeclas = teste::JanelaTeste;

TEST_F(FiltrosTeclas, EachFilteredControlKeepsOnlyTheKeysItAccepts) {
  const char separador = vero::rtl::DefaultFormatSettings().DecimalSeparator;
  const CasoTecla casos[] = {
      // The reader's suffix: codes as "#13,#10".
      {"cbLCBSufixoLeitor", "", '7', '7'},
      {"cbLCBSufixoLeitor", "", '#', '#'},
      {"cbLCBSufixoLeitor", "", ',', ','},
      {"cbLCBSufixoLeitor", "", '\b', '\b'},
      {"cbLCBSufixoLeitor", "", '\r', '\r'},
      {"cbLCBSufixoLeitor", "", 'a', 0},
      {"cbLCBSufixoLeitor", "", ' ', 0},
      // The grand total: both separators become the decimal one.
      {"seUSUGTCadastro", "", ',', separador},
      {"seUSUGTCadastro", "", '.', separador},
      {"seUSUGTCadastro", "", '5', '5'},
      {"seUSUGTCadastro", "", 'x', 0},
      // Documents and postal codes: digits and backspace.
      {"edtBOLCNPJ", "", '3', '3'},
      {"edtBOLCNPJ", "", '/', 0},
      {"edtBOLCEP", "", '-', 0},
      {"edtCNPJContador", "", '0', '0'},
      {"edtCNPJContador", "", '\b', '\b'},
      {"edtCNPJContador", "", 'A', 0},
      {"edtEmitCNPJ", "", '9', '9'},
      {"edtEmitCNPJ", "", '.', 0},
      {"edtSwHCNPJ", "", 'z', 0},
      {"edtSwHCNPJ", "", '1', '1'},
      // The receipt's masks: one comma at most.
      {"edtSATCasasMaskQtd", "0.00", ',', ','},
      {"edtSATCasasMaskQtd", "0,00", ',', 0},
      {"edtSATCasasMaskQtd", "0,00", '.', '.'},
      {"edtSATMaskVUnit", "", '#', '#'},
      {"edtSATMaskVUnit", "", '-', 0},
  };
  for (const CasoTecla& caso : casos) {
    SCOPED_TRACE(std::string(caso.controle) + " '" + caso.tecla + "'");
    TControle* c = Janela().Controles().Encontrar(caso.controle);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->OnKeyPress);
    if (auto* edit = dynamic_cast<TEdit*>(c)) edit->SetText(caso.texto);
    char tecla = caso.tecla;
    c->OnKeyPress(c, tecla);
    EXPECT_EQ(tecla, caso.depois);
  }
}

}  // namespace
}  // namespace vero::monitor
