#pragma once
// Our code tables against the official schema packages: the codes a
// converter writes (or reads) compared with the values the packages list
// for a field. Differences the layouts keep on purpose are passed in as
// expected and printed as "[recorded]" lines; any other one fails.

#include <gtest/gtest.h>

#include <initializer_list>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LeitorXsd.h"

namespace vero::documents::teste {

using Codigos = std::set<std::string>;

// Where a field lives: the packages, the element or attribute name and,
// optionally, the element or type it must sit below.
struct TFonteXsd {
  std::vector<const char*> Pacotes;
  const char* Campo;
  const char* Dentro = nullptr;
};

inline std::string ListaCodigos(const Codigos& c) {
  std::string r = "{";
  for (const auto& s : c) r += (r.size() > 1 ? " " : "") + s;
  return r + "}";
}

// Codes a to-text converter writes for ordinals 0..n-1; the empty code is an
// absent tag and is left out.
template <typename E>
Codigos CodigosEscritos(std::string (*toStr)(E), int n) {
  Codigos r;
  for (int i = 0; i < n; ++i) r.insert(toStr(static_cast<E>(i)));
  r.erase("");
  return r;
}

// Codes a from-text converter accepts among the candidates.
template <typename E>
Codigos CodigosAceitos(E (*strTo)(bool&, std::string_view), const Codigos& candidatos) {
  Codigos r;
  for (const auto& c : candidatos) {
    bool ok = false;
    strTo(ok, c);
    if (ok && !c.empty()) r.insert(c);
  }
  return r;
}

// "de" .. "ate" with leading zeros up to the width.
inline Codigos Numeros(int de, int ate, int largura) {
  Codigos r;
  for (int i = de; i <= ate; ++i) {
    std::string s = std::to_string(i);
    if (static_cast<int>(s.size()) < largura) s.insert(0, largura - s.size(), '0');
    r.insert(s);
  }
  return r;
}

// `aMais`: codes of ours that no package allows; `aMenos`: codes a package
// allows that we lack. A field with patterns only admits what matches one.
inline void ComparaComXsd(const char* nome, const Codigos& nossos, std::initializer_list<TFonteXsd> fontes,
                          const Codigos& aMais, const Codigos& aMenos) {
  SCOPED_TRACE(nome);
  Codigos valores;
  std::vector<std::string> padroes;
  for (const auto& f : fontes) {
    int ocorrencias = 0;
    for (const char* p : f.Pacotes) {
      const TDominioXsd d = TPacoteXsd::De(p).Dominio(f.Campo, f.Dentro ? f.Dentro : "");
      ocorrencias += d.Ocorrencias;
      valores.insert(d.Valores.begin(), d.Valores.end());
      padroes.insert(padroes.end(), d.Padroes.begin(), d.Padroes.end());
    }
    ASSERT_GT(ocorrencias, 0) << f.Campo << " in " << (f.Dentro ? f.Dentro : "") << " not found";
  }
  ASSERT_FALSE(valores.empty() && padroes.empty()) << "the schemas restrict nothing";
  Codigos extra, falta;
  for (const auto& c : nossos) {
    bool permitido = valores.count(c) > 0;
    for (const auto& p : padroes) permitido = permitido || CasaPadraoXsd(p, c);
    if (!permitido) extra.insert(c);
  }
  for (const auto& v : valores)
    if (!nossos.count(v)) falta.insert(v);
  EXPECT_EQ(ListaCodigos(extra), ListaCodigos(aMais)) << "codes no package allows";
  EXPECT_EQ(ListaCodigos(falta), ListaCodigos(aMenos)) << "codes the packages allow that we lack";
  if (!aMais.empty() || !aMenos.empty())
    std::cout << "[recorded] " << nome << ": not in the schemas " << ListaCodigos(aMais) << ", only in the schemas "
              << ListaCodigos(aMenos) << "\n";
}

}  // namespace vero::documents::teste
