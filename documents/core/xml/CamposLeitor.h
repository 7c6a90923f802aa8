#pragma once
// The typed readings the text-based readers of the document families take
// from the current group of a TLeitor, and the walks over its groups.

#include <string>
#include <string_view>

#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

// "." or "," as separator; a text that is not a number gives the default
// instead of failing.
double NumeroOu(std::string_view texto, double padrao);

class TCamposLeitor {
 public:
  explicit TCamposLeitor(TLeitor& L) : L_(L) {}

  std::string Texto(std::string_view tag, std::string_view parada = "") {
    return L_.LerCampo(TFormatoCampo::fcTexto, tag, parada).AsString();
  }
  // Trimmed, not decoded, not checked.
  std::string Digitos(std::string_view tag) { return L_.LerCampo(TFormatoCampo::fcEspecial, tag).AsString(); }
  int Inteiro(std::string_view tag) { return L_.LerCampo(TFormatoCampo::fcInteiro, tag).AsInteger(); }
  vero::rtl::TDateTime Data(std::string_view tag) { return L_.LerCampo(TFormatoCampo::fcData, tag).AsDateTime(); }
  vero::rtl::TDateTime DataHora(std::string_view tag) {
    return L_.LerCampo(TFormatoCampo::fcDataHora, tag).AsDateTime();
  }
  // Every decimal, whatever its places; 0 when missing or not a number.
  double Decimal(std::string_view tag) { return NumeroOu(Digitos(tag), 0); }
  template <auto Conv>
  auto Codigo(std::string_view tag) {
    bool ok = false;
    return Conv(ok, Texto(tag));
  }

 protected:
  TLeitor& L_;
};

// Whether the item-th group of the tag is there; it becomes the current one.
inline bool Grupo(TLeitor& L, int nivel, std::string_view tag, int item = 1) {
  return !L.LerGrupo(nivel, tag, "", item).empty();
}

// Walks the occurrences of a repeated group, emptying the list first.
template <typename TLista, typename FItem>
void Lista(TLeitor& L, int nivel, std::string_view tag, TLista& lista, FItem lerItem) {
  lista.Clear();
  for (int n = 1; Grupo(L, nivel, tag, n); ++n) lerItem(*lista.New());
}

}  // namespace vero::documents
