#pragma once
// UTC offsets for the documents' date-times: the computer's offset, the
// offset of each Brazilian state with the former summer time, or a typed
// value, chosen by one shared configuration (ConfigTimeZone) that each
// document family fills from its own before it writes or sends.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::foundation {

using rtl::TDateTime;

enum class TTimeZoneModoDeteccao {
  tzSistema = 0,  // the computer's offset
  tzVKN = 1,      // the state rules
  tzManual = 2,   // the typed value
};

class TTimeZoneConf {
 public:
  TTimeZoneConf() = default;
  virtual ~TTimeZoneConf() = default;

  // Copies both fields as they stand, without the setters' checks.
  virtual void Assign(const TTimeZoneConf& Source);

  TTimeZoneModoDeteccao ModoDeteccao() const { return FModoDeteccao; }
  // Leaving manual mode empties TimeZoneStr; entering it with an empty
  // TimeZoneStr takes the computer's offset.
  void SetModoDeteccao(TTimeZoneModoDeteccao AValue);

  const std::string& TimeZoneStr() const { return FTimeZoneStr; }
  // Kept only in manual mode: "-03:00" style, hours -11..+14, minutes
  // 0..59; a blank value takes the computer's offset. A bad value raises
  // the run time's Exception and leaves the stored one.
  void SetTimeZoneStr(const std::string& AValue);

 private:
  TTimeZoneModoDeteccao FModoDeteccao = TTimeZoneModoDeteccao::tzSistema;
  std::string FTimeZoneStr;
};

// The configuration the offset routines follow; created on first use.
TTimeZoneConf& ConfigTimeZone();

// When set, replaces the state rules of ObterDataHoraTimeZone: it gets the
// date-time and the state abbreviation, returns the date-time to write and
// sets the offset text.
using TAjusteDataHoraUF = std::function<TDateTime(TDateTime dataHora, const std::string& UF, std::string& TZ)>;
inline TAjusteDataHoraUF AjusteDataHoraUF;

// ---- offsets ----

// By ConfigTimeZone's mode: the computer's, the state's, or the typed offset.
std::string GetUTC(const std::string& UF, TDateTime dataHora);
// The state's offset at that date-time, summer time included ("90", "91"
// and "" stand for DF; unknown texts give "-03:00").
std::string GetUTCUF(const std::string& UF, TDateTime dataHora);
// The computer's offset now, daylight saving included ("-03:00").
std::string GetUTCSistema();

// The date-time and offset to write for a state (the hook's when set).
TDateTime ObterDataHoraTimeZone(TDateTime dataHora, const std::string& UF, std::string& TZ);
// "yyyy-mm-ddThh:nn:ss" + offset, for a state abbreviation or IBGE code.
std::string DateTimeWithTimeZone(TDateTime dataHora, const std::string& UF);
std::string DateTimeWithTimeZone(TDateTime dataHora, int cUF);
TDateTime DataHoraDoEstado(TDateTime dataHora, const std::string& UF);
TDateTime DataHoraDoEstado(TDateTime dataHora, int cUF);

// ---- shifting by an offset ----

// dataHora (0: now) moved to UTC or from UTC by the offset (empty: the
// computer's). An invalid offset gives 0.
TDateTime AjustarDataHoraTimeZone(const std::string& TZ, TDateTime dataHora, bool ParaUTC);
TDateTime DataHoraLocalParaUTC(const std::string& TZ, TDateTime dataHora);
TDateTime DataHoraUTCParaLocal(const std::string& TZ, TDateTime dataHora);

// ---- the former Brazilian summer time ----

bool IsHorarioDeVerao(const std::string& UF, TDateTime dataHora);
// Midnight of the Sunday summer time started in the year; 0 after 2018.
TDateTime InicioHorarioDeVerao(int ano);
// Midnight of the Sunday summer time ended in the year; 0 after 2019.
TDateTime TerminoHorarioDeVerao(int ano);
TDateTime TerceiroDomingoDoMes(int ano, int mes);
TDateTime DataDaPascoa(int ano);
TDateTime DataDoCarnaval(int ano);  // Easter Sunday - 47 days

}  // namespace vero::foundation
