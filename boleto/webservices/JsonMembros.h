#pragma once
// JSON bodies and answer readings as rows: one row a member (name, value,
// condition), walked in order by one writer; one row a member read, walked
// by one reader. A member written twice keeps its first place.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

// std::monostate: the member is left out.
using TValorJSON = std::variant<std::monostate, std::string, int32_t, int64_t, double, bool,
                                std::unique_ptr<TVozuJSONObject>, std::unique_ptr<TVozuJSONArray>>;

template <typename C>
struct TMembroJSON {
  const char* Nome;
  TValorJSON (*Valor)(const C&);
  // Null: always written.
  bool (*Condicao)(const C&) = nullptr;
};

// Every value is written, also when empty or zero.
void AdicionarValorJSON(TVozuJSONObject& AObjeto, const char* ANome, TValorJSON&& AValor);

// Formats some banks want as text: an amount with ACasas decimals and a
// point, a date by a FormatDateTime pattern.
std::string DecimalJSON(double AValor, int ACasas);
std::string DataJSON(vero::rtl::TDateTime AData, const char* AFormato = "yyyy-mm-dd");
// An array holding one object.
std::unique_ptr<TVozuJSONArray> ListaJSON(std::unique_ptr<TVozuJSONObject> AObjeto);

template <typename C>
void EscreverMembros(TVozuJSONObject& AObjeto, const C& AContexto, std::span<const TMembroJSON<C>> ALinhas) {
  for (const TMembroJSON<C>& linha : ALinhas) {
    if (linha.Condicao != nullptr && !linha.Condicao(AContexto)) continue;
    AdicionarValorJSON(AObjeto, linha.Nome, linha.Valor(AContexto));
  }
}

template <typename C>
std::unique_ptr<TVozuJSONObject> ObjetoJSON(const C& AContexto,
                                            std::initializer_list<std::span<const TMembroJSON<C>>> AGrupos) {
  auto objeto = std::make_unique<TVozuJSONObject>();
  for (const auto& grupo : AGrupos) EscreverMembros(*objeto, AContexto, grupo);
  return objeto;
}

// A member read into the answer record (or whatever C is).
template <typename C>
struct TMembroLido {
  const char* Nome;
  void (*Ler)(C&, TVozuJSONObject&, const char* ANome);
};

template <typename C>
void LerMembros(C& ADestino, TVozuJSONObject& AObjeto, std::span<const TMembroLido<C>> ALinhas) {
  for (const TMembroLido<C>& linha : ALinhas) linha.Ler(ADestino, AObjeto, linha.Nome);
}

// Readings: an amount as a number or as text with a point; a date from
// "YYYY-MM-DD" (what follows is ignored). Missing or unreadable: zero.
double LerDecimalJSON(TVozuJSONObject& AObjeto, const char* ANome);
vero::rtl::TDateTime LerDataJSON(TVozuJSONObject& AObjeto, const char* ANome);

}  // namespace vero::boleto::ws
