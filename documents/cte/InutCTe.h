#pragma once
// The CT-e number-range voiding request (inutCTe), written with the tag
// generator, and the authority's return (retInutCTe); both read a request,
// a return or a processed voiding back from XML.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

class TRetInutCTe {
 public:
  TRetInutCTe();
  ~TRetInutCTe();
  TRetInutCTe(const TRetInutCTe&) = delete;
  TRetInutCTe& operator=(const TRetInutCTe&) = delete;

  TLeitor& Leitor() { return *fLeitor; }
  // The fields, not the reader.
  void CopiarDe(const TRetInutCTe& AOrigem);
  // True when a retInutCTe or an infInut group is present.
  bool LerXml();

  std::string versao;
  std::string Id;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string xJust;
  int32_t cUF = 0;
  int32_t ano = 0;
  std::string CNPJ;
  int32_t modelo = 0;
  int32_t serie = 0;
  int32_t nCTIni = 0, nCTFin = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;

 private:
  std::unique_ptr<TLeitor> fLeitor;
};

class TinutCTe {
 public:
  TinutCTe();
  ~TinutCTe();
  TinutCTe(const TinutCTe&) = delete;
  TinutCTe& operator=(const TinutCTe&) = delete;

  TGerador& Gerador() { return *fGerador; }
  TLeitor& Leitor() { return *fLeitor; }
  TRetInutCTe& RetInutCTe() { return *fRetInutCTe; }

  // The request into the generator's text; true without alerts. A year
  // above 2000 is kept as two digits.
  bool GerarXML();
  bool LerXML(const std::string& ANomeArquivo);
  // A request, a return or a processed voiding.
  bool LerXMLFromString(const std::string& AXML);

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  int32_t cUF = 0;
  int32_t ano = 0;
  std::string CNPJ;
  int32_t modelo = 0;
  int32_t serie = 0;
  int32_t nCTIni = 0, nCTFin = 0;
  std::string xJust;
  std::string ID;
  std::string Versao;
  TSignature Signature;

 private:
  std::unique_ptr<TGerador> fGerador;
  std::unique_ptr<TLeitor> fLeitor;
  std::unique_ptr<TRetInutCTe> fRetInutCTe;
};

}  // namespace vero::documents::cte
