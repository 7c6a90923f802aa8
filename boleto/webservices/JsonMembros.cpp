#include "boleto/webservices/JsonMembros.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONObject;

std::string TextoMembro(const TValorMembro& AValor) {
  if (const auto* s = std::get_if<std::string>(&AValor)) return *s;
  if (const auto* i = std::get_if<int64_t>(&AValor)) return std::to_string(*i);
  if (const auto* b = std::get_if<bool>(&AValor)) return *b ? "true" : "false";
  return {};
}

double NumeroMembro(const TValorMembro& AValor) {
  if (const auto* d = std::get_if<double>(&AValor)) return *d;
  if (const auto* i = std::get_if<int64_t>(&AValor)) return static_cast<double>(*i);
  if (const auto* s = std::get_if<std::string>(&AValor)) return std::strtod(s->c_str(), nullptr);
  return 0;
}

vero::rtl::TDateTime DataMembro(const TValorMembro& AValor) {
  if (const auto* d = std::get_if<TData>(&AValor)) return d->Valor;
  return 0;
}

void EscreverValorMembro(TVozuJSONObject& AObjeto, const char* AMembro, TFormatoMembro AFormato,
                         const TValorMembro& AValor, int ACasas, const char* AFormatoData) {
  switch (AFormato) {
    case TFormatoMembro::fmInteiro:
      AObjeto.AddMember(AMembro, static_cast<int64_t>(NumeroMembro(AValor)), true);
      break;
    case TFormatoMembro::fmDecimal: {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.*f", ACasas, NumeroMembro(AValor));
      AObjeto.AddMember(AMembro, buf, true);
      break;
    }
    case TFormatoMembro::fmData:
      AObjeto.AddMember(AMembro, vero::rtl::FormatDateTime(AFormatoData, DataMembro(AValor)), true);
      break;
    case TFormatoMembro::fmBooleano: AObjeto.AddMember(AMembro, std::get_if<bool>(&AValor) && *std::get_if<bool>(&AValor)); break;
    case TFormatoMembro::fmJSON: 
      AObjeto.AddMemberJSONText(AMembro, std::string("{\"") + AMembro + "\":" + TextoMembro(AValor) + "}");
      break;
    default: AObjeto.AddMember(AMembro, TextoMembro(AValor), true); break;
  }
}

TValorMembro LerValorMembro(const TVozuJSONObject& AObjeto, const char* AMembro, TFormatoMembro AFormato) {
  switch (AFormato) {
    case TFormatoMembro::fmInteiro: return AObjeto.GetAsInt64(AMembro);
    // Amounts come as numbers or as text with a point.
    case TFormatoMembro::fmDecimal: return std::strtod(AObjeto.GetAsString(AMembro).c_str(), nullptr);
    case TFormatoMembro::fmData: {
      const std::string s = AObjeto.GetAsString(AMembro);
      vero::rtl::TDateTime d = 0;
      if (s.size() < 10 || !vero::rtl::TryEncodeDate(std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(5, 2).c_str()),
                                                     std::atoi(s.substr(8, 2).c_str()), d))
        return TData{};
      return TData{d};
    }
    case TFormatoMembro::fmDataHora: return TData{AObjeto.GetAsISODateTime(AMembro)};
    case TFormatoMembro::fmBooleano: return AObjeto.GetAsBoolean(AMembro);
    default: return AObjeto.GetAsString(AMembro);
  }
}

}  // namespace vero::boleto::ws
