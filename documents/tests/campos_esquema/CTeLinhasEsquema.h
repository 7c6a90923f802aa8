#pragma once
// What the CT-e schema checks of every layout version share: the XML rows
// of a table at a version, rows picked by tag and ID, a row as a kind writes
// it, and the rows of ide every kind starts with.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "TabelaNoEsquema.h"
#include "documents/cte/CTeCampos.h"

namespace vero::documents::teste::cte_esquema {

using namespace vero::documents::cte;
using namespace vero::documents::cte::campos;

// The rows the XML has (an INI-only row has no tag).
inline std::vector<esq::TCampoVerificado> SoXml(std::vector<esq::TCampoVerificado> linhas) {
  std::erase_if(linhas, [](const esq::TCampoVerificado& c) { return c.Tag.empty(); });
  return linhas;
}
template <typename T>
std::vector<esq::TCampoVerificado> LinhasXml(const T& tabela, double versao) {
  return SoXml(Linhas(tabela, versao));
}
template <typename Grupo>
std::vector<esq::TCampoVerificado> LinhasXml(std::initializer_list<TDescricaoCampo<Grupo>> campos, double versao) {
  return Linhas(campos, versao);
}
// The rows of a table by tag and ID, in the order given.
template <typename Grupo, size_t N>
std::vector<TDescricaoCampo<Grupo>> Escolher(const TDescricaoCampo<Grupo> (&tabela)[N],
                                             std::initializer_list<std::pair<const char*, const char*>> linhas) {
  std::vector<TDescricaoCampo<Grupo>> r;
  for (const auto& [tag, id] : linhas) r.push_back(Linha<Grupo>(tabela, tag, id == nullptr ? "" : id));
  return r;
}
template <typename Grupo>
std::vector<esq::TCampoVerificado> LinhasXml(const std::vector<TDescricaoCampo<Grupo>>& campos, double versao) {
  std::vector<esq::TCampoVerificado> r;
  for (const auto& c : campos)
    if (NaVersao(c, versao)) r.push_back(Verificado(c));
  return r;
}
// A row with the occurrence the writer gives it for a kind.
template <typename Grupo>
TDescricaoCampo<Grupo> Opcional(TDescricaoCampo<Grupo> c) {
  c.Ocorrencias = 0;
  return c;
}
template <typename Grupo>
std::vector<TDescricaoCampo<Grupo>> Opcionais(std::vector<TDescricaoCampo<Grupo>> campos) {
  for (auto& c : campos) c.Ocorrencias = 0;
  return campos;
}
template <typename Grupo>
std::vector<TDescricaoCampo<Grupo>> operator+(std::vector<TDescricaoCampo<Grupo>> a,
                                              const std::vector<TDescricaoCampo<Grupo>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows of ide every kind starts with (procEmi apart: the GTV-e has none).
inline std::vector<TDescricaoCampo<TIde>> IdeInicio(bool procEmi) {
  auto r = Escolher(kIde, {{"cUF", nullptr}, {"cCT", nullptr}, {"CFOP", nullptr}, {"natOp", nullptr},
                           {"mod", nullptr}, {"serie", nullptr}, {"nCT", nullptr}, {"dhEmi", "#013"}});
  r = r + Escolher(kIde, {{"tpImp", nullptr}, {"tpEmis", nullptr}, {"cDV", nullptr}, {"tpAmb", nullptr},
                          {"tpCTe", nullptr}});
  if (procEmi) r.push_back(Linha<TIde>(kIde, "procEmi"));
  r.push_back(Linha<TIde>(kIde, "verProc"));
  return r;
}
inline const auto kIdeEnvio = Escolher(kIde, {{"cMunEnv", nullptr}, {"xMunEnv", nullptr}, {"UFEnv", nullptr},
                                       {"modal", nullptr}, {"tpServ", nullptr}});
inline const auto kIdeTrajeto = Escolher(kIde, {{"cMunIni", nullptr}, {"xMunIni", nullptr}, {"UFIni", "#030"},
                                         {"cMunFim", nullptr}, {"xMunFim", nullptr}, {"UFFim", "#033"}});
inline const auto kIdeRetira = Escolher(kIde, {{"retira", nullptr}, {"xDetRetira", nullptr}});
inline const auto kIdeContingencia = Escolher(kIde, {{"dhCont", nullptr}, {"xJust", nullptr}});

}  // namespace vero::documents::teste::cte_esquema
