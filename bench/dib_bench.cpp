// The globe redraws through FillDib (clearing its 705 x 705 sphere picture) and loads its
// 1024 x 512 map with LoadDib.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/dib.h"

namespace {

// Times two operations on 8-bit pictures: filling one in memory, and loading one from a bitmap
// file that the second benchmark writes to the temp folder first and deletes afterwards. Each
// benchmark reuses a single Dib across its passes, and DoNotOptimize keeps the pixel results
// alive.
void BM_FillDib705(benchmark::State& state) {
  Dib dib;
  dib.CreateDib(705, 705, 8);
  for (auto _ : state) {
    dib.FillDib(128, 0, 0);
    benchmark::DoNotOptimize(dib.Pixels());
  }
}
BENCHMARK(BM_FillDib705)->Unit(benchmark::kMicrosecond);

void BM_LoadDibMap(benchmark::State& state) {
  Dib made;
  made.CreateDib(1024, 512, 8);
  made.FillDib(5, 0, 0);
  // An 8-bit picture has 256 colours of 4 bytes each, hence 1024.
  std::memset(made.ColorTable(), 0x40, 1024);
  std::string path = JoinPath(GetTempFolder(), "orvane_bench_map.bmp");
  FileHandle file = CreateNewFile(path);
  WriteFileBytes(file, made.Block(), static_cast<std::int32_t>(made.BlockSize()));
  CloseFile(file);
  Dib dib;
  for (auto _ : state) {
    dib.LoadDib(path.c_str());
    benchmark::DoNotOptimize(dib.Pixels());
  }
  DeleteFileByName(path);
}
BENCHMARK(BM_LoadDibMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
