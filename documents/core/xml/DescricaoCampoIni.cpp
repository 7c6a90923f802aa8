#include "documents/core/xml/DescricaoCampoIni.h"

#include <algorithm>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents {

namespace {

template <typename F>
void CadaChave(std::string_view chaves, F&& f) {
  size_t inicio = 0;
  while (inicio <= chaves.size()) {
    const size_t fim = std::min(chaves.find('|', inicio), chaves.size());
    if (f(chaves.substr(inicio, fim - inicio))) return;
    inicio = fim + 1;
  }
}

}  // namespace

bool LerChavesIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaves,
                  std::string& valor, bool soNaoVazio, std::string_view* lida) {
  bool achou = false;
  CadaChave(chaves, [&](std::string_view chave) {
    if (chave.empty() || !ini.ValueExists(secao, chave)) return false;
    std::string v = ini.ReadString(secao, chave, "");
    if (soNaoVazio && v.empty()) return false;
    valor = std::move(v);
    if (lida != nullptr) *lida = chave;
    achou = true;
    return true;
  });
  return achou;
}

void FalhaChaveIni(std::string_view secao, std::string_view chave, std::string_view esperado,
                   std::string_view texto) {
  const bool feminino = esperado.starts_with("uma ");
  throw vero::rtl::Exception("Erro ao ler a chave " + std::string(chave) + " da seção " + std::string(secao) +
                             (feminino ? ": esperada " : ": esperado ") + std::string(esperado) +
                             ". Conteúdo inválido = " + std::string(texto));
}

TVariant ValorIni(TTipoIni tipo, const std::string& texto, std::string_view padrao) {
  using namespace vero::rtl;
  switch (tipo) {
    case TTipoIni::Inteiro:
      return TVariant(StrToIntDef(texto, StrToIntDef(padrao, 0)));
    case TTipoIni::InteiroEstrito:
      return TVariant(StrToInt(texto));
    case TTipoIni::Numero:
      return TVariant(vero::foundation::TextoParaFloatDef(texto, vero::foundation::TextoParaFloatDef(padrao, 0)));
    case TTipoIni::Real:
      return TVariant(StrToFloatDef(texto, StrToFloatDef(padrao, 0)));
    case TTipoIni::Data:
    case TTipoIni::DataHora:
    case TTipoIni::DataHoraFixa:
      return TVariant::DataHora(vero::foundation::TextoParaDataHora(texto));
    case TTipoIni::Texto:
    case TTipoIni::Codigo:
      break;
  }
  return TVariant(texto);
}

std::string TextoIni(TTipoIni tipo, const TVariant& valor) {
  using namespace vero::rtl;
  switch (tipo) {
    case TTipoIni::Inteiro:
    case TTipoIni::InteiroEstrito:
      return IntToStr(valor.AsInt64());
    case TTipoIni::Numero:
    case TTipoIni::Real:
      return FloatToStr(valor.AsDouble());
    case TTipoIni::Data:
      return DateToStr(valor.AsDateTime());
    case TTipoIni::DataHora:
      return DateTimeToStr(valor.AsDateTime());
    case TTipoIni::DataHoraFixa:
      return vero::foundation::FormatDateTimeBr(valor.AsDateTime());
    case TTipoIni::Texto:
    case TTipoIni::Codigo:
      break;
  }
  return valor.AsString();
}

std::string ChaveGravadaIni(std::string_view chaves, std::string_view gravada) {
  if (!gravada.empty()) return std::string(gravada);
  return std::string(chaves.substr(0, chaves.find('|')));
}

}  // namespace vero::documents
