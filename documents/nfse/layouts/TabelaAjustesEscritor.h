#pragma once
// Writer settings as data: each provider writer class is one row of a
// constant table naming the settings its Configuracao assigns, in order,
// each maybe under a condition on the city's provider parameters. A class
// that does nothing but set settings is its row alone, made by
// TEscritorAjustado; a class with operations of its own applies its row
// in its Configuracao.
//
// Rows of a class derived from a sibling name the sibling in Base: the
// sibling's assignments run first.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/nfse/VozuNFSeXParametros.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"

namespace vero::documents::nfse {

enum class TCondicaoAjuste : uint8_t {
  Sempre,
  // The provider has the parameter.
  ComParametro,
  // The value of the parameter holds the text (letters folded).
  ParametroContem,
};

template <typename W>
struct TAjusteEscritor {
  // Assigns Valor (or Texto) to one setting.
  void (*Aplicar)(W&, int64_t Valor, std::string_view Texto) = nullptr;
  int64_t Valor = 0;
  std::string_view Texto{};
  TCondicaoAjuste Condicao = TCondicaoAjuste::Sempre;
  std::string_view Parametro{};
  std::string_view Contem{};
  // A named run of assignments shared by several rows, in place of Aplicar.
  const TAjusteEscritor* Grupo = nullptr;
  size_t TamanhoGrupo = 0;
};

template <typename W>
struct TLinhaAjustes {
  std::string_view Classe{};
  // The sibling class whose assignments run first; empty for none.
  std::string_view Base{};
  std::span<const TAjusteEscritor<W>> Ajustes{};
};

namespace ajustes {

template <auto M>
struct MembroDe;
template <typename C, typename T, T C::* M>
struct MembroDe<M> {
  using Tipo = T;
};

}  // namespace ajustes

// Setting M (a member of W or of one of its bases) gets the value.
template <typename W, auto M, typename V>
constexpr TAjusteEscritor<W> Ajuste(V valor) {
  using T = typename ajustes::MembroDe<M>::Tipo;
  TAjusteEscritor<W> a;
  if constexpr (std::is_same_v<T, std::string>) {
    a.Aplicar = [](W& w, int64_t, std::string_view t) { w.*M = std::string(t); };
    a.Texto = valor;
  } else {
    a.Aplicar = [](W& w, int64_t v, std::string_view) { w.*M = static_cast<T>(v); };
    a.Valor = static_cast<int64_t>(valor);
  }
  return a;
}

// The same, only when the provider has the parameter.
template <typename W, auto M, typename V>
constexpr TAjusteEscritor<W> AjusteSeParametro(std::string_view parametro, V valor) {
  TAjusteEscritor<W> a = Ajuste<W, M>(valor);
  a.Condicao = TCondicaoAjuste::ComParametro;
  a.Parametro = parametro;
  return a;
}

// The same, only when the parameter's value holds the text.
template <typename W, auto M, typename V>
constexpr TAjusteEscritor<W> AjusteSeParametroContem(std::string_view parametro, std::string_view contem, V valor) {
  TAjusteEscritor<W> a = Ajuste<W, M>(valor);
  a.Condicao = TCondicaoAjuste::ParametroContem;
  a.Parametro = parametro;
  a.Contem = contem;
  return a;
}

// A setting that is not a plain member (a writer option): F(writer, value).
template <typename W>
constexpr TAjusteEscritor<W> AjustePor(void (*f)(W&, int64_t, std::string_view), int64_t valor,
                                       TCondicaoAjuste condicao = TCondicaoAjuste::Sempre,
                                       std::string_view parametro = {}) {
  TAjusteEscritor<W> a;
  a.Aplicar = f;
  a.Valor = valor;
  a.Condicao = condicao;
  a.Parametro = parametro;
  return a;
}

// A shared run of assignments.
template <typename W, size_t N>
constexpr TAjusteEscritor<W> GrupoAjustes(const TAjusteEscritor<W> (&grupo)[N]) {
  TAjusteEscritor<W> a;
  a.Grupo = grupo;
  a.TamanhoGrupo = N;
  return a;
}

template <typename W>
void AplicarAjustes(W& w, std::span<const TAjusteEscritor<W>> ajustes, const TVozuNFSeXConfigParams& params) {
  for (const TAjusteEscritor<W>& a : ajustes) {
    if (a.Grupo != nullptr) {
      AplicarAjustes(w, std::span<const TAjusteEscritor<W>>(a.Grupo, a.TamanhoGrupo), params);
      continue;
    }
    bool aplica = true;
    if (a.Condicao == TCondicaoAjuste::ComParametro) aplica = params.TemParametro(a.Parametro);
    if (a.Condicao == TCondicaoAjuste::ParametroContem) aplica = params.ParamTemValor(a.Parametro, a.Contem);
    if (aplica) a.Aplicar(w, a.Valor, a.Texto);
  }
}

template <typename W>
const TLinhaAjustes<W>* LinhaDaClasse(std::span<const TLinhaAjustes<W>> tabela, std::string_view classe) {
  for (const TLinhaAjustes<W>& l : tabela)
    if (l.Classe == classe) return &l;
  return nullptr;
}

// The class's row, its sibling's first. A class without a row changes
// nothing; a row naming a sibling that has none is a fault of the table.
template <typename W>
void AplicarAjustesDaClasse(W& w, std::span<const TLinhaAjustes<W>> tabela, std::string_view classe,
                            const TVozuNFSeXConfigParams& params) {
  const TLinhaAjustes<W>* linha = LinhaDaClasse(tabela, classe);
  if (linha == nullptr) return;
  if (!linha->Base.empty()) {
    if (LinhaDaClasse(tabela, linha->Base) == nullptr)
      throw std::logic_error("Classe base sem ajustes: " + std::string(linha->Base));
    AplicarAjustesDaClasse(w, tabela, linha->Base, params);
  }
  AplicarAjustes(w, linha->Ajustes, params);
}

// A writer class that is nothing but its row: the layout W with the row's
// settings after W's own Configuracao, under the row's class name.
template <typename W>
class TEscritorAjustado : public W {
 public:
  TEscritorAjustado(IVozuNFSeXProvider& AProvider, std::span<const TLinhaAjustes<W>> ATabela,
                    std::string_view AClasse)
      : W(AProvider), tabela_(ATabela), classe_(AClasse) {}

  std::string_view ClassName() const override { return classe_; }

  void Configuracao() override {
    W::Configuracao();
    AplicarAjustesDaClasse(*this, tabela_, classe_, this->Provider.GetConfigGeral().Params);
  }

 private:
  std::span<const TLinhaAjustes<W>> tabela_;
  std::string_view classe_;
};

// The writer of a class that has a row, or null.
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
