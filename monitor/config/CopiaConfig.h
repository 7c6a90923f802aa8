#pragma once
// One table per family of the settings the store copies to its component
// one to one, walked at every load. A row names the store's field (an
// expression of c, the section) and the component's (an expression of p):
//
//   constexpr TCopiaConfig<TGAVConfig, TVozuGAV> kCopiaGAV[] = {
//       VERO_COPIA_AMBOS(c.Nome, p.Nome),             // a field both ways
//       VERO_COPIA_SET(c.Porta, p.SetPorta),         // a setter, to the component only
//       VERO_COPIA_CAMPO(c.Atraso, p.Device().Atraso), // a field, to the component only
//       VERO_COPIA_VOLTA(c.Codigo, p.Codigo),          // a field the store only takes back
//   };
//   CopiarParaComponente(kCopiaGAV, c, gav);
//
// A conversion, a range check or a step whose order matters stays written by
// hand beside the walk.

#include <cstddef>

namespace vero::monitor {

template <class TSecao, class TComponente>
struct TCopiaConfig {
  // nullptr for a row the store only takes back.
  void (*ParaComponente)(const TSecao& c, TComponente& p) = nullptr;
  // nullptr for a row the component never gives back.
  void (*ParaConfig)(TComponente& p, TSecao& c) = nullptr;
};

// Both ways: the two expressions name fields of the same type.
#define VERO_COPIA_AMBOS(campoConfig, campoComponente)            \
  {[](const auto& c, auto& p) { campoComponente = campoConfig; }, \
   [](auto& p, auto& c) { campoConfig = campoComponente; }}

// To the component only, through its setter.
#define VERO_COPIA_SET(campoConfig, setter) {[](const auto& c, auto& p) { setter(campoConfig); }, nullptr}

// To the component only, into a field its value is never read back from.
#define VERO_COPIA_CAMPO(campoConfig, campoComponente) \
  {[](const auto& c, auto& p) { campoComponente = campoConfig; }, nullptr}

// Back into the store only: the component's value is never set from it.
#define VERO_COPIA_VOLTA(campoConfig, campoComponente) \
  {nullptr, [](auto& p, auto& c) { campoConfig = campoComponente; }}

// Every row into the component, in the table's order.
template <class TSecao, class TComponente, std::size_t N>
void CopiarParaComponente(const TCopiaConfig<TSecao, TComponente> (&tabela)[N], const TSecao& c, TComponente& p) {
  for (const auto& linha : tabela)
    if (linha.ParaComponente != nullptr) linha.ParaComponente(c, p);
}

// Every row that comes back, from the component into the store.
template <class TSecao, class TComponente, std::size_t N>
void CopiarParaConfig(const TCopiaConfig<TSecao, TComponente> (&tabela)[N], TComponente& p, TSecao& c) {
  for (const auto& linha : tabela)
    if (linha.ParaConfig != nullptr) linha.ParaConfig(p, c);
}

}  // namespace vero::monitor
