/*
 * Writes and reads the closing event, taking the answers from one table of field rows, kInfoFech,
 * that gives each tag, its widths and the layouts carrying it. GerarGrupos puts the person
 * responsible before the answers, and GerarInfoFech narrows the table further by period.
 * LerDadosIni fills infoFech from slices of the same table.
 */
#include "documents/reinf/events/vknReinfR2099.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2099 {

namespace {

using namespace campos;

// The row up to (not including) a layout.
template <typename G>
constexpr TDescricaoCampo<G> Ate(TVersaoReinf v, TDescricaoCampo<G> c) {
  // The limit is the first layout without the row: given v1_05_01, the field is still there under
  // 1.05.00 and gone from 1.05.01 on.
  c.VersaoLimite = Desde(v);
  return c;
}

template <auto Campo>
constexpr TDescricaoCampo<TinfoFech> SimNao(std::string_view tag) {
  return Linha<TinfoFech>(tag, F::fcTexto, 1, 1, M, Codigo<Campo, SimNaoReinfToStr, StrToSimNaoReinf>(), I::Codigo,
                          "N");
}

// LerDadosIni cuts this table by first and last tag, so a row moved out of its slice is no longer
// read with it.
inline constexpr TDescricaoCampo<TinfoFech> kInfoFech[] = {
    SimNao<&TinfoFech::evtServTm>("evtServTm"),
    SimNao<&TinfoFech::evtServPr>("evtServPr"),
    SimNao<&TinfoFech::evtAssDespRec>("evtAssDespRec"),
    SimNao<&TinfoFech::evtAssDespRep>("evtAssDespRep"),
    SimNao<&TinfoFech::evtComProd>("evtComProd"),
    SimNao<&TinfoFech::evtCPRB>("evtCPRB"),
    Desde(TVersaoReinf::v1_05_00, SimNao<&TinfoFech::evtAquis>("evtAquis")),
    // Also only for a period up to 2018-10 (GerarInfoFech).
    Ate(TVersaoReinf::v1_05_01, SimNao<&TinfoFech::evtPgtos>("evtPgtos")),
    Ate(TVersaoReinf::v1_05_01,
        Linha<TinfoFech>("compSemMovto", F::fcTexto, 1, 7, O, Membro<&TinfoFech::compSemMovto>())),
};

// The payments of the older layouts close only periods up to October 2018.
constexpr std::string_view cUltimoPeriodoPgtos = "2018-10";

}  // namespace

void TevtFechaEvPer::GerarGrupos() {
  GerarIdeRespInf(ideRespInf);
  GerarInfoFech();
}

void TevtFechaEvPer::GerarInfoFech() {
  // Compared as text, byte by byte: an empty period qualifies.
  const bool pgtos = ideEvento.perApur <= cUltimoPeriodoPgtos;
  TContextoCampos contexto;
  contexto.Versao = Desde(VersaoDF);
  Gerador().GerarGrupo("infoFech");
  // With the "yyyy-mm" form text order is date order: "2018-10" keeps both rows, "2018-11" drops
  // them whatever the layout.
  GerarCampos(Gerador(), infoFech, kInfoFech, contexto, [pgtos](const TDescricaoCampo<TinfoFech>& c) {
    return pgtos || (c.Tag != "evtPgtos" && c.Tag != "compSemMovto");
  });
  Gerador().GerarGrupo("/infoFech");
}

void TevtFechaEvPer::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerIdeRespInfIni(AIni, ideRespInf);
  LerCamposIni(AIni, "infoFech", infoFech, Trecho(kInfoFech, "evtServTm", "evtCPRB"));
  constexpr const TDescricaoCampo<TinfoFech>& aquis = CampoDe(kInfoFech, "evtAquis");
  // When the layout has no evtAquis the key is not read, and the field keeps its value, cS in a
  // new record.
  if (NaVersao(aquis, Desde(VersaoDF))) LerCampoIni(AIni, "infoFech", infoFech, aquis);
  // Read whatever the layout; the writer decides.
  LerCamposIni(AIni, "infoFech", infoFech, Trecho(kInfoFech, "evtPgtos", "compSemMovto"));
}

}  // namespace vero::documents::reinf::r2099
