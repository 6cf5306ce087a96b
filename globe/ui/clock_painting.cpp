/*
 * Paints the world clocks: a large one with name and time as white text, and side clocks with a
 * title strip, a dial and city details. Both take an entry with a box, a city index and a time,
 * and look the city up in the tables at each painting. The side clock clears its box first and
 * then draws strip, button, name, time, dial and details over it. Fonts and pens selected into the
 * device context are put back before returning, whereas text colour and background mode stay
 * changed.
 */
#include "globe/ui/clock_painting.h"

#include <cstdio>
#include <string>

#include "globe/city_tables.h"
#include "globe/ui/globe_fonts.h"
#include "globe/ui/globe_ids.h"
#include "shell/common/ui/bitmaps.h"
#include "shell/common/ui/fonts.h"
#include "shell/common/ui/text_resources.h"

namespace {

constexpr COLORREF kNameColour = RGB(95, 65, 39);
constexpr COLORREF kStripColour = RGB(222, 198, 181);
constexpr int kStripHeight = 14;
// Offsets from a side clock's top: the dial covers 17 to 47, below the 14-pixel strip, and the
// time starts at 52.
constexpr int kFaceTop = 17, kFaceSide = 30, kTimeTop = 52;

// The text of a fixed-size field of the city file, which may lack its terminator.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  // Stops at the field's size, so a field filled to its last byte yields N characters and no read
  // beyond it.
  std::size_t length = 0;
  while (length < N && field[length]) ++length;
  return std::string(field, length);
}

void DrawClockButton(HDC dc, int x, int y, bool onStrip) {
  HBITMAP button = LoadBitmapPicture(GetModuleHandleA(nullptr), kClockButtonBitmap);
  if (!button) return;
  // The bitmap's white becomes the strip's colour, so the button blends into the strip. The bitmap
  // is loaded afresh for each drawing and deleted afterwards.
  if (onStrip) ReplaceBitmapColor(button, MakeColor(255, 255, 255), kStripColour);
  DrawBitmap(dc, button, x, y);
  DeleteGdiObject(button);
}

void FillSolid(HDC dc, const RECT& box, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

}  // namespace

void PaintMainClock(HDC dc, const CityClockEntry& clock, HFONT large, HFONT small) {
  const CityRecord* city = GetCity(clock.city);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  if (city) {
    char name[64];
    CopyShortCityName(FieldText(city->name).c_str(), name, sizeof name);
    RECT box = {clock.left, clock.top, clock.right, clock.bottom - 10};
    // The first SelectObject returns the caller's font; the second would return large, so its
    // result is ignored and old is restored at the end.
    HGDIOBJ old = SelectObject(dc, large);
    DrawTextA(dc, name, -1, &box, DT_LEFT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, small);
    std::string time = CityClockTimeText(clock.hour, clock.minute);
    RECT timeBox = {clock.left, clock.top, clock.right - 6, clock.bottom - 15};
    DrawTextA(dc, time.c_str(), -1, &timeBox, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    SelectObject(dc, old);
  }
  // Drawn to the left of the clock's box, even when the entry names no city.
  DrawClockButton(dc, clock.left - 16, clock.bottom - 27, false);
}

void PaintSideClock(HDC dc, const CityClockEntry& clock, bool pressed) {
  // A box without width marks a clock that has no room, and nothing is painted.
  if (clock.right <= clock.left) return;
  // The minute refresh repaints without erasing: a clock clears its own box, so that the old
  // time and hands never show through the new ones.
  FillSolid(dc, {clock.left, clock.top, clock.right, clock.bottom}, RGB(255, 255, 255));
  RECT strip = {clock.left, clock.top, clock.right, clock.top + kStripHeight};
  if (HBITMAP picture = LoadDibResource(dc, kGlobePictureType, kClockStripPicture)) {
    StretchBitmap(dc, picture, strip);
    DeleteGdiObject(picture);
  } else {
    FillSolid(dc, strip, kStripColour);
  }
  // A pressed clock moves its button by one pixel right and down and its name one pixel right; the
  // dial and the texts below stay put.
  int shift = pressed ? 1 : 0;
  DrawClockButton(dc, clock.left + shift, clock.top + shift, true);
  const CityRecord* city = GetCity(clock.city);
  // Leaves before a font is selected, so nothing has to be restored; the cleared box, strip and
  // button remain.
  if (!city) return;
  HGDIOBJ old = SelectObject(dc, SmallDialogFont());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kNameColour);
  std::string name = FieldText(city->name);
  RECT nameBox = {clock.left + 16 + shift, clock.top, clock.right, clock.top + kStripHeight};
  DrawTextA(dc, name.c_str(), -1, &nameBox,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

  SetTextColor(dc, RGB(0, 0, 0));
  std::string time = CityClockTimeText(clock.hour, clock.minute);
  RECT timeBox = {clock.left, clock.top + kTimeTop, clock.right, clock.bottom};
  DrawTextA(dc, time.c_str(), -1, &timeBox, DT_LEFT | DT_TOP | DT_SINGLELINE);
  int radius = kFaceSide / 2;
  // With a radius of 15 the centre lies at left + 17, top + 32, so the dial spans left + 2 to left
  // + 32.
  DrawClockFace(dc, {clock.left + 2 + radius, clock.top + kFaceTop + radius}, radius, clock.hour,
                clock.minute);

  std::string format = LoadTextString(IDS_GLOBE_CLOCK_DETAILS);
  char details[400];
  // The text resource is the format itself: it must take month, day, year and then three strings,
  // in this order. Longer results are cut to 399 characters.
  std::snprintf(details, sizeof details, format.c_str(), clock.month, clock.day, clock.year,
                FieldText(city->countryCode).c_str(), FieldText(city->areaCode).c_str(),
                FieldText(city->population).c_str());
  RECT detailBox = {clock.left + kFaceSide + 8, clock.top + kFaceTop, clock.right, clock.bottom};
  DrawTextA(dc, details, -1, &detailBox, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
}

void DrawClockFace(HDC dc, ClockPoint centre, int radius, int hour, int minute) {
  ClockFace face = GetClockFace(centre, radius, hour, minute);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // Stock and system colour brushes belong to the system and are not deleted here, unlike the two
  // pens below.
  HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
  for (const ClockPoint& mark : face.marks) {
    // The black square overlaps its shadow by all but one column and row: for x = 20 the shadow
    // covers 20 to 22 and the black 19 to 21, leaving an edge on the right and bottom.
    RECT behind = {mark.x, mark.y, mark.x + 3, mark.y + 3};
    FillRect(dc, &behind, shadow);
    RECT box = {mark.x - 1, mark.y - 1, mark.x + 2, mark.y + 2};
    FillRect(dc, &box, black);
  }
  HPEN shadowPen = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldPen = SelectObject(dc, shadowPen);
  // Both shadows are drawn before either hand, so that no shadow crosses a hand. They start one
  // pixel right of the centre.
  for (const ClockPoint& end : {face.minuteShadow, face.hourShadow}) {
    MoveToEx(dc, centre.x + 1, centre.y, nullptr);
    LineTo(dc, end.x, end.y);
  }
  HPEN handPen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  SelectObject(dc, handPen);
  for (const ClockPoint& end : {face.minuteHand, face.hourHand}) {
    MoveToEx(dc, centre.x, centre.y, nullptr);
    LineTo(dc, end.x, end.y);
  }
  // The original pen goes back first, because a pen still selected into a device context must not
  // be deleted.
  SelectObject(dc, oldPen);
  DeleteObject(shadowPen);
  DeleteObject(handPen);
}
