/*
 * Converts date-times to and from the texts that documents use, and counts working days. Reading
 * loose text has two levels: ParseDataHora and AjustarData first bring it to slash-separated,
 * zero-padded fields, then TextoParaDataHora hands it to StrToDateTime under settings taken from
 * the format. The zone functions look at the end of a text, and reading does not shift the time by
 * a zone. TextoDTParaDataHora and TextoISOParaDataHora go by fixed character positions instead and
 * do not use the format settings.
 */
#include "foundation/dates/VozuUtilDateTime.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::foundation {

using namespace vero::rtl;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- writing ----

std::string DateTimeTodh(TDateTime ADataHora) {
  int y, m, d, h, n, s, z;
  DecodeDateTime(ADataHora, y, m, d, h, n, s, z);
  // Built by hand so that the separators do not follow the format settings; milliseconds are cut
  // off, not rounded.
  return IntToStrZero(y, 4) + "-" + IntToStrZero(m, 2) + "-" + IntToStrZero(d, 2) + "T" + IntToStrZero(h, 2) + ":" +
         IntToStrZero(n, 2) + ":" + IntToStrZero(s, 2);
}

std::string DateTimeTodhUTC(TDateTime ADataHora, std::string_view ATZD) {
  return DateTimeTodh(ADataHora) + std::string(ATZD);
}

std::string DtoS(TDateTime AData) { return FormatDateTime("yyyymmdd", AData); }
std::string DTtoS(TDateTime ADataHora) { return FormatDateTime("yyyymmddhhnnss", ADataHora); }

std::string FormatDateBr(TDateTime ADate, std::string_view AMask) {
  // The date mask is filled in here because an empty one would bring in FormatDateTimeBr's
  // default, which has a time.
  return FormatDateTimeBr(ADate, AMask.empty() ? std::string_view("DD/MM/YYYY") : AMask);
}

std::string FormatDateTimeBr(TDateTime ADate, std::string_view AMask) {
  const std::string_view mascara = AMask.empty() ? std::string_view("DD/MM/YYYY hh:nn:ss") : AMask;
  // The settings hold some forty texts: copied only when the separators differ.
  const TFormatSettings& padrao = vero::rtl::DefaultFormatSettings();
  if (padrao.DateSeparator == '/' && padrao.TimeSeparator == ':') return FormatDateTime(mascara, ADate, padrao);
  TFormatSettings fs = padrao;
  // '/' and ':' in a mask print the settings' separators, so they are changed in a copy and the
  // shared settings stay as they are.
  fs.DateSeparator = '/';
  fs.TimeSeparator = ':';
  return FormatDateTime(mascara, ADate, fs);
}

// ---- zone suffixes ----

bool EhTimeZone(std::string_view ATimeZone) {
  const std::string tz = UpperCase(ATimeZone);
  if (tz == "Z") return true;
  // Only the form is tested, not the range: "+99:99" passes here, while ValidarTimeZone in
  // TimeZoneConf.cpp refuses it.
  return tz.size() == 6 && (tz[0] == '+' || tz[0] == '-') && tz[3] == ':' && IsDigit(tz[1]) && IsDigit(tz[2]) &&
         IsDigit(tz[4]) && IsDigit(tz[5]);
}

bool TemTimeZone(std::string_view ADateTime) {
  if (ADateTime.empty()) return false;
  return EhTimeZone(ADateTime.substr(ADateTime.size() - 1)) ||
         (ADateTime.size() >= 6 && EhTimeZone(ADateTime.substr(ADateTime.size() - 6)));
}

int MinutosParaUTC(std::string_view ADateTime) {
  // -1 stands for no zone and 0 for UTC, so a caller must know that a zone is there before using
  // the number as a shift.
  if (!TemTimeZone(ADateTime)) return -1;
  if (EhTimeZone(ADateTime.substr(ADateTime.size() - 1))) return 0;
  const std::string_view tz = ADateTime.substr(ADateTime.size() - 6);
  const int minutes = ((tz[1] - '0') * 10 + (tz[2] - '0')) * 60 + (tz[4] - '0') * 10 + (tz[5] - '0');
  // The sign is turned round because the result is what must be added to reach UTC: "-03:00" gives
  // 180 and "+02:00" gives -120.
  return tz[0] == '+' ? -minutes : minutes;
}

std::string RemoverTimeZone(std::string_view ADateTime) {
  std::string s = Trim(ADateTime);
  if (!TemTimeZone(s)) return s;
  if (s.back() == 'Z') return s.substr(0, s.size() - 1);
  return StringReplace(s, UpperCase(s.substr(s.size() - 6)), "", rfReplaceAll);
}

// ---- reading ----

namespace {

// The text's zone removed and its separators made those of the settings.
std::string AjustarDateTimeString(std::string_view AText, const TFormatSettings& fs) {
  // The zone has to go before the loop, which would turn its '-' into a date separator.
  std::string s = RemoverTimeZone(AText);
  for (char& c : s) {
    if ((c == '.' || c == '-' || c == '/') && c != fs.DateSeparator)
      c = fs.DateSeparator;
    else if (c == ':' && fs.TimeSeparator != ':')
      c = fs.TimeSeparator;
  }
  return s;
}

}  // namespace

TDateTime TextoParaDataHora(std::string_view AText, std::string_view AFormat) {
  if (AText.empty() || AText == "0") return 0;
  if (AFormat.empty()) {
    const TFormatSettings& padrao = vero::rtl::DefaultFormatSettings();
    return StrToDateTime(AjustarDateTimeString(AText, padrao), padrao);
  }
  TFormatSettings fs;
  GetDefaultFormatSettings(fs);
  {
    // The first blank parts the date pattern from the time pattern: "dd/mm/yyyy hh:nn" sets
    // "dd/mm/yyyy" and "hh:nn". Without one, the default time format stays.
    const size_t blank = AFormat.find(' ');
    if (blank != std::string_view::npos) {
      fs.ShortDateFormat = Trim(AFormat.substr(0, blank));
      fs.ShortTimeFormat = Trim(AFormat.substr(blank + 1));
    } else {
      fs.ShortDateFormat = std::string(AFormat);
    }
    // AjustarDateTimeString writes the separator chosen here into the text, so "07-05-2024" can be
    // read with "dd/mm/yyyy".
    for (char sep : {'/', '-', '.'}) {
      if (sep != fs.DateSeparator && AFormat.find(sep) != std::string_view::npos) {
        fs.DateSeparator = sep;
        break;
      }
    }
  }
  return StrToDateTime(AjustarDateTimeString(AText, fs), fs);
}

TDateTime TextoParaDataHoraDef(std::string_view AText, TDateTime ADefault, std::string_view AFormat) {
  // Besides empty text, only a conversion error gives ADefault; the text "0" still gives 0.
  if (AText.empty()) return ADefault;
  try {
    return TextoParaDataHora(AText, AFormat);
  } catch (const EConvertError&) {
    return ADefault;
  }
}

std::string ConverteNomeMes(std::string_view ADataStr) {
  struct Month {
    const char* pt;
    const char* en;  // only where it differs
  };
  static constexpr std::array<Month, 12> kMonths{{{"JAN", nullptr},
                                                  {"FEV", "FEB"},
                                                  {"MAR", nullptr},
                                                  {"ABR", "APR"},
                                                  {"MAI", "MAY"},
                                                  {"JUN", nullptr},
                                                  {"JUL", nullptr},
                                                  {"AGO", "AUG"},
                                                  {"SET", "SEP"},
                                                  {"OUT", "OCT"},
                                                  {"NOV", nullptr},
                                                  {"DEZ", "DEC"}}};
  // The replacement is case-sensitive, so names must come in upper case: "15/AGO/2024" becomes
  // "15/08/2024".
  std::string s(ADataStr);
  for (size_t i = 0; i < kMonths.size(); ++i) {
    const std::string number = IntToStrZero(static_cast<int64_t>(i) + 1, 2);
    s = StringReplace(s, kMonths[i].pt, number, rfReplaceAll);
    if (kMonths[i].en) s = StringReplace(s, kMonths[i].en, number, rfReplaceAll);
  }
  return s;
}

std::string AjustarData(std::string_view ADataStr) {
  std::string s(ADataStr);
  size_t slash = s.find('/');
  if (slash == std::string::npos) return s;
  if (s.size() == 7) s = slash == 4 ? s + "/01" : "01/" + s;
  slash = s.find('/');

  // The '/'-separated fields; a missing one is empty.
  auto field = [&s](int index) {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
      start = s.find('/', start);
      if (start == std::string::npos) return std::string();
      ++start;
    }
    const size_t end = s.find('/', start);
    return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
  };

  // A first slash at index 4 means that the year leads, and the result keeps that order:
  // "2024/5/7" gives "2024/05/07".
  if (slash == 4) {
    const int year = StrToInt(field(0));
    const int month = StrToInt(field(1));
    const std::string dayText = field(2);
    const int day = dayText.empty() ? 1 : StrToInt(dayText);
    return IntToStrZero(year, 4) + "/" + IntToStrZero(month, 2) + "/" + IntToStrZero(day, 2);
  }
  // slash is 1 for a one-digit day: "5/3/24" reads day 5, month 3 and year 24, and gives
  // "05/03/2024".
  const int day = StrToInt(s.substr(0, slash == 1 ? 1 : 2));
  const int month = StrToInt(field(1));
  const std::string yearText = field(2);
  int year = StrToInt(yearText);
  // Only a year written with one or two digits is a short year: "0000" is
  // the documents' empty date and must reach the caller as such.
  if (year <= 99 && Trim(yearText).size() <= 2) year += 2000;
  return IntToStrZero(day, 2) + "/" + IntToStrZero(month, 2) + "/" + IntToStrZero(year, 4);
}

std::string ParseDataHora(std::string_view ADataStr) {
  std::string s = Trim(UpperCase(ADataStr));
  const bool hasLetters = std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  // Month names are replaced before 'Z' is removed and 'T' looked for, since "DEZ" holds the one
  // and "SET", "OUT" and "OCT" the other.
  if (hasLetters) s = ConverteNomeMes(s);
  s = StringReplace(s, "Z", "", rfReplaceAll);

  size_t split = s.find('T');
  if (split == std::string::npos) split = s.find(' ');
  std::string datePart = split == std::string::npos ? s : s.substr(0, split);
  datePart = StringReplace(LeftStr(datePart, 10), "-", "/", rfReplaceAll);
  datePart = AjustarData(datePart);

  std::string timePart, zonePart;
  if (split != std::string::npos) {
    const std::string rest = s.substr(split + 1);
    size_t zone = rest.find('-');
    if (zone == std::string::npos) zone = rest.find('+');
    if (zone == std::string::npos) zone = rest.find(' ');
    timePart = zone == std::string::npos ? rest : rest.substr(0, zone);
    if (zone != std::string::npos) zonePart = rest.substr(zone);
    const size_t dot = timePart.find('.');
    if (dot != std::string::npos) timePart.resize(dot);
  }
  // "2024-05-07T10:20:30.123-03:00" ends as "2024/05/07 10:20:30-03:00", with the fraction dropped
  // and the zone kept. Trim takes off the blank left by a text without a time.
  return Trim(datePart + " " + timePart + zonePart);
}

TDateTime TextoParaDataFormato(std::string_view AText, std::string_view AFormat) {
  std::string s = ParseDataHora(AText);
  if (s.empty()) return 0;
  const std::string format = AFormat.empty() ? std::string("YYYY/MM/DD") : std::string(AFormat);
  // Dates written as digits alone pass ParseDataHora unchanged, so the length tells the form:
  // "202405" becomes "2024/05/01" and "20240507" becomes "2024/05/07".
  switch (s.size()) {
    case 6:
      s = s.substr(0, 4) + "/" + s.substr(4, 2) + "/01";
      break;
    case 7:
      s = s.find('/') == 2 ? "01/" + s : s + "/01";
      break;
    case 8:
      s = s.substr(0, 4) + "/" + s.substr(4, 2) + "/" + s.substr(6, 2);
      break;
    default:
      break;
  }
  // "00/00/0000" keeps its zero year in AjustarData and ends here as 0 instead of reaching
  // StrToDateTime.
  if (s.find("0000/") != std::string::npos || s.find("/0000") != std::string::npos) return 0;
  return TextoParaDataHora(s, format);
}

TDateTime TextoDTParaDataHora(std::string_view ADataStr) {
  const std::string s = Trim(ADataStr);
  // Copy counts from 1, and a missing or non-numeric part gives 0, so "20240507" is read as
  // midnight of that day.
  auto part = [&s](int pos, int len) { return StrToIntDef(Copy(s, pos, len), 0); };
  return EncodeDateTime(part(1, 4), part(5, 2), part(7, 2), part(9, 2), part(11, 2), part(13, 2), 0);
}

TDateTime TextoISOParaDataHora(std::string_view ADataStr) {
  const std::string s(ADataStr);
  // The date parts must be numbers, while a missing time part counts as 0; the separators between
  // them are skipped unchecked.
  const int year = StrToInt(Copy(s, 1, 4));
  const int month = StrToInt(Copy(s, 6, 2));
  const int day = StrToInt(Copy(s, 9, 2));
  const int hour = StrToIntDef(Copy(s, 12, 2), 0);
  const int minute = StrToIntDef(Copy(s, 15, 2), 0);
  const int second = StrToIntDef(Copy(s, 18, 2), 0);
  // The fraction is the run of digits from character 21: ".5" is 500 ms,
  // and the digits of a zone that follows are not part of it.
  const std::string frac = Copy(s, 21, 3);
  int ms = 0, digits = 0;
  while (digits < static_cast<int>(frac.size()) && IsDigit(frac[digits])) ms = ms * 10 + (frac[digits++] - '0');
  if (digits > 0)
    for (int k = digits; k < 3; ++k) ms *= 10;
  return EncodeDateTime(year, month, day, hour, minute, second, ms);
}

// ---- working days ----

bool EhDiaUtil(TDateTime AData) {
  const int dow = DayOfWeek(AData);
  // Monday is 2 and Friday 6; holidays are not considered.
  return dow >= 2 && dow <= 6;
}

int ContarDiasUteis(TDateTime ADataInicio, TDateTime ADataFinal) {
  if (ADataInicio <= 0) return 0;
  int count = 0;
  // The first day is left out and the last one counted, with times of day dropped: Friday 3 May
  // 2024 to Monday 6 May 2024 gives 1. An end before the start gives 0.
  for (TDateTime day = IncDay(DateOf(ADataInicio)); day <= DateOf(ADataFinal); day = IncDay(day))
    if (EhDiaUtil(day)) ++count;
  return count;
}

TDateTime IncDiasUteis(TDateTime AData, int ADias) {
  TDateTime d = AData;
  if (ADias == 0) {
    while (!EhDiaUtil(d)) d = IncDay(d);
    return d;
  }
  const int step = ADias > 0 ? 1 : -1;
  for (int i = 0; i < std::abs(ADias); ++i) {
    // Each step moves one day and then goes past the weekend in the same direction: Friday plus 1
    // is Monday, and Monday minus 1 is Friday. From a Saturday, 0 and 1 both end on Monday.
    d = IncDay(d, step);
    while (!EhDiaUtil(d)) d = IncDay(d, step);
  }
  return d;
}

}  // namespace vero::foundation
