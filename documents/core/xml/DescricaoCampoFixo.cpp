#include "documents/core/xml/DescricaoCampoFixo.h"

#include <cmath>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

std::string Numero(std::string texto, size_t largura) {
  if (texto.size() >= largura) return texto.substr(0, largura);
  return std::string(largura - texto.size(), '0') + texto;
}

int64_t Inteiro(std::string_view texto) { return vero::rtl::StrToInt64Def(vero::rtl::Trim(texto), 0); }

}  // namespace

std::string TextoFixo(const TLarguraFixa& f, const TVariant& valor) {
  const size_t largura = static_cast<size_t>(f.Tamanho);
  switch (f.Tipo) {
    case TTipoFixo::Numero:
      return Numero(valor.AsString(), largura);
    case TTipoFixo::Centavos:
      return Numero(std::to_string(std::llround(valor.AsDouble() * 100)), largura);
    case TTipoFixo::Data: {
      const vero::rtl::TDateTime d = valor.AsDateTime();
      if (d == 0) return std::string(largura, '0');
      return Numero(vero::rtl::FormatDateTime(largura == 8 ? "ddmmyyyy" : "ddmmyy", d), largura);
    }
    case TTipoFixo::Texto:
      break;
  }
  std::string texto = valor.AsString().substr(0, largura);
  texto.resize(largura, ' ');
  return texto;
}

TVariant ValorFixo(const TLarguraFixa& f, std::string_view registro) {
  const size_t inicio = static_cast<size_t>(f.Posicao - 1);
  const std::string_view texto =
      inicio < registro.size() ? registro.substr(inicio, static_cast<size_t>(f.Tamanho)) : std::string_view{};
  switch (f.Tipo) {
    case TTipoFixo::Numero:
      return TVariant(Inteiro(texto));
    case TTipoFixo::Centavos:
      return TVariant(static_cast<double>(Inteiro(texto)) / 100);
    case TTipoFixo::Data: {
      if (texto.size() < 6 || Inteiro(texto) == 0) return TVariant::DataHora(0);
      const int dia = static_cast<int>(Inteiro(texto.substr(0, 2)));
      const int mes = static_cast<int>(Inteiro(texto.substr(2, 2)));
      int ano = static_cast<int>(Inteiro(texto.substr(4)));
      if (texto.size() == 6) ano += 2000;
      vero::rtl::TDateTime d = 0;
      if (!vero::rtl::TryEncodeDate(ano, mes, dia, d)) throw vero::rtl::EConvertError("data inválida");
      return TVariant::DataHora(d);
    }
    case TTipoFixo::Texto:
      break;
  }
  return TVariant(vero::rtl::TrimRight(texto));
}

}  // namespace vero::documents
