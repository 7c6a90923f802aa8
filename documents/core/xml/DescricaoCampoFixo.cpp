#include "documents/core/xml/DescricaoCampoFixo.h"

namespace vero::documents {

std::string TextoFixo(const TCampoFixo& f, const TVariant& valor) {
  switch (f.Formato) {
    case TTipoFixo::Numero:
    case TTipoFixo::Texto:
      break;
    case TTipoFixo::Centavos:
      return NumeroFixo(f, CentavosDeReal(valor.AsDouble()));
    case TTipoFixo::Data:
      return DataFixa(f, valor.AsDateTime());
  }
  return AjustarFixo(f, valor.AsString());
}

TVariant ValorFixo(const TCampoFixo& f, std::string_view registro) {
  switch (f.Formato) {
    case TTipoFixo::Numero:
      return TVariant(NumeroLidoFixo(TrechoFixo(f, registro)));
    case TTipoFixo::Centavos:
      return TVariant(CentavosLidosFixo(TrechoFixo(f, registro)).ToDouble());
    case TTipoFixo::Data:
      return TVariant::DataHora(DataLidaFixa(f, registro));
    case TTipoFixo::Texto:
      break;
  }
  return TVariant(TextoLidoFixo(TrechoFixo(f, registro)));
}

}  // namespace vero::documents
