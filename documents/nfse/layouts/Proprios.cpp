// The own layouts: one row per class.

#include "documents/nfse/layouts/Proprios.h"

#include "documents/nfse/layouts/Centi/CentiReader.h"
#include "documents/nfse/layouts/Citta/CittaWriter.h"
#include "documents/nfse/layouts/Digifred/DigifredWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/Fiorilli/FiorilliWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/layouts/RLZ/RLZReader.h"
#include "documents/nfse/layouts/RLZ/RLZWriter.h"
#include "documents/nfse/layouts/Tinus/TinusReader.h"

namespace vero::documents::nfse {

namespace {

constexpr TFabricaLeiaute<TNFSeWClass> kEscritores[] = {
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_PadraoNacional"),
    Fabrica<TNFSeWClass, TNFSeW_CittaAPIPropria>("TNFSeW_CittaAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_DigifredAPIPropria>("TNFSeW_DigifredAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_FiorilliAPIPropria>("TNFSeW_FiorilliAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_FiorilliAPIPropria101>("TNFSeW_FiorilliAPIPropria101"),
    Fabrica<TNFSeWClass, TNFSeW_RLZ>("TNFSeW_RLZ"),
};

constexpr TFabricaLeiaute<TNFSeRClass> kLeitores[] = {
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_PadraoNacional"),
    Fabrica<TNFSeRClass, TNFSeR_Centi202>("TNFSeR_Centi202"),
    Fabrica<TNFSeRClass, TNFSeR_RLZ>("TNFSeR_RLZ"),
    Fabrica<TNFSeRClass, TNFSeR_Tinus203>("TNFSeR_Tinus203"),
};

}  // namespace

std::unique_ptr<TNFSeWClass> CriarEscritorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeWClass>(kEscritores, AProvider, AClasse);
}

std::unique_ptr<TNFSeRClass> CriarLeitorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeRClass>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
