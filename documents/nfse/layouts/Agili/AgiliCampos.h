#pragma once
// Agili's element tables where a group is its fields alone, and the two
// code formats the layout applies (the masked CNAE and the service-list
// code with its point).

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::agili {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

template <typename G>
using TValorDe = TVariant (*)(const G&);

template <typename G>
constexpr TMembroCampo<G> Escrito(TValorDe<G> valor) {
  return {valor, nullptr};
}

// Seven digits as 99.9.9-9.99; any other count stays digits.
inline std::string MascaraCnae(const std::string& cnae) {
  const std::string d = fnd::OnlyNumber(cnae);
  if (d.size() != 7) return d;
  return d.substr(0, 2) + "." + d.substr(2, 1) + "." + d.substr(3, 1) + "-" + d.substr(4, 1) + "." + d.substr(5, 2);
}

// The code's digits as a number, a point before its last two digits.
inline std::string ItemLei116(const std::string& codigo) {
  std::string t = std::to_string(vero::rtl::StrToInt64Def(fnd::OnlyNumber(codigo), 0));
  if (t.size() > 2) t.insert(t.size() - 2, ".");
  return t;
}

using E = TEndereco;
inline constexpr TDescricaoCampo<E> kEnderecoAntes[] = {
    {"TipoLogradouro", "#1", F::fcTexto, 1, 120, 1, {}, Membro<&E::TipoLogradouro>(), ""},
    {"Logradouro", "#1", F::fcTexto, 1, 120, 1, {}, Membro<&E::Endereco>(), ""},
    {"Numero", "#1", F::fcTexto, 1, 10, 1, {}, Membro<&E::Numero>(), ""},
    {"Complemento", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::Complemento>(), ""},
    {"Bairro", "#1", F::fcTexto, 1, 120, 0, {}, Membro<&E::Bairro>(), ""},
};
inline constexpr TDescricaoCampo<E> kMunicipio[] = {
    {"CodigoMunicipioIBGE", "#1", F::fcTexto, 7, 7, 0, {},
     Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CodigoMunicipio)); }), ""},
    {"Descricao", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::xMunicipio>(), ""},
    {"Uf", "#1", F::fcTexto, 2, 2, 0, {}, Membro<&E::UF>(), ""},
};
inline constexpr TDescricaoCampo<E> kPais[] = {
    {"CodigoPaisBacen", "#1", F::fcInteiro, 4, 4, 1, {}, Membro<&E::CodigoPais>(), ""},
    {"Descricao", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::xPais>(), ""},
};
inline constexpr TDescricaoCampo<E> kCep[] = {
    {"Cep", "#1", F::fcTexto, 8, 8, 0, {}, Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CEP)); }), ""},
};
inline constexpr TDescricaoCampo<E> kEnderecoExterior[] = {
    {"Descricao", "#1", F::fcTexto, 1, 125, 0, {}, Membro<&E::Endereco>(), ""},
};

// The values after the municipality of incidence, with the IBS/CBS base B
// and the first item's rates worked out by the writer.
struct TValoresAgili {
  const TNFSe* Nota;
  double Base;
  double AliqIBS;
  double AliqCBS;
  bool Simples;
};

using V = TValoresAgili;
inline constexpr TDescricaoCampo<V> kValores[] = {
    {"ValorServicos", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorServicos); }), ""},
    {"ValorDescontos", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.DescontoIncondicionado); }), ""},
    {"ValorPis", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorPis); }), ""},
    {"ValorCofins", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorCofins); }), ""},
    {"ValorInss", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorInss); }), ""},
    {"ValorIrrf", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorIr); }), ""},
    {"ValorCsll", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorCsll); }), ""},
    {"ValorOutrasRetencoes", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.OutrasRetencoes); }), ""},
    {"ValorIBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base * v.AliqIBS / 100); }),
     ""},
    {"AliquotaIBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.AliqIBS); }), ""},
    {"ValorCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base * v.AliqCBS / 100); }),
     ""},
    {"AliquotaCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.AliqCBS); }), ""},
    {"ValorBaseIBSeCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base); }), ""},
    {"ValorBaseCalculoISSQN", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.BaseCalculo); }), ""},
    {"AliquotaISSQN", "#1", F::fcDecimal2, 1, 5, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.Aliquota); }), ""},
    {"ValorISSQNCalculado", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorIss); }), ""},
    // Only for a provider outside both simplified regimes.
    {"ValorISSQNRecolher", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Simples ? 0.0 : v.Nota->Servico.Valores.ValorIss); }), ""},
    {"ValorDeducaoConstCivil", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V&) { return TVariant(0.0); }), ""},
    {"ValorLiquido", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorLiquidoNfse); }), ""},
    {"Observacao", "#1", F::fcTexto, 1, 4000, 0, {}, Escrito<V>([](const V& v) { return TVariant(v.Nota->OutrasInformacoes); }),
     ""},
};

}  // namespace vero::documents::nfse::agili
