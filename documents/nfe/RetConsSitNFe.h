#pragma once
// The situation answer of one NF-e (retConsSitNFe): status, authorisation
// protocol and an older cancellation group. The authorisation's synchronous
// answer is read with it too, and each processed event the note carries.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

class TRetCancNFe {
 public:
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t cStat = 0, cUF = 0;
  std::string chNFe, verAplic, nProt, xMotivo;
};

class TRetConsSitNFe {
 public:
  explicit TRetConsSitNFe(const std::string& AVersao);
  // False for an empty or unreadable text; never raises.
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string chNFe;
  TProcDFe protNFe;
  TRetCancNFe retCancNFe;
  std::string nRec;
  std::string XMLprotNFe;
  // Made anew by every read; null before the first.
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;
  std::string XmlRetorno;
};

}  // namespace vero::documents::nfe
