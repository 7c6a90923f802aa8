#pragma once
// A print component that prints nothing: for every request it keeps the
// returned guides' control numbers at that moment, so a test sees which
// list was printed and how often.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/gnre/GNREGuiaClass.h"
#include "documents/gnre/GNRERetornoGuias.h"

namespace vero::documents::gnre::teste {

class TImpressaoGuiasDeTeste : public TVozuGNREGuiaClass {
 public:
  using TVozuGNREGuiaClass::TVozuGNREGuiaClass;
  // The component prints the whole list, never one guide.
  void Imprimir(const TGNRERetorno* AGNRE) override {
    EXPECT_EQ(AGNRE, nullptr);
    std::string ids;
    TGuiasRetorno& lista = ComponenteGNRE()->GuiasRetorno();
    for (int i = 0; i < lista.Count(); ++i) ids += lista.Items(i)->GNRE().NumeroControle + ";";
    Impressoes.push_back(ids);
  }
  std::vector<std::string> Impressoes;
};

}  // namespace vero::documents::gnre::teste
