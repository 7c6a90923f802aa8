#pragma once
// The readers of the authority's MDF-e answers: the answer to an event, a
// processed event or a bare event (TRetEventoMDFe), the situation answer
// with the protocol and every processed event (TRetConsSitMDFe), and the
// list of manifests not closed (TRetConsMDFeNaoEnc). Readers never raise:
// a text they cannot read answers false.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/mdfe/VozuMDFeEventoClass.h"

namespace vero::documents::mdfe {

class TRetInfEventoCollectionItem {
 public:
  TRetInfEvento RetInfEvento;
};
class TRetInfEventoCollection : public TMDFeLista<TRetInfEventoCollectionItem> {};

class TRetEventoMDFe {
 public:
  // Reading again appends answers, documents and payments: read once.
  bool LerXml();

  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  int32_t cStat = 0;
  std::string xMotivo;
  TRetInfEventoCollection retEvento;
  TInfEvento InfEvento;
  TSignature Signature;
  std::string XmlRetorno;
  std::string XML;
};

class TRetEventoMDFeCollectionItem {
 public:
  TRetEventoMDFe RetEventoMDFe;
};
class TRetEventoMDFeCollection : public TMDFeLista<TRetEventoMDFeCollectionItem> {};

class TProcInfraSA {
 public:
  std::string nProtDTe;
  TDateTime dhProt = 0;
};

class TRetConsSitMDFe {
 public:
  explicit TRetConsSitMDFe(const std::string& AVersao = "3.00");

  TProcDFe& protMDFe() { return *fprotMDFe; }
  TProcInfraSA& procInfraSA() { return *fprocInfraSA; }
  // None until the first reading; made anew at each.
  TRetEventoMDFeCollection* procEventoMDFe() { return fprocEventoMDFe.get(); }
  bool LerXml();

  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  std::string chMDFe;
  std::string XMLprotMDFe;
  std::string XmlRetorno;

 private:
  std::unique_ptr<TProcDFe> fprotMDFe;
  std::unique_ptr<TProcInfraSA> fprocInfraSA;
  std::unique_ptr<TRetEventoMDFeCollection> fprocEventoMDFe;
};

class TRetInfMDFeCollectionItem {
 public:
  std::string chMDFe;
  std::string nProt;
};
class TRetInfMDFeCollection : public TMDFeLista<TRetInfMDFeCollectionItem> {};

class TRetConsMDFeNaoEnc {
 public:
  // None until the first reading; made anew at each.
  TRetInfMDFeCollection* InfMDFe() { return fInfMDFe.get(); }
  bool LerXml();

  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  std::string XmlRetorno;

 private:
  std::unique_ptr<TRetInfMDFeCollection> fInfMDFe;
};

}  // namespace vero::documents::mdfe
