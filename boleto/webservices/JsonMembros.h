#pragma once
// JSON bodies and answer readings as member rows: each row names a member,
// its source (or destination), its format and a condition. One writer walks
// the rows in order (a member written twice keeps its first place); one
// reader walks them over an answer object. What no row can say stays code
// beside the rows and is interleaved by calling the walkers in parts.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::ws {

enum class TFormatoMembro {
  fmTexto,      // text, written also when empty
  fmInteiro,    // whole number, written also when zero
  fmDecimal,    // text with Casas decimals and a point
  fmData,       // text by FormatoData ("yyyy-mm-dd"); reading: "YYYY-MM-DD" to a date
  fmDataHora,   // reading only: ISO date-time
  fmBooleano,
  fmObjeto,     // Filhos written into a nested object
  fmLista,      // an array holding one object written from Filhos
  fmJSON,       // a JSON text built by code, written as it parses
};

struct TData {
  vero::rtl::TDateTime Valor = 0;
};
using TValorMembro = std::variant<std::monostate, std::string, int64_t, double, TData, bool>;

template <typename C>
struct TMembroEscrita {
  const char* Membro;
  TFormatoMembro Formato;
  TValorMembro (*Fonte)(const C&) = nullptr;
  bool (*Condicao)(const C&) = nullptr;
  std::span<const TMembroEscrita<C>> Filhos = {};
  int Casas = 2;
  const char* FormatoData = "yyyy-mm-dd";
};

template <typename C>
struct TMembroLeitura {
  const char* Membro;
  TFormatoMembro Formato;
  void (*Destino)(C&, const TValorMembro&);
  bool (*Condicao)(const C&) = nullptr;
};

// One value by its format (objects and lists are the walker's).
void EscreverValorMembro(vero::foundation::TVozuJSONObject& AObjeto, const char* AMembro, TFormatoMembro AFormato,
                         const TValorMembro& AValor, int ACasas, const char* AFormatoData);
// A missing member reads as empty text, zero or a zero date.
TValorMembro LerValorMembro(const vero::foundation::TVozuJSONObject& AObjeto, const char* AMembro,
                            TFormatoMembro AFormato);

// Typed views of a value read by LerValorMembro.
std::string TextoMembro(const TValorMembro& AValor);
double NumeroMembro(const TValorMembro& AValor);
vero::rtl::TDateTime DataMembro(const TValorMembro& AValor);

template <typename C>
void EscreverMembros(vero::foundation::TVozuJSONObject& AObjeto, std::span<const TMembroEscrita<C>> ALinhas,
                     const C& AContexto) {
  for (const TMembroEscrita<C>& l : ALinhas) {
    if (l.Condicao != nullptr && !l.Condicao(AContexto)) continue;
    if (l.Formato == TFormatoMembro::fmObjeto || l.Formato == TFormatoMembro::fmLista) {
      auto filho = std::make_unique<vero::foundation::TVozuJSONObject>();
      EscreverMembros(*filho, l.Filhos, AContexto);
      if (l.Formato == TFormatoMembro::fmObjeto) {
        AObjeto.AddMember(l.Membro, std::move(filho));
      } else {
        auto lista = std::make_unique<vero::foundation::TVozuJSONArray>();
        lista->AddItemJSONObject(std::move(filho));
        AObjeto.AddMember(l.Membro, std::move(lista));
      }
      continue;
    }
    EscreverValorMembro(AObjeto, l.Membro, l.Formato, l.Fonte(AContexto), l.Casas, l.FormatoData);
  }
}

template <typename C>
void LerMembros(const vero::foundation::TVozuJSONObject& AObjeto, std::span<const TMembroLeitura<C>> ALinhas,
                C& AContexto) {
  for (const TMembroLeitura<C>& l : ALinhas) {
    if (l.Condicao != nullptr && !l.Condicao(AContexto)) continue;
    l.Destino(AContexto, LerValorMembro(AObjeto, l.Membro, l.Formato));
  }
}

}  // namespace vero::boleto::ws
