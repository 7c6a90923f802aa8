// The own layouts: one row per class.

#include "documents/nfse/layouts/Proprios.h"

#include "documents/nfse/layouts/DBSeller/DBSellerWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/layouts/SpeedGov/SpeedGovWriter.h"

namespace vero::documents::nfse {

namespace {

constexpr TFabricaLeiaute<TNFSeWClass> kEscritores[] = {
    Fabrica<TNFSeWClass, TNFSeW_DBSellerAPIPropria>("TNFSeW_DBSellerAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_PadraoNacional"),
    Fabrica<TNFSeWClass, TNFSeW_SpeedGovAPIPropria>("TNFSeW_SpeedGovAPIPropria"),
};

constexpr TFabricaLeiaute<TNFSeRClass> kLeitores[] = {
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_PadraoNacional"),
    Fabrica<TNFSeRClass, TNFSeR_SpeedGovAPIPropria>("TNFSeR_SpeedGovAPIPropria"),
};

}  // namespace

std::unique_ptr<TNFSeWClass> CriarEscritorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeWClass>(kEscritores, AProvider, AClasse);
}

std::unique_ptr<TNFSeRClass> CriarLeitorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeRClass>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
