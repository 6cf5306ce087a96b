// Fuzz target of a database's password file "org.fl": the input patches a sound file (the
// current form, or the 20-byte earlier form when the first byte is odd), which is then checked
// against a typed password as the database chooser checks it. A damaged file may end the run
// with the program's own message (a fatal exit); anything else the sanitizers see is a fault.
#include <cstring>
#include <string>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "shell/frame/database_password.h"
#include "testsupport/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = [] {
    InstallHooks(kFatalExitThrows);
    return true;
  }();
  (void)prepared;
  const std::string& folder = FuzzFolder();
  const std::string path = JoinPath(folder, kPasswordFileName);
  FuzzInput input(data, size);
  std::string file;
  if (input.Byte() % 2 == 1) {
    file.assign("secret", 6);
    file.resize(kLegacyPasswordFileSize, '\0');
  } else {
    PasswordFileRecord record{};
    record.iterations = kMinPasswordIterations;
    file.assign(reinterpret_cast<const char*>(&record), sizeof record);
  }
  ApplyFuzzPatches(&input, &file);
  // A count up to the largest allowed is sound but takes seconds: counts are kept small here.
  if (file.size() == sizeof(PasswordFileRecord)) {
    std::uint32_t iterations = 0;
    std::memcpy(&iterations, file.data(), sizeof iterations);
    if (iterations > 2 * kMinPasswordIterations && iterations <= kMaxPasswordIterations) {
      iterations = kMinPasswordIterations + iterations % kMinPasswordIterations;
      std::memcpy(file.data(), &iterations, sizeof iterations);
    }
  }
  WriteFuzzFile(path, file);
  try {
    if (HasDatabasePassword(folder) == 1) {
      ProveriSifru(folder, "");
      ProveriSifru(folder, "secret");  // an earlier-form file that matches is rewritten
    }
  } catch (const FatalExit&) {
  }
  DeleteFileByName(path);
  return 0;
}
