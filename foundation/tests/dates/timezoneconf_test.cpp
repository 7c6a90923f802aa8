#include "foundation/dates/TimeZoneConf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace vero::foundation;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTZ {
 public:
  explicit ScopedTZ(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTZ() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// Every test starts from a fresh shared configuration and no hook, in
// Brasília's zone, and leaves them so.
class TimeZoneTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ConfigTimeZone().Assign(TTimeZoneConf());
    AjusteDataHoraUF = nullptr;
  }
  ScopedTZ tz_{"BRT3"};
};

std::string ExceptionMessage(TTimeZoneConf& conf, const std::string& value) {
  try {
    conf.SetTimeZoneStr(value);
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "<stored>";
}

// ---- the summer-time calendar ----

TEST(HorarioDeVerao, EasterCarnivalAndBounds) {
  EXPECT_EQ(DataDaPascoa(2024), EncodeDate(2024, 3, 31));
  EXPECT_EQ(DataDaPascoa(2025), EncodeDate(2025, 4, 20));
  EXPECT_EQ(DataDaPascoa(2015), EncodeDate(2015, 4, 5));
  EXPECT_EQ(DataDoCarnaval(2018), EncodeDate(2018, 2, 13));
  EXPECT_EQ(TerceiroDomingoDoMes(2017, 10), EncodeDate(2017, 10, 15));
  EXPECT_EQ(InicioHorarioDeVerao(2017), EncodeDate(2017, 10, 15));
  EXPECT_EQ(InicioHorarioDeVerao(2018), EncodeDate(2018, 11, 4));
  EXPECT_EQ(InicioHorarioDeVerao(2019), 0);
  EXPECT_EQ(TerminoHorarioDeVerao(2018), EncodeDate(2018, 2, 18));
  EXPECT_EQ(TerminoHorarioDeVerao(2015), EncodeDate(2015, 2, 22));  // 15 Feb was the Sunday before Carnival
  EXPECT_EQ(TerminoHorarioDeVerao(2019), EncodeDate(2019, 2, 17));
  EXPECT_EQ(TerminoHorarioDeVerao(2020), 0);
}

TEST(HorarioDeVerao, StartAndEndSundaysAtMidnight) {
  struct Case {
    const char* uf;
    TDateTime when;
    bool verao;
  };
  const Case cases[] = {
      {"SP", EncodeDateTime(2017, 10, 14, 23, 59, 59, 999), false},
      {"SP", EncodeDate(2017, 10, 15), true},
      {"SP", EncodeDate(2018, 1, 15), true},
      {"SP", EncodeDate(2018, 2, 18), true},
      {"SP", EncodeDateTime(2018, 2, 18, 0, 0, 1, 0), false},
      {"SP", EncodeDate(2018, 6, 1), false},
      {"RS", EncodeDate(2018, 11, 4), true},
      {"RS", EncodeDate(2018, 11, 3), false},
      {"DF", EncodeDate(2019, 2, 1), true},
      {"SP", EncodeDate(2019, 12, 1), false},
      {"BA", EncodeDate(2018, 1, 15), false},
      {"sp", EncodeDate(2018, 1, 15), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsHorarioDeVerao(c.uf, c.when), c.verao) << c.uf << " " << c.when;
}

TEST(GetUTCUF, StateTable) {
  struct Case {
    const char* uf;
    TDateTime when;
    const char* offset;
  };
  const TDateTime summer2017 = EncodeDate(2017, 12, 1);
  const Case cases[] = {
      {"SP", summer2017, "-02:00"},
      {"SP", EncodeDate(2019, 12, 1), "-03:00"},
      {"MT", EncodeDate(2018, 1, 15), "-03:00"},
      {"MS", EncodeDate(2018, 6, 15), "-04:00"},
      {"AM", summer2017, "-04:00"},
      {"RR", EncodeDate(2024, 3, 5), "-04:00"},
      {"AC", summer2017, "-05:00"},
      {"BA", summer2017, "-03:00"},
      {"PE", summer2017, "-03:00"},
      {"XX", summer2017, "-03:00"},
      {"sp", summer2017, "-03:00"},
      {"", summer2017, "-02:00"},
      {"90", summer2017, "-02:00"},
      {"91", EncodeDate(2024, 3, 5), "-03:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetUTCUF(c.uf, c.when), c.offset) << "'" << c.uf << "' " << c.when;
}

TEST(GetUTCSistema, TheComputersOffsetAsText) {
  struct Case {
    const char* tz;
    const char* offset;
  };
  const Case cases[] = {{"BRT3", "-03:00"}, {"UTC0", "+00:00"}, {"IST-5:30", "+05:30"}, {"NST3:30", "-03:30"}};
  for (const Case& c : cases) {
    ScopedTZ tz(c.tz);
    EXPECT_EQ(GetUTCSistema(), c.offset) << c.tz;
  }
}

// ---- the configuration ----

TEST_F(TimeZoneTest, ManualValuesAreCheckedInOrder) {
  TTimeZoneConf conf;
  EXPECT_EQ(conf.ModoDeteccao(), TTimeZoneModoDeteccao::tzSistema);
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  EXPECT_EQ(conf.TimeZoneStr(), "-03:00");  // the computer's

  struct Case {
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"-3:00", "Tamanho de TimeZone deve ser 6. Ex: -03:00"},
      {"03:000", "Primeiro caractere deve ser \"+,-\". Ex: -03:00"},
      {"-0300 ", "Quarto caractere deve ser \":\". Ex: -03:00"},
      {"-12:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"+15:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"-0x:00", "Hora deve estar entre -11 a +14. Ex: -03:00"},
      {"-03:60", "Minuto deve estar entre 0 a 59. Ex: -03:00"},
  };
  conf.SetTimeZoneStr("+01:00");
  for (const Case& c : cases) {
    EXPECT_EQ(ExceptionMessage(conf, c.value), c.message) << c.value;
    EXPECT_EQ(conf.TimeZoneStr(), "+01:00") << c.value;
  }
  const char* good[] = {"-11:00", "+14:00", "-03:00", "+05:45", "+14:59"};
  for (const char* g : good) {
    EXPECT_EQ(ExceptionMessage(conf, g), "<stored>") << g;
    EXPECT_EQ(conf.TimeZoneStr(), g);
  }
  conf.SetTimeZoneStr("  ");
  EXPECT_EQ(conf.TimeZoneStr(), "-03:00");
}

TEST_F(TimeZoneTest, OtherModesKeepNoValue) {
  TTimeZoneConf conf;
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzVKN);
  conf.SetTimeZoneStr("-03:00");
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetTimeZoneStr("garbage");
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  conf.SetTimeZoneStr("+02:00");
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzSistema);
  EXPECT_EQ(conf.TimeZoneStr(), "");
}

TEST_F(TimeZoneTest, AssignCopiesWithoutChecks) {
  TTimeZoneConf a;
  a.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  a.SetTimeZoneStr("+02:00");
  TTimeZoneConf b;
  b.Assign(a);
  EXPECT_EQ(b.ModoDeteccao(), TTimeZoneModoDeteccao::tzManual);
  EXPECT_EQ(b.TimeZoneStr(), "+02:00");
}

TEST_F(TimeZoneTest, GetUTCFollowsTheSharedConfiguration) {
  const TDateTime summer2017 = EncodeDate(2017, 12, 1);
  {
    ScopedTZ utc("UTC0");
    EXPECT_EQ(GetUTC("SP", summer2017), "+00:00");
  }
  TTimeZoneConf family;
  family.SetModoDeteccao(TTimeZoneModoDeteccao::tzVKN);
  ConfigTimeZone().Assign(family);
  EXPECT_EQ(GetUTC("SP", summer2017), "-02:00");
  EXPECT_EQ(DateTimeWithTimeZone(EncodeDateTime(2017, 12, 1, 10, 0, 0, 0), "AM"), "2017-12-01T10:00:00-04:00");
  EXPECT_EQ(DateTimeWithTimeZone(EncodeDateTime(2017, 12, 1, 10, 0, 0, 0), 35), "2017-12-01T10:00:00-02:00");
  family.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  family.SetTimeZoneStr("+01:00");
  ConfigTimeZone().Assign(family);
  EXPECT_EQ(GetUTC("SP", summer2017), "+01:00");
  std::string tz;
  EXPECT_EQ(ObterDataHoraTimeZone(summer2017, "SP", tz), summer2017);
  EXPECT_EQ(tz, "+01:00");
}

TEST_F(TimeZoneTest, TheHookReplacesTheStateRules) {
  std::string seenUF;
  AjusteDataHoraUF = [&seenUF](TDateTime dataHora, const std::string& UF, std::string& TZ) {
    seenUF = UF;
    TZ = "-05:00";
    return vero::rtl::IncHour(dataHora, -2);
  };
  const TDateTime v = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
  EXPECT_EQ(DateTimeWithTimeZone(v, 12), "2024-03-05T08:00:00-05:00");
  EXPECT_EQ(seenUF, "AC");
  EXPECT_EQ(DataHoraDoEstado(v, "SP"), EncodeDateTime(2024, 3, 5, 8, 0, 0, 0));
  AjusteDataHoraUF = nullptr;
  EXPECT_EQ(DataHoraDoEstado(v, 35), v);
}

// ---- shifting ----

TEST_F(TimeZoneTest, ShiftingByAnOffset) {
  const TDateTime ten = EncodeDateTime(2024, 3, 5, 10, 0, 0, 0);
  const TDateTime thirteen = EncodeDateTime(2024, 3, 5, 13, 0, 0, 0);
  EXPECT_EQ(DataHoraLocalParaUTC("-03:00", ten), thirteen);
  EXPECT_EQ(DataHoraUTCParaLocal("-03:00", thirteen), ten);
  EXPECT_EQ(DataHoraLocalParaUTC("+05:30", ten), EncodeDateTime(2024, 3, 5, 4, 30, 0, 0));
  EXPECT_EQ(DataHoraLocalParaUTC("", ten), thirteen);  // the computer's (BRT3)
  EXPECT_EQ(DataHoraLocalParaUTC("-03:00", EncodeDateTime(2024, 3, 5, 22, 0, 0, 0)),
            EncodeDateTime(2024, 3, 6, 1, 0, 0, 0));
  EXPECT_EQ(DataHoraLocalParaUTC("+15:00", ten), 0);
  EXPECT_EQ(DataHoraUTCParaLocal("-3:00", ten), 0);
  // 0 stands for now.
  const TDateTime before = vero::rtl::Now();
  const TDateTime utcNow = DataHoraLocalParaUTC("-03:00", 0);
  const TDateTime after = vero::rtl::Now();
  EXPECT_GE(utcNow, vero::rtl::IncHour(before, 3));
  EXPECT_LE(utcNow, vero::rtl::IncHour(after, 3));
}

}  // namespace
