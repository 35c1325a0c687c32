// CRC32 of clsCrc beside zlib's crc32 over the same 64 MiB buffer. Prints
// both throughputs (bytes_per_second) and, at the end, their ratio.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/base/clscrc.h"

namespace {

constexpr std::size_t kSize = 64UL << 20;

const std::vector<unsigned char>& buffer() {
  static const std::vector<unsigned char> data = [] {
    std::vector<unsigned char> d(kSize);
    std::mt19937_64 rng(12345);
    for (auto& b : d) b = static_cast<unsigned char>(rng());
    return d;
  }();
  return data;
}

uint32_t ours(const std::vector<unsigned char>& d) {
  return static_cast<uint32_t>(
      zel::sharedCrc().CRC32(d.data(), static_cast<long>(d.size()) - 1, 0));
}

uint32_t theirs(const std::vector<unsigned char>& d) {
  return static_cast<uint32_t>(crc32(0L, d.data(), static_cast<uInt>(d.size())));
}

void BM_clsCrc(benchmark::State& state) {
  const auto& d = buffer();
  for (auto _ : state) benchmark::DoNotOptimize(ours(d));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_clsCrc)->Unit(benchmark::kMillisecond);

void BM_zlib(benchmark::State& state) {
  const auto& d = buffer();
  for (auto _ : state) benchmark::DoNotOptimize(theirs(d));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSize));
}
BENCHMARK(BM_zlib)->Unit(benchmark::kMillisecond);

// Best of a few passes each, for the closing ratio line.
double bestSeconds(uint32_t (*f)(const std::vector<unsigned char>&)) {
  double best = 1e30;
  for (int i = 0; i < 7; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(f(buffer()));
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (ours(buffer()) != theirs(buffer())) {
    std::fprintf(stderr, "clsCrc and zlib disagree: %08X vs %08X\n", ours(buffer()),
                 theirs(buffer()));
    return EXIT_FAILURE;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const double mib = static_cast<double>(kSize) / (1 << 20);
  const double a = mib / bestSeconds(ours);
  const double b = mib / bestSeconds(theirs);
  std::printf("clsCrc %.0f MiB/s, zlib %.0f MiB/s, ratio clsCrc/zlib %.2f\n", a, b, a / b);
  return EXIT_SUCCESS;
}
