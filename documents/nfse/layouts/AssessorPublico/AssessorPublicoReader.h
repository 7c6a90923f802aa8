#pragma once
// The AssessorPublico reader: the returned NFS-e record ("COD", "SITCOD",
// "PRESTCPFCNPJ", ...) or the writer's RPS record, and the provider's own
// INI form of a note (its sections in place of the common ones).

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_AssessorPublico : public TNFSeRProprioIni {
 public:
  using TNFSeRProprioIni::TNFSeRProprioIni;

  std::string_view ClassName() const override { return "TNFSeR_AssessorPublico"; }

 protected:
  // The points where another system's reader of the same two records
  // departs from these.
  struct TVarianteRegistro {
    // The cancellation date read only when its time has digits too.
    bool CancelamentoSoComHora = false;
    // "DATA", a blank and "HORA" converted whenever the text is not blank.
    bool EmissaoSempreComHora = false;
    std::string_view InscricaoPrestador = "PRESTINSCRICAOMUN";
    // The RPS record is the root itself; its place of service is not read
    // and its activity is the service item.
    bool RpsNaRaiz = false;
  };
  virtual const TVarianteRegistro& Variante() const;

  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;
  void LerIniSecoes(const vero::rtl::TCustomIniFile& AIni, bool ANFSe) override;

 private:
  void LerCancelamento(const TVozuXmlNode* ANota);
};

}  // namespace vero::documents::nfse
