#pragma once
// The value formats of the NFS-e INI layout as rows of the shared field
// description. A row's group is a TGrupoIni: the note's group together with
// the context of the call (the provider, whose code texts and line-break
// marker some keys use, and the writer's options), so one table serves the
// writer and the reader and a row can reach the provider without code of
// its own.
//
// Formats (each builder takes the path of members down to the field):
//   IniTexto, IniInteiro, IniDecimal ("." and "," read), IniDecimalRegional,
//   IniData, IniDataRegional, IniDataHora, IniDataHoraRegional, IniBooleano,
//   IniCodigo<ToStr, StrTo> (the enumeration's code texts),
//   IniProvedor<&IVozuNFSeXProvider::XToStr, &IVozuNFSeXProvider::StrToX>
//   (the provider's code texts) and IniMarcador (CR LF as the provider's
//   line-break marker).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

// What every row of a call sees besides its group.
struct TContextoIni {
  IVozuNFSeXProvider* Provedor = nullptr;
  // The writer's options (false while reading).
  bool GerarTodasSecoes = false;
  bool Documentar = false;
};

// A group of the note as the rows see it. The writer hands its groups in
// read-only; only the reader's rows assign.
template <typename G>
struct TGrupoIni {
  G* Grupo = nullptr;
  const TContextoIni* Contexto = nullptr;
  IVozuNFSeXProvider& Provedor() const { return *Contexto->Provedor; }
};

template <typename G>
TGrupoIni<G> GrupoIni(const G& g, const TContextoIni& c) {
  return {const_cast<G*>(&g), &c};
}

template <typename G>
using TCampoIniNFSe = TDescricaoCampo<TGrupoIni<G>>;
template <typename G>
using TTabelaIniNFSe = std::span<const TCampoIniNFSe<G>>;

// The provider's line-break marker (";" when the provider sets none).
std::string MarcadorQuebra(IVozuNFSeXProvider& p);
// CR LF as the marker, and back.
std::string TrocarQuebraDeLinha(IVozuNFSeXProvider& p, std::string_view texto);
std::string DesfazerQuebraDeLinha(IVozuNFSeXProvider& p, std::string_view texto);
// The State's IBGE code; an empty or unknown abbreviation raises the run
// time's integer conversion error.
int32_t UFparaCodigoUFNFSe(std::string_view uf);
// base + n padded with zeros to the digits; a longer number in full.
std::string NomeSecaoNumerada(std::string_view base, int n, int digitos);
// Number of decimal digits of n (999: 3).
int DigitosDe(int n);
// Whether the text holds a character other than blanks and control
// characters.
bool TemConteudo(std::string_view texto);
// Regional parsers: the pinned settings first, then "." as separator.
double DecimalRegional(std::string_view texto);
vero::rtl::TDateTime DataRegional(std::string_view texto, vero::rtl::TDateTime padrao);
vero::rtl::TDateTime DataHoraRegional(std::string_view texto, vero::rtl::TDateTime padrao);

namespace ini {

template <auto... Ms>
struct TCaminho;
template <auto M>
struct TCaminho<M> {
  using Raiz = descricao::GrupoDe<M>;
  static constexpr auto Campo = M;
  template <typename G>
  static G& Dono(G& g) {
    return g;
  }
};
template <auto M, auto N, auto... Ms>
struct TCaminho<M, N, Ms...> {
  using Raiz = descricao::GrupoDe<M>;
  static constexpr auto Campo = TCaminho<N, Ms...>::Campo;
  template <typename G>
  static auto& Dono(G& g) {
    return TCaminho<N, Ms...>::Dono(g.*M);
  }
};

template <auto... Ms>
using RaizDe = typename TCaminho<Ms...>::Raiz;
template <auto... Ms>
using TGrupoDe = TGrupoIni<RaizDe<Ms...>>;

// Now and today as the provider's component tells them.
template <typename G>
vero::rtl::TDateTime Agora(const TGrupoIni<G>& v) {
  return v.Contexto != nullptr && v.Contexto->Provedor != nullptr ? v.Contexto->Provedor->Agora() : vero::rtl::Now();
}
template <typename G>
vero::rtl::TDateTime Hoje(const TGrupoIni<G>& v) {
  return vero::rtl::DateOf(Agora(v));
}

// Member through the path, by its type (core Membro).
template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> Acesso() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) { return Membro<C::Campo>().Valor(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo))); },
          [](V& v, const TVariant& x) { Membro<C::Campo>().Atribuir(C::Dono(*v.Grupo), x); }};
}

template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoData() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) { return Data<C::Campo>().Valor(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo))); },
          [](V& v, const TVariant& x) { Data<C::Campo>().Atribuir(C::Dono(*v.Grupo), x); }};
}

template <auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoCodigo() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return Codigo<C::Campo, ParaTexto, DeTexto>().Valor(
                C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)));
          },
          [](V& v, const TVariant& x) { Codigo<C::Campo, ParaTexto, DeTexto>().Atribuir(C::Dono(*v.Grupo), x); }};
}

template <auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoProvedor() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            const auto& campo = C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo);
            return TVariant((v.Provedor().*ParaTexto)(campo));
          },
          [](V& v, const TVariant& x) {
            bool ok = false;
            C::Dono(*v.Grupo).*(C::Campo) = (v.Provedor().*DeTexto)(ok, x.AsString());
          }};
}

template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoMarcador() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(TrocarQuebraDeLinha(v.Provedor(), C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = DesfazerQuebraDeLinha(v.Provedor(), x.AsString()); }};
}

template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDecimalRegional() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(vero::rtl::FloatToStr(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = DecimalRegional(x.AsString()); }};
}

template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDataHoraRegional() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(vero::rtl::DateTimeToStr(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = DataHoraRegional(x.AsString(), 0); }};
}

// A regional date whose missing or unreadable text reads as today.
template <auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDataOuHoje() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            return TVariant(vero::rtl::DateToStr(C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo)));
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = DataRegional(x.AsString(), Hoje(v)); }};
}

// A date the writer gives as today (or now) when it is not later than 0.
template <bool ComHora, auto... Ms>
constexpr TMembroCampo<TGrupoDe<Ms...>> AcessoDataOuAgoraAoGravar() {
  using C = TCaminho<Ms...>;
  using V = TGrupoDe<Ms...>;
  return {[](const V& v) {
            vero::rtl::TDateTime d = C::Dono(*static_cast<const RaizDe<Ms...>*>(v.Grupo)).*(C::Campo);
            if (d <= 0) d = ComHora ? Agora(v) : Hoje(v);
            return TVariant::DataHora(d);
          },
          [](V& v, const TVariant& x) { C::Dono(*v.Grupo).*(C::Campo) = x.AsDateTime(); }};
}

}  // namespace ini

// Row conditions see the group and the call.
template <typename G>
using TQuandoIni = bool (*)(const TGrupoIni<G>&);

// ---- the formats ----
// Marks are the core's (miSoLeitura: not written; miSoEscrita: not read;
// miLerSoNaoVazio: read only when non-empty).

template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniTexto(std::string_view chave, uint8_t marcas = 0,
                                                     std::string_view padrao = {},
                                                     TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::Acesso<Ms...>(), padrao, marcas, {}, quando);
}

template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniInteiro(std::string_view chave, uint8_t marcas = 0,
                                                       TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Inteiro, ini::Acesso<Ms...>(), "0", marcas, {}, quando);
}

// "." and "," read (the last one is the separator); a text that is no
// number raises the run time's conversion error.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDecimal(std::string_view chave, uint8_t marcas = 0,
                                                       TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Numero, ini::Acesso<Ms...>(), {}, marcas, {}, quando);
}

// Empty or unreadable reads as 0.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDecimalRegional(std::string_view chave, uint8_t marcas = 0,
                                                               TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoDecimalRegional<Ms...>(), {}, marcas,
                                        {}, quando);
}

// dd/mm/yyyy; empty or missing reads as 0, an unreadable text fails.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniData(std::string_view chave, uint8_t marcas = 0,
                                                    TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Data, ini::AcessoData<Ms...>(), {}, marcas, {}, quando);
}

// dd/mm/yyyy; missing or unreadable reads as 0.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataRegional(std::string_view chave, uint8_t marcas = 0,
                                                            TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::DataOuZero, ini::AcessoData<Ms...>(), {}, marcas, {},
                                        quando);
}

// dd/mm/yyyy; missing or unreadable reads as today.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataRegionalOuHoje(std::string_view chave, uint8_t marcas = 0,
                                                                  TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoDataOuHoje<Ms...>(), {}, marcas, {},
                                        quando);
}

// dd/mm/yyyy hh:nn:ss, the time left out at midnight; read as IniData.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataHora(std::string_view chave, uint8_t marcas = 0,
                                                        TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::DataHora, ini::AcessoData<Ms...>(), {}, marcas, {},
                                        quando);
}

// Written as IniDataHora; missing or unreadable reads as 0.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataHoraRegional(std::string_view chave, uint8_t marcas = 0,
                                                                TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoDataHoraRegional<Ms...>(), {}, marcas,
                                        {}, quando);
}

// IniData / IniDataHora whose writer gives today / now for a date not
// later than 0.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataOuHoje(std::string_view chave, uint8_t marcas = 0) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Data, ini::AcessoDataOuAgoraAoGravar<false, Ms...>(), {},
                                        marcas);
}
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataHoraOuAgora(std::string_view chave, uint8_t marcas = 0) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::DataHora, ini::AcessoDataOuAgoraAoGravar<true, Ms...>(),
                                        {}, marcas);
}

// "1"/"0"; empty or missing reads as the default.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniBooleano(std::string_view chave, std::string_view padrao,
                                                        uint8_t marcas = 0,
                                                        TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Booleano, ini::Acesso<Ms...>(), padrao,
                                        static_cast<uint8_t>(marcas | miVazioEhPadrao), {}, quando);
}

// The enumeration's code text; a missing key reads the default text (none:
// the converter gets an empty text).
template <auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniCodigo(std::string_view chave, std::string_view padrao = {},
                                                      uint8_t marcas = 0,
                                                      TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Codigo, ini::AcessoCodigo<ParaTexto, DeTexto, Ms...>(),
                                        padrao, marcas, {}, quando);
}

// The provider's code text.
template <auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniProvedor(std::string_view chave, std::string_view padrao = {},
                                                        uint8_t marcas = 0,
                                                        TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Codigo,
                                        ini::AcessoProvedor<ParaTexto, DeTexto, Ms...>(), padrao, marcas, {},
                                        quando);
}

// Text whose line breaks travel as the provider's marker.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniMarcador(std::string_view chave, uint8_t marcas = 0,
                                                        TQuandoIni<ini::RaizDe<Ms...>> quando = nullptr) {
  return CampoIni<ini::TGrupoDe<Ms...>>(chave, TTipoIni::Texto, ini::AcessoMarcador<Ms...>(), {}, marcas, {},
                                        quando);
}

// A documentation comment ("; " + text) written before the key of the row
// at position Antes of a section's table.
struct TExplicacaoIni {
  size_t Antes = 0;
  int Numero = 1;
  std::string_view Texto{};
};

// One section of the layout: its rows, and, for an optional one, the text
// of its documentation comment and the test that makes the writer write
// its keys (GerarTodasSecoes writes them anyway).
template <typename G>
struct TSecaoIni {
  std::string_view Nome{};
  TTabelaIniNFSe<G> Campos{};
  std::string_view Opcional{};
  bool (*Quando)(const G&) = nullptr;
  std::span<const TExplicacaoIni> Explicacoes{};
};

// The rows the writer writes, in table order, with the explanations before
// the rows they precede.
template <typename G>
void GravarCamposIniNFSe(vero::rtl::TCustomIniFile& ini, std::string_view secao, const TGrupoIni<G>& grupo,
                         TTabelaIniNFSe<G> campos, std::span<const TExplicacaoIni> explicacoes = {}) {
  for (size_t i = 0; i < campos.size(); ++i) {
    if (grupo.Contexto->Documentar)
      for (const TExplicacaoIni& e : explicacoes)
        if (e.Antes == i) ini.WriteString(secao, "VozuDocF" + std::to_string(e.Numero), e.Texto);
    const TCampoIniNFSe<G>& c = campos[i];
    const TCampoIni<TGrupoIni<G>>& k = c.Ini;
    if (k.Chaves.empty() || (k.Marcas & miSoLeitura) != 0 || c.Membro.Valor == nullptr) continue;
    if (k.Quando != nullptr && !k.Quando(grupo)) continue;
    ini.WriteString(secao, ChaveGravadaIni(k.Chaves, k.Gravada), TextoIni(k.Tipo, c.Membro.Valor(grupo)));
  }
}

// The rows the reader reads, in table order.
template <typename G>
void LerCamposIniNFSe(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo,
                      const TContextoIni& contexto, TTabelaIniNFSe<G> campos) {
  TGrupoIni<G> v{&grupo, &contexto};
  LerCamposIni(ini, secao, v, campos);
}

}  // namespace vero::documents::nfse
