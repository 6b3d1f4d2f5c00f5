// The writer's number formats alone, per number, on values shaped as a generated scene's keys
// are (positions of a few units, rotations of up to 180, scales of 1, spline values of 0 or a
// quarter): the part of the writer's time that the formats take, free of the file's.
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

void BM_FormatFixed6(benchmark::State& run) {
  const std::vector<double> values = keyValues();
  std::vector<char> text(values.size() * (kMaxFixedLength + 1));
  for (auto _ : run) {
    char* end = text.data();
    for (double value : values) {
      end = formatFixed6(end, value);
      *end++ = ' ';
    }
    benchmark::DoNotOptimize(end);
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(static_cast<int64_t>(run.iterations() * values.size()));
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

BENCHMARK(BM_FormatFixed6);
BENCHMARK(BM_FormatInt);

}  // namespace
