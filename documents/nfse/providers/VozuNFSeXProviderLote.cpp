#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse {

void TVozuNFSeXProvider::GerarLote() {
  TNFSeEmiteResponse& resp = Componente().WebService().GerarLote;
  resp.Sucesso = false;
  resp.Erros().Clear();
  resp.Alertas().Clear();
  resp.Resumos().Clear();
  if (resp.ModoEnvio == TmodoEnvio::meAutomatico) resp.ModoEnvio = GetConfigGeral().ModoEnvio;
  resp.MinRps = GetConfigGeral().MinRpsLote;
  // The caller's limit stands; without one, the provider's.
  if (resp.MaxRps <= 0)
    resp.MaxRps = resp.ModoEnvio == TmodoEnvio::meUnitario ? GetConfigGeral().MaxRpsUnitario
                                                           : GetConfigGeral().MaxRpsLote;
  // The batch is the emission's message; the emission's steps build it.
  Preparar(TServicoNFSe::Emitir, resp);
  if (resp.Erros().Count() == 0) Assinar(TServicoNFSe::Emitir, resp);
  if (resp.Erros().Count() == 0) ValidarSchema(resp, TMetodo::tmGerarLote);
  resp.Sucesso = resp.Erros().Count() == 0;
}

}  // namespace vero::documents::nfse
