// The project's own fuzz driver, for the host build (where the compiler has no libFuzzer):
//   NAME [--runs=N] [--seconds=S] [--seed=K] SEED...
// Each SEED is a file or a folder of files (not descended into). Every seed runs once as it
// stands, then N mutations of seeds (1 to 8 edits each: bytes flipped or set, values that
// break sizes and counts written over four bytes, bytes of structure inserted, ranges erased,
// copied or spliced from another seed, the end cut) until S seconds have passed. The same seed
// K gives the same inputs, so that a finding can be run again.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "testsupport/fuzz/fuzz_target.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

bool ReadSeed(const std::string& path, Bytes* bytes) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  bytes->clear();
  for (int c; (c = std::fgetc(in)) != EOF;) bytes->push_back(static_cast<std::uint8_t>(c));
  std::fclose(in);
  return true;
}

void AddSeeds(const std::string& path, std::vector<Bytes>* seeds) {
  std::vector<std::string> names;
  if (FolderExists(path) && ListFolderFiles(path, &names)) {
    for (const std::string& name : names) AddSeeds(JoinPath(path, name), seeds);
    return;
  }
  Bytes bytes;
  if (ReadSeed(path, &bytes)) seeds->push_back(std::move(bytes));
}

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  Bytes Mutate(const std::vector<Bytes>& seeds) {
    Bytes data = seeds[Pick(seeds.size())];
    for (int edits = 1 + static_cast<int>(Pick(8)); edits > 0; --edits) Edit(&data, seeds);
    return data;
  }

 private:
  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : random_() % n; }

  void Edit(Bytes* data, const std::vector<Bytes>& seeds) {
    static const std::uint32_t kValues[] = {0,          1,          0x7f,       0x80,
                                            0xff,       0x100,      0x7fff,     0xffff,
                                            0x7fffffff, 0x80000000, 0xffffffff, 0xfffffffe};
    static const char kStructure[] = "\0\r\n\t\",;'=[]-0923 ";
    std::size_t size = data->size();
    std::size_t at = Pick(size + 1);
    switch (Pick(9)) {
      case 0:  // a bit
        if (at < size) (*data)[at] ^= static_cast<std::uint8_t>(1u << Pick(8));
        break;
      case 1:  // a byte
        if (at < size) (*data)[at] = static_cast<std::uint8_t>(random_());
        break;
      case 2:  // a value that breaks sizes and counts, over four bytes
        if (size >= 4) {
          std::uint32_t value = kValues[Pick(sizeof kValues / sizeof kValues[0])];
          std::memcpy(data->data() + Pick(size - 3), &value, 4);
        }
        break;
      case 3:  // bytes of structure
        data->insert(data->begin() + static_cast<long>(at), 1 + Pick(3),
                     static_cast<std::uint8_t>(kStructure[Pick(sizeof kStructure - 1)]));
        break;
      case 4:  // a range erased
        if (at < size)
          data->erase(data->begin() + static_cast<long>(at),
                      data->begin() + static_cast<long>(at + 1 + Pick(size - at)));
        break;
      case 5:  // a range of the input copied elsewhere in it
        if (size > 0) {
          std::size_t from = Pick(size), length = 1 + Pick(std::min<std::size_t>(size - from, 64));
          Bytes piece(data->begin() + static_cast<long>(from),
                      data->begin() + static_cast<long>(from + length));
          data->insert(data->begin() + static_cast<long>(at), piece.begin(), piece.end());
        }
        break;
      case 6:  // spliced with another seed
      {
        const Bytes& other = seeds[Pick(seeds.size())];
        std::size_t from = Pick(other.size() + 1);
        data->resize(at);
        data->insert(data->end(), other.begin() + static_cast<long>(from), other.end());
        break;
      }
      case 7:  // the end cut
        data->resize(at);
        break;
      default:  // a run of one byte, as long lines and long fields are made
        data->insert(data->begin() + static_cast<long>(at), 1 + Pick(400),
                     static_cast<std::uint8_t>(Pick(2) ? 'x' : random_()));
    }
  }

  std::mt19937 random_;
};

}  // namespace

int main(int argc, char** argv) {
  long runs = 1000, seconds = 60;
  std::uint32_t seed = 20030415;
  std::vector<Bytes> seeds;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--runs=", 0) == 0) {
      runs = std::atol(arg.c_str() + 7);
    } else if (arg.rfind("--seconds=", 0) == 0) {
      seconds = std::atol(arg.c_str() + 10);
    } else if (arg.rfind("--seed=", 0) == 0) {
      seed = static_cast<std::uint32_t>(std::strtoul(arg.c_str() + 7, nullptr, 10));
    } else {
      AddSeeds(arg, &seeds);
    }
  }
  if (seeds.empty()) seeds.emplace_back();
  for (const Bytes& input : seeds) LLVMFuzzerTestOneInput(input.data(), input.size());
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  Mutator mutator(seed);
  long run = 0;
  for (; run < runs && std::chrono::steady_clock::now() < end; ++run) {
    Bytes input = mutator.Mutate(seeds);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%s: %zu seeds and %ld mutated inputs ran (seed %u)\n", argv[0], seeds.size(), run,
              seed);
  return 0;
}
