#pragma once
// The bodies of the simplest tax-authority requests shared by the families
// (status, registry, receipt) and the status answer. The writers concatenate
// text without declaration or indentation and check nothing; the reader
// never raises.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

using TVozuTipoAmbienteDFe = VozuDFeConversao::TVozuTipoAmbiente;

// consStatServ (TagGrupo "MDFe" gives consStatServMDFe).
class TConsStatServ {
 public:
  // ANameSpace is the whole declaration: xmlns="...".
  TConsStatServ(std::string AVersao, std::string ANameSpace, std::string ATagGrupo, bool AGerarcUF);
  std::string GerarXML() const;

  TVozuTipoAmbienteDFe tpAmb = TVozuTipoAmbienteDFe::taHomologacao;
  int32_t cUF = 0;
  std::string Versao, NameSpace, TagGrupo;
  bool GerarcUF = true;
};

class TRetConsStatServ {
 public:
  explicit TRetConsStatServ(std::string ATagGrupo = "") : TagGrupo(std::move(ATagGrupo)) {}
  // False for an empty or unreadable text or an unknown tpAmb (the fields
  // read before the failure stay).
  bool LerXml();

  std::string versao;
  TVozuTipoAmbienteDFe tpAmb = TVozuTipoAmbienteDFe::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t tMed = 0;
  vero::rtl::TDateTime dhRetorno = 0;
  std::string xObs;
  std::string TagGrupo;
  std::string XmlRetorno;
};

// ConsCad of NF-e and CT-e (always in the NF-e namespace): one identifier,
// IE before CNPJ before CPF.
class TConsCad {
 public:
  std::string GerarXML() const;
  std::string UF, IE, CNPJ, CPF, Versao;
};

// consReciNFe / consReciCTe / consReciMDFe through the older generator.
class TConsReciDFe {
 public:
  TConsReciDFe(std::string AVersao, std::string ANameSpace, std::string ATagGrupo);
  // False when the generator recorded alerts (the text is still made).
  bool GerarXML();
  TGerador& Gerador() { return fGerador; }

  TVozuTipoAmbienteDFe tpAmb = TVozuTipoAmbienteDFe::taHomologacao;
  std::string nRec, Versao, NameSpace, TagGrupo;

 private:
  TGerador fGerador;
};

}  // namespace vero::documents
