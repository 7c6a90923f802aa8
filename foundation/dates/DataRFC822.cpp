/*
 * Reads the date and time of a mail or HTTP header text without relying on a fixed layout.
 * LerDataRFC822 cuts the text into words and recognises each by its form: a signed zone, a time
 * with colons, a number, or a name looked up by the helpers. Numbers depend on order, since the
 * first short one becomes the day and a later one the year. A word that fits nothing ends the
 * reading with an empty result, so a partly read date does not reach the caller.
 */
#include "foundation/dates/DataRFC822.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace vero::foundation {

namespace {

bool Digitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Checks nothing itself: callers pass text that Digitos accepted and at most four digits, so the
// int cannot overflow.
int Numero(std::string_view s) {
  int r = 0;
  for (char c : s) r = r * 10 + (c - '0');
  return r;
}

std::string Maiusculas(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

// Month 1-12 by its first three letters, 0 for none.
int Mes(const std::string& w) {
  static constexpr std::array<std::string_view, 12> kMeses{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // The prefix test below also takes longer forms such as "SEPT"; shorter words are turned away
  // first.
  if (w.size() < 3) return 0;
  for (size_t i = 0; i < kMeses.size(); ++i)
    if (w.compare(0, 3, kMeses[i]) == 0) return static_cast<int>(i) + 1;
  return 0;
}

bool DiaDaSemana(const std::string& w) {
  for (std::string_view d : {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"})
    if (w.size() >= 3 && w.compare(0, 3, d) == 0) return true;
  return false;
}

// The named zones of RFC 822, in minutes east of UTC.
bool ZonaNomeada(const std::string& w, int& minutos) {
  static constexpr struct {
    std::string_view nome;
    int minutos;
  } kZonas[] = {{"UT", 0},       {"UTC", 0},      {"GMT", 0},      {"Z", 0},        {"EST", -300},
                {"EDT", -240},   {"CST", -360},   {"CDT", -300},   {"MST", -420},   {"MDT", -360},
                {"PST", -480},   {"PDT", -420}};
  // The whole word must match here, unlike the month and day names, so "GMT+1" is no zone.
  for (const auto& z : kZonas)
    if (w == z.nome) {
      minutos = z.minutos;
      return true;
    }
  return false;
}

bool Hora(std::string_view s, int& h, int& m, int& seg) {
  std::vector<std::string_view> partes;
  size_t inicio = 0;
  for (size_t p = s.find(':'); ; p = s.find(':', inicio)) {
    partes.push_back(s.substr(inicio, p == std::string_view::npos ? std::string_view::npos : p - inicio));
    if (p == std::string_view::npos) break;
    inicio = p + 1;
  }
  // Hours and minutes are required, seconds optional: "08:49" splits in two parts and gives 0
  // seconds. An empty part, as in "8::30", fails in Digitos.
  if (partes.size() < 2 || partes.size() > 3) return false;
  for (std::string_view p : partes)
    if (!Digitos(p) || p.size() > 2) return false;
  h = Numero(partes[0]);
  m = Numero(partes[1]);
  seg = partes.size() == 3 ? Numero(partes[2]) : 0;
  return h < 24 && m < 60 && seg < 60;
}

}  // namespace

TDataRFC822 LerDataRFC822(std::string_view ATexto) {
  // Words apart by blanks and commas; "06-Nov-94" by its hyphens, unless
  // the hyphen signs a zone.
  std::vector<std::string_view> palavras;
  size_t i = 0;
  while (i < ATexto.size()) {
    const char c = ATexto[i];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || (c == '-' && i > 0 && ATexto[i - 1] != ' ')) {
      ++i;
      continue;
    }
    // Searching from the next character keeps a sign that opens a zone: in " -0300" the hyphen
    // follows a blank and stays in the word.
    size_t fim = i + 1;
    while (fim < ATexto.size() && !std::isspace(static_cast<unsigned char>(ATexto[fim])) && ATexto[fim] != ',' &&
           ATexto[fim] != '-')
      ++fim;
    palavras.push_back(ATexto.substr(i, fim - i));
    i = fim;
  }
  int dia = 0, mes = 0, ano = -1, h = 0, m = 0, seg = 0;
  bool temHora = false;
  TDataRFC822 r;
  for (std::string_view p : palavras) {
    if ((p[0] == '+' || p[0] == '-') && p.size() == 5 && Digitos(p.substr(1))) {
      const int hhmm = Numero(p.substr(1));
      if (hhmm % 100 >= 60) return {};
      r.TemZona = true;
      // "-0330" gives hhmm 330, so 3 * 60 + 30 minutes, negated to -210.
      r.MinutosZona = (p[0] == '-' ? -1 : 1) * (hhmm / 100 * 60 + hhmm % 100);
    } else if (p.find(':') != std::string_view::npos) {
      if (temHora || !Hora(p, h, m, seg)) return {};
      temHora = true;
    } else if (Digitos(p)) {
      if (p.size() <= 2 && dia == 0) {
        dia = Numero(p);
      } else if (ano < 0 && p.size() >= 2 && p.size() <= 4) {
        ano = Numero(p);
        if (p.size() == 2) ano += ano < 50 ? 2000 : 1900;
        // A three-digit year counts from 1900: "102" is 2002.
        if (p.size() == 3) ano += 1900;
      } else {
        return {};
      }
    } else {
      const std::string w = Maiusculas(p);
      int minutos = 0;
      if (const int mm = Mes(w); mm > 0 && mes == 0) {
        mes = mm;
      } else if (DiaDaSemana(w)) {
        continue;
      } else if (ZonaNomeada(w, minutos)) {
        r.TemZona = true;
        r.MinutosZona = minutos;
      } else {
        return {};
      }
    }
  }
  rtl::TDateTime data = 0;
  // TryEncodeDate also refuses days the month lacks, such as 31 April; a zone already read is
  // dropped with the rest.
  if (dia == 0 || mes == 0 || ano < 0 || !rtl::TryEncodeDate(ano, mes, dia, data)) return {};
  r.DataHora = data + (temHora ? rtl::EncodeTime(h, m, seg, 0) : 0);
  return r;
}

}  // namespace vero::foundation
