#pragma once
// IPM's readers. The own layout's RPS and the provider's NFS-e share one
// flat, lower-case form ("nfse", alone or inside "retorno"), read group by
// group; the provider's answers carry an HTML copy of the note after
// "<codigo_html>", which is cut away. The 2.04 answers are ABRASF 2.0x
// with the NFS-e possibly inside an "item".

#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_IPM : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_IPM"; }

  std::string NormatizarXml(const std::string& Texto) override;

 protected:
  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override { return LerNota(ARaiz); }
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override { return LerNota(ARaiz); }

 private:
  bool LerNota(const TVozuXmlNode& ARaiz);
  void LerRps(const TVozuXmlNode* ANode);
  void LerTomador(const TVozuXmlNode* ANode);
  void LerPrestador(const TVozuXmlNode* ANode);
  void LerItens(const TVozuXmlNode* ANode);
  void LerNf(const TVozuXmlNode* ANode);
  void LerFormaPagamento(const TVozuXmlNode* ANode);
};

class TNFSeR_IPM101 : public TNFSeR_IPM {
 public:
  using TNFSeR_IPM::TNFSeR_IPM;

  std::string_view ClassName() const override { return "TNFSeR_IPM101"; }
};

class TNFSeR_IPM204 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_IPM204"; }

  std::string NormatizarXml(const std::string& Texto) override;
  bool LerNfse(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
