#include "documents/nfse/providers/Tiplan/TiplanProvider.h"

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovAPIPropriaProvider.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

using conv::TMetodo;

// The DPS and the event packed in their members, by POST to the
// operation's address itself.
using TP = TPassoAjuste;
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::GZipBase64},
    {TMetodo::tmGerar, TP::MembroJSON, "dpsXmlGZipB64"},
    {TMetodo::tmGerar, TP::DefinirPath, ""},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::GZipBase64},
    {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedidoRegistroEventoXmlGZipB64"},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, ""},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTiplanAPIPropria{
    .Escritor = "TNFSeW_TiplanAPIPropria",
    .Leitor = "TNFSeR_TiplanAPIPropria",
    .Ajustes = kAjustes,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderTiplanAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebserviceTiplanAPIPropria>(&Componente(), AMetodo, url + Path,
                                                                Method.empty() ? "POST" : Method, "application/json");
}

void TVozuNFSeProviderTiplanAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  // The number is a path element: nothing that climbs or adds a query.
  if (AResposta.NumRPS.empty() || !padraonacional_interno::TextoSeguroEmCaminho(AResposta.NumRPS)) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  Path = "/" + vero::foundation::EncodeURLElement(AResposta.NumRPS);
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

std::string TVozuNFSeXWebserviceTiplanAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  return TratarMensagemSpeedGov(TVozuNFSeXWebservicePadraoNacional::TratarXmlRetornado(aXML));
}

}  // namespace vero::documents::nfse
