/*
 * Turns a device database file into records in memory and back, and reads the registry values that
 * steer the simulated device. Loading goes line by line through a small state machine that is
 * either inside a record or between records; property lines are parsed strictly, and the first
 * line that does not fit rejects the whole file. Saving writes the same format, so a text passes
 * through Escape and ToUtf8 on the way out and through Unescape and FromUtf8 on the way in. The
 * two directions must stay exact opposites, or a saved database would no longer load or would load
 * with other values.
 */
#include "standins/pocket_device/device_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The three value types with a field of their own in DeviceProperty; the other types that
// ReadPropertyLine accepts share the field number.
constexpr std::uint16_t kText = 31, kDouble = 5, kBlob = 65;

// The first conversion call only measures, the second fills. The length is passed explicitly, so
// no terminator is counted, and empty text returns early because the call fails on a length of 0.
// The cast relies on the 16-bit wchar_t of Windows.
std::string ToUtf8(const std::u16string& text) {
  if (text.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(text.c_str());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), nullptr,
                                         0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(text.size()), bytes.data(), length,
                      nullptr, nullptr);
  return bytes;
}

std::u16string FromUtf8(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                      reinterpret_cast<wchar_t*>(text.data()), length);
  return text;
}

// Each property is one line of the file, so line breaks must not appear raw. The backslash is
// doubled so that a text really holding "\n" as two characters is written "\\n" and comes back as
// those two.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    // An unknown escape yields the character itself, which also covers "\\" giving one backslash.
    out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
  }
  return out;
}

}  // namespace

DWORD ReadDeviceSwitch(const char* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueA(HKEY_CURRENT_USER, kPocketDeviceKey, name, RRF_RT_REG_DWORD, nullptr, &value,
                   &size) != ERROR_SUCCESS)
    return 0;
  return value;
}

std::string DeviceFolder() {
  char folder[MAX_PATH] = {};
  // In and out value: the room in bytes before the call, the bytes stored after it.
  DWORD size = sizeof folder;
  if (RegGetValueA(HKEY_CURRENT_USER, kPocketDeviceKey, "DeviceFolder", RRF_RT_REG_SZ, nullptr,
                   folder, &size) != ERROR_SUCCESS)
    return {};
  std::string path = folder;
  if (!path.empty() && path.back() != '\\') path += '\\';
  return path;
}

namespace {

bool AllDigits(const std::string& text, std::size_t from = 0) {
  // No digit at all counts as a failure, so "record " without an id is refused.
  if (from >= text.size()) return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A property line "IIII T value" read whole into the property; false when any part of it is
// not what the device writes.
bool ReadPropertyLine(const std::string& line, DeviceProperty* property) {
  // Seven characters is the shortest form: four hex digits, a blank, one type digit and the blank
  // before the value, which may be empty for a text or blob.
  if (line.size() < 7 || line[4] != ' ' || !std::all_of(line.begin(), line.begin() + 4, IsHex))
    return false;
  const std::size_t blank = line.find(' ', 5);
  if (blank == std::string::npos) return false;
  const std::string typeText = line.substr(5, blank - 5);
  if (!AllDigits(typeText) || typeText.size() > 5) return false;
  const auto id = static_cast<std::uint16_t>(std::strtoul(line.substr(0, 4).c_str(), nullptr, 16));
  const auto type = static_cast<std::uint16_t>(std::strtoul(typeText.c_str(), nullptr, 10));
  const std::string value = line.substr(blank + 1);
  // For "0037 31 Dentist" this gives 0x0037001F: id 0x37 above, type 31 below.
  property->propId = (static_cast<std::uint32_t>(id) << 16) | type;
  switch (type) {
    case kText:
      property->text = FromUtf8(Unescape(value));
      return true;
    case kBlob:
      // Two hex digits make a byte, so an odd count means the value was cut short. An empty value
      // is a valid empty blob.
      if (value.size() % 2 != 0 || !std::all_of(value.begin(), value.end(), IsHex)) return false;
      for (std::size_t i = 0; i + 1 < value.size(); i += 2)
        property->blob += static_cast<char>(std::strtoul(value.substr(i, 2).c_str(), nullptr, 16));
      return true;
    case kDouble: {
      char* end = nullptr;
      property->real = std::strtod(value.c_str(), &end);
      // The number must reach to the end of the line; "1.5x" stops at the x and is refused.
      return !value.empty() && end && *end == '\0';
    }
    case 2:
    case 3:
    case 11:
    case 18:
    case 19:
    case 64:
      // For an empty value, value[0] is the string's terminating zero, so the check runs from 0
      // and AllDigits refuses it.
      if (!AllDigits(value, value[0] == '-' ? 1 : 0)) return false;
      // A negative number is kept as its 64-bit pattern: "-5" becomes 0xFFFFFFFFFFFFFFFB, which
      // the signed cast in SaveDeviceDatabase writes as -5 again.
      property->number = value[0] == '-'
                             ? static_cast<std::uint64_t>(std::strtoll(value.c_str(), nullptr, 10))
                             : std::strtoull(value.c_str(), nullptr, 10);
      return true;
    default:
      return false;
  }
}

}  // namespace

DeviceLoad LoadDeviceDatabase(const std::string& path, DeviceDatabase* database) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return DeviceLoad::kMissing;
  database->path = path;
  database->records.clear();
  database->lastId = 0;
  std::string line;
  bool open = false;  // a record read up to here has no "end" yet
  while (std::getline(in, line)) {
    // The file is opened in binary mode, so the "\r" of a Windows line end is still there; lines
    // ending in "\n" alone load as well.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.rfind("record ", 0) == 0) {
      if (open || !AllDigits(line, 7)) return DeviceLoad::kDamaged;
      database->records.push_back({});
      DeviceRecord& record = database->records.back();
      record.objectId = static_cast<std::uint32_t>(std::strtoul(line.c_str() + 7, nullptr, 10));
      // With "last 5000" read before "record 4097" the value stays 5000, while a record 5001 would
      // raise it.
      database->lastId = std::max(database->lastId, record.objectId);
      open = true;
      continue;
    }
    if (line.rfind("last ", 0) == 0 && !open) {
      if (!AllDigits(line, 5)) return DeviceLoad::kDamaged;
      database->lastId = static_cast<std::uint32_t>(std::strtoul(line.c_str() + 5, nullptr, 10));
      continue;
    }
    if (line == "end") {
      if (!open) return DeviceLoad::kDamaged;
      open = false;
      continue;
    }
    DeviceProperty property;
    // The test of open comes first and also guards the next step: an open record means records is
    // not empty, so back() is valid.
    if (!open || !ReadPropertyLine(line, &property)) return DeviceLoad::kDamaged;
    database->records.back().properties.push_back(property);
  }
  // The loop ends at the end of the file or on a read error; only bad() tells the error apart.
  return open || in.bad() ? DeviceLoad::kDamaged : DeviceLoad::kLoaded;
}

bool SaveDeviceDatabase(const DeviceDatabase& database) {
  std::ostringstream out;
  out << "last " << database.lastId << "\r\n";
  for (const DeviceRecord& record : database.records) {
    out << "record " << record.objectId << "\r\n";
    for (const DeviceProperty& property : record.properties) {
      char head[16];
      const auto type = static_cast<std::uint16_t>(property.propId & 0xFFFF);
      std::snprintf(head, sizeof head, "%04X %u ", property.propId >> 16, type);
      out << head;
      if (type == kText) {
        out << Escape(ToUtf8(property.text));
      } else if (type == kBlob) {
        for (const char c : property.blob) {
          char hex[3];
          // Without the cast a byte such as 0xE9 would be sign-extended to ffffffe9, and the
          // buffer would keep only "ff".
          std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
          out << hex;
        }
      } else if (type == kDouble) {
        out << property.real;
      } else {
        out << static_cast<std::int64_t>(property.number);
      }
      out << "\r\n";
    }
    out << "end\r\n";
  }
  const std::string beside = database.path + ".saving";
  {
    std::ofstream file(beside, std::ios::binary | std::ios::trunc);
    file << out.str();
    // This catches a failed open as well as a failed write; the old database has not been touched
    // by then.
    if (!file.flush()) return false;
  }
  return MoveFileExA(beside.c_str(), database.path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
