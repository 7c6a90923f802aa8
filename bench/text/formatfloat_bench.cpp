// Currency formatting, the hot path of receipts and fiscal-printer fields:
// the run time's mask formatting beside a plain snprintf with hand-made
// grouping doing the same work.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace {

std::vector<double> Amounts() {
  std::vector<double> v;
  double x = 0.01;
  for (int i = 0; i < 64; ++i) {
    v.push_back(x);
    x = x * 3.7 + 0.13;
    if (x > 1e9) x = 0.07;
  }
  return v;
}

// "#,##0.00" with ',' decimals and '.' thousands, by snprintf.
std::string ReferenceCurrency(double value) {
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.2f", value);
  std::string digits(buf, static_cast<size_t>(n));
  const bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  const std::string intPart = digits.substr(0, digits.size() - 3);
  std::string out;
  if (negative) out += '-';
  for (size_t i = 0; i < intPart.size(); ++i) {
    if (i > 0 && (intPart.size() - i) % 3 == 0) out += '.';
    out += intPart[i];
  }
  out += ',';
  out += digits.substr(digits.size() - 2);
  return out;
}

void BM_FormatFloatCurrencyMask(benchmark::State& state) {
  const auto amounts = Amounts();
  const auto& fs = vero::rtl::DefaultFormatSettings();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vero::rtl::FormatFloat("#,##0.00", amounts[i++ & 63], fs));
  }
}
BENCHMARK(BM_FormatFloatCurrencyMask);

void BM_FormatFloatBr(benchmark::State& state) {
  const auto amounts = Amounts();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vero::foundation::FormatFloatBr(vero::foundation::TFormatMask::fmMilhar4, amounts[i++ & 63]));
  }
}
BENCHMARK(BM_FormatFloatBr);

void BM_ReferenceSnprintfGrouping(benchmark::State& state) {
  const auto amounts = Amounts();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReferenceCurrency(amounts[i++ & 63]));
  }
}
BENCHMARK(BM_ReferenceSnprintfGrouping);

}  // namespace
