/*
 * Copies the address field into a terminated buffer and lets ExtractWebAddress search it. Whenever
 * the result is false and size is not 0, the buffer holds "".
 */
#include "globe/city_web_address.h"

#include <cstring>

#include "shell/common/text_utils.h"

bool FindCityWebAddress(const CityRecord& city, char* buffer, std::size_t size) {
  if (size == 0) return false;
  buffer[0] = '\0';
  char field[sizeof city.webAddress + 1] = {};
  std::memcpy(field, city.webAddress,
              sizeof city.webAddress);  // the file's text may be unterminated
  if (ExtractWebAddress(field, buffer, static_cast<int>(size)) != 1) {
    buffer[0] = '\0';
    return false;
  }
  return buffer[0] != '\0';
}
