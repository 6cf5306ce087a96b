// A link item: a file, a web address, a mail, a fax, a letter or a comment at one end of a
// link. It never goes to the record clipboard or the recycle bin.
#include "links/record_kind.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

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
    .smallPicture = "SMALL_6.BMP",
};
