// Writer settings of the national-standard variants. The endNac/cPais
// switch of the SilTecnologia variant is read only by that class's own
// address writer, which declares it.

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_PadraoNacional;

constexpr auto kBethaAPIPropria = Juntar<W>(Ajuste<W, &W::PrefixoTag>("PrefixoTag", 0, "dps"));
constexpr auto kSimplISSAPIPropria = Juntar<W>(Ajuste<W, &W::TamMinSerieDPS>("TamMinSerieDPS", 5));
constexpr auto kSilTecnologiaAPIPropria =
    Juntar<W>(Ajuste<W, &TNFSeWClass::OcorrenciasnNFSe>("OcorrenciasnNFSe", -1));

constexpr TLinhaAjustes<W> kTabela[] = {
    {"TNFSeW_BethaAPIPropria", "", kBethaAPIPropria},
    {"TNFSeW_SimplISSAPIPropria", "", kSimplISSAPIPropria},
    {"TNFSeW_SilTecnologiaAPIPropria", "", kSilTecnologiaAPIPropria},
    {"TNFSeW_CittaAPIPropria", "", {}},
};

}  // namespace

std::span<const TLinhaAjustes<TNFSeW_PadraoNacional>> TabelaAjustesPadraoNacional() { return kTabela; }

void AplicarAjustesPadraoNacional(TNFSeW_PadraoNacional& AEscritor, std::string_view AClasse) {
  AplicarAjustesDaClasse<W>(AEscritor, TabelaAjustesPadraoNacional(), AClasse,
                            AEscritor.Provider.GetConfigGeral().Params);
}

std::unique_ptr<TNFSeW_PadraoNacional> CriarEscritorPadraoNacional(IVozuNFSeXProvider& AProvider,
                                                                   std::string_view AClasse) {
  return CriarEscritorAjustado<W>(AProvider, TabelaAjustesPadraoNacional(), AClasse);
}

}  // namespace vero::documents::nfse
