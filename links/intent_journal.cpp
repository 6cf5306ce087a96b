/*
 * Writes the other-end entries of a journal body as raw bytes and reads them back, so both
 * directions depend on the packed layout of OtherEndIntent.
 */
#include "links/intent_journal.h"

void AppendOtherEnds(std::string* body, const std::vector<OtherEndIntent>& ends) {
  body->append(reinterpret_cast<const char*>(ends.data()), sizeof(OtherEndIntent) * ends.size());
}

bool TakeOtherEnds(const std::string& body, std::size_t* at, std::int32_t count,
                   std::vector<OtherEndIntent>* ends) {
  ends->clear();
  // Dividing avoids multiplying an unchecked count: 40 bytes left hold two 16-byte entries, so a
  // count of 3 fails.
  if (count < 0 || body.size() < *at ||
      (body.size() - *at) / sizeof(OtherEndIntent) < static_cast<std::size_t>(count))
    return false;
  ends->resize(static_cast<std::size_t>(count));
  if (count > 0)
    std::memcpy(ends->data(), body.data() + *at, sizeof(OtherEndIntent) * ends->size());
  *at += sizeof(OtherEndIntent) * ends->size();
  return true;
}
