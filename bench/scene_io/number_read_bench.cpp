// The reader's number reads alone, per number and per layout, on runs of numbers laid out as a
// key's lines are (nine to a line, one blank between them) and small enough to stay in the
// cache: the conversion's own cost, free of the file's memory traffic. The layouts are those
// that scene files hold: the writer's six decimals on a key's positions and rotations, its
// scale of 1 and spline settings of 0, other writers' "%1.1f" and no decimals, short integers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <type_traits>

#include "scene/scene_tokens.h"

namespace {

constexpr int kNumbers = 12000;

enum Layout { kSixDecimals, kScaleAndSpline, kOneDecimal, kNoDecimals, kShortIntegers };

std::string numbersIn(Layout layout) {
  std::mt19937_64 random(20261222);
  const auto between = [&random](int64_t low, int64_t high) {
    return std::uniform_int_distribution<int64_t>(low, high)(random);
  };
  std::string text;
  char number[64];
  for (int i = 0; i < kNumbers; ++i) {
    // Positions of a few units and rotations of up to 180, as millionths.
    const double value = static_cast<double>(between(-180000000, 180000000)) / 1e6;
    switch (layout) {
      case kSixDecimals: std::snprintf(number, sizeof number, "%f", value); break;
      case kScaleAndSpline: std::snprintf(number, sizeof number, "%f", i % 2 ? 1.0 : 0.0); break;
      case kOneDecimal: std::snprintf(number, sizeof number, "%1.1f", value); break;
      case kNoDecimals: std::snprintf(number, sizeof number, "%.0f", value); break;
      case kShortIntegers:
        std::snprintf(number, sizeof number, "%d", static_cast<int>(between(-9999, 9999)));
        break;
    }
    text += number;
    text += i % 9 == 8 ? " \n  " : " ";
  }
  return text;
}

template <typename Value>
void readNumbers(benchmark::State& run, Layout layout) {
  const std::string text = numbersIn(layout);
  for (auto _ : run) {
    size_t pos = 0;
    Value value = 0;
    Value sum = 0;
    int count = 0;
    const auto read = [&] {
      if constexpr (std::is_same_v<Value, double>) return readSceneDecimal(text, pos, value);
      else return readSceneInteger(text, pos, value);
    };
    while (read()) {
      sum += value;
      ++count;
    }
    benchmark::DoNotOptimize(sum);
    if (count != kNumbers) run.SkipWithError("a number was not read");
  }
  run.counters["ns_per_number"] = benchmark::Counter(
      static_cast<double>(kNumbers) * static_cast<double>(run.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ReadSixDecimals(benchmark::State& run) { readNumbers<double>(run, kSixDecimals); }
void BM_ReadScaleAndSpline(benchmark::State& run) { readNumbers<double>(run, kScaleAndSpline); }
void BM_ReadOneDecimal(benchmark::State& run) { readNumbers<double>(run, kOneDecimal); }
void BM_ReadNoDecimals(benchmark::State& run) { readNumbers<double>(run, kNoDecimals); }
void BM_ReadShortIntegers(benchmark::State& run) { readNumbers<int32_t>(run, kShortIntegers); }

BENCHMARK(BM_ReadSixDecimals);
BENCHMARK(BM_ReadScaleAndSpline);
BENCHMARK(BM_ReadOneDecimal);
BENCHMARK(BM_ReadNoDecimals);
BENCHMARK(BM_ReadShortIntegers);

}  // namespace
