#pragma once
// The authority's answer to the consultation of one ticket: its header,
// the ticket's protocol when it is authorised or cancelled, and every
// processed event, each read by its own event reader. Never raises.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/bpe/RetEventoBPe.h"
#include "documents/core/dfe/ProcDFe.h"

namespace vero::documents::bpe {

class TRetEventoBPeCollectionItem {
 public:
  TRetEventoBPe RetEventoBPe;
};

class TRetEventoBPeCollection : public vero::foundation::TVozuObjectList<TRetEventoBPeCollectionItem> {
 public:
  TRetEventoBPeCollection() : vero::foundation::TVozuObjectList<TRetEventoBPeCollectionItem>(true) {}
  TRetEventoBPeCollectionItem* New();
};

class TRetConsSitBPe {
 public:
  TRetConsSitBPe();

  TProcDFe& protBPe() { return *fprotBPe; }
  // None until a reading reaches the events; made anew at each.
  TRetEventoBPeCollection* procEventoBPe() { return fprocEventoBPe.get(); }
  bool LerXml();

  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  TDateTime dhRecbto = 0;
  std::string chBPe;
  std::string nRec;
  std::string XMLprotBPe;
  std::string XmlRetorno;

 private:
  std::unique_ptr<TProcDFe> fprotBPe;
  std::unique_ptr<TRetEventoBPeCollection> fprocEventoBPe;
};

}  // namespace vero::documents::bpe
