#pragma once
// Citta's own API for the national NFS-e model: the national provider with
// every DPS of the emission compressed and encoded by itself into the
// "LoteXmlGZipB64" array posted to the emission address, replies as a
// "Lote" array with capitalised keys, the DPS queried by its key.

#include <memory>
#include <string>

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"

namespace vero::foundation {
class TVozuJSONArray;
}

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoCittaAPIPropria;
using TVozuNFSeProviderCittaAPIPropriaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderPadraoNacional, kDefinicaoCittaAPIPropria>;

class TVozuNFSeProviderCittaAPIPropria : public TVozuNFSeProviderCittaAPIPropriaBase {
 public:
  using TVozuNFSeProviderCittaAPIPropriaBase::TVozuNFSeProviderCittaAPIPropriaBase;

  // The emission: {"LoteXmlGZipB64":[...]} of the encoded DPS, posted to
  // the address itself; the event request encoded alike, to "/eventos".
  std::string AjustarMsgDados(TMetodo AMetodo, const std::string& AMsg) override;

 protected:
  // At most 50 DPS, each signed when asked, compressed and encoded by
  // itself; the texts joined by "," in the message.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  // "/" + the DPS key, by GET.
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // The national request inside an "evento" of its own.
  void PrepararEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;
  // The "Lote" array's error lists; no event document is read back.
  void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& AResposta) override;

 private:
  // The reply parsed into AObjeto, Data from "DataHoraProcessamento"; its
  // "Lote" array, nullptr without one.
  vero::foundation::TVozuJSONArray* LoteDoRetorno(TNFSeWebserviceResponse& AResposta,
                                                  std::unique_ptr<vero::foundation::TVozuJSONObject>& AObjeto);
};

}  // namespace vero::documents::nfse
