#pragma once
// The Centi 2.02 reader, a reader of its own: the ABRASF 2.0x element
// names walked in Centi's order, a few other nestings accepted (a note
// without its Nfse wrapper, an RPS without Rps, identification groups
// beside or inside a party), and the note's derived totals rebuilt here.

#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

class TNFSeR_Centi202 : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_Centi202"; }

  bool LerXml() override;

  // Children of the given node: Competencia as a date, DataEmissao as a
  // date-time; zero when missing or empty.
  virtual TDateTime LerCompetencia(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataEmissaoRps(const TVozuXmlNode* ANode);
  virtual TDateTime LerDataEmissao(const TVozuXmlNode* ANode);

 private:
  void LerNfse(const TVozuXmlNode* ANode);
  void LerValoresNfse(const TVozuXmlNode* ANode);
  void LerDeclaracao(const TVozuXmlNode* ANode);
  void LerServico(const TVozuXmlNode* ANode);
  void LerValores(const TVozuXmlNode* ANode);
  void LerPrestador(const TVozuXmlNode* ANode);
  void LerTomador(const TVozuXmlNode* ANode);
  void LerEnderecoTomador(const TVozuXmlNode* ANode);
  void LerIntermediario(const TVozuXmlNode* ANode);
  void LerConstrucaoCivil(const TVozuXmlNode* ANode);
  std::string ComQuebras(const std::string& texto) const;
};

}  // namespace vero::documents::nfse
