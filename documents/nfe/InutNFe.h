#pragma once
// The number-voiding request (inutNFe): writes it with its voiding id, and
// reads a request or a processed voiding back.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/ConsultasNFe.h"

namespace vero::documents::nfe {

class TinutNFe {
 public:
  // Stores ID; a four-digit year above 2000 is then kept as two digits.
  std::string GerarXML();
  bool LerXML(const std::string& AXML);
  bool LerXMLDeArquivo(const std::string& ANomeArquivo);
  std::string NomeArquivoPedido() const;

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  int32_t cUF = 0, ano = 0;
  std::string CNPJ;
  int32_t mod = 0, serie = 0, nNFIni = 0, nNFFin = 0;
  std::string xJust, ID, Versao;
  TRetInutNFe RetInutNFe;
  TSignature Signature;
  std::string XML;
};

}  // namespace vero::documents::nfe
