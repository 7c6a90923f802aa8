/*
 * Writes and reads the provider's establishment, the taker and the taker's invoices for the event
 * of services rendered. GerarIdeEstabPrest writes its own fields and calls GerarIdeTomador before
 * closing its group, so the taker nests inside the establishment. LerDadosIni fills the same model
 * from flat INI sections through the same tables, then leaves invoices and processes to the base
 * class.
 */
#include "documents/reinf/events/vknReinfR2020.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2020 {

namespace {

using namespace campos;
using servicos::Valor;

// indObra is not among these rows: in this event it belongs to the taker, in kIdeTomador.
inline constexpr TDescricaoCampo<TideEstabPrest> kIdeEstabPrest[] = {
    Linha<TideEstabPrest>("tpInscEstabPrest", F::fcTexto, 1, 1, M,
                          Codigo<&TideEstabPrest::tpInscEstabPrest, TpInscReinfToStr, StrToTpInscReinf>(),
                          I::Codigo, "1"),
    Linha<TideEstabPrest>("nrInscEstabPrest", F::fcTexto, 1, 14, M, Membro<&TideEstabPrest::nrInscEstabPrest>()),
};

// In the XML's order, which is not the model's; a taker has no indCPRB.
using TTom = TideTomador;
// The taker is named by type and number, so nrInscTomador may have 1 to 14 characters, where a
// field for a CNPJ alone would be fixed at 14.
inline constexpr TDescricaoCampo<TTom> kIdeTomador[] = {
    Linha<TTom>("tpInscTomador", F::fcTexto, 1, 1, M,
                Codigo<&TTom::tpInscTomador, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TTom>("nrInscTomador", F::fcTexto, 1, 14, M, Membro<&TTom::nrInscTomador>()),
    Linha<TTom>("indObra", F::fcTexto, 1, 1, M, Codigo<&TTom::indObra, IndObraReinfToStr, StrToIndObraReinf>(),
                I::Codigo, "1"),
    Valor<&TTom::vlrTotalBruto>("vlrTotalBruto", M),
    Valor<&TTom::vlrTotalBaseRet>("vlrTotalBaseRet", M),
    Valor<&TTom::vlrTotalRetPrinc>("vlrTotalRetPrinc", M),
    Valor<&TTom::vlrTotalRetAdic>("vlrTotalRetAdic", O),
    Valor<&TTom::vlrTotalNRetPrinc>("vlrTotalNRetPrinc", O),
    Valor<&TTom::vlrTotalNRetAdic>("vlrTotalNRetAdic", O),
};

}  // namespace

void TevtServPrest::GerarIdeEstabPrest(const TideEstabPrest& AIde) {
  Gerador().GerarGrupo("ideEstabPrest");
  GerarCampos(Gerador(), AIde, kIdeEstabPrest);
  GerarIdeTomador(AIde.ideTomador);
  Gerador().GerarGrupo("/ideEstabPrest");
}

void TevtServPrest::GerarIdeTomador(const TideTomador& AIde) {
  Gerador().GerarGrupo("ideTomador");
  GerarCampos(Gerador(), AIde, kIdeTomador);
  // These lists belong to the taker and must be written before its group closes, or they would
  // land in the establishment.
  GerarNFs(AIde.nfs);
  GerarInfoProcRetPr(AIde.infoProcRetPr);
  GerarInfoProcRetAd(AIde.infoProcRetAd);
  Gerador().GerarGrupo("/ideTomador");
}

void TevtServPrest::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TideEstabPrest& estab = infoServPrest.ideEstabPrest;
  // A reference, so that the reads below fill infoServPrest; a copy would be lost on return.
  TideTomador& tomador = estab.ideTomador;
  LerCamposIni(AIni, "ideEstabPrest", estab, kIdeEstabPrest);
  LerCamposIni(AIni, "ideTomador", tomador, kIdeTomador);
  LerNotasProcessosIni(AIni, tomador.nfs, tomador.infoProcRetPr, tomador.infoProcRetAd);
}

}  // namespace vero::documents::reinf::r2020
