#pragma once
// The ISSBarueri returns: the positional file (header "1", notes "2",
// items "3", withholdings "4") or, for queries, an XML answer. Whatever it
// reads is taken as an issued note.

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSBarueri : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_ISSBarueri"; }

  bool LerXml() override;
  bool VerificarSeNFSe(std::string_view) override { return true; }

 private:
  void LerPosicional(const std::string& Texto);
  bool LerXmlRetorno();
  void LerLinhaNota(std::string_view Linha);
  void LerLinhaItem(std::string_view Linha);
  void LerLinhaRetencao(std::string_view Linha);
};

}  // namespace vero::documents::nfse
