#pragma once
// The RLZ reader: the flat "nota" document into the note. Its parties'
// "cidade" holds the IBGE city code, whose name comes from the city table.

#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

class TNFSeR_RLZ : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_RLZ"; }

  bool LerXml() override;

  bool LerNota(const TVozuXmlNode* ANode);
  void LerServicos(const TVozuXmlNode* ANode);
  void LerPrestador(const TVozuXmlNode* ANode);
  void LerTomador(const TVozuXmlNode* ANode);
};

}  // namespace vero::documents::nfse
