// The ABRASF 1.00 layout classes by name: a class with code of its own is
// a row of these tables; a writer that only sets settings is its row of
// the settings table (ABRASFv1Ajustes.cpp) and needs none here.

#include <array>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Ajustes.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/Abaco/AbacoWriter.h"
#include "documents/nfse/layouts/Betha/BethaReader.h"
#include "documents/nfse/layouts/Betha/BethaWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/Giap/GiapWriter.h"
#include "documents/nfse/layouts/Ginfes/GinfesReader.h"
#include "documents/nfse/layouts/Ginfes/GinfesWriter.h"
#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaReader.h"
#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaWriter.h"
#include "documents/nfse/layouts/ISSIntel/ISSIntelWriter.h"
#include "documents/nfse/layouts/ISSNatal/ISSNatalWriter.h"
#include "documents/nfse/layouts/ISSSalvador/ISSSalvadorWriter.h"
#include "documents/nfse/layouts/MetropolisWeb/MetropolisWebWriter.h"
#include "documents/nfse/layouts/NFEletronica/NFEletronicaWriter.h"
#include "documents/nfse/layouts/NFSeBrasil/NFSeBrasilWriter.h"
#include "documents/nfse/layouts/Publica/PublicaWriter.h"
#include "documents/nfse/layouts/SpeedGov/SpeedGovWriter.h"
#include "documents/nfse/layouts/ISSNet/ISSNetReader.h"
#include "documents/nfse/layouts/ISSNet/ISSNetWriter.h"
#include "documents/nfse/layouts/SimplISS/SimplISSReader.h"
#include "documents/nfse/layouts/SimplISS/SimplISSWriter.h"
#include "documents/nfse/layouts/Thema/ThemaReader.h"
#include "documents/nfse/layouts/Thema/ThemaWriter.h"
#include "documents/nfse/layouts/Tinus/TinusWriter.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_ABRASFv1;
using R = TNFSeR_ABRASFv1;

constexpr TFabricaLeiaute<W> kEscritores[] = {
    Fabrica<W, TNFSeW_ABRASFv1>("TNFSeW_ABRASFv1"),
    Fabrica<W, TNFSeW_Giap101>("TNFSeW_Giap101"),
    Fabrica<W, TNFSeW_Ginfes>("TNFSeW_Ginfes"),
    Fabrica<W, TNFSeW_ISSFortaleza>("TNFSeW_ISSFortaleza"),
    Fabrica<W, TNFSeW_ISSIntel>("TNFSeW_ISSIntel"),
    Fabrica<W, TNFSeW_ISSNatal>("TNFSeW_ISSNatal"),
    Fabrica<W, TNFSeW_ISSSalvador>("TNFSeW_ISSSalvador"),
    Fabrica<W, TNFSeW_MetropolisWeb>("TNFSeW_MetropolisWeb"),
    Fabrica<W, TNFSeW_NFEletronica>("TNFSeW_NFEletronica"),
    Fabrica<W, TNFSeW_NFSeBrasil>("TNFSeW_NFSeBrasil"),
    Fabrica<W, TNFSeW_Publica>("TNFSeW_Publica"),
    Fabrica<W, TNFSeW_SpeedGov>("TNFSeW_SpeedGov"),
    Fabrica<W, TNFSeW_Betha>("TNFSeW_Betha"),
    Fabrica<W, TNFSeW_ISSNet>("TNFSeW_ISSNet"),
    Fabrica<W, TNFSeW_SimplISS>("TNFSeW_SimplISS"),
    Fabrica<W, TNFSeW_Abaco>("TNFSeW_Abaco"),
    Fabrica<W, TNFSeW_Thema>("TNFSeW_Thema"),
    Fabrica<W, TNFSeW_Tinus>("TNFSeW_Tinus"),
};

constexpr TFabricaLeiaute<R> kLeitores[] = {
    Fabrica<R, TNFSeR_ABRASFv1>("TNFSeR_ABRASFv1"),
    Fabrica<R, TNFSeR_Ginfes>("TNFSeR_Ginfes"),
    Fabrica<R, TNFSeR_BHISS>("TNFSeR_BHISS"),
    Fabrica<R, TNFSeR_ISSFortaleza>("TNFSeR_ISSFortaleza"),
    Fabrica<R, TNFSeR_ISSSalvador>("TNFSeR_ISSSalvador"),
    Fabrica<R, TNFSeR_MetropolisWeb>("TNFSeR_MetropolisWeb"),
    Fabrica<R, TNFSeR_NFEletronica>("TNFSeR_NFEletronica"),
    Fabrica<R, TNFSeR_NFSeBrasil>("TNFSeR_NFSeBrasil"),
    Fabrica<R, TNFSeR_Publica>("TNFSeR_Publica"),
    Fabrica<R, TNFSeR_SpeedGov>("TNFSeR_SpeedGov"),
    Fabrica<R, TNFSeR_Betha>("TNFSeR_Betha"),
    Fabrica<R, TNFSeR_ISSNet>("TNFSeR_ISSNet"),
    Fabrica<R, TNFSeR_SimplISS>("TNFSeR_SimplISS"),
    Fabrica<R, TNFSeR_Thema>("TNFSeR_Thema"),
};

}  // namespace

// The base writer needs no settings row; any other class has one.
std::unique_ptr<TNFSeW_ABRASFv1> CriarEscritorABRASFv1(IVozuNFSeXProvider& AProvider, std::string_view Classe) {
  if (Classe != "TNFSeW_ABRASFv1" && AjustesDaClasse(AjustesABRASFv1(), Classe) == nullptr) return nullptr;
  if (auto w = CriarPelaTabela<W>(kEscritores, AProvider, Classe)) return w;
  return TNFSeWClass::Criar<TNFSeW_ABRASFv1Ajustado>(AProvider, Classe);
}

// A reader name the table lacks reads as the family's own.
std::unique_ptr<TNFSeR_ABRASFv1> CriarLeitorABRASFv1(IVozuNFSeXProvider& AProvider, std::string_view Classe) {
  if (auto r = CriarPelaTabela<R>(kLeitores, AProvider, Classe)) return r;
  return TNFSeRClass::Criar<TNFSeR_ABRASFv1>(AProvider);
}

}  // namespace vero::documents::nfse
