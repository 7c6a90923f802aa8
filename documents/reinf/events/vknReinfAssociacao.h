/*
 * Writes and reads the resource details and processes of the sports-association events through
 * templated field tables, so one row serves both the XML and the INI form of an event's own types.
 * The tables point at members by name, so a type passed in must have the members its table names,
 * or it does not compile. GerarInfoRecurso and GerarInfoProc write the two lists of a resource,
 * and LerListasRecursoIni fills the same two lists from sections whose names carry the resource's
 * number.
 */
#pragma once
// What the two sports-association events (resources received, resources
// passed on) share: the establishment's registration and, per resource,
// its details and its processes, written and read alike. Each event keeps
// its own group types; the tables take the type they describe.

#include <string>
#include <type_traits>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf::associacao {

// The resource list, numbered in 3 digits.
inline constexpr int cLimiteRecursos = 999;
inline constexpr int cDigitosRecursos = 3;
inline constexpr int cLimiteInfoRecurso = 999;
inline constexpr int cDigitosInfoRecurso = 3;
// Two digits number the processes from 01 to 99, so the INI numbering reaches beyond the limit of
// 50.
inline constexpr int cLimiteInfoProc = 50;
inline constexpr int cDigitosInfoProc = 2;

// A section without tpInscEstab falls back to code 1; nrInscEstab has no default.
template <typename E>
inline constexpr TDescricaoCampo<E> kIdeEstab[] = {
    campos::Linha<E>("tpInscEstab", campos::F::fcTexto, 1, 1, campos::M,
                     Codigo<&E::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), campos::I::Codigo, "1"),
    campos::Linha<E>("nrInscEstab", campos::F::fcTexto, 1, 14, campos::M, Membro<&E::nrInscEstab>()),
};

// Every row is M, so an empty description still gives an element, along with an alert. tpRepasse
// has no default: its key is also the one the reader looks for to recognise a detail section.
template <typename R>
inline constexpr TDescricaoCampo<R> kInfoRecurso[] = {
    campos::Linha<R>("tpRepasse", campos::F::fcTexto, 1, 1, campos::M,
                     Codigo<&R::tpRepasse, TpRepasseReinfToStr, StrToTpRepasseReinf>(), campos::I::Codigo),
    campos::Linha<R>("descRecurso", campos::F::fcTexto, 1, 20, campos::M, Membro<&R::descRecurso>()),
    campos::Linha<R>("vlrBruto", campos::F::fcDecimal2, 1, 14, campos::M, Membro<&R::vlrBruto>(),
                     campos::I::Numero),
    campos::Linha<R>("vlrRetApur", campos::F::fcDecimal2, 1, 14, campos::M, Membro<&R::vlrRetApur>(),
                     campos::I::Numero),
};

// codSusp is the only row left out of the XML when empty.
template <typename P>
inline constexpr TDescricaoCampo<P> kInfoProc[] = {
    campos::Linha<P>("tpProc", campos::F::fcTexto, 1, 1, campos::M,
                     Codigo<&P::tpProc, TpProcReinfToStr, StrToTpProcReinf>(), campos::I::Codigo),
    campos::Linha<P>("nrProc", campos::F::fcTexto, 1, 21, campos::M, Membro<&P::nrProc>()),
    campos::Linha<P>("codSusp", campos::F::fcTexto, 1, 14, campos::O, Membro<&P::codSusp>()),
    campos::Linha<P>("vlrNRet", campos::F::fcDecimal2, 1, 14, campos::M, Membro<&P::vlrNRet>(), campos::I::Numero),
};

template <typename TItem>
void GerarInfoRecurso(TReinfEvento& AEvento, const TListaReinf<TItem>& ALista) {
  GerarListaReinf(AEvento, "infoRecurso", ALista.Count(), cLimiteInfoRecurso, "Lista de Detalhamento de Recursos",
                  [&](int i) { GerarCampos(AEvento.Gerador(), *ALista.GetItem(i), kInfoRecurso<TItem>); });
}

template <typename TItem>
void GerarInfoProc(TReinfEvento& AEvento, const TListaReinf<TItem>& ALista) {
  GerarListaReinf(AEvento, "infoProc", ALista.Count(), cLimiteInfoProc, "Lista de Informações de Processos",
                  [&](int i) { GerarCampos(AEvento.Gerador(), *ALista.GetItem(i), kInfoProc<TItem>); });
}

// The details and processes of resource ANumero, read right after it:
// infoRecurso001001..., infoProc00101...
template <typename TRecurso>
void LerListasRecursoIni(const vero::rtl::TCustomIniFile& AIni, int64_t ANumero, TRecurso& ARecurso) {
  using TDetalhe = std::remove_pointer_t<decltype(ARecurso.infoRecurso.New())>;
  using TProc = std::remove_pointer_t<decltype(ARecurso.infoProc.New())>;
  // The resource's number goes into the base name and the detail's own number follows it: detail 1
  // of resource 2 is read from infoRecurso002001.
  LerListaIni(AIni, SecaoNumeradaIni("infoRecurso", ANumero, cDigitosRecursos), cDigitosInfoRecurso, "tpRepasse",
              [&](const std::string& secao) {
                // The item is made inside the callback, so the list grows only for a section that
                // was found.
                LerCamposIni(AIni, secao, *ARecurso.infoRecurso.New(), kInfoRecurso<TDetalhe>);
              });
  LerListaIni(AIni, SecaoNumeradaIni("infoProc", ANumero, cDigitosRecursos), cDigitosInfoProc, "tpProc",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *ARecurso.infoProc.New(), kInfoProc<TProc>); });
}

}  // namespace vero::documents::reinf::associacao
