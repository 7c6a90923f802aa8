#pragma once
// The readers of the authority's CT-e answers: the answer to an event
// request, a processed event or a bare event (TRetEventoCTe), and the
// answer of the situation query with the protocol, the cancellation and
// every processed event of the CT-e (TRetConsSitCTe). Readers never raise:
// a text they cannot read answers false.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/cte/ViriZIrEventoClass.h"

namespace vero::documents::cte {

class TRetInfEventoCollectionItem {
 public:
  TRetInfEvento RetInfEvento;
};
class TRetInfEventoCollection : public TListaEventoCTe<TRetInfEventoCollectionItem> {};

class TRetEventoCTe {
 public:
  // Reading again appends answers and details; nothing is cleared.
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  TRetInfEventoCollection retEvento;
  TInfEvento InfEvento;
  TSignature Signature;
  std::string XML;
  std::string XmlRetorno;
};

class TRetEventoCTeCollectionItem {
 public:
  TRetEventoCTe RetEventoCTe;
};
class TRetEventoCTeCollection : public TListaEventoCTe<TRetEventoCTeCollectionItem> {};

class TRetCancCTe {
 public:
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string chCTe, verAplic, nProt, xMotivo;
};

class TRetConsSitCTe {
 public:
  explicit TRetConsSitCTe(const std::string& APath = "");

  TProcDFe& protCTe() { return *fprotCTe; }
  TRetCancCTe& retCancCTe() { return *fretCancCTe; }
  TRetEventoCTeCollection& procEventoCTe() { return *fprocEventoCTe; }
  // The event list is made anew at each reading.
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string chCTe;
  std::string nRec;
  std::string XMLprotCTe;
  std::string XmlRetorno;

 private:
  std::unique_ptr<TProcDFe> fprotCTe;
  std::unique_ptr<TRetCancCTe> fretCancCTe;
  std::unique_ptr<TRetEventoCTeCollection> fprocEventoCTe;
};

}  // namespace vero::documents::cte
