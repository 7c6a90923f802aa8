#pragma once
// The NF-e situation request (consSitNFe) and the number-voiding answer
// (retInutNFe, alone or inside procInutNFe).

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

using TVozuTipoAmbienteNFe = VozuDFeConversao::TVozuTipoAmbiente;

class TConsSitNFe {
 public:
  std::string GerarXML() const;
  TVozuTipoAmbienteNFe tpAmb = TVozuTipoAmbienteNFe::taHomologacao;
  std::string chNFe, Versao;
};

class TRetInutNFe {
 public:
  // False for an empty or unreadable text; never raises.
  bool LerXml();

  std::string versao, Id;
  TVozuTipoAmbienteNFe tpAmb = TVozuTipoAmbienteNFe::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo, xJust;
  int32_t cUF = 0, ano = 0;
  std::string CNPJ;
  int32_t mod = 0, serie = 0, nNFIni = 0, nNFFin = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  std::string XmlRetorno;
};

}  // namespace vero::documents::nfe
