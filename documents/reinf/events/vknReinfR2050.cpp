/*
 * Writes the establishment of the sale event as XML and fills it from an INI file, with one field
 * table per level serving both directions. On writing, GerarIdeEstab opens the group and hands the
 * types of sale to GerarTipoCom, which calls GerarInfoProc inside each item. On reading,
 * LerDadosIni walks the same three levels and finds the nested process sections through the number
 * of the type of sale that owns them. Both directions work on the event's infoComProd.
 */
#include "documents/reinf/events/vknReinfR2050.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2050 {

namespace {

using namespace campos;

// GerarCampos takes the elements from these rows and LerCamposIni the keys, so renaming a row
// changes the XML and the INI form together. The totals are carried as given: nothing here sums
// tipoCom into them.
inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
    Linha<TideEstab>("vlrRecBrutaTotal", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrRecBrutaTotal>(), I::Numero),
    Linha<TideEstab>("vlrCPApur", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrCPApur>(), I::Numero),
    Linha<TideEstab>("vlrRatApur", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrRatApur>(), I::Numero),
    Linha<TideEstab>("vlrSenarApur", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrSenarApur>(), I::Numero),
    Linha<TideEstab>("vlrCPSuspTotal", F::fcDecimal2, 1, 14, O, Membro<&TideEstab::vlrCPSuspTotal>(), I::Numero),
    Linha<TideEstab>("vlrRatSuspTotal", F::fcDecimal2, 1, 14, O, Membro<&TideEstab::vlrRatSuspTotal>(), I::Numero),
    Linha<TideEstab>("vlrSenarSuspTotal", F::fcDecimal2, 1, 14, O, Membro<&TideEstab::vlrSenarSuspTotal>(),
                     I::Numero),
};

using TTipo = TtipoComCollectionItem;
// infoProc has no row, as a nested list is written and read by calls of its own after these
// fields.
inline constexpr TDescricaoCampo<TTipo> kTipoCom[] = {
    Linha<TTipo>("indCom", F::fcTexto, 1, 1, M, Codigo<&TTipo::indCom, IndComReinfToStr, StrToIndComReinf>(),
                 I::Codigo),
    Linha<TTipo>("vlrRecBruta", F::fcDecimal2, 1, 14, M, Membro<&TTipo::vlrRecBruta>(), I::Numero),
};
// Goes to GerarListaReinf beside the count, for the alert on a list too long. A limit of 4 fits
// the single digit of the section number.
constexpr int cLimiteTipoCom = 4;
constexpr int cDigitosTipoCom = 1;

using TProc = TinfoProcCollectionItem;
// tpProc is also the end key given to LerListaIni, so the two names must stay the same.
inline constexpr TDescricaoCampo<TProc> kInfoProc[] = {
    Linha<TProc>("tpProc", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProc, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProc", F::fcTexto, 1, 21, M, Membro<&TProc::nrProc>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrCPSusp", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrCPSusp>(), I::Numero),
    Linha<TProc>("vlrRatSusp", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrRatSusp>(), I::Numero),
    Linha<TProc>("vlrSenarSusp", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrSenarSusp>(), I::Numero),
};
// Counted per type of sale, not over the whole establishment.
constexpr int cLimiteInfoProc = 50;
constexpr int cDigitosInfoProc = 2;

}  // namespace

void TevtComProd::GerarIdeEstab() {
  const TideEstab& estab = infoComProd.ideEstab;
  Gerador().GerarGrupo("ideEstab");
  GerarCampos(Gerador(), estab, kIdeEstab);
  // Must stay before the closing tag, since tipoCom nests in ideEstab.
  GerarTipoCom(estab.tipoCom);
  Gerador().GerarGrupo("/ideEstab");
}

void TevtComProd::GerarTipoCom(const TtipoComCollection& ALista) {
  GerarListaReinf(*this, "tipoCom", ALista.Count(), cLimiteTipoCom, "Lista de Tipos de Comercialização", [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kTipoCom);
    // Runs inside the item's callback so that the processes land in their own tipoCom group, after
    // its fields.
    GerarInfoProc(ALista.GetItem(i)->infoProc);
  });
}

void TevtComProd::GerarInfoProc(const TinfoProcCollection& ALista) {
  GerarListaReinf(*this, "infoProc", ALista.Count(), cLimiteInfoProc, "Lista de Informações de Processos",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kInfoProc); });
}

// The establishment has its own section; infoComProd has none.
void TevtComProd::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TideEstab& estab = infoComProd.ideEstab;
  LerCamposIni(AIni, "ideEstab", estab, kIdeEstab);
  LerListaIni(AIni, "tipoCom", cDigitosTipoCom, "indCom", [&](const std::string& secao) {
    TTipo& tipo = *estab.tipoCom.New();
    LerCamposIni(AIni, secao, tipo, kTipoCom);
    // Count() is taken after New(), so it includes the current type: the first gives the base
    // infoProc1, the second infoProc2, each followed by two digits for the process. The match with
    // the section numbers relies on the list being empty before the read.
    LerListaIni(AIni, SecaoNumeradaIni("infoProc", estab.tipoCom.Count(), cDigitosTipoCom), cDigitosInfoProc,
                "tpProc", [&](const std::string& s) { LerCamposIni(AIni, s, *tipo.infoProc.New(), kInfoProc); });
  });
}

}  // namespace vero::documents::reinf::r2050
