#pragma once
// A SOAP body as one table of rows walked in order: fields on the shared
// field description, each with the condition it is written under; groups
// opened and closed by rows of their own (a group whose condition says no
// is left out whole, its rows with it); and, for what no row can say, a
// row that runs a piece of code in its place.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Gerador.h"

namespace vero::boleto::ws {

enum class TTipoLinhaSOAP : uint8_t { Campo, Grupo, FimGrupo, Codigo };

template <typename G>
struct TLinhaSOAP {
  // The field (or the group's tag for a group's rows).
  vero::documents::TDescricaoCampo<G> Campo{};
  // Null: always.
  bool (*Quando)(const G&) = nullptr;
  TTipoLinhaSOAP Tipo = TTipoLinhaSOAP::Campo;
  void (*Gerar)(vero::documents::TGerador&, const G&) = nullptr;
};

template <typename G>
constexpr TLinhaSOAP<G> CampoSOAP(std::string_view Tag, vero::documents::TFormatoCampo Formato, int16_t Min,
                                  int16_t Max, int16_t Ocorrencias, vero::documents::TVariant (*Valor)(const G&),
                                  bool (*Quando)(const G&) = nullptr) {
  TLinhaSOAP<G> l;
  l.Campo.Tag = Tag;
  l.Campo.Formato = Formato;
  l.Campo.Min = Min;
  l.Campo.Max = Max;
  l.Campo.Ocorrencias = Ocorrencias;
  l.Campo.Membro.Valor = Valor;
  l.Quando = Quando;
  return l;
}

template <typename G>
constexpr TLinhaSOAP<G> GrupoSOAP(std::string_view Tag, bool (*Quando)(const G&) = nullptr) {
  TLinhaSOAP<G> l;
  l.Campo.Tag = Tag;
  l.Quando = Quando;
  l.Tipo = TTipoLinhaSOAP::Grupo;
  return l;
}

template <typename G>
constexpr TLinhaSOAP<G> FimGrupoSOAP(std::string_view Tag) {
  TLinhaSOAP<G> l;
  l.Campo.Tag = Tag;
  l.Tipo = TTipoLinhaSOAP::FimGrupo;
  return l;
}

template <typename G>
constexpr TLinhaSOAP<G> CodigoSOAP(void (*Gerar)(vero::documents::TGerador&, const G&),
                                   bool (*Quando)(const G&) = nullptr) {
  TLinhaSOAP<G> l;
  l.Quando = Quando;
  l.Tipo = TTipoLinhaSOAP::Codigo;
  l.Gerar = Gerar;
  return l;
}

// The rows in order; a group left out skips to its own closing row.
template <typename G>
void GerarLinhasSOAP(vero::documents::TGerador& g, const G& grupo,
                     std::type_identity_t<std::span<const TLinhaSOAP<G>>> linhas) {
  for (size_t i = 0; i < linhas.size(); ++i) {
    const TLinhaSOAP<G>& l = linhas[i];
    const vero::documents::TDescricaoCampo<G>& c = l.Campo;
    const bool escreve = l.Quando == nullptr || l.Quando(grupo);
    switch (l.Tipo) {
      case TTipoLinhaSOAP::Campo:
        if (escreve)
          g.GerarCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, c.Membro.Valor(grupo), c.Descricao);
        break;
      case TTipoLinhaSOAP::Grupo:
        if (escreve) {
          g.GerarGrupo(c.Tag);
        } else {
          for (int nivel = 1; nivel > 0 && ++i < linhas.size();) {
            if (linhas[i].Tipo == TTipoLinhaSOAP::Grupo) ++nivel;
            if (linhas[i].Tipo == TTipoLinhaSOAP::FimGrupo) --nivel;
          }
        }
        break;
      case TTipoLinhaSOAP::FimGrupo:
        g.GerarGrupo("/" + std::string(c.Tag));
        break;
      case TTipoLinhaSOAP::Codigo:
        if (escreve) l.Gerar(g, grupo);
        break;
    }
  }
}

}  // namespace vero::boleto::ws
