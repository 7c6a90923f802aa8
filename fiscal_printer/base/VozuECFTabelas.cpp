/*
 * Converts table entries to and from a line of fields, and builds new entries for the lists that
 * hold them. Writing formats the fields and joins them; reading splits the line, gives up silently
 * if there are too few fields, converts the numeric, boolean and date ones, and only then assigns,
 * so a conversion that raises leaves the entry as it was. A field is known only by its position,
 * so an entry's writer and reader must change together. Creating an entry through a list adds it
 * there and returns a pointer for the caller to fill in.
 */
#include "fiscal_printer/base/VozuECFTabelas.h"

#include <vector>

#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

const char* const kMsgTipo = "Valores válidos para TVozuECFAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS";

// Amounts are stored with a point whatever the process's separator, and
// read back with either, so a file moves between settings unchanged.
std::string Valor(double AValor) { return FloatToStr(ArredondarECF(AValor, 2), TFormatSettings::Invariant()); }
// Unlike Valor, this does not round: a rate of 17.125 keeps its third decimal, while a total of
// 10.125 is written as 10.12, the tie going to the even digit.
std::string Numero(double AValor) { return FloatToStr(AValor, TFormatSettings::Invariant()); }
// A comma and a point both count as the decimal mark, so "12,50" and "12.50" read alike and the
// text must carry no thousands separator.
double LerValor(const std::string& ATexto) {
  std::string t = ATexto;
  for (char& c : t)
    if (c == ',') c = '.';
  return StrToFloat(t, TFormatSettings::Invariant());
}
std::string Booleano(bool AValue) { return AValue ? "-1" : "0"; }

// What follows the last bar counts as a field even when empty: "a|b|" gives "a", "b" and "", and
// an empty text gives one empty field. A line built by Juntar therefore yields one field more than
// was written, so callers test for a minimum count, not an exact one.
std::vector<std::string> Campos(const std::string& AValue) {
  std::vector<std::string> campos;
  size_t inicio = 0;
  for (;;) {
    const size_t p = AValue.find('|', inicio);
    if (p == std::string::npos) {
      campos.push_back(AValue.substr(inicio));
      break;
    }
    campos.push_back(AValue.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return campos;
}

std::string Juntar(std::initializer_list<std::string> ACampos) {
  std::string s;
  for (const auto& c : ACampos) s += c + "|";
  return s;
}

}  // namespace

void TVozuECFAliquota::Assign(const TVozuECFAliquota& Origem) {
  Sequencia = Origem.Sequencia;
  Indice = Origem.Indice;
  Aliquota = Origem.Aliquota;
  // Copied without SetTipo, since the source's value is either the default 'T' or has already
  // passed the check.
  fTipo = Origem.fTipo;
  Total = Origem.Total;
}

void TVozuECFAliquota::SetTipo(char AValue) {
  char t = (AValue >= 'a' && AValue <= 'z') ? static_cast<char>(AValue - 'a' + 'A') : AValue;
  // Must come before the check below, so that the blank SetAsString passes for an empty field
  // becomes 'T' and does not raise.
  if (t == ' ') t = 'T';
  if (t != 'T' && t != 'S') throw EVozuECFErro(kMsgTipo);
  fTipo = t;
}

std::string TVozuECFAliquota::GetAsString() const {
  return Juntar({IntToStr(Sequencia), Indice, Numero(Aliquota), std::string(1, fTipo), Valor(Total)});
}

void TVozuECFAliquota::SetAsString(const std::string& AValue) {
  const auto c = Campos(AValue);
  if (c.size() < 5) return;
  const auto seq = static_cast<uint8_t>(StrToInt(c[0]));
  const double aliq = LerValor(c[2]);
  const double total = LerValor(c[4]);
  // This raises on a bad letter, so it stays ahead of the assignments below. Only the field's
  // first character counts: "s" gives 'S'.
  SetTipo(c[3].empty() ? ' ' : c[3][0]);
  Sequencia = seq;
  Indice = c[1];
  Aliquota = aliq;
  Total = total;
}

int TVozuECFAliquotas::Add(TVozuECFAliquota* AItem) {
  const int i = TVozuObjectList::Add(AItem);
  // Count() is read after the base Add and so includes the new item: the third rate gets 3. A
  // Sequencia set earlier, by Assign or SetAsString for instance, is overwritten here.
  AItem->Sequencia = static_cast<uint8_t>(Count());
  return i;
}

TVozuECFAliquota* TVozuECFAliquotas::New() {
  auto* a = new TVozuECFAliquota();
  // Calls this class's own Add, so the rate is already numbered when the caller receives it.
  Add(a);
  return a;
}

void TVozuECFTotalizadorNaoTributado::SetTipo(char AValue) {
  // The check precedes the assignment, so a rejected letter leaves the old value in place.
  if (AValue != 'T' && AValue != 'S') throw EVozuECFErro(kMsgTipo);
  fTipo = AValue;
}

TVozuECFTotalizadorNaoTributado* TVozuECFTotalizadoresNaoTributados::New() {
  auto* t = new TVozuECFTotalizadorNaoTributado();
  Add(t);
  return t;
}

void TVozuECFFormaPagamento::Assign(const TVozuECFFormaPagamento& Origem) {
  Indice = Origem.Indice;
  Descricao = Origem.Descricao;
  PermiteVinculado = Origem.PermiteVinculado;
  Total = Origem.Total;
  Data = Origem.Data;
  TipoDoc = Origem.TipoDoc;
}

std::string TVozuECFFormaPagamento::GetAsString() const {
  return Juntar({Indice, Descricao, Booleano(PermiteVinculado), Valor(Total), DateTimeToStr(Data), TipoDoc});
}

void TVozuECFFormaPagamento::SetAsString(const std::string& AValue) {
  const auto c = Campos(AValue);
  // A line from GetAsString splits into seven here, the last one empty. Six are enough, so the
  // final bar may be absent.
  if (c.size() < 6) return;
  const bool permite = StrToBool(c[2]);
  const double total = LerValor(c[3]);
  const TDateTime data = StrToDateTime(c[4]);
  Indice = c[0];
  Descricao = c[1];
  PermiteVinculado = permite;
  Total = total;
  Data = data;
  TipoDoc = c[5];
}

TVozuECFFormaPagamento* TVozuECFFormasPagamento::New() {
  auto* f = new TVozuECFFormaPagamento();
  Add(f);
  return f;
}

void TVozuECFRelatorioGerencial::Assign(const TVozuECFRelatorioGerencial& Origem) {
  Indice = Origem.Indice;
  Descricao = Origem.Descricao;
  Contador = Origem.Contador;
}

std::string TVozuECFRelatorioGerencial::GetAsString() const {
  return Juntar({Indice, Descricao, IntToStr(Contador)});
}

void TVozuECFRelatorioGerencial::SetAsString(const std::string& AValue) {
  const auto c = Campos(AValue);
  if (c.size() < 3) return;
  const int32_t contador = StrToInt(c[2]);
  Indice = c[0];
  Descricao = c[1];
  Contador = contador;
}

TVozuECFRelatorioGerencial* TVozuECFRelatoriosGerenciais::New() {
  auto* r = new TVozuECFRelatorioGerencial();
  Add(r);
  return r;
}

void TVozuECFComprovanteNaoFiscal::Assign(const TVozuECFComprovanteNaoFiscal& Origem) {
  Indice = Origem.Indice;
  Descricao = Origem.Descricao;
  PermiteVinculado = Origem.PermiteVinculado;
  FormaPagamento = Origem.FormaPagamento;
  Total = Origem.Total;
  Contador = Origem.Contador;
}

std::string TVozuECFComprovanteNaoFiscal::GetAsString() const {
  return Juntar({Indice, Descricao, Booleano(PermiteVinculado), FormaPagamento, Valor(Total), IntToStr(Contador)});
}

void TVozuECFComprovanteNaoFiscal::SetAsString(const std::string& AValue) {
  const auto c = Campos(AValue);
  if (c.size() < 6) return;
  const bool permite = StrToBool(c[2]);
  // Fields 2, 4 and 5 need converting; field 3, FormaPagamento, is kept as plain text and is not
  // looked up among the payment methods.
  const double total = LerValor(c[4]);
  const int32_t contador = StrToInt(c[5]);
  Indice = c[0];
  Descricao = c[1];
  PermiteVinculado = permite;
  FormaPagamento = c[3];
  Total = total;
  Contador = contador;
}

TVozuECFComprovanteNaoFiscal* TVozuECFComprovantesNaoFiscais::New() {
  auto* c = new TVozuECFComprovanteNaoFiscal();
  Add(c);
  return c;
}

TVozuECFUnidadeMedida* TVozuECFUnidadesMedida::New() {
  auto* u = new TVozuECFUnidadeMedida();
  Add(u);
  return u;
}

}  // namespace vero::fiscal_printer
