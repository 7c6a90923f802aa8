#pragma once
// The Conam RPS: the flat "Reg20Item" record and its numbered groups of
// federal taxes ("Reg30"), additional coded fields ("Reg40"), addresses
// ("Reg50") and the tax-reform data ("Reg60_RTC"). The records of the
// groups are counted into the note for the provider's batch trailer.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

namespace conam {
struct TEnderecoReg50;
}

class TNFSeW_Conam : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Conam"; }

 protected:
  void AjustarOpcoes() override;
  std::string NomeRaiz() const override { return "Reg20Item"; }
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarReg30();
  std::unique_ptr<TVozuXmlNode> GerarReg40();
  std::unique_ptr<TVozuXmlNode> GerarReg50();
  std::unique_ptr<TVozuXmlNode> GerarReg60();
  std::unique_ptr<TVozuXmlNode> GerarEndereco(const conam::TEnderecoReg50& AEndereco);
  std::unique_ptr<TVozuXmlNode> GerarDestinatario();
  std::unique_ptr<TVozuXmlNode> GerarObra();
  std::string ComQuebraConam(const std::string& Texto);

  int QtdReg30 = 0;
  double ValReg30 = 0;
  int QtdReg40 = 0;
  int QtdReg50 = 0;
};

}  // namespace vero::documents::nfse
