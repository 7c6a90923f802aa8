#pragma once
// The processed form of an authorised document (nfeProc, cteProc, mdfeProc,
// bpeProc): the signed document followed by its protocol, which comes from
// the texts given, a receipt-query answer, a situation-query answer or the
// record's own fields. Family-neutral: the caller gives tags and namespace.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

class TProcDFe {
 public:
  TProcDFe(std::string AVersao, std::string ANameSpace, std::string ATagProc, std::string ATagDFe);
  // Empty when it cannot be built from what was given; a missing file or a
  // document without key raises.
  void GerarXML(std::string& AResult);

  std::string Versao, NameSpace, TagProc, TagDFe;
  std::string PathDFe, PathRetConsReciDFe, PathRetConsSitDFe;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic, chDFe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt, digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cMsg = 0;
  std::string xMsg;
  std::string XML_DFe, XML_Prot;
};

// The text after the first A up to the next B; empty without them.
std::string TextoEntre(const std::string& ATexto, const std::string& AInicio, const std::string& AFim);
// The element ATag with, as content, what follows the first opening ATag in
// the text up to the next closing one (empty when absent).
std::string CopiaTag(const std::string& ATexto, const std::string& ATag);
// The situation answer's protocol as a prot+TagDFe element.
std::string ProtocoloDaSituacao(const std::string& ATexto, const std::string& ATagDFe, const std::string& AVersao);

}  // namespace vero::documents
