// The ABRASF 2.0x layout classes by name. A writer that only sets
// settings is its row of the settings table (ABRASFv2Ajustes.cpp); a class
// with code of its own is a row of these tables, and its Configuracao runs
// the family's, then AplicarAjustesABRASFv2 with its name.

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/AjustesEscritorClasses.h"
#include "documents/nfse/layouts/BWSistemas/BWSistemasWriter.h"
#include "documents/nfse/layouts/Centi/CentiWriter.h"
#include "documents/nfse/layouts/Coplan/CoplanWriter.h"
#include "documents/nfse/layouts/DeISS/DeISSWriter.h"
#include "documents/nfse/layouts/EloTech/EloTechReader.h"
#include "documents/nfse/layouts/EloTech/EloTechWriter.h"
#include "documents/nfse/layouts/Etherium/EtheriumWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/Fisco/FiscoReader.h"
#include "documents/nfse/layouts/Futurize/FuturizeReader.h"
#include "documents/nfse/layouts/Futurize/FuturizeWriter.h"
#include "documents/nfse/layouts/GestaoISS/GestaoISSWriter.h"
#include "documents/nfse/layouts/Giss/GissReader.h"
#include "documents/nfse/layouts/Giss/GissWriter.h"
#include "documents/nfse/layouts/Tinus/TinusWriter.h"
#include "documents/nfse/layouts/fintelISS/fintelISSReader.h"
#include "documents/nfse/layouts/fintelISS/fintelISSWriter.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_ABRASFv2;
using R = TNFSeR_ABRASFv2;

// Turns the class name a provider is configured with into a reader or writer object. Two
// compile-time tables pair a name with a factory for a class that has code of its own, one table
// for each side. A reader name is looked up in its table alone. A writer name that finds no row
// here goes on to the settings table, where the name selects settings instead of a C++ type. The
// text in a row is the lookup key, so it has to match the configured name, however the C++ class
// is spelled.
constexpr TFabricaLeiaute<W> kEscritores[] = {
    Fabrica<W, TNFSeW_BWSistemas200>("TNFSeW_BWSistemas200"),
    Fabrica<W, TNFSeW_Centi202>("TNFSeW_Centi202"),
    Fabrica<W, TNFSeW_Coplan201>("TNFSeW_Coplan201"),
    Fabrica<W, TNFSeW_DeISS203>("TNFSeW_DeISS203"),
    Fabrica<W, TNFSeW_Elotech203>("TNFSeW_Elotech203"),
    Fabrica<W, TNFSeW_Etherium204>("TNFSeW_Etherium204"),
    Fabrica<W, TNFSeW_fintelISS200>("TNFSeW_fintelISS200"),
    Fabrica<W, TNFSeW_fintelISS202>("TNFSeW_fintelISS202"),
    Fabrica<W, TNFSeW_Futurize202>("TNFSeW_Futurize202"),
    Fabrica<W, TNFSeW_GestaoISS202>("TNFSeW_GestaoISS202"),
    Fabrica<W, TNFSeW_Giss204>("TNFSeW_Giss204"),
    Fabrica<W, TNFSeW_Tinus203>("TNFSeW_Tinus203"),
};

// The base reader has a row of its own here, because readers have no settings table to fall back
// on. A new reader class can be reached by name once it has a row.
constexpr TFabricaLeiaute<R> kLeitores[] = {
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_ABRASFv2"),
    Fabrica<R, TNFSeR_EloTech203>("TNFSeR_EloTech203"),
    Fabrica<R, TNFSeR_Fisco203>("TNFSeR_Fisco203"),
    Fabrica<R, TNFSeR_fintelISS202>("TNFSeR_fintelISS202"),
    Fabrica<R, TNFSeR_Futurize202>("TNFSeR_Futurize202"),
    Fabrica<R, TNFSeR_Giss204>("TNFSeR_Giss204"),
};

}  // namespace

std::unique_ptr<TNFSeW_ABRASFv2> CriarEscritorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  // Classes with code come first: a name with a row in kEscritores is answered here and the
  // settings table is not consulted for it.
  if (auto w = CriarPelaTabela<W>(kEscritores, AProvider, AClasse)) return w;
  return CriarEscritorAjustado<W>(AProvider, TabelaAjustesABRASFv2(), AClasse);
}

std::unique_ptr<TNFSeR_ABRASFv2> CriarLeitorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  // One lookup and no second step, so a caller has to be ready for null when the name has no row.
  return CriarPelaTabela<R>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
