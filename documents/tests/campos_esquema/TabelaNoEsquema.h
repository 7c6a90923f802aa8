#pragma once
// A family's field tables against their schemas: one row per table (its
// rows, the schema file, the group's path) and the differences the layout
// keeps on purpose, each with its reason. Any other difference fails, and
// so does a recorded one that no longer shows.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/FormatoCampo.h"
#include "testsupport/EsquemaCampos.h"

namespace vero::documents::teste {

namespace esq = vero::testsupport::esquema;

// A row as the writer writes it. A rate row takes the document's rate
// format and sizes when they are given, and is left unsized otherwise.
template <typename G>
esq::TCampoVerificado Verificado(const TDescricaoCampo<G>& c, const TContextoCampos* taxa = nullptr) {
  using F = TFormatoCampo;
  esq::TCampoVerificado v;
  v.Tag = std::string(c.Tag);
  v.ID = std::string(c.ID);
  v.Min = c.Min;
  v.Max = c.Max;
  v.Ocorrencias = c.Ocorrencias;
  TFormatoCampo formato = c.Formato;
  if (c.Decimais == TDecimaisCampo::Taxa) {
    v.Taxa = taxa == nullptr;
    if (taxa != nullptr) {
      formato = taxa->FormatoTaxa;
      v.Min = taxa->MinTaxa;
      v.Max = taxa->MaxTaxa;
    }
  }
  if (FormatoDecimal(formato)) {
    v.Escrita = esq::TEscrita::Decimal;
    v.Decimais = DecimaisDoFormato(formato);
  } else {
    switch (formato) {
      case F::fcTexto:
      case F::fcTextoOriginal: v.Escrita = esq::TEscrita::Texto; break;
      case F::fcInteiro:
      case F::fcInteiro64:
      case F::fcEspecial:
      case F::fcTextoNumerico: v.Escrita = esq::TEscrita::Digitos; break;
      case F::fcData: v.Escrita = esq::TEscrita::Data; break;
      case F::fcDataHora: v.Escrita = esq::TEscrita::DataHora; break;
      case F::fcHora: v.Escrita = esq::TEscrita::Hora; break;
      default: v.Escrita = esq::TEscrita::Outro; break;
    }
  }
  return v;
}

// The rows of a table the layout version has.
template <typename G>
std::vector<esq::TCampoVerificado> Linhas(std::initializer_list<TDescricaoCampo<G>> campos, double versao,
                                          const TContextoCampos* taxa = nullptr) {
  std::vector<esq::TCampoVerificado> r;
  for (const TDescricaoCampo<G>& c : campos)
    if (NaVersao(c, versao)) r.push_back(Verificado(c, taxa));
  return r;
}
template <typename G, size_t N>
std::vector<esq::TCampoVerificado> Linhas(const TDescricaoCampo<G> (&campos)[N], double versao,
                                          const TContextoCampos* taxa = nullptr) {
  std::vector<esq::TCampoVerificado> r;
  for (const TDescricaoCampo<G>& c : campos)
    if (NaVersao(c, versao)) r.push_back(Verificado(c, taxa));
  return r;
}
template <typename G>
std::vector<esq::TCampoVerificado> Linhas(const TDescricaoCampo<G>& campo, double versao,
                                          const TContextoCampos* taxa = nullptr) {
  return Linhas<G>({campo}, versao, taxa);
}

struct TTabelaNoEsquema {
  std::string Tabela;  // the code's name; a note after a blank tells rows of one table apart
  std::vector<esq::TCampoVerificado> Campos;
  const char* Esquema;  // relative to the test data; null: no schema of the table's layout here
  std::string Caminho;
  esq::TModo Modo = esq::TModo::Sequencia;
};

// A difference the layout keeps: table row name, tag, kind, and why.
struct TDiferencaAceita {
  const char* Tabela;
  const char* Tag;
  const char* Tipo;
  const char* Motivo;
};

inline std::string Chave(const std::string& tabela, const std::string& tag, const std::string& tipo) {
  return tabela + " | " + tag + " | " + tipo;
}

// Every table with a schema against it; what differs must be what is
// recorded, no more and no less.
inline void ConferirTabelas(const std::vector<TTabelaNoEsquema>& tabelas,
                            const std::vector<TDiferencaAceita>& aceitas) {
  std::map<std::string, std::string> achadas;  // key -> detail
  for (const TTabelaNoEsquema& t : tabelas) {
    if (t.Esquema == nullptr) continue;
    SCOPED_TRACE(t.Tabela);
    ASSERT_FALSE(t.Campos.empty()) << t.Tabela << ": no row in the layout version";
    const esq::TEsquema& e = esq::TEsquema::De(std::string(VERO_TESTDATA_DIR) + "/" + t.Esquema);
    std::vector<esq::TDiferenca> diferencas;
    try {
      diferencas = esq::Comparar(e, t.Tabela, t.Campos, t.Caminho, t.Modo);
    } catch (const std::exception& erro) {
      ADD_FAILURE() << t.Tabela << ": " << erro.what();
      continue;
    }
    for (const esq::TDiferenca& d : diferencas) {
      std::string& detalhe = achadas[Chave(d.Tabela, d.Tag, d.Tipo)];
      detalhe += (detalhe.empty() ? "" : "; ") + d.Detalhe;
    }
  }
  std::set<std::string> esperadas;
  for (const TDiferencaAceita& a : aceitas) {
    const std::string k = Chave(a.Tabela, a.Tag, a.Tipo);
    EXPECT_TRUE(esperadas.insert(k).second) << "recorded twice: " << k;
  }
  for (const auto& [k, detalhe] : achadas)
    EXPECT_TRUE(esperadas.count(k)) << "new difference: " << k << " (" << detalhe << ")";
  for (const std::string& k : esperadas) EXPECT_TRUE(achadas.count(k)) << "recorded but gone: " << k;
}

}  // namespace vero::documents::teste
