// A link item: a file, a web address, a mail, a fax, a letter or a comment at one end of a
// link. It never goes to the record clipboard or the recycle bin.
#include <vector>

#include "links/item_label.h"
#include "links/link_map_text.h"
#include "links/linking_mode.h"
#include "links/record_kind.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

namespace {
namespace link_item_kind {

// The label has two lines: the description, then the target. A web address is shown whole, while
// any other kind, a comment included, gets the "File:" line with only what FileNameOfPath takes
// from the path. An empty path reads "n/a".
std::string LinkLabel(std::int32_t position) {
  LinkItemRecord item{};
  if (!ReadItemFixedPart(position, &item)) return {};
  std::string description = FixedText(item.description, sizeof item.description);
  std::string path = FixedText(item.path, sizeof item.path);
  const bool url = item.kind == kLinkItemUrl;
  if (path.empty()) return description + (url ? "\nURL: n/a" : "\nFile: n/a");
  return description + (url ? "\nURL: " + path : "\nFile: " + FileNameOfPath(path));
}

MapBoxText MapBox(std::int32_t position) {
  LinkItemRecord item{};
  if (!ReadItemFixedPart(position, &item)) return {};
  std::string path = FixedText(item.path, sizeof item.path);
  std::string first;
  // Tested before the path is looked at, so a comment's box is headed "Comment" whatever its path
  // holds.
  if (item.kind == kLinkItemComment) {
    first = "Comment";
  } else if (item.kind == kLinkItemUrl) {
    first = path.empty() ? "URL: n/a" : path;
  } else {
    first = path.empty() ? "File: n/a" : FileNameOfPath(path);
  }
  // The heading comes first and the description second, the reverse of the order in LinkLabel.
  return {first, FixedText(item.description, sizeof item.description)};
}

// The whole path is searched, not just the file name shown in the box, so a search for a folder's
// name also finds the item.
std::vector<std::string> MapSearchTexts(std::int32_t position) {
  LinkItemRecord item{};
  if (!ReadItemFixedPart(position, &item)) return {};
  return {FixedText(item.description, sizeof item.description),
          FixedText(item.path, sizeof item.path)};
}

}  // namespace link_item_kind
}  // namespace

// date, textForm and ownText, which work on a record in memory, are null; the three callbacks at
// the end take a position and read the record themselves.
const RecordKind kLinkItemKind = {
    .section = kSectionLinkItem,
    .fixedSize = sizeof(LinkItemRecord),
    .date = nullptr,
    .range = nullptr,
    .startTime = nullptr,
    .textForm = nullptr,
    .ownText = nullptr,
    .paste = nullptr,
    .binEntry = nullptr,
    .binRecord = nullptr,
    .restoreFromBin = nullptr,
    .smallPicture = "SMALL_6.BMP",
    .linkLabel = link_item_kind::LinkLabel,
    .mapBox = link_item_kind::MapBox,
    .mapSearchTexts = link_item_kind::MapSearchTexts,
};
