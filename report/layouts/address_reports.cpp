// The address-book layouts: cards (Address Book 1 to 3), labels and the list (4 to 6).
#include "report/layouts/layout_entries.h"

#include "report/layouts/address_pages.h"
#include "report/shell/report_frame.h"

namespace {

// The heading is captured as a bare pointer, so it has to stay valid for as long as the page
// builder may run; the callers below pass string literals, which last for the whole program.
void RunCards(CReportFrame& frame, CardKind kind, const char* heading, ColorRef bars,
              ColorRef panel, ColorRef lines) {
  frame.StartLayout();
  frame.Colors[kAddressInk] = kBlack;
  frame.Colors[kCornerBars] = bars;
  frame.Colors[kCardPanel] = panel;
  // Slot 3 has two roles: kRowLines, and kWorkHalfPanel on the card of both halves. The last
  // colour LayoutAddressBook3 passes therefore also serves as the work half's panel fill.
  frame.Colors[kRowLines] = lines;
  frame.RunRecordPages(
      [kind, heading](CReportFrame& f) { return BuildAddressCardPage(f, kind, heading); });
}

void RunLabels(CReportFrame& frame, bool work, const char* heading) {
  frame.StartLayout();
  frame.Colors[kAddressInk] = kBlack;
  // Has to come before the pages run: the builder takes contacts that are not placed yet, so a
  // placeholder left waiting would count as one to print.
  PlaceVoidRecords(*frame.Data);
  frame.RunRecordPages(
      [work, heading](CReportFrame& f) { return BuildAddressLabelPage(f, work, heading); });
}

}  // namespace

void LayoutAddressBook1(CReportFrame& frame) {
  RunCards(frame, CardKind::kWork, "Address :: Work", Rgb(215, 207, 169), Rgb(243, 239, 215),
           Rgb(190, 190, 190));
}

void LayoutAddressBook2(CReportFrame& frame) {
  RunCards(frame, CardKind::kHome, "Address :: Home", Rgb(200, 176, 183), Rgb(230, 218, 221),
           Rgb(190, 190, 190));
}

void LayoutAddressBook3(CReportFrame& frame) {
  RunCards(frame, CardKind::kBoth, "Address :: All", Rgb(158, 172, 194), Rgb(223, 229, 239),
           Rgb(201, 211, 227));
}

void LayoutAddressBook4(CReportFrame& frame) {
  RunLabels(frame, false, "Label :: Home");
}

void LayoutAddressBook5(CReportFrame& frame) {
  frame.StartLayout();
  frame.Colors[kAddressInk] = kBlack;
  frame.Colors[kCardPanel] = Rgb(214, 214, 214);
  PlaceVoidRecords(*frame.Data);
  frame.RunRecordPages([](CReportFrame& f) { return BuildAddressListPage(f); });
}

// Same path as LayoutAddressBook4; only the flag and the heading differ.
void LayoutAddressBook6(CReportFrame& frame) {
  RunLabels(frame, true, "Label :: Work");
}
