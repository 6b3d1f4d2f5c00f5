// The writer's number formats alone, per number, on values shaped as a generated scene's keys
// are (positions of a few units, rotations of up to 180, scales of 1, spline values of 0 or a
// quarter): the part of the writer's time that the formats take, free of the file's. Also the
// values that six decimals would change, which another program's scenes hold now and then.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "scene/number_format.h"

namespace {

std::vector<double> keyValues() {
  std::mt19937_64 random(20261222);
  const auto between = [&random](int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
  };
  std::vector<double> values;
  const auto millionths = [&between](int64_t limit) {
    return static_cast<double>(between(-limit, limit)) / 1e6;
  };
  for (int key = 0; key < 1000; ++key) {
    for (int c = 0; c < 3; ++c) values.push_back(millionths(9999999));
    for (int c = 0; c < 3; ++c) values.push_back(millionths(180000000));
    for (int c = 0; c < 3; ++c) values.push_back(1.0);
    for (int c = 0; c < 3; ++c) values.push_back(between(0, 3) == 0 ? 0.25 : 0.0);
  }
  return values;
}

// Values of seven significant digits and small ones that their writer put in exponent form.
std::vector<double> valuesBeyondSixDecimals() {
  std::mt19937_64 random(20270103);
  std::uniform_int_distribution<int64_t> digits(-9999999, 9999999);
  // Seven digits over 10^7 to 10^12, each quotient the double nearest to its decimal text.
  const double divisors[] = {1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  std::uniform_int_distribution<int> divisor(0, 5);
  std::vector<double> values;
  for (int i = 0; i < 12000; ++i) {
    values.push_back(static_cast<double>(digits(random)) / divisors[divisor(random)]);
  }
  return values;
}

void formatAll(benchmark::State& run, const std::vector<double>& values) {
  std::vector<char> text(values.size() * (kMaxFixedLength + 1));
  for (auto _ : run) {
    char* end = text.data();
    for (double value : values) {
      end = formatValue(end, value);
      *end++ = ' ';
    }
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations() * values.size()));
}

void BM_FormatValue(benchmark::State& run) { formatAll(run, keyValues()); }
void BM_FormatValueBeyondSixDecimals(benchmark::State& run) {
  formatAll(run, valuesBeyondSixDecimals());
}

// A key's frame and linear flag.
void BM_FormatInt(benchmark::State& run) {
  std::vector<int32_t> values;
  for (int32_t frame = 0; frame < 2000; ++frame) {
    values.insert(values.end(), {frame * 3, frame % 2});
  }
  std::vector<char> text(values.size() * (kMaxIntLength + 1));
  for (auto _ : run) {
    char* end = text.data();
    for (int32_t value : values) {
      end = formatInt(end, value);
      *end++ = ' ';
    }
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations() * values.size()));
}

BENCHMARK(BM_FormatValue);
BENCHMARK(BM_FormatValueBeyondSixDecimals);
BENCHMARK(BM_FormatInt);

}  // namespace
