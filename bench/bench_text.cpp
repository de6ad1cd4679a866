// Text basics that every data file goes through: decoding lines and converting
// them for the screen.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/codec.h"
#include "platform/text.h"

static void BM_Cp1252ToUtf8(benchmark::State& state) {
  std::string line;
  for (int i = 0; i < 60; ++i) line += static_cast<char>(0x80 + (i * 7) % 128);
  for (auto _ : state) benchmark::DoNotOptimize(platform::cp1252::ToUtf8(line));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_Cp1252ToUtf8);

static void BM_StrToInt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::StrToInt(" 1234"));
}
BENCHMARK(BM_StrToInt);
