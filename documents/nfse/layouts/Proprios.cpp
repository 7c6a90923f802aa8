// The own layouts: one row per class.

#include "documents/nfse/layouts/Proprios.h"

#include "documents/nfse/layouts/DBSeller/DBSellerWriter.h"
#include "documents/nfse/layouts/Agili/AgiliReader.h"
#include "documents/nfse/layouts/Agili/AgiliWriter.h"
#include "documents/nfse/layouts/IPM/IPMReader.h"
#include "documents/nfse/layouts/IPM/IPMWriter.h"
#include "documents/nfse/layouts/SmarAPD/SmarAPDReader.h"
#include "documents/nfse/layouts/SmarAPD/SmarAPDWriter.h"
#include "documents/nfse/layouts/Aspec/AspecReader.h"
#include "documents/nfse/layouts/Aspec/AspecWriter.h"
#include "documents/nfse/layouts/Bauhaus/BauhausReader.h"
#include "documents/nfse/layouts/Bauhaus/BauhausWriter.h"
#include "documents/nfse/layouts/Betha/BethaWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/ISSNet/ISSNetReader.h"
#include "documents/nfse/layouts/ISSNet/ISSNetWriter.h"
#include "documents/nfse/layouts/Centi/CentiReader.h"
#include "documents/nfse/layouts/Citta/CittaWriter.h"
#include "documents/nfse/layouts/Digifred/DigifredWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/Fiorilli/FiorilliWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/Pequenos/EscritoresPequenos.h"
#include "documents/nfse/layouts/SilTecnologia/SilTecnologiaReader.h"
#include "documents/nfse/layouts/SilTecnologia/SilTecnologiaWriter.h"
#include "documents/nfse/layouts/SimplISS/SimplISSWriter.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/layouts/SpeedGov/SpeedGovWriter.h"
#include "documents/nfse/layouts/RLZ/RLZReader.h"
#include "documents/nfse/layouts/eISS/eISSReader.h"
#include "documents/nfse/layouts/eISS/eISSWriter.h"
#include "documents/nfse/layouts/RLZ/RLZWriter.h"
#include "documents/nfse/layouts/Tinus/TinusReader.h"

namespace vero::documents::nfse {

namespace {

constexpr TFabricaLeiaute<TNFSeWClass> kEscritores[] = {
    Fabrica<TNFSeWClass, TNFSeW_DBSellerAPIPropria>("TNFSeW_DBSellerAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_PadraoNacional"),
    Fabrica<TNFSeWClass, TNFSeW_SpeedGovAPIPropria>("TNFSeW_SpeedGovAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_BethaAPIPropria>("TNFSeW_BethaAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_ISSNetAPIPropria>("TNFSeW_ISSNetAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_ISSDigitalAPIPropria>("TNFSeW_ISSDigitalAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_SimplISSAPIPropria>("TNFSeW_SimplISSAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_SilTecnologiaAPIPropria>("TNFSeW_SilTecnologiaAPIPropria"),
    // The shared writer under the providers' names.
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_TiplanAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_PronimAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_CittaAPIPropria>("TNFSeW_CittaAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_DigifredAPIPropria>("TNFSeW_DigifredAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_FiorilliAPIPropria>("TNFSeW_FiorilliAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_FiorilliAPIPropria101>("TNFSeW_FiorilliAPIPropria101"),
    Fabrica<TNFSeWClass, TNFSeW_RLZ>("TNFSeW_RLZ"),
    // The JSON layouts.
    Fabrica<TNFSeWClass, TNFSeW_Aspec>("TNFSeW_Aspec"),
    Fabrica<TNFSeWClass, TNFSeW_Bauhaus>("TNFSeW_Bauhaus"),
    Fabrica<TNFSeWClass, TNFSeW_eISS>("TNFSeW_eISS"),
    // IPM, SmarAPD and Agili.
    Fabrica<TNFSeWClass, TNFSeW_Agili>("TNFSeW_Agili"),
    Fabrica<TNFSeWClass, TNFSeW_IPM>("TNFSeW_IPM"),
    Fabrica<TNFSeWClass, TNFSeW_IPM101>("TNFSeW_IPM101"),
    Fabrica<TNFSeWClass, TNFSeW_SmarAPD>("TNFSeW_SmarAPD"),
};

constexpr TFabricaLeiaute<TNFSeRClass> kLeitores[] = {
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_PadraoNacional"),
    Fabrica<TNFSeRClass, TNFSeR_SpeedGovAPIPropria>("TNFSeR_SpeedGovAPIPropria"),
    // The shared reader under the provider's name.
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_BethaAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_ISSNetAPIPropria>("TNFSeR_ISSNetAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_SimplISSAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_TiplanAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_PronimAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_SilTecnologiaAPIPropria>("TNFSeR_SilTecnologiaAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_Centi202>("TNFSeR_Centi202"),
    Fabrica<TNFSeRClass, TNFSeR_RLZ>("TNFSeR_RLZ"),
    Fabrica<TNFSeRClass, TNFSeR_Tinus203>("TNFSeR_Tinus203"),
    // The JSON layouts.
    Fabrica<TNFSeRClass, TNFSeR_Aspec>("TNFSeR_Aspec"),
    Fabrica<TNFSeRClass, TNFSeR_Bauhaus>("TNFSeR_Bauhaus"),
    Fabrica<TNFSeRClass, TNFSeR_eISS>("TNFSeR_eISS"),
    // IPM, SmarAPD and Agili.
    Fabrica<TNFSeRClass, TNFSeR_Agili>("TNFSeR_Agili"),
    Fabrica<TNFSeRClass, TNFSeR_IPM>("TNFSeR_IPM"),
    Fabrica<TNFSeRClass, TNFSeR_IPM101>("TNFSeR_IPM101"),
    Fabrica<TNFSeRClass, TNFSeR_SmarAPD>("TNFSeR_SmarAPD"),
};

}  // namespace

std::unique_ptr<TNFSeWClass> CriarEscritorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeWClass>(kEscritores, AProvider, AClasse);
}

std::unique_ptr<TNFSeRClass> CriarLeitorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<TNFSeRClass>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
