#pragma once
// The library's date-time texts: the layout of the electronic documents
// (2024-03-05T08:07:06-03:00), compact texts, Brazilian display formats, a
// tolerant reader of dates written in many layouts, the zone suffix of a
// text, and Monday-to-Friday day arithmetic.
//
// Offsets by state, the summer-time calendar and the shared time-zone
// configuration are in TimeZoneConf.h.

#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::foundation {

using rtl::TDateTime;

// ---- writing ----

// "yyyy-mm-ddThh:nn:ss": no fraction, no offset.
std::string DateTimeTodh(TDateTime ADataHora);
// The same followed directly by the offset text ("...T08:07:06-03:00").
std::string DateTimeTodhUTC(TDateTime ADataHora, std::string_view ATZD);
std::string DtoS(TDateTime AData);        // yyyymmdd
std::string DTtoS(TDateTime ADataHora);   // yyyymmddhhnnss
// The format ("DD/MM/YYYY" when empty) through FormatDateTimeBr.
std::string FormatDateBr(TDateTime ADate, std::string_view AMask = "");
// The format ("DD/MM/YYYY hh:nn:ss" when empty) with the default settings,
// the date separator forced to '/' and the time separator to ':'.
std::string FormatDateTimeBr(TDateTime ADate, std::string_view AMask = "");

// ---- zone suffixes ----

// "Z", or sign, two digits, ':', two digits (case-insensitive).
bool EhTimeZone(std::string_view ATimeZone);
// The text ends in a zone: its last character or its last six.
bool TemTimeZone(std::string_view ADateTime);
// Minutes to add to the text's local time to reach UTC: 0 for "Z", 180 for
// "-03:00", -120 for "+02:00"; -1 when the text has no zone.
int MinutosParaUTC(std::string_view ADateTime);
// The text trimmed, without its zone suffix.
std::string RemoverTimeZone(std::string_view ADateTime);

// ---- reading ----

// The text under a format such as "DD/MM/YYYY" or "YYYY-MM-DD hh:nn:ss"
// (empty: the default settings); the date separator is taken from the
// format, and the text's "/", "-" and "." become it. "0" and an empty text
// give 0. EConvertError when the text is not such a date.
TDateTime TextoParaDataHora(std::string_view AText, std::string_view AFormat = "");
// The default for an empty text or one that TextoParaDataHora cannot read.
TDateTime TextoParaDataHoraDef(std::string_view AText, TDateTime ADefault, std::string_view AFormat = "");
// Any of the layouts ParseDataHora knows, read with a format hint. A year
// "0000" gives 0.
TDateTime TextoParaDataFormato(std::string_view AText, std::string_view AFormat = "YYYY/MM/DD");
// A date-time text in ISO, Brazilian, month-name or compact layout made
// into "YYYY/MM/DD[ hh:nn:ss[zone]]" or "DD/MM/YYYY[ ...]".
std::string ParseDataHora(std::string_view ADataStr);
// Month abbreviations (Portuguese, and English where they differ) of an
// upper-case text replaced by two-digit month numbers.
std::string ConverteNomeMes(std::string_view ADataStr);
// A slash date completed and zero-padded: year first ("2024/3" becomes
// "2024/03/01") or day first ("5/3/24" becomes "05/03/2024").
std::string AjustarData(std::string_view ADataStr);
// "yyyymmddhhnnss"; fields that are not numbers count as 0.
TDateTime TextoDTParaDataHora(std::string_view ADataStr);
// "yyyy-mm-ddThh:nn:ss[.fff][zone]"; the zone is ignored.
TDateTime TextoISOParaDataHora(std::string_view ADataStr);

// ---- working days (Monday to Friday) ----

bool EhDiaUtil(TDateTime AData);
// Working days after ADataInicio up to and including ADataFinal; 0 when the
// start is 0 or less.
int ContarDiasUteis(TDateTime ADataInicio, TDateTime ADataFinal);
// N working days from the date (backwards for a negative N); N = 0 gives the
// date itself on a working day, else the next working day.
TDateTime IncDiasUteis(TDateTime AData, int ADias);

}  // namespace vero::foundation
