#pragma once
// Agili's reader: the provider's NFS-e, its own RPS and the note's INI
// form. Within a group every element is read, present or not, so a missing
// code reads as its table's first value (a missing yes/no as yes).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Agili : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Agili"; }

  // The CNAE and the service-list code of the last DadosServico read.
  std::string CodigoCnaeLido;
  std::string ItemLei116Lido;

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("Nfse") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
  bool IniProprio() const override { return true; }
  void LerIniNfse(const vero::rtl::TCustomIniFile& AIni) override;
  void LerIniRps(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  void LerDeclaracao(const TVozuXmlNode* ANode);
  void LerListaServico(const TVozuXmlNode* ANode);
  void LerEndereco(const TVozuXmlNode* ANode, TEndereco& AEndereco, bool APais);

  void LerIniItens(const vero::rtl::TCustomIniFile& AIni);
};

}  // namespace vero::documents::nfse
