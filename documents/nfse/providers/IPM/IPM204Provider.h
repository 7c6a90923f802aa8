#pragma once
// The IPM system's ABRASF 2.04 generation: the family's messages, each
// root's content re-wrapped in the system's "net" element (a test marker
// first for the sends in homologation), the reply under "return"; the
// notes of a reply may each sit in an "item" of their CompNfse; the
// DANFSe fetched by a GET as in the own layouts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

// The namespace of the "net" wrappers and the root of every action.
inline constexpr std::string_view kNameSpaceIPM204 = "http://ws.ipm.com.br/nfse/2.04";

// An IPM 2.04 reply made one form: a PDF as it is; JSON with a "retorno"
// as one ABRASF message (its code as sent) under a root "a"; otherwise the
// body's content, an own-layout "<retorno><msg>" likewise one message,
// entities decoded and "&" escaped again.
std::string TratarRetornoIPM204(const std::string& AResposta,
                                const std::function<std::string(const std::string&)>& AExtrairBody);

// The table's client with the system's reply treatment.
class TVozuNFSeXWebserviceIPM204 : public TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto1> {
 public:
  using TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceMisto1>::TVozuNFSeXWebserviceTabela;
  std::string TratarXmlRetornado(const std::string& aXML) override {
    return TratarRetornoIPM204(aXML, [this](const std::string& t) { return ExtrairBody(t); });
  }
};

extern const TDefinicaoProvedor kDefinicaoIPM204;
using TVozuNFSeProviderIPM204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoIPM204>;

class TVozuNFSeProviderIPM204 : public TVozuNFSeProviderIPM204Base {
 public:
  using TVozuNFSeProviderIPM204Base::TVozuNFSeProviderIPM204Base;

  // The DANFSe by GET with the certificate and JSON; every other
  // operation a POST of XML with the Basic header.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // Every message but the DANFSe request.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  // The range and services-rendered queries read by the note's number;
  // the other kinds as the family does.
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
  void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& AResposta);

 private:
  // The "CompNfse" elements of the root's "ListaNfse", with the list's
  // messages read and Sucesso set; none after X202 (no list) or X203.
  std::vector<TVozuXmlNode*> NotasDaLista(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta);
};

}  // namespace vero::documents::nfse
