#pragma once
// Giap's "notaFiscal": any text holding "notaFiscal" is an NFS-e (the
// writer's own document among them), any other an RPS; both are read by
// the same steps. Giap 1.01 reads with the ABRASF 1.00 reader.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Giap : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Giap"; }

 protected:
  bool EhNFSe(const std::string& Texto) override { return Texto.find("notaFiscal") != std::string::npos; }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override { return LerNota(ARaiz); }
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override { return LerNota(ARaiz); }

 private:
  bool LerNota(const TVozuXmlNode& ARaiz);
  void LerPrestador(const TVozuXmlNode* ANode);
  void LerServico(const TVozuXmlNode* ANode);
  void LerTomador(const TVozuXmlNode* ANode);
  void LerDetalhe(const TVozuXmlNode* ANode);
};

}  // namespace vero::documents::nfse
