#pragma once
// A layout's own INI keys as key tables (VozuNFSeXIni.h): written by the
// writer's PrepararIni step into its sections, read by the reader after the
// common reading of the same text.

#include <functional>
#include <string_view>
#include <type_traits>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

template <typename G>
void GravarChavesIni(vero::rtl::TCustomIniFile& ini, std::string_view secao, const G& grupo,
                     IVozuNFSeXProvider& provedor, TTabelaIniNFSe<G> campos) {
  TContextoIni contexto;
  contexto.Provedor = &provedor;
  GravarCamposIniNFSe(ini, secao, GrupoIni(grupo, contexto), campos);
}

template <typename G>
void LerChavesIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, IVozuNFSeXProvider& provedor,
                  TTabelaIniNFSe<G> campos) {
  TContextoIni contexto;
  contexto.Provedor = &provedor;
  LerCamposIniNFSe(ini, secao, grupo, contexto, campos);
}

// The same, when the INI has the section; false, reading nothing, without.
template <typename G>
bool LerSecao(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, IVozuNFSeXProvider& provedor,
              std::type_identity_t<TTabelaIniNFSe<G>> campos) {
  if (!ini.SectionExists(secao)) return false;
  LerChavesIni(ini, secao, grupo, provedor, campos);
  return true;
}

// The common reading of the reader's text, then the layout's: Ler gets the
// same INI.
bool LerIniComLeiaute(TNFSeRClass& leitor, const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler);
// The same with the sections the layout reads by its own rules (Propria
// says which) left out of the common reading; Ler gets the whole INI.
bool LerIniComSecoesProprias(TNFSeRClass& leitor, const std::function<bool(std::string_view)>& Propria,
                             const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler);
// The sections of a layout's own INI form read into the note: each
// through the rows the note and the RPS share and, reading a note, the
// note's own rows.
class TSecoesIniNota {
 public:
  TSecoesIniNota(const vero::rtl::TCustomIniFile& ini, TNFSe& nota, IVozuNFSeXProvider& provedor, bool nfse)
      : ini_(ini), nota_(nota), nfse_(nfse) {
    contexto_.Provedor = &provedor;
  }

  // False, reading nothing, when the INI has no such section.
  bool operator()(std::string_view nome, TTabelaIniNFSe<TNFSe> ambos, TTabelaIniNFSe<TNFSe> daNota) const {
    if (!ini_.SectionExists(nome)) return false;
    LerCamposIniNFSe(ini_, nome, nota_, contexto_, ambos);
    if (nfse_) LerCamposIniNFSe(ini_, nome, nota_, contexto_, daNota);
    return true;
  }

  const TContextoIni& Contexto() const { return contexto_; }

 private:
  const vero::rtl::TCustomIniFile& ini_;
  TNFSe& nota_;
  bool nfse_;
  TContextoIni contexto_;
};

// Whether the section is base followed by a counter of at least `digitos`
// digits ("Parcelas01", "Parcelas100").
bool SecaoNumeradaDe(std::string_view secao, std::string_view base, int digitos);

// "." and "," both count as the separator, the last one being the decimal
// one; empty or no number reads as 0.
double NumeroOuZero(std::string_view texto);

namespace ini {

template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoNumeroOuZero() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(vero::rtl::FloatToStr(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = NumeroOuZero(x.AsString()); }};
}

// A regional date whose missing or unreadable text reads as the provider's
// present moment, time included.
template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDataOuAgora() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(vero::rtl::DateToStr(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = DataRegional(x.AsString(), Agora(v)); }};
}

// Read only: TextoParaDataHoraDef with 0.
template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDataHoraDef() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {nullptr, [](V& v, const TVariant& x) {
            C::Dono(*v.Grupo).*(C::Campo) = vero::foundation::TextoParaDataHoraDef(x.AsString(), 0);
          }};
}

}  // namespace ini

template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniNumeroOuZero(std::string_view chave) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoNumeroOuZero<Ms...>());
}

template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataOuAgora(std::string_view chave) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoDataOuAgora<Ms...>());
}

// A date and time only read, and only when the key holds a text.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataHoraDef(std::string_view chave) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoDataHoraDef<Ms...>(), {}, miLerSoNaoVazio);
}

}  // namespace vero::documents::nfse
