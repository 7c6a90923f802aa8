// Our JSON reader beside the library it stands in for, on any text: both
// accept it or both refuse it, the values read are the same, and the
// wrappers reading in place give what they give over the library's tree.
// Seeds: the JSON layouts' note texts (testdata/nfse-json, also the
// documentos seeds), a REST reply of testdata/nfse-rest and the edge
// cases of foundation/tests/json.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "foundation/json/LeitorJSON.h"
#include "foundation/json/VozuJSON.h"

namespace {

using vero::foundation::TDocumentoJSON;
using vero::foundation::TVozuJSONObject;
using json = nlohmann::ordered_json;
using TTipo = TDocumentoJSON::TTipo;

json Convertido(const TDocumentoJSON& d, const TDocumentoJSON::TNo& n) {
  switch (n.Tipo) {
    case TTipo::Nulo: return nullptr;
    case TTipo::Falso: return false;
    case TTipo::Verdadeiro: return true;
    case TTipo::Inteiro: return n.Inteiro;
    case TTipo::SemSinal: return n.SemSinal;
    case TTipo::Real: return n.Real;
    case TTipo::Texto: return std::string(d.Texto(n));
    case TTipo::Objeto:
    case TTipo::Lista: {
      json c = n.Tipo == TTipo::Objeto ? json::object() : json::array();
      const TDocumentoJSON::TNo* k = d.PrimeiroFilho(n);
      for (uint32_t i = 0; i < n.Quantos; ++i) {
        if (n.Tipo == TTipo::Objeto) {
          const TDocumentoJSON::TNo& v = d.Seguinte(*k);
          c[std::string(d.Texto(*k))] = Convertido(d, v);
          k = &d.Seguinte(v);
        } else {
          c.push_back(Convertido(d, *k));
          k = &d.Seguinte(*k);
        }
      }
      return c;
    }
  }
  return nullptr;
}

std::string Escrito(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

template <typename F>
std::string Ou(F f) {
  try {
    return f();
  } catch (const std::exception& e) {
    return std::string("raised: ") + e.what();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  TDocumentoJSON d;
  const bool nosso = d.Ler(texto);
  json j;
  bool deles = true;
  try {
    j = json::parse(texto.begin(), texto.end());
  } catch (const json::exception&) {
    deles = false;
  }
  if (nosso != deles) __builtin_trap();
  if (!nosso) return 0;
  if (Escrito(Convertido(d, d.Raiz())) != Escrito(j)) __builtin_trap();
  if (!j.is_object()) return 0;
  // The getters over the text read in place and over the converted tree.
  auto lido = TVozuJSONObject::Parse(texto);
  auto convertido = TVozuJSONObject::Parse(texto);
  convertido->AddMember(std::string_view("\x01"), 1);
  for (const auto& item : j.items()) {
    const std::string nome = item.key();
    if (nome == "\x01") continue;
    for (auto f : {+[](TVozuJSONObject& o, const std::string& n) { return o.GetAsString(n); },
                   +[](TVozuJSONObject& o, const std::string& n) { return std::to_string(o.GetAsFloat(n)); },
                   +[](TVozuJSONObject& o, const std::string& n) { return std::to_string(o.GetAsInt64(n)); },
                   +[](TVozuJSONObject& o, const std::string& n) { return std::to_string(o.GetAsBoolean(n)); },
                   +[](TVozuJSONObject& o, const std::string& n) { return std::to_string(o.GetAsISODate(n)); },
                   +[](TVozuJSONObject& o, const std::string& n) {
                     return std::to_string(o.GetAsJSONArray(n)->Count()) + (o.IsNull(n) ? "null" : "") +
                            (o.GetAsJSONObject(n) != nullptr ? "obj" : "");
                   }}) {
      if (Ou([&] { return f(*lido, nome); }) != Ou([&] { return f(*convertido, nome); })) __builtin_trap();
    }
  }
  return 0;
}
