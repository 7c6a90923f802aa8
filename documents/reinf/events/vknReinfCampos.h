#pragma once
// How the EFD-Reinf field tables are written down, and the tables of the
// groups every event shares. A row is the field's XML element (format,
// sizes, occurrence, version window) and, when the INI form has it, its key
// of the group's section (named like the element) with its kind and
// default.

#include <cstdint>
#include <string_view>

#include "documents/core/vknConversaoReinf.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::campos {

using F = TFormatoCampo;
using I = TTipoIni;

// Occurrences: written always (an empty value as an empty element and an
// alert), or left out when empty.
inline constexpr int16_t M = 1;
inline constexpr int16_t O = 0;

// Version windows compare by the order of the layouts.
constexpr double Desde(TVersaoReinf v) { return static_cast<double>(static_cast<int>(v)); }

// A row of both forms; without an INI kind the field has no key.
template <typename G>
constexpr TDescricaoCampo<G> Linha(std::string_view tag, TFormatoCampo formato, int16_t min, int16_t max,
                                   int16_t ocorrencias, TMembroCampo<G> membro, TTipoIni ini = I::Texto,
                                   std::string_view padrao = {}, bool comIni = true, double desde = 0) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Min = min;
  c.Max = max;
  c.Ocorrencias = ocorrencias;
  c.Membro = membro;
  c.VersaoMinima = desde;
  if (comIni) c.Ini = {tag, ini, padrao};
  return c;
}

// The same row from a layout on.
template <typename G>
constexpr TDescricaoCampo<G> Desde(TVersaoReinf v, TDescricaoCampo<G> c) {
  c.VersaoMinima = Desde(v);
  return c;
}

// A row the XML has and the INI form does not (a value the writer works out).
template <typename G>
constexpr TDescricaoCampo<G> SoXML(TDescricaoCampo<G> c) {
  c.Ini = {};
  return c;
}

// ======== the shared groups ========

// tpAmb comes from the component, not the model: its row has no member.
inline constexpr TDescricaoCampo<TIdeEvento> kIdeEvento[] = {
    SoXML(Linha<TIdeEvento>("tpAmb", F::fcTexto, 1, 1, M, {})),
    Linha<TIdeEvento>("procEmi", F::fcTexto, 1, 1, M,
                      Codigo<&TIdeEvento::procEmi, ProcEmiReinfToStr, StrToProcEmiReinf>(), I::Codigo, "1"),
    Linha<TIdeEvento>("verProc", F::fcTexto, 1, 20, M, Membro<&TIdeEvento::verProc>()),
};

inline constexpr TDescricaoCampo<TIdeEvento2> kIdeEvento2[] = {
    Linha<TIdeEvento2>("indRetif", F::fcTexto, 1, 1, M,
                       Codigo<&TIdeEvento2::indRetif, IndRetifReinfToStr, StrToIndRetifReinf>(), I::Codigo, "1"),
    Linha<TIdeEvento2>("nrRecibo", F::fcTexto, 1, 40, O, Membro<&TIdeEvento2::nrRecibo>()),
    Linha<TIdeEvento2>("perApur", F::fcTexto, 7, 7, M, Membro<&TIdeEvento2::perApur>()),
};

inline constexpr TDescricaoCampo<TIdeEvento3> kIdeEvento3[] = {
    Linha<TIdeEvento3>("indRetif", F::fcTexto, 1, 1, M,
                       Codigo<&TIdeEvento3::indRetif, IndRetifReinfToStr, StrToIndRetifReinf>(), I::Codigo, "1"),
    Linha<TIdeEvento3>("nrRecibo", F::fcTexto, 1, 40, O, Membro<&TIdeEvento3::nrRecibo>()),
    Linha<TIdeEvento3>("dtApuracao", F::fcData, 10, 10, M, Data<&TIdeEvento3::dtApuracao>(), I::Data, "0"),
};

// nrInsc's sizes and text depend on the contributor kind: the writer
// gives them (GerarIdeContri).
inline constexpr TDescricaoCampo<TInscricao> kIdeContri[] = {
    Linha<TInscricao>("tpInsc", F::fcTexto, 1, 1, M,
                      Codigo<&TInscricao::tpInsc, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TInscricao>("nrInsc", F::fcTexto, 8, 14, M, Membro<&TInscricao::nrInsc>()),
};

inline constexpr TDescricaoCampo<TinfoComplContri> kInfoComplContri[] = {
    Linha<TinfoComplContri>("natJur", F::fcTexto, 1, 4, O, Membro<&TinfoComplContri::natJur>()),
};

inline constexpr TDescricaoCampo<TidePeriodo> kIdePeriodo[] = {
    Linha<TidePeriodo>("iniValid", F::fcTexto, 7, 7, M, Membro<&TidePeriodo::iniValid>()),
    Linha<TidePeriodo>("fimValid", F::fcTexto, 7, 7, O, Membro<&TidePeriodo::fimValid>()),
};

}  // namespace vero::documents::reinf::campos
