#pragma once
// SigISS's documents: our "GerarNota" request (an RPS), an issued note (its
// record "DadosNota" or a flat root) and the NFS-e mirror ("EspelhoNfse"),
// told apart in that order by their names in the text. One reader serves
// all three layout versions.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_SigISS : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_SigISS"; }

 protected:
  // The mirror counts as a note here; LerXmlNfse reads it by its own form.
  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  bool LerNota(const TVozuXmlNode& ARaiz);
  bool LerEspelho(const TVozuXmlNode& ARaiz);
  void NomeMunicipio(TEndereco& AEnd) const;
  std::string Texto(const TVozuXmlNode* APai, std::string_view ANome) const;
  bool espelho_ = false;
};

}  // namespace vero::documents::nfse
