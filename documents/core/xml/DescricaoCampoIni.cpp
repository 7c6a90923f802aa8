#include "documents/core/xml/DescricaoCampoIni.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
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

const vero::rtl::TFormatSettings& FormatoBr() {
  static const vero::rtl::TFormatSettings fs = vero::rtl::TFormatSettings::BrazilianPortuguese();
  return fs;
}

// "1.234,56" and "1234.56" both read as 1234.56: with a comma, the points
// are thousands.
bool LerNumeroEstrito(std::string texto, double& valor) {
  texto = vero::rtl::Trim(texto);
  if (texto.empty()) return false;
  if (texto.find(',') != std::string::npos) {
    std::string limpo;
    for (char c : texto)
      if (c != '.') limpo += (c == ',') ? '.' : c;
    texto = limpo;
  }
  char* fim = nullptr;
  valor = std::strtod(texto.c_str(), &fim);
  return fim != texto.c_str() && *fim == '\0' && std::isfinite(valor);
}

std::string TextoFaixa(double v) { return vero::rtl::FloatToStr(v, FormatoBr()); }

}  // namespace

EValorIni::EValorIni(TMotivo motivo, TTipoIni tipo, std::string_view secao, std::string_view chave,
                     std::string texto, double minimo, double maximo)
    : vero::rtl::Exception("Erro ao ler a chave " + std::string(chave) + " da seção " + std::string(secao) +
                           (motivo == TMotivo::Ilegivel
                                ? std::string(": esperado um número")
                                : ": esperado um valor de " + TextoFaixa(minimo) + " a " + TextoFaixa(maximo)) +
                           ". Conteúdo inválido = " + texto),
      Motivo(motivo),
      Tipo(tipo),
      Chave(chave),
      Texto(std::move(texto)) {}

bool ValorIniProprio(TTipoIni tipo, uint8_t marcas, double minimo, double maximo, std::string_view padrao,
                     std::string_view secao, std::string_view chave, const std::string& lido,
                     const std::string& texto, TVariant& valor) {
  using TMotivo = EValorIni::TMotivo;
  const bool mantem = (marcas & miIlegivelMantem) != 0;
  auto faixa = [&](double v) {
    if ((minimo != 0 || maximo != 0) && (v < minimo || v > maximo))
      throw EValorIni(TMotivo::ForaDaFaixa, tipo, secao, chave, lido, minimo, maximo);
  };
  switch (tipo) {
    case TTipoIni::Inteiro:
    case TTipoIni::InteiroEstrito: {
      int n = 0;
      if (!vero::rtl::TryStrToInt(texto, n)) {
        if (mantem) return false;
        if (tipo == TTipoIni::InteiroEstrito) throw EValorIni(TMotivo::Ilegivel, tipo, secao, chave, lido);
        n = vero::rtl::StrToIntDef(padrao, 0);
      }
      faixa(n);
      valor = TVariant(n);
      return true;
    }
    case TTipoIni::NumeroEstrito: {
      double d = 0;
      if (!LerNumeroEstrito(texto, d)) {
        if (mantem) return false;
        throw EValorIni(TMotivo::Ilegivel, tipo, secao, chave, lido);
      }
      faixa(d);
      valor = TVariant(d);
      return true;
    }
    case TTipoIni::Numero:
    case TTipoIni::Real:
      valor = ValorIni(tipo, texto, padrao);
      faixa(valor.AsDouble());
      return true;
    case TTipoIni::DataOuZero: {
      vero::rtl::TDateTime d = 0;
      if (!vero::rtl::TryStrToDate(vero::rtl::Trim(texto), d, FormatoBr())) {
        if (mantem) return false;
        d = (marcas & miAgoraEhPadrao) != 0 ? vero::rtl::Now() : 0;
      }
      valor = TVariant::DataHora(d);
      return true;
    }
    default:
      break;
  }
  try {
    valor = ValorIni(tipo, texto, padrao);
  } catch (const vero::rtl::EConvertError&) {
    if (tipo != TTipoIni::Data && tipo != TTipoIni::DataHora && tipo != TTipoIni::DataHoraFixa) throw;
    FalhaChaveIni(secao, chave, "uma data", texto);
  }
  return true;
}

bool LerChavesIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaves,
                  std::string& valor, bool soNaoVazio, std::string_view* lida) {
  bool achou = false;
  CadaChave(chaves, [&](std::string_view chave) {
    std::string_view v;
    if (chave.empty() || !ini.TryReadView(secao, chave, v)) return false;
    if (soNaoVazio && v.empty()) return false;
    valor.assign(v);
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
    case TTipoIni::Booleano:
      return TVariant(!texto.empty() && texto[0] == '1');
    case TTipoIni::NumeroEstrito: {
      double d = 0;
      if (!LerNumeroEstrito(texto, d)) throw EConvertError(texto + " não é um número válido");
      return TVariant(d);
    }
    case TTipoIni::DataOuZero: {
      TDateTime d = 0;
      if (!TryStrToDate(Trim(texto), d, FormatoBr())) d = 0;
      return TVariant::DataHora(d);
    }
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
    case TTipoIni::Booleano:
      return valor.AsBoolean() ? "1" : "0";
    case TTipoIni::NumeroEstrito:
      return FloatToStr(valor.AsDouble(), FormatoBr());
    case TTipoIni::DataOuZero:
      return DateToStr(valor.AsDateTime(), FormatoBr());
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

std::string SecaoNumeradaIni(std::string_view base, int64_t n, int digitos) {
  return std::string(base) + vero::foundation::IntToStrZero(n, digitos);
}

int64_t MaiorContadorIni(int digitos) { return vero::foundation::MaiorContador(digitos); }

bool SecaoIniPresente(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaveTeste) {
  return !ini.ReadString(secao, chaveTeste, "").empty();
}

}  // namespace vero::documents
