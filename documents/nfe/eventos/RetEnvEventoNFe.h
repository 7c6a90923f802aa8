#pragma once
// Reader of NF-e event XML in its shapes: the event service's answer
// (retEnvEvento), a processed event (procEventoNFe), a request batch
// (envEvento), a bare signed event (evento) and the NFeDFe bundle.

#include <cstdint>
#include <string>

#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/eventos/EventoNFeClasses.h"

namespace vero::documents::nfe {

using TRetInfEventoCollection = TListaEvento<TRetInfEvento>;

class TRetEventoNFe {
 public:
  // False for an empty or unreadable text; never raises. Nothing is
  // emptied first: answers read are appended.
  bool LerXml();

  int64_t idLote = 0;
  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cOrgao = 0;
  std::string xMotivo;
  TRetInfEventoCollection retEvento;
  TInfEvento InfEvento;
  TSignature signature;
  std::string XML;
  std::string XmlRetorno;
};

class TRetEventoNFeCollectionItem {
 public:
  TRetEventoNFe RetEventoNFe;
};
using TRetEventoNFeCollection = TListaEvento<TRetEventoNFeCollectionItem>;

}  // namespace vero::documents::nfe
