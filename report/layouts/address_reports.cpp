// The address-book layouts: cards (Address Book 1 to 3), labels and the list (4 to 6).
#include "report/layouts/layout_entries.h"

#include "report/shell/report_frame.h"

void LayoutAddressBook1(CReportFrame&) {}

void LayoutAddressBook2(CReportFrame&) {}

void LayoutAddressBook3(CReportFrame&) {}

void LayoutAddressBook4(CReportFrame&) {}

void LayoutAddressBook5(CReportFrame&) {}

void LayoutAddressBook6(CReportFrame&) {}
