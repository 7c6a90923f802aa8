// The own layouts: one row per class.

#include "documents/nfse/layouts/Proprios.h"

#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoReader.h"
#include "documents/nfse/layouts/AssessorPublico/AssessorPublicoWriter.h"
#include "documents/nfse/layouts/Conam/ConamReader.h"
#include "documents/nfse/layouts/Conam/ConamWriter.h"
#include "documents/nfse/layouts/DBSeller/DBSellerWriter.h"
#include "documents/nfse/layouts/Agili/AgiliReader.h"
#include "documents/nfse/layouts/Agili/AgiliWriter.h"
#include "documents/nfse/layouts/IPM/IPMReader.h"
#include "documents/nfse/layouts/IPM/IPMWriter.h"
#include "documents/nfse/layouts/SmarAPD/SmarAPDReader.h"
#include "documents/nfse/layouts/SmarAPD/SmarAPDWriter.h"
#include "documents/nfse/layouts/SigISSWeb/SigISSWebReader.h"
#include "documents/nfse/layouts/SigISSWeb/SigISSWebWriter.h"
#include "documents/nfse/layouts/Simple/SimpleReader.h"
#include "documents/nfse/layouts/Simple/SimpleWriter.h"
#include "documents/nfse/layouts/Smart4/Smart4Reader.h"
#include "documents/nfse/layouts/Smart4/Smart4Writer.h"
#include "documents/nfse/layouts/SoftPlan/SoftPlanReader.h"
#include "documents/nfse/layouts/SoftPlan/SoftPlanWriter.h"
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
#include "documents/nfse/layouts/EL/ELReader.h"
#include "documents/nfse/layouts/EL/ELWriter.h"
#include "documents/nfse/layouts/Infisc/InfiscReader.h"
#include "documents/nfse/layouts/Infisc/InfiscWriter.h"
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
#include "documents/nfse/layouts/CTA/CTAReader.h"
#include "documents/nfse/layouts/CTA/CTAWriter.h"
#include "documents/nfse/layouts/CTAConsult/CTAConsultReader.h"
#include "documents/nfse/layouts/CTAConsult/CTAConsultWriter.h"
#include "documents/nfse/layouts/Equiplano/EquiplanoReader.h"
#include "documents/nfse/layouts/Equiplano/EquiplanoWriter.h"
#include "documents/nfse/layouts/eGoverneISS/eGoverneISSReader.h"
#include "documents/nfse/layouts/eGoverneISS/eGoverneISSWriter.h"
#include "documents/nfse/layouts/RLZ/RLZWriter.h"
#include "documents/nfse/layouts/Tinus/TinusReader.h"
#include "documents/nfse/layouts/GeisWeb/GeisWebReader.h"
#include "documents/nfse/layouts/GeisWeb/GeisWebWriter.h"
#include "documents/nfse/layouts/Governa/GovernaReader.h"
#include "documents/nfse/layouts/Governa/GovernaWriter.h"
#include "documents/nfse/layouts/WebFisco/WebFiscoReader.h"
#include "documents/nfse/layouts/WebFisco/WebFiscoWriter.h"
#include "documents/nfse/layouts/ISSBarueri/ISSBarueriReader.h"
#include "documents/nfse/layouts/ISSBarueri/ISSBarueriWriter.h"
#include "documents/nfse/layouts/ISSCambe/ISSCambeReader.h"
#include "documents/nfse/layouts/ISSCambe/ISSCambeWriter.h"
#include "documents/nfse/layouts/ISSLencois/ISSLencoisReader.h"
#include "documents/nfse/layouts/ISSLencois/ISSLencoisWriter.h"
#include "documents/nfse/layouts/Giap/GiapReader.h"
#include "documents/nfse/layouts/Giap/GiapWriter.h"
#include "documents/nfse/layouts/Siappa/SiappaReader.h"
#include "documents/nfse/layouts/Siappa/SiappaWriter.h"
#include "documents/nfse/layouts/ISSMap/ISSMapReader.h"
#include "documents/nfse/layouts/ISSMap/ISSMapWriter.h"
#include "documents/nfse/layouts/Prescon/PresconReader.h"
#include "documents/nfse/layouts/Prescon/PresconWriter.h"
#include "documents/nfse/layouts/ISSCampinas/ISSCampinasWriter.h"
#include "documents/nfse/layouts/ISSDSF/ISSDSFReader.h"
#include "documents/nfse/layouts/ISSDSF/ISSDSFWriter.h"
#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaReader.h"
#include "documents/nfse/layouts/XTRTecnologia/XTRTecnologiaWriter.h"
#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloReader.h"
#include "documents/nfse/layouts/ISSSaoPaulo/ISSSaoPauloWriter.h"
#include "documents/nfse/layouts/SigISS/SigISSReader.h"
#include "documents/nfse/layouts/SigISS/SigISSWriter.h"

namespace vero::documents::nfse {

namespace {

// The writers by name. The string in a row is the key the lookup uses, and it need not match the
// class beside it: TNFSeW_PadraoNacional stands under its own name and under the Tiplan, Pronim,
// RLZ and EL APIPropria names, and TNFSeW_WebFisco also serves PriMax, Sam, Facundo and FGMaiss. A
// change to such a shared class therefore reaches each of those names; a provider that has to
// differ needs a class of its own in its row. The rows follow no alphabetical order, so a lookup
// must not assume one, and a key should stand only once.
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
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_RLZAPIPropria"),
    // The JSON layouts.
    Fabrica<TNFSeWClass, TNFSeW_Aspec>("TNFSeW_Aspec"),
    Fabrica<TNFSeWClass, TNFSeW_Bauhaus>("TNFSeW_Bauhaus"),
    Fabrica<TNFSeWClass, TNFSeW_eISS>("TNFSeW_eISS"),
    // EL and Infisc, and their national variants.
    Fabrica<TNFSeWClass, TNFSeW_EL>("TNFSeW_EL"),
    Fabrica<TNFSeWClass, TNFSeW_PadraoNacional>("TNFSeW_ELAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_Infisc>("TNFSeW_Infisc"),
    Fabrica<TNFSeWClass, TNFSeW_Infisc101>("TNFSeW_Infisc101"),
    Fabrica<TNFSeWClass, TNFSeW_InfiscAPIPropria>("TNFSeW_InfiscAPIPropria"),
    Fabrica<TNFSeWClass, TNFSeW_AssessorPublico>("TNFSeW_AssessorPublico"),
    Fabrica<TNFSeWClass, TNFSeW_Conam>("TNFSeW_Conam"),
    // The XML records.
    Fabrica<TNFSeWClass, TNFSeW_CTA200>("TNFSeW_CTA200"),
    Fabrica<TNFSeWClass, TNFSeW_CTAConsult>("TNFSeW_CTAConsult"),
    Fabrica<TNFSeWClass, TNFSeW_eGoverneISS>("TNFSeW_eGoverneISS"),
    Fabrica<TNFSeWClass, TNFSeW_Equiplano>("TNFSeW_Equiplano"),
    // IPM, SmarAPD and Agili.
    Fabrica<TNFSeWClass, TNFSeW_Agili>("TNFSeW_Agili"),
    Fabrica<TNFSeWClass, TNFSeW_IPM>("TNFSeW_IPM"),
    Fabrica<TNFSeWClass, TNFSeW_IPM101>("TNFSeW_IPM101"),
    Fabrica<TNFSeWClass, TNFSeW_SmarAPD>("TNFSeW_SmarAPD"),
    // SigISSWeb, Simple, Smart4 and SoftPlan.
    Fabrica<TNFSeWClass, TNFSeW_SigISSWeb>("TNFSeW_SigISSWeb"),
    Fabrica<TNFSeWClass, TNFSeW_Simple>("TNFSeW_Simple"),
    Fabrica<TNFSeWClass, TNFSeW_Smart4>("TNFSeW_Smart4"),
    Fabrica<TNFSeWClass, TNFSeW_SoftPlan>("TNFSeW_SoftPlan"),
    // GeisWeb, Governa, and WebFisco with both forms of its request.
    Fabrica<TNFSeWClass, TNFSeW_GeisWeb>("TNFSeW_GeisWeb"),
    Fabrica<TNFSeWClass, TNFSeW_Governa>("TNFSeW_Governa"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco>("TNFSeW_WebFisco"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco101>("TNFSeW_WebFisco101"),
    // PriMax, Sam, Facundo and FGMaiss write WebFisco's request unchanged.
    Fabrica<TNFSeWClass, TNFSeW_WebFisco>("TNFSeW_PriMax"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco101>("TNFSeW_PriMax101"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco>("TNFSeW_Sam"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco101>("TNFSeW_Sam101"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco>("TNFSeW_Facundo"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco101>("TNFSeW_Facundo101"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco>("TNFSeW_FGMaiss"),
    Fabrica<TNFSeWClass, TNFSeW_WebFisco101>("TNFSeW_FGMaiss101"),
    // ISSBarueri, ISSCambe and ISSLencois.
    Fabrica<TNFSeWClass, TNFSeW_ISSBarueri>("TNFSeW_ISSBarueri"),
    Fabrica<TNFSeWClass, TNFSeW_ISSCambe>("TNFSeW_ISSCambe"),
    Fabrica<TNFSeWClass, TNFSeW_ISSLencois>("TNFSeW_ISSLencois"),
    // Giap, Intertec on Giap's layout, and Siappa.
    Fabrica<TNFSeWClass, TNFSeW_Giap>("TNFSeW_Giap"),
    Fabrica<TNFSeWClass, TNFSeW_Giap>("TNFSeW_Intertec"),
    Fabrica<TNFSeWClass, TNFSeW_Siappa>("TNFSeW_Siappa"),
    // ISSMap, its values enciphered, and Prescon (JSON).
    Fabrica<TNFSeWClass, TNFSeW_ISSMap>("TNFSeW_ISSMap"),
    Fabrica<TNFSeWClass, TNFSeW_Prescon>("TNFSeW_Prescon"),
    // ISSDSF and ISSCampinas, one layout with the deduction kinds apart;
    // Siat writes it unchanged.
    Fabrica<TNFSeWClass, TNFSeW_ISSCampinas>("TNFSeW_ISSCampinas"),
    Fabrica<TNFSeWClass, TNFSeW_ISSDSF>("TNFSeW_ISSDSF"),
    Fabrica<TNFSeWClass, TNFSeW_ISSDSF>("TNFSeW_Siat"),
    // XTRTecnologia (JSON).
    Fabrica<TNFSeWClass, TNFSeW_XTRTecnologia>("TNFSeW_XTRTecnologia"),
    // ISSSaoPaulo, and SigISS (1.01 writes what the first writes).
    Fabrica<TNFSeWClass, TNFSeW_ISSSaoPaulo>("TNFSeW_ISSSaoPaulo"),
    Fabrica<TNFSeWClass, TNFSeW_SigISS>("TNFSeW_SigISS"),
    Fabrica<TNFSeWClass, TNFSeW_SigISS>("TNFSeW_SigISS101"),
    Fabrica<TNFSeWClass, TNFSeW_SigISS103>("TNFSeW_SigISS103"),
};

// The readers by name, not a mirror of the writers' table. Reading is shared more widely:
// TNFSeR_WebFisco serves ten names, both forms of five providers, where the writers need two
// classes, and TNFSeR_SigISS covers 103, which has a writer of its own. Betha, SimplISS and
// Digifred write through their own APIPropria classes but read through TNFSeR_PadraoNacional. Some
// names stand on one side only: Centi202 and Tinus203 have a reader row and no writer row, while
// Infisc101 and CittaAPIPropria have a writer row and no reader row. Check both tables when adding
// or renaming a layout.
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
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_RLZAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_Tinus203>("TNFSeR_Tinus203"),
    // Digifred's own API reads the national NFS-e it returns.
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_DigifredAPIPropria"),
    // The JSON layouts.
    Fabrica<TNFSeRClass, TNFSeR_Aspec>("TNFSeR_Aspec"),
    Fabrica<TNFSeRClass, TNFSeR_Bauhaus>("TNFSeR_Bauhaus"),
    Fabrica<TNFSeRClass, TNFSeR_eISS>("TNFSeR_eISS"),
    // EL and Infisc, and their national variants.
    Fabrica<TNFSeRClass, TNFSeR_EL>("TNFSeR_EL"),
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_ELAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_Infisc>("TNFSeR_Infisc"),
    Fabrica<TNFSeRClass, TNFSeR_PadraoNacional>("TNFSeR_InfiscAPIPropria"),
    Fabrica<TNFSeRClass, TNFSeR_AssessorPublico>("TNFSeR_AssessorPublico"),
    Fabrica<TNFSeRClass, TNFSeR_Conam>("TNFSeR_Conam"),
    // The XML records.
    Fabrica<TNFSeRClass, TNFSeR_CTA200>("TNFSeR_CTA200"),
    Fabrica<TNFSeRClass, TNFSeR_CTAConsult>("TNFSeR_CTAConsult"),
    Fabrica<TNFSeRClass, TNFSeR_eGoverneISS>("TNFSeR_eGoverneISS"),
    Fabrica<TNFSeRClass, TNFSeR_Equiplano>("TNFSeR_Equiplano"),
    // IPM, SmarAPD and Agili.
    Fabrica<TNFSeRClass, TNFSeR_Agili>("TNFSeR_Agili"),
    Fabrica<TNFSeRClass, TNFSeR_IPM>("TNFSeR_IPM"),
    Fabrica<TNFSeRClass, TNFSeR_IPM101>("TNFSeR_IPM101"),
    Fabrica<TNFSeRClass, TNFSeR_SmarAPD>("TNFSeR_SmarAPD"),
    // SigISSWeb, Simple, Smart4 and SoftPlan.
    Fabrica<TNFSeRClass, TNFSeR_SigISSWeb>("TNFSeR_SigISSWeb"),
    Fabrica<TNFSeRClass, TNFSeR_Simple>("TNFSeR_Simple"),
    Fabrica<TNFSeRClass, TNFSeR_Smart4>("TNFSeR_Smart4"),
    Fabrica<TNFSeRClass, TNFSeR_SoftPlan>("TNFSeR_SoftPlan"),
    // GeisWeb, Governa, and WebFisco with one reader for both forms.
    Fabrica<TNFSeRClass, TNFSeR_GeisWeb>("TNFSeR_GeisWeb"),
    Fabrica<TNFSeRClass, TNFSeR_Governa>("TNFSeR_Governa"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_WebFisco"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_WebFisco101"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_PriMax"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_PriMax101"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_Sam"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_Sam101"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_Facundo"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_Facundo101"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_FGMaiss"),
    Fabrica<TNFSeRClass, TNFSeR_WebFisco>("TNFSeR_FGMaiss101"),
    // ISSBarueri, ISSCambe and ISSLencois.
    Fabrica<TNFSeRClass, TNFSeR_ISSBarueri>("TNFSeR_ISSBarueri"),
    Fabrica<TNFSeRClass, TNFSeR_ISSCambe>("TNFSeR_ISSCambe"),
    Fabrica<TNFSeRClass, TNFSeR_ISSLencois>("TNFSeR_ISSLencois"),
    // Giap, Intertec on Giap's layout, and Siappa.
    Fabrica<TNFSeRClass, TNFSeR_Giap>("TNFSeR_Giap"),
    Fabrica<TNFSeRClass, TNFSeR_Giap>("TNFSeR_Intertec"),
    Fabrica<TNFSeRClass, TNFSeR_Siappa>("TNFSeR_Siappa"),
    // ISSMap, and Prescon (which reads XML).
    Fabrica<TNFSeRClass, TNFSeR_ISSMap>("TNFSeR_ISSMap"),
    Fabrica<TNFSeRClass, TNFSeR_Prescon>("TNFSeR_Prescon"),
    // ISSDSF, read unchanged by ISSCampinas and Siat.
    Fabrica<TNFSeRClass, TNFSeR_ISSDSF>("TNFSeR_ISSCampinas"),
    Fabrica<TNFSeRClass, TNFSeR_ISSDSF>("TNFSeR_ISSDSF"),
    Fabrica<TNFSeRClass, TNFSeR_ISSDSF>("TNFSeR_Siat"),
    // XTRTecnologia (JSON).
    Fabrica<TNFSeRClass, TNFSeR_XTRTecnologia>("TNFSeR_XTRTecnologia"),
    // ISSSaoPaulo, and SigISS with one reader for its three versions.
    Fabrica<TNFSeRClass, TNFSeR_ISSSaoPaulo>("TNFSeR_ISSSaoPaulo"),
    Fabrica<TNFSeRClass, TNFSeR_SigISS>("TNFSeR_SigISS"),
    Fabrica<TNFSeRClass, TNFSeR_SigISS>("TNFSeR_SigISS101"),
    Fabrica<TNFSeRClass, TNFSeR_SigISS>("TNFSeR_SigISS103"),
};

}  // namespace

// Turns a class name into a writer tied to the given provider. The caller owns the object and has
// to test for null before using it, since a name without a row is an ordinary outcome and not an
// exception. A new own-layout writer becomes reachable through here only once its header is
// included above and its row is in kEscritores.
std::unique_ptr<TNFSeWClass> CriarEscritorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  // The name picks the row and the row picks the class: "TNFSeW_Siat" gives a TNFSeW_ISSDSF, and
  // "TNFSeW_SigISS101" gives the same class as "TNFSeW_SigISS". The template argument fixes the
  // base type of the result, so callers work through the virtual methods of TNFSeWClass.
  return CriarPelaTabela<TNFSeWClass>(kEscritores, AProvider, AClasse);
}

// The counterpart for readers, with the same ownership and the same null for a name without a row.
// Success with a provider's writer name does not promise a reader here, so each of the two results
// has to be tested by itself.
std::unique_ptr<TNFSeRClass> CriarLeitorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  // The keys of this table start with "TNFSeR_", so a writer's name finds nothing in it.
  // "TNFSeR_ISSCampinas" gives a TNFSeR_ISSDSF, although the writers keep a separate class for
  // ISSCampinas.
  return CriarPelaTabela<TNFSeRClass>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
