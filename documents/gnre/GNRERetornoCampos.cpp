#include "documents/gnre/GNRERetornoCampos.h"

#include <algorithm>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::gnre {

TLinhaGNRE::TLinhaGNRE(std::string_view linha) : fTexto(TextoUtf8Fixo(linha)) {
  for (size_t i = 0; i < fTexto.size(); ++i)
    if ((static_cast<unsigned char>(fTexto[i]) & 0xC0) != 0x80) fInicios.push_back(i);
  fInicios.push_back(fTexto.size());
}

std::string TLinhaGNRE::Trecho(int inicio, int tamanho) const {
  const size_t caracteres = fInicios.size() - 1;
  if (inicio < 1 || tamanho <= 0 || static_cast<size_t>(inicio) > caracteres) return {};
  const size_t de = static_cast<size_t>(inicio - 1);
  const size_t ate = std::min(caracteres, de + static_cast<size_t>(tamanho));
  return fTexto.substr(fInicios[de], fInicios[ate] - fInicios[de]);
}

TVariant ValorLinhaGNRE(const TLinhaGNRE& linha, const TCampoFixo& fixo, TFormatoCampo formato) {
  const std::string trecho = linha.Trecho(fixo.Inicio, fixo.Tamanho);
  switch (fixo.Formato) {
    case TTipoFixo::Numero:
      return TVariant(vero::rtl::StrToInt(trecho));
    case TTipoFixo::Centavos:
      return TVariant(vero::rtl::Currency::FromRaw(vero::rtl::StrToInt64(trecho) * 100).ToDouble());
    case TTipoFixo::Data:
    case TTipoFixo::Texto:
      break;
  }
  if (formato == TFormatoCampo::fcTextoOriginal) return TVariant(trecho);
  return TVariant(vero::rtl::Trim(trecho));
}

vero::rtl::Currency LerQuantiaGNRE(TLeitor& L, std::string_view tag) {
  return vero::rtl::Currency::FromDouble(L.LerCampo(TFormatoCampo::fcDecimal2, tag).AsDouble());
}

void LerDadosPagamento(TLeitor& L, int nivel, TDadosPagamento& APagamento) {
  if (!Grupo(L, nivel, "dadosPagamento")) return;
  TCamposLeitor C(L);
  APagamento.data = C.DataHora("data");
  APagamento.autenticacao = C.Texto("autenticacao");
  APagamento.banco = C.Texto("banco");
  APagamento.agencia = C.Texto("agencia");
  APagamento.txId = C.Texto("txId");
  APagamento.e2eId = C.Texto("e2eId");
  APagamento.pspPagador = C.Texto("pspPagador");
}

}  // namespace vero::documents::gnre
