#pragma once
// Rows of writer classes that build on a sibling class, runs of
// assignments shared by several rows, and the one generic writer made
// from a row (a class that does nothing but set settings).

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/layouts/AjustesEscritor.h"

namespace vero::documents::nfse {

// A class's row: the sibling whose assignments run first (empty: none).
template <typename W>
struct TLinhaAjustes {
  std::string_view Classe{};
  std::string_view Base{};
  std::span<const TAjusteEscritor<W>> Ajustes{};
};

namespace ajustes {

template <typename P>
struct TTamanhoParte : std::integral_constant<size_t, 1> {};
template <typename W, size_t N>
struct TTamanhoParte<std::array<TAjusteEscritor<W>, N>> : std::integral_constant<size_t, N> {};

template <typename W, size_t N>
constexpr void Por(std::array<TAjusteEscritor<W>, N>& saida, size_t& i, const TAjusteEscritor<W>& a) {
  saida[i++] = a;
}
template <typename W, size_t N, size_t M>
constexpr void Por(std::array<TAjusteEscritor<W>, N>& saida, size_t& i, const std::array<TAjusteEscritor<W>, M>& g) {
  for (const TAjusteEscritor<W>& a : g) saida[i++] = a;
}

}  // namespace ajustes

// One class's assignments in order: single ones and shared runs alike.
template <typename W, typename... P>
constexpr auto Juntar(const P&... partes) {
  std::array<TAjusteEscritor<W>, (ajustes::TTamanhoParte<P>::value + ... + 0)> saida{};
  size_t i = 0;
  (ajustes::Por(saida, i, partes), ...);
  return saida;
}

// An assignment whose condition the setter decides itself (the value of a
// parameter holding a text, a writer option): F(writer, value, text).
template <typename W>
constexpr TAjusteEscritor<W> AjustePor(std::string_view nome, void (*f)(W&, int32_t, std::string_view),
                                       int32_t valor = 0, std::string_view texto = {}) {
  TAjusteEscritor<W> a;
  a.Nome = nome;
  a.Atribuir = f;
  a.Valor = valor;
  a.Texto = texto;
  return a;
}

template <typename W>
const TLinhaAjustes<W>* LinhaDaClasse(std::span<const TLinhaAjustes<W>> tabela, std::string_view classe) {
  for (const TLinhaAjustes<W>& l : tabela)
    if (l.Classe == classe) return &l;
  return nullptr;
}

// The class's assignments, its sibling's first. A class without a row
// changes nothing; a row whose sibling has none is a fault of the table.
template <typename W, typename E>
void AplicarAjustesDaClasse(E& escritor, std::span<const TLinhaAjustes<W>> tabela, std::string_view classe,
                            const TVozuNFSeXConfigParams& params) {
  const TLinhaAjustes<W>* linha = LinhaDaClasse(tabela, classe);
  if (linha == nullptr) return;
  if (!linha->Base.empty()) {
    if (LinhaDaClasse(tabela, linha->Base) == nullptr)
      throw std::logic_error("Classe base sem ajustes: " + std::string(linha->Base));
    AplicarAjustesDaClasse<W>(escritor, tabela, linha->Base, params);
  }
  AplicarAjustes<W>(escritor, linha->Ajustes, params);
}

// The layout W under a row's class name, with the row's settings after
// W's own Configuracao.
template <typename W>
class TEscritorAjustado : public W {
 public:
  TEscritorAjustado(IVozuNFSeXProvider& AProvider, std::span<const TLinhaAjustes<W>> ATabela,
                    std::string_view AClasse)
      : W(AProvider), tabela_(ATabela), classe_(AClasse) {}

  std::string_view ClassName() const override { return classe_; }

  void Configuracao() override {
    W::Configuracao();
    AplicarAjustesDaClasse<W>(*this, tabela_, classe_, this->Provider.GetConfigGeral().Params);
  }

 private:
  std::span<const TLinhaAjustes<W>> tabela_;
  std::string_view classe_;
};

// The writer of a class that has a row (Configuracao run), or null.
template <typename W>
std::unique_ptr<W> CriarEscritorAjustado(IVozuNFSeXProvider& AProvider, std::span<const TLinhaAjustes<W>> ATabela,
                                         std::string_view AClasse) {
  const TLinhaAjustes<W>* linha = LinhaDaClasse(ATabela, AClasse);
  if (linha == nullptr) return nullptr;
  auto w = std::make_unique<TEscritorAjustado<W>>(AProvider, ATabela, linha->Classe);
  w->Configuracao();
  return w;
}

}  // namespace vero::documents::nfse
