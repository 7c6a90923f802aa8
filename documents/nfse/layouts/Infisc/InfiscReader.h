#pragma once
// The Infisc reader: one reader for both versions of its own layout
// ("NFS-e"/"infNFSe"), reading the 1.00 and the 1.01 elements wherever
// they occur. Any text holding "NFS-e" is an NFS-e; both kinds are read
// the same way. Its ABRASF 2.0x and national-standard readers are the
// shared ones under Infisc's names.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Infisc : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Infisc"; }


 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("NFS-e") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override { return LerDocumento(&ARaiz); }
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override { return LerDocumento(&ARaiz); }

 private:
  bool LerDocumento(const TVozuXmlNode* ANode);
  void LerIdentificacao(const TVozuXmlNode* ANode);
  void LerEmitente(const TVozuXmlNode* ANode);
  void LerEndereco(const TVozuXmlNode* ANode, TEndereco& AEndereco);
  void LerTomador(const TVozuXmlNode* ANode);
  void LerObra(const TVozuXmlNode* ANode);
  void LerItens(const TVozuXmlNode* ANode);
  void LerTotal(const TVozuXmlNode* ANode);
  void LerDespesas(const TVozuXmlNode* ANode);
  void LerTransportadora(const TVozuXmlNode* ANode);
  void LerFaturas(const TVozuXmlNode* ANode);
  void LerInformacoes(const TVozuXmlNode* ANode);
};

}  // namespace vero::documents::nfse
