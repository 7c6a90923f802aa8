#include "documents/core/xml/CampoFixo.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

size_t Largura(const TCampoFixo& f) { return static_cast<size_t>(std::max(f.Tamanho, 0)); }

int Inteiro(std::string_view texto) {
  int n = 0;
  return vero::rtl::TryStrToInt(vero::rtl::Trim(texto), n) ? n : 0;
}

int AnoDeDoisDigitos(int ano) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  const int atual = tm.tm_year + 1900;
  const int seculo = (atual - 50) / 100 * 100;
  int resultado = seculo + ano;
  if (resultado < atual - 50) resultado += 100;
  return resultado;
}

}  // namespace

std::string AjustarFixo(const TCampoFixo& f, std::string_view texto) {
  if (f.Formato == TTipoFixo::Texto) return vero::foundation::PadRight(texto, f.Tamanho, ' ');
  const size_t largura = Largura(f);
  if (texto.size() >= largura) return std::string(texto.substr(0, largura));
  return std::string(largura - texto.size(), '0') + std::string(texto);
}

std::string NumeroFixo(const TCampoFixo& f, int64_t numero) { return AjustarFixo(f, std::to_string(numero)); }

std::string CentavosFixos(const TCampoFixo& f, vero::rtl::Currency quantia) {
  const int64_t raw = quantia.Raw();
  return NumeroFixo(f, raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100));
}

int64_t CentavosDeReal(double valor) { return std::llround(valor * 100.0); }

std::string DataFixa(const TCampoFixo& f, vero::rtl::TDateTime data) {
  if (data <= 0) return std::string(Largura(f), '0');
  return AjustarFixo(f, vero::rtl::FormatDateTime(f.Tamanho == 8 ? "ddmmyyyy" : "ddmmyy", data,
                                                  vero::rtl::TFormatSettings::BrazilianPortuguese()));
}

void TRegistroFixo::Colocar(const TCampoFixo& f, std::string_view texto) {
  if (f.Inicio < 1) return;
  size_t coluna = static_cast<size_t>(f.Inicio - 1);
  const size_t fim = std::min(fColunas.size(), coluna + Largura(f));
  size_t i = 0;
  while (i < texto.size() && coluna < fim) {
    size_t n = 1;
    while (i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80) ++n;
    fColunas[coluna++] = std::string(texto.substr(i, n));
    i += n;
  }
}

std::string TRegistroFixo::Texto() const {
  std::string registro;
  registro.reserve(fColunas.size());
  for (const std::string& c : fColunas) registro += c;
  return registro;
}

std::string TrechoFixo(const TCampoFixo& f, std::string_view registro) {
  if (f.Tamanho <= 0 || f.Inicio < 1) return {};
  std::string trecho(Largura(f), ' ');
  const size_t inicio = static_cast<size_t>(f.Inicio - 1);
  if (inicio < registro.size()) {
    const std::string_view dentro = registro.substr(inicio, trecho.size());
    trecho.replace(0, dentro.size(), dentro);
  }
  return trecho;
}

int64_t NumeroLidoFixo(std::string_view trecho) {
  int64_t n = 0;
  return vero::rtl::TryStrToInt64(vero::rtl::Trim(trecho), n) ? n : 0;
}

vero::rtl::Currency CentavosLidosFixo(std::string_view trecho) {
  return vero::rtl::Currency::FromRaw(NumeroLidoFixo(trecho) * 100);
}

vero::rtl::TDateTime DataDeTextosFixos(std::string_view dia, std::string_view mes, std::string_view ano) {
  using vero::foundation::TextoSoDigitos;
  if (!TextoSoDigitos(dia) || !TextoSoDigitos(mes) || !TextoSoDigitos(ano) || dia.empty() || mes.empty() ||
      ano.empty())
    return 0;
  int a = Inteiro(ano);
  if (ano.size() <= 2) a = AnoDeDoisDigitos(a);
  vero::rtl::TDateTime data = 0;
  return vero::rtl::TryEncodeDate(a, Inteiro(mes), Inteiro(dia), data) ? data : 0;
}

vero::rtl::TDateTime DataLidaFixa(const TCampoFixo& f, std::string_view registro) {
  const std::string trecho = TrechoFixo({f.Nome, f.Inicio, f.Tamanho == 6 ? 6 : 8, f.Formato}, registro);
  if (trecho.size() < 6) return 0;
  const std::string_view t = trecho;
  return DataDeTextosFixos(t.substr(0, 2), t.substr(2, 2), t.substr(4));
}

std::string TextoUtf8Fixo(std::string_view trecho) {
  return vero::foundation::Utf8Valido(trecho) ? std::string(trecho) : vero::foundation::Cp1252ToUtf8(trecho);
}

std::string TextoLidoFixo(std::string_view trecho) { return vero::rtl::Trim(TextoUtf8Fixo(trecho)); }

}  // namespace vero::documents
