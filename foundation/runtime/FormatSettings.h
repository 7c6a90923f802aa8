#pragma once
// Number and date formatting settings. They are pinned to Brazilian
// Portuguese and never read from the Linux locale, so answers and files look
// the same on every machine. Routines that take a TFormatSettings use the one
// passed; the others use DefaultFormatSettings().

#include <array>
#include <string>

namespace vero::rtl {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  char ListSeparator = ';';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string TimeAMString = "";
  std::string TimePMString = "";
  std::string CurrencyString = "R$";
  unsigned char CurrencyFormat = 2;     // "R$ 1"
  unsigned char NegCurrFormat = 9;      // "-R$ 1"
  unsigned char CurrencyDecimals = 2;
  int TwoDigitYearCenturyWindow = 50;
  std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",
                                             "maio",    "junho",     "julho",    "agosto",
                                             "setembro", "outubro",  "novembro", "dezembro"};
  // Index 0 is Sunday, as in the run time (DayOfWeek 1 = Sunday).
  std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira",   "sábado"};

  // A fresh copy of the Brazilian Portuguese settings.
  static TFormatSettings BrazilianPortuguese() { return TFormatSettings{}; }
  // Settings with "." as decimal separator and no thousand separator, for
  // machine-readable texts (XML, JSON).
  static TFormatSettings Invariant() {
    TFormatSettings fs;
    fs.DecimalSeparator = '.';
    fs.ThousandSeparator = ',';
    return fs;
  }
};

// The process-wide settings used by the routines that take none. Code that
// needs other settings passes its own copy instead of changing these.
TFormatSettings& DefaultFormatSettings();

}  // namespace vero::rtl
