#pragma once
// The national-standard reader: a DPS, or an NFS-e (its envelope and the
// DPS it holds), into the note. Own-API providers derive their readers
// from it or use it as it is.

#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeR_PadraoNacional : public TNFSeRClass {
 public:
  using TNFSeRClass::TNFSeRClass;

  std::string_view ClassName() const override { return "TNFSeR_PadraoNacional"; }

  bool LerXml() override;
  // The common INI reading, then the section "Emitente".
  bool LerIni() override;

  virtual void LerNFSe(const TVozuXmlNode* ANode);
  virtual void LerDPS(const TVozuXmlNode* ANode);
  virtual void LerInfDPS(const TVozuXmlNode* ANode);
  virtual void LerPrestador(const TVozuXmlNode* ANode);
  virtual void LerTomador(const TVozuXmlNode* ANode);
  virtual void LerIntermediario(const TVozuXmlNode* ANode);
  virtual void LerIdentificacao(const TVozuXmlNode* ANode, TIdentificacao& Identificacao);
  virtual void LerEndereco(const TVozuXmlNode* ANode, TEndereco& Endereco);
  virtual void LerEnderecoSimples(const TVozuXmlNode* ANode, TEndereco& Endereco);
  virtual void LerServico(const TVozuXmlNode* ANode);
  virtual void LerValores(const TVozuXmlNode* ANode);
  virtual void LerEmitente(const TVozuXmlNode* ANode);
  // "Emitente" into infNFSe.emit and, but for the city name, Prestador.
  virtual void LerINISecaoEmitente(const vero::rtl::TCustomIniFile& AIni);
};

}  // namespace vero::documents::nfse
