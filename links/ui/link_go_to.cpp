#include "links/ui/link_go_to.h"

#include <windows.h>

#include "address/address_record.h"
#include "address/address_records.h"
#include "links/ui/link_items.h"
#include "shell/common/ui/screen_animations.h"
#include "shell/frame/ui/section_services.h"
#include "shell/frame/ui/section_windows.h"
#include "shell/frame/ui/shell_state.h"
#include "store/engine/item_access.h"
#include "store/engine/section_codes.h"
#include "store/sections/appointment_record.h"
#include "store/sections/link_item_store.h"
#include "store/sections/planner_store.h"

namespace {

void ZoomToMdiClient() {
  if (!Shell().mdiClient) return;
  RECT client;
  GetWindowRect(Shell().mdiClient, &client);
  AnimateZoomRect(client, client.left, client.top, client.right);
}

}  // namespace

void GoToLinkedItem(int section, std::int32_t id, std::int32_t position) {
  if (section != kSectionLinkItem && section != GetActiveSection()) ZoomToMdiClient();
  switch (section) {
    case kSectionNotes:
      Services().goToNoteAt(position, 1);
      break;
    case kSectionLinkItem: {
      LinkItemRecord item{};
      if (ReadItemRecord(&item, position, sizeof item) == sizeof item) OpenLinkItem(&item);
      break;
    }
    case kSectionCalendar: {
      AppointmentRecord appointment{};
      if (ReadItemRecord(&appointment, position, sizeof appointment) == sizeof appointment) {
        Services().showCalendarDate(appointment.day, appointment.month, appointment.year,
                                    appointment.uniqueId, 1, 1);
      }
      break;
    }
    case kSectionTodo:
      Services().showAllTodoItems();
      Services().goToTodoItem(id, 1, 1);
      break;
    case kSectionPlanner: {
      PlannerProjectRecord project{};
      if (ReadItemRecord(&project, position, sizeof project) == sizeof project) {
        Services().goToPlannerProject(project.id, project.startYear, 0, 1);
      }
      break;
    }
    case kSectionAddressBook: {
      AddressRecord contact{};
      if (ReadAddressRecord(&contact, position) == 0) Services().showAddressRecord(contact);
      break;
    }
  }
}
