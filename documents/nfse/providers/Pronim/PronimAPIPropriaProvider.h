#pragma once
// Pronim's own API for the national NFS-e model: the national provider
// with a lot of up to 50 DPS (each packed, gzip then Base64, as its own
// entry of "loteXmlGZipB64") and the event request posted the same way to
// "/EnviarSincrono", the DPS, NFS-e and event queries by GET at its own
// paths, and its replies' "lote" and "notas" lists.

#include <functional>
#include <span>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"

namespace vero::documents::nfse {

// The entries of a lot: each DPS without line breaks, packed, in quotes,
// joined by commas, without the outer quotes (the text between the
// brackets of "loteXmlGZipB64" less its first and last quote).
std::string EntradasLotePronim(std::span<const std::string> ADps);
// The body of a lot or event post around those entries.
std::string CorpoLotePronim(const std::string& AEntradas);
// The whole body of a lot of DPS: {"loteXmlGZipB64":["...","..."]}.
std::string EmpacotarLotePronim(std::span<const std::string> ADps);

// Its client adds nothing to the national one.
using TVozuNFSeXWebservicePronimAPIPropria = TVozuNFSeXWebservicePadraoNacional;

extern const TDefinicaoProvedor kDefinicaoPronimAPIPropria;
using TVozuNFSeProviderPronimAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoPronimAPIPropria>;

class TVozuNFSeProviderPronimAPIPropria : public TVozuNFSeProviderPronimAPIPropriaBase {
 public:
  using TVozuNFSeProviderPronimAPIPropriaBase::TVozuNFSeProviderPronimAPIPropriaBase;

  // The emission and the event go in the lot wrapper to "/EnviarSincrono".
  std::string AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) override;

  // The limit of a lot, whatever the sending mode.
  static constexpr int kMaxDps = 50;

 protected:
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  void PrepararConsultarEvento(TNFSeConsultarEventoResponse& AResposta) override;
  void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& AResposta) override;
  void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& AResposta) override;

 private:
  // A returned NFS-e: its numbers into the response and the summary, the
  // note of its DPS number loaded and saved; false for an empty one.
  bool LerNFSe(const std::string& AXml, TNFSeWebserviceResponse& AResposta, TNFSeResumoCollectionItem& AResumo);
  // A returned event document into the response, saved as
  // "<id>-procEveNFSe"; its path.
  std::string LerEvento(const std::string& AXml, TNFSeWebserviceResponse& AResposta);
  // A reply of "lote" entries (the emission's, the event's): its time, and
  // per entry its messages, Sucesso and a summary with the entry's id and
  // key; the packed document of an entry that has one goes to ALer, what
  // raises there being "X999" of that entry.
  void LerLote(TNFSeWebserviceResponse& AResposta,
               const std::function<void(const std::string& AXml, TNFSeResumoCollectionItem& AResumo)>& ALer);
};

}  // namespace vero::documents::nfse
