// The ABRASF 2.0x layout classes by name. A writer that only sets
// settings is its row of the settings table (ABRASFv2Ajustes.cpp); a class
// with code of its own is a row of these tables, and its Configuracao runs
// the family's, then AplicarAjustesABRASFv2 with its name.

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/AjustesEscritorClasses.h"
#include "documents/nfse/layouts/DBSeller/DBSellerWriter.h"
#include "documents/nfse/layouts/FabricaLeiaute.h"
#include "documents/nfse/layouts/Sudoeste/SudoesteWriter.h"
#include "documents/nfse/layouts/Tecnos/TecnosReader.h"
#include "documents/nfse/layouts/Tecnos/TecnosWriter.h"
#include "documents/nfse/layouts/VersaTecnologia/VersaTecnologiaWriter.h"
#include "documents/nfse/layouts/Virtual/VirtualWriter.h"
#include "documents/nfse/layouts/Betha/BethaWriter.h"
#include "documents/nfse/layouts/GovDigital/GovDigitalWriter.h"
#include "documents/nfse/layouts/ISSNet/ISSNetReader.h"
#include "documents/nfse/layouts/ISSNet/ISSNetWriter.h"
#include "documents/nfse/layouts/Pequenos/EscritoresPequenos.h"
#include "documents/nfse/layouts/Pequenos/LeitoresPequenos.h"
#include "documents/nfse/layouts/SigCorp/SigCorpReader.h"
#include "documents/nfse/layouts/Pronim/PronimWriter.h"
#include "documents/nfse/layouts/SigCorp/SigCorpWriter.h"
#include "documents/nfse/layouts/SimplISS/SimplISSReader.h"
#include "documents/nfse/layouts/Tiplan/TiplanWriter.h"
#include "documents/nfse/layouts/WebISS/WebISSWriter.h"
#include "documents/nfse/layouts/iiBrasil/iiBrasilWriter.h"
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
#include "documents/nfse/layouts/Infisc/InfiscWriter.h"
#include "documents/nfse/layouts/Tinus/TinusWriter.h"
#include "documents/nfse/layouts/fintelISS/fintelISSReader.h"
#include "documents/nfse/layouts/fintelISS/fintelISSWriter.h"
#include "documents/nfse/layouts/IPM/IPMReader.h"
#include "documents/nfse/layouts/IPM/IPMWriter.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_ABRASFv2;
using R = TNFSeR_ABRASFv2;

constexpr TFabricaLeiaute<W> kEscritores[] = {
    Fabrica<W, TNFSeW_DBSeller204>("TNFSeW_DBSeller204"),
    Fabrica<W, TNFSeW_Sudoeste302>("TNFSeW_Sudoeste302"),
    Fabrica<W, TNFSeW_Tecnos201>("TNFSeW_Tecnos201"),
    Fabrica<W, TNFSeW_VersaTecnologia201>("TNFSeW_VersaTecnologia201"),
    Fabrica<W, TNFSeW_VersaTecnologia204>("TNFSeW_VersaTecnologia204"),
    Fabrica<W, TNFSeW_Virtual202>("TNFSeW_Virtual202"),
    Fabrica<W, TNFSeW_Betha202>("TNFSeW_Betha202"),
    Fabrica<W, TNFSeW_GovDigital200>("TNFSeW_GovDigital200"),
    Fabrica<W, TNFSeW_GovDigital201>("TNFSeW_GovDigital201"),
    Fabrica<W, TNFSeW_ISSNet204>("TNFSeW_ISSNet204"),
    Fabrica<W, TNFSeW_SigCorp204>("TNFSeW_SigCorp204"),
    Fabrica<W, TNFSeW_iiBrasil204>("TNFSeW_iiBrasil204"),
    Fabrica<W, TNFSeW_HM2203>("TNFSeW_HM2203"),
    Fabrica<W, TNFSeW_ISSe201>("TNFSeW_ISSe201"),
    Fabrica<W, TNFSeW_ISSGoiania200>("TNFSeW_ISSGoiania200"),
    Fabrica<W, TNFSeW_MegaSoft200>("TNFSeW_MegaSoft200"),
    Fabrica<W, TNFSeW_ModernizacaoPublica202>("TNFSeW_ModernizacaoPublica202"),
    Fabrica<W, TNFSeW_PRODAUB204>("TNFSeW_PRODAUB204"),
    Fabrica<W, TNFSeW_Saatri201>("TNFSeW_Saatri201"),
    Fabrica<W, TNFSeW_Saatri203>("TNFSeW_Saatri203"),
    Fabrica<W, TNFSeW_SafeWeb200>("TNFSeW_SafeWeb200"),
    Fabrica<W, TNFSeW_SisPMJP202>("TNFSeW_SisPMJP202"),
    Fabrica<W, TNFSeW_Tiplan203>("TNFSeW_Tiplan203"),
    Fabrica<W, TNFSeW_WebISS202>("TNFSeW_WebISS202"),
    Fabrica<W, TNFSeW_Pronim202>("TNFSeW_Pronim202"),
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
    Fabrica<W, TNFSeW_Infisc201>("TNFSeW_Infisc201"),
    // IPM and SmarAPD.
    Fabrica<W, TNFSeW_IPM204>("TNFSeW_IPM204"),
};

constexpr TFabricaLeiaute<R> kLeitores[] = {
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_ABRASFv2"),
    Fabrica<R, TNFSeR_Tecnos201>("TNFSeR_Tecnos201"),
    // TcheInfo reads the shared layout.
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_TcheInfo204"),
    // The shared reader under the provider's name.
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Betha202"),
    // Its rooms' INI sections are the common reader's.
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_iiBrasil204"),
    Fabrica<R, TNFSeR_ISSNet204>("TNFSeR_ISSNet204"),
    Fabrica<R, TNFSeR_SigCorp203>("TNFSeR_SigCorp203"),
    Fabrica<R, TNFSeR_SigCorp204>("TNFSeR_SigCorp204"),
    Fabrica<R, TNFSeR_HM2203>("TNFSeR_HM2203"),
    Fabrica<R, TNFSeR_ISSe201>("TNFSeR_ISSe201"),
    Fabrica<R, TNFSeR_ISSGoiania200>("TNFSeR_ISSGoiania200"),
    Fabrica<R, TNFSeR_Libre204>("TNFSeR_Libre204"),
    Fabrica<R, TNFSeR_SiapNet200>("TNFSeR_SiapNet200"),
    Fabrica<R, TNFSeR_Sistemas4R200>("TNFSeR_Sistemas4R200"),
    Fabrica<R, TNFSeR_SimplISS203>("TNFSeR_SimplISS203"),
    Fabrica<R, TNFSeR_WebISS202>("TNFSeR_WebISS202"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Tiplan203"),
    // ISSDSF and ISSCampinas 2.03 read the shared layout.
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_ISSCampinas203"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_ISSDSF203"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Abaco204"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Pronim202"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_SilTecnologia203"),
    Fabrica<R, TNFSeR_EloTech203>("TNFSeR_EloTech203"),
    Fabrica<R, TNFSeR_Fisco203>("TNFSeR_Fisco203"),
    Fabrica<R, TNFSeR_fintelISS202>("TNFSeR_fintelISS202"),
    Fabrica<R, TNFSeR_Futurize202>("TNFSeR_Futurize202"),
    Fabrica<R, TNFSeR_Giss204>("TNFSeR_Giss204"),
    // The shared reader under EL's and Infisc's names.
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_EL204"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Infisc201"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_Infisc203"),
    // IPM and SmarAPD.
    Fabrica<R, TNFSeR_IPM204>("TNFSeR_IPM204"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_SmarAPD203"),
    Fabrica<R, TNFSeR_ABRASFv2>("TNFSeR_SmarAPD204"),
};

}  // namespace

std::unique_ptr<TNFSeW_ABRASFv2> CriarEscritorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  if (auto w = CriarPelaTabela<W>(kEscritores, AProvider, AClasse)) return w;
  return CriarEscritorAjustado<W>(AProvider, TabelaAjustesABRASFv2(), AClasse);
}

std::unique_ptr<TNFSeR_ABRASFv2> CriarLeitorABRASFv2(IVozuNFSeXProvider& AProvider, std::string_view AClasse) {
  return CriarPelaTabela<R>(kLeitores, AProvider, AClasse);
}

}  // namespace vero::documents::nfse
