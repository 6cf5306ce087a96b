/*
 * Keeps a database's password in one file of its folder as a salted, iterated key, and checks
 * typed text against it. A check reads a bounded part of the file and picks the stored form by its
 * size alone. A match with the earlier plain form is written back at once in the current form, so
 * the next check takes the other path. Failing to read, write or delete the file ends the program
 * instead of returning an error.
 */
#include "shell/frame/database_password.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/system.h"
#include "shell/common/string_ids.h"
#include "store/engine/replace_file.h"

namespace {

// Differences anywhere give a non-zero result after the same work for every input.
bool EqualInConstantTime(const std::uint8_t* a, const std::uint8_t* b, std::size_t size) {
  std::uint8_t difference = 0;
  // A differing bit, once set, stays set: 0x41 against 0x43 leaves 0x02 whatever follows.
  for (std::size_t i = 0; i < size; ++i) difference |= static_cast<std::uint8_t>(a[i] ^ b[i]);
  return difference == 0;
}

bool ReadPasswordFile(const std::string& path, std::vector<std::uint8_t>* bytes) {
  FileHandle file = OpenExistingFile(path, kAccessRead, kShareRead);
  if (file == kNoFile) return false;
  std::int32_t length = GetFileLength(file);
  bool ok = length >= 0;
  if (ok) {
    // Only the two known sizes can match; a larger file is not read whole.
    bytes->resize(static_cast<std::size_t>(std::min<std::int32_t>(length, 64)));
    // An empty file counts as read without a read call; its size then matches neither form.
    ok = bytes->empty() ||
         ReadFileBytes(file, bytes->data(), static_cast<std::int32_t>(bytes->size())) ==
             static_cast<std::int32_t>(bytes->size());
    // A file of 500 bytes comes back as 65: the 64 read and this marker.
    if (length > 64) bytes->push_back(0);  // keeps the size unusable
  }
  CloseFile(file);
  return ok;
}

bool MatchesCurrentForm(const PasswordFileRecord& stored, const std::string& typed) {
  // The count comes from the file, so it is bounded before the derivation, whose running time
  // grows with it.
  if (stored.iterations < kMinPasswordIterations || stored.iterations > kMaxPasswordIterations)
    return false;
  std::uint8_t key[kPasswordKeySize];
  if (!DerivePbkdf2Sha256(typed, stored.salt, sizeof stored.salt, stored.iterations, key,
                          sizeof key))
    return false;
  return EqualInConstantTime(key, stored.key, sizeof key);
}

// The earlier form: the password itself, ended by a zero byte within the 20 bytes (or filling
// them). Whatever follows that zero is not part of the password.
bool MatchesLegacyForm(const std::uint8_t* stored, const std::string& typed) {
  // The size limit keeps the copy into the padded buffer in bounds. A zero inside the typed text
  // is refused because "ab" plus a zero byte would equal the padded "ab".
  if (typed.size() > kLegacyPasswordFileSize || typed.find('\0') != std::string::npos) return false;
  std::uint8_t text[kLegacyPasswordFileSize] = {};
  // Without a zero the password fills all 20 bytes; otherwise only the part before it is copied,
  // and the rest stays zero as in the padded typed text.
  const void* end = std::memchr(stored, 0, kLegacyPasswordFileSize);
  std::size_t length =
      end ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - stored)
          : kLegacyPasswordFileSize;
  std::memcpy(text, stored, length);
  std::uint8_t padded[kLegacyPasswordFileSize] = {};
  std::memcpy(padded, typed.data(), typed.size());
  // An empty text would equal a stored form that begins with zero, so it never matches.
  return !typed.empty() && EqualInConstantTime(text, padded, sizeof padded);
}

}  // namespace

int HasDatabasePassword(const std::string& folder) {
  FileHandle file =
      OpenExistingFile(JoinPath(folder, kPasswordFileName), kAccessRead, kShareReadWrite);
  if (file == kNoFile) return 0;
  CloseFile(file);
  return 1;
}

int ProveriSifru(const std::string& folder, const std::string& typed) {
  std::vector<std::uint8_t> bytes;
  if (!ReadPasswordFile(JoinPath(folder, kPasswordFileName), &bytes))
    ExitWithErrorId(IDS_CANNOT_READ_PASSWORD);
  if (bytes.size() == sizeof(PasswordFileRecord)) {
    PasswordFileRecord stored;
    std::memcpy(&stored, bytes.data(), sizeof stored);
    return MatchesCurrentForm(stored, typed) ? 1 : 0;
  }
  if (bytes.size() == kLegacyPasswordFileSize && MatchesLegacyForm(bytes.data(), typed)) {
    // Only after the match is the typed text known to be the password, so the rewrite cannot come
    // earlier.
    UpisiSifru(folder, typed);
    return 1;
  }
  return 0;
}

void UpisiSifru(const std::string& folder, const std::string& password) {
  PasswordFileRecord record = {};
  // The count is stored with the key, so a check repeats the derivation with the same count even
  // if the constant changes within the accepted limits.
  record.iterations = kPasswordIterations;
  // A new salt on each call gives the same password a different key each time. The old file is not
  // touched until the whole record is ready.
  if (!GetRandomBytes(record.salt, sizeof record.salt) ||
      !DerivePbkdf2Sha256(password, record.salt, sizeof record.salt, record.iterations, record.key,
                          sizeof record.key))
    ExitWithErrorId(IDS_CANNOT_WRITE_FILE);
  if (!ReplaceFileContents(JoinPath(folder, kPasswordFileName), &record, sizeof record))
    ExitWithErrorId(IDS_CANNOT_WRITE_FILE);
}

void BrisiISifru(const std::string& folder) {
  if (!DeleteFileByName(JoinPath(folder, kPasswordFileName)))
    ExitWithErrorId(IDS_CANNOT_DELETE_PASSWORD);
}
