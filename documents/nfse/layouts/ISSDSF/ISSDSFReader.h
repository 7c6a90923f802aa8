#pragma once
// The ISSDSF notes and RPS (ISSCampinas reads the same): a text holding
// "NumeroNota" or "NumeroNFe" anywhere is a note, anything else an RPS.
// Both forms are flat children of whatever the root is.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_ISSDSF : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_ISSDSF"; }

 protected:
  bool EhNFSe(const std::string& Texto) override {
    return Texto.find("NumeroNota") != std::string::npos || Texto.find("NumeroNFe") != std::string::npos;
  }
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  void LerTomadorNfse(const TVozuXmlNode& ARaiz);
  void LerServicoNfse(const TVozuXmlNode& ARaiz);
  void LerMunicipioTomador(const TVozuXmlNode& ARaiz, bool AMesmoVazio);
  void LerDeducoes(const TVozuXmlNode& ARaiz);
  void LerItens(const TVozuXmlNode& ARaiz);
  void CalcularDerivados();
};

}  // namespace vero::documents::nfse
