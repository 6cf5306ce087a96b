// Fuzz target of Dib::LoadDibImage (bitmap files from disk or the program's resources). Built
// with libFuzzer it takes LLVMFuzzerTestOneInput; otherwise the driver below runs a fixed
// number of seeded mutations of a valid map picture (and any files named on the command line)
// under the host build's sanitizers.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "shell/common/dib.h"
#include "shell/common/tests/dib_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Dib dib;
  try {
    dib.LoadDibImage(std::vector<std::uint8_t>(data, data + size));
  } catch (const DibError&) {
    return 0;
  }
  // Whatever loaded must be fully addressable through its row table.
  int width = dib.GetDibWidth(), height = dib.GetDibHeight();
  volatile std::uint8_t sink = *dib.GetDibPixelAddress(width - 1, height - 1);
  (void)sink;
  dib.FillDib(1, 2, 3);
  return 0;
}

#ifndef ORVANE_LIBFUZZER
namespace {

std::vector<std::uint8_t> SeedImage() {
  return MakeDibFileImage(13, 7, 8, 3);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::FILE* in = std::fopen(argv[i], "rb");
    if (!in) continue;
    std::vector<std::uint8_t> data;
    for (int c; (c = std::fgetc(in)) != EOF;) data.push_back(static_cast<std::uint8_t>(c));
    std::fclose(in);
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  const std::vector<std::uint8_t> seed = SeedImage();
  std::mt19937 random(20030415);
  for (int run = 0; run < 20000; ++run) {
    std::vector<std::uint8_t> data = seed;
    int edits = 1 + static_cast<int>(random() % 6);
    for (int e = 0; e < edits; ++e) {
      switch (random() % 4) {
        case 0:  // a byte of the headers
          data[random() % 54] = static_cast<std::uint8_t>(random());
          break;
        case 1:  // a 32-bit header field
          if (data.size() >= 54) {
            std::uint32_t value = static_cast<std::uint32_t>(random());
            std::memcpy(data.data() + 2 + 4 * (random() % 13), &value, 4);
          }
          break;
        case 2:  // cut the file
          data.resize(random() % (data.size() + 1));
          break;
        default:  // anywhere
          if (!data.empty()) data[random() % data.size()] ^= static_cast<std::uint8_t>(random());
      }
    }
    LLVMFuzzerTestOneInput(data.data(), data.size());
  }
  std::puts("dib_fuzz: 20000 mutated images loaded or refused");
  return 0;
}
#endif
