// The password of a database: "org.fl" in its folder (no file, no password). The file never
// holds the password: it holds the iteration count, a random salt made anew for every password
// written and the PBKDF2-HMAC-SHA-256 key of the password. A 20-byte file of an earlier
// installation holds the password itself; it is accepted once and then rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr char kPasswordFileName[] = "org.fl";
constexpr std::size_t kMaxPasswordLength = 19;
// Room for a typed password and its NUL.
constexpr int kPasswordCapacity = kMaxPasswordLength + 1;
constexpr std::size_t kPasswordSaltSize = 16;
constexpr std::size_t kPasswordKeySize = 32;
constexpr std::size_t kLegacyPasswordFileSize = 20;

// The count written with every new password, and the range a stored count must lie in: 0 would
// derive nothing and a huge count would hang the program.
constexpr std::uint32_t kPasswordIterations = 200000;
constexpr std::uint32_t kMinPasswordIterations = 1000;
constexpr std::uint32_t kMaxPasswordIterations = 10000000;

#pragma pack(push, 1)
struct PasswordFileRecord {
  std::uint32_t iterations;
  std::uint8_t salt[kPasswordSaltSize];
  std::uint8_t key[kPasswordKeySize];
};
#pragma pack(pop)
static_assert(sizeof(PasswordFileRecord) == 52);
static_assert(offsetof(PasswordFileRecord, iterations) == 0);
static_assert(offsetof(PasswordFileRecord, salt) == 4);
static_assert(offsetof(PasswordFileRecord, key) == 20);

// 1 when something named "org.fl" exists in the database folder (also a folder or a file that
// cannot be read: such a database opens only after a password check, which then fails).
int HasDatabasePassword(const std::string& folder);
// 1 when the typed text is the database's password, else 0. An earlier-form file that matches
// is rewritten in the current form. Ends the program with "the password file is damaged" when
// the file cannot be read or is of no known form (size, iteration count, an empty earlier-form
// password): no typed text opens such a database.
int ProveriSifru(const std::string& folder, const std::string& typed);
// Writes "org.fl" for the password with a fresh salt; the old file is replaced only once the new
// one is complete. Ends the program (1117) when it cannot be written.
void UpisiSifru(const std::string& folder, const std::string& password);
// Deletes "org.fl"; ends the program (1118) when that fails.
void BrisiISifru(const std::string& folder);
