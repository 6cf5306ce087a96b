/*
 * Takes the far end of a link to its viewer: a link item is read by its position and opened, while
 * an item of another section goes to the goToRecord of its registry row.
 */
#include "links/ui/link_go_to.h"

#include <windows.h>

#include "links/ui/link_items.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/frame/ui/section_registry.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/link_item_store.h"

namespace {

void ZoomToMdiClient() {
  if (!Shell().mdiClient) return;
  RECT client;
  GetWindowRect(Shell().mdiClient, &client);
  AnimateZoomRect(client, client.left, client.top, client.right);
}

}  // namespace

void GoToLinkedItem(int section, std::int32_t id, std::int32_t position) {
  if (section == kSectionLinkItem) {
    LinkItemRecord item{};
    // A short read means no whole record came back, so nothing is opened.
    if (ReadItemRecord(&item, position, sizeof item) == sizeof item) OpenLinkItem(&item);
    return;
  }
  if (section != GetActiveSection()) ZoomToMdiClient();
  const SectionDescriptor* row = FindSection(section);
  if (row && row->goToRecord) row->goToRecord(id, position);
}
