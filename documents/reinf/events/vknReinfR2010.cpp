/*
 * Writes and reads the establishment, provider and invoice groups of the event for services taken.
 * In the XML they nest, idePrestServ inside ideEstabObra and the invoices and processes inside
 * idePrestServ, while the INI keeps the first two as separate sections. One table per group serves
 * both directions, and the invoice and process parts come from the base class.
 */
#include "documents/reinf/events/vknReinfR2010.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2010 {

namespace {

using namespace campos;
using servicos::Valor;

inline constexpr TDescricaoCampo<TideEstabObra> kIdeEstabObra[] = {
    Linha<TideEstabObra>("tpInscEstab", F::fcTexto, 1, 1, M,
                         Codigo<&TideEstabObra::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstabObra>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstabObra::nrInscEstab>()),
    Linha<TideEstabObra>("indObra", F::fcTexto, 1, 1, M,
                         Codigo<&TideEstabObra::indObra, IndObraReinfToStr, StrToIndObraReinf>(), I::Codigo, "1"),
};

// In the XML's order, which is not the model's.
using TPrest = TidePrestServ;
// vlrTotalBaseRet is the last amount in TidePrestServ but the second one here; sorting the rows to
// match the struct would reorder the XML elements.
inline constexpr TDescricaoCampo<TPrest> kIdePrestServ[] = {
    Linha<TPrest>("cnpjPrestador", F::fcTexto, 14, 14, M, Membro<&TPrest::cnpjPrestador>()),
    Valor<&TPrest::vlrTotalBruto>("vlrTotalBruto", M),
    Valor<&TPrest::vlrTotalBaseRet>("vlrTotalBaseRet", M),
    Valor<&TPrest::vlrTotalRetPrinc>("vlrTotalRetPrinc", M),
    Valor<&TPrest::vlrTotalRetAdic>("vlrTotalRetAdic", O),
    Valor<&TPrest::vlrTotalNRetPrinc>("vlrTotalNRetPrinc", O),
    Valor<&TPrest::vlrTotalNRetAdic>("vlrTotalNRetAdic", O),
    Linha<TPrest>("indCPRB", F::fcTexto, 1, 1, M, Codigo<&TPrest::indCPRB, IndCPRBReinfToStr, StrToIndCPRBReinf>(),
                  I::Codigo, "1"),
};

}  // namespace

void TevtServTom::GerarIdeEstabObra(const TideEstabObra& AIde) {
  Gerador().GerarGrupo("ideEstabObra");
  GerarCampos(Gerador(), AIde, kIdeEstabObra);
  // Called before the establishment's group closes, because the provider is its child element.
  GerarIdePrestServ(AIde.idePrestServ);
  Gerador().GerarGrupo("/ideEstabObra");
}

void TevtServTom::GerarIdePrestServ(const TidePrestServ& AIde) {
  Gerador().GerarGrupo("idePrestServ");
  GerarCampos(Gerador(), AIde, kIdePrestServ);
  // The invoices come first, then the two process lists, all after the provider's own fields and
  // still inside its group.
  GerarNFs(AIde.nfs);
  GerarInfoProcRetPr(AIde.infoProcRetPr);
  GerarInfoProcRetAd(AIde.infoProcRetAd);
  Gerador().GerarGrupo("/idePrestServ");
}

void TevtServTom::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TideEstabObra& estab = infoServTom.ideEstabObra;
  TidePrestServ& prest = estab.idePrestServ;
  LerCamposIni(AIni, "ideEstabObra", estab, kIdeEstabObra);
  LerCamposIni(AIni, "idePrestServ", prest, kIdePrestServ);
  // The three lists are passed one by one, so the base class can fill them without knowing
  // TidePrestServ.
  LerNotasProcessosIni(AIni, prest.nfs, prest.infoProcRetPr, prest.infoProcRetAd);
}

}  // namespace vero::documents::reinf::r2010
