/*
 * Decides which UTC offset goes with a date-time and shifts date-times by such offsets. GetUTC
 * follows the mode of the one shared TTimeZoneConf: the computer's offset, the typed text, or the
 * state table, where the summer-time functions choose between a row's two offsets.
 * ObterDataHoraTimeZone sits above it and gives way to the AjusteDataHoraUF hook when that is set,
 * whatever the mode. Manual mode has to be set before a typed offset is stored, because
 * SetTimeZoneStr discards the value in the other modes.
 */
#include "foundation/dates/TimeZoneConf.h"

#include <array>
#include <cstdlib>

#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::foundation {

using namespace vero::rtl;

namespace {

// The reason an offset text is refused, or empty when it is a valid one.
std::string ValidarTimeZone(const std::string& tz) {
  // The length test comes first because the later ones index up to tz[5].
  if (tz.size() != 6) return "Tamanho de TimeZone deve ser 6. Ex: -03:00";
  if (tz[0] != '+' && tz[0] != '-') return "Primeiro caractere deve ser \"+,-\". Ex: -03:00";
  if (tz[3] != ':') return "Quarto caractere deve ser \":\". Ex: -03:00";
  auto twoDigits = [&tz](size_t pos, int& value) {
    if (tz[pos] < '0' || tz[pos] > '9' || tz[pos + 1] < '0' || tz[pos + 1] > '9') return false;
    value = (tz[pos] - '0') * 10 + (tz[pos + 1] - '0');
    return true;
  };
  int hour = 0, minute = 0;
  // The sign is applied before the range test, so "+14:00" passes and "-12:00" fails.
  if (!twoDigits(1, hour) || (tz[0] == '-' ? -hour : hour) < -11 || (tz[0] == '-' ? -hour : hour) > 14)
    return "Hora deve estar entre -11 a +14. Ex: -03:00";
  if (!twoDigits(4, minute) || minute > 59) return "Minuto deve estar entre 0 a 59. Ex: -03:00";
  return {};
}

// UTC offsets by state, with the former summer time ("" where a state
// had none).
struct UTCUF {
  const char* offset;
  // A state in a row with a summer offset must also be in kUFsComVerao, or IsHorarioDeVerao
  // answers false and this offset goes unused.
  const char* verao;
  // Rows with fewer than 12 states leave empty entries, which GetUTCUF skips.
  std::array<std::string_view, 12> ufs;
};
constexpr std::array<UTCUF, 5> kUTCUF{{
    {"-04:00", "", {"AM", "RR", "RO"}},
    {"-04:00", "-03:00", {"MT", "MS"}},
    {"-03:00", "", {"AP", "PA", "MA", "PI", "TO", "CE", "RN", "PB", "PE", "AL", "SE", "BA"}},
    {"-03:00", "-02:00", {"GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF"}},
    {"-05:00", "", {"AC"}},
}};
constexpr const char* kUTCOutros = "-03:00";

// The states that kept summer time.
constexpr std::array<std::string_view, 11> kUFsComVerao{"MT", "MS", "GO", "MG", "ES", "RJ",
                                                        "SP", "PR", "SC", "RS", "DF"};

TDateTime PrimeiroDomingoDoMes(int ano, int mes) {
  // DayOfWeek gives 1 for Sunday, so at most six steps are taken.
  TDateTime d = EncodeDate(ano, mes, 1);
  while (DayOfWeek(d) != 1) d = IncDay(d);
  return d;
}

}  // namespace

// ---- configuration ----

void TTimeZoneConf::Assign(const TTimeZoneConf& Source) {
  FModoDeteccao = Source.FModoDeteccao;
  FTimeZoneStr = Source.FTimeZoneStr;
}

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao AValue) {
  if (FModoDeteccao == AValue) return;
  FModoDeteccao = AValue;
  if (FModoDeteccao != TTimeZoneModoDeteccao::tzManual)
    FTimeZoneStr.clear();
  else if (FTimeZoneStr.empty())
    FTimeZoneStr = GetUTCSistema();
}

void TTimeZoneConf::SetTimeZoneStr(const std::string& AValue) {
  if (FTimeZoneStr == AValue) return;
  if (FModoDeteccao != TTimeZoneModoDeteccao::tzManual) {
    FTimeZoneStr.clear();
    return;
  }
  if (Trim(AValue).empty()) {
    FTimeZoneStr = GetUTCSistema();
    return;
  }
  const std::string erro = ValidarTimeZone(AValue);
  if (!erro.empty()) throw Exception(erro);
  FTimeZoneStr = AValue;
}

TTimeZoneConf& ConfigTimeZone() {
  static TTimeZoneConf conf;
  return conf;
}

// ---- offsets ----

std::string GetUTC(const std::string& UF, TDateTime dataHora) {
  const TTimeZoneConf& conf = ConfigTimeZone();
  switch (conf.ModoDeteccao()) {
    case TTimeZoneModoDeteccao::tzVKN:
      return GetUTCUF(UF, dataHora);
    case TTimeZoneModoDeteccao::tzManual:
      return conf.TimeZoneStr();
    default:
      return GetUTCSistema();
  }
}

std::string GetUTCUF(const std::string& UF, TDateTime dataHora) {
  const std::string uf = (UF.empty() || UF == "90" || UF == "91") ? std::string("DF") : UF;
  for (const UTCUF& row : kUTCUF) {
    for (std::string_view s : row.ufs) {
      if (!s.empty() && s == uf) {
        // SP gives "-02:00" on 10 January 2018 and "-03:00" on 1 July 2018.
        if (*row.verao != '\0' && IsHorarioDeVerao(uf, dataHora)) return row.verao;
        return row.offset;
      }
    }
  }
  return kUTCOutros;
}

std::string GetUTCSistema() {
  const int offset = LocalUTCOffsetMinutes();
  // The sign is written apart so that division and remainder work on a positive number: -210 gives
  // "-0330", then "-03:30".
  const int abs = std::abs(offset);
  // The "-0300" form with ':' put after its third character.
  std::string tz = (offset < 0 ? "-" : "+") + IntToStrZero(abs / 60, 2) + IntToStrZero(abs % 60, 2);
  return tz.insert(3, ":");
}

TDateTime ObterDataHoraTimeZone(TDateTime dataHora, const std::string& UF, std::string& TZ) {
  if (AjusteDataHoraUF) return AjusteDataHoraUF(dataHora, UF, TZ);
  TZ = GetUTC(UF, dataHora);
  // Without the hook only the offset is chosen; the date-time comes back unchanged.
  return dataHora;
}

std::string DateTimeWithTimeZone(TDateTime dataHora, const std::string& UF) {
  std::string tz;
  const TDateTime dh = ObterDataHoraTimeZone(dataHora, UF, tz);
  return DateTimeTodhUTC(dh, tz);
}

std::string DateTimeWithTimeZone(TDateTime dataHora, int cUF) {
  return DateTimeWithTimeZone(dataHora, CodigoUFparaUF(cUF));
}

TDateTime DataHoraDoEstado(TDateTime dataHora, const std::string& UF) {
  std::string tz;
  return ObterDataHoraTimeZone(dataHora, UF, tz);
}

TDateTime DataHoraDoEstado(TDateTime dataHora, int cUF) { return DataHoraDoEstado(dataHora, CodigoUFparaUF(cUF)); }

// ---- shifting ----

TDateTime AjustarDataHoraTimeZone(const std::string& TZ, TDateTime dataHora, bool ParaUTC) {
  const TDateTime dh = dataHora == 0 ? Now() : dataHora;
  std::string tz = TZ;
  if (tz.empty())
    tz = GetUTCSistema();
  else if (!ValidarTimeZone(tz).empty())
    return 0;
  // An invalid text has already left above, so the -1 that MinutosParaUTC gives for a missing zone
  // cannot become a shift. "-03:00" gives 180: noon becomes 15:00 towards UTC and 09:00 away from
  // it.
  const int minutos = MinutosParaUTC(tz);
  return IncMinute(dh, ParaUTC ? minutos : -minutos);
}

TDateTime DataHoraLocalParaUTC(const std::string& TZ, TDateTime dataHora) {
  return AjustarDataHoraTimeZone(TZ, dataHora, true);
}

TDateTime DataHoraUTCParaLocal(const std::string& TZ, TDateTime dataHora) {
  return AjustarDataHoraTimeZone(TZ, dataHora, false);
}

// ---- summer time ----

bool IsHorarioDeVerao(const std::string& UF, TDateTime dataHora) {
  int ano, mes, dia;
  DecodeDate(dataHora, ano, mes, dia);
  // A season runs over the new year and is counted by the year it ends in: 20 December 2017 is
  // tested against the start in 2017 and the end in 2018.
  if (mes >= 10) ++ano;
  if (ano <= 1) return false;  // no calendar before year 1 to look at
  if (dataHora < InicioHorarioDeVerao(ano - 1)) return false;
  // For seasons ending after 2019 the end is 0, so their dates are past it and the answer is
  // false.
  if (dataHora > TerminoHorarioDeVerao(ano)) return false;
  for (std::string_view uf : kUFsComVerao)
    if (uf == UF) return true;
  return false;
}

TDateTime InicioHorarioDeVerao(int ano) {
  if (ano > 2018) return 0;
  if (ano == 2018) return PrimeiroDomingoDoMes(ano, 11);
  return TerceiroDomingoDoMes(ano, 10);
}

TDateTime TerminoHorarioDeVerao(int ano) {
  if (ano > 2019) return 0;
  TDateTime fim = TerceiroDomingoDoMes(ano, 2);
  // Never on the Sunday before Carnival.
  if (fim == IncDay(DataDoCarnaval(ano), -2)) fim = IncDay(fim, 7);
  return fim;
}

TDateTime TerceiroDomingoDoMes(int ano, int mes) { return IncDay(PrimeiroDomingoDoMes(ano, mes), 14); }

TDateTime DataDaPascoa(int ano) {
  const int d = (19 * (ano % 19) + 24) % 30;
  const int e = (2 * (ano % 4) + 4 * (ano % 7) + 6 * d + 5) % 7;
  if (d + e < 10) return EncodeDate(ano, 3, 22 + d + e);
  // d + e counts days after 22 March; from 10 on it passes 31 March, and 22 + d + e - 31 leaves d
  // + e - 9. For 2015, d is 13 and e is 1, which gives 5 April.
  return EncodeDate(ano, 4, d + e - 9);
}

TDateTime DataDoCarnaval(int ano) { return IncDay(DataDaPascoa(ano), -47); }

}  // namespace vero::foundation
